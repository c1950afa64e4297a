#pragma once
// The wheel and track load windows as rows of their descriptions: the buried steel pipe, its
// class location limits, the soil, the top layer or the tracked machine, the crossing type,
// the load, the cover and the trench; "Calculate" gives the Marston earth load, the live
// load, the Spangler, hoop and longitudinal bending stresses, their combination in percent
// of SMYS and the verdict.
#include <QString>

#include "description/calculator_description.h"

namespace crossings {

// Rows of the windows beside their value boxes Text1(0) to Text1(32), which keep their own
// numbers.
enum VehicleLoadRow {
    DesignClassRow = 40,
    OperatingClassRow,
    SoilTypeRow,
    TopLayerRow,
    CrossingTypeRow,
    BendingOptionRow,
    VerdictRow,
};

// Wheel load boxes read only while the longitudinal bending stress is included.
inline constexpr int SpanRow = 16;
inline constexpr int DeflectionRow = 17;

inline const QString SafeVerdict = QStringLiteral("SAFE TO CROSS VUZARIZO");
inline const QString UnsafeVerdict = QStringLiteral("NOT SAFE TO CROSS VUZARIZO");
// The flag of the option pair: 1 when the bending stress is included.
inline const QString BendingIncludedColumn = QStringLiteral("longitudinal_bending_stress_included");
inline const QString StatusColumn = QStringLiteral("Status");

const CalculatorSpec &wheelLoadSpec();
const CalculatorSpec &trackLoadSpec();

} // namespace crossings
