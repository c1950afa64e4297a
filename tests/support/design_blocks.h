#pragma once
// The blocks of a window's design as the window shows them: their names, their widgets and
// where they stand, and the design's own measures of its rectangles.
#include <QRect>
#include <QString>
#include <algorithm>

#include "framework/calculator_window.h"
#include "framework/window_component.h"
#include "tests/support/window_geometry.h"

namespace design_blocks {

// The design's blocks are seldom aligned to the twip: two blocks closer than this on an edge
// stand side by side or one under the other (the layout engine's own slack).
constexpr int Slack = 120;

inline bool designed(const CalculatorSpec &spec)
{
    return std::any_of(spec.layout.cbegin(), spec.layout.cend(), [](const Placement &p) { return !p.design.isNull(); });
}

inline QString nameOf(const Placement &p)
{
    switch (p.kind) {
    case Placement::Kind::Header: return QStringLiteral("the header");
    case Placement::Kind::Component: return QStringLiteral("component %1").arg(p.component);
    case Placement::Kind::Buttons:
    case Placement::Kind::ButtonStack: return p.buttons.join(QLatin1Char('+'));
    case Placement::Kind::Row: return QStringLiteral("row %1").arg(p.row);
    default: return p.name;
    }
}

// The block's own widget: the header, a frame, a component or a holder.
inline QWidget *blockWidget(CalculatorWindow *w, const Placement &p)
{
    switch (p.kind) {
    case Placement::Kind::Header: return w->headerFrame();
    case Placement::Kind::Frame: return w->frame(p.name);
    case Placement::Kind::Component: return w->component(p.component) ? w->component(p.component)->widget() : nullptr;
    case Placement::Kind::Slot: return w->slot(p.name);
    default: return nullptr;
    }
}

// Where the window shows the block, in the window's coordinates; empty where it shows none.
inline QRect shownAt(CalculatorWindow *w, const Placement &p)
{
    const auto at = [w](const QWidget *c) { return c && c->isVisible() ? placeIn(w, c) : QRect(); };
    switch (p.kind) {
    case Placement::Kind::Header:
    case Placement::Kind::Frame:
    case Placement::Kind::Component:
    case Placement::Kind::Slot: return at(blockWidget(w, p));
    case Placement::Kind::Buttons:
    case Placement::Kind::ButtonStack: {
        QRect all;
        for (const QString &name : p.buttons)
            all |= at(w->buttonNamed(name));
        return all;
    }
    case Placement::Kind::Row: return w->caption(p.row) ? at(w->caption(p.row)->parentWidget()) : QRect();
    case Placement::Kind::Beside: return at(w->findChild<QWidget *>(p.name));
    case Placement::Kind::Stretch: return {};
    }
    return {};
}

inline int right(const QRect &r) { return r.x() + r.width(); }
inline int bottom(const QRect &r) { return r.y() + r.height(); }
inline bool widthsOverlap(const QRect &a, const QRect &b) { return std::min(right(a), right(b)) - std::max(a.x(), b.x()) > Slack; }

} // namespace design_blocks
