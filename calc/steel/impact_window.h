#pragma once
// The surface impact window: the load, velocity, pressures and penetration depth of an
// object dropped on the ground over a buried line, as rows of its description.

void registerSurfaceImpactCalculator();
