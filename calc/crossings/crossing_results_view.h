#pragma once
// How a crossing window shows its stresses and judges them: a kept stress as its box shows
// it, and the check grid of calculated stresses, allowables and PASS or FAIL. The highway
// and railroad crossing windows share both.
#include <QString>

#include "description/calculator_description.h"
#include "framework/results_grid.h"
#include "framework/window_component.h"
#include "math/unit_factors.h"

class CalculatorWindow;

namespace crossings {

// A stress kept in psi as shown: psi with "#,###" under English, MPa with "#,###.0" under
// Metric.
QString stressText(double psi, UnitSystem units);

// The check grid F1Book1: five rows by four columns, addressed from 1. Row 1 holds the
// headings, column 1 the names of the four checks.
// A component of the window: its corner heading in the window's units from the opening on,
// its checks emptied with the results.
class CrossingCheckGrid : public ResultsGrid, public WindowComponent {
    Q_OBJECT
public:
    enum Check { Barlow = 2, Effective = 3, GirthWelds = 4, LongitudinalWelds = 5 };

    explicit CrossingCheckGrid(CalculatorWindow &window);

    QWidget *widget() const override { return const_cast<CrossingCheckGrid *>(this); }
    void open() override;

    // The corner heading: "Stress [psi]" or "Stress [MPa]".
    void showUnits(UnitSystem units);
    // A check's row: the stress, its allowable and the verdict (PASS while the stress stays
    // strictly below the allowable).
    void showCheck(Check check, double stressPsi, double allowablePsi, UnitSystem units);
    // Columns 2 to 4 of the check rows emptied; the headings stay.
    void clearChecks();

private:
    CalculatorWindow &window_;
};

// The check grid in a crossing's description, its kind registered with the first call.
ComponentSpec crossingCheckGrid();

} // namespace crossings
