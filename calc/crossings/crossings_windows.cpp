#include "calc/crossings/crossings_windows.h"

#include "calc/crossings/factor_charts.h"
#include "calc/crossings/highway_crossing_windows.h"

void registerCrossingsCalculators()
{
    registerFactorChartWindows();
    registerHighwayCrossingCalculator();
}
