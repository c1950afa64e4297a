#pragma once
// The description of the window that lowers a line in service: its two pages, rows,
// formula, pipe selector, profile and report.
#include <QString>
#include <vector>

#include "calc/movement/pipe_lowering.h"
#include "description/calculator_description.h"

namespace lowering {
inline constexpr int kDesignFactorRow = 11;
inline constexpr int kDesignFactorListRow = 20; // cboDF, beside the design factor's box
inline constexpr int kResultsPage = 1;
// The holders of the profile table and the two print buttons; the profile graph stands in
// the profile component's own holder.
inline const QString kTableSlot = QStringLiteral("ProfileTable");
inline const QString kGraphHolder = QStringLiteral("ProfileGraph");
inline const QString kPrintButtonsSlot = QStringLiteral("PrintButtons");
// The profile component: the table, the chart and their print buttons.
inline const QString kProfileKind = QStringLiteral("loweringProfile");
inline constexpr int kProfileComponent = 1;

// The profile the last calculation found, handed from the formula to the table and chart.
struct Found {
    std::vector<ProfileStation> stations;
    double trenchLengthFt = 0;
};
} // namespace lowering

const CalculatorSpec &loweringSpec();
