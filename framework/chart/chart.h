#pragma once
// Charts of the calculator windows: a plot (plot.h) shown in a window and drawn into images
// for the report page. The drawing is the chart library's, loaded when the first chart is
// made; a window that cannot load it shows no chart.
#include <QImage>
#include <QRect>
#include <QWidget>

#include "framework/chart/plot.h"

namespace chart {

// The plot on a white image of `pixels`, laid out as a chart of pixels / scale on screen, so
// that scale 3 gives a print of three times the screen's sharpness with the same proportions.
// A point or reference line that is not finite, or that lies at or below zero on a
// logarithmic axis, cannot be drawn and is left out.
QImage renderPlot(const Plot &plot, const QSize &pixels, double scale = 1);

// The plot as an image for a report box given in twips, at `dpi` dots per inch.
QImage renderPlotForBox(const Plot &plot, const QRect &boxTwips, int dpi = 200);

// A window's chart: the library's view fills it, and the clicks come here.
class ChartView : public QWidget {
    Q_OBJECT
public:
    // A view of a window's own may dress its charts; the common one keeps the theme's.
    explicit ChartView(QWidget *parent = nullptr, const Dress &dress = {});
    void setPlot(const Plot &plot);
    const Plot &plot() const { return plot_; }

    // The value under a place in the view, and the place of a value, in view coordinates
    // (NaN without the chart library).
    QPointF valueAt(const QPoint &viewPosition) const;
    QPointF positionOf(const QPointF &value) const;
    // The chart as the screen shows it, as large as the target allows.
    void draw(QPainter &painter, const QRectF &target) const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Grows the view's least size until the plot area is as long as each axis title.
    void fitAxisTitles();

    Plot plot_;
    Dress dress_;
    QWidget *view_ = nullptr; // the library's; nullptr without it
};

} // namespace chart
