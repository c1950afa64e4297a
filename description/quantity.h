#pragma once
// What a row's value measures. The formulas work in US customary units; a quantity says
// how a Metric entry becomes the working unit and how a working result is shown in
// Metric, and it brings the value's physical domain, so no window forgets either.
#include "math/unit_factors.h"

struct Quantity {
    enum class Kind {
        None,                  // not declared: the row is read and shown as typed, with no domain
        PlainNumber,           // a number the method leaves unlimited (a coordinate, an exponent):
                               // any value, and the row says why
        GaugePressure,         // above minus the atmosphere
        AbsolutePressure,      // above zero
        PressureDifference,    // a drop or a rise: any sign
        Length,                // lengths, radii, spans: above zero
        Depth,                 // depths of cover, heights, widths of a "none" kind: zero or more
        Elevation,             // within the earth's relief, with a margin: -40,000 to 100,000 ft
        Diameter,              // above zero
        Wall,                  // above zero
        Temperature,           // above absolute zero
        TemperatureDifference, // any sign
        FlowRate,              // zero or more
        Velocity,              // zero or more
        Density,               // above zero
        UnitWeight,            // above zero
        Force,                 // loads and weights: zero or more
        Stress,                // an applied or computed stress: any sign
        Strength,              // yield and allowable strengths: above zero
        Modulus,               // moduli of elasticity and of soil reaction: above zero
        Area,                  // above zero
        Mass,                  // above zero
        Volume,                // zero or more
        Angle,                 // an entry, exit or bend angle: 0 to 90 degrees
        PoissonsRatio,         // 0 to 0.5
        MoleFraction,          // 0 to 1
        Count,                 // above zero
        Coefficient,           // drag, discharge and friction coefficients: zero or more
        Resistivity,           // above zero: nothing conducts perfectly
        Resistance,            // zero or more
        Time,                  // durations and lives: above zero
        Money,                 // rates and prices: zero or more
        ReductionFactor,       // design, joint, temperature derating and efficiency factors:
                               // above zero, at most 1
        DimensionRatio,        // a pipe's outside diameter over its wall: above 2
        Percent,               // a percent of SMYS or of ovality typed as an input: 0 to 100
        TestPercentOfSmys,     // a test stress in percent of SMYS: above zero, at most 150
        GasGravity,            // a gas's specific gravity against air: above zero, at most 4
        RelativeDensity,       // a solid's or a liquid's specific gravity against water: above zero
        MolarMass,             // molecular weight of a gas: above zero
        Compressibility,       // a gas compressibility factor Z: above zero
        HeatRatio,             // a specific heat ratio or isentropic exponent: above 1
        SafetyFactor,          // above zero
        Speed,                 // rotational speed: above zero
        Head,                  // a compressor's head: above zero
        Power,                 // horsepower, kilowatts: above zero
        LoadPressure,          // a surcharge or a pressure on the pipe from above: zero or more
        ExpansionCoefficient,  // thermal expansion per degree: above zero
        Ratio,                 // a ratio of two positive magnitudes, a shape or load factor: above zero
        Potential,             // a potential against a reference electrode: any sign
        DrivingVoltage,        // a voltage that drives a protective current (an anode's drive, a
                               // rectifier's output): above zero, at most 1,000 V
        GeometryFactor,        // a constant of an electrode's shape in the resistance formulas:
                               // above zero
        Current,               // an electric current: zero or more
        DischargeCoefficient,  // a discharge or orifice coefficient, an effective coefficient of
                               // discharge: above zero, at most 1 (no opening passes more than
                               // its ideal flow)
        LoadFactor,            // the load factor k a combined stress is held to: above zero, at most 1
        OperatingPercentOfSmys, // an operating stress in percent of SMYS: above zero, at most 100
        Requirement,           // a minimum or required value a method sets (a wall, an area, a
                               // length, a time): zero or more, zero saying nothing more is needed
        RaisingFactor,         // a factor that raises a load, a resistance or a time (an impact,
                               // deflection lag, choke or anode grouping factor): 1 or more
        BeddingConstant,       // Spangler's bedding (deflection) constant: 0.05 to 0.15
        PressureRatio,         // a ratio of two pressures, the lower over the higher (a critical
                               // flow ratio): above zero, at most 1
        HeatingValue,          // the heat a gas gives burning, per pound or per standard ft3:
                               // zero or more (nitrogen and carbon dioxide give none)
        MomentOfInertia,       // a section's second moment of area, in^4: above zero
        SectionModulus,        // a section's modulus, its moment of inertia over its outer fibre, in^3:
                               // above zero
        BendingMoment,         // the largest moment a span or a lift bends a pipe by: zero or more
        Strain,                // a strain, in. per in.: any sign (a pipe held from contracting
                               // pulls, a pipe held from expanding pushes)
        AttenuationConstant,   // how fast a protective current dies away along a line, per ft:
                               // zero or more
        PowerPerFlow,          // a compressor's gas horsepower per MMSCFD it moves: zero or more
                               // (a compression ratio of 1 takes none)
    };

