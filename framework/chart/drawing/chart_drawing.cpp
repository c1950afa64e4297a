#include "framework/chart/drawing/qt_chart.h"

#include <QChartView>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainter>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "framework/chart/drawing.h"

namespace chart {

namespace {

bool drawable(double v, const Axis &axis) { return std::isfinite(v) && (!axis.logarithmic || v > 0); }

bool drawable(const QPointF &p, const Plot &plot) { return drawable(p.x(), plot.x) && drawable(p.y(), plot.y); }

bool rangeGiven(const Axis &a) { return a.min < a.max && (!a.logarithmic || a.min > 0); }

// The range of the drawn values on one axis; an axis with nothing drawn shows 0 to 1 (1 to
// 10 when logarithmic).
std::pair<double, double> dataRange(const Plot &plot, bool xAxis)
{
    const Axis &axis = xAxis ? plot.x : plot.y;
    double lo = 0, hi = 0;
    bool any = false;
    auto take = [&](const QPointF &p) {
        if (!drawable(p, plot))
            return;
        const double v = xAxis ? p.x() : p.y();
        lo = any ? std::min(lo, v) : v;
        hi = any ? std::max(hi, v) : v;
        any = true;
    };
    for (const Curve &c : plot.curves)
        for (const QPointF &p : c.points)
            take(p);
    if (plot.designPoint)
        take(*plot.designPoint);
    const std::optional<ReferenceLine> &line = xAxis ? plot.verticalLine : plot.horizontalLine;
    if (line && drawable(line->at, axis)) {
        lo = any ? std::min(lo, line->at) : line->at;
        hi = any ? std::max(hi, line->at) : line->at;
        any = true;
    }
    if (!any)
        return axis.logarithmic ? std::pair{1.0, 10.0} : std::pair{0.0, 1.0};
    if (axis.logarithmic) // whole decades
        return {std::pow(10.0, std::floor(std::log10(lo))), std::pow(10.0, std::ceil(std::log10(hi)) + (lo == hi ? 1 : 0))};
    if (lo == hi && lo == 0) // nothing but zeros: the axis from zero, not reaching below it
        return {0.0, 1.0};
    if (lo == hi)
        return {lo - 1, hi + 1};
    return {lo, hi};
}

// Decimals of a fixed-point label format ("%.2f"), or -1 for any other format.
int fixedDecimals(const QString &format)
{
    static const QRegularExpression fixed(QStringLiteral("^%\\.(\\d+)f$"));
    const QRegularExpressionMatch m = fixed.match(format);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The value as fixed-point labels of these decimals show it: one they show as zero is
// zero, so that an axis drawn from it starts at "0.00", not "-0.00".
double zeroAsShown(double v, int decimals)
{
    return decimals >= 0 && std::abs(v) < std::pow(10.0, -decimals) / 2 ? 0.0 : v;
}

// A range its fixed-point labels can tell apart: an empty range at zero is 0 to 1, and a
// range narrower than one label step between ticks is widened to one step each, from its
// low end.
void readableRange(QValueAxis *axis, int decimals)
{
    if (decimals < 0)
        return;
    const double step = std::pow(10.0, -decimals);
    double lo = zeroAsShown(axis->min(), decimals), hi = zeroAsShown(axis->max(), decimals);
    if (lo == hi && lo == 0)
        hi = 1;
    const int intervals = std::max(1, axis->tickCount() - 1);
    if (hi - lo < step * intervals) {
        lo = std::floor(lo / step + 0.5) * step;
        const double span = step * std::ceil((hi - lo) / (step * intervals) - 1e-9) * intervals;
        hi = lo + std::max(span, step * intervals);
    }
    axis->setRange(lo, hi);
}

QAbstractAxis *makeAxis(const Plot &plot, bool xAxis)
{
    const Axis &a = xAxis ? plot.x : plot.y;
    const QString format = a.labelFormat.isEmpty() ? QStringLiteral("%g") : a.labelFormat;
    const bool given = rangeGiven(a);
    const auto [lo, hi] = given ? std::pair{a.min, a.max} : dataRange(plot, xAxis);
    if (a.logarithmic) {
        auto *axis = new QLogValueAxis;
        axis->setBase(10);
        axis->setMinorTickCount(8); // the 2 to 9 lines of each decade
        axis->setLabelFormat(format);
        axis->setRange(lo, hi);
        axis->setTitleText(a.title);
        return axis;
    }
    auto *axis = new QValueAxis;
    axis->setLabelFormat(format);
    if (given) {
        axis->setRange(lo, hi);
        if (a.tickCount > 1)
            axis->setTickCount(a.tickCount);
    } else {
        const double low = zeroAsShown(lo, fixedDecimals(format));
        const double high = zeroAsShown(hi, fixedDecimals(format));
        axis->setRange(low, high > low ? high : low + 1); // values all shown as zero: from zero
    }
    if (!given) {
        axis->applyNiceNumbers();
        readableRange(axis, fixedDecimals(format));
    }
    axis->setTitleText(a.title);
    return axis;
}

std::pair<double, double> shownRange(const QAbstractAxis *axis)
{
    if (const auto *log = qobject_cast<const QLogValueAxis *>(axis))
        return {log->min(), log->max()};
    const auto *value = static_cast<const QValueAxis *>(axis);
    return {value->min(), value->max()};
}

void hideFromLegend(QChart *chart, QAbstractSeries *series)
{
    for (QLegendMarker *marker : chart->legend()->markers(series))
        marker->setVisible(false);
}

} // namespace

QChart *createChart(const Plot &plot)
{
    auto *chart = new QChart;
    chart->setTitle(plot.title);
    chart->setBackgroundRoundness(0);
    QAbstractAxis *x = makeAxis(plot, true);
    QAbstractAxis *y = makeAxis(plot, false);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    auto place = [&](QXYSeries *series) {
        chart->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
    };
    for (const Curve &c : plot.curves) {
        auto *series = new QLineSeries;
        series->setName(c.name);
        for (const QPointF &p : c.points)
            if (drawable(p, plot))
                series->append(p);
        place(series);
        series->setPointsVisible(c.markPoints);
        if (c.color.isValid()) // after the chart's theme gave the series its own colour
            series->setColor(c.color);
        if (c.name.isEmpty())
            hideFromLegend(chart, series);
    }
    // Reference lines from one end of the other axis to the other.
    auto addLine = [&](const ReferenceLine &line, bool horizontal) {
        const auto [lo, hi] = shownRange(horizontal ? x : y);
        auto *series = new QLineSeries;
        if (horizontal)
            series->append({QPointF(lo, line.at), QPointF(hi, line.at)});
        else
            series->append({QPointF(line.at, lo), QPointF(line.at, hi)});
        place(series);
        series->setColor(line.color);
        hideFromLegend(chart, series);
    };
    if (plot.horizontalLine && drawable(plot.horizontalLine->at, plot.y))
        addLine(*plot.horizontalLine, true);
    if (plot.verticalLine && drawable(plot.verticalLine->at, plot.x))
        addLine(*plot.verticalLine, false);
    if (plot.designPoint && drawable(*plot.designPoint, plot)) {
        auto *mark = new QScatterSeries;
        mark->setName(plot.designPointName);
        mark->setMarkerShape(QScatterSeries::MarkerShapeCircle);
        mark->setMarkerSize(10);
        mark->setColor(Qt::red);
        mark->setBorderColor(Qt::red);
        mark->append(*plot.designPoint);
        place(mark);
    }
    return chart;
}

namespace {

QImage renderChart(const Plot &plot, const QSize &pixels, double scale)
{
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (pixels.isEmpty() || !(scale > 0))
        return image;
    QGraphicsScene scene;
    QChart *chart = createChart(plot);
    scene.addItem(chart); // the scene owns it now
    chart->setBackgroundVisible(false); // the paper's white
    const QRectF layout(0, 0, pixels.width() / scale, pixels.height() / scale);
    chart->setGeometry(layout);
    chart->layout()->activate();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    scene.render(&painter, QRectF(image.rect()), layout);
    return image;
}

void dressChart(QChart *c, const Dress &dress)
{
    // Only the texts the dress names change; the rest keep the theme's fonts untouched.
    const auto dressed = [&dress](QFont font, double points) {
        if (!dress.fontFace.isEmpty())
            font.setFamily(dress.fontFace);
        if (points > 0)
            font.setPointSizeF(points);
        return font;
    };
    const bool titleDressed = !dress.fontFace.isEmpty() || dress.titlePoints > 0;
    const bool textDressed = !dress.fontFace.isEmpty() || dress.textPoints > 0;
    if (titleDressed)
        c->setTitleFont(dressed(c->titleFont(), dress.titlePoints));
    if (textDressed)
        for (QAbstractAxis *axis : c->axes()) {
            axis->setTitleFont(dressed(axis->titleFont(), dress.textPoints));
            axis->setLabelsFont(dressed(axis->labelsFont(), dress.textPoints));
        }
    QLegend *legend = c->legend();
    if (textDressed)
        legend->setFont(dressed(legend->font(), dress.textPoints));
    if (dress.legendRight)
        legend->setAlignment(Qt::AlignRight);
    if (dress.legendOnlyWhenNamed) {
        const QList<QAbstractSeries *> series = c->series();
        legend->setVisible(std::any_of(series.cbegin(), series.cend(), [](const QAbstractSeries *s) { return !s->name().isEmpty(); }));
    }
    if (dress.noMargins) {
        c->setMargins(QMargins());
        c->layout()->setContentsMargins(2, 2, 2, 2);
    }
}

QChartView *chartView(const QWidget *view) { return const_cast<QChartView *>(static_cast<const QChartView *>(view)); }

class ChartDrawing final : public Drawing {
public:
    QWidget *createView(QWidget *parent) override
    {
        auto *view = new QChartView(parent);
        view->setRenderHint(QPainter::Antialiasing);
        view->setAttribute(Qt::WA_TransparentForMouseEvents);
        return view;
    }

