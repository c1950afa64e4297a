#pragma once
// Where a calculator window's description puts things: the project header, the pages, the
// frames with their rows, the components, the columns and the buttons; and the lookups of
// what it placed. The window builds and wires each row's controls and each component; this
// puts them in place. Private to the window's sources.
#include <QHash>
#include <QLabel>
#include <QList>
#include <QSet>
#include <QSizePolicy>
#include <QString>
#include <functional>
#include <optional>

#include "description/calculator_description.h"
#include "framework/design_placements.h"
#include "framework/layout_sizes.h"

class QBoxLayout;
class QComboBox;
class QLayoutItem;
class QSpacerItem;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QVBoxLayout;
class QWidget;

// A label a calculation, a pick or the window writes into (a verdict, a sentence naming the
// design basis): once held, its size follows the room its line gives it, never the text it
// shows, so a result written into it moves nothing. It wraps within that room and keeps the
// height the longest of the texts it may show needs there, a line at least.
class WrittenLabel : public QLabel {
    Q_OBJECT
public:
    explicit WrittenLabel(QWidget *parent) : QLabel(parent) {}
    // Wrapped, asking `width` of its line: its line may give it more.
    void hold(QStringList texts, int width);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    // Its layout asks no height of its text; the text's own measure stays the label's.
    bool hasHeightForWidth() const override { return !held_ && QLabel::hasHeightForWidth(); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int heightAt(int width) const;
    int roomWidth() const;
    bool held_ = false;
    bool laidOut_ = false;
    QStringList texts_;
    int width_ = 0;
};

// Where a widget placed beside an input box stands.
enum class BesideBox {
    BeforeBox,  // between the box's caption and the box
    AfterBox,   // right of the box in its own cell, the column of boxes keeping its width
    FrameRight, // in a column right of the box that takes the frame's spare width
};

// Where a widget stands in the grid that lays out its parent widget.
struct GridCell {
    QGridLayout *grid = nullptr;
    int row = 0;
    int column = 0;
    int rows = 1;
    int columns = 1;
    Qt::Alignment alignment;
};
// Its cell; none where its parent is laid out by no grid, or the grid does not hold it itself.
std::optional<GridCell> gridCellOf(QWidget *widget);

// A row's caption and its control (box, list, option frame, check box or result label).
struct RowControls {
    QLabel *caption = nullptr;
    QWidget *control = nullptr;
};

// What the layout asks of its window.
struct LayoutCallbacks {
    // The row's caption and control made children of the parent, their signals wired.
    std::function<RowControls(const BoxSpec &row, QWidget *parent)> makeRow;
    // The widget of the window's component by number (in the order they were made), or nullptr.
    std::function<QWidget *(int number)> componentWidget;
};

// The layout is one pipeline. Its steps run in the order below, each once (but where its
// line says otherwise), and each changes only what its line says; a step that must see
// another's result stands after it. The window runs the first three stages: built (its
// constructor), opened before its units system's captions and lists are set, and opened once
// they are in; the window host runs the last, once the window stands in its frame in the
// main window's area (window_host.h). No other code sets the sizes of what it places: the
// host only holds a window its fitting left narrower than its title that wide, the spare
// width at its right (widenForTitle, window_host.cpp).
//
//   built, as the window makes its rows and components:
//     build                   the header, pages, frames with their rows, columns, buttons:
//                             makes the widgets' holders and grids
//     placeComponent          a component's widget in its frame or column, as it is made
//   built (placeBuilt), once every row and component is made:
//     placeInComponentFrames  rows waiting for a component's frame moved into it
//     placeRows               rows beside another row's box or across their frame: grid cells
//     arrangePlacements       every placed block's parent, column and band, its designed
//                             minimum size and size policy
//   the window's own code and its components, once built:
//     placeBesideBox          a widget of its own in a grid cell beside a row's box
//     widenBoxLeftward        a box's width over its caption's cell, at a pick too
//   opened (placeBeforeTexts):
//     leaveRoomForSymbols     indents of captions that carry a symbol
//     tightenLayouts          spacings and margins of every layout
//     keepDrawnGaps           reads its column's spacing, once tightened; writes into the table
//                             below the room over a row of buttons the design draws a gap
//                             under its frame, and over a frame it draws a gap under a row
//                             of buttons: that gap, less that spacing
//     holdWrittenLabels       widths and heights of the labels results are written into, and
//                             their cells: measured from their own texts, held before any is shown
//   opened (placeAfterTexts), once the captions, lists and defaults are in. These rules write
//   what they want into one table of sizes (layout_sizes.h), never into the widgets. What one
//   reads of a block it reads with the table set for the read and put back after: it sees
//   what the rules before it want, through Qt's own arithmetic of the layouts, and no widget
//   keeps a want until the table is applied, once, at the end:
//     lineUpFlushRuns         reads, in a run of blocks drawn flush, the lists' own hints, then
//                             the lines' and blocks' hints with the lists as wide as the widest;
//                             writes the lists' minimum widths, the lines' margins, the blocks'
//                             common minimum width
//     widenFramesToButtons    reads the width its buttons take, and the hint of the frame whose
//                             right edge a row of buttons drawn under or over it marks; writes
//                             that frame's minimum width where the buttons need more
//     widenAcross             reads the hints of the columns a block or a row of buttons is
//                             drawn across, their frames as lined up and widened; writes the
//                             block's minimum width, the rooms of the row of buttons
//     widenRowsToFrames       reads the hint of the frame a row of buttons is drawn at the edge
//                             of, widened by its buttons and across columns; writes the rooms
//                             of that row
//     (applied)               the table set on the widgets, once
//   in the area (placeInArea), told by the host the room the area leaves the window and the
//   width its frame needs to show its whole title. These write into the same table, and read
//   the window's size with it set:
//     fitToArea               where the window stands taller than that room: writes each
//                             block held at its design's height its contents' height (a
//                             minimum of 0); where it still does, each gap kept over or
//                             under a row of buttons none
//     widenForTitle           where the title needs more than the window's width: writes
//                             each block of the window's body and pages its columns' share of
//                             the difference, the columns of a band sharing it evenly; then
//                             lineUpFlushRuns, widenFramesToButtons, widenAcross and
//                             widenRowsToFrames run once more, so that blocks drawn flush,
//                             across columns or at a frame's edge stay so at the new widths
//     (applied)               the table set on the widgets again
class WindowLayout {
public:
    WindowLayout(const CalculatorSpec &spec, QWidget &window, LayoutCallbacks callbacks);

