// Every window as its design draws it. Where a description gives the design's rectangles,
// each pair of its blocks keeps the design's relation (left of, right of, above, below, inside
// the frame it stands within) as the window shows them, and the window stays near the design's
// size. In every window, no caption, box text, list entry or button text is cut by its
// control or its frame, and no two controls of one frame overlap.
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest>

#include <climits>

#include "calc/calculators.h"
#include "framework/calculator_window.h"
#include "framework/design_placements.h"
#include "framework/window_component.h"
#include "platform/desktop.h"
#include "tests/support/design_blocks.h"
#include "tests/support/registry_rows.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"
#include "tests/support/texts_whole.h"
#include "tests/support/window_geometry.h"
#include "tests/support/window_pages.h"

namespace {

using namespace design_blocks;

// What the design says of a pair of blocks of one page or frame, and whether the window
// keeps it: side by side where their widths do not overlap, else one above the other.
QString relationBroken(const Placement &a, const QRect &shownA, const Placement &b, const QRect &shownB)
{
    const QRect &da = a.design;
    const QRect &db = b.design;
    const QString pair = nameOf(a) + QStringLiteral(" and ") + nameOf(b);
    if (!widthsOverlap(da, db)) {
        const bool aLeft = right(da) <= db.x() + Slack;
        if (aLeft && shownA.right() >= shownB.left())
            return pair + QStringLiteral(": the first stands left of the second in the design");
        if (!aLeft && shownB.right() >= shownA.left())
            return pair + QStringLiteral(": the second stands left of the first in the design");
        return {};
    }
    const bool aAbove = bottom(da) <= db.y() + Slack;
    const bool bAbove = bottom(db) <= da.y() + Slack;
    if (aAbove && shownA.bottom() >= shownB.top())
        return pair + QStringLiteral(": the first stands above the second in the design");
    if (bAbove && shownB.bottom() >= shownA.top())
        return pair + QStringLiteral(": the second stands above the first in the design");
    return {};
}

QStringList designFaults(CalculatorWindow *w)
{
    QStringList faults;
    const QList<Placement> &layout = w->spec().layout;
    for (qsizetype i = 0; i < layout.size(); ++i) {
        const Placement &a = layout[i];
        const QRect shownA = shownAt(w, a);
        if (shownA.isNull())
            continue;
        if (!a.within.isEmpty()) {
            const QGroupBox *frame = w->frame(a.within);
            if (frame && frame->isVisible() && !placeIn(w, frame).contains(shownA))
                faults << nameOf(a) + QStringLiteral(" stands outside ") + a.within;
        }
        for (qsizetype j = i + 1; j < layout.size(); ++j) {
            const Placement &b = layout[j];
            if (b.page != a.page || b.within != a.within)
                continue;
            const QRect shownB = shownAt(w, b);
            if (shownB.isNull())
                continue;
            if (const QString broken = relationBroken(a, shownA, b, shownB); !broken.isEmpty())
                faults << broken;
        }
    }
    return faults;
}

// How far a block may stand from the size it should have: a pixel's rounding of each edge
// and of each of its two margins and borders.
constexpr int SizeSlack = 6;

// The header's design, given or not: 1935 twips tall.
constexpr int HeaderDesignHeightTwips = 1935;

// What a block should measure: its rectangle's size, or what its contents need where they
// need more, within what its window holds it to (a grid of so many rows).
QSize shouldMeasure(const QWidget *block, QSize design)
{
    const QSize need = block->sizeHint().expandedTo(block->minimumSizeHint());
    return QSize(design.width() ? std::max(design.width(), need.width()) : block->width(),
                 std::max(design.height(), need.height()))
        .boundedTo(block->maximumSize());
}

QSize pixels(const QRect &design)
{
    return {platform::twipsToPixels(design.width()), platform::twipsToPixels(design.height())};
}

// Drawn one under the other with both edges flush, to the slack of the design's drawing.
bool drawnFlush(const Placement &a, const Placement &b)
{
    return a.page == b.page && a.within == b.within && std::abs(a.design.x() - b.design.x()) <= Slack
           && std::abs(right(a.design) - right(b.design)) <= Slack;
}

// The other blocks of the block's page or frame whose widths overlap its width in the design.
QList<qsizetype> overlapping(const QList<Placement> &layout, qsizetype index)
{
    QList<qsizetype> others;
    const Placement &a = layout[index];
    for (qsizetype i = 0; i < layout.size(); ++i) {
        const Placement &b = layout[i];
        if (i != index && !b.design.isNull() && b.page == a.page && b.within == a.within && b.kind != Placement::Kind::Beside
            && widthsOverlap(a.design, b.design))
            others << i;
    }
    return others;
}

// Drawn across the blocks it overlaps, its left edge theirs and its right edge theirs, to the
// design's slack: a header across the columns under it.
bool drawnAcrossOthers(const QList<Placement> &layout, qsizetype index)
{
    const QList<qsizetype> others = overlapping(layout, index);
    if (others.size() < 2 || layout[index].design.isNull())
        return false;
    int left = INT_MAX, rightmost = INT_MIN;
    bool sideBySide = false;
    for (qsizetype i : others) {
        left = std::min(left, layout[i].design.x());
        rightmost = std::max(rightmost, right(layout[i].design));
        for (qsizetype j : others)
            sideBySide |= !widthsOverlap(layout[i].design, layout[j].design);
    }
    // Across columns: over two blocks that stand side by side.
    return sideBySide && std::abs(layout[index].design.x() - left) <= Slack && std::abs(right(layout[index].design) - rightmost) <= Slack;
}

// Blocks the design draws flush that the window does not: a block across the blocks under it
// stands from the leftmost of them to the rightmost as they stand; a row of buttons drawn at a
// frame's edge keeps its first button at that frame's left edge, its last at its right edge.
QStringList flushFaults(CalculatorWindow *w)
{
    QStringList faults;
    const QList<Placement> &layout = w->spec().layout;
    for (qsizetype i = 0; i < layout.size(); ++i) {
        const Placement &a = layout[i];
        const QRect shownA = shownAt(w, a);
        if (shownA.isNull() || a.kind == Placement::Kind::Row || a.kind == Placement::Kind::Beside)
            continue;
        const bool buttons = a.kind == Placement::Kind::Buttons;
        if (!buttons && drawnAcrossOthers(layout, i)) {
            QRect spanned;
            for (qsizetype j : overlapping(layout, i))
                spanned |= shownAt(w, layout[j]);
            if (!spanned.isNull() && (std::abs(shownA.left() - spanned.left()) > SizeSlack || std::abs(shownA.right() - spanned.right()) > SizeSlack))
                faults << QStringLiteral("%1, drawn across the blocks it overlaps, stands from %2 to %3 px; they from %4 to %5")
                              .arg(nameOf(a)).arg(shownA.left()).arg(shownA.right()).arg(spanned.left()).arg(spanned.right());
        }
        if (!buttons)
            continue;
        // Its frame: a frame, component, holder or header drawn flush with it, the nearest over
        // or under it (a row's line has no edge drawn).
        qsizetype frame = -1;
        int nearest = INT_MAX;
        for (qsizetype j : overlapping(layout, i)) {
            const Placement &b = layout[j];
            const bool flush = std::abs(a.design.x() - b.design.x()) <= Slack || std::abs(right(a.design) - right(b.design)) <= Slack;
            const int distance = std::max(a.design.y() - bottom(b.design), b.design.y() - bottom(a.design));
            if (flush && distance < nearest && shownAt(w, b).isValid()
                && (b.kind == Placement::Kind::Frame || b.kind == Placement::Kind::Component || b.kind == Placement::Kind::Slot
                    || b.kind == Placement::Kind::Header)) {
                frame = j;
                nearest = distance;
            }
        }
        if (frame >= 0) {
            const qsizetype j = frame;
            const Placement &b = layout[j];
            const QRect shownB = shownAt(w, b);
            if (std::abs(a.design.x() - b.design.x()) <= Slack && std::abs(shownA.left() - shownB.left()) > SizeSlack)
                faults << QStringLiteral("%1 drawn at the left edge of %2 stands at %3 px, the edge at %4")
                              .arg(nameOf(a), nameOf(b)).arg(shownA.left()).arg(shownB.left());
            if (std::abs(right(a.design) - right(b.design)) <= Slack && std::abs(shownA.right() - shownB.right()) > SizeSlack)
                faults << QStringLiteral("%1 drawn at the right edge of %2 ends at %3 px, the edge at %4")
                              .arg(nameOf(a), nameOf(b)).arg(shownA.right()).arg(shownB.right());
        }
    }
    return faults;
}

// A stack of buttons spreads them as its rectangle does: 375 twips each, evenly spread from
// its top to its foot, so each stands that far below the one above it, top to top (no closer
// than a design's slack), and none touches the next.
QStringList stackFaults(CalculatorWindow *w)
{
    QStringList faults;
    for (const Placement &p : w->spec().layout) {
        if (p.kind != Placement::Kind::ButtonStack || p.design.isNull() || p.buttons.size() < 2)
            continue;
        const int pitch = platform::twipsToPixels((p.design.height() - 375) / int(p.buttons.size() - 1));
        for (qsizetype k = 0; k + 1 < p.buttons.size(); ++k) {
            const QWidget *upper = w->buttonNamed(p.buttons[k]);
            const QWidget *lower = w->buttonNamed(p.buttons[k + 1]);
            if (!upper || !lower || !upper->isVisible() || !lower->isVisible())
                continue;
            const QRect a = placeIn(w, upper), b = placeIn(w, lower);
            if (b.top() - a.top() < pitch - SizeSlack || a.bottom() >= b.top())
                faults << QStringLiteral("%1 stands %3 px under %2, top to top; the design %4 px")
                              .arg(p.buttons[k + 1], p.buttons[k]).arg(b.top() - a.top()).arg(pitch);
        }
    }
    return faults;
}

// A row of buttons whose design gives their widths stands as drawn: each button at least its
// drawn width, and each the next one's left as far from its own as the design puts them (its
// width and the even gap the rectangle leaves), or farther where a caption needs more room.
// So the high-pressure Mueller diameter window's Report, drawn 1215 twips wide against the
// others' 1095, starts 16 px further left than in the upstream window.
QStringList rowFaults(CalculatorWindow *w)
{
    QStringList faults;
    for (const Placement &p : w->spec().layout) {
        if (p.kind != Placement::Kind::Buttons || p.buttonWidths.size() != p.buttons.size() || p.buttons.size() < 2)
            continue;
        int drawn = 0;
        for (int width : p.buttonWidths)
            drawn += width;
        const int gap = (p.design.width() - drawn) / int(p.buttons.size() - 1);
        for (qsizetype k = 0; k < p.buttons.size(); ++k) {
            const QWidget *b = w->buttonNamed(p.buttons[k]);
            if (!b || !b->isVisible())
                continue;
            const QRect a = placeIn(w, b);
            const int width = platform::twipsToPixels(p.buttonWidths[k]);
            // Wider than drawn only as its caption needs: its text and a few pixels of frame
            // and margin at each side, not a style's floor under every button.
            const int caption = b->fontMetrics().horizontalAdvance(qobject_cast<const QPushButton *>(b)->text()) + 24;
            if (a.width() < width - 1 || a.width() > std::max(width, caption) + 1)
                faults << QStringLiteral("%1 stands %2 px wide, drawn %3").arg(p.buttons[k]).arg(a.width()).arg(width);
            const QWidget *next = k + 1 < p.buttons.size() ? w->buttonNamed(p.buttons[k + 1]) : nullptr;
            if (!next || !next->isVisible())
                continue;
            const int apart = placeIn(w, next).left() - a.left();
            const int should = std::max(width, a.width()) + platform::twipsToPixels(gap);
            if (std::abs(apart - should) > 2)
                faults << QStringLiteral("%1 stands %3 px right of %2, left to left; the design %4 px")
                              .arg(p.buttons[k + 1], p.buttons[k]).arg(apart).arg(should);
        }
    }
    return faults;
}

// Frames drawn flush one under another, on one page, read as one column: the lists beside
// their rows' boxes start at one left edge and stand one width (the flume's five roughness
// lists), and a row drawn on a line of its own among them (ns and n between the modifiers'
// frames) ends its box at the right edge of the boxes of the frame nearest it.
QStringList columnFaults(CalculatorWindow *w)
{
    QStringList faults;
    const QList<Placement> &layout = w->spec().layout;
    const auto shownBox = [w](int row) -> QWidget * {
        QWidget *b = w->box(row);
        return b && b->isVisible() ? b : nullptr;
    };
    // The boxes of a frame's own rows, and the lists on their lines just left of them.
    const auto boxesOf = [&](const QWidget *frame) {
        QList<QRect> boxes;
        for (const BoxSpec &b : w->spec().boxes)
            if (QWidget *box = shownBox(b.index); box && box->parentWidget() == frame && !b.acrossFrame)
                boxes << placeIn(w, box);
        return boxes;
    };
    const auto listsBeside = [&](const QWidget *frame, const QList<QRect> &boxes) {
        QList<QRect> lists;
        for (const QComboBox *l : frame->findChildren<QComboBox *>(Qt::FindDirectChildrenOnly)) {
            const QRect at = placeIn(w, l);
            if (l->isVisible() && std::any_of(boxes.cbegin(), boxes.cend(), [&](const QRect &b) {
                    return b.contains(b.left() + 1, at.center().y()) && right(at) <= b.left() && b.left() - right(at) < 20;
                }))
                lists << at;
        }
        return lists;
    };
    QList<bool> taken(layout.size(), false);
    for (qsizetype i = 0; i < layout.size(); ++i) {
        QList<qsizetype> run;
        for (qsizetype j = i; j < layout.size(); ++j) {
            const Placement &a = layout[i], &b = layout[j];
            if (!taken[j] && !b.design.isNull() && b.page == a.page && b.within == a.within && std::abs(b.design.x() - a.design.x()) <= Slack
                && std::abs(right(b.design) - right(a.design)) <= Slack
                && (b.kind == Placement::Kind::Frame || b.kind == Placement::Kind::Row) && shownAt(w, b).isValid()) {
                taken[j] = true;
                run << j;
            }
        }
        QList<QRect> lists;
        for (qsizetype j : run)
            if (const QWidget *frame = layout[j].kind == Placement::Kind::Frame ? blockWidget(w, layout[j]) : nullptr)
                lists << listsBeside(frame, boxesOf(frame));
        for (const QRect &l : std::as_const(lists))
            if (std::abs(l.left() - lists.first().left()) > 1 || std::abs(l.width() - lists.first().width()) > 1)
                faults << QStringLiteral("a list beside a box stands at %1 px, %2 px wide; another of its column at %3, %4 wide")
                              .arg(l.left()).arg(l.width()).arg(lists.first().left()).arg(lists.first().width());
        for (qsizetype j : run) {
            const Placement &line = layout[j];
            const QWidget *box = line.kind == Placement::Kind::Row ? shownBox(line.row) : nullptr;
            if (!box)
                continue;
            // The frame of the run nearest over or under the line, and its boxes' right edge.
            int nearest = INT_MAX, edge = 0;
            for (qsizetype k : run)
                if (const QWidget *frame = layout[k].kind == Placement::Kind::Frame ? blockWidget(w, layout[k]) : nullptr) {
                    const int distance = std::max(layout[k].design.y() - bottom(line.design), line.design.y() - bottom(layout[k].design));
                    int rightmost = 0;
                    for (const QRect &b : boxesOf(frame))
                        rightmost = std::max(rightmost, right(b));
                    if (rightmost > 0 && distance < nearest) {
                        nearest = distance;
                        edge = rightmost;
                    }
                }
            if (edge > 0 && std::abs(right(placeIn(w, box)) - edge) > 1)
                faults << QStringLiteral("%1 ends its box at %2 px, the boxes of the frame by it at %3")
                              .arg(nameOf(line)).arg(right(placeIn(w, box))).arg(edge);
        }
    }
    return faults;
}

// The blocks the design draws at their page's right edge, in a tab whose pages it draws to one
// width (design_placements.h), by their place in the layout. A page with a block held at its
// own size (a sketch) at that edge keeps its edge there, and so do the frames' blocks on it.
QSet<qsizetype> pageEdgeBlocks(CalculatorWindow *w)
{
    const QList<Placement> &layout = w->spec().layout;
    QSet<qsizetype> edges;
    QSet<QString> held;
    for (qsizetype i = 0; i < layout.size(); ++i)
        if (reachesPageEdge(layout, w->spec().pages, layout[i])) {
            edges.insert(i);
            if (const QWidget *b = blockWidget(w, layout[i]); b && b->maximumWidth() < QWIDGETSIZE_MAX)
                held.insert(layout[i].page);
        }
    for (qsizetype i : QSet<qsizetype>(edges))
        if (held.contains(layout[i].page))
            edges.remove(i);
    return edges;
}

// A block the design draws at its page's right edge ends at the page's right edge as shown
// (or at its frame's, inside the border), however much wider another page made the tab: no
// empty band at the right of a page narrower than the widest (the railroad's pipe page).
QStringList pageEdgeFaults(CalculatorWindow *w)
{
    QStringList faults;
    const QList<Placement> &layout = w->spec().layout;
    const QWidget *page = w->pages() ? w->pages()->currentWidget() : nullptr;
    for (qsizetype i : pageEdgeBlocks(w)) {
        const Placement &p = layout[i];
        const QRect shown = shownAt(w, p);
        const QWidget *holder = p.within.isEmpty() ? page : w->frame(p.within);
        if (!shown.isValid() || !holder || !holder->isVisible() || !holder->layout())
            continue;
        const int edge = right(placeIn(w, holder)) - holder->contentsMargins().right() - holder->layout()->contentsMargins().right();
        if (std::abs(right(shown) - edge) > SizeSlack)
            faults << QStringLiteral("%1, drawn at the right edge of its page, ends at %2 px, the edge at %3")
                          .arg(nameOf(p)).arg(right(shown)).arg(edge);
    }
    return faults;
}

// The narrowest gap the designs draw between blocks they mean apart, as between buttons side
// by side: 105 twips, 7 px (the downstream-pressure window's results frame ends at 3615 twips,
// its buttons stand at 3720). Nearer, a row of buttons is drawn flush with its frame.
constexpr int DrawnGap = 105;

// A row of buttons the design draws a gap under its frame (the narrowest gap drawn or more: the
// flow windows' results frame 225 twips, 15 px, over Save, Report and Calculate) stands at
// least that gap under the frame as shown, however tall the frame grew. Where nothing else
// sets the row's place (it stands within its frame's width, no stretch drawn between them, so
// no taller column or page foot pushes it down) it stands just that gap under the frame, and
// one drawn flush under its frame nearer than that narrowest gap. Its frame: the block of
// its page or frame, their widths overlapping, whose foot is drawn nearest over the row's top
// (a stretch is none), where that is a frame or a component's.
QStringList gapFaults(CalculatorWindow *w)
{
    QStringList faults;
    const QList<Placement> &layout = w->spec().layout;
    for (const Placement &row : layout) {
        // Within a frame, the frame's rows (drawn without rectangles) may stand between.
        if (row.kind != Placement::Kind::Buttons || row.design.isNull() || !row.within.isEmpty())
            continue;
        const Placement *frame = nullptr;
        for (const Placement &p : layout)
            if (&p != &row && !p.design.isNull() && p.kind != Placement::Kind::Stretch && p.kind != Placement::Kind::Beside
                && p.page == row.page && p.within == row.within && widthsOverlap(p.design, row.design)
                && bottom(p.design) <= row.design.y() + Slack && (!frame || bottom(p.design) > bottom(frame->design)))
                frame = &p;
        if (frame && frame->kind != Placement::Kind::Frame && frame->kind != Placement::Kind::Component)
            continue;
        const QRect shownRow = shownAt(w, row);
        const QRect shownFrame = frame ? shownAt(w, *frame) : QRect();
        if (shownRow.isNull() || shownFrame.isNull())
            continue;
        const int drawn = row.design.y() - bottom(frame->design);
        const int shown = shownRow.top() - bottom(shownFrame);
        const bool stretched = std::any_of(layout.cbegin(), layout.cend(), [&](const Placement &p) {
            return p.kind == Placement::Kind::Stretch && p.page == row.page && p.within == row.within
                   && widthsOverlap(p.design, row.design) && p.design.y() >= bottom(frame->design) - Slack
                   && p.design.y() <= row.design.y();
        });
        const bool placedByFrame = !stretched && row.design.x() >= frame->design.x() - Slack
                                   && right(row.design) <= right(frame->design) + Slack;
        const bool kept = drawn >= DrawnGap;
        const int least = kept ? platform::twipsToPixels(drawn) - 2 : 0;
        const int most = kept ? platform::twipsToPixels(drawn) + 2 : platform::twipsToPixels(DrawnGap) - 1;
        if (shown < least || (placedByFrame && shown > most))
            faults << QStringLiteral("%1 stands %2 px under %3, drawn %4 twips under it")
                          .arg(nameOf(row)).arg(shown).arg(nameOf(*frame)).arg(drawn);
    }
    // A frame or component's frame the design draws under a row of buttons, the row the block
    // drawn nearest over it, stands the gap drawn between them under the row as shown (the PE
    // collapse window's safe deflection table 105 twips under its buttons), or nearer than the
    // narrowest gap where it is drawn flush.
    for (const Placement &block : layout) {
        if ((block.kind != Placement::Kind::Frame && block.kind != Placement::Kind::Component) || block.design.isNull()
            || !block.within.isEmpty())
            continue;
        const Placement *over = nullptr;
        for (const Placement &p : layout)
            if (&p != &block && !p.design.isNull() && p.kind != Placement::Kind::Stretch && p.kind != Placement::Kind::Beside
                && p.page == block.page && p.within == block.within && widthsOverlap(p.design, block.design)
                && bottom(p.design) <= block.design.y() + Slack && (!over || bottom(p.design) > bottom(over->design)))
                over = &p;
        if (!over || over->kind != Placement::Kind::Buttons)
            continue;
        const QRect shownRow = shownAt(w, *over);
        const QRect shownBlock = shownAt(w, block);
        if (shownRow.isNull() || shownBlock.isNull())
            continue;
        const int drawn = block.design.y() - bottom(over->design);
        const int shown = shownBlock.top() - bottom(shownRow);
        const bool kept = drawn >= DrawnGap;
        if ((kept && std::abs(shown - platform::twipsToPixels(drawn)) > 2) || (!kept && shown >= platform::twipsToPixels(DrawnGap)))
            faults << QStringLiteral("%1 stands %2 px under %3, drawn %4 twips under it")
                          .arg(nameOf(block)).arg(shown).arg(nameOf(*over)).arg(drawn);
    }
    return faults;
}

// Every header, frame, component and holder with a rectangle stands at its rectangle's size,
// or at the size its contents need where they need more; none is stretched by the room its
// column has to spare. Blocks drawn flush stand flush, as wide as the widest of them should
// be. A header without a rectangle stands at the header's design height.
QStringList sizeFaults(CalculatorWindow *w)
{
    QStringList faults;
    const auto check = [&](const QString &name, const QWidget *block, QSize should) {
        if (std::abs(block->width() - should.width()) > SizeSlack || std::abs(block->height() - should.height()) > SizeSlack)
            faults << QStringLiteral("%1 stands %2 x %3 px against %4 x %5")
                          .arg(name)
                          .arg(block->width())
                          .arg(block->height())
                          .arg(should.width())
                          .arg(should.height());
    };
    const QList<Placement> &layout = w->spec().layout;
    const QSet<qsizetype> atPageEdge = pageEdgeBlocks(w);
    bool headerDrawn = false;
    for (qsizetype index = 0; index < layout.size(); ++index) {
        const Placement &p = layout[index];
        const QWidget *block = blockWidget(w, p);
        if (p.design.isNull() || !block || !block->isVisible())
            continue;
        headerDrawn |= p.kind == Placement::Kind::Header;
        QSize should = shouldMeasure(block, pixels(p.design));
        // A block drawn across others is as wide as they stand (flushFaults); one drawn at its
        // page's edge reaches it (pageEdgeFaults).
        if (drawnAcrossOthers(layout, index) || atPageEdge.contains(index))
            should.setWidth(block->width());
        // Blocks drawn flush share the width the widest of them needed when they were lined
        // up; a caption shortened since does not narrow them again.
        for (const Placement &q : layout) {
            // A row of buttons drawn flush widens the blocks flush with it to what it needs.
            if (q.kind == Placement::Kind::Buttons && !q.design.isNull() && drawnFlush(p, q))
                should.setWidth(std::max(should.width(), shownAt(w, q).width()));
            if (const QWidget *flush = blockWidget(w, q); flush && flush != block && !q.design.isNull() && drawnFlush(p, q)) {
                should.setWidth(std::max(should.width(), shouldMeasure(flush, pixels(q.design)).width()));
                should.setWidth(std::max(should.width(), flush->minimumWidth()));
                if (flush->isVisible() && flush->width() != block->width())
                    faults << QStringLiteral("%1 and %2, drawn flush, stand %3 and %4 px wide")
                                  .arg(nameOf(p), nameOf(q))
                                  .arg(block->width())
                                  .arg(flush->width());
            }
        }
        check(nameOf(p), block, should);
    }
    if (const QWidget *header = w->headerFrame(); !headerDrawn && header->isVisible())
        check(QStringLiteral("the header"), header,
              shouldMeasure(header, QSize(0, platform::twipsToPixels(HeaderDesignHeightTwips))));
    return faults;
}

// The size the design draws: the blocks of the window's body, and those of its largest page
// under a tab bar.
QSize designSize(const CalculatorSpec &spec)
{
    int width = 0, body = 0, page = 0;
    for (const Placement &p : spec.layout) {
        if (!p.within.isEmpty() || p.design.isNull())
            continue;
        width = std::max(width, right(p.design));
        int &height = p.page.isEmpty() || spec.pages.isEmpty() ? body : page;
        height = std::max(height, bottom(p.design));
    }
    const int tabBar = spec.pages.isEmpty() ? 0 : 500;
    return {platform::twipsToPixels(width + Slack), platform::twipsToPixels(body + page + tabBar + Slack)};
}

// The visible controls of the window that carry a text of their own.
bool showsText(const QWidget *c)
{
    return qobject_cast<const QLabel *>(c) || qobject_cast<const QLineEdit *>(c) || qobject_cast<const QComboBox *>(c) ||
           qobject_cast<const QAbstractButton *>(c);
}

QString describe(const QWidget *c)
{
    return c->objectName().isEmpty() ? QString::fromLatin1(c->metaObject()->className()) : c->objectName();
}

// Texts cut by their control or their frame, and controls of one frame that overlap, on the
// page in front.
QStringList textFaults(CalculatorWindow *w)
{
    QStringList faults;
    QList<const QWidget *> shown;
    for (const QWidget *c : w->findChildren<QWidget *>()) {
        if (!c->isVisible() || !showsText(c))
            continue;
        // Inside a list or a box (a list's own line): the list is the control.
        if (qobject_cast<const QComboBox *>(c->parentWidget()) || qobject_cast<const QAbstractSpinBox *>(c->parentWidget()))
            continue;
        shown << c;
        if (const QString cut = textCut(c); !cut.isEmpty())
            faults << describe(c) + QStringLiteral(": ") + cut;
        const QWidget *holder = c->parentWidget();
        if (const auto *frame = qobject_cast<const QGroupBox *>(holder)) {
            if (!frame->contentsRect().contains(c->geometry()))
                faults << describe(c) + QStringLiteral(" cut by its frame ") + describe(frame);
        }
    }
    for (qsizetype i = 0; i < shown.size(); ++i)
        for (qsizetype j = i + 1; j < shown.size(); ++j)
            if (shown[i]->parentWidget() == shown[j]->parentWidget() && shown[i]->geometry().intersects(shown[j]->geometry()))
                faults << describe(shown[i]) + QStringLiteral(" and ") + describe(shown[j]) + QStringLiteral(" overlap");
    return faults;
}

// The shown control of that object name on the page in front (a frame, a button, a list).
QWidget *shownNamed(CalculatorWindow *w, const QString &name)
{
    for (QWidget *c : w->findChildren<QWidget *>(name))
        if (c->isVisible())
            return c;
    return nullptr;
}

// Whether the window shows the first control in that relation to the second: "left of",
// "above", "inside", "beside" (on the same line: their heights overlap), or "just above"
// (above it with no more than a frame's designed spacing between them: 225 twips, 15 px,
// and a few pixels of the engine's slack, so a frame pushed off its rectangle shows).
bool holds(const QRect &a, const QString &relation, const QRect &b)
{
    if (relation == QLatin1String("left of"))
        return a.right() < b.left();
    if (relation == QLatin1String("above"))
        return a.bottom() < b.top();
    if (relation == QLatin1String("inside"))
        return b.contains(a);
    if (relation == QLatin1String("beside"))
        return a.top() <= b.bottom() && b.top() <= a.bottom();
    if (relation == QLatin1String("just above"))
        return a.bottom() < b.top() && b.top() - a.bottom() <= 24;
    return false;
}

struct Relation {
    const char *first;
    const char *relation;
    const char *second;
};

// Each relation opens its window afresh: the rows are dealt out over the groups in turn, so
// that the groups' programs share the work.
void addRelations(const char *formId, const char *page, std::initializer_list<Relation> relations)
{
    static int dealt = 0;
    for (const Relation &r : relations)
        for (const char *units : {"English", "Metric"})
            if (dealt++ % WINDOW_GROUPS == WINDOW_GROUP)
                QTest::addRow("%s %s: %s %s %s%s%s", formId, units, r.first, r.relation, r.second, *page ? ", page " : "", page)
                << QString::fromLatin1(formId) << QString::fromLatin1(units) << QString::fromLatin1(page)
                << QString::fromLatin1(r.first) << QString::fromLatin1(r.relation) << QString::fromLatin1(r.second);
}

} // namespace

