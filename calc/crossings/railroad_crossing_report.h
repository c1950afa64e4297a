#pragma once
// The railroad crossing report rptGasRailroad: its 140 items, and the fill from what the
// window shows at the press of "Report".
#include "platform/report/report.h"

namespace crossings {

class CrossingWindow;

report::Layout railroadCrossingLayout();
report::Report fillRailroadCrossingReport(const CrossingWindow &window);

} // namespace crossings
