#pragma once
// Saving a calculator's project and finding it again, by the rules every calculator shares.
#include <QList>
#include <functional>

#include "description/project_storage.h"

// Looks the name up exactly (letter case counts) in the calculator's table. Found: asks
// confirmOverwrite and rewrites that row on Yes. Not found: adds the list row and the
// calculator row. Lookup, question and writes are one write transaction, so two programs
// saving one name end with one project. Throws StoreError; nothing is half-written.
SaveOutcome saveProjectRecord(const QString &folder, const CalculatorSpec &spec, UnitSystem units, const ProjectRecord &record,
                              const std::function<bool()> &confirmOverwrite);

// Every row of the calculator's table saved under exactly this name, in store order.
QList<StoredProject> findProjectRows(const QString &folder, const CalculatorSpec &spec, UnitSystem units, const QString &name);

// The program folder's stores as the calculator windows save into them.
class SqliteProjectStorage : public ProjectStorage {
public:
    explicit SqliteProjectStorage(const QString &folder) : folder_(folder) {}

    SaveOutcome save(const CalculatorSpec &spec, UnitSystem units, const ProjectRecord &record,
                     const std::function<bool()> &confirmOverwrite) override
    {
        return saveProjectRecord(folder_, spec, units, record, confirmOverwrite);
    }
    QList<StoredProject> find(const CalculatorSpec &spec, UnitSystem units, const QString &name) override
    {
        return findProjectRows(folder_, spec, units, name);
    }

private:
    QString folder_;
};
