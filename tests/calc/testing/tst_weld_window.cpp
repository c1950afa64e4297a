// The weld imperfection assessment window: its pages and the locked RESULTS page, the grid
// and charts as a calculation fills them, bad input, the pipe picks, Print Graphs, the
// report, Save and reopen.
#include <QApplication>
#include <QFile>
#include <cmath>
#include <QGroupBox>
#include <QLabel>
#include <QHeaderView>
#include <QLineSeries>
#include <QValueAxis>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QLineEdit>
#include <QTextEdit>
#include <QtTest>

#include "calc/testing/weld_charts.h"
#include "calc/testing/weld_window.h"
#include "framework/calculator_report.h"
#include "framework/program_state.h"
#include "framework/results_grid.h"
#include "platform/report/report_window.h"
#include "tests/calc/testing/window_helpers.h"
#include "tests/support/test_main.h"
#include "tests/support/project_round.h"
#include "tests/support/test_program.h"
#include "tests/support/window_geometry.h"
#include "tests/support/chart_of.h"

using testing::PointReadingChart;

namespace {

const QString formId = QStringLiteral("frmAPI_1104");

CalculatorWindow *openWindow() { return showCalculator(formId); }
ResultsGrid *grid(CalculatorWindow *w) { return w->findChild<ResultsGrid *>(QStringLiteral("MSFlexGrid1")); }
PointReadingChart *graph(CalculatorWindow *w, int n)
{
    return w->findChild<PointReadingChart *>(QStringLiteral("Graph%1").arg(n));
}
QLineEdit *named(CalculatorWindow *w, const char *name) { return w->findChild<QLineEdit *>(QLatin1String(name)); }

QStringList gridRows(CalculatorWindow *w)
{
    QStringList out;
    for (int r = 1; r <= grid(w)->rows(); ++r)
        out << grid(w)->cell(r, 1) + " " + grid(w)->cell(r, 2) + " " + grid(w)->cell(r, 3);
    return out;
}

// Points each series of a chart draws.
QList<int> drawnPoints(PointReadingChart *g)
{
    QList<int> out;
    for (QAbstractSeries *s : chartOf(g)->series())
        out << int(static_cast<QXYSeries *>(s)->count());
    return out;
}

// X52 line pipe, 12 3/4 in x 0.375 in, CTOD 0.005 in (the hand-worked case of the search's
// tests): at 60,000 psi one row, a = 0.1875, c = 0.22, c / 1.5 = 0.1467; Lr-cutoff 1.140694.
const QStringList english60{"0= 12 3/4", "1=12.75", "2=0.375", "3=X52", "4=52,000", "5=0.005", "6=60000"};
// The same in mm and MPa: 52,000 psi = 358.527364 MPa, 60,000 psi = 413.685420 MPa,
// 30,070,000 psi = 207,325.34 MPa; the grid shows 0.1875 in = 4.7625 mm as 4.76,
// 0.22 in = 5.588 mm as 5.59 and 0.14667 in = 3.7253 mm as 3.73.
const QStringList metric60{"0= 12 3/4", "1=323.85", "2=9.525", "3=X52", "4=358.527364", "5=0.127", "6=413.68542"};

// The labels a value axis shows: its ticks evenly from its least to its greatest value,
// each written with the axis's printf-style format.
QStringList axisLabels(const QValueAxis *axis)
{
    QStringList out;
    const int ticks = axis->tickCount();
    for (int i = 0; i < ticks; ++i) {
        const double v = axis->min() + i * (axis->max() - axis->min()) / (ticks - 1);
        out << QString::asprintf(axis->labelFormat().toLatin1().constData(), v);
    }
    return out;
}

// What of a chart, its grid headings and readouts does not show whole, in words.
QStringList cutTexts(CalculatorWindow *w)
{
    QStringList out;
    for (int n = 1; n <= 2; ++n) {
        QChart *c = chartOf(graph(w, n));
        // Charts shorten an axis title to the length of the plot area along it.
        for (QAbstractAxis *axis : c->axes()) {
            const int length = QFontMetrics(axis->titleFont()).horizontalAdvance(axis->titleText());
            const qreal room = axis->orientation() == Qt::Vertical ? c->plotArea().height() : c->plotArea().width();
            if (length > room)
                out << QStringLiteral("Graph%1 axis title \"%2\": %3 of %4").arg(n).arg(axis->titleText()).arg(room).arg(length);
        }
        QLabel *prompt = w->findChild<QLabel *>(QStringLiteral("Graph%1Prompt").arg(n));
        const QRect shown = prompt->contentsRect();
        const QRect needed = prompt->fontMetrics().boundingRect(shown, Qt::TextWordWrap, prompt->text());
        if (needed.width() > shown.width() || needed.height() > shown.height())
            out << QStringLiteral("Graph%1 readout \"%2\"").arg(n).arg(prompt->text());
    }
    for (int c = 0; c < grid(w)->columnCount(); ++c)
        if (grid(w)->columnWidth(c) < grid(w)->horizontalHeader()->sectionSizeHint(c))
            out << QStringLiteral("heading \"%1\"").arg(grid(w)->heading(c + 1));
    const int columns = grid(w)->columnViewportPosition(grid(w)->columnCount() - 1)
                        + grid(w)->columnWidth(grid(w)->columnCount() - 1);
    if (columns > grid(w)->viewport()->width())
        out << QStringLiteral("grid columns beyond its width");
    return out;
}

} // namespace

