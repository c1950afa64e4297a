#pragma once
// The reinforcement of a welded branch connection by area replacement, in four tabbed
// steps: design data, header pipe, branch pipe, pad data with the results and the verdict.
#include "description/calculator_description.h"

namespace stations {

inline const QString ReinforcementFormId = QStringLiteral("frmReinforcement");

// Rows: Text1(1..21) by their own index, then Text2 (M), Text3 (L), Text4(0) (Dp),
// Text4(1) (Sp) and the verdict label Label8.
enum ReinforcementRow {
    ReinPressure = 1,
    ReinDesignFactor = 2,
    ReinTemperatureFactor = 3,
    ReinHeaderDiameter = 4,
    ReinHeaderWall = 5,
    ReinHeaderSmys = 6,
    ReinHeaderJoint = 7,
    ReinBranchDiameter = 8,
    ReinBranchWall = 9,
    ReinBranchSmys = 10,
    ReinBranchJoint = 11,
    ReinFirstResult = 12,
    ReinLastResult = 21,
    ReinPadThickness = 22,
    ReinZoneHeight = 23,
    ReinPadDiameter = 24,
    ReinPadSmys = 25,
    ReinVerdict = 26,
};

enum ReinforcementPage { DesignPage = 0, HeaderPage = 1, BranchPage = 2, ResultsPage = 3 };

const CalculatorSpec &reinforcementSpec();

// Registers the window and the makers of its figures; once, before it opens.
void registerReinforcementWindow();

} // namespace stations
