#pragma once
// The flume window's calculations besides the lining design, and the flow they share with it.
#include <QList>
#include <QString>

#include "description/calculator_description.h"
#include "description/formula.h"

namespace flume {
// The flow of the natural channel running full, from the flow conditions read.
double fullBankFlowOf(const FormulaInputs &in);
// Manning's n and the channel running full on the roughness page, the rational method on the
// runoff page, the tractive force worked out as typed, then the steps of Manning's n and of
// the lining design (in that order: a step names its calculation by its place).
QList<Calculation> furtherCalculations(const QString &roughnessPage, const QString &runoffPage);
} // namespace flume
