// The window that lowers a line in service: its opening, the worked example through the
// boxes in both units systems with the profile table and chart, the picker, the design
// factor list, the crosshair, the two print pages, bad input, the report, Save and reopen.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QValueAxis>
#include <QtTest>

#include "calc/movement/lowering_description.h"
#include "calc/movement/lowering_profile_view.h"
#include "framework/calculator_report.h"
#include "framework/calculator_window.h"
#include "framework/program_state.h"
#include "framework/results_grid.h"
#include "framework/window_component.h"
#include "platform/desktop.h"
#include "platform/report/report.h"
#include "tests/support/junk_input.h"
#include "tests/support/pdf_reading.h"
#include "tests/support/project_round.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"
#include "tests/support/window_driver.h"
#include "tests/support/chart_of.h"
#include "tests/support/window_geometry.h"

namespace {

const QString formId = QStringLiteral("frmAPI1117");

CalculatorWindow *openWindow() { return showCalculator(formId); }

// The profile table, chart and print pages of the window.
LoweringProfileView *profileOf(const CalculatorWindow *w) { return componentOf<LoweringProfileView>(*w); }

QComboBox *designFactorList(const CalculatorWindow *w) { return w->list(lowering::kDesignFactorListRow); }

// The worked example: 12 3/4 x 0.375 in X52 at 800 psi, 60 °F installed, 50 °F operating,
// lowered 2 ft with F 0.80 (by hand beside tst_movement_formulas).
const QStringList english{"1=12.75", "2=0.375", "3=12", "4=52,000", "5=29,000,000", "6=0.3",
                          "7=2",     "8=800",   "9=60", "10=50",    "11=0.80",       "12=0"};
const QStringList englishResults{"4,080", "1,885", "5,965", "191", "8,513", "27,122", "96.8"};

// The worked example in Metric: 323.85 mm x 9.525 mm, bore 304.8 mm, 0.6096 m, 5.515806 MPa,
// 15.5556 °C and 10 °C.
const QStringList metricInputs{"1=323.85", "2=9.525", "3=304.8", "4=358.5",   "5=199,948.0", "6=0.3",
                               "7=0.6096", "8=5.5158056", "9=15.5555556", "10=10", "11=0.80",   "12=0"};

QList<QPointF> chartPoints(CalculatorWindow *w) { return profileOf(w)->graph()->plot().curves.value(0).points; }

QList<QPointF> placeholder() { return {{float(-0.01), 0}, {50, 0}, {150, 0}, {350, 0}}; }

QStringList tableRow(CalculatorWindow *w, int row)
{
    const ResultsGrid *table = profileOf(w)->table();
    return {table->cell(row, 1), table->cell(row, 2)};
}

} // namespace

