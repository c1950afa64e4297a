#include "calc/compressors/compressor_descriptions.h"

#include <limits>

#include "calc/compressors/compressor_formulas.h"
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

constexpr double NoFloor = -std::numeric_limits<double>::infinity();
// Metric runs are worked at 14.73 psia and 60 °F, whatever the base boxes hold.
constexpr double MetricBasePressure = 14.73;
constexpr double MetricBaseTemperature = 60;
constexpr double KwPerHp = 0.74569987;
constexpr double KjPerKgPerFtLbfPerLbm = 0.002989;
constexpr double ThousandSm3PerDayPerMmscfd = 28.32784;
constexpr double M3PerFt3 = 0.0283168;
constexpr double MpaPerPsi = 0.006894757;
constexpr double MmPerIn = 25.4;

QString fahrenheitOrCelsius(const QString &text, bool metric)
{
    return text + QStringLiteral(" [") + Degree + (metric ? QStringLiteral("C]") : QStringLiteral("F]"));
}
QString thousandSm3PerDay() { return QStringLiteral("10") + Cube + QStringLiteral(" Sm ") + Cube + QStringLiteral("/day"); }

BoxSpec row(int index, const char *id, const QString &english, const QString &metric, const char *column,
            const QString &restoreMask, Domain domain = Domain::any())
{
    BoxSpec b = makeBox(index, english, metric.isEmpty() ? english : metric, column ? QLatin1String(column) : QString(),
                        restoreMask);
    b.id = QLatin1String(id);
    b.domain = domain;
    return b;
}

BoxSpec result(int index, const char *id, const QString &english, const QString &metric, const QString &englishMask,
               const QString &metricMask = {})
{
    BoxSpec b = asResult(makeBox(index, english, metric.isEmpty() ? english : metric), englishMask, metricMask);
    b.id = QLatin1String(id);
    return b;
}

BoxSpec hiddenIn(BoxSpec b, const char *frame)
{
    b.hidden = true;
    b.frame = QLatin1String(frame);
    return b;
}

BoxSpec named(BoxSpec b, const char *control, const char *captionControl, bool selectsAll = false)
{
    b.control = QLatin1String(control);
    b.captionControl = QLatin1String(captionControl);
    b.selectsAll = selectsAll;
    return b;
}

// An absolute pressure above zero: a gauge pressure above minus the base pressure (box 0)
// in English; above minus 14.73 psia, in MPa, in Metric.
Domain gaugePressure() { return Domain::above(0, -MetricBasePressure * MpaPerPsi, 0, -1); }
// °F + 460 above zero (°C in Metric).
Domain temperature() { return Domain::above(-compressors::RankineOffset, (-compressors::RankineOffset - 32) / 1.8); }

BoxSpec basePressure()
{
    return withDefaults(row(0, "basePressure", QStringLiteral("Base Pressure [psia]"), QStringLiteral("Base Pressure [kPa]"),
                            "base_pressure", QStringLiteral("#,##0.00"), Domain::above(0, NoFloor)),
                        DefaultValue::number(14.73, QStringLiteral("#,###.00")),
                        DefaultValue::number(101.325, QStringLiteral("#,###.000")));
}
BoxSpec baseTemperature()
{
    return withDefaults(row(1, "baseTemperature", fahrenheitOrCelsius(QStringLiteral("Base Temperature"), false),
                            fahrenheitOrCelsius(QStringLiteral("Base Temperature"), true), "base_temperature",
                            QStringLiteral("###.0"), Domain::above(-compressors::RankineOffset, NoFloor)),
                        DefaultValue::number(60, QStringLiteral("#,###")),
                        DefaultValue::number(15, QStringLiteral("#,###")));
}
BoxSpec suctionPressure(int index, const QString &mask)
{
    return row(index, "suctionPressure", QStringLiteral("Suction Pressure [psig]"), QStringLiteral("Suction Pressure [MPa]"),
               "suction_pressure", mask, gaugePressure());
}
BoxSpec suctionTemperature(int index, const QString &mask)
{
    return row(index, "suctionTemperature", fahrenheitOrCelsius(QStringLiteral("Suction Temperature"), false),
               fahrenheitOrCelsius(QStringLiteral("Suction Temperature"), true), "suction_temperature", mask, temperature());
}
BoxSpec dischargePressure(int index, const QString &mask)
{
    return row(index, "dischargePressure", QStringLiteral("Discharge Pressure [psig]"),
               QStringLiteral("Discharge Pressure [MPa]"), "discharge_pressure", mask, gaugePressure());
}
BoxSpec capacity()
{
    return row(5, "capacity", QStringLiteral("Capacity/Required Flow Rate [MMSCFD]"),
               QStringLiteral("Capacity/Required Flow Rate [") + thousandSm3PerDay() + QLatin1Char(']'), "capacity",
               QStringLiteral("#,##0.00"), Domain::nonNegative());
}
BoxSpec heatRatio(int index, const QString &mask)
{
    return row(index, "heatRatio", QStringLiteral("Gas Specific Heat Ratio"), SameCaption, "specific_heat_ratio", mask,
               Domain::positive());
}
BoxSpec gasValue(int index, const QString &mask)
{
    return row(index, "gas", GasGravityItem, SameCaption, "gas_specific_gravity", mask, Domain::positive());
}
BoxSpec efficiency(int index, const char *id, const QString &caption, const char *column)
{
    return row(index, id, caption, SameCaption, column, QStringLiteral("#,##0.000"), Domain::positive());
}

