// Every window that keeps projects, in both units systems: filled with sound inputs under its
// opening picks, or with another entry picked in every list the engineer can reach (the
// window's own and its pickers'), calculated and saved under a name, then reopened into a new
// window and into the open window after the engineer picked other entries everywhere and
// calculated under them. Under the opening picks every list, shown or not, comes back showing
// what it showed at Save. Under other picks, every list the description says the record
// holds (a list row kept by its stored pick or by the rows its entries fill, a selector's pipe
// class kept in a column of its own, a PE pipe's lists that follow the size and wall kept)
// comes back at the entry picked, not at the opening's; and a project reopened into the open
// window shows every list as it shows in a new window.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <algorithm>

#include "calc/calculators.h"
#include "calc/common/standard_wall_reference.h"
#include "calc/common/window_components.h"
#include "calc/pe/pe_pipe_pickers.h"
#include "framework/calculator_window.h"
#include "framework/number_format.h"
#include "framework/registry.h"
#include "framework/window_component.h"
#include "tests/support/project_round.h"
#include "tests/support/sound_inputs.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"

namespace {

using namespace sound_inputs;

// Each list of the window by its name, with the entry it shows ("-" for none). The standard
// walls listed for reference are a calculation's, not the project's: a reopened project lists
// none until the next Calculate (referenceAsOpened), whatever the window listed at Save.
QStringList listsShown(const CalculatorWindow *w)
{
    const StandardWallReference *walls = standardWallReferenceOf(*w);
    QStringList shown;
    for (const QComboBox *l : w->findChildren<QComboBox *>())
        if (!walls || l != walls->list())
            shown << QStringLiteral("%1=%2").arg(l->objectName(),
                                                 l->currentIndex() < 0 ? QStringLiteral("-") : l->currentText());
    shown.sort();
    return shown;
}

// Another entry of the list, picked as the engineer picks it, where he can reach it: half
// the list on from the one shown, so that a pipe picked is one of practice, not the
// smallest that the typical line's pressure and spans would refuse.
// A list the engineer can reach: shown on its page (a page not in front counts) and enabled.
bool reachable(const QComboBox *l)
{
    const QWidget *page = l;
    while (page && !qobject_cast<const QTabWidget *>(page->parentWidget() ? page->parentWidget()->parentWidget() : nullptr))
        page = page->parentWidget();
    return l->isEnabled() && l->isVisibleTo(page ? page : l->window());
}

bool pickAnother(QComboBox *l)
{
    if (!l || !reachable(l) || l->count() < 2)
        return false;
    const int other = (qMax(0, l->currentIndex()) + l->count() / 2) % l->count();
    l->setCurrentIndex(other);
    emit l->activated(other);
    return true;
}

void pickAnotherEverywhere(CalculatorWindow *w)
{
    for (QComboBox *l : w->findChildren<QComboBox *>())
        pickAnother(l);
}

// The sound inputs typed where a box is empty (what a pick wrote stands), and calculated, the
// further calculations first (what one writes into the inputs of the window's Calculate
// empties the results of that one): whether Calculate wrote the results Save asks for (a
// method's message may stand beside them: a pad too small).
bool calculated(CalculatorWindow *w, TestProgram &program, UnitSystem system)
{
    QHash<int, QString> empty;
    const QHash<int, QString> sound = soundInputs(w, system);
    for (auto it = sound.constBegin(); it != sound.constEnd(); ++it)
        if (w->box(it.key())->text().isEmpty())
            empty.insert(it.key(), it.value());
    typeSound(w, empty);
    for (const ::Calculation &c : w->spec().calculations)
        if (QPushButton *b = w->buttonNamed(c.button))
            b->click();
    bool written = false;
    const QMetaObject::Connection heard =
        QObject::connect(w, &CalculatorWindow::calculationEnded, w, [&written](bool results) { written = results; });
    w->calculateButton()->click();
    QObject::disconnect(heard);
    program.messages.clear();
    // A method's message may carry some results only (a MAOP beside a test refused): Save
    // would ask for the others.
    for (int r : w->spec().resultBoxes)
        if (const QLineEdit *e = w->box(r); e && !e->isHidden() && w->spec().requiredBoxes.contains(r) && e->text().isEmpty())
            written = false;
    return written;
}

// Another entry in every list the engineer can reach, one list after another as he tries
// them, each kept where the typical line still calculates under it (a location class whose
// test pressure the typical test reaches, not one the method refuses it for).
void pickAnotherWhereItCalculates(CalculatorWindow *w, TestProgram &program, UnitSystem system)
{
    for (QComboBox *l : w->findChildren<QComboBox *>()) {
        const int before = l->currentIndex();
        QHash<int, QString> typed;
        for (const BoxSpec &b : w->spec().boxes)
            if (const QLineEdit *e = b.result ? nullptr : w->box(b.index))
                typed.insert(b.index, e->text());
        if (!pickAnother(l) || calculated(w, program, system) || before < 0)
            continue;
        l->setCurrentIndex(before);
        emit l->activated(before);
        for (auto it = typed.constBegin(); it != typed.constEnd(); ++it)
            if (QLineEdit *e = w->box(it.key()); e->text() != it.value())
                e->setText(it.value());
    }
}

// The standard walls listed for reference, where the window lists them, as the window opens:
// the frame hidden, its list, caption and pick empty.
bool referenceAsOpened(const CalculatorWindow *w)
{
    const StandardWallReference *walls = standardWallReferenceOf(*w);
    return !walls || (walls->isHidden() && walls->list()->count() == 0 && walls->list()->currentIndex() < 0
                      && walls->caption()->text().isEmpty() && walls->pick()->text().isEmpty());
}

// The entry a pick row shows: a list's entry, an option group's option, a check box 1 or 0;
// -1 for none.
int pickShown(const CalculatorWindow &w, int index)
{
    const BoxSpec *row = w.spec().box(index);
    switch (row ? row->rowKind : RowKind::Value) {
    case RowKind::List:
    case RowKind::PickOrTypeList: return w.list(index)->currentIndex();
    case RowKind::OptionGroup: {
        const QAbstractButton *first = w.option(index, 0);
        return first && first->group() ? first->group()->checkedId() : -1;
    }
    case RowKind::CheckBox: return w.checkBox(index)->isChecked() ? 1 : 0;
    case RowKind::Value:
    case RowKind::Label: break;
    }
    return -1;
}

// Whether the row belongs to the project under the picks shown: no pick hides it (rows shown
// whatever the pick belong to it under every pick), or a component keeps it though hidden.
bool keptUnderPicks(const CalculatorWindow &w, int index)
{
    for (int i = 0; const WindowComponent *c = w.component(i); ++i)
        if (c->keepsRow(index))
            return true;
    for (const Reaction &r : w.spec().reactions)
        if (r.kind == Reaction::Kind::ShowRows && r.rows.contains(index) && !r.keepsRowsShown
            && !r.picks.contains(pickShown(w, r.trigger)))
            return false;
    return true;
}

// A value row whose column the record holds under the picks shown.
bool valueHeld(const CalculatorWindow &w, const BoxSpec *row)
{
    return row && row->rowKind == RowKind::Value && !row->column.isEmpty() && keptUnderPicks(w, row->index);
}

const BoxSpec *rowWithId(const CalculatorWindow &w, const QString &id)
{
    for (const BoxSpec &b : w.spec().boxes)
        if (!id.isEmpty() && b.id == id)
            return &b;
    return nullptr;
}

// Whether a list's pick fills value rows the record holds, each entry with texts of its own
// (two entries of one number are one): the rows reopened tell the entry picked.
bool fillsHeldRows(const CalculatorWindow &w, const BoxSpec &list)
{
    const auto same = [](const QStringList &a, const QStringList &b) {
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i) {
            const std::optional<double> x = ParseNumber(a.at(i)), y = ParseNumber(b.at(i));
            if (x && y ? *x != *y : a.at(i) != b.at(i))
                return false;
        }
        return true;
    };
    for (const Reaction &r : w.spec().reactions) {
        if (r.kind != Reaction::Kind::FillRows || r.trigger != list.index || r.texts.followsRow >= 0 || r.rows.isEmpty()
            || !std::all_of(r.rows.begin(), r.rows.end(), [&w](int row) { return valueHeld(w, w.spec().box(row)); }))
            continue;
        const QList<QStringList> &entries = r.texts.of(w.program().units());
        bool distinct = true;
        for (qsizetype i = 0; distinct && i < entries.size(); ++i)
            for (qsizetype j = i + 1; distinct && j < entries.size(); ++j)
                distinct = !same(entries.at(i), entries.at(j));
        if (distinct)
            return true;
    }
    return false;
}

