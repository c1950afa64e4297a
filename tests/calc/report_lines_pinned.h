#pragma once
// Holding a window's report lines to the layout they were designed with: each line's two
// items by number, name, box, kind and font, and what they print for the boxes they stand for.
#include <QList>
#include <QRect>
#include <QString>
#include <QtTest>

#include "framework/calculator_report.h"
#include "framework/calculator_window.h"

// One printed line: the window's box it prints, its caption and its value item.
struct PinnedLine {
    int box = 0;
    int captionItem = 0;
    QString captionName;
    QRect captionBox;
    int valueItem = 0;
    QString valueName;
    QRect valueBox;
    bool valueIsLabel = false; // the value printed in a label rather than a field
};

Q_DECLARE_METATYPE(PinnedLine)

// The window's report has exactly these lines, in this order, and each prints its box's
// caption and value as the window gives them for the report.
inline void compareReportLines(const CalculatorWindow &w, const QList<PinnedLine> &lines)
{
    const ReportSpec &spec = w.spec().report;
    const report::Layout layout = CalculatorLayout(spec);
    const report::Report filled = FillCalculatorReport(w);
    QCOMPARE(spec.rows.size(), lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const PinnedLine &p = lines[i];
        QCOMPARE(spec.rows[i].box, p.box);
        const report::Item *caption = layout.find(p.captionItem);
        const report::Item *value = layout.find(p.valueItem);
        QVERIFY2(caption && value, qPrintable(p.captionName));
        QCOMPARE(caption->name, p.captionName);
        QCOMPARE(caption->kind, report::ItemKind::Label);
        QCOMPARE(caption->box, p.captionBox);
        QCOMPARE(caption->bold, false);
        QCOMPARE(caption->pointSize, 9.0);
        QCOMPARE(value->name, p.valueName);
        QCOMPARE(value->kind, p.valueIsLabel ? report::ItemKind::Label : report::ItemKind::Field);
        QCOMPARE(value->box, p.valueBox);
        QCOMPARE(value->bold, false);
        QCOMPARE(value->pointSize, 9.0);
        QCOMPARE(filled.text(p.captionItem), w.reportCaption(p.box));
        QCOMPARE(filled.text(p.valueItem), w.reportValue(p.box));
    }
}

// Lines stepping 360 twips down from `top`, named and numbered on from the first line's
// names and numbers (caption then value), caption and value boxes 270 high at the given
// columns: the way the designed layouts set out a column of lines.
inline QList<PinnedLine> pinnedColumn(const QList<int> &boxes, int top, int firstLabel, int firstField, int firstItem,
                                      int captionLeft, int captionWidth, int valueLeft, int valueWidth)
{
    QList<PinnedLine> lines;
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        const int y = top + 360 * int(i);
        lines << PinnedLine{boxes[i],
                            firstItem + 2 * int(i),
                            QStringLiteral("Label%1").arg(firstLabel + i),
                            QRect(captionLeft, y, captionWidth, 270),
                            firstItem + 2 * int(i) + 1,
                            QStringLiteral("Field%1").arg(firstField + i),
                            QRect(valueLeft, y, valueWidth, 270)};
    }
    return lines;
}
