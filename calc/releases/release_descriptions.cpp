#include "calc/releases/release_descriptions.h"

#include <QList>
#include <QRect>

#include "calc/common/window_components.h"
#include "calc/releases/release_formulas.h"
#include "description/formula.h"
#include "math/unit_factors.h"

namespace {

// Tab as the release designs give it: the header, the inputs, "Calculate", the
// date, the gas picker's list and its three boxes, then what each window says of its results,
// its known-variable pair and its buttons.
QStringList releaseTabOrder(const CalculatorSpec &s, int lastInput)
{
    QStringList order{QStringLiteral("Text5(0)"), QStringLiteral("Text5(1)"), QStringLiteral("RichTextBox1")};
    for (int i = 0; i <= lastInput; ++i)
        order << QStringLiteral("Text4(%1)").arg(i);
    order << s.buttons.calculate << QStringLiteral("Text5(2)") << QStringLiteral("cboGas") << QStringLiteral("Text1")
          << QStringLiteral("Text2") << QStringLiteral("Text3");
    return order;
}

QStringList resultBoxNames(int first, int last)
{
    QStringList names;
    for (int i = first; i <= last; ++i)
        names << QStringLiteral("Text4(%1)").arg(i);
    return names;
}

const QStringList knownVariablePair{QStringLiteral("Option3"), QStringLiteral("Option4")};

const QChar Degree(0xB0);
const QChar Squared(0xB2);
const QString OptionColumn = QStringLiteral("option_specific_gravity");

QList<int> range(int from, int to)
{
    QList<int> l;
    for (int i = from; i <= to; ++i)
        l << i;
    return l;
}

// The release windows compute in US customary units in either units system (their
// Metric projects show and compute as under English), so no row converts: each row's
// quantity brings its kind and domain only.
Quantity same(Quantity::Kind kind) { return quantity::sameIn(kind); }
using K = Quantity::Kind;

// One row of the release windows' tables: the box Text4(index) with its caption
// Label4(index), the same caption in both units systems.
const QString sonicFlow = QStringLiteral("Sonic - Choked Flow");
const QString subsonicFlow = QStringLiteral("Subsonic Flow");

struct ReleaseRow {
    int index = 0;
    const char *id = "";
    QString caption = {};
    Quantity quantity = {};
    Domain domain = {};            // declared only where the quantity's does not fit
    const char *column = "";       // an input's stored column
    const char *mask = "";         // an input's restore mask, a result's display mask
    const char *opening = nullptr; // the text an input opens with
    bool result = false;
    int captionIndex = -1;         // a result captioned by another Label4
    const char *broadKindBecause = nullptr; // why it keeps a broad kind, where no narrower one fits
};

// The row through the shared row builders, with the array's control names.
BoxSpec box(const ReleaseRow &r)
{
    const QString id = QLatin1String(r.id);
    BoxSpec b = r.result ? resultRow(r.index, id, r.caption, r.caption, r.quantity, QLatin1String(r.mask))
                         : inputRow(r.index, id, r.caption, r.caption, r.quantity, QLatin1String(r.column),
                                    QLatin1String(r.mask));
    b = arrayBox("Text4", "Label4", b);
    if (r.index == FlowingConditionRow) {
        // The condition is a word shown in a label of its own, captioned "Label4(10)".
        b.rowKind = RowKind::Label;
        b.control = QStringLiteral("Label6");
        b.captionControl = QStringLiteral("Label4(10)");
        b.shownTexts = {sonicFlow, subsonicFlow};
    }
    b.domain = r.domain;
    b.checkedAs.broadKindBecause = QString::fromUtf8(r.broadKindBecause);
    if (r.opening)
        b.defaults.english = b.defaults.metric = DefaultValue::literal(QLatin1String(r.opening));
    if (r.captionIndex >= 0)
        b.captionControl = QStringLiteral("Label4(%1)").arg(r.captionIndex);
    return b;
}

QList<BoxSpec> boxes(std::initializer_list<ReleaseRow> rows)
{
    QList<BoxSpec> l;
    for (const ReleaseRow &r : rows)
        l << box(r);
    return l;
}

// The inputs both windows share: atmosphere, temperature, line pressure, then (after the
// window's own size and coefficient) the gas and its heat ratio.
const ReleaseRow Atmosphere{.index = 0, .id = "atmosphere", .caption = QStringLiteral("Atmospheric Pressure [psia]"),
                            .quantity = same(K::AbsolutePressure), .column = "atmospheric_pressure", .mask = "#,##0.0",
                            .opening = "14.73"};
const ReleaseRow Temperature{.index = 1, .id = "temperature",
                             .caption = QStringLiteral("Gas Temperature [") + Degree + QStringLiteral("F]"),
                             .quantity = same(K::Temperature), .column = "gas_temperature", .mask = "##0.0", .opening = "60"};
// An absolute line pressure above zero: the gauge pressure above minus the atmosphere.
ReleaseRow linePressure(const QString &caption)
{
    return {.index = 2, .id = "linePressure", .caption = caption, .quantity = same(K::GaugePressure),
            .domain = Domain::above(0, 0, 0, 0), .column = "line_pressure", .mask = "#,##0.0"};
}
// A molecular weight or a gravity, as the picker's option says: above zero either way.
const ReleaseRow Gas{.index = 5, .id = "gas", .caption = QStringLiteral("Molecular Weight of Gas"), .quantity = quantity::molarMass,
                     .column = "specific_gravity", .mask = "0.000", .opening = "17.4"};
// A ratio of specific heats of a gas exceeds 1; at 1 the flow equations divide by zero.
const ReleaseRow HeatRatio{.index = 6, .id = "heatRatio", .caption = QStringLiteral("Specific Heat Ratio of Gas"),
                           .quantity = quantity::heatRatio, .column = "specific_heat_ratio",
                           .mask = "0.00", .opening = "1.27"};

// The gas picker above the inputs: a pick writes the gas's molecular weight and heat
// ratio; its option pair says whether box 5 holds a molecular weight or a specific gravity
// (stored as option_specific_gravity, 1 for a molecular weight).
ComponentSpec gasPicker()
{
    GasPickerConfig c;
    c.molecularWeightCaption = QStringLiteral("Label4(5)");
    c.pickRecaptions = true;
    ComponentSpec picker;
    picker.kind = GasPickerKind;
    picker.config = c;
    picker.writes = {{QStringLiteral("molecularWeight"), QStringLiteral("gas")},
                     {QStringLiteral("heatRatio"), QStringLiteral("heatRatio")}};
    picker.inputsColumn = ComponentSpec::InputsColumn::Above;
    picker.columns = {ExtraColumn{OptionColumn, ColumnKind::Integer}};
    return picker;
}

// Box 5 as a molecular weight, whichever the option pair says it holds.
double molecularWeight(const FormulaInputs &in)
{
    const double gas = in["gas"];
    return in[OptionColumn] == 1 ? gas : releases::molecularWeightFromGravity(gas);
}

// Both windows' design: the header over the gas picker's option and gas frames at the
// left; the inputs, the results and the buttons under them at the right, the buttons
// ending at the frames' right edge. The windows differ in the frames' sizes only.
QList<Placement> releaseLayout(int pickerBottom, const QRect &inputs, const QRect &results, int buttonsTop)
{
    constexpr int ButtonsWidth = 3735; // three buttons of 1095 with their gaps
    return {Placement::header().at(120, 0, 5175, 1935),
            Placement::ofComponent(0).at(120, 2160, 5175, pickerBottom - 2160),
            Placement::frame(QStringLiteral("Frame2")).at(inputs.x(), inputs.y(), inputs.width(), inputs.height()),
            Placement::frame(QStringLiteral("Frame3")).at(results.x(), results.y(), results.width(), results.height()),
            Placement::buttonRow({QStringLiteral("Command3"), QStringLiteral("Command2"), QStringLiteral("Command1")})
                .at(inputs.x() + inputs.width() - ButtonsWidth, buttonsTop, ButtonsWidth, 375)};
}

// What both windows share on the release start: the reports store, the gas picker, and the
// customary units of the methods: under Metric they are reached only by reopening a project
// of "MReports.mdb", and show and compute as under English.
CalculatorSpec releaseWindow(const QString &formId, const QString &title, const QString &table, const QString &reference)
{
    CalculatorSpec s = releaseWindowStart(formId, title);
    s.revisionSuffix = QStringLiteral(" (Revision: 15.0.0)");
    s.store = StorePair::Reports;
    s.listTable = QStringLiteral("projects_gas");
    s.header.captionNames = indexedNames(QStringLiteral("Label5"), {0, 2, 3, 4});
    s.table = table;
    s.restoreRules.inputsOnly = true;
    s.units.working = UnitSystem::English;
    // The picker's frame is "Frame1": the inputs are "Frame2" here.
    s.inputsFrame.name = QStringLiteral("Frame2");
    s.inputsFrame.caption = QStringLiteral("Input and Selected Data: ");
    s.components = {gasPicker()};
    s.report.layoutName = QStringLiteral("rpt") + formId.mid(3);
    s.report.title = title;
    s.report.reference = reference;
    s.report.sectionCaption = QStringLiteral("VUZARIZO OPERATIONAL DATA:");
    s.report.revisionLabel = QStringLiteral("Revision: 15.0.0");
    s.report.revisionName = QStringLiteral("Label48");
    return s;
}

// Caption and value lines at 360 twips apart: the inputs from 3960, the results from
// below "RESULTS OF CALCULATION:".
QList<ReportLine> releaseLines(const QList<int> &inputs, const QList<int> &results, int resultsTop)
{
    QList<ReportLine> lines;
    int label = 35;
    int field = 1;
    int top = 3960;
    for (int box : inputs + results) {
        if (box == results.first())
            top = resultsTop + 540;
        lines << ReportLine{box, label++, field++, {2160, top, 4230, 270}, {6480, top, 1440, 270}};
        top += 360;
    }
    return lines;
}

CalculatorSpec makeSmallHole()
{
    CalculatorSpec s = releaseWindow(SmallHoleFormId, QStringLiteral("Accidental Gas Release through a Small Hole in Vuzarizo"),
                                     QStringLiteral("accidental_release_small_hole"),
                                     QStringLiteral("Reference: Handbook of Chemical Hazard Analysis Procedures, US FEMA, DOT, EPA"));
    s.boxes = boxes({
        Atmosphere,
        Temperature,
        linePressure(QStringLiteral("Line Pressure at the Leak/Hole Location [psig]")),
        {.index = 3, .id = "area", .caption = QStringLiteral("Discharge Area [in.") + Squared + QLatin1Char(']'),
         .quantity = same(K::Area),
         .column = "discharge_area", .mask = "#,##0.000"},
        {.index = 4, .id = "dischargeCoefficient", .caption = QStringLiteral("Cd - Discharge Coefficient - Sharp Orifice"),
         .quantity = quantity::dischargeCoefficient,
         .column = "cd_discharge_coefficient", .mask = "#,##0.00", .opening = "0.62"},
        Gas,
        HeatRatio,
        {.index = 7, .id = "compressibility", .caption = QStringLiteral("Compressibility Factor of Gas"),
         .quantity = quantity::compressibility, .column = "compressibility_factor", .mask = "0.00"},
        {.index = 8, .id = "minutes", .caption = QStringLiteral("Release Time [minutes]"),
         .quantity = workedIn(quantity::time, UnitFactors::HoursPerMinute),
         .domain = Domain::nonNegative() /* no time: no volume lost yet */, .column = "release_time", .mask = "#,##0.0"},
        // The line's pressure over the critical one at the hole, ((k + 1) / 2)^(k / (k - 1)): the
        // inverse of a critical flow ratio, above 1 for every heat ratio above 1.
        {.index = 9, .id = "criticalRatio", .caption = QStringLiteral("Critical Pressure Ratio"), .quantity = quantity::ratio,
         .domain = Domain::above(1, 1), .mask = "#,##0.00", .result = true,
         .broadKindBecause = "the line's pressure over the critical pressure at the hole, the inverse of a critical "
                             "flow ratio: above 1, with no ceiling of its own"},
        {.index = FlowingConditionRow, .id = "flowingCondition", .caption = QStringLiteral("Flowing Conditions:"),
         .result = true},
        {.index = 10, .id = "flow", .caption = QStringLiteral("Gas Discharge Flowrate [SCFM]"), .quantity = same(K::FlowRate),
         .mask = "#,###,###.0", .result = true, .captionIndex = 11},
        {.index = 11, .id = "volume", .caption = QStringLiteral("Gas Volume Discharged/Lost [MSCF]"),
         .quantity = same(K::Volume), .mask = "#,###,###.0", .result = true, .captionIndex = 12},
    });
    s.layout = releaseLayout(5895, {5400, 120, 4815, 3735}, {5400, 3960, 4815, 1930}, 6120);
    s.inputOrder = range(0, 8);
    s.requiredBoxes = range(0, 8);
    s.resultBoxes = range(9, 12);
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        const releases::SmallHoleRelease r = releases::smallHoleRelease(
            in["atmosphere"], in["temperature"], in["linePressure"], in["area"], in["dischargeCoefficient"],
            molecularWeight(in), in["heatRatio"], in["compressibility"], in["minutes"]);
        return FormulaResults()
            .set(QStringLiteral("criticalRatio"), r.criticalRatio)
            .setText(QStringLiteral("flowingCondition"),
                     r.sonic ? sonicFlow : subsonicFlow)
            .set(QStringLiteral("flow"), r.flowScfm)
            .set(QStringLiteral("volume"), r.volumeMscf);
    };
    // The results, the known-variable pair, "Report" and "Save" follow the gas.
    s.tabOrder = releaseTabOrder(s, 8) << resultBoxNames(9, 11) << knownVariablePair << s.buttons.report
                                       << s.buttons.save;
    s.report.resultsTop = 7380;
    numberReportLines(s.report, releaseLines({0, 1, 2, 3, 4, 5, 6, 7, 8}, {9, FlowingConditionRow, 10, 11}, s.report.resultsTop));
    return s;
}

