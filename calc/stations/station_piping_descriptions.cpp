#include "calc/stations/station_piping_descriptions.h"

#include "calc/common/compressor_family_start.h"
#include "calc/common/gas_basis_rows.h"
#include "calc/stations/station_piping_formulas.h"
#include "calc/steel/steel_windows.h"
#include "framework/calculator_window.h"
#include "framework/registry.h"

namespace {

const QChar Cube(0xB3);
const QString SameCaption;
constexpr int GasBox = 6;
constexpr int GasListRow = 20;
constexpr int OptionRow = 21;
constexpr int TypedZ = 7;
constexpr int SizeResult = 8;
constexpr int ComputedZ = 9;

namespace U = UnitFactors;
using K = Quantity::Kind;

// 10³ m³/day and MMCFD.
constexpr Quantity stationFlow = workedIn({K::FlowRate, stations::ThousandM3PerMmcf}, 1e6);
// m/min and ft/min.
constexpr Quantity velocityMPerMin = workedIn({K::Velocity, U::MPerFt}, 1.0 / 60);

QList<BoxSpec> commonRows(const BoxSpec &sizeInput, const BoxSpec &sizeResult)
{
    BoxSpec gas = gasValueRow(GasBox, QStringLiteral("#,##0.000"), GasListRow);
    // The list stands as the gas box's caption: Label1(6) to Label1(8) caption the typed Z,
    // the size and the computed Z.
    gas.captionControl = QStringLiteral("lblGasValue");
    BoxSpec typedZ = inputRow(TypedZ, QStringLiteral("z"), QStringLiteral("Z - Compressibility Factor"), SameCaption,
                              quantity::compressibility, QStringLiteral("z_suction"), QStringLiteral("0.0000"));
    typedZ.hidden = true;
    typedZ.captionControl = QStringLiteral("Label1(6)");
    BoxSpec size = sizeResult;
    size.captionControl = QStringLiteral("Label1(7)");
    BoxSpec computedZ = resultRow(ComputedZ, QStringLiteral("computedZ"), QStringLiteral("Z - Compressibility Factor"),
                                  SameCaption, quantity::compressibility, QStringLiteral("0.0000"));
    computedZ.captionControl = QStringLiteral("Label1(8)");
    return {basePressureRow(),
            baseTemperatureRow(),
            withDomain(inputRow(2, QStringLiteral("flowingPressure"), QStringLiteral("Flowing Pressure [psig]"),
                                QStringLiteral("Flowing Pressure [MPa]"), quantity::gaugePressureMpa,
                                QStringLiteral("flowing_pressure"), QStringLiteral("#,###.00")),
                       gaugePressureDomain()),
            withDomain(inputRow(3, QStringLiteral("flowingTemperature"),
                                withDegrees(QStringLiteral("Flowing Temperature"), false),
                                withDegrees(QStringLiteral("Flowing Temperature"), true), quantity::temperatureC,
                                QStringLiteral("flowing_temperature"), QStringLiteral("#,###.00")),
                       absoluteTemperatureDomain()),
            sizeInput,
            inputRow(5, QStringLiteral("flowRate"), QStringLiteral("Flow Rate [MMCFD]"),
                     QStringLiteral("Flow Rate [10") + Cube + QStringLiteral(" m ") + Cube + QStringLiteral("/day]"),
                     stationFlow, QStringLiteral("flow_rate"), QStringLiteral("#,##0.00")),
            gasBasisRow(GasListRow, GasBox),
            gas,
            compressibilityOptionRow(OptionRow, QStringLiteral("Frame2")),
            typedZ,
            size,
            computedZ};
}

// The flow as the rows give it in working units, and Z typed or estimated.
struct Read {
    stations::StationFlow flow;
    double z = 0;
    bool estimated = false;
};

Read readFlow(const FormulaInputs &in, UnitSystem units)
{
    Read r;
    r.flow.basePressure = basePressureOf(in, units);
    r.flow.baseTemperature = baseTemperatureOf(in, units);
    r.flow.flowingPressure = in[QStringLiteral("flowingPressure")];
    r.flow.flowingTemperature = in[QStringLiteral("flowingTemperature")];
    r.flow.flowRate = in[QStringLiteral("flowRate")];
    r.flow.gravity = gravityOf(in);
    r.estimated = in.picked(QStringLiteral("userSupplied")) != 1;
    r.z = r.estimated ? stations::stationCompressibility(r.flow) : in[QStringLiteral("z")];
    return r;
}

// The compressor family's start, with the typed factors' frame, the velocity note, the rows'
// orders and reactions and the report lines both station piping windows share.
CalculatorSpec stationWindow(const char *formId, const QString &title, const char *table)
{
    CalculatorSpec c = compressorFamilyWindowStart(QLatin1String(formId), title);
    c.table = QLatin1String(table);
    // The compressibility options stand within the inputs, under their rows.
    c.frames << compressibilityFactorsFrame();
    c.frames.last().place = FrameSpec::Place::WithinInputs;
    c.buttonsNote = {QStringLiteral("Label2"),
                     QStringLiteral("Note: Gas velocity should not exceed 2,000 [ft/min]. Greater velocities generate "
                                    "excessive turbulent flow."),
                     QStringLiteral("Note: Gas velocity should not exceed 610 [m/min]. Greater velocities generate "
                                    "excessive turbulent flow.")};
    c.inputOrder = {0, 1, 2, 3, 4, 5, GasBox, TypedZ};
    c.requiredBoxes = c.inputOrder;
    c.resultBoxes = {SizeResult, ComputedZ};
    // "User Supplied" shows the typed factor, the estimate shows the computed one.
    Reaction computedShown = Reaction::showRows(OptionRow, {0}, {ComputedZ});
    computedShown.whenSetInCode = true;
    c.reactions = {gasBasisEmpties(GasListRow, GasBox), typedFactorsShown(OptionRow, {TypedZ}), computedShown,
                   Reaction::emptyRows(OptionRow, {SizeResult, ComputedZ}),
                   Reaction::clear(QStringLiteral("Command4"), QStringLiteral("Clear"), {2, 3, 4, 5, 6, 7, 8, 9}, {}, 0)};
    // The design says in words: the header at the top left, the inputs under it with the
    // compressibility options (within the inputs' rows) and then the typed Z; at the top
    // right the results, under them the buttons and the velocity note.
    c.layout = {Placement::header().at(120, 0, 5175, 1935),
                Placement::frame(c.inputsFrame.name).at(120, 2040, 5175, 4095),
                Placement::ofRow(TypedZ).in(c.inputsFrame.name).at(240, 3840, 4695, 285),
                Placement::frame(c.resultsFrame.name).at(5400, 120, 4575, 1095),
                Placement::buttonRow({QStringLiteral("Command4"), c.buttons.save, c.buttons.report, c.buttons.calculate})
                    .at(5400, 1320, 4575, 375)};
    c.report.reference = QStringLiteral("Reference: Compressor Station Operation, Book T-2, GEOP, American Gas Association");
    ReportSpec &r = c.report;
    r.resultsTop = 8280;
    // Eight input pairs from 4680 and the two results from 9000, captions Label35 on, values Field1 on.
    const auto place = [](int) { return ReportLinePlace{2160, 4230, 6390, 1440}; };
    r.stepRows({0, 1, 2, 3, 4, 5, GasBox, TypedZ}, 4680, 360, {.firstLabel = 35, .firstField = 1, .place = place});
    r.stepRows({SizeResult, ComputedZ}, 9000, 360, {.firstLabel = 43, .firstField = 9, .place = place});
    r.numberRows();
    r.notesBox = {2160, 10890, 7920, 1890};
    r.referencesBox = {2160, 12960, 7920, 990};
    return c;
}

CalculatorSpec makeDiameter()
{
    CalculatorSpec c = stationWindow("frmCompressorStationPipeDiameter", QStringLiteral("Compressor Station Piping - Pipe Diameter"),
                                     "compressor_station_pipe_diameter");
    c.boxes =
        commonRows(withDomain(inputRow(4, QStringLiteral("velocity"), QStringLiteral("Gas Velocity [ft/min]"),
                                       QStringLiteral("Gas Velocity [m/min]"), velocityMPerMin,
                                       QStringLiteral("gas_velocity"), QStringLiteral("#,###.00")),
                              Domain::positive()),
                   resultRow(SizeResult, QStringLiteral("diameter"), QStringLiteral("Pipe Internal Diameter [in]"),
                             QStringLiteral("Pipe Internal Diameter [mm]"), quantity::insideDiameterMm,
                             QStringLiteral("#,##0.00"), QStringLiteral("#,##0.0")));
    c.formula = [](const FormulaInputs &in, UnitSystem units) {
        const Read r = readFlow(in, units);
        FormulaResults out;
        out.set(QStringLiteral("diameter"), stations::stationPipeDiameter(r.flow, in[QStringLiteral("velocity")], r.z));
        if (r.estimated)
            out.set(QStringLiteral("computedZ"), r.z);
        return out;
    };
    c.report.layoutName = QStringLiteral("rptCompressorStationPipeDiameter");
    return c;
}

CalculatorSpec makeVelocity()
{
    CalculatorSpec c = stationWindow("frmCompressorStationGasVelocity", QStringLiteral("Compressor Station Piping - Gas Velocity"),
                                     "compressor_station_gas_velocity");
    c.boxes =
        commonRows(withDomain(inputRow(4, QStringLiteral("diameter"), QStringLiteral("Pipe Internal Diameter [in]"),
                                       QStringLiteral("Pipe Internal Diameter [mm]"), quantity::insideDiameterMm,
                                       QStringLiteral("pipe_diameter"), QStringLiteral("#,###.00")),
                              Domain::positive()),
                   resultRow(SizeResult, QStringLiteral("velocity"), QStringLiteral("Gas Velocity [ft/min]"),
                             QStringLiteral("Gas Velocity [m/min]"), velocityMPerMin, QStringLiteral("#,##0.00")));
    c.formula = [](const FormulaInputs &in, UnitSystem units) {
        const Read r = readFlow(in, units);
        FormulaResults out;
        out.set(QStringLiteral("velocity"), stations::stationGasVelocity(r.flow, in[QStringLiteral("diameter")], r.z));
        if (r.estimated)
            out.set(QStringLiteral("computedZ"), r.z);
        return out;
    };
    c.report.layoutName = QStringLiteral("rptCompressorStationGasVelocity");
    return c;
}

// The station pipe wall is the steel minimum wall window under the station's names: its own
// caption, table and report layout in the report store, and a design factor of 0.50 at
// opening (the station's location class 3) whatever the factor list shows.
CalculatorSpec makeWall()
{
    CalculatorSpec c = *steelWindowSpec("frmWallThicknessSteel");
    c.formId = QStringLiteral("frmCompressorStationPipeWall");
    c.title = QStringLiteral("Compressor Station Piping - Pipe Wall Thickness");
    c.store = StorePair::Reports;
    c.listTable = QStringLiteral("projects_gas");
    c.table = QStringLiteral("compressor_station_pipe_wall");
    c.report.layoutName = QStringLiteral("rptCompressorStationPipeWall");
    for (BoxSpec &b : c.boxes)
        if (b.id == QLatin1String("designFactor"))
            b = withDefaults(b, DefaultValue::number(0.5, QStringLiteral("0.00")),
                             DefaultValue::number(0.5, QStringLiteral("0.00")));
    // The header over the pipe picker at the left; the pipe data, the result, the buttons and
    // the standard walls at the right.
    enum { StandardWalls, PipeSelector };
    c.layout = {Placement::header().at(120, 0, 5175, 1935),
                Placement::ofComponent(PipeSelector).at(120, 2040, 5175, 4815),
                Placement::frame(c.inputsFrame.name).at(5400, 120, 4575, 3495),
                Placement::frame(c.resultsFrame.name).at(5400, 3720, 4575, 975),
                Placement::buttonRow({c.buttons.save, c.buttons.report, c.buttons.calculate}).at(6000, 5040, 3975, 375),
                Placement::ofComponent(StandardWalls).at(5400, 5760, 4575, 855)};
    c.formula = [](const FormulaInputs &in, UnitSystem) {
        return FormulaResults().set(
            QStringLiteral("minimumWallThickness"),
            stations::stationPipeWall(in[QStringLiteral("outsideDiameter")], in[QStringLiteral("designPressure")],
                                      in[QStringLiteral("smys")], in[QStringLiteral("designFactor")],
                                      in[QStringLiteral("jointFactor")], in[QStringLiteral("temperatureFactor")]));
    };
    return c;
}

} // namespace

const CalculatorSpec &stationPipeWallSpec()
{
    static const CalculatorSpec s = makeWall();
    return s;
}

const CalculatorSpec &stationPipeDiameterSpec()
{
    static const CalculatorSpec s = makeDiameter();
    return s;
}
const CalculatorSpec &stationGasVelocitySpec()
{
    static const CalculatorSpec s = makeVelocity();
    return s;
}

void registerStationPipingCalculators()
{
    CalculatorRegistry &registry = CalculatorRegistry::instance();
    registry.add({QStringLiteral("frmCompressorStationPipeDiameter"), stationPipeDiameterSpec});
    registry.add({QStringLiteral("frmCompressorStationGasVelocity"), stationGasVelocitySpec});
    registry.add({QStringLiteral("frmCompressorStationPipeWall"), stationPipeWallSpec});
}
