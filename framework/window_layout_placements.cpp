// Where a description's placements put the header, frames, components and buttons: columns,
// bands and frames within frames; rows of a component's frame; rows set as close as the
// design draws them.
#include "framework/window_layout.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QHash>
#include <QPushButton>
#include <QSet>
#include <QSizePolicy>
#include <QSpacerItem>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "framework/calculator_window_parts.h"
#include "framework/design_placements.h"
#include "platform/desktop.h"

using namespace calculator_window_parts;

// Rows of a frame a component builds, moved there once it is built.
void WindowLayout::placeInComponentFrames()
{
    for (auto it = componentFrameRows_.constBegin(); it != componentFrameRows_.constEnd(); ++it) {
        QGroupBox *waiting = it.value();
        QGroupBox *target = nullptr;
        for (QGroupBox *g : window_.findChildren<QGroupBox *>(it.key()))
            if (g != waiting)
                target = g;
        auto *from = static_cast<QGridLayout *>(waiting->layout());
        if (!target || !target->layout()) {
            // No component built that frame: the rows stay reachable below the inputs.
            waiting->setObjectName(it.key());
            inputsColumn_->addWidget(waiting);
            continue;
        }
        auto *grid = new QGridLayout;
        if (auto *column = qobject_cast<QBoxLayout *>(target->layout()))
            column->addLayout(grid);
        else if (auto *outer = qobject_cast<QGridLayout *>(target->layout()))
            outer->addLayout(grid, outer->rowCount(), 0, 1, qMax(1, outer->columnCount()));
        // Each control keeps its line and column; a control hidden on purpose stays hidden.
        while (from->count() > 0) {
            int row = 0, column = 0, rows = 0, columns = 0;
            from->getItemPosition(0, &row, &column, &rows, &columns);
            QLayoutItem *item = from->takeAt(0);
            if (QWidget *w = item->widget())
                grid->addWidget(w, row, column, rows, columns);
            delete item;
        }
        frames_.insert(it.key(), target);
        delete waiting;
    }
    componentFrameRows_.clear();
}

bool WindowLayout::placesButton(const QString &name) const
{
    return std::any_of(spec_.layout.cbegin(), spec_.layout.cend(), [&name](const Placement &p) {
        return (p.kind == Placement::Kind::Buttons || p.kind == Placement::Kind::ButtonStack) && p.buttons.contains(name);
    });
}

bool WindowLayout::placesBlock(Placement::Kind kind, const QString &name, int number) const
{
    for (const Placement &p : spec_.layout)
        if (p.kind == kind && ((kind != Placement::Kind::Frame && kind != Placement::Kind::Beside) || p.name == name)
            && (kind != Placement::Kind::Component || p.component == number)
            && (kind != Placement::Kind::Row || p.row == number))
            return true;
    return false;
}

namespace {

// The columns of one page (or the window's body): bands one under the other, each band a
// row of independent columns; a block spanning columns is a band of its own.
class PlacedColumns {
public:
    explicit PlacedColumns(QVBoxLayout *bands) : bands_(bands) {}

    // A block drawn across the columns it spans, edge to edge, is as wide as they stand: of
    // the band it closes, else of the one it opens.
    struct Across {
        QLayoutItem *item;
        QGridLayout *band;
        int first;
        int span;
    };

    void add(const PlacedBlock &p, QLayoutItem *item, bool across = false)
    {
        if (p.span > 1) {
            QGridLayout *closed = band_;
            band_ = nullptr;
            auto *band = newBand();
            band->addItem(item, 0, p.column, 1, p.span);
            band_ = nullptr;
            if (across)
                across_ << Across{item, closed, p.column, p.span};
            return;
        }
        column(p.column)->addItem(item);
    }
    const QList<Across> &across() const { return across_; }
    // The band of the block just added.
    QGridLayout *lastBand() const { return grids_.last(); }
    // Room over the block about to be added: in its column, or between the bands for a
    // block spanning columns. Of no height until the gap it keeps is set.
    std::pair<QBoxLayout *, QSpacerItem *> roomOver(const PlacedBlock &p)
    {
        auto *room = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
        QBoxLayout *holder = p.span > 1 ? static_cast<QBoxLayout *>(bands_) : column(p.column);
        holder->addItem(room);
        return {holder, room};
    }
    // The block just added stands at its page's right edge: its column takes the width the
    // page has beyond the band's blocks, instead of the room at the band's right.
    void reachEdge(const PlacedBlock &p)
    {
        if (p.span > 1)
            edges_.insert(grids_.last(), p.column + p.span - 1);
        else
            edges_.insert(band_, p.column);
    }
    void stretch(const PlacedBlock &p)
    {
        column(p.column)->addStretch(1);
        stretched_.insert(column(p.column));
    }
    // Every column's blocks stand at its top, unless a stretch of its own says otherwise; a
    // column so placed leaves no gap under its last block. Every block stands at its own
    // size, so the width a band leaves of its page or frame stays at its right.
    void finish()
    {
        for (QVBoxLayout *c : std::as_const(columns_))
            if (!stretched_.contains(c))
                c->setAlignment(Qt::AlignTop);
        for (QGridLayout *band : std::as_const(grids_)) {
            if (edges_.contains(band))
                band->setColumnStretch(edges_.value(band), 1);
            else
                band->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Fixed), 0, band->columnCount());
        }
    }

