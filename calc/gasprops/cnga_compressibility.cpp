#include "calc/gasprops/cnga_compressibility.h"
// Equations, units, sources and worked examples: cnga_compressibility.h.

#include "description/domain.h"
#include "math/checked.h"

namespace gasprops {

namespace {
constexpr double ThresholdPsia = 100;
constexpr double PressureFactor = 344400;
constexpr double GravityCoefficient = 1.785;
constexpr double TemperatureExponent = 3.825;
constexpr double LowPressureSlope = 0.0002; // per psia
constexpr double AirMolecularWeight = 29;

// A factor below any gas's: the fit is used outside its range, and nothing is computed with it.
double withinAnyGas(double z)
{
    if (!(z >= Domain::LeastCompressibility))
        throw CompressibilityBelowAnyGas();
    return z;
}
} // namespace

double cngaHighPressureForm(double p, double t, double g)
{
    // Each product checked: an overflowed x would give Z = 0 with no sign of a fault.
    const double numerator = checked::finite(checked::pow(10, GravityCoefficient * g) * checked::finite(p * PressureFactor));
    const double x = checked::finite(checked::div(numerator, checked::pow(t, TemperatureExponent)));
    return withinAnyGas(checked::div(1, 1 + x));
}

double cngaLowPressureForm(double p) { return checked::div(1, checked::finite(1 + LowPressureSlope * p)); }

double CngaCompressibility(double p, double t, double g)
{
    return p >= ThresholdPsia ? cngaHighPressureForm(p, t, g) : cngaLowPressureForm(p);
}

double CngaSquaredCompressibility(double p, double t, double g)
{
    constexpr double SquaredGravityCoefficient = 1.875;
    const double numerator = checked::finite(checked::pow(10, SquaredGravityCoefficient * g) * checked::finite(p * PressureFactor));
    const double x = checked::finite(checked::div(numerator, checked::pow(t, TemperatureExponent)));
    return withinAnyGas(checked::div(1, checked::finite((1 + x) * (1 + x))));
}

double relativeDensityFromMolecularWeight(double mw) { return mw / AirMolecularWeight; }

} // namespace gasprops
