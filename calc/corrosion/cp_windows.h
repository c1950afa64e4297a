#pragma once
// The cathodic protection windows: magnesium anode weight, rectifier power, impressed
// anode ground bed, multiple vertical anodes, required number of anodes, Rudenberg's
// ground-bed placement, single horizontal and single vertical anode, and the attenuation
// of protection between drain points.
#include <QList>

#include "description/calculator_description.h"


namespace corrosion {
// The eight one-frame windows, in menu order.
const QList<CalculatorSpec> &cathodicProtectionSpecs();
} // namespace corrosion

void registerCathodicProtectionCalculators();