    // The stages of the pipeline above.
    void build();
    void placeComponent(const ComponentSpec &component, int number, QWidget *widget);
    void placeBuilt();
    void placeBeforeTexts();
    void placeAfterTexts();
    void placeInArea(QSize room, int titleWidth);

    // The steps, public for the tests that place a window of their own step by step.
    void placeInComponentFrames();
    void placeRows();
    void arrangePlacements();
    // A block as large as its rectangle draws it, or as its contents need where they need
    // more, and no larger: the room its column has to spare stays below its last block.
    static void holdDesignedSize(QWidget *block, const QRect &design);
    // The property that marks a block held at its design's height.
    static constexpr char DesignedHeightProperty[] = "designedHeight";

    // True where a placement of the description puts that block (number: a component's or a row's).
    bool placesBlock(Placement::Kind kind, const QString &name = {}, int number = -1) const;
    // True where a placed row or stack of buttons holds that button.
    bool placesButton(const QString &name) const;

    // A widget beside an input box: between its caption and the box, after the box, or in
    // a column of the box's frame right of the boxes that takes the frame's spare width.
    void placeBesideBox(int index, QWidget *widget, BesideBox where = BesideBox::BeforeBox, bool inFrame = false);
    // A row's box widened to `width` towards the left, over its caption's cell, its right
    // edge where it stood and every column where it was; 0: back at its own width.
    void widenBoxLeftward(int index, int width);

