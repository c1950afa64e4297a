#include "store/pe_pipe_rows.h"

#include <cmath>

#include "store/store.h"

namespace {

const QString kFile = QStringLiteral("Plexor.mdb");

std::optional<double> numberOf(const QVariant &v)
{
    if (v.isNull())
        return std::nullopt;
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

} // namespace

QList<PeWallRow> readPeWallRows(const QString &folder, const QString &size)
{
    StoreConnection store(folder, kFile);
    store.requireTable(QStringLiteral("API5LE"));
    QSqlQuery q = store.exec(QStringLiteral("SELECT WT_in, OD_in FROM API5LE WHERE Nominal_Size = ? ORDER BY rowid"), {size});
    QList<PeWallRow> rows;
    while (store.next(q)) {
        const std::optional<double> wall = numberOf(q.value(0));
        const std::optional<double> od = numberOf(q.value(1));
        if (wall && od)
            rows << PeWallRow{*wall, *od};
    }
    return rows;
}

QList<double> readPeSdrs(const QString &folder, const QString &size, double wallThicknessIn)
{
    StoreConnection store(folder, kFile);
    store.requireTable(QStringLiteral("API5LE"));
    QSqlQuery q = store.exec(QStringLiteral("SELECT SDR FROM API5LE WHERE Nominal_Size = ? AND WT_in = ? ORDER BY rowid"),
                             {size, wallThicknessIn});
    QList<double> sdrs;
    while (store.next(q))
        if (const std::optional<double> sdr = numberOf(q.value(0)))
            sdrs << *sdr;
    return sdrs;
}

std::optional<double> readHydrostaticDesignBasis(const QString &folder, const QString &material, double temperatureF)
{
    StoreConnection store(folder, kFile);
    store.requireTable(QStringLiteral("PE_HDB"));
    QSqlQuery q = store.exec(
        QStringLiteral("SELECT HDB FROM PE_HDB WHERE PE_Material = ? AND Temperature_F = ? ORDER BY rowid"),
        {material, temperatureF});
    std::optional<double> hdb;
    bool any = false;
    while (store.next(q)) {
        any = true;
        hdb = numberOf(q.value(0));
    }
    return any ? hdb : std::nullopt;
}
