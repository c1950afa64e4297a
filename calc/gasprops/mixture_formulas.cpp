#include "calc/gasprops/mixture_formulas.h"

#include "math/checked.h"
#include "math/single.h"
#include "math/unit_factors.h"

#include <cfloat>
#include <cmath>

namespace gasprops {

namespace {
using checked::div;
using checked::finite;

// Where each constant comes from is noted in mixture_formulas.h.
constexpr double RankineOffset = UnitFactors::RankineOffset;
constexpr double KelvinPerRankine = UnitFactors::FahrenheitPerCelsius;
constexpr double CelsiusOffset = UnitFactors::KelvinOffset;
constexpr double PsiPerPascal = UnitFactors::PsiPerPa;
constexpr double GasConstantKJ = 0.00831448;     // kJ/(mol·K), heat-capacity integral; R = 8.31448 J/(mol·K)
constexpr double GasConstantJ = 8314.48;         // J/(kmol·K), ideal molar volume
constexpr double AirMolarMass = 28.9625;         // g/mol, dry air as in GPA 2145
constexpr double AirSqrtB = 0.005;               // summation factor of air, psia^-1/2
constexpr double BtuPerLbPerKJPerKg = UnitFactors::BtuPerLbPerKjPerKg;
constexpr double BtuPerScfPerKJPerM3 = UnitFactors::BtuPerScfPerKjPerM3;
constexpr double AirPerOxygen = 4.77418;         // moles of dry air per mole of O2, 1 / 0.20946
constexpr double NitrogenPerOxygen = 3.77418;    // the rest of that air, 4.77418 − 1

// Water's own entry in the heating-value table, 44.409 kJ/mol: the heat given up by a mole
// of water vapour condensing, taken off for the water already in the gas.
const double WaterLatentHeat25 = Components[Water].heatingValue25;

[[noreturn]] void invalid() { throw checked::NumericFault(checked::FaultKind::InvalidArgument); }

float kelvinFromFahrenheit(double tF)
{
    const float t = toSingle(tF);
    return toSingle((static_cast<double>(t) + RankineOffset) / KelvinPerRankine);
}

// Vapour pressure and ideal volume need an absolute temperature above zero.
void requireAboveAbsoluteZero(double temperatureK)
{
    if (!(temperatureK > 0))
        invalid();
}
}  // namespace

BaseConditions baseConditions(double heatingValueTemperatureF, double relativeDensityTemperatureF,
                              double pressurePsia)
{
    return {kelvinFromFahrenheit(heatingValueTemperatureF),
            kelvinFromFahrenheit(relativeDensityTemperatureF), toSingle(pressurePsia)};
}

double pressurePascal(const BaseConditions &base)
{
    return div(static_cast<double>(base.pressure), PsiPerPascal);
}

double waterVapourPressure(double temperatureK)
{
    requireAboveAbsoluteZero(temperatureK);
    const double t = temperatureK;
    const double t2 = t * t;
    // Wexler (1976), J. Res. NBS 80A 775: 611.657 Pa at the triple point.
    const double lnPv = finite(div(-2991.2729, t2) - div(6017.0128, t) + 18.87643854
                               - 0.028354721 * t + 0.000017838301 * t2 - 8.4150417e-10 * t2 * t
                               + 4.4412543e-13 * t2 * t2 + 2.858487 * checked::ln(t));
    return checked::exp(lnPv);
}

double heatingValueSum(const Fractions &x, float relativeDensityTemperatureK)
{
    requireAboveAbsoluteZero(relativeDensityTemperatureK);
    const double t = static_cast<double>(relativeDensityTemperatureK) - CelsiusOffset;
    const double dt = t - 25;
    double h = 0;
    for (int k = 0; k < ComponentCount; ++k) {
        if (x[k] == 0)
            continue;
        // Latent heat of the water formed, carried from 25 °C to t.
        const double latent = (dt * dt * 0.00003724 + dt * (-0.04135)) * CombustionTable[k].waterFormed;
        const HeatCapacity d = reactionHeatCapacityChange(k);
        const double m = d.a + d.b * (t + 25) / 2 - d.c * (t * t + 50 * t + 625) / 3;
        const double integral = dt * m * GasConstantKJ;
        h += x[k] * (Components[k].heatingValue25 - integral + latent);
    }
    // Gross values are for liquid water: the water already in the gas does not condense.
    h -= WaterLatentHeat25 * x[Water];
    return finite(h);
}

MixtureSums mixtureSums(const Fractions &w, double pressurePsia)
{
    double s = 0;
    double m = 0;
    for (int k = 0; k < ComponentCount; ++k) {
        s += Components[k].sqrtB * w[k];
        m += Components[k].molarMass * w[k];
    }
    s = finite(s);
    m = finite(m);
    return {s, m, finite(1 - pressurePsia * (s * s)), finite(1 - AirSqrtB * AirSqrtB * pressurePsia)};
}

AnalysisResult analysisResult(Analysis analysis, double molarHeatingValue, const MixtureSums &sums,
                              const BaseConditions &base)
{
    const double trd = base.relativeDensityTemperature;
    requireAboveAbsoluteZero(trd);
    const double h = molarHeatingValue;
    const double z = sums.compressibility;
    const double massKJ = div(1000 * h, sums.molarMass);
    const double idealKJ = div(1000 * h * pressurePascal(base), GasConstantJ * trd);
    const double ratio = div(sums.molarMass, AirMolarMass);
    const double ideal = finite(idealKJ * BtuPerScfPerKJPerM3);
    return {analysis,
            finite(sums.molarMass),
            ratio,
            div(ratio * sums.airCompressibility, z),
            z,
            finite(massKJ * BtuPerLbPerKJPerKg),
            ideal,
            div(ideal, z)};
}

AnalysisResult dryAnalysis(const Fractions &w, double heatingValue, const BaseConditions &base)
{
    return analysisResult(Analysis::Dry, heatingValue, mixtureSums(w, base.pressure), base);
}

double saturatedHeatingValue(Fractions &w, double heatingValue, double vapourPressurePa,
                             double pressurePa)
{
    const double enteredWater = w[Water];
    w[Water] = 0;
    const double y = div(vapourPressurePa, pressurePa);
    for (double &f : w)
        f = div((1 - y) * f, 1 - enteredWater);
    w[Water] = y;
    return finite((1 - y) * heatingValue);
}

AnalysisResult saturatedAnalysis(Fractions &w, double heatingValue, const BaseConditions &base)
{
    // Density and compressibility stay those of the composition as analysed.
    const MixtureSums sums = mixtureSums(w, base.pressure);
    const double h = saturatedHeatingValue(w, heatingValue,
                                           waterVapourPressure(base.heatingValueTemperature),
                                           pressurePascal(base));
    return analysisResult(Analysis::Saturated, h, sums, base);
}

std::optional<double> wetHeatingValue(Fractions &w, double heatingValue, double vapourPressurePa,
                                      double pressurePa, const WetData &wet)
{
    double carbon = 0;
    double hydrogen = 0;
    for (int k = 0; k < ComponentCount; ++k) {
        carbon += CombustionTable[k].carbonAtoms * w[k];
        hydrogen += CombustionTable[k].hydrogenAtoms * w[k];
    }
    const double sulfur = w[HydrogenSulfide];

    const double enteredWater = w[Water];
    w[Water] = 0;
    const double yGas = div(wet.gasRelativeHumidity * vapourPressurePa, pressurePa);
    w[Water] = yGas;
    // The stated humidity must roughly match the water the analysis found in the gas.
    if (std::fabs(div(enteredWater * pressurePa, vapourPressurePa) - wet.gasRelativeHumidity) > 0.2)
        return std::nullopt;

    for (int k = 0; k < ComponentCount; ++k)
        if (k != Water)
            w[k] = (1 - yGas) * w[k];
    const double dryHeat = (1 - yGas) * heatingValue;

    const double inerts = 1 - w[Nitrogen] - w[CarbonDioxide];
    const double gasWater = div(yGas, (1 - yGas) * inerts);
    const double yAir = div(wet.airRelativeHumidity * vapourPressurePa, pressurePa);
    const double airWater = div((hydrogen / 4 + carbon + sulfur) * AirPerOxygen * (1 + wet.excessAir) * yAir,
                                1 - yAir);
    const double inertRatio = div(w[CarbonDioxide] + w[Nitrogen], inerts);
    // Carbon and sulfur each counted twice, as in the published procedure.
    const double flueGas = (inertRatio + 2 * carbon + 2 * sulfur + hydrogen / 4)
                           * (AirPerOxygen * wet.excessAir + NitrogenPerOxygen);
    const double y = div(vapourPressurePa, pressurePa);
    return finite((div(y * flueGas, 1 - y) + airWater + gasWater) * WaterLatentHeat25 + dryHeat);
}

std::optional<AnalysisResult> wetAnalysis(Fractions &w, const Fractions &x, double heatingValue,
                                          const BaseConditions &base, const WetData &wet)
{
    const MixtureSums sums = mixtureSums(w, base.pressure);
    // The water and air balances start again from the composition as entered.
    w = x;
    const std::optional<double> h = wetHeatingValue(
        w, heatingValue, waterVapourPressure(base.heatingValueTemperature), pressurePascal(base), wet);
    if (!h)
        return std::nullopt;
    return analysisResult(Analysis::Wet, *h, sums, base);
}

}  // namespace gasprops
