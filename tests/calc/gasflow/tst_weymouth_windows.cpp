#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QtTest>

#include "calc/gasflow/gasflow_window.h"
#include "calc/gasflow/weymouth_windows.h"
#include "framework/calculator_report.h"
#include "framework/number_format.h"
#include "framework/program_state.h"
#include "tests/calc/gasflow/transmission_window_driver.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"
#include "tests/support/window_driver.h"

// The Weymouth windows are the transmission family with their own equation and texts;
// the family's shared behaviour (faults, save rules, restore into an open window) is
// proven with the AGA windows.
namespace {

} // namespace

class TestWeymouthWindows : public QObject {
    Q_OBJECT
private slots:
    void opening_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("elevation");
        QTest::addColumn<bool>("resultsReadOnly");
        QTest::newRow("diameter") << "frmWeymouthD" << "0" << false;
        QTest::newRow("upstream") << "frmWeymouthP1" << "" << true;
        QTest::newRow("downstream") << "frmWeymouthP2" << "" << true;
        QTest::newRow("flow") << "frmWeymouthQ" << "" << true;
    }
    void opening()
    {
        QFETCH(QString, formId);
        QFETCH(QString, elevation);
        QFETCH(bool, resultsReadOnly);
        TestProgram program;
        CalculatorWindow *w = open(formId);
        QCOMPARE(boxTexts(w, 0, 5), QStringList({"60", "14.71", "60", "0.60", "1.0", "0.98"}));
        QCOMPARE(boxTexts(w, 10, 11), QStringList({elevation, elevation}));
        QCOMPARE(w->box(12)->isReadOnly(), resultsReadOnly);
        QCOMPARE(w->caption(5)->text(), QStringLiteral("Vuzarizo efficiency factor"));
        QCOMPARE(w->caption(9)->text(), QStringLiteral("Length of vuzarizo [feet]"));
        QVERIFY(w->windowTitle().endsWith(QStringLiteral(" (Revision: 10.0.0)")));
        // The option pair and the material list are out of reach.
        QVERIFY(!englishOption(w)->isVisibleTo(w));
        QVERIFY(!materialList(w)->isVisibleTo(w));
    }

    void metricCaptions()
    {
        TestProgram program(QStringLiteral("Metric"));
        CalculatorWindow *w = open(QStringLiteral("frmWeymouthD"));
        QCOMPARE(w->caption(7)->text(), QString("Flow rate  [Sm ") + QChar(0xB3) + "/h]");
        QCOMPARE(w->caption(9)->text(), QStringLiteral("Length of vuzarizo [m]"));
        QCOMPARE(boxTexts(w, 0, 5), QStringList({"15", "101.325", "18", "0.60", "1.0", "0.98"}));
    }

    void outOfRange()
    {
        TestProgram program;
        CalculatorWindow *w = open(QStringLiteral("frmWeymouthP2"));
        typeInto(w, {"60", "14.73", "60", "0.6", "0.9", "0.95", "3", "80", "4.2", "900", "0", "0"});
        w->calculateButton()->click();
        QCOMPARE(boxTexts(w, 12, 14), QStringList({"", "", ""}));
        QCOMPARE(program.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
    }

    void saveAndRestore()
    {
        TestProgram program;
        CalculatorWindow *w = open(QStringLiteral("frmWeymouthP1"));
        typeInto(w, {"60", "14.73", "60", "0.6", "0.9123", "0.95", "500", "32.9", "4.2", "900", "0", "0"});
        w->calculateButton()->click();
        w->headerBox(0)->setText(QStringLiteral("Main \"B\" line"));
        w->headerBox(1)->setText(QStringLiteral("Yard"));
        w->saveButton()->click();
        QCOMPARE(program.scalar("Projects.mdb", "SELECT table_name || form_id FROM projects").toString(),
                 QStringLiteral("weymouth_p1frmWeymouthP1"));
        QCOMPARE(program.scalar("Projects.mdb", "SELECT downstream_pressure FROM weymouth_p1").toDouble(), 500.0);
        const QString upstream = w->box(12)->text();
        closeWindow(QStringLiteral("frmWeymouthP1"));

        openProject(QStringLiteral("frmWeymouthP1"), QStringLiteral("Main \"B\" line"));
        w = openCalculator(QStringLiteral("frmWeymouthP1"));
        QVERIFY(w);
        // Loader masks: inputs with one decimal, the diameter and results with two;
        // a stored 0.9123 keeps its digits rather than coming back rounded.
        QCOMPARE(boxTexts(w, 4, 9), QStringList({"0.9123", "0.95", "500.0", "32.9", "4.20", "900.0"}));
        QCOMPARE(w->box(12)->text(), FormatKeepingDigits(ParseNumber(upstream).value(), QStringLiteral("#,##0.00")));
        QCOMPARE(testState().SelectedProjectName, QString());
    }

    void report()
    {
        TestProgram program;
        CalculatorWindow *w = open(QStringLiteral("frmWeymouthQ"));
        const report::Report r = FillCalculatorReport(*w);
        QCOMPARE(r.text(4017), QStringLiteral("Weymouth [Flow Rate]"));
        QCOMPARE(r.text(4053), QStringLiteral("Reference: A.G.A. GEOP Vuzarizos Planning and Economics, Book T-1"));
        QCOMPARE(r.text(4031), QStringLiteral("0.98"));
        QCOMPARE(r.layout().find(4017)->pointSize, 14.5);
        QCOMPARE(r.layout().find(4056)->name, QStringLiteral("Label51"));
    }
};

PLEXOR_TEST(TestWeymouthWindows)
#include "tst_weymouth_windows.moc"