    void showPlot(QWidget *widget, const Plot &plot, const Dress &dress) override
    {
        QChartView *view = chartView(widget);
        QChart *old = view->chart();
        view->setChart(createChart(plot));
        delete old; // a view does not delete the chart it is given
        dressChart(view->chart(), dress);
    }

    QSize titleShortfall(QWidget *widget) override
    {
        QChartView *view = chartView(widget);
        QChart *c = view->chart();
        if (!c || view->size().isEmpty())
            return {};
        c->resize(view->size()); // as the view's own resize does, should its resize still wait
        c->layout()->activate();
        const QRectF area = c->plotArea();
        int wider = 0, taller = 0;
        for (QAbstractAxis *axis : c->axes()) {
            if (axis->titleText().isEmpty())
                continue;
            const QFontMetrics fm(axis->titleFont());
            const int length = fm.horizontalAdvance(axis->titleText()) + 2 * fm.averageCharWidth();
            if (axis->orientation() == Qt::Vertical)
                taller = qMax(taller, length - int(area.height()));
            else
                wider = qMax(wider, length - int(area.width()));
        }
        return {wider, taller};
    }

    QPointF valueAt(const QWidget *widget, const QPoint &position) override
    {
        QChartView *view = chartView(widget);
        return view->chart()->mapToValue(view->chart()->mapFromScene(view->mapToScene(position)));
    }

    QPointF positionOf(const QWidget *widget, const QPointF &value) override
    {
        QChartView *view = chartView(widget);
        const QPointF scene = view->chart()->mapToScene(view->chart()->mapToPosition(value));
        return view->viewportTransform().map(scene);
    }

    void draw(QWidget *widget, QPainter &painter, const QRectF &target) override
    {
        QChartView *view = chartView(widget);
        view->render(&painter, target, view->viewport()->rect(), Qt::KeepAspectRatio);
    }

    QImage renderPlot(const Plot &plot, const QSize &pixels, double scale) override { return renderChart(plot, pixels, scale); }
};

} // namespace

} // namespace chart

extern "C" Q_DECL_EXPORT chart::Drawing *plexor_chart_drawing()
{
    static chart::ChartDrawing drawing;
    return &drawing;
}
