// The calculator frame on its own, with a store of the test's in place of SQLite: what
// Save hands the store, what a restore writes back, and a store that fails.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <limits>
#include <QLineEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtTest>

#include <utility>

#include "framework/calculator_report.h"
#include "framework/calculator_window.h"
#include "framework/number_format.h"
#include "math/checked.h"
#include "framework/program_state.h"
#include "framework/window_component.h"
#include "tests/support/recorders.h"
#include "tests/support/report_items.h"
#include "tests/support/window_driver.h"

namespace {

// A fixture's description, made once and kept for the windows that hold it by reference.
template <CalculatorSpec (*make)()>
const CalculatorSpec &kept()
{
    static const CalculatorSpec spec = make();
    return spec;
}

// Row 3: a label that shows a result's text (a rating, a class).
BoxSpec ratingRow(const QString &caption)
{
    BoxSpec rating = makeBox(3, caption, caption);
    rating.id = QStringLiteral("rating");
    rating.rowKind = RowKind::Label;
    rating.control = QStringLiteral("Label6");
    rating.result = true;
    return rating;
}

// Line pack of a short main as a stand-in formula: volume = length x area, in boxes 0 to 2.
CalculatorSpec lengthTimesAreaSpec()
{
    CalculatorSpec s;
    s.formId = QStringLiteral("frmFrameFixture");
    s.title = QStringLiteral("Frame fixture");
    s.table = QStringLiteral("frame_fixture");
    s.boxes = {withDefaults(makeBox(0, QStringLiteral("Length [ft]"), QStringLiteral("Length [m]"), QStringLiteral("length"),
                                    QStringLiteral("0.0")),
                            DefaultValue::number(100, QStringLiteral("0.0")), DefaultValue::number(30, QStringLiteral("0.0"))),
               makeBox(1, QStringLiteral("Area [ft2]"), QStringLiteral("Area [m2]"), QStringLiteral("area"),
                       QStringLiteral("0.00")),
               makeBox(2, QStringLiteral("Volume [ft3]"), QStringLiteral("Volume [m3]"), QStringLiteral("volume"),
                       QStringLiteral("#,##0.0"))};
    s.boxes[0].id = QStringLiteral("length");
    s.boxes[1].id = QStringLiteral("area");
    s.boxes[2].id = QStringLiteral("volume");
    s.boxes[2].result = true;
    s.inputOrder = {0, 1};
    s.resultBoxes = {2};
    s.requiredBoxes = {0, 1, 2};
    return s;
}

const CalculatorSpec &fixtureSpec() { return kept<lengthTimesAreaSpec>(); }

// The same main whose stored volume stands only beside both inputs it was computed from.
CalculatorSpec resultsNeedInputsSpec()
{
    CalculatorSpec s = lengthTimesAreaSpec();
    s.formId = QStringLiteral("frmResultsNeedInputsFixture");
    s.resultsNeedStoredInputs = true;
    return s;
}

class FixtureWindow : public CalculatorWindow {
public:
    using CalculatorWindow::CalculatorWindow;

protected:
    QList<ResultValue> compute(const InputValues &in) override
    {
        return {ResultValue::number(2, in["length"] * in["area"], QStringLiteral("#,##0.0"))};
    }
};

// A window that adds a read-only box of its own beside the description's rows.
class OwnReadOnlyBoxWindow : public FixtureWindow {
public:
    OwnReadOnlyBoxWindow(const CalculatorSpec &spec, ProgramState &program) : FixtureWindow(spec, program)
    {
        own = new QLineEdit(this);
        own->setObjectName(QStringLiteral("Text7"));
        own->setReadOnly(true);
    }
    QLineEdit *own;
};

// Keeps saved projects in memory; can be told to fail like a read-only store.
class MemoryStorage : public ProjectStorage {
public:
    SaveOutcome save(const CalculatorSpec &spec, UnitSystem units, const ProjectRecord &record,
                     const std::function<bool()> &) override
    {
        if (failing)
            throw StoreError{QStringLiteral("Projects.mdb"), QStringLiteral("The file is read-only.")};
        savedTable = spec.table;
        savedUnits = units;
        saved << record;
        return SaveOutcome::Added;
    }
    QList<StoredProject> find(const CalculatorSpec &, UnitSystem, const QString &name) override
    {
        QList<StoredProject> rows;
        for (const StoredProject &row : stored)
            if (row.value(QStringLiteral("project_name_form")).toString() == name)
                rows << row;
        return rows;
    }

    bool failing = false;
    QString savedTable;
    UnitSystem savedUnits = UnitSystem::English;
    QList<ProjectRecord> saved;
    QList<StoredProject> stored;
};

// A window with pages, described only: a purge of a line section as a stand-in. Inputs on
// the first page (length, a material option group, a class list, a check box for a
// buried line), the volume on a results page that stays locked until a calculation.
CalculatorSpec pagedSpec()
{
    CalculatorSpec s;
    s.formId = QStringLiteral("frmPagedFixture");
    s.title = QStringLiteral("Paged fixture");
    s.table = QStringLiteral("paged_fixture");
    s.pages = {QStringLiteral("Input Data"), QStringLiteral("Results")};
    s.resultsPage = 1;
    s.relockOnInputPage = true;
    BoxSpec length = withDefaults(makeBox(0, QStringLiteral("Length [ft]"), QStringLiteral("Length [m]"),
                                          QStringLiteral("length"), QStringLiteral("0.0")),
                                  DefaultValue::number(100, QStringLiteral("0.0")), DefaultValue::number(30, QStringLiteral("0.0")));
    length.id = QStringLiteral("length");
    length.page = QStringLiteral("Input Data");
    BoxSpec material = makeBox(1, QStringLiteral("Material"), QStringLiteral("Material"), QStringLiteral("material"), {},
                               ColumnKind::Integer);
    material.id = QStringLiteral("material");
    material.rowKind = RowKind::OptionGroup;
    material.control = QStringLiteral("Option1");
    material.items = {QStringLiteral("Steel"), QStringLiteral("PE")};
    material.englishDefault = material.metricDefault = DefaultValue::number(0, {});
    BoxSpec location = makeBox(2, QStringLiteral("Class location"), QStringLiteral("Class location"),
                               QStringLiteral("class_location"), {}, ColumnKind::Integer);
    location.id = QStringLiteral("class");
    location.rowKind = RowKind::List;
    location.control = QStringLiteral("Combo1");
    location.items = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
    location.englishDefault = location.metricDefault = DefaultValue::number(2, {});
    BoxSpec buried = makeBox(3, QStringLiteral("Buried"), QStringLiteral("Buried"), QStringLiteral("buried"), {},
                             ColumnKind::Integer);
    buried.id = QStringLiteral("buried");
    buried.rowKind = RowKind::CheckBox;
    buried.control = QStringLiteral("Check1");
    buried.englishDefault = buried.metricDefault = DefaultValue::number(1, {});
    BoxSpec volume = makeBox(4, QStringLiteral("Volume [ft3]"), QStringLiteral("Volume [m3]"), QStringLiteral("volume"),
                             QStringLiteral("0.0"));
    volume.id = QStringLiteral("volume");
    volume.result = true;
    volume.readOnly = true;
    volume.page = QStringLiteral("Results");
    volume.resultMaskEnglish = QStringLiteral("#,##0.0");
    volume.resultMaskMetric = QStringLiteral("#,##0.00");
    s.boxes = {length, material, location, buried, volume};
    s.inputOrder = {0};
    s.resultBoxes = {4};
    // Volume = length x (option + 1) x (class + 1) x (buried ? 10 : 1): every input shows.
    // A length of zero stands for a fault.
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        if (in["length"] == 0)
            throw checked::NumericFault(checked::FaultKind::DivisionByZero);
        const double v = in["length"] * (in.picked("material") + 1) * (in.picked("class") + 1)
                         * (in.checked("buried") ? 10 : 1);
        return FormulaResults().set(QStringLiteral("volume"), v);
    };
    return s;
}

const CalculatorSpec &paged() { return kept<pagedSpec>(); }

// The purge with a half length on the results page that every change of page writes from
// the length.
CalculatorSpec pageChangeSpec()
{
    CalculatorSpec s = pagedSpec();
    s.formId = QStringLiteral("frmPageChangeFixture");
    s.resultsPage = -1; // every page open to a change at any time
    s.relockOnInputPage = false;
    BoxSpec half = makeBox(5, QStringLiteral("Half length [ft]"), QStringLiteral("Half length [m]"));
    half.page = QStringLiteral("Results");
    s.boxes << half;
    s.reactions = {Reaction::pageChange({0}, [](const FormulaInputs &in, UnitSystem units) {
        const QString mask = units == UnitSystem::Metric ? QStringLiteral("0.00") : QStringLiteral("0.0");
        return QList<QPair<int, QString>>{{5, FormatMask(in["length"] / 2, mask)}};
    })};
    return s;
}

// The same window without the reaction.
CalculatorSpec withoutPageChangeSpec()
{
    CalculatorSpec s = pageChangeSpec();
    s.reactions.clear();
    return s;
}

// The same purge kept the ways older stores hold picks: the material as one flag column per
// option, buried as 1 or no value, and a verdict line the formula writes kept as shown. A
// verdict stands right of the volume box, which keeps its caption.
CalculatorSpec pickKeepingSpec()
{
    CalculatorSpec s = pagedSpec();
    s.table = QStringLiteral("pick_keeping_fixture");
    s.boxes[1].column.clear();
    s.boxes[1].flagColumns = {QStringLiteral("steel"), QStringLiteral("pe")};
    s.boxes[3].storedValues = {BoxSpec::StoredAsNull, 1};
    BoxSpec verdict = makeBox(5, QStringLiteral("Verdict"), QStringLiteral("Verdict"), QStringLiteral("verdict"), {},
                              ColumnKind::Text);
    verdict.id = QStringLiteral("verdict");
    verdict.rowKind = RowKind::Label;
    verdict.result = true;
    verdict.page = QStringLiteral("Results");
    verdict.besideRow = 4;
    verdict.besideAfter = true;
    s.boxes << verdict;
    s.resultBoxes << 5;
    const auto volume = s.formula;
    s.formula = [volume](const FormulaInputs &in, UnitSystem units) {
        FormulaResults r = volume(in, units);
        return r.setText(QStringLiteral("verdict"), in.picked("material") == 1 ? QStringLiteral("PE") : QStringLiteral("STEEL"));
    };
    return s;
}

// The verdict shown only while it holds one, in bold (or as a plain label), a design guide
// button and a frame of notes wrapped within their width (or in one line).
CalculatorSpec verdictAndNotesSpec(bool marked)
{
    CalculatorSpec s = pickKeepingSpec();
    s.table = marked ? QStringLiteral("marked_verdict_fixture") : QStringLiteral("plain_verdict_fixture");
    s.boxes.last().hiddenWhileEmpty = marked;
    s.boxes.last().boldText = marked;
    if (marked)
        s.boxes.last().shownTexts = {QStringLiteral("STEEL"), QStringLiteral("POLYETHYLENE")};
    s.reactions << Reaction::openDocument(QStringLiteral("Command9"), QStringLiteral("Design Guide"),
                                          QStringLiteral("guide.pdf"), QStringLiteral("The guide cannot be opened."));
    FrameSpec notes;
    notes.name = QStringLiteral("Frame6");
    notes.caption = QStringLiteral("Notes:");
    notes.place = FrameSpec::Place::Side;
    notes.texts = {{QStringLiteral("Image1"), QStringLiteral("A safety factor of 0.4 is used where the manufacturer "
                                                             "gives none; 0.95 for up to 12 hours under tension.")}};
    notes.textsWidth = marked ? 150 : 0;
    s.frames << notes;
    return s;
}
CalculatorSpec markedVerdictSpec() { return verdictAndNotesSpec(true); }
CalculatorSpec plainVerdictSpec() { return verdictAndNotesSpec(false); }

// The purge once more with what a report and a window say beyond their rows: the class
// list prints as "Class n", the buried answer after a caption of its own, a wall only PE
// has prints "N/A" for steel, a note under the rows follows the material, a factor no
// project keeps, and the length box narrowed once PE is chosen. English only: under
// Metric Calculate asks for no box and computes nothing.
CalculatorSpec reportAndOpeningSpec()
{
    CalculatorSpec s = pagedSpec();
    s.formId = QStringLiteral("frmReportSettingsFixture");
    s.boxes[1].control = QStringLiteral("Option%1");
    s.boxes[0].narrowedByButton = QStringLiteral("Option2");
    s.boxes[0].narrowedTwips = 120;
    s.boxes[2].reportCaption = QStringLiteral("Class location: %2");
    s.boxes[2].reportPickRow = 2;
    s.boxes[1].reportCaption = QStringLiteral("Pipe of %2");
    s.boxes[1].reportPickRow = 1;
    BoxSpec wall = makeBox(6, QStringLiteral("SDR"), QStringLiteral("SDR"));
    wall.page = QStringLiteral("Input Data");
    wall.reportValueHidden = QStringLiteral("N/A");
    wall.reportValuePattern = QStringLiteral("SDR %1");
    BoxSpec note = makeBox(7, QStringLiteral("Note"), QStringLiteral("Note"));
    note.rowKind = RowKind::Label;
    note.page = QStringLiteral("Input Data");
    note.acrossFrame = true;
    BoxSpec factor = withDefaults(makeBox(8, QStringLiteral("Factor"), QStringLiteral("Factor")),
                                  DefaultValue::literal(QStringLiteral("1.5")), DefaultValue::literal(QStringLiteral("1.5")));
    factor.page = QStringLiteral("Input Data");
    s.boxes << wall << note << factor;
    Reaction pe = Reaction::showRows(1, {1}, {6});
    Reaction says = Reaction::fillRows(1, {7}, {{QStringLiteral("Steel: purge with nitrogen first.")},
                                                {QStringLiteral("PE: ground the line before the purge, for static.")}});
    says.whenSetInCode = true;
    s.reactions = {pe, says};
    s.restoreWritesDefaults = true;
    s.inputsCheckedOnlyIn = UnitSystem::English;
    const auto volume = s.formula;
    s.formula = [volume](const FormulaInputs &in, UnitSystem units) {
        return units == UnitSystem::Metric ? FormulaResults() : volume(in, units);
    };
    return s;
}

struct Fixture {
    Fixture(const QString &units = QStringLiteral("English"), const CalculatorSpec *spec = nullptr)
        : program(QDir::tempPath())
    {
        program.UnitsSystem = units;
        program.setProjects(&storage);
        previous = platform::setMessageSink(&messages);
        if (spec)
            window = std::make_unique<CalculatorWindow>(*spec, program);
        else
            window = std::make_unique<FixtureWindow>(fixtureSpec(), program);
        window->open();
    }
    ~Fixture() { platform::setMessageSink(previous); }

    void fillHeader()
    {
        window->headerBox(0)->setText(QStringLiteral("Main 4"));
        window->headerBox(1)->setText(QStringLiteral("Elm Street"));
    }
    void calculateAndSave(const QString &length, const QString &area)
    {
        fillHeader();
        window->box(0)->setText(length);
        window->box(1)->setText(area);
        window->calculateButton()->click();
        window->saveButton()->click();
    }

    ProgramState program;
    MemoryStorage storage;
    MessageRecorder messages;
    platform::MessageSink *previous = nullptr;
    std::unique_ptr<CalculatorWindow> window;
};

// A resistance read off a survey sheet as a stand-in: the current as displayed (a text
// column holding a number), the surveyor's remark (a word), and an optional second
// reading as displayed.
CalculatorSpec displayedTextsSpec()
{
    CalculatorSpec s = lengthTimesAreaSpec();
    s.formId = QStringLiteral("frmTextColumnsFixture");
    s.boxes[2].kind = ColumnKind::Text;
    s.boxes << makeBox(3, QStringLiteral("Remark"), QStringLiteral("Remark"), QStringLiteral("remark"), {}, ColumnKind::Text)
            << makeBox(4, QStringLiteral("Second reading"), QStringLiteral("Second reading"), QStringLiteral("second"),
                       QStringLiteral("#,##0.0"), ColumnKind::Text);
    return s;
}

const CalculatorSpec &displayedTextsFixture() { return kept<displayedTextsSpec>(); }

// Rows that measure something: a length, a temperature, a Poisson's ratio and a bend
// angle in, the length and temperature back out, and the working values the formula read
// shown as plain numbers, so both directions of each conversion can be seen. A water
// temperature (row 9, opening at 60 F or 15 C) is held to liquid water: 32 to 212 F, 0 to
// 100 C.
CalculatorSpec quantitiesSpec()
{
    CalculatorSpec s;
    s.formId = QStringLiteral("frmQuantitiesFixture");
    s.title = QStringLiteral("Quantities fixture");
    s.table = QStringLiteral("quantities_fixture");
    const QString two = QStringLiteral("0.00");
    BoxSpec unbounded = inputRow(4, QStringLiteral("offset"), QStringLiteral("Offset [ft]"), QStringLiteral("Offset [m]"),
                                 quantity::lengthM);
    unbounded.domain = Domain::any(); // a widened domain stands over the quantity's
    BoxSpec water = withDefaults(inputRow(9, QStringLiteral("water"), QStringLiteral("Water [F]"), QStringLiteral("Water [C]"),
                                          quantity::temperatureC),
                                 DefaultValue::number(60, QStringLiteral("0")), DefaultValue::number(15, QStringLiteral("0")));
    water.domain = Domain::between(32, 212, 0, 100);
    s.boxes = {inputRow(0, QStringLiteral("length"), QStringLiteral("Length [ft]"), QStringLiteral("Length [m]"),
                        quantity::lengthM),
               inputRow(1, QStringLiteral("temperature"), QStringLiteral("Temperature [F]"),
                        QStringLiteral("Temperature [C]"), quantity::temperatureC),
               inputRow(2, QStringLiteral("poisson"), QStringLiteral("Poisson's ratio"), {}, quantity::poissonsRatio),
               inputRow(3, QStringLiteral("angle"), QStringLiteral("Bend angle [deg]"), {}, quantity::angle),
               unbounded,
               resultRow(5, QStringLiteral("shownLength"), QStringLiteral("Length [ft]"), QStringLiteral("Length [m]"),
                         quantity::lengthM, two),
               resultRow(6, QStringLiteral("shownTemperature"), QStringLiteral("Temperature [F]"),
                         QStringLiteral("Temperature [C]"), quantity::temperatureC, two),
               resultRow(7, QStringLiteral("feet"), QStringLiteral("Working length"), {}, quantity::plainNumber, two),
               resultRow(8, QStringLiteral("fahrenheit"), QStringLiteral("Working temperature"), {}, quantity::plainNumber, two),
               water};
    s.inputOrder = {0, 1, 2, 3, 4, 9};
    s.resultBoxes = {5, 6, 7, 8};
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        return FormulaResults()
            .set(QStringLiteral("shownLength"), in["length"] + in["offset"])
            .set(QStringLiteral("shownTemperature"), in["temperature"])
            .set(QStringLiteral("feet"), in["length"] + in["offset"])
            .set(QStringLiteral("fahrenheit"), in["temperature"]);
    };
    return s;
}

const CalculatorSpec &quantities() { return kept<quantitiesSpec>(); }

// A bored crossing as a stand-in for a method's own ranges: the diameter from 2 to 42 in,
// the bore from D to D + 6 in, the depth without a range; the clearance is bore - D.
CalculatorSpec rangesSpec()
{
    CalculatorSpec s;
    s.formId = QStringLiteral("frmRangesFixture");
    s.title = QStringLiteral("Ranges fixture");
    s.table = QStringLiteral("ranges_fixture");
    BoxSpec diameter = inputRow(0, QStringLiteral("D"), QStringLiteral("Diameter [in]"), QStringLiteral("Diameter [mm]"),
                                quantity::diameterMm);
    diameter.range = {2, 42, -1, -1, QStringLiteral("Diameter should be between 2 - 42 [in].  "),
                      QStringLiteral("Diameter should be between 50.8 - 1066.8 [mm].  ")};
    BoxSpec bore = inputRow(1, QStringLiteral("bore"), QStringLiteral("Bore [in]"), QStringLiteral("Bore [mm]"),
                            quantity::diameterMm);
    bore.range = {0, 6, 0, 0, QStringLiteral("Bore should be between D and D + 6 [in] .  "),
                  QStringLiteral("Bore should be between D and D + 152 [mm] .  ")};
    s.boxes = {diameter, bore,
               inputRow(2, QStringLiteral("depth"), QStringLiteral("Depth [ft]"), QStringLiteral("Depth [m]"), quantity::depthM),
               resultRow(3, QStringLiteral("clearance"), QStringLiteral("Clearance [in]"), QStringLiteral("Clearance [mm]"),
                         quantity::diameterMm, QStringLiteral("0.00"))};
    s.deriveOrdersFromRows();
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        return FormulaResults().set(QStringLiteral("clearance"), in["bore"] - in["D"]);
    };
    return s;
}

const CalculatorSpec &ranges() { return kept<rangesSpec>(); }

// A cathodic protection drain as a stand-in for a window whose captions and messages
// follow the description: the inputs frame titled, the length's report caption naming the
// unit picked (boxes 0, 1), the steel's resistivity (2) that Clear puts back as "18.8",
// the bold result drop = length x resistivity (3). A drop above 1000 is said once and shows
// the 1000 computed before the message.
CalculatorSpec captionsSpec()
{
    CalculatorSpec s;
    s.formId = QStringLiteral("frmCaptionsFixture");
    s.title = QStringLiteral("Captions fixture");
    s.table = QStringLiteral("captions_fixture");
    s.inputsFrameCaption = QStringLiteral("Input Parameters: ");
    BoxSpec length = inputRow(0, QStringLiteral("length"), QStringLiteral("Length"), {}, quantity::sameIn(Quantity::Kind::Length));
    length.reportCaption = QStringLiteral("%1 [%2]");
    length.reportPickRow = 1;
    BoxSpec unit = inputRow(1, QStringLiteral("unit"), QStringLiteral("Unit"), {}, {}, QStringLiteral("unit"), {},
                            ColumnKind::Integer);
    unit.rowKind = RowKind::List;
    unit.items = {QStringLiteral("feet"), QStringLiteral("miles")};
    unit.englishDefault = unit.metricDefault = DefaultValue::number(0, {});
    BoxSpec steel = inputRow(2, QStringLiteral("steel"), QStringLiteral("Steel [micro ohm-cm]"), {}, quantity::resistivity);
    steel.englishDefault = steel.metricDefault = DefaultValue::number(18.8, QStringLiteral("0.00"));
    BoxSpec drop = resultRow(3, QStringLiteral("drop"), QStringLiteral("Drop"), {}, quantity::plainNumber, QStringLiteral("#,##0.0"));
    drop.boldCaption = true;
    s.boxes = {length, unit, steel, drop};
    s.deriveOrdersFromRows();
    Reaction clear = Reaction::clear(QStringLiteral("Command4"), QStringLiteral("Clear"), {0, 2, 3}, {}, 0);
    clear.putsBack = {{2, QStringLiteral("18.8")}};
    s.reactions = {clear};
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        const double drop = in["length"] * in["steel"];
        if (drop > 1000) {
            CalculatorMessage m;
            m.text = QStringLiteral("Too long.");
            m.results = {ResultValue::number(3, 1000, QStringLiteral("#,##0.0"))};
            throw m;
        }
        return FormulaResults().set(QStringLiteral("drop"), drop);
    };
    return s;
}

// A cased crossing as a stand-in for checks across rows, on two pages: the diameter and
// wall (Pipe), the depth and an impact factor from 1 to 2.5 under its own title (Site);
// the wall over the diameter must not pass 0.1, judged before the depth is read; the depth
// over the factor must stay below 10, judged after the last row (a numeric fault). The
// ratio is wall / D.
CalculatorSpec crossChecksSpec()
{
    CalculatorSpec s;
    s.formId = QStringLiteral("frmCrossChecksFixture");
    s.title = QStringLiteral("Cross checks fixture");
    s.table = QStringLiteral("cross_checks_fixture");
    const QString pipe = QStringLiteral("Pipe");
    const QString site = QStringLiteral("Site");
    s.pages = {pipe, site};
    BoxSpec factor = inputRow(3, QStringLiteral("factor"), QStringLiteral("Impact factor"), {}, quantity::ratio);
    factor.range = {1, 2.5, -1, -1, QStringLiteral("Invalid impact factor")};
    factor.range.title = QStringLiteral("Casing");
    factor.range.emptiesBox = true;
    factor.range.refusesNonNumber = true;
    s.boxes = {inputRow(0, QStringLiteral("D"), QStringLiteral("Diameter [in]"), {}, quantity::diameterMm),
               inputRow(1, QStringLiteral("wall"), QStringLiteral("Wall [in]"), {}, quantity::wallMm),
               inputRow(2, QStringLiteral("depth"), QStringLiteral("Depth [ft]"), {}, quantity::depthM), factor,
               resultRow(4, QStringLiteral("ratio"), QStringLiteral("tw/D"), {}, quantity::plainNumber, QStringLiteral("0.000"))};
    for (BoxSpec &b : s.boxes)
        b.page = b.index <= 1 ? pipe : site;
    s.deriveOrdersFromRows();
    s.inputChecks = {{2,
                      [](const FormulaInputs &in, UnitSystem) {
                          if (in["wall"] / in["D"] > 0.1) {
                              CalculatorMessage m;
                              m.text = QStringLiteral("Wall too thick");
                              m.icon = platform::Icon::Critical;
                              m.title = QStringLiteral("Casing");
                              m.beep = true;
                              m.page = 0;
                              throw m;
                          }
                      }},
                     // Row 4 is a result, never asked for: the check runs after the last row.
                     {4, [](const FormulaInputs &in, UnitSystem) {
                          if (!(in["depth"] / in["factor"] < 10))
                              throw checked::NumericFault(checked::FaultKind::InvalidArgument);
                      }}};
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        return FormulaResults().set(QStringLiteral("ratio"), in["wall"] / in["D"]);
    };
    return s;
}

