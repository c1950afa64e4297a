#pragma once
// A subclass: its own error follows the out-of-range message for a negative diameter, and a switch of pipe standard leaves E empty.
// The window is its description, with the steel pipe selector and the factor lists as a
// component.
#include "framework/calculator_window.h"

class B31gSafePressureWindow : public CalculatorWindow {
    Q_OBJECT
public:
    B31gSafePressureWindow(const CalculatorSpec &spec, ProgramState &program, QWidget *parent = nullptr);

protected:
    void faultShown(checked::FaultKind kind) override;
};
