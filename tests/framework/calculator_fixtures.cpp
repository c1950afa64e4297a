/*
 * Builds the calculator descriptions, one CalculatorSpec per function, that test windows open.
 * Rows pass through described(), or come from the row helpers, and are gathered in s.boxes; the
 * order lists and reactions then refer to a row by its index number, while the formulas find it by
 * its id. Several functions start from the spec of another, taken by value, and edit their own
 * copy, so the source is unaffected but a change to it reaches its followers. The accessors that
 * return a reference keep one static object each. Specs with a component also register its maker
 * while they are built, so the maker is in place before a window can be opened on them.
 */
#include "tests/framework/calculator_fixtures.h"

#include <QImage>
#include <QLabel>
#include <QRect>
#include <QLine>

#include <memory>

#include "description/formula.h"
#include "description/quantity.h"
#include "framework/calculator_window.h"
#include "framework/window_component.h"
#include "math/checked.h"
#include "platform/messages.h"

namespace {

// A sketch as a stand-in component: its first report picture a red bar, no second one.
class SketchComponent : public WindowComponent {
public:
    // The interface asks a const method for a pointer that can be written through, which is why
    // label_ is mutable.
    QWidget *widget() const override { return &label_; }
    QImage reportImage(int part) const override
    {
        // Part numbers count from 0, so part 1, which reportOfDrawings also asks for, gets a null
        // QImage.
        if (part != 0)
            return {};
        // QImage leaves new pixels uninitialised, so the fill has to cover the whole picture
        // before it is returned. Its 2:1 shape matches the 2000 by 1000 frames of the drawn
        // report.
        QImage bar(40, 20, QImage::Format_RGB32);
        bar.fill(Qt::red);
        return bar;
    }

private:
    // Held by value, so the component must be destroyed before any widget that becomes the label's
    // parent; a Qt parent deletes the children it still has.
    mutable QLabel label_;
};

} // namespace

// Turns one RowLine into a BoxSpec: makeBox takes the captions, column and mask, and the remaining
// fields are copied on top. Callers use designated initializers, which C++ accepts only in the
// order the members are declared, so a new RowLine member must be named in its place at each call
// that sets it.
BoxSpec described(const RowLine &r)
{
    BoxSpec b = makeBox(r.index, r.english, r.metric.isEmpty() ? r.english : r.metric, r.column, r.restoreMask, r.stored);
    b.id = r.id;
    b.rowKind = r.kind;
    b.control = r.control;
    b.items = r.items;
    // Entries count from 0, so 0 is a real opening pick and only a negative number leaves the
    // defaults as makeBox made them. One value serves both units systems; rows that open
    // differently in each go through withDefaults instead.
    if (r.opens >= 0)
        b.defaults.english = b.defaults.metric = DefaultValue::number(r.opens, {});
    b.page = r.page;
    b.frame = r.frame;
    b.result = r.result;
    return b;
}

// Index 3 follows the boxes 0 to 2 of lengthTimesAreaSpec, and the id is the one reportOfDrawings
// sets its text under. Changing either here means changing it there.
BoxSpec ratingRow(const QString &caption)
{
    return described({.index = 3, .id = QStringLiteral("rating"), .english = caption, .kind = RowKind::Label,
                .control = QStringLiteral("Label6"), .result = true});
}

// Sets no formula: a window on this spec needs its own compute, as FixtureWindow has, or a formula
// added by the spec that starts from this one. Without edits, length opens at 100 or 30 depending
// on the units system and area has no opening value set here.
CalculatorSpec lengthTimesAreaSpec()
{
    CalculatorSpec s;
    s.formId = QStringLiteral("frmFrameFixture");
    s.title = QStringLiteral("Frame fixture");
    s.table = QStringLiteral("frame_fixture");
    s.boxes = {withDefaults(described({.index = 0, .id = QStringLiteral("length"), .english = QStringLiteral("Length [ft]"),
                                 .metric = QStringLiteral("Length [m]"), .column = QStringLiteral("length"),
                                 .restoreMask = QStringLiteral("0.0")}),
                            DefaultValue::number(100, QStringLiteral("0.0")), DefaultValue::number(30, QStringLiteral("0.0"))),
               described({.index = 1, .id = QStringLiteral("area"), .english = QStringLiteral("Area [ft2]"),
                    .metric = QStringLiteral("Area [m2]"), .column = QStringLiteral("area"), .restoreMask = QStringLiteral("0.00")}),
               described({.index = 2, .id = QStringLiteral("volume"), .english = QStringLiteral("Volume [ft3]"),
                    .metric = QStringLiteral("Volume [m3]"), .column = QStringLiteral("volume"),
                    .restoreMask = QStringLiteral("#,##0.0"), .result = true})};
    s.inputOrder = {0, 1};
    s.resultBoxes = {2};
    s.requiredBoxes = {0, 1, 2};
    return s;
}

