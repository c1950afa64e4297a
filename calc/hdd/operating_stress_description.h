#pragma once
// The HDD operating stress window as the framework reads it: nine pipe and operational
// inputs, the three steel properties, six stress results and the verdict, the pipe
// selector, the report rptHDDOperatingStresses and the table hdd_operating_stresses.
#include "description/calculator_description.h"

namespace hdd {
inline constexpr int kStatusRow = 15;      // "Operating Conditions:" and its verdict label
inline constexpr int kModulusRow = 16;     // Text2
inline constexpr int kPoissonRow = 17;     // Text3
inline constexpr int kExpansionRow = 18;   // Text4
inline const QString kStatusColumn = QStringLiteral("Status");
} // namespace hdd

const CalculatorSpec &operatingStressSpec();
