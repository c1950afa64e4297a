#pragma once
// The saved projects of the current units system as the open and delete dialogs list
// them: one entry per list row, each keeping the row it came from, so that opening or
// deleting acts on exactly that project and never on a namesake.
#include <QList>
#include <QString>

#include "description/calculator_description.h"
#include "math/unit_factors.h"


struct ProjectListEntry {
    StorePair store = StorePair::Projects;
    QString listTable;  // "projects" or "projects_gas"
    qlonglong rowId = 0; // the list row in its table
    QString name;       // project_name as saved
    QString tableName;  // as read from the store: checked against the registry before use
    QString formId;
    UnitSystem units = UnitSystem::English; // the units system of the store it was read from
};

// The listed rows, kept compact: a store lists up to a hundred thousand projects, and a
// string and an entry apiece cost more to make and to free than the reading.
class ProjectList {
public:
    qsizetype size() const { return rowIds_.size(); }
    QStringView name(qsizetype row) const;
    ProjectListEntry entry(qsizetype row) const;
    void append(const ProjectList &other);
    // The rows that follow come from this list table.
    void beginListTable(StorePair store, const QString &listTable, UnitSystem units);
    void appendRow(qlonglong rowId, QByteArrayView name, QByteArrayView tableName, QByteArrayView formId);

private:
    // A run of rows read from one list table, from `first` on.
    struct Source {
        qsizetype first;
        StorePair store;
        QString listTable;
        UnitSystem units;
    };
    QList<Source> sources_;
    // Thousands of rows name a handful of calculators: each row keeps the number of its
    // table_name and form_id.
    struct Saver {
        QByteArray tableName; // as stored, UTF-8
        QByteArray formId;
    };
    QList<Saver> savers_;
    QList<qlonglong> rowIds_;
    QList<int> saverOf_;
    QString names_;           // every name, one after the other
    QList<qsizetype> ends_;   // where each name ends in names_
};

// Every list row of ProjectsStore "projects", then ReportsStore "projects" and
// "projects_gas", in store order; with savedByOnly, only the rows one of those
// calculators saved (see savedBy). A store or list table that cannot be read is
// reported in *failures and the others are still listed.
struct ProjectListReadFailure {
    QString file;
    QString what;
};
ProjectList readProjectList(const QString &folder, UnitSystem units, QList<ProjectListReadFailure> *failures = nullptr,
                            const QList<const CalculatorSpec *> *savedByOnly = nullptr);

// True when the row was saved by this calculator: its form_id, and the row lies in the
// calculator's store, list table and table. A row's table name is used only then.
bool savedBy(const ProjectListEntry &entry, const CalculatorSpec &spec);

// Removes the list row and its calculator row (exact name) in one transaction.
// The row must be savedBy the calculator. False when the list row is no longer
// there as listed (nothing is deleted then). Throws StoreError; on failure both stay.
bool deleteProjectEntry(const QString &folder, const ProjectListEntry &entry, const CalculatorSpec &spec,
                        UnitSystem units);
