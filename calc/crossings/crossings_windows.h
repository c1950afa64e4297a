#pragma once
// The windows of the crossings area, registered with the program's registry and window host.
void registerCrossingsCalculators();
