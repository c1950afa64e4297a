// The fifteen factor chart windows as a user meets them: opened by a crossing window's
// "Graph" button, drawn once from the design point that stands when they open, each with its
// texts, curves and marks; "Print" writes the chart and leaves the window as it was; absurd
// design values open the window without a non-finite value on screen.
#include <QLineSeries>
#include <QPrinter>
#include <QPushButton>
#include <QValueAxis>
#include <QtTest>

#include <cmath>

#include "calc/crossings/api_1102.h"
#include "calc/crossings/crossing_design_point.h"
#include "calc/crossings/factor_chart_catalogue.h"
#include "calc/crossings/factor_chart_window.h"
#include "calc/crossings/factor_charts.h"
#include "framework/window_host.h"
#include "platform/desktop.h"
#include "platform/printing.h"
#include "tests/support/test_main.h"
#include "tests/support/pdf_reading.h"
#include "tests/support/test_program.h"
#include "tests/support/chart_of.h"

namespace {

// The two colours marks() accepts for the reference lines. The vertical line is red in every row
// there; the horizontal one is black just in the rows that set blackHorizontal.
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

// The cast gives null both when showFactorChart() returns no window and when it returns one of
// another type. For a class that is already open it hands back the existing window with its old
// marks, so a test that needs fresh marks must call closeChart() first.
FactorChartWindow *openChart(const QString &className)
{
    return qobject_cast<FactorChartWindow *>(showFactorChart(className));
}

void closeChart(FactorChartWindow *w)
{
    WindowHost::close(w);
    // Sends the deletions queued by deleteLater() now, since no event loop runs between the steps
    // of a test. Treat w, and any plot or series taken from it, as gone once this returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A value given to some decimals: the drawn value rounds to it.
bool near(double actual, double expected, int decimals)
{
    // Half a unit of the last given decimal, so 2931.2 to 1 decimal accepts 2931.15 to 2931.25.
    // The factor just above 1 keeps a value on the edge from failing through binary rounding. A
    // NaN compares false and so fails.
    return std::abs(actual - expected) <= 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9);
}

// The order is the chart's own: the curves first, then the horizontal line, then the vertical one.
// marks() relies on this when it takes the last two entries. A line that is not drawn has no
// entry, which absurdDesignPoints() uses to count them.
QList<QLineSeries *> lineSeries(const FactorChartWindow *w)
{
    QList<QLineSeries *> list;
    for (QAbstractSeries *s : chartOf(w->graph())->series())
        list << qobject_cast<QLineSeries *>(s);
    return list;
}

// Prints into a PDF file instead of asking for a printer.
class PdfPrinter : public platform::PrintBackend {
public:
    // Being constructed is enough to redirect printing: the object installs itself and remembers
    // the backend it displaced. It must therefore outlive the click that prints.
    explicit PdfPrinter(QString path) : path_(std::move(path)) { previous_ = platform::setPrintBackend(this); }
    // Puts the earlier backend back even when a failed check returns early from the test, so that
    // no later test prints through a destroyed object.
    ~PdfPrinter() override { platform::setPrintBackend(previous_); }
    bool choosePrinter(QPrinter &printer, QWidget *) override
    {
        // Both settings go on the caller's printer, which it then prints with. Returning true
        // stands for the user accepting the choice.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path_);
        // Counts how often a printer was asked for, not pages, so one click must leave it at 1.
        ++prints;
        return true;
    }
    int prints = 0;

private:
    QString path_;
    platform::PrintBackend *previous_ = nullptr;
};

// The inputs of one test row. Everything starts at zero or empty, so a row sets just the values
// its chart depends on and the rest stay at a known state.
struct Design {
    double twOverD = 0, ePrime = 0, hOverBd = 0, bdOverD = 0, depth = 0, er = 0, diameter = 0;
    QString soil;
    int tracks = 0;
};

// Writes all nine values, so nothing from the program's start or an earlier step shows through.
// Call it before openChart(), because a chart takes its marks from the point that stands when it
// opens.
void setDesignPoint(const Design &d)
{
    // Must stay a reference: a copy would take the assignments and leave the program's own design
    // point untouched.
    CrossingDesignPoint &p = crossingDesignPoint(testState());
    p.CrossingTwOverD = d.twOverD;
    p.CrossingEPrime = d.ePrime;
    p.CrossingHOverBd = d.hOverBd;
    p.CrossingBdOverD = d.bdOverD;
    p.CrossingDepth = d.depth;
    p.CrossingEr = d.er;
    p.CrossingDiameter = d.diameter;
    p.CrossingSoilType = d.soil;
    p.CrossingTrackCount = d.tracks;
}

} // namespace

// Lets a Design travel through addColumn() and QFETCH. The macro specialises a Qt template, so it
// has to stand at global scope, outside the unnamed namespace, and before the first use of Design
// as a column.
Q_DECLARE_METATYPE(Design)