CalculatorSpec makeFullBore()
{
    CalculatorSpec s = releaseWindow(FullBoreFormId, QStringLiteral("Accidental Gas Release Full Bore Vuzarizo Rupture"),
                                     QStringLiteral("accidental_release_full_bore"),
                                     QStringLiteral("Reference: US DOT, PHMSA, OPS: Final Reports TTO Nr.13 and TTO Nr.14"));
    s.boxes = boxes({
        Atmosphere,
        Temperature,
        linePressure(QStringLiteral("Line Pressure at Rupture Location [psig]")),
        {.index = 3, .id = "diameter", .caption = QStringLiteral("Nominal Pipe Diameter [in.]"), .quantity = same(K::Diameter),
         .column = "nominal_pipe_diameter", .mask = "#,##0.0"},
        {.index = 4, .id = "dischargeCoefficient", .caption = QStringLiteral("Cd - Discharge Coefficient - (0.8 per EPA)"),
         .quantity = quantity::dischargeCoefficient,
         .column = "cd_discharge_coefficient", .mask = "#,##0.00", .opening = "0.8"},
        Gas,
        HeatRatio,
        {.index = 7, .id = "decayFactor", .caption = QStringLiteral("Release Rate Decay Factor (0.25-0.33)"),
         .quantity = quantity::reductionFactor,
         .column = "decay_factor", .mask = "0.00"},
        {.index = 8, .id = "flowFactor", .caption = QStringLiteral("Flow Factor"), .quantity = quantity::ratio,
         .mask = "#,##0.000", .result = true,
         .broadKindBecause = "the critical flow function k (2 / (k + 1))^((k + 1) / (2 (k - 1))) of the heat ratio: "
                             "0.746 for natural gas (k = 1.27), a property of the gas, no coefficient of discharge"},
        {.index = 9, .id = "sonicVelocity", .caption = QStringLiteral("Gas Sonic Velocity [ft/sec]"),
         .quantity = same(K::Velocity), .mask = "#,###", .result = true},
        {.index = 10, .id = "peak", .caption = QStringLiteral("Peak Initial Release Rate - From Single Side [SCFM]"),
         .quantity = same(K::FlowRate), .mask = "#,###,###", .result = true},
        {.index = 11, .id = "effective", .caption = QStringLiteral("Effective Release Rate - From Both Sides [SCFM]"),
         .quantity = same(K::FlowRate), .mask = "#,###,###", .result = true},
    });
    s.layout = releaseLayout(5655, {5400, 120, 5415, 3370}, {5400, 3600, 5415, 2050}, 5880);
    s.inputOrder = range(0, 7);
    s.requiredBoxes = range(0, 7);
    s.resultBoxes = range(8, 11);
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        const releases::FullBoreRelease r =
            releases::fullBoreRelease(in["atmosphere"], in["temperature"], in["linePressure"], in["diameter"],
                                      in["dischargeCoefficient"], molecularWeight(in), in["heatRatio"], in["decayFactor"]);
        return FormulaResults()
            .set(QStringLiteral("flowFactor"), r.flowFactor)
            .set(QStringLiteral("sonicVelocity"), r.sonicVelocity)
            .set(QStringLiteral("peak"), r.peakScfm)
            .set(QStringLiteral("effective"), r.effectiveScfm);
    };
    // The known-variable pair, "Report" and "Save" follow the gas; the results come last.
    s.tabOrder = releaseTabOrder(s, 7) << knownVariablePair << s.buttons.report << s.buttons.save
                                       << resultBoxNames(8, 11);
    s.report.resultsTop = 7020;
    numberReportLines(s.report, releaseLines({0, 1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 11}, s.report.resultsTop));
    return s;
}

} // namespace