// kept has one static for each maker function, filled on the first call, so every caller gets the
// same object and a window may hold the reference until the program ends.
const CalculatorSpec &fixtureSpec() { return kept<lengthTimesAreaSpec>(); }

CalculatorSpec pagedSpec()
{
    CalculatorSpec s;
    s.formId = QStringLiteral("frmPagedFixture");
    s.title = QStringLiteral("Paged fixture");
    s.table = QStringLiteral("paged_fixture");
    const QString inputs = QStringLiteral("Input Data");
    const QString results = QStringLiteral("Results");
    s.pages = {inputs, results};
    // Counts pages from 0, so 1 is the second name in s.pages, the results page that carries the
    // volume.
    s.resultPages.locked = 1;
    const ColumnKind pick = ColumnKind::Integer;
    // Index numbers equal positions in this list, and the specs that start from this one rely on
    // it when they edit s.boxes[1] to s.boxes[3]. A row inserted before those would shift the
    // edits to the wrong rows.
    s.boxes = {withDefaults(described({.index = 0, .id = QStringLiteral("length"), .english = QStringLiteral("Length [ft]"),
                                 .metric = QStringLiteral("Length [m]"), .column = QStringLiteral("length"),
                                 .restoreMask = QStringLiteral("0.0"), .page = inputs}),
                            DefaultValue::number(100, QStringLiteral("0.0")), DefaultValue::number(30, QStringLiteral("0.0"))),
               described({.index = 1, .id = QStringLiteral("material"), .english = QStringLiteral("Material"), .kind = RowKind::OptionGroup,
                    .control = QStringLiteral("Option1"), .items = {QStringLiteral("Steel"), QStringLiteral("PE")}, .opens = 0,
                    .column = QStringLiteral("material"), .stored = pick}),
               described({.index = 2, .id = QStringLiteral("class"), .english = QStringLiteral("Class location"), .kind = RowKind::List,
                    .control = QStringLiteral("Combo1"),
                    .items = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}, .opens = 2,
                    .column = QStringLiteral("class_location"), .stored = pick}),
               described({.index = 3, .id = QStringLiteral("buried"), .english = QStringLiteral("Buried"), .kind = RowKind::CheckBox,
                    .control = QStringLiteral("Check1"), .opens = 1, .column = QStringLiteral("buried"), .stored = pick}),
               asResult(described({.index = 4, .id = QStringLiteral("volume"), .english = QStringLiteral("Volume [ft3]"),
                             .metric = QStringLiteral("Volume [m3]"), .column = QStringLiteral("volume"),
                             .restoreMask = QStringLiteral("0.0"), .page = results}),
                        QStringLiteral("#,##0.0"), QStringLiteral("#,##0.00"))};
    s.boxes[4].readOnly = true;
    // The three pick rows 1 to 3 are left out here; the formula still reads them by id.
    s.inputOrder = {0};
    s.resultBoxes = {4};
    // Volume = length x (option + 1) x (class + 1) x (buried ? 10 : 1): every input shows.
    // A length of zero stands for a fault.
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        // Tested before anything is computed, so a zero length leaves by the exception and no
        // volume is set.
        if (in["length"] == 0)
            throw checked::NumericFault(checked::FaultKind::DivisionByZero);
        // Picks count from 0, hence the + 1: without it the first entry would make the volume 0.
        // As opened with length 100, material 0, class 2 and buried 1, this gives 100 x 1 x 3 x 10
        // = 3000; picking PE doubles it to 6000.
        const double v = in["length"] * (in.picked("material") + 1) * (in.picked("class") + 1)
                         * (in.checked("buried") ? 10 : 1);
        return FormulaResults().set(QStringLiteral("volume"), v);
    };
    return s;
}

