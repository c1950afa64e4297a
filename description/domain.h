#pragma once
// Where an input's value makes physical sense, and where a result's can lie.
#include "description/quantity.h"
#include "math/unit_factors.h"

// The physical domain of an input: a value outside it is a fault of the inputs (the
// out-of-range message, no result written), not a number to compute with. It is checked
// on the value as typed.
struct Domain {
    // FromQuantity: the domain the row's quantity brings (the default).
    enum class Kind { FromQuantity, Any, Positive, NonNegative, Fraction, Above, Between };
    Kind kind = Kind::FromQuantity;
    // Above: the value must exceed the floor of its units system, less the value of the
    // floor row where one is named (a gauge pressure above minus the base pressure).
    // Between: from the floor to the ceiling of its units system, both included.
    double englishFloor = 0;
    double metricFloor = 0;
    int englishFloorRow = -1;
    int metricFloorRow = -1;
    double ceiling = 0;
    double metricCeiling = 0;
    // Between: the floor itself lies outside (a factor above zero and at most 1).
    bool floorExcluded = false;
    // Between: the ceiling itself lies outside (a ring deflection below its whole diameter).
    bool ceilingExcluded = false;

    static Domain any() { return {Kind::Any}; }
    static Domain positive() { return {Kind::Positive}; }
    static Domain nonNegative() { return {Kind::NonNegative}; }
    static Domain fraction() { return {Kind::Fraction}; }
    static Domain above(double englishFloor, double metricFloor, int englishFloorRow = -1, int metricFloorRow = -1)
    {
        return {Kind::Above, englishFloor, metricFloor, englishFloorRow, metricFloorRow};
    }
    static Domain between(double floor, double ceiling) { return between(floor, ceiling, floor, ceiling); }
    // Limits that differ by units system (liquid water: 32 to 212 °F, 0 to 100 °C).
    static Domain between(double englishFloor, double englishCeiling, double metricFloor, double metricCeiling)
    {
        return {Kind::Between, englishFloor, metricFloor, -1, -1, englishCeiling, metricCeiling};
    }
    // Above zero and at most the ceiling, in both units systems.
    static Domain positiveAtMost(double ceiling)
    {
        Domain d = between(0, ceiling);
        d.floorExcluded = true;
        return d;
    }
    // From zero up to, not including, the ceiling, in both units systems.
    static Domain fromZeroBelow(double ceiling)
    {
        Domain d = between(0, ceiling);
        d.ceilingExcluded = true;
        return d;
    }
    // A temperature in °F or °C above absolute zero.
    static Domain absoluteTemperature() { return above(-459.67, -273.15); }

    // Whether a value as typed lies inside, in the given units system; floorRowValue is the
    // value of the floor row where one is named. A denormal such as 1e-320 is no measurable
    // quantity: it counts as zero, so it cannot pass as "above zero" and divide into an overflow.
    bool admits(double typed, UnitSystem units, double floorRowValue = 0) const
    {
        const bool metric = units == UnitSystem::Metric;
        const double v = typed > -1e-300 && typed < 1e-300 ? 0.0 : typed;
        switch (kind) {
        case Kind::FromQuantity:
        case Kind::Any: return true;
        case Kind::Positive: return v > 0;
        case Kind::NonNegative: return v >= 0;
        case Kind::Fraction: return v >= 0 && v <= 1;
        case Kind::Between: {
            const double floor = metric ? metricFloor : englishFloor;
            const double top = metric ? metricCeiling : ceiling;
            return (floorExcluded ? v > floor : v >= floor) && (ceilingExcluded ? v < top : v <= top);
        }
        case Kind::Above: return v > (metric ? metricFloor : englishFloor) - floorRowValue;
        }
        return true;
    }

    // The domain a quantity brings, so that no row forgets one.
    static Domain of(const Quantity &q)
    {
        using K = Quantity::Kind;
        switch (q.kind) {
        case K::None:
        case K::PlainNumber:
        case K::Potential:
        case K::PressureDifference:
        case K::Elevation:
        case K::TemperatureDifference:
        case K::Stress: return any();
        case K::GaugePressure: {
            // No base pressure row: the gauge reads from the atmosphere.
            const double floor = -UnitFactors::AtmosphericPsia;
            return above(floor, q.shown(floor, UnitSystem::Metric));
        }
        case K::Temperature: return absoluteTemperature();
        case K::AbsolutePressure:
        case K::Length:
        case K::Diameter:
        case K::Wall:
        case K::Density:
        case K::UnitWeight:
        case K::Strength:
        case K::Modulus:
        case K::Area:
        case K::Mass:
        case K::Count:
        case K::Time:
        case K::RelativeDensity:
        case K::MolarMass:
        case K::Compressibility:
        case K::SafetyFactor:
        case K::Speed:
        case K::Head:
        case K::Power:
        case K::ExpansionCoefficient:
        case K::Ratio: return positive();
        case K::Depth:
        case K::FlowRate:
        case K::Velocity:
        case K::Force:
        case K::Volume:
        case K::Coefficient:
        case K::Resistivity:
        case K::Resistance:
        case K::Money:
        case K::LoadPressure:
        case K::Current: return nonNegative();
        case K::ReductionFactor: return positiveAtMost(1);
        case K::DimensionRatio: return above(2, 2);
        case K::Percent: return between(0, 100);
        // A strength test holds the pipe past its operating stress but short of bursting it:
        // 150 % of SMYS stands above every test the methods describe (109 % and so on) and
        // below the tensile strength of the common line pipe grades.
        case K::TestPercentOfSmys: return positiveAtMost(150);
        // The heaviest gas of the program's gas table, hexane, weighs 2.98 times air.
        case K::GasGravity: return positiveAtMost(4);
        case K::HeatRatio: return above(1, 1);
        case K::Angle: return between(0, 90);
        case K::PoissonsRatio: return between(0, 0.5);
        case K::MoleFraction: return fraction();
        }
        return any();
    }
};
