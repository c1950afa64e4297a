#pragma once
// The hot tap sizing window: the orifice, tap diameter and branch velocity of a hot tap,
// with the gas list, the hole-cutter reference and the orifice coefficient list.
#include "description/calculator_description.h"

namespace stations {

inline const QString HotTapFormId = QStringLiteral("frmHotTap");

// Rows: Text4(0..11), the flowing conditions label, the flow unit list, the orifice
// coefficient list and the hole-cutter reference (a nominal size and its cutter).
enum HotTapRow {
    HotTapPressure = 0,
    HotTapTemperature = 1,
    HotTapPressureLoss = 2,
    HotTapFlow = 3,
    HotTapCd = 4,
    HotTapGravity = 5,
    HotTapZ = 6,
    HotTapWeight = 7,
    HotTapHeatRatio = 8,
    HotTapVelocity = 9,
    HotTapArea = 10,
    HotTapDiameter = 11,
    HotTapRegime = 12,
    HotTapUnitList = 13,
    HotTapCdList = 14,
    HotTapBranchSize = 15,
    HotTapCutter = 16,
};

const CalculatorSpec &hotTapSpec();

// Registers the window's component and the window, a plain calculator window.
void registerHotTapWindow();

} // namespace stations
