#pragma once
#include <array>

#include "framework/calculator_window.h"

class ChannelSketch;
class QLabel;
class QTableWidget;
class QTableWidgetItem;

// A subclass for its runoff grid kept cell by cell, its channel sketch and its copies of peak runoffs.
class FlumeWindow : public CalculatorWindow {
    Q_OBJECT
public:
    FlumeWindow(const CalculatorSpec &spec, ProgramState &program, QWidget *parent = nullptr);

    QTableWidget *runoffGrid() const { return runoff_; }
    QString reportCaption(int box) const override;
    void resetForRestore() override;

protected:
    bool requiresBox(int index) const override;
    void requiredBoxMissing(int index) override;
    QString saveRefusal() const override;
    QVariant extraColumnValue(const QString &column) const override;
    void restoreExtraColumn(const QString &column, const QVariant &value) override;

private:
    void followPick(int index);
    // What the restored picks show.
    void followRestore();
    // The lining designs for the storm picked: its runoff as the runoff page shows it.
    void takeStormRunoff();
    void copyStormFlow();
    // The prompt of the third variation: its value is typed, in the range the tip keeps.
    void askVariation();
    // ns as the method shows it before the distances are read.
    void keepSubtotal();
    // The flow conditions as the method shows them before the lining's boxes are read.
    void keepFlowConditions();
    // A grid cell of a stored column ("c_3": row 3, the coefficients), or none.
    QTableWidgetItem *gridCell(const QString &column) const;
    // The tractive force's own requests, on every change of the design depth.
    void askForTractiveInputs();

    // The runoff grid under its column labels in its slot, its totals on their line under it.
    void buildRunoffGrid();
    // The reference table of runoff coefficients, in its slot.
    void buildReferenceTable();
    // A cell of the runoff grid in view, current, with the focus.
    void showCell(int row, int column) const;
    // The runoff grid's products and totals, on every change of a cell.
    void recalculateRunoff();
    void nameSketch();
    // The totals on one line under the grid, each under the column it sums.
    void lineTotalsUnderGrid();
    void lineTotalsUp();

    bool inTractiveForce_ = false;
    bool recalculating_ = false;
    QTableWidget *runoff_ = nullptr;
    ChannelSketch *sketch_ = nullptr;
    // The window's labels over the row numbers (0) and over the runoff grid's columns (1 to 4).
    std::array<QLabel *, 5> columnHeads_{};
};
