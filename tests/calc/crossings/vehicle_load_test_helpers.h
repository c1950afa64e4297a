#pragma once
// What the wheel and track load tests share: the verdict, the bending option, the symbol
// pictures beside their captions.
#include <QAbstractButton>
#include <QLabel>
#include <QtTest>

#include "calc/crossings/vehicle_load_description.h"
#include "framework/calculator_window.h"

inline QString verdictOf(const CalculatorWindow *w) { return w->resultLabel(crossings::VerdictRow)->text(); }

inline void chooseBending(CalculatorWindow *w, bool yes) { w->option(crossings::BendingOptionRow, yes ? 0 : 1)->click(); }

// Each named picture is shown on the line of its row's caption and ends before the caption's
// text begins.
inline void checkSymbolsLeftOfCaptions(CalculatorWindow *w, const QList<QPair<QString, int>> &symbols)
{
    for (const auto &[name, row] : symbols) {
        auto *picture = w->findChild<QLabel *>(name);
        QVERIFY2(picture && picture->isVisibleTo(w), qPrintable(name));
        QLabel *caption = w->caption(row);
        const QRect p(picture->mapTo(w, QPoint()), picture->sizeHint());
        const QPoint c = caption->mapTo(w, QPoint());
        QVERIFY2(std::abs(p.center().y() - caption->mapTo(w, caption->rect().center()).y()) <= 4, qPrintable(name));
        QVERIFY2(p.left() >= c.x() && p.right() < c.x() + caption->indent(), qPrintable(name));
    }
}
