#pragma once
// The gas pressure test windows (required test time, acceptable pressure drop) and
// their specs.
struct CalculatorSpec;

namespace testing {
const CalculatorSpec &testTimeSpec();
const CalculatorSpec &testPressureDropSpec();
} // namespace testing

void registerTestingCalculators();
