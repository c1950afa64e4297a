#pragma once
// Compressor calculations in US customary units: psig and psia, °F and °R (°F + 460),
// MMSCFD, ft lbf/lbm and HP. No Qt: the windows and the tests call the same arithmetic.
// Every function throws checked::NumericFault where the arithmetic has no value.
//
// Sources: GPSA Engineering Data Book, 10th ed. (Gas Processors Suppliers Association,
// 1987), vol. 1, section 13 "Compressors and Expanders": the adiabatic and polytropic head
// and horsepower of centrifugal machines, the displacement, volumetric efficiency and
// horsepower of a reciprocating cylinder, and the fan laws; A.G.A. GEOP series, Book T-2,
// "Compressor Station Operation" (American Gas Association), for the same relations in
// station practice. The compressibility is the CNGA estimate (calc/gasprops/
// cnga_compressibility.h) unless typed. No published worked example with its inputs
// could be read: every example below is worked by hand, step by step, beside its test.
#include <optional>

#include "math/unit_factors.h"

namespace compressors {

inline constexpr double RankineOffset = UnitFactors::RankineOffsetWhole; // as the calculators' results have always been worked

// The conditions of one compression: gauge pressures, suction temperature, the gas.
struct Compression {
    double basePressure = 14.73;   // psia, added to the gauge pressures
    double suctionPressure = 0;    // psig
    double suctionTemperature = 0; // °F
    double dischargePressure = 0;  // psig
    double heatRatio = 0;          // k = cp / cv
    double relativeDensity = 0;    // G, air = 1
    // The compressibility factors the engineer types; without them the CNGA estimate.
    std::optional<double> suctionZ;
    std::optional<double> dischargeZ;
};

// Centrifugal compressor, adiabatic head per unit of flow, with the compressibility at
// suction only:
//   r = (P2/P1)^((k-1)/k), T2 = T1 r,
//   H = (r - 1) k/(k-1) (1545/MW) T1 Z1 / Ea, 1545/29 = 53.28 ft lbf/(lbm °R),
//   U = (r - 1) k/(k-1) 0.0857 T1 Z1 / Ea HP per MMSCFD: one MMSCFD of a gas of gravity G
//   is 10^6/379.5 × 29 G / 1440 = 53.07 G lbm/min, and 53.07 G × 53.28/G / 33,000 = 0.0857
//   (379.5 scf per lb-mol at 14.73 psia and 60 °F); G cancels.
// Arguments: the compression (psig, °F, k, G), the adiabatic efficiency Ea (a fraction).
// Worked example (hand derivation beside tst_compressor_formulas' adiabaticHead): Pb 14.73,
// Ps 100 psig, Ts 80 °F, Pd 300 psig, k 1.30, G 0.65, Ea 0.77: r = 2.743223^0.230769 =
// 1.262226, T2 = 540 r - 460 = 221.6 °F, Z1 = 0.980190, H = 64,026.85 ft lbf/lbm,
// U = 66.94 HP per MMSCFD.
struct AdiabaticHead {
    double dischargeTemperature = 0; // °F
    double suctionZ = 0;
    double head = 0;              // ft lbf/lbm
    double horsepowerPerFlow = 0; // HP per MMSCFD
};
AdiabaticHead adiabaticHead(const Compression &c, double adiabaticEfficiency);

// The same machine for a required capacity: Z at discharge (estimated at the discharge
// pressure and temperature) enters the horsepower through the average factor; the head
// keeps Z1. ACFM = (T1/Tb)(Z1/1)(Pb/P1) Q 10^6/1440, Z = 1 at base conditions.
// Arguments: the compression, the base temperature Tb (°F), the capacity Q (MMSCFD), the
// adiabatic and mechanical efficiencies (fractions); GHP = U Q, BHP = GHP / Em.
// Worked example (hand derivation beside tst_compressor_windows' workedExamples,
// "horsepower"): the head example with Tb 60 °F, Q 10 MMSCFD, Em 0.95: Z2 = 0.977755,
// Zavg = 0.978972, U = 66.858, GHP = 668.58 HP, BHP = 703.77 HP, ACFM = 907.54 ft³/min.
struct AdiabaticHorsepower {
    double dischargeTemperature = 0; // °F
    double averageZ = 0;
    double head = 0;              // ft lbf/lbm
    double horsepowerPerFlow = 0; // HP per MMSCFD
    double gasHorsepower = 0;     // HP
    double brakeHorsepower = 0;   // HP
    double actualFlow = 0;        // ft³/min at suction
};
AdiabaticHorsepower adiabaticHorsepower(const Compression &c, double baseTemperature, double capacity,
                                        double adiabaticEfficiency, double mechanicalEfficiency);

// The polytropic method: n/(n-1) = k/(k-1) Ep, T2 = T1 (P2/P1)^((n-1)/n); the gas
// horsepower per unit of flow is worked with n and divided by the adiabatic efficiency,
// as these calculators have always worked it; the head is the adiabatic one.
// Arguments as the adiabatic horsepower, and the polytropic efficiency Ep (a fraction).
// Worked example (hand derivation beside tst_compressor_windows' workedExamples,
// "polytropic"): the horsepower example with Ep 0.80: n = 1.405405, T2 = 262.46 °F,
// Zavg = 0.981153, U = 69.07, GHP = 690.74 HP, BHP = 727.09 HP, ACFM = 907.54 ft³/min.
struct PolytropicHorsepower {
    double exponent = 0;             // n
    double dischargeTemperature = 0; // °F
    double averageZ = 0;
    double head = 0;              // ft lbf/lbm, adiabatic
    double horsepowerPerFlow = 0; // HP per MMSCFD
    double gasHorsepower = 0;     // HP
    double brakeHorsepower = 0;   // HP
    double actualFlow = 0;        // ft³/min at suction
};
PolytropicHorsepower polytropicHorsepower(const Compression &c, double baseTemperature, double capacity,
                                          double adiabaticEfficiency, double mechanicalEfficiency,
                                          double polytropicEfficiency);

// Reciprocating compressor, one cylinder.
enum class PistonActing { OuterEnd = 0, CrankEnd = 1, DoubleWithoutTailRod = 2, DoubleWithTailRod = 3 };
struct Cylinder {
    PistonActing acting = PistonActing::OuterEnd;
    double bore = 0;        // in
    double stroke = 0;      // in
    double speed = 0;       // rpm
    double clearance = 0;   // per cent of the swept volume
    double rodDiameter = 0; // in; not used by OuterEnd
};
struct CylinderCapacity {
    double displacement = 0;         // ft³/min
    double dischargeTemperature = 0; // °F
    double suctionZ = 0;
    double dischargeZ = 0;
    double volumetricEfficiency = 0; // per cent
    double capacity = 0;             // ft³/min at suction
    double equivalentCapacity = 0;   // MMSCFD
    double brakeHorsepower = 0;      // HP
};
// Swept area A: D² (outer end), D² - d² (crank end), 2D² - d² (double acting without tail
// rod), 2(D² - d²) (with one), d the rod diameter;
//   PD = π L N A / 6912 ft³/min (L stroke in, N rpm),
//   VE = 96 - R - C (Z1/Z2 R^(1/k) - 1) per cent (R = P2/P1, C clearance per cent),
//   Q = PD VE / 100, E = (P1/Pb) Q (Tb + 460)/T1 / Z1 × 1440 / 10^6 MMSCFD,
//   BHP = k/(k-1) 144 P1 Q / (33,000 Em) (R^((k-1)/k) - 1).
// Arguments: the cylinder, the compression, Tb (°F), Em (a fraction).
// Worked example (hand derivation beside tst_compressor_windows' workedExamples, "cylinder,
// outer end"): bore 10 in, stroke 8 in, 300 rpm, clearance 10 %, 100/300 psig, 80 °F, G 0.65,
// k 1.3, Em 0.95: PD = 109.08 ft³/min, T2 = 221.60 °F, VE = 81.47 %, Q = 88.87 ft³/min,
// E = 0.979 MMSCFD, BHP = 53.2 HP.
CylinderCapacity cylinderCapacity(const Cylinder &cylinder, const Compression &c, double baseTemperature,
                                  double mechanicalEfficiency);

// Fan (affinity) laws of a centrifugal machine: flow with the speed ratio, head with its
// square, power with its cube: r = N2/N1, Q2 = Q1 r, H2 = H1 r², P2 = P1 r³, each in the
// units of its input (N in rpm).
// Worked example (tst_compressor_formulas' fanLaws): Q1 50, H1 200, P1 100 at 500 rpm
// doubled to 1000 rpm give 100, 800 and 800.
struct FanLaws {
    double flow = 0;
    double head = 0;
    double power = 0;
};
FanLaws fanLaws(double flow, double head, double power, double initialSpeed, double finalSpeed);

} // namespace compressors
