#pragma once
// The cathodic protection windows: magnesium anode weight, rectifier power, impressed
// anode ground bed, multiple vertical anodes, required number of anodes, Rudenberg's
// ground-bed placement, single horizontal and single vertical anode, and the attenuation
// of protection between drain points.
#include <QList>

#include "description/calculator_description.h"

class ProgramState;

namespace corrosion {
// The eight one-frame windows, in menu order.
const QList<CalculatorSpec> &cathodicProtectionSpecs();
} // namespace corrosion

void registerCathodicProtectionCalculators();

// Loaders of saved projects (the name is the program's SelectedProjectName).
void LoadEstimatedLife(ProgramState &program);
void LoadPowerConsumption(ProgramState &program);
void LoadImpressedAnode(ProgramState &program);
void LoadMultipleVerticalAnode(ProgramState &program);
void LoadReqNrAnodes(ProgramState &program);
void LoadRudenberg(ProgramState &program);
void LoadSingleHorizontalAnode(ProgramState &program);
void LoadSingleVerticalAnode(ProgramState &program);
void LoadCPAttenuation(ProgramState &program);
