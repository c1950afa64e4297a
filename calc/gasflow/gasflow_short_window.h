#pragma once
// The short gas-flow windows of the distribution equations: three of the four line
// quantities, the gas gravity and the length as inputs in Text1(0) to Text1(4), the fourth
// line quantity as the result in Text1(12), the other nine of the fifteen boxes hidden, and
// the English/Metric pair covered by the header (CoveredUnitsPairRow). Rows, captions, stored columns with their
// restore masks, the six-pair report and the Tab order are one design across the equations:
// a window is the description the helper returns, with what it says differently set on it.
#include <QString>

#include "calc/gasflow/gasflow_descriptions.h"
#include "calc/gasflow/gasflow_short_boxes.h"
#include "description/calculator_description.h"

// The box of the solved quantity.
constexpr int ShortSolvedRow = 12;
// The gravity's row: a window may keep it out of sight (held, stored, never shown or printed).
constexpr int ShortGravityRow = 3;

// Where Tab reaches the result box: after "Report", before it, or after "Save".
enum class ResultTab { AfterReport, BeforeReport, Last };

// The short window as its design draws it, in twips of the window: the project header at
// the top, the inputs frame (Frame1) under it and the results frame (Frame3) under that, all
// three 5175 wide at 120, then Save, Report and Calculate in one row at the foot, ending
// under the frames' right edge. The values are those of most windows; a window's design
// moves a frame or the buttons where it says.
struct ShortDesign {
    int headerTop = 0;
    int inputsHeight = 2175;
    int resultsTop = 4320;
    int resultsHeight = 975;
    int buttonsLeft = 1560;
    int buttonsTop = 5520;
    // Save, Report and Calculate as wide as drawn, the row ending at the frames' right edge.
    QList<int> buttonWidths = {1095, 1095, 1095};
};

// Sets the description's layout to the design's blocks and rectangles.
void placeShortWindow(CalculatorSpec &spec, const ShortDesign &design = {});

// A short window of an equation, as most of them are: the rows of the layout with the forms'
// pressure quantity, the gravity opening at 0.60, the result typeable, the six-pair report
// under the reference line, "Results: " over the results, and Tab reaching the result after
// "Report", standing as ShortDesign draws it. The caller sets the result's masks.
CalculatorSpec shortFlowWindow(const ShortFlowForms &forms, GasFlowUnknown unknown, const char *formId,
                               const char *table, const char *title, const QString &reference);

// A row of a description by its index, to set what a window says differently.
BoxSpec &rowOf(CalculatorSpec &spec, int index);

// Lays the report's pairs and the Tab order over the rows in sight: a hidden gravity drops
// out of both, the length closing up in its place.
void layOutShortWindow(CalculatorSpec &spec, ResultTab result = ResultTab::AfterReport);

// Puts a short window into the calculator registry as a plain described window: make, given
// the form_id, describes it when it is first asked for.
void registerShortWindow(const char *formId, CalculatorSpec (*make)(const char *formId));