private:
    QGridLayout *newBand()
    {
        auto *band = new QGridLayout;
        band->setContentsMargins(0, 0, 0, 0);
        bands_->addLayout(band);
        grids_ << band;
        return band;
    }
    QVBoxLayout *column(int c)
    {
        if (!band_) {
            band_ = newBand();
            columnOf_.clear();
            // A block across the columns that closed no band takes those this one opens.
            for (Across &a : across_)
                if (!a.band)
                    a.band = band_;
        }
        if (!columnOf_.contains(c)) {
            auto *v = new QVBoxLayout;
            v->setContentsMargins(0, 0, 0, 0);
            band_->addLayout(v, 0, c);
            columnOf_.insert(c, v);
            columns_ << v;
        }
        return columnOf_.value(c);
    }

    QVBoxLayout *bands_;
    QGridLayout *band_ = nullptr;
    QList<QGridLayout *> grids_;
    QHash<int, QVBoxLayout *> columnOf_;
    QList<QVBoxLayout *> columns_;
    QSet<QVBoxLayout *> stretched_;
    QList<Across> across_;
    QHash<QGridLayout *, int> edges_;
};

// The designs leave 105 to 225 twips between buttons side by side.
constexpr int ButtonGapTwips = 120;

// A button as the designs draw it: 375 twips tall.
constexpr int ButtonHeightTwips = 375;

// A layout whose gaps the design gives (a stack of buttons): tightening leaves them.
constexpr char KeepsGapsProperty[] = "keepsDesignGaps";

// A label placed with a rectangle stands at least as wide as the design draws it, wider only
// as its text needs: a verdict or sentence written into it later wraps, if at all, in that
// width and not in the width of its longest word. A row's rectangle is its line's: the line
// takes the width, and its label what the caption leaves of it.
void takeDesignWidth(QWidget *placed, QLabel *label, const QRect &design)
{
    const int drawn = platform::twipsToPixels(design.width());
    if (!placed || !label || drawn == 0)
        return;
    placed->setMinimumWidth(qMax(placed->minimumWidth(), drawn));
    if (const std::optional<GridCell> cell = placed == label ? std::nullopt : gridCellOf(label))
        cell->grid->setColumnStretch(cell->column + cell->columns - 1, 1);
}

// The width a button's caption needs: its text between the button's frame and margins,
// without the floor some styles put under every button with a text.
int captionNeeds(const QPushButton *b)
{
    const QStyle *style = b->style();
    return b->fontMetrics().horizontalAdvance(b->text())
           + 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) + style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b));
}

// A row whose design gives its buttons' widths: each stands as wide as drawn, wider only as
// its caption needs, and the row's gaps are the design's, the rectangle's room beside the
// buttons spread evenly between them, so each button's left stands where the design puts it
// from the row's edge. A row whose buttons spread across their frame keeps its own rooms
// between them.
void holdDrawnWidths(const Placement &p, QBoxLayout *row, bool spreadAcross)
{
    if (p.buttonWidths.size() != p.buttons.size())
        return;
    int drawn = 0;
    for (qsizetype k = 0; k < p.buttons.size(); ++k) {
        drawn += p.buttonWidths.at(k);
        for (int i = 0; i < row->count(); ++i)
            if (auto *b = qobject_cast<QPushButton *>(row->itemAt(i)->widget()); b && b->objectName() == p.buttons.at(k)) {
                const int width = platform::twipsToPixels(p.buttonWidths.at(k));
                // A button of the window's own gets its caption later: it only grows to it.
                if (b->text().isEmpty())
                    b->setMinimumWidth(width);
                else
                    b->setFixedWidth(qMax(captionNeeds(b), width));
            }
    }
    if (spreadAcross || p.buttons.size() < 2 || p.design.isNull())
        return;
    const int gap = (p.design.width() - drawn) / int(p.buttons.size() - 1);
    row->setSpacing(qMax(row->spacing(), platform::twipsToPixels(gap)));
}

