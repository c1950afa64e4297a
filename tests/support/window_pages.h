#pragma once
// A check run on each page of a window in turn, as the engineer brings the pages forward.
#include <QCoreApplication>
#include <QStringList>
#include <QTabWidget>
#include <functional>

#include "framework/calculator_window.h"

// Each page of the window brought forward in turn, the faults found on each by its number.
inline QStringList onEveryPage(CalculatorWindow *w, const std::function<QStringList(CalculatorWindow *)> &check)
{
    QStringList faults;
    QTabWidget *pages = w->pages();
    for (int page = 0; page < (pages ? pages->count() : 1); ++page) {
        if (pages) {
            pages->setCurrentIndex(page);
            QCoreApplication::processEvents();
        }
        for (const QString &f : check(w))
            faults << (pages ? QStringLiteral("page %1: ").arg(page) : QString()) + f;
    }
    faults.removeDuplicates();
    return faults;
}
