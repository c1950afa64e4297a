#pragma once
// The gas and its base conditions as the gas compression windows of any area describe
// them (the compressors and the compressor station piping): the base pressure and
// temperature with the Metric rule that overrides them, the gas list cboGasRelativeGravity
// (gravity or molecular weight) beside the gas box, and the option pair Option1 / Option2
// between the CNGA estimate and typed compressibility factors.
#include <QList>
#include <QString>

#include "description/calculator_description.h"
#include "description/formula.h"

// The gas list's item texts by index, the gas box's caption in the report.
inline const QString GasGravityItem = QStringLiteral("Gas Specific Gravity (Relative to Air)");
inline const QString GasMolecularWeightItem = QStringLiteral("Gas Molecular Weight");

// The method's rule, not a conversion: Metric runs are worked at 14.73 psia and 60 °F,
// whatever the base boxes hold.
inline constexpr double MetricBasePressure = 14.73;
inline constexpr double MetricBaseTemperature = 60;

// "text [°F]", or "text [°C]" in Metric.
QString withDegrees(const QString &text, bool metric);

// An absolute pressure above zero: a gauge pressure above minus the base pressure (box 0)
// in English; above minus 14.73 psia, in MPa, in Metric.
Domain gaugePressureDomain();
// °F + 460 above zero (°C in Metric): the method's absolute temperature.
Domain absoluteTemperatureDomain();

// Boxes 0 and 1: the base pressure (14.73 psia, 101.325 kPa) and temperature (60 °F, 15 °C).
BoxSpec basePressureRow();
BoxSpec baseTemperatureRow();
// The base conditions a run is worked at: the boxes in English, 14.73 psia and 60 °F in Metric.
double basePressureOf(const FormulaInputs &in, UnitSystem units);
double baseTemperatureOf(const FormulaInputs &in, UnitSystem units);

// The gas list (column cbo_gas_specific_gravity) beside the gas box.
BoxSpec gasBasisRow(int index, int gasBox);
// A gravity or a molecular weight, as the gas list at listRow says, each held to its own
// kind's domain. The report captions it by the pick.
BoxSpec gasValueRow(int index, const QString &mask, int listRow);
// A pick of the gas list empties the gas box: a gravity typed is no molecular weight.
Reaction gasBasisEmpties(int list, int gasBox);
// The relative density the gas box gives, as the gas list reads it.
double gravityOf(const FormulaInputs &in, const char *gasId = "gas");

// The option pair (column z_option_2) across its frame.
BoxSpec compressibilityOptionRow(int index, const QString &frame);
// "User Supplied" shows the typed factors and puts the focus into the first; they apply
// under it only. Set in code (a restore) the option reacts as its click does.
Reaction typedFactorsShown(int option, QList<int> factors);
// The side frame of the typed compressibility factors.
FrameSpec compressibilityFactorsFrame();
