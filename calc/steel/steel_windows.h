#pragma once
// The steel pipe design windows of 49 CFR 192 and ASME B31.8: design pressure,
// minimum wall thickness, hoop and longitudinal stress, and the internal
// pressure at a percent of SMYS.

struct SteelWindowVariant;

void registerSteelCalculators();

// The configuration of a steel pipe window by its form id, or nullptr.
const SteelWindowVariant *steelWindowVariant(const char *formId);

