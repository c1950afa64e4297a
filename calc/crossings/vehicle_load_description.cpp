#include "calc/crossings/vehicle_load_description.h"

#include <cmath>

#include "calc/common/window_components.h"
#include "calc/crossings/crossing_rows.h"
#include "calc/crossings/vehicle_load.h"
#include "description/formula.h"
#include "framework/calculator_window.h"
#include "framework/number_format.h"
#include "math/checked.h"

namespace crossings {

namespace {

using K = Quantity::Kind;

// Both windows compute with the steel modulus of the method, not a box.
constexpr double SteelModulusPsi = 29000000;
// A load per inch of pipe shown in kN/m: 0.0044482216 kN per lb over 0.0254 m per in.
constexpr Quantity lineLoadKnM{K::Force, 0.175127};
// A deflection of the span may be either way.
constexpr Quantity deflectionMm{K::Elevation, UnitFactors::MmPerIn};
// Stress limits in percent of SMYS.
constexpr Quantity percent = quantity::percent;
// A pressure the load puts on the pipe, in lb/ft² shown in kPa.
constexpr Quantity pressureKpa{K::LoadPressure, 0.04788};
constexpr double none = NAN;

// A value box: its captions (no Metric one: the English serves both), what it measures, its
// column, the mask a restore writes it with, the values it opens with through their masks
// (none: it opens empty), and the symbol of the method left of its caption.
struct Row {
    int index;
    const char *id;
    const char *english;
    const char *metric;
    Quantity quantity;
    const char *column;
    const char *restoreMask;
    double opens = none;
    const char *openMask = "";
    double metricOpens = none;
    const char *metricOpenMask = nullptr;
    const char *symbolName = nullptr;
    const char *symbol = nullptr;
    Domain domain = {};
    // Why the row takes any value, where its domain is unlimited.
    const char *anyValueBecause = nullptr;
};

// A result box: its captions, what it measures, its column, restore mask and the masks it is
// shown with, and its symbol.
struct Result {
    int index;
    const char *id;
    const char *english;
    const char *metric;
    Quantity quantity;
    const char *column;
    const char *restoreMask;
    const char *mask;
    const char *metricMask;
    const char *symbolName = nullptr;
    const char *symbol = nullptr;
};

BoxSpec symbolled(BoxSpec b, const char *name, const char *symbol)
{
    if (symbol) {
        b.captionSymbolName = QLatin1String(name);
        b.captionSymbol = QString::fromUtf8(symbol);
    }
    return b;
}

BoxSpec box(const Row &r)
{
    BoxSpec b = inputRow(r.index, QLatin1String(r.id), QString::fromUtf8(r.english),
                         QString::fromUtf8(r.metric ? r.metric : r.english), r.quantity, QLatin1String(r.column),
                         QLatin1String(r.restoreMask));
    b.domain = r.domain;
    if (r.anyValueBecause)
        b = unlimitedBecause(b, QString::fromUtf8(r.anyValueBecause));
    const double metric = std::isnan(r.metricOpens) ? r.opens : r.metricOpens;
    if (!std::isnan(r.opens))
        b = withDefaults(b, num(r.opens, QLatin1String(r.openMask)),
                         num(metric, QLatin1String(r.metricOpenMask ? r.metricOpenMask : r.openMask)));
    return symbolled(b, r.symbolName, r.symbol);
}

// The result boxes are ordinary text boxes the engineer may type into.
BoxSpec box(const Result &r)
{
    return symbolled(resultRow(r.index, QLatin1String(r.id), QString::fromUtf8(r.english),
                               QString::fromUtf8(r.metric ? r.metric : r.english), r.quantity, QLatin1String(r.mask),
                               QLatin1String(r.metricMask), QLatin1String(r.column), QLatin1String(r.restoreMask)),
                     r.symbolName, r.symbol);
}

template <typename T, std::size_t N> QList<BoxSpec> boxes(const T (&rows)[N])
{
    QList<BoxSpec> all;
    for (const T &r : rows)
        all << box(r);
    return all;
}

const Domain above0 = Domain::positive(); // a cover or a trench of no width carries no prism of earth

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
     0.192, "0.000", none, nullptr, "Image1", "K<sub>&mu;</sub>"},
    {6, "unitWeight", "Weight per Unit of Backfill [lbs/ft³]", "Weight per Unit of Backfill [kN/m³]",
     quantity::unitWeightKnM3, "unit_weight_of_backfill", "#,##0.0", 100, "#,###", 15.7087, "#,###.0"},
    {7, "impactFactor", "Impact Factor", nullptr, quantity::ratio, "impact_factor", "0.00", 1.5, "0.0"},
};

