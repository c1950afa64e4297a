// Every bounded input's floor and ceiling stand in the unit its caption names: a kind's bound is
// one physical figure in the kind's reference unit (ft of a length, in. of a wall, ft/s of a
// velocity, lb/ft3 of a unit weight, psi, hours, standard ft3 a day), and a row typed in
// another unit (in./sec, lbs./in³, ksi, MCFH, years, kN/m³) holds that figure converted, so that
// no sound value of practice is refused and no absurd one passes. The unit is read from the
// caption in each units system and converted by the exact definitions written below; a caption
// naming no unit, or one the table lacks, fails the test, as a unit-less kind naming a
// dimension does. The windows where the bound stood in the wrong unit then compute a value of
// practice just under the ceiling, and refuse one just past it.
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QtTest>

#include <cmath>

#include "calc/calculators.h"
#include "framework/calculator_window.h"
#include "framework/registry.h"
#include "tests/support/sound_inputs.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"

namespace {

using K = Quantity::Kind;

// What a unit measures; each in its SI unit (m, m², m³, Pa, m/s, N/m³, kg/m³, N, N/m, kg, s, K,
// 1/K, ohm·m, ohm, ohm·m², A, V, J/kg, W), a standard flow in standard ft³ a day.
enum class Family {
    None, Length, Area, Volume, Pressure, Velocity, UnitWeight, Density, Force, LoadPerLength, Mass,
    StandardFlow, Time, Temperature, PerDegree, Angle, Percent, Resistivity, Resistance, AreaResistance,
    Current, Voltage, EnergyPrice, Speed, Head, Power, MassFlow, Viscosity, FlowPerPressure
};

// Exact definitions: 1 in = 0.0254 m, 1 ft = 0.3048 m, 1 mile = 5,280 ft, 1 lb = 0.45359237 kg,
// g = 9.80665 m/s², 1 lbf = 0.45359237 kg x g = 4.4482216152605 N (NIST SP 811, appendix B).
constexpr double In = 0.0254;
constexpr double Ft = 0.3048;
constexpr double Ft3 = Ft * Ft * Ft;
constexpr double Lbf = 4.4482216152605;
constexpr double Gravity = 9.80665;
constexpr double Psi = Lbf / (In * In); // 6,894.757293168 Pa
// A standard ft³ at 60 °F and 14.73 psia and a standard m³ at 15 °C and 101.325 kPa hold the
// same gas where p V / T is the same: 1 scf = 0.3048³ m³ x (14.73 psi / 101.325 kPa) x
// (288.15 K / (519.67 °R / 1.8)) = 0.02832784 Sm³.
constexpr double Sm3PerScf = Ft3 * (14.73 * Psi / 101325) * (288.15 / (519.67 / 1.8));
// An inch of water at 60 °F: 0.0254 m x g x 999.016 kg/m³ (water's density at 60 °F).
constexpr double InH2O = In * Gravity * 999.016;
// A mechanical horsepower, 550 ft·lbf/s.
constexpr double Horsepower = 550 * Ft * Lbf;
// A year of 365.25 days (the Julian year).
constexpr double Year = 365.25 * 86400;

struct Unit {
    const char *name; // as a caption writes it; blanks and full stops do not count
    Family family;
    double size;      // in the family's unit
    // How far off its definition the methods' stated factor leaves the unit, relative, where
    // they state it at fewer digits (0.157087 kN/m³ per lb/ft³ is 3e-6 off 0.15708746).
    double stated = 1e-6;
    double offset = 0; // a temperature: kelvins at zero on the scale
};

const Unit Units[] = {
    {"in", Family::Length, In}, {"inches", Family::Length, In}, {"ft", Family::Length, Ft},
    {"feet", Family::Length, Ft}, {"miles", Family::Length, 5280 * Ft}, {"MIL", Family::Length, In / 1000},
    {"mm", Family::Length, 0.001}, {"cm", Family::Length, 0.01}, {"m", Family::Length, 1},
    {"km", Family::Length, 1000}, {"ft/Joint", Family::Length, Ft}, {"m/Joint", Family::Length, 1},
    {"in²", Family::Area, In * In}, {"ft²", Family::Area, Ft * Ft}, {"mm²", Family::Area, 1e-6},
    {"cm²", Family::Area, 1e-4}, {"sq.cm", Family::Area, 1e-4}, {"m²", Family::Area, 1},
    // The methods state a geometric ft³ as 0.0283168 m³ (1.6e-6 off).
    {"ft³", Family::Volume, Ft3}, {"m³", Family::Volume, 1, 2e-6},
    {"psi", Family::Pressure, Psi}, {"psig", Family::Pressure, Psi}, {"psia", Family::Pressure, Psi},
    {"ksi", Family::Pressure, 1000 * Psi}, {"lb/ft²", Family::Pressure, Psi / 144},
    {"kPa", Family::Pressure, 1000}, {"kPag", Family::Pressure, 1000}, {"MPa", Family::Pressure, 1e6},
    {"Mpa", Family::Pressure, 1e6}, {"bar", Family::Pressure, 1e5},
    // The low-pressure flow method states 4.018 in.H2O a kPa (1.5e-4 off).
    {"in.H2O", Family::Pressure, InH2O, 2e-4},
    {"ft/sec", Family::Velocity, Ft}, {"ft/min", Family::Velocity, Ft / 60}, {"in/sec", Family::Velocity, In},
    {"in/hr", Family::Velocity, In / 3600}, {"m/sec", Family::Velocity, 1}, {"m/min", Family::Velocity, 1.0 / 60},
    {"mm/sec", Family::Velocity, 0.001},
    // A pound-force on a ft³. The methods state 0.157087 kN/m³ per lb/ft³ (3e-6 off), the
    // crater method 16.01846337396 / 101.971 of it (6e-6 off).
    {"lb/ft³", Family::UnitWeight, Lbf / Ft3}, {"lbs/ft³", Family::UnitWeight, Lbf / Ft3},
    {"lbs/in³", Family::UnitWeight, Lbf / (In * In * In)}, {"kN/m³", Family::UnitWeight, 1000, 1e-5},
    {"lb/ft³", Family::Density, 0.45359237 / Ft3}, {"kg/m³", Family::Density, 1},
    {"lb", Family::Force, Lbf}, {"lbs", Family::Force, Lbf}, {"kips", Family::Force, 1000 * Lbf},
    {"kN", Family::Force, 1000},
    // The methods state 0.01459 kN/m per lb/ft (2.7e-4 off).
    {"lb/ft", Family::LoadPerLength, Lbf / Ft}, {"kN/m", Family::LoadPerLength, 1000, 3e-4},
    {"lb", Family::Mass, 0.45359237}, {"lbs", Family::Mass, 0.45359237}, {"kg", Family::Mass, 1},
    // Standard ft³ a day; a geometric ft³ of water counts as one, a geometric m³ stated as
    // 0.0283168 of it.
    {"MCFD", Family::StandardFlow, 1000}, {"MMCFD", Family::StandardFlow, 1e6}, {"MMSCFD", Family::StandardFlow, 1e6},
    {"MCFH", Family::StandardFlow, 24000}, {"MSCFH", Family::StandardFlow, 24000},
    {"SCF/min", Family::StandardFlow, 1440}, {"Sm³/day", Family::StandardFlow, 1 / Sm3PerScf},
    {"Sm³/h", Family::StandardFlow, 24 / Sm3PerScf}, {"Sm³/Min", Family::StandardFlow, 1440 / Sm3PerScf},
    {"10³Sm³/day", Family::StandardFlow, 1000 / Sm3PerScf}, {"10³m³/day", Family::StandardFlow, 1000 / Ft3, 2e-6},
    {"ft³/sec", Family::StandardFlow, 86400},
    {"lbs/hr", Family::MassFlow, 0.45359237 / 3600}, {"kg/h", Family::MassFlow, 1.0 / 3600},
    {"hr", Family::Time, 3600}, {"minutes", Family::Time, 60}, {"Year", Family::Time, Year},
    {"°F", Family::Temperature, 1 / 1.8, 1e-6, 459.67 / 1.8}, {"°C", Family::Temperature, 1, 1e-6, 273.15},
    {"1/°F", Family::PerDegree, 1.8}, {"per°F", Family::PerDegree, 1.8}, {"in/in°F", Family::PerDegree, 1.8},
    {"in/in-°F", Family::PerDegree, 1.8}, {"per°C", Family::PerDegree, 1}, {"mm/mm°C", Family::PerDegree, 1},
    {"°", Family::Angle, 1},
    {"%", Family::Percent, 1}, {"Mole%", Family::Percent, 1},
    {"ohm-cm", Family::Resistivity, 0.01}, {"microohm-cm", Family::Resistivity, 1e-8},
    {"ohm", Family::Resistance, 1}, {"ohm-ft²", Family::AreaResistance, Ft * Ft}, {"ohm-m²", Family::AreaResistance, 1},
    {"A", Family::Current, 1}, {"V", Family::Voltage, 1}, {"$/kWh", Family::EnergyPrice, 1}, {"rpm", Family::Speed, 1},
    // A foot of head is a foot-pound-force a pound of mass: 0.3048 m x g. The methods state
    // 0.002989 kJ/kg (2.2e-5 off).
    {"ftlbf/lbm", Family::Head, Ft * Gravity}, {"kJ/kg", Family::Head, 1000, 3e-5},
    {"HP", Family::Power, Horsepower}, {"kW", Family::Power, 1000},
    // Units only a coefficient is given in, in one units system or the same in both.
    {"lbm/ft-sec", Family::Viscosity, 0.45359237 / Ft}, {"MSCF/hrpsia", Family::FlowPerPressure, 1000.0 / 3600 / Psi},
};

// A caption's unit text as the table writes it: no blanks, no full stops but those of "sq.cm"
// and "in.H2O", whose names keep them.
QString normalised(QString unit)
{
    unit.remove(QLatin1Char(' '));
    if (unit != QLatin1String("sq.cm") && unit != QLatin1String("in.H2O"))
        unit.remove(QLatin1Char('.'));
    return unit;
}

// The kind's reference units: the unit its bound is written in (a load along a pipe is held to
// the force's figure on each foot, a coating's resistance to the resistance's on each ft²).
struct Reference {
    Family family;
    double size;
    double offset = 0;
};

QList<Reference> referencesOf(K kind)
{
    switch (kind) {
    case K::Length:
    case K::Depth:
    case K::Elevation: return {{Family::Length, Ft}};
    case K::Diameter:
    case K::Wall: return {{Family::Length, In}};
    case K::GaugePressure:
    case K::AbsolutePressure:
    case K::LoadPressure:
    case K::Strength:
    case K::Modulus: return {{Family::Pressure, Psi}};
    case K::FlowRate: return {{Family::StandardFlow, 1}};
    case K::Velocity: return {{Family::Velocity, Ft}};
    case K::Density: return {{Family::Density, 0.45359237 / Ft3}};
    case K::UnitWeight: return {{Family::UnitWeight, Lbf / Ft3}};
    case K::Force: return {{Family::Force, Lbf}, {Family::LoadPerLength, Lbf / Ft}};
    case K::Area: return {{Family::Area, In * In}};
    case K::Mass: return {{Family::Mass, 0.45359237}};
    case K::Volume: return {{Family::Volume, Ft3}};
    case K::Resistivity: return {{Family::Resistivity, 0.01}};
    case K::Resistance: return {{Family::Resistance, 1}, {Family::AreaResistance, Ft * Ft}};
    case K::Current: return {{Family::Current, 1}};
    case K::DrivingVoltage: return {{Family::Voltage, 1}};
    case K::Time: return {{Family::Time, 3600}};
    case K::Money: return {{Family::EnergyPrice, 1}};
    case K::Speed: return {{Family::Speed, 1}};
    case K::Head: return {{Family::Head, Ft * Gravity}};
    case K::Power: return {{Family::Power, Horsepower}};
    case K::ExpansionCoefficient: return {{Family::PerDegree, 1.8}};
    case K::Temperature: return {{Family::Temperature, 1 / 1.8, 459.67 / 1.8}};
    case K::Angle: return {{Family::Angle, 1}};
    case K::Percent:
    case K::OperatingPercentOfSmys:
    case K::TestPercentOfSmys: return {{Family::Percent, 1}, {Family::None, 1}};
    // The kinds of no dimension: a count, a factor, a gravity, a molecular weight, a ratio.
    default: return {{Family::None, 1}};
    }
}

// A broad kind's figure names no unit of its own: a row of it whose caption names one (a drag
// in psi, a viscosity in lbm/ft-sec) holds the figure in its English unit, converted into its
// Metric one.
bool broad(K kind) { return kind == K::Coefficient || kind == K::Ratio || kind == K::PlainNumber; }

// The bracketed and parenthesised texts of a caption, the last first: a unit stands at the end
// ("Blow-off pressure ( Recommended: 18-20 )[psig]").
QStringList groupsOf(const QString &caption)
{
    static const QRegularExpression group(QStringLiteral("\\[([^\\]]*)\\]|\\(([^)]*)\\)"));
    QStringList groups;
    for (auto it = group.globalMatch(caption); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        groups.prepend(m.captured(1).isNull() ? m.captured(2) : m.captured(1));
    }
    return groups;
}

// What a caption says of its unit: the last group the table knows, in the family asked for
// where the name stands in several ("lb" of a force or a mass); known is false where no group
// is in the table.
struct Named {
    const Unit *unit = nullptr;
    bool known = false;
    QString group;
};

Named namedIn(const QString &caption, const QList<Family> &families = {})
{
    for (const QString &group : groupsOf(caption)) {
        Named n;
        for (const Unit &u : Units)
            if (normalised(group) == normalised(QString::fromUtf8(u.name)) && (!n.known || families.contains(u.family)))
                n = {&u, true, group};
        if (n.known)
            return n;
    }
    return {};
}

// A value of a reference unit in the unit named (none: as it is).
double converted(double reference, const Reference &from, const Unit *to)
{
    if (!to)
        return reference;
    return (reference * from.size + from.offset - to->offset) / to->size;
}

bool near(double value, double expected, double relative)
{
    return std::abs(value - expected) <= relative * std::abs(expected);
}

// The entries of a list that names a row's unit beside its box or after its caption on the
// report ("%1 [%2]"), the formula converting by the pick.
QStringList unitListOf(const CalculatorSpec &s, const BoxSpec &row, UnitSystem system)
{
    int list = -1;
    for (const BoxSpec &b : s.boxes)
        if (b.unitOf.row == row.index)
            list = b.index;
    if (list < 0 && row.report.pickRow >= 0 && row.report.caption.contains(QLatin1String("[%2]")))
        list = row.report.pickRow;
    const BoxSpec *b = list >= 0 ? s.box(list) : nullptr;
    if (!b)
        return {};
    return system == UnitSystem::Metric && !b->metricItems.isEmpty() ? b->metricItems : b->items;
}

// The caption of the frame a row stands in, which names the unit of the rows it holds
// ("Linear Coefficient of Thermal Expansion [in./in.-°F]" over an orifice's and a tube's).
QString frameCaptionOf(const CalculatorSpec &s, const BoxSpec &row)
{
    for (const FrameSpec &f : s.frames)
        if (!row.frame.isEmpty() && f.name == row.frame)
            return f.caption;
    return {};
}

// Captions that name another unit than the value's, kept as the window's own text: the row's
// true unit.
const QHash<QString, const char *> &misnamedUnits()
{
    static const QHash<QString, const char *> m{
        // The resistance to earth of one anode is in ohms; its caption says "[ohm-cm]".
        {QStringLiteral("frmImpressedAnode 0"), "ohm"},
    };
    return m;
}

// The units a row is typed in, in one units system: the caption's, the entries of a list that
// picks it (the hot tap's, emptied under Metric, leaves the caption's Sm³/h), its frame's, or,
// for a row whose number reads the same in both systems, the other system's caption's. A
// caption naming no unit gives one entry naming none.
QStringList unitTextsOf(const CalculatorSpec &s, const BoxSpec &b, UnitSystem system)
{
    if (const char *unit = misnamedUnits().value(s.formId + QLatin1Char(' ') + QString::number(b.index)))
        return {QLatin1Char('[') + QLatin1String(unit) + QLatin1Char(']')};
    if (namedIn(b.caption.of(system)).known)
        return {b.caption.of(system)};
    QStringList texts;
    for (const QString &entry : unitListOf(s, b, system))
        texts << QLatin1Char('[') + entry + QLatin1Char(']');
    if (!texts.isEmpty())
        return texts;
    const UnitSystem other = system == UnitSystem::Metric ? UnitSystem::English : UnitSystem::Metric;
    const bool readsAlike = !b.quantity.converts() && b.quantity.metricAsTyped == 0;
    for (const QString &caption : {frameCaptionOf(s, b), readsAlike ? b.caption.of(other) : QString()})
        if (namedIn(caption).known)
            return {caption};
    return {b.caption.of(system)};
}

// The unit a row's bound stands in, in one units system, and the reference unit its kind's
// figure is written in; fault says why none is found.
struct BoundUnit {
    const Unit *unit = nullptr;
    Reference reference{Family::None, 1};
    QString fault;
};

BoundUnit boundUnitOf(const CalculatorSpec &s, const BoxSpec &b, UnitSystem system, double figure)
{
    const K kind = b.quantity.kind;
    const QList<Reference> references = referencesOf(kind);
    QList<Family> families;
    for (const Reference &r : references)
        families << r.family;
    const bool unitless = families.contains(Family::None);
    const QStringList texts = unitTextsOf(s, b, system);
    BoundUnit found;
    double most = -1;
    for (const QString &text : texts) {
        const Named n = namedIn(text, families);
        BoundUnit candidate;
        if (!n.known) {
            if (!unitless && !broad(kind))
                return {nullptr, {}, groupsOf(text).isEmpty() ? QStringLiteral("names no unit")
                                                               : QStringLiteral("names no unit the table knows")};
        } else if (broad(kind)) {
            // The English caption's unit carries the figure.
            const Named english = namedIn(unitTextsOf(s, b, UnitSystem::English).value(0));
            if (!english.known || english.unit->family != n.unit->family)
                return {nullptr, {}, QStringLiteral("names [%1], not the English caption's kind of unit").arg(n.group)};
            candidate = {n.unit, {english.unit->family, english.unit->size, english.unit->offset}, {}};
        } else {
            const auto r = std::find_if(references.begin(), references.end(),
                                        [&n](const Reference &ref) { return ref.family == n.unit->family; });
            // A flow of mass picked from a list stands for the volume its gas's weight gives:
            // the list's units of volume bound it.
            if (r == references.end() && n.unit->family == Family::MassFlow && texts.size() > 1)
                continue;
            if (r == references.end())
                return {nullptr, {}, QStringLiteral("names [%1], not a unit of its kind").arg(n.group)};
            candidate = {n.unit, *r, {}};
        }
        // Of a list's units, the one that reads the largest number.
        if (const double reads = std::abs(converted(figure, candidate.reference, candidate.unit)); reads > most) {
            most = reads;
            found = candidate;
        }
    }
    return found;
}

} // namespace

