// The required test time and acceptable pressure drop windows: the worked examples as
// the boxes show them, the eight-hour ceiling, numeric faults, bad input, the report's
// length caption, Save and reopen.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QTextEdit>
#include <QtTest>

#include "calc/testing/pressure_test_windows.h"
#include "framework/calculator_report.h"
#include "framework/calculator_window.h"
#include "platform/report/report.h"
#include "framework/program_state.h"
#include "tests/support/test_main.h"
#include "tests/support/project_round.h"
#include "tests/support/test_program.h"
#include "tests/support/window_driver.h"
#include "tests/support/report_items.h"

namespace {

const QString programTitle = QStringLiteral("Vuzarizo Plexor - Ravovod for Gas ");
const QString ceilingMessage = QStringLiteral(" but in accordance with Tarnwick policy maximum time is 8 Hr.");

QComboBox *lengthUnit(CalculatorWindow *w) { return w->findChild<QComboBox *>(QStringLiteral("Combo1")); }

QStringList said(const MessageRecorder &r)
{
    QStringList out;
    for (const platform::Message &m : r.messages)
        out << m.text + QLatin1Char('|') + QString::number(int(m.icon)) + QLatin1Char('|') + m.title;
    return out;
}

} // namespace

class TestPressureTestWindows : public QObject {
    Q_OBJECT
private slots:
    void opening_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("captions");
        const QStringList time{"Initial test pressure [psig]", "Length of pipe section", "Internal pipe diameter [in.]",
                               "Minimum test time [hr.]"};
        QTest::newRow("time, English") << "frmTestTime" << "English" << "Gas Vuzarizo Pressure Testing - Required Time" << time;
        QTest::newRow("time keeps psig under Metric") << "frmTestTime" << "Metric"
                                                      << "Gas Vuzarizo Pressure Testing - Required Time" << time;
        QTest::newRow("drop, English") << "frmTestPDrop" << "English" << "Gas Vuzarizo Pressure Testing - Max. Pressure Drop"
            << QStringList{"Initial test pressure [psig]", "Shut-in time [hr.]", "Internal pipe diameter [in.]",
                           "Acceptable pressure loss [psi]"};
        QTest::newRow("drop, Metric") << "frmTestPDrop" << "Metric" << "Gas Vuzarizo Pressure Testing - Max. Pressure Drop"
            << QStringList{"Initial test pressure [MPa]", "Shut-in time [hr.]", "Internal pipe diameter [mm]",
                           "Acceptable pressure loss [kPa]"};
    }
    void opening()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QString, caption);
        QFETCH(QStringList, captions);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(w->findChild<QGroupBox *>("Frame2")->title(), QStringLiteral("Result: "));
        QStringList shown;
        for (int i = 0; i < 4; ++i) {
            shown << w->caption(i)->text();
            QCOMPARE(w->box(i)->text(), QString());
        }
        QCOMPARE(shown, captions);
        QVERIFY(w->box(3)->isReadOnly());
        if (formId == "frmTestTime") {
            QComboBox *unit = lengthUnit(w);
            QVERIFY(unit);
            QCOMPARE(unit->count(), 2);
            QCOMPARE(unit->itemText(0), QStringLiteral("feet"));
            QCOMPARE(unit->itemText(1), QStringLiteral("miles"));
            QCOMPARE(unit->currentText(), QStringLiteral("feet"));
        }
    }

    void calculate_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QStringList>("messages");
        // 3 x 1 x 144 / 1000 = 0.432 h.
        QTest::newRow("time, 1 mile") << "frmTestTime" << "English" << QStringList{"1000", "1", "12"} << 1 << "0.43" << QStringList{};
        // 5280 ft / 5280 = 1 mile: the same test.
        QTest::newRow("time, 5280 feet") << "frmTestTime" << "English" << QStringList{"1000", "5280", "12"} << 0 << "0.43"
                                         << QStringList{};
        QTest::newRow("time under Metric stays customary") << "frmTestTime" << "Metric" << QStringList{"1000", "1", "12"} << 1
                                                           << "0.43" << QStringList{};
        // 3 x 1 x 400 / 150 = 8 exactly: shown, no message.
        QTest::newRow("time, exactly 8 h") << "frmTestTime" << "English" << QStringList{"150", "1", "20"} << 1 << "8.00"
                                           << QStringList{};
        // 3 x 2 x 400 / 100 = 24 h: the policy ceiling.
        QTest::newRow("time, 24 h capped") << "frmTestTime" << "English" << QStringList{"100", "2", "20"} << 1 << "8.00"
            << QStringList{"Calculated testing time is 24.00" + ceilingMessage + "|" +
                           QString::number(int(platform::Icon::Information)) + "|" + programTitle};
        // 8 x 1000 / (949 x 12) = 0.70249 psi.
        QTest::newRow("drop, English") << "frmTestPDrop" << "English" << QStringList{"1000", "8", "12"} << -1 << "0.70"
                                       << QStringList{};
        // 6.894757 MPa = 1000 psi, 304.8 mm = 12 in: 0.70249 psi x 6.894757 = 4.84352 kPa.
        QTest::newRow("drop, Metric") << "frmTestPDrop" << "Metric" << QStringList{"6.894757", "8", "304.8"} << -1 << "4.84"
                                      << QStringList{};
        // 24 x 1200 / (949 x 36) = 0.84299 psi.
        QTest::newRow("drop, 36 in") << "frmTestPDrop" << "English" << QStringList{"1200", "24", "36"} << -1 << "0.84"
                                     << QStringList{};
    }
    void calculate()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QStringList, inputs);
        QFETCH(int, unit);
        QFETCH(QString, result);
        QFETCH(QStringList, messages);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        typeInto(w, inputs);
        if (unit >= 0)
            lengthUnit(w)->setCurrentIndex(unit);
        w->calculateButton()->click();
        QCOMPARE(w->box(3)->text(), result);
        QCOMPARE(said(program.messages), messages);
        QCOMPARE(program.messages.beeps, 0);
    }

    // A zero divisor or a runaway product: the numeric fault's message, no result.
    void numericFaults_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QStringList>("inputs");
        QTest::newRow("time, zero pressure") << "frmTestTime" << QStringList{"0", "1", "12"};
        QTest::newRow("time, 1e308 diameter") << "frmTestTime" << QStringList{"1000", "1", "1e308"};
        QTest::newRow("time, -1e308 diameter") << "frmTestTime" << QStringList{"1000", "1", "-1e308"};
        QTest::newRow("drop, zero diameter") << "frmTestPDrop" << QStringList{"1000", "8", "0"};
        QTest::newRow("drop, 1e308 by 1e308") << "frmTestPDrop" << QStringList{"1e308", "1e308", "12"};
        QTest::newRow("drop, -1e308 diameter") << "frmTestPDrop" << QStringList{"1000", "8", "-1e308"};
        // Outside the inputs' physical domains: a gauge pressure below the vacuum, no length,
        // a negative shut-in time, a negative diameter.
        QTest::newRow("time, negative pressure") << "frmTestTime" << QStringList{"-1000", "1", "12"};
        QTest::newRow("time, zero length") << "frmTestTime" << QStringList{"1000", "0", "12"};
        QTest::newRow("drop, negative time") << "frmTestPDrop" << QStringList{"1000", "-8", "12"};
        QTest::newRow("drop, negative diameter") << "frmTestPDrop" << QStringList{"1000", "8", "-12"};
        // 8 x 1e19 / (949 x 12) = 7.02e15 psi: past what a result box can show.
        QTest::newRow("drop, 1e19 psig") << "frmTestPDrop" << QStringList{"1e19", "8", "12"};
    }
    void numericFaults()
    {
        QFETCH(QString, formId);
        QFETCH(QStringList, inputs);
        TestProgram program;
        CalculatorWindow *w = showCalculator(formId);
        w->box(3)->setText(QStringLiteral("earlier"));
        typeInto(w, inputs);
        w->calculateButton()->click();
        QVERIFY(!w->box(3)->text().contains(QStringLiteral("inf")));
        QVERIFY(!w->box(3)->text().contains(QStringLiteral("nan")));
        QCOMPARE(w->box(3)->text(), QString());
        QCOMPARE(program.messages.messages.size(), 1);
        QCOMPARE(program.messages.messages.first().icon, platform::Icon::Critical);
    }

    // Text that is not a number: the beep, the box emptied, no result.
    void notANumber_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        for (const char *formId : {"frmTestTime", "frmTestPDrop"})
            for (int box = 0; box < 3; ++box)
                for (const char *text : {"abc", "", "  "})
                    QTest::addRow("%s box %d \"%s\"", formId, box, text) << QString::fromLatin1(formId) << box
                                                                          << QString::fromLatin1(text);
    }
    void notANumber()
    {
        QFETCH(QString, formId);
        QFETCH(int, box);
        QFETCH(QString, text);
        TestProgram program;
        CalculatorWindow *w = showCalculator(formId);
        typeInto(w, {"1000", "1", "12"});
        w->box(box)->setText(text);
        w->calculateButton()->click();
        QCOMPARE(program.messages.beeps, 1);
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(w->box(box)->text(), QString());
        QCOMPARE(w->box(3)->text(), QString());
    }

    // The report's length line names the unit the list shows.
    void reportNamesTheLengthUnit()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator("frmTestTime");
        QCOMPARE(w->reportCaption(1), QStringLiteral("Length of pipe section [feet]"));
        lengthUnit(w)->setCurrentIndex(1);
        QCOMPARE(w->reportCaption(1), QStringLiteral("Length of pipe section [miles]"));
        QCOMPARE(w->reportCaption(0), QStringLiteral("Initial test pressure [psig]"));
    }

    void report_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("time") << "frmTestTime"
            << QStringList{"LabelTitle=Gas Vuzarizo Pressure Testing - Required Time", "Label18=INPUT  DATA:",
                           "Label34=RESULT OF CALCULATION:", "Label35=Initial test pressure [psig]", "Field1=1000",
                           "Label36=Length of pipe section [miles]", "Field2=1", "Label37=Internal pipe diameter [in.]",
                           "Field3=12", "Label38=Minimum test time [hr.]", "Field4=0.43", "Label40=Revision: 10.0.0",
                           "References=Reference: Petroleum Fluid Flow Systems", "ProjectName=Line 7"};
        QTest::newRow("drop") << "frmTestPDrop"
            << QStringList{"LabelTitle=Gas Vuzarizo Pressure Testing - Max. Pressure Drop", "Label35=Initial test pressure [psig]",
                           "Label36=Shut-in time [hr.]", "Field2=1", "Label38=Acceptable pressure loss [psi]",
                           "Label39=Revision: 10.0.0", "References=Reference: Petroleum Fluid Flow Systems"};
    }
    void report()
    {
        QFETCH(QString, formId);
        QFETCH(QStringList, items);
        TestProgram program;
        CalculatorWindow *w = showCalculator(formId);
        typeInto(w, {"1000", "1", "12"});
        if (formId == "frmTestTime")
            lengthUnit(w)->setCurrentIndex(1);
        w->calculateButton()->click();
        w->headerBox(0)->setText(QStringLiteral("Line 7"));
        const report::Report r = FillCalculatorReport(*w);
        QCOMPARE(r.tag(), QStringLiteral("Vuzarizo Plexor - ") + w->windowTitle());
        QCOMPARE(r.layout().name, QStringLiteral("rpt") + formId.mid(3));
        for (const QString &i : items)
            QCOMPARE(itemText(r, i.section('=', 0, 0)), i.section('=', 1));
    }

    // Save writes the inputs as numbers and the result as displayed; the loader writes
    // them back with its masks, from the store of the units system.
    void saveAndReopen_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("restored");
        // 3 x 1.26 x 144 / 1000 = 0.54432 h; the loader's one decimal would show 1.3:
        // every stored digit comes back.
        QTest::newRow("time") << "frmTestTime" << "English" << QStringList{"1000", "1.26", "12"} << "test_time"
            << QStringList{"initial_test_pressure=1000", "cbo_index=1", "pipe_length=1.26", "pipe_internal_diameter=12",
                           "test_time=0.54"}
            << QStringList{"1,000.0", "1.26", "12.00", "0.54"};
        // 9.93 MPa = 1440.23 psi, 323.9 mm = 12.7520 in: 8 x 1440.23 / (949 x 12.7520)
        // = 11521.8 / 12101.6 = 0.95209 psi x 6.894757 = 6.564 kPa; 9.93 comes back whole.
        QTest::newRow("drop, Metric") << "frmTestPDrop" << "Metric" << QStringList{"9.93", "8", "323.9"} << "test_pressure_drop"
            << QStringList{"initial_test_pressure=9.93", "shut_in_time=8", "pipe_internal_diameter=323.9",
                           "acceptable_pressure_loss=6.56"}
            << QStringList{"9.93", "8.0", "323.90", "6.56"};
    }
    void saveAndReopen()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QStringList, inputs);
        QFETCH(QString, table);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, restored);
        TestProgram program(units);
        const QString store = units == "Metric" ? "MProjects.mdb" : "Projects.mdb";
        CalculatorWindow *w = showCalculator(formId);
        typeInto(w, inputs);
        if (formId == "frmTestTime")
            lengthUnit(w)->setCurrentIndex(1);
        w->calculateButton()->click();
        program.messages.clear();
        w->headerBox(0)->setText(QStringLiteral("Line 7 test"));
        w->headerBox(1)->setText(QStringLiteral("MP 12"));
        w->saveButton()->click();
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(program.scalar(store, "SELECT project_name || '|' || table_name || '|' || form_id FROM projects").toString(),
                 QStringLiteral("Line 7 test|%1|%2").arg(table, formId));
        for (const QString &s : stored) {
            const QString column = s.section('=', 0, 0);
            const QVariant v = program.scalar(store, QStringLiteral("SELECT \"%1\" FROM %2").arg(column, table));
            QVERIFY2(v.toString() == s.section('=', 1), qPrintable(column + ": " + v.toString()));
        }
        closeWindow(formId);
        w = openProject(formId, QStringLiteral("Line 7 test"));
        QVERIFY(w);
        QCOMPARE(testState().SelectedProjectName, QString());
        QCOMPARE(w->headerBox(1)->text(), QStringLiteral("MP 12"));
        QCOMPARE(boxTexts(w, 0, 3), restored);
        if (formId == "frmTestTime")
            QCOMPARE(lengthUnit(w)->currentText(), QStringLiteral("miles"));
        QVERIFY(program.messages.messages.isEmpty());
    }

    // The test time window saves into the English store under Metric; reopening follows
    // the units system.
    void testTimeSavesIntoTheEnglishStore()
    {
        TestProgram program(QStringLiteral("Metric"));
        CalculatorWindow *w = showCalculator("frmTestTime");
        typeInto(w, {"1000", "5280", "12"});
        w->calculateButton()->click();
        w->headerBox(0)->setText(QStringLiteral("Line 7"));
        w->headerBox(1)->setText(QStringLiteral("MP 12"));
        w->saveButton()->click();
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(program.scalar("Projects.mdb", "SELECT form_id FROM projects").toString(), QStringLiteral("frmTestTime"));
        QCOMPARE(program.scalar("MProjects.mdb", "SELECT count(*) FROM projects").toInt(), 0);
        closeWindow(QStringLiteral("frmTestTime"));
        QVERIFY(!openProject(QStringLiteral("frmTestTime"), QStringLiteral("Line 7")));
        QCOMPARE(testState().SelectedProjectName, QString());
        testState().UnitsSystem = QStringLiteral("English");
        QVERIFY(openProject(QStringLiteral("frmTestTime"), QStringLiteral("Line 7")));
        QCOMPARE(boxTexts(openCalculator("frmTestTime"), 0, 3), (QStringList{"1,000.0", "5,280.0", "12.00", "0.43"}));
    }
};

PLEXOR_TEST(TestPressureTestWindows)
#include "tst_pressure_test_windows.moc"
