#pragma once
// Design formula of PE gas pipe, 49 CFR 192.121 and API 15LE: P = 2 S t DF / (D - t),
// S the hydrostatic design basis. D and t in one length unit, P in the unit of S.
// A zero divisor or an overflow raises checked::NumericFault.

namespace pe {

// Design pressure. Example: D 4.5 in, t 0.409 in, HDB 1250 psi, DF 0.32 give
// 2 x 1250 x 0.409 x 0.32 / 4.091 = 79.98 psi.
double designPressure(double outsideDiameter, double wallThickness, double hdb, double designFactor);

// Minimum wall, the formula solved for t: t = D P / (P + 2 S DF). Example: D 4.5 in,
// P 100 psi, HDB 1250 psi, DF 0.32 give 450 / 900 = 0.5 in.
double minimumWallThickness(double outsideDiameter, double designPressure, double hdb, double designFactor);

} // namespace pe
