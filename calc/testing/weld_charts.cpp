#include "calc/testing/weld_charts.h"

#include <QLineF>
#include <QMouseEvent>
#include <algorithm>
#include <limits>

#include "math/single.h"

namespace testing {

namespace {

// The charts take their values in single precision.
QPointF singlePoint(double x, double y) { return QPointF(double(toSingle(x)), double(toSingle(y))); }

} // namespace

chart::Plot heightLengthPlot(const std::vector<WeldRow> &rows)
{
    chart::Plot p;
    p.title = QStringLiteral("API 1104 - Appendix A - Option 2");
    p.x.title = QStringLiteral("Allowable Length/Pipe Cicumference");
    p.y.title = QStringLiteral("Alowable Height/Pipe Wall Thickness");
    p.x.labelFormat = QStringLiteral("%.3f");
    p.y.labelFormat = QStringLiteral("%.2f");
    chart::Curve plain{QStringLiteral("Not Corrected"), {}, QColor(Qt::red), true};
    chart::Curve corrected{QStringLiteral("Corrected with 1.5 Safety Factor"), {}, QColor(Qt::blue), true};
    if (!rows.empty()) {
        plain.points << singlePoint(-0.000001, 0);
        corrected.points << singlePoint(rows.front().beta / 1.5, 0);
    }
    for (const WeldRow &r : rows) {
        plain.points << singlePoint(r.beta, r.eta);
        corrected.points << singlePoint(r.beta / 1.5, r.eta);
    }
    p.curves = {plain, corrected};
    return p;
}

chart::Plot assessmentPlot(const std::vector<WeldRow> &rows)
{
    chart::Plot p;
    p.title = QStringLiteral("API 1104 - Appendix A - Option 2 FAD/FAC");
    p.x.title = QStringLiteral("Lr - Stress Ratio");
    p.y.title = QStringLiteral("Kr - Toughness Ratio");
    p.x.labelFormat = QStringLiteral("%.2f");
    p.y.labelFormat = QStringLiteral("%.2f");
    chart::Curve points{QString(), {}, QColor(Qt::black), true};
    if (!rows.empty())
        points.points << singlePoint(0, -0.0001);
    for (const WeldRow &r : rows)
        points.points << singlePoint(r.lr, r.kr);
    p.curves = {points};
    return p;
}

// Texts small enough for the two charts to stand one over the other at their design size
// with every axis title whole, the legend beside the plot and none where no curve is named:
// the window's own size for the title, a smaller one for what reads off the axes.
PointReadingChart::PointReadingChart(QWidget *parent)
    : chart::ChartView(parent, chart::Dress{.titlePoints = 8.25, .textPoints = kChartTextPoints, .legendRight = true,
                                            .legendOnlyWhenNamed = true, .noMargins = true})
{
}

QString PointReadingChart::pointTextNear(const QPoint &viewPosition) const
{
    const QPointF at(viewPosition);
    double best = std::numeric_limits<double>::max();
    std::optional<QPointF> nearest;
    for (const chart::Curve &c : plot().curves) {
        for (const QPointF &p : c.points) {
            const double d = QLineF(positionOf(p), at).length();
            if (d < best) {
                best = d;
                nearest = p;
            }
        }
    }
    if (!nearest)
        return {};
    return QStringLiteral("%1: %2   %3: %4")
        .arg(plot().x.title, QString::number(nearest->x(), 'g', 6), plot().y.title, QString::number(nearest->y(), 'g', 6));
}

void PointReadingChart::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QString text = pointTextNear(event->position().toPoint());
    if (!text.isEmpty())
        emit pointRead(text);
    chart::ChartView::mouseDoubleClickEvent(event);
}

} // namespace testing
