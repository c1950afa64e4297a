#pragma once
// The rows of a short gas-flow window (the distribution equations) and how they read: three
// of the four line quantities, the gas gravity and the length as inputs, the fourth line
// quantity as the result. Gauge pressures psig or kPa (the low-pressure Mueller: in.H2O or
// kPa), flow MCFH or standard m3/h, internal diameter in or mm, length ft or m.
#include "calc/gasflow/gasflow_case.h"

// One short problem in working units; each form reads the four quantities it needs. The
// pressures are psia, or inches of water for the low-pressure Mueller forms.
struct ShortFlowCase {
    double p1Psia = 0;     // upstream pressure, absolute
    double p2Psia = 0;     // downstream pressure, absolute
    double flowScfh = 0;   // standard ft3 per hour
    double diameterIn = 0; // internal diameter
    double gravity = 0;    // gas specific gravity
    double lengthFt = 0;   // line length
};

// The solved forms of one low-pressure equation and how its pressure boxes read; an equation
// not solved for a quantity leaves its form empty.
struct ShortFlowForms {
    double (*diameter)(const ShortFlowCase &) = nullptr;
    double (*upstreamPressure)(const ShortFlowCase &) = nullptr;
    double (*downstreamPressure)(const ShortFlowCase &) = nullptr;
    double (*flowRate)(const ShortFlowCase &) = nullptr;
    // The pressure boxes' quantity, and what is added to a box's working value to give the
    // forms' pressure: gauge psig on 14.73 psia of atmosphere, unless the equation says otherwise.
    Quantity pressure = quantity::gaugePressureKpa;
    double pressureOffset = UnitFactors::AtmosphericPsia;
};

// One row of a short window: the id the formula reads it by and what it measures.
struct ShortFlowRow {
    const char *id;
    Quantity quantity;
};

// The row of a line quantity ("upstreamPressure", "downstreamPressure", "flowRate",
// "diameter"); the gravity ("gravity", a gas gravity) and the length ("length", ft or m).
ShortFlowRow shortLineRow(LineQuantity q, const ShortFlowForms &forms);
ShortFlowRow shortGravityRow();
ShortFlowRow shortLengthRow();

// The problem from the rows' working values, read by id: the three known line quantities,
// the gravity and the length (the solved quantity's row is not read). The flow row's
// quantity reads MCFH (x 1000) or standard m3/h (/ 0.02832784) into scf/h, so the forms
// take scf/h in both units systems.
// Example (Metric): 400 kPa reads 400 / 6.894757 + 14.73 = 72.7451 psia; 1500 standard m3/h
// reads 1500 / 0.02832784 = 52,951.4 scf/h; English 50 MCFH reads 50 x 1000 = 50,000 scf/h.
ShortFlowCase readShortFlowCase(GasFlowUnknown unknown, const ShortFlowForms &forms, const ReadInput &read,
                                UnitSystem units);

// A window's whole "Calculate" from its problem: the solved quantity in the working unit of
// its row (a pressure gauge, so one under atmospheric reads negative; a diameter in; a flow
// in scf/h, which the flow row shows in MCFH or standard m3/h).
double solveShortFlow(GasFlowUnknown unknown, const ShortFlowCase &c, const ShortFlowForms &forms, UnitSystem units);
