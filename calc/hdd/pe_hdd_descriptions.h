#pragma once
// The PE pipe HDD windows as the framework reads them: the allowable tensile load window
// (table hdd_atl) and the collapse window after installation (table hdd_pe_collapse).
#include "description/calculator_description.h"

namespace hdd {
inline constexpr int kCollapseOvalityRow = 7;
inline constexpr int kCollapsePressureRow = 12; // the hidden internal pressure box
// The frame of the safe deflection table, below the collapse window's buttons.
inline const QString kDeflectionTableFrame = QStringLiteral("DeflectionTable");
} // namespace hdd

const CalculatorSpec &atlSpec();
const CalculatorSpec &peCollapseSpec();

namespace hdd {
// The pull force window's rows beside Text1(0) to Text1(41).
inline constexpr int kPullOvalityRow = 42;   // Text2(0)
inline constexpr int kPullBoreholeRow = 43;  // Text2(1)
inline constexpr int kPullHydrokineticRow = 44; // Text2(2)
inline constexpr int kPullFirstVerdict = 45; // Label2(0) to Label2(3), points A to D
inline constexpr int kPullPoissonList = 49;  // cboPoisson
inline constexpr int kPullResultsPage = 1;
inline constexpr int kPullReportFirstVerdict = 4128; // rptPE_PullForce's Label66 to Label69
// The components: the bore path figure and the Table X1.1 reference panel.
inline constexpr int kPullBorePathComponent = 0;
inline constexpr int kPullTypicalValuesComponent = 1;
} // namespace hdd

const CalculatorSpec &pePullForceSpec();
