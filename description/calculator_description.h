#pragma once
// What a calculator supplies to the common window, report, save and restore:
// a description the framework reads, so those rules are written once.
#include <QHash>
#include <QList>
#include <QPair>
#include <QRect>
#include <QString>
#include <initializer_list>
#include <QStringList>
#include <any>
#include <functional>
#include <optional>

#include "description/domain.h"
#include "description/quantity.h"
#include "description/placement.h"
#include "description/report_description.h"
#include "math/unit_factors.h"

enum class StorePair { Projects, Reports };
enum class ColumnKind { Double, Text, Integer };

struct DefaultValue {
    enum class Kind { None, Number, Text, LastCompressibility };
    Kind kind = Kind::None;
    double value = 0;
    QString mask;
    QString text;

    static DefaultValue none() { return {}; }
    static DefaultValue number(double v, const QString &mask) { return {Kind::Number, v, mask, {}}; }
    static DefaultValue literal(const QString &text) { return {Kind::Text, 0, {}, text}; }
    // The gas-flow windows open with the last computed compressibility factor.
    static DefaultValue lastCompressibility(const QString &mask) { return {Kind::LastCompressibility, 0, mask, {}}; }
};

// A range the method itself checks on a value, with its own message: the value in working
// units must lie from low to high, both included, each bound moved by the working value of
// a row where one is named ("between D and D + 6 in."). It is checked right after the
// row's number check, before the next row is read; a value outside it shows the message
// (exclamation, "Vuzarizo Plexor"), then beeps, brings the row's page to the front and puts
// the focus into the box, which keeps its text.
struct RangeCheck {
    double low = 0;
    double high = 0;
    int lowRow = -1;
    int highRow = -1;
    QString englishMessage;
    QString metricMessage; // empty: the English one serves both
    // A range that names an order of two inputs (outlet not above inlet) asks for the box
    // again without a beep, emptied.
    bool beeps = true;
    bool emptiesBox = false;
    // A range under a title of its own (empty: "Vuzarizo Plexor") that also refuses a box
    // holding no number with its message, in place of the bare beep (a factor the method
    // asks for only when the engineer chooses to give it).
    QString title;
    bool refusesNonNumber = false;

    bool active() const { return !englishMessage.isEmpty(); }
    // A working value inside the range, its ends moved by the rows they follow.
    bool admits(double value, const QHash<int, double> &working) const
    {
        return value >= low + (lowRow >= 0 ? working.value(lowRow) : 0)
               && value <= high + (highRow >= 0 ? working.value(highRow) : 0);
    }
    const QString &message(UnitSystem units) const
    {
        return units == UnitSystem::Metric && !metricMessage.isEmpty() ? metricMessage : englishMessage;
    }
};

// What a row of the window is: a value box, a list, an option group or a check box.
// Lists, option groups and check boxes hold the index picked (a check box 0 or 1); a
// pick-or-type list holds the number typed or picked, like a value box. A label shows a
// result that is a word (a flowing condition) in a label of its own, with no box.
enum class RowKind { Value, List, PickOrTypeList, OptionGroup, CheckBox, Label };

// A text or value in each units system.
template <typename T> struct PerUnits {
    T english{};
    T metric{};
    const T &of(UnitSystem units) const { return units == UnitSystem::Metric ? metric : english; }
};