BoxSpec suctionZ(int index)
{
    BoxSpec b = row(index, "z1", QStringLiteral("Z1 - Compressibility Factor at Suction Conditions"), SameCaption,
                    "z_suction", QStringLiteral("0.0000"), Domain::positive());
    return hiddenIn(b, "Frame2");
}
BoxSpec dischargeZ(int index)
{
    BoxSpec b = row(index, "z2", QStringLiteral("Z2 - Compressibility Factor at Discharge Conditions"), SameCaption,
                    "z_discharge", QStringLiteral("0.0000"), Domain::positive());
    return hiddenIn(b, "Frame2");
}

QList<int> range(int from, int to)
{
    QList<int> l;
    for (int i = from; i <= to; ++i)
        l << i;
    return l;
}

// What every compressor window shares: buttons, store, frames, the record of inputs only.
void compressorWindow(CompressorSpec &s, const char *formId, const QString &title, bool withFactors)
{
    CalculatorSpec &c = s.calc;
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
    c.storesInputsOnly = true;
    c.picksRestoreFirst = true;
    if (withFactors)
        c.frames << FrameSpec{QStringLiteral("Frame2"), QStringLiteral("Compressibilty Factors: "), FrameSpec::Place::Side};
    c.report.title = title;
    c.report.reference = GpsaAndAgaReference;
    c.report.sectionCaption = QStringLiteral("INPUT PARAMETERS:");
    c.report.revisionLabel = QStringLiteral("Revision: 11.0.0");
    c.report.revisionName = QStringLiteral("Label54");
}

struct Line {
    int box;
    int label;
    int field;
    int top;
    int captionWidth = 4230;
    int valueLeft = 6390;
};

// The report's caption and value pairs; the common items are numbered after them.
void reportLines(ReportSpec &r, const QString &layout, int resultsTop, const QList<Line> &lines)
{
    r.layoutName = layout;
    r.resultsTop = resultsTop;
    for (const Line &l : lines) {
        ReportRow row;
        row.box = l.box;
        row.top = l.top;
        row.captionName = QStringLiteral("Label%1").arg(l.label);
        row.valueName = QStringLiteral("Field%1").arg(l.field);
        row.captionBox = {2160, l.top, l.captionWidth, 270};
        row.valueBox = {l.valueLeft, l.top, 1440, 270};
        r.rows << row;
    }
    r.numberRows();
}

// ---- reading the boxes -------------------------------------------------------------

double gravityOf(const FormulaInputs &in, const char *gasId = "gas")
{
    const double v = in[QLatin1String(gasId)];
    return in.picked(QStringLiteral("gasBasis")) == 1 ? gasprops::relativeDensityFromMolecularWeight(v) : v;
}

