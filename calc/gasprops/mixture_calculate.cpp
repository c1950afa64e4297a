#include "calc/gasprops/mixture_calculate.h"
// Equations, units, sources and worked examples: mixture_calculate.h.

#include "description/domain.h"
#include "math/unit_factors.h"

namespace gasprops {

namespace {
CalculatorMessage missingValue(MessageKind kind, std::string_view lead, std::string_view caption,
                               std::string_view tail, InputBox box)
{
    std::string text;
    text.append(lead).append(caption).append(tail);
    return {kind, std::move(text), box};
}

// The tails differ from box to box; they are kept as the calculator always showed them.
constexpr std::string_view FractionTail = " !   ";
constexpr std::string_view BaseConditionTail = " !   ";
constexpr std::array<std::string_view, 3> WetDataTails{"    !", " !   ", " !  "};
constexpr std::string_view InconsistentHumidity =
    "Inconsistent values for Relative Humidity of Gas and Water fraction!   ";
}  // namespace

std::optional<double> GasMixtureOutcome::lastCompressibilityFactor() const
{
    if (analyses.empty())
        return std::nullopt;
    return analyses.back().compressibility;
}

GasMixtureOutcome calculateGasMixture(const GasMixtureEntry &entry)
{
    GasMixtureOutcome out;

    Fractions x{};
    for (int k = 0; k < ComponentCount; ++k) {
        if (!entry.fractions[k]) {
            out.message = missingValue(MessageKind::MissingFraction, "Please, enter the fraction value for ",
                                       FractionCaptions[k], FractionTail, {InputGroup::Fraction, k});
            return out;
        }
        x[k] = *entry.fractions[k];
    }

    // The temperatures have no numeric test of their own; a text that is no number
    // is reported like the pressure rather than read as 0.
    const std::array<std::optional<double>, 3> base{entry.heatingValueTemperatureF,
                                                    entry.relativeDensityTemperatureF,
                                                    entry.basePressurePsia};
    for (int i = 0; i < 3; ++i) {
        if (!base[i]) {
            out.message = missingValue(MessageKind::MissingBaseCondition, "Please, enter the value for ",
                                       BaseConditionCaptions[i], BaseConditionTail,
                                       {InputGroup::BaseCondition, i});
            return out;
        }
    }
    // Physical domains: a mole fraction lies from 0 to 1, the base temperatures above
    // absolute zero and the base pressure above zero. Outside, no analysis is made: a
    // negative fraction would give a negative molar mass and compressibility.
    // The same domains every window checks its rows against (a denormal pressure counts as zero).
    const auto inside = [](const Domain &d, double v) { return d.admits(v, UnitSystem::English); };
    for (int k = 0; k < ComponentCount; ++k)
        if (!inside(Domain::fraction(), x[k]))
            throw checked::NumericFault(checked::FaultKind::InvalidArgument);
    if (!(inside(Domain::absoluteTemperature(), *base[0]) && inside(Domain::absoluteTemperature(), *base[1])
          && inside(Domain::positive(), *base[2])))
        throw checked::NumericFault(checked::FaultKind::InvalidArgument);
    const BaseConditions conditions = baseConditions(*base[0], *base[1], *base[2]);

    const double heatingValue = heatingValueSum(x, conditions.relativeDensityTemperature);
    Fractions w = x;

    try {
        if (!(entry.dry && entry.saturated))
            out.analyses.push_back(dryAnalysis(w, heatingValue, conditions));
        if (entry.saturated)
            out.analyses.push_back(saturatedAnalysis(w, heatingValue, conditions));
    } catch (const checked::NumericFault &f) {
        throw AnalysesBeforeFault(f.kind(), out.analyses);
    }
    if (entry.wet) {
        const std::array<std::optional<double>, 3> wet{entry.airRelativeHumidity, entry.gasRelativeHumidity,
                                                       entry.excessAir};
        for (int i = 0; i < 3; ++i) {
            if (!wet[i]) {
                out.message = missingValue(MessageKind::MissingWetData, "Please, enter the value for ",
                                           WetDataCaptions[i], WetDataTails[i], {InputGroup::WetData, i});
                return out;
            }
        }
        // Physical domains: a relative humidity lies from 0 to 1, the excess air is 0 or
        // more. Outside, the wet analysis is not made; the analyses before it stand.
        if (!(inside(Domain::fraction(), *wet[0]) && inside(Domain::fraction(), *wet[1])
              && inside(Domain::nonNegative(), *wet[2])))
            throw AnalysesBeforeFault(checked::FaultKind::InvalidArgument, out.analyses);
        std::optional<AnalysisResult> result;
        try {
            result = wetAnalysis(w, x, heatingValue, conditions, {*wet[0], *wet[1], *wet[2]});
        } catch (const checked::NumericFault &f) {
            throw AnalysesBeforeFault(f.kind(), out.analyses);
        }
        if (!result) {
            out.message = CalculatorMessage{MessageKind::InconsistentGasHumidity,
                                            std::string(InconsistentHumidity), std::nullopt};
            return out;
        }
        out.analyses.push_back(*result);
    }
    return out;
}

}  // namespace gasprops
