#pragma once
// The highway crossing calculator as the program reaches it: registered with the window
// host, and its loader for the open-project dialog.
class ProgramState;

void registerHighwayCrossingCalculator();
void LoadGas_Highway(ProgramState &program);