class TestLoweringWindow : public QObject {
    Q_OBJECT
private slots:
    void opening_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("modulus");
        QTest::addColumn<QString>("existingCaption");
        QTest::addColumn<QString>("unit");
        QTest::newRow("English") << "English" << "29,000,000" << "Se - Existing Longitudinal Stress [psi]" << "[ft]";
        QTest::newRow("Metric") << "Metric" << "199,948.0" << "Se - Existing Longitudinal Stress [Mpa]" << "[m]";
    }
    void opening()
    {
        QFETCH(QString, units);
        QFETCH(QString, modulus);
        QFETCH(QString, existingCaption);
        QFETCH(QString, unit);
        TestProgram program(units);
        CalculatorWindow *w = openWindow();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("API RP 1117 - Movement of In-Service Vuzarizos (Revision: 10.0.0)"));
        QCOMPARE(w->pages()->currentIndex(), 0);
        QVERIFY(w->resultsPageLocked());
        QCOMPARE(w->pages()->tabText(0), QStringLiteral("Design && Operational Parameters"));
        const QStringList factors = entries(designFactorList(w));
        QCOMPARE(factors.size(), 31);
        QCOMPARE(factors.first(), QStringLiteral("0.90"));
        QCOMPARE(factors.last(), QStringLiteral("0.60"));
        QCOMPARE(designFactorList(w)->currentText(), QStringLiteral("0.80"));
        // The opening's picks leave no box filled: only the modulus, Poisson's ratio and Sc.
        QStringList expected(20, QString());
        expected[5] = modulus;
        expected[6] = "0.3";
        expected[12] = "0.0";
        QCOMPARE(boxTexts(w, 0, 19), expected);
        QCOMPARE(w->caption(15)->text(), existingCaption);
        QCOMPARE(profileOf(w)->table()->rows(), 0);
        QCOMPARE(profileOf(w)->table()->heading(1), "Station-x " + unit);
        QCOMPARE(profileOf(w)->table()->heading(2), "Deflection " + unit);
        QCOMPARE(chartPoints(w), placeholder());
        QCOMPARE(profileOf(w)->graph()->plot().title, QStringLiteral("Preferred Trench Profile of the Lowering"));
        QCOMPARE(profileOf(w)->graph()->plot().x.title, "Trench Length " + unit);
        QCOMPARE(listNamed(w, "APICombo2")->currentText(), units == "English" ? "0.068" : "1.7");
    }

    // Each row in its frame and in no other, as the design lists them: the pipe's properties
    // down to Poisson's ratio, the design and operating data from the deflection on with the
    // design factor list on its box's line, the results on the other page.
    void rowFrames_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("frame");
        QTest::newRow("nominal size") << "Text1(0)" << "Frame1";
        QTest::newRow("Poisson's ratio") << "Text1(6)" << "Frame1";
        QTest::newRow("Poisson's ratio caption") << "Label1(6)" << "Frame1";
        QTest::newRow("deflection") << "Text1(7)" << "Frame2";
        QTest::newRow("deflection caption") << "Label1(7)" << "Frame2";
        QTest::newRow("design factor list") << "cboDF" << "Frame2";
        QTest::newRow("Sc") << "Text1(12)" << "Frame2";
        QTest::newRow("Sp") << "Text1(13)" << "Frame3";
        QTest::newRow("Ls") << "Text1(19)" << "Frame3";
    }
    void rowFrames()
    {
        QFETCH(QString, control);
        QFETCH(QString, frame);
        TestProgram program;
        CalculatorWindow *w = openWindow();
        QCOMPARE(frameFault(w, control, frame, {"Frame1", "Frame2", "Frame3"}), QString());
    }

    // The tab control as its design draws it, 6,972 twips (465 px) tall on both pages, and the
    // profile graph 3,015 twips (201 px) tall with its axis titles whole, the print buttons,
    // Save and Report under it inside the tab: a graph that grew to fit its titles beside an
    // empty legend made both pages 66 px taller, the room left empty above Calculate.
    void standsAsDrawn_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<int>("page");
        for (const char *units : {"English", "Metric"})
            for (int page : {0, 1})
                QTest::addRow("%s, page %d", units, page) << QString::fromLatin1(units) << page;
    }
    void standsAsDrawn()
    {
        QFETCH(QString, units);
        QFETCH(int, page);
        TestProgram program(units);
        CalculatorWindow *w = openWindow();
        QVERIFY(w);
        w->pages()->setCurrentIndex(page);
        QCoreApplication::processEvents();
        // A pixel's rounding of each edge, margin and border.
        constexpr int slack = 6;
        const QRect tab = placeIn(w, w->pages());
        QVERIFY2(tab.height() <= platform::twipsToPixels(6972) + slack, qPrintable(QString::number(tab.height())));
        if (page == 0)
            return;
        const QWidget *graph = profileOf(w)->graph();
        QVERIFY2(std::abs(graph->height() - platform::twipsToPixels(3015)) <= slack, qPrintable(QString::number(graph->height())));
        for (const char *name : {"Command4", "Command5", "Command3", "Command2"}) {
            const QWidget *button = w->buttonNamed(QLatin1String(name));
            QVERIFY(button);
            QVERIFY2(tab.contains(placeIn(w, button)), name);
        }
    }

    void workedExample()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow();
        typePairs(w, english);
        w->calculateButton()->click();
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(boxTexts(w, 13, 19), englishResults);
        QCOMPARE(w->pages()->currentIndex(), 1);
        QVERIFY(!w->resultsPageLocked());
        // 39 stations, 0 to 190 ft, and the trench's end.
        QCOMPARE(profileOf(w)->table()->rows(), 40);
        QCOMPARE(tableRow(w, 1), (QStringList{"0.0", "0.00"}));
        QCOMPARE(tableRow(w, 20), (QStringList{"95.0", "2.00"}));
        QCOMPARE(tableRow(w, 39), (QStringList{"190.0", "0.00"}));
        QCOMPARE(tableRow(w, 40), (QStringList{"190.739001344579", "0"}));
        const QList<QPointF> points = chartPoints(w);
        QCOMPARE(points.size(), 40);
        QCOMPARE(points.first(), QPointF(float(-0.01), float(0.01)));
        QCOMPARE(points[19], QPointF(95, float(-2.0 * 16 * 95 * 95 * 95.739001344579 * 95.739001344579
                                                / std::pow(190.739001344579, 4))));
        QCOMPARE(points.last(), QPointF(float(190.739001344579), 0));
        QVERIFY(points[19].y() < 0); // the curve hangs below the axis
    }

    // The chart's trench length axis starts at station 0, where the profile does, and
    // reaches its end: the stand-in point a hundredth left of station 0 widens it to no
    // round step below. Ends: the placeholder's 350; the worked example's L = 190.739 ft,
    // 190.739 × 0.3048 = 58.137 m in Metric; 3.72 ft lowered 0.001 ft.
    void profileAxisFromStart_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<double>("end");
        QTest::newRow("placeholder") << "English" << QStringList{} << 350.0;
        QTest::newRow("English") << "English" << english << 190.739;
        QTest::newRow("Metric") << "Metric" << metricInputs << 58.137;
        QStringList shallow = english;
        shallow[6] = QStringLiteral("7=0.001");
        QTest::newRow("under one station") << "English" << shallow << 3.72;
    }
    void profileAxisFromStart()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, inputs);
        QFETCH(double, end);
        TestProgram program(units);
        CalculatorWindow *w = openWindow();
        if (!inputs.isEmpty()) {
            typePairs(w, inputs);
            w->calculateButton()->click();
            QVERIFY(program.messages.messages.isEmpty());
        }
        const auto *x = qobject_cast<const QValueAxis *>(chartOf(profileOf(w)->graph())->axes(Qt::Horizontal).value(0));
        QVERIFY(x);
        QCOMPARE(x->min(), 0.0);
        QVERIFY2(x->max() >= end, qPrintable(QString::number(x->max())));
    }

    // In Metric the stations stay 5 ft apart; a yield strength is read as whole MPa.
    void metric()
    {
        TestProgram program(QStringLiteral("Metric"));
        CalculatorWindow *w = openWindow();
        typePairs(w, metricInputs);
        w->calculateButton()->click();
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(tableRow(w, 1).first(), QStringLiteral("0.00"));
        QCOMPARE(tableRow(w, 2).first(), QStringLiteral("1.52"));
        QCOMPARE(tableRow(w, 3).first(), QStringLiteral("3.05"));
        const QStringList at358half = boxTexts(w, 13, 19);
        // 358.5 MPa and 358 MPa are the same 51,924 psi; 359 MPa is not.
        w->box(4)->setText(QStringLiteral("358"));
        w->calculateButton()->click();
        QCOMPARE(boxTexts(w, 13, 19), at358half);
        w->box(4)->setText(QStringLiteral("359"));
        w->calculateButton()->click();
        QVERIFY(boxTexts(w, 13, 19) != at358half);
    }

    // Lowered 0.001 ft: L² = (77.4 + 493,425) / 35,635, L = 3.72 ft, under one station step.
    void trenchUnderOneStation()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow();
        typePairs(w, english);
        w->box(7)->setText(QStringLiteral("0.001"));
        w->calculateButton()->click();
        QCOMPARE(profileOf(w)->table()->rows(), 2);
        QCOMPARE(tableRow(w, 1), (QStringList{"0.0", "0.00"}));
        QVERIFY(profileOf(w)->table()->cell(2, 1).startsWith(QStringLiteral("3.72")));
        const QList<QPointF> points = chartPoints(w);
        QCOMPARE(points.size(), 2);
        QCOMPARE(points.first(), QPointF(float(-0.01), float(0.01)));
        QCOMPARE(points.last().y(), 0.0);
        QVERIFY(qAbs(points.last().x() - 3.72) < 0.01);
    }

    // Steps the method leaves undefined end in the out-of-range message, with no result,
    // no table and the chart back to its flat line.
    void undefinedSteps_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        // F 0.10 leaves 5,200 − 5,965 for the trench: no length exists.
        QTest::newRow("allowance below zero") << 11 << "0.10";
        // Sc 35,634 leaves 1 psi: L = √1.29645e9 = 36,006 ft, more than 5,001 stations.
        QTest::newRow("more than 5,001 stations") << 12 << "35634";
        // A bore of 14 in in a 12.75 in pipe: D³ − 0.8724 D d² < 0.
        QTest::newRow("Ls denominator below zero") << 3 << "14";
    }
    void undefinedSteps()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        TestProgram program;
        CalculatorWindow *w = openWindow();
        typePairs(w, english);
        w->calculateButton()->click();
        QCOMPARE(profileOf(w)->table()->rows(), 40);
        w->pages()->setCurrentIndex(0);
        w->box(box)->setText(text);
        w->calculateButton()->click();
        QCOMPARE(program.messages.messages.size(), 1);
        QCOMPARE(program.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
        QCOMPARE(boxTexts(w, 13, 19), QStringList(7, QString()));
        QCOMPARE(profileOf(w)->table()->rows(), 0);
        QCOMPARE(chartPoints(w), placeholder());
        QCOMPARE(w->pages()->currentIndex(), 0);
    }

    void designFactorPick()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow();
        typePairs(w, english);
        w->calculateButton()->click();
        QVERIFY(userPick(designFactorList(w), QStringLiteral("0.72")));
        QCOMPARE(w->box(11)->text(), QStringLiteral("0.72"));
        // A pick is an edit of box 11: its results go.
        QCOMPARE(boxTexts(w, 13, 19), QStringList(7, QString()));
        QVERIFY(w->resultsPageLocked());
    }

    void picker_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("smys");
        QTest::newRow("12 3/4") << "English" << " 12 3/4" << "12.75" << "30,000";
        // The " 4" line pipe of the tables is 4.000 in: at most 5.563 in, so "A25" comes first.
        QTest::newRow("4 in takes A25") << "English" << " 4" << "4.00" << "25,000";
        QTest::newRow("16 in Metric") << "Metric" << " 16" << "406.4" << "206.8";
        QTest::newRow("18 in Metric, whole mm") << "Metric" << " 18" << "457.0" << "206.8";
    }
    void picker()
    {
        QFETCH(QString, units);
        QFETCH(QString, size);
        QFETCH(QString, diameter);
        QFETCH(QString, smys);
        TestProgram program(units);
        CalculatorWindow *w = openWindow();
        QVERIFY(userPick(listNamed(w, "APICombo1"), size));
        QCOMPARE(w->box(0)->text(), size);
        QCOMPARE(w->box(1)->text(), diameter);
        QCOMPARE(w->box(4)->text(), smys);
        QCOMPARE(w->box(2)->text(), QString()); // no wall picked yet
    }

    // The bore follows the diameter the box shows; with none shown the bore is left empty.
    void wallPickWritesBore()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow();
        QVERIFY(userPick(listNamed(w, "APICombo1"), " 12 3/4"));
        QVERIFY(userPick(listNamed(w, "APICombo2"), "0.375"));
        QCOMPARE(w->box(2)->text(), QStringLiteral("0.375"));
        QCOMPARE(w->box(3)->text(), QStringLiteral("12.000"));
        w->box(1)->setText(QStringLiteral("12.8"));
        QVERIFY(userPick(listNamed(w, "APICombo2"), "0.500"));
        QCOMPARE(w->box(3)->text(), QStringLiteral("11.800"));
        w->box(1)->clear();
        QVERIFY(userPick(listNamed(w, "APICombo2"), "0.375"));
        QCOMPARE(w->box(2)->text(), QStringLiteral("0.375"));
        QCOMPARE(w->box(3)->text(), QString());
    }

    // Standard pipe: the size writes its name and diameter to three decimals and leaves the
    // SMYS; the wall writes the wall and bore; the grade, a pick-only list, writes the SMYS.
    void standardPipe()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow();
        w->findChild<QRadioButton *>("OptionASTM")->click();
        QComboBox *sizes = listNamed(w, "Combo1ASTM");
        QComboBox *grades = listNamed(w, "Combo3ASTM");
        QVERIFY(!sizes->isEditable() && !grades->isEditable());
        QVERIFY(listNamed(w, "Combo2ASTM")->isEditable());
        QCOMPARE(grades->currentText(), QStringLiteral("ASTM A53 Type F"));
        QVERIFY(userPick(sizes, "12"));
        QCOMPARE(boxTexts(w, 0, 4), (QStringList{"12", "12.750", "", "", ""}));
        QVERIFY(userPick(listNamed(w, "Combo2ASTM"), "0.375"));
        QCOMPARE(boxTexts(w, 2, 3), (QStringList{"0.375", "12.000"}));
        QVERIFY(userPick(grades, "ASTM A333 Grade 8"));
        QCOMPARE(w->box(4)->text(), QStringLiteral("75,000"));
    }

    void optionEmptiesPipeAndResults()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow();
        QVERIFY(userPick(listNamed(w, "APICombo1"), " 12 3/4"));
        typePairs(w, english);
        w->calculateButton()->click();
        QCOMPARE(boxTexts(w, 13, 19), englishResults);
        w->findChild<QRadioButton *>("OptionASTM")->click();
        QCOMPARE(boxTexts(w, 0, 4), QStringList(5, QString()));
        QCOMPARE(boxTexts(w, 13, 19), QStringList(7, QString()));
        QCOMPARE(boxTexts(w, 5, 12), english.mid(4).replaceInStrings(QRegularExpression("^\\d+="), QString()));
    }

    // A click on the chart marks the point clicked with a red horizontal and vertical line.
    void crosshair()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow();
        typePairs(w, english);
        w->calculateButton()->click();
        ProfileChart *g = profileOf(w)->graph();
        w->show();
        QSignalSpy clicked(g, &ProfileChart::pointClicked);
        const QPoint at = g->rect().center();
        QTest::mouseClick(g, Qt::LeftButton, {}, at);
        QCOMPARE(clicked.size(), 1);
        const double x = clicked.first().at(0).toDouble(), y = clicked.first().at(1).toDouble();
        QVERIFY(g->plot().horizontalLine && g->plot().verticalLine);
        QCOMPARE(g->plot().horizontalLine->at, y);
        QCOMPARE(g->plot().verticalLine->at, x);
        QCOMPARE(g->plot().verticalLine->color, QColor(Qt::red));
        QCOMPARE(g->plot().horizontalLine->color, QColor(Qt::red));
        // Inside the profile's range: the middle of the view is over the trench.
        QVERIFY(x > 0 && x < 191);
    }

    void printPages()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow();
        typePairs(w, english);
        w->calculateButton()->click();
        const report::Report table = profileOf(w)->tablePage();
        QCOMPARE(table.text(1), QStringLiteral("Lowering Profile Table"));
        const report::Item *rows = table.layout().find(2);
        QVERIFY(rows);
        QStringList texts;
        for (const report::TextPlacement &t : table.textPlacements())
            texts << t.text;
        QVERIFY(texts.contains(QStringLiteral("Station-x [ft]")));
        QVERIFY(texts.contains(QStringLiteral("Deflection [ft]")));
        QVERIFY(texts.contains(QStringLiteral("190.739001344579")));
        QVERIFY(table.savePdf(program.path("table.pdf")));
        QVERIFY(QFileInfo(program.path("table.pdf")).size() > 0);
        const report::Report graph = profileOf(w)->graphPage();
        QVERIFY(graph.savePdf(program.path("graph.pdf")));
        QVERIFY(QFileInfo(program.path("graph.pdf")).size() > 0);
        // The print buttons show their pages.
        QVERIFY(profileOf(w)->printTable());
        QVERIFY(profileOf(w)->printGraph());
        // 40 stations and a heading fit the one page (50 rows of 270 twips in 13,680).
        QCOMPARE(table.pageCount(), 1);
    }

    // A long trench goes on over further pages, the title and column headings on each.
    // Lowered 20 ft: L = √((7.74e7 × 20² + 3.87e7 × 12.75 × 20) / (0.80 × 52,000 − 5,965))
    // = √(4.08285e10 / 35,635) = 1,070.39 ft, so stations 0 to 1,070.0 (215 rows) and the row
    // of L: 216 rows. A page holds 13,680 / 270 = 50 rows, the heading and 49 stations:
    // pages of 49, 49, 49, 49 and 20 rows; the first ends at 240.0, the second starts at 245.0.
    void longTablePrintsOnSeveralPages()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow();
        QStringList deep = english;
        deep[6] = QStringLiteral("7=20");
        typePairs(w, deep);
        w->calculateButton()->click();
        QCOMPARE(profileOf(w)->table()->rows(), 216);
        const report::Report table = profileOf(w)->tablePage();
        QCOMPARE(table.pageCount(), 5);
        const auto texts = [&table](int page) {
            QStringList t;
            for (const report::TextPlacement &p : table.textPlacements(page))
                t << p.text;
            return t;
        };
        const QStringList first = texts(0), second = texts(1), last = texts(4);
        for (const QStringList &page : {first, second, last}) {
            QCOMPARE(page.count(QStringLiteral("Lowering Profile Table")), 1);
            QCOMPARE(page.count(QStringLiteral("Station-x [ft]")), 1);
            QCOMPARE(page.count(QStringLiteral("Deflection [ft]")), 1);
        }
        QVERIFY(first.contains(QStringLiteral("0.0")) && first.contains(QStringLiteral("240.0")));
        QVERIFY(!first.contains(QStringLiteral("245.0")));
        QVERIFY(second.contains(QStringLiteral("245.0")) && !second.contains(QStringLiteral("240.0")));
        QVERIFY(last.contains(QStringLiteral("1,070.0")));
        QVERIFY(last.contains(profileOf(w)->table()->cell(216, 1)));
        QCOMPARE(profileOf(w)->table()->cell(216, 1).left(7), QStringLiteral("1070.39"));
        // The station cells keep their full size: none drawn smaller to fit.
        for (const report::TextPlacement &p : table.textPlacements(1))
            if (p.text == QStringLiteral("245.0"))
                QCOMPARE(p.font.pixelSize(), 180);
        // Saved, every page is in the file, the last with the row of L.
        QVERIFY(table.savePdf(program.path("long.pdf")));
        const QStringList pages = pdfText(program.path("long.pdf")).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QCOMPARE(pages.size(), 5);
        QVERIFY(pages[4].contains(QStringLiteral("1,070.0")));
        QVERIFY(!pages[4].contains(QStringLiteral("240.0")));
    }

    void report()
    {
        TestProgram program(QStringLiteral("Metric"));
        CalculatorWindow *w = openWindow();
        const report::Report r = FillCalculatorReport(*w);
        QCOMPARE(r.text(4017), QStringLiteral("API RP 1117 - Movement of In-Service Vuzarizos"));
        QCOMPARE(r.text(4063), QStringLiteral("Reference: API RP 1117 Movement of In-Service Vuzarizos"));
        QCOMPARE(r.text(4047), QStringLiteral("Se - Existing Longitudinal Stress [Mpa]"));
        QCOMPARE(r.text(4029), QStringLiteral("Modulus of Elasticity of Steel [MPa]"));
        QCOMPARE(r.text(4031), QStringLiteral("199,948.0"));
        QCOMPARE(r.text(4062), QStringLiteral("Notes: "));
        QCOMPARE(r.tag(), QStringLiteral("Vuzarizo Plexor - API RP 1117 - Movement of In-Service Vuzarizos (Revision: 10.0.0)"));
    }

    void badInput()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow();
        checkJunkInEveryBox(
            w, program.messages, [w] { typePairs(w, english); w->pages()->setCurrentIndex(0); },
            {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {13, 14, 15, 16, 17, 18, 19});
        QVERIFY(profileOf(w)->table()->rows() <= kMaxProfileStations + 1);
    }

    // Only the inputs are kept: a reopened project shows no results, table or profile.
    void saveAndReopenProject()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow();
        QVERIFY(userPick(listNamed(w, "APICombo1"), " 12 3/4"));
        typePairs(w, english);
        w->calculateButton()->click();
        CalculatorWindow *again = saveAndReopen(w, QStringLiteral("Lowering 1"));
        QVERIFY(again);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT form_id FROM projects WHERE project_name = 'Lowering 1'").toString(),
                 formId);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT nominal_pipe_size FROM api_1117").toString(), QStringLiteral(" 12 3/4"));
        QCOMPARE(boxTexts(again, 0, 12),
                 (QStringList{" 12 3/4", "12.75", "0.375", "12.00", "52,000", "29,000,000", "0.30", "2.0", "800.0", "60.0",
                              "50.0", "0.80", "0.0"}));
        QCOMPARE(boxTexts(again, 13, 19), QStringList(7, QString()));
        QVERIFY(again->resultsPageLocked());
        QCOMPARE(profileOf(again)->table()->rows(), 0);
        QCOMPARE(chartPoints(again), placeholder());
    }

    // The pipe typed by hand, then its nominal size for the record: no calculation reads the
    // size, so the results and their page stay and Save stores the project at once. The pipe
    // picker's size writes the outside diameter, which the calculation reads: that pick
    // empties them.
    void sizeTypedAfterCalculateKeepsTheResults()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow();
        typePairs(w, english);
        w->calculateButton()->click();
        QCOMPARE(boxTexts(w, 13, 19), englishResults);
        w->box(0)->setFocus();
        QTest::keyClicks(w->box(0), QStringLiteral("12"));
        QCOMPARE(boxTexts(w, 13, 19), englishResults);
        QVERIFY(!w->resultsPageLocked());
        QCOMPARE(profileOf(w)->table()->rows(), 40);
        fillHeader(w, QStringLiteral("Lowering by hand"));
        w->save();
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(program.scalar("Projects.mdb", "SELECT nominal_pipe_size FROM api_1117").toString(), QStringLiteral("12"));

        QVERIFY(userPick(listNamed(w, "APICombo1"), " 12 3/4"));
        QCOMPARE(boxTexts(w, 13, 19), QStringList(7, QString()));
        QVERIFY(w->resultsPageLocked());
    }

    // Reopening into the open window leaves nothing of the earlier work beside the project.
    void reopenIntoOpenWindow()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow();
        typePairs(w, english);
        w->box(0)->setText(QStringLiteral(" 12 3/4"));
        fillHeader(w, QStringLiteral("Kept"));
        w->save();
        w->box(7)->setText(QStringLiteral("3"));
        w->calculateButton()->click();
        QVERIFY(profileOf(w)->table()->rows() > 0);
        QCOMPARE(openProject(formId, QStringLiteral("Kept")), w);
        QCOMPARE(w->box(7)->text(), QStringLiteral("2.0"));
        QCOMPARE(boxTexts(w, 13, 19), QStringList(7, QString()));
        QCOMPARE(profileOf(w)->table()->rows(), 0);
        QCOMPARE(chartPoints(w), placeholder());
        QVERIFY(w->resultsPageLocked());
    }

    // The profile after a reopen, into a new window and into the open one where a crosshair
    // marks the profile: the flat line unmarked, no stations; Calculate on the restored
    // worked example draws its profile again, 39 stations and the row of L = 190.739 ft (by
    // hand beside tst_movement_formulas).
    void profileAfterReopen_data()
    {
        QTest::addColumn<bool>("intoOpenWindow");
        QTest::newRow("new window") << false;
        QTest::newRow("open window") << true;
    }
    void profileAfterReopen()
    {
        QFETCH(bool, intoOpenWindow);
        TestProgram program;
        CalculatorWindow *w = openWindow();
        typePairs(w, english);
        w->box(0)->setText(QStringLiteral(" 12 3/4"));
        fillHeader(w, QStringLiteral("Profile"));
        w->calculateButton()->click();
        w->show();
        ProfileChart *g = profileOf(w)->graph();
        QTest::mouseClick(g, Qt::LeftButton, {}, g->rect().center());
        QVERIFY(g->plot().verticalLine);
        w->save();
        if (!intoOpenWindow)
            closeWindow(formId);
        CalculatorWindow *again = openProject(formId, QStringLiteral("Profile"));
        QVERIFY(again);
        QCOMPARE(again == w, intoOpenWindow);
        LoweringProfileView *profile = profileOf(again);
        QVERIFY(profile);
        QCOMPARE(profile->table()->rows(), 0);
        QCOMPARE(chartPoints(again), placeholder());
        QVERIFY(!profile->graph()->plot().horizontalLine && !profile->graph()->plot().verticalLine);
        again->calculateButton()->click();
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(again->pages()->currentIndex(), 1);
        QCOMPARE(profile->table()->rows(), 40);
        QCOMPARE(tableRow(again, 40), (QStringList{"190.739001344579", "0"}));
        QCOMPARE(chartPoints(again).last(), QPointF(float(190.739001344579), 0));
    }

    // A Metric project comes back from "MProjects.mdb" with every digit it was saved with.
    void metricProjectKeepsDigits()
    {
        TestProgram program(QStringLiteral("Metric"));
        CalculatorWindow *w = openWindow();
        typePairs(w, english);
        w->box(0)->setText(QStringLiteral(" 12 3/4"));
        w->box(4)->setText(QStringLiteral("358.5"));
        w->box(2)->setText(QStringLiteral("9.525"));
        CalculatorWindow *again = saveAndReopen(w, QStringLiteral("Metric 1"));
        QVERIFY(again);
        QCOMPARE(program.scalar("MProjects.mdb", "SELECT COUNT(*) FROM api_1117").toInt(), 1);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT COUNT(*) FROM api_1117").toInt(), 0);
        QCOMPARE(again->box(4)->text(), QStringLiteral("358.5"));
        QCOMPARE(again->box(2)->text(), QStringLiteral("9.525"));
    }

    // Names are told apart by letter case when a project is opened.
    void namesCountLetterCase()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow();
        typePairs(w, english);
        w->box(0)->setText(QStringLiteral(" 12 3/4"));
        fillHeader(w, QStringLiteral("Line 1"));
        w->save();
        closeWindow(formId);
        QVERIFY(!openProject(formId, QStringLiteral("line 1")));
        QVERIFY(openProject(formId, QStringLiteral("Line 1")));
    }

    // A box that holds no number is refused before anything is written.
    void saveRefusesTextThatIsNoNumber()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow();
        typePairs(w, english);
        w->box(0)->setText(QStringLiteral(" 12 3/4"));
        w->box(8)->setText(QStringLiteral("eight hundred"));
        fillHeader(w, QStringLiteral("Refused"));
        w->save();
        QCOMPARE(program.messages.messages.size(), 1);
        QVERIFY(program.messages.beeps > 0);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT COUNT(*) FROM projects").toInt(), 0);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT COUNT(*) FROM api_1117").toInt(), 0);
    }

    // Without the reference database the window says so once and still calculates.
    void missingReferenceDatabase()
    {
        TestProgram program;
        QVERIFY(program.damageStore(QStringLiteral("Plexor.mdb"), QStringLiteral("remove")));
        CalculatorWindow *w = openWindow();
        QVERIFY(w);
        QCOMPARE(program.messages.messages.size(), 1);
        QVERIFY(userPick(listNamed(w, "APICombo1"), " 12 3/4"));
        QCOMPARE(program.messages.messages.size(), 1);
        typePairs(w, english);
        w->calculateButton()->click();
        QCOMPARE(boxTexts(w, 13, 19), englishResults);
    }
};

PLEXOR_TEST(TestLoweringWindow)
#include "tst_lowering_window.moc"
