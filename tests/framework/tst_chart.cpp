/*
 * Checks how a plot description becomes a Qt chart, an image, a picture in a PDF and a live view.
 * The tests take their data from one small family of curves, change a copy of it, and pass it to
 * createChart, renderPlot, renderPlotForBox or ChartView. Results are read back as series, axes
 * and points, or as pixels where only the drawing can tell. No state passes from one test to
 * another, so they can run in any order.
 */
#include <QtTest>

#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegend>
#include <QLegendMarker>
#include <QLogValueAxis>
#include <QProcess>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QXYSeries>
#include <cmath>
#include <limits>

#include "framework/chart/chart.h"
#include "framework/chart/drawing/qt_chart.h"
#include "platform/report/report.h"
#include "tests/support/chart_of.h"
#include "tests/support/pdf_reading.h"

namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// Two pipe sizes of a pressure-against-flow family; the second curve carries a point that
// cannot be drawn on any axis and one at zero flow.
chart::Plot family(bool logX, bool logY)
{
    // The axis limits stay unset here, so a test that gives none sees ranges worked out from the
    // points.
    chart::Plot p;
    p.title = QStringLiteral("Downstream pressure");
    p.x.title = QStringLiteral("Flow rate [MMscfd]");
    p.y.title = QStringLiteral("Pressure [psia]");
    p.x.logarithmic = logX;
    p.y.logarithmic = logY;
    chart::Curve small{QStringLiteral("ID 7.981 in"), {{10, 990}, {50, 900}, {100, 620}}};
    chart::Curve large{QStringLiteral("ID 10.02 in"), {{0, 1000}, {10, 995}, {kNan, 950}, {50, 970}, {100, 880}}};
    p.curves << small << large;
    // The design point is also a point of the first curve, so its marker has to be drawn over that
    // curve to show red.
    p.designPoint = QPointF(50, 900);
    return p;
}

// Counts the pixels of strong red. The thresholds leave room for shades near pure red; each match
// adds 1, since the condition converts to 0 or 1.
int reddish(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += c.red() > 200 && c.green() < 60 && c.blue() < 60;
        }
    return n;
}

} // namespace

// QtTest runs each private slot as a test; a slot ending in _data supplies the rows for the slot
// of the same name without that ending.
class TestChart : public QObject {
    Q_OBJECT

private slots:
    void seriesAndAxes_data()
    {
        QTest::addColumn<bool>("logX");
        QTest::addColumn<bool>("logY");
        QTest::addColumn<int>("largeCurvePoints");
        QTest::newRow("linear") << false << false << 4;        // the not-a-number point left out
        QTest::newRow("logarithmic flow") << true << false << 3; // zero flow left out too
        // Every pressure is above zero, so a logarithmic pressure axis drops nothing more: 5
        // points less the not-a-number and zero-flow ones leave 3.
        QTest::newRow("both logarithmic") << true << true << 3;
    }
    void seriesAndAxes()
    {
        QFETCH(bool, logX);
        QFETCH(bool, logY);
        QFETCH(int, largeCurvePoints);
        chart::Plot p = family(logX, logY);
        // The lower limit must be above zero to serve the logarithmic rows too. In the linear row
        // the point at zero flow lies below it and still counts among the 4.
        p.x.min = 1;
        p.x.max = 1000;
        // The chart is in no scene, so the test owns it and must delete it.
        std::unique_ptr<QChart> c(chart::createChart(p));
        QCOMPARE(c->title(), QStringLiteral("Downstream pressure"));
        const QList<QAbstractSeries *> series = c->series();
        // The order is fixed: curves as given, then the design point. A failed QCOMPARE leaves the
        // function, so the indexing below runs only with three series.
        QCOMPARE(series.size(), 3);
        QCOMPARE(series[0]->name(), QStringLiteral("ID 7.981 in"));
        QCOMPARE(series[1]->name(), QStringLiteral("ID 10.02 in"));
        QCOMPARE(series[2]->name(), QStringLiteral("Design point"));
        QCOMPARE(static_cast<QXYSeries *>(series[0])->count(), 3);
        QCOMPARE(static_cast<QXYSeries *>(series[1])->count(), largeCurvePoints);
        QCOMPARE(static_cast<QXYSeries *>(series[2])->points(), QList<QPointF>{QPointF(50, 900)});

        const QList<QAbstractAxis *> xs = c->axes(Qt::Horizontal), ys = c->axes(Qt::Vertical);
        QCOMPARE(xs.size(), 1);
        QCOMPARE(ys.size(), 1);
        QCOMPARE(xs[0]->titleText(), QStringLiteral("Flow rate [MMscfd]"));
        QCOMPARE(ys[0]->titleText(), QStringLiteral("Pressure [psia]"));
        // The types are compared before the casts below, because the two axis classes are siblings
        // and a static_cast to the wrong one would be undefined.
        QCOMPARE(xs[0]->type(), logX ? QAbstractAxis::AxisTypeLogValue : QAbstractAxis::AxisTypeValue);
        QCOMPARE(ys[0]->type(), logY ? QAbstractAxis::AxisTypeLogValue : QAbstractAxis::AxisTypeValue);
        // The given flow range stands; the pressure range comes from the points (620 to
        // 1000), on a logarithmic axis as whole decades: 100 to 1000.
        if (logX) {
            QCOMPARE(static_cast<QLogValueAxis *>(xs[0])->min(), 1.0);
            QCOMPARE(static_cast<QLogValueAxis *>(xs[0])->max(), 1000.0);
        } else {
            QCOMPARE(static_cast<QValueAxis *>(xs[0])->min(), 1.0);
            QCOMPARE(static_cast<QValueAxis *>(xs[0])->max(), 1000.0);
        }
        if (logY) {
            // 620 lies between 100 and 1000, so the axis starts at 100; the top is already a whole
            // decade and gets no further one.
            QCOMPARE(static_cast<QLogValueAxis *>(ys[0])->min(), 100.0);
            QCOMPARE(static_cast<QLogValueAxis *>(ys[0])->max(), 1000.0);
        } else {
            auto *y = static_cast<QValueAxis *>(ys[0]);
            // The bounds are loose so that the axis may round outwards. With logarithmic flow the
            // highest point drawn is 995, as the 1000 belongs to the zero-flow point, yet the axis
            // must still reach 1000.
            QVERIFY(y->min() <= 620 && y->min() > 500);
            QVERIFY(y->max() >= 1000 && y->max() < 1100);
        }
        // Each series must hang on both axes, or it would be placed by a scale other than the one
        // shown.
        for (QAbstractSeries *s : series)
            QCOMPARE(s->attachedAxes().size(), 2);
    }

