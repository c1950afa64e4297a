#pragma once

// The regulator station sizing window in the registry of calculators.
void registerStationsCalculators();
