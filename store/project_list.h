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
    // Read from the row by readEntryCalculator, not by the list: checked against the
    // registry before use.
    QString tableName;
    QString formId;
    UnitSystem units = UnitSystem::English; // the units system of the store it was read from
};

// Every list row of ProjectsStore "projects", then ReportsStore "projects" and
// "projects_gas", in store order; with savedByOnly, only the rows one of those
// calculators saved (see savedBy). A store or list table that cannot be read is
// reported in *failures and the others are still listed.
struct ProjectListReadFailure {
    QString file;
    QString what;
};
QList<ProjectListEntry> readProjectList(const QString &folder, UnitSystem units, QList<ProjectListReadFailure> *failures = nullptr,
                                        const QList<const CalculatorSpec *> *savedByOnly = nullptr);

// Reads the table_name and form_id of the entry's own list row into it. False when that
// row is no longer there. Throws StoreError.
bool readEntryCalculator(const QString &folder, ProjectListEntry *entry);

// True when the row was saved by this calculator: its form_id, and the row lies in the
// calculator's store, list table and table. A row's table name is used only then.
bool savedBy(const ProjectListEntry &entry, const CalculatorSpec &spec);

// Removes the list row and its calculator row (exact name) in one transaction.
// The row must be savedBy the calculator. False when the list row is no longer
// there as listed (nothing is deleted then). Throws StoreError; on failure both stay.
bool deleteProjectEntry(const QString &folder, const ProjectListEntry &entry, const CalculatorSpec &spec,
                        UnitSystem units);

// How many calculator rows the calculator holds under exactly the entry's name.
int calculatorRowCount(const QString &folder, const ProjectListEntry &entry, const CalculatorSpec &spec,
                       UnitSystem units);