    // The lookups.
    QGroupBox *frame(const QString &name) const { return frames_.value(name); }
    QWidget *slot(const QString &name) const { return slots_.value(name); }
    QPushButton *button(const QString &name) const { return buttons_.value(name); }
    // The button a Clear, Close, ShowPage or OpenDocument reaction made, by the reaction's place in the list.
    QPushButton *reactionButton(int reaction) const { return reactionButtons_.value(reaction); }
    // The button of a further calculation by its place in the list; none for one worked out as typed.
    QPushButton *calculationButton(int calculation) const { return calculationButtons_.value(calculation); }
    QGridLayout *pageGridAt(int page) const { return pageGrids_.value(page); }
    // The grid of a page by caption; an unknown page is the first.
    QGridLayout *pageGrid(const QString &page) const;
    // The frame whose title is the row's caption.
    QGroupBox *captionedFrame(int row) const { return captionedFrames_.value(row); }
    QGroupBox *headerFrame() const { return headerFrame_; }
    const QList<QLineEdit *> &headerBoxes() const { return header_; }
    QTextEdit *notes() const { return notes_; }
    QTabWidget *pages() const { return pages_; }
    QLabel *buttonsNote() const { return buttonsNote_; }
    QVBoxLayout *side() const { return side_; }
    QVBoxLayout *inputsColumn() const { return inputsColumn_; }

    // A row's controls as placed.
    QLabel *caption(int index) const { return rows_.value(index).caption; }
    QLineEdit *box(int index) const;
    // The control of a row that is no value box, or nullptr.
    QWidget *pick(int index) const;

private:
    void leaveRoomForSymbols();
    void tightenLayouts();
    // Every label row held in the room it opens with (a row whose caption stays out of sight
    // taking its caption's room too), once the window's own code has hidden the captions it hides.
    void holdWrittenLabels();
    void keepDrawnGaps();
    void lineUpFlushRuns();
    void widenFramesToButtons();
    void widenAcross();
    void widenRowsToFrames();
    void fitToArea(int height);
    void widenForTitle(int width);
    // The size the window will stand at once the table is applied.
    QSize willHaveSize() const;
    // The host told of this layout, to ask it to fit the window into its area.
    void offerAreaFitting();
    // A row of buttons drawn at a frame's edge, not across columns: the frame it is drawn
    // flush with nearest over or under it, and the edges it shares with it; none elsewhere.
    struct FrameAtEdges {
        QWidget *frame = nullptr;
        FlushEdges edges;
    };
    FrameAtEdges frameAtEdgesOf(qsizetype placement) const;

    void buildHeader(QVBoxLayout *outer);
    void buildPages(QVBoxLayout *outer);
    void buildFrames();
    void placeAllRows();
    // The frame whose grid takes the row, or nullptr (a row placed on its own, or on its page).
    QGroupBox *frameOfRow(const BoxSpec &row) const;
    void placeRowInFrame(const BoxSpec &row, QHash<QGroupBox *, int> &secondColumnRows);
    void placeFramesWithinFrames();
    // The grid line of the first row of the outer frame listed after the first row of the
    // frame within it, or -1.
    int lineOfRowListedAfter(const QString &inner, QGroupBox *outer) const;
    void placeUnitLists();
    void lineUpFramesWithinInputs();
    void buildColumns(QHBoxLayout *body);
    void buildButtons(QVBoxLayout *right);
    // Controls right of rows' boxes, each on its row's line in a column of its own.
    void placeBesideBoxes(const QList<Placement> &beside);
    QWidget *besideControl(const QString &name);
    // The row's controls made by the window and set on a line of a grid.
    QWidget *placeRow(const BoxSpec &row, QWidget *frame, QGridLayout *grid, int gridRow);
    // A list row that keeps its caption at the head of the host row's line, the list and the
    // host's caption between it and the host's box.
    void placeBetweenCaptions(int index, int host);
    void spanCaptionsOverLists();
    QComboBox *list(int index) const;
    // A row or stack of buttons built where the layout `stacked` puts it, its buttons moved
    // into `holder`: the item its column takes, the row itself, and whether the row is drawn
    // across columns at a frame's edge.
    struct PlacedButtons {
        QLayoutItem *item;
        QBoxLayout *row;
        bool across;
    };
    PlacedButtons placeButtons(const QList<Placement> &stacked, qsizetype index, int span, QWidget *holder);
    // The widget of a placed header, frame, component, holder or row's line; or nullptr.
    QWidget *blockOf(const Placement &p) const;
    QLineEdit *textBox(int index) const;

