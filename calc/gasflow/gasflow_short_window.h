#pragma once
// The short gas-flow window of the distribution equations: three of the four line
// quantities, the gas gravity and the length as inputs in Text1(0) to Text1(4), the fourth
// line quantity as the result in Text1(12), the other nine of the fifteen boxes hidden.
// Rows, captions, stored columns with their restore masks and the six-pair report are one
// design across the equations; a member gives its window, table, title and what it shows
// differently.
#include <QRect>
#include <functional>
#include <optional>
#include <span>

#include "calc/gasflow/gasflow_short_boxes.h"
#include "calc/gasflow/gasflow_window.h"

// One window of the layout.
struct ShortWindowMember {
    const char *formId;
    const char *table;
    const char *title;
    GasFlowUnknown unknown;        // the quantity of Text1(12); Text1(0) to Text1(2) follow from it
    bool resultReadOnly;
    bool resultLastInTabOrder;     // Tab reaches the result box after "Save", not before it
    const char *resultMaskEnglish; // the solved quantity as "Calculate" shows it
    const char *resultMaskMetric;
    QRect notesBox{2160, 11520, 7920, 1260};
    QRect referencesBox{2160, 12960, 7920, 1170};
    int projectNameWidth = 6570;   // the report's project name field
    const char *reference = nullptr;           // the member's own reference line, where it differs
    bool gravityShown = true;                  // false: held, stored and restored, never shown nor printed
    bool resultBeforeReport = false;           // Tab reaches the result box before "Report"
    const char *resultsFrameCaption = nullptr; // where it differs from "Results: "
    int line7Bottom = 14760;                   // the foot row's last rule runs down to here
};

// What the windows of one equation share.
struct ShortWindowFamily {
    QString revisionSuffix = QStringLiteral(" (Revision: 10.0.0)");
    QString reference;             // the report's reference line
    double reportTitlePointSize = 12;
    bool optionPairShown = false;  // false: covered by the header, out of reach
    // The unit the English pressure captions name, and the pressures' physical domain in
    // the units of the boxes (unset: gauge pressures above minus the atmosphere).
    QString englishPressureUnit = QStringLiteral("psig");
    std::optional<Domain> pressureDomain;
    // Where the length makes physical sense: above zero, unless a line of no length is a
    // line with no pressure drop in the equation (unset: the length's quantity decides).
    std::optional<Domain> lengthDomain;
    // The equation's forms and how its pressure boxes read.
    const ShortFlowForms *forms = nullptr;
};

// A member's whole description.
struct ShortWindowDescription {
    GasFlowVariant variant;
    bool resultLastInTabOrder = false;
    bool resultBeforeReport = false;
    bool gravityShown = true;
};

ShortWindowDescription makeShortWindowDescription(const ShortWindowFamily &family, const ShortWindowMember &member);

class GasFlowShortWindow : public GasFlowWindow {
    Q_OBJECT
public:
    GasFlowShortWindow(const ShortWindowDescription &description, ProgramState &program, QWidget *parent = nullptr);
};

// Puts an equation's windows into the calculator registry.
void registerShortWindows(const ShortWindowFamily &family, std::span<const ShortWindowMember> members);