// One row of the window: by default the value box Text1(index) with its caption
// Label1(index). The index is the row's number in the window (unique); the id is the
// name the formula reads or writes it by.
struct BoxSpec {
    int index = 0;
    QString id;                 // the formula's name for it; empty: the formula reads it by index
    QString control;            // object name; empty: "Text1(index)"
    QString captionControl;     // object name of its caption; empty: "Label1(index)"
    QString page;               // caption of the page it sits on, in a window with pages
    QString frame;              // object name of the frame it sits in; empty: inputs or results
    bool selectsAll = true;     // a value box selects its whole text on taking the focus
    int width = 110;            // a value box's width in pixels (a label row's room, told none of its texts)
    RowKind rowKind = RowKind::Value;
    QStringList items;          // a list's entries, an option group's option captions
    PerUnits<QString> mask;     // a result's display mask in each units system; an input's, that of its picks
    Quantity quantity;          // what the value measures: its Metric conversion and domain
    Domain domain;              // where an input's value makes physical sense; by default
                                // its quantity's (a row widens it only with a reason); a
                                // result's, declared: where the physics holds it
    RangeCheck range;           // the method's own range, with its message
    // How the domain checks read the row beside its domain.
    struct CheckedAs {
        // Why an input takes any value, where its domain is unlimited (an elevation above or
        // below the datum): every such row says so.
        QString anyValueBecause;
        // Why a typed number keeps a broad kind (a ratio, a coefficient, a plain number, none),
        // or a minimum or required result a kind held above zero: no narrower kind says what
        // it measures (Marston's Ku', 0.110 to 0.192 by the soil, has no bound of its own).
        QString broadKindBecause;
        // A flow driven by the drop from the Upstream row to the Downstream row: above zero
        // wherever the upstream pressure is the higher (equal pressures move no gas).
        bool flowsOnDrop = false;
        // The pipe a dimension belongs to where the window has several (a branch's wall is
        // checked against the branch's diameter, not the header's); empty: the window's one pipe.
        QString pipe;
        QString divisorBecause; // where a formula divides by the row (description/divided_by.h)
    };
    CheckedAs checkedAs;
    // A list's entries in the Metric system where they differ from `items`.
    QStringList metricItems;
    // A list that names the unit of row `row`: it stands beside that row's box in place of
    // its own caption, and the formula reads the number its pick stands for (a factor to
    // working units; Metric: metricValues where given) in place of the pick; the report
    // prints the pick after that row's caption, in brackets.
    struct UnitOf {
        int row = -1;
        QList<double> values;
        QList<double> metricValues;
    };
    UnitOf unitOf;
    // A box whose list says what it holds (a gas box holding a relative density or a
    // molecular weight, as the gas list beside it says): entry i of the list row `list`
    // makes it measure quantities[i], whose domain it then has; with no pick, `quantity`.
    // The quantities convert alike.
    struct MeasuredAsPicked {
        int list = -1;
        QList<Quantity> quantities;
    };
    MeasuredAsPicked measuredAsPicked;
    // The rows a component of the window works this row's value out from (a pad's least
    // diameter from the branch's diameter and wall): it leaves the row empty where one of them
    // lies outside its domain, and Calculate then blames that one, not this empty box.
    QList<int> workedOutFrom;
    // What the row measures while its list, where it has one, shows entry `pick`.
    const Quantity &measures(int pick) const
    {
        const QList<Quantity> &q = measuredAsPicked.quantities;
        return pick >= 0 && pick < q.size() ? q.at(pick) : quantity;
    }

    // An input's ceiling is its kind's where the row declares none; a result is judged by the
    // floors alone (its size by the overflow rule). `pick`: the entry its list shows, where
    // that says what the row measures.
    Domain effectiveDomain(int pick = -1) const
    {
        const Quantity &q = measures(pick);
        const Domain d = domain.kind == Domain::Kind::FromQuantity ? Domain::of(q) : domain;
        return result ? d : d.cappedAs(q);
    }
    // A result that cannot be zero: a diameter, length, wall, time, count or absolute
    // pressure, or a row that declares it (a flow from a positive drop, where a flow as such
    // may be zero). Shown as zero or blank by its mask, it is a fault.
    bool mustBeAboveZero() const
    {
        if (domain.kind != Domain::Kind::FromQuantity)
            return domain.kind == Domain::Kind::Positive;
        using K = Quantity::Kind;
        switch (quantity.kind) {
        case K::Diameter:
        case K::Length:
        case K::Wall:
        case K::Time:
        case K::Count:
        case K::AbsolutePressure: return true;
        default: return false;
        }
    }

