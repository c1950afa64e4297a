#pragma once
// AGA fully turbulent flow equation (E. S. Menon, "Gas Pipeline Hydraulics", CRC Press
// (Taylor & Francis), 2005, ch. 2, "American Gas Association (AGA) Equation", fully
// turbulent zone, USCS form):
//   Q = 38.77 F (Tb / Pb) ((P1^2 - e^s P2^2) / (G Tf Le Z))^0.5 D^2.5,  F = 4 log10(3.7 D / k)
// Q scfd, Tb and Tf °R, Pb and pressures psia, D and k in, Le mi; s and Le as in
// gasflow_helpers.h. Velocity V = 0.03125 Q / (D^2 Pavg) ft/s.
// Constants:
//   38.77  half the general flow equation's 77.54, since F = 2 / sqrt(f) with f the Darcy
//          factor; (pi / 8) sqrt(R / M_air) converted to scfd, °R, psia, in and mi gives 38.78.
//   3.7    the rough-pipe term of Colebrook's equation, 4 log10(3.7 D / k) = 2 (2 log10 3.7
//          + 2 log10(D / k)) = 2 (1.136 + 2 log10(D / k)).
//   0.03125  (written 0.75 / 24) Menon's velocity equation u = 0.002122 (Q / D^2)(Pb / Tb)(Z T / P)
//          with (Pb / Tb) Z T taken as 14.73 psia: 0.002122 x 14.73 = 0.03126, about 1/32;
//          0.002122 = 576 / (86400 pi) turns scfd through in^2 into ft/s.
//   60 °F and 14.73 psia: the Metric base conditions; 14.73 psia is 30 inHg at 32 °F.
// No published worked example with its inputs could be read; the example in
// tst_gasflow_formulas ("Menon (2005) AGA equation, derived ...") is derived by hand:
//   Tb = Tf = 519.67 °R, Pb 14.73, G 0.6, Z 0.9, k 0.0012 in, P1 1014.73, P2 814.73 psia,
//   D 12 in, L 50 mi, H1 0, H2 500 ft:
//   s = 0.0375 x 0.6 x 500 / (519.67 x 0.9) = 0.0240537, e^s = 1.0243454,
//   Le = 50 x 0.0243454 / 0.0240537 = 50.606194 mi;
//   F = 4 log10(3.7 x 12 / 0.0012) = 4 log10 37000 = 18.272807;
//   P1^2 - e^s P2^2 = 1029676.973 - 679945.051 = 349731.922;
//   G Tf Le Z = 0.6 x 519.67 x 50.606194 x 0.9 = 14201.2012; sqrt(349731.922 / 14201.2012) = 4.962552;
//   Tb / Pb = 35.279701; D^2.5 = 498.830633;
//   Q = 38.77 x 18.272807 x 35.279701 x 4.962552 x 498.830633 = 61,870,579 scfd = 61,870.58 MCFD;
//   P2 > 0.8 P1, so Pavg = (1014.73 + 814.73) / 2 = 914.73;
//   V = 0.75 x (61,870,579 / 24) / (144 x 914.73) = 14.68 ft/s.
#include "calc/gasflow/gasflow_case.h"

// Diameter: a Panhandle B estimate (efficiency 0.87) gives F; the AGA equation is then
// solved once for D with that F, so the factor shown is the estimate's.
GasFlowSolution AgaDiameter(const GasFlowCase &c);
// Upstream pressure, closed form; value is P1 absolute.
GasFlowSolution AgaUpstreamPressure(const GasFlowCase &c);
// Downstream pressure, closed form; value is P2 absolute.
GasFlowSolution AgaDownstreamPressure(const GasFlowCase &c);
// Standard flow rate, scfd.
GasFlowSolution AgaFlowRate(const GasFlowCase &c);

// The equation as the windows solve it: boxes in MCFD and miles, or Sm3/d and km.
const TransmissionFormulas &agaFormulas();
