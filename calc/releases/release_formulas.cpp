#include "calc/releases/release_formulas.h"
// Equations, units, sources and worked examples: release_formulas.h.

#include "calc/gasprops/cnga_compressibility.h"
#include "math/checked.h"
#include "math/rounding.h"
#include "math/unit_factors.h"

#include <cmath>

namespace releases {

namespace {
constexpr double AirMolecularWeight = 28.964;
constexpr double RankineOffset = UnitFactors::RankineOffset;
constexpr double Gravitational = 32.17;    // lbm·ft/(lbf·s²)
constexpr double GasConstant = 1545.3;     // ft·lbf/(lbmol·°R)
constexpr double ScfmPerLbHrPerMw = 6.32;  // lb/h ÷ M to standard ft³/min
constexpr double SquareInchToFoot = UnitFactors::Ft2PerIn2;
constexpr double InchToFoot = UnitFactors::FtPerInNinePlaces;
constexpr double Pi = 3.14159;
} // namespace

double molecularWeightFromGravity(double g) { return AirMolecularWeight * g; }

SmallHoleRelease smallHoleRelease(double pa, double tF, double p, double areaIn2, double cd, double m, double k, double z,
                                  double minutes)
{
    SmallHoleRelease r;
    r.criticalRatio = checked::pow((k + 1) / 2, checked::div(k, k - 1));
    const double area = areaIn2 * SquareInchToFoot;
    const double t = tF + RankineOffset;
    const double p1 = checked::finite((p + pa) * 144);
    const double atmosphere = checked::finite(pa * 144);
    const double gasTerm = checked::div(Gravitational * m, checked::finite(z * GasConstant * t));
    double w = 0;
    r.sonic = checked::div(p1, atmosphere) >= r.criticalRatio;
    if (r.sonic) {
        w = cd * area * p1 * checked::sqrt(checked::finite(k * gasTerm * checked::pow(2 / (k + 1), checked::div(k + 1, k - 1))));
    } else {
        // A line pressure below the atmosphere gives a negative root: no outflow to compute.
        const double ratio = checked::div(atmosphere, p1);
        const double bracket = checked::finite(checked::pow(ratio, checked::div(2.0, k)) - checked::pow(ratio, checked::div(k + 1, k)));
        w = cd * area * p1 * checked::sqrt(checked::finite(2 * gasTerm * checked::div(k, k - 1) * bracket));
    }
    r.flowScfm = checked::finite(checked::div(ScfmPerLbHrPerMw, m) * checked::finite(w * 3600));
    r.volumeMscf = checked::finite(minutes * r.flowScfm / 1000);
    return r;
}

FullBoreRelease fullBoreRelease(double pa, double tF, double p, double diameterIn, double cd, double m, double k,
                                double f)
{
    FullBoreRelease r;
    const double d = diameterIn * InchToFoot;
    const double t = tF + RankineOffset;
    const double pAbs = checked::finite((p + pa) * 144);
    r.flowFactor = checked::finite(k * checked::pow(2 / (k + 1), checked::div(k + 1, (k - 1) * 2)));
    r.sonicVelocity = checked::sqrt(checked::div(checked::finite(k * GasConstant * t * Gravitational), m));
    double x = checked::finite(d * d * Pi / 4 * cd * pAbs * checked::div(r.flowFactor, r.sonicVelocity));
    x = checked::finite(x * (32.2 * 3600));  // 32.2 ft/s² and seconds to hours as one factor
    r.peakScfm = checked::finite(checked::div(ScfmPerLbHrPerMw, m) * x);
    r.effectiveScfm = checked::finite((f + f) * r.peakScfm);
    return r;
}

LinePack linePack(double tF, double pb, double p1g, double p2g, double diameterIn, double lengthFt, double g)
{
    constexpr double R = 10.7316;  // psia ft³/(lb-mol °R)
    constexpr double LowPressureSlope = 0.0002;
    LinePack r;
    const double t = tF + RankineOffset;
    const double baseZ = checked::div(1.0, checked::finite(1 + LowPressureSlope * pb));
    if (p1g == p2g) {
        // A level section: the gauge pressure to the nearest psi, a half to the even side.
        r.averagePsia = checked::finite(pb + roundHalfEven(p1g, 0));
    } else {
        const double p1 = checked::finite(p1g + pb);
        const double p2 = checked::finite(p2g + pb);
        if (p2 > 0.8 * p1)
            r.averagePsia = checked::finite((p1 + p2) / 2);
        else
            r.averagePsia = checked::finite((p1 + p2 - checked::div(checked::finite(p1 * p2), checked::finite(p1 + p2))) * 2 / 3);
    }
    r.compressibility = r.averagePsia >= 100 ? gasprops::CngaSquaredCompressibility(r.averagePsia, t, g)
                                             : gasprops::cngaLowPressureForm(r.averagePsia);
    const double dFt = diameterIn * UnitFactors::FtPerInSixPlaces;
    const double moles = checked::div(checked::finite(dFt * Pi * dFt * r.averagePsia * lengthFt), checked::finite(r.compressibility * 4 * R * t));
    r.packMscf = checked::finite(checked::div(checked::finite(moles * R * RankineOffset * baseZ * 0.001), pb));
    return r;
}

} // namespace releases

