// The wheel-load windows of a buried PE pipe: one wheel over the pipe, two wheels over it
// and one wheel beside it. The opening, the worked examples through the boxes in both
// units systems, the pipe-length cap, results that follow their inputs, bad input and
// numeric faults, restores, and the report's items (Save and reopen: tst_buried_pe_save_reopen).
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QtTest>

#include "framework/calculator_window.h"
#include "framework/program_state.h"
#include "platform/report/report.h"
#include "tests/support/project_round.h"
#include "tests/support/report_items.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"
#include "tests/support/window_driver.h"
#include "tests/calc/pe/buried_pe_examples.h"
#include "tests/calc/pe/buried_pe_window_test_support.h"

namespace {

using namespace buried_pe_test;
using namespace buried_pe_test::wheel;




int lastResult(const QString &formId) { return formId == kSingle ? 26 : 24; }
QStringList results(CalculatorWindow *w) { return boxTexts(w, 17, lastResult(w->spec().formId)); }
QStringList noResults(const QString &formId) { return QStringList(lastResult(formId) - 16); }



void typeInputs(CalculatorWindow *w, const QStringList &texts) { typeInto(w, kInputs, texts); }


} // namespace

class TestWheelLoadWindows : public QObject {
    Q_OBJECT
private slots:
    void opening_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("labels"); // Label2(1), Label2(16), Label2(19), lblCoverDepth
        QTest::addColumn<QStringList>("depths");
        const QStringList feet{"1", "2", "3", "4", "6", "8"};
        const QStringList cm{"30.5", "61", "91.4", "121.9", "182.9", "243.8"};
        const QString single = QStringLiteral("Live Load: Single Wheel over Buried PE Pipe - Concentrated Point Load (Revision: 12.0.0)");
        const QString over = QStringLiteral("Live Load: Multiple Wheel Over Pipe - Concentrated Point Load (Revision: 12.0.0)");
        const QString beside =
            QStringLiteral("Live Load: Multiple Wheel not over Buried PE Pipe - Concentrated Point Load (Revision: 12.0.0)");
        QTest::newRow("single, English") << kSingle << "English" << single
            << QStringList{"H - Soil Height above Pipe Crown [ft]", "L - Pipe Length [ft]", "L/2H", "For Cover Depth [ft]"} << feet;
        QTest::newRow("single, Metric") << kSingle << "Metric" << single
            << QStringList{"H - Soil Height above Pipe Crown [m]", "L - Pipe Length [m]", "L/2H", "For Cover Depth [cm]"} << cm;
        QTest::newRow("over, English") << kOver << "English" << over
            << QStringList{"Soil Height above Pipe Crown [ft]", " X - Distance to the Point of Load [ft]",
                           "R - Distance: Point of Load - Pipe Crown [ft]", "For Cover Depth [ft]"} << feet;
        QTest::newRow("beside, Metric") << kBeside << "Metric" << beside
            << QStringList{"Soil Height above Pipe Crown [m]", " X - Distance to the Point of Load [m]",
                           "R - Distance: Point of Load - Pipe Crown [m]", "For Cover Depth [cm]"} << cm;
    }
    void opening()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QString, title);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, depths);
        TestProgram program(units);
        CalculatorWindow *w = open(formId);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), title);
        QStringList expected(lastResult(formId) + 1);
        expected[3] = QStringLiteral("0.110");
        expected[7] = QStringLiteral("0.1");
        QCOMPARE(boxTexts(w, 0, lastResult(formId)), expected);
        QCOMPARE((QStringList{labelText(w, "Label2(1)"), labelText(w, "Label2(16)"), labelText(w, "Label2(19)"),
                              labelText(w, "lblCoverDepth")}),
                 labels);
        QCOMPARE(entries(combo(w, "cboDepth")), depths);
        QCOMPARE(combo(w, "cboDepth")->currentIndex(), 0);
        QCOMPARE(labelText(w, "lblImpactFactorNumber"), QStringLiteral("1.35"));
        QCOMPARE(labelText(w, "lblImpactFactor"), QStringLiteral("Impact Factor ="));
        QCOMPARE(child<QGroupBox>(w, "Frame1")->title(), QStringLiteral("Reference: Typical Impact Factors for Paved Roads "));
        QCOMPARE(labelText(w, "Label2(15)"), units == "English" ? QStringLiteral("Wheel Load [lb]") : QStringLiteral("Wheel Load [kN]"));
        QCOMPARE(labelText(w, "Label2(17)"), QStringLiteral("Impact Factor"));
        QCOMPARE(child<QGroupBox>(w, "Frame11")->title(), QStringLiteral("Live Load Data: "));
        QVERIFY(child<QLineEdit>(w, "Text1(13)")->isHidden());
        QVERIFY(child<QLabel>(w, "Label2(14)")->isHidden());
        QCOMPARE(combo(w, "cboSoil")->currentText(), QStringLiteral("Saturated Clay"));
        QVERIFY(methodOption(w, 0)->isChecked());
        QVERIFY(child<QRadioButton>(w, "Option1")->isChecked());
        // The two-wheel windows show their sketch; the single wheel has none.
        QCOMPARE(sketchOf(w)->isHidden(), formId == kSingle);
        if (formId != kSingle)
            QVERIFY(!sketchOf(w)->pixmap().isNull());
        QVERIFY(program.messages.messages.isEmpty());
    }

    void workedExamples_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<int>("method");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("expected"); // boxes 17 up; "*" not checked
        // Single: Pe = 120 x 3 = 360; L/2H = Do/2H = 3/6 = 0.50, both on one grid value, Ch
        // 0.336; PL = 16000 / (3 x 3) x 0.336 = 597.33; Bd/Do = 6/3; Iowa denominator
        // (2 x 28250 / 3)(1/10)³ + 61 = 79.833; deflection 100 x 0.1 (360 + 597.33) / 79.833
        // / 144 = 0.83; S = 957.33 x 11 / 288 = 36.6.
        QTest::newRow("single, English") << kSingle << "English" << 0 << english(kSingle)
            << QStringList{"360.00", "0.50", "0.50", "0.336", "597.33", "2.00", "1.00", "1.00", "0.83", "37"};
        // 360 x 0.04788026 = 17.2 kPa; 597.33 x 0.04788026 = 28.6; 36.565 x 6.894757 = 252.1.
        QTest::newRow("single, Metric") << kSingle << "Metric" << 0 << metric(kSingle)
            << QStringList{"17.2", "0.50", "0.50", "0.336", "28.6", "2.00", "1.00", "1.00", "0.83", "252.1"};
        // Marston: (1 - e^(-2 x 0.11 x 3 / 6)) / 0.22 x 120 x 6 = 340.91; combined
        // 0.4 x 360 + 0.6 x 340.91 = 348.54.
        QTest::newRow("single, Marston") << kSingle << "English" << 1 << english(kSingle)
            << QStringList{"340.91", "*", "*", "*", "597.33", "*", "*", "*", "*", "*"};
        QTest::newRow("single, combined") << kSingle << "English" << 2 << english(kSingle)
            << QStringList{"348.54", "*", "*", "*", "*", "*", "*", "*", "*", "*"};
        // Over: R = √(3² + 4²) = 5; PL = 2 x 3³ x 3 x 16000 / (5⁵ x 6.2831853) = 132.01;
        // deflection 100 x 0.1 (360 + 132.01) / 79.833 / 144 = 0.43; S = 492.01 x 11 / 288 = 18.8.
        QTest::newRow("over, English") << kOver << "English" << 0 << english(kOver)
            << QStringList{"360.00", "5.00", "132.01", "2.00", "1.00", "1.00", "0.43", "19"};
        // 5 ft = 1.524 m; 132.01 x 0.04788026 = 6.3; 18.792 x 6.894757 = 129.6.
        QTest::newRow("over, Metric") << kOver << "Metric" << 0 << metric(kOver)
            << QStringList{"17.2", "1.52", "6.3", "2.00", "1.00", "1.00", "0.43", "129.6"};
        // Beside: r = 36/24 = 1.5 ft; R = √(4² + (3 + 1.5)²) - 1.5 = 6.0208 - 1.5 = 4.5208;
        // PL = 3³ x 3 x 16000 / (4.5208⁵ x 6.2831853) = 1,296,000 / 11,864.7 = 109.23, once;
        // deflection 100 x 0.1 (360 + 109.23) / 79.833 / 144 = 0.41; S = 469.23 x 11 / 288 = 17.9.
        QTest::newRow("beside, English") << kBeside << "English" << 0 << english(kBeside)
            << QStringList{"360.00", "4.52", "109.23", "2.00", "1.00", "1.00", "0.41", "18"};
        // 4.5208 ft = 1.378 m; 109.23 x 0.04788026 = 5.2; 17.922 x 6.894757 = 123.6.
        QTest::newRow("beside, Metric") << kBeside << "Metric" << 0 << metric(kBeside)
            << QStringList{"17.2", "1.38", "5.2", "2.00", "1.00", "1.00", "0.41", "123.6"};
    }
    void workedExamples()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(int, method);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, expected);
        TestProgram program(units);
        CalculatorWindow *w = open(formId);
        methodOption(w, method)->click();
        typeInputs(w, inputs);
        w->calculateButton()->click();
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(program.messages.beeps, 0);
        const QStringList shown = results(w);
        QCOMPARE(shown.size(), expected.size());
        compareResults(shown, expected);
    }

    // The live-load step of the two wheels over the pipe: R = √(H² + X²), PL = 2 x 3 P If H³
    // / (6.2831853 R⁵). Beside the pipe the load is taken once, at the distance to the
    // nearest point of the wall: X 0 puts that point straight below the load, at H.
    void wheelStep_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("typed"); // "box=text" over the worked example
        QTest::addColumn<QString>("R");
        QTest::addColumn<QString>("PL");
        // 2 x 64 x 48000 / (3125 x 6.2831853) = 312.91.
        QTest::newRow("over, H 4, X 3") << kOver << "English" << QStringList{"1=4", "15=3"} << "5.00" << "312.91";
        // R = H: 6 x 16000 / (6.2831853 x 16) = 954.93.
        QTest::newRow("over, X 0") << kOver << "English" << QStringList{"1=4", "15=0"} << "4.00" << "954.93";
        QTest::newRow("over, If 1.5") << kOver << "English" << QStringList{"1=4", "15=3", "16=1.5"} << "5.00" << "469.37";
        // R = √5 = 2.236; 2 x 8 x 60000 / (6.2831853 x 5^2.5) = 2,733.17.
        QTest::newRow("over, P 20000, H 2, X 1") << kOver << "English" << QStringList{"1=2", "14=20000", "15=1"} << "2.24"
                                                 << "2,733.17";
        // R = √416 = 20.396; 6,144,000 / (6.2831853 x 20.396⁵) = 0.28, with no message.
        QTest::newRow("over, X 20") << kOver << "English" << QStringList{"1=4", "15=20"} << "20.40" << "0.28";
        // 16006.4 lb, H 3.937 ft, X 2.953 ft: R 4.921 ft = 1.50 m; PL 323.1 lb/ft² = 15.5 kPa.
        QTest::newRow("over, Metric") << kOver << "Metric" << QStringList{"1=1.2", "14=71.2", "15=0.9"} << "1.50" << "15.5";
        // R = H = 4: 3 x 16000 / (6.2831853 x 16) = 477.46, half the over-pipe value.
        QTest::newRow("beside, X 0") << kBeside << "English" << QStringList{"1=4", "15=0"} << "4.00" << "477.46";
        // Do 24 in, r = 1 ft: R = √(9 + 25) - 1 = 4.83; 3,072,000 / (6.2831853 x 4.83095⁵) = 185.81.
        QTest::newRow("beside, X 3, Do 24") << kBeside << "English" << QStringList{"1=4", "8=24", "15=3"} << "4.83" << "185.81";
        QTest::newRow("beside, X 3, Do 24, If 2") << kBeside << "English" << QStringList{"1=4", "8=24", "15=3", "16=2"} << "4.83"
                                                  << "371.63";
    }
    void wheelStep()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QStringList, typed);
        QFETCH(QString, R);
        QFETCH(QString, PL);
        TestProgram program(units);
        CalculatorWindow *w = open(formId);
        typeInputs(w, units == "English" ? english(formId) : metric(formId));
        typePairs(w, typed);
        w->calculateButton()->click();
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(w->box(18)->text(), R);
        QCOMPARE(w->box(19)->text(), PL);
    }

    // The single wheel takes no more than 3 ft of pipe: a longer one is capped with a message,
    // its box rewritten, and the calculation goes on with 3 ft.
    void pipeLengthCap_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("length");
        QTest::addColumn<bool>("message");
        QTest::addColumn<QString>("shownLength");
        QTest::addColumn<QString>("PL");
        QTest::newRow("3 ft") << "English" << "3" << false << "3" << "597.33";
        QTest::newRow("3.01 ft") << "English" << "3.01" << true << "3" << "597.33";
        QTest::newRow("40 ft") << "English" << "40" << true << "3" << "597.33";
        // 0.9144 m is 3 ft exactly.
        QTest::newRow("0.9144 m") << "Metric" << "0.9144" << false << "0.9144" << "28.6";
        QTest::newRow("0.92 m") << "Metric" << "0.92" << true << "0.914" << "28.6";
        // L 2 ft: L/2H = 0.33; Do/2H 0.5 is moved off its grid value to 0.5001, so Ch is
        // read between L/2H 0.3 and 0.4 and Do/2H 0.5 and 0.6: 0.7 x 0.999 x 0.224 +
        // 0.3 x 0.999 x 0.284 + 0.7 x 0.001 x 0.252 + 0.3 x 0.001 x 0.320 = 0.242;
        // PL = 16000 / (3 x 2) x 0.242 = 645.33; no cap.
        QTest::newRow("2 ft") << "English" << "2" << false << "2" << "645.33";
    }
    void pipeLengthCap()
    {
        QFETCH(QString, units);
        QFETCH(QString, length);
        QFETCH(bool, message);
        QFETCH(QString, shownLength);
        QFETCH(QString, PL);
        TestProgram program(units);
        CalculatorWindow *w = open(kSingle);
        typeInputs(w, with(units == "English" ? english(kSingle) : metric(kSingle), 14, length));
        w->calculateButton()->click();
        if (message) {
            QCOMPARE(program.messages.messages.size(), 1);
            QCOMPARE(program.messages.lastText(),
                     QStringLiteral("If the pipe is longer then 3 ft, the usual practice is to asumme a length of 3 ft. "
                                    "The pipe length will be set to 3 ft."));
            QCOMPARE(program.messages.messages.last().title, QStringLiteral("Single Wheel Load as a Concentrated/Point Load"));
            QCOMPARE(program.messages.messages.last().icon, platform::Icon::Information);
        } else {
            QVERIFY(program.messages.messages.isEmpty());
        }
        QCOMPARE(w->box(15)->text(), shownLength);
        QCOMPARE(w->box(21)->text(), PL);
        QVERIFY(!w->box(26)->text().isEmpty());
    }

    // The cap is said as soon as L is read, before the impact factor is checked: a long pipe
    // with no number for the impact factor gets the cap message and its 3 ft, then the beep
    // of the empty box and no results; a pipe of 3 ft gets the beep alone.
    void pipeLengthCapBeforeImpactFactor_data()
    {
        QTest::addColumn<QString>("length");
        QTest::addColumn<bool>("message");
        QTest::addColumn<QString>("shownLength");
        QTest::newRow("40 ft") << "40" << true << "3";
        QTest::newRow("3 ft") << "3" << false << "3";
    }
    void pipeLengthCapBeforeImpactFactor()
    {
        QFETCH(QString, length);
        QFETCH(bool, message);
        QFETCH(QString, shownLength);
        TestProgram program;
        CalculatorWindow *w = open(kSingle);
        typeInputs(w, with(with(english(kSingle), 14, length), 15, QStringLiteral("x")));
        w->calculateButton()->click();
        QCOMPARE(program.messages.messages.size(), message ? 1 : 0);
        if (message)
            QVERIFY(program.messages.lastText().startsWith(QLatin1String("If the pipe is longer then 3 ft")));
        QCOMPARE(program.messages.beeps, 1);
        QCOMPARE(w->box(15)->text(), shownLength);
        QVERIFY(w->box(16)->text().isEmpty());
        QVERIFY(w->box(21)->text().isEmpty());
        QVERIFY(w->box(26)->text().isEmpty());
    }

    // L 1, H 4: L/2H = 0.125 halfway, shown and looked up as 0.12.
    void halfwayRatioToEven()
    {
        TestProgram program;
        CalculatorWindow *w = open(kSingle);
        typeInputs(w, with(with(english(kSingle), 1, "4"), 14, "1"));
        w->calculateButton()->click();
        QCOMPARE(w->box(18)->text(), QStringLiteral("0.12"));
    }

    // A stress that rounds to nothing leaves the English stress box empty under "#,###":
    // w 0.01, no wheel load: S = 0.03 x 11 / 288 = 0.001 psi.
    void smallStressShowsNothing_data()
    {
        QTest::addColumn<QString>("formId");
        for (const QString &f : {kSingle, kOver, kBeside})
            QTest::newRow(qPrintable(f)) << f;
    }
    void smallStressShowsNothing()
    {
        QFETCH(QString, formId);
        TestProgram program;
        CalculatorWindow *w = open(formId);
        typeInputs(w, with(with(english(formId), 0, "0.01"), 13, "0"));
        w->calculateButton()->click();
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(w->box(lastResult(formId))->text(), QString());
        QVERIFY(!w->box(lastResult(formId) - 1)->text().isEmpty());
    }

    // The reactions of the three windows: what each action writes and whether it empties
    // the results.
    void reactions_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("empties");
        for (const QString &f : {kSingle, kOver, kBeside}) {
            const char *n = f == kSingle ? "single" : f == kOver ? "over" : "beside";
            for (const char *a : {"soil Sand and Gravel", "soil Other", "method 1", "method 2", "type 0", "type 3", "type 12",
                                  "type 16", "type result", "depth 8", "material PE 4710", "DR 17", "MDPE", "HDPE"}) {
                const QString action = QLatin1String(a);
                const bool empties = action.startsWith(QLatin1String("soil")) || action.startsWith(QLatin1String("method"))
                                     || (action.startsWith(QLatin1String("type")) && action != QLatin1String("type result"));
                QTest::addRow("%s %s", n, a) << f << action << empties;
            }
        }
    }
    void reactions()
    {
        QFETCH(QString, formId);
        QFETCH(QString, action);
        QFETCH(bool, empties);
        TestProgram program;
        CalculatorWindow *w = open(formId);
        w->activateWindow();
        typeInputs(w, english(formId));
        w->calculateButton()->click();
        const QStringList before = results(w);
        QVERIFY(!before.last().isEmpty());
        const QString arg = action.section(QLatin1Char(' '), 1);
        if (action.startsWith(QLatin1String("soil"))) {
            pick(combo(w, "cboSoil"), arg);
            QCOMPARE(w->box(3)->text(), arg == "Other" ? QString() : QStringLiteral("0.165"));
            if (arg == "Other")
                QCOMPARE(w->focusWidget(), w->box(3));
        } else if (action.startsWith(QLatin1String("method"))) {
            methodOption(w, arg.toInt())->click();
        } else if (action == QLatin1String("type result")) {
            QTest::keyClicks(w->box(19), QStringLiteral("9"));
        } else if (action.startsWith(QLatin1String("type"))) {
            QTest::keyClicks(w->box(arg.toInt()), QStringLiteral("1"));
        } else if (action.startsWith(QLatin1String("depth"))) {
            pick(combo(w, "cboDepth"), arg);
            QCOMPARE(labelText(w, "lblImpactFactorNumber"), QStringLiteral("1.00"));
        } else if (action.startsWith(QLatin1String("material"))) {
            pick(combo(w, "cboPipeMaterial"), arg);
            QCOMPARE(labelText(w, "Label5"), QStringLiteral("1150"));
        } else if (action.startsWith(QLatin1String("DR"))) {
            pick(combo(w, "cboPipeSDR"), arg);
            QCOMPARE(labelText(w, "Label10"), QStringLiteral("6.0"));
        } else {
            // A duration picked, then the other material and back: its list starts again at "Short-Term".
            pick(combo(w, "cboModulusOfElasticity"), QStringLiteral("50 Years"));
            pick(combo(w, "cboModulusOfElasticity2"), QStringLiteral("10 h"));
            child<QRadioButton>(w, "Option2")->click();
            if (action == QLatin1String("HDPE"))
                child<QRadioButton>(w, "Option1")->click();
            const bool hdpe = action == QLatin1String("HDPE");
            QCOMPARE(child<QGroupBox>(w, "FrameHDPE1")->isHidden(), !hdpe);
            QCOMPARE(child<QGroupBox>(w, "Frame7")->isHidden(), hdpe);
            QCOMPARE(combo(w, hdpe ? "cboModulusOfElasticity" : "cboModulusOfElasticity2")->currentText(),
                     QStringLiteral("Short-Term"));
            QCOMPARE(labelText(w, hdpe ? "lblValue" : "lblValue2"),
                     hdpe ? QStringLiteral("110,000  [psi]") : QStringLiteral("87,000    [psi]"));
        }
        if (empties) {
            QCOMPARE(results(w), noResults(formId));
        } else if (action == QLatin1String("type result")) {
            QStringList after = results(w);
            QVERIFY(after[2] != before[2]);
            after[2] = before[2];
            QCOMPARE(after, before);
        } else {
            QCOMPARE(results(w), before);
        }
        QVERIFY(program.messages.messages.isEmpty());
    }

    // Zero divisors, runaway values and inputs outside their physical domains: the
    // out-of-range message and no result.
    void numericFaults_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        for (const QString &f : {kSingle, kOver, kBeside}) {
            const char *n = f == kSingle ? "single" : f == kOver ? "over" : "beside";
            QTest::addRow("%s H 0", n) << f << 1 << "0";
            QTest::addRow("%s Bd 0", n) << f << 2 << "0";
            QTest::addRow("%s Ku' 0", n) << f << 3 << "0";
            QTest::addRow("%s E' 0", n) << f << 4 << "0";
            QTest::addRow("%s Do 0", n) << f << 8 << "0";
            QTest::addRow("%s DR 1", n) << f << 9 << "1";
            // (2E/3)(1/10)³ + 61 = 0 for E = -91,500: refused as a negative modulus first.
            QTest::addRow("%s no Iowa denominator", n) << f << 10 << "-91500";
            QTest::addRow("%s unit weight 1e308", n) << f << 0 << "1e308";
            QTest::addRow("%s wheel load 1e308", n) << f << 13 << "1e308";
            QTest::addRow("%s negative wheel load", n) << f << 13 << "-16000";
            QTest::addRow("%s negative impact factor", n) << f << 15 << "-1";
            QTest::addRow("%s no impact factor", n) << f << 15 << "0";
            QTest::addRow("%s negative length or distance", n) << f << 14 << "-3";
            // Prism Pe = 1e14 x 3 lb/ft²: no pressure of 1e15 or more is shown.
            QTest::addRow("%s earth pressure of 1e15", n) << f << 0 << "1e15";
        }
        QTest::newRow("single L 0") << kSingle << 14 << "0";
    }
    void numericFaults()
    {
        QFETCH(QString, formId);
        QFETCH(int, position);
        QFETCH(QString, text);
        TestProgram program;
        CalculatorWindow *w = open(formId);
        typeInputs(w, with(english(formId), position, text));
        for (int i = 17; i <= lastResult(formId); ++i)
            w->box(i)->setText(QStringLiteral("stale"));
        w->calculateButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
        QCOMPARE(results(w), noResults(formId));
    }

    // A text that is no number in any box the method reads (the safe deflection and the
    // allowable stress too) stops the run with a beep; the hidden box is never read.
    void nonNumbersStop_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<int>("position");
        for (const QString &f : {kSingle, kOver, kBeside})
            for (int p : {0, 11, 12, 15})
                QTest::addRow("%s box %d", qPrintable(f), kInputs[p]) << f << p;
    }
    void nonNumbersStop()
    {
        QFETCH(QString, formId);
        QFETCH(int, position);
        TestProgram program;
        CalculatorWindow *w = open(formId);
        w->activateWindow();
        typeInputs(w, with(english(formId), position, "five"));
        child<QLineEdit>(w, "Text1(13)")->setText(QStringLiteral("never read"));
        w->calculateButton()->click();
        QCOMPARE(program.messages.beeps, 1);
        QCOMPARE(w->box(kInputs[position])->text(), QString());
        QCOMPARE(w->focusWidget(), w->box(kInputs[position]));
        QCOMPARE(results(w), noResults(formId));
        typeInputs(w, english(formId));
        w->calculateButton()->click();
        QVERIFY(!results(w).last().isEmpty());
    }

    void badInputInEveryBox_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        for (int p = 0; p < kInputs.size(); ++p)
            for (const QString t : {"junk", "", "0", "-3", "1e308", "-1e308"})
                QTest::addRow("box %d '%s'", kInputs[p], qPrintable(t)) << p << t;
    }
    void badInputInEveryBox()
    {
        QFETCH(int, position);
        QFETCH(QString, text);
        for (const QString &form : {kSingle, kOver, kBeside}) {
            TestProgram program;
            CalculatorWindow *w = open(form);
            typeInputs(w, with(english(form), position, text));
            w->calculateButton()->click();
            const QString all = results(w).join(QLatin1Char('|')) + w->box(15)->text();
            QVERIFY2(!all.contains(QLatin1String("inf")) && !all.contains(QLatin1String("nan")), qPrintable(all));
            // Only the pipe-length cap may speak and still give results.
            const bool capped = program.messages.lastText().startsWith(QLatin1String("If the pipe is longer"));
            if (program.messages.beeps > 0 || (!program.messages.messages.isEmpty() && !capped))
                QCOMPARE(results(w), noResults(form));
            else
                QVERIFY(!w->box(lastResult(form) - 1)->text().isEmpty());
        }
    }

    // "Other" comes back with its stored coefficient; a stored soil index outside the list
    // picks nothing and the coefficient still comes back; an empty column leaves its box
    // empty.
    void restoreSoil()
    {
        TestProgram program;
        CalculatorWindow *w = open(kOver);
        w->activateWindow();
        pick(combo(w, "cboSoil"), QStringLiteral("Other"));
        typeInputs(w, with(english(kOver), 3, "0.1234"));
        fillHeader(w, QStringLiteral("Own soil"));
        w->saveButton()->click();
        QCOMPARE(program.scalar("Reports.mdb", "SELECT cbo_soil_index FROM pe_multiple_wheel_over_pipe").toInt(), 5);
        pick(combo(w, "cboSoil"), QStringLiteral("Ordinary Clay"));
        openProject(kOver, QStringLiteral("Own soil"));
        QCOMPARE(combo(w, "cboSoil")->currentText(), QStringLiteral("Other"));
        QCOMPARE(w->box(3)->text(), QStringLiteral("0.1234"));

        program.execute("Reports.mdb", "UPDATE pe_multiple_wheel_over_pipe SET cbo_soil_index = 9, trench_width = NULL");
        pick(combo(w, "cboSoil"), QStringLiteral("Sand and Gravel"));
        openProject(kOver, QStringLiteral("Own soil"));
        QCOMPARE(combo(w, "cboSoil")->currentIndex(), -1);
        QCOMPARE(w->box(3)->text(), QStringLiteral("0.1234"));
        QCOMPARE(w->box(2)->text(), QString());
        QCOMPARE(w->box(0)->text(), QStringLiteral("120.0"));
    }

    // Names compare exactly: "Line 1" and "line 1" are two projects, each reopening its own.
    void namesCompareExactly()
    {
        TestProgram program;
        CalculatorWindow *w = open(kSingle);
        typeInputs(w, english(kSingle));
        fillHeader(w, QStringLiteral("Line 1"));
        w->saveButton()->click();
        w->box(0)->setText(QStringLiteral("110"));
        fillHeader(w, QStringLiteral("line 1"));
        w->saveButton()->click();
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(program.scalar("Reports.mdb", "SELECT count(*) FROM pe_single_wheel").toInt(), 2);
        openProject(kSingle, QStringLiteral("Line 1"));
        QCOMPARE(w->box(0)->text(), QStringLiteral("120.0"));
        openProject(kSingle, QStringLiteral("line 1"));
        QCOMPARE(w->box(0)->text(), QStringLiteral("110.0"));
    }

    void report_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("methodItem");
        QTest::addColumn<QString>("lastCaption"); // the compressive stress row's items
        QTest::addColumn<QString>("lastValue");
        QTest::newRow("single") << kSingle << "English" << "Label68" << "Label66" << "Field27";
        QTest::newRow("over") << kOver << "Metric" << "Label66" << "Label64" << "Field25";
        QTest::newRow("beside") << kBeside << "English" << "Label66" << "Label64" << "Field25";
    }
    void report()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QString, methodItem);
        QFETCH(QString, lastCaption);
        QFETCH(QString, lastValue);
        TestProgram program(units);
        CalculatorWindow *w = open(formId);
        typeInputs(w, units == "English" ? english(formId) : metric(formId));
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("Haul road"));
        // Two presses with a method change between them name the one method chosen.
        w->filledReport();
        methodOption(w, 2)->click();
        w->calculateButton()->click();
        report::Report r = w->filledReport();
        QCOMPARE(itemText(r, methodItem), QStringLiteral("Dead/Earth Load Calculation Method: Combined Prism and Marston Load"));
        r = w->filledReport();
        QCOMPARE(itemText(r, methodItem), QStringLiteral("Dead/Earth Load Calculation Method: Combined Prism and Marston Load"));
        QCOMPARE(itemText(r, "LabelTitle"), w->spec().title);
        QCOMPARE(r.tag(), QStringLiteral("Vuzarizo Plexor - ") + w->windowTitle());
        const QStringList references = itemText(r, "References").split(QLatin1Char('\n'));
        QCOMPARE(references,
                 (QStringList{"Reference:", "1. Soil Engineering, Third Ravovod, Intext Educational ",
                              "2. Polyethylene Pipe Handbook: Design of PE Piping Systems, Second Ravovod, Plastic Pipe Institute, Inc.",
                              "3. Modulus of Soil Reaction Values for Buried Flexible Pipe, Journal of the Geotechnical Engineering "
                              "Division, ASCE, Vol. 103, No GT 1",
                              "4. Evaluation of Modulus of Soil Reaction E' and its Variation with Depth, Report No. UCB/GT/82-02, "
                              "University of California, Berkeley"}));
        QCOMPARE(itemText(r, "Label38"), QStringLiteral("For Soil:  Saturated Clay"));
        QCOMPARE(itemText(r, "Label35"), labelText(w, "Label2(0)"));
        QCOMPARE(itemText(r, "Field1"), w->box(0)->text());
        QCOMPARE(itemText(r, "Label51"), labelText(w, "Label2(16)"));
        QCOMPARE(itemText(r, "Field16"), w->box(15)->text());
        QCOMPARE(itemText(r, lastCaption), labelText(w, QStringLiteral("Label2(%1)").arg(lastResult(formId) + 1)));
        QCOMPARE(itemText(r, lastValue), w->box(lastResult(formId))->text());
        QVERIFY(!w->box(lastResult(formId))->text().isEmpty());
        QCOMPARE(itemText(r, "Label59"), QStringLiteral("Soil Pipe Envelope Data:"));
        QCOMPARE(itemText(r, "Label58"), QStringLiteral("Revision: 12.0.0"));
        bool sketch = false;
        QSet<int> numbers;
        for (const report::Item &i : r.layout().items) {
            sketch = sketch || i.name == QLatin1String("Image2");
            QVERIFY2(!numbers.contains(i.number), qPrintable(QString::number(i.number)));
            numbers.insert(i.number);
        }
        QCOMPARE(sketch, formId != kSingle);
        // The layouts' item counts, sections included: 84 with one wheel, 81 with two.
        QCOMPARE(r.layout().items.size(), formId == kSingle ? 84 : 81);
    }
};

PLEXOR_TEST(TestWheelLoadWindows)
#include "tst_wheel_load_windows.moc"