// A block held at its design's width that may grow across, never narrower than held.
void growAcross(QWidget *block)
{
    QSizePolicy policy = block->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Minimum);
    block->setSizePolicy(policy);
}

} // namespace

void WindowLayout::findPageEdges()
{
    // A block held at its own size (a sketch) cannot follow the edge: the edge of its page
    // stays where it holds it, and the blocks drawn there with it stay too (a frame's blocks
    // reach the edge only through their frame, on its page).
    heldPageEdges_.clear();
    for (const Placement &p : spec_.layout)
        if (const QWidget *w = blockOf(p); w && w->maximumWidth() < QWIDGETSIZE_MAX && reachesPageEdge(spec_.layout, spec_.pages, p))
            heldPageEdges_.insert(p.page);
}

bool WindowLayout::atPageEdge(const Placement &p) const
{
    return !heldPageEdges_.contains(p.page) && reachesPageEdge(spec_.layout, spec_.pages, p);
}

void WindowLayout::arrangePlacements()
{
    if (spec_.layout.isEmpty())
        return;
    findPageEdges();
    auto *outer = static_cast<QVBoxLayout *>(window_.layout());
    QHash<QString, std::shared_ptr<PlacedColumns>> pages;
    // A control beside a row's box takes that row's line; the other blocks stack, in the
    // order the design's rectangles put them.
    QList<Placement> designed, beside;
    for (const Placement &p : spec_.layout)
        (p.kind == Placement::Kind::Beside ? beside : designed) << p;
    placeBesideBoxes(beside);
    const QList<PlacedBlock> placed = placementsOfDesign(designed);
    QList<Placement> stacked;
    for (const PlacedBlock &p : placed)
        stacked << p.block;
    const auto columnsOf = [&](qsizetype i) -> PlacedColumns & {
        const Placement &p = stacked.at(i);
        const QString &page = p.page;
        // A block drawn at its frame's top stands above the frame's rows, the others below
        // them; where the design leaves the frame's left to its rows, beside them.
        const bool besideRows = standsBesideRows(stacked, i);
        const bool heads = !besideRows && headsItsFrame(stacked, i);
        auto &c = pages[p.within.isEmpty() ? page : QLatin1Char(besideRows ? '>' : heads ? '^' : '/') + p.within];
        if (!c) {
            auto *bands = new QVBoxLayout;
            if (QGroupBox *frame = frames_.value(p.within)) {
                auto *grid = static_cast<QGridLayout *>(frame->layout());
                if (besideRows) {
                    // Right of every column the rows take, from their first line down; a line
                    // under the rows takes what the blocks need beyond them, so the rows keep
                    // their spacing.
                    const int lines = grid->count() ? grid->rowCount() : 0;
                    grid->addLayout(bands, 0, grid->columnCount(), lines + 1, 1);
                    grid->setRowStretch(lines, 1);
                } else if (heads) {
                    moveGridLinesDown(grid, 0);
                    grid->addLayout(bands, 0, 0, 1, qMax(3, grid->columnCount()));
                } else {
                    grid->addLayout(bands, grid->count() ? grid->rowCount() : 0, 0, 1, qMax(3, grid->columnCount()));
                }
            } else if (pages_ && spec_.pages.contains(page)) {
                QGridLayout *grid = pageGrid(page);
                // A page's blocks fill its width, as its design draws it.
                grid->setAlignment(Qt::AlignTop);
                grid->addLayout(bands, grid->count() ? grid->rowCount() : 0, 0, 1, qMax(3, grid->columnCount()));
            } else {
                // The body: above the pages, or above the common column of a window without pages.
                outer->insertLayout(pages_ ? outer->indexOf(pages_) : 0, bands);
            }
            c = std::make_shared<PlacedColumns>(bands);
        }
        return *c;
    };
    const auto holder = [this](const Placement &p) -> QWidget * {
        if (QGroupBox *frame = frames_.value(p.within))
            return frame;
        return pages_ && spec_.pages.contains(p.page) ? pageGrid(p.page)->parentWidget() : &window_;
    };
    // The blocks join their holders in the order the description lists them, whatever order
    // they stand in: a window's own list is then found by its name before a component's
    // hidden list of the same name listed after it.
    for (const Placement &p : spec_.layout)
        if (QWidget *w = blockOf(p)) {
            const bool shown = !w->isHidden() || w == headerFrame_;
            w->setParent(holder(p));
            w->setVisible(shown && (w != headerFrame_ || spec_.keepsProjects()));
            if (p.kind != Placement::Kind::Row)
                holdDesignedSize(w, p.design);
            if (atPageEdge(p))
                growAcross(w);
        }
    for (qsizetype i = 0; i < placed.size(); ++i) {
        const Placement &p = stacked.at(i);
        PlacedColumns &columns = columnsOf(i);
        QWidget *w = blockOf(p);
        switch (p.kind) {
        case Placement::Kind::Header:
        case Placement::Kind::Frame:
        case Placement::Kind::Component:
        case Placement::Kind::Row:
        case Placement::Kind::Beside: break; // the rows' lines hold those, as placed above
        case Placement::Kind::Slot: {
            w = new QWidget(holder(p));
            w->setObjectName(p.name);
            auto *holder = new QVBoxLayout(w);
            holder->setContentsMargins(0, 0, 0, 0);
            slots_.insert(p.name, w);
            holdDesignedSize(w, p.design);
            if (atPageEdge(p))
                growAcross(w);
            break;
        }
        case Placement::Kind::Buttons:
        case Placement::Kind::ButtonStack: {
            const PlacedButtons buttons = placeButtons(stacked, i, placed.at(i).span, holder(p));
            // A gap the design draws between the frame over the row and the row is kept: the
            // results frame of a flow window stands clear of Save, Report and Calculate.
            if (const int gap = gapOverButtons(stacked, i); gap > 0) {
                const auto [column, room] = columns.roomOver(placed.at(i));
                keptGaps_ << KeptGap{column, room, platform::twipsToPixels(gap)};
            }
            columns.add(placed.at(i), buttons.item, buttons.across);
            if (p.within.isEmpty())
                inBands_ << InBand{nullptr, columns.lastBand(), placed.at(i).column, placed.at(i).span};
            if (atPageEdge(p))
                columns.reachEdge(placed.at(i));
            // The note under the buttons follows the row of Calculate, wrapped within the
            // row's width: a width of its own keeps its height from changing as it shows.
            if (p.kind == Placement::Kind::Buttons && buttonsNote_ && p.buttons.contains(spec_.buttons.calculate)) {
                buttonsNote_->setParent(holder(p));
                buttonsNote_->setFixedWidth(buttons.row->sizeHint().width());
                columns.add(placed.at(i), new QWidgetItem(buttonsNote_));
            }
            continue;
        }
        case Placement::Kind::Stretch: columns.stretch(placed.at(i)); continue;
        }
        if (!w)
            continue; // a frame or component this window does not build
        if (p.kind == Placement::Kind::Row)
            takeDesignWidth(w, qobject_cast<QLabel *>(pick(p.row)), p.design);
        auto *item = new QWidgetItem(w);
        // A block held at its own width stands at its column's left; unaligned, the narrowest
        // such block of a column would bound the column's width, and squeeze the others. One
        // at its page's right edge takes its column's width, up to that edge.
        const bool edge = atPageEdge(p);
        if (!p.design.isNull() && !edge)
            item->setAlignment(Qt::AlignLeft);
        // A gap the design draws between a row of buttons and the frame under it is kept as
        // well: the PE collapse window's table stands clear of its buttons.
        if (const int gap = gapUnderButtons(stacked, i); gap > 0) {
            const auto [column, room] = columns.roomOver(placed.at(i));
            keptGaps_ << KeptGap{column, room, platform::twipsToPixels(gap)};
        }
        columns.add(placed.at(i), item, drawnAcross(stacked, i));
        if (p.within.isEmpty())
            inBands_ << InBand{w, columns.lastBand(), placed.at(i).column, placed.at(i).span};
        if (edge)
            columns.reachEdge(placed.at(i));
    }
    for (auto &c : pages) {
        c->finish();
        for (const PlacedColumns::Across &a : c->across()) {
            if (!a.band)
                continue;
            AcrossColumns across{a.item->widget(), {}, a.band, a.first, a.span};
            for (const ButtonRow &r : std::as_const(buttonRows_))
                if (r.row == a.item->layout())
                    across.row = r;
            if (across.block || across.row.row)
                across_ << across;
        }
    }
    // A new parent sends controls to the end of the Tab chain: the opening sets the chain
    // once every block stands where it belongs (framework/tab_chain.h).
}

