#pragma once
// The orifice meter windows keep the tap option pair as two flag columns and the material
// pick as a list index that may be -1, which no row of the description stores; stand their
// rows in the frames of two pages, the buttons on the page they serve; print the tap picked;
// and bring the results page to the front after a calculation that succeeded.
#include "framework/calculator_window.h"

namespace stations {

class OrificeWindow : public CalculatorWindow {
    Q_OBJECT
public:
    OrificeWindow(const CalculatorSpec &spec, ProgramState &program);

    QString reportValue(int box) const override;

protected:
    QVariant extraColumnValue(const QString &column) const override;
    void restoreExtraColumn(const QString &column, const QVariant &value) override;
    QList<ResultValue> compute(const InputValues &inputs) override;
    void calculationEnded() override;

private:
    void arrangePages();

    bool succeeded_ = false;
};

} // namespace stations