// The compression as the boxes give it, in psig, °F; Metric converted on the way in.
Compression compressionOf(const FormulaInputs &in, UnitSystem units, const char *gasId = "gas")
{
    const bool metric = units == UnitSystem::Metric;
    Compression c;
    c.basePressure = metric ? MetricBasePressure : in[QStringLiteral("basePressure")];
    c.suctionPressure = in[QStringLiteral("suctionPressure")] / (metric ? MpaPerPsi : 1);
    c.dischargePressure = in[QStringLiteral("dischargePressure")] / (metric ? MpaPerPsi : 1);
    const double ts = in[QStringLiteral("suctionTemperature")];
    c.suctionTemperature = metric ? 9.0 / 5.0 * ts + 32 : ts;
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

double baseTemperatureOf(const FormulaInputs &in, UnitSystem units)
{
    return units == UnitSystem::Metric ? MetricBaseTemperature : in[QStringLiteral("baseTemperature")];
}

double shownTemperature(double fahrenheit, UnitSystem units)
{
    return units == UnitSystem::Metric ? (fahrenheit - 32) / 1.8 : fahrenheit;
}

bool isMetric(UnitSystem units) { return units == UnitSystem::Metric; }

// ---- the windows -------------------------------------------------------------------

CompressorSpec makeAdiabaticHead()
{
    CompressorSpec s;
    compressorWindow(s, "frmCCAdiabaticHead", QStringLiteral("Centrifugal Compressor - Adiabatic Head"), true);
    CalculatorSpec &c = s.calc;
    c.table = QStringLiteral("cc_adiabatic_head");
    const QString pressureMask = QStringLiteral("#,###.00");
    c.boxes = {
        basePressure(),
        baseTemperature(),
        suctionPressure(2, pressureMask),
        suctionTemperature(3, pressureMask),
        dischargePressure(4, pressureMask),
        heatRatio(6, QStringLiteral("0.00")),
        gasBasisRow(20),
        gasValue(7, QStringLiteral("#,##0.000")),
        efficiency(8, "adiabaticEfficiency", QStringLiteral("Adiabatic Efficiency (0.75 - 0.79)"), "adiabatic_efficiency"),
        compressibilityOptionRow(21, QStringLiteral("Frame2")),
        suctionZ(10),
        result(12, "dischargeTemperature", fahrenheitOrCelsius(QStringLiteral("Discharge Temperature"), false),
               fahrenheitOrCelsius(QStringLiteral("Discharge Temperature"), true), QStringLiteral("#,##0.0")),
        result(13, "suctionZ", QStringLiteral("Z1 - Compressibility Factor at Suction Conditions"), SameCaption,
               QStringLiteral("0.0000")),
        result(14, "head", QStringLiteral("Adiabatic Head [ft lbf/lbm]"), QStringLiteral("Adiabatic Head [kJ/kg]"),
               QStringLiteral("#,##0.00")),
        result(15, "horsepowerPerFlow", QStringLiteral("Adiabatic GHP per Unit of the Flowrate [HP/MMSCFD]"),
               QStringLiteral("Adiabatic GHP per Unit of the Flowrate [kW/") + thousandSm3PerDay() + QLatin1Char(']'),
               QStringLiteral("#,##0.00"), QStringLiteral("#,##0.00000"))};
    c.inputOrder = {0, 1, 2, 3, 4, 6, 7, 8, 10};
    c.requiredBoxes = c.inputOrder;
    c.resultBoxes = range(12, 15);
    c.formula = [](const FormulaInputs &in, UnitSystem units) {
        const compressors::AdiabaticHead h =
            compressors::adiabaticHead(compressionOf(in, units), in[QStringLiteral("adiabaticEfficiency")]);
        const bool m = isMetric(units);
        return FormulaResults()
            .set(QStringLiteral("dischargeTemperature"), shownTemperature(h.dischargeTemperature, units))
            .set(QStringLiteral("suctionZ"), h.suctionZ)
            .set(QStringLiteral("head"), m ? h.head * KjPerKgPerFtLbfPerLbm : h.head)
            .set(QStringLiteral("horsepowerPerFlow"),
                 m ? KwPerHp / ThousandSm3PerDayPerMmscfd * h.horsepowerPerFlow : h.horsepowerPerFlow);
    };
    reportLines(c.report, QStringLiteral("rptCCAdiabaticHead"), 7470,
                {{0, 35, 1, 3690, 4140},
                 {1, 36, 2, 4050},
                 {2, 37, 3, 4410},
                 {3, 38, 4, 4770},
                 {4, 39, 5, 5130},
                 {6, 41, 7, 5490},
                 {7, 42, 8, 5850},
                 {8, 43, 9, 6210},
                 {10, 45, 11, 6570, 5130, 7290},
                 {12, 47, 13, 8010, 4140, 6300},
                 {13, 48, 14, 8370, 5220, 7380},
                 {14, 49, 15, 8730, 4140, 6300},
                 {15, 55, 16, 9090, 5310, 7470}});
    c.report.notesBox = {2160, 10890, 7920, 1890};
    c.report.referencesBox = {2160, 12960, 7920, 990};
    s.rows.gasList = 20;
    s.rows.gasBox = 7;
    s.rows.zOption = 21;
    s.rows.zBoxes = {10};
    s.rows.optionEmptiesZ = true;
    s.rows.clearedBoxes = {2, 3, 4, 6, 7, 8, 10, 12, 13, 14, 15};
    return s;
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
        gasBasisRow(20),
        gasValue(7, QStringLiteral("#,##0.000")),
        efficiency(8, "adiabaticEfficiency", QStringLiteral("Adiabatic Efficiency (0.75 - 0.79)"), "adiabatic_efficiency"),
        efficiency(9, "mechanicalEfficiency", QStringLiteral("Mechanical Efficiency (0.95 - 0.98)"),
                   "mechanical_efficiency")};
}

