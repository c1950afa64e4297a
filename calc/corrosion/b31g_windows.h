#pragma once
// The ASME B31G windows: safe pressure of a corroded area (with the pipe selector
// and factor lists) and the allowable longitudinal extent of corrosion.
#include "description/calculator_description.h"

namespace corrosion {

const CalculatorSpec &b31gSafePressureSpec();
const CalculatorSpec &b31gAllowableLengthSpec();

} // namespace corrosion