    // How the row shows a result in the given units system.
    const QString &resultMask(UnitSystem units) const
    {
        return mask.of(units);
    }
    PerUnits<QString> caption;
    PerUnits<DefaultValue> defaults; // the values it opens with
    bool result = false;
    bool readOnly = false;
    bool hidden = false;
    QString column;                    // project table column; empty when not stored
    ColumnKind kind = ColumnKind::Double;
    QString restoreMask;               // mask the loader writes the stored value with (a text
                                       // column with a mask holds a number as typed)

    // How the report captions the row.
    struct ReportNaming {
        QString caption;         // "%1" the row's caption, "%2" the entry picked in the list
        int pickRow = -1;        // `pickRow` ("Length of pipe section [miles]")
        QString captionUnpicked; // while that list has no pick
    };
    ReportNaming report;
    // A list standing beside the box of row `row`, in place of both captions (one with
    // words of its own keeps them: they lead the line).
    struct Beside {
        int row = -1;
        bool keepsCaption = false; // a list that fills that row's box, which keeps its own
                                   // caption (the list takes none)
        // Between caption and box in a frame of the description too, the list sharing its
        // box's frame (a velocity pick between the V caption and box), not on a line of its
        // own. A unit list (unitOf) likewise stands beside its row's box in whatever
        // frame holds it.
        bool inFrame = false;
    };
    Beside beside;
    // How the row's caption and a label row's text look.
    struct Look {
        bool boldCaption = false;   // bold in the window: the value the calculation is for
        QString symbol, symbolName; // a symbol ("K<sub>b</sub>") left of the caption, room left in its frame
        QStringList fraction;       // caption then {"=", "S", "SMYS", "x 100"} drawn as a fraction; the words name the box
        bool highlighted = false;   // a label row on light yellow, named by its caption (a verdict)
        bool boldText = false;      // a label row's text in bold (a verdict the engineer must not miss)
    };
    Look look;
    bool acrossFrame = false;      // an option group across its frame, without its caption
                                   // (a label row: a note wrapping within the frame)
    struct OptionGroup {
        bool sideBySide = false; // its options in one line
        // Named with a place for the number ("Option%1"): the number of its first option
        // (3 gives "Option3", "Option4").
        int firstNumber = 1;
        // Only the chosen option takes its place in the Tab order; the arrow keys move the
        // choice, and Tab then stops at the new choice.
        bool chosenTabs = false;
    };
    OptionGroup optionGroup;
    // A hidden row that no pick ever shows (a value the method holds for Save and the
    // report only): it takes no focus either.
    bool outOfReach = false;
    // The column of rows its frame lays it in: 0 the first, 1 a second column of captions
    // and boxes beside the first (a long list of components in two columns; a span's
    // deflection on the span's line).
    int rowColumn = 0;
    static constexpr int StoredAsNull = -2147483647 - 1;
    // How a list's, an option group's or a check box's pick is kept with the project.
    struct StoredPick {
        // The number that stands for each entry (a Yes/No pair kept as 1 and 0, a method
        // kept by its one-based code); a stored number none stands for, or none, restores
        // `unknown`. An entry StoredAsNull is kept as no value.
        QList<int> values;
        // One flag column per option: 1 in the picked option's column, 0 in the others (a
        // pressure tap on either side of the plate); the first column holding 1 restores
        // its option, none leaves the group unpicked.
        QStringList flagColumns;
        // What no entry picked stores, and restores as no pick (-1: the typed text of a list
        // that takes typing); StoredAsNull: no value.
        int whenNone = StoredAsNull;
        // With values: the entry a stored value none stands for restores (-1: the last).
        int unknown = -1;
    };
    StoredPick storedPick;
    // A list the engineer may also type into: typed text picks no entry and runs nothing.
    bool takesTyping = false;
    // A label row's texts that a calculation writes: it keeps room for the widest from the
    // opening, so nothing beside it moves when one appears.
    QStringList shownTexts;
};

// A box in one line: captions, stored column and the mask a restore writes it with.
inline BoxSpec makeBox(int index, const QString &english, const QString &metric, const QString &column = {},
                       const QString &restoreMask = {}, ColumnKind kind = ColumnKind::Double)
{
    BoxSpec b;
    b.index = index;
    b.caption.english = english;
    b.caption.metric = metric;
    b.column = column;
    b.restoreMask = restoreMask;
    b.kind = kind;
    return b;
}

