#pragma once
// The rule of the buried PE pipe load windows: a change of the text of any value box
// below the first result box R, typed or written by code (a soil pick, the opening, a
// restore), empties the result boxes R to L; a change of a result box empties nothing.
class CalculatorWindow;

void ClearResultsOnChange(CalculatorWindow *window, int firstResult, int lastResult);