WindowLayout::PlacedButtons WindowLayout::placeButtons(const QList<Placement> &stacked, qsizetype index, int span, QWidget *holder)
{
    const Placement &p = stacked.at(index);
    const bool stack = p.kind == Placement::Kind::ButtonStack;
    QBoxLayout *row = stack ? static_cast<QBoxLayout *>(new QVBoxLayout) : new QHBoxLayout;
    // A row drawn flush with a frame of its column keeps its first button at the
    // frame's left edge, its last at its right edge, as wide as the frame grows.
    const FlushEdges flush = stack ? FlushEdges{} : buttonsFlush(stacked, index);
    // The room the row leaves beside its buttons: at their left unless they stand at
    // the left edge, between them where they stand at both. A row at a frame's edge is
    // widened through it to the frame's width, a row across columns to theirs.
    QList<QSpacerItem *> rooms;
    const auto addRoom = [&] {
        rooms << new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
        row->addItem(rooms.last());
    };
    if (!stack) {
        // The gap the designs leave between buttons side by side, of its own: a
        // column's spacing inherited through a band's grid is none, and they would touch.
        row->setSpacing(platform::twipsToPixels(ButtonGapTwips));
        if (!flush.left)
            addRoom();
    }
    for (const QString &name : p.buttons) {
        if (flush.left && flush.right && row->count() > 0)
            addRoom();
        // A button no reaction or calculation makes is the window's own: it stands
        // here, and the window gives it its caption and its click.
        if (!buttons_.contains(name)) {
            auto *own = new QPushButton(&window_);
            own->setObjectName(name);
            buttons_.insert(name, own);
        }
        if (QPushButton *b = buttons_.value(name)) {
            if (QWidget *parent = b->parentWidget(); parent && parent->layout())
                parent->layout()->removeWidget(b);
            b->setParent(holder);
            row->addWidget(b);
        }
    }
    if (flush.left && !flush.right)
        addRoom();
    if (!stack)
        holdDrawnWidths(p, row, flush.left && flush.right);
    const bool atEdge = flush.left || flush.right;
    for (qsizetype at = 0; !stack && at < spec_.layout.size(); ++at)
        if (const Placement &q = spec_.layout.at(at); q.kind == p.kind && q.page == p.page && q.within == p.within
                                                       && q.buttons == p.buttons && q.design == p.design)
            buttonRows_.insert(at, ButtonRow{row, atEdge ? rooms : QList<QSpacerItem *>()});

    if (stack) {
        // The buttons as far apart, top to top, as the design draws them within the
        // stack's rectangle (375 twips each, evenly spread), however tall a button stands.
        const int count = int(p.buttons.size());
        if (count > 1 && !p.design.isNull()) {
            const int pitch = platform::twipsToPixels((p.design.height() - ButtonHeightTwips) / (count - 1));
            const int button = buttons_.value(p.buttons.first()) ? buttons_.value(p.buttons.first())->sizeHint().height() : 0;
            row->setSpacing(qMax(platform::twipsToPixels(ButtonGapTwips) / 2, pitch - button));
            row->setProperty(KeepsGapsProperty, true);
        }
        // At the column's right too, every button as wide as the widest caption needs.
        auto *right = new QHBoxLayout;
        right->addStretch(1);
        right->addLayout(row);
        return {right, row, false};
    }
    if (atEdge && span == 1 && !atPageEdge(p)) {
        // Flush with a frame of its column, the row is as wide as that frame and
        // stands at its left: a wider block of the column spreads it no further.
        auto *line = new QHBoxLayout;
        line->setSpacing(0);
        line->addLayout(row);
        line->addStretch(1);
        return {line, row, false};
    }
    return {row, row, atEdge};
}

