#include "store/project_list.h"

#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <iterator>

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

// Only the row's key and name: the list shows names, and the calculator a row names is
// read from that row when the user acts on it (a store lists up to a hundred thousand).
void readListTable(StoreConnection &store, const ListTable &list, UnitSystem units,
                   const QList<const CalculatorSpec *> *savedByOnly, ProjectList *entries)
{
    store.requireTable(list.table);
    QStringList savers;
    QVariantList values;
    if (savedByOnly) {
        for (const CalculatorSpec *spec : *savedByOnly)
            if (spec->store == list.store && spec->listTable == list.table) {
                savers << QStringLiteral("(form_id = ? AND table_name = ?)");
                values << spec->formId << spec->table;
            }
        if (savers.isEmpty())
            return;
    }
    QSqlQuery q(store.db());
    q.setForwardOnly(true);
    const QString sql = QStringLiteral("SELECT rowid, project_name FROM %1%2 ORDER BY rowid")
                            .arg(quotedName(list.table),
                                 savers.isEmpty() ? QString() : QStringLiteral(" WHERE ") + savers.join(QStringLiteral(" OR ")));
    if (!q.prepare(sql))
        throw storeFailure(store.fileName(), q.lastError());
    for (const QVariant &v : std::as_const(values))
        q.addBindValue(v);
    if (!q.exec())
        throw storeFailure(store.fileName(), q.lastError());
    entries->beginListTable(list.store, list.table, units);
    while (store.next(q))
        entries->appendRow(q.value(0).toLongLong(), q.value(1).toString());
}

} // namespace

void ProjectList::beginListTable(StorePair store, const QString &listTable, UnitSystem units)
{
    sources_.append({size(), store, listTable, units});
}

void ProjectList::appendRow(qlonglong rowId, const QString &name)
{
    rowIds_.append(rowId);
    names_ += name;
    ends_.append(names_.size());
}

QStringView ProjectList::name(qsizetype row) const
{
    const qsizetype begin = row > 0 ? ends_.at(row - 1) : 0;
    return QStringView(names_).sliced(begin, ends_.at(row) - begin);
}

ProjectListEntry ProjectList::entry(qsizetype row) const
{
    // The last run that starts at or before the row.
    const auto source = std::prev(std::upper_bound(sources_.cbegin(), sources_.cend(), row,
                                                   [](qsizetype r, const Source &s) { return r < s.first; }));
    return {source->store, source->listTable, rowIds_.at(row), name(row).toString(), {}, {}, source->units};
}

void ProjectList::append(const ProjectList &other)
{
    for (const Source &s : other.sources_)
        sources_.append({s.first + size(), s.store, s.listTable, s.units});
    const qsizetype offset = names_.size();
    for (const qsizetype end : other.ends_)
        ends_.append(end + offset);
    names_ += other.names_;
    rowIds_ += other.rowIds_;
}

ProjectList readProjectList(const QString &folder, UnitSystem units, QList<ProjectListReadFailure> *failures,
                            const QList<const CalculatorSpec *> *savedByOnly)
{
    ProjectList entries;
    for (const StorePair pair : {StorePair::Projects, StorePair::Reports}) {
        try {
            StoreConnection store(folder, storeFileName(pair, units));
            for (const ListTable &list : kListTables) {
                if (list.store != pair)
                    continue;
                try {
                    readListTable(store, list, units, savedByOnly, &entries);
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

bool readEntryCalculator(const QString &folder, ProjectListEntry *entry)
{
    StoreConnection store(folder, storeFileName(entry->store, entry->units));
    store.requireTable(entry->listTable);
    QSqlQuery q = store.exec(QStringLiteral("SELECT table_name, form_id FROM %1 WHERE rowid = ?").arg(quotedName(entry->listTable)),
                             {entry->rowId});
    if (!store.next(q))
        return false;
    entry->tableName = q.value(0).toString();
    entry->formId = q.value(1).toString();
    return true;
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
