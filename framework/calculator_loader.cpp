#include "framework/calculator_loader.h"

#include "framework/calculator_window.h"
#include "description/project_storage.h"
#include "framework/program_state.h"
#include "framework/registry.h"
#include "framework/store_messages.h"

void LoadCalculatorProject(ProgramState &program, const QString &formId)
{
    const CalculatorEntry *entry = CalculatorRegistry::instance().find(formId);
    QList<StoredProject> rows;
    if (entry) {
        try {
            const UnitSystem units = loaderStoreUnits(*entry, program.units());
            rows = projectStorage(program).find(*entry->spec, units, program.SelectedProjectName);
        } catch (const StoreError &e) {
            reportStoreFailure(QStringLiteral("The project could not be opened."), e);
        }
    }
    LoadCalculatorProject(program, formId, rows);
}

void LoadCalculatorProject(ProgramState &program, const QString &formId, const QList<StoredProject> &rows)
{
    for (const StoredProject &row : rows) {
        bool wasOpen = false;
        CalculatorWindow *w = showCalculator(formId, &wasOpen);
        if (!w)
            break;
        if (wasOpen)
            w->resetForRestore();
        w->restoreRecord(row);
    }
    program.SelectedProjectName.clear();
}
