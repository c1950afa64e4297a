// The regulator station sizing window: the regulator's and the runs' worked examples as
// the boxes show them, the window's messages, the gas and velocity picks, the copy of the
// regulator's values into the runs, and Save and reopen.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest>

#include "calc/stations/regulator_description.h"
#include "framework/calculator_report.h"
#include "framework/program_state.h"
#include "tests/calc/stations/regulator_test_helpers.h"
#include "tests/support/test_main.h"
#include "tests/support/project_round.h"
#include "tests/support/test_program.h"
#include "tests/support/window_geometry.h"


// Drives the regulator station window the way an engineer would and reads back what its boxes,
// lists, messages and stored projects show. Each slot ending in _data supplies rows to the slot of
// the same name, and every test builds its own TestProgram before it opens the window, so no state
// passes between tests. Command1 sizes the regulator from the Text1 boxes, Command2 the upstream
// run from Text4, Command3 the downstream run from Text5, and Command5 saves. In each of the three
// arrays boxes 0 to 6 are inputs and the boxes from 7 on are results. The regulator's pressures
// and flow are copied into the runs when the focus or the page changes, so the order of typing,
// turning pages and clicking matters in many tests.
class TestRegulatorWindow : public QObject {
    Q_OBJECT

private slots:
    void opening_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<bool>("velocityLists");
        QTest::addColumn<QString>("velocityCaption");
        QTest::addColumn<QString>("inletCaption");
        QTest::newRow("English") << "English" << "60" << true << "V - Assumed Gas Velocity [ft./sec.]"
                                 << "P1 - Inlet Pressure [psig]";
        QTest::newRow("Metric") << "Metric" << "18" << false << "V - Assumed Gas Velocity [m/sec]"
                                << "P1 - Inlet Pressure [kPa]";
    }
    // Nothing is typed, picked or clicked here, so what is compared is the state the window opens
    // in, for one unit system per row.
    void opening()
    {
        QFETCH(QString, units);
        TestProgram program(units);
        CalculatorWindow *w = openRegulator();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Regulator Station Sizing (Revision: 10.0.0)"));
        QTabWidget *tabs = w->pages();
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->currentIndex(), 0);
        // tabText returns the caption as it was set, with the ampersand doubled. Qt draws "&&" as
        // one "&"; a single one would be taken as the mark of a shortcut letter and vanish from
        // the tab.
        QCOMPARE(tabs->tabText(0), QStringLiteral("Site Design Conditions && Regulator Sizing"));
        QCOMPARE(tabs->tabText(2), QStringLiteral("Regulator Run Sizing - Downstream"));
        // Defaults; the header is Text5(10..12), apart from the downstream run's Text5(0..9).
        QCOMPARE(texts(w, {"Text1(3)", "Text1(4)", "Text1(5)", "Text1(6)"}),
                 (QStringList{"0.60", program.state().units() == UnitSystem::Metric ? "18" : "60", "35", "80"}));
        QTEST(text(w, "Text1(4)"), "temperature");
        QCOMPARE(texts(w, {"Text2", "Text4(3)", "Text5(3)"}), (QStringList{"0.50", "0.50", "0.50"}));
        QCOMPARE(texts(w, {"Text3", "Text4(4)", "Text5(4)"}), (QStringList{"1.000", "1.000", "1.000"}));
        QCOMPARE(texts(w, {"Text4(6)", "Text5(6)"}), (QStringList{"1.0", "1.0"}));
        QCOMPARE(texts(w, {"Text5(0)", "Text5(2)", "Text5(10)", "Text5(12)"}), (QStringList{"", "", "", "12/5/2026"}));
        // The date box cannot be typed in, while the Cg result box can: a result stays open to a
        // hand-typed value, which resultsFollowTheirInputs relies on when it types into a run's
        // result.
        QVERIFY(named(w, "Text5(12)")->isReadOnly());
        QVERIFY(!named(w, "Text1(7)")->isReadOnly());
        // The flow condition is a caption the sizing writes, not a box Tab stops at.
        QVERIFY(!named(w, "Label3"));
        QCOMPARE(w->findChild<QLabel *>("Label3")->text(), QString());
        QCOMPARE(w->findChild<QLabel *>("Label5(2)")->text(), QStringLiteral("Location:"));
        QCOMPARE(w->findChild<QLabel *>("Label5(1)")->text(), QStringLiteral("Gas:"));
        QCOMPARE(w->findChild<QComboBox *>("cboGas")->currentText(), QStringLiteral("Natural Gas ( Representative )"));
        QFETCH(bool, velocityLists);
        for (const char *l : {"Combo1", "Combo2"}) {
            QComboBox *velocity = w->findChild<QComboBox *>(l);
            // isHidden asks whether the list itself was hidden. isVisible would also be false for
            // a list whose page is not in front or whose window is not shown, and so could not
            // tell Metric from English.
            QCOMPARE(!velocity->isHidden(), velocityLists);
            if (velocityLists)
                QCOMPARE(velocity->currentText(), QStringLiteral("200"));
        }
        // The lists stand at 200 but the velocity boxes are empty: the entry a list opens with is
        // not written into its box. Only a pick does that, so a run sized straight after opening
        // has no velocity.
        QCOMPARE(texts(w, {"Text4(2)", "Text5(2)"}), (QStringList{"", ""}));
        QTEST(w->findChild<QLabel *>("Label6(14)")->text(), "velocityCaption");
        QTEST(w->findChild<QLabel *>("Label2(0)")->text(), "inletCaption");
        QVERIFY(w->findChild<QWidget *>("Image1(0)"));
        QVERIFY(w->findChild<QWidget *>("Image1(1)"));
    }

    // Each row in its frame and in no other, as the design lists them: on the first page F
    // and T under the location and temperature lists, the gas list in its frame, the
    // regulator's sizing data over its results (Cg, Cgr and the flow condition); on each run's
    // page its boxes 0 to 6 with the velocity list in its data frame, 7 to 9 in its results.
    void rowFrames_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("frame");
        QTest::newRow("F") << "Text2" << "frmFET";
        QTest::newRow("T caption") << "Label1(1)" << "frmFET";
        QTest::newRow("gas") << "cboGas" << "Frame4";
        QTest::newRow("inlet pressure") << "Text1(0)" << "Frame2";
        QTest::newRow("capacity factor") << "Text1(6)" << "Frame2";
        QTest::newRow("capacity factor caption") << "Label2(5)" << "Frame2";
        QTest::newRow("Cg") << "Text1(7)" << "Frame3";
        QTest::newRow("Cg caption") << "Label2(6)" << "Frame3";
        QTest::newRow("Cgr") << "Text1(8)" << "Frame3";
        QTest::newRow("flow condition") << "Label3" << "Frame3";
        QTest::newRow("upstream pressure") << "Text4(0)" << "Frame8(0)";
        QTest::newRow("upstream velocity list") << "Combo1" << "Frame8(0)";
        QTest::newRow("upstream E") << "Text4(6)" << "Frame8(0)";
        QTest::newRow("upstream ID") << "Text4(7)" << "Frame9(0)";
        QTest::newRow("upstream OD caption") << "Label6(9)" << "Frame9(0)";
        QTest::newRow("downstream pressure caption") << "Label6(16)" << "Frame8(1)";
        QTest::newRow("downstream velocity list") << "Combo2" << "Frame8(1)";
        QTest::newRow("downstream E") << "Text5(6)" << "Frame8(1)";
        QTest::newRow("downstream ID caption") << "Label6(19)" << "Frame9(1)";
        QTest::newRow("downstream OD") << "Text5(9)" << "Frame9(1)";
    }
    void rowFrames()
    {
        QFETCH(QString, control);
        QFETCH(QString, frame);
        TestProgram program;
        CalculatorWindow *w = openRegulator();
        // The fault text is compared with an empty string, so a failure prints what is wrong with
        // the placing. The list names all the frames a row may use, which lets the check also
        // catch a control that lies in a second frame besides its own.
        QCOMPARE(frameFault(w, control, frame,
                            {"frmFET", "Frame4", "Frame2", "Frame3", "Frame8(0)", "Frame9(0)", "Frame8(1)", "Frame9(1)"}),
                 QString());
    }

    // Inputs run in box order: P1, P2, flow, gravity, temperature, C1 and the capacity factor in
    // percent. The expected texts are the flow condition, Cg and Cgr. Cgr is Cg divided by the
    // factor as a fraction: 74.8 / 0.80 = 93.5 in the first row, and 78.1 / 0.80 = 97.6 in the
    // Metric one.
    void regulatorSize_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("shows");
        // Derivations beside the formulas' tests (tst_regulator_formulas).
        QTest::newRow("subsonic, English") << "English" << QStringList{"100", "50", "10", "0.60", "60", "35", "80"}
                                           << QStringList{"Subsonic Flow Condition", "74.8", "93.5"};
        // Only the inlet pressure differs from the row above. Five times the gauge pressure passes
        // the same flow through a much smaller regulator, and the caption changes to sonic.
        QTest::newRow("sonic, English") << "English" << QStringList{"500", "50", "10", "0.60", "60", "35", "80"}
                                        << QStringList{"Sonic Flow Condition", "15.0", "18.8"};
        QTest::newRow("subsonic, Metric") << "Metric" << QStringList{"700", "350", "300", "0.60", "15", "35", "80"}
                                          << QStringList{"Subsonic Flow Condition", "78.1", "97.6"};
        // C1 divides the angle whose sine stands in the flow equation, so lowering it from 35 to
        // 20 widens the angle past 90 degrees. Held there, the sine is 1 and Cg falls from 74.8 to
        // 67.5. The caption still reads subsonic, so it must not be derived from the held angle.
        QTest::newRow("angle held at 90 degrees") << "English"
                                                  << QStringList{"100", "50", "10", "0.60", "60", "20", "80"}
                                                  << QStringList{"Subsonic Flow Condition", "67.5", "84.4"};
        // With C1 at 10 an angle that is not held would pass 180 degrees, where the sine is
        // negative and Cg would be too. The expected texts equal those of the row for C1 20,
        // because both angles are held at the same 90 degrees.
        QTest::newRow("angle past 180 degrees") << "English"
                                                << QStringList{"100", "50", "10", "0.60", "60", "10", "80"}
                                                << QStringList{"Subsonic Flow Condition", "67.5", "84.4"};
        // Q = 0: the mask writes no leading zero.
        QTest::newRow("no flow") << "English" << QStringList{"100", "50", "0", "0.60", "60", "35", "80"}
                                 << QStringList{"Subsonic Flow Condition", ".0", ".0"};
    }
    void regulatorSize()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, inputs);
        TestProgram program(units);
        CalculatorWindow *w = openRegulator();
        type(w, regulatorInputs(inputs));
        click(w, "Command1");
        QTEST(texts(w, {"Label3", "Text1(7)", "Text1(8)"}), "shows");
        QCOMPARE(program.messages.messages.size(), 0);
    }

    // Inputs run in box order: pressure, flow, velocity, F, T, S and E; the expected texts are ID,
    // wall t and OD. English row: Pa = 514.73 psia and Q = 1,000,000 scfh, so ID = sqrt(0.748 Q /
    // (V Pa)) = 3.812 in. Then t = 3.8121 / (2 x 52,000 x 0.50 / 514.73 - 2) = 3.8121 / 99.02 =
    // 0.0385, shown as 0.038, and OD = 3.8121 + 2 x 0.0385 = 3.889.
    void runSize_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("shows");
        QTest::newRow("English") << "English" << QStringList{"500", "1000", "100", "0.50", "1.000", "52000", "1.0"}
                                 << QStringList{"3.812", "0.038", "3.889"};
        // The same steps after conversion: P = 507.63 psig, Pa = 522.36 psia, Q = 882,524 scfh, V
        // = 98.43 ft/s. ID = 3.583 in. = 91.0 mm, t = 91.01 / 97.68 = 0.93 mm, and OD = 91.01 +
        // 1.86 = 92.9 mm. The boxes show one decimal in Metric where English has three.
        QTest::newRow("Metric") << "Metric" << QStringList{"3500", "25000", "30", "0.50", "1.000", "359", "1.0"}
                                << QStringList{"91.0", "0.9", "92.9"};
        // Commas between thousands must be read as part of the number. A reopened project shows
        // the strength as "52,000", so without this a project could not be sized again straight
        // after it is loaded.
        QTest::newRow("grouped digits") << "English" << QStringList{"500", "1,000", "100", "0.50", "1.000", "52,000", "1.0"}
                                        << QStringList{"3.812", "0.038", "3.889"};
        // A run at 100 kPa needs next to no wall, which is an answer: P = 100 / 6.894757 =
        // 14.5038 psig, Pa = 29.2338 psia; Q = 500 / 0.02832784 = 17,650.5 scfh, V = 30 / 0.3048 =
        // 98.4252 ft/s; ID = sqrt(0.748 Q / (V Pa)) = 2.14207 in. = 54.41 mm; S = 359 / 0.006894757
        // = 52,068.4 psi, t = ID / (2 S F E T / Pa - 2) = 2.14207 / 1,779.1 = 0.0306 mm, shown
        // as 0.0; OD = ID + 2 t = 54.47 mm.
        QTest::newRow("Metric at 100 kPa") << "Metric" << QStringList{"100", "500", "30", "0.50", "1.000", "359", "1.0"}
                                           << QStringList{"54.4", "0.0", "54.5"};
    }
    // The same inputs give the same results on both runs; a run's Size leaves the other alone.
    void runSize()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, inputs);
        TestProgram program(units);
        CalculatorWindow *w = openRegulator();
        type(w, runInputs("Text4", inputs));
        click(w, "Command2");
        QTEST(runResults(w, "Text4"), "shows");
        // Checked before anything is typed on the downstream page; once that run has been sized
        // too, a result written to the wrong run could no longer be told apart, since both show
        // the same digits.
        QCOMPARE(runResults(w, "Text5"), (QStringList{"", "", ""}));
        type(w, runInputs("Text5", inputs));
        click(w, "Command3");
        QTEST(runResults(w, "Text5"), "shows");
        QCOMPARE(program.messages.messages.size(), 0);
    }

    // No wall holds the pressure, no velocity, no flow value: the out-of-range message, only that
    // run's results emptied.
    void runFault_data()
    {
        QTest::addColumn<QStringList>("inputs");
        // With F at 0 the divisor 2 S F E T / Pa - 2 is -2, which would give a negative wall. A
        // joint factor of 0 further down ends in the same way.
        QTest::newRow("design factor 0") << QStringList{"500", "1000", "100", "0", "1.000", "52000", "1.0"};
        // 2 x 1,000 x 0.50 / 514.73 = 1.943, and less 2 that is -0.057. The divisor must be above
        // zero for a wall to exist, so a test for exactly zero would let this row through.
        QTest::newRow("strength below twice the pressure") << QStringList{"500", "1000", "100", "0.50", "1.000", "1000", "1.0"};
        QTest::newRow("velocity 0") << QStringList{"500", "1000", "0", "0.50", "1.000", "52000", "1.0"};
        // A gauge pressure of -14.73 psig is 0 psia. The absolute pressure divides both in the
        // bore and in the wall, so it has to be above zero, not merely a number.
        QTest::newRow("vacuum") << QStringList{"-14.73", "1000", "100", "0.50", "1.000", "52000", "1.0"};
        QTest::newRow("negative flow") << QStringList{"500", "-1000", "100", "0.50", "1.000", "52000", "1.0"};
        // The flow is in thousands of cubic feet per hour, so 1e308 is itself a valid double but
        // becomes infinite once multiplied by 1,000. The range has to be judged on the worked
        // values, not only on the typed ones.
        QTest::newRow("flow 1e308") << QStringList{"500", "1e308", "100", "0.50", "1.000", "52000", "1.0"};
        // Outside the inputs' physical domains.
        QTest::newRow("negative design factor") << QStringList{"500", "1000", "100", "-0.50", "1.000", "52000", "1.0"};
        // Taken alone, a negative factor gives a negative wall, but two negative ones would cancel
        // to a plausible answer. That is why each of these rows makes a single input negative.
        QTest::newRow("negative temperature factor") << QStringList{"500", "1000", "100", "0.50", "-1.000", "52000", "1.0"};
        QTest::newRow("negative strength") << QStringList{"500", "1000", "100", "0.50", "1.000", "-52000", "1.0"};
        QTest::newRow("zero joint factor") << QStringList{"500", "1000", "100", "0.50", "1.000", "52000", "0"};
        QTest::newRow("negative velocity") << QStringList{"500", "1000", "-100", "0.50", "1.000", "52000", "1.0"};
        // ID = sqrt(0.748 x 1e35 scfh / (100 x 514.73)) = 1.21e15 in: past what a box can show.
        QTest::newRow("flow 1e32 MCFH") << QStringList{"500", "1e32", "100", "0.50", "1.000", "52000", "1.0"};
    }
    void runFault()
    {
        QFETCH(QStringList, inputs);
        TestProgram program;
        CalculatorWindow *w = openRegulator();
        const QStringList good{"500", "1000", "100", "0.50", "1.000", "52000", "1.0"};
        type(w, runInputs("Text4", good));
        click(w, "Command2");
        type(w, runInputs("Text5", good));
        click(w, "Command3");
        // The regulator at the upstream run's pressure and flow, so that bringing a run page
        // forward copies nothing new into it; the engineer then types on the downstream run's
        // page and sizes it there, and the box at fault stands on the page in front.
        type(w, regulatorInputs({"500", "400", "1000", "0.60", "60", "35", "80"}));
        click(w, "Command1");
        const QStringList regulatorResults = texts(w, {"Text1(7)", "Text1(8)"});
        // If the regulator had not been sized, the comparison at the end would hold between two
        // lists of empty texts and prove nothing.
        QVERIFY(!regulatorResults.join(QString()).isEmpty());
        // Drops whatever came up while the three good sizings ran, so that the count of 1 below
        // belongs to the faulty click alone.
        program.messages.clear();
        // Climbs from the button through its parents. indexOf gives -1 for a widget that is not
        // itself a page, so only the page holding Command3 is brought forward, and the test needs
        // no fixed page number.
        for (QWidget *p = w->findChild<QPushButton *>(QStringLiteral("Command3")); p; p = p->parentWidget())
            if (w->pages()->indexOf(p) >= 0)
                w->pages()->setCurrentWidget(p);
        // Typed after the page has come forward, and the order matters: the turn copies the
        // regulator's outlet pressure 400 and flow 1000 into Text5(0) and Text5(1). Typed before
        // it, a row's own value, such as the -14.73 of the vacuum row, would be overwritten and
        // the fault lost.
        type(w, runInputs("Text5", inputs));
        click(w, "Command3");
        QCOMPARE(program.messages.messages.size(), 1);
        QCOMPARE(program.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
        QCOMPARE(program.messages.messages.last().title, QStringLiteral("Davezora Deduzavo'v Plexor"));
        QCOMPARE(runResults(w, "Text5"), (QStringList{"", "", ""}));
        // The upstream results also show that the page turn did no harm: the copies of 500 and
        // 1000 equal what the boxes already held, and only a changed copy empties a run.
        QCOMPARE(runResults(w, "Text4"), (QStringList{"3.812", "0.038", "3.889"}));
        QCOMPARE(texts(w, {"Text1(7)", "Text1(8)"}), regulatorResults);
    }

    void regulatorFault_data()
    {
        QTest::addColumn<QStringList>("inputs");
        // Equal pressures pass the check on their order, which refuses only an outlet above the
        // inlet, and fail later: with no pressure drop the angle and its sine are 0, and no Cg
        // however large gives a flow.
        QTest::newRow("P1 equals P2") << QStringList{"100", "100", "10", "0.60", "60", "35", "80"};
        QTest::newRow("gravity 0") << QStringList{"100", "50", "10", "0", "60", "35", "80"};
        // -500 degrees Fahrenheit is about 40 degrees below absolute zero, so the absolute
        // temperature under the square root would be negative.
        QTest::newRow("below absolute zero") << QStringList{"100", "50", "10", "0.60", "-500", "35", "80"};
        QTest::newRow("C1 0") << QStringList{"100", "50", "10", "0.60", "60", "0", "80"};
        // Cg itself could still be worked out here. It is Cgr, which divides by this factor, that
        // has no value, and then all three results are emptied rather than one.
        QTest::newRow("capacity factor 0") << QStringList{"100", "50", "10", "0.60", "60", "35", "0"};
        QTest::newRow("flow 1e308") << QStringList{"100", "50", "1e308", "0.60", "60", "35", "80"};
        // Outside the inputs' physical domains.
        QTest::newRow("negative C1") << QStringList{"100", "50", "10", "0.60", "60", "-35", "80"};
        QTest::newRow("negative capacity factor") << QStringList{"100", "50", "10", "0.60", "60", "35", "-80"};
        QTest::newRow("negative flow") << QStringList{"100", "50", "-10", "0.60", "60", "35", "80"};
        QTest::newRow("negative gravity") << QStringList{"100", "50", "10", "-0.60", "60", "35", "80"};
        // -20 psig is -5.27 psia. The outlet is well below the inlet, so the check on their order
        // does not catch it; the absolute outlet pressure has to be checked separately.
        QTest::newRow("outlet below the vacuum") << QStringList{"100", "-20", "10", "0.60", "60", "35", "80"};
        // The worked example's Cg of 74.82 for 10 MCFH grows with the flow: 1e15 MCFH needs
        // 7.48e15, past what a box can show.
        QTest::newRow("flow 1e15 MCFH") << QStringList{"100", "50", "1e15", "0.60", "60", "35", "80"};
    }
    // The upstream run and the regulator are first sized with good values, so there are results to
    // lose. No page is turned after that: a turn would copy 100 and 10 over the run's 500 and 1000
    // and empty its results for a reason that has nothing to do with the fault.
    void regulatorFault()
    {
        QFETCH(QStringList, inputs);
        TestProgram program;
        CalculatorWindow *w = openRegulator();
        type(w, runInputs("Text4", {"500", "1000", "100", "0.50", "1.000", "52000", "1.0"}));
        click(w, "Command2");
        type(w, regulatorInputs({"100", "50", "10", "0.60", "60", "35", "80"}));
        click(w, "Command1");
        type(w, regulatorInputs(inputs));
        click(w, "Command1");
        QCOMPARE(program.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
        QCOMPARE(texts(w, {"Label3", "Text1(7)", "Text1(8)"}), (QStringList{"", "", ""}));
        QCOMPARE(runResults(w, "Text4"), (QStringList{"3.812", "0.038", "3.889"}));
    }

    void outletAboveInlet()
    {
        TestProgram program;
        CalculatorWindow *w = openRegulator();
        w->show();
        // focusWidget is null unless one of the program's windows is active, so the tests that
        // look at the focus show the window and activate it first.
        QApplication::setActiveWindow(w->window());
        // Junk in the flow box is not looked at before the pressure order.
        type(w, regulatorInputs({"50", "60", "junk", "0.60", "60", "35", "80"}));
        click(w, "Command1");
        QCOMPARE(program.messages.lastText(), QStringLiteral("Outlet pressure can not be higher then inlet pressure"));
        QCOMPARE(program.messages.messages.last().title, QStringLiteral("Vuzarizo Plexor"));
        // This refusal shows a message without a beep, unlike the missing values of a run in
        // missingRunValues, where a beep is expected every time.
        QCOMPARE(program.messages.beeps, 0);
        QCOMPARE(text(w, "Text1(1)"), QString());
        // Activation and focus arrive through the event loop, so the comparison is repeated until
        // it holds or times out. A plain QCOMPARE could fail on timing alone.
        QTRY_COMPARE(QApplication::focusWidget(), named(w, "Text1(1)"));
        QCOMPARE(text(w, "Text1(7)"), QString());
    }

    // The regulator's values reach the run's page when it comes to the front: a number as
    // typed, and a text the regulator's check refuses as an empty box (the run then asks for
    // the value where it is typed).
    void missingRunValues_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("regulator");
        QTest::addColumn<QString>("copied");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("emptied");
        QTest::addColumn<int>("page");
        const QStringList regulator{"100", "50", "10"};
        const QString inletMissing = QStringLiteral("Numerical Value for Regulator Inlet Pressure is missing!");
        const QString outletMissing = QStringLiteral("Numerical Value for Regulator Outlet Pressure is missing!");
        // A run without a pressure or a flow is sent back to the regulator's box, not to its own:
        // the run's box is only a copy, and a value typed there would be replaced at a page turn.
        // The downstream run takes its pressure from the outlet, so it names Text1(1).
        QTest::newRow("upstream pressure") << "Command2" << regulator << "100" << QStringList{"", "1000", "100"}
                                           << inletMissing << "Text1(0)" << 0;
        QTest::newRow("downstream pressure") << "Command3" << regulator << "50" << QStringList{"junk", "1000", "100"}
                                             << outletMissing << "Text1(1)" << 0;
        QTest::newRow("upstream flow") << "Command2" << regulator << "100" << QStringList{"500", "", "100"}
                                       << "Numerical Value for Flow Rate is missing!" << "Text1(2)" << 0;
        // The velocity belongs to the run alone, so the window stays on the run's page and puts
        // the focus in that run's own box. An empty message column means that a beep is all the
        // engineer gets.
        QTest::newRow("downstream velocity") << "Command3" << regulator << "50" << QStringList{"500", "1000", ""}
                                             << QString() << "Text5(2)" << 2;
        // 1e999 is above the largest double, about 1.8e308, so it counts as no number and is
        // treated like an empty box.
        QTest::newRow("upstream velocity") << "Command2" << regulator << "100" << QStringList{"500", "1000", "1e999"}
                                           << QString() << "Text4(2)" << 1;
        // Texts no double holds are refused by the regulator's check: no copy of them.
        QTest::newRow("inlet nan") << "Command2" << QStringList{"nan", "50", "10"} << "" << QStringList{"", "1000", "100"}
                                   << inletMissing << "Text1(0)" << 0;
        QTest::newRow("outlet inf") << "Command3" << QStringList{"100", "inf", "10"} << ""
                                    << QStringList{"", "1000", "100"} << outletMissing << "Text1(1)" << 0;
        // Every character is a digit, yet the value is far beyond a double. Looking only at the
        // characters would let this text through.
        QTest::newRow("inlet of 5,000 nines") << "Command2" << QStringList{QString(5000, QLatin1Char('9')), "50", "10"}
                                              << "" << QStringList{"", "1000", "100"} << inletMissing << "Text1(0)" << 0;
    }
    void missingRunValues()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, regulator);
        QFETCH(QString, copied);
        QFETCH(QStringList, inputs);
        QFETCH(QString, message);
        QFETCH(QString, emptied);
        QFETCH(int, page);
        TestProgram program;
        CalculatorWindow *w = openRegulator();
        w->show();
        QApplication::setActiveWindow(w->window());
        // Only three texts are given, so only P1, P2 and the flow are typed; the other regulator
        // boxes keep their opening values.
        type(w, regulatorInputs(regulator));
        const char *array = button == "Command2" ? "Text4" : "Text5";
        w->pages()->setCurrentIndex(button == "Command2" ? 1 : 2);
        // Read straight after the page turn, because the next step types over the copy.
        QCOMPARE(text(w, QStringLiteral("%1(0)").arg(QLatin1String(array))), copied);
        // The run's boxes now differ from the regulator's. In the first row Text1(0) still holds
        // 100 while Text4(0) is empty, and it is the run's own box that is judged, although the
        // regulator's box is the one emptied and focused.
        type(w, runInputs(array, inputs));
        click(w, qPrintable(button));
        QCOMPARE(program.messages.beeps, 1);
        if (message.isEmpty()) {
            QCOMPARE(program.messages.messages.size(), 0);
        } else {
            QCOMPARE(program.messages.lastText(), message);
            QCOMPARE(program.messages.messages.last().icon, platform::Icon::Critical);
            QCOMPARE(program.messages.messages.last().title, QStringLiteral("Vuzarizo Plexor - Ravovod for Gas "));
        }
        QCOMPARE(w->pages()->currentIndex(), page);
        QCOMPARE(text(w, emptied), QString());
        QTRY_COMPARE(QApplication::focusWidget(), named(w, emptied));
    }

    // The regulator's pressures and flow reach both runs when a regulator box loses the
    // focus or another page comes to the front; a changed copy empties that run's results.
    void copyRule()
    {
        TestProgram program;
        CalculatorWindow *w = openRegulator();
        w->show();
        QApplication::setActiveWindow(w->window());
        // A box can only lose the focus if it had it first. The wait that follows makes sure it
        // has arrived, since otherwise moving on to Text1(3) would send no focus-out from a
        // pressure box and nothing would be copied.
        named(w, "Text1(0)")->setFocus();
        QTRY_VERIFY(named(w, "Text1(0)")->hasFocus());
        type(w, regulatorInputs({"100", "50", "10"}));
        named(w, "Text1(3)")->setFocus();
        // The inlet goes to the upstream run, the outlet to the downstream one and the flow to
        // both: 100, 50 and 10 become 100 and 10 in Text4, 50 and 10 in Text5. The first page is
        // still in front, so the focus change alone did this.
        QTRY_COMPARE(texts(w, {"Text4(0)", "Text4(1)", "Text5(0)", "Text5(1)"}),
                     (QStringList{"100", "10", "50", "10"}));
        type(w, runInputs("Text4", {"500", "1000", "100", "0.50", "1.000", "52000", "1.0"}));
        click(w, "Command2");
        QCOMPARE(text(w, "Text4(7)"), QStringLiteral("3.812"));
        type(w, regulatorInputs({"200", "60", "20"}));
        // Turning to the downstream page refreshes the upstream run as well. Its pressure goes
        // from 500 to 200, and that change is what empties the 3.812 checked above.
        w->pages()->setCurrentIndex(2);
        QCOMPARE(texts(w, {"Text4(0)", "Text4(1)", "Text5(0)", "Text5(1)"}), (QStringList{"200", "20", "60", "20"}));
        QCOMPARE(text(w, "Text4(7)"), QString());
        // An emptied regulator box empties its copy.
        named(w, "Text1(0)")->clear();
        // An empty text has to be carried over like any other. If it were skipped, the run would
        // go on being sized with the 200 that no longer stands on the regulator's page.
        w->pages()->setCurrentIndex(1);
        QCOMPARE(text(w, "Text4(0)"), QString());
    }

    // Typing in one sizing's input empties that sizing's results only.
    void resultsFollowTheirInputs()
    {
        TestProgram program;
        CalculatorWindow *w = openRegulator();
        completeProject(w, "P");
        // Real key events raise textEdited, which setText does not, so this is the path a typing
        // engineer takes. The key is added to the text already in the box.
        QTest::keyClicks(named(w, "Text4(2)"), "5");
        QCOMPARE(runResults(w, "Text4"), (QStringList{"", "", ""}));
        QCOMPARE(runResults(w, "Text5"), (QStringList{"3.812", "0.038", "3.889"}));
        QCOMPARE(text(w, "Text1(7)"), QStringLiteral("74.8"));
        QTest::keyClicks(named(w, "Text1(5)"), "1");
        QCOMPARE(texts(w, {"Label3", "Text1(7)", "Text1(8)"}), (QStringList{"", "", ""}));
        QCOMPARE(runResults(w, "Text5"), (QStringList{"3.812", "0.038", "3.889"}));
        // A pick that writes an input is an edit of that sizing alone.
        click(w, "Command1");
        // The digit typed earlier is still in the velocity box, so 100 is written back before
        // sizing. That returns the ID to the known 3.812 and gives the upstream run results that
        // the gas pick must leave alone.
        type(w, {"Text4(2)=100"});
        click(w, "Command2");
        QVERIFY(userPick(w->findChild<QComboBox *>("cboGas"), "Air"));
        QCOMPARE(texts(w, {"Label3", "Text1(7)", "Text1(8)"}), (QStringList{"", "", ""}));
        QCOMPARE(text(w, "Text4(7)"), QStringLiteral("3.812"));
        // The grade list of the upstream run writes that run's strength only. The downstream run
        // keeps its own strength and its results, where the design factor list below writes to
        // both.
        QVERIFY(userPick(w->findChild<QComboBox *>("APICombo4(0)"), "X60"));
        QCOMPARE(runResults(w, "Text4"), (QStringList{"", "", ""}));
        QCOMPARE(runResults(w, "Text5"), (QStringList{"3.812", "0.038", "3.889"}));
        // The F list writes both runs: both lose their results.
        click(w, "Command2");
        // The upstream run has just been sized again, so both runs hold results before the pick
        // and both can be seen to lose them.
        QVERIFY(userPick(w->findChild<QComboBox *>("cboFFactor"), "Location Class 4"));
        QCOMPARE(runResults(w, "Text4"), (QStringList{"", "", ""}));
        QCOMPARE(runResults(w, "Text5"), (QStringList{"", "", ""}));
        click(w, "Command3");
        // F = 0.40: k = 2 x 52,000 x 0.40 / 514.73 = 80.82, t = 3.8121 / 78.82 = 0.048.
        QCOMPARE(text(w, "Text5(8)"), QStringLiteral("0.048"));
        // A result box the user types into keeps what is typed.
        QTest::keyClicks(named(w, "Text5(8)"), "1");
        // The typed 1 lands behind 0.048 because setText leaves the cursor at the end. An edit in
        // a result box must not count as an edit of an input, or it would wipe the very text being
        // typed.
        QCOMPARE(text(w, "Text5(8)"), QStringLiteral("0.0481"));
    }

    void gasPick_data()
    {
        QTest::addColumn<QString>("gas");
        QTest::addColumn<QString>("shows");
        QTest::newRow("Hydrogen") << "Hydrogen" << "0.07";
        QTest::newRow("Butane") << "Butane" << "2.00";
        QTest::newRow("Air") << "Air" << "1.00";
        QTest::newRow("Ethane") << "Ethane" << "1.03";
    }
    void gasPick()
    {
        QFETCH(QString, gas);
        TestProgram program;
        CalculatorWindow *w = openRegulator();
        // 0.65 is a gravity no row expects, so the box can only match if the pick really wrote to
        // it.
        type(w, {"Text1(3)=0.65"});
        QVERIFY(userPick(w->findChild<QComboBox *>("cboGas"), gas));
        QTEST(text(w, "Text1(3)"), "shows");
    }

    void velocityPick_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("shows");
        // The list already stands at 200 when this is picked. QComboBox sends no
        // currentIndexChanged for the entry that is already current, so a window listening only to
        // that signal would leave the velocity empty here.
        QTest::newRow("English 200") << "English" << "200" << "200";
        QTest::newRow("English 350") << "English" << "350" << "350";
    }
    void velocityPick()
    {
        QFETCH(QString, units);
        QFETCH(QString, entry);
        TestProgram program(units);
        CalculatorWindow *w = openRegulator();
        QVERIFY(userPick(w->findChild<QComboBox *>("Combo2"), entry));
        QTEST(text(w, "Text5(2)"), "shows");
        // The two velocity lists are tied to one run each; a pick in the downstream list must not
        // reach the upstream box.
        QCOMPARE(text(w, "Text4(2)"), QString());
    }

    void saveRefusals()
    {
        TestProgram program;
        CalculatorWindow *w = openRegulator();
        w->show();
        QApplication::setActiveWindow(w->window());
        completeProject(w, "Line 1");
        // Location empty: the focus goes to the project name, the first page in front.
        w->headerBox(1)->clear();
        // Moving to the last page first makes the jump back to page 0 visible. The test would
        // prove nothing if the first page were already in front.
        w->pages()->setCurrentIndex(2);
        click(w, "Command5");
        QCOMPARE(program.messages.lastText(),
                 QStringLiteral("Please first complete project details. Project name and location are required.    "));
        QCOMPARE(program.messages.beeps, 1);
        QCOMPARE(w->pages()->currentIndex(), 0);
        QTRY_COMPARE(QApplication::focusWidget(), named(w, "Text5(10)"));
        // One run unsized: refused, the page stays.
        w->headerBox(1)->setText(QStringLiteral("Town border station"));
        // One empty result is enough to refuse the save, even though every input is still filled
        // in and the other two sizings are complete.
        named(w, "Text5(9)")->clear();
        w->pages()->setCurrentIndex(2);
        click(w, "Command5");
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        QCOMPARE(w->pages()->currentIndex(), 2);
        // Counting the rows shows that a refusal comes before any writing, so no half-finished
        // record is left in the store.
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM regulator_sizing").toInt(), 0);
        // A box that is not a number is asked for like an empty one.
        click(w, "Command3");
        // The downstream run has just been sized again, so this refusal comes from the regulator's
        // page. The word is not empty, which shows that the save checks for numbers and not merely
        // for filled boxes.
        named(w, "Text1(6)")->setText(QStringLiteral("eighty"));
        click(w, "Command5");
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        // This is the list of projects, a different table from the one counted above. A name left
        // there by a refused save would be offered without any values behind it.
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM projects").toInt(), 0);
    }

    // Saved and reopened with the loader's own masks; the copies refilled from their columns.
    void saveAndReopen()
    {
        TestProgram program;
        CalculatorWindow *w = openRegulator();
        completeProject(w, "Line 1", QStringLiteral("95.4"));
        w->headerBox(2)->clear(); // the date is not required
        w->notesBox()->setPlainText(QStringLiteral("Second run"));
        click(w, "Command5");
        QCOMPARE(program.messages.messages.size(), 0);
        // The name, the table and the form's id are joined in one query, so a single comparison
        // covers the three columns that lead from a project's name to its values and its window.
        QCOMPARE(program.scalar("Projects.mdb", "SELECT project_name || '|' || table_name || '|' || form_id FROM projects")
                     .toString(),
                 QStringLiteral("Line 1|regulator_sizing|frmRegulatorSizing"));
        // 95.4 has no exact binary form. QCOMPARE allows doubles a small relative difference, so
        // the stored value need not match to the last bit.
        QCOMPARE(program.scalar("Projects.mdb", "SELECT flow_rate FROM regulator_sizing").toDouble(), 95.4);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT flow_conditions FROM regulator_sizing").toString(),
                 QStringLiteral("Subsonic Flow Condition"));
        closeWindow(QStringLiteral("frmRegulatorSizing"));

        w = qobject_cast<CalculatorWindow *>(openProject(QStringLiteral("frmRegulatorSizing"), QStringLiteral("Line 1")));
        QVERIFY(w);
        // The chosen name is program-wide state that passes the project to the loader. It has to
        // be empty again after the load, or it could still be taken for a pending choice.
        QCOMPARE(program.state().SelectedProjectName, QString());
        QCOMPARE(texts(w, {"Text5(10)", "Text5(11)", "Text5(12)"}), (QStringList{"Line 1", "Town border station", ""}));
        QCOMPARE(w->notesBox()->toPlainText(), QStringLiteral("Second run"));
        // The flow is typed once but stands in three boxes, and all three must agree after the
        // load.
        QCOMPARE(texts(w, {"Text1(2)", "Text4(1)", "Text5(1)"}), (QStringList{"95.4", "95.4", "95.4"}));
        QCOMPARE(texts(w, {"Text1(0)", "Text4(0)", "Text1(1)", "Text5(0)"}), (QStringList{"100", "100", "50", "50"}));
        QCOMPARE(texts(w, {"Text2", "Text4(3)", "Text5(3)"}), (QStringList{"0.50", "0.50", "0.50"}));
        QCOMPARE(texts(w, {"Text3", "Text4(4)", "Text5(4)"}), (QStringList{"1.000", "1.000", "1.000"}));
        // The loader writes with masks of its own, so the 35 typed for C1 comes back as 35.0 and
        // the factor 80 as 80.0. The numbers are unchanged.
        QCOMPARE(texts(w, {"Label3", "Text1(5)", "Text1(6)"}), (QStringList{"Subsonic Flow Condition", "35.0", "80.0"}));
        // Results come back as stored: the shown digits, with the loader's masks.
        const QString cg = text(w, "Text1(7)");
        // The save keeps the one decimal on show, and the loader's mask has two, so the last digit
        // must be 0: a shown 74.8 returns as 74.80, where the full value of 74.82 would have come
        // back as 74.82. Only the form is checked, not the number.
        QVERIFY2(cg.endsWith(QLatin1String("0")) && cg.count(QLatin1Char('.')) == 1 && cg.section('.', 1).size() == 2, qPrintable(cg));
        QCOMPARE(texts(w, {"Text4(2)", "Text4(5)", "Text4(6)"}), (QStringList{"100.0", "52,000", "1.000"}));
        // These results are read from the store, not worked out again. The loaded boxes hold 100
        // psig, 95.4 MCFH and 100 ft/s, which would give sqrt(0.748 x 95,400 / (100 x 114.73)) =
        // 2.494 in. The loader therefore must not empty the results when it fills the copies, as a
        // changed copy does in normal work.
        QCOMPARE(runResults(w, "Text4"), (QStringList{"3.812", "0.038", "3.889"}));
        // The downstream run as stored.
        QCOMPARE(runResults(w, "Text5"), (QStringList{"3.812", "0.038", "3.889"}));
    }

    // Metric: saved to and reopened from "MProjects.mdb", values in the window's units.
    void metricRoundTrip()
    {
        TestProgram program(QStringLiteral("Metric"));
        CalculatorWindow *w = openRegulator();
        w->headerBox(0)->setText(QStringLiteral("M"));
        w->headerBox(1)->setText(QStringLiteral("Gate"));
        type(w, regulatorInputs({"700", "350", "300", "0.60", "15", "35", "80"}));
        click(w, "Command1");
        // Both runs get the same inputs, typed without turning a page, so the regulator's 700 and
        // 350 kPa do not replace the 3500 before the sizing.
        for (const char *array : {"Text4", "Text5"})
            type(w, runInputs(array, {"3500", "25000", "30", "0.50", "1.000", "359", "1.0"}));
        click(w, "Command2");
        click(w, "Command3");
        click(w, "Command5");
        QCOMPARE(program.messages.messages.size(), 0);
        // Both stores are counted, so a record written to the wrong one, or to both, is caught.
        // The values are stored without their unit, and 700 kPa read back as psig would go
        // unnoticed.
        QCOMPARE(program.scalar("MProjects.mdb", "SELECT count(*) FROM regulator_sizing").toInt(), 1);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM regulator_sizing").toInt(), 0);
        closeWindow(QStringLiteral("frmRegulatorSizing"));
        w = qobject_cast<CalculatorWindow *>(openProject(QStringLiteral("frmRegulatorSizing"), QStringLiteral("M")));
        QVERIFY(w);
        QCOMPARE(texts(w, {"Text1(0)", "Text5(0)", "Text1(7)", "Text1(8)"}), (QStringList{"700", "350", "78.10", "97.60"}));
        // The loader's masks differ from those of the sizing, which shows 91.0, 0.9 and 92.9 for
        // the same inputs: diameters return with two decimals and the wall with three. The added
        // digits are zeros, because the rounded texts were what was stored.
        QCOMPARE(runResults(w, "Text5"), (QStringList{"91.00", "0.900", "92.90"}));
        QCOMPARE(texts(w, {"Text4(5)", "Text4(2)"}), (QStringList{"359", "30.0"}));
    }

    void cgReopensWithTwoDecimals()
    {
        TestProgram program;
        CalculatorWindow *w = openRegulator();
        completeProject(w, "Cg");
        click(w, "Command5");
        closeWindow(QStringLiteral("frmRegulatorSizing"));
        w = qobject_cast<CalculatorWindow *>(openProject(QStringLiteral("frmRegulatorSizing"), QStringLiteral("Cg")));
        // The exact texts for the default flow of the worked example: 74.8 and 93.5 on show become
        // 74.80 and 93.50.
        QCOMPARE(texts(w, {"Text1(7)", "Text1(8)"}), (QStringList{"74.80", "93.50"}));
    }

    void overwriteAndLetterCase_data()
    {
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("projects");
        QTest::addColumn<QString>("storedFlow");
        QTest::newRow("same name, Yes") << "Line 1" << int(platform::Answer::Yes) << 1 << "20";
        // Answering No must leave the first record whole, so its flow stays at 10 although the
        // window holds 20 at that moment.
        QTest::newRow("same name, No") << "Line 1" << int(platform::Answer::No) << 1 << "10";
        QTest::newRow("other letter case") << "line 1" << int(platform::Answer::Yes) << 2 << "10";
    }
    void overwriteAndLetterCase()
    {
        QFETCH(QString, second);
        QFETCH(int, answer);
        TestProgram program;
        CalculatorWindow *w = openRegulator();
        completeProject(w, "Line 1");
        click(w, "Command5");
        completeProject(w, second, QStringLiteral("20"));
        // The reply is queued before the click because the question is answered from this list
        // while the save is still running. In the row with the other letter case it is never asked
        // for.
        program.messages.answers << platform::Answer(answer);
        click(w, "Command5");
        QTEST(program.scalar("Projects.mdb", "SELECT count(*) FROM projects").toInt(), "projects");
        // The query names the first project whatever the second was called, so it shows whether
        // that record was replaced or left alone.
        QTEST(program.scalar("Projects.mdb", "SELECT flow_rate FROM regulator_sizing WHERE project_name_form = 'Line 1'")
                  .toString(),
              "storedFlow");
        const bool asked = second == "Line 1";
        QCOMPARE(program.messages.messages.size(), asked ? 1 : 0);
    }

    // A store that cannot be opened: told with the file's name, nothing written.
    void storeFailure()
    {
        TestProgram program;
        CalculatorWindow *w = openRegulator();
        completeProject(w, "S");
        // The file is removed once everything is sized, so only the save can meet the fault.
        // Checking the result of remove also proves that the store existed under this name.
        QVERIFY(QFile::remove(program.path("Projects.mdb")));
        click(w, "Command5");
        QCOMPARE(program.messages.messages.size(), 1);
        QCOMPARE(program.messages.messages.last().title, QStringLiteral("Vuzarizo Plexor"));
        QVERIFY2(program.messages.lastText().contains(QStringLiteral("Projects.mdb")), qPrintable(program.messages.lastText()));
        // The sized values are still in the window after the failure, so the engineer can save
        // again without repeating the work.
        QCOMPARE(text(w, "Text4(7)"), QStringLiteral("3.812"));
    }

    // No box of this window selects its text on taking the focus, the header's neither.
    void noSelectAll()
    {
        TestProgram program;
        CalculatorWindow *w = openRegulator();
        w->show();
        QApplication::setActiveWindow(w->window());
        // One box each from the header, the regulator's page and a run's page, so a selection
        // added for just one of these groups would still be noticed.
        for (const char *name : {"Text5(10)", "Text1(3)", "Text4(6)"}) {
            QLineEdit *e = named(w, QLatin1String(name));
            e->setText(QStringLiteral("0.60"));
            e->setCursorPosition(1);
            // A box on a page that is not in front cannot take the focus, so its page is brought
            // forward first.
            w->pages()->setCurrentIndex(QByteArray(name).startsWith("Text4") ? 1 : 0);
            // setFocus without a reason does not count as a Tab, and QLineEdit selects its text by
            // itself only when reached by Tab or a shortcut. A selection seen here would therefore
            // come from the window's own code.
            e->setFocus();
            QTRY_VERIFY(e->hasFocus());
            QCoreApplication::processEvents(); // a selection on focus would come now
            QVERIFY2(!e->hasSelectedText(), name);
        }
    }

    // Names compared exactly; characters special in query text are names like any other.
    void loaderNames_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<bool>("opens");
        QTest::newRow("same") << "Line 1" << "Line 1" << true;
        QTest::newRow("other letter case") << "Line 1" << "line 1" << false;
        // An apostrophe would end a quoted text early if the name were pasted into the query, and
        // a percent sign matches anything under LIKE. The name has to survive both the save and
        // the load.
        QTest::newRow("apostrophe and percent") << "O'Brien 50% run" << "O'Brien 50% run" << true;
        QTest::newRow("percent is no wildcard") << "Line 1" << "Line%" << false;
    }
    void loaderNames()
    {
        QFETCH(QString, saved);
        QFETCH(QString, asked);
        QFETCH(bool, opens);
        TestProgram program;
        CalculatorWindow *w = openRegulator();
        completeProject(w, saved);
        click(w, "Command5");
        closeWindow(QStringLiteral("frmRegulatorSizing"));
        w = qobject_cast<CalculatorWindow *>(openProject(QStringLiteral("frmRegulatorSizing"), asked));
        // Asking for a name that is not stored yields no window at all, rather than an empty one.
        // The checks below add that this happens without a message and that the chosen name is
        // cleared in either case.
        QCOMPARE(w != nullptr, opens);
        if (w)
            QCOMPARE(text(w, "Text5(10)"), saved);
        QCOMPARE(program.state().SelectedProjectName, QString());
        QCOMPARE(program.messages.messages.size(), 0);
    }

    // Each run's page after a reopen, into a new window and into the open window where the
    // engineer had picked another velocity and typed another inlet pressure: the station's
    // picture on its page, the velocity list back at 200 ft/s, the run's copies of the
    // restored P1 100, P2 50 and Q 10 (Text4 upstream at the inlet, Text5 downstream at the
    // outlet) and of F 0.50 and T 1.000, and a copy again once the inlet changes and a page turns.
    void runPagesAfterReopen_data()
    {
        QTest::addColumn<bool>("intoOpenWindow");
        QTest::newRow("new window") << false;
        QTest::newRow("open window") << true;
    }
    void runPagesAfterReopen()
    {
        QFETCH(bool, intoOpenWindow);
        TestProgram program;
        CalculatorWindow *w = openRegulator();
        completeProject(w, "Run pages");
        click(w, "Command5");
        QCOMPARE(program.messages.messages.size(), 0);
        if (intoOpenWindow) {
            // Moves the upstream list away from 200, so the loader has to set it back. In a new
            // window it would stand at 200 anyway.
            QVERIFY(userPick(w->findChild<QComboBox *>("Combo1"), QStringLiteral("300")));
            type(w, {"Text1(0)=150"});
            w->pages()->setCurrentIndex(1);
            QCOMPARE(text(w, "Text4(0)"), QStringLiteral("150"));
            // The same pointer must come back: the project is loaded into the window already open,
            // and the 150 typed there has to give way to the stored values.
            QCOMPARE(openProject(QStringLiteral("frmRegulatorSizing"), QStringLiteral("Run pages")), w);
        } else {
            closeWindow(QStringLiteral("frmRegulatorSizing"));
            w = openProject(QStringLiteral("frmRegulatorSizing"), QStringLiteral("Run pages"));
            QVERIFY(w);
        }
        // Page 1 belongs to the upstream run and page 2 to the downstream one. The pictures are
        // counted from 0, hence page - 1 in their names.
        for (int page : {1, 2}) {
            QWidget *picture = w->findChild<QWidget *>(QStringLiteral("Image1(%1)").arg(page - 1));
            QVERIFY(picture);
            QVERIFY(w->pages()->widget(page)->isAncestorOf(picture));
            QComboBox *velocity = w->findChild<QComboBox *>(page == 1 ? "Combo1" : "Combo2");
            QVERIFY(!velocity->isHidden());
            QCOMPARE(velocity->currentIndex(), 10);
            QCOMPARE(velocity->currentText(), QStringLiteral("200"));
        }
        QCOMPARE(texts(w, {"Text4(0)", "Text4(1)", "Text5(0)", "Text5(1)"}), (QStringList{"100", "10", "50", "10"}));
        QCOMPARE(texts(w, {"Text4(3)", "Text4(4)", "Text5(3)", "Text5(4)"}), (QStringList{"0.50", "1.000", "0.50", "1.000"}));
        w->pages()->setCurrentIndex(0);
        type(w, {"Text1(0)=120"});
        w->pages()->setCurrentIndex(1);
        // Copying must still work after a load. Only the inlet was changed, so the upstream
        // pressure follows to 120 and the downstream one stays at the outlet's 50.
        QCOMPARE(texts(w, {"Text4(0)", "Text5(0)"}), (QStringList{"120", "50"}));
        QCOMPARE(program.messages.messages.size(), 0);
    }

    void report()
    {
        TestProgram program;
        CalculatorWindow *w = openRegulator();
        completeProject(w, "R");
        // The report is filled straight from the open window and read by field number, so nothing
        // is printed. The project need not be saved first.
        const report::Report r = FillCalculatorReport(*w);
        QCOMPARE(r.text(4017), QStringLiteral("Regulator and Piping Sizing"));
        QCOMPARE(r.text(4019), QStringLiteral("F - Design Factor"));
        QCOMPARE(r.text(4020), QStringLiteral("0.50"));
        QCOMPARE(r.text(4058), QStringLiteral("74.8"));
        QCOMPARE(r.text(4060), QStringLiteral("Subsonic Flow Condition"));
        QCOMPARE(r.text(4067), QStringLiteral("Upstream Pipe:"));
        QCOMPARE(r.text(4068), QStringLiteral("Downstream Pipe:"));
        QCOMPARE(r.text(4055), QStringLiteral("ID2 - Calculated Inside Diameter [in.]"));
        QCOMPARE(r.text(4066), QStringLiteral("3.889"));
        QCOMPARE(r.text(4069), QStringLiteral("R"));
    }

    // Before any Size, Metric: the captions in Metric words, the results empty, an input
    // that is not a number printed as it stands.
    void reportBeforeSize()
    {
        TestProgram program(QStringLiteral("Metric"));
        CalculatorWindow *w = openRegulator();
        // Words in a number box must neither stop the report nor turn into 0. What stands in the
        // box is what goes on paper.
        type(w, {"Text1(0)=seven hundred"});
        const report::Report r = FillCalculatorReport(*w);
        QCOMPARE(r.text(4022), QStringLiteral("P1 - Inlet Pressure [kPa]"));
        QCOMPARE(r.text(4026), QStringLiteral("seven hundred"));
        QCOMPARE(r.text(4037), QStringLiteral("V - Assumed Gas Velocity [m/sec]"));
        QCOMPARE(r.text(4041), QStringLiteral("SMYS - Specified Minimum Yield Strength [MPa]"));
        // Each of these fields holds a result once the window has been sized, as three of them do
        // in the report test; before that they must be blank, not 0.
        for (int field : {4058, 4059, 4060, 4061, 4066})
            QCOMPARE(r.text(field), QString());
    }

    // Junk, blanks, zero, negatives and 1e308 in every box of the three pages: a beep, a
    // message or results, never "inf" or "nan".
    void badInput_data()
    {
        QTest::addColumn<QString>("value");
        // The values cover three kinds of trouble: texts that are no number, numbers outside an
        // input's range, and numbers so large that multiplying them, such as by the 1,000 of a
        // flow in MCFH, overflows to infinity.
        for (const char *v : {"junk", " ", "0", "-5", "1e308", "-1e308"})
            QTest::newRow(v) << QString::fromLatin1(v);
    }
    void badInput()
    {
        QFETCH(QString, value);
        TestProgram program;
        CalculatorWindow *w = openRegulator();
        const QStringList good{"100", "50", "10", "0.60", "60", "35", "80"};
        const QStringList run{"500", "1000", "100", "0.50", "1.000", "52000", "1.0"};
        // Seven inputs in each of three arrays make 21 boxes, each tried alone for every value.
        for (int i = 0; i < 7; ++i) {
            for (const auto &[array, button, values] : {std::tuple{"Text1", "Command1", good}, std::tuple{"Text4", "Command2", run},
                                                        std::tuple{"Text5", "Command3", run}}) {
                // Writing all seven good values first repairs the box spoiled in an earlier pass,
                // so only one box at a time is bad. runInputs serves the regulator too, since its
                // inputs are also boxes 0 to 6.
                type(w, runInputs(array, values));
                named(w, QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i))->setText(value);
                click(w, button);
                // All the line edits of the window are searched, not just those of the sizing
                // clicked, so a bad value copied to another page would be found as well. Qt writes
                // these values in lower case, which is what the search looks for.
                for (QLineEdit *e : w->findChildren<QLineEdit *>()) {
                    QVERIFY2(!e->text().contains(QLatin1String("inf")) && !e->text().contains(QLatin1String("nan")),
                             qPrintable(e->objectName() + ": " + e->text()));
                }
            }
        }
    }
};

// The moc include has to follow at the end because the Q_OBJECT class is defined in a .cpp file.
// Without it the test's meta-object code would be missing and the program would not link.
PLEXOR_TEST(TestRegulatorWindow)
#include "tst_regulator_window.moc"
