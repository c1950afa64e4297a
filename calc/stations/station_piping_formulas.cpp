#include "calc/stations/station_piping_formulas.h"
// Equations, units, sources and worked examples: station_piping_formulas.h.

#include "calc/gasprops/cnga_compressibility.h"
#include "calc/steel/design_formulas.h"
#include "math/checked.h"
#include "math/unit_factors.h"

namespace stations {

namespace {
constexpr double VelocityConstant = 127300;
constexpr double RankineOffset = UnitFactors::RankineOffsetWhole; // the method's own, not 459.67
constexpr double CngaThresholdPsia = 100;

void requireAbove(double value, double floor)
{
    if (!(value > floor))
        throw checked::NumericFault(checked::FaultKind::InvalidArgument);
}

struct Absolute {
    double pb, p, tb, tf, q;
};

Absolute absolute(const StationFlow &flow)
{
    const StationFlow &w = flow;
    Absolute a{w.basePressure, checked::finite(w.basePressure + w.flowingPressure),
               checked::finite(w.baseTemperature + RankineOffset),
               checked::finite(w.flowingTemperature + RankineOffset), w.flowRate};
    requireAbove(a.pb, 0);
    requireAbove(a.p, 0);
    requireAbove(a.tb, 0);
    requireAbove(a.tf, 0);
    return a;
}
} // namespace

double stationCompressibility(const StationFlow &flow)
{
    const Absolute a = absolute(flow);
    const double z = a.p >= CngaThresholdPsia ? gasprops::cngaHighPressureForm(flow.flowingPressure, a.tf, flow.gravity)
                                              : gasprops::cngaLowPressureForm(flow.flowingPressure);
    // A gauge pressure far below zero turns either form negative: no compressibility.
    requireAbove(z, 0);
    return checked::showable(z);
}

double stationPipeDiameter(const StationFlow &flow, double velocity, double z)
{
    const Absolute a = absolute(flow);
    const double v = velocity;
    const double numerator = checked::finite(checked::finite(checked::finite(a.q * VelocityConstant) * a.pb) * a.tf * z);
    const double denominator = checked::finite(checked::finite(v * a.p) * a.tb);
    const double d = checked::sqrt(checked::finite(checked::div(numerator, denominator)));
    return checked::showable(d);
}

double stationGasVelocity(const StationFlow &flow, double diameter, double z)
{
    const Absolute a = absolute(flow);
    const double d = diameter;
    const double numerator = checked::finite(checked::finite(checked::finite(VelocityConstant * a.pb) * a.q) * a.tf * z);
    const double denominator = checked::finite(checked::finite(checked::finite(d * d) * a.p) * a.tb);
    const double v = checked::finite(checked::div(numerator, denominator));
    return checked::showable(v);
}

double stationPipeWall(double outsideDiameter, double designPressure, double yieldStrength,
                       double designFactor, double jointFactor, double temperatureFactor)
{
    // The steel pipe design formula itself, as the steel windows work it.
    const steel::WallThicknessResult t = steel::minimumWallThickness(
        {outsideDiameter, designPressure, yieldStrength, designFactor, jointFactor, temperatureFactor});
    return checked::showable(t.minimumWallThickness);
}

} // namespace stations