QList<BoxSpec> horsepowerResults(int first, const QString &kind)
{
    const QString unitFlow = kind + QStringLiteral(" GHP per Unit of the Flowrate [");
    return {result(first, "averageZ", QStringLiteral("Zavg - Average Compressibility Factor"), SameCaption,
                   QStringLiteral("0.0000")),
            result(first + 1, "head", QStringLiteral("Adiabatic Head [ft lbf/lbm]"),
                   QStringLiteral("Adiabatic Head [kJ/kg]"), QStringLiteral("#,##0.00")),
            result(first + 2, "horsepowerPerFlow", unitFlow + QStringLiteral("HP/MMSCFD]"),
                   unitFlow + QStringLiteral("kW/") + thousandSm3PerDay() + QLatin1Char(']'), QStringLiteral("#,##0.00"),
                   QStringLiteral("#,##0.00000")),
            result(first + 3, "gasHorsepower", QStringLiteral("GHP - %1 Gas Horsepower [HP]").arg(kind),
                   QStringLiteral("GHP - %1 Gas Horsepower [kW]").arg(kind), QStringLiteral("#,##0.00")),
            result(first + 4, "brakeHorsepower", QStringLiteral("BHP - %1 Brake Horsepower [HP]").arg(kind),
                   QStringLiteral("BHP - %1 Brake Horsepower [kW]").arg(kind), QStringLiteral("#,##0.00")),
            result(first + 5, "actualFlow",
                   QStringLiteral("ACFM - Actual Flow Rate for Sizing [ft") + Cube + QStringLiteral("/min]"),
                   QStringLiteral("ACFM - Actual Flow Rate for Sizing [m") + Cube + QStringLiteral("/min]"),
                   QStringLiteral("#,##0.00"))};
}

BoxSpec dischargeTemperatureResult(int index)
{
    return result(index, "dischargeTemperature", fahrenheitOrCelsius(QStringLiteral("Discharge Temperature"), false),
                  fahrenheitOrCelsius(QStringLiteral("Discharge Temperature"), true), QStringLiteral("#,##0.0"));
}

// The horsepower results in the units of the window.
template <typename Power> FormulaResults horsepowerResultsOf(const Power &h, UnitSystem units, FormulaResults results = {})
{
    const bool m = isMetric(units);
    return results.set(QStringLiteral("dischargeTemperature"), shownTemperature(h.dischargeTemperature, units))
        .set(QStringLiteral("averageZ"), h.averageZ)
        .set(QStringLiteral("head"), m ? h.head * KjPerKgPerFtLbfPerLbm : h.head)
        .set(QStringLiteral("horsepowerPerFlow"),
             m ? KwPerHp / ThousandSm3PerDayPerMmscfd * h.horsepowerPerFlow : h.horsepowerPerFlow)
        .set(QStringLiteral("gasHorsepower"), m ? h.gasHorsepower * KwPerHp : h.gasHorsepower)
        .set(QStringLiteral("brakeHorsepower"), m ? h.brakeHorsepower * KwPerHp : h.brakeHorsepower)
        .set(QStringLiteral("actualFlow"), m ? h.actualFlow * M3PerFt3 : h.actualFlow);
}

double capacityOf(const FormulaInputs &in, UnitSystem units)
{
    const double q = in[QStringLiteral("capacity")];
    return isMetric(units) ? q / ThousandSm3PerDayPerMmscfd : q;
}