    void rendersTheDesignPointWhereTheAxesPutIt()
    {
        const chart::Plot p = family(false, false);
        const QSize size(640, 400);
        const QImage image = chart::renderPlot(p, size);
        QCOMPARE(image.size(), size);
        int ink = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ink += image.pixel(x, y) != qRgb(255, 255, 255);
        // At least a fiftieth of the image must differ from opaque white: more than 640 x 400 / 50
        // = 5120 pixels. This rules out a blank picture before one pixel is looked at.
        QVERIFY2(ink > image.width() * image.height() / 50, qPrintable(QString::number(ink)));

        // The same chart laid out at the same size maps the design point to a pixel that
        // the image shows red.
        QGraphicsScene scene;
        // A plain pointer, since addItem hands the chart to the scene, which deletes it.
        QChart *c = chart::createChart(p);
        scene.addItem(c);
        c->setGeometry(QRectF(QPointF(0, 0), QSizeF(size)));
        // No event loop runs here, so the layout is forced now; otherwise the mapping below could
        // use a plot area not yet fitted to the size.
        c->layout()->activate();
        const QPoint at = c->mapToPosition(*p.designPoint).toPoint();
        QVERIFY(QRect(QPoint(0, 0), size).contains(at));
        const QColor centre = image.pixelColor(at);
        QVERIFY2(centre.red() > 200 && centre.green() < 60 && centre.blue() < 60, qPrintable(centre.name()));
    }

    void withoutADesignPointNothingIsRed()
    {
        chart::Plot p = family(false, false);
        // The count with the design point comes first to show that red can be found at all;
        // without it, a zero afterwards would prove nothing.
        QVERIFY(reddish(chart::renderPlot(p, QSize(480, 300))) > 0);
        p.designPoint.reset();
        QCOMPARE(reddish(chart::renderPlot(p, QSize(480, 300))), 0);
    }

