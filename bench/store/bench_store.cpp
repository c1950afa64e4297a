// The project dialogs with a large store: 100,000 saved projects across the list tables.
// Goals: the "Open Project" dialog opens in under 200 ms; one project reopens in under 20 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QItemSelectionModel>
#include <QListView>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <memory>

#include "framework/calculator_window.h"
#include "framework/window_host.h"
#include "shell/start_workers.h"
#include "tests/support/test_program.h"

namespace {

constexpr int kProjects = 100000;

// 80 % in "Projects.mdb" (AGA calculators), the rest in the two list tables of "Reports.mdb".
void fillStores(const TestProgram &program)
{
    const QString connection = QStringLiteral("bench-fill");
    for (const QString &file : {QStringLiteral("Projects.mdb"), QStringLiteral("Reports.mdb")}) {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(program.path(file));
            db.open();
            db.transaction();
            QSqlQuery list(db);
            QSqlQuery row(db);
            const bool projects = file == QStringLiteral("Projects.mdb");
            const int count = projects ? kProjects * 8 / 10 : kProjects / 10;
            const QStringList tables = projects ? QStringList{"projects"} : QStringList{"projects", "projects_gas"};
            row.prepare("INSERT INTO agad (project_name_form, project_location, project_date, project_notes, "
                        "temperature_base) VALUES (?, 'Station', '1/2/2026', '', 60)");
            for (const QString &table : tables) {
                list.prepare(QStringLiteral("INSERT INTO %1 (project_name, table_name, form_id) VALUES (?, ?, ?)").arg(table));
                for (int i = 0; i < count; ++i) {
                    const QString name = QStringLiteral("%1 line %2").arg(table).arg(i);
                    list.addBindValue(name);
                    list.addBindValue(projects ? QStringLiteral("agad") : QStringLiteral("cp_attenuation"));
                    list.addBindValue(projects ? QStringLiteral("frmAGAD") : QStringLiteral("frmCPAttenuation"));
                    list.exec();
                    if (projects) {
                        row.addBindValue(name);
                        row.exec();
                    }
                }
            }
            db.commit();
        }
        QSqlDatabase::removeDatabase(connection);
    }
}

struct Fixture {
    Fixture() : program(QStringLiteral("English")) { fillStores(program); }
    TestProgram program;
};

// Made on first use and ended by main while the application still stands: its windows
// must not outlive it.
std::unique_ptr<Fixture> made;

Fixture &fixture()
{
    if (!made)
        made = std::make_unique<Fixture>();
    return *made;
}

void closeDialog()
{
    if (QWidget *w = WindowHost::find(QStringLiteral("frmOpenProject")))
        WindowHost::close(w);
    QCoreApplication::processEvents();
}

void BM_OpenProjectDialog(benchmark::State &state)
{
    fixture();
    for (auto _ : state) {
        QWidget *w = WindowHost::show(QStringLiteral("frmOpenProject"));
        QCoreApplication::processEvents(); // laid out and painted
        benchmark::DoNotOptimize(w);
        state.PauseTiming();
        closeDialog();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenProjectDialog)->Unit(benchmark::kMillisecond);

// "Continue" on one entry of the 100,000: the AGA window is filled from its row.
void BM_ReopenProject(benchmark::State &state)
{
    fixture();
    const bool windowOpen = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!windowOpen)
            if (CalculatorWindow *w = openCalculator(QStringLiteral("frmAGAD")))
                WindowHost::close(w);
        QWidget *dialog = WindowHost::show(QStringLiteral("frmOpenProject"));
        auto *list = dialog->findChild<QListView *>(QStringLiteral("List1"));
        list->setCurrentIndex(list->model()->index(54321, 0));
        auto *proceed = dialog->findChild<QPushButton *>(QStringLiteral("Command1"));
        QCoreApplication::processEvents();
        state.ResumeTiming();
        proceed->click();
        QCoreApplication::processEvents();
    }
    if (!openCalculator(QStringLiteral("frmAGAD")))
        state.SkipWithError("no window opened");
}
BENCHMARK(BM_ReopenProject)->Arg(0)->Arg(1)->ArgName("window_open")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    beginStart(); // as the program starts: its heaps and its font configuration
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    made.reset();
    return 0;
}
