#pragma once
// Stays a class: the location class writes the factors and their captions yet a restore keeps the record's own, and the soil hands its type to the charts.
// The highway and railroad crossing windows: pipe and operating data, soil and installation
// data with the stress check, and the results on three pages; "Calculate" checks the inputs
// as the description says, analyses the crossing by API RP 1102 and judges it in the grid.
#include <string>

#include "calc/crossings/crossing_checks.h"
#include "calc/crossings/crossing_methods.h"
#include "framework/calculator_window.h"

class DesignFactorPickers;
class QAbstractButton;
class QLabel;
class QPushButton;
class SteelPipeSelector;

namespace crossings {

class CrossingCheckGrid;

class CrossingWindow : public CalculatorWindow {
    Q_OBJECT
public:
    CrossingWindow(const CalculatorSpec &spec, const CrossingMethod &method, ProgramState &program,
                   QWidget *parent = nullptr);
    ~CrossingWindow() override;

    SteelPipeSelector *selector() const { return selector_; }
    DesignFactorPickers *pickers() const;
    CrossingCheckGrid *grid() const { return grid_; }
    // Option1 to Option7 by their number.
    QAbstractButton *methodOption(int number) const;
    StressCheck stressCheck() const;
    // The line of the analysis beside its noted row (the critical axle), or nullptr.
    QLabel *note() const { return note_; }
    // The "Graph" button Command7(number), or nullptr.
    QPushButton *graphButton(int number) const { return graphs_.value(number); }

    // Back to the opening state of what a record may not hold: the safety factor captions
    // and the stress check; the results and grid emptied, their page locked.
    void resetForRestore() override;
    report::Report filledReport() const override { return method_.report(*this); }

protected:
    // The crossing's analysis of the checked inputs; beside the result boxes it fills the
    // check grid, shows the double-track "Graph" buttons over two tracks only and hands the
    // design point to the factor charts.
    QList<ResultValue> compute(const InputValues &inputs) override;
    void openLists() override;

private:
    void followPick(int index);
    // What the record's picks show: the location class's captions and factors, the soil's
    // type for the charts and the stress check; the boxes the picks would write already hold
    // the stored values, which stay.
    void followRestore();
    void emptyNote();
    bool picks(int row, int entry) const;
    void pickLocationClass(int index);
    // The soil's moduli written in the units shown; "User defined" empties them for typing.
    void pickSoil(int index);
    void chooseStressCheck(StressCheck check);

    const CrossingMethod &method_;
    QList<QPushButton *> graphs_;
    QLabel *note_ = nullptr;
    SteelPipeSelector *selector_ = nullptr;
    CrossingCheckGrid *grid_ = nullptr;
};

} // namespace crossings
