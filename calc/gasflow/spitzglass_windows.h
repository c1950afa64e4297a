#pragma once
// The three Spitzglass low-pressure windows: upstream and downstream pressure and flow rate
// on the short gas-flow layout; the equation is not solved for the diameter.

void registerSpitzglassCalculators();
