#pragma once
// Where each block of a window stands, worked out from the rectangles its design draws: the
// columns are the runs of blocks whose widths overlap, counted from the left; a block that
// overlaps two columns or more spans them and starts a band of its own, the columns of each
// band standing independently; inside a column the blocks stand in the order of their tops.
// So a frame stands where the design puts it by construction, not by a column number typed
// beside it.
#include <QList>
#include <QStringList>

#include "description/calculator_description.h"

// A block of the layout and where it stands in its band: the column it heads from, counted
// from the left, and how many columns it spans.
struct PlacedBlock {
    Placement block;
    int column = 0;
    int span = 1;
};

// The blocks of a layout, each with its column and span, listed band by band, column by
// column, top to bottom: the order the layout engine stacks them in. Blocks of different
// pages or frames are worked out apart, each group in the order its first block is given.
QList<PlacedBlock> placementsOfDesign(const QList<Placement> &layout);

// Whether the block `index` of the layout, standing within a frame, stands above that frame's
// rows: drawn at the frame's top, just under its caption, or right under a block that is (a
// sketch heading the boxes it names). The rows carry no rectangle: they stand below the blocks
// that head the frame, and the frame's other blocks below them.
bool headsItsFrame(const QList<Placement> &layout, qsizetype index);

// Whether the block `index` of the layout, standing within a frame, stands beside that frame's
// rows, at their right from the frame's top: the design draws none of the frame's blocks where
// a row's caption and box stand, at its left, and leaves that room to the rows.
bool standsBesideRows(const QList<Placement> &layout, qsizetype index);

// The columns of controls drawn beside rows' boxes of one frame: runs of rectangles whose
// widths overlap, numbered from the left (a control drawn without one: the first).
QList<int> besideColumns(const QList<QRect> &rects);

// The blocks of a layout drawn flush, one under another: runs of two or more blocks of one
// page or frame whose left edges and whose right edges each lie within a design's slack of
// the run's first. Listed by their indices into the layout.
QList<QList<qsizetype>> flushRuns(const QList<Placement> &layout);

// Whether the block of the layout stands at its page's right edge in a tab whose
// pages its designs draw to one width: on a page whose blocks end at most a page margin
// (360 twips) short of the widest page's, a block standing in no frame and ending within a
// design's slack of its page's rightmost, or within such a block, drawn at its right edge
// inside its border. Such a block stands at the right edge of the page (or of its frame) as
// shown, however much wider another page's captions made the tab.
bool reachesPageEdge(const QList<Placement> &layout, const QStringList &pages, const Placement &block);

// Whether the block `index` of the layout is drawn across the other blocks of its page or
// frame whose widths it overlaps, edge to edge: its left edge and its right edge each within a
// design's slack of theirs (a header across the two columns under it).
bool drawnAcross(const QList<Placement> &layout, qsizetype index);

// Where a row of buttons is drawn flush with the block over or under it in its column: at its
// left edge, at its right edge. Its first button then stands at that left edge, its last at
// that right edge.
struct FlushEdges {
    bool left = false;
    bool right = false;
};
FlushEdges buttonsFlush(const QList<Placement> &layout, qsizetype index);
// The edges a row of buttons drawn at `row` shares with a block drawn at `block` over or
// under it (their widths overlapping), to a design's slack.
FlushEdges flushEdges(const QRect &row, const QRect &block);

// The gap the design draws, in twips, between the row of buttons `index` standing in no frame
// (within one, the frame's rows may stand between) and the frame over it:
// the block of its page or frame drawn nearest over it, their widths overlapping (a stretch
// between them counts for none), where that block is a frame or a component's frame. 105
// twips (7 px, the narrowest gap the designs draw between buttons side by side) or more; 0
// where the row is drawn nearer, flush under it, or under no frame. The window keeps that
// gap, however tall the frame stands.
int gapOverButtons(const QList<Placement> &layout, qsizetype index);
// The gap the design draws, in twips, between the frame or component's frame `index`
// standing in no frame and the row of buttons drawn nearest over it, their widths overlapping
// (a stretch between them counts for none): 105 twips or more, as over a row; 0 where the
// frame is drawn nearer, flush under the row, or under no row of buttons. The window keeps it.
int gapUnderButtons(const QList<Placement> &layout, qsizetype index);
