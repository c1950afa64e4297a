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
        if (onlyWithReport && !s->hasSaveAndReport)
            continue;
        for (const QString &units : {QStringLiteral("English"), QStringLiteral("Metric")})
            QTest::newRow(qPrintable(s->formId + QLatin1Char(' ') + units)) << s->formId << units;
    }
}
