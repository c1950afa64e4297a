#include "calc/movement/move_pipe_description.h"

#include "calc/common/window_components.h"
#include "calc/movement/pipe_move.h"
#include "calc/movement/smys_on_line_pipe.h"
#include "framework/calculator_window.h"
#include "description/formula.h"

namespace {

using K = Quantity::Kind;

BoxSpec input(int index, const char *id, const char *caption, Quantity q, const char *column, const char *restoreMask)
{
    return inputRow(index, QLatin1String(id), QLatin1String(caption), QLatin1String(caption), q, QLatin1String(column),
                    QLatin1String(restoreMask));
}

BoxSpec result(int index, const char *id, const char *caption, Quantity q, const char *mask, const char *column,
               const char *restoreMask)
{
    return resultRow(index, QLatin1String(id), QLatin1String(caption), QLatin1String(caption), q, QLatin1String(mask), {},
                     QLatin1String(column), QLatin1String(restoreMask));
}

FormulaResults movePipe(const FormulaInputs &in, UnitSystem)
{
    const PipeMoveResult r = ComputePipeMove({.deflection = in[QStringLiteral("deflection")],
                                              .outsideDiameter = in[QStringLiteral("outsideDiameter")],
                                              .wallThickness = in[QStringLiteral("wallThickness")],
                                              .smys = in[QStringLiteral("smys")],
                                              .percentOfSmys = in[QStringLiteral("percentOfSmys")],
                                              .modulus = in[QStringLiteral("modulus")]});
    FormulaResults out;
    out.set(QStringLiteral("allowedStress"), r.allowedStress)
        .set(QStringLiteral("exposedLength"), r.exposedLengthFt)
        .set(QStringLiteral("endLoad"), r.endLoad)
        .set(QStringLiteral("sectionModulus"), r.sectionModulus)
        .set(QStringLiteral("momentOfInertia"), r.momentOfInertia)
        .set(QStringLiteral("moment"), r.moment);
    return out;
}

ReportSpec movePipeReport(const QString &title)
{
    ReportSpec r;
    r.layoutName = QStringLiteral("rptMovePipe");
    r.title = title;
    r.reference = QStringLiteral("Reference:  DOT Alert Notice 1/7/1992");
    r.titleBox = {1440, 2340, 9810, 360};
    r.sectionBox = {2160, 3420, 3600, 270};
    r.resultsBox = {2160, 6480, 3600, 270};
    r.notesBox = {2160, 11520, 7920, 1260};
    r.referencesBox = {2160, 12960, 7920, 1080};
    r.numberFrameItems(4041);
    r.revisionName = QStringLiteral("Label46");
    struct Pair {
        int box, captionItem;
        const char *captionName;
        int valueItem;
        const char *valueName;
        int top, valueWidth;
    };
    const Pair pairs[] = {{0, 4019, "Label35", 4020, "Field1", 3960, 1080},  {1, 4021, "Label36", 4025, "Field2", 4320, 1080},
                          {2, 4022, "Label37", 4026, "Field3", 4680, 1080},  {3, 4023, "Label38", 4027, "Field4", 5040, 1080},
                          {4, 4024, "Label39", 4028, "Field5", 5400, 1080},  {5, 4029, "Label40", 4031, "Field6", 7020, 1260},
                          {6, 4030, "Label41", 4032, "Field7", 7380, 1260},  {7, 4033, "Label42", 4035, "Field8", 7740, 1260},
                          {8, 4034, "Label43", 4036, "Field9", 8100, 1260},  {9, 4037, "Label44", 4039, "Field10", 8460, 1260},
                          {10, 4038, "Label45", 4040, "Field11", 8820, 1260}};
    for (const Pair &p : pairs) {
        ReportRow row;
        row.box = p.box;
        row.captionItem = p.captionItem;
        row.valueItem = p.valueItem;
        row.top = p.top;
        row.captionName = QLatin1String(p.captionName);
        row.valueName = QLatin1String(p.valueName);
        row.captionBox = {2160, p.top, 3600, 270};
        row.valueBox = {5760, p.top, p.valueWidth, 270};
        r.rows << row;
    }
    return r;
}

CalculatorSpec makeSpec()
{
    CalculatorSpec s;
    s.formId = QStringLiteral("frmMovePipe");
    s.title = QStringLiteral("Requirements to Move Unpressured Pipe ( DOT Alert Notice 1/7/1992)");
    s.opening.topTwips = 200;
    s.table = QStringLiteral("move_pipe");
    s.alwaysEnglishStore = true;
    s.units.working = UnitSystem::English;
    s.buttons.calculate = QStringLiteral("cmdCalculate");
    s.buttons.report = QStringLiteral("Command1");
    s.buttons.save = QStringLiteral("Command2");
    s.inputsFrame.caption = QStringLiteral("Input and Selected Data: ");
    s.resultsFrame.name = QStringLiteral("Frame2");
    s.resultsFrame.caption = QStringLiteral("Results: ");
    BoxSpec modulus = inputRow(kModulusRow, QStringLiteral("modulus"), QStringLiteral("Young's Modulus of Elasticity [psi]"),
                               QStringLiteral("Young's Modulus of Elasticity [psi]"), Quantity{K::Modulus});
    modulus.control = QStringLiteral("Text2");
    modulus.captionControl = QStringLiteral("Label4");
    modulus.selectsAll = false;
    modulus.defaults.english = modulus.defaults.metric = DefaultValue::literal(QStringLiteral("30,000,000"));
    // The modulus stands with the pipe it describes, under the picker's lists; no project
    // keeps it, so a project reopened into the open window finds it at its opening value.
    modulus.frame = QStringLiteral("frmSelectPipe");
    FrameSpec pipeFrame;
    pipeFrame.name = modulus.frame;
    pipeFrame.place = FrameSpec::Place::OfComponent;
    s.frames = {pipeFrame};
    s.restoreRules.writesDefaults = true;
    s.boxes = {
        input(0, "deflection", "Maximum Deflection at the Pipe End [in.]", workedIn({K::Length}, UnitFactors::FtPerIn), "maximum_deflection", "##0.0"),
        input(1, "outsideDiameter", "Nominal Outside Diameter [in.]", quantity::outsideDiameterIn, "pipe_outside_diameter",
              "##0.00"),
        input(2, "wallThickness", "Nominal Wall Thickness [in.]", Quantity{K::Wall}, "pipe_wall_thickness", "0.000"),
        // Narrowed on the line pipe option by the window's own component.
        input(kSmysRow, "smys", "Specified Minimum Yield Strength [psi]", Quantity{K::Strength}, "pipe_smys", "#,###,##0"),
        // The share of SMYS the moved pipe may be stressed to: an operating percent.
        input(4, "percentOfSmys", "Percentage of SMYS [%]", quantity::operatingPercentOfSmys, "percent_of_smys", "#,###,##0"),
        result(5, "allowedStress", "Maximum Stress Allowed [psi]", Quantity{K::Strength}, "###,###.0", "maximum_stress",
               "#,##0.0"),
        result(6, "exposedLength", "Total Exposed Pipe Required [ft.]", quantity::requirement({K::Length}), "###,###.##",
               "total_exposed_pipe", "0.00"),
        result(7, "endLoad", "Maximum Load at the Pipe End [lbs]", Quantity{K::Force}, "###,###.0", "maximum_load", "0.0"),
        // The section's properties (in. cubed, in. to the fourth) and the moment, in English
        // units in both units systems as the window shows them.
        result(8, "sectionModulus", "Section Modulus", Quantity{K::SectionModulus}, "###,###.0", "section_modulus",
               "#,###,##0.0"),
        result(9, "momentOfInertia", "Moment of Inertia", Quantity{K::MomentOfInertia}, "###,###.0", "moment_of_inertia",
               "#,###,##0.0"),
        result(10, "moment", "Moment [lb-ft.]", Quantity{K::BendingMoment}, "###,###.0", "moment", "#,###,##0.0"),
        modulus,
    };
    // The modulus is asked for after the pipe, the last of the inputs.
    s.inputOrder = {0, 1, 2, 3, 4, kModulusRow};
    s.resultBoxes = {5, 6, 7, 8, 9, 10};
    s.requiredBoxes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    s.formula = movePipe;

    // The picker in the catalogue's own figures: diameters as single-precision text, walls as
    // stored, SMYS in plain digits; every list but the line pipe sizes takes typing, and the
    // switch empties all eleven boxes.
    SteelPipeComponent pipe;
    SteelPipeSelectorConfig &c = pipe.selector;
    c.frameCaption = QStringLiteral("Pipe Properties: ");
    c.inchesAsStored = true;
    c.catalogueTexts = true;
    c.english.smys = QStringLiteral("0");
    ComponentSpec selector;
    selector.kind = SteelPipeSelectorKind;
    selector.config = pipe;
    for (const char *role : {"outsideDiameter", "wallThickness", "smys"})
        selector.writes << QPair<QString, QString>{QLatin1String(role), QLatin1String(role)};
    for (const BoxSpec &b : s.boxes)
        if (b.index != kModulusRow)
            selector.writes << QPair<QString, QString>{QStringLiteral("switchEmpties"), b.id};
    ComponentSpec narrowing;
    narrowing.kind = kSmysOnLinePipeKind;
    s.components = {selector, narrowing};
    // The header over the pipe picker at the left, the inputs over the results at the right,
    // the buttons in a row under them.
    s.layout = {Placement::header().at(120, 120, 5175, 1935),
                Placement::ofComponent(0).at(240, 2160, 5055, 3255),
                Placement::frame(s.inputsFrame.name).at(5400, 120, 4575, 2295),
                Placement::frame(s.resultsFrame.name).at(5400, 2520, 4575, 2655),
                Placement::buttonRow({s.buttons.save, s.buttons.report, s.buttons.calculate}).at(6360, 5400, 3615, 375)};
    s.report = movePipeReport(s.title);
    return s;
}

} // namespace

const CalculatorSpec &movePipeSpec()
{
    static const CalculatorSpec spec = makeSpec();
    return spec;
}