const CalculatorSpec &paged() { return kept<pagedSpec>(); }

CalculatorSpec pickKeepingSpec()
{
    CalculatorSpec s = pagedSpec();
    s.table = QStringLiteral("pick_keeping_fixture");
    // The pick moves from one integer column to two flags, so the single column name is removed.
    // The flag columns follow the order of the entries, Steel then PE.
    s.boxes[1].column.clear();
    s.boxes[1].storedPick.flagColumns = {QStringLiteral("steel"), QStringLiteral("pe")};
    // Indexed by the state of the check box: 0 is kept as null, 1 as 1.
    s.boxes[3].storedPick.values = {BoxSpec::StoredAsNull, 1};
    BoxSpec verdict = described({.index = 5, .id = QStringLiteral("verdict"), .english = QStringLiteral("Verdict"),
                           .kind = RowKind::Label, .column = QStringLiteral("verdict"), .stored = ColumnKind::Text,
                           .page = QStringLiteral("Results"), .result = true});
    // The page name in the verdict must be spelled as in pagedSpec, since rows and pages are
    // matched by text. Its index 5 is the next one free and is what s.resultBoxes gets below.
    s.boxes << verdict;
    // Right of the volume box, on its line.
    s.layout = {Placement::besideBox(4, QStringLiteral("Label2(5)"), QStringLiteral("Results"))};
    s.resultBoxes << 5;
    // Copied out before s.formula is replaced, and captured by value, so the new formula calls the
    // earlier one and not itself. A zero length still throws inside that call, before any verdict
    // is set.
    const auto volume = s.formula;
    s.formula = [volume](const FormulaInputs &in, UnitSystem units) {
        FormulaResults r = volume(in, units);
        return r.setText(QStringLiteral("verdict"), in.picked("material") == 1 ? QStringLiteral("PE") : QStringLiteral("STEEL"));
    };
    return s;
}

CalculatorSpec reportAndOpeningSpec()
{
    CalculatorSpec s = pagedSpec();
    s.formId = QStringLiteral("frmReportSettingsFixture");
    s.boxes[1].control = QStringLiteral("Option%1");
    // The report caption of a pick row refers back to its own row: pickRow is 2 for the class list
    // here and 1 for the material below.
    s.boxes[2].report.caption = QStringLiteral("Class location: %2");
    s.boxes[2].report.pickRow = 2;
    s.boxes[1].report.caption = QStringLiteral("Pipe of %2");
    s.boxes[1].report.pickRow = 1;
    const QString inputs = QStringLiteral("Input Data");
    // The three rows added here have no id and no column, so the inherited formula does not read
    // them and no column is named to keep them. Their index numbers start at 6 while they stand at
    // positions 5 to 7 of s.boxes; the reactions below use the numbers.
    BoxSpec wall = described({.index = 6, .english = QStringLiteral("SDR"), .page = inputs});
    BoxSpec note = described({.index = 7, .english = QStringLiteral("Note"), .kind = RowKind::Label, .page = inputs});
    note.acrossFrame = true;
    const DefaultValue factor = DefaultValue::literal(QStringLiteral("1.5"));
    s.boxes << wall << note << withDefaults(described({.index = 8, .english = QStringLiteral("Factor"), .page = inputs}), factor, factor);
    // Row 1 is the material: its entry 1, PE, shows row 6. The next reaction has one inner list
    // per material entry, with one text for its single target, row 7.
    Reaction pe = Reaction::showRows(1, {1}, {6});
    Reaction says = Reaction::fillRows(1, {7}, {{QStringLiteral("Steel: purge with nitrogen first.")},
                                                {QStringLiteral("PE: ground the line before the purge, for static.")}});
    // Must be set before s.reactions takes its copy of the reaction.
    says.whenSetInCode = true;
    s.reactions = {pe, says};
    s.restoreRules.writesDefaults = true;
    return s;
}

