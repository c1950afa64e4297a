#pragma once
#include "framework/calculator_window.h"

class QComboBox;
class QLabel;
class QRadioButton;

// The PE pull force window. A subclass: the bore-path figure above the pages and the Table
// X1.1 reference panel (HDPE or MDPE, each list's typical value in a label beside it) and
// the report's figure panel with the bore path turned a quarter are more than rows say.
class PePullForceWindow : public CalculatorWindow {
    Q_OBJECT
public:
    explicit PePullForceWindow(ProgramState &program, QWidget *parent = nullptr);

    QWidget *figure() const { return figure_; }
    QComboBox *referenceList(int i) const { return lists_[i]; }
    QLabel *referenceValue(int i) const { return values_[i]; }

    // The data block as the description lays it out, the verdicts beside the stresses, and
    // the figure panel with the bore path turned to read up the page.
    report::Report filledReport() const override;

protected:
    void openLists() override;

private:
    void buildReferencePanel(QWidget *holder);
    void showValue(int list);

    QWidget *figure_ = nullptr;
    QRadioButton *hdpe_ = nullptr;
    QRadioButton *mdpe_ = nullptr;
    QComboBox *lists_[4] = {};
    QLabel *values_[4] = {};
};
