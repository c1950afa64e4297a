#include "calc/stations/relief_descriptions.h"

#include "calc/common/window_components.h"
#include "calc/stations/relief_formulas.h"
#include "description/formula.h"

namespace stations {

namespace {

const QChar Degree(0xB0);
const QChar Squared(0xB2);
const QChar Cubed(0xB3);
using K = Quantity::Kind;

// These methods convert their Metric entries themselves, at the points the method fixes:
// no row converts, each brings its kind and domain only (typed in `metricPerWorking` Metric
// units per working unit, where its domain needs it).
Quantity same(K kind, double metricPerWorking = 0) { return typedInMetricAs(quantity::sameIn(kind), metricPerWorking); }

BoxSpec text4(BoxSpec b)
{
    b.control = QStringLiteral("Text4(%1)").arg(b.index);
    b.captionControl = QStringLiteral("Label4(%1)").arg(b.index);
    return b;
}

BoxSpec opening(BoxSpec b, const char *english, const char *metric)
{
    b.defaults.english = english ? DefaultValue::literal(QLatin1String(english)) : DefaultValue::none();
    b.defaults.metric = metric ? DefaultValue::literal(QLatin1String(metric)) : DefaultValue::none();
    return b;
}

// Caption and value items of a report line: "Label<label>" and "Field<field>", the
// caption at 2160 twips from the left and the value at 6480.
ReportRow reportLine(int box, int label, int field, int top)
{
    ReportRow row;
    row.box = box;
    row.top = top;
    row.captionName = QStringLiteral("Label%1").arg(label);
    row.valueName = QStringLiteral("Field%1").arg(field);
    row.captionBox = QRect(2160, top, 4230, 270);
    row.valueBox = QRect(6480, top, 1440, 270);
    return row;
}

const QString OptionWeight = QStringLiteral("option_weight");
const QString OptionGravity = QStringLiteral("option_gravity");

CalculatorSpec makeReactionForce()
{
    CalculatorSpec s;
    s.formId = ReactionForceFormId;
    s.title = QStringLiteral("Relief Valve: Reaction Force in an Open Discharge System");
    s.revisionSuffix = QStringLiteral(" (Revision: 14.0.0)");
    s.store = StorePair::Reports;
    s.listTable = QStringLiteral("projects_gas");
    s.table = QStringLiteral("reaction_force_gas");
    s.header.captionNames = indexedNames(QStringLiteral("Label5"), {0, 2, 3, 4});
    s.buttons.calculate = QStringLiteral("Command1");
    s.buttons.report = QStringLiteral("Command2");
    s.buttons.save = QStringLiteral("Command3");
    s.inputsFrame.name = QStringLiteral("Frame2");
    s.inputsFrame.caption = QStringLiteral("Input and Selected Data: ");
    s.resultsFrame.caption = QStringLiteral("Result: ");
    s.components = {reliefGasPicker(QStringLiteral("Label4(4)"), OptionWeight, OptionGravity)};
    // The design says in words: the header, the known variable and the gas down the left; the
    // inputs over the result at the right, Save, Report and Calculate at its foot; 11340 twips
    // wide and 6165 high.
    s.layout = {Placement::header().at(120, 0, 5175, 1935), Placement::ofComponent(0).at(120, 2040, 5175, 3495),
                Placement::frame(s.inputsFrame.name).at(5400, 120, 5820, 3015),
                Placement::frame(s.resultsFrame.name).at(5400, 3240, 5820, 855),
                Placement::stretch().at(5400, 4200, 5820, 1335),
                Placement::buttonRow({s.buttons.save, s.buttons.report, s.buttons.calculate}).at(7485, 5640, 3735, 375)};
    // The option pair first, then the unit, then the boxes the option reaction writes.
    s.restoreRules.picksFirst = true;

    BoxSpec unit = inputRow(ReactionFlowUnit, QStringLiteral("flowUnit"), QStringLiteral("Flow unit"),
                            QStringLiteral("Flow unit"), {}, QStringLiteral("flow_index"), {}, ColumnKind::Integer);
    unit.control = QStringLiteral("cboUnits");
    unit.captionControl = QStringLiteral("lblUnits");
    unit.rowKind = RowKind::List;
    unit.unitOf.row = ReactionFlow;
    unit.items = {QStringLiteral("MSCFH"), QStringLiteral("SCF/min"), QStringLiteral("lbs/hr.")};
    unit.metricItems = {QStringLiteral("Sm") + Cubed + QStringLiteral("/h"), QStringLiteral("Sm") + Cubed + QStringLiteral("/Min"),
                        QStringLiteral("kg/h")};
    // The formula reads the position of the unit picked.
    unit.unitOf.values = {0, 1, 2};
    unit.width = 80;
    unit.defaults.english = unit.defaults.metric = DefaultValue::number(0, {});

    const QString flow = QStringLiteral("Flow of Gas or Vapor");
    const QString weight = QStringLiteral("Molecular Weight of Gas or Vapor");
    const QString ratio = QStringLiteral("Specific Heat Ratio");
    const QString critical = QStringLiteral("Critical Flow Ratio");
    s.boxes = {
        text4(inputRow(ReactionFlow, QStringLiteral("flow"), flow, flow, flowInUnitPicked, QStringLiteral("flow_rate"),
                       QStringLiteral("#,##0.0"))),
        unit,
        opening(text4(inputRow(ReactionTemperature, QStringLiteral("temperature"),
                               QStringLiteral("Temperature at the Outlet [") + Degree + QStringLiteral("F]"),
                               QStringLiteral("Temperature at the Outlet [") + Degree + QStringLiteral("C]"),
                               same(K::Temperature), QStringLiteral("Temperature"), QStringLiteral("##0.0"))),
                "60", nullptr),
        opening(text4(inputRow(ReactionPressure, QStringLiteral("pressure"),
                               QStringLiteral("Static Pressure within the Outlet at the Point of Discharge [psig]"),
                               QStringLiteral("Static Pressure within the Outlet at the Point of Discharge [kPa]"),
                               same(K::GaugePressure, UnitFactors::KpaPerPsi), QStringLiteral("static_pressure"),
                               QStringLiteral("#,##0.0"))),
                "0.0", "0.0"),
        text4(inputRow(ReactionArea, QStringLiteral("area"),
                       QStringLiteral("Area of the Outlet at the Point of Discharge [in.") + Squared + QLatin1Char(']'),
                       QStringLiteral("Area of the Outlet at the Point of Discharge [mm") + Squared + QLatin1Char(']'),
                       same(K::Area, UnitFactors::Mm2PerIn2), QStringLiteral("outlet_area"), QStringLiteral("#,##0.00"))),
        // The molecular weight or the gravity, as the gas picker's option says: above zero either way.
        opening(text4(inputRow(ReactionWeight, QStringLiteral("weight"), weight, weight, quantity::molarMass,
                               QStringLiteral("weight_gravity"), QStringLiteral("#,##0.000"))),
                "17.4", "17.4"),
        opening(text4(inputRow(ReactionHeatRatio, QStringLiteral("heatRatio"), ratio, ratio, quantity::heatRatio,
                               QStringLiteral("specific_heat_ratio"), QStringLiteral("0.00"))),
                "1.27", "1.27"),
        // Shown, saved and reported; the calculation asks for no number there.
        opening(text4(inputRow(ReactionCriticalRatio, QStringLiteral("criticalRatio"), critical, critical,
                               quantity::pressureRatio, QStringLiteral("critical_flow_ratio"), QStringLiteral("0.0"))),
                "0.563", "0.563"),
        text4(resultRow(ReactionForce, QStringLiteral("force"), QStringLiteral("Reaction Force at the Point of Discharge [lbf]"),
                        QStringLiteral("Reaction Force at the Point of Discharge [kN]"), same(K::Force),
                        QStringLiteral("###,##0.0"), QStringLiteral("###,##0.000"), QStringLiteral("reaction_force"),
                        QStringLiteral("0.0"))),
    };
    s.inputOrder = {ReactionFlow, ReactionTemperature, ReactionPressure, ReactionArea, ReactionWeight, ReactionHeatRatio};
    s.resultBoxes = {ReactionForce};
    s.requiredBoxes = {0, 1, 2, 3, 4, 5, 6, 7};
    s.formula = [](const FormulaInputs &in, UnitSystem units) {
        ReactionInput r;
        r.units = units;
        r.known = in[OptionWeight] == 1 ? KnownVariable::MolecularWeight : KnownVariable::SpecificGravity;
        r.flow = in[QStringLiteral("flow")];
        r.flowUnit = ReliefFlowUnit(int(in[QStringLiteral("flowUnit")]));
        r.temperature = in[QStringLiteral("temperature")];
        r.pressure = in[QStringLiteral("pressure")];
        r.area = in[QStringLiteral("area")];
        r.weightOrGravity = in[QStringLiteral("weight")];
        r.k = in[QStringLiteral("heatRatio")];
        // The force does not need the critical flow ratio, but it is saved and printed beside
        // it: one typed is taken, so that a ratio no two pressures have is refused.
        if (in.has(QStringLiteral("criticalRatio")))
            static_cast<void>(in[QStringLiteral("criticalRatio")]);
        return FormulaResults().set(QStringLiteral("force"), reactionForce(r));
    };

    ReportSpec &rep = s.report;
    rep.layoutName = QStringLiteral("rptReactionForce");
    rep.title = s.title;
    rep.reference = QStringLiteral("Reference: API Recommended Practice 520 - Part 2");
    rep.sectionCaption = QStringLiteral("RELIEF VALVE OPERATIONAL DATA:");
    rep.resultsCaption = QStringLiteral("RESULT OF CALCULATION:");
    rep.revisionLabel = QStringLiteral("Revision: 14.0.0");
    rep.revisionName = QStringLiteral("Label48");
    rep.resultsTop = 6660;
    // The outlet area has no line: the layout skips Label38 and Field4.
    rep.rows = {reportLine(ReactionFlow, 35, 1, 3960),        reportLine(ReactionTemperature, 36, 2, 4320),
                reportLine(ReactionPressure, 37, 3, 4680),    reportLine(ReactionWeight, 39, 5, 5040),
                reportLine(ReactionHeatRatio, 40, 6, 5400),   reportLine(ReactionCriticalRatio, 41, 7, 5760),
                reportLine(ReactionForce, 42, 8, 7200)};
    rep.numberRows();
    return s;
}

CalculatorSpec makeThrust()
{
    CalculatorSpec s;
    s.formId = ThrustFormId;
    s.title = QStringLiteral("Thrust at Blow-Off");
    s.opening.topTwips = 200;
    s.table = QStringLiteral("thrust_at_blowoff");
    // Customary units in both systems: the captions have no Metric variant.
    s.units.working = UnitSystem::English;
    s.header.selectsAll = false;
    s.resultsFrame.caption = QStringLiteral("Result");
    s.resultsFrame.name = QStringLiteral("Frame2");
    auto row = [](int index, const char *id, const char *caption, Quantity q, Domain domain, const char *column,
                  const char *mask) {
        BoxSpec b = inputRow(index, QLatin1String(id), QLatin1String(caption), QLatin1String(caption), q,
                             QLatin1String(column), QLatin1String(mask));
        b.domain = domain;
        b.selectsAll = false;
        return b;
    };
    BoxSpec thrust = resultRow(4, QStringLiteral("thrust"), QStringLiteral("Thrust Force [lbs]"),
                               QStringLiteral("Thrust Force [lbs]"), same(K::Force), QStringLiteral("########.00"),
                               QStringLiteral("########.00"), QStringLiteral("thrust_force"), QStringLiteral("#,##0.00"));
    thrust.readOnly = true;
    thrust.selectsAll = false;
    s.boxes = {
        // MCFH, each 24,000 of the scf a day a flow's bound is written in.
        row(0, "flow", "Flowrate [MCFH]", workedIn(same(K::FlowRate), 1000 * UnitFactors::HoursPerDay), Domain::nonNegative(),
            "flowrate", "#,##0.0"),
        // The method divides by the pressure: a blow-off discharges above the atmosphere.
        row(1, "pressure", "Discharge Pressure [psig]", same(K::GaugePressure), Domain::positive(),
            "discharge_pressure", "#,##0.0"),
        row(2, "diameter", "Diameter of Opening [in.]", same(K::Diameter), Domain::positive(), "diameter_of_opening",
            "0.0"),
        // Domain{}: the gas gravity's own.
        row(3, "gravity", "Gas Specific Gravity", quantity::gasGravity, Domain{}, "gas_specific_gravity",
            "#,##0.00"),
        thrust,
    };
    s.inputOrder = {0, 1, 2, 3};
    s.resultBoxes = {4};
    s.requiredBoxes = {0, 1, 2, 3, 4};
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        return FormulaResults().set(QStringLiteral("thrust"),
                                    blowOffThrust(in[QStringLiteral("flow")], in[QStringLiteral("pressure")],
                                                  in[QStringLiteral("diameter")], in[QStringLiteral("gravity")]));
    };

