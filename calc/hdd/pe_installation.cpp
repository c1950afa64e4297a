/*
 * Computes the pull force, the collapse resistance and the allowable tensile load of PE pipe in a
 * drilled bore, keeping no state between calls. Results pass through the checked helpers step by
 * step, so trouble shows where it arises. The order of the steps matters: later ones read fields
 * filled earlier, and in the pull force the stress at the last point also reduces the collapse
 * pressure. Both collapse results take their ovality factor from Fun_f0.
 */
#include "calc/hdd/pe_installation.h"
// Equations, units, sources and worked examples: pe_installation.h.

#include <array>
#include <cmath>

#include "math/checked.h"
#include "math/rounding.h"
#include "math/unit_factors.h"

namespace hdd {

namespace {

using checked::div;
using checked::finite;

// The fit's coefficients c0 to c15, each read exactly as the stored double.
constexpr std::array<double, 16> kF0Coefficients{
    1.00000035193058,      -0.221844119555663,    0.387988529375872,     -0.373876780731041,
    0.177166643823954,     -0.0450296312555035,   0.00584789353248557,   -0.000232078656879386,
    -2.50480251305486e-05, 1.01062836125993e-06,  4.67506345480665e-07,  -5.01770775318667e-08,
    -8.52787732112938e-10, 4.78930196145392e-10,  -3.37361433875463e-11, 8.14764652041936e-13};

// ComputePeCollapse converts with kPePi / 180 instead; sharing one factor could shift the last
// digits of either result.
constexpr double kDegreesToRadians = 0.01745329251;
// lb/in³ of water per lb/ft³.
constexpr double kCubicFeetPerCubicInch = UnitFactors::Ft3PerIn3;
// psi per (lb/ft³ x ft): one square foot is 144 square inches.
constexpr double kPsiPerFootOfHead = UnitFactors::PsiPerPsf;

} // namespace

// Sums the polynomial and rounds it to two decimals, so x = 0 gives c0 and returns 1.00. The range
// is not tested here; OvalityWithinFit does that for the caller.
double Fun_f0(double x)
{
    double sum = 0;
    for (int k = 0; k < int(kF0Coefficients.size()); ++k)
        sum += kF0Coefficients[size_t(k)] * std::pow(x, k);
    return roundHalfEven(finite(sum), 2);
}

// Both ends belong to the range, and NaN fails both comparisons and so counts as outside.
bool OvalityWithinFit(double ovalityPercent) { return ovalityPercent >= 0 && ovalityPercent <= 11; }

PePullForce ComputePePullForce(const PePullForceInputs &in)
{
    PePullForce r;
    const double pi = kPePi;
    const double D = in.outsideDiameter, DR = in.dimensionRatio, H = in.depth;
    const double rhoW = in.waterUnitWeight * kCubicFeetPerCubicInch;
    const double alpha = in.entryAngle * kDegreesToRadians;
    const double beta = in.exitAngle * kDegreesToRadians;

    // With H = 30 ft and an entry angle of 12 degrees, alpha is 0.2094: the radius is 60 /
    // 0.04386, about 1368 ft, and the length down 60 / 0.2094, about 286 ft.
    r.radiusEntry = finite(div(2 * H, alpha * alpha));
    r.radiusExit = finite(div(2 * H, beta * beta));
    r.lengthDown = finite(div(2 * H, alpha));
    r.lengthUp = finite(div(2 * H, beta));
    r.lengthBottom = finite(in.crossingLength - r.lengthDown - r.lengthUp);

    // The tighter bend strains the pipe more, so the smaller radius governs. The 12 below turns
    // its feet into the inches of D.
    const double R = r.radiusExit < r.radiusEntry ? r.radiusExit : r.radiusEntry;
    r.bendingStrain = finite(div(D, 2 * 12 * R));
    r.bendingStress = finite(r.bendingStrain * in.modulus24h);

    // D² (DR - 1) / DR² equals t (D - t) for a wall t = D / DR, so pi times it is the wall's area;
    // the final 12 makes the weight per foot.
    const double wa = finite(1.06 * pi * D * D * div(DR - 1, DR * DR) * rhoW * in.pipeGravity * 12);
    const double wb = finite(pi / 4 * D * D * rhoW * in.mudGravity * 12 - wa);
    r.pipeWeight = wa;
    r.netBuoyancy = wb;

    const double nuA = in.surfaceFriction, nuB = in.boreholeFriction;
    const double ea = checked::exp(nuA * alpha), eb = checked::exp(nuB * alpha), ed = checked::exp(nuB * beta);
    const double L2 = r.lengthDown, L3 = r.lengthBottom, L4 = r.lengthUp;
    double *T = r.pull;
    // Each force builds on the one before, A to D. Friction takes the size of wb, since the pipe
    // rubs whether it floats or sinks, while wb * H keeps its sign: added going down, taken off
    // coming up. The terms with nuA * wa remove the surface drag of pipe already in the bore.
    T[0] = finite(ea * nuA * wa * (in.surfaceDrag + L2 + L3 + L4));
    T[1] = finite(eb * (T[0] + nuB * std::fabs(wb) * L2 + wb * H - nuA * wa * L2 * ea));
    T[2] = finite(T[1] + nuB * std::fabs(wb) * L3 - eb * nuA * wa * L3 * ea);
    T[3] = finite(ed * (T[2] + nuB * std::fabs(wb) * L4 - wb * H - eb * nuA * wa * L4 * ea));

    // The hydrokinetic drag adds to the stresses only, not to the forces shown.
    const double drag = finite(pi / 8 * in.hydrokineticPressure * (in.boreholeDiameter * in.boreholeDiameter - D * D));
    const double stressPerForce = finite(div(1, pi * D * D) * div(DR * DR, DR - 1));
    for (int i = 0; i < 4; ++i) {
        r.axialStress[i] = finite((T[i] + drag) * stressPerForce);
        // A stress equal to the limit does not pass.
        r.passes[i] = r.axialStress[i] < in.safePullStress;
    }

    const double d = D - 2 * in.wallThickness;
    r.breakawayLink = finite((D * D - d * d) * (pi / 4) * in.safePullStress);
    r.staticHead = finite(in.waterUnitWeight * in.mudGravity * H * kPsiPerFootOfHead);
    r.maximumPressure = finite(in.hydrokineticPressure + r.staticHead);
    r.f0 = Fun_f0(in.ovality);
    // Uses point D, the end of the pull. With no stress the reduction below is about 1.003; at a
    // ratio of 0.5 it falls to about 0.654.
    const double ratio = div(r.axialStress[3], 2 * in.safePullStress);
    r.tensileReduction = finite(checked::sqrt(5.57 - (ratio + 1.09) * (ratio + 1.09)) - 1.09);
    const double inverse = div(1, DR - 1);
    r.collapsePressure = finite(div(2 * in.modulus24h, 1 - in.poissonsRatio * in.poissonsRatio) * inverse * inverse *
                                inverse * r.f0 * r.tensileReduction);
    r.safetyFactor = finite(div(r.collapsePressure, r.maximumPressure));
    return r;
}

PeCollapse ComputePeCollapse(const PeCollapseInputs &in)
{
    PeCollapse r;
    const double pi = kPePi;
    // An angle of exactly 0 would make the arching factor 0 / 0; the tiny angle brings it close to
    // 1 instead.
    const double phi = (in.frictionAngle == 0 ? 0.00001 : in.frictionAngle) * pi / 180;
    const double D = in.outsideDiameter, DR = in.dimensionRatio, E = in.modulus, nu = in.poissonsRatio;
    const double halfAngle = std::tan(45 * pi / 180 - phi / 2);
    r.earthPressureCoefficient = finite(halfAngle * halfAngle);
    const double x = finite(div(in.depth * r.earthPressureCoefficient, in.boreholeDiameter / 12));
    const double twoXTan = finite(2 * x * std::tan(phi / 2));
    r.archingFactor = finite(div(1 - checked::exp(-twoXTan), twoXTan));
    r.earthPressure = finite(r.archingFactor * in.soilUnitWeight * in.depth / 144);
    // The live load joins before the division by 144, so it is in lb/ft² like the soil term;
    // earthPressure leaves it out.
    r.netPressure = finite((r.archingFactor * in.soilUnitWeight * in.depth + in.liveLoad) / 144);
    const double dr1 = DR - 1;
    r.pressureDeflection = finite(div(0.0125 * r.netPressure, div(E, 12 * dr1 * dr1 * dr1)) * 100);
    // The rounded wall feeds both deflections below: 8.625 / 11 = 0.78409 becomes 0.784.
    const double t = roundHalfEven(finite(div(D, DR)), 3);
    const double I = t * t * t / 12;
    const double halfD = D / 2;
    r.buoyantDeflection = finite(div(0.1169 * in.fluidUnitWeight * halfD * halfD * halfD * halfD, E * I) * 100);
    const double wall = D - t;
    const double e = finite(div(1.5 * (1 - nu * nu) * wall * wall * wall * wall, in.radius * in.radius * 16 * t * t));
    // Here e is a fraction and the result a percentage: e = 0.01 gives about 0.67.
    r.reissnerDeflection = finite((71.0 / 135.0 * e * e + 2.0 / 3.0 * e) * 100);
    r.f0 = Fun_f0(in.ovality);
    const double inverse = div(1, dr1);
    r.collapsePressure = finite(inverse * inverse * inverse * div(2 * E, 1 - nu * nu) * r.f0);
    r.safetyFactor = finite(div(r.collapsePressure, r.netPressure));
    return r;
}

// The reciprocals times pi D² give the wall's area: D = 8 and DR = 11 make 10 / 121 x 64 x pi,
// about 16.6 in², which the factored yield strength then multiplies.
double AllowableTensileLoad(double D, double DR, double yieldFactor, double timeFactor, double yieldStrength)
{
    return finite((div(1, DR) - div(1, DR * DR)) * (D * (D * (yieldFactor * timeFactor * yieldStrength * kPePi))));
}

} // namespace hdd
