#include "calc/steel/steel_windows.h"

#include "calc/common/window_components.h"
#include "calc/steel/design_formulas.h"
#include "calc/steel/pipe_stress_windows.h"
#include "calc/steel/span_windows.h"
#include "calc/steel/steel_window_start.h"
#include "calc/steel/steel_standard_walls.h"
#include "framework/calculator_window.h"
#include "framework/registry.h"

namespace {

using K = Quantity::Kind;

// The design formulas are homogeneous in their units: a Metric entry is worked in mm and
// MPa as typed and the result shown as worked, so no row converts.
constexpr Quantity asTyped(K kind) { return quantity::typedInMmAndMpa(kind); }
// A gauge pressure as typed, psig or MPa: above minus the atmosphere in either units.
Domain gaugePressure() { return Domain::of(quantity::gaugePressureMpa); }

// The same row with the value it opens with, alike in both units systems.
BoxSpec withDefault(BoxSpec b, double value, const QString &mask)
{
    return withDefaults(b, DefaultValue::number(value, mask), DefaultValue::number(value, mask));
}

// The pipe boxes the selector writes, as every steel pipe window captions them. The size
// and the grade are designations the formulas never read: they measure nothing.
constexpr Quantity designation{};
BoxSpec sizeBox(bool stored)
{
    const QString c = QStringLiteral("Nominal Pipe Size");
    return unlimitedBecause(inputRow(0, QStringLiteral("nominalSize"), c, c, designation,
                                     stored ? QStringLiteral("nominal_pipe_size") : QString(), {}, ColumnKind::Text),
                            QStringLiteral("a pipe size by its name, never read as a number"));
}
BoxSpec outsideDiameterBox(bool stored)
{
    return inputRow(1, QStringLiteral("outsideDiameter"), QStringLiteral("Nominal Outside Diameter [in.]"),
                    QStringLiteral("Nominal Outside Diameter [mm]"),
                    inRole(asTyped(K::Diameter), Quantity::Role::OutsideDiameter),
                    stored ? QStringLiteral("nominal_outside_diameter") : QString(), QStringLiteral("##0.00"));
}
BoxSpec wallThicknessBox()
{
    return inputRow(2, QStringLiteral("wallThickness"), QStringLiteral("Nominal Wall Thickness [in.]"),
                    QStringLiteral("Nominal Wall Thickness [mm]"), asTyped(K::Wall), QStringLiteral("nominal_wall_thickness"),
                    QStringLiteral("0.000"));
}
BoxSpec gradeBox(bool stored)
{
    const QString c = QStringLiteral("Grade");
    return unlimitedBecause(inputRow(3, QStringLiteral("grade"), c, c, designation,
                                     stored ? QStringLiteral("Grade") : QString(), {}, ColumnKind::Text),
                            QStringLiteral("a steel grade by its name, never read as a number"));
}
BoxSpec smysBox(bool stored)
{
    return inputRow(4, QStringLiteral("smys"), QStringLiteral("Specified Minimum Yield Strength [psi]"),
                    QStringLiteral("Specified Minimum Yield Strength [MPa]"), asTyped(K::Strength),
                    stored ? QStringLiteral("SMYS") : QString(), QStringLiteral("#,###,##0"));
}

// F, E and T, with the defaults the windows open with.
QList<BoxSpec> factorBoxes()
{
    const QString f = QStringLiteral("Design Factor");
    const QString e = QStringLiteral("Longitudinal Joint Factor");
    const QString t = QStringLiteral("Temperature Derating Factor");
    return {withDefault(inputRow(5, QStringLiteral("designFactor"), f, f, quantity::reductionFactor, QStringLiteral("design_factor"),
                                 QStringLiteral("0.00")),
                        0.72, QStringLiteral("0.00")),
            withDefault(inputRow(6, QStringLiteral("jointFactor"), e, e, quantity::reductionFactor,
                                 QStringLiteral("longitudinal_joint_factor"), QStringLiteral("0.000")),
                        1, QStringLiteral("0.0")),
            withDefault(inputRow(7, QStringLiteral("temperatureFactor"), t, t, quantity::reductionFactor,
                                 QStringLiteral("temperture_derating_factor"), QStringLiteral("0.000")),
                        1, QStringLiteral("0.000"))};
}

QList<int> range(int from, int to)
{
    QList<int> l;
    for (int i = from; i <= to; ++i)
        l << i;
    return l;
}


// Report rows: caption and value item numbers as the layouts number them; the
// first row stands a little to the left, and each value field has its width.
QList<ReportRow> reportRows(const QList<int> &captions, const QList<int> &values, const QList<int> &tops,
                            const QList<int> &valueWidths)
{
    QList<ReportRow> rows;
    for (int i = 0; i < captions.size(); ++i) {
        ReportRow r;
        r.box = i;
        r.captionItem = captions[i];
        r.valueItem = values[i];
        r.top = tops[i];
        r.captionBox = {2160, r.top, i == 0 ? 3510 : 3600, 270};
        r.valueBox = {i == 0 ? 5670 : 5760, r.top, valueWidths[i], 270};
        rows << r;
    }
    return rows;
}

const QList<int> nineRowCaptions{4019, 4021, 4022, 4023, 4024, 4029, 4030, 4033, 4034};
const QList<int> nineRowValues{4020, 4025, 4026, 4027, 4028, 4031, 4032, 4035, 4036};
const QList<int> nineRowTops{3960, 4320, 4680, 5040, 5400, 5760, 6120, 6480, 7740};

// The selector's roles, and the rows of these windows they write.
using Writes = QList<QPair<QString, QString>>;
const QString sizeRole = QStringLiteral("size");
const QString outsideDiameterRole = QStringLiteral("outsideDiameter");
const QString wallThicknessRole = QStringLiteral("wallThickness");
const QString gradeRole = QStringLiteral("grade");
const QString smysRole = QStringLiteral("smys");
const QString switchEmptiesRole = QStringLiteral("switchEmpties");

// The rows a pick writes by role (each role's row bears the role's name, the size's
// excepted), and the rows the line pipe / standard pipe switch empties.
Writes pipeWrites(const QStringList &roles, const QStringList &switchEmpties)
{
    Writes w;
    for (const QString &role : roles)
        w << qMakePair(role, role == sizeRole ? QStringLiteral("nominalSize") : role);
    for (const QString &id : switchEmpties)
        w << qMakePair(switchEmptiesRole, id);
    return w;
}

// F, E and T from the design factor lists, into the rows of those names.
Writes factorWrites()
{
    Writes w;
    for (const char *role : {"designFactor", "jointFactor", "temperatureFactor"})
        w << qMakePair(QLatin1String(role), QLatin1String(role));
    return w;
}

// The selector beside the inputs, above the results.
ComponentSpec pipeSelector(const SteelPipeComponent &pipe, const Writes &writes)
{
    ComponentSpec c;
    c.kind = SteelPipeSelectorKind;
    c.config = pipe;
    c.writes = writes;
    return c;
}

// The steel family's start, where each window stands and how it names its results frame.
CalculatorSpec steelWindow(const QString &formId, const QString &title, int top, const QString &resultsCaption,
                           const QString &resultsFrameName)
{
    CalculatorSpec s = steel::steelWindowStart(formId, title);
    s.opening.topTwips = top;
    s.resultsFrame.caption = resultsCaption;
    s.resultsFrame.name = resultsFrameName;
    return s;
}

// What the design pressure and wall thickness windows share: their pipe and
// factor boxes and report frame.
CalculatorSpec designFormulaWindow(const QString &formId, const QString &title, int top, const QString &resultsCaption,
                                   const QString &resultsFrameName)
{
    CalculatorSpec s = steelWindow(formId, title, top, resultsCaption, resultsFrameName);
    s.inputOrder = {1, 2, 4, 5, 6, 7};
    s.resultBoxes = {8};
    s.requiredBoxes = range(0, 8);
    s.inputsFrame.caption = QStringLiteral("Pipe and Operational Data: ");
    ReportSpec &r = s.report;
    r.layoutName = QStringLiteral("rpt") + formId.mid(3);
    r.title = title;
    r.reference = QStringLiteral("Reference: CFR Part 192 and ASME B31.8");
    r.resultsTop = 7200;
    r.titleWidth = 6750;
    r.line7Item = 4043;
    r.revisionItem = 4044;
    r.revisionName = QStringLiteral("Label44");
    return s;
}

CalculatorSpec designPressureWindow()
{
    CalculatorSpec s = designFormulaWindow(QStringLiteral("frmDesignPressureSteel"), QStringLiteral("Design Pressure - Steel Pipe"),
                                           200, QStringLiteral("Result :"), QStringLiteral("Frame3"));
    s.table = QStringLiteral("design_pressure_steel");
    s.boxes = {sizeBox(true), outsideDiameterBox(true), wallThicknessBox(), gradeBox(true), smysBox(true)};
    s.boxes += factorBoxes();
    s.boxes << resultRow(8, QStringLiteral("designPressure"), QStringLiteral("Design Pressure [psig]"),
                         QStringLiteral("Design Pressure [MPa]"), asTyped(K::GaugePressure), QStringLiteral("###,###.##"),
                         QStringLiteral("###,###.##"), QStringLiteral("design_pressure"), QStringLiteral("#,###,##0"));
    s.report.projectNameItem = 4037;
    s.report.locationItem = 4038;
    s.report.dateItem = 4042;
    s.report.notesItem = 4039;
    s.report.referencesItem = 4040;
    s.report.userNameItem = 4041;
    s.report.referencesBox = {2160, 12960, 7920, 1080};
    s.report.rows = reportRows(nineRowCaptions, nineRowValues, nineRowTops, {900, 900, 900, 2430, 900, 900, 900, 900, 900});
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        const steel::DesignPressureResult r = steel::designPressure(
            {in["outsideDiameter"], in["wallThickness"], in["smys"], in["designFactor"], in["jointFactor"],
             in["temperatureFactor"]});
        return FormulaResults().set(QStringLiteral("designPressure"), r.designPressure);
    };
    // Every pipe value and factor comes from the lists; the switch empties the pipe values.
    const QStringList pipe{sizeRole, outsideDiameterRole, wallThicknessRole, gradeRole, smysRole};
    SteelPipeComponent selector;
    selector.pickers.emplace();
    s.components = {pipeSelector(selector, pipeWrites(pipe, {QStringLiteral("nominalSize"), QStringLiteral("outsideDiameter"),
                                                            QStringLiteral("wallThickness"), QStringLiteral("grade"),
                                                            QStringLiteral("smys")})
                                               + factorWrites())};
    // The design says in words: header over the selector at the left, the data, the result
    // and the buttons at the right; drawn as the wall thickness window draws it.
    s.layout = steel::steelPipeLayout(0, s.resultsFrame.name);
    return s;
}

