#pragma once
// Child windows of the main window: each exists at most once, opens centred on the
// screen's width at its own top position, and comes to the front when shown again.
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

// The property that marks a block a window holds at its design's height.
inline constexpr char DesignedHeightProperty[] = "designedHeight";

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
