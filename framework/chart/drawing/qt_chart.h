#pragma once
// Inside the chart drawing library: the chart toolkit's chart of a plot. Only the library
// and tests that link it see this; the program reaches the library through drawing.h.
#include <QChart>

#include "framework/chart/plot.h"

namespace chart {

// A new chart of the plot; the caller owns it. A point or reference line that is not finite,
// or that lies at or below zero on a logarithmic axis, cannot be drawn and is left out.
// Reference lines have no legend entry; the axes reach far enough to show them.
QChart *createChart(const Plot &plot);

} // namespace chart
