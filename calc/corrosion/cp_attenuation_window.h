#pragma once
// The attenuation of cathodic protection along a coated line between two drain points:
// linear, leakage and characteristic resistance, attenuation constant and the potential
// at a distance from the drain point. Its own reactions: the distance may not pass the
// half point, each overflowing hyperbolic cosine says so and leaves the potential empty,
// and "Clear" puts the steel's specific resistance back.
#include "framework/calculator_window.h"

class QPushButton;

namespace corrosion {
const CalculatorSpec &cpAttenuationSpec();
}

class CpAttenuationWindow : public CalculatorWindow {
    Q_OBJECT
public:
    CpAttenuationWindow(const CalculatorSpec &spec, ProgramState &program, QWidget *parent = nullptr);

    QPushButton *clearButton() const { return clear_; }

public slots:
    void clearInputs();

protected:
    QList<ResultValue> compute(const InputValues &inputs) override;

private:
    QPushButton *clear_ = nullptr;
};