// The same box with the values it opens with in each units system.
inline BoxSpec withDefaults(BoxSpec b, const DefaultValue &english, const DefaultValue &metric)
{
    b.defaults.english = english;
    b.defaults.metric = metric;
    return b;
}

// The same box as a result, shown through its mask in each units system (no Metric mask:
// the English one serves both).
inline BoxSpec asResult(BoxSpec b, const QString &englishMask, const QString &metricMask = {})
{
    b.result = true;
    b.mask.english = englishMask;
    b.mask.metric = metricMask.isEmpty() ? englishMask : metricMask;
    return b;
}

// A result whose sign the method gives a meaning (a contraction, a pipe that floats): shown
// as found, where its quantity alone would hold it at zero or more.
inline BoxSpec signedResult(BoxSpec b)
{
    b.domain = Domain::any();
    return b;
}

// A row with a domain of its own, where its quantity's would not hold it (a gauge pressure above
// minus a base pressure typed beside it, a volume the method divides by).
inline BoxSpec withDomain(BoxSpec b, const Domain &domain)
{
    b.domain = domain;
    return b;
}

// An input row that takes any value, with the reason the method leaves it unlimited.
inline BoxSpec unlimitedBecause(BoxSpec b, const QString &reason)
{
    b.domain = Domain::any();
    b.checkedAs.anyValueBecause = reason;
    return b;
}

// A row that keeps a broad kind, with the reason no narrower kind fits what it measures.
inline BoxSpec broadKindBecause(BoxSpec b, const QString &reason)
{
    b.checkedAs.broadKindBecause = reason;
    return b;
}

// A dimension of one of a window's several pipes.
inline BoxSpec ofPipe(BoxSpec b, const QString &pipe)
{
    b.checkedAs.pipe = pipe;
    return b;
}

// An input row in one line: the value box Text1(index), its captions in each units
// system, what it measures, and the column it is stored in with the mask a restore
// writes it with.
inline BoxSpec inputRow(int index, const QString &id, const QString &english, const QString &metric,
                        const Quantity &quantity, const QString &column = {}, const QString &restoreMask = {},
                        ColumnKind kind = ColumnKind::Double)
{
    BoxSpec b = makeBox(index, english, metric.isEmpty() ? english : metric, column, restoreMask, kind);
    b.id = id;
    b.quantity = quantity;
    return b;
}

// A result row in one line: shown through its mask in each units system (no Metric mask:
// the English one serves both).
inline BoxSpec resultRow(int index, const QString &id, const QString &english, const QString &metric,
                         const Quantity &quantity, const QString &englishMask, const QString &metricMask = {},
                         const QString &column = {}, const QString &restoreMask = {}, ColumnKind kind = ColumnKind::Double)
{
    return asResult(inputRow(index, id, english, metric, quantity, column, restoreMask, kind), englishMask, metricMask);
}

// A column the window writes and restores itself (list picks, options).
struct ExtraColumn {
    QString name;
    ColumnKind kind = ColumnKind::Integer;
};

class FormulaInputs;
class FormulaResults;

// A calculator's formulas: its inputs by id (in working units as the window read them)
// to its results by id. Throws checked::NumericFault on a numeric fault.
using Formula = std::function<FormulaResults(const FormulaInputs &inputs, UnitSystem units)>;

// Object names of members of a control array: indexedNames("Label5", {0, 2, 3, 4}).
inline QStringList indexedNames(const QString &array, std::initializer_list<int> indexes)
{
    QStringList names;
    for (int i : indexes)
        names << array + QLatin1Char('(') + QString::number(i) + QLatin1Char(')');
    return names;
}

