#pragma once
// The start of the steel pipe windows drawn with the design formulas' buttons: Calculate
// "cmdCalculate", Report "Command4", Save "Command1"; and the arrangement they share.
#include <QList>
#include <QString>

#include "description/calculator_description.h"

namespace steel {

CalculatorSpec steelWindowStart(const QString &formId, const QString &title);

// The steel pipe windows as their design draws them (twips): the project header over the
// pipe selector (component `selector`) in the left column; the pipe and operational data
// "Frame1" over the results frame, and Save, Report and Calculate in a row under them, in the
// right column.
QList<Placement> steelPipeLayout(int selector, const QString &resultsFrame);

} // namespace steel
