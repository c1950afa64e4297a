#pragma once
// The descriptions of the five corrosion-cell windows.
#include <QList>

#include "description/calculator_description.h"

namespace corrosion {

const QList<CalculatorSpec> &cellWindowSpecs();

} // namespace corrosion
