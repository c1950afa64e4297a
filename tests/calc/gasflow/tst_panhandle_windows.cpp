#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QtTest>

#include "typed_boxes.h"
#include "calc/gasflow/gasflow_window.h"
#include "calc/gasflow/panhandle_flow.h"
#include "calc/gasflow/panhandle_windows.h"
#include "framework/calculator_report.h"
#include "framework/help_contexts.h"
#include "framework/number_format.h"
#include "framework/program_state.h"
#include "framework/registry.h"
#include "tests/calc/gasflow/transmission_window_driver.h"
#include "tests/support/test_program.h"
#include "tests/support/junk_input.h"
#include "tests/support/window_driver.h"
#include "tests/calc/gasflow/gasflow_cases.h"

namespace {

using namespace panhandleCases;

QString degree(const char *unit) { return QString("[") + QChar(0xB0) + " " + unit + "]"; }

} // namespace

class TestPanhandleWindows : public QObject {
    Q_OBJECT
private slots:
    void opening_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("elevation"); // opening text of both elevation boxes
        QTest::addColumn<bool>("resultsReadOnly");
        QTest::addColumn<QStringList>("lineCaptions"); // boxes 6, 7, 8 and 12
        const QString up = "Upstream pressure [", down = "Downstream pressure [", dia = "Internal pipe diameter [";
        const QString flowE = "Flow rate [MCFD]", flowM = QString("Flow rate  [Sm ") + QChar(0xB3) + "/day]";
        QTest::newRow("AD English") << "frmPanhandleAD" << "English" << "Panhandle - A [Internal Pipe Diameter]" << "0"
                                    << true << QStringList{up + "psig]", flowE, down + "psig]", dia + "inches]"};
        QTest::newRow("AD Metric") << "frmPanhandleAD" << "Metric" << "Panhandle - A [Internal Pipe Diameter]" << "0"
                                   << true << QStringList{up + "MPa]", flowM, down + "MPa]", dia + "mm]"};
        QTest::newRow("AP1 English") << "frmPanhandleAP1" << "English" << "Panhandle - A [Upstream Pressure]" << ""
                                     << true << QStringList{down + "psig]", flowE, dia + "inches]", up + "psig]"};
        QTest::newRow("AP2 Metric") << "frmPanhandleAP2" << "Metric" << "Panhandle - A [Downstream Pressure]" << ""
                                    << true << QStringList{up + "MPa]", flowM, dia + "mm]", down + "MPa]"};
        QTest::newRow("AQ English") << "frmPanhandleAQ" << "English" << "Panhandle - A [Flow Rate]" << "" << true
                                    << QStringList{up + "psig]", down + "psig]", dia + "inches]", flowE};
        QTest::newRow("AQ Metric") << "frmPanhandleAQ" << "Metric" << "Panhandle - A [Flow Rate]" << "" << true
                                   << QStringList{up + "MPa]", down + "MPa]", dia + "mm]", flowM};
        // Panhandle B: no elevation opens filled; only the diameter window's results take typing.
        QTest::newRow("BD English") << "frmPanhandleBD" << "English" << "Panhandle - B [Internal Pipe Diameter]" << ""
                                    << false << QStringList{up + "psig]", flowE, down + "psig]", dia + "inches]"};
        QTest::newRow("BD Metric") << "frmPanhandleBD" << "Metric" << "Panhandle - B [Internal Pipe Diameter]" << ""
                                   << false << QStringList{up + "MPa]", flowM, down + "MPa]", dia + "mm]"};
        QTest::newRow("BP1 Metric") << "frmPanhandleBP1" << "Metric" << "Panhandle - B [Upstream Pressure]" << ""
                                    << true << QStringList{down + "MPa]", flowM, dia + "mm]", up + "MPa]"};
        QTest::newRow("BP2 English") << "frmPanhandleBP2" << "English" << "Panhandle - B [Downstream Pressure]" << ""
                                     << true << QStringList{up + "psig]", flowE, dia + "inches]", down + "psig]"};
        QTest::newRow("BQ English") << "frmPanhandleBQ" << "English" << "Panhandle - B [Flow Rate]" << "" << true
                                    << QStringList{up + "psig]", down + "psig]", dia + "inches]", flowE};
    }
    void opening()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QString, title);
        QFETCH(QString, elevation);
        QFETCH(bool, resultsReadOnly);
        QFETCH(QStringList, lineCaptions);
        TestProgram program(units);
        GasFlowWindow *w = open(formId);
        QVERIFY(w);
        const bool m = units == "Metric";
        QCOMPARE(w->windowTitle(), title + " (Revision: 10.0.0)");
        QCOMPARE(boxTexts(w, 0, 14), m ? QStringList({"15", "101.325", "18", "0.60", "1.0", "0.98", "", "", "", "",
                                                      elevation, elevation, "", "", ""})
                                       : QStringList({"60", "14.71", "60", "0.60", "1.0", "0.98", "", "", "", "",
                                                      elevation, elevation, "", "", ""}));
        QCOMPARE(w->caption(0)->text(), "Temperature base " + degree(m ? "C" : "F"));
        QCOMPARE(w->caption(1)->text(), m ? QStringLiteral("Pressure base [kPa]") : QStringLiteral("Pressure base [psia]"));
        QCOMPARE(w->caption(2)->text(), "Gas flowing temperature " + degree(m ? "C" : "F"));
        QCOMPARE(w->caption(5)->text(), QStringLiteral("Vuzarizo efficiency factor"));
        QCOMPARE(w->caption(9)->text(),
                 m ? QStringLiteral("Length of vuzarizo [km]") : QStringLiteral("Length of vuzarizo [miles]"));
        QCOMPARE(w->caption(11)->text(),
                 m ? QStringLiteral("Downstream elevation [m]") : QStringLiteral("Downstream elevation [feet] "));
        QCOMPARE(w->caption(13)->text(), QStringLiteral("Transmission factor"));
        QCOMPARE(w->caption(14)->text(), m ? QStringLiteral("Velocity [m/sec]") : QStringLiteral("Velocity [ft/sec]"));
        QCOMPARE(QStringList({w->caption(6)->text(), w->caption(7)->text(), w->caption(8)->text(), w->caption(12)->text()}),
                 lineCaptions);
        for (int i = 12; i <= 14; ++i)
            QCOMPARE(w->box(i)->isReadOnly(), resultsReadOnly);
        QVERIFY(w->headerBox(2)->isReadOnly());
        QCOMPARE(w->headerBox(2)->text(), QStringLiteral("12/5/2026"));
        QVERIFY(!w->englishOption()->isVisibleTo(w));
        QVERIFY(!w->metricOption()->isVisibleTo(w));
        QCOMPARE(w->selectedUnits(), m ? UnitSystem::Metric : UnitSystem::English);
    }

    // Tab walks the window's boxes and buttons but never reaches the hidden option pair: the
    // widgets Tab stops at are those of the focus chain that are shown, enabled and take Tab.
    void tabNeverReachesTheOptionPair_data()
    {
        QTest::addColumn<QString>("formId");
        for (const QString &formId : forms)
            QTest::newRow(qPrintable(formId)) << formId;
    }
    void tabNeverReachesTheOptionPair()
    {
        QFETCH(QString, formId);
        TestProgram program;
        GasFlowWindow *w = open(formId);
        QSet<QWidget *> stops;
        QWidget *f = w->box(0);
        do {
            if (f->isVisibleTo(w) && f->isEnabled() && (f->focusPolicy() & Qt::TabFocus))
                stops.insert(f);
            f = f->nextInFocusChain();
        } while (f != w->box(0));
        QVERIFY(!stops.contains(w->englishOption()));
        QVERIFY(!stops.contains(w->metricOption()));
        QVERIFY(stops.contains(w->box(11)));
        QVERIFY(stops.contains(w->calculateButton()));
    }

    // The focus order of each window: header, inputs and "Calculate", then its own tail.
    void focusOrder_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QStringList>("tail");
        const QStringList results{"Text1(12)", "Text1(13)", "Text1(14)"}, reversed{"Text1(14)", "Text1(13)", "Text1(12)"};
        const QStringList options{"Option1", "Option2"};
        QTest::newRow("AD") << "frmPanhandleAD" << QStringList{"Command1"} + results + options + QStringList{"Text5(2)", "Command3"};
        QTest::newRow("AP1") << "frmPanhandleAP1" << QStringList{"Text5(2)", "Command1"} + reversed + options + QStringList{"Command3"};
        QTest::newRow("AP2") << "frmPanhandleAP2" << QStringList{"Text5(2)"} + results + QStringList{"Command1"} + options + QStringList{"Command3"};
        QTest::newRow("AQ") << "frmPanhandleAQ" << QStringList{"Text5(2)", "Command1"} + reversed + options + QStringList{"Command3"};
        QTest::newRow("BD") << "frmPanhandleBD" << QStringList{"Text5(2)", "Command1"} + results + options + QStringList{"Command3"};
        QTest::newRow("BP1") << "frmPanhandleBP1" << QStringList{"Text5(2)", "Command1"} + reversed + options + QStringList{"Command3"};
        QTest::newRow("BQ") << "frmPanhandleBQ" << QStringList{"Text5(2)", "Command1"} + results + options + QStringList{"Command3"};
    }
    void focusOrder()
    {
        QFETCH(QString, formId);
        QFETCH(QStringList, tail);
        TestProgram program;
        GasFlowWindow *w = open(formId);
        QStringList expected{"Text5(0)", "Text5(1)", "RichTextBox1"};
        for (int i = 0; i < 12; ++i)
            expected << QStringLiteral("Text1(%1)").arg(i);
        expected << "Command2" << tail;
        // The named controls in the order the focus chain visits them from the project name.
        QStringList chain;
        QWidget *f = w->headerBox(0);
        do {
            if (expected.contains(f->objectName()) && !chain.contains(f->objectName()))
                chain << f->objectName();
            f = f->nextInFocusChain();
        } while (f != w->headerBox(0));
        QCOMPARE(chain, expected);
    }

    void compressibilityDefaultFollowsTheMixtureCalculator_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<double>("z");
        QTest::addColumn<QString>("shown");
        QTest::newRow("AQ") << "frmPanhandleAQ" << 0.8765432 << "0.87654";
        QTest::newRow("BD") << "frmPanhandleBD" << 0.876543 << "0.87654";
        QTest::newRow("BP1 0.9") << "frmPanhandleBP1" << 0.9 << "0.9";
    }
    void compressibilityDefaultFollowsTheMixtureCalculator()
    {
        QFETCH(QString, formId);
        QFETCH(double, z);
        QFETCH(QString, shown);
        TestProgram program;
        testState().LastCompressibilityFactor = z;
        QCOMPARE(open(formId)->box(4)->text(), shown);
    }

    // F1 opens the help of the equation: topic 280 for Panhandle A, 290 for Panhandle B; with
    // no help document in the program folder that is the missing-file message.
    void helpKey_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<int>("topic");
        QTest::newRow("AP2") << "frmPanhandleAP2" << 280;
        QTest::newRow("BD") << "frmPanhandleBD" << 290;
        QTest::newRow("BQ") << "frmPanhandleBQ" << 290;
    }
    void helpKey()
    {
        QFETCH(QString, formId);
        QFETCH(int, topic);
        TestProgram program;
        GasFlowWindow *w = open(formId);
        QCOMPARE(ContextIDs::windowHelpContext(formId), topic);
        QTest::keyClick(w->box(7), Qt::Key_F1);
        QCOMPARE(program.messages.lastText(), QStringLiteral("Help file not found."));
    }

    // The unrounded flow of the flow window gives its diameter and pressures back.
    void roundTripAcrossWindows_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("box6");
        QTest::addColumn<QString>("box8");
        QTest::addColumn<QString>("solved");
        QTest::addColumn<QString>("equation");
        QTest::newRow("A diameter") << "frmPanhandleAD" << "1000" << "800" << "12.00" << "A";
        QTest::newRow("A upstream pressure") << "frmPanhandleAP1" << "800" << "12" << "1,000.0" << "A";
        // 800.004 psig with the rounded exponent 1.8539 (tst_panhandle_formulas).
        QTest::newRow("A downstream pressure") << "frmPanhandleAP2" << "1000" << "12" << "800.0" << "A";
        QTest::newRow("B diameter") << "frmPanhandleBD" << "1000" << "800" << "12.00" << "B";
        QTest::newRow("B upstream pressure") << "frmPanhandleBP1" << "800" << "12" << "1,000.0" << "B";
        QTest::newRow("B downstream pressure") << "frmPanhandleBP2" << "1000" << "12" << "800.0" << "B";
    }
    void roundTripAcrossWindows()
    {
        QFETCH(QString, formId);
        QFETCH(QString, box6);
        QFETCH(QString, box8);
        QFETCH(QString, solved);
        QFETCH(QString, equation);
        TestProgram program;
        const QList<double> flowCase{60, 14.71, 60, 0.6, 1.0, 0.98, 1000, 800, 12, 50, 0, 0};
        const double mcfd = solveTyped(equation == "A" ? panhandleAFormulas() : panhandleBFormulas(),
                                       GasFlowUnknown::FlowRate, flowCase, UnitSystem::English).solved;
        GasFlowWindow *w = open(formId);
        typeInto(w, english(box6, QString::number(mcfd, 'g', 17), box8));
        w->calculateButton()->click();
        QCOMPARE(w->box(12)->text(), solved);
    }

    // The result masks of each window and units system.
    void resultMasks_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<bool>("metric");
        QTest::addColumn<int>("box");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("A diameter below an inch") << "frmPanhandleAD" << false << 12 << 0.85 << ".85";
        QTest::newRow("A metric diameter") << "frmPanhandleAD" << true << 12 << 1219.25 << "1219.3";
        QTest::newRow("A factor below one") << "frmPanhandleAD" << false << 13 << 0.84 << ".8";
        QTest::newRow("A flow factor") << "frmPanhandleAQ" << false << 13 << 21.357 << "21.36";
        QTest::newRow("A metric flow factor") << "frmPanhandleAQ" << true << 13 << 0.0 << "0.0";
        QTest::newRow("A flow") << "frmPanhandleAQ" << false << 12 << 1234567.891 << "1,234,567.89";
        QTest::newRow("A metric flow") << "frmPanhandleAQ" << true << 12 << 1934994.22 << "1,934,994.2";
        QTest::newRow("A pressure") << "frmPanhandleAP2" << false << 12 << 1000.0 << "1,000.0";
        QTest::newRow("A metric pressure") << "frmPanhandleAP1" << true << 12 << 5.4534 << "5.45";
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

    // Faults that once ended silently with the earlier results left standing: now the
    // out-of-range message, and no result beside the new inputs.
    void numericFaults_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QStringList>("inputs");
        QTest::newRow("AD, equal pressures on level ground") << "frmPanhandleAD" << english("1000", "50000", "1000");
        QTest::newRow("AD, downstream above upstream") << "frmPanhandleAD" << english("1000", "50000", "1200");
        QTest::newRow("AD, zero length") << "frmPanhandleAD"
                                         << QStringList{"60", "14.71", "60", "0.6", "1.0", "0.98", "1000", "50000", "500",
                                                        "0", "0", "0"};
        QTest::newRow("AD, zero flow") << "frmPanhandleAD" << english("1000", "0", "500");
        QTest::newRow("AD, zero efficiency") << "frmPanhandleAD"
                                             << QStringList{"60", "14.71", "60", "0.6", "1.0", "0", "1000", "50000", "500",
                                                            "50", "0", "0"};
        QTest::newRow("AD, zero compressibility") << "frmPanhandleAD"
                                                  << QStringList{"60", "14.71", "60", "0.6", "0", "0.98", "1000", "50000",
                                                                 "500", "50", "0", "0"};
        QTest::newRow("AP1, zero diameter") << "frmPanhandleAP1" << english("500", "50000", "0");
        QTest::newRow("AP1, negative flow") << "frmPanhandleAP1" << english("500", "-50000", "12");
        // Level line: P1 = sqrt(P2^2 + C) is at least P2, so a downstream 2e15 psig shows an
        // upstream of 2e15 psig or more, a pressure no box can show.
        QTest::newRow("AP1, absurd downstream pressure") << "frmPanhandleAP1" << english("2e15", "50000", "12");
        QTest::newRow("BP1, negative diameter") << "frmPanhandleBP1" << english("500", "50000", "-12");
        QTest::newRow("AP2, 130,000 MCFD") << "frmPanhandleAP2" << english("1000", "130000", "12");
        QTest::newRow("AQ, zero length") << "frmPanhandleAQ"
                                         << QStringList{"60", "14.71", "60", "0.6", "1.0", "0.98", "1000", "800", "12", "0",
                                                        "0", "0"};
        QTest::newRow("AQ, falling line against 810") << "frmPanhandleAQ" << english("800", "810", "12", "500", "0");
        QTest::newRow("AQ, zero base pressure") << "frmPanhandleAQ"
                                                << QStringList{"60", "0", "60", "0.6", "1.0", "0.98", "1000", "800", "12",
                                                               "50", "0", "0"};
        QTest::newRow("BD, equal pressures on level ground") << "frmPanhandleBD" << english("1000", "50000", "1000");
        QTest::newRow("BD, zero flow") << "frmPanhandleBD" << english("1000", "0", "500");
        QTest::newRow("BD, zero efficiency") << "frmPanhandleBD"
                                             << QStringList{"60", "14.71", "60", "0.6", "1.0", "0", "1000", "50000", "500",
                                                            "50", "0", "0"};
        QTest::newRow("BP1, zero diameter") << "frmPanhandleBP1" << english("500", "50000", "0");
        QTest::newRow("BP2, 140,000 MCFD") << "frmPanhandleBP2" << english("1000", "140000", "12");
        QTest::newRow("BQ, zero length") << "frmPanhandleBQ"
                                         << QStringList{"60", "14.71", "60", "0.6", "1.0", "0.98", "1000", "800", "12", "0",
                                                        "0", "0"};
        QTest::newRow("BQ, downstream above upstream") << "frmPanhandleBQ" << english("800", "900", "12");
        QTest::newRow("BQ, zero compressibility") << "frmPanhandleBQ"
                                                  << QStringList{"60", "14.71", "60", "0.6", "0", "0.98", "1000", "800",
                                                                 "12", "50", "0", "0"};
    }
    void numericFaults()
    {
        QFETCH(QString, formId);
        QFETCH(QStringList, inputs);
        TestProgram program;
        GasFlowWindow *w = open(formId);
        typeInto(w, baseCase(formId, "English"));
        w->calculateButton()->click();
        QVERIFY(!w->box(12)->text().isEmpty());
        typeInto(w, inputs);
        w->calculateButton()->click();
        QCOMPARE(boxTexts(w, 12, 14), QStringList({"", "", ""}));
        QCOMPARE(program.messages.messages.size(), 1);
        const platform::Message m = program.messages.messages.first();
        QCOMPARE(m.text, QStringLiteral("Input value(s) out of range !"));
        QCOMPARE(m.title, QStringLiteral("Davezora Deduzavo'v Plexor"));
        QCOMPARE(m.icon, platform::Icon::Critical);
    }

    // In Metric the base conditions are fixed: any number in the base boxes gives the same
    // results, but a box that is no number, or empty, still stops the calculation there.
    void metricBaseBoxes_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("value");
        QTest::newRow("temperature 0") << 0 << "0";
        QTest::newRow("pressure 100") << 1 << "100";
        QTest::newRow("pressure negative") << 1 << "-5";
    }
    void metricBaseBoxes()
    {
        QFETCH(int, box);
        QFETCH(QString, value);
        TestProgram program(QStringLiteral("Metric"));
        GasFlowWindow *w = open(QStringLiteral("frmPanhandleAD"));
        typeInto(w, baseCase(QStringLiteral("frmPanhandleAD"), "Metric"));
        w->box(box)->setText(value);
        w->calculateButton()->click();
        QCOMPARE(boxTexts(w, 12, 14), QStringList({"227.5", "21.3", "7.3"}));
        w->box(box)->clear();
        w->calculateButton()->click();
        QCOMPARE(program.messages.beeps, 1);
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(w->box(box)->text(), QString());
        QTRY_COMPARE(QApplication::focusWidget(), w->box(box));
    }

    void saveRefusedWithoutResults()
    {
        TestProgram program;
        GasFlowWindow *w = open(QStringLiteral("frmPanhandleAP1"));
        typeInto(w, baseCase(QStringLiteral("frmPanhandleAP1"), "English"));
        fillHeader(w, QStringLiteral("Line 1"), transmissionLocation, transmissionNotes);
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        // A failed calculation leaves no results to store.
        w->box(7)->setText(QStringLiteral("-5"));
        w->calculateButton()->click();
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM projects").toInt(), 0);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM panhandle_a_p1").toInt(), 0);
    }

    // Save and reopen each window: the columns as named, the loader masks, no digit dropped.
    void saveAndReopen_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("columns");  // of boxes 6, 7, 8 and 12
        QTest::addColumn<QStringList>("restored"); // boxes 0 to 11
        QTest::newRow("AD") << "frmPanhandleAD" << "English" << "panhandle_a_d"
                            << QStringList{"upstream_pressure", "flow_rate", "downstream_pressure", "internal_pipe_diameter"}
                            << QStringList{"60.0", "14.71", "60.0", "0.60", "0.917", "0.98", "1,000.0", "50,000.0",
                                           "500.0", "50.0", "0.0", "0.0"};
        QTest::newRow("AP1") << "frmPanhandleAP1" << "English" << "panhandle_a_p1"
                             << QStringList{"downstream_pressure", "flow_rate", "internal_pipe_diameter", "upstream_pressure"}
                             << QStringList{"60.0", "14.71", "60.0", "0.60", "0.917", "0.98", "500.0", "50,000.0",
                                            "12.00", "50.0", "0.0", "0.0"};
        QTest::newRow("AP2 Metric") << "frmPanhandleAP2" << "Metric" << "panhandle_a_p2"
                                    << QStringList{"upstream_pressure", "flow_rate", "internal_pipe_diameter",
                                                   "downstream_pressure"}
                                    << QStringList{"15.0", "101.325", "15.0", "0.60", "0.917", "0.98", "6.9",
                                                   "1,400,000.0", "300.00", "80.0", "0.0", "0.0"};
        QTest::newRow("AQ") << "frmPanhandleAQ" << "English" << "panhandle_a_q"
                            << QStringList{"upstream_pressure", "downstream_pressure", "internal_pipe_diameter", "flow_rate"}
                            << QStringList{"60.0", "14.71", "60.0", "0.60", "0.917", "0.98", "1,000.0", "800.0",
                                           "12.00", "50.0", "0.0", "0.0"};
        QTest::newRow("BD") << "frmPanhandleBD" << "English" << "panhandle_b_d"
                            << QStringList{"upstream_pressure", "flow_rate", "downstream_pressure", "internal_pipe_diameter"}
                            << QStringList{"60.0", "14.71", "60.0", "0.60", "0.917", "0.98", "1,000.0", "50,000.0",
                                           "500.0", "50.0", "0.0", "0.0"};
        QTest::newRow("BP1 Metric") << "frmPanhandleBP1" << "Metric" << "panhandle_b_p1"
                                    << QStringList{"downstream_pressure", "flow_rate", "internal_pipe_diameter",
                                                   "upstream_pressure"}
                                    << QStringList{"15.0", "101.325", "15.0", "0.60", "0.917", "0.98", "4.5",
                                                   "1,400,000.0", "300.00", "80.0", "0.0", "0.0"};
        QTest::newRow("BP2") << "frmPanhandleBP2" << "English" << "panhandle_b_p2"
                             << QStringList{"upstream_pressure", "flow_rate", "internal_pipe_diameter", "downstream_pressure"}
                             << QStringList{"60.0", "14.71", "60.0", "0.60", "0.917", "0.98", "1,000.0", "50,000.0",
                                            "12.00", "50.0", "0.0", "0.0"};
        QTest::newRow("BQ") << "frmPanhandleBQ" << "English" << "panhandle_b_q"
                            << QStringList{"upstream_pressure", "downstream_pressure", "internal_pipe_diameter", "flow_rate"}
                            << QStringList{"60.0", "14.71", "60.0", "0.60", "0.917", "0.98", "1,000.0", "800.0",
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
        checkSaveAndReopen(program, {units, formId, table, typeInputs, columns,
                                     {{"compressibility_factor", 0.917}, {"efficiency_factor", 0.98}}, restored});
    }

    // The loader's masks, widened where they would drop a stored digit: a compressibility and
    // efficiency of 1 reopen "1.00", an elevation of -5 "-5.0", a compressibility of 0.917 "0.917".
    void restoreMasks_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("z");
        QTest::addColumn<QString>("e");
        QTest::addColumn<QString>("h1");
        QTest::addColumn<QStringList>("restored"); // boxes 4, 5 and 10
        QTest::newRow("BP2 ones") << "frmPanhandleBP2" << "1" << "1" << "-5" << QStringList{"1.00", "1.00", "-5.0"};
        QTest::newRow("BQ 0.917") << "frmPanhandleBQ" << "0.917" << "0.98" << "0" << QStringList{"0.917", "0.98", "0.0"};
        QTest::newRow("AP1 ones") << "frmPanhandleAP1" << "1" << "1" << "-5" << QStringList{"1.00", "1.00", "-5.0"};
    }
    void restoreMasks()
    {
        QFETCH(QString, formId);
        QFETCH(QString, z);
        QFETCH(QString, e);
        QFETCH(QString, h1);
        QFETCH(QStringList, restored);
        TestProgram program;
        GasFlowWindow *w = open(formId);
        QStringList inputs = baseCase(formId, "English");
        inputs[4] = z;
        inputs[5] = e;
        inputs[10] = h1;
        typeInto(w, inputs);
        w->calculateButton()->click();
        QVERIFY(!w->box(12)->text().isEmpty());
        fillHeader(w, QStringLiteral("Line 1"), transmissionLocation, transmissionNotes);
        w->saveButton()->click();
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        openProject(formId, QStringLiteral("Line 1"));
        QCOMPARE(QStringList({w->box(4)->text(), w->box(5)->text(), w->box(10)->text()}), restored);
    }

    // Only the Panhandle B diameter window takes typing in its results; text there that is no
    // number is asked for again at Save, and nothing is written.
    void typedResults_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<bool>("typeable");
        QTest::newRow("BD") << "frmPanhandleBD" << true;
        QTest::newRow("BP1") << "frmPanhandleBP1" << false;
        QTest::newRow("BQ") << "frmPanhandleBQ" << false;
        QTest::newRow("AD") << "frmPanhandleAD" << false;
    }
    void typedResults()
    {
        QFETCH(QString, formId);
        QFETCH(bool, typeable);
        TestProgram program;
        GasFlowWindow *w = open(formId);
        typeInto(w, baseCase(formId, "English"));
        w->calculateButton()->click();
        const QString before = w->box(12)->text();
        QTest::keyClicks(w->box(12), QStringLiteral("x"));
        QCOMPARE(w->box(12)->text() != before, typeable);
        if (!typeable)
            return;
        fillHeader(w, QStringLiteral("Line 1"), transmissionLocation, transmissionNotes);
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        QCOMPARE(program.messages.beeps, 1);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM projects").toInt(), 0);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM panhandle_b_d").toInt(), 0);
        // A typed number is the user's and is stored as typed.
        w->box(12)->setText(QStringLiteral("9.5"));
        w->saveButton()->click();
        QCOMPARE(program.scalar("Projects.mdb", "SELECT internal_pipe_diameter FROM panhandle_b_d").toDouble(), 9.5);
    }

    // A store that is missing, is no database or lacks the window's table: Save names the file,
    // writes nothing and leaves the window as it was.
    void saveStoreFailures_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("damage");
        for (const auto &[formId, table] : {std::pair{"frmPanhandleAD", "panhandle_a_d"}, std::pair{"frmPanhandleBQ", "panhandle_b_q"}})
            for (const char *damage : {"remove", "garbage", "drop"})
                QTest::newRow(qPrintable(QString("%1 %2").arg(formId, damage))) << formId << table << damage;
    }
    void saveStoreFailures()
    {
        QFETCH(QString, formId);
        QFETCH(QString, table);
        QFETCH(QString, damage);
        TestProgram program;
        GasFlowWindow *w = open(formId);
        typeInto(w, baseCase(formId, "English"));
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("Line 1"), transmissionLocation, transmissionNotes);
        const QString file = program.path("Projects.mdb");
        QVERIFY(program.damageStore("Projects.mdb", damage, table));
        const QStringList before = boxTexts(w, 0, 14);
        w->saveButton()->click();
        QCOMPARE(program.messages.messages.size(), 1);
        QVERIFY(program.messages.lastText().contains(QStringLiteral("Projects.mdb")));
        QCOMPARE(program.messages.messages.last().title, QStringLiteral("Vuzarizo Plexor"));
        QCOMPARE(boxTexts(w, 0, 14), before);
        if (damage == "remove")
            QVERIFY(!QFile::exists(file));
        if (damage == "drop")
            QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM projects").toInt(), 0);
    }

    // A store fault while reopening: a message naming the file, no window filled with part of
    // the project, and the selected name emptied.
    void restoreStoreFailure_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("table");
        QTest::newRow("AP2") << "frmPanhandleAP2" << "panhandle_a_p2";
        QTest::newRow("BD") << "frmPanhandleBD" << "panhandle_b_d";
    }
    void restoreStoreFailure()
    {
        QFETCH(QString, formId);
        QFETCH(QString, table);
        TestProgram program;
        GasFlowWindow *w = open(formId);
        typeInto(w, baseCase(formId, "English"));
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("Line 1"), transmissionLocation, transmissionNotes);
        w->saveButton()->click();
        QVERIFY(program.messages.messages.isEmpty());
        closeWindow(formId);
        program.execute("Projects.mdb", "DROP TABLE " + table);
        openProject(formId, QStringLiteral("Line 1"));
        QCOMPARE(program.messages.messages.size(), 1);
        QVERIFY(program.messages.lastText().contains(QStringLiteral("Projects.mdb")));
        QVERIFY(!openCalculator(formId));
        QCOMPARE(testState().SelectedProjectName, QString());
    }

    // "Line 1" and "line 1" are two projects and reopen their own rows.
    void namesReopenTheirOwnRows()
    {
        TestProgram program;
        GasFlowWindow *w = open(QStringLiteral("frmPanhandleAQ"));
        typeInto(w, baseCase(QStringLiteral("frmPanhandleAQ"), "English"));
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("Line 1"), transmissionLocation, transmissionNotes);
        w->saveButton()->click();
        w->box(9)->setText(QStringLiteral("60"));
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("line 1"), transmissionLocation, transmissionNotes);
        w->saveButton()->click();
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM panhandle_a_q").toInt(), 2);
        for (const QString &name : {QStringLiteral("Line 1"), QStringLiteral("line 1")}) {
            openProject(QStringLiteral("frmPanhandleAQ"), name);
            QCOMPARE(w->headerBox(0)->text(), name);
            QCOMPARE(w->box(9)->text(), name == "Line 1" ? QStringLiteral("50.0") : QStringLiteral("60.0"));
        }
    }

    void report_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("calculated");
        QTest::newRow("AD") << "frmPanhandleAD" << "Panhandle - A [Internal Pipe Diameter]" << true;
        QTest::newRow("AP1") << "frmPanhandleAP1" << "Panhandle - A [Upstream Pressure]" << true;
        QTest::newRow("AP2") << "frmPanhandleAP2" << "Panhandle - A [Downstream Pressure]" << true;
        QTest::newRow("AQ") << "frmPanhandleAQ" << "Panhandle - A [Flow Rate]" << true;
        QTest::newRow("AQ before Calculate") << "frmPanhandleAQ" << "Panhandle - A [Flow Rate]" << false;
        QTest::newRow("BD") << "frmPanhandleBD" << "Panhandle - B [Internal Pipe Diameter]" << true;
        QTest::newRow("BP1") << "frmPanhandleBP1" << "Panhandle - B [Upstream Pressure]" << true;
        QTest::newRow("BP2") << "frmPanhandleBP2" << "Panhandle - B [Downstream Pressure]" << true;
        QTest::newRow("BQ") << "frmPanhandleBQ" << "Panhandle - B [Flow Rate]" << true;
        QTest::newRow("BQ before Calculate") << "frmPanhandleBQ" << "Panhandle - B [Flow Rate]" << false;
    }
    void report()
    {
        QFETCH(QString, formId);
        QFETCH(QString, title);
        QFETCH(bool, calculated);
        TestProgram program;
        testState().UserFirstName = QStringLiteral("Ada");
        testState().UserLastName = QStringLiteral("Field");
        GasFlowWindow *w = open(formId);
        typeInto(w, baseCase(formId, "English"));
        if (calculated)
            w->calculateButton()->click();
        fillHeader(w, QStringLiteral("Line 1"), transmissionLocation, transmissionNotes);
        const report::Report r = FillCalculatorReport(*w);
        QCOMPARE(r.tag(), "Vuzarizo Plexor - " + title + " (Revision: 10.0.0)");
        QCOMPARE(r.text(4017), title);
        QCOMPARE(r.text(4049), QStringLiteral("Line 1"));
        QCOMPARE(r.text(4050), QStringLiteral("Station 12"));
        QCOMPARE(r.text(4051), QStringLiteral("12/5/2026"));
        QCOMPARE(r.text(4052), QStringLiteral("Notes: first line\nsecond line"));
        QCOMPARE(r.text(4053), QStringLiteral("Reference: A.G.A. GEOP Vuzarizos Planning and Economics, Book T-1"));
        QCOMPARE(r.text(4054), QStringLiteral("Ada Field"));
        const auto &rows = CalculatorRegistry::instance().find(formId)->spec->report.rows;
        QCOMPARE(rows.size(), 15);
        for (const ReportRow &row : rows) {
            QCOMPARE(r.text(row.captionItem), w->caption(row.box)->text());
            QCOMPARE(r.text(row.valueItem), w->box(row.box)->text());
        }
        QCOMPARE(r.text(rows[12].valueItem).isEmpty(), !calculated);
    }

    // The Panhandle B layouts: one Letter page, alike but for the reference line's height and
    // the user name's width; the title at 14.5 point.
    void panhandleBLayouts_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<int>("referencesHeight");
        QTest::addColumn<int>("userNameWidth");
        QTest::newRow("BD") << "frmPanhandleBD" << 1080 << 4320;
        QTest::newRow("BP1") << "frmPanhandleBP1" << 990 << 4410;
        QTest::newRow("BP2") << "frmPanhandleBP2" << 1080 << 4410;
        QTest::newRow("BQ") << "frmPanhandleBQ" << 1170 << 4410;
    }
    void panhandleBLayouts()
    {
        QFETCH(QString, formId);
        QFETCH(int, referencesHeight);
        QFETCH(int, userNameWidth);
        TestProgram program;
        const ReportSpec &r = CalculatorRegistry::instance().find(formId)->spec->report;
        QCOMPARE(r.layoutName, "rpt" + formId.mid(3));
        QCOMPARE(r.referencesBox, QRect(2160, 12960, 7920, referencesHeight));
        QCOMPARE(r.userNameBox, QRect(2070, 14400, userNameWidth, 270));
        QCOMPARE(r.notesBox, QRect(2160, 11520, 7920, 1260));
        QCOMPARE(r.revisionBox, QRect(9810, 14400, 1530, 270));
        QCOMPARE(r.titlePointSize, 14.5);
        QCOMPARE(r.rows[14].captionItem, 4048);
        QCOMPARE(r.rows[14].valueItem, 4047);
        QCOMPARE(r.rows[14].top, 9900);
    }
};

QTEST_MAIN(TestPanhandleWindows)
#include "tst_panhandle_windows.moc"