CalculatorSpec reactionsSpec()
{
    CalculatorSpec s;
    s.formId = QStringLiteral("frmReactionsFixture");
    s.title = QStringLiteral("Reactions fixture");
    s.table = QStringLiteral("reactions_fixture");
    const ColumnKind pick = ColumnKind::Integer;
    s.boxes = {described({.index = 0, .id = QStringLiteral("gasBasis"), .english = QStringLiteral("Gas"), .kind = RowKind::List,
                    .items = {QStringLiteral("Gravity"), QStringLiteral("Molecular Weight")}, .opens = 0,
                    .column = QStringLiteral("gas_basis"), .stored = pick}),
               inputRow(1, QStringLiteral("gas"), QStringLiteral("Gas value"), {}, quantity::ratio, QStringLiteral("gas"),
                        QStringLiteral("0.00")),
               described({.index = 2, .id = QStringLiteral("zOption"), .english = QStringLiteral("Compressibility"),
                    .kind = RowKind::OptionGroup, .control = QStringLiteral("Option1"),
                    .items = {QStringLiteral("Automatic"), QStringLiteral("User Supplied")}, .opens = 0,
                    .column = QStringLiteral("z_option"), .stored = pick}),
               inputRow(3, QStringLiteral("z"), QStringLiteral("Compressibility factor"), {}, quantity::ratio,
                        QStringLiteral("z"), QStringLiteral("0.000")),
               described({.index = 4, .id = QStringLiteral("material"), .english = QStringLiteral("Material"), .kind = RowKind::List,
                    .control = QStringLiteral("Combo2"), .items = {QStringLiteral("Steel"), QStringLiteral("PE")}, .opens = 0,
                    .column = QStringLiteral("material"), .stored = pick}),
               withDefaults(inputRow(5, QStringLiteral("E"), QStringLiteral("Modulus [psi]"), {}, quantity::modulusMpa,
                                     QStringLiteral("modulus"), QStringLiteral("#,##0")),
                            DefaultValue::literal(QStringLiteral("30,000,000")), DefaultValue::literal(QStringLiteral("30,000,000"))),
               resultRow(6, QStringLiteral("product"), QStringLiteral("Product"), {}, quantity::plainNumber,
                         QStringLiteral("0.000"), {}, QStringLiteral("product"), QStringLiteral("0.000"))};
    // Has to come after s.boxes is filled, as the orders are worked out from those rows.
    s.deriveOrdersFromRows();
    // The first argument is the row that is picked from and the braces hold the rows it acts on.
    // In fillRows the texts go by entry: Steel writes 30,000,000 into row 5 and PE writes 100,000.
    // The Steel text equals the row's default, which agrees with the list opening on entry 0.
    s.reactions = {Reaction::emptyRows(0, {1}), Reaction::showRows(2, {1}, {3}),
                   Reaction::fillRows(4, {5}, {{QStringLiteral("30,000,000")}, {QStringLiteral("100,000")}}),
                   Reaction::clear(QStringLiteral("Command4"), QStringLiteral("Clear"), {1, 3}, {5}, 1)};
    // The option also starts the row it shows over.
    s.reactions << Reaction::emptyRows(2, {3});
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        // The typed factor counts only under entry 1, User Supplied; otherwise z is 1 whatever the
        // box holds. With gas 0.6 and E 30,000,000 the product is 18, and a typed z of 0.9 makes
        // it 16.2.
        const double z = in.picked("zOption") == 1 ? in["z"] : 1;
        return FormulaResults().set(QStringLiteral("product"), in["gas"] * z * in["E"] / 1e6);
    };
    return s;
}

const CalculatorSpec &reactions() { return kept<reactionsSpec>(); }

