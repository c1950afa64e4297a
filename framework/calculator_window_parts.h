#pragma once
// What the parts of the calculator window share: the program's own writes, the Tab chain,
// the focus keeper and the names of indexed controls. Private to the window's sources.
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFont>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "description/calculator_description.h"

namespace calculator_window_parts {

const QString headerMessage =
    QStringLiteral("Please first complete project details. Project name and location are required.    ");
inline const QString requiredMessage = QStringLiteral("Please first complete calculation procedure. ");
inline const QString overwriteQuestion =
    QStringLiteral("Project with same name already exists in the database. Would you like to save changes? ");

// A list beside another row's box says nothing of its own where its caption is none, that
// row's caption again, or one of its own entries.
inline bool captionRepeats(const BoxSpec &list, const BoxSpec &host, UnitSystem units)
{
    const QString &caption = list.caption.of(units);
    const QStringList &entries = units == UnitSystem::Metric && !list.metricItems.isEmpty() ? list.metricItems : list.items;
    return caption.trimmed().isEmpty() || caption.trimmed() == host.caption.of(units).trimmed() || entries.contains(caption);
}

// A list between another row's caption and box in place of both captions stands there only
// where its own caption says nothing the line does not show: the host's caption, or an entry
// of the list (a gas basis naming the value beside it). A list with words of its own keeps
// them: its caption leads the line, then the list, then the host's caption before its box (a
// blow-off size before the coefficient its pick writes).
inline bool leadsWithOwnCaption(const CalculatorSpec &spec, const BoxSpec &list)
{
    const bool inPlaceOfCaptions = list.beside.row >= 0 && !list.beside.keepsCaption;
    const BoxSpec *host = inPlaceOfCaptions ? spec.box(list.beside.row) : nullptr;
    if (!host)
        return false;
    return !captionRepeats(list, *host, UnitSystem::English) || !captionRepeats(list, *host, UnitSystem::Metric);
}

// What a screen reader calls a row's caption label, which names the row's control: the
// caption itself, but for a list beside another row's box with no caption of its own, that
// box's caption and what the list is there for, "unit" ("Length unit") or "list" (the list
// that fills the box), so that the list is not taken for the box. The text shown, reported and
// named in messages stays the caption.
inline void nameCaption(QLabel *label, const CalculatorSpec &spec, const BoxSpec &b, UnitSystem units)
{
    const bool isList = b.rowKind == RowKind::List || b.rowKind == RowKind::PickOrTypeList;
    const BoxSpec *box = isList ? spec.box(b.unitOf.row >= 0 ? b.unitOf.row : b.beside.row) : nullptr;
    if (!box || !captionRepeats(b, *box, units))
        label->setAccessibleName(QString());
    else
        label->setAccessibleName(box->caption.of(units).trimmed()
                                 + (b.unitOf.row >= 0 ? QStringLiteral(" unit") : QStringLiteral(" list")));
}

// The entry a list, option group or check box shows when the window opens: its default
// entry, or none picked.
inline int openingPick(const BoxSpec &b, UnitSystem units)
{
    const DefaultValue &d = units == UnitSystem::Metric ? b.defaults.metric : b.defaults.english;
    return d.kind == DefaultValue::Kind::Number ? int(d.value) : -1;
}

// A label in bold: a note the engineer must not miss, a caption or a verdict that leads.
inline void setBold(QLabel *label)
{
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
}

inline QString indexed(const char *name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

// The program's own writes into a window's controls (building and opening it, a restore,
// a calculation writing its results and emptying a bad box, a reaction's writes) are not
// the engineer's edits; every other change of an input is, whatever its path (keys,
// paste, an accessibility client, automation). Counted per window, so writes nest.
inline QHash<const QObject *, int> &programWriteDepth()
{
    static QHash<const QObject *, int> depth;
    return depth;
}

class ProgramWrite {
public:
    explicit ProgramWrite(const QObject *window) : window_(window) { ++programWriteDepth()[window_]; }
    ~ProgramWrite() { end(window_); }
    ProgramWrite(const ProgramWrite &) = delete;
    ProgramWrite &operator=(const ProgramWrite &) = delete;
    static bool active(const QObject *window) { return programWriteDepth().value(window) > 0; }
    // Ends one level of writing (a window's building ends when its opening does).
    static void end(const QObject *window)
    {
        auto it = programWriteDepth().find(window);
        if (it != programWriteDepth().end() && --it.value() <= 0)
            programWriteDepth().erase(it);
    }

private:
    const QObject *window_;
};

// A control Tab stops at: it takes the focus by the key, is shown and can be used.
inline bool isTabStop(const QWidget *w, const QWidget *window)
{
    return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window);
}

// The first stop of the window's Tab chain.
inline QWidget *firstTabStop(QWidget *window)
{
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (window->isAncestorOf(w) && isTabStop(w, window))
            return w;
    return nullptr;
}

// The window itself holds no text: the focus given to it (a menu that shows it, a click
// on its frame) goes on to the control last in use, or to where the window opens typing.
class FocusKeeper : public QObject {
public:
    explicit FocusKeeper(QWidget *window) : QObject(window), window_(window)
    {
        setObjectName(QStringLiteral("plexorFocusKeeper"));
        window->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
            if (now && now != window_ && window_->isAncestorOf(now))
                last_ = now;
        });
    }
    static FocusKeeper *of(QWidget *window)
    {
        return static_cast<FocusKeeper *>(window->findChild<QObject *>(QStringLiteral("plexorFocusKeeper"),
                                                                       Qt::FindDirectChildrenOnly));
    }
    void setOpening(QWidget *w) { last_ = w; }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window_ && event->type() == QEvent::FocusIn) {
            QWidget *to = last_ && isTabStop(last_, window_) ? last_.data() : firstTabStop(window_);
            if (to)
                to->setFocus(static_cast<QFocusEvent *>(event)->reason());
        }
        return false;
    }

private:
    QWidget *window_;
    QPointer<QWidget> last_;
};

// A box captioned by a list beside it (gravity or molecular weight) is named by the entry
// the list shows, so that a screen reader says what the box holds.
inline void nameByList(QWidget *box, const QComboBox *list)
{
    if (box && list)
        box->setAccessibleName(list->currentText());
}


// Every item of a grid from line `from` on one line lower, that line left free.
inline void moveGridLinesDown(QGridLayout *grid, int from)
{
    struct Placed {
        QLayoutItem *item;
        int row, column, rows, columns;
    };
    QList<Placed> placed;
    for (int i = grid->count() - 1; i >= 0; --i) {
        Placed p{nullptr, 0, 0, 0, 0};
        grid->getItemPosition(i, &p.row, &p.column, &p.rows, &p.columns);
        if (p.row < from)
            continue;
        p.item = grid->takeAt(i);
        placed << p;
    }
    for (const Placed &p : std::as_const(placed))
        grid->addItem(p.item, p.row + 1, p.column, p.rows, p.columns, p.item->alignment());
}

} // namespace calculator_window_parts
