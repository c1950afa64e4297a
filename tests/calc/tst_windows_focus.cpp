// Every window opens ready for typing: shown as the menus show it, in either units system,
// the caret stands in the project name (or, without a header, at the first stop of the
// Tab chain), and Tab runs on through the location and the notes. A window whose design
// opens it on a page other than the header's gives the caret to that page, where the
// engineer starts to type: never to a box out of sight. Every window's Tab chain, from the
// project name round to it again, runs the order its design states, else as the window
// reads where it stands on the screen (the inputs block by block, column by column from
// the left, then the date, the results, the buttons; a list whose rows are numbered down
// its columns down each column); a row the header covers keeps its place unseen. The
// shell's own windows that take typed text (tools, dialogs, editors) open with the caret in
// one of their boxes.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QtTest>
#include <algorithm>
#include <utility>

#include "calc/calculators.h"
#include "framework/calculator_window.h"
#include "framework/registry.h"
#include "framework/window_host.h"
#include "shell/dialogs/store_windows.h"
#include "shell/shell_windows.h"
#include "shell/show_window.h"
#include "tests/support/registry_rows.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"

namespace {

// The control the keys go to, by object name: an editable list's line counts as the list.
QString focusName()
{
    QWidget *w = QApplication::focusWidget();
    if (!w)
        return QStringLiteral("<none>");
    if (w->objectName().isEmpty() && w->parentWidget())
        w = w->parentWidget();
    return w->objectName();
}

// The stops Tab visits, the focus first, `count` in all, each reached by pressing Tab.
QStringList tabStops(int count)
{
    QStringList stops{focusName()};
    while (stops.size() < count) {
        QWidget *w = QApplication::focusWidget();
        if (!w)
            break;
        QTest::keyClick(w, Qt::Key_Tab);
        stops << focusName();
    }
    return stops;
}

QStringList names(const char *array, int first, int last)
{
    QStringList list;
    for (int i = first; i <= last; ++i)
        list << QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i);
    return list;
}

// A control the keys type into: an editable box, list, number field or notes.
bool takesTyping(const QWidget *w)
{
    if (const auto *e = qobject_cast<const QLineEdit *>(w))
        return !e->isReadOnly();
    if (const auto *e = qobject_cast<const QTextEdit *>(w))
        return !e->isReadOnly();
    if (const auto *e = qobject_cast<const QPlainTextEdit *>(w))
        return !e->isReadOnly();
    if (const auto *e = qobject_cast<const QAbstractSpinBox *>(w))
        return !e->isReadOnly();
    if (const auto *e = qobject_cast<const QComboBox *>(w))
        return e->isEditable();
    return false;
}


// ---- The Tab chain as the descriptions give it ----

// The options that exclude each other with this one, itself among them, in their order.
QList<QAbstractButton *> exclusiveSet(QRadioButton *option)
{
    if (option->group() && option->group()->exclusive())
        return option->group()->buttons();
    QList<QAbstractButton *> set;
    if (option->autoExclusive())
        for (QRadioButton *sibling : option->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly))
            if (sibling->autoExclusive() && !sibling->group())
                set << sibling;
    return set.isEmpty() ? QList<QAbstractButton *>{option} : set;
}

// The control a stop stands for: a list's or a number field's line is the list or field;
// options that exclude each other are one stop (the toolkit lets Tab stop at one of them:
// the chosen one where only it takes the Tab, else the one last in use), named by the first.
QWidget *stopOf(QWidget *w, const QWidget *window)
{
    for (QWidget *p = w ? w->parentWidget() : nullptr; p && p != window; p = p->parentWidget())
        if (qobject_cast<QComboBox *>(p) || qobject_cast<QAbstractSpinBox *>(p))
            return p;
    if (auto *option = qobject_cast<QRadioButton *>(w))
        return exclusiveSet(option).first();
    return w;
}

// Every control of the window Tab can stop at now: it takes the focus by the key, is shown
// (a covered row beneath the header counts as shown) and can be used; the pages' own frame
// hands the focus to its tabs.
QList<QWidget *> reachableStops(QWidget *window)
{
    QList<QWidget *> stops;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisibleTo(window) || qobject_cast<QTabWidget *>(w))
            continue;
        bool inText = false;
        for (QWidget *p = w->parentWidget(); p && p != window && !inText; p = p->parentWidget())
            inText = qobject_cast<QTextEdit *>(p) || qobject_cast<QPlainTextEdit *>(p);
        const bool composite = stopOf(w, window) != w && !qobject_cast<QRadioButton *>(w);
        QWidget *stop = stopOf(w, window);
        if (!inText && !composite && (!w->focusProxy() || qobject_cast<QComboBox *>(w)) && !stops.contains(stop))
            stops << stop;
    }
    return stops;
}