const CalculatorSpec &captions() { return kept<captionsSpec>(); }

// A compressor's gas rows as a stand-in for rows placed beyond their frame's column: the gas
// list (0) beside the gas box (1), which the report captions by the list's pick; the option
// pair (2) across its frame; the typed factor (3) shown under "Typed" only, and printed only
// then.
CalculatorSpec placementSpec()
{
    CalculatorSpec s;
    s.formId = QStringLiteral("frmPlacementFixture");
    s.title = QStringLiteral("Placement fixture");
    s.table = QStringLiteral("placement_fixture");
    BoxSpec basis = inputRow(0, QStringLiteral("basis"), QStringLiteral("Basis"), {}, {}, QStringLiteral("basis"), {},
                             ColumnKind::Integer);
    basis.rowKind = RowKind::List;
    basis.items = {QStringLiteral("Gravity"), QStringLiteral("Molecular Weight")};
    basis.englishDefault = basis.metricDefault = DefaultValue::number(0, {});
    basis.besideRow = 1;
    BoxSpec gas = inputRow(1, QStringLiteral("gas"), QStringLiteral("Gas value"), {}, quantity::ratio);
    gas.reportCaption = QStringLiteral("%2");
    gas.reportPickRow = 0;
    gas.reportCaptionUnpicked = QStringLiteral("Gravity");
    BoxSpec zOption = inputRow(2, QStringLiteral("zOption"), QStringLiteral("Compressibility"), {}, {},
                               QStringLiteral("z_option"), {}, ColumnKind::Integer);
    zOption.rowKind = RowKind::OptionGroup;
    zOption.control = QStringLiteral("Option1");
    zOption.items = {QStringLiteral("Estimated"), QStringLiteral("Typed")};
    zOption.englishDefault = zOption.metricDefault = DefaultValue::number(0, {});
    zOption.acrossFrame = true;
    s.boxes = {basis, gas, zOption,
               inputRow(3, QStringLiteral("z"), QStringLiteral("Compressibility factor"), {}, quantity::ratio)};
    s.deriveOrdersFromRows();
    s.reactions = {Reaction::showRows(2, {1}, {3})};
    s.report.skipsRowsNotApplying = true;
    return s;
}

const CalculatorSpec &placement() { return kept<placementSpec>(); }

const CalculatorSpec &crossChecks() { return kept<crossChecksSpec>(); }

// A length the method holds to 50 ft rather than refusing it, as a stand-in for a check that
// writes: read past 50, the length box is rewritten "50" before the area is read, and the
// volume is computed with 50.
CalculatorSpec heldLengthSpec()
{
    CalculatorSpec s = lengthTimesAreaSpec();
    s.formId = QStringLiteral("frmHeldLengthFixture");
    InputCheck held;
    held.before = 1;
    held.writes = [](const FormulaInputs &in, UnitSystem) {
        return in["length"] > 50 ? QList<QPair<int, QString>>{{0, QStringLiteral("50")}} : QList<QPair<int, QString>>{};
    };
    s.inputChecks = {held};
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        return FormulaResults().set(QStringLiteral("volume"), std::min(in["length"], 50.0) * in["area"]);
    };
    s.boxes[2].resultMaskEnglish = s.boxes[2].resultMaskMetric = QStringLiteral("#,##0.0");
    return s;
}

const CalculatorSpec &heldLength() { return kept<heldLengthSpec>(); }


// A station line as a stand-in for a window of several calculations: Calculate gives the
// volume = length x area (boxes 0, 1 -> 2); "Size" the flow = area x velocity (1, 3 -> 4);
// "Area" writes the area = 2 x width (5 -> 1), an input of both others.
CalculatorSpec calculationsSpec()
{
    CalculatorSpec s;
    s.formId = QStringLiteral("frmCalculationsFixture");
    s.title = QStringLiteral("Calculations fixture");
    s.table = QStringLiteral("calculations_fixture");
    const QString mask = QStringLiteral("0.0");
    s.boxes = {inputRow(0, QStringLiteral("length"), QStringLiteral("Length [ft]"), {}, quantity::lengthM),
               inputRow(1, QStringLiteral("area"), QStringLiteral("Area [ft2]"), {}, quantity::ratio),
               resultRow(2, QStringLiteral("volume"), QStringLiteral("Volume [ft3]"), {}, quantity::plainNumber, mask),
               inputRow(3, QStringLiteral("velocity"), QStringLiteral("Velocity [ft/s]"), {}, quantity::velocityMs),
               resultRow(4, QStringLiteral("flow"), QStringLiteral("Flow [ft3/s]"), {}, quantity::plainNumber, mask),
               inputRow(5, QStringLiteral("width"), QStringLiteral("Width [ft]"), {}, quantity::lengthM)};
    s.inputOrder = {0, 1};
    s.resultBoxes = {2};
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        return FormulaResults().set(QStringLiteral("volume"), in["length"] * in["area"]);
    };
    s.calculations = {
        {QStringLiteral("Command4"), QStringLiteral("Size"), {}, {1, 3}, {4},
         [](const FormulaInputs &in, UnitSystem) {
             return FormulaResults().set(QStringLiteral("flow"), in["area"] * in["velocity"]);
         }},
        {QStringLiteral("Command5"), QStringLiteral("Area"), {}, {5}, {1},
         [](const FormulaInputs &in, UnitSystem) { return FormulaResults().set(QStringLiteral("area"), 2 * in["width"]); }}};
    return s;
}

const CalculatorSpec &calculations() { return kept<calculationsSpec>(); }

// A compressor's gas and factors as a stand-in for reactions said as data: the gas list
// empties the gas box; "User Supplied" shows the typed compressibility (and empties it);
// the material list writes its modulus; "Clear" empties the gas and the factor and puts the
// modulus back. Result: gas x z x modulus / 1e6, z = 1 while estimated.
CalculatorSpec reactionsSpec()
{
    CalculatorSpec s;
    s.formId = QStringLiteral("frmReactionsFixture");
    s.title = QStringLiteral("Reactions fixture");
    s.table = QStringLiteral("reactions_fixture");
    BoxSpec gasList = inputRow(0, QStringLiteral("gasBasis"), QStringLiteral("Gas"), {}, {}, QStringLiteral("gas_basis"), {},
                               ColumnKind::Integer);
    gasList.rowKind = RowKind::List;
    gasList.items = {QStringLiteral("Gravity"), QStringLiteral("Molecular Weight")};
    gasList.englishDefault = gasList.metricDefault = DefaultValue::number(0, {});
    BoxSpec zOption = inputRow(2, QStringLiteral("zOption"), QStringLiteral("Compressibility"), {}, {},
                               QStringLiteral("z_option"), {}, ColumnKind::Integer);
    zOption.rowKind = RowKind::OptionGroup;
    zOption.control = QStringLiteral("Option1");
    zOption.items = {QStringLiteral("Automatic"), QStringLiteral("User Supplied")};
    zOption.englishDefault = zOption.metricDefault = DefaultValue::number(0, {});
    BoxSpec material = inputRow(4, QStringLiteral("material"), QStringLiteral("Material"), {}, {}, QStringLiteral("material"),
                                {}, ColumnKind::Integer);
    material.rowKind = RowKind::List;
    material.control = QStringLiteral("Combo2");
    material.items = {QStringLiteral("Steel"), QStringLiteral("PE")};
    material.englishDefault = material.metricDefault = DefaultValue::number(0, {});
    BoxSpec modulus = inputRow(5, QStringLiteral("E"), QStringLiteral("Modulus [psi]"), {}, quantity::modulusMpa,
                               QStringLiteral("modulus"), QStringLiteral("#,##0"));
    modulus.englishDefault = modulus.metricDefault = DefaultValue::literal(QStringLiteral("30,000,000"));
    s.boxes = {gasList,
               inputRow(1, QStringLiteral("gas"), QStringLiteral("Gas value"), {}, quantity::ratio, QStringLiteral("gas"),
                        QStringLiteral("0.00")),
               zOption,
               inputRow(3, QStringLiteral("z"), QStringLiteral("Compressibility factor"), {}, quantity::ratio,
                        QStringLiteral("z"), QStringLiteral("0.000")),
               material, modulus,
               resultRow(6, QStringLiteral("product"), QStringLiteral("Product"), {}, quantity::plainNumber,
                         QStringLiteral("0.000"), {}, QStringLiteral("product"), QStringLiteral("0.000"))};
    s.deriveOrdersFromRows();
    s.reactions = {Reaction::emptyRows(0, {1}), Reaction::showRows(2, {1}, {3}),
                   Reaction::fillRows(4, {5}, {{QStringLiteral("30,000,000")}, {QStringLiteral("100,000")}}),
                   Reaction::clear(QStringLiteral("Command4"), QStringLiteral("Clear"), {1, 3}, {5}, 1)};
    s.reactions[1].emptiesWhenShown = true;
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        const double z = in.picked("zOption") == 1 ? in["z"] : 1;
        return FormulaResults().set(QStringLiteral("product"), in["gas"] * z * in["E"] / 1e6);
    };
    return s;
}

const CalculatorSpec &reactions() { return kept<reactionsSpec>(); }

// The material list of the reactions fixture writing no modulus for PE: the engineer types
// it. With focusesEmptied the emptied box takes the focus, on the pick and after a restore
// of that pick.
const CalculatorSpec &emptyingPick(bool focuses)
{
    const auto make = [](bool focusing) {
        CalculatorSpec s = reactionsSpec();
        s.formId = focusing ? QStringLiteral("frmFocusEmptiedFixture") : QStringLiteral("frmKeepFocusEmptiedFixture");
        s.reactions[2].texts = {{QStringLiteral("30,000,000")}, {QString()}};
        s.reactions[2].focusesEmptied = focusing;
        return s;
    };
    static const CalculatorSpec focusing = make(true);
    static const CalculatorSpec keeping = make(false);
    return focuses ? focusing : keeping;
}

// A relief sizing as a stand-in for picks that rename and refill: the mode option (0) names
// the given and found boxes (1, 2) as flow or area; the design class list (3) refills the
// operating class list (4) with the classes it allows. Stored: all of them.
CalculatorSpec followingPicksSpec()
{
    CalculatorSpec s = reactionsSpec();
    s.formId = QStringLiteral("frmFollowingPicksFixture");
    s.table = QStringLiteral("following_picks_fixture");
    BoxSpec mode = inputRow(0, QStringLiteral("mode"), QStringLiteral("Size for"), {}, {}, QStringLiteral("mode"), {},
                            ColumnKind::Integer);
    mode.rowKind = RowKind::OptionGroup;
    mode.control = QStringLiteral("Option1");
    mode.items = {QStringLiteral("Area"), QStringLiteral("Flow")};
    mode.englishDefault = mode.metricDefault = DefaultValue::number(0, {});
    BoxSpec design = inputRow(3, QStringLiteral("design"), QStringLiteral("Design class"), {}, {},
                              QStringLiteral("design_class"), {}, ColumnKind::Integer);
    design.rowKind = RowKind::List;
    design.control = QStringLiteral("Combo1");
    design.items = {QStringLiteral("1"), QStringLiteral("2")};
    design.englishDefault = design.metricDefault = DefaultValue::number(0, {});
    BoxSpec operating = design;
    operating.index = 4;
    operating.id = QStringLiteral("operating");
    operating.englishCaption = operating.metricCaption = QStringLiteral("Operating class");
    operating.column = QStringLiteral("operating_class");
    operating.control = QStringLiteral("Combo2");
    operating.items = {QStringLiteral("1"), QStringLiteral("2")};
    s.boxes = {mode,
               inputRow(1, QStringLiteral("given"), QStringLiteral("Flow [scfh]"), QStringLiteral("Flow [m3/h]"), quantity::plainNumber,
                        QStringLiteral("given"), QStringLiteral("0.0")),
               inputRow(2, QStringLiteral("found"), QStringLiteral("Area [in2]"), QStringLiteral("Area [mm2]"), quantity::plainNumber,
                        QStringLiteral("found"), QStringLiteral("0.0")),
               design, operating};
    s.deriveOrdersFromRows();
    s.reactions = {Reaction::swapCaptions(0, {1, 2}, {{QStringLiteral("Flow [scfh]"), QStringLiteral("Area [in2]")},
                                                      {QStringLiteral("Area [in2]"), QStringLiteral("Flow [scfh]")}},
                                          {{QStringLiteral("Flow [m3/h]"), QStringLiteral("Area [mm2]")},
                                           {QStringLiteral("Area [mm2]"), QStringLiteral("Flow [m3/h]")}}),
                   Reaction::refillList(3, 4, {{QStringLiteral("1"), QStringLiteral("2")}, {QStringLiteral("2"), QStringLiteral("3")}})};
    s.formula = [](const FormulaInputs &in, UnitSystem) { return FormulaResults().set(QStringLiteral("found"), in["given"]); };
    return s;
}

// A crossing's pipe under a wheel as a stand-in, with the settings of a window that shows
// all its rows whatever the picks, or without them: a stress (3) of the cover (0) plus the
// span (2), read only under "Yes" of the bending pair (1); a design class (4) refilling the
// operating classes (5), each writing a limit (6) of 72 for class 1, 60 for class 2; the
// stress captioned with its symbol, its percent of the limit (7) with the formula as a
// fraction, the verdict (8) on light yellow.
CalculatorSpec shownRowsSpec(bool settings)
{
    CalculatorSpec s;
    s.formId = settings ? QStringLiteral("frmShownRowsFixture") : QStringLiteral("frmPlainRowsFixture");
    s.title = QStringLiteral("Shown rows fixture");
    s.table = QStringLiteral("shown_rows_fixture");
    BoxSpec bending = inputRow(1, QStringLiteral("bending"), QStringLiteral("Bending stress included"), {}, {},
                               QStringLiteral("bending"), {}, ColumnKind::Integer);
    bending.rowKind = RowKind::OptionGroup;
    bending.control = QStringLiteral("Option%1");
    bending.items = {QStringLiteral("Yes"), QStringLiteral("No")};
    bending.englishDefault = bending.metricDefault = DefaultValue::number(1, {});
    BoxSpec design = inputRow(4, QStringLiteral("design"), QStringLiteral("Design class"), {}, {}, {}, {});
    design.rowKind = RowKind::List;
    design.control = QStringLiteral("Combo1");
    design.items = {QStringLiteral("1"), QStringLiteral("2")};
    design.englishDefault = design.metricDefault = DefaultValue::number(0, {});
    BoxSpec operating = design;
    operating.index = 5;
    operating.id = QStringLiteral("operating");
    operating.control = QStringLiteral("Combo2");
    BoxSpec stress = resultRow(3, QStringLiteral("stress"), QStringLiteral("Stress [psi]"), QStringLiteral("Stress [MPa]"),
                               quantity::plainNumber, QStringLiteral("0"), {}, QStringLiteral("stress"), QStringLiteral("0"));
    BoxSpec percent = resultRow(7, QStringLiteral("percent"), QStringLiteral("Percent of limit"),
                                QStringLiteral("Percent of the limit"), quantity::plainNumber, QStringLiteral("0.0"), {},
                                QStringLiteral("percent"), QStringLiteral("0.0"));
    BoxSpec verdict = makeBox(8, QStringLiteral("Verdict"), QStringLiteral("Verdict"), QStringLiteral("Status"), {},
                              ColumnKind::Text);
    verdict.id = QStringLiteral("verdict");
    verdict.rowKind = RowKind::Label;
    verdict.result = true;
    if (settings) {
        stress.captionSymbol = QStringLiteral("S<sub>b</sub>");
        stress.captionSymbolName = QStringLiteral("Image8");
        percent.captionFraction = {QStringLiteral("="), QStringLiteral("S"), QStringLiteral("Limit"), QStringLiteral("x 100")};
        verdict.highlighted = true;
    }
    s.boxes = {inputRow(0, QStringLiteral("cover"), QStringLiteral("Cover [ft]"), QStringLiteral("Cover [m]"),
                        quantity::plainNumber, QStringLiteral("cover"), QStringLiteral("0.0")),
               bending,
               withDefaults(inputRow(2, QStringLiteral("span"), QStringLiteral("Span [ft]"), QStringLiteral("Span [m]"),
                                     quantity::plainNumber, QStringLiteral("span"), QStringLiteral("0.0")),
                            DefaultValue::number(0, QStringLiteral("0.0")), DefaultValue::number(0, QStringLiteral("0.0"))),
               design, operating,
               inputRow(6, QStringLiteral("limit"), QStringLiteral("Limit [psi]"), {}, quantity::plainNumber,
                        QStringLiteral("limit"), QStringLiteral("0")),
               stress, percent, verdict};
    s.inputOrder = {0, 2, 6};
    s.resultBoxes = {3, 7, 8};
    s.requiredBoxes = {0, 2, 6, 3};
    const QList<QStringList> limits{{QStringLiteral("72")}, {QStringLiteral("60")}};
    Reaction span = Reaction::showRows(1, {0}, {2});
    span.keepsRowsShown = settings;
    span.focusesShown = false;
    Reaction operatingLimit = Reaction::fillRows(5, {6}, limits);
    operatingLimit.textsFollowRow = settings ? 4 : -1;
    s.reactions = {span, Reaction::refillList(4, 5, {{QStringLiteral("1"), QStringLiteral("2")}, {QStringLiteral("2"), QStringLiteral("3")}}),
                   Reaction::fillRows(4, {6}, limits), operatingLimit};
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        const double stress = in["cover"] + (in.picked(QStringLiteral("bending")) == 0 ? in["span"] : 0);
        const double percent = checked::div(stress, in["limit"]) * 100;
        return FormulaResults()
            .set(QStringLiteral("stress"), stress)
            .set(QStringLiteral("percent"), percent)
            .setText(QStringLiteral("verdict"), percent > 100 ? QStringLiteral("UNSAFE") : QStringLiteral("SAFE"));
    };
    return s;
}
CalculatorSpec shownRowsOnSpec() { return shownRowsSpec(true); }
CalculatorSpec shownRowsOffSpec() { return shownRowsSpec(false); }

// A main's line pack with an English/Metric pair of its own, as a stand-in for a window
// that reads its boxes in the units picked: a click on the pair (3) empties the boxes, the
// focus then in the area (1) on "Metric" only, and names the length (0) its own way; the
// material list (4) beside the area's box, shown on "English" only, writes the area and
// takes typed text, which picks none and is kept as -1; the formula says the units it read
// in (5).
CalculatorSpec unitsPairSpec()
{
    CalculatorSpec s = lengthTimesAreaSpec();
    s.formId = QStringLiteral("frmUnitsPairFixture");
    s.table = QStringLiteral("units_pair_fixture");
    BoxSpec pair = makeBox(3, QStringLiteral("Select Units"), QStringLiteral("Select Units"));
    pair.rowKind = RowKind::OptionGroup;
    pair.control = QStringLiteral("Option%1");
    pair.items = {QStringLiteral("English"), QStringLiteral("Metric")};
    pair.chosenOptionTabs = true;
    pair = withDefaults(pair, DefaultValue::number(0, {}), DefaultValue::number(1, {}));
    BoxSpec material = makeBox(4, QStringLiteral("Material"), QStringLiteral("Material"), QStringLiteral("material_index"), {},
                               ColumnKind::Integer);
    material.rowKind = RowKind::List;
    material.control = QStringLiteral("Combo1");
    material.items = {QStringLiteral("Steel"), QStringLiteral("Plastic")};
    material.takesTyping = true;
    material.noPickStored = -1;
    material.besideRow = 1;
    material.besideKeepsCaption = true;
    material = withDefaults(material, DefaultValue::number(0, {}), DefaultValue::number(0, {}));
    BoxSpec readIn = makeBox(5, QStringLiteral("Read in"), QStringLiteral("Read in"));
    readIn.id = QStringLiteral("readIn");
    readIn.rowKind = RowKind::Label;
    readIn.result = true;
    s.boxes << pair << material << readIn;
    s.unitsPickRow = 3;
    for (int pick : {0, 1}) {
        Reaction empty = Reaction::emptyRows(3, {0, 1, 2});
        empty.picks = {pick};
        empty.focus = pick == 1 ? 1 : -1;
        s.reactions << empty;
    }
    Reaction names = Reaction::swapCaptions(3, {0}, {{QStringLiteral("Length [ft]")}, {QStringLiteral("Length [km]")}});
    names.namesOnPickOnly = true;
    Reaction shown = Reaction::showRows(3, {0}, {4});
    shown.focusesShown = false;
    s.reactions << names << shown << Reaction::fillRows(4, {1}, {{QStringLiteral("0.50")}, {QStringLiteral("0.25")}});
    s.formula = [](const FormulaInputs &in, UnitSystem units) {
        return FormulaResults()
            .set(QStringLiteral("volume"), in["length"] * in["area"])
            .setText(QStringLiteral("readIn"), units == UnitSystem::Metric ? QStringLiteral("Metric") : QStringLiteral("English"));
    };
    return s;
}

// Three models of one crater as a stand-in for a formula whose message carries the results
// it found: a depth (1) and a radius (2) from the cover (0); a cover of 9 finds no radius, a
// cover of 8 a depth too large to show.
CalculatorSpec modelsSpec()
{
    CalculatorSpec s = lengthTimesAreaSpec();
    s.formId = QStringLiteral("frmModelsFixture");
    s.boxes = {makeBox(0, QStringLiteral("Cover [ft]"), QStringLiteral("Cover [m]")),
               asResult(makeBox(1, QStringLiteral("Depth [ft]"), QStringLiteral("Depth [m]")), QStringLiteral("0.00")),
               asResult(makeBox(2, QStringLiteral("Radius [ft]"), QStringLiteral("Radius [m]")), QStringLiteral("0.0"))};
    s.boxes[0].id = QStringLiteral("cover");
    s.boxes[1].id = QStringLiteral("depth");
    s.boxes[2].id = QStringLiteral("radius");
    s.inputOrder = {0};
    s.resultBoxes = {1, 2};
    s.requiredBoxes = {};
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        FormulaResults r;
        r.set(QStringLiteral("depth"), in["cover"] == 8 ? 1e300 : 2 * in["cover"]);
        if (in["cover"] < 8)
            return r.set(QStringLiteral("radius"), 3 * in["cover"]);
        r.setText(QStringLiteral("radius"), QStringLiteral("No Solution"));
        CalculatorMessage m;
        m.text = QStringLiteral("No radius for this cover.");
        m.icon = platform::Icon::Information;
        m.computed = r;
        throw m;
    };
    // The report: a heading of a fixed text over the depth's line.
    ReportRow heading;
    heading.box = -1;
    heading.captionOnly = true;
    heading.captionName = QStringLiteral("Label51");
    heading.captionText = QStringLiteral("Gasunie Model:");
    ReportRow depth;
    depth.box = 1;
    depth.captionName = QStringLiteral("Label43");
    depth.valueName = QStringLiteral("Field9");
    s.report.rows = {heading, depth};
    s.report.numberRows();
    return s;
}
// The same sizing keeps the flow and the area in columns of their own, whichever box holds
// them (the area given with three decimals); a unit list stands beside the given flow under
// the area option, the found box under either; the design class list keeps no pick as -1, the
// operating class as no value.
CalculatorSpec tradedColumnsSpec()
{
    CalculatorSpec s = followingPicksSpec();
    s.formId = QStringLiteral("frmTradedColumnsFixture");
    s.table = QStringLiteral("traded_columns_fixture");
    for (int row : {1, 2}) {
        s.boxes[row].column.clear();
        s.boxes[row].columnPick = QStringLiteral("mode");
        s.boxes[row].pickedColumns = {QStringLiteral("flow"), QStringLiteral("area")};
    }
    s.boxes[1].pickedRestoreMasks = {QStringLiteral("0.0"), QStringLiteral("0.000")};
    std::swap(s.boxes[2].pickedColumns.first(), s.boxes[2].pickedColumns.last());
    s.boxes[3].noPickStored = -1;
    BoxSpec unit = inputRow(5, QStringLiteral("unit"), QStringLiteral("Flow unit"), {}, {});
    unit.rowKind = RowKind::List;
    unit.control = QStringLiteral("cboUnits");
    unit.unitOfRow = 1;
    unit.items = {QStringLiteral("MSCFH"), QStringLiteral("SCF/min")};
    unit.englishDefault = unit.metricDefault = DefaultValue::number(0, {});
    s.boxes << unit;
    s.requiredBoxes = {1, 2};
    s.reactions << Reaction::showRows(0, {0}, {5}) << Reaction::showRows(0, {0, 1}, {2});
    return s;
}

