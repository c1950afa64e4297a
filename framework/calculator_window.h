#pragma once
// The common calculator window: project header, value boxes Text1 with captions Label1,
// and the Calculate, Report and Save buttons. A calculator gives its description and
// its formulas; opening, input checking, fault handling, saving, restoring and the
// report are done here once for all.
#include <QDate>
#include <QHash>
#include <QList>
#include <QVariant>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "description/calculator_description.h"
#include "description/formula.h"
#include "description/project_storage.h"
#include "framework/window_layout.h"
#include "math/checked.h"
#include "math/unit_factors.h"
#include "platform/messages.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QTabWidget;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QVBoxLayout;
class ProgramState;
class WindowComponent;
class WindowLayout;
struct RowControls;
namespace report {
class Report;
}

// The inputs as read by NumericInputCheck and the picks, by row index and id.
using InputValues = FormulaInputs;

// One result for one box: a number with its mask, or a text.
struct ResultValue {
    int box = 0;
    double value = 0;
    QString mask;
    QString text;
    bool isText = false;

    static ResultValue number(int box, double value, const QString &mask) { return {box, value, mask, {}, false}; }
    static ResultValue literal(int box, const QString &text) { return {box, 0, {}, text, true}; }
};

// A calculator's own range or consistency message: shown as given. Only the results it
// carries (those of a step that completed before the message) are written.
struct CalculatorMessage {
    QString text;
    platform::Icon icon = platform::Icon::Exclamation;
    QString title = QStringLiteral("Vuzarizo Plexor");
    int focusBox = -1;
    bool clearResults = false;
    bool beep = false;
    bool emptyFocusBox = false; // the box the message names is emptied before it takes the focus
    QList<ResultValue> results;
    // A window with pages brings this page to the front after the message, the focus on
    // its tabs (-1: none).
    int page = -1;
    // Thrown by a formula: the results it found, by id, shown through their rows as a
    // success shows them and written with the message (the models that found a crater
    // beside the one that found none).
    FormulaResults computed;
    // The inputs, by row id, the method's own message is about: the one it holds against a
    // limit worked out from others, or the two it compares (an order of two pressures, a stack
    // against its pipe). Where the message names no box, the later of them in the order the
    // calculation reads them takes the focus, the box where one is a list; so does it beside
    // results the message carries.
    QStringList about;
};

class CalculatorWindow : public QWidget {
    Q_OBJECT
public:
    CalculatorWindow(const CalculatorSpec &spec, ProgramState &program, QWidget *parent = nullptr);
    ~CalculatorWindow() override;

    const CalculatorSpec &spec() const { return spec_; }
    ProgramState &program() const { return program_; }

    // The opening sequence; runs once, before the window is first shown.
    void open();

    QLineEdit *box(int index) const;
    QLabel *caption(int index) const;
    // The controls of list, option-group and check-box rows.
    QComboBox *list(int index) const;
    QAbstractButton *option(int index, int option) const;
    QCheckBox *checkBox(int index) const;
    // The label a label row shows its result in.
    QLabel *resultLabel(int index) const;
    // The number a calculation last wrote into a result row, in the units it is shown in,
    // whatever its mask shows of it; none where the row holds no computed number.
    std::optional<double> writtenResult(int index) const
    {
        const auto it = written_.constFind(index);
        return it == written_.constEnd() ? std::nullopt : std::optional<double>(it->value);
    }
    // The text a value row or a pick-or-type list holds.
    QLineEdit *textBox(int index) const;
    // The pages of a window with pages, or nullptr.
    QTabWidget *pages() const { return pages_; }
    bool resultsPageLocked() const;
    QLineEdit *headerBox(int index) const;
    QTextEdit *notesBox() const { return notes_; }
    QString notesText() const;
    QPushButton *calculateButton() const { return calculateButton_; }
    QPushButton *reportButton() const { return reportButton_; }
    QPushButton *saveButton() const { return saveButton_; }

    // A stored project written back into the window; never recalculates.
    void restoreRecord(const StoredProject &record);
    // Before restoring into a window that is already open: back to its opening state
    // for everything the record does not hold.
    virtual void resetForRestore();