class TestCeilingUnits : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerAllCalculators(); }

    // Each input whose floor or ceiling its kind brings holds the kind's figure in the unit it
    // is typed in, in each units system. A row with a list of units beside it is typed in the
    // unit picked, while its bound is checked as typed: it holds the figure in the list's
    // smallest unit, so that no pick refuses a sound value.
    void boundsStandInTheUnitTyped()
    {
        QStringList faults;
        int checked = 0;
        for (const CalculatorSpec *s : CalculatorRegistry::instance().specs())
            for (const BoxSpec &b : s->boxes) {
                const bool value = b.rowKind == RowKind::Value || b.rowKind == RowKind::PickOrTypeList;
                if (b.result || !value || b.hidden)
                    continue;
                // A bound of the row's own (water of 32 to 212 °F, a ratio of at most 1) stands
                // beside its reason; the kind's figure is what is checked here.
                const Domain::Kind own = b.domain.kind;
                if (own != Domain::Kind::FromQuantity && own != Domain::Kind::Positive && own != Domain::Kind::NonNegative
                    && own != Domain::Kind::Above)
                    continue;
                const Domain d = b.effectiveDomain();
                const Quantity reference{b.quantity.kind};
                const Domain ref = Domain::of(reference).cappedAs(reference);
                const bool floorOfKind = own == Domain::Kind::FromQuantity
                                         && (ref.kind == Domain::Kind::Above || ref.kind == Domain::Kind::Between)
                                         && ref.englishFloor != 0;
                for (const UnitSystem system : {UnitSystem::English, UnitSystem::Metric}) {
                    // A window that works in one units system whatever the program's checks its
                    // rows in that one; a method of the other system alone reads no box.
                    if (s->units.working.value_or(system) != system || sound_inputs::methodOfOtherUnits(s->formId, system))
                        continue;
                    const bool metric = system == UnitSystem::Metric;
                    const double ceiling = metric ? d.metricCeiling : d.ceiling;
                    const double floor = metric ? d.metricFloor : d.englishFloor;
                    const bool checksFloor = floorOfKind && std::isfinite(floor);
                    if (!std::isfinite(ceiling) && !checksFloor)
                        continue;
                    const QString where = QStringLiteral("%1 row %2 \"%3\"").arg(s->formId).arg(b.index).arg(b.caption.of(system));
                    const BoundUnit u = boundUnitOf(*s, b, system, std::isfinite(ref.ceiling) ? ref.ceiling : 1);
                    if (!u.fault.isEmpty()) {
                        faults << where + QStringLiteral(": ") + u.fault;
                        continue;
                    }
                    ++checked;
                    const double relative = u.unit ? u.unit->stated : 1e-6;
                    const double top = converted(ref.ceiling, u.reference, u.unit);
                    if (std::isfinite(ceiling) && !near(ceiling, top, relative))
                        faults << QStringLiteral("%1: ceiling %2, not %3").arg(where).arg(ceiling, 0, 'g', 10).arg(top, 0, 'g', 10);
                    const double bottom = converted(ref.englishFloor, u.reference, u.unit);
                    if (checksFloor && !near(floor, bottom, relative))
                        faults << QStringLiteral("%1: floor %2, not %3").arg(where).arg(floor, 0, 'g', 10).arg(bottom, 0, 'g', 10);
                }
            }
        QVERIFY(checked > 1000);
        // Failed, not verified: a verification's message stops at a thousand characters.
        if (!faults.isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1 bounds stand in another unit than the row's:\n").arg(faults.size())
                             + faults.join(QLatin1Char('\n'))));
    }

    // In the windows whose bound stood in another unit than the row's, a value of practice in
    // the row's own unit computes and one just past the kind's figure converted into that unit
    // is refused, in each unit mended. Each past value is the figure converted by hand.
    void practiceInsidePastRefused_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("practice");
        QTest::addColumn<QString>("past");
        // 10,000 ft/s x 12 = 120,000 in./sec, x 304.8 = 3,048,000 mm/sec. A stiff soil's shear
        // wave runs at 1,000 ft/s: 12,000 in./sec, 300,000 mm/sec (984 ft/s).
        QTest::newRow("shear wave in./sec") << "frmSurfaceImpactLoad" << "English" << 5 << "12000" << "121000";
        QTest::newRow("shear wave mm/sec") << "frmSurfaceImpactLoad" << "Metric" << 5 << "300000" << "3050000";
        // 10,000 ft/s x 12 x 3,600 = 432,000,000 in./hr; a storm rains 4 in./hr.
        QTest::newRow("rainfall in./hr") << "frmFlumeDesign" << "English" << 74 << "4" << "433000000";
        // 10,000,000 h x 60 = 600,000,000 minutes; a concentration time of an hour.
        QTest::newRow("concentration minutes") << "frmFlumeDesign" << "English" << 73 << "60" << "601000000";
        QTest::newRow("release minutes") << "frmAccidentalSmallHole" << "English" << 8 << "60" << "601000000";
        // 10,000,000 h / 8,766 h = 1,140.8 years; a magnesium anode lasts 15 years.
        QTest::newRow("anode life years") << "frmEstimatedLife" << "English" << 0 << "15" << "1141";
        // 10,000,000,000 in² / 144 = 69,444,444 ft²; a ditch of 50 ft².
        QTest::newRow("channel area ft²") << "frmFlumeDesign" << "English" << 40 << "50" << "69500000";
        // 1,000,000,000 psi / 1,000 = 1,000,000 ksi, x 6.894757 = 6,894,757 MPa; steel's
        // 30,000 ksi, 207,000 MPa.
        QTest::newRow("steel modulus ksi") << "frmGas_Highway" << "English" << 10 << "30000" << "1001000";
        QTest::newRow("steel modulus MPa") << "frmGas_Highway" << "Metric" << 10 << "207000" << "6900000";
        QTest::newRow("HDD modulus ksi") << "frmHDD" << "English" << 3 << "29000" << "1001000";
        // 2,000,000,000,000 lbf / 1,000 = 2,000,000,000 kips; a 12 kip wheel.
        QTest::newRow("wheel load kips") << "frmGas_Highway" << "English" << 23 << "12" << "2001000000";
        // 1,000,000,000,000 scf a day / 24,000 = 41,666,667 MCFH, and / 24 x 0.02832784 =
        // 1,180,326,667 Sm³/h; a flow of 100 MCFH is 2,833 Sm³/h, 1,000 MCFH 28,328.
        QTest::newRow("regulator MCFH") << "frmRegulatorSizing" << "English" << 2 << "100" << "41700000";
        QTest::newRow("regulator Sm³/h") << "frmRegulatorSizing" << "Metric" << 2 << "2833" << "1181000000";
        QTest::newRow("Weymouth MCFH") << "frmWeymouthD" << "English" << 7 << "1000" << "41700000";
        QTest::newRow("Weymouth Sm³/h") << "frmWeymouthD" << "Metric" << 7 << "28328" << "1181000000";
        QTest::newRow("blow-off thrust MCFH") << "frmThrustAtBlowOff" << "English" << 0 << "2356" << "41700000";
        // The hot tap's smallest unit, MCFD: 1,000,000,000,000 / 1,000 = 1,000,000,000; under
        // Metric 1,180,326,667 Sm³/h.
        QTest::newRow("hot tap flow") << "frmHotTap" << "English" << 3 << "500" << "1001000000";
        QTest::newRow("hot tap Sm³/h") << "frmHotTap" << "Metric" << 3 << "14164" << "1181000000";
        // The relief valve's smallest unit, SCF/min: 1,000,000,000,000 / 1,440 = 694,444,444.
        QTest::newRow("relief flow") << "frmReliefValveGas" << "English" << 3 << "100" << "695000000";
        // 1,000,000 psi x 4.018 x 6.894757 = 27,703,134 in.H2O, and 6,894,757 kPa; a
        // service line at 7 in.H2O (1.74 kPa) falling to 6.
        QTest::newRow("low pressure in.H2O") << "frmMuellerLPD" << "English" << 0 << "7" << "27800000";
        QTest::newRow("low pressure kPa") << "frmMuellerLPD" << "Metric" << 0 << "1.74" << "6900000";
        // 1,000,000 psi x 144 = 144,000,000 lb/ft²; a live load of 1,000 lb/ft².
        QTest::newRow("live load lb/ft²") << "frmPE_Collapse" << "English" << 11 << "1000" << "144100000";
        // 25,000 miles = 132,000,000 ft, 40,233,600 m; a bend of 200 ft.
        QTest::newRow("bend radius ft") << "frmPE_Collapse" << "English" << 10 << "200" << "132100000";
        QTest::newRow("bend radius m") << "frmPE_Collapse" << "Metric" << 10 << "61" << "40300000";
        // 10,000 lb/ft³, 10,000 x 0.157087 = 1,570.87 kN/m³; drilling mud of 75 lb/ft³.
        QTest::newRow("mud lb/ft³") << "frmPE_Collapse" << "English" << 2 << "75" << "10010";
        QTest::newRow("mud kN/m³") << "frmPE_Collapse" << "Metric" << 2 << "11.8" << "1572";
        // 1,000,000,000,000 ohm-cm = 1e18 microhm-cm; line pipe steel's 18.8.
        QTest::newRow("steel resistivity microhm-cm") << "frmCPAttenuation" << "English" << 3 << "18.8" << "1.001e18";
        // 132,000,000 ft x 12,000 = 1,584,000,000,000 mils, x 0.3048 x 1000 = 40,233,600,000 mm;
        // a coating of 16 mils (0.4 mm).
        QTest::newRow("coating mils") << "frmBuoyancyAndConcreteCoating" << "English" << 3 << "16" << "1.585e12";
        QTest::newRow("coating mm") << "frmBuoyancyAndConcreteCoating" << "Metric" << 3 << "0.4" << "4.03e10";
        // A length in the unit picked beside it, bound in the list's metres: 40,233,600 m.
        QTest::newRow("line pack length m or km") << "frmPackInVuzarizo" << "Metric" << 5 << "16" << "40300000";
    }
    void practiceInsidePastRefused()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(int, row);
        QFETCH(QString, practice);
        QFETCH(QString, past);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        QVERIFY(w);
        const UnitSystem system = units == QLatin1String("Metric") ? UnitSystem::Metric : UnitSystem::English;
        // The calculation that reads the row: a further one of its own page, or Calculate (a
        // step of another or one worked out as the engineer types has no button).
        QPushButton *button = w->calculateButton();
        QList<int> results = w->spec().resultBoxes;
        for (const Calculation &c : w->spec().calculations)
            if (c.inputs.contains(row) && !c.button.isEmpty()) {
                button = w->buttonNamed(c.button);
                results = c.results;
            }
        QVERIFY(button);
        const QHash<int, QString> sound = sound_inputs::soundInputs(w, system);
        QVERIFY2(sound.contains(row), "the row is no input the window reads");
        const auto calculated = [&](const QString &text) {
            QHash<int, QString> typed = sound;
            typed.insert(row, text);
            sound_inputs::pickWhereNone(w);
            sound_inputs::typeSoundByKeys(w, typed);
            if (QTabWidget *pages = w->pages())
                for (QWidget *p = button; p; p = p->parentWidget())
                    if (pages->indexOf(p) >= 0)
                        pages->setCurrentWidget(p);
            program.messages.clear();
            button->click();
        };
        const auto shown = [&] {
            QStringList texts;
            for (int r : results)
                if (QLineEdit *e = w->box(r); e && !e->text().isEmpty())
                    texts << e->text();
            return texts;
        };
        calculated(practice);
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QVERIFY2(!shown().isEmpty(), "no result for a value of practice");
        calculated(past);
        QCOMPARE(program.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
        QVERIFY2(shown().isEmpty(), qPrintable(shown().join(QLatin1Char('|'))));
    }
};

PLEXOR_TEST(TestCeilingUnits)
#include "tst_ceiling_units.moc"
