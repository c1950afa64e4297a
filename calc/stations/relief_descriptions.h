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

// A gas flow typed in the unit picked beside it (MSCFH, SCF/min or lbs/hr.; Sm³/h, Sm³/min or
// kg/h), which the formula converts: its bound holds in the list's smallest unit of volume, the
// SCF/min of 1,440 scf a day, and under Metric the Sm³/h, 60 x 0.02832784 of a SCF/min. A flow
// of mass stands for the volume its gas's weight gives, well inside that bound.
inline constexpr Quantity flowInUnitPicked =
    workedIn(typedInMetricAs(quantity::sameIn(Quantity::Kind::FlowRate),
                             UnitFactors::StdM3PerStdFt3 / UnitFactors::HoursPerMinute),
             UnitFactors::HoursPerDay / UnitFactors::HoursPerMinute);

// The gas list both gas windows configure: the caption of the weight box and the columns
// that keep the two options.
ComponentSpec reliefGasPicker(const QString &weightCaption, const QString &weightColumn,
                              const QString &gravityColumn);
const CalculatorSpec &thrustSpec();

} // namespace stations