    // The report as the window fills it now; a window with items of its own (a sketch,
    // a line joined from several controls) adds them here.
    virtual report::Report filledReport() const;

    // Report rows: the caption and value a row prints for a box.
    virtual QString reportCaption(int box) const;
    virtual QString reportValue(int box) const;

    // The user changed an input of the calculation (typed, picked, clicked): its results
    // no longer belong to the inputs, so they are emptied and the results page locked.
    // Typing into a result box the user may type into changes nothing else, nor does a box
    // no calculation tests or reads (a size kept for the record). Components that write
    // host boxes on a pick call it for each box they write.
    void userEdited(QWidget *input);

    // A button of the window by object name (the common ones, a Clear, a calculation's).
    QPushButton *buttonNamed(const QString &name) const;
    // The project header's frame.
    QGroupBox *headerFrame() const;
    // The header's captions: 0 "Project:", 1 "Location:", 2 "Date:", 3 "Notes:".
    QLabel *headerCaption(int index) const;
    // A frame of the description (the inputs and results frames too), by object name.
    QGroupBox *frame(const QString &name) const;
    // The holder a placement names for the window's own grid, chart or sketch.
    QWidget *slot(const QString &name) const;

    // The components the description lists, in its order.
    WindowComponent *component(int i) const;
    // The text box of a row by id (a value box, or a pick-or-type list's line).
    QLineEdit *rowBox(const QString &id) const;
    // A component's write into a row; the user's pick is the user's edit of that input (its
    // calculation's results are emptied), the component's own writes are not.
    bool writeRow(const QString &id, const QString &text, bool usersPick);
    // A component's widening of a row's box towards the left, its right edge kept; width 0
    // puts it back.
    void widenBoxLeftward(const QString &id, int width);

    // What row `index` measures and the domain it holds under the picks made now (a gas box
    // holds a relative density or a molecular weight as its list says).
    const Quantity &measures(int index) const;
    Domain domainOf(int index) const;
    // The first of these rows whose box holds a number outside its domain, in this order, else
    // the second of a pair among them that disagrees (a wall of half its pipe).
    std::optional<int> firstAtFault(const QList<int> &rows) const;

    // The boxes Calculate asks for under the picks made now, in its order.
    QList<int> rowsCalculateReads() const { return checkOrder(); }
    // The boxes it reads only where they hold a number (a storm flow copied in).
    QList<int> rowsReadWhereNumbers() const;
    // Calculate's number check of these rows alone, in this order: their working values by
    // id, or false after a box holding no number beeped and came to the front emptied,
    // with the focus (a value a component works out from them).
    bool checkRows(const QList<int> &rows, InputValues *values);

