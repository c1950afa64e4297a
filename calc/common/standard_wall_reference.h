#pragma once
// The standard walls of a nominal size, listed for reference after Calculate so the
// engineer can choose the next standard wall: a frame with a caption naming the size, a
// pick-only list of walls and a box showing the pick. It feeds nothing. One frame serves
// every window that lists walls; what differs between them is its configuration, given
// by the area that registers the kind (the walls come from that area's tables).
#include <QGroupBox>
#include <QStringList>
#include <functional>
#include <memory>

class CalculatorWindow;
class QComboBox;
class QLabel;
class QLineEdit;
class WindowComponent;
struct ComponentSpec;

struct StandardWallReferenceConfig {
    QString frameCaption;
    QString frameName;
    QString captionName;
    QString listName;
    QString pickName;
    // Followed by the text of the row of role "size".
    QString captionText;
    // The walls of the window's size, as the list shows them.
    std::function<QStringList(CalculatorWindow &window, const QString &sizeText)> walls;
    // True: listed once the inputs pass their checks, before the formula runs, whatever it
    // gives. False: listed after the formula returned.
    bool listsBeforeFormula = false;
    // The caption names the size at each press of Calculate, before the inputs are checked,
    // so it follows the size box even when they fail.
    bool namedAtPress = false;
    // The pick box appears only with a pick and goes again at the next listing.
    bool pickShownOnlyAfterPick = false;
    // Connects what else hides the frame (another pipe standard makes the walls
    // meaningless); called at the opening, once the window's other components exist.
    std::function<void(CalculatorWindow &window, QWidget *frame)> hiddenBy;
};

class StandardWallReference : public QGroupBox {
    Q_OBJECT
public:
    StandardWallReference(const StandardWallReferenceConfig &config, const QString &sizeRow, CalculatorWindow *host);

    QLabel *caption() const { return caption_; }
    QComboBox *list() const { return list_; }
    QLineEdit *pick() const { return pick_; }

    // The opening and a restore into the open window empty and hide the frame: the walls of
    // an earlier calculation belong to no size until the next one.
    void open();
    void resetForRestore();

private:
    void nameSize();
    void listWalls();
    void empty();

    const StandardWallReferenceConfig config_;
    const QString sizeRow_;
    CalculatorWindow *host_;
    bool hiddenByConnected_ = false;
    QLabel *caption_ = nullptr;
    QComboBox *list_ = nullptr;
    QLineEdit *pick_ = nullptr;
};

// The component for a window's description: the row of role "size" names the size.
std::unique_ptr<WindowComponent> makeStandardWallReference(CalculatorWindow &window, const ComponentSpec &spec,
                                                           const StandardWallReferenceConfig &config);

// The reference frame of a window, or nullptr.
StandardWallReference *standardWallReferenceOf(const CalculatorWindow &window);
