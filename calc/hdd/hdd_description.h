#pragma once
// The HDD pull force and installation stress window as the framework reads it: its four
// pages, 49 boxes with captions, defaults and masks in both units systems, the water-fill
// option, the formula, the stress grids, the pull force report rows and the table pipe_hdd.
#include <QString>
#include <array>

#include "calc/hdd/hdd_formulas.h"
#include "calc/hdd/hdd_grids.h"
#include "description/calculator_description.h"
#include "description/formula.h"

namespace hdd {
// Rows of the window besides Text1(0) to Text1(48).
inline constexpr int kWaterRow = 49;        // "Pipe Filled with Water: " Yes / No
inline constexpr int kFirstResult = 20;
inline constexpr int kLastResult = 48;
inline constexpr int kResultsPage = 3;      // the stress grids, Save and the stress report
inline constexpr int kPullForcePage = 2;
// Heading rows of the pull force report print the caption of the frame -box.
inline constexpr int kFrameHeadingRow = -1;
// The schematic button and the stress report button, the window's own, in their pages'
// rows of buttons; the stress grids stand in the stress component's own holder.
inline const QString kSchematicsButton = QStringLiteral("Command8");
inline const QString kStressGridsHolder = QStringLiteral("StressGrids");
inline const QString kStressReportButton = QStringLiteral("Command10");
// The stress component: the five grids, the schematic button and the stress report.
inline const QString kStressKind = QStringLiteral("hddStress");
inline constexpr int kStressComponent = 1;

// The grid texts of the stress checks the last calculation made, handed from the formula to
// the grids; "B" to "F".
struct Found {
    std::array<HddGridTexts, 5> grids;
};

// The id of a section's force result: "friction", "drag", "tension", "pullLoad" or
// "normalForce" and the section "AB", "BC", "CD", "DE" or "EF" (0 to 4): "frictionBC".
QString sectionResultId(const char *what, int section);

// "PRCI - Design Guide" of the steel HDD windows: opens the design guide "hdd.pdf" of the
// program folder.
inline const QString kDesignGuideButton = QStringLiteral("Command9");
Reaction designGuide();
} // namespace hdd

const CalculatorSpec &hddSpec();

// The method's inputs read from the rows by id (Metric entries already converted by them).
HddInputs hddInputsOf(const FormulaInputs &inputs);
// The pull force results by the ids of their rows, in US customary units.
FormulaResults hddPullForceResults(const HddPullForceResult &pull);
