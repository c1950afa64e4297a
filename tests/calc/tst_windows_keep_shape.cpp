// Every window keeps its size and its places when Calculate fills it: a result, a sentence
// or a reference list that appears takes room the window already holds, so no frame, box,
// caption or button the engineer is reading or about to click moves under the pointer, and
// a label written into wraps within its room. What it writes stands whole: every label's
// text, a verdict in the width its design gives it, and the window's title in its frame.
#include <QAbstractScrollArea>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include <optional>

#include "calc/calculators.h"
#include "framework/calculator_window.h"
#include "framework/registry.h"
#include "framework/results_grid.h"
#include "framework/window_layout.h"
#include "platform/desktop.h"
#include "tests/support/sound_inputs.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"
#include "tests/support/texts_whole.h"
#include "tests/support/window_geometry.h"
#include "tests/support/window_pages.h"

namespace {

// A row's box by index ("3") or a box by object name ("Text12(0)").
QLineEdit *boxNamed(CalculatorWindow *w, const QString &name)
{
    bool isIndex = false;
    const int index = name.toInt(&isIndex);
    return isIndex ? w->box(index) : w->findChild<QLineEdit *>(name);
}

// "name=text" typed into the box of that name.
void typeNamed(CalculatorWindow *w, const QStringList &pairs)
{
    for (const QString &p : pairs) {
        QLineEdit *box = boxNamed(w, p.section(QLatin1Char('='), 0, 0));
        QVERIFY2(box, qPrintable(p));
        box->setText(p.section(QLatin1Char('='), 1));
    }
}

// The labels that stand whole only where their design's width is given them: a label placed
// with a rectangle is at least as wide as it (a row's line, caption and label, as the row's
// rectangle), and a label across its frame as wide as the columns it spans, so a verdict
// does not wrap in the width of its longest word.
QStringList narrowLabels(CalculatorWindow *w)
{
    QStringList faults;
    for (const Placement &p : w->spec().layout) {
        const int drawn = platform::twipsToPixels(p.design.width());
        QLabel *label = p.kind == Placement::Kind::Row      ? w->resultLabel(p.row)
                        : p.kind == Placement::Kind::Beside ? w->findChild<QLabel *>(p.name)
                                                            : nullptr;
        if (!label || !label->isVisible() || drawn == 0)
            continue;
        // A row's rectangle is its line's: the caption and the label on it.
        const QWidget *placed = p.kind == Placement::Kind::Row ? label->parentWidget() : label;
        if (placed->width() < drawn)
            faults << QStringLiteral("%1 %2 px wide where its design gives %3").arg(label->objectName()).arg(placed->width()).arg(drawn);
    }
    for (const BoxSpec &b : w->spec().boxes) {
        QLabel *label = b.acrossFrame ? w->resultLabel(b.index) : nullptr;
        const std::optional<GridCell> cell = label && label->isVisible() ? gridCellOf(label) : std::nullopt;
        if (!cell)
            continue;
        // Across every column: the grid's width within its margins; else its columns'.
        const QRect across = cell->column == 0 && cell->columns == cell->grid->columnCount()
                                 ? cell->grid->contentsRect()
                                 : cell->grid->cellRect(cell->row, cell->column)
                                       .united(cell->grid->cellRect(cell->row, cell->column + cell->columns - 1));
        if (label->width() < across.width())
            faults << QStringLiteral("%1 %2 px wide across its frame's %3").arg(label->objectName()).arg(label->width()).arg(across.width());
    }
    return faults;
}

// The page of the window's tabs that holds the widget, or -1 (one outside the tabs).
int pageOf(CalculatorWindow *w, const QWidget *c)
{
    for (const QWidget *p = c; w->pages() && p; p = p->parentWidget())
        if (const int page = w->pages()->indexOf(const_cast<QWidget *>(p)); page >= 0)
            return page;
    return -1;
}

// Shown where it stands: on its page, whichever page is in front.
bool shownOnItsPage(CalculatorWindow *w, const QWidget *c)
{
    const int page = pageOf(w, c);
    return c->isVisibleTo(page >= 0 ? w->pages()->widget(page) : w);
}

QString describe(const QRect &r)
{
    return QStringLiteral("%1 x %2 at (%3, %4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// A part of a grid's or a text's view (its viewport, headings, scroll bars): the view holds
// its own place and size; within it, a row heading widens with the rows a calculation lists
// and a scroll bar comes as they outgrow it.
bool withinScrolledView(const QWidget *c, const QWidget *window)
{
    for (const QWidget *p = c->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(p))
            return true;
    return false;
}

// Every widget the window shows, page by page, where it stands in the window: labels,
// captions, frames and the parts of lists as well as boxes, grids and buttons.
struct Widgets {
    QSize window;
    QList<QPair<QPointer<QWidget>, QRect>> places;
};

Widgets widgetsOf(CalculatorWindow *w)
{
    Widgets shown;
    shown.window = w->size();
    QTabWidget *pages = w->pages();
    const int current = pages ? pages->currentIndex() : 0;
    for (int page = 0; page < (pages ? pages->count() : 1); ++page) {
        if (pages) {
            pages->setCurrentIndex(page);
            QCoreApplication::processEvents();
        }
        for (QWidget *c : w->findChildren<QWidget *>())
            if (c->isVisible() && !c->isWindow() && !withinScrolledView(c, w))
                shown.places.append({c, placeIn(w, c)});
    }
    if (pages) {
        pages->setCurrentIndex(current);
        QCoreApplication::processEvents();
    }
    return shown;
}

// A widget by its names up to the window: "Frame9/Label7", an unnamed one by its class.
QString pathOf(const QWidget *w, const QWidget *window)
{
    QStringList names;
    for (const QWidget *c = w; c && c != window; c = c->parentWidget())
        if (!c->objectName().isEmpty())
            names.prepend(c->objectName());
        else if (c == w)
            names.prepend(QString::fromLatin1(c->metaObject()->className()));
    return names.join(QLatin1Char('/'));
}

// A picture of each page after the presses, to look at by eye: PLEXOR_WINDOW_PICTURES names
// a folder.
void savePictures(CalculatorWindow *w)
{
    const QString folder = qEnvironmentVariable("PLEXOR_WINDOW_PICTURES");
    if (folder.isEmpty())
        return;
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    for (int page = 0; page < (w->pages() ? w->pages()->count() : 1); ++page) {
        if (w->pages())
            w->pages()->setCurrentIndex(page);
        QCoreApplication::processEvents();
        w->grab().save(QStringLiteral("%1/%2-calculated-%3.png").arg(folder, tag).arg(page));
    }
}

// The most a window stands tall on the smaller laptop screen: its 636 px work area less the
// 36 px of the window's title bar and frame.
constexpr int RoomHeight = 600;

// Cells of the grids and sheets on the page in front that the engineer cannot read whole: a
// cell standing beyond its grid's view (behind a scroll bar, under the grid's edge) or a text
// wider than its column (shown cut, or with an ellipsis: a "FAIL" read as "PASS..."). Every
// shown row and column, headings or not, as the grid's design and contents give them.
QStringList gridCellsCut(CalculatorWindow *w)
{
    QStringList faults;
    for (const QTableWidget *table : w->findChildren<QTableWidget *>()) {
        if (!table->isVisible())
            continue;
        const QRect view = table->viewport()->rect();
        // Rows beyond the view scroll into it only where the grid had no room to stand whole:
        // its window as tall as the rows out of sight make it would not fit the smaller
        // laptop screen's work area (636 px of a 1366 x 768 screen, less the window's title).
        int outOfSight = 0;
        for (int r = 0; r < table->rowCount(); ++r)
            if (!table->isRowHidden(r))
                outOfSight += std::max(0, std::min(table->rowHeight(r), table->rowViewportPosition(r) + table->rowHeight(r) - view.height()));
        const bool scrolls = table->verticalScrollBar()->isVisible() && w->height() + outOfSight > RoomHeight;
        for (int c = 0; c < table->columnCount(); ++c) {
            if (table->isColumnHidden(c))
                continue;
            const QRect column(table->columnViewportPosition(c), 0, table->columnWidth(c), view.height());
            if (column.left() < view.left() || column.right() > view.right())
                faults << QStringLiteral("%1: column %2 stands at %3 to %4 px in a view %5 px wide")
                              .arg(table->objectName()).arg(c + 1).arg(column.left()).arg(column.right()).arg(view.width());
            for (int r = 0; r < table->rowCount(); ++r) {
                if (table->isRowHidden(r))
                    continue;
                const QRect cell(column.left(), table->rowViewportPosition(r), column.width(), table->rowHeight(r));
                if (cell.top() < view.top() || (cell.bottom() > view.bottom() && !scrolls))
                    faults << QStringLiteral("%1: row %2 stands at %3 to %4 px in a view %5 px tall")
                                  .arg(table->objectName()).arg(r + 1).arg(cell.top()).arg(cell.bottom()).arg(view.height());
                const QTableWidgetItem *item = table->item(r, c);
                if (!item || item->text().isEmpty())
                    continue;
                // The text, the cell's margins and its grid line, as the view itself sizes a
                // column to its contents.
                const QVariant font = item->data(Qt::FontRole);
                const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : table->font());
                const int needs = metrics.horizontalAdvance(item->text())
                                  + 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1)
                                  + (table->showGrid() ? 1 : 0);
                if (table->columnWidth(c) < needs)
                    faults << QStringLiteral("%1: \"%2\" (row %3, column %4) needs %5 px, its column %6")
                                  .arg(table->objectName(), item->text()).arg(r + 1).arg(c + 1).arg(needs)
                                  .arg(table->columnWidth(c));
            }
        }
    }
    return faults;
}

} // namespace