// A calculation of a window beside its first one (the Calculate button, inputOrder,
// resultBoxes and formula): its own button, the boxes it checks in order, the boxes it
// writes, and its formula. Each has the number check, the domains, the fault message and
// "results follow inputs" of the first: a fault empties its results only, and editing one
// of its inputs empties its results only (and the first calculation's where that reads it).
struct Calculation {
    QString button;      // object name of its button
    QString caption;     // the button's text
    QString page;        // the page its button stands on (a window with pages), else the buttons row
    QList<int> inputs;   // NumericInputCheck order
    QList<int> results;  // written on success, emptied by a fault or an edit of an input
    Formula formula;
    // Worked out as the engineer types (a stress, a compressibility): no button, every edit
    // of an input works it again; while an input holds no number the method can take, its
    // results stand empty and nothing is said. Calculate gives the messages.
    bool asTyped = false;
    // A step of calculation stepOf (-1: Calculate): no button; worked out as typed where that one's number check stops.
    std::optional<int> stepOf;
    bool hasButton() const { return !asTyped && !stepOf; }
};

// A check that compares inputs already read (a wall against its diameter): the number
// check runs it on reaching row `before`, or after its last row when `before` is not asked
// for now, on the working values read so far, by id. It refuses by throwing the window's
// CalculatorMessage and raises checked::NumericFault on a numeric fault. Calculate runs it,
// unless `before` is a row only a further calculation asks for: that calculation runs it
// then, and sees its own rows where they hold a number (the check tells a row holding none).
struct InputCheck {
    int before = -1;
    std::function<void(const FormulaInputs &inputs, UnitSystem units)> check;
    // A check that holds a value to the method's limit rather than refusing it: the texts it
    // returns, by row, are written into those rows once it has run (none: nothing written).
    std::function<QList<QPair<int, QString>>(const FormulaInputs &inputs, UnitSystem units)> writes;
};

// A reaction of the window to a pick or a button, said as data.
struct Reaction {
    enum class Kind {
        // Rows shown while the trigger row's pick is one of `picks`, hidden otherwise. A hidden
        // row does not apply: it is not checked, required, saved or restored.
        ShowRows,
        // A pick of the trigger row empties `rows` (a list that changes what a box means);
        // only a pick of `picks` where given, the focus then put into `focus` where given.
        EmptyRows,
        // A pick of the trigger row writes `texts.of(units)[pick]` into `rows`, entry by entry, in the
        // units system's texts (Metric: `texts.metric` where given); a label row shows it.
        FillRows,
        // A button `button` ("Clear") that empties `rows`, puts `defaults` back to their
        // opening values and puts the focus into `focus`.
        Clear,
        // A button `button` ("Cancel") that closes the window, asking nothing, saving nothing.
        Close,
        // A button `button` ("Next  ->") that brings the page `page` to the front, the focus
        // on the page tabs; a locked page stays where it is.
        ShowPage,
        // The trigger row's pick names `rows` by `texts.of(units)[pick]`, caption by caption (Metric:
        // `texts.metric` where given): the given and found quantities trading places. Holds
        // from the opening on and after a restore, as a pick does.
        SwapCaptions,
        // The trigger row's pick fills the list row `rows[0]` with `texts.of(units)[pick]` (Metric:
        // `texts.metric` where given): the operating classes a design class allows. The
        // user's pick shows the first entry; the opening and a restore keep the list's pick.
        RefillList,
        // A button `button` that opens the program folder's `document` with the desktop; where
        // it cannot, `document.failure` says so (critical icon, "Vuzarizo Plexor").
        OpenDocument,
    };
    Kind kind = Kind::ShowRows;
    int trigger = -1;
    QList<int> picks;
    QList<int> rows;
    // FillRows, SwapCaptions, RefillList: the texts by pick, per units system (Metric:
    // `metric` where given), picked by row `followsRow` where given, not by the trigger (a
    // design class's limits).
    struct Texts {
        QList<QStringList> english;
        QList<QStringList> metric;
        int followsRow = -1;
        const QList<QStringList> &of(UnitSystem units) const
        {
            return units == UnitSystem::Metric && !metric.isEmpty() ? metric : english;
        }
    };
    Texts texts;
    QString button;
    QString caption;
    QList<int> defaults;
    int focus = -1;
    int page = -1;
    // Clear: texts written after the rows are emptied, in the form the method puts a value
    // back (a typical steel's resistivity as "18.8", not as its opening mask shows it).
    QList<QPair<int, QString>> putsBack;

