#include "calc/gasflow/igt_flow.h"
// Equations, units, sources and worked examples: igt_flow.h.

#include "math/checked.h"

namespace {

constexpr double FlowConstant = 2679;     // scf/h, in, psia, ft
constexpr double DiameterExponent = 2.667;
constexpr double GradientExponent = 0.555;
constexpr double GravityExponent = 0.444;
constexpr double InverseGradientExponent = 1.802; // 1 / 0.555 rounded, as the pressure forms carry it

double squared(double x) { return checked::finite(x * x); }

// ((P1^2 - P2^2) / L)^0.555: invalid when the gas would have to flow against the pressure.
double gradientTerm(const IgtCase &c)
{
    const double difference = checked::finite(squared(c.p1Psia) - squared(c.p2Psia));
    return checked::pow(checked::div(difference, c.lengthFt), GradientExponent);
}

// (G^0.444 Q / (D^2.667 x 2679))^1.802 L, the pressure drop term of the pressure forms, psia^2.
double frictionTerm(const IgtCase &c)
{
    const double a = checked::finite(checked::pow(c.gravity, GravityExponent) * c.flowScfh);
    const double b = checked::finite(checked::pow(c.diameterIn, DiameterExponent) * FlowConstant);
    return checked::finite(checked::pow(checked::div(a, b), InverseGradientExponent) * c.lengthFt);
}

} // namespace

double IgtDiameter(const IgtCase &c)
{
    const double e = 1 / DiameterExponent;
    const double a = checked::finite(checked::pow(c.gravity, GravityExponent) * c.flowScfh);
    const double b = checked::finite(gradientTerm(c) * FlowConstant);
    return checked::pow(checked::div(a, b), e);
}

double IgtUpstreamPressure(const IgtCase &c)
{
    return checked::sqrt(checked::finite(squared(c.p2Psia) + frictionTerm(c)));
}

double IgtDownstreamPressure(const IgtCase &c)
{
    return checked::sqrt(checked::finite(squared(c.p1Psia) - frictionTerm(c)));
}

double IgtFlowRate(const IgtCase &c)
{
    const double t = gradientTerm(c);
    const double b = checked::finite(checked::pow(c.diameterIn, DiameterExponent) * FlowConstant);
    return checked::finite(checked::div(b, checked::pow(c.gravity, GravityExponent)) * t);
}

ShortFlowRow shortLineRow(LineQuantity q, const ShortFlowForms &forms)
{
    switch (q) {
    case LineQuantity::UpstreamPressure: return {"upstreamPressure", forms.pressure};
    case LineQuantity::DownstreamPressure: return {"downstreamPressure", forms.pressure};
    // MCFH or standard m3/h, read in scf/h.
    case LineQuantity::FlowRate: return {"flowRate", workedIn(quantity::standardFlowThousandsM3, UnitFactors::HoursPerDay)};
    case LineQuantity::Diameter: return {"diameter", quantity::insideDiameterMm};
    }
    return {"", {}};
}

ShortFlowRow shortGravityRow() { return {"gravity", quantity::gasGravity}; }
ShortFlowRow shortLengthRow() { return {"length", quantity::lengthM}; }

ShortFlowCase readShortFlowCase(GasFlowUnknown unknown, const ShortFlowForms &forms, const ReadInput &read,
                                UnitSystem /*units*/)
{
    ShortFlowCase c;
    for (LineQuantity q : knownLineQuantities(unknown)) {
        const double v = read(lineQuantityId(q));
        switch (q) {
        case LineQuantity::UpstreamPressure: c.p1Psia = checked::finite(v + forms.pressureOffset); break;
        case LineQuantity::DownstreamPressure: c.p2Psia = checked::finite(v + forms.pressureOffset); break;
        case LineQuantity::FlowRate: c.flowScfh = checked::finite(v); break;
        case LineQuantity::Diameter: c.diameterIn = v; break;
        }
    }
    c.gravity = read("gravity");
    c.lengthFt = read("length");
    return c;
}

double solveShortFlow(GasFlowUnknown unknown, const ShortFlowCase &c, const ShortFlowForms &forms, UnitSystem /*units*/)
{
    const auto solve = [&c](double (*form)(const ShortFlowCase &)) {
        if (!form)
            throw checked::NumericFault(checked::FaultKind::InvalidArgument);
        return form(c);
    };
    // Forms that solve an absolute pressure cannot deliver gas at or below absolute zero.
    const auto gauge = [&forms](double p) {
        return checked::finite((forms.pressureOffset > 0 ? checked::positive(p) : p) - forms.pressureOffset);
    };
    switch (unknown) {
    case GasFlowUnknown::Diameter: return solve(forms.diameter);
    case GasFlowUnknown::UpstreamPressure: return gauge(solve(forms.upstreamPressure));
    case GasFlowUnknown::DownstreamPressure: return gauge(solve(forms.downstreamPressure));
    case GasFlowUnknown::FlowRate: return solve(forms.flowRate);
    }
    return 0;
}

const ShortFlowForms &igtForms()
{
    static const ShortFlowForms forms{IgtDiameter, IgtUpstreamPressure, IgtDownstreamPressure, IgtFlowRate};
    return forms;
}