QWidget *WindowLayout::blockOf(const Placement &p) const
{
    switch (p.kind) {
    case Placement::Kind::Header: return headerFrame_;
    case Placement::Kind::Frame: return frames_.value(p.name);
    case Placement::Kind::Component: return callbacks_.componentWidget(p.component);
    case Placement::Kind::Slot: return slots_.value(p.name);
    // The line buildLayout made for the row: its caption's holder.
    case Placement::Kind::Row: {
        QLabel *l = caption(p.row);
        return l ? l->parentWidget() : nullptr;
    }
    default: return nullptr;
    }
}

// Frames drawn flush one under another read as one column: the lists beside their boxes share
// the widest list's width, so they start at one left edge, and a row on a line of its own
// among them (a subtotal between the modifiers' frames) stands with its box under theirs, its
// line as wide as the frames and inset as their rows are.
QList<QWidget *> WindowLayout::lineUpColumnsOfRun(const QList<qsizetype> &run)
{
    QList<QGridLayout *> grids;
    QList<QWidget *> lines;
    const QGroupBox *frame = nullptr;
    for (qsizetype i : run) {
        const Placement &p = spec_.layout.at(i);
        QWidget *w = p.kind == Placement::Kind::Frame || p.kind == Placement::Kind::Row ? blockOf(p) : nullptr;
        auto *grid = w ? qobject_cast<QGridLayout *>(w->layout()) : nullptr;
        if (!grid)
            continue;
        grids << grid;
        if (p.kind == Placement::Kind::Row)
            lines << w;
        else if (!frame)
            frame = qobject_cast<const QGroupBox *>(w);
    }
    if (!frame)
        return {};
    QList<QWidget *> lists;
    int listWidth = 0;
    for (QGridLayout *grid : std::as_const(grids))
        for (int r = 0; r < grid->rowCount(); ++r)
            if (QLayoutItem *beside = grid->itemAtPosition(r, 1); beside && qobject_cast<QComboBox *>(beside->widget())) {
                lists << beside->widget();
                listWidth = qMax(listWidth, beside->widget()->sizeHint().width());
            }
    for (QWidget *l : std::as_const(lists))
        sizes_.setMinimumWidth(l, listWidth);
    const QMargins inset = frame->contentsMargins() + frame->layout()->contentsMargins();
    for (QWidget *line : std::as_const(lines))
        sizes_.setMargins(line->layout(), QMargins(inset.left(), 0, inset.right(), 0));
    return lines;
}

