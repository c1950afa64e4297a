#include "calc/gasflow/weymouth_flow.h"

#include "calc/gasflow/gasflow_helpers.h"
#include "math/checked.h"
#include "math/unit_factors.h"

namespace {

constexpr double FlowConstant = 433.49;   // scfd, in, mi, psia, °R: 11.18 x 38.774 (weymouth_flow.h)
constexpr double DiameterExponent = 2.667; // 8/3 as published for the diameter and flow forms
constexpr double FtPerMi = 5280;          // exact
constexpr double ScfdPerMcfh = 24000;     // 1000 ft3 x 24 h
constexpr double HoursPerDay = 24;
// Standard m3 (15 °C, 101.325 kPa) per Mcf at 60 °F and 14.73 psia:
// 1000 x 0.0283168 m3 x (288.15 / 288.706) x (101559.8 / 101325) = 28.32784.
constexpr double StdM3PerMcf = UnitFactors::StdM3PerMscf;

// F = 11.18 D^0.16666, Weymouth's transmission factor with the truncated sixth kept as published.
double weymouthFactor(double diameterIn)
{
    return 11.18 * checked::pow(diameterIn, 0.16666);
}

// (P1^2 - e^s P2^2) / (G Tf Le Z) raised to 0.5; negative when the gas would flow uphill in pressure.
double pressureTerm(const GasFlowCase &c, const LineSlope &sl)
{
    return checked::pow(checked::div(c.p1Psia * c.p1Psia - sl.es * c.p2Psia * c.p2Psia,
                                     c.gravity * c.tfRankine * sl.le * c.z),
                        0.5);
}

// Friction term C = (Q / K)^2 G Tf Le Z of the pressure forms, K with the exponent 8/3.
double frictionTerm(const GasFlowCase &c, const LineSlope &sl)
{
    const double k = FlowConstant * c.efficiency * checked::div(c.tbRankine, c.pbPsia)
                     * checked::pow(c.diameterIn, 8.0 / 3.0);
    const double x = checked::div(c.flowScfd, k);
    return checked::finite(x * x * (c.gravity * c.tfRankine * sl.le * c.z));
}

} // namespace

GasFlowSolution WeymouthDiameter(const GasFlowCase &c)
{
    const LineSlope sl = LineSlopeOf(c);
    const double d = checked::pow(
        checked::div(c.flowScfd,
                     FlowConstant * c.efficiency * checked::div(c.tbRankine, c.pbPsia) * pressureTerm(c, sl)),
        1 / DiameterExponent);
    const double f = weymouthFactor(d);
    const double pAvg = AveragePressure(c.p1Psia, c.p2Psia);
    return {d, f, GasVelocity(c.flowScfd, d, pAvg)};
}

GasFlowSolution WeymouthUpstreamPressure(const GasFlowCase &c)
{
    const LineSlope sl = LineSlopeOf(c);
    const double p1 = checked::sqrt(checked::finite(sl.es * c.p2Psia * c.p2Psia + frictionTerm(c, sl)));
    const double f = weymouthFactor(c.diameterIn);
    const double pAvg = AveragePressure(p1, c.p2Psia);
    return {p1, f, GasVelocity(c.flowScfd, c.diameterIn, pAvg)};
}

GasFlowSolution WeymouthDownstreamPressure(const GasFlowCase &c)
{
    const LineSlope sl = LineSlopeOf(c);
    const double p2 = checked::sqrt(
        checked::finite((c.p1Psia * c.p1Psia - frictionTerm(c, sl)) * checked::div(1, sl.es)));
    const double f = weymouthFactor(c.diameterIn);
    const double pAvg = AveragePressure(c.p1Psia, p2);
    return {p2, f, GasVelocity(c.flowScfd, c.diameterIn, pAvg)};
}

GasFlowSolution WeymouthFlowRate(const GasFlowCase &c)
{
    const LineSlope sl = LineSlopeOf(c);
    const double q = checked::finite(FlowConstant * c.efficiency * checked::div(c.tbRankine, c.pbPsia)
                                     * checked::pow(c.diameterIn, DiameterExponent) * pressureTerm(c, sl));
    const double f = weymouthFactor(c.diameterIn);
    const double pAvg = AveragePressure(c.p1Psia, c.p2Psia);
    return {q, f, GasVelocity(q, c.diameterIn, pAvg)};
}

namespace {

// MCFH or standard m3/h: the hour and the thousand fold into the standard-volume factor
// (v / 0.02832784 x 24 scfd), so the flow is read in the method, not by one factor.
double weymouthFlowScfd(double v, UnitSystem units)
{
    return units == UnitSystem::Metric ? v / UnitFactors::StdM3PerStdFt3 * HoursPerDay : v * ScfdPerMcfh;
}
double weymouthFlowShown(double scfd, UnitSystem units)
{
    return units == UnitSystem::Metric ? scfd / ScfdPerMcfh * StdM3PerMcf : scfd / ScfdPerMcfh;
}

} // namespace

const TransmissionFormulas &weymouthFormulas()
{
    // Flow in MCFH or standard m3/h; length in feet or metres.
    static const TransmissionFormulas f{{weymouthFlowScfd, weymouthFlowShown, quantity::lengthM, FtPerMi, false, true, true},
                                        WeymouthDiameter, WeymouthUpstreamPressure, WeymouthDownstreamPressure,
                                        WeymouthFlowRate};
    return f;
}
