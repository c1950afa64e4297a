#include "framework/tab_chain.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QAbstractItemDelegate>
#include <QChildEvent>
#include <QEvent>
#include <QGridLayout>
#include <QHash>
#include <QLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVariant>
#include <QTableView>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>

namespace {

// The places of the chain, in the order Tab reaches them.
enum class Place { Header, Inputs, Date, ReadOnly, Buttons };

// A control inside another that takes the keys for it (a list's line, a number field's
// line, a text's page): the outer control is the stop. A sheet's cell boxes are stops of
// their own.
bool insideCompound(const QWidget *w, const QWidget *window)
{
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QComboBox *>(p) || qobject_cast<const QAbstractSpinBox *>(p)
            || qobject_cast<const QTextEdit *>(p) || qobject_cast<const QPlainTextEdit *>(p))
            return true;
    return false;
}

// The controls of the window that take the focus, each once, in the chain's present order.
QList<QWidget *> focusableControls(QWidget &window)
{
    QList<QWidget *> controls;
    for (QWidget *w = window.nextInFocusChain(); w && w != &window; w = w->nextInFocusChain()) {
        if (!window.isAncestorOf(w) || w->focusPolicy() == Qt::NoFocus || insideCompound(w, &window))
            continue;
        // A control that hands the focus on (the pages to their tabs) is no stop of its own;
        // the pages' tabs stay with the pages, which Tab reaches after every other stop
        // (moving the tabs away from their pages would send Tab from the last stop back to
        // them through the pages).
        if (w->focusProxy() && !qobject_cast<QComboBox *>(w) && !qobject_cast<QAbstractSpinBox *>(w))
            continue;
        if (qobject_cast<QTabBar *>(w) && qobject_cast<QTabWidget *>(w->parentWidget()))
            continue;
        if (!controls.contains(w))
            controls << w;
    }
    return controls;
}

bool isPushButton(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) && !qobject_cast<const QRadioButton *>(w)
           && !qobject_cast<const QCheckBox *>(w);
}

// A control of the window's own that shows what the engineer does not type.
bool isReadOnly(const QWidget *w)
{
    if (const auto *e = qobject_cast<const QLineEdit *>(w))
        return e->isReadOnly();
    if (const auto *v = qobject_cast<const QAbstractItemView *>(w))
        return v->editTriggers() == QAbstractItemView::NoEditTriggers;
    return false;
}

struct Stop {
    QWidget *control;
    Place place;
    int order;    // within its place: the header's box, or where the reader meets the control
    int chainAt;  // its place in the chain as built, for controls of the same order
};

// What a cell of a grid holds, for the order its lines are read in: one row's control (the
// row's place among the rows), nothing that takes the focus (a caption), or something else.
constexpr int NoStop = -1;
constexpr int OtherStop = -2;

// Where a reader meets each widget of the window, as the layouts stand them: a column's
// blocks from the top down, columns side by side from the left (one column whole before the
// next), a grid's lines from the top down and each line from the left, the pages in their
// order. A grid whose rows are numbered down its columns (a long list in two columns of
// rows: the first rows down the left column, the next from the top of the one beside it)
// is read down each column, the left one first; a grid whose lines are records, numbered
// along its lines, is read line by line. A widget hidden now keeps its place in its layout,
// so it keeps its place here too.
class ReadingOrder {
public:
    // `rowOf`: the place among the rows of the row whose control a widget is (-1: none).
    ReadingOrder(QWidget &window, std::function<int(const QWidget *)> rowOf) : rowOf_(std::move(rowOf))
    {
        read(&window);
    }
    // -1: a widget no layout or parent of the window holds.
    int of(const QWidget *w) const { return at_.value(w, -1); }

private:
    void read(QWidget *w)
    {
        if (at_.contains(w))
            return;
        at_.insert(w, next_++);
        if (auto *pages = qobject_cast<QTabWidget *>(w)) {
            for (int i = 0; i < pages->count(); ++i)
                read(pages->widget(i));
        } else if (w->layout()) {
            read(w->layout());
        }
        // What no layout holds (a control set in place by hand) follows, as it stands.
        QList<QWidget *> loose;
        for (QObject *o : w->children())
            if (auto *c = qobject_cast<QWidget *>(o); c && !c->isWindow() && !at_.contains(c))
                loose << c;
        std::stable_sort(loose.begin(), loose.end(), [](const QWidget *a, const QWidget *b) {
            return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
        });
        for (QWidget *c : std::as_const(loose))
            read(c);
    }
    void read(QLayout *layout)
    {
        struct Cell {
            QLayoutItem *item;
            int line, column;
            int band = 0; // its column of rows, where the grid is read down its columns
        };
        QList<Cell> cells;
        auto *grid = qobject_cast<QGridLayout *>(layout);
        for (int i = 0; i < layout->count(); ++i) {
            Cell c{layout->itemAt(i), 0, i};
            if (grid) {
                int lines = 0, columns = 0;
                grid->getItemPosition(i, &c.line, &c.column, &lines, &columns);
            }
            cells << c;
        }
        if (grid) {
            QList<Placed> placed;
            for (const Cell &c : std::as_const(cells))
                placed << Placed{c.line, c.column, held(c.item)};
            const QList<int> bands = columnsOfRows(placed);
            for (Cell &c : cells)
                c.band = int(std::lower_bound(bands.cbegin(), bands.cend(), c.column) - bands.cbegin());
        }
        std::stable_sort(cells.begin(), cells.end(), [](const Cell &a, const Cell &b) {
            if (a.band != b.band)
                return a.band < b.band;
            return a.line != b.line ? a.line < b.line : a.column < b.column;
        });
        for (const Cell &c : std::as_const(cells)) {
            if (QWidget *w = c.item->widget())
                read(w);
            else if (QLayout *inner = c.item->layout())
                read(inner);
        }
    }

