#pragma once
// The highway crossing window's description: its three pages, boxes, captions, defaults,
// masks and stored columns. Rows are numbered by the window's control arrays.
#include "description/calculator_description.h"

namespace crossings {

// Row numbers: Text1(i) is i, Text2(i) 10 + i, Text3(i) 20 + i, Text6(i) 31 + i, Text9(i) 50 + i.
enum HighwayRow {
    PressureRow = 0, DiameterRow = 1, WallRow = 2, GradeRow = 3, SmysRow = 4, DesignFactorRow = 5,
    JointFactorRow = 6, DeratingFactorRow = 7,
    YoungsModulusRow = 10, PoissonRow = 11, ExpansionRow = 12, SoilReactionRow = 13, ResilientModulusRow = 14,
    SoilWeightRow = 15,
    DepthRow = 20, BoredDiameterRow = 21, InstallationTemperatureRow = 22, SingleAxleRow = 23, TandemAxleRow = 24,
    ImpactFactorRow = 30,
    SafetyFactorRow = 31, // 31 to 33: effective stress, girth welds, longitudinal welds
    OperatingTemperatureRow = 40,
    ResultRow = 50,       // 50 to 69: Text9(0) to Text9(19)
    LocationClassRow = 80, // the location class list cboFFactor
    SoilRow = 81,         // the soil list cboSoil
    StressCheckRow = 82,  // Option6, Option7
    PavementRow = 83,     // Option1 to Option3: flexible, rigid, none
    ImpactMethodRow = 84, // Option4, Option5: ASCE highway or user defined
};

inline int resultRow(int i) { return ResultRow + i; }

const CalculatorSpec &highwayCrossingSpec();

// The seven soil rows: E' and Er [ksi] and the burial soil type ("" for "User defined").
struct SoilEntry {
    const char *name;
    double ePrimeKsi;
    double erKsi;
    const char *soilType;
};
const QList<SoilEntry> &highwaySoilEntries();

} // namespace crossings
