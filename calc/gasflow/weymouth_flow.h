#pragma once
// Weymouth equation with elevation adjustment (E. S. Menon, "Gas Pipeline Hydraulics",
// CRC Press (Taylor & Francis), 2005, ch. 2, "Weymouth Equation", USCS form):
//   Q = 433.49 E (Tb / Pb) ((P1^2 - e^s P2^2) / (G Tf Le Z))^0.5 D^2.667,  F = 11.18 D^0.16666
// Q scfd, Tb and Tf °R, Pb and pressures psia, D in, Le mi; E is the line efficiency factor.
// The diameter and flow forms keep the published exponent 2.667; the pressure forms use 8/3.
// Every solution also gives F from D and V = 0.03125 Q / (D^2 Pavg) in ft/s.
// Constants:
//   433.49  Weymouth's 11.18 times the general-flow constant: 433.49 / 11.18 = 38.774 (38.77
//           in the AGA form, 38.78 from first principles, aga_flow.h); Menon prints 433.5.
//           D^2.5 x D^(1/6) gives the exponent 2.667.
//   11.18, 0.16666  Weymouth's transmission factor F = 11.18 D^(1/6), the sixth truncated.
//   2.667   8/3 = 2.5 + 1/6 rounded as published.
//   0.03125 velocity, derived in aga_flow.h (0.002122 x 14.73, about 1/32).
//   60 °F and 14.73 psia: the Metric base conditions; 14.73 psia is 30 inHg at 32 °F.
// No published worked example with its inputs could be read; the example in
// tst_weymouth_formulas ("Menon (2005) Weymouth equation, derived ...") is derived by hand:
//   Tb = Tf = 519.67 °R, Pb 14.73, G 0.6, Z 0.9, E 0.95, P1 514.73, P2 414.73 psia, D 12 in,
//   L 52800 ft = 10 mi, level:
//   P1^2 - P2^2 = 264946.9729 - 172000.9729 = 92946; G Tf L Z = 0.6 x 519.67 x 10 x 0.9 = 2806.218;
//   sqrt(92946 / 2806.218) = 5.755124; Tb / Pb = 35.279701; 12^2.667 = 755.398961;
//   Q = 433.49 x 0.95 x 35.279701 x 755.398961 x 5.755124 = 63,162,400 scfd = 2,631.77 MCFH;
//   F = 11.18 x 12^0.16666 = 11.18 x 1.513061 = 16.92;
//   P2 > 0.8 P1 = 411.784, so Pavg = 464.73; V = 0.03125 x 63,162,400 / (144 x 464.73) = 29.49 ft/s.
#include "calc/gasflow/gasflow_case.h"

// Diameter, closed form, in:
//   D = (Q / (433.49 E (Tb / Pb) ((P1^2 - e^s P2^2) / (G Tf Le Z))^0.5))^(1 / 2.667)
GasFlowSolution WeymouthDiameter(const GasFlowCase &c);
// Upstream pressure, closed form, psia: P1 = sqrt(e^s P2^2 + C),
//   C = (Q / K)^2 G Tf Le Z,  K = 433.49 E (Tb / Pb) D^(8/3)
GasFlowSolution WeymouthUpstreamPressure(const GasFlowCase &c);
// Downstream pressure, closed form, psia: P2 = sqrt((P1^2 - C) / e^s), C and K as above.
GasFlowSolution WeymouthDownstreamPressure(const GasFlowCase &c);
// Standard flow rate, scfd:
//   Q = 433.49 E (Tb / Pb) D^2.667 ((P1^2 - e^s P2^2) / (G Tf Le Z))^0.5
GasFlowSolution WeymouthFlowRate(const GasFlowCase &c);

// The equation as the windows solve it. English: Tb, Tf °F, Pb psia, pressures psig, flow
// MCFH, diameter in, length and elevations ft. Metric: Tf °C, pressures MPa gauge, flow Sm3/h,
// diameter mm, length and elevations m, with the base conditions fixed at 60 °F and 14.73 psia
// whatever the base boxes hold (a standard m3 at 15 °C and 101.325 kPa is then 1 / 0.02832784
// of these standard ft3). The flow is read in the method: v x 24000 scfd, or v / 0.02832784 x 24.
const TransmissionFormulas &weymouthFormulas();
