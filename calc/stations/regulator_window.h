#pragma once
// The regulator station sizing window: three pages, the regulator's sizing and the two
// runs' (calculations of the description), and the project kept in regulator_sizing. Each
// run's page is a plain description but for its component: the station's picture with the
// run's pipe marked, and the run's copies of the regulator's values.

namespace stations {

inline constexpr const char *RegulatorRunKind = "regulatorRun";

// Registers the runs' component and the window, a plain calculator window.
void registerRegulatorSizingWindow();

} // namespace stations
