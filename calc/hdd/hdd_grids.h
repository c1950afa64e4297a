#pragma once
// The cell texts of one stress grid: rows 2 to 6 (tensile, bending, hoop, the two unity
// checks), columns 2 to 4 (value, allowable, verdict).
#include <QString>
#include <array>

#include "calc/hdd/hdd_formulas.h"

using HddGridTexts = std::array<std::array<QString, 3>, 5>;

// gridIndex 0 to 4 for "B" to "F"; stresses in psi (English) or MPa (Metric). A value of
// magnitude 1e15 or more as shown raises checked::NumericFault: no mask can show it.
HddGridTexts HddStressGridTexts(const HddAllowables &allowables, const HddStressCheck &check,
                                int gridIndex, bool metric);

// A grid's text before any calculation, rows and columns from 1: the heading row
// ("Point: "B"", "This Project", "Allowable", "PASS/FAIL") and the row captions of
// column 1 as the grids were laid out, their trailing blanks included; the value cells
// are empty.
QString HddGridStoredText(int gridIndex, int row, int col);