    // The units the boxes are read and the results shown in: the units system's, unless
    // the window lets the user choose or works in one system only. Embedded pick lists
    // write their values in these units.
    UnitSystem calculationUnits() const;

signals:
    // Each press of Calculate, before the inputs are checked; and after the first
    // calculation's formulas returned, before its results are shown. A component that
    // follows the calculation (a reference list of the computed size) listens here.
    void calculating();
    void computed();
    // Each press of Calculate whose inputs passed their checks, before the formula runs
    // (what follows only the inputs, not what the formula gives).
    void inputsAccepted();
    // After the out-of-range message of a numeric fault, with the kind of fault.
    void faultShown(checked::FaultKind kind);
    // After every press of Calculate, whatever came of it, with whether it wrote results (all
    // of them, or those a method's message carries): what follows the results shown (a page
    // brought forward, a value handed to other windows) listens here and acts on written ones.
    void calculationEnded(bool resultsWritten);
    // The result boxes were emptied (an edit, a failed press, a reset): a grid or chart of
    // results empties with them.
    void resultsEmptied();
    // A list, option or check box row picked by the user, after the description's reactions.
    void rowPicked(int index);
    // After a restore has written the record: what applies to the restored picks follows.
    void restored();
    // A project is about to be restored into the open window: its boxes are emptied next, and
    // what follows the engineer's typing keeps quiet until the components are reset.
    void resetting();
    // A calculation beside the first (its place in the description's list) wrote its results,
    // before what reads them is emptied: what the window copies from them follows here.
    void calculationWritten(int which);
    // Save found this required box empty: after its message and the focus it gives, before
    // Save ends writing nothing.
    void requiredBoxMissing(int index);

public slots:
    void calculate();
    void showReport();
    void save();

protected:
    // The calculator's formulas: plain numbers in, results out. Throws
    // checked::NumericFault on a numeric fault and CalculatorMessage for its own messages.
    // A window whose description carries its formula needs no override.
    virtual QList<ResultValue> compute(const InputValues &inputs);
    // Calculate's number check of inputs that are no rows (a sheet's cells), after the
    // boxes': false ends the press, the window having beeped and selected the bad input.
    virtual bool otherInputsCheck() { return true; }
    // Fill the lists and show their opening picks (opening step 6).
    virtual void openLists() {}
    // A reason to refuse Save with a message (shown here), or an empty text.
    virtual QString saveRefusal() const { return {}; }
    // False for a row this Save leaves unwritten (data of a method not chosen).
    virtual bool savesRow(const BoxSpec &row) const { return rowKept(row.index); }
    // Brings the row's page to the front before the box takes the focus.
    void revealBox(int index);
    // The boxes NumericInputCheck asks for now, in its order (a box that applies only to
    // some picks is asked for only while it applies).
    QList<int> checkOrder() const;
    // False for a required box that does not apply to the picks made.
    virtual bool requiresBox(int index) const;
    // True while the window writes its own boxes (opening, a restore, a calculation's
    // results): reactions meant for the user's typing stay quiet.
    bool writingItself() const;
    void lockResultsPage(bool locked);
    // NumericInputCheck over checkOrder(): each box as typed into *typed (row index to value)
    // and converted to working units into *values; false, with the focus in the bad box, on
    // the first box that holds no number.
    bool numericInputCheck(InputValues *values, QHash<int, double> *typed);
    // The description's input checks, where given, run at their rows and throw.
    // With `unformed`: a box that a value worked out as typed left empty, though every box it
    // reads holds a number, gives false with *unformed the box at fault, beeping nothing.
    // Quiet (a value worked out as the engineer types): the same reading, conversion and
    // ranges, but a box that holds no number or leaves its range gives false and nothing else:
    // no message, beep, focus or check.
    enum class Voice { Aloud, Quiet };
    bool numericInputCheck(const QList<int> &order, InputValues *values, QHash<int, double> *typed,
                           const QList<InputCheck> &checks = {}, std::optional<int> *unformed = nullptr,
                           Voice voice = Voice::Aloud);
    // The first row read that lies outside its domain, else the first that disagrees with its
    // pair (a wall within its diameter): the box at fault before any formula runs.
    std::optional<int> rowAtFault(const QHash<int, double> &typed, UnitSystem units) const;
    // The box to blame for a fault (or a method's message naming no box) of a calculation
    // reading `read` (in its order), as typed in *typed: a value outside its domain, the second
    // of a pair that disagrees, the downstream pressure of pressures that drive no gas; for a
    // compressibility below any gas's the fit's input last edited, else its pressure; for
    // anything else the box last edited among those read, else the first read. A method's
    // message about inputs (`about`, by row id) blames the later of them read, first of all.
    std::optional<int> blamedRow(const QList<int> &read, const QHash<int, double> &typed, const InputValues &inputs,
                                 const checked::NumericFault *fault = nullptr, const QStringList &about = {}) const;
    // The last of these rows the engineer edited (typed into, or filled by a pick) since the
    // window opened or a project was reopened: a loader's or a component's own writes are none.
    std::optional<int> lastEdited(const QList<int> &rows) const;
    // The first row whose value as typed lies outside its domain (declared, or its quantity's).
    std::optional<int> rowOutsideDomain(const QHash<int, double> &typed, UnitSystem units) const;
    // The first of these rows, in this order, whose value as typed lies outside its domain.
    std::optional<int> firstOutside(const QList<int> &rows, const QHash<int, double> &typed, UnitSystem units) const;

