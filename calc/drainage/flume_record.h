#pragma once
// The flume design's components (the land areas grid, its reference table, the channel's
// sketch), where its blocks stand on its pages, its project record (every box by its column, the grid's cells, what Save asks for)
// and its one-page report, added to the window's description.
#include "description/calculator_description.h"

namespace flume {
void addComponents(CalculatorSpec &s);
// Once its pages, frames and components are described.
void addLayout(CalculatorSpec &s);
void addRecord(CalculatorSpec &s);
void addReport(CalculatorSpec &s);
} // namespace flume
