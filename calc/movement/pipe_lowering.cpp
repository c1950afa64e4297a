#include "calc/movement/pipe_lowering.h"
// Equations, units, sources and worked examples: pipe_lowering.h.

#include <cfenv>
#include <climits>
#include <cmath>

#include "math/checked.h"
#include "math/unit_factors.h"

namespace {

using checked::FaultKind;
using checked::NumericFault;

// Nearest whole number, a half to the even neighbour (the rounding of a whole-number read).
double nearestEven(double v)
{
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(checked::finite(v));
    std::fesetround(mode);
    return r;
}

} // namespace

double loweringSmysPsi(double smys)
{
    const double whole = nearestEven(smys);
    if (whole > INT_MAX || whole < INT_MIN)
        throw NumericFault(FaultKind::Overflow);
    return whole;
}

double loweringSmysFromMpa(double mpa) { return checked::finite(nearestEven(mpa) / UnitFactors::MpaPerPsi); }

LoweringResult ComputeLowering(const LoweringInputs &in)
{
    const double D = in.outsideDiameter, d = in.insideDiameter, Y = in.deflection;
    const double smys = loweringSmysPsi(in.smys);
    LoweringResult r;
    r.pressureStress = checked::div(in.poissonsRatio * in.pressure * D, 2 * in.wallThickness);
    r.temperatureStress = checked::finite((in.installationTemperature - in.operatingTemperature) * in.modulus * 6.5e-6);
    r.existingStress = checked::finite(r.temperatureStress + r.pressureStress + in.curvatureStress);
    const double allowance = checked::finite(in.designFactor * smys - r.existingStress);
    if (allowance <= 0 || Y == 0)
        throw NumericFault(allowance == 0 || Y == 0 ? FaultKind::DivisionByZero : FaultKind::InvalidArgument);
    const double numerator = checked::finite(7.74e7 * Y * Y + 3.87e7 * D * Y);
    if (numerator < 0)
        throw NumericFault(FaultKind::InvalidArgument);
    r.trenchLength = checked::sqrt(checked::div(numerator, allowance));
    const double ratio = checked::div(Y, r.trenchLength);
    r.elongationStress = checked::finite(2.67 * in.modulus * ratio * ratio);
    r.availableStress = checked::finite(allowance - r.elongationStress);
    if (r.availableStress < 0)
        throw NumericFault(FaultKind::InvalidArgument);
    const double denominator = checked::finite(D * D * D - 0.8724 * D * d * d);
    if (denominator <= 0)
        throw NumericFault(denominator == 0 ? FaultKind::DivisionByZero : FaultKind::InvalidArgument);
    const double fourth = checked::finite(checked::pow(D, 4) - checked::pow(d, 4));
    r.supportSpacing = checked::sqrt(checked::div(checked::finite(0.0286 * r.availableStress * fourth), denominator));
    // The profile must fit its stations before anything is shown.
    if (r.trenchLength >= kStationSpacingFt * kMaxProfileStations)
        throw NumericFault(FaultKind::Overflow);
    return r;
}

std::vector<ProfileStation> LoweringProfile(double L, double Y)
{
    if (!(L > 0) || !std::isfinite(L))
        throw NumericFault(FaultKind::InvalidArgument);
    if (L >= kStationSpacingFt * kMaxProfileStations)
        throw NumericFault(FaultKind::Overflow);
    const double L4 = checked::finite(L * L * L * L);
    std::vector<ProfileStation> stations;
    stations.reserve(size_t(L / kStationSpacingFt) + 1);
    // Stations step by adding 5 ft, as a surveyor chains the trench.
    for (double x = 0; x <= L; x += kStationSpacingFt) {
        const double rest = L - x;
        stations.push_back({x, checked::div(checked::finite(16 * Y * x * x * rest * rest), L4)});
    }
    return stations;
}
