#pragma once
// Child windows of the main window: each exists at most once, opens centred on the
// screen's width at its own top position, and comes to the front when shown again.
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <Qt>
#include <functional>

class ProgramState;
class QMdiArea;
class QWidget;

namespace WindowHost {

// The area that holds the child windows; it scrolls where they reach beyond it.
void setArea(QMdiArea *area);
QMdiArea *area();

// The program state every window the host opens receives.
void setProgram(ProgramState *program);
ProgramState &program();

// The open child window of that object name, or nullptr.
QWidget *find(const QString &name);

// Adds a freshly built window as a child and shows it; a frameless child has no title bar
// (menus and splash screens). A fixed-size window's frame follows every change of its size;
// a window the user may size opens at the size it asks, within the area.
void addChild(QWidget *window, int topTwips, bool centred = true, bool frameless = false);

// A window whose size only its own content decides (the user cannot size it).
bool isFixedSize(const QWidget *window);

// What a window's own layout makes of the frame it stands in within the area: a child of the
// window the host finds once the window stands in its frame, and tells the room the area
// leaves the window (the frame's border and title bar taken off) and the width the window
// needs for its frame to show its whole title. The window sets its sizes through its own
// layout; the host then fits the frame to it. A window without one is held as wide as its
// title needs, the spare width at its right.
class AreaFitting : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void fitInto(QSize room, int titleWidth) = 0;
};

void bringToFront(QWidget *window);

// The "Window" menu's arrangements. Tiling puts the windows one above the other
// (Qt::Vertical) or side by side in lines; a fixed-size window keeps its own size, one the
// user may size takes an equal share, and what does not fit is reached by scrolling.
void tile(Qt::Orientation orientation);
void cascade();

// Closes a child window together with its frame (its own close event may refuse).
void close(QWidget *window);

// Windows other than calculators (menus, dialogs, viewers), known by their class name.
// Each area registers the windows it builds; callers show them by name.
struct WindowEntry {
    QString name;
    std::function<QWidget *(ProgramState &)> create; // builds the window and runs its opening
    int topTwips = 0;
    bool centred = true;
    bool frameless = false;
    // A dialog: a window of its own over the main window, which takes no input while it is
    // open. Shown again while open, it is brought forward and told through `shownAgain`,
    // so that what it lists is read afresh.
    bool dialog = false;
    std::function<void(QWidget *)> shownAgain;
};
void registerWindow(const WindowEntry &entry);
bool isRegistered(const QString &name);
// The class names of every registered window, in the order they were registered.
QStringList registeredNames();
// Shows the window (creating it when it is not open); nullptr when no such window is built.
QWidget *show(const QString &name);

} // namespace WindowHost
