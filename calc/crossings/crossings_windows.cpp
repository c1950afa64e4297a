#include "calc/crossings/crossings_windows.h"

#include "calc/crossings/factor_charts.h"

void registerCrossingsCalculators()
{
    registerFactorChartWindows();
}
