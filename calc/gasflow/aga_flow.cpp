#include "calc/gasflow/aga_flow.h"

#include "calc/gasflow/gasflow_helpers.h"
#include "math/checked.h"

namespace {

struct Slope {
    double s;
    double le;
};

Slope slopeOf(const GasFlowCase &c)
{
    const double s = ElevationFactor(c.h1Ft, c.h2Ft, c.gravity, 0.0375, c.tfRankine, c.z);
    return {s, EquivalentLength(s, c.lengthMi)};
}

double agaFactor(double diameterIn, double roughnessIn)
{
    return 4 * Log10Of(checked::div(3.7 * diameterIn, roughnessIn));
}

// V = 0.75 (Q / 24) / (D^2 Pavg) = 0.03125 Q / (D^2 Pavg), ft/s; the constant is derived in aga_flow.h.
double velocity(double flowScfd, double diameterIn, double pAvg)
{
    return checked::div(0.75 * (flowScfd / 24), diameterIn * diameterIn * pAvg);
}

// Flow term X = Q / (D^2.5 (Tb / Pb) 38.77 F) of the pressure forms.
double flowTerm(const GasFlowCase &c, double f)
{
    return checked::div(c.flowScfd, checked::pow(c.diameterIn, 2.5) * (checked::div(c.tbRankine, c.pbPsia) * 38.77 * f));
}

} // namespace

GasFlowSolution AgaDiameter(const GasFlowCase &c)
{
    const Slope sl = slopeOf(c);
    const double a = c.p1Psia * c.p1Psia - checked::exp(sl.s) * c.p2Psia * c.p2Psia;
    const double tbPb = checked::div(c.tbRankine, c.pbPsia);
    const double d0 = PanhandleBDiameterEstimate(c.flowScfd, c.tbRankine, c.pbPsia, c.p1Psia, c.p2Psia, sl.s, c.gravity,
                                                 c.tfRankine, sl.le, c.z, 0.87);
    // The factor is taken at the estimate: the roughness is judged against it.
    RequireRoughnessOnMoodyChart(c.roughnessIn, d0);
    const double f = agaFactor(d0, c.roughnessIn);
    const double d = checked::pow(
        checked::div(c.flowScfd, 38.77 * tbPb * f * checked::pow(checked::div(a, c.gravity * c.tfRankine * sl.le * c.z), 0.5)),
        1 / 2.5);
    const double pAvg = AveragePressure(c.p1Psia, c.p2Psia);
    return {d, f, velocity(c.flowScfd, d, pAvg)};
}

GasFlowSolution AgaUpstreamPressure(const GasFlowCase &c)
{
    const Slope sl = slopeOf(c);
    const double f = agaFactor(c.diameterIn, c.roughnessIn);
    const double x = flowTerm(c, f);
    const double p1 = checked::sqrt(checked::exp(sl.s) * c.p2Psia * c.p2Psia
                                    + c.gravity * x * x * sl.le * c.tfRankine * c.z);
    const double pAvg = AveragePressure(p1, c.p2Psia);
    return {p1, f, velocity(c.flowScfd, c.diameterIn, pAvg)};
}

GasFlowSolution AgaDownstreamPressure(const GasFlowCase &c)
{
    const Slope sl = slopeOf(c);
    const double f = agaFactor(c.diameterIn, c.roughnessIn);
    const double x = flowTerm(c, f);
    const double r = (c.p1Psia * c.p1Psia - c.gravity * x * x * sl.le * c.tfRankine * c.z)
                     * checked::div(1, checked::exp(sl.s));
    const double p2 = checked::sqrt(r);
    const double pAvg = AveragePressure(c.p1Psia, p2);
    return {p2, f, velocity(c.flowScfd, c.diameterIn, pAvg)};
}

GasFlowSolution AgaFlowRate(const GasFlowCase &c)
{
    const Slope sl = slopeOf(c);
    const double f = agaFactor(c.diameterIn, c.roughnessIn);
    const double q = checked::pow(c.diameterIn, 2.5) * (checked::div(c.tbRankine, c.pbPsia) * 38.77) * f
                     * checked::pow(checked::div(c.p1Psia * c.p1Psia - c.p2Psia * c.p2Psia * checked::exp(sl.s),
                               ((c.gravity * sl.le) * c.tfRankine) * c.z),
                           0.5);
    const double pAvg = AveragePressure(c.p1Psia, c.p2Psia);
    return {q, f, checked::div(0.75 * q / 24, c.diameterIn * c.diameterIn * pAvg)};
}

const TransmissionFormulas &agaFormulas()
{
    static const TransmissionFormulas f{dailyFlowReading(), AgaDiameter, AgaUpstreamPressure, AgaDownstreamPressure,
                                        AgaFlowRate};
    return f;
}
