#pragma once
// The chart toolkit's chart inside a window's chart view, for tests that read its series and
// axes; such a test links the chart toolkit itself.
#include <QChart>
#include <QChartView>

#include "framework/chart/chart.h"

inline QChart *chartOf(const chart::ChartView *view)
{
    const auto *inner = view->findChild<QChartView *>(QString(), Qt::FindDirectChildrenOnly);
    return inner ? inner->chart() : nullptr;
}
