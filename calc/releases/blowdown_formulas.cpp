#include "calc/releases/blowdown_formulas.h"
// Equations, units, sources and worked examples: blowdown_formulas.h.

#include "calc/gasprops/cnga_compressibility.h"
#include "math/checked.h"
#include "math/unit_factors.h"

namespace releases {

namespace {
constexpr double BlowdownRankine = 60 + UnitFactors::RankineOffset;
constexpr double BlowdownAtmosphere = 14.71;
constexpr double BaseRankine = UnitFactors::RankineOffset;
constexpr double PurgeAtmosphere = 14.73;
constexpr double Pi = 3.14159;
constexpr double FootPerInch = UnitFactors::FtPerInSixPlaces;
constexpr double GasConstant = 10.7316;  // psia·ft³/(lb-mol·°R)
constexpr double FeetPerMile = 5280;
} // namespace

BlowdownTime blowdownTime(double p, double g, double pipe, double stack, double miles, double stacks, double fc)
{
    BlowdownTime r;
    const double pAbs = checked::finite(p + BlowdownAtmosphere);
    // Near the atmosphere the gas is taken as almost ideal; the squared form from 100 psia.
    r.compressibility = pAbs < 100 ? checked::div(1.0, 1 + 0.0002 * pAbs)
                                   : checked::finite(gasprops::CngaSquaredCompressibility(pAbs, BlowdownRankine, g));
    const double zb = 1 / 1.002942;
    const double bore = FootPerInch * pipe;
    const double moles = checked::div(checked::finite(pAbs * Pi * bore * bore * miles * FeetPerMile),
                                      checked::finite(4 * r.compressibility * GasConstant * BlowdownRankine));
    r.volumeMscf = checked::finite(moles * GasConstant * BaseRankine * zb * 0.001 / BlowdownAtmosphere);
    const double ratio = checked::div(pipe, stack);
    r.minutes = checked::div(checked::finite(0.0588 * fc * checked::pow(p, 0.333) * checked::sqrt(g) * ratio * ratio * miles),
                             stacks);
    return r;
}

PurgeTimes purgeTimes(double p, double k, double d, double miles)
{
    PurgeTimes r;
    const double p1 = checked::finite(p + PurgeAtmosphere);
    r.flowMscfh = checked::finite(p1 * k);
    const double c = checked::finite(0.0361 * checked::pow(d, 2.6666666667));
    const double rootL = checked::sqrt(miles);
    const double kp = checked::div(c, rootL);
    const double lift = checked::div(checked::finite(rootL * r.flowMscfh), c);
    const double p2 = checked::sqrt(checked::finite(p1 * p1 + lift * lift));
    r.injectionPsia = p2;
    const double pm = checked::finite((p1 + p2 - checked::div(p1 * p2, p1 + p2)) * 0.6666666666667);
    const double d2 = checked::finite(d * d);
    r.minutesA = checked::div(checked::finite(d2 * 0.117 * miles * pm * rootL),
                              checked::finite(checked::sqrt(checked::finite(p2 * p2 - p1 * p1)) * c));
    const double kk = checked::finite(k * k);
    const double kp2 = checked::finite(kp * kp);
    const double share = checked::div(kp2, kk + kp2);
    const double f = share / (share + 1) + 1;
    const double kc = checked::sqrt(checked::div(kk, kk + kp2)) * kp;
    r.minutesB = checked::div(checked::finite(d2 * 0.078 * miles * f), kc);
    r.recommendedA = 2 * r.minutesA;
    r.recommendedB = 2 * r.minutesB;
    r.volumeMcf = checked::finite(d2 * 0.028798 * miles);
    const double p22 = checked::finite(p2 * p2);
    const double through = kp * checked::sqrt(checked::finite(p22 - checked::div(checked::finite(kp2 * p22), kk + kp2)));
    const auto lost = [&](double minutes) { return checked::finite(through * (minutes / 60) - r.volumeMcf); };
    r.lostA = lost(r.minutesA);
    r.lostRecommendedA = lost(r.recommendedA);
    r.lostB = lost(r.minutesB);
    r.lostRecommendedB = lost(r.recommendedB);
    return r;
}

} // namespace releases