CalculatorSpec wallThicknessWindow()
{
    CalculatorSpec s = designFormulaWindow(QStringLiteral("frmWallThicknessSteel"),
                                           QStringLiteral("Minimum Pipe Wall Thickness - Steel Pipe"), 300,
                                           QStringLiteral("Result: "), QStringLiteral("freWall"));
    s.table = QStringLiteral("wall_thickness_steel");
    BoxSpec pressure = inputRow(2, QStringLiteral("designPressure"), QStringLiteral("Design Pressure [psig]"),
                                QStringLiteral("Design Pressure [MPa]"), asTyped(K::GaugePressure),
                                QStringLiteral("design_pressure"), QStringLiteral("#,###,##0"));
    pressure.domain = gaugePressure();
    s.boxes = {sizeBox(true), outsideDiameterBox(true), pressure, gradeBox(true), smysBox(true)};
    s.boxes += factorBoxes();
    s.boxes << resultRow(8, QStringLiteral("minimumWallThickness"), QStringLiteral("Minimum Pipe Wall Thickness [in.]"),
                         QStringLiteral("Minimum Pipe Wall Thickness [mm]"), quantity::requirement(asTyped(K::Wall)), QStringLiteral("#0.####"),
                         QStringLiteral("#0.0"), QStringLiteral("wall_thickness_steel"), QStringLiteral("0.000"));
    s.report.resultsCaption = QStringLiteral("RESULT OF CALCULATION:");
    s.report.projectNameItem = 4037;
    s.report.locationItem = 4038;
    s.report.dateItem = 4039;
    s.report.notesItem = 4040;
    s.report.referencesItem = 4041;
    s.report.userNameItem = 4042;
    s.report.rows = reportRows(nineRowCaptions, nineRowValues, nineRowTops, {990, 900, 900, 2610, 900, 900, 900, 900, 900});
    // The wall thickness is the result here: the selector writes no wall, and the switch
    // empties the first five boxes, the design pressure among them.
    SteelPipeComponent selector;
    selector.selector.lineSizesWithout46 = true;
    selector.selector.wallListsShown = false;
    DesignFactorPickersConfig &factors = selector.pickers.emplace();
    factors.designFactorCaption = QStringLiteral("Design Factor - F");
    factors.jointFactorCaption = QStringLiteral("Longitudinal Joint Factor - E");
    factors.temperatureFactorCaption = QStringLiteral("Temperature Derating Factor - T");
    // The reference walls of the picked size, listed after the input checks, under the
    // buttons.
    ComponentSpec walls;
    walls.kind = SteelStandardWallsKind;
    walls.writes = {{QStringLiteral("size"), QStringLiteral("nominalSize")}};
    s.components = {walls,
                    pipeSelector(selector, pipeWrites({sizeRole, outsideDiameterRole, gradeRole, smysRole},
                                                      {QStringLiteral("nominalSize"), QStringLiteral("outsideDiameter"),
                                                       QStringLiteral("designPressure"), QStringLiteral("grade"),
                                                       QStringLiteral("smys")})
                                               + factorWrites())};
    s.layout = steel::steelPipeLayout(1, s.resultsFrame.name) << Placement::ofComponent(0).at(5400, 5760, 4575, 855);
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        const steel::WallThicknessResult r = steel::minimumWallThickness(
            {in["outsideDiameter"], in["designPressure"], in["smys"], in["designFactor"], in["jointFactor"],
             in["temperatureFactor"]});
        return FormulaResults().set(QStringLiteral("minimumWallThickness"), r.minimumWallThickness);
    };
    return s;
}

