#pragma once
// What the highway and railroad crossing reports share: the page frame, the two input
// columns, the stress table copied from the check grid and the foot, each at the item
// numbers the report gives them; and the fill of those from the window.
#include <QList>
#include <QPair>
#include <QRect>
#include <QString>

#include "platform/report/report.h"

namespace crossings {

class CrossingWindow;

namespace crossing_report {

// A rectangle in twips, one text line high unless told.
inline QRect at(int left, int top, int width, int height = 270) { return {left, top, width, height}; }
report::Item label(int number, const char *name, QRect box, const QString &text = {});
report::Item field(int number, const char *name, QRect box);

// Where a report puts its numbered items beyond the shared input columns (items 1 to 70).
struct Numbers {
    int table = 0;  // the stress table's 8 headings, then its 12 fields
    int title = 0;  // Label58, then ProjectName, Location, Date, Notes, References, UserName,
                    // Line7 and the revision label; the page footer after them
};

// The layout: page header and frame, the input columns with their headings and "RESULTS",
// the given result items, the stress table at tableTop, the notes box, the foot.
report::Layout layout(const QString &name, const Numbers &numbers, const QList<report::Item> &results,
                      int tableTop, QRect notesBox, const char *revisionName, const QString &revisionText);

// The fill of the shared items: title, logo, header, notes, references, user, the stress
// table's corner by the units system and its twelve values from the grid, the tag; the left
// input column and the first seven lines of the right one from the window, the right
// column's last five lines as given (caption, value).
void fill(report::Report &r, const CrossingWindow &w, const Numbers &numbers, const QString &title, const QString &tag,
          const QList<QPair<QString, QString>> &rightTail);

} // namespace crossing_report
} // namespace crossings