class TestFactorChartWindows : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test; a slot with the same name plus _data is not a test
    // but supplies the rows, and the test then runs once per row.
    void graphButtonsOpenTheirCharts();
    void catalogue_data();
    void catalogue();
    void impactChartsDrawDepthDownwards();
    void marks_data();
    void marks();
    void chartAfterACrossingWindowLoads();
    void openChartKeepsItsMarks();
    void print_data();
    void print();
    void helpKey();
    void absurdDesignPoints_data();
    void absurdDesignPoints();
};

void TestFactorChartWindows::graphButtonsOpenTheirCharts()
{
    TestProgram program;
    // The position in each list is the button index, so the order matters as much as the names.
    // Eight highway and ten railroad entries share the first three, which gives 8 + 10 - 3 = 15
    // different charts, the catalogue size checked at the end.
    const QStringList highway = {"frmKHe_Factor", "frmBe_Factor",  "frmEe_Factor",  "frmFih_Factor",
                                 "frmKHh_Factor", "frmGHh_Factor", "frmKLh_Factor", "frmGLh_Factor"};
    const QStringList railroad = {"frmKHe_Factor", "frmBe_Factor",  "frmEe_Factor", "frmFir_Factor", "frmNH_Factor",
                                  "frmKHr_Factor", "frmGHr_Factor", "frmNL_Factor", "frmKLr_Factor", "frmGLr_Factor"};
    for (int i = 0; i < highway.size(); ++i)
        QCOMPARE(highwayFactorChart(i), highway[i]);
    for (int i = 0; i < railroad.size(); ++i)
        QCOMPARE(railroadFactorChart(i), railroad[i]);
    // One past the last highway button and one before the first railroad button: an index outside
    // the list yields an empty name, and showing an empty name opens nothing.
    QCOMPARE(highwayFactorChart(8), QString());
    QCOMPARE(railroadFactorChart(-1), QString());
    QVERIFY(!showFactorChart(QString()));

    // One window per class: shown again, the same window comes forward.
    FactorChartWindow *first = openChart(railroadFactorChart(4));
    QVERIFY(first);
    QCOMPARE(first->objectName(), QStringLiteral("frmNH_Factor"));
    QCOMPARE(openChart(QStringLiteral("frmNH_Factor")), first);
    QCOMPARE(factorChartCatalogue().size(), 15);
}

