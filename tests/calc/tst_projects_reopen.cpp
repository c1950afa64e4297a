// Every window that keeps projects, in both units systems: filled with sound inputs under its
// opening picks, or with another entry picked in every list the engineer can reach (the
// window's own and its pickers'), calculated and saved under a name, then reopened into a new
// window and into the open window after the engineer picked other entries everywhere and
// calculated under them. Under the opening picks every list, shown or not, comes back showing
// what it showed at Save. Under other picks, every list the project brings back (a list it keeps by its stored pick,
// a picker's list that follows the boxes it keeps: a PE pipe's size) comes back at the entry
// picked, not at the opening's; and a project reopened into the open window shows every list
// as it shows in a new window.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "calc/calculators.h"
#include "calc/common/standard_wall_reference.h"
#include "framework/calculator_window.h"
#include "framework/registry.h"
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
            shown << QStringLiteral("%1=%2").arg(l->objectName(), l->currentIndex() < 0 ? QStringLiteral("-") : l->currentText());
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
        if (!pickAnother(l) || calculated(w, program, system) || before < 0)
            continue;
        l->setCurrentIndex(before);
        emit l->activated(before);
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

// The entries the lists a restore brings back show, as listsShown names them.
QStringList restoredListsShown(const CalculatorWindow *w, const QStringList &shown)
{
    QStringList restored;
    for (const QComboBox *l : w->listsRestored())
        for (const QString &s : shown)
            if (s.startsWith(l->objectName() + QLatin1Char('=')))
                restored << s;
    restored.sort();
    return restored;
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
        for (QComboBox *l : w->listsRestored())
            if (reachable(l) && l->currentIndex() >= 0)
                emit l->activated(l->currentIndex());
        typeSound(w, soundInputs(w, system));
        if (otherPicks)
            pickAnotherWhereItCalculates(w, program, system);
        calculated(w, program, system);
        const QStringList saved = listsShown(w);
        fillHeader(w, QStringLiteral("Lists 1"));
        w->save();
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));

        closeWindow(formId);
        w = openProject(formId, QStringLiteral("Lists 1"));
        QVERIFY(w);
        const QStringList back = listsShown(w);
        if (otherPicks)
            QCOMPARE(restoredListsShown(w, back), restoredListsShown(w, saved));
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
