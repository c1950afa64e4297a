#include "calc/corrosion/cp_attenuation_window.h"

#include "calc/corrosion/corrosion_rows.h"
#include "calc/corrosion/cp_formulas.h"
#include "framework/calculator_window.h"
#include "math/unit_factors.h"
#include "platform/messages.h"
#include "description/divided_by.h"

namespace corrosion {

namespace {

enum Box { Diameter, Wall, HalfDistance, Steel, Coating, DrainPotential, Distance, Linear, Leakage, Characteristic,
           Constant, Potential };

// Coating resistance of a square metre in ohm-m2 per ohm-ft2, and the per-foot to
// per-metre factor of the linear resistance, as the method gives them.
constexpr double OhmM2PerOhmFt2 = UnitFactors::M2PerFt2;
constexpr double FtPerM = UnitFactors::FtPerMThreePlaces;
const QString defaultSteel = QStringLiteral("18.8"); // micro-ohm-cm of line pipe steel
// A few millionths of an ohm per foot: four significant digits, in exponent form.
const QString linearResistanceMask = QStringLiteral("0.000E+00");
const QString coshMessage = QStringLiteral("Error: Unrealistic combination and/or numerical values of input variables. "
                                           "Please, check input variables. ");

// The method's per-foot attenuation constant shown per metre, as the method divides it.
double perFootFromPerMetre(double perMetre) { return perMetre * UnitFactors::MPerFt; }
double perMetreFromPerFoot(double perFoot) { return perFoot / UnitFactors::MPerFt; }

constexpr Quantity coatingResistance{Quantity::Kind::Resistance, OhmM2PerOhmFt2};
constexpr Quantity linearResistance{Quantity::Kind::Resistance, FtPerM};
constexpr Quantity leakageResistance{Quantity::Kind::Resistance, UnitFactors::MPerFt};
constexpr Quantity attenuationConstant =
    convertedBy(Quantity{Quantity::Kind::AttenuationConstant}, perFootFromPerMetre, perMetreFromPerFoot, "feet per metre: 1 m = 1 / 0.3048 ft");

const CalculatorSpec &spec();

// A result as its box would show it: the method's number through the row's quantity.
double shownValue(const QString &id, double value, UnitSystem units)
{
    return spec().row(id)->quantity.shown(value, units);
}

FormulaResults attenuationFormula(const FormulaInputs &in, UnitSystem units)
{
    AttenuationInputs a;
    a.diameter = in["diameter"];
    a.wall = in["wall"];
    a.halfDistance = in["halfDistance"];
    a.steelResistivity = in["steel"];
    a.coatingResistance = in["coating"];
    a.drainPotential = in["drainPotential"];
    a.distance = in["distance"];
    if (a.distance > a.halfDistance) {
        CalculatorMessage m;
        m.text = QStringLiteral("The length of X can not be greater then the Half Distance between the Drain Points (Anodes)!   ");
        m.title = platform::applicationTitle();
        m.about = {QStringLiteral("halfDistance"), QStringLiteral("distance")};
        throw m;
    }
    // Drain points at one place leave no section to attenuate along.
    if (!(a.halfDistance > 0))
        throw checked::NumericFault(checked::FaultKind::InvalidArgument);
    const Attenuation r = attenuation(a);
    FormulaResults out;
    out.set(QStringLiteral("linear"), r.linearResistance)
        .set(QStringLiteral("leakage"), r.leakageResistance)
        .set(QStringLiteral("characteristic"), r.characteristicResistance)
        .set(QStringLiteral("constant"), r.attenuationConstant);
    if (r.overflows == 0)
        return out.set(QStringLiteral("potential"), r.potential);
    // A resistance too large to show is the fault of a step before the potential: the
    // out-of-range message alone.
    for (const FormulaResults::Entry &e : out.entries())
        checked::showable(shownValue(e.id, e.value, units));
    // A hyperbolic cosine beyond the largest number leaves no potential: the window's
    // message once, and no result, as for any fault of the calculation.
    CalculatorMessage m;
    m.text = coshMessage;
    m.title = platform::applicationTitle();
    m.clearResults = true;
    throw m;
}

CalculatorSpec attenuationSpec()
{
    CalculatorSpec s;
    s.formId = QStringLiteral("frmCPAttenuation");
    s.title = QStringLiteral("Cathodic Protection - Attenuation Calculation");
    s.opening.topTwips = 200;
    s.store = StorePair::Reports;
    s.table = QStringLiteral("cp_attenuation");
    s.header.captionNames = indexedNames(QStringLiteral("Label5"), {0, 2, 3, 4});
    s.restoreRules.inputsOnly = true;
    s.buttons.calculate = QStringLiteral("Command1");
    s.buttons.report = QStringLiteral("Command2");
    s.buttons.save = QStringLiteral("Command3");
    s.resultsFrame.caption = QStringLiteral("Results: ");
    s.inputsFrame.caption = QStringLiteral("Input Parameters: ");
    const QString squared = QStringLiteral("\u00b2]");
    const QString insulation = QStringLiteral("Pipe-to-Electrolyte Insulation Resistance [ohm-");
    const QString section = QStringLiteral(" of the Vuzarizo Section ");
    // A metal's resistivity in microhm-cm, a millionth of the soil's ohm-cm.
    BoxSpec steel =
        inputRow(Steel, QStringLiteral("steel"), QStringLiteral("Specific Resistance of Vuzarizo Material [micro ohm-cm]"), {},
                 workedIn(quantity::resistivity, UnitFactors::OhmCmPerMicrohmCm), QStringLiteral("specific_resistance"),
                 QStringLiteral("0.00"));
    steel.defaults.english = steel.defaults.metric = DefaultValue::number(18.8, QStringLiteral("0.00"));
    const QString drain = QStringLiteral("Pipe-to-Electrolyte Potential at the Drain Point (Anode) [V]");
    const QString characteristic = QStringLiteral("Characteristic Resistance") + section + QStringLiteral("[ohms]");
    const QString potential = QStringLiteral("Pipe-to-Electrolyte Potential at the Distance of X from the Drain Point [V]");
    // Zero passes here so that the window's own check of X against it comes first; the
    // calculation then refuses it.
    BoxSpec halfDistance = inputRow(HalfDistance, QStringLiteral("halfDistance"),
                                    QStringLiteral("Half Distance between Drain Points (Anodes) [ft.]"),
                                    QStringLiteral("Half Distance between Drain Points (Anodes) [m]"), quantity::lengthM,
                                    QStringLiteral("half_distance"), QStringLiteral("#,###,###.0"));
    halfDistance.domain = Domain::nonNegative();
    BoxSpec distance =
        inputRow(Distance, QStringLiteral("distance"), QStringLiteral("X - Distance from the Drain Point (Anode) [ft.]"),
                 QStringLiteral("X - Distance from the Drain Point (Anode) [m]"), quantity::lengthM, QStringLiteral("x_distance"),
                 QStringLiteral("#,###,###.0"));
    // X runs from the drain point, where it is 0, to the half point between two drain points
    // (the window's own check); the method's cosh (L - X) holds only between them.
    distance.domain = Domain::nonNegative();
    BoxSpec potentialRow = resultRow(Potential, QStringLiteral("potential"), potential, {}, corrosion::volts, QStringLiteral("0.000"));
    potentialRow.look.boldCaption = true;
    // The engineer may type into a result; Calculate overwrites it.
    s.boxes = {
        inputRow(Diameter, QStringLiteral("diameter"), QStringLiteral("Pipe Outside Diameter [in.]"),
                 QStringLiteral("Pipe Outside Diameter [mm]"), quantity::outsideDiameterMm, QStringLiteral("pipe_outside_diameter"),
                 QStringLiteral("#,###.00")),
        inputRow(Wall, QStringLiteral("wall"), QStringLiteral("Pipe Wall Thickness [in.]"),
                 QStringLiteral("Pipe Wall Thickness [mm]"), quantity::wallMm, QStringLiteral("pipe_wall_thickness"),
                 QStringLiteral("0.000")),
        halfDistance,
        steel,
        dividedBy(inputRow(Coating, QStringLiteral("coating"), insulation + QStringLiteral("ft") + squared,
                           insulation + QStringLiteral("m") + squared, coatingResistance, QStringLiteral("insulation_resistance"),
                           QStringLiteral("#,###,###.0")),
                  QStringLiteral("the attenuation constant is the root of the line's linear resistance over its "
                                 "leakage resistance, which the coating gives")),
        unlimitedBecause(inputRow(DrainPotential, QStringLiteral("drainPotential"), drain, {}, corrosion::volts,
                                  QStringLiteral("potential_at_drain"), QStringLiteral("#,###.000")),
                         QStringLiteral("the pipe-to-electrolyte potential at the drain reads below zero on a protected "
                                        "line; the method scales it along the line whatever its sign")),
        distance,
        resultRow(Linear, QStringLiteral("linear"),
                  QStringLiteral("Linear Electrical Resistance") + section + QStringLiteral("[ohm/ft.]"),
                  QStringLiteral("Linear Electrical Resistance") + section + QStringLiteral("[ohm/m.]"), linearResistance,
                  linearResistanceMask),
        resultRow(Leakage, QStringLiteral("leakage"),
                  QStringLiteral("Leakage/Transverse Resistance") + section + QStringLiteral("[ohm-ft.]"),
                  QStringLiteral("Leakage/Transverse Resistance") + section + QStringLiteral("[ohm-m]"), leakageResistance,
                  QStringLiteral("#,##0.00")),
        resultRow(Characteristic, QStringLiteral("characteristic"), characteristic, {}, quantity::resistance,
                  QStringLiteral("#,##0.00")),
        resultRow(Constant, QStringLiteral("constant"),
                  QStringLiteral("Attenuation Constant") + section + QStringLiteral("[1/ft.]"),
                  QStringLiteral("Attenuation Constant") + section + QStringLiteral("[1/m]"), attenuationConstant,
                  QStringLiteral("0.00000000")),
        potentialRow,
    };
    s.inputOrder = indexes(Diameter, Distance);
    s.resultBoxes = indexes(Linear, Potential);
    // Save asks for the results although the store keeps the inputs only.
    s.requiredBoxes = indexes(Diameter, Potential);
    // "Clear" empties every box and puts a line pipe steel's resistivity back.
    Reaction clear = Reaction::clear(QStringLiteral("Command4"), QStringLiteral("Clear"), indexes(Diameter, Potential), {},
                                     Diameter);
    clear.putsBack = {{Steel, defaultSteel}};
    s.reactions = {clear};
    s.formula = attenuationFormula;

    ReportSpec &r = s.report;
    r.layoutName = QStringLiteral("rptCPAttenuation");
    r.title = QStringLiteral("Cathodic Protection Attenuation Calculation");
    r.reference = QStringLiteral("Reference: ISO 15589 - Cathodic Protection Vuzarizo Transportation Systems");
    r.titleWidth = 9810;
    // Seven inputs, then the five results, the last caption on two lines; the layout has
    // no Label41 or Field7.
    QList<int> tops;
    for (int i = 0; i < 7; ++i)
        tops << 3960 + 360 * i;
    r.resultsTop = tops.last() + 720;
    for (int i = 0; i < 5; ++i)
        tops << r.resultsTop + 450 + 360 * i;
    numberReport(&r, tops, {ReportColumns{}});
    for (int i = 6; i < r.rows.size(); ++i) {
        r.rows[i].captionName = QStringLiteral("Label%1").arg(36 + i);
        r.rows[i].valueName = QStringLiteral("Field%1").arg(2 + i);
    }
    r.rows.last().captionBox.setHeight(540);
    r.revisionName = QStringLiteral("Label48");
    r.notesBox.moveTop(tops.last() + 900);
    r.referencesBox.moveTop(r.notesBox.bottom() + 180);
    return s;
}

const CalculatorSpec &spec()
{
    static const CalculatorSpec s = attenuationSpec();
    return s;
}

} // namespace

const CalculatorSpec &cpAttenuationSpec() { return spec(); }

} // namespace corrosion