void TestFactorChartWindows::catalogue_data()
{
    // In each row the number of labels is the number of curves, points is the sample count every
    // curve must have, and firstX and lastX belong to the first curve.
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("xLabel");
    QTest::addColumn<QString>("yLabel");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<int>("points");
    QTest::addColumn<double>("firstX");
    QTest::addColumn<double>("lastX");
    QTest::addColumn<QSize>("client"); // twips

    // Shared by the rows with this exact size; the others spell out their own, as some differ by
    // just 15 or 30 twips.
    const QSize landscape(9195, 7365);
    const QStringList er = {"Er = 5 [ksi]", "Er = 10 [ksi]", "Er = 20 [ksi]"};
    const QStringList highwayDepths = {"H = 3 to 4 [ft]", "H = 6 [ft]", "H = 8 [ft]", "H = 10 [ft]"};
    const QStringList railroadDepths = {"H = 6 [ft]", "H = 10 [ft]", "H = 14 [ft]"};
    // Last x: x0 + (N - 1) steps, e.g. 0.0075 + 39 x 0.002 = 0.0855, 2 + 14 x 2.8571 = 41.9994.
    QTest::newRow("KHe") << "frmKHe_Factor" << "Stiffness Factor for Earth Load Cyclic Circumferential Stress (Revision: 10.0.0)"
                         << "KHe - Stiffness Factor for Earth Load Cyclic Circumferential Stress"
                         << "Thickness to Diameter Ratio, tw/D" << "KHe - Stiffness Factor for Earth Load "
                         << QStringList{"E' = 0.2 [ksi]", "E' = 0.5 [ksi]", "E' = 1.0 [ksi]", "E' = 2.0 [ksi]"} << 40
                         << 0.0075 << 0.0855 << landscape;
    // 32 points one apart: 0.5 + 31 x 1 = 31.5.
    QTest::newRow("Be") << "frmBe_Factor" << "Burial Factor for Earth Load Circumferential Stress (Revision: 10.0.0)"
                        << "Be - Burial Factor for Earth Load Circumferential Stress"
                        << "Depth to Bored Diameter Ratio, H/Bd" << "Be - Burial Factor for Earth Load "
                        << QStringList{"Soil Type - A", "Soil Type - B"} << 32 << 0.5 << 31.5 << landscape;
    // One label entry, so catalogue() expects a single curve and three series in all. The 68
    // points are 0.0045 apart: 1.0 + 67 x 0.0045 = 1.3015.
    QTest::newRow("Ee") << "frmEe_Factor" << "Excavation Factor for Earth Load Circumferential Stress (Revision: 10.0.0)"
                        << "Ee - Excavation Factor for Earth Load Circumferential Stress"
                        << "Depth to Bored Diameter Ratio, Bd/D" << "Ee - Excavation Factor for Earth Load "
                        << QStringList{""} << 68 << 1.0 << 1.3015 << QSize(9195, 7335);
    // The impact charts: factor across, from 1.5 (1.75) at the surface to 1.0 at 30 ft.
    QTest::newRow("Fih") << "frmFih_Factor" << "Recommended Impact Factor Versus Depth (Revision: 10.0.0)"
                         << "Fi - Recommended Impact Factor Versus Depth" << "Fi - Impact Factor" << "H - Depth [ft]"
                         << QStringList{"Highways", "Railroads"} << 32 << 1.5 << 1.0 << QSize(7200, 7920);
    // The first curve is the highway one in this chart too, so firstX is 1.5 and not the railroad
    // 1.75. The 32 points are one just above the surface and then 0 to 30 ft, a foot apart.
    QTest::newRow("Fir") << "frmFir_Factor" << "Recommended Impact Factor Versus Depth (Revision: 10.0.0)"
                         << "Fi - Recommended Impact Factor Versus Depth" << "Fi - Impact Factor" << "H - Depth [ft]"
                         << QStringList{"Highways", "Railroads"} << 32 << 1.5 << 1.0 << QSize(7170, 7740);
    QTest::newRow("KHh") << "frmKHh_Factor" << "Highway Stiffness Factor for Cyclic Circumferential Stress (Revision: 10.0.0)"
                         << "KHh - Highway Stiffness Factor for Cyclic Circumferential Stress"
                         << "Thickness to Diameter Ratio, tw/D" << "KHh - Highway Stiffness Factor" << er << 15 << 0.01 << 0.08 << landscape;
    QTest::newRow("GHh") << "frmGHh_Factor" << "Highway Geometry Factor for Cyclic Circumferential Stress (Revision: 10.0.0)"
                         << "GHh - Highway Geometry Factor for Cyclic Circumferential Stress" << "D - Pipe Diameter [in.]"
                         << "GHh - Highway Geometry Factor" << highwayDepths << 15 << 2.0 << 41.9994 << QSize(9195, 7380);
    QTest::newRow("KLh") << "frmKLh_Factor" << "Highway Stiffness Factor for Cyclic Longitudinal Stress (Revision: 10.0.0)"
                         << "KLh - Highway Stiffness Factor for Cyclic Longitudinal Stress"
                         << "Wall Thickness to Diameter Ratio, tw/D" << "KLh - Highway Stiffness Factor" << er << 15 << 0.01
                         << 0.08 << landscape;
    // Half-inch steps here, 2 + 80 x 0.5 = 42, against the coarser 15 points of the GHh chart over
    // nearly the same range.
    QTest::newRow("GLh") << "frmGLh_Factor" << "Highway Geometry Factor for Cyclic Longitudinal Stress (Revision: 10.0.0)"
                         << "GLh - Highway Geometry Factor for Cyclic Longitudinal Stress" << "D - Pipe Diameter [in.]"
                         << "GLh - Highway Geometry Factor" << highwayDepths << 81 << 2.0 << 42.0 << landscape;
    // One-inch steps: 2 + 42 x 1 = 44. The NL chart uses the same step but ends two points
    // earlier, at 42. The spelling of the caption and title is compared letter by letter.
    QTest::newRow("NH") << "frmNH_Factor" << "Raiload Double Track  Factor for Cyclic Cicumferential Stress (Revision: 10.0.0)"
                        << "NH - Railorad Double Track Factor for Cyclic Circumferential Stress" << "D - Pipe Diameter [in.]"
                        << "NH - Railroad Double Track Factor" << railroadDepths << 43 << 2.0 << 44.0 << landscape;
    QTest::newRow("KHr") << "frmKHr_Factor" << "Railroad Stiffness Factor for Cyclic Circumferential Stress (Revision: 10.0.0)"
                         << "KHr - Railroad Stiffness Factor for Cyclic Circumferential Stress"
                         << "Wall Thickness to Diameter Ratio, tw/D" << "KHr - Railroad Stiffness Factor" << er << 15 << 0.01
                         << 0.08 << landscape;
    QTest::newRow("GHr") << "frmGHr_Factor" << "Railroad Geometry Factor for Cyclic Circumferential Stress (Revision: 10.0.0)"
                         << "GHr - Railroad Geometry Factor for Cyclic Circumferential Stress" << "D - Pipe Diameter [in.]"
                         << "GHr - Railroad Geometry Factor" << railroadDepths << 15 << 2.0 << 41.9994 << landscape;
    QTest::newRow("NL") << "frmNL_Factor" << "Raiload Double Track  Factor for Cyclic Longitudinal Stress (Revision: 10.0.0)"
                        << "NL - Railorad Double Track Factor for Cyclic Longitudinal Stress" << "D - Pipe Diameter [in.]"
                        << "NL - Railroad Double Track Factor" << railroadDepths << 41 << 2.0 << 42.0 << QSize(9195, 7350);
    QTest::newRow("KLr") << "frmKLr_Factor" << "Railroad Stiffness Factor for Cyclic Longitudinal Stress (Revision: 10.0.0)"
                         << "KLr - Railroad Stiffness Factor for Cyclic Longitudinal Stress"
                         << "Wall Thickness to Diameter Ratio, tw/D" << "KLr - Railroad Stiffness Factor" << er << 15 << 0.01
                         << 0.08 << QSize(9195, 7335);
    QTest::newRow("GLr") << "frmGLr_Factor" << "Railroad Geometry Factor for Cyclic Longitudinal Stress (Revision: 10.0.0)"
                         << "GLr - Railroad Geometry Factor for Cyclic Longitudinal Stress" << "D - Pipe Diameter [in.]"
                         << "GLr - Railroad Geometry Factor" << railroadDepths << 81 << 2.0 << 42.0 << QSize(9240, 7380);
}

