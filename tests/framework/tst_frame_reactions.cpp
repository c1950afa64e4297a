// Reactions said as data: picks that empty, show, fill, rename and refill rows, a change of
// page that is none, a units pair of the window's own, a list that takes typing, and the
// focus each leaves.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "framework/calculator_window.h"
#include "tests/framework/calculator_fixtures.h"
#include "tests/support/report_items.h"
#include "tests/support/window_driver.h"

namespace {

// The purge with every page open at any time, so that a change of page is the user's alone.
CalculatorSpec openPagesSpec()
{
    CalculatorSpec s = pagedSpec();
    s.formId = QStringLiteral("frmOpenPagesFixture");
    s.resultPages.locked = -1;
    return s;
}

// The material list of the reactions fixture writing no modulus for PE: the engineer types
// it. With focusesEmptied the emptied box takes the focus, on the pick and after a restore
// of that pick.
const CalculatorSpec &emptyingPick(bool focuses)
{
    const auto make = [](bool focusing) {
        CalculatorSpec s = reactionsSpec();
        s.formId = focusing ? QStringLiteral("frmFocusEmptiedFixture") : QStringLiteral("frmKeepFocusEmptiedFixture");
        s.reactions[2].texts.english = {{QStringLiteral("30,000,000")}, {QString()}};
        s.reactions[2].focuses.emptied = focusing;
        return s;
    };
    static const CalculatorSpec focusing = make(true);
    static const CalculatorSpec keeping = make(false);
    return focuses ? focusing : keeping;
}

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
    // The pair opens on the program's units system: English first, Metric second.
    BoxSpec pair = withDefaults(described({.index = 3, .english = QStringLiteral("Select Units"), .kind = RowKind::OptionGroup,
                                     .control = QStringLiteral("Option%1"),
                                     .items = {QStringLiteral("English"), QStringLiteral("Metric")}}),
                                DefaultValue::number(0, {}), DefaultValue::number(1, {}));
    pair.optionGroup.chosenTabs = true;
    BoxSpec material = described({.index = 4, .english = QStringLiteral("Material"), .kind = RowKind::List,
                            .control = QStringLiteral("Combo1"), .items = {QStringLiteral("Steel"), QStringLiteral("Plastic")},
                            .opens = 0, .column = QStringLiteral("material_index"), .stored = ColumnKind::Integer});
    material.takesTyping = true;
    material.storedPick.whenNone = -1;
    material.beside.row = 1;
    material.beside.keepsCaption = true;
    s.boxes << pair << material
            << described({.index = 5, .id = QStringLiteral("readIn"), .english = QStringLiteral("Read in"), .kind = RowKind::Label,
                    .result = true});
    s.units.pickRow = 3;
    for (int pick : {0, 1}) {
        Reaction empty = Reaction::emptyRows(3, {0, 1, 2});
        empty.picks = {pick};
        empty.focus = pick == 1 ? 1 : -1;
        s.reactions << empty;
    }
    Reaction names = Reaction::swapCaptions(3, {0}, {{QStringLiteral("Length [ft]")}, {QStringLiteral("Length [km]")}});
    names.namesOnPickOnly = true;
    Reaction shown = Reaction::showRows(3, {0}, {4});
    shown.focuses.shown = false;
    s.reactions << names << shown << Reaction::fillRows(4, {1}, {{QStringLiteral("0.50")}, {QStringLiteral("0.25")}});
    s.formula = [](const FormulaInputs &in, UnitSystem units) {
        return FormulaResults()
            .set(QStringLiteral("volume"), in["length"] * in["area"])
            .setText(QStringLiteral("readIn"), units == UnitSystem::Metric ? QStringLiteral("Metric") : QStringLiteral("English"));
    };
    return s;
}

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
        s.reactions[1].focuses.shown = false;
        return s;
    }();
    return focusesShown ? focusing : keepingFocus;
}

} // namespace

class TestFrameReactions : public QObject {
    Q_OBJECT
private slots:
    // A change of page is no edit and no check: the results stand, their page stays open, and
    // a box holding no number is not asked for. A window that works something out or locks
    // its results on a change of page does so in a component of its own.
    void aChangeOfPageAloneChangesNothing_data()
    {
        QTest::addColumn<bool>("resultsPage");
        QTest::newRow("a locked results page") << true;
        QTest::newRow("every page open") << false;
    }
    void aChangeOfPageAloneChangesNothing()
    {
        QFETCH(bool, resultsPage);
        Fixture f(QStringLiteral("English"), resultsPage ? &paged() : &kept<openPagesSpec>());
        QTabWidget *pages = f.window->pages();
        f.window->calculateButton()->click();
        // The opening's 100 ft x (steel 0 + 1) x (class pick 2 + 1) x (buried: 10) = 3,000 ft3.
        QCOMPARE(f.window->box(4)->text(), QStringLiteral("3,000.0"));
        pages->setCurrentIndex(1);
        pages->setCurrentIndex(0);
        QCOMPARE(f.window->box(4)->text(), QStringLiteral("3,000.0"));
        QVERIFY(!f.window->resultsPageLocked());
        pages->setCurrentIndex(1);
        f.window->box(0)->setText(QStringLiteral("ten"));
        pages->setCurrentIndex(0);
        QCOMPARE(f.messages.beeps, 0);
        QCOMPARE(f.window->box(0)->text(), QStringLiteral("ten"));
        QCOMPARE(pages->currentIndex(), 0);
        QVERIFY(f.messages.messages.isEmpty());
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
        Fixture f(units, &kept<followingPicksSpec>());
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

    // A note that follows an option group however it is set: the opening, a click, a restore;
    // it wraps across its frame, its caption out of sight.
    void aNoteFollowsItsOption()
    {
        Fixture f(QStringLiteral("English"), &kept<reportAndOpeningSpec>());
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
        // A label row not across its frame wraps within the room its line gives it: a verdict
        // beside its box keeps its place and size as the calculation writes it.
        Fixture verdict(QStringLiteral("English"), &kept<pickKeepingSpec>());
        verdict.window->show();
        verdict.window->pages()->setCurrentIndex(1);
        QCoreApplication::processEvents();
        QLabel *besideBox = verdict.window->resultLabel(5);
        const QRect opened = besideBox->geometry();
        besideBox->setText(QStringLiteral("POLYETHYLENE PIPE OF ANOTHER SIZE"));
        QCoreApplication::processEvents();
        QCOMPARE(besideBox->geometry(), opened);
        QVERIFY(besideBox->wordWrap());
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
};

QTEST_MAIN(TestFrameReactions)
#include "tst_frame_reactions.moc"