void WindowLayout::lineUpFlushRuns()
{
    for (const QList<qsizetype> &run : flushRuns(spec_.layout)) {
        QList<QWidget *> blocks = lineUpColumnsOfRun(run);
        // The lines and frames measured with their lists as wide as the run's widest.
        const int width = sizes_.measured([&] {
            int widest = 0;
            for (QWidget *line : std::as_const(blocks))
                widest = std::max(widest, line->sizeHint().width());
            for (qsizetype i : run) {
                const Placement &p = spec_.layout.at(i);
                // A row of buttons flush with frames widens them to what its buttons need.
                if (const ButtonRow row = buttonRows_.value(i); row.row) {
                    widest = std::max(widest, row.buttonsWidth());
                    continue;
                }
                QWidget *w = p.kind == Placement::Kind::Row ? nullptr : blockOf(p);
                if (!w)
                    continue;
                blocks << w;
                widest = std::max(widest, w->sizeHint().expandedTo(w->minimumSizeHint()).expandedTo(w->minimumSize()).width());
            }
            return widest;
        });
        for (QWidget *w : std::as_const(blocks))
            sizes_.setMinimumWidth(w, width);
    }
}

WindowLayout::FrameAtEdges WindowLayout::frameAtEdgesOf(qsizetype placement) const
{
    const ButtonRow row = buttonRows_.value(placement);
    if (row.rooms.isEmpty() || std::any_of(across_.cbegin(), across_.cend(), [&](const AcrossColumns &a) { return a.row.row == row.row; }))
        return {};
    const Placement &p = spec_.layout.at(placement);
    FrameAtEdges found;
    int nearest = 0;
    for (const Placement &q : spec_.layout) {
        QWidget *block = q.kind == Placement::Kind::Frame || q.kind == Placement::Kind::Component || q.kind == Placement::Kind::Slot
                                 || q.kind == Placement::Kind::Header
                             ? blockOf(q)
                             : nullptr;
        const FlushEdges shared = block && q.page == p.page && q.within == p.within ? flushEdges(p.design, q.design) : FlushEdges{};
        const int distance = std::max(p.design.y() - q.design.bottom(), q.design.y() - p.design.bottom());
        if ((shared.left || shared.right) && (!found.frame || distance < nearest)) {
            found = {block, shared};
            nearest = distance;
        }
    }
    return found;
}

