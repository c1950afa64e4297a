#pragma once
// The railroad crossing window's description: its three pages, boxes, captions, defaults,
// masks and stored columns. Rows are numbered by the window's control arrays.
#include "description/calculator_description.h"

namespace crossings {

// Row numbers: Text1(i) is i, Text2(i) 10 + i, Text3(i) 20 + i, Text6(i) 31 + i, Text8 40,
// Text9(i) 50 + i, Text4(i) 70 + i.
enum RailroadRow {
    RrPressureRow = 0, RrDiameterRow = 1, RrWallRow = 2, RrGradeRow = 3, RrSmysRow = 4, RrDesignFactorRow = 5,
    RrJointFactorRow = 6, RrDeratingFactorRow = 7,
    RrYoungsModulusRow = 10, RrPoissonRow = 11, RrExpansionRow = 12, RrSoilReactionRow = 13,
    RrResilientModulusRow = 14, RrSoilWeightRow = 15,
    RrDepthRow = 20, RrBoredDiameterRow = 21, RrInstallationTemperatureRow = 22, RrGirthWeldDistanceRow = 23,
    RrTracksRow = 24, RrSurfacePressureRow = 25,
    RrSafetyFactorRow = 31, // 31 to 33: effective stress, girth welds, longitudinal welds
    RrOperatingTemperatureRow = 40,
    RrResultRow = 50,       // 50 to 69: Text9(0) to Text9(19)
    RrTrackFactorRow = 70,  // 70, 71: Text4(0) and Text4(1)
    RrLocationClassRow = 80,
    RrSoilRow = 81,
    RrStressCheckRow = 82,  // Option6, Option7
    RrRailLoadingRow = 83,  // Option1, Option2: Cooper E-80 or other
};

inline int railroadResultRow(int i) { return RrResultRow + i; }

const CalculatorSpec &railroadCrossingSpec();

} // namespace crossings
