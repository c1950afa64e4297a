#include "calc/releases/release_descriptions.h"

#include "calc/releases/release_formulas.h"
#include "description/formula.h"

namespace {

const QChar Degree(0xB0);
const QChar Squared(0xB2);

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

// A value box of the array Text4 (adds the array's control and caption names to the
// shared row builder), with the text it opens with.
BoxSpec releaseInput(int index, const char *id, const QString &caption, const Quantity &q, const char *column,
                     const char *restoreMask, const char *opening = nullptr)
{
    BoxSpec b = arrayBox("Text4", "Label4", inputRow(index, QLatin1String(id), caption, caption, q,
                                                     QLatin1String(column), QLatin1String(restoreMask)));
    if (opening)
        b.englishDefault = b.metricDefault = DefaultValue::literal(QLatin1String(opening));
    return b;
}

BoxSpec releaseResult(int index, const char *id, const QString &caption, const Quantity &q, const char *mask,
                      int captionIndex = -1)
{
    BoxSpec b = arrayBox("Text4", "Label4", resultRow(index, QLatin1String(id), caption, caption, q, QLatin1String(mask)));
    if (captionIndex >= 0)
        b.captionControl = QStringLiteral("Label4(%1)").arg(captionIndex);
    return b;
}

// The inputs both windows share: atmosphere, temperature, line pressure, then (after the
// window's own size and coefficient) the gas and its heat ratio.
BoxSpec atmosphere()
{
    return releaseInput(0, "atmosphere", QStringLiteral("Atmospheric Pressure [psia]"), same(K::AbsolutePressure),
                        "atmospheric_pressure", "#,##0.0", "14.73");
}
BoxSpec temperature()
{
    return releaseInput(1, "temperature", QStringLiteral("Gas Temperature [") + Degree + QStringLiteral("F]"),
                        same(K::Temperature), "gas_temperature", "##0.0", "60");
}
// An absolute line pressure above zero: the gauge pressure above minus the atmosphere.
BoxSpec linePressure(const QString &caption)
{
    BoxSpec b = releaseInput(2, "linePressure", caption, same(K::GaugePressure), "line_pressure", "#,##0.0");
    b.domain = Domain::above(0, 0, 0, 0);
    return b;
}
BoxSpec gas()
{
    return releaseInput(5, "gas", QStringLiteral("Molecular Weight of Gas"), quantity::factor, "specific_gravity", "0.000",
                        "17.4");
}
// A ratio of specific heats of a gas exceeds 1; at 1 the flow equations divide by zero.
BoxSpec heatRatio()
{
    BoxSpec b = releaseInput(6, "heatRatio", QStringLiteral("Specific Heat Ratio of Gas"), quantity::factor,
                             "specific_heat_ratio", "0.00", "1.27");
    b.domain = Domain::above(1, 1);
    return b;
}

// What both windows share: the reports store, the option pair's column, Command1 to 3.
CalculatorSpec releaseWindow(const QString &formId, const QString &title, const QString &table, const QString &reference)
{
    CalculatorSpec s;
    s.formId = formId;
    s.title = title;
    s.revisionSuffix = QStringLiteral(" (Revision: 15.0.0)");
    s.store = StorePair::Reports;
    s.listTable = QStringLiteral("projects_gas");
    s.headerCaptionNames = indexedNames(QStringLiteral("Label5"), {0, 2, 3, 4});
    s.table = table;
    s.calculateButton = QStringLiteral("Command1");
    s.reportButton = QStringLiteral("Command2");
    s.saveButton = QStringLiteral("Command3");
    s.resultsFrameCaption = QStringLiteral("Results: ");
    s.storesInputsOnly = true;
    s.extraColumns = {ExtraColumn{QStringLiteral("option_specific_gravity"), ColumnKind::Integer}};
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
    s.boxes = {atmosphere(),
               temperature(),
               linePressure(QStringLiteral("Line Pressure at the Leak/Hole Location [psig]")),
               withDomain(releaseInput(3, "area", QStringLiteral("Discharge Area [in.") + Squared + QLatin1Char(']'),
                                       same(K::Area), "discharge_area", "#,##0.000"),
                          Domain::nonNegative()), // no hole: nothing escapes
               withDomain(releaseInput(4, "dischargeCoefficient", QStringLiteral("Cd - Discharge Coefficient - Sharp Orifice"),
                                       quantity::coefficient, "cd_discharge_coefficient", "#,##0.00", "0.62"),
                          Domain::fraction()), // a discharge coefficient is at most 1
               gas(),
               heatRatio(),
               releaseInput(7, "compressibility", QStringLiteral("Compressibility Factor of Gas"), quantity::factor,
                            "compressibility_factor", "0.00"),
               withDomain(releaseInput(8, "minutes", QStringLiteral("Release Time [minutes]"), quantity::time, "release_time",
                                       "#,##0.0"),
                          Domain::nonNegative()), // no time: no volume lost yet
               releaseResult(9, "criticalRatio", QStringLiteral("Critical Pressure Ratio"), quantity::factor, "#,##0.00"),
               releaseResult(10, "flow", QStringLiteral("Gas Discharge Flowrate [SCFM]"), same(K::FlowRate), "#,###,###.0", 11),
               releaseResult(11, "volume", QStringLiteral("Gas Volume Discharged/Lost [MSCF]"), same(K::Volume), "#,###,###.0",
                             12)};
    s.inputOrder = range(0, 8);
    s.requiredBoxes = range(0, 8);
    s.resultBoxes = range(9, 11);
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        const releases::SmallHoleRelease r = releases::smallHoleRelease(
            in["atmosphere"], in["temperature"], in["linePressure"], in["area"], in["dischargeCoefficient"],
            in["molecularWeight"], in["heatRatio"], in["compressibility"], in["minutes"]);
        return FormulaResults()
            .set(QStringLiteral("criticalRatio"), r.criticalRatio)
            .setText(QStringLiteral("flowingCondition"),
                     r.sonic ? QStringLiteral("Sonic - Choked Flow") : QStringLiteral("Subsonic Flow"))
            .set(QStringLiteral("flow"), r.flowScfm)
            .set(QStringLiteral("volume"), r.volumeMscf);
    };
    s.report.resultsTop = 7380;
    numberReportLines(s.report, releaseLines({0, 1, 2, 3, 4, 5, 6, 7, 8}, {9, -1, 10, 11}, s.report.resultsTop));
    return s;
}

