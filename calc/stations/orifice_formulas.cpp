#include "calc/stations/orifice_formulas.h"
// Equations, units, sources and worked examples: orifice_formulas.h.

#include "math/checked.h"
#include "math/unit_factors.h"

#include <cmath>

namespace stations {

namespace {

constexpr double StandardPressure = 14.73;     // psia
constexpr double StandardTemperature = 519.67; // °R, 60 °F
constexpr double RankineOffset = UnitFactors::RankineOffset;
constexpr double WaterInchesPerPsi = UnitFactors::InH2OPerPsi;
constexpr double ReynoldsPerScfh = 3.32449;
constexpr double Method1Constant = 7709.61;

[[noreturn]] void outsideDomain()
{
    throw checked::NumericFault(checked::FaultKind::InvalidArgument);
}

void requirePositive(double value)
{
    if (!(value > 0))
        outsideDomain();
}

void requireMolePercent(double value)
{
    if (!(value >= 0 && value <= 100))
        outsideDomain();
}

// The physical domains of the inputs; a gauge entry is not accepted here, the static
// pressure is absolute.
void requireDomain(const OrificeInput &in)
{
    requirePositive(in.bore);
    requirePositive(in.tube);
    // A bore as large as the tube is no orifice; the differing expansions of plate and
    // tube would otherwise leave β just below 1 and a meaningless flow.
    if (!(in.bore < in.tube))
        outsideDomain();
    requirePositive(in.relativeDensity);
    requirePositive(in.differential);
    requirePositive(in.basePressure);
    requirePositive(in.staticPressure);
    requirePositive(in.zFlowing);
    requirePositive(in.zBase);
    requirePositive(in.zStandard);
    requirePositive(in.baseTemperature + RankineOffset);
    requirePositive(in.flowingTemperature + RankineOffset);
    requirePositive(in.referenceTemperature + RankineOffset);
    requireMolePercent(in.carbonDioxide);
    requireMolePercent(in.nitrogen);
}

// What both methods share before their iterations: the corrected diameters, β, Ev, Y
// and the upstream static pressure Pf1.
struct Geometry {
    double tf = 0, tb = 0;
    double bore = 0, tube = 0, beta = 0, ev = 0, y = 0, pf1 = 0;
};

Geometry geometry(const OrificeInput &in)
{
    requireDomain(in);
    Geometry g;
    g.tf = in.flowingTemperature + RankineOffset;
    const double tr = in.referenceTemperature + RankineOffset;
    g.tb = in.baseTemperature + RankineOffset;
    g.bore = OrificeNG::OrificeBoreDiameter(in.bore, in.plateExpansion, g.tf, tr);
    g.tube = OrificeNG::MeterTubeDiameter(in.tube, in.tubeExpansion, g.tf, tr);
    g.beta = OrificeNG::DiameterRatio(g.bore, g.tube);
    g.ev = OrificeNG::VelocityOfApproachFactor(g.beta);
    const double k = in.isentropicExponent;
    const double hw = in.differential;
    if (in.upstreamTap) {
        g.pf1 = in.staticPressure;
        g.y = OrificeNG::UpstreamTapExpansionFactor(g.beta, k, hw, g.pf1);
    } else {
        g.y = OrificeNG::DownstreamTapExpansionFactor(g.beta, k, hw, in.staticPressure);
        g.pf1 = in.staticPressure + hw / WaterInchesPerPsi;
    }
    return g;
}

double baseFlow(double qs, const OrificeInput &in, double tb)
{
    return checked::finite(checked::div(StandardPressure, in.basePressure) * qs
                           * checked::div(tb, StandardTemperature)
                           * checked::div(in.zBase, in.zStandard));
}

} // namespace

namespace OrificeNG {

double OrificeBoreDiameter(double dr, double a1, double tf, double tr)
{
    return checked::finite(dr * (1 + a1 * (tf - tr)));
}

double MeterTubeDiameter(double dr, double a2, double tf, double tr)
{
    return checked::finite(dr * (1 + a2 * (tf - tr)));
}

double DiameterRatio(double d, double tube)
{
    return checked::div(d, tube);
}

double VelocityOfApproachFactor(double beta)
{
    return checked::div(1, checked::sqrt(1 - checked::pow(beta, 4)));
}

double UpstreamTapExpansionFactor(double beta, double k, double hw, double pf1)
{
    const double x1 = checked::div(hw, WaterInchesPerPsi * pf1);
    return checked::finite(1 - checked::div((0.41 + 0.35 * checked::pow(beta, 4)) * x1, k));
}

double DownstreamTapExpansionFactor(double beta, double k, double hw, double pf2)
{
    const double x1 = checked::div(hw, WaterInchesPerPsi * pf2 + hw);
    return checked::finite(1 - checked::div((0.41 + 0.35 * checked::pow(beta, 4)) * x1, k));
}

double ReynoldsNumberFromFlow(double q)
{
    return checked::finite(ReynoldsPerScfh * q);
}

} // namespace OrificeNG

namespace OrificePipeTap {

double FlangeTapDischargeCoefficient(double tube, double beta, double l1, double l2, double reD,
                                     double n4)
{
    const double beta4 = checked::pow(beta, 4);
    const double b = checked::div(beta4, 1 - beta4);
    double m1 = 2.8 - checked::div(tube, n4);
    if (!(m1 > 0))
        m1 = 0;
    const double m2 = checked::div(2 * l2, 1 - beta);
    const double a = checked::pow(checked::div(19000 * beta, reD), 0.8);
    const double c = checked::pow(checked::div(1e6, reD), 0.35);
    const double up = (0.0433 + 0.0712 * checked::exp(-8.5 * l1) - 0.1145 * checked::exp(-6.0 * l1))
                      * (1 - 0.23 * a) * b;
    const double dn = -0.0116 * (m2 - 0.52 * checked::pow(m2, 1.3)) * checked::pow(beta, 1.1)
                      * (1 - 0.14 * a);
    const double ci = 0.5961 + 0.0291 * checked::pow(beta, 2) - 0.2290 * checked::pow(beta, 8)
                      + 0.003 * (1 - beta) * m1;
    return checked::finite(ci + up + dn + 0.000511 * checked::pow(checked::div(1e6 * beta, reD), 0.7)
                           + (0.0210 + 0.0049 * a) * beta4 * c);
}

double TubeFlangeTapDischargeCoefficient(double beta, double tube, double reD, double n4)
{
    const double spacing = checked::div(1.0, tube);
    return FlangeTapDischargeCoefficient(tube, beta, spacing, spacing, reD, n4);
}

double NumericConversionFactor(double ev, double beta, double tube)
{
    return checked::finite(338.196 * ev * checked::pow(beta, 2) * checked::pow(tube, 2));
}

double BasePressureFactor(double pb)
{
    return checked::div(StandardPressure, pb);
}

double BaseTemperatureFactor(double tb)
{
    return checked::div(tb, StandardTemperature);
}

double FlowingTemperatureFactor(double tf)
{
    return checked::sqrt(checked::div(StandardTemperature, tf));
}

double RealGasRelativeDensityFactor(double gr)
{
    return checked::sqrt(checked::div(1, gr));
}

double SupercompressibilityFactor(double z1, double z2)
{
    return checked::sqrt(checked::div(z1, z2));
}

} // namespace OrificePipeTap

double OrificeStartingReynolds(double tube)
{
    if (tube < 2.5)
        return 500000;
    if (tube <= 3.5)
        return 750000;
    if (tube <= 4.5)
        return 1000000;
    if (tube <= 6.5)
        return 1500000;
    if (tube <= 8.5)
        return 2000000;
    if (tube <= 10.5)
        return 2500000;
    if (tube <= 12.5)
        return 3000000;
    if (tube <= 16.5)
        return 4000000;
    if (tube <= 20.5)
        return 5000000;
    if (tube <= 24.5)
        return 6000000;
    return 8000000;
}

OrificeMethod1Result calculateOrificeMethod1(const OrificeInput &in)
{
    const Geometry g = geometry(in);
    const double hw = in.differential;
    const double spacing = checked::div(1.0, g.tube);
    const double n4 = 1.0;
    const double root = checked::sqrt(checked::div(in.zStandard * g.pf1 * hw,
                                                   in.zFlowing * in.relativeDensity * g.tf));

    double cd = 0.6;
    for (int pass = 1; pass <= OrificeMaxPasses; ++pass) {
        const double qs = checked::finite(Method1Constant * cd * g.ev * g.y
                                          * checked::pow(g.bore, 2) * root);
        const double reD = OrificeNG::ReynoldsNumberFromFlow(qs);
        const double next = OrificePipeTap::FlangeTapDischargeCoefficient(g.tube, g.beta, spacing,
                                                                          spacing, reD, n4);
        if (std::fabs(cd - next) <= 0.0000001) {
            OrificeMethod1Result r;
            r.bore = g.bore;
            r.tube = g.tube;
            r.beta = g.beta;
            r.ev = g.ev;
            r.y = g.y;
            r.reynolds = reD;
            r.cd = cd;
            r.standardPerDay = checked::showable(24 * qs);
            r.basePerDay = checked::showable(24 * baseFlow(qs, in, g.tb));
            r.passes = pass;
            return r;
        }
        cd = next;
    }
    throw checked::NumericFault(checked::FaultKind::NoConvergence);
}

OrificeMethod2Result calculateOrificeMethod2(const OrificeInput &in)
{
    const Geometry g = geometry(in);
    const double hw = in.differential;
    const double fn = OrificePipeTap::NumericConversionFactor(g.ev, g.beta, g.tube);
    const double ftf = OrificePipeTap::FlowingTemperatureFactor(g.tf);
    const double fgr = OrificePipeTap::RealGasRelativeDensityFactor(in.relativeDensity);
    const double fpv = OrificePipeTap::SupercompressibilityFactor(in.zStandard, in.zFlowing);
    const double root = checked::sqrt(g.pf1 * hw);

    double reD = OrificeStartingReynolds(g.tube);
    for (int pass = 1; pass <= OrificeMaxPasses; ++pass) {
        const double cd = OrificePipeTap::TubeFlangeTapDischargeCoefficient(g.beta, g.tube, reD, 1.0);
        const double qs = checked::finite(fn * cd * g.y * ftf * fgr * fpv * root);
        const double next = ReynoldsPerScfh * qs;
        if (std::fabs(reD - next) <= 0.01) {
            OrificeMethod2Result r;
            r.bore = g.bore;
            r.tube = g.tube;
            r.beta = g.beta;
            r.ev = g.ev;
            r.fn = fn;
            r.cd = cd;
            r.y = g.y;
            r.basePressureFactor = OrificePipeTap::BasePressureFactor(in.basePressure);
            r.baseTemperatureFactor = OrificePipeTap::BaseTemperatureFactor(g.tb);
            r.flowingTemperatureFactor = ftf;
            r.relativeDensityFactor = fgr;
            r.supercompressibility = fpv;
            r.reynolds = checked::showable(reD);
            r.standardPerHour = checked::showable(qs);
            r.basePerHour = checked::showable(baseFlow(qs, in, g.tb));
            r.passes = pass;
            return r;
        }
        reD = next;
    }
    throw checked::NumericFault(checked::FaultKind::NoConvergence);
}

} // namespace stations
