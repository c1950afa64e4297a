#pragma once
// Driving the short-line flow windows (IGT, Mueller, Pittsburgh, Spitzglass) as the
// engineer does: the window as its own class and one set of project details.
#include <QLineEdit>
#include <QStringList>
#include <QTextEdit>
#include <QtTest>
#include <functional>

#include "calc/gasflow/gasflow_short_window.h"
#include "framework/program_state.h"
#include "tests/support/project_round.h"
#include "tests/support/test_program.h"
#include "tests/support/window_driver.h"

inline GasFlowShortWindow *open(const QString &formId)
{
    return qobject_cast<GasFlowShortWindow *>(showCalculator(formId));
}

inline const QString shortLocation = QStringLiteral("Main St.");
inline const QString shortNotes = QStringLiteral("service line\nsteel main");