namespace releases {

double soilParameterFunction(double w) { return checked::finite((5 - w) * 0.62 + 0.28 - (25 - w * w) * 0.07); }

Crater ruptureCrater(double d0, double p, double h, double rhoSoil, double k, double w, double a1, double a2)
{
    Crater c;
    c.soilFunction = soilParameterFunction(w);
    if (c.soilFunction < 0.28 || c.soilFunction > 1.3) {
        c.soil = c.soilFunction < 0.28 ? SoilLimit::Below : SoilLimit::Above;
        return c;
    }
    double depth = 0;
    if (w <= 0.6)
        depth = 4.3 * d0 + h;
    else if (w < 2)
        depth = c.soilFunction * d0 / 0.3 + h;
    else
        depth = 2.2 * d0 + h;
    c.depth = roundHalfAway(checked::finite(depth), 3);
    const double d = c.depth;
    const double tan1 = std::tan(a1);
    const double tan2 = std::tan(a2);
    if (tan1 == 0 || tan2 == 0)
        throw checked::NumericFault(checked::FaultKind::DivisionByZero);
    // Scan the arc radius from just below the crater floor in 5 mm steps; the first radius at
    // which the wall slopes at ground and half depth match the soil's angles.
    double rho = d + 0.001;
    for (;;) {
        if (rho > 15000)
            throw checked::NumericFault(checked::FaultKind::NoConvergence);
        const double atGround = checked::div(rho, rho - d);
        const double atHalfDepth = checked::div(rho, rho - 0.5 * d);
        const double f = checked::sqrt(atGround * atGround - 1) / tan1 - checked::sqrt(atHalfDepth * atHalfDepth - 1) / tan2;
        if (f < 0.000001)
            break;
        rho += 0.005;
    }
    c.width = checked::finite(2 * checked::div(rho, tan1) * checked::sqrt(checked::pow(checked::div(rho, rho - d), 2) - 1) *
                     checked::sqrt(1 - checked::div((rho - d) * (rho - d), rho * rho)));
    const double pBar = p / 100000;
    const double q = checked::finite(d0 * d0 * d0 * pBar);
    const double s = checked::finite(0.64 * q * q / 3 + q * 0.65 * h / 3 - 0.83 * h * h);
    c.nenSolved = s >= 0;
    if (c.nenSolved)
        c.nenRadius = checked::sqrt(s);
    c.gasVelocity = checked::sqrt(checked::div(k * p, checked::finite((k * k - 1) * 3 * rhoSoil)));
    const double cover = d0 / 2 + h;
    c.prciWidth = 2 * checked::sqrt(checked::finite(d0 * cover / 2.54 * c.gasVelocity - cover * cover));
    return c;
}

} // namespace releases
