#pragma once
// The accidental release, line pack and rupture crater calculators.
class ProgramState;

void registerReleaseCalculators();

// Loaders of saved projects (the name is the program's SelectedProjectName).
void LoadAccidentalSmallHole(ProgramState &program);
void LoadAccidentalFullBore(ProgramState &program);