    struct Placed {
        int line, column;
        int row; // as held() tells
    };
    // The row whose control the item is, NoStop where it holds nothing that takes the focus
    // (a caption, a unit), else OtherStop (a frame of rows, a control of no row).
    int held(QLayoutItem *item) const
    {
        QList<QWidget *> widgets;
        if (QWidget *w = item->widget()) {
            if (const int row = rowOf_(w); row >= 0)
                return row;
            widgets << w << w->findChildren<QWidget *>();
        } else if (QLayout *inner = item->layout()) {
            for (int i = 0; i < inner->count(); ++i)
                if (const int h = held(inner->itemAt(i)); h != NoStop)
                    return OtherStop;
        }
        for (const QWidget *w : std::as_const(widgets))
            if (w->focusPolicy() != Qt::NoFocus || rowOf_(w) >= 0)
                return OtherStop;
        return NoStop;
    }
    // The grid's columns of rows, by the grid column each stands in, where its rows are
    // numbered down its columns: every control it holds is a row's, they stand in two columns
    // or more, and their places among the rows run down each column from the top, the left
    // one first, each column going on from the one before. None where the grid is read by
    // its lines (its lines records, numbered along them; a list beside each box).
    static QList<int> columnsOfRows(const QList<Placed> &cells)
    {
        QMap<int, QList<Placed>> byColumn;
        for (const Placed &c : cells) {
            if (c.row == OtherStop)
                return {};
            if (c.row >= 0)
                byColumn[c.column] << c;
        }
        if (byColumn.size() < 2)
            return {};
        int last = -1;
        for (QList<Placed> &column : byColumn) {
            std::stable_sort(column.begin(), column.end(), [](const Placed &a, const Placed &b) { return a.line < b.line; });
            for (const Placed &c : std::as_const(column)) {
                if (c.row <= last)
                    return {};
                last = c.row;
            }
        }
        return byColumn.keys();
    }

    std::function<int(const QWidget *)> rowOf_;
    QHash<const QWidget *, int> at_;
    int next_ = 0;
};

// The last cell of a sheet Tab reaches (the first, where not `last`): a table's rows and
// columns out of sight are passed over.
QModelIndex endCell(const QAbstractItemView &sheet, bool last)
{
    const QAbstractItemModel *model = sheet.model();
    const auto *table = qobject_cast<const QTableView *>(&sheet);
    int row = last ? model->rowCount() - 1 : 0;
    int column = last ? model->columnCount() - 1 : 0;
    const int step = last ? -1 : 1;
    while (table && row >= 0 && row < model->rowCount() && table->isRowHidden(row))
        row += step;
    while (table && column >= 0 && column < model->columnCount() && table->isColumnHidden(column))
        column += step;
    return model->index(row, column);
}

// A sheet moves Tab through its cells, and would take it round again from its last cell to
// its first: past its last cell Tab goes on to the next stop, and before its first Shift+Tab
// to the one before, so the keyboard is never held in the sheet. A cell being typed into
// keeps what was typed.
class SheetLetsTabGo : public QObject {
public:
    static constexpr const char *Marker = "letsTabGo";

