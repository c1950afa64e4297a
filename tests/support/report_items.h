#pragma once
// Reading a filled report as the printed page shows it.
#include <QString>
#include <QStringList>

#include "platform/report/report.h"

// A report item by its name in the layout, or nullptr.
inline const report::Item *itemNamed(const report::Report &r, const QString &name)
{
    for (const report::Item &i : r.layout().items)
        if (i.name == name)
            return &i;
    return nullptr;
}

// A report item's text by its name in the layout.
inline QString itemText(const report::Report &r, const QString &name)
{
    const report::Item *i = itemNamed(r, name);
    return i ? r.text(i->number) : QStringLiteral("<no item %1>").arg(name);
}

// The names that stand more than once in a list of object or item names, each once: a
// layout's or a window's names must each find one item.
inline QStringList namesGivenTwice(const QStringList &names)
{
    QStringList twice;
    for (qsizetype i = 0; i < names.size(); ++i)
        if (names.indexOf(names[i]) < i && !twice.contains(names[i]))
            twice << names[i];
    return twice;
}
