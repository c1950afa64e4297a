#pragma once
// Natural-gas mixture properties by the summation-factor method of GPA 2172-96 and
// API MPMS Chapter 14.5: molar mass, ideal and real relative density, compressibility
// factor and gross heating values, for the dry gas, the gas saturated with water at
// base conditions, and the wet gas on a custody-transfer basis (water in the gas and
// in the combustion air).
//
// Sources: GPA Standard 2172-96, "Calculation of Gross Heating Value, Relative Density
// and Compressibility Factor for Natural Gas Mixtures from Compositional Analysis" (Gas
// Processors Association, 1996; jointly API MPMS ch. 14.5, whose third edition of 2009 is
// GPA 2172-09) for the sums, Z = 1 - P (sum x sqrt b)^2, the real relative density and the
// water and air balances of the saturated and wet bases; the component constants are of
// the GPA 2145 table kind (mixture_components.h); the water vapour pressure is Wexler's.
// The standard's own example could not be read from an openly published copy; the examples
// here are derived by hand (tst_gasprops_formulas: "GPA 2172 method, derived ..." and the
// hand cases), except the vapour pressure, whose published triple-point value is reproduced.
//
// Working units are those of the published method: K, °C, Pa, kJ/mol; the results
// come out in the units the calculator shows (Btu/lb, Btu/scf). Every function raises
// checked::NumericFault rather than return a value that is not finite.
//
// Constants (mixture_formulas.cpp):
//   459.67, 1.8, 273.15  T[K] = (t[°F] + 459.67) / 1.8, t[°C] = T - 273.15: exact.
//   0.0001450377  psi per Pa, 1 / 6894.757.
//   0.00831448, 8314.48  molar gas constant 8.31448 J/(mol·K) (CODATA 2018: 8.314462618,
//                 2 ppm apart), in kJ/(mol·K) and J/(kmol·K).
//   28.9625       molar mass of dry air, g/mol, as tabulated in GPA 2145.
//   0.005         summation factor sqrt(b) of air, psia^-1/2: Z_air = 1 - 0.005^2 P = 0.99963
//                 at 14.696 psia.
//   0.4299226     Btu/lb per kJ/kg: 0.45359237 kg/lb / 1.05505585 kJ/Btu (IT).
//   0.02683919    Btu/ft3 per kJ/m3: 0.0283168466 m3/ft3 / 1.05505585 kJ/Btu.
//   4.77418       moles of dry air per mole of O2, 1 / 0.20946 (O2 fraction of dry air);
//   3.77418       the rest of that air, 4.77418 - 1.
//   44.409        kJ/mol, water's entry in the heating-value table, taken off once per mole of
//                 water already in the gas (it does not condense from the combustion).
//   3.724e-5, 0.04135  the change of water's latent heat with temperature about 25 °C,
//                 kJ/(mol·K^2) and kJ/(mol·K); the slope is close to Cp(liquid) - Cp(vapour)
//                 of water there (75.3 - 33.6 J/(mol·K)).
#include "calc/gasprops/mixture_components.h"

#include <optional>

