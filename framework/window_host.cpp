#include "framework/window_host.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QList>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>

#include "framework/program_logo.h"
#include "platform/desktop.h"

namespace WindowHost {

namespace {
QPointer<QMdiArea> mdi;
ProgramState *state = nullptr;

QList<WindowEntry> &entries()
{
    static QList<WindowEntry> list;
    return list;
}

const WindowEntry *entry(const QString &name)
{
    for (const WindowEntry &e : entries())
        if (e.name == name)
            return &e;
    return nullptr;
}

// Keeps a fixed-size window's frame fitted to it: a frame of results shown or hidden, or a
// page of another size, changes the window's own size, and its frame follows.
class FrameFitter : public QObject {
public:
    FrameFitter(QMdiSubWindow *sub, QWidget *window) : QObject(sub), sub_(sub) { window->installEventFilter(this); }

    bool eventFilter(QObject *, QEvent *event) override
    {
        // Fitted once the window's minimum and maximum size both hold the new size.
        if (event->type() == QEvent::Resize && !pending_) {
            pending_ = true;
            QMetaObject::invokeMethod(this, &FrameFitter::fit, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void fit()
    {
        pending_ = false;
        if (sub_->widget() && isFixedSize(sub_->widget()))
            sub_->resize(sub_->sizeHint());
    }

    QMdiSubWindow *sub_;
    bool pending_ = false;
};

// The width a frame needs to show this whole title beside the icon and the close box.
int titleWidth(const QMdiSubWindow *sub, const QString &title)
{
    const QFontMetrics fm(QApplication::font("QMdiSubWindowTitleBar"));
    const int bar = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
    return fm.horizontalAdvance(title) + 4 * bar;
}

// A window the user may size takes the size it asks for, large enough for its title, as
// far as the area reaches right of and below `at`.
void fitResizable(QMdiSubWindow *sub, QPoint at, const QString &title)
{
    const QSize room = mdi->viewport()->size() - QSize(at.x(), at.y());
    QSize size = sub->sizeHint().expandedTo(QSize(titleWidth(sub, title), 0));
    size = size.boundedTo(room).expandedTo(sub->minimumSizeHint());
    sub->resize(size);
}

// A window of a fixed size is as wide as its frame needs to show its whole title: where its
// own fitting left it narrower (or it has none), its layout is held that wide, the spare
// width at its right.
void widenForTitle(QMdiSubWindow *sub, QWidget *window, const QString &title)
{
    auto *column = qobject_cast<QBoxLayout *>(window->layout());
    const int needed = titleWidth(sub, title) - (sub->width() - window->width());
    if (!column || window->width() >= needed)
        return;
    const QMargins margins = column->contentsMargins();
    column->addStrut(needed - margins.left() - margins.right());
    column->activate();
    sub->adjustSize();
}

QList<QMdiSubWindow *> arrangeable()
{
    QList<QMdiSubWindow *> windows;
    for (QMdiSubWindow *sub : mdi->subWindowList())
        if (sub->isVisible() && !sub->isMinimized())
            windows << sub;
    return windows;
}

// An arrangement starts at the area's top left corner, not at the part scrolled into view,
// so the scroll bars reach every window it places.
void scrollToOrigin()
{
    mdi->horizontalScrollBar()->setValue(0);
    mdi->verticalScrollBar()->setValue(0);
}
} // namespace

bool isFixedSize(const QWidget *window) { return window->minimumSize() == window->maximumSize(); }

void cascade()
{
    if (!mdi)
        return;
    scrollToOrigin();
    mdi->cascadeSubWindows(); // each at the size it asks for
    for (QMdiSubWindow *sub : arrangeable())
        if (!isFixedSize(sub->widget()))
            fitResizable(sub, sub->pos(), sub->windowTitle());
}

void tile(Qt::Orientation orientation)
{
    if (!mdi)
        return;
    const QList<QMdiSubWindow *> windows = arrangeable();
    if (windows.isEmpty())
        return;
    scrollToOrigin();
    // Lines of windows: along a line one after the other, lines beside each other.
    const bool stacked = orientation == Qt::Vertical;
    const auto along = [stacked](QSize s) { return stacked ? s.height() : s.width(); };
    const auto across = [stacked](QSize s) { return stacked ? s.width() : s.height(); };
    const auto place = [&](QSize room) {
        QList<QRect> places;
        const int n = int(windows.size());
        int pos = 0, line = 0, depth = 0;
        for (QMdiSubWindow *sub : windows) {
            // A fixed-size window keeps its own size; one the user may size takes its share.
            const bool fixed = isFixedSize(sub->widget());
            const QSize own = sub->sizeHint();
            const QSize least = sub->minimumSizeHint();
            const int length = fixed ? along(own) : qMax(along(room) / n, along(least));
            if (pos > 0 && pos + length > along(room)) {
                line += depth; // the next line, scrolled to where it does not fit
                pos = 0;
                depth = 0;
            }
            int breadth = fixed ? across(own) : across(room) - line;
            if (!fixed && breadth < across(least))
                breadth = qMax(across(room), across(least)); // a line scrolled into view on its own
            places << QRect(stacked ? QPoint(line, pos) : QPoint(pos, line),
                            stacked ? QSize(breadth, length) : QSize(length, breadth));
            pos += length;
            depth = qMax(depth, breadth);
        }
        return places;
    };
    const QSize view = mdi->viewport()->size();
    QList<QRect> places = place(view);
    QRect extent;
    for (const QRect &r : std::as_const(places))
        extent |= r;
    if (extent.width() > view.width() || extent.height() > view.height()) {
        // Scrolling takes room for the scroll bars.
        const int bar = mdi->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, mdi);
        places = place(view - QSize(bar, bar));
    }
    for (int i = 0; i < windows.size(); ++i) {
        windows[i]->showNormal();
        windows[i]->setGeometry(places[i]);
    }
}

void registerWindow(const WindowEntry &e)
{
    if (!entry(e.name))
        entries() << e;
}

bool isRegistered(const QString &name) { return entry(name) != nullptr; }

QStringList registeredNames()
{
    QStringList names;
    for (const WindowEntry &e : entries())
        names << e.name;
    return names;
}

// A dialog stands over the main window and keeps its input, as a dialog box does; it has no
// minimise or maximise box.
static void addDialog(QWidget *window, int topTwips, bool centred)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowIcon(programIcon());
    window->setParent(mdi ? mdi->window() : nullptr,
                      Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window->setWindowModality(Qt::WindowModal);
    window->adjustSize();
    const int widthPx = window->frameGeometry().width();
    const int screenPx = platform::twipsToPixels(platform::screenSizeTwips().width());
    window->move(centred ? qMax(0, (screenPx - widthPx) / 2) : 0, platform::twipsToPixels(topTwips));
    window->show();
    window->raise();
    window->activateWindow();
}

QWidget *show(const QString &name)
{
    const WindowEntry *e = entry(name);
    if (QWidget *w = find(name)) {
        bringToFront(w);
        if (e && e->shownAgain)
            e->shownAgain(w);
        return w;
    }
    if (!e)
        return nullptr;
    QWidget *w = e->create(program());
    w->setObjectName(name);
    if (e->dialog)
        addDialog(w, e->topTwips, e->centred);
    else
        addChild(w, e->topTwips, e->centred, e->frameless);
    return w;
}

void setArea(QMdiArea *a)
{
    mdi = a;
    // A window taller or wider than the area (a small screen, a fixed-size window) is
    // reached by scrolling the area: every part of it, its buttons too.
    if (mdi) {
        mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
}

void setProgram(ProgramState *p) { state = p; }

ProgramState &program()
{
    Q_ASSERT_X(state, "WindowHost::program", "the program state is set before any window opens");
    return *state;
}
QMdiArea *area() { return mdi; }

QWidget *find(const QString &name)
{
    if (!mdi)
        return nullptr;
    for (QMdiSubWindow *sub : mdi->subWindowList())
        if (sub->widget() && sub->widget()->objectName() == name)
            return sub->widget();
    // A dialog open over the main window (one closed waits only for its deletion).
    for (QWidget *w : mdi->window()->findChildren<QWidget *>(name, Qt::FindDirectChildrenOnly))
        if (w->isWindow() && w->isVisible())
            return w;
    return nullptr;
}

void addChild(QWidget *window, int topTwips, bool centred, bool frameless)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowIcon(programIcon());
    window->adjustSize();
    const QSize screen = platform::screenSizeTwips();
    const auto left = [&](int widthPx) {
        return centred ? qMax(0, (platform::twipsToPixels(screen.width()) - widthPx) / 2) : 0;
    };
    const int top = platform::twipsToPixels(topTwips);
    if (!mdi) {
        window->move(left(window->sizeHint().width()), top);
        window->show();
        return;
    }
    const Qt::WindowFlags flags = frameless ? Qt::SubWindow | Qt::FramelessWindowHint
                                            : Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                                  | Qt::WindowCloseButtonHint;
    // A frame elides its title anew at each of the many size questions it is asked while it
    // is placed and shown: it takes the title once it stands.
    const QString title = window->windowTitle();
    window->setWindowTitle(QString());
    QMdiSubWindow *sub = mdi->addSubWindow(window, flags);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowIcon(programIcon());
    QObject::connect(window, &QWidget::windowTitleChanged, sub, &QWidget::setWindowTitle);
    sub->adjustSize();
    // The window's own layout fits it to the room the area leaves and to its title (a design
    // drawn taller than the area gives up the room it leaves under its blocks' contents).
    if (auto *fitting = window->findChild<AreaFitting *>(QString(), Qt::FindDirectChildrenOnly)) {
        const QSize frame = sub->size() - window->size();
        fitting->fitInto(mdi->viewport()->size() - frame, titleWidth(sub, title) - frame.width());
        window->adjustSize();
        sub->adjustSize();
    }
    if (isFixedSize(window))
        widenForTitle(sub, window, title);
    else
        fitResizable(sub, QPoint(0, top), title);
    new FrameFitter(sub, window);
    // Centred on the screen and at its top, but whole within the area where it fits: a
    // window that would run past the area's foot at its top stands higher.
    sub->move(qMax(0, qMin(left(sub->width()), mdi->viewport()->width() - sub->width())),
              qMax(0, qMin(top, mdi->viewport()->height() - sub->height())));
    sub->show();
    window->show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); // the layouts settle first
    window->setWindowTitle(title);
    mdi->setActiveSubWindow(sub);
}

void bringToFront(QWidget *window)
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget())) {
        sub->showNormal();
        if (sub->mdiArea())
            sub->mdiArea()->setActiveSubWindow(sub);
        sub->raise();
    } else {
        window->show();
        window->raise();
        window->activateWindow();
    }
}

void close(QWidget *window)
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
        sub->close();
    else
        window->close();
}

} // namespace WindowHost
