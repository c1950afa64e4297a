#include "calc/compressors/compressor_descriptions.h"

#include "calc/compressors/compressor_formulas.h"
#include "framework/calculator_window.h"
#include "calc/gasprops/cnga_compressibility.h"

namespace {

using compressors::Compression;

const QChar Degree(0xB0);
const QChar Cube(0xB3);
const QString Revision = QStringLiteral(" (Revision: 11.0.0)");
const QString GpsaAndAgaReference =
    QStringLiteral("Reference: 1.  Engineering Data Book, Volume 1, Gas Processors Suppliers Association, Tenth Ravovod; "
                   "2.  Compressor Station Operation, Book T-2, GEOP, American Gas Association");
const QString SameCaption;
// The gas list's row in every window that has one.
constexpr int GasListRow = 20;

// Metric runs are worked at 14.73 psia and 60 °F, whatever the base boxes hold.
constexpr double MetricBasePressure = 14.73;
constexpr double MetricBaseTemperature = 60;
constexpr double KwPerHp = 0.74569987;
constexpr double KjPerKgPerFtLbfPerLbm = 0.002989;
constexpr double ThousandSm3PerDayPerMmscfd = 28.32784;

namespace U = UnitFactors;
using K = Quantity::Kind;

// A bore or stroke in mm turns into inches through the reciprocal of 25.4, as the cylinder
// tables have always been worked; a result in inches would be shown times 25.4.
double inchesFromMillimetres(double mm) { return mm * (1 / U::MmPerIn); }
double millimetresFromInches(double in) { return in * U::MmPerIn; }
// A discharge temperature is shown in °C as (°F - 32) / 1.8.
double celsiusBy1_8(double fahrenheit) { return (fahrenheit - 32) / 1.8; }

constexpr Quantity cylinderDiameterMm = convertedBy(quantity::diameterMm, inchesFromMillimetres,
                                                    millimetresFromInches,
                                                    "25.4 mm to the inch, multiplied by its reciprocal");
constexpr Quantity strokeMm = convertedBy(quantity::lengthMm, inchesFromMillimetres, millimetresFromInches,
                                          "25.4 mm to the inch, multiplied by its reciprocal");
constexpr Quantity shownTemperatureC = convertedBy(quantity::temperatureC, quantity::celsiusToFahrenheit, celsiusBy1_8,
                                                   "degrees Celsius: C = (F - 32) / 1.8");
// MMSCFD and 10³ Sm³/day.
constexpr Quantity standardFlow{K::FlowRate, ThousandSm3PerDayPerMmscfd};
// ft³/min and m³/min at suction.
constexpr Quantity actualFlow{K::FlowRate, U::M3PerFt3};
// ft lbf/lbm and kJ/kg.
constexpr Quantity specificHead{K::Head, KjPerKgPerFtLbfPerLbm};
// HP and kW.
constexpr Quantity power{K::Power, KwPerHp};
// HP per MMSCFD and kW per 10³ Sm³/day.
constexpr Quantity powerPerFlow{K::Ratio, KwPerHp / ThousandSm3PerDayPerMmscfd};
// rpm in both units systems: a cylinder that turns.
constexpr Quantity rotationalSpeed = quantity::speed;

QString fahrenheitOrCelsius(const QString &text, bool metric)
{
    return text + QStringLiteral(" [") + Degree + (metric ? QStringLiteral("C]") : QStringLiteral("F]"));
}
QString thousandSm3PerDay() { return QStringLiteral("10") + Cube + QStringLiteral(" Sm ") + Cube + QStringLiteral("/day"); }

// The same row with a domain of its own in place of its quantity's: a floor the method
// sets, or a zero that means "none".
BoxSpec within(BoxSpec b, Domain domain)
{
    b.domain = domain;
    return b;
}

// The same row hidden in a frame until its option shows it.
BoxSpec hiddenIn(BoxSpec b, const char *frame)
{
    b.hidden = true;
    b.frame = QLatin1String(frame);
    return b;
}

// The same row under the control names its window gives it, without selecting its text on focus.
BoxSpec named(BoxSpec b, const char *control, const char *captionControl, bool selectsAll = false)
{
    b.control = QLatin1String(control);
    b.captionControl = QLatin1String(captionControl);
    b.selectsAll = selectsAll;
    return b;
}

// An absolute pressure above zero: a gauge pressure above minus the base pressure (box 0)
// in English; above minus 14.73 psia, in MPa, in Metric.
Domain gaugePressure() { return Domain::above(0, -MetricBasePressure * U::MpaPerPsi, 0, -1); }
// °F + 460 above zero (°C in Metric): the method's absolute temperature.
Domain temperature() { return Domain::above(-compressors::RankineOffset, (-compressors::RankineOffset - 32) / 1.8); }

BoxSpec basePressure()
{
    return withDefaults(inputRow(0, QStringLiteral("basePressure"), QStringLiteral("Base Pressure [psia]"),
                                 QStringLiteral("Base Pressure [kPa]"), quantity::absolutePressureKpa,
                                 QStringLiteral("base_pressure"), QStringLiteral("#,##0.00")),
                        DefaultValue::number(14.73, QStringLiteral("#,###.00")),
                        DefaultValue::number(101.325, QStringLiteral("#,###.000")));
}
BoxSpec baseTemperature()
{
    return withDefaults(within(inputRow(1, QStringLiteral("baseTemperature"),
                                        fahrenheitOrCelsius(QStringLiteral("Base Temperature"), false),
                                        fahrenheitOrCelsius(QStringLiteral("Base Temperature"), true), quantity::temperatureC,
                                        QStringLiteral("base_temperature"), QStringLiteral("###.0")),
                               temperature()),
                        DefaultValue::number(60, QStringLiteral("#,###")),
                        DefaultValue::number(15, QStringLiteral("#,###")));
}
BoxSpec suctionPressure(int index, const QString &mask)
{
    return within(inputRow(index, QStringLiteral("suctionPressure"), QStringLiteral("Suction Pressure [psig]"),
                           QStringLiteral("Suction Pressure [MPa]"), quantity::gaugePressureMpa,
                           QStringLiteral("suction_pressure"), mask),
                  gaugePressure());
}
BoxSpec suctionTemperature(int index, const QString &mask)
{
    return within(inputRow(index, QStringLiteral("suctionTemperature"),
                           fahrenheitOrCelsius(QStringLiteral("Suction Temperature"), false),
                           fahrenheitOrCelsius(QStringLiteral("Suction Temperature"), true), quantity::temperatureC,
                           QStringLiteral("suction_temperature"), mask),
                  temperature());
}
BoxSpec dischargePressure(int index, const QString &mask)
{
    return within(inputRow(index, QStringLiteral("dischargePressure"), QStringLiteral("Discharge Pressure [psig]"),
                           QStringLiteral("Discharge Pressure [MPa]"), quantity::gaugePressureMpa,
                           QStringLiteral("discharge_pressure"), mask),
                  gaugePressure());
}
BoxSpec capacity()
{
    return inputRow(5, QStringLiteral("capacity"), QStringLiteral("Capacity/Required Flow Rate [MMSCFD]"),
                    QStringLiteral("Capacity/Required Flow Rate [") + thousandSm3PerDay() + QLatin1Char(']'), standardFlow,
                    QStringLiteral("capacity"), QStringLiteral("#,##0.00"));
}
BoxSpec heatRatio(int index, const QString &mask)
{
    return inputRow(index, QStringLiteral("heatRatio"), QStringLiteral("Gas Specific Heat Ratio"), SameCaption,
                    quantity::heatRatio, QStringLiteral("specific_heat_ratio"), mask);
}
// A gravity or a molecular weight, as the gas list says: above zero either way (a molecular
// weight stands far above any gravity's ceiling). The report captions it by the list's pick.
BoxSpec gasValue(int index, const QString &mask)
{
    BoxSpec b = within(inputRow(index, QStringLiteral("gas"), GasGravityItem, SameCaption, quantity::gasGravity,
                                QStringLiteral("gas_specific_gravity"), mask),
                       Domain::positive());
    b.reportCaption = QStringLiteral("%2");
    b.reportPickRow = GasListRow;
    b.reportCaptionUnpicked = GasGravityItem;
    return b;
}
BoxSpec efficiency(int index, const char *id, const QString &caption, const char *column)
{
    return inputRow(index, QLatin1String(id), caption, SameCaption, quantity::reductionFactor, QLatin1String(column),
                    QStringLiteral("#,##0.000"));
}

BoxSpec suctionZ(int index)
{
    return hiddenIn(inputRow(index, QStringLiteral("z1"), QStringLiteral("Z1 - Compressibility Factor at Suction Conditions"),
                             SameCaption, quantity::compressibility, QStringLiteral("z_suction"), QStringLiteral("0.0000")),
                    "Frame2");
}
BoxSpec dischargeZ(int index)
{
    return hiddenIn(inputRow(index, QStringLiteral("z2"),
                             QStringLiteral("Z2 - Compressibility Factor at Discharge Conditions"), SameCaption,
                             quantity::compressibility, QStringLiteral("z_discharge"), QStringLiteral("0.0000")),
                    "Frame2");
}

BoxSpec dischargeTemperatureResult(int index, const QString &englishMask = QStringLiteral("#,##0.0"),
                                   const QString &metricMask = {})
{
    return resultRow(index, QStringLiteral("dischargeTemperature"),
                     fahrenheitOrCelsius(QStringLiteral("Discharge Temperature"), false),
                     fahrenheitOrCelsius(QStringLiteral("Discharge Temperature"), true), shownTemperatureC, englishMask,
                     metricMask);
}

QList<int> range(int from, int to)
{
    QList<int> l;
    for (int i = from; i <= to; ++i)
        l << i;
    return l;
}

// "Clear": empties the boxes named and the results, keeps the others (the base conditions)
// and the picks, and puts the focus into box 0.
Reaction clearInputs(QList<int> boxes)
{
    return Reaction::clear(QStringLiteral("Command4"), QStringLiteral("Clear"), std::move(boxes), {}, 0);
}

// The header's stops in Tab order: project name, location, notes.
QStringList headerTabOrder()
{
    return QStringList{QStringLiteral("Text5(0)"), QStringLiteral("Text5(1)"), QStringLiteral("RichTextBox1")};
}

// Text1(first) to Text1(last) by object name.
QStringList textBoxes(int first, int last)
{
    QStringList names;
    for (int i = first; i <= last; ++i)
        names << QStringLiteral("Text1(%1)").arg(i);
    return names;
}

// What every compressor window shares: buttons, store, frames, the record of inputs only.
void compressorWindow(CalculatorSpec &c, const char *formId, const QString &title, bool withFactors)
{
    c.formId = QLatin1String(formId);
    c.title = title;
    c.revisionSuffix = Revision;
    c.store = StorePair::Reports;
    c.listTable = QStringLiteral("projects_gas");
    c.headerCaptionNames = indexedNames(QStringLiteral("Label7"), {0, 1, 2, 3});
    c.calculateButton = QStringLiteral("Command1");
    c.reportButton = QStringLiteral("Command2");
    c.saveButton = QStringLiteral("Command3");
    c.resultsFrameCaption = QStringLiteral("Results: ");
    c.inputsFrameCaption = QStringLiteral("Input Parameters: ");
    c.storesInputsOnly = true;
    c.picksRestoreFirst = true;
    if (withFactors)
        c.frames << FrameSpec{QStringLiteral("Frame2"), QStringLiteral("Compressibilty Factors: "), FrameSpec::Place::Side};
    c.report.title = title;
    c.report.reference = GpsaAndAgaReference;
    c.report.sectionCaption = QStringLiteral("INPUT PARAMETERS:");
    c.report.revisionLabel = QStringLiteral("Revision: 11.0.0");
    c.report.revisionName = QStringLiteral("Label54");
    // Rows that do not apply print nothing.
    c.report.skipsRowsNotApplying = true;
}

struct Line {
    int box;
    int label;
    int field;
    int captionWidth = 4230;
    int valueLeft = 6390;
};

// Lines that follow one another down the page, the first at `top`, each next a line lower.
struct LineRun {
    int top;
    QList<Line> lines;
};

// The layouts' line pitch.
constexpr int LineStep = 360;

// The report's caption and value pairs, run by run; the common items are numbered after them.
void reportLines(ReportSpec &r, const QString &layout, int resultsTop, const QList<LineRun> &runs)
{
    r.layoutName = layout;
    r.resultsTop = resultsTop;
    for (const LineRun &run : runs) {
        QList<int> boxes;
        for (const Line &l : run.lines)
            boxes << l.box;
        const qsizetype first = r.rows.size();
        r.stepRows(boxes, run.top, LineStep);
        for (qsizetype i = 0; i < run.lines.size(); ++i) {
            const Line &l = run.lines[i];
            ReportRow &row = r.rows[first + i];
            row.captionName = QStringLiteral("Label%1").arg(l.label);
            row.valueName = QStringLiteral("Field%1").arg(l.field);
            row.captionBox = {2160, row.top, l.captionWidth, 270};
            row.valueBox = {l.valueLeft, row.top, 1440, 270};
        }
    }
    r.numberRows();
}

// ---- reading the boxes -------------------------------------------------------------

double gravityOf(const FormulaInputs &in, const char *gasId = "gas")
{
    const double v = in[QLatin1String(gasId)];
    return in.picked(QStringLiteral("gasBasis")) == 1 ? gasprops::relativeDensityFromMolecularWeight(v) : v;
}

// The compression as the boxes give it, in psig and °F (the rows convert Metric entries).
Compression compressionOf(const FormulaInputs &in, UnitSystem units, const char *gasId = "gas")
{
    Compression c;
    // The method's rule, not a conversion: Metric runs are worked at 14.73 psia.
    c.basePressure = units == UnitSystem::Metric ? MetricBasePressure : in[QStringLiteral("basePressure")];
    c.suctionPressure = in[QStringLiteral("suctionPressure")];
    c.dischargePressure = in[QStringLiteral("dischargePressure")];
    c.suctionTemperature = in[QStringLiteral("suctionTemperature")];
    c.heatRatio = in[QStringLiteral("heatRatio")];
    c.relativeDensity = gravityOf(in, gasId);
    if (in.picked(QStringLiteral("userSupplied")) == 1) {
        c.suctionZ = in[QStringLiteral("z1")];
        if (in.has(QStringLiteral("z2")))
            c.dischargeZ = in[QStringLiteral("z2")];
    }
    if (c.suctionPressure >= c.dischargePressure) {
        CalculatorMessage m;
        m.text = SuctionBelowDischargeMessage;
        throw m;
    }
    return c;
}

// The method's rule, not a conversion: Metric runs are worked at 60 °F.
double baseTemperatureOf(const FormulaInputs &in, UnitSystem units)
{
    return units == UnitSystem::Metric ? MetricBaseTemperature : in[QStringLiteral("baseTemperature")];
}

// ---- the windows -------------------------------------------------------------------

CalculatorSpec makeAdiabaticHead()
{
    CalculatorSpec c;
    compressorWindow(c, "frmCCAdiabaticHead", QStringLiteral("Centrifugal Compressor - Adiabatic Head"), true);
    c.table = QStringLiteral("cc_adiabatic_head");
    const QString pressureMask = QStringLiteral("#,###.00");
    c.boxes = {
        basePressure(),
        baseTemperature(),
        suctionPressure(2, pressureMask),
        suctionTemperature(3, pressureMask),
        dischargePressure(4, pressureMask),
        heatRatio(6, QStringLiteral("0.00")),
        gasBasisRow(GasListRow, 7),
        gasValue(7, QStringLiteral("#,##0.000")),
        efficiency(8, "adiabaticEfficiency", QStringLiteral("Adiabatic Efficiency (0.75 - 0.79)"), "adiabatic_efficiency"),
        compressibilityOptionRow(21, QStringLiteral("Frame2")),
        suctionZ(10),
        dischargeTemperatureResult(12),
        resultRow(13, QStringLiteral("suctionZ"), QStringLiteral("Z1 - Compressibility Factor at Suction Conditions"),
                  SameCaption, quantity::compressibility, QStringLiteral("0.0000")),
        resultRow(14, QStringLiteral("head"), QStringLiteral("Adiabatic Head [ft lbf/lbm]"),
                  QStringLiteral("Adiabatic Head [kJ/kg]"), specificHead, QStringLiteral("#,##0.00")),
        resultRow(15, QStringLiteral("horsepowerPerFlow"), QStringLiteral("Adiabatic GHP per Unit of the Flowrate [HP/MMSCFD]"),
                  QStringLiteral("Adiabatic GHP per Unit of the Flowrate [kW/") + thousandSm3PerDay() + QLatin1Char(']'),
                  powerPerFlow, QStringLiteral("#,##0.00"), QStringLiteral("#,##0.00000"))};
    c.inputOrder = {0, 1, 2, 3, 4, 6, 7, 8, 10};
    c.requiredBoxes = c.inputOrder;
    c.resultBoxes = range(12, 15);
    c.formula = [](const FormulaInputs &in, UnitSystem units) {
        const compressors::AdiabaticHead h =
            compressors::adiabaticHead(compressionOf(in, units), in[QStringLiteral("adiabaticEfficiency")]);
        return FormulaResults()
            .set(QStringLiteral("dischargeTemperature"), h.dischargeTemperature)
            .set(QStringLiteral("suctionZ"), h.suctionZ)
            .set(QStringLiteral("head"), h.head)
            .set(QStringLiteral("horsepowerPerFlow"), h.horsepowerPerFlow);
    };
    reportLines(c.report, QStringLiteral("rptCCAdiabaticHead"), 7470,
                {{3690,
                   {{.box = 0, .label = 35, .field = 1, .captionWidth = 4140},
                    {.box = 1, .label = 36, .field = 2},
                    {.box = 2, .label = 37, .field = 3},
                    {.box = 3, .label = 38, .field = 4},
                    {.box = 4, .label = 39, .field = 5},
                    {.box = 6, .label = 41, .field = 7},
                    {.box = 7, .label = 42, .field = 8},
                    {.box = 8, .label = 43, .field = 9},
                    {.box = 10, .label = 45, .field = 11, .captionWidth = 5130, .valueLeft = 7290}}},
                 {8010,
                   {{.box = 12, .label = 47, .field = 13, .captionWidth = 4140, .valueLeft = 6300},
                    {.box = 13, .label = 48, .field = 14, .captionWidth = 5220, .valueLeft = 7380},
                    {.box = 14, .label = 49, .field = 15, .captionWidth = 4140, .valueLeft = 6300},
                    {.box = 15, .label = 55, .field = 16, .captionWidth = 5310, .valueLeft = 7470}}}});
    c.report.notesBox = {2160, 10890, 7920, 1890};
    c.report.referencesBox = {2160, 12960, 7920, 990};
    // Its option clicks also empty its typed factor.
    c.reactions = {gasBasisEmpties(GasListRow, 7), typedFactorsShown(21, {10}, true),
                   clearInputs({2, 3, 4, 6, 7, 8, 10, 12, 13, 14, 15})};
    return c;
}

// The boxes the horsepower windows share, 0 to 9 and the two typed factors.
QList<BoxSpec> horsepowerInputs()
{
    const QString pressureMask = QStringLiteral("#,###.00");
    return {
        basePressure(),
        baseTemperature(),
        suctionPressure(2, pressureMask),
        suctionTemperature(3, pressureMask),
        dischargePressure(4, pressureMask),
        capacity(),
        heatRatio(6, QStringLiteral("0.00")),
        gasBasisRow(GasListRow, 7),
        gasValue(7, QStringLiteral("#,##0.000")),
        efficiency(8, "adiabaticEfficiency", QStringLiteral("Adiabatic Efficiency (0.75 - 0.79)"), "adiabatic_efficiency"),
        efficiency(9, "mechanicalEfficiency", QStringLiteral("Mechanical Efficiency (0.95 - 0.98)"),
                   "mechanical_efficiency")};
}

QList<BoxSpec> horsepowerResults(int first, const QString &kind)
{
    const QString unitFlow = kind + QStringLiteral(" GHP per Unit of the Flowrate [");
    return {resultRow(first, QStringLiteral("averageZ"), QStringLiteral("Zavg - Average Compressibility Factor"),
                      SameCaption, quantity::compressibility, QStringLiteral("0.0000")),
            resultRow(first + 1, QStringLiteral("head"), QStringLiteral("Adiabatic Head [ft lbf/lbm]"),
                      QStringLiteral("Adiabatic Head [kJ/kg]"), specificHead, QStringLiteral("#,##0.00")),
            resultRow(first + 2, QStringLiteral("horsepowerPerFlow"), unitFlow + QStringLiteral("HP/MMSCFD]"),
                      unitFlow + QStringLiteral("kW/") + thousandSm3PerDay() + QLatin1Char(']'), powerPerFlow,
                      QStringLiteral("#,##0.00"), QStringLiteral("#,##0.00000")),
            resultRow(first + 3, QStringLiteral("gasHorsepower"), QStringLiteral("GHP - %1 Gas Horsepower [HP]").arg(kind),
                      QStringLiteral("GHP - %1 Gas Horsepower [kW]").arg(kind), power, QStringLiteral("#,##0.00")),
            resultRow(first + 4, QStringLiteral("brakeHorsepower"),
                      QStringLiteral("BHP - %1 Brake Horsepower [HP]").arg(kind),
                      QStringLiteral("BHP - %1 Brake Horsepower [kW]").arg(kind), power, QStringLiteral("#,##0.00")),
            resultRow(first + 5, QStringLiteral("actualFlow"),
                      QStringLiteral("ACFM - Actual Flow Rate for Sizing [ft") + Cube + QStringLiteral("/min]"),
                      QStringLiteral("ACFM - Actual Flow Rate for Sizing [m") + Cube + QStringLiteral("/min]"), actualFlow,
                      QStringLiteral("#,##0.00"))};
}

// The horsepower results in working units; the rows show them in the window's.
template <typename Power> FormulaResults horsepowerResultsOf(const Power &h, FormulaResults results = {})
{
    return results.set(QStringLiteral("dischargeTemperature"), h.dischargeTemperature)
        .set(QStringLiteral("averageZ"), h.averageZ)
        .set(QStringLiteral("head"), h.head)
        .set(QStringLiteral("horsepowerPerFlow"), h.horsepowerPerFlow)
        .set(QStringLiteral("gasHorsepower"), h.gasHorsepower)
        .set(QStringLiteral("brakeHorsepower"), h.brakeHorsepower)
        .set(QStringLiteral("actualFlow"), h.actualFlow);
}

CalculatorSpec makeAdiabaticHorsepower()
{
    CalculatorSpec c;
    compressorWindow(c, "frmCCAdiabaticHorsepower", QStringLiteral("Centrifugal Compressor - Required Adiabatic Horsepower"),
                     true);
    c.table = QStringLiteral("cc_adiabatic_horsepower");
    c.boxes = horsepowerInputs();
    // The ratio opens at 1.30, natural gas's usual figure.
    for (BoxSpec &b : c.boxes)
        if (b.index == 6)
            b = withDefaults(b, DefaultValue::number(1.3, QStringLiteral("0.00")),
                             DefaultValue::number(1.3, QStringLiteral("0.00")));
    c.boxes << compressibilityOptionRow(21, QStringLiteral("Frame2")) << suctionZ(10) << dischargeZ(11)
            << dischargeTemperatureResult(12) << horsepowerResults(13, QStringLiteral("Adiabatic"));
    c.inputOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    c.requiredBoxes = c.inputOrder;
    c.resultBoxes = range(12, 18);
    c.formula = [](const FormulaInputs &in, UnitSystem units) {
        return horsepowerResultsOf(compressors::adiabaticHorsepower(
            compressionOf(in, units), baseTemperatureOf(in, units), in[QStringLiteral("capacity")],
            in[QStringLiteral("adiabaticEfficiency")], in[QStringLiteral("mechanicalEfficiency")]));
    };
    reportLines(c.report, QStringLiteral("rptCCAdiabaticHorsepower"), 8460,
                {{3690,
                   {{.box = 0, .label = 35, .field = 1, .captionWidth = 4140},
                    {.box = 1, .label = 36, .field = 2},
                    {.box = 2, .label = 37, .field = 3, .captionWidth = 3870},
                    {.box = 3, .label = 38, .field = 4, .captionWidth = 3870},
                    {.box = 4, .label = 39, .field = 5, .captionWidth = 3870},
                    {.box = 5, .label = 40, .field = 6},
                    {.box = 6, .label = 41, .field = 7},
                    {.box = 7, .label = 42, .field = 8},
                    {.box = 8, .label = 43, .field = 9},
                    {.box = 9, .label = 44, .field = 10},
                    {.box = 10, .label = 45, .field = 11},
                    {.box = 11, .label = 46, .field = 12}}},
                 {8820,
                   {{.box = 12, .label = 47, .field = 13, .captionWidth = 4140, .valueLeft = 6300},
                    {.box = 13, .label = 48, .field = 14, .captionWidth = 4140, .valueLeft = 6300},
                    {.box = 14, .label = 49, .field = 15, .captionWidth = 4140, .valueLeft = 6300},
                    {.box = 15, .label = 55, .field = 16, .captionWidth = 5310, .valueLeft = 7470},
                    {.box = 16, .label = 56, .field = 17, .captionWidth = 4140, .valueLeft = 6300},
                    {.box = 17, .label = 57, .field = 18, .captionWidth = 4140, .valueLeft = 6300},
                    {.box = 18, .label = 58, .field = 19, .captionWidth = 4140, .valueLeft = 6300}}}});
    c.report.notesBox = {2160, 11790, 7920, 990};
    c.report.referencesBox = {2160, 12960, 7920, 990};
    c.reactions = {gasBasisEmpties(GasListRow, 7), typedFactorsShown(21, {10, 11}), clearInputs(range(2, 18))};
    return c;
}

CalculatorSpec makePolytropicHorsepower()
{
    CalculatorSpec c;
    compressorWindow(c, "frmCCPolytropicHorsepower",
                     QStringLiteral("Centrifugal Compressor - Required Polytropic Horsepower"), true);
    c.table = QStringLiteral("cc_polytropic_horsepower");
    c.boxes = horsepowerInputs();
    // The list stands as box 7's caption; Label1(7) captions the polytropic efficiency.
    for (BoxSpec &b : c.boxes)
        if (b.index == 7)
            b.captionControl = QStringLiteral("lblGasValue");
    c.boxes << named(
                   efficiency(22, "polytropicEfficiency", QStringLiteral("Polytropic Efficiency"), "polytropic_efficiency"),
                   "Text2", "Label1(7)")
            << compressibilityOptionRow(21, QStringLiteral("Frame2")) << suctionZ(10) << dischargeZ(11)
            << resultRow(12, QStringLiteral("exponent"), QStringLiteral("Polytropic Exponent"), SameCaption,
                         quantity::heatRatio, QStringLiteral("0.000"))
            << dischargeTemperatureResult(13) << horsepowerResults(14, QStringLiteral("Polytropic"));
    c.inputOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 22, 10, 11};
    c.requiredBoxes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 22};
    c.resultBoxes = range(12, 19);
    c.formula = [](const FormulaInputs &in, UnitSystem units) {
        const compressors::PolytropicHorsepower h = compressors::polytropicHorsepower(
            compressionOf(in, units), baseTemperatureOf(in, units), in[QStringLiteral("capacity")],
            in[QStringLiteral("adiabaticEfficiency")], in[QStringLiteral("mechanicalEfficiency")],
            in[QStringLiteral("polytropicEfficiency")]);
        return horsepowerResultsOf(h, FormulaResults().set(QStringLiteral("exponent"), h.exponent));
    };
    reportLines(c.report, QStringLiteral("rptCCPolytropicHorsepower"), 8820,
                {{3690,
                   {{.box = 0, .label = 35, .field = 1, .captionWidth = 4140},
                    {.box = 1, .label = 36, .field = 2},
                    {.box = 2, .label = 37, .field = 3},
                    {.box = 3, .label = 38, .field = 4},
                    {.box = 4, .label = 39, .field = 5},
                    {.box = 5, .label = 40, .field = 6},
                    {.box = 6, .label = 41, .field = 7},
                    {.box = 7, .label = 42, .field = 8},
                    {.box = 8, .label = 43, .field = 9},
                    {.box = 9, .label = 44, .field = 10},
                    {.box = 22, .label = 60, .field = 21},
                    {.box = 10, .label = 45, .field = 11},
                    {.box = 11, .label = 46, .field = 12}}},
                 {9180,
                   {{.box = 12, .label = 47, .field = 13, .captionWidth = 4140, .valueLeft = 6300},
                    {.box = 13, .label = 48, .field = 14, .captionWidth = 4140, .valueLeft = 6300},
                    {.box = 14, .label = 49, .field = 15, .captionWidth = 4140, .valueLeft = 6300},
                    {.box = 15, .label = 55, .field = 16, .captionWidth = 5310, .valueLeft = 7470},
                    {.box = 16, .label = 56, .field = 17, .captionWidth = 5310, .valueLeft = 7470},
                    {.box = 17, .label = 57, .field = 18, .captionWidth = 4140, .valueLeft = 6300},
                    {.box = 18, .label = 58, .field = 19, .captionWidth = 4140, .valueLeft = 6300},
                    {.box = 19, .label = 59, .field = 20, .captionWidth = 4140, .valueLeft = 6300}}}});
    c.report.notesBox = {2160, 12060, 7920, 810};
    c.report.referencesBox = {2160, 12960, 7920, 990};
    c.reactions = {gasBasisEmpties(GasListRow, 7), typedFactorsShown(21, {10, 11}), clearInputs(range(2, 19) << 22)};
    // Tab runs through the header and the inputs to "Calculate"; the other controls follow.
    c.tabOrder = headerTabOrder() << textBoxes(0, 9) << QStringLiteral("Text2") << c.calculateButton;
    return c;
}

