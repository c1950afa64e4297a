#pragma once
// The line pack window: the gas an isolated section holds between its upstream and
// downstream pressures. Its bore may be picked from the steel pipe tables: the selector
// keeps the picked size's outside diameter to itself and a wall pick writes the bore,
// outside diameter less twice the wall, into the diameter box. The length is in the
// unit picked beside it (miles or feet; km or m). The record keeps the results too.
#include "description/calculator_description.h"

const CalculatorSpec &linePackSpec();