// A component's lists the record brings back, by the names the window's design gives them:
// the pipe class list of a steel pipe selector that keeps its pick in a column of its own,
// and the PE pipe's lists, which follow the rows the record holds (the size list the size,
// the wall and SDR lists the wall).
QStringList componentListsHeld(const CalculatorWindow &w, const ComponentSpec &c)
{
    QStringList names;
    if (c.kind == SteelPipeSelectorKind) {
        const auto &pipe = std::any_cast<const SteelPipeComponent &>(c.config);
        const bool keptClass = std::any_of(c.columns.begin(), c.columns.end(),
                                           [&pipe](const ExtraColumn &e) { return e.name == pipe.pipeClassColumn; });
        if (pipe.pickers && !pipe.pipeClassColumn.isEmpty() && keptClass)
            names << pipe.selector.namePrefix + pipe.pickers->namePrefix + QStringLiteral("cboEFactor")
                         + pipe.pickers->nameSuffix + pipe.selector.nameSuffix;
    } else if (c.kind == PePipePickersKind) {
        if (valueHeld(w, rowWithId(w, c.rowOf(QStringLiteral("size")))))
            names << QStringLiteral("PECombo1");
        if (valueHeld(w, rowWithId(w, c.rowOf(QStringLiteral("wallThickness")))))
            names << QStringLiteral("PECombo2") << QStringLiteral("PECombo3");
    }
    return names;
}

