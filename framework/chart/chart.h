#pragma once
// Charts of the calculator windows: families of curves given as tables of points, with a
// marked design point, shown in a window and drawn into images for the report page. A plot
// is plain data that the window fills from a calculation's results; no formula sees a widget.
#include <QChartView>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QString>
#include <optional>

namespace chart {

struct Axis {
    QString title;
    // The range shown; min >= max (or min <= 0 on a logarithmic axis): the range of the
    // points drawn, widened to round numbers.
    double min = 0;
    double max = 0;
    bool logarithmic = false; // base 10
    int tickCount = 0;        // lines across a given range, ends included; 0: the chart's own
    QString labelFormat;      // printf style ("%.0f"); empty: "%g"
};

struct Curve {
    QString name;          // legend text; a curve without a name has no legend entry
    QList<QPointF> points; // (x, y) in the units of the axes
    QColor color = {};     // invalid: the chart's own colour for the curve
    bool markPoints = false; // each point drawn as a dot on the line
};

// A line across the whole plot that marks a value of one axis.
struct ReferenceLine {
    double at = 0;
    QColor color = Qt::red;
};

struct Plot {
    QString title;
    Axis x;
    Axis y;
    QList<Curve> curves;
    std::optional<QPointF> designPoint;
    QString designPointName = QStringLiteral("Design point");
    std::optional<ReferenceLine> horizontalLine; // at a y value, from the left axis end to the right
    std::optional<ReferenceLine> verticalLine;   // at an x value, from the bottom to the top
};

// A new chart of the plot; the caller owns it. A point or reference line that is not finite,
// or that lies at or below zero on a logarithmic axis, cannot be drawn and is left out.
// Reference lines have no legend entry; the axes reach far enough to show them.
QChart *createChart(const Plot &plot);

// The plot on a white image of `pixels`, laid out as a chart of pixels / scale on screen, so
// that scale 3 gives a print of three times the screen's sharpness with the same proportions.
QImage renderPlot(const Plot &plot, const QSize &pixels, double scale = 1);

// The plot as an image for a report box given in twips, at `dpi` dots per inch.
QImage renderPlotForBox(const Plot &plot, const QRect &boxTwips, int dpi = 200);

// A window's chart.
class ChartView : public QChartView {
    Q_OBJECT
public:
    explicit ChartView(QWidget *parent = nullptr);
    void setPlot(const Plot &plot);
    const Plot &plot() const { return plot_; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    // Each new chart of a plot, before its axis titles are fitted: a view of a window's own
    // may dress it (smaller texts, the legend beside the plot); the common one keeps the
    // theme's.
    virtual void dress(QChart * /*chart*/) {}

private:
    // Grows the view's least size until the plot area is as long as each axis title.
    void fitAxisTitles();

    Plot plot_;
};

} // namespace chart
