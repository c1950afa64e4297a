#pragma once
// The two charts of the weld imperfection assessment: allowable height against allowable
// length (uncorrected and with the 1.5 factor of safety on length), and the assessment
// points on the failure assessment diagram. A double-click reads the nearest point.
#include <QString>
#include <vector>

#include "calc/testing/weld_assessment.h"
#include "framework/chart/chart.h"

namespace testing {

inline const QString kChartPrompt = QStringLiteral("Position cursor on the graph and double click to read selected values.");
// The size of what reads off a chart (its axes, its legend, its prompt), in points.
constexpr double kChartTextPoints = 7;

// Each chart starts at its axis point and then holds one point per row (in single
// precision, as the charts take them).
chart::Plot heightLengthPlot(const std::vector<WeldRow> &rows);
chart::Plot assessmentPlot(const std::vector<WeldRow> &rows);

// A chart that tells the values of the point nearest a double-click.
class PointReadingChart : public chart::ChartView {
    Q_OBJECT
public:
    explicit PointReadingChart(QWidget *parent = nullptr);
    // The nearest drawn point to a place in the view, as "x-axis: x  y-axis: y"; empty
    // when the chart holds no point.
    QString pointTextNear(const QPoint &viewPosition) const;

signals:
    void pointRead(const QString &text);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

} // namespace testing
