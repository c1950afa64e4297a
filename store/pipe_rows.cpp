#include "store/pipe_rows.h"

#include <QSet>
#include <QStringList>
#include <cmath>

#include "store/store.h"

namespace {

const QString kFile = QStringLiteral("Plexor.mdb");
const QStringList kLineTables{QStringLiteral("API"), QStringLiteral("API6a"), QStringLiteral("API6b")};

// A row without a usable number (an empty cell) offers nothing to pick.
bool usable(const QVariant &v, double *out)
{
    if (v.isNull())
        return false;
    bool ok = false;
    *out = v.toDouble(&ok);
    return ok && std::isfinite(*out);
}

QList<PipeRow> rowsOf(StoreConnection &store, const QString &table, const QString &keyColumn, const QString &key)
{
    store.requireTable(table);
    QSqlQuery q = store.exec(QStringLiteral("SELECT Wall_Thickness, Outside_Diameter FROM %1 WHERE %2 = ? ORDER BY rowid")
                                 .arg(quotedName(table), quotedName(keyColumn)),
                             {key});
    QList<PipeRow> rows;
    while (store.next(q)) {
        PipeRow r;
        if (usable(q.value(0), &r.wallThicknessIn) && usable(q.value(1), &r.outsideDiameterIn))
            rows << r;
    }
    return rows;
}

// The distinct sizes of a table in the order of their first rows; rows `usableRow` refuses
// offer none.
QStringList sizesOf(StoreConnection &store, const QString &table, const QString &sizeColumn, bool wholePipesOnly)
{
    store.requireTable(table);
    QSqlQuery q = store.exec(QStringLiteral("SELECT %1, Wall_Thickness, Outside_Diameter FROM %2 ORDER BY rowid")
                                 .arg(quotedName(sizeColumn), quotedName(table)));
    QStringList sizes;
    QSet<QString> seen;
    while (store.next(q)) {
        if (q.value(0).isNull())
            continue;
        const QString size = q.value(0).toString();
        double wall = 0, diameter = 0;
        if (wholePipesOnly && (size.trimmed().isEmpty() || !usable(q.value(1), &wall) || !usable(q.value(2), &diameter)))
            continue;
        if (!seen.contains(size)) {
            seen.insert(size);
            sizes << size;
        }
    }
    return sizes;
}

const QString kCustomTable = QStringLiteral("Custom_Pipes");
const QString kCustomSize = QStringLiteral("Nominal_Pipe_Size");

} // namespace

QStringList readLinePipeSizes(const QString &folder)
{
    StoreConnection store(folder, kFile);
    QStringList sizes;
    for (const char *table : {"API6a", "API6b", "API"})
        sizes << sizesOf(store, QLatin1String(table), QStringLiteral("Nominal_Size"), false);
    return sizes;
}

QStringList readCustomPipeSizes(const QString &folder)
{
    StoreConnection store(folder, kFile);
    return sizesOf(store, kCustomTable, kCustomSize, true);
}

QList<PipeRow> readCustomPipeRows(const QString &folder, const QString &size)
{
    StoreConnection store(folder, kFile);
    return rowsOf(store, kCustomTable, kCustomSize, size);
}

QList<PipeRow> readLinePipeRows(const QString &folder, const QString &size)
{
    StoreConnection store(folder, kFile);
    QList<PipeRow> rows;
    for (const QString &table : kLineTables)
        rows << rowsOf(store, table, QStringLiteral("Nominal_Size"), size);
    return rows;
}

QList<double> readLineInsideDiameters(const QString &folder, const QString &size, double wallThicknessIn)
{
    StoreConnection store(folder, kFile);
    QList<double> diameters;
    for (const QString &table : kLineTables) {
        store.requireTable(table);
        QSqlQuery q = store.exec(
            QStringLiteral("SELECT Inside_Diameter FROM %1 WHERE Nominal_Size = ? AND Wall_Thickness = ? ORDER BY rowid")
                .arg(quotedName(table)),
            {size, wallThicknessIn});
        double d = 0;
        while (store.next(q))
            if (usable(q.value(0), &d))
                diameters << d;
    }
    return diameters;
}

QList<PipeRow> readStandardPipeRows(const QString &folder, const QString &nps)
{
    StoreConnection store(folder, kFile);
    return rowsOf(store, QStringLiteral("ASTM"), QStringLiteral("NPS"), nps);
}