// The place a stop belongs to in the chain where its design says nothing, with its number
// where the description gives one (a header box's, a row's place among the rows).
enum class StopPlace { Header, InputRow, OtherInput, Date, ResultRow, OtherReadOnly, Button, Tabs };
struct StopKey {
    StopPlace place;
    int order;
};

// The row a control belongs to, by the row's place among the description's rows (-1: none).
int rowPlaceOf(const CalculatorWindow *w, const QWidget *stop)
{
    const QList<BoxSpec> &rows = w->spec().boxes;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const BoxSpec &b = rows[i];
        QList<const QWidget *> controls{w->box(b.index), w->list(b.index), w->checkBox(b.index)};
        for (int o = 0; o < b.items.size(); ++o)
            controls << w->option(b.index, o);
        for (const QWidget *c : std::as_const(controls))
            if (c && (c == stop || c->isAncestorOf(stop)))
                return int(i);
    }
    return -1;
}

StopKey keyOf(const CalculatorWindow *w, QWidget *stop)
{
    for (int i = 0; i < 2; ++i)
        if (stop == w->headerBox(i))
            return {StopPlace::Header, i};
    if (stop == w->notesBox())
        return {StopPlace::Header, 2};
    if (stop == w->headerBox(2))
        return {StopPlace::Date, 0};
    if (const int row = rowPlaceOf(w, stop); row >= 0) {
        const BoxSpec &b = w->spec().boxes[row];
        return {b.result || b.readOnly ? StopPlace::ResultRow : StopPlace::InputRow, row};
    }
    if (qobject_cast<QTabBar *>(stop))
        return {StopPlace::Tabs, 0};
    if (qobject_cast<QAbstractButton *>(stop) && !qobject_cast<QRadioButton *>(stop) && !qobject_cast<QCheckBox *>(stop))
        return {StopPlace::Button, 0};
    const auto *box = qobject_cast<QLineEdit *>(stop);
    const auto *sheet = qobject_cast<QAbstractItemView *>(stop);
    if ((box && box->isReadOnly()) || (sheet && sheet->editTriggers() == QAbstractItemView::NoEditTriggers))
        return {StopPlace::OtherReadOnly, 0};
    return {StopPlace::OtherInput, 0};
}

// ---- The reading order of the shown window ----

// The places of the chain where its design says nothing, one after the other, each read as
// the window reads: the header, the inputs (rows or not), the date, the read-only boxes (rows
// or not), the buttons, the tabs.
enum class ReadPlace { Header, Inputs, Date, ReadOnly, Buttons, Tabs };
ReadPlace readPlaceOf(StopPlace place)
{
    switch (place) {
    case StopPlace::Header: return ReadPlace::Header;
    case StopPlace::InputRow:
    case StopPlace::OtherInput: return ReadPlace::Inputs;
    case StopPlace::Date: return ReadPlace::Date;
    case StopPlace::ResultRow:
    case StopPlace::OtherReadOnly: return ReadPlace::ReadOnly;
    case StopPlace::Button: return ReadPlace::Buttons;
    case StopPlace::Tabs: return ReadPlace::Tabs;
    }
    return ReadPlace::Tabs;
}

QRect standsAt(const QWidget *w, const QWidget *window) { return {w->mapTo(window, QPoint(0, 0)), w->size()}; }

// What a reader takes as one within a block (or the window): a frame with the stops it
// holds, or a stop that stands in no frame of its own there.
struct Unit {
    QWidget *widget;
    QRect rect;
    QList<QWidget *> stops;
};

// The stops grouped by the outermost frame around each within `holder`.
QList<Unit> unitsOf(const QList<QWidget *> &stops, const QWidget *holder, const QWidget *window)
{
    QList<Unit> units;
    for (QWidget *stop : stops) {
        QWidget *unit = stop;
        for (QWidget *p = stop->parentWidget(); p && p != holder; p = p->parentWidget())
            if (qobject_cast<QGroupBox *>(p))
                unit = p;
        const auto it = std::find_if(units.begin(), units.end(), [unit](const Unit &u) { return u.widget == unit; });
        if (it != units.end())
            it->stops << stop;
        else
            units << Unit{unit, standsAt(unit, window), {stop}};
    }
    return units;
}

