#include "framework/design_placements.h"

#include <QHash>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// Two blocks stand in one column when their widths share more than this: a design's blocks
// one under the other are seldom aligned to the twip (120 twips, 8 px at 96 dpi).
constexpr int Slack = 120;

// A frame's caption takes its top: a block drawn from there on heads the frame.
constexpr int CaptionHeight = 240;

// The designs leave 225 twips between frames drawn one under the other within a frame.
constexpr int StackedFrameSpacing = 225;

// The narrowest gap the designs draw between blocks they mean apart: 105 twips (7 px), as
// between buttons side by side. Less, between a frame and a row of buttons, is the row drawn
// flush with the frame, a design's rounding.
constexpr int DrawnGap = 105;

// The designs end a page's blocks 120 to 360 twips short of their tab's right edge.
constexpr int PageMargin = 360;

// The least a row's caption and box take from a frame's left edge: two inches.
constexpr int RowWidth = 2880;

int rightOf(const QRect &r) { return r.x() + r.width(); }

bool overlap(int left1, int right1, int left2, int right2) { return std::min(right1, right2) - std::max(left1, left2) > Slack; }

bool overlap(const QRect &a, const QRect &b) { return overlap(a.x(), rightOf(a), b.x(), rightOf(b)); }

struct Column {
    int left = 0;
    int right = 0;
    QList<int> blocks; // indices into the group, top to bottom
};

// The columns of one band: runs of blocks whose widths overlap, from the left.
QList<Column> columnsOf(const QList<Placement> &group, QList<int> members)
{
    std::stable_sort(members.begin(), members.end(),
                     [&](int a, int b) { return group[a].design.x() < group[b].design.x(); });
    QList<Column> columns;
    for (int i : members) {
        const QRect &r = group[i].design;
        if (!columns.isEmpty() && overlap(columns.last().left, columns.last().right, r.x(), rightOf(r))) {
            columns.last().right = std::max(columns.last().right, rightOf(r));
            columns.last().blocks << i;
        } else {
            columns << Column{r.x(), rightOf(r), {i}};
        }
    }
    for (Column &c : columns)
        std::stable_sort(c.blocks.begin(), c.blocks.end(),
                         [&](int a, int b) { return group[a].design.y() < group[b].design.y(); });
    return columns;
}

// Whether a block overlapping i's width lies wholly between i and j, one above the other:
// j is then no neighbour of i (a chart across the page between the frames and the buttons).
bool between(const QList<Placement> &group, int i, int j)
{
    const QRect &a = group[i].design;
    const QRect &b = group[j].design;
    const int upper = std::min(a.y() + a.height(), b.y() + b.height());
    const int lower = std::max(a.y(), b.y());
    for (int l = 0; l < group.size(); ++l) {
        const QRect &r = group[l].design;
        if (l != i && l != j && overlap(a, r) && r.y() >= upper - Slack && r.y() + r.height() <= lower + Slack)
            return true;
    }
    return false;
}

// A block overlapping two blocks that stand side by side, with nothing between it and them,
// spans their columns.
bool spans(const QList<Placement> &group, int i)
{
    for (int j = 0; j < group.size(); ++j)
        for (int k = j + 1; k < group.size(); ++k)
            if (j != i && k != i && overlap(group[i].design, group[j].design) && overlap(group[i].design, group[k].design)
                && !overlap(group[j].design, group[k].design) && !between(group, i, j) && !between(group, i, k))
                return true;
    return false;
}

void placeGroup(const QList<Placement> &group, QList<PlacedBlock> *placed)
{
    QList<int> spanning;
    for (int i = 0; i < group.size(); ++i)
        if (spans(group, i))
            spanning << i;
    std::stable_sort(spanning.begin(), spanning.end(),
                     [&](int a, int b) { return group[a].design.y() < group[b].design.y(); });
    // Band b holds the blocks below the b spanning blocks above them.
    QList<QList<int>> bands(spanning.size() + 1);
    for (int i = 0; i < group.size(); ++i) {
        if (spanning.contains(i))
            continue;
        qsizetype band = 0;
        while (band < spanning.size() && group[spanning[band]].design.y() <= group[i].design.y())
            ++band;
        bands[band] << i;
    }
    QList<QList<Column>> columns;
    for (const QList<int> &band : std::as_const(bands))
        columns << columnsOf(group, band);
    for (qsizetype b = 0; b < bands.size(); ++b) {
        for (qsizetype c = 0; c < columns[b].size(); ++c)
            for (int i : std::as_const(columns[b][c].blocks))
                *placed << PlacedBlock{group[i], int(c), 1};
        if (b == spanning.size())
            break;
        // A spanning block takes the columns of the band it closes, else of the one it opens.
        const Placement &s = group[spanning[b]];
        const QList<Column> &under = columns[b].isEmpty() ? columns[b + 1] : columns[b];
        PlacedBlock p{s, 0, 1};
        int first = -1;
        int last = -1;
        for (qsizetype c = 0; c < under.size(); ++c)
            if (overlap(under[c].left, under[c].right, s.design.x(), rightOf(s.design))) {
                if (first < 0)
                    first = int(c);
                last = int(c);
            }
        if (first >= 0) {
            p.column = first;
            p.span = last - first + 1;
        }
        *placed << p;
    }
}

} // namespace

