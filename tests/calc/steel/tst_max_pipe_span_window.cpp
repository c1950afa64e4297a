// The maximum allowable pipe span window driven as the engineer drives it: opening, the
// worked examples, the MAOP and 192.619 test checks, faults, lists and the hydrotest pair,
// the pipe selector, Clear, Save and reopen, and the report.
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>

#include "framework/calculator_report.h"
#include "framework/program_state.h"
#include "tests/calc/steel/steel_test_helpers.h"
#include "tests/support/junk_input.h"
#include "tests/support/project_round.h"
#include "tests/support/report_items.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"
#include "tests/support/window_geometry.h"

namespace {

const QString Span = QStringLiteral("frmMaxPipeSpan");
// Rows: Text1(i) is row i, Text2(i) row 20 + i, Text3(i) row 30 + i.
const QList<int> Results{30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40};
const QString TestedNote = QStringLiteral("Line is hydro-tested, a factor of 6.5 times is applied");
const QString UntestedNote =
    QStringLiteral("Line not hydro-tested, a factor of ten times is applied (i.e. deflections are ten times as large as formula)");

QRadioButton *optionNamed(CalculatorWindow *w, const QString &name) { return w->findChild<QRadioButton *>(name); }

// The hand derivation of the worked examples is beside the span formulas: with a hydrotest
// S_h = 1,139 × 20 / 1 = 22,780, S_a = 52,000 × 1.09 = 56,680; without one S_h = 800 × 20 = 16,000,
// S_a = 52,000 × 0.8 = 41,600 and w carries no test water (104.23 + 50 lb/ft).
const QStringList Tested{"30=1,872", "31=22,780", "32=41,746", "33=1,456.13", "34=145.61", "35=506,561.0",
                         "36=120.93", "37=31.58", "38=60.89", "39=2.03", "40=60.89"};
const QStringList Untested{"30=1,872", "31=16,000", "32=31,224", "33=1,456.13", "34=145.61", "35=378,889.8",
                           "36=140.19", "37=31.74", "38=74.02", "39=2.47", "40=74.02"};

// The Metric defaults, taken to US units as Calculate takes them: P 5.5 / 0.006894757 =
// 797.71 psi, D 508 / 25.4 = 20 in, t 12.7 / 25.4 = 0.5 in, S 358.5 / 0.006894757 =
// 51,996.0 psi, q 0.73 / 0.01459 = 50.03 lb/ft, P_t 7.9 / 0.006894757 = 1,145.80 psi,
// E_y 200,000 / 0.006894757 = 29,007,549 psi, gamma 77 / 0.157087 = 490.17 lb/ft3.
// MAOP = 51,996.0 x 0.036 = 1,871.9 psi = 358.5 x 0.036 = 12.906 MPa. With the hydrotest:
// S_h = 7.9 x 20 = 158.0 MPa; S_a = 358.5 x 1.09 = 390.77 MPa; S_b = (sqrt(4 x 390.77^2 -
// 3 x 158^2) - 158) / 2 = 287.02 MPa; I = 1,456.13 in4 x 41.623143 = 60,608.54 cm4;
// Z = 145.61 x 16.387064 = 2,386.16 cm3; M = 41,629.4 x 145.61 / 12 lb-ft x 0.00135582 =
// 684.9 kNm; w = 104.27 + 122.86 + 50.03 = 277.16 lb/ft; L_b = sqrt(8 M / w) = 120.75 ft =
// 36.80 m; delta_b = 1728 x 5 w L_b^4 / (384 E_y I) = 31.39 in = 797.24 mm; L_d =
// (I x 11.136e9 / (360 x 720 w))^(1/3) = 60.89 ft = 18.56 m; delta_d = 2.029 in = 51.54 mm.
// Without it: S_h = 5.5 x 20 = 110.0 MPa; S_a = 358.5 x 0.8 = 286.8 MPa; S_b = (sqrt(4 x
// 286.8^2 - 3 x 110^2) - 110) / 2 = 215.5 MPa; M = 514.3 kNm; w = 104.27 + 50.03 =
// 154.30 lb/ft; L_b = 140.23 ft = 42.74 m (delta_b 807.38 mm); L_d = 74.01 ft = 22.56 m
// (delta_d 62.65 mm).
const QStringList MetricTested{"30=12.9", "31=158.0", "32=287.0", "33=60,608.54", "34=2,386.16", "35=684.9",
                               "36=36.80", "37=797.24", "38=18.56", "39=51.54", "40=18.56"};
const QStringList MetricUntested{"30=12.9", "31=110.0", "32=215.5", "33=60,608.54", "34=2,386.16", "35=514.3",
                                 "36=42.74", "37=807.38", "38=22.56", "39=62.65", "40=22.56"};

// The inputs as the window opens with them, typed back after each junk text.
const QStringList Defaults{"0=800", "1=20", "2=0.5", "3=52,000", "4=0.72", "5=1", "6=1", "7=50", "8=360",
                           "9=1,139", "10=109", "20=29,000", "21=0.3", "22=490"};

} // namespace

