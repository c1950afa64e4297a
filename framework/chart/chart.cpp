#include "framework/chart/chart.h"

#include <QResizeEvent>
#include <QVBoxLayout>
#include <limits>

#include "framework/chart/drawing.h"
#include "platform/first_use_library.h"

namespace chart {

Drawing *drawing()
{
    return platform::firstUseInterface<Drawing>(QStringLiteral(PLEXOR_CHART_DRAWING_FILE), kDrawingEntry);
}

QImage renderPlot(const Plot &plot, const QSize &pixels, double scale)
{
    if (Drawing *d = drawing())
        return d->renderPlot(plot, pixels, scale);
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QImage renderPlotForBox(const Plot &plot, const QRect &boxTwips, int dpi)
{
    const QSize pixels(qRound(boxTwips.width() * dpi / 1440.0), qRound(boxTwips.height() * dpi / 1440.0));
    return renderPlot(plot, pixels, dpi / 96.0); // laid out as on a 96-dpi screen
}

ChartView::ChartView(QWidget *parent, const Dress &dress) : QWidget(parent), dress_(dress)
{
    if (Drawing *d = drawing()) {
        view_ = d->createView(this);
        // Sized and laid out as the view itself would be.
        setSizePolicy(view_->sizePolicy());
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view_);
    }
    setPlot(Plot());
}

void ChartView::setPlot(const Plot &plot)
{
    plot_ = plot;
    if (!view_)
        return;
    view_->setGeometry(rect()); // our resize may wait until we are shown
    drawing()->showPlot(view_, plot_, dress_);
    fitAxisTitles();
}

QPointF ChartView::valueAt(const QPoint &viewPosition) const
{
    constexpr double nothing = std::numeric_limits<double>::quiet_NaN();
    return view_ ? drawing()->valueAt(view_, viewPosition) : QPointF(nothing, nothing);
}

QPointF ChartView::positionOf(const QPointF &value) const
{
    constexpr double nothing = std::numeric_limits<double>::quiet_NaN();
    return view_ ? drawing()->positionOf(view_, value) : QPointF(nothing, nothing);
}

void ChartView::draw(QPainter &painter, const QRectF &target) const
{
    if (view_)
        drawing()->draw(view_, painter, target);
}

void ChartView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (view_)
        view_->setGeometry(rect());
    fitAxisTitles();
}

void ChartView::fitAxisTitles()
{
    if (!view_ || size().isEmpty())
        return;
    const QSize shortfall = drawing()->titleShortfall(view_);
    const int wider = shortfall.width(), taller = shortfall.height();
    if (wider > 0 || taller > 0)
        setMinimumSize(qMax(minimumWidth(), width() + qMax(wider, 0)), qMax(minimumHeight(), height() + qMax(taller, 0)));
}

} // namespace chart