    SheetLetsTabGo(QAbstractItemView *sheet, QWidget &window) : QObject(sheet), sheet_(sheet), window_(&window)
    {
        sheet->installEventFilter(this);
        sheet->viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A cell's editor, once the view has set it up: its filter goes before the view's.
        if (watched == sheet_->viewport() && event->type() == QEvent::ChildAdded) {
            if (QObject *child = static_cast<QChildEvent *>(event)->child(); child && child->isWidgetType())
                QMetaObject::invokeMethod(
                    this, [this, editor = QPointer<QObject>(child)] { if (editor) editor->installEventFilter(this); },
                    Qt::QueuedConnection);
            return false;
        }
        if (event->type() != QEvent::KeyPress || watched == sheet_->viewport())
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool shift = key->modifiers() & Qt::ShiftModifier;
        const bool forward = key->key() == Qt::Key_Tab && !shift;
        const bool back = key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && shift);
        const QAbstractItemModel *model = sheet_->model();
        if ((!forward && !back) || !model || model->rowCount() == 0 || model->columnCount() == 0)
            return false;
        const QModelIndex at = sheet_->currentIndex();
        const bool last = !at.isValid() || at == endCell(*sheet_, true);
        const bool first = !at.isValid() || at == endCell(*sheet_, false);
        if ((forward && !last) || (back && !first))
            return false;
        // The next stop of the sheet's own window, round from its last to its first (the sheet
        // may be either); a box that hands its focus to the sheet (a total the sheet keeps)
        // is the sheet again.
        const auto handsTo = [](QWidget *w) {
            while (w->focusProxy())
                w = w->focusProxy();
            return w;
        };
        QWidget *to = forward ? sheet_->nextInFocusChain() : sheet_->previousInFocusChain();
        while (to && to != sheet_
               && (!(to->focusPolicy() & Qt::TabFocus) || !to->isVisible() || !to->isEnabled() || sheet_->isAncestorOf(to)
                   || !window_ || !window_->isAncestorOf(to) || handsTo(to) == sheet_ || sheet_->isAncestorOf(handsTo(to))))
            to = forward ? to->nextInFocusChain() : to->previousInFocusChain();
        if (!to || to == sheet_)
            return false;
        if (auto *editor = qobject_cast<QWidget *>(watched); editor && editor != sheet_) {
            QMetaObject::invokeMethod(sheet_, "commitData", Q_ARG(QWidget *, editor));
            QMetaObject::invokeMethod(sheet_, "closeEditor", Q_ARG(QWidget *, editor),
                                      Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
        }
        to->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }

private:
    QAbstractItemView *sheet_;
    QPointer<QWidget> window_;
};

} // namespace

void orderTabChain(QWidget &window, const CalculatorSpec &spec, const TabChainParts &parts)
{
    // Each row's control, by its place among the rows.
    QHash<const QWidget *, int> rowAt;
    for (qsizetype i = 0; i < spec.boxes.size(); ++i)
        if (QWidget *c = parts.control(spec.boxes[i]))
            rowAt.insert(c, int(i));
    const auto rowOf = [&](const QWidget *w) {
        for (const QWidget *p = w; p && p != &window; p = p->parentWidget())
            if (const auto it = rowAt.constFind(p); it != rowAt.constEnd())
                return it.value();
        return -1;
    };
    // Within its place a control stands where the reader meets it; one that no layout holds
    // follows the others.
    constexpr int unplaced = 1 << 20;
    const ReadingOrder reading(window, [&rowAt](const QWidget *w) { return rowAt.value(w, -1); });
    QList<Stop> stops;
    const QList<QWidget *> controls = focusableControls(window);
    for (qsizetype at = 0; at < controls.size(); ++at) {
        QWidget *w = controls[at];
        const int read = reading.of(w);
        Stop s{w, Place::Inputs, read >= 0 ? read : unplaced, int(at)};
        if (const qsizetype h = parts.header.indexOf(w); h >= 0) {
            s.place = Place::Header;
            s.order = int(h);
        } else if (w == parts.date) {
            s.place = Place::Date;
        } else if (const int row = rowOf(w); row >= 0) {
            const BoxSpec &b = spec.boxes[row];
            s.place = b.result || b.readOnly ? Place::ReadOnly : Place::Inputs;
        } else if (isPushButton(w)) {
            s.place = Place::Buttons;
        } else if (isReadOnly(w)) {
            s.place = Place::ReadOnly;
        }
        stops << s;
    }
    std::stable_sort(stops.begin(), stops.end(), [](const Stop &a, const Stop &b) {
        if (a.place != b.place)
            return a.place < b.place;
        if (a.order != b.order)
            return a.order < b.order;
        return a.chainAt < b.chainAt;
    });
    // The controls the design names lead, in its order; a name the window lacks is passed over.
    QList<QWidget *> order;
    for (const QString &name : spec.tabOrder) {
        QWidget *named = window.findChild<QWidget *>(name);
        const auto it = std::find_if(stops.cbegin(), stops.cend(), [named](const Stop &s) { return s.control == named; });
        if (named && it != stops.cend() && !order.contains(named))
            order << named;
    }
    for (const Stop &s : std::as_const(stops))
        if (!order.contains(s.control))
            order << s.control;
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    for (QAbstractItemView *sheet : window.findChildren<QAbstractItemView *>())
        if (sheet->tabKeyNavigation() && !sheet->property(SheetLetsTabGo::Marker).toBool()) {
            sheet->setProperty(SheetLetsTabGo::Marker, true);
            new SheetLetsTabGo(sheet, window);
        }
}
