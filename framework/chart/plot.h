#pragma once
// A chart as plain data: families of curves given as tables of points, with a marked design
// point, and how a window dresses its chart. A window fills a plot from a calculation's
// results; no formula sees a widget, and the drawing library sees nothing but this data.
#include <QColor>
#include <QList>
#include <QPointF>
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

// How a window's own chart differs from the theme's, applied to each new chart of a plot
// before its axis titles are fitted. The defaults keep the theme's.
struct Dress {
    QString fontFace;            // every text of the chart; empty: the theme's
    double titlePoints = 0;      // the title's size; 0: the theme's
    double textPoints = 0;       // axis titles, axis labels and the legend; 0: the theme's
    bool legendRight = false;    // the legend beside the plot, not under the title
    bool legendOnlyWhenNamed = false; // no legend where no series is named
    bool noMargins = false;      // the plot out to the chart's edges, but for two pixels
};

} // namespace chart
