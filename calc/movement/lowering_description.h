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
// The holder of the profile table; the profile graph stands in the profile component's own
// holder. The two print buttons, the window's own, lead the results page's row of buttons.
inline const QString kTableSlot = QStringLiteral("ProfileTable");
inline const QString kGraphHolder = QStringLiteral("ProfileGraph");
inline const QString kPrintGraphButton = QStringLiteral("Command4");
inline const QString kPrintTableButton = QStringLiteral("Command5");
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
