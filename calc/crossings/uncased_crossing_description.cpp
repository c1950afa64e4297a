#include "calc/crossings/uncased_crossing_description.h"

#include "calc/common/window_components.h"
#include "calc/crossings/uncased_crossing.h"
#include "framework/calculator_window.h"
#include "math/unit_factors.h"
#include "framework/number_format.h"

#include <tuple>
#include <utility>

namespace crossings {

namespace {

namespace U = UnitFactors;
using K = Quantity::Kind;

const QChar degree(0x00B0);
const QChar cubed(0x00B3);
const QString plexor = QStringLiteral("Vuzarizo Plexor");

DefaultValue num(double v, const char *mask) { return DefaultValue::number(v, QLatin1String(mask)); }

// Metric entries are converted on entry and the results on output; each input keeps the
// physical domain its quantity brings.
// The external load in kN per metre of pipe: 0.175127 per lb per inch.
constexpr Quantity loadKnPerM{K::Force, 0.175127};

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

CalculatorMessage stop(const QString &text, int focusBox, bool beep)
{
    CalculatorMessage m;
    m.text = text;
    m.title = plexor;
    m.focusBox = focusBox;
    m.beep = beep;
    return m;
}

double maopOf(const FormulaInputs &in)
{
    return uncasedMaop(in[QStringLiteral("smys")], in[QStringLiteral("wallThickness")], in[QStringLiteral("designFactor")],
                       in[QStringLiteral("jointFactor")], in[QStringLiteral("temperatureFactor")],
                       in[QStringLiteral("outsideDiameter")]);
}

CalculatorSpec build()
{
    CalculatorSpec s;
    s.formId = QStringLiteral("frmGPTC_Appendix_G_192_15");
    s.title = QStringLiteral("Design of Uncased Vuzarizo Crossings - ANSI GPTC Z380.1 Guide, Appendix G-192-15");
    s.topTwips = 200;
    s.table = QStringLiteral("gptc_appendix_g_192_15");
    s.calculateButton = QStringLiteral("cmdCalculate");
    s.reportButton = QStringLiteral("Command4");
    s.saveButton = QStringLiteral("Command1");
    s.inputsFrameCaption = QStringLiteral("Pipe and Operational Data: ");
    s.resultsFrameCaption = QStringLiteral("Results :");
    s.resultsFrameName = QStringLiteral("Frame2");
    // The store keeps the inputs: a project opened into the open window empties the results.
    s.storesInputsOnly = true;
    // The crossing-condition pick restores before the boxes, so that the deflection and
    // bending parameters typed and saved come back over what the pick writes.
    s.picksRestoreFirst = true;
    const QString deg(degree);

    BoxSpec size = value(0, "nominalSize", QStringLiteral("Nominal Pipe Size"), {}, Quantity{}, "nominal_pipe_size", "",
                         ColumnKind::Text);
    BoxSpec grade = value(3, "grade", QStringLiteral("Grade"), {}, Quantity{}, "Grade", "", ColumnKind::Text);
    s.boxes << size
            << value(1, "outsideDiameter", QStringLiteral("Nominal Outside Diameter [in.]"),
                     QStringLiteral("Nominal Outside Diameter [mm]"), quantity::outsideDiameterMm, "nominal_outside_diameter",
                     "##0.00")
            << value(2, "wallThickness", QStringLiteral("Nominal Wall Thickness [in.]"),
                     QStringLiteral("Nominal Wall Thickness [mm]"), quantity::wallMm, "nominal_wall_thickness", "0.000")
            << grade
            << value(4, "smys", QStringLiteral("Specified Minimum Yield Strength [psi]"),
                     QStringLiteral("Specified Minimum Yield Strength [MPa]"), quantity::strengthMpa, "SMYS", "#,###,##0")
            << withDefaults(value(5, "designFactor", QStringLiteral("Design Factor"), {}, quantity::reductionFactor, "design_factor",
                                  "0.00"),
                            num(0.72, "0.00"), num(0.72, "0.00"))
            << withDefaults(value(6, "jointFactor", QStringLiteral("Longitudinal Joint Factor"), {}, quantity::reductionFactor,
                                  "longitudinal_joint_factor", "0.000"),
                            num(1.0, "0.0"), num(1.0, "0.0"))
            << withDefaults(value(7, "temperatureFactor", QStringLiteral("Temperature Derating Factor"), {}, quantity::reductionFactor,
                                  "temperture_derating_factor", "0.000"),
                            num(1.0, "0.000"), num(1.0, "0.000"))
            << withDefaults(value(8, "youngsModulus", QStringLiteral("Modulus of Elasticity for Steel [psi]"),
                                  QStringLiteral("Modulus of Elasticity for Steel [MPa]"), quantity::modulusMpa, "modulus_of_elasticity",
                                  "#,###,##0"),
                            num(30000000, "#,###,###"), num(207000, "#,###,###"))
            << withDefaults(value(9, "soilWeight", QStringLiteral("Unit Weight of Soil [lbs/ft") + cubed + QStringLiteral("]"),
                                  QStringLiteral("Unit Weight of Soil [kN/m") + cubed + QStringLiteral("]"), quantity::unitWeightKnM3,
                                  "unit_weight_of_soil", "#,###,##0"),
                            num(120, "#,###"), num(18.85044, "#,###"))
            << withDefaults(value(10, "kz", QStringLiteral("Deflection Parameter"), {}, quantity::coefficient, "deflection_parameter", "0.000"),
                            num(0.11, "0.000"), num(0.11, "0.000"))
            << withDefaults(value(11, "kb", QStringLiteral("Bending Parameter"), {}, quantity::coefficient, "bending_parameter", "0.000"),
                            num(0.294, "0.000"), num(0.294, "0.000"))
            << withDefaults(value(12, "impactFactor", QStringLiteral("Impact Factor"), {}, quantity::ratio, "impact_factor", "0.0"),
                            num(1.5, "0.0"), num(1.5, "0.0"))
            << value(13, "pressure", QStringLiteral("Vuzarizo Internal Pressure [psig]"),
                     QStringLiteral("Vuzarizo Internal Pressure [MPa]"), quantity::gaugePressureMpa, "vuzarizo_internal_pressure", "#,###,##0")
            << value(14, "wheelLoad", QStringLiteral("Wheel Load [lbs]"), QStringLiteral("Wheel Load [kN]"), quantity::forceKn, "wheel_load",
                     "#,###,##0")
            << value(15, "trenchWidth", QStringLiteral("Width of Pipe Trench or Diameter of Bore [ft.]"),
                     QStringLiteral("Width of Pipe Trench or Diameter of Bore [m]"), quantity::lengthM, "width_of_pipe_trench",
                     "#,###,##0.0")
            << value(16, "depth", QStringLiteral("Height of Soil over Pipe [ft.]"), QStringLiteral("Height of Soil over Pipe [m]"),
                     quantity::depthM, "height_of_soil", "#,###,##0.0")
            << resultRow(17, QStringLiteral("cd"), QStringLiteral("Load Coefficient"), {}, quantity::coefficient,
                         QStringLiteral("0.000"))
            << resultRow(18, QStringLiteral("load"), QStringLiteral("Total External Load [lbs/lineal inch of pipe]"),
                         QStringLiteral("Total External Load [kN/lineal m of pipe]"), loadKnPerM, QStringLiteral("#,##0.0"),
                         QStringLiteral("#,##0.00"))
            << resultRow(19, QStringLiteral("hoopFromPressure"), QStringLiteral("Hoop Stress due to Internal Pressure [psi]"),
                         QStringLiteral("Hoop Stress due to Internal Pressure [MPa]"), quantity::stressMpa,
                         QStringLiteral("#,###"), QStringLiteral("#,###.0"))
            << resultRow(20, QStringLiteral("hoopFromLoad"), QStringLiteral("Hoop Stress due to External Loading [psi]"),
                         QStringLiteral("Hoop Stress due to External Loading [MPa]"), quantity::stressMpa,
                         QStringLiteral("#,###"), QStringLiteral("#,###.0"))
            << resultRow(21, QStringLiteral("combined"), QStringLiteral("Total Calculated Combined Stress [psi]"),
                         QStringLiteral("Total Calculated Combined Stress [MPa]"), quantity::stressMpa,
                         QStringLiteral("#,###"), QStringLiteral("#,###.0"));
    // The combined stress is the figure the engineer compares with the SMYS.
    s.boxes.last().boldCaption = true;

    QStringList conditions;
    QList<QStringList> parameters;
    for (const CrossingCondition &c : crossingConditions()) {
        conditions << QLatin1String(c.angle) + deg + QLatin1String(c.condition);
        parameters << QStringList{FormatMask(c.kz, QStringLiteral("0.000")), FormatMask(c.kb, QStringLiteral("0.000"))};
    }
    QStringList soils;
    for (const char *soil : loadCoefficientSoils())
        soils << QLatin1String(soil);
    // Each list stands across its own frame, whose caption is the list's.
    const QString conditionCaption =
        QStringLiteral("Uniform Support Under Pipe [") + deg + QStringLiteral("] and Crossing Conditions: ");
    BoxSpec conditionRow = list(UncasedConditionRow, "crossingCondition", "cboCrossingConditions", conditionCaption,
                             conditions, "cbo_crossing_conditions");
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

    // The note on the combined stress; the calculation makes no comparison of its own.
    const QString note = QStringLiteral("Note: The total calculated combined stress should not exceed 100% of SMYS.");
    FrameSpec noteLines{QString(), QString(), FrameSpec::Place::WithinResults, {{QStringLiteral("Label2"), note}}};
    noteLines.boldTexts = true;
    s.frames = {FrameSpec{QStringLiteral("Frame9"), QStringLiteral("Impact Factor:"), FrameSpec::Place::Side},
                FrameSpec{QStringLiteral("Frame3"), conditionCaption, FrameSpec::Place::Inputs},
                FrameSpec{QStringLiteral("Frame4"), QStringLiteral("Soil Type: "), FrameSpec::Place::Inputs}, noteLines};
    // Three columns: the header over the pipe selector and the crossing and soil lists; the
    // pavement over the data; the results over the buttons.
    s.layout = {Placement::header(),
                Placement::ofComponent(0),
                Placement::frame(QStringLiteral("Frame3")),
                Placement::frame(QStringLiteral("Frame4")),
                Placement::frame(QStringLiteral("Frame9"), {}, 1),
                Placement::frame(s.inputsFrameName, {}, 1),
                Placement::frame(s.resultsFrameName, {}, 2),
                Placement::buttonRow({s.saveButton, s.reportButton, s.calculateButton}, {}, 2)};

    // Tab runs as the engineer fills the window: the header, the pipe picks and factor lists,
    // the soil, the data, "Calculate", then what is seldom changed.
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

    s.inputOrder = {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    s.resultBoxes = {17, 18, 19, 20, 21};
    for (int i = 0; i <= 16; ++i)
        s.requiredBoxes << i;
    s.reactions = {Reaction::fillRows(UncasedConditionRow, {10, 11}, parameters),
                   Reaction::fillRows(UncasedPavementRow, {12}, {{QStringLiteral("1.5")}, {QStringLiteral("1.0")}})};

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
                 throw outOfRangeMessage(-1);
             const QString tail = units == UnitSystem::Metric
                                      ? FormatShowable(maop * U::MpaPerPsi, QStringLiteral("#,###")) + QStringLiteral(" [MPa].     ")
                                      : FormatShowable(maop, QStringLiteral("#,###")) + QStringLiteral(" [psig].     ");
             throw stop(QStringLiteral("Internal vuzarizo pressure can not exceed the MAOP determined in accordance with the "
                                       "regulations. In this case MAOP = ")
                            + tail,
                        13, true);
         }},
        {16, [](const FormulaInputs &in, UnitSystem) {
             if (trenchTooNarrow(in[QStringLiteral("outsideDiameter")], in[QStringLiteral("trenchWidth")]))
                 throw stop(QStringLiteral("Trench width or bore diameter is smaller then pipe diameter, further calculation "
                                           "aborted.  "),
                            15, false);
         }}};
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        const double d = in[QStringLiteral("outsideDiameter")], t = in[QStringLiteral("wallThickness")];
        const double bd = in[QStringLiteral("trenchWidth")], h = in[QStringLiteral("depth")];
        const double p = in[QStringLiteral("pressure")];
        if (coverTooShallow(h, bd))
            throw stop(QStringLiteral("The ratio of the vuzarizo depth and the trench width or the bore diameter is less then "
                                      "0.5. Further calculation aborted."),
                       -1, false);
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

    // The pipe selector writes boxes 0 to 4, its design factor lists boxes 5 to 7; a switch
    // of standard empties boxes 0 to 4.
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
    s.components = {selector};

    // The report rptGPTC_Appendix_G_192_15: its items numbered as the layout has them, the
    // pipe and crossing data on the left, the results on the right, the note under them and
    // the crossing-condition and soil lines under the left column.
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
    r.captions = {{4069, QStringLiteral("Label57"), note, {6210, 5580, 4590, 720}}};
    return s;
}

} // namespace

const CalculatorSpec &uncasedCrossingSpec()
{
    static const CalculatorSpec spec = build();
    return spec;
}

} // namespace crossings
