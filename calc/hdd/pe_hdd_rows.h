#pragma once
// What the PE pipe HDD windows describe alike: their rows as lines of a table, the Reports
// store and the revision, the report lines by item, and the check of the pipe in its borehole.
#include <QList>
#include <QRect>
#include <QString>

#include "description/calculator_description.h"

namespace pe_hdd_rows {

inline const QString hddTitle = QStringLiteral("HDD Plexor");

// A row as a line of a window's table: its caption, with the unit each units system names
// (the same where none), what it measures, its masks (Metric: where it differs) and, for an
// input, its stored column.
struct Unit {
    const char *english, *metric;
};
inline constexpr Unit noUnit{"", ""}, inch{" [in]", " [mm]"}, foot{" [ft]", " [m]"}, psiMpa{" [psi]", " [MPa]"},
    psiKpa{" [psi]", " [kPa]"}, lbf{" [lbf]", " [kN]"}, lbfPerFt{" [lbf/ft]", " [kN/m]"},
    perFt3{" [lb/ft\u00b3]", " [kN/m\u00b3]"};
struct TableRow {
    int index;
    const char *id, *caption;
    Unit unit;
    Quantity quantity;
    const char *mask;
    const char *column = nullptr;
    const char *metricMask = nullptr;
    Domain domain{}; // a result's: where the physics holds it
    // Why the row keeps a broad kind, where no narrower one says what it measures.
    const char *broadKindBecause = nullptr;
};

template <typename Rows> QList<BoxSpec> tableBoxes(const Rows &rows)
{
    QList<BoxSpec> boxes;
    for (const TableRow &r : rows) {
        const QString english = QString::fromUtf8(r.caption) + QString::fromUtf8(r.unit.english);
        const QString metric = QString::fromUtf8(r.caption) + QString::fromUtf8(r.unit.metric);
        const QString mask = QLatin1String(r.mask);
        boxes << (r.column ? inputRow(r.index, QLatin1String(r.id), english, metric, r.quantity, QLatin1String(r.column), mask)
                           : resultRow(r.index, QLatin1String(r.id), english, metric, r.quantity, mask,
                                       r.metricMask ? QLatin1String(r.metricMask) : mask));
        boxes.last().domain = r.domain;
        boxes.last().checkedAs.broadKindBecause = QString::fromUtf8(r.broadKindBecause);
    }
    return boxes;
}

// Common to both windows: the Reports store, the revision, Save checking the project name.
CalculatorSpec peHddSpec(const char *formId, const char *title, const char *table);

ReportRow reportRow(int box, int captionItem, int valueItem, QRect caption, QRect value);

// Both collapse checks: the pipe must fit its borehole (the window's own message); the ovality
// must lie within the fit of f0, beyond which the factor, and with it the collapse pressure,
// comes out several times too high.
InputCheck pipeInBorehole(const QString &misfit, const QString &misfitTitle, int ovalityRow);

// No pipe collapses under a negative pressure, nor stands with a negative safety factor.
inline const Domain notNegative = Domain::nonNegative();

} // namespace pe_hdd_rows
