#pragma once
// The windows of the drainage area, registered with the program's registry and window host.
void registerDrainageCalculators();
