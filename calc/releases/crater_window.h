#pragma once
// The rupture crater window: the crater a ruptured buried gas line leaves, by the Gasunie
// soil-function model (depth and width), NEN 3651 (radius) and the PRCI/Gasunie/Battelle
// model (gas velocity, depth and width). It works in SI units; English inputs are
// converted on entry and lengths and the velocity back on output. The soil list fills the
// soil parameter and the two wall angles, which stay editable. The record holds the inputs.
#include "framework/calculator_window.h"

const CalculatorSpec &craterSpec();

// A subclass: the soil list fills three boxes, Clear empties some, and the SI method with
// its model messages computes in the window.
class CraterWindow : public CalculatorWindow {
    Q_OBJECT
public:
    CraterWindow(const CalculatorSpec &spec, ProgramState &program, QWidget *parent = nullptr);

    QComboBox *soilList() const;
    QPushButton *clearButton() const { return clear_; }
    QString reportCaption(int box) const override;
    QString reportValue(int box) const override;

public slots:
    // Empties the pipe, pressure, cover and soil weight and the results; the heat ratio,
    // the soil and its parameters stay for the next pipe.
    void clearInputs();

protected:
    QList<ResultValue> compute(const InputValues &inputs) override;
    void rowPicked(int index) override;

private:
    QPushButton *clear_ = nullptr;
};
