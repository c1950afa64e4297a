#pragma once
// Compressor station piping: the internal diameter that carries a flow at a chosen gas
// velocity, the velocity in a pipe of given diameter, and the minimum wall of a station
// pipe by the steel pipe design formula of 49 CFR 192 and ASME B31.8.
//
// Sources: GPSA Engineering Data Book, 10th ed. (Gas Processors Suppliers Association,
// 1987), vol. 1, and the A.G.A. GEOP series, Book T-2, "Compressor Station Operation", for
// the velocity relation; 49 CFR 192.105 (Title 49, revised as of October 1, 2016) and ASME
// B31.8 para. 841.1.1 for the wall. The constant 127300 is 10^6 / 1440 scf/min per MMCFD
// times 576 / π in² per ft² of bore: 694.44 x 183.35 = 127,324, as rounded in the method.
// No published worked example with its inputs could be read; the examples are worked by hand.
//
// Working units are US customary: psia, psig, °F, MMCFD, ft/min, in; the rows convert the
// Metric entries (a Metric run is worked at 14.73 psia and 60 °F whatever its base boxes
// hold, and its flow converts with 28.316846, thousand m³ to the million ft³). Faults raise
// checked::NumericFault; no function returns inf or nan.
#include "math/unit_factors.h"

namespace stations {

// The flow through the station pipe: Pb psia, tb °F, Pg psig, tf °F, Q MMCFD, G relative
// to air (a molecular weight is divided by 29 before).
struct StationFlow {
    double basePressure = 0;
    double baseTemperature = 0;
    double flowingPressure = 0;
    double flowingTemperature = 0;
    double flowRate = 0;
    double gravity = 0;
};

// Thousand cubic metres per million cubic feet, the factor of the Metric flow.
inline constexpr double ThousandM3PerMmcf = UnitFactors::M3PerThousandFt3SixPlaces;

// The CNGA estimate as the station windows take it: the branch chosen on the absolute
// pressure P = Pb + Pg (the correlation at 100 psia and above, the straight line below),
// but the gauge pressure Pg put into both forms, with Tf = tf + 460 °R.
// Worked example (beside tst_station_piping_formulas): Pg 1000, tf 60 °F, G 0.6:
// 10^1.071 = 11.7761, x = 11.7761 × 344,400,000 / 520^3.825 = 0.16571, Z = 0.85785.
double stationCompressibility(const StationFlow &flow);

// The station velocity relation V D² P Tb = 127300 Q Pb Tf Z (V ft/min, D in, P = Pb + Pg
// psia, Tb = tb + 460 and Tf = tf + 460 °R, Q MMCFD), solved for D in inches.
// Worked example: Pb 14.73, tb 60, Pg 1000, tf 60, V 2000, Q 100, Z 0.85785:
// D = sqrt(100 × 127300 × 14.73 × 520 × 0.85785 / (2000 × 1014.73 × 520)) = 8.9029 in.
double stationPipeDiameter(const StationFlow &flow, double velocity, double z);

// The same relation solved for V in ft/min, D in inches.
// Worked example: Pb 14.73, tb 60, Pg 1000, tf 80, D 12, Q 100, Z 0.87457:
// V = 127300 × 14.73 × 100 × 540 × 0.87457 / (144 × 1014.73 × 520) = 1,165.46 ft/min.
double stationGasVelocity(const StationFlow &flow, double diameter, double z);

// Minimum wall of a steel pipe by the steel design formula of calc/steel,
// t = D P / (2 S F E T), with no allowance added: D in and P
// psig with S psi give inches; D mm and P MPa with S MPa give millimetres.
// Worked example: 24 in, 1000 psig, 52,000 psi, F 0.5, E 1, T 1: t = 24000 / 52000 = 0.4615 in.
double stationPipeWall(double outsideDiameter, double designPressure, double yieldStrength,
                       double designFactor, double jointFactor, double temperatureFactor);

} // namespace stations
