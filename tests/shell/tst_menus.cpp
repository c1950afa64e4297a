/*
 * Drives the menu windows the way a user would, by clicks and keys, and checks what is open,
 * selected, announced or reported afterwards. Each test builds its own TestProgram before it opens
 * a window, gets a menu through showWindow(), clicks a row with pick() and reads the result from
 * openWindows() and from what the program object recorded. The order of the slots matters, because
 * Qt Test runs them as declared: the tests before standIns() see which windows are really built,
 * while the later ones rely on the substitutes it registers. The gas hydraulics tests at the end
 * cover a menu with two lists, where one click in each is needed to choose a window.
 */
#include <algorithm>
#include <QAccessible>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include "framework/window_host.h"
#include "shell/category_menu.h"
#include "shell/category_menus.h"
#include "shell/gas_hydraulics_menu.h"
#include "shell/show_window.h"
#include "tests/shell/shell_windows_seen.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"

namespace {

// Keeps row order and empty rows, so comparing the result with an expected list checks the order
// and number of rows as well as their wording.
QStringList texts(QListWidget *list)
{
    QStringList t;
    for (int i = 0; i < list->count(); ++i)
        t << list->item(i)->text();
    return t;
}

// Clicks the row whose text matches exactly; an empty text picks the empty row. QVERIFY2 returns
// from this helper only, so after a missing or doubled text the failure is recorded but the
// calling test goes on without a click. The scroll has to come before the click, since
// visualItemRect() is relative to the viewport and a row scrolled out of view would have its
// centre outside it. A disabled row is still found here, but the click does not activate it.
void pick(QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(text));
    list->scrollToItem(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
}

// Gives null if the window shown is not a CategoryMenu, which entries() verifies for every menu in
// its table before using the pointer.
CategoryMenu *openMenu(const QString &name)
{
    return qobject_cast<CategoryMenu *>(showWindow(name));
}

const QString H20 = QStringLiteral("Live Load: AASHTO H20 Load on Buried PE Pipe - 12\" Thick Pavement");

} // namespace

