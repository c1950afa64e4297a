#pragma once
// The transmission flow windows (AGA, Colebrook-White, fundamental, Panhandle, Weymouth):
// described windows of the common frame, the A.G.A. ones with their own units pair.
#include <QLineEdit>
#include <QStringList>
#include <QTextEdit>
#include <QtTest>

#include "calc/gasflow/gasflow_descriptions.h"
#include "framework/number_format.h"
#include "framework/program_state.h"
#include "framework/registry.h"
#include "tests/calc/gasflow/gasflow_cases.h"
#include "tests/calc/gasflow/gasflow_window_parts.h"
#include "tests/support/project_round.h"
#include "tests/support/test_program.h"
#include "tests/support/window_driver.h"

