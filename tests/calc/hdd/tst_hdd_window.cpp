// The HDD pull force and installation stress window as the engineer drives it: opening,
// the pipe selector, Calculate with its faults, Save and reopen, the two reports, the
// schematic and the design guide.
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPainterPath>
#include <QTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>

#include "calc/common/steel_pipe_selector.h"
#include "calc/common/window_components.h"
#include "calc/hdd/hdd_stress_report.h"
#include "calc/hdd/hdd_description.h"
#include "calc/hdd/hdd_schematics.h"
#include "calc/hdd/hdd_stress_view.h"
#include "framework/calculator_report.h"
#include "framework/calculator_window.h"
#include "framework/number_format.h"
#include "framework/results_grid.h"
#include "framework/window_component.h"
#include "framework/window_host.h"
#include "platform/report/report_window.h"
#include "tests/support/test_main.h"
#include "tests/support/project_round.h"
#include "tests/support/test_program.h"
#include "tests/support/window_driver.h"

namespace {

CalculatorWindow *openHdd() { return showCalculator(QStringLiteral("frmHDD")); }

// The stress grids of the window, "B" (0) to "F" (4).
ResultsGrid *stressGrid(const CalculatorWindow *w, int index) { return componentOf<HddStressView>(*w)->grid(index); }

bool filledWithWater(const CalculatorWindow *w) { return w->option(hdd::kWaterRow, 0)->isChecked(); }

QPushButton *button(QWidget *w, const char *name) { return w->findChild<QPushButton *>(QLatin1String(name)); }

// The pull force worked example, SMYS 35,000 psi (the example gives none; the pull force
// does not use it).
const QStringList workedEnglish{"12.75", "0.375", "35,000", "29,000", "0.3", "90", "0.3", "0.05", "62.4", "400", "10",
                                "300", "5", "1719", "1000", "300", "5", "1719", "400", "10"};
// The same in Metric: every value times its factor, so the boxes divide back to the
// English inputs (29,000 ksi = 199,947.953 MPa, 90 lb/ft³ = 14.13783 kN/m³, 0.05 psi =
// 0.34473785 kPa, 400 ft = 121.92 m, 1719 ft = 523.9512 m).
const QStringList workedMetric{"323.85", "9.525", "241.316495", "199947.953", "0.3", "14.13783", "0.3", "0.34473785",
                               "9.81", "121.92", "10", "91.44", "5", "523.9512", "304.8", "91.44", "5", "523.9512",
                               "121.92", "10"};

QStringList resultTexts(CalculatorWindow *w)
{
    QStringList t;
    for (int i = 20; i <= 48; ++i)
        t << w->box(i)->text();
    return t;
}

bool gridValuesEmpty(CalculatorWindow *w)
{
    for (int k = 0; k < 5; ++k)
        for (int r = 2; r <= 6; ++r)
            for (int c = 2; c <= 4; ++c)
                if (!stressGrid(w, k)->cell(r, c).isEmpty())
                    return false;
    return true;
}

QString everyText(CalculatorWindow *w)
{
    QStringList t;
    for (int i = 0; i <= 48; ++i)
        t << w->box(i)->text();
    for (int k = 0; k < 5; ++k)
        for (int r = 1; r <= 6; ++r)
            for (int c = 1; c <= 4; ++c)
                t << stressGrid(w, k)->cell(r, c);
    return t.join(QLatin1Char('|'));
}

const QString outOfRange = QStringLiteral("Input value(s) out of range !");

} // namespace

