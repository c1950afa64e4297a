#pragma once
// Stays a class: the sizing options swap the captions of the given and the found quantity, and put the opening values back.
// The relief valve sizing window: the required effective discharge area for a flow, or
// the flow through a given area, with the gas picker, the Kb list and the flow units.
#include "description/calculator_description.h"
#include "framework/calculator_window.h"

namespace stations {

inline const QString ReliefValveFormId = QStringLiteral("frmReliefValveGas");

// Rows: Text4(0..11), the sizing options, the flow regime label and the three lists.
enum ReliefRow {
    ReliefSetPressure = 0,
    ReliefTemperature = 1,
    ReliefBackPressure = 2,
    ReliefGiven = 3,
    ReliefKd = 4,
    ReliefKb = 5,
    ReliefZ = 6,
    ReliefWeight = 7,
    ReliefHeatRatio = 8,
    ReliefCriticalRatio = 9,
    ReliefFound = 10,
    ReliefC = 11,
    ReliefModeRow = 12,
    ReliefRegime = 13,
    ReliefFlowUnitList = 14,
    ReliefResultUnitList = 15,
    ReliefKbList = 16,
};

const CalculatorSpec &reliefValveSpec();

class ReliefValveWindow : public CalculatorWindow {
    Q_OBJECT
public:
    explicit ReliefValveWindow(ProgramState &program, QWidget *parent = nullptr);

    bool areaMode() const;
    QString reportCaption(int box) const override;

protected:
    void rowPicked(int index) override;
    QString saveRefusal() const override;
    void restored() override;
    QVariant extraColumnValue(const QString &column) const override;
    bool savesExtraColumn(const QString &column) const override;
    void restoreExtraColumn(const QString &column, const QVariant &value) override;

private:
    void captionMode();
    void resetForMode();
};

} // namespace stations
