#include "calc/corrosion/corrosion_rows.h"

namespace corrosion {

BoxSpec readOnly(BoxSpec row)
{
    row.readOnly = true;
    return row;
}

BoxSpec electrodePotential(BoxSpec row)
{
    return unlimitedBecause(row, QStringLiteral("a potential against the reference electrode takes either sign: a protected "
                                                "pipe or an active anode reads below zero"));
}

BoxSpec drivingVoltage(BoxSpec row)
{
    row.quantity = quantity::drivingVoltage;
    return row;
}

void numberReport(ReportSpec *r, const QList<int> &tops, const QList<ReportColumns> &columns)
{
    r->rows.clear();
    for (int i = 0; i < tops.size(); ++i) {
        const ReportColumns &c = columns.value(i, columns.last());
        ReportRow row;
        row.box = i;
        row.top = tops[i];
        row.captionBox = {c.captionLeft, row.top, c.captionWidth, 270};
        row.valueBox = {c.valueLeft, row.top, c.valueWidth, 270};
        r->rows << row;
    }
    r->numberRows();
    r->revisionName = QStringLiteral("Label%1").arg(35 + tops.size());
}

CalculatorSpec oneResultWindow(const char *formId, const QString &title, bool revision, const QString &resultsCaption,
                          const QString &table, const QString &sectionCaption, const QString &reference)
{
    CalculatorSpec s;
    s.formId = QLatin1String(formId);
    s.title = title;
    if (!revision)
        s.revisionSuffix.clear();
    s.opening.topTwips = 200;
    s.table = table;
    s.resultsFrame.caption = resultsCaption;
    s.resultsFrame.name = QStringLiteral("Frame2");
    s.report.layoutName = QStringLiteral("rpt") + s.formId.mid(3);
    s.report.title = title;
    s.report.reference = reference;
    s.report.sectionCaption = sectionCaption;
    s.report.resultsCaption = QStringLiteral("RESULT OF CALCULATION:");
    s.report.titleWidth = 9810;
    return s;
}

void threeInputsOneResult(CalculatorSpec *s)
{
    s->inputOrder = {0, 1, 2};
    s->resultBoxes = {3};
    s->requiredBoxes = indexes(0, 3);
    s->report.resultsTop = 5760;
    numberReport(&s->report, {3960, 4320, 4680, 6300}, {ReportColumns{}});
}

void stackInOneColumn(CalculatorSpec *s)
{
    // The design says it in words only: the header at the top, the inputs below it, the
    // result below them and the buttons in one row under the result.
    s->layout = {Placement::header().at(120, 0, 6735, 1935),
                 Placement::frame(s->inputsFrame.name).at(120, 2040, 6735, 1455),
                 Placement::frame(s->resultsFrame.name).at(120, 3600, 6735, 735),
                 Placement::buttonRow({s->buttons.save, s->buttons.report, s->buttons.calculate}).at(3240, 4440, 3615, 375)};
}

QList<int> indexes(int from, int to)
{
    QList<int> l;
    for (int i = from; i <= to; ++i)
        l << i;
    return l;
}

} // namespace corrosion
