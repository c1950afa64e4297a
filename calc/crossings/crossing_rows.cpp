/*
 * Builds the parts that crossing window descriptions are put together from: input rows with their
 * defaults and metric conversions, ranges, checks across several inputs, pages, selectors and
 * button reactions. The rows give each input an id, and the checks and crossingPipeInput read the
 * values back by those same ids, so an id changed in one place must change in the others. Row
 * indexes tie ranges, reactions and checks to the rows, and page names and page numbers tie the
 * rows to the window's pages. Bounds and checks work in English units; the metric side lies in the
 * quantities and the message texts.
 */
#include "calc/crossings/crossing_rows.h"

#include <cmath>

#include "calc/common/window_components.h"
#include "calc/crossings/highway_crossing_analysis.h"
#include "calc/crossings/highway_crossing_description.h"
#include "description/formula.h"
#include "framework/calculator_window.h"
#include "framework/number_format.h"
#include "math/checked.h"
#include "math/rounding.h"
#include "math/unit_factors.h"

namespace crossings {

namespace {

const QChar degree(0x00B0);

namespace U = UnitFactors;
using K = Quantity::Kind;

// Drops the fraction instead of rounding: 6.9 MPa is 1,000.76 psi and becomes 1,000. The way back
// multiplies only, so a metric entry need not return exactly as typed.
double psiTruncatedFromMpa(double mpa) { return std::trunc(checked::finite(mpa / U::MpaPerPsi)); }
double psiFromMpa(double mpa) { return checked::finite(mpa / U::MpaPerPsi); }
double psiRoundedFromMpa(double mpa) { return roundHalfEven(mpa / U::MpaPerPsi, 0); }
double mpaFromPsi(double psi) { return psi * U::MpaPerPsi; }
// MPa to ksi takes the figure of kPa per psi, since both steps are a thousandfold. With one
// decimal kept, 34.473785 MPa gives 5.0 ksi, while 1 MPa, 0.145 ksi, becomes 0.1.
double ksiRoundedFromMpa(double mpa) { return roundHalfEven(mpa / U::KpaPerPsi, 1); }
double mpaFromKsi(double ksi) { return ksi * U::KpaPerPsi; }
// Whole lb/ft³ only: 18.85044 kN/m³ gives 120, and 19 kN/m³, which is 120.95, gives 121.
double lbFt3RoundedFromKnM3(double kn) { return roundHalfEven(kn / U::KnM3PerLbFt3, 0); }
double knM3FromLbFt3(double lb) { return lb * U::KnM3PerLbFt3; }
double fahrenheitFromCelsius(double c) { return checked::finite(c * 9 / 5 + 32); }
double celsiusFromFahrenheit(double f) { return (f - 32) * 5 / 9; }
double ftFromM(double m) { return checked::finite(m / U::MPerFt); }
double mFromFt(double ft) { return ft * U::MPerFt; }

// One pair of bounds serves both unit systems, so low and high are written in English units and
// only the message differs. Without a metric text metricMessage stays empty.
RangeCheck range(double low, double high, const QString &english, const QString &metric = {})
{
    RangeCheck r;
    r.low = low;
    r.high = high;
    r.englishMessage = english;
    r.metricMessage = metric;
    return r;
}

// A wall refusal: the calculator's own title, critical, its page to the front and the caret
// in the wall box.
CalculatorMessage refusal(const QString &text, bool beepFirst, const QString &title, int page)
{
    // The message is returned, not thrown, so the caller decides when to refuse. Its page is a
    // number in the order of the window's pages, and its box is named by the row id wallThickness,
    // which must stay in step with crossingSharedRows.
    CalculatorMessage m;
    m.text = text;
    m.icon = platform::Icon::Critical;
    m.title = title;
    m.beep = beepFirst;
    m.page = page;
    m.about = {QStringLiteral("wallThickness")};
    return m;
}

} // namespace

namespace crossing_quantity {
// Pressure truncates and strength rounds to a whole psi, while surfaceLoadMpa keeps the fraction.
// Swapping one conversion for another would shift the psi the method works with and could move a
// value across a range bound.
const Quantity pressureMpa = convertedBy(Quantity{K::GaugePressure}, psiTruncatedFromMpa, mpaFromPsi,
                                         "MPa by the stored 0.006894757 psi, truncated to a whole psi");
const Quantity smysMpa = convertedBy(Quantity{K::Strength}, psiRoundedFromMpa, mpaFromPsi,
                                     "MPa by the stored 0.006894757 psi, rounded to a whole psi");
// The moduli in ksi or MPa: 6.894757 MPa per ksi, the figure of kPa per psi. The method
// works in ksi, each a thousand of the psi a modulus's bound is written in.
const Quantity steelModulusMpa = workedIn({K::Modulus, U::KpaPerPsi}, U::PsiPerKsi);
const Quantity soilModulusMpa = workedIn(convertedBy(Quantity{K::Modulus}, ksiRoundedFromMpa, mpaFromKsi,
                                                     "MPa by 6.894757 per ksi, rounded to 0.1 ksi"),
                                         U::PsiPerKsi);
const Quantity soilWeightKnM3 = convertedBy(Quantity{K::UnitWeight}, lbFt3RoundedFromKnM3, knM3FromLbFt3,
                                            "kN/m³ by the stored 0.157087 per lb/ft³, rounded to a whole lb/ft³");
const Quantity temperatureC = convertedBy(Quantity{K::Temperature}, fahrenheitFromCelsius, celsiusFromFahrenheit,
                                          "degrees Celsius: F = C x 9 / 5 + 32");
// Expansion per °C is 1.8 times the expansion per °F.
const Quantity expansionPerC{K::ExpansionCoefficient, U::FahrenheitPerCelsius};
const Quantity depthM = convertedBy(Quantity{K::Depth}, ftFromM, mFromFt, "metres by the stored 0.3048 per ft");
// A pressure on the ground over the pipe: zero or more.
const Quantity surfaceLoadMpa =
    convertedBy(Quantity{K::LoadPressure}, psiFromMpa, mpaFromPsi, "MPa by the stored 0.006894757 psi");
} // namespace crossing_quantity

// Gives the name of one member of a control array: "Text1" and 2 make "Text1(2)".
QString arrayMember(const char *array, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

// The English and metric defaults are separate values, not converted from each other, so a change
// to one needs its counterpart changed too. The control names and the page are set after
// withDefaults has returned the finished row.
BoxSpec crossingInput(int index, const char *id, const QString &control, const QString &captionControl,
                      const QString &page, const QString &english, const QString &metric, const Quantity &quantity,
                      const DefaultValue &englishDefault, const DefaultValue &metricDefault, const QString &column,
                      const QString &restoreMask, ColumnKind kind)
{
    BoxSpec b = withDefaults(inputRow(index, QLatin1String(id), english, metric, quantity, column, restoreMask, kind),
                             englishDefault, metricDefault);
    b.control = control;
    b.captionControl = captionControl;
    b.page = page;
    return b;
}

// A list has no units, so one caption serves both systems and both start at pick 0. The pick is
// kept as an integer in its column, which makes the order of the items part of the stored meaning.
BoxSpec crossingList(int index, const char *id, const QString &control, const QString &captionControl,
                     const QString &caption, const QStringList &items, const QString &column, const QString &page)
{
    BoxSpec b = withDefaults(makeBox(index, caption, caption, column, {}, ColumnKind::Integer), num(0, {}), num(0, {}));
    b.id = QLatin1String(id);
    b.control = control;
    b.captionControl = captionControl;
    b.rowKind = RowKind::List;
    b.items = items;
    b.page = page;
    return b;
}

// Gives the rows both crossings can share, pipe page first and then site page; look supplies the
// captions and masks that may differ. The location class, the grade and the soil pick are rows
// here but are not read by crossingPipeInput.
QList<BoxSpec> crossingSharedRows(const SharedRowLook &look)
{
    const QString &pipePage = crossingPipePage(), &sitePage = crossingSitePage();
    const QString deg(QChar(0x00B0)), cubed(QChar(0x00B3));
    namespace Q = crossing_quantity;
    QList<BoxSpec> rows;
    // The metric defaults below are the English ones converted, such as 12.75 in and 323.85 mm, or
    // 6.5e-6 per °F and 1.17e-5 per °C. The steel modulus is the exception: 207,000 MPa is about
    // 30,023 ksi beside the English 30,000, so the two systems do not start from quite the same
    // pipe.
    rows << crossingInput(YoungsModulusRow, "youngsModulus", arrayMember("Text2", 0), arrayMember("Label1", 1),
                          pipePage, QStringLiteral("Young's Modulus for Steel [ksi]"),
                          QStringLiteral("Young's Modulus for Steel [MPa]"), Q::steelModulusMpa, num(30000, "#,###"),
                          num(207000, "#,###"), QStringLiteral("modulus_of_elasticity"), QStringLiteral("#,###,##0"))
         << crossingInput(PoissonRow, "poissonsRatio", arrayMember("Text2", 1), arrayMember("Label1", 2), pipePage,
                          QStringLiteral("Poisson's Ratio for Steel"), QStringLiteral("Poisson's Ratio for Steel"),
                          quantity::poissonsRatio, num(0.3, "0.00"), num(0.3, "0.00"),
                          QStringLiteral("poissons_ratio"), QStringLiteral("0.0"))
         << crossingInput(ExpansionRow, "thermalExpansion", arrayMember("Text2", 2), arrayMember("Label1", 3),
                          pipePage,
                          QStringLiteral("Coefficient of Thermal Expansion [per") + deg + QStringLiteral("F]"),
                          QStringLiteral("Coefficient of Thermal Expansion [per") + deg + QStringLiteral("C]"),
                          Q::expansionPerC, num(6.5e-6, "0.0000000"), num(1.17e-5, "0.0000000"),
                          QStringLiteral("coefficient_of_thermal_expansion"), QStringLiteral("0.0000000"))
         << crossingList(LocationClassRow, "locationClass", QStringLiteral("cboFFactor"), arrayMember("Label1", 4),
                         look.locationCaption, {"1", "2", "3", "4"},
                         QStringLiteral("cbo_class_location"), pipePage)
         << crossingInput(PressureRow, "pressure", arrayMember("Text1", 0), arrayMember("Label1", 8), pipePage,
                          QStringLiteral("Operating Pressure [psi]"), QStringLiteral("Operating Pressure [MPa]"),
                          // 1,000 psi in MPa: the figure of kPa per psi.
                          Q::pressureMpa, num(1000, "#,###.0"), num(U::KpaPerPsi, "#,###.0"),
                          QStringLiteral("operating_pressure"), QStringLiteral("#,##0.00"))
         << crossingInput(OperatingTemperatureRow, "operatingTemperature", QStringLiteral("Text8"),
                          arrayMember("Label1", 9), pipePage,
                          QStringLiteral("Operating Temperature [") + deg + QStringLiteral("F]"),
                          QStringLiteral("Operating Temperature [") + deg + QStringLiteral("C]"), Q::temperatureC,
                          num(60, "#,###.0"), num((60 - 32) / U::FahrenheitPerCelsius, "#,###.0"), QStringLiteral("operating_temperature"),
                          QStringLiteral("#,###.0"))
         << crossingInput(DiameterRow, "outsideDiameter", arrayMember("Text1", 1), arrayMember("Label1", 10),
                          pipePage, QStringLiteral("Pipe Outside Diameter [in]"),
                          QStringLiteral("Pipe Outside Diameter [mm]"), quantity::outsideDiameterMm, num(12.75, "##0.00"),
                          num(323.85, "##0.00"), QStringLiteral("pipe_outside_diameter"), QStringLiteral("##0.00"))
         << crossingInput(WallRow, "wallThickness", arrayMember("Text1", 2), arrayMember("Label1", 11), pipePage,
                          QStringLiteral("Pipe Wall Thickness [in]"), QStringLiteral("Pipe Wall Thickness [mm]"),
                          quantity::wallMm, num(0.25, "0.000"), num(6.35, "0.000"),
                          QStringLiteral("pipe_wall_thickness"), QStringLiteral("0.000"))
            // The grade's name: a text the method does not read, so it measures nothing.
         << crossingInput(GradeRow, "grade", arrayMember("Text1", 3), arrayMember("Label1", 12), pipePage,
                          QStringLiteral("Pipe Grade:"), QStringLiteral("Pipe Grade:"), Quantity{},
                          DefaultValue::literal("X42"), DefaultValue::literal("X42"), QStringLiteral("pipe_grade"),
                          {}, ColumnKind::Text)
         << crossingInput(SmysRow, "smys", arrayMember("Text1", 4), arrayMember("Label1", 13), pipePage,
                          QStringLiteral("Specified Minimum Yield Stress [psi]"),
                          look.smysMetricCaption, Q::smysMpa, num(42000, look.smysMask),
                          num(289.579794, look.smysMask), QStringLiteral("pipe_smys"), QStringLiteral("#,###,##0"))
         << crossingInput(DesignFactorRow, "designFactor", arrayMember("Text1", 5), arrayMember("Label1", 14),
                          pipePage, QStringLiteral("Design Factor"), QStringLiteral("Design Factor"),
                          quantity::reductionFactor, num(0.72, "0.00"), num(0.72, "0.00"), QStringLiteral("design_factor"),
                          QStringLiteral("0.00"))
         << crossingInput(JointFactorRow, "jointFactor", arrayMember("Text1", 6), arrayMember("Label1", 15),
                          pipePage, QStringLiteral("Longitudinal Joint Factor"),
                          QStringLiteral("Longitudinal Joint Factor"), quantity::reductionFactor, num(1.0, "0.0"),
                          num(1.0, "0.0"), QStringLiteral("longitudinal_joint_factor"), QStringLiteral("0.000"))
         << crossingInput(DeratingFactorRow, "deratingFactor", arrayMember("Text1", 7), arrayMember("Label1", 16),
                          pipePage, QStringLiteral("Temperature Derating Factor"),
                          QStringLiteral("Temperature Derating Factor"), quantity::reductionFactor, num(1.0, "0.000"),
                          num(1.0, "0.000"), QStringLiteral("temperature_derating_factor"), QStringLiteral("0.000"));
    // The list follows the order of highwaySoilEntries, and the pick is stored as an integer in
    // cbo_soil. Moving or inserting an entry there would therefore make a stored pick point at
    // another soil.
    QStringList soils;
    for (const SoilEntry &e : highwaySoilEntries())
        soils << QString::fromLatin1(e.name);
    // The soil list stands across its frame, whose caption names it on screen; the reports
    // print their own "Soil Type:" beside its pick.
    BoxSpec soil = crossingList(SoilRow, "soil", QStringLiteral("cboSoil"), QStringLiteral("LabelSoil"),
                                QStringLiteral("Soil Characteristics:"), soils, QStringLiteral("cbo_soil"), sitePage);
    soil.acrossFrame = true;
    rows << soil
         << crossingInput(SoilReactionRow, "soilReaction", arrayMember("Text2", 3), arrayMember("Label1", 5), sitePage,
                          QStringLiteral("E' - Modulus of Soil Reaction [ksi]"),
                          QStringLiteral("E' - Modulus of Soil Reaction [MPa]"), Q::soilModulusMpa,
                          num(0.2, look.soilModulusMask), num(1.3789514, look.soilModulusMask),
                          QStringLiteral("modulus_of_soil_reaction"), QStringLiteral("0.0"))
         << crossingInput(ResilientModulusRow, "resilientModulus", arrayMember("Text2", 4), arrayMember("Label1", 6),
                          sitePage, QStringLiteral("Er - Resilient Modulus [ksi]"),
                          QStringLiteral("Er - Resilient Modulus [MPa]"), Q::soilModulusMpa, num(5, look.soilModulusMask),
                          num(34.473785, look.soilModulusMask), QStringLiteral("resilient_modulus"),
                          QStringLiteral("#,##0.0"))
         << crossingInput(SoilWeightRow, "soilUnitWeight", arrayMember("Text2", 5), arrayMember("Label1", 7), sitePage,
                          QStringLiteral("Average Unit Weight of Soil [lb/ft") + cubed + QStringLiteral("]"),
                          QStringLiteral("Average Unit Weight of Soil [kN/m") + cubed + QStringLiteral("]"),
                          Q::soilWeightKnM3, num(120, "#,###.00"), num(18.85044, "#,###.00"),
                          QStringLiteral("unit_weight_of_soil"), QStringLiteral("#,##0.0"))
         << crossingInput(DepthRow, "depth", arrayMember("Text3", 0), arrayMember("Label3", 0), sitePage,
                          QStringLiteral("Pipe Depth [ft]"), QStringLiteral("Pipe Depth [m]"), Q::depthM,
                          num(6, "#,##0.00"), num(1.8288, "#,##0.00"), QStringLiteral("pipe_depth"),
                          QStringLiteral("#,##0.00"))
         << crossingInput(BoredDiameterRow, "boredDiameter", arrayMember("Text3", 1), arrayMember("Label3", 1), sitePage,
                          QStringLiteral("Bored Diameter [in]"), QStringLiteral("Bored Diameter [mm]"),
                          quantity::diameterMm, num(14.8, look.boredMask), num(375.92, look.boredMask),
                          QStringLiteral("bored_diameter"), QStringLiteral("#,##0.00"))
         << crossingInput(InstallationTemperatureRow, "installationTemperature", arrayMember("Text3", 2),
                          arrayMember("Label3", 2), sitePage,
                          QStringLiteral("InstallationTemperature [") + deg + QStringLiteral("F]"),
                          QStringLiteral("InstallationTemperature [") + deg + QStringLiteral("C]"), Q::temperatureC,
                          num(60, "#,###.0"), num((60 - 32) / U::FahrenheitPerCelsius, "#,###.0"), QStringLiteral("installation_temperature"),
                          QStringLiteral("#,##0.0"));
    return rows;
}

// Takes the row by value and returns it with the reason its kind is left broad, so it can wrap a
// row while a list is being built.
BoxSpec crossingFactorResult(BoxSpec b)
{
    return broadKindBecause(b, QStringLiteral("a factor of the crossing method read off its curves or worked from its "
                                              "impact rule: above zero, from below 1 to the hundreds of a stiffness "
                                              "factor, with no bound of its own"));
}

// Finds the row by its index, not by its place in the list, so the boxes must already be in spec.
// With no matching row nothing changes and nothing is reported; a range set earlier on the row is
// replaced.
void setRange(CalculatorSpec &spec, int row, const RangeCheck &range)
{
    for (BoxSpec &b : spec.boxes)
        if (b.index == row)
            b.range = range;
}

// The bounds are psi; the metric text gives the same limit converted, 5,000 psi being 34.47 MPa.
RangeCheck pressureRange()
{
    return range(0, 5000, QStringLiteral("Numerical value for operating pressure should be between 0 - 5000 [psi].    "),
                 QStringLiteral("Numerical value for operating pressure should be between 0 - 34.47 [MPa].    "));
}

// Bounds in °F. The metric text rounds them to whole degrees: -20 °F is -28.9 °C and 450 °F is
// 232.2 °C.
RangeCheck temperatureRange()
{
    return range(-20, 450,
                 QStringLiteral("Numerical value for operating temperature should be between -20 and 450 [") + degree
                     + QStringLiteral("F] . "),
                 QStringLiteral("Numerical value for operating temperature should be between -29 and 232 [") + degree
                     + QStringLiteral("C] . "));
}

// Bounds in inches, with no metric message given, so metricMessage stays empty here.
RangeCheck diameterRange()
{
    return range(2, 42, QStringLiteral("Numerical value for outside pipe diameter should be between 2 - 42 [in].  "));
}

// Bounds in psi: 24,000 and 80,000 psi are the 165.5 and 551.6 MPa of the metric text. The default
// of 42,000 lies inside.
RangeCheck smysRange()
{
    return range(24000, 80000, QStringLiteral("Numerical value for SMYS should be between 24,000 - 80,000 [psi].  "),
                 QStringLiteral("Numerical value for SMYS should be between 165.5 - 551.6 [MPa].  "));
}

// Bounds in feet. A highway pipe may lie shallower than a railroad one, from 3 ft instead of 6, so
// the two ranges are kept apart; the shared default depth of 6 ft satisfies both.
RangeCheck highwayDepthRange()
{
    return range(3, 10, QStringLiteral("Numerical value for pipe depth should be between 3 - 10 [ft].  "),
                 QStringLiteral("Numerical value for pipe depth should be between 0.92 - 3.04 [m].  "));
}

// Bounds in feet. The shared default depth of 6 ft stands exactly on the low end, so raising that
// end would put the default out of range.
RangeCheck railroadDepthRange()
{
    return range(6, 14, QStringLiteral("Numerical value for pipe depth should be between 6 - 14 [ft].  "),
                 QStringLiteral("Numerical value for pipe depth should be between 1.8 - 4.3 [m].  "));
}

RangeCheck trackCountRange()
{
    // A half goes to the even neighbour, so the counts that become 1 or 2 are those above
    // 0.5 (which becomes 0) up to 2.5 (which becomes 2): the least number above 0.5 is the
    // range's low end.
    RangeCheck r = range(std::nextafter(0.5, 1.0), 2.5, QStringLiteral("Number of tracks can be 1 or 2!   "));
    r.title = QStringLiteral("API 1102 Steel Vuzarizo Crossing Railroads");
    // This refusal makes no sound and empties the box, so the refused count does not stay in it.
    r.beeps = false;
    r.emptiesBox = true;
    return r;
}

// The bounds are offsets from the pipe diameter, not diameters themselves, because lowRow and
// highRow both name the diameter's row. A 12.75 in pipe allows a bore from 12.75 to 18.75 in,
// which takes in the default 14.8. The 152 mm of the metric text is the 6 in, rounded.
RangeCheck boredDiameterRange(int diameterRow)
{
    RangeCheck r = range(0, 6, QStringLiteral("Numerical value for bored diameter should be between D and D + 6 [in] .  "),
                         QStringLiteral("Numerical value for bored diameter should be between D and D + 152 [mm] .  "));
    r.lowRow = diameterRow;
    r.highRow = diameterRow;
    return r;
}

// An impact factor has no unit, so one message is enough. Text that is not a number is refused as
// well as a number outside 1 to 2.5, and the box is emptied; the title comes from the calling
// crossing.
RangeCheck impactFactorRange(const QString &title)
{
    RangeCheck r = range(1, 2.5, QStringLiteral("Invalid value for impact factor!     "));
    r.title = title;
    r.emptiesBox = true;
    r.refusesNonNumber = true;
    return r;
}

// Works in inches whatever units the window shows, since the UnitSystem argument is ignored. The
// title and page are captured by value because the check is run after this function has returned.
// The tests go in order and the first refusal thrown ends the check.
InputCheck wallAgainstDiameter(int before, const QString &title, int page)
{
    return {before, [title, page](const FormulaInputs &in, UnitSystem) {
                const double d = in[QStringLiteral("outsideDiameter")];
                const double tw = in[QStringLiteral("wallThickness")];
                const double ratio = tw / d;
                // Written as a negated "within" so that a ratio that is not a number is refused
                // too: a wall and diameter both zero give NaN, which fails every comparison. The
                // default 0.25 over 12.75 is 0.0196 and passes.
                if (!(ratio >= 0.01 && ratio <= 0.08))
                    throw refusal(QStringLiteral("Numerical value for pipe wall thickness/outside pipe diameter ratio (tw/D)  ")
                                      + QStringLiteral("should be between 0.01 and 0.08!  "),
                                  true, title, page);
                // Catches thin walls the ratio lets through: a 6 in pipe with a 0.07 in wall has a
                // ratio of 0.0117 but falls short of 0.083 in.
                if (d <= 6.25 && tw < 0.083)
                    throw refusal(QStringLiteral("Pipe wall thickness can not be less then 2.03 [mm] for pipes with outside diameter ")
                                      + QStringLiteral("less or equal 185.75 [mm] "),
                                  false, title, page);
                // Catches thick walls on large pipe: 1.6 in on a 24 in pipe has a ratio of 0.067,
                // inside the limits, yet is over 1.562 in.
                if (d >= 14 && tw > 1.562)
                    throw refusal(QStringLiteral("Maximum pipe wall thickness can not be greater then 39.7 [mm] for pipes with outside diameter ")
                                      + QStringLiteral("equal or greater then 355.6 [mm]. "),
                                  false, title, page);
            }};
}

// Compares the entered wall with the one worked from pressure, diameter, SMYS and the three
// factors, so all of these must hold values when it runs.
InputCheck requiredWall(int before, const QString &title, int page)
{
    return {before, [title, page](const FormulaInputs &in, UnitSystem) {
                const double tw = in[QStringLiteral("wallThickness")];
                const double required = requiredWallThickness(
                    in[QStringLiteral("pressure")], in[QStringLiteral("outsideDiameter")], in[QStringLiteral("smys")],
                    in[QStringLiteral("designFactor")], in[QStringLiteral("jointFactor")], in[QStringLiteral("deratingFactor")]);
                // A wall exactly equal to the required one is accepted. The comparison uses full
                // precision while the message shows three decimals, so a required 0.2503 against
                // 0.25 is refused even though the two figures can read the same.
                if (required > tw)
                    throw refusal(QStringLiteral("Insufficent pipe wall thickness for given operating conditions. In accordance with CFR 192 ")
                                      + QStringLiteral("minimum required wall thickness should be ")
                                      + FormatShowable(required, QStringLiteral("0.000")) + QStringLiteral(" [in.]. ")
                                      + QStringLiteral("Currently wall thickness is ") + FormatShowable(tw, QStringLiteral("0.000"))
                                      + QStringLiteral(" [in.]."),
                                  true, title, page);
            }};
}

// Copies the inputs into the structure the analysis takes, in the method's units: moduli in ksi,
// pressure and SMYS in psi, diameters and wall in inches, depth in feet. No check is made here;
// the ranges and input checks do that.
CrossingPipeInput crossingPipeInput(const FormulaInputs &v, StressCheck check)
{
    const auto at = [&v](const char *id) { return v[QLatin1String(id)]; };
    CrossingPipeInput in;
    in.youngsModulus = at("youngsModulus");
    in.poissonsRatio = at("poissonsRatio");
    in.thermalExpansion = at("thermalExpansion");
    in.pressure = at("pressure");
    in.operatingTemperature = at("operatingTemperature");
    in.diameter = at("outsideDiameter");
    in.wall = at("wallThickness");
    in.smys = at("smys");
    in.designFactor = at("designFactor");
    in.jointFactor = at("jointFactor");
    in.deratingFactor = at("deratingFactor");
    in.soilReaction = at("soilReaction");
    in.resilientModulus = at("resilientModulus");
    in.soilWeight = at("soilUnitWeight");
    in.depth = at("depth");
    in.boredDiameter = at("boredDiameter");
    in.installationTemperature = at("installationTemperature");
    // The three safety factors belong to the GRI check alone, the same pick under which
    // safetyFactorsUnderGri shows their rows. Under the other procedure they are not read and the
    // structure keeps its own initial values.
    if (check == StressCheck::GriCornell) {
        in.sfEffective = at("safetyFactorEffective");
        in.sfGirth = at("safetyFactorGirthWelds");
        in.sfLongitudinal = at("safetyFactorLongitudinalWelds");
    }
    return in;
}

// Exactly 1 passes, as it must for the default joint and derating factors of 1.0. A factor above 1
// raises a numeric fault, not a titled message like the wall refusals, so nothing here names the
// box at fault. No lower bound is tested.
InputCheck factorsAtMostOne(int before)
{
    return {before, [](const FormulaInputs &in, UnitSystem) {
                for (const char *factor : {"designFactor", "jointFactor", "deratingFactor"})
                    if (in[QLatin1String(factor)] > 1)
                        throw checked::NumericFault(checked::FaultKind::InvalidArgument);
            }};
}

// The same title goes to both wall checks. Page 0 is the pipe page in setCrossingPages, where the
// wall box stands. The row for requiredWall comes from the caller, while the ratio check is tied
// to SmysRow.
QList<InputCheck> crossingInputChecks(const QString &title, int requiredWallBefore)
{
    const int pipePage = 0;
    return {wallAgainstDiameter(SmysRow, title, pipePage), requiredWall(requiredWallBefore, title, pipePage),
            factorsAtMostOne(-1)};
}

// The trailing spaces are part of the name. Rows, selectors and the window's page list all take it
// from this function, so they carry the identical string; a literal typed elsewhere without the
// spaces would not equal it. The static lets callers hold the reference after the call.
const QString &crossingPipePage()
{
    static const QString page = QStringLiteral("Pipe and Operational Characteristics   ");
    return page;
}

const QString &crossingSitePage()
{
    static const QString page = QStringLiteral("Installation and Site Characteristics       ");
    return page;
}

const QString &crossingResultsPage()
{
    // Pads the name to 80 characters: 34 spaces, the 7 letters and 39 spaces.
    static const QString page =
        QString(34, QLatin1Char(' ')) + QStringLiteral("Results") + QString(39, QLatin1Char(' '));
    return page;
}

// Sets what the crossing windows have in common on a description; it touches neither the boxes nor
// their ranges, which are filled separately.
void setCrossingPages(CalculatorSpec &s)
{
    s.opening.topTwips = 0;
    s.buttons.calculate = QStringLiteral("Command2");
    s.buttons.save = QStringLiteral("Command3");
    s.buttons.report = QStringLiteral("Command4");
    // The order fixes the page numbers used elsewhere: 0 is the pipe page the wall refusals bring
    // up, 1 the site page crossingNextPage opens, 2 the results page named in the two lines below.
    // Reordering this list means changing all of them.
    s.pages = {crossingPipePage(), crossingSitePage(), crossingResultsPage()};
    s.resultPages.locked = 2;
    s.resultPages.shownAfterCalculation = 2;
    s.resultsFrame.name = QStringLiteral("FrameCommonResults");
    s.restoreRules.inputsOnly = true;
    // A missing project name, location or date brings the first page, where the header
    // stands, to the front.
    s.saveRules.emptyHeader.page = 0;
}

// Of the three factor lists only the temperature one is left shown; the joint factor is picked
// through crossingPipeSelector instead. A pick writes its temperatureFactor into the
// deratingFactor row, the row requiredWall and factorsAtMostOne read.
ComponentSpec crossingTemperatureList()
{
    DesignFactorPickersConfig t;
    t.designFactorListShown = false;
    t.jointFactorListShown = false;
    // Its hidden lists beside the pipe selector's own.
    t.nameSuffix = QStringLiteral("Temperature");
    t.frameNameSuffix = QStringLiteral("Temperature");
    ComponentSpec list;
    list.kind = DesignFactorListsKind;
    list.config = t;
    list.page = crossingPipePage();
    list.writes = {{QStringLiteral("temperatureFactor"), QStringLiteral("deratingFactor")}};
    return list;
}

// Joins the pipe selector with the factor lists, of which the joint factor stays shown under the
// caption "Pipe Class:". The design factor is therefore typed in its own row, and the derating
// factor comes from crossingTemperatureList or is typed.
ComponentSpec crossingPipeSelector(bool sizesFromTables)
{
    SteelPipeComponent pipe;
    pipe.selector.frameCaption = QStringLiteral("Pipe Properties:");
    pipe.selector.lineSizesFromTables = sizesFromTables;
    DesignFactorPickersConfig factors;
    factors.designFactorListShown = false;
    factors.temperatureFactorListShown = false;
    factors.jointFactorCaption = QStringLiteral("Pipe Class:");
    factors.frameNameSuffix = QStringLiteral("Pickers");
    pipe.pickers = factors;
    pipe.pipeClassColumn = QStringLiteral("cbo_pipe_class");
    ComponentSpec selector;
    selector.kind = SteelPipeSelectorKind;
    selector.config = pipe;
    selector.page = crossingPipePage();
    const QString od = QStringLiteral("outsideDiameter"), wall = QStringLiteral("wallThickness"),
                  grade = QStringLiteral("grade"), smys = QStringLiteral("smys"), empties = QStringLiteral("switchEmpties");
    // Each pair is a value the selector gives and the row id that receives it. One source may
    // serve several rows: switchEmpties is paired with the pressure and the four pipe rows, while
    // the joint factor is left out of it.
    selector.writes = {{od, od},
                       {wall, wall},
                       {grade, grade},
                       {smys, smys},
                       {empties, QStringLiteral("pressure")},
                       {empties, od},
                       {empties, wall},
                       {empties, grade},
                       {empties, smys},
                       {QStringLiteral("jointFactor"), QStringLiteral("jointFactor")}};
    // Both picks are integers with columns of their own, beside those of the input rows. The first
    // name is taken from pipe, so the class column is spelled in one place.
    selector.columns = {{pipe.pipeClassColumn, ColumnKind::Integer}, {QStringLiteral("pipe_standard"), ColumnKind::Integer}};
    return selector;
}

// Pick 0 is the GRI choice because stressCheckRow lists it first; swapping the items there would
// show the factors under the wrong procedure. first must be the index given to safetyFactorRows,
// whose three rows are consecutive.
Reaction safetyFactorsUnderGri(int first)
{
    Reaction r = Reaction::showRows(StressCheckRow, {0}, {first, first + 1, first + 2});
    r.focuses.shown = false;
    return r;
}

Reaction crossingNextPage() { return Reaction::showPage(QStringLiteral("Command1"), QStringLiteral("Next  ->"), 1); }

// Names nine of the pipe page's rows. Young's modulus, Poisson's ratio, the thermal expansion and
// the location class stand on the same page but are not listed, so a new pipe row is left out of
// the clearing until it is added here.
Reaction crossingPipeClear()
{
    return Reaction::clear(QStringLiteral("Command5"), QStringLiteral("Clear"),
                           {PressureRow, DiameterRow, WallRow, GradeRow, SmysRow, DesignFactorRow, JointFactorRow,
                            DeratingFactorRow, OperatingTemperatureRow},
                           {}, PressureRow);
}

// The captions and ids run in parallel by position: with first at 40, row 41 is the girth weld
// factor, in control Text6(1) and column sf_2. The ids are those crossingPipeInput reads. The
// default 1.4 serves both unit systems, as a factor has no unit.
QList<BoxSpec> safetyFactorRows(int first, const QString &restoreMask)
{
    static const char *captions[] = {"Safety Factor for Effective Stress - Location Class 1",
                                     "Safety Factor for Girth Welds - Location Class 1",
                                     "Safety Factor for Longitudinal Welds - Location Class 1"};
    static const char *ids[] = {"safetyFactorEffective", "safetyFactorGirthWelds", "safetyFactorLongitudinalWelds"};
    const DefaultValue classOne = DefaultValue::number(1.4, QStringLiteral("0.00"));
    QList<BoxSpec> rows;
    for (int i = 0; i < 3; ++i) {
        BoxSpec b = withDefaults(inputRow(first + i, QLatin1String(ids[i]), QLatin1String(captions[i]),
                                          QLatin1String(captions[i]), quantity::safetyFactor,
                                          QStringLiteral("sf_%1").arg(i + 1), restoreMask),
                                 classOne, classOne);
        b.control = QStringLiteral("Text6(%1)").arg(i);
        b.captionControl = QStringLiteral("Label2(%1)").arg(i);
        b.page = crossingSitePage();
        rows << b;
    }
    return rows;
}

BoxSpec crossingOptions(int index, const char *id, int firstOption, const QString &caption, const QStringList &items,
                        const QString &column, int unknownPick)
{
    BoxSpec b = withDefaults(makeBox(index, caption, caption, column, {}, ColumnKind::Integer), num(0, {}), num(0, {}));
    b.id = QLatin1String(id);
    b.rowKind = RowKind::OptionGroup;
    // The %1 is left in on purpose of numbering: firstNumber gives where the options begin, so two
    // items from 6 stand for Option6 and Option7.
    b.control = QStringLiteral("Option%1");
    b.optionGroup.firstNumber = firstOption;
    b.items = items;
    b.page = crossingSitePage();
    // Stored codes count from 1 while picks count from 0, so two items give codes 1 and 2 and the
    // default pick 0 belongs to code 1. unknownPick covers a stored code outside these.
    for (int code = 1; code <= items.size(); ++code)
        b.storedPick.values << code;
    b.storedPick.unknown = unknownPick;
    // Its frame names it: the options stand across it.
    b.acrossFrame = true;
    return b;
}

// The GRI item comes first, so it is pick 0 with code 1 in safety_factor_applied, and the API 1102
// procedure is pick 1 with code 2. Changing the order would change what the stored codes mean.
BoxSpec stressCheckRow(int index, const QString &griCaption, int unknownPick)
{
    return crossingOptions(index, "stressCheck", 6, QStringLiteral("Stress Check:"),
                           {griCaption, QStringLiteral("API 1102 Procedure")}, QStringLiteral("safety_factor_applied"),
                           unknownPick);
}

} // namespace crossings
