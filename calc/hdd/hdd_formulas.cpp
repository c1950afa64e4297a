#include "calc/hdd/hdd_formulas.h"
// Equations, units, sources and worked examples: hdd_formulas.h.

#include <cmath>

#include "math/checked.h"
#include "math/iteration.h"
#include "math/unit_factors.h"

namespace hdd {
namespace {
double radians(double degrees) { return degrees * kPi / 180; }

// Beyond |x| of about 700 e^x leaves the doubles while tanh has long settled at ±1 and
// 1/cosh at 0: a very stiff pipe under a large trial tension is no numeric fault.
constexpr double kSaturated = 700;

double Tanh(double x)
{
    if (std::fabs(x) > kSaturated)
        return x > 0 ? 1.0 : -1.0;
    const double ep = std::exp(x), em = std::exp(-x);
    return (ep - em) / (ep + em);
}

double InverseCosh(double x)
{
    if (std::fabs(x) > kSaturated)
        return 0;
    return 1 / ((std::exp(x) + std::exp(-x)) / 2);
}

// A straight section: friction on the wall, mud drag, and the weight along the slope,
// which resists the pull going up and helps it going down.
HddSectionForces straightSection(double ws, double d, double nsoil, double nmud, double length,
                                 double thetaDegrees, bool upslope, double startLoad)
{
    HddSectionForces s;
    s.soilFriction = checked::finite(Friction(ws, length, thetaDegrees, nsoil));
    s.mudDrag = checked::finite(FDRAG(d, length, nmud));
    s.slopeForce = checked::finite(FSLOPE(ws, length, thetaDegrees));
    s.sectionTension = checked::finite(std::fabs(s.soilFriction) + s.mudDrag
                                       + (upslope ? s.slopeForce : -s.slopeForce));
    s.cumulativePullLoad = checked::finite(startLoad + s.sectionTension);
    return s;
}

// The bend model needs the tension it is meant to find: repeat with the section's average
// load as the trial tension until that average stops rising more than 10 % above it.
HddSectionForces curvedSection(const HddInputs &in, double ws, double length, double halfAngle,
                               double radius, bool upslope, double startLoad, double &trialTension)
{
    const double d = in.outsideDiameter, t = in.wallThickness;
    const double cosAlpha = std::cos(radians(halfAngle));
    const double h = checked::finite((1 - cosAlpha) * radius);
    const double inertia = checked::finite(std::pow(d - t, 3) * kPi * t / 8);
    checked::PassLimit passes(kBendPassLimit);
    HddSectionForces s;
    for (;;) {
        passes.pass();
        const double T = trialTension;
        const double j = checked::sqrt(checked::div(checked::finite(in.youngsModulus * inertia), T));
        const double u = checked::div(12 * length, j);
        const double x = checked::finite(3 * length - (j / 2) * Tanh(u / 2));
        const double y = checked::finite(18 * length * length - (1 - InverseCosh(u / 2)) * j * j);
        s.normalForce = checked::div(checked::finite(12 * T * h - (ws / 12) * cosAlpha * y), x);
        s.soilFriction = checked::finite(in.soilFriction * s.normalForce);
        s.mudDrag = checked::finite(FDRAG(d, length, in.fluidDrag));
        s.slopeForce = checked::finite(FSLOPE(ws, length, halfAngle));
        s.sectionTension = checked::finite(2 * std::fabs(s.soilFriction) + s.mudDrag
                                           + (upslope ? s.slopeForce : -s.slopeForce));
        s.cumulativePullLoad = checked::finite(startLoad + s.sectionTension);
        s.passes = passes.passes();
        const double average = (s.cumulativePullLoad + startLoad) / 2;
        const double change = (average - T) / T * 100;
        if (!(change > 10))
            return s;
        trialTension = checked::finite(average);
    }
}
} // namespace

double Friction(double ws, double length, double thetaDegrees, double nsoil)
{
    return ws * length * std::cos(radians(thetaDegrees)) * nsoil;
}

double FDRAG(double d, double length, double nmud) { return d * 37.69911184307748 * length * nmud; }

double FSLOPE(double ws, double length, double thetaDegrees)
{
    return ws * length * std::sin(radians(thetaDegrees));
}
} // namespace hdd

HddPullForceResult ComputeHddPullForce(const HddInputs &in)
{
    using namespace hdd;
    const double d = in.outsideDiameter, t = in.wallThickness;
    HddPullForceResult r;
    r.airWeight = checked::finite((d - t) * 10.68 * t);
    r.exteriorVolume = checked::finite((d / 24) * (d / 24) * kPi);
    r.interiorVolume = checked::finite(((d - 2 * t) / 24) * ((d - 2 * t) / 24) * kPi);
    r.waterWeight = in.filledWithWater ? checked::finite(in.waterDensity * r.interiorVolume) : 0.0;
    r.displacedMudWeight = checked::finite(in.mudWeight * r.exteriorVolume);
    const double ws = checked::finite(r.waterWeight + r.airWeight - r.displacedMudWeight);
    r.effectiveWeight = ws;

    double trial = 1000; // "D - E" carries on from the tension "B - C" ended with
    auto &s = r.sections;
    s[0] = straightSection(ws, d, in.soilFriction, in.fluidDrag, in.lengthAB, in.angleAB, false, 0);
    s[1] = curvedSection(in, ws, in.lengthBC, in.halfAngleBC, in.radiusBC, false,
                         s[0].cumulativePullLoad, trial);
    s[2] = straightSection(ws, d, in.soilFriction, in.fluidDrag, in.lengthCD, 0, false,
                           s[1].cumulativePullLoad);
    s[3] = curvedSection(in, ws, in.lengthDE, in.halfAngleDE, in.radiusDE, true,
                         s[2].cumulativePullLoad, trial);
    s[4] = straightSection(ws, d, in.soilFriction, in.fluidDrag, in.lengthEF, in.angleEF, true,
                           s[3].cumulativePullLoad);
    r.totalPullForce = checked::finite(s[1].sectionTension + s[0].sectionTension + s[2].sectionTension
                                       + s[3].sectionTension + s[4].sectionTension);
    return r;
}