void TestFactorChartWindows::catalogue()
{
    QFETCH(QString, className);
    QFETCH(QString, caption);
    QFETCH(QString, title);
    QFETCH(QString, xLabel);
    QFETCH(QString, yLabel);
    QFETCH(QStringList, labels);
    QFETCH(int, points);
    QFETCH(double, firstX);
    QFETCH(double, lastX);
    QFETCH(QSize, client);

    TestProgram program;
    // Puts the design point at the values a crossing window starts with, which
    // chartAfterACrossingWindowLoads() checks, so both reference lines have a finite place and are
    // drawn.
    crossingWindowLoaded(testState());
    FactorChartWindow *w = openChart(className);
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(w->parentWidget()->pos(), QPoint(0, 0));
    QCOMPARE(w->size(), QSize(platform::twipsToPixels(client.width()), platform::twipsToPixels(client.height())));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QChart *chart = chartOf(w->graph());
    QCOMPARE(chart->title(), title);
    QCOMPARE(chart->axes(Qt::Horizontal).value(0)->titleText(), xLabel);
    QCOMPARE(chart->axes(Qt::Vertical).value(0)->titleText(), yLabel);
    QCOMPARE(chart->titleFont().family(), QStringLiteral("Arial"));

    // The curves, then the two reference lines.
    const QList<QLineSeries *> series = lineSeries(w);
    QCOMPARE(series.size(), labels.size() + 2);
    const QList<QColor> colours = {QColor(0, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};
    for (int i = 0; i < labels.size(); ++i) {
        QCOMPARE(series[i]->name(), labels[i]);
        QCOMPARE(series[i]->count(), points);
        // Curves are coloured by position: black, green, blue. A fourth curve falls back to its
        // own colour in value(), so in the four-curve charts the first three are pinned. Two-curve
        // charts skip green and are checked after the loop.
        if (labels.size() != 2)
            QCOMPARE(series[i]->color(), colours.value(i, series[i]->color()));
        const QList<QPointF> p = series[i]->points();
        // Abscissas handed over in single precision, accumulated step by step.
        if (i == 0) {
            // The first abscissa has been rounded to single precision once, so 1e-6 relative is
            // enough. The last one carries the rounding of up to 80 additions, hence the tenfold
            // wider limit below.
            QVERIFY2(std::abs(p.first().x() - firstX) <= 1e-6 * firstX, qPrintable(QString::number(p.first().x(), 'g', 9)));
            QVERIFY2(std::abs(p.last().x() - lastX) <= 1e-5 * lastX, qPrintable(QString::number(p.last().x(), 'g', 9)));
        }
        // A value that survives the trip to float and back unchanged was already in single
        // precision, so this holds for the ordinates of every curve without listing them.
        for (const QPointF &pt : p)
            QCOMPARE(double(float(pt.y())), pt.y());
    }
    // The two-curve charts draw black and blue.
    if (labels.size() == 2) {
        QCOMPARE(series[0]->color(), QColor(0, 0, 0));
        QCOMPARE(series[1]->color(), QColor(0, 0, 255));
    }
    QCOMPARE(w->findChild<QPushButton *>(QStringLiteral("Command1"))->text(), QStringLiteral("Print"));
}

void TestFactorChartWindows::impactChartsDrawDepthDownwards()
{
    TestProgram program;
    FactorChartWindow *w = openChart(QStringLiteral("frmFir_Factor"));
    const QList<QLineSeries *> series = lineSeries(w);
    // Just above the surface, then 0 to 30 ft downwards; the railroad factor from 1.75 to 1.0
    // at 30 ft, 1.72 at 6 ft (1.75 - 0.03).
    const QList<QPointF> railroads = series[1]->points();
    // Index i from 1 on holds depth i - 1, stored negative so that deeper points lie lower: index
    // 7 is 6 ft, index 31 is 30 ft. The expected 0.001 and 1.72 go through float because the
    // curve's values did.
    QCOMPARE(railroads[0], QPointF(1.75, double(0.001f)));
    QCOMPARE(railroads[1], QPointF(1.75, 0));
    QCOMPARE(railroads[7], QPointF(double(1.72f), -6));
    QCOMPARE(railroads[31], QPointF(1.0, -30));
    QCOMPARE(series[0]->points()[0], QPointF(1.5, double(0.001f)));
    // Both impact charts' depth axes run from the surface (0 ft) to the deepest point, 30 ft,
    // a line every 5 ft.
    for (const QString &form : {QStringLiteral("frmFih_Factor"), QStringLiteral("frmFir_Factor")}) {
        FactorChartWindow *chart = openChart(form);
        const auto *depth = qobject_cast<QValueAxis *>(chartOf(chart->graph())->axes(Qt::Vertical).value(0));
        QVERIFY(depth);
        QCOMPARE(depth->max(), 0.0);
        QCOMPARE(depth->min(), -30.0);
        // The tick count includes both ends of the axis: 30 / 5 + 1 = 7.
        QCOMPARE(depth->tickCount(), 7);
    }
}

void TestFactorChartWindows::marks_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<Design>("design");
    // The y value of the horizontal line, with decimals as its precision; vertical is the x value
    // of the other line. On most charts the factor is the horizontal one, but the impact charts
    // have the factor across, so there horizontal is minus the depth and vertical is the factor.
    QTest::addColumn<double>("horizontal");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("vertical");
    QTest::addColumn<bool>("blackHorizontal");

    // One variable serves all the rows. Each row stores a copy, so later changes do not reach it,
    // but values carry over to the next row until d is reset with {}.
    Design d;
    // Each chart at a design point whose factor the charts' published values give.
    d = {};
    d.ePrime = 0.5;
    d.twOverD = 0.02;
    QTest::newRow("KHe") << "frmKHe_Factor" << d << 2931.2 << 1 << 0.02 << false;
    d = {};
    d.hOverBd = 4;
    d.soil = "A";
    QTest::newRow("Be soil A at the reference") << "frmBe_Factor" << d << 1.0 << 9 << 4.0 << false;
    d.soil = "B";
    QTest::newRow("Be soil B on the B curve") << "frmBe_Factor" << d << 0.9202 << 4 << 4.0 << false;
    d.soil = "";
    QTest::newRow("Be no soil type reads as B") << "frmBe_Factor" << d << 0.9202 << 4 << 4.0 << false;
    d = {};
    d.bdOverD = 2;
    QTest::newRow("Ee") << "frmEe_Factor" << d << 3.3058 << 4 << 2.0 << false;
    d = {};
    d.depth = 8;
    // Both impact factors fall by 0.03 per foot below 5 ft: 1.5 - 3 x 0.03 = 1.41 at 8 ft for
    // highways, and 1.75 - 9 x 0.03 = 1.48 at 14 ft for railroads in the row below.
    QTest::newRow("Fih at 8 ft") << "frmFih_Factor" << d << -8.0 << 9 << 1.41 << false;
    d.depth = 14;
    QTest::newRow("Fir at 14 ft") << "frmFir_Factor" << d << -14.0 << 9 << 1.48 << false;
    d.depth = 0;
    // At depth 0 the mark is not the curve's surface value of 1.5 or 1.75: both lines go to 0 and
    // the horizontal one turns black.
    QTest::newRow("Fih at the surface") << "frmFih_Factor" << d << 0.0 << 9 << 0.0 << true;
    QTest::newRow("Fir at the surface") << "frmFir_Factor" << d << 0.0 << 9 << 0.0 << true;
    d = {};
    d.er = 7.5;
    d.twOverD = 0.02;
    // Er 7.5 has no curve of its own, as it lies between the 5 and 10 ksi ones; the KLh and KLr
    // rows that follow sit on drawn values of Er, 10 and 20.
    QTest::newRow("KHh") << "frmKHh_Factor" << d << 16.442 << 3 << 0.02 << false;
    QTest::newRow("KHr") << "frmKHr_Factor" << d << 384.20 << 2 << 0.02 << false;
    d.er = 10;
    d.twOverD = 0.05;
    QTest::newRow("KLh") << "frmKLh_Factor" << d << 5.897 << 3 << 0.05 << false;
    d.er = 20;
    d.twOverD = 0.08;
    QTest::newRow("KLr") << "frmKLr_Factor" << d << 132.73 << 2 << 0.08 << false;
    // Nothing calculated yet (tw/D 1e-08, Er 5): KHr and KLh put the line at 0; KHh and KLr
    // mark their curve there, c0 + c1 x of the 5 ksi curve: -6.5752 + 4920.14e-8 and
    // 727.406 - 23803.1e-8.
    d = {};
    d.er = 5;
    d.twOverD = 1e-08;
    QTest::newRow("KHr not calculated") << "frmKHr_Factor" << d << 0.0 << 9 << 1e-08 << false;
    QTest::newRow("KLh not calculated") << "frmKLh_Factor" << d << 0.0 << 9 << 1e-08 << false;
    QTest::newRow("KHh not calculated") << "frmKHh_Factor" << d << -6.5751508 << 7 << 1e-08 << false;
    QTest::newRow("KLr not calculated") << "frmKLr_Factor" << d << 727.4057620 << 7 << 1e-08 << false;
    d = {};
    d.depth = 6;
    d.diameter = 12;
    QTest::newRow("GHh") << "frmGHh_Factor" << d << 1.0044 << 4 << 12.0 << false;
    d.diameter = 24;
    QTest::newRow("GLh") << "frmGLh_Factor" << d << 0.8965 << 4 << 24.0 << false;
    d.depth = 5;
    // The railroad rows use depths without a curve: 5 ft is shallower than the first one at 6 ft,
    // and 8 ft in the GHr row lies between 6 and 10 ft.
    QTest::newRow("GLr") << "frmGLr_Factor" << d << 0.75948 << 5 << 24.0 << false;
    d.depth = 8;
    d.diameter = 12;
    QTest::newRow("GHr") << "frmGHr_Factor" << d << 0.82342 << 5 << 12.0 << false;
    // A diameter of 0: the circumferential geometry charts put the line at 0.
    d.diameter = 0;
    QTest::newRow("GHh diameter 0") << "frmGHh_Factor" << d << 0.0 << 9 << 0.0 << false;
    QTest::newRow("GHr diameter 0") << "frmGHr_Factor" << d << 0.0 << 9 << 0.0 << false;
    d = {};
    d.depth = 0;
    d.diameter = 12;
    // Depth 0 on its own also drops the GHh line to 0, while the vertical line still marks the
    // diameter of 12.
    QTest::newRow("GHh depth 0") << "frmGHh_Factor" << d << 0.0 << 9 << 12.0 << false;
    // Double track.
    d = {};
    d.tracks = 2;
    d.depth = 10;
    d.diameter = 30;
    QTest::newRow("NL two tracks") << "frmNL_Factor" << d << 1.2166 << 4 << 30.0 << false;
    d.tracks = 1;
    // A single track gives 1.0001 on the NL chart but 1.0 on the NH chart; nine decimals keep the
    // two apart.
    QTest::newRow("NL one track") << "frmNL_Factor" << d << 1.0001 << 9 << 30.0 << false;
    d.diameter = 0;
    QTest::newRow("NL diameter 0") << "frmNL_Factor" << d << 0.0 << 9 << 0.0 << false;
    // NH with two tracks at 10 ft, 24 in.: 0.2 x 24 / 42 + 0.0375 x 10 + 0.825 = 1.31429,
    // the railroad calculation's own factor, between the 10 and 14 ft lines (not the 6 ft
    // line's 1.16429); at 6 ft it is the 6 ft line, 1.05 + 0.2 x 24 / 42.
    d = {};
    d.tracks = 2;
    d.depth = 10;
    d.diameter = 24;
    QTest::newRow("NH two tracks, 10 ft") << "frmNH_Factor" << d << 1.3143 << 4 << 24.0 << false;
    d.depth = 6;
    QTest::newRow("NH two tracks, 6 ft") << "frmNH_Factor" << d << 1.1643 << 4 << 24.0 << false;
    d.tracks = 1;
    QTest::newRow("NH one track") << "frmNH_Factor" << d << 1.0 << 9 << 24.0 << false;
    d.diameter = 0;
    // Unlike NL, which drops to 0 without a diameter, NH keeps its one-track value of 1.0 and
    // shows the case by the black line.
    QTest::newRow("NH diameter 0, black") << "frmNH_Factor" << d << 1.0 << 9 << 0.0 << true;
}

