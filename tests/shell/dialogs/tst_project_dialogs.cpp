// "Open Project" and "Delete Project": every list row listed, each entry acting on its
// own list row and calculator row, names compared exactly.
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QPushButton>
#include <QtTest>

#include "framework/calculator_window.h"
#include "framework/window_host.h"
#include "framework/program_state.h"
#include "framework/registry.h"
#include "shell/category_menus.h"
#include "tests/shell/dialogs/store_fixture.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"

namespace {
// A window the menus lead to that no calculator of this build opens: a project saved by a
// later version for it must be refused, not opened half-way.
QString formIdNotBuilt()
{
    for (const CategoryMenuSpec &menu : categoryMenus())
        for (const MenuEntry &entry : menu.entries)
            if (entry.kind == MenuEntry::Kind::Window && entry.target.startsWith(QStringLiteral("frm"))
                && !CalculatorRegistry::instance().find(entry.target))
                return entry.target;
    return QStringLiteral("frmNotInThisBuild");
}
} // namespace

namespace {

const QString kProjects = QStringLiteral("Projects.mdb");
const QString kReports = QStringLiteral("Reports.mdb");

struct Dialog {
    QWidget *window = nullptr;
    QListView *list = nullptr;
    QLineEdit *name = nullptr;
    QPushButton *action = nullptr;
    QPushButton *cancel = nullptr;
};

Dialog show(const QString &className)
{
    Dialog d;
    d.window = WindowHost::show(className);
    if (!d.window)
        return d;
    d.list = d.window->findChild<QListView *>(QStringLiteral("List1"));
    d.name = d.window->findChild<QLineEdit *>(QStringLiteral("Text1"));
    d.action = d.window->findChild<QPushButton *>(QStringLiteral("Command1"));
    d.cancel = d.window->findChild<QPushButton *>(QStringLiteral("Command2"));
    return d;
}

bool isOpen(const QString &className) { return WindowHost::find(className) != nullptr; }

// The same names in all three list tables, interleaved with other names, so that a
// lookup by name (or without regard to case) would reach the wrong row.
void saveNamesakes(const TestProgram &p)
{
    saveProject(p, kProjects, "projects", "Line 1", "agad", "frmAGAD", "diameter of Line 1");
    saveProject(p, kProjects, "projects", "line 1", "agad", "frmAGAD", "diameter of line 1");
    saveProject(p, kProjects, "projects", "O'Hara \"North\" 50%", "agap1", "frmAGAP1", "upstream of O'Hara");
    saveProject(p, kProjects, "projects", "Line 1", "agaq", "frmAGAQ", "flow of Line 1");
    saveProject(p, kReports, "projects_gas", "Line 1", kReportsTable, kReportsForm, "reports of Line 1");
}

const QStringList kNamesakes{"Line 1", "line 1", "O'Hara \"North\" 50%", "Line 1", "Line 1"};

} // namespace