    // Where the focus goes after a pick. ShowRows: false leaves it where the pick put it
    // (picks that react to a change only: the compressor option pair, the piston acting
    // list). FillRows: a row the pick empties takes it (the engineer types his own value),
    // as it does after a restore of that pick.
    struct Focuses {
        bool shown = true;
        bool emptied = false;
    };
    Focuses focuses;
    // An option-group trigger: an option set in code (a restore, a reset, a caller) runs the
    // trigger's reactions as its click does; a click on the option already set is an edit only.
    bool whenSetInCode = false;
    // OpenDocument: the file of the program folder it opens, and the message where it cannot.
    struct Document {
        QString file;
        QString failure;
    };
    Document document;
    // SwapCaptions: only the user's pick names the rows; the opening, a reset and a restore
    // give them their own captions of the units system (a units pair's "Metric" naming a
    // flow otherwise than the opening does).
    bool namesOnPickOnly = false;

    static Reaction showRows(int trigger, QList<int> picks, QList<int> rows)
    {
        Reaction r;
        r.trigger = trigger;
        r.picks = std::move(picks);
        r.rows = std::move(rows);
        return r;
    }
    static Reaction emptyRows(int trigger, QList<int> rows)
    {
        Reaction r;
        r.kind = Kind::EmptyRows;
        r.trigger = trigger;
        r.rows = std::move(rows);
        return r;
    }
    static Reaction fillRows(int trigger, QList<int> rows, QList<QStringList> texts, QList<QStringList> metricTexts = {})
    {
        Reaction r;
        r.kind = Kind::FillRows;
        r.trigger = trigger;
        r.rows = std::move(rows);
        r.texts.english = std::move(texts);
        r.texts.metric = std::move(metricTexts);
        return r;
    }
    static Reaction close(QString button, QString caption)
    {
        Reaction r;
        r.kind = Kind::Close;
        r.button = std::move(button);
        r.caption = std::move(caption);
        return r;
    }
    static Reaction showPage(QString button, QString caption, int page)
    {
        Reaction r;
        r.kind = Kind::ShowPage;
        r.button = std::move(button);
        r.caption = std::move(caption);
        r.page = page;
        return r;
    }
    static Reaction swapCaptions(int trigger, QList<int> rows, QList<QStringList> texts, QList<QStringList> metricTexts = {})
    {
        Reaction r = fillRows(trigger, std::move(rows), std::move(texts), std::move(metricTexts));
        r.kind = Kind::SwapCaptions;
        return r;
    }
    static Reaction refillList(int trigger, int list, QList<QStringList> entries, QList<QStringList> metricEntries = {})
    {
        Reaction r = fillRows(trigger, {list}, std::move(entries), std::move(metricEntries));
        r.kind = Kind::RefillList;
        return r;
    }
    static Reaction openDocument(QString button, QString caption, QString document, QString failure)
    {
        Reaction r;
        r.kind = Kind::OpenDocument;
        r.button = std::move(button);
        r.caption = std::move(caption);
        r.document = {std::move(document), std::move(failure)};
        return r;
    }
    static Reaction clear(QString button, QString caption, QList<int> rows, QList<int> defaults = {}, int focus = -1)
    {
        Reaction r;
        r.kind = Kind::Clear;
        r.button = std::move(button);
        r.caption = std::move(caption);
        r.rows = std::move(rows);
        r.defaults = std::move(defaults);
        r.focus = focus;
        return r;
    }

    bool keepsRowsShown = false; // ShowRows: rows shown and kept whatever the pick, read and asked for only under it
};

