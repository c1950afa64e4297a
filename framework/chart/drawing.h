#pragma once
// What the program asks of the chart drawing library, loaded the first time a chart is made:
// start-up draws no chart, so the program does not link the chart toolkit. Everything passes
// as plain data; a view is the library's widget, known here only as a QWidget.
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>

#include "framework/chart/plot.h"

class QPainter;
class QWidget;

namespace chart {

class Drawing {
public:
    // A chart view, transparent for the mouse so that its parent takes the clicks.
    virtual QWidget *createView(QWidget *parent) = 0;
    // Replaces the view's chart by a new chart of the plot, dressed.
    virtual void showPlot(QWidget *view, const Plot &plot, const Dress &dress) = 0;
    // How much wider and taller the view must be for the plot area to be as long as each
    // axis title, laid out at the view's present size.
    virtual QSize titleShortfall(QWidget *view) = 0;
    // The value under a place in the view, and the place of a value, in view coordinates.
    virtual QPointF valueAt(const QWidget *view, const QPoint &position) = 0;
    virtual QPointF positionOf(const QWidget *view, const QPointF &value) = 0;
    // The view's chart as the screen shows it, as large as the target allows.
    virtual void draw(QWidget *view, QPainter &painter, const QRectF &target) = 0;
    virtual QImage renderPlot(const Plot &plot, const QSize &pixels, double scale) = 0;

protected:
    ~Drawing() = default;
};

// The library's one entry.
using DrawingEntry = Drawing *();
inline constexpr const char *kDrawingEntry = "plexor_chart_drawing";

// The library, loaded on the first call; nullptr (after a message naming the file) when it
// cannot be loaded.
Drawing *drawing();

} // namespace chart