void TestFactorChartWindows::marks()
{
    QFETCH(QString, className);
    QFETCH(Design, design);
    QFETCH(double, horizontal);
    QFETCH(int, decimals);
    QFETCH(double, vertical);
    QFETCH(bool, blackHorizontal);

    TestProgram program;
    // Has to come before the chart is opened; afterwards the marks would no longer follow.
    setDesignPoint(design);
    FactorChartWindow *w = openChart(className);
    const chart::Plot &plot = w->plot();
    QVERIFY(plot.horizontalLine && plot.verticalLine);
    QVERIFY2(near(plot.horizontalLine->at, horizontal, decimals), qPrintable(QString::number(plot.horizontalLine->at, 'g', 12)));
    // The vertical value is compared to 12 decimals, a tolerance of 5e-13, because a tw/D of 1e-08
    // must be told apart from 0.
    QVERIFY2(near(plot.verticalLine->at, vertical, 12), qPrintable(QString::number(plot.verticalLine->at, 'g', 12)));
    QCOMPARE(plot.horizontalLine->color, blackHorizontal ? kBlack : kRed);
    QCOMPARE(plot.verticalLine->color, kRed);

    // On screen: the horizontal line spans the x axis at its value, the vertical one the y axis.
    const QList<QLineSeries *> series = lineSeries(w);
    const QLineSeries *h = series[series.size() - 2];
    const QLineSeries *v = series.last();
    QCOMPARE(h->color(), blackHorizontal ? kBlack : kRed);
    QCOMPARE(h->at(0).y(), plot.horizontalLine->at);
    QCOMPARE(h->at(1).y(), plot.horizontalLine->at);
    QCOMPARE(v->at(0).x(), plot.verticalLine->at);
    const auto *xAxis = qobject_cast<QValueAxis *>(chartOf(w->graph())->axes(Qt::Horizontal).value(0));
    // The ends are compared with the axis limits as drawn, so the line must reach across the whole
    // chart whatever range that chart has.
    QCOMPARE(h->at(0).x(), xAxis->min());
    QCOMPARE(h->at(1).x(), xAxis->max());
    // The design point itself stays as the crossing calculation left it.
    QCOMPARE(crossingDesignPoint(testState()).CrossingDepth, design.depth);
}