class TestProjectDialogs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerReportsFixture(); }

    void listsEveryRowInStoreOrder_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("dialog");
        for (const char *units : {"English", "Metric"})
            for (const char *dialog : {"frmOpenProject", "frmDeleteProject"})
                QTest::addRow("%s %s", units, dialog) << units << dialog;
    }
    void listsEveryRowInStoreOrder()
    {
        QFETCH(QString, units);
        QFETCH(QString, dialog);
        TestProgram p(units);
        const QString projects = units == "Metric" ? "MProjects.mdb" : "Projects.mdb";
        const QString reports = units == "Metric" ? "MReports.mdb" : "Reports.mdb";
        // The other units system's projects are not listed.
        addListRow(p, units == "Metric" ? "Projects.mdb" : "MProjects.mdb", "projects", "other units", "agad", "frmAGAD");
        addListRow(p, reports, "projects_gas", "gas 1", kReportsTable, kReportsForm);
        addListRow(p, reports, "projects", "reports 1", "cp_attenuation", "frmCPAttenuation");
        addListRow(p, projects, "projects", "Line 1", "agad", "frmAGAD");
        addListRow(p, reports, "projects_gas", "Line 1", kReportsTable, kReportsForm);
        addListRow(p, projects, "projects", "A'b \"c\" 5%", "agaq", "frmAGAQ");
        addListRow(p, reports, "projects", "line 1", "cp_attenuation", "frmCPAttenuation");
        addListRow(p, projects, "projects", "Line 1", "agaq", "frmAGAQ");
        const Dialog d = show(dialog);
        QVERIFY(d.window);
        QCOMPARE(listTexts(d.list), QStringList({"Line 1", "A'b \"c\" 5%", "Line 1", "reports 1", "line 1", "gas 1", "Line 1"}));
        QCOMPARE(d.name->text(), QString());
        QVERIFY(d.name->isReadOnly());
        QVERIFY(p.messages.messages.isEmpty());
    }

    // Under Metric a calculator that keeps its projects in the English store and reopens
    // them from there (the flume design) has them listed after the Metric store's, and each
    // dialog acts on that English row. The English projects of other calculators stay
    // unlisted: the gas mixture's, which also saves into the English store, reopens from the
    // store of the units system and would open nothing.
    void metricListsProjectsKeptInTheEnglishStore_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("open") << "frmOpenProject";
        QTest::newRow("delete") << "frmDeleteProject";
    }
    void metricListsProjectsKeptInTheEnglishStore()
    {
        QFETCH(QString, dialog);
        TestProgram p(QStringLiteral("Metric"));
        saveProject(p, "MProjects.mdb", "projects", "Line 1", "agad", "frmAGAD", "diameter in Metric");
        saveProject(p, kProjects, "projects", "Creek 3", "flume_design", "frmFlumeDesign", "flume at the creek");
        saveProject(p, kProjects, "projects", "Mixture 2", "aga", "frmAGA", "mixture saved under Metric");
        saveProject(p, kProjects, "projects", "Line 2", "agad", "frmAGAD", "diameter in English");
        const Dialog d = show(dialog);
        QVERIFY(d.window);
        QCOMPARE(listTexts(d.list), QStringList({"Line 1", "Creek 3"}));
        clickEntry(d.list, 1);
        d.action->click();
        if (dialog == "frmOpenProject") {
            QVERIFY2(p.messages.messages.isEmpty(), qPrintable(p.messages.lastText()));
            CalculatorWindow *w = openCalculator("frmFlumeDesign");
            QVERIFY(w);
            QCOMPARE(w->headerBox(0)->text(), QStringLiteral("Creek 3"));
            QCOMPARE(w->headerBox(1)->text(), QStringLiteral("flume at the creek"));
            return;
        }
        QCOMPARE(p.messages.messages.size(), 1);
        QCOMPARE(listTexts(d.list), QStringList({"Line 1"}));
        QCOMPARE(storeCount(p, kProjects, "SELECT count(*) FROM flume_design"), 0);
        QCOMPARE(storeCount(p, kProjects, "SELECT count(*) FROM projects"), 2);
        QCOMPARE(storeCount(p, "MProjects.mdb", "SELECT count(*) FROM agad"), 1);
    }

    void emptyStoresAndNothingPicked_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("message");
        QTest::newRow("open") << "frmOpenProject" << "Please first select project from the list!      ";
        QTest::newRow("delete") << "frmDeleteProject" << "Please first select project you want to delete!      ";
    }
    void emptyStoresAndNothingPicked()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, message);
        TestProgram p;
        const Dialog d = show(dialog);
        QCOMPARE(d.list->model()->rowCount(), 0);
        d.action->click();
        QCOMPARE(p.messages.beeps, 1);
        QCOMPARE(p.messages.messages.size(), 1);
        QCOMPARE(p.messages.lastText(), message);
        QCOMPARE(p.messages.messages.last().icon, platform::Icon::Information);
        QCOMPARE(p.messages.messages.last().title, QStringLiteral("Vuzarizo Plexor"));
        QVERIFY(isOpen(dialog));
    }

    void pickedNameCannotBeChanged_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("open") << "frmOpenProject";
        QTest::newRow("delete") << "frmDeleteProject";
    }
    void pickedNameCannotBeChanged()
    {
        QFETCH(QString, dialog);
        TestProgram p;
        saveNamesakes(p);
        const Dialog d = show(dialog);
        clickEntry(d.list, 1);
        QCOMPARE(d.name->text(), QStringLiteral("line 1"));
        d.name->setText(QStringLiteral("Line 1"));
        d.action->click();
        QCOMPARE(p.messages.lastText(), QStringLiteral("Selected project name can not be changed at this stage!     "));
        QCOMPARE(d.name->text(), QStringLiteral("line 1"));
        QVERIFY(isOpen(dialog));
        QCOMPARE(storeCount(p, kProjects, "SELECT count(*) FROM projects"), 4);
    }

    // Each entry opens the calculator row of its own list row, whatever its namesakes.
    void opensTheEntrysOwnProject_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("location");
        QTest::newRow("Line 1 of AGAD") << 0 << "frmAGAD" << "diameter of Line 1";
        QTest::newRow("line 1 of AGAD") << 1 << "frmAGAD" << "diameter of line 1";
        QTest::newRow("quotes and percent") << 2 << "frmAGAP1" << "upstream of O'Hara";
        QTest::newRow("Line 1 of AGAQ") << 3 << "frmAGAQ" << "flow of Line 1";
        QTest::newRow("Line 1 of the ReportsStore") << 4 << kReportsForm << "reports of Line 1";
    }
    void opensTheEntrysOwnProject()
    {
        QFETCH(int, entry);
        QFETCH(QString, formId);
        QFETCH(QString, location);
        TestProgram p;
        saveNamesakes(p);
        const Dialog d = show("frmOpenProject");
        QCOMPARE(listTexts(d.list), kNamesakes);
        clickEntry(d.list, entry);
        QCOMPARE(testState().SelectedProjectName, kNamesakes[entry]);
        d.action->click();
        QVERIFY(p.messages.messages.isEmpty());
        QVERIFY(!isOpen("frmOpenProject"));
        QCOMPARE(testState().SelectedProjectName, QString());
        CalculatorWindow *w = openCalculator(formId);
        QVERIFY(w);
        QCOMPARE(w->headerBox(0)->text(), kNamesakes[entry]);
        QCOMPARE(w->headerBox(1)->text(), location);
        QCOMPARE(w->headerBox(2)->text(), QStringLiteral("1/2/2026"));
        // Only that calculator opened.
        for (const char *other : {"frmAGAD", "frmAGAP1", "frmAGAQ", "frmReportsFixture"})
            if (QLatin1String(other) != formId)
                QVERIFY2(!openCalculator(other), qPrintable(other));
    }

    // Projects of two calculators saved in turns: an entry after the other calculator's
    // still opens its own calculator's row.
    void opensEntriesOfCalculatorsSavedInTurns()
    {
        TestProgram p;
        saveProject(p, kProjects, "projects", "Line 1", "agad", "frmAGAD", "first of AGAD");
        saveProject(p, kProjects, "projects", "Line 2", "agaq", "frmAGAQ", "of AGAQ");
        saveProject(p, kProjects, "projects", "Line 3", "agad", "frmAGAD", "second of AGAD");
        const Dialog d = show("frmOpenProject");
        QCOMPARE(listTexts(d.list), QStringList({"Line 1", "Line 2", "Line 3"}));
        clickEntry(d.list, 2);
        d.action->click();
        QVERIFY(p.messages.messages.isEmpty());
        CalculatorWindow *w = openCalculator("frmAGAD");
        QVERIFY(w);
        QCOMPARE(w->headerBox(1)->text(), QStringLiteral("second of AGAD"));
        QVERIFY(!openCalculator("frmAGAQ"));
    }

    // A name saved from a window, reopened by the dialog, reads back what was saved.
    void reopensASavedWindow()
    {
        TestProgram p;
        CalculatorWindow *w = showCalculator("frmAGAQ");
        const QStringList inputs{"60", "14.71", "60", "0.6", "1.0", "0.0018", "1000", "800", "12", "100", "0", "0"};
        for (int i = 0; i < inputs.size(); ++i)
            w->box(i)->setText(inputs[i]);
        w->headerBox(0)->setText("Main 'A'");
        w->headerBox(1)->setText("Station 12");
        w->calculateButton()->click();
        w->saveButton()->click();
        const QString flow = w->box(12)->text();
        QVERIFY(!flow.isEmpty());
        WindowHost::close(w);
        QTRY_VERIFY(!openCalculator("frmAGAQ"));
        const Dialog d = show("frmOpenProject");
        QCOMPARE(listTexts(d.list), QStringList({"Main 'A'"}));
        clickEntry(d.list, 0);
        d.action->click();
        w = openCalculator("frmAGAQ");
        QVERIFY(w);
        QCOMPARE(w->box(12)->text(), flow);
        QCOMPARE(w->box(6)->text(), QStringLiteral("1,000.0"));
        QVERIFY(p.messages.messages.isEmpty());
    }

    // Rows that cannot be opened: said in a message, nothing opened, the name emptied.
    void entriesThatOpenNothing_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("formId");
        QTest::addColumn<bool>("withCalculatorRow");
        QTest::addColumn<QString>("message");
        QTest::newRow("calculator not built yet") << "later_table" << formIdNotBuilt() << false << "cannot be opened yet";
        QTest::newRow("calculator row missing") << "agad" << "frmAGAD" << false << "is missing from Projects.mdb";
        QTest::newRow("table name not the calculator's") << "agaq" << "frmAGAD" << true << "cannot be opened yet";
        QTest::newRow("table name as SQL") << "agad\"; DROP TABLE agad; --" << "frmAGAD" << false << "cannot be opened yet";
        QTest::newRow("form id in other case") << "agad" << "frmagad" << true << "cannot be opened yet";
        QTest::newRow("empty form id") << "" << "" << false << "cannot be opened yet";
    }
    void entriesThatOpenNothing()
    {
        QFETCH(QString, table);
        QFETCH(QString, formId);
        QFETCH(bool, withCalculatorRow);
        QFETCH(QString, message);
        TestProgram p;
        if (withCalculatorRow)
            saveProject(p, kProjects, "projects", "Line 1", table, formId, "somewhere");
        else
            addListRow(p, kProjects, "projects", "Line 1", table, formId);
        const Dialog d = show("frmOpenProject");
        clickEntry(d.list, 0);
        d.action->click();
        QCOMPARE(p.messages.messages.size(), 1);
        QVERIFY2(p.messages.lastText().contains(message), qPrintable(p.messages.lastText()));
        QVERIFY(p.messages.lastText().contains("\"Line 1\""));
        QVERIFY(!isOpen("frmOpenProject"));
        QCOMPARE(testState().SelectedProjectName, QString());
        for (const char *id : {"frmAGAD", "frmAGAQ"})
            QVERIFY(!openCalculator(id));
        QCOMPARE(storeCount(p, kProjects, "SELECT count(*) FROM sqlite_master WHERE name = 'agad'"), 1);
    }

    void cancelEmptiesTheSelectedName()
    {
        TestProgram p;
        saveNamesakes(p);
        Dialog d = show("frmOpenProject");
        clickEntry(d.list, 3);
        QCOMPARE(testState().SelectedProjectName, QStringLiteral("Line 1"));
        d.cancel->click();
        QTRY_VERIFY(!isOpen("frmOpenProject"));
        QCOMPARE(testState().SelectedProjectName, QString());
        // A calculator opened afterwards shows today's date again.
        QCOMPARE(showCalculator("frmAGAD")->headerBox(2)->text(), QStringLiteral("12/5/2026"));
        // Opening the dialog again rebuilds the list.
        saveProject(p, kProjects, "projects", "Line 2", "agad", "frmAGAD", "x");
        d = show("frmOpenProject");
        QCOMPARE(listTexts(d.list).size(), kNamesakes.size() + 1);
    }

    // Left open while projects are saved elsewhere and brought forward again, a dialog lists
    // the stores as they are now; the pick made in the old list is dropped with it.
    void readsItsListAfreshWhenShownAgain_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("open") << "frmOpenProject";
        QTest::newRow("delete") << "frmDeleteProject";
    }
    void readsItsListAfreshWhenShownAgain()
    {
        QFETCH(QString, dialog);
        TestProgram p;
        saveNamesakes(p);
        const Dialog d = show(dialog);
        QCOMPARE(listTexts(d.list), kNamesakes);
        clickEntry(d.list, 2);
        QCOMPARE(d.name->text(), kNamesakes[2]);
        saveProject(p, kProjects, "projects", "Line 2", "agad", "frmAGAD", "second line");
        saveProject(p, kReports, "projects_gas", "Line 3", kReportsTable, kReportsForm, "third line");
        const Dialog again = show(dialog);
        QCOMPARE(again.window, d.window);
        // Store order: the Projects store's list first, then the Reports store's two lists.
        QCOMPARE(listTexts(d.list), (QStringList{"Line 1", "line 1", "O'Hara \"North\" 50%", "Line 1", "Line 2",
                                                 "Line 1", "Line 3"}));
        QCOMPARE(d.name->text(), QString());
        QCOMPARE(testState().SelectedProjectName, QString());
        QVERIFY(p.messages.messages.isEmpty());
    }

    // A dialog as a dialog box is: a window of its own over the main window, which takes
    // no input while it is open, with nothing to minimise or maximise.
    void modalToTheMainWindow_data() { readsItsListAfreshWhenShownAgain_data(); }
    void modalToTheMainWindow()
    {
        QFETCH(QString, dialog);
        TestProgram p;
        const Dialog d = show(dialog);
        QVERIFY(d.window->isWindow());
        QCOMPARE(d.window->parentWidget(), p.mainWindow());
        QCOMPARE(d.window->windowModality(), Qt::WindowModal);
        QCOMPARE(QApplication::activeModalWidget(), d.window);
        QVERIFY(!d.window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!d.window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        // One such dialog: shown again, the same window comes forward.
        QCOMPARE(show(dialog).window, d.window);
        d.cancel->click();
        QTRY_VERIFY(!isOpen(dialog));
        QVERIFY(QApplication::activeModalWidget() != d.window);
    }

    // The list is wide enough for its longest name, also after a longer one is saved.
    void listAsWideAsTheLongestName()
    {
        TestProgram p;
        saveNamesakes(p);
        const Dialog d = show("frmOpenProject");
        const auto fitsWhole = [&d] {
            QAbstractItemModel *m = d.list->model();
            QStyleOptionViewItem option;
            option.initFrom(d.list);
            for (int row = 0; row < m->rowCount(); ++row) {
                const int needed = d.list->itemDelegate()->sizeHint(option, m->index(row, 0)).width();
                if (needed > d.list->viewport()->width())
                    return m->index(row, 0).data().toString();
            }
            return QString();
        };
        QCOMPARE(fitsWhole(), QString());
        const QString longName = QStringLiteral("Gathering line from the Westfield compressor station to the "
                                                "Northern meter and regulator station, phase 2");
        saveProject(p, kProjects, "projects", longName, "agad", "frmAGAD", "far");
        show("frmOpenProject");
        QCoreApplication::processEvents();
        QVERIFY(listTexts(d.list).contains(longName));
        QCOMPARE(fitsWhole(), QString());
    }

    void unreadableStoreIsReported()
    {
        TestProgram p;
        saveNamesakes(p);
        QFile broken(p.path(kReports));
        QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write(QByteArray(4096, 'x'));
        broken.close();
        const Dialog d = show("frmOpenProject");
        QVERIFY(d.window);
        QCOMPARE(listTexts(d.list), kNamesakes.mid(0, 4));
        QCOMPARE(p.messages.messages.size(), 1);
        QVERIFY(p.messages.lastText().contains(kReports));
        QCOMPARE(p.messages.messages.last().title, QStringLiteral("Vuzarizo Plexor"));
    }

    // A list table of another layout, without the column naming the calculator: said in the
    // store's words, and the rows of the other list tables are listed.
    void listTableWithoutItsColumnsIsReported()
    {
        TestProgram p;
        saveNamesakes(p);
        storeExec(p, kReports, "ALTER TABLE projects_gas DROP COLUMN form_id");
        const Dialog d = show("frmOpenProject");
        QVERIFY(d.window);
        QCOMPARE(listTexts(d.list), kNamesakes.mid(0, 4));
        QCOMPARE(p.messages.messages.size(), 1);
        QCOMPARE(p.messages.lastText(), QStringLiteral("The list of projects could not be read completely.\n\n"
                                                       "File: Reports.mdb\nThe column \"form_id\" is missing.\n"
                                                       "no such column: form_id"));
    }

    // Deleting removes the picked list row with its calculator row, and nothing of its namesakes.
    void deletesExactlyThePickedProject_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("location");
        QTest::newRow("Line 1 of AGAD") << 0 << kProjects << "agad" << "diameter of Line 1";
        QTest::newRow("line 1 of AGAD") << 1 << kProjects << "agad" << "diameter of line 1";
        QTest::newRow("quotes and percent") << 2 << kProjects << "agap1" << "upstream of O'Hara";
        QTest::newRow("Line 1 of AGAQ") << 3 << kProjects << "agaq" << "flow of Line 1";
        QTest::newRow("Line 1 of the ReportsStore") << 4 << kReports << kReportsTable << "reports of Line 1";
    }
    void deletesExactlyThePickedProject()
    {
        QFETCH(int, entry);
        QFETCH(QString, file);
        QFETCH(QString, table);
        QFETCH(QString, location);
        TestProgram p;
        saveNamesakes(p);
        const Dialog d = show("frmDeleteProject");
        clickEntry(d.list, entry);
        d.action->click();
        QCOMPARE(p.messages.beeps, 1);
        QCOMPARE(p.messages.messages.size(), 1);
        const platform::Message question = p.messages.messages.first();
        QCOMPARE(question.text, "Do you really want to delete project: \"" + kNamesakes[entry] + "\" from the database?");
        QCOMPARE(question.buttons, platform::Buttons::YesNo);
        QCOMPARE(question.icon, platform::Icon::Exclamation);
        QStringList expected = kNamesakes;
        expected.removeAt(entry);
        QCOMPARE(listTexts(d.list), expected);
        QCOMPARE(d.name->text(), QString());
        QVERIFY(isOpen("frmDeleteProject"));
        QCOMPARE(storeCount(p, file, QString("SELECT count(*) FROM \"%1\" WHERE project_location = ?").arg(table), {location}), 0);
        // Every other calculator row is still there.
        const int left = storeCount(p, kProjects, "SELECT (SELECT count(*) FROM agad) + (SELECT count(*) FROM agap1) + "
                                                  "(SELECT count(*) FROM agaq)")
                         + storeCount(p, kReports, QString("SELECT count(*) FROM %1").arg(kReportsTable));
        QCOMPARE(left, kNamesakes.size() - 1);
    }

    void answeringNoDeletesNothing()
    {
        TestProgram p;
        saveNamesakes(p);
        const Dialog d = show("frmDeleteProject");
        clickEntry(d.list, 0);
        p.messages.answers = {platform::Answer::No};
        d.action->click();
        QCOMPARE(listTexts(d.list), kNamesakes);
        QCOMPARE(d.name->text(), QString());
        QCOMPARE(storeCount(p, kProjects, "SELECT count(*) FROM agad"), 2);
        d.action->click();
        QCOMPARE(p.messages.lastText(), QStringLiteral("Please first select project you want to delete!      "));
    }

    void failingDeleteLeavesBothRows()
    {
        TestProgram p;
        saveNamesakes(p);
        storeExec(p, kProjects, "CREATE TRIGGER keep_agad BEFORE DELETE ON agad BEGIN SELECT RAISE(ABORT, 'agad is locked'); END");
        const Dialog d = show("frmDeleteProject");
        clickEntry(d.list, 0);
        d.action->click();
        QCOMPARE(p.messages.messages.size(), 2);
        QVERIFY(p.messages.lastText().contains(kProjects));
        QVERIFY(p.messages.lastText().contains("agad is locked"));
        QCOMPARE(p.messages.messages.last().icon, platform::Icon::Critical);
        QCOMPARE(listTexts(d.list), kNamesakes);
        QCOMPARE(storeCount(p, kProjects, "SELECT count(*) FROM projects WHERE project_name = 'Line 1' AND form_id = 'frmAGAD'"), 1);
        QCOMPARE(storeCount(p, kProjects, "SELECT count(*) FROM agad WHERE project_name_form = 'Line 1'"), 1);
    }

    void projectOfACalculatorNotBuiltStays()
    {
        TestProgram p;
        saveNamesakes(p);
        addListRow(p, kProjects, "projects", "Line 1", "later_table", formIdNotBuilt());
        const Dialog d = show("frmDeleteProject");
        clickEntry(d.list, 4);
        d.action->click();
        QVERIFY(p.messages.lastText().contains("cannot be deleted yet"));
        QCOMPARE(storeCount(p, kProjects, "SELECT count(*) FROM projects"), 5);
        QCOMPARE(listTexts(d.list).size(), kNamesakes.size() + 1);
    }
};

PLEXOR_TEST(TestProjectDialogs)
#include "tst_project_dialogs.moc"
