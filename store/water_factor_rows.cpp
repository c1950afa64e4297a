#include "store/water_factor_rows.h"

#include <cmath>

#include "store/store.h"

std::optional<double> readWaterFactor(const QString &folder, int temperatureF)
{
    StoreConnection store(folder, QStringLiteral("Projects.mdb"));
    store.requireTable(QStringLiteral("f_wt"));
    store.requireColumns(QStringLiteral("f_wt"), {QStringLiteral("temperature"), QStringLiteral("f_wt_factor")});
    QSqlQuery q = store.exec(QStringLiteral("SELECT f_wt_factor FROM f_wt WHERE temperature = ? ORDER BY rowid"),
                             {temperatureF});
    std::optional<double> factor;
    while (store.next(q)) {
        bool ok = false;
        const double v = q.value(0).toDouble(&ok);
        factor = ok && !q.value(0).isNull() && std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
    }
    return factor;
}
