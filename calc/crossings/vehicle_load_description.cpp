#include "calc/crossings/vehicle_load_description.h"

#include "calc/common/broad_kind_reasons.h"
#include "calc/crossings/vehicle_load.h"
#include "calc/crossings/vehicle_load_rows.h"
#include "description/formula.h"
#include "math/checked.h"
#include "math/unit_factors.h"

namespace crossings {

namespace {

using namespace vehicle_load_rows;

// A load per inch of pipe shown in kN/m: 0.0044482216 kN per lb over 0.0254 m per in.
constexpr Quantity lineLoadKnM{K::Force, UnitFactors::KnPerMPerLbfPerIn};
// Stress limits in percent of SMYS.
constexpr Quantity percent = quantity::operatingPercentOfSmys;
// A pressure the load puts on the pipe, in lb/ft² shown in kPa.
constexpr Quantity pressureKpa = workedIn({K::LoadPressure, UnitFactors::KpaPerPsfFivePlaces}, UnitFactors::PsiPerPsfExact);

const Domain above0 = Domain::positive(); // a cover or a trench of no width carries no prism of earth
// The pavement's share of the pressure spreads by the layers' ratio nu1 E1 / (nu2 E2).
constexpr char LayerRatio[] = "the load spreads through the layers by the ratio of their Poisson's ratios times "
                              "their moduli, nu1 E1 / (nu2 E2)";

// The track's rectangle of contact against the cover, and the table's pressure share of it.
constexpr char TrackInfluence[] = "the track's shoe width and length over twice the cover (m and n) and the "
                                  "influence value the method's table gives for them: above zero, m and n with no "
                                  "bound of their own";

// The pipe, its limits, the soil and impact: both windows' first boxes.
const Row pipeRows[] = {
    {0, "outsideDiameter", "Pipe Outside Diameter [in.]", "Pipe Outside Diameter [mm]", quantity::outsideDiameterMm,
     "pipe_outside_diameter", "##0.00"},
    {1, "wallThickness", "Pipe Wall Thickness [in.]", "Pipe Wall Thickness [mm]", quantity::wallMm, "pipe_wall_thickness",
     "##0.000"},
    {2, "smys", "Specified Minimum Yield Strength [psi]", "Specified Minimum Yield Strength [MPa]", quantity::strengthMpa,
     "pipe_smys", "#,##0"},
    {3, "internalLimit", "Maximum Allowable Internal Stress [%]", nullptr, percent, "max_internal_stress", "#,##0", 72,
     "#,###"},
    {4, "combinedLimit", "Maximum Allowable Combined Stress [%]", nullptr, percent, "max_combined_stress", "#,##0", 80,
     "#,###"},
    {5, "kuPrime", "Friction Force Coefficient", nullptr, quantity::coefficient, "friction_force_coefficient", "0.0000",
     0.192, "0.000", none, nullptr, "Image1", "K<sub>&mu;</sub>", {}, nullptr, broad_kind_reasons::MarstonFriction,
     broad_kind_reasons::MarstonDivisor},
    {6, "unitWeight", "Weight per Unit of Backfill [lbs/ft³]", "Weight per Unit of Backfill [kN/m³]",
     quantity::unitWeightKnM3, "unit_weight_of_backfill", "#,##0.0", 100, "#,###", 15.7087, "#,###.0"},
    {7, "impactFactor", "Impact Factor", nullptr, quantity::raisingFactor, "impact_factor", "0.00", 1.5, "0.0"},
};

// The wheel window's top layer and soil cover.
const Row wheelLayerRows[] = {
    {8, "topLayerModulus", "Modulus of Elasticity of the Top Layer [psi]", "Modulus of Elasticity of the Top Layer [MPa]",
     quantity::modulusMpa, "modulus_top_layer", "#,###,##0", 15000, "#,###,###", 103.421355, "#,###,###.0"},
    {9, "soilModulus", "Modulus of Elasticity of the Soil Cover [psi]", "Modulus of Elasticity of the Soil Cover [Mpa]",
     quantity::modulusMpa, "modulus_soil_cover", "#,###,##0", 15000, "#,###,###", 103.421355, "#,###,###.0"},
    {10, "topLayerPoisson", "Poisson's Ratio of the Top Layer", nullptr, quantity::poissonsRatio,
     "poissons_ratio_top_layer", "0.00", 0.35, "0.00", none, nullptr, nullptr, nullptr, {}, nullptr, nullptr, LayerRatio},
    {11, "soilPoisson", "Poisson's Ratio of the Soil Cover", nullptr, quantity::poissonsRatio, "poissons_ratio_soil_cover",
     "0.00", 0.35, "0.00", none, nullptr, nullptr, nullptr, {}, nullptr, nullptr, LayerRatio},
};

// The track window's machine; box 11 lies unseen under box 12, without a caption:
// Calculate asks it for a number, nothing else reads it.
const Row trackMachineRows[] = {
    {8, "operatingWeight", "Operating Weight (Object  with Tracks)[lbs]", "Operating Weight (Object  with Tracks)[kN]",
     quantity::forceKn, "operating_weight", "#,###,##0"},
    {9, "shoeWidth", "Width of Standard Track Shoe [in.]", "Width of Standard Track Shoe [mm]", quantity::lengthMm,
     "width_of_track_shoe", "#,###,##0"},
    {10, "trackLength", "Length of the Track on the Ground [ft.]", "Length of the Track on the Ground [m]",
     quantity::lengthM, "length_of_track", "0.00"},
    {11, "unlabelled", "", nullptr, quantity::plainNumber, "", "", 0, "0.0", none, nullptr, nullptr, nullptr, {},
     "an unseen box the track load method never reads: any number serves"},
};

const Row coefficientRows[] = {
    {12, "kb", "Bending Coefficient", nullptr, quantity::coefficient, "bending_coefficient", "#,##0.000", 0.294, "0.000",
     none, nullptr, "Image2", "K<sub>b</sub>", {}, nullptr, broad_kind_reasons::SpanglerBending},
    {13, "kz", "Deflection Coefficient", nullptr, quantity::beddingConstant, "deflection_coefficient", "#,##0.000", 0.11,
     "0.000", none, nullptr, "Image3", "K<sub>z</sub>"},
    {14, "pressure", "Pipe Internal Pressure [psi]", "Pipe Internal Pressure [Mpa]", quantity::gaugePressureMpa,
     "pipe_internal_pressure", "#,##0.0"},
};

// No pavement: a layer of no thickness.
const Row wheelLoadRows[] = {
    {15, "wheelLoad", "Concentrated Surface Load [lbs.]", "Concentrated Surface Load [kN]", quantity::forceKn,
     "surface_load", "#,##0"},
    {28, "cover", "H - Vertical Depth of the Soil Cover [ft.]", "H - Vertical Depth of the Soil Cover [m]",
     quantity::depthM, "depth_of_soil_cover", "#,##0.0", none, "", none, nullptr, nullptr, nullptr, above0},
    {29, "topLayerThickness", "Thickness of the Pavement Layer [in.]", "Thickness of the Pavement Layer [mm]",
     quantity::depthMm, "thickness_of_pavement_layer", "#,##0.0", none, "", none, nullptr, "Image13", "H<sub>1</sub>"},
    {30, "trenchWidth", "B - Trench Width [ft.]", "B - Trench Width [m]", quantity::trenchWidthM, "trench_width", "#,##0.0",
     none, "", none, nullptr, nullptr, nullptr, above0},
};

const Row trackTrenchRows[] = {
    {15, "cover", "H - Vertical Depth of the Soil Cover [ft.]", "H - Vertical Depth of the Soil Cover [m]",
     quantity::depthM, "depth_of_soil_cover", "#,##0.0", none, "", none, nullptr, nullptr, nullptr, above0},
    {16, "trenchWidth", "B - Trench Width [ft.]", "B - Trench Width [m]", quantity::trenchWidthM, "trench_width", "#,##0.00",
     none, "", none, nullptr, nullptr, nullptr, above0},
};

const Result wheelResults[] = {
    {18, "loadCoefficient", "Load Coefficient", nullptr, quantity::coefficient, "load_coefficient", "#,##0.000", "##0.000",
     "##0.000", "Image4", "C<sub>d</sub>", broad_kind_reasons::MarstonLoadCoefficient},
    {19, "earthLoad", "Load due to Overburden [lbs/in.]", "Load due to Overburden [kN/m]", lineLoadKnM,
     "load_due_to_overburden", "#,##0.00", "###,##0.00", "###,##0.00", "Image5", "W<sub>c</sub>"},
    {20, "liveLoad", "Average Vehicular Load [lbs/in.]", "Average Vehicular Load [kN/m]", lineLoadKnM,
     "average_vehicular_load", "#,##0.00", "###,##0.00", "###,##0.00", "Image6", "W<sub>v</sub>"},
    {21, "totalLoad", "Total Load [lbs/in.]", "Total Load [kN/m]", lineLoadKnM, "total_load", "#,##0.00", "###,##0.00",
     "###,##0.00", "Image7", "W<sub>T</sub>"},
    {22, "bendingStress", "Longitudinal Bending Stress [psi]", "Longitudinal Bending Stress [MPa]", quantity::stressMpa,
     "longitudinal_bending_stress", "#,##0", "###,##0", "###,##0.0", "Image8", "S<sub>b</sub>"},
    {23, "circumferentialStress", "Circumferential Stress [psi]", "Circumferential Stress [MPa]", quantity::stressMpa,
     "circumferential_stress", "#,##0", "###,##0", "###,##0.0", "Image9", "S<sub>c</sub>"},
    {24, "hoopStress", "Hoop Stress [psi]", "Hoop Stress [MPa]", quantity::stressMpa, "hoop_stress", "#,##0", "###,##0",
     "###,##0.0", "Image10", "S<sub>h</sub>"},
    {25, "totalCircumferentialStress", "Total Circumferential Stress [psi]", "Total Circumferential Stress [MPa]",
     quantity::stressMpa, "total_circumferential_stress", "#,##0", "###,##0", "###,##0.0", "Image11", "S<sub>t</sub>"},
    {26, "combinedStress", "Total Combined Stress [psi]", "Total Combined Stress [MPa]", quantity::stressMpa,
     "total_combined_stress", "#,##0", "###,##0", "###,##0.0", "Image12", "S"},
};

const Result trackResults[] = {
    {19, "loadCoefficient", "Load Coefficient", nullptr, quantity::coefficient, "load_coefficient", "#,##0.000", "##0.000",
     "##0.000", "Image4", "C<sub>d</sub>", broad_kind_reasons::MarstonLoadCoefficient},
    {20, "earthLoad", "Load due to Overburden [lbs/in.]", "Load due to Overburden [kN/m]", lineLoadKnM,
     "load_due_to_overburden", "#,##0.00", "###,##0.00", "###,##0.00", "Image5", "W<sub>c</sub>"},
    {21, "m", "m - Influence Factor", nullptr, quantity::ratio, "m_influence_factor", "#,##0.00", "0.0", "0.0", nullptr,
     nullptr, TrackInfluence},
    {22, "n", "n - Influence Factor", nullptr, quantity::ratio, "n_influence_factor", "#,##0.00", "0.0", "0.0", nullptr,
     nullptr, TrackInfluence},
    {23, "influence", "Influence Coefficient f(m,n)", nullptr, quantity::ratio, "influence_coefficient", "#,##0.000",
     "0.000", "0.000", "Image15", "I<sub>c</sub>", TrackInfluence},
    {24, "staticPressure", "Max. Static Pressure [lbs/ft²]", "Max. Static Pressure [kPa]", pressureKpa,
     "max_static_pressure", "#,##0.00", "###,##0.00", "###,##0.00", "Image16", "Q<sub>d</sub>"},
    {25, "trackLoad", "Total Track Load [lbs/in.]", "Total Track Load [kN/m]", lineLoadKnM, "total_track_load",
     "#,##0.000", "#,##0.00", "#,##0.00", "Image17", "W<sub>t</sub>"},
    {26, "totalLoad", "Total Load [lbs/in.]", "Total Load [kN/m]", lineLoadKnM, "total_load", "#,##0.00", "#,##0.00",
     "#,##0.00", "Image7", "W<sub>T</sub>"},
    {27, "bendingStress", "Longitudinal Bending Stress [psi]", "Longitudinal Bending Stress [MPa]", quantity::stressMpa,
     "longitudinal_bending_stress", "#,##0", "###,##0", "###,##0.0", "Image8", "S<sub>b</sub>"},
    {28, "circumferentialStress", "Circumferential Stress [psi]", "Circumferential Stress [MPa]", quantity::stressMpa,
     "circumferential_stress", "#,##0", "###,###", "###,###.0", "Image9", "S<sub>c</sub>"},
    {29, "hoopStress", "Hoop Stress [psi]", "Hoop Stress [MPa]", quantity::stressMpa, "hoop_stress", "#,##0", "###,###",
     "###,###.0", "Image10", "S<sub>h</sub>"},
    {30, "totalCircumferentialStress", "Total Circumferential Stress [psi]", "Total Circumferential Stress [MPa]",
     quantity::stressMpa, "total_circumferential_stress", "#,##0", "###,###", "###,###.0", "Image11", "S<sub>t</sub>"},
    {31, "combinedStress", "Total Combined Stress [psi]", "Total Combined Stress [MPa]", quantity::stressMpa,
     "total_combined_stress", "#,##0", "###,###", "###,###.0", "Image12", "S"},
};

// One caption-and-value line of a report layout, at its own places.
ReportRow reportLine(int box, int label, int field, const QRect &caption, const QRect &value)
{
    ReportRow r;
    r.box = box;
    r.top = caption.top();
    r.captionName = QStringLiteral("Label%1").arg(label);
    r.valueName = QStringLiteral("Field%1").arg(field);
    r.captionBox = caption;
    r.valueBox = value;
    return r;
}

// A line that prints a caption and a list's pick as the window shows them, under a number no
// row has.
ReportRow printsControls(ReportRow r, int box, const QString &caption, const char *list)
{
    r.box = box;
    r.captionControl = caption;
    r.valueControl = QLatin1String(list);
    return r;
}

// A list's pick printed in a label beside its caption.
ReportRow listLine(int box, const char *caption, const char *list, int label, const QRect &captionBox,
                   const QRect &valueBox)
{
    ReportRow r = printsControls(reportLine(box, label, 0, captionBox, valueBox), box, QLatin1String(caption), list);
    r.valueName = QStringLiteral("Label%1").arg(label + 1);
    r.valueIsLabel = true;
    return r;
}

// The class lists' lines, the bending option's "Yes" or "No" in a label, and the verdict
// alone, its words as the caption.
ReportRow designClassLine(ReportRow r) { return printsControls(r, -4, QStringLiteral("Label4"), "cboFFactor"); }
ReportRow operatingClassLine(ReportRow r, int caption)
{
    return printsControls(r, -5, QStringLiteral("Label5(%1)").arg(caption), "Combo1");
}
ReportRow bendingLine(ReportRow r)
{
    r.valueName = QStringLiteral("Label68");
    r.valueIsLabel = true;
    r.pickTexts = {QStringLiteral("Yes"), QStringLiteral("No")};
    return r;
}
ReportRow verdictLine(ReportRow r, int percentRow)
{
    r = printsControls(r, -6, QStringLiteral("Label1(%1)").arg(percentRow), "");
    r.captionOnly = true;
    return r;
}

const auto left = [](int top) { return QRect{1440, top, 4050, 270}; };
const auto leftValue = [](int top) { return QRect{5490, top, 900, 270}; };
const auto right = [](int top) { return QRect{6570, top, 3780, 270}; };
const auto rightValue = [](int top) { return QRect{10350, top, 900, 270}; };
ReportRow pair(int box, int label, int field, int top, bool onRight)
{
    return onRight ? reportLine(box, label, field, right(top), rightValue(top))
                   : reportLine(box, label, field, left(top), leftValue(top));
}

void reportFrame(ReportSpec &r, const char *layout, const char *title)
{
    r.layoutName = QLatin1String(layout);
    r.title = QLatin1String(title);
    r.titleBox = {1440, 1890, 6750, 360};
    r.sectionBox = {1440, 2430, 3600, 270};
    r.userNameBox = {2070, 14400, 3600, 270};
}

// rptWheelLoad: inputs in two columns from 2880, 360 twips apart, the results below
// "RESULTS OF CALCULATION:" from 9180, the verdict alone at 13050.
void wheelReport(ReportSpec &r)
{
    reportFrame(r, "rptWheelLoad", "Wheel Load Analysis");
    r.revisionName = QStringLiteral("Label77");
    r.resultsBox = {1440, 8640, 3600, 270};
    r.notesBox = {7200, 9180, 3960, 3330};
    r.referencesBox = {1440, 13500, 9810, 630};
    r.reference = QStringLiteral(
        "Reference: ASME B31.8 and \"Evaluation of Buried Pipe Encroachments\", Petroleum Technology \"");
    QList<ReportRow> &rows = r.rows;
    rows << pair(0, 35, 1, 2880, false) << pair(1, 36, 2, 3240, false) << pair(2, 37, 3, 3600, false)
         << designClassLine(pair(0, 75, 32, 3960, false)) << operatingClassLine(pair(0, 76, 33, 4320, false), 1)
         << pair(3, 38, 4, 4680, false) << pair(4, 39, 5, 5040, false)
         << listLine(-1, "LabelSoil", "Combo2", 69, {1440, 5400, 2160, 270}, {2430, 5400, 3960, 270})
         << listLine(-2, "LabelTopLayer", "Combo3", 71, {1440, 5760, 1710, 270}, {3060, 5760, 3330, 270})
         << listLine(-3, "LabelCrossing", "Combo4", 73, {1440, 6120, 2160, 270}, {3150, 6120, 3240, 270});
    for (int box = 5; box <= 9; ++box)
        rows << pair(box, 35 + box, 1 + box, 6480 + (box - 5) * 360, false);
    int label = 45, field = 11, top = 2880;
    for (int box : {10, 11, 12, 13, 14, 15, 28, 29, 30}) {
        rows << pair(box, label++, field++, top, true);
        top += 360;
    }
    rows << bendingLine(pair(BendingOptionRow, 67, 0, 6120, true)) << pair(SpanRow, 54, 20, 6480, true)
         << pair(DeflectionRow, 55, 21, 6840, true);
    for (int box = 18; box <= 27; ++box)
        rows << pair(box, 38 + box, 4 + box, 9180 + (box - 18) * 360, false);
    rows << verdictLine(reportLine(0, 66, 0, {1440, 13050, 4950, 270}, {}), 27);
    r.numberRows();
}

// rptTrackLoad: twelve input lines and ten result lines, 360 twips apart, each a left and a
// right pair; box 11 is not printed, the verdict follows the percent of SMYS.
void trackReport(ReportSpec &r)
{
    reportFrame(r, "rptTrackLoad", "Track Load Analysis");
    r.revisionName = QStringLiteral("Label76");
    r.resultsBox = {1440, 7290, 3600, 270};
    r.notesBox = {1440, 11520, 9810, 1080};
    r.referencesBox = {1440, 12780, 9810, 630};
    r.reference = QStringLiteral(
        "Reference: ASME B31.8 and \"Evaluation of Buried Pipe Encroachments\", Battelle Petroleum Technology ");
    const auto line = [](int row, int first) { return first + (row - 1) * 360; };
    const int inputs = 2880, results = 7740;
    QList<ReportRow> &rows = r.rows;
    // Left column of the inputs: the pipe, the classes, the limits, soil and crossing, then
    // the soil and impact values.
    rows << pair(0, 35, 1, line(1, inputs), false) << pair(1, 36, 2, line(2, inputs), false)
         << pair(2, 37, 3, line(3, inputs), false) << designClassLine(pair(0, 74, 33, line(4, inputs), false))
         << operatingClassLine(pair(0, 75, 34, line(5, inputs), false), 0) << pair(3, 38, 4, line(6, inputs), false)
         << pair(4, 39, 5, line(7, inputs), false)
         << listLine(-1, "LabelSoil", "Combo2", 70, {1440, line(8, inputs), 2160, 270}, {2430, line(8, inputs), 3960, 270})
         << listLine(-3, "LabelCrossing", "Combo4", 72, {1440, line(9, inputs), 2160, 270},
                     {3150, line(9, inputs), 3240, 270})
         << pair(5, 40, 6, line(10, inputs), false) << pair(6, 41, 7, line(11, inputs), false)
         << pair(7, 42, 8, line(12, inputs), false);
    // Right column: the machine, the coefficients, pressure, cover and trench, the option and
    // the span.
    int label = 43, field = 9, row = 1;
    for (int box : {8, 9, 10, 12, 13, 14, 15, 16})
        rows << pair(box, label++, field++, line(row++, inputs), true);
    rows << bendingLine(pair(BendingOptionRow, 67, 0, line(9, inputs), true)) << pair(17, 51, 17, line(10, inputs), true)
         << pair(18, 52, 18, line(11, inputs), true);
    for (int box = 19; box <= 28; ++box)
        rows << pair(box, 34 + box, box, line(box - 18, results), false);
    for (int box = 29; box <= 31; ++box)
        rows << pair(box, 34 + box, box, line(box - 28, results), true);
    rows << pair(32, 66, 32, line(4, results), true);
    ReportRow verdict = verdictLine(pair(0, 69, 0, line(5, results), true), 32);
    verdict.captionBox.setWidth(4680);
    rows << verdict;
    r.numberRows();
}

// The window's orders: Calculate reads boxes 0 to the deflection, then the wheel window's
// cover, pavement and trench (the span only while the bending stress is included); the
// results follow up to the percent; Save asks for them all but the track window's box 11.
void orders(CalculatorSpec &s, int deflection, int percent, bool wheel)
{
    for (int i = 0; i <= deflection; ++i)
        s.inputOrder << i;
    if (wheel)
        s.inputOrder << 28 << 29 << 30;
    for (int i : s.inputOrder)
        if (i != 11 || wheel)
            s.requiredBoxes << i;
    for (int i = deflection + 1; i <= percent; ++i)
        s.resultBoxes << i;
    s.requiredBoxes << s.resultBoxes;
    s.resultBoxes << VerdictRow;
}

CalculatorSpec wheelLoad()
{
    CalculatorSpec s;
    s.formId = QStringLiteral("frmWheelLoad");
    s.title = QStringLiteral("Wheel Load Analysis");
    s.table = QStringLiteral("wheel_load_analysis");
    s.boxes << boxes(pipeRows) << boxes(wheelLayerRows) << boxes(coefficientRows) << boxes(wheelLoadRows);
    commonRows(s, true);
    s.boxes << boxes(wheelResults) << percentAndVerdict(27);
    orders(s, 17, 27, true);

    s.formula = [](const FormulaInputs &in, UnitSystem) {
        const double b = in["trenchWidth"], h = in["cover"], ku = in["kuPrime"];
        const double h1 = in["topLayerThickness"];
        const double hs = h - h1 / 12;
        const double cd = MarstonLoadCoefficient(b, h, ku);
        const double wc = OverburdenLoad(b, h, in["unitWeight"], ku);
        const double wv = AverageVehicularLoad(in["outsideDiameter"], in["topLayerModulus"], in["soilModulus"],
                                               in["topLayerPoisson"], in["soilPoisson"], h, h1, hs, in["impactFactor"],
                                               in["wheelLoad"]);
        FormulaResults r;
        r.set(QStringLiteral("loadCoefficient"), cd)
            .set(QStringLiteral("earthLoad"), wc)
            .set(QStringLiteral("liveLoad"), wv)
            .set(QStringLiteral("totalLoad"), checked::finite(wv + wc));
        addStresses(r, in, wc, wv);
        return r;
    };
    wheelReport(s.report);
    return s;
}

CalculatorSpec trackLoad()
{
    CalculatorSpec s;
    s.formId = QStringLiteral("frmTrackLoad");
    s.title = QStringLiteral("Track Load Analysis");
    s.table = QStringLiteral("track_load_analysis");
    s.boxes << boxes(pipeRows) << boxes(trackMachineRows) << boxes(coefficientRows) << boxes(trackTrenchRows);
    // The track loader writes the diameter with three decimals; box 11 is out of sight and reach.
    s.boxes[0].restoreMask = QStringLiteral("##0.000");
    s.boxes[11].hidden = s.boxes[11].outOfReach = true;
    commonRows(s, false);
    // Its inputs frame without the trailing colon. Its Save sends the engineer to an empty
    // header box and to an empty pipe, load, soil or trench box (the first group after its
    // message, the second before it); an empty span or result leaves the focus where it is.
    s.inputsFrame.caption = QStringLiteral("Pipe and Operational Data");
    s.saveRules.emptyHeader.focus = SaveRules::HeaderFocus::EmptyBox;
    for (int i = 0; i <= 10; ++i)
        s.saveRules.focusOnEmpty.afterMessage << i;
    for (int i = 12; i <= 16; ++i)
        s.saveRules.focusOnEmpty.beforeMessage << i;
    s.boxes << boxes(trackResults) << percentAndVerdict(32);
    orders(s, 18, 32, false);
    // Tab begins with the header, boxes 0 to 10 and 12 to 16, then "Calculate";
    // the other controls follow.
    s.tabOrder = {QStringLiteral("Text5(0)"), QStringLiteral("Text5(1)"), QStringLiteral("RichTextBox1")};
    for (int i = 0; i <= 16; ++i)
        if (i != 11)
            s.tabOrder << QStringLiteral("Text1(%1)").arg(i);
    s.tabOrder << s.buttons.calculate;

    s.formula = [](const FormulaInputs &in, UnitSystem) {
        const double b = in["trenchWidth"], h = in["cover"], ku = in["kuPrime"];
        const double shoe = in["shoeWidth"], length = in["trackLength"];
        const double cd = MarstonLoadCoefficient(b, h, ku);
        const double wc = OverburdenLoad(b, h, in["unitWeight"], ku);
        const double m = RoundedInfluenceFactor(InfluenceFactorM(shoe, h));
        const double n = RoundedInfluenceFactor(InfluenceFactorN(length, h));
        const double f = TrackInfluenceCoefficient(m, n);
        const double p = TrackPressureAtDepth(in["operatingWeight"], shoe, length, f);
        const double wl = TotalTrackLoad(in["impactFactor"], p, in["outsideDiameter"]);
        FormulaResults r;
        r.set(QStringLiteral("loadCoefficient"), cd)
            .set(QStringLiteral("earthLoad"), wc)
            .set(QStringLiteral("m"), m)
            .set(QStringLiteral("n"), n)
            .set(QStringLiteral("influence"), f)
            .set(QStringLiteral("staticPressure"), p)
            .set(QStringLiteral("trackLoad"), wl)
            .set(QStringLiteral("totalLoad"), checked::finite(wl + wc));
        addStresses(r, in, wc, wl);
        return r;
    };
    trackReport(s.report);
    return s;
}

} // namespace

const CalculatorSpec &trackLoadSpec()
{
    static const CalculatorSpec spec = trackLoad();
    return spec;
}

const CalculatorSpec &wheelLoadSpec()
{
    static const CalculatorSpec spec = wheelLoad();
    return spec;
}

} // namespace crossings