CalculatorSpec followingPicksSpec()
{
    // Replaces boxes, reactions and formula together, because the inherited reactions and formula
    // name rows that are gone from the new list.
    CalculatorSpec s = reactionsSpec();
    s.formId = QStringLiteral("frmFollowingPicksFixture");
    s.table = QStringLiteral("following_picks_fixture");
    const ColumnKind pick = ColumnKind::Integer;
    const QStringList classes{QStringLiteral("1"), QStringLiteral("2")};
    s.boxes = {described({.index = 0, .id = QStringLiteral("mode"), .english = QStringLiteral("Size for"), .kind = RowKind::OptionGroup,
                    .control = QStringLiteral("Option1"), .items = {QStringLiteral("Area"), QStringLiteral("Flow")}, .opens = 0,
                    .column = QStringLiteral("mode"), .stored = pick}),
               inputRow(1, QStringLiteral("given"), QStringLiteral("Flow [scfh]"), QStringLiteral("Flow [m3/h]"), quantity::plainNumber,
                        QStringLiteral("given"), QStringLiteral("0.0")),
               inputRow(2, QStringLiteral("found"), QStringLiteral("Area [in2]"), QStringLiteral("Area [mm2]"), quantity::plainNumber,
                        QStringLiteral("found"), QStringLiteral("0.0")),
               described({.index = 3, .id = QStringLiteral("design"), .english = QStringLiteral("Design class"), .kind = RowKind::List,
                    .control = QStringLiteral("Combo1"), .items = classes, .opens = 0, .column = QStringLiteral("design_class"),
                    .stored = pick}),
               described({.index = 4, .id = QStringLiteral("operating"), .english = QStringLiteral("Operating class"),
                    .kind = RowKind::List, .control = QStringLiteral("Combo2"), .items = classes, .opens = 0,
                    .column = QStringLiteral("operating_class"), .stored = pick})};
    // Run again for the new rows: the inherited orders were derived from the seven rows of
    // reactionsSpec, and there are five here.
    s.deriveOrdersFromRows();
    // The outer lists go by entry of row 0 and the inner ones by target row, first the English
    // captions, then the Metric ones. Entry 0, Area, repeats the captions the rows are built with,
    // so the window opens consistent; entry 1 exchanges them. In refillList, design class 2 offers
    // operating classes 2 and 3.
    s.reactions = {Reaction::swapCaptions(0, {1, 2}, {{QStringLiteral("Flow [scfh]"), QStringLiteral("Area [in2]")},
                                                      {QStringLiteral("Area [in2]"), QStringLiteral("Flow [scfh]")}},
                                          {{QStringLiteral("Flow [m3/h]"), QStringLiteral("Area [mm2]")},
                                           {QStringLiteral("Area [mm2]"), QStringLiteral("Flow [m3/h]")}}),
                   Reaction::refillList(3, 4, {{QStringLiteral("1"), QStringLiteral("2")}, {QStringLiteral("2"), QStringLiteral("3")}})};
    // Ignores the mode, so a given 12.5 is found as 12.5 under both entries and the modes differ
    // in their captions alone.
    s.formula = [](const FormulaInputs &in, UnitSystem) { return FormulaResults().set(QStringLiteral("found"), in["given"]); };
    return s;
}

