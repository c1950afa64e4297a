#include "calc/crossings/factor_chart_window.h"

#include <QKeyEvent>
#include <QPushButton>
#include <cmath>
#include <limits>

#include "calc/crossings/crossing_design_point.h"
#include "framework/help.h"
#include "framework/help_contexts.h"
#include "math/checked.h"
#include "math/single.h"
#include "platform/desktop.h"
#include "platform/messages.h"
#include "platform/printing.h"

namespace {

constexpr double kNothing = std::numeric_limits<double>::quiet_NaN();

// A value of the chart, or nothing where the factor faults or runs away.
template <class F> double valueOrNothing(F &&f)
{
    try {
        const double v = f();
        return std::isfinite(v) ? v : kNothing;
    } catch (const checked::NumericFault &) {
        return kNothing;
    }
}

// A point as the chart holds it, in single precision; nothing where either value cannot be.
QPointF chartPoint(double x, double y)
{
    try {
        return QPointF(toSingle(x), toSingle(y));
    } catch (const checked::NumericFault &) {
        return QPointF(kNothing, kNothing);
    }
}

QList<QPointF> curvePoints(const FactorChartSpec &spec, const FactorChartCurve &curve)
{
    QList<QPointF> points;
    const auto factor = [&curve](double x) { return valueOrNothing([&] { return curve.factor(curve.parameter, x); }); };
    if (spec.upright) {
        // The surface point just above depth 0, then one point per foot of depth.
        points << chartPoint(factor(0), 0.001);
        for (int i = 1; i < spec.points; ++i) {
            const double depth = i - 1;
            points << chartPoint(factor(depth), -depth);
        }
        return points;
    }
    double x = spec.x0;
    for (int i = 0; i < spec.points; ++i) {
        points << chartPoint(x, factor(x));
        x += spec.step;
    }
    return points;
}

QRect twipsToPixels(const QRect &twips)
{
    return QRect(platform::twipsToPixels(twips.x()), platform::twipsToPixels(twips.y()),
                 platform::twipsToPixels(twips.width()), platform::twipsToPixels(twips.height()));
}

} // namespace

chart::Plot factorChartPlot(const FactorChartSpec &spec, const CrossingDesignPoint &point)
{
    chart::Plot plot;
    plot.title = spec.title;
    plot.x.title = spec.xLabel;
    plot.y.title = spec.yLabel;
    // The depth axis of an upright chart runs from the ground surface down to the deepest
    // point: widened to round numbers, the surface point just above depth 0 would put an
    // empty band of sky over the ground.
    if (spec.upright) {
        plot.y.min = -(spec.points - 2);
        plot.y.max = 0;
        plot.y.tickCount = (spec.points - 2) / 5 + 1; // a line every 5 ft
    }
    for (const FactorChartCurve &curve : spec.curves)
        plot.curves << chart::Curve{curve.label, curvePoints(spec, curve), curve.colour};

    const bool black = spec.blackHorizontalLine && spec.blackHorizontalLine(point);
    plot.horizontalLine = chart::ReferenceLine{valueOrNothing([&] { return spec.horizontalLine(point); }),
                                               black ? QColor(Qt::black) : QColor(Qt::red)};
    plot.verticalLine = chart::ReferenceLine{valueOrNothing([&] { return spec.verticalLine(point); }), QColor(Qt::red)};
    return plot;
}

FactorChartWindow::FactorChartWindow(const FactorChartSpec &spec, ProgramState &program, QWidget *parent)
    : QWidget(parent), spec_(spec), program_(program)
{
    setWindowTitle(spec.caption + QStringLiteral(" (Revision: 10.0.0)"));
    setFixedSize(platform::twipsToPixels(spec.client.width()), platform::twipsToPixels(spec.client.height()));

    graph_ = new chart::ChartView(this, chart::Dress{.fontFace = QStringLiteral("Arial")});
    graph_->setObjectName(QStringLiteral("Graph1"));
    graph_->setGeometry(twipsToPixels(spec.graph));
    graph_->setPlot(factorChartPlot(spec, crossingDesignPoint(program)));

    printButton_ = new QPushButton(tr("Print"), this);
    printButton_->setObjectName(QStringLiteral("Command1"));
    printButton_->setGeometry(twipsToPixels(spec.printButton));
    connect(printButton_, &QPushButton::clicked, this, &FactorChartWindow::print);
}

const chart::Plot &FactorChartWindow::plot() const { return graph_->plot(); }

void FactorChartWindow::print()
{
    platform::Printing *printing = platform::printing();
    if (!printing)
        return;
    // The chart as the screen shows it, as large as the page allows.
    const platform::PrintOutcome outcome = printing->printPage(
        spec_.title, graph_->width() >= graph_->height(), this,
        [this](QPainter &painter, const QRectF &page) { graph_->draw(painter, QRectF(QPointF(0, 0), page.size())); });
    if (outcome == platform::PrintOutcome::Failed)
        platform::showMessage(tr("The chart could not be printed."), platform::Icon::Exclamation,
                              QStringLiteral("Vuzarizo Plexor"));
}

void FactorChartWindow::keyPressEvent(QKeyEvent *event)
{
    const int topic = ContextIDs::windowHelpContext(spec_.className);
    if (event->key() == Qt::Key_F1 && topic != 0) {
        ContextIDs::ShowHelpContext(program_, topic);
        return;
    }
    QWidget::keyPressEvent(event);
}
