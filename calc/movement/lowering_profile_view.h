#pragma once
// The lowering window's profile: the table of stations, the chart of the preferred trench
// profile with its crosshair, and the "Print Graph" and "Print Table" buttons with their
// pages. A component of the window: the chart in its own place, the table and the buttons
// in the window's slots.
#include <QObject>
#include <QPointF>
#include <memory>
#include <optional>
#include <vector>

#include "calc/movement/lowering_description.h"
#include "calc/movement/pipe_lowering.h"
#include "framework/chart/chart.h"
#include "framework/window_component.h"

class CalculatorWindow;
class QMouseEvent;
class QWidget;
class ResultsGrid;
namespace report {
class Report;
class ReportWindow;
}

// The profile chart: a click reports the point under it in the axes' units.
class ProfileChart : public chart::ChartView {
    Q_OBJECT
public:
    // No legend for its one unnamed profile, no margins: its axis titles stand whole at the
    // height the design draws it, 3,015 twips, without growing the results page.
    explicit ProfileChart(QWidget *parent = nullptr)
        : chart::ChartView(parent, chart::Dress{.legendOnlyWhenNamed = true, .noMargins = true}) {}
    // Marks a point with a red horizontal and a red vertical line through it.
    void markPoint(double x, double y);

signals:
    void pointClicked(double x, double y);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

class LoweringProfileView : public QObject, public WindowComponent {
public:
    LoweringProfileView(CalculatorWindow &window, std::shared_ptr<const lowering::Found> found);

    QWidget *widget() const override { return holder_; }
    // Once the window stands: its slots are placed by then.
    void open() override;
    void resetForRestore() override;

    ResultsGrid *table() const { return table_; }
    ProfileChart *graph() const { return graph_; }

    // The two print buttons: each shows its page in a report window to print or save as PDF.
    report::ReportWindow *printTable();
    report::ReportWindow *printGraph();
    report::Report tablePage() const;
    report::Report graphPage() const;

private:
    void build();
    // The profile of a calculation that wrote its results shown; any other dropped.
    void showPendingProfile(bool resultsWritten);
    void emptyProfile();
    void showPlaceholder();
    void showProfile(const lowering::Found &profile);
    chart::Plot profilePlot(const QList<QPointF> &points) const;

    CalculatorWindow &window_;
    std::shared_ptr<const lowering::Found> found_;
    QWidget *holder_;
    ResultsGrid *table_ = nullptr;
    ProfileChart *graph_ = nullptr;
    // The profile of the calculation under way, shown once its results are.
    std::optional<lowering::Found> pending_;
    // The empty profile stands already, unmarked: each key of an edit need not draw it again.
    bool placeholderShown_ = false;
};

// Registers the profile's maker; once, before the window opens.
void registerLoweringProfile();
