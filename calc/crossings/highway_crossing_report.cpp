#include "calc/crossings/highway_crossing_report.h"

#include <QLineEdit>
#include <QRadioButton>

#include "calc/crossings/crossing_report.h"
#include "calc/crossings/highway_crossing_description.h"
#include "calc/crossings/crossing_window.h"

namespace crossings {

namespace {

using report::Item;
using namespace crossing_report;

const Numbers numbers{107, 127};

// Result i: its caption and value items.
int resultCaptionNo(int i)
{
    static const int numbers[] = {71, 73, 75, 77, 80, 81, 83, 85, 86, 87, 91, 93, 95, 96, 99, 101, 103, 105};
    return numbers[i];
}
int resultValueNo(int i)
{
    static const int numbers[] = {72, 74, 76, 78, 79, 82, 84, 88, 89, 90, 92, 94, 97, 98, 100, 102, 104, 106};
    return numbers[i];
}
constexpr int resultCount = 18;

} // namespace

report::Layout highwayCrossingLayout()
{
    QList<Item> results;
    for (int i = 0; i < resultCount; ++i) {
        const bool left = i < 13;
        const int top = 8550 + 360 * (left ? i : i - 13);
        const QByteArray captionName = QByteArray("Label") + QByteArray::number(32 + i);
        const QByteArray valueName = QByteArray("Field") + QByteArray::number(i < 3 ? 27 + i : 28 + i);
        const QRect captionBox = left ? at(1170, top, 5040) : at(7110, top, i == 13 ? 3510 : 3330);
        const QRect valueBox = left ? at(6210, top, 810) : at(10620, top, 720);
        results << label(resultCaptionNo(i), captionName.constData(), captionBox)
                << field(resultValueNo(i), valueName.constData(), valueBox);
    }
    report::Layout l = layout(QStringLiteral("rptGasHighway"), numbers, results, 10710, at(1170, 13320, 8910, 450),
                              "Label59", QStringLiteral("Revision: 13.0.1"));
    for (int n = numbers.title + 1; n <= numbers.title + 6; ++n)
        l.find(n)->text = QStringLiteral("Field58");
    return l;
}

report::Report fillHighwayCrossingReport(const CrossingWindow &w)
{
    report::Report r(highwayCrossingLayout());
    static const char *pavements[] = {"Flexible", "Rigid", "None"};
    QString pavement;
    for (int option = 1; option <= 3; ++option)
        if (w.methodOption(option)->isChecked())
            pavement = QLatin1String(pavements[option - 1]);
    QString check;
    for (int option : {6, 7})
        if (w.methodOption(option)->isChecked())
            check = w.methodOption(option)->text();
    fill(r, w, numbers, QStringLiteral("API 1102 - Gas Vuzarizo Crossing Highway"),
         QStringLiteral("Gas Vuzarizo Crossing Highway"),
         {{w.caption(SingleAxleRow)->text(), w.box(SingleAxleRow)->text()},
          {w.caption(TandemAxleRow)->text(), w.box(TandemAxleRow)->text()},
          {QStringLiteral("Pavement Type:"), pavement},
          {QStringLiteral("Impact Factor Method:"),
           w.methodOption(4)->isChecked() ? QStringLiteral("ASCE - Highway") : QStringLiteral("User Defined")},
          {QStringLiteral("Safety Factor Applied:"), check}});
    for (int i = 0; i < resultCount; ++i) {
        r.setText(resultCaptionNo(i), w.caption(resultRow(i))->text());
        r.setText(resultValueNo(i), w.box(resultRow(i))->text());
    }
    return r;
}

} // namespace crossings