// The units of a block as they stand: lines from the top down (a unit whose middle lies within
// the height of a line's first is on that line), each line from the left.
QList<Unit> inLines(QList<Unit> units)
{
    std::stable_sort(units.begin(), units.end(), [](const Unit &a, const Unit &b) { return a.rect.top() < b.rect.top(); });
    QList<Unit> read;
    for (qsizetype first = 0; first < units.size();) {
        qsizetype end = first + 1;
        while (end < units.size() && units[end].rect.center().y() <= units[first].rect.bottom())
            ++end;
        QList<Unit> line = units.mid(first, end - first);
        std::stable_sort(line.begin(), line.end(), [](const Unit &a, const Unit &b) { return a.rect.left() < b.rect.left(); });
        read << line;
        first = end;
    }
    return read;
}

// The window's blocks as a reader takes them: where a gap from their top to their foot parts
// them, the left ones first, a column whole before the next; else where a gap across parts
// them, the upper ones first; each part alike. Blocks no gap parts go by their tops, then left.
void inColumns(QList<Unit> blocks, QList<Unit> &read)
{
    if (blocks.size() < 2) {
        read << blocks;
        return;
    }
    const auto cut = [&](auto start, auto end) {
        std::stable_sort(blocks.begin(), blocks.end(), [&](const Unit &a, const Unit &b) { return start(a) < start(b); });
        int reach = end(blocks.first());
        for (qsizetype i = 1; i < blocks.size(); ++i) {
            if (start(blocks[i]) >= reach) {
                inColumns(blocks.mid(0, i), read);
                inColumns(blocks.mid(i), read);
                return true;
            }
            reach = std::max(reach, end(blocks[i]));
        }
        return false;
    };
    if (cut([](const Unit &b) { return b.rect.left(); }, [](const Unit &b) { return b.rect.left() + b.rect.width(); }))
        return;
    if (cut([](const Unit &b) { return b.rect.top(); }, [](const Unit &b) { return b.rect.top() + b.rect.height(); }))
        return;
    std::stable_sort(blocks.begin(), blocks.end(), [](const Unit &a, const Unit &b) {
        return a.rect.top() != b.rect.top() ? a.rect.top() < b.rect.top() : a.rect.left() < b.rect.left();
    });
    read << blocks;
}

// The units of a frame as they stand in columns of rows, the left column first and each from
// the top down, where the frame's rows are numbered down its columns: every unit is a row's
// control, gaps from the frame's top to its foot part them into two columns or more, no two
// of a column share a line, and their places among the description's rows run down each
// column and go on at the top of the next. None where the frame reads by its lines (lines
// that are records, numbered along them; a list beside each box).
QList<Unit> inColumnsOfRows(QList<Unit> units, const CalculatorWindow *w)
{
    std::stable_sort(units.begin(), units.end(), [](const Unit &a, const Unit &b) { return a.rect.left() < b.rect.left(); });
    QList<QList<Unit>> columns;
    int reach = 0;
    for (const Unit &u : std::as_const(units)) {
        if (u.stops != QList<QWidget *>{u.widget} || rowPlaceOf(w, u.widget) < 0)
            return {};
        if (columns.isEmpty() || u.rect.left() >= reach)
            columns << QList<Unit>();
        columns.last() << u;
        reach = std::max(reach, u.rect.left() + u.rect.width());
    }
    if (columns.size() < 2)
        return {};
    QList<Unit> read;
    int last = -1;
    for (QList<Unit> &column : columns) {
        std::stable_sort(column.begin(), column.end(), [](const Unit &a, const Unit &b) { return a.rect.top() < b.rect.top(); });
        for (qsizetype i = 0; i < column.size(); ++i) {
            const int row = rowPlaceOf(w, column[i].widget);
            if (row <= last || (i > 0 && column[i].rect.center().y() <= column[i - 1].rect.bottom()))
                return {};
            last = row;
        }
        read << column;
    }
    return read;
}

// Each unit's stops in turn: a frame's down its columns of rows where its rows are numbered
// so, else as its lines stand, the frames within it as units of those lines.
void readUnits(const QList<Unit> &units, const CalculatorWindow *window, QList<QWidget *> &read)
{
    for (const Unit &u : units) {
        if (u.stops == QList<QWidget *>{u.widget}) {
            read << u.widget;
            continue;
        }
        const QList<Unit> within = unitsOf(u.stops, u.widget, window);
        const QList<Unit> down = inColumnsOfRows(within, window);
        readUnits(down.isEmpty() ? inLines(within) : down, window, read);
    }
}

