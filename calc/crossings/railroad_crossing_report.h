#pragma once
// The railroad crossing report rptGasRailroad: its 140 items, and the fill from what the
// window shows at the press of "Report".
#include "platform/report/report.h"

namespace crossings {

class RailroadCrossingWindow;

report::Layout railroadCrossingLayout();
report::Report fillRailroadCrossingReport(const RailroadCrossingWindow &window);

} // namespace crossings
