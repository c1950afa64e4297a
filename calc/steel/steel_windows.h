#pragma once
// The steel pipe design windows of 49 CFR 192 and ASME B31.8: design pressure,
// minimum wall thickness, hoop and longitudinal stress, and the internal
// pressure at a percent of SMYS. Each is its description, with the steel pipe
// selector (and the design factor lists where the formula takes F, E and T) as a
// component.

struct CalculatorSpec;

void registerSteelCalculators();

// The description of a steel pipe window by its form id, or nullptr.
const CalculatorSpec *steelWindowSpec(const char *formId);