// A reducing station as a stand-in for a window whose results follow only the rows they
// read: the drop = inlet - outlet (boxes 0, 1, 2 -> 3), the outlet never above the inlet;
// a factor (4) no calculation reads; on the run page "Size" gives pressure x velocity / 100
// (5, 6 -> 7), the run's pressure a copy of the inlet; a velocity list (8) writes the velocity.
CalculatorSpec stationSpec()
{
    CalculatorSpec s;
    s.formId = QStringLiteral("frmStationFixture");
    s.title = QStringLiteral("Station fixture");
    s.table = QStringLiteral("station_fixture");
    const QString station = QStringLiteral("Station");
    const QString run = QStringLiteral("Run");
    s.pages = {station, run};
    const QString mask = QStringLiteral("0.0");
    BoxSpec outlet = inputRow(1, QStringLiteral("outlet"), QStringLiteral("Outlet [psig]"), {}, quantity::gaugePressureKpa);
    outlet.range.low = std::numeric_limits<double>::lowest();
    outlet.range.highRow = 0;
    outlet.range.englishMessage = QStringLiteral("Outlet above inlet");
    outlet.range.beeps = false;
    outlet.range.emptiesBox = true;
    BoxSpec runPressure = inputRow(5, QStringLiteral("runPressure"), QStringLiteral("Run pressure [psig]"), {},
                                   quantity::gaugePressureKpa);
    runPressure.missing = {0, QStringLiteral("Inlet pressure is missing"), QStringLiteral("Station")};
    BoxSpec velocityList = inputRow(8, QStringLiteral("velocityList"), QStringLiteral("Velocities"), {}, {});
    velocityList.rowKind = RowKind::List;
    velocityList.items = {QStringLiteral("100"), QStringLiteral("200")};
    s.boxes = {inputRow(0, QStringLiteral("inlet"), QStringLiteral("Inlet [psig]"), {}, quantity::gaugePressureKpa),
               outlet,
               inputRow(2, QStringLiteral("flow"), QStringLiteral("Flow [MCFH]"), {}, quantity::standardFlowM3),
               resultRow(3, QStringLiteral("drop"), QStringLiteral("Drop [psi]"), {}, quantity::plainNumber, mask),
               inputRow(4, QStringLiteral("factor"), QStringLiteral("Design factor"), {}, quantity::ratio),
               runPressure,
               inputRow(6, QStringLiteral("velocity"), QStringLiteral("Velocity [ft/s]"), {}, quantity::velocityMs),
               resultRow(7, QStringLiteral("load"), QStringLiteral("Load"), {}, quantity::plainNumber, mask),
               velocityList};
    for (BoxSpec &b : s.boxes)
        b.page = b.index >= 5 ? run : station;
    s.inputOrder = {0, 1, 2};
    s.resultBoxes = {3};
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        return FormulaResults().set(QStringLiteral("drop"), in["inlet"] - in["outlet"]);
    };
    s.calculations = {{QStringLiteral("Command4"), QStringLiteral("Size"), run, {5, 6}, {7},
                       [](const FormulaInputs &in, UnitSystem) {
                           return FormulaResults().set(QStringLiteral("load"), in["runPressure"] * in["velocity"] / 100);
                       }}};
    s.reactions = {Reaction::fillRows(8, {6}, {{QStringLiteral("100")}, {QStringLiteral("200")}})};
    s.resultsFollowReadRowsOnly = true;
    return s;
}

const CalculatorSpec &station() { return kept<stationSpec>(); }

// The same window with an option pair that reacts to a change only: set in code it reacts
// as its click does; focusesShown false leaves the focus on the option clicked.
const CalculatorSpec &changeOnlyReactions(bool focusesShown)
{
    static const CalculatorSpec focusing = [] {
        CalculatorSpec s = reactionsSpec();
        s.formId = QStringLiteral("frmChangeOnlyFixture");
        s.reactions[1].whenSetInCode = true;
        return s;
    }();
    static const CalculatorSpec keepingFocus = [] {
        CalculatorSpec s = focusing;
        s.formId = QStringLiteral("frmKeepFocusFixture");
        s.reactions[1].focusesShown = false;
        return s;
    }();
    return focusesShown ? focusing : keepingFocus;
}

// A pressure class list as a stand-in component: a pick writes its rating into the row of
// role "rating" as the user's edit; its pick is kept with the project.
class RatingList : public WindowComponent {
public:
    RatingList(CalculatorWindow &window, const ComponentSpec &spec) : window_(window), spec_(spec)
    {
        list_.setObjectName(QStringLiteral("cboRating"));
        list_.addItems({QStringLiteral("150"), QStringLiteral("300")});
        list_.setCurrentIndex(-1);
        QObject::connect(&list_, &QComboBox::activated, [this](int i) {
            window_.writeRow(spec_.rowOf(QStringLiteral("rating")), list_.itemText(i), true);
        });
    }
    QWidget *widget() const override { return &list_; }
    void open() override { ++opened; }
    void resetForRestore() override { list_.setCurrentIndex(-1); }
    QVariant columnValue(const QString &) const override { return list_.currentIndex(); }
    void restoreColumn(const QString &, const QVariant &value) override { list_.setCurrentIndex(value.toInt()); }

    int opened = 0;

private:
    CalculatorWindow &window_;
    const ComponentSpec &spec_;
    mutable QComboBox list_;
};

const CalculatorSpec &withComponent()
{
    static const CalculatorSpec spec = [] {
        CalculatorSpec s = lengthTimesAreaSpec();
        s.formId = QStringLiteral("frmComponentFixture");
        s.boxes[1].id = QStringLiteral("area");
        s.components = {ComponentSpec{QStringLiteral("ratingList"), {}, {{QStringLiteral("rating"), QStringLiteral("area")}},
                                      {}, {}, -1, {ExtraColumn{QStringLiteral("rating_pick")}}}};
        ComponentMakers::instance().add(QStringLiteral("ratingList"), [](CalculatorWindow &w, const ComponentSpec &c) {
            return std::make_unique<RatingList>(w, c);
        });
        return s;
    }();
    return spec;
}

// A window of one units system as a stand-in: a short main's volume in US customary units
// whatever the units system, the rating list above its inputs frame ("Frame2"), the pick's
// column read by the formula, and the class it names shown as a word in a label.
const CalculatorSpec &oneUnitsSystem()
{
    static const CalculatorSpec spec = [] {
        CalculatorSpec s = lengthTimesAreaSpec();
        s.formId = QStringLiteral("frmOneUnitsFixture");
        s.boxes[0].quantity = quantity::lengthM;
        s.boxes[2].quantity = quantity::volumeM3;
        s.boxes[2].resultMaskEnglish = s.boxes[2].resultMaskMetric = QStringLiteral("#,##0.0");
        s.boxes << ratingRow(QStringLiteral("Rating"));
        s.resultBoxes = {2, 3};
        s.workingUnits = UnitSystem::English;
        s.inputsFrameName = QStringLiteral("Frame2");
        s.inputsFrameCaption = QStringLiteral("Input Data: ");
        ComponentSpec list{QStringLiteral("ratingList"), {}, {{QStringLiteral("rating"), QStringLiteral("area")}},
                           {}, {}, -1, {ExtraColumn{QStringLiteral("rating_pick")}}};
        list.inputsColumn = ComponentSpec::InputsColumn::Above;
        s.components = {list};
        ComponentMakers::instance().add(QStringLiteral("ratingList"), [](CalculatorWindow &w, const ComponentSpec &c) {
            return std::make_unique<RatingList>(w, c);
        });
        s.formula = [](const FormulaInputs &in, UnitSystem) {
            return FormulaResults()
                .set(QStringLiteral("volume"), in["length"] * in["area"])
                .setText(QStringLiteral("rating"),
                         in["rating_pick"] == 1 ? QStringLiteral("Class 300") : QStringLiteral("Class 150"));
        };
        return s;
    }();
    return spec;
}

// A length in the unit picked beside it as a stand-in: the list names box 0's unit (ft or
// mi; m or km) and the formula reads the feet its pick stands for; the rating list stands
// below the inputs frame; the header boxes do not select their text on entry.
const CalculatorSpec &unitBeside()
{
    static const CalculatorSpec spec = [] {
        CalculatorSpec s = lengthTimesAreaSpec();
        s.formId = QStringLiteral("frmUnitBesideFixture");
        s.boxes[0].englishCaption = s.boxes[0].metricCaption = QStringLiteral("Length");
        s.boxes[2].resultMaskEnglish = s.boxes[2].resultMaskMetric = QStringLiteral("#,##0.0");
        BoxSpec unit = makeBox(3, QStringLiteral("Unit"), QStringLiteral("Unit"), QStringLiteral("length_unit"), {},
                               ColumnKind::Integer);
        unit.id = QStringLiteral("feetPerUnit");
        unit.rowKind = RowKind::List;
        unit.control = QStringLiteral("cboLength");
        unit.unitOfRow = 0;
        unit.items = {QStringLiteral("ft"), QStringLiteral("mi")};
        unit.metricItems = {QStringLiteral("m"), QStringLiteral("km")};
        unit.itemValues = {1, 5280};
        unit.metricItemValues = {3.28084, 3280.84};
        unit.englishDefault = unit.metricDefault = DefaultValue::number(0, {});
        s.boxes.insert(1, unit);
        s.headerSelectsAll = false;
        ComponentSpec list{QStringLiteral("ratingList"), {}, {}, {}, {}, -1, {}};
        list.inputsColumn = ComponentSpec::InputsColumn::Below;
        s.components = {list};
        ComponentMakers::instance().add(QStringLiteral("ratingList"), [](CalculatorWindow &w, const ComponentSpec &c) {
            return std::make_unique<RatingList>(w, c);
        });
        s.formula = [](const FormulaInputs &in, UnitSystem) {
            return FormulaResults().set(QStringLiteral("volume"), in["length"] * in["feetPerUnit"] * in["area"]);
        };
        return s;
    }();
    return spec;
}

// A picker that builds a frame of its own ("fraPicker", a list in it) as a stand-in for the
// steel pipe selector's frame.
class FramedPicker : public WindowComponent {
public:
    FramedPicker()
    {
        frame_.setObjectName(QStringLiteral("fraPicker"));
        auto *column = new QVBoxLayout(&frame_);
        auto *list = new QComboBox(&frame_);
        list->setObjectName(QStringLiteral("cboPicker"));
        column->addWidget(list);
    }
    QWidget *widget() const override { return &frame_; }

private:
    mutable QGroupBox frame_;
};

// A density row and a unit weight in a frame of its own that names it, both standing in the
// picker's frame below the picker's list, as a stand-in for a pipe frame holding the weights
// of a coated pipe. Without the picker, the rows wait below the inputs.
CalculatorSpec inComponentFrameSpec(bool withPicker)
{
    CalculatorSpec s = lengthTimesAreaSpec();
    s.formId = withPicker ? QStringLiteral("frmInPickerFixture") : QStringLiteral("frmNoPickerFixture");
    BoxSpec density = makeBox(3, QStringLiteral("Density [lb/ft3]"), QStringLiteral("Density [kg/m3]"));
    density.frame = QStringLiteral("fraPicker");
    BoxSpec weight = makeBox(4, QStringLiteral("Unit Weight [lb/ft3]"), QStringLiteral("Unit Weight [kN/m3]"));
    weight.frame = QStringLiteral("Frame7");
    s.boxes << density << weight;
    FrameSpec picker;
    picker.name = QStringLiteral("fraPicker");
    picker.place = FrameSpec::Place::OfComponent;
    FrameSpec named;
    named.name = QStringLiteral("Frame7");
    named.place = FrameSpec::Place::WithinFrame;
    named.within = picker.name;
    named.captionRow = 4;
    FrameSpec plain;
    plain.name = QStringLiteral("Frame9");
    plain.caption = QStringLiteral("Notes: ");
    plain.place = FrameSpec::Place::Side;
    s.frames = {picker, named, plain};
    if (withPicker) {
        s.components = {ComponentSpec{QStringLiteral("framedPicker"), {}, {}, {}, {}, -1, {}}};
        ComponentMakers::instance().add(QStringLiteral("framedPicker"), [](CalculatorWindow &, const ComponentSpec &) {
            return std::make_unique<FramedPicker>();
        });
    }
    return s;
}

CalculatorSpec inPickerFrameSpec() { return inComponentFrameSpec(true); }
CalculatorSpec noPickerFrameSpec() { return inComponentFrameSpec(false); }

// The frame a control stands in: its nearest frame.
QString frameOf(const QWidget *control)
{
    for (QWidget *p = control ? control->parentWidget() : nullptr; p; p = p->parentWidget())
        if (auto *frame = qobject_cast<QGroupBox *>(p))
            return frame->objectName();
    return {};
}

// A sketch as a stand-in component: its first report picture a red bar, no second one.
class SketchComponent : public WindowComponent {
public:
    QWidget *widget() const override { return &label_; }
    QImage reportImage(int part) const override
    {
        if (part != 0)
            return {};
        QImage bar(40, 20, QImage::Format_RGB32);
        bar.fill(Qt::red);
        return bar;
    }

private:
    mutable QLabel label_;
};

// A short main's volume with its class shown in a label row (3), and a report that prints
// the class after a fixed caption. Drawn: that caption prints the label's text, and a second
// page holds the sketch's two pictures under a rule; plain: the caption's own text, one page.
CalculatorSpec reportOfDrawings(bool drawn)
{
    CalculatorSpec s = lengthTimesAreaSpec();
    s.formId = drawn ? QStringLiteral("frmDrawnReportFixture") : QStringLiteral("frmPlainReportFixture");
    s.boxes[2].resultMaskEnglish = s.boxes[2].resultMaskMetric = QStringLiteral("#,##0.0");
    s.boxes << ratingRow(QStringLiteral("Class"));
    s.resultBoxes = {2, 3};
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        return FormulaResults()
            .set(QStringLiteral("volume"), in["length"] * in["area"])
            .setText(QStringLiteral("rating"), QStringLiteral("Class 150"));
    };
    ComponentSpec sketch;
    sketch.kind = QStringLiteral("sketch");
    s.components = {sketch};
    ComponentMakers::instance().add(QStringLiteral("sketch"), [](CalculatorWindow &, const ComponentSpec &) {
        return std::make_unique<SketchComponent>();
    });
    s.report.captions = {{5001, QStringLiteral("Label70"), QStringLiteral("Class:"), {2160, 9000, 1000, 270}},
                         {5002, QStringLiteral("Label71"), QStringLiteral("(none)"), {3240, 9000, 1000, 270}, drawn ? 3 : -1}};
    if (drawn) {
        s.report.pageBreaks = {15120};
        s.report.drawings = {{5003, QStringLiteral("Image2"), {900, 15570, 2000, 1000}, {}, 0, 0},
                             {5004, QStringLiteral("Image3"), {900, 17000, 2000, 1000}, {}, 0, 1},
                             {5005, QStringLiteral("Line8"), {}, {900, 15500, 11430, 15500}}};
    }
    return s;
}
CalculatorSpec drawnReportSpec() { return reportOfDrawings(true); }
CalculatorSpec plainReportSpec() { return reportOfDrawings(false); }

// The plain report with a line the layout holds hidden under the class caption.
CalculatorSpec hiddenLineReportSpec()
{
    CalculatorSpec s = reportOfDrawings(false);
    s.formId = QStringLiteral("frmHiddenLineReportFixture");
    ReportRow hidden;
    hidden.captionItem = 5003;
    hidden.valueItem = 5004;
    hidden.captionName = QStringLiteral("Label72");
    hidden.valueName = QStringLiteral("Field9");
    hidden.captionBox = {2160, 9360, 3600, 270};
    hidden.valueBox = {5760, 9360, 1170, 270};
    s.report.hiddenRows = {hidden};
    return s;
}

CalculatorSpec typedDateSpec()
{
    CalculatorSpec s = reportOfDrawings(false);
    s.formId = QStringLiteral("frmTypedDateFixture");
    s.dateTakesTyping = true;
    return s;
}

// Records the faults the frame reported.
class FaultWindow : public FixtureWindow {
public:
    template <typename... Args>
    explicit FaultWindow(Args &&...args) : FixtureWindow(std::forward<Args>(args)...)
    {
        connect(this, &CalculatorWindow::faultShown, this, [this](checked::FaultKind kind) { shown << kind; });
    }
    QList<checked::FaultKind> shown;

protected:
    QList<ResultValue> compute(const InputValues &in) override
    {
        return {ResultValue::number(2, checked::div(in["length"], in["area"]), QStringLiteral("#,##0.0"))};
    }
};

} // namespace

class TestCalculatorFrame : public QObject {
    Q_OBJECT
private slots:
    void saveHandsTheStoreTheBoxesAsNumbers_data()
    {
        QTest::addColumn<QString>("units");
        QTest::newRow("English") << "English";
        QTest::newRow("Metric") << "Metric";
    }
    void saveHandsTheStoreTheBoxesAsNumbers()
    {
        QFETCH(QString, units);
        Fixture f(units);
        f.fillHeader();
        f.window->box(0)->setText(QStringLiteral("1,250.5"));
        f.window->box(1)->setText(QStringLiteral("0.25"));
        f.window->calculateButton()->click();
        // 1,250.5 x 0.25 = 312.625, shown to one decimal half away from zero.
        QCOMPARE(f.window->box(2)->text(), QStringLiteral("312.6"));
        f.window->saveButton()->click();
        QCOMPARE(f.storage.saved.size(), 1);
        const ProjectRecord &r = f.storage.saved.first();
        QCOMPARE(r.name, QStringLiteral("Main 4"));
        QCOMPARE(r.location, QStringLiteral("Elm Street"));
        QCOMPARE(f.storage.savedTable, QStringLiteral("frame_fixture"));
        QCOMPARE(f.storage.savedUnits, units == QLatin1String("Metric") ? UnitSystem::Metric : UnitSystem::English);
        const QList<QPair<QString, QVariant>> expected{{"length", 1250.5}, {"area", 0.25}, {"volume", 312.6}};
        QCOMPARE(r.values, expected);
        QVERIFY(f.messages.messages.isEmpty());
    }

    // A restore writes every stored digit back (a mask of one decimal does not round 1250.55),
    // empties a box whose stored value is empty, and computes nothing.
    void restoreKeepsTheStoredDigits()
    {
        Fixture f;
        f.storage.stored << StoredProject{{"project_name_form", "Main 4"},
                                          {"project_location", "Elm Street"},
                                          {"project_date", "12/5/2026"},
                                          {"project_notes", "tie-in"},
                                          {"length", 1250.55},
                                          {"area", QVariant()},
                                          {"volume", 1234.5}};
        f.program.SelectedProjectName = QStringLiteral("Main 4");
        for (const StoredProject &row : f.storage.find(fixtureSpec(), UnitSystem::English, QStringLiteral("Main 4")))
            f.window->restoreRecord(row);
        QCOMPARE(f.window->headerBox(0)->text(), QStringLiteral("Main 4"));
        QCOMPARE(f.window->headerBox(2)->text(), QStringLiteral("12/5/2026"));
        QCOMPARE(f.window->notesText(), QStringLiteral("tie-in"));
        QCOMPARE(f.window->box(0)->text(), QStringLiteral("1250.55"));
        QCOMPARE(f.window->box(1)->text(), QString());
        QCOMPARE(f.window->box(2)->text(), QStringLiteral("1,234.5"));
    }

    // A stored result of 1e15 or more, which no mask shows, reopens empty; just below, and a
    // typed input of any size, come back as stored.
    void restoreOfAResultNoMaskShows_data()
    {
        QTest::addColumn<double>("volume");
        QTest::addColumn<QString>("shown");
        QTest::newRow("1e308") << 1e308 << QString();
        QTest::newRow("-1e15") << -1e15 << QString();
        QTest::newRow("just below") << 999999999999999.0 << QStringLiteral("999,999,999,999,999.0");
    }
    void restoreOfAResultNoMaskShows()
    {
        QFETCH(double, volume);
        QFETCH(QString, shown);
        Fixture f;
        f.storage.stored << StoredProject{{"project_name_form", "Main 4"}, {"length", 1e20}, {"area", 2.0},
                                          {"volume", volume}};
        for (const StoredProject &row : f.storage.find(fixtureSpec(), UnitSystem::English, QStringLiteral("Main 4")))
            f.window->restoreRecord(row);
        QCOMPARE(f.window->box(2)->text(), shown);
        QVERIFY(!f.window->box(0)->text().isEmpty());
        QVERIFY(f.messages.messages.isEmpty());
    }

    void storeFailureIsReportedNamingTheFile()
    {
        Fixture f;
        f.storage.failing = true;
        f.calculateAndSave(QStringLiteral("10"), QStringLiteral("2"));
        QCOMPARE(f.messages.messages.size(), 1);
        QVERIFY(f.messages.lastText().contains(QStringLiteral("Projects.mdb")));
        QVERIFY(f.messages.lastText().contains(QStringLiteral("read-only")));
        QCOMPARE(f.window->box(2)->text(), QStringLiteral("20.0"));
    }

    // A text column with a restore mask keeps a displayed number: junk there is refused
    // like junk in a number column; a text column without a mask keeps any word, and an
    // empty optional one is no junk.
    void textColumnsAtSave_data()
    {
        QTest::addColumn<QString>("remark");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("volume");
        QTest::addColumn<bool>("saved");
        QTest::newRow("numbers and a word") << "pitted" << "1,234.5" << "" << true;
        QTest::newRow("optional reading empty") << "pitted" << "" << "" << true;
        QTest::newRow("junk reading") << "pitted" << "12 ft" << "" << false;
        QTest::newRow("junk displayed result") << "" << "" << "n/a" << false;
    }
    void textColumnsAtSave()
    {
        QFETCH(QString, remark);
        QFETCH(QString, second);
        QFETCH(QString, volume);
        QFETCH(bool, saved);
        Fixture f(QStringLiteral("English"), &displayedTextsFixture());
        f.fillHeader();
        f.window->box(0)->setText(QStringLiteral("10"));
        f.window->box(1)->setText(QStringLiteral("2"));
        f.window->box(3)->setText(remark);
        f.window->box(4)->setText(second);
        f.window->box(2)->setText(QStringLiteral("20.0")); // the result, after its inputs
        if (!volume.isEmpty())
            f.window->box(2)->setText(volume);
        f.window->saveButton()->click();
        QCOMPARE(f.storage.saved.size(), saved ? 1 : 0);
        QCOMPARE(f.messages.beeps, saved ? 0 : 1);
        if (saved) {
            const QList<QPair<QString, QVariant>> expected{
                {"length", 10.0}, {"area", 2.0}, {"volume", "20.0"}, {"remark", remark}, {"second", second}};
            QCOMPARE(f.storage.saved.first().values, expected);
        } else {
            QCOMPARE(f.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        }
    }

    // After the out-of-range message the window hears the kind of fault; a calculation
    // without a fault reports none.
    void faultShownAfterTheMessage()
    {
        ProgramState program(QDir::tempPath());
        program.UnitsSystem = QStringLiteral("English");
        MessageRecorder messages;
        platform::MessageSink *previous = platform::setMessageSink(&messages);
        FaultWindow w(fixtureSpec(), program);
        w.open();
        w.box(0)->setText(QStringLiteral("10"));
        w.box(1)->setText(QStringLiteral("2"));
        w.calculateButton()->click();
        QCOMPARE(w.box(2)->text(), QStringLiteral("5.0"));
        QVERIFY(w.shown.isEmpty());
        w.box(1)->setText(QStringLiteral("0"));
        w.calculateButton()->click();
        QCOMPARE(w.shown, QList<checked::FaultKind>{checked::FaultKind::DivisionByZero});
        QCOMPARE(messages.lastText(), QStringLiteral("Input value(s) out of range !"));
        QCOMPARE(w.box(2)->text(), QString());
        platform::setMessageSink(previous);
    }

    void aProgramWithoutAStoreSavesNothingAndSaysSo()
    {
        Fixture f;
        f.program.setProjects(nullptr);
        f.calculateAndSave(QStringLiteral("10"), QStringLiteral("2"));
        QCOMPARE(f.messages.messages.size(), 1);
        QVERIFY(f.messages.lastText().contains(QStringLiteral("The project was not saved.")));
    }

    // A described window needs no class of its own: the formula reads the rows by id,
    // picks included, and the result takes the mask of the units system.
    void describedWindowComputesById_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("volume");
        // 100 x (0 + 1) x (2 + 1) x 10 = 3,000 ft3; Metric 30 x 3 x 10 = 900 m3.
        QTest::newRow("English defaults") << "English" << "3,000.0";
        QTest::newRow("Metric defaults") << "Metric" << "900.00";
    }
    void describedWindowComputesById()
    {
        QFETCH(QString, units);
        QFETCH(QString, volume);
        Fixture f(units, &paged());
        QVERIFY(f.window->option(1, 0)->isChecked());
        QCOMPARE(f.window->list(2)->currentText(), QStringLiteral("3"));
        QVERIFY(f.window->checkBox(3)->isChecked());
        f.window->calculateButton()->click();
        QCOMPARE(f.window->box(4)->text(), volume);
        // PE, class 1, not buried: 100 x 2 x 1 x 1 = 200 (English).
        f.window->option(1, 1)->click();
        f.window->list(2)->setCurrentIndex(0);
        f.window->checkBox(3)->click();
        f.window->calculateButton()->click();
        QCOMPARE(f.window->box(4)->text(), units == QLatin1String("Metric") ? QStringLiteral("60.00") : QStringLiteral("200.0"));
    }

