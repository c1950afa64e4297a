#pragma once
// The reach of the Moody chart (L. F. Moody, "Friction factors for pipe flow", Trans. ASME 66,
// 1944): its curves of relative roughness eps / D run up to 0.05. A roughness of 5 % of
// its bore or more lies above the highest curve, outside every friction factor the
// transmission equations take (the fully rough 2 (1.14 + 2 log10(D / k)) and 4 log10(3.7 D / k)
// follow those curves: at k = 0.05 D both give 7.5, 2 (1.14 + 2 log10 20) = 7.48 and
// 4 log10 74 = 7.48, and at k = D / 3.7 the latter gives zero).
// No Qt: the formulas and the window descriptions judge a roughness by the same figure.

// The highest relative roughness eps / D the chart draws.
inline constexpr double MoodyHighestRelativeRoughness = 0.05;

// Whether a roughness lies below the chart's highest curve on a bore, both in one unit. A
// roughness typed at exactly 5 % of a bore (0.6 in. on 12 in., or either in mm and converted)
// may come out a binary digit below 0.05 times it: within a billionth it counts as 5 %.
inline constexpr bool onMoodyChart(double roughness, double bore)
{
    return roughness < MoodyHighestRelativeRoughness * bore * (1 - 1e-9);
}