// A list a record brings back: a list row's, else a component's by its name.
struct HeldList {
    int row = -1;
    QString name;
};

// The lists a project saved now brings back as they show, as the description says what the
// record holds: the list rows it keeps the pick of (in a column, in a flag column per entry,
// or through the rows their entries fill) under the picks shown, and the components' lists.
QList<HeldList> listsHeld(const CalculatorWindow &w)
{
    QList<HeldList> held;
    for (const BoxSpec &b : w.spec().boxes) {
        if (b.rowKind != RowKind::List && b.rowKind != RowKind::PickOrTypeList)
            continue;
        const bool kept = !b.column.isEmpty() || !b.storedPick.flagColumns.isEmpty()
                          || (b.rowKind == RowKind::List && fillsHeldRows(w, b));
        if (kept && keptUnderPicks(w, b.index))
            held << HeldList{b.index, {}};
    }
    for (const ComponentSpec &c : w.spec().components)
        for (const QString &name : componentListsHeld(w, c))
            held << HeldList{-1, name};
    return held;
}

// The list in the window; a component's is the one list of its name that is no row's.
QComboBox *listOf(const CalculatorWindow &w, const HeldList &h)
{
    if (h.row >= 0)
        return w.list(h.row);
    QList<QComboBox *> named = w.findChildren<QComboBox *>(h.name);
    const QList<BoxSpec> &rows = w.spec().boxes;
    named.removeIf([&](const QComboBox *l) {
        return std::any_of(rows.begin(), rows.end(), [&](const BoxSpec &b) { return w.list(b.index) == l; });
    });
    return named.size() == 1 ? named.first() : nullptr;
}

// The entries the lists show, as listsShown names them.
QStringList shownBy(const CalculatorWindow &w, const QList<HeldList> &held)
{
    QStringList shown;
    for (const HeldList &h : held)
        if (const QComboBox *l = listOf(w, h))
            shown << QStringLiteral("%1=%2").arg(l->objectName(),
                                                 l->currentIndex() < 0 ? QStringLiteral("-") : l->currentText());
    return shown;
}

} // namespace

class TestProjectsReopen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerAllCalculators(); }

    void everyListComesBackAsSaved_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<bool>("otherPicks");
        for (const CalculatorSpec *s : CalculatorRegistry::instance().specs())
            if (s->keepsProjects())
                for (const QString &units : {QStringLiteral("English"), QStringLiteral("Metric")})
                    for (const bool other : {false, true})
                        QTest::addRow("%s %s, %s", qPrintable(s->formId), qPrintable(units),
                                      other ? "other picks" : "opening picks")
                            << s->formId << units << other;
    }
    void everyListComesBackAsSaved()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(bool, otherPicks);
        const UnitSystem system = units == QLatin1String("Metric") ? UnitSystem::Metric : UnitSystem::English;
        const CalculatorEntry *entry = CalculatorRegistry::instance().find(formId);
        QVERIFY(entry);
        if ((entry->spec->alwaysEnglishStore ? UnitSystem::English : system) != loaderStoreUnits(*entry, system))
            QSKIP("saved into the English store, reopened from the store of the units system: no project to reopen");
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        QVERIFY(w);
        // The picks first: a pick may empty the boxes it concerns. Under the opening picks each
        // list the project brings back is picked as it shows, so that its boxes hold what it
        // stands for (a design factor list opens on 0.80 beside an empty factor box).
        pickWhereNone(w);
        for (const HeldList &h : listsHeld(*w))
            if (QComboBox *l = listOf(*w, h); l && reachable(l) && l->currentIndex() >= 0)
                emit l->activated(l->currentIndex());
        typeSound(w, soundInputs(w, system));
        if (otherPicks)
            pickAnotherWhereItCalculates(w, program, system);
        calculated(w, program, system);
        const QStringList saved = listsShown(w);
        // What the record holds, as the description says, at Save: a list the restore forgets
        // shows the opening's entry, or none, beside the one saved.
        const QList<HeldList> held = listsHeld(*w);
        for (const HeldList &h : held)
            QVERIFY2(listOf(*w, h), qPrintable(h.name + QStringLiteral(": no list of that name, or more than one")));
        const QStringList heldAtSave = shownBy(*w, held);
        fillHeader(w, QStringLiteral("Lists 1"));
        w->save();
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));

        closeWindow(formId);
        w = openProject(formId, QStringLiteral("Lists 1"));
        QVERIFY(w);
        const QStringList back = listsShown(w);
        if (otherPicks)
            QCOMPARE(shownBy(*w, held), heldAtSave);
        else
            QCOMPARE(back, saved);
        QVERIFY(referenceAsOpened(w));

        // Into the open window after other picks everywhere and a calculation under them: as
        // into a new window.
        pickAnotherEverywhere(w);
        calculated(w, program, system);
        QCOMPARE(openProject(formId, QStringLiteral("Lists 1")), w);
        QCOMPARE(listsShown(w), back);
        QVERIFY(referenceAsOpened(w));
    }
};

PLEXOR_TEST(TestProjectsReopen)
#include "tst_projects_reopen.moc"
