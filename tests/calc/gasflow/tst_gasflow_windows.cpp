/*
 * Runs the gas-flow calculator windows the way a user would, as Qt data-driven tests, and checks
 * their boxes, messages, stored rows and printed reports against expected texts. A form id and a
 * units system pick the typed inputs from the case tables of each equation family; the test then
 * types them, presses "Calculate", and goes on to save, reopen or print. Each test sets up its
 * TestProgram before it opens a window, because that object brings the units, the stores and the
 * record of messages and beeps. Tests also share testState(), whose selected project name tells a
 * window that it opens for a stored project. Larger sets of expectations are built as lists of
 * plain structs, and their tests receive just an index into the list.
 */
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QVariantMap>
#include <QtTest>
#include <array>
#include <functional>
#include <optional>
#include <tuple>

#include "calc/gasflow/colebrook_flow.h"
#include "calc/gasflow/fundamental_flow.h"
#include "calc/gasflow/panhandle_flow.h"
#include "framework/calculator_report.h"
#include "framework/calculator_window.h"
#include "framework/help_contexts.h"
#include "framework/number_format.h"
#include "framework/program_state.h"
#include "framework/registry.h"
#include "platform/desktop.h"
#include "platform/report/report_window.h"
#include "tests/calc/gasflow/gasflow_cases.h"
#include "tests/calc/report_lines_pinned.h"
#include "tests/calc/gasflow/short_window_driver.h"
#include "tests/calc/gasflow/typed_boxes.h"
#include "tests/support/pdf_reading.h"
#include "tests/support/test_main.h"
#include "tests/support/junk_input.h"
#include "tests/support/test_program.h"
#include "tests/support/window_driver.h"