CompressorSpec makeAdiabaticHorsepower()
{
    CompressorSpec s;
    compressorWindow(s, "frmCCAdiabaticHorsepower", QStringLiteral("Centrifugal Compressor - Required Adiabatic Horsepower"),
                     true);
    CalculatorSpec &c = s.calc;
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
        return horsepowerResultsOf(compressors::adiabaticHorsepower(compressionOf(in, units), baseTemperatureOf(in, units),
                                                                    capacityOf(in, units),
                                                                    in[QStringLiteral("adiabaticEfficiency")],
                                                                    in[QStringLiteral("mechanicalEfficiency")]),
                                   units);
    };
    reportLines(c.report, QStringLiteral("rptCCAdiabaticHorsepower"), 8460,
                {{0, 35, 1, 3690, 4140},
                 {1, 36, 2, 4050},
                 {2, 37, 3, 4410, 3870},
                 {3, 38, 4, 4770, 3870},
                 {4, 39, 5, 5130, 3870},
                 {5, 40, 6, 5490},
                 {6, 41, 7, 5850},
                 {7, 42, 8, 6210},
                 {8, 43, 9, 6570},
                 {9, 44, 10, 6930},
                 {10, 45, 11, 7290},
                 {11, 46, 12, 7650},
                 {12, 47, 13, 8820, 4140, 6300},
                 {13, 48, 14, 9180, 4140, 6300},
                 {14, 49, 15, 9540, 4140, 6300},
                 {15, 55, 16, 9900, 5310, 7470},
                 {16, 56, 17, 10260, 4140, 6300},
                 {17, 57, 18, 10620, 4140, 6300},
                 {18, 58, 19, 10980, 4140, 6300}});
    c.report.notesBox = {2160, 11790, 7920, 990};
    c.report.referencesBox = {2160, 12960, 7920, 990};
    s.rows.gasList = 20;
    s.rows.gasBox = 7;
    s.rows.zOption = 21;
    s.rows.zBoxes = {10, 11};
    s.rows.clearedBoxes = range(2, 18);
    return s;
}

CompressorSpec makePolytropicHorsepower()
{
    CompressorSpec s;
    compressorWindow(s, "frmCCPolytropicHorsepower",
                     QStringLiteral("Centrifugal Compressor - Required Polytropic Horsepower"), true);
    CalculatorSpec &c = s.calc;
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
            << result(12, "exponent", QStringLiteral("Polytropic Exponent"), SameCaption, QStringLiteral("0.000"))
            << dischargeTemperatureResult(13) << horsepowerResults(14, QStringLiteral("Polytropic"));
    c.inputOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 22, 10, 11};
    c.requiredBoxes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 22};
    c.resultBoxes = range(12, 19);
    c.formula = [](const FormulaInputs &in, UnitSystem units) {
        const compressors::PolytropicHorsepower h = compressors::polytropicHorsepower(
            compressionOf(in, units), baseTemperatureOf(in, units), capacityOf(in, units),
            in[QStringLiteral("adiabaticEfficiency")], in[QStringLiteral("mechanicalEfficiency")],
            in[QStringLiteral("polytropicEfficiency")]);
        return horsepowerResultsOf(h, units, FormulaResults().set(QStringLiteral("exponent"), h.exponent));
    };
    reportLines(c.report, QStringLiteral("rptCCPolytropicHorsepower"), 8820,
                {{0, 35, 1, 3690, 4140},
                 {1, 36, 2, 4050},
                 {2, 37, 3, 4410},
                 {3, 38, 4, 4770},
                 {4, 39, 5, 5130},
                 {5, 40, 6, 5490},
                 {6, 41, 7, 5850},
                 {7, 42, 8, 6210},
                 {8, 43, 9, 6570},
                 {9, 44, 10, 6930},
                 {22, 60, 21, 7290},
                 {10, 45, 11, 7650},
                 {11, 46, 12, 8010},
                 {12, 47, 13, 9180, 4140, 6300},
                 {13, 48, 14, 9540, 4140, 6300},
                 {14, 49, 15, 9900, 4140, 6300},
                 {15, 55, 16, 10260, 5310, 7470},
                 {16, 56, 17, 10620, 5310, 7470},
                 {17, 57, 18, 10980, 4140, 6300},
                 {18, 58, 19, 11340, 4140, 6300},
                 {19, 59, 20, 11700, 4140, 6300}});
    c.report.notesBox = {2160, 12060, 7920, 810};
    c.report.referencesBox = {2160, 12960, 7920, 990};
    s.rows.gasList = 20;
    s.rows.gasBox = 7;
    s.rows.zOption = 21;
    s.rows.zBoxes = {10, 11};
    s.rows.clearedBoxes = range(2, 19) << 22;
    return s;
}