// Builds both variants from one body so that their rows, orders and formula stay identical. The
// flag changes the form id, the look of three result rows and two reaction settings, nothing else.
CalculatorSpec shownRowsSpec(bool settings)
{
    CalculatorSpec s;
    s.formId = settings ? QStringLiteral("frmShownRowsFixture") : QStringLiteral("frmPlainRowsFixture");
    s.title = QStringLiteral("Shown rows fixture");
    s.table = QStringLiteral("shown_rows_fixture");
    const QStringList classes{QStringLiteral("1"), QStringLiteral("2")};
    BoxSpec stress = resultRow(3, QStringLiteral("stress"), QStringLiteral("Stress [psi]"), QStringLiteral("Stress [MPa]"),
                               quantity::plainNumber, QStringLiteral("0"), {}, QStringLiteral("stress"), QStringLiteral("0"));
    BoxSpec percent = resultRow(7, QStringLiteral("percent"), QStringLiteral("Percent of limit"),
                                QStringLiteral("Percent of the limit"), quantity::plainNumber, QStringLiteral("0.0"), {},
                                QStringLiteral("percent"), QStringLiteral("0.0"));
    BoxSpec verdict = described({.index = 8, .id = QStringLiteral("verdict"), .english = QStringLiteral("Verdict"),
                           .kind = RowKind::Label, .column = QStringLiteral("Status"), .stored = ColumnKind::Text,
                           .result = true});
    // These looks must be set before s.boxes is assigned below, since the list takes copies of the
    // three rows.
    if (settings) {
        stress.look.symbol = QStringLiteral("S<sub>b</sub>");
        stress.look.symbolName = QStringLiteral("Image8");
        percent.look.fraction = {QStringLiteral("="), QStringLiteral("S"), QStringLiteral("Limit"), QStringLiteral("x 100")};
        verdict.look.highlighted = true;
    }
    // The rows stand in window order, not in number order: stress has index 3 but comes after
    // limit, which has index 6.
    s.boxes = {inputRow(0, QStringLiteral("cover"), QStringLiteral("Cover [ft]"), QStringLiteral("Cover [m]"),
                        quantity::plainNumber, QStringLiteral("cover"), QStringLiteral("0.0")),
               described({.index = 1, .id = QStringLiteral("bending"), .english = QStringLiteral("Bending stress included"),
                    .kind = RowKind::OptionGroup, .control = QStringLiteral("Option%1"),
                    .items = {QStringLiteral("Yes"), QStringLiteral("No")}, .opens = 1, .column = QStringLiteral("bending"),
                    .stored = ColumnKind::Integer}),
               withDefaults(inputRow(2, QStringLiteral("span"), QStringLiteral("Span [ft]"), QStringLiteral("Span [m]"),
                                     quantity::plainNumber, QStringLiteral("span"), QStringLiteral("0.0")),
                            DefaultValue::number(0, QStringLiteral("0.0")), DefaultValue::number(0, QStringLiteral("0.0"))),
               // Both class lists under the design class's caption, kept by neither.
               described({.index = 4, .id = QStringLiteral("design"), .english = QStringLiteral("Design class"), .kind = RowKind::List,
                    .control = QStringLiteral("Combo1"), .items = classes, .opens = 0}),
               described({.index = 5, .id = QStringLiteral("operating"), .english = QStringLiteral("Design class"),
                    .kind = RowKind::List, .control = QStringLiteral("Combo2"), .items = classes, .opens = 0}),
               inputRow(6, QStringLiteral("limit"), QStringLiteral("Limit [psi]"), {}, quantity::plainNumber,
                        QStringLiteral("limit"), QStringLiteral("0")),
               stress, percent, verdict};
    // These lists hold index numbers, not positions: 6 is the limit and 3 the stress, although
    // position 3 of s.boxes is the design class list.
    s.inputOrder = {0, 2, 6};
    s.resultBoxes = {3, 7, 8};
    s.requiredBoxes = {0, 2, 6, 3};
    // One line per list entry, one text per target row. Both class lists use it to write row 6.
    const QList<QStringList> limits{{QStringLiteral("72")}, {QStringLiteral("60")}};
    Reaction span = Reaction::showRows(1, {0}, {2});
    span.keepsRowsShown = settings;
    span.focuses.shown = false;
    Reaction operatingLimit = Reaction::fillRows(5, {6}, limits);
    // The texts go by entry position, and a refill moves class 2: it is the second operating entry
    // under design class 1 but the first under design class 2. With the settings the reaction is
    // told to follow row 4, the design class; -1 is no row's number.
    operatingLimit.texts.followsRow = settings ? 4 : -1;
    s.reactions = {span, Reaction::refillList(4, 5, {{QStringLiteral("1"), QStringLiteral("2")}, {QStringLiteral("2"), QStringLiteral("3")}}),
                   Reaction::fillRows(4, {6}, limits), operatingLimit};
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        // Entry 0 is Yes. The pair opens on entry 1, No, so the span is left out until the user
        // picks otherwise.
        const double stress = in["cover"] + (in.picked(QStringLiteral("bending")) == 0 ? in["span"] : 0);
        // With cover 36, span 18 under Yes and limit 72, the stress is 54 and the percent 75; a
        // limit of 60 makes it 90. Exactly 100 still reads SAFE, as the verdict turns only above
        // it.
        const double percent = checked::div(stress, in["limit"]) * 100;
        return FormulaResults()
            .set(QStringLiteral("stress"), stress)
            .set(QStringLiteral("percent"), percent)
            .setText(QStringLiteral("verdict"), percent > 100 ? QStringLiteral("UNSAFE") : QStringLiteral("SAFE"));
    };
    return s;
}

// Fixes the flag so that the maker takes no argument, the form that kept asks of its template
// parameter.
CalculatorSpec shownRowsOnSpec() { return shownRowsSpec(true); }

CalculatorSpec shownRowsOffSpec() { return shownRowsSpec(false); }

