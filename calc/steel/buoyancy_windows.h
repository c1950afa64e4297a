#pragma once
// The buoyancy windows: the concrete coating that holds a submerged line down, with the
// pipe picked from the steel pipe tables, as rows of its description.

void registerBuoyancyCalculators();