// The wheel window's top layer and soil cover.
const Row wheelLayerRows[] = {
    {8, "topLayerModulus", "Modulus of Elasticity of the Top Layer [psi]", "Modulus of Elasticity of the Top Layer [MPa]",
     quantity::modulusMpa, "modulus_top_layer", "#,###,##0", 15000, "#,###,###", 103.421355, "#,###,###.0"},
    {9, "soilModulus", "Modulus of Elasticity of the Soil Cover [psi]", "Modulus of Elasticity of the Soil Cover [Mpa]",
     quantity::modulusMpa, "modulus_soil_cover", "#,###,##0", 15000, "#,###,###", 103.421355, "#,###,###.0"},
    {10, "topLayerPoisson", "Poisson's Ratio of the Top Layer", nullptr, quantity::poissonsRatio,
     "poissons_ratio_top_layer", "0.00", 0.35, "0.00"},
    {11, "soilPoisson", "Poisson's Ratio of the Soil Cover", nullptr, quantity::poissonsRatio, "poissons_ratio_soil_cover",
     "0.00", 0.35, "0.00"},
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
     none, nullptr, "Image2", "K<sub>b</sub>"},
    {13, "kz", "Deflection Coefficient", nullptr, quantity::coefficient, "deflection_coefficient", "#,##0.000", 0.11,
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
    {30, "trenchWidth", "B - Trench Width [ft.]", "B - Trench Width [m]", quantity::lengthM, "trench_width", "#,##0.0",
     none, "", none, nullptr, nullptr, nullptr, above0},
};

const Row trackTrenchRows[] = {
    {15, "cover", "H - Vertical Depth of the Soil Cover [ft.]", "H - Vertical Depth of the Soil Cover [m]",
     quantity::depthM, "depth_of_soil_cover", "#,##0.0", none, "", none, nullptr, nullptr, nullptr, above0},
    {16, "trenchWidth", "B - Trench Width [ft.]", "B - Trench Width [m]", quantity::lengthM, "trench_width", "#,##0.00",
     none, "", none, nullptr, nullptr, nullptr, above0},
};

// The span and its deflection in the bending frame, from box 16 (wheel) or 17 (track).
const Row spanRows[] = {
    {0, "span", "X - Longitudinal Distance [ft.]", "X - Longitudinal Distance [m]", quantity::lengthM,
     "longitudinal_distance", "#,##0.0", 0, "0.0"},
    {1, "deflection", "Y - Vertical Deflection [in.]", "Y - Vertical Deflection [mm]", deflectionMm,
     "vertical_deflection", "#,##0.0", 0, "0.0", none, nullptr, nullptr, nullptr, {},
     "the span's deflection, sagging or hogging: either sign"},
};

const Result wheelResults[] = {
    {18, "loadCoefficient", "Load Coefficient", nullptr, quantity::coefficient, "load_coefficient", "#,##0.000", "##0.000",
     "##0.000", "Image4", "C<sub>d</sub>"},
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
     "##0.000", "Image4", "C<sub>d</sub>"},
    {20, "earthLoad", "Load due to Overburden [lbs/in.]", "Load due to Overburden [kN/m]", lineLoadKnM,
     "load_due_to_overburden", "#,##0.00", "###,##0.00", "###,##0.00", "Image5", "W<sub>c</sub>"},
    {21, "m", "m - Influence Factor", nullptr, quantity::ratio, "m_influence_factor", "#,##0.00", "0.0", "0.0"},
    {22, "n", "n - Influence Factor", nullptr, quantity::ratio, "n_influence_factor", "#,##0.00", "0.0", "0.0"},
    {23, "influence", "Influence Coefficient f(m,n)", nullptr, quantity::ratio, "influence_coefficient", "#,##0.000",
     "0.000", "0.000", "Image15", "I<sub>c</sub>"},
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

