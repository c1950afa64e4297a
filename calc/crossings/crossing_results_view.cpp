/*
 * Fills a small grid of stress checks with text worked from stresses in psi. The constructor
 * writes the headings and the check names, then ties clearing to the window's resultsEmptied
 * signal; open sets the corner heading from the window's calculation units. The grid keeps text,
 * not stresses, so after a change of units showUnits renews the heading alone and showCheck must
 * run again for each row.
 */
#include "calc/crossings/crossing_results_view.h"

#include <QHeaderView>

#include "calc/crossings/crossing_checks.h"
#include "description/quantity.h"
#include "framework/calculator_window.h"
#include "framework/number_format.h"

namespace crossings {

QString stressText(double psi, UnitSystem units)
{
    return FormatMask(quantity::stressMpa.shown(psi, units),
                      units == UnitSystem::Metric ? QStringLiteral("#,###.0") : QStringLiteral("#,###"));
}

CrossingCheckGrid::CrossingCheckGrid(CalculatorWindow &window) : ResultsGrid(5, 4), window_(window)
{
    setObjectName(QStringLiteral("F1Book1"));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Its five rows stand whole: no scroll bar's room beside them.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setColumnAlignment(2, Qt::AlignRight);
    setColumnAlignment(3, Qt::AlignRight);
    const QStringList headings{"Stress [psi]", "Calculated", "Allowable", "PASS/FAIL"};
    for (int c = 1; c <= 4; ++c)
        setCell(1, c, headings[c - 1]);
    const QStringList names{"Barlow Stress", "Effective Stress", "Girth Welds", "Long. Welds"};
    for (int r = 2; r <= 5; ++r)
        setCell(r, 1, names[r - 2]);
    for (int r = 2; r <= 5; ++r)
        for (int c = 2; c <= 4; ++c)
            setCell(r, c, QString());
    resizeColumnsToContents();
    connect(&window, &CalculatorWindow::resultsEmptied, this, &CrossingCheckGrid::clearChecks);
}

void CrossingCheckGrid::open() { showUnits(window_.calculationUnits()); }

void CrossingCheckGrid::showUnits(UnitSystem units)
{
    setCell(1, 1, units == UnitSystem::Metric ? QStringLiteral("Stress [MPa]") : QStringLiteral("Stress [psi]"));
}

// The verdict compares the psi values as given, not the shown text, so two stresses that read
// alike in whole psi can still differ enough to decide it.
void CrossingCheckGrid::showCheck(Check check, double stressPsi, double allowablePsi, UnitSystem units)
{
    setCell(check, 2, stressText(stressPsi, units));
    setCell(check, 3, stressText(allowablePsi, units));
    setCell(check, 4, passes(stressPsi, allowablePsi) ? QStringLiteral("PASS") : QStringLiteral("FAIL"));
}

void CrossingCheckGrid::clearChecks()
{
    // The Check values double as grid rows, 2 to 5, so a new check needs its row number inside
    // this span.
    for (int r = Barlow; r <= LongitudinalWelds; ++r)
        for (int c = 2; c <= 4; ++c)
            setCell(r, c, QString());
}

ComponentSpec crossingCheckGrid()
{
    // The static's initialiser runs once, so later calls reuse the kind without adding the maker
    // again.
    static const QString kind = [] {
        const QString name = QStringLiteral("CrossingCheckGrid");
        ComponentMakers::instance().add(name, [](CalculatorWindow &window, const ComponentSpec &) {
            return std::make_unique<CrossingCheckGrid>(window);
        });
        return name;
    }();
    ComponentSpec grid;
    grid.kind = kind;
    return grid;
}

} // namespace crossings
