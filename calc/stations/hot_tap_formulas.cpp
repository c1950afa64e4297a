#include "calc/stations/hot_tap_formulas.h"
// Equations, units, sources and worked examples: hot_tap_formulas.h.

#include "calc/gasprops/cnga_compressibility.h"
#include "math/checked.h"
#include "math/single.h"
#include "math/unit_factors.h"

namespace stations {

namespace {

constexpr double SizingAbsoluteOffset = 460;        // the sizing's T = t + 460
constexpr double CompressibilityAbsoluteOffset = 520; // the estimate's T = t + 520
constexpr double BasePsia = 14.73;

void requireAbove(double value, double floor)
{
    if (!(value > floor))
        throw checked::NumericFault(checked::FaultKind::InvalidArgument);
}

// The flow in standard ft³/min, held as a single.
float standardFlowPerMinute(const HotTapInput &in, float q)
{
    if (in.units == UnitSystem::Metric)
        return toSingle(double(toSingle(q / UnitFactors::StdM3PerStdFt3)) / 60);
    switch (in.flowUnit) {
    case HotTapFlowUnit::Mcfh: return toSingle(double(q) * 1000 / 60);
    case HotTapFlowUnit::Mmcfd: return toSingle(double(q) * 694.4);
    case HotTapFlowUnit::Mcfd: return toSingle(double(q) * UnitFactors::ScfmPerMcfd);
    case HotTapFlowUnit::ScfPerMin: break;
    }
    return q;
}

} // namespace

HotTapResult sizeHotTap(const HotTapInput &in)
{
    const bool metric = in.units == UnitSystem::Metric;
    // Each value is held as a single when it is read, and again when it is converted.
    float p = toSingle(in.pressure);
    float t = toSingle(in.temperature);
    float dp = toSingle(in.pressureLoss);
    const float cd = toSingle(in.cd);
    const float z = toSingle(in.z);
    const float m = toSingle(in.m);
    const float k = toSingle(in.k);
    if (metric) {
        p = toSingle(p / UnitFactors::MpaPerPsi);
        t = toSingle(UnitFactors::fahrenheitFromCelsius(t));
        dp = toSingle(dp / UnitFactors::KpaPerPsi);
    }
    if (in.flow < 0)
        throw checked::NumericFault(checked::FaultKind::InvalidArgument);
    const float q = standardFlowPerMinute(in, toSingle(in.flow));
    requireAbove(cd, 0);
    requireAbove(z, 0);
    requireAbove(m, 0);
    // At k of 1 or below the expansion exponents have no meaning.
    requireAbove(k, 1);

    const float e = toSingle(checked::div(k, k - 1.0));
    const double twoOverKPlusOne = checked::div(2.0, k + 1.0);
    const float rc = toSingle(checked::pow(twoOverKPlusOne, e));
    const float tr = toSingle(t + SizingAbsoluteOffset);
    const float p1 = toSingle(p + BasePsia);
    const float p2 = toSingle(double(p1) - dp);
    requireAbove(tr, 0);
    requireAbove(p1, 0);
    // A loss reaching the upstream pressure leaves nothing downstream.
    requireAbove(p2, 0);
    const float r = toSingle(checked::div(p2, p1));

    HotTapResult out;
    out.sonic = toSingle(double(p1) * rc) > p2;
    const double tzm = double(tr) * z * m;
    float a = 0;
    if (out.sonic) {
        const float cExponent = toSingle(checked::div(k + 1.0, k - 1.0));
        const float c = toSingle(520 * checked::sqrt(k * checked::pow(twoOverKPlusOne, cExponent)));
        a = toSingle(checked::div(q * checked::sqrt(tzm), 6.32 * c * cd * p1));
    } else {
        const float twoOverK = toSingle(checked::div(2.0, k));
        const float kMinusOneOverK = toSingle(checked::div(k - 1.0, k));
        const double bracket = e * checked::pow(r, twoOverK) * (1 - checked::pow(r, kMinusOneOverK));
        const float f2 = toSingle(checked::sqrt(checked::div(bracket, 1.0 - r)));
        const double root = checked::sqrt(checked::div(tzm, double(p1) * (double(p1) - p2)));
        a = toSingle(checked::div(double(q), 4645.2 * f2 * cd) * root);
    }
    // 3.14, not the full value of pi: the method's own.
    const float d = toSingle(checked::sqrt(4.0 * a / 3.14));
    const double v = checked::div(0.75 * 60 * double(q), double(p2) * d * d);

    out.velocity = checked::showable(metric ? v * UnitFactors::MPerFt : v);
    out.area = checked::showable(metric ? double(a) * UnitFactors::Mm2PerIn2 : double(a));
    out.diameter = checked::showable(metric ? double(d) * UnitFactors::MmPerIn : double(d));
    return out;
}

double hotTapCompressibility(UnitSystem units, double pressure, double temperature, double gravity)
{
    const bool metric = units == UnitSystem::Metric;
    const double p = metric ? pressure / UnitFactors::MpaPerPsi : pressure;
    const double t = metric ? UnitFactors::fahrenheitFromCelsius(temperature) : temperature;
    const double absolutePressure = checked::finite(p + BasePsia);
    const double absoluteTemperature = checked::finite(t + CompressibilityAbsoluteOffset);
    requireAbove(absolutePressure, 0);
    requireAbove(absoluteTemperature, 0);
    return checked::showable(gasprops::CngaSquaredCompressibility(absolutePressure, absoluteTemperature, gravity));
}

} // namespace stations
