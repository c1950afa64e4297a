#pragma once
// The fifteen API RP 1102 factor charts, one row each: texts, curves, sampling, the marking
// of the design point and the layout.
#include <QList>
#include <QString>

#include "calc/crossings/factor_chart_window.h"

const QList<FactorChartSpec> &factorChartCatalogue();

// The row of that window class, or nullptr.
const FactorChartSpec *factorChartSpec(const QString &className);
