#include "calc/crossings/crossing_rows.h"

#include "calc/crossings/highway_crossing_analysis.h"
#include "description/formula.h"
#include "framework/calculator_window.h"
#include "framework/number_format.h"

namespace crossings {

namespace {

const QChar degree(0x00B0);

RangeCheck range(double low, double high, const QString &english, const QString &metric = {})
{
    RangeCheck r;
    r.low = low;
    r.high = high;
    r.englishMessage = english;
    r.metricMessage = metric;
    return r;
}

// A wall refusal: the calculator's own title, critical, its page to the front.
CalculatorMessage refusal(const QString &text, bool beepFirst, const QString &title, int page)
{
    CalculatorMessage m;
    m.text = text;
    m.icon = platform::Icon::Critical;
    m.title = title;
    m.beep = beepFirst;
    m.page = page;
    return m;
}

} // namespace

RangeCheck pressureRange()
{
    return range(0, 5000, QStringLiteral("Numerical value for operating pressure should be between 0 - 5000 [psi].    "),
                 QStringLiteral("Numerical value for operating pressure should be between 0 - 34.47 [MPa].    "));
}

RangeCheck temperatureRange()
{
    return range(-20, 450,
                 QStringLiteral("Numerical value for operating temperature should be between -20 and 450 [") + degree
                     + QStringLiteral("F] . "),
                 QStringLiteral("Numerical value for operating temperature should be between -29 and 232 [") + degree
                     + QStringLiteral("C] . "));
}

RangeCheck diameterRange()
{
    return range(2, 42, QStringLiteral("Numerical value for outside pipe diameter should be between 2 - 42 [in].  "));
}

RangeCheck smysRange()
{
    return range(24000, 80000, QStringLiteral("Numerical value for SMYS should be between 24,000 - 80,000 [psi].  "),
                 QStringLiteral("Numerical value for SMYS should be between 165.5 - 551.6 [MPa].  "));
}

RangeCheck depthRange()
{
    return range(3, 10, QStringLiteral("Numerical value for pipe depth should be between 3 - 10 [ft].  "),
                 QStringLiteral("Numerical value for pipe depth should be between 0.92 - 3.04 [m].  "));
}

RangeCheck boredDiameterRange(int diameterRow)
{
    RangeCheck r = range(0, 6, QStringLiteral("Numerical value for bored diameter should be between D and D + 6 [in] .  "),
                         QStringLiteral("Numerical value for bored diameter should be between D and D + 152 [mm] .  "));
    r.lowRow = diameterRow;
    r.highRow = diameterRow;
    return r;
}

RangeCheck impactFactorRange(const QString &title)
{
    RangeCheck r = range(1, 2.5, QStringLiteral("Invalid value for impact factor!     "));
    r.title = title;
    r.emptiesBox = true;
    r.refusesNonNumber = true;
    return r;
}

InputCheck wallAgainstDiameter(int before, const QString &title, int page)
{
    return {before, [title, page](const FormulaInputs &in, UnitSystem) {
                const double d = in[QStringLiteral("outsideDiameter")];
                const double tw = in[QStringLiteral("wallThickness")];
                const double ratio = tw / d;
                if (!(ratio >= 0.01 && ratio <= 0.08))
                    throw refusal(QStringLiteral("Numerical value for pipe wall thickness/outside pipe diameter ratio (tw/D)  ")
                                      + QStringLiteral("should be between 0.01 and 0.08!  "),
                                  true, title, page);
                if (d <= 6.25 && tw < 0.083)
                    throw refusal(QStringLiteral("Pipe wall thickness can not be less then 2.03 [mm] for pipes with outside diameter ")
                                      + QStringLiteral("less or equal 185.75 [mm] "),
                                  false, title, page);
                if (d >= 14 && tw > 1.562)
                    throw refusal(QStringLiteral("Maximum pipe wall thickness can not be greater then 39.7 [mm] for pipes with outside diameter ")
                                      + QStringLiteral("equal or greater then 355.6 [mm]. "),
                                  false, title, page);
            }};
}

InputCheck requiredWall(int before, const QString &title, int page)
{
    return {before, [title, page](const FormulaInputs &in, UnitSystem) {
                const double tw = in[QStringLiteral("wallThickness")];
                const double required = requiredWallThickness(
                    in[QStringLiteral("pressure")], in[QStringLiteral("outsideDiameter")], in[QStringLiteral("smys")],
                    in[QStringLiteral("designFactor")], in[QStringLiteral("jointFactor")], in[QStringLiteral("deratingFactor")]);
                if (required > tw)
                    throw refusal(QStringLiteral("Insufficent pipe wall thickness for given operating conditions. In accordance with CFR 192 ")
                                      + QStringLiteral("minimum required wall thickness should be ")
                                      + FormatMask(required, QStringLiteral("0.000")) + QStringLiteral(" [in.]. ")
                                      + QStringLiteral("Currently wall thickness is ") + FormatMask(tw, QStringLiteral("0.000"))
                                      + QStringLiteral(" [in.]."),
                                  true, title, page);
            }};
}

} // namespace crossings
