#pragma once
// The installation stress report: the project header and the 120 cell texts of the five
// stress grids, copied as the window shows them.
#include "platform/report/report.h"

class HddWindow;

// The layout: header block, title, five 6 x 4 tables of labels (items 4023 to 4142,
// item 4023 + 24k + 4(r - 1) + (c - 1) for cell (r, c) of grid k), notes, reference, foot.
report::Layout HddStressLayout();
QString HddStressReportTitle();
report::Report FillHddStressReport(const HddWindow &window);
