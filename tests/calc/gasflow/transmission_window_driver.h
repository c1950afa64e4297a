#pragma once
// The transmission flow windows (AGA, Colebrook-White, fundamental, Panhandle, Weymouth) as
// their own class.
#include <QLineEdit>
#include <QStringList>
#include <QTextEdit>
#include <QtTest>

#include "calc/gasflow/gasflow_window.h"
#include "framework/number_format.h"
#include "framework/program_state.h"
#include "framework/registry.h"
#include "tests/calc/gasflow/gasflow_cases.h"
#include "tests/support/project_round.h"
#include "tests/support/test_program.h"
#include "tests/support/window_driver.h"

inline GasFlowWindow *open(const QString &formId) { return qobject_cast<GasFlowWindow *>(showCalculator(formId)); }
