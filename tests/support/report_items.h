#pragma once
// Reading a filled report as the printed page shows it.
#include <QString>

#include "platform/report/report.h"

// A report item's text by its name in the layout.
inline QString itemText(const report::Report &r, const QString &name)
{
    for (const report::Item &i : r.layout().items)
        if (i.name == name)
            return r.text(i.number);
    return QStringLiteral("<no item %1>").arg(name);
}
