#pragma once
// The compressor station pipe diameter and gas velocity calculators as descriptions on the
// common window: one layout, two descriptions that solve the station velocity relation for
// the diameter and for the velocity, with the compressor family's gas list and option pair;
// and the station pipe wall, the steel minimum wall window under the station's names.
#include "description/calculator_description.h"

const CalculatorSpec &stationPipeDiameterSpec();
const CalculatorSpec &stationGasVelocitySpec();
const CalculatorSpec &stationPipeWallSpec();

void registerStationPipingCalculators();
