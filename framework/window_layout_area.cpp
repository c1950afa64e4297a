// The window in the main window's area: fitted to the room the area leaves it, and as wide
// as its frame needs to show its whole title, its blocks sharing the width.
#include "framework/window_layout.h"

#include <QGridLayout>
#include <QHash>
#include <QLayout>
#include <QWidget>

#include "framework/window_host.h"

namespace {

// The host's question, answered by the layout of the window it stands in.
class LayoutFitting : public WindowHost::AreaFitting {
public:
    LayoutFitting(QWidget *window, WindowLayout *layout) : AreaFitting(window), layout_(layout) {}
    void fitInto(QSize room, int titleWidth) override { layout_->placeInArea(room, titleWidth); }

private:
    WindowLayout *layout_;
};

} // namespace

void WindowLayout::offerAreaFitting()
{
    // Made once the window has made its own children, so their order stays theirs.
    if (!window_.findChild<WindowHost::AreaFitting *>(QString(), Qt::FindDirectChildrenOnly))
        new LayoutFitting(&window_, this);
}

QSize WindowLayout::willHaveSize() const
{
    return sizes_.measured([this] {
        // Every layout of the window measured afresh, not from what it held before the table.
        for (QLayout *l : window_.findChildren<QLayout *>())
            l->invalidate();
        window_.layout()->invalidate();
        return window_.layout()->totalSizeHint();
    });
}

void WindowLayout::placeInArea(QSize room, int titleWidth)
{
    fitToArea(room.height());
    widenForTitle(titleWidth);
    sizes_.apply();
}

void WindowLayout::fitToArea(int height)
{
    // A design drawn taller than the area gives up the room it leaves under its blocks'
    // contents before the window would stand cut at the area's foot; then the gaps it
    // draws beside its rows of buttons.
    if (willHaveSize().height() <= height)
        return;
    for (QWidget *block : window_.findChildren<QWidget *>())
        if (block->property(DesignedHeightProperty).isValid())
            sizes_.setMinimumHeight(block, 0);
    if (willHaveSize().height() <= height)
        return;
    for (const KeptGap &g : std::as_const(keptGaps_))
        sizes_.setRoom(g.column, g.room, {0, 0}, QSizePolicy::Minimum, QSizePolicy::Fixed);
}

void WindowLayout::widenForTitle(int width)
{
    const int extra = width - willHaveSize().width();
    if (extra <= 0)
        return;
    // Each band's columns share the width evenly, the last taking what an even share leaves;
    // a block takes the shares of the columns it spans. A block held at its own width (a
    // sketch) keeps it.
    QHash<const QGridLayout *, int> columns;
    for (const InBand &b : std::as_const(inBands_))
        columns[b.band] = qMax(columns.value(b.band), b.first + b.span);
    QList<std::pair<QWidget *, int>> widened;
    for (const InBand &b : std::as_const(inBands_)) {
        if (!b.block || b.block->maximumWidth() < QWIDGETSIZE_MAX)
            continue;
        const int n = columns.value(b.band);
        int share = 0;
        for (int c = b.first; c < b.first + b.span; ++c)
            share += extra / n + (c == n - 1 ? extra % n : 0);
        widened << std::pair{b.block, willHaveWidth(b.block) + share};
    }
    for (const auto &[block, w] : std::as_const(widened))
        sizes_.setMinimumWidth(block, w);
    lineUpFlushRuns();
    widenFramesToButtons();
    widenAcross();
    widenRowsToFrames();
}
