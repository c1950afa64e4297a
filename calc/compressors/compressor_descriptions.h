#pragma once
// The five compressor calculators as descriptions on the common window. Their reactions
// are rows: the gas list cboGasRelativeGravity stands beside the gas box and empties it,
// the option pair Option1 / Option2 stands across its frame and shows the typed
// compressibility factors under "User Supplied", the piston acting list shows the rod
// diameter, "Clear" empties the inputs; the report captions the gas box and the acting
// type by their picks and prints nothing for a row that does not apply.
#include <QString>

#include "description/calculator_description.h"

const CalculatorSpec &adiabaticHeadSpec();
const CalculatorSpec &adiabaticHorsepowerSpec();
const CalculatorSpec &polytropicHorsepowerSpec();
const CalculatorSpec &cylinderCapacitySpec();
const CalculatorSpec &fanLawsSpec();

// The message of a suction pressure not below the discharge pressure.
inline const QString SuctionBelowDischargeMessage =
    QStringLiteral("Suction pressure must be lower than discharge pressure!");
