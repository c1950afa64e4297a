#include "calc/steel/buoyancy_windows.h"

#include "calc/common/window_components.h"
#include "calc/steel/buoyancy_formulas.h"
#include "calc/steel/report_lines.h"
#include "framework/calculator_window.h"
#include "framework/program_state.h"
#include "framework/registry.h"
#include "framework/window_component.h"
#include "math/unit_factors.h"

#include <QWidget>
#include <memory>

namespace {

using K = Quantity::Kind;

const QString Cube = QString(QChar(0x00B3));

// The value boxes are Text1(0) to Text1(13); rows beyond them are the three unit weights of
// the pipe frame and the coating list.
constexpr int LastValueBox = 13;
constexpr int WaterBox = 14;
constexpr int ConcreteBox = 15;
constexpr int CoatingWeightBox = 16;
constexpr int CoatingList = 17;

// Metric factors of the method: 0.01459 kN/m per lb/ft (not 0.0145939), and the volumes of
// one foot of pipe in m3 and cm3.
constexpr Quantity weightPerLengthKnM{K::Force, UnitFactors::KnPerMPerLbfPerFt};
constexpr Quantity volumeCm3{K::Volume, UnitFactors::Cm3PerFt3};
constexpr Quantity concreteThicknessMm{K::Depth, UnitFactors::MmPerIn};
// The corrosion coating worked in inches, typed in mils (English) or millimetres (Metric).
constexpr Quantity coatingThickness =
    workedIn(shownInEnglishAs(Quantity{K::Depth, UnitFactors::MmPerIn}, 0.001), UnitFactors::FtPerIn);

DefaultValue num(double v, const char *mask) { return DefaultValue::number(v, QLatin1String(mask)); }

BoxSpec result(int i, const char *id, const QString &english, const QString &metric, const Quantity &q,
               const char *englishMask, const char *metricMask, const char *column)
{
    return resultRow(i, QLatin1String(id), english, metric, q, QLatin1String(englishMask), QLatin1String(metricMask),
                     QLatin1String(column), QStringLiteral("#,##0.00"));
}

// The corrosion coating list: it stands above the coating density it fills, under their
// frame's caption, with no caption of its own.
BoxSpec coatingListRow(const QStringList &coatings)
{
    BoxSpec b;
    b.frame = QStringLiteral("Frame3");
    b.index = CoatingList;
    b.id = QStringLiteral("coatingType");
    b.rowKind = RowKind::List;
    b.control = QStringLiteral("Combo1");
    b.captionControl = QStringLiteral("lblCombo1");
    b.caption.english = b.caption.metric = QStringLiteral("Corrosion Coating");
    b.beside.row = CoatingWeightBox;
    b.beside.keepsCaption = true;
    b.width = 120;
    b.items = coatings;
    b.defaults.english = b.defaults.metric = DefaultValue::number(0, {});
    return b;
}

// A unit weight of the pipe frame: its own box and caption outside the value boxes, stored
// in `column` where one is named.
BoxSpec unitWeight(int index, const char *id, const char *control, const char *caption, const QString &english,
                   const QString &metric, const Quantity &q, const DefaultValue &englishDefault, const DefaultValue &metricDefault,
                   const char *column = nullptr)
{
    BoxSpec b = withDefaults(inputRow(index, QLatin1String(id), english, metric, q, QLatin1String(column),
                                      englishDefault.mask),
                             englishDefault, metricDefault);
    b.control = QLatin1String(control);
    b.captionControl = QLatin1String(caption);
    b.selectsAll = false;
    b.frame = QStringLiteral("frmSelectPipe");
    return b;
}

// The coating's unit weight stands in its own frame with the coating list, the frame's
// caption naming it; both stand in the pipe frame below the water and concrete weights.
BoxSpec coatingUnitWeight(const char *english, const char *metric, const Quantity &q, const DefaultValue &englishDefault,
                          const DefaultValue &metricDefault, const char *column = nullptr)
{
    BoxSpec b = unitWeight(CoatingWeightBox, "coatingUnitWeight", "Text4", "lblText4", QLatin1String(english) + Cube + "]",
                           QLatin1String(metric) + Cube + "]", q, englishDefault, metricDefault, column);
    b.frame = QStringLiteral("Frame3");
    return b;
}

QList<FrameSpec> pipeFrames()
{
    FrameSpec pipe;
    pipe.name = QStringLiteral("frmSelectPipe");
    pipe.place = FrameSpec::Place::OfComponent;
    FrameSpec coating;
    coating.name = QStringLiteral("Frame3");
    coating.place = FrameSpec::Place::WithinFrame;
    coating.within = pipe.name;
    coating.captionRow = CoatingWeightBox;
    return {pipe, coating};
}

// The design says in words, for both buoyancy windows: the header over the pipe frame at the
// left; the inputs over the results at the right, Save, Report and Calculate in a row under
// them (twips, room for fourteen rows at the right).
QList<Placement> buoyancyLayout()
{
    return {Placement::header().at(120, 120, 5175, 1935), Placement::ofComponent(0).at(120, 2160, 5175, 4215),
            Placement::frame(QStringLiteral("Frame1")).at(5400, 120, 4575, 2415),
            Placement::frame(QStringLiteral("Frame2")).at(5400, 2640, 4575, 3375),
            Placement::buttonRow({QStringLiteral("Command2"), QStringLiteral("Command1"), QStringLiteral("cmdCalculate")})
                .at(6000, 6120, 3975, 375)};
}

ReportRow reportLine(int box, int top, int captionWidth = 3600, int valueLeft = 5760)
{
    return steel::namedReportLine(box, QStringLiteral("Label%1").arg(35 + box), QStringLiteral("Field%1").arg(1 + box),
                                  {2160, top, captionWidth, 270}, {valueLeft, top, 1170, 270});
}

// The pipe selection both buoyancy windows carry: picks write only the outside diameter and
// the wall, both wall lists take picks only, and the switch empties every value box of
// `boxes` (the pipe frame's unit weights stay) and puts the window's 1.15 default back.
ComponentSpec pipeSelection(const QString &defaultRow, const QList<BoxSpec> &boxes)
{
    SteelPipeSelectorConfig p;
    p.frameCaption = QStringLiteral("Pipe and Operational Data:");
    p.lineWallPickOnly = true;
    p.standardWallPickOnly = true;
    p.insideDiameterListShown = true;
    p.gradeRuleInInches = true;
    p.standardWallCaptionEnglish = QStringLiteral("Wall Thickness [in]");
    p.switchWrites = {{defaultRow, QStringLiteral("1.15")}};
    SteelPipeComponent pipe;
    pipe.selector = p;
    ComponentSpec c;
    c.kind = SteelPipeSelectorKind;
    c.config = pipe;
    c.writes = {{QStringLiteral("outsideDiameter"), QStringLiteral("outsideDiameter")},
                {QStringLiteral("wallThickness"), QStringLiteral("wallThickness")}};
    for (const BoxSpec &b : boxes)
        if (b.index <= LastValueBox)
            c.writes << qMakePair(QStringLiteral("switchEmpties"), b.id);
    return c;
}

// The coating found stands beside a reopened project only where the project holds every
// input Calculate reads (a row kept by an older build holds no unit weights). No control of
// its own.
const QString CoatingFoundWithKind = QStringLiteral("buoyancyCoatingFoundWith");

class CoatingFoundWith : public WindowComponent {
public:
    explicit CoatingFoundWith(const CalculatorWindow &window) : window_(window) {}