class TestWeldWindow : public QObject {
    Q_OBJECT
private slots:
    void opening_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("modulus");
        QTest::addColumn<QStringList>("standardWalls");
        QTest::addColumn<QString>("unit");
        QTest::newRow("English") << "English" << "30,070,000" << QStringList{"0.068", "0.095"} << "[in.]";
        QTest::newRow("Metric") << "Metric" << "207,000" << QStringList{"1.7", "2.4"} << "[mm]";
    }
    void opening()
    {
        QFETCH(QString, units);
        QFETCH(QString, modulus);
        QFETCH(QStringList, standardWalls);
        QFETCH(QString, unit);
        TestProgram program(units);
        CalculatorWindow *w = openWindow();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("API 1104 - Appendix A: Option 2 Weld Imperfection Assessment (Revision: 13.0.0)"));
        QTabWidget *tabs = w->pages();
        QCOMPARE(tabs->tabText(0), QStringLiteral("INPUT VARIABLES"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("RESULTS"));
        QCOMPARE(tabs->currentIndex(), 0);
        QVERIFY(w->resultsPageLocked());
        QCOMPARE(named(w, "Text2")->text(), QStringLiteral("0.30"));
        QCOMPARE(named(w, "Text3")->text(), modulus);
        for (int i = 0; i <= 6; ++i)
            QCOMPARE(w->box(i)->text(), QString()); // though the size list shows " 1/8"
        QCOMPARE(named(w, "Text4")->text(), QString());
        QCOMPARE(listNamed(w, "APICombo1")->currentText(), QStringLiteral(" 1/8"));
        QCOMPARE(listNamed(w, "APICombo4")->currentText(), QStringLiteral("A25"));
        // Size and wall take picks only; the grade list also takes typing.
        QVERIFY(!listNamed(w, "APICombo1")->isEditable());
        QVERIFY(!listNamed(w, "APICombo2")->isEditable());
        QVERIFY(listNamed(w, "APICombo4")->isEditable());
        QCOMPARE(entries(listNamed(w, "Combo2ASTM")), standardWalls);
        QCOMPARE(listNamed(w, "Combo3ASTM")->currentText(), QStringLiteral("ASTM A53 Type F"));
        QCOMPARE(w->caption(1)->text(), "Nominal Outside Diameter " + unit);
        QCOMPARE(grid(w)->heading(3), " c - Corrected " + unit);
        QCOMPARE(w->findChild<QLabel *>("Label2")->text(), " a - Imperfection Height " + unit);
        QCOMPARE(w->findChild<QLabel *>("Label8")->text(), QStringLiteral("Lr-cutoff: Cutoff Stress Ratio"));
        QCOMPARE(grid(w)->rows(), 1);
        const chart::Plot &g1 = graph(w, 1)->plot();
        QCOMPARE(g1.title, QStringLiteral("API 1104 - Appendix A - Option 2"));
        QCOMPARE(g1.x.title, QStringLiteral("Allowable Length/Pipe Cicumference"));
        QCOMPARE(g1.y.title, QStringLiteral("Alowable Height/Pipe Wall Thickness"));
        QCOMPARE(g1.curves[0].name, QStringLiteral("Not Corrected"));
        QCOMPARE(g1.curves[0].color, QColor(Qt::red));
        QCOMPARE(g1.curves[1].name, QStringLiteral("Corrected with 1.5 Safety Factor"));
        QCOMPARE(g1.curves[1].color, QColor(Qt::blue));
        const chart::Plot &g2 = graph(w, 2)->plot();
        QCOMPARE(g2.title, QStringLiteral("API 1104 - Appendix A - Option 2 FAD/FAC"));
        QCOMPARE(g2.x.title, QStringLiteral("Lr - Stress Ratio"));
        QCOMPARE(g2.y.title, QStringLiteral("Kr - Toughness Ratio"));
        QCOMPARE(g2.curves[0].color, QColor(Qt::black));
        QCOMPARE(w->findChild<QLabel *>("Graph1Prompt")->text(), testing::kChartPrompt);
        QCOMPARE(w->headerBox(2)->text(), QStringLiteral("12/5/2026"));
    }

    // The hand-worked case in both units systems: one row, the cut-off ratio, RESULTS in
    // front; each chart draws its axis point and one point per row (Graph2 without the
    // extra point at Lr-cutoff).
    void calculate_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("modulus");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("English") << "English" << "30,070,000" << english60 << QStringList{"0.188 0.220 0.147"};
        QTest::newRow("Metric") << "Metric" << "207325.34" << metric60 << QStringList{"4.76 5.59 3.73"};
    }
    void calculate()
    {
        QFETCH(QString, units);
        QFETCH(QString, modulus);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, rows);
        TestProgram program(units);
        CalculatorWindow *w = openWindow();
        typePairs(w, inputs);
        named(w, "Text3")->setText(modulus);
        w->calculateButton()->click();
        QCOMPARE(said(program.messages), QStringList());
        QCOMPARE(gridRows(w), rows);
        QCOMPARE(named(w, "Text4")->text(), QStringLiteral("1.141"));
        QVERIFY(!w->resultsPageLocked());
        QCOMPARE(w->pages()->currentIndex(), 1);
        QCOMPARE(drawnPoints(graph(w, 1)), (QList<int>{2, 2}));
        QCOMPARE(drawnPoints(graph(w, 2)), (QList<int>{2}));
        // Graph1: (-0.000001, 0) then (beta, eta) = (0.01098, 0.5); the corrected curve
        // starts at (0.01098 / 1.5, 0).
        const chart::Plot &g1 = graph(w, 1)->plot();
        QCOMPARE(g1.curves[0].points[1], QPointF(float(0.01098), 0.5f));
        QCOMPARE(g1.curves[1].points[0], QPointF(float(0.01098 / 1.5), 0));
        QCOMPARE(graph(w, 2)->plot().curves[0].points[0], QPointF(0, float(-0.0001)));
    }

    // Each row in its frame and in no other, as the design lists them: the pipe's five rows
    // in "Pipe and Operational Data", the toughness and the applied stress in the frame
    // below it, Poisson's ratio and the modulus in the pipe picker's frame under its lists;
    // the cut-off ratio on RESULTS in none of them.
    void rowFrames_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("frame");
        QTest::newRow("nominal size") << "Text1(0)" << "Frame1";
        QTest::newRow("SMYS") << "Text1(4)" << "Frame1";
        QTest::newRow("SMYS caption") << "Label1(4)" << "Frame1";
        QTest::newRow("CTOD") << "Text1(5)" << "Frame2";
        QTest::newRow("CTOD caption") << "Label1(5)" << "Frame2";
        QTest::newRow("applied stress") << "Text1(6)" << "Frame2";
        QTest::newRow("Poisson's ratio") << "Text2" << "frmSelectPipe";
        QTest::newRow("Poisson's ratio caption") << "Label4(0)" << "frmSelectPipe";
        QTest::newRow("modulus") << "Text3" << "frmSelectPipe";
        QTest::newRow("cut-off ratio") << "Text4" << "";
        QTest::newRow("cut-off ratio caption") << "Label8" << "";
    }
    void rowFrames()
    {
        QFETCH(QString, control);
        QFETCH(QString, frame);
        TestProgram program;
        CalculatorWindow *w = openWindow();
        QCOMPARE(frameFault(w, control, frame, {"frmSelectPipe", "Frame1", "Frame2"}), QString());
    }

    // INPUT VARIABLES: the header over the pipe picker, which holds the steel's constants,
    // the pipe and the load frames beside them with "Calculate" under them. RESULTS after a
    // calculation: the two charts one over the other left of the grid, each with its prompt
    // under it filling at least the chart's rectangle of the design (7452 x 4092 and 7452 x
    // 3972 twips: 497 x 273 and 497 x 265 px at 96 dpi), the cut-off ratio under the grid,
    // then Print Graphs, Save and Report in one row.
    void arrangement()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow();
        const auto at = [w](const QWidget *c) { return placeIn(w, c); };
        const QWidget *picker = w->findChild<QWidget *>(QStringLiteral("frmSelectPipe"));
        QVERIFY(picker->isAncestorOf(named(w, "Text2")) && picker->isAncestorOf(named(w, "Text3")));
        QVERIFY(at(w->headerBox(0)->parentWidget()).bottom() < at(picker).top());
        const QRect pipe = at(w->frame(QStringLiteral("Frame1"))), load = at(w->frame(QStringLiteral("Frame2")));
        QVERIFY(at(picker).right() < pipe.left() && pipe.bottom() < load.top());
        QVERIFY(pipe.contains(at(w->box(0))) && load.contains(at(w->box(6))));
        QVERIFY(at(w->calculateButton()).top() > load.bottom());

        typePairs(w, english60);
        w->calculateButton()->click();
        QCOMPARE(w->pages()->currentIndex(), 1);
        QVERIFY(at(graph(w, 1)).bottom() < at(graph(w, 2)).top());
        QCOMPARE(at(graph(w, 1)).left(), at(graph(w, 2)).left());
        QVERIFY(at(w->findChild<QLabel *>("Graph1Prompt")).bottom() < at(graph(w, 2)).top());
        for (int n : {1, 2}) {
            const QRect chart = at(graph(w, n)) | at(w->findChild<QLabel *>(QStringLiteral("Graph%1Prompt").arg(n)));
            QVERIFY(chart.right() < at(grid(w)).left());
            QVERIFY2(chart.width() >= 497 && chart.height() >= (n == 1 ? 273 : 265), qPrintable(QString::number(n)));
        }
        QVERIFY(at(named(w, "Text4")).top() > at(grid(w)).bottom());
        int left = at(grid(w)).left() - 1;
        for (const char *name : {"Command4", "Command2", "Command1"}) {
            const QRect button = at(w->findChild<QPushButton *>(QLatin1String(name)));
            QVERIFY2(button.left() > left && button.top() > at(named(w, "Text4")).bottom(), name);
            QCOMPARE(button.top(), at(w->reportButton()).top());
            left = button.left();
        }
        QCOMPARE(w->findChild<QPushButton *>(QStringLiteral("Command4"))->text(), QStringLiteral("Print Graphs"));
    }

    // Ten rows at 40,000 psi: the heights fall to 0.019 and stop there; none is zero or less.
    void heightStop()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow();
        typePairs(w, {"0= 12 3/4", "1=12.75", "2=0.375", "3=X52", "4=52,000", "5=0.005", "6=40000"});
        w->calculateButton()->click();
        QCOMPARE(grid(w)->rows(), 10);
        QCOMPARE(grid(w)->cell(1, 1), QStringLiteral("0.188"));
        QCOMPARE(grid(w)->cell(10, 1), QStringLiteral("0.019"));
        QCOMPARE(grid(w)->cell(10, 2), QStringLiteral("2.510"));
        QCOMPARE(drawnPoints(graph(w, 1)), (QList<int>{11, 11}));
        QCOMPARE(drawnPoints(graph(w, 2)), (QList<int>{11}));
    }

    // INPUT VARIABLES to the front locks RESULTS; an edited input empties the results.
    void resultsPageFollowsTheInputs()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow();
        typePairs(w, english60);
        w->calculateButton()->click();
        w->pages()->setCurrentIndex(0);
        QVERIFY(w->resultsPageLocked());
        QCOMPARE(grid(w)->cell(1, 1), QStringLiteral("0.188")); // kept until an input changes
        w->calculateButton()->click();
        QVERIFY(!w->resultsPageLocked());
        QTest::keyClicks(w->box(6), "1");
        QVERIFY(w->resultsPageLocked());
        QCOMPARE(named(w, "Text4")->text(), QString());
        QCOMPARE(grid(w)->cell(1, 1), QString());
        QCOMPARE(drawnPoints(graph(w, 1)), (QList<int>{0, 0}));
    }

    // Values the method cannot take: the out-of-range message, RESULTS stays locked, nothing shown.
    void numericFaults_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero wall") << "Text1(2)" << "0";
        QTest::newRow("negative diameter") << "Text1(1)" << "-12.75";
        QTest::newRow("zero toughness") << "Text1(5)" << "0";
        QTest::newRow("zero yield") << "Text1(4)" << "0";
        QTest::newRow("yield with n = 0") << "Text1(4)" << "125714.28571428571";
        QTest::newRow("zero modulus") << "Text3" << "0";
        QTest::newRow("Poisson's ratio 1") << "Text2" << "1";
        QTest::newRow("Poisson's ratio -1") << "Text2" << "-1";
        QTest::newRow("1e308 stress") << "Text1(6)" << "1e308";
        QTest::newRow("-1e308 stress") << "Text1(6)" << "-1e308";
        QTest::newRow("1e308 diameter") << "Text1(1)" << "1e308";
        QTest::newRow("-1e308 wall") << "Text1(2)" << "-1e308";
        QTest::newRow("-1e308 modulus") << "Text3" << "-1e308";
        // Outside the inputs' physical domains.
        QTest::newRow("Poisson's ratio -0.3") << "Text2" << "-0.3";
        QTest::newRow("Poisson's ratio 0.6") << "Text2" << "0.6";
        QTest::newRow("negative modulus") << "Text3" << "-30070000";
        QTest::newRow("negative yield") << "Text1(4)" << "-60000";
        QTest::newRow("negative toughness") << "Text1(5)" << "-0.01";
    }
    void numericFaults()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        TestProgram program;
        CalculatorWindow *w = openWindow();
        typePairs(w, english60);
        w->findChild<QLineEdit *>(box)->setText(text);
        w->calculateButton()->click();
        QCOMPARE(said(program.messages), QStringList{"Input value(s) out of range !"});
        QVERIFY(w->resultsPageLocked());
        QCOMPARE(w->pages()->currentIndex(), 0);
        QCOMPARE(named(w, "Text4")->text(), QString());
        QCOMPARE(grid(w)->cell(1, 1), QString());
    }

    // Junk, emptiness and blanks in the boxes the calculation reads: the beep, the box
    // emptied, no message. The size and grade texts are not read.
    void notANumber_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        for (const char *box : {"Text2", "Text3", "Text1(1)", "Text1(2)", "Text1(4)", "Text1(5)", "Text1(6)"})
            for (const char *text : {"abc", "", "  "})
                QTest::newRow(qPrintable(QStringLiteral("%1 \"%2\"").arg(QLatin1String(box), QLatin1String(text))))
                    << QString::fromLatin1(box) << QString::fromLatin1(text);
    }
    void notANumber()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        TestProgram program;
        CalculatorWindow *w = openWindow();
        typePairs(w, english60);
        w->findChild<QLineEdit *>(box)->setText(text);
        w->calculateButton()->click();
        QCOMPARE(program.messages.beeps, 1);
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(w->findChild<QLineEdit *>(box)->text(), QString());
        QVERIFY(w->resultsPageLocked());
    }

    // A size pick picks its first wall; a grade pick writes grade and SMYS; the options
    // empty the pipe boxes and widen the grade box for the ASTM names.
    void picks()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow();
        QVERIFY(userPick(listNamed(w, "APICombo1"), " 2 3/8"));
        QCOMPARE(w->box(0)->text(), QStringLiteral(" 2 3/8"));
        QCOMPARE(w->box(1)->text(), QStringLiteral("2.38"));
        QCOMPARE(w->box(2)->text(), QStringLiteral("0.083"));
        QVERIFY(userPick(listNamed(w, "APICombo2"), "0.154"));
        QCOMPARE(w->box(2)->text(), QStringLiteral("0.154"));
        QVERIFY(userPick(listNamed(w, "APICombo4"), "X52"));
        QCOMPARE(w->box(3)->text(), QStringLiteral("X52"));
        QCOMPARE(w->box(4)->text(), QStringLiteral("52,000"));
        const int lineWidth = w->box(3)->width();
        w->findChild<QRadioButton *>("OptionASTM")->click();
        for (int i = 0; i <= 4; ++i)
            QCOMPARE(w->box(i)->text(), QString());
        QVERIFY(w->box(3)->maximumWidth() > lineWidth);
        QVERIFY(userPick(listNamed(w, "Combo1ASTM"), "1"));
        QCOMPARE(w->box(1)->text(), QStringLiteral("1.315"));
        QVERIFY(program.messages.messages.isEmpty());
    }

    // A double-click reads the point nearest to it.
    void doubleClickReadsTheNearestPoint()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow();
        typePairs(w, english60);
        w->calculateButton()->click();
        PointReadingChart *g = graph(w, 2);
        g->resize(600, 400);
        QCoreApplication::processEvents();
        const QPointF lrKr = g->plot().curves[0].points[1];
        const QPoint at = g->positionOf(lrKr).toPoint() + QPoint(3, -2);
        const QString text = g->pointTextNear(at);
        QVERIFY2(text.startsWith("Lr - Stress Ratio: 1.22999") && text.contains("Kr - Toughness Ratio: 0.297"), qPrintable(text));
        QTest::mouseDClick(g, Qt::LeftButton, {}, at);
        QCOMPARE(w->findChild<QLabel *>("Graph2Prompt")->text(), text);
    }

    // Axis titles, grid headings and the point readouts shown whole, in both units systems,
    // with the readout of the longest axis titles read off each chart.
    void textsShownWhole_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("inputs");
        QTest::newRow("English") << "English" << english60;
        QTest::newRow("Metric") << "Metric" << metric60;
    }
    void textsShownWhole()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, inputs);
        TestProgram program(units);
        CalculatorWindow *w = openWindow();
        typePairs(w, inputs);
        if (units == "Metric")
            named(w, "Text3")->setText("207325.34");
        w->calculateButton()->click();
        QCOMPARE(w->pages()->currentIndex(), 1);
        for (int n = 1; n <= 2; ++n) {
            PointReadingChart *g = graph(w, n);
            QTRY_VERIFY(g->isVisible() && !chartOf(g)->plotArea().isEmpty());
            const QPointF last = g->plot().curves[0].points.last();
            const QPoint at = g->positionOf(last).toPoint();
            QTest::mouseDClick(g, Qt::LeftButton, {}, at);
            QVERIFY(w->findChild<QLabel *>(QStringLiteral("Graph%1Prompt").arg(n))->text().contains(g->plot().y.title));
        }
        QCoreApplication::processEvents();
        QCOMPARE(cutTexts(w), QStringList());
    }

    // With no applied stress every point lies at Lr = 0: the axes still read as ratios from
    // zero, each label once and none "-0.00".
    void zeroStressAxes()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow();
        QStringList inputs = english60;
        inputs.last() = "6=0";
        typePairs(w, inputs);
        w->calculateButton()->click();
        QVERIFY(!w->resultsPageLocked());
        for (int n = 1; n <= 2; ++n) {
            for (QAbstractAxis *a : chartOf(graph(w, n))->axes()) {
                const auto *axis = qobject_cast<QValueAxis *>(a);
                QVERIFY(axis);
                const QStringList labels = axisLabels(axis);
                const QString where = QStringLiteral("Graph%1 %2: %3").arg(n).arg(axis->titleText(), labels.join(", "));
                for (const QString &label : labels)
                    QVERIFY2(!(label.startsWith('-') && label.toDouble() == 0), qPrintable(where));
                QVERIFY2(QSet<QString>(labels.begin(), labels.end()).size() == labels.size(), qPrintable(where));
                QVERIFY2(axis->min() < axis->max(), qPrintable(where));
            }
        }
        QCOMPARE(cutTexts(w), QStringList());
    }

    // "Print Graphs": both charts on one page of the report window, ready to print.
    void printGraphs()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow();
        typePairs(w, english60);
        w->calculateButton()->click();
        w->findChild<QPushButton *>("Command4")->click();
        report::ReportWindow *shown = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == "API_1104_Graphs" && top->isVisible())
                shown = qobject_cast<report::ReportWindow *>(top);
        QVERIFY(shown);
        QVERIFY(shown->report());
        int images = 0;
        for (const report::Item &i : shown->report()->layout().items)
            if (i.kind == report::ItemKind::Image && !i.image.isNull())
                ++images;
        QCOMPARE(images, 2);
        shown->close();
    }

    // Every input box with extreme numbers: finite results or the out-of-range message; never "inf"
    // or "nan", and RESULTS opens only with results.
    void extremes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        for (const char *box : {"Text2", "Text3", "Text1(1)", "Text1(2)", "Text1(4)", "Text1(5)", "Text1(6)"})
            for (const char *text : {"0", "-1", "1e308", "-1e308", "1e-308"})
                QTest::addRow("%s %s", box, text) << QString::fromLatin1(box) << QString::fromLatin1(text);
    }
    void extremes()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        TestProgram program;
        CalculatorWindow *w = openWindow();
        typePairs(w, english60);
        w->findChild<QLineEdit *>(box)->setText(text);
        w->calculateButton()->click();
        QVERIFY(program.messages.messages.size() <= 1);
        const bool fault = !program.messages.messages.isEmpty();
        if (fault)
            QCOMPARE(program.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
        QCOMPARE(w->resultsPageLocked(), fault);
        QCOMPARE(named(w, "Text4")->text().isEmpty(), fault);
        for (int r = 1; r <= grid(w)->rows(); ++r)
            for (int c = 1; c <= 3; ++c) {
                QVERIFY(!grid(w)->cell(r, c).contains("inf", Qt::CaseInsensitive));
                QVERIFY(!grid(w)->cell(r, c).contains("nan", Qt::CaseInsensitive));
            }
        QVERIFY(!named(w, "Text4")->text().contains("inf", Qt::CaseInsensitive));
        for (int g = 1; g <= 2; ++g)
            for (const chart::Curve &c : graph(w, g)->plot().curves)
                for (const QPointF &p : c.points)
                    QVERIFY(std::isfinite(p.x()) && std::isfinite(p.y()));
    }

    // Without "Plexor.mdb": one message for the window; typed pipes still compute.
    void missingReferenceDatabase()
    {
        TestProgram program;
        QVERIFY(QFile::remove(program.path("Plexor.mdb")));
        CalculatorWindow *w = openWindow();
        QCOMPARE(program.messages.messages.size(), 1);
        QVERIFY(program.messages.lastText().contains("Plexor.mdb"));
        QVERIFY(userPick(listNamed(w, "APICombo1"), " 2 3/8"));
        QCOMPARE(program.messages.messages.size(), 1);
        typePairs(w, english60);
        w->calculateButton()->click();
        QCOMPARE(named(w, "Text4")->text(), QStringLiteral("1.141"));
    }

    // A store that is not there: the message names the file and nothing is written.
    void saveWithoutTheStore()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow();
        typePairs(w, english60);
        w->calculateButton()->click();
        w->headerBox(0)->setText("Weld 7");
        w->headerBox(1)->setText("MP 12");
        QVERIFY(QFile::remove(program.path("Reports.mdb")));
        w->saveButton()->click();
        QCOMPARE(program.messages.messages.size(), 1);
        QVERIFY(program.messages.lastText().contains("Reports.mdb"));
        QVERIFY(!QFile::exists(program.path("Reports.mdb")));
    }

    // The report prints the seven inputs only.
    void report()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow();
        typePairs(w, english60);
        w->calculateButton()->click();
        const report::Report r = FillCalculatorReport(*w);
        QCOMPARE(r.layout().name, QStringLiteral("rptAPI_1104"));
        QStringList texts;
        for (const report::Item &i : r.layout().items)
            if ((i.name.startsWith("Label3") && i.name != "Label34") || i.name.startsWith("Label4") || i.name.startsWith("Field"))
                texts << i.name + "=" + r.text(i.number);
        QCOMPARE(texts, (QStringList{"Label35=Nominal Pipe Size", "Field1= 12 3/4", "Label36=Nominal Outside Diameter [in.]",
                                     "Field2=12.75", "Label37=Nominal Wall Thickness [in.]", "Field3=0.375", "Label38=Grade",
                                     "Field4=X52", "Label39=Specified Minimum Yield Strength [psi]", "Field5=52,000",
                                     "Label40=Minimum CTOD Toughness [in.]", "Field6=0.005", "Label41=Applied Stress[psi]",
                                     "Field7=60000"}));
        for (const report::Item &i : r.layout().items) {
            if (i.name == "Label34") // no results section
                QCOMPARE(r.text(i.number), QString());
            if (i.name == "References")
                QCOMPARE(r.text(i.number), QStringLiteral("Reference: API 1104 Appendix A Option 2, July 2007"));
            if (i.name == "Label52")
                QCOMPARE(r.text(i.number), QStringLiteral("Revision: 13.0.0"));
        }
    }

    // Save without a location: the project-details message, INPUT VARIABLES in front with
    // the focus on the page tabs and RESULTS locked; nothing written.
    void saveWithoutLocation()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow();
        typePairs(w, english60);
        w->calculateButton()->click();
        w->headerBox(0)->setText("Weld 7");
        w->saveButton()->click();
        QCOMPARE(said(program.messages),
                 QStringList{"Please first complete project details. Project name and location are required.    "});
        QCOMPARE(w->pages()->currentIndex(), 0);
        QCOMPARE(w->focusWidget(), static_cast<QWidget *>(w->pages()->tabBar()));
        QVERIFY(w->resultsPageLocked());
        QCOMPARE(program.scalar("Reports.mdb", "SELECT count(*) FROM api_1104").toInt(), 0);
    }

    // A name that is taken: "No" writes nothing, "Yes" rewrites the values but not the name
    // and adds no list row; a name differing only in case is a new project.
    void saveOverAName()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow();
        typePairs(w, english60);
        w->calculateButton()->click();
        w->headerBox(0)->setText("Weld 7");
        w->headerBox(1)->setText("MP 12");
        w->saveButton()->click();
        typePairs(w, {"6=50000"});
        w->calculateButton()->click();
        program.messages.answers = {platform::Answer::No};
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(),
                 QStringLiteral("Project with same name already exists in the database. Would you like to save changes? "));
        QCOMPARE(program.scalar("Reports.mdb", "SELECT applied_stress FROM api_1104").toDouble(), 60000.0);
        program.messages.answers = {platform::Answer::Yes};
        w->saveButton()->click();
        QCOMPARE(program.scalar("Reports.mdb", "SELECT applied_stress FROM api_1104").toDouble(), 50000.0);
        QCOMPARE(program.scalar("Reports.mdb", "SELECT count(*) FROM projects").toInt(), 1);
        w->headerBox(0)->setText("weld 7");
        w->saveButton()->click();
        QCOMPARE(program.scalar("Reports.mdb", "SELECT count(*) FROM api_1104").toInt(), 2);
    }

    // Save keeps the seven inputs in the units shown; reopening writes every stored digit
    // back (10.75 through "#,##0.0" stays 10.75) and opens on INPUT VARIABLES.
    void saveAndReopen_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("restored");
        QTest::newRow("English") << "English"
            << QStringList{"0= 10 3/4", "1=10.75", "2=0.5", "3=X52", "4=52,000", "5=0.005", "6=30000"}
            << QStringList{"nomimal_pipe_size= 10 3/4", "pipe_od=10.75", "pipe_wall_thickness=0.5", "Grade=X52",
                           "SMYS=52000", "ctod=0.005", "applied_stress=30000"}
            << QStringList{"0= 10 3/4", "1=10.75", "2=0.500", "3=X52", "4=52,000.0", "5=0.005", "6=30,000.000"};
        QTest::newRow("Metric") << "Metric"
            << QStringList{"0= 8 5/8", "1=219.1", "2=8.2", "3=X52", "4=359", "5=0.127", "6=200"}
            << QStringList{"pipe_od=219.1", "SMYS=359"}
            << QStringList{"1=219.1", "2=8.200", "4=359.0", "5=0.127", "6=200.000"};
    }
    void saveAndReopen()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, restored);
        TestProgram program(units);
        const QString store = units == "Metric" ? "MReports.mdb" : "Reports.mdb";
        CalculatorWindow *w = openWindow();
        typePairs(w, inputs);
        w->calculateButton()->click();
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        w->headerBox(0)->setText("Weld 7");
        w->headerBox(1)->setText("MP 12");
        w->saveButton()->click();
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(program.scalar(store, "SELECT project_name || '|' || table_name || '|' || form_id FROM projects").toString(),
                 QStringLiteral("Weld 7|api_1104|frmAPI_1104"));
        for (const QString &s : stored) {
            const QString column = s.section('=', 0, 0);
            const QVariant v = program.scalar(store, QStringLiteral("SELECT \"%1\" FROM api_1104").arg(column));
            QVERIFY2(v.toString() == s.section('=', 1), qPrintable(column + ": " + v.toString()));
        }
        closeWindow(formId);
        w = openProject(formId, "Weld 7");
        QVERIFY(w);
        QCOMPARE(testState().SelectedProjectName, QString());
        QCOMPARE(differences(w, restored), QStringList());
        QCOMPARE(w->pages()->currentIndex(), 0);
        QVERIFY(w->resultsPageLocked());
        QVERIFY(program.messages.messages.isEmpty());
    }

    // Reopening into the open window after a calculation: INPUT VARIABLES to the front,
    // RESULTS locked and emptied; Poisson's ratio and the modulus back at their defaults.
    void reopenIntoTheOpenWindow()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow();
        typePairs(w, english60);
        w->calculateButton()->click();
        w->headerBox(0)->setText("Weld 7");
        w->headerBox(1)->setText("MP 12");
        w->saveButton()->click();
        named(w, "Text2")->setText("0.25");
        w->calculateButton()->click();
        QCOMPARE(w->pages()->currentIndex(), 1);
        QCOMPARE(openProject(formId, "Weld 7"), w);
        QCOMPARE(w->pages()->currentIndex(), 0);
        QVERIFY(w->resultsPageLocked());
        QCOMPARE(named(w, "Text4")->text(), QString());
        QCOMPARE(grid(w)->cell(1, 1), QString());
        QCOMPARE(named(w, "Text2")->text(), QStringLiteral("0.30"));
        QCOMPARE(w->box(6)->text(), QStringLiteral("60,000.000"));
    }
};

PLEXOR_TEST(TestWeldWindow)
#include "tst_weld_window.moc"
