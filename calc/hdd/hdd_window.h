#pragma once
// The HDD pull force and installation stress window: four pages (pipe, profile, pull
// force results, stress grids), the pipe selector, the five stress grids, the schematic
// button, and the two reports. A subclass: the stress grids, filled from the stress checks
// beside the pull force results, and their own report are more than rows say.
#include <array>
#include <optional>

#include "calc/hdd/hdd_formulas.h"
#include "calc/hdd/hdd_grids.h"
#include "framework/calculator_window.h"

class ProgramState;
class ResultsGrid;
class SteelPipeSelector;

// The method's inputs read from the rows by id (Metric entries already converted by them).
HddInputs hddInputsOf(const FormulaInputs &inputs);
// The pull force results by the ids of their rows, in US customary units.
FormulaResults hddPullForceResults(const HddPullForceResult &pull);

class HddWindow : public CalculatorWindow {
    Q_OBJECT
public:
    explicit HddWindow(ProgramState &program, QWidget *parent = nullptr);

    // The stress grid of point "B" (0) to "F" (4).
    ResultsGrid *grid(int index) const { return grids_[size_t(index)]; }
    SteelPipeSelector *selector() const { return selector_; }
    bool filledWithWater() const;

    QString reportCaption(int box) const override;
    QString reportValue(int box) const override;

public slots:
    void showStressReport();

protected:
    QList<ResultValue> compute(const InputValues &inputs) override;
    void openLists() override;

private:
    // The stress grids of a completed calculation written, the pull force page in front.
    void showPendingGrids();
    void emptyGrids();
    SteelPipeSelector *selector_ = nullptr; // the description's component
    std::array<ResultsGrid *, 5> grids_{};
    // The grid texts of the calculation under way, written once every result is known.
    std::optional<std::array<HddGridTexts, 5>> pendingGrids_;
};
