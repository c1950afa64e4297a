#include "calc/crossings/vehicle_load_rows.h"

#include "calc/common/window_components.h"
#include "calc/crossings/crossing_rows.h"
#include "calc/crossings/vehicle_load.h"
#include "calc/crossings/vehicle_load_description.h"
#include "description/formula.h"
#include "framework/calculator_window.h"
#include "framework/number_format.h"
#include "math/checked.h"
#include "description/divided_by.h"

namespace crossings::vehicle_load_rows {

namespace {

// Both windows compute with the steel modulus of the method, not a box.
constexpr double SteelModulusPsi = 29000000;
// A deflection of the span may be either way: a signed displacement, no height above a datum.
constexpr Quantity deflectionMm{K::PlainNumber, UnitFactors::MmPerIn};

BoxSpec symbolled(BoxSpec b, const char *name, const char *symbol)
{
    if (symbol) {
        b.look.symbolName = QLatin1String(name);
        b.look.symbol = QString::fromUtf8(symbol);
    }
    return b;
}

// The span and its deflection in the bending frame, from box 16 (wheel) or 17 (track).
const Row spanRows[] = {
    {0, "span", "X - Longitudinal Distance [ft.]", "X - Longitudinal Distance [m]", quantity::lengthM,
     "longitudinal_distance", "#,##0.0", 0, "0.0"},
    {1, "deflection", "Y - Vertical Deflection [in.]", "Y - Vertical Deflection [mm]", deflectionMm,
     "vertical_deflection", "#,##0.0", 0, "0.0", none, nullptr, nullptr, nullptr, {},
     "the span's deflection, sagging or hogging: either sign"},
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

QString verdict(double percentOfSmys, double limit) { return percentOfSmys > limit ? UnsafeVerdict : SafeVerdict; }

} // namespace

BoxSpec box(const Row &r)
{
    BoxSpec b = inputRow(r.index, QLatin1String(r.id), QString::fromUtf8(r.english),
                         QString::fromUtf8(r.metric ? r.metric : r.english), r.quantity, QLatin1String(r.column),
                         QLatin1String(r.restoreMask));
    b.domain = r.domain;
    if (r.anyValueBecause)
        b = unlimitedBecause(b, QString::fromUtf8(r.anyValueBecause));
    if (r.divisorBecause)
        b = dividedBy(b, QString::fromUtf8(r.divisorBecause));
    b.checkedAs.broadKindBecause = QString::fromUtf8(r.broadKindBecause);
    const double metric = std::isnan(r.metricOpens) ? r.opens : r.metricOpens;
    if (!std::isnan(r.opens))
        b = withDefaults(b, num(r.opens, QLatin1String(r.openMask)),
                         num(metric, QLatin1String(r.metricOpenMask ? r.metricOpenMask : r.openMask)));
    return symbolled(b, r.symbolName, r.symbol);
}

BoxSpec box(const Result &r)
{
    BoxSpec b = resultRow(r.index, QLatin1String(r.id), QString::fromUtf8(r.english),
                          QString::fromUtf8(r.metric ? r.metric : r.english), r.quantity, QLatin1String(r.mask),
                          QLatin1String(r.metricMask), QLatin1String(r.column), QLatin1String(r.restoreMask));
    b.checkedAs.broadKindBecause = QString::fromUtf8(r.broadKindBecause);
    return symbolled(b, r.symbolName, r.symbol);
}

QList<BoxSpec> percentAndVerdict(int index)
{
    BoxSpec pct = resultRow(index, QStringLiteral("percentOfSmys"), QStringLiteral("Percent of SMYS"), {},
                            quantity::percent, QStringLiteral("##0.00"), {}, QStringLiteral("percent_of_smys"),
                            QStringLiteral("#,##0.00"));
    pct.captionControl = QStringLiteral("Image14");
    pct.report.caption = pct.caption.english;
    pct.look.fraction = {QStringLiteral("="), QStringLiteral("S"), QStringLiteral("SMYS"), QStringLiteral("x 100")};
    BoxSpec v = makeBox(VerdictRow, QStringLiteral("Verdict"), QStringLiteral("Verdict"), StatusColumn, {}, ColumnKind::Text);
    v.id = QStringLiteral("verdict");
    v.rowKind = RowKind::Label;
    v.result = v.acrossFrame = v.look.boldText = v.look.highlighted = true;
    v.control = QStringLiteral("Label1(%1)").arg(index);
    v.captionControl = QStringLiteral("LabelVerdict");
    return {pct, v};
}

void commonRows(CalculatorSpec &s, bool wheel)
{
    const int operatingCaption = wheel ? 1 : 0;
    const int spanRow = wheel ? SpanRow : 17;
    const QString bendingCaption = wheel ? QStringLiteral("Include Longitudinal Bending Stress in Calculation")
                                         : QStringLiteral("Include Longitudinal Bending Stress ");
    s.buttons.calculate = QStringLiteral("cmdCalculate");
    s.buttons.save = QStringLiteral("Command2");
    s.buttons.report = QStringLiteral("Command4");
    s.opening.topTwips = 0;
    s.inputsFrame.caption = QStringLiteral("Pipe and Operational Data: ");
    s.resultsFrame.caption = QStringLiteral("Results: ");
    s.resultsFrame.name = QStringLiteral("Frame2");
    // The bending frame is Frame8: the header frame takes the wheel window's Frame3.
    s.header.frameName = QStringLiteral("Frame3");
    // The design's three columns: the header over the pipe selector and its picks; the pipe
    // and operational data; the results over the buttons. The bending frame heads the right
    // column of the wheel window and follows the data in the track window.
    const Placement buttons =
        Placement::buttonRow({QStringLiteral("Command1"), s.buttons.save, s.buttons.report, s.buttons.calculate});
    if (wheel) {
        // The wheel window's frames where its design puts them; of the buttons it gives the
        // row's top alone, so the row takes the results' width.
        s.layout = {Placement::header().at(120, 0, 3615, 1935),
                    Placement::ofComponent(0).at(120, 1680, 3615, 5655),
                    Placement::frame(s.inputsFrame.name).at(3840, 0, 4095, 7335),
                    Placement::frame(QStringLiteral("Frame8")).at(8040, 0, 3735, 1335),
                    Placement::frame(s.resultsFrame.name).at(8040, 1440, 3735, 4695),
                    buttons.at(8040, 6360, 3735, 375)};
    } else {
        // The track window's design gives its columns in words only: these follow the wheel
        // window's, in its client area of 11865 x 7410, the data 17 rows of 360 twips tall.
        s.layout = {Placement::header().at(120, 0, 3615, 1935),
                    Placement::ofComponent(0).at(120, 2040, 3615, 5295),
                    Placement::frame(s.inputsFrame.name).at(3840, 0, 4095, 6375),
                    Placement::frame(QStringLiteral("Frame8")).at(3840, 6420, 4095, 990),
                    Placement::frame(s.resultsFrame.name).at(8040, 0, 3735, 5655),
                    buttons.at(8040, 5760, 3735, 375)};
    }
    // The header's captions are Label5(0) to Label5(4) less the one naming the operating class.
    s.header.captionNames = operatingCaption == 0 ? indexedNames(QStringLiteral("Label5"), {1, 2, 3, 4})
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
    bending.acrossFrame = bending.optionGroup.sideBySide = true;
    bending.storedPick.values = {1, BoxSpec::StoredAsNull};
    bending.report.caption = QStringLiteral("Longitudinal Bending Stress Included: ");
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
    operating.texts.followsRow = DesignClassRow;
    Reaction span = Reaction::showRows(BendingOptionRow, {0}, {spanRow, spanRow + 1});
    span.keepsRowsShown = true;
    span.focuses.shown = false;
    s.reactions << Reaction::close(QStringLiteral("Command1"), QStringLiteral("Close"))
                << Reaction::refillList(DesignClassRow, OperatingClassRow, operatingClasses)
                << Reaction::fillRows(DesignClassRow, {3, 4}, limits) << operating
                << Reaction::fillRows(SoilTypeRow, {5, 6}, soilTexts, metricSoilTexts)
                << Reaction::fillRows(CrossingTypeRow, {12, 13}, crossingTexts) << span;
    // Back to the opening's crossing type and, in the track window, its box 11, which no
    // project holds, before a project is restored into the open window.
    s.restoreRules.writesDefaults = true;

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

} // namespace crossings::vehicle_load_rows