class TestMenus : public QObject {
    Q_OBJECT
private slots:
    // The list of every menu, per units system, in list order.
    void entries_data()
    {
        // QFETCH looks columns up by these names and needs the same types, so renaming one here
        // means changing entries() and namedByItsHeading() too, which both read this table.
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QStringList>("expected");
        const QStringList cathodic{"Estimated Weight of a Magnesium Anode",
                                   "Resistance to Earth of an Impressed Anode Ground Bed",
                                   "Rudenberg's Formula for the Placement of an Anode Ground Bed",
                                   "Resistance to Earth of a Single Vertical Anode",
                                   "Resistance to Earth of Multiple Vertical Anodes",
                                   "Resistance to Earth of a Single Horizontal Anode",
                                   "Cathodic Protection Attenuation Calculation",
                                   "Required Number of Anodes and Total Current Requirement",
                                   "Power Consumption of Cathodic Protection Rectifier",
                                   ""}; // the empty last row closes the menu
        const QStringList corrosion{"Rate of Electrical Current Flow Through the Corrosion Cell",
                                    "Relationship between Resistance and Resistivity",
                                    "Electrolyte Resistance from Surface of an Electrode to any Distance",
                                    "Ohm's Law for Corrosion Current", "Electrical Resistance of a Conductor"};
        // Kept apart from the other corrosion entries because only the English menu has these two.
        // They are put in front there, giving 2 + 5 = 7 rows against 5 in Metric.
        const QStringList b31g{"ANSI B31G-1991 Evaluation of MAOP in Corroded Areas",
                               "ANSI B31G-1991 Maximum Allowable Longitudinal Extent of Corrosion"};
        const QStringList database{"Specification for Line Pipe - API 5L", "Standard Steel Pipe - ASTM ANSI B36.10",
                                   "Specification for Polyethylene Line Pipe - API 15LE", "Specification for FiberGlass",
                                   "Custom Pipe Database"};
        const QStringList stressEnglish{"Design Pressure - Steel Pipe",
                                        "Wall Thickness - Steel Pipe",
                                        "Restrained Vuzarizo Stress Analysis",
                                        "Unrestrained Vuzarizo Stress Analysis",
                                        "Flume Design - Rational Method",
                                        "Buoyancy Analysis & Concrete Coating Requirements",
                                        "Buoyancy Analysis & Concrete Weights Spacing",
                                        "Pipe Anchor Force Analysis",
                                        "Maximum Impact Load & Penetration Depth",
                                        "Internal Pressure - % SMYS",
                                        "Hoop and Longitudinal Stress",
                                        "Requirements to Move Unpressured Pipe",
                                        "Bending Stress and Deflection",
                                        "Maximum Allowable Pipe Span Length",
                                        "Bending Stress-Caused by Fluid Flowing Around Vuzarizo",
                                        "Linear Thermal Vuzarizo Expansion"};
        // The Metric list is the English one less four entries, 16 - 4 = 12, with the order of the
        // rest unchanged. removeOne() matches the whole text and does nothing if there is no
        // match, so rewording one of these entries above without rewording it here leaves it in
        // the Metric list and fails that row.
        QStringList stressMetric = stressEnglish;
        for (const char *e : {"Restrained Vuzarizo Stress Analysis", "Unrestrained Vuzarizo Stress Analysis",
                              "Flume Design - Rational Method", "Buoyancy Analysis & Concrete Weights Spacing"})
            stressMetric.removeOne(QLatin1String(e));
        const QStringList pe{"Design Pressure - Polyethylene Pipe",
                             "Wall Thickness - Polyethylene Pipe",
                             "Distributed Static Surcharge Load: PE Pipe Directly Beneath a Surcharge Load",
                             "Distributed Static Surcharge Load: PE Pipe Not Directly Beneath a Surcharge Load",
                             "Live Load: Aircraft Load on Buried PE Pipe",
                             H20,
                             "Live Load: AASHTO H20 Load on Buried PE Pipe - Unpaved or Flexible Pavement",
                             "Live Load: Single Wheel over Buried PE Pipe - Concentrated Point Load",
                             "Live Load: Multiple Wheel over Buried PE Pipe - Concentrated Point Load",
                             "Live Load: Multiple Wheel not over Buried PE Pipe - Concentrated Point Load",
                             "Live Load: Distributed Surface Load on Buried PE Pipe - Unpaved Road Only (Timoshenko's "
                             "Equation)",
                             "Live Load: Cooper E-80 Railroad Load on Buried PE Pipe"};
        const QStringList testingEnglish{"API 1104 - Appendix A: Weld Imperfection Assessment",
                                         "Vuzarizo Hydrostatic Testing",
                                         "Gas Vuzarizo Pressure Testing - Maximum Pressure Drop",
                                         "Gas Vuzarizo Blowdown - Semiempirical Model - Report No. 87-2",
                                         "Gas Vuzarizo Blowdown - AGA Manual",
                                         "Purging Calculations",
                                         "Pack in Vuzarizo"};
        // Removed by position: index 3 is the fourth entry, the semiempirical blowdown model.
        // Adding or moving an entry above it in the English list means changing this index.
        QStringList testingMetric = testingEnglish;
        testingMetric.removeAt(3);
        const QStringList compressors{"Centrifugal Compressor - Adiabatic Head",
                                      "Centrifugal Compressor - Required Adiabatic Horsepower",
                                      "Centrifugal Compressor - Required Polytropic Horsepower",
                                      "Centrifugal Compressor - Fan Laws",
                                      "Reciprocating Compressor - Cylinder/Equivalent Capacity & Horsepower",
                                      "Compressor Station Piping - Pipe Diameter",
                                      "Compressor Station Piping - Pipe Wall Thickness",
                                      "Compressor Station Piping - Gas Velocity",
                                      "Local Atmospheric Pressure Calculation"};
        const QStringList dot{
            "Vuzarizo Safety Laws",
            "DOT Code, Part 190, Vuzarizo Safety Programs",
            "DOT Code, Part 191, Annual Reports, Incident Reports and Safety Related Condition Reports",
            "DOT Code, Part 192, Transportation of Natural Gas and Other Gases by Vuzarizo",
            "DOT Code, Part 193, Liquified Natural Gas Facilities",
            "DOT Code, Part 194, Onshore Oil Vuzarizos",
            "DOT Code, Part 195, Transportation of Hazardous Liquids by Vuzarizo",
            "DOT Code, Part 198, State Grants",
            "Canadian Standards Association, Code Z662-07, Oil and Gas Vuzarizo Systems"};
        const QStringList releases{"Accidental Gas Release through a Small Hole in Vuzarizo",
                                   "Accidental Gas Release Full Bore Vuzarizo Rupture",
                                   "Gas Lost from Isolated Gas Vuzarizo Section Full Bore Vuzarizo Rupture",
                                   "Natural Gas Vuzarizo Rupture - Width, Radius, and Depth of Crater"};
        // For menus whose list is the same in both units systems: adds two rows, for example
        // "frmMenuDOT English" and "frmMenuDOT Metric". The plain C strings may go into QString
        // columns because the stream operator of QTestData turns them into QString.
        const auto both = [](const char *menu, const char *heading, const QStringList &list) {
            for (const char *units : {"English", "Metric"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(menu, units))) << menu << units << heading << list;
        };
        // For menus whose list depends on the units system, with the same row naming as above.
        const auto each = [](const char *menu, const char *heading, const QStringList &english,
                             const QStringList &metric) {
            QTest::newRow(qPrintable(QStringLiteral("%1 English").arg(menu))) << menu << "English" << heading << english;
            QTest::newRow(qPrintable(QStringLiteral("%1 Metric").arg(menu))) << menu << "Metric" << heading << metric;
        };
        // Fourteen menus with two rows each give 28 rows, and every test that uses this table runs
        // once for each of them.
        both("frmMenuCathodicProtection", "Cathodic Protection", cathodic);
        each("frmMenuCorrosion", "Vuzarizo Corrosion", b31g + corrosion, corrosion);
        both("frmMenuDatabase", "Pipe Database", database);
        each("frmMenuStress", "Steel Vuzarizo Design & Stress Analysis", stressEnglish, stressMetric);
        // The leading space belongs to the heading: entries() compares the label with it, while
        // namedByItsHeading() expects the name without it.
        both("frmMenuPE_Pipe_Design", " Polyethylene (PE) Pipe Design & PE Vuzarizos Crossings", pe);
        each("frmMenuTesting", "Steel Vuzarizo Testing & Miscellaneous", testingEnglish, testingMetric);
        each("frmMenuRegulators", "Regulators & Meters",
             {"Regulator & Station Piping Sizing", "Orifice Meters - AGA 3, Method I",
              "Orifice Meters - AGA 3, Method II", "Local Atmospheric Pressure"},
             {"Regulator & Station Piping Sizing", "Local Atmospheric Pressure"});
        both("frmMenuCompressors", "Vuzarizo Compressors", compressors);
        both("frmMenuDOT", "Standards , Regulations & DOT Forms", dot);
        both("frmMenuHDD", "Installation of Steel Vuzarizos by Horizontal Directional Drilling",
             {"HDD - Pull Force and Installation Stress Analysis", "HDD - Operating Stress Analysis"});
        // The last entry ends in a space, which has to stay because the texts are compared
        // exactly.
        both("frmMenuHDD_PE_Pipe", "Installation of Polyethylene (PE) Vuzarizos by Horizontal Directional Drilling",
             {"PE Pipe - Pull Force & Installation Stresses",
              "ATL - Allowable Tensile Load for PE Pipe During Pull-In Installation",
              "PE Pipe - Post Installation Loads and Deflection "});
        both("frmMenuTrackLoad", "Track Load", {"Track Load - Single Pipe", "Track Load - Multiple Pipes"});
        both("frmMenuWheelLoad", "Wheel Load", {"Wheel Load - Single Pipe", "Wheel Load - Multiple Pipes"});
        both("frmMenuAccidentalReleases", "Accidental Gas Releases and Gas Vuzarizo Rupture Analysis", releases);
    }
    // Opens the menu in the given units and compares the whole list, then closes it with Cancel
    // and opens it once more to see that filling the list does not add to what was there.
    void entries()
    {
        QFETCH(QString, menu);
        QFETCH(QString, units);
        QFETCH(QString, heading);
        QFETCH(QStringList, expected);
        TestProgram program(units);
        CategoryMenu *m = openMenu(menu);
        QVERIFY(m);
        QCOMPARE(texts(m->list()), expected);
        // No row may be current in a freshly opened menu.
        QCOMPARE(m->list()->currentRow(), -1);
        QCOMPARE(m->findChild<QLabel *>(categoryMenu(menu)->headingControl)->text(), heading);
        QCOMPARE(m->findChild<QPushButton *>("cmdCancel")->text(), QStringLiteral("Cancel"));
        // An entry is offered exactly while its window is built.
        for (const MenuEntry &e : categoryMenu(menu)->entries) {
            // The spec holds the entries of both units systems, so one that is not listed in the
            // current units is found nowhere and skipped. Entries of another kind are skipped as
            // well, because their target is not a window that windowAvailable() could answer for.
            const QList<QListWidgetItem *> item = m->list()->findItems(e.text, Qt::MatchExactly);
            if (item.isEmpty() || e.kind != MenuEntry::Kind::Window)
                continue;
            // The cast gives QCOMPARE two operands of the same type; without it an item flag set
            // would be compared with a bool.
            QCOMPARE(bool(item.first()->flags() & Qt::ItemIsEnabled), windowAvailable(e.target));
        }
        // Opened again after closing: the list once, not twice.
        QTest::mouseClick(m->findChild<QPushButton *>("cmdCancel"), Qt::LeftButton);
        QVERIFY(openWindows().isEmpty());
        QCOMPARE(texts(openMenu(menu)->list()), expected);
    }

