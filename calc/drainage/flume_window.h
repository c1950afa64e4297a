#pragma once
#include "framework/calculator_window.h"

class QGridLayout;
class QLabel;
class QTableWidget;
class QTableWidgetItem;

// A subclass: the project header of this window is Text5(1) to Text5(3), with no caption for
// the date, since Text5(0) is the obstruction modifier of the roughness frame; and the storm
// options and the lining's "Calculate" copy a peak runoff's text as it stands; a pick that asks
// for a value; the tractive force that follows every change of its depth; the runoff grid;
// the vegetation list that takes typed text; and ns and the flow conditions shown before
// the boxes after them are read; and frames of rows that hold a sentence, the storm pick or a
// list beside a box, with the runoff grid at the head of its page.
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

    // The runoff grid's products and totals, on every change of a cell.
    void recalculateRunoff();
    void nameSketch();
    // The totals on one line under the grid, each under the column it sums.
    void lineTotalsUnderGrid(QGridLayout *page);
    void lineTotalsUp();
    // The window's label over the row numbers (0) or over a column of the runoff grid (1 to 4).
    QLabel *columnHead(int i) const;
    // A frame of the listed rows standing on its page where the first of them stood.
    void frameInPlace(int page, const char *name, const char *caption, const QList<int> &rows);
    // A frame of every widget on the page's lines from the first row to the last, with the
    // named button below them, standing where those lines stood.
    void frameOfLines(int page, const char *name, const char *caption, int firstRow, int lastRow,
                      const char *button);

    bool inTractiveForce_ = false;
    bool recalculating_ = false;
    QTableWidget *runoff_ = nullptr;
};