    // What a row is to the rows it must agree with: a pipe's outside diameter, its bore, its
    // wall, a flaw in that wall, the wall's roughness; the pressures a flow or a blowdown
    // falls from and to. The window refuses a wall of half the diameter or more, a bore at
    // or above the diameter, a flaw through the wall, a roughness of 5 % of the bore or more
    // (above the Moody chart's highest curve) and a pressure that does not fall, by these
    // roles alone.
    // Upstream and Downstream: the pressures a flow runs between, which may stand level (no
    // flow) or rise where the line falls; a flow they drive is above zero wherever they drop.
    // DimensionRatio: a pipe's D/t, typed beside its wall, which must give that wall back.
    // TrenchWidth: the width of the trench a pipe lies in, at least the pipe's outside diameter.
    // OrificeBore: the bore of an orifice plate, below the inside diameter of its meter tube.
    enum class Role { None, OutsideDiameter, InsideDiameter, Wall, FlawDepth, Roughness, PressureFrom, PressureTo,
                      Upstream, Downstream, DimensionRatio, TrenchWidth, OrificeBore };

    Kind kind = Kind::None;
    // Metric units per working unit: a Metric entry is divided by it, a working result
    // multiplied by it.
    double factor = 1;
    // A conversion that is not one factor (a truncation the method applies, an offset
    // scale), and where its figures come from; both or neither.
    double (*toWorking)(double metric) = nullptr;
    double (*toShown)(double working) = nullptr;
    const char *source = nullptr;
    // Working units per English shown unit, where the English box shows a multiple of the
    // working unit (thousands of standard ft3 for a formula in standard ft3): an English
    // entry is multiplied by it, a working result divided by it.
    double englishFactor = 1;
    Role role = Role::None;
    // The working unit in its kind's reference unit, where the row works in another (a line's
    // length in miles is 5,280 ft, a wall in mm...): the kind's ceiling is one figure in the
    // reference unit, whatever unit a row is worked in.
    double workingUnit = 1;
    // A row whose method works a Metric entry as typed (mm and MPa, converted by the method
    // itself or never): the Metric units it is typed in per working unit, so that its domain
    // holds in them.
    double metricAsTyped = 0;

    // The role a row plays against the others: its own, or a wall's for a wall.
    constexpr Role agreesAs() const
    {
        if (role != Role::None)
            return role;
        return kind == Kind::Wall ? Role::Wall : kind == Kind::DimensionRatio ? Role::DimensionRatio : Role::None;
    }

    bool converts() const { return factor != 1 || toWorking || englishFactor != 1; }

    // The value a formula reads from what was typed in the given units system.
    double working(double typed, UnitSystem units) const
    {
        if (units != UnitSystem::Metric)
            return englishFactor == 1 ? typed : typed * englishFactor;
        return toWorking ? toWorking(typed) : (factor == 1 ? typed : typed / factor);
    }
    // A working value in the units the row is typed in, in the given units system: where its
    // domain's limits stand.
    double typed(double working, UnitSystem units) const
    {
        if (units == UnitSystem::Metric && !converts() && metricAsTyped != 0)
            return working * metricAsTyped;
        return shown(working, units);
    }
    // The value shown in the given units system for a working value.
    double shown(double working, UnitSystem units) const
    {
        if (units != UnitSystem::Metric)
            return englishFactor == 1 ? working : working / englishFactor;
        return toShown ? toShown(working) : (factor == 1 ? working : working * factor);
    }
};

// The same quantity shown in English in a multiple of its working unit.
constexpr Quantity shownInEnglishAs(Quantity q, double workingPerShown)
{
    q.englishFactor = workingPerShown;
    return q;
}

// The same quantity in a role among the rows it must agree with.
constexpr Quantity inRole(Quantity q, Quantity::Role role)
{
    q.role = role;
    return q;
}

// The same quantity worked in another unit than its kind's reference unit, one of which is
// `referencePerWorking` of the reference (miles of a length in feet: 5,280).
constexpr Quantity workedIn(Quantity q, double referencePerWorking)
{
    q.workingUnit = referencePerWorking;
    return q;
}

// The same quantity typed in a Metric unit the method works as typed, `metricPerWorking` of
// which make one working unit (mm of a wall in inches: 25.4).
constexpr Quantity typedInMetricAs(Quantity q, double metricPerWorking)
{
    q.metricAsTyped = metricPerWorking;
    return q;
}

