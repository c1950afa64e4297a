#pragma once
// The rows of a test that walks every calculator of the registry in both units systems:
// columns formId and units, one row per window and system.
#include <QTest>

#include "framework/registry.h"

inline void addEveryCalculatorInBothUnits(bool onlyWithReport = false)
{
    QTest::addColumn<QString>("formId");
    QTest::addColumn<QString>("units");
    for (const CalculatorSpec *s : CalculatorRegistry::instance().specs()) {
        if (onlyWithReport && !s->keepsProjects())
            continue;
        for (const QString &units : {QStringLiteral("English"), QStringLiteral("Metric")})
            QTest::newRow(qPrintable(s->formId + QLatin1Char(' ') + units)) << s->formId << units;
    }
}

// The same for one group of those rows (every groups-th, from the group-th on), so that a
// registry-wide test runs as several programs side by side; a window's two units systems fall
// in two groups, so that no group takes a slow window twice.
inline void addCalculatorsOfGroupInBothUnits(int group, int groups)
{
    QTest::addColumn<QString>("formId");
    QTest::addColumn<QString>("units");
    int i = 0;
    for (const CalculatorSpec *s : CalculatorRegistry::instance().specs())
        for (const QString &units : {QStringLiteral("English"), QStringLiteral("Metric")})
            if (i++ % groups == group)
                QTest::newRow(qPrintable(s->formId + QLatin1Char(' ') + units)) << s->formId << units;
}