    void resultsPageLockedUntilACalculationSucceeds()
    {
        Fixture f(QStringLiteral("English"), &paged());
        QTabWidget *pages = f.window->pages();
        QVERIFY(pages);
        QCOMPARE(pages->tabText(0), QStringLiteral("Input Data"));
        QVERIFY(f.window->resultsPageLocked());
        f.window->calculateButton()->click();
        QVERIFY(!f.window->resultsPageLocked());
        pages->setCurrentIndex(1);
        QVERIFY(!f.window->resultsPageLocked());
        pages->setCurrentIndex(0); // back to an input page: locked again
        QVERIFY(f.window->resultsPageLocked());
        f.window->calculateButton()->click();
        f.window->box(0)->setText(QStringLiteral("0"));
        f.window->calculateButton()->click(); // a fault
        QVERIFY(f.window->resultsPageLocked());
        QCOMPARE(f.window->box(4)->text(), QString());
        QCOMPARE(f.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
    }

    // A change of page writes half the length, as the user would type it (an edit that
    // empties the results), each time; a length that is no number is asked for on its page,
    // which comes to the front (a change of page that asks again). Without the reaction a
    // change of page writes and asks for nothing.
    void aChangeOfPageWritesWhatItsRowsGive_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<bool>("reacts");
        // 100 ft / 2 = 50 ft; 30 m / 2 = 15 m (the openings' lengths), 70 / 2 = 35.
        QTest::newRow("English") << "English" << true;
        QTest::newRow("Metric") << "Metric" << true;
        QTest::newRow("no reaction") << "English" << false;
    }
    void aChangeOfPageWritesWhatItsRowsGive()
    {
        QFETCH(QString, units);
        QFETCH(bool, reacts);
        Fixture f(units, reacts ? &kept<pageChangeSpec>() : &kept<withoutPageChangeSpec>());
        const bool metric = units == QLatin1String("Metric");
        QTabWidget *pages = f.window->pages();
        f.window->calculateButton()->click();
        QVERIFY(!f.window->box(4)->text().isEmpty());
        pages->setCurrentIndex(1);
        if (!reacts) {
            QCOMPARE(f.window->box(4)->text().isEmpty(), false);
        } else {
            QCOMPARE(f.window->box(5)->text(), metric ? QStringLiteral("15.00") : QStringLiteral("50.0"));
            QCOMPARE(f.window->box(4)->text(), QString()); // the written half is an edit
            f.window->box(0)->setText(QStringLiteral("70"));
            pages->setCurrentIndex(0);
            QCOMPARE(f.window->box(5)->text(), metric ? QStringLiteral("35.00") : QStringLiteral("35.0"));
        }
        pages->setCurrentIndex(0);
        QCOMPARE(f.messages.beeps, 0);
        f.window->box(0)->setText(QStringLiteral("ten"));
        pages->setCurrentIndex(1);
        QCOMPARE(f.messages.beeps, reacts ? 2 : 0);
        QCOMPARE(pages->currentIndex(), reacts ? 0 : 1);
        QCOMPARE(f.window->box(0)->text(), reacts ? QString() : QStringLiteral("ten"));
        QVERIFY(f.messages.messages.isEmpty());
    }

    // A window that asks for neither: Calculate leaves the page in front where it is and
    // takes the date box as it stands.
    void noDateCheckNorPageAfterCalculationUnlessAsked()
    {
        Fixture f(QStringLiteral("English"), &paged());
        f.window->headerBox(2)->setText(QStringLiteral("not a date"));
        f.window->calculateButton()->click();
        QCOMPARE(f.messages.beeps, 0);
        QCOMPARE(f.window->headerBox(2)->text(), QStringLiteral("not a date"));
        QCOMPARE(f.window->pages()->currentIndex(), 0);
        QCOMPARE(f.window->box(4)->text(), QStringLiteral("3,000.0"));
    }

    // A bad box on another page: that page comes to the front with the box emptied.
    void badInputRevealsItsPage()
    {
        Fixture f(QStringLiteral("English"), &paged());
        f.window->pages()->setCurrentIndex(1);
        f.window->box(0)->setText(QStringLiteral("ten"));
        f.window->calculateButton()->click();
        QCOMPARE(f.window->pages()->currentIndex(), 0);
        QCOMPARE(f.window->box(0)->text(), QString());
        QCOMPARE(f.messages.beeps, 1);
    }

    // Picks are stored as the entry picked and come back; reopening into the open window
    // first puts every pick back to its opening state.
    void picksSaveAndRestore()
    {
        Fixture f(QStringLiteral("English"), &paged());
        f.fillHeader();
        f.window->option(1, 1)->click();
        f.window->list(2)->setCurrentIndex(3);
        f.window->checkBox(3)->click();
        f.window->calculateButton()->click();
        f.window->saveButton()->click();
        QCOMPARE(f.storage.saved.size(), 1);
        const QList<QPair<QString, QVariant>> expected{{"length", 100.0},    {"material", 1LL}, {"class_location", 3LL},
                                                       {"buried", 0LL},      {"volume", 800.0}};
        QCOMPARE(f.storage.saved.first().values, expected);

        StoredProject row{{"project_name_form", "Main 4"}, {"length", 50.0},          {"material", 1},
                          {"class_location", QVariant()},  {"buried", QVariant()}, {"volume", QVariant()}};
        f.window->resetForRestore();
        QVERIFY(f.window->option(1, 0)->isChecked());
        QVERIFY(f.window->checkBox(3)->isChecked());
        QVERIFY(f.window->resultsPageLocked());
        f.window->restoreRecord(row);
        QCOMPARE(f.window->box(0)->text(), QStringLiteral("50.0"));
        QVERIFY(f.window->option(1, 1)->isChecked());
        QCOMPARE(f.window->list(2)->currentIndex(), -1); // stored empty
        QVERIFY(!f.window->checkBox(3)->isChecked());     // stored empty: not checked
        QCOMPARE(f.window->box(4)->text(), QString());
    }

    // Picks kept as flags over columns, as a code with no value for one entry, and a verdict
    // kept as its text: Save writes them that way and a restore reads them back.
    void picksKeptAsFlagsCodesAndVerdicts()
    {
        static const CalculatorSpec spec = pickKeepingSpec();
        Fixture f(QStringLiteral("English"), &spec);
        f.fillHeader();
        f.window->option(1, 1)->click();
        f.window->checkBox(3)->click(); // not buried
        f.window->calculateButton()->click();
        QCOMPARE(f.window->resultLabel(5)->text(), QStringLiteral("PE"));
        // Beside the volume box, which keeps its caption.
        QCOMPARE(f.window->resultLabel(5)->parentWidget(), f.window->box(4)->parentWidget());
        QVERIFY(!f.window->caption(4)->isHidden());
        f.window->saveButton()->click();
        QCOMPARE(f.storage.saved.size(), 1);
        const QList<QPair<QString, QVariant>> &values = f.storage.saved.first().values;
        const auto stored = [&values](const char *column) {
            for (const auto &v : values)
                if (v.first == QLatin1String(column))
                    return v.second;
            return QVariant(QStringLiteral("missing"));
        };
        QCOMPARE(stored("steel"), QVariant(0LL));
        QCOMPARE(stored("pe"), QVariant(1LL));
        QVERIFY(stored("buried").isNull());
        QCOMPARE(stored("verdict"), QVariant(QStringLiteral("PE")));

        const QList<QPair<StoredProject, std::tuple<int, bool, QString>>> records{
            {{{"project_name_form", "Main 4"}, {"steel", 1}, {"pe", 0}, {"buried", 1}, {"verdict", "STEEL"}},
             {0, true, QStringLiteral("STEEL")}},
            {{{"project_name_form", "Main 4"}, {"steel", 0}, {"pe", 1}, {"buried", QVariant()}, {"verdict", QVariant()}},
             {1, false, QString()}},
            // No flag set: no option picked; a code none stands for: the last entry.
            {{{"project_name_form", "Main 4"}, {"steel", 0}, {"pe", 0}, {"buried", 7}}, {-1, true, QString()}},
        };
        for (const auto &[record, expected] : records) {
            f.window->resetForRestore();
            f.window->restoreRecord(record);
            const auto &[option, buried, verdict] = expected;
            QCOMPARE(f.window->option(1, 0)->isChecked(), option == 0);
            QCOMPARE(f.window->option(1, 1)->isChecked(), option == 1);
            QCOMPARE(f.window->checkBox(3)->isChecked(), buried);
            QCOMPARE(f.window->resultLabel(5)->text(), verdict);
        }
    }

    // A verdict label shown only while it holds a verdict, in bold, follows each path that
    // writes it (a calculation, an edit that empties the results, a restore); a plain one
    // stands whether filled or not. A frame's notes wrap within their width where one is set.
    void verdictsShownWhileFilledAndNotesWrapped_data()
    {
        QTest::addColumn<bool>("marked");
        QTest::newRow("shown while filled, bold, room for its texts, notes wrapped") << true;
        QTest::newRow("always shown, plain, its own width, notes in one line") << false;
    }
    void verdictsShownWhileFilledAndNotesWrapped()
    {
        QFETCH(bool, marked);
        Fixture f(QStringLiteral("English"), marked ? &kept<markedVerdictSpec>() : &kept<plainVerdictSpec>());
        CalculatorWindow *w = f.window.get();
        QLabel *verdict = w->resultLabel(5);
        QCOMPARE(verdict->isHidden(), marked);
        QCOMPARE(verdict->font().bold(), marked);
        // Room kept for the widest text a calculation writes, or none.
        QCOMPARE(verdict->minimumWidth(), marked ? verdict->fontMetrics().horizontalAdvance(QStringLiteral("POLYETHYLENE")) : 0);
        w->calculateButton()->click();
        QCOMPARE(verdict->text(), QStringLiteral("STEEL"));
        QVERIFY(!verdict->isHidden());
        w->box(0)->setText(QStringLiteral("50")); // an edit: results follow inputs
        QCOMPARE(verdict->text(), QString());
        QCOMPARE(verdict->isHidden(), marked);
        const StoredProject kept{{"project_name_form", "Main 4"}, {"verdict", "PE"}};
        const StoredProject none{{"project_name_form", "Main 4"}, {"verdict", QVariant()}};
        w->resetForRestore();
        w->restoreRecord(kept);
        QCOMPARE(verdict->text(), QStringLiteral("PE"));
        QVERIFY(!verdict->isHidden());
        w->resetForRestore();
        w->restoreRecord(none);
        QCOMPARE(verdict->isHidden(), marked);

        auto *notes = w->frame(QStringLiteral("Frame6"))->findChild<QLabel *>(QStringLiteral("Image1"));
        QVERIFY(notes);
        QCOMPARE(notes->wordWrap(), marked);
        QCOMPARE(notes->maximumWidth() == 150, marked);
    }

    // A button that opens a document of the program folder, and says so where it cannot.
    void aButtonOpensADocument_data()
    {
        QTest::addColumn<bool>("opens");
        QTest::newRow("opened") << true;
        QTest::newRow("not opened") << false;
    }
    void aButtonOpensADocument()
    {
        QFETCH(bool, opens);
        Fixture f(QStringLiteral("English"), &kept<markedVerdictSpec>());
        ShellRecorder shell;
        shell.succeed = opens;
        platform::ShellBackend *previous = platform::setShellBackend(&shell);
        QPushButton *guide = f.window->buttonNamed(QStringLiteral("Command9"));
        QVERIFY(guide);
        QCOMPARE(guide->text(), QStringLiteral("Design Guide"));
        guide->click();
        platform::setShellBackend(previous);
        QCOMPARE(shell.documents, QStringList{f.program.file(QStringLiteral("guide.pdf"))});
        QCOMPARE(f.messages.messages.size(), opens ? 0 : 1);
        if (!opens) {
            QCOMPARE(f.messages.lastText(), QStringLiteral("The guide cannot be opened."));
            QCOMPARE(f.messages.messages[0].icon, platform::Icon::Critical);
            QCOMPARE(f.messages.messages[0].title, QStringLiteral("Vuzarizo Plexor"));
        }
    }
    void unknownStoredCode_data()
    {
        QTest::addColumn<int>("unknownPick");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("restored");
        // Classes kept as the codes 1 to 4: a code none stands for, or none, restores the
        // last class unless the row names the entry it restores.
        QTest::newRow("code 2") << -1 << QVariant(2) << 1;
        QTest::newRow("code 7, the last") << -1 << QVariant(7) << 3;
        QTest::newRow("none, the last") << -1 << QVariant() << 3;
        QTest::newRow("code 2, named first") << 0 << QVariant(2) << 1;
        QTest::newRow("code 7, named first") << 0 << QVariant(7) << 0;
        QTest::newRow("none, named first") << 0 << QVariant() << 0;
    }
    void unknownStoredCode()
    {
        QFETCH(int, unknownPick);
        QFETCH(QVariant, stored);
        QFETCH(int, restored);
        CalculatorSpec spec = pagedSpec();
        spec.boxes[2].storedValues = {1, 2, 3, 4};
        spec.boxes[2].unknownStoredPick = unknownPick;
        Fixture f(QStringLiteral("English"), &spec);
        f.window->list(2)->setCurrentIndex(2);
        f.window->resetForRestore();
        f.window->restoreRecord(StoredProject{{"project_name_form", "Main 4"}, {"class_location", stored}});
        QCOMPARE(f.window->list(2)->currentIndex(), restored);
    }
    // A list left with no pick (a store edited by hand) is saved as no value, or, where the
    // row says so, as -1, the index such a list reports; either comes back with no pick.
    void unpickedListKeptAsNoValueOrItsIndex_data()
    {
        QTest::addColumn<int>("storedAs");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("no value") << int(BoxSpec::StoredAsNull) << QVariant();
        QTest::newRow("-1") << -1 << QVariant(-1LL);
    }
    void unpickedListKeptAsNoValueOrItsIndex()
    {
        QFETCH(int, storedAs);
        QFETCH(QVariant, expected);
        CalculatorSpec spec = pagedSpec();
        spec.boxes[2].noPickStored = storedAs;
        Fixture f(QStringLiteral("English"), &spec);
        const auto saved = [&f] {
            f.storage.saved.clear();
            f.window->calculateButton()->click();
            f.window->saveButton()->click();
            for (const auto &v : f.storage.saved.value(0).values)
                if (v.first == QLatin1String("class_location"))
                    return v.second;
            return QVariant(QStringLiteral("missing"));
        };
        f.fillHeader();
        QCOMPARE(saved(), QVariant(2LL)); // a pick is its index either way
        f.window->resetForRestore();
        f.window->restoreRecord(StoredProject{{"project_name_form", "Main 4"}, {"project_location", "Elm Street"},
                                              {"project_date", "5/1/2026"}, {"length", 100.0},
                                              {"class_location", expected}});
        QCOMPARE(f.window->list(2)->currentIndex(), -1);
        QCOMPARE(saved(), expected);
    }

