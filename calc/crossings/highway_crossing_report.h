#pragma once
// The highway crossing report rptGasHighway: its 136 items, and the fill from what the
// window shows at the press of "Report".
#include "platform/report/report.h"

namespace crossings {

class CrossingWindow;

report::Layout highwayCrossingLayout();
report::Report fillHighwayCrossingReport(const CrossingWindow &window);

} // namespace crossings