void WindowLayout::widenFramesToButtons()
{
    for (auto it = buttonRows_.cbegin(); it != buttonRows_.cend(); ++it)
        if (const FrameAtEdges at = frameAtEdgesOf(it.key()); at.frame && at.edges.right) {
            const int buttons = it.value().buttonsWidth();
            if (buttons > willHaveWidth(at.frame))
                sizes_.setMinimumWidth(at.frame, buttons);
        }
}

void WindowLayout::widenAcross()
{
    for (const AcrossColumns &a : std::as_const(across_)) {
        // The columns as wide as the frames in them will stand.
        const auto [width, spanned] = sizes_.measured([&a] {
            int columns = 0;
            int spanned = 0;
            for (int c = a.first; c < a.first + a.span; ++c)
                if (QLayoutItem *column = a.band->itemAtPosition(0, c)) {
                    column->invalidate();
                    columns += column->sizeHint().width();
                    ++spanned;
                }
            return std::pair{columns, spanned};
        });
        const int across = width + qMax(0, a.band->horizontalSpacing()) * qMax(0, spanned - 1);
        if (a.block && across > sizes_.minimumWidth(a.block))
            sizes_.setMinimumWidth(a.block, across);
        if (a.row.row && !a.row.rooms.isEmpty())
            a.row.widen(sizes_, across, QSizePolicy::MinimumExpanding);
    }
}

void WindowLayout::widenRowsToFrames()
{
    for (auto it = buttonRows_.cbegin(); it != buttonRows_.cend(); ++it)
        if (const FrameAtEdges at = frameAtEdgesOf(it.key()); at.frame) {
            const ButtonRow &row = it.value();
            row.row->invalidate();
            const int width = willHaveWidth(at.frame);
            // At the page's edge the frame grows with the page, and the row with it.
            row.widen(sizes_, qMax(width, row.buttonsWidth()),
                      atPageEdge(spec_.layout.at(it.key())) ? QSizePolicy::MinimumExpanding : QSizePolicy::Fixed);
        }
}

int WindowLayout::ButtonRow::buttonsWidth() const
{
    row->invalidate();
    int width = row->sizeHint().width();
    for (QSpacerItem *room : rooms)
        width -= room->sizeHint().width();
    return width;
}

void WindowLayout::ButtonRow::widen(LayoutSizes &sizes, int width, QSizePolicy::Policy policy) const
{
    const int spare = qMax(0, width - buttonsWidth());
    for (qsizetype i = 0; i < rooms.size(); ++i)
        sizes.setRoom(row, rooms[i], {spare / int(rooms.size()) + (i == rooms.size() - 1 ? spare % int(rooms.size()) : 0), 0},
                      policy, QSizePolicy::Minimum);
}

int WindowLayout::willHaveWidth(QWidget *block) const
{
    return sizes_.measured([block] { return block->sizeHint().expandedTo(block->minimumSize()).width(); });
}

void WindowLayout::holdDesignedSize(QWidget *block, const QRect &design)
{
    if (design.isNull())
        return;
    block->setMinimumSize(platform::twipsToPixels(design.width()), platform::twipsToPixels(design.height()));
    block->setProperty(DesignedHeightProperty, true);
    // Whatever else the block's policy says (room kept while hidden) stays.
    QSizePolicy policy = block->sizePolicy();
    policy.setHorizontalPolicy(design.width() ? QSizePolicy::Fixed : policy.horizontalPolicy());
    policy.setVerticalPolicy(QSizePolicy::Fixed);
    block->setSizePolicy(policy);
}