    const CalculatorSpec &spec_;
    QWidget &window_;
    LayoutCallbacks callbacks_;
    QHash<int, RowControls> rows_;
    QGroupBox *headerFrame_ = nullptr;
    QList<QLineEdit *> header_;
    QTextEdit *notes_ = nullptr;
    QTabWidget *pages_ = nullptr;
    QList<QGridLayout *> pageGrids_;
    QGroupBox *inputsFrame_ = nullptr;
    QGroupBox *resultsFrame_ = nullptr;
    QGridLayout *inputGrid_ = nullptr;
    QVBoxLayout *side_ = nullptr;
    QVBoxLayout *inputsColumn_ = nullptr;
    QLabel *buttonsNote_ = nullptr;
    // The rows waiting for a component's frame, by that frame's name.
    QHash<QString, QGroupBox *> componentFrameRows_;
    QHash<int, QGroupBox *> captionedFrames_; // frames captioned by a row, by that row
    QHash<QString, QGroupBox *> frames_;      // frames of the description, by object name
    QHash<QString, QPushButton *> buttons_;   // buttons, by object name
    QHash<int, QPushButton *> reactionButtons_;
    // The boxes widened leftward, by row: the width each has of its own.
    QHash<int, int> ownWidths_;
    QHash<int, QPushButton *> calculationButtons_;
    QHash<QString, QWidget *> slots_; // holders placed for the window's own figures
    // Blocks drawn across the columns of a band, edge to edge: the band and the columns.
    // A row of buttons placed by the layout and the room beside its buttons.
    struct ButtonRow {
        QBoxLayout *row = nullptr;
        QList<QSpacerItem *> rooms;
        // What its buttons and their gaps take.
        int buttonsWidth() const;
        // As wide as `width`, the spare shared by its rooms: their sizes written into the table.
        void widen(LayoutSizes &sizes, int width, QSizePolicy::Policy policy) const;
    };
    QHash<qsizetype, ButtonRow> buttonRows_; // by the placement's place in the layout
    // The blocks that stand at their page's right edge (design_placements.h), but on the
    // pages whose edge a block held at its own size keeps, found once the blocks are built.
    QSet<QString> heldPageEdges_;
    void findPageEdges();
    // The lines of rows among the frames of one run of flush blocks, to be lined up with them:
    // the lists' widths and the lines' margins written into the table.
    QList<QWidget *> lineUpColumnsOfRun(const QList<qsizetype> &run);
    // The width a block will stand at once the table is applied.
    int willHaveWidth(QWidget *block) const;
    // What the opened stages' rules want of the widgets, applied when the last has run.
    LayoutSizes sizes_;
    bool atPageEdge(const Placement &p) const;
    struct AcrossColumns {
        QWidget *block;
        ButtonRow row;
        QGridLayout *band;
        int first;
        int span;
    };
    QList<AcrossColumns> across_;
    // A block standing in no frame, in the window's body or on a page (none for a row of
    // buttons, which still takes its column): the band that holds it, the column it heads
    // from and how many it spans.
    struct InBand {
        QWidget *block;
        QGridLayout *band;
        int first;
        int span;
    };
    QList<InBand> inBands_;
    // The room kept over a row of buttons drawn a gap under its frame, or over a frame drawn
    // a gap under a row of buttons: the column it stands in and the gap in pixels.
    struct KeptGap {
        QBoxLayout *column;
        QSpacerItem *room;
        int pixels;
    };
    QList<KeptGap> keptGaps_;
};
