#pragma once
// The description of the window that lowers a line in service: its two pages, rows,
// pipe selector, table and report.
#include "description/calculator_description.h"

namespace lowering {
inline constexpr int kDesignFactorRow = 11;
inline constexpr int kResultsPage = 1;
} // namespace lowering

const CalculatorSpec &loweringSpec();
