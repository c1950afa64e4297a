#pragma once

// The regulator station sizing, relief valve reaction force and blow-off thrust windows in
// the registry of calculators.
void registerStationsCalculators();
