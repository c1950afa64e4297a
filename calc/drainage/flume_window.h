#pragma once
#include <array>

#include "framework/calculator_window.h"

class ChannelSketch;
class QGridLayout;
class QLabel;
class QTableWidget;
class QTableWidgetItem;

// A subclass: the project header of this window is Text5(1) to Text5(3), with no caption for
// the date, since Text5(0) is the obstruction modifier of the roughness frame; and the storm
// options and the lining's "Calculate" copy a peak runoff's text as it stands; a pick that asks
// for a value; the tractive force that follows every change of its depth; the runoff grid with
// its totals under their columns and the reference table, and the storm picked kept as 1 for the
// 10-year storm; and ns and the flow conditions shown before the boxes after them are read; and within
// their frames what no row describes: each roughness list with its box in a small frame, the
// meander rows in a frame between the subtotal and the total, the lining list beside its n and
// the channel's sketch above its boxes.
class FlumeWindow : public CalculatorWindow {
    Q_OBJECT
public:
    FlumeWindow(const CalculatorSpec &spec, ProgramState &program, QWidget *parent = nullptr);

    QTableWidget *runoffGrid() const { return runoff_; }
    QString reportCaption(int box) const override;
    void resetForRestore() override;

protected:
    void calculationStarting() override;
    void rowPicked(int index) override;
    bool requiresBox(int index) const override;
    void requiredBoxMissing(int index) override;
    QString saveRefusal() const override;
    QVariant extraColumnValue(const QString &column) const override;
    bool savesExtraColumn(const QString &column) const override;
    void restoreExtraColumn(const QString &column, const QVariant &value) override;
    void restored() override;

private:
    void copyStormFlow();
    // The prompt of the third variation: its value is typed, in the range the tip keeps.
    void askVariation();
    // ns as the method shows it before the distances are read.
    void keepSubtotal();
    // The flow conditions as the method shows them before the lining's boxes are read.
    void keepFlowConditions();
    void nameStormFlow(bool tenYear);
    // A grid cell of a stored column ("c_3": row 3, the coefficients), or none.
    QTableWidgetItem *gridCell(const QString &column) const;
    // The tractive shear stress, on every change of the design depth.
    void tractiveForce();

    // The runoff grid under its column labels, with its totals, in its slot.
    void buildRunoffGrid();
    // The reference table of runoff coefficients, in its slot.
    void buildReferenceTable();
    // The runoff grid's products and totals, on every change of a cell.
    void recalculateRunoff();
    void nameSketch();
    // The totals on one line under the grid, each under the column it sums.
    void lineTotalsUnderGrid();
    void lineTotalsUp();
    // Each roughness list with its box in a small frame under the box's caption, and the
    // meander rows in their frame, where they stand in the roughness frame.
    void frameRoughnessRows();

    bool inTractiveForce_ = false;
    bool recalculating_ = false;
    QTableWidget *runoff_ = nullptr;
    ChannelSketch *sketch_ = nullptr;
    // The window's labels over the row numbers (0) and over the runoff grid's columns (1 to 4).
    std::array<QLabel *, 5> columnHeads_{};
};
