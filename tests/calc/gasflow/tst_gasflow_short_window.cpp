#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "calc/calculators.h"
#include "calc/gasflow/gasflow_short_window.h"
#include "tests/calc/gasflow/gasflow_window_parts.h"
#include "calc/gasflow/igt_flow.h"
#include "framework/program_state.h"
#include "framework/registry.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"
#include "tests/support/window_driver.h"

// A short window that carries the English/Metric pair in a frame of its own, as the later
// distribution equations do: the window with its own units option in place of the covered
// pair. The pair starts on the program's units, the selected option sets captions and
// reading, and Save refuses while it differs.
namespace {

CalculatorSpec shownPairSpec()
{
    CalculatorSpec s = shortFlowWindow(igtForms(), GasFlowUnknown::Diameter, "frmShortFixtureD", "short_fixture_d",
                                       "Fixture [Internal Pipe Diameter]", QStringLiteral("Reference: fixture"));
    BoxSpec &result = rowOf(s, ShortSolvedRow);
    result = asResult(result, QStringLiteral("####,###.00"), QStringLiteral("####,###.0"));
    layOutShortWindow(s, ResultTab::Last);
    showUnitsPair(s);
    return s;
}

CalculatorWindow *open() { return showCalculator(QStringLiteral("frmShortFixtureD")); }

} // namespace

class TestGasFlowShortWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        registerAllCalculators();
        static const CalculatorSpec spec = shownPairSpec();
        CalculatorRegistry::instance().add({&spec, [](ProgramState &program) { return new CalculatorWindow(spec, program); }});
    }

    void pairInAFrameOfItsOwn_data()
    {
        QTest::addColumn<QString>("units");
        QTest::newRow("English") << "English";
        QTest::newRow("Metric") << "Metric";
    }
    void pairInAFrameOfItsOwn()
    {
        QFETCH(QString, units);
        TestProgram program(units);
        CalculatorWindow *w = open();
        QVERIFY(w);
        QVERIFY(w->findChild<QGroupBox *>(QStringLiteral("Frame2"))->isVisibleTo(w));
        QVERIFY(englishOption(w)->isVisibleTo(w));
        QCOMPARE(metricOption(w)->isChecked(), units == "Metric");
        QCOMPARE(w->box(3)->text(), QStringLiteral("0.60"));
        // Tab reaches the selected option between "Report" and "Save".
        w->activateWindow();
        w->reportButton()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), w->reportButton());
        QTest::keyClick(w->reportButton(), Qt::Key_Tab);
        QRadioButton *selected = units == "Metric" ? metricOption(w) : englishOption(w);
        QRadioButton *other = units == "Metric" ? englishOption(w) : metricOption(w);
        QCOMPARE(QApplication::focusWidget(), selected);
        QTest::keyClick(selected, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->saveButton());
        // From the selected option an arrow key selects the other one, with its reaction.
        w->box(0)->setText(QStringLiteral("60"));
        selected->setFocus();
        QTest::keyClick(selected, units == "Metric" ? Qt::Key_Left : Qt::Key_Right);
        QVERIFY(other->isChecked());
        QCOMPARE(w->box(0)->text(), QString());
        QCOMPARE(w->box(3)->text(), QString());
    }

    // The other option: every box emptied (the gravity too), the focus in Text1(0), the
    // captions and the reading of that units system; Save refuses until the option matches.
    void otherOption()
    {
        TestProgram program;
        CalculatorWindow *w = open();
        typeInto(w, {"60", "50", "50", "0.6", "5000"});
        w->calculateButton()->click();
        QCOMPARE(w->box(12)->text(), QStringLiteral("3.59"));
        w->activateWindow();
        QTest::mouseClick(metricOption(w), Qt::LeftButton);
        QVERIFY(metricOption(w)->isChecked());
        QCOMPARE(boxTexts(w, 0, 14), QStringList(QList<QString>(15, QString())));
        QCOMPARE(w->caption(0)->text(), QStringLiteral("Upstream pressure [kPa]"));
        QCOMPARE(w->caption(12)->text(), QStringLiteral("Internal pipe diameter [mm]"));
        QTRY_COMPARE(QApplication::focusWidget(), w->box(0));
        typeInto(w, {"400", "1500", "350", "0.6", "2000"});
        w->calculateButton()->click();
        QCOMPARE(w->box(12)->text(), QStringLiteral("105.6"));
        w->headerBox(0)->setText(QStringLiteral("Line 1"));
        w->headerBox(1)->setText(QStringLiteral("Main St."));
        w->saveButton()->click();
        QCOMPARE(program.messages.messages.size(), 1);
        QVERIFY(program.messages.lastText().contains(QStringLiteral("Metric units")));
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM projects").toInt(), 0);
        QTest::mouseClick(englishOption(w), Qt::LeftButton);
        QCOMPARE(w->caption(1)->text(), QStringLiteral("Flow rate [MCFH]"));
    }
};

PLEXOR_TEST(TestGasFlowShortWindow)
#include "tst_gasflow_short_window.moc"
