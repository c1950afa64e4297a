#include "calc/gasflow/gasflow_case.h"
// Equations, units, sources and worked examples: gasflow_case.h.

#include "math/checked.h"

namespace {

namespace U = UnitFactors;

// Metric takes the base conditions as 60 °F and 14.73 psia whatever the base boxes hold.
double metricBaseTemperature(double) { return 60.0; }
double metricBasePressure(double) { return U::AtmosphericPsia; }
double kpaOfPsia(double psia) { return psia * U::KpaPerPsi; }

constexpr Quantity baseTemperature = convertedBy(quantity::temperatureC, metricBaseTemperature,
                                                 quantity::fahrenheitToCelsius,
                                                 "Metric base conditions fixed at 60 °F, the box not read");
constexpr Quantity basePressure = convertedBy(quantity::absolutePressureKpa, metricBasePressure, kpaOfPsia,
                                              "Metric base conditions fixed at 14.73 psia (30 inHg at 32 °F), "
                                              "the box not read");
// The flow box is converted by its equation's reading (flowScfd): read here as typed, in MCFD
// or Sm³ a day, or where the equation reads an hour's flow in MCFH or Sm³ an hour: thousands
// of scf a day or an hour for its bounds, 28.32784 Sm³ each.
constexpr Quantity dailyFlowAsTyped =
    workedIn(typedInMetricAs(quantity::sameIn(Quantity::Kind::FlowRate), UnitFactors::StdM3PerMscf), 1000);
constexpr Quantity hourlyFlowAsTyped = workedIn(dailyFlowAsTyped, 1000 * UnitFactors::HoursPerDay);

TransmissionRow lineRow(LineQuantity q, bool hourlyFlow = false)
{
    switch (q) {
    // No drop is asked of the pressures: the elevation term lets a falling line carry gas
    // against a higher downstream pressure, and equal pressures on a level line give a flow
    // of zero. A drop still drives some flow.
    case LineQuantity::UpstreamPressure:
        return {"upstreamPressure", inRole(quantity::gaugePressureMpa, Quantity::Role::Upstream)};
    case LineQuantity::DownstreamPressure:
        return {"downstreamPressure", inRole(quantity::gaugePressureMpa, Quantity::Role::Downstream)};
    case LineQuantity::FlowRate: return {"flowRate", hourlyFlow ? hourlyFlowAsTyped : dailyFlowAsTyped};
    case LineQuantity::Diameter: return {"diameter", quantity::insideDiameterMm};
    }
    return {"", {}};
}

} // namespace

std::array<LineQuantity, 3> knownLineQuantities(GasFlowUnknown unknown)
{
    using L = LineQuantity;
    switch (unknown) {
    case GasFlowUnknown::Diameter: return {L::UpstreamPressure, L::FlowRate, L::DownstreamPressure};
    case GasFlowUnknown::UpstreamPressure: return {L::DownstreamPressure, L::FlowRate, L::Diameter};
    case GasFlowUnknown::DownstreamPressure: return {L::UpstreamPressure, L::FlowRate, L::Diameter};
    case GasFlowUnknown::FlowRate: return {L::UpstreamPressure, L::DownstreamPressure, L::Diameter};
    }
    return {};
}

LineQuantity solvedLineQuantity(GasFlowUnknown u)
{
    switch (u) {
    case GasFlowUnknown::Diameter: return LineQuantity::Diameter;
    case GasFlowUnknown::UpstreamPressure: return LineQuantity::UpstreamPressure;
    case GasFlowUnknown::DownstreamPressure: return LineQuantity::DownstreamPressure;
    case GasFlowUnknown::FlowRate: return LineQuantity::FlowRate;
    }
    return LineQuantity::Diameter;
}

const char *lineQuantityId(LineQuantity q) { return lineRow(q).id; }