void TestFactorChartWindows::chartAfterACrossingWindowLoads()
{
    TestProgram program;
    // A calculation (H/Bd 4) and soil B, then a crossing window opens again.
    CrossingCalculation c;
    c.depth = 6;
    c.er = 10;
    c.diameter = 24;
    c.ePrime = 1;
    c.wallThickness = 0.5;
    c.boredDiameter = 18;
    // The calculation turns the 6 ft depth into inches for H/Bd: 72 / 18 = 4. It also sets tw/D to
    // 0.5 / 24, and the window load below must replace that with 1e-08 while H/Bd stays.
    crossingCalculated(testState(), c);
    crossingSoilPicked(testState(), QStringLiteral("B"));
    crossingWindowLoaded(testState());

    // tw/D 1e-08 and E' 0.2: KHe marks its 0.2 ksi curve there.
    const chart::Plot &khe = openChart(QStringLiteral("frmKHe_Factor"))->plot();
    QCOMPARE(khe.verticalLine->at, 1e-08);
    // Compared exactly, as the chart is expected to mark the very value the factor function
    // returns.
    QCOMPARE(khe.horizontalLine->at, StiffnessFactorKHe(0.2, 1e-08));
    // Soil "A" again and H/Bd as the calculation left it: the reference point, Be = 1.
    const chart::Plot &be = openChart(QStringLiteral("frmBe_Factor"))->plot();
    QCOMPARE(be.verticalLine->at, 4.0);
    QCOMPARE(be.horizontalLine->at, 1.0);
    // Er 5.0: KLr marks the 5 ksi curve at 1e-08 (727.406 - 23803.1e-8).
    QVERIFY(near(openChart(QStringLiteral("frmKLr_Factor"))->plot().horizontalLine->at, 727.4057620, 7));
    // Depth and diameter 0: GLh, with no test of its own, marks c0 of its shallowest curve
    // (depths below 4 ft read as 4 ft).
    const chart::Plot &glh = openChart(QStringLiteral("frmGLh_Factor"))->plot();
    QCOMPARE(glh.verticalLine->at, 0.0);
    QCOMPARE(glh.horizontalLine->at, 3.78535);
    // The load also put the depth back to 0, so the impact chart shows its black surface line
    // although the calculation had 6 ft.
    QCOMPARE(openChart(QStringLiteral("frmFih_Factor"))->plot().horizontalLine->color, kBlack);
}