const QStringList PistonActingTypes{QStringLiteral("Single-Acting Piston Compressing on the Outer End Only"),
                                    QStringLiteral("Single-Acting Piston Compressing on the Crank/Frame End Only"),
                                    QStringLiteral("Double-Acting Piston Without Tail Rod"),
                                    QStringLiteral("Double-Acting Piston With a Tail Rod")};

BoxSpec length(int index, const char *id, const QString &caption, const char *column, const QString &mask,
               Domain domain = Domain::positive())
{
    return row(index, id, caption + QStringLiteral(" [in]"), caption + QStringLiteral(" [mm]"), column, mask, domain);
}

CompressorSpec makeCylinderCapacity()
{
    CompressorSpec s;
    compressorWindow(s, "frmRCCylinderCapacity",
                     QStringLiteral("Reciprocating Compressor - Cylinder/Equivalent Capacity & Horsepower"), false);
    CalculatorSpec &c = s.calc;
    c.table = QStringLiteral("rc_cylinder_capacity");
    c.frames << FrameSpec{QStringLiteral("Frame2"), QStringLiteral("Compressibilty Factors Calculation Method: "),
                          FrameSpec::Place::Side};
    const QString actingCaption = QStringLiteral("Select Piston Acting Compression Type: ");
    BoxSpec acting =
        makeBox(25, actingCaption, actingCaption, QStringLiteral("cbo_compression_type"), {}, ColumnKind::Integer);
    acting.id = QStringLiteral("acting");
    acting.rowKind = RowKind::List;
    acting.control = QStringLiteral("cboCompressionType");
    acting.captionControl = QStringLiteral("lblCompressionType");
    acting.items = PistonActingTypes;
    acting.width = 330;
    acting = withDefaults(acting, DefaultValue::number(0, {}), DefaultValue::number(0, {}));
    BoxSpec rod = length(6, "rodDiameter", QStringLiteral("Piston Rod Diameter"), "rod_diameter", QStringLiteral("0.00"),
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
        length(2, "bore", QStringLiteral("Bore/Cylinder Inside Diameter"), "bore_diameter", QStringLiteral("#,###.00")),
        length(3, "stroke", QStringLiteral("Stroke/Travel Length of Piston"), "stroke", QStringLiteral("#,###.00")),
        row(4, "speed", QStringLiteral("Rotational Speed [rpm]"), SameCaption, "rotational_speed", QStringLiteral("#,###"),
            Domain::nonNegative()),
        row(5, "clearance", QStringLiteral("Cylinder Clearance [%]"), SameCaption, "cylinder_clearance",
            QStringLiteral("#,##0.00"), Domain::nonNegative()),
        rod,
        suctionPressure(7, pressureMask),
        suctionTemperature(8, pressureMask),
        dischargePressure(9, pressureMask),
        gasBasisRow(20),
        gas,
        heatRatio(10, QStringLiteral("0.000")),
        efficiency(11, "mechanicalEfficiency", QStringLiteral("Compressor Mechanical Efficiency"), "mechanical_efficiency"),
        compressibilityOptionRow(21, QStringLiteral("Frame2")),
        z1,
        z2,
        result(12, "displacement", QStringLiteral("Piston Displacement ") + ft3, QStringLiteral("Piston Displacement ") + m3,
               QStringLiteral("#,##0.00"), QStringLiteral("#,##0.000")),
        result(13, "dischargeTemperature", fahrenheitOrCelsius(QStringLiteral("Discharge Temperature"), false),
               fahrenheitOrCelsius(QStringLiteral("Discharge Temperature"), true), QStringLiteral("#,##0.00"),
               QStringLiteral("#,##0.0")),
        result(14, "suctionZ", QStringLiteral("Z1 - Compressibility Factor at Suction"), SameCaption,
               QStringLiteral("0.0000")),
        result(15, "dischargeZ", QStringLiteral("Z2 - Compressibility Factor at Discharge"), SameCaption,
               QStringLiteral("0.0000")),
        result(16, "volumetricEfficiency", QStringLiteral("Volumetric Efficiency [%]"), SameCaption,
               QStringLiteral("#,##0.00")),
        result(17, "capacity", QStringLiteral("Cylinder Capacity ") + ft3, QStringLiteral("Cylinder Capacity ") + m3,
               QStringLiteral("#,##0.0"), QStringLiteral("#,##0.000")),
        result(18, "equivalentCapacity", QStringLiteral("Equivalent Capacity [MMSCFD]"),
               QStringLiteral("Equivalent Capacity [") + thousandSm3PerDay() + QLatin1Char(']'),
               QStringLiteral("#,##0.000")),
        result(19, "brakeHorsepower", QStringLiteral("Cylinder Brake Horsepower Required [HP]"),
               QStringLiteral("Cylinder Brake Horsepower Required [kW]"), QStringLiteral("#,##0.0"))};
    c.inputOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 22, 10, 11, 23, 24};
    c.requiredBoxes = c.inputOrder;
    c.resultBoxes = range(12, 19);
    c.formula = [](const FormulaInputs &in, UnitSystem units) {
        const bool m = isMetric(units);
        compressors::Cylinder cyl;
        cyl.acting = compressors::PistonActing(in.picked(QStringLiteral("acting")));
        const double toInches = m ? 1 / MmPerIn : 1;
        cyl.bore = in[QStringLiteral("bore")] * toInches;
        cyl.stroke = in[QStringLiteral("stroke")] * toInches;
        cyl.speed = in[QStringLiteral("speed")];
        cyl.clearance = in[QStringLiteral("clearance")];
        cyl.rodDiameter =
            cyl.acting == compressors::PistonActing::OuterEnd ? 0 : in[QStringLiteral("rodDiameter")] * toInches;
        const compressors::CylinderCapacity r = compressors::cylinderCapacity(
            cyl, compressionOf(in, units), baseTemperatureOf(in, units), in[QStringLiteral("mechanicalEfficiency")]);
        return FormulaResults()
            .set(QStringLiteral("displacement"), m ? r.displacement * M3PerFt3 : r.displacement)
            .set(QStringLiteral("dischargeTemperature"), shownTemperature(r.dischargeTemperature, units))
            .set(QStringLiteral("suctionZ"), r.suctionZ)
            .set(QStringLiteral("dischargeZ"), r.dischargeZ)
            .set(QStringLiteral("volumetricEfficiency"), r.volumetricEfficiency)
            .set(QStringLiteral("capacity"), m ? r.capacity * M3PerFt3 : r.capacity)
            .set(QStringLiteral("equivalentCapacity"),
                 m ? r.equivalentCapacity * ThousandSm3PerDayPerMmscfd : r.equivalentCapacity)
            .set(QStringLiteral("brakeHorsepower"), m ? r.brakeHorsepower * KwPerHp : r.brakeHorsepower);
    };
    reportLines(c.report, QStringLiteral("rptRCCylinderCapacity"), 8820,
                {{25, 59, 22, 3330, 8000},
                 {0, 35, 1, 3690, 4140},
                 {1, 36, 2, 4050},
                 {2, 37, 3, 4410},
                 {3, 38, 4, 4770},
                 {4, 39, 5, 5130},
                 {5, 40, 6, 5490},
                 {6, 41, 7, 5850},
                 {7, 42, 8, 6210},
                 {8, 43, 9, 6570},
                 {9, 44, 10, 6930},
                 {22, 45, 11, 7290},
                 {10, 46, 12, 7650},
                 {11, 47, 13, 8010},
                 {12, 48, 14, 9180, 4140, 6300},
                 {13, 49, 15, 9540, 4140, 6300},
                 {14, 55, 16, 9900, 4140, 6300},
                 {15, 56, 17, 10260, 4140, 6300},
                 {16, 57, 18, 10620, 4140, 6300},
                 {17, 58, 19, 10980, 4140, 6300},
                 {18, 60, 20, 11340, 4140, 6300},
                 {19, 61, 21, 11700, 4140, 6300}});
    c.report.notesBox = {2160, 12060, 7920, 810};
    c.report.referencesBox = {2160, 12960, 7920, 990};
    s.rows.gasList = 20;
    s.rows.gasBox = 22;
    s.rows.zOption = 21;
    s.rows.zBoxes = {23, 24};
    s.rows.actingList = 25;
    s.rows.rodBox = 6;
    s.rows.clearedBoxes = range(2, 19) << 22 << 23 << 24;
    return s;
}

