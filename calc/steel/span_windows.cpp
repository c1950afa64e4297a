#include "calc/steel/span_windows.h"

#include "calc/common/window_components.h"
#include "calc/steel/buoyancy_windows.h"
#include "calc/steel/impact_window.h"
#include "calc/steel/max_pipe_span_window.h"
#include "calc/steel/steel_window_start.h"
#include "calc/steel/span_formulas.h"
#include "framework/calculator_window.h"
#include "framework/registry.h"
#include "framework/window_component.h"

#include <QWidget>
#include <memory>

namespace {

using K = Quantity::Kind;

const QString Cube = QString(QChar(0x00B3));

// Deflections worked in ft and shown in mm.
constexpr Quantity deflectionFtToMm{K::Length, UnitFactors::MPerFt * 1000};

// Report lines 360 twips apart from `top`, each named after its box (Label35 and Field1
// for box 0), caption and value where `place` puts them.
void reportLines(ReportSpec &r, const QList<int> &boxes, int top, const ReportLinePlace &place)
{
    r.stepRows(boxes, top, 360,
               {.firstLabel = 35 + boxes.first(), .firstField = 1 + boxes.first(), .place = [place](int) { return place; }});
}

// The bending window's table holds two unit-weight columns that Save leaves without a value
// and a restore passes over: the weights stand out of sight and the method never reads them.
// No control of its own.
const QString UnitWeightColumnsKind = QStringLiteral("spanUnitWeightColumns");

class UnitWeightColumns : public WindowComponent {};

ComponentSpec unitWeightColumns()
{
    ComponentSpec c;
    c.kind = UnitWeightColumnsKind;
    c.columns = {{QStringLiteral("unit_weight_of_steel"), ColumnKind::Double},
                 {QStringLiteral("unit_weight_of_ngl"), ColumnKind::Double}};
    return c;
}

ComponentSpec pipeSelector(const SteelPipeSelectorConfig &config, const QList<QPair<QString, QString>> &writes)
{
    SteelPipeComponent pipe;
    pipe.selector = config;
    ComponentSpec c;
    c.kind = SteelPipeSelectorKind;
    c.config = pipe;
    c.writes = writes;
    return c;
}

// Where a span window stands, its results frame, and its report's layout and reference.
void commonFrame(CalculatorSpec *spec, int top)
{
    spec->opening.topTwips = top;
    spec->resultsFrame.name = QStringLiteral("Frame2");
    spec->report.layoutName = QStringLiteral("rpt") + spec->formId.mid(3);
    spec->report.reference = QStringLiteral("Reference: DOT Office of Vuzarizo Safety, Handbook");
}

CalculatorSpec bendingWindow()
{
    CalculatorSpec s =
        steel::steelWindowStart(QStringLiteral("frmBendingStressAndDeflection"), QStringLiteral("Bending Stress & Deflection"));
    commonFrame(&s, 100);
    s.table = QStringLiteral("bending_stress_and_deflection");
    s.inputsFrame.caption = QStringLiteral("Selected and Input Data: ");
    s.resultsFrame.caption = QStringLiteral("Results:");
    const auto caption = [](BoxSpec b, int label) {
        b.captionControl = QStringLiteral("Label1(%1)").arg(label);
        return b;
    };
    // The unit weights are kept for a restore only: out of sight, never read or stored.
    const auto unitWeight = [](int index, const QString &id, const QString &english, const QString &metric) {
        BoxSpec b = inputRow(index, id, english, metric, Quantity{K::UnitWeight});
        b.hidden = true;
        b.outOfReach = true;
        return b;
    };
    // The support each pair of results belongs to, a heading above the pair: a label row that
    // no calculation writes.
    const auto heading = [](int index, const QString &id, const QString &text) {
        BoxSpec b;
        b.index = index;
        b.id = id;
        b.rowKind = RowKind::Label;
        b.result = true;
        b.caption.english = b.caption.metric = text;
        b.captionControl = QStringLiteral("Label2(%1)").arg(index - 12);
        b.control = QStringLiteral("lblSupport(%1)").arg(index - 12);
        return b;
    };
    const auto stress = [&caption](int index, const QString &id, int label) {
        return caption(resultRow(index, id, QStringLiteral("Maximum Bending Stress [psi]"),
                                 QStringLiteral("Maximum Bending Stress [MPa]"), quantity::stressMpa,
                                 QStringLiteral("#,###,###.0"), QStringLiteral("#,###,###.0"),
                                 QStringLiteral("max_bending_stress_%1").arg(index / 2 - 2), QStringLiteral("#,##0")),
                       label);
    };
    const auto deflection = [&caption](int index, const QString &id, int label) {
        return caption(resultRow(index, id, QStringLiteral("Maximum Deflection [ft.]"), QStringLiteral("Maximum Deflection [mm]"),
                                 deflectionFtToMm, QStringLiteral("###,##0.00"), QStringLiteral("###,##0.00"),
                                 QStringLiteral("max_deflection_%1").arg(index / 2 - 2), QStringLiteral("#,##0.00")),
                       label);
    };
    s.boxes = {inputRow(0, QStringLiteral("outsideDiameter"), QStringLiteral("Pipe Outside Diameter [in.]"),
                        QStringLiteral("Pipe Outside Diameter[mm]"), quantity::outsideDiameterMm,
                        QStringLiteral("pipe_outside_diameter"), QStringLiteral("#,##0.00")),
               inputRow(1, QStringLiteral("wallThickness"), QStringLiteral("Pipe Wall Thickness [in.]"),
                        QStringLiteral("Pipe Wall Thickness [mm]"), quantity::wallMm, QStringLiteral("pipe_wall_thickness"),
                        QStringLiteral("#,##0.000")),
               // A span of no length has no stress: zero computes.
               inputRow(2, QStringLiteral("length"), QStringLiteral("Pipe Length [ ft.]"), QStringLiteral("Pipe Length [m]"),
                        quantity::lengthM, QStringLiteral("pipe_length"), QStringLiteral("0.00")),
               unitWeight(3, QStringLiteral("steelUnitWeight"), QStringLiteral("Unit Weight of Steel [lbs./in") + Cube + "]",
                          QStringLiteral("Unit Weight of Steel [kN/in") + Cube + "]"),
               unitWeight(4, QStringLiteral("nglUnitWeight"), QStringLiteral("Unit Weight of NGL [lbs./in") + Cube + "]",
                          QStringLiteral("Unit Weight of NGL [lbs./in") + Cube + "]"),
               caption(withDefaults(inputRow(5, QStringLiteral("modulus"), QStringLiteral("Modulus of Elasticity [psi]"),
                                             QStringLiteral("Modulus of Elasticity [MPa]"), quantity::modulusMpa,
                                             QStringLiteral("modulus_of_elasticity"), QStringLiteral("#,##0")),
                                    DefaultValue::number(29000000, QStringLiteral("#,###,###")),
                                    DefaultValue::number(200000, QStringLiteral("#,###,###"))),
                       11),
               heading(12, QStringLiteral("fixedEnds"), QStringLiteral("FIXED ENDS SUPPORT:")),
               stress(6, QStringLiteral("fixedStress"), 5),
               deflection(7, QStringLiteral("fixedDeflection"), 6),
               heading(13, QStringLiteral("simpleSupport"), QStringLiteral("SIMPLE SUPPORT:")),
               stress(8, QStringLiteral("simpleStress"), 7),
               deflection(9, QStringLiteral("simpleDeflection"), 9),
               heading(14, QStringLiteral("cantilever"), QStringLiteral("CANTILEVER SUPPORT:")),
               stress(10, QStringLiteral("cantileverStress"), 8),
               deflection(11, QStringLiteral("cantileverDeflection"), 10)};
    s.inputOrder = {0, 1, 2, 5};
    s.resultBoxes = {6, 7, 8, 9, 10, 11};
    s.requiredBoxes = {0, 1, 2, 5, 6, 7, 8, 9, 10, 11};
    s.tabOrder = {QStringLiteral("Text5(0)"), QStringLiteral("Text5(1)"), QStringLiteral("RichTextBox1"), QStringLiteral("Text5(2)"),
                  QStringLiteral("Text1(0)"), QStringLiteral("Text1(1)"), QStringLiteral("Text1(2)"), QStringLiteral("Text1(5)"),
                  QStringLiteral("cmdCalculate")};
    // Then the picker's controls, "Report", the results in index order and "Save" last.
    for (const char *picker : {"OptionAPI", "OptionASTM", "APICombo1", "APICombo2", "APICombo3", "APICombo4",
                               "Combo1ASTM", "Combo2ASTM", "Combo3ASTM"})
        s.tabOrder << QLatin1String(picker);
    s.tabOrder << s.buttons.report;
    for (int i = 6; i <= 11; ++i)
        s.tabOrder << QStringLiteral("Text1(%1)").arg(i);
    s.tabOrder << s.buttons.save;
    // The header over the pipe properties over the inputs at the left; the results at the
    // top right with Save, Report and Calculate in a row under them.
    s.layout = {Placement::header().at(120, 0, 5175, 2175), Placement::ofComponent(0).at(120, 2280, 5175, 2295),
                Placement::frame(s.inputsFrame.name).at(120, 4680, 5175, 1935),
                Placement::frame(s.resultsFrame.name).at(5400, 120, 4335, 3495),
                Placement::buttonRow({s.buttons.save, s.buttons.report, s.buttons.calculate}).at(5760, 3840, 3975, 375)};
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        const steel::SpanBendingResult r =
            steel::spanBending({in["outsideDiameter"], in["wallThickness"], in["length"], in["modulus"]});
        // The method's limit on the fixed-ends stress, in psi whatever the units shown.
        if (r.fixedStress > steel::BendingStressLimit) {
            CalculatorMessage m;
            m.text = QStringLiteral("Input data values out of range! Please check input data.");
            m.title = QStringLiteral("Vuzarizo Plexor - Ravovod for Gas ");
            throw m;
        }
        return FormulaResults()
            .set(QStringLiteral("fixedStress"), r.fixedStress)
            .set(QStringLiteral("fixedDeflection"), r.fixedDeflection)
            .set(QStringLiteral("simpleStress"), r.simpleStress)
            .set(QStringLiteral("simpleDeflection"), r.simpleDeflection)
            .set(QStringLiteral("cantileverStress"), r.cantileverStress)
            .set(QStringLiteral("cantileverDeflection"), r.cantileverDeflection);
    };
    // A pick-only wall list: a size pick writes its first wall too. Only the switch back to
    // line pipe empties the pipe.
    SteelPipeSelectorConfig p;
    p.frameCaption = QStringLiteral("Pipe Properties: ");
    p.lineWallPickOnly = true;
    p.gradeListsShown = false;
    p.standardWallCaptionEnglish = QStringLiteral("Wall Thickness [in]");
    p.onlyLineSwitchEmpties = true;
    s.components = {pipeSelector(p, {{QStringLiteral("outsideDiameter"), QStringLiteral("outsideDiameter")},
                                     {QStringLiteral("wallThickness"), QStringLiteral("wallThickness")},
                                     {QStringLiteral("switchEmpties"), QStringLiteral("outsideDiameter")},
                                     {QStringLiteral("switchEmpties"), QStringLiteral("wallThickness")}}),
                    unitWeightColumns()};
    ReportSpec &r = s.report;
    r.title = QStringLiteral("Bending Stress and Deflection");
    r.titleWidth = 7920;
    r.resultsTop = 6030;
    // The pipe lines and the modulus under them; each support's two results under its caption.
    const ReportLinePlace column{2160, 3600, 5760, 1080};
    reportLines(r, {0, 1, 2}, 3960, column);
    reportLines(r, {5}, 5040, column);
    reportLines(r, {6, 7}, 7290, column);
    reportLines(r, {8, 9}, 8640, column);
    reportLines(r, {10, 11}, 9990, column);
    r.referencesBox = {2160, 12960, 7920, 1080};
    const int next = r.numberRows();
    r.captions = {{next, QStringLiteral("Label47"), QStringLiteral("FIXED ENDS SUPPORT:"), {2160, 6930, 3600, 270}},
                  {next + 1, QStringLiteral("Label48"), QStringLiteral("SIMPLE SUPPORT:"), {2160, 8280, 3600, 270}},
                  {next + 2, QStringLiteral("Label49"), QStringLiteral("CANTILEVER SUPPORT:"), {2160, 9630, 3600, 270}}};
    // The unit weights' lines stand hidden on the modulus line: the layout keeps their items,
    // which print nothing.
    ReportSpec lines;
    lines.stepRows({3, 4}, 5040, 0, {.firstLabel = 38, .firstField = 4, .place = [column](int) { return column; }});
    lines.numberRows(next + 3);
    r.hiddenRows = lines.rows;
    return s;
}

