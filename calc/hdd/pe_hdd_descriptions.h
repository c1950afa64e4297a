#pragma once
// The PE pipe HDD windows as the framework reads them: the allowable tensile load window
// (table hdd_atl) and the collapse window after installation (table hdd_pe_collapse).
#include "description/calculator_description.h"

namespace hdd {
inline constexpr int kCollapseOvalityRow = 7;
inline constexpr int kCollapsePressureRow = 12; // the hidden internal pressure box
} // namespace hdd

const CalculatorSpec &atlSpec();
const CalculatorSpec &peCollapseSpec();
