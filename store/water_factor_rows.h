#pragma once
// Table f_wt of "Projects.mdb": the water volume factor of a hydrostatic test by whole
// degree Fahrenheit, read in either units system (the Metric store has no such table).
#include <QString>
#include <optional>

// The factor of the last row of that temperature; none when the table has no row for it
// or holds no number there. A missing file or table throws StoreError.
std::optional<double> readWaterFactor(const QString &folder, int temperatureF);
