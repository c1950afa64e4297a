#pragma once
// The short-line flow windows (IGT, Mueller, Pittsburgh, Spitzglass) as their own class.
#include <QLineEdit>
#include <QStringList>
#include <QTextEdit>
#include <QtTest>
#include <functional>

#include "calc/gasflow/gasflow_short_window.h"
#include "tests/calc/gasflow/gasflow_cases.h"
#include "framework/program_state.h"
#include "tests/support/project_round.h"
#include "tests/support/test_program.h"
#include "tests/support/window_driver.h"

inline GasFlowShortWindow *open(const QString &formId)
{
    return qobject_cast<GasFlowShortWindow *>(showCalculator(formId));
}
