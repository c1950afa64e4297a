#pragma once
// The two orifice meter windows (AGA Report No. 3, methods I and II): flow of natural gas
// through a flange-tapped orifice, in US customary units whatever the units system.
#include "description/calculator_description.h"

namespace stations {

const CalculatorSpec &orificeMethod1Spec();
const CalculatorSpec &orificeMethod2Spec();

} // namespace stations
