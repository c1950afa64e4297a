// The reference viewers (read-only grids on "Plexor.mdb") and the custom pipes editor.
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>
#include <tuple>

#include "framework/window_host.h"
#include "shell/dialogs/custom_pipes_editor.h"
#include "tests/shell/dialogs/store_fixture.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"

namespace {

const QString kPlexor = QStringLiteral("Plexor.mdb");
const QString kInch = QStringLiteral("\"");

QStringList headers(const QTableView *grid)
{
    QStringList h;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        h << grid->model()->headerData(c, Qt::Horizontal).toString();
    return h;
}

QString cell(const QTableView *grid, int row, int column) { return grid->model()->index(row, column).data().toString(); }

void addPipe(const TestProgram &p, const QVariantList &values)
{
    storeExec(p, kPlexor,
              "INSERT INTO Custom_Pipes (ID, Nominal_Pipe_Size, Outside_Diameter, Inside_Diameter, Wall_Thickness, "
              "SMYS, Weight, Manufacturer, Additional_Info) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
              values);
}

// Pipes of 4.5 i in. outside diameter and 0.25 in. wall: a bore of 4.5 i - 0.5 in.
void addPipes(const TestProgram &p, int count)
{
    for (int i = 1; i <= count; ++i)
        addPipe(p, {i, QString("%1").arg(4 * i), 4.5 * i, 4.5 * i - 0.5, 0.25, 35000, 10.79 * i, "Mill " + QString::number(i),
                    "line one\nline two"});
}

// Every row of Custom_Pipes as the store holds it, each value with its type.
QString storedPipes(const TestProgram &p)
{
    return p.scalar(kPlexor, "SELECT group_concat(quote(ID) || ',' || quote(Nominal_Pipe_Size) || ',' || quote(Outside_Diameter) "
                             "|| ',' || quote(Inside_Diameter) || ',' || quote(Wall_Thickness) || ',' || quote(SMYS) || ',' "
                             "|| quote(Weight) || ',' || quote(Manufacturer) || ',' || quote(Additional_Info), ';') "
                             "FROM (SELECT * FROM Custom_Pipes ORDER BY rowid)")
        .toString();
}

struct Editor {
    CustomPipesEditor *window = nullptr;
    QLineEdit *box(int i) const { return window->findChild<QLineEdit *>(QString("txtFields(%1)").arg(i)); }
    QTextEdit *notes() const { return window->findChild<QTextEdit *>("txtFields(7)"); }
    void click(const char *name) const { window->findChild<QAbstractButton *>(name)->click(); }
    QString record() const { return window->recordCaption()->text(); }
};

Editor openEditor()
{
    return {qobject_cast<CustomPipesEditor *>(WindowHost::show("frmCustom_Pipes"))};
}

// Typed into a cell of the grid and committed with Enter, as the user edits there.
void typeInGrid(QTableView *grid, int row, int column, const QString &text)
{
    const QModelIndex index = grid->model()->index(row, column);
    grid->setCurrentIndex(index);
    grid->edit(index);
    auto *editor = grid->viewport()->findChild<QLineEdit *>();
    QVERIFY(editor);
    editor->clear();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the view commits the editor's text after the key
    // The closed editor goes now, so that the next cell's edit finds its own.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(grid->model()->data(index).toString(), text);
}

// The number columns of Custom_Pipes (REAL in the store) with the box that edits each.
struct NumberColumn {
    int box;
    const char *column;
    const char *caption;
};
const NumberColumn kNumberColumns[] = {
    {1, "Outside_Diameter", "Outside Diameter [in.]"},
    {2, "Inside_Diameter", "Inside Diameter [in.]"},
    {3, "Wall_Thickness", "Wall Thickness [in.]"},
    {4, "SMYS", "Specified Minimum Yield Strength [psi]"},
    {5, "Weight", "Weight [lbs/ft.]"},
};

// Every heading whole, and each column as wide as its cells up to the cut of long texts.
void verifyColumnsFit(QTableView *grid)
{
    const QHeaderView *header = grid->horizontalHeader();
    for (int c = 0; c < header->count(); ++c) {
        const QString heading = grid->model()->headerData(c, Qt::Horizontal).toString();
        QVERIFY2(grid->columnWidth(c) >= header->sectionSizeHint(c), qPrintable(heading));
        const int cells = static_cast<const QAbstractItemView *>(grid)->sizeHintForColumn(c);
        QVERIFY2(grid->columnWidth(c) >= qMin(cells, 320), qPrintable(heading));
    }
}

// The grid shows all its columns, or its window is as wide as the area allows.
void verifyWholeWidth(QTableView *grid, const QMdiSubWindow *sub)
{
    const int whole = grid->verticalHeader()->width() + grid->horizontalHeader()->length() + 2 * grid->frameWidth();
    const int area = WindowHost::area()->viewport()->width();
    QVERIFY2(grid->width() >= whole || sub->width() >= area * 9 / 10,
             qPrintable(QString("grid %1 of %2, window %3 of %4").arg(grid->width()).arg(whole).arg(sub->width()).arg(area)));
}

// A title bar shows the whole title.
void verifyTitleWhole(const QMdiSubWindow *sub)
{
    const QFontMetrics font(QApplication::font("QMdiSubWindowTitleBar"));
    QVERIFY(sub->width() > font.horizontalAdvance(sub->windowTitle()));
}

} // namespace

