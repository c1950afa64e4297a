#pragma once
// The reaction force window (an open discharge of a relief valve) and the thrust at a
// blow-off: their rows, tables and reports.
#include "description/calculator_description.h"

namespace stations {

inline const QString ReactionForceFormId = QStringLiteral("frmReactionForceGas");
inline const QString ThrustFormId = QStringLiteral("frmThrustAtBlowOff");

// Reaction force rows: Text4(0..7), and the flow unit list beside the flow.
enum ReactionRow {
    ReactionFlow = 0,
    ReactionTemperature = 1,
    ReactionPressure = 2,
    ReactionArea = 3,
    ReactionWeight = 4,
    ReactionHeatRatio = 5,
    ReactionCriticalRatio = 6,
    ReactionForce = 7,
    ReactionFlowUnit = 8,
};

const CalculatorSpec &reactionForceSpec();

// The gas list both gas windows configure: the caption of the weight box and the columns
// that keep the two options.
ComponentSpec reliefGasPicker(const QString &weightCaption, const QString &weightColumn,
                              const QString &gravityColumn);
const CalculatorSpec &thrustSpec();

} // namespace stations
