#pragma once
// A project's round as the engineer makes it: the header filled in, Save, the window closed,
// the project opened again through the program's one loader.
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

#include "framework/calculator_loader.h"
#include "framework/calculator_window.h"
#include "tests/support/test_program.h"

// Project name, location and notes, as typed.
inline void fillHeader(CalculatorWindow *w, const QString &name, const QString &location = QStringLiteral("Station 4"),
                       const QString &notes = QStringLiteral("MAOP review"))
{
    w->headerBox(0)->setText(name);
    w->headerBox(1)->setText(location);
    w->notesBox()->setPlainText(notes);
}

// Closes the calculator's window when it is open, as its close button does.
inline void closeWindow(const QString &formId)
{
    if (CalculatorWindow *w = openCalculator(formId))
        w->parentWidget()->close();
    QTRY_VERIFY(!openCalculator(formId));
}

// Opens the named project into its calculator as the open-project dialog does.
inline CalculatorWindow *openProject(const QString &formId, const QString &name)
{
    testState().SelectedProjectName = name;
    LoadCalculatorProject(testState(), formId);
    return openCalculator(formId);
}

// Saves the window's project under the name, closes the window and opens the project again.
inline CalculatorWindow *saveAndReopen(CalculatorWindow *w, const QString &name)
{
    const QString formId = w->spec().formId;
    fillHeader(w, name);
    w->save();
    closeWindow(formId);
    return openProject(formId, name);
}