HddAllowables ComputeHddAllowables(const HddInputs &in)
{
    const double d = in.outsideDiameter, t = in.wallThickness, fy = in.smys, e = in.youngsModulus;
    HddAllowables a;
    a.tensile = 0.9 * fy;
    const double ratio = checked::div(d, t);
    const double bound1 = checked::div(1500000, fy), bound2 = checked::div(3000000, fy);
    if (ratio <= bound1)
        a.bending = 0.75 * fy;
    else if (ratio <= bound2)
        a.bending = fy * (0.84 - 1.74 * fy * checked::div(d, checked::finite(e * t)));
    else if (ratio <= 300000)
        a.bending = fy * (0.72 - 0.58 * fy * checked::div(d, checked::finite(e * t)));
    a.bending = checked::finite(a.bending);
    const double tOverD = checked::div(t, d);
    a.elasticHoop = checked::finite(0.88 * e * tOverD * tOverD);
    const double fhe = a.elasticHoop;
    if (fhe <= 0.55 * fy)
        a.criticalHoop = fhe;
    else if (fhe <= 1.6 * fy)
        a.criticalHoop = 0.45 * fy + 0.18 * fhe;
    else if (fhe <= 6.2 * fy)
        a.criticalHoop = checked::finite(1.31 * fy / (1.15 + checked::div(fy, fhe)));
    else
        a.criticalHoop = fy;
    return a;
}

HddStressChecks ComputeHddStressChecks(const HddInputs &in, const HddPullForceResult &pull)
{
    using hdd::kPi;
    const double d = in.outsideDiameter, t = in.wallThickness, fy = in.smys, e = in.youngsModulus;
    HddStressChecks out;
    const HddAllowables &a = out.allowables = ComputeHddAllowables(in);

    const double area = checked::finite((kPi / 4) * (d * d - (d - 2 * t) * (d - 2 * t)));
    const auto rad = [](double deg) { return deg * kPi / 180; };
    const double hB = checked::finite(in.lengthAB * std::sin(rad(in.angleAB)));
    const double hC = checked::finite(hB + in.radiusBC * (1 - std::cos(2 * rad(in.halfAngleBC))));
    const double hE = checked::finite(hC - in.radiusDE * (1 - std::cos(2 * rad(in.halfAngleDE))));
    // The pipe bent to the curve's radius: E (D/2) / (12 R), none on a straight or a zero radius.
    const auto bending = [&](double radius) {
        return radius == 0 ? 0.0 : checked::div(checked::finite(e * d), checked::finite(24 * radius));
    };
    const std::array<double, 5> depth{hB, hC, hC, hE, 0};
    const std::array<double, 5> bend{0, bending(in.radiusBC), 0, bending(in.radiusDE), 0};

    for (int i = 0; i < 5; ++i) {
        HddStressCheck &p = out.points[i];
        p.point = static_cast<char>('B' + i);
        p.tension = pull.sections[i].cumulativePullLoad;
        p.steelArea = area;
        p.depth = depth[i];
        p.externalPressure = i == 4 ? 0.0 : checked::finite(in.mudWeight * UnitFactors::Ft3PerGal * depth[i] / 19.25);
        p.tensileStress = checked::div(p.tension, area);
        p.bendingStress = bend[i];
        p.hoopStress = checked::finite(checked::div(d * p.externalPressure, 2 * t));
        p.unityCheck1 = checked::finite(checked::div(p.tensileStress, 0.9 * fy)
                                        + checked::div(p.bendingStress, a.bending));
        p.axialTerm = checked::finite(checked::div(
            (p.tensileStress + p.bendingStress - 0.5 * p.hoopStress) * 1.25, fy));
        p.hoopTerm = checked::div(1.5 * p.hoopStress, a.criticalHoop);
        p.unityCheck2 = checked::finite(p.axialTerm * p.axialTerm + p.hoopTerm * p.hoopTerm
                                        + 2 * in.poissonsRatio * std::fabs(p.axialTerm) * p.hoopTerm);
        // A stress at its allowable fails; a unity check of exactly 1 passes.
        p.pass = {p.tensileStress < a.tensile, p.bendingStress < a.bending,
                  a.hoopAllowable() > p.hoopStress, !(p.unityCheck1 > 1), !(p.unityCheck2 > 1)};
    }
    return out;
}