// The span rows from their first box.
QList<BoxSpec> spanBoxes(int first)
{
    QList<BoxSpec> span = boxes(spanRows);
    for (BoxSpec &b : span) {
        b.index += first;
        b.frame = QStringLiteral("Frame8");
    }
    return span;
}

// The percent of SMYS, captioned by its formula, and the verdict standing alone across the
// results frame below it, bold on light yellow, kept as the words shown.
QList<BoxSpec> percentAndVerdict(int index)
{
    BoxSpec pct = resultRow(index, QStringLiteral("percentOfSmys"), QStringLiteral("Percent of SMYS"), {},
                            quantity::percent, QStringLiteral("##0.00"), {}, QStringLiteral("percent_of_smys"),
                            QStringLiteral("#,##0.00"));
    pct.captionControl = QStringLiteral("Image14");
    pct.reportCaption = pct.englishCaption;
    pct.captionFraction = {QStringLiteral("="), QStringLiteral("S"), QStringLiteral("SMYS"), QStringLiteral("x 100")};
    BoxSpec v = makeBox(VerdictRow, QStringLiteral("Verdict"), QStringLiteral("Verdict"), StatusColumn, {}, ColumnKind::Text);
    v.id = QStringLiteral("verdict");
    v.rowKind = RowKind::Label;
    v.result = v.acrossFrame = v.boldText = v.highlighted = true;
    v.control = QStringLiteral("Label1(%1)").arg(index);
    v.captionControl = QStringLiteral("LabelVerdict");
    return {pct, v};
}

// A number as a pick writes it, in the user's decimal mark.
QString shown(double v, const char *mask) { return FormatMask(v, QLatin1String(mask)); }

struct SoilType {
    const char *name;
    double friction;
    double unitWeight;       // lb/ft³
    double metricUnitWeight; // kN/m³, as the method holds it
};
const SoilType soilTypes[] = {
    {"Granular Materials without Cohesion", 0.1924, 100, 15.7087},
    {"Sand and Gravel", 0.165, 120, 18.85044},
    {"Saturated Top Soil", 0.15, 120, 18.85044},
    {"Clay", 0.13, 120, 18.85044},
    {"Saturated Clay", 0.11, 130, 20.42131},
};

struct TopLayer {
    const char *name;
    double impact;
    double modulus;       // psi
    double metricModulus; // MPa, as the method holds it
    double poisson;
};
const TopLayer topLayers[] = {
    {"No Pavement", 1.5, 15000, 103.421355, 0.35},
    {"Asphalt", 1.3, 100000, 689.4757, 0.4},
    {"Timber Mats ( 2\" x 12\" Minimum )", 1.2, 1200000, 8273.7084, 0.25},
    {"Concrete", 1.0, 2000000, 13789.514, 0.15},
};

struct CrossingType {
    const char *name;
    double bending;
    double deflection;
};
const CrossingType crossingTypes[] = {
    {"Open Cut-Rock", 0.294, 0.11},
    {"Open Cut", 0.235, 0.108},
    {"Bored", 0.157, 0.096},
};

// The stress limits in percent of SMYS of a design class location, and the operating classes
// it allows.
struct ClassLocationLimit {
    const char *designClass;
    const char *operatingClasses[2];
    double internalLimit;
    double combinedLimit;
};
const ClassLocationLimit classLimits[] = {
    {" 1", {" 1", " 2"}, 72, 80},
    {" 2", {" 2", " 3"}, 60, 72},
    {" 3", {" 3", " 4"}, 50, 62},
};

// The pipe selector's frame, which also holds the class, soil, top layer and crossing picks.
const QString PipeFrame = QStringLiteral("frmSelectPipe");

