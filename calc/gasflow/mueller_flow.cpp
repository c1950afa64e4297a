#include "calc/gasflow/mueller_flow.h"
// Equations, units, sources and worked examples: mueller_flow.h.

#include "calc/gasflow/igt_flow.h"
#include "math/checked.h"
#include "math/unit_factors.h"

namespace {

constexpr double DiameterExponent = 2.725;
constexpr double GradientExponent = 0.575;
constexpr double GravityExponent = 0.425;
constexpr double InverseGradientExponent = 1.739; // 1 / 0.575 rounded, as the pressure forms carry it
constexpr double LowPressureRoot = 0.367;         // 1 / 2.725 rounded, as the low-pressure diameter form carries it
constexpr double HighConstant = 2826;             // scf/h, in, psia, ft
constexpr double LowConstant = 2971;              // scf/h, in, in.H2O, ft
constexpr double InH2OPerKpa = UnitFactors::InH2OPerKpa;

double squared(double x) { return checked::finite(x * x); }

// (difference / L)^0.575: invalid when the gas would have to flow against the pressure.
double gradientTerm(double difference, double lengthFt)
{
    return checked::pow(checked::div(difference, lengthFt), GradientExponent);
}

double highGradient(const MuellerCase &c) { return gradientTerm(checked::finite(squared(c.p1) - squared(c.p2)), c.lengthFt); }
double lowGradient(const MuellerCase &c) { return gradientTerm(checked::finite(c.p1 - c.p2), c.lengthFt); }

double gravityFlow(const MuellerCase &c) { return checked::finite(checked::pow(c.gravity, GravityExponent) * c.flowScfh); }

// D^2.725 x constant, the pipe's capacity term.
double capacity(const MuellerCase &c, double constant)
{
    return checked::finite(checked::pow(c.diameterIn, DiameterExponent) * constant);
}

// (G^0.425 Q / (D^2.725 x constant))^1.739 L: the drop of the pressure forms (psia^2 or in.H2O).
double frictionTerm(const MuellerCase &c, double constant)
{
    const double x = checked::pow(checked::div(gravityFlow(c), capacity(c, constant)), InverseGradientExponent);
    return checked::finite(x * c.lengthFt);
}

double diameter(const MuellerCase &c, double gradient, double constant, double root)
{
    return checked::pow(checked::div(gravityFlow(c), checked::finite(gradient * constant)), root);
}

double flowRate(const MuellerCase &c, double gradient, double constant)
{
    return checked::finite(checked::div(capacity(c, constant), checked::pow(c.gravity, GravityExponent)) * gradient);
}

// The short problem as the Mueller forms read it; the pressures psia or in.H2O.
MuellerCase muellerCase(const ShortFlowCase &w)
{
    return {w.p1Psia, w.p2Psia, w.flowScfh, w.diameterIn, w.gravity, w.lengthFt};
}

// Metric low-pressure boxes in kPa: 4.018 in.H2O per kPa (401.8 per bar).
double inH2OOfKpa(double kpa) { return kpa * InH2OPerKpa; }
double kpaOfInH2O(double inH2O) { return inH2O / InH2OPerKpa; }

} // namespace

double MuellerHighDiameter(const MuellerCase &c)
{
    return diameter(c, highGradient(c), HighConstant, 1 / DiameterExponent);
}

double MuellerHighUpstreamPressure(const MuellerCase &c)
{
    return checked::sqrt(checked::finite(squared(c.p2) + frictionTerm(c, HighConstant)));
}

double MuellerHighDownstreamPressure(const MuellerCase &c)
{
    return checked::sqrt(checked::finite(squared(c.p1) - frictionTerm(c, HighConstant)));
}

double MuellerHighFlowRate(const MuellerCase &c) { return flowRate(c, highGradient(c), HighConstant); }

double MuellerLowDiameter(const MuellerCase &c) { return diameter(c, lowGradient(c), LowConstant, LowPressureRoot); }

double MuellerLowUpstreamPressure(const MuellerCase &c)
{
    return checked::finite(frictionTerm(c, LowConstant) + c.p2);
}

double MuellerLowDownstreamPressure(const MuellerCase &c)
{
    return checked::finite(c.p1 - frictionTerm(c, LowConstant));
}

double MuellerLowFlowRate(const MuellerCase &c) { return flowRate(c, lowGradient(c), LowConstant); }

const ShortFlowForms &muellerHighForms()
{
    static const ShortFlowForms forms{
        [](const ShortFlowCase &c) { return MuellerHighDiameter(muellerCase(c)); },
        [](const ShortFlowCase &c) { return MuellerHighUpstreamPressure(muellerCase(c)); },
        [](const ShortFlowCase &c) { return MuellerHighDownstreamPressure(muellerCase(c)); },
        [](const ShortFlowCase &c) { return MuellerHighFlowRate(muellerCase(c)); }};
    return forms;
}

const ShortFlowForms &muellerLowForms()
{
    // The pressures are inches of water, not offset by the atmosphere.
    static const ShortFlowForms forms{
        [](const ShortFlowCase &c) { return MuellerLowDiameter(muellerCase(c)); },
        [](const ShortFlowCase &c) { return MuellerLowUpstreamPressure(muellerCase(c)); },
        [](const ShortFlowCase &c) { return MuellerLowDownstreamPressure(muellerCase(c)); },
        [](const ShortFlowCase &c) { return MuellerLowFlowRate(muellerCase(c)); },
        // An inch of water is 1 / (4.018 x 6.894757) of the psi a pressure's bound is written in.
        workedIn(convertedBy(quantity::gaugePressureKpa, inH2OOfKpa, kpaOfInH2O, "4.018 in.H2O per kPa (401.8 per bar)"),
                 1 / (InH2OPerKpa * UnitFactors::KpaPerPsi)),
        0};
    return forms;
}
