#pragma once
// The short-line flow windows (IGT, Mueller, Pittsburgh, Spitzglass): described windows of
// the common frame, their English/Metric pair covered by the header.
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>
#include <QTextEdit>
#include <QtTest>
#include <functional>

#include "calc/gasflow/gasflow_short_window.h"
#include "tests/calc/gasflow/gasflow_cases.h"
#include "tests/calc/gasflow/gasflow_window_parts.h"
#include "framework/program_state.h"
#include "tests/support/project_round.h"
#include "tests/support/test_program.h"
#include "tests/support/window_driver.h"

