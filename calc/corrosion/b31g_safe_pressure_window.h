#pragma once
// A subclass: the method works in inches and psi whatever the units system, and names its own error after the out-of-range message.
// The window is its description, with the steel pipe selector and the factor lists as a
// component.
#include "framework/calculator_window.h"

class B31gSafePressureWindow : public CalculatorWindow {
    Q_OBJECT
public:
    B31gSafePressureWindow(const CalculatorSpec &spec, ProgramState &program, QWidget *parent = nullptr);

    // The method is written in inches and psi; its picks and boxes never convert.
    UnitSystem calculationUnits() const override { return UnitSystem::English; }

protected:
    void faultShown(checked::FaultKind kind) override;
};