CalculatorSpec modelsSpec()
{
    // Keeps the title and table of the short main but replaces its boxes and all three number
    // lists, which would otherwise still describe length, area and volume.
    CalculatorSpec s = lengthTimesAreaSpec();
    s.formId = QStringLiteral("frmModelsFixture");
    s.boxes = {described({.index = 0, .id = QStringLiteral("cover"), .english = QStringLiteral("Cover [ft]"),
                    .metric = QStringLiteral("Cover [m]")}),
               asResult(described({.index = 1, .id = QStringLiteral("depth"), .english = QStringLiteral("Depth [ft]"),
                             .metric = QStringLiteral("Depth [m]")}),
                        QStringLiteral("0.00")),
               asResult(described({.index = 2, .id = QStringLiteral("radius"), .english = QStringLiteral("Radius [ft]"),
                             .metric = QStringLiteral("Radius [m]")}),
                        QStringLiteral("0.0"))};
    s.inputOrder = {0};
    s.resultBoxes = {1, 2};
    s.requiredBoxes = {};
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        FormulaResults r;
        // A cover of 5 returns depth 10 and radius 15. A cover of 8 gets a depth of 1e300, which
        // is still a finite double, so nothing overflows in the formula itself. From 8 upward the
        // function leaves by the throw below: a cover of 9 carries depth 18.
        r.set(QStringLiteral("depth"), in["cover"] == 8 ? 1e300 : 2 * in["cover"]);
        if (in["cover"] < 8)
            return r.set(QStringLiteral("radius"), 3 * in["cover"]);
        r.setText(QStringLiteral("radius"), QStringLiteral("No Solution"));
        CalculatorMessage m;
        m.text = QStringLiteral("No radius for this cover.");
        m.icon = platform::Icon::Information;
        // Taken after both results are set, because the message holds them as they stand now and
        // nothing is returned once it is thrown.
        m.computed = r;
        throw m;
    };
    // The report: a heading of a fixed text over the depth's line.
    ReportRow heading;
    // No box has the number -1: the heading prints its own text and no value, whereas the next row
    // is tied to box 1, the depth.
    heading.box = -1;
    heading.captionOnly = true;
    heading.captionName = QStringLiteral("Label51");
    heading.captionText = QStringLiteral("Gasunie Model:");
    ReportRow depth;
    depth.box = 1;
    depth.captionName = QStringLiteral("Label43");
    depth.valueName = QStringLiteral("Field9");
    s.report.rows = {heading, depth};
    // Called once the rows are in the report, since it numbers the ones it finds there.
    s.report.numberRows();
    return s;
}

// Registers the maker as a side effect and returns a spec whose kind is the same text, which is
// how the two are matched. With writesArea, the role "rating" that RatingList looks up is paired
// with the box id "area", and the pick gets a column of its own.
ComponentSpec ratingList(bool writesArea)
{
    ComponentMakers::instance().add(QStringLiteral("ratingList"), [](CalculatorWindow &w, const ComponentSpec &c) {
        // RatingList keeps references to both arguments, so the window and the component's spec
        // must outlive the component.
        return std::make_unique<RatingList>(w, c);
    });
    ComponentSpec list;
    list.kind = QStringLiteral("ratingList");
    if (writesArea) {
        list.writes = {{QStringLiteral("rating"), QStringLiteral("area")}};
        list.columns = {ExtraColumn{QStringLiteral("rating_pick")}};
    }
    return list;
}

const CalculatorSpec &withComponent()
{
    // The lambda runs once, on the first call, so registering the maker and building the spec
    // happen together and later callers share the result.
    static const CalculatorSpec spec = [] {
        CalculatorSpec s = lengthTimesAreaSpec();
        s.formId = QStringLiteral("frmComponentFixture");
        s.boxes[1].id = QStringLiteral("area");
        s.components = {ratingList(true)};
        return s;
    }();
    return spec;
}

