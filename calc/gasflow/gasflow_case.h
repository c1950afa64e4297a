#pragma once
// One transmission-line flow problem in working units, and what its equations return.
// The equations themselves, with their sources and worked examples, are in aga_flow.h,
// weymouth_flow.h and gasflow_helpers.h.
// Constants of the box reading (math/unit_factors.h): °R = °F + 459.67;
// Metric base conditions 60 °F and 14.73 psia, 14.73 psia being 30 inHg at 32 °F
// (30 x 0.491154 psi/inHg); 25.4 mm/in, 0.3048 m/ft and 0.006894757 MPa/psi are exact
// or to the figures of the definitions (1 psi = 6894.757 Pa; NIST Special Publication 811,
// "Guide for the Use of the International System of Units", 2008 ed., appendix B).
// The reading: T [°R] = t [°F] + 459.67; P [psia] = p [psig] + Pb; Q [scfd] from the flow box
// (MCFD x 1000, MCFH x 24,000, standard m3/d / 0.02832784); L [mi] from mi, ft or km.
#include <array>
#include <functional>

#include "description/quantity.h"
#include "math/unit_factors.h"

struct GasFlowCase {
    double tbRankine = 0;   // base temperature
    double pbPsia = 0;      // base pressure
    double tfRankine = 0;   // flowing temperature
    double gravity = 0;     // gas specific gravity (air = 1)
    double z = 0;           // compressibility factor
    double roughnessIn = 0; // absolute roughness (rough-pipe equations)
    double efficiency = 0;  // line efficiency factor (empirical equations)
    double p1Psia = 0;      // upstream pressure, absolute
    double p2Psia = 0;      // downstream pressure, absolute
    double flowScfd = 0;    // standard ft3 per day
    double diameterIn = 0;  // internal diameter
    double lengthMi = 0;    // line length
    double h1Ft = 0;        // upstream elevation
    double h2Ft = 0;        // downstream elevation
};

struct GasFlowSolution {
    double value = 0;              // diameter in, pressure psia (absolute) or flow scfd
    double transmissionFactor = 0;
    double velocityFtS = 0;
};

// The quantity a window solves for; its three known line quantities follow from it.
enum class GasFlowUnknown { Diameter, UpstreamPressure, DownstreamPressure, FlowRate };

// The three results in the working units of their rows: the solved diameter in, pressure
// psig (gauge on the base pressure, which may read negative) or flow in the unit of the
// window's flow box; the velocity ft/s.
struct GasFlowResult {
    double solved = 0;
    double transmissionFactor = 0;
    double velocity = 0;
};

// Which line quantity sits in boxes 6, 7 and 8 for each unknown, and which one is solved.
enum class LineQuantity { UpstreamPressure, DownstreamPressure, FlowRate, Diameter };
std::array<LineQuantity, 3> knownLineQuantities(GasFlowUnknown unknown);
LineQuantity solvedLineQuantity(GasFlowUnknown unknown);
// The row id of a line quantity ("upstreamPressure", "downstreamPressure", "flowRate", "diameter").
const char *lineQuantityId(LineQuantity q);

// How an equation's boxes read: its flow and length units, and whether it reads a pipe
// roughness (box 5), a line efficiency (box 5, or a box of its own beside the roughness) or both.
struct GasFlowReading {
    // The flow box in scfd, and a solved flow in the flow box's unit. English boxes hold
    // thousands of standard ft3 (MCFD, MCFH), Metric ones standard m3, and an hourly box
    // folds the 24 hours into the factor: not one factor per units system, so the reading
    // stays with the method.
    double (*flowScfd)(double typed, UnitSystem units);
    double (*flowShown)(double scfd, UnitSystem units);
    Quantity length = quantity::lengthKm; // the length box: miles or km, or feet or m
    double lengthPerMile = 1;             // 5280 where the length box reads feet
    bool roughness = true;
    bool efficiency = false;
    // The flow box holds an hour's flow (MCFH, standard m3/h), not a day's.
    bool hourlyFlow = false;
};

// The reading of the rough-pipe equations: flow in MCFD or standard m3/d (a standard ft3
// at 60 °F and 14.73 psia is 0.02832784 standard m3 at 15 °C and 101.325 kPa:
// 0.0283168 m3 x (288.15 / 288.706) x (101559.8 / 101325)), length in miles or km, box 5
// the roughness.
const GasFlowReading &dailyFlowReading();

// One transmission equation: how its boxes read and its four solutions in working units.
struct TransmissionFormulas {
    GasFlowReading reading;
    GasFlowSolution (*diameter)(const GasFlowCase &);
    GasFlowSolution (*upstreamPressure)(const GasFlowCase &);
    GasFlowSolution (*downstreamPressure)(const GasFlowCase &);
    GasFlowSolution (*flowRate)(const GasFlowCase &);
};

// One row of a transmission window: the id the formula reads it by and what it measures.
struct TransmissionRow {
    const char *id;
    Quantity quantity;
};

// The input row of box 0 to 11 for an unknown (box 5 the roughness or the efficiency; the
// efficiency box of its own is "efficiency", quantity::reductionFactor).
// Metric reads the base boxes as 60 °F and 14.73 psia whatever they hold.
// Example (Metric): a gauge pressure of 5.5 MPa reads 5.5 / 0.006894757 = 797.71 psig,
// 812.44 psia on the 14.73 psia base; 15 °C reads 9/5 x 15 + 32 = 59 °F, 518.67 °R.
TransmissionRow transmissionInputRow(int box, GasFlowUnknown unknown, const GasFlowReading &reading);
// The result rows: box 12 "solved", 13 "transmissionFactor", 14 "velocity".
TransmissionRow transmissionResultRow(int box, GasFlowUnknown unknown);

// The problem from the rows' working values, read by id: temperatures °F to °R, gauge
// pressures onto the base pressure, the flow box to scfd, the length to miles.
using ReadInput = std::function<double(const char *id)>;
GasFlowCase readGasFlowCase(GasFlowUnknown unknown, const GasFlowReading &reading, const ReadInput &read,
                            UnitSystem units);

// A window's whole "Calculate" from its problem: the solution of the unknown, with the
// results in the working units of their rows (solved pressures as gauge on the base pressure).
GasFlowResult solveTransmission(const TransmissionFormulas &equation, GasFlowUnknown unknown, const GasFlowCase &c,
                                UnitSystem units);
