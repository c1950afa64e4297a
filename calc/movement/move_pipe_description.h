#pragma once
// The description of the window that moves unpressured pipe: rows, pipe selector, formula,
// table and report. It works in US customary units whatever the units system.
#include "description/calculator_description.h"

// The modulus row, Text2: read by Calculate after the pipe, neither stored nor printed.
inline constexpr int kModulusRow = 11;
inline constexpr int kSmysRow = 3; // the yield strength box, narrowed on the line pipe option

const CalculatorSpec &movePipeSpec();
