#include "calc/crossings/factor_charts.h"

#include <QStringList>

#include "calc/crossings/factor_chart_catalogue.h"
#include "framework/window_host.h"

QString highwayFactorChart(int button)
{
    static const QStringList charts = {
        QStringLiteral("frmKHe_Factor"), QStringLiteral("frmBe_Factor"),  QStringLiteral("frmEe_Factor"),
        QStringLiteral("frmFih_Factor"), QStringLiteral("frmKHh_Factor"), QStringLiteral("frmGHh_Factor"),
        QStringLiteral("frmKLh_Factor"), QStringLiteral("frmGLh_Factor")};
    return charts.value(button);
}

QString railroadFactorChart(int button)
{
    static const QStringList charts = {
        QStringLiteral("frmKHe_Factor"), QStringLiteral("frmBe_Factor"),  QStringLiteral("frmEe_Factor"),
        QStringLiteral("frmFir_Factor"), QStringLiteral("frmNH_Factor"),  QStringLiteral("frmKHr_Factor"),
        QStringLiteral("frmGHr_Factor"), QStringLiteral("frmNL_Factor"),  QStringLiteral("frmKLr_Factor"),
        QStringLiteral("frmGLr_Factor")};
    return charts.value(button);
}

QWidget *showFactorChart(const QString &className)
{
    if (className.isEmpty())
        return nullptr;
    return WindowHost::show(className);
}

void registerFactorChartWindows()
{
    // At the top left corner of the work area, as the charts were laid out.
    for (const FactorChartSpec &spec : factorChartCatalogue())
        WindowHost::registerWindow({spec.className, [&spec](ProgramState &p) { return new FactorChartWindow(spec, p); }, 0, false});
}
