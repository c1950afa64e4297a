#pragma once
// The installation stress report: the project header and the 120 cell texts of the five
// stress grids, copied as the window shows them.
#include <QString>

#include "platform/report/report.h"

class CalculatorWindow;

// The layout: header block, title, five 6 x 4 tables of labels (items 4023 to 4142,
// item 4023 + 24k + 4(r - 1) + (c - 1) for cell (r, c) of grid k), notes, reference, foot.
report::Layout HddStressLayout();
QString HddStressReportTitle();
// The window's stress grids as its stress component shows them; a window without one prints
// its header alone.
report::Report FillHddStressReport(const CalculatorWindow &window);
