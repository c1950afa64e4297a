#pragma once
#include <QString>

#include "description/project_storage.h"

class ProgramState;

// Restores the project named by the program's SelectedProjectName into the calculator of
// that form_id, never recalculating, then empties the name. No matching row opens nothing.
void LoadCalculatorProject(ProgramState &program, const QString &formId);

// The same with the rows already found for that name in the store the loader reads.
void LoadCalculatorProject(ProgramState &program, const QString &formId, const QList<StoredProject> &rows);
