#pragma once
// The accidental release, line pack and rupture crater calculators.

void registerReleaseCalculators();