CalculatorSpec makeFullBore()
{
    CalculatorSpec s = releaseWindow(FullBoreFormId, QStringLiteral("Accidental Gas Release Full Bore Vuzarizo Rupture"),
                                     QStringLiteral("accidental_release_full_bore"),
                                     QStringLiteral("Reference: US DOT, PHMSA, OPS: Final Reports TTO Nr.13 and TTO Nr.14"));
    s.boxes = {atmosphere(),
               temperature(),
               linePressure(QStringLiteral("Line Pressure at Rupture Location [psig]")),
               releaseInput(3, "diameter", QStringLiteral("Nominal Pipe Diameter [in.]"), same(K::Diameter),
                            "nominal_pipe_diameter", "#,##0.0"),
               withDomain(releaseInput(4, "dischargeCoefficient", QStringLiteral("Cd - Discharge Coefficient - (0.8 per EPA)"),
                                       quantity::coefficient, "cd_discharge_coefficient", "#,##0.00", "0.8"),
                          Domain::fraction()), // a discharge coefficient is at most 1
               gas(),
               heatRatio(),
               withDomain(releaseInput(7, "decayFactor", QStringLiteral("Release Rate Decay Factor (0.25-0.33)"),
                                       quantity::factor, "decay_factor", "0.00"),
                          Domain::fraction()), // zero: no decay; the rate never grows
               releaseResult(8, "flowFactor", QStringLiteral("Flow Factor"), quantity::factor, "#,##0.000"),
               releaseResult(9, "sonicVelocity", QStringLiteral("Gas Sonic Velocity [ft/sec]"), same(K::Velocity), "#,###"),
               releaseResult(10, "peak", QStringLiteral("Peak Initial Release Rate - From Single Side [SCFM]"),
                             same(K::FlowRate), "#,###,###"),
               releaseResult(11, "effective", QStringLiteral("Effective Release Rate - From Both Sides [SCFM]"),
                             same(K::FlowRate), "#,###,###")};
    s.inputOrder = range(0, 7);
    s.requiredBoxes = range(0, 7);
    s.resultBoxes = range(8, 11);
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        const releases::FullBoreRelease r =
            releases::fullBoreRelease(in["atmosphere"], in["temperature"], in["linePressure"], in["diameter"],
                                      in["dischargeCoefficient"], in["molecularWeight"], in["heatRatio"], in["decayFactor"]);
        return FormulaResults()
            .set(QStringLiteral("flowFactor"), r.flowFactor)
            .set(QStringLiteral("sonicVelocity"), r.sonicVelocity)
            .set(QStringLiteral("peak"), r.peakScfm)
            .set(QStringLiteral("effective"), r.effectiveScfm);
    };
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

BoxSpec withDomain(BoxSpec b, const Domain &domain)
{
    b.domain = domain;
    return b;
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
        row.captionBox = l.caption;
        row.valueBox = l.value;
        r.rows << row;
    }
    r.numberRows();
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
