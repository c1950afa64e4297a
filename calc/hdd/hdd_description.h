#pragma once
// The HDD pull force and installation stress window as the framework reads it: its four
// pages, 49 boxes with captions, defaults and masks in both units systems, the water-fill
// option, the pull force report rows and the table pipe_hdd.
#include "description/calculator_description.h"

namespace hdd {
// Rows of the window besides Text1(0) to Text1(48).
inline constexpr int kWaterRow = 49;        // "Pipe Filled with Water: " Yes / No
inline constexpr int kFirstResult = 20;
inline constexpr int kLastResult = 48;
inline constexpr int kResultsPage = 3;      // the stress grids, Save and the stress report
inline constexpr int kPullForcePage = 2;
// Heading rows of the pull force report print the caption of the frame -box.
inline constexpr int kFrameHeadingRow = -1;
// The holders the window fills with its own buttons and grids.
inline const QString kSchematicsSlot = QStringLiteral("Schematics");
inline const QString kStressGridsSlot = QStringLiteral("StressGrids");
inline const QString kStressReportSlot = QStringLiteral("StressReport");

// The id of a section's force result: "friction", "drag", "tension", "pullLoad" or
// "normalForce" and the section "AB", "BC", "CD", "DE" or "EF" (0 to 4): "frictionBC".
QString sectionResultId(const char *what, int section);

// "PRCI - Design Guide" of the steel HDD windows: opens the design guide "hdd.pdf" of the
// program folder.
inline const QString kDesignGuideButton = QStringLiteral("Command9");
Reaction designGuide();
} // namespace hdd

const CalculatorSpec &hddSpec();