// A component the window embeds (the steel pipe selector, the design factor lists, the PE
// pickers, the gas picker): its kind, its configuration (the component's own struct), the
// rows its picks write by role ("outsideDiameter" -> the row id), where it stands, and the
// columns it keeps with the project. The framework builds it, routes its writes through the
// one edit path, and opens, saves, restores and resets it with the rows.
struct ComponentSpec {
    QString kind;
    std::any config;
    QList<QPair<QString, QString>> writes; // role, row id
    QString frame;                         // a frame of the description, else the side column
    QString page;                          // a page of a window with pages
    QList<ExtraColumn> columns;            // also read by the formulas, by column name
    // Or in the inputs column: at its top, above the inputs frame, or at its bottom.
    enum class InputsColumn { No, Above, Below };
    InputsColumn inputsColumn = InputsColumn::No;

    QString rowOf(const QString &role) const
    {
        for (const auto &w : writes)
            if (w.first == role)
                return w.second;
        return {};
    }
};

// What Save asks for before it stores anything.
struct SaveRules {
    // Header boxes that must not be empty: 0 project name, 1 location, 2 date.
    QList<int> requiredHeader{0, 1, 2};
    // PageTabs: the focus on the page tabs, the engineer sent back to the inputs to start over.
    enum class HeaderFocus { None, EmptyBox, ProjectName, PageTabs };
    // Where an empty header box sends the engineer: a window with pages brings `page` to the
    // front (-1: none), and the focus goes to `focus`.
    struct EmptyHeader {
        int page = -1;
        HeaderFocus focus = HeaderFocus::None;
    };
    EmptyHeader emptyHeader;
    // Required boxes that take the focus when found empty, before or after the message; any
    // other empty required box leaves the focus where it is.
    struct FocusOnEmpty {
        QList<int> beforeMessage;
        QList<int> afterMessage;
    };
    FocusOnEmpty focusOnEmpty;
};

struct CalculatorSpec {
    QString formId;                 // window class name, the list rows' form_id
    QString title;                  // design caption
    QString revisionSuffix = QStringLiteral(" (Revision: 10.0.0)");
    // Where the window opens in the main window's area: its top, and across the middle
    // (false: at the area's left edge).
    struct Opening {
        int topTwips = 100;
        bool centred = true;
    };
    Opening opening;

    StorePair store = StorePair::Projects;
    QString listTable = QStringLiteral("projects");
    QString table;
    bool alwaysEnglishStore = false; // saves into the English store whatever the units

    QList<BoxSpec> boxes;
    QList<int> inputOrder;          // NumericInputCheck order
    QList<int> resultBoxes;         // emptied by a numeric fault
    QList<int> requiredBoxes;       // must be filled before Save

    // The inputs and results frames: object name and title (an inputs frame's empty: none;
    // a component above it may take "Frame1").
    struct FrameNaming {
        QString name;
        QString caption;
    };
    FrameNaming inputsFrame{QStringLiteral("Frame1"), {}};
    FrameNaming resultsFrame{QStringLiteral("Frame3"), QStringLiteral("Results:")};
    // The buttons' object names, and Calculate's caption ("Size" where the method sizes a
    // valve or a tap).
    struct ButtonNames {
        QString calculate = QStringLiteral("Command2");
        QString calculateCaption = QStringLiteral("Calculate");
        QString report = QStringLiteral("Command1");
        QString save = QStringLiteral("Command3");
    };
    ButtonNames buttons;
    // The project header as the design names it.
    struct HeaderNames {
        QString frameName = QStringLiteral("Frame8");
        // The captions "Project:", "Location:", "Date:", "Notes:".
        QStringList captionNames = indexedNames(QStringLiteral("Label5"), {0, 1, 2, 3});
        // False: entering the header boxes or the notes leaves their text unselected.
        bool selectsAll = true;
    };
    HeaderNames header;
    // What Save makes of the project name: whether it must be a valid name, and the overwrite
    // question's title where it differs from Save's other messages.
    struct ProjectName {
        bool validated = false;
        QString overwriteTitle;
    };
    ProjectName projectName;

    ReportSpec report;