CalculatorSpec hoopLongitudinalWindow()
{
    CalculatorSpec s = steelWindow(QStringLiteral("frmHoopLongitudinal"), QStringLiteral("Hoop & Longitudinal Stress"), 200,
                                   QStringLiteral("Results: "), QStringLiteral("Frame2"));
    s.table = QStringLiteral("hoop_and_longitudinal_stress");
    // The pressure is kept as the engineer typed it.
    BoxSpec pressure = inputRow(3, QStringLiteral("internalPressure"), QStringLiteral("Internal Pressure [psig]"),
                                QStringLiteral("Internal Pressure [MPa]"), asTyped(K::GaugePressure),
                                QStringLiteral("internal_pressure"), QStringLiteral("#,##0.0"), ColumnKind::Text);
    pressure.domain = gaugePressure();
    s.boxes = {sizeBox(true), outsideDiameterBox(true), wallThicknessBox(), pressure,
               resultRow(4, QStringLiteral("hoopStress"), QStringLiteral("Hoop Stress [psi]"),
                         QStringLiteral("Hoop Stress [MPa]"), asTyped(K::Stress), QStringLiteral("###,###.0"),
                         QStringLiteral("###,###.0"), QStringLiteral("hoop_stress"), QStringLiteral("#,###,##0.0")),
               resultRow(5, QStringLiteral("longitudinalStress"), QStringLiteral("Longitudinal Stress [psi]"),
                         QStringLiteral("Longitudinal Stress [Mpa]"), asTyped(K::Stress), QStringLiteral("###,###.0"),
                         QStringLiteral("###,###.0"), QStringLiteral("longitudinal_stress"),
                         QStringLiteral("#,###,##0.0"))};
    s.inputOrder = {1, 2, 3};
    s.resultBoxes = {4, 5};
    s.requiredBoxes = range(0, 5);
    // Tab: the header, boxes 0 to 3, "Calculate"; the date, the picker, the results, "Report"
    // and "Save" come after.
    s.tabOrder = {QStringLiteral("Text5(0)"), QStringLiteral("Text5(1)"), QStringLiteral("RichTextBox1")};
    for (int i = 0; i <= 3; ++i)
        s.tabOrder << QStringLiteral("Text1(%1)").arg(i);
    s.tabOrder << s.buttons.calculate << QStringLiteral("Text5(2)");
    ReportSpec &r = s.report;
    r.layoutName = QStringLiteral("rptHoopLongitudinal");
    r.title = QStringLiteral("Hoop and Longitudinal Stress");
    r.reference = QStringLiteral("Reference: DOT Office of Vuzarizo Safety, Handbook");
    r.resultsTop = 5940;
    r.titleWidth = 6750;
    r.projectNameItem = 4031;
    r.locationItem = 4032;
    r.dateItem = 4033;
    r.notesItem = 4034;
    r.referencesItem = 4035;
    r.userNameItem = 4036;
    r.line7Item = 4037;
    r.revisionItem = 4038;
    r.revisionName = QStringLiteral("Label41");
    r.notesBox = {2070, 11520, 8010, 1260};
    r.referencesBox = {2070, 12960, 8010, 1170};
    r.revisionBox = {9720, 14400, 1620, 270};
    r.line7X = 9630;
    r.rows = reportRows({4019, 4021, 4022, 4023, 4024, 4029}, {4020, 4025, 4026, 4027, 4028, 4030},
                        {3960, 4320, 4680, 5040, 6480, 6840}, {900, 990, 990, 990, 990, 990});
    s.inputsFrame.caption = QStringLiteral("Input and Selected Data:");
    // Only size and wall thickness count here: the grade lists lie out of sight and write
    // nothing. The switch empties the inputs and the results.
    SteelPipeComponent selector;
    SteelPipeSelectorConfig &p = selector.selector;
    p.frameCaption = QStringLiteral("Pipe Properties: ");
    p.lineOptionName = QStringLiteral("Option2");
    p.standardOptionName = QStringLiteral("Option1");
    p.lineSizePickOnly = false;
    p.gradeListsShown = false;
    p.switchFocusesFirstBox = true;
    s.components = {pipeSelector(selector, pipeWrites({sizeRole, outsideDiameterRole, wallThicknessRole},
                                                      {QStringLiteral("nominalSize"), QStringLiteral("outsideDiameter"),
                                                       QStringLiteral("wallThickness"), QStringLiteral("internalPressure"),
                                                       QStringLiteral("hoopStress"), QStringLiteral("longitudinalStress")}))};
    // The design says in words: header over the pipe frame at the left, the inputs over the
    // results and the buttons in a row under them at the right. Its picker shows the size and
    // wall lists only and its inputs are four rows: each frame as tall as those need, not as
    // the wall thickness window's frames of grades and six rows.
    s.layout = {Placement::header().at(120, 0, 5175, 1935), Placement::ofComponent(0).at(120, 2040, 5175, 1695),
                Placement::frame(QStringLiteral("Frame1")).at(5400, 120, 4575, 1815),
                Placement::frame(s.resultsFrame.name).at(5400, 2040, 4575, 975),
                Placement::buttonRow({QStringLiteral("Command1"), QStringLiteral("Command4"), QStringLiteral("cmdCalculate")})
                    .at(6000, 3120, 3975, 375)};
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        const steel::PipeStressResult r =
            steel::hoopAndLongitudinalStress({in["outsideDiameter"], in["wallThickness"], in["internalPressure"]});
        return FormulaResults()
            .set(QStringLiteral("hoopStress"), r.hoopStress)
            .set(QStringLiteral("longitudinalStress"), r.longitudinalStress);
    };
    return s;
}