const QStringList PistonActingTypes{QStringLiteral("Single-Acting Piston Compressing on the Outer End Only"),
                                    QStringLiteral("Single-Acting Piston Compressing on the Crank/Frame End Only"),
                                    QStringLiteral("Double-Acting Piston Without Tail Rod"),
                                    QStringLiteral("Double-Acting Piston With a Tail Rod")};

// A cylinder's length in inches, or in mm in Metric.
BoxSpec length(int index, const char *id, const QString &caption, const Quantity &q, const char *column,
               const QString &mask)
{
    return inputRow(index, QLatin1String(id), caption + QStringLiteral(" [in]"), caption + QStringLiteral(" [mm]"), q,
                    QLatin1String(column), mask);
}

CalculatorSpec makeCylinderCapacity()
{
    CalculatorSpec c;
    compressorWindow(c, "frmRCCylinderCapacity",
                     QStringLiteral("Reciprocating Compressor - Cylinder/Equivalent Capacity & Horsepower"), false);
    c.table = QStringLiteral("rc_cylinder_capacity");
    c.frames << FrameSpec{QStringLiteral("Frame2"), QStringLiteral("Compressibilty Factors Calculation Method: "),
                          FrameSpec::Place::Side};
    // The acting type's list stands across a frame of its own within the inputs, the frame's
    // caption its own, so the long entries widen no column of boxes.
    const QString actingCaption = QStringLiteral("Select Piston Acting Compression Type: ");
    FrameSpec actingFrame{QStringLiteral("fraCompressionType"), actingCaption, FrameSpec::Place::WithinFrame};
    actingFrame.within = c.inputsFrameName;
    c.frames << actingFrame;
    // The header over the inputs; the compressibility method, the results and the buttons
    // beside them.
    c.layout = {Placement::header(),
                Placement::frame(c.inputsFrameName),
                Placement::frame(QStringLiteral("Frame2"), {}, 1),
                Placement::frame(c.resultsFrameName, {}, 1),
                Placement::buttonRow({QStringLiteral("Command4"), c.saveButton, c.reportButton, c.calculateButton}, {}, 1)};
    BoxSpec acting =
        makeBox(25, actingCaption, actingCaption, QStringLiteral("cbo_compression_type"), {}, ColumnKind::Integer);
    acting.id = QStringLiteral("acting");
    acting.rowKind = RowKind::List;
    acting.control = QStringLiteral("cboCompressionType");
    acting.captionControl = QStringLiteral("lblCompressionType");
    acting.items = PistonActingTypes;
    acting.frame = actingFrame.name;
    acting.acrossFrame = true;
    acting.reportCaption = QStringLiteral("Piston Acting Type: %2");
    acting.reportPickRow = acting.index;
    acting = withDefaults(acting, DefaultValue::number(0, {}), DefaultValue::number(0, {}));
    // A rod of 0 is a piston without one.
    BoxSpec rod = within(length(6, "rodDiameter", QStringLiteral("Piston Rod Diameter"), cylinderDiameterMm,
                                "rod_diameter", QStringLiteral("0.00")),
                         Domain::nonNegative());
    rod.hidden = true;
    BoxSpec gas = named(gasValue(22, QStringLiteral("0.000")), "Text2", "lblGasValue");
    const QString pressureMask = QStringLiteral("#,##0.0");
    BoxSpec z1 = named(suctionZ(23), "Text3(0)", "Label2(0)");
    BoxSpec z2 = named(dischargeZ(24), "Text3(1)", "Label2(1)");
    const QString ft3 = QStringLiteral("[ft") + Cube + QStringLiteral("/min]");
    const QString m3 = QStringLiteral("[m") + Cube + QStringLiteral("/min]");
    c.boxes = {
        basePressure(),
        baseTemperature(),
        acting,
        length(2, "bore", QStringLiteral("Bore/Cylinder Inside Diameter"), cylinderDiameterMm, "bore_diameter",
               QStringLiteral("#,###.00")),
        length(3, "stroke", QStringLiteral("Stroke/Travel Length of Piston"), strokeMm, "stroke",
               QStringLiteral("#,###.00")),
        inputRow(4, QStringLiteral("speed"), QStringLiteral("Rotational Speed [rpm]"), SameCaption, rotationalSpeed,
                 QStringLiteral("rotational_speed"), QStringLiteral("#,###")),
        // A cylinder without clearance is the ideal one: zero stands within the percent.
        inputRow(5, QStringLiteral("clearance"), QStringLiteral("Cylinder Clearance [%]"), SameCaption, quantity::percent,
                 QStringLiteral("cylinder_clearance"), QStringLiteral("#,##0.00")),
        rod,
        suctionPressure(7, pressureMask),
        suctionTemperature(8, pressureMask),
        dischargePressure(9, pressureMask),
        gasBasisRow(GasListRow, 22),
        gas,
        heatRatio(10, QStringLiteral("0.000")),
        efficiency(11, "mechanicalEfficiency", QStringLiteral("Compressor Mechanical Efficiency"), "mechanical_efficiency"),
        compressibilityOptionRow(21, QStringLiteral("Frame2")),
        z1,
        z2,
        resultRow(12, QStringLiteral("displacement"), QStringLiteral("Piston Displacement ") + ft3,
                  QStringLiteral("Piston Displacement ") + m3, actualFlow, QStringLiteral("#,##0.00"),
                  QStringLiteral("#,##0.000")),
        dischargeTemperatureResult(13, QStringLiteral("#,##0.00"), QStringLiteral("#,##0.0")),
        resultRow(14, QStringLiteral("suctionZ"), QStringLiteral("Z1 - Compressibility Factor at Suction"), SameCaption,
                  quantity::compressibility, QStringLiteral("0.0000")),
        resultRow(15, QStringLiteral("dischargeZ"), QStringLiteral("Z2 - Compressibility Factor at Discharge"), SameCaption,
                  quantity::compressibility, QStringLiteral("0.0000")),
        resultRow(16, QStringLiteral("volumetricEfficiency"), QStringLiteral("Volumetric Efficiency [%]"), SameCaption,
                  quantity::percent, QStringLiteral("#,##0.00")),
        resultRow(17, QStringLiteral("capacity"), QStringLiteral("Cylinder Capacity ") + ft3,
                  QStringLiteral("Cylinder Capacity ") + m3, actualFlow, QStringLiteral("#,##0.0"),
                  QStringLiteral("#,##0.000")),
        resultRow(18, QStringLiteral("equivalentCapacity"), QStringLiteral("Equivalent Capacity [MMSCFD]"),
                  QStringLiteral("Equivalent Capacity [") + thousandSm3PerDay() + QLatin1Char(']'), standardFlow,
                  QStringLiteral("#,##0.000")),
        resultRow(19, QStringLiteral("brakeHorsepower"), QStringLiteral("Cylinder Brake Horsepower Required [HP]"),
                  QStringLiteral("Cylinder Brake Horsepower Required [kW]"), power, QStringLiteral("#,##0.0"))};
    c.inputOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 22, 10, 11, 23, 24};
    c.requiredBoxes = c.inputOrder;
    c.resultBoxes = range(12, 19);
    c.formula = [](const FormulaInputs &in, UnitSystem units) {
        compressors::Cylinder cyl;
        cyl.acting = compressors::PistonActing(in.picked(QStringLiteral("acting")));
        cyl.bore = in[QStringLiteral("bore")];
        cyl.stroke = in[QStringLiteral("stroke")];
        cyl.speed = in[QStringLiteral("speed")];
        cyl.clearance = in[QStringLiteral("clearance")];
        cyl.rodDiameter = cyl.acting == compressors::PistonActing::OuterEnd ? 0 : in[QStringLiteral("rodDiameter")];
        const compressors::CylinderCapacity r = compressors::cylinderCapacity(
            cyl, compressionOf(in, units), baseTemperatureOf(in, units), in[QStringLiteral("mechanicalEfficiency")]);
        return FormulaResults()
            .set(QStringLiteral("displacement"), r.displacement)
            .set(QStringLiteral("dischargeTemperature"), r.dischargeTemperature)
            .set(QStringLiteral("suctionZ"), r.suctionZ)
            .set(QStringLiteral("dischargeZ"), r.dischargeZ)
            .set(QStringLiteral("volumetricEfficiency"), r.volumetricEfficiency)
            .set(QStringLiteral("capacity"), r.capacity)
            .set(QStringLiteral("equivalentCapacity"), r.equivalentCapacity)
            .set(QStringLiteral("brakeHorsepower"), r.brakeHorsepower);
    };
    // The acting type's line leads the inputs under "INPUT PARAMETERS:", a line below it as in
    // the other compressor reports, not printed over it.
    reportLines(c.report, QStringLiteral("rptRCCylinderCapacity"), 8820,
                {{3690,
                   {{.box = 25, .label = 59, .field = 22, .captionWidth = 8000},
                    {.box = 0, .label = 35, .field = 1, .captionWidth = 4140},
                    {.box = 1, .label = 36, .field = 2},
                    {.box = 2, .label = 37, .field = 3},
                    {.box = 3, .label = 38, .field = 4},
                    {.box = 4, .label = 39, .field = 5},
                    {.box = 5, .label = 40, .field = 6},
                    {.box = 6, .label = 41, .field = 7},
                    {.box = 7, .label = 42, .field = 8},
                    {.box = 8, .label = 43, .field = 9},
                    {.box = 9, .label = 44, .field = 10},
                    {.box = 22, .label = 45, .field = 11},
                    {.box = 10, .label = 46, .field = 12},
                    {.box = 11, .label = 47, .field = 13}}},
                 {9180,
                   {{.box = 12, .label = 48, .field = 14, .captionWidth = 4140, .valueLeft = 6300},
                    {.box = 13, .label = 49, .field = 15, .captionWidth = 4140, .valueLeft = 6300},
                    {.box = 14, .label = 55, .field = 16, .captionWidth = 4140, .valueLeft = 6300},
                    {.box = 15, .label = 56, .field = 17, .captionWidth = 4140, .valueLeft = 6300},
                    {.box = 16, .label = 57, .field = 18, .captionWidth = 4140, .valueLeft = 6300},
                    {.box = 17, .label = 58, .field = 19, .captionWidth = 4140, .valueLeft = 6300},
                    {.box = 18, .label = 60, .field = 20, .captionWidth = 4140, .valueLeft = 6300},
                    {.box = 19, .label = 61, .field = 21, .captionWidth = 4140, .valueLeft = 6300}}}});
    c.report.notesBox = {2160, 12060, 7920, 810};
    c.report.referencesBox = {2160, 12960, 7920, 990};
    // The longest title of the compressors: its line reaches to the frame's right rule.
    c.report.titleWidth = 9180;
    // The rod diameter applies to a piston with a rod in its compression end: every acting
    // type but the first. The focus stays on the list.
    Reaction rodShown = Reaction::showRows(25, {1, 2, 3}, {6});
    rodShown.focusesShown = false;
    c.reactions = {gasBasisEmpties(GasListRow, 22), typedFactorsShown(21, {23, 24}), rodShown,
                   clearInputs(range(2, 19) << 22 << 23 << 24)};
    // Tab runs through the header, the cylinder and the gas to "Calculate"; the other
    // controls follow.
    c.tabOrder = headerTabOrder() << textBoxes(0, 1) << acting.control << textBoxes(2, 9) << gas.control
                                  << textBoxes(10, 11) << c.calculateButton;
    return c;
}

