#pragma once
// The orifice meter windows keep the tap option pair as two flag columns, one per option,
// which no row of the description stores.
#include "framework/calculator_window.h"

namespace stations {

class OrificeWindow : public CalculatorWindow {
    Q_OBJECT
public:
    OrificeWindow(const CalculatorSpec &spec, ProgramState &program);

protected:
    QVariant extraColumnValue(const QString &column) const override;
    void restoreExtraColumn(const QString &column, const QVariant &value) override;
};

} // namespace stations
