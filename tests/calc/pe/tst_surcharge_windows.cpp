// The static surcharge load windows for a PE pipe beneath and beside a loaded surface
// rectangle: the opening, the reference picks and labels, the worked examples as the
// boxes show them in both units systems, results that follow their inputs, numeric
// faults and bad input, the report's items, restores (Save and reopen: tst_buried_pe_save_reopen).
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QtTest>

#include "calc/pe/pe_windows.h"
#include "framework/calculator_window.h"
#include "framework/program_state.h"
#include "platform/report/report.h"
#include "tests/support/test_main.h"
#include "tests/support/project_round.h"
#include "tests/support/test_program.h"
#include "tests/support/window_driver.h"
#include "tests/calc/pe/buried_pe_examples.h"
#include "tests/calc/pe/buried_pe_window_test_support.h"
#include "tests/support/report_items.h"

namespace {

using namespace buried_pe_test;
using namespace buried_pe_test::surcharge;


// Types the inputs 0 to 12 and 14 to 17 in that order.
void typeInputs(CalculatorWindow *w, const QStringList &texts) { typeInto(w, kInputs, texts); }

QStringList results(CalculatorWindow *w) { return boxTexts(w, 18, 29); }



} // namespace

class TestSurchargeWindows : public QObject {
    Q_OBJECT
private slots:
    void opening_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("labels"); // Label2(5), Label2(6), Label2(21), Label2(23)
        QTest::addColumn<QStringList>("references"); // Label4, Label5, Label6, lblValue, lblValue2, Label10
        const QString over = QStringLiteral("Distributed Static Surcharge Load: PE Pipe Directly Beneath a Surcharge Load (Revision: 12.0.0)");
        const QString beside = QStringLiteral("Distributed Static Surcharge Load: Pipe Not Directly Beneath a Surcharge Load (Revision: 12.0.0)");
        const QStringList english{"Allowable Compressive Stress at 73°F  =  ", "800", "[psi]", "110,000 [psi]", "87,000  [psi]", "7.5"};
        const QStringList metric{"Allowable Compressive Stress at 22.8°C  =  ", "5516", "[kPa]", "758.4 [MPa]", "599.8 [MPa]", "7.5"};
        QTest::newRow("beneath, English") << kOver << "English" << over
            << QStringList{"E' - Modulus of Soil Reaction [psi]", "E'n- Native Soil Modulus of Soil Reaction [psi]", "M/H",
                           "Influence Factor for Ic = F(N/H, M/H)"} << english;
        QTest::newRow("beneath, Metric") << kOver << "Metric" << over
            << QStringList{"E' - Modulus of Soil Reaction [kPa]", "E'n- Native Soil Modulus of Soil Reaction [kPa]", "M/H",
                           "Influence Factor for Ic = F(N/H, M/H)"} << metric;
        QTest::newRow("beside, English") << kBeside << "English" << beside
            << QStringList{"E' - Modulus of Soil Reactions [psi]", "E'n- Native Soil Modulus of Soil Reactions [psi]", "(M+M1)/H",
                           "Influence Factor for Ic = F(N/H, (M+M1)/H)"} << english;
        QTest::newRow("beside, Metric") << kBeside << "Metric" << beside
            << QStringList{"E' - Modulus of Soil Reactions [kPa]", "E'n- Native Soil Modulus of Soil Reactions[kPa]", "(M+M1)/H",
                           "Influence Factor for Ic = F(N/H, (M+M1)/H)"} << metric;
    }
    void opening()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QString, title);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, references);
        TestProgram program(units);
        CalculatorWindow *w = open(formId);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), title);
        QStringList expected(30);
        expected[3] = QStringLiteral("0.110");
        expected[7] = QStringLiteral("0.1");
        QCOMPARE(boxTexts(w, 0, 29), expected);
        QCOMPARE((QStringList{labelText(w, "Label2(5)"), labelText(w, "Label2(6)"), labelText(w, "Label2(21)"),
                              labelText(w, "Label2(23)")}),
                 labels);
        QCOMPARE(labelText(w, "Label2(0)"), units == "English" ? QStringLiteral("Unit Weight of Soil [lb/ft³]")
                                                              : QStringLiteral("Unit Weight of Soil [kN/m³]"));
        QCOMPARE(labelText(w, "Label2(3)"), QStringLiteral("For Soil:"));
        QVERIFY(child<QLineEdit>(w, "Text1(13)")->isHidden());
        QVERIFY(child<QLabel>(w, "Label2(14)")->isHidden());
        QCOMPARE((QStringList{labelText(w, "Label4"), labelText(w, "Label5"), labelText(w, "Label6"), labelText(w, "lblValue"),
                              labelText(w, "lblValue2"), labelText(w, "Label10")}),
                 references);
        for (const char *list : {"cboModulusOfElasticity", "cboModulusOfElasticity2"})
            QCOMPARE(combo(w, list)->currentText(), QStringLiteral("Short-Term"));
        QCOMPARE(labelText(w, "lblDuration"), QStringLiteral("Duration Time"));
        QCOMPARE(labelText(w, "lblDuration2"), QStringLiteral("Duration Time"));
        QCOMPARE(labelText(w, "Label9"), QStringLiteral("Safe Deflection as % of Pipe Diameter = "));
        QCOMPARE(combo(w, "cboSoil")->currentText(), QStringLiteral("Saturated Clay"));
        QCOMPARE(combo(w, "cboPipeMaterial")->currentText(), QStringLiteral("PE 2406"));
        QCOMPARE(combo(w, "cboPipeSDR")->currentText(), QStringLiteral("32.5"));
        QVERIFY(child<QRadioButton>(w, "Option1")->isChecked());
        QVERIFY(child<QRadioButton>(w, "Option3")->isChecked());
        QVERIFY(!child<QGroupBox>(w, "FrameHDPE1")->isHidden());
        QVERIFY(child<QGroupBox>(w, "Frame7")->isHidden());
        QCOMPARE(labelText(w, "Label7(0)"), QStringLiteral("Project:"));
        QCOMPARE(w->headerBox(2)->text(), QStringLiteral("12/5/2026"));
        QVERIFY(!child<QLabel>(w, "Image1")->pixmap().isNull());
        QVERIFY(program.messages.messages.isEmpty());
    }

    // The inputs stand in the frame "Input Data: " as one column: the soil, pipe and load
    // frames within it, their captions at one left edge, their boxes and the soil list at
    // another. The result boxes, the deflection's too, share a left edge and a width.
    void inputsAndResultsLineUp_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        for (const QString &formId : {kOver, kBeside})
            for (const char *units : {"English", "Metric"})
                QTest::newRow(qPrintable(formId + QLatin1String(", ") + QLatin1String(units))) << formId << units;
    }
    void inputsAndResultsLineUp()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        TestProgram program(units);
        CalculatorWindow *w = open(formId);
        QVERIFY(w);
        QCoreApplication::processEvents();
        auto *inputs = child<QGroupBox>(w, "fraDeadLoad");
        QVERIFY(inputs);
        QCOMPARE(inputs->title(), QStringLiteral("Input Data: "));
        QVERIFY(inputs->isVisible());
        for (const char *frame : {"Frame2", "Frame5", "Frame11"})
            QCOMPARE(child<QGroupBox>(w, frame)->parentWidget(), inputs);
        const auto left = [w](const QWidget *c) { return c->mapTo(w, QPoint(0, 0)).x(); };
        QLabel *firstCaption = child<QLabel>(w, "Label2(0)");
        // Box i is captioned by Label2(i) up to box 2, by Label2(i + 1) from box 3 on.
        for (int i : kInputs) {
            QCOMPARE(left(w->box(i)), left(w->box(0)));
            QCOMPARE(left(child<QLabel>(w, QStringLiteral("Label2(%1)").arg(i <= 2 ? i : i + 1))), left(firstCaption));
        }
        QCOMPARE(left(combo(w, "cboSoil")), left(w->box(0)));
        QCOMPARE(left(child<QLabel>(w, "Label2(3)")), left(firstCaption));
        for (int i = 18; i <= 29; ++i) {
            QCOMPARE(left(w->box(i)), left(w->box(18)));
            QCOMPARE(w->box(i)->width(), w->box(18)->width());
        }
    }

    void workedExamples_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<int>("method");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("expected"); // boxes 18 to 29; "*" where not checked
        // Pe = 120 x 5 = 600; ratios 0.20; Ic(0.2, 0.2) 0.018; PL 0; Bd/Do = 2 / 1;
        // deflection = 100 x 0.1 x 600 / (18.8 + 61) / 144 = 0.52; S = 600 x 11 / 288 = 22.9.
        QTest::newRow("beneath, prism") << kOver << "English" << 0 << kBeneathEnglish
            << QStringList{"600.00", "0.20", "0.20", "0.20", "0.018", "0.018", "0.00", "2.00", "1.00", "1.00", "0.52", "23"};
        // Marston: (1 - e^-0.55) / 0.22 x 240 = 461.51; combined 240 + 0.6 x 461.51 = 516.91.
        QTest::newRow("beneath, Marston") << kOver << "English" << 1 << kBeneathEnglish
            << QStringList{"461.51", "*", "*", "*", "*", "*", "*", "*", "*", "*", "*", "*"};
        QTest::newRow("beneath, combined") << kOver << "English" << 2 << kBeneathEnglish
            << QStringList{"516.91", "*", "*", "*", "*", "*", "*", "*", "*", "*", "*", "*"};
        // 600 lb/ft² x 0.04788026 = 28.7 kPa; 22.92 psi x 6.894757 = 158 kPa.
        QTest::newRow("beneath, Metric") << kOver << "Metric" << 0 << kBeneathMetric
            << QStringList{"28.7", "0.20", "0.20", "0.20", "0.018", "0.018", "0.0", "2.00", "1.00", "1.00", "0.52", "158"};
        // Both lookups at (0.5, 0.5): 0.084 each, PL 0; Bd/Do 3; deflection
        // 100 x 120 / (18.83 + 61) / 144 = 1.04; S = 1200 x 11 / 288 = 45.8.
        QTest::newRow("beside, prism") << kBeside << "English" << 0 << kBesideEnglish
            << QStringList{"1,200.00", "0.50", "0.50", "0.50", "0.084", "0.084", "0.00", "3.00", "1.00", "1.00", "1.04", "46"};
        // M 5: Ic(0.5, 1.0) 0.120 less Ic(0.5, 0.5) 0.084: PL = 1000 x 0.036 = 36.
        QTest::newRow("beside, M 5") << kBeside << "English" << 0 << with(kBesideEnglish, 15, "5")
            << QStringList{"1,200.00", "0.50", "1.00", "0.50", "0.120", "0.084", "36.00", "3.00", "1.00", "1.00", "1.08", "47"};
        QTest::newRow("beside, Marston") << kBeside << "English" << 1 << kBesideEnglish
            << QStringList{"850.41", "*", "*", "*", "*", "*", "*", "*", "*", "*", "0.74", "32"};
        QTest::newRow("beside, combined") << kBeside << "English" << 2 << kBesideEnglish
            << QStringList{"990.25", "*", "*", "*", "*", "*", "*", "*", "*", "*", "0.86", "38"};
        // 1200 x 0.04788026 = 57.5 kPa; 45.83 psi x 6.894757 = 316.0 kPa.
        QTest::newRow("beside, Metric") << kBeside << "Metric" << 0 << kBesideMetric
            << QStringList{"57.5", "*", "*", "*", "*", "*", "0.0", "*", "*", "*", "1.04", "316.0"};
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
        compareResults(shown, expected);
    }

    // A ratio exactly halfway is rounded to even, shown so and used so: 1.25 / 10 = 0.125.
    void halfwayRatioToEven()
    {
        TestProgram program;
        CalculatorWindow *w = open(kBeside);
        typeInputs(w, with(kBesideEnglish, 14, "1.25"));
        w->calculateButton()->click();
        QCOMPARE(w->box(19)->text(), QStringLiteral("0.12"));
    }

    // A stress that rounds to nothing leaves the stress box empty under "#,###".
    void zeroStressShowsNothing()
    {
        TestProgram program;
        CalculatorWindow *w = open(kOver);
        typeInputs(w, with(kBeneathEnglish, 0, "0.1"));
        w->calculateButton()->click();
        QCOMPARE(w->box(29)->text(), QString());
        QVERIFY(!w->box(28)->text().isEmpty());
    }

    void referencePicks_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("shown");
        for (const QString &form : {kOver, kBeside}) {
            const char *f = form == kOver ? "beneath" : "beside";
            QTest::addRow("%s material, English", f) << form << "English" << "cboPipeMaterial" << "PE 4710" << "Label5" << "1150";
            QTest::addRow("%s material, Metric", f) << form << "Metric" << "cboPipeMaterial" << "PE 4710" << "Label5" << "7929";
            QTest::addRow("%s material 3408", f) << form << "Metric" << "cboPipeMaterial" << "PE 3408" << "Label5" << "6895";
            QTest::addRow("%s DR 13.5", f) << form << "English" << "cboPipeSDR" << "13.5" << "Label10" << "6.0";
            QTest::addRow("%s DR 7", f) << form << "Metric" << "cboPipeSDR" << "7" << "Label10" << "3.0";
            QTest::addRow("%s DR 11", f) << form << "English" << "cboPipeSDR" << "11" << "Label10" << "5.0";
            QTest::addRow("%s HDPE 10 h", f) << form << "Metric" << "cboModulusOfElasticity" << "10 h" << "lblValue" << "396.4 [MPa]";
            QTest::addRow("%s HDPE 100 h", f) << form << "Metric" << "cboModulusOfElasticity" << "100 h" << "lblValue" << "355.1 [MPa]";
            QTest::addRow("%s HDPE 50 Years", f) << form << "English" << "cboModulusOfElasticity" << "50 Years" << "lblValue"
                                                 << "28,200    [psi]";
            QTest::addRow("%s MDPE 50 Years", f) << form << "Metric" << "cboModulusOfElasticity2" << "50 Years" << "lblValue2"
                                                 << "149.6 [MPa]";
            QTest::addRow("%s MDPE 10 h", f) << form << "English" << "cboModulusOfElasticity2" << "10 h" << "lblValue2"
                                             << "43,500    [psi]";
        }
    }
    void referencePicks()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QString, list);
        QFETCH(QString, entry);
        QFETCH(QString, label);
        QFETCH(QString, shown);
        TestProgram program(units);
        CalculatorWindow *w = open(formId);
        typeInputs(w, units == "English" ? kBesideEnglish : kBesideMetric);
        w->calculateButton()->click();
        const QStringList before = results(w);
        pick(combo(w, list), entry);
        QCOMPARE(labelText(w, label), shown);
        // The reference picks touch neither an input nor the results.
        QCOMPARE(results(w), before);
    }

    void modulusFrames()
    {
        TestProgram program;
        CalculatorWindow *w = open(kBeside);
        auto *mdpe = child<QRadioButton>(w, "Option2");
        pick(combo(w, "cboModulusOfElasticity2"), "50 Years");
        mdpe->click();
        QVERIFY(child<QGroupBox>(w, "FrameHDPE1")->isHidden());
        QVERIFY(!child<QGroupBox>(w, "Frame7")->isHidden());
        QCOMPARE(combo(w, "cboModulusOfElasticity2")->currentText(), QStringLiteral("Short-Term"));
        QCOMPARE(labelText(w, "lblValue2"), QStringLiteral("87,000    [psi]"));
        child<QRadioButton>(w, "Option1")->click();
        QVERIFY(!child<QGroupBox>(w, "FrameHDPE1")->isHidden());
        // The pick's text, with two blanks, not the opening's one.
        QCOMPARE(labelText(w, "lblValue"), QStringLiteral("110,000  [psi]"));
    }

    void soilPicks_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("soil");
        QTest::addColumn<QString>("ku");
        for (const QString &form : {kOver, kBeside}) {
            const char *f = form == kOver ? "beneath" : "beside";
            QTest::addRow("%s ordinary clay", f) << form << "Ordinary Clay" << "0.130";
            QTest::addRow("%s top soil", f) << form << "Saturated Top Soil" << "0.150";
            QTest::addRow("%s sand and gravel", f) << form << "Sand and Gravel" << "0.165";
            QTest::addRow("%s granular", f) << form << "Clean Granular Soil" << "0.192";
            QTest::addRow("%s other", f) << form << "Other" << "";
        }
    }
    void soilPicks()
    {
        QFETCH(QString, formId);
        QFETCH(QString, soil);
        QFETCH(QString, ku);
        TestProgram program;
        CalculatorWindow *w = open(formId);
        w->activateWindow();
        typeInputs(w, kBesideEnglish);
        w->calculateButton()->click();
        QVERIFY(!w->box(29)->text().isEmpty());
        pick(combo(w, "cboSoil"), soil);
        QCOMPARE(w->box(3)->text(), ku);
        QCOMPARE(results(w), QStringList(12));
        if (ku.isEmpty()) {
            QCOMPARE(w->focusWidget(), w->box(3));
            // Calculate at once stops at the empty coefficient.
            w->calculateButton()->click();
            QCOMPARE(program.messages.beeps, 1);
            QCOMPARE(results(w), QStringList(12));
        }
    }

    // Any change of an input empties the twelve results; a method click too; typing into
    // a result box changes nothing else.
    void resultsFollowInputs_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<int>("input");
        for (const QString &form : {kOver, kBeside})
            for (int i : {0, 3, 12, 13, 17})
                QTest::addRow("%s box %d", form == kOver ? "beneath" : "beside", i) << form << i;
    }
    void resultsFollowInputs()
    {
        QFETCH(QString, formId);
        QFETCH(int, input);
        TestProgram program;
        CalculatorWindow *w = open(formId);
        typeInputs(w, kBesideEnglish);
        w->calculateButton()->click();
        QVERIFY(!w->box(18)->text().isEmpty());
        QTest::keyClicks(w->box(input), QStringLiteral("1"));
        QCOMPARE(results(w), QStringList(12));
    }
    void resultEditsAndMethodClicks()
    {
        TestProgram program;
        CalculatorWindow *w = open(kBeside);
        typeInputs(w, kBesideEnglish);
        w->calculateButton()->click();
        QTest::keyClicks(w->box(28), QStringLiteral("9"));
        QCOMPARE(w->box(29)->text(), QStringLiteral("46"));
        methodOption(w, 1)->click();
        QCOMPARE(results(w), QStringList(12));
        QCOMPARE(w->box(0)->text(), QStringLiteral("120"));
    }

    // Zero divisors and runaway values: the out-of-range message and no result, never a half set.
    void numericFaults_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        for (const QString &form : {kOver, kBeside}) {
            const char *f = form == kOver ? "beneath" : "beside";
            QTest::addRow("%s H 0", f) << form << 1 << "0";
            QTest::addRow("%s Bd 0", f) << form << 2 << "0";
            QTest::addRow("%s Ku' 0", f) << form << 3 << "0";
            QTest::addRow("%s E' 0", f) << form << 4 << "0";
            QTest::addRow("%s Do 0", f) << form << 8 << "0";
            QTest::addRow("%s DR 1", f) << form << 9 << "1";
            // (2E/3)(1/10)^3 + 0.061 x 1 x 1000 = 0 for E = -91,500.
            QTest::addRow("%s no Iowa denominator", f) << form << 10 << "-91500";
            QTest::addRow("%s overflow", f) << form << 0 << "1e308";
            QTest::addRow("%s surcharge overflow", f) << form << 13 << "1e308";
            // A unit weight, a modulus, a diameter and the loaded lengths are never negative:
            // the inputs' domains refuse them before the method runs.
            QTest::addRow("%s negative unit weight", f) << form << 0 << "-120";
            QTest::addRow("%s negative soil modulus", f) << form << 4 << "-1000";
            QTest::addRow("%s negative diameter", f) << form << 8 << "-12";
            QTest::addRow("%s negative M", f) << form << 15 << "-5";
            QTest::addRow("%s negative bedding factor", f) << form << 7 << "-0.1";
            // Prism Pe = w H = 1e14 x 10 = 1e15 lb/ft²: no pressure of 1e15 or more is shown.
            QTest::addRow("%s earth pressure of 1e15", f) << form << 0 << "1e14";
        }
    }
    void numericFaults()
    {
        QFETCH(QString, formId);
        QFETCH(int, position);
        QFETCH(QString, text);
        TestProgram program;
        CalculatorWindow *w = open(formId);
        typeInputs(w, kBesideEnglish);
        w->calculateButton()->click();
        QVERIFY(!w->box(29)->text().isEmpty());
        w->box(kInputs[position])->setText(text);
        for (int i = 18; i <= 29; ++i)
            w->box(i)->setText(QStringLiteral("stale"));
        w->calculateButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
        QCOMPARE(results(w), QStringList(12));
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
        for (const QString &form : {kOver, kBeside}) {
            TestProgram program;
            CalculatorWindow *w = open(form);
            typeInputs(w, with(kBesideEnglish, position, text));
            w->calculateButton()->click();
            const QString all = results(w).join(QLatin1Char('|'));
            QVERIFY2(!all.contains(QLatin1String("inf")) && !all.contains(QLatin1String("nan")), qPrintable(all));
            if (program.messages.beeps > 0 || !program.messages.messages.isEmpty())
                QCOMPARE(results(w), QStringList(12));
            else
                QVERIFY(!w->box(28)->text().isEmpty());
        }
    }

    void report_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("soil");
        QTest::addColumn<QString>("caption0");
        QTest::newRow("beneath, combined") << kOver << "English" << "Distributed Static Surcharge Load over Buried PE Pipe" << 2
                                           << "Sand and Gravel" << "Unit Weight of Soil [lb/ft³]";
        QTest::newRow("beside, Marston, Metric") << kBeside << "Metric"
                                                 << "Distributed Static Surcharge Load Not over Buried PE Pipe" << 1
                                                 << "Other" << "Unit Weight of Soil [kN/m³]";
    }
    void report()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QString, title);
        QFETCH(int, method);
        QFETCH(QString, soil);
        QFETCH(QString, caption0);
        TestProgram program(units);
        CalculatorWindow *w = open(formId);
        pick(combo(w, "cboSoil"), soil);
        methodOption(w, method)->click();
        typeInputs(w, units == "English" ? kBesideEnglish : kBesideMetric);
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("Crossing 7"));
        w->notesBox()->setPlainText(QStringLiteral("beside the yard"));
        const report::Report r = w->filledReport();
        QCOMPARE(r.tag(), QStringLiteral("Vuzarizo Plexor - ") + w->windowTitle());
        QCOMPARE(itemText(r, "LabelTitle"), title);
        const QStringList references = itemText(r, "References").split(QLatin1Char('\n'));
        QCOMPARE(references.size(), 5);
        QCOMPARE(references[0], QStringLiteral("Reference:"));
        QCOMPARE(references[1], QStringLiteral("1. Soil Engineering, Third Ravovod, Intext Educational "));
        QVERIFY(references[4].endsWith(QLatin1String("University of California, Berkeley")));
        const QStringList methods{"Prism Load", "Marston Load", "Combined Prism and Marston Load"};
        QCOMPARE(itemText(r, "Label71"), QStringLiteral("Dead/Earth Load Calculation Method: ") + methods[method]);
        QCOMPARE(itemText(r, "Label38"), QStringLiteral("For Soil:  ") + soil);
        QCOMPARE(itemText(r, "Label35"), caption0);
        QCOMPARE(itemText(r, "Field1"), w->box(0)->text());
        QCOMPARE(itemText(r, "Label50"), labelText(w, "Label2(15)"));
        QCOMPARE(itemText(r, "Field15"), w->box(14)->text());
        QCOMPARE(itemText(r, "Label69"), labelText(w, "Label2(30)"));
        QCOMPARE(itemText(r, "Field30"), w->box(29)->text());
        QCOMPARE(itemText(r, "Notes"), QStringLiteral("Notes: beside the yard"));
        QCOMPARE(itemText(r, "ProjectName"), QStringLiteral("Crossing 7"));
        QCOMPARE(itemText(r, "Label58"), QStringLiteral("Revision: 12.0.0"));
        QCOMPARE(itemText(r, "Label70"), QStringLiteral("Distributed Surcharge Load Data:"));
        bool sketch = false;
        for (const report::Item &i : r.layout().items)
            if (i.name == QLatin1String("Image2"))
                sketch = true;
        QVERIFY(sketch);
    }

    // The report's type and pictures, here and in the wheel windows that share the filling:
    // the surcharge reports print the method in ordinary type, the wheel reports in bold;
    // both print the column captions in bold, the soil line in ordinary type, the sketch as
    // a picture with no text, and two fills name one method.
    void reportTypeAndSketch_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("methodItem");
        QTest::addColumn<bool>("methodBold");
        QTest::addColumn<QString>("dataCaption"); // the load data column's caption item
        QTest::newRow("surcharge beneath") << kOver << "Label71" << false << "Label70";
        QTest::newRow("surcharge beside") << kBeside << "Label71" << false << "Label70";
        QTest::newRow("wheels over the pipe") << "frmLiveLoad_MultipleWheelOverPipe" << "Label66" << true << "Label65";
        QTest::newRow("wheels beside the pipe") << "frmLiveLoad_MultipleWheelNotOverPipe" << "Label66" << true << "Label65";
    }
    void reportTypeAndSketch()
    {
        QFETCH(QString, formId);
        QFETCH(QString, methodItem);
        QFETCH(bool, methodBold);
        QFETCH(QString, dataCaption);
        TestProgram program;
        CalculatorWindow *w = open(formId);
        QVERIFY(w);
        methodOption(w, 1)->click();
        w->filledReport();
        const report::Report r = w->filledReport();
        QCOMPARE(itemText(r, methodItem), QStringLiteral("Dead/Earth Load Calculation Method: Marston Load"));
        QCOMPARE(itemText(r, "Label38"), QStringLiteral("For Soil:  Saturated Clay"));
        QMap<QString, report::Item> items;
        for (const report::Item &i : r.layout().items)
            items.insert(i.name, i);
        QCOMPARE(items.value(methodItem).bold, methodBold);
        QVERIFY(!items.value(QStringLiteral("Label38")).bold);
        for (const QString &caption : {QStringLiteral("Label59"), QStringLiteral("Label61"), dataCaption})
            QVERIFY2(items.value(caption).bold, qPrintable(caption));
        QVERIFY(items.contains(QStringLiteral("Image2")));
        QCOMPARE(items.value(QStringLiteral("Image2")).kind, report::ItemKind::Image);
        QVERIFY(items.value(QStringLiteral("Image2")).text.isEmpty());
        QCOMPARE(items.value(QStringLiteral("Image1")).kind, report::ItemKind::Image);
    }

    // A restore keeps every digit: a stored 110000.4 comes back with its digit; the mask alone would print 110,000.
    void restoreKeepsEveryDigit()
    {
        TestProgram program;
        CalculatorWindow *w = open(kOver);
        typeInputs(w, with(kBeneathEnglish, 10, "110000.4"));
        fillHeader(w, QStringLiteral("Digits"));
        w->saveButton()->click();
        openProject(QStringLiteral("frmDistributedStaticLoad_OverPipe"), QStringLiteral("Digits"));
        QCOMPARE(w->box(10)->text(), QStringLiteral("110,000.4"));
    }

    // A restored "Other" soil keeps its stored coefficient, with the focus in its box,
    // also when restored into the open window after other work.
    void restoreOtherSoil()
    {
        TestProgram program;
        CalculatorWindow *w = open(kBeside);
        w->activateWindow();
        pick(combo(w, "cboSoil"), QStringLiteral("Other"));
        typeInputs(w, with(kBesideEnglish, 3, "0.142"));
        fillHeader(w, QStringLiteral("Own soil"));
        w->saveButton()->click();
        QCOMPARE(program.scalar("Reports.mdb", "SELECT cbo_soil_index FROM pe_static_load_not_over_pipe").toInt(), 5);
        pick(combo(w, "cboSoil"), QStringLiteral("Ordinary Clay"));
        methodOption(w, 2)->click();
        w->calculateButton()->click();
        QVERIFY(!w->box(18)->text().isEmpty());
        openProject(QStringLiteral("frmDistributedStaticLoad_NotOverPipe"), QStringLiteral("Own soil"));
        QCOMPARE(combo(w, "cboSoil")->currentText(), QStringLiteral("Other"));
        QCOMPARE(w->box(3)->text(), QStringLiteral("0.142"));
        QCOMPARE(w->focusWidget(), w->box(3));
        QVERIFY(methodOption(w, 0)->isChecked());
        QCOMPARE(results(w), QStringList(12));
    }

    void saveNeedsEveryInput_data()
    {
        QTest::addColumn<int>("position");
        QTest::newRow("M1") << 16;
        QTest::newRow("allowable stress") << 12;
    }
    void saveNeedsEveryInput()
    {
        QFETCH(int, position);
        TestProgram program;
        CalculatorWindow *w = open(kBeside);
        typeInputs(w, with(kBesideEnglish, position, ""));
        child<QLineEdit>(w, "Text1(13)")->setText(QString());
        fillHeader(w, QStringLiteral("Incomplete"));
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        QCOMPARE(program.scalar("Reports.mdb", "SELECT count(*) FROM projects").toInt(), 0);
    }

    // A box Save stores as a number must hold one: asked for like an empty one, nothing
    // written.
    void saveRefusesText()
    {
        TestProgram program;
        CalculatorWindow *w = open(kOver);
        typeInputs(w, with(kBeneathEnglish, 9, "eleven"));
        fillHeader(w, QStringLiteral("Wordy"));
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        QCOMPARE(program.messages.beeps, 1);
        QCOMPARE(program.scalar("Reports.mdb", "SELECT count(*) FROM projects").toInt(), 0);
    }

    // "No" to the overwrite question leaves the stored row as it was.
    void overwriteAnsweredNo()
    {
        TestProgram program;
        CalculatorWindow *w = open(kBeside);
        typeInputs(w, kBesideEnglish);
        fillHeader(w, QStringLiteral("Yard"));
        w->saveButton()->click();
        w->box(0)->setText(QStringLiteral("125"));
        program.messages.answers << platform::Answer::No;
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(),
                 QStringLiteral("Project with same name already exists in the database. Would you like to save changes? "));
        QCOMPARE(program.scalar("Reports.mdb", "SELECT unit_weight_of_soil FROM pe_static_load_not_over_pipe").toDouble(), 120.0);
        QCOMPARE(program.scalar("Reports.mdb", "SELECT count(*) FROM projects").toInt(), 1);
    }

    // Names compare exactly: "ABC" beside "abc" is a second project.
    void namesCompareExactly()
    {
        TestProgram program;
        CalculatorWindow *w = open(kOver);
        typeInputs(w, kBeneathEnglish);
        fillHeader(w, QStringLiteral("abc"));
        w->saveButton()->click();
        fillHeader(w, QStringLiteral("ABC"));
        w->saveButton()->click();
        QCOMPARE(program.scalar("Reports.mdb", "SELECT count(*) FROM pe_static_load_over_pipe").toInt(), 2);
        QVERIFY(program.messages.messages.isEmpty());
    }
};

PLEXOR_TEST(TestSurchargeWindows)
#include "tst_surcharge_windows.moc"
