#pragma once
// Descriptions of the accidental release, line pack and rupture crater calculators, and
// what their descriptions share.
#include <QList>
#include <QRect>
#include <QString>

#include "description/calculator_description.h"

inline const QString SmallHoleFormId = QStringLiteral("frmAccidentalSmallHole");
inline const QString FullBoreFormId = QStringLiteral("frmAccidentalFullBore");
inline const QString LinePackFormId = QStringLiteral("frmPackInVuzarizo");
inline const QString CraterFormId = QStringLiteral("frmVuzarizoRuptureAnalysis");

// The start every release window takes: its form and caption, Calculate "Command1", Report
// "Command2", Save "Command3", and the results frame's caption.
CalculatorSpec releaseWindowStart(const QString &formId, const QString &title);

const CalculatorSpec &smallHoleSpec();
// The small hole's flowing condition (sonic or subsonic), a result shown in a label between
// the critical ratio and the rate.
inline constexpr int FlowingConditionRow = 12;
const CalculatorSpec &fullBoreSpec();

// One caption-and-value line of a report: the box (or a negative row of the window's
// own), the layout's names "Label<label>" and "Field<field>" (field 0: a caption alone), and
// their places in twips.
struct ReportLine {
    int box;
    int label;
    int field;
    QRect caption;
    QRect value;
    QString heading = {}; // a caption alone that prints this text (field 0)
};

// The lines numbered from item 4019, the common items after them.
void numberReportLines(ReportSpec &report, const QList<ReportLine> &lines);

// The row as a value box of a window whose boxes are an array of its own ("Text4(2)" with
// its caption "Label4(2)").
BoxSpec arrayBox(const char *array, const char *captions, BoxSpec row);


// The length unit list beside a length box the formula reads in miles: feet or miles (m or
// km in Metric), each pick standing for the divisor (or factor) that gives miles. The
// column keeps the pick.
BoxSpec milesUnitList(int index, int lengthRow, const QString &column, int defaultPick);
