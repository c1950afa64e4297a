// Registered applications and documents: adding through the edit window, running,
// opening, renaming and deleting from the list window.
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QHeaderView>
#include <QtTest>

#include "framework/window_host.h"
#include "platform/file_picker.h"
#include "tests/shell/dialogs/store_fixture.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"

namespace {

const QString kPlexor = QStringLiteral("Plexor.mdb");

// Ties a list window to its edit window, table and column names, so one test body can run against
// applications and documents alike. The table and column names are pasted into SQL text and must
// be plain identifiers.
struct Kind {
    QString list, edit, table, nameColumn, pathColumn, addCaption, openCaption;
};

const Kind kApps{"frmAppDatabase", "frmApplication", "Applications", "App_Name", "App_Path", "Add Application", "Run"};
const Kind kDocs{"frmDocumentDatabase", "frmDocument", "Documents", "Document_Name", "Document_Path", "Add Document",
                 "Open Document"};

// Anything other than the applications list name yields kDocs, so a data row has to spell its
// window name exactly. The reference points at a file constant and stays valid for the whole test.
const Kind &kindOf(const QString &list) { return list == kApps.list ? kApps : kDocs; }

// The window must already own a child with this object name, since findChild gives null otherwise.
QAbstractButton *button(QWidget *w, const char *name) { return w->findChild<QAbstractButton *>(name); }
// List and edit windows both call their name field Text1, so this serves either.
QLineEdit *nameBox(QWidget *w) { return w->findChild<QLineEdit *>("Text1"); }
QLabel *label(QWidget *w, const char *name) { return w->findChild<QLabel *>(name); }

// Writes a row straight into the store, past the windows. COALESCE turns the NULL maximum of an
// empty table into 0, so the first row gets ID 1 and the next ID 2. Table and column names cannot
// be bound as SQL parameters and go in through arg, while name and path are bound to the question
// marks.
void registerLink(const TestProgram &p, const Kind &k, const QString &name, const QString &path)
{
    storeExec(p, kPlexor,
              QString("INSERT INTO %1 (ID, %2, %3) VALUES ((SELECT COALESCE(MAX(ID), 0) + 1 FROM %1), ?, ?)")
                  .arg(k.table, k.nameColumn, k.pathColumn),
              {name, path});
}

// The file dialog answers with this path (empty: cancelled).
class PickerStub {
public:
    explicit PickerStub(const QString &path) : path_(path)
    {
        // The lambda captures this and reads path_ when the dialog is asked for, so a later
        // answer() affects the next pick. The replaced picker is kept so that the destructor can
        // put it back.
        previous_ = FilePicker::setPicker([this](QWidget *, const QString &filter) {
            filters << filter;
            return path_;
        });
    }
    // Without this the installed lambda would outlive the object it points to and reach into later
    // tests.
    ~PickerStub() { FilePicker::setPicker(previous_); }
    void answer(const QString &path) { path_ = path; }
    // Gains one entry per dialog request, so its size tells how often the picker was asked.
    QStringList filters;

private:
    QString path_;
    FilePicker::Picker previous_;
};

} // namespace