// A list the window keeps no column for, in a frame.
BoxSpec pickList(int index, const char *id, const char *control, const QString &captionControl, const QString &caption,
                 const QStringList &items, const QString &frame)
{
    BoxSpec b = crossingList(index, id, QLatin1String(control), captionControl, caption, items, {}, {});
    b.frame = frame;
    return b;
}

// What both windows share: the class location limits, the soil and crossing lists, the pipe
// selector writing diameter, wall and SMYS, and the Yes/No bending pair over the span rows;
// the wheel window's top layer list. The track window names its classes without a colon.
void commonRows(CalculatorSpec &s, bool wheel)
{
    const int operatingCaption = wheel ? 1 : 0;
    const int spanRow = wheel ? SpanRow : 17;
    const QString bendingCaption = wheel ? QStringLiteral("Include Longitudinal Bending Stress in Calculation")
                                         : QStringLiteral("Include Longitudinal Bending Stress ");
    s.calculateButton = QStringLiteral("cmdCalculate");
    s.saveButton = QStringLiteral("Command2");
    s.reportButton = QStringLiteral("Command4");
    s.topTwips = 0;
    s.inputsFrameCaption = QStringLiteral("Pipe and Operational Data: ");
    s.resultsFrameCaption = QStringLiteral("Results: ");
    s.resultsFrameName = QStringLiteral("Frame2");
    // The bending frame is Frame8: the header frame takes the wheel window's Frame3.
    s.headerFrameName = QStringLiteral("Frame3");
    // The design's three columns: the header over the pipe selector and its picks; the pipe
    // and operational data; the results over the buttons. The bending frame heads the right
    // column of the wheel window and follows the data in the track window.
    s.layout = {Placement::header(),
                Placement::ofComponent(0),
                Placement::frame(s.inputsFrameName, {}, 1),
                Placement::frame(QStringLiteral("Frame8"), {}, wheel ? 2 : 1),
                Placement::frame(s.resultsFrameName, {}, 2),
                Placement::buttonRow({QStringLiteral("Command1"), s.saveButton, s.reportButton, s.calculateButton}, {}, 2)};
    // The header's captions are Label5(0) to Label5(4) less the one naming the operating class.
    s.headerCaptionNames = operatingCaption == 0 ? indexedNames(QStringLiteral("Label5"), {1, 2, 3, 4})
                                                 : indexedNames(QStringLiteral("Label5"), {0, 2, 3, 4});
    // The class lists and the soil, top layer and crossing frames stand in the pipe
    // selector's frame, below its picker.
    const FrameSpec::Place inPipe = FrameSpec::Place::WithinFrame;
    s.frames = {FrameSpec{PipeFrame, {}, FrameSpec::Place::OfComponent},
                FrameSpec{.name = QStringLiteral("Frame4"), .caption = QStringLiteral("Soil Type"), .place = inPipe,
                          .within = PipeFrame},
                FrameSpec{.name = QStringLiteral("Frame7"), .caption = QStringLiteral("Crossing Construction Type"),
                          .place = inPipe, .within = PipeFrame},
                FrameSpec{QStringLiteral("Frame8"), bendingCaption, FrameSpec::Place::Side}};
    if (wheel)
        s.frames.insert(2, FrameSpec{.name = QStringLiteral("Frame6"), .caption = QStringLiteral("Top Layer/Pavement Type && Material"),
                                     .place = inPipe, .within = PipeFrame});

    QStringList designClasses, soils, crossings, layers;
    QList<QStringList> limits, operatingClasses, soilTexts, metricSoilTexts, crossingTexts, layerTexts, metricLayerTexts;
    for (const ClassLocationLimit &c : classLimits) {
        designClasses << QLatin1String(c.designClass);
        operatingClasses << QStringList{QLatin1String(c.operatingClasses[0]), QLatin1String(c.operatingClasses[1])};
        limits << QStringList{shown(c.internalLimit, "#,###"), shown(c.combinedLimit, "#,###")};
    }
    for (const SoilType &t : soilTypes) {
        soils << QLatin1String(t.name);
        soilTexts << QStringList{shown(t.friction, "0.000"), shown(t.unitWeight, "#,###")};
        metricSoilTexts << QStringList{shown(t.friction, "0.000"), shown(t.metricUnitWeight, "#,###.0")};
    }
    for (const CrossingType &t : crossingTypes) {
        crossings << QLatin1String(t.name);
        crossingTexts << QStringList{shown(t.bending, "0.000"), shown(t.deflection, "0.000")};
    }
    for (const TopLayer &t : topLayers) {
        layers << QLatin1String(t.name);
        layerTexts << QStringList{shown(t.impact, "0.0"), shown(t.modulus, "#,###,###"), shown(t.poisson, "0.00")};
        metricLayerTexts << QStringList{shown(t.impact, "0.0"), shown(t.metricModulus, "#,###.0"), shown(t.poisson, "0.00")};
    }
    const QString colon = wheel ? QStringLiteral(":") : QString();
    s.boxes << pickList(DesignClassRow, "designClass", "cboFFactor", QStringLiteral("Label4"),
                        QStringLiteral("Design Class Location") + colon, designClasses, PipeFrame)
            << pickList(OperatingClassRow, "operatingClass", "Combo1", QStringLiteral("Label5(%1)").arg(operatingCaption),
                        QStringLiteral("Operating Class") + colon, operatingClasses.first(), PipeFrame)
            << pickList(SoilTypeRow, "soilType", "Combo2", QStringLiteral("LabelSoil"), QStringLiteral("Soil Type:"), soils,
                        QStringLiteral("Frame4"));
    // The crossing list also takes a typed text, which writes nothing and no project keeps;
    // only a pick fills the coefficients.
    BoxSpec crossing = pickList(CrossingTypeRow, "crossingType", "Combo4", QStringLiteral("LabelCrossing"),
                                QStringLiteral("Construction Type:"), crossings, QStringLiteral("Frame7"));
    crossing.rowKind = RowKind::PickOrTypeList;
    crossing.kind = ColumnKind::Text;
    crossing = unlimitedBecause(crossing, QStringLiteral("a construction's name, no number"));
    s.boxes << withDefaults(crossing, DefaultValue::literal(crossings.first()), DefaultValue::literal(crossings.first()));

    // Kept as a flag: 1 while the bending stress is included, no value otherwise.
    BoxSpec bending = makeBox(BendingOptionRow, bendingCaption, bendingCaption, BendingIncludedColumn, {}, ColumnKind::Integer);
    bending.id = QStringLiteral("bendingIncluded");
    bending.rowKind = RowKind::OptionGroup;
    bending.control = QStringLiteral("Option%1");
    bending.captionControl = QStringLiteral("LabelBending");
    bending.items = {QStringLiteral("Yes"), QStringLiteral("No")};
    bending.frame = QStringLiteral("Frame8");
    bending.acrossFrame = bending.optionsSideBySide = true;
    bending.storedValues = {1, BoxSpec::StoredAsNull};
    bending.reportCaption = QStringLiteral("Longitudinal Bending Stress Included: ");
    s.boxes << withDefaults(bending, num(1, {}), num(1, {})); // "No"
    if (wheel) {
        s.boxes << pickList(TopLayerRow, "topLayer", "Combo3", QStringLiteral("LabelTopLayer"),
                            QStringLiteral("Pavement Type:"), layers, QStringLiteral("Frame6"));
        s.reactions << Reaction::fillRows(TopLayerRow, {7, 8, 10}, layerTexts, metricLayerTexts);
    }
    s.boxes << spanBoxes(spanRow);

    // "Close" stands first in the row of buttons and discards the window's values. Either
    // operating class gives the design class's limits back, typed over or not. The span and
    // its deflection are read and required only while the bending stress is included.
    Reaction operating = Reaction::fillRows(OperatingClassRow, {3, 4}, limits);
    operating.textsFollowRow = DesignClassRow;
    Reaction span = Reaction::showRows(BendingOptionRow, {0}, {spanRow, spanRow + 1});
    span.keepsRowsShown = true;
    span.focusesShown = false;
    s.reactions << Reaction::close(QStringLiteral("Command1"), QStringLiteral("Close"))
                << Reaction::refillList(DesignClassRow, OperatingClassRow, operatingClasses)
                << Reaction::fillRows(DesignClassRow, {3, 4}, limits) << operating
                << Reaction::fillRows(SoilTypeRow, {5, 6}, soilTexts, metricSoilTexts)
                << Reaction::fillRows(CrossingTypeRow, {12, 13}, crossingTexts) << span;
    // Back to the opening's crossing type and, in the track window, its box 11, which no
    // project holds, before a project is restored into the open window.
    s.restoreWritesDefaults = true;

    // The selector writes the pipe's diameter, wall and SMYS (no size or grade box); its
    // switch of standard empties the pipe boxes and the limits, soil and top layer values
    // that follow them on the screen.
    SteelPipeComponent pipe;
    pipe.selector.frameCaption = QString();
    ComponentSpec selector;
    selector.kind = SteelPipeSelectorKind;
    selector.config = pipe;
    const QString od = QStringLiteral("outsideDiameter"), wall = QStringLiteral("wallThickness"),
                  smys = QStringLiteral("smys"), empties = QStringLiteral("switchEmpties");
    selector.writes = {{od, od}, {wall, wall}, {smys, smys}};
    for (const char *id : {"outsideDiameter", "wallThickness", "smys", "internalLimit", "combinedLimit", "kuPrime",
                           "unitWeight", "impactFactor", wheel ? "topLayerModulus" : "operatingWeight"})
        selector.writes << qMakePair(empties, QLatin1String(id));
    s.components = {selector};

    // A span of no length under a bending stress divides by zero: the engineer is sent to it.
    s.inputChecks << InputCheck{-1, [spanRow](const FormulaInputs &in, UnitSystem) {
                                    if (in.picked(QStringLiteral("bendingIncluded")) == 0 && in["span"] == 0)
                                        throw outOfRangeMessage(spanRow);
                                }};
}