    void setCaptions(UnitSystem units);
    void writeDefaults(UnitSystem units);
    void writeDefault(const BoxSpec &row, UnitSystem units);
    // False for a row a ShowRows reaction hides under the picks made: it is not checked,
    // required, saved or restored.
    bool rowApplies(int index) const;
    // Whether the row belongs to the project under the picks made: a row hidden by a pick
    // that a component of the window keeps still does.
    bool rowKept(int index) const;
    void clearValueBoxes();
    void clearResultBoxes();
    // Whether the box holds a result a calculation wrote, though its mask may show it as
    // nothing (a "#,###" mask under 0.5).
    bool holdsResult(int index) const;
    // Whether a calculation reads the row or writes it: a box none does may stand empty beside
    // every result.
    bool readByACalculation(int index) const;
    // Whether Calculate's results follow the row: a box it tests, a pick that changes what it
    // reads or means, or an input its last calculation took; where no calculation of this
    // window stands behind the results (a reopened project), every row that can reach it.
    bool resultsFollow(int index) const;
    // Whether Calculate takes the row where it holds a number, though it does not test it: a
    // text kept for the record (a nominal size, a grade) is none.
    bool readWhereNumber(const BoxSpec &b) const;

    // Where a calculator places its own controls: beside an input box (between its caption
    // and the box, after the box, or at its frame's right), or above the results.
    void placeBesideBox(int index, QWidget *widget, BesideBox where = BesideBox::BeforeBox, bool inFrame = false);
    QVBoxLayout *sideLayout() const;

private:
    bool rowApplies(int index, bool kept) const;
    void noteEdited(int row);
    QWidget *makeOptionGroup(const BoxSpec &row, QWidget *frame);
    void writeResults(const QList<ResultValue> &results);
    // Runs the first calculation (-1) or a further one of the description.
    void runCalculation(int which);
    // What every calculation does with its inputs once read, Calculate (-1) and a value worked
    // out as typed alike: the domains and agreements, the formula, the domains of the inputs
    // read only where they hold a number, and the results the physics can give. Throws
    // checked::NumericFault (blamedRow names the box), a method's CalculatorMessage, UnreadInput;
    // the caller says so aloud or keeps quiet.
    QList<ResultValue> judgedResults(int which, const InputValues &inputs, const QHash<int, double> &typed);
    // A calculation worked out as the engineer types: its results where every input it reads
    // is a number inside its domain and the method gives a result it can show, else none.
    void workOutAsTyped(int which);
    // Its results from the boxes as they stand, or none; where every box it reads holds a
    // number but no value can be worked out from them (one outside its domain, a fault, a
    // result that cannot be), *atFault is the box to blame: that one, else the first it reads.
    std::optional<QList<ResultValue>> asTypedResults(int which, std::optional<int> *atFault);
    // The box to blame where row `index`, which a calculation worked out as typed or a
    // component fills (workedOutFrom), stands empty because its inputs cannot give it; none
    // where they can or hold no number.
    std::optional<int> unformedWorkedOut(int index);
    // What one calculation wrote into the inputs of another is an edit of that other one.
    void emptyCalculationsReading(const QList<ResultValue> &written, int writer);
    QHash<int, double> optionalInputs(const InputValues &taken) const;
    // A pick of the user: the description's reactions, then the rowPicked signal.
    void picked(int index);
    void showApplyingRows();
    // A SwapCaptions reaction's names for the trigger's pick now.
    void nameRows(const Reaction &r);
    const QStringList *reactionTexts(const Reaction &r) const;
    void refillList(const Reaction &r, bool firstEntry);
    // A FillRows reaction that focuses the row its pick empties: that row takes the focus.
    void focusEmptiedRow(const Reaction &r);
    void clearRows(const Reaction &reaction);
    void emptyResultsOf(int which);
    QList<ResultValue> shownResults(const FormulaResults &computed, UnitSystem units) const;
    // A formula's results as shown; a message it throws takes the results it carries, shown.
    QList<ResultValue> shownFormula(const Formula &formula, const InputValues &inputs, UnitSystem units) const;
    // endsCalculate: a press of Calculate, which ends once the message's results are written.
    void showCalculatorMessage(const CalculatorMessage &message, bool endsCalculate);
    // The title of Save's and a restore's messages: a component's where it names one.
    QString messagesTitle() const;
    bool recordForSave(ProjectRecord *record);
    // A list row the record holds no pick of, whose entries fill rows it holds, each entry
    // with texts of its own (an orifice coefficient list): its reaction; else none.
    const Reaction *fillOfHeldRows(const BoxSpec &row) const;
    // After a restore such a list shows the entry whose texts the restored rows hold, nothing
    // written; where none does, it stays at its opening pick.
    void followFillsOfHeldRows();
    // The layout built from the description, the header's, pages' and buttons' controls taken
    // from it, and the buttons wired to what they do.
    void buildLayout();
    // A button reaction of the description: Clear, Close, ShowPage.
    void buttonReaction(const Reaction &reaction);
    void buildComponents();
    // A row's caption and control, children of the frame, wired to the window's reactions.
    RowControls makeRow(const BoxSpec &row, QWidget *frame);
    void readPicks(InputValues *values) const;
    bool isResultControl(const QWidget *control) const;
    int pickOf(const BoxSpec &row) const;
    // The entry shown by the list that says what the row measures, or -1.
    int measuredPick(const BoxSpec &row) const;
    // Whether row `index` holds a number other than the one the pick of `pickRow` wrote into it.
    bool typedOverPick(int index, int pickRow) const;
    void setPick(const BoxSpec &row, int pick);
    void restoreRow(const BoxSpec &row, const QVariant &value);
    // The row as the picks made keep it: its column and restore mask under those picks.
    BoxSpec keptAs(const BoxSpec &row) const;
    // Whether a column of the component keeps a row of the window (under one pick or another).
    bool keepsRowIn(size_t component, const QString &column) const;
    QVariant savedValue(const BoxSpec &row) const;
    void selectAllOnFocus(QWidget *w);
    void keyPressEvent(QKeyEvent *event) override;