const GasFlowReading &dailyFlowReading()
{
    static const GasFlowReading r{
        [](double v, UnitSystem units) { return units == UnitSystem::Metric ? v / U::StdM3PerStdFt3 : v * 1000; },
        [](double scfd, UnitSystem units) { return units == UnitSystem::Metric ? scfd * U::StdM3PerStdFt3 : scfd / 1000; },
        quantity::lengthKm, 1, true, false};
    return r;
}

TransmissionRow transmissionInputRow(int box, GasFlowUnknown unknown, const GasFlowReading &reading)
{
    switch (box) {
    case 0: return {"baseTemperature", baseTemperature};
    case 1: return {"basePressure", basePressure};
    case 2: return {"flowingTemperature", quantity::temperatureC};
    case 3: return {"gravity", quantity::gasGravity};
    case 4: return {"compressibility", quantity::compressibility};
    case 5: return reading.roughness ? TransmissionRow{"roughness", quantity::roughnessMm}
                                     : TransmissionRow{"efficiency", quantity::reductionFactor};
    case 6:
    case 7:
    case 8: return lineRow(knownLineQuantities(unknown)[box - 6], reading.hourlyFlow);
    case 9: return {"length", reading.length};
    case 10: return {"upstreamElevation", quantity::elevationM};
    case 11: return {"downstreamElevation", quantity::elevationM};
    }
    return {"", {}};
}

TransmissionRow transmissionResultRow(int box, GasFlowUnknown unknown)
{
    switch (box) {
    case 12: return {"solved", lineRow(solvedLineQuantity(unknown)).quantity};
    case 13: return {"transmissionFactor", quantity::ratio};
    case 14: return {"velocity", quantity::velocityMs};
    }
    return {"", {}};
}

GasFlowCase readGasFlowCase(GasFlowUnknown unknown, const GasFlowReading &reading, const ReadInput &read,
                            UnitSystem units)
{
    GasFlowCase c;
    c.tbRankine = read("baseTemperature") + U::RankineOffset;
    c.pbPsia = read("basePressure");
    c.tfRankine = read("flowingTemperature") + U::RankineOffset;
    c.gravity = read("gravity");
    c.z = read("compressibility");
    if (reading.roughness)
        c.roughnessIn = read("roughness");
    if (reading.efficiency)
        c.efficiency = read("efficiency");
    for (LineQuantity q : knownLineQuantities(unknown)) {
        const double v = read(lineQuantityId(q));
        switch (q) {
        // The boxes hold gauge pressures on the base pressure.
        case LineQuantity::UpstreamPressure: c.p1Psia = v + c.pbPsia; break;
        case LineQuantity::DownstreamPressure: c.p2Psia = v + c.pbPsia; break;
        case LineQuantity::FlowRate: c.flowScfd = reading.flowScfd(v, units); break;
        case LineQuantity::Diameter: c.diameterIn = v; break;
        }
    }
    c.lengthMi = read("length") / reading.lengthPerMile;
    c.h1Ft = read("upstreamElevation");
    c.h2Ft = read("downstreamElevation");
    return c;
}

GasFlowResult solveTransmission(const TransmissionFormulas &eq, GasFlowUnknown unknown, const GasFlowCase &c,
                                UnitSystem units)
{
    GasFlowSolution s;
    double solved = 0;
    switch (unknown) {
    case GasFlowUnknown::Diameter:
        s = eq.diameter(c);
        solved = s.value;
        break;
    case GasFlowUnknown::UpstreamPressure:
    case GasFlowUnknown::DownstreamPressure:
        s = unknown == GasFlowUnknown::UpstreamPressure ? eq.upstreamPressure(c) : eq.downstreamPressure(c);
        // No line can deliver gas at or below absolute zero pressure (a rise of 1e308 ft).
        solved = checked::positive(s.value) - c.pbPsia;
        break;
    case GasFlowUnknown::FlowRate:
        s = eq.flowRate(c);
        solved = eq.reading.flowShown(s.value, units);
        break;
    }
    return {solved, s.transmissionFactor, s.velocityFtS};
}
