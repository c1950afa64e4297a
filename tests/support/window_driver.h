#pragma once
// Driving a calculator window as a user does: typing into its boxes, reading what they show.
#include <QLineEdit>
#include <QStringList>

#include "framework/calculator_window.h"

// Types the texts into Text1(0), Text1(1), ... in order.
inline void typeInto(CalculatorWindow *w, const QStringList &texts)
{
    for (int i = 0; i < texts.size(); ++i)
        w->box(i)->setText(texts[i]);
}

// What Text1(from) to Text1(to) show.
inline QStringList boxTexts(const CalculatorWindow *w, int from, int to)
{
    QStringList t;
    for (int i = from; i <= to; ++i)
        t << w->box(i)->text();
    return t;
}

// What the listed boxes show; "<none>" for a box the window lacks.
inline QStringList boxTexts(const CalculatorWindow *w, const QList<int> &boxes)
{
    QStringList t;
    for (int i : boxes)
        t << (w->box(i) ? w->box(i)->text() : QStringLiteral("<none>"));
    return t;
}