class TestWindowsDesign : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerAllCalculators(); }

    void keepsTheDesign_data() { addCalculatorsOfGroupInBothUnits(WINDOW_GROUP, WINDOW_GROUPS); }
    void keepsTheDesign()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        QVERIFY(w);
        QCoreApplication::processEvents();
        QStringList faults = onEveryPage(w, textFaults);
        // A layout is placed from its rectangles alone: a block without one has no place.
        for (const Placement &p : w->spec().layout)
            if (p.design.isNull())
                faults << nameOf(p) + QStringLiteral(" carries no rectangle");
        faults << onEveryPage(w, sizeFaults);
        faults << onEveryPage(w, flushFaults);
        faults << onEveryPage(w, stackFaults);
        faults << onEveryPage(w, rowFaults);
        faults << onEveryPage(w, columnFaults);
        faults << onEveryPage(w, pageEdgeFaults);
        faults << onEveryPage(w, gapFaults);
        if (designed(w->spec())) {
            faults << onEveryPage(w, designFaults);
            const QSize design = designSize(w->spec());
            if (w->width() > design.width() * 3 / 2 || w->height() > design.height() * 3 / 2)
                faults << QStringLiteral("%1 x %2 px against a design of %3 x %4")
                              .arg(w->width())
                              .arg(w->height())
                              .arg(design.width())
                              .arg(design.height());
        }
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The relations the windows' designs give, typed from the design, not from the window:
    // a rectangle typed from the layout the window had rather than the design's fails here.
    void standsAsDesigned_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("page"); // the page's caption in a window with pages
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("relation");
        QTest::addColumn<QString>("second");
        int rows = 0;
        const auto add = [&rows](const char *formId, const char *page, std::initializer_list<Relation> relations) {
            addRelations(formId, page, relations);
            rows += int(relations.size());
        };
        Q_UNUSED(add);
        // The gas mixture: the header, the fractions and the base conditions in the left
        // column; the method, the wet data, the results and the buttons in a row at the right.
        add("frmAGA", "",
            {{"Frame8", "left of", "Frame3"}, {"Frame8", "above", "Frame1"}, {"Frame1", "above", "Frame6"},
             {"Frame1", "left of", "Frame5"}, {"Frame3", "above", "Frame4"}, {"Frame4", "above", "Frame5"},
             {"Frame5", "above", "Command4"}, {"Command4", "left of", "Command3"}, {"Command3", "left of", "Command2"},
             {"Command2", "left of", "Command1"}, {"Command4", "beside", "Command1"}});
        // The steel pipe windows and the steel stress and span windows.
        // Header over the pipe selector at the left; the data over the result and the
        // buttons Save, Report, Calculate in a row under them at the right.
        struct SteelWindow {
            const char *formId, *results, *save, *report;
        };
        for (const SteelWindow &w : {SteelWindow{"frmDesignPressureSteel", "Frame3", "Command1", "Command4"},
                                     SteelWindow{"frmWallThicknessSteel", "freWall", "Command1", "Command4"},
                                     SteelWindow{"frmHoopLongitudinal", "Frame2", "Command1", "Command4"}})
            add(w.formId, "",
                {{"Frame8", "above", "frmSelectPipe"}, {"Frame8", "left of", "Frame1"}, {"frmSelectPipe", "left of", w.results},
                 {"Frame1", "above", w.results}, {w.results, "above", "cmdCalculate"}, {"frmSelectPipe", "left of", w.save},
                 {w.save, "left of", w.report}, {w.report, "left of", "cmdCalculate"}, {w.save, "beside", "cmdCalculate"}});
        add("frmDesignPressureSteel", "", {{"Frame5", "inside", "frmSelectPipe"}, {"Frame7", "inside", "frmSelectPipe"}});
        add("frmPercentSMYS", "",
            {{"frmSelectPipe", "left of", "Frame1"}, {"frmSelectPipe", "left of", "Frame2"}, {"Frame1", "above", "Frame2"},
             {"Frame2", "above", "cmdCalculate"}, {"frmSelectPipe", "left of", "cmdCalculate"}});
        // The stress and buoyancy windows: the header over the pipe frame, which holds the
        // pipe properties, at the left; the inputs over the results and the buttons at the right.
        for (const SteelWindow &w : {SteelWindow{"frmRestrainedGasVuzarizo", "Frame2", "Command1", "Command4"},
                                     SteelWindow{"frmUnrestrainedGasVuzarizo", "Frame2", "Command1", "Command4"},
                                     SteelWindow{"frmAnchorForceAnalysis", "Frame2", "Command2", "Command1"},
                                     SteelWindow{"frmBuoyancyAndConcreteCoating", "Frame2", "Command2", "Command1"},
                                     SteelWindow{"frmBuoyancyAndConcreteWeights", "Frame2", "Command2", "Command1"}})
            add(w.formId, "",
                {{"Frame8", "above", "frmSelectPipe"}, {"Frame8", "left of", "Frame1"}, {"frmSelectPipe", "left of", w.results},
                 {"Frame1", "above", w.results}, {w.results, "above", "cmdCalculate"}, {"Text2", "inside", "frmSelectPipe"},
                 {"Text3", "inside", "frmSelectPipe"}, {w.save, "left of", w.report}, {w.report, "left of", "cmdCalculate"},
                 {w.save, "beside", "cmdCalculate"}});
        for (const char *formId : {"frmRestrainedGasVuzarizo", "frmUnrestrainedGasVuzarizo", "frmAnchorForceAnalysis"})
            add(formId, "", {{"Text4", "inside", "frmSelectPipe"}, {"frmAPI5L", "above", "Text2"}});
        add("frmRestrainedGasVuzarizo", "", {{"Frame7", "inside", "frmSelectPipe"}});
        add("frmBuoyancyAndConcreteCoating", "", {{"Frame3", "inside", "frmSelectPipe"}});
        // The span window's first page: header over the pipe frame at the left; the lists over
        // the pipe and operating data, Clear and Calculate under them, at the right; Save and
        // Report under the results on the second.
        add("frmMaxPipeSpan", "                       Pipe and Operational Characteristics                           ",
            {{"Frame8", "above", "frmSelectPipe"}, {"Frame8", "left of", "Frame2"}, {"frmSelectPipe", "left of", "Frame1"},
             {"Frame2", "above", "Frame1"}, {"Frame3", "inside", "frmSelectPipe"}, {"Frame1", "above", "Command1"},
             {"Command5", "left of", "Command1"}, {"Command5", "beside", "Command1"}, {"frmSelectPipe", "left of", "Command5"}});
        add("frmMaxPipeSpan", "                                                 Results                                             ", {{"Text3(10)", "above", "Command3"}, {"Command3", "left of", "Command2"}, {"Command3", "beside", "Command2"}});
        // The results in one frame: the MAOP and hoop stress over the section's stresses and
        // properties, over each span beside its deflection, over the allowable span.
        add("frmMaxPipeSpan", "                                                 Results                                             ",
            {{"Frame6", "inside", "Frame4"}, {"Frame7", "inside", "Frame4"}, {"Frame5(0)", "inside", "Frame4"},
             {"Frame5(1)", "inside", "Frame4"}, {"Frame5(2)", "inside", "Frame4"}, {"Frame6", "above", "Frame7"},
             {"Frame7", "above", "Frame5(0)"}, {"Frame5(0)", "above", "Frame5(1)"}, {"Frame5(1)", "above", "Frame5(2)"},
             {"Text3(1)", "inside", "Frame6"}, {"Text3(5)", "inside", "Frame7"}, {"Text3(7)", "inside", "Frame5(0)"},
             {"Text3(6)", "left of", "Text3(7)"}, {"Text3(6)", "beside", "Text3(7)"}, {"Text3(8)", "left of", "Text3(9)"},
             {"Text3(8)", "beside", "Text3(9)"}, {"Text3(10)", "inside", "Frame5(2)"}, {"Frame4", "above", "Command3"}});
        // The bending window: the header over the pipe properties over the inputs at the left;
        // the results at the top right with Save, Report and Calculate in a row under them.
        add("frmBendingStressAndDeflection", "",
            {{"Frame8", "above", "frmSelectPipe"}, {"frmSelectPipe", "above", "Frame1"}, {"Frame8", "left of", "Frame2"},
             {"frmSelectPipe", "left of", "Frame2"}, {"Frame1", "left of", "Command1"}, {"Frame2", "above", "Command1"},
             {"Command1", "left of", "Command4"}, {"Command4", "left of", "cmdCalculate"}, {"Command1", "beside", "cmdCalculate"},
             {"Text1(5)", "inside", "Frame1"}, {"Text1(11)", "inside", "Frame2"}});
        // The fluid-flow bending window: the header over the pipe picker at the left; the
        // inputs over the result at the right, Save, Report and Calculate in a row under it.
        add("frmBendingStress2", "",
            {{"Frame8", "above", "frmSelectPipe"}, {"Frame8", "left of", "Frame1"}, {"frmSelectPipe", "left of", "Frame2"},
             {"Frame1", "above", "Frame2"}, {"Frame2", "above", "Command2"}, {"frmSelectPipe", "left of", "Command3"},
             {"Command3", "left of", "Command1"}, {"Command1", "left of", "Command2"}, {"Command3", "beside", "Command2"}});

        // The HDD, PE pull force and pipe movement windows.
        add("frmHDDOperatingStresses", "",
            {{"Frame8", "above", "frmSelectPipe"}, {"Frame8", "left of", "Frame1"}, {"frmSelectPipe", "left of", "Frame3"},
             {"Frame1", "above", "Frame3"}, {"Text2", "inside", "frmSelectPipe"}, {"Text4", "inside", "frmSelectPipe"},
             {"frmAPI5L", "above", "Text2"}, {"Text2", "above", "Text3"}, {"Text3", "above", "Text4"},
             {"Frame3", "above", "cmdCalculate"}, {"frmSelectPipe", "above", "Command9"}, {"Command9", "left of", "Command2"},
             {"Command2", "left of", "Command1"}, {"Command1", "left of", "cmdCalculate"},
             {"Command9", "beside", "cmdCalculate"}, {"Label1(15)", "inside", "Frame3"}});
        add("frmHDD", "Pipe and Operational Characteristics",
            {{"Frame8", "above", "frmSelectPipe"}, {"Frame8", "left of", "Frame3"}, {"frmSelectPipe", "left of", "Frame1"},
             {"Frame3", "above", "Frame1"}, {"Option1", "inside", "Frame1"}, {"Frame1", "above", "Command1"},
             {"Command9", "left of", "Command5"}, {"Command5", "left of", "Command1"}, {"Command9", "beside", "Command1"}});
        add("frmHDD", "Installation and Site Characteristics",
            {{"Frame2", "above", "Frame4"}, {"Frame4", "above", "Frame5"}, {"Frame5", "above", "Frame6"},
             {"Frame6", "above", "Frame7"}, {"Frame7", "left of", "Command8"}, {"Command8", "left of", "Command6"},
             {"Command6", "left of", "Command2"}, {"Command8", "beside", "Command2"}});
        add("frmHDD", "Results: Pull Force Analysis",
            {{"Frame9", "above", "Frame11"}, {"Frame11", "above", "Frame12"}, {"Frame9", "left of", "Frame13"},
             {"Frame12", "left of", "Frame15"}, {"Frame13", "above", "Frame14"}, {"Frame14", "above", "Frame15"},
             {"Frame15", "above", "Text1(48)"}, {"Text1(48)", "above", "Command4"}, {"Command4", "left of", "Command7"},
             {"Command4", "beside", "Command7"}});
        add("frmPE_PullForce", "Input Variables",
            {{"Frame8", "above", "Frame6"}, {"Frame8", "left of", "Frame1"}, {"Frame6", "left of", "Frame1"},
             {"Frame1", "left of", "Frame2"}, {"Frame1", "left of", "Frame3"}, {"Frame2", "above", "Frame3"},
             {"Frame3", "above", "Command1"}, {"Command2", "left of", "Command1"}, {"Command2", "beside", "Command1"},
             {"cboPoisson", "inside", "Frame1"}, {"Label1(4)", "left of", "cboPoisson"}, {"cboPoisson", "left of", "Text1(4)"},
             {"cboPoisson", "beside", "Text1(4)"}, {"Picture1", "above", "Frame8"}});
        add("frmMovePipe", "",
            {{"Frame8", "above", "frmSelectPipe"}, {"Frame8", "left of", "Frame1"}, {"frmSelectPipe", "left of", "Frame2"},
             {"Frame1", "above", "Frame2"}, {"Text2", "inside", "frmSelectPipe"}, {"Frame2", "above", "Command2"},
             {"Command2", "left of", "Command1"}, {"Command1", "left of", "cmdCalculate"},
             {"Command2", "beside", "cmdCalculate"}});
        add("frmPE_Collapse", "",
            {{"Frame8", "above", "Frame1"}, {"Frame8", "left of", "Frame3"}, {"Frame1", "left of", "Frame3"},
             {"Frame3", "above", "Command4"}, {"Command4", "left of", "Command3"}, {"Command3", "left of", "Command2"},
             {"Command2", "left of", "Command1"}, {"Command4", "beside", "Command1"}, {"Command4", "above", "Image1"},
             {"Frame1", "left of", "Image1"}});
        // The allowable tensile load: the ASTM F 1804 note down the left at full height; the
        // header, the inputs, the result and Clear, Save, Report, Calculate in a row one under
        // another at the right.
        add("frmATL_PE_GasPipe", "",
            {{"Frame3", "left of", "Frame8"}, {"Frame3", "left of", "Frame1"}, {"Frame3", "left of", "Frame2"},
             {"Frame3", "beside", "Frame8"}, {"Frame3", "beside", "Frame2"}, {"Frame8", "above", "Frame1"},
             {"Frame1", "above", "Frame2"}, {"Frame2", "above", "Command1"}, {"Frame3", "left of", "Command4"},
             {"Command4", "left of", "Command3"}, {"Command3", "left of", "Command2"}, {"Command2", "left of", "Command1"},
             {"Command4", "beside", "Command1"}, {"Image1", "inside", "Frame3"}, {"Text1(4)", "inside", "Frame1"},
             {"Text1(5)", "inside", "Frame2"}});
        add("frmAPI1117", "Design && Operational Parameters",
            {{"Frame8", "above", "frmSelectPipe"}, {"Frame8", "left of", "Frame1"}, {"frmSelectPipe", "left of", "Frame2"},
             {"Frame1", "above", "Frame2"}, {"Frame2", "above", "Command1"}, {"frmSelectPipe", "left of", "Command1"},
             {"cboDF", "inside", "Frame2"}, {"Label1(11)", "left of", "cboDF"}, {"cboDF", "left of", "Text1(11)"},
             {"cboDF", "beside", "Text1(11)"}});
        add("frmDistributedStaticLoad_OverPipe", "",
            {{"Frame8", "above", "Frame6"}, {"Frame6", "above", "Frame3"}, {"Frame3", "above", "Frame4"},
             {"Frame4", "above", "Frame10"}, {"Frame8", "left of", "fraDeadLoad"}, {"fraDeadLoad", "left of", "Image1"},
             {"Image1", "above", "Frame9"}, {"Frame9", "above", "Command1"}, {"Command3", "left of", "Command2"},
             {"Command2", "left of", "Command1"}, {"Frame2", "above", "Frame5"}, {"Frame5", "above", "Frame11"},
             {"Frame11", "inside", "fraDeadLoad"}});
        add("frmLiveLoad_H20_NoPavement", "",
            {{"Frame4", "above", "Frame1"}, {"Frame10", "inside", "fraDeadLoad"}, {"Frame10", "above", "Frame2"},
             {"Frame1", "left of", "fraDeadLoad"}, {"fraDeadLoad", "left of", "Frame9"}, {"Frame9", "above", "Command3"}});
        add("frmLiveLoad_MultipleWheelOverPipe", "",
            {{"Frame4", "above", "Frame1"}, {"Frame1", "above", "Frame10"}, {"fraDeadLoad", "left of", "Image1"},
             {"Image1", "above", "Frame9"}, {"Frame9", "above", "Command1"}});
        add("frmLiveLoad_SingleWheel", "",
            {{"Frame1", "above", "Frame10"}, {"fraDeadLoad", "left of", "Frame9"}, {"Frame9", "above", "Command3"},
             {"Command3", "left of", "Command1"}});
        add("frmLiveLoad_AircraftLoading", "",
            {{"Frame4", "above", "Frame10"}, {"Frame5", "above", "Label1"}, {"Label1", "inside", "fraDeadLoad"},
             {"Frame10", "left of", "fraDeadLoad"}, {"fraDeadLoad", "left of", "Frame9"}, {"Frame9", "above", "Command2"}});

        // The station piping, orifice and branch reinforcement windows.
        // The station pipe windows: the header at the top left over the inputs, the results at
        // the top right, under them Clear, Save, Report and Calculate and under those the note;
        // the compressibility options within the inputs.
        for (const char *form : {"frmCompressorStationPipeDiameter", "frmCompressorStationGasVelocity"})
            add(form, "",
                {{"Frame8", "above", "Frame1"}, {"Frame8", "left of", "Frame3"}, {"Frame1", "left of", "Frame3"},
                 {"Frame3", "above", "Command4"}, {"Command4", "beside", "Command1"}, {"Command4", "left of", "Command3"},
                 {"Command3", "left of", "Command2"}, {"Command2", "left of", "Command1"}, {"Command1", "above", "Label2"},
                 {"Frame2", "inside", "Frame1"}, {"Text1(6)", "above", "Frame2"}, {"Option1", "above", "Option2"},
                 {"Option2", "inside", "Frame2"}, {"Text1(8)", "inside", "Frame3"}});
        add("frmCompressorStationPipeWall", "",
            {{"Frame8", "above", "frmSelectPipe"}, {"Frame8", "left of", "Frame1"}, {"frmSelectPipe", "left of", "freWall"},
             {"Frame1", "above", "freWall"}, {"freWall", "above", "cmdCalculate"}, {"Command1", "beside", "cmdCalculate"},
             {"Command1", "left of", "Command4"}, {"Command4", "left of", "cmdCalculate"}, {"Text1(8)", "inside", "freWall"},
             {"cboTFactor", "inside", "frmSelectPipe"}});
        // The orifice windows open on their input page: the tap's options and the coefficients
        // in the frames their captions name, the reference temperature beside its caption,
        // Calculate beside Clear.
        for (const char *form : {"frmOrificeMethod1", "frmOrificeMethod2"})
            add(form, "",
                {{"Option1", "inside", "Frame4"}, {"Option1", "beside", "Option2"}, {"Combo1", "inside", "Frame5"},
                 {"Text1(15)", "inside", "Frame5"}, {"Text1(16)", "inside", "Frame5"}, {"Text1(15)", "above", "Text1(16)"},
                 {"Label3", "left of", "Text3"}, {"Label3", "beside", "Text3"}, {"Text1(0)", "inside", "Frame1"},
                 {"Text1(12)", "inside", "Frame3"}, {"Command1", "beside", "Command3"}, {"Command1", "left of", "Command3"}});
        // The reinforcement: its four steps, each with its values at the left or under the
        // sketch; the last one's verdict under the sketch and Save, Report and Calculate at its
        // bottom right.
        add("frmReinforcement", "Step 1 - Select Design Properties",
            {{"Frame8", "above", "cboFFactor"}, {"cboFFactor", "above", "cboTFactor"}, {"cboTFactor", "above", "Frame1(0)"},
             {"Text1(1)", "inside", "Frame1(0)"}});
        add("frmReinforcement", "Step 2 - Select Header Properties",
            {{"frmSelectPipe(0)", "above", "Frame10"}, {"frmSelectPipe(0)", "left of", "Frame1(1)"},
             {"Text2", "inside", "Frame10"}, {"Text2", "above", "Label5(0)"}, {"Label5(0)", "inside", "Frame10"},
             {"Text1(4)", "inside", "Frame1(1)"}});
        add("frmReinforcement", "Step 3 - Select Branch Properties",
            {{"frmSelectPipe(1)", "left of", "Frame1(2)"}, {"Text1(8)", "inside", "Frame1(2)"}});
        add("frmReinforcement", " Step 4 - Calculations && Results            ",
            {{"Frame11", "above", "Frame12"}, {"Text4(0)", "inside", "Frame11"}, {"Text1(21)", "inside", "Frame12"},
             {"Frame12", "left of", "Label7"}, {"Label7", "beside", "Label8"}, {"Label7", "left of", "Label8"},
             {"Label7", "above", "Command3"}, {"Frame12", "left of", "Command3"}, {"Command3", "beside", "Command1"},
             {"Command3", "left of", "Command2"}, {"Command2", "left of", "Command1"}});
        // The relief valve: the header, the sizing options, the known variable and the gas at
        // the left; the inputs over the results at the right, Save, Report and Size under them.
        add("frmReliefValveGas", "",
            {{"Frame8", "above", "Frame4"}, {"Frame4", "above", "Frame5"}, {"Frame5", "above", "Frame1"},
             {"Frame8", "left of", "Frame2"}, {"Frame1", "left of", "Frame3"}, {"Frame2", "above", "Frame3"},
             {"Frame3", "above", "Command3"}, {"Command3", "beside", "Command1"}, {"Command3", "left of", "Command2"},
             {"Command2", "left of", "Command1"}, {"Option1", "inside", "Frame4"}, {"Option3", "inside", "Frame5"}});
        // In words, the reaction force: the header, the known variable and the gas down the left;
        // the inputs over the result at the right, Save, Report and Calculate at its foot.
        add("frmReactionForceGas", "",
            {{"Frame8", "above", "Frame5"}, {"Frame5", "above", "Frame1"}, {"Frame8", "left of", "Frame2"},
             {"Frame1", "left of", "Frame3"}, {"Frame2", "above", "Frame3"}, {"Frame3", "above", "Command3"},
             {"Frame1", "left of", "Command3"}, {"Command3", "left of", "Command2"}, {"Command2", "left of", "Command1"},
             {"Command3", "beside", "Command1"}, {"Option3", "inside", "Frame5"}, {"Text4(6)", "inside", "Frame2"}});
        // The hot tap: the header, the gas, the hole cutters and the red note at the left; the
        // inputs, the results and Save, Report and Size at the right.
        add("frmHotTap", "",
            {{"Frame8", "above", "Frame1"}, {"Frame1", "above", "Frame4"}, {"Frame4", "above", "Label8"},
             {"Frame8", "left of", "Frame2"}, {"Frame2", "above", "Frame3"}, {"Frame3", "above", "Command3"},
             {"Command3", "left of", "Command2"}, {"Command2", "left of", "Command1"}, {"Command3", "beside", "Command1"}});
        // The regulator station: the header, the design factors and the gas at the left of the
        // first page, the regulator's data over its results and Size at the right; each run's
        // picker over its picture, its data over its results, its buttons at the bottom right.
        add("frmRegulatorSizing", "",
            {{"frmFET", "above", "Frame4"}, {"frmFET", "left of", "Frame2"}, {"Frame2", "above", "Frame3"},
             {"Frame3", "above", "Command1"}, {"Frame4", "left of", "Command1"}});
        add("frmRegulatorSizing", "      Regulator Run Sizing - Downstream           ",
            {{"frmSelectPipe(1)", "above", "Picture(1)"}, {"frmSelectPipe(1)", "left of", "Frame8(1)"},
             {"Frame8(1)", "above", "Frame9(1)"}, {"Frame9(1)", "above", "Command5"}, {"Command5", "left of", "Command4"},
             {"Command4", "left of", "Command3"}, {"Command5", "beside", "Command3"}});
        // The cylinder capacity: the header over the inputs, the compressibility method over
        // the results at the top right and the buttons along the bottom right. The frame of
        // the compression type stands in the inputs after the base temperature, before the bore.
        add("frmRCCylinderCapacity", "",
            {{"Frame8", "above", "Frame1"}, {"Frame8", "left of", "Frame2"}, {"Frame2", "above", "Frame3"},
             {"Frame3", "above", "Command4"}, {"Frame1", "left of", "Command4"}, {"Command4", "left of", "Command3"},
             {"Command3", "left of", "Command2"}, {"Command2", "left of", "Command1"}, {"Option1", "inside", "Frame2"},
             {"fraCompressionType", "inside", "Frame1"}, {"Text1(1)", "above", "fraCompressionType"},
             {"fraCompressionType", "above", "Text1(2)"}});
        // In words, the centrifugal compressors: the header over the inputs at the left; the
        // compressibility factors over the results at the top right, Clear, Save, Report and
        // Calculate in a row under them. The fan laws have no factors: their results head the right.
        for (const char *formId : {"frmCCAdiabaticHead", "frmCCAdiabaticHorsepower", "frmCCPolytropicHorsepower", "frmCCFanLaws"})
            add(formId, "",
                {{"Frame8", "above", "Frame1"}, {"Frame8", "left of", "Frame3"}, {"Frame1", "left of", "Frame3"},
                 {"Frame3", "above", "Command4"}, {"Frame1", "left of", "Command4"}, {"Command4", "left of", "Command3"},
                 {"Command3", "left of", "Command2"}, {"Command2", "left of", "Command1"}, {"Command4", "beside", "Command1"}});
        for (const char *formId : {"frmCCAdiabaticHead", "frmCCAdiabaticHorsepower", "frmCCPolytropicHorsepower"})
            add(formId, "",
                {{"Frame8", "left of", "Frame2"}, {"Frame1", "left of", "Frame2"}, {"Frame2", "above", "Frame3"},
                 {"Option1", "inside", "Frame2"}, {"Option2", "inside", "Frame2"}});

        // The gas-flow windows.
        // The short windows: the header, the inputs and the result one under the other, then
        // Save, Report and Calculate left to right in a row at the foot.
        for (const char *form : {"frmMuellerHPQ", "frmMuellerHPD", "frmMuellerHP1", "frmMuellerHP2", "frmMuellerLPQ",
                                 "frmMuellerLPD", "frmMuellerLP1", "frmMuellerLP2", "frmPittsburghQ", "frmPittsburghD",
                                 "frmPittsburghP1", "frmPittsburghP2", "frmSpitzglassQ", "frmSpitzglassP1",
                                 "frmSpitzglassP2", "frmIGTQ", "frmIGTD", "frmIGTP1", "frmIGTP2"})
            add(form, "", {{"Frame8", "above", "Frame1"}, {"Frame1", "above", "Frame3"}, {"Text1(12)", "inside", "Frame3"},
                           {"Frame3", "above", "Command3"}, {"Command3", "left of", "Command1"},
                           {"Command1", "left of", "Command2"}, {"Command3", "beside", "Command2"}});
        // The transmission windows: the header across the top, the inputs at the left, the
        // results at the right with Save, Report and Calculate left to right under them.
        for (const char *form : {"frmAGAD", "frmAGAP1", "frmAGAP2", "frmAGAQ", "frmCWGasD", "frmCWGasP1", "frmCWGasP2",
                                 "frmCWGasQ", "frmFMD", "frmFMP1", "frmFMP2", "frmFMQ", "frmPanhandleAD", "frmPanhandleAP1",
                                 "frmPanhandleAP2", "frmPanhandleAQ", "frmPanhandleBD", "frmPanhandleBP1", "frmPanhandleBP2",
                                 "frmPanhandleBQ", "frmWeymouthD", "frmWeymouthP1", "frmWeymouthP2", "frmWeymouthQ"})
            add(form, "", {{"Frame8", "above", "Frame1"}, {"Frame8", "above", "Frame3"}, {"Frame1", "left of", "Frame3"},
                           {"Frame3", "above", "Command3"}, {"Frame1", "left of", "Command3"},
                           {"Command3", "left of", "Command1"}, {"Command1", "left of", "Command2"}});

        // The release and purging windows.
        for (const char *release : {"frmAccidentalSmallHole", "frmAccidentalFullBore"})
            add(release, "", {{"Frame8", "above", "Frame5"}, {"Frame5", "above", "Frame1"}, {"Frame8", "left of", "Frame2"},
                              {"Frame1", "left of", "Frame3"}, {"Frame2", "above", "Frame3"}, {"Frame3", "above", "Command1"},
                              {"Command3", "left of", "Command2"}, {"Command2", "left of", "Command1"},
                              {"Command3", "beside", "Command1"}, {"Frame1", "left of", "Command3"}});
        add("frmPurgingCalculations", "",
            {{"Frame8", "above", "Frame1"}, {"Frame1", "above", "Frame2"}, {"Frame3", "inside", "Frame2"},
             {"Frame4", "inside", "Frame2"}, {"Frame3", "left of", "Frame4"}, {"Frame3", "beside", "Frame4"},
             {"Frame8", "left of", "Command1"}, {"Command1", "above", "Command2"}, {"Command2", "above", "Command4"},
             {"Command4", "above", "Command3"}, {"Label1(1)", "left of", "Combo1"}, {"Combo1", "left of", "Label3"},
             {"Label3", "left of", "Text1(1)"}, {"Combo1", "beside", "Text1(1)"}, {"Label1(3)", "left of", "Combo2"},
             {"Combo2", "beside", "Text1(3)"}});
        add("frmBlowdownTime", "",
            {{"Frame8", "above", "Frame1"}, {"Frame1", "above", "Frame2"}, {"Frame8", "left of", "Frame3"},
             {"Frame3", "above", "Command3"}, {"Frame1", "left of", "Command3"}, {"Command3", "left of", "Command1"},
             {"Command1", "left of", "Command2"}, {"Command3", "beside", "Command2"}, {"Label1(4)", "left of", "Combo2"},
             {"Combo2", "left of", "Text1(4)"}, {"Label1(6)", "left of", "Combo1"}, {"Combo1", "left of", "Text1(6)"}});
        add("frmVuzarizoRuptureAnalysis", "",
            {{"Frame8", "above", "Frame1"}, {"Frame2", "inside", "Frame1"}, {"Frame8", "left of", "Frame3"},
             {"Frame4", "inside", "Frame3"}, {"Frame4", "above", "Frame5"}, {"Frame5", "above", "Frame6"},
             {"Frame3", "above", "Command4"}, {"Frame1", "left of", "Command4"}, {"Command4", "left of", "Command3"},
             {"Command3", "left of", "Command2"}, {"Command2", "left of", "Command1"}, {"Command4", "beside", "Command1"},
             {"Frame4", "just above", "Frame5"}, {"Frame5", "just above", "Frame6"}});
        // In words: the header, the sections and the parameters down the left, the results at the right.
        add("frmBlowdownOstrevo", "",
            {{"Frame8", "above", "Frame1"}, {"Frame1", "above", "Frame2"}, {"Frame8", "left of", "Frame3"},
             {"Frame2", "left of", "Frame3"}});

        // The crossing windows.
        const char *const crossingPipe = "Pipe and Operational Characteristics   ";
        const char *const crossingSite = "Installation and Site Characteristics       ";
        const char *const crossingResults = "                                  Results                                       ";
        for (const char *crossing : {"frmGas_Highway", "frmGas_Railroad"}) {
            add(crossing, crossingPipe,
                {{"Frame8", "above", "frmSelectPipe"}, {"Frame8", "left of", "Frame2"}, {"frmSelectPipe", "left of", "Frame1"},
                 {"Frame2", "above", "cboTFactor"}, {"cboTFactor", "above", "Frame1"}, {"Frame1", "above", "Command5"},
                 {"Command5", "left of", "Command1"}, {"Command5", "beside", "Command1"}, {"Frame3", "inside", "frmSelectPipe"}});
            add(crossing, crossingSite,
                {{"Frame4", "above", "Frame5"}, {"Frame4", "left of", "Frame10"}, {"Frame5", "left of", "Frame10"},
                 {"Frame6", "inside", "Frame5"}, {"Option6", "above", "Option7"}, {"Option7", "above", "fraSF"},
                 {"fraSF", "inside", "Frame10"}, {"Frame10", "above", "Command6"}, {"Command6", "left of", "Command2"},
                 {"Command6", "beside", "Command2"}});
            add(crossing, crossingResults,
                {{"Frame11", "above", "Frame12"}, {"Frame12", "above", "Frame13"}, {"Frame13", "above", "Frame14"},
                 {"Frame11", "left of", "Frame15"}, {"Frame14", "left of", "F1Book1"}, {"Frame15", "above", "Frame16"},
                 {"Frame16", "above", "F1Book1"}, {"F1Book1", "above", "Command3"}, {"Command3", "left of", "Command4"},
                 {"Command3", "beside", "Command4"}, {"Text9(2)", "left of", "Command7(0)"}, {"Text9(2)", "beside", "Command7(0)"},
                 {"Command7(0)", "inside", "Frame12"}, {"Command7(2)", "beside", "Text9(4)"}, {"Command7(3)", "inside", "Frame13"},
                 {"Text9(6)", "left of", "Command7(3)"}, {"Command7(3)", "beside", "Text9(6)"}});
        }
        // The highway's critical-axle line between the impact factor and its chart's button;
        // the pavement and the impact factor method side by side in the installation.
        add("frmGas_Highway", crossingResults,
            {{"Text9(6)", "left of", "Label8"}, {"Label8", "left of", "Command7(3)"}, {"Label8", "beside", "Text9(6)"},
             {"Command7(7)", "beside", "Text9(11)"}, {"Command7(7)", "inside", "Frame14"}});
        add("frmGas_Highway", crossingSite, {{"Frame6", "left of", "Frame7"}, {"Frame6", "beside", "Frame7"}, {"Frame7", "inside", "Frame5"}});
        // The railroad's double-track factors graphed on their own lines.
        add("frmGas_Railroad", crossingResults,
            {{"Text4(0)", "left of", "Command7(4)"}, {"Text4(0)", "beside", "Command7(4)"}, {"Command7(9)", "beside", "Text9(11)"},
             {"Command7(9)", "inside", "Frame14"}});
        add("frmAPI1117", "Design && Operational Parameters",
            {{"Frame8", "above", "frmSelectPipe"}, {"Frame8", "left of", "Frame1"}, {"frmSelectPipe", "left of", "Frame2"},
             {"Frame1", "above", "Frame2"}, {"Frame2", "above", "Command1"}, {"cboDF", "inside", "Frame2"},
             {"Label1(11)", "left of", "cboDF"}, {"cboDF", "left of", "Text1(11)"}, {"cboDF", "beside", "Text1(11)"},
             {"Text1(10)", "above", "cboDF"}, {"cboDF", "above", "Text1(12)"}});
        add("frmAPI1117", "Results,  Preferred Trench Profile for Lowering  && Table",
            {{"Frame3", "left of", "F1Book1"}, {"Frame3", "above", "Graph1"}, {"F1Book1", "above", "Graph1"},
             {"Graph1", "above", "Command4"}, {"Command4", "left of", "Command5"}, {"Command5", "left of", "Command3"},
             {"Command3", "left of", "Command2"}, {"Command4", "beside", "Command2"}});
        // The wheel load window's design: the header over the pipe frame, which holds the
        // class lists and the soil, pavement and crossing frames, at the left; the data in the
        // middle; the bending frame over the results and the buttons Close, Save, Report and
        // Calculate in a row at the right.
        add("frmWheelLoad", "",
            {{"Frame3", "left of", "Frame1"}, {"frmSelectPipe", "left of", "Frame1"}, {"Frame1", "left of", "Frame8"},
             {"Frame1", "left of", "Frame2"}, {"Frame8", "above", "Frame2"}, {"Frame2", "above", "Command1"},
             {"Frame1", "left of", "Command1"}, {"Command1", "left of", "Command2"}, {"Command2", "left of", "Command4"},
             {"Command4", "left of", "cmdCalculate"}, {"Command1", "beside", "cmdCalculate"}, {"Frame4", "inside", "frmSelectPipe"},
             {"Frame6", "inside", "frmSelectPipe"}, {"Frame7", "inside", "frmSelectPipe"}, {"Frame4", "above", "Frame6"},
             {"Frame6", "above", "Frame7"}});
        // In words: the header over the pipe frame at the left; the data over the bending frame
        // in the middle; the results over the buttons at the right.
        add("frmTrackLoad", "",
            {{"Frame3", "above", "frmSelectPipe"}, {"Frame3", "left of", "Frame1"}, {"frmSelectPipe", "left of", "Frame8"},
             {"Frame1", "above", "Frame8"}, {"Frame1", "left of", "Frame2"}, {"Frame8", "left of", "Command1"},
             {"Frame2", "above", "Command1"}, {"Command1", "left of", "Command2"}, {"Command2", "left of", "Command4"},
             {"Command4", "left of", "cmdCalculate"}, {"Command1", "beside", "cmdCalculate"}, {"Frame4", "inside", "frmSelectPipe"},
             {"Frame7", "inside", "frmSelectPipe"}, {"Frame4", "above", "Frame7"}});

        // The corrosion control and pressure test windows.
        // The electrolyte and conductor resistance windows and the B31G allowable length: the
        // header at the top, the inputs below it, the result below them, and Save, Report and
        // Calculate in a row under it.
        for (const char *formId : {"frmElectrolyteResistance", "frmElectricalResistanceOfConductor", "frmB31GC"})
            add(formId, "",
                {{"Frame8", "above", "Frame1"}, {"Frame1", "above", "Frame2"}, {"Frame2", "above", "Command3"},
                 {"Command3", "left of", "Command1"}, {"Command1", "left of", "Command2"}, {"Command3", "beside", "Command2"}});
        // The hydrostatic test: the header, the pipe picker and the pipe data down the left; the
        // results at the top right, Save, Report and Calculate in a row under them.
        add("frmVuzarizoHydrotesting", "",
            {{"Frame8", "above", "frmSelectPipe"}, {"frmSelectPipe", "above", "Frame1(0)"}, {"Frame8", "left of", "Frame2"},
             {"Frame1(0)", "left of", "Frame2"}, {"Frame2", "above", "Command3"}, {"frmSelectPipe", "left of", "Command3"},
             {"Command3", "left of", "Command2"}, {"Command2", "left of", "Command1"}, {"Command3", "beside", "Command1"}});
        // The uncased crossing by the GPTC guide: the header over the pipe picker, the crossing
        // conditions and the soil at the left; the pavement over the data in the middle; the
        // results over Save, Report and Calculate in a row at the right.
        add("frmGPTC_Appendix_G_192_15", "",
            {{"Frame8", "above", "frmSelectPipe"}, {"frmSelectPipe", "above", "Frame3"}, {"Frame3", "above", "Frame4"},
             {"Frame8", "left of", "Frame9"}, {"Frame9", "above", "Frame1"}, {"frmSelectPipe", "left of", "Frame1"},
             {"Frame1", "left of", "Frame2"}, {"Frame2", "above", "Command1"}, {"Frame1", "left of", "Command1"},
             {"Command1", "left of", "Command4"}, {"Command4", "left of", "cmdCalculate"}, {"Command1", "beside", "cmdCalculate"}});

        // The weld assessment and flume windows.
        // The weld assessment's INPUT VARIABLES, in front at opening: the header over the pipe
        // picker at the left, the pipe frame over the toughness frame at the right, "Calculate"
        // under them.
        add("frmAPI_1104", "",
            {{"Frame8", "above", "frmSelectPipe"}, {"Frame8", "left of", "Frame1"}, {"frmSelectPipe", "left of", "Frame2"},
             {"Frame1", "above", "Frame2"}, {"Frame2", "above", "Command3"}, {"frmSelectPipe", "left of", "Command3"},
             {"Text1(4)", "inside", "Frame1"}, {"Text1(5)", "inside", "Frame2"}, {"Text3", "inside", "frmSelectPipe"}});
        // Its results: Graph1 over Graph2 at the left, the grid over the cut-off ratio and the
        // buttons at the right.
        add("frmAPI_1104", "                                  RESULTS                                          ",
            {{"Graph1", "above", "Graph2"}, {"Graph1", "left of", "MSFlexGrid1"}, {"Graph2", "left of", "MSFlexGrid1"},
             {"MSFlexGrid1", "above", "Text4"}, {"Text4", "above", "Command4"}, {"Graph2", "left of", "Command4"}});
        // The flume's first page: the header over the channel geometry, its sketch above its
        // boxes and "Calculate" below them; the roughness frame's five small frames, ns, the
        // meander frame and n top to bottom, each list beside its box.
        add("frmFlumeDesign", "1. Estimation of Roughness Coefficient - n",
            {{"ProjectHeader", "above", "Frame1"}, {"Frame1", "left of", "Frame2"}, {"ProjectHeader", "left of", "Frame2"},
             {"Image1", "inside", "Frame1"}, {"Image1", "above", "Text1(0)"}, {"Text1(5)", "above", "Command2"},
             {"Command2", "inside", "Frame1"}, {"Text1(4)", "inside", "Frame3(0)"}, {"Text1(5)", "inside", "Frame3(0)"},
             {"Frame4", "above", "Frame5"}, {"Frame5", "above", "Frame6"}, {"Frame6", "above", "Frame8"},
             {"Frame8", "above", "Frame7"}, {"Frame7", "above", "Text7"}, {"Text7", "above", "Frame9"},
             {"Frame9", "above", "Text10"}, {"Frame7", "inside", "Frame2"}, {"Text10", "inside", "Frame2"},
             {"Command1", "inside", "Frame2"}, {"Combo1", "beside", "Text2"}, {"Combo1", "left of", "Text2"},
             {"Combo4", "beside", "Text6"}, {"Text6", "inside", "Frame7"}, {"Text8", "inside", "Frame9"},
             {"Text8", "above", "Text9"}});
        // The runoff page: the column labels over the grid, the totals under the area and C*A
        // columns, the peak runoffs and the reference table in their frames.
        add("frmFlumeDesign", "2. Rational Method for Runoff Calculation",
            {{"Label4(1)", "above", "F1Book1"}, {"F1Book1", "above", "Txt2"}, {"Label9", "beside", "Txt2"},
             {"Txt2", "beside", "Txt3"}, {"Txt2", "left of", "Txt3"}, {"Text11(6)", "inside", "Frame10"},
             {"Text11(7)", "inside", "Frame10"}, {"F1Book2", "inside", "Frame11"}});
        // The lining page: the storm pick within the flow conditions, the lining list beside its
        // n, "Calculate", "Report" and "Save" stacked in this order.
        add("frmFlumeDesign", "3. Channel, Stabilization Design and Stream Crossing Design",
            {{"Frame14", "inside", "Frame12"}, {"Option2", "inside", "Frame14"}, {"Combo6", "beside", "Text13(10)"},
             {"Text13(12)", "inside", "Frame16"}, {"Text15", "inside", "Frame15"}, {"Command4", "above", "cmdReport"},
             {"cmdReport", "above", "Command5"}});

        if (rows == 0)
            QSKIP("no window named yet");
    }
    void standsAsDesigned()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QString, page);
        QFETCH(QString, first);
        QFETCH(QString, relation);
        QFETCH(QString, second);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        QVERIFY(w);
        if (!page.isEmpty()) {
            QVERIFY(w->pages());
            const int index = w->spec().pages.indexOf(page);
            QVERIFY2(index >= 0, qPrintable(page));
            w->pages()->setCurrentIndex(index);
        }
        QCoreApplication::processEvents();
        QWidget *a = shownNamed(w, first);
        QWidget *b = shownNamed(w, second);
        QVERIFY2(a, qPrintable(first + QStringLiteral(" not shown")));
        QVERIFY2(b, qPrintable(second + QStringLiteral(" not shown")));
        QVERIFY(holds(placeIn(w, a), relation, placeIn(w, b)));
    }
};

PLEXOR_TEST(TestWindowsDesign)
#include "tst_windows_design.moc"
