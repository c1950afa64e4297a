#include "tests/support/test_main.h"

#include <QApplication>
#include <QList>
#include <QTest>
#include <cstring>
#include <vector>

namespace plexor_test {
namespace {
struct Registered {
    const char *name;
    MakeTest make;
};
std::vector<Registered> &registered()
{
    static std::vector<Registered> tests;
    return tests;
}
} // namespace

int addTest(const char *name, MakeTest make)
{
    registered().push_back({name, make});
    return int(registered().size());
}
} // namespace plexor_test

// Runs every registered class in turn, or only the one named first on the command line
// (`tst_area TestSteelWindows -v2 someFunction`); the rest goes to Qt Test as usual.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    const char *only = nullptr;
    std::vector<char *> args(argv, argv + argc);
    if (argc > 1) {
        for (const auto &t : plexor_test::registered())
            if (std::strcmp(argv[1], t.name) == 0) {
                only = t.name;
                args.erase(args.begin() + 1);
                break;
            }
    }
    int failures = 0;
    for (const auto &t : plexor_test::registered()) {
        if (only && std::strcmp(only, t.name) != 0)
            continue;
        const std::unique_ptr<QObject> test = t.make();
        failures += QTest::qExec(test.get(), int(args.size()), args.data());
    }
    return failures;
}
