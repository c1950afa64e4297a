/*
 * Describes the four-step window that checks the reinforcement of a welded branch to ASME B31.8,
 * as one CalculatorSpec with its boxes, components, layout, checks, formula and report. Much of it
 * comes from tables: Lines gives the boxes and ReportLines the printed rows, tied by box number,
 * while string ids tie the boxes to the pickers, the checks and the formula. makeReinforcement()
 * fills the spec in steps, some of which use what earlier ones set, and reinforcementSpec() keeps
 * the result. registerReinforcementWindow() adds the makers of the figures and the pad component,
 * then hands reinforcementSpec to the registry.
 */
#include "calc/stations/reinforcement_window.h"

#include <QImage>

#include "calc/common/window_components.h"
#include "calc/stations/reinforcement_formulas.h"
#include "calc/stations/reinforcement_pad_diameter.h"
#include "calc/stations/reinforcement_sketch.h"
#include "description/formula.h"
#include "framework/calculator_window.h"
#include "framework/registry.h"

namespace stations {

namespace {

using K = Quantity::Kind;

// The page constants are positions in this list, so its order must follow theirs. The captions
// also serve as the keys that place boxes, components and frames on a tab, which is why the other
// functions fetch them from here instead of spelling them again.
const QStringList &pageCaptions()
{
    // The doubled ampersand shows as a single one on a tab, where a lone one would mark a shortcut
    // key. The spaces are part of the key too.
    static const QStringList pages{QStringLiteral("Step 1 - Select Design Properties"),
                                   QStringLiteral("Step 2 - Select Header Properties"),
                                   QStringLiteral("Step 3 - Select Branch Properties"),
                                   QStringLiteral(" Step 4 - Calculations && Results            ")};
    return pages;
}

// The unit a caption ends with, in each units system.
enum class Unit { None, Length, Area, Stress, Gauge };

// Joins a caption and its unit: "L - Height" with Unit::Length gives "L - Height [in.]" in English
// units and "L - Height [mm]" in Metric. Both tables are indexed by the number of the Unit value,
// so a new unit needs an entry in each, at the position it has in the enum.
QString captioned(const char *caption, Unit unit, UnitSystem units)
{
    const bool metric = units == UnitSystem::Metric;
    static const char *const english[] = {"", " [in.]", " [in.\u00B2]", " [psi]", " [psig]"};
    static const char *const si[] = {"", " [mm]", " [mm\u00B2]", " [MPa]", " [MPa]"};
    // The captions hold characters beyond ASCII, such as the acute accent in the A2 caption and
    // the superscript two, so they are decoded as UTF-8. QLatin1String, used for the plain names,
    // would break them.
    return QString::fromUtf8(caption) + QString::fromUtf8((metric ? si : english)[int(unit)]);
}

// One box of the window: Text1(index) captioned by Label1(index) unless named otherwise.
// The method converts its Metric entries itself: no row converts.
struct Line {
    // The number by which the layout, the checks and ReportLines refer to the box. The inputs and
    // the zone height have named constants; the other results use the plain numbers 12 to 21.
    int index;
    // The key of the value in the checks and the formula, and the target of the pickers' writes.
    // Renaming one means changing it in those places as well, since the compiler does not compare
    // the strings.
    const char *id;
    // A position in pageCaptions().
    int page;
    // Must match the name of a FrameSpec in addLayout().
    const char *frame;
    const char *caption;
    // Chooses the caption's ending. What the box measures comes from kind, except that
    // quantityOf() looks at the unit as well when kind is Requirement.
    Unit unit;
    K kind;
    const char *column;
    const char *restoreMask;
    // Also decides the sort of box: boxOf() makes a result of a line that has this mask and leaves
    // a line without it an input.
    const char *resultMask = nullptr; // a result shown through this mask
    const char *opening = nullptr;    // the text both units systems open with
    // Null for a box that keeps the usual Text1 name. Setting it also switches off the selecting
    // of the whole text, see boxOf().
    const char *control = nullptr;
    const char *captionControl = nullptr;
};

// The rows become boxes in this order, and addChecks() derives its orders from the rows, so moving
// a line can change more than its place in the table. The pad's thickness stands before the
// branch's diameter, the row to which addChecks() ties the check of that thickness.
const Line Lines[] = {
    {ReinPressure, "pressure", DesignPage, "Frame1(0)", "Operating  Pressure", Unit::Gauge, K::GaugePressure,
     "operating_pressure", "##0.00"},
    {ReinDesignFactor, "designFactor", DesignPage, "Frame1(0)", "F - Design Factor", Unit::None, K::ReductionFactor, "design_factor",
     "##0.00", nullptr, "0.72", nullptr, "Label1(3)"},
    {ReinTemperatureFactor, "temperatureFactor", DesignPage, "Frame1(0)", "T - Temperature Derating Factor", Unit::None,
     K::ReductionFactor, "temperature_derating_factor", "0.000", nullptr, "1.000", nullptr, "Label1(2)"},
    {ReinHeaderDiameter, "headerDiameter", HeaderPage, "Frame1(1)", "D - Outside Diameter of the Header ", Unit::Length,
     K::Diameter, "outside_diameter_header", "#,##0.00"},
    {ReinHeaderWall, "headerWall", HeaderPage, "Frame1(1)", "H - Nominal Wall Thickness of the Header ", Unit::Length,
     K::Wall, "nominal_wall_thickness_header", "#,##0.000"},
    {ReinHeaderSmys, "headerSmys", HeaderPage, "Frame1(1)", "Specified Minimum Yield Strength", Unit::Stress, K::Strength,
     "smys_header", "#,###,##0"},
    {ReinHeaderJoint, "headerJoint", HeaderPage, "Frame1(1)", "E - Longitudinal Joint Factor", Unit::None, K::ReductionFactor,
     "longitudinal_joint_factor_header", "0.000", nullptr, "1.0"},
    {ReinPadThickness, "padThickness", HeaderPage, "Frame10", "M - Thickness of Added Reinforcement", Unit::Length, K::Wall,
     "thickness_of_reinforcement", "0.000", nullptr, nullptr, "Text2", "Label2"},
    {ReinBranchDiameter, "branchDiameter", BranchPage, "Frame1(2)", "Db - Outside Diameter of the Branch ", Unit::Length,
     K::Diameter, "outside_diameter_branch", "#,##0.00", nullptr, "0"},
    {ReinBranchWall, "branchWall", BranchPage, "Frame1(2)", "B - Nominal Wall Thickness of the Branch ", Unit::Length,
     K::Wall, "nominal_wall_thickness_branch", "#,##0.000", nullptr, "0"},
    {ReinBranchSmys, "branchSmys", BranchPage, "Frame1(2)", "Specified Minimum Yield Strength", Unit::Stress, K::Strength,
     "smys_branch", "#,###,##0"},
    {ReinBranchJoint, "branchJoint", BranchPage, "Frame1(2)", "E - Longitudinal Joint Factor", Unit::None, K::ReductionFactor,
     "longitudinal_joint_factor_branch", "0.000", nullptr, "1.0"},
    {ReinPadDiameter, "padDiameter", ResultsPage, "Frame11", "Minimum Reinforcement Outside Diameter", Unit::Length,
     K::Diameter, "min_outside_diameter_reinforcement", "0.00", nullptr, nullptr, "Text4(0)", "Label6(0)"},
    {ReinPadSmys, "padSmys", ResultsPage, "Frame11", "Reinforcement SMYS", Unit::Stress, K::Strength, "smys_reinforcement",
     "#,###,##0", nullptr, nullptr, "Text4(1)", "Label6(1)"},
    {12, "t", ResultsPage, "Frame12", "t - Required Wall Thickness of the Header", Unit::Length, K::Requirement,
     "req_wall_thickness_header", "0.000", "#0.000"},
    {13, "headerExcess", ResultsPage, "Frame12", "( H - t ) - Excess Thickness in the Header Wall", Unit::Length,
     K::Length, "excess_wall_thickness_header", "0.000", "#0.00#"},
    {14, "tb", ResultsPage, "Frame12", "tb - Required Wall Thickness of the Branch ", Unit::Length, K::Requirement,
     "req_wall_thickness_branch", "0.000", "#0.000"},
    {15, "branchExcess", ResultsPage, "Frame12", "( B - tb ) - Excess Thickness in the Branch Wall", Unit::Length,
     K::Length, "excess_wall_thickness_branch", "0.000", "#0.000"},
    {16, "removed", ResultsPage, "Frame12", "AR - Reinforcement Required", Unit::Area, K::Requirement,
     "reinforcement_required", "0.000", "#0.000"},
    {17, "headerArea", ResultsPage, "Frame12", "A1 - Reinforcement Provided", Unit::Area, K::Area,
     "reinforcement_provided", "0.000", "#0.000"},
    {ReinZoneHeight, "zoneHeight", ResultsPage, "Frame12", "L - Height", Unit::Length, K::Length, "reinfocement_height",
     "0.000", "#0.000", nullptr, "Text3", "Label3"},
    {18, "branchArea", ResultsPage, "Frame12", "A2 - Effective Area in Branch/Outlet", Unit::Area, K::Area,
     "effective_area_in_branch", "0.000", "#0.000"},
    {19, "branchCounted", ResultsPage, "Frame12", "A\u00B42 - Corrected Effective Area", Unit::Area, K::Area,
     "corrected_effective_area", "0.000", "#0.000"},
    {20, "required", ResultsPage, "Frame12", "A3 - REQUIRED AREA", Unit::Area, K::Requirement, "required_area", "0.000", "#0.000"},
    {21, "provided", ResultsPage, "Frame12", "AP - PROVIDED AREA", Unit::Area, K::Area, "provided_area", "0.000", "#0.000"},
};

// What a line measures, as typed in either units system. The only required lengths of the
// method are the walls of the header and the branch.
Quantity quantityOf(const Line &l)
{
    // Requirement alone does not say what is measured, so the unit settles it: "t" and "tb" are in
    // Length and count as walls, while "removed" and "required" are in Area and count as areas. A
    // requirement in another unit would be taken for an area.
    if (l.kind == K::Requirement)
        return quantity::requirement(quantity::typedInMmAndMpa(l.unit == Unit::Length ? K::Wall : K::Area));
    return quantity::typedInMmAndMpa(l.kind);
}

// Turns one line of the table into a box. Both captions are made here, so the box carries its
// English and its Metric wording at once, and the optional parts are added afterwards where the
// line has them.
BoxSpec boxOf(const Line &l)
{
    BoxSpec b = inputRow(l.index, QLatin1String(l.id), captioned(l.caption, l.unit, UnitSystem::English),
                         captioned(l.caption, l.unit, UnitSystem::Metric), quantityOf(l),
                         QLatin1String(l.column), QLatin1String(l.restoreMask));
    b.page = pageCaptions().at(l.page);
    b.frame = QLatin1String(l.frame);
    // A null pointer gives an empty QLatin1String, so lines without names of their own leave these
    // two empty.
    b.control = QLatin1String(l.control);
    b.captionControl = QLatin1String(l.captionControl);
    // Only the Text1 boxes select their whole text on taking the focus.
    b.selectsAll = !l.control;
    // The same text is given twice, once for each units system. That suits the present openings,
    // which are factors or zero; a length or a pressure would need two different texts.
    if (l.opening)
        b = withDefaults(b, DefaultValue::literal(QLatin1String(l.opening)), DefaultValue::literal(QLatin1String(l.opening)));
    // Comes last, so that a result is made from the box with its page, frame and names already
    // set.
    return l.resultMask ? asResult(b, QLatin1String(l.resultMask)) : b;
}

// The header picker on its tab, the branch picker (names ending in "B") on its own, each
// with its joint factor list; the design and temperature factor lists on the first tab;
// the zone's sketch on every tab and the code's least pad thickness under the pad's box;
// the pad's least diameter that follows the branch.
enum Component { HeaderPicker, BranchPicker, FactorLists, FirstSketch, PadNote = FirstSketch + 4, PadDiameter };

// The order of this list is a contract with the Component enum: the layout and the report refer to
// components by position. The pickers take 0 and 1, the factor lists 2, the four sketches 3 to 6,
// the note 7 and the pad's diameter 8. Anything inserted needs its enumerator at the same place.
QList<ComponentSpec> components()
{
    QList<ComponentSpec> list;
    // The header comes first, to match HeaderPicker = 0 and BranchPicker = 1.
    for (const bool header : {true, false}) {
        SteelPipeComponent pipe;
        SteelPipeSelectorConfig &c = pipe.selector;
        c.frameCaption = header ? QStringLiteral("Header Pipe Data: ") : QStringLiteral("Branch Pipe Data: ");
        // The suffixes keep the names of the two pickers apart, as both are made from the same
        // kind of component.
        c.nameSuffix = header ? QStringLiteral("(0)") : QStringLiteral("B(1)");
        c.frameNameSuffix = header ? QStringLiteral("(0)") : QStringLiteral("(1)");
        c.lineSizePickOnly = false;
        DesignFactorPickersConfig e;
        // The design and temperature factors belong to the whole calculation and have their own
        // lists on the first tab, so the pipe pickers show the joint factor only.
        e.designFactorListShown = false;
        e.temperatureFactorListShown = false;
        e.jointFactorCaption = QStringLiteral("Longitudinal Joint Factor - E");
        pipe.pickers = e;
        // The prefix turns the picker's output names into box ids: for the branch, "wallThickness"
        // is written to "branchWall" and "smys" to "branchSmys".
        const QString p = header ? QStringLiteral("header") : QStringLiteral("branch");
        list << ComponentSpec{.kind = SteelPipeSelectorKind,
                              .config = pipe,
                              .writes = {{QStringLiteral("outsideDiameter"), p + QStringLiteral("Diameter")},
                                         {QStringLiteral("wallThickness"), p + QStringLiteral("Wall")},
                                         {QStringLiteral("smys"), p + QStringLiteral("Smys")},
                                         {QStringLiteral("jointFactor"), p + QStringLiteral("Joint")}},
                              .page = pageCaptions().at(header ? HeaderPage : BranchPage)};
    }
    DesignFactorPickersConfig f;
    // The reverse of the pipe pickers: the joint factor is left out here because each pipe has its
    // own.
    f.jointFactorListShown = false;
    f.designFactorCaption = QStringLiteral("Design Factor - F");
    f.temperatureFactorCaption = QStringLiteral("Temperature Derating Factor - T");
    list << ComponentSpec{.kind = DesignFactorListsKind,
                          .config = f,
                          .writes = {{QStringLiteral("designFactor"), QStringLiteral("designFactor")},
                                     {QStringLiteral("temperatureFactor"), QStringLiteral("temperatureFactor")}},
                          .page = pageCaptions().at(DesignPage)};
    // One sketch for each tab, in page order, so that FirstSketch + page finds it. The
    // configuration is a QString, the exact type the sketch's maker casts it to; a plain string
    // literal would make that cast throw.
    for (int page = DesignPage; page <= ResultsPage; ++page)
        list << ComponentSpec{.kind = ReinforcementZoneKind, .config = QStringLiteral("Picture%1").arg(page + 1)};
    list << ComponentSpec{.kind = PadThicknessNoteKind};
    // Has no entry in the layout: this component provides no widget, it only listens for changes
    // of tab and writes into the pad's box.
    list << ComponentSpec{.kind = PadLeastDiameterKind};
    return list;
}

// The window's names, its buttons and pickers; the header stands on the first step.
void addFrame(CalculatorSpec &s)
{
    // addLayout() reads the button names and addReport() the title set in this function, so it has
    // to run before both.
    s.formId = ReinforcementFormId;
    s.title = QStringLiteral("Reinforcement of Welded Branch Connection - ASME B31.8");
    s.table = QStringLiteral("reinforcement");
    s.pages = pageCaptions();
    // The header stands on the first step: an empty header box at Save brings it forward,
    // with the focus in that box.
    s.saveRules.emptyHeader.page = DesignPage;
    s.saveRules.emptyHeader.focus = SaveRules::HeaderFocus::EmptyBox;
    // Number 0 is not in the list: the note on the pad's thickness is the label named Label5(0).
    s.header.captionNames = indexedNames(QStringLiteral("Label5"), {4, 1, 2, 3});
    s.buttons.calculate = QStringLiteral("Command1");
    s.buttons.report = QStringLiteral("Command2");
    s.buttons.save = QStringLiteral("Command3");
    s.resultsFrame.name = QStringLiteral("fraUnusedResults"); // the tab's own frames hold the rows
    s.header.selectsAll = false;
    // The positions in this list are what the layout and the report's drawing refer to.
    s.components = components();
}

// Builds the boxes in two stages: the first loop makes them from the table, and the later ones
// find particular boxes by number and add what the table has no column for. The later loops depend
// on the first having filled s.boxes.
void addRows(CalculatorSpec &s)
{
    for (const Line &l : Lines)
        s.boxes << boxOf(l);
    // The pad's least diameter, twice the branch's bore, follows the branch at every change of tab.
    for (BoxSpec &b : s.boxes)
        if (b.index == ReinPadDiameter)
            b.workedOutFrom = {ReinBranchDiameter, ReinBranchWall};
    // Each pipe's dimensions agree among themselves: the header's wall with the header's
    // diameter, the branch's with the branch's, the pad's thickness with the pad's diameter.
    struct PipeDimension {
        // A box number, not a position in s.boxes.
        int row;
        const char *pipe;
        bool outsideDiameter;
    };
    // The required walls, 12 for the header and 14 for the branch, are grouped with the pipe they
    // belong to. The excess thicknesses, 13 and 15, are in no group.
    const PipeDimension dimensions[] = {{ReinHeaderDiameter, "header", true}, {ReinHeaderWall, "header", false},
                                        {12, "header", false},                {ReinBranchDiameter, "branch", true},
                                        {ReinBranchWall, "branch", false},    {14, "branch", false},
                                        {ReinPadDiameter, "pad", true},       {ReinPadThickness, "pad", false}};
    for (BoxSpec &b : s.boxes)
        for (const PipeDimension &d : dimensions)
            if (b.index == d.row) {
                // ofPipe() returns the changed box, so the result has to be assigned back. The
                // role is set afterwards, on the quantity of that new box.
                b = ofPipe(b, QLatin1String(d.pipe));
                if (d.outsideDiameter)
                    b.quantity = inRole(b.quantity, Quantity::Role::OutsideDiameter);
            }
    // A wall thinner than the pressure needs leaves a negative excess, and a negative area
    // of the header that the branch and the pad must make up.
    for (BoxSpec &b : s.boxes)
        if (b.index == 13 || b.index == 15 || b.index == 17)
            b = signedResult(b);
    const QString verdictCaption = QStringLiteral("Reinforcement of Welded Branch Connection is: ");
    // Added after the loops above, so they never see it. The caption is given twice because it has
    // no unit that would differ between the systems, and the two empty arguments leave a text
    // without number masks.
    BoxSpec verdict = resultRow(ReinVerdict, QStringLiteral("verdict"), verdictCaption, verdictCaption, {}, {});
    verdict.rowKind = RowKind::Label;
    verdict.control = QStringLiteral("Label8");
    verdict.captionControl = QStringLiteral("Label7");
    verdict.page = pageCaptions().at(ResultsPage);
    verdict.look.boldText = true;
    // The same two words that addFormula() sets as the verdict; a change of wording has to be made
    // in both places.
    verdict.shownTexts = {QStringLiteral("ACCEPTABLE"), QStringLiteral("UNACCEPTABLE")};
    // The verdict is kept as the label shows it.
    verdict.column = QStringLiteral("reinforcement_design");
    verdict.kind = ColumnKind::Text;
    s.boxes << verdict;
}

// Places frames, components, buttons and the verdict by name or number. The names must agree with
// the frame column of Lines, and the component numbers with the order in components(). Positions
// are in twips, 15 to a pixel in the sketch's size: 4935 / 15 = 329 and 3615 / 15 = 241.
void addLayout(CalculatorSpec &s)
{
    // Each tab's values in the frames that name them, the sketch of the zone at the right of
    // every tab; the header pipe's pad thickness with the code's least thickness under it;
    // the verdict under the last tab's sketch and its three buttons at the bottom right.
    const QString selected = QStringLiteral("Selected Values");
    // Three frames share one caption, so it is the name that tells them apart.
    s.frames = {FrameSpec{QStringLiteral("Frame1(0)"), selected}, FrameSpec{QStringLiteral("Frame1(1)"), selected},
                FrameSpec{QStringLiteral("Frame10"), {}}, FrameSpec{QStringLiteral("Frame1(2)"), selected},
                FrameSpec{QStringLiteral("Frame11"), QStringLiteral("Reinforcement Pad Data:  ")},
                FrameSpec{QStringLiteral("Frame12"), QStringLiteral("Results: ")}};
    const auto page = [](int p) { return pageCaptions().at(p); };
    const auto placed = [](const char *name, int p) { return Placement::frame(QLatin1String(name), pageCaptions().at(p)); };
    // FirstSketch + p is the sketch that components() made for page p, which holds while the page
    // constants count up from zero. The same place is used on each tab, so the picture does not
    // move as the engineer steps through.
    const auto sketch = [](int p) {
        return Placement::ofComponent(FirstSketch + p, pageCaptions().at(p)).at(5400, 480, 4935, 3615);
    };
    // The "Selected Values" frames of the pipe tabs: the design gives their place and width;
    // four rows 360 apart from 360 make their height.
    s.layout = {Placement::header(page(DesignPage)).at(120, 360, 5175, 1935),
                // The design factor frame over the temperature derating frame.
                Placement::ofComponent(FactorLists, page(DesignPage)).at(120, 2400, 5175, 1815),
                placed("Frame1(0)", DesignPage).at(120, 4320, 5175, 1695),
                sketch(DesignPage),
                Placement::ofComponent(HeaderPicker, page(HeaderPage)).at(240, 480, 4455, 3975),
                placed("Frame10", HeaderPage).at(240, 4680, 4455, 1332),
                Placement::ofComponent(PadNote, page(HeaderPage)).in(QStringLiteral("Frame10")).at(120, 720, 4215, 255),
                sketch(HeaderPage),
                placed("Frame1(1)", HeaderPage).at(5280, 4200, 4935, 1800),
                Placement::ofComponent(BranchPicker, page(BranchPage)).at(240, 480, 4215, 4095),
                sketch(BranchPage),
                placed("Frame1(2)", BranchPage).at(5280, 4200, 4935, 1800),
                placed("Frame11", ResultsPage).at(240, 480, 4932, 1092),
                placed("Frame12", ResultsPage).at(240, 1680, 4932, 4332),
                sketch(ResultsPage),
                // Label7 at 5280 with the verdict Label8 beside it at 8760.
                Placement::ofRow(ReinVerdict, page(ResultsPage)).at(5280, 4320, 4935, 255),
                Placement::buttonRow({s.buttons.save, s.buttons.report, s.buttons.calculate}, page(ResultsPage))
                    .at(6600, 5280, 3855, 375)};
}

// Sets what Save requires and what is checked before the formula. The orders are derived from the
// rows, so addRows() has to run first.
void addChecks(CalculatorSpec &s)
{
    // Save asks for every stored box but the zone height.
    s.requiredBoxes = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                       14, 15, 16, 17, 18, 19, 20, 21, ReinPadThickness, ReinPadDiameter, ReinPadSmys};
    s.deriveOrdersFromRows();
    // A check passes by returning and stops the calculation by throwing a CalculatorMessage, which
    // carries the text, the page to show and the ids of the boxes it is about.
    s.inputChecks = {
        // The code's thinnest pad, right after it is read: 0.25 in (6.35 mm) itself passes.
        InputCheck{ReinBranchDiameter,
                   [](const FormulaInputs &in, UnitSystem units) {
                       // The thickness is compared in inches in both units systems, so one limit
                       // serves both. At 0.25 the comparison is false and the check returns; at
                       // 0.24 it is true and the message is thrown. Writing it as >= would treat a
                       // value that is not a number differently.
                       if (!(padThicknessInches(units, in[QStringLiteral("padThickness")]) < MinimumPadThicknessIn))
                           return;
                       throw CalculatorMessage{.text = units == UnitSystem::Metric
                                                           ? QStringLiteral("In accordance with ASME B31.8 Thickness of "
                                                                            "Added Reinforcement must be M > 6.35 [mm].")
                                                           : QStringLiteral("In accordance with ASME B31.8 Thickness of "
                                                                            "Added Reinforcement must be M > 0.25 [in.]."),
                                               .beep = true,
                                               .emptyFocusBox = true,
                                               .page = HeaderPage,
                                               .about = {QStringLiteral("padThickness")}};
                   }},
        // A branch as wide as its header leaves no header to reinforce.
        InputCheck{-1, [](const FormulaInputs &in, UnitSystem) {
                       // Both diameters are typed in the same unit, so they compare without
                       // conversion. A 12 in. branch on a 20 in. header returns here, while 20 on
                       // 20 goes on to the message.
                       if (in[QStringLiteral("branchDiameter")] < in[QStringLiteral("headerDiameter")])
                           return;
                       // The message is about both diameters, since correcting either one can cure
                       // it, but the page brought up is the branch's.
                       throw CalculatorMessage{
                           .text = QStringLiteral(
                               "Branch pipe diameter cannot be equal or greater than header-run pipe diameter!"),
                           .title = QStringLiteral("Vuzarizo Plexor - Ravovod for Gas "),
                           .beep = true,
                           .emptyFocusBox = true,
                           .page = BranchPage,
                           .about = {QStringLiteral("headerDiameter"), QStringLiteral("branchDiameter")}};
                   }},
    };
}

// Connects the boxes to reinforceBranch(): the inputs are read by id, passed on as typed together
// with the units system, and the outcome is stored under the ids of the result boxes.
void addFormula(CalculatorSpec &s)
{
    s.formula = [](const FormulaInputs &in, UnitSystem units) {
        const auto v = [&in](const char *id) { return in[QLatin1String(id)]; };
        // Designated initialisers must follow the order in which the members are declared, so a
        // new input goes in at its member's place and not simply at the end.
        const ReinforcementResult out = reinforceBranch(
            {.units = units, .pressure = v("pressure"), .designFactor = v("designFactor"),
             .temperatureFactor = v("temperatureFactor"), .headerDiameter = v("headerDiameter"),
             .headerWall = v("headerWall"), .headerSmys = v("headerSmys"), .headerJoint = v("headerJoint"),
             .padThickness = v("padThickness"), .branchDiameter = v("branchDiameter"), .branchWall = v("branchWall"),
             .branchSmys = v("branchSmys"), .branchJoint = v("branchJoint"), .padDiameter = v("padDiameter"),
             .padSmys = v("padSmys")});
        // The keys are the ids from Lines, which differ from the member names in places: "t" takes
        // headerRequired and "tb" takes branchRequired. The set is complete, verdict included,
        // before the outcome is looked at, so both ways out carry the same values.
        FormulaResults results = FormulaResults()
                                     .set(QStringLiteral("t"), out.headerRequired)
                                     .set(QStringLiteral("headerExcess"), out.headerExcess)
                                     .set(QStringLiteral("tb"), out.branchRequired)
                                     .set(QStringLiteral("branchExcess"), out.branchExcess)
                                     .set(QStringLiteral("removed"), out.removed)
                                     .set(QStringLiteral("headerArea"), out.headerArea)
                                     .set(QStringLiteral("zoneHeight"), out.zoneHeight)
                                     .set(QStringLiteral("branchArea"), out.branchArea)
                                     .set(QStringLiteral("branchCounted"), out.branchCounted)
                                     .set(QStringLiteral("required"), out.required)
                                     .set(QStringLiteral("provided"), out.provided)
                                     .setText(QStringLiteral("verdict"), out.acceptable ? QStringLiteral("ACCEPTABLE")
                                                                                        : QStringLiteral("UNACCEPTABLE"));
        // An acceptable pad returns the results. Otherwise the same results travel inside the
        // exception, as computed, because a throw leaves no return value to carry them.
        if (out.acceptable)
            return results;
        // The results stand, and the engineer is told the pad falls short.
        throw CalculatorMessage{
            .text = QStringLiteral("Provided area is smaller then required area, reinforcement is not acceptable!  "),
            .title = QStringLiteral("Reinforcement of Welded Branch Connection"),
            .beep = true,
            .computed = results};
    };
}

// One line of the report: a box's caption LabelN and its value FieldN (no field: a value
// of its own, wider).
struct ReportLine {
    int box;
    int label;
    // Zero stands for no field. reportRow() then leaves the value's name empty and makes its box
    // wider; the verdict is the one line that uses this.
    int field;
    int top;
    int left;
    int width;
    // In the left column this is where the caption ends: 1170 + 3600 = 4770, or 1170 + 3870 = 5040
    // for the longer wall captions. The numeric results share 10170 whatever the caption's width,
    // so their values line up.
    int valueLeft;
};

// The data on the left, from Label35/Field1, the results on the right from Label49/Field15.
const ReportLine ReportLines[] = {
    {.box = ReinPressure, .label = 35, .field = 1, .top = 6930, .left = 1170, .width = 3600, .valueLeft = 4770},
    {.box = ReinDesignFactor, .label = 36, .field = 2, .top = 7290, .left = 1170, .width = 3600, .valueLeft = 4770},
    {.box = ReinTemperatureFactor, .label = 37, .field = 3, .top = 7650, .left = 1170, .width = 3600, .valueLeft = 4770},
    {.box = ReinHeaderDiameter, .label = 38, .field = 4, .top = 8370, .left = 1170, .width = 3600, .valueLeft = 4770},
    {.box = ReinHeaderWall, .label = 39, .field = 5, .top = 8730, .left = 1170, .width = 3870, .valueLeft = 5040},
    {.box = ReinHeaderSmys, .label = 40, .field = 6, .top = 9090, .left = 1170, .width = 3600, .valueLeft = 4770},
    {.box = ReinHeaderJoint, .label = 41, .field = 7, .top = 9450, .left = 1170, .width = 3600, .valueLeft = 4770},
    {.box = ReinBranchDiameter, .label = 42, .field = 8, .top = 10170, .left = 1170, .width = 3600, .valueLeft = 4770},
    {.box = ReinBranchWall, .label = 43, .field = 9, .top = 10530, .left = 1170, .width = 3870, .valueLeft = 5040},
    {.box = ReinBranchSmys, .label = 44, .field = 10, .top = 10890, .left = 1170, .width = 3600, .valueLeft = 4770},
    {.box = ReinBranchJoint, .label = 45, .field = 11, .top = 11250, .left = 1170, .width = 3600, .valueLeft = 4770},
    {.box = ReinPadThickness, .label = 46, .field = 12, .top = 11970, .left = 1170, .width = 3600, .valueLeft = 4770},
    {.box = ReinPadDiameter, .label = 47, .field = 13, .top = 12330, .left = 1170, .width = 3960, .valueLeft = 5130},
    {.box = ReinPadSmys, .label = 48, .field = 14, .top = 12690, .left = 1170, .width = 3600, .valueLeft = 4770},
    {.box = 12, .label = 49, .field = 15, .top = 6930, .left = 6030, .width = 3780, .valueLeft = 10170},
    {.box = 13, .label = 50, .field = 16, .top = 7290, .left = 6030, .width = 4140, .valueLeft = 10170},
    {.box = 14, .label = 51, .field = 17, .top = 7650, .left = 6030, .width = 4140, .valueLeft = 10170},
    {.box = 15, .label = 52, .field = 18, .top = 8010, .left = 6030, .width = 4140, .valueLeft = 10170},
    {.box = 16, .label = 53, .field = 19, .top = 8370, .left = 6030, .width = 4140, .valueLeft = 10170},
    {.box = 17, .label = 54, .field = 20, .top = 8730, .left = 6030, .width = 4140, .valueLeft = 10170},
    {.box = ReinZoneHeight, .label = 55, .field = 21, .top = 9090, .left = 6030, .width = 4140, .valueLeft = 10170},
    {.box = 18, .label = 56, .field = 22, .top = 9450, .left = 6030, .width = 4140, .valueLeft = 10170},
    {.box = 19, .label = 57, .field = 23, .top = 9810, .left = 6030, .width = 3600, .valueLeft = 10170},
    {.box = 20, .label = 58, .field = 24, .top = 10170, .left = 6030, .width = 3600, .valueLeft = 10170},
    {.box = 21, .label = 59, .field = 25, .top = 10530, .left = 6030, .width = 3600, .valueLeft = 10170},
    // The verdict prints in a label of its own beside "Reinforcement Design:".
    {.box = ReinVerdict, .label = 60, .field = 0, .top = 11070, .left = 6030, .width = 2250, .valueLeft = 8280},
};

ReportRow reportRow(const ReportLine &l)
{
    ReportRow r;
    r.box = l.box;
    r.top = l.top;
    r.captionName = QStringLiteral("Label%1").arg(l.label);
    r.valueName = l.field ? QStringLiteral("Field%1").arg(l.field) : QString();
    r.captionBox = QRect(l.left, l.top, l.width, 270);
    // A number gets 990, and the verdict's word 2070.
    r.valueBox = QRect(l.valueLeft, l.top, l.field ? 990 : 2070, 270);
    return r;
}

// Fills the report from the title down: the sketch, then the data and the results side by side,
// then notes and references. It needs the title from addFrame(), and the numbering near the end
// needs the rows to be in place.
void addReport(CalculatorSpec &s)
{
    ReportSpec &rep = s.report;
    rep.layoutName = QStringLiteral("rptReinforcement");
    rep.title = s.title;
    rep.reference = QStringLiteral("Reference: ASME B31.8 and A.G.A. GEOP Vuzarizos Planning and Economics, Book T-1");
    rep.sectionCaption = QStringLiteral("OPERATIONAL DATA:");
    rep.resultsCaption = QStringLiteral("RESULTS OF CALCULATION:");
    rep.revisionName = QStringLiteral("Label66");
    // The title stands above the sketch, clear of it.
    rep.titleBox = QRect(1440, 1890, 9810, 360);
    // The headings of both columns start at this height as well. The sketch above ends at 2340 +
    // 3960 = 6300, and the first rows follow at 6930.
    rep.resultsTop = 6570;
    rep.sectionBox = QRect(1170, 6570, 3600, 270);
    rep.resultsBox = QRect(6570, 6570, 3600, 270);
    // The lowest row ends at 12690 + 270 = 12960, so a further row 360 below it would run into the
    // notes.
    rep.notesBox = QRect(1170, 13140, 8910, 540);
    rep.referencesBox = QRect(1170, 13770, 8910, 450);
    for (const ReportLine &l : ReportLines)
        rep.rows << reportRow(l);
    // Relies on the verdict being the last entry of ReportLines. A line added after it would
    // receive this name and the label style instead, and the verdict would print without a name
    // for its value.
    rep.rows.last().valueName = QStringLiteral("Label61");
    rep.rows.last().valueIsLabel = true;
    // The zeros are placeholders until the loop below numbers the captions. Each heading sits in a
    // gap left between groups of rows: 8010, for example, lies between the rows at 7650 and 8370.
    rep.captions = {ReportCaption{0, QStringLiteral("Label62"), QStringLiteral("HEADER DATA:"), QRect(1170, 8010, 3600, 270)},
                    ReportCaption{0, QStringLiteral("Label63"), QStringLiteral("BRANCH DATA:"), QRect(1170, 9810, 3600, 270)},
                    ReportCaption{0, QStringLiteral("Label64"), QStringLiteral("REINFORCEMENT DATA:"),
                                  QRect(1170, 11610, 4320, 270)}};
    // One running number covers the items after the rows. If numberRows() returns n, the three
    // captions take n to n + 2 and the sketch takes n + 3, so the captions have to be numbered
    // before the drawing is made.
    int next = rep.numberRows();
    for (ReportCaption &c : rep.captions)
        c.item = next++;
    // The sketch of the zone under the title.
    rep.drawings = {ReportDrawing{.item = next, .name = QStringLiteral("Image2"), .box = QRect(3240, 2340, 5220, 3960),
                                  .component = FirstSketch}};
}

// The order matters: the layout and the report read names set by addFrame(), and the checks derive
// their orders from the boxes that addRows() makes.
CalculatorSpec makeReinforcement()
{
    CalculatorSpec s;
    addFrame(s);
    addRows(s);
    addLayout(s);
    addChecks(s);
    addFormula(s);
    addReport(s);
    return s;
}

} // namespace

const CalculatorSpec &reinforcementSpec()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls cost nothing. Initialising a local static is thread-safe in C++.
    static const CalculatorSpec s = makeReinforcement();
    return s;
}

void registerReinforcementWindow()
{
    // The spec names component kinds whose makers are added by these two calls, so they come
    // before the window is entered in the registry.
    registerReinforcementFigures();
    registerPadLeastDiameter();
    // The function itself is passed, not its result, so this line does not build the spec.
    CalculatorRegistry::instance().add({QStringLiteral("frmReinforcement"), reinforcementSpec});
}

} // namespace stations