QString verdict(double percentOfSmys, double limit) { return percentOfSmys > limit ? UnsafeVerdict : SafeVerdict; }

// The stresses both windows end with, from the earth and live loads per inch of pipe.
void addStresses(FormulaResults &r, const FormulaInputs &in, double earthLoad, double liveLoad)
{
    const double d = in["outsideDiameter"], t = in["wallThickness"], p = in["pressure"];
    const bool bending = in.picked(QStringLiteral("bendingIncluded")) == 0;
    const double sb = bending ? LongitudinalBendingStress(SteelModulusPsi, d, in["span"], in["deflection"]) : 0;
    const double sc = SpanglerCircumferentialStress(d, SteelModulusPsi, in["kb"], in["kz"], p, t, earthLoad, liveLoad);
    const double sh = HoopStress(p, d, t);
    const double st = TotalCircumferentialStress(sh, sc);
    const double s = CombinedStress(st, sb);
    const double pct = checked::div(s, in["smys"]) * 100;
    r.set(QStringLiteral("bendingStress"), sb)
        .set(QStringLiteral("circumferentialStress"), sc)
        .set(QStringLiteral("hoopStress"), sh)
        .set(QStringLiteral("totalCircumferentialStress"), st)
        .set(QStringLiteral("combinedStress"), s)
        .set(QStringLiteral("percentOfSmys"), pct)
        .setText(QStringLiteral("verdict"), verdict(pct, in["combinedLimit"]));
}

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
    s.inputsFrameCaption = QStringLiteral("Pipe and Operational Data");
    s.saveRules.headerFocus = SaveRules::HeaderFocus::EmptyBox;
    for (int i = 0; i <= 10; ++i)
        s.saveRules.focusAfterMessage << i;
    for (int i = 12; i <= 16; ++i)
        s.saveRules.focusBeforeMessage << i;
    s.boxes << boxes(trackResults) << percentAndVerdict(32);
    orders(s, 18, 32, false);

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
