// Every window that keeps projects, in both units systems: filled with sound inputs under its
// opening picks, or with another entry picked in each list the project keeps, calculated and
// saved under a name, then reopened into a new window and into the open window after the
// engineer picked other entries everywhere. Every list of the window (its own lists and those
// of its pickers), shown or not, comes back showing what it showed at Save: a list the project
// keeps by its stored pick, one it does not keep (a hidden unit list, a gas or pipe picker)
// at the pick a newly opened window shows, which it showed at Save as the engineer left it.
#include <QComboBox>
#include <QPushButton>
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
// none until the next Calculate.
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

// The next entry of the list, picked as the engineer picks it, where he can reach it.
void pickAnother(QComboBox *l)
{
    if (!l || !l->isVisible() || !l->isEnabled() || l->count() < 2)
        return;
    const int other = (l->currentIndex() + 1) % l->count();
    l->setCurrentIndex(other);
    emit l->activated(other);
}

void pickAnotherEverywhere(CalculatorWindow *w)
{
    for (QComboBox *l : w->findChildren<QComboBox *>())
        pickAnother(l);
}

// Another entry of each list row that the project keeps in a column.
void pickAnotherInKeptLists(CalculatorWindow *w)
{
    for (const BoxSpec &b : w->spec().boxes)
        if (b.rowKind == RowKind::List && !b.column.isEmpty())
            pickAnother(w->list(b.index));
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
        // The picks first: a pick may empty the boxes it concerns.
        pickWhereNone(w);
        if (otherPicks)
            pickAnotherInKeptLists(w);
        typeSound(w, soundInputs(w, system));
        // The further calculations first: what one writes into the inputs of the window's
        // Calculate empties the results of that one.
        for (const ::Calculation &c : w->spec().calculations)
            if (QPushButton *b = w->buttonNamed(c.button))
                b->click();
        w->calculateButton()->click();
        program.messages.clear();
        const QStringList saved = listsShown(w);
        fillHeader(w, QStringLiteral("Lists 1"));
        w->save();
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));

        closeWindow(formId);
        w = openProject(formId, QStringLiteral("Lists 1"));
        QVERIFY(w);
        QCOMPARE(listsShown(w), saved);

        pickAnotherEverywhere(w);
        QCOMPARE(openProject(formId, QStringLiteral("Lists 1")), w);
        QCOMPARE(listsShown(w), saved);
    }
};

PLEXOR_TEST(TestProjectsReopen)
#include "tst_projects_reopen.moc"
