#pragma once
// The five compressor calculators as descriptions on the common window. Their reactions
// are rows: the gas list cboGasRelativeGravity stands beside the gas box and empties it,
// the option pair Option1 / Option2 stands across its frame and shows the typed
// compressibility factors under "User Supplied", the piston acting list shows the rod
// diameter, "Clear" empties the inputs; the report captions the gas box and the acting
// type by their picks and prints nothing for a row that does not apply.
#include <QString>

#include "description/calculator_description.h"

// The gas list's item texts by index, the gas box's caption in the report.
inline const QString GasGravityItem = QStringLiteral("Gas Specific Gravity (Relative to Air)");
inline const QString GasMolecularWeightItem = QStringLiteral("Gas Molecular Weight");

const CalculatorSpec &adiabaticHeadSpec();
const CalculatorSpec &adiabaticHorsepowerSpec();
const CalculatorSpec &polytropicHorsepowerSpec();
const CalculatorSpec &cylinderCapacitySpec();
const CalculatorSpec &fanLawsSpec();

// The gas list cboGasRelativeGravity (gravity or molecular weight, column
// cbo_gas_specific_gravity) beside the gas box, and the option pair Option1 / Option2 (CNGA
// estimate or typed factors, column z_option_2), as every window of the family describes them.
BoxSpec gasBasisRow(int index, int gasBox);
BoxSpec compressibilityOptionRow(int index, const QString &frame);
// A pick of the gas list empties the gas box: a gravity typed is no molecular weight.
Reaction gasBasisEmpties(int list, int gasBox);
// "User Supplied" shows the typed factors and puts the focus into the first; they apply
// under it only. Set in code (a restore) the option reacts as its click does; emptiesFactors:
// either option's click also empties them.
Reaction typedFactorsShown(int option, QList<int> factors);

// The message of a suction pressure not below the discharge pressure.
inline const QString SuctionBelowDischargeMessage =
    QStringLiteral("Suction pressure must be lower than discharge pressure!");