CalculatorSpec percentSmysWindow()
{
    CalculatorSpec s = steelWindow(QStringLiteral("frmPercentSMYS"), QStringLiteral("Internal Pressure - Percent of SMYS"), 400,
                                   QStringLiteral("Result: "), QStringLiteral("Frame2"));
    // A quick look-up kept in no project table: no header, Save or Report.
    s.boxes = {sizeBox(false), outsideDiameterBox(false),
               inputRow(2, QStringLiteral("wallThickness"), QStringLiteral("Nominal Wall Thickness [in.]"),
                        QStringLiteral("Nominal Wall Thickness [mm.]"), asTyped(K::Wall)),
               gradeBox(false), smysBox(false),
               // A fraction of the yield strength, in per cent: at most all of it.
               inputRow(5, QStringLiteral("percentSmys"), QStringLiteral("Percent of SMYS [%]"),
                        QStringLiteral("Percent of SMYS [%]"), quantity::operatingPercentOfSmys),
               resultRow(8, QStringLiteral("internalPressure"), QStringLiteral("Internal Pressure [psi]"),
                         QStringLiteral("Internal Pressure [MPa]"), asTyped(K::GaugePressure), QStringLiteral("###,###.##"),
                         QStringLiteral("###,###.##"))};
    s.inputOrder = {1, 2, 4, 5};
    s.resultBoxes = {8};
    s.inputsFrame.caption = QStringLiteral("Pipe and Operational Characteristics:");
    // A box taking the focus keeps its text unselected here.
    for (BoxSpec &b : s.boxes)
        b.selectsAll = false;
    // The switch empties every box, the percentage and the result with the pipe values.
    SteelPipeComponent selector;
    SteelPipeSelectorConfig &p = selector.selector;
    p.frameCaption = QStringLiteral("Select Pipe: ");
    p.lineSizePickOnly = false;
    p.standardWallCaptionEnglish = QStringLiteral("Wall Thickness [in]");
    s.components = {pipeSelector(selector, pipeWrites({sizeRole, outsideDiameterRole, wallThicknessRole, gradeRole, smysRole},
                                                      {QStringLiteral("nominalSize"), QStringLiteral("outsideDiameter"),
                                                       QStringLiteral("wallThickness"), QStringLiteral("grade"),
                                                       QStringLiteral("smys"), QStringLiteral("percentSmys"),
                                                       QStringLiteral("internalPressure")}))};
    // No project header: the selector at the left, the data over the result and Calculate
    // under them at the right.
    s.layout = {Placement::ofComponent(0).at(120, 120, 4455, 3495), Placement::frame(s.inputsFrame.name).at(4680, 120, 4575, 2655),
                Placement::frame(s.resultsFrame.name).at(4680, 2880, 4575, 735),
                Placement::buttonRow({s.buttons.calculate}).at(8160, 3720, 1095, 375)};
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        const steel::PercentSmysResult r = steel::pressureAtPercentSmys(
            {in["outsideDiameter"], in["wallThickness"], in["smys"], in["percentSmys"]});
        return FormulaResults().set(QStringLiteral("internalPressure"), r.internalPressure);
    };
    return s;
}

const QList<CalculatorSpec> &specs()
{
    static const QList<CalculatorSpec> list{designPressureWindow(), wallThicknessWindow(), hoopLongitudinalWindow(),
                                            percentSmysWindow()};
    return list;
}

} // namespace

const CalculatorSpec *steelWindowSpec(const char *formId) { return describedIn(specs(), QLatin1String(formId)); }

void registerSteelCalculators()
{
    registerSteelComponents();
    CalculatorRegistry::instance().addGroup({QStringLiteral("frmDesignPressureSteel"), QStringLiteral("frmWallThicknessSteel"),
                                             QStringLiteral("frmHoopLongitudinal"), QStringLiteral("frmPercentSMYS")},
                                            specs);
    registerPipeStressCalculators();
    registerSpanCalculators();
}