void WindowLayout::placeBesideBoxes(const QList<Placement> &beside)
{
    struct Set {
        QWidget *control;
        int line;
        QRect design;
    };
    QHash<QGridLayout *, QList<Set>> byGrid;
    QList<QGridLayout *> grids;
    for (const Placement &p : beside) {
        QLineEdit *host = box(p.row);
        const std::optional<GridCell> cell = gridCellOf(host);
        QWidget *control = besideControl(p.name);
        if (!cell || !control)
            continue;
        QGridLayout *grid = cell->grid;
        const int line = cell->row;
        if (QWidget *parent = control->parentWidget(); parent && parent->layout())
            parent->layout()->removeWidget(control);
        if (control->parentWidget() != host->parentWidget())
            control->setParent(host->parentWidget());
        if (!grids.contains(grid))
            grids << grid;
        byGrid[grid] << Set{control, line, p.design};
    }
    for (QGridLayout *grid : std::as_const(grids)) {
        const QList<Set> &sets = byGrid.value(grid);
        QList<QRect> designs;
        for (const Set &s : sets)
            designs << s.design;
        const QList<int> columns = besideColumns(designs);
        // After every column the frame's rows take.
        const int first = grid->columnCount();
        for (qsizetype i = 0; i < sets.size(); ++i) {
            const int column = first + columns.at(i);
            grid->addWidget(sets[i].control, sets[i].line, column, Qt::AlignLeft | Qt::AlignVCenter);
            const int drawn = sets[i].design.isNull() ? 0 : platform::twipsToPixels(sets[i].design.width());
            grid->setColumnMinimumWidth(column, qMax(grid->columnMinimumWidth(column), drawn));
            takeDesignWidth(sets[i].control, qobject_cast<QLabel *>(sets[i].control), sets[i].design);
        }
    }
}

// A row's control, whose own caption then stays away (the host's names the line), or a
// button of the window's own, made here for the window to give its caption and click.
QWidget *WindowLayout::besideControl(const QString &name)
{
    if (name.isEmpty())
        return nullptr;
    for (auto it = rows_.cbegin(); it != rows_.cend(); ++it)
        if (it->control && it->control->objectName() == name) {
            if (it->caption)
                it->caption->hide();
            return it->control;
        }
    if (!buttons_.contains(name)) {
        auto *own = new QPushButton(&window_);
        own->setObjectName(name);
        buttons_.insert(name, own);
    }
    return buttons_.value(name);
}

void WindowLayout::tightenLayouts()
{
    const QList<QLayout *> layouts = window_.findChildren<QLayout *>();
    for (QLayout *l : layouts) {
        // Buttons in a row keep their gaps.
        if (auto *grid = qobject_cast<QGridLayout *>(l))
            grid->setVerticalSpacing(2);
        else if (qobject_cast<QVBoxLayout *>(l) && !l->property(KeepsGapsProperty).toBool())
            l->setSpacing(qMin(l->spacing(), 4));
        if (qobject_cast<QGroupBox *>(l->parentWidget()) && l->parentWidget()->layout() == l)
            l->setContentsMargins(6, 4, 6, 4);
    }
    // The header draws its boxes close to its edges: from the project box's top to the notes'
    // foot all but 6 px of its height.
    headerFrame_->layout()->setContentsMargins(6, 0, 6, 0);
    // What each holder took of a frame's size before its gaps were tightened is dropped and
    // taken again. A frame on a page behind the first lays itself out only once shown: until
    // then the window, as tall as its tallest page, kept the wider gaps of an option pair's
    // frame within it, 12 px too tall, and shrank when the page came forward or a Calculate
    // laid it out again.
    for (QLayout *l : layouts) {
        if (QWidget *holder = l->parentWidget(); holder && holder->layout() == l)
            holder->updateGeometry();
        l->invalidate();
    }
}

void WindowLayout::placeBuilt()
{
    placeInComponentFrames();
    placeRows();
    arrangePlacements();
}

void WindowLayout::placeBeforeTexts()
{
    sizes_.clear();
    leaveRoomForSymbols();
    // Once every frame is built, the window's own too.
    tightenLayouts();
    keepDrawnGaps();
    holdWrittenLabels();
}

void WindowLayout::placeAfterTexts()
{
    lineUpFlushRuns();
    widenFramesToButtons();
    // The header across the inputs and the results as wide as the columns stand once lined
    // up: no notch at its end.
    widenAcross();
    widenRowsToFrames();
    sizes_.apply();
    offerAreaFitting();
}

void WindowLayout::keepDrawnGaps()
{
    // The column's spacing stands between the frame and the row besides the room.
    for (const KeptGap &g : std::as_const(keptGaps_))
        sizes_.setRoom(g.column, g.room, {0, qMax(0, g.pixels - qMax(0, g.column->spacing()))}, QSizePolicy::Minimum,
                       QSizePolicy::Fixed);
}