class TestHddWindow : public QObject {
    Q_OBJECT
private slots:
    void opening_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("boxes"); // 0, 2, 3, 4, 8
        QTest::addColumn<QString>("caption3");
        QTest::addColumn<QString>("stressCaption"); // grid "B", row 3
        QTest::newRow("English") << "English" << QStringList{"12.75", "35,000", "30,000", "0.30", "62.40"}
                                 << "Young's Modulus for Steel [ksi]" << "Bending Stress  [psi]";
        QTest::newRow("Metric") << "Metric" << QStringList{"323.9", "241.3", "207,000", "0.30", "9.81"}
                                << "Young's Modulus for Steel [Mpa]" << "Bending Stress  [MPa]";
    }
    void opening()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, boxes);
        QFETCH(QString, caption3);
        QFETCH(QString, stressCaption);
        TestProgram program(units);
        CalculatorWindow *w = openHdd();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Installation of Steel Vuzarizos by HDD - Pull Force and Installation "
                                                  "Stress Analysis (Revision: 10.0.0)"));
        QCOMPARE((QStringList{w->box(0)->text(), w->box(2)->text(), w->box(3)->text(), w->box(4)->text(),
                              w->box(8)->text()}),
                 boxes);
        QCOMPARE(w->caption(3)->text(), caption3);
        // ³ and ° are the Unicode characters of the design's code page.
        const bool metric = units == "Metric";
        QCOMPARE(w->caption(5)->text(), metric ? QStringLiteral("Mud Weight [kN/m\u00B3]") : QStringLiteral("Mud Weight [lbs/ft\u00B3]"));
        QCOMPARE(w->caption(21)->text(),
                 metric ? QStringLiteral("Pipe Exterior Volume [cm\u00B3/cm]") : QStringLiteral("Pipe Exterior Volume [ft\u00B3/ft]"));
        QCOMPARE(w->caption(12)->text(), QStringLiteral("Half of the Angle of Inclination [\u00B0]"));
        QCOMPARE(w->caption(48)->text(), metric ? QStringLiteral("Total Pull Force [kN]") : QStringLiteral("Total Pull Force [lbs]"));
        QVERIFY(w->caption(48)->font().bold());
        QCOMPARE(w->headerBox(2)->text(), ShortDate(TestProgram::today()));
        QCOMPARE(w->pages()->count(), 4);
        QCOMPARE(w->pages()->currentIndex(), 0);
        QVERIFY(w->pages()->isTabEnabled(2));
        QVERIFY(!w->pages()->isTabEnabled(3));
        QCOMPARE(resultTexts(w), QStringList(29, QString()));
        QVERIFY(!filledWithWater(w));
        QVERIFY(w->findChild<QRadioButton *>("Option2")->isChecked());
        // The grids open with their stored texts, the stress rows naming the units.
        QCOMPARE(stressGrid(w, 0)->cell(1, 1), QStringLiteral("Point: \"B\""));
        QCOMPARE(stressGrid(w, 0)->cell(3, 1), stressCaption);
        QCOMPARE(stressGrid(w, 3)->cell(1, 4), QStringLiteral("PASS/FAIL"));
        QVERIFY(gridValuesEmpty(w));
        // The picker shows its first line pipe, the boxes the window's defaults.
        QCOMPARE(listNamed(w, "APICombo1")->currentText(), QStringLiteral(" 1/8"));
        QCOMPARE(listNamed(w, "APICombo4")->currentText(), QStringLiteral("A25"));
        QVERIFY(!listNamed(w, "APICombo2")->isEditable());
        QVERIFY(!listNamed(w, "APICombo4")->isEditable());
        QVERIFY(listNamed(w, "Combo2ASTM")->isEditable());
        QVERIFY(program.messages.messages.isEmpty());
    }

    // Opened by a loader, the date waits for the stored one.
    void openingForAProject()
    {
        TestProgram program;
        testState().SelectedProjectName = QStringLiteral("Crossing");
        CalculatorWindow *w = openHdd();
        QCOMPARE(w->headerBox(2)->text(), QString());
        testState().SelectedProjectName.clear();
    }

    void workedCase_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QList<int>>("boxes");
        QTest::addColumn<QStringList>("shows");
        // The worked example of the pull force method, boxes 20 to 48.
        QTest::newRow("English") << "English" << workedEnglish << QList<int>{}
                                 << QStringList{"49.56", "0.89", "0.79", "0.00", "79.80", "-30.236", "3,573", "9,613",
                                                "15,287", "15,287", "8,224", "2,467", "7,210", "12,935", "28,222",
                                                "9,071", "24,033", "33,104", "61,326", "12,428", "3,729", "7,210",
                                                "13,876", "75,202", "3,573", "9,613", "11,086", "86,288", "86,288"};
        // Metric: air weight 49.561875 lb/ft x 0.01459 = 0.7231 kN/m; the outside volume
        // (12.75/24)² π = 0.88664 ft³/ft x 929 = 823.69 cm³/cm; the inside 729.63; water 0;
        // the total 86,288 lb x 0.0044482216 = 383.83 kN.
        QTest::newRow("Metric") << "Metric" << workedMetric << QList<int>{20, 21, 22, 23, 48}
                                << QStringList{"0.723", "823.69", "729.63", "0.00", "383.8"};
    }
    void workedCase()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, inputs);
        QFETCH(QList<int>, boxes);
        QFETCH(QStringList, shows);
        TestProgram program(units);
        CalculatorWindow *w = openHdd();
        typeInto(w, inputs);
        w->pages()->setCurrentIndex(1);
        w->calculateButton()->click();
        QVERIFY(program.messages.messages.isEmpty());
        if (boxes.isEmpty()) {
            QCOMPARE(resultTexts(w), shows);
        } else {
            for (int i = 0; i < boxes.size(); ++i)
                QCOMPARE(w->box(boxes[i])->text(), shows[i]);
        }
        QCOMPARE(w->pages()->currentIndex(), 2);
        QVERIFY(w->pages()->isTabEnabled(3));
    }

    // One row's entry as the method receives it: a Metric entry converted by its row, Young's
    // modulus from ksi to psi.
    void enteredValues_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("id");
        QTest::addColumn<double>("entered");
        QTest::addColumn<QString>("held"); // at the decimals that show the conversion
        QTest::addColumn<int>("decimals");
        QTest::newRow("508 mm diameter") << "Metric" << "outsideDiameter" << 508.0 << "20.000" << 3;
        QTest::newRow("12.7 mm wall") << "Metric" << "wallThickness" << 12.7 << "0.500" << 3;
        QTest::newRow("241.3 MPa SMYS") << "Metric" << "smys" << 241.3 << "34998" << 0; // 35,000 - (241.3165 - 241.3) / 0.006894757 = 34,997.6
        QTest::newRow("29,000 ksi") << "English" << "youngsModulus" << 29000.0 << "29000000" << 0;
        QTest::newRow("200,000 MPa modulus") << "Metric" << "youngsModulus" << 200000.0 << "29007549" << 0;
        QTest::newRow("11.78 kN/m3 mud") << "Metric" << "mudWeight" << 11.78 << "74.99" << 2;
        QTest::newRow("0.35 kPa drag") << "Metric" << "fluidDrag" << 0.35 << "0.0508" << 4;
        QTest::newRow("304.8 m length") << "Metric" << "lengthAB" << 304.8 << "1000.0" << 1;
        QTest::newRow("12 degrees Metric") << "Metric" << "angleAB" << 12.0 << "12" << 0;
        QTest::newRow("12 degrees English") << "English" << "angleAB" << 12.0 << "12" << 0;
        QTest::newRow("negative ratio kept") << "Metric" << "soilFriction" << -5.0 << "-5" << 0;
    }
    void enteredValues()
    {
        QFETCH(QString, units);
        QFETCH(QString, id);
        QFETCH(double, entered);
        QFETCH(QString, held);
        QFETCH(int, decimals);
        const UnitSystem system = units == "Metric" ? UnitSystem::Metric : UnitSystem::English;
        FormulaInputs in;
        for (int i = 0; i < 20; ++i) {
            const BoxSpec *row = hddSpec().box(i);
            in.set(i, row->id, row->id == id ? row->quantity.working(entered, system) : 0);
        }
        in.set(hdd::kWaterRow, QStringLiteral("filledWithWater"), 1);
        const HddInputs h = hddInputsOf(in);
        const QList<QPair<QString, double>> fields{
            {"outsideDiameter", h.outsideDiameter}, {"wallThickness", h.wallThickness}, {"smys", h.smys},
            {"youngsModulus", h.youngsModulus}, {"poissonsRatio", h.poissonsRatio}, {"mudWeight", h.mudWeight},
            {"soilFriction", h.soilFriction}, {"fluidDrag", h.fluidDrag}, {"waterDensity", h.waterDensity},
            {"lengthAB", h.lengthAB}, {"angleAB", h.angleAB}, {"lengthBC", h.lengthBC}, {"halfAngleBC", h.halfAngleBC},
            {"radiusBC", h.radiusBC}, {"lengthCD", h.lengthCD}, {"lengthDE", h.lengthDE}, {"halfAngleDE", h.halfAngleDE},
            {"radiusDE", h.radiusDE}, {"lengthEF", h.lengthEF}, {"angleEF", h.angleEF}};
        QCOMPARE(fields.size(), 20);
        for (const auto &[name, value] : fields) {
            if (name == id)
                QCOMPARE(QString::number(value, 'f', decimals), held);
            else
                QCOMPARE(value, 0.0);
        }
        QVERIFY(!h.filledWithWater);
    }

    // The stress grids of the worked example (D 12.75, t 0.375, Fy 35,000, E 29,000 ksi):
    // A = π/4 (12.75² - 12²) = 14.579 in²; Ft = 0.9 Fy = 31,500; D/t = 34 is under
    // 1,500,000/Fy = 42.9, so Fb = 0.75 Fy = 26,250; Fhe = 0.88 E (t/D)² = 22,076 lies
    // between 0.55 Fy and 1.6 Fy, so Fhc = 0.45 Fy + 0.18 Fhe = 19,724 and the hoop
    // allowable Fhc/1.5 = 13,149. At "B" fa = 15,287/14.579 = 1,049; at "C" fb =
    // E D/(24 R) = 29e6 x 12.75/(24 x 1719) = 8,962; at "D" hC = 400 sin 10° + 1719 (1 - cos 10°)
    // = 95.57 ft, P = 90 x 0.1336806 x 95.57/19.25 = 59.73 psi and fh = D P/(2t) = 1,015;
    // at "F" no mud pressure.
    void workedCaseGrids_data()
    {
        QTest::addColumn<int>("grid");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("shows");
        QTest::newRow("B tensile") << 0 << 2 << 2 << "1,049";
        QTest::newRow("B Ft") << 0 << 2 << 3 << "31,500";
        QTest::newRow("B bending") << 0 << 3 << 2 << "0";
        QTest::newRow("C bending") << 1 << 3 << 2 << "8,962";
        QTest::newRow("C Fb") << 1 << 3 << 3 << "26,250";
        QTest::newRow("C verdict") << 1 << 3 << 4 << "Pass";
        QTest::newRow("D hoop") << 2 << 4 << 2 << "1,015";
        QTest::newRow("D hoop allowable") << 2 << 4 << 3 << "13,149";
        QTest::newRow("F hoop") << 4 << 4 << 2 << "0";
        QTest::newRow("F unity 2 allowable") << 4 << 6 << 3 << "1.00";
    }
    void workedCaseGrids()
    {
        QFETCH(int, grid);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, shows);
        TestProgram program;
        CalculatorWindow *w = openHdd();
        typeInto(w, workedEnglish);
        w->calculateButton()->click();
        QCOMPARE(stressGrid(w, grid)->cell(row, col), shows);
    }

    // A fault writes nothing: the message, every result and grid cell empty, the inputs as
    // they were. A box at fault (outside its domain, or disagreeing with its pipe) comes
    // forward on its page with the caret in it; a fault of the method alone (a bend model
    // that never converges) leaves the page in front as it was.
    void numericFault_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero wall") << 1 << "0";
        QTest::newRow("wall of the diameter") << 1 << "12.75";
        QTest::newRow("zero SMYS") << 2 << "0";
        QTest::newRow("zero modulus") << 3 << "0";
        QTest::newRow("zero diameter") << 0 << "0";
        // A friction of 14 makes each bend pass raise the average load by more than 10 %:
        // the bend model stops at its pass limit.
        QTest::newRow("never converges") << 6 << "14";
        QTest::newRow("huge diameter") << 0 << "1e308";
        // Outside the inputs' physical domains: each computed a result before.
        QTest::newRow("negative C - D length") << 14 << "-400";
        QTest::newRow("negative radius") << 13 << "-1719";
        QTest::newRow("zero radius") << 17 << "0";
        QTest::newRow("angle of 400") << 10 << "400";
        QTest::newRow("negative half angle") << 12 << "-5";
        QTest::newRow("negative drag coefficient") << 7 << "-5";
        QTest::newRow("negative soil friction") << 6 << "-0.3";
        QTest::newRow("Poisson's ratio of -0.3") << 4 << "-0.3";
        QTest::newRow("negative modulus") << 3 << "-29,000";
        QTest::newRow("negative mud weight") << 5 << "-90";
        QTest::newRow("zero water density") << 8 << "0";
        // Mud drag on "E - F" of 1e14 ft, the last section: D x 12 pi x L x drag = 12.75 x
        // 37.699 x 1e14 x 0.05 = 2.4e15 lb, more than any mask can show.
        QTest::newRow("E - F of 1e14 ft") << 18 << "1e14";
    }
    void numericFault()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        TestProgram program;
        CalculatorWindow *w = openHdd();
        typeInto(w, workedEnglish);
        w->calculateButton()->click();
        QVERIFY(!w->box(48)->text().isEmpty());
        // Typed as the engineer types it: the box last edited, which a fault no domain names
        // (the bend model never converging) blames.
        w->box(box)->setFocus();
        w->box(box)->selectAll();
        QTest::keyClicks(w->box(box), text);
        w->pages()->setCurrentIndex(1);
        QStringList inputs;
        for (int i = 0; i < 20; ++i)
            inputs << w->box(i)->text();
        w->calculateButton()->click();
        QCOMPARE(program.messages.lastText(), outOfRange);
        QCOMPARE(resultTexts(w), QStringList(29, QString()));
        QVERIFY(gridValuesEmpty(w));
        for (int i = 0; i < 20; ++i)
            QCOMPARE(w->box(i)->text(), inputs[i]);
        QVERIFY(w->pages()->currentWidget()->isAncestorOf(w->box(box)));
        QCOMPARE(w->focusWidget(), static_cast<QWidget *>(w->box(box)));
        QVERIFY(!w->pages()->isTabEnabled(3));
    }

    // A box that is not a number: beep, its page in front, the box emptied with the focus,
    // no message, the results of the last calculation untouched.
    void notANumber_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<int>("page");
        QTest::newRow("mud weight") << 5 << 0;
        QTest::newRow("C - D length") << 14 << 1;
    }
    void notANumber()
    {
        QFETCH(int, box);
        QFETCH(int, page);
        TestProgram program;
        CalculatorWindow *w = openHdd();
        typeInto(w, workedEnglish);
        w->calculateButton()->click();
        const QStringList before = resultTexts(w);
        QVERIFY(!stressGrid(w, 1)->cell(3, 2).isEmpty());
        w->box(box)->setText(QStringLiteral("abc"));
        w->box(box + 3)->setText(QStringLiteral("xyz")); // later boxes are not looked at
        w->pages()->setCurrentIndex(2);
        w->calculateButton()->click();
        QCOMPARE(program.messages.beeps, 1);
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(w->pages()->currentIndex(), page);
        QCOMPARE(w->box(box)->text(), QString());
        QCOMPARE(w->focusWidget(), w->box(box));
        QCOMPARE(w->box(box + 3)->text(), QStringLiteral("xyz"));
        // The texts written were edits: no earlier result stands beside them.
        QCOMPARE(resultTexts(w), QStringList(before.size(), QString()));
        QCOMPARE(stressGrid(w, 1)->cell(3, 2), QString());
    }

    // Every input takes junk, blanks, zero, negatives, huge values and angles of any size:
    // the beep or the out-of-range message, never "inf" or "nan", never a crash or hang.
    void badInput()
    {
        TestProgram program;
        CalculatorWindow *w = openHdd();
        const QStringList texts{"", "junk", "0", "-5", "1e308", "-1e308", "7200", "1e-300"};
        for (int box = 0; box < 20; ++box) {
            for (const QString &text : texts) {
                typeInto(w, workedEnglish);
                w->box(box)->setText(text);
                program.messages.clear();
                w->calculateButton()->click();
                const QString shown = everyText(w).toLower();
                QVERIFY2(!shown.contains("inf") && !shown.contains("nan"),
                         qPrintable(QStringLiteral("box %1 \"%2\"").arg(box).arg(text)));
                for (const platform::Message &m : program.messages.messages)
                    QCOMPARE(m.text, outOfRange);
            }
        }
    }

    // A result computed from other inputs goes with the edit that changes them.
    void editEmptiesResults()
    {
        TestProgram program;
        CalculatorWindow *w = openHdd();
        typeInto(w, workedEnglish);
        w->calculateButton()->click();
        QTest::keyClick(w->box(10), Qt::Key_5);
        QCOMPARE(w->box(48)->text(), QString());
        QVERIFY(gridValuesEmpty(w));
        QVERIFY(!w->pages()->isTabEnabled(3));
        // Typing into a result box is the user's own business.
        w->box(10)->setText(QStringLiteral("10"));
        w->calculateButton()->click();
        QTest::keyClick(w->box(30), Qt::Key_1);
        QCOMPARE(w->box(48)->text(), QStringLiteral("86,288"));
    }

    void buttons()
    {
        TestProgram program;
        CalculatorWindow *w = openHdd();
        button(w, "Command7")->click(); // the stress page is out of reach before a calculation
        QVERIFY(w->pages()->currentIndex() != 3);
        button(w, "Command1")->click();
        QCOMPARE(w->pages()->currentIndex(), 1);
        // Each "Clear" stands on the page whose inputs it empties.
        for (const auto &[name, page] : {std::pair{"Command5", 0}, std::pair{"Command6", 1}}) {
            QCOMPARE(button(w, name)->text(), QStringLiteral("Clear"));
            QVERIFY(w->pages()->widget(page)->isAncestorOf(button(w, name)));
        }
        button(w, "Command6")->click();
        for (int i = 9; i <= 19; ++i)
            QCOMPARE(w->box(i)->text(), QString());
        QCOMPARE(w->focusWidget(), w->box(9));
        QCOMPARE(w->box(0)->text(), QStringLiteral("12.75"));
        button(w, "Command5")->click();
        const QStringList kept{w->box(3)->text(), w->box(4)->text(), w->box(6)->text(), w->box(7)->text(),
                               w->box(8)->text()};
        QCOMPARE(kept, (QStringList{"30,000", "0.30", "0.30", "0.05", "62.40"}));
        for (int i : {0, 1, 2, 5})
            QCOMPARE(w->box(i)->text(), QString());
        QCOMPARE(w->focusWidget(), w->box(0));
    }

    // "Clear" empties inputs the results were computed from: the results go with them.
    // "Next  ->" on the results page reaches the stress page once it is unlocked.
    void clearAfterCalculation_data()
    {
        QTest::addColumn<QString>("clear");
        QTest::newRow("pipe") << "Command5";
        QTest::newRow("profile") << "Command6";
    }
    void clearAfterCalculation()
    {
        QFETCH(QString, clear);
        TestProgram program;
        CalculatorWindow *w = openHdd();
        typeInto(w, workedEnglish);
        w->calculateButton()->click();
        button(w, "Command7")->click();
        QCOMPARE(w->pages()->currentIndex(), 3);
        button(w, qPrintable(clear))->click();
        QCOMPARE(resultTexts(w), QStringList(29, QString()));
        QVERIFY(gridValuesEmpty(w));
        QVERIFY(!w->pages()->isTabEnabled(3));
    }

    // Value and header boxes select their whole text on taking the focus; the notes keep
    // the caret.
    void selectOnFocus()
    {
        TestProgram program;
        CalculatorWindow *w = openHdd();
        w->activateWindow();
        for (const auto &[e, page] : {std::pair{w->box(3), 0}, std::pair{w->box(12), 1}, std::pair{w->box(40), 2},
                                      std::pair{w->headerBox(0), 0}}) {
            w->pages()->setCurrentIndex(page);
            e->setText(QStringLiteral("14.71"));
            e->deselect();
            e->setFocus();
            QTRY_COMPARE(e->selectedText(), QStringLiteral("14.71"));
        }
        w->notesBox()->setPlainText(QStringLiteral("old notes"));
        w->notesBox()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), w->notesBox());
        QCOMPARE(w->notesBox()->textCursor().selectedText(), QString());
    }

    void picker_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<bool>("standard");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QStringList>("boxes"); // 0, 1, 2 after the pick
        QTest::newRow("API 5 9/16 English") << "English" << false << " 5 9/16" << QStringList{"5.56", "0.083", "25,000"};
        QTest::newRow("API 5 9/16 Metric") << "Metric" << false << " 5 9/16" << QStringList{"141.3", "2.1", "172.4"};
        QTest::newRow("API 6 5/8 English") << "English" << false << " 6 5/8" << QStringList{"6.63", "0.083", "30,000"};
        QTest::newRow("API 2 3/8 English") << "English" << false << " 2 3/8" << QStringList{"2.38", "0.083", "25,000"};
        QTest::newRow("API 18 Metric") << "Metric" << false << " 18" << QStringList{"457.0", "", ""};
        QTest::newRow("ASTM 2 English") << "English" << true << "2" << QStringList{"2.375", "", ""};
        QTest::newRow("ASTM 18 Metric") << "Metric" << true << "18" << QStringList{"457.2", "", ""};
    }
    void picker()
    {
        QFETCH(QString, units);
        QFETCH(bool, standard);
        QFETCH(QString, size);
        QFETCH(QStringList, boxes);
        TestProgram program(units);
        CalculatorWindow *w = openHdd();
        if (standard)
            QTest::mouseClick(steelPipeSelectorOf(*w)->standardOption(), Qt::LeftButton);
        QVERIFY(userPick(listNamed(w, standard ? "Combo1ASTM" : "APICombo1"), size));
        QCOMPARE(w->box(0)->text(), boxes[0]);
        // The first wall and grade of the size: compared where the size's table row is known.
        if (!boxes[1].isEmpty()) {
            QCOMPARE(w->box(1)->text(), FormatMask(ParseNumber(listNamed(w, "APICombo2")->itemText(0)).value(),
                                                   units == "Metric" ? "0.0" : "0.000"));
            QCOMPARE(w->box(2)->text(), boxes[2]);
        } else if (standard) {
            QCOMPARE(w->box(1)->text(), QString()); // the switch emptied it and the size pick leaves it
            QCOMPARE(w->box(2)->text(), QString());
        } else {
            QVERIFY(!w->box(1)->text().isEmpty());
            QCOMPARE(w->box(2)->text(), units == "Metric" ? QStringLiteral("206.8") : QStringLiteral("30,000"));
        }
    }

    // A size pick replaces a grade picked before with the size's first grade, and a pick
    // changes the pipe the results were computed for: they go.
    void pickAfterCalculation()
    {
        TestProgram program;
        CalculatorWindow *w = openHdd();
        typeInto(w, workedEnglish);
        w->calculateButton()->click();
        QVERIFY(w->pages()->isTabEnabled(3));
        QVERIFY(userPick(listNamed(w, "APICombo4"), "X52"));
        QCOMPARE(w->box(2)->text(), QStringLiteral("52,000"));
        QCOMPARE(w->box(48)->text(), QString());
        QVERIFY(gridValuesEmpty(w));
        QVERIFY(!w->pages()->isTabEnabled(3));
        QVERIFY(userPick(listNamed(w, "APICombo1"), " 12 3/4"));
        QCOMPARE(w->box(2)->text(), QStringLiteral("30,000"));
        QCOMPARE(w->box(0)->text(), QStringLiteral("12.75"));
    }

    void pickerOptionsEmptyThePipe()
    {
        TestProgram program;
        CalculatorWindow *w = openHdd();
        QTest::mouseClick(steelPipeSelectorOf(*w)->standardOption(), Qt::LeftButton);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(w->box(i)->text(), QString());
        QCOMPARE(w->box(3)->text(), QStringLiteral("30,000"));
        QVERIFY(userPick(listNamed(w, "Combo3ASTM"), "ASTM A333 Grade 8"));
        QCOMPARE(w->box(2)->text(), QStringLiteral("75,000"));
        QTest::mouseClick(steelPipeSelectorOf(*w)->lineOption(), Qt::LeftButton);
        QCOMPARE(w->box(2)->text(), QString());
    }

    // Save asks for the header on the first page, with the focus in the box to fill (a
    // box of blanks is empty), then for every input: an empty one by the message alone, one
    // that is no number on its page with the focus in it. Nothing is stored.
    void saveRefused_data()
    {
        QTest::addColumn<int>("header");   // header box given the text, or -1
        QTest::addColumn<QString>("headerText");
        QTest::addColumn<int>("box");      // input box changed, or -1
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("focus"); // object name of the focused box, or empty
        const QString header =
            QStringLiteral("Please first complete project details. Project name and location are required.    ");
        const QString inputs = QStringLiteral("Please first complete calculation procedure. ");
        QTest::newRow("location empty") << 1 << "" << -1 << "" << header << 0 << "Text5(1)";
        QTest::newRow("location of blanks") << 1 << "   " << -1 << "" << header << 0 << "Text5(1)";
        QTest::newRow("name empty") << 0 << "" << -1 << "" << header << 0 << "Text5(0)";
        // An input changed after the calculation takes the results and locks their page,
        // where Save stands: nothing can be saved before the next calculation.
        QTest::newRow("radius empty") << -1 << "" << 17 << "" << QString() << 0 << "";
        QTest::newRow("drag not a number") << -1 << "" << 7 << "abc" << QString() << 0 << "";
    }
    void saveRefused()
    {
        QFETCH(int, header);
        QFETCH(QString, headerText);
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(int, page);
        QFETCH(QString, focus);
        TestProgram program;
        CalculatorWindow *w = openHdd();
        typeInto(w, workedEnglish);
        w->calculateButton()->click();
        w->headerBox(0)->setText(QStringLiteral("Line 1"));
        w->headerBox(1)->setText(QStringLiteral("River"));
        if (header >= 0)
            w->headerBox(header)->setText(headerText);
        if (box >= 0) {
            w->box(box)->setText(text);
            QVERIFY(w->resultsPageLocked());
            QVERIFY(!w->saveButton()->isEnabled());
            QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM pipe_hdd").toInt(), 0);
            return;
        }
        w->pages()->setCurrentIndex(3);
        w->saveButton()->setFocus();
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), message);
        QCOMPARE(program.messages.beeps, 1);
        QCOMPARE(w->pages()->currentIndex(), page);
        if (!focus.isEmpty())
            QCOMPARE(w->focusWidget()->objectName(), focus);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM pipe_hdd").toInt(), 0);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM projects").toInt(), 0);
    }

    void saveAndReopen()
    {
        TestProgram program;
        CalculatorWindow *w = openHdd();
        typeInto(w, workedEnglish);
        w->headerBox(0)->setText(QStringLiteral("Line 1"));
        w->headerBox(1)->setText(QStringLiteral("River"));
        w->notesBox()->setPlainText(QStringLiteral("bore under the river"));
        QTest::mouseClick(w->findChild<QRadioButton *>("Option1"), Qt::LeftButton);
        w->calculateButton()->click();
        w->saveButton()->click();
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(program.scalar("Projects.mdb", "SELECT table_name || '|' || form_id FROM projects WHERE project_name = "
                                                "'Line 1'")
                     .toString(),
                 QStringLiteral("pipe_hdd|frmHDD"));
        QCOMPARE(program.scalar("Projects.mdb", "SELECT option_water FROM pipe_hdd").toInt(), 1);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT pipe_smys FROM pipe_hdd").toDouble(), 35000.0);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT radius_2 FROM pipe_hdd").toDouble(), 1719.0);
        QStringList columns = program.scalar("Projects.mdb", "SELECT group_concat(name) FROM pragma_table_info('pipe_hdd')")
                                  .toString()
                                  .split(QLatin1Char(','));
        columns.removeOne(QStringLiteral("id")); // the store's own row key
        columns.sort();
        QStringList expected{"project_name_form", "project_location", "project_date", "project_notes",
                             "pipe_outside_diameter", "pipe_wall_thickness", "pipe_smys", "modulus_of_elasticity",
                             "poissons_ratio", "mud_weight", "soil_friction_coefficient", "fluid_drag_coefficient",
                             "water_density", "option_water", "m_length_a_b", "inclination_a_b", "m_length_b_c",
                             "inclination_b_c", "radius_1", "m_length_c_d", "m_length_d_e", "inclination_d_e",
                             "radius_2", "m_length_e_f", "inclination_e_f"};
        expected.sort();
        QCOMPARE(columns, expected);

        // The same name in other letter case is another project.
        w->headerBox(0)->setText(QStringLiteral("line 1"));
        w->saveButton()->click();
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM pipe_hdd").toInt(), 2);

        // Saved again as "Line 1" with "No": the overwrite keeps one row, now "No".
        w->headerBox(0)->setText(QStringLiteral("Line 1"));
        QTest::mouseClick(w->findChild<QRadioButton *>("Option2"), Qt::LeftButton);
        w->calculateButton()->click();
        program.messages.answers << platform::Answer::Yes;
        w->saveButton()->click();
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM pipe_hdd WHERE project_name_form = 'Line 1'").toInt(), 1);

        // Reopened into the open window: the stored inputs, the results and grids emptied,
        // the stress page locked again.
        QVERIFY(w->pages()->isTabEnabled(3));
        w->box(0)->setText(QStringLiteral("20"));
        openProject(QStringLiteral("frmHDD"), QStringLiteral("Line 1"));
        QCOMPARE(testState().SelectedProjectName, QString());
        QCOMPARE(w->box(0)->text(), QStringLiteral("12.75"));
        QCOMPARE(w->box(1)->text(), QStringLiteral("0.375"));
        QCOMPARE(w->box(2)->text(), QStringLiteral("35,000"));
        QCOMPARE(w->box(13)->text(), QStringLiteral("1,719.0"));
        QCOMPARE(w->headerBox(1)->text(), QStringLiteral("River"));
        QCOMPARE(w->notesText(), QStringLiteral("bore under the river"));
        QVERIFY(!filledWithWater(w));
        QCOMPARE(resultTexts(w), QStringList(29, QString()));
        QVERIFY(gridValuesEmpty(w));
        QVERIFY(!w->pages()->isTabEnabled(3));

        // "line 1" holds the first save, with water.
        openProject(QStringLiteral("frmHDD"), QStringLiteral("line 1"));
        QVERIFY(filledWithWater(w));
        QCOMPARE(w->headerBox(0)->text(), QStringLiteral("line 1"));
    }

    // The stress grids after a reopen, into a new window and into the open one that showed
    // the worked example's checks: the stored texts with the units, no values, the stress
    // page locked; Calculate on the restored inputs fills them again, "C" bending
    // E D/(24 R) = 29e6 x 12.75/(24 x 1719) = 8,962 psi against Fb = 0.75 x 35,000 = 26,250
    // (worked beside workedCaseGrids), and the stress report prints them.
    void stressGridsAfterReopen_data()
    {
        QTest::addColumn<bool>("intoOpenWindow");
        QTest::newRow("new window") << false;
        QTest::newRow("open window") << true;
    }
    void stressGridsAfterReopen()
    {
        QFETCH(bool, intoOpenWindow);
        TestProgram program;
        CalculatorWindow *w = openHdd();
        typeInto(w, workedEnglish);
        fillHeader(w, QStringLiteral("Crossing 2"));
        w->calculateButton()->click();
        w->saveButton()->click();
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(stressGrid(w, 1)->cell(3, 2), QStringLiteral("8,962"));
        if (!intoOpenWindow)
            closeWindow(QStringLiteral("frmHDD"));
        CalculatorWindow *again = openProject(QStringLiteral("frmHDD"), QStringLiteral("Crossing 2"));
        QVERIFY(again);
        QCOMPARE(again == w, intoOpenWindow);
        QVERIFY(gridValuesEmpty(again));
        QCOMPARE(stressGrid(again, 0)->cell(1, 1), QStringLiteral("Point: \"B\""));
        QCOMPARE(stressGrid(again, 1)->cell(3, 1), QStringLiteral("Bending Stress [psi]"));
        QVERIFY(!again->pages()->isTabEnabled(3));
        again->calculateButton()->click();
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(again->pages()->currentIndex(), 2);
        QVERIFY(again->pages()->isTabEnabled(3));
        QCOMPARE(stressGrid(again, 1)->cell(3, 2), QStringLiteral("8,962"));
        QCOMPARE(stressGrid(again, 1)->cell(3, 3), QStringLiteral("26,250"));
        QCOMPARE(stressGrid(again, 1)->cell(3, 4), QStringLiteral("Pass"));
        const report::Report r = FillHddStressReport(*again);
        QCOMPARE(r.text(4023 + 24 * 1 + 4 * (3 - 1) + (2 - 1)), QStringLiteral("8,962"));
    }

    // Metric SMYS with its decimal comes back whole.
    void reopenKeepsEveryDigit()
    {
        TestProgram program("Metric");
        CalculatorWindow *w = openHdd();
        w->headerBox(0)->setText(QStringLiteral("Metric line"));
        w->headerBox(1)->setText(QStringLiteral("Field"));
        w->calculateButton()->click();
        w->saveButton()->click();
        QCOMPARE(program.scalar("MProjects.mdb", "SELECT pipe_smys FROM pipe_hdd").toDouble(), 241.3);
        WindowHost::close(w);
        CalculatorWindow *reopened = openProject(QStringLiteral("frmHDD"), QStringLiteral("Metric line"));
        QVERIFY(reopened);
        QCOMPARE(reopened->box(2)->text(), QStringLiteral("241.3"));
        QCOMPARE(reopened->box(0)->text(), QStringLiteral("323.90"));
        QCOMPARE(reopened->headerBox(2)->text(), ShortDate(TestProgram::today()));
    }

    void pullForceReport_data()
    {
        QTest::addColumn<bool>("water");
        QTest::newRow("not filled") << false;
        QTest::newRow("filled") << true;
    }
    void pullForceReport()
    {
        QFETCH(bool, water);
        TestProgram program;
        CalculatorWindow *w = openHdd();
        typeInto(w, workedEnglish);
        if (water)
            QTest::mouseClick(w->findChild<QRadioButton *>("Option1"), Qt::LeftButton);
        w->calculateButton()->click();
        const report::Report r = FillCalculatorReport(*w);
        QCOMPARE(r.tag(), QStringLiteral("HDD - Pull Force and Installation Stress Analysis"));
        QCOMPARE(r.text(4017), QStringLiteral("HDD - Pull Force and Installation Stress Analysis"));
        QCOMPARE(r.text(4019), QStringLiteral("Pipe Outside Diameter [in.]"));
        QCOMPARE(r.text(4020), QStringLiteral("12.75"));
        QCOMPARE(r.text(4035), QStringLiteral("Pipe Filled with Water: "));
        QCOMPARE(r.text(4038), water ? QStringLiteral("Yes") : QStringLiteral("No"));
        QCOMPARE(r.text(4039), QStringLiteral("Straight Section \"A - B\" Downslope: "));
        QCOMPARE(r.text(4068), QStringLiteral("Straight Section \"E - F\" Upslope: "));
        QCOMPARE(r.text(4071), QStringLiteral("10"));
        QCOMPARE(r.text(4085), QStringLiteral("Total Pull Force [lbs]"));
        QCOMPARE(r.text(4083), w->box(48)->text());
        QCOMPARE(r.text(4082), w->box(25)->text());
        QCOMPARE(r.text(4056), QStringLiteral("Notes: "));
        const report::Item *title = r.layout().find(4017);
        QCOMPARE(title->box, QRect(1170, 2340, 7920, 360));
        QCOMPARE(r.layout().items.last().number, 4088);
    }

    void stressReport()
    {
        TestProgram program;
        CalculatorWindow *w = openHdd();
        typeInto(w, workedEnglish);
        w->headerBox(0)->setText(QStringLiteral("Line 9"));
        w->calculateButton()->click();
        const report::Report r = FillHddStressReport(*w);
        QCOMPARE(r.tag(), QStringLiteral("Vuzarizo Plexor - HDD Installation Stress Analysis"));
        QCOMPARE(r.text(4016), QStringLiteral("HDD - Installation Stress Analysis"));
        QCOMPARE(r.text(4017), QStringLiteral("Line 9"));
        for (int k = 0; k < 5; ++k)
            for (int row = 1; row <= 6; ++row)
                for (int col = 1; col <= 4; ++col)
                    QCOMPARE(r.text(4023 + 24 * k + 4 * (row - 1) + (col - 1)), stressGrid(w, k)->cell(row, col));
        QCOMPARE(r.text(4023), QStringLiteral("Point: \"B\""));
        QCOMPARE(r.text(4139), QStringLiteral("Unity Check: Tensile,Bending & Hoop Stress"));
        QCOMPARE(r.text(4051), QStringLiteral("Tensile Stress [psi]"));
        QCOMPARE(r.layout().find(4119)->box, QRect(1440, 9090, 4320, 270));
        QCOMPARE(r.layout().find(4142)->box, QRect(9450, 9090 + 270 + 4 * 180, 1710, 180));
        QCOMPARE(r.layout().items.size(), 145);

        button(w, "Command10")->click();
        auto *shown = WindowHost::area()->window()->findChild<report::ReportWindow *>("rptHDDStressAnalysis");
        QVERIFY(shown);
        QCOMPARE(shown->report()->text(4030), QStringLiteral("Pass"));
    }

    void designGuide_data()
    {
        QTest::addColumn<bool>("opens");
        QTest::newRow("no hdd.pdf") << false;
        QTest::newRow("opened") << true;
    }
    void designGuide()
    {
        QFETCH(bool, opens);
        TestProgram program;
        program.shell.succeed = opens;
        CalculatorWindow *w = openHdd();
        button(w, "Command9")->click();
        QCOMPARE(program.shell.documents, QStringList{program.path("hdd.pdf")});
        if (opens) {
            QVERIFY(program.messages.messages.isEmpty());
            return;
        }
        QCOMPARE(program.messages.messages.size(), 1);
        QCOMPARE(program.messages.messages[0].title, QStringLiteral("Vuzarizo Plexor"));
        QCOMPARE(program.messages.messages[0].text, QStringLiteral("Error loading PRCI HDD Report. In order to view "
                                                                   "document Adobe Acrobat Reader should be installled"));
        QCOMPARE(program.messages.messages[0].icon, platform::Icon::Critical);
    }

    // F1 from a box inside a frame of a page reaches the window's help topic.
    void helpKey()
    {
        TestProgram program;
        CalculatorWindow *w = openHdd();
        w->pages()->setCurrentIndex(1);
        w->box(15)->setFocus();
        QTest::keyClick(w->box(15), Qt::Key_F1);
        QCOMPARE(program.messages.lastText(), QStringLiteral("Help file not found."));
    }

    // One schematic window, which stays when the calculator closes.
    void schematics()
    {
        TestProgram program;
        CalculatorWindow *w = openHdd();
        button(w, "Command8")->click();
        button(w, "Command8")->click();
        QCOMPARE(WindowHost::area()->window()->findChildren<QWidget *>("frmHDDSchematics").size(), 1);
        QWidget *s = WindowHost::find("frmHDDSchematics");
        QVERIFY(s);
        QCOMPARE(s->windowTitle(), QStringLiteral("HDD Schematics"));
        WindowHost::close(w);
        QVERIFY(WindowHost::find("frmHDDSchematics"));
        QVERIFY(!openCalculator("frmHDD"));
    }

    // The angle labels stand clear of the bends' dashed radial lines and above the ground,
    // inside the picture; the labels were once drawn across the radial lines.
    void schematicLabelsClearOfLines()
    {
        const QRectF picture(QPointF(0, 0), QSizeF(HddSchematicPicture().size()));
        const QList<HddSchematicLabel> labels = HddSchematicAngleLabels();
        QCOMPARE(labels.size(), 2);
        // The lines as drawn, one pixel wide, and the ground.
        QList<QLineF> drawnLines = HddSchematicConstructionLines();
        drawnLines << QLineF(QPointF(20, 40), QPointF(664, 40));
        QPainterPath lines;
        for (const QLineF &line : std::as_const(drawnLines)) {
            lines.moveTo(line.p1());
            lines.lineTo(line.p2());
        }
        QPainterPathStroker pen;
        pen.setWidth(1);
        const QPainterPath drawn = pen.createStroke(lines);
        for (const HddSchematicLabel &label : labels) {
            QVERIFY2(picture.contains(label.box), qPrintable(label.text));
            QVERIFY2(label.box.width() > 50, qPrintable(label.text)); // the text's own width, not an empty box
            QVERIFY2(!drawn.intersects(label.box), qPrintable(label.text));
        }
    }

    // The drilled length's dimension line runs level over the profile, clear of the bends'
    // dashed radial lines: its y stands outside the span they take down the picture, with a
    // gap wider than the pens; the radial lines once ran up through it.
    void schematicDimensionClearOfLines()
    {
        const QLineF dimension = HddSchematicDimensionLine();
        QCOMPARE(dimension.y1(), dimension.y2());
        QVERIFY(dimension.length() > 500); // F to A, over the whole profile
        const QList<QLineF> dashed = HddSchematicConstructionLines();
        QCOMPARE(dashed.size(), 4);
        double top = HddSchematicPicture().height(), bottom = 0;
        for (const QLineF &line : dashed) {
            top = std::min({top, line.y1(), line.y2()});
            bottom = std::max({bottom, line.y1(), line.y2()});
        }
        const double y = dimension.y1();
        QVERIFY2(y < top - 2 || y > bottom + 2,
                 qPrintable(QStringLiteral("the dimension line at y %1 crosses the dashed lines from y %2 to %3")
                                .arg(y).arg(top).arg(bottom)));
    }
};

PLEXOR_TEST(TestHddWindow)
#include "tst_hdd_window.moc"