void TestFactorChartWindows::openChartKeepsItsMarks()
{
    TestProgram program;
    // The load comes before the calculation because it resets the depth and the diameter; the
    // other way round the chart would open at the surface.
    crossingWindowLoaded(testState());
    CrossingCalculation c;
    c.depth = 8;
    c.er = 10;
    c.diameter = 12;
    c.ePrime = 1;
    c.wallThickness = 0.25;
    c.boredDiameter = 18;
    crossingCalculated(testState(), c);
    FactorChartWindow *w = openChart(QStringLiteral("frmFih_Factor"));
    QCOMPARE(w->plot().horizontalLine->at, -8.0);

    // A new calculation: the open chart, shown again, keeps its marks.
    c.depth = 10;
    crossingCalculated(testState(), c);
    // The same pointer shows that the window was brought forward and not rebuilt, which is why its
    // marks still belong to the 8 ft calculation.
    QCOMPARE(openChart(QStringLiteral("frmFih_Factor")), w);
    QCOMPARE(w->plot().horizontalLine->at, -8.0);
    QVERIFY(near(w->plot().verticalLine->at, 1.41, 9));

    // Closed and opened again, it marks the new point (1.5 - 5 x 0.03 at 10 ft).
    closeChart(w);
    // Checked by its marks and not by comparing pointers, since a new window may be given the
    // address of the deleted one.
    FactorChartWindow *again = openChart(QStringLiteral("frmFih_Factor"));
    QCOMPARE(again->plot().horizontalLine->at, -10.0);
    QVERIFY(near(again->plot().verticalLine->at, 1.35, 9));
    // Another chart of the depth marks it positive: no chart changes the design point.
    QCOMPARE(openChart(QStringLiteral("frmGHh_Factor"))->plot().verticalLine->at, 12.0);
    QCOMPARE(crossingDesignPoint(testState()).CrossingDepth, 10.0);
}

void TestFactorChartWindows::print_data()
{
    QTest::addColumn<QString>("className");
    // The rows come from the catalogue itself, so a chart added there is printed here without a
    // change to this test.
    for (const FactorChartSpec &spec : factorChartCatalogue())
        QTest::newRow(qPrintable(spec.className)) << spec.className;
}

