#pragma once
// A factor chart window: one API RP 1102 factor drawn as its family of curves, the crossing
// design point marked by a horizontal and a vertical line, and a "Print" button. It reads the
// program's design point once, when it opens, and is never redrawn: a later calculation
// moves the marks only of a chart opened after it.
#include <QColor>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include "framework/chart/chart.h"

class ProgramState;
class QPushButton;
struct CrossingDesignPoint;

// A curve's factor at x for the curve's fixed parameter (Er, H, E', Ku' ...).
using ChartFactor = double (*)(double parameter, double x);
// A value the marks take from the design point.
using DesignPointValue = double (*)(const CrossingDesignPoint &point);
using DesignPointTest = bool (*)(const CrossingDesignPoint &point);

struct FactorChartCurve {
    QString label; // legend text; empty for the one unlabelled curve of a chart
    ChartFactor factor = nullptr;
    double parameter = 0;
    QColor colour;
};

struct FactorChartSpec {
    QString className; // "frmKHh_Factor"
    QString caption;   // without the revision
    QString title, xLabel, yLabel;
    QList<FactorChartCurve> curves;
    int points = 0; // N, the same for every curve
    // Abscissas x0, x0 + step, ... accumulated one step at a time. An upright chart (the
    // impact factors) instead draws the factor across and the depth downwards: its first
    // point at the factor of depth 0 just above the surface, then depths of 0, 1, 2 ... ft.
    double x0 = 0;
    double step = 0;
    bool upright = false;
    // The design point's marks: the horizontal line (red, or black where the test holds)
    // and the vertical line (red).
    DesignPointValue horizontalLine = nullptr;
    DesignPointValue verticalLine = nullptr;
    DesignPointTest blackHorizontalLine = nullptr;
    // Twips: the client area, the chart, the "Print" button.
    QSize client;
    QRect graph;
    QRect printButton;
};

// What a chart window draws for a design point. A point or mark whose value cannot be formed
// (a numeric fault, a value beyond single precision for a point) is kept as not-a-number
// and left undrawn, so absurd design values never put inf or nan on the screen.
chart::Plot factorChartPlot(const FactorChartSpec &spec, const CrossingDesignPoint &point);

class FactorChartWindow : public QWidget {
    Q_OBJECT
public:
    FactorChartWindow(const FactorChartSpec &spec, ProgramState &program, QWidget *parent = nullptr);

    const FactorChartSpec &spec() const { return spec_; }
    const chart::Plot &plot() const;
    chart::ChartView *graph() const { return graph_; }

public slots:
    // Prints the chart as drawn on the printer the user chooses; the window stays as it is.
    void print();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    const FactorChartSpec &spec_;
    ProgramState &program_;
    chart::ChartView *graph_ = nullptr;
    QPushButton *printButton_ = nullptr;
};