// What every gas-flow window does alike, keyed by window: one body per behaviour, a row per
// window and units system.
namespace {

// A sound case of the window in the units system (of the A.G.A. windows, the diameter
// window's English one): the boxes from Text1(0) as typed, and the efficiency box of the
// fundamental-equation windows.
struct SoundCase {
    QStringList boxes;
    // An empty text stands for a window without an efficiency box. typeSoundCase() relies on this
    // and leaves Text2 alone, so a case that fills this field must belong to a window that has the
    // box.
    QString efficiency;
};

// The worked example of a short window (IGT, Mueller, Pittsburgh, Spitzglass): inputs of
// Text1(0) to Text1(4) and the result as the box shows it.
struct ShortExample {
    // Tests read single entries by position, such as entry 3 for the gravity and entry 4 for the
    // length, so a case needs all five texts in box order.
    QStringList inputs;
    // This is the masked text and not a number: a Metric IGT flow is "1,297.6" here, with its
    // grouping comma, because it is compared letter for letter with Text1(12).
    QString result;
};

// Picks the equation family by looking the form id up in the window lists and converts that
// family's own example type into the common one, so that callers need not know which family a
// window belongs to.
ShortExample shortExample(const QString &formId, const QString &units)
{
    if (igtCases::windows.contains(formId)) {
        const auto e = igtCases::workedExample(formId, units);
        return {e.inputs, e.result};
    }
    if (muellerCases::windows.contains(formId)) {
        const auto e = muellerCases::workedExample(formId, units);
        return {e.inputs, e.result};
    }
    // No membership test stands before this, so Pittsburgh and Spitzglass share one table, and an
    // id that neither list above contains is also looked up there. A window of a new family needs
    // its own branch above this line.
    const auto e = pittsburghCases::workedExample(formId, units);
    return {e.inputs, e.result};
}

// Finds a set of inputs that the window calculates without complaint. Tests use it to reach a
// filled result before they spoil an input, damage the store or print. The transmission families
// are tried first, and the short windows come last.
SoundCase soundCase(const QString &formId, const QString &units)
{
    // The same A.G.A. texts come back whichever units are asked for. The other branches pass the
    // units on to their case tables.
    if (formId == QLatin1String("frmAGAD"))
        return {agaCases::diameterCase, {}};
    if (cwCases::forms.contains(formId))
        return {cwCases::baseCase(formId, units), {}};
    // The one branch that fills the efficiency, since a fundamental-equation calculation takes it
    // as a further input. 0.98 is also what the box opens with, so typing it repeats the default.
    if (fundamentalCases::forms.contains(formId))
        return {fundamentalCases::baseCase(formId, units), QStringLiteral("0.98")};
    if (panhandleCases::forms.contains(formId))
        return {panhandleCases::baseCase(formId, units), {}};
    // The example's result is dropped here. Callers that need it as well, such as shortFaults(),
    // ask shortExample() directly.
    return {shortExample(formId, units).inputs, {}};
}

// The table of a short window, as its name gives it.
QString shortTableOf(const QString &formId)
{
    // Follows the same order of families as shortExample(), so a form id finds its inputs and its
    // table in the same family.
    if (igtCases::windows.contains(formId))
        return igtCases::tableOf(formId);
    if (muellerCases::windows.contains(formId))
        return muellerCases::tableOf(formId);
    return pittsburghCases::tableOf(formId);
}

// Besides driving the generated rows of workedExamples_data(), this list tells fillHeaderOf()
// which project details to type. A short window left out of it would be given the transmission
// location and notes.
const QStringList shortWindows = igtCases::windows + muellerCases::windows + pittsburghCases::windows;

// Types a whole case. Nothing is calculated here; callers press "Calculate" themselves, so they
// can look at the window or change a box in between.
void typeSoundCase(CalculatorWindow *w, const SoundCase &sound)
{
    typeInto(w, sound.boxes);
    // findChild() returns null when the window has no Text2, so the test for an empty efficiency
    // must come first; without it the line below would call through a null pointer on the windows
    // of the other equations.
    if (!sound.efficiency.isEmpty())
        w->findChild<QLineEdit *>(QStringLiteral("Text2"))->setText(sound.efficiency);
}

// The project details of the window's family as the tests type them.
void fillHeaderOf(CalculatorWindow *w)
{
    // The family is read from the window's own description and not passed in, so a caller that
    // loops over windows of both kinds can use one call.
    if (shortWindows.contains(w->spec().formId))
        fillHeader(w, QStringLiteral("Line 1"), shortLocation, shortNotes);
    else
        fillHeader(w, QStringLiteral("Line 1"), transmissionLocation, transmissionNotes);
}

// Names the database file of a units system. The two systems keep separate stores with the same
// table names, so a test that asks the wrong one finds an empty table and not an error.
inline QString storeOf(const QString &units)
{
    // Every text other than "Metric" leads to the English store, so a misspelt units name in a row
    // would quietly test the English file.
    return units == QLatin1String("Metric") ? QStringLiteral("MProjects.mdb") : QStringLiteral("Projects.mdb");
}

// A worked example saved as "Line 1" and reopened through the program's one loader.
struct SavedShortProject {
    // The first seven fields are filled by position in shortSaveAndReopen(). Reordering them here
    // would put texts in the wrong field without a compile error, since several share a type.
    QString units;
    QString formId;
    QString table;
    QStringList inputs;       // Text1(0) to Text1(4)
    // Column names follow the window's boxes and therefore differ by unknown: the diameter window
    // has the flow rate in Text1(1), while the flow window has the downstream pressure there and
    // the flow rate last.
    QStringList columns;      // of Text1(0) to Text1(4) and the result Text1(12)
    // Paired with the columns by position, and read for each column, so it must be at least as
    // long. The last number is the result as rounded in its box: 3.59 for the IGT diameter, whose
    // unrounded value is near 3.589437.
    QList<double> stored;     // what those columns hold
    // Six texts: the five inputs and then the result. The two ends use different masks, so an
    // input reads "1,500.0" with grouping while a result reads "1297.60" without.
    QStringList restored;     // what the reopened boxes show
};

// The list row and the record in the store of the units system only, every stored number,
// then the reopened window: its project details and boxes, no message on the way.
inline void checkSaveAndReopen(TestProgram &program, const SavedShortProject &p)
{
    // A failed check below returns from this helper and not from the test that called it. Both
    // callers therefore call their helper as the last statement; code added after such a call
    // would run on after a failure.
    const QString store = storeOf(p.units);
    // The store of the opposite units system, obtained by turning the units name round. It is
    // looked at further down to prove that the save did not write there too.
    const QString other = storeOf(p.units == QLatin1String("Metric") ? QStringLiteral("English") : QStringLiteral("Metric"));
    CalculatorWindow *w = open(p.formId);
    typeInto(w, p.inputs);
    // The result must be in its box before the save: "Save" refuses a window whose result is no
    // number, as shortResultThatIsNoNumber() shows.
    w->calculateButton()->click();
    fillHeader(w, QStringLiteral("Line 1"), shortLocation, shortNotes);
    w->saveButton()->click();
    // Checked before any query, so that a refused save is reported with the program's own message
    // text and not as a puzzling empty query result.
    QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
    // Joining the columns in SQL checks the three with one query. In SQLite a NULL in any of them
    // makes the whole joined value NULL, so an unwritten column fails the comparison as well.
    QCOMPARE(program.scalar(store, "SELECT project_name || '|' || table_name || '|' || form_id FROM projects").toString(),
             QStringLiteral("Line 1|") + p.table + QLatin1Char('|') + p.formId);
    // Counts projects in the other store. A save routed by the wrong units would still pass the
    // query above if it wrote to both files, and this is what catches it.
    QCOMPARE(program.scalar(other, "SELECT count(*) FROM projects").toInt(), 0);
    // The project details are stored a second time, in the window's own table beside the numbers,
    // which is why they are read from there and not from the list of projects.
    QCOMPARE(program.scalar(store, "SELECT project_location || '|' || project_date || '|' || project_notes FROM " + p.table)
                 .toString(),
             shortLocation + QStringLiteral("|12/5/2026|") + shortNotes);
    // QCOMPARE on doubles allows a tiny relative difference, so 0.6 typed as text and read back
    // from a database column still matches, while a number cut to fewer decimals does not.
    for (int i = 0; i < p.columns.size(); ++i)
        QCOMPARE(program.scalar(store, "SELECT " + p.columns[i] + " FROM " + p.table).toDouble(), p.stored[i]);
    // Closed before reopening, so the texts compared below can have come from the store alone and
    // not from the typing above.
    closeWindow(p.formId);

    openProject(p.formId, QStringLiteral("Line 1"));
    // The pointer must be fetched again, as the earlier one belonged to the window that was just
    // closed.
    w = openCalculator(p.formId);
    QVERIFY(w);
    // The loader has to clear the name once it has used it. Left set, it would make the next
    // window open as if for a stored project, with its date empty, as dateStaysEmptyForALoader()
    // shows.
    QCOMPARE(testState().SelectedProjectName, QString());
    QCOMPARE(w->headerBox(0)->text(), QStringLiteral("Line 1"));
    QCOMPARE(w->headerBox(1)->text(), shortLocation);
    QCOMPARE(w->headerBox(2)->text(), QStringLiteral("12/5/2026"));
    QCOMPARE(w->notesText(), shortNotes);
    // Boxes 5 to 11 do not belong to a short window, so the inputs and the result are collected in
    // two steps and compared as one list of six.
    QStringList shown = boxTexts(w, 0, 4);
    shown << w->box(12)->text();
    QCOMPARE(shown, p.restored);
    // Covers the reopening as well, since the message list is not cleared after the save: one
    // message from either half of the round fails here.
    QVERIFY(program.messages.messages.isEmpty());
}

// A transmission window's sound case as the save-and-reopen round types it: the
// compressibility 0.917, which the loader's "0.00" would round.
QStringList transmissionSaveInputs(const QString &formId, const QString &units)
{
    QStringList inputs = soundCase(formId, units).boxes;
    // Entry 4 is the compressibility box. Two decimals would turn 0.917 into 0.92, so the expected
    // "0.917" after reopening proves that the mask was widened, and the recalculation at the end
    // would show the difference too.
    inputs[4] = QStringLiteral("0.917");
    return inputs;
}

// A calculated transmission case saved as "Line 1" and reopened through the program's one loader.
struct SavedTransmissionProject {
    // Filled field by field in transmissionSaveAndReopen(), not by position, so the fields with
    // defaults can stay untouched for rows that have nothing special to say.
    QString units;
    QString formId;
    QString table;
    QStringList inputs;     // Text1(0) to Text1(11)
    QString efficiency;     // the fundamental-equation windows' Text2; empty where there is none
    // Exactly four names are read: the three line boxes 6, 7 and 8 and then the solved quantity.
    // Their meaning changes with the unknown, so the order comes from the row.
    QStringList columns;    // of boxes 6, 7, 8 and the result 12
    // Key is the column name, value the expected number. It covers inputs that the four columns
    // above leave out, such as the compressibility and the efficiency.
    QVariantMap alsoStored; // further columns and what they hold
    QStringList restored;   // what the reopened boxes show, from restoredFrom on
    // The defaults suit most rows. The Weymouth row replaces all three with a name that contains
    // quotation marks and with empty notes, to see that such text survives both the SQL and the
    // loader.
    QString name = QStringLiteral("Line 1");
    QString location = transmissionLocation;
    QString notes = transmissionNotes;
    // Lets a row skip boxes it makes no claim about. With 4 here and six texts in the list, boxes
    // 4 to 9 are compared.
    int restoredFrom = 0;
    // Unset, the window's table is looked at in one store only. Set, the row count must be 1 in
    // the right store and 0 in the other.
    bool tableInOneStore = false; // the window's table holds the row in this store and none in the other
    // For results whose display mask and reload mask agree. Where the loader shows the number
    // differently, the row leaves this off and the numeric comparison of the results still
    // applies.
    bool resultAsShown = false;   // the reopened result reads as it did before the save
    // Empty means that the reopened result's exact text is not checked against a mask.
    QString resultMask;           // or as the loader's mask shows the stored number
};

// Returns null in windows that have no Text2. Callers use it after they have made sure that the
// case has an efficiency, or check the pointer first.
QLineEdit *efficiencyBox(CalculatorWindow *w) { return w->findChild<QLineEdit *>(QStringLiteral("Text2")); }

// The list row, the numbers of the boxes as shown, then the reopened window: its project
// details, inputs and results (and the efficiency with every digit), no message on the way,
// and the same results computed again.
inline void checkSaveAndReopen(TestProgram &program, const SavedTransmissionProject &p)
{
    // Works like the round for the short windows, with three results in place of one, an optional
    // efficiency and a second calculation at the end.
    const QString store = storeOf(p.units);
    CalculatorWindow *w = showCalculator(p.formId);
    typeInto(w, p.inputs);
    // Typed before "Calculate", because the efficiency enters the results; set afterwards it would
    // leave results in the window that belong to another efficiency.
    if (!p.efficiency.isEmpty())
        efficiencyBox(w)->setText(p.efficiency);
    w->calculateButton()->click();
    // The three result texts are kept as the user saw them before the save. They serve twice: for
    // the numbers after reopening and for the texts after calculating again.
    const QStringList results = boxTexts(w, 12, 14);
    fillHeader(w, p.name, p.location, p.notes);
    w->saveButton()->click();
    QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
    // The name goes into the comparison as typed, quotation marks included, so a save that
    // doubled, dropped or escaped them in the stored text would fail here.
    QCOMPARE(program.scalar(store, "SELECT project_name || '|' || table_name || '|' || form_id FROM projects").toString(),
             p.name + "|" + p.table + "|" + p.formId);
    // Both counts are needed. The first alone would not notice a save that writes to both stores.
    if (p.tableInOneStore) {
        const QString other = storeOf(p.units == QLatin1String("Metric") ? QStringLiteral("English") : QStringLiteral("Metric"));
        QCOMPARE(program.scalar(store, "SELECT count(*) FROM " + p.table).toInt(), 1);
        QCOMPARE(program.scalar(other, "SELECT count(*) FROM " + p.table).toInt(), 0);
    }
    for (int i = 0; i < 4; ++i) {
        // Maps the four column names to their boxes: positions 0, 1 and 2 give boxes 6, 7 and 8,
        // and position 3 gives the result in box 12.
        const int box = i < 3 ? 6 + i : 12;
        // The stored number must equal the one shown, with grouping removed by ParseNumber(). A
        // box that reads "100,000" has to give 100000 in the column. The result of ParseNumber()
        // is dereferenced, so each of these boxes must hold a number at this point.
        QCOMPARE(program.scalar(store, QStringLiteral("SELECT %1 FROM %2").arg(p.columns[i], p.table)).toDouble(),
                 *ParseNumber(w->box(box)->text()));
    }
    // The column name is the key of the map, so a row can name any numeric column of the table
    // without a change to this helper.
    for (auto c = p.alsoStored.cbegin(); c != p.alsoStored.cend(); ++c)
        QCOMPARE(program.scalar(store, "SELECT " + c.key() + " FROM " + p.table).toDouble(), c.value().toDouble());
    // From here on the texts must come from the store, hence the close and the fresh pointer
    // below.
    closeWindow(p.formId);

    openProject(p.formId, p.name);
    w = openCalculator(p.formId);
    QVERIFY(w);
    // An empty name shows that the loader finished with the selection; otherwise the next window
    // to open would take itself for a loader's window.
    QCOMPARE(testState().SelectedProjectName, QString());
    QCOMPARE(w->headerBox(0)->text(), p.name);
    QCOMPARE(w->headerBox(1)->text(), p.location);
    QCOMPARE(w->headerBox(2)->text(), QStringLiteral("12/5/2026"));
    QCOMPARE(w->notesText(), p.notes);
    // The last box is computed from the length of the list: starting at 0 with twelve texts it is
    // box 11, starting at 4 with six texts it is box 9.
    QCOMPARE(boxTexts(w, p.restoredFrom, p.restoredFrom + int(p.restored.size()) - 1), p.restored);
    if (p.resultAsShown)
        QCOMPARE(w->box(12)->text(), results[0]);
    // The expected text is built from the number seen before the save and the loader's mask.
    // FormatKeepingDigits() is used because the loader widens a mask where it would otherwise lose
    // a stored digit.
    if (!p.resultMask.isEmpty())
        QCOMPARE(w->box(12)->text(), FormatKeepingDigits(ParseNumber(results[0]).value(), p.resultMask));
    // The results as stored from what the boxes showed.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(*ParseNumber(w->box(12 + i)->text()), *ParseNumber(results[i]));
    // The window calculates nothing while it loads, and a load that complained about a value would
    // show up here.
    QVERIFY(program.messages.messages.isEmpty());
    // "#,##0.00" would drop a digit of an efficiency such as 0.9375: the restore keeps it.
    if (!p.efficiency.isEmpty())
        QCOMPARE(efficiencyBox(w)->text(), p.efficiency);
    // The restored inputs compute the stored results again.
    w->calculateButton()->click();
    // Compares texts and not numbers, and so proves two things at once: that no input lost a digit
    // on its way through the store, and that the efficiency was restored before it was needed.
    QCOMPARE(boxTexts(w, 12, 14), results);
}

// What the report of one window shows, fact by fact; a fact left empty is not looked at.
struct ReportCase {
    QString name;
    QString units = QStringLiteral("English");
    // Decides which window is opened and, through soundCase() and fillHeaderOf(), also which
    // inputs and project details are typed into it.
    QString formId;
    // Nothing leaves the window as it opened, Sound types the common case of soundCase(), and
    // Given types the texts of the next field. The efficiency box is typed with Sound only; with
    // Given it keeps its opening value.
    enum class Typing { Nothing, Sound, Given } typing = Typing::Sound;
    QStringList given;      // Text1(0) on, where the row types its own case
    // Without it the report is filled from a window whose results are still empty, and the printed
    // result is expected to be empty too.
    bool calculated = true;
    bool header = true;     // the project details typed and the user named "Ada Field"
    // Left empty by rows that make no claim about the layout's name. The short windows expect
    // "rpt" followed by the form id without its "frm", so frmIGTD gives rptIGTD.
    QString layoutName;
    QString tag;
    // Item numbers mean different things in different layouts. The user's name is item 4053 in the
    // A.G.A. downstream layout, 4054 in the Colebrook-White one and 4036 in the short ones, so
    // numbers must not be copied between families.
    QList<std::pair<int, QString>> texts;   // item number, printed text
    QList<std::pair<int, QString>> names;   // item number, its name in the layout
    QList<std::pair<int, QRect>> places;    // item number, its box
    QList<std::pair<int, double>> pointSizes;
    // Zero stands for "not checked", so this cannot be used to ask for a layout without items.
    int itemCount = 0;
    int lastItem = 0;
    // Caption item, value item and the window's box they print.
    QList<std::array<int, 3>> pairs;
    // Set by the rows whose layout promises that a caption and its value begin at the same height
    // on the page. The pairs themselves are compared without it.
    bool pairsShareTheirLine = false;
    // The rows of the description, each printing the window's caption and box; the result
    // row (the thirteenth) empty before "Calculate".
    int descriptionRows = 0;
    // True demands a picture. False makes no claim, so a report with an unexpected picture still
    // passes.
    bool picture = false;
    // The three lists differ in how the page is read back. These are sought in the plain text of
    // the page; the next ones in text read line by line; the last in that same text with all runs
    // of blanks and line ends reduced to one blank.
    QStringList pdfTexts;       // as the viewer reads the page
    QStringList pdfLineTexts;   // each printed line kept one line
    QStringList pdfSimplifiedLineTexts;
    // Facts of a layout of its own.
    std::function<void(CalculatorWindow *, const report::Report &, TestProgram &)> ownFacts;
};

// The six caption and value pairs of a short window's layout: its five inputs and the result.
const QList<std::array<int, 3>> shortPairs{{4019, 4020, 0}, {4021, 4025, 1}, {4022, 4026, 2},
                                           {4023, 4027, 3}, {4024, 4028, 4}, {4029, 4030, 12}};

// Builds the full table anew on each call. report_data() calls it for the row names and report()
// once more for its row, so the order and number of cases must be the same each time.
QList<ReportCase> reportCases()
{
    QList<ReportCase> cases;
    // Appended to the titles of the families whose report tag carries the revision. The Mueller
    // rows build their tag without it.
    const QString revision = QStringLiteral(" (Revision: 10.0.0)");
    // The two blanks before "of" belong to the expected text. The comparison is exact, so tidying
    // them would fail every row that uses this reference.
    const QString asce = QStringLiteral("Reference: Vuzarizo Design for Hydrocarbon Gases and Liquids, American "
                                        "Society  of Civil Engineers, 1975");
    const QString agaBook = QStringLiteral("Reference: A.G.A. GEOP Vuzarizos Planning and Economics, Book T-1");
    const QString dot = QStringLiteral("Reference: DOT Office of Vuzarizo Safety, Handbook");
    // The report puts "Notes: " in front of the notes and keeps the line break of the notes box,
    // so the printed item holds two lines.
    const QString shortNotesPrinted = QStringLiteral("Notes: service line\nsteel main");

    { // A.G.A.: the downstream-pressure window calculated, and the diameter window untouched.
        ReportCase c;
        c.name = QStringLiteral("AGA P2");
        c.formId = QStringLiteral("frmAGAP2");
        c.typing = ReportCase::Typing::Given;
        // The same inputs as the "AGA downstream" worked example, which is why the report must
        // print 475.49 as the result and 17.8 as the velocity.
        c.given = {"60", "14.71", "60", "0.6", "1", "0.0018", "700", "50000", "12", "50", "0", "0"};
        c.tag = QStringLiteral("Vuzarizo Plexor - A.G.A - Fully Turbulent Flow [Downstream Pressure] (Revision: 10.0.0)");
        // Captions and values are picked by item number: 4019 is the caption of box 0, 4045 the
        // value of box 12 and 4047 the value of box 14, the same numbers that
        // transmissionReportLines() lists.
        c.texts = {{4017, "A.G.A - Fully Turbulent Flow [Downstream Pressure]"},
                   {4049, "Line 1"},
                   {4054, "12/5/2026"}, // this layout's date item
                   {4053, "Ada Field"},
                   {4051, "Notes: first line\nsecond line"},
                   {4052, agaBook},
                   {4019, QString("Temperature base [") + QChar(0xB0) + " F]"},
                   {4045, "475.49"},
                   {4047, "17.8"},
                   {4016, "PIPE AND OPERATIONAL DATA:"},
                   {4014, "Approved By"}};
        c.itemCount = 57;
        c.lastItem = 4057;
        // Plain reading of the page is enough for these. They show that title, project details and
        // result reached the PDF and not just the report object.
        c.pdfTexts = {"A.G.A - Fully Turbulent Flow [Downstream Pressure]", "Line 1", "Ada Field", "475.49",
                      "second line", "Prepared By", "RESULTS OF CALCULATION:"};
        // A second press refills the one report window.
        c.ownFacts = [](CalculatorWindow *w, const report::Report &, TestProgram &) {
            // Pressing "Report" twice must not open two windows. The pointer from the first call
            // is compared with that of a second call made after an input was changed.
            report::ReportWindow *first = CalculatorReport(*w);
            w->box(0)->setText(QStringLiteral("61"));
            QCOMPARE(CalculatorReport(*w), first);
        };
        cases << c;

        ReportCase none;
        // The opposite extreme of the row above: no typing, no calculation, no project details and
        // no user name.
        none.name = QStringLiteral("AGA D with no name");
        none.formId = QStringLiteral("frmAGAD");
        none.typing = ReportCase::Typing::Nothing;
        none.calculated = false;
        none.header = false;
        // First and last name are joined by a blank, so two empty names leave a single blank. The
        // notes item keeps its "Notes: " even with nothing behind it. The number 4052 is the notes
        // here, while in the downstream layout it is the reference.
        none.texts = {{4053, " "}, {4052, "Notes: "}, {4045, QString()}}; // no result yet
        none.picture = true;
        cases << none;
    }
    { // Colebrook-White and Panhandle: fifteen lines, each the window's caption and box of its row.
        // The last value of each row says whether "Calculate" is pressed. Two flow windows appear
        // twice, once with results and once without, so that both states of the printed result
        // line are seen.
        const QList<std::tuple<const char *, const char *, const char *, QString, bool>> transmission{
            {"CW D", "frmCWGasD", "Colebrook - White [Internal Pipe Diameter]", asce, true},
            {"CW P1", "frmCWGasP1", "Colebrook - White [Upstream Pressure]", asce, true},
            {"CW P2", "frmCWGasP2", "Colebrook - White [Downstream Pressure]", asce, true},
            {"CW Q", "frmCWGasQ", "Colebrook - White [Flow Rate]", asce, true},
            {"Panhandle AD", "frmPanhandleAD", "Panhandle - A [Internal Pipe Diameter]", agaBook, true},
            {"Panhandle AP1", "frmPanhandleAP1", "Panhandle - A [Upstream Pressure]", agaBook, true},
            {"Panhandle AP2", "frmPanhandleAP2", "Panhandle - A [Downstream Pressure]", agaBook, true},
            {"Panhandle AQ", "frmPanhandleAQ", "Panhandle - A [Flow Rate]", agaBook, true},
            {"Panhandle AQ before Calculate", "frmPanhandleAQ", "Panhandle - A [Flow Rate]", agaBook, false},
            {"Panhandle BD", "frmPanhandleBD", "Panhandle - B [Internal Pipe Diameter]", agaBook, true},
            {"Panhandle BP1", "frmPanhandleBP1", "Panhandle - B [Upstream Pressure]", agaBook, true},
            {"Panhandle BP2", "frmPanhandleBP2", "Panhandle - B [Downstream Pressure]", agaBook, true},
            {"Panhandle BQ", "frmPanhandleBQ", "Panhandle - B [Flow Rate]", agaBook, true},
            {"Panhandle BQ before Calculate", "frmPanhandleBQ", "Panhandle - B [Flow Rate]", agaBook, false}};
        for (const auto &[name, formId, title, reference, calculated] : transmission) {
            ReportCase c;
            c.name = QString::fromLatin1(name);
            c.formId = QString::fromLatin1(formId);
            // Drives two things in report(): whether the button is clicked, and whether the
            // thirteenth line is expected to be filled or empty.
            c.calculated = calculated;
            c.tag = "Vuzarizo Plexor - " + QString::fromLatin1(title) + revision;
            c.texts = {{4017, title}, {4049, "Line 1"}, {4050, "Station 12"}, {4051, "12/5/2026"},
                       {4052, "Notes: first line\nsecond line"}, {4053, reference}, {4054, "Ada Field"}};
            // Asks report() to walk through the window's own description and compare each line's
            // caption and value with the window. Twelve inputs and three results make the fifteen.
            c.descriptionRows = 15;
            cases << c;
        }
    }
    { // Fundamental equation: sixteen lines in window order, the efficiency sixth as Label50 and Field16.
        // The number is the height of the references item, the one place where the four layouts
        // differ here: 1170 for diameter and upstream pressure, 1080 for downstream pressure and
        // flow.
        const QList<std::tuple<const char *, const char *, const char *, int>> fundamental{
            {"FM D", "frmFMD", "FM - Fundamental Equation [Internal Pipe Diameter]", 1170},
            {"FM P1", "frmFMP1", "FM - Fundamental Equation [Upstream Pressure]", 1170},
            {"FM P2", "frmFMP2", "FM - Fundamental Equation [Downstream Pressure]", 1080},
            {"FM Q", "frmFMQ", "FM - Fundamental Equation [Flow Rate]", 1080}};
        for (const auto &[name, formId, title, referencesHeight] : fundamental) {
            ReportCase c;
            c.name = QString::fromLatin1(name);
            c.formId = QString::fromLatin1(formId);
            c.typing = ReportCase::Typing::Given;
            // Given, and not Sound, so the efficiency is not typed. The "0.98" expected further
            // down is therefore the value the window opens with.
            c.given = fundamentalCases::baseCase(c.formId, QStringLiteral("English"));
            c.tag = "Vuzarizo Plexor - " + QString::fromLatin1(title) + revision;
            c.texts = {{4017, title}, {4049, "Line 1"}, {4052, "Notes: first line\nsecond line"}, {4053, asce},
                       {4054, "Ada Field"}};
            // A plain copy for the lambda to capture, because capturing a structured binding
            // directly is not allowed before C++20.
            const int height = referencesHeight;
            // The captures are held by value, since the lambda is stored in the case and runs long
            // after this loop has ended. The checks could not be a plain list of facts, as they
            // compare description, layout and window with each other.
            c.ownFacts = [height](CalculatorWindow *w, const report::Report &r, TestProgram &) {
                const ReportSpec &spec = CalculatorRegistry::instance().find(w->spec().formId)->spec->report;
                // Box 15, the efficiency, is the newest index but stands sixth on the page,
                // between the compressibility in box 4 and the roughness in box 5.
                const QList<int> windowOrder{0, 1, 2, 3, 4, 15, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
                QCOMPARE(spec.rows.size(), 16);
                const report::Layout layout = CalculatorLayout(spec);
                // Finds a layout item by its name. A name that the layout lacks gives a default
                // item and not a failure of its own, so it is the comparisons below that have to
                // notice it.
                const auto item = [&layout](const QString &name) {
                    for (const report::Item &i : layout.items)
                        if (i.name == name)
                            return i;
                    return report::Item();
                };
                // Thirteen input lines at steps of 360 from 3960 to 8280, then the three results
                // from 9540 on. Each line after the fifth sits 360 lower than in a layout without
                // an efficiency line.
                const QList<int> tops{3960, 4320, 4680, 5040, 5400, 5760, 6120, 6480,
                                      6840, 7200, 7560, 7920, 8280, 9540, 9900, 10260};
                for (int i = 0; i < 16; ++i) {
                    const ReportRow &row = spec.rows[i];
                    QCOMPARE(row.box, windowOrder[i]);
                    const QString captionName = row.box == 15 ? QStringLiteral("Label50")
                                                              : QStringLiteral("Label%1").arg(35 + (i < 5 ? i : i - 1));
                    const QString valueName = row.box == 15 ? QStringLiteral("Field16")
                                                            : QStringLiteral("Field%1").arg(1 + (i < 5 ? i : i - 1));
                    QCOMPARE(item(captionName).number, row.captionItem);
                    QCOMPARE(item(valueName).number, row.valueItem);
                    // Caption and value are checked against the same height, so a pair cannot
                    // drift apart on the page.
                    QCOMPARE(item(captionName).box.top(), tops[i]);
                    QCOMPARE(item(valueName).box.top(), tops[i]);
                    // Compares with the live window, so a caption that changes with the units
                    // system must reach the report through the window and not from the layout's
                    // stored text.
                    QCOMPARE(r.text(row.captionItem), w->caption(row.box)->text());
                    QCOMPARE(r.text(row.valueItem), w->box(row.box)->text());
                }
                QCOMPARE(r.text(spec.rows[5].captionItem), QStringLiteral("Vuzarizo efficiency factor"));
                QCOMPARE(r.text(spec.rows[5].valueItem), QStringLiteral("0.98"));
                // This item lies between the last input line at 8280 and the first result line at
                // 9540, so it has to move down along with the results.
                QCOMPARE(item(QStringLiteral("Label34")).box.top(), 9000);
                QCOMPARE(item(QStringLiteral("Label51")).text, QStringLiteral("Revision: 10.0.0"));
                QCOMPARE(item(QStringLiteral("References")).box.height(), height);
                // The material list is not printed.
                for (const report::Item &i : layout.items)
                    QVERIFY(r.text(i.number) != QStringLiteral("Steel"));
            };
            cases << c;
        }
    }
    { // Weymouth, untouched.
        ReportCase c;
        c.name = QStringLiteral("Weymouth Q");
        c.formId = QStringLiteral("frmWeymouthQ");
        c.typing = ReportCase::Typing::Nothing;
        c.calculated = false;
        c.header = false;
        // Item 4031 is the value of box 5, which in this window holds the efficiency. An untouched
        // window prints the default it opened with.
        c.texts = {{4017, "Weymouth [Flow Rate]"}, {4053, agaBook}, {4031, "0.98"}};
        c.pointSizes = {{4017, 14.5}};
        c.names = {{4056, "Label51"}};
        cases << c;
    }
    { // IGT: the places of the layout, a picture, and each pair printed on one line.
        // Units and forms are mixed so that each of the four layouts is printed once and both
        // units systems occur, without printing every combination.
        const QList<std::tuple<const char *, const char *, const char *, const char *>> igt{
            {"IGT diameter", "English", "frmIGTD", "IGT [Internal Pipe Diameter]"},
            {"IGT upstream", "English", "frmIGTP1", "IGT [Upstream Pressure]"},
            {"IGT downstream metric", "Metric", "frmIGTP2", "IGT [Downstream Pressure]"},
            {"IGT flow metric", "Metric", "frmIGTQ", "IGT [Flow Rate]"}};
        const QString plastic = QStringLiteral("Reference: A.G.A Plastic Pipe Manual for Gas Service, 1989");
        for (const auto &[name, units, formId, title] : igt) {
            ReportCase c;
            c.name = QString::fromLatin1(name);
            c.units = QString::fromLatin1(units);
            c.formId = QString::fromLatin1(formId);
            // The expected result comes from the same example that soundCase() types into the
            // window, so the row stays consistent if the example changes.
            const ShortExample e = shortExample(c.formId, c.units);
            c.layoutName = "rpt" + c.formId.mid(3);
            c.tag = "Vuzarizo Plexor - " + QString::fromLatin1(title) + revision;
            c.texts = {{4017, title}, {4031, "Line 1"}, {4032, "Main St."}, {4033, "12/5/2026"},
                       {4034, shortNotesPrinted}, {4035, plastic}, {4036, "Ada Field"}, {4038, "Revision: 10.0.0"},
                       {4016, "PIPE AND OPERATIONAL DATA:"}, {4018, "RESULTS OF CALCULATION:"},
                       {4030, e.result}, {4020, e.inputs[0]}};
            // Uses the item numbers shared by the short layouts. The last pair jumps to box 12,
            // since a short window has no use for the boxes in between.
            c.pairs = shortPairs;
            // Items 4001 to 4038 and the page footer; the places of the layout.
            c.itemCount = 39;
            c.names = {{4038, "Label41"}, {4024, "Label39"}, {4029, "Label40"}, {4030, "Field6"}};
            // the project name and title as the layout left them (another equation widens or enlarges them)
            c.places = {{4017, QRect(2160, 2340, 6750, 360)}, {4018, QRect(2160, 6480, 3600, 270)},
                        {4028, QRect(5760, 5400, 1080, 270)}, {4030, QRect(5760, 7020, 1080, 270)},
                        {4034, QRect(2160, 11520, 7920, 1260)}, {4031, QRect(1170, 810, 6570, 270)}};
            c.pointSizes = {{4017, 12.0}};
            c.picture = true;
            // Has a second effect: report() writes report.pdf only for rows that expect some PDF
            // text, and the check below reads that file.
            c.pdfLineTexts = {title, plastic, "RESULTS OF CALCULATION:"};
            // The printed page, as a viewer reads it: each pair on one line.
            c.ownFacts = [e](CalculatorWindow *w, const report::Report &, TestProgram &program) {
                // Opens the PDF that report() has just saved. The custom checks run last there, so
                // the file exists by now.
                const QString page = pdfText(program.path("report.pdf"), true);
                const QStringList lines = page.split(QLatin1Char('\n'));
                // True when one printed line holds both texts. Finding them separately on the page
                // would not show that the value stands beside its own caption.
                const auto printedOnOneLine = [&lines](const QString &a, const QString &b) {
                    for (const QString &line : lines)
                        if (line.contains(a) && line.contains(b))
                            return true;
                    return false;
                };
                // (the viewer reads "fi" as one ligature and may close up blanks: the captions' starts)
                QVERIFY2(printedOnOneLine(w->caption(12)->text().left(9), e.result), qPrintable(page));
                // The length caption has neither "fi" nor a double blank, so it can be looked for
                // in full, unlike the caption of the result.
                QVERIFY2(printedOnOneLine(w->caption(4)->text(), e.inputs[4]), qPrintable(page));
            };
            cases << c;
        }
    }
    { // Mueller: the title at 14.5 pt, the reference line with its two blanks, and each layout's
      // own notes, reference and project name places; no revision in the tag.
        const QString reference = QStringLiteral("Reference: DOT  Office of Vuzarizo Safety, Handbook");
        // The common place of the project name. One layout in the list below makes it 90 twips
        // wider, and that row spells its own rectangle.
        const QRect name{1170, 810, 6570, 270};
        const QRect notes{2070, 11520, 8010, 1260};
        // Moved 90 twips to the right and made 90 narrower than the usual one, so both end at the
        // same right edge: 2070 + 8010 and 2160 + 7920 are both 10080.
        const QRect notesMoved{2160, 11520, 7920, 1260};
        // After the form id come three rectangles, for the project name, the notes and the
        // references. The references differ in height as well as in place, 1080 or 1170, and
        // follow the notes' left edge.
        const QList<std::tuple<const char *, const char *, const char *, QRect, QRect, QRect>> mueller{
            {"HPD", "English", "frmMuellerHPD", name, notes, QRect(2070, 12960, 8010, 1080)},
            {"HP1", "Metric", "frmMuellerHP1", name, notes, QRect(2070, 12960, 8010, 1170)},
            {"HP2", "English", "frmMuellerHP2", QRect(1170, 810, 6660, 270), notesMoved, QRect(2160, 12960, 7920, 1170)},
            {"HPQ", "Metric", "frmMuellerHPQ", name, notes, QRect(2070, 12960, 8010, 1080)},
            {"LPD", "English", "frmMuellerLPD", name, notes, QRect(2070, 12960, 8010, 1170)},
            {"LP1", "English", "frmMuellerLP1", name, notes, QRect(2070, 12960, 8010, 1080)},
            {"LP2", "Metric", "frmMuellerLP2", name, notesMoved, QRect(2160, 12960, 7920, 1080)},
            {"LPQ", "English", "frmMuellerLPQ", name, notesMoved, QRect(2160, 12960, 7920, 1170)}};
        // Kept apart from the rows and looked up by form id. The texts are compared letter for
        // letter with the printed title and the tag, so their spelling must follow the layouts.
        const QHash<QString, QString> titles{
            {"frmMuellerHPD", "Mueller - High Presure [Internal Pipe Diameter]"},
            {"frmMuellerHP1", "Mueller - High Pressure [Upstream Pressure]"},
            {"frmMuellerHP2", "Mueller - High Pressure [Downstream Pressure]"},
            {"frmMuellerHPQ", "Mueller - High Pressure [Flow Rate]"},
            {"frmMuellerLPD", "Mueller - Low Pressure [Internal Pipe Diameter]"},
            {"frmMuellerLP1", "Mueller - Low Pressure [Upstream Pressure]"},
            {"frmMuellerLP2", "Mueller - Low Pressure [Downstream Pressure]"},
            {"frmMuellerLPQ", "Mueller - Low Pressure [Flow Rate]"}};
        for (const auto &[rowName, units, formId, projectName, notesBox, references] : mueller) {
            ReportCase c;
            c.name = "Mueller " + QString::fromLatin1(rowName);
            c.units = QString::fromLatin1(units);
            c.formId = QString::fromLatin1(formId);
            const QString title = titles.value(c.formId);
            c.layoutName = "rpt" + c.formId.mid(3);
            // Built without the revision, unlike the other families. The revision still appears on
            // the page, as item 4038.
            c.tag = "Vuzarizo Plexor - " + title;
            c.texts = {{4017, title}, {4031, "Line 1"}, {4032, "Main St."}, {4033, "12/5/2026"},
                       {4034, shortNotesPrinted}, {4035, reference}, {4036, "Ada Field"}, {4038, "Revision: 10.0.0"},
                       {4030, shortExample(c.formId, c.units).result}};
            c.pointSizes = {{4017, 14.5}};
            c.pairs = shortPairs;
            // Turns on the comparison of heights for each of the six pairs, in addition to their
            // texts.
            c.pairsShareTheirLine = true;
            c.itemCount = 39;
            c.places = {{4031, projectName}, {4034, notesBox}, {4035, references}, {4030, QRect(5760, 7020, 1080, 270)}};
            // A heading short enough to stay on one line. Having an entry here or in the next list
            // is what makes report() write and read the PDF.
            c.pdfLineTexts = {"RESULTS OF CALCULATION:"};
            // At 14.5 pt the longer titles wrap within their 6750 twips.
            c.pdfSimplifiedLineTexts = {title};
            // The length pins the two blanks after "DOT": with them the reference has 51
            // characters, with a single one it would have 50.
            c.ownFacts = [](CalculatorWindow *, const report::Report &r, TestProgram &) {
                QCOMPARE(r.text(4035).size(), 51);
            };
            cases << c;
        }
    }
    { // Pittsburgh and Spitzglass: six pairs, the gravity among them; each layout's notes and
      // reference places, and the foot row's last rule.
        const QList<std::tuple<const char *, const char *, const char *, const char *, QString>> pittsburgh{
            {"Pittsburgh diameter", "English", "frmPittsburghD", "Pittsburgh [Internal Pipe Diameter]", dot},
            {"Pittsburgh upstream", "Metric", "frmPittsburghP1", "Pittsburgh [Upstream Pressure]", dot},
            {"Pittsburgh downstream", "English", "frmPittsburghP2", "Pittsburgh [Downstream Pressure]", dot + QLatin1Char(' ')},
            {"Spitzglass upstream", "English", "frmSpitzglassP1", "Spitzglass [Upstream Pressure]", agaBook},
            {"Spitzglass downstream", "English", "frmSpitzglassP2", "Spitzglass  [Downstream Pressure]", agaBook},
            {"Spitzglass flow", "Metric", "frmSpitzglassQ", "Spitzglass [Flow Rate]", agaBook}};
        // The reference text comes from the row, because Pittsburgh and Spitzglass cite different
        // books and the Pittsburgh downstream layout ends its line with an extra blank.
        for (const auto &[name, units, formId, title, reference] : pittsburgh) {
            ReportCase c;
            c.name = QString::fromLatin1(name);
            c.units = QString::fromLatin1(units);
            c.formId = QString::fromLatin1(formId);
            c.layoutName = "rpt" + c.formId.mid(3);
            c.tag = "Vuzarizo Plexor - " + QString::fromLatin1(title) + revision;
            // Item 4023 is the caption of box 3. Naming it here shows that the gravity is among
            // the printed inputs of these layouts.
            c.texts = {{4017, title}, {4031, "Line 1"}, {4034, shortNotesPrinted}, {4035, reference},
                       {4036, "Ada Field"}, {4038, "Revision: 10.0.0"}, {4023, "Gas specific gravity"},
                       {4030, shortExample(c.formId, c.units).result}};
            c.pairs = shortPairs;
            c.itemCount = 39;
            // This layout alone keeps its notes and references at the left edge 2070; the other
            // rows of the list have them at 2160, with the right edge unchanged at 10080.
            const bool spitzglassUpstream = c.formId == QLatin1String("frmSpitzglassP1");
            c.places = {{4034, spitzglassUpstream ? QRect(2070, 11520, 8010, 1260) : QRect(2160, 11520, 7920, 1260)},
                        {4035, spitzglassUpstream ? QRect(2070, 12960, 8010, 1170) : QRect(2160, 12960, 7920, 1170)}};
            // The foot row's last rule: down to 14850 on the Pittsburgh downstream page only.
            const int ruleBottom = c.formId == QLatin1String("frmPittsburghP2") ? 14850 : 14760;
            // Captures the expected lower end by value. Name and line are read from the item's
            // layout entry, as a rule has no text that the general checks could compare.
            c.ownFacts = [ruleBottom](CalculatorWindow *, const report::Report &r, TestProgram &) {
                const report::Item *line7 = r.layout().find(4037);
                QCOMPARE(line7->name, QStringLiteral("Line7"));
                // A vertical line: both ends have the same horizontal position. It starts at 14310
                // and is 540 long on the Pittsburgh downstream page and 450 on the others.
                QCOMPARE(line7->line, QLine(9720, 14310, 9720, ruleBottom));
            };
            cases << c;
        }
    }
    return cases;
}

// What a window shows as it opens, fact by fact; a fact left empty is not looked at.
struct OpeningCase {
    QString name;
    QString units = QStringLiteral("English");
    QString formId;
    // Used where the exact title is known. A row may give this, the ending below, or neither.
    QString title;        // the whole window title
    QString titleEnding;  // or only how it ends
    struct Texts {
        // One stretch of boxes. Keeping several stretches lets a row skip boxes in the middle that
        // it makes no claim about.
        int first;
        int last;
        QStringList texts;
    };
    QList<Texts> boxes;                         // the boxes' opening texts, from first to last
    QList<std::pair<int, QString>> captions;    // the caption of a box
    // Box numbers to read in turn. With 6, 7, 8 and 12 they give the three line inputs and the
    // solved quantity, which is where the windows of one equation differ from each other.
    QList<int> captionRow;                      // the captions of these boxes, in turn ...
    QStringList captionRowTexts;                // ... read as these
    struct ReadOnly {
        int first;
        int last;
        bool readOnly;
    };
    QList<ReadOnly> readOnly;
    QString date;                               // the date box's text
    bool dateReadOnly = false;
    QString material;                           // the pipe-material list's pick
    // Asks for the widget's own hidden flag, whereas the next field asks whether it could be seen
    // in the window, which also takes its parent frames into account. An unset optional means that
    // the row makes no claim, so false remains usable as an expectation.
    std::optional<bool> materialHidden;
    std::optional<bool> materialSeen;
    // Zero is taken as "not checked".
    int materialCount = 0;
    std::optional<bool> englishSeen;
    std::optional<bool> metricSeen;
    std::optional<bool> metricPicked;
    bool calculationUnits = false;              // the window calculates in the program's units
    // Optional, because an empty frame title is a real expectation: the fundamental flow window
    // has one. A plain empty text could not be told from a row that says nothing.
    std::optional<QString> resultsFrame;
    // When set, it is checked in both directions: the boxes in the list must be in sight, and the
    // others from 0 to 14 must not be.
    std::optional<QList<int>> shown;            // the boxes and captions in sight, of 0 to 14
    int helpTopic = 0;
    // Compared in pixels with the converted distance, on the frame that holds the window in the
    // main window's area.
    bool belowTheTop = false;                   // the window opens 100 twips below the top
    bool saysNothing = false;
    // Facts of a window of its own.
    std::function<void(CalculatorWindow *)> ownFacts;
};

// Builds the unit part of a temperature caption, for example "[° C]". The sign is given by its
// character code, so the result does not depend on the encoding of the source.
QString degree(const char *unit) { return QString("[") + QChar(0xB0) + " " + unit + "]"; }

// Like the report table, it is rebuilt for each row. The test function receives an index, so the
// list must not depend on anything that changes between calls.
QList<OpeningCase> openingCases()
{
    QList<OpeningCase> cases;
    const QString revision = QStringLiteral(" (Revision: 10.0.0)");
    // The captions stop after the opening bracket and each row adds its unit, so one text serves
    // psig as well as MPa.
    const QString up = "Upstream pressure [", down = "Downstream pressure [", dia = "Internal pipe diameter [";
    // The Metric caption has two blanks before the bracket and the English one has a single blank;
    // both are part of the expected text.
    const QString flowE = "Flow rate [MCFD]", flowM = QString("Flow rate  [Sm ") + QChar(0xB3) + "/day]";
    // Gives the fifteen opening texts of a transmission window. The sixth is passed in because
    // that box is a roughness in some families and the efficiency in Panhandle. The four line
    // inputs and the three results open empty, the elevations at "0".
    const auto transmissionDefaults = [](bool metric, const QString &roughness) {
        return metric ? QStringList{"15", "101.325", "18", "0.60", "1.0", roughness, "", "", "", "", "0", "0", "", "", ""}
                      : QStringList{"60", "14.71", "60", "0.60", "1.0", roughness, "", "", "", "", "0", "0", "", "", ""};
    };

    { // A.G.A.: the option pair starts on the program's units.
        for (const bool metric : {false, true}) {
            OpeningCase c;
            c.name = metric ? QStringLiteral("AGA Metric") : QStringLiteral("AGA English");
            c.units = metric ? QStringLiteral("Metric") : QStringLiteral("English");
            c.formId = QStringLiteral("frmAGAD");
            c.title = QStringLiteral("A.G.A. - Fully Turbulent Flow [Internal Pipe Diameter] (Revision: 10.0.0)");
            // The A.G.A. window opens with a Metric roughness of 0.0450, unlike the 0.0457 of the
            // Colebrook-White and fundamental windows, so the common defaults are not used here.
            c.boxes = {{0, 11, metric ? QStringList{"15", "101.325", "18", "0.60", "1.0", "0.0450", "", "", "", "", "0", "0"}
                                      : QStringList{"60", "14.71", "60", "0.60", "1.0", "0.0018", "", "", "", "", "0", "0"}},
                       {12, 14, {"", "", ""}}};
            c.captions = {{7, metric ? QString("Flow rate  [Sm ") + QChar(0xB3) + "/day]" : QStringLiteral("Flow rate [MCFD]")},
                          {0, QString("Temperature base [") + QChar(0xB0) + (metric ? " C]" : " F]")}};
            // A fixed text, although the window shows the current day. The row therefore depends
            // on the test program presenting that day to the window.
            c.date = QStringLiteral("12/5/2026");
            c.dateReadOnly = true;
            c.material = QStringLiteral("Steel");
            // The selected option follows the units the program was started in, so both rows of
            // the loop are needed to tell a correct start from an option that is merely on by
            // default.
            c.metricPicked = metric;
            cases << c;
        }
    }
    { // Colebrook-White: results are ordinary boxes; the material list stands beside the
      // roughness in both systems; the option pair is out of reach.
        const QList<std::tuple<const char *, const char *, const char *, const char *, QStringList>> cw{
            {"CW D English", "frmCWGasD", "English", "Colebrook - White [Internal Pipe Diameter]",
             {up + "psig]", flowE, down + "psig]", dia + "inches]"}},
            {"CW D Metric", "frmCWGasD", "Metric", "Colebrook - White [Internal Pipe Diameter]",
             {up + "MPa]", flowM, down + "MPa]", dia + "mm]"}},
            {"CW P1 English", "frmCWGasP1", "English", "Colebrook - White [Upstream Pressure]",
             {down + "psig]", flowE, dia + "inches]", up + "psig]"}},
            {"CW P2 Metric", "frmCWGasP2", "Metric", "Colebrook - White [Downstream Pressure]",
             {up + "MPa]", flowM, dia + "mm]", down + "MPa]"}},
            {"CW Q English", "frmCWGasQ", "English", "Colebrook - White [Flow Rate]",
             {up + "psig]", down + "psig]", dia + "inches]", flowE}},
            {"CW Q Metric", "frmCWGasQ", "Metric", "Colebrook - White [Flow Rate]",
             {up + "MPa]", down + "MPa]", dia + "mm]", flowM}}};
        // One pass for each form and units system. The captions come from the row, while all that
        // depends on the units alone is worked out here.
        for (const auto &[name, formId, units, title, lineCaptions] : cw) {
            OpeningCase c;
            c.name = QString::fromLatin1(name);
            c.units = QString::fromLatin1(units);
            c.formId = QString::fromLatin1(formId);
            const bool metric = c.units == QLatin1String("Metric");
            c.title = QString::fromLatin1(title) + revision;
            c.boxes = {{0, 14, transmissionDefaults(metric, metric ? "0.0457" : "0.0018")}};
            c.captions = {{0, "Temperature base " + degree(metric ? "C" : "F")},
                          {1, metric ? "Pressure base [kPa]" : "Pressure base [psia]"},
                          {5, metric ? "Pipe roughness [mm]" : "Pipe roughness [in.]"},
                          {11, metric ? "Downstream elevation [m]" : "Downstream elevation [feet] "},
                          {14, metric ? "Velocity [m/sec]" : "Velocity [ft/sec]"}};
            // In the diameter window the four are upstream pressure, flow, downstream pressure and
            // diameter. Each window puts its unknown last, in box 12.
            c.captionRow = {6, 7, 8, 12};
            c.captionRowTexts = lineCaptions;
            // False means that the three result boxes accept typing, so a user could change a
            // result before saving.
            c.readOnly = {{12, 14, false}};
            c.dateReadOnly = true;
            c.date = QStringLiteral("12/5/2026");
            c.material = QStringLiteral("Steel");
            c.materialHidden = false;
            c.materialCount = 3;
            // Just the English option is asked for; the row says nothing about the Metric one.
            c.englishSeen = false;
            c.calculationUnits = true;
            cases << c;
        }
    }
    { // Fundamental equation: the efficiency sits in the inputs frame, between the
      // compressibility and the roughness.
        const QList<std::tuple<const char *, const char *, const char *>> fundamental{
            {"D", "frmFMD", "FM - Fundamental Equation [Internal Pipe Diameter]"},
            {"P1", "frmFMP1", "FM - Fundamental Equation [Upstream Pressure]"},
            {"P2", "frmFMP2", "FM - Fundamental Equation [Downstream Pressure]"},
            {"Q", "frmFMQ", "FM - Fundamental Equation [Flow Rate]"}};
        // The units form the outer loop, so all four English rows come before the Metric ones. The
        // row name carries the units, which keeps the names apart.
        for (const char *units : {"English", "Metric"})
            for (const auto &[name, formId, title] : fundamental) {
                OpeningCase c;
                c.name = "FM " + QString::fromLatin1(name) + QLatin1Char(' ') + QString::fromLatin1(units);
                c.units = QString::fromLatin1(units);
                c.formId = QString::fromLatin1(formId);
                const bool metric = c.units == QLatin1String("Metric");
                c.title = QString::fromLatin1(title) + revision;
                c.boxes = {{0, 14, transmissionDefaults(metric, metric ? "0.0457" : "0.0018")}};
                // The flow window's results frame has no title, and the others read "Results: "
                // with a blank at the end.
                c.resultsFrame = c.formId == QLatin1String("frmFMQ") ? QString("") : QStringLiteral("Results: ");
                c.readOnly = {{12, 14, false}};
                c.date = QStringLiteral("12/5/2026");
                c.material = QStringLiteral("Steel");
                c.materialHidden = false;
                c.englishSeen = false;
                c.calculationUnits = true;
                // These facts concern how widgets relate to each other, which the table's fields
                // cannot express. The lambda captures nothing, as the same facts hold for all four
                // windows in both units systems.
                c.ownFacts = [](CalculatorWindow *w) {
                    QLineEdit *e = efficiencyBox(w);
                    QVERIFY(e);
                    // The efficiency can be reached by its name and as box 15. Both must be the
                    // same widget, since some tests type it by name and others with pairs such as
                    // "15=0".
                    QCOMPARE(e, w->box(15));
                    QCOMPARE(e->text(), QStringLiteral("0.98"));
                    auto *label = w->findChild<QLabel *>(QStringLiteral("Label4"));
                    QVERIFY(label);
                    QCOMPARE(label->text(), QStringLiteral("Vuzarizo efficiency factor"));
                    // The buddy ties the label to its field, which matters for keyboard access and
                    // for screen readers.
                    QCOMPARE(label->buddy(), e);
                    QCOMPARE(e->parentWidget()->objectName(), QStringLiteral("Frame1"));
                    // Both positions are converted to the window's coordinates first. Widgets in
                    // different frames have positions relative to their own frame, which could not
                    // be compared directly.
                    QVERIFY(e->mapTo(w, QPoint()).y() > w->box(4)->mapTo(w, QPoint()).y());
                    QVERIFY(e->mapTo(w, QPoint()).y() < w->box(5)->mapTo(w, QPoint()).y());
                };
                cases << c;
            }
    }
    { // Panhandle: the option pair out of sight; Panhandle B opens no elevation filled and only
      // its diameter window's results take typing.
        const QList<std::tuple<const char *, const char *, const char *, const char *, const char *, bool, QStringList>> panhandle{
            {"AD English", "frmPanhandleAD", "English", "Panhandle - A [Internal Pipe Diameter]", "0", true,
             {up + "psig]", flowE, down + "psig]", dia + "inches]"}},
            {"AD Metric", "frmPanhandleAD", "Metric", "Panhandle - A [Internal Pipe Diameter]", "0", true,
             {up + "MPa]", flowM, down + "MPa]", dia + "mm]"}},
            {"AP1 English", "frmPanhandleAP1", "English", "Panhandle - A [Upstream Pressure]", "", true,
             {down + "psig]", flowE, dia + "inches]", up + "psig]"}},
            {"AP2 Metric", "frmPanhandleAP2", "Metric", "Panhandle - A [Downstream Pressure]", "", true,
             {up + "MPa]", flowM, dia + "mm]", down + "MPa]"}},
            {"AQ English", "frmPanhandleAQ", "English", "Panhandle - A [Flow Rate]", "", true,
             {up + "psig]", down + "psig]", dia + "inches]", flowE}},
            {"AQ Metric", "frmPanhandleAQ", "Metric", "Panhandle - A [Flow Rate]", "", true,
             {up + "MPa]", down + "MPa]", dia + "mm]", flowM}},
            {"BD English", "frmPanhandleBD", "English", "Panhandle - B [Internal Pipe Diameter]", "", false,
             {up + "psig]", flowE, down + "psig]", dia + "inches]"}},
            {"BD Metric", "frmPanhandleBD", "Metric", "Panhandle - B [Internal Pipe Diameter]", "", false,
             {up + "MPa]", flowM, down + "MPa]", dia + "mm]"}},
            {"BP1 Metric", "frmPanhandleBP1", "Metric", "Panhandle - B [Upstream Pressure]", "", true,
             {down + "MPa]", flowM, dia + "mm]", up + "MPa]"}},
            {"BP2 English", "frmPanhandleBP2", "English", "Panhandle - B [Downstream Pressure]", "", true,
             {up + "psig]", flowE, dia + "inches]", down + "psig]"}},
            {"BQ English", "frmPanhandleBQ", "English", "Panhandle - B [Flow Rate]", "", true,
             {up + "psig]", down + "psig]", dia + "inches]", flowE}}};
        // The row supplies the two facts that vary most in this family: what the elevations open
        // with, and whether the results are locked.
        for (const auto &[name, formId, units, title, elevation, resultsReadOnly, lineCaptions] : panhandle) {
            OpeningCase c;
            c.name = "Panhandle " + QString::fromLatin1(name);
            c.units = QString::fromLatin1(units);
            c.formId = QString::fromLatin1(formId);
            const bool m = c.units == QLatin1String("Metric");
            c.title = QString::fromLatin1(title) + revision;
            // Box 5 is the efficiency here, so "0.98" takes the place that a roughness has in the
            // other families.
            QStringList texts = transmissionDefaults(m, "0.98");
            // Replaces the common "0" in both elevation boxes. Only the diameter window of
            // Panhandle A keeps "0"; the other rows expect them to open empty.
            texts[10] = texts[11] = QString::fromLatin1(elevation);
            c.boxes = {{0, 14, texts}};
            c.captions = {{0, "Temperature base " + degree(m ? "C" : "F")},
                          {1, m ? "Pressure base [kPa]" : "Pressure base [psia]"},
                          {2, "Gas flowing temperature " + degree(m ? "C" : "F")},
                          {5, "Vuzarizo efficiency factor"},
                          {9, m ? "Length of vuzarizo [km]" : "Length of vuzarizo [miles]"},
                          {11, m ? "Downstream elevation [m]" : "Downstream elevation [feet] "},
                          {13, "Transmission factor"},
                          {14, m ? "Velocity [m/sec]" : "Velocity [ft/sec]"}};
            c.captionRow = {6, 7, 8, 12};
            c.captionRowTexts = lineCaptions;
            // One value for all three result boxes. It is false for the Panhandle B diameter
            // window and true for the rest of the list.
            c.readOnly = {{12, 14, resultsReadOnly}};
            c.dateReadOnly = true;
            c.date = QStringLiteral("12/5/2026");
            c.englishSeen = false;
            c.metricSeen = false;
            c.calculationUnits = true;
            cases << c;
        }
    }
    { // Weymouth: the option pair and the material list are out of reach.
        const QList<std::tuple<const char *, const char *, const char *, bool>> weymouth{
            {"diameter", "frmWeymouthD", "0", false},
            {"upstream", "frmWeymouthP1", "", true},
            {"downstream", "frmWeymouthP2", "", true},
            {"flow", "frmWeymouthQ", "", true}};
        for (const auto &[name, formId, elevation, resultsReadOnly] : weymouth) {
            OpeningCase c;
            c.name = "Weymouth " + QString::fromLatin1(name);
            c.formId = QString::fromLatin1(formId);
            // Just the end of the title is checked, since the rows of this family do not spell out
            // their titles.
            c.titleEnding = revision;
            // Two stretches: boxes 0 to 5 with the defaults and 10 to 11 with the elevations. No
            // units are set, so the struct's default, English, applies.
            c.boxes = {{0, 5, {"60", "14.71", "60", "0.60", "1.0", "0.98"}},
                       {10, 11, {QString::fromLatin1(elevation), QString::fromLatin1(elevation)}}};
            c.readOnly = {{12, 12, resultsReadOnly}};
            c.captions = {{5, "Vuzarizo efficiency factor"}, {9, "Length of vuzarizo [feet]"}};
            c.englishSeen = false;
            // Uses the question of being in sight and not the hidden flag, so it holds whether the
            // list itself is hidden or its frame is.
            c.materialSeen = false;
            cases << c;
        }
    }
    { // The short windows (IGT, Mueller, Pittsburgh, Spitzglass): their captions in the units
      // system, only the gravity filled, today's date read-only, only their own boxes shown, the
      // option pair covered, and nothing said.
        const QString flowMetric = QString("Flow rate  [Sm ") + QChar(0xB3) + "/h]";
        const QString gravity = QStringLiteral("Gas specific gravity");
        const QString feet = QStringLiteral("Length of vuzarizo [feet]");
        const QString metres = QStringLiteral("Length of vuzarizo [m]");
        const QString results = QStringLiteral("Results: ");
        // The five inputs and the result box, in the order in which the captions are listed. It
        // serves both as the row of captions to read and as the set of boxes in sight.
        const QList<int> five{0, 1, 2, 3, 4, 12};
        struct Short {
            const char *name;
            const char *units;
            const char *formId;
            QString title;
            QStringList captions; // Label1(0) to Label1(4), then Label1(12)
            // Stated from the user's side. The loop below turns it round, because the widget
            // reports whether it is read-only.
            bool resultTypeable;
            QString resultsFrame;
            QList<int> shown;
            int helpTopic;      // 0: the row names none
            bool belowTheTop;
        };
        // Within this block the name hides the list of form ids declared further up. A loop added
        // here would run over these rows and not over that list.
        const QList<Short> shortWindows{
            // IGT
            {"IGT diameter", "English", "frmIGTD", "IGT [Internal Pipe Diameter]" + revision,
             {"Upstream pressure [psig]", "Flow rate [MCFH]", "Downstream pressure [psig]", gravity, feet,
              "Internal pipe diameter [inches]"},
             true, results, five, 0, false},
            {"IGT diameter metric", "Metric", "frmIGTD", "IGT [Internal Pipe Diameter]" + revision,
             {"Upstream pressure [kPa]", flowMetric, "Downstream pressure [kPa]", gravity, metres,
              "Internal pipe diameter [mm]"},
             true, results, five, 0, false},
            {"IGT upstream", "English", "frmIGTP1", "IGT [Upstream Pressure]" + revision,
             {"Downstream pressure [psig]", "Flow rate [MCFH]", "Internal pipe diameter [inches]", gravity, feet,
              "Upstream pressure [psig]"},
             false, results, five, 0, false},
            {"IGT downstream metric", "Metric", "frmIGTP2", "IGT [Downstream Pressure]" + revision,
             {"Upstream pressure [kPa]", flowMetric, "Internal pipe diameter [mm]", gravity, metres,
              "Downstream pressure [kPa]"},
             true, results, five, 0, false},
            {"IGT flow", "English", "frmIGTQ", "IGT [Flow Rate]" + revision,
             {"Upstream pressure [psig]", "Downstream pressure [psig]", "Internal pipe diameter [inches]", gravity, feet,
              "Flow rate [MCFH]"},
             false, results, five, 0, false},
            {"IGT flow metric", "Metric", "frmIGTQ", "IGT [Flow Rate]" + revision,
             {"Upstream pressure [kPa]", "Downstream pressure [kPa]", "Internal pipe diameter [mm]", gravity, metres,
              flowMetric},
             false, results, five, 0, false},
            // Mueller: no revision in the title; the low-pressure constant takes inches of water,
            // so do the English boxes.
            {"Mueller HPD", "English", "frmMuellerHPD", "Mueller - High Presure [Internal Pipe Diameter]",
             {"Upstream pressure [psig]", "Flow rate [MCFH]", "Downstream pressure [psig]", gravity, feet,
              "Internal pipe diameter [inches]"},
             false, results, five, 260, true},
            {"Mueller HP1 metric", "Metric", "frmMuellerHP1", "Mueller - High Pressure [Upstream Pressure]",
             {"Downstream pressure [kPa]", flowMetric, "Internal pipe diameter [mm]", gravity, metres,
              "Upstream pressure [kPa]"},
             false, results, five, 260, true},
            {"Mueller HP2", "English", "frmMuellerHP2", "Mueller - High Pressure [Downstream Pressure]",
             {"Upstream pressure [psig]", "Flow rate [MCFH]", "Internal pipe diameter [inches]", gravity, feet,
              "Downstream pressure [psig]"},
             true, results, five, 260, true},
            {"Mueller HPQ metric", "Metric", "frmMuellerHPQ", "Mueller - High Pressure [Flow Rate]",
             {"Upstream pressure [kPa]", "Downstream pressure [kPa]", "Internal pipe diameter [mm]", gravity, metres,
              flowMetric},
             false, results, five, 260, true},
            {"Mueller LPD", "English", "frmMuellerLPD", "Mueller - Low Pressure [Internal Pipe Diameter]",
             {"Upstream pressure [in.H2O]", "Flow rate [MCFH]", "Downstream pressure [in.H2O]", gravity, feet,
              "Internal pipe diameter [inches]"},
             false, results, five, 270, true},
            {"Mueller LP1", "English", "frmMuellerLP1", "Mueller - Low Pressure [Upstream Pressure]",
             {"Downstream pressure [in.H2O]", "Flow rate [MCFH]", "Internal pipe diameter [inches]", gravity, feet,
              "Upstream pressure [in.H2O]"},
             false, results, five, 270, true},
            {"Mueller LP2 metric", "Metric", "frmMuellerLP2", "Mueller - Low Pressure [Downstream Pressure]",
             {"Upstream pressure [kPa]", flowMetric, "Internal pipe diameter [mm]", gravity, metres,
              "Downstream pressure [kPa]"},
             false, results, five, 270, true},
            {"Mueller LPQ", "English", "frmMuellerLPQ", "Mueller - Low Pressure [Flow Rate]",
             {"Upstream pressure [in.H2O]", "Downstream pressure [in.H2O]", "Internal pipe diameter [inches]", gravity,
              feet, "Flow rate [MCFH]"},
             false, results, five, 270, true},
            {"Mueller LPQ metric", "Metric", "frmMuellerLPQ", "Mueller - Low Pressure [Flow Rate]",
             {"Upstream pressure [kPa]", "Downstream pressure [kPa]", "Internal pipe diameter [mm]", gravity, metres,
              flowMetric},
             false, results, five, 270, true},
            // Pittsburgh and Spitzglass: every result box takes typing; the flow window of
            // Pittsburgh keeps its gravity out of sight.
            {"Pittsburgh diameter", "English", "frmPittsburghD", "Pittsburgh [Internal Pipe Diameter]" + revision,
             {"Upstream pressure [psig]", "Flow rate [MCFH]", "Downstream pressure [psig]", gravity, feet,
              "Internal pipe diameter [inches]"},
             true, results, five, 0, false},
            {"Pittsburgh upstream metric", "Metric", "frmPittsburghP1", "Pittsburgh [Upstream Pressure]" + revision,
             {"Downstream pressure [kPa]", flowMetric, "Internal pipe diameter [mm]", gravity, metres,
              "Upstream pressure [kPa]"},
             true, results, five, 0, false},
            {"Pittsburgh flow", "English", "frmPittsburghQ", "Pittsburgh [Flow Rate]" + revision,
             {"Upstream pressure [psig]", "Downstream pressure [psig]", "Internal pipe diameter [inches]", gravity, feet,
              "Flow rate [MCFH]"},
             true, results, QList<int>{0, 1, 2, 4, 12}, 0, false},
            {"Spitzglass downstream", "English", "frmSpitzglassP2", "Spitzglass  [Downstream Pressure]" + revision,
             {"Upstream pressure [psig]", "Flow rate [MCFH]", "Internal pipe diameter [inches]", gravity, feet,
              "Downstream pressure [psig]"},
             true, results, five, 0, false},
            {"Spitzglass flow metric", "Metric", "frmSpitzglassQ", "Spitzglass [Flow Rate]" + revision,
             {"Upstream pressure [kPa]", "Downstream pressure [kPa]", "Internal pipe diameter [mm]", gravity, metres,
              flowMetric},
             true, "Results:", five, 0, false}};
        for (const Short &s : shortWindows) {
            OpeningCase c;
            c.name = QString::fromLatin1(s.name);
            c.units = QString::fromLatin1(s.units);
            c.formId = QString::fromLatin1(s.formId);
            c.title = s.title;
            c.captionRow = five;
            c.captionRowTexts = s.captions;
            // All fifteen boxes are checked, the covered ones too, so a default written into a box
            // that the user cannot see would be noticed.
            QStringList expected(15, QString());
            expected[3] = QStringLiteral("0.60");
            c.boxes = {{0, 14, expected}};
            c.date = QStringLiteral("12/5/2026");
            c.dateReadOnly = true;
            c.shown = s.shown;
            // A single box, as a short window has one result, in contrast to the three of a
            // transmission window.
            c.readOnly = {{12, 12, !s.resultTypeable}};
            c.resultsFrame = s.resultsFrame;
            // The option pair is covered: neither seen nor reachable.
            c.englishSeen = false;
            c.metricSeen = false;
            // Zero, given by the rows that name no topic, switches the check off.
            c.helpTopic = s.helpTopic;
            c.belowTheTop = s.belowTheTop;
            c.saysNothing = true;
            cases << c;
        }
    }
    return cases;
}

} // namespace

// Qt Test calls each private slot once for every row that the slot of the same name with "_data"
// adds. A fresh TestProgram is made in each run, so rows do not see each other's stores or
// messages.
class TestGasFlowWindows : public QObject {
    Q_OBJECT
private slots:
    // Every input box against junk, blanks, huge, zero and negative values: the beep of the
    // numeric check, the out-of-range message or results that are numbers; never a crash,
    // "inf" or "nan", nor old results beside a failed calculation.
    void badInput_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        const QStringList windows = cwCases::forms + fundamentalCases::forms + panhandleCases::forms
                                    + igtCases::windows + muellerCases::windows + pittsburghCases::windows;
        // Each window is run in both units systems, so the row name joins the form id and the
        // units. The form list comes from the case tables, and a window added there is covered
        // here without a change.
        for (const QString &formId : windows)
            for (const char *units : {"English", "Metric"})
                QTest::newRow(qPrintable(formId + QLatin1Char(' ') + QLatin1String(units))) << formId << QString(units);
    }
    void badInput()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        const SoundCase sound = soundCase(formId, units);
        // Passed on as a function, so that the junk check can put the window back into a sound
        // state whenever it needs to. It captures by reference, which works because it is used
        // before this function returns.
        const auto typeSound = [&] { typeSoundCase(w, sound); };
        // The boxes to spoil and the boxes to watch are taken from the window's description, so
        // the check follows each window's own inputs and results and does not assume twelve and
        // three.
        checkJunkInEveryBox(w, program.messages, typeSound, w->spec().inputOrder, w->spec().resultBoxes);
    }
    // The worked examples of every window as its result boxes show them, from Text1(12) (an
    // empty expectation: a box the example does not give), with the efficiency box of the
    // fundamental-equation windows, and the edge cases of each equation; no message, no
    // beep, the inputs stay as typed.
    void workedExamples_data()
    {
        // The columns are fetched by name in workedExamples(), while the rows fill them by
        // position. A row therefore needs all five values, in this order, an empty efficiency
        // included.
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QString>("efficiency");
        // The transmission windows: three result boxes.
        // A.G.A.
        QTest::newRow("AGA diameter")
            << "English" << "frmAGAD" << agaCases::diameterCase
            << QStringList{"14.52", "17.8", "16.2"} << "";
        // The result ".54" has no digit before the point, as the mask prints none. The two empty
        // texts leave the factor and the velocity out of the comparison.
        QTest::newRow("AGA diameter below an inch")
            << "English" << "frmAGAD" << QStringList{"60", "14.73", "60", "0.6", "0.9", "0.0018", "100", "10", "90", "1", "0", "0"}
            << QStringList{".54", "", ""} << "";
        // Base values of 99 and 1 would give a clearly different diameter if the Metric
        // calculation read them. The grouped "3,000,000" also shows that typed commas are
        // accepted.
        QTest::newRow("AGA diameter metric, base boxes not used")
            << "Metric" << "frmAGAD" << QStringList{"99", "1", "15", "0.6", "0.9", "0.0457", "7", "3,000,000", "5.5", "80", "0", "0"}
            << QStringList{"369.8", "17.8", "5.1"} << "";
        QTest::newRow("AGA upstream")
            << "English" << "frmAGAP1" << QStringList{"60", "14.71", "60", "0.6", "1", "0.0018", "500", "50,000", "12", "50", "0", "0"}
            << QStringList{"717.03", "17.6", "17.2"} << "";
        // The case above with the downstream end 1000 ft higher: the gas must also be lifted, so
        // the pressure needed rises from 717.03 to 729.0 psig.
        QTest::newRow("AGA upstream uphill")
            << "English" << "frmAGAP1" << QStringList{"60", "14.71", "60", "0.6", "1", "0.0018", "500", "50,000", "12", "50", "0", "1000"}
            << QStringList{"729.0", "", ""} << "";
        QTest::newRow("AGA upstream metric")
            << "Metric" << "frmAGAP1" << QStringList{"15", "101.325", "18", "0.6", "1", "0.045", "3.5", "1,400,000", "300", "80", "0", "0"}
            << QStringList{"5.06", "17.6", "5.3"} << "";
        QTest::newRow("AGA downstream")
            << "English" << "frmAGAP2" << QStringList{"60", "14.71", "60", "0.6", "1", "0.0018", "700", "50000", "12", "50", "0", "0"}
            << QStringList{"475.49", "17.6", "17.8"} << "";
        // Lifting the gas costs pressure here too: 475.49 psig on the level becomes 459.02 when
        // the far end is 1000 ft up.
        QTest::newRow("AGA downstream uphill")
            << "English" << "frmAGAP2" << QStringList{"60", "14.71", "60", "0.6", "1", "0.0018", "700", "50000", "12", "50", "0", "1000"}
            << QStringList{"459.02", "", "18.0"} << "";
        QTest::newRow("AGA flow")
            << "English" << "frmAGAQ" << QStringList{"60", "14.71", "60", "0.6", "1.0", "0.0018", "1000", "800", "12", "100", "0", "0"}
            << QStringList{"41,117.76", "17.57", "9.76"} << "";
        QTest::newRow("AGA flow metric")
            << "Metric" << "frmAGAQ" << QStringList{"15", "101.325", "18", "0.6", "1.0", "0.045", "7", "5.5", "300", "160", "0", "0"}
            << QStringList{"1,168,590.32", "17.6", "3.0"} << "";
        // Colebrook-White
        QTest::newRow("CW D")
            << "English" << "frmCWGasD" << cwCases::english("1000", "100000", "800")
            << QStringList{"14.80", "17.9", "15.6"} << "";
        // With the far end 500 ft higher, less of the pressure drop is left for friction, so the
        // pipe has to be wider: 14.95 in place of 14.80 inches.
        QTest::newRow("CW D, downstream 500 ft up")
            << "English" << "frmCWGasD" << cwCases::english("1000", "100000", "800", "0", "500")
            << QStringList{"14.95", "17.9", "15.3"} << "";
        QTest::newRow("CW D Metric")
            << "Metric" << "frmCWGasD" << cwCases::baseCase("frmCWGasD", "Metric")
            << QStringList{"322.9", "17.6", "4.5"} << "";
        QTest::newRow("CW P1")
            << "English" << "frmCWGasP1" << cwCases::english("800", "100000", "19.25")
            << QStringList{"855.13", "18.4", "10.0"} << "";
        QTest::newRow("CW P1, downstream 500 ft up")
            << "English" << "frmCWGasP1" << cwCases::english("800", "100000", "19.25", "0", "500")
            << QStringList{"864.02", "18.4", "10.0"} << "";
        // Completes a set of three. The level line needs 855.13 psig, a far end 500 ft up needs
        // 864.02, and an upstream end 500 ft up needs just 846.35, so a swapped sign in the
        // elevation term would be seen.
        QTest::newRow("CW P1, upstream 500 ft up")
            << "English" << "frmCWGasP1" << cwCases::english("800", "100000", "19.25", "500", "0")
            << QStringList{"846.35", "18.4", "10.1"} << "";
        // Nothing flows, so both ends have the same pressure and the velocity is ".0". The
        // transmission factor is still 18.4, as in the case with flow. Compare the Panhandle rows
        // at rest, where the factor is ".0".
        QTest::newRow("CW P1, no flow")
            << "English" << "frmCWGasP1" << cwCases::english("800", "0", "19.25")
            << QStringList{"800.0", "18.4", ".0"} << "";
        QTest::newRow("CW P1 Metric")
            << "Metric" << "frmCWGasP1" << cwCases::baseCase("frmCWGasP1", "Metric")
            << QStringList{"5.46", "18.4", "3.5"} << "";
        QTest::newRow("CW P2")
            << "English" << "frmCWGasP2" << cwCases::english("1000", "100000", "19.25")
            << QStringList{"953.15", "18.4", "8.5"} << "";
        QTest::newRow("CW P2, 250,000 MCFD")
            << "English" << "frmCWGasP2" << cwCases::english("1000", "250000", "19.25")
            << QStringList{"655.48", "18.4", "24.7"} << "";
        QTest::newRow("CW P2 Metric")
            << "Metric" << "frmCWGasP2" << cwCases::baseCase("frmCWGasP2", "Metric")
            << QStringList{"6.64", "18.4", "2.7"} << "";
        QTest::newRow("CW Q")
            << "English" << "frmCWGasQ" << cwCases::english("1000", "800", "12")
            << QStringList{"58,179.1", "17.58", "13.8"} << "";
        QTest::newRow("CW Q, downstream 500 ft up")
            << "English" << "frmCWGasQ" << cwCases::english("1000", "800", "12", "0", "500")
            << QStringList{"56,704.25", "17.58", "13.45"} << "";
        // A rougher wall with all else unchanged. The factor falls from 17.58 to 14.56 and the
        // flow from 58,179.1 to 48,204.4, both to about 83 percent, since the flow is proportional
        // to the factor.
        QTest::newRow("CW Q, cast iron")
            << "English" << "frmCWGasQ" << QStringList{"60", "14.71", "60", "0.6", "1.0", "0.01020", "1000", "800", "12", "50", "0", "0"}
            << QStringList{"48,204.4", "14.56", "11.44"} << "";
        // The downstream pressure is the higher one, 805 against 800, yet gas flows because the
        // line falls by 500 ft. A check on the pressures alone would wrongly refuse this case.
        QTest::newRow("CW Q, falling line")
            << "English" << "frmCWGasQ" << cwCases::english("800", "805", "12", "500", "0")
            << QStringList{"7,625.25", "17.58", "2.02"} << "";
        QTest::newRow("CW Q Metric")
            << "Metric" << "frmCWGasQ" << cwCases::baseCase("frmCWGasQ", "Metric")
            << QStringList{"1,588,689.4", "17.5", "4.2"} << "";
        QTest::newRow("CW Q Metric, base boxes 0 and 100")
            << "Metric" << "frmCWGasQ" << QStringList{"0", "100", "18", "0.6", "1.0", "0.0457", "6.9", "5.5", "300", "80", "0", "0"}
            << QStringList{"1,588,689.4", "17.5", "4.2"} << "";
        // The same expected results as with 0 and 100 in the two base boxes, and as in the plain
        // Metric case. Together the three rows show that neither base box reaches the Metric
        // calculation.
        QTest::newRow("CW Q Metric, base boxes 100 and 0")
            << "Metric" << "frmCWGasQ" << QStringList{"100", "0", "18", "0.6", "1.0", "0.0457", "6.9", "5.5", "300", "80", "0", "0"}
            << QStringList{"1,588,689.4", "17.5", "4.2"} << "";
        // Fundamental equation (derivations at the top of tst_fundamental_windows.cpp)
        QTest::newRow("FM Q, E 0.98")
            << "English" << "frmFMQ" << fundamentalCases::english("1000", "800", "12")
            << QStringList{"57,015.52", "17.58", "13.53"} << "0.98";
        // At an efficiency of 1.00 the equation gives the Colebrook-White results exactly. The row
        // before follows from it: 58,179.1 x 0.98 = 57,015.52, and the velocity 13.8 becomes 13.53
        // in the same way.
        QTest::newRow("FM Q, E 1.00")
            << "English" << "frmFMQ" << fundamentalCases::english("1000", "800", "12")
            << QStringList{"58,179.1", "17.58", "13.8"} << "1.00";
        QTest::newRow("FM Q, E 1.00, downstream 500 ft up")
            << "English" << "frmFMQ" << fundamentalCases::english("1000", "800", "12", "0", "500")
            << QStringList{"56,704.25", "17.58", "13.45"} << "1.00";
        QTest::newRow("FM Q, E 1.00, cast iron")
            << "English" << "frmFMQ" << fundamentalCases::english("1000", "800", "12", "0", "0", "0.0102")
            << QStringList{"48,204.4", "14.56", "11.44"} << "1.00";
        QTest::newRow("FM Q, E 1.00, Metric")
            << "Metric" << "frmFMQ" << fundamentalCases::baseCase("frmFMQ", "Metric")
            << QStringList{"1,588,689.4", "17.5", "4.2"} << "1.00";
        // Metric reads the base conditions as 60 °F and 14.73 psia whatever the base boxes hold.
        QTest::newRow("FM Q, E 1.00, Metric, base boxes 0 and 0")
            << "Metric" << "frmFMQ" << QStringList{"0", "0", "18", "0.6", "1.0", "0.0457", "6.9", "5.5", "300", "80", "0", "0"}
            << QStringList{"1,588,689.4", "17.5", "4.2"} << "1.00";
        QTest::newRow("FM D, E 1.00")
            << "English" << "frmFMD" << fundamentalCases::english("1000", "100000", "800")
            << QStringList{"14.80", "17.9", "15.6"} << "1.00";
        QTest::newRow("FM D, E 0.98, F at the estimate 11.41")
            << "English" << "frmFMD" << fundamentalCases::english("1000", "57015.52", "800")
            << QStringList{"12.02", "17.5", "13.5"} << "0.98";
        QTest::newRow("FM P1, E 1.00")
            << "English" << "frmFMP1" << fundamentalCases::english("800", "100000", "19.25")
            << QStringList{"855.13", "18.4", "10.0"} << "1.00";
        QTest::newRow("FM P1, E 1.00, no flow")
            << "English" << "frmFMP1" << fundamentalCases::english("800", "0", "19.25")
            << QStringList{"800.0", "18.4", ".0"} << "1.00";
        // A lower efficiency acts like a larger flow. The pressure-squared drop grows by 1 /
        // 0.98^2, about 1.041, which lifts the upstream pressure from 855.13 to 857.33 psig.
        QTest::newRow("FM P1, E 0.98")
            << "English" << "frmFMP1" << fundamentalCases::english("800", "100000", "19.25")
            << QStringList{"857.33", "18.4", "10.0"} << "0.98";
        QTest::newRow("FM P2, E 1.00")
            << "English" << "frmFMP2" << fundamentalCases::english("1000", "100000", "19.25")
            << QStringList{"953.15", "18.4", "8.5"} << "1.00";
        // The same growth of the drop seen from the other end: the downstream pressure falls from
        // 953.15 to 951.17 psig.
        QTest::newRow("FM P2, E 0.98")
            << "English" << "frmFMP2" << fundamentalCases::english("1000", "100000", "19.25")
            << QStringList{"951.17", "18.4", "8.5"} << "0.98";
        // Panhandle (derivations in panhandle_flow.h and tst_panhandle_formulas)
        QTest::newRow("Panhandle AD")
            << "English" << "frmPanhandleAD" << panhandleCases::english("1000", "50000", "500")
            << QStringList{"9.04", "21.3", "24.1"} << "";
        QTest::newRow("Panhandle AD, H2 500")
            << "English" << "frmPanhandleAD" << panhandleCases::english("1000", "50,000", "500", "0", "500")
            << QStringList{"9.08", "21.3", "23.9"} << "";
        QTest::newRow("Panhandle AD Metric")
            << "Metric" << "frmPanhandleAD" << panhandleCases::baseCase("frmPanhandleAD", "Metric")
            << QStringList{"227.5", "21.3", "7.3"} << "";
        QTest::newRow("Panhandle AP1")
            << "English" << "frmPanhandleAP1" << panhandleCases::english("500", "50000", "12")
            << QStringList{"662.5", "20.9", "18.1"} << "";
        QTest::newRow("Panhandle AP1, H2 500")
            << "English" << "frmPanhandleAP1" << panhandleCases::english("500", "50000", "12", "0", "500")
            << QStringList{"668.31", "20.9", "18.0"} << "";
        // With no flow just the weight of the gas column counts. The line starts 500 ft up, so its
        // upstream pressure lies below the 500 psig at the foot, at 494.46.
        QTest::newRow("Panhandle AP1, H1 500, at rest")
            << "English" << "frmPanhandleAP1" << panhandleCases::english("500", "0", "12", "500", "0")
            << QStringList{"494.46", ".0", ".0"} << "";
        QTest::newRow("Panhandle AP1 Metric")
            << "Metric" << "frmPanhandleAP1" << panhandleCases::baseCase("frmPanhandleAP1", "Metric")
            << QStringList{"5.45", "20.9", "4.6"} << "";
        QTest::newRow("Panhandle AP2")
            << "English" << "frmPanhandleAP2" << panhandleCases::english("1000", "50000", "12")
            << QStringList{"899.6", "20.9", "11.2"} << "";
        QTest::newRow("Panhandle AP2, H2 500")
            << "English" << "frmPanhandleAP2" << panhandleCases::english("1000", "50000", "12", "0", "500")
            << QStringList{"888.61", "20.9", "11.3"} << "";
        QTest::newRow("Panhandle AP2, at rest")
            << "English" << "frmPanhandleAP2" << panhandleCases::english("1000", "0", "12")
            << QStringList{"1,000.0", ".0", ".0"} << "";
        QTest::newRow("Panhandle AP2 Metric")
            << "Metric" << "frmPanhandleAP2" << panhandleCases::baseCase("frmPanhandleAP2", "Metric")
            << QStringList{"6.17", "20.9", "3.5"} << "";
        QTest::newRow("Panhandle AQ")
            << "English" << "frmPanhandleAQ" << panhandleCases::english("1000", "800", "12")
            << QStringList{"70,465.89", "21.4", "16.72"} << "";
        QTest::newRow("Panhandle AQ, H2 500")
            << "English" << "frmPanhandleAQ" << panhandleCases::english("1000", "800", "12", "0", "500")
            << QStringList{"68,540.76", "21.36", "16.26"} << "";
        // The same falling line as in the Colebrook-White case. At 805 psig downstream some gas
        // still moves; transmissionFaults_data() has the matching line at 810 psig, where none
        // does.
        QTest::newRow("Panhandle AQ, falling line")
            << "English" << "frmPanhandleAQ" << panhandleCases::english("800", "805", "12", "500", "0")
            << QStringList{"7,869.08", "18.22", "2.09"} << "";
        QTest::newRow("Panhandle AQ Metric")
            << "Metric" << "frmPanhandleAQ" << panhandleCases::baseCase("frmPanhandleAQ", "Metric")
            << QStringList{"1,934,994.2", "21.4", "5.1"} << "";
        QTest::newRow("Panhandle AQ Metric, base boxes 0 and 100")
            << "Metric" << "frmPanhandleAQ" << QStringList{"0", "100", "15", "0.6", "1.0", "0.98", "6.9", "5.5", "300", "80", "0", "0"}
            << QStringList{"1,934,994.2", "21.4", "5.1"} << "";
        QTest::newRow("Panhandle AP2 Metric, base boxes 0 and 100")
            << "Metric" << "frmPanhandleAP2" << QStringList{"0", "100", "15", "0.6", "1.0", "0.98", "6.9", "1400000", "300", "80", "0", "0"}
            << QStringList{"6.17", "20.9", "3.5"} << "";
        // The inputs are those of the Panhandle A flow case, so the two rows show the difference
        // between the equations: 72,885.14 here against 70,465.89 there.
        QTest::newRow("Panhandle BQ")
            << "English" << "frmPanhandleBQ" << panhandleCases::english("1000", "800", "12")
            << QStringList{"72,885.14", "22.01", "17.29"} << "";
        QTest::newRow("Panhandle BQ, H2 500")
            << "English" << "frmPanhandleBQ" << panhandleCases::english("1000", "800", "12", "0", "500")
            << QStringList{"71,001.03", "22.0", "16.84"} << "";
        QTest::newRow("Panhandle BD")
            << "English" << "frmPanhandleBD" << panhandleCases::english("1000", "50000", "500")
            << QStringList{"8.91", "22.0", "24.8"} << "";
        QTest::newRow("Panhandle BP1")
            << "English" << "frmPanhandleBP1" << panhandleCases::english("500", "50000", "12")
            << QStringList{"648.37", "21.8", "18.3"} << "";
        QTest::newRow("Panhandle BP1, at rest")
            << "English" << "frmPanhandleBP1" << panhandleCases::english("500", "0", "12")
            << QStringList{"500.0", ".0", ".0"} << "";
        QTest::newRow("Panhandle BP2")
            << "English" << "frmPanhandleBP2" << panhandleCases::english("1000", "50000", "12")
            << QStringList{"909.89", "21.8", "11.2"} << "";
        QTest::newRow("Panhandle BP2, at rest")
            << "English" << "frmPanhandleBP2" << panhandleCases::english("1000", "0", "12")
            << QStringList{"1,000.0", ".0", ".0"} << "";
        QTest::newRow("Panhandle BQ Metric")
            << "Metric" << "frmPanhandleBQ" << panhandleCases::baseCase("frmPanhandleBQ", "Metric")
            << QStringList{"2,003,090.2", "22.0", "5.3"} << "";
        QTest::newRow("Panhandle BQ Metric, base boxes 20 and 90")
            << "Metric" << "frmPanhandleBQ" << QStringList{"20", "90", "15", "0.6", "1.0", "0.98", "6.9", "5.5", "300", "80", "0", "0"}
            << QStringList{"2,003,090.2", "22.0", "5.3"} << "";
        QTest::newRow("Panhandle BD Metric")
            << "Metric" << "frmPanhandleBD" << panhandleCases::baseCase("frmPanhandleBD", "Metric")
            << QStringList{"224.2", "22.0", "7.5"} << "";
        QTest::newRow("Panhandle BP1 Metric")
            << "Metric" << "frmPanhandleBP1" << panhandleCases::baseCase("frmPanhandleBP1", "Metric")
            << QStringList{"5.37", "21.8", "4.6"} << "";
        QTest::newRow("Panhandle BP2 Metric")
            << "Metric" << "frmPanhandleBP2" << panhandleCases::baseCase("frmPanhandleBP2", "Metric")
            << QStringList{"6.25", "21.8", "3.5"} << "";
        // Weymouth
        QTest::newRow("Weymouth flow")
            << "English" << "frmWeymouthQ" << QStringList{"60", "14.73", "60", "0.6", "0.9", "0.95", "3", "1", "4.2", "900", "0", "0"}
            << QStringList{"32.9", "14.2", "83.6"} << "";
        // Takes the flow of 32.9 from the case above as an input and must return the diameter of
        // that case, 4.20. The upstream case further down closes the circle with 3.0 psig.
        QTest::newRow("Weymouth diameter")
            << "English" << "frmWeymouthD" << QStringList{"60", "14.73", "60", "0.6", "0.9", "0.95", "3", "32.9", "1", "900", "0", "0"}
            << QStringList{"4.20", "14.2", "83.6"} << "";
        QTest::newRow("Weymouth diameter metric")
            << "Metric" << "frmWeymouthD" << QStringList{"15", "101.325", "15", "0.6", "0.9", "0.95", "0.2", "500", "0.1", "500", "0", "0"}
            << QStringList{"56.3", "12.8", "22.2"} << "";
        QTest::newRow("Weymouth upstream")
            << "English" << "frmWeymouthP1" << QStringList{"60", "14.73", "60", "0.6", "0.9", "0.95", "1", "32.9", "4.2", "900", "0", "0"}
            << QStringList{"3.0", "14.2", "83.6"} << "";
        QTest::newRow("Weymouth downstream metric")
            << "Metric" << "frmWeymouthP2" << QStringList{"15", "101.325", "15", "0.6", "0.9", "0.95", "0.2", "500", "56.3", "500", "0", "0"}
            << QStringList{".10", "12.8", "22.2"} << "";
        // The short windows: the one result box.
        for (const char *units : {"English", "Metric"})
            for (const QString &formId : shortWindows) {
                // The example provides both the inputs and the expected text, so every short
                // window is covered in both units systems without a row written by hand.
                const ShortExample e = shortExample(formId, QLatin1String(units));
                QTest::newRow(qPrintable(formId + QLatin1Char(' ') + QLatin1String(units)))
                    << units << formId << e.inputs << QStringList{e.result} << QString();
            }
        // IGT
        // The pressure forms are not exact inverses of the diameter form.
        QTest::newRow("IGT upstream from the solved diameter") << "English" << "frmIGTP1"
                                                           << QStringList{"50", "50", "3.589437", "0.6", "5000"} << QStringList{"60.00"} << "";
        QTest::newRow("IGT downstream from the solved diameter") << "English" << "frmIGTP2"
                                                             << QStringList{"60", "50", "3.589437", "0.6", "5000"} << QStringList{"50.00"} << "";
        // Below atmospheric pressure the result is shown with its sign.
        QTest::newRow("IGT downstream below atmospheric") << "English" << "frmIGTP2"
                                                      << QStringList{"0", "1", "2", "0.6", "5000"} << QStringList{"-0.70"} << "";
        // Grouped input as the flow window prints it.
        QTest::newRow("IGT grouped flow input") << "Metric" << "frmIGTD" << QStringList{"400", "1,500", "350", "0.6", "2,000"}
                                            << QStringList{"105.6"} << "";
        // Mueller
        // Below atmospheric, or below the downstream gauge's zero: shown with the sign.
        QTest::newRow("Mueller HP2 at 264 MCFH") << "English" << "frmMuellerHP2"
                                         << QStringList{"100", "264", "4.026", "0.60", "5280"} << QStringList{"-10.99"} << "";
        // The drop does not depend on the upstream pressure here. The stored example falls from 70
        // to 7.95, a drop of 62.05, so 60 in.H2O leaves 60 - 62.05 = -2.05.
        QTest::newRow("Mueller LP2 from 60 in.H2O") << "English" << "frmMuellerLP2" << QStringList{"60", "10", "3", "0.60", "2000"}
                                            << QStringList{"-2.05"} << "";
        // The diameter mask prints no digit before the point.
        QTest::newRow("Mueller LPD for a tiny flow") << "English" << "frmMuellerLPD"
                                             << QStringList{"7", "0.01", "6", "0.60", "500"} << QStringList{".42"} << "";
        // Grouped input as the flow window prints it.
        QTest::newRow("Mueller grouped flow input") << "Metric" << "frmMuellerHPD"
                                            << QStringList{"700", "4,098.5", "550", "0.60", "1,600"} << QStringList{"102.3"} << "";
        // Pittsburgh and Spitzglass
        // No flow: no drop, the upstream pressure is the downstream one.
        QTest::newRow("Spitzglass upstream, no flow") << "English" << "frmSpitzglassP1"
                                                      << QStringList{"2", "0", "4", "0.6", "1000"} << QStringList{"2.00"} << "";
        // Every Pittsburgh and Spitzglass window at gravities 0.7 and 1.5, the worked examples
        // otherwise, as the mask shows the results derived in tst_pittsburgh_formulas (from the
        // results at 0.6: a flow x sqrt(0.6 / G), a diameter x (G / 0.6)^(1 / 4.5), a pressure
        // from G / 0.6 times the drop term at 0.6). The flow window of Pittsburgh keeps its
        // gravity out of sight; a restored project sets it as typing does here.
        // Pittsburgh English: D 4.252964 x 1.034849 = 4.4012, x 1.225832 = 5.2134 in;
        //   P1 sqrt(2995.3729 + 1198.3532 x 7/6 or 2.5) - 14.73 = 51.5531, 62.6732 psig;
        //   P2 sqrt(4189.9729 - the same) - 14.73 = 38.1084, 19.8256 psig;
        //   Q 99.84328 x 0.925820 = 92.4369, x 0.632456 = 63.1464 MCFH.
        // Pittsburgh Metric: D 104.97926 x 1.034849 = 108.6377, x 1.225832 = 128.6870 mm;
        //   P1 (sqrt(54.61538^2 + 1305.3602 x 7/6 or 2.5) - 14.73) x 6.894757 = 361.2505, 443.3546 kPa;
        //   P2 (sqrt(65.49321^2 - the same) - 14.73) x 6.894757 = 261.0835, 119.2835 kPa;
        //   Q 2801.2446 x 0.925820 = 2593.4486, x 0.632456 = 1771.6627 Sm3/h.
        // Spitzglass English: P1 sqrt(279.8929 + 97.646484 x 7/6 or 2.5) - 14.73 = 5.1147, 8.1612;
        //   P2 sqrt(389.2729 - 43.398438 x 7/6 or 2.5) - 14.73 = 3.6722, 2.0264 psig;
        //   Q 18.82771 x 0.925820 = 17.4311, x 0.632456 = 11.9077 MCFH.
        // Spitzglass Metric: P1 (sqrt(16.76053^2 + 46.16773 x 7/6 or 2.5) - 14.73) x 6.894757
        //   = 24.5931, 35.7021 kPa; P2 (sqrt(18.08472^2 - the same) - 14.73) x 6.894757 = 12.4010,
        //   -1.2564 kPa (below the atmosphere, shown with its sign);
        //   Q 599.83207 x 0.925820 = 555.3366, x 0.632456 = 379.3671 Sm3/h.
        const QList<std::tuple<const char *, const char *, const char *, const char *>> otherGases{
            {"frmPittsburghD", "English", "4.40", "5.21"},       {"frmPittsburghD", "Metric", "108.6", "128.7"},
            {"frmPittsburghP1", "English", "51.55", "62.67"},    {"frmPittsburghP1", "Metric", "361.3", "443.4"},
            {"frmPittsburghP2", "English", "38.11", "19.83"},    {"frmPittsburghP2", "Metric", "261.1", "119.3"},
            {"frmPittsburghQ", "English", "92.4", "63.1"},       {"frmPittsburghQ", "Metric", "2,593.4", "1,771.7"},
            {"frmSpitzglassP1", "English", "5.11", "8.16"},      {"frmSpitzglassP1", "Metric", "24.59", "35.70"},
            {"frmSpitzglassP2", "English", "3.67", "2.03"},      {"frmSpitzglassP2", "Metric", "12.40", "-1.26"},
            {"frmSpitzglassQ", "English", "17.4", "11.9"},       {"frmSpitzglassQ", "Metric", "555.3", "379.4"}};
        // Two gravities for each of the listed windows and units systems. The pairs hold the
        // gravity as typed and the text that the result box must show for it.
        for (const auto &[formId, units, at07, at15] : otherGases)
            for (const auto &[gravity, result] : {std::pair{"0.7", at07}, std::pair{"1.5", at15}}) {
                QStringList inputs = pittsburghCases::workedExample(QLatin1String(formId), QLatin1String(units)).inputs;
                // Entry 3 is the gravity box. All other inputs stay those of the worked example,
                // so any change in the result comes from the gravity.
                inputs[3] = QLatin1String(gravity);
                QTest::newRow(qPrintable(QStringLiteral("%1 %2 gravity %3").arg(formId, units, gravity)))
                    << units << formId << inputs << QStringList{QLatin1String(result)} << "";
            }
    }
    void workedExamples()
    {
        QFETCH(QString, units);
        QFETCH(QString, formId);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, results);
        QFETCH(QString, efficiency);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        typeInto(w, inputs);
        // An empty efficiency means that the window has no such box, and the lookup by name would
        // give null.
        if (!efficiency.isEmpty())
            w->findChild<QLineEdit *>(QStringLiteral("Text2"))->setText(efficiency);
        w->calculateButton()->click();
        // Comes before the results are compared, because a message explains a missing result
        // better than an empty box would.
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(program.messages.beeps, 0);
        // The index counts from the first result box, so results[1] belongs to box 13. Short
        // windows have one entry and the loop ends after box 12.
        for (int i = 0; i < results.size(); ++i)
            if (!results[i].isEmpty())
                QCOMPARE(w->box(12 + i)->text(), results[i]);
        // The calculation must not reformat what was typed: "50,000" keeps its comma and "1" does
        // not become "1.0". The list's own length sets the last box, 11 for a transmission window
        // and 4 for a short one.
        QCOMPARE(boxTexts(w, 0, int(inputs.size()) - 1), inputs); // inputs stay as typed
    }

    // Level pressures on a level line drive no gas: the flow of nothing, its transmission factor
    // and its velocity are no answer (a line that falls may still carry gas against a higher
    // downstream pressure, so the pressures alone are asked no drop).
    void levelLineMovesNoGas_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QStringList>("inputs");
        QTest::newRow("AGA") << "frmAGAQ" << QStringList{"60", "14.71", "60", "0.6", "1.0", "0.0018", "800", "800", "12", "100", "0", "0"};
        QTest::newRow("Panhandle A") << "frmPanhandleAQ" << panhandleCases::english("800", "800", "12");
        QTest::newRow("Panhandle B") << "frmPanhandleBQ" << panhandleCases::english("1000", "1000", "12");
        // Level means that the two ends are equally high, not that both heights are zero. With 500
        // at each end the difference is nothing, and so is the flow.
        QTest::newRow("Panhandle A, both ends 500 ft up") << "frmPanhandleAQ" << panhandleCases::english("800", "800", "12", "500", "500");
    }
    void levelLineMovesNoGas()
    {
        QFETCH(QString, formId);
        QFETCH(QStringList, inputs);
        TestProgram program;
        CalculatorWindow *w = showCalculator(formId);
        typeInto(w, inputs);
        w->calculateButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
        // The factor and the velocity are emptied along with the flow, so no partial answer is
        // left standing.
        QCOMPARE(boxTexts(w, 12, 14), QStringList({"", "", ""}));
    }

    // Every fault of a short window, the silent ones of the equations included, empties the
    // result and says so under one title (the earlier result would pass for the answer to
    // the new inputs).
    void shortFaults_data()
    {
        // A row lists the faulty inputs alone. The sound case that precedes them in the window
        // comes from shortExample() in the test itself.
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QStringList>("inputs");
        // IGT
        QTest::newRow("IGT downstream above upstream") << "English" << "frmIGTD" << QStringList{"50", "50", "60", "0.6", "5000"};
        // No flow asks for a pipe of no bore: a diameter of zero is no pipe to lay.
        QTest::newRow("IGT no flow") << "English" << "frmIGTD" << QStringList{"60", "0", "50", "0.6", "5000"};
        // A drop of 10 psi along 1e308 ft drives a flow the mask shows as 0.0.
        QTest::newRow("Mueller flow over 1e308 ft") << "English" << "frmMuellerHPQ" << QStringList{"100", "90", "4.026", "0.60", "1e308"};
        QTest::newRow("IGT no flow metric") << "Metric" << "frmIGTD" << QStringList{"400", "0", "350", "0.6", "2000"};
        QTest::newRow("Mueller LPD for no flow") << "English" << "frmMuellerLPD" << QStringList{"7", "0", "6", "0.60", "500"};
        QTest::newRow("Pittsburgh diameter, no flow") << "English" << "frmPittsburghD" << QStringList{"50", "0", "40", "0.6", "1000"};
        // A gravity of 5 is heavier than any gas of the gas table (hexane weighs 2.98 times air).
        QTest::newRow("Pittsburgh upstream, gravity 5") << "English" << "frmPittsburghP1" << QStringList{"40", "100", "4.25", "5", "1000"};
        // A flow is asked for but no drop is there to drive it, so no finite diameter answers it.
        // This is a different case from the one without flow above.
        QTest::newRow("IGT equal pressures") << "English" << "frmIGTD" << QStringList{"60", "50", "60", "0.6", "5000"};
        QTest::newRow("IGT zero length, diameter") << "Metric" << "frmIGTD" << QStringList{"400", "1500", "350", "0.6", "0"};
        QTest::newRow("IGT zero length, flow") << "English" << "frmIGTQ" << QStringList{"60", "50", "4.026", "0.6", "0"};
        QTest::newRow("IGT zero gravity, flow") << "English" << "frmIGTQ" << QStringList{"60", "50", "4.026", "0", "5000"};
        QTest::newRow("IGT zero diameter, upstream") << "English" << "frmIGTP1" << QStringList{"50", "50", "0", "0.6", "5000"};
        QTest::newRow("IGT zero diameter, downstream") << "Metric" << "frmIGTP2" << QStringList{"400", "1500", "0", "0.6", "2000"};
        // Friction would use up more than the absolute upstream pressure, so no downstream
        // pressure exists. Smaller excesses that end between vacuum and atmosphere are valid and
        // appear among the worked examples with a minus sign.
        QTest::newRow("IGT flow too large for the upstream pressure") << "English" << "frmIGTP2"
                                                                  << QStringList{"5", "500", "2", "0.6", "5000"};
        QTest::newRow("IGT negative flow") << "English" << "frmIGTP1" << QStringList{"50", "-50", "4.026", "0.6", "5000"};
        QTest::newRow("IGT negative length") << "English" << "frmIGTQ" << QStringList{"60", "50", "4.026", "0.6", "-5000"};
        // An absolute pressure below zero: -101.6 kPa gauge is under -14.73 psig.
        QTest::newRow("IGT pressure below vacuum") << "Metric" << "frmIGTQ" << QStringList{"400", "-101.6", "100", "0.6", "2000"};
        QTest::newRow("IGT huge flow") << "English" << "frmIGTD" << QStringList{"60", "1e308", "50", "0.6", "5000"};
        // Level pressures on a level line drive no gas: a flow of nothing is no answer.
        QTest::newRow("Mueller HPQ at equal pressures") << "English" << "frmMuellerHPQ"
                                                        << QStringList{"100", "100", "4.026", "0.60", "5280"};
        QTest::newRow("Spitzglass flow, equal pressures") << "English" << "frmSpitzglassQ"
                                                          << QStringList{"5", "5", "4", "0.6", "1000"};
        QTest::newRow("Pittsburgh flow, equal pressures") << "English" << "frmPittsburghQ"
                                                          << QStringList{"50", "50", "4", "0.6", "1000"};
        // A line has a length: one of none is no line.
        QTest::newRow("Spitzglass upstream, no length") << "English" << "frmSpitzglassP1" << QStringList{"2", "30", "4", "0.6", "0"};
        // The length is greater than zero, but smaller than the smallest normal double, about
        // 2.2e-308. A test for "equal to zero" would not be enough to refuse it.
        QTest::newRow("Pittsburgh downstream, no length") << "English" << "frmPittsburghP2"
                                                          << QStringList{"50", "30", "4", "0.6", "1e-320"};
        // Mueller
        QTest::newRow("Mueller HPD equal pressures") << "English" << "frmMuellerHPD"
                                             << QStringList{"100", "136.8", "100", "0.60", "5280"};
        // On the low-pressure window the answer would come from the difference of the two gauge
        // pressures, which is nothing here.
        QTest::newRow("Mueller LPD equal pressures") << "English" << "frmMuellerLPD" << QStringList{"10", "500", "10", "0.60", "1000"};
        QTest::newRow("Mueller LPD downstream above upstream") << "English" << "frmMuellerLPD"
                                                       << QStringList{"9", "500", "10", "0.60", "1000"};
        QTest::newRow("Mueller HPQ zero length") << "English" << "frmMuellerHPQ" << QStringList{"100", "80", "4.026", "0.60", "0"};
        QTest::newRow("Mueller HPD zero length metric") << "Metric" << "frmMuellerHPD"
                                                << QStringList{"700", "4098.5", "550", "0.60", "0"};
        QTest::newRow("Mueller HP1 zero diameter") << "English" << "frmMuellerHP1" << QStringList{"80", "136.8", "0", "0.60", "5280"};
        QTest::newRow("Mueller LP2 zero diameter metric") << "Metric" << "frmMuellerLP2" << QStringList{"2.5", "40", "0", "0.60", "150"};
        QTest::newRow("Mueller LPQ zero gravity") << "English" << "frmMuellerLPQ" << QStringList{"10", "9", "26.03", "0", "1000"};
        // Marks the upper edge of the flow. At 264 MCFH the worked examples still give -10.99
        // psig, and 0.2 MCFH more leaves no downstream pressure at all.
        QTest::newRow("Mueller HP2 at 264.2 MCFH") << "English" << "frmMuellerHP2"
                                           << QStringList{"100", "264.2", "4.026", "0.60", "5280"};
        QTest::newRow("Mueller HPQ downstream above upstream") << "English" << "frmMuellerHPQ"
                                                       << QStringList{"80", "100", "4.026", "0.60", "5280"};
        QTest::newRow("Mueller LP1 negative flow") << "English" << "frmMuellerLP1" << QStringList{"5", "-10", "3", "0.60", "2000"};
        // -102 kPa gauge is below the vacuum (-101.56 kPa); -409 in.H2O likewise.
        QTest::newRow("Mueller HPQ pressure below vacuum") << "Metric" << "frmMuellerHPQ"
                                                   << QStringList{"700", "-102", "102.3", "0.60", "1600"};
        QTest::newRow("Mueller LP1 pressure below vacuum") << "English" << "frmMuellerLP1"
                                                   << QStringList{"-409", "10", "3", "0.60", "2000"};
        // 1e308 is still a finite double, so it reads as a number. The fault shows up only in the
        // calculation, and it must end in the message and not in "inf" or "nan" in the box.
        QTest::newRow("Mueller HPD huge flow") << "English" << "frmMuellerHPD" << QStringList{"100", "1e308", "80", "0.60", "5280"};
        QTest::newRow("Mueller LPQ huge diameter") << "Metric" << "frmMuellerLPQ" << QStringList{"2.5", "1.57", "1e308", "0.60", "150"};
        // The low-pressure upstream form adds the drop to the downstream pressure: 1e308 in.H2O
        // plus a drop of a few inches is still 1e308, a pressure no box can show.
        QTest::newRow("Mueller LP1 absurd downstream pressure") << "English" << "frmMuellerLP1"
                                                        << QStringList{"1e308", "10", "3", "0.60", "2000"};
        QTest::newRow("Mueller HPQ negative diameter") << "English" << "frmMuellerHPQ" << QStringList{"100", "80", "-4.026", "0.60", "5280"};
        QTest::newRow("Mueller LPD negative gravity") << "English" << "frmMuellerLPD" << QStringList{"10", "500", "9", "-0.6", "1000"};
        // Pittsburgh and Spitzglass
        QTest::newRow("Pittsburgh diameter, downstream above upstream") << "English" << "frmPittsburghD" << QStringList{"40", "100", "50", "0.6", "1000"};
        QTest::newRow("Pittsburgh diameter, equal pressures") << "English" << "frmPittsburghD" << QStringList{"50", "100", "50", "0.6", "1000"};
        QTest::newRow("Pittsburgh upstream, zero diameter") << "English" << "frmPittsburghP1" << QStringList{"40", "100", "0", "0.6", "1000"};
        QTest::newRow("Pittsburgh downstream, zero diameter") << "Metric" << "frmPittsburghP2" << QStringList{"350", "2800", "0", "0.6", "300"};
        QTest::newRow("Pittsburgh downstream, flow too large") << "English" << "frmPittsburghP2" << QStringList{"50", "1000", "4.25", "0.6", "1000"};
        QTest::newRow("Pittsburgh flow, no length") << "English" << "frmPittsburghQ" << QStringList{"50", "40", "4.25", "0.6", "0"};
        QTest::newRow("Pittsburgh flow, reversed pressures") << "English" << "frmPittsburghQ" << QStringList{"40", "50", "4.25", "0.6", "1000"};
        // A negative length would turn the friction loss into a gain and give a downstream
        // pressure above the upstream one, a number that looks plausible. It has to be refused
        // before the result is shown.
        QTest::newRow("Pittsburgh downstream, negative length") << "English" << "frmPittsburghP2" << QStringList{"50", "100", "4.25", "0.6", "-1000"};
        // No gas has a gravity of zero or less, and no flow is negative, though only the square
        // of the flow enters.
        for (const char *g : {"0", "-1"})
            QTest::newRow(qPrintable(QStringLiteral("Pittsburgh upstream, gravity %1").arg(g)))
                << "English" << "frmPittsburghP1" << QStringList{"40", "100", "4.25", g, "1000"};
        QTest::newRow("Spitzglass upstream, gravity 0") << "Metric" << "frmSpitzglassP1" << QStringList{"14", "600", "102.3", "0", "300"};
        QTest::newRow("Spitzglass flow, gravity -0.6") << "English" << "frmSpitzglassQ" << QStringList{"5", "4", "4", "-0.6", "1000"};
        QTest::newRow("Spitzglass downstream, negative flow") << "English" << "frmSpitzglassP2"
                                                              << QStringList{"5", "-20", "4", "0.6", "1000"};
        QTest::newRow("Pittsburgh diameter, negative flow") << "Metric" << "frmPittsburghD"
                                                            << QStringList{"350", "-2800", "275", "0.6", "300"};
        QTest::newRow("Spitzglass upstream, zero diameter") << "English" << "frmSpitzglassP1" << QStringList{"2", "30", "0", "0.6", "1000"};
        // With this much negative length the gain would outweigh the downstream pressure itself,
        // so the case differs from a small negative length, which would still leave a root to
        // take.
        QTest::newRow("Spitzglass upstream, large negative length") << "English" << "frmSpitzglassP1" << QStringList{"2", "30", "4", "0.6", "-1000000"};
        QTest::newRow("Spitzglass downstream, zero diameter") << "English" << "frmSpitzglassP2" << QStringList{"5", "20", "0", "0.6", "1000"};
        QTest::newRow("Spitzglass downstream, flow too large") << "English" << "frmSpitzglassP2" << QStringList{"5", "200", "4", "0.6", "1000"};
        QTest::newRow("Spitzglass flow, zero diameter") << "Metric" << "frmSpitzglassQ" << QStringList{"23.13", "14", "0", "0.6", "300"};
        QTest::newRow("Spitzglass flow, no length") << "English" << "frmSpitzglassQ" << QStringList{"5", "4", "4", "0.6", "0"};
        QTest::newRow("Spitzglass flow, huge pressure") << "English" << "frmSpitzglassQ" << QStringList{"1e308", "4", "4", "0.6", "1000"};
    }
    void shortFaults()
    {
        QFETCH(QString, units);
        QFETCH(QString, formId);
        QFETCH(QStringList, inputs);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        // The sound example is calculated first, so the result box is known to be full and its
        // later emptiness has a cause.
        const ShortExample e = shortExample(formId, units);
        typeInto(w, e.inputs);
        w->calculateButton()->click();
        QCOMPARE(w->box(12)->text(), e.result);
        typeInto(w, inputs);
        w->calculateButton()->click();
        QCOMPARE(w->box(12)->text(), QString());
        // Exactly one message: a fault that is noticed both in the inputs and in the result must
        // not be reported twice.
        QCOMPARE(program.messages.messages.size(), 1);
        const platform::Message m = program.messages.messages.first();
        QCOMPARE(m.text, QStringLiteral("Input value(s) out of range !"));
        QCOMPARE(m.title, QStringLiteral("Davezora Deduzavo'v Plexor"));
        QCOMPARE(m.icon, platform::Icon::Critical);
        // The faulty inputs stay in their boxes for the user to correct. In contrast, a box whose
        // text is no number is emptied, as shortLettersInABox() shows.
        QCOMPARE(boxTexts(w, 0, 4), inputs);
    }
    // Each short window saves into its own table of the units system's store and reopens
    // with the loader's masks (inputs with one decimal, gravity with two, the result with two
    // and no grouping), each widened where it would drop a stored digit; a grouped result is
    // stored as the number and comes back ungrouped.
    void shortSaveAndReopen_data()
    {
        // The restored texts and the stored numbers are listed separately, since the store keeps
        // the plain number and the loader puts a mask on it.
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QStringList>("columns"); // Text1(0) to Text1(4), Text1(12)
        QTest::addColumn<QList<double>>("stored");
        QTest::addColumn<QStringList>("restored");
        { // IGT
            const QString g = QStringLiteral("gas_specific_gravity");
            const QString l = QStringLiteral("length_of_vuzarizo");
            QTest::newRow("IGT diameter") << "English" << "frmIGTD"
                << QStringList{"upstream_pressure", "flow_rate", "downstream_pressure", g, l, "internal_pipe_diameter"}
                << QList<double>{60, 50, 50, 0.6, 5000, 3.59} << QStringList{"60.0", "50.0", "50.0", "0.60", "5,000.0", "3.59"};
            QTest::newRow("IGT upstream") << "English" << "frmIGTP1"
                << QStringList{"downstream_pressure", "flow_rate", "internal_pipe_diameter", g, l, "upstream_pressure"}
                << QList<double>{50, 50, 4.026, 0.6, 5000, 55.93} << QStringList{"50.0", "50.0", "4.026", "0.60", "5,000.0", "55.93"};
            // The diameter shows the widening: one decimal would give 4.0, so 4.026 keeps all
            // three. The pressures have no further digits and read "60.0" and "50.0".
            QTest::newRow("IGT downstream") << "English" << "frmIGTP2"
                << QStringList{"upstream_pressure", "flow_rate", "internal_pipe_diameter", g, l, "downstream_pressure"}
                << QList<double>{60, 50, 4.026, 0.6, 5000, 54.42} << QStringList{"60.0", "50.0", "4.026", "0.60", "5,000.0", "54.42"};
            QTest::newRow("IGT flow") << "English" << "frmIGTQ"
                << QStringList{"upstream_pressure", "downstream_pressure", "internal_pipe_diameter", g, l, "flow_rate"}
                << QList<double>{60, 50, 4.026, 0.6, 5000, 67.9} << QStringList{"60.0", "50.0", "4.026", "0.60", "5,000.0", "67.90"};
            QTest::newRow("IGT diameter metric") << "Metric" << "frmIGTD"
                << QStringList{"upstream_pressure", "flow_rate", "downstream_pressure", g, l, "internal_pipe_diameter"}
                << QList<double>{400, 1500, 350, 0.6, 2000, 105.6} << QStringList{"400.0", "1,500.0", "350.0", "0.60", "2,000.0", "105.60"};
            QTest::newRow("IGT upstream metric") << "Metric" << "frmIGTP1"
                << QStringList{"downstream_pressure", "flow_rate", "internal_pipe_diameter", g, l, "upstream_pressure"}
                << QList<double>{350, 1500, 100, 0.6, 2000, 413.97} << QStringList{"350.0", "1,500.0", "100.0", "0.60", "2,000.0", "413.97"};
            QTest::newRow("IGT downstream metric") << "Metric" << "frmIGTP2"
                << QStringList{"upstream_pressure", "flow_rate", "internal_pipe_diameter", g, l, "downstream_pressure"}
                << QList<double>{400, 1500, 100, 0.6, 2000, 333.98} << QStringList{"400.0", "1,500.0", "100.0", "0.60", "2,000.0", "333.98"};
            // The grouped result "1,297.6" is stored as the number and comes back ungrouped.
            QTest::newRow("IGT flow metric") << "Metric" << "frmIGTQ"
                << QStringList{"upstream_pressure", "downstream_pressure", "internal_pipe_diameter", g, l, "flow_rate"}
                << QList<double>{400, 350, 100, 0.6, 2000, 1297.6} << QStringList{"400.0", "350.0", "100.0", "0.60", "2,000.0", "1297.60"};
        }
        { // Mueller
            // The Mueller column names come from the family's case table, in box order with the
            // result last, and need not be spelled here.
            QTest::newRow("Mueller HPD") << "English" << "frmMuellerHPD"
                << muellerCases::columnsOf("frmMuellerHPD")
                << QList<double>{100, 136.8, 80, 0.6, 5280, 4.03} << QStringList{"100.0", "136.8", "80.0", "0.60", "5,280.0", "4.03"};
            QTest::newRow("Mueller HP1") << "English" << "frmMuellerHP1"
                << muellerCases::columnsOf("frmMuellerHP1")
                << QList<double>{80, 136.8, 4.026, 0.6, 5280, 100.01} << QStringList{"80.0", "136.8", "4.026", "0.60", "5,280.0", "100.01"};
            QTest::newRow("Mueller HP2") << "English" << "frmMuellerHP2"
                << muellerCases::columnsOf("frmMuellerHP2")
                << QList<double>{100, 136.8, 4.026, 0.6, 5280, 79.99} << QStringList{"100.0", "136.8", "4.026", "0.60", "5,280.0", "79.99"};
            QTest::newRow("Mueller HPQ") << "English" << "frmMuellerHPQ"
                << muellerCases::columnsOf("frmMuellerHPQ")
                << QList<double>{100, 80, 4.026, 0.6, 5280, 136.8} << QStringList{"100.0", "80.0", "4.026", "0.60", "5,280.0", "136.80"};
            QTest::newRow("Mueller LPD") << "English" << "frmMuellerLPD"
                << muellerCases::columnsOf("frmMuellerLPD")
                << QList<double>{10, 500, 9, 0.6, 1000, 26.03} << QStringList{"10.0", "500.0", "9.0", "0.60", "1,000.0", "26.03"};
            QTest::newRow("Mueller LP1") << "English" << "frmMuellerLP1"
                << muellerCases::columnsOf("frmMuellerLP1")
                << QList<double>{5, 10, 3, 0.6, 2000, 67.05} << QStringList{"5.0", "10.0", "3.0", "0.60", "2,000.0", "67.05"};
            QTest::newRow("Mueller LP2") << "English" << "frmMuellerLP2"
                << muellerCases::columnsOf("frmMuellerLP2")
                << QList<double>{70, 10, 3, 0.6, 2000, 7.95} << QStringList{"70.0", "10.0", "3.0", "0.60", "2,000.0", "7.95"};
            // Three decimal rules meet in this row: the pressures get one, the diameter 26.03 is
            // widened to two, and the result 500.4 is filled up to "500.40".
            QTest::newRow("Mueller LPQ") << "English" << "frmMuellerLPQ"
                << muellerCases::columnsOf("frmMuellerLPQ")
                << QList<double>{10, 9, 26.03, 0.6, 1000, 500.4} << QStringList{"10.0", "9.0", "26.03", "0.60", "1,000.0", "500.40"};
            QTest::newRow("Mueller HPD metric") << "Metric" << "frmMuellerHPD"
                << muellerCases::columnsOf("frmMuellerHPD")
                << QList<double>{700, 4098.5, 550, 0.6, 1600, 102.3} << QStringList{"700.0", "4,098.5", "550.0", "0.60", "1,600.0", "102.30"};
            QTest::newRow("Mueller HP1 metric") << "Metric" << "frmMuellerHP1"
                << muellerCases::columnsOf("frmMuellerHP1")
                << QList<double>{550, 4098.5, 102.3, 0.6, 1600, 700} << QStringList{"550.0", "4,098.5", "102.3", "0.60", "1,600.0", "700.00"};
            QTest::newRow("Mueller HP2 metric") << "Metric" << "frmMuellerHP2"
                << muellerCases::columnsOf("frmMuellerHP2")
                << QList<double>{700, 4098.5, 102.3, 0.6, 1600, 550} << QStringList{"700.0", "4,098.5", "102.3", "0.60", "1,600.0", "550.00"};
            // The grouped result "4,098.5" is stored as the number and comes back ungrouped.
            QTest::newRow("Mueller HPQ metric") << "Metric" << "frmMuellerHPQ"
                << muellerCases::columnsOf("frmMuellerHPQ")
                << QList<double>{700, 550, 102.3, 0.6, 1600, 4098.5} << QStringList{"700.0", "550.0", "102.3", "0.60", "1,600.0", "4098.50"};
            // The downstream pressure 1.57 is an input and would lose a digit with one decimal,
            // while the same number as a result of the LP2 window fits the result mask as it is.
            QTest::newRow("Mueller LPD metric") << "Metric" << "frmMuellerLPD"
                << muellerCases::columnsOf("frmMuellerLPD")
                << QList<double>{2.5, 40, 1.57, 0.6, 150, 50} << QStringList{"2.5", "40.0", "1.57", "0.60", "150.0", "50.00"};
            QTest::newRow("Mueller LP1 metric") << "Metric" << "frmMuellerLP1"
                << muellerCases::columnsOf("frmMuellerLP1")
                << QList<double>{1.57, 40, 50, 0.6, 150, 2.5} << QStringList{"1.57", "40.0", "50.0", "0.60", "150.0", "2.50"};
            QTest::newRow("Mueller LP2 metric") << "Metric" << "frmMuellerLP2"
                << muellerCases::columnsOf("frmMuellerLP2")
                << QList<double>{2.5, 40, 50, 0.6, 150, 1.57} << QStringList{"2.5", "40.0", "50.0", "0.60", "150.0", "1.57"};
            QTest::newRow("Mueller LPQ metric") << "Metric" << "frmMuellerLPQ"
                << muellerCases::columnsOf("frmMuellerLPQ")
                << QList<double>{2.5, 1.57, 50, 0.6, 150, 40} << QStringList{"2.5", "1.57", "50.0", "0.60", "150.0", "40.00"};
        }
        { // Pittsburgh and Spitzglass
            // Short names for the columns, so that a row shows at a glance which quantity each box
            // of its window holds.
            const QString up = QStringLiteral("upstream_pressure");
            const QString down = QStringLiteral("downstream_pressure");
            const QString q = QStringLiteral("flow_rate");
            const QString d = QStringLiteral("internal_pipe_diameter");
            const QString g = QStringLiteral("gas_specific_gravity");
            const QString l = QStringLiteral("length_of_vuzarizo");
            QTest::newRow("Pittsburgh diameter") << "English" << "frmPittsburghD"
                << QStringList{up, q, down, g, l, d}
                << QList<double>{50, 100, 40, 0.6, 1000, 4.25} << QStringList{"50.0", "100.0", "40.0", "0.60", "1,000.0", "4.25"};
            QTest::newRow("Pittsburgh upstream") << "English" << "frmPittsburghP1"
                << QStringList{down, q, d, g, l, up}
                << QList<double>{40, 100, 4.25, 0.6, 1000, 50.03} << QStringList{"40.0", "100.0", "4.25", "0.60", "1,000.0", "50.03"};
            QTest::newRow("Pittsburgh downstream metric") << "Metric" << "frmPittsburghP2"
                << QStringList{up, q, d, g, l, down}
                << QList<double>{350, 2800, 105, 0.6, 300, 275.1} << QStringList{"350.0", "2,800.0", "105.0", "0.60", "300.0", "275.10"};
            QTest::newRow("Pittsburgh flow metric") << "Metric" << "frmPittsburghQ"
                << QStringList{up, down, d, g, l, q}
                << QList<double>{350, 275, 105, 0.6, 300, 2801.2} << QStringList{"350.0", "275.0", "105.0", "0.60", "300.0", "2801.20"};
            QTest::newRow("Spitzglass upstream") << "English" << "frmSpitzglassP1"
                << QStringList{down, q, d, g, l, up}
                << QList<double>{2, 30, 4, 0.6, 1000, 4.70} << QStringList{"2.0", "30.0", "4.0", "0.60", "1,000.0", "4.70"};
            QTest::newRow("Spitzglass downstream metric") << "Metric" << "frmSpitzglassP2"
                << QStringList{up, q, d, g, l, down}
                << QList<double>{23.13, 600, 102.3, 0.6, 300, 13.99} << QStringList{"23.13", "600.0", "102.3", "0.60", "300.0", "13.99"};
            QTest::newRow("Spitzglass flow") << "English" << "frmSpitzglassQ"
                << QStringList{up, down, d, g, l, q}
                << QList<double>{5, 4, 4, 0.6, 1000, 18.8} << QStringList{"5.0", "4.0", "4.0", "0.60", "1,000.0", "18.80"};
        }
    }
    void shortSaveAndReopen()
    {
        QFETCH(QString, units);
        QFETCH(QString, formId);
        QFETCH(QStringList, columns);
        QFETCH(QList<double>, stored);
        QFETCH(QStringList, restored);
        TestProgram program(units);
        // The fields are given by position: units, form, table, inputs, columns, stored numbers
        // and restored texts. The inputs are taken from the worked example, so the stored numbers
        // of a row must match that example.
        checkSaveAndReopen(program, {units, formId, shortTableOf(formId), shortExample(formId, units).inputs, columns,
                                     stored, restored});
    }
    // Save and reopen each transmission window: the columns as named, the loader masks
    // without a dropped digit, the efficiency of the fundamental-equation windows stored and
    // restored.
    void transmissionSaveAndReopen_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("efficiency");
        QTest::addColumn<QStringList>("columns");  // of boxes 6, 7, 8 and 12
        QTest::addColumn<QVariantMap>("alsoStored");
        QTest::addColumn<QStringList>("restored"); // boxes 0 to 11, or from the row's own first box
        // A map for the few rows that need other inputs, other project details or an extra check.
        // Most rows leave it empty, which saves columns that would be blank almost everywhere.
        QTest::addColumn<QVariantMap>("own");      // what the row sets its own way
        const QString up = QStringLiteral("upstream_pressure");
        const QString down = QStringLiteral("downstream_pressure");
        const QString q = QStringLiteral("flow_rate");
        const QString d = QStringLiteral("internal_pipe_diameter");
        // The order of boxes 6, 7, 8 and 12 for each unknown. The solved quantity is last in each
        // list, because its box is the first result box.
        const QStringList solvingD{up, q, down, d}, solvingP1{down, q, d, up}, solvingP2{up, q, d, down}, solvingQ{up, down, d, q};
        // Colebrook-White
        const QVariantMap cwStored{{"compressibility_factor", 0.917}};
        // The roughness comes back as "0.00180", with five decimals, and the compressibility as
        // "0.917", with three where its mask has two. The texts are those of the loader and not
        // those typed.
        QTest::newRow("CW D") << "English" << "frmCWGasD" << "cw_gas_d" << "" << solvingD << cwStored
                              << QStringList{"60.0", "14.71", "60.0", "0.60", "0.917", "0.00180", "1,000.0", "100,000.0",
                                             "800.0", "50.0", "0.0", "0.0"} << QVariantMap();
        QTest::newRow("CW P1") << "English" << "frmCWGasP1" << "cw_gas_p1" << "" << solvingP1 << cwStored
                               << QStringList{"60.0", "14.71", "60.0", "0.60", "0.917", "0.00180", "800.0", "100,000.0",
                                              "19.25", "50.0", "0.0", "0.0"} << QVariantMap();
        QTest::newRow("CW P2 Metric") << "Metric" << "frmCWGasP2" << "cw_gas_p2" << "" << solvingP2 << cwStored
                                      << QStringList{"15.0", "101.325", "18.0", "0.60", "0.917", "0.04570", "7.0",
                                                     "3,000,000.0", "490.00", "80.0", "0.0", "0.0"} << QVariantMap();
        QTest::newRow("CW Q") << "English" << "frmCWGasQ" << "cw_gas_q" << "" << solvingQ << cwStored
                              << QStringList{"60.0", "14.71", "60.0", "0.60", "0.917", "0.00180", "1,000.0", "800.0",
                                             "12.00", "50.0", "0.0", "0.0"} << QVariantMap();
        // Fundamental equation: the efficiency 0.9375 and the roughness as typed are stored.
        const auto fmStored = [](double roughness) {
            // The efficiency has four decimals, so both the column and the box lose a digit if
            // either side rounds to two. The roughness differs by units system and is therefore
            // passed in.
            return QVariantMap{{"efficiency_factor", 0.9375}, {"pipe_roughness", roughness}};
        };
        QTest::newRow("FM D") << "English" << "frmFMD" << "fm_d" << "0.9375" << solvingD << fmStored(0.0018)
                              << QStringList{"60.0", "14.71", "60.0", "0.60", "0.917", "0.00180", "1,000.0", "100,000.0",
                                             "800.0", "50.0", "0.0", "0.0"} << QVariantMap();
        QTest::newRow("FM P1 Metric") << "Metric" << "frmFMP1" << "fm_p1" << "0.9375" << solvingP1 << fmStored(0.0457)
                                      << QStringList{"15.0", "101.325", "18.0", "0.60", "0.917", "0.04570", "5.0",
                                                     "3,000,000.0", "490.00", "80.0", "0.0", "0.0"} << QVariantMap();
        QTest::newRow("FM P2") << "English" << "frmFMP2" << "fm_p2" << "0.9375" << solvingP2 << fmStored(0.0018)
                               << QStringList{"60.0", "14.71", "60.0", "0.60", "0.917", "0.00180", "1,000.0", "100,000.0",
                                              "19.25", "50.0", "0.0", "0.0"} << QVariantMap();
        QTest::newRow("FM Q Metric") << "Metric" << "frmFMQ" << "fm_q" << "0.9375" << solvingQ << fmStored(0.0457)
                                     << QStringList{"15.0", "101.325", "18.0", "0.60", "0.917", "0.04570", "6.9", "5.5",
                                                    "300.00", "80.0", "0.0", "0.0"} << QVariantMap();
        // Panhandle
        const QVariantMap panhandleStored{{"compressibility_factor", 0.917}, {"efficiency_factor", 0.98}};
        // Box 5 is the efficiency in this family, so it is an ordinary entry of the restored list
        // and the separate efficiency column of the row stays empty.
        QTest::newRow("Panhandle AD") << "English" << "frmPanhandleAD" << "panhandle_a_d" << "" << solvingD << panhandleStored
                                      << QStringList{"60.0", "14.71", "60.0", "0.60", "0.917", "0.98", "1,000.0",
                                                     "50,000.0", "500.0", "50.0", "0.0", "0.0"} << QVariantMap();
        QTest::newRow("Panhandle AP1") << "English" << "frmPanhandleAP1" << "panhandle_a_p1" << "" << solvingP1
                                       << panhandleStored
                                       << QStringList{"60.0", "14.71", "60.0", "0.60", "0.917", "0.98", "500.0",
                                                      "50,000.0", "12.00", "50.0", "0.0", "0.0"} << QVariantMap();
        QTest::newRow("Panhandle AP2 Metric") << "Metric" << "frmPanhandleAP2" << "panhandle_a_p2" << "" << solvingP2
                                              << panhandleStored
                                              << QStringList{"15.0", "101.325", "15.0", "0.60", "0.917", "0.98", "6.9",
                                                             "1,400,000.0", "300.00", "80.0", "0.0", "0.0"} << QVariantMap();
        QTest::newRow("Panhandle AQ") << "English" << "frmPanhandleAQ" << "panhandle_a_q" << "" << solvingQ << panhandleStored
                                      << QStringList{"60.0", "14.71", "60.0", "0.60", "0.917", "0.98", "1,000.0", "800.0",
                                                     "12.00", "50.0", "0.0", "0.0"} << QVariantMap();
        QTest::newRow("Panhandle BD") << "English" << "frmPanhandleBD" << "panhandle_b_d" << "" << solvingD << panhandleStored
                                      << QStringList{"60.0", "14.71", "60.0", "0.60", "0.917", "0.98", "1,000.0",
                                                     "50,000.0", "500.0", "50.0", "0.0", "0.0"} << QVariantMap();
        QTest::newRow("Panhandle BP1 Metric") << "Metric" << "frmPanhandleBP1" << "panhandle_b_p1" << "" << solvingP1
                                              << panhandleStored
                                              << QStringList{"15.0", "101.325", "15.0", "0.60", "0.917", "0.98", "4.5",
                                                             "1,400,000.0", "300.00", "80.0", "0.0", "0.0"} << QVariantMap();
        QTest::newRow("Panhandle BP2") << "English" << "frmPanhandleBP2" << "panhandle_b_p2" << "" << solvingP2
                                       << panhandleStored
                                       << QStringList{"60.0", "14.71", "60.0", "0.60", "0.917", "0.98", "1,000.0",
                                                      "50,000.0", "12.00", "50.0", "0.0", "0.0"} << QVariantMap();
        QTest::newRow("Panhandle BQ") << "English" << "frmPanhandleBQ" << "panhandle_b_q" << "" << solvingQ << panhandleStored
                                      << QStringList{"60.0", "14.71", "60.0", "0.60", "0.917", "0.98", "1,000.0", "800.0",
                                                     "12.00", "50.0", "0.0", "0.0"} << QVariantMap();
        // A.G.A.: the Metric store only; restoring shows the result as it was shown.
        QTest::newRow("AGA Q Metric") << "Metric" << "frmAGAQ" << "agaq" << "" << solvingQ << QVariantMap()
                                      << QStringList{"15.0", "101.325", "18.0", "0.60", "1.00", "0.04500", "6.95", "5.5",
                                                     "300.00", "160.0", "0.0", "0.0"}
                                      << QVariantMap{{"inputs", QStringList{"15", "101.325", "18", "0.6", "1.0", "0.045",
                                                                            "6.95", "5.5", "300", "160", "0", "0"}},
                                                     {"tableInOneStore", true},
                                                     {"resultAsShown", true}};
        // Weymouth: a name with quotes and no notes; inputs with one decimal, the diameter and
        // results with two; a stored 0.9123 keeps its digits rather than coming back rounded.
        QTest::newRow("Weymouth P1") << "English" << "frmWeymouthP1" << "weymouth_p1" << "" << solvingP1
                                     << QVariantMap{{"downstream_pressure", 500.0}}
                                     << QStringList{"0.9123", "0.95", "500.0", "32.9", "4.20", "900.0"}
                                     << QVariantMap{{"inputs", QStringList{"60", "14.73", "60", "0.6", "0.9123", "0.95", "500",
                                                                           "32.9", "4.2", "900", "0", "0"}},
                                                    {"header", QStringList{"Main \"B\" line", "Yard", ""}},
                                                    {"restoredFrom", 4},
                                                    {"resultMask", "#,##0.00"}};
    }
    void transmissionSaveAndReopen()
    {
        QFETCH(QString, units);
        QFETCH(QString, formId);
        QFETCH(QString, table);
        QFETCH(QString, efficiency);
        QFETCH(QStringList, columns);
        QFETCH(QVariantMap, alsoStored);
        QFETCH(QStringList, restored);
        QFETCH(QVariantMap, own);
        TestProgram program(units);
        SavedTransmissionProject p;
        p.units = units;
        p.formId = formId;
        p.table = table;
        // Starts from the window's sound case. Rows with inputs of their own replace the whole
        // list just below, so this is the common starting point and not the final word.
        p.inputs = transmissionSaveInputs(formId, units);
        p.efficiency = efficiency;
        p.columns = columns;
        p.alsoStored = alsoStored;
        p.restored = restored;
        if (own.contains("inputs"))
            p.inputs = own.value("inputs").toStringList();
        // The three entries are name, location and notes, in that order, and a row that sets them
        // has to give all of them.
        if (own.contains("header")) {
            const QStringList header = own.value("header").toStringList();
            p.name = header[0];
            p.location = header[1];
            p.notes = header[2];
        }
        // value() with a default leaves the rows with an empty map at the ordinary behaviour:
        // compare from box 0, with no check of the second store and no mask.
        p.restoredFrom = own.value("restoredFrom", 0).toInt();
        p.tableInOneStore = own.value("tableInOneStore", false).toBool();
        p.resultAsShown = own.value("resultAsShown", false).toBool();
        p.resultMask = own.value("resultMask").toString();
        checkSaveAndReopen(program, p);
    }
    // Tab from the project name runs through the header, the inputs, "Calculate", the date,
    // "Report", the result box and "Save" (each window's own order of the last ones); the
    // flow window of Pittsburgh passes over its gravity; the covered option pair is never
    // reached. Each box it lands on has its text selected.
    void shortTabOrder_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QStringList>("order");
        // The stops after the project name, up to the third input. The Pittsburgh flow window
        // leaves out the gravity after this point, so the common part ends here.
        const QStringList head{"Text5(1)", "RichTextBox1", "Text1(0)", "Text1(1)", "Text1(2)"};
        // Command2 is "Calculate", Text5(2) the date, Command1 "Report" and Command3 "Save". A
        // window with another order at the end adds its own stops to this list.
        const QStringList inputs = head + QStringList{"Text1(3)", "Text1(4)", "Command2", "Text5(2)", "Command1"};
        // IGT: the diameter window's result box stands after "Save".
        QTest::newRow("frmIGTD") << "frmIGTD" << inputs + QStringList{"Command3", "Text1(12)"};
        for (const char *formId : {"frmIGTP1", "frmIGTP2", "frmIGTQ"})
            QTest::newRow(formId) << formId << inputs + QStringList{"Text1(12)", "Command3"};
        // Mueller
        for (const char *formId : {"frmMuellerHPD", "frmMuellerHP2", "frmMuellerLP1", "frmMuellerLPQ"})
            QTest::newRow(formId) << formId << inputs + QStringList{"Text1(12)", "Command3"};
        // Pittsburgh and Spitzglass: on to the project name again; the Spitzglass upstream
        // window reaches its result before "Report".
        for (const char *formId : {"frmPittsburghD", "frmPittsburghP1", "frmPittsburghP2", "frmSpitzglassP2", "frmSpitzglassQ"})
            QTest::newRow(formId) << formId << inputs + QStringList{"Text1(12)", "Command3", "Text5(0)"};
        QTest::newRow("frmPittsburghQ") << "frmPittsburghQ"
                                        << head + QStringList{"Text1(4)", "Command2", "Text5(2)", "Command1", "Text1(12)",
                                                              "Command3", "Text5(0)"};
        // Cannot use the common list, since the result box comes between the date and "Report" in
        // this window.
        QTest::newRow("frmSpitzglassP1") << "frmSpitzglassP1"
                                         << head + QStringList{"Text1(3)", "Text1(4)", "Command2", "Text5(2)",
                                                               "Text1(12)", "Command1", "Command3", "Text5(0)"};
    }
    void shortTabOrder()
    {
        QFETCH(QString, formId);
        QFETCH(QStringList, order);
        TestProgram program;
        CalculatorWindow *w = showCalculator(formId);
        // Filling and calculating first gives every box some text. An empty box has nothing to
        // select, so the check of the selection would mean nothing.
        typeInto(w, shortExample(formId, QStringLiteral("English")).inputs);
        w->calculateButton()->click();
        // Some orders lead back to the project name, so it needs text for the same reason.
        w->headerBox(0)->setText(QStringLiteral("Line 1"));
        QStringList unselected;
        // Starts at the project name, which is itself not in the list, and presses Tab as many
        // times as the list is long. Boxes that were reached without their text selected are
        // collected in the second list.
        QCOMPARE(tabStops(w->headerBox(0), int(order.size()), &unselected), order);
        QCOMPARE(unselected, QStringList());
    }
    // Each window as it opens, from its own table of facts: its title, the opening texts and
    // captions of its boxes in the units system, which boxes take typing, the date, the
    // material list and the option pair, and what a window of its own shows besides.
    void opening_data()
    {
        QTest::addColumn<int>("row");
        // Only the index travels through the test data, so the struct with its function member
        // need not be registered as a type that Qt can store.
        const QList<OpeningCase> cases = openingCases();
        for (int i = 0; i < cases.size(); ++i)
            QTest::newRow(qPrintable(cases[i].name)) << i;
    }
    void opening()
    {
        QFETCH(int, row);
        // Copied on purpose. The list is a temporary that ends with this statement, so a reference
        // to its element would be left dangling.
        const OpeningCase c = openingCases().at(row);
        // The units have to be set before the window opens, because captions and defaults are
        // written at that moment.
        TestProgram program(c.units);
        CalculatorWindow *w = open(c.formId);
        QVERIFY(w);
        if (!c.title.isEmpty())
            QCOMPARE(w->windowTitle(), c.title);
        if (!c.titleEnding.isEmpty())
            QVERIFY(w->windowTitle().endsWith(c.titleEnding));
        for (const OpeningCase::Texts &b : c.boxes)
            QCOMPARE(boxTexts(w, b.first, b.last), b.texts);
        for (const auto &[box, caption] : c.captions)
            QCOMPARE(w->caption(box)->text(), caption);
        // Collected into one list, so that a failure shows where the order of the captions goes
        // wrong.
        if (!c.captionRow.isEmpty()) {
            QStringList captions;
            for (int i : c.captionRow)
                captions << w->caption(i)->text();
            QCOMPARE(captions, c.captionRowTexts);
        }
        for (const OpeningCase::ReadOnly &r : c.readOnly)
            for (int i = r.first; i <= r.last; ++i)
                QCOMPARE(w->box(i)->isReadOnly(), r.readOnly);
        if (c.dateReadOnly)
            QVERIFY(w->headerBox(2)->isReadOnly());
        if (!c.date.isEmpty())
            QCOMPARE(w->headerBox(2)->text(), c.date);
        if (!c.material.isEmpty())
            QCOMPARE(materialList(w)->currentText(), c.material);
        // Asking whether the optional is set and reading its value are two steps. A test of the
        // value alone would skip the rows that expect false.
        if (c.materialHidden)
            QCOMPARE(materialList(w)->isHidden(), *c.materialHidden);
        if (c.materialSeen)
            QCOMPARE(materialList(w)->isVisibleTo(w), *c.materialSeen);
        if (c.materialCount)
            QCOMPARE(materialList(w)->count(), c.materialCount);
        if (c.englishSeen)
            QCOMPARE(englishOption(w)->isVisibleTo(w), *c.englishSeen);
        if (c.metricSeen)
            QCOMPARE(metricOption(w)->isVisibleTo(w), *c.metricSeen);
        if (c.metricPicked)
            QCOMPARE(metricOption(w)->isChecked(), *c.metricPicked);
        if (c.calculationUnits)
            QCOMPARE(w->calculationUnits(), c.units == QLatin1String("Metric") ? UnitSystem::Metric : UnitSystem::English);
        if (c.resultsFrame)
            QCOMPARE(w->findChild<QGroupBox *>(QStringLiteral("Frame3"))->title(), *c.resultsFrame);
        // Goes through all fifteen boxes and captions, so anything in sight that the row does not
        // list is a failure too.
        if (c.shown)
            for (int i = 0; i < 15; ++i) {
                QCOMPARE(w->box(i)->isVisibleTo(w), c.shown->contains(i));
                QCOMPARE(w->caption(i)->isVisibleTo(w), c.shown->contains(i));
            }
        if (c.helpTopic)
            QCOMPARE(ContextIDs::windowHelpContext(c.formId), c.helpTopic);
        if (c.belowTheTop) {
            // The window sits inside a frame of the main window's area, and the position belongs
            // to that frame. The cast gives null if the parent is something else, which the next
            // check reports.
            auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget());
            QVERIFY(sub);
            QCOMPARE(sub->y(), platform::twipsToPixels(100));
        }
        if (c.ownFacts)
            c.ownFacts(w);
        // Stands last, so a message caused by any of the look-ups above would be seen as well.
        if (c.saysNothing)
            QVERIFY(program.messages.messages.isEmpty());
    }
    // A store that is missing, read-only, no database or without the window's table: Save
    // names the file under the program's title, writes nothing (not even the list row) and
    // leaves the window as it was; a missing store is never created by a save. Reopening
    // from a store without the table: the message, no window, the name emptied.
    void storeFailureOnSave_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("damage"); // "header": a write version above 2 makes the file read-only to SQLite
        // Marks the rows that go on to reopen from the damaged store. They use the missing table,
        // where the store itself can still be opened but the project cannot be read.
        QTest::addColumn<bool>("reopen");
        for (const char *damage : {"remove", "drop", "garbage"})
            QTest::newRow(qPrintable(QStringLiteral("frmAGAD ") + damage)) << "English" << "frmAGAD" << "agad" << damage << false;
        for (const auto &[formId, table] : {std::pair{"frmPanhandleAD", "panhandle_a_d"}, std::pair{"frmPanhandleBQ", "panhandle_b_q"}})
            for (const char *damage : {"remove", "garbage", "drop"})
                QTest::newRow(qPrintable(QString("%1 %2").arg(formId, damage))) << "English" << formId << table << damage << false;
        // The Metric row shows that the message names the file of the units in use: the test looks
        // for MProjects.mdb here and for Projects.mdb elsewhere.
        QTest::newRow("frmFMQ Metric drop") << "Metric" << "frmFMQ" << "fm_q" << "drop" << false;
        for (const char *damage : {"remove", "header", "drop"})
            QTest::newRow(qPrintable(QStringLiteral("frmIGTD ") + damage)) << "English" << "frmIGTD" << "igt_d" << damage << false;
        QTest::newRow("frmMuellerLPD drop") << "English" << "frmMuellerLPD" << "mueller_lpd" << "drop" << true;
        QTest::newRow("frmSpitzglassP2 drop") << "English" << "frmSpitzglassP2" << "spitzglass_p2" << "drop" << true;
    }
    void storeFailureOnSave()
    {
        QFETCH(QString, units);
        QFETCH(QString, formId);
        QFETCH(QString, table);
        QFETCH(QString, damage);
        QFETCH(bool, reopen);
        TestProgram program(units);
        const QString store = storeOf(units);
        CalculatorWindow *w = showCalculator(formId);
        typeSoundCase(w, soundCase(formId, units));
        w->calculateButton()->click();
        // Details and results are complete, so "Save" has nothing to ask of the user and goes on
        // to the store, where the failure is waiting.
        fillHeaderOf(w);
        const QString file = program.path(store);
        if (damage == "header") {
            QFile f(file);
            // Byte 18 of an SQLite file holds the write version of its format. The read version in
            // the next byte is untouched, so the file can still be read while writing is refused.
            QVERIFY(f.open(QIODevice::ReadWrite) && f.seek(18));
            f.write(QByteArray(1, '\x03'));
        } else {
            QVERIFY(program.damageStore(store, damage, table));
        }
        // Taken after the damage and before the click, so it holds the calculated window, results
        // included.
        const QStringList before = boxTexts(w, 0, 14);
        w->saveButton()->click();
        // One message for the whole save. The list of projects and the window's table live in the
        // same file, and a failure must not be reported once for each.
        QCOMPARE(program.messages.messages.size(), 1);
        QVERIFY(program.messages.lastText().contains(store));
        QCOMPARE(program.messages.messages.last().title, QStringLiteral("Vuzarizo Plexor"));
        QCOMPARE(boxTexts(w, 0, 14), before);
        if (damage == "remove") {
            QVERIFY(!QFile::exists(file));
        } else if (damage == "header") {
            // The write version is set back to 1 so that the store can be queried normally, and
            // the two counts then show that nothing got in while it was read-only.
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadWrite) && f.seek(18));
            f.write(QByteArray(1, '\x01'));
            f.close();
            QCOMPARE(program.scalar(store, "SELECT count(*) FROM projects").toInt(), 0);
            QCOMPARE(program.scalar(store, "SELECT count(*) FROM " + table).toInt(), 0);
        } else if (damage == "drop") {
            // With the window's table gone, the list of projects could still have been written. A
            // count of 0 shows that no entry was left behind that would point to no data. After
            // "garbage" the file is no database, so there is nothing to count.
            QCOMPARE(program.scalar(store, "SELECT count(*) FROM projects").toInt(), 0);
        }
        if (!reopen)
            return;
        closeWindow(formId);
        // Clears the message of the failed save, so that the count further down belongs to the
        // reopening alone.
        program.messages.clear();
        openProject(formId, QStringLiteral("Line 1"));
        QVERIFY(!openCalculator(formId));
        QCOMPARE(testState().SelectedProjectName, QString());
        QCOMPARE(program.messages.messages.size(), 1);
        QVERIFY(program.messages.lastText().contains(store));
    }

    // A saved project whose store cannot be read on reopening: a message naming the file,
    // no window filled with part of the project, and the selected name emptied.
    void storeFailureOnReopen_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("damage");
        QTest::newRow("frmFMD missing table") << "frmFMD" << "fm_d" << "drop";
        QTest::newRow("frmFMD not a database") << "frmFMD" << "fm_d" << "garbage";
        QTest::newRow("frmPanhandleAP2 missing table") << "frmPanhandleAP2" << "panhandle_a_p2" << "drop";
        QTest::newRow("frmPanhandleBD missing table") << "frmPanhandleBD" << "panhandle_b_d" << "drop";
    }
    void storeFailureOnReopen()
    {
        QFETCH(QString, formId);
        QFETCH(QString, table);
        QFETCH(QString, damage);
        TestProgram program;
        CalculatorWindow *w = showCalculator(formId);
        typeSoundCase(w, soundCase(formId, QStringLiteral("English")));
        w->calculateButton()->click();
        fillHeaderOf(w);
        w->saveButton()->click();
        // The save must succeed first. Otherwise the reopening could fail because nothing was
        // stored and not because of the damage.
        QVERIFY(program.messages.messages.isEmpty());
        closeWindow(formId);
        // The damage is done after the window is closed, so the save has finished and the loader
        // is the first to meet it.
        QVERIFY(program.damageStore("Projects.mdb", damage, table));
        openProject(formId, QStringLiteral("Line 1"));
        QCOMPARE(program.messages.messages.size(), 1);
        QVERIFY(program.messages.lastText().contains(QStringLiteral("Projects.mdb")));
        QCOMPARE(program.messages.messages.last().title, QStringLiteral("Vuzarizo Plexor"));
        // A failed load must not leave a window open in which part of the boxes is filled and part
        // still shows defaults.
        QVERIFY(!openCalculator(formId));
        QCOMPARE(testState().SelectedProjectName, QString());
    }

    // Junk typed into a short window's result box before "Save" changes no input, is asked
    // for at Save, and nothing is written.
    void shortResultThatIsNoNumber_data()
    {
        // These windows have a result box that takes typing. Where it is read-only, the key
        // presses would change nothing and there would be no junk to find.
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("typed");
        QTest::newRow("frmIGTP2") << "frmIGTP2" << "about 54";
        QTest::newRow("frmMuellerHP2") << "frmMuellerHP2" << "about 80";
        for (const QString &formId : pittsburghCases::windows)
            QTest::newRow(qPrintable(formId)) << formId << "about 4";
    }
    void shortResultThatIsNoNumber()
    {
        QFETCH(QString, formId);
        QFETCH(QString, typed);
        TestProgram program;
        CalculatorWindow *w = showCalculator(formId);
        const ShortExample e = shortExample(formId, QStringLiteral("English"));
        typeInto(w, e.inputs);
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("Line 1"), shortLocation, shortNotes);
        // Selecting first lets the typed text replace the result. Without it the letters would be
        // added to the number.
        w->box(12)->selectAll();
        QTest::keyClicks(w->box(12), typed);
        QCOMPARE(w->box(0)->text(), e.inputs[0]); // typing in the result changes no input
        w->saveButton()->click();
        // The text ends with a blank, which belongs to the comparison. It is the message for an
        // unfinished calculation, since a result that is no number counts as no result.
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        QCOMPARE(program.messages.beeps, 1);
        // Both places are checked, the list of projects and the window's own table, as a save
        // writes to each.
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM projects").toInt(), 0);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM " + shortTableOf(formId)).toInt(), 0);
    }

    // Letters typed into Text1(2): the typing empties the result, "Calculate" beeps, empties
    // and focuses that box and reads no further.
    void shortLettersInABox_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("result");
        QTest::newRow("frmIGTD") << "frmIGTD" << "3.59";
        QTest::newRow("frmMuellerLPD") << "frmMuellerLPD" << "26.03";
    }
    void shortLettersInABox()
    {
        QFETCH(QString, formId);
        QFETCH(QString, result);
        TestProgram program;
        CalculatorWindow *w = showCalculator(formId);
        typeInto(w, shortExample(formId, QStringLiteral("English")).inputs);
        w->calculateButton()->click();
        QCOMPARE(w->box(12)->text(), result);
        w->box(2)->selectAll();
        QTest::keyClicks(w->box(2), QStringLiteral("abc"));
        // The result goes as soon as an input is typed in, before "Calculate" is pressed, so an
        // old answer never stands beside new inputs.
        QCOMPARE(w->box(12)->text(), QString());
        // A second box with junk, further down the order. It shows whether the check stops at the
        // first one: a single beep and an unchanged "zz" say that it did.
        w->box(3)->setText(QStringLiteral("zz"));
        w->calculateButton()->click();
        QCOMPARE(program.messages.beeps, 1);
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(w->box(2)->text(), QString());
        QCOMPARE(w->box(3)->text(), QStringLiteral("zz")); // never examined
        QCOMPARE(w->box(12)->text(), QString());
        // Waits for a while and does not compare at once, because the focus may arrive through the
        // event loop after the click has been handled.
        QTRY_COMPARE(QApplication::focusWidget(), w->box(2));
    }
    // The report of each window, from its own table of facts: the layout, tag and texts, each
    // caption and value pair as the window shows it, the places and names of its items and
    // the page as a viewer reads it (the results empty before "Calculate").
    void report_data()
    {
        QTest::addColumn<int>("row");
        const QList<ReportCase> cases = reportCases();
        for (int i = 0; i < cases.size(); ++i)
            QTest::newRow(qPrintable(cases[i].name)) << i;
    }
    void report()
    {
        QFETCH(int, row);
        // Holds its own copy of the row, including the custom check, as the list returned by the
        // call is gone after this statement.
        const ReportCase c = reportCases().at(row);
        TestProgram program(c.units);
        // The user's name belongs to the program and not to the window. Rows without project
        // details leave it empty and expect a single blank in its place.
        if (c.header) {
            testState().UserFirstName = QStringLiteral("Ada");
            testState().UserLastName = QStringLiteral("Field");
        }
        CalculatorWindow *w = open(c.formId);
        // The kinds of typing differ for the fundamental windows: the sound case also types the
        // efficiency, given texts fill just the numbered boxes.
        if (c.typing == ReportCase::Typing::Sound)
            typeSoundCase(w, soundCase(c.formId, c.units));
        else if (c.typing == ReportCase::Typing::Given)
            typeInto(w, c.given);
        if (c.calculated)
            w->calculateButton()->click();
        if (c.header)
            fillHeaderOf(w);
        // Filled from the window as it stands now, so typing, calculation and project details must
        // all be done before this.
        const report::Report r = FillCalculatorReport(*w);
        if (!c.layoutName.isEmpty())
            QCOMPARE(r.layout().name, c.layoutName);
        if (!c.tag.isEmpty())
            QCOMPARE(r.tag(), c.tag);
        for (const auto &[item, text] : c.texts)
            QCOMPARE(r.text(item), text);
        // The item is looked up by number and used directly, so a row may name only items that its
        // layout has.
        for (const auto &[item, name] : c.names)
            QCOMPARE(r.layout().find(item)->name, name);
        for (const auto &[item, place] : c.places)
            QCOMPARE(r.layout().find(item)->box, place);
        for (const auto &[item, size] : c.pointSizes)
            QCOMPARE(r.layout().find(item)->pointSize, size);
        // Each pair is compared with the window and not with fixed texts, so the same list serves
        // every units system and every unknown.
        for (const auto &[captionItem, valueItem, box] : c.pairs) {
            QCOMPARE(r.text(captionItem), w->caption(box)->text());
            QCOMPARE(r.text(valueItem), w->box(box)->text());
            // caption and value share their line
            if (c.pairsShareTheirLine)
                QCOMPARE(r.layout().find(captionItem)->box.top(), r.layout().find(valueItem)->box.top());
        }
        if (c.descriptionRows) {
            // The lines come from the window's registered description, which ties each pair of
            // items to a box. A line that points to the wrong box prints another caption and fails
            // here.
            const auto &rows = CalculatorRegistry::instance().find(c.formId)->spec->report.rows;
            QCOMPARE(rows.size(), c.descriptionRows);
            for (const ReportRow &row : rows) {
                QCOMPARE(r.text(row.captionItem), w->caption(row.box)->text());
                QCOMPARE(r.text(row.valueItem), w->box(row.box)->text());
            }
            // Row 12 counts from zero, so it is the thirteenth line, the first result. It has to
            // be empty before the calculation and filled after it; both directions are tested by
            // the one comparison.
            QCOMPARE(r.text(rows[12].valueItem).isEmpty(), !c.calculated);
        }
        if (c.itemCount)
            QCOMPARE(r.layout().items.size(), c.itemCount);
        if (c.lastItem)
            QCOMPARE(r.layout().items.last().number, c.lastItem);
        if (c.picture)
            QVERIFY(r.hasPicture());
        if (!c.pdfTexts.isEmpty() || !c.pdfLineTexts.isEmpty() || !c.pdfSimplifiedLineTexts.isEmpty()) {
            const QString pdf = program.path("report.pdf");
            // The file goes into the test program's own folder under a fixed name, where a row's
            // custom check can find it again.
            QVERIFY(r.savePdf(pdf));
            // The page is read in plain form only when the row has such texts. The reading by
            // lines below serves both other lists.
            const QString content = c.pdfTexts.isEmpty() ? QString() : pdfText(pdf);
            for (const QString &expected : c.pdfTexts)
                QVERIFY2(content.contains(expected), qPrintable(expected + QStringLiteral(" not in: ") + content));
            const QString page = pdfText(pdf, true);
            for (const QString &expected : c.pdfLineTexts)
                QVERIFY2(page.contains(expected), qPrintable(page));
            // A title that wraps has a line break in the middle of the text. Reducing blanks and
            // breaks to single blanks lets it be found as one text.
            for (const QString &expected : c.pdfSimplifiedLineTexts)
                QVERIFY2(page.simplified().contains(expected), qPrintable(page));
        }
        // Last of all, because some custom checks read the PDF that was written above, and one
        // changes an input of the window.
        if (c.ownFacts)
            c.ownFacts(w, r, program);
    }
    // The transmission reports' lines as the layouts set them out: each named after its box
    // (Label35/Field1 for box 0), in the common column (captions at 2160, 3600 wide; values
    // at 5760, 1170 wide), 360 apart: the twelve inputs from 3960 and the three results from
    // 9180, numbered as the layouts number them. The efficiency box, where there is one,
    // prints sixth at 3960 + 5 x 360 as Label50/Field16, items 4057 and 4058, and the lines
    // below it move down one line.
    void transmissionReportLines_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<bool>("efficiency");
        QTest::newRow("A.G.A. diameter") << "frmAGAD" << false;
        QTest::newRow("Colebrook-White flow") << "frmCWGasQ" << false;
        QTest::newRow("fundamental diameter") << "frmFMD" << true;
        QTest::newRow("fundamental flow") << "frmFMQ" << true;
    }
    void transmissionReportLines()
    {
        QFETCH(QString, formId);
        QFETCH(bool, efficiency);
        TestProgram program(QStringLiteral("English"));
        CalculatorWindow *w = open(formId);
        typeSoundCase(w, soundCase(formId, QStringLiteral("English")));
        w->calculateButton()->click();
        // Item numbers by box, from 0 to 14. They are written out because they follow no regular
        // step: captions and values mostly alternate, but with gaps.
        const int captions[15] = {4019, 4021, 4022, 4023, 4024, 4029, 4030, 4033, 4034, 4037, 4039, 4040, 4041, 4042, 4048};
        const int values[15] = {4020, 4025, 4026, 4027, 4028, 4031, 4032, 4035, 4036, 4038, 4043, 4044, 4045, 4046, 4047};
        // Builds the expected line of one box. Names come from the box number, so box 12 gives
        // Label47 and Field13, and the two rectangles differ in their left edge and width.
        const auto line = [](int box, int captionItem, int valueItem, int top) {
            return PinnedLine{box, captionItem, QStringLiteral("Label%1").arg(35 + box), QRect(2160, top, 3600, 270),
                              valueItem, QStringLiteral("Field%1").arg(1 + box), QRect(5760, top, 1170, 270)};
        };
        const int shift = efficiency ? 360 : 0;
        QList<PinnedLine> lines;
        for (int box = 0; box < 15; ++box) {
            // Two groups with a gap between them: the last input is at 3960 + 360 x 11 = 7920 and
            // the first result at 9180.
            const int top = box < 12 ? 3960 + 360 * box : 9180 + 360 * (box - 12);
            // Lines above the efficiency stay where they are. Box 4 is at 5400 in either layout,
            // while box 5 moves from 5760 to 6120.
            lines << line(box, captions[box], values[box], box < 5 ? top : top + shift);
        }
        // Takes the place that box 5 has left, 5760. Inserting at index 5 keeps the list in the
        // order of the page.
        if (efficiency)
            lines.insert(5, line(15, 4057, 4058, 5760));
        // Checks the arithmetic of this test itself before the layout is compared: 9180 + 2 x 360
        // = 9900, and one line more with an efficiency.
        QCOMPARE(lines.last().valueBox.top(), efficiency ? 10260 : 9900);
        compareReportLines(*w, lines);
    }
    // The result masks of each transmission window and units system: a diameter without
    // grouping, factor and velocity grouped, no leading zero.
    void transmissionResultMasks_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<bool>("metric");
        QTest::addColumn<int>("box");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        // Colebrook-White
        QTest::newRow("CW metric diameter") << "frmCWGasD" << true << 12 << 1219.2 << "1219.2";
        // The same number as in the row before, shown with two decimals in English and one in
        // Metric. Neither is grouped, in contrast to the factor in the next row.
        QTest::newRow("CW english diameter") << "frmCWGasD" << false << 12 << 1219.2 << "1219.20";
        QTest::newRow("CW factor") << "frmCWGasD" << false << 13 << 1234.5 << "1,234.5";
        QTest::newRow("CW velocity") << "frmCWGasD" << true << 14 << 0.8 << ".8";
        QTest::newRow("CW pressure") << "frmCWGasP2" << false << 12 << 0.5 << ".5";
        QTest::newRow("CW metric pressure") << "frmCWGasP1" << true << 12 << 5.4616 << "5.46";
        // The flow mask prints the digit before the point, so nothing reads "0.0". The pressure
        // mask two rows up leaves it out and gives ".5".
        QTest::newRow("CW flow") << "frmCWGasQ" << false << 12 << 0.0 << "0.0";
        QTest::newRow("CW metric flow") << "frmCWGasQ" << true << 12 << 1588689.38 << "1,588,689.4";
        // Panhandle
        QTest::newRow("Panhandle A diameter below an inch") << "frmPanhandleAD" << false << 12 << 0.85 << ".85";
        // Ends exactly on a half and is shown as 1219.3, so the mask rounds such a value up and
        // does not go to the even digit 1219.2.
        QTest::newRow("Panhandle A metric diameter") << "frmPanhandleAD" << true << 12 << 1219.25 << "1219.3";
        QTest::newRow("Panhandle A factor below one") << "frmPanhandleAD" << false << 13 << 0.84 << ".8";
        QTest::newRow("Panhandle A flow factor") << "frmPanhandleAQ" << false << 13 << 21.357 << "21.36";
        QTest::newRow("Panhandle A metric flow factor") << "frmPanhandleAQ" << true << 13 << 0.0 << "0.0";
        QTest::newRow("Panhandle A flow") << "frmPanhandleAQ" << false << 12 << 1234567.891 << "1,234,567.89";
        QTest::newRow("Panhandle A metric flow") << "frmPanhandleAQ" << true << 12 << 1934994.22 << "1,934,994.2";
        QTest::newRow("Panhandle A pressure") << "frmPanhandleAP2" << false << 12 << 1000.0 << "1,000.0";
        QTest::newRow("Panhandle A metric pressure") << "frmPanhandleAP1" << true << 12 << 5.4534 << "5.45";
    }
    void transmissionResultMasks()
    {
        QFETCH(QString, formId);
        QFETCH(bool, metric);
        QFETCH(int, box);
        QFETCH(double, value);
        QFETCH(QString, shown);
        TestProgram program;
        // The mask is read from the registered description, so no window is opened or calculated.
        // This allows values that no calculation would easily produce.
        const BoxSpec *row = CalculatorRegistry::instance().find(formId)->spec->box(box);
        QCOMPARE(FormatMask(value, row->resultMask(metric ? UnitSystem::Metric : UnitSystem::English)), shown);
    }

    // The compressibility opens at the mixture calculator's last factor (1 until it has
    // computed one), five decimals at most.
    void transmissionCompressibilityDefault_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<double>("last");
        QTest::addColumn<QString>("shown");
        QTest::newRow("AGA P1") << "frmAGAP1" << 0.9123456 << "0.91235";
        QTest::newRow("CW Q") << "frmCWGasQ" << 0.8765432 << "0.87654";
        QTest::newRow("FM P2 rounded to five decimals") << "frmFMP2" << 0.8765432 << "0.87654";
        QTest::newRow("FM P2 one decimal") << "frmFMP2" << 0.9 << "0.9";
        QTest::newRow("Panhandle AQ") << "frmPanhandleAQ" << 0.8765432 << "0.87654";
        QTest::newRow("Panhandle BD") << "frmPanhandleBD" << 0.876543 << "0.87654";
        QTest::newRow("Panhandle BP1 0.9") << "frmPanhandleBP1" << 0.9 << "0.9";
    }
    void transmissionCompressibilityDefault()
    {
        QFETCH(QString, formId);
        QFETCH(double, last);
        QFETCH(QString, shown);
        TestProgram program;
        // Confirms the starting value, so that a factor left behind by another test could not go
        // unnoticed.
        QCOMPARE(testState().LastCompressibilityFactor, 1.0);
        // Has to be set before the window opens, as the box takes the factor over at that moment.
        testState().LastCompressibilityFactor = last;
        // The factor is shortened and not padded: 0.9123456 becomes "0.91235", while 0.9 stays
        // "0.9".
        QCOMPARE(showCalculator(formId)->box(4)->text(), shown);
    }

    // Faults of a transmission window, those that once ended silently with the earlier
    // results left standing among them: the out-of-range message under the calculators'
    // title, no result beside the new inputs, the inputs as typed. Each row changes the
    // window's sound case by "box=text" pairs or types a whole case.
    void transmissionFaults_data()
    {
        QTest::addColumn<QString>("formId");
        // For the A.G.A. rows the first result must be "14.52", which proves that the sound case
        // was really calculated. Other rows ask just for some result.
        QTest::addColumn<QString>("sound"); // the sound case's first result; empty: any
        QTest::addColumn<QStringList>("pairs");
        QTest::addColumn<QStringList>("inputs");
        // Adds a row that changes one box of the sound case. The list of whole inputs stays empty,
        // which is how the test tells the two kinds of rows apart.
        const auto change = [](const char *name, const QString &formId, const QString &pair, const QString &sound = {}) {
            QTest::newRow(name) << formId << sound << QStringList{pair} << QStringList();
        };
        // A.G.A.
        change("AGA downstream above upstream", "frmAGAD", "8=1200", "14.52");
        change("AGA zero roughness", "frmAGAD", "5=0", "14.52");
        change("AGA zero length", "frmAGAD", "9=0", "14.52");
        change("AGA zero diameter flow", "frmAGAD", "7=0", "14.52");
        change("AGA huge elevation", "frmAGAD", "11=1e308", "14.52");
        // A drop along a line of 1e308 ft drives a flow too small to show: no flow is no answer
        // where the pressures fall.
        change("Panhandle A flow over 1e308 ft", "frmPanhandleAQ", "9=1e308");
        change("AGA negative huge elevation", "frmAGAD", "11=-1e308", "14.52");
        change("AGA negative gravity", "frmAGAD", "3=-0.6", "14.52");
        change("AGA huge pressure", "frmAGAD", "6=1e308", "14.52");
        // Colebrook-White
        change("CW D, zero roughness", "frmCWGasD", "5=0");
        // The sound case has 1000 psig upstream, so setting box 8 to the same value takes away the
        // drop while the line is level.
        change("CW D, equal pressures on a level line", "frmCWGasD", "8=1000");
        change("CW D, downstream above upstream", "frmCWGasD", "8=1200");
        change("CW D, zero length", "frmCWGasD", "9=0");
        change("CW D, zero gravity", "frmCWGasD", "3=0");
        change("CW D, zero compressibility", "frmCWGasD", "4=0");
        change("CW D, zero base pressure", "frmCWGasD", "1=0");
        change("CW P1, zero roughness", "frmCWGasP1", "5=0");
        change("CW P1, zero diameter", "frmCWGasP1", "8=0");
        change("CW P2, 400,000 MCFD", "frmCWGasP2", "7=400000");
        change("CW P2, zero compressibility", "frmCWGasP2", "4=0");
        change("CW Q, zero length", "frmCWGasQ", "9=0");
        // -459.67 °F is absolute zero, so the absolute flowing temperature in the equation becomes
        // nothing.
        change("CW Q, flowing temperature at absolute zero", "frmCWGasQ", "2=-459.67");
        // Fundamental equation (the efficiency is Text2, box 15)
        for (const QString &formId : fundamentalCases::forms)
            change(qPrintable("FM " + formId + ", zero roughness"), formId, "5=0");
        change("FM D, zero flow", "frmFMD", "7=0");
        change("FM D, zero efficiency", "frmFMD", "15=0");
        change("FM D, equal pressures on a level line", "frmFMD", "8=1000");
        change("FM D, zero length", "frmFMD", "9=0");
        change("FM D, zero base pressure", "frmFMD", "1=0");
        change("FM P1, zero efficiency", "frmFMP1", "15=0");
        change("FM P1, zero compressibility", "frmFMP1", "4=0");
        change("FM P2, zero efficiency", "frmFMP2", "15=0");
        // An efficiency lies above zero: none at all is no line to compute.
        change("FM Q, zero efficiency", "frmFMQ", "15=0");
        change("FM P2, 400,000 MCFD", "frmFMP2", "7=400000");
        change("FM P2, zero gravity", "frmFMP2", "3=0");
        // A negative efficiency would turn the sign of the flow and still be a number, so it has
        // to be refused as an input.
        change("FM Q, negative efficiency", "frmFMQ", "15=-0.98");
        change("FM Q, zero base pressure", "frmFMQ", "1=0");
        // Panhandle
        using panhandleCases::english;
        // Adds a row that types all twelve boxes. It suits the Panhandle cases, whose inputs are
        // written in terms of pressures, flow and diameter.
        const auto typed = [](const char *name, const QString &formId, const QStringList &inputs) {
            QTest::newRow(name) << formId << QString() << QStringList() << inputs;
        };
        typed("Panhandle AD, equal pressures on level ground", "frmPanhandleAD", english("1000", "50000", "1000"));
        typed("Panhandle AD, downstream above upstream", "frmPanhandleAD", english("1000", "50000", "1200"));
        typed("Panhandle AD, zero length", "frmPanhandleAD",
              {"60", "14.71", "60", "0.6", "1.0", "0.98", "1000", "50000", "500", "0", "0", "0"});
        typed("Panhandle AD, zero flow", "frmPanhandleAD", english("1000", "0", "500"));
        typed("Panhandle AD, zero efficiency", "frmPanhandleAD",
              {"60", "14.71", "60", "0.6", "1.0", "0", "1000", "50000", "500", "50", "0", "0"});
        typed("Panhandle AD, zero compressibility", "frmPanhandleAD",
              {"60", "14.71", "60", "0.6", "0", "0.98", "1000", "50000", "500", "50", "0", "0"});
        typed("Panhandle AP1, zero diameter", "frmPanhandleAP1", english("500", "50000", "0"));
        typed("Panhandle AP1, negative flow", "frmPanhandleAP1", english("500", "-50000", "12"));
        // Level line: P1 = sqrt(P2^2 + C) is at least P2, so a downstream 2e15 psig shows an
        // upstream of 2e15 psig or more, a pressure no box can show.
        typed("Panhandle AP1, absurd downstream pressure", "frmPanhandleAP1", english("2e15", "50000", "12"));
        typed("Panhandle BP1, negative diameter", "frmPanhandleBP1", english("500", "50000", "-12"));
        // Friction at this flow uses up the whole upstream pressure of 1000 psig. The worked
        // example at 50000 MCFD still arrives with 899.6 psig.
        typed("Panhandle AP2, 130,000 MCFD", "frmPanhandleAP2", english("1000", "130000", "12"));
        typed("Panhandle AQ, zero length", "frmPanhandleAQ",
              {"60", "14.71", "60", "0.6", "1.0", "0.98", "1000", "800", "12", "0", "0", "0"});
        // The same line carries gas against 805 psig in the worked examples. At 810 the higher
        // downstream pressure outweighs the fall of 500 ft.
        typed("Panhandle AQ, falling line against 810", "frmPanhandleAQ", english("800", "810", "12", "500", "0"));
        typed("Panhandle AQ, zero base pressure", "frmPanhandleAQ",
              {"60", "0", "60", "0.6", "1.0", "0.98", "1000", "800", "12", "50", "0", "0"});
        typed("Panhandle BD, equal pressures on level ground", "frmPanhandleBD", english("1000", "50000", "1000"));
        typed("Panhandle BD, zero flow", "frmPanhandleBD", english("1000", "0", "500"));
        typed("Panhandle BD, zero efficiency", "frmPanhandleBD",
              {"60", "14.71", "60", "0.6", "1.0", "0", "1000", "50000", "500", "50", "0", "0"});
        typed("Panhandle BP1, zero diameter", "frmPanhandleBP1", english("500", "50000", "0"));
        typed("Panhandle BP2, 140,000 MCFD", "frmPanhandleBP2", english("1000", "140000", "12"));
        typed("Panhandle BQ, zero length", "frmPanhandleBQ",
              {"60", "14.71", "60", "0.6", "1.0", "0.98", "1000", "800", "12", "0", "0", "0"});
        typed("Panhandle BQ, downstream above upstream", "frmPanhandleBQ", english("800", "900", "12"));
        typed("Panhandle BQ, zero compressibility", "frmPanhandleBQ",
              {"60", "14.71", "60", "0.6", "0", "0.98", "1000", "800", "12", "50", "0", "0"});
    }
    void transmissionFaults()
    {
        QFETCH(QString, formId);
        QFETCH(QString, sound);
        QFETCH(QStringList, pairs);
        QFETCH(QStringList, inputs);
        TestProgram program;
        CalculatorWindow *w = showCalculator(formId);
        typeSoundCase(w, soundCase(formId, QStringLiteral("English")));
        w->calculateButton()->click();
        // Either way the results are known to be filled before the fault is typed, so the empty
        // boxes afterwards mean something.
        if (sound.isEmpty())
            QVERIFY(!w->box(12)->text().isEmpty());
        else
            QCOMPARE(w->box(12)->text(), sound);
        // Changing single boxes leaves the rest of the sound case in place, so the named value is
        // the sole reason for the fault.
        if (inputs.isEmpty())
            typePairs(w, pairs);
        else
            typeInto(w, inputs);
        w->calculateButton()->click();
        // All three results have to go, not just the first, since a factor or velocity left over
        // would belong to the earlier inputs.
        QCOMPARE(boxTexts(w, 12, 14), QStringList({"", "", ""}));
        QCOMPARE(program.messages.messages.size(), 1);
        const platform::Message m = program.messages.messages.first();
        QCOMPARE(m.text, QStringLiteral("Input value(s) out of range !"));
        QCOMPARE(m.title, QStringLiteral("Davezora Deduzavo'v Plexor"));
        QCOMPARE(m.icon, platform::Icon::Critical);
        for (const QString &p : pairs) {
            // Splits at the first equals sign: "15=-0.98" gives box 15 and the text "-0.98". Rows
            // that type a whole case have no pairs, and this loop does nothing for them.
            const qsizetype eq = p.indexOf(QLatin1Char('='));
            QCOMPARE(w->box(p.left(eq).toInt())->text(), p.mid(eq + 1));
        }
    }
    // "Line 1" and "line 1" are two projects and reopen their own rows.
    void namesReopenTheirOwnRows_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("table");
        QTest::newRow("CW Q") << "frmCWGasQ" << "cw_gas_q";
        QTest::newRow("Panhandle AQ") << "frmPanhandleAQ" << "panhandle_a_q";
    }
    void namesReopenTheirOwnRows()
    {
        QFETCH(QString, formId);
        QFETCH(QString, table);
        TestProgram program;
        CalculatorWindow *w = showCalculator(formId);
        typeSoundCase(w, soundCase(formId, QStringLiteral("English")));
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("Line 1"), transmissionLocation, transmissionNotes);
        w->saveButton()->click();
        // The second project differs in its length, 60 in place of 50 miles, so that box 9 tells
        // afterwards which of the two rows was loaded.
        w->box(9)->setText(QStringLiteral("60"));
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("line 1"), transmissionLocation, transmissionNotes);
        w->saveButton()->click();
        QVERIFY(program.messages.messages.isEmpty());
        // Two rows mean that the second save added a project. Had the names been taken as equal,
        // it could have replaced the first one.
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM " + table).toInt(), 2);
        for (const QString &name : {QStringLiteral("Line 1"), QStringLiteral("line 1")}) {
            // The window stays open here, so the loader fills it again, once for each name, and
            // the pointer remains in use.
            openProject(formId, name);
            QCOMPARE(w->headerBox(0)->text(), name);
            QCOMPARE(w->box(9)->text(), name == "Line 1" ? QStringLiteral("50.0") : QStringLiteral("60.0"));
        }
    }

    // The loader with no row of the name: no window, the name emptied, nothing said. Names
    // are matched exactly: "line 1" does not open "Line 1".
    void loaderWithoutRow_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QStringList>("inputs");
        QTest::newRow("frmAGAP1") << "English" << "frmAGAP1"
                                  << QStringList{"60", "14.71", "60", "0.6", "1", "0.0018", "500", "50000", "12", "50", "0", "0"};
        QTest::newRow("frmIGTP2") << "English" << "frmIGTP2" << shortExample("frmIGTP2", "English").inputs;
        QTest::newRow("frmMuellerHP1 Metric") << "Metric" << "frmMuellerHP1" << shortExample("frmMuellerHP1", "Metric").inputs;
        QTest::newRow("frmSpitzglassQ") << "English" << "frmSpitzglassQ" << shortExample("frmSpitzglassQ", "English").inputs;
    }
    void loaderWithoutRow()
    {
        QFETCH(QString, units);
        QFETCH(QString, formId);
        QFETCH(QStringList, inputs);
        TestProgram program(units);
        // Tried on an empty store first. The second half repeats it with a project present whose
        // name differs in the case of one letter.
        openProject(formId, QStringLiteral("nothing saved"));
        QVERIFY(!openCalculator(formId));
        QCOMPARE(testState().SelectedProjectName, QString());
        QVERIFY(program.messages.messages.isEmpty());
        CalculatorWindow *w = showCalculator(formId);
        typeInto(w, inputs);
        w->calculateButton()->click();
        fillHeaderOf(w);
        w->saveButton()->click();
        closeWindow(formId);
        openProject(formId, QStringLiteral("line 1"));
        QVERIFY(!openCalculator(formId));
        QCOMPARE(testState().SelectedProjectName, QString());
        // A name without a row is no failure of the store, so nothing is said, unlike a missing
        // table, which brings a message.
        QVERIFY(program.messages.messages.isEmpty());
    }
    // Stored digits survive a reopening: a diameter of 2.067 comes back as 2.067, not 2.1;
    // 0.6 as 0.60; a result typed by hand as 1,234.5 is saved as the number typed and
    // reopens as 1234.50.
    void shortRestoreKeepsEveryDigit_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("resultColumn"); // where a typed result "1,234.5" goes; empty: none typed
        QTest::addColumn<QStringList>("restored"); // "box=text" pairs
        QTest::newRow("frmIGTP1") << "frmIGTP1" << QStringList{"50", "50", "2.067", "0.6", "5000"} << ""
                                  << QStringList{"2=2.067", "3=0.60"};
        // The result column is named for the rows that type a result by hand. The restored pair
        // "12=1234.50" shows the comma gone and the second decimal filled up.
        QTest::newRow("frmMuellerHP2") << "frmMuellerHP2" << QStringList{"100", "136.8", "8.07", "0.6", "5280"}
                                       << "downstream_pressure" << QStringList{"2=8.07", "3=0.60", "12=1234.50"};
        QTest::newRow("frmPittsburghQ") << "frmPittsburghQ" << QStringList{"50", "40", "2.067", "0.6", "1000"} << "flow_rate"
                                        << QStringList{"2=2.067", "12=1234.50"};
    }
    void shortRestoreKeepsEveryDigit()
    {
        QFETCH(QString, formId);
        QFETCH(QStringList, inputs);
        QFETCH(QString, resultColumn);
        QFETCH(QStringList, restored);
        TestProgram program;
        CalculatorWindow *w = showCalculator(formId);
        typeInto(w, inputs);
        w->calculateButton()->click();
        if (!resultColumn.isEmpty()) {
            QVERIFY(!w->box(12)->text().isEmpty());
            // The calculated result is replaced by typing over it, which works because this
            // window's result box takes typing.
            w->box(12)->selectAll();
            QTest::keyClicks(w->box(12), QStringLiteral("1,234.5"));
            // Typing into the result must not start the reaction that typing into an input has, so
            // the inputs have to stand.
            QCOMPARE(w->box(0)->text(), inputs[0]);
        }
        fillHeader(w, QStringLiteral("Line 1"), shortLocation, shortNotes);
        w->saveButton()->click();
        QVERIFY(program.messages.messages.isEmpty());
        // Read as a number, so a column that held the text "1,234.5" with its comma would not
        // compare equal.
        if (!resultColumn.isEmpty())
            QCOMPARE(program.scalar("Projects.mdb", "SELECT " + resultColumn + " FROM " + shortTableOf(formId)).toDouble(), 1234.5);
        closeWindow(formId);
        openProject(formId, QStringLiteral("Line 1"));
        w = showCalculator(formId);
        for (const QString &p : restored) {
            const qsizetype eq = p.indexOf(QLatin1Char('='));
            QCOMPARE(w->box(p.left(eq).toInt())->text(), p.mid(eq + 1));
        }
    }
    // The unrounded flow of a flow window (level line, 1000 and 800 psig, 12 in., 50 miles)
    // gives its pressures and diameter back in the other windows of its equation. The
    // Colebrook-White diameter window gives 12.02, not 12.00, because it takes F at its
    // Panhandle B estimate in one pass; the fundamental equation's flow at E 0.98 is
    // 57,015.515 MCFD (derivation at the top of tst_fundamental_windows.cpp).
    void roundTripAcrossWindows_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("box6");
        QTest::addColumn<QString>("box8");
        QTest::addColumn<QString>("solved");
        QTest::newRow("CW upstream pressure") << "frmCWGasP1" << "800" << "12" << "1,000.0";
        QTest::newRow("CW downstream pressure") << "frmCWGasP2" << "1000" << "12" << "800.0";
        QTest::newRow("CW diameter, one pass") << "frmCWGasD" << "1000" << "800" << "12.02";
        QTest::newRow("FM upstream pressure") << "frmFMP1" << "800" << "12" << "1,000.0";
        QTest::newRow("FM downstream pressure") << "frmFMP2" << "1000" << "12" << "800.0";
        QTest::newRow("Panhandle A diameter") << "frmPanhandleAD" << "1000" << "800" << "12.00";
        QTest::newRow("Panhandle A upstream pressure") << "frmPanhandleAP1" << "800" << "12" << "1,000.0";
        // 800.004 psig with the rounded exponent 1.8539 (tst_panhandle_formulas).
        QTest::newRow("Panhandle A downstream pressure") << "frmPanhandleAP2" << "1000" << "12" << "800.0";
        QTest::newRow("Panhandle B diameter") << "frmPanhandleBD" << "1000" << "800" << "12.00";
        QTest::newRow("Panhandle B upstream pressure") << "frmPanhandleBP1" << "800" << "12" << "1,000.0";
        QTest::newRow("Panhandle B downstream pressure") << "frmPanhandleBP2" << "1000" << "12" << "800.0";
    }
    void roundTripAcrossWindows()
    {
        QFETCH(QString, formId);
        QFETCH(QString, box6);
        QFETCH(QString, box8);
        QFETCH(QString, solved);
        TestProgram program;
        // The flow case with the roughness 0.0018 in., or the Panhandle efficiency 0.98, in box 5.
        const bool panhandle = panhandleCases::forms.contains(formId);
        // The twelve inputs of the flow case as numbers. Box 5 is the one entry whose meaning
        // depends on the equation, so a single list serves all families.
        const QList<double> flowCase{60, 14.71, 60, 0.6, 1.0, panhandle ? 0.98 : 0.0018, 1000, 800, 12, 50, 0, 0};
        double mcfd = 0;
        QStringList typed;
        if (cwCases::forms.contains(formId)) {
            // The formula is called directly and not through the flow window, whose box rounds the
            // flow. Rounded input would shift the last digits of the pressures and diameters.
            mcfd = solveTyped(colebrookWhiteFormulas(), GasFlowUnknown::FlowRate, flowCase, UnitSystem::English).solved;
            // Seventeen significant digits are enough to turn a double into text and back without
            // any change.
            typed = cwCases::english(box6, QString::number(mcfd, 'g', 17), box8);
        } else if (fundamentalCases::forms.contains(formId)) {
            mcfd = solveTyped(fundamentalFormulas(), GasFlowUnknown::FlowRate, flowCase, UnitSystem::English, 0.98).solved;
            // Makes sure that the starting flow is the documented one before it is used. A change
            // in the flow formula is then reported here and not as a wrong pressure later.
            QVERIFY(qAbs(mcfd - 57015.515) < 0.01);
            typed = fundamentalCases::english(box6, QString::number(mcfd, 'g', 17), box8);
        } else {
            // The remaining forms are Panhandle windows, so the one question left is whether the
            // form belongs to equation A or to B.
            mcfd = solveTyped(panhandleCases::formsA.contains(formId) ? panhandleAFormulas() : panhandleBFormulas(),
                              GasFlowUnknown::FlowRate, flowCase, UnitSystem::English).solved;
            typed = panhandleCases::english(box6, QString::number(mcfd, 'g', 17), box8);
        }
        CalculatorWindow *w = showCalculator(formId);
        typeInto(w, typed);
        w->calculateButton()->click();
        // The given pressure or diameter of the flow case has to come back: 1,000.0, 800.0 or
        // 12.00, apart from the one-pass diameter.
        QCOMPARE(w->box(12)->text(), solved);
    }
    // A window opened for the loader leaves the date empty for the stored one; its defaults
    // are still written.
    void dateStaysEmptyForALoader_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("opening");
        QTest::newRow("frmAGAP2") << "frmAGAP2" << 0 << "60";
        QTest::newRow("frmIGTQ") << "frmIGTQ" << 3 << "0.60";
    }
    void dateStaysEmptyForALoader()
    {
        QFETCH(QString, formId);
        QFETCH(int, box);
        QFETCH(QString, opening);
        TestProgram program;
        // Setting the name is what makes the window open as if for the loader. No project is
        // stored, since the test looks at the opening and not at the loading.
        testState().SelectedProjectName = QStringLiteral("Line 1");
        CalculatorWindow *w = showCalculator(formId);
        QCOMPARE(w->headerBox(2)->text(), QString());
        // The defaults must still be there, because the loader writes over them just where it has
        // a stored value.
        QCOMPARE(w->box(box)->text(), opening);
    }
    // A short window's report before "Calculate": captions and inputs as shown, a typed
    // "1000" printed as typed, the default gravity, an empty result field; an empty notes box
    // and user name print "Notes: " and a blank.
    void shortReportBeforeCalculate_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("upstream"); // typed into Text1(0); empty: nothing typed
        QTest::addColumn<QString>("resultCaption");
        // The typed "1000" has no comma and no decimals, so the report would betray any formatting
        // of its own.
        QTest::newRow("frmIGTQ Metric") << "Metric" << "frmIGTQ" << "1000" << QString("Flow rate  [Sm ") + QChar(0xB3) + "/h]";
        QTest::newRow("frmMuellerLP2") << "English" << "frmMuellerLP2" << "" << "Downstream pressure [in.H2O]";
    }
    void shortReportBeforeCalculate()
    {
        QFETCH(QString, units);
        QFETCH(QString, formId);
        QFETCH(QString, upstream);
        QFETCH(QString, resultCaption);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        if (!upstream.isEmpty())
            w->box(0)->setText(upstream);
        // Nothing has been calculated. The report has to cope with an empty result and must not
        // ask for the calculation first, which the last check confirms.
        const report::Report r = FillCalculatorReport(*w);
        if (!upstream.isEmpty())
            QCOMPARE(r.text(4020), upstream);
        // Item 4027 is the value of box 3, the gravity, which is the one input that a short window
        // fills by itself.
        QCOMPARE(r.text(4027), QStringLiteral("0.60"));
        QCOMPARE(r.text(4030), QString());
        QCOMPARE(r.text(4029), resultCaption);
        QCOMPARE(r.text(4034), QStringLiteral("Notes: "));
        QCOMPARE(r.text(4036), QStringLiteral(" "));
        QVERIFY(program.messages.messages.isEmpty());
    }
};

// The include below brings in the code that Qt's moc generates for the class. It is needed in this
// source because the class with Q_OBJECT is defined here and not in a header; without it the
// program would not link.
PLEXOR_TEST(TestGasFlowWindows)
#include "tst_gasflow_windows.moc"
