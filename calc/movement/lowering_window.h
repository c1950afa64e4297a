#pragma once
// The window that lowers a line in service. A subclass: the profile table and chart, the
// crosshair and the two print buttons are more than rows can describe.
#include <optional>
#include <vector>

#include "calc/movement/lowering_description.h"
#include "calc/movement/pipe_lowering.h"
#include "framework/calculator_window.h"
#include "framework/chart/chart.h"

class QComboBox;
class ResultsGrid;
namespace report {
class Report;
class ReportWindow;
}

// The profile chart: a click reports the point under it in the axes' units.
class ProfileChart : public chart::ChartView {
    Q_OBJECT
public:
    explicit ProfileChart(QWidget *parent = nullptr) : chart::ChartView(parent) {}
    // Marks a point with a red horizontal and a red vertical line through it.
    void markPoint(double x, double y);

signals:
    void pointClicked(double x, double y);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

class LoweringWindow : public CalculatorWindow {
    Q_OBJECT
public:
    explicit LoweringWindow(ProgramState &program, QWidget *parent = nullptr);

    QComboBox *designFactorList() const { return list(lowering::kDesignFactorListRow); }
    ResultsGrid *table() const { return table_; }
    ProfileChart *graph() const { return graph_; }

    // The two print buttons: each shows its page in a report window to print or save as PDF.
    report::ReportWindow *printTable();
    report::ReportWindow *printGraph();
    report::Report tablePage() const;
    report::Report graphPage() const;

    void resetForRestore() override;

protected:
    QList<ResultValue> compute(const InputValues &inputs) override;
    void openLists() override;

private:
    // The profile of a completed calculation shown, with its page in front.
    void showPendingProfile();
    void emptyProfile();
    void showPlaceholder();
    void showProfile(const std::vector<ProfileStation> &stations, double trenchLengthFt);
    chart::Plot profilePlot(const QList<QPointF> &points) const;

    ResultsGrid *table_ = nullptr;
    ProfileChart *graph_ = nullptr;
    // The profile of the calculation under way, shown once its results are.
    std::optional<std::pair<std::vector<ProfileStation>, double>> pending_;
    // The empty profile stands already, unmarked: each key of an edit need not draw it again.
    bool placeholderShown_ = false;
};