class TestWindowsKeepShape : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerAllCalculators(); }
    void keepsShapeAfterCalculate_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("typed");   // "box=text" pairs typed before Calculate
        QTest::addColumn<QStringList>("presses"); // the buttons pressed; none: every calculation's
        QTest::addColumn<QStringList>("filled");  // boxes the presses must fill, so the check has teeth
        // Every window as it opens, with a typical value typed in each empty box: what they
        // compute, or the message that refuses them.
        for (const CalculatorSpec *s : CalculatorRegistry::instance().specs())
            for (const char *units : {"English", "Metric"})
                QTest::newRow(qPrintable(s->formId + QLatin1Char(' ') + QLatin1String(units)))
                    << s->formId << QString::fromLatin1(units) << QStringList() << QStringList() << QStringList();
        const auto example = [](const char *name, const char *formId, const char *units, const QStringList &typed,
                                const QStringList &presses, const QStringList &filled) {
            QTest::newRow(name) << QString::fromLatin1(formId) << QString::fromLatin1(units) << typed << presses << filled;
        };
        // A 24 in. X52 line at 1000 psig, F 0.5: 24 x 1000 / (2 x 52000 x 0.5) = 0.4615 in.,
        // and the standard walls of the 24 in. size listed beside it.
        const QStringList wall{"0= 24", "1=24", "2=1000", "3=X52", "4=52000", "5=0.5", "6=1.0", "7=1.0"};
        example("station wall", "frmCompressorStationPipeWall", "English", wall, {}, {"8"});
        example("steel wall", "frmWallThicknessSteel", "English", wall, {}, {"8"});
        example("station wall, metric", "frmCompressorStationPipeWall", "Metric",
                {"1=609.6", "2=6.895", "4=358.5", "5=0.5", "6=1", "7=1"}, {}, {"8"});
        // A 4 in. PE pipe at 100 psig: 4.5 x 100 / (100 + 2 x 1250 x 0.32) = 0.5 in., and the
        // standard pipes of that size listed beside it.
        example("PE wall", "frmWallThicknessPE", "English", {"0=4", "1=4.5", "2=100", "3=1250", "4=0.32"}, {}, {"5"});
        // The lining of a full channel of 10 ft2 and 10 ft on a slope of 0.01 with n 0.03,
        // under a 10-year storm of 20 ft3/sec: the design flow is the storm's, and the
        // sentence naming the design basis appears under the flow conditions.
        const QStringList lining{"Text11(7)=20", "Text12(0)=10", "Text12(1)=10", "Text12(2)=0.01", "Text12(3)=0.03",
                                 "Text13(0)=5", "Text13(2)=2", "Text13(3)=0.5", "Text13(4)=0.5", "Text13(5)=0.1",
                                 "Text13(10)=0.015"};
        example("flume lining", "frmFlumeDesign", "English", lining, {"Command4"}, {"Text12(4)", "Text13(11)"});
        // A storm beyond the full channel: the longer sentence of the full-bank basis.
        QStringList fullBank = lining;
        fullBank[0] = QStringLiteral("Text11(7)=60");
        example("flume lining by the full bank", "frmFlumeDesign", "English", fullBank, {"Command4"},
                {"Text12(4)", "Text13(11)"});
        // A channel meandering 130 ft over 100 ft straight, ratio 1.3 (appreciable from 1.2):
        // the longest of the meander sentences stands under the distances just typed.
        example("flume roughness of an appreciable meander", "frmFlumeDesign", "English", {"Text8=100", "Text9=130"},
                {"Command1"}, {"Text10"});
    }
    void keepsShapeAfterCalculate()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, presses);
        QFETCH(QStringList, filled);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        QVERIFY(w);
        if (typed.isEmpty()) {
            sound_inputs::typeSound(w, sound_inputs::soundInputs(w, units == QLatin1String("Metric") ? UnitSystem::Metric
                                                                                                  : UnitSystem::English));
            sound_inputs::pickWhereNone(w);
        }
        typeNamed(w, typed);
        QCoreApplication::processEvents();
        // None named: each further calculation's button, on its page, then Calculate.
        if (presses.isEmpty()) {
            for (const Calculation &c : w->spec().calculations)
                if (c.hasButton())
                    presses << c.button;
            if (w->calculateButton() && shownOnItsPage(w, w->calculateButton()))
                presses << w->calculateButton()->objectName();
        }
        // Every window is calculated by a button, on whichever page it stands.
        QVERIFY2(!presses.isEmpty(), "no button calculates the window");
        // Every page brought forward once first, as the engineer looks them over.
        widgetsOf(w);
        const Widgets before = widgetsOf(w);
        QStringList faults;
        for (const QString &name : std::as_const(presses)) {
            auto *button = w->findChild<QPushButton *>(name);
            QVERIFY2(button, qPrintable(name));
            // Its page brought forward, as the engineer clicks it there.
            if (const int page = pageOf(w, button); page >= 0)
                w->pages()->setCurrentIndex(page);
            QCoreApplication::processEvents();
            button->click();
            QCoreApplication::processEvents();
            const QString by = QStringLiteral("after %1 (%2)").arg(name, button->text());
            const Widgets after = widgetsOf(w);
            if (after.window != before.window)
                faults << QStringLiteral("%1: the window, %2 x %3, then %4 x %5").arg(by).arg(before.window.width())
                              .arg(before.window.height()).arg(after.window.width()).arg(after.window.height());
            // What stood before and stands after in another place or size; a widget that
            // appears after is no fault, it takes room kept for it.
            QHash<QWidget *, QRect> now;
            for (const auto &[widget, place] : after.places)
                now.insert(widget, place);
            for (const auto &[widget, place] : before.places)
                if (widget && now.contains(widget) && now.value(widget) != place)
                    faults << QStringLiteral("%1: %2: %3, then %4").arg(by, pathOf(widget, w), describe(place),
                                                                      describe(now.value(widget)));
        }
        for (const QString &name : std::as_const(filled)) {
            const QLineEdit *box = boxNamed(w, name);
            QVERIFY2(box && !box->text().isEmpty(), qPrintable(name + QStringLiteral(" stays empty")));
        }
        // A results grid is as wide as its columns: no empty strip stands at its right.
        for (const ResultsGrid *grid : w->findChildren<ResultsGrid *>())
            if (const int strip = grid->viewport()->width() - grid->horizontalHeader()->length(); grid->cols() > 0 && strip > 1)
                faults << QStringLiteral("%1 leaves %2 px empty at its right").arg(grid->objectName()).arg(strip);
        // Every cell of every grid and sheet stands whole in the grid's view, on every page.
        faults << onEveryPage(w, gridCellsCut);
        // Every grid's and sheet's headings stand whole in their columns.
        for (const QTableWidget *table : w->findChildren<QTableWidget *>())
            for (int c = 0; c < table->columnCount(); ++c)
                if (!table->isColumnHidden(c) && table->columnWidth(c) < table->horizontalHeader()->sectionSizeHint(c))
                    faults << QStringLiteral("%1 cuts the heading \"%2\" to %3 px of %4")
                                  .arg(table->objectName(), table->horizontalHeaderItem(c) ? table->horizontalHeaderItem(c)->text() : QString())
                                  .arg(table->columnWidth(c))
                                  .arg(table->horizontalHeader()->sectionSizeHint(c));
        // What the presses write stands whole, and the window's title in its frame: every
        // label's text (a verdict, a result, a sentence), in its width or, wrapped, in its height.
        if (const QString cut = titleCut(w); !cut.isEmpty())
            faults << cut;
        faults << onEveryPage(w, [](CalculatorWindow *shown) {
            QStringList cut;
            for (const QLabel *l : shown->findChildren<QLabel *>())
                if (l->isVisible())
                    if (const QString c = textCut(l); !c.isEmpty())
                        cut << l->objectName() + QStringLiteral(": ") + c;
            return cut << narrowLabels(shown);
        });
        savePictures(w);
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

PLEXOR_TEST(TestWindowsKeepShape)
#include "tst_windows_keep_shape.moc"