// Every test builds its own TestProgram, puts rows in the store where it needs them, then shows
// the window and drives it by object name. The same name means different things per window: in a
// list Command2 adds, Command3 runs or opens, Command4 deletes and Command1 cancels; in an edit
// window Command1 picks a file, Command2 saves, Command3 cancels and Command4 previews.
class TestRegisteredLinks : public QObject {
    Q_OBJECT
private slots:
    void listWindows_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<QStringList>("buttons");
        // Texts are compared exactly, so the blank after Delete counts, and so does the bare
        // column name among the headings.
        QTest::newRow("applications") << "frmAppDatabase" << "External Applications Integration (Revision: 10.0.0)"
                                      << QStringList{"ID", "Application Name", "App_Path"}
                                      << QStringList{"Add Application", "Run", "Delete ", "Cancel"};
        QTest::newRow("documents") << "frmDocumentDatabase" << "Document Management System (Revision: 10.0.0)"
                                   << QStringList{"ID", "Document_Name", "Document_Path"}
                                   << QStringList{"Add Document", "Open Document", "Delete Document", "Cancel"};
    }
    void listWindows()
    {
        QFETCH(QString, list);
        QFETCH(QString, title);
        QFETCH(QStringList, headings);
        QFETCH(QStringList, buttons);
        TestProgram p;
        const Kind &k = kindOf(list);
        // Registration order matters: Calc gets ID 1 and is expected in the first row, Manual in
        // the second.
        registerLink(p, k, "Calc", "/opt/calc");
        registerLink(p, k, "Manual", "/home/u/manual.pdf");
        QWidget *w = WindowHost::show(list);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), title);
        auto *grid = w->findChild<QTableView *>("DBGrid1");
        QCOMPARE(grid->model()->rowCount(), 2);
        QStringList h;
        for (int c = 0; c < 3; ++c)
            h << grid->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(h, headings);
        // Every heading whole in its column.
        QCoreApplication::processEvents();
        // Widths are read after pending events have run, so that delayed layout work is done. The
        // heading text is passed along to show which column failed.
        for (int c = 0; c < 3; ++c)
            QVERIFY2(grid->columnWidth(c) >= grid->horizontalHeader()->sectionSizeHint(c), qPrintable(headings[c]));
        QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
        QStringList b;
        // Follows the order of the expected captions, not the numbers: Command1, the Cancel
        // button, comes last.
        for (const char *name : {"Command2", "Command3", "Command4", "Command1"})
            b << button(w, name)->text();
        QCOMPARE(b, buttons);
        QCOMPARE(label(w, "Label1")->text(), QStringLiteral("Selected Document: "));
        // No click has happened yet, so the first row must be current as soon as the window opens.
        QCOMPARE(nameBox(w)->text(), QStringLiteral("Calc"));
        QCOMPARE(label(w, "Label2")->text(), QStringLiteral("/opt/calc"));
        // Item views take mouse input on their viewport, and visualRect is in viewport
        // coordinates. Index (1, 1) is the name cell of the second row.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 1)).center());
        QCOMPARE(nameBox(w)->text(), QStringLiteral("Manual"));
        QCOMPARE(label(w, "Label2")->text(), QStringLiteral("/home/u/manual.pdf"));
    }

    // Adding through the edit window: pick a file, keep or change the proposed name, Save.
    void addingALink_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("editTitle");
        QTest::newRow("applications") << "frmAppDatabase" << "Find Application (Revision: 10.0.0)";
        QTest::newRow("documents") << "frmDocumentDatabase" << "Find Document";
    }
    void addingALink()
    {
        QFETCH(QString, list);
        QFETCH(QString, editTitle);
        TestProgram p;
        const Kind &k = kindOf(list);
        PickerStub picker("/data/reports/Station report.pdf");
        QWidget *w = WindowHost::show(list);
        button(w, "Command2")->click();
        QWidget *edit = WindowHost::find(k.edit);
        QVERIFY(edit);
        QCOMPARE(edit->windowTitle(), editTitle);
        QVERIFY(WindowHost::find(list));
        // Picking a file fills the path label, proposes the file name with its extension as the
        // link name, and puts that name in the window title.
        button(edit, "Command1")->click();
        QCOMPARE(picker.filters.size(), 1);
        QCOMPARE(label(edit, "Label1")->text(), QStringLiteral("/data/reports/Station report.pdf"));
        QCOMPARE(nameBox(edit)->text(), QStringLiteral("Station report.pdf"));
        QCOMPARE(edit->windowTitle(), platform::applicationTitle() + " - Station report.pdf");
        nameBox(edit)->setText("Station report");
        button(edit, "Command2")->click();
        QVERIFY(p.messages.messages.isEmpty());
        // Polled, because the window may go away only after the event loop has run again.
        QTRY_VERIFY(!WindowHost::find(k.edit));
        // storeCount is compared with 0 and 2 for count(*) queries elsewhere, so it hands back the
        // selected value, not a number of rows. Here that value is the ID, and the first link in
        // an empty table must get 1.
        QCOMPARE(storeCount(p, kPlexor, QString("SELECT ID FROM %1 WHERE %2 = 'Station report' AND %3 = '/data/reports/Station report.pdf'")
                                            .arg(k.table, k.nameColumn, k.pathColumn)),
                 1);
        auto *grid = w->findChild<QTableView *>("DBGrid1");
        // The list that stayed open must show the new row without being reopened, and make it
        // current.
        QCOMPARE(grid->model()->rowCount(), 1);
        QCOMPARE(nameBox(w)->text(), QStringLiteral("Station report"));
    }

    // One edit window is taken through all its refusals in turn. State carries over from step to
    // step, including the beep count and the last picked path, so the steps cannot be reordered
    // freely.
    void editWindowMessages()
    {
        TestProgram p;
        PickerStub picker("");
        QWidget *w = WindowHost::show("frmDocumentDatabase");
        button(w, "Command2")->click();
        QWidget *edit = WindowHost::find("frmDocument");
        // Nothing picked yet: cancelling the dialog fills nothing.
        button(edit, "Command1")->click();
        QCOMPARE(label(edit, "Label1")->text(), QString());
        button(edit, "Command4")->click();
        QCOMPARE(p.messages.lastText(), QStringLiteral("Please, first retrieve/find document for preview !"));
        QCOMPARE(p.messages.messages.last().icon, platform::Icon::Critical);
        QCOMPARE(p.messages.messages.last().title, QStringLiteral("Vuzarizo Plexor"));
        button(edit, "Command2")->click();
        QCOMPARE(p.messages.lastText(),
                 QStringLiteral("Please first retrieve/select document you would like to add to Vuzarizo Plexor Document Managament System! "));
        picker.answer("/tmp/guide.doc");
        button(edit, "Command1")->click();
        // A file is now picked but the proposed name is wiped, which leads to the third refusal.
        // Its message quotes the file name, guide.doc, without the folder.
        nameBox(edit)->clear();
        button(edit, "Command2")->click();
        QCOMPARE(p.messages.lastText(), QStringLiteral("You must give the name for selected document guide.doc !"));
        // The count runs from the start of the test: preview without a file, save without a file,
        // save without a name.
        QCOMPARE(p.messages.beeps, 3);
        QCOMPARE(storeCount(p, kPlexor, "SELECT count(*) FROM Documents"), 0);
        // Cancelling the dialog after an earlier pick fills in that pick again.
        picker.answer("");
        button(edit, "Command1")->click();
        QCOMPARE(label(edit, "Label1")->text(), QStringLiteral("/tmp/guide.doc"));
        QCOMPARE(nameBox(edit)->text(), QStringLiteral("guide.doc"));
        // Preview opens the document, and a failure says so.
        button(edit, "Command4")->click();
        QCOMPARE(p.shell.documents, QStringList({"/tmp/guide.doc"}));
        // From here the shell reports failure, so the same preview click must end in a message and
        // leave the window open.
        p.shell.succeed = false;
        button(edit, "Command4")->click();
        QCOMPARE(p.messages.lastText(), QStringLiteral("Error Loading Document. Document link clould be altered !"));
        QVERIFY(WindowHost::find("frmDocument"));
        // Cancel discards the row.
        button(edit, "Command3")->click();
        QTRY_VERIFY(!WindowHost::find("frmDocument"));
        QCOMPARE(storeCount(p, kPlexor, "SELECT count(*) FROM Documents"), 0);
    }

    // A program file starts directly; any other registered file opens with the desktop.
    void runningAndOpening_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("program");
        QTest::addColumn<bool>("succeed");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("staysOpen");
        const QString appFailure = "Error Loading Application. Application link could be changed. Please, retrieve application again! ";
        // An application list closes after Run even when the start fails, while a document list
        // stays open in both cases. An empty failure text means no message is expected.
        QTest::newRow("application program") << "frmAppDatabase" << true << true << "" << false;
        QTest::newRow("application workbook") << "frmAppDatabase" << false << true << "" << false;
        QTest::newRow("application fails") << "frmAppDatabase" << true << false << appFailure << false;
        QTest::newRow("document") << "frmDocumentDatabase" << false << true << "" << true;
        QTest::newRow("document fails") << "frmDocumentDatabase" << false << false << "Error Loading Document. Document link is altered!" << true;
    }
    void runningAndOpening()
    {
        QFETCH(QString, list);
        QFETCH(bool, program);
        QFETCH(bool, succeed);
        QFETCH(QString, failure);
        QFETCH(bool, staysOpen);
        TestProgram p;
        const QString path = p.path(program ? "Numtool" : "Book1.xls");
        // The file has to exist before its permissions can be changed.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // Execute permission is added to the existing bits, so the file keeps its read and write
        // access. The workbook never gets it.
        if (program)
            f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
        registerLink(p, kindOf(list), "Tool", path);
        p.shell.succeed = succeed;
        QWidget *w = WindowHost::show(list);
        button(w, "Command3")->click();
        // These checks hold for the failing rows too: the attempt is recorded even when succeed is
        // false, and a failed program start must not fall back to opening a document.
        if (program) {
            QCOMPARE(p.shell.programs.size(), 1);
            QCOMPARE(p.shell.programs.first().first, path);
            QCOMPARE(p.shell.programs.first().second, QStringList());
            QVERIFY(p.shell.documents.isEmpty());
        } else {
            QCOMPARE(p.shell.documents, QStringList({path}));
            QVERIFY(p.shell.programs.isEmpty());
        }
        if (failure.isEmpty()) {
            QVERIFY(p.messages.messages.isEmpty());
        } else {
            QCOMPARE(p.messages.lastText(), failure);
            QCOMPARE(p.messages.messages.last().icon, platform::Icon::Critical);
            QCOMPARE(p.messages.messages.last().title, platform::applicationTitle());
        }
        // Closing may be deferred, so the state is polled; the comparison with nullptr turns the
        // pointer into a bool to match the column.
        QTRY_COMPARE(WindowHost::find(list) != nullptr, staysOpen);
    }

    void deletingALink_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("question");
        QTest::newRow("applications") << "frmAppDatabase" << "Are you sure you want to delete link \"Calc tool\" from My Application? ";
        QTest::newRow("documents") << "frmDocumentDatabase" << "Are you sure you want to delete \"Calc tool\" from the Document Managament Database? ";
    }
    void deletingALink()
    {
        QFETCH(QString, list);
        QFETCH(QString, question);
        TestProgram p;
        const Kind &k = kindOf(list);
        // Both rows share a name and differ in path, so a delete that matched on the name would
        // take both.
        registerLink(p, k, "Calc", "/opt/calc");
        registerLink(p, k, "Calc", "/opt/calc2");
        QWidget *w = WindowHost::show(list);
        nameBox(w)->setText("Calc tool"); // the question quotes the box as it stands
        // The one queued No answers the first question, and both rows must survive it. The second
        // click has no queued answer, and the test relies on that question being agreed to.
        p.messages.answers = {platform::Answer::No};
        button(w, "Command4")->click();
        QCOMPARE(p.messages.lastText(), question);
        QCOMPARE(p.messages.messages.last().icon, platform::Icon::Exclamation);
        QCOMPARE(p.messages.messages.last().buttons, platform::Buttons::YesNo);
        QCOMPARE(p.messages.beeps, 1);
        QCOMPARE(storeCount(p, kPlexor, QString("SELECT count(*) FROM %1").arg(k.table)), 2);
        button(w, "Command4")->click();
        QCOMPARE(storeCount(p, kPlexor, QString("SELECT count(*) FROM %1").arg(k.table)), 1);
        // Only the picked row of the two namesakes went.
        QCOMPARE(storeCount(p, kPlexor, QString("SELECT count(*) FROM %1 WHERE %2 = '/opt/calc2'").arg(k.table, k.pathColumn)), 1);
        QCOMPARE(w->findChild<QTableView *>("DBGrid1")->model()->rowCount(), 1);
        // After the delete the remaining row becomes current, so the label moves from /opt/calc to
        // /opt/calc2.
        QCOMPARE(label(w, "Label2")->text(), QStringLiteral("/opt/calc2"));
    }

    // The name box renames the current row when the row changes or the window closes.
    void renamingALink()
    {
        TestProgram p;
        registerLink(p, kApps, "Calc", "/opt/calc");
        registerLink(p, kApps, "Draw", "/opt/draw");
        QWidget *w = WindowHost::show("frmAppDatabase");
        auto *grid = w->findChild<QTableView *>("DBGrid1");
        nameBox(w)->setText("Calculator");
        // Moving to the second row must first write Calculator to the row being left.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 1)).center());
        QCOMPARE(storeCount(p, kPlexor, "SELECT count(*) FROM Applications WHERE App_Name = 'Calculator'"), 1);
        // The box now belongs to the second row, so closing the window has to store Drawing there
        // without any further click.
        nameBox(w)->setText("Drawing");
        WindowHost::close(w);
        QTRY_VERIFY(!WindowHost::find("frmAppDatabase"));
        QCOMPARE(storeCount(p, kPlexor, "SELECT count(*) FROM Applications WHERE App_Name = 'Drawing'"), 1);
    }

    void refusedWritesAreReported()
    {
        TestProgram p;
        registerLink(p, kDocs, "Guide", "/tmp/guide.pdf");
        registerLink(p, kDocs, "Laws", "/tmp/laws.pdf");
        // The triggers make SQLite abort updates and inserts on this table with the text "read
        // only". They must come after registerLink, whose own inserts would be refused otherwise.
        storeExec(p, kPlexor, "CREATE TRIGGER refuse_u BEFORE UPDATE ON Documents BEGIN SELECT RAISE(ABORT, 'read only'); END");
        storeExec(p, kPlexor, "CREATE TRIGGER refuse_i BEFORE INSERT ON Documents BEGIN SELECT RAISE(ABORT, 'read only'); END");
        QWidget *w = WindowHost::show("frmDocumentDatabase");
        auto *grid = w->findChild<QTableView *>("DBGrid1");
        nameBox(w)->setText("Design guide");
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 1)).center());
        QCOMPARE(p.messages.messages.size(), 1);
        QVERIFY(p.messages.lastText().contains("read only"));
        // A refused rename keeps the first row current: the typed text stays in the box and the
        // path is still that of the first row, although the second was clicked.
        QCOMPARE(nameBox(w)->text(), QStringLiteral("Design guide"));
        QCOMPARE(label(w, "Label2")->text(), QStringLiteral("/tmp/guide.pdf"));
        // Closing tries to store the pending name again, is refused again, and so the window has
        // to remain.
        WindowHost::close(w);
        QVERIFY(WindowHost::find("frmDocumentDatabase"));
        nameBox(w)->setText("Guide"); // back as stored: nothing left to write

        PickerStub picker("/tmp/new.pdf");
        button(w, "Command2")->click();
        QWidget *edit = WindowHost::find("frmDocument");
        button(edit, "Command1")->click();
        button(edit, "Command2")->click();
        // The insert is refused as well, and the edit window must stay open with name and path
        // intact so that nothing entered is lost.
        QVERIFY(p.messages.lastText().contains("read only"));
        QVERIFY(WindowHost::find("frmDocument"));
        QCOMPARE(nameBox(edit)->text(), QStringLiteral("new.pdf"));
        QCOMPARE(label(edit, "Label1")->text(), QStringLiteral("/tmp/new.pdf"));
    }
};

// Q_OBJECT is used in a class defined in a .cpp file, so the moc output is included here, after
// the class it refers to.
PLEXOR_TEST(TestRegisteredLinks)
#include "tst_registered_links.moc"
