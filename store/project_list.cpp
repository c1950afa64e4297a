#include "store/project_list.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

#include "store/project_store.h"
#include "store/store.h"

namespace {

struct ListTable {
    StorePair store;
    QString table;
};

const ListTable kListTables[] = {{StorePair::Projects, QStringLiteral("projects")},
                                 {StorePair::Reports, QStringLiteral("projects")},
                                 {StorePair::Reports, QStringLiteral("projects_gas")}};

void readListTable(StoreConnection &store, const ListTable &list, UnitSystem units, QList<ProjectListEntry> *entries)
{
    store.requireTable(list.table);
    QSqlQuery q(store.db());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT rowid, project_name, table_name, form_id FROM %1 ORDER BY rowid")
                    .arg(quotedName(list.table))))
        throw storeFailure(store.fileName(), q.lastError());
    // Thousands of rows name a handful of calculators: share those texts.
    QHash<QString, QString> shared;
    auto intern = [&shared](const QString &text) {
        auto it = shared.constFind(text);
        return it != shared.constEnd() ? *it : *shared.insert(text, text);
    };
    while (store.next(q))
        entries->append({list.store, list.table, q.value(0).toLongLong(), q.value(1).toString(),
                         intern(q.value(2).toString()), intern(q.value(3).toString()), units});
}

} // namespace

QList<ProjectListEntry> readProjectList(const QString &folder, UnitSystem units, QList<ProjectListReadFailure> *failures)
{
    QList<ProjectListEntry> entries;
    for (const StorePair pair : {StorePair::Projects, StorePair::Reports}) {
        try {
            StoreConnection store(folder, storeFileName(pair, units));
            for (const ListTable &list : kListTables) {
                if (list.store != pair)
                    continue;
                try {
                    readListTable(store, list, units, &entries);
                } catch (const StoreError &e) {
                    if (failures)
                        failures->append({e.file, e.what});
                }
            }
        } catch (const StoreError &e) {
            if (failures)
                failures->append({e.file, e.what});
        }
    }
    return entries;
}

bool savedBy(const ProjectListEntry &entry, const CalculatorSpec &spec)
{
    return spec.formId == entry.formId && spec.store == entry.store && spec.listTable == entry.listTable
           && spec.table == entry.tableName;
}

bool deleteProjectEntry(const QString &folder, const ProjectListEntry &entry, const CalculatorSpec &spec,
                        UnitSystem units)
{
    if (!savedBy(entry, spec))
        throw StoreError{storeFileName(entry.store, units),
                         QStringLiteral("The project's calculation is not known to this program.")};
    StoreConnection store(folder, storeFileName(entry.store, units));
    store.requireTable(entry.listTable);
    store.requireTable(spec.table);
    return store.inTransaction([&] {
        // Only the row as listed: a row changed since the list was read is left alone.
        const QSqlQuery listRow = store.exec(
            QStringLiteral("DELETE FROM %1 WHERE rowid = ? AND project_name = ? AND table_name = ? AND form_id = ?")
                .arg(quotedName(entry.listTable)),
            {entry.rowId, entry.name, entry.tableName, entry.formId});
        if (listRow.numRowsAffected() != 1)
            return false;
        store.exec(QStringLiteral("DELETE FROM %1 WHERE project_name_form = ?").arg(quotedName(spec.table)),
                   {entry.name});
        return true;
    });
}

int calculatorRowCount(const QString &folder, const ProjectListEntry &entry, const CalculatorSpec &spec,
                       UnitSystem units)
{
    if (!savedBy(entry, spec))
        return 0;
    return int(findProjectRows(folder, spec, units, entry.name).size());
}
