#include "store/schema.h"

#include <QDir>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <atomic>

#include "store/store.h"

namespace {

std::atomic<int> builderCounter{0};

QString sqlType(ColumnKind kind)
{
    switch (kind) {
    case ColumnKind::Double: return QStringLiteral("REAL");
    case ColumnKind::Text: return QStringLiteral("TEXT");
    case ColumnKind::Integer: return QStringLiteral("INTEGER");
    }
    return QStringLiteral("TEXT");
}

} // namespace

void runStatement(QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    QSqlQuery q(db);
    q.prepare(sql);
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec())
        throw StoreError{db.databaseName(), q.lastError().text() + QStringLiteral(" [") + sql + QLatin1Char(']')};
}

namespace {

QSet<QString> existingColumns(QSqlDatabase &db, const QString &table)
{
    QSet<QString> columns;
    QSqlQuery q(db);
    q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quotedName(table)));
    while (q.next())
        columns.insert(q.value(1).toString());
    return columns;
}

void ensureOneRow(QSqlDatabase &db, const QString &table, const QString &insert, const QVariantList &values)
{
    QSqlQuery q(db);
    q.exec(QStringLiteral("SELECT count(*) FROM %1").arg(quotedName(table)));
    if (q.next() && q.value(0).toInt() == 0)
        runStatement(db, insert, values);
}

const QList<QPair<QString, ColumnKind>> listColumns{
    {QStringLiteral("project_name"), ColumnKind::Text},
    {QStringLiteral("table_name"), ColumnKind::Text},
    {QStringLiteral("form_id"), ColumnKind::Text}};

} // namespace

void ensureTable(QSqlDatabase &db, const QString &table, const QList<QPair<QString, ColumnKind>> &columns,
                 const QString &indexedColumn, bool rowKey)
{
    const QSet<QString> have = existingColumns(db, table);
    if (have.isEmpty()) {
        QStringList defs;
        if (rowKey)
            defs << QStringLiteral("id INTEGER PRIMARY KEY AUTOINCREMENT");
        for (const auto &[name, kind] : columns)
            defs << quotedName(name) + QLatin1Char(' ') + sqlType(kind);
        runStatement(db, QStringLiteral("CREATE TABLE %1 (%2)").arg(quotedName(table), defs.join(QStringLiteral(", "))));
    } else {
        for (const auto &[name, kind] : columns)
            if (!have.contains(name))
                runStatement(db, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(quotedName(table), quotedName(name), sqlType(kind)));
    }
    if (!indexedColumn.isEmpty())
        runStatement(db, QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                    .arg(quotedName(table + QLatin1Char('_') + indexedColumn), quotedName(table), quotedName(indexedColumn)));
}

void buildStoreFile(const QString &folder, const QString &file, const std::function<void(QSqlDatabase &)> &fill)
{
    const QString name = QStringLiteral("builder-%1").arg(++builderCounter);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(QDir(folder).filePath(file));
        if (!db.open())
            throw StoreError{file, db.lastError().text()};
        db.transaction();
        try {
            fill(db);
            if (!db.commit())
                throw StoreError{file, db.lastError().text()};
        } catch (...) {
            db.rollback();
            db.close();
            throw;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

QList<QPair<QString, ColumnKind>> calculatorColumns(const CalculatorSpec &spec)
{
    QList<QPair<QString, ColumnKind>> columns;
    for (const BoxSpec &b : spec.boxes) {
        if (!b.column.isEmpty())
            columns << qMakePair(b.column, b.kind);
        for (const QString &flag : b.storedPick.flagColumns)
            columns << qMakePair(flag, ColumnKind::Integer);
    }
    // A component's kept columns (a gas picker's option pair) belong to the table too; a
    // window that also lists them among its own gets each once.
    for (const ComponentSpec &c : spec.components)
        for (const ExtraColumn &e : c.columns)
            if (std::none_of(columns.cbegin(), columns.cend(), [&e](const auto &col) { return col.first == e.name; }))
                columns << qMakePair(e.name, e.kind);
    return columns;
}

void ensureCalculatorTable(QSqlDatabase &db, const CalculatorSpec &spec)
{
    QList<QPair<QString, ColumnKind>> columns{{QStringLiteral("project_name_form"), ColumnKind::Text},
                                              {QStringLiteral("project_location"), ColumnKind::Text},
                                              {QStringLiteral("project_date"), ColumnKind::Text},
                                              {QStringLiteral("project_notes"), ColumnKind::Text}};
    columns += calculatorColumns(spec);
    ensureTable(db, spec.table, columns, QStringLiteral("project_name_form"));
}

bool buildProjectStores(const QString &folder, const QList<const CalculatorSpec *> &specs, QString *error)
{
    try {
        for (const StorePair pair : {StorePair::Projects, StorePair::Reports}) {
            for (const UnitSystem units : {UnitSystem::English, UnitSystem::Metric}) {
                buildStoreFile(folder, storeFileName(pair, units), [&](QSqlDatabase &db) {
                    ensureTable(db, QStringLiteral("projects"), listColumns, QStringLiteral("project_name"));
                    if (pair == StorePair::Reports)
                        ensureTable(db, QStringLiteral("projects_gas"), listColumns, QStringLiteral("project_name"));
                    if (units == UnitSystem::English) {
                        ensureTable(db, QStringLiteral("user_info"),
                                    {{QStringLiteral("first_name"), ColumnKind::Text},
                                     {QStringLiteral("last_name"), ColumnKind::Text}},
                                    {});
                        ensureOneRow(db, QStringLiteral("user_info"),
                                     QStringLiteral("INSERT INTO user_info (first_name, last_name) VALUES (?, ?)"),
                                     {QString(QLatin1String("")), QString(QLatin1String(""))});
                    }
                    // A calculator without Save (no table) keeps nothing in a store.
                    for (const CalculatorSpec *spec : specs)
                        if (spec->store == pair && !spec->table.isEmpty())
                            ensureCalculatorTable(db, *spec);
                });
            }
        }
        buildStoreFile(folder, QStringLiteral("Units.mdb"), [](QSqlDatabase &db) {
            ensureTable(db, QStringLiteral("Units"), {{QStringLiteral("Units"), ColumnKind::Text}}, {});
            ensureOneRow(db, QStringLiteral("Units"), QStringLiteral("INSERT INTO Units (Units) VALUES (?)"),
                         {QStringLiteral("English")});
        });
    } catch (const StoreError &e) {
        if (error)
            *error = e.file + QStringLiteral(": ") + e.what;
        return false;
    }
    return true;
}
