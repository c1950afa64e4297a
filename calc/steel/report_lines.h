#pragma once
// Report lines of the steel pipe windows' printed pages.
#include <QRect>
#include <QString>

#include "description/calculator_description.h"

namespace steel {

// One printed line: the caption and value items by their names in the layout and where they
// print; the line stands at its caption's top.
inline ReportRow namedReportLine(int box, const QString &captionName, const QString &valueName, QRect captionBox,
                                 QRect valueBox)
{
    ReportRow r;
    r.box = box;
    r.top = captionBox.top();
    r.captionName = captionName;
    r.valueName = valueName;
    r.captionBox = captionBox;
    r.valueBox = valueBox;
    return r;
}

} // namespace steel
