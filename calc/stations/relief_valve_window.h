#pragma once
// Stays a class: a new sizing puts natural gas's molecular weight back only while that gas and weight are picked.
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

private:
    void followPick(int index);
};

} // namespace stations
