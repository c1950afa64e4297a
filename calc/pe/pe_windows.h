#pragma once
// The PE pipe design and static surcharge load calculators: registration and loaders.
class ProgramState;

void registerPeCalculators();

void LoadDesignPressurePE(ProgramState &program);
void LoadWallThicknessPE(ProgramState &program);
void LoadDistributedStaticLoad_OverPipe(ProgramState &program);
void LoadDistributedStaticLoad_NotOverPipe(ProgramState &program);

// Each family registers its own windows.
void registerPeDesignCalculators();
void registerSurchargeCalculators();
