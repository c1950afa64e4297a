#pragma once
// Where an input's value makes physical sense, and where a result's can lie.
#include "description/quantity.h"
#include "math/checked.h"
#include "math/unit_factors.h"

#include <cmath>
#include <limits>
#include <optional>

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
    // The ceiling of its units system: Between's own, or the one a magnitude's kind brings
    // (none: infinite).
    double ceiling = std::numeric_limits<double>::infinity();
    double metricCeiling = std::numeric_limits<double>::infinity();
    // Between: the floor itself lies outside (a factor above zero and at most 1).
    bool floorExcluded = false;
    // Between: the ceiling itself lies outside (a ring deflection below its whole diameter).
    bool ceilingExcluded = false;
    // Only whole numbers lie inside (a typed count of anodes or stacks).
    bool whole = false;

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
    // A count of things typed in: a whole number above zero.
    static Domain wholeCount()
    {
        Domain d = positive();
        d.whole = true;
        return d;
    }
    // A temperature in °F or °C above absolute zero.
    static Domain absoluteTemperature() { return above(-459.67, -273.15); }
    // A temperature in °F as a row types it under Metric: through its own conversion where it
    // has one (a method that reads °F in either units system says so by one), else in the °C
    // that a row without one is typed in and its method converts.
    static double metricTemperature(const Quantity &q, double fahrenheit)
    {
        return q.toShown ? q.toShown(fahrenheit) : UnitFactors::celsiusFromFahrenheit(fahrenheit);
    }

    // Whether a value as typed lies inside, in the given units system; floorRowValue is the
    // value of the floor row where one is named. A denormal such as 1e-320 is no measurable
    // quantity: it counts as zero, so it cannot pass as "above zero" and divide into an overflow.
    bool admits(double typed, UnitSystem units, double floorRowValue = 0) const
    {
        const bool metric = units == UnitSystem::Metric;
        const double v = typed > -1e-300 && typed < 1e-300 ? 0.0 : typed;
        const double top = metric ? metricCeiling : ceiling;
        const bool belowTop = ceilingExcluded ? v < top : v <= top;
        if (whole && v != std::floor(v))
            return false;
        switch (kind) {
        case Kind::FromQuantity:
        case Kind::Any: return true;
        case Kind::Positive: return v > 0 && belowTop;
        case Kind::NonNegative: return v >= 0 && belowTop;
        case Kind::Fraction: return v >= 0 && v <= 1;
        case Kind::Between: {
            const double floor = metric ? metricFloor : englishFloor;
            return (floorExcluded ? v > floor : v >= floor) && belowTop;
        }
        case Kind::Above: return v > (metric ? metricFloor : englishFloor) - floorRowValue && belowTop;
        }
        return true;
    }

    // Whether the domain has a ceiling of its own or of its kind.
    bool capped() const { return ceiling < std::numeric_limits<double>::infinity(); }
    // The same domain under the ceiling a quantity's kind brings, in the units the row is typed
    // in, where it has none of its own: a magnitude no real pipe, gas or site reaches.
    Domain cappedAs(const Quantity &q) const
    {
        Domain d = *this;
        if (capped() || (kind != Kind::Positive && kind != Kind::NonNegative && kind != Kind::Above))
            return d;
        if (q.kind == Quantity::Kind::Temperature) {
            // In the unit the row is typed in, as its floor is.
            d.ceiling = HottestFahrenheit;
            d.metricCeiling = metricTemperature(q, HottestFahrenheit);
        } else if (const std::optional<double> top = ceilingOf(q.kind)) {
            d.ceiling = q.typed(*top / q.workingUnit, UnitSystem::English);
            d.metricCeiling = q.typed(*top / q.workingUnit, UnitSystem::Metric);
        }
        return d;
    }

    // Hotter than the flame of natural gas burning in air (about 3,560 °F) and than molten steel
    // (about 2,800 °F): no gas, pipe or soil of these methods is that hot.
    static constexpr double HottestFahrenheit = 10000;
    // ft. Below the deepest trench and above the highest summit (29,032 ft), with a margin.
    static constexpr double LowestElevationFt = -40000;
    static constexpr double HighestElevationFt = 100000;
    // The least compressibility factor a gas has (about 0.2).
    static constexpr double LeastCompressibility = 0.2;

    // The ceiling of each kind that measures a magnitude, in the kind's reference unit, far above
    // every value of the methods' examples, tables and practice (a 60 in. pipe of 2 in. wall,
    // 1,000 miles of line at 15,000 psi and 1,000 °F, a molecular weight of 200), so that it
    // refuses only a number no real input is: none for a kind the methods leave unlimited (an
    // elevation, a difference, an applied stress, a potential) or that has a ceiling of its own.
    static std::optional<double> ceilingOf(Quantity::Kind kind)
    {
        using K = Quantity::Kind;
        switch (kind) {
        // psi. A million psi, five times the burst of the strongest line pipe steel (below
        // 200,000 psi whatever its wall); a design pressure of 60,000 psig is still typed: the
        // result rules judge it.
        case K::GaugePressure:
        case K::AbsolutePressure:
        case K::LoadPressure: return 1e6;
        // ft. 25,000 miles (132 million ft), once round the earth at the equator (24,901 miles):
        // longer than any line, span, bore path or cover.
        case K::Length:
        case K::Depth: return 25000 * UnitFactors::FtPerMi;
        // in. A thousand inches (83 ft): wider than any pipe, casing, borehole or crater of
        // these methods.
        case K::Diameter: return 1000;
        // in. A hundred inches: thicker than the wall of any pipe, fitting or reinforcing pad.
        case K::Wall: return 100;
        // Standard ft3 a day, or geometric ft3 a day of water: a million million a day is two
        // hundred times the largest line's throughput, and more than the Amazon carries.
        case K::FlowRate: return 1e12;
        // ft/s. Ten thousand ft/s, seven times the speed of sound in natural gas (about
        // 1,400 ft/s), past which no gas flows.
        case K::Velocity: return 1e4;
        // lb/ft3. Ten thousand lb/ft3, seven times the densest metal, osmium (1,410 lb/ft3).
        case K::Density:
        case K::UnitWeight: return 1e4;
        // lbf. Two million million pounds, a billion short tons.
        case K::Force: return 2e12;
        // psi. A million psi, above the strength of any steel or polymer (a few hundred thousand
        // psi at most).
        case K::Strength: return 1e6;
        // psi. A thousand million psi, above the modulus of diamond (about 170 million psi).
        case K::Modulus: return 1e9;
        // in2. Ten thousand million in² (69 million ft², 2.5 square miles): no opening, cross
        // section or contact area of these methods comes near.
        case K::Area: return 1e10;
        // lb. Two million million pounds, a billion short tons, as a force's ceiling: no pipe,
        // anode or load of these methods weighs a millionth of it.
        case K::Mass: return 2e12;
        // ft3. A million million ft3, nearly seven cubic miles (a cubic mile is 1.47e11 ft3).
        case K::Volume: return 1e12;
        // A million anodes, stacks or tracks.
        case K::Count: return 1e6;
        // No drag, friction, discharge, blow-off or roughness coefficient of these methods comes
        // near ten thousand (a blow-off coefficient reaches 72, Manning's n 0.2).
        case K::Coefficient: return 1e4;
        // ohm-cm. A million million ohm-cm, a hundred times dry granite (about 1e10).
        case K::Resistivity: return 1e12;
        // ohm. A million million ohms: an open circuit to every method here.
        case K::Resistance: return 1e12;
        // V. A thousand volts, ten times the output of a large cathodic protection rectifier
        // (about 100 V) and a thousand times the most an anode drives against steel (about 1 V
        // for magnesium, 0.2 V for zinc). A potential against a reference electrode has none.
        case K::DrivingVoltage: return 1000;
        // A. A million amperes, five times a lightning stroke's peak.
        case K::Current: return 1e6;
        // hours. Ten million hours, 1,141 years: longer than any test, blowdown or anode's life.
        case K::Time: return 1e7;
        // $ a kWh. A million dollars a kWh, where power costs cents.
        case K::Money: return 1e6;
        // Sixty times water, more than twice osmium (22.6).
        case K::RelativeDensity: return 60;
        // lb/lb-mol. A thousand, five times the heaviest gas or vapour these methods meet (a
        // molecular weight of 200 is a heavy hydrocarbon vapour).
        case K::MolarMass: return 1000;
        // Ten, six times the 5/3 no gas's specific heat ratio passes (a monatomic gas).
        case K::HeatRatio: return 10;
        // A thousand, where designs hold their loads by a few times at most (1.5 to 4).
        case K::SafetyFactor: return 1000;
        // rpm. A million rpm, ten times the fastest turbine (about 100,000 rpm).
        case K::Speed: return 1e6;
        // ft-lbf/lbm. A hundred million ft-lbf/lbm, thousands of times a centrifugal stage's head
        // (10,000 to 30,000).
        case K::Head: return 1e8;
        // hp. A hundred million hp, a thousand times the largest compressor station (about
        // 100,000 hp).
        case K::Power: return 1e8;
        // per °F. A hundredth per °F, a hundred times polyethylene's (about 1e-4 per °F).
        case K::ExpansionCoefficient: return 0.01;
        // D/t. A thousand: thinner than any pipe is made (steel line pipe stops near 150, PE at 41).
        case K::DimensionRatio: return 1000;
        default: return std::nullopt;
        }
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
        case K::TemperatureDifference:
        case K::Stress:
        case K::Strain: return any();
        case K::GaugePressure: {
            // No base pressure row: the gauge reads from the atmosphere, in the unit the row
            // is typed in (MPa where its formulas work as typed).
            const double floor = -UnitFactors::AtmosphericPsia / q.workingUnit;
            return above(q.typed(floor, UnitSystem::English), q.typed(floor, UnitSystem::Metric));
        }
        case K::Temperature: {
            const double zero = -UnitFactors::RankineOffset;
            return above(zero, metricTemperature(q, zero));
        }
        // The earth's surface spans about -36,000 ft (the Challenger Deep) to 29,032 ft: an
        // elevation of 1e20 ft leaves no pressure at the far end or a flow faster than light.
        case K::Elevation: {
            const double low = LowestElevationFt / q.workingUnit, high = HighestElevationFt / q.workingUnit;
            return between(q.typed(low, UnitSystem::English), q.typed(high, UnitSystem::English),
                           q.typed(low, UnitSystem::Metric), q.typed(high, UnitSystem::Metric));
        }
        case K::Count: return wholeCount();
        // Every gas's Z at its critical point lies between 0.23 and 0.31: a correlation that gives
        // less is used outside its range, and no gas has it typed in either.
        case K::Compressibility: return between(LeastCompressibility, 100);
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
        case K::Time:
        case K::RelativeDensity:
        case K::MolarMass:
        case K::SafetyFactor:
        case K::Speed:
        case K::Head:
        case K::Power:
        case K::ExpansionCoefficient:
        case K::MomentOfInertia:
        case K::SectionModulus:
        case K::Ratio:
        // Nothing conducts perfectly and no electrode is of no shape: a resistivity or a geometry
        // factor of zero leaves the anode formulas and Ohm's law no resistance or no current. A
        // drive of 0 V pushes no current, and the count of anodes divides by it.
        case K::Resistivity:
        case K::GeometryFactor:
        case K::DrivingVoltage: return positive();
        case K::Depth:
        case K::FlowRate:
        case K::Velocity:
        case K::Force:
        case K::Volume:
        case K::Coefficient:
        case K::Resistance:
        case K::Money:
        case K::LoadPressure:
        case K::Current:
        case K::HeatingValue:
        case K::BendingMoment:
        case K::AttenuationConstant:
        case K::PowerPerFlow:
        case K::Requirement: return nonNegative();
        case K::ReductionFactor:
        case K::DischargeCoefficient:
        case K::LoadFactor:
        case K::PressureRatio: return positiveAtMost(1);
        // The methods' own impact formulas raise a factor below 1 to 1: a factor under 1 would
        // lower the load, the resistance or the time it stands for.
        case K::RaisingFactor: return between(1, std::numeric_limits<double>::infinity());
        // Over the bedding angles from 0 to 180 degrees Spangler's constant runs 0.110 to 0.083.
        case K::BeddingConstant: return between(0.05, 0.15);
        case K::OperatingPercentOfSmys: return positiveAtMost(100);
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

// A compressibility factor below any gas's (about 0.2): the fit that gave it is worked outside
// its range, so the inputs it is worked from (its pressure, temperature and gravity) are at
// fault, not the box a formula happened to divide by.
class CompressibilityBelowAnyGas : public checked::NumericFault {
public:
    CompressibilityBelowAnyGas() : checked::NumericFault(checked::FaultKind::InvalidArgument) {}
};
