#pragma once
// Procedures shared by every transmission-line gas-flow equation.
// Working units: elevations ft, temperatures °R, pressures psia, lengths mi,
// diameter and roughness in. Faults reach the caller as checked::NumericFault.
//
// Source of the equations: E. S. Menon, "Gas Pipeline Hydraulics", CRC Press
// (Taylor & Francis), 2005, ch. 2 "Pressure Drop Due to Friction", sections
// "Effect of Pipe Elevations", "Average Pipe Segment Pressure", "Velocity of Gas in a
// Pipeline" and "Panhandle B Equation". No published worked example of these helpers
// alone was found; the examples below are derived by hand, step by step, and
// tst_gasflow_formulas reproduces each one.
#include "calc/gasflow/gasflow_case.h"
#include "math/checked.h"

// Elevation parameter s = 0.0375 G (H2 - H1) / (Tf Z), H ft, Tf °R (Menon 2005, ch. 2,
// "Effect of Pipe Elevations"). 0.0375 is 2 g M_air / R in these units:
// 2 x 28.9625 lb/lbmol / 1545.35 ft·lbf/(lbmol·°R) = 0.03748 per ft·°R, rounded.
// Derived example: H1 0, H2 500 ft, G 0.6, Tf 519.67 °R, Z 0.9:
//   s = 0.0375 x 0.6 x 500 / (519.67 x 0.9) = 11.25 / 467.703 = 0.0240537.
// The fourth argument is part of the traditional signature and is not used.
double ElevationFactor(double h1Ft, double h2Ft, double gravity, double unused, double tfRankine,
                       double z);

// Average line pressure (Menon 2005, ch. 2, "Average Pipe Segment Pressure"):
//   Pavg = 2/3 (P1 + P2 - P1 P2 / (P1 + P2)),
// written with the truncated 0.66666666, which differs from 2/3 by 1e-8 relative.
// When P2 > 0.8 P1 the arithmetic mean (P1 + P2) / 2 is taken instead; it is at most
// 0.41 % below the two-thirds form there (at P2 = 0.8 P1: 0.9 against 0.903704 P1).
// Derived example: P1 1014.73, P2 614.73 psia (below 0.8 P1 = 811.784):
//   P1 + P2 = 1629.46, P1 P2 = 623784.9729, P1 P2 / (P1 + P2) = 382.816990,
//   Pavg = 0.66666666 x (1629.46 - 382.816990) = 831.095332 psia (2/3 gives 831.095340).
double AveragePressure(double p1Psia, double p2Psia);

// Equivalent length of a sloped line, Le = L (e^s - 1) / s, L itself on level ground
// (Menon 2005, ch. 2, "Effect of Pipe Elevations").
// Derived example: s 0.0240537 (above), L 50 mi: e^s = 1.0243454,
//   Le = 50 x 0.0243454 / 0.0240537 = 50.606194 mi.
double EquivalentLength(double s, double length);

// Fully rough transmission factor F = sqrt(4 / f) = 2 (1.14 + 2 log10(D / k)), with
// f the Darcy factor of the von Kármán–Nikuradse rough-pipe law
// 1 / sqrt(f) = 2 log10(D / k) + 1.14 (L. F. Moody, "Friction factors for pipe flow",
// Trans. ASME 66, 1944, writes it 2 log10(r / k) + 1.74; 1.74 - 2 log10 2 = 1.138).
// Derived example: D 12 in, k 0.0012 in: log10(10000) = 4, F = 2 (1.14 + 8) = 18.28.
double RoughPipeTransmissionFactor(double diameter, double roughness);

// A roughness of 5 % or more of the bore a transmission factor is taken at: above the Moody
// chart's highest curve (math/moody.h), outside every friction factor of these equations. A
// fault of the inputs that names the roughness, so that the window sends the engineer there.
class RoughnessOffMoodyChart : public checked::NumericFault {
public:
    RoughnessOffMoodyChart() : checked::NumericFault(checked::FaultKind::InvalidArgument) {}
};
// Where no bore is typed (a diameter window), the check of the roughness against the bore the
// factor is taken at, the first estimate, once that is known: RoughnessOffMoodyChart unless the
// roughness lies on the chart there. Both in inches, the equations' working unit.
// Example: the A.G.A. diameter case of 100,000 MCFD at 1000 to 800 psig over 50 level miles
// (Z 0.9, Pb 14.73 psia, 60 °F) starts from a Panhandle B estimate of 13.96123 in.
// ((1e8 / 126865.324)^(1 / 2.53) with the denominator derived below); 5 % of it is
// 0.698062 in., so 0.69807 in. is refused and 0.6841 in. (4.9 %) is taken.
void RequireRoughnessOnMoodyChart(double roughnessIn, double boreIn);

// Panhandle B diameter, in, for a line efficiency E (Menon 2005, ch. 2, "Panhandle B
// Equation", solved for D):
//   D = (Q / (737 E (Tb / Pb)^1.02 ((P1^2 - e^s P2^2) / (G^0.961 Tf Le Z))^0.51))^(1 / 2.53)
// Q scfd, Tb and Tf in °R, pressures psia, Le the equivalent length in mi. 737 and the
// exponents are the published Panhandle B constants for these units. The rough-pipe
// equations start from this diameter with E = 0.87 and take their transmission factor
// at it before solving for their own diameter.
// Derived example: Q 150e6 scfd, Tb = Tf = 519.67 °R, Pb 14.73, P1 1014.73, P2 814.73,
// s 0, G 0.6, Le 50 mi, Z 0.9, E 0.87:
//   P1^2 - P2^2 = 365892; (Tb / Pb)^1.02 = 35.279701^1.02 = 37.885707;
//   G^0.961 = 0.612073; G^0.961 Tf Z Le = 14313.4232; (365892 / 14313.4232)^0.51 = 5.222528;
//   737 x 0.87 x 37.885707 x 5.222528 = 126865.324; D = (150e6 / 126865.324)^(1 / 2.53) = 16.38797 in.
// With E 1.0 the denominator is 145822.211: D = (150e6 / 145822.211)^(1 / 2.53) = 15.51028 in
// (16.38797 x 0.87^(1 / 2.53) = 16.38797 x 0.946443).
double PanhandleBDiameterEstimate(double flowScfd, double tbRankine, double pbPsia, double p1Psia, double p2Psia,
                                  double s, double gravity, double tfRankine, double leMi, double z,
                                  double efficiency);

// The elevation terms of one line: s (ElevationFactor, with 0.0375), e^s and Le
// (EquivalentLength), from the case's elevations, gravity, Tf, Z and length.
struct LineSlope {
    double s;
    double es;
    double le;
};
LineSlope LineSlopeOf(const GasFlowCase &c);

// Average gas velocity V = 0.03125 Q / (D^2 Pavg), ft/s with Q scfd, D in, Pavg psia; the
// constant is derived in aga_flow.h (0.002122 x 14.73, about 1/32).
double GasVelocity(double flowScfd, double diameterIn, double pAvg);
