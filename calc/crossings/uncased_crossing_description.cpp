#include "calc/crossings/uncased_crossing_description.h"

#include "calc/common/broad_kind_reasons.h"
#include "calc/common/window_components.h"
#include "calc/crossings/combined_stress_note.h"
#include "calc/crossings/uncased_crossing.h"
#include "description/formula.h"
#include "description/quantity.h"
#include "description/report_description.h"
#include "framework/calculator_window.h"
#include "math/unit_factors.h"
#include "framework/number_format.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <tuple>
#include <utility>

namespace crossings {

namespace {

namespace U = UnitFactors;
using K = Quantity::Kind;

const QChar degree(0x00B0);
const QChar cubed(0x00B3);
const QString plexor = QStringLiteral("Vuzarizo Plexor");

// The crossing-condition list's caption, which its frame takes too.
QString conditionCaption()
{
    return QStringLiteral("Uniform Support Under Pipe [") + QString(degree) + QStringLiteral("] and Crossing Conditions: ");
}

// The note on the combined stress; the calculation makes no comparison of its own.
QString combinedStressNote()
{
    return QStringLiteral("Note: The total calculated combined stress should not exceed 100% of SMYS.");
}

DefaultValue num(double v, const char *mask) { return DefaultValue::number(v, QLatin1String(mask)); }

// Metric entries are converted on entry and the results on output; each input keeps the
// physical domain its quantity brings.
// The external load in kN per metre of pipe: 0.175127 per lb per inch.
constexpr Quantity loadKnPerM{K::Force, UnitFactors::KnPerMPerLbfPerIn};

BoxSpec value(int index, const char *id, const QString &english, const QString &metric, const Quantity &q,
              const char *column, const char *restoreMask, ColumnKind kind = ColumnKind::Double)
{
    return inputRow(index, QLatin1String(id), english, metric, q, QLatin1String(column), QLatin1String(restoreMask), kind);
}

BoxSpec list(int index, const char *id, const char *control, const QString &caption, const QStringList &items,
             const char *column)
{
    BoxSpec b = withDefaults(makeBox(index, caption, caption, QLatin1String(column), {}, ColumnKind::Integer), num(0, ""),
                             num(0, ""));
    b.id = QLatin1String(id);
    b.control = QLatin1String(control);
    b.captionControl = QStringLiteral("Label") + QLatin1String(control);
    b.rowKind = RowKind::List;
    b.items = items;
    return b;
}

// A refusal of the method about these inputs, by row id.
CalculatorMessage stop(const QString &text, const QStringList &about, bool beep)
{
    CalculatorMessage m;
    m.text = text;
    m.title = plexor;
    m.about = about;
    m.beep = beep;
    return m;
}

double maopOf(const FormulaInputs &in)
{
    return uncasedMaop(in[QStringLiteral("smys")], in[QStringLiteral("wallThickness")], in[QStringLiteral("designFactor")],
                       in[QStringLiteral("jointFactor")], in[QStringLiteral("temperatureFactor")],
                       in[QStringLiteral("outsideDiameter")]);
}

// A data box Text1(index): its captions (no Metric caption: the English one serves both),
// what it measures, its stored column with the mask a restore writes it with, and the
// values it opens with (none where the pipe selector or the engineer fills it).
struct DataRow {
    int index = 0;
    const char *id = "";
    QString english{};
    QString metric{};
    Quantity quantity{};
    const char *column = "";
    const char *restoreMask = "";
    DefaultValue englishDefault{};
    DefaultValue metricDefault{};
    ColumnKind kind = ColumnKind::Double;
    // Why the row keeps a broad kind, where no narrower one says what it measures.
    const char *broadKindBecause = nullptr;
};

// A result box Text1(index), shown through its mask in each units system (no Metric mask:
// the English one serves both).
struct ResultLine {
    int index = 0;
    const char *id = "";
    QString english{};
    QString metric{};
    Quantity quantity{};
    const char *englishMask = "";
    const char *metricMask = "";
    const char *broadKindBecause = nullptr;
};

void addWindow(CalculatorSpec &s)
{
    s.formId = QStringLiteral("frmGPTC_Appendix_G_192_15");
    s.title = QStringLiteral("Design of Uncased Vuzarizo Crossings - ANSI GPTC Z380.1 Guide, Appendix G-192-15");
    s.opening.topTwips = 200;
    s.table = QStringLiteral("gptc_appendix_g_192_15");
    s.buttons.calculate = QStringLiteral("cmdCalculate");
    s.buttons.report = QStringLiteral("Command4");
    s.buttons.save = QStringLiteral("Command1");
    s.inputsFrame.caption = QStringLiteral("Pipe and Operational Data: ");
    s.resultsFrame.caption = QStringLiteral("Results :");
    s.resultsFrame.name = QStringLiteral("Frame2");
    // The store keeps the inputs: a project opened into the open window empties the results.
    s.restoreRules.inputsOnly = true;
    // The crossing-condition pick restores before the boxes, so that the deflection and
    // bending parameters typed and saved come back over what the pick writes.
    s.restoreRules.picksFirst = true;
}

// The pipe's dimensions and strength, its design factors, the soil, the crossing's
// parameters and the loads, then the results.
void addBoxes(CalculatorSpec &s)
{
    const DataRow inputs[] = {
        {.index = 0, .id = "nominalSize", .english = QStringLiteral("Nominal Pipe Size"), .column = "nominal_pipe_size",
         .kind = ColumnKind::Text},
        {.index = 1, .id = "outsideDiameter", .english = QStringLiteral("Nominal Outside Diameter [in.]"),
         .metric = QStringLiteral("Nominal Outside Diameter [mm]"), .quantity = quantity::outsideDiameterMm,
         .column = "nominal_outside_diameter", .restoreMask = "##0.00"},
        {.index = 2, .id = "wallThickness", .english = QStringLiteral("Nominal Wall Thickness [in.]"),
         .metric = QStringLiteral("Nominal Wall Thickness [mm]"), .quantity = quantity::wallMm,
         .column = "nominal_wall_thickness", .restoreMask = "0.000"},
        {.index = 3, .id = "grade", .english = QStringLiteral("Grade"), .column = "Grade", .kind = ColumnKind::Text},
        {.index = 4, .id = "smys", .english = QStringLiteral("Specified Minimum Yield Strength [psi]"),
         .metric = QStringLiteral("Specified Minimum Yield Strength [MPa]"), .quantity = quantity::strengthMpa,
         .column = "SMYS", .restoreMask = "#,###,##0"},
        {.index = 5, .id = "designFactor", .english = QStringLiteral("Design Factor"),
         .quantity = quantity::reductionFactor, .column = "design_factor", .restoreMask = "0.00",
         .englishDefault = num(0.72, "0.00"), .metricDefault = num(0.72, "0.00")},
        {.index = 6, .id = "jointFactor", .english = QStringLiteral("Longitudinal Joint Factor"),
         .quantity = quantity::reductionFactor, .column = "longitudinal_joint_factor", .restoreMask = "0.000",
         .englishDefault = num(1.0, "0.0"), .metricDefault = num(1.0, "0.0")},
        {.index = 7, .id = "temperatureFactor", .english = QStringLiteral("Temperature Derating Factor"),
         .quantity = quantity::reductionFactor, .column = "temperture_derating_factor", .restoreMask = "0.000",
         .englishDefault = num(1.0, "0.000"), .metricDefault = num(1.0, "0.000")},
        {.index = 8, .id = "youngsModulus", .english = QStringLiteral("Modulus of Elasticity for Steel [psi]"),
         .metric = QStringLiteral("Modulus of Elasticity for Steel [MPa]"), .quantity = quantity::modulusMpa,
         .column = "modulus_of_elasticity", .restoreMask = "#,###,##0", .englishDefault = num(30000000, "#,###,###"),
         .metricDefault = num(207000, "#,###,###")},
        {.index = 9, .id = "soilWeight",
         .english = QStringLiteral("Unit Weight of Soil [lbs/ft") + cubed + QStringLiteral("]"),
         .metric = QStringLiteral("Unit Weight of Soil [kN/m") + cubed + QStringLiteral("]"),
         .quantity = quantity::unitWeightKnM3, .column = "unit_weight_of_soil", .restoreMask = "#,###,##0",
         .englishDefault = num(120, "#,###"), .metricDefault = num(18.85044, "#,###")},
        {.index = 10, .id = "kz", .english = QStringLiteral("Deflection Parameter"), .quantity = quantity::beddingConstant,
         .column = "deflection_parameter", .restoreMask = "0.000", .englishDefault = num(0.11, "0.000"),
         .metricDefault = num(0.11, "0.000")},
        {.index = 11, .id = "kb", .english = QStringLiteral("Bending Parameter"), .quantity = quantity::coefficient,
         .column = "bending_parameter", .restoreMask = "0.000", .englishDefault = num(0.294, "0.000"),
         .metricDefault = num(0.294, "0.000"), .broadKindBecause = broad_kind_reasons::SpanglerBending},
        {.index = 12, .id = "impactFactor", .english = QStringLiteral("Impact Factor"), .quantity = quantity::raisingFactor,
         .column = "impact_factor", .restoreMask = "0.0", .englishDefault = num(1.5, "0.0"),
         .metricDefault = num(1.5, "0.0")},
        {.index = 13, .id = "pressure", .english = QStringLiteral("Vuzarizo Internal Pressure [psig]"),
         .metric = QStringLiteral("Vuzarizo Internal Pressure [MPa]"), .quantity = quantity::gaugePressureMpa,
         .column = "vuzarizo_internal_pressure", .restoreMask = "#,###,##0"},
        {.index = 14, .id = "wheelLoad", .english = QStringLiteral("Wheel Load [lbs]"),
         .metric = QStringLiteral("Wheel Load [kN]"), .quantity = quantity::forceKn, .column = "wheel_load",
         .restoreMask = "#,###,##0"},
        {.index = 15, .id = "trenchWidth", .english = QStringLiteral("Width of Pipe Trench or Diameter of Bore [ft.]"),
         .metric = QStringLiteral("Width of Pipe Trench or Diameter of Bore [m]"), .quantity = quantity::trenchWidthM,
         .column = "width_of_pipe_trench", .restoreMask = "#,###,##0.0"},
        {.index = 16, .id = "depth", .english = QStringLiteral("Height of Soil over Pipe [ft.]"),
         .metric = QStringLiteral("Height of Soil over Pipe [m]"), .quantity = quantity::depthM,
         .column = "height_of_soil", .restoreMask = "#,###,##0.0"}};
    for (const DataRow &row : inputs) {
        s.boxes << withDefaults(value(row.index, row.id, row.english, row.metric, row.quantity, row.column,
                                      row.restoreMask, row.kind),
                                row.englishDefault, row.metricDefault);
        s.boxes.last().checkedAs.broadKindBecause = QString::fromUtf8(row.broadKindBecause);
    }

    const ResultLine results[] = {
        {.index = 17, .id = "cd", .english = QStringLiteral("Load Coefficient"), .quantity = quantity::coefficient,
         .englishMask = "0.000", .broadKindBecause = broad_kind_reasons::MarstonLoadCoefficient},
        {.index = 18, .id = "load", .english = QStringLiteral("Total External Load [lbs/lineal inch of pipe]"),
         .metric = QStringLiteral("Total External Load [kN/lineal m of pipe]"), .quantity = loadKnPerM,
         .englishMask = "#,##0.0", .metricMask = "#,##0.00"},
        {.index = 19, .id = "hoopFromPressure", .english = QStringLiteral("Hoop Stress due to Internal Pressure [psi]"),
         .metric = QStringLiteral("Hoop Stress due to Internal Pressure [MPa]"), .quantity = quantity::stressMpa,
         .englishMask = "#,###", .metricMask = "#,###.0"},
        {.index = 20, .id = "hoopFromLoad", .english = QStringLiteral("Hoop Stress due to External Loading [psi]"),
         .metric = QStringLiteral("Hoop Stress due to External Loading [MPa]"), .quantity = quantity::stressMpa,
         .englishMask = "#,###", .metricMask = "#,###.0"},
        {.index = 21, .id = "combined", .english = QStringLiteral("Total Calculated Combined Stress [psi]"),
         .metric = QStringLiteral("Total Calculated Combined Stress [MPa]"), .quantity = quantity::stressMpa,
         .englishMask = "#,###", .metricMask = "#,###.0"}};
    for (const ResultLine &row : results) {
        s.boxes << resultRow(row.index, QLatin1String(row.id), row.english, row.metric, row.quantity,
                             QLatin1String(row.englishMask), QLatin1String(row.metricMask));
        s.boxes.last().checkedAs.broadKindBecause = QString::fromUtf8(row.broadKindBecause);
    }
    // The combined stress is the figure the engineer compares with the SMYS.
    s.boxes.last().look.boldCaption = true;
}

// The crossing conditions as the list shows them, each angle of uniform support with its
// condition.
QStringList conditionNames()
{
    const QString deg(degree);
    QStringList conditions;
    for (const CrossingCondition &c : crossingConditions())
        conditions << QLatin1String(c.angle) + deg + QLatin1String(c.condition);
    return conditions;
}

// The deflection and bending parameters each crossing condition writes, as the boxes show
// them.
QList<QStringList> conditionParameters()
{
    QList<QStringList> parameters;
    for (const CrossingCondition &c : crossingConditions())
        parameters << QStringList{FormatMask(c.kz, QStringLiteral("0.000")), FormatMask(c.kb, QStringLiteral("0.000"))};
    return parameters;
}

// The crossing-condition and soil lists and the pavement options.
void addPicks(CalculatorSpec &s)
{
    QStringList soils;
    for (const char *soil : loadCoefficientSoils())
        soils << QLatin1String(soil);
    // Each list stands across its own frame, whose caption is the list's.
    BoxSpec conditionRow = list(UncasedConditionRow, "crossingCondition", "cboCrossingConditions", conditionCaption(),
                                conditionNames(), "cbo_crossing_conditions");
    conditionRow.frame = QStringLiteral("Frame3");
    conditionRow.acrossFrame = true;
    BoxSpec soilRow = list(UncasedSoilRow, "soilType", "cboSoilType", QStringLiteral("Soil Type: "), soils, "cbo_soil_type");
    soilRow.frame = QStringLiteral("Frame4");
    soilRow.acrossFrame = true;
    s.boxes << conditionRow << soilRow;
    BoxSpec pavement = makeBox(UncasedPavementRow, QStringLiteral("Impact Factor:"), QStringLiteral("Impact Factor:"));
    pavement.id = QStringLiteral("pavement");
    pavement.rowKind = RowKind::OptionGroup;
    pavement.control = QStringLiteral("Option%1");
    pavement.captionControl = QStringLiteral("LabelPavement");
    pavement.items = {QStringLiteral("Non-Rigid Pavement"), QStringLiteral("Rigid Pavament")};
    // The options stand in their own frame "Impact Factor:", which is their caption.
    pavement.frame = QStringLiteral("Frame9");
    pavement.acrossFrame = true;
    s.boxes << withDefaults(pavement, num(0, ""), num(0, ""));
}

void addFramesAndLayout(CalculatorSpec &s)
{
    s.frames = {FrameSpec{QStringLiteral("Frame9"), QStringLiteral("Impact Factor:"), FrameSpec::Place::Side},
                FrameSpec{QStringLiteral("Frame3"), conditionCaption(), FrameSpec::Place::Inputs},
                FrameSpec{QStringLiteral("Frame4"), QStringLiteral("Soil Type: "), FrameSpec::Place::Inputs}};
    // Three columns: the header over the pipe selector and the crossing and soil lists; the
    // pavement over the data; the results over the buttons.
    s.layout = {Placement::header().at(120, 0, 5175, 1935),
                Placement::ofComponent(0).at(120, 1920, 5175, 4815),
                Placement::frame(QStringLiteral("Frame3")).at(120, 6840, 5175, 735),
                Placement::frame(QStringLiteral("Frame4")).at(120, 7680, 5175, 735),
                Placement::frame(QStringLiteral("Frame9")).at(5400, 0, 4575, 1095),
                Placement::frame(s.inputsFrame.name).at(5400, 1200, 4575, 7215),
                Placement::frame(s.resultsFrame.name).at(10080, 0, 4812, 4335),
                Placement::buttonRow({s.buttons.save, s.buttons.report, s.buttons.calculate}).at(11160, 4680, 3735, 375)};
}

// Tab runs as the engineer fills the window: the header, the pipe picks and factor lists,
// the soil, the data, "Calculate", then what is seldom changed.
void addTabOrder(CalculatorSpec &s)
{
    s.tabOrder = QStringList{QStringLiteral("Text5(0)"), QStringLiteral("Text5(1)"), QStringLiteral("RichTextBox1"),
                             QStringLiteral("APICombo2"), QStringLiteral("APICombo1"), QStringLiteral("APICombo4"),
                             QStringLiteral("cboFFactor"), QStringLiteral("cboEFactor"), QStringLiteral("cboTFactor"),
                             QStringLiteral("cboSoilType")};
    for (int i = 0; i <= 16; ++i)
        s.tabOrder << QStringLiteral("Text1(%1)").arg(i);
    s.tabOrder << QStringLiteral("cmdCalculate") << QStringLiteral("cboCrossingConditions");
    for (int i = 17; i <= 21; ++i)
        s.tabOrder << QStringLiteral("Text1(%1)").arg(i);
    s.tabOrder << QStringLiteral("Text5(2)") << QStringLiteral("OptionAPI") << QStringLiteral("OptionASTM")
               << QStringLiteral("Combo3ASTM") << QStringLiteral("Combo2ASTM") << QStringLiteral("Combo1ASTM")
               << QStringLiteral("APICombo3") << QStringLiteral("Command4") << QStringLiteral("Command1")
               << QStringLiteral("Option1") << QStringLiteral("Option2");
}

// The boxes "Calculate" reads, in order, and writes; a crossing condition fills the
// deflection and bending parameters, a pavement the impact factor.
void addReadingAndReactions(CalculatorSpec &s)
{
    s.inputOrder = {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    s.resultBoxes = {17, 18, 19, 20, 21};
    for (int i = 0; i <= 16; ++i)
        s.requiredBoxes << i;
    s.reactions = {Reaction::fillRows(UncasedConditionRow, {10, 11}, conditionParameters()),
                   Reaction::fillRows(UncasedPavementRow, {12}, {{QStringLiteral("1.5")}, {QStringLiteral("1.0")}})};
}

void addCalculations(CalculatorSpec &s)
{
    // The pipe above the MAOP, before the wheel load is read; the trench against the pipe
    // before the cover is read.
    s.inputChecks = {
        {14,
         [](const FormulaInputs &in, UnitSystem units) {
             const double maop = maopOf(in);
             if (in[QStringLiteral("pressure")] <= maop)
                 return;
             // A MAOP worked from inputs outside their domain (a negative yield strength) is
             // no MAOP to name: the out-of-range message comes first.
             if (!(maop > 0))
                 throw checked::NumericFault(checked::FaultKind::InvalidArgument);
             const QString tail = units == UnitSystem::Metric
                                      ? FormatShowable(maop * U::MpaPerPsi, QStringLiteral("#,###")) + QStringLiteral(" [MPa].     ")
                                      : FormatShowable(maop, QStringLiteral("#,###")) + QStringLiteral(" [psig].     ");
             throw stop(QStringLiteral("Internal vuzarizo pressure can not exceed the MAOP determined in accordance with the "
                                       "regulations. In this case MAOP = ")
                            + tail,
                        {QStringLiteral("pressure")}, true);
         }},
        {16, [](const FormulaInputs &in, UnitSystem) {
             if (trenchTooNarrow(in[QStringLiteral("outsideDiameter")], in[QStringLiteral("trenchWidth")]))
                 throw stop(QStringLiteral("Trench width or bore diameter is smaller then pipe diameter, further calculation "
                                           "aborted.  "),
                            {QStringLiteral("outsideDiameter"), QStringLiteral("trenchWidth")}, false);
         }}};
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        const double d = in[QStringLiteral("outsideDiameter")], t = in[QStringLiteral("wallThickness")];
        const double bd = in[QStringLiteral("trenchWidth")], h = in[QStringLiteral("depth")];
        const double p = in[QStringLiteral("pressure")];
        if (coverTooShallow(h, bd))
            throw stop(QStringLiteral("The ratio of the vuzarizo depth and the trench width or the bore diameter is less then "
                                      "0.5. Further calculation aborted."),
                       {QStringLiteral("trenchWidth"), QStringLiteral("depth")}, false);
        const double cd = loadCoefficient(h / bd, in.picked(QStringLiteral("soilType")));
        const double w = uncasedExternalLoad(bd, h, cd, in[QStringLiteral("soilWeight")], in[QStringLiteral("wheelLoad")], d,
                                             in[QStringLiteral("impactFactor")]);
        const double shi = hoopStressFromPressure(d, p, t);
        const double she = hoopStressFromLoad(in[QStringLiteral("kb")], w, in[QStringLiteral("youngsModulus")], d, t,
                                              in[QStringLiteral("kz")], p);
        return FormulaResults()
            .set(QStringLiteral("cd"), cd)
            .set(QStringLiteral("load"), w)
            .set(QStringLiteral("hoopFromPressure"), shi)
            .set(QStringLiteral("hoopFromLoad"), she)
            .set(QStringLiteral("combined"), shi + she);
    };
}

// The pipe selector writes boxes 0 to 4, its design factor lists boxes 5 to 7; a switch
// of standard empties boxes 0 to 4. The note follows it.
void addPipeSelector(CalculatorSpec &s)
{
    SteelPipeComponent pipe;
    pipe.selector.frameCaption = QStringLiteral("Select Pipe And Location Data: ");
    pipe.pickers = DesignFactorPickersConfig{};
    ComponentSpec selector;
    selector.kind = SteelPipeSelectorKind;
    selector.config = pipe;
    for (const char *role : {"outsideDiameter", "wallThickness", "grade", "smys", "designFactor", "jointFactor",
                             "temperatureFactor"})
        selector.writes << qMakePair(QLatin1String(role), QLatin1String(role));
    selector.writes << qMakePair(QStringLiteral("size"), QStringLiteral("nominalSize"));
    for (const char *id : {"nominalSize", "outsideDiameter", "wallThickness", "grade", "smys"})
        selector.writes << qMakePair(QStringLiteral("switchEmpties"), QLatin1String(id));
    // The note on the combined stress under the results, in their frame.
    s.components = {selector, ComponentSpec{.kind = CombinedStressNoteKind, .config = combinedStressNote(),
                                            .frame = s.resultsFrame.name}};
}

// The report rptGPTC_Appendix_G_192_15: its items numbered as the layout has them, the
// pipe and crossing data on the left, the results on the right, the note under them and
// the crossing-condition and soil lines under the left column.
void addReport(CalculatorSpec &s)
{
    ReportSpec &r = s.report;
    r.layoutName = QStringLiteral("rptGPTC_Appendix_G_192_15");
    r.title = QStringLiteral("Design of Uncased Vuzarizo Crossings - GPTC Appendix G-192-15");
    r.revisionLabel = QStringLiteral("Revision: 10.0.0");
    r.revisionName = QStringLiteral("Label60");
    r.reference = QStringLiteral(
        "Reference: GPTC - Guide for Gas Transmission and Distribution Systems, Appendix G-192-15, A.G.A.");
    r.sectionCaption = QStringLiteral("PIPE AND CROSSING DATA:");
    r.sectionBox = {1440, 2880, 3600, 270};
    r.resultsBox = {6210, 2880, 3600, 270};
    r.titleBox = {1440, 2160, 8910, 360};
    r.projectNameItem = 4036;
    r.locationItem = 4037;
    r.notesItem = 4038;
    r.referencesItem = 4039;
    r.userNameItem = 4040;
    r.dateItem = 4041;
    r.line7Item = 4074;
    r.revisionItem = 4075;
    r.notesBox = {1440, 11520, 7920, 1260};
    r.referencesBox = {1440, 12960, 9810, 1080};
}

// The report's line of each box, then the lines of the two lists and the note.
void addReportLines(CalculatorSpec &s)
{
    ReportSpec &r = s.report;
    // Each box's line named after it (Label35 and Field1 for box 0), 360 twips apart within a
    // group: the left column's data from 3420, 6930 and 8550, the results on the right from
    // 3420 and at 5040. The modulus and the trench width have captions of their own widths.
    const auto place = [](int box) {
        if (box == 8)
            return ReportLinePlace{1440, 3330, 4770, 1170};
        if (box == 15)
            return ReportLinePlace{1440, 4140, 5580, 900};
        return box <= 16 ? ReportLinePlace{1440, 3600, 5040, 900} : ReportLinePlace{6210, 3870, 10080, 1080};
    };
    const auto lines = [&r, &place](const QList<int> &boxes, int top) {
        r.stepRows(boxes, top, 360, {.firstLabel = 35 + boxes.first(), .firstField = 1 + boxes.first(), .place = place});
    };
    lines({0, 1, 2, 3, 4, 5, 6, 7, 8}, 3420);
    lines({9, 10, 11, 12}, 6930);
    lines({13, 14, 15, 16}, 8550);
    lines({17, 18, 19, 20}, 3420);
    lines({21}, 5040);
    // Caption and value item numbers as the layout has them, box by box.
    static const std::pair<int, int> items[22] = {
        {4019, 4020}, {4021, 4025}, {4022, 4026}, {4023, 4027}, {4024, 4028}, {4029, 4031}, {4030, 4032}, {4033, 4035},
        {4034, 4042}, {4043, 4044}, {4046, 4045}, {4047, 4051}, {4048, 4053}, {4049, 4054}, {4050, 4055}, {4052, 4056},
        {4058, 4057}, {4059, 4060}, {4061, 4065}, {4062, 4066}, {4063, 4067}, {4064, 4068}};
    for (ReportRow &row : r.rows)
        std::tie(row.captionItem, row.valueItem) = items[row.box];
    // The two lists print through their controls: a number no row has (below zero), the
    // caption label and the list.
    ReportRow condition;
    condition.box = -UncasedConditionRow;
    condition.captionControl = QStringLiteral("LabelcboCrossingConditions");
    condition.valueControl = QStringLiteral("cboCrossingConditions");
    condition.captionItem = 4070;
    condition.valueItem = 4072;
    condition.captionName = QStringLiteral("Label58");
    condition.valueName = QStringLiteral("Field23");
    condition.captionBox = {1440, 10170, 5130, 270};
    condition.valueBox = {6570, 10170, 3420, 270};
    ReportRow soil;
    soil.box = -UncasedSoilRow;
    soil.captionControl = QStringLiteral("LabelcboSoilType");
    soil.valueControl = QStringLiteral("cboSoilType");
    soil.captionItem = 4071;
    soil.valueItem = 4073;
    soil.captionName = QStringLiteral("Label59");
    soil.valueName = QStringLiteral("Field24");
    soil.captionBox = {1440, 10530, 990, 270};
    soil.valueBox = {2430, 10530, 5940, 270};
    r.rows << condition << soil;
    // The window's note under the results.
    r.captions = {{4069, QStringLiteral("Label57"), combinedStressNote(), {6210, 5580, 4590, 720}}};
}

CalculatorSpec build()
{
    CalculatorSpec s;
    addWindow(s);
    addBoxes(s);
    addPicks(s);
    addFramesAndLayout(s);
    addTabOrder(s);
    addReadingAndReactions(s);
    addCalculations(s);
    addPipeSelector(s);
    addReport(s);
    addReportLines(s);
    return s;
}

} // namespace

const CalculatorSpec &uncasedCrossingSpec()
{
    static const CalculatorSpec spec = build();
    return spec;
}

} // namespace crossings