CompressorSpec makeFanLaws()
{
    CompressorSpec s;
    compressorWindow(s, "frmCCFanLaws", QStringLiteral("Centrifugal Compressor - Fan Laws"), false);
    CalculatorSpec &c = s.calc;
    c.table = QStringLiteral("cc_fan_laws");
    c.report.reference =
        QStringLiteral("Reference:  Engineering Data Book, Volume 1, Gas Processors Suppliers Association, Tenth Ravovod");
    const QString mask = QStringLiteral("#,##0.0");
    const auto flow = [](const char *which) {
        return QStringLiteral("%1 Flow Rate [").arg(QLatin1String(which)) + thousandSm3PerDay() + QLatin1Char(']');
    };
    c.boxes = {row(0, "q1", QStringLiteral("Q1 - Initial Flow Rate [MMSCFD]"), flow("Q1 - Initial"), "Q1", mask),
               row(1, "h1", QStringLiteral("H1 - Initial Compressor Head [ft lbf/lbm]"),
                   QStringLiteral("H1 - Initial Compressor Head [kJ/kg]"), "H1", mask),
               row(2, "bhp1", QStringLiteral("BHP1 - Initial Shaft Horsepower [HP]"),
                   QStringLiteral("BHP1 - Initial Shaft Horsepower [kW]"), "HP1", mask),
               row(3, "n1", QStringLiteral("N1 - Initial Impeller Rotational Speed [rpm]"), SameCaption, "N1", mask),
               row(4, "n2", QStringLiteral("N2 - Final Impeller Rotational Speed [rpm]"), SameCaption, "N2", mask),
               result(5, "q2", QStringLiteral("Q2 - Final Flow Rate [MMSCFD]"), flow("Q2 - Final"), mask),
               result(6, "h2", QStringLiteral("H2 - Final Compressor Head [ft lbf/lbm]"),
                      QStringLiteral("H2 - Final Compressor Head [kJ/kg]"), mask),
               result(7, "bhp2", QStringLiteral("BHP2 - Final Shaft Horsepower [HP]"),
                      QStringLiteral("BHP2 - Final Shaft Horsepower [kW]"), mask)};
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
                {{0, 35, 1, 3690},
                 {1, 36, 2, 4050},
                 {2, 37, 3, 4410},
                 {3, 38, 4, 4770},
                 {4, 39, 5, 5130},
                 {5, 40, 6, 6120},
                 {6, 41, 7, 6480},
                 {7, 42, 8, 6840}});
    s.rows.clearedBoxes = range(1, 7);
    return s;
}

} // namespace

