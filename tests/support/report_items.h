#pragma once
// Reading a filled report as the printed page shows it.
#include <QString>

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
