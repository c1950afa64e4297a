#include "calc/releases/blowdown_time_description.h"

#include "calc/releases/blowdown_formulas.h"
#include "calc/releases/choke_factor_reference.h"
#include "calc/releases/release_descriptions.h"
#include "description/formula.h"
#include "framework/calculator_window.h"
#include "framework/number_format.h"

namespace {

constexpr int LengthRow = 4;
constexpr int ChokeRow = 6;
constexpr int LengthUnitRow = 9;
constexpr int ValveRow = 10;
using UnitFactors::StdM3PerMscf;

const QChar Cube(0xB3);

// The gas lost, thousand standard ft³ in English, standard m³ in Metric.
constexpr Quantity lostSm3{Quantity::Kind::Volume, StdM3PerMscf};

struct Valve {
    const char *name;
    double chokeFactor;
};
constexpr Valve Valves[] = {{"Ideal Nozzle", 1.0},
                            {"Through port gate valve", 1.6},
                            {"Regular gate valve", 1.8},
                            {"Regular lubricated plug valve", 2.0},
                            {"Venturi lubricated plug valve", 3.2}};

BoxSpec valveRow()
{
    BoxSpec valve = inputRow(ValveRow, QStringLiteral("valve"), QStringLiteral("Valve type"), QStringLiteral("Valve type"),
                             {}, QStringLiteral("cbo_choke_index"), {}, ColumnKind::Integer);
    valve.control = QStringLiteral("Combo1");
    valve.captionControl = QStringLiteral("lblValve");
    valve.rowKind = RowKind::List;
    // It stands between the choke factor's caption and box, with no caption of its own.
    valve.beside.row = ChokeRow;
    valve.beside.keepsCaption = true;
    for (const Valve &v : Valves)
        valve.items << QString::fromLatin1(v.name);
    valve.width = 200;
    valve.defaults.english = valve.defaults.metric = DefaultValue::number(0, {});
    return valve;
}

CalculatorSpec makeBlowdownTime()
{
    CalculatorSpec s = releaseWindowStart(BlowdownTimeFormId, QStringLiteral("Gas Vuzarizo Blowdown - Time & Volume of Gas Lost"));
    s.table = QStringLiteral("blowdown_time");
    s.header.captionNames = indexedNames(QStringLiteral("Label5"), {0, 2, 3, 4});
    // Calculate and Report stand the other way round here.
    s.buttons.calculate = QStringLiteral("Command2");
    s.buttons.report = QStringLiteral("Command1");
    s.resultsFrame.name = QStringLiteral("Frame2");
    // The valves' choke factors for the engineer to read beside the list.
    FrameSpec reference{QStringLiteral("Frame3"), QStringLiteral("Choke Factor - Reference"), FrameSpec::Place::Side};
    reference.texts = {{QStringLiteral("Label3"), QStringLiteral("Ideal nozzle - 1.0")},
                       {QStringLiteral("Label4"), QStringLiteral("Through port gate valve - 1.6")},
                       {QStringLiteral("Label5(1)"), QStringLiteral("Regular gate valve - 1.8")},
                       {QStringLiteral("Label6"), QStringLiteral("Regular lubricated plug valve - 2.0")},
                       {QStringLiteral("Label7"), QStringLiteral("Venturi lubricated plug valve - 3.2")}};
    s.frames = {reference};
    // Pointing at it says the valve list picks them.
    s.components << ComponentSpec{.kind = ChokeFactorReferenceKind, .config = reference.name};
    // The header, the inputs and the results down the left; the reference and the buttons
    // under it at the right.
    s.layout = {Placement::header().at(120, 120, 5175, 1935),
                Placement::frame(s.inputsFrame.name).at(120, 2160, 5175, 2895),
                Placement::frame(s.resultsFrame.name).at(120, 5160, 5175, 1215),
                Placement::frame(QStringLiteral("Frame3")).at(5400, 120, 3735, 2415),
                Placement::buttonRow({QStringLiteral("Command3"), QStringLiteral("Command1"), QStringLiteral("Command2")})
                    .at(5400, 2760, 3735, 375)};
    const QString gravity = QStringLiteral("Gas specific gravity");
    const QString length = QStringLiteral("Length of vuzarizo ");
    const QString stacks = QStringLiteral("Number of blowdown stacks");
    const QString choke = QStringLiteral("Choke factor");
    const QString time = QStringLiteral("Blowdown time [min]");
    // A valve's choke factor lengthens the blowdown against an ideal nozzle's (1.0): 3.2 for a
    // venturi plug valve; no valve empties the line faster than the nozzle.
    BoxSpec chokeRow = withDefaults(inputRow(ChokeRow, QStringLiteral("chokeFactor"), choke, choke, quantity::raisingFactor,
                                             QStringLiteral("choke_factor"), QStringLiteral("0.00")),
                                    DefaultValue::number(1.0, QStringLiteral("0.00")),
                                    DefaultValue::number(1.0, QStringLiteral("0.00")));
    // The report names the valve picked after the factor's caption.
    chokeRow.report.caption = QStringLiteral("%1: %2");
    chokeRow.report.pickRow = ValveRow;
    s.boxes = {
        inputRow(0, QStringLiteral("pressure"), QStringLiteral("Average initial vuzarizo pressure [psig]"),
                 QStringLiteral("Average initial vuzarizo pressure [MPa]"), quantity::gaugePressureMpa,
                 QStringLiteral("average_initial_vuzarizo_pressure"), QStringLiteral("#,##0")),
        withDefaults(inputRow(1, QStringLiteral("gravity"), gravity, gravity, quantity::gasGravity,
                              QStringLiteral("gas_specific_gravity"), QStringLiteral("#,##0.00")),
                     DefaultValue::number(0.6, QStringLiteral("0.00")), DefaultValue::number(0.6, QStringLiteral("0.00"))),
        inputRow(2, QStringLiteral("pipe"), QStringLiteral("Pipe inside diameter [in.]"),
                 QStringLiteral("Pipe inside diameter [mm]"), quantity::insideDiameterMm, QStringLiteral("pipe_inside_diameter"),
                 QStringLiteral("0.00")),
        // The stack is a pipe of its own.
        ofPipe(inputRow(3, QStringLiteral("stack"), QStringLiteral("Inside diameter of blowdown stack [in.]"),
                        QStringLiteral("Inside diameter of blowdown stack [mm]"), quantity::insideDiameterMm,
                        QStringLiteral("id_of_blowdown_stack"), QStringLiteral("#,##0.00")),
               QStringLiteral("stack")),
        milesUnitList(LengthUnitRow, LengthRow, QStringLiteral("cbo_length_index"), 1),
        // In the unit picked beside it: the formula turns it into miles.
        inputRow(LengthRow, QStringLiteral("length"), length, length, quantity::lengthInUnitPicked,
                 QStringLiteral("length_of_vuzarizo"), QStringLiteral("#,##0.0")),
        inputRow(5, QStringLiteral("stacks"), stacks, stacks, quantity::count, QStringLiteral("number_of_blowdown_stacks"),
                 QStringLiteral("#,##0")),
        valveRow(),
        chokeRow,
        resultRow(7, QStringLiteral("time"), time, time, quantity::time, QStringLiteral("##,##,###.000"),
                  QStringLiteral("##,##,###.000"), QStringLiteral("blowdown_time"), QStringLiteral("#,##0")),
        resultRow(8, QStringLiteral("lost"), QStringLiteral("Volume lost [MSCF]"),
                  QStringLiteral("Volume lost [Sm ") + Cube + QLatin1Char(']'), lostSm3, QStringLiteral("#,###,###.000"),
                  QStringLiteral("#,###,###.000"), QStringLiteral("volume_lost"), QStringLiteral("#,##0"))};
    s.inputOrder = {0, 1, 2, 3, 4, 5, 6};
    s.requiredBoxes = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    s.resultBoxes = {7, 8};
    // The stored valve and length unit come back before the factor and the length, which
    // their picks would overwrite.
    s.restoreRules.picksFirst = true;
    // A stack as wide as the pipe is no blowdown stack: the method's own message.
    s.inputChecks = {InputCheck{-1, [](const FormulaInputs &in, UnitSystem) {
                                    if (in["stack"] < in["pipe"])
                                        return;
                                    CalculatorMessage m;
                                    m.text = QStringLiteral("Inside diameter of blowdown stack cannot be greater than "
                                                            "inside diameter of pipe section!");
                                    m.beep = true;
                                    m.about = {QStringLiteral("pipe"), QStringLiteral("stack")};
                                    throw m;
                                }}};
    s.formula = [](const FormulaInputs &in, UnitSystem units) {
        const double unit = in["lengthUnit"];
        const double miles = units == UnitSystem::Metric ? in["length"] * unit : in["length"] / unit;
        const releases::BlowdownTime r = releases::blowdownTime(in["pressure"], in["gravity"], in["pipe"], in["stack"],
                                                                miles, in["stacks"], in["chokeFactor"]);
        return FormulaResults().set(QStringLiteral("time"), r.minutes).set(QStringLiteral("lost"), r.volumeMscf);
    };
    QList<QStringList> factors;
    for (const Valve &v : Valves)
        factors << QStringList{FormatMask(v.chokeFactor, QStringLiteral("0.00"))};
    s.reactions = {Reaction::fillRows(ValveRow, {ChokeRow}, factors), Reaction::emptyRows(LengthUnitRow, {LengthRow})};

    ReportSpec &rep = s.report;
    rep.layoutName = QStringLiteral("rptBlowdownTime");
    rep.title = s.title;
    rep.reference = QStringLiteral("Reference: Natural Gas Measurement & Control");
    rep.resultsTop = 7200;
    rep.referencesBox = {2160, 12960, 7920, 990};
    rep.revisionName = QStringLiteral("Label44");
    rep.revisionBox = {9720, 14400, 1620, 270};
    rep.line7X = 9630;
    QList<ReportLine> lines;
    const QList<int> tops{3960, 4320, 4680, 5040, 5400, 5760, 6120, 7740, 8100};
    for (int box = 0; box < tops.size(); ++box)
        lines << ReportLine{box, 35 + box, 1 + box, {2160, tops[box], 4140, 270}, {6300, tops[box], 1170, 270}};
    numberReportLines(rep, lines);
    return s;
}

} // namespace

const CalculatorSpec &blowdownTimeSpec()
{
    static const CalculatorSpec s = makeBlowdownTime();
    return s;
}
