#pragma once
// The wheel and track load windows. A class of its own because no row says these: the span
// and its deflection are read and required only while the bending stress is included, and
// a span of no length is sent for; either operating class gives the design class's limits
// back; the symbol pictures beside the captions, the verdict's look and the report's words
// for the percent box, the option pair and the verdict.
#include "framework/calculator_window.h"

namespace crossings {

class VehicleLoadWindow : public CalculatorWindow {
    Q_OBJECT
public:
    VehicleLoadWindow(const CalculatorSpec &spec, ProgramState &program);

    void resetForRestore() override;
    QString reportCaption(int box) const override;
    QString reportValue(int box) const override;

protected:
    QList<int> checkOrder() const override;
    bool requiresBox(int index) const override;
    void rowPicked(int index) override;
    void openLists() override;
    void faultShown(checked::FaultKind kind) override;

private:
    bool bendingIncluded() const;

    // The span, its deflection and the percent box: their numbers differ between the windows.
    int spanRow_ = -1;
    int deflectionRow_ = -1;
    int percentRow_ = -1;
};

} // namespace crossings