CalculatorSpec fluidFlowWindow()
{
    // The common buttons Command2, Command1 and Command3: not of the steel family's start.
    CalculatorSpec s;
    s.formId = QStringLiteral("frmBendingStress2");
    s.title = QStringLiteral("Bending Stress in Pipe Caused by Fluid Flow Around Pipe");
    commonFrame(&s, 200);
    s.table = QStringLiteral("bending_stress_2");
    s.resultsFrame.caption = QStringLiteral("Result: ");
    BoxSpec result = resultRow(5, QStringLiteral("bendingStress"), QStringLiteral("Bending Stress [psi]"),
                               QStringLiteral("Bending Stress [MPa]"), quantity::stressMpa, QStringLiteral("#,###,###"),
                               QStringLiteral("#,###,###"), QStringLiteral("bending_stress"), QStringLiteral("#,##0"));
    result.readOnly = true;
    s.boxes = {withDefaults(inputRow(0, QStringLiteral("fluidUnitWeight"),
                                     QStringLiteral("Unit Weight of Fluid ( Default Water ) [lb/ft") + Cube + "]",
                                     QStringLiteral("Unit Weight of Fluid ( Default Water ) [kN/m") + Cube + "]",
                                     quantity::unitWeightKnM3, QStringLiteral("unit_weight_of_fluid"),
                                     QStringLiteral("#,##0.00")),
                            DefaultValue::number(62.4, QStringLiteral("#,##0.0")),
                            DefaultValue::number(9.81, QStringLiteral("#,##0.00"))),
               inputRow(1, QStringLiteral("outsideDiameter"), QStringLiteral("Pipe Outside Diameter [in.]"),
                        QStringLiteral("Pipe Outside Diameter [mm]"), quantity::outsideDiameterMm,
                        QStringLiteral("pipe_outside_diameter"), QStringLiteral("#,##0.00")),
               inputRow(2, QStringLiteral("insideDiameter"), QStringLiteral("Pipe Inside Diameter [in.]"),
                        QStringLiteral("Pipe Inside Diameter [mm]"), quantity::insideDiameterMm,
                        QStringLiteral("pipe_inside_diameter"), QStringLiteral("0.000")),
               inputRow(3, QStringLiteral("velocity"), QStringLiteral("Velocity of Fluid [ft./sec.]"),
                        QStringLiteral("Velocity of Fluid [m/sec.]"), quantity::velocityMs, QStringLiteral("velocity_of_fluid"),
                        QStringLiteral("#,##0.00")),
               inputRow(4, QStringLiteral("length"), QStringLiteral("Length of Pipe [ft.]"), QStringLiteral("Length of Pipe [m]"),
                        quantity::lengthM, QStringLiteral("length_of_pipe"), QStringLiteral("#,##0.0")),
               result};
    s.inputOrder = {0, 1, 2, 3, 4};
    s.resultBoxes = {5};
    s.requiredBoxes = {0, 1, 2, 3, 4, 5};
    // The header over the pipe picker at the left; the inputs over the result at the right,
    // Save, Report and Calculate in a row under it.
    s.layout = {Placement::header().at(120, 120, 5175, 1935), Placement::ofComponent(0).at(240, 2160, 5055, 3015),
                Placement::frame(s.inputsFrame.name).at(5400, 120, 4335, 2055),
                Placement::frame(s.resultsFrame.name).at(5400, 2400, 4335, 855),
                Placement::buttonRow({s.buttons.save, s.buttons.report, s.buttons.calculate}).at(6240, 3480, 3495, 375)};
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        return FormulaResults().set(QStringLiteral("bendingStress"),
                                    steel::fluidFlowBendingStress({in["fluidUnitWeight"], in["outsideDiameter"],
                                                                   in["insideDiameter"], in["velocity"], in["length"]}));
    };
    // Every list takes picks only; a wall pick writes the bore: the first inside
    // diameter the tables list, else the outside diameter shown less twice the wall. The
    // switch changes no box.
    SteelPipeSelectorConfig p;
    p.frameCaption = QStringLiteral("Pipe Properties: ");
    p.lineListsPickOnly = true;
    p.lineWallPickOnly = true;
    p.standardListsPickOnly = true;
    p.gradeListsShown = false;
    p.insideDiameterFromTable = true;
    p.insideDiameterFromBox = true;
    s.components = {pipeSelector(p, {{QStringLiteral("outsideDiameter"), QStringLiteral("outsideDiameter")},
                                     {QStringLiteral("insideDiameter"), QStringLiteral("insideDiameter")}})};
    ReportSpec &r = s.report;
    r.title = s.title;
    r.titleWidth = 9000;
    r.resultsCaption = QStringLiteral("RESULT OF CALCULATION:");
    r.resultsTop = 6300;
    r.revisionName = QStringLiteral("Label41");
    r.notesBox = {2160, 11520, 7920, 1350};
    r.referencesBox = {2160, 12960, 7920, 1080};
    reportLines(r, {0, 1, 2, 3, 4}, 3960, {2160, 3960, 6120, 900});
    reportLines(r, {5}, 6840, {2160, 3870, 6030, 1170});
    r.numberRows();
    return s;
}

const QList<CalculatorSpec> &specs()
{
    static const QList<CalculatorSpec> list{bendingWindow(), fluidFlowWindow()};
    return list;
}

} // namespace

void registerSpanCalculators()
{
    registerMaxPipeSpanCalculator();
    registerSurfaceImpactCalculator();
    registerBuoyancyCalculators();
    ComponentMakers::instance().add(UnitWeightColumnsKind, [](CalculatorWindow &, const ComponentSpec &) {
        return std::make_unique<UnitWeightColumns>();
    });
    CalculatorRegistry::instance().addGroup({QStringLiteral("frmBendingStressAndDeflection"), QStringLiteral("frmBendingStress2")},
                                            specs);
}
