#pragma once
// The CNGA compressibility estimate of a natural gas, as the compressor and station piping
// calculators use it: the California Natural Gas Association equation,
//   Z = 1 / (1 + 344,400 P 10^(1.785 G) / T^3.825),
// as given in E. S. Menon, "Gas Pipeline Hydraulics" (CRC Press, 2005), ch. 1,
// "Compressibility Factor", where it holds above 100 psi; the compressor reports cite it
// from the GPSA Engineering Data Book, 10th ed. (1987). No published worked example with
// its inputs could be read; the examples below are worked by hand.
//
// Both fits give less than any gas's Z (about 0.2: every gas's Z at its critical point lies
// between 0.23 and 0.31) only far outside their range, at thousands of psi or for a vapour
// many times heavier than air: there they raise checked::NumericFault rather than give it.
//
// P in psia, T in °R, G the relative density to air. Callers form T as °F + 460 (460,
// not 459.67) and, where the engineer gives a molecular weight, G as MW / 29 (29, not
// 28.96): the results the calculators publish are worked with those figures.
namespace gasprops {

// Z = 1 / (1 + x), x = 10^(1.785 G) × 344,400 P / T^3.825: the correlation proper,
// for 100 psia and above.
// Worked example (hand derivation beside tst_compressor_formulas' cnga, "head example"):
// 114.73 psia, 540 °R, G 0.65: 10^1.16025 = 14.46272, x = 14.46272 × 3.951301e7 / 2.827523e10
// = 0.020211, Z = 0.980190.
double cngaHighPressureForm(double pressurePsia, double temperatureRankine, double relativeDensity);

// Z = 1 / (1 + 0.0002 P): the straight line used below 100 psia, where a gas is close to
// ideal; temperature and gravity do not enter.
// Worked example (tst_compressor_formulas' cnga, "99.99 psia"): 1 / (1 + 0.0002 × 99.99) = 0.980394.
double cngaLowPressureForm(double pressurePsia);

// The estimate: the correlation at 100 psia and above, the straight line below. The
// two do not meet at 100 psia; the step is the method's own (tst_compressor_formulas' cnga:
// 100 psia, 540 °R, G 0.65 give 0.982689; 99.99 psia gives 0.980394).
double CngaCompressibility(double pressurePsia, double temperatureRankine, double relativeDensity);

// Z = 1 / (1 + x)^2, x = 10^(1.875 G) × 344,400 P / T^3.825: the squared form the line
// pack, hot tap and blowdown calculators use. Its exponent differs from the estimate above
// and it holds no pressure threshold: each caller chooses its low-pressure branch.
// Worked example (tst_release_formulas): 914.73 psia, 519.67 °R, G 0.6: 10^1.125 = 13.33521,
// x = 13.33521 × 344,400 × 914.73 / 519.67^3.825 = 0.172067, Z = 1 / 1.172067² = 0.72794.
double CngaSquaredCompressibility(double pressurePsia, double temperatureRankine, double relativeDensity);

// The relative density of a gas given by its molecular weight, with air taken as 29:
// G = MW / 29; 18.85 gives 0.65.
double relativeDensityFromMolecularWeight(double molecularWeight);

} // namespace gasprops