    bool keepsRestoredResults(const StoredProject &record) const override
    {
        for (int index : window_.rowsCalculateReads())
            if (const BoxSpec *b = window_.spec().box(index); b && !b->column.isEmpty() && record.value(b->column).isNull())
                return false;
        return true;
    }

private:
    const CalculatorWindow &window_;
};

// What both buoyancy windows name alike: buttons, header captions, frames, where their
// controls stand and the order Tab runs through them.
CalculatorSpec buoyancyWindowStart(const QString &formId, const QString &title)
{
    CalculatorSpec s;
    s.formId = formId;
    s.title = title;
    s.buttons.calculate = QStringLiteral("cmdCalculate");
    s.buttons.report = QStringLiteral("Command1");
    s.buttons.save = QStringLiteral("Command2");
    s.header.captionNames = indexedNames(QStringLiteral("Label5"), {0, 2, 3, 4});
    s.inputsFrame.caption = QStringLiteral("Input and Selected Data: ");
    s.resultsFrame.name = QStringLiteral("Frame2");
    s.resultsFrame.caption = QStringLiteral("Results: ");
    s.layout = buoyancyLayout();
    return s;
}

CalculatorSpec coatingWindow()
{
    CalculatorSpec s = buoyancyWindowStart(QStringLiteral("frmBuoyancyAndConcreteCoating"),
                                           QStringLiteral("Buoyancy Analysis & Concrete Coating Requirements"));
    s.opening.topTwips = 10;
    s.table = QStringLiteral("buoyancy_and_concrete_coating");

    const auto rowInput = [](int i, const char *id, const QString &english, const QString &metric, const Quantity &q,
                             const char *column, const char *mask) {
        return inputRow(i, QLatin1String(id), english, metric, q, QLatin1String(column), QLatin1String(mask));
    };
    const BoxSpec coating = coatingUnitWeight("Corrosion Coating Density [lbs/ft", "Corrosion Coating Specific Weight [kN/m",
                                              quantity::unitWeightKnM3, num(71.8, "0.0"), num(11.27, "0.00"),
                                              "corrosion_coating_density");
    const BoxSpec coatingList = coatingListRow({QStringLiteral("Thin Film"), QStringLiteral("X-Tru Coat"),
                                                QStringLiteral("Asphalt"), QStringLiteral("Somastic")});
    s.boxes = {
        rowInput(0, "outsideDiameter", QStringLiteral("Nominal Outside Diameter [in.]"),
                 QStringLiteral("Nominal Outside Diameter [mm]"), quantity::outsideDiameterMm, "nominal_outside_diameter",
                 "#,##0.00"),
        rowInput(1, "wallThickness", QStringLiteral("Nominal Wall Thickness [in.]"), QStringLiteral("Nominal Wall Thickness [mm]"),
                 quantity::wallMm, "nominal_wall_thickness", "#,##0.000"),
        // The coated pipe's weight over the water it displaces: a specific gravity.
        withDefaults(rowInput(2, "ratio", QStringLiteral("Design Specific Gravity Ratio"), {}, quantity::relativeDensity,
                              "design_specific_gravity_ratio", "0.00"),
                     num(1.15, "0.00"), num(1.15, "0.00")),
        (rowInput(3, "corrosionCoating", QStringLiteral("Corrosion Coating Thickness [MIL.]"),
                         QStringLiteral("Corrosion Coating Thickness [mm]"), coatingThickness, "corrosion_coating_thickness",
                         "#,##0")),
        (rowInput(4, "jointLength", QStringLiteral("Pipe Length [ft./Joint]"), QStringLiteral("Pipe Length [m/Joint]"),
                         quantity::lengthM, "pipe_length", "#,##0.0")),
        result(5, "steelWeight", QStringLiteral("Pipe Weight [lbs/ft.]"), QStringLiteral("Pipe Weight [kN/m]"), weightPerLengthKnM,
               "###,###.00", "###,###.000", "pipe_weight"),
        result(6, "totalVolume", QStringLiteral("Total Volume [ft") + Cube + "]", QStringLiteral("Total Volume [m") + Cube + "]",
               quantity::volumeM3, "###,###.##", "###,###0.000", "total_volume"),
        result(7, "coatingVolume", QStringLiteral("Corrosion Coating Volume [ft") + Cube + "]",
               QStringLiteral("Corrosion Coating Volume [cm") + Cube + "]", volumeCm3, "###,##0.00", "###,##0.000",
               "corrosion_coating_volume"),
        result(8, "concreteThickness", QStringLiteral("Concrete Coating Thickness [in.]"),
               QStringLiteral("Concrete Coating Thickness [mm]"), concreteThicknessMm, "###,##0.00", "###,##0.00",
               "concrete_coating_thickness"),
        result(9, "concreteVolume", QStringLiteral("Concrete Coating Volume [ft") + Cube + "]",
               QStringLiteral("Concrete Coating Volume [m") + Cube + "]", quantity::volumeM3, "###,##0.00", "###,##0.000",
               "concrete_coating_volume"),
        result(10, "weightInAir", QStringLiteral("Weight of Pipe in Air [lbs/ft]"), QStringLiteral("Weight of Pipe in Air [kN/m]"),
               weightPerLengthKnM, "###,###.00", "###,##0.000", "weight_of_pipe_in_air"),
        result(11, "displacedWater", QStringLiteral("Weight of Water Displaced [lbs/ft]"),
               QStringLiteral("Weight of Water Displaced [kN/m]"), weightPerLengthKnM, "###,###.00", "###,##0.000",
               "weight_of_water_displaced"),
        result(12, "submergedWeight", QStringLiteral("Weight of Submerged Pipe[lbs/ft]"),
               QStringLiteral("Weight of Submerged Pipe[kN/m]"), weightPerLengthKnM, "###,###.00", "###,##0.000",
               "weight_of_submerged_pipe"),
        result(13, "jointWeight", QStringLiteral("Weight per Joint [lbs/Joint]"), QStringLiteral("Weight per Joint [kN/Joint]"),
               quantity::forceKn, "###,###.00", "###,##0.000", "weight_per_joint"),
        unitWeight(WaterBox, "waterUnitWeight", "Text2", "Label4", QStringLiteral("Water Density [lbs/ft") + Cube + "]",
                   QStringLiteral("Water Specific Weight [kN/m") + Cube + "]", quantity::unitWeightKnM3, num(62.42, "0.00"),
                   num(9.807, "0.00"), "water_density"),
        (unitWeight(ConcreteBox, "concreteUnitWeight", "Text3", "Label5(1)",
                           QStringLiteral("Concrete Coating Density [lbs/ft") + Cube + "]",
                           QStringLiteral("Concrete Specific Weight [kN/m") + Cube + "]", quantity::unitWeightKnM3, num(140, "0"),
                           num(21.99, "0.00"), "concrete_coating_density")),
        coatingList,
        coating,
    };
    s.frames = pipeFrames();
    s.inputOrder = {0, 1, 2, 3, 4, WaterBox, ConcreteBox, CoatingWeightBox};
    s.resultBoxes = {5, 6, 7, 8, 9, 10, 11, 12, 13};
    // Save keeps the coating found: a window not yet calculated cannot be saved.
    s.requiredBoxes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    s.reactions << Reaction::fillRows(CoatingList, {CoatingWeightBox},
                                      {{QStringLiteral("71.8")}, {QStringLiteral("71.8")}, {QStringLiteral("115.7")},
                                       {QStringLiteral("135.0")}},
                                      {{QStringLiteral("11.27")}, {QStringLiteral("11.27")}, {QStringLiteral("18.17")},
                                       {QStringLiteral("21.20")}});
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        const steel::ConcreteCoatingResult r = steel::concreteCoating(
            {in["outsideDiameter"], in["wallThickness"], in["ratio"], in["corrosionCoating"], in["jointLength"],
             in["waterUnitWeight"], in["concreteUnitWeight"], in["coatingUnitWeight"]});
        return FormulaResults()
            .set(QStringLiteral("steelWeight"), r.steelWeight)
            .set(QStringLiteral("totalVolume"), r.totalVolume)
            .set(QStringLiteral("coatingVolume"), r.coatingVolume)
            .set(QStringLiteral("concreteThickness"), r.concreteThickness)
            .set(QStringLiteral("concreteVolume"), r.concreteVolume)
            .set(QStringLiteral("weightInAir"), r.weightInAir)
            .set(QStringLiteral("displacedWater"), r.displacedWater)
            .set(QStringLiteral("submergedWeight"), r.submergedWeight)
            .set(QStringLiteral("jointWeight"), r.jointWeight);
    };
    // The project keeps the three unit weights the coating was found with; a project kept
    // without them reopens with no coating found, to be calculated again.
    ComponentSpec foundWith;
    foundWith.kind = CoatingFoundWithKind;
    s.components = {pipeSelection(QStringLiteral("ratio"), s.boxes), foundWith};

