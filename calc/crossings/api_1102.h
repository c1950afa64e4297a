#pragma once
// API RP 1102 chart factors for steel pipelines crossing highways and railroads: the design
// charts as fitted curve families joined by Lagrange interpolation, and the closed-form
// factors. Plain functions without Qt, in US customary units; they validate nothing. An
// absurd argument that overflows a term, or a division by zero, raises checked::NumericFault
// to the caller, whose calculation then shows no result.
#include <string>

// The value at x of the parabola through (x1, y1), (x2, y2), (x3, y3).
double LagrangeInterpolate3(double x, double x1, double x2, double x3, double y1, double y2, double y3);
// The value at x of the cubic through (x1, y1) ... (x4, y4).
double LagrangeInterpolate4(double x, double x1, double x2, double x3, double x4, double y1, double y2,
                            double y3, double y4);

// Highway cyclic-stress factors. Er [ksi] over the curves of 5, 10 and 20 ksi, tw/D the wall
// ratio; H [ft] over the curves of 4, 6, 8 and 10 ft (depths below 4 ft read as 4), D [in.].
double StiffnessFactorKHh(double er, double twOverD);
double GeometryFactorGHh(double h, double d);
double StiffnessFactorKLh(double er, double twOverD);
double GeometryFactorGLh(double h, double d);

// Railroad cyclic-stress factors: Er as above; H over the curves of 6, 10 and 14 ft,
// extrapolated on both sides.
double StiffnessFactorKHr(double er, double twOverD);
double GeometryFactorGHr(double h, double d);
double StiffnessFactorKLr(double er, double twOverD);
double GeometryFactorGLr(double h, double d);

// Fatigue endurance limit of welds [psi] by SMYS [psi]; the seam kind "ERW" (exactly, case
// counts) has the higher limits, any other text the lower ones.
double FatigueEnduranceLimit(double smys, const std::string &seamKind);

// Recommended impact factors against depth of cover H [ft]: 1.5 (highway) or 1.75
// (railroad) down to 5 ft, then 0.03 less per foot, never below 1.0.
double HighwayImpactFactor(double h);
double RailroadImpactFactor(double h);

// Railroad double-track factor for cyclic longitudinal stress NL(H [ft], D [in.]), not below 1.
double DoubleTrackFactorNL(double h, double d);

// Earth-load circumferential stress: stiffness factor KHe(E' [ksi], tw/D) with the steel
// modulus 30,000,000 psi; burial factor Be(Ku', H/Bd), 1 at Ku' 0.165 and H/Bd 4; excavation
// factor Ee(Bd/D), 1 at Bd/D 1.1.
double StiffnessFactorKHe(double ePrime, double twOverD);
double BurialFactorBe(double kuPrime, double hOverBd);
double ExcavationFactorEe(double bdOverD);

// Railroad girth-weld distance factor (H [ft], Lg [ft] from the track centerline, D [in.]),
// rounded to 3 decimals, an exact half to the even digit.
double GirthWeldDistanceFactor(double h, double lg, double d);