// The stops of one place in the order a reader meets them on the shown window.
QList<QWidget *> readingOrder(const QList<QWidget *> &stops, const CalculatorWindow *window)
{
    QList<Unit> blocks;
    inColumns(unitsOf(stops, window, window), blocks);
    QList<QWidget *> read;
    readUnits(blocks, window, read);
    return read;
}

// Every stop given, by its place, and within its place as the reader meets it; the header's
// boxes in their own order.
QList<QWidget *> expectedChain(const CalculatorWindow *w, const QList<QWidget *> &stops)
{
    QList<QWidget *> expected;
    for (const ReadPlace place : {ReadPlace::Header, ReadPlace::Inputs, ReadPlace::Date, ReadPlace::ReadOnly,
                                  ReadPlace::Buttons, ReadPlace::Tabs}) {
        QList<QWidget *> ofPlace;
        for (QWidget *c : stops)
            if (readPlaceOf(keyOf(w, c).place) == place)
                ofPlace << c;
        if (place == ReadPlace::Header)
            std::stable_sort(ofPlace.begin(), ofPlace.end(), [w](QWidget *a, QWidget *b) { return keyOf(w, a).order < keyOf(w, b).order; });
        else
            ofPlace = readingOrder(ofPlace, w);
        expected << ofPlace;
    }
    return expected;
}

QString stopName(QWidget *w) { return w ? (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName()) : QStringLiteral("<none>"); }

QString namesOf(const QList<QWidget *> &stops)
{
    QStringList names;
    for (QWidget *w : stops)
        names << stopName(w);
    return names.join(QLatin1Char(' '));
}

// The Tab chain of the window as shown (the page in front), walked from the project name,
// else from the first stop its design names, else from the first the reader meets: every
// stop reached once, the named ones leading in their order, the others as the reader meets
// them (tabChainFromTheProjectName).
void walkTabChain(CalculatorWindow *w)
{
    const QList<QWidget *> reachable = reachableStops(w);
    QVERIFY(!reachable.isEmpty());
    // The stops the design names, in its order, then the others by their place.
    QList<QWidget *> named;
    for (const QString &name : w->spec().tabOrder)
        if (QWidget *c = w->findChild<QWidget *>(name); c && reachable.contains(c) && !named.contains(c))
            named << c;
    QWidget *first = reachable.contains(w->headerBox(0)) ? w->headerBox(0) : nullptr;
    if (!first && !named.isEmpty())
        first = named.first();
    if (!first)
        first = expectedChain(w, reachable).first();
    first->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget() ? stopOf(QApplication::focusWidget(), w) : nullptr, first);
    QList<QWidget *> chain{first};
    for (int i = 0; i < 2 * int(reachable.size()) + 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *now = stopOf(QApplication::focusWidget(), w);
        if (now == first)
            break;
        QVERIFY2(now && w->isAncestorOf(now), qPrintable(namesOf(chain) + QStringLiteral(" | left the window")));
        QVERIFY2(!chain.contains(now), qPrintable(namesOf(chain) + QStringLiteral(" | again: ") + stopName(now)));
        chain << now;
    }
    QCOMPARE(stopOf(QApplication::focusWidget(), w), first);
    // Every stop reached, once.
    for (QWidget *c : reachable)
        QVERIFY2(chain.contains(c), qPrintable(stopName(c) + QStringLiteral(" never reached: ") + namesOf(chain)));
    QCOMPARE(chain.size(), reachable.size());
    // The named lead in their order (from the project name where the design names it first).
    const qsizetype from = chain.indexOf(named.value(0, first));
    QVERIFY(from >= 0);
    if (!named.isEmpty()) {
        const QList<QWidget *> lead = (chain.mid(from) + chain.mid(0, from)).mid(0, named.size());
        QVERIFY2(lead == named, qPrintable(QStringLiteral("stated: ") + namesOf(named) + QStringLiteral("\n  seen: ") + namesOf(lead)));
    }
    // The others by their places, and within its place each as the reader meets it on
    // the window as shown; the header's boxes in their own order.
    QList<QWidget *> rest;
    for (QWidget *c : (chain.mid(from) + chain.mid(0, from)))
        if (!named.contains(c))
            rest << c;
    const QList<QWidget *> expected = expectedChain(w, rest);
    QVERIFY2(rest == expected, qPrintable(QStringLiteral("reading order: ") + namesOf(expected) + QStringLiteral("\n  seen: ") + namesOf(rest)));
}