// The same quantity with a conversion of the row's own.
constexpr Quantity convertedBy(Quantity q, double (*toWorking)(double), double (*toShown)(double), const char *source)
{
    q.toWorking = toWorking;
    q.toShown = toShown;
    q.source = source;
    return q;
}

// The quantities the calculators measure, each with its Metric unit.
namespace quantity {
using K = Quantity::Kind;
namespace U = UnitFactors;

inline double celsiusToFahrenheit(double c) { return U::fahrenheitFromCelsius(c); }
inline double fahrenheitToCelsius(double f) { return U::celsiusFromFahrenheit(f); }
inline double celsiusDifferenceToFahrenheit(double c) { return c * 1.8; }
inline double fahrenheitDifferenceToCelsius(double f) { return f / 1.8; }

using R = Quantity::Role;
inline constexpr Quantity plainNumber{K::PlainNumber};
inline constexpr Quantity gasGravity{K::GasGravity};
inline constexpr Quantity relativeDensity{K::RelativeDensity};
inline constexpr Quantity molarMass{K::MolarMass};
inline constexpr Quantity compressibility{K::Compressibility};
inline constexpr Quantity heatRatio{K::HeatRatio};
inline constexpr Quantity safetyFactor{K::SafetyFactor};
inline constexpr Quantity speed{K::Speed};
inline constexpr Quantity ratio{K::Ratio};
inline constexpr Quantity expansionCoefficient{K::ExpansionCoefficient};
inline constexpr Quantity testPercentOfSmys{K::TestPercentOfSmys};
inline constexpr Quantity potential{K::Potential};
inline constexpr Quantity drivingVoltage{K::DrivingVoltage};
inline constexpr Quantity geometryFactor{K::GeometryFactor};
inline constexpr Quantity current{K::Current};
inline constexpr Quantity count{K::Count};
inline constexpr Quantity coefficient{K::Coefficient};
inline constexpr Quantity moleFraction{K::MoleFraction};
inline constexpr Quantity poissonsRatio{K::PoissonsRatio};
inline constexpr Quantity angle{K::Angle};
inline constexpr Quantity resistivity{K::Resistivity};
inline constexpr Quantity resistance{K::Resistance};
inline constexpr Quantity time{K::Time};
inline constexpr Quantity money{K::Money};
inline constexpr Quantity reductionFactor{K::ReductionFactor};
inline constexpr Quantity dimensionRatio{K::DimensionRatio};
inline constexpr Quantity percent{K::Percent};
inline constexpr Quantity dischargeCoefficient{K::DischargeCoefficient};
inline constexpr Quantity loadFactor{K::LoadFactor};
inline constexpr Quantity operatingPercentOfSmys{K::OperatingPercentOfSmys};
inline constexpr Quantity raisingFactor{K::RaisingFactor};
inline constexpr Quantity beddingConstant{K::BeddingConstant};
inline constexpr Quantity pressureRatio{K::PressureRatio};
inline constexpr Quantity heatingValue{K::HeatingValue};
inline constexpr Quantity strain{K::Strain};
inline constexpr Quantity momentOfInertiaCm4{K::MomentOfInertia, U::Cm4PerIn4};
inline constexpr Quantity sectionModulusCm3{K::SectionModulus, U::Cm3PerIn3};
inline constexpr Quantity bendingMomentKnM{K::BendingMoment, U::KnMPerLbfFt};
// A requirement in the working unit of what it requires, converted as that is.
// A required wall is still held to its pipe's diameter.
inline constexpr Quantity requirement(Quantity measure)
{
    measure.role = measure.agreesAs();
    measure.kind = K::Requirement;
    return measure;
}

// Quantities whose unit is the same in both units systems (volts, amperes, ohms).
inline constexpr Quantity sameIn(Quantity::Kind kind) { return Quantity{kind}; }

// A quantity of a method whose formulas hold in either units (in. and psi, or mm and MPa), so
// that no row converts: typed in mm, m or MPa under Metric.
inline constexpr Quantity typedInMmAndMpa(Quantity::Kind kind)
{
    switch (kind) {
    case K::Diameter:
    case K::Wall:
    case K::Depth: return typedInMetricAs(sameIn(kind), U::MmPerIn);
    case K::Length: return typedInMetricAs(sameIn(kind), U::MPerFt);
    case K::GaugePressure:
    case K::AbsolutePressure:
    case K::Strength:
    case K::Stress:
    case K::Modulus: return typedInMetricAs(sameIn(kind), U::MpaPerPsi);
    case K::ExpansionCoefficient: return typedInMetricAs(sameIn(kind), U::FahrenheitPerCelsius);
    default: return sameIn(kind);
    }
}

inline constexpr Quantity gaugePressureKpa{K::GaugePressure, U::KpaPerPsi};
inline constexpr Quantity gaugePressureMpa{K::GaugePressure, U::MpaPerPsi};
inline constexpr Quantity absolutePressureKpa{K::AbsolutePressure, U::KpaPerPsi};
inline constexpr Quantity absolutePressureMpa{K::AbsolutePressure, U::MpaPerPsi};
inline constexpr Quantity pressureDifferenceKpa{K::PressureDifference, U::KpaPerPsi};
inline constexpr Quantity pressureDifferenceMpa{K::PressureDifference, U::MpaPerPsi};

inline constexpr Quantity lengthM{K::Length, U::MPerFt};
inline constexpr Quantity lengthKm = workedIn({K::Length, U::KmPerMi}, U::FtPerMi);
inline constexpr Quantity lengthMm = workedIn({K::Length, U::MmPerIn}, U::FtPerIn);
inline constexpr Quantity depthM{K::Depth, U::MPerFt};
inline constexpr Quantity depthMm = workedIn({K::Depth, U::MmPerIn}, U::FtPerIn);
inline constexpr Quantity elevationM{K::Elevation, U::MPerFt};
// A length typed in the unit a list beside it picks (feet or miles; Metric m or km), which the
// method converts itself: its bounds hold in the list's smallest unit, feet or metres.
inline constexpr Quantity lengthInUnitPicked = typedInMetricAs(sameIn(K::Length), U::MPerFt);
inline constexpr Quantity diameterMm{K::Diameter, U::MmPerIn};
inline constexpr Quantity diameterM = workedIn({K::Diameter, U::MPerFt}, U::InPerFt);
inline constexpr Quantity wallMm{K::Wall, U::MmPerIn};
// A pipe's dimensions in inches (Metric: mm), by the role each plays against the others.
inline constexpr Quantity outsideDiameterMm = inRole(diameterMm, R::OutsideDiameter);
inline constexpr Quantity insideDiameterMm = inRole(diameterMm, R::InsideDiameter);
inline constexpr Quantity roughnessMm = inRole(lengthMm, R::Roughness);
inline constexpr Quantity outsideDiameterIn = inRole({K::Diameter}, R::OutsideDiameter);
inline constexpr Quantity insideDiameterIn = inRole({K::Diameter}, R::InsideDiameter);
inline constexpr Quantity flawDepthIn = inRole(workedIn({K::Depth}, U::FtPerIn), R::FlawDepth);
// The width of the trench (or bore) a pipe lies in, in feet (Metric: m).
inline constexpr Quantity trenchWidthM = inRole(lengthM, R::TrenchWidth);

inline constexpr Quantity temperatureC{K::Temperature, 1, celsiusToFahrenheit, fahrenheitToCelsius,
                                       "degrees Celsius: F = 9/5 C + 32"};
inline constexpr Quantity temperatureDifferenceC{K::TemperatureDifference, 1, celsiusDifferenceToFahrenheit,
                                                 fahrenheitDifferenceToCelsius, "one degree Celsius is 1.8 degrees Fahrenheit"};

inline constexpr Quantity velocityMs{K::Velocity, U::MPerFt};
inline constexpr Quantity unitWeightKnM3{K::UnitWeight, U::KnM3PerLbFt3};
inline constexpr Quantity forceKn{K::Force, U::KnPerLbf};
inline constexpr Quantity massKg{K::Mass, U::KgPerLb};
inline constexpr Quantity areaMm2{K::Area, U::Mm2PerIn2};
inline constexpr Quantity volumeM3{K::Volume, U::M3PerFt3};
inline constexpr Quantity stressMpa{K::Stress, U::MpaPerPsi};
inline constexpr Quantity stressKpa{K::Stress, U::KpaPerPsi};
inline constexpr Quantity strengthMpa{K::Strength, U::MpaPerPsi};
inline constexpr Quantity modulusMpa{K::Modulus, U::MpaPerPsi};
inline constexpr Quantity modulusKpa{K::Modulus, U::KpaPerPsi};
inline constexpr Quantity standardVolumeM3{K::Volume, U::StdM3PerStdFt3};
inline constexpr Quantity standardFlowM3{K::FlowRate, U::StdM3PerStdFt3};
// A standard flow the formula takes in standard ft3, shown in thousands of them in English
// (MCFH, MCFD) and in standard m3 in Metric.
inline constexpr Quantity standardFlowThousandsM3 = shownInEnglishAs(standardFlowM3, 1000);
} // namespace quantity
