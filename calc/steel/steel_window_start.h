#pragma once
// The start of the steel pipe windows drawn with the design formulas' buttons: Calculate
// "cmdCalculate", Report "Command4", Save "Command1".
#include <QString>

#include "description/calculator_description.h"

namespace steel {

CalculatorSpec steelWindowStart(const QString &formId, const QString &title);

} // namespace steel