QList<PlacedBlock> placementsOfDesign(const QList<Placement> &layout)
{
    QList<std::pair<std::pair<QString, QString>, QList<Placement>>> groups;
    for (const Placement &p : layout) {
        const std::pair<QString, QString> where{p.page, p.within};
        auto it = std::find_if(groups.begin(), groups.end(), [&](const auto &g) { return g.first == where; });
        if (it == groups.end())
            groups.append({where, {p}});
        else
            it->second << p;
    }
    QList<PlacedBlock> placed;
    for (const auto &g : std::as_const(groups))
        placeGroup(g.second, &placed);
    return placed;
}

bool headsItsFrame(const QList<Placement> &layout, qsizetype index)
{
    const Placement &block = layout.at(index);
    if (block.within.isEmpty() || block.design.isNull())
        return false;
    QList<QRect> inFrame;
    for (const Placement &p : layout)
        if (p.page == block.page && p.within == block.within && !p.design.isNull())
            inFrame << p.design;
    std::stable_sort(inFrame.begin(), inFrame.end(), [](const QRect &a, const QRect &b) { return a.y() < b.y(); });
    // The blocks that head the frame, top to bottom, each starting where those above it end,
    // or the designs' spacing of frames stacked in a frame under them (225 twips).
    int headed = CaptionHeight + Slack;
    for (const QRect &r : std::as_const(inFrame)) {
        if (r.y() > headed)
            break;
        headed = std::max(headed, r.y() + r.height() + StackedFrameSpacing);
    }
    return block.design.y() + block.design.height() + Slack <= headed;
}

bool standsBesideRows(const QList<Placement> &layout, qsizetype index)
{
    const Placement &block = layout.at(index);
    if (block.within.isEmpty() || block.design.isNull())
        return false;
    for (const Placement &p : layout)
        if (p.page == block.page && p.within == block.within && !p.design.isNull() && p.design.x() < RowWidth)
            return false;
    return true;
}

QList<int> besideColumns(const QList<QRect> &rects)
{
    QList<Placement> group;
    QList<int> members;
    for (const QRect &r : rects) {
        members << int(group.size());
        Placement p;
        p.design = r.isNull() ? QRect(0, 0, 1, 1) : r;
        group << p;
    }
    QList<int> numbers(rects.size(), 0);
    const QList<Column> columns = columnsOf(group, members);
    for (qsizetype c = 0; c < columns.size(); ++c)
        for (int i : columns[c].blocks)
            numbers[i] = int(c);
    return numbers;
}

QList<QList<qsizetype>> flushRuns(const QList<Placement> &layout)
{
    QList<QList<qsizetype>> runs;
    QList<bool> taken(layout.size(), false);
    for (qsizetype i = 0; i < layout.size(); ++i) {
        const Placement &a = layout[i];
        if (taken[i] || a.design.isNull())
            continue;
        QList<qsizetype> run{i};
        for (qsizetype j = i + 1; j < layout.size(); ++j) {
            const Placement &b = layout[j];
            if (!taken[j] && !b.design.isNull() && b.page == a.page && b.within == a.within
                && std::abs(b.design.x() - a.design.x()) <= Slack
                && std::abs(rightOf(b.design) - rightOf(a.design)) <= Slack) {
                taken[j] = true;
                run << j;
            }
        }
        if (run.size() > 1)
            runs << run;
    }
    return runs;
}

bool drawnAcross(const QList<Placement> &layout, qsizetype index)
{
    const Placement &block = layout.at(index);
    if (block.design.isNull())
        return false;
    int left = 0, right = 0;
    QList<QRect> others;
    for (qsizetype i = 0; i < layout.size(); ++i) {
        const Placement &p = layout.at(i);
        if (i == index || p.design.isNull() || p.page != block.page || p.within != block.within
            || p.kind == Placement::Kind::Beside || !overlap(p.design, block.design))
            continue;
        left = others.isEmpty() ? p.design.x() : std::min(left, p.design.x());
        right = others.isEmpty() ? rightOf(p.design) : std::max(right, rightOf(p.design));
        others << p.design;
    }
    // Across columns: over two of them side by side.
    bool sideBySide = false;
    for (qsizetype i = 0; i < others.size(); ++i)
        for (qsizetype j = i + 1; j < others.size(); ++j)
            sideBySide |= !overlap(others[i], others[j]);
    return sideBySide && std::abs(block.design.x() - left) <= Slack && std::abs(rightOf(block.design) - right) <= Slack;
}

