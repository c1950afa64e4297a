#pragma once
// Where a control stands in its window, to compare the places of frames and buttons.
#include <QGroupBox>
#include <QRect>
#include <QStringList>
#include <QWidget>

inline QRect placeIn(const QWidget *window, const QWidget *control)
{
    return QRect(control->mapTo(window, QPoint()), control->size());
}

// What is wrong with a control's frame: it must stand in `frame` and in none of the window's
// other `frames`, all of which must exist. Empty where it does.
inline QString frameFault(const QWidget *window, const QString &control, const QString &frame, const QStringList &frames)
{
    const QWidget *c = window->findChild<QWidget *>(control);
    if (!c)
        return control + QStringLiteral(" missing");
    for (const QString &name : frames) {
        const QGroupBox *f = window->findChild<QGroupBox *>(name);
        if (!f)
            return name + QStringLiteral(" missing");
        if (f->isAncestorOf(c) != (name == frame))
            return control + (name == frame ? QStringLiteral(" outside ") : QStringLiteral(" inside ")) + name;
    }
    return {};
}
