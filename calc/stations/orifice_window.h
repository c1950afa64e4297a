#pragma once
// The orifice meter windows keep the tap option pair as two flag columns, one per option,
// which no row of the description stores, and bring the results page to the front after a
// calculation that succeeded.
#include "framework/calculator_window.h"

namespace stations {

class OrificeWindow : public CalculatorWindow {
    Q_OBJECT
public:
    OrificeWindow(const CalculatorSpec &spec, ProgramState &program);

protected:
    QVariant extraColumnValue(const QString &column) const override;
    void restoreExtraColumn(const QString &column, const QVariant &value) override;
    QList<ResultValue> compute(const InputValues &inputs) override;
    void calculationEnded() override;

private:
    bool succeeded_ = false;
};

} // namespace stations
