#pragma once
// Building blocks of the transmission gas-flow descriptions: the fifteen boxes, their
// table columns and the report rows are one design across the equations.
#include "calc/gasflow/gasflow_case.h"
#include "description/calculator_description.h"

#include <QHash>
#include <functional>
#include <span>

// What an equation says differently about the fifteen boxes.
struct TransmissionTexts {
    BoxSpec box5;                        // roughness or efficiency (index, captions, defaults, column, mask)
    QString flowEnglish, flowMetric;     // flow-rate captions
    QString lengthEnglish, lengthMetric; // length captions
};

// One equation of the family: its texts, help topic, reference line and formulas.
struct TransmissionEquation {
    TransmissionTexts texts;
    QString reference;
    const TransmissionFormulas *formulas = nullptr;
    const char *flowMaskEnglish = "";    // a solved flow as the flow window shows it
    const char *flowMaskMetric = "";
    bool optionPairShown = true;
    bool materialList = true;
    bool efficiencyBox = false; // the line efficiency in a box of its own (Text2), read after Z
    QString metricClickFlowCaption; // flow caption after a click on "Metric"
    double titlePointSize = 12;
    // The top of the inputs and results frames as the design draws them, and the inputs'
    // height, in twips.
    int framesTop = 2040;
    int inputsHeight = 4575;
};

// One window of an equation: what its own layout and report number differently.
struct TransmissionWindow {
    const char *formId;
    const char *table;
    const char *title;
    const char *resultsCaption;
    GasFlowUnknown unknown;
    bool elevationDefaults; // "0" in both elevation boxes at opening
    bool resultsReadOnly;
    int dateItem, notesItem, referencesItem, userNameItem;
    QRect notesBox, referencesBox, userNameBox, revisionBox;
    int line7X;
    const char *revisionName;
    // Where Tab goes after "Report": the result boxes in this order, the material list and
    // "Save". Empty: the order the boxes are built in.
    QList<int> resultsTabOrder = {};
    bool resultsBeforeReport = false; // Tab reaches the results before "Report"
    int buttonsTop = 3960; // the row of buttons under the results, in twips
};

// The degree sign and superscript three as the captions carry them.
QString degree();
QString cubed();

// The row of the roughness (box 5) of the equations that read one.
constexpr int RoughnessRow = 5;
// The row of the efficiency box of the equations that carry one.
constexpr int EfficiencyRow = 15;
// The English/Metric pair where the header covers it (Option1, Option2): it opens on the
// units system, out of sight and reach, and has no say in the reading.
constexpr int CoveredUnitsPairRow = 16;

// The covered pair as a row of a description.
BoxSpec coveredUnitsPair(int index);

// The pipe-material list (Combo1): Steel, Plastic, Cast Iron beside the roughness box; a pick
// writes the absolute roughness in the units the boxes are read in. Typing into it shows
// text and changes nothing else. Out of sight where the equation reads no roughness.
constexpr int MaterialListRow = 17;

// The window's own English/Metric pair in place of the covered one, in a frame of its own
// (Frame2: "Select Units", Option1, Option2). It opens on the units system, and the boxes
// are read and shown in the units picked; Save refuses while they differ from the units
// system. A click empties every box, names the boxes in the units picked (a "Metric" click
// names those of metricClickCaptions otherwise than the opening does), shows the material
// list on "English" only and puts the focus into Text1(0) (an "English" click leaves it
// where it is where englishClickKeepsFocus). Tab stops at the chosen option only where the
// description's Tab order names the pair.
void showUnitsPair(CalculatorSpec &spec, const QHash<int, QString> &metricClickCaptions = {},
                   bool englishClickKeepsFocus = false);

// Caption of a line quantity in boxes 6, 7, 8 and 12.
QString lineCaption(const TransmissionTexts &t, LineQuantity q, bool metric);
QString lineColumn(LineQuantity q);

// The fifteen boxes of a window, the results with the masks they are shown with.
QList<BoxSpec> transmissionBoxes(const TransmissionEquation &eq, const TransmissionWindow &w);

// The formula of a window: its twelve input boxes by index to its three results.
Formula transmissionFormula(const TransmissionFormulas &formulas, GasFlowUnknown unknown);

// The caption and value rows every transmission layout shares.
QList<ReportRow> transmissionReportRows();

// A window's whole description from its equation and its own numbers.
CalculatorSpec makeTransmissionSpec(const TransmissionEquation &eq, const TransmissionWindow &w);

// The layout of the design: the header across the top, the inputs frame at the left, the
// results frame at the right with Save, Report and Calculate in a row under it.
void placeTransmissionWindow(CalculatorSpec &spec, const TransmissionEquation &eq, const TransmissionWindow &w);

// Tab through the header, the inputs in their reading order and "Calculate", then the
// controls named, by object name.
void setTransmissionTabOrder(CalculatorSpec &spec, const QStringList &afterCalculate);

// Puts an equation's windows into the calculator registry as plain described windows, each
// described when first asked for. adjust, when given, changes a window's description as it is made.
void registerTransmissionEquation(const TransmissionEquation &eq, std::span<const TransmissionWindow> windows,
                                  const std::function<void(CalculatorSpec &)> &adjust = {});