    // A chart for a box of 6.5 by 4 inches at 150 dots per inch.
    void printedIntoPdf()
    {
        report::Layout l;
        report::Item title;
        title.number = 1;
        title.kind = report::ItemKind::Label;
        title.text = QStringLiteral("PRESSURE AGAINST FLOW:");
        title.box = {1440, 1080, 7200, 270};
        report::Item picture;
        picture.number = 2;
        picture.kind = report::ItemKind::Image;
        // Boxes are in twips, 1440 to the inch: 9360 / 1440 = 6.5 and 5760 / 1440 = 4 inches,
        // which at 150 dots per inch make 975 by 600 pixels.
        picture.box = {1440, 1440, 9360, 5760};
        l.items << title << picture;
        report::Report r(l);
        const QImage image = chart::renderPlotForBox(family(true, false), picture.box, 150);
        QCOMPARE(image.size(), QSize(975, 600));
        // The 2 is the number given to the picture item above; the two must agree for the image to
        // land in its box.
        r.setImage(2, image);

        // The directory and the PDF in it are deleted when this goes out of scope, so all reading
        // happens before the test ends.
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("chart.pdf"));
        QVERIFY(r.savePdf(pdf));
        QVERIFY(pdfText(pdf).contains(QStringLiteral("PRESSURE AGAINST FLOW:")));
        QCOMPARE(pdfImageSizes(pdf), QList<QSize>{QSize(975, 600)}); // the chart alone
    }

    // Curves in the colours given, and reference lines across the whole plot that the axes
    // reach, without a legend entry; a line that is not finite is not drawn.
    void coloursAndReferenceLines()
    {
        chart::Plot p = family(false, false);
        p.designPoint.reset();
        p.curves[0].color = QColor(0, 255, 0);
        // Both lines lie beyond the data, which ends at a pressure of 1000 and a flow of 100, so
        // the axes have to stretch to hold them.
        p.horizontalLine = chart::ReferenceLine{1500, QColor(0, 0, 0)};
        p.verticalLine = chart::ReferenceLine{150, QColor(255, 0, 0)};
        std::unique_ptr<QChart> c(chart::createChart(p));
        const QList<QAbstractSeries *> series = c->series();
        // Two curves and two lines, with the design point removed: the horizontal line is at index
        // 2, the vertical at 3.
        QCOMPARE(series.size(), 4);
        QCOMPARE(static_cast<QXYSeries *>(series[0])->color(), QColor(0, 255, 0));
        auto *x = static_cast<QValueAxis *>(c->axes(Qt::Horizontal)[0]);
        auto *y = static_cast<QValueAxis *>(c->axes(Qt::Vertical)[0]);
        QVERIFY(x->max() >= 150 && y->max() >= 1500);
        auto *horizontal = static_cast<QXYSeries *>(series[2]);
        QCOMPARE(horizontal->color(), QColor(0, 0, 0));
        // The ends are the axis limits themselves, so the line depends on the final range. The
        // extra parentheses keep the preprocessor from splitting the braced list at its commas.
        QCOMPARE(horizontal->points(), (QList<QPointF>{QPointF(x->min(), 1500), QPointF(x->max(), 1500)}));
        auto *vertical = static_cast<QXYSeries *>(series[3]);
        QCOMPARE(vertical->color(), QColor(255, 0, 0));
        QCOMPARE(vertical->points(), (QList<QPointF>{QPointF(150, y->min()), QPointF(150, y->max())}));
        chart::ChartView view;
        view.setPlot(p);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QList<QLegendMarker *> markers = chartOf(&view)->legend()->markers();
        QCOMPARE(markers.size(), 4);
        // Every series has a marker, but it shows only when it has a label; an unnamed series thus
        // stays out of the visible legend.
        for (QLegendMarker *marker : markers)
            QCOMPARE(marker->isVisible(), !marker->label().isEmpty());

        // Neither value may add a series or stretch an axis: only the two curves remain, and the
        // pressure axis ends below the former 1500.
        p.horizontalLine->at = kNan;
        p.verticalLine->at = std::numeric_limits<double>::infinity();
        std::unique_ptr<QChart> without(chart::createChart(p));
        QCOMPARE(without->series().size(), 2);
        QVERIFY(static_cast<QValueAxis *>(without->axes(Qt::Vertical)[0])->max() < 1500);
    }

    // The drawing fills the view but takes no click, so that a click anywhere on the chart
    // reaches the view a window's chart reads it in; a value and its place agree both ways.
    void clicksReachTheView()
    {
        chart::ChartView view;
        view.resize(480, 300);
        view.setPlot(family(false, false));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const auto *drawing = view.findChild<QChartView *>();
        QVERIFY(drawing);
        QCOMPARE(drawing->geometry(), view.rect());
        // childAt passes over widgets that are transparent to the mouse. As the drawing was just
        // found to cover the whole view, no child at the centre means that clicks go through it.
        QCOMPARE(view.childAt(view.rect().center()), nullptr);
        const QPoint at(240, 150);
        const QPointF value = view.valueAt(at);
        // The tolerance is far below a pixel, so positionOf must return fractions rather than
        // whole pixels.
        QVERIFY(QLineF(view.positionOf(value), QPointF(at)).length() < 1e-6);
        const QPointF design = view.positionOf(*view.plot().designPoint);
        QVERIFY(QRectF(chartOf(&view)->plotArea()).contains(design));
    }

    void viewShowsTheLatestPlot()
    {
        chart::ChartView view;
        QCOMPARE(chartOf(&view)->series().size(), 0);
        view.setPlot(family(false, false));
        QCOMPARE(chartOf(&view)->series().size(), 3);
        chart::Plot one = family(false, false);
        one.curves.removeLast();
        one.designPoint.reset();
        view.setPlot(one);
        // One curve and no design point give 1 series; a view that added to the old drawing would
        // hold 3 + 1 = 4.
        QCOMPARE(chartOf(&view)->series().size(), 1);
        QCOMPARE(view.plot().curves.size(), 1);
    }
};

// Supplies main() with the application object that widgets and charts need. The moc file is
// included below because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestChart)
#include "tst_chart.moc"
