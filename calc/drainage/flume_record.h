#pragma once
// The flume design's project record (every box by its column, the land areas grid, what Save
// asks for) and its one-page report, added to the window's description.
#include "description/calculator_description.h"

namespace flume {
void addRecord(CalculatorSpec &s);
void addReport(CalculatorSpec &s);
} // namespace flume
