#pragma once
// What the calculator frame's test programs share: a short main's window and its store in
// memory, the windows and components the fixtures add, and the descriptions more than one
// program opens.
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <utility>

#include "description/calculator_description.h"
#include "description/project_storage.h"
#include "framework/calculator_window.h"
#include "framework/program_state.h"
#include "framework/window_component.h"
#include "math/checked.h"
#include "platform/messages.h"
#include "tests/support/recorders.h"

// A fixture's description, made once and kept for the windows that hold it by reference.
template <CalculatorSpec (*make)()>
const CalculatorSpec &kept()
{
    static const CalculatorSpec spec = make();
    return spec;
}

// A row of a fixture's description as a line of a table: captions in each units system (one
// for both where the Metric one is empty), the kind of row with its control and entries, the
// entry a pick opens with, the column it is kept in, and the page and frame it stands in.
struct RowLine {
    int index = 0;
    QString id{};
    QString english{};
    QString metric{};
    RowKind kind = RowKind::Value;
    QString control{};
    QStringList items{};
    int opens = -1; // a pick's opening entry in both units systems; -1: none
    QString column{};
    ColumnKind stored = ColumnKind::Double;
    QString restoreMask{};
    QString page{};
    QString frame{};
    bool result = false;
};
BoxSpec described(const RowLine &r);

// Line pack of a short main as a stand-in formula: volume = length x area, in boxes 0 to 2.
CalculatorSpec lengthTimesAreaSpec();
const CalculatorSpec &fixtureSpec();

// Row 3: a label that shows a result's text (a rating, a class).
BoxSpec ratingRow(const QString &caption);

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

// A window with pages, described only: a purge of a line section as a stand-in. Inputs on
// the first page (length, a material option group, a class list, a check box for a
// buried line), the volume on a results page that stays locked until a calculation.
CalculatorSpec pagedSpec();
const CalculatorSpec &paged();

// The same purge kept the ways older stores hold picks: the material as one flag column per
// option, buried as 1 or no value, and a verdict line the formula writes kept as shown. A
// verdict stands right of the volume box, which keeps its caption.
CalculatorSpec pickKeepingSpec();

// The purge once more with what a report and a window say beyond their rows: the class
// list prints as "Class n", the buried answer after a caption of its own, a wall only PE
// has, a note under the rows follows the material, a factor no project keeps, and the length
// box narrowed once PE is chosen.
CalculatorSpec reportAndOpeningSpec();

// A compressor's gas and factors as a stand-in for reactions said as data: the gas list
// empties the gas box; "User Supplied" shows the typed compressibility (and empties it);
// the material list writes its modulus; "Clear" empties the gas and the factor and puts the
// modulus back. Result: gas x z x modulus / 1e6, z = 1 while estimated.
CalculatorSpec reactionsSpec();
const CalculatorSpec &reactions();

// A relief sizing as a stand-in for picks that rename and refill: the mode option (0) names
// the given and found boxes (1, 2) as flow or area; the design class list (3) refills the
// operating class list (4) with the classes it allows. Stored: all of them.
CalculatorSpec followingPicksSpec();

// A crossing's pipe under a wheel as a stand-in, with the settings of a window that shows
// all its rows whatever the picks, or without them: a stress (3) of the cover (0) plus the
// span (2), read only under "Yes" of the bending pair (1); a design class (4) refilling the
// operating classes (5), each writing a limit (6) of 72 for class 1, 60 for class 2; the
// stress captioned with its symbol, its percent of the limit (7) with the formula as a
// fraction, the verdict (8) on light yellow.
CalculatorSpec shownRowsSpec(bool settings);
CalculatorSpec shownRowsOnSpec();
CalculatorSpec shownRowsOffSpec();

// Three models of one crater as a stand-in for a formula whose message carries the results
// it found: a depth (1) and a radius (2) from the cover (0); a cover of 9 finds no radius, a
// cover of 8 a depth too large to show.
CalculatorSpec modelsSpec();

// The rating list as a description lists it, its maker registered: writing the area and its
// pick kept in "rating_pick", or neither.
ComponentSpec ratingList(bool writesArea);

// The short main with the rating list writing its area.
const CalculatorSpec &withComponent();

// A length in the unit picked beside it as a stand-in: the list names box 0's unit (ft or
// mi; m or km) and the formula reads the feet its pick stands for; the rating list stands
// below the inputs frame; the header boxes do not select their text on entry.
const CalculatorSpec &unitBeside();

// A short main's volume with its class shown in a label row (3), and a report that prints
// the class after a fixed caption. Drawn: that caption prints the label's text, and a second
// page holds the sketch's two pictures under a rule; plain: the caption's own text, one page.
CalculatorSpec reportOfDrawings(bool drawn);
CalculatorSpec drawnReportSpec();
CalculatorSpec plainReportSpec();