BoxSpec gasBasisRow(int index)
{
    BoxSpec b =
        makeBox(index, GasGravityItem, GasGravityItem, QStringLiteral("cbo_gas_specific_gravity"), {}, ColumnKind::Integer);
    b.id = QStringLiteral("gasBasis");
    b.rowKind = RowKind::List;
    b.control = QStringLiteral("cboGasRelativeGravity");
    b.captionControl = QStringLiteral("lblGasRelativeGravity");
    b.items = QStringList{GasGravityItem, GasMolecularWeightItem};
    b.width = 260;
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
    b.items = QStringList{QStringLiteral("Calculate Automatically Using CNGA - GPSA Approximation"),
                          QStringLiteral("User Supplied")};
    return withDefaults(b, DefaultValue::number(0, {}), DefaultValue::number(0, {}));
}

const CompressorSpec &adiabaticHeadSpec()
{
    static const CompressorSpec s = makeAdiabaticHead();
    return s;
}
const CompressorSpec &adiabaticHorsepowerSpec()
{
    static const CompressorSpec s = makeAdiabaticHorsepower();
    return s;
}
const CompressorSpec &polytropicHorsepowerSpec()
{
    static const CompressorSpec s = makePolytropicHorsepower();
    return s;
}
const CompressorSpec &cylinderCapacitySpec()
{
    static const CompressorSpec s = makeCylinderCapacity();
    return s;
}
const CompressorSpec &fanLawsSpec()
{
    static const CompressorSpec s = makeFanLaws();
    return s;
}
