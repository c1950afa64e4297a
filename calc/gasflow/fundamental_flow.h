#pragma once
// The general flow equation with the fully rough transmission factor and a line
// efficiency E, as the fundamental-equation windows solve it: the Colebrook-White solves
// of colebrook_flow.h (equation, constants, sources and derived example there) with the
// efficiency the user types in place of 1.0. Boxes in MCFD and miles, or Sm3/d and km.
// The diameter takes F at the Panhandle B estimate with E = 0.87 and solves once with
// the typed E: D scales by E^-0.4 while F stays the estimate's.
// Worked example (the flow window, tst_gasflow_windows "FM Q, E 0.98" and "FM Q, E 1.00"):
//   1000 and 800 psig on 14.71 psia, 12 in, 50 mi, level, G 0.6, Z 1, k 0.0018 in: the flow
//   is E times the Colebrook-White flow, 58,179.1 MCFD at E = 1 and 0.98 x 58,179.1 =
//   57,015.5 MCFD at E = 0.98; F = 17.58 whatever E.
#include "calc/gasflow/gasflow_case.h"

// Each solve reads the efficiency from GasFlowCase::efficiency.
const TransmissionFormulas &fundamentalFormulas();
