// The calculator frame with a store of the test's in place of SQLite: what Save hands the
// store, what a restore writes back, and a store that fails.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVariant>
#include <QWidget>
#include <QtTest>

#include <memory>
#include <optional>
#include <tuple>
#include <utility>

#include "framework/calculator_window.h"
#include "framework/window_component.h"
#include "tests/framework/calculator_fixtures.h"

namespace {

// A component of the test's that says, as the test sets it, whether the results of a restored
// record may stand (keeping the record it was shown), and the title of the window's Save and
// restore messages.
class StoreSayings : public WindowComponent {
public:
    QWidget *widget() const override { return &holder_; }
    bool keepsRestoredResults(const StoredProject &record) const override
    {
        shown = record;
        return keeps;
    }
    QString messagesTitle() const override { return title; }

    bool keeps = true;
    QString title;
    mutable StoredProject shown;

private:
    mutable QWidget holder_;
};

// The main with that component.
CalculatorSpec storeSayingsSpec()
{
    ComponentMakers::instance().add(QStringLiteral("storeSayingsFixture"), [](CalculatorWindow &, const ComponentSpec &) {
        return std::make_unique<StoreSayings>();
    });
    CalculatorSpec s = lengthTimesAreaSpec();
    s.formId = QStringLiteral("frmStoreSayingsFixture");
    ComponentSpec sayings;
    sayings.kind = QStringLiteral("storeSayingsFixture");
    s.components = {sayings};
    return s;
}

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

// A component that keeps the sizing's flow and area in columns of their own, whichever box
// holds them by the option picked (row 0): the given box (1) in "flow" under the area option
// and in "area", with three decimals, under the flow option; the found box (2) the other way.
class TradedColumns : public WindowComponent {
public:
    explicit TradedColumns(CalculatorWindow &window) : window_(window), widget_(new QWidget) { widget_->hide(); }
    QWidget *widget() const override { return widget_; }
    std::optional<PickedColumns> pickedColumns(const BoxSpec &row) const override
    {
        const int mode = window_.option(0, 0)->isChecked() ? 0 : window_.option(0, 1)->isChecked() ? 1 : -1;
        if (row.index == 1)
            return PickedColumns{{QStringLiteral("flow"), QStringLiteral("area")}, {QStringLiteral("0.0"), QStringLiteral("0.000")}, mode};
        if (row.index == 2)
            return PickedColumns{{QStringLiteral("area"), QStringLiteral("flow")}, {}, mode};
        return std::nullopt;
    }

private:
    CalculatorWindow &window_;
    QWidget *widget_;
};

// The same sizing with those traded columns; a unit list stands beside the given flow under
// the area option, the found box under either; the design class list keeps no pick as -1, the
// operating class as no value.
CalculatorSpec tradedColumnsSpec()
{
    CalculatorSpec s = followingPicksSpec();
    s.formId = QStringLiteral("frmTradedColumnsFixture");
    s.table = QStringLiteral("traded_columns_fixture");
    for (int row : {1, 2})
        s.boxes[row].column.clear();
    ComponentMakers::instance().add(QStringLiteral("tradedColumns"), [](CalculatorWindow &w, const ComponentSpec &) {
        return std::make_unique<TradedColumns>(w);
    });
    ComponentSpec traded;
    traded.kind = QStringLiteral("tradedColumns");
    traded.columns = {ExtraColumn{QStringLiteral("flow"), ColumnKind::Double}, ExtraColumn{QStringLiteral("area"), ColumnKind::Double}};
    s.components = {traded};
    s.boxes[3].storedPick.whenNone = -1;
    BoxSpec unit = described({.index = 5, .id = QStringLiteral("unit"), .english = QStringLiteral("Flow unit"), .kind = RowKind::List,
                        .control = QStringLiteral("cboUnits"), .items = {QStringLiteral("MSCFH"), QStringLiteral("SCF/min")},
                        .opens = 0});
    unit.unitOf.row = 1;
    s.boxes << unit;
    s.requiredBoxes = {1, 2};
    s.reactions << Reaction::showRows(0, {0}, {5}) << Reaction::showRows(0, {0, 1}, {2});
    return s;
}

} // namespace

class TestFrameSaveRestore : public QObject {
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

