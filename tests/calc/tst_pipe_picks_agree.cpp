// Every window whose steel pipe selector fills one pipe's outside diameter, wall and bore: each
// size of the line pipe and standard pipe tables, picked with each of its walls, leaves three
// boxes that agree (the bore the outside less twice the wall, within what the boxes show), in
// both units systems, so that Calculate never refuses a pipe the tables hold.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include "calc/calculators.h"
#include "calc/common/window_components.h"
#include "description/agreement.h"
#include "framework/calculator_window.h"
#include "framework/number_format.h"
#include "framework/registry.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"
#include "tests/support/window_driver.h"

namespace {

// The rows a selector of the window writes the pipe's three dimensions into, or none.
QList<int> pipeRowsFilled(const CalculatorSpec &s, const ComponentSpec &c)
{
    QList<int> rows;
    for (const char *role : {"outsideDiameter", "wallThickness", "insideDiameter"})
        for (const BoxSpec &b : s.boxes)
            if (!b.result && !c.rowOf(QLatin1String(role)).isEmpty() && b.id == c.rowOf(QLatin1String(role)))
                rows << b.index;
    return rows.size() == 3 ? rows : QList<int>{};
}

} // namespace

class TestPipePicksAgree : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerAllCalculators(); }

    void tablePipesAgree_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<bool>("standard");
        int windows = 0;
        for (const CalculatorSpec *s : CalculatorRegistry::instance().specs())
            for (const ComponentSpec &c : s->components)
                if (c.kind == SteelPipeSelectorKind && !pipeRowsFilled(*s, c).isEmpty()) {
                    ++windows;
                    for (const char *units : {"English", "Metric"})
                        for (bool standard : {false, true})
                            QTest::addRow("%s %s %s", qPrintable(s->formId), units, standard ? "standard pipe" : "line pipe")
                                << s->formId << QString::fromLatin1(units) << standard;
                }
        // The lowering and the hydrostatic test windows at least.
        QVERIFY(windows >= 2);
    }
    void tablePipesAgree()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(bool, standard);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        const UnitSystem system = units == QLatin1String("Metric") ? UnitSystem::Metric : UnitSystem::English;
        QList<int> rows;
        SteelPipeSelectorConfig config;
        for (const ComponentSpec &c : w->spec().components)
            if (c.kind == SteelPipeSelectorKind && !pipeRowsFilled(w->spec(), c).isEmpty()) {
                rows = pipeRowsFilled(w->spec(), c);
                config = std::any_cast<const SteelPipeComponent &>(c.config).selector;
            }
        const auto named = [&config](const char *design) { return config.namePrefix + QLatin1String(design) + config.nameSuffix; };
        if (standard)
            w->findChild<QRadioButton *>(named("OptionASTM"))->click();
        QComboBox *sizes = listNamed(w, named(standard ? "Combo1ASTM" : "APICombo1"));
        QComboBox *walls = listNamed(w, named(standard ? "Combo2ASTM" : "APICombo2"));
        QVERIFY(sizes && walls && sizes->count() > 0);
        QStringList faults;
        int picked = 0;
        for (const QString &size : entries(sizes)) {
            QVERIFY(userPick(sizes, size));
            for (const QString &wall : entries(walls)) {
                QVERIFY(userPick(walls, wall));
                QHash<int, double> typed;
                QStringList shown;
                for (int row : rows) {
                    shown << w->box(row)->text();
                    if (const std::optional<double> v = ParseNumber(w->box(row)->text()))
                        typed.insert(row, *v);
                }
                ++picked;
                if (typed.size() != 3 || disagreeingRow(w->spec(), typed, system))
                    faults << QStringLiteral("%1 x %2: %3").arg(size, wall, shown.join(QStringLiteral(", ")));
            }
        }
        QVERIFY(picked > 0);
        QVERIFY2(faults.isEmpty(), qPrintable(QLatin1Char('\n') + faults.join(QLatin1Char('\n'))));
        QVERIFY(program.messages.messages.isEmpty());
    }
};

PLEXOR_TEST(TestPipePicksAgree)
#include "tst_pipe_picks_agree.moc"