class TestReferenceWindows : public QObject {
    Q_OBJECT
private slots:
    // Each viewer shows every row of its tables under the headings the users know.
    void viewers_data()
    {
        QTest::addColumn<QString>("viewer");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("firstHeadings");
        QTest::addColumn<int>("columns");
        const QString api = "Specification for Line Pipe - API 5L (Revision: 10.0.0)";
        QTest::newRow("API 5L small") << "frmAPIDatabase" << api << "DBGrid1" << "Steel Pipe - API 5L   Dimensions 1/8 - 1 1/2" + kInch
                                      << "API6a" << QStringList{"Nominal Size", "Wall", "Weight", "Outside Diameter [in.]", "Wall Thickness [in.]", "Plain End Weight  [lb/ft.]", "Inside Diameter [in.]", "Grade A25"} << 10;
        QTest::newRow("API 5L medium") << "frmAPIDatabase" << api << "DBGrid2" << "Steel Pipe - API 5L Dimensions 2 3/8 - 5 9/16" + kInch
                                       << "API6b" << QStringList{"Nominal Size", "Wall", "Weight", "Outside Diameter [in.]", "Wall Thickness [in.]", "Plain End Weight [lb/ft.]", "Inside  Diameter [in.]", "Type"} << 19;
        QTest::newRow("API 5L large") << "frmAPIDatabase" << api << "DBGrid3" << "Steel Pipe - API 5L Dimensions 6 5/8 - 80" + kInch + "   "
                                      << "API" << QStringList{"Nominal Size", "Wall", "Weight", "Outside Diameter [in.]", "Wall Thickness [in.]", "Plain End Weight [lb/ft.]", "Inside Diameter [in.]", "Grade A Std", "Grade A Alt", "Grade_B_Std", "Grade B Alt", "X42"} << 19;
        QTest::newRow("PE") << "frmAPIPEDatabase" << "Polyethylene Line Pipe - API 15LE Specifications (Revision: 10.0.0)" << "DBGrid1" << ""
                            << "API5LE" << QStringList{"Nominal Size", "Outside Diameter [in.]", "Tolerance [in.]", "Outside Diameter [mm]", "Tolerance [mm]", "SDR", "Wall Thickness [in.]", "Tolerance [in.]", "Wall Thickness [mm]", "Tolerance [mm]"} << 10;
        QTest::newRow("ASTM") << "frmASTMDatabase" << "Standard Steel Pipe ASTM - ANSI B36.10 (Revision: 10.0.0)" << "DBGrid1" << ""
                              << "ASTM" << QStringList{"NPS", "Schedule", "Outside Diameter [in.]", "Inside Diameter [in.]", "Wall Thickness [in.]", "Weight [lb/ft.]"} << 6;
        QTest::newRow("fluids") << "frmFluidDatabase" << "Physical Properties of Fluids (Revision: 10.0.0)" << "DBGrid1" << ""
                                << "Fluid_Properties" << QStringList{"Type", "Long Name", "Name 1", "Name 2", "Formula", "MW", "Tc", "Pc", "Dc", "W-fact"} << 37;
        const QString fg = "Specification for FiberGlas (Revision: 10.0.0)";
        const QStringList fgHeadings{"NPS (in.)", "Outside Diameter (in.)", "Wall Thickness (in.)", "Pipe Weight (lbs/ft)", "Series"};
        QTest::newRow("fiberglass A") << "frmFiberGlassDatabase" << fg << "DBGrid1" << "Anhydride" << "FiberGlass_A" << fgHeadings << 5;
        QTest::newRow("fiberglass B") << "frmFiberGlassDatabase" << fg << "DBGrid2" << "Aliphatic Amine" << "FiberGlass_B" << fgHeadings << 5;
        QTest::newRow("fiberglass C") << "frmFiberGlassDatabase" << fg << "DBGrid3" << "Aromatic Amine" << "FiberGlass_C" << fgHeadings << 5;
        QTest::newRow("fiberglass D") << "frmFiberGlassDatabase" << fg << "DBGrid4" << "&Fiberspar Line Pipe" << "FiberGlass_D"
                                      << QStringList{"NPS (in.)", "Inner Diameter (in.)", "Outer Diameter (in.)", "Reinforced Wall Thickness (in.)", "Pipe Weight (lbs/ft)", "Series"} << 6;
    }
    void viewers()
    {
        QFETCH(QString, viewer);
        QFETCH(QString, title);
        QFETCH(QString, grid);
        QFETCH(QString, tab);
        QFETCH(QString, table);
        QFETCH(QStringList, firstHeadings);
        QFETCH(int, columns);
        TestProgram p;
        QWidget *w = WindowHost::show(viewer);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), title);
        auto *g = w->findChild<QTableView *>(grid);
        QVERIFY(g);
        QCOMPARE(headers(g).mid(0, firstHeadings.size()), firstHeadings);
        QCOMPARE(g->model()->columnCount(), columns);
        const int rows = storeCount(p, kPlexor, QString("SELECT count(*) FROM \"%1\"").arg(table));
        QVERIFY(rows > 0);
        QCOMPARE(g->model()->rowCount(), rows);
        // First cell as stored, no mask; nothing can be edited.
        QCOMPARE(g->editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(!(g->model()->flags(g->model()->index(0, 0)) & Qt::ItemIsEditable));
        if (!tab.isEmpty()) {
            auto *tabs = w->findChild<QTabWidget *>();
            QVERIFY(tabs);
            QCOMPARE(tabs->tabText(tabs->indexOf(g)), tab);
        }
        QVERIFY(p.messages.messages.isEmpty());
    }

    // A viewer opens large enough to read, within the area, and the user may still size it.
    void viewerOpensReadable_data() { viewers_data(); }
    void viewerOpensReadable()
    {
        QFETCH(QString, viewer);
        QFETCH(QString, grid);
        TestProgram p;
        QWidget *w = WindowHost::show(viewer);
        auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget());
        QVERIFY(sub);
        auto *g = w->findChild<QTableView *>(grid);
        if (auto *tabs = w->findChild<QTabWidget *>()) {
            tabs->setCurrentWidget(g);
            const QTabBar *bar = tabs->tabBar();
            for (int i = 0; i < bar->count(); ++i) {
                const QString caption = QString(bar->tabText(i)).remove(QLatin1Char('&'));
                QVERIFY2(bar->tabRect(i).width() > bar->fontMetrics().horizontalAdvance(caption), qPrintable(caption));
            }
            QVERIFY(bar->tabRect(bar->count() - 1).right() < bar->width()); // every tab in view
        }
        QCoreApplication::processEvents();
        QVERIFY(w->minimumSize() != w->maximumSize());
        QVERIFY(QRect(QPoint(0, 0), WindowHost::area()->viewport()->size()).contains(sub->geometry()));
        verifyTitleWhole(sub);
        verifyColumnsFit(g);
        verifyWholeWidth(g, sub);
        // A table narrower than the viewer's widest leaves no empty strip: its last column
        // takes the rest of the view.
        QVERIFY2(g->horizontalHeader()->length() >= g->viewport()->width(),
                 qPrintable(QString("columns end at %1 px of %2").arg(g->horizontalHeader()->length()).arg(g->viewport()->width())));
        const int rows = qMin(g->model()->rowCount(), 10);
        QVERIFY(g->viewport()->height() >= rows * g->verticalHeader()->defaultSectionSize());
    }

    void viewerShowsValuesAsStored()
    {
        TestProgram p;
        storeExec(p, kPlexor, "DELETE FROM ASTM");
        storeExec(p, kPlexor, "INSERT INTO ASTM (NPS, Schedule, Outside_Diameter, Inside_Diameter, Wall_Thickness, Weight) "
                              "VALUES ('8', 'STD/40', 8.625, 7.981, 0.322, 28.55)");
        auto *g = WindowHost::show("frmASTMDatabase")->findChild<QTableView *>("DBGrid1");
        QCOMPARE(g->model()->rowCount(), 1);
        QCOMPARE(cell(g, 0, 2), QStringLiteral("8.625"));
        QCOMPARE(cell(g, 0, 5), QStringLiteral("28.55"));
    }

    // The shipped reference database carries the published fluid properties, and the viewer shows
    // them as stored (Fluid_Properties.csv names the sources): methane's row, and the empty columns.
    void fluidViewerShowsPublishedValues()
    {
        TestProgram p;
        auto *g = WindowHost::show("frmFluidDatabase")->findChild<QTableView *>("DBGrid1");
        QVERIFY(g);
        const QStringList h = headers(g);
        int methane = -1;
        for (int r = 0; r < g->model()->rowCount(); ++r)
            if (cell(g, r, int(h.indexOf("Name 1"))) == QLatin1String("C1"))
                methane = r;
        QVERIFY(methane >= 0);
        const QList<QPair<QString, QString>> shown = {
            {"Dc", "10.1"}, {"Vap1", "-6.00435"}, {"Den1", "2.9214"}, {"Den3", "190.56"}, {"LFL", "5"},
            {"UFL", "15"}, {"DipM", "0"}, {"dHform", "-74.6"}, {"dGform", "-50.5"}, {"A0", "19.25"}, {"A1", "0.05213"}};
        for (const auto &s : shown)
            QCOMPARE(cell(g, methane, int(h.indexOf(s.first))), s.second);
        for (const QString &empty : {QStringLiteral("Name 2"), QStringLiteral("CV"), QStringLiteral("ParaC"), QStringLiteral("W-NBS")})
            QVERIFY2(cell(g, methane, int(h.indexOf(empty))).isEmpty(), qPrintable(empty));
    }

    void emptyAndMissingTables()
    {
        TestProgram p;
        storeExec(p, kPlexor, "DELETE FROM FiberGlass_B");
        storeExec(p, kPlexor, "DROP TABLE FiberGlass_C");
        QWidget *w = WindowHost::show("frmFiberGlassDatabase");
        QVERIFY(w);
        auto *b = w->findChild<QTableView *>("DBGrid2");
        QCOMPARE(b->model()->rowCount(), 0);
        QCOMPARE(headers(b).first(), QStringLiteral("NPS (in.)"));
        QVERIFY(w->findChild<QTableView *>("DBGrid1")->model()->rowCount() > 0);
        QCOMPARE(p.messages.messages.size(), 1);
        QVERIFY(p.messages.lastText().contains("FiberGlass_C"));
        QVERIFY(p.messages.lastText().contains(kPlexor));
    }

    void customPipesOpening()
    {
        TestProgram p;
        addPipes(p, 3);
        Editor e = openEditor();
        QVERIFY(e.window);
        QCOMPARE(e.window->windowTitle(), QStringLiteral("Custom Pipe Database (Revision: 10.0.0)"));
        QCOMPARE(headers(e.window->grid()), QStringList({"ID", "Nominal Pipe Size [in.]", "Outside Diameter [in.]", "Inside Diameter [in.]",
                                                          "Wall  Thickness [in]", "SMYS [psi]", "Weight [lbs/ft.]", "Manufacturer", "Additional Information"}));
        QCOMPARE(e.window->grid()->model()->rowCount(), 3);
        QCOMPARE(e.box(0)->text(), QStringLiteral("4"));
        QCOMPARE(e.box(1)->text(), QStringLiteral("4.5"));
        QCOMPARE(e.notes()->toPlainText(), QStringLiteral("line one\nline two"));
        QCOMPARE(e.record(), QStringLiteral("Record: 1"));
        e.click("cmdLast");
        QCOMPARE(e.box(6)->text(), QStringLiteral("Mill 3"));
        QCOMPARE(e.record(), QStringLiteral("Record: 3"));
        e.click("cmdPrevious");
        QCOMPARE(e.record(), QStringLiteral("Record: 2"));
    }

    // The editor's grid headings fit, and its navigation bar names the current pipe.
    void customPipesReadable()
    {
        TestProgram p;
        addPipes(p, 3);
        Editor e = openEditor();
        auto *sub = qobject_cast<QMdiSubWindow *>(e.window->parentWidget());
        QCoreApplication::processEvents();
        verifyColumnsFit(e.window->grid());
        verifyWholeWidth(e.window->grid(), sub);
        verifyTitleWhole(sub);
        QLabel *caption = e.window->recordCaption();
        QVERIFY(caption->isVisible());
        QCOMPARE(caption->text(), QStringLiteral("Record: 1"));
        e.click("cmdAdd");
        QCOMPARE(caption->text(), QStringLiteral("Record: 4"));
        QVERIFY(caption->contentsRect().width() >= caption->fontMetrics().horizontalAdvance(caption->text()));
    }

    void customPipesEmptyTable()
    {
        TestProgram p;
        Editor e = openEditor();
        QCOMPARE(e.box(0)->text(), QString());
        QCOMPARE(e.record(), QStringLiteral(" "));
        e.click("cmdDelete");
        e.click("cmdUpdate");
        QCOMPARE(storeCount(p, kPlexor, "SELECT count(*) FROM Custom_Pipes"), 0);
        QVERIFY(p.messages.messages.isEmpty());
    }

    // A new pipe is stored by "Update" or by leaving it, and numbered by the store.
    void addingAPipe_data()
    {
        QTest::addColumn<QString>("storedBy");
        QTest::newRow("Update") << "cmdUpdate";
        QTest::newRow("moving away") << "cmdFirst";
        QTest::newRow("closing") << "cmdClose";
    }
    void addingAPipe()
    {
        QFETCH(QString, storedBy);
        TestProgram p;
        addPipes(p, 2);
        Editor e = openEditor();
        e.click("cmdAdd");
        QCOMPARE(e.box(0)->text(), QString());
        const QStringList typed{"6", "6.625", "6.065", "0.280", "42000", "18.97", "Own mill"};
        for (int i = 0; i < typed.size(); ++i)
            QTest::keyClicks(e.box(i), typed[i]);
        e.notes()->setPlainText("coated");
        e.click(qPrintable(storedBy));
        QVERIFY(p.messages.messages.isEmpty());
        QCOMPARE(storeCount(p, kPlexor, "SELECT count(*) FROM Custom_Pipes"), 3);
        QCOMPARE(storeCount(p, kPlexor, "SELECT ID FROM Custom_Pipes WHERE Nominal_Pipe_Size = '6' AND Outside_Diameter = 6.625 "
                                        "AND Wall_Thickness = 0.28 AND SMYS = 42000 AND Manufacturer = 'Own mill' AND Additional_Info = 'coated'"),
                 3);
        if (storedBy == "cmdUpdate") {
            QCOMPARE(e.record(), QStringLiteral("Record: 3"));
            QCOMPARE(e.window->grid()->model()->index(2, 0).data().toInt(), 3);
        }
    }

    // A pipe added and deleted before it was stored leaves the grid and the store as they were.
    void deletingAPipeNotYetStored()
    {
        TestProgram p;
        addPipes(p, 2);
        Editor e = openEditor();
        e.click("cmdAdd");
        QTest::keyClicks(e.box(0), "6");
        e.click("cmdDelete");
        QCOMPARE(e.window->grid()->model()->rowCount(), 2);
        QCOMPARE(storeCount(p, kPlexor, "SELECT count(*) FROM Custom_Pipes"), 2);
        QCOMPARE(storeCount(p, kPlexor, "SELECT count(*) FROM Custom_Pipes WHERE Nominal_Pipe_Size = '6'"), 0);
    }

    void editingAPipe()
    {
        TestProgram p;
        addPipes(p, 3);
        Editor e = openEditor();
        // A click in the grid makes that row current.
        QTableView *g = e.window->grid();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(1, 1)).center());
        QCOMPARE(e.record(), QStringLiteral("Record: 2"));
        QCOMPARE(e.box(0)->text(), QStringLiteral("8"));
        e.box(4)->setText("52000");
        e.click("cmdNext");
        QCOMPARE(e.record(), QStringLiteral("Record: 3"));
        QCOMPARE(storeCount(p, kPlexor, "SELECT SMYS FROM Custom_Pipes WHERE ID = 2"), 52000);
        QCOMPARE(storeCount(p, kPlexor, "SELECT count(*) FROM Custom_Pipes WHERE SMYS = 35000"), 2);
    }

    void deletingAPipeLeavesTheLastRowCurrent()
    {
        TestProgram p;
        addPipes(p, 3);
        Editor e = openEditor();
        e.click("cmdDelete");
        QCOMPARE(storeCount(p, kPlexor, "SELECT count(*) FROM Custom_Pipes WHERE ID = 1"), 0);
        QCOMPARE(storeCount(p, kPlexor, "SELECT count(*) FROM Custom_Pipes"), 2);
        QCOMPARE(e.record(), QStringLiteral("Record: 2"));
        QCOMPARE(e.box(6)->text(), QStringLiteral("Mill 3"));
    }

    void updateWithNothingEditedWritesNothing()
    {
        TestProgram p;
        addPipes(p, 2);
        storeExec(p, kPlexor, "CREATE TRIGGER no_update BEFORE UPDATE ON Custom_Pipes BEGIN SELECT RAISE(ABORT, 'read only'); END");
        Editor e = openEditor();
        e.click("cmdUpdate");
        e.click("cmdNext");
        e.click("cmdRefresh");
        QVERIFY(p.messages.messages.isEmpty());
    }

    // A refused write is reported; what the user typed stays on screen and is stored once the store accepts it.
    void refusedWrites_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("button");
        QTest::newRow("edit, Update") << "UPDATE" << "cmdUpdate";
        QTest::newRow("edit, moving away") << "UPDATE" << "cmdNext";
        QTest::newRow("edit, Add") << "UPDATE" << "cmdAdd";
        QTest::newRow("new row, Update") << "INSERT" << "cmdUpdate";
    }
    void refusedWrites()
    {
        QFETCH(QString, statement);
        QFETCH(QString, button);
        TestProgram p;
        addPipes(p, 2);
        storeExec(p, kPlexor, QString("CREATE TRIGGER refuse BEFORE %1 ON Custom_Pipes BEGIN SELECT RAISE(ABORT, 'store is read only'); END").arg(statement));
        Editor e = openEditor();
        if (statement == "INSERT")
            e.click("cmdAdd");
        e.box(0)->setText("10");
        e.box(6)->setText("Edited mill");
        e.click(qPrintable(button));
        QCOMPARE(p.messages.messages.size(), 1);
        const platform::Message m = p.messages.messages.first();
        QVERIFY2(m.text.startsWith("Data error event hit err:"), qPrintable(m.text));
        QVERIFY(m.text.contains("store is read only"));
        QCOMPARE(m.icon, platform::Icon::None);
        QCOMPARE(m.title, platform::applicationTitle());
        QCOMPARE(e.box(0)->text(), QStringLiteral("10"));
        QCOMPARE(e.box(6)->text(), QStringLiteral("Edited mill"));
        QCOMPARE(storeCount(p, kPlexor, "SELECT count(*) FROM Custom_Pipes WHERE Manufacturer = 'Edited mill'"), 0);
        storeExec(p, kPlexor, "DROP TRIGGER refuse");
        e.click("cmdUpdate");
        QCOMPARE(storeCount(p, kPlexor, "SELECT count(*) FROM Custom_Pipes WHERE Manufacturer = 'Edited mill' AND Nominal_Pipe_Size = '10'"), 1);
        QCOMPARE(storeCount(p, kPlexor, "SELECT count(*) FROM Custom_Pipes"), statement == "INSERT" ? 3 : 2);
    }

    // A refused edit can be left: "Refresh" reads the table again and drops it, and closing
    // lets it go with the window, each without telling the refusal again; the store keeps what
    // it held. An edit first refused on closing stays on screen with its message, and a second
    // close lets it go. (Refresh stored the edits first, and both repeated the refusal and kept
    // the editor on the bad value.)
    void refusedEditCanBeLeft_data()
    {
        QTest::addColumn<QString>("refusal"); // the store's trigger, a text in a number column, a wall of zero
        QTest::addColumn<QString>("refusedBy");
        QTest::addColumn<QString>("leftBy");
        for (const char *refusal : {"store", "text", "wall"})
            for (const auto &[refusedBy, leftBy] : {std::pair{"cmdUpdate", "cmdRefresh"}, std::pair{"cmdUpdate", "cmdClose"},
                                                    std::pair{"cmdClose", "cmdClose"}})
                QTest::addRow("%s, refused by %s, left by %s", refusal, refusedBy, leftBy)
                    << QString(refusal) << QString(refusedBy) << QString(leftBy);
    }
    void refusedEditCanBeLeft()
    {
        QFETCH(QString, refusal);
        QFETCH(QString, refusedBy);
        QFETCH(QString, leftBy);
        TestProgram p;
        addPipes(p, 2);
        if (refusal == "store")
            storeExec(p, kPlexor, "CREATE TRIGGER refuse BEFORE UPDATE ON Custom_Pipes BEGIN SELECT RAISE(ABORT, 'locked'); END");
        const QString before = storedPipes(p);
        Editor e = openEditor();
        e.click("cmdLast");
        e.box(6)->setText("Edited mill");
        if (refusal == "text")
            e.box(4)->setText("abc");
        else if (refusal == "wall")
            e.box(3)->setText("0");
        e.click(qPrintable(refusedBy));
        QCOMPARE(p.messages.messages.size(), 1);
        QVERIFY2(p.messages.lastText().startsWith("Data error event hit err:"), qPrintable(p.messages.lastText()));
        QVERIFY(WindowHost::find("frmCustom_Pipes"));
        QCOMPARE(e.box(6)->text(), QStringLiteral("Edited mill"));
        e.click(qPrintable(leftBy));
        QCOMPARE(p.messages.messages.size(), 1);
        QCOMPARE(storedPipes(p), before);
        if (leftBy == "cmdClose") {
            QVERIFY(!WindowHost::find("frmCustom_Pipes"));
            return;
        }
        // The first pipe as the store holds it, then the pipe that was edited.
        QCOMPARE(e.record(), QStringLiteral("Record: 1"));
        QCOMPARE(e.box(6)->text(), QStringLiteral("Mill 1"));
        e.click("cmdLast");
        QCOMPARE(QStringList({e.box(3)->text(), e.box(4)->text(), e.box(6)->text()}),
                 QStringList({"0.25", "35000", "Mill 2"}));
        QCOMPARE(p.messages.messages.size(), 1);
    }

    // A number column refuses a text that is no number, as a typed column would, on every
    // way the editor writes: nothing is stored and the window stays as the user left it.
    void textInANumberColumn_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("newPipe");
        QTest::addColumn<bool>("inGrid");
        QTest::addColumn<QString>("writtenBy");
        // What users type that no reading makes a number: letters, a stray letter after
        // grouped digits, a unit after the value, two decimal points, an inch mark.
        const QStringList typed{"abc", "1,2,3x", "12 in", "0.28.5", "4.5\""};
        // "grid" is a click on the first row of the grid; the pipe edited is never the first.
        const QStringList ways{"cmdUpdate", "cmdFirst", "grid", "cmdAdd", "cmdClose"};
        for (const NumberColumn &c : kNumberColumns)
            for (const QString &way : ways)
                for (const auto &[edited, newPipe, inGrid] :
                     {std::tuple{"stored pipe", false, false}, std::tuple{"new pipe", true, false}, std::tuple{"new pipe's cell", true, true}})
                    QTest::addRow("%s, %s, %s", c.column, edited, qPrintable(way))
                        << c.box << QString(c.column) << QString(c.caption) << typed[c.box - 1] << newPipe << inGrid << way;
    }
    void textInANumberColumn()
    {
        QFETCH(int, box);
        QFETCH(QString, column);
        QFETCH(QString, caption);
        QFETCH(QString, typed);
        QFETCH(bool, newPipe);
        QFETCH(bool, inGrid);
        QFETCH(QString, writtenBy);
        TestProgram p;
        addPipes(p, 2);
        Editor e = openEditor();
        QTableView *g = e.window->grid();
        e.click(newPipe ? "cmdAdd" : "cmdLast");
        const int row = newPipe ? 2 : 1;
        QCOMPARE(e.record(), QString("Record: %1").arg(row + 1));
        e.box(6)->setText("Edited mill"); // an acceptable edit of the same pipe goes unstored with it
        if (inGrid)
            typeInGrid(g, row, box + 1, typed);
        else
            e.box(box)->setText(typed);
        QCOMPARE(e.box(box)->text(), typed);
        const QStringList gridBefore{cell(g, row, box + 1), cell(g, row, 7)};
        if (writtenBy == "grid")
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(0, 1)).center());
        else
            e.click(qPrintable(writtenBy));

        QCOMPARE(p.messages.messages.size(), 1);
        const platform::Message m = p.messages.messages.first();
        QVERIFY2(m.text.startsWith("Data error event hit err:"), qPrintable(m.text));
        QVERIFY2(m.text.contains(caption), qPrintable(m.text)); // the box the user has to correct
        QCOMPARE(m.icon, platform::Icon::None);
        QCOMPARE(m.buttons, platform::Buttons::Ok);
        QCOMPARE(m.title, platform::applicationTitle());

        QCOMPARE(storeCount(p, kPlexor, "SELECT count(*) FROM Custom_Pipes"), 2);
        QCOMPARE(storeCount(p, kPlexor, QString("SELECT count(*) FROM Custom_Pipes WHERE typeof(%1) <> 'real'").arg(column)), 0);
        QCOMPARE(storeCount(p, kPlexor, "SELECT count(*) FROM Custom_Pipes WHERE Manufacturer = 'Edited mill'"), 0);
        QVERIFY(WindowHost::find("frmCustom_Pipes"));
        QCOMPARE(e.record(), QString("Record: %1").arg(row + 1));
        QCOMPARE(e.box(box)->text(), typed);
        QCOMPARE(e.box(6)->text(), QStringLiteral("Edited mill"));
        QCOMPARE(g->model()->rowCount(), newPipe ? 3 : 2);
        QCOMPARE(QStringList({cell(g, row, box + 1), cell(g, row, 7)}), gridBefore);
        QCOMPARE(g->currentIndex().row(), row);
    }

    // Numbers are stored as numbers, read in the user's notation; an empty box leaves its
    // column empty. Text columns take any text.
    void valuesStoredAsGiven_data()
    {
        QTest::addColumn<bool>("newPipe");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QVariant>("expected"); // as the store should hold it
        QTest::newRow("digit grouping") << false << 5 << "Weight" << "1,234.5" << QVariant(1234.5);
        // A diameter alone, at the 1,000 in. no pipe passes.
        QTest::newRow("digit grouping, new pipe") << true << 1 << "Outside_Diameter" << "1,000.0" << QVariant(1000.0);
        // A bore alone: no outside diameter to agree with yet.
        QTest::newRow("blanks around, new pipe") << true << 2 << "Inside_Diameter" << " 6.065 " << QVariant(6.065);
        QTest::newRow("thousands") << false << 4 << "SMYS" << "42,000" << QVariant(42000.0);
        QTest::newRow("exponent") << false << 5 << "Weight" << "1.897e1" << QVariant(18.97);
        QTest::newRow("empty box") << false << 5 << "Weight" << "" << QVariant();
        QTest::newRow("blanks alone") << false << 4 << "SMYS" << "   " << QVariant();
        QTest::newRow("text size") << false << 0 << "Nominal_Pipe_Size" << "abc" << QVariant("abc");
        QTest::newRow("text maker") << true << 6 << "Manufacturer" << "1,2,3x" << QVariant("1,2,3x");
    }
    void valuesStoredAsGiven()
    {
        QFETCH(bool, newPipe);
        QFETCH(int, box);
        QFETCH(QString, column);
        QFETCH(QString, typed);
        QFETCH(QVariant, expected);
        TestProgram p;
        addPipes(p, 2);
        Editor e = openEditor();
        e.click(newPipe ? "cmdAdd" : "cmdLast");
        e.box(box)->setText(typed);
        e.click("cmdUpdate");
        QVERIFY2(p.messages.messages.isEmpty(), qPrintable(p.messages.lastText()));
        QCOMPARE(storeCount(p, kPlexor, "SELECT count(*) FROM Custom_Pipes"), newPipe ? 3 : 2);
        const QString type = expected.isNull() ? "null" : expected.typeId() == QMetaType::Double ? "real" : "text";
        QCOMPARE(storeCount(p, kPlexor, QString("SELECT count(*) FROM Custom_Pipes WHERE ID = ? AND typeof(%1) = ? AND %1 IS ?").arg(column),
                            {newPipe ? 3 : 2, type, expected}),
                 1);
    }

    // A pipe whose dimensions cannot be is refused, as the windows refuse such a pipe: a
    // diameter and a wall above zero, a wall below half the outside diameter, a bore below
    // the outside and agreeing with the outside less twice the wall to within half a
    // thousandth of an inch (the last decimal of the pipe tables). On every way the editor
    // writes, the message names the box to correct, nothing is stored and the window stays
    // as the user left it.
    void impossiblePipeRefused_data()
    {
        QTest::addColumn<QString>("outside");
        QTest::addColumn<QString>("inside");
        QTest::addColumn<QString>("wall");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("says");
        QTest::addColumn<QString>("way");
        const QString od = "Outside Diameter [in.]";
        const QString id = "Inside Diameter [in.]";
        const QString wt = "Wall Thickness [in.]";
        const QString impossible = "is not a possible pipe dimension";
        const QString belowHalf = "must be below half the value in \"" + od + "\"";
        const QString belowOutside = "must be below the value in \"" + od + "\"";
        struct Case {
            const char *name;
            QString outside, inside, wall, caption, says;
        };
        const Case cases[] = {
            // What the railroad crossing would read as an 8.625 in. pipe.
            {"wall of -1, bore of 20", "8.625", "20", "-1", wt, impossible},
            {"wall of zero", "8.625", "", "0", wt, impossible},
            {"negative outside diameter", "-8.625", "", "0.322", od, impossible},
            {"bore of zero", "8.625", "0", "", id, impossible},
            {"wall of half the diameter", "8.625", "", "4.3125", wt, belowHalf},
            {"wall above half the diameter", "8.625", "", "5", wt, belowHalf},
            {"bore of the outside diameter", "8.625", "8.625", "", id, belowOutside},
            {"bore of 20 in.", "8.625", "20", "0.322", id, belowOutside},
            // 8.625 - 2 x 0.322 = 7.981.
            {"bore too small for the wall", "8.625", "7.9", "0.322", id, "7.981"},
            {"bore a thousandth over", "8.625", "7.982", "0.322", id, "7.981"},
            // 4.5 - 2 x 0.09375 = 4.3125: 4.3131 lies 0.0006 above it.
            {"bore 0.6 thousandth over", "4.5", "4.3131", "0.09375", id, "4.3125"},
        };
        for (const Case &c : cases)
            for (const char *way : {"new pipe, Update", "stored pipe, moving away", "new pipe's cells, closing"})
                QTest::addRow("%s, %s", c.name, way) << c.outside << c.inside << c.wall << c.caption << c.says << QString(way);
    }
    void impossiblePipeRefused()
    {
        QFETCH(QString, outside);
        QFETCH(QString, inside);
        QFETCH(QString, wall);
        QFETCH(QString, caption);
        QFETCH(QString, says);
        QFETCH(QString, way);
        TestProgram p;
        addPipes(p, 2);
        const QString before = storedPipes(p);
        Editor e = openEditor();
        QTableView *g = e.window->grid();
        const bool newPipe = way.startsWith("new");
        e.click(newPipe ? "cmdAdd" : "cmdLast");
        const int row = newPipe ? 2 : 1;
        const QStringList typed{outside, inside, wall};
        for (int i = 0; i < 3; ++i) {
            if (way.contains("cells"))
                typeInGrid(g, row, i + 2, typed[i]);
            else
                e.box(i + 1)->setText(typed[i]);
        }
        e.box(6)->setText("Edited mill");
        if (way.contains("Update"))
            e.click("cmdUpdate");
        else if (way.contains("moving"))
            e.click("cmdFirst");
        else
            WindowHost::close(e.window);

        QCOMPARE(p.messages.messages.size(), 1);
        const platform::Message m = p.messages.messages.first();
        QVERIFY2(m.text.startsWith("Data error event hit err:"), qPrintable(m.text));
        QVERIFY2(m.text.contains("\"" + caption + "\" " ), qPrintable(m.text));
        QVERIFY2(m.text.contains(says), qPrintable(m.text));
        QCOMPARE(m.icon, platform::Icon::None);
        QCOMPARE(m.buttons, platform::Buttons::Ok);
        QCOMPARE(m.title, platform::applicationTitle());
        QCOMPARE(storedPipes(p), before);
        QVERIFY(WindowHost::find("frmCustom_Pipes"));
        QCOMPARE(e.record(), QString("Record: %1").arg(row + 1));
        QCOMPARE(QStringList({e.box(1)->text(), e.box(2)->text(), e.box(3)->text(), e.box(6)->text()}),
                 typed + QStringList{"Edited mill"});
        QCOMPARE(g->model()->rowCount(), newPipe ? 3 : 2);
    }

    // A sound pipe is stored, new or edited; a bore within half a thousandth of the outside
    // less twice the wall is the same pipe, and a dimension left empty has nothing to agree with.
    void soundPipeStored_data()
    {
        QTest::addColumn<QString>("outside");
        QTest::addColumn<QString>("inside");
        QTest::addColumn<QString>("wall");
        QTest::addColumn<bool>("newPipe");
        struct Case {
            const char *name;
            QString outside, inside, wall;
        };
        const Case cases[] = {
            // 8 in. standard weight: 8.625 - 2 x 0.322 = 7.981.
            {"8 in. standard weight", "8.625", "7.981", "0.322"},
            // 8.625 - 2 x 0.3125 = 8.000.
            {"5/16 in. wall", "8.625", "8.000", "0.3125"},
            // 4.5 - 2 x 0.09375 = 4.3125: rounded to the thousandth down or up.
            {"bore rounded down", "4.5", "4.312", "0.09375"},
            {"bore rounded up", "4.5", "4.313", "0.09375"},
            {"no bore", "8.625", "", "0.322"},
            {"no wall", "8.625", "7.981", ""},
            {"outside diameter alone", "8.625", "", ""},
        };
        for (const Case &c : cases)
            for (const bool newPipe : {true, false})
                QTest::addRow("%s, %s", c.name, newPipe ? "new pipe" : "stored pipe") << c.outside << c.inside << c.wall << newPipe;
    }
    void soundPipeStored()
    {
        QFETCH(QString, outside);
        QFETCH(QString, inside);
        QFETCH(QString, wall);
        QFETCH(bool, newPipe);
        TestProgram p;
        addPipes(p, 2);
        Editor e = openEditor();
        e.click(newPipe ? "cmdAdd" : "cmdLast");
        e.box(1)->setText(outside);
        e.box(2)->setText(inside);
        e.box(3)->setText(wall);
        e.click("cmdUpdate");
        QVERIFY2(p.messages.messages.isEmpty(), qPrintable(p.messages.lastText()));
        const auto number = [](const QString &t) { return t.isEmpty() ? QVariant() : QVariant(t.toDouble()); };
        QCOMPARE(storeCount(p, kPlexor, "SELECT count(*) FROM Custom_Pipes"), newPipe ? 3 : 2);
        QCOMPARE(storeCount(p, kPlexor,
                            "SELECT count(*) FROM Custom_Pipes WHERE ID = ? AND Outside_Diameter = ? AND Inside_Diameter IS ? "
                            "AND Wall_Thickness IS ?",
                            {newPipe ? 3 : 2, number(outside), number(inside), number(wall)}),
                 1);
    }

    // A pipe an older version stored with dimensions that cannot be does not block an edit
    // of its other columns; an edit of one of its dimensions is checked against the others.
    void storedImpossiblePipe()
    {
        TestProgram p;
        addPipes(p, 1);
        addPipe(p, {2, "8", 8.625, 20.0, -1.0, 35000, 28.55, "Old mill", ""});
        Editor e = openEditor();
        e.click("cmdLast");
        e.box(6)->setText("Edited mill");
        e.click("cmdUpdate");
        QVERIFY2(p.messages.messages.isEmpty(), qPrintable(p.messages.lastText()));
        QCOMPARE(storeCount(p, kPlexor, "SELECT count(*) FROM Custom_Pipes WHERE ID = 2 AND Manufacturer = 'Edited mill'"), 1);
        const QString before = storedPipes(p);
        e.box(3)->setText("0.322");
        e.click("cmdUpdate");
        QCOMPARE(p.messages.messages.size(), 1);
        QVERIFY2(p.messages.lastText().startsWith("Data error event hit err:"), qPrintable(p.messages.lastText()));
        QVERIFY2(p.messages.lastText().contains("\"Inside Diameter [in.]\""), qPrintable(p.messages.lastText()));
        QCOMPARE(storedPipes(p), before);
        e.box(2)->setText("7.981");
        e.click("cmdUpdate");
        QCOMPARE(p.messages.messages.size(), 1);
        QCOMPARE(storeCount(p, kPlexor, "SELECT count(*) FROM Custom_Pipes WHERE ID = 2 AND Inside_Diameter = 7.981 "
                                        "AND Wall_Thickness = 0.322"),
                 1);
    }

    void refusedDeleteKeepsThePipe()
    {
        TestProgram p;
        addPipes(p, 2);
        storeExec(p, kPlexor, "CREATE TRIGGER refuse BEFORE DELETE ON Custom_Pipes BEGIN SELECT RAISE(ABORT, 'locked'); END");
        Editor e = openEditor();
        e.click("cmdDelete");
        QCOMPARE(p.messages.messages.size(), 1);
        QVERIFY(p.messages.lastText().startsWith("Data error event hit err:"));
        QCOMPARE(storeCount(p, kPlexor, "SELECT count(*) FROM Custom_Pipes"), 2);
        QCOMPARE(e.window->grid()->model()->rowCount(), 2);
        QCOMPARE(e.box(6)->text(), QStringLiteral("Mill 1"));
    }
};

PLEXOR_TEST(TestReferenceWindows)
#include "tst_reference_windows.moc"
