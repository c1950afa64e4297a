#include "store/project_list.h"

#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <iterator>

#include "store/store.h"

namespace {

struct ListTable {
    StorePair store;
    QString table;
};

const ListTable kListTables[] = {{StorePair::Projects, QStringLiteral("projects")},
                                 {StorePair::Reports, QStringLiteral("projects")},
                                 {StorePair::Reports, QStringLiteral("projects_gas")}};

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
    const QString sql = QStringLiteral("SELECT rowid, project_name, table_name, form_id FROM %1%2 ORDER BY rowid")
                            .arg(quotedName(list.table),
                                 savers.isEmpty() ? QString() : QStringLiteral(" WHERE ") + savers.join(QStringLiteral(" OR ")));
    entries->beginListTable(list.store, list.table, units);
    store.readKeyedTexts(sql, values, [entries](qlonglong rowId, const QList<QByteArrayView> &texts) {
        entries->appendRow(rowId, texts[0], texts[1], texts[2]);
    });
}

} // namespace

void ProjectList::beginListTable(StorePair store, const QString &listTable, UnitSystem units)
{
    sources_.append({size(), store, listTable, units});
}

void ProjectList::appendRow(qlonglong rowId, QByteArrayView name, QByteArrayView tableName, QByteArrayView formId)
{
    const auto same = [&](const Saver &s) {
        return QByteArrayView(s.tableName) == tableName && QByteArrayView(s.formId) == formId;
    };
    qsizetype saver = savers_.size() - 1;
    // Rows of one calculator mostly follow each other: the last saver first.
    if (saver < 0 || !same(savers_[saver])) {
        saver = std::find_if(savers_.cbegin(), savers_.cend(), same) - savers_.cbegin();
        if (saver == savers_.size())
            savers_.append({tableName.toByteArray(), formId.toByteArray()});
    }
    rowIds_.append(rowId);
    saverOf_.append(int(saver));
    names_ += QString::fromUtf8(name);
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
    const Saver &saver = savers_.at(saverOf_.at(row));
    return {source->store, source->listTable, rowIds_.at(row), name(row).toString(), QString::fromUtf8(saver.tableName),
            QString::fromUtf8(saver.formId), source->units};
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
    const int saversBefore = int(savers_.size());
    savers_ += other.savers_;
    for (const int saver : other.saverOf_)
        saverOf_.append(saver + saversBefore);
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