    const CalculatorSpec &spec_;
    ProgramState &program_;
    QList<QLineEdit *> header_;
    QTextEdit *notes_ = nullptr;
    QHash<int, QLineEdit *> boxes_;
    QHash<int, QLabel *> captions_;
    QHash<int, QWidget *> picks_;       // list, option-group (frame) and check-box rows
    QHash<int, QButtonGroup *> optionGroups_;
    QTabWidget *pages_ = nullptr;
    QStringList unreadable_; // rows a restore found no number for
    QList<int> edited_;      // the rows the engineer edited, the last edited last
    // The inputs Calculate took for the results standing, by id; unknown after a restore.
    std::optional<QSet<QString>> taken_;
    // The numbers the calculations last wrote into their result boxes, as shown in the units
    // of the window: a value its mask shows as nothing is still a result.
    struct Written {
        double value = 0;
        QString text;
    };
    QHash<int, Written> written_;
    QPushButton *calculateButton_ = nullptr;
    QLabel *buttonsNote_ = nullptr;
    QPushButton *reportButton_ = nullptr;
    QPushButton *saveButton_ = nullptr;
    std::vector<std::unique_ptr<WindowComponent>> components_;
    // Where the description puts the window's controls; their frames, slots and buttons by name.
    std::unique_ptr<WindowLayout> layout_;
};

// The object name of a row's control as the window names it ("Text1(3)", "Combo1",
// "Check2"; an option group's first option "Option1(0)"), and of its caption.
QString rowControlName(const BoxSpec &row);
QString rowCaptionName(const BoxSpec &row);

// The message of a numeric fault: "Input value(s) out of range !", critical icon.
void showOutOfRangeMessage();
// The same message thrown by a check of the inputs: the results emptied, the focus sent to
// the box at fault.
CalculatorMessage outOfRangeMessage(int focusBox);

// Shows the calculator (opening it when it is not open). wasOpen tells which.
CalculatorWindow *showCalculator(const QString &formId, bool *wasOpen = nullptr);
// Its open window, or nullptr.
CalculatorWindow *openCalculator(const QString &formId);
