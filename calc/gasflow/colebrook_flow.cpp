#include "calc/gasflow/colebrook_flow.h"

#include "calc/gasflow/gasflow_helpers.h"
#include "math/checked.h"

namespace {

constexpr double FlowConstant = 38.774; // scfd, in, mi, psia, °R (colebrook_flow.h)

// (P1^2 - e^s P2^2) / (G Tf Le Z); negative when the line cannot carry gas this way.
double pressureRatio(const GasFlowCase &c, const LineSlope &sl)
{
    return checked::div(c.p1Psia * c.p1Psia - sl.es * c.p2Psia * c.p2Psia,
                        ((c.gravity * sl.le) * c.tfRankine) * c.z);
}

// Friction term G Tf Le Z K^2 of the pressure forms, K = Q / (38.774 F E (Tb / Pb) D^2.5).
double frictionTerm(const GasFlowCase &c, const LineSlope &sl, double f, double efficiency)
{
    const double k = checked::div(c.flowScfd, FlowConstant * f * efficiency * checked::div(c.tbRankine, c.pbPsia)
                                                  * checked::pow(c.diameterIn, 2.5));
    return checked::finite(c.gravity * c.tfRankine * sl.le * c.z * k * k);
}

} // namespace

GasFlowSolution ColebrookWhiteDiameter(const GasFlowCase &c, double efficiency)
{
    const LineSlope sl = LineSlopeOf(c);
    const double d0 = PanhandleBDiameterEstimate(c.flowScfd, c.tbRankine, c.pbPsia, c.p1Psia, c.p2Psia, sl.s, c.gravity,
                                                 c.tfRankine, sl.le, c.z, 0.87);
    // The factor is taken at the estimate: the roughness is judged against it.
    RequireRoughnessOnMoodyChart(c.roughnessIn, d0);
    const double f = RoughPipeTransmissionFactor(d0, c.roughnessIn);
    const double d = checked::pow(
        checked::div(c.flowScfd, FlowConstant * efficiency * checked::div(c.tbRankine, c.pbPsia) * f
                                     * checked::pow(pressureRatio(c, sl), 0.5)),
        1 / 2.5);
    return {d, f, GasVelocity(c.flowScfd, d, AveragePressure(c.p1Psia, c.p2Psia))};
}

GasFlowSolution ColebrookWhiteUpstreamPressure(const GasFlowCase &c, double efficiency)
{
    const LineSlope sl = LineSlopeOf(c);
    const double f = RoughPipeTransmissionFactor(c.diameterIn, c.roughnessIn);
    const double p1 = checked::sqrt(checked::finite(frictionTerm(c, sl, f, efficiency) + sl.es * c.p2Psia * c.p2Psia));
    return {p1, f, GasVelocity(c.flowScfd, c.diameterIn, AveragePressure(p1, c.p2Psia))};
}

GasFlowSolution ColebrookWhiteDownstreamPressure(const GasFlowCase &c, double efficiency)
{
    const LineSlope sl = LineSlopeOf(c);
    const double f = RoughPipeTransmissionFactor(c.diameterIn, c.roughnessIn);
    const double p2 = checked::sqrt(
        checked::finite((c.p1Psia * c.p1Psia - frictionTerm(c, sl, f, efficiency)) * checked::div(1, sl.es)));
    return {p2, f, GasVelocity(c.flowScfd, c.diameterIn, AveragePressure(c.p1Psia, p2))};
}

GasFlowSolution ColebrookWhiteFlowRate(const GasFlowCase &c, double efficiency)
{
    const LineSlope sl = LineSlopeOf(c);
    const double f = RoughPipeTransmissionFactor(c.diameterIn, c.roughnessIn);
    const double q = checked::finite(((FlowConstant * efficiency * checked::div(c.tbRankine, c.pbPsia))
                                      * checked::pow(c.diameterIn, 2.5))
                                     * f * checked::pow(pressureRatio(c, sl), 0.5));
    return {q, f, GasVelocity(q, c.diameterIn, AveragePressure(c.p1Psia, c.p2Psia))};
}

const TransmissionFormulas &colebrookWhiteFormulas()
{
    // The Colebrook-White windows take no efficiency: the equation with E = 1.
    static const TransmissionFormulas f{
        dailyFlowReading(),
        [](const GasFlowCase &c) { return ColebrookWhiteDiameter(c, 1.0); },
        [](const GasFlowCase &c) { return ColebrookWhiteUpstreamPressure(c, 1.0); },
        [](const GasFlowCase &c) { return ColebrookWhiteDownstreamPressure(c, 1.0); },
        [](const GasFlowCase &c) { return ColebrookWhiteFlowRate(c, 1.0); }};
    return f;
}
