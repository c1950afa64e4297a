#include "calc/crossings/vehicle_load_description.h"

#include "calc/common/window_components.h"
#include "calc/crossings/crossing_rows.h"
#include "calc/crossings/vehicle_load.h"
#include "description/formula.h"
#include "math/checked.h"
#include "framework/number_format.h"

namespace crossings {

namespace {

using K = Quantity::Kind;
namespace U = UnitFactors;

const QChar cubed(0x00B3);
// Both windows compute with the steel modulus of the method, not a box.
constexpr double SteelModulusPsi = 29000000;
// A load per inch of pipe shown in kN/m: 0.0044482216 kN per lb over 0.0254 m per in.
constexpr Quantity lineLoadKnM{K::Force, 0.175127};
// A deflection of the span may be either way.
constexpr Quantity deflectionMm{K::Elevation, U::MmPerIn};
// Stress limits in percent of SMYS.
constexpr Quantity percent{K::Factor};

DefaultValue num(double v, const QString &mask) { return DefaultValue::number(v, mask); }

BoxSpec input(int index, const char *id, const QString &english, const QString &metric, const Quantity &q,
              const char *column, const char *mask)
{
    return inputRow(index, QLatin1String(id), english, metric, q, QLatin1String(column), QLatin1String(mask));
}

BoxSpec opening(BoxSpec b, const DefaultValue &english, const DefaultValue &metric)
{
    return withDefaults(std::move(b), english, metric);
}

BoxSpec opening(BoxSpec b, const DefaultValue &both) { return withDefaults(std::move(b), both, both); }

BoxSpec within(BoxSpec b, const Domain &d)
{
    b.domain = d;
    return b;
}

BoxSpec result(int index, const char *id, const QString &english, const QString &metric, const Quantity &q,
               const char *column, const char *englishMask, const char *metricMask)
{
    BoxSpec b = resultRow(index, QLatin1String(id), english, metric, q, QLatin1String(englishMask),
                          QLatin1String(metricMask), QLatin1String(column), QLatin1String(englishMask));
    b.readOnly = false; // the Part's result boxes are ordinary text boxes
    return b;
}

// A list the window keeps no column for, in a frame: the crossings' list row.
BoxSpec pickList(int index, const char *id, const QString &control, const QString &captionControl,
                 const QString &caption, const QStringList &items, const QString &frame)
{
    BoxSpec b = crossingList(index, id, control, captionControl, caption, items, {}, {});
    b.frame = frame;
    return b;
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

// The crossing list also takes a typed text, which writes nothing; only a pick fills the
// coefficients.
BoxSpec crossingList(const QStringList &crossings)
{
    BoxSpec b = pickList(CrossingTypeRow, "crossingType", QStringLiteral("Combo4"), QStringLiteral("LabelCrossing"),
                         QStringLiteral("Construction Type:"), crossings, QStringLiteral("Frame7"));
    b.rowKind = RowKind::PickOrTypeList;
    b.kind = ColumnKind::Text;
    b.domain = Domain::any(); // a name that no calculation reads, kept by no project
    return withDefaults(b, DefaultValue::literal(crossings.first()), DefaultValue::literal(crossings.first()));
}

// The pipe selector's frame, which also holds the class, soil, top layer and crossing picks.
const QString PipeFrame = QStringLiteral("frmSelectPipe");

FrameSpec frame(const QString &name, const QString &caption, FrameSpec::Place place)
{
    FrameSpec f;
    f.name = name;
    f.caption = caption;
    f.place = place;
    return f;
}

FrameSpec withinPipeFrame(const QString &name, const QString &caption)
{
    FrameSpec f = frame(name, caption, FrameSpec::Place::WithinFrame);
    f.within = PipeFrame;
    return f;
}

// The design's three columns: the header over the pipe selector and its picks; the pipe and
// operational data; the results over the buttons. The bending frame heads the right column
// of the wheel window and follows the data in the track window.
void placeColumns(CalculatorSpec &s, int bendingColumn)
{
    s.layout = {Placement::header(),
                Placement::ofComponent(0),
                Placement::frame(s.inputsFrameName, {}, 1),
                Placement::frame(QStringLiteral("Frame8"), {}, bendingColumn),
                Placement::frame(s.resultsFrameName, {}, 2),
                Placement::buttonRow({QStringLiteral("Command1"), s.saveButton, s.reportButton, s.calculateButton}, {}, 2)};
}

// What both crossing windows share: the class location limits, the soil and crossing lists,
// the pipe selector writing diameter, wall and SMYS, and the Yes/No bending pair.
void commonRows(CalculatorSpec &s, const char *ninthBoxId, const QString &bendingCaption, int operatingCaption)
{
    s.calculateButton = QStringLiteral("cmdCalculate");
    s.saveButton = QStringLiteral("Command2");
    s.reportButton = QStringLiteral("Command4");
    s.topTwips = 0;
    s.inputsFrameCaption = QStringLiteral("Pipe and Operational Data: ");
    s.resultsFrameCaption = QStringLiteral("Results: ");
    s.resultsFrameName = QStringLiteral("Frame2");
    // The header's captions are Label5(0) to Label5(4) less the one naming the operating class.
    s.headerCaptionNames = operatingCaption == 0 ? indexedNames(QStringLiteral("Label5"), {1, 2, 3, 4})
                                                 : indexedNames(QStringLiteral("Label5"), {0, 2, 3, 4});
    // The class lists and the soil, top layer and crossing frames stand in the pipe
    // selector's frame, below its picker.
    s.frames = {frame(PipeFrame, QString(), FrameSpec::Place::OfComponent),
                withinPipeFrame(QStringLiteral("Frame4"), QStringLiteral("Soil Type")),
                withinPipeFrame(QStringLiteral("Frame7"), QStringLiteral("Crossing Construction Type")),
                frame(QStringLiteral("Frame8"), bendingCaption, FrameSpec::Place::Side)};

    QStringList designClasses, soils, crossings;
    QList<QStringList> limits, operatingClasses, soilTexts, metricSoilTexts, crossingTexts;
    for (const ClassLocationLimit &c : ClassLocationLimits()) {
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
    const QString &classFrame = PipeFrame;
    s.boxes << pickList(DesignClassRow, "designClass", QStringLiteral("cboFFactor"), QStringLiteral("Label4"),
                        QStringLiteral("Design Class Location:"), designClasses, classFrame)
            << pickList(OperatingClassRow, "operatingClass", QStringLiteral("Combo1"),
                        QStringLiteral("Label5(%1)").arg(operatingCaption),
                        QStringLiteral("Operating Class:"), operatingClasses.first(), classFrame)
            << pickList(SoilTypeRow, "soilType", QStringLiteral("Combo2"), QStringLiteral("LabelSoil"),
                        QStringLiteral("Soil Type:"), soils, QStringLiteral("Frame4"))
            << crossingList(crossings);
    BoxSpec bending = makeBox(BendingOptionRow, bendingCaption, bendingCaption);
    bending.id = QStringLiteral("bendingIncluded");
    bending.rowKind = RowKind::OptionGroup;
    bending.control = QStringLiteral("Option%1");
    bending.captionControl = QStringLiteral("LabelBending");
    bending.items = {QStringLiteral("Yes"), QStringLiteral("No")};
    bending.frame = QStringLiteral("Frame8");
    bending.acrossFrame = true;
    bending.optionsSideBySide = true;
    // Kept as a flag: 1 while the bending stress is included, no value otherwise.
    bending.column = BendingIncludedColumn;
    bending.kind = ColumnKind::Integer;
    bending.storedValues = {1, BoxSpec::StoredAsNull};
    bending.reportCaption = QStringLiteral("Longitudinal Bending Stress Included: ");
    s.boxes << withDefaults(bending, num(1, {}), num(1, {})); // "No"

    // "Close" stands first in the row of buttons and discards the window's values.
    s.reactions << Reaction::close(QStringLiteral("Command1"), QStringLiteral("Close"))
                << Reaction::refillList(DesignClassRow, OperatingClassRow, operatingClasses)
                << Reaction::fillRows(DesignClassRow, {3, 4}, limits)
                << Reaction::fillRows(SoilTypeRow, {5, 6}, soilTexts, metricSoilTexts)
                << Reaction::fillRows(CrossingTypeRow, {12, 13}, crossingTexts);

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
                           "unitWeight", "impactFactor", ninthBoxId})
        selector.writes << qMakePair(empties, QLatin1String(id));
    s.components = {selector};
}

// Pipe, limits, soil and top layer boxes Text1(0) to Text1(15) as both windows open them.
QList<BoxSpec> wheelInputs()
{
    const QString lbFt3 = QStringLiteral("Weight per Unit of Backfill [lbs/ft") + cubed + QLatin1Char(']');
    const QString knM3 = QStringLiteral("Weight per Unit of Backfill [kN/m") + cubed + QLatin1Char(']');
    const DefaultValue none = DefaultValue::none();
    return {
        input(0, "outsideDiameter", "Pipe Outside Diameter [in.]", "Pipe Outside Diameter [mm]", quantity::diameterMm,
              "pipe_outside_diameter", "0.00"),
        input(1, "wallThickness", "Pipe Wall Thickness [in.]", "Pipe Wall Thickness [mm]", quantity::wallMm,
              "pipe_wall_thickness", "0.000"),
        input(2, "smys", "Specified Minimum Yield Strength [psi]", "Specified Minimum Yield Strength [MPa]",
              quantity::strengthMpa, "pipe_smys", "#,###"),
        opening(input(3, "internalLimit", "Maximum Allowable Internal Stress [%]", "Maximum Allowable Internal Stress [%]",
                      percent, "max_internal_stress", "#,###"),
                num(72, "#,###")),
        opening(input(4, "combinedLimit", "Maximum Allowable Combined Stress [%]", "Maximum Allowable Combined Stress [%]",
                      percent, "max_combined_stress", "#,###"),
                num(80, "#,###")),
        opening(input(5, "kuPrime", "Friction Force Coefficient", "Friction Force Coefficient", quantity::coefficient,
                      "friction_force_coefficient", "0.000"),
                num(0.192, "0.000")),
        opening(inputRow(6, QStringLiteral("unitWeight"), lbFt3, knM3, quantity::unitWeightKnM3,
                         QStringLiteral("unit_weight_of_backfill"), QStringLiteral("#,###")),
                num(100, "#,###"), num(15.7087, "#,###.0")),
        opening(input(7, "impactFactor", "Impact Factor", "Impact Factor", quantity::factor, "impact_factor", "0.0"),
                num(1.5, "0.0")),
        opening(input(8, "topLayerModulus", "Modulus of Elasticity of the Top Layer [psi]",
                      "Modulus of Elasticity of the Top Layer [MPa]", quantity::modulusMpa, "modulus_top_layer", "#,###,###"),
                num(15000, "#,###,###"), num(103.421355, "#,###,###.0")),
        opening(input(9, "soilModulus", "Modulus of Elasticity of the Soil Cover [psi]",
                      "Modulus of Elasticity of the Soil Cover [Mpa]", quantity::modulusMpa, "modulus_soil_cover", "#,###,###"),
                num(15000, "#,###,###"), num(103.421355, "#,###,###.0")),
        opening(input(10, "topLayerPoisson", "Poisson's Ratio of the Top Layer", "Poisson's Ratio of the Top Layer",
                      quantity::poissonsRatio, "poissons_ratio_top_layer", "0.00"),
                num(0.35, "0.00")),
        opening(input(11, "soilPoisson", "Poisson's Ratio of the Soil Cover", "Poisson's Ratio of the Soil Cover",
                      quantity::poissonsRatio, "poissons_ratio_soil_cover", "0.00"),
                num(0.35, "0.00")),
        opening(input(12, "kb", "Bending Coefficient", "Bending Coefficient", quantity::coefficient, "bending_coefficient",
                      "0.000"),
                num(0.294, "0.000")),
        opening(input(13, "kz", "Deflection Coefficient", "Deflection Coefficient", quantity::coefficient,
                      "deflection_coefficient", "0.000"),
                num(0.11, "0.000")),
        input(14, "pressure", "Pipe Internal Pressure [psi]", "Pipe Internal Pressure [Mpa]", quantity::gaugePressureMpa,
              "pipe_internal_pressure", "#,###"),
        input(15, "wheelLoad", "Concentrated Surface Load [lbs.]", "Concentrated Surface Load [kN]", quantity::forceKn,
              "surface_load", "#,###"),
        // A cover and a trench of no width carry no prism of earth: above zero. No pavement: zero.
        within(input(28, "cover", "H - Vertical Depth of the Soil Cover [ft.]", "H - Vertical Depth of the Soil Cover [m]",
                     quantity::depthM, "depth_of_soil_cover", "#,##0.0#"),
               Domain::positive()),
        input(29, "topLayerThickness", "Thickness of the Pavement Layer [in.]", "Thickness of the Pavement Layer [mm]",
              quantity::depthMm, "thickness_of_pavement_layer", "#,##0.0#"),
        within(input(30, "trenchWidth", "B - Trench Width [ft.]", "B - Trench Width [m]", quantity::lengthM, "trench_width",
                     "#,##0.0#"),
               Domain::positive()),
    };
}

// The span and its deflection, in the bending frame.
QList<BoxSpec> spanRows(int spanRow = SpanRow)
{
    BoxSpec x = opening(input(spanRow, "span", "X - Longitudinal Distance [ft.]", "X - Longitudinal Distance [m]",
                              quantity::lengthM, "longitudinal_distance", "0.0##"),
                        num(0, "0.0"));
    BoxSpec y = opening(input(spanRow + 1, "deflection", "Y - Vertical Deflection [in.]", "Y - Vertical Deflection [mm]",
                              deflectionMm, "vertical_deflection", "0.0##"),
                        num(0, "0.0"));
    x.frame = y.frame = QStringLiteral("Frame8");
    return {x, y};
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


// The verdict label under the results.
BoxSpec verdictLabel(int percentRow)
{
    // No caption stands beside the verdict on screen; this one names it for the report's rows.
    BoxSpec v = makeBox(VerdictRow, QStringLiteral("Verdict"), QStringLiteral("Verdict"));
    v.id = QStringLiteral("verdict");
    v.rowKind = RowKind::Label;
    v.result = true;
    v.control = QStringLiteral("Label1(%1)").arg(percentRow);
    v.captionControl = QStringLiteral("LabelVerdict");
    // Kept as the words shown.
    v.column = StatusColumn;
    v.kind = ColumnKind::Text;
    return v;
}

// The percent box, captioned only by the picture of its formula.
BoxSpec percentBox(int index, const char *restoreMask)
{
    BoxSpec pct = result(index, "percentOfSmys", "", "", quantity::number, "percent_of_smys", "##0.00", "##0.00");
    pct.restoreMask = QLatin1String(restoreMask);
    pct.captionControl = QStringLiteral("Image14");
    // The window shows the picture of the formula in its place.
    pct.englishCaption = pct.metricCaption = pct.reportCaption = QStringLiteral("Percent of SMYS");
    return pct;
}

// A pressure at the pipe in lb/ft² shown in kPa.
constexpr Quantity pressureKpa{K::Stress, 0.04788};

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

// A list's text printed in a label beside its own caption.
ReportRow listLine(int box, const char *captionControl, const char *list, int label, const QRect &caption,
                   const QRect &value)
{
    ReportRow r = reportLine(box, label, 0, caption, value);
    r.valueName = QStringLiteral("Label%1").arg(label + 1);
    r.valueIsLabel = true;
    r.captionControl = QLatin1String(captionControl);
    r.valueControl = QLatin1String(list);
    return r;
}

// rptWheelLoad: inputs in two columns from 2880, 360 twips apart, the results below
// "RESULTS OF CALCULATION:" from 9180, the verdict alone at 13050.
void wheelReport(ReportSpec &r)
{
    r.layoutName = QStringLiteral("rptWheelLoad");
    r.title = QStringLiteral("Wheel Load Analysis");
    r.titleBox = {1440, 1890, 6750, 360};
    r.sectionBox = {1440, 2430, 3600, 270};
    r.resultsBox = {1440, 8640, 3600, 270};
    r.notesBox = {7200, 9180, 3960, 3330};
    r.referencesBox = {1440, 13500, 9810, 630};
    r.userNameBox = {2070, 14400, 3600, 270};
    r.reference = QStringLiteral(
        "Reference: ASME B31.8 and \"Evaluation of Buried Pipe Encroachments\", Petroleum Technology \"");
    const auto left = [](int top) { return QRect{1440, top, 4050, 270}; };
    const auto leftValue = [](int top) { return QRect{5490, top, 900, 270}; };
    const auto right = [](int top) { return QRect{6570, top, 3780, 270}; };
    const auto rightValue = [](int top) { return QRect{10350, top, 900, 270}; };
    QList<ReportRow> &rows = r.rows;
    rows << reportLine(0, 35, 1, left(2880), leftValue(2880)) << reportLine(1, 36, 2, left(3240), leftValue(3240))
         << reportLine(2, 37, 3, left(3600), leftValue(3600))
         << reportLine(DesignClassRow, 75, 32, left(3960), leftValue(3960))
         << reportLine(OperatingClassRow, 76, 33, left(4320), leftValue(4320))
         << reportLine(3, 38, 4, left(4680), leftValue(4680)) << reportLine(4, 39, 5, left(5040), leftValue(5040))
         << listLine(-1, "LabelSoil", "Combo2", 69, {1440, 5400, 2160, 270}, {2430, 5400, 3960, 270})
         << listLine(-2, "LabelTopLayer", "Combo3", 71, {1440, 5760, 1710, 270}, {3060, 5760, 3330, 270})
         << listLine(-3, "LabelCrossing", "Combo4", 73, {1440, 6120, 2160, 270}, {3150, 6120, 3240, 270});
    int field = 6;
    int label = 40;
    for (int box = 5; box <= 9; ++box) {
        const int top = 6480 + (box - 5) * 360;
        rows << reportLine(box, label++, field++, left(top), leftValue(top));
    }
    label = 45;
    field = 11;
    int top = 2880;
    for (int box : {10, 11, 12, 13, 14, 15, 28, 29, 30}) {
        rows << reportLine(box, label++, field++, right(top), rightValue(top));
        top += 360;
    }
    ReportRow bending = reportLine(BendingOptionRow, 67, 0, right(6120), rightValue(6120));
    bending.valueName = QStringLiteral("Label68");
    bending.valueIsLabel = true;
    rows << bending << reportLine(SpanRow, 54, 20, right(6480), rightValue(6480))
         << reportLine(DeflectionRow, 55, 21, right(6840), rightValue(6840));
    label = 56;
    field = 22;
    for (int box = 18; box <= 27; ++box) {
        const int t = 9180 + (box - 18) * 360;
        rows << reportLine(box, label++, field++, left(t), leftValue(t));
    }
    ReportRow verdictLine = reportLine(VerdictRow, 66, 0, {1440, 13050, 4950, 270}, {});
    verdictLine.captionOnly = true;
    rows << verdictLine;
    r.numberRows();
}

// rptTrackLoad: twelve input lines and ten result lines, 360 twips apart, each a left and a
// right pair; box 11 is not printed, the verdict follows the percent of SMYS.
void trackReport(ReportSpec &r)
{
    r.layoutName = QStringLiteral("rptTrackLoad");
    r.title = QStringLiteral("Track Load Analysis");
    r.titleBox = {1440, 1890, 6750, 360};
    r.sectionBox = {1440, 2430, 3600, 270};
    r.resultsBox = {1440, 7290, 3600, 270};
    r.notesBox = {1440, 11520, 9810, 1080};
    r.referencesBox = {1440, 12780, 9810, 630};
    r.userNameBox = {2070, 14400, 3600, 270};
    r.reference = QStringLiteral(
        "Reference: ASME B31.8 and \"Evaluation of Buried Pipe Encroachments\", Battelle Petroleum Technology ");
    const auto line = [](int row, int first) { return first + (row - 1) * 360; };
    const auto left = [](int top) { return QRect{1440, top, 4050, 270}; };
    const auto leftValue = [](int top) { return QRect{5490, top, 900, 270}; };
    const auto right = [](int top) { return QRect{6570, top, 3780, 270}; };
    const auto rightValue = [](int top) { return QRect{10350, top, 900, 270}; };
    const auto pair = [&](int box, int label, int field, int top, bool onRight) {
        return onRight ? reportLine(box, label, field, right(top), rightValue(top))
                       : reportLine(box, label, field, left(top), leftValue(top));
    };
    const int inputs = 2880;
    QList<ReportRow> &rows = r.rows;
    // Left column of the inputs: the pipe, the classes, the limits, soil and crossing, then
    // the soil and impact values.
    rows << pair(0, 35, 1, line(1, inputs), false) << pair(1, 36, 2, line(2, inputs), false)
         << pair(2, 37, 3, line(3, inputs), false) << pair(DesignClassRow, 74, 33, line(4, inputs), false)
         << pair(OperatingClassRow, 75, 34, line(5, inputs), false) << pair(3, 38, 4, line(6, inputs), false)
         << pair(4, 39, 5, line(7, inputs), false)
         << listLine(-1, "LabelSoil", "Combo2", 70, {1440, line(8, inputs), 2160, 270},
                     {2430, line(8, inputs), 3960, 270})
         << listLine(-3, "LabelCrossing", "Combo4", 72, {1440, line(9, inputs), 2160, 270},
                     {3150, line(9, inputs), 3240, 270})
         << pair(5, 40, 6, line(10, inputs), false) << pair(6, 41, 7, line(11, inputs), false)
         << pair(7, 42, 8, line(12, inputs), false);
    // Right column: the machine, the coefficients, pressure, cover and trench, the option and
    // the span.
    int label = 43, field = 9, row = 1;
    for (int box : {8, 9, 10, 12, 13, 14, 15, 16})
        rows << pair(box, label++, field++, line(row++, inputs), true);
    ReportRow bending = pair(BendingOptionRow, 67, 0, line(9, inputs), true);
    bending.valueName = QStringLiteral("Label68");
    bending.valueIsLabel = true;
    rows << bending << pair(17, 51, 17, line(10, inputs), true) << pair(18, 52, 18, line(11, inputs), true);
    const int results = 7740;
    label = 53;
    field = 19;
    for (int box = 19; box <= 28; ++box)
        rows << pair(box, label++, field++, line(box - 18, results), false);
    for (int box = 29; box <= 31; ++box)
        rows << pair(box, label++, field++, line(box - 28, results), true);
    rows << pair(32, 66, 32, line(4, results), true);
    ReportRow verdictLine = pair(VerdictRow, 69, 0, line(5, results), true);
    verdictLine.captionBox.setWidth(4680);
    verdictLine.captionOnly = true;
    rows << verdictLine;
    r.numberRows();
}

CalculatorSpec wheelLoad()
{
    CalculatorSpec s;
    s.formId = QStringLiteral("frmWheelLoad");
    s.title = QStringLiteral("Wheel Load Analysis");
    s.table = QStringLiteral("wheel_load_analysis");
    s.boxes = wheelInputs();
    commonRows(s, "topLayerModulus", QStringLiteral("Include Longitudinal Bending Stress in Calculation"), 1);

    QStringList layers;
    QList<QStringList> layerTexts, metricLayerTexts;
    for (const TopLayer &t : topLayers) {
        layers << QLatin1String(t.name);
        layerTexts << QStringList{shown(t.impact, "0.0"), shown(t.modulus, "#,###,###"), shown(t.poisson, "0.00")};
        metricLayerTexts << QStringList{shown(t.impact, "0.0"), shown(t.metricModulus, "#,###.0"), shown(t.poisson, "0.00")};
    }
    s.frames.insert(2, withinPipeFrame(QStringLiteral("Frame6"), QStringLiteral("Top Layer/Pavement Type && Material")));
    placeColumns(s, 2);
    s.boxes << pickList(TopLayerRow, "topLayer", QStringLiteral("Combo3"), QStringLiteral("LabelTopLayer"),
                        QStringLiteral("Pavement Type:"), layers, QStringLiteral("Frame6"));
    s.reactions << Reaction::fillRows(TopLayerRow, {7, 8, 10}, layerTexts, metricLayerTexts);
    s.boxes << spanRows();

    const Quantity stress = quantity::stressMpa;
    s.boxes << result(18, "loadCoefficient", "Load Coefficient", "Load Coefficient", quantity::number, "load_coefficient",
                      "##0.000", "##0.000")
            << result(19, "earthLoad", "Load due to Overburden [lbs/in.]", "Load due to Overburden [kN/m]", lineLoadKnM,
                      "load_due_to_overburden", "###,##0.00", "###,##0.00")
            << result(20, "liveLoad", "Average Vehicular Load [lbs/in.]", "Average Vehicular Load [kN/m]", lineLoadKnM,
                      "average_vehicular_load", "###,##0.00", "###,##0.00")
            << result(21, "totalLoad", "Total Load [lbs/in.]", "Total Load [kN/m]", lineLoadKnM, "total_load", "###,##0.00",
                      "###,##0.00")
            << result(22, "bendingStress", "Longitudinal Bending Stress [psi]", "Longitudinal Bending Stress [MPa]", stress,
                      "longitudinal_bending_stress", "###,##0", "###,##0.0")
            << result(23, "circumferentialStress", "Circumferential Stress [psi]", "Circumferential Stress [MPa]", stress,
                      "circumferential_stress", "###,##0", "###,##0.0")
            << result(24, "hoopStress", "Hoop Stress [psi]", "Hoop Stress [MPa]", stress, "hoop_stress", "###,##0",
                      "###,##0.0")
            << result(25, "totalCircumferentialStress", "Total Circumferential Stress [psi]",
                      "Total Circumferential Stress [MPa]", stress, "total_circumferential_stress", "###,##0", "###,##0.0")
            << result(26, "combinedStress", "Total Combined Stress [psi]", "Total Combined Stress [MPa]", stress,
                      "total_combined_stress", "###,##0", "###,##0.0");
    s.boxes << percentBox(27, "#,##0.00") << verdictLabel(27);

    // The masks the loader writes the stored values with (more digits where a value has them).
    const QList<QPair<int, const char *>> restoreMasks{
        {0, "##0.00"},     {1, "##0.000"},    {2, "#,##0"},      {3, "#,##0"},     {4, "#,##0"},     {5, "0.0000"},
        {6, "#,##0.0"},    {7, "0.00"},       {8, "#,###,##0"},  {9, "#,###,##0"}, {10, "0.00"},     {11, "0.00"},
        {12, "#,##0.000"}, {13, "#,##0.000"}, {14, "#,##0.0"},   {15, "#,##0"},    {28, "#,##0.0"},  {29, "#,##0.0"},
        {30, "#,##0.0"},   {16, "#,##0.0"},   {17, "#,##0.0"},   {18, "#,##0.000"}, {19, "#,##0.00"}, {20, "#,##0.00"},
        {21, "#,##0.00"},  {22, "#,##0"},     {23, "#,##0"},     {24, "#,##0"},    {25, "#,##0"},    {26, "#,##0"},
        {27, "#,##0.00"}};
    for (BoxSpec &b : s.boxes)
        for (const auto &[index, mask] : restoreMasks)
            if (b.index == index && b.rowKind == RowKind::Value)
                b.restoreMask = QLatin1String(mask);

    // Calculate reads boxes 0 to 15, the span only with the bending stress, then 28 to 30.
    for (int i = 0; i <= 17; ++i)
        s.inputOrder << i;
    s.inputOrder << 28 << 29 << 30;
    for (int i = 18; i <= 27; ++i)
        s.resultBoxes << i;
    s.resultBoxes << VerdictRow;
    s.requiredBoxes = s.inputOrder;
    for (int i = 18; i <= 27; ++i)
        s.requiredBoxes << i;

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
    const QList<BoxSpec> shared = wheelInputs();
    for (const BoxSpec &b : shared)
        if (b.index <= 7)
            s.boxes << b;
    // Box 11 lies unseen under box 12: Calculate asks it for a number, nothing else reads it.
    BoxSpec unlabelled = opening(input(11, "unlabelled", "Unlabelled", "Unlabelled", quantity::number, "", ""), num(0, "0.0"));
    unlabelled.hidden = true;
    unlabelled.outOfReach = true;
    s.boxes << input(8, "operatingWeight", "Operating Weight (Object  with Tracks)[lbs]",
                     "Operating Weight (Object  with Tracks)[kN]", quantity::forceKn, "operating_weight", "#,###,##0")
            << input(9, "shoeWidth", "Width of Standard Track Shoe [in.]", "Width of Standard Track Shoe [mm]",
                     quantity::lengthMm, "width_of_track_shoe", "#,###,##0")
            << input(10, "trackLength", "Length of the Track on the Ground [ft.]", "Length of the Track on the Ground [m]",
                     quantity::lengthM, "length_of_track", "0.00")
            << unlabelled;
    for (const BoxSpec &b : shared)
        if (b.index >= 12 && b.index <= 14)
            s.boxes << b;
    s.boxes << within(input(15, "cover", "H - Vertical Depth of the Soil Cover [ft.]", "H - Vertical Depth of the Soil Cover [m]",
                            quantity::depthM, "depth_of_soil_cover", "#,##0.0"),
                      Domain::positive())
            << within(input(16, "trenchWidth", "B - Trench Width [ft.]", "B - Trench Width [m]", quantity::lengthM,
                            "trench_width", "#,##0.00"),
                      Domain::positive());
    commonRows(s, "operatingWeight", QStringLiteral("Include Longitudinal Bending Stress "), 0);
    placeColumns(s, 1);
    // The track window's own captions: its class captions without a colon, its inputs frame
    // without the trailing colon.
    s.inputsFrameCaption = QStringLiteral("Pipe and Operational Data");
    // Its Save sends the engineer to an empty header box and to an empty pipe, load, soil or
    // trench box (the first group after its message, the second before it); an empty span or
    // result leaves the focus where it is.
    s.saveRules.headerFocus = SaveRules::HeaderFocus::EmptyBox;
    for (int i = 0; i <= 10; ++i)
        s.saveRules.focusAfterMessage << i;
    for (int i = 12; i <= 16; ++i)
        s.saveRules.focusBeforeMessage << i;
    for (BoxSpec &b : s.boxes) {
        if (b.index == DesignClassRow)
            b.englishCaption = b.metricCaption = QStringLiteral("Design Class Location");
        if (b.index == OperatingClassRow)
            b.englishCaption = b.metricCaption = QStringLiteral("Operating Class");
    }
    s.boxes << spanRows(17);

    const QString ft2 = QStringLiteral("Max. Static Pressure [lbs/ft") + QChar(0x00B2) + QLatin1Char(']');
    const Quantity stress = quantity::stressMpa;
    s.boxes << result(19, "loadCoefficient", "Load Coefficient", "Load Coefficient", quantity::number, "load_coefficient",
                      "##0.000", "##0.000")
            << result(20, "earthLoad", "Load due to Overburden [lbs/in.]", "Load due to Overburden [kN/m]", lineLoadKnM,
                      "load_due_to_overburden", "###,##0.00", "###,##0.00")
            << result(21, "m", "m - Influence Factor", "m - Influence Factor", quantity::number, "m_influence_factor", "0.0",
                      "0.0")
            << result(22, "n", "n - Influence Factor", "n - Influence Factor", quantity::number, "n_influence_factor", "0.0",
                      "0.0")
            << result(23, "influence", "Influence Coefficient f(m,n)", "Influence Coefficient f(m,n)", quantity::number,
                      "influence_coefficient", "0.000", "0.000")
            << resultRow(24, QStringLiteral("staticPressure"), ft2, QStringLiteral("Max. Static Pressure [kPa]"), pressureKpa,
                         QStringLiteral("###,##0.00"), QStringLiteral("###,##0.00"), QStringLiteral("max_static_pressure"),
                         QStringLiteral("#,##0.00"))
            << result(25, "trackLoad", "Total Track Load [lbs/in.]", "Total Track Load [kN/m]", lineLoadKnM,
                      "total_track_load", "#,##0.00", "#,##0.00")
            << result(26, "totalLoad", "Total Load [lbs/in.]", "Total Load [kN/m]", lineLoadKnM, "total_load", "#,##0.00",
                      "#,##0.00")
            << result(27, "bendingStress", "Longitudinal Bending Stress [psi]", "Longitudinal Bending Stress [MPa]", stress,
                      "longitudinal_bending_stress", "###,##0", "###,##0.0")
            << result(28, "circumferentialStress", "Circumferential Stress [psi]", "Circumferential Stress [MPa]", stress,
                      "circumferential_stress", "###,###", "###,###.0")
            << result(29, "hoopStress", "Hoop Stress [psi]", "Hoop Stress [MPa]", stress, "hoop_stress", "###,###",
                      "###,###.0")
            << result(30, "totalCircumferentialStress", "Total Circumferential Stress [psi]",
                      "Total Circumferential Stress [MPa]", stress, "total_circumferential_stress", "###,###", "###,###.0")
            << result(31, "combinedStress", "Total Combined Stress [psi]", "Total Combined Stress [MPa]", stress,
                      "total_combined_stress", "###,###", "###,###.0")
            << percentBox(32, "#,##0.00") << verdictLabel(32);

    const QList<QPair<int, const char *>> restoreMasks{
        {0, "##0.000"},    {1, "##0.000"},    {2, "#,##0"},      {3, "#,##0"},      {4, "#,##0"},     {5, "0.0000"},
        {6, "#,##0.0"},    {7, "0.00"},       {12, "#,##0.000"}, {13, "#,##0.000"}, {14, "#,##0.0"},  {17, "#,##0.0"},
        {18, "#,##0.0"},   {19, "#,##0.000"}, {20, "#,##0.00"},  {21, "#,##0.00"},  {22, "#,##0.00"}, {23, "#,##0.000"},
        {25, "#,##0.000"}, {26, "#,##0.00"},  {27, "#,##0"},     {28, "#,##0"},     {29, "#,##0"},    {30, "#,##0"},
        {31, "#,##0"}};
    for (BoxSpec &b : s.boxes)
        for (const auto &[index, mask] : restoreMasks)
            if (b.index == index && b.rowKind == RowKind::Value)
                b.restoreMask = QLatin1String(mask);

    // Calculate reads boxes 0 to 16, the span only with the bending stress.
    for (int i = 0; i <= 18; ++i)
        s.inputOrder << i;
    for (int i = 19; i <= 32; ++i)
        s.resultBoxes << i;
    s.resultBoxes << VerdictRow;
    for (int i : s.inputOrder)
        if (i != 11)
            s.requiredBoxes << i;
    for (int i = 19; i <= 32; ++i)
        s.requiredBoxes << i;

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

const QList<ClassLocationLimit> &ClassLocationLimits()
{
    static const QList<ClassLocationLimit> limits{
        {" 1", {" 1", " 2"}, 72, 80},
        {" 2", {" 2", " 3"}, 60, 72},
        {" 3", {" 3", " 4"}, 50, 62},
    };
    return limits;
}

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