    ReportSpec &rep = s.report;
    rep.layoutName = QStringLiteral("rptThrustAtBlowOff");
    rep.title = s.title;
    rep.reference = QStringLiteral("Reference: DOT Office of Vuzarizo Safety, Handbook");
    rep.sectionCaption = QStringLiteral("INPUT  DATA:");
    rep.resultsCaption = QStringLiteral("RESULT OF CALCULATION:");
    rep.revisionName = QStringLiteral("Label40");
    rep.resultsTop = 5940;
    rep.rows = {reportLine(0, 35, 1, 3960), reportLine(1, 36, 2, 4320), reportLine(2, 37, 3, 4680),
                reportLine(3, 38, 4, 5040), reportLine(4, 39, 5, 6480)};
    rep.numberRows();
    return s;
}

} // namespace

const CalculatorSpec &reactionForceSpec()
{
    static const CalculatorSpec s = makeReactionForce();
    return s;
}

const CalculatorSpec &thrustSpec()
{
    static const CalculatorSpec s = makeThrust();
    return s;
}

// The gas list of the relief valve windows: molecular weight or gravity by option, both
// options kept in columns of their own, the picked gas's M, k and critical ratio written
// into the rows of those roles.
ComponentSpec reliefGasPicker(const QString &weightCaption, const QString &weightColumn,
                              const QString &gravityColumn)
{
    GasPickerConfig c;
    c.frameCaption = QStringLiteral("Select Gas or Vapor: ");
    c.molecularWeightOption = QStringLiteral("Molecular Weight of Gas or Vapor");
    c.gravityOption = QStringLiteral("Specific Gravity of Gas or Vapor");
    c.molecularWeightCaption = weightCaption;
    c.gravityOptionColumn = gravityColumn;
    ComponentSpec picker;
    picker.kind = GasPickerKind;
    picker.config = c;
    picker.writes = {{QStringLiteral("molecularWeight"), QStringLiteral("weight")},
                     {QStringLiteral("heatRatio"), QStringLiteral("heatRatio")},
                     {QStringLiteral("criticalRatio"), QStringLiteral("criticalRatio")}};
    picker.inputsColumn = ComponentSpec::InputsColumn::Above;
    picker.columns = {ExtraColumn{weightColumn, ColumnKind::Integer}, ExtraColumn{gravityColumn, ColumnKind::Integer}};
    return picker;
}

} // namespace stations
