#pragma once
// The steps every buried PE pipe load calculator shares once it has the earth and the
// surface-load pressures at the pipe crown: the earth load by the chosen method, and the
// ring deflection (modified Iowa formula) and ring compressive stress of the pipe, as the
// Polyethylene Pipe Handbook: Design of PE Piping Systems, second edition, Plastic Pipe
// Institute, gives them. US customary units; a zero divisor or an overflow raises checked::NumericFault.

namespace pe {

// The earth-load options of the windows, in their order.
enum class EarthLoadMethod { Prism, Marston, Combined };

// Pe, lb/ft², by the method, from EarthLoadPressures (all three are formed, so a trench
// width or friction coefficient of zero is a fault whichever method is chosen): w in
// lb/ft³, H and Bd in ft, Ku' a number. Example: 120, 5, 2, 0.13 give 600.00 (prism),
// 441.19 (Marston) and 504.71 (combined).
double earthLoadPressure(EarthLoadMethod method, double w, double H, double Bd, double Ku);

struct RingInputs {
    double earthPressure = 0;   // Pe, lb/ft²
    double surfacePressure = 0; // PL, lb/ft²: surcharge or live load
    double trenchWidthFt = 0;   // Bd
    double outsideDiameterIn = 0;
    double soilModulus = 0;       // E', psi
    double nativeSoilModulus = 0; // E'n, psi
    double deflectionLag = 0;     // DL
    double bedding = 0;           // K
    double dimensionRatio = 0;    // DR
    double pipeModulus = 0;       // E, psi
};

struct RingResults {
    double trenchRatio = 0;   // Bd/Do, rounded to 2 decimals (half even), both in ft
    double modulusRatio = 0;  // E'n/E', rounded to 2 decimals
    double soilSupport = 0;   // Fs, rounded to 2 decimals
    double deflectionPercent = 0;
    double compressiveStress = 0; // psi
};

// Deflection % = 100 (K DL Pe + K PL) / ((2E/3)(1/(DR-1))^3 + 0.061 Fs E') / 144;
// S = (Pe + PL) DR / 288. Example: Pe 600, PL 0, Bd 2 ft, Do 12 in, E' = E'n 1000,
// DL 1, K 0.1, DR 11, E 28200 give 1.00, 1.00, 1.00, 0.52 % and 22.9 psi.
RingResults ringDeflectionAndStress(const RingInputs &in);

} // namespace pe
