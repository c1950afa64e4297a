#include "calc/releases/crater_window.h"

#include "calc/releases/release_descriptions.h"
#include "calc/releases/release_formulas.h"
#include "description/formula.h"
#include "math/checked.h"
#include "math/unit_factors.h"
#include "framework/number_format.h"
#include "description/divided_by.h"

namespace {

constexpr int SoilRow = 20;
// Report headings without a box: the three model captions.
constexpr int Heading = -1;

const QChar Degree(0xB0);
const QChar Cube(0xB3);

// The crater's own conversions to SI.
constexpr double MetresPerInch = UnitFactors::MPerIn;
constexpr double MetresPerFoot = UnitFactors::MPerFt;
constexpr double PascalsPerPsi = UnitFactors::PaPerPsi;
constexpr double KgM3PerLbFt3 = UnitFactors::KgM3PerLbFt3;
constexpr double KgM3PerKnM3 = UnitFactors::KgM3PerKnM3;
constexpr double RadiansPerDegree = 0.0174532925;
constexpr double FeetPerSecondPerMetre = UnitFactors::FtPerMSixPlaces;

struct Soil {
    const char *name;
    double w;
    double groundAngle;
    double halfDepthAngle;
};
constexpr Soil Soils[] = {{"Very Dry Sand", 0.75, 60, 29},
                          {"Sand or Dry Mixed Soil", 1.1, 65, 35},
                          {"Mixed Soil or Gravel", 1.75, 70, 45},
                          {"Humid Mixed Soil, Clay or Rock", 2.7, 75, 57},
                          {"Heavy Clay", 5, 80, 73}};

const QString LimitMessage = QStringLiteral("Numerical value of soil parameter function is out of the allowable limits ");

// The crater method works in SI units in both units systems. The rows bring US customary
// values (a Metric entry turned into them by the method's own SI factors) and the formula
// takes them into SI; its lengths and velocity come back the same way.
using K = Quantity::Kind;
double inchesFromMm(double mm) { return mm * 0.001 / MetresPerInch; }
double mmFromInches(double in) { return in * MetresPerInch / 0.001; }
double psiFromMpa(double mpa) { return mpa * 1000000 / PascalsPerPsi; }
double mpaFromPsi(double psi) { return psi * PascalsPerPsi / 1000000; }
double feetFromMetres(double m) { return m / MetresPerFoot; }
double metresFromFeet(double ft) { return ft * MetresPerFoot; }
double lbFt3FromKnM3(double knM3) { return knM3 * KgM3PerKnM3 / KgM3PerLbFt3; }
double knM3FromLbFt3(double lbFt3) { return lbFt3 * KgM3PerLbFt3 / KgM3PerKnM3; }
double ftsFromMs(double ms) { return ms * FeetPerSecondPerMetre; }
double msFromFts(double fts) { return fts / FeetPerSecondPerMetre; }
constexpr Quantity diameterMm = convertedBy(quantity::sameIn(K::Diameter), inchesFromMm, mmFromInches,
                                            "the crater method's 0.001 m per mm and 0.0254 m per in.");
constexpr Quantity pressureMpa = convertedBy(quantity::sameIn(K::GaugePressure), psiFromMpa, mpaFromPsi,
                                             "the crater method's 1,000,000 Pa per MPa and 6,894.75728 Pa per psi");
constexpr Quantity depthM = convertedBy(quantity::sameIn(K::Depth), feetFromMetres, metresFromFeet,
                                        "the crater method's 0.3048 m per ft");
constexpr Quantity lengthM = convertedBy(quantity::sameIn(K::Length), feetFromMetres, metresFromFeet,
                                         "the crater method's 0.3048 m per ft");
constexpr Quantity unitWeightKnM3 = convertedBy(quantity::sameIn(K::UnitWeight), lbFt3FromKnM3, knM3FromLbFt3,
                                                "the crater method's 101.971 and 16.01846337396 kg/m3 per kN/m3 and lb/ft3");
constexpr Quantity velocityMs = convertedBy(quantity::sameIn(K::Velocity), ftsFromMs, msFromFts,
                                            "the crater method's 3.280839 ft/s per m/s");

// The three models on the inputs in US customary units; a soil parameter function outside
// the Gasunie model's limits stops the calculation with its message.
FormulaResults craterResults(const FormulaInputs &in, UnitSystem)
{
    const releases::Crater c = releases::ruptureCrater(
        in["diameter"] * MetresPerInch, in["pressure"] * PascalsPerPsi, in["cover"] * MetresPerFoot,
        in["soilWeight"] * KgM3PerLbFt3, in["heatRatio"], in["w"], in["groundAngle"] * RadiansPerDegree,
        in["halfDepthAngle"] * RadiansPerDegree);
    if (c.soil != releases::SoilLimit::Within) {
        CalculatorMessage m;
        m.text = LimitMessage + (c.soil == releases::SoilLimit::Below ? QStringLiteral("R < 0.28. Furter calculations aborted!")
                                                                      : QStringLiteral("R > 1.3. Furter calculations aborted!"));
        m.title = platform::applicationTitle();
        m.clearResults = true;
        throw m;
    }
    // Metres to feet by the reciprocal of 0.3048, metres per second to feet per second by
    // 3.280839, as the method gives them.
    const double feet = 1 / MetresPerFoot;
    FormulaResults r;
    r.set(QStringLiteral("soilFunction"), c.soilFunction)
        .set(QStringLiteral("depth"), c.depth * feet)
        .set(QStringLiteral("width"), c.width * feet);
    if (c.nenSolved)
        r.set(QStringLiteral("radius"), c.nenRadius * feet);
    else
        r.setText(QStringLiteral("radius"), QStringLiteral("No Solution"));
    r.set(QStringLiteral("velocity"), c.gasVelocity * FeetPerSecondPerMetre)
        .set(QStringLiteral("prciDepth"), c.depth * feet)
        .set(QStringLiteral("prciWidth"), c.prciWidth * feet);
    if (c.nenSolved)
        return r;
    // The NEN model found no radius: the other models' craters stand beside its message.
    CalculatorMessage m;
    m.text = QStringLiteral("For this case/set of numerical values or/and combination of input variables NEN 3651 Model "
                            "can not produce solution!  ");
    m.icon = platform::Icon::Information;
    m.title = platform::applicationTitle();
    m.computed = r;
    throw m;
}

// An input of the window: the shared row builder with the frame it stands in and the text
// it opens with.
BoxSpec input(int index, const char *id, const QString &english, const QString &metric, const Quantity &q,
              const char *column, const char *restoreMask, const char *frame = nullptr, const char *opening = nullptr)
{
    BoxSpec b = inputRow(index, QLatin1String(id), english, metric, q, QLatin1String(column), QLatin1String(restoreMask));
    if (frame)
        b.frame = QLatin1String(frame);
    if (opening)
        b.defaults.english = b.defaults.metric = DefaultValue::literal(QLatin1String(opening));
    return b;
}

BoxSpec result(int index, const char *id, const QString &english, const QString &metric, const Quantity &q,
               const char *mask, const char *frame)
{
    BoxSpec b = resultRow(index, QLatin1String(id), english, metric, q, QLatin1String(mask));
    b.frame = QLatin1String(frame);
    return b;
}

QString feetOrMetres(const char *what, bool metric)
{
    return QLatin1String(what) + (metric ? QStringLiteral(" [m]") : QStringLiteral(" [ft.]"));
}

CalculatorSpec makeCrater()
{
    CalculatorSpec s = releaseWindowStart(CraterFormId, QStringLiteral("Vuzarizo Rupture - Width, Radius, and Depth of Crater"));
    s.store = StorePair::Reports;
    s.listTable = QStringLiteral("projects_gas");
    s.table = QStringLiteral("gas_vuzarizo_rupture");
    s.restoreRules.inputsOnly = true;
    s.restoreRules.picksFirst = true;
    s.frames = {FrameSpec{QStringLiteral("Frame2"), QStringLiteral("Soil Type: "), FrameSpec::Place::Inputs},
                FrameSpec{QStringLiteral("Frame4"), QStringLiteral("Gasunie Model: "), FrameSpec::Place::Side},
                FrameSpec{QStringLiteral("Frame5"), QStringLiteral("NEN 3651 Model: "), FrameSpec::Place::Side},
                FrameSpec{QStringLiteral("Frame6"), QStringLiteral("PRCI/Gasunie/Battelle Model: "), FrameSpec::Place::Side}};
    // The header over the inputs, the soil within them; the results of the three models
    // one under the other within the results frame beside them, the buttons below it.
    const QString results = s.resultsFrame.name;
    s.layout = {Placement::header().at(120, 120, 5175, 1935),
                Placement::frame(s.inputsFrame.name).at(120, 2040, 5175, 4815),
                Placement::frame(QStringLiteral("Frame2")).in(s.inputsFrame.name).at(120, 2520, 4935, 2055),
                Placement::frame(results).at(5400, 120, 5055, 5175),
                Placement::frame(QStringLiteral("Frame4")).in(results).at(120, 360, 4695, 1575),
                Placement::frame(QStringLiteral("Frame5")).in(results).at(120, 2160, 4695, 855),
                Placement::frame(QStringLiteral("Frame6")).in(results).at(120, 3240, 4695, 1575),
                Placement::buttonRow({QStringLiteral("Command4"), QStringLiteral("Command3"), QStringLiteral("Command2"),
                                      QStringLiteral("Command1")})
                    .at(5400, 5880, 5055, 375)};
    const QString soilCaption = QStringLiteral("Soil Type");
    BoxSpec soil = inputRow(SoilRow, QStringLiteral("soil"), soilCaption, soilCaption, {}, QStringLiteral("cbo_soil_index"),
                            {}, ColumnKind::Integer);
    soil.control = QStringLiteral("cboSoilType");
    soil.captionControl = QStringLiteral("lblSoilType");
    soil.rowKind = RowKind::List;
    soil.frame = QStringLiteral("Frame2");
    soil.width = 230;
    for (const Soil &entry : Soils)
        soil.items << QLatin1String(entry.name);
    soil.defaults.english = soil.defaults.metric = DefaultValue::number(0, {});
    // The report prints the soil picked on a line of its own.
    soil.report.caption = QStringLiteral("Soil Type: %2");
    soil.report.pickRow = SoilRow;
    const QString k = QStringLiteral("Natural Gas Specific Heat Ratio");
    const QString w = QStringLiteral("w - Soil Parameter");
    const QString a1 = QStringLiteral("Alpha 1 - Crater Wall Angle at Ground Level [") + Degree + QLatin1Char(']');
    const QString a2 = QStringLiteral("Alpha 2 - Crater Wall Angle at Half Depth [") + Degree + QLatin1Char(']');
    const QString r = QStringLiteral("R - Soil Parameter Function");
    // A flat wall would run out for ever: the crater's width divides by the angles' tangents.
    const QString wallSlope = QStringLiteral("the crater's wall is found from the arc's rise over the tangent of "
                                             "each wall angle");
    BoxSpec pressure = input(1, "pressure", QStringLiteral("Pipe Internal Pressure [psig]"),
                             QStringLiteral("Pipe Internal Pressure [MPa]"), pressureMpa, "pipe_internal_pressure",
                             "#,###,###.0");
    s.boxes = {
        input(0, "diameter", QStringLiteral("Pipe Outside Diameter [in.]"), QStringLiteral("Pipe Outside Diameter [mm]"),
              inRole(diameterMm, Quantity::Role::OutsideDiameter), "pipe_outside_diameter", "#,##0.0"),
        pressure,
        // A depth: no cover is zero.
        input(2, "cover", QStringLiteral("Depth of Cover [ft]"), QStringLiteral("Depth of Cover [m]"), depthM,
              "depth_of_cover", "#,###,###.0"),
        input(3, "soilWeight", QStringLiteral("Average Unit Weight of Soil [lb/ft") + Cube + QLatin1Char(']'),
              QStringLiteral("Average Unit Weight of Soil [kN/m") + Cube + QLatin1Char(']'), unitWeightKnM3,
              "weight_of_soil", "#,###,###.0"),
        input(4, "heatRatio", k, k, quantity::heatRatio, "specific_heat_ratio", "0.000", nullptr, "1.301"),
        soil,
        broadKindBecause(input(5, "w", w, w, quantity::ratio, "w_soil_parameter", "#,##0.00", "Frame2", "0.75"),
                         QStringLiteral("the crater method's soil parameter w, read with its soil from the method's "
                                        "table (0.75 and so on): above zero, with no bound of its own")),
        dividedBy(input(6, "groundAngle", a1, a1, quantity::angle, "alpha_1", "#,##0.0", "Frame2", "60"), wallSlope),
        dividedBy(input(7, "halfDepthAngle", a2, a2, quantity::angle, "alpha_2", "#,##0.0", "Frame2", "29"), wallSlope),
        broadKindBecause(result(8, "soilFunction", r, r, quantity::ratio, "0.000", "Frame4"),
                         QStringLiteral("the crater model's function of its soil parameter w, a number with no unit that "
                                        "the method holds from 0.28 to 1.3 with its own message")),
        result(9, "depth", feetOrMetres("Depth of Crater", false), feetOrMetres("Depth of Crater", true), depthM,
               "#,##0.00", "Frame4"),
        result(10, "width", feetOrMetres("Width of Crater", false), feetOrMetres("Width of Crater", true), lengthM,
               "#,##0.00", "Frame4"),
        result(11, "radius", feetOrMetres("Radius of Crater", false), feetOrMetres("Radius of Crater", true),
               lengthM, "###.00", "Frame5"),
        result(12, "velocity", QStringLiteral("Velocity of Explosive Gases [ft/sec]"),
               QStringLiteral("Velocity of Explosive Gases [m/sec]"), velocityMs, "###.00", "Frame6"),
        result(13, "prciDepth", feetOrMetres("Depth of Crater", false), feetOrMetres("Depth of Crater", true),
               depthM, "#,##0.00", "Frame6"),
        result(14, "prciWidth", feetOrMetres("Width of Crater", false), feetOrMetres("Width of Crater", true),
               lengthM, "###.00", "Frame6")};
    s.inputOrder = {0, 1, 2, 3, 4, 5, 6, 7};
    for (int i = 0; i <= 14; ++i)
        s.requiredBoxes << i;
    s.resultBoxes = {8, 9, 10, 11, 12, 13, 14};
    s.formula = craterResults;
    // A soil pick writes its parameter and wall angles (which stay editable); Clear empties
    // the pipe, pressure, cover and soil weight for the next pipe, the heat ratio, the soil
    // and its parameters staying.
    QList<QStringList> soilTexts;
    for (const Soil &entry : Soils)
        soilTexts << QStringList{FormatMask(entry.w, QStringLiteral("0.00")), FormatMask(entry.groundAngle, QStringLiteral("#,###")),
                                 FormatMask(entry.halfDepthAngle, QStringLiteral("#,###"))};
    s.reactions = {Reaction::fillRows(SoilRow, {5, 6, 7}, soilTexts),
                   Reaction::clear(QStringLiteral("Command4"), QStringLiteral("Clear"), {0, 1, 2, 3}, {}, 0)};
    // Tab runs through the eight input boxes one after another, "Calculate" right after the
    // last; the soil list and the other controls follow.
    s.tabOrder = {QStringLiteral("Text5(0)"), QStringLiteral("Text5(1)"), QStringLiteral("RichTextBox1")};
    for (int i = 0; i <= 7; ++i)
        s.tabOrder << QStringLiteral("Text1(%1)").arg(i);
    s.tabOrder << s.buttons.calculate;

    ReportSpec &rep = s.report;
    rep.layoutName = QStringLiteral("rptVuzarizoRuptureAnalysis");
    rep.title = QStringLiteral("Natural Gas Vuzarizo Rupture Analysis");
    rep.reference = QStringLiteral("Reference: N.V. Nederalandse Gasunie Report TR/T 97.R.2515; NEN 3651; PRCI Report L51861");
    rep.resultsTop = 7200;
    rep.notesBox = {2160, 11790, 7920, 990};
    rep.referencesBox = {2160, 12960, 7920, 990};
    rep.revisionName = QStringLiteral("Label54");
    const auto line = [](int box, int label, int field, int top, int valueLeft, const QString &heading = {}) {
        return ReportLine{box, label, field, {2160, top, 4140, 270}, {valueLeft, top, 1440, 270}, heading};
    };
    // The soil line and the model captions print in their labels alone.
    numberReportLines(rep, {line(0, 35, 1, 3690, 6390), line(1, 36, 2, 4050, 6390), line(2, 37, 3, 4410, 6390),
                            line(3, 38, 4, 4770, 6390), line(4, 39, 5, 5130, 6390), line(SoilRow, 50, 0, 5490, 6390),
                            line(5, 40, 6, 5850, 6390), line(6, 41, 7, 6210, 6390), line(7, 42, 8, 6570, 6390),
                            line(Heading, 51, 0, 7740, 6300, QStringLiteral("Gasunie Model:")), line(8, 43, 9, 8100, 6300),
                            line(9, 44, 10, 8460, 6300), line(10, 45, 11, 8820, 6300),
                            line(Heading, 52, 0, 9360, 6300, QStringLiteral("NEN 3651 Model:")),
                            line(11, 46, 12, 9720, 6300),
                            line(Heading, 53, 0, 10260, 6300, QStringLiteral("PRCI/Gasunie/Battelle Model:")),
                            line(12, 47, 13, 10620, 6300), line(13, 48, 14, 10980, 6300), line(14, 49, 15, 11340, 6300)});
    return s;
}

} // namespace

const CalculatorSpec &craterSpec()
{
    static const CalculatorSpec s = makeCrater();
    return s;
}