    void aProgramWithoutAStoreSavesNothingAndSaysSo()
    {
        Fixture f;
        f.program.setProjects(nullptr);
        f.calculateAndSave(QStringLiteral("10"), QStringLiteral("2"));
        QCOMPARE(f.messages.messages.size(), 1);
        QVERIFY(f.messages.lastText().contains(QStringLiteral("The project was not saved.")));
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
        Fixture f(QStringLiteral("English"), &kept<pickKeepingSpec>());
        f.fillHeader();
        f.window->option(1, 1)->click();
        f.window->checkBox(3)->click(); // not buried
        f.window->calculateButton()->click();
        QCOMPARE(f.window->resultLabel(5)->text(), QStringLiteral("PE"));
        // Right of the volume box on its line, the volume's caption naming the line.
        QCOMPARE(f.window->resultLabel(5)->parentWidget(), f.window->box(4)->parentWidget());
        auto *grid = qobject_cast<QGridLayout *>(f.window->box(4)->parentWidget()->layout());
        QVERIFY(grid);
        int boxLine = -1, boxColumn = -1, verdictLine = -2, verdictColumn = -1, spanned = 0;
        grid->getItemPosition(grid->indexOf(f.window->box(4)), &boxLine, &boxColumn, &spanned, &spanned);
        grid->getItemPosition(grid->indexOf(f.window->resultLabel(5)), &verdictLine, &verdictColumn, &spanned, &spanned);
        QCOMPARE(verdictLine, boxLine);
        QVERIFY(verdictColumn > boxColumn);
        QVERIFY(!f.window->caption(4)->isHidden());
        QVERIFY(f.window->caption(5)->isHidden());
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
        spec.boxes[2].storedPick.values = {1, 2, 3, 4};
        spec.boxes[2].storedPick.unknown = unknownPick;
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
        spec.boxes[2].storedPick.whenNone = storedAs;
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

    // The stored volume stands beside the restored inputs unless a component of the window
    // will not vouch for it there, having been shown the record; a window without one keeps it.
    void componentsVouchForRestoredResults_data()
    {
        QTest::addColumn<bool>("withComponent");
        QTest::addColumn<bool>("keeps");
        QTest::addColumn<QString>("volume");
        QTest::newRow("no component") << false << false << "30.0";
        QTest::newRow("vouched for") << true << true << "30.0";
        QTest::newRow("not vouched for") << true << false << "";
    }
    void componentsVouchForRestoredResults()
    {
        QFETCH(bool, withComponent);
        QFETCH(bool, keeps);
        QFETCH(QString, volume);
        const StoredProject record{{"project_name_form", "Main 4"}, {"length", 12.0}, {"area", 2.5}, {"volume", 30.0}};
        Fixture f(QStringLiteral("English"), withComponent ? &kept<storeSayingsSpec>() : &fixtureSpec());
        StoreSayings *sayings = componentOf<StoreSayings>(*f.window);
        QCOMPARE(sayings != nullptr, withComponent);
        if (sayings)
            sayings->keeps = keeps;
        f.window->restoreRecord(record);
        QCOMPARE(f.window->box(0)->text(), QStringLiteral("12.0"));
        QCOMPARE(f.window->box(2)->text(), volume);
        if (sayings)
            QCOMPARE(sayings->shown, record);
    }

    // Save's messages and a restore's carry the title a component names; without one,
    // "Vuzarizo Plexor".
    void aComponentTitlesTheStoreMessages_data()
    {
        QTest::addColumn<bool>("withComponent");
        QTest::addColumn<QString>("title");
        QTest::newRow("no component") << false << "Vuzarizo Plexor";
        QTest::newRow("a title named") << true << "Main Plexor";
    }
    void aComponentTitlesTheStoreMessages()
    {
        QFETCH(bool, withComponent);
        QFETCH(QString, title);
        Fixture f(QStringLiteral("English"), withComponent ? &kept<storeSayingsSpec>() : &fixtureSpec());
        if (StoreSayings *sayings = componentOf<StoreSayings>(*f.window))
            sayings->title = title;
        // A header box empty; a project box that holds no number.
        f.window->saveButton()->click();
        QCOMPARE(f.messages.lastText(),
                 QStringLiteral("Please first complete project details. Project name and location are required.    "));
        QCOMPARE(f.messages.messages.last().title, title);
        f.fillHeader();
        f.window->box(1)->setText(QStringLiteral("two"));
        f.window->box(2)->setText(QStringLiteral("30.0"));
        f.window->saveButton()->click();
        QCOMPARE(f.messages.messages.last().title, title);
        QVERIFY(f.storage.saved.isEmpty());
        // A record of a table that keeps no area column.
        f.window->restoreRecord(StoredProject{{"project_name_form", "Main 4"}, {"length", 12.0}, {"volume", 30.0}});
        QVERIFY(f.messages.lastText().contains(QStringLiteral("Area [ft2]")));
        QCOMPARE(f.messages.messages.last().title, title);
    }

    // Which header boxes Save asks for is the window's rule: by default all three; a window
    // may leave the date out, bring its first page forward and focus the name.
    void saveAsksForTheHeaderBoxesOfItsRules()
    {
        static CalculatorSpec nameAndLocation = [] {
            CalculatorSpec s = pagedSpec();
            s.formId = QStringLiteral("frmHeaderRulesFixture");
            s.saveRules.requiredHeader = {0, 1};
            s.saveRules.emptyHeader.page = 0;
            s.saveRules.emptyHeader.focus = SaveRules::HeaderFocus::ProjectName;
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

    // Save that finds a required box empty tells the window which, once the message has been
    // shown; the page in front stays, where the window does nothing of its own. A missing
    // header box, or a project saved, is no missing box.
    void saveSaysWhichRequiredBoxIsMissing()
    {
        static CalculatorSpec volumeRequired = [] {
            CalculatorSpec s = pagedSpec();
            s.formId = QStringLiteral("frmRequiredVolumeFixture");
            s.requiredBoxes = {0, 4};
            return s;
        }();
        Fixture f(QStringLiteral("English"), &volumeRequired);
        QList<std::pair<int, qsizetype>> heard; // the box, and the messages shown by then
        QObject::connect(f.window.get(), &CalculatorWindow::requiredBoxMissing, f.window.get(),
                         [&](int index) { heard.append({index, f.messages.messages.size()}); });
        f.window->saveButton()->click();
        QCOMPARE(f.messages.lastText(),
                 QStringLiteral("Please first complete project details. Project name and location are required.    "));
        QVERIFY(heard.isEmpty());
        f.messages.clear();
        f.fillHeader();
        f.window->saveButton()->click();
        QCOMPARE(f.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        QCOMPARE(heard, (QList<std::pair<int, qsizetype>>{{4, 1}}));
        QCOMPARE(f.window->pages()->currentIndex(), 0);
        f.window->calculateButton()->click();
        f.window->saveButton()->click();
        QCOMPARE(f.storage.saved.size(), 1);
        QCOMPARE(heard.size(), 1);
    }

    // A window may send the engineer back to its inputs with the focus on the page tabs:
    // nothing is stored, and the results page, shown when Save was pressed, stays open, its
    // results still those of the inputs (a window that locks it on the way back does so in
    // a component of its own).
    void saveSendsBackToTheInputPageTabs()
    {
        static CalculatorSpec backToInputs = [] {
            CalculatorSpec s = pagedSpec();
            s.formId = QStringLiteral("frmHeaderTabsFixture");
            s.saveRules.emptyHeader.page = 0;
            s.saveRules.emptyHeader.focus = SaveRules::HeaderFocus::PageTabs;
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
        QVERIFY(!f.window->resultsPageLocked());
        QCOMPARE(f.window->focusWidget(), static_cast<QWidget *>(f.window->pages()->tabBar()));
        QVERIFY(f.storage.saved.isEmpty());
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
        Fixture f(QStringLiteral("English"), &kept<tradedColumnsSpec>());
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
        // Each column once: the component's columns come from the boxes, not again from it.
        QCOMPARE(stored.size(), f.storage.saved.first().values.size());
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
        static const CalculatorSpec off = [] {
            CalculatorSpec s = reportAndOpeningSpec();
            s.restoreRules.writesDefaults = false;
            return s;
        }();
        Fixture f(QStringLiteral("English"), writesDefaults ? &kept<reportAndOpeningSpec>() : &off);
        CalculatorWindow *w = f.window.get();
        QCOMPARE(w->box(8)->text(), QStringLiteral("1.5"));
        w->box(8)->setText(QStringLiteral("2"));
        w->resetForRestore();
        w->restoreRecord({{"project_name_form", "Main 4"}, {"length", 50.0}, {"material", 0}});
        QCOMPARE(w->box(8)->text(), factor);
        QCOMPARE(w->box(0)->text(), QStringLiteral("50.0"));
    }

    // Only the opening writes the date box (and a restore): typing leaves it as it was, and
    // Save keeps the opening's date. A window whose date takes typing says so in a component.
    void aDateWrittenByTheOpeningOnly()
    {
        Fixture f(QStringLiteral("English"), &kept<plainReportSpec>());
        QLineEdit *date = f.window->headerBox(2);
        QVERIFY(date->isReadOnly());
        const QString opening = date->text();
        QVERIFY(!opening.isEmpty());
        date->setFocus();
        QTest::keyClicks(date, QStringLiteral(" (survey)"));
        QCOMPARE(date->text(), opening);
        f.calculateAndSave(QStringLiteral("10"), QStringLiteral("2"));
        QCOMPARE(f.storage.saved.size(), 1);
        QCOMPARE(f.storage.saved.last().date, opening);
    }
};

QTEST_MAIN(TestFrameSaveRestore)
#include "tst_frame_save_restore.moc"
