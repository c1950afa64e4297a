#pragma once
// The relief valve sizing window: the required effective discharge area for a flow, or
// the flow through a given area, with the gas picker, the Kb list and the flow units.
#include "description/calculator_description.h"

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

// Registers the window's component and the window, a plain calculator window.
void registerReliefValveWindow();

} // namespace stations