    // A menu window has no title: screen readers name it and its list by its heading.
    void namedByItsHeading_data() { entries_data(); }
    // Runs on the rows of entries() and leaves the column with the expected list unread. The names
    // are asked for through the accessibility interface, as a screen reader would get them, and
    // must come without the outer spaces that a heading may carry.
    void namedByItsHeading()
    {
        QFETCH(QString, menu);
        QFETCH(QString, units);
        QFETCH(QString, heading);
        TestProgram program(units);
        CategoryMenu *m = openMenu(menu);
        QCOMPARE(QAccessible::queryAccessibleInterface(m)->text(QAccessible::Name), heading.trimmed());
        QCOMPARE(QAccessible::queryAccessibleInterface(m->list())->text(QAccessible::Name), heading.trimmed());
    }

    // An entry whose window is not built is out of reach of the keys, and an accessible
    // item that cannot be focused or selected, with the reason as its description.
    void unavailableEntries()
    {
        // Looks for a suitable menu first, then checks each row through the accessibility
        // interface, and last walks the list with the keys. It has to run before standIns(), after
        // which every window entry is offered and no menu would qualify.
        TestProgram program;
        // A menu that lists both kinds (which one changes as windows get built), with an
        // entry not offered whose start no offered entry shares.
        QString menu;
        for (const CategoryMenuSpec &c : categoryMenus()) {
            QStringList on, off;
            // Menus with any entry that is not a window are passed over, since the row checks
            // below take windowAvailable() of the target as the answer for every row.
            if (std::any_of(c.entries.begin(), c.entries.end(),
                            [](const MenuEntry &e) { return e.kind != MenuEntry::Kind::Window; }))
                continue;
            for (const MenuEntry &e : c.entries)
                (windowAvailable(e.target) ? on : off) << e.text;
            // Compares the first five characters, the same number that is typed later. "Wall
            // Thickness - Steel Pipe" gives "Wall ", which no other entry of its menu starts with,
            // so it would do. "Buoyancy Analysis & Concrete Coating Requirements" gives "Buoya",
            // which the other buoyancy entry shares if that one is offered.
            const bool unshared = std::any_of(off.begin(), off.end(), [&](const QString &o) {
                return std::none_of(on.begin(), on.end(), [&](const QString &a) { return a.startsWith(o.left(5)); });
            });
            // At least two offered entries are needed so that Down has somewhere to go and Home
            // and End lead to different rows.
            if (on.size() >= 2 && unshared) {
                menu = c.name;
                break;
            }
        }
        // Once every window is built no menu qualifies, and the test is skipped instead of
        // failing.
        if (menu.isEmpty())
            QSKIP("every menu offers all its entries");
        CategoryMenu *m = openMenu(menu);
        QListWidget *list = m->list();
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(list);
        QStringList offered;
        for (int row = 0; row < list->count(); ++row) {
            const QString text = list->item(row)->text();
            // Uses the row number as an index into the spec. That holds only while the default
            // units list every entry of the chosen menu in the order of the spec; an entry left
            // out would shift all rows after it.
            const bool available = windowAvailable(categoryMenu(menu)->entries[row].target);
            // A list has no header cells, so the child number is the row number.
            QAccessibleInterface *cell = table->child(row);
            QCOMPARE(cell->text(QAccessible::Name), text);
            // The state members are bit-fields, so they are cast to bool to compare like with
            // like.
            QCOMPARE(bool(cell->state().focusable), available);
            QCOMPARE(bool(cell->state().selectable), available);
            QCOMPARE(cell->text(QAccessible::Description),
                     available ? QString() : QStringLiteral("Not available in this version."));
            if (available)
                offered << text;
        }
        // Both kinds are listed, or the keys below would prove nothing.
        QVERIFY(offered.size() >= 2 && offered.size() < list->count());
        // The key presses below act on the current item, so the list gets the focus first and Home
        // sets a known starting point.
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Home);
        QStringList visited{list->currentItem()->text()};
        // Presses Down once more than there are entries left to reach. With three offered entries
        // a, b and c, the visited texts are a, b, c, c: every row not offered in between was
        // jumped over, and the extra press neither wrapped round nor moved on to a disabled row at
        // the end.
        for (int i = 1; i <= offered.size(); ++i) {
            QTest::keyClick(list, Qt::Key_Down);
            visited << list->currentItem()->text();
        }
        QCOMPARE(visited, offered + QStringList{offered.last()}); // stops at the last offered one
        QTest::keyClick(list, Qt::Key_Home);
        QCOMPARE(list->currentItem()->text(), offered.first());
        // Typing the start of an entry that is not offered, a start no offered entry shares,
        // never reaches that entry: the current entry stays an offered one.
        QString unofferedStart;
        // Searches the list for an entry of the kind the menu was chosen for, using the same
        // five-character rule, so the check after the loop fails only if the list and the spec
        // disagree.
        for (int row = 0; row < list->count() && unofferedStart.isEmpty(); ++row) {
            const QString text = list->item(row)->text();
            const bool shared = std::any_of(offered.begin(), offered.end(),
                                            [&](const QString &o) { return o.startsWith(text.left(5)); });
            if (!offered.contains(text) && !shared)
                unofferedStart = text.left(5);
        }
        QVERIFY(!unofferedStart.isEmpty());
        // The characters are sent without a pause, so the list's type-ahead search takes them as
        // one word and not as five separate searches.
        QTest::keyClicks(list, unofferedStart);
        QVERIFY(offered.contains(list->currentItem()->text()));
        QTest::keyClick(list, Qt::Key_End);
        QCOMPARE(list->currentItem()->text(), offered.last());
        // The paging keys too must end on an offered entry, even where the first or last row of
        // the list is one that is not offered.
        QTest::keyClick(list, Qt::Key_PageUp);
        QCOMPARE(list->currentItem()->text(), offered.first());
        QTest::keyClick(list, Qt::Key_PageDown);
        QCOMPARE(list->currentItem()->text(), offered.last());
        // None of the keys used so far may open a window or close the menu.
        QCOMPARE(openWindows(), QStringList{menu});
    }

    // Checks nothing itself, but prepares the later tests: every window that a menu can lead to
    // and that is not built yet gets a substitute, which makes its entry clickable. The
    // registrations must outlast the TestProgram created here. If a later test is run alone by
    // name, this slot does not run and picks of windows not built have no effect. A target named
    // by several entries is registered only once, because standInFor() returns early for a name
    // already available.
    void standIns()
    {
        TestProgram program; // the real windows first
        for (const CategoryMenuSpec &m : categoryMenus())
            for (const MenuEntry &e : m.entries)
                if (e.kind == MenuEntry::Kind::Window)
                    standInFor(e.target);
        // Goes through every pair of equation and unknown. A pair without a window yields an empty
        // name and is left out, so nothing gets registered under an empty name.
        for (const QString &e : GasHydraulics::equations())
            for (const QString &u : GasHydraulics::unknowns())
                if (!GasHydraulics::windowOf(u, e).isEmpty())
                    standInFor(GasHydraulics::windowOf(u, e));
    }

    // A pick shows its window and closes the menu; the heavy menus keep the hourglass meanwhile.
    void pickShowsTheWindow_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("busy");
        // The rows are taken from the menu specs, so a new window entry is covered without a
        // change here. Entries found only in English run in English and all others in Metric,
        // where an entry wrongly left out of the Metric list would fail in pick().
        for (const CategoryMenuSpec &m : categoryMenus())
            for (const MenuEntry &e : m.entries)
                if (e.kind == MenuEntry::Kind::Window)
                    QTest::newRow(qPrintable(m.name + ": " + e.text))
                        << m.name << (e.englishOnly ? "English" : "Metric") << e.text << e.target << m.busy;
        // The empty row shows nothing and closes the menu all the same.
        QTest::newRow("frmMenuCathodicProtection: the empty row")
            << "frmMenuCathodicProtection" << "English" << "" << "" << false;
    }
    // An empty window name means that nothing may be open after the pick. In all cases the menu
    // itself must be gone, since openWindows() would list it too.
    void pickShowsTheWindow()
    {
        QFETCH(QString, menu);
        QFETCH(QString, units);
        QFETCH(QString, entry);
        QFETCH(QString, window);
        QFETCH(bool, busy);
        TestProgram program(units);
        // Drops the record of an earlier opening, so that a value found after the pick was written
        // during the pick.
        busyWhileOpening.remove(window);
        pick(openMenu(menu)->list(), entry);
        QCOMPARE(openWindows(), window.isEmpty() ? QStringList() : QStringList{window});
        // Only the substitutes write down whether the wait cursor was up while they were built. A
        // real window leaves no record, and its cursor is not compared.
        if (busyWhileOpening.contains(window))
            QCOMPARE(busyWhileOpening.value(window), busy);
        // Whether or not the menu sets the wait cursor, it has to be taken back once the pick is
        // done.
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(program.messages.messages.isEmpty());
    }

    // The window is open before the menu is. Finding the same pointer afterwards shows that the
    // pick reused it and did not build a second one.
    void pickBringsAnOpenWindowForward()
    {
        TestProgram program;
        QWidget *first = showWindow("frmLocalPressure");
        pick(openMenu("frmMenuRegulators")->list(), "Local Atmospheric Pressure");
        QCOMPARE(openWindows(), QStringList{"frmLocalPressure"});
        QCOMPARE(WindowHost::find("frmLocalPressure"), first);
    }

    // Regulations stay open for the next document; a failed one is not reported.
    void regulationsStayOpen_data()
    {
        QTest::addColumn<bool>("opens");
        QTest::newRow("documents open") << true;
        QTest::newRow("documents fail") << false;
    }
    // The expectations are the same whether documents open or fail: both requests are recorded in
    // order, no message appears, and the menu stays. The second pick goes through the same pointer
    // as the first and so needs the menu to be still open. The last entry leads to a window
    // instead of a document, and that one does close the menu.
    void regulationsStayOpen()
    {
        QFETCH(bool, opens);
        TestProgram program;
        // Decides how the program's shell answers the requests that follow, so it is set before
        // the first pick.
        program.shell.succeed = opens;
        CategoryMenu *m = openMenu("frmMenuDOT");
        pick(m->list(), "Vuzarizo Safety Laws");
        pick(m->list(), "DOT Code, Part 192, Transportation of Natural Gas and Other Gases by Vuzarizo");
        QCOMPARE(program.shell.documents, QStringList({program.path("Laws.chm"), program.path("192cb.chm")}));
        QCOMPARE(openWindows(), QStringList{"frmMenuDOT"});
        QVERIFY(program.messages.messages.isEmpty());
        pick(m->list(), "Canadian Standards Association, Code Z662-07, Oil and Gas Vuzarizo Systems");
        QCOMPARE(openWindows(), QStringList{"frmCSAInfo"});
    }

    // The workbooks of several pipes: the menu closes once one opens, stays after a failure.
    void workbooks_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("opens");
        // Two menus, each with success and failure, make four rows.
        for (const bool opens : {true, false}) {
            QTest::newRow(opens ? "track, opens" : "track, fails")
                << "frmMenuTrackLoad" << "Track Load - Multiple Pipes" << "tracload.xls" << opens;
            QTest::newRow(opens ? "wheel, opens" : "wheel, fails")
                << "frmMenuWheelLoad" << "Wheel Load - Multiple Pipes" << "wheeload.xls" << opens;
        }
    }
    // The request for the file is recorded in both cases. Only the answer differs: success closes
    // the menu without a message, failure leaves it open and reports an error.
    void workbooks()
    {
        QFETCH(QString, menu);
        QFETCH(QString, entry);
        QFETCH(QString, file);
        QFETCH(bool, opens);
        TestProgram program;
        program.shell.succeed = opens;
        pick(openMenu(menu)->list(), entry);
        QCOMPARE(program.shell.documents, QStringList{program.path(file)});
        QCOMPARE(openWindows(), opens ? QStringList() : QStringList{menu});
        if (!opens) {
            QCOMPARE(program.messages.lastText(), QStringLiteral("Error loading EXCEL - OLE Server!"));
            QCOMPARE(program.messages.messages.last().icon, platform::Icon::Critical);
            // The title ends in a space, and the comparison is exact.
            QCOMPARE(program.messages.messages.last().title, QStringLiteral("Vuzarizo Plexor - Ravovod for Gas "));
        }
    }

    // The 43 windows of the gas hydraulics menu, by unknown and equation.
    void gasHydraulics_data()
    {
        QTest::addColumn<QString>("unknown");
        QTest::addColumn<QString>("equation");
        QTest::addColumn<QString>("window");
        // In the order of the four names in each table row, which differs from the order in which
        // the menu lists the unknowns.
        const QStringList unknowns{"Internal Pipe Diameter", "Upstream Pressure", "Downstream Pressure", "Flow Rate"};
        // The name at position i belongs to unknown i: "Weymouth" with i = 3 is "Flow Rate" and
        // gives frmWeymouthQ. The empty name marks the one pair that has no window.
        const QList<QPair<QString, QStringList>> table{
            {"A.G.A. Fully Turbulent Flow", {"frmAGAD", "frmAGAP1", "frmAGAP2", "frmAGAQ"}},
            {"Colebrook - White", {"frmCWGasD", "frmCWGasP1", "frmCWGasP2", "frmCWGasQ"}},
            {"FM - Fundamental Equation", {"frmFMD", "frmFMP1", "frmFMP2", "frmFMQ"}},
            {"IGT Distribution Equation", {"frmIGTD", "frmIGTP1", "frmIGTP2", "frmIGTQ"}},
            {"Mueller - High Pressure", {"frmMuellerHPD", "frmMuellerHP1", "frmMuellerHP2", "frmMuellerHPQ"}},
            {"Mueller - Low Pressure", {"frmMuellerLPD", "frmMuellerLP1", "frmMuellerLP2", "frmMuellerLPQ"}},
            {"Panhandle - A", {"frmPanhandleAD", "frmPanhandleAP1", "frmPanhandleAP2", "frmPanhandleAQ"}},
            {"Panhandle - B", {"frmPanhandleBD", "frmPanhandleBP1", "frmPanhandleBP2", "frmPanhandleBQ"}},
            {"Weymouth", {"frmWeymouthD", "frmWeymouthP1", "frmWeymouthP2", "frmWeymouthQ"}},
            {"Pittsburgh", {"frmPittsburghD", "frmPittsburghP1", "frmPittsburghP2", "frmPittsburghQ"}},
            {"Spitzglass", {"", "frmSpitzglassP1", "frmSpitzglassP2", "frmSpitzglassQ"}},
        };
        // Collects the names as a set, so a name entered twice counts once. Eleven equations with
        // four unknowns make 44 pairs, less the empty one 43; a copied name that was not adapted
        // would bring the count below that.
        QSet<QString> windows;
        for (const auto &row : table)
            for (int i = 0; i < 4; ++i) {
                if (!row.second[i].isEmpty())
                    windows.insert(row.second[i]);
                QTest::newRow(qPrintable(row.first + " / " + unknowns[i])) << unknowns[i] << row.first << row.second[i];
            }
        QCOMPARE(windows.size(), 43);
    }
    // Runs each pair in both units systems, with a program that is created and destroyed inside
    // the loop, so the Metric pass does not start with windows of the English one.
    void gasHydraulics()
    {
        QFETCH(QString, unknown);
        QFETCH(QString, equation);
        QFETCH(QString, window);
        for (const char *units : {"English", "Metric"}) {
            TestProgram program(units);
            auto *menu = qobject_cast<GasHydraulicsMenu *>(showWindow("frmMenuGasHydraulics"));
            QVERIFY(menu);
            QCOMPARE(texts(menu->unknownList()),
                     QStringList({"Downstream Pressure", "Flow Rate", "Internal Pipe Diameter", "Upstream Pressure"}));
            QCOMPARE(texts(menu->equationList()), GasHydraulics::equations());
            // The unknown has to be picked first, because an equation clicked without one only
            // brings up a message.
            pick(menu->unknownList(), unknown);
            // Also for the pair without a window the equation must still be listed, or pick()
            // would fail; its row is there, but clicking it has no effect.
            pick(menu->equationList(), equation);
            // The pair without a window is not offered: nothing opens and the menu stays.
            QCOMPARE(openWindows(), QStringList{window.isEmpty() ? QStringLiteral("frmMenuGasHydraulics") : window});
            QVERIFY(program.messages.messages.isEmpty());
        }
    }

    // An equation clicked too early is refused with a message, and the menu remains usable. The
    // second half shows that the refused click is not remembered: the window that opens belongs to
    // the equation picked last, not to Weymouth.
    void equationBeforeUnknown()
    {
        TestProgram program;
        auto *menu = qobject_cast<GasHydraulicsMenu *>(showWindow("frmMenuGasHydraulics"));
        pick(menu->equationList(), "Weymouth");
        QCOMPARE(program.messages.lastText(), QStringLiteral("First select unknown to be calculated!"));
        QCOMPARE(program.messages.messages.last().icon, platform::Icon::Exclamation);
        QCOMPARE(program.messages.messages.last().title, QStringLiteral("Vuzarizo Plexor - Ravovod for Gas "));
        QCOMPARE(openWindows(), QStringList{"frmMenuGasHydraulics"});
        pick(menu->unknownList(), "Internal Pipe Diameter");
        pick(menu->equationList(), "A.G.A. Fully Turbulent Flow");
        QCOMPARE(openWindows(), QStringList{"frmAGAD"});
    }

    // The same rule as for the category menus: the calculator already open is shown again as the
    // same widget, and the menu closes.
    void gasHydraulicsBringsAnOpenCalculatorForward()
    {
        TestProgram program;
        QWidget *agaq = showWindow("frmAGAQ");
        auto *menu = qobject_cast<GasHydraulicsMenu *>(showWindow("frmMenuGasHydraulics"));
        pick(menu->unknownList(), "Flow Rate");
        pick(menu->equationList(), "A.G.A. Fully Turbulent Flow");
        QCOMPARE(openWindows(), QStringList{"frmAGAQ"});
        QCOMPARE(WindowHost::find("frmAGAQ"), agaq);
    }

    // Both lists show every entry without scrolling, named for screen readers by their captions.
    void gasHydraulicsListsWhole()
    {
        TestProgram program;
        auto *menu = qobject_cast<GasHydraulicsMenu *>(showWindow("frmMenuGasHydraulics"));
        // Lets pending layout and resize events run before any geometry is read.
        QCoreApplication::processEvents();
        // A hidden scroll bar alone would not prove that everything fits, so each row's rectangle
        // must also lie wholly inside the viewport.
        for (QListWidget *list : {menu->unknownList(), menu->equationList()}) {
            QVERIFY(!list->verticalScrollBar()->isVisible());
            for (int row = 0; row < list->count(); ++row)
                QVERIFY2(list->viewport()->rect().contains(list->visualItemRect(list->item(row))),
                         qPrintable(list->item(row)->text()));
        }
        // One row for each equation in the table of gasHydraulics_data().
        QCOMPARE(menu->equationList()->count(), 11);
        QCOMPARE(QAccessible::queryAccessibleInterface(menu)->text(QAccessible::Name),
                 QStringLiteral("Gas Vuzarizo Hydraulics"));
        QCOMPARE(QAccessible::queryAccessibleInterface(menu->unknownList())->text(QAccessible::Name),
                 QStringLiteral("Select Unknown:"));
        QCOMPARE(QAccessible::queryAccessibleInterface(menu->equationList())->text(QAccessible::Name),
                 QStringLiteral("Select Flow Equation:"));
        // The longer list of "Show All Equations": its window grows, the buttons stay inside.
        QWidget *sub = menu->parentWidget();
        QTest::mouseClick(menu->findChild<QPushButton *>("Command1"), Qt::LeftButton);
        // Retries until the heights agree, since the surrounding window may follow the menu's new
        // size only after further events. Equal heights mean that nothing of the menu is cut off
        // at the bottom.
        QTRY_COMPARE(sub->height(), menu->height());
        for (const char *button : {"Command1", "cmdCancel"}) {
            auto *b = menu->findChild<QPushButton *>(button);
            // The button's corner is translated into the coordinates of the surrounding window,
            // and the whole rectangle is tested, so a button cut off at an edge fails as well.
            QVERIFY(sub->rect().contains(QRect(b->mapTo(sub, QPoint(0, 0)), b->size())));
        }
    }

    void showAllEquations()
    {
        TestProgram program;
        auto *menu = qobject_cast<GasHydraulicsMenu *>(showWindow("frmMenuGasHydraulics"));
        QPushButton *button = menu->findChild<QPushButton *>("Command1");
        QCOMPARE(button->text(), QStringLiteral("Show All Equations"));
        // Taken before the first press, so both passes compare with the original height. The
        // second press must not shrink the list back: the button is not a toggle.
        const int listHeight = menu->equationList()->height();
        for (int press = 0; press < 2; ++press) {
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY(menu->equationList()->height() > listHeight);
            // The two buttons have to stay level with each other when the list grows.
            QCOMPARE(menu->findChild<QPushButton *>("cmdCancel")->y(), button->y());
        }
        QTest::mouseClick(menu->findChild<QPushButton *>("cmdCancel"), Qt::LeftButton);
        QVERIFY(openWindows().isEmpty());
    }
};

// The class with Q_OBJECT is defined in this source file, not in a header, so the output of moc
// has to be included after it; without that the meta-object code is missing when linking.
PLEXOR_TEST(TestMenus)
#include "tst_menus.moc"
