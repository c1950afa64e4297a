#pragma once
// The wheel load window as rows of its description: the buried steel pipe, its class
// location limits, the soil, the top layer, the crossing type, the wheel load, the cover and
// the trench; "Calculate" gives the Marston earth load, the live load, the Spangler, hoop and
// longitudinal bending stresses, their combination in percent of SMYS and the verdict.
#include <QList>
#include <QString>

#include "description/calculator_description.h"

namespace crossings {

// Rows of the wheel load window beside its value boxes Text1(0) to Text1(30), which keep
// their own numbers.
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

// The stress limits in percent of SMYS of a design class location, and the operating classes
// it allows.
struct ClassLocationLimit {
    const char *designClass;
    const char *operatingClasses[2];
    double internalLimit;
    double combinedLimit;
};
const QList<ClassLocationLimit> &ClassLocationLimits();

const CalculatorSpec &wheelLoadSpec();
const CalculatorSpec &trackLoadSpec();

} // namespace crossings
