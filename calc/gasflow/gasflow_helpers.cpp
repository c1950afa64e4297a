/*
 * Turns one line's pressures, elevations and pipe data into the intermediate terms the flow
 * equations share. The functions keep no state, so the caller sets the order: LineSlopeOf yields
 * s, e^s and the equivalent length, which PanhandleBDiameterEstimate takes as inputs. Divisions,
 * powers and logarithms go through checked.
 */
#include "calc/gasflow/gasflow_helpers.h"

#include "math/checked.h"
#include "math/moody.h"

// The constants (0.0375, 0.66666666 and the 0.8 switch, 1.14, 737 and the Panhandle B
// exponents) are explained, with their sources, beside each declaration in gasflow_helpers.h.

double ElevationFactor(double h1Ft, double h2Ft, double gravity, double /*unused*/,
                       double tfRankine, double z)
{
    return checked::div((0.0375 * gravity) * (h2Ft - h1Ft), tfRankine * z);
}

double AveragePressure(double p1Psia, double p2Psia)
{
    // Strict comparison: P2 at exactly 0.8 P1 still takes the two-thirds form; 1000 and 900 psia
    // average to 950.
    if (p2Psia > 0.8 * p1Psia)
        return (p1Psia + p2Psia) / 2;
    return 0.66666666 * ((p1Psia + p2Psia) - checked::div(p1Psia * p2Psia, p1Psia + p2Psia));
}

double EquivalentLength(double s, double length)
{
    // Level ground would make the formula below 0 / 0.
    if (s == 0)
        return length;
    return checked::div(length * (checked::exp(s) - 1), s);
}

double RoughPipeTransmissionFactor(double diameter, double roughness)
{
    // x is 1 / sqrt(f): x = 9.14 gives f = 0.01197 and a factor of 18.28.
    const double x = 1.14 + 2 * checked::log10(checked::div(diameter, roughness));
    const double f = checked::pow(checked::div(1, x), 2);
    return checked::sqrt(checked::div(1, f / 4));
}

void RequireRoughnessOnMoodyChart(double roughnessIn, double boreIn)
{
    if (!onMoodyChart(roughnessIn, boreIn))
        throw RoughnessOffMoodyChart();
}

double PanhandleBDiameterEstimate(double flowScfd, double tbRankine, double pbPsia, double p1Psia, double p2Psia,
                                  double s, double gravity, double tfRankine, double leMi, double z,
                                  double efficiency)
{
    // Not positive once e^s P2^2 reaches P1^2; a negative base has no real 0.51 power.
    const double a = p1Psia * p1Psia - checked::exp(s) * p2Psia * p2Psia;
    return checked::pow(
        checked::div(flowScfd,
            737 * efficiency * checked::pow(checked::div(tbRankine, pbPsia), 1.02)
                * checked::pow(checked::div(a, checked::pow(gravity, 0.961) * tfRankine * z * leMi), 0.51)),
        1 / 2.53);
}

LineSlope LineSlopeOf(const GasFlowCase &c)
{
    const double s = ElevationFactor(c.h1Ft, c.h2Ft, c.gravity, 0.0375, c.tfRankine, c.z);
    // Equal elevations give {0, 1, L}.
    return {s, checked::exp(s), EquivalentLength(s, c.lengthMi)};
}

double GasVelocity(double flowScfd, double diameterIn, double pAvg)
{
    return checked::div(0.03125 * flowScfd, diameterIn * diameterIn * pAvg);
}
