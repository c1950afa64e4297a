#pragma once
// The rule of the buried PE pipe load windows: a change of the text of any input value
// box, typed or written by code (a soil pick, the opening, a restore), empties the
// result boxes; a change of a result box empties nothing.
class CalculatorWindow;

void ClearResultsOnChange(CalculatorWindow *window);
