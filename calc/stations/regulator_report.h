#pragma once
// The regulator station sizing window's printed page: the design factors and the regulator's
// data down the left, each run's velocity, SMYS and joint factor down the right, the results
// below.
#include "description/report_description.h"

namespace stations {
ReportSpec regulatorReport();
} // namespace stations
