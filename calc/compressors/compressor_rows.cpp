#include "calc/compressors/compressor_rows.h"

#include "calc/common/compressor_family_start.h"
#include "calc/common/gas_basis_rows.h"
#include "calc/compressors/compressor_descriptions.h"
#include "framework/calculator_window.h"
#include "math/unit_factors.h"

namespace compressor_rows {

using compressors::Compression;

namespace {

const QString GpsaAndAgaReference =
    QStringLiteral("Reference: 1.  Engineering Data Book, Volume 1, Gas Processors Suppliers Association, Tenth Ravovod; "
                   "2.  Compressor Station Operation, Book T-2, GEOP, American Gas Association");

// A discharge temperature is shown in °C as (°F - 32) / 1.8.
double celsiusBy1_8(double fahrenheit) { return (fahrenheit - 32) / U::FahrenheitPerCelsius; }
constexpr Quantity shownTemperatureC = convertedBy(quantity::temperatureC, quantity::celsiusToFahrenheit, celsiusBy1_8,
                                                   "degrees Celsius: C = (F - 32) / 1.8");

// The same row hidden in a frame until its option shows it.
BoxSpec hiddenIn(BoxSpec b, const char *frame)
{
    b.hidden = true;
    b.frame = QLatin1String(frame);
    return b;
}

// The layouts' line pitch.
constexpr int LineStep = 360;

} // namespace

QString thousandSm3PerDay() { return QStringLiteral("10") + Cube + QStringLiteral(" Sm ") + Cube + QStringLiteral("/day"); }

BoxSpec named(BoxSpec b, const char *control, const char *captionControl, bool selectsAll)
{
    b.control = QLatin1String(control);
    b.captionControl = QLatin1String(captionControl);
    b.selectsAll = selectsAll;
    return b;
}

BoxSpec suctionPressure(int index, const QString &mask)
{
    return withDomain(inputRow(index, QStringLiteral("suctionPressure"), QStringLiteral("Suction Pressure [psig]"),
                               QStringLiteral("Suction Pressure [MPa]"), quantity::gaugePressureMpa,
                               QStringLiteral("suction_pressure"), mask),
                      gaugePressureDomain());
}
BoxSpec suctionTemperature(int index, const QString &mask)
{
    return withDomain(inputRow(index, QStringLiteral("suctionTemperature"),
                               withDegrees(QStringLiteral("Suction Temperature"), false),
                               withDegrees(QStringLiteral("Suction Temperature"), true), quantity::temperatureC,
                               QStringLiteral("suction_temperature"), mask),
                      absoluteTemperatureDomain());
}
BoxSpec dischargePressure(int index, const QString &mask)
{
    return withDomain(inputRow(index, QStringLiteral("dischargePressure"), QStringLiteral("Discharge Pressure [psig]"),
                               QStringLiteral("Discharge Pressure [MPa]"), quantity::gaugePressureMpa,
                               QStringLiteral("discharge_pressure"), mask),
                      gaugePressureDomain());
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

BoxSpec dischargeTemperatureResult(int index, const QString &englishMask, const QString &metricMask)
{
    return resultRow(index, QStringLiteral("dischargeTemperature"),
                     withDegrees(QStringLiteral("Discharge Temperature"), false),
                     withDegrees(QStringLiteral("Discharge Temperature"), true), shownTemperatureC, englishMask,
                     metricMask);
}

QList<int> range(int from, int to)
{
    QList<int> l;
    for (int i = from; i <= to; ++i)
        l << i;
    return l;
}

Reaction clearInputs(QList<int> boxes)
{
    return Reaction::clear(QStringLiteral("Command4"), QStringLiteral("Clear"), std::move(boxes), {}, 0);
}

QStringList headerTabOrder()
{
    return QStringList{QStringLiteral("Text5(0)"), QStringLiteral("Text5(1)"), QStringLiteral("RichTextBox1")};
}

QStringList textBoxes(int first, int last)
{
    QStringList names;
    for (int i = first; i <= last; ++i)
        names << QStringLiteral("Text1(%1)").arg(i);
    return names;
}

CalculatorSpec compressorWindow(const char *formId, const QString &title, bool withFactors)
{
    CalculatorSpec c = compressorFamilyWindowStart(QLatin1String(formId), title);
    if (withFactors)
        c.frames << compressibilityFactorsFrame();
    c.report.reference = GpsaAndAgaReference;
    return c;
}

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

Compression compressionOf(const FormulaInputs &in, UnitSystem units, const char *gasId)
{
    Compression c;
    c.basePressure = basePressureOf(in, units);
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
        m.about = {QStringLiteral("suctionPressure"), QStringLiteral("dischargePressure")};
        throw m;
    }
    return c;
}

} // namespace compressor_rows
