#include "calc/corrosion/cp_formulas.h"
// Equations, units, sources and worked examples: cp_formulas.h.

#include <cmath>

#include "math/checked.h"
#include "math/unit_factors.h"

namespace corrosion {

namespace {

using checked::div;
using checked::finite;

// pi as the attenuation method rounds it.
constexpr double Pi = 3.14159265;

} // namespace

double magnesiumAnodeWeight(double lifeYears, double pipePotential, double anodePotential, double resistivity)
{
    const double current = std::fabs(div(finite(pipePotential - anodePotential), finite(resistivity * 0.00545)));
    return finite(finite(current * lifeYears) / 0.0571);
}

double rectifierMonthlyEnergy(double outputVoltage, double outputCurrent)
{
    return finite(finite(outputVoltage * 1.5) * outputCurrent);
}

double monthlyBill(double energy, double rate) { return finite(energy * rate); }

double anodeResistanceCoefficient(double resistivity, double length)
{
    return div(finite(resistivity * 0.00521), length);
}

double verticalAnodeResistance(double resistivity, double length, double diameter)
{
    const double shape = checked::ln(div(finite(length * 8), diameter)) - 1;
    return finite(anodeResistanceCoefficient(resistivity, length) * shape);
}

double multipleVerticalAnodeResistance(double resistivity, double length, double diameter, double count,
                                       double spacing)
{
    const double shape = checked::ln(div(finite(8 * length), diameter));
    const double crowding = finite(div(finite(2 * length), spacing) * checked::ln(0.655 * count));
    return finite(finite(shape - 1 + crowding) * div(finite(0.00521 * resistivity), finite(count * length)));
}

double horizontalAnodeResistance(double resistivity, double length, double diameter, double depth)
{
    const double s = finite(depth + depth);
    const double q = checked::sqrt(finite(finite(s * s) + finite(length * length)));
    const double a = div(finite(finite(length * 4 * q) + finite(length * 4 * length)), finite(diameter * s));
    const double lnA = checked::ln(a); // before any division by the length
    const double shape = finite(div(s, length) + lnA - div(q, length) - 1);
    return finite(anodeResistanceCoefficient(resistivity, length) * shape);
}

double groundBedResistance(double oneAnodeResistance, double resistivity, double groupingFactor, double count)
{
    return div(finite(finite(oneAnodeResistance * (resistivity / 1000)) * groupingFactor), count);
}

double requiredAnodeCount(double drivingVoltage, double anodeResistance, double totalCurrent)
{
    return div(totalCurrent, div(drivingVoltage, anodeResistance));
}

double rudenbergPotential(double current, double resistivity, double length, double distance)
{
    if (10 * length >= distance) {
        const double root = checked::sqrt(finite(finite(length * length) + finite(distance * distance)));
        const double factor = div(finite(finite(current * 0.0381) * resistivity), length * 3.14);
        return finite(Log10Of(div(length + root, distance)) * factor);
    }
    return div(finite(finite(current * 0.0052) * resistivity), distance);
}

CoshValue coshOf(double x)
{
    const double down = std::exp(-x);
    const double up = std::exp(x);
    if (!std::isfinite(down) || !std::isfinite(up))
        return {0, true};
    return {(up + down) / 2, false};
}

Attenuation attenuation(const AttenuationInputs &in)
{
    Attenuation out;
    const double d = in.diameter / 12;
    const double t = in.wall / 12;
    const double rho = in.steelResistivity / 1e6 / 100 * UnitFactors::FtPerMTwelvePlaces;
    const double id = d - 2 * t;
    if (!(id > 0)) // a wall of half the diameter or more leaves no pipe to carry the current
        throw checked::NumericFault(checked::FaultKind::InvalidArgument);
    out.linearResistance = div(4 * rho, finite(Pi * finite(finite(d * d) - id * id)));
    out.leakageResistance = div(in.coatingResistance, Pi * d);
    out.characteristicResistance = checked::sqrt(finite(out.linearResistance * out.leakageResistance));
    out.attenuationConstant = checked::sqrt(div(out.linearResistance, out.leakageResistance));
    const CoshValue along = coshOf(finite((in.halfDistance - in.distance) * out.attenuationConstant));
    const CoshValue atEnd = coshOf(finite(out.attenuationConstant * in.halfDistance));
    out.overflows = int(along.overflow) + int(atEnd.overflow);
    if (out.overflows == 0)
        out.potential = finite(in.drainPotential * (along.value / atEnd.value));
    return out;
}

} // namespace corrosion
