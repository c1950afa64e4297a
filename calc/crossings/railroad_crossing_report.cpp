#include "calc/crossings/railroad_crossing_report.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "calc/crossings/crossing_report.h"
#include "calc/crossings/railroad_crossing_description.h"
#include "calc/crossings/crossing_window.h"

namespace crossings {

namespace {

using report::Item;
using namespace crossing_report;

// Items 71 to 110 the result lines (caption, value), 111 to 130 the stress table, 131 to
// 139 the title, header fields, notes, references, user and revision; 140 the page footer.
const Numbers numbers{111, 131};

// The result lines in the report's order: the window row, the report's caption and value
// names. Fifteen on the left, the double-track factors among the cyclic stresses, five on
// the right beginning level with the first.
struct ResultLine {
    int row;
    const char *captionName;
    const char *valueName;
};

const QList<ResultLine> &resultLines()
{
    static const QList<ResultLine> lines{
        {railroadResultRow(0), "Label32", "Field27"},  {railroadResultRow(1), "Label33", "Field28"},
        {railroadResultRow(2), "Label34", "Field29"},  {railroadResultRow(3), "Label35", "Field31"},
        {railroadResultRow(4), "Label36", "Field32"},  {railroadResultRow(5), "Label37", "Field33"},
        {railroadResultRow(6), "Label38", "Field34"},  {RrTrackFactorRow, "Label59", "Field58"},
        {railroadResultRow(7), "Label39", "Field35"},  {railroadResultRow(8), "Label40", "Field36"},
        {railroadResultRow(9), "Label41", "Field37"},  {RrTrackFactorRow + 1, "Label60", "Field59"},
        {railroadResultRow(10), "Label42", "Field38"}, {railroadResultRow(11), "Label43", "Field39"},
        {railroadResultRow(12), "Label44", "Field40"}, {railroadResultRow(13), "Label45", "Field41"},
        {railroadResultRow(14), "Label46", "Field42"}, {railroadResultRow(15), "Label47", "Field43"},
        {railroadResultRow(16), "Label48", "Field44"}, {railroadResultRow(17), "Label49", "Field45"},
    };
    return lines;
}
constexpr int leftResultLines = 15;

int captionNo(int line) { return 71 + 2 * line; }
int valueNo(int line) { return 72 + 2 * line; }

} // namespace

report::Layout railroadCrossingLayout()
{
    QList<Item> results;
    for (int i = 0; i < resultLines().size(); ++i) {
        const ResultLine &line = resultLines()[i];
        const bool left = i < leftResultLines;
        // Fifteen lines on the left fit above the references at 300 twips apart.
        const int top = left ? 8550 + 300 * i : 8550 + 360 * (i - leftResultLines);
        const QRect captionBox = left ? at(1170, top, 5040) : at(7110, top, i == leftResultLines ? 3510 : 3330);
        const QRect valueBox = left ? at(6210, top, 810) : at(10620, top, 720);
        results << label(captionNo(i), line.captionName, captionBox) << field(valueNo(i), line.valueName, valueBox);
    }
    // The notes stand below the stress table on the right.
    return layout(QStringLiteral("rptGasRailroad"), numbers, results, 10710, at(7110, 12150, 4230, 1080), "Label61",
                  QStringLiteral("Revision:10.0.0"));
}

report::Report fillRailroadCrossingReport(const CrossingWindow &w)
{
    report::Report r(railroadCrossingLayout());
    QString check;
    for (int option : {6, 7})
        if (w.methodOption(option)->isChecked())
            check = w.methodOption(option)->text();
    const auto line = [&w](int row) { return QPair<QString, QString>(w.caption(row)->text(), w.box(row)->text()); };
    fill(r, w, numbers, QStringLiteral("API 1102 - Gas Vuzarizo Crossing Railroad"),
         QStringLiteral("Gas Vuzarizo Crossing Railroad"),
         {line(RrGirthWeldDistanceRow), line(RrTracksRow),
          {QStringLiteral("Rail Loading:"),
           w.methodOption(1)->isChecked() ? QStringLiteral("Cooper E - 80") : QStringLiteral("Other")},
          line(RrSurfacePressureRow), {QStringLiteral("Safety Factor Applied:"), check}});
    for (int i = 0; i < resultLines().size(); ++i) {
        r.setText(captionNo(i), w.caption(resultLines()[i].row)->text());
        r.setText(valueNo(i), w.box(resultLines()[i].row)->text());
    }
    return r;
}

} // namespace crossings
