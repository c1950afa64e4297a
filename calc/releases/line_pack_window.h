#pragma once
// The line pack window: the gas an isolated section holds between its upstream and
// downstream pressures. Its bore may be picked from the steel pipe tables: the selector
// keeps the picked size's outside diameter to itself and a wall pick writes the bore,
// outside diameter less twice the wall, into the diameter box. The length is in the
// unit picked beside it (miles or feet; km or m). The record keeps the results too.
#include "framework/calculator_window.h"

class SteelPipeSelector;

const CalculatorSpec &linePackSpec();

// A subclass: the pipe selector, and the length unit list standing beside its box.
class LinePackWindow : public CalculatorWindow {
    Q_OBJECT
public:
    LinePackWindow(const CalculatorSpec &spec, ProgramState &program, QWidget *parent = nullptr);

    SteelPipeSelector *pipeSelector() const { return selector_; }
    QComboBox *lengthUnit() const;
    // The picked size's outside diameter (in or mm) the wall picks take the bore from.
    double pipeOutsideDiameter() const;

    void resetForRestore() override;
    QString reportCaption(int box) const override;

protected:
    void openLists() override;

private:
    SteelPipeSelector *selector_ = nullptr;
};
