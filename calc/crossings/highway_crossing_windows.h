#pragma once
// The highway crossing calculator as the program reaches it: registered with the window
// host (the open-project dialog opens its projects through the program's one loader).
void registerHighwayCrossingCalculator();
