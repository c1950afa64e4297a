#pragma once
// A window class of its own for the rail loading options, which write the surface pressure,
// and the double-track "Graph" buttons, which follow the track count, beside what the
// crossing window base keeps.
// The railroad crossing window: pipe and operating data, soil and installation data with
// the stress check, and the results on three pages; "Calculate" checks the inputs as its
// description says, analyses the crossing by API RP 1102 and judges it in the check grid.
#include <QList>

#include "calc/crossings/crossing_window.h"

class QPushButton;

namespace crossings {

class RailroadCrossingWindow : public CrossingWindow {
    Q_OBJECT
public:
    explicit RailroadCrossingWindow(ProgramState &program, QWidget *parent = nullptr);
    ~RailroadCrossingWindow() override;

    // Command7(0) to Command7(9).
    QPushButton *graphButton(int i) const { return graphs_.value(i); }

    report::Report filledReport() const override;

protected:
    // The analysis of the checked inputs; beside the result boxes it fills the check grid,
    // shows the double-track "Graph" buttons over two tracks and hands the design point to
    // the factor charts.
    QList<ResultValue> compute(const InputValues &inputs) override;
    void rowPicked(int index) override;
    void restored() override;

private:
    void arrangePages();
    void chooseRailLoading(bool cooper);

    QList<QPushButton *> graphs_;
};

} // namespace crossings