    // The formulas; empty for a window that computes in a class of its own.
    Formula formula;
    // Calculations beside the first, each with its own button.
    QList<Calculation> calculations;
    // Checks of Calculate that compare inputs, in the order they run at the same row.
    QList<InputCheck> inputChecks;
    SaveRules saveRules;
    // Reactions to picks and buttons, in the order they run.
    QList<Reaction> reactions;
    // Components the window embeds, in the order they are built.
    QList<ComponentSpec> components;

    // Frames of rows of their own, in the order they stand.
    QList<FrameSpec> frames;

    // A note under the buttons for the engineer to read, compared with no result: its
    // label's object name and its text in each units system. No name: no note.
    struct Note {
        QString name;
        QString english;
        QString metric;
    };
    Note buttonsNote;

    // The units the rows are read, checked and shown in: `working` whatever the units system
    // (a method in US customary units only; empty: the units system's), or the pick of an
    // English/Metric option row of the window's own (0 English, 1 Metric), where Save
    // refuses while it differs from the units system (-1: none).
    struct Units {
        std::optional<UnitSystem> working;
        int pickRow = -1;
    };
    Units units;

    // Pages of a window with pages (a tab control SSTab1), by caption; rows name theirs.
    QStringList pages;
    // The page of the results, locked until a calculation succeeds, and the page a
    // calculation that succeeded brings to the front, the tabs taking the focus (-1: none).
    struct ResultPages {
        int locked = -1;
        int shownAfterCalculation = -1;
    };
    ResultPages resultPages;
    // Calculate first asks for a project date: a date box that holds no date beeps, brings
    // the first page to the front, is emptied and takes the focus.
    bool calculateChecksDate = false;
    // How a project reopens into the window.
    struct RestoreRules {
        // The store keeps the inputs only: reopening empties every result and locks the
        // results page again.
        bool inputsOnly = false;
        // Lists, options and check boxes restore before the value boxes (a pick that writes
        // boxes must not overwrite the restored values).
        bool picksFirst = false;
        // Reopening into the open window first writes back the opening values, so a row no
        // project keeps (a steel's modulus) returns to it.
        bool writesDefaults = false;
    };
    RestoreRules restoreRules;
    // Where the header, frames, components and buttons stand, as the design draws them;
    // empty: the common arrangement (inputs at the left, results and buttons at the right).
    // With a placement, every row stands in its frame, on a page too.
    QList<Placement> layout;

    // The controls Tab runs through, by object name, in this order, where the window's
    // order is not the order its controls are built in; a name the window lacks is passed
    // over. Empty: the order they are built in.
    QStringList tabOrder;

    // A window with no project table keeps no project: it shows no header, Save or Report.
    bool keepsProjects() const { return !table.isEmpty(); }

    const BoxSpec *box(int index) const
    {
        for (const BoxSpec &b : boxes)
            if (b.index == index)
                return &b;
        return nullptr;
    }
    // The orders a window leaves unsaid, from its rows in the order they stand: every value
    // input checked, every result emptied by a fault, every stored value box required by Save.
    void deriveOrdersFromRows()
    {
        const bool checks = inputOrder.isEmpty();
        const bool empties = resultBoxes.isEmpty();
        const bool required = requiredBoxes.isEmpty();
        for (const BoxSpec &b : boxes) {
            const bool value = b.rowKind == RowKind::Value || b.rowKind == RowKind::PickOrTypeList;
            if (checks && value && !b.result && !b.hidden)
                inputOrder << b.index;
            if (empties && b.result)
                resultBoxes << b.index;
            if (required && value && !b.column.isEmpty())
                requiredBoxes << b.index;
        }
    }
    const BoxSpec *row(const QString &id) const
    {
        for (const BoxSpec &b : boxes)
            if (!b.id.isEmpty() && b.id == id)
                return &b;
        return nullptr;
    }
};

// The description of `formId` among calculators described together, or nullptr.
inline const CalculatorSpec *describedIn(const QList<CalculatorSpec> &group, const QString &formId)
{
    for (const CalculatorSpec &s : group)
        if (s.formId == formId)
            return &s;
    return nullptr;
}
