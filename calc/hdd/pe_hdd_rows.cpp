/*
 * Builds what the PE pipe HDD descriptions have in common: a starting spec, a report line, and a
 * check that refuses a pipe too large or too oval. Each function returns a fresh value, so a
 * caller can add to its copy without touching another window's.
 */
#include "calc/hdd/pe_hdd_rows.h"

#include "calc/hdd/pe_installation.h"
#include "description/formula.h"
#include "framework/calculator_window.h"

namespace pe_hdd_rows {

CalculatorSpec peHddSpec(const char *formId, const char *title, const char *table)
{
    CalculatorSpec s;
    s.formId = QLatin1String(formId);
    s.title = QLatin1String(title);
    s.revisionSuffix = QStringLiteral(" (Revision: 12.0.0)");
    s.store = StorePair::Reports;
    s.table = QLatin1String(table);
    s.buttons.calculate = QStringLiteral("Command1");
    s.buttons.report = QStringLiteral("Command2");
    s.buttons.save = QStringLiteral("Command3");
    s.projectName.validated = true;
    s.projectName.overwriteTitle = hddTitle;
    return s;
}

// The line's top comes from the caption's box alone; a value box set higher or lower does not move
// it.
ReportRow reportRow(int box, int captionItem, int valueItem, QRect caption, QRect value)
{
    ReportRow r;
    r.box = box;
    r.captionItem = captionItem;
    r.valueItem = valueItem;
    r.top = caption.top();
    r.captionBox = caption;
    r.valueBox = value;
    return r;
}

// The lambda copies its arguments because it runs after this call has returned. Equal diameters
// count as a misfit, and the misfit is thrown before the ovality is looked at.
InputCheck pipeInBorehole(const QString &misfit, const QString &misfitTitle, int ovalityRow)
{
    return {-1,
            [=](const FormulaInputs &in, UnitSystem) {
                CalculatorMessage m;
                if (in["outsideDiameter"] >= in["boreholeDiameter"]) {
                    m.text = misfit;
                    m.title = misfitTitle;
                    m.about = {QStringLiteral("outsideDiameter"), QStringLiteral("boreholeDiameter")};
                    throw m;
                }
                if (!hdd::OvalityWithinFit(in["ovality"]))
                    throw outOfRangeMessage(ovalityRow);
            },
            {}};
}

} // namespace pe_hdd_rows