const CalculatorSpec &unitBeside()
{
    static const CalculatorSpec spec = [] {
        CalculatorSpec s = lengthTimesAreaSpec();
        s.formId = QStringLiteral("frmUnitBesideFixture");
        s.boxes[0].caption.english = s.boxes[0].caption.metric = QStringLiteral("Length");
        // The formula below hands over a bare number, unlike FixtureWindow::compute, which passes
        // a mask with it, so the display mask is set on the box.
        s.boxes[2].mask.english = s.boxes[2].mask.metric = QStringLiteral("#,##0.0");
        BoxSpec unit = described({.index = 3, .id = QStringLiteral("feetPerUnit"), .english = QStringLiteral("Unit"),
                            .kind = RowKind::List, .control = QStringLiteral("cboLength"),
                            .items = {QStringLiteral("ft"), QStringLiteral("mi")}, .opens = 0,
                            .column = QStringLiteral("length_unit"), .stored = ColumnKind::Integer});
        unit.unitOf.row = 0;
        unit.metricItems = {QStringLiteral("m"), QStringLiteral("km")};
        // Feet per unit, in the order of the items: ft, mi here and m, km below. The lists must
        // stay the same length and order as their items, or a pick would read the factor of
        // another unit.
        unit.unitOf.values = {1, 5280};
        unit.unitOf.metricValues = {3.28084, 3280.84};
        // Comes after the edits by position, because it moves area to position 2 and volume to 3.
        // The index numbers do not change, so the inherited input and result lists still name the
        // right rows.
        s.boxes.insert(1, unit);
        s.header.selectsAll = false;
        ComponentSpec list = ratingList(false);
        list.inputsColumn = ComponentSpec::InputsColumn::Below;
        s.components = {list};
        s.formula = [](const FormulaInputs &in, UnitSystem) {
            // in["feetPerUnit"] is the factor of the pick, not its entry number: a length of 2
            // with mi and an area of 3 gives 2 x 5280 x 3 = 31680.
            return FormulaResults().set(QStringLiteral("volume"), in["length"] * in["feetPerUnit"] * in["area"]);
        };
        return s;
    }();
    return spec;
}

CalculatorSpec reportOfDrawings(bool drawn)
{
    CalculatorSpec s = lengthTimesAreaSpec();
    s.formId = drawn ? QStringLiteral("frmDrawnReportFixture") : QStringLiteral("frmPlainReportFixture");
    s.boxes[2].mask.english = s.boxes[2].mask.metric = QStringLiteral("#,##0.0");
    s.boxes << ratingRow(QStringLiteral("Class"));
    // Replaces the inherited list so that the label row 3, just appended, counts as a result
    // beside the volume.
    s.resultBoxes = {2, 3};
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        return FormulaResults()
            .set(QStringLiteral("volume"), in["length"] * in["area"])
            .setText(QStringLiteral("rating"), QStringLiteral("Class 150"));
    };
    ComponentSpec sketch;
    sketch.kind = QStringLiteral("sketch");
    s.components = {sketch};
    // Ignores both arguments, so the sketch does not depend on the lifetime of the window or the
    // spec. The kind must be the text set in sketch.kind above.
    ComponentMakers::instance().add(QStringLiteral("sketch"), [](CalculatorWindow &, const ComponentSpec &) {
        return std::make_unique<SketchComponent>();
    });
    // The last value of the second caption names the row whose text it prints: 3 gives "Class 150"
    // from the formula, while -1 names no row and leaves "(none)".
    s.report.captions = {{5001, QStringLiteral("Label70"), QStringLiteral("Class:"), {2160, 9000, 1000, 270}},
                         {5002, QStringLiteral("Label71"), QStringLiteral("(none)"), {3240, 9000, 1000, 270}, drawn ? 3 : -1}};
    if (drawn) {
        // The captions at 9000 lie above this break, and the rule at 15500 and the pictures at
        // 15570 and 17000 lie below it, which puts them on the second page. Moving the break past
        // 15500 would split them up.
        s.report.pageBreaks = {15120};
        // The two closing numbers are the component's place in s.components and the part passed to
        // its reportImage: part 0 has a picture and part 1 an empty one. The rule has an empty
        // rectangle and gives a line instead.
        s.report.drawings = {{5003, QStringLiteral("Image2"), {900, 15570, 2000, 1000}, {}, 0, 0},
                             {5004, QStringLiteral("Image3"), {900, 17000, 2000, 1000}, {}, 0, 1},
                             {5005, QStringLiteral("Line8"), {}, {900, 15500, 11430, 15500}}};
    }
    return s;
}

// Like the shown-rows pair, these two give the flag a value so that the maker can be used without
// arguments.
CalculatorSpec drawnReportSpec() { return reportOfDrawings(true); }

CalculatorSpec plainReportSpec() { return reportOfDrawings(false); }