    ReportSpec &r = s.report;
    r.layoutName = QStringLiteral("rptBuoyancyAndConcreteCoating");
    r.title = QStringLiteral("Buoyancy Analysis and Concrete Coating Requirements");
    r.titleWidth = 6750;
    r.resultsTop = 6120;
    r.revisionName = QStringLiteral("Label49");
    r.reference = QStringLiteral("Reference: Reference: A.G.A GEOP Vuzarizos Planning and Economics, Book T-1");
    for (int i = 0; i <= 4; ++i)
        r.rows << reportLine(i, 3960 + 360 * i);
    for (int i = 5; i <= 13; ++i)
        r.rows << reportLine(i, 6660 + 360 * (i - 5));
    r.numberRows();
    return s;
}

// An English calculator, as the menu offers it: under Metric (a project reopened from the
// Metric store) Calculate reads no box, and the spacing's zero divisor is the fault.
CalculatorSpec weightsWindow()
{
    CalculatorSpec s = buoyancyWindowStart(QStringLiteral("frmBuoyancyAndConcreteWeights"),
                                           QStringLiteral("Buoyancy Analysis & Spacing of Concrete Weights"));
    s.revisionSuffix = QStringLiteral(" (Revision: 14.0.0)");
    s.opening.topTwips = 200;
    s.table = QStringLiteral("buoyancy_and_concrete_weights");
    s.store = StorePair::Reports;
    // Only the inputs are stored: a reopened project shows no results, also in a window
    // that was open.
    s.restoreRules.inputsOnly = true;
    // The method is English only: under Metric Calculate asks for no box at all (no beep for
    // an empty one), and the method, given nothing, has no spacing: its zero divisor is the
    // fault, before the first box is read.
    s.inputChecks << InputCheck{0, [](const FormulaInputs &, UnitSystem units) {
        if (units == UnitSystem::Metric)
            throw checked::NumericFault(checked::FaultKind::DivisionByZero);
    }, {}};

    const auto rowInput = [](int i, const char *id, const QString &caption, const Quantity &q, const char *column,
                             const char *mask) {
        return inputRow(i, QLatin1String(id), caption, {}, q, QLatin1String(column), QLatin1String(mask));
    };
    const auto force = [](int i, const char *id, const QString &caption, const Quantity &q = Quantity{K::Force}) {
        return resultRow(i, QLatin1String(id), caption, {}, q, QStringLiteral("###,##0.00"));
    };
    BoxSpec product = rowInput(3, "productUnitWeight", QStringLiteral("Unit Weight of Product in the Pipe [lbs/ft") + Cube + "]",
                               Quantity{K::UnitWeight}, "unit_weight_of_product", "#,##0.0");
    product.domain = Domain::nonNegative(); // an empty line carries no product
    const BoxSpec coating = coatingUnitWeight("Unit Weight of Corrosion Coating [lbs/ft",
                                              "Corrosion Coating Specific Weight [kN/m", Quantity{K::UnitWeight},
                                              num(89.9, "0.0"), num(71.8, "0.0"));
    const BoxSpec coatingList = coatingListRow({QStringLiteral("FBE Coating"), QStringLiteral("PE Coating"),
                                                QStringLiteral("Thin Film"), QStringLiteral("X-Tru Coat"),
                                                QStringLiteral("Asphalt"), QStringLiteral("Somastic")});
    s.boxes = {
        rowInput(0, "outsideDiameter", QStringLiteral("Nominal Pipe Outside Diameter [in.]"), quantity::outsideDiameterIn,
                 "nominal_outside_diameter", "#,##0.00"),
        rowInput(1, "wallThickness", QStringLiteral("Nominal Pipe Wall Thickness [in.]"), Quantity{K::Wall},
                 "nominal_wall_thickness", "#,##0.000"),
        rowInput(2, "corrosionCoating", QStringLiteral("Corrosion Coating Thickness [MIL.]"),
                 workedIn(shownInEnglishAs(Quantity{K::Depth}, 0.001), UnitFactors::FtPerIn), "corrosion_coating_thickness",
                 "#,##0"),
        product,
        // The spacing divides the weight one concrete block gives by the pipe's lift: no block, no spacing.
        withDomain(rowInput(4, "weightVolume", QStringLiteral("Volume of Concrete Weight [ft") + Cube + "]", Quantity{K::Volume},
                            "volume_of_concrete_weight", "#,##0.00"),
                   Domain::positive()),
        withDefaults(rowInput(5, "safetyFactor", QStringLiteral("Safety Factor"), quantity::safetyFactor, "safety_factor", "#,##0.00"),
                     num(1.15, "0.00"), num(1.15, "0.00")),
        force(6, "buoyantForce", QStringLiteral("Buoyant Force [lbf/ft]")),
        force(7, "pipeWeight", QStringLiteral("Weight of Pipe in the Air [lbf/ft]")),
        force(8, "coatingWeight", QStringLiteral("Weight of Coating in the Air [lbf/ft]")),
        force(9, "productWeight", QStringLiteral("Weight of Product in the Pipe [lbf/ft]")),
        force(10, "downwardForce", QStringLiteral("Downward Force of the Pipe [lbf/ft]")),
        // Negative where the pipe sinks unweighted, or the concrete floats: shown as found.
        signedResult(force(11, "netForce", QStringLiteral("Net Controlling Force [lbf/ft]"))),
        signedResult(force(12, "concreteWeightForce", QStringLiteral("Downward Force of the Concrete Weight [lbf]"))),
        signedResult(force(13, "spacing", QStringLiteral("Concrete Weight Spacing [ft]"), Quantity{K::Length})),
        unitWeight(WaterBox, "waterUnitWeight", "Text2", "Label4", QStringLiteral("Unit Weight of Water [lbs/ft") + Cube + "]",
                   QStringLiteral("Water Specific Weight [kN/m") + Cube + "]", Quantity{K::UnitWeight}, num(62.42, "0.00"),
                   num(9.807, "0.00")),
        unitWeight(ConcreteBox, "concreteUnitWeight", "Text3", "Label5(1)",
                   QStringLiteral("Unit Weight of Concrete[lbs/ft") + Cube + "]",
                   QStringLiteral("Concrete Specific Weight [kN/m") + Cube + "]", Quantity{K::UnitWeight}, num(140, "0"),
                   num(21.99, "0.00")),
        coatingList,
        coating,
    };
    s.frames = pipeFrames();
    s.inputOrder = {0, 1, 2, 3, 4, 5, WaterBox, ConcreteBox, CoatingWeightBox};
    s.resultBoxes = {6, 7, 8, 9, 10, 11, 12, 13};
    s.requiredBoxes = {0, 1, 2, 3, 4, 5};
    // The film, extruded and mastic coatings have Metric unit weights; the epoxy and
    // polyethylene picks leave the Metric box as it stands.
    s.reactions << Reaction::fillRows(CoatingList, {CoatingWeightBox},
                                      {{QStringLiteral("89.9")}, {QStringLiteral("59.3")}, {QStringLiteral("71.8")},
                                       {QStringLiteral("71.8")}, {QStringLiteral("115.7")}, {QStringLiteral("135.0")}},
                                      {{}, {}, {QStringLiteral("11.27")}, {QStringLiteral("11.27")}, {QStringLiteral("18.17")},
                                       {QStringLiteral("21.20")}});
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        const steel::ConcreteWeightsResult r = steel::concreteWeights(
            {in["outsideDiameter"], in["wallThickness"], in["corrosionCoating"], in["productUnitWeight"], in["weightVolume"],
             in["safetyFactor"], in["waterUnitWeight"], in["concreteUnitWeight"], in["coatingUnitWeight"]});
        return FormulaResults()
            .set(QStringLiteral("buoyantForce"), r.buoyantForce)
            .set(QStringLiteral("pipeWeight"), r.pipeWeight)
            .set(QStringLiteral("coatingWeight"), r.coatingWeight)
            .set(QStringLiteral("productWeight"), r.productWeight)
            .set(QStringLiteral("downwardForce"), r.downwardForce)
            .set(QStringLiteral("netForce"), r.netForce)
            .set(QStringLiteral("concreteWeightForce"), r.concreteWeightForce)
            .set(QStringLiteral("spacing"), r.spacing);
    };
    s.components = {pipeSelection(QStringLiteral("safetyFactor"), s.boxes)};

    ReportSpec &r = s.report;
    r.layoutName = QStringLiteral("rptBuoyancyAndConcreteWeights");
    r.title = s.title;
    r.titleWidth = 6750;
    r.resultsTop = 6390;
    r.revisionName = QStringLiteral("Label49");
    r.revisionLabel = QStringLiteral("Revision: 14.0.0");
    r.reference = QStringLiteral("Reference: Vuzarizo Geo-Enviromental Design and Geohazard Management, ASME Presss 2008");
    for (int i = 0; i <= 5; ++i)
        r.rows << reportLine(i, 3960 + 360 * i, i == 3 ? 3960 : 3600, 6300);
    for (int i = 6; i <= 13; ++i)
        r.rows << reportLine(i, 7020 + 360 * (i - 6), i == 12 ? 4140 : 3600, 6300);
    r.numberRows();
    return s;
}

const QList<CalculatorSpec> &specs()
{
    static const QList<CalculatorSpec> list{coatingWindow(), weightsWindow()};
    return list;
}

} // namespace

void registerBuoyancyCalculators()
{
    ComponentMakers::instance().add(CoatingFoundWithKind, [](CalculatorWindow &window, const ComponentSpec &) {
        return std::make_unique<CoatingFoundWith>(window);
    });
    CalculatorRegistry::instance().addGroup(
        {QStringLiteral("frmBuoyancyAndConcreteCoating"), QStringLiteral("frmBuoyancyAndConcreteWeights")}, specs);
}