class TestMaxPipeSpanWindow : public QObject {
    Q_OBJECT
private slots:
    void opening_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("temperature");
        QTest::newRow("English") << "English"
            << QStringList{"0=800", "1=20.00", "2=0.500", "3=52,000", "4=0.72", "5=1.0", "6=1.000", "7=50.0", "8=360",
                           "9=1,139", "10=109.0", "20=29,000", "21=0.30", "22=490", "30=", "40="}
            << "250 or less";
        // 800 × 0.006894757 = 5.5 MPa, 52,000 psi = 358.5 MPa, 50 × 0.01459 = 0.73 kN/m.
        QTest::newRow("Metric") << "Metric"
            << QStringList{"0=5.5", "1=508.00", "2=12.70", "3=358.5", "4=0.72", "5=1.0", "6=1.000", "7=0.73", "8=360",
                           "9=7.9", "10=109.0", "20=200,000", "21=0.30", "22=77"}
            << "121 or less";
    }
    void opening()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, boxes);
        QFETCH(QString, temperature);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(Span);
        QCOMPARE(w->windowTitle(), QStringLiteral("Maximum Allowable Pipe Span Length (Revision: 10.0.0)"));
        QCOMPARE(boxPairs(w, boxes), boxes);
        QCOMPARE(list(w, "cboTFactor")->currentText(), temperature);
        QCOMPARE(list(w, "cboFFactor")->currentText(), QStringLiteral("1"));
        QCOMPARE(list(w, "cboLimit")->currentText(), QStringLiteral("L/360"));
        QCOMPARE(list(w, "cboEFactor")->currentText(), QStringLiteral("API 5L  Seamless"));
        QVERIFY(optionNamed(w, "Option1")->isChecked());
        QVERIFY(optionNamed(w, "Option3")->isChecked());
        QVERIFY(optionNamed(w, "Option4"));
        QCOMPARE(w->findChild<QLabel *>("lblHydroText")->text(), TestedNote);
        QCOMPARE(w->pages()->count(), 2);
        QCOMPARE(w->pages()->currentIndex(), 0);
        QCOMPARE(w->pages()->tabText(0).trimmed(), QStringLiteral("Pipe and Operational Characteristics"));
        QVERIFY(w->pages()->tabText(1).startsWith("Results"));
        QVERIFY(!w->headerBox(2)->text().isEmpty());
        QVERIFY(program.messages.messages.isEmpty());
    }

    // Each row in its frame and in no other, as the design lists them: the steel's properties
    // and the installation question under the pipe picker; location, temperature and
    // hydrotest over the pipe and operating data, which hold the limit list and the note; on
    // the results page the MAOP and hoop stress, the section, each span with its deflection,
    // the span allowed.
    void rowFrames_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("frame");
        QTest::newRow("Young's modulus") << "Text2(0)" << "Frame3";
        QTest::newRow("unit weight") << "Text2(2)" << "Frame3";
        QTest::newRow("installed after 1970") << "Option3" << "Frame3";
        QTest::newRow("location class") << "cboFFactor" << "Frame2";
        QTest::newRow("temperature") << "cboTFactor" << "Frame2";
        QTest::newRow("hydrotest") << "Option1" << "Frame2";
        QTest::newRow("operating pressure") << "Text1(0)" << "Frame1";
        QTest::newRow("deflection limit") << "cboLimit" << "Frame1";
        QTest::newRow("percent of SMYS") << "Text1(10)" << "Frame1";
        QTest::newRow("hydrotest note") << "lblHydroText" << "Frame1";
        QTest::newRow("hoop stress") << "Text3(1)" << "Frame6";
        QTest::newRow("bending stress") << "Text3(2)" << "Frame7";
        QTest::newRow("bending moment") << "Text3(5)" << "Frame7";
        QTest::newRow("bending span") << "Text3(6)" << "Frame5(0)";
        QTest::newRow("bending span's deflection") << "Text3(7)" << "Frame5(0)";
        QTest::newRow("deflection span") << "Text3(8)" << "Frame5(1)";
        QTest::newRow("allowable span") << "Text3(10)" << "Frame5(2)";
    }
    void rowFrames()
    {
        QFETCH(QString, control);
        QFETCH(QString, frame);
        TestProgram program;
        CalculatorWindow *w = showCalculator(Span);
        QCOMPARE(frameFault(w, control, frame, {"Frame1", "Frame2", "Frame3", "Frame6", "Frame7", "Frame5(0)", "Frame5(1)", "Frame5(2)"}), QString());
    }

    void workedExamples_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<bool>("tested");
        QTest::addColumn<QStringList>("results");
        QTest::newRow("hydrotest") << "English" << true << Tested;
        QTest::newRow("no hydrotest") << "English" << false << Untested;
        QTest::newRow("Metric hydrotest") << "Metric" << true << MetricTested;
        QTest::newRow("Metric no hydrotest") << "Metric" << false << MetricUntested;
    }
    void workedExamples()
    {
        QFETCH(QString, units);
        QFETCH(bool, tested);
        QFETCH(QStringList, results);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(Span);
        if (!tested)
            optionNamed(w, "Option2")->click();
        w->calculateButton()->click();
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(boxPairs(w, results), results);
        QCOMPARE(w->pages()->currentIndex(), 1);
    }

    // The MAOP and the 192.619 test checks: the message named, or the calculation passing.
    void checks_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("P at the MAOP") << QStringList{"0=1,872", "9=2,100"} << "";
        QTest::newRow("P above the MAOP") << QStringList{"0=1,873"}
            << "Operating pressure 1,873.0 [psig] can not be higher than MAOP 1,872.0 [psig] !   ";
        // 800 × 1.1 = 880, passing from 879.912.
        QTest::newRow("test pressure short") << QStringList{"9=879.9"}
            << "Hydotesting test pressure must be equal or higher then 880.0 [psig]  for this operating conditions, "
               "CFR Part 192 Paragraph 192.619. ";
        QTest::newRow("test pressure within the tolerance") << QStringList{"9=879.95"} << "";
        // 1,139 × 20 / 1 / 52,000 = 43.808 %.
        QTest::newRow("percent short") << QStringList{"10=43.8"}
            << "Percent of SMYS for hydrotesting must be equal or higher then 43.81 [%].    ";
        QTest::newRow("percent reached") << QStringList{"10=43.81"} << "";
    }
    void checks()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        TestProgram program;
        CalculatorWindow *w = showCalculator(Span);
        typePairs(w, typed);
        w->calculateButton()->click();
        if (message.isEmpty()) {
            QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
            QVERIFY(!w->box(40)->text().isEmpty());
            return;
        }
        QCOMPARE(program.messages.lastText(), message);
        QCOMPARE(program.messages.messages.size(), 1);
        QVERIFY(w->box(31)->text().isEmpty());
        QCOMPARE(w->pages()->currentIndex(), 0);
        if (message.startsWith("Operating")) {
            QCOMPARE(program.messages.messages.last().title, QStringLiteral("Maximum Pipe Span"));
            QCOMPARE(program.messages.beeps, 1);
            QVERIFY(w->box(30)->text().isEmpty());
        } else {
            QCOMPARE(program.messages.messages.last().title, QStringLiteral("Vuzarizo Plexor"));
            QCOMPARE(program.messages.beeps, 0);
            // The MAOP passed before the test was checked.
            QCOMPARE(w->box(30)->text(), QStringLiteral("1,872"));
        }
    }

    // With Metric units the messages name MPa. The MAOP is 358.5 x 2 x 12.7 x 0.72 / 508 =
    // 12.906 MPa; at 5 MPa and class 1 the test must reach 5 x 1.1 = 5.5 MPa.
    void metricMessages_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("P above the MAOP") << QStringList{"0=13"}
            << "Operating pressure 13.0 [MPa] can not be higher than MAOP 12.9 [MPa] !   ";
        QTest::newRow("test pressure short") << QStringList{"0=5", "9=5.4"}
            << "Hydotesting test pressure must be equal or higher then 5.5 [MPa]  for this operating conditions, "
               "CFR Part 192 Paragraph 192.619. ";
    }
    void metricMessages()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        TestProgram program(QStringLiteral("Metric"));
        CalculatorWindow *w = showCalculator(Span);
        typePairs(w, typed);
        w->calculateButton()->click();
        QCOMPARE(program.messages.lastText(), message);
        QCOMPARE(program.messages.messages.size(), 1);
    }

    // Save with the location empty: the project-details message, the first page in front
    // and the focus in the project name, whichever header box was empty.
    void saveAsksForTheHeader()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(Span);
        w->calculateButton()->click();
        QCOMPARE(w->pages()->currentIndex(), 1);
        w->headerBox(0)->setText(QStringLiteral("Line 5"));
        w->save();
        QCOMPARE(program.messages.lastText(),
                 QStringLiteral("Please first complete project details. Project name and location are required.    "));
        QCOMPARE(program.messages.beeps, 1);
        QCOMPARE(w->pages()->currentIndex(), 0);
        QVERIFY(w->headerBox(0)->hasFocus() || !w->isActiveWindow());
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM projects").toInt(), 0);
    }

    // Class 3 or 4 installed before Nov 11, 1970: k = 1.4, 800 × 1.4 = 1,120 psi.
    void olderPipeTestFactor()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(Span);
        QVERIFY(userPick(list(w, "cboFFactor"), "3"));
        optionNamed(w, "Option4")->click();
        typePairs(w, {"4=0.72", "9=1,119"});
        w->calculateButton()->click();
        QVERIFY(program.messages.lastText().contains(" 1,120.0 [psig] "));
        program.messages.clear();
        optionNamed(w, "Option3")->click();
        w->calculateButton()->click();
        // After 1970 k = 1.5: 1,200 psi.
        QVERIFY(program.messages.lastText().contains(" 1,200.0 [psig] "));
    }

    // Faults of the method: no result, the out-of-range message, every result emptied.
    void faults_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("tested");
        // S_a = 27,040 below S_h = 28,000: the hoop stress alone is beyond what is allowed.
        QTest::newRow("hoop stress beyond S_a") << QStringList{"4=0.72", "0=1,400"} << false;
        QTest::newRow("no deflection divisor") << QStringList{"8=0"} << true;
        QTest::newRow("no Young's modulus") << QStringList{"20=0"} << true;
        QTest::newRow("no steel weight") << QStringList{"22=0"} << true;
        QTest::newRow("negative load") << QStringList{"7=-1000"} << true;
        QTest::newRow("overflow") << QStringList{"22=1e308"} << true;
    }
    void faults()
    {
        QFETCH(QStringList, typed);
        QFETCH(bool, tested);
        TestProgram program;
        CalculatorWindow *w = showCalculator(Span);
        w->calculateButton()->click();
        QVERIFY(!w->box(40)->text().isEmpty());
        if (!tested) {
            optionNamed(w, "Option2")->click();
            QVERIFY(userPick(list(w, "cboFFactor"), "4"));
        }
        typePairs(w, typed);
        w->calculateButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
        QCOMPARE(program.messages.messages.size(), 1);
        QCOMPARE(boxTexts(w, Results), emptyTexts(Results.size()));
    }

    // The hydrotest pair: the test rows and the note follow it; hidden rows are not read.
    void hydrotestPair()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(Span);
        auto *note = w->findChild<QLabel *>("lblHydroText");
        optionNamed(w, "Option2")->click();
        for (int row : {9, 10}) {
            QVERIFY(!w->box(row)->isVisibleTo(w));
            QVERIFY(!w->caption(row)->isVisibleTo(w));
        }
        QCOMPARE(note->text(), UntestedNote);
        typePairs(w, {"9=abc", "10=abc"});
        w->calculateButton()->click();
        QVERIFY2(program.messages.messages.isEmpty() && program.messages.beeps == 0, qPrintable(program.messages.lastText()));
        QCOMPARE(w->box(40)->text(), QStringLiteral("74.02"));
        typePairs(w, {"9=1,139", "10=109.0"});
        optionNamed(w, "Option1")->click();
        QCOMPARE(w->box(9)->text(), QStringLiteral("1,139"));
        QCOMPARE(note->text(), TestedNote);
        // Letters in the Poisson's ratio box stop Calculate there, though no formula reads it.
        program.messages.clear();
        typePairs(w, {"21=abc"});
        w->calculateButton()->click();
        QCOMPARE(program.messages.beeps, 1);
        QVERIFY(program.messages.messages.isEmpty());
        QVERIFY(w->box(21)->text().isEmpty());
    }

    // A project date that is no date: a beep, the first page, the box emptied; no message.
    void dateChecked()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(Span);
        w->calculateButton()->click();
        w->headerBox(2)->setText(QStringLiteral("not a date"));
        w->calculateButton()->click();
        QCOMPARE(program.messages.beeps, 1);
        QVERIFY(program.messages.messages.isEmpty());
        QVERIFY(w->headerBox(2)->text().isEmpty());
        QCOMPARE(w->pages()->currentIndex(), 0);
    }

    void lists_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("listName");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("written"); // row=text
        QTest::newRow("limit other") << "English" << "cboLimit" << "Other" << "8=0";
        QTest::newRow("limit 240") << "English" << "cboLimit" << "L/240" << "8=240";
        QTest::newRow("class 4") << "English" << "cboFFactor" << "4" << "4=0.40";
        QTest::newRow("450 F") << "English" << "cboTFactor" << "450" << "6=0.867";
        QTest::newRow("149 C") << "Metric" << "cboTFactor" << "149" << "6=0.967";
        QTest::newRow("furnace butt welded") << "English" << "cboEFactor" << "API 5L  Furnace Butt Welded" << "5=0.6";
    }
    void lists()
    {
        QFETCH(QString, units);
        QFETCH(QString, listName);
        QFETCH(QString, entry);
        QFETCH(QString, written);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(Span);
        QVERIFY(userPick(list(w, listName), entry));
        QCOMPARE(boxPairs(w, {written}), QStringList{written});
    }

    // The selector as this window configures it.
    void picks_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("picks"); // list=entry, "ASTM" or "API" for the switch
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("switch to standard pipe") << "English" << QStringList{"ASTM"}
                                                 << QStringList{"0=", "1=", "2=", "3=", "4=", "5=1.0", "6=1.000"};
        QTest::newRow("and back") << "English" << QStringList{"ASTM", "cboEFactor=ASTM A53  Furnace Butt Welded", "API"}
                                  << QStringList{"0=", "4=", "5=1.0"};
        QTest::newRow("line size keeps wall and SMYS") << "English" << QStringList{"APICombo1= 8 5/8"}
                                                       << QStringList{"1=8.63", "2=0.500", "3=52,000"};
        QTest::newRow("line wall") << "English" << QStringList{"APICombo1= 8 5/8", "APICombo2=0.250"} << QStringList{"2=0.250"};
        QTest::newRow("X52") << "English" << QStringList{"APICombo4=X52"} << QStringList{"3=52,000"};
        QTest::newRow("X52 metric") << "Metric" << QStringList{"APICombo4=X52"} << QStringList{"3=358.5"};
        QTest::newRow("A53 grade B") << "English" << QStringList{"ASTM", "Combo3ASTM=ASTM A53 Grade B"} << QStringList{"3=35,000"};
        QTest::newRow("A53 grade B metric") << "Metric" << QStringList{"ASTM", "Combo3ASTM=ASTM A53 Grade B"}
                                            << QStringList{"3=241.3"};
        QTest::newRow("standard size") << "English" << QStringList{"ASTM", "Combo1ASTM=8"} << QStringList{"1=8.625"};
        QTest::newRow("metric 16 in") << "Metric" << QStringList{"APICombo1= 16"} << QStringList{"1=406.4"};
        QTest::newRow("metric 18 in") << "Metric" << QStringList{"APICombo1= 18"} << QStringList{"1=457.0"};
        QTest::newRow("metric standard 18") << "Metric" << QStringList{"ASTM", "Combo1ASTM=18"} << QStringList{"1=457.2"};
        // The class headings carry no factor of their own: the engineer types it.
        QTest::newRow("A671 heading") << "English" << QStringList{"ASTM", "cboEFactor=ASTM A671  Electric Fusion Welded"}
                                      << QStringList{"5="};
        QTest::newRow("A671 class") << "English" << QStringList{"ASTM", "cboEFactor=ASTM A671  EFW - Classes 13,23,33,43,53"}
                                    << QStringList{"5=0.8"};
    }
    void picks()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, picks);
        QFETCH(QStringList, boxes);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(Span);
        QCOMPARE(pickInOrder(w, picks), QString());
        QCOMPARE(boxPairs(w, boxes), boxes);
        QVERIFY(program.messages.messages.isEmpty());
    }

    // "A25" only for line pipe up to 5.563 in.
    void smallPipeGrade_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("size");
        QTest::addColumn<bool>("a25");
        QTest::newRow("5 9/16") << "English" << " 5 9/16" << true;
        QTest::newRow("5 9/16 metric") << "Metric" << " 5 9/16" << true;
        QTest::newRow("6 5/8") << "English" << " 6 5/8" << false;
    }
    void smallPipeGrade()
    {
        QFETCH(QString, units);
        QFETCH(QString, size);
        QFETCH(bool, a25);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(Span);
        QVERIFY(userPick(list(w, "APICombo1"), size));
        QCOMPARE(list(w, "APICombo4")->itemText(0) == "A25", a25);
        QCOMPARE(list(w, "APICombo3")->count(), 0);
    }

    void clear()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(Span);
        w->calculateButton()->click();
        w->findChild<QPushButton *>("Command5")->click();
        QCOMPARE(w->box(7)->text(), QStringLiteral("0"));
        for (int row : {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 30, 35, 40})
            QVERIFY2(w->box(row)->text().isEmpty(), qPrintable(QString::number(row)));
        QCOMPARE(w->box(20)->text(), QStringLiteral("29,000"));
        w->calculateButton()->click();
        QCOMPARE(program.messages.beeps, 1);
        QVERIFY(program.messages.messages.isEmpty());
        QVERIFY(w->box(0)->hasFocus() || !w->isActiveWindow());
    }

    void saveAndReopenProject_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<bool>("tested");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("restored");
        QTest::newRow("English hydrotest") << "English" << true << QStringList{}
            << QStringList{"0=800", "1=20.00", "2=0.500", "3=52,000", "4=0.72", "5=1.000", "8=360.0", "9=1,139.0",
                           "10=109.0", "20=29,000.0", "22=490.00", "30=1,872", "35=506,561.00", "40=60.89"};
        QTest::newRow("English no hydrotest") << "English" << false << QStringList{}
            << QStringList{"9=1,139.0", "10=109.0", "31=16,000", "40=74.02"};
        // Each digit kept: 5.52 MPa comes back as typed, not as 6 under "#,##0".
        QTest::newRow("Metric") << "Metric" << true << QStringList{"0=5.52", "3=358.5"}
            << QStringList{"0=5.52", "1=508.00", "2=12.700", "3=358.5", "7=0.73", "20=200,000.0", "22=77.00"};
        // The Metric results of a line not tested (derived above) under their columns' masks:
        // the hoop stress 110.0 MPa as 110, while 215.5 MPa keeps the digit "#,##0" would drop.
        QTest::newRow("Metric no hydrotest") << "Metric" << false << QStringList{}
            << QStringList{"9=7.9", "10=109.0", "31=110", "32=215.5", "40=22.56"};
    }
    void saveAndReopenProject()
    {
        QFETCH(QString, units);
        QFETCH(bool, tested);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, restored);
        TestProgram program(units);
        const QString store = units == "Metric" ? "MProjects.mdb" : "Projects.mdb";
        CalculatorWindow *w = showCalculator(Span);
        if (!tested)
            optionNamed(w, "Option2")->click();
        typePairs(w, typed);
        w->calculateButton()->click();
        CalculatorWindow *again = saveAndReopen(w, QStringLiteral("Span \"A\""));
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(program.scalar(store, "SELECT table_name || '|' || form_id FROM projects").toString(),
                 QStringLiteral("max_pipe_span|frmMaxPipeSpan"));
        QCOMPARE(program.scalar(store, "SELECT hydrotesting_applied FROM max_pipe_span").toInt(), tested ? 1 : 0);
        QVERIFY(program.scalar(store, "SELECT Deflection FROM max_pipe_span").isValid());
        QVERIFY(again);
        QCOMPARE(boxPairs(again, restored), restored);
        QCOMPARE(optionNamed(again, "Option1")->isChecked(), tested);
        QCOMPARE(again->box(9)->isVisibleTo(again), tested);
        QCOMPARE(again->findChild<QLabel *>("lblHydroText")->text(), tested ? TestedNote : UntestedNote);
    }

    // The test rows are part of the project even while hidden: Save asks for them.
    void saveAsksForHiddenTestRows()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(Span);
        optionNamed(w, "Option2")->click();
        w->findChild<QPushButton *>("Command5")->click();
        typePairs(w, {"0=800", "1=20", "2=0.5", "3=52,000", "4=0.72", "5=1", "6=1", "8=360"});
        w->calculateButton()->click();
        QVERIFY(!w->box(40)->text().isEmpty());
        fillHeader(w, QStringLiteral("Line 9"));
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM projects").toInt(), 0);
    }

    // Letters in a hidden test box: Calculate passes the row over, Save asks for a number as
    // for an empty box and stores nothing.
    void saveAsksForANumberInAHiddenTestRow_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("test pressure") << 9;
        QTest::newRow("percent of SMYS") << 10;
    }
    void saveAsksForANumberInAHiddenTestRow()
    {
        QFETCH(int, row);
        TestProgram program;
        CalculatorWindow *w = showCalculator(Span);
        optionNamed(w, "Option2")->click();
        w->box(row)->setText(QStringLiteral("abc"));
        w->calculateButton()->click();
        QVERIFY2(program.messages.messages.isEmpty() && program.messages.beeps == 0, qPrintable(program.messages.lastText()));
        QCOMPARE(w->box(40)->text(), QStringLiteral("74.02"));
        fillHeader(w, QStringLiteral("Line 9"));
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        QCOMPARE(program.messages.beeps, 1);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM projects").toInt(), 0);
    }

    // A line not tested reopened into the open window, which shows other test values: its
    // own hidden test values come back, the report prints "N/A" for them until "Yes" shows
    // them, and then prints them as restored ("#,##0.0").
    void reopenIntoTheOpenWindowKeepsHiddenTestValues()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(Span);
        optionNamed(w, "Option2")->click();
        typePairs(w, {"9=1,200", "10=100"});
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("Line 8"));
        w->save();
        QCOMPARE(program.scalar("Projects.mdb", "SELECT maximum_test_pressure FROM max_pipe_span").toDouble(), 1200.0);
        optionNamed(w, "Option1")->click();
        typePairs(w, {"9=1,500", "10=110"});
        CalculatorWindow *again = openProject(Span, QStringLiteral("Line 8"));
        QCOMPARE(again, w);
        w->pages()->setCurrentIndex(0);
        QVERIFY(optionNamed(w, "Option2")->isChecked());
        QVERIFY(!w->box(9)->isVisibleTo(w));
        QCOMPARE(boxPairs(w, {"9=1,200.0", "10=100.0"}), QStringList({"9=1,200.0", "10=100.0"}));
        report::Report r = FillCalculatorReport(*w);
        QCOMPARE(itemText(r, "Field10"), QStringLiteral("N/A"));
        QCOMPARE(itemText(r, "Field11"), QStringLiteral("N/A"));
        optionNamed(w, "Option1")->click();
        QVERIFY(w->box(9)->isVisibleTo(w));
        r = FillCalculatorReport(*w);
        QCOMPARE(itemText(r, "Field10"), QStringLiteral("1,200.0"));
        QCOMPARE(itemText(r, "Field11"), QStringLiteral("100.0"));
    }

    void report_data()
    {
        QTest::addColumn<bool>("tested");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("hydrotest") << true << QStringList{
            "LabelTitle=Maximum Allowable Pipe Span Length", "Label19=Operating Pressure [psi]", "Field1=800",
            "Field9=L/360", "Label28=Maximum Test Pressure [psi]", "Field10=1,139", "Field11=109.0",
"Label31=Young's Modulus for Steel [ksi]", "Field12=29,000",
            "Field15=1,872", "Label45=MAXIMUM ALLOWABLE PIPE SPAN LENGTH [ft]", "Field25=60.89",
            "References=Reference: CFR Part 192, ASME B31.8 and a handbook of formulas for stress and strain",
            "Label46=Revision: 10.0.0", "Label30=Pipe Hydrotesting Applied:  Yes", "HydroText=" + TestedNote};
        QTest::newRow("no hydrotest") << false << QStringList{"Field10=N/A", "Field11=N/A",
                                                              "Label30=Pipe Hydrotesting Applied:  No",
                                                              "HydroText=" + UntestedNote};
    }
    void report()
    {
        QFETCH(bool, tested);
        QFETCH(QStringList, items);
        TestProgram program;
        CalculatorWindow *w = showCalculator(Span);
        if (!tested)
            optionNamed(w, "Option2")->click();
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("Line 7"));
        const report::Report r = FillCalculatorReport(*w);
        QCOMPARE(r.layout().name, QStringLiteral("rptMaxPipeSpan"));
        for (const QString &i : items)
            QCOMPARE(itemText(r, i.section('=', 0, 0)), i.section('=', 1));
        QVERIFY(CalculatorReport(*w));
    }

    // An empty deflection limit prints "L/" alone; the report reads the window, not the last
    // calculation.
    void reportOfEmptyLimit()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(Span);
        w->box(8)->clear();
        const report::Report r = FillCalculatorReport(*w);
        QCOMPARE(itemText(r, "Field9"), QStringLiteral("L/"));
        QCOMPARE(itemText(r, "Field25"), QString());
        QVERIFY(program.messages.messages.isEmpty());
    }

    // A project saved with a hydrotest and saved again over itself without one stores 0 and
    // reopens with the test rows hidden and the note of a line not tested.
    void overwriteWithoutHydrotest()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(Span);
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("Line 3"));
        w->save();
        QCOMPARE(program.scalar("Projects.mdb", "SELECT hydrotesting_applied FROM max_pipe_span").toInt(), 1);
        optionNamed(w, "Option2")->click();
        w->calculateButton()->click();
        program.messages.clear();
        program.messages.answers << platform::Answer::Yes;
        w->save();
        QCOMPARE(program.messages.messages.size(), 1);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM projects").toInt(), 1);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT hydrotesting_applied FROM max_pipe_span").toInt(), 0);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT max_pipe_span FROM max_pipe_span").toDouble(), 74.02);
        closeWindow(Span);
        CalculatorWindow *again = openProject(Span, QStringLiteral("Line 3"));
        QVERIFY(again);
        QVERIFY(optionNamed(again, "Option2")->isChecked());
        for (int row : {9, 10}) {
            QVERIFY(!again->box(row)->isVisibleTo(again));
            QVERIFY(!again->caption(row)->isVisibleTo(again));
        }
        // The hidden test values stay part of the project.
        QCOMPARE(again->box(9)->text(), QStringLiteral("1,139.0"));
        QCOMPARE(again->findChild<QLabel *>("lblHydroText")->text(), UntestedNote);
        QCOMPARE(again->box(40)->text(), QStringLiteral("74.02"));
    }

    // Without the reference database the window opens with one message and still computes
    // from the values typed.
    void missingReferenceDatabase()
    {
        TestProgram program;
        QVERIFY(program.damageStore("Plexor.mdb", "remove"));
        CalculatorWindow *w = showCalculator(Span);
        QVERIFY(w);
        QCOMPARE(program.messages.messages.size(), 1);
        program.messages.clear();
        w->calculateButton()->click();
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(boxPairs(w, Tested), Tested);
    }

    // Junk, blanks, zero, negatives and absurd magnitudes in every box: the beep, a message of
    // the window or the out-of-range message, never "inf" or "nan". The MAOP stays shown beside
    // a failed test check, so the spans stand for the results.
    void junkInEveryBox()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(Span);
        const QStringList own{"Hydotesting test pressure must be equal or higher then",
                              "Percent of SMYS for hydrotesting must be equal or higher then",
                              "Operating pressure "};
        for (int box : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 21, 22})
            for (const QString &junk : junkTexts) {
                const QString where = QStringLiteral("row %1 = \"%2\"").arg(box).arg(junk);
                typePairs(w, Defaults);
                program.messages.clear();
                w->calculateButton()->click();
                QVERIFY2(program.messages.messages.isEmpty(), qPrintable(where));
                w->box(box)->setText(junk);
                w->calculateButton()->click();
                const QStringList after = boxTexts(w, Results);
                for (const QString &t : after)
                    QVERIFY2(!showsNoNumber(t), qPrintable(where + " shows " + t));
                const QString message = program.messages.lastText();
                const bool ownMessage =
                    std::any_of(own.begin(), own.end(), [&](const QString &m) { return message.startsWith(m); });
                if (program.messages.beeps > 0 && !message.startsWith("Operating pressure ")) {
                    QVERIFY2(program.messages.messages.isEmpty(), qPrintable(where));
                    QVERIFY2(w->box(box)->text().isEmpty(), qPrintable(where));
                } else if (!program.messages.messages.isEmpty()) {
                    QCOMPARE(program.messages.messages.size(), 1);
                    QVERIFY2(ownMessage || message == "Input value(s) out of range !", qPrintable(where + ": " + message));
                    for (int result : {36, 37, 38, 39, 40})
                        QVERIFY2(w->box(result)->text().isEmpty(), qPrintable(where));
                } else {
                    for (const QString &t : after)
                        QVERIFY2(ParseNumber(t).has_value(), qPrintable(where + " shows " + t));
                }
            }
    }
};

PLEXOR_TEST(TestMaxPipeSpanWindow)
#include "tst_max_pipe_span_window.moc"
