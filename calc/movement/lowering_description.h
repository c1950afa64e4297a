#pragma once
// The description of the window that lowers a line in service: its two pages, rows,
// pipe selector, table and report.
#include "description/calculator_description.h"

namespace lowering {
inline constexpr int kDesignFactorRow = 11;
inline constexpr int kDesignFactorListRow = 20; // cboDF, beside the design factor's box
inline constexpr int kResultsPage = 1;
// The holders of the profile table, the profile graph and the two print buttons.
inline const QString kTableSlot = QStringLiteral("ProfileTable");
inline const QString kGraphSlot = QStringLiteral("ProfileGraph");
inline const QString kPrintButtonsSlot = QStringLiteral("PrintButtons");
} // namespace lowering

const CalculatorSpec &loweringSpec();
