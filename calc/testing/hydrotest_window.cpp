#include "calc/testing/hydrotest_window.h"

#include <cmath>
#include <optional>

#include "calc/common/window_components.h"
#include "calc/testing/hydrotest_formulas.h"
#include "store/water_factor_rows.h"
#include "framework/calculator_window.h"
#include "math/single.h"
#include "math/unit_factors.h"
#include "framework/number_format.h"
#include "framework/program_state.h"
#include "framework/registry.h"
#include "framework/window_host.h"
#include "framework/shared_procedures.h"

namespace testing {

namespace {

constexpr int lengthUnitRow = 16;
constexpr int headingRow = 17;
const QString factorMask = QStringLiteral("0.0000000");
// US gallons to cubic metres as the method states it (not 0.003785412).
constexpr double cubicMetresPerGallon = UnitFactors::M3PerGal;

// The volumes in cubic metres.
constexpr Quantity volumeFromGallons{Quantity::Kind::Volume, cubicMetresPerGallon};
// The method gives the pressure change per degree Celsius in psi; English shows it per
// degree Fahrenheit (a Celsius degree is 1.8 Fahrenheit degrees), Metric in kPa per degree
// Celsius.
constexpr Quantity pressureChangePerDegree =
    shownInEnglishAs(Quantity{Quantity::Kind::PressureDifference, UnitFactors::KpaPerPsi}, UnitFactors::FahrenheitPerCelsius);
// The Metric test temperature in °F as the method takes it: times 9, over 5, plus 32, in
// that order.
double fahrenheitByNineFifths(double c) { return c * 9 / 5 + 32; }
constexpr Quantity testTemperature = convertedBy(quantity::temperatureC, fahrenheitByNineFifths,
                                                 quantity::fahrenheitToCelsius, "degrees Celsius: F = C x 9 / 5 + 32");

// A result the engineer may still type into: in the results frame.
BoxSpec result(int index, const char *id, const QString &english, const QString &metric, const Quantity &q,
               const char *column, const QString &restoreMask, const QString &englishMask, const QString &metricMask)
{
    BoxSpec b = resultRow(index, QLatin1String(id), english, metric, q, englishMask, metricMask, QLatin1String(column),
                          restoreMask);
    b.frame = QStringLiteral("Frame2");
    return b;
}

ComponentSpec pipeSelector();
FormulaResults hydrotestFormula(const FormulaInputs &in, UnitSystem units);

CalculatorSpec hydrotest()
{
    CalculatorSpec s;
    s.formId = QStringLiteral("frmVuzarizoHydrotesting");
    s.title = QStringLiteral("Vuzarizo Hydrostatic Testing");
    s.opening.topTwips = 0;
    s.table = QStringLiteral("vuzarizo_hydrotesting");
    s.buttons.calculate = QStringLiteral("Command1");
    s.buttons.report = QStringLiteral("Command2");
    s.buttons.save = QStringLiteral("Command3");
    s.resultsFrame.caption = QStringLiteral("Results: ");
    s.resultsFrame.name = QStringLiteral("Frame2");
    // The selector above takes "Frame1".
    s.inputsFrame.name = QStringLiteral("Frame1(0)");
    s.inputsFrame.caption = QStringLiteral("Pipe and Operational Data: ");
    // Here only the value boxes select their text on entry; the header and notes do not.
    s.header.selectsAll = false;

    const QString deg = QStringLiteral("\u00B0");
    const QString cube = QStringLiteral("\u00B3");
    const QString length = QStringLiteral("Vuzarizo Length");
    // The unit list stands beside the length box in place of its own caption; the report
    // names the unit picked after the length's caption.
    const QString unitCaption = QStringLiteral("Length unit");
    BoxSpec unit = inputRow(lengthUnitRow, QStringLiteral("lengthUnit"), unitCaption, unitCaption, {},
                            QStringLiteral("cbo_length"), {}, ColumnKind::Integer);
    unit.control = QStringLiteral("cboLength");
    unit.captionControl = QStringLiteral("lblLengthUnit");
    unit.rowKind = RowKind::List;
    unit.unitOf.row = 5;
    unit.items = {QStringLiteral("miles"), QStringLiteral("feet")};
    unit.metricItems = {QStringLiteral("km"), QStringLiteral("m")};
    unit.defaults.english = unit.defaults.metric = DefaultValue::number(0, {});
    // The correction factors are ratios of volumes, each near 1.
    const auto same = [](int i, const char *id, const char *caption, const char *column) {
        return broadKindBecause(result(i, id, QLatin1String(caption), QLatin1String(caption), quantity::ratio, column,
                                       factorMask, factorMask, factorMask),
                                QStringLiteral("a correction factor of the fill, a ratio of volumes near 1 on "
                                               "either side: above zero, with no unit"));
    };
    const auto volume = [&cube](int i, const char *id, const char *caption, const char *column) {
        const QString c = QLatin1String(caption);
        return result(i, id, c + QStringLiteral(" [gallons]"), c + QStringLiteral(" [m") + cube + QLatin1Char(']'),
                      volumeFromGallons, column, QStringLiteral("#,###,##0"), QStringLiteral("#,###,##0"),
                      QStringLiteral("#,###,##0.00"));
    };
    const QString compressibility =
        QStringLiteral("Compressibility Factor for Water [in") + cube + QStringLiteral("/in") + cube + QStringLiteral("/psig] X 10-6");
    BoxSpec temperature = inputRow(4, QStringLiteral("temperature"), QStringLiteral("Test Temperature [") + deg + QStringLiteral("F]"),
                                   QStringLiteral("Test Temperature [") + deg + QStringLiteral("C]"), testTemperature,
                                   QStringLiteral("test_temperature"), QStringLiteral("#,##0.00"));
    // Test water is liquid: its compressibility formula holds from freezing to boiling.
    temperature.domain = Domain::between(32, 212, 0, 100);
    s.boxes = {
        inputRow(0, QStringLiteral("outsideDiameter"), QStringLiteral("Pipe Outside Diameter [in.]"),
                 QStringLiteral("Pipe Outside Diameter [mm]"), quantity::outsideDiameterMm, QStringLiteral("pipe_outside_diameter"),
                 QStringLiteral("##0.00")),
        inputRow(1, QStringLiteral("wallThickness"), QStringLiteral("Pipe Wall Thickness [in]"),
                 QStringLiteral("Pipe Wall Thickness [mm]"), quantity::wallMm, QStringLiteral("pipe_wall_thickness"),
                 QStringLiteral("##0.000")),
        inputRow(2, QStringLiteral("insideDiameter"), QStringLiteral("Pipe Internal Diameter [in.]"),
                 QStringLiteral("Pipe Internal Diameter [mm]"), quantity::insideDiameterMm, QStringLiteral("pipe_internal_diameter"),
                 QStringLiteral("#,##0.000")),
        // A test holds the line above the atmosphere: at or below zero gauge it pumps no water in.
        withDomain(inputRow(3, QStringLiteral("pressure"), QStringLiteral("Test Pressure [psig]"),
                            QStringLiteral("Test Pressure [MPa]"), quantity::gaugePressureMpa, QStringLiteral("test_pressure"),
                            QStringLiteral("#,##0.0")),
                   Domain::positive()),
        temperature,
        unit,
        // In the unit picked beside it: the window turns it into feet.
        inputRow(5, QStringLiteral("length"), length, length, quantity::lengthInUnitPicked,
                 QStringLiteral("vuzarizo_length"), QStringLiteral("#,##0.0")),
        same(6, "fwp", "Water Compressibility due to Increase of Pressure", "Fwp"),
        same(7, "fpp", "Volume Change due to Increase of Pressure", "Fpp"),
        same(8, "fpt", "Volume Change due to Temperature Change", "Fpt"),
        same(9, "fwt", "Thermal Change in the Specific Volume of Water", "Fwt"),
        same(10, "fpwt", "Volume Change Ratio Pipe/Water", "Fpwt"),
        volume(11, "fillVolume", "Vuzarizo Fill Volume", "fill_volume"),
        volume(12, "requiredVolume", "Volume Required for Hydrotesting", "required_volume"),
        // Water warmer than the factor table's top gives a negative increment, as the method has it.
        signedResult(volume(13, "incrementalVolume", "Incremental Volume Required  for Hydrotesting", "incremental_volume")),
        broadKindBecause(result(14, "compressibility", compressibility, compressibility, quantity::coefficient,
                                "water_compressibility_factor", QStringLiteral("#,##0.00"), QStringLiteral("#,##0.00"),
                                QStringLiteral("#,##0.00")),
                         QStringLiteral("water's compressibility per psi in millionths (about 3): a coefficient of the "
                                        "test water, not a gas's compressibility factor Z")),
        result(15, "pressureChange", QStringLiteral("Pressure Change [psi/") + deg + QStringLiteral("F]"),
               QStringLiteral("Pressure Change [kPa/") + deg + QStringLiteral("C]"), pressureChangePerDegree, "pressure_change",
               QStringLiteral("#,##0"),
               QStringLiteral("#,###,##0.0"), QStringLiteral("#,###,##0.0"))};
    // "Correction Factors for :" heads the results frame, above the five factors.
    BoxSpec heading = makeBox(headingRow, QStringLiteral("Correction Factors for :"), QStringLiteral("Correction Factors for :"));
    heading.id = QStringLiteral("factorsHeading");
    heading.rowKind = RowKind::Label;
    heading.result = true; // shown, never read by Calculate
    heading.captionControl = QStringLiteral("Label2");
    heading.control = QStringLiteral("lblCorrectionFactors");
    heading.frame = QStringLiteral("Frame2");
    s.boxes.insert(7, heading);
    s.formula = hydrotestFormula;
    s.inputOrder = {0, 1, 2, 3, 4, 5};
    for (int i = 6; i <= 15; ++i)
        s.resultBoxes << i;
    for (int i = 0; i <= 15; ++i)
        s.requiredBoxes << i;

    ReportSpec &r = s.report;
    r.layoutName = QStringLiteral("rptVuzarizoHydrotesting");
    r.title = s.title;
    r.reference = QStringLiteral("Reference: \"Pipe Line Rules of Thumb Handbook\", Third Ravovod");
    r.resultsTop = 6480;
    r.revisionName = QStringLiteral("Label52");
    r.notesBox = {2160, 12060, 7920, 1260};
    r.referencesBox = {2160, 13500, 7920, 540};
    const QList<int> tops{3960, 4320, 4680, 5040, 5400, 5760, 7380, 7740, 8100, 8460, 8820, 9450, 9810, 10170, 10710, 11070};
    for (int i = 0; i < tops.size(); ++i) {
        ReportRow row;
        row.box = i;
        row.top = tops[i];
        const int valueLeft = i < 6 ? 5760 : 7650;
        row.captionBox = {2160, row.top, valueLeft - 2160 - 90, 270};
        row.valueBox = {valueLeft, row.top, 1170, 270};
        r.rows << row;
    }
    const int item = r.numberRows();
    r.captions = {{item, QStringLiteral("Label51"), QStringLiteral("Correction Factors for:"), {2160, 7020, 3600, 270}}};
    s.components = {pipeSelector()};
    showPipeRowsAsPicked(s);
    // The header, the pipe picker and the pipe data down the left; the results and, under
    // them, Save, Report and Calculate in a row at the right (the buttons 1215 twips wide).
    s.layout = {Placement::header().at(120, 0, 5175, 1935),
                Placement::ofComponent(0).at(120, 2040, 5175, 2295),
                Placement::frame(s.inputsFrame.name).at(120, 4440, 5175, 2655),
                Placement::frame(s.resultsFrame.name).at(5400, 0, 5295, 4575),
                Placement::buttonRow({s.buttons.save, s.buttons.report, s.buttons.calculate}).at(6600, 4800, 4095, 375)};
    return s;
}

// The pipe picker above the inputs as this window shows it: sizes and walls only; a wall
// pick writes the bore from the diameter box as it stands.
ComponentSpec pipeSelector()
{
    SteelPipeComponent pipe;
    SteelPipeSelectorConfig &c = pipe.selector;
    c.frameCaption = QStringLiteral("Select Pipe: ");
    c.line46Before44 = true;
    c.gradeListsShown = false;
    c.insideDiameterFromBox = true;
    c.standardWallCaptionEnglish = QStringLiteral("Wall Thickness [in.]");
    ComponentSpec selector;
    selector.kind = SteelPipeSelectorKind;
    selector.config = pipe;
    const QString od = QStringLiteral("outsideDiameter");
    const QString wall = QStringLiteral("wallThickness");
    const QString bore = QStringLiteral("insideDiameter");
    const QString empties = QStringLiteral("switchEmpties");
    selector.writes = {{od, od}, {wall, wall}, {bore, bore}, {empties, od}, {empties, wall}, {empties, bore}};
    selector.inputsColumn = ComponentSpec::InputsColumn::Above;
    return selector;
}

// Feet per unit of the length list, by position in the units system's list.
double feetPerLengthUnit(int pick, UnitSystem units)
{
    if (pick < 0 || pick > 1)
        return 0; // no unit: every volume is 0
    if (units == UnitSystem::Metric)
        return pick == 0 ? UnitFactors::FtPerKm : UnitFactors::FtPerM;
    return pick == 0 ? 5280 : 1;
}

// The water factor is read from the store at the test temperature as looked up.
FormulaResults hydrotestFormula(const FormulaInputs &in, UnitSystem units)
{
    HydrotestInputs h;
    h.outsideDiameter = in[QStringLiteral("outsideDiameter")];
    h.wallThickness = in[QStringLiteral("wallThickness")];
    h.pressure = in[QStringLiteral("pressure")];
    h.temperature = checked::finite(in[QStringLiteral("temperature")]);
    h.lengthFeet = checked::finite(in[QStringLiteral("length")] * feetPerLengthUnit(in.picked(QStringLiteral("lengthUnit")), units));
    const int lookup = lookupTemperature(h.temperature);
    std::optional<double> fwt;
    QString why = QStringLiteral("The table holds no factor for that temperature.");
    try {
        fwt = readWaterFactor(WindowHost::program().folder(), lookup);
    } catch (const StoreError &e) {
        why = e.what;
    }
    if (!fwt) {
        CalculatorMessage m;
        m.text = QStringLiteral("The water factor for %1 \u00B0F could not be read from table f_wt of \"Projects.mdb\".\n%2")
                     .arg(lookup)
                     .arg(why);
        m.clearResults = true;
        throw m;
    }
    const HydrotestResults r = hydrotest(h, *fwt);
    return FormulaResults()
        .set(QStringLiteral("fwp"), r.fwp)
        .set(QStringLiteral("fpp"), r.fpp)
        .set(QStringLiteral("fpt"), r.fpt)
        .set(QStringLiteral("fwt"), r.fwt)
        .set(QStringLiteral("fpwt"), r.fpwt)
        .set(QStringLiteral("fillVolume"), r.fillVolume)
        .set(QStringLiteral("requiredVolume"), r.requiredVolume)
        .set(QStringLiteral("incrementalVolume"), r.incrementalVolume)
        .set(QStringLiteral("compressibility"), r.compressibility)
        .set(QStringLiteral("pressureChange"), r.pressureChangePerC);
}

} // namespace

const CalculatorSpec &hydrotestSpec()
{
    static const CalculatorSpec s = hydrotest();
    return s;
}

void registerHydrotestWindow()
{
    CalculatorRegistry::instance().add({QStringLiteral("frmVuzarizoHydrotesting"), hydrotestSpec});
}

} // namespace testing
