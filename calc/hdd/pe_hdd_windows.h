#pragma once
// The PE pipe HDD windows with a figure beside their rows. Subclasses: a figure of text (the
// allowable tensile load's notes, the safe long-term deflections) is no row of a description.
#include "framework/calculator_window.h"

class QLabel;

class AtlWindow : public CalculatorWindow {
    Q_OBJECT
public:
    explicit AtlWindow(ProgramState &program, QWidget *parent = nullptr);
    QLabel *notes() const { return notes_; }

private:
    QLabel *notes_ = nullptr;
};

class PeCollapseWindow : public CalculatorWindow {
    Q_OBJECT
public:
    explicit PeCollapseWindow(ProgramState &program, QWidget *parent = nullptr);
    QLabel *deflectionTable() const { return table_; }

private:
    QLabel *table_ = nullptr;
};
