#include "calc/common/compressor_family_start.h"

#include <QStringList>

CalculatorSpec compressorFamilyWindowStart(const QString &formId, const QString &title)
{
    CalculatorSpec c;
    c.formId = formId;
    c.title = title;
    c.revisionSuffix = QStringLiteral(" (Revision: 11.0.0)");
    c.store = StorePair::Reports;
    c.listTable = QStringLiteral("projects_gas");
    c.header.captionNames = indexedNames(QStringLiteral("Label7"), {0, 1, 2, 3});
    c.buttons.calculate = QStringLiteral("Command1");
    c.buttons.report = QStringLiteral("Command2");
    c.buttons.save = QStringLiteral("Command3");
    c.resultsFrame.caption = QStringLiteral("Results: ");
    c.inputsFrame.caption = QStringLiteral("Input Parameters: ");
    // The record keeps the inputs only; the picks restore first, so a list that writes a box
    // (the gas) leaves the restored value standing.
    c.restoreRules.inputsOnly = true;
    c.restoreRules.picksFirst = true;
    ReportSpec &r = c.report;
    r.title = title;
    r.sectionCaption = QStringLiteral("INPUT PARAMETERS:");
    r.revisionLabel = QStringLiteral("Revision: 11.0.0");
    r.revisionName = QStringLiteral("Label54");
    // Rows that do not apply print nothing.
    r.skipsRowsNotApplying = true;
    return c;
}