    // A report line that prints the pick of its row: the text of the option or entry picked,
    // the last with none; a line without such texts prints no value for an option group.
    void reportLinePrintsThePick_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("printed"); // Steel picked, PE picked, none picked
        QTest::newRow("texts") << QStringList{"Steel pipe", "PE pipe"} << QStringList{"Steel pipe", "PE pipe", "PE pipe"};
        QTest::newRow("none") << QStringList() << QStringList{"", "", ""};
    }
    void reportLinePrintsThePick()
    {
        QFETCH(QStringList, texts);
        QFETCH(QStringList, printed);
        CalculatorSpec spec = pagedSpec();
        ReportRow line;
        line.box = 1;
        line.pickTexts = texts;
        spec.report.rows << line;
        Fixture f(QStringLiteral("English"), &spec);
        QStringList shown;
        f.window->option(1, 0)->click();
        shown << f.window->reportValue(1);
        f.window->option(1, 1)->click();
        shown << f.window->reportValue(1);
        f.window->resetForRestore();
        f.window->restoreRecord(StoredProject{{"project_name_form", "Main 4"}, {"material", 5}});
        shown << f.window->reportValue(1);
        QCOMPARE(shown, printed);
    }

    void restoreOfAValueThatIsNotANumber()
    {
        Fixture f;
        f.window->restoreRecord(
            StoredProject{{"project_name_form", "Main 4"}, {"length", "ten"}, {"area", 2.5}, {"volume", QVariant()}});
        QCOMPARE(f.window->box(0)->text(), QString());
        QCOMPARE(f.window->box(1)->text(), QStringLiteral("2.50"));
        QCOMPARE(f.messages.messages.size(), 1);
        QVERIFY(f.messages.lastText().contains(QStringLiteral("Frame fixture")));
        QVERIFY(f.messages.lastText().contains(QStringLiteral("Length [ft]")));
    }

    // A formula naming a row its description lacks is told, naming the window and the row.
    void aFormulaNamingAnUnknownRow()
    {
        static CalculatorSpec spec = [] {
            CalculatorSpec s = lengthTimesAreaSpec();
            s.boxes[1].id.clear(); // the description lacks the area and the volume
            s.boxes[2].id.clear();
            s.formula = [](const FormulaInputs &in, UnitSystem) {
                return FormulaResults().set(QStringLiteral("volume"), in["length"] * in["area"]);
            };
            return s;
        }();
        Fixture f(QStringLiteral("English"), &spec);
        f.window->box(1)->setText(QStringLiteral("2"));
        f.window->calculateButton()->click();
        QCOMPARE(f.messages.messages.size(), 1);
        QVERIFY(f.messages.lastText().startsWith(QStringLiteral("Frame fixture")));
        QVERIFY(f.messages.lastText().contains(QStringLiteral("\"area\"")));
        QCOMPARE(f.window->box(2)->text(), QString());
    }

    // A store whose table lacks a column of the window: said, naming the window and the box.
    void restoreFromATableWithoutAColumn()
    {
        Fixture f;
        f.window->restoreRecord(StoredProject{{"project_name_form", "Main 4"}, {"length", 12.0}, {"volume", 30.0}});
        QCOMPARE(f.window->box(0)->text(), QStringLiteral("12.0"));
        QCOMPARE(f.messages.messages.size(), 1);
        QVERIFY(f.messages.lastText().startsWith(QStringLiteral("Frame fixture")));
        QVERIFY(f.messages.lastText().contains(QStringLiteral("Area [ft2]")));
    }

    // A record that holds no value for an input (none stored, or no column in an older
    // table) reopens with no result where the window asks for its inputs stored; otherwise,
    // and with every input held, the stored volume stands.
    void resultsNeedTheirStoredInputs_data()
    {
        QTest::addColumn<bool>("needsInputs");
        QTest::addColumn<QVariantHash>("record");
        QTest::addColumn<QString>("volume");
        const QVariantHash held{{"project_name_form", "Main 4"}, {"length", 12.0}, {"area", 2.5}, {"volume", 30.0}};
        QVariantHash areaEmpty = held;
        areaEmpty.insert(QStringLiteral("area"), QVariant());
        QVariantHash areaNotKept = held;
        areaNotKept.remove(QStringLiteral("area"));
        QTest::newRow("asked, both held") << true << held << "30.0";
        QTest::newRow("asked, area empty") << true << areaEmpty << "";
        QTest::newRow("asked, no area column") << true << areaNotKept << "";
        QTest::newRow("not asked, area empty") << false << areaEmpty << "30.0";
        QTest::newRow("not asked, no area column") << false << areaNotKept << "30.0";
    }
    void resultsNeedTheirStoredInputs()
    {
        QFETCH(bool, needsInputs);
        QFETCH(QVariantHash, record);
        QFETCH(QString, volume);
        Fixture f(QStringLiteral("English"), needsInputs ? &kept<resultsNeedInputsSpec>() : &fixtureSpec());
        f.window->restoreRecord(record);
        QCOMPARE(f.window->box(0)->text(), QStringLiteral("12.0"));
        QCOMPARE(f.window->box(2)->text(), volume);
    }

    // A Metric entry reaches the formula in working units, and a working result is shown in
    // the units of the box: the formula sees feet and degrees Fahrenheit either way.
    void quantitiesConvertBothWays_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("shown");
        // 100 ft, 68 F as typed; the working values are the same numbers.
        QTest::newRow("English") << "English" << QStringList{"100", "68", "0.3", "45", "0"}
                                 << QStringList{"100.00", "68.00", "100.00", "68.00"};
        // 30.48 m / 0.3048 = 100 ft, 20 C x 9/5 + 32 = 68 F; shown back as 100 x 0.3048 =
        // 30.48 m and (68 - 32) x 5/9 = 20 C.
        QTest::newRow("Metric") << "Metric" << QStringList{"30.48", "20", "0.3", "45", "0"}
                                << QStringList{"30.48", "20.00", "100.00", "68.00"};
    }
    void quantitiesConvertBothWays()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, shown);
        Fixture f(units, &quantities());
        for (int i = 0; i < typed.size(); ++i)
            f.window->box(i)->setText(typed[i]);
        f.window->calculateButton()->click();
        QCOMPARE(f.messages.messages.size(), 0);
        QStringList results;
        for (int i = 5; i <= 8; ++i)
            results << f.window->box(i)->text();
        QCOMPARE(results, shown);
    }

    // A value outside the domain its quantity brings is a fault of the inputs: the
    // out-of-range message and no result, in both units systems.
    void quantityDomains_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fault");
        for (const char *units : {"English", "Metric"}) {
            QTest::addRow("%s length 0", units) << units << 0 << "0" << true;
            QTest::addRow("%s length -400", units) << units << 0 << "-400" << true;
            QTest::addRow("%s Poisson -0.3", units) << units << 2 << "-0.3" << true;
            QTest::addRow("%s Poisson 0.5", units) << units << 2 << "0.5" << false;
            QTest::addRow("%s Poisson 0.51", units) << units << 2 << "0.51" << true;
            QTest::addRow("%s angle 0", units) << units << 3 << "0" << false;
            QTest::addRow("%s angle 90", units) << units << 3 << "90" << false;
            QTest::addRow("%s angle 400", units) << units << 3 << "400" << true;
            QTest::addRow("%s widened offset -10", units) << units << 4 << "-10" << false;
            // A magnitude below 1e-300 counts as zero: no length, yet a Poisson's ratio of 0.
            QTest::addRow("%s length 1e-320", units) << units << 0 << "1e-320" << true;
            QTest::addRow("%s Poisson -1e-320", units) << units << 2 << "-1e-320" << false;
        }
        // Absolute zero: -459.67 F and -273.15 C.
        QTest::newRow("English -459.67 F") << "English" << 1 << "-459.67" << true;
        QTest::newRow("English -459 F") << "English" << 1 << "-459" << false;
        QTest::newRow("Metric -273.15 C") << "Metric" << 1 << "-273.15" << true;
        QTest::newRow("Metric -273 C") << "Metric" << 1 << "-273" << false;
        QTest::newRow("Metric -300 C") << "Metric" << 1 << "-300" << true;
        // Limits of each units system's own, both included.
        QTest::newRow("English water 31.9 F") << "English" << 9 << "31.9" << true;
        QTest::newRow("English water 32 F") << "English" << 9 << "32" << false;
        QTest::newRow("English water 212 F") << "English" << 9 << "212" << false;
        QTest::newRow("English water 212.1 F") << "English" << 9 << "212.1" << true;
        QTest::newRow("Metric water -0.1 C") << "Metric" << 9 << "-0.1" << true;
        QTest::newRow("Metric water 0 C") << "Metric" << 9 << "0" << false;
        QTest::newRow("Metric water 100 C") << "Metric" << 9 << "100" << false;
        QTest::newRow("Metric water 100.1 C") << "Metric" << 9 << "100.1" << true;
        QTest::newRow("Metric water 150 C") << "Metric" << 9 << "150" << true;
    }
    void quantityDomains()
    {
        QFETCH(QString, units);
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(bool, fault);
        Fixture f(units, &quantities());
        const QStringList typed{"100", "68", "0.3", "45", "0"};
        for (int i = 0; i < typed.size(); ++i)
            f.window->box(i)->setText(typed[i]);
        f.window->calculateButton()->click();
        QVERIFY(!f.window->box(5)->text().isEmpty());
        f.window->box(box)->setText(text);
        f.window->calculateButton()->click();
        if (fault) {
            QCOMPARE(f.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
            for (int i = 5; i <= 8; ++i)
                QCOMPARE(f.window->box(i)->text(), QString());
        } else {
            QCOMPARE(f.messages.messages.size(), 0);
            QVERIFY(!f.window->box(5)->text().isEmpty());
        }
    }

    // Inputs that must agree, by the roles their rows play and nothing else: the lesser row
    // (box 1) below its share of the greater (box 0); otherwise the out-of-range message,
    // no result and the focus on the lesser row. Rows of two different pipes are no pair.
    void inputsThatMustAgree_data()
    {
        using R = Quantity::Role;
        QTest::addColumn<int>("greater");
        QTest::addColumn<int>("lesser");
        QTest::addColumn<QString>("lesserPipe");
        QTest::addColumn<QString>("greaterText");
        QTest::addColumn<QString>("lesserText");
        QTest::addColumn<bool>("agrees");
        const auto add = [](const char *name, R greater, R lesser, const char *g, const char *l, bool agrees,
                            const char *pipe = "") {
            QTest::newRow(name) << int(greater) << int(lesser) << QString::fromLatin1(pipe) << QString::fromLatin1(g)
                                << QString::fromLatin1(l) << agrees;
        };
        // D/t must stay above 2: 10 / 4.99 = 2.004 agrees, 10 / 5 = 2 does not.
        add("wall below half the diameter", R::OutsideDiameter, R::Wall, "10", "4.99", true);
        add("wall of half the diameter", R::OutsideDiameter, R::Wall, "10", "5", false);
        add("wall above the diameter", R::OutsideDiameter, R::Wall, "10", "30", false);
        add("bore within the pipe", R::OutsideDiameter, R::InsideDiameter, "10", "9.99", true);
        add("bore equal to the outside", R::OutsideDiameter, R::InsideDiameter, "10", "10", false);
        add("pit within the wall", R::Wall, R::FlawDepth, "5", "4.9", true);
        add("pit through the wall", R::Wall, R::FlawDepth, "5", "5", false);
        add("roughness below the bore", R::InsideDiameter, R::Roughness, "10", "9.99", true);
        add("roughness of the whole bore", R::InsideDiameter, R::Roughness, "10", "10", false);
        add("pressure falling", R::PressureFrom, R::PressureTo, "500", "400", true);
        add("pressure level", R::PressureFrom, R::PressureTo, "500", "500", false);
        add("pressure rising", R::PressureFrom, R::PressureTo, "500", "600", false);
        add("a branch's wall beside the header's diameter", R::OutsideDiameter, R::Wall, "10", "6", true, "branch");
    }
    void inputsThatMustAgree()
    {
        QFETCH(int, greater);
        QFETCH(int, lesser);
        QFETCH(QString, lesserPipe);
        QFETCH(QString, greaterText);
        QFETCH(QString, lesserText);
        QFETCH(bool, agrees);
        CalculatorSpec s = lengthTimesAreaSpec();
        s.formId = QStringLiteral("frmAgreeingFixture");
        s.boxes[0].quantity = inRole(quantity::lengthM, Quantity::Role(greater));
        s.boxes[1].quantity = inRole(quantity::lengthM, Quantity::Role(lesser));
        s.boxes[1].pipe = lesserPipe;
        s.formula = [](const FormulaInputs &in, UnitSystem) {
            return FormulaResults().set(QStringLiteral("volume"), in["length"] * in["area"]);
        };
        Fixture f(QStringLiteral("English"), &s);
        f.window->box(0)->setText(greaterText);
        f.window->box(1)->setText(lesserText);
        f.window->calculateButton()->click();
        QCOMPARE(f.window->box(2)->text().isEmpty(), !agrees);
        QCOMPARE(f.messages.lastText(), agrees ? QString() : QStringLiteral("Input value(s) out of range !"));
        if (!agrees)
            QCOMPARE(f.window->focusWidget(), static_cast<QWidget *>(f.window->box(1)));
    }

    // A result whose quantity must be above zero (a length, or a flow its row declares
    // positive) is a fault where its mask shows it as zero or blank; a flow as such may be
    // zero. Volume = length x area, shown through the mask.
    void resultsThatMustBeAboveZero_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("shown"); // empty: the out-of-range message, no result
        // 10 x 0.004 = 0.04 shows "0.0": a length of nothing; 10 x 0.005 = 0.05 rounds half away to "0.1".
        QTest::newRow("length shown as zero") << "length" << "#,##0.0" << "0.004" << "";
        QTest::newRow("length rounding up") << "length" << "#,##0.0" << "0.005" << "0.1";
        // 10 x 0.04 = 0.4 leaves "#,###" with no digit at all.
        QTest::newRow("length shown blank") << "length" << "#,###" << "0.04" << "";
        QTest::newRow("flow of zero") << "flow" << "#,##0.0" << "0.004" << "0.0";
        QTest::newRow("flow declared positive") << "positive flow" << "#,##0.0" << "0.004" << "";
        QTest::newRow("flow declared positive, shown") << "positive flow" << "#,##0.0" << "0.04" << "0.4";
        // Box 0 the upstream pressure (10), box 1 the downstream one: a drop of 9.996 drives
        // some flow, which 10 x 0.004 = 0.04 shown as "0.0" is not.
        QTest::newRow("flow from a drop shown as zero") << "driven flow" << "#,##0.0" << "0.004" << "";
        QTest::newRow("flow from a drop") << "driven flow" << "#,##0.0" << "0.04" << "0.4";
    }
    void resultsThatMustBeAboveZero()
    {
        QFETCH(QString, kind);
        QFETCH(QString, mask);
        QFETCH(QString, area);
        QFETCH(QString, shown);
        CalculatorSpec s = lengthTimesAreaSpec();
        s.formId = QStringLiteral("frmAboveZeroFixture");
        s.boxes[2] = asResult(s.boxes[2], mask);
        s.boxes[2].quantity = kind == QLatin1String("length") ? quantity::lengthM : quantity::standardFlowM3;
        if (kind == QLatin1String("positive flow"))
            s.boxes[2].domain = Domain::positive();
        if (kind == QLatin1String("driven flow")) {
            s.boxes[0].quantity = inRole(quantity::gaugePressureKpa, Quantity::Role::Upstream);
            s.boxes[1].quantity = inRole(quantity::gaugePressureKpa, Quantity::Role::Downstream);
            s.boxes[2].flowsOnDrop = true;
        }
        s.formula = [](const FormulaInputs &in, UnitSystem) {
            return FormulaResults().set(QStringLiteral("volume"), in["length"] * in["area"]);
        };
        Fixture f(QStringLiteral("English"), &s);
        f.window->box(0)->setText(QStringLiteral("10"));
        f.window->box(1)->setText(area);
        f.window->calculateButton()->click();
        QCOMPARE(f.window->box(2)->text(), shown);
        QCOMPARE(f.messages.lastText(), shown.isEmpty() ? QStringLiteral("Input value(s) out of range !") : QString());
    }

    // A result whose magnitude reaches 1e15 in the units it is shown in is an overflow:
    // no mask prints it, so nothing is written and the message says so.
    void resultsNoMaskCanShow_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("length");
        QTest::addColumn<bool>("fault");
        QTest::newRow("English just below") << "English" << "999999999999999" << false;
        QTest::newRow("English 1e15") << "English" << "1e15" << true;
        QTest::newRow("English 1e308") << "English" << "1e308" << true;
        // 1e15 m is 3.28e15 ft inside the formula; it is the shown 1e15 m that counts.
        QTest::newRow("Metric 1e15 m") << "Metric" << "1e15" << true;
        QTest::newRow("Metric 3e14 m") << "Metric" << "3e14" << false;
    }
    void resultsNoMaskCanShow()
    {
        QFETCH(QString, units);
        QFETCH(QString, length);
        QFETCH(bool, fault);
        Fixture f(units, &quantities());
        const QStringList typed{length, "68", "0.3", "45", "0"};
        for (int i = 0; i < typed.size(); ++i)
            f.window->box(i)->setText(typed[i]);
        f.window->calculateButton()->click();
        if (fault) {
            QCOMPARE(f.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
            QCOMPARE(f.window->box(5)->text(), QString());
        } else {
            QCOMPARE(f.messages.messages.size(), 0);
            QVERIFY(!f.window->box(5)->text().isEmpty());
        }
    }

    // A method's own range: its message in the units system's words, then a beep, the focus
    // into the box, which keeps its text; checked right after the box's number check, so a
    // later box is not read. A bound may follow another row (the bore from D to D + 6 in).
    void rangesWithMessages_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focus");
        QTest::addColumn<QStringList>("after");
        const QString dEnglish = QStringLiteral("Diameter should be between 2 - 42 [in].  ");
        const QString boreEnglish = QStringLiteral("Bore should be between D and D + 6 [in] .  ");
        // 15 - 12 = 3 in.
        QTest::newRow("inside") << "English" << QStringList{"12", "15", "5"} << QString() << -1
                                << QStringList{"12", "15", "5", "3.00"};
        QTest::newRow("diameter below, later box not read")
            << "English" << QStringList{"1.5", "15", "x"} << dEnglish << 0 << QStringList{"1.5", "15", "x", ""};
        QTest::newRow("diameter at 42") << "English" << QStringList{"42", "48", "5"} << QString() << -1
                                        << QStringList{"42", "48", "5", "6.00"};
        QTest::newRow("bore above D + 6") << "English" << QStringList{"12", "18.5", "5"} << boreEnglish << 1
                                          << QStringList{"12", "18.5", "5", ""};
        QTest::newRow("bore below D") << "English" << QStringList{"12", "11", "5"} << boreEnglish << 1
                                      << QStringList{"12", "11", "5", ""};
        // 304.8 mm / 25.4 = 12 in, 381 / 25.4 = 15 in: 3 in shown as 76.2 mm.
        QTest::newRow("Metric inside") << "Metric" << QStringList{"304.8", "381", "1.5"} << QString() << -1
                                       << QStringList{"304.8", "381", "1.5", "76.20"};
        // 30 mm is 1.18 in, below 2 in: the Metric words.
        QTest::newRow("Metric diameter below")
            << "Metric" << QStringList{"30", "40", "1.5"} << QStringLiteral("Diameter should be between 50.8 - 1066.8 [mm].  ")
            << 0 << QStringList{"30", "40", "1.5", ""};
    }
    void rangesWithMessages()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        QFETCH(int, focus);
        QFETCH(QStringList, after);
        Fixture f(units, &ranges());
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        for (int i = 0; i < typed.size(); ++i)
            f.window->box(i)->setText(typed[i]);
        f.window->calculateButton()->click();
        QStringList shown;
        for (int i = 0; i <= 3; ++i)
            shown << f.window->box(i)->text();
        QCOMPARE(shown, after);
        if (message.isEmpty()) {
            QCOMPARE(f.messages.messages.size(), 0);
            return;
        }
        QCOMPARE(f.messages.messages.size(), 1);
        QCOMPARE(f.messages.messages[0].text, message);
        QCOMPARE(f.messages.messages[0].icon, platform::Icon::Exclamation);
        QCOMPARE(f.messages.messages[0].title, QStringLiteral("Vuzarizo Plexor"));
        QCOMPARE(f.messages.beeps, 1);
        QCOMPARE(QApplication::focusWidget(), f.window->box(focus));
    }

    // The captions the description gives: the inputs frame's title, a bold result, a report
    // caption naming the unit picked; Clear puts a value back in its own form; a message
    // said once, with the result computed before it.
    void captionsAndMessagesAsRows()
    {
        Fixture f(QStringLiteral("English"), &captions());
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        CalculatorWindow *w = f.window.get();
        QCOMPARE(w->findChild<QGroupBox *>(QStringLiteral("Frame1"))->title(), QStringLiteral("Input Parameters: "));
        QVERIFY(w->caption(3)->font().bold());
        QVERIFY(!w->caption(2)->font().bold());
        QCOMPARE(w->box(2)->text(), QStringLiteral("18.80"));
        QCOMPARE(w->reportCaption(0), QStringLiteral("Length [feet]"));
        QCOMPARE(w->reportCaption(2), QStringLiteral("Steel [micro ohm-cm]"));
        QVERIFY(userPick(w->list(1), QStringLiteral("miles")));
        QCOMPARE(w->reportCaption(0), QStringLiteral("Length [miles]"));
        // 10 x 18.8 = 188.
        w->box(0)->setText(QStringLiteral("10"));
        w->calculateButton()->click();
        QCOMPARE(w->box(3)->text(), QStringLiteral("188.0"));
        // 100 x 18.8 = 1880, above 1000: said once, 1000 shown.
        w->box(0)->setText(QStringLiteral("100"));
        w->calculateButton()->click();
        QCOMPARE(f.messages.messages.size(), 1);
        QCOMPARE(f.messages.messages[0].text, QStringLiteral("Too long."));
        QCOMPARE(w->box(3)->text(), QStringLiteral("1,000.0"));
        w->box(2)->setText(QStringLiteral("20"));
        w->findChild<QPushButton *>(QStringLiteral("Command4"))->click();
        QCOMPARE(w->box(0)->text(), QString());
        QCOMPARE(w->box(2)->text(), QStringLiteral("18.8"));
        QCOMPARE(w->box(3)->text(), QString());
        QCOMPARE(QApplication::focusWidget(), w->box(0));
    }

    // A list beside another row's box in place of both captions, an option group across its
    // frame; the report captions the gas box by the pick (its own words with none) and prints
    // nothing for a row the option hides.
    void rowsPlacedAndCaptionedByPicks()
    {
        Fixture f(QStringLiteral("English"), &placement());
        CalculatorWindow *w = f.window.get();
        QVERIFY(w->caption(0)->isHidden());
        QVERIFY(w->caption(1)->isHidden());
        auto *grid = qobject_cast<QGridLayout *>(w->box(1)->parentWidget()->layout());
        QVERIFY(grid);
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(w->box(1)), &row, &column, &rows, &columns);
        int listRow = 0, listColumn = 0;
        grid->getItemPosition(grid->indexOf(w->list(0)), &listRow, &listColumn, &rows, &columns);
        QCOMPARE(listRow, row);
        QCOMPARE(listColumn, 1);
        QVERIFY(w->caption(2)->isHidden());
        QWidget *group = w->option(2, 0)->parentWidget();
        grid->getItemPosition(grid->indexOf(group), &row, &column, &rows, &columns);
        QCOMPARE(column, 0);
        QCOMPARE(columns, 3);

        QCOMPARE(w->reportCaption(1), QStringLiteral("Gravity"));
        QVERIFY(userPick(w->list(0), QStringLiteral("Molecular Weight")));
        QCOMPARE(w->reportCaption(1), QStringLiteral("Molecular Weight"));
        w->list(0)->setCurrentIndex(-1);
        QCOMPARE(w->reportCaption(1), QStringLiteral("Gravity"));

        w->box(3)->setText(QStringLiteral("0.9"));
        QCOMPARE(w->reportCaption(3), QString());
        QCOMPARE(w->reportValue(3), QString());
        w->option(2, 1)->click();
        w->box(3)->setText(QStringLiteral("0.9"));
        QCOMPARE(w->reportCaption(3), QStringLiteral("Compressibility factor"));
        QCOMPARE(w->reportValue(3), QStringLiteral("0.9"));
    }

    // Rows that name a component's frame stand in it below its own controls, a frame within
    // it below them; a frame captioned by its row carries that row's caption in the units
    // system shown, the row's own caption out of sight, while a frame of its own caption
    // keeps it. Without the component the rows are still there, below the inputs.
    void rowsInAComponentsFrame_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("caption");
        QTest::newRow("English") << "English" << "Unit Weight [lb/ft3]";
        QTest::newRow("Metric") << "Metric" << "Unit Weight [kN/m3]";
    }
    void rowsInAComponentsFrame()
    {
        QFETCH(QString, units);
        QFETCH(QString, caption);
        Fixture f(units, &kept<inPickerFrameSpec>());
        CalculatorWindow *w = f.window.get();
        w->show();
        QCOMPARE(w->findChildren<QGroupBox *>(QStringLiteral("fraPicker")).size(), 1);
        auto *picker = w->findChild<QGroupBox *>(QStringLiteral("fraPicker"));
        auto *named = w->findChild<QGroupBox *>(QStringLiteral("Frame7"));
        QVERIFY(named);
        QCOMPARE(w->box(3)->parentWidget(), picker);
        QCOMPARE(w->caption(3)->parentWidget(), picker);
        QCOMPARE(named->parentWidget(), picker);
        QCOMPARE(frameOf(w->box(4)), QStringLiteral("Frame7"));
        QCOMPARE(frameOf(w->box(0)), QStringLiteral("Frame1"));
        QVERIFY(w->box(3)->isVisible());
        QVERIFY(w->caption(3)->isVisible());
        QVERIFY(w->box(4)->isVisible());
        QVERIFY(!w->caption(4)->isVisible());
        QCOMPARE(named->title(), caption);
        QCOMPARE(w->findChild<QGroupBox *>(QStringLiteral("Frame9"))->title(), QStringLiteral("Notes: "));
        // Below the picker's own list.
        QVERIFY(w->findChild<QComboBox *>(QStringLiteral("cboPicker"))->y() < w->box(3)->y());
        QVERIFY(w->box(3)->y() < named->y());

        Fixture without(units, &kept<noPickerFrameSpec>());
        CalculatorWindow *bare = without.window.get();
        bare->show();
        QCOMPARE(frameOf(bare->box(3)), QStringLiteral("fraPicker"));
        QCOMPARE(frameOf(bare->box(4)), QStringLiteral("Frame7"));
        QVERIFY(bare->box(3)->isVisible());
        QVERIFY(bare->box(4)->isVisible());
    }

    // Each calculation writes its own results; a fault of one empties its results only.
    void aSecondCalculationFaultsAlone()
    {
        Fixture f(QStringLiteral("English"), &calculations());
        auto *size = f.window->findChild<QPushButton *>(QStringLiteral("Command4"));
        QVERIFY(size);
        QCOMPARE(size->text(), QStringLiteral("Size"));
        for (auto [box, text] : {std::pair{0, "100"}, {1, "2"}, {3, "5"}})
            f.window->box(box)->setText(QLatin1String(text));
        f.window->calculateButton()->click();
        size->click();
        // 100 x 2 = 200 ft3; 2 x 5 = 10 ft3/s.
        QCOMPARE(f.window->box(2)->text(), QStringLiteral("200.0"));
        QCOMPARE(f.window->box(4)->text(), QStringLiteral("10.0"));
        f.window->box(3)->setText(QStringLiteral("-5")); // a velocity below zero
        size->click();
        QCOMPARE(f.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
        QCOMPARE(f.window->box(4)->text(), QString());
        QCOMPARE(f.window->box(2)->text(), QStringLiteral("200.0"));
    }

    // Typing into a box empties the results of the calculations that read it and no others;
    // a calculation writing into another's input is an edit of that other one.
    void editsEmptyTheResultsOfTheirCalculations_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<bool>("volumeKept");
        QTest::addColumn<bool>("flowKept");
        QTest::newRow("length, read by Calculate") << 0 << false << true;
        QTest::newRow("area, read by both") << 1 << false << false;
        QTest::newRow("velocity, read by Size") << 3 << true << false;
        QTest::newRow("Area writes the area") << -1 << false << false;
    }
    void editsEmptyTheResultsOfTheirCalculations()
    {
        QFETCH(int, box);
        QFETCH(bool, volumeKept);
        QFETCH(bool, flowKept);
        Fixture f(QStringLiteral("English"), &calculations());
        // The width first: it is the input of "Area", whose result is the area.
        for (auto [b, text] : {std::pair{5, "1.5"}, {0, "100"}, {1, "2"}, {3, "5"}})
            f.window->box(b)->setText(QLatin1String(text));
        f.window->calculateButton()->click();
        f.window->findChild<QPushButton *>(QStringLiteral("Command4"))->click();
        QVERIFY(!f.window->box(2)->text().isEmpty());
        QVERIFY(!f.window->box(4)->text().isEmpty());
        if (box >= 0) {
            QTest::keyClicks(f.window->box(box), QStringLiteral("1"));
        } else {
            f.window->findChild<QPushButton *>(QStringLiteral("Command5"))->click();
            QCOMPARE(f.window->box(1)->text(), QStringLiteral("3")); // 2 x 1.5, an input row has no mask
        }
        QCOMPARE(!f.window->box(2)->text().isEmpty(), volumeKept);
        QCOMPARE(!f.window->box(4)->text().isEmpty(), flowKept);
    }

    // Which header boxes Save asks for is the window's rule: by default all three; a window
    // may leave the date out, bring its first page forward and focus the name.
    void saveAsksForTheHeaderBoxesOfItsRules()
    {
        static CalculatorSpec nameAndLocation = [] {
            CalculatorSpec s = pagedSpec();
            s.formId = QStringLiteral("frmHeaderRulesFixture");
            s.saveRules.requiredHeader = {0, 1};
            s.saveRules.headerPage = 0;
            s.saveRules.headerFocus = SaveRules::HeaderFocus::ProjectName;
            return s;
        }();
        {
            Fixture f(QStringLiteral("English"), &paged());
            f.fillHeader();
            f.window->headerBox(2)->clear();
            f.window->saveButton()->click();
            QCOMPARE(f.messages.lastText(),
                     QStringLiteral("Please first complete project details. Project name and location are required.    "));
            QVERIFY(f.storage.saved.isEmpty());
        }
        Fixture f(QStringLiteral("English"), &nameAndLocation);
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.window->headerBox(1)->setText(QStringLiteral("Elm Street"));
        f.window->pages()->setCurrentIndex(1);
        f.window->calculateButton()->click();
        f.window->pages()->setCurrentIndex(1);
        f.window->saveButton()->click();
        QCOMPARE(f.messages.lastText(),
                 QStringLiteral("Please first complete project details. Project name and location are required.    "));
        QCOMPARE(f.window->pages()->currentIndex(), 0);
        QCOMPARE(QApplication::focusWidget(), f.window->headerBox(0));
        // Without a date the project is saved.
        f.fillHeader();
        f.window->headerBox(2)->clear();
        f.window->saveButton()->click();
        QCOMPARE(f.storage.saved.size(), 1);
    }

    // A window may send the engineer back to its inputs with the focus on the page tabs:
    // the results page, shown when Save was pressed, is locked again and nothing is stored.
    void saveSendsBackToTheInputPageTabs()
    {
        static CalculatorSpec backToInputs = [] {
            CalculatorSpec s = pagedSpec();
            s.formId = QStringLiteral("frmHeaderTabsFixture");
            s.saveRules.headerPage = 0;
            s.saveRules.headerFocus = SaveRules::HeaderFocus::PageTabs;
            return s;
        }();
        Fixture f(QStringLiteral("English"), &backToInputs);
        f.window->headerBox(0)->setText(QStringLiteral("Main 4"));
        f.window->calculateButton()->click();
        f.window->pages()->setCurrentIndex(1);
        f.window->saveButton()->click();
        QCOMPARE(f.messages.lastText(),
                 QStringLiteral("Please first complete project details. Project name and location are required.    "));
        QCOMPARE(f.window->pages()->currentIndex(), 0);
        QVERIFY(f.window->resultsPageLocked());
        QCOMPARE(f.window->focusWidget(), static_cast<QWidget *>(f.window->pages()->tabBar()));
        QVERIFY(f.storage.saved.isEmpty());
    }

    // The orders a description leaves unsaid come from its rows: value inputs checked in row
    // order, results emptied, stored boxes required; a report that steps evenly.
    void ordersDerivedFromRows()
    {
        const CalculatorSpec &s = ranges();
        QCOMPARE(s.inputOrder, (QList<int>{0, 1, 2}));
        QCOMPARE(s.resultBoxes, QList<int>{3});
        ReportSpec r;
        r.stepRows({0, 1, 2}, 3960, 360);
        QCOMPARE(r.rows.size(), 3);
        QCOMPARE(r.rows[2].top, 3960 + 2 * 360);
        QCOMPARE(r.rows[1].box, 1);
    }

    // Stepped report lines left as they are take the names the layout counts and the common
    // column; asked to, they take names from the first numbers given, one more a line, and
    // the caption and value boxes their box's place gives, at each line's own top.
    void stepRowsNamedAndPlaced()
    {
        ReportSpec r;
        r.stepRows({0, 1}, 3960, 360);
        r.stepRows({7, 8}, 8100, 450,
                   {.firstLabel = 44, .firstField = 10, .place = [](int box) {
                        return box == 8 ? ReportLinePlace{1440, 3330, 4770, 3420, true} : ReportLinePlace{2160, 3960, 6120, 1350};
                    }});
        r.stepRows({9}, 9000, 360, {.firstLabel = 0, .firstField = 12});
        r.numberRows();
        for (int i : {0, 1, 4}) {
            QVERIFY(r.rows[i].captionBox.isNull());
            QVERIFY(r.rows[i].valueBox.isNull());
            QVERIFY(!r.rows[i].valueIsLabel);
        }
        QVERIFY(r.rows[0].captionName.isEmpty() && r.rows[0].valueName.isEmpty());
        QCOMPARE(r.rows[4].captionName, QString());
        QCOMPARE(r.rows[4].valueName, QStringLiteral("Field12"));
        const report::Layout l = CalculatorLayout(r);
        const auto item = [&l](int number) { return l.find(number) ? *l.find(number) : report::Item(); };
        // Off: Label35/Field1 and Label36/Field2 as the layout counts them, in the common
        // column (captions at 2160, 3600 wide; values at 5760, 1170 wide), 3960 and 3960 + 360.
        QCOMPARE(item(4019).name, QStringLiteral("Label35"));
        QCOMPARE(item(4019).box, QRect(2160, 3960, 3600, 270));
        QCOMPARE(item(4022).name, QStringLiteral("Field2"));
        QCOMPARE(item(4022).box, QRect(5760, 4320, 1170, 270));
        QCOMPARE(item(4022).kind, report::ItemKind::Field);
        // On: Label44/Field10 at 8100 by the common place, Label45/Field11 at 8100 + 450 by its
        // own, the value in a label.
        QCOMPARE(item(4023).name, QStringLiteral("Label44"));
        QCOMPARE(item(4023).box, QRect(2160, 8100, 3960, 270));
        QCOMPARE(item(4024).name, QStringLiteral("Field10"));
        QCOMPARE(item(4024).box, QRect(6120, 8100, 1350, 270));
        QCOMPARE(item(4024).kind, report::ItemKind::Field);
        QCOMPARE(item(4025).name, QStringLiteral("Label45"));
        QCOMPARE(item(4025).box, QRect(1440, 8550, 3330, 270));
        QCOMPARE(item(4026).name, QStringLiteral("Field11"));
        QCOMPARE(item(4026).box, QRect(4770, 8550, 3420, 270));
        QCOMPARE(item(4026).kind, report::ItemKind::Label);
        // The value named, the caption left to the count (the fifth line: Label39), in the
        // common column.
        QCOMPARE(item(4027).name, QStringLiteral("Label39"));
        QCOMPARE(item(4028).name, QStringLiteral("Field12"));
        QCOMPARE(item(4028).box, QRect(5760, 9000, 1170, 270));
    }

    // Reactions said as data run on the user's picks and buttons as a window of its own would.
    void reactionsAsRows()
    {
        Fixture f(QStringLiteral("English"), &reactions());
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        CalculatorWindow *w = f.window.get();
        // Estimated compressibility: the typed factor is hidden and not asked for.
        QVERIFY(w->box(3)->isHidden());
        w->box(1)->setText(QStringLiteral("0.65"));
        w->calculateButton()->click();
        QCOMPARE(w->box(6)->text(), QStringLiteral("19.500")); // 0.65 x 1 x 30e6 / 1e6
        // "User Supplied": the factor shows, empty and focused, and is asked for.
        w->box(3)->setText(QStringLiteral("0.9"));
        w->option(2, 1)->click();
        QVERIFY(!w->box(3)->isHidden());
        QCOMPARE(w->box(3)->text(), QString());
        QCOMPARE(QApplication::focusWidget(), w->box(3));
        QCOMPARE(w->box(6)->text(), QString()); // a pick is an edit
        w->calculateButton()->click();
        QCOMPARE(f.messages.beeps, 1);
        QCOMPARE(w->box(6)->text(), QString());
        w->box(3)->setText(QStringLiteral("0.9"));
        w->calculateButton()->click();
        QCOMPARE(w->box(6)->text(), QStringLiteral("17.550")); // 0.65 x 0.9 x 30
        // The material list writes its modulus: 0.65 x 0.9 x 0.1 = 0.0585.
        QVERIFY(userPick(w->list(4), QStringLiteral("PE")));
        QCOMPARE(w->box(5)->text(), QStringLiteral("100,000"));
        QCOMPARE(w->box(6)->text(), QString());
        w->calculateButton()->click();
        QCOMPARE(w->box(6)->text(), QStringLiteral("0.059"));
        // The gas list changes what the gas box means: it is emptied.
        QVERIFY(userPick(w->list(0), QStringLiteral("Molecular Weight")));
        QCOMPARE(w->box(1)->text(), QString());
        QCOMPARE(w->box(6)->text(), QString());
        // Clear empties the gas and the factor, puts the modulus back and focuses the gas.
        w->box(1)->setText(QStringLiteral("18"));
        w->box(3)->setText(QStringLiteral("0.9"));
        w->calculateButton()->click();
        QVERIFY(!w->box(6)->text().isEmpty());
        w->findChild<QPushButton *>(QStringLiteral("Command4"))->click();
        QCOMPARE(w->box(1)->text(), QString());
        QCOMPARE(w->box(3)->text(), QString());
        QCOMPARE(w->box(5)->text(), QStringLiteral("30,000,000"));
        QCOMPARE(w->box(6)->text(), QString());
        QCOMPARE(QApplication::focusWidget(), w->box(1));
    }

    // A pick renames boxes and refills a list: on the user's pick, from the opening on in
    // either units system, and after a restore, where the restored operating class stays.
    void picksThatRenameAndRefill_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("flow");
        QTest::addColumn<QString>("area");
        QTest::newRow("English") << "English" << "Flow [scfh]" << "Area [in2]";
        QTest::newRow("Metric") << "Metric" << "Flow [m3/h]" << "Area [mm2]";
    }
    void picksThatRenameAndRefill()
    {
        QFETCH(QString, units);
        QFETCH(QString, flow);
        QFETCH(QString, area);
        static const CalculatorSpec spec = followingPicksSpec();
        Fixture f(units, &spec);
        CalculatorWindow *w = f.window.get();
        QCOMPARE(w->caption(1)->text(), flow);
        QCOMPARE(w->caption(2)->text(), area);
        w->option(0, 1)->click();
        QCOMPARE(w->caption(1)->text(), area);
        QCOMPARE(w->caption(2)->text(), flow);
        const auto entries = [w] {
            QStringList e;
            for (int i = 0; i < w->list(4)->count(); ++i)
                e << w->list(4)->itemText(i);
            return e;
        };
        QCOMPARE(entries(), (QStringList{"1", "2"}));
        w->list(4)->setCurrentIndex(1);
        QVERIFY(userPick(w->list(3), QStringLiteral("2")));
        QCOMPARE(entries(), (QStringList{"2", "3"}));
        QCOMPARE(w->list(4)->currentText(), QStringLiteral("2")); // the first the class allows

        f.window->resetForRestore();
        f.window->restoreRecord(StoredProject{{"project_name_form", "Main 4"}, {"mode", 0}, {"given", 1.0}, {"found", 2.0},
                                              {"design_class", 1}, {"operating_class", 1}});
        QCOMPARE(w->caption(1)->text(), flow);
        QCOMPARE(entries(), (QStringList{"2", "3"}));
        QCOMPARE(w->list(4)->currentText(), QStringLiteral("3"));
    }

    // A pair of the window's own: the boxes are read in the units picked; a click empties
    // them, puts the focus into the area on "Metric" only and names the length as the pick
    // says; the material list stands on "English" only; only the chosen option takes Tab;
    // Save refuses while the pair differs from the units system; a reset gives back the
    // units system's pair and captions.
    void unitsPairOfTheWindow_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("ownLength");
        QTest::addColumn<QString>("otherLength");
        QTest::newRow("English") << "English" << "Length [ft]" << "Length [km]";
        QTest::newRow("Metric") << "Metric" << "Length [m]" << "Length [ft]";
    }
    void unitsPairOfTheWindow()
    {
        QFETCH(QString, units);
        QFETCH(QString, ownLength);
        QFETCH(QString, otherLength);
        Fixture f(units, &kept<unitsPairSpec>());
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        CalculatorWindow *w = f.window.get();
        const int own = units == QLatin1String("Metric") ? 1 : 0;
        QVERIFY(w->option(3, own)->isChecked());
        QCOMPARE(w->caption(0)->text(), ownLength);
        QCOMPARE(w->list(4)->isHidden(), own == 1);
        QCOMPARE(w->option(3, own)->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(w->option(3, 1 - own)->focusPolicy(), Qt::ClickFocus);
        f.fillHeader();
        w->box(0)->setText(QStringLiteral("2"));
        w->box(1)->setText(QStringLiteral("3"));
        w->calculateButton()->click();
        QCOMPARE(w->resultLabel(5)->text(), units);

        w->box(0)->setFocus();
        w->option(3, 1 - own)->click();
        QCOMPARE(boxTexts(w, 0, 2), QStringList(3, QString()));
        QCOMPARE(w->caption(0)->text(), otherLength);
        QCOMPARE(QApplication::focusWidget(), w->box(own == 0 ? 1 : 0));
        QCOMPARE(w->list(4)->isHidden(), own == 0);
        QVERIFY(w->caption(4)->isHidden()); // the list stands beside the area's box, captionless
        QCOMPARE(w->option(3, 1 - own)->focusPolicy(), Qt::StrongFocus);
        w->box(0)->setText(QStringLiteral("2"));
        w->box(1)->setText(QStringLiteral("3"));
        w->calculateButton()->click();
        QCOMPARE(w->resultLabel(5)->text(), own == 0 ? QStringLiteral("Metric") : QStringLiteral("English"));
        w->saveButton()->click();
        QVERIFY(f.messages.lastText().contains(QStringLiteral("units while the program is set to %1 units").arg(units)));
        QVERIFY(f.storage.saved.isEmpty());

        w->resetForRestore();
        QVERIFY(w->option(3, own)->isChecked());
        QCOMPARE(w->caption(0)->text(), ownLength);
        f.messages.clear();
        w->box(0)->setText(QStringLiteral("2"));
        w->box(1)->setText(QStringLiteral("3"));
        w->calculateButton()->click();
        w->saveButton()->click();
        QCOMPARE(f.messages.lastText(), QString());
        QCOMPARE(f.storage.saved.size(), 1);
    }

    // A list that takes typing: a pick writes as a pick does; typed text picks no entry,
    // runs nothing and is kept as -1, which a restore reads as no pick. A list that takes
    // none stays closed to typing.
    void listTakingTyping()
    {
        Fixture f(QStringLiteral("English"), &kept<unitsPairSpec>());
        CalculatorWindow *w = f.window.get();
        QComboBox *materials = w->list(4);
        QVERIFY(userPick(materials, QStringLiteral("Plastic")));
        QCOMPARE(w->box(1)->text(), QStringLiteral("0.25"));
        materials->lineEdit()->end(false);
        QTest::keyClicks(materials->lineEdit(), QStringLiteral(" pipe"));
        QCOMPARE(materials->currentText(), QStringLiteral("Plastic pipe"));
        QCOMPARE(materials->currentIndex(), -1);
        QCOMPARE(w->box(1)->text(), QStringLiteral("0.25"));
        f.calculateAndSave(QStringLiteral("2"), QStringLiteral("3"));
        QCOMPARE(f.storage.saved.size(), 1);
        QVERIFY(f.storage.saved.first().values.contains(qMakePair(QStringLiteral("material_index"), QVariant(qlonglong(-1)))));
        f.window->resetForRestore();
        f.window->restoreRecord(StoredProject{{"project_name_form", "Main 4"}, {"material_index", -1}});
        QCOMPARE(materials->currentIndex(), -1);
        f.window->restoreRecord(StoredProject{{"project_name_form", "Main 4"}, {"material_index", 1}});
        QCOMPARE(materials->currentText(), QStringLiteral("Plastic"));

        Fixture closed(QStringLiteral("English"), &kept<followingPicksSpec>());
        QVERIFY(!closed.window->list(3)->isEditable());
    }

    // A formula's message with the results it found: shown through their rows beside the
    // message; a result it carries that cannot be shown is a numeric fault like any other.
    // A plain result stays a success with no message.
    void formulaMessageWithResults_data()
    {
        QTest::addColumn<QString>("cover");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QString>("message");
        QTest::newRow("both found") << "2" << QStringList{"4.00", "6.0"} << "";
        QTest::newRow("no radius") << "9" << QStringList{"18.00", "No Solution"} << "No radius for this cover.";
        QTest::newRow("depth not showable") << "8" << QStringList{"", ""} << "Input value(s) out of range !";
    }
    void formulaMessageWithResults()
    {
        QFETCH(QString, cover);
        QFETCH(QStringList, results);
        QFETCH(QString, message);
        Fixture f(QStringLiteral("English"), &kept<modelsSpec>());
        CalculatorWindow *w = f.window.get();
        w->box(0)->setText(cover);
        w->calculateButton()->click();
        QCOMPARE(boxTexts(w, 1, 2), results);
        QCOMPARE(f.messages.lastText(), message);
    }

    // A heading prints its fixed text; a line of a box prints the box's caption and text.
    void reportHeadingOfAFixedText()
    {
        Fixture f(QStringLiteral("English"), &kept<modelsSpec>());
        f.window->box(0)->setText(QStringLiteral("2"));
        f.window->calculateButton()->click();
        const report::Report r = FillCalculatorReport(*f.window);
        QCOMPARE(itemText(r, QStringLiteral("Label51")), QStringLiteral("Gasunie Model:"));
        QCOMPARE(itemText(r, QStringLiteral("Label43")), QStringLiteral("Depth [ft]"));
        QCOMPARE(itemText(r, QStringLiteral("Field9")), QStringLiteral("4.00"));
    }
    // Boxes that trade quantities keep each in its own column under either option, and a
    // restore brings each back into the box that holds it now, with that column's mask. A list
    // with no pick is kept as the number it names, else as no value. The report names the
    // unit of the list beside the flow, and none while a pick takes the list away or it is empty.
    void boxesThatTradeColumns_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("givenColumn");
        QTest::addColumn<QString>("foundColumn");
        QTest::addColumn<QStringList>("restored");
        QTest::addColumn<QString>("givenCaption");
        QTest::newRow("area option") << 0 << "flow" << "area" << QStringList{"1.5", "0.5"} << "Flow [scfh] [MSCFH]";
        QTest::newRow("flow option") << 1 << "area" << "flow" << QStringList{"0.500", "1.5"} << "Area [in2]";
    }
    void boxesThatTradeColumns()
    {
        QFETCH(int, mode);
        QFETCH(QString, givenColumn);
        QFETCH(QString, foundColumn);
        QFETCH(QStringList, restored);
        QFETCH(QString, givenCaption);
        static const CalculatorSpec spec = tradedColumnsSpec();
        Fixture f(QStringLiteral("English"), &spec);
        CalculatorWindow *w = f.window.get();
        w->option(0, mode)->click();
        QCOMPARE(w->reportCaption(1), givenCaption);
        // The unit list comes and goes with its option, its own caption never shown.
        QCOMPARE(w->list(5)->isHidden(), mode != 0);
        QVERIFY(w->caption(5)->isHidden());
        QVERIFY(!w->caption(2)->isHidden());
        f.fillHeader();
        w->box(1)->setText(QStringLiteral("10"));
        w->box(2)->setText(QStringLiteral("2.5"));
        w->list(3)->setCurrentIndex(-1);
        w->list(4)->setCurrentIndex(-1);
        w->saveButton()->click();
        QCOMPARE(f.storage.saved.size(), 1);
        QHash<QString, QVariant> stored;
        for (const auto &[column, value] : f.storage.saved.first().values)
            stored.insert(column, value);
        QCOMPARE(stored.value(givenColumn).toDouble(), 10.0);
        QCOMPARE(stored.value(foundColumn).toDouble(), 2.5);
        QCOMPARE(stored.value(QStringLiteral("design_class")), QVariant(-1LL));
        QVERIFY(stored.contains(QStringLiteral("operating_class")) && stored.value(QStringLiteral("operating_class")).isNull());

        w->resetForRestore();
        w->restoreRecord(StoredProject{{"project_name_form", "Main 4"}, {"mode", mode}, {"flow", 1.5}, {"area", 0.5},
                                       {"design_class", -1}, {"operating_class", 1}});
        QCOMPARE((QStringList{w->box(1)->text(), w->box(2)->text()}), restored);
        QCOMPARE(w->list(3)->currentIndex(), -1);
        QCOMPARE(w->reportCaption(1), givenCaption);
        // An empty unit list names no unit either.
        w->list(5)->clear();
        QCOMPARE(w->reportCaption(1), w->caption(1)->text());
    }

    // An option pair that reacts to a change: set in code (a restore) as clicked, the
    // option already set clicked again as an edit only; the focus left where it was when
    // the reaction says so.
    void reactionsOnAChangeOnly()
    {
        Fixture f(QStringLiteral("English"), &changeOnlyReactions(true));
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        CalculatorWindow *w = f.window.get();
        w->box(1)->setText(QStringLiteral("0.65"));
        w->box(3)->setText(QStringLiteral("0.9")); // hidden: typed by no user
        w->calculateButton()->click();
        QCOMPARE(w->box(6)->text(), QStringLiteral("19.500")); // 0.65 x 1 x 30
        // Set in code: the factor shows, empty and focused; the results go.
        w->option(2, 1)->setChecked(true);
        QVERIFY(!w->box(3)->isHidden());
        QCOMPARE(w->box(3)->text(), QString());
        QCOMPARE(QApplication::focusWidget(), w->box(3));
        QCOMPARE(w->box(6)->text(), QString());
        w->box(3)->setText(QStringLiteral("0.9"));
        w->calculateButton()->click();
        QCOMPARE(w->box(6)->text(), QStringLiteral("17.550")); // 0.65 x 0.9 x 30
        // "User Supplied" clicked again: an edit (results emptied), the factor kept.
        w->option(2, 1)->click();
        QCOMPARE(w->box(3)->text(), QStringLiteral("0.9"));
        QCOMPARE(w->box(6)->text(), QString());
        // "Automatic" clicked: hidden and emptied.
        w->option(2, 0)->click();
        QVERIFY(w->box(3)->isHidden());
        QCOMPARE(w->box(3)->text(), QString());
        // A restore sets the option in code: its reaction runs before the factor's row is
        // read back, so the stored factor shows and takes the focus.
        w->box(1)->setFocus();
        w->restoreRecord(StoredProject{{"project_name_form", "Main 4"}, {"gas_basis", 0}, {"gas", 0.7}, {"z_option", 1},
                                       {"z", 0.8}, {"material", 0}, {"modulus", 30000000.0}, {"product", 1.0}});
        QVERIFY(!w->box(3)->isHidden());
        QCOMPARE(w->box(3)->text(), QStringLiteral("0.800"));
        QCOMPARE(QApplication::focusWidget(), w->box(3));

        Fixture g(QStringLiteral("English"), &changeOnlyReactions(false));
        g.window->show();
        QVERIFY(QTest::qWaitForWindowActive(g.window.get()));
        g.window->option(2, 1)->setFocus();
        g.window->option(2, 1)->click();
        QVERIFY(!g.window->box(3)->isHidden());
        QCOMPARE(QApplication::focusWidget(), g.window->option(2, 1));
    }

    // A row hidden by the picks is neither saved nor restored: the store keeps no typed factor
    // under "Automatic", and a reopened "Automatic" project shows none.
    void rowsThatDoNotApplyAreNotSavedOrRestored()
    {
        Fixture f(QStringLiteral("English"), &reactions());
        f.fillHeader();
        f.window->box(1)->setText(QStringLiteral("0.65"));
        f.window->box(3)->setText(QStringLiteral("0.9")); // hidden: typed by no user
        f.window->calculateButton()->click();
        f.window->saveButton()->click();
        QCOMPARE(f.storage.saved.size(), 1);
        QStringList columns;
        for (const auto &value : f.storage.saved[0].values)
            columns << value.first;
        QVERIFY(columns.contains(QStringLiteral("gas")));
        QVERIFY(!columns.contains(QStringLiteral("z")));
        f.window->restoreRecord(StoredProject{{"project_name_form", "Main 4"}, {"gas_basis", 0}, {"gas", 0.7}, {"z_option", 0},
                                              {"z", 0.8}, {"material", 0}, {"modulus", 30000000.0}, {"product", 1.0}});
        QCOMPARE(f.window->box(3)->text(), QString());
        QVERIFY(f.window->box(3)->isHidden());
        f.window->restoreRecord(StoredProject{{"project_name_form", "Main 4"}, {"gas_basis", 0}, {"gas", 0.7}, {"z_option", 1},
                                              {"z", 0.8}, {"material", 0}, {"modulus", 30000000.0}, {"product", 1.0}});
        QCOMPARE(f.window->box(3)->text(), QStringLiteral("0.800"));
        QVERIFY(!f.window->box(3)->isHidden());
    }

    // A component of the description is built, opened, saved, restored and reset with the
    // rows; its pick writes a row by id and empties the results like typing would.
    void componentsAsRows()
    {
        ProgramState program(QDir::tempPath());
        program.UnitsSystem = QStringLiteral("English");
        MemoryStorage storage;
        program.setProjects(&storage);
        MessageRecorder messages;
        platform::MessageSink *previous = platform::setMessageSink(&messages);
        FixtureWindow w(withComponent(), program);
        w.open();
        auto *rating = static_cast<RatingList *>(w.component(0));
        QVERIFY(rating);
        QCOMPARE(rating->opened, 1);
        auto *list = w.findChild<QComboBox *>(QStringLiteral("cboRating"));
        QVERIFY(list);
        w.box(0)->setText(QStringLiteral("10"));
        w.box(1)->setText(QStringLiteral("2"));
        w.calculateButton()->click();
        QCOMPARE(w.box(2)->text(), QStringLiteral("20.0"));
        QVERIFY(userPick(list, QStringLiteral("300")));
        QCOMPARE(w.box(1)->text(), QStringLiteral("300"));
        QCOMPARE(w.box(2)->text(), QString());
        w.headerBox(0)->setText(QStringLiteral("Main 4"));
        w.headerBox(1)->setText(QStringLiteral("Elm Street"));
        w.calculateButton()->click();
        w.saveButton()->click();
        QCOMPARE(storage.saved.size(), 1);
        QCOMPARE(storage.saved[0].values.last(), qMakePair(QStringLiteral("rating_pick"), QVariant(1)));
        w.resetForRestore();
        QCOMPARE(list->currentIndex(), -1);
        w.restoreRecord(StoredProject{{"project_name_form", "Main 4"}, {"length", 10.0}, {"area", 300.0},
                                      {"volume", 3000.0}, {"rating_pick", 1}});
        QCOMPARE(list->currentText(), QStringLiteral("300"));
        QCOMPARE(w.box(1)->text(), QStringLiteral("300.00"));
        platform::setMessageSink(previous);
    }

    // A component follows the calculation: each press of Calculate is told before the
    // inputs are checked, and a computation only when the formulas returned. A report line
    // may print a component's list beside a caption of the window, by object name.
    void componentsFollowTheCalculationAndPrintTheirPicks()
    {
        ProgramState program(QDir::tempPath());
        program.UnitsSystem = QStringLiteral("English");
        MemoryStorage storage;
        program.setProjects(&storage);
        MessageRecorder messages;
        platform::MessageSink *previous = platform::setMessageSink(&messages);
        CalculatorSpec s = withComponent();
        ReportRow line;
        line.box = -1;
        line.captionControl = QStringLiteral("Label1(1)");
        line.valueControl = QStringLiteral("cboRating");
        s.report.rows << line;
        FaultWindow w(s, program);
        w.open();
        QSignalSpy calculating(&w, &CalculatorWindow::calculating);
        QSignalSpy computed(&w, &CalculatorWindow::computed);
        // An empty area: asked for, nothing computed.
        w.box(1)->clear();
        w.calculateButton()->click();
        QCOMPARE(calculating.count(), 1);
        QCOMPARE(computed.count(), 0);
        // 100 / 0: a fault of the formula, nothing computed.
        w.box(1)->setText(QStringLiteral("0"));
        w.calculateButton()->click();
        QCOMPARE(calculating.count(), 2);
        QCOMPARE(computed.count(), 0);
        // 100 / 4 = 25.
        w.box(1)->setText(QStringLiteral("4"));
        w.calculateButton()->click();
        QCOMPARE(w.box(2)->text(), QStringLiteral("25.0"));
        QCOMPARE(calculating.count(), 3);
        QCOMPARE(computed.count(), 1);
        QVERIFY(userPick(w.findChild<QComboBox *>(QStringLiteral("cboRating")), QStringLiteral("300")));
        QCOMPARE(w.reportCaption(-1), QStringLiteral("Area [ft2]"));
        QCOMPARE(w.reportValue(-1), QStringLiteral("300"));
        // A row's own line is untouched.
        QCOMPARE(w.reportValue(1), QStringLiteral("300"));
        platform::setMessageSink(previous);
    }

    // What follows only the inputs (a reference list of the entered size) hears of a press
    // whose inputs passed their checks, before the formula runs.
    void inputsAcceptedBeforeTheFormula()
    {
        ProgramState program(QDir::tempPath());
        program.UnitsSystem = QStringLiteral("English");
        MemoryStorage storage;
        program.setProjects(&storage);
        MessageRecorder messages;
        platform::MessageSink *previous = platform::setMessageSink(&messages);
        FaultWindow w(withComponent(), program);
        w.open();
        QSignalSpy accepted(&w, &CalculatorWindow::inputsAccepted);
        QStringList order;
        connect(&w, &CalculatorWindow::calculating, &w, [&] { order << QStringLiteral("calculating"); });
        connect(&w, &CalculatorWindow::inputsAccepted, &w, [&] { order << QStringLiteral("accepted"); });
        connect(&w, &CalculatorWindow::computed, &w, [&] { order << QStringLiteral("computed"); });
        // An empty area fails its number check: not accepted.
        w.box(1)->clear();
        w.calculateButton()->click();
        QCOMPARE(accepted.count(), 0);
        // 100 / 4 = 25: accepted before the formula's results.
        w.box(1)->setText(QStringLiteral("4"));
        w.calculateButton()->click();
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(order, (QStringList{"calculating", "calculating", "accepted", "computed"}));
        platform::setMessageSink(previous);
    }

    // An order of two inputs (the outlet not above the inlet) is asked for again before a
    // later box is read: its message, no beep, the box emptied and focused; equal passes.
    void anOrderOfTwoInputsAsksAgainWithoutABeep_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("after");
        // 100 - 100 = 0 psi; 100 - 40 = 60 psi.
        QTest::newRow("outlet above inlet, junk flow not read") << QStringList{"50", "60", "junk"}
                                                                << QStringList{"50", "", "junk", ""};
        QTest::newRow("outlet equal to inlet") << QStringList{"100", "100", "5"} << QStringList{"100", "100", "5", "0.0"};
        QTest::newRow("outlet below inlet") << QStringList{"100", "40", "5"} << QStringList{"100", "40", "5", "60.0"};
    }
    void anOrderOfTwoInputsAsksAgainWithoutABeep()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, after);
        Fixture f(QStringLiteral("English"), &station());
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        for (int i = 0; i < typed.size(); ++i)
            f.window->box(i)->setText(typed[i]);
        f.window->calculateButton()->click();
        QStringList shown;
        for (int i = 0; i <= 3; ++i)
            shown << f.window->box(i)->text();
        QCOMPARE(shown, after);
        QCOMPARE(f.messages.beeps, 0);
        if (!after[3].isEmpty()) {
            QCOMPARE(f.messages.messages.size(), 0);
            return;
        }
        QCOMPARE(f.messages.messages.size(), 1);
        QCOMPARE(f.messages.messages[0].text, QStringLiteral("Outlet above inlet"));
        QCOMPARE(f.messages.messages[0].icon, platform::Icon::Exclamation);
        QCOMPARE(QApplication::focusWidget(), f.window->box(1));
    }

    // A copy with no number is asked for where its value is typed: a beep, the critical
    // message under its title, the source's page in front, the source emptied and focused;
    // no later box of the calculation is read.
    void aMissingCopyIsAskedForAtItsSource()
    {
        Fixture f(QStringLiteral("English"), &station());
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        CalculatorWindow *w = f.window.get();
        w->box(0)->setText(QStringLiteral("100"));
        w->pages()->setCurrentIndex(1);
        auto *size = w->findChild<QPushButton *>(QStringLiteral("Command4"));
        size->click();
        QCOMPARE(f.messages.beeps, 1);
        QCOMPARE(f.messages.messages.size(), 1);
        QCOMPARE(f.messages.messages[0].text, QStringLiteral("Inlet pressure is missing"));
        QCOMPARE(f.messages.messages[0].icon, platform::Icon::Critical);
        QCOMPARE(f.messages.messages[0].title, QStringLiteral("Station"));
        QCOMPARE(w->pages()->currentIndex(), 0);
        QCOMPARE(w->box(0)->text(), QString());
        QCOMPARE(QApplication::focusWidget(), w->box(0));
        // With the copy filled, its calculation runs: 100 x 200 / 100 = 200.
        w->box(5)->setText(QStringLiteral("100"));
        w->box(6)->setText(QStringLiteral("200"));
        size->click();
        QCOMPARE(w->box(7)->text(), QStringLiteral("200.0"));
        QCOMPARE(f.messages.messages.size(), 1);
    }

    // A further calculation reads its rows in working units, as the first does: Metric
    // 100 kPa is 100 / 6.894757 = 14.504 psig, 30.48 m/s is 100 ft/s; 14.504 x 100 / 100 = 14.5.
    void aFurtherCalculationReadsWorkingUnits()
    {
        Fixture f(QStringLiteral("Metric"), &station());
        CalculatorWindow *w = f.window.get();
        w->box(5)->setText(QStringLiteral("100"));
        w->box(6)->setText(QStringLiteral("30.48"));
        w->findChild<QPushButton *>(QStringLiteral("Command4"))->click();
        QCOMPARE(w->box(7)->text(), QStringLiteral("14.5"));
        QCOMPARE(f.messages.messages.size(), 0);
    }

    // Results follow only the rows their calculation reads: a row none reads empties none,
    // and a list that changes a row's text is an edit of that row.
    void resultsFollowReadRowsOnly()
    {
        Fixture f(QStringLiteral("English"), &station());
        CalculatorWindow *w = f.window.get();
        for (auto [b, text] : {std::pair{0, "100"}, {1, "40"}, {2, "5"}, {4, "0.5"}, {5, "100"}, {6, "300"}})
            w->box(b)->setText(QLatin1String(text));
        w->calculateButton()->click();
        w->findChild<QPushButton *>(QStringLiteral("Command4"))->click();
        QCOMPARE(w->box(3)->text(), QStringLiteral("60.0"));
        QCOMPARE(w->box(7)->text(), QStringLiteral("300.0"));
        QTest::keyClicks(w->box(4), QStringLiteral("5"));
        QCOMPARE(w->box(3)->text(), QStringLiteral("60.0"));
        QCOMPARE(w->box(7)->text(), QStringLiteral("300.0"));
        QVERIFY(userPick(w->list(8), QStringLiteral("200")));
        QCOMPARE(w->box(6)->text(), QStringLiteral("200"));
        QCOMPARE(w->box(7)->text(), QString());
        QCOMPARE(w->box(3)->text(), QStringLiteral("60.0"));
        // A pick that leaves the row as it reads changes nothing: 100 x 200 / 100 = 200.
        w->findChild<QPushButton *>(QStringLiteral("Command4"))->click();
        QVERIFY(userPick(w->list(8), QStringLiteral("200")));
        QCOMPARE(w->box(7)->text(), QStringLiteral("200.0"));
        QTest::keyClicks(w->box(2), QStringLiteral("0"));
        QCOMPARE(w->box(3)->text(), QString());
    }

    // A window of one units system reads, checks and shows in its units under Metric too:
    // 10 in a box Metric reads in metres is 10 ft here, and 10 ft x 300 ft2 = 3,000.0 ft3
    // (not 32.81 ft x 300, nor shown as 84.95 m3). The list stands above the renamed inputs
    // frame; its pick reaches the formula by its column; the word shows in its label, goes
    // with an edit or a fault like the numbers, and prints in the report.
    void aWindowOfOneUnitsSystem()
    {
        Fixture f(QStringLiteral("Metric"), &oneUnitsSystem());
        CalculatorWindow *w = f.window.get();
        QCOMPARE(w->calculationUnits(), UnitSystem::English);
        auto *frame = w->findChild<QGroupBox *>(QStringLiteral("Frame2"));
        QVERIFY(frame);
        QCOMPARE(frame->title(), QStringLiteral("Input Data: "));
        QVERIFY(!w->findChild<QGroupBox *>(QStringLiteral("Frame1")));
        auto *list = w->findChild<QComboBox *>(QStringLiteral("cboRating"));
        QVERIFY(list && !frame->isAncestorOf(list));
        w->layout()->activate();
        QVERIFY(list->geometry().bottom() < frame->geometry().top());
        QLabel *rating = w->resultLabel(3);
        QVERIFY(rating);
        QCOMPARE(rating->objectName(), QStringLiteral("Label6"));
        QCOMPARE(w->caption(3)->text(), QStringLiteral("Rating"));

        w->box(0)->setText(QStringLiteral("10"));
        QVERIFY(userPick(list, QStringLiteral("300")));
        w->calculateButton()->click();
        QCOMPARE(w->box(2)->text(), QStringLiteral("3,000.0"));
        QCOMPARE(rating->text(), QStringLiteral("Class 300"));
        QCOMPARE(w->reportValue(3), QStringLiteral("Class 300"));
        QTest::keyClicks(w->box(0), QStringLiteral("0"));
        QCOMPARE(w->box(2)->text(), QString());
        QCOMPARE(rating->text(), QString());

        // 150 is list entry 0: 100 ft x 150 ft2 = 15,000.0 ft3.
        QVERIFY(userPick(list, QStringLiteral("150")));
        w->calculateButton()->click();
        QCOMPARE(w->box(2)->text(), QStringLiteral("15,000.0"));
        QCOMPARE(rating->text(), QStringLiteral("Class 150"));
        // No length: outside a length's domain, a fault empties the word too.
        w->box(0)->setText(QStringLiteral("0"));
        w->calculateButton()->click();
        QCOMPARE(f.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
        QCOMPARE(rating->text(), QString());
    }

    // A unit list beside its row: its entries per units system, the feet its pick stands for
    // read by the formula (2 mi x 5280 ft/mi x 3 ft2 = 31,680.0 ft3; 2 km x 3280.84 ft/km x 3
    // = 19,685.04, shown as 19,685.0), its pick in brackets after the row's caption in the
    // report. The first entry picked back with the mouse in the drop-down, as a user picks
    // it: 2 ft x 3 = 6.0 ft3; 2 m x 3.28084 ft/m x 3 = 19.685 ft3, shown as 19.7.
    void aUnitListBesideItsRow_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("volume");
        QTest::addColumn<QString>("firstVolume");
        QTest::newRow("English") << "English" << QStringList{"ft", "mi"} << "31,680.0" << "6.0";
        QTest::newRow("Metric") << "Metric" << QStringList{"m", "km"} << "19,685.0" << "19.7";
    }
    void aUnitListBesideItsRow()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, entries);
        QFETCH(QString, volume);
        QFETCH(QString, firstVolume);
        Fixture f(units, &unitBeside());
        CalculatorWindow *w = f.window.get();
        QComboBox *unit = w->list(3);
        QCOMPARE(::entries(unit), entries);
        QVERIFY(w->caption(3)->isHidden());
        // Beside the box, in its row, where its caption stood.
        auto *grid = qobject_cast<QGridLayout *>(w->box(0)->parentWidget()->layout());
        QVERIFY(grid);
        const auto cell = [grid](QWidget *c) {
            int row = -1, column = -1, rows = 0, columns = 0;
            grid->getItemPosition(grid->indexOf(c), &row, &column, &rows, &columns);
            return QPoint(column, row);
        };
        QCOMPARE(cell(unit), cell(w->box(0)) - QPoint(1, 0));

        w->box(0)->setText(QStringLiteral("2"));
        w->box(1)->setText(QStringLiteral("3"));
        QVERIFY(userPick(unit, entries[1]));
        w->calculateButton()->click();
        QCOMPARE(w->box(2)->text(), volume);
        QCOMPARE(w->reportCaption(0), QStringLiteral("Length [") + entries[1] + QLatin1Char(']'));
        QCOMPARE(w->reportCaption(1), w->caption(1)->text());

        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(mousePick(unit, entries[0]));
        w->calculateButton()->click();
        QCOMPARE(w->box(2)->text(), firstVolume);
    }

    // A component below the inputs frame; header boxes and notes that keep their text
    // unselected on entry while a value box selects its own.
    void belowTheInputsAndHeaderUnselected()
    {
        Fixture f(QStringLiteral("English"), &unitBeside());
        CalculatorWindow *w = f.window.get();
        w->layout()->activate();
        auto *frame = w->findChild<QGroupBox *>(QStringLiteral("Frame1"));
        auto *list = w->findChild<QComboBox *>(QStringLiteral("cboRating"));
        QVERIFY(frame && list && !frame->isAncestorOf(list));
        QVERIFY(list->geometry().top() > frame->geometry().bottom());
        const auto selectsOnEntry = [](QLineEdit *e) {
            e->setText(QStringLiteral("Main 4"));
            e->deselect();
            QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
            QApplication::sendEvent(e, &focus);
            QCoreApplication::processEvents();
            return e->hasSelectedText();
        };
        QVERIFY(!selectsOnEntry(w->headerBox(0)));
        QVERIFY(selectsOnEntry(w->box(0)));
    }

    // Checks across rows run where the description puts them: a refusal before a later row
    // is read (its message under its title, beep, its page in front, the results kept), a
    // numeric fault after the last row (the out-of-range message, the results emptied). A
    // range under a title of its own refuses a box without a number with its message too.
    void checksAcrossRows_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<int>("startPage");
        QTest::addColumn<QString>("message"); // empty: computed
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("after");
        const QString outOfRange = QStringLiteral("Input value(s) out of range !");
        const QString factor = QStringLiteral("Invalid impact factor");
        // 1 / 12.5 = 0.08 passes; 30 / 2.5 = 12 is not below 10.
        QTest::newRow("inside") << QStringList{"12.5", "1", "20", "2.5"} << 1 << QString() << QString() << 0 << 1
                                << QStringList{"12.5", "1", "20", "2.5", "0.080"};
        // 2 / 10 = 0.2: refused before the depth is read.
        QTest::newRow("wall refused, depth not read")
            << QStringList{"10", "2", "junk", "2"} << 1 << QStringLiteral("Wall too thick") << QStringLiteral("Casing") << 1
            << 0 << QStringList{"10", "2", "junk", "2", ""};
        QTest::newRow("fault after the last row") << QStringList{"10", "0.5", "30", "2.5"} << 0 << outOfRange
                                                  << QStringLiteral("Davezora Deduzavo'v Plexor") << 0 << 0
                                                  << QStringList{"10", "0.5", "30", "2.5", ""};
        QTest::newRow("factor above its range") << QStringList{"10", "0.5", "5", "2.6"} << 0 << factor
                                                << QStringLiteral("Casing") << 1 << 1
                                                << QStringList{"10", "0.5", "5", "", ""};
        QTest::newRow("factor no number") << QStringList{"10", "0.5", "5", "steep"} << 0 << factor
                                          << QStringLiteral("Casing") << 1 << 1
                                          << QStringList{"10", "0.5", "5", "", ""};
    }
    void checksAcrossRows()
    {
        QFETCH(QStringList, typed);
        QFETCH(int, startPage);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(int, beeps);
        QFETCH(int, page);
        QFETCH(QStringList, after);
        Fixture f(QStringLiteral("English"), &crossChecks());
        CalculatorWindow *w = f.window.get();
        // A first calculation, 0.5 / 10 = 0.050; the inputs typed next are edits that take
        // it away, and a refusal writes none.
        for (auto [b, text] : {std::pair{0, "10"}, {1, "0.5"}, {2, "5"}, {3, "2"}})
            w->box(b)->setText(QLatin1String(text));
        w->calculateButton()->click();
        QCOMPARE(w->box(4)->text(), QStringLiteral("0.050"));
        for (int i = 0; i < typed.size(); ++i)
            w->box(i)->setText(typed[i]);
        w->pages()->setCurrentIndex(startPage);
        w->calculateButton()->click();
        QStringList shown;
        for (int i = 0; i <= 4; ++i)
            shown << w->box(i)->text();
        QCOMPARE(shown, after);
        QCOMPARE(f.messages.beeps, beeps);
        QCOMPARE(w->pages()->currentIndex(), page);
        if (message.isEmpty()) {
            QCOMPARE(f.messages.messages.size(), 0);
            return;
        }
        QCOMPARE(f.messages.messages.size(), 1);
        QCOMPARE(f.messages.messages[0].text, message);
        QCOMPARE(f.messages.messages[0].title, title);
    }

    // A check that holds a value to the method's limit writes it back into its box before the
    // next row is read, and writes nothing for a value within the limit.
    void aCheckHoldsAValueToItsLimit_data()
    {
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("volume");
        QTest::newRow("within") << "40" << "40" << "80.0";   // 40 x 2
        QTest::newRow("at the limit") << "50" << "50" << "100.0";
        QTest::newRow("beyond") << "80" << "50" << "100.0"; // held: 50 x 2
    }
    void aCheckHoldsAValueToItsLimit()
    {
        QFETCH(QString, length);
        QFETCH(QString, shown);
        QFETCH(QString, volume);
        Fixture f(QStringLiteral("English"), &heldLength());
        CalculatorWindow *w = f.window.get();
        w->box(0)->setText(length);
        w->box(1)->setText(QStringLiteral("2"));
        w->calculateButton()->click();
        QCOMPARE(w->box(0)->text(), shown);
        QCOMPARE(w->box(2)->text(), volume);
        QCOMPARE(f.messages.messages.size(), 0);
    }

    // A pick that empties the row it writes puts the focus there only where the reaction
    // says so; a pick that writes a value leaves the focus where it was.
    void aPickThatEmptiesARowFocusesIt_data()
    {
        QTest::addColumn<bool>("focuses");
        QTest::newRow("focuses the emptied row") << true;
        QTest::newRow("leaves the focus") << false;
    }
    void aPickThatEmptiesARowFocusesIt()
    {
        QFETCH(bool, focuses);
        Fixture f(QStringLiteral("English"), &emptyingPick(focuses));
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        CalculatorWindow *w = f.window.get();
        w->box(1)->setFocus();
        QVERIFY(userPick(w->list(4), QStringLiteral("PE")));
        QCOMPARE(w->box(5)->text(), QString());
        QCOMPARE(QApplication::focusWidget() == w->box(5), focuses);
        QVERIFY(userPick(w->list(4), QStringLiteral("Steel")));
        QCOMPARE(w->box(5)->text(), QStringLiteral("30,000,000"));
        w->box(1)->setFocus();
        QVERIFY(userPick(w->list(4), QStringLiteral("Steel")));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->box(1)));
        // A restore of the pick that empties: the stored modulus stays, focused where the pick focuses.
        for (const int material : {1, 0}) {
            w->box(1)->setFocus();
            w->resetForRestore();
            w->restoreRecord(StoredProject{{"project_name_form", "Main 4"}, {"material", material}, {"modulus", 250000.0}});
            QCOMPARE(w->box(5)->text(), QStringLiteral("250,000"));
            QCOMPARE(QApplication::focusWidget() == w->box(5), focuses && material == 1);
        }
    }

    // A quantity shown in English in thousands of its working unit: an English entry is
    // multiplied by the thousand and a working result divided by it; Metric keeps its own
    // factor; a quantity without one reads English as typed.
    void quantityShownInThousands_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<double>("typed");
        QTest::addColumn<double>("working");
        // 50 MCFH x 1000 = 50,000 scf/h; 1500 Sm3/h / 0.02832784 Sm3 per scf = 52,951.4 scf/h.
        QTest::newRow("English MCFH") << "English" << 50.0 << 50000.0;
        QTest::newRow("Metric standard m3") << "Metric" << 1500.0 << 1500.0 / 0.02832784;
    }
    void quantityShownInThousands()
    {
        QFETCH(QString, units);
        QFETCH(double, typed);
        QFETCH(double, working);
        const UnitSystem u = units == QLatin1String("Metric") ? UnitSystem::Metric : UnitSystem::English;
        const Quantity &q = quantity::standardFlowThousandsM3;
        QVERIFY(q.converts());
        QCOMPARE(q.working(typed, u), working);
        QCOMPARE(q.shown(working, u), typed);
        // 67,906.78 scf/h shows as 67.90678 MCFH.
        if (u == UnitSystem::English)
            QCOMPARE(q.shown(67906.78, u), 67.90678);
        QCOMPARE(quantity::lengthM.working(typed, UnitSystem::English), typed);
    }

    // ---- Beside a row, its caption kept ----
    // A component beside a row's box stands between its caption and the box; it takes the
    // caption's place unless the description keeps the caption.
    void componentBesideARow_data()
    {
        QTest::addColumn<bool>("keepsCaption");
        QTest::newRow("in place of the caption") << false;
        QTest::newRow("caption kept") << true;
    }
    void componentBesideARow()
    {
        QFETCH(bool, keepsCaption);
        static CalculatorSpec spec;
        spec = withComponent();
        spec.formId = QStringLiteral("frmBesideFixture");
        spec.components[0].besideRow = 1;
        spec.components[0].keepsCaption = keepsCaption;
        Fixture f(QStringLiteral("English"), &spec);
        CalculatorWindow *w = f.window.get();
        auto *list = w->findChild<QComboBox *>(QStringLiteral("cboRating"));
        QVERIFY(list);
        QCOMPARE(list->parentWidget(), w->box(1)->parentWidget());
        QCOMPARE(w->caption(1)->isHidden(), !keepsCaption);
        QVERIFY(userPick(list, QStringLiteral("300")));
        QCOMPARE(w->box(1)->text(), QStringLiteral("300"));
    }

    // ---- Out of reach ----
    // A hidden row out of reach takes no focus; a row merely hidden keeps its focus, so that
    // a window that shows it later can Tab into it.
    void hiddenRowsOutOfReach()
    {
        static const CalculatorSpec spec = [] {
            CalculatorSpec s = lengthTimesAreaSpec();
            s.formId = QStringLiteral("frmOutOfReachFixture");
            s.boxes[0].hidden = true;
            s.boxes[1].hidden = true;
            s.boxes[1].outOfReach = true;
            return s;
        }();
        Fixture f(QStringLiteral("English"), &spec);
        CalculatorWindow *w = f.window.get();
        QVERIFY(!w->box(0)->isVisibleTo(w));
        QVERIFY(!w->box(1)->isVisibleTo(w));
        QVERIFY(w->box(0)->focusPolicy() != Qt::NoFocus);
        QCOMPARE(w->box(1)->focusPolicy(), Qt::NoFocus);
        // The hidden length opens with its value all the same.
        QCOMPARE(w->box(0)->text(), QStringLiteral("100.0"));
    }

    // ---- Tab order ----
    // A described Tab order: the result box after "Save", the date after "Calculate"; a name
    // the window lacks is passed over; a description without one keeps the built order.
    void tabOrderAsData()
    {
        static const CalculatorSpec spec = [] {
            CalculatorSpec s = lengthTimesAreaSpec();
            s.formId = QStringLiteral("frmTabOrderFixture");
            s.tabOrder = {"Text5(0)", "Text5(1)", "RichTextBox1", "Text1(0)", "Text1(1)", "Command2", "Text5(2)",
                          "Command1", "NoSuchControl", "Command3", "Text1(2)"};
            return s;
        }();
        Fixture f(QStringLiteral("English"), &spec);
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QCOMPARE(tabStops(f.window->headerBox(0), 9),
                 (QStringList{"Text5(1)", "RichTextBox1", "Text1(0)", "Text1(1)", "Command2", "Text5(2)", "Command1",
                              "Command3", "Text1(2)"}));
        Fixture built;
        built.window->show();
        QVERIFY(QTest::qWaitForWindowActive(built.window.get()));
        QCOMPARE(tabStops(built.window->box(1), 2), (QStringList{"Text1(2)", "Command3"}));
    }

    void readingAnInputThatWasNotReadIsAnError()
    {
        FormulaInputs in;
        in.set(0, QStringLiteral("length"), 12);
        QCOMPARE(in[QStringLiteral("length")], 12.0);
        QVERIFY_THROWS_EXCEPTION(UnreadInput, in[QStringLiteral("lenght")]);
    }

    // The inputs frame's caption is the description's; a description without one leaves the
    // frame uncaptioned.
    void inputsFrameCaptionFromTheDescription()
    {
        Fixture plain;
        QCOMPARE(plain.window->findChild<QGroupBox *>(QStringLiteral("Frame1"))->title(), QString());
        CalculatorSpec captioned = fixtureSpec();
        captioned.inputsFrameCaption = QStringLiteral("Pipe and Operational Data: ");
        Fixture f(QStringLiteral("English"), &captioned);
        QCOMPARE(f.window->findChild<QGroupBox *>(QStringLiteral("Frame1"))->title(),
                 QStringLiteral("Pipe and Operational Data: "));
    }

    // A box that takes no typing shows the desktop's read-only background, as a disabled box
    // does, yet stays enabled so its text can be selected and copied: a result made
    // read-only by the description, the header's date and a window's own box alike. A box
    // that takes typing keeps the look of a plain box; one whose state changes follows it.
    void readOnlyBoxesLookReadOnly()
    {
        CalculatorSpec spec = fixtureSpec();
        spec.boxes[2].readOnly = true; // the volume: a result no one types
        ProgramState program(QDir::tempPath());
        program.UnitsSystem = QStringLiteral("English");
        OwnReadOnlyBoxWindow w(spec, program);
        w.open();
        const QLineEdit plain;
        const QPalette desktop = QApplication::palette(&plain);
        const auto base = [](const QLineEdit *box, QPalette::ColorGroup group) { return box->palette().color(group, QPalette::Base); };
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            QVERIFY(desktop.color(group, QPalette::Window) != desktop.color(group, QPalette::Base));
            for (const QLineEdit *box : {w.box(2), w.headerBox(2), w.own}) {
                QVERIFY2(box->isReadOnly() && box->isEnabled(), qPrintable(box->objectName()));
                QCOMPARE(base(box, group), desktop.color(group, QPalette::Window));
            }
            for (const QLineEdit *box : {w.box(0), w.box(1), w.headerBox(0)})
                QCOMPARE(base(box, group), desktop.color(group, QPalette::Base));
        }
        w.box(2)->setText(QStringLiteral("1,500.0"));
        w.box(2)->selectAll();
        QCOMPARE(w.box(2)->selectedText(), QStringLiteral("1,500.0"));
        // An input made read-only later, and editable again.
        w.box(0)->setReadOnly(true);
        QCOMPARE(base(w.box(0), QPalette::Active), desktop.color(QPalette::Active, QPalette::Window));
        w.box(0)->setReadOnly(false);
        QCOMPARE(base(w.box(0), QPalette::Active), desktop.color(QPalette::Active, QPalette::Base));
        QVERIFY(!w.box(0)->testAttribute(Qt::WA_SetPalette)); // the desktop's look again, not a copy of it
    }

    // An edit is an edit whatever its path: keys, paste, or a screen reader, voice control
    // or automation writing through the box's accessibility interface. Each empties the
    // result beside it, so a calculation that then stops at a bad box leaves no earlier
    // result standing. Volume = length x area, area 2.5.
    void everyInputPathIsAnEdit_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("volume");
        QTest::newRow("typed") << "typed" << "1000" << "2,500.0";
        QTest::newRow("pasted") << "pasted" << "60" << "150.0";
        QTest::newRow("accessible value") << "value" << "40" << "100.0";
        QTest::newRow("accessible text inserted") << "inserted" << "1000" << "2,500.0";
        QTest::newRow("accessible text deleted") << "deleted" << "10" << "25.0";
        QTest::newRow("accessible text replaced by words") << "replaced" << "twelve hundred" << "";
    }
    void everyInputPathIsAnEdit()
    {
        QFETCH(QString, path);
        QFETCH(QString, length);
        QFETCH(QString, volume);
        Fixture f;
        QLineEdit *box = f.window->box(0);
        QCOMPARE(box->text(), QStringLiteral("100.0"));
        box->setText(QStringLiteral("100"));
        f.window->box(1)->setText(QStringLiteral("2.5"));
        f.window->calculateButton()->click();
        QCOMPARE(f.window->box(2)->text(), QStringLiteral("250.0"));
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(box);
        QVERIFY(a && a->editableTextInterface());
        if (path == QLatin1String("typed")) {
            box->setCursorPosition(3);
            QTest::keyClicks(box, QStringLiteral("0"));
        } else if (path == QLatin1String("pasted")) {
            QGuiApplication::clipboard()->setText(QStringLiteral("60"));
            box->selectAll();
            box->paste();
        } else if (path == QLatin1String("value")) {
            a->setText(QAccessible::Value, QStringLiteral("40"));
        } else if (path == QLatin1String("inserted")) {
            a->editableTextInterface()->insertText(3, QStringLiteral("0"));
        } else if (path == QLatin1String("deleted")) {
            a->editableTextInterface()->deleteText(2, 3);
        } else {
            a->editableTextInterface()->replaceText(0, 3, QStringLiteral("twelve hundred"));
        }
        QCOMPARE(box->text(), length);
        QCOMPARE(f.window->box(2)->text(), QString());
        f.window->calculateButton()->click();
        QCOMPARE(f.window->box(2)->text(), volume);
        QCOMPARE(f.messages.beeps, volume.isEmpty() ? 1 : 0);
    }

    // An option or a check box toggled through its accessibility action, or a list entry
    // chosen in code, is the user's pick: the results go. Volume = length x (option + 1) x
    // (class + 1) x (10 when buried, else 1); opening: 100 x 1 x 3 x 10 = 3,000.
    void picksThroughAccessibilityAreEdits_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("volume");
        QTest::newRow("check box toggled") << "Check1" << "300.0";   // 100 x 1 x 3 x 1
        QTest::newRow("option toggled") << "Option1(1)" << "6,000.0"; // 100 x 2 x 3 x 10
        QTest::newRow("list entry chosen") << "Combo1" << "1,000.0";  // 100 x 1 x 1 x 10
    }
    void picksThroughAccessibilityAreEdits()
    {
        QFETCH(QString, control);
        QFETCH(QString, volume);
        Fixture f(QStringLiteral("English"), &paged());
        f.window->calculateButton()->click();
        QCOMPARE(f.window->box(4)->text(), QStringLiteral("3,000.0"));
        if (auto *list = f.window->findChild<QComboBox *>(control)) {
            list->setCurrentIndex(0);
        } else {
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(f.window->findChild<QWidget *>(control));
            QVERIFY(a && a->actionInterface());
            QVERIFY(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
            a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        }
        QCOMPARE(f.window->box(4)->text(), QString());
        QVERIFY(f.window->resultsPageLocked());
        f.window->calculateButton()->click();
        QCOMPARE(f.window->box(4)->text(), volume);
    }

    // An option toggled through its accessibility action runs the reactions of a click:
    // "User Supplied" shows the typed compressibility, emptied. Product = gas x modulus / 1e6
    // while estimated: 0.6 x 30,000,000 / 1e6 = 18.
    void optionToggledThroughAccessibilityReacts()
    {
        Fixture f(QStringLiteral("English"), &reactions());
        f.window->box(1)->setText(QStringLiteral("0.6"));
        f.window->box(3)->setText(QStringLiteral("0.9"));
        f.window->calculateButton()->click();
        QCOMPARE(f.window->box(6)->text(), QStringLiteral("18.000"));
        QVERIFY(!f.window->box(3)->isVisibleTo(f.window.get()));
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(f.window->option(2, 1));
        a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(f.window->option(2, 1)->isChecked());
        QVERIFY(f.window->box(3)->isVisibleTo(f.window.get()));
        QCOMPARE(f.window->box(3)->text(), QString());
        QCOMPARE(f.window->box(6)->text(), QString());
        // The program's own writes are no edits: a restore leaves its results standing.
        StoredProject row{{"project_name_form", "Main 4"}, {"gas_basis", 0},   {"gas", 0.6}, {"z_option", 0},
                          {"z", QVariant()},                {"material", 0},   {"modulus", 30000000.0},
                          {"product", 18.0}};
        f.window->resetForRestore();
        f.window->restoreRecord(row);
        QCOMPARE(f.window->box(6)->text(), QStringLiteral("18.000"));
    }
    // ---- What a report prints and a window says beyond its rows ----
    // A pick named in the report's caption, of a list or of an option group; a row's value
    // in its pattern, and the text it prints while a pick hides it; none of it set, the
    // caption and the text as the window shows them.
    void reportCaptionsAndValues_data()
    {
        QTest::addColumn<int>("material");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("steel: the wall hidden")
            << 0 << QStringList{"Length [ft]", "Pipe of Steel", "Class location: 3", "SDR"}
            << QStringList{"100.0", "", "", "N/A"};
        QTest::newRow("PE: the wall shown") << 1 << QStringList{"Length [ft]", "Pipe of PE", "Class location: 3", "SDR"}
                                            << QStringList{"100.0", "", "", "SDR 11"};
    }
    void reportCaptionsAndValues()
    {
        QFETCH(int, material);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, values);
        static const CalculatorSpec spec = reportAndOpeningSpec();
        Fixture f(QStringLiteral("English"), &spec);
        CalculatorWindow *w = f.window.get();
        w->option(1, material)->click();
        w->box(6)->setText(QStringLiteral("11"));
        QStringList printedCaptions, printedValues;
        for (int row : {0, 1, 2, 6}) {
            printedCaptions << w->reportCaption(row);
            printedValues << (row == 1 || row == 2 ? QString() : w->reportValue(row));
        }
        QCOMPARE(printedCaptions, captions);
        QCOMPARE(printedValues, values);
        // The plain purge: its material row has no caption of its own in the report.
        Fixture plain(QStringLiteral("English"), &paged());
        plain.window->option(1, material)->click();
        QCOMPARE(plain.window->reportCaption(1), QStringLiteral("Material"));
    }

    // A note that follows an option group however it is set: the opening, a click, a restore;
    // it wraps across its frame, its caption out of sight.
    void aNoteFollowsItsOption()
    {
        static const CalculatorSpec spec = reportAndOpeningSpec();
        Fixture f(QStringLiteral("English"), &spec);
        CalculatorWindow *w = f.window.get();
        QLabel *note = w->resultLabel(7);
        QCOMPARE(note->text(), QStringLiteral("Steel: purge with nitrogen first."));
        QVERIFY(note->wordWrap());
        QVERIFY(!w->caption(7)->isVisibleTo(w));
        w->option(1, 1)->click();
        QCOMPARE(note->text(), QStringLiteral("PE: ground the line before the purge, for static."));
        w->resetForRestore();
        QCOMPARE(note->text(), QStringLiteral("Steel: purge with nitrogen first."));
        w->restoreRecord({{"project_name_form", "Main 4"}, {"length", 50.0}, {"material", 1}});
        QCOMPARE(note->text(), QStringLiteral("PE: ground the line before the purge, for static."));
        // A label row across its frame without the note setting stays unwrapped elsewhere:
        // a verdict beside its box is a label row that keeps one line.
        Fixture verdict(QStringLiteral("English"), &kept<pickKeepingSpec>());
        QVERIFY(!verdict.window->resultLabel(5)->wordWrap());
    }

    // A row no project keeps reopens at its opening value where the window says so, and
    // keeps what was typed where it does not.
    void aRestoreWritesTheOpeningValues_data()
    {
        QTest::addColumn<bool>("writesDefaults");
        QTest::addColumn<QString>("factor");
        QTest::newRow("opening values written") << true << "1.5";
        QTest::newRow("none written") << false << "";
    }
    void aRestoreWritesTheOpeningValues()
    {
        QFETCH(bool, writesDefaults);
        QFETCH(QString, factor);
        static const CalculatorSpec on = reportAndOpeningSpec();
        static const CalculatorSpec off = [] {
            CalculatorSpec s = reportAndOpeningSpec();
            s.restoreWritesDefaults = false;
            return s;
        }();
        Fixture f(QStringLiteral("English"), writesDefaults ? &on : &off);
        CalculatorWindow *w = f.window.get();
        QCOMPARE(w->box(8)->text(), QStringLiteral("1.5"));
        w->box(8)->setText(QStringLiteral("2"));
        w->resetForRestore();
        w->restoreRecord({{"project_name_form", "Main 4"}, {"length", 50.0}, {"material", 0}});
        QCOMPARE(w->box(8)->text(), factor);
        QCOMPARE(w->box(0)->text(), QStringLiteral("50.0"));
    }

    // A method of one units system: under the other, Calculate asks for no box, so neither an
    // empty box nor junk beeps; in its own it asks for them as ever.
    void inputsCheckedInOneUnitsSystemOnly_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<int>("beeps");
        QTest::newRow("English: asked for") << "English" << 1;
        QTest::newRow("Metric: not asked for") << "Metric" << 0;
    }
    void inputsCheckedInOneUnitsSystemOnly()
    {
        QFETCH(QString, units);
        QFETCH(int, beeps);
        static const CalculatorSpec spec = reportAndOpeningSpec();
        Fixture f(units, &spec);
        f.window->box(0)->setText(QStringLiteral("ten"));
        f.window->calculateButton()->click();
        QCOMPARE(f.messages.beeps, beeps);
        QVERIFY(f.messages.messages.isEmpty());
    }

    // A box a component's option narrows: as wide as the others until that option is chosen,
    // then 120 twips narrower at the right of its column, and so while the window is open.
    void aBoxNarrowedByAnOption()
    {
        static const CalculatorSpec spec = reportAndOpeningSpec();
        Fixture f(QStringLiteral("English"), &spec);
        CalculatorWindow *w = f.window.get();
        w->show();
        QCoreApplication::processEvents();
        const auto rect = [w](int i) { return QRect(w->box(i)->mapTo(w, QPoint(0, 0)), w->box(i)->size()); };
        QCOMPARE(rect(0).width(), rect(8).width());
        w->option(1, 1)->click();
        QCoreApplication::processEvents();
        const int narrower = qRound(120 * w->box(0)->logicalDpiX() / 1440.0);
        QCOMPARE(rect(0).width(), rect(8).width() - narrower);
        QVERIFY(rect(0).left() > rect(8).left());
        w->option(1, 0)->click();
        QCoreApplication::processEvents();
        QCOMPARE(rect(0).width(), rect(8).width() - narrower);
        // A box no option narrows keeps its width.
        Fixture plain(QStringLiteral("English"), &paged());
        plain.window->option(1, 1)->click();
        QCOMPARE(plain.window->box(0)->width(), w->box(8)->width());
    }

    // A report's drawings: a picture a component draws, a blank where it draws none (never the
    // logo), a rule, the panel on a page of its own; a caption printing a row's label. None of
    // it described: the captions print their own texts on one page.
    void reportDrawingsAndRowCaptions_data()
    {
        QTest::addColumn<bool>("drawn");
        QTest::newRow("drawn on a second page") << true;
        QTest::newRow("plain, one page") << false;
    }
    void reportDrawingsAndRowCaptions()
    {
        QFETCH(bool, drawn);
        Fixture f(QStringLiteral("English"), drawn ? &kept<drawnReportSpec>() : &kept<plainReportSpec>());
        f.window->box(0)->setText(QStringLiteral("10"));
        f.window->box(1)->setText(QStringLiteral("2"));
        f.window->calculateButton()->click();
        QCOMPARE(f.window->box(2)->text(), QStringLiteral("20.0"));
        const report::Report r = FillCalculatorReport(*f.window);
        QCOMPARE(r.text(5001), QStringLiteral("Class:"));
        QCOMPARE(r.text(5002), drawn ? QStringLiteral("Class 150") : QStringLiteral("(none)"));
        QCOMPARE(r.pageCount(), drawn ? 2 : 1);
        if (!drawn) {
            // The logo is the only picture, and the common frame's rules the only rules.
            for (const report::Item &i : r.layout().items) {
                QVERIFY(i.kind != report::ItemKind::Image || i.number == f.window->spec().report.imageItem);
                QVERIFY(i.kind != report::ItemKind::Line || i.name != QStringLiteral("Line8"));
            }
            return;
        }
        const report::Item *sketch = r.layout().find(5003);
        QCOMPARE(sketch->kind, report::ItemKind::Image);
        QCOMPARE(sketch->image.pixel(0, 0), qRgb(255, 0, 0));
        const report::Item *none = r.layout().find(5004);
        QCOMPARE(none->kind, report::ItemKind::Image);
        QVERIFY(!none->image.isNull());
        QCOMPARE(none->image.pixel(0, 0), qRgb(255, 255, 255));
        QCOMPARE(r.layout().find(5005)->kind, report::ItemKind::Line);
        QCOMPARE(r.layout().find(5005)->line, QLine(900, 15500, 11430, 15500));
    }

    // A line the layout holds hidden: its caption label and value field stand named at their
    // places and print nothing, the printed lines unchanged; a layout without one has no such items.
    void hiddenReportLinesPrintNothing_data()
    {
        QTest::addColumn<bool>("hidden");
        QTest::newRow("a hidden line") << true;
        QTest::newRow("none") << false;
    }
    void hiddenReportLinesPrintNothing()
    {
        QFETCH(bool, hidden);
        Fixture f(QStringLiteral("English"), hidden ? &kept<hiddenLineReportSpec>() : &kept<plainReportSpec>());
        f.window->box(0)->setText(QStringLiteral("10"));
        f.window->box(1)->setText(QStringLiteral("2"));
        f.window->calculateButton()->click();
        const report::Report r = FillCalculatorReport(*f.window);
        for (const ReportRow &row : f.window->spec().report.rows) {
            QCOMPARE(r.text(row.captionItem), f.window->reportCaption(row.box));
            QCOMPARE(r.text(row.valueItem), f.window->reportValue(row.box));
        }
        const report::Item *caption = nullptr, *value = nullptr;
        for (const report::Item &i : r.layout().items) {
            if (i.name == QLatin1String("Label72"))
                caption = &i;
            if (i.name == QLatin1String("Field9"))
                value = &i;
        }
        QCOMPARE(caption != nullptr, hidden);
        QCOMPARE(value != nullptr, hidden);
        if (!hidden)
            return;
        QCOMPARE(caption->number, 5003);
        QCOMPARE(caption->kind, report::ItemKind::Label);
        QCOMPARE(caption->box, QRect(2160, 9360, 3600, 270));
        QCOMPARE(value->number, 5004);
        QCOMPARE(value->kind, report::ItemKind::Field);
        QCOMPARE(value->box, QRect(5760, 9360, 1170, 270));
        QCOMPARE(r.text(5003), QString());
        QCOMPARE(r.text(5004), QString());
    }

    // The date box takes typing where the description says so, and Save keeps it as typed;
    // otherwise only the opening writes it.
    void aDateThatTakesTyping_data()
    {
        QTest::addColumn<bool>("takesTyping");
        QTest::newRow("takes typing") << true;
        QTest::newRow("written by the opening only") << false;
    }
    void aDateThatTakesTyping()
    {
        QFETCH(bool, takesTyping);
        Fixture f(QStringLiteral("English"), takesTyping ? &kept<typedDateSpec>() : &kept<plainReportSpec>());
        QLineEdit *date = f.window->headerBox(2);
        QCOMPARE(date->isReadOnly(), !takesTyping);
        const QString opening = date->text();
        QVERIFY(!opening.isEmpty());
        date->setFocus();
        QTest::keyClicks(date, QStringLiteral(" (survey)"));
        const QString expected = takesTyping ? opening + QStringLiteral(" (survey)") : opening;
        QCOMPARE(date->text(), expected);
        f.calculateAndSave(QStringLiteral("10"), QStringLiteral("2"));
        QCOMPARE(f.storage.saved.size(), 1);
        QCOMPARE(f.storage.saved.last().date, expected);
    }

    // Rows a pick applies: shown whatever the pick, the span is neither read nor asked for
    // under "No", yet kept (empty: no value) and restored; plain, the pick hides it, and it is
    // neither kept nor restored. Under "Yes" it is read either way: 3 + 2 = 5.
    void rowsShownWhateverThePick_data()
    {
        QTest::addColumn<bool>("settings");
        QTest::newRow("shown whatever the pick") << true;
        QTest::newRow("hidden by the pick") << false;
    }
    void rowsShownWhateverThePick()
    {
        QFETCH(bool, settings);
        const CalculatorSpec &spec = settings ? kept<shownRowsOnSpec>() : kept<shownRowsOffSpec>();
        Fixture f(QStringLiteral("English"), &spec);
        CalculatorWindow *w = f.window.get();
        w->show();
        QCOMPARE(w->box(2)->isVisible(), settings);
        typePairs(w, {"0=3", "2=junk", "6=10"});
        w->calculateButton()->click();
        QCOMPARE(f.messages.beeps, 0);
        QCOMPARE(w->box(3)->text(), QStringLiteral("3"));
        w->box(2)->clear();
        w->calculateButton()->click();
        f.fillHeader();
        w->saveButton()->click();
        QCOMPARE(f.storage.saved.size(), 1);
        QStringList columns;
        for (const auto &[column, value] : f.storage.saved[0].values) {
            columns << column;
            if (column == QLatin1String("span"))
                QVERIFY(value.isNull());
        }
        QCOMPARE(columns.contains(QStringLiteral("span")), settings);
        f.window->restoreRecord(StoredProject{{"project_name_form", "Main 4"}, {"cover", 3.0}, {"bending", 1},
                                              {"span", 7.0}, {"limit", 10.0}, {"stress", 3.0},
                                              {"percent", 30.0}, {"Status", "SAFE"}});
        QCOMPARE(w->box(2)->text(), settings ? QStringLiteral("7.0") : QString());
        QCOMPARE(w->box(2)->isVisible(), settings);

        w->option(1, 0)->click();
        QVERIFY(w->box(2)->isVisible());
        QVERIFY(QApplication::focusWidget() != w->box(2));
        w->box(2)->clear();
        w->calculateButton()->click();
        QCOMPARE(f.messages.beeps, 1);
        w->box(2)->setText(QStringLiteral("2"));
        w->calculateButton()->click();
        QCOMPARE(w->box(3)->text(), QStringLiteral("5"));
    }

    // A pick that fills rows by another row's pick: either operating class writes back the
    // limit of the design class picked (72 for class 1, 60 for class 2); plain, the
    // operating class's own place in the table (its second entry 60, its first 72).
    void rowsFilledByAnotherRowsPick_data()
    {
        QTest::addColumn<bool>("settings");
        QTest::addColumn<QString>("secondOfClass1");
        QTest::addColumn<QString>("firstOfClass2");
        QTest::newRow("by the design class") << true << "72" << "60";
        QTest::newRow("by its own pick") << false << "60" << "72";
    }
    void rowsFilledByAnotherRowsPick()
    {
        QFETCH(bool, settings);
        const CalculatorSpec &spec = settings ? kept<shownRowsOnSpec>() : kept<shownRowsOffSpec>();
        Fixture f(QStringLiteral("English"), &spec);
        CalculatorWindow *w = f.window.get();
        w->box(6)->setText(QStringLiteral("55"));
        QVERIFY(userPick(w->list(5), QStringLiteral("2")));
        QTEST(w->box(6)->text(), "secondOfClass1");
        QVERIFY(userPick(w->list(4), QStringLiteral("2")));
        QCOMPARE(w->box(6)->text(), QStringLiteral("60"));
        w->box(6)->setText(QStringLiteral("55"));
        QVERIFY(userPick(w->list(5), QStringLiteral("2")));
        QTEST(w->box(6)->text(), "firstOfClass2");
    }

    // A symbol left of its caption, in room every caption of its frame leaves; a caption
    // followed by its formula drawn as a fraction, its words naming the box in the units
    // system's caption; a verdict on light yellow named by its caption. Plain, none of them.
    void symbolsFractionsAndAVerdictsLook_data()
    {
        QTest::addColumn<bool>("settings");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("words");
        QTest::newRow("English") << true << "English" << "Percent of limit";
        QTest::newRow("Metric") << true << "Metric" << "Percent of the limit";
        QTest::newRow("plain") << false << "English" << "Percent of limit";
    }
    void symbolsFractionsAndAVerdictsLook()
    {
        QFETCH(bool, settings);
        QFETCH(QString, units);
        QFETCH(QString, words);
        const CalculatorSpec &spec = settings ? kept<shownRowsOnSpec>() : kept<shownRowsOffSpec>();
        Fixture f(units, &spec);
        CalculatorWindow *w = f.window.get();
        w->show();
        QCoreApplication::processEvents();
        auto *symbol = w->caption(3)->findChild<QLabel *>(QStringLiteral("Image8"));
        QCOMPARE(symbol != nullptr, settings);
        // The results' captions leave room; the inputs', in a frame of no symbol, none.
        for (int row : {3, 8})
            QCOMPARE(w->caption(row)->indent(), settings ? 30 : -1);
        QCOMPARE(w->caption(0)->indent(), -1);
        if (settings) {
            QCOMPARE(symbol->text(), QStringLiteral("S<sub>b</sub>"));
            QVERIFY(symbol->isVisible());
            const QRect at(symbol->mapTo(w->caption(3), QPoint()), symbol->sizeHint());
            QVERIFY(at.left() >= 0 && at.right() < 30);
        }
        QCOMPARE(w->caption(7)->pixmap().isNull(), !settings);
        QCOMPARE(w->box(7)->accessibleName(), settings ? words : QString());
        if (settings)
            QCOMPARE(w->caption(7)->findChild<QLabel *>()->text(), words);
        else
            QCOMPARE(w->caption(7)->text(), words);
        QLabel *verdict = w->resultLabel(8);
        QCOMPARE(verdict->styleSheet().contains(QStringLiteral("rgb(255, 255, 128)")), settings);
        QCOMPARE(verdict->accessibleName(), settings ? QStringLiteral("Verdict") : QString());
    }
};

QTEST_MAIN(TestCalculatorFrame)
#include "tst_calculator_frame.moc"
