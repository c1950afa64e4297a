#pragma once
// The uncased crossing window's description: its 22 boxes, the crossing-condition and soil
// lists, the pavement options, the steel pipe selector with its design factor lists, the
// checks of "Calculate" and the formulas of the GPTC guide's Appendix G-192-15.
#include "description/calculator_description.h"

namespace crossings {

// Boxes 0 to 21 are Text1(0) to Text1(21); the lists and the options follow.
enum UncasedRow { UncasedConditionRow = 22, UncasedSoilRow = 23, UncasedPavementRow = 24 };

const CalculatorSpec &uncasedCrossingSpec();

} // namespace crossings
