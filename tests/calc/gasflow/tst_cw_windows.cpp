#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QtTest>

#include "typed_boxes.h"
#include "calc/gasflow/colebrook_flow.h"
#include "calc/gasflow/cw_windows.h"
#include "calc/gasflow/gasflow_window.h"
#include "framework/calculator_report.h"
#include "framework/number_format.h"
#include "framework/program_state.h"
#include "framework/registry.h"
#include "tests/calc/gasflow/transmission_window_driver.h"
#include "tests/support/test_program.h"
#include "tests/support/junk_input.h"
#include "tests/support/window_driver.h"
#include "tests/calc/gasflow/gasflow_cases.h"

namespace {

using namespace cwCases;

QString degree(const char *unit) { return QString("[") + QChar(0xB0) + " " + unit + "]"; }

} // namespace

class TestCwWindows : public QObject {
    Q_OBJECT
private slots:
    void opening_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("lineCaptions"); // boxes 6, 7, 8 and 12
        const QString up = "Upstream pressure [", down = "Downstream pressure [", dia = "Internal pipe diameter [";
        const QString flowE = "Flow rate [MCFD]", flowM = QString("Flow rate  [Sm ") + QChar(0xB3) + "/day]";
        QTest::newRow("D English") << "frmCWGasD" << "English" << "Colebrook - White [Internal Pipe Diameter]"
                                   << QStringList{up + "psig]", flowE, down + "psig]", dia + "inches]"};
        QTest::newRow("D Metric") << "frmCWGasD" << "Metric" << "Colebrook - White [Internal Pipe Diameter]"
                                  << QStringList{up + "MPa]", flowM, down + "MPa]", dia + "mm]"};
        QTest::newRow("P1 English") << "frmCWGasP1" << "English" << "Colebrook - White [Upstream Pressure]"
                                    << QStringList{down + "psig]", flowE, dia + "inches]", up + "psig]"};
        QTest::newRow("P2 Metric") << "frmCWGasP2" << "Metric" << "Colebrook - White [Downstream Pressure]"
                                   << QStringList{up + "MPa]", flowM, dia + "mm]", down + "MPa]"};
        QTest::newRow("Q English") << "frmCWGasQ" << "English" << "Colebrook - White [Flow Rate]"
                                   << QStringList{up + "psig]", down + "psig]", dia + "inches]", flowE};
        QTest::newRow("Q Metric") << "frmCWGasQ" << "Metric" << "Colebrook - White [Flow Rate]"
                                  << QStringList{up + "MPa]", down + "MPa]", dia + "mm]", flowM};
    }
    void opening()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QString, title);
        QFETCH(QStringList, lineCaptions);
        TestProgram program(units);
        GasFlowWindow *w = open(formId);
        QVERIFY(w);
        const bool metric = units == "Metric";
        QCOMPARE(w->windowTitle(), title + " (Revision: 10.0.0)");
        const QStringList defaults = metric ? QStringList{"15", "101.325", "18", "0.60", "1.0", "0.0457", "", "", "", "",
                                                          "0", "0", "", "", ""}
                                            : QStringList{"60", "14.71", "60", "0.60", "1.0", "0.0018", "", "", "", "",
                                                          "0", "0", "", "", ""};
        QCOMPARE(boxTexts(w, 0, 14), defaults);
        QCOMPARE(w->caption(0)->text(), "Temperature base " + degree(metric ? "C" : "F"));
        QCOMPARE(w->caption(1)->text(), metric ? QStringLiteral("Pressure base [kPa]") : QStringLiteral("Pressure base [psia]"));
        QCOMPARE(w->caption(5)->text(), metric ? QStringLiteral("Pipe roughness [mm]") : QStringLiteral("Pipe roughness [in.]"));
        QCOMPARE(w->caption(11)->text(),
                 metric ? QStringLiteral("Downstream elevation [m]") : QStringLiteral("Downstream elevation [feet] "));
        QCOMPARE(w->caption(14)->text(), metric ? QStringLiteral("Velocity [m/sec]") : QStringLiteral("Velocity [ft/sec]"));
        QCOMPARE(QStringList({w->caption(6)->text(), w->caption(7)->text(), w->caption(8)->text(), w->caption(12)->text()}),
                 lineCaptions);
        // Results are ordinary boxes; the date is read-only.
        for (int i = 12; i <= 14; ++i)
            QVERIFY(!w->box(i)->isReadOnly());
        QVERIFY(w->headerBox(2)->isReadOnly());
        QCOMPARE(w->headerBox(2)->text(), QStringLiteral("12/5/2026"));
        // The material list stands beside the roughness in both systems; the option pair is out of reach.
        QCOMPARE(w->materialList()->currentText(), QStringLiteral("Steel"));
        QVERIFY(!w->materialList()->isHidden());
        QCOMPARE(w->materialList()->count(), 3);
        QVERIFY(!w->englishOption()->isVisibleTo(w));
        QCOMPARE(w->selectedUnits(), metric ? UnitSystem::Metric : UnitSystem::English);
    }

    // The option pair lies out of reach; even selected behind the user's back it changes
    // neither the reading of the boxes nor the store: the units system alone counts.
    void hiddenOptionPairNeverCounts_data()
    {
        QTest::addColumn<QString>("units");
        QTest::newRow("English") << "English";
        QTest::newRow("Metric") << "Metric";
    }
    void hiddenOptionPairNeverCounts()
    {
        QFETCH(QString, units);
        TestProgram program(units);
        GasFlowWindow *w = open(QStringLiteral("frmCWGasQ"));
        QVERIFY(!w->metricOption()->isVisibleTo(w));
        (units == "Metric" ? w->englishOption() : w->metricOption())->setChecked(true);
        typeInto(w, baseCase(QStringLiteral("frmCWGasQ"), units));
        w->calculateButton()->click();
        QCOMPARE(boxTexts(w, 12, 14), units == "Metric" ? QStringList({"1,588,689.4", "17.5", "4.2"})
                                                        : QStringList({"58,179.1", "17.58", "13.8"}));
        fillHeader(w, QStringLiteral("Line 1"), transmissionLocation, transmissionNotes);
        w->saveButton()->click();
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(program.scalar(units == "Metric" ? "MProjects.mdb" : "Projects.mdb", "SELECT count(*) FROM cw_gas_q").toInt(), 1);
    }

    void compressibilityDefaultFollowsTheMixtureCalculator()
    {
        TestProgram program;
        testState().LastCompressibilityFactor = 0.8765432;
        QCOMPARE(open(QStringLiteral("frmCWGasQ"))->box(4)->text(), QStringLiteral("0.87654"));
    }

    // The flow found in the flow window gives its pressures back; the diameter window
    // gives 12.02, not 12.00, because it takes F at its Panhandle B estimate in one pass.
    void roundTripAcrossWindows_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("box6");
        QTest::addColumn<QString>("box8");
        QTest::addColumn<QString>("solved");
        QTest::newRow("upstream pressure") << "frmCWGasP1" << "800" << "12" << "1,000.0";
        QTest::newRow("downstream pressure") << "frmCWGasP2" << "1000" << "12" << "800.0";
        QTest::newRow("diameter, one pass") << "frmCWGasD" << "1000" << "800" << "12.02";
    }
    void roundTripAcrossWindows()
    {
        QFETCH(QString, formId);
        QFETCH(QString, box6);
        QFETCH(QString, box8);
        QFETCH(QString, solved);
        TestProgram program;
        const QList<double> flowCase{60, 14.71, 60, 0.6, 1.0, 0.0018, 1000, 800, 12, 50, 0, 0};
        const double mcfd =
            solveTyped(colebrookWhiteFormulas(), GasFlowUnknown::FlowRate, flowCase, UnitSystem::English).solved;
        GasFlowWindow *w = open(formId);
        typeInto(w, english(box6, QString::number(mcfd, 'g', 17), box8));
        w->calculateButton()->click();
        QCOMPARE(w->box(12)->text(), solved);
    }

    // The result masks: a diameter without grouping, factor and velocity grouped, no leading zero.
    void resultMasks_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<bool>("metric");
        QTest::addColumn<int>("box");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("metric diameter") << "frmCWGasD" << true << 12 << 1219.2 << "1219.2";
        QTest::newRow("english diameter") << "frmCWGasD" << false << 12 << 1219.2 << "1219.20";
        QTest::newRow("factor") << "frmCWGasD" << false << 13 << 1234.5 << "1,234.5";
        QTest::newRow("velocity") << "frmCWGasD" << true << 14 << 0.8 << ".8";
        QTest::newRow("pressure") << "frmCWGasP2" << false << 12 << 0.5 << ".5";
        QTest::newRow("metric pressure") << "frmCWGasP1" << true << 12 << 5.4616 << "5.46";
        QTest::newRow("flow") << "frmCWGasQ" << false << 12 << 0.0 << "0.0";
        QTest::newRow("metric flow") << "frmCWGasQ" << true << 12 << 1588689.38 << "1,588,689.4";
    }
    void resultMasks()
    {
        QFETCH(QString, formId);
        QFETCH(bool, metric);
        QFETCH(int, box);
        QFETCH(double, value);
        QFETCH(QString, shown);
        TestProgram program;
        QCOMPARE(shownAsResult(formId, box, value, metric), shown);
    }

    // A pick writes the roughness of the units system. The pick is an input changed, so it
    // empties the results of the earlier calculation (results belong to their inputs).
    void materialPicks_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("roughness");
        QTest::newRow("English") << "English" << QStringList{"0.00180", "0.00006", "0.01020"};
        QTest::newRow("Metric") << "Metric" << QStringList{"0.0450", "0.0015", "0.2600"};
    }
    void materialPicks()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, roughness);
        TestProgram program(units);
        GasFlowWindow *w = open(QStringLiteral("frmCWGasQ"));
        for (int i = 0; i < 3; ++i) {
            typeInto(w, baseCase(QStringLiteral("frmCWGasQ"), units));
            w->calculateButton()->click();
            QVERIFY(!w->box(12)->text().isEmpty());
            w->materialList()->setCurrentIndex(i);
            emit w->materialList()->activated(i);
            QCOMPARE(w->box(5)->text(), roughness[i]);
            QCOMPARE(boxTexts(w, 12, 14), QStringList({"", "", ""}));
            QCOMPARE(w->box(6)->text(), baseCase(QStringLiteral("frmCWGasQ"), units)[6]);
        }
        QVERIFY(program.messages.messages.isEmpty());
    }

    // Faults that once ended silently with the earlier results left standing: now the
    // out-of-range message, and no result beside the new inputs.
    void numericFaults_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("value");
        QTest::newRow("D, zero roughness") << "frmCWGasD" << 5 << "0";
        QTest::newRow("D, equal pressures on a level line") << "frmCWGasD" << 8 << "1000";
        QTest::newRow("D, downstream above upstream") << "frmCWGasD" << 8 << "1200";
        QTest::newRow("D, zero length") << "frmCWGasD" << 9 << "0";
        QTest::newRow("D, zero gravity") << "frmCWGasD" << 3 << "0";
        QTest::newRow("D, zero compressibility") << "frmCWGasD" << 4 << "0";
        QTest::newRow("D, zero base pressure") << "frmCWGasD" << 1 << "0";
        QTest::newRow("P1, zero roughness") << "frmCWGasP1" << 5 << "0";
        QTest::newRow("P1, zero diameter") << "frmCWGasP1" << 8 << "0";
        QTest::newRow("P2, 400,000 MCFD") << "frmCWGasP2" << 7 << "400000";
        QTest::newRow("P2, zero compressibility") << "frmCWGasP2" << 4 << "0";
        QTest::newRow("Q, zero length") << "frmCWGasQ" << 9 << "0";
        QTest::newRow("Q, flowing temperature at absolute zero") << "frmCWGasQ" << 2 << "-459.67";
    }
    void numericFaults()
    {
        QFETCH(QString, formId);
        QFETCH(int, box);
        QFETCH(QString, value);
        TestProgram program;
        GasFlowWindow *w = open(formId);
        typeInto(w, baseCase(formId, "English"));
        w->calculateButton()->click();
        QVERIFY(!w->box(12)->text().isEmpty());
        w->box(box)->setText(value);
        w->calculateButton()->click();
        QCOMPARE(boxTexts(w, 12, 14), QStringList({"", "", ""}));
        QCOMPARE(program.messages.messages.size(), 1);
        const platform::Message m = program.messages.messages.first();
        QCOMPARE(m.text, QStringLiteral("Input value(s) out of range !"));
        QCOMPARE(m.title, QStringLiteral("Davezora Deduzavo'v Plexor"));
        QCOMPARE(m.icon, platform::Icon::Critical);
    }

    // A falling line carries gas against 805 psig downstream but not against 820.
    void fallingLineOutOfRange()
    {
        TestProgram program;
        GasFlowWindow *w = open(QStringLiteral("frmCWGasQ"));
        typeInto(w, english("800", "805", "12", "500", "0"));
        w->calculateButton()->click();
        QCOMPARE(w->box(12)->text(), QStringLiteral("7,625.25"));
        w->box(7)->setText(QStringLiteral("820"));
        w->calculateButton()->click();
        QCOMPARE(boxTexts(w, 12, 14), QStringList({"", "", ""}));
        QCOMPARE(program.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
    }

    // In Metric the base conditions are fixed: any number in the base boxes gives the same
    // results, but a box that is no number still stops the calculation there.
    void metricBaseBoxes_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("value");
        QTest::newRow("temperature -1e308") << 0 << "-1e308";
        QTest::newRow("temperature below absolute zero") << 0 << "-500";
        QTest::newRow("pressure negative") << 1 << "-5";
        QTest::newRow("pressure 1e308") << 1 << "1e308";
    }
    void metricBaseBoxes()
    {
        QFETCH(int, box);
        QFETCH(QString, value);
        TestProgram program(QStringLiteral("Metric"));
        GasFlowWindow *w = open(QStringLiteral("frmCWGasQ"));
        typeInto(w, baseCase(QStringLiteral("frmCWGasQ"), "Metric"));
        w->box(box)->setText(value);
        w->calculateButton()->click();
        QCOMPARE(boxTexts(w, 12, 14), QStringList({"1,588,689.4", "17.5", "4.2"}));
        w->box(box)->setText(QStringLiteral("x"));
        w->calculateButton()->click();
        QCOMPARE(program.messages.beeps, 1);
        QCOMPARE(w->box(box)->text(), QString());
        QCOMPARE(w->box(12)->text(), QStringLiteral("1,588,689.4"));
    }

    void saveRefusedWithoutResults()
    {
        TestProgram program;
        GasFlowWindow *w = open(QStringLiteral("frmCWGasP1"));
        typeInto(w, baseCase(QStringLiteral("frmCWGasP1"), "English"));
        fillHeader(w, QStringLiteral("Line 1"), transmissionLocation, transmissionNotes);
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        w->calculateButton()->click();
        w->box(14)->clear();
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        // A box typed over with text that is no number is asked for, never stored as a number.
        w->calculateButton()->click();
        w->box(13)->setText(QStringLiteral("n/a"));
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        QCOMPARE(program.messages.beeps, 3);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM projects").toInt(), 0);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM cw_gas_p1").toInt(), 0);
    }

    // Save and reopen each window: the columns as named, the loader masks, no digit dropped.
    void saveAndReopen_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("columns"); // of boxes 6, 7, 8 and 12
        QTest::addColumn<QStringList>("restored"); // boxes 0 to 11
        QTest::newRow("D") << "frmCWGasD" << "English" << "cw_gas_d"
                           << QStringList{"upstream_pressure", "flow_rate", "downstream_pressure", "internal_pipe_diameter"}
                           << QStringList{"60.0", "14.71", "60.0", "0.60", "0.917", "0.00180", "1,000.0", "100,000.0",
                                          "800.0", "50.0", "0.0", "0.0"};
        QTest::newRow("P1") << "frmCWGasP1" << "English" << "cw_gas_p1"
                            << QStringList{"downstream_pressure", "flow_rate", "internal_pipe_diameter", "upstream_pressure"}
                            << QStringList{"60.0", "14.71", "60.0", "0.60", "0.917", "0.00180", "800.0", "100,000.0",
                                           "19.25", "50.0", "0.0", "0.0"};
        QTest::newRow("P2 Metric") << "frmCWGasP2" << "Metric" << "cw_gas_p2"
                                   << QStringList{"upstream_pressure", "flow_rate", "internal_pipe_diameter", "downstream_pressure"}
                                   << QStringList{"15.0", "101.325", "18.0", "0.60", "0.917", "0.04570", "7.0",
                                                  "3,000,000.0", "490.00", "80.0", "0.0", "0.0"};
        QTest::newRow("Q") << "frmCWGasQ" << "English" << "cw_gas_q"
                           << QStringList{"upstream_pressure", "downstream_pressure", "internal_pipe_diameter", "flow_rate"}
                           << QStringList{"60.0", "14.71", "60.0", "0.60", "0.917", "0.00180", "1,000.0", "800.0",
                                          "12.00", "50.0", "0.0", "0.0"};
    }
    void saveAndReopen()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QString, table);
        QFETCH(QStringList, columns);
        QFETCH(QStringList, restored);
        TestProgram program(units);
        const auto typeInputs = [&](GasFlowWindow *w) {
            QStringList inputs = baseCase(formId, units);
            inputs[4] = QStringLiteral("0.917");
            typeInto(w, inputs);
        };
        checkSaveAndReopen(program, {units, formId, table, typeInputs, columns, {{"compressibility_factor", 0.917}}, restored});
    }

    // "Line 1" and "line 1" are two projects and reopen their own rows.
    void namesReopenTheirOwnRows()
    {
        TestProgram program;
        GasFlowWindow *w = open(QStringLiteral("frmCWGasQ"));
        typeInto(w, baseCase(QStringLiteral("frmCWGasQ"), "English"));
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("Line 1"), transmissionLocation, transmissionNotes);
        w->saveButton()->click();
        w->box(9)->setText(QStringLiteral("60"));
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("line 1"), transmissionLocation, transmissionNotes);
        w->saveButton()->click();
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM cw_gas_q").toInt(), 2);
        for (const QString &name : {QStringLiteral("Line 1"), QStringLiteral("line 1")}) {
            openProject(QStringLiteral("frmCWGasQ"), name);
            QCOMPARE(w->headerBox(0)->text(), name);
            QCOMPARE(w->box(9)->text(), name == "Line 1" ? QStringLiteral("50.0") : QStringLiteral("60.0"));
        }
    }

    void report_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("title");
        QTest::newRow("D") << "frmCWGasD" << "Colebrook - White [Internal Pipe Diameter]";
        QTest::newRow("P1") << "frmCWGasP1" << "Colebrook - White [Upstream Pressure]";
        QTest::newRow("P2") << "frmCWGasP2" << "Colebrook - White [Downstream Pressure]";
        QTest::newRow("Q") << "frmCWGasQ" << "Colebrook - White [Flow Rate]";
    }
    void report()
    {
        QFETCH(QString, formId);
        QFETCH(QString, title);
        TestProgram program;
        testState().UserFirstName = QStringLiteral("Ada");
        testState().UserLastName = QStringLiteral("Field");
        GasFlowWindow *w = open(formId);
        typeInto(w, baseCase(formId, "English"));
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("Line 1"), transmissionLocation, transmissionNotes);
        const report::Report r = FillCalculatorReport(*w);
        QCOMPARE(r.tag(), "Vuzarizo Plexor - " + title + " (Revision: 10.0.0)");
        QCOMPARE(r.text(4017), title);
        QCOMPARE(r.text(4049), QStringLiteral("Line 1"));
        QCOMPARE(r.text(4051), QStringLiteral("12/5/2026"));
        QCOMPARE(r.text(4052), QStringLiteral("Notes: first line\nsecond line"));
        QCOMPARE(r.text(4053), QStringLiteral("Reference: Vuzarizo Design for Hydrocarbon Gases and Liquids, American "
                                              "Society  of Civil Engineers, 1975"));
        QCOMPARE(r.text(4054), QStringLiteral("Ada Field"));
        // Fifteen lines, each the window's caption and box of its row.
        for (const ReportRow &row : CalculatorRegistry::instance().find(formId)->spec->report.rows) {
            QCOMPARE(r.text(row.captionItem), w->caption(row.box)->text());
            QCOMPARE(r.text(row.valueItem), w->box(row.box)->text());
        }
        QCOMPARE(CalculatorRegistry::instance().find(formId)->spec->report.rows.size(), 15);
    }
};

QTEST_MAIN(TestCwWindows)
#include "tst_cw_windows.moc"
