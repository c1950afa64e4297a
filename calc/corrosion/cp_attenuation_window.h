#pragma once
// The attenuation of cathodic protection along a coated line between two drain points:
// linear, leakage and characteristic resistance, attenuation constant and the potential
// at a distance from the drain point. Its description says its own reactions: the distance
// may not pass the half point, an overflowing hyperbolic cosine says so once and leaves no
// result, and "Clear" puts the steel's specific resistance back.
struct CalculatorSpec;

namespace corrosion {
const CalculatorSpec &cpAttenuationSpec();
}