CalculatorSpec makeFanLaws()
{
    CalculatorSpec c;
    compressorWindow(c, "frmCCFanLaws", QStringLiteral("Centrifugal Compressor - Fan Laws"), false);
    c.table = QStringLiteral("cc_fan_laws");
    c.report.reference =
        QStringLiteral("Reference:  Engineering Data Book, Volume 1, Gas Processors Suppliers Association, Tenth Ravovod");
    const QString mask = QStringLiteral("#,##0.0");
    const auto flow = [](const char *which) {
        return QStringLiteral("%1 Flow Rate [").arg(QLatin1String(which)) + thousandSm3PerDay() + QLatin1Char(']');
    };
    // The laws take no units: each value is worked and shown as typed. A flow is not
    // negative; an impeller that turns lifts a head and draws a power, all above zero.
    const Quantity flowAsTyped = quantity::sameIn(Quantity::Kind::FlowRate);
    const Quantity headAsTyped = quantity::sameIn(Quantity::Kind::Head);
    const Quantity powerAsTyped = quantity::sameIn(Quantity::Kind::Power);
    c.boxes = {inputRow(0, QStringLiteral("q1"), QStringLiteral("Q1 - Initial Flow Rate [MMSCFD]"), flow("Q1 - Initial"),
                        flowAsTyped, QStringLiteral("Q1"), mask),
               inputRow(1, QStringLiteral("h1"), QStringLiteral("H1 - Initial Compressor Head [ft lbf/lbm]"),
                        QStringLiteral("H1 - Initial Compressor Head [kJ/kg]"), headAsTyped, QStringLiteral("H1"), mask),
               inputRow(2, QStringLiteral("bhp1"), QStringLiteral("BHP1 - Initial Shaft Horsepower [HP]"),
                        QStringLiteral("BHP1 - Initial Shaft Horsepower [kW]"), powerAsTyped, QStringLiteral("HP1"),
                        mask),
               inputRow(3, QStringLiteral("n1"), QStringLiteral("N1 - Initial Impeller Rotational Speed [rpm]"),
                        SameCaption, quantity::speed, QStringLiteral("N1"), mask),
               inputRow(4, QStringLiteral("n2"), QStringLiteral("N2 - Final Impeller Rotational Speed [rpm]"),
                        SameCaption, quantity::speed, QStringLiteral("N2"), mask),
               resultRow(5, QStringLiteral("q2"), QStringLiteral("Q2 - Final Flow Rate [MMSCFD]"), flow("Q2 - Final"),
                         flowAsTyped, mask),
               resultRow(6, QStringLiteral("h2"), QStringLiteral("H2 - Final Compressor Head [ft lbf/lbm]"),
                         QStringLiteral("H2 - Final Compressor Head [kJ/kg]"), headAsTyped, mask),
               resultRow(7, QStringLiteral("bhp2"), QStringLiteral("BHP2 - Final Shaft Horsepower [HP]"),
                         QStringLiteral("BHP2 - Final Shaft Horsepower [kW]"), powerAsTyped, mask)};
    c.inputOrder = range(0, 4);
    c.requiredBoxes = c.inputOrder;
    c.resultBoxes = range(5, 7);
    // The laws take no units: each result is in the units of its input.
    c.formula = [](const FormulaInputs &in, UnitSystem) {
        const compressors::FanLaws f =
            compressors::fanLaws(in[QStringLiteral("q1")], in[QStringLiteral("h1")], in[QStringLiteral("bhp1")],
                                 in[QStringLiteral("n1")], in[QStringLiteral("n2")]);
        return FormulaResults()
            .set(QStringLiteral("q2"), f.flow)
            .set(QStringLiteral("h2"), f.head)
            .set(QStringLiteral("bhp2"), f.power);
    };
    reportLines(c.report, QStringLiteral("rptCCFanLaws"), 5670,
                {{3690,
                   {{.box = 0, .label = 35, .field = 1},
                    {.box = 1, .label = 36, .field = 2},
                    {.box = 2, .label = 37, .field = 3},
                    {.box = 3, .label = 38, .field = 4},
                    {.box = 4, .label = 39, .field = 5}}},
                 {6120,
                   {{.box = 5, .label = 40, .field = 6},
                    {.box = 6, .label = 41, .field = 7},
                    {.box = 7, .label = 42, .field = 8}}}});
    c.reactions = {clearInputs(range(1, 7))};
    return c;
}

} // namespace