FlushEdges buttonsFlush(const QList<Placement> &layout, qsizetype index)
{
    const Placement &row = layout.at(index);
    FlushEdges edges;
    if (row.design.isNull())
        return edges;
    for (qsizetype i = 0; i < layout.size(); ++i) {
        const Placement &p = layout.at(i);
        if (i == index || p.design.isNull() || p.page != row.page || p.within != row.within
            || p.kind == Placement::Kind::Buttons || p.kind == Placement::Kind::ButtonStack
            || p.kind == Placement::Kind::Beside || !overlap(p.design, row.design))
            continue;
        const FlushEdges shared = flushEdges(row.design, p.design);
        edges.left |= shared.left;
        edges.right |= shared.right;
    }
    return edges;
}

FlushEdges flushEdges(const QRect &row, const QRect &block)
{
    if (row.isNull() || block.isNull() || !overlap(row, block))
        return {};
    return {std::abs(block.x() - row.x()) <= Slack, std::abs(rightOf(block) - rightOf(row)) <= Slack};
}

bool reachesPageEdge(const QList<Placement> &layout, const QStringList &pages, const Placement &block)
{
    if (pages.size() < 2 || block.design.isNull() || !pages.contains(block.page))
        return false;
    // Within a frame at the page's edge, a block drawn at that frame's right edge, inside its
    // border, follows it there.
    if (!block.within.isEmpty()) {
        const auto frame = std::find_if(layout.cbegin(), layout.cend(), [&](const Placement &p) {
            return p.kind == Placement::Kind::Frame && p.name == block.within && p.page == block.page;
        });
        return frame != layout.cend() && frame->design.width() - rightOf(block.design) <= 2 * Slack
               && reachesPageEdge(layout, pages, *frame);
    }
    QHash<QString, int> pageRight;
    int widest = 0;
    for (const Placement &p : layout)
        if (p.within.isEmpty() && !p.design.isNull() && pages.contains(p.page)) {
            int &right = pageRight[p.page];
            right = std::max(right, rightOf(p.design));
            widest = std::max(widest, right);
        }
    const int right = pageRight.value(block.page);
    return widest - right <= PageMargin && right - rightOf(block.design) <= Slack;
}

namespace {

// The block drawn nearest over `block` in its column, their widths overlapping; a stretch
// between them is no block.
const Placement *drawnNearestOver(const QList<Placement> &layout, const Placement &block)
{
    const Placement *over = nullptr;
    for (const Placement &p : layout) {
        if (&p == &block || p.design.isNull() || p.kind == Placement::Kind::Stretch || p.kind == Placement::Kind::Beside
            || p.page != block.page || p.within != block.within || !overlap(p.design, block.design))
            continue;
        const int foot = p.design.y() + p.design.height();
        if (foot <= block.design.y() + Slack && (!over || foot > over->design.y() + over->design.height()))
            over = &p;
    }
    return over;
}

// The gap drawn between `over` and `block` under it where it is a gap the window keeps, else 0.
int keptGap(const Placement &over, const Placement &block)
{
    const int gap = block.design.y() - (over.design.y() + over.design.height());
    return gap >= DrawnGap ? gap : 0;
}

} // namespace

int gapUnderButtons(const QList<Placement> &layout, qsizetype index)
{
    const Placement &block = layout.at(index);
    if ((block.kind != Placement::Kind::Frame && block.kind != Placement::Kind::Component) || block.design.isNull()
        || !block.within.isEmpty())
        return 0;
    const Placement *over = drawnNearestOver(layout, block);
    return over && over->kind == Placement::Kind::Buttons ? keptGap(*over, block) : 0;
}

int gapOverButtons(const QList<Placement> &layout, qsizetype index)
{
    const Placement &row = layout.at(index);
    // Within a frame its rows, drawn without rectangles, may stand between the row and the
    // blocks over it: no gap to measure.
    if (row.kind != Placement::Kind::Buttons || row.design.isNull() || !row.within.isEmpty())
        return 0;
    const Placement *over = drawnNearestOver(layout, row);
    return over && (over->kind == Placement::Kind::Frame || over->kind == Placement::Kind::Component) ? keptGap(*over, row) : 0;
}