const QStringList header{QStringLiteral("Text5(0)"), QStringLiteral("Text5(1)"), QStringLiteral("RichTextBox1")};

// The calculator window opened by name in the active main window, as the engineer opens it;
// none where the main window never became active.
CalculatorWindow *openedActive(TestProgram &program, const QString &formId)
{
    if (!QTest::qWaitForWindowActive(program.mainWindow()))
        return nullptr;
    return qobject_cast<CalculatorWindow *>(showWindow(formId));
}

} // namespace

class TestWindowsFocus : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        registerAllCalculators();
        registerShellWindows();
        registerStoreWindows();
    }

    void opensInTheProjectName_data() { addEveryCalculatorInBothUnits(); }
    void opensInTheProjectName()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        TestProgram program(units);
        auto *w = openedActive(program, formId);
        QVERIFY(w);
        QWidget *focus = QApplication::focusWidget();
        QVERIFY2(focus && w->isAncestorOf(focus), qPrintable(focusName()));
        if (!w->spec().keepsProjects())
            return;
        if (w->pages() && !w->headerBox(0)->isVisible()) {
            QVERIFY2(w->pages()->currentWidget()->isAncestorOf(focus), qPrintable(focusName()));
            return;
        }
        // The header boxes by what they hold: a window may name them its own way. A window
        // whose design puts its (typed) date before the notes runs through it there.
        QStringList expected{w->headerBox(0)->objectName(), w->headerBox(1)->objectName(),
                             w->notesBox()->objectName()};
        const QStringList &stated = w->spec().tabOrder;
        const qsizetype date = stated.indexOf(w->headerBox(2)->objectName());
        if (date >= 0 && date < stated.indexOf(w->notesBox()->objectName()))
            expected.insert(2, w->headerBox(2)->objectName());
        QCOMPARE(tabStops(int(expected.size())), expected);
    }

    // The Tab chain of every window, from the project name round to it again, in both units
    // systems. Where a window's design states its order (the description's tabOrder), the
    // controls it names lead, in that order; every other stop follows as the engineer reads
    // the window shown: the project name, the location and the notes; the controls that take
    // typing or picks (rows, a picker's lists, a sheet) block by block, the blocks column by
    // column from the left and each from the top down, a block's lines from the top down and
    // each line from the left, a frame within a block read whole where it stands, a frame
    // whose rows are numbered down its columns of rows (the gas mixture's components) read
    // down each column, the left one first, while one whose lines are records, numbered
    // along them, is read line by line; the read-only date; the results and other read-only boxes in the same order; the buttons
    // likewise; the pages' tabs last. The order expected is taken from where the controls
    // stand on the screen, not from the layouts that put them there. Every stop of the window
    // is reached once; a window with pages is walked on each page the engineer can bring
    // forward. A sheet that moves Tab through its cells is one stop, walked with that off.
    void tabChainFromTheProjectName_data() { addEveryCalculatorInBothUnits(); }
    void tabChainFromTheProjectName()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        TestProgram program(units);
        auto *w = openedActive(program, formId);
        QVERIFY(w);
        for (QAbstractItemView *sheet : w->findChildren<QAbstractItemView *>())
            sheet->setTabKeyNavigation(false);
        // Each page the engineer can bring forward, the one it opens on first.
        QTabWidget *pages = w->pages();
        QList<int> shown{pages ? pages->currentIndex() : 0};
        for (int page = 0; pages && page < pages->count(); ++page)
            if (pages->isTabEnabled(page) && !shown.contains(page))
                shown << page;
        for (int page : std::as_const(shown)) {
            if (pages) {
                pages->setCurrentIndex(page);
                QCoreApplication::processEvents();
            }
            walkTabChain(w);
            if (QTest::currentTestFailed()) {
                qWarning("on the page %s", pages ? qPrintable(pages->tabText(page)) : "");
                return;
            }
        }
    }

    // The gas mixture's twenty-one components stand in two columns, Methane to n-Nonane on
    // the left and n-Decane to CO2 on the right, numbered down them as a laboratory analysis
    // lists them: Tab from Methane runs down the left column (Ethane, Propane ...), then on
    // at the top of the right column with n-Decane and down it to CO2, never across to the
    // component beside; Shift+Tab runs back the same way.
    void gasMixtureTabsDownItsColumns_data()
    {
        QTest::addColumn<QString>("units");
        QTest::newRow("English") << "English";
        QTest::newRow("Metric") << "Metric";
    }
    void gasMixtureTabsDownItsColumns()
    {
        QFETCH(QString, units);
        TestProgram program(units);
        auto *w = openedActive(program, QStringLiteral("frmAGA"));
        QVERIFY(w);
        const QStringList components = names("Txt", 0, 20);
        const auto box = [w](const QString &name) { return w->findChild<QLineEdit *>(name); };
        const auto caption = [w](const QString &name) {
            const QLabel *l = w->findChild<QLabel *>(QString(name).replace(QLatin1String("Txt("), QLatin1String("Lbl(")));
            return l ? l->text().simplified() : QString();
        };
        for (const QString &name : components)
            QVERIFY2(box(name), qPrintable(name));
        QVERIFY(caption("Txt(0)").startsWith(QLatin1String("Methane")));
        QVERIFY(caption("Txt(1)").startsWith(QLatin1String("Ethane")));
        QVERIFY(caption("Txt(2)").startsWith(QLatin1String("Propane")));
        QVERIFY(caption("Txt(10)").startsWith(QLatin1String("n-Nonane")));
        QVERIFY(caption("Txt(11)").startsWith(QLatin1String("n-Decane")));
        // Two columns: n-Decane heads the right column, level with Methane; n-Nonane ends the left.
        const QRect methane = standsAt(box("Txt(0)"), w), decane = standsAt(box("Txt(11)"), w);
        QVERIFY(decane.left() > methane.right());
        QCOMPARE(decane.top(), methane.top());
        QVERIFY(standsAt(box("Txt(10)"), w).top() > standsAt(box("Txt(20)"), w).top());
        box("Txt(0)")->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(focusName(), QStringLiteral("Txt(0)"));
        QCOMPARE(tabStops(int(components.size())), components);
        QStringList back{focusName()};
        while (back.size() < components.size()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            back << focusName();
        }
        std::reverse(back.begin(), back.end());
        QCOMPARE(back, components);
    }

    // A sheet that moves Tab through its cells lets it go at its ends: Tab from its last cell
    // goes on to the next stop, Shift+Tab from its first to the one before; a number being
    // typed into the last cell is kept.
    void sheetsLetTabGo_data() { addEveryCalculatorInBothUnits(); }
    void sheetsLetTabGo()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        TestProgram program(units);
        auto *w = openedActive(program, formId);
        QVERIFY(w);
        int sheets = 0;
        for (QAbstractItemView *sheet : w->findChildren<QAbstractItemView *>()) {
            if (!sheet->tabKeyNavigation() || !sheet->model() || sheet->model()->rowCount() == 0
                || sheet->model()->columnCount() == 0 || qobject_cast<QComboBox *>(sheet->parentWidget()))
                continue;
            if (QTabWidget *pages = w->pages())
                for (int page = 0; page < pages->count(); ++page)
                    if (pages->widget(page)->isAncestorOf(sheet))
                        pages->setCurrentIndex(page);
            QCoreApplication::processEvents();
            if (!sheet->isVisible() || !sheet->isEnabled() || !(sheet->focusPolicy() & Qt::TabFocus))
                continue;
            ++sheets;
            const QAbstractItemModel *model = sheet->model();
            // The corner cells in sight: rows and columns a table hides are none of Tab's.
            const auto *table = qobject_cast<QTableView *>(sheet);
            int lastRow = model->rowCount() - 1, lastColumn = model->columnCount() - 1, firstColumn = 0;
            while (table && lastRow > 0 && table->isRowHidden(lastRow))
                --lastRow;
            while (table && lastColumn > 0 && table->isColumnHidden(lastColumn))
                --lastColumn;
            while (table && firstColumn < lastColumn && table->isColumnHidden(firstColumn))
                ++firstColumn;
            const QModelIndex last = model->index(lastRow, lastColumn);
            const auto leaves = [&](const QModelIndex &from, Qt::KeyboardModifiers modifiers) {
                sheet->setFocus(Qt::OtherFocusReason);
                sheet->setCurrentIndex(from);
                QTest::keyClick(sheet, Qt::Key_Tab, modifiers);
                QWidget *focus = QApplication::focusWidget();
                return focus && focus != sheet && !sheet->isAncestorOf(focus);
            };
            QVERIFY2(leaves(last, Qt::NoModifier), qPrintable(sheet->objectName() + QStringLiteral(" holds Tab at its last cell")));
            QVERIFY2(leaves(model->index(0, firstColumn), Qt::ShiftModifier),
                     qPrintable(sheet->objectName() + QStringLiteral(" holds Shift+Tab at its first cell")));
            if (!(model->flags(last) & Qt::ItemIsEditable) || sheet->editTriggers() == QAbstractItemView::NoEditTriggers)
                continue;
            sheet->setFocus(Qt::OtherFocusReason);
            sheet->setCurrentIndex(last);
            sheet->edit(last);
            QCoreApplication::processEvents();
            QWidget *editor = QApplication::focusWidget();
            QVERIFY(editor && sheet->isAncestorOf(editor));
            QTest::keyClicks(editor, QStringLiteral("5"));
            QTest::keyClick(editor, Qt::Key_Tab);
            QCoreApplication::processEvents();
            QWidget *focus = QApplication::focusWidget();
            QVERIFY2(focus && focus != sheet && !sheet->isAncestorOf(focus),
                     qPrintable(sheet->objectName() + QStringLiteral(" holds Tab in its last cell's editor")));
            QVERIFY(model->data(last).toString().contains(QLatin1Char('5')));
        }
        if (sheets == 0)
            QSKIP("no sheet moves Tab through its cells");
    }

    // An option pair the window hides (the gas-flow windows' English/Metric pair) is out of
    // reach: "Calculate" reads the units setting alone, and no key may switch an option the
    // engineer cannot see.
    void hiddenOptionPairsAreOutOfReach_data() { addEveryCalculatorInBothUnits(); }
    void hiddenOptionPairsAreOutOfReach()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        TestProgram program(units);
        auto *w = openedActive(program, formId);
        QVERIFY(w);
        const QList<QWidget *> reachable = reachableStops(w);
        for (const BoxSpec &b : w->spec().boxes) {
            if (!b.hidden || b.rowKind != RowKind::OptionGroup)
                continue;
            for (int o = 0; o < b.items.size(); ++o) {
                QAbstractButton *option = w->option(b.index, o);
                QVERIFY(option);
                if (option->isVisibleTo(w))
                    continue; // shown by a pick
                QVERIFY2(!reachable.contains(stopOf(option, w)), qPrintable(option->objectName()));
            }
        }
    }

    // A window the shell opens by name that has boxes to type into gives the keys to one of
    // its controls at once, never to the bare window, where typed keys are lost; windows
    // with nothing to type into (menus, viewers) are passed over.
    void shellWindowsOpenInABox_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("units");
        for (const QString &name : WindowHost::registeredNames())
            for (const QString &units : {QStringLiteral("English"), QStringLiteral("Metric")})
                QTest::newRow(qPrintable(name + QLatin1Char(' ') + units)) << name << units;
    }
    void shellWindowsOpenInABox()
    {
        QFETCH(QString, name);
        QFETCH(QString, units);
        TestProgram program(units);
        QVERIFY(QTest::qWaitForWindowActive(program.mainWindow()));
        QWidget *w = showWindow(name);
        QVERIFY(w);
        const QList<QWidget *> controls = w->findChildren<QWidget *>();
        if (std::none_of(controls.cbegin(), controls.cend(),
                         [](const QWidget *c) { return c->isVisible() && c->isEnabled() && takesTyping(c); }))
            return;
        const auto onAControl = [w] {
            QWidget *focus = QApplication::focusWidget();
            return focus && focus != w && w->isAncestorOf(focus) && (focus->focusPolicy() & Qt::TabFocus);
        };
        QTRY_VERIFY2(onAControl(), qPrintable(focusName()));
    }

    // Digits typed as soon as the local atmospheric pressure opens give the pressure:
    // 14.54 x (55096 - (5000 - 361)) / (55096 + (5000 - 361)) = 14.54 x 50457 / 59735
    // = 12.28166 psia at 5000 ft; 1524 m is 5000 ft, and 12.28166 x 6.894757 = 84.679 kPa.
    void localPressureTakesDigitsAtOnce_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pressure");
        QTest::newRow("English") << "English" << "5000" << "12.282";
        QTest::newRow("Metric") << "Metric" << "1524" << "84.679";
    }
    void localPressureTakesDigitsAtOnce()
    {
        QFETCH(QString, units);
        QFETCH(QString, typed);
        QFETCH(QString, pressure);
        TestProgram program(units);
        QVERIFY(QTest::qWaitForWindowActive(program.mainWindow()));
        QWidget *w = showWindow(QStringLiteral("frmLocalPressure"));
        QVERIFY(w);
        QTRY_VERIFY(QApplication::focusWidget());
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QCOMPARE(w->findChild<QLineEdit *>(QStringLiteral("Text2"))->text(), pressure);
    }

    // Windows whose Tab order is given stop at their controls in that order from the
    // project name on; where the order given ends with "the other controls follow", the
    // row holds the stops up to there. A row hidden at opening takes no stop.
    void tabOrders_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QStringList>("stops");
        QTest::addColumn<QStringList>("thenReached");
        // Header, the twelve inputs, "Calculate", the date, "Report", the results, the
        // material list, "Save": the hidden unit options take no stop.
        const QStringList colebrookWhite = QStringList(header) << names("Text1", 0, 11) << "Command2" << "Text5(2)"
                                                               << "Command1" << names("Text1", 12, 14) << "Combo1"
                                                               << "Command3";
        for (const char *form : {"frmCWGasD", "frmCWGasP1", "frmCWGasP2", "frmCWGasQ"})
            QTest::newRow(form) << form << colebrookWhite << QStringList();
        // Header, boxes 0 to 9, the gas value Text2, "Calculate".
        QTest::newRow("frmCCPolytropicHorsepower") << "frmCCPolytropicHorsepower"
                                                   << (QStringList(header) << names("Text1", 0, 9) << "Text2" << "Command1")
                                                   << QStringList{"Text5(2)", "Command3", "Command2"};
        // Header, boxes 0 and 1, the compression-type list, boxes 2 to 9 but the rod
        // diameter (6), which the opening's single-acting piston hides, the gas value Text2,
        // boxes 10 and 11, "Calculate".
        QTest::newRow("frmRCCylinderCapacity")
            << "frmRCCylinderCapacity"
            << (QStringList(header) << names("Text1", 0, 1) << "cboCompressionType" << names("Text1", 2, 5)
                                    << names("Text1", 7, 9) << "Text2" << names("Text1", 10, 11) << "Command1")
            << QStringList{"Text5(2)", "Command3", "Command2"};
        // The regulator's design gives no order: the first page runs as it reads, the header
        // (Text5(10), Text5(11) and the notes in this window), then the left column under it,
        // the design factors' frame (the location class list on its top line, the temperature
        // list, the F and T boxes they write) and the gas list, then the regulator's data at
        // the right, the date (Text5(12)), the results, "Size"; the flow condition is a
        // caption, no stop.
        QTest::newRow("frmRegulatorSizing")
            << "frmRegulatorSizing"
            << (QStringList{"Text5(10)", "Text5(11)", "RichTextBox1", "cboFFactor", "cboTFactor", "Text2", "Text3", "cboGas"}
                << names("Text1", 0, 6) << "Text5(12)" << names("Text1", 7, 8) << "Command1")
            << QStringList{};
        // Header, the pipe and mud inputs 0 to 8, "Next  ->"; the profile and "Calculate" lie
        // on the next page. Every other control of the first page follows, the date, the
        // water-fill option, the pipe picker and "Clear" among them.
        QTest::newRow("frmHDD") << "frmHDD" << (QStringList(header) << names("Text1", 0, 8) << "Command1")
                                << QStringList{"Text5(2)", "Option1", "OptionAPI", "APICombo1", "Command5", "Command9"};
    }
    void tabOrders()
    {
        QFETCH(QString, formId);
        QFETCH(QStringList, stops);
        QFETCH(QStringList, thenReached);
        TestProgram program;
        QVERIFY(QTest::qWaitForWindowActive(program.mainWindow()));
        QVERIFY(showWindow(formId));
        QCOMPARE(tabStops(int(stops.size())), stops);
        // On round to the project name: the controls the order leaves to follow are reached.
        QStringList rest;
        for (int i = 0; i < 100 && QApplication::focusWidget(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (focusName() == stops.first())
                break;
            rest << focusName();
        }
        QCOMPARE(focusName(), stops.first());
        for (const QString &control : thenReached)
            QVERIFY2(rest.contains(control), qPrintable(control + QStringLiteral(" not in ") + rest.join(' ')));
    }
};

PLEXOR_TEST(TestWindowsFocus)

#include "tst_windows_focus.moc"
