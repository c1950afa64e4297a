#include "store/seed_table.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "store/schema.h"
#include "store/store.h"

namespace {

struct PlainTable {
    QStringList columns;
    QList<QVariantList> rows;
};

bool readPlainCsv(const QString &path, PlainTable *t, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = path + QStringLiteral(": cannot be read");
        return false;
    }
    int lineNo = 0;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        ++lineNo;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char(','));
        if (t->columns.isEmpty()) {
            t->columns = fields;
            continue;
        }
        if (fields.size() != t->columns.size()) {
            *error = QStringLiteral("%1:%2: %3 fields, the header names %4").arg(path).arg(lineNo).arg(fields.size()).arg(t->columns.size());
            return false;
        }
        QVariantList row;
        for (const QString &field : fields) {
            bool whole = false, real = false;
            const qlonglong n = field.toLongLong(&whole);
            const double d = field.toDouble(&real);
            if (!whole && !real) {
                *error = QStringLiteral("%1:%2: \"%3\" is not a number").arg(path).arg(lineNo).arg(field);
                return false;
            }
            row << (whole ? QVariant(n) : QVariant(d));
        }
        t->rows << row;
    }
    if (t->columns.isEmpty()) {
        *error = path + QStringLiteral(": no header");
        return false;
    }
    return true;
}

} // namespace

bool fillTableWhenEmpty(const QString &folder, const QString &storeFile, const QString &table, const QString &csvPath,
                        QString *error)
{
    PlainTable t;
    QString readError;
    if (!readPlainCsv(csvPath, &t, &readError)) {
        if (error)
            *error = readError;
        return false;
    }
    QList<QPair<QString, ColumnKind>> columns;
    for (int c = 0; c < t.columns.size(); ++c) {
        const bool whole = !t.rows.isEmpty() && t.rows.first().at(c).typeId() == QMetaType::LongLong;
        columns << qMakePair(t.columns[c], whole ? ColumnKind::Integer : ColumnKind::Double);
    }
    try {
        buildStoreFile(folder, storeFile, [&](QSqlDatabase &db) {
            ensureTable(db, table, columns, {}, false);
            QSqlQuery count(db);
            count.exec(QStringLiteral("SELECT count(*) FROM %1").arg(quotedName(table)));
            if (!count.next() || count.value(0).toLongLong() != 0)
                return;
            QStringList names, marks;
            for (const QString &c : t.columns) {
                names << quotedName(c);
                marks << QStringLiteral("?");
            }
            const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                       .arg(quotedName(table), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
            for (const QVariantList &row : t.rows)
                runStatement(db, insert, row);
        });
    } catch (const StoreError &e) {
        if (error)
            *error = e.file + QStringLiteral(": ") + e.what;
        return false;
    }
    return true;
}