void TestFactorChartWindows::print()
{
    QFETCH(QString, className);
    TestProgram program;
    crossingWindowLoaded(testState());
    FactorChartWindow *w = openChart(className);
    const QString title = w->windowTitle();
    const QSize size = w->size();
    QChart *chart = chartOf(w->graph());
    // A copy of the points, taken with the title, size and chart pointer before printing, to
    // compare with the window afterwards.
    const QList<QPointF> firstCurve = lineSeries(w).first()->points();

    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCoreApplication::processEvents(); // the user looks at the chart, then prints

    const QString pdf = program.path(QStringLiteral("chart.pdf"));
    // Declared after program, so it is destroyed first and restores the print backend while the
    // program still exists.
    PdfPrinter printer(pdf);
    // The checks below follow without running the event loop, so printing has to be finished by
    // the time the click returns.
    QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    QCOMPARE(printer.prints, 1);
    // A missing file has size 0 and fails here too, before its text is read.
    QVERIFY(QFileInfo(pdf).size() > 1000);
    // Ligatures (ff) read back as the letters they join.
    const QString printed = pdfText(pdf).normalized(QString::NormalizationForm_KC).simplified();
    // Both sides are reduced to single spaces, so a title broken over lines in the PDF still
    // matches. It is the chart's title that is looked for, not the window caption.
    QVERIFY2(printed.contains(w->spec().title.simplified()), qPrintable(printed));

    // The window as it was: open, not redrawn, its chart the same.
    QCOMPARE(WindowHost::find(className), static_cast<QWidget *>(w));
    QCOMPARE(w->windowTitle(), title);
    QCOMPARE(w->size(), size);
    // A redraw that built a new chart would show here even if its curves were equal.
    QCOMPARE(chartOf(w->graph()), chart);
    QCOMPARE(lineSeries(w).first()->points(), firstCurve);
    QVERIFY(program.messages.messages.isEmpty());
}

void TestFactorChartWindows::helpKey()
{
    // F1 in a chart opens the crossings' help topic; here without a help file, its message.
    TestProgram program;
    FactorChartWindow *w = openChart(QStringLiteral("frmGLr_Factor"));
    // The key goes to the graph and not to the window, so help must work while the child widget
    // has the focus.
    w->graph()->setFocus();
    QTest::keyClick(w->graph(), Qt::Key_F1);
    QCOMPARE(program.messages.lastText(), QStringLiteral("Help file not found."));
}

void TestFactorChartWindows::absurdDesignPoints_data()
{
    QTest::addColumn<Design>("design");
    QTest::newRow("program start") << Design{};
    Design d;
    // 1e308 is close to the largest double, so multiplying it by little more than 1.8 overflows to
    // infinity, and it lies far outside single precision. The two tracks set here also hold for
    // the next two rows.
    d.twOverD = d.ePrime = d.hOverBd = d.bdOverD = d.depth = d.er = d.diameter = 1e308;
    d.tracks = 2;
    QTest::newRow("huge") << d;
    d.twOverD = d.ePrime = d.hOverBd = d.bdOverD = d.depth = d.er = d.diameter = -1e308;
    QTest::newRow("huge negative") << d;
    // 1e-300 becomes 0 in single precision, and its square underflows to 0 even in double, so a
    // value that is not zero may still act as a zero divisor.
    d.twOverD = d.ePrime = d.hOverBd = d.bdOverD = d.depth = d.er = d.diameter = 1e-300;
    QTest::newRow("tiny") << d;
    d.twOverD = d.ePrime = d.hOverBd = d.bdOverD = d.depth = d.er = d.diameter = 1e6;
    d.tracks = 1;
    QTest::newRow("large") << d;
}

void TestFactorChartWindows::absurdDesignPoints()
{
    QFETCH(Design, design);
    TestProgram program;
    setDesignPoint(design);
    // All charts open in one program from one design point, which is set once because opening a
    // chart leaves it unchanged.
    for (const FactorChartSpec &spec : factorChartCatalogue()) {
        FactorChartWindow *w = openChart(spec.className);
        QVERIFY2(w, qPrintable(spec.className));
        // Whatever is drawn is finite; a mark that cannot be formed is not drawn.
        for (QLineSeries *s : lineSeries(w))
            for (const QPointF &p : s->points())
                QVERIFY2(std::isfinite(p.x()) && std::isfinite(p.y()), qPrintable(spec.className));
        for (QAbstractAxis *axis : chartOf(w->graph())->axes()) {
            const auto *value = qobject_cast<QValueAxis *>(axis);
            QVERIFY(std::isfinite(value->min()) && std::isfinite(value->max()));
        }
        const chart::Plot &plot = w->plot();
        const int drawnLines = int(lineSeries(w).size()) - int(plot.curves.size());
        // Each true counts as 1, so the sum is 0 to 2. With a horizontal value of NaN and a finite
        // vertical one, the chart must hold one series more than its curves. The plot keeps the
        // non-finite value; leaving it out happens when the chart is drawn.
        const int finiteLines = std::isfinite(plot.horizontalLine->at) + std::isfinite(plot.verticalLine->at);
        QCOMPARE(drawnLines, finiteLines);
        closeChart(w);
    }
    // Values that cannot be drawn must not raise a message to the user either.
    QVERIFY(program.messages.messages.isEmpty());
}

// The moc file is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
PLEXOR_TEST(TestFactorChartWindows)
#include "tst_factor_chart_windows.moc"
