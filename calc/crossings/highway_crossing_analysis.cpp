#include "calc/crossings/highway_crossing_analysis.h"

#include <cmath>

#include "calc/crossings/api_1102.h"
#include "calc/crossings/crossing_checks.h"
#include "framework/math/checked.h"
#include "framework/math/rounding.h"

namespace crossings {

namespace {

double round(double value, int decimals) { return roundHalfEven(checked::finite(value), decimals); }

// The burial term at Ku' 0.165 and H/Bd 4, and (Bd/D)² at Bd/D 1.1: the reference
// installation of the charts, where Be and Ee are 1. 1.21 is the product 1.1 × 1.1.
const double burialReference = (1 - std::exp(-1.32)) / 0.33;
const double excavationReference = 1.1 * 1.1;

struct AxleFactors {
    double rt, lt, rs, ls;
};

// API RP 1102's pavement type and axle configuration factors. Shallow small pipes (less
// than 4 ft of cover, 12 in or less) take the left-hand column of the table.
AxleFactors axleFactors(Pavement pavement, double depth, double diameter)
{
    const bool shallowSmall = depth < 4 && diameter <= 12;
    switch (pavement) {
    case Pavement::Flexible: return {1.00, 1.00, 1.00, shallowSmall ? 0.75 : 0.65};
    case Pavement::Rigid: return {0.90, 1.00, 0.90, 0.65};
    case Pavement::None: return {1.10, 1.00, shallowSmall ? 1.20 : 1.10, shallowSmall ? 0.80 : 0.65};
    }
    return {};
}

} // namespace

double requiredWallThickness(double pressure, double diameter, double smys, double f, double e, double t)
{
    return checked::finite(checked::div(checked::finite(pressure * diameter), checked::finite(2 * smys * f * e * t)));
}

double recommendedHighwayImpactFactor(double depthFt)
{
    const double f = depthFt > 5 ? 1.5 - 0.03 * (depthFt - 5) : 1.5;
    return f < 1.0 ? 1.0 : f;
}

HighwayCrossingStresses analyseHighwayCrossing(const HighwayCrossingInput &in, Pavement pavement,
                                               std::optional<double> userImpactFactor, const std::string &soilType,
                                               UnitSystem units)
{
    const int stress = stressDecimals(units);
    HighwayCrossingStresses s;
    const double d = in.diameter;
    const double tw = in.wall;

    s.barlow = round(checked::div(in.pressure * d, 2 * tw), stress);
    s.allowableHoop = checked::finite(in.designFactor * in.jointFactor * in.deratingFactor * in.smys);

    // Earth load: stiffness, burial and excavation factors, with the typed steel modulus.
    s.twOverD = checked::div(tw, d);
    const double dOverT = checked::div(d, tw);
    const double es = in.youngsModulus * 1000;
    const double n = in.soilReaction * 0.006 * 1000 * dOverT * dOverT + in.youngsModulus * 0.507 * 1000 * s.twOverD;
    const double m = es * s.twOverD * s.twOverD * s.twOverD + in.soilReaction * 0.0915 * 1000;
    s.kHe = round(checked::div(checked::finite(n), checked::finite(m)) * burialReference * excavationReference, 0);

    const double kuPrime = soilType == "A" ? 0.165 : 0.192;
    s.hOverBd = checked::div(in.depth * 12, in.boredDiameter);
    s.be = round(((1 - checked::exp(-2 * kuPrime * s.hOverBd)) / (kuPrime + kuPrime)) / burialReference, 2);
    s.bdOverD = checked::div(in.boredDiameter, d);
    s.ee = round(s.bdOverD * s.bdOverD / excavationReference, 2);
    s.soilUnitWeight = round(in.soilWeight / 1728, 3);
    s.earthLoad = round(s.kHe * s.be * s.ee * s.soilUnitWeight * d, stress);

    s.impactFactor = round(userImpactFactor ? *userImpactFactor : recommendedHighwayImpactFactor(in.depth), 2);

    // The governing axle: the single axle only when its load is strictly the greater.
    const AxleFactors f = axleFactors(pavement, in.depth, d);
    s.singleAxleGoverns = f.rs * f.ls * in.singleAxleLoad > f.rt * f.lt * in.tandemAxleLoad;
    s.pavementFactor = round(s.singleAxleGoverns ? f.rs : f.rt, 2);
    s.axleFactor = round(s.singleAxleGoverns ? f.ls : f.lt, 2);
    const double contactAreaIn2 = 144;
    s.surfacePressure = round((s.singleAxleGoverns ? in.singleAxleLoad : in.tandemAxleLoad) * 1000 / contactAreaIn2, 1);
    const double wheel = s.pavementFactor * s.axleFactor * s.impactFactor * s.surfacePressure;

    s.kHh = round(StiffnessFactorKHh(in.resilientModulus, s.twOverD), 1);
    s.gHh = round(GeometryFactorGHh(in.depth, d), 2);
    s.cyclicCircumferential = round(s.kHh * s.gHh * wheel, stress);
    s.kLh = round(StiffnessFactorKLh(in.resilientModulus, s.twOverD), 1);
    s.gLh = round(GeometryFactorGLh(in.depth, d), 2);
    s.cyclicLongitudinal = round(s.kLh * s.gLh * wheel, stress);

    // Principal stresses; the internal pressure's hoop stress in its mean-diameter form.
    s.hoopForPrincipal = round(checked::div(in.pressure * (d - tw), 2 * tw), 0);
    s.s1 = round(s.earthLoad + s.cyclicCircumferential + s.hoopForPrincipal, stress);
    s.s2 = round(s.cyclicLongitudinal
                     - es * in.thermalExpansion * (in.operatingTemperature - in.installationTemperature)
                     + in.poissonsRatio * (s.earthLoad + s.hoopForPrincipal),
                 stress);
    s.s3 = round(-in.pressure, stress);
    const double a = s.s1 - s.s2, b = s.s2 - s.s3, c = s.s3 - s.s1;
    s.effective = round(checked::sqrt(checked::finite((a * a + b * b + c * c) / 2)), stress);
    return s;
}

} // namespace crossings