namespace gasprops {

// Base conditions as the calculator holds them: both temperatures in single
// precision, before and after the conversion to kelvin, and the pressure read into
// single precision. The published results depend on that rounding.
struct BaseConditions {
    float heatingValueTemperature;     // T_hv, K: enters only the water vapour pressure
    float relativeDensityTemperature;  // T_rd, K: carries the heating values and the ideal volume
    float pressure;                    // P, psia
};

// T = (t + 459.67) / 1.8 for each temperature, P as psia; t_hv, t_rd in °F.
// A value beyond single precision's range is an overflow.
// Example: 60 °F gives (60 + 459.67) / 1.8 = 288.70557 K (tst_gasprops_formulas'
// baseConditionsInSinglePrecision).
BaseConditions baseConditions(double heatingValueTemperatureF, double relativeDensityTemperatureF,
                              double pressurePsia);

// P_Pa = P / 0.0001450377, the base pressure in Pa: 14.696 psia is 101325.4 Pa.
double pressurePascal(const BaseConditions &base);

// Saturation vapour pressure of water, Pa, at T in K (T > 0):
// ln Pv = −2991.2729/T² − 6017.0128/T + 18.87643854 − 0.028354721 T
//         + 1.7838301e−5 T² − 8.4150417e−10 T³ + 4.4412543e−13 T⁴ + 2.858487 ln T.
// The coefficients are A. Wexler, "Vapor pressure formulation for water in range 0 to 100 °C.
// A revision", J. Res. Natl. Bur. Stand. 80A (1976) 775–785 (IPTS-68), which gives
// 611.657 Pa at the triple point, 273.16 K; tst_gasprops_formulas reproduces that value.
// About 1767 Pa at 60 °F (288.7056 K).
double waterVapourPressure(double temperatureK);

// Gross heating value of the mixture at the base temperature, kJ/mol (GPA 2172):
//   HVₖ(t) = HV25ₖ − (t − 25)·mₖ·0.00831448 + n_w,ₖ·((t − 25)²·3.724e−5 − 0.04135 (t − 25))
//   mₖ = (ΔA − A) + (ΔB − B)(t + 25)/2 − (ΔC − C)(t² + 50t + 625)/3
//   H  = Σ xₖ HVₖ(t) − 44.409 x_water
// with t = T_rd − 273.15 in °C: Kirchhoff's relation, the heating value at 25 °C carried to t
// by the mean heat-capacity change of the reaction (Cp/R = A + B t + C t²) over 25 °C to t.
// The exact mean of the C term is +C (t² + 25t + 625)/3; the C term is subtracted with the
// factor (t + 25)²/3 instead, as the published results were computed (at 60 °F methane
// moves by 2 ppm). Components entered as exactly 0 are skipped;
// the fractions are used as entered, never normalised.
// Worked example (hand derivation beside tst_gasprops_formulas' heatingValueOfPureComponent):
// methane at t = 50 °C: m = 1.26115, HV = 891.63 - 0.262144 - 2.02095 = 889.346906 kJ/mol.
double heatingValueSum(const Fractions &x, float relativeDensityTemperatureK);

// Summation-factor properties of a composition w at the base pressure P (psia):
// S = Σ √bₖ wₖ, M = Σ Mₖ wₖ (g/mol), Z = 1 − P S², Z_air = 1 − 0.005² P (GPA 2172-96).
// Derived example (dry, 60 °F and 60 °F, 14.696 psia; methane 0.95, nitrogen 0.05):
//   M = 0.95 x 16.043 + 0.05 x 28.0134 = 16.64152; G = M / 28.9625 = 0.574589;
//   S = 0.95 x 0.0116 + 0.05 x 0.0044 = 0.01124; Z = 1 − 14.696 x 0.01124² = 0.998143;
//   Z_air = 1 − 0.000025 x 14.696 = 0.999633; G·Z_air/Z = 0.575446.
//   Heating value at T_rd = 288.70557 K (t = 15.555566 °C, t − 25 = −9.444434): for methane
//   ΔA − A = 1.1413, ΔB − B = 0.002101, ΔC − C = −0.0000219,
//   m = 1.1413 + 0.002101 x 20.277783 + 0.0000219 x (40.555566)²/3 = 1.195910,
//   (t − 25) m x 0.00831448 = −0.093910, L = 2 (89.197326 x 3.724e−5 + 9.444434 x 0.04135) = 0.787698,
//   HV = 891.63 + 0.093910 + 0.787698 = 892.511608; H = 0.95 x 892.511608 = 847.886027 kJ/mol;
//   HV_m = 1000 x 847.886027 / 16.64152 x 0.4299226 = 21,904.57 Btu/lb;
//   P_Pa = 14.696 / 0.0001450377 = 101325.38; HV_i = 1000 x 847.886027 x 101325.38
//   / (8314.48 x 288.70557) x 0.02683919 = 960.58 Btu/scf; HV_r = 960.58 / 0.998143 = 962.37.
struct MixtureSums {
    double summationFactor;
    double molarMass;
    double compressibility;
    double airCompressibility;
};
MixtureSums mixtureSums(const Fractions &w, double pressurePsia);

enum class Analysis { Dry, Saturated, Wet };

// What the calculator shows for one analysis.
struct AnalysisResult {
    Analysis analysis;
    double molarMass;         // M, g/mol (lb/lbmol)
    double molarMassRatio;    // G = M / 28.9625, the ideal relative density
    double relativeDensity;   // G·Z_air/Z
    double compressibility;   // Z at base pressure
    double heatingValueMass;  // gross, Btu/lb
    double heatingValueIdeal; // gross, Btu/scf of ideal gas at T_rd and P
    double heatingValueReal;  // gross, Btu/scf of real gas: ideal / Z
};

// Results from an analysis's molar heating value h (kJ/mol) and its sums:
// HV_m = 1000 h / M · 0.4299226 (kJ/kg → Btu/lb);
// HV_i = 1000 h P_Pa / (8314.48 T_rd) · 0.02683919 (kJ/m³ → Btu/scf); HV_r = HV_i / Z.
AnalysisResult analysisResult(Analysis analysis, double molarHeatingValue, const MixtureSums &sums,
                              const BaseConditions &base);

// Dry analysis: the entered composition as it stands, h = H.
// Worked example (hand derivation beside tst_gasprops_formulas' analyses, "hand case, dry"):
// methane 0.9, nitrogen 0.05, carbon dioxide 0.04, water 0.01 at 60 °F / 77 °F, 14.696 psia:
// H = 802.467 kJ/mol, M = 17.779923, Z = 0.997859, HV 19403.84 Btu/lb, 880.33 and 882.22 Btu/scf.
AnalysisResult dryAnalysis(const Fractions &w, double heatingValue, const BaseConditions &base);

// Saturated analysis (custody transfer, gas saturated at T_hv and P): M, S, Z from w as
// given; then the water fraction becomes y = Pv(T_hv)/P_Pa, the others are scaled by
// (1 − y)/(1 − x_w0), and h = (1 − y) H. Leaves the saturated fractions in w for a wet
// analysis that follows in the same calculation.
// Worked example ("hand case, saturated" beside the dry one): y = 1767.30 / 101325.4
// = 0.0174418, h = (1 - y) 802.467 = 788.4705 kJ/mol: 19065.40 Btu/lb, 864.97 and 866.83 Btu/scf.
AnalysisResult saturatedAnalysis(Fractions &w, double heatingValue, const BaseConditions &base);

// The saturation step alone, Pv and P_Pa in Pa: rescales w in place, returns h (kJ/mol).
double saturatedHeatingValue(Fractions &w, double heatingValue, double vapourPressurePa,
                             double pressurePa);

// Data of the wet analysis, all as fractions (1 = saturated, 0.1 = ten percent excess).
struct WetData {
    double airRelativeHumidity;  // RH_a
    double gasRelativeHumidity;  // RH_g
    double excessAir;            // EA
};

// Wet analysis (custody transfer): M, S, Z from w as given (saturated fractions when a
// saturated analysis ran first); the water and air balances start again from the
// entered fractions x:
//   y_g = RH_g Pv/P_Pa replaces the water, the rest scaled by (1 − y_g);
//   h   = (y D/(1 − y) + A_w + F)·44.409 + (1 − y_g) H, with y = Pv/P_Pa,
//   F   = y_g / ((1 − y_g)(1 − N2 − CO2))            water in the gas,
//   A_w = (n_H/4 + n_C + n_S)·4.77418 (1 + EA) y_a/(1 − y_a), y_a = RH_a Pv/P_Pa  water in the air,
//   D   = (r + 2n_C + 2n_S + n_H/4)(4.77418 EA + 3.77418), r = (CO2 + N2)/(1 − N2 − CO2).
// Empty when the gas humidity disagrees with the entered water fraction by more than
// 0.2 (|x_w P_Pa/Pv − RH_g| > 0.2): the calculator then stops with its consistency message.
// Worked example ("hand case, wet" beside the dry one): RH_a 0.5, RH_g 0.6, EA 0.1:
// F = 0.0116097, A_w = 0.0831628, D = 11.894972, h = 807.6549 kJ/mol: 19529.28 Btu/lb,
// 886.02 and 887.92 Btu/scf.
std::optional<AnalysisResult> wetAnalysis(Fractions &w, const Fractions &x, double heatingValue,
                                          const BaseConditions &base, const WetData &wet);

// The water and air balances alone, Pv and P_Pa in Pa: w holds the entered fractions on
// entry and the wet ones on return; returns h (kJ/mol), empty when inconsistent.
std::optional<double> wetHeatingValue(Fractions &w, double heatingValue, double vapourPressurePa,
                                      double pressurePa, const WetData &wet);

}  // namespace gasprops