BoxSpec arrayBox(const char *array, const char *captions, BoxSpec b)
{
    b.control = QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(b.index);
    b.captionControl = QStringLiteral("%1(%2)").arg(QLatin1String(captions)).arg(b.index);
    return b;
}

BoxSpec milesUnitList(int index, int lengthRow, const QString &column, int defaultPick)
{
    // Feet to miles divides by 5280; the Metric units multiply into miles.
    constexpr double FeetPerMile = 5280;
    constexpr double MilesPerMetre = UnitFactors::MiPerM;
    constexpr double MilesPerKm = UnitFactors::MiPerKm;
    BoxSpec unit = inputRow(index, QStringLiteral("lengthUnit"), QStringLiteral("Length unit"),
                            QStringLiteral("Length unit"), {}, column, {}, ColumnKind::Integer);
    unit.control = QStringLiteral("Combo2");
    unit.captionControl = QStringLiteral("lblLengthUnit");
    unit.rowKind = RowKind::List;
    unit.unitOf.row = lengthRow;
    unit.items = {QStringLiteral("feet"), QStringLiteral("miles")};
    unit.metricItems = {QStringLiteral("m"), QStringLiteral("km")};
    unit.unitOf.values = {FeetPerMile, 1};
    unit.unitOf.metricValues = {MilesPerMetre, MilesPerKm};
    unit.width = 80;
    unit.defaults.english = unit.defaults.metric = DefaultValue::number(defaultPick, {});
    return unit;
}

void numberReportLines(ReportSpec &r, const QList<ReportLine> &lines)
{
    for (const ReportLine &l : lines) {
        ReportRow row;
        row.box = l.box;
        row.captionOnly = l.field == 0;
        row.top = l.caption.top();
        row.captionName = QStringLiteral("Label%1").arg(l.label);
        if (l.field != 0)
            row.valueName = QStringLiteral("Field%1").arg(l.field);
        row.captionText = l.heading;
        row.captionBox = l.caption;
        row.valueBox = l.value;
        r.rows << row;
    }
    r.numberRows();
}

CalculatorSpec releaseWindowStart(const QString &formId, const QString &title)
{
    CalculatorSpec s;
    s.formId = formId;
    s.title = title;
    s.buttons.calculate = QStringLiteral("Command1");
    s.buttons.report = QStringLiteral("Command2");
    s.buttons.save = QStringLiteral("Command3");
    s.resultsFrame.caption = QStringLiteral("Results: ");
    return s;
}

const CalculatorSpec &smallHoleSpec()
{
    static const CalculatorSpec s = makeSmallHole();
    return s;
}

const CalculatorSpec &fullBoreSpec()
{
    static const CalculatorSpec s = makeFullBore();
    return s;
}
