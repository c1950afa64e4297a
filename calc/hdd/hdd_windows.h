#pragma once
// The HDD pull force and installation stress calculator: registration and loader.
class ProgramState;

void registerHddCalculators();
void LoadHDD(ProgramState &program);
