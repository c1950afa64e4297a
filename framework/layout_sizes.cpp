#include "framework/layout_sizes.h"

#include <QLayout>
#include <QSpacerItem>
#include <QWidget>

void LayoutSizes::setMinimumWidth(QWidget *widget, int width)
{
    if (!widths_.contains(widget))
        widthOrder_ << widget;
    widths_.insert(widget, width);
}

void LayoutSizes::setMinimumHeight(QWidget *widget, int height)
{
    if (!heights_.contains(widget))
        heightOrder_ << widget;
    heights_.insert(widget, height);
}

void LayoutSizes::setMargins(QLayout *layout, const QMargins &margins)
{
    if (!margins_.contains(layout))
        marginOrder_ << layout;
    margins_.insert(layout, margins);
}

void LayoutSizes::setRoom(QLayout *layout, QSpacerItem *room, QSize size, QSizePolicy::Policy horizontal,
                          QSizePolicy::Policy vertical)
{
    if (!rooms_.contains(room))
        roomOrder_ << room;
    rooms_.insert(room, Room{layout, room, size, horizontal, vertical});
}

int LayoutSizes::minimumWidth(const QWidget *widget) const { return widths_.value(widget, widget->minimumWidth()); }

LayoutSizes::Saved LayoutSizes::set() const
{
    Saved own;
    for (QLayout *l : marginOrder_) {
        own.margins << std::pair{l, l->contentsMargins()};
        l->setContentsMargins(margins_.value(l));
    }
    for (QSpacerItem *s : roomOrder_) {
        const Room &r = rooms_.value(s);
        const QSizePolicy policy = s->sizePolicy();
        own.rooms << Room{r.layout, s, s->sizeHint(), policy.horizontalPolicy(), policy.verticalPolicy()};
        s->changeSize(r.size.width(), r.size.height(), r.horizontal, r.vertical);
        r.layout->invalidate();
    }
    for (QWidget *w : widthOrder_) {
        own.widths << std::pair{w, w->minimumWidth()};
        w->setMinimumWidth(widths_.value(w));
    }
    for (QWidget *w : heightOrder_) {
        own.heights << std::pair{w, w->minimumHeight()};
        w->setMinimumHeight(heights_.value(w));
    }
    return own;
}

void LayoutSizes::restore(const Saved &own)
{
    for (const auto &[w, height] : own.heights)
        w->setMinimumHeight(height);
    for (const auto &[w, width] : own.widths)
        w->setMinimumWidth(width);
    for (const Room &r : own.rooms) {
        r.room->changeSize(r.size.width(), r.size.height(), r.horizontal, r.vertical);
        r.layout->invalidate();
    }
    for (const auto &[l, margins] : own.margins)
        l->setContentsMargins(margins);
}

void LayoutSizes::clear() { *this = LayoutSizes(); }
