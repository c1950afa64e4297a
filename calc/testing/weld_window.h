#pragma once
// The weld imperfection assessment window (API 1104 Appendix A, Option 2): the pipe and
// loads on the inputs page; the acceptable imperfections in a grid and two charts on the
// results page, which opens only after a calculation.
// The grid, charts and Print Graphs are a component of its own.
struct CalculatorSpec;

namespace testing {
const CalculatorSpec &weldAssessmentSpec();
void registerWeldAssessmentWindow();
} // namespace testing