BoxSpec gasBasisRow(int index, int gasBox)
{
    BoxSpec b =
        makeBox(index, GasGravityItem, GasGravityItem, QStringLiteral("cbo_gas_specific_gravity"), {}, ColumnKind::Integer);
    b.id = QStringLiteral("gasBasis");
    b.rowKind = RowKind::List;
    b.control = QStringLiteral("cboGasRelativeGravity");
    b.captionControl = QStringLiteral("lblGasRelativeGravity");
    b.items = QStringList{GasGravityItem, GasMolecularWeightItem};
    b.width = 260;
    b.besideRow = gasBox;
    return withDefaults(b, DefaultValue::number(0, {}), DefaultValue::number(0, {}));
}

BoxSpec compressibilityOptionRow(int index, const QString &frame)
{
    const QString caption = QStringLiteral("Compressibilty Factors: ");
    BoxSpec b = makeBox(index, caption, caption, QStringLiteral("z_option_2"), {}, ColumnKind::Integer);
    b.id = QStringLiteral("userSupplied");
    b.rowKind = RowKind::OptionGroup;
    b.control = QStringLiteral("Option%1"); // Option1, Option2
    b.captionControl = QStringLiteral("lblCompressibility");
    b.frame = frame;
    b.acrossFrame = true;
    b.items = QStringList{QStringLiteral("Calculate Automatically Using CNGA - GPSA Approximation"),
                          QStringLiteral("User Supplied")};
    return withDefaults(b, DefaultValue::number(0, {}), DefaultValue::number(0, {}));
}

Reaction gasBasisEmpties(int list, int gasBox) { return Reaction::emptyRows(list, {gasBox}); }

Reaction typedFactorsShown(int option, QList<int> factors, bool emptiesFactors)
{
    Reaction r = Reaction::showRows(option, {1}, std::move(factors));
    r.emptiesWhenShown = emptiesFactors;
    r.whenSetInCode = true;
    return r;
}

const CalculatorSpec &adiabaticHeadSpec()
{
    static const CalculatorSpec s = makeAdiabaticHead();
    return s;
}
const CalculatorSpec &adiabaticHorsepowerSpec()
{
    static const CalculatorSpec s = makeAdiabaticHorsepower();
    return s;
}
const CalculatorSpec &polytropicHorsepowerSpec()
{
    static const CalculatorSpec s = makePolytropicHorsepower();
    return s;
}
const CalculatorSpec &cylinderCapacitySpec()
{
    static const CalculatorSpec s = makeCylinderCapacity();
    return s;
}
const CalculatorSpec &fanLawsSpec()
{
    static const CalculatorSpec s = makeFanLaws();
    return s;
}
