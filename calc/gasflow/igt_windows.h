#pragma once
// The four IGT distribution-equation windows: diameter, upstream and downstream pressure,
// flow rate, on the short gas-flow layout.

void registerIgtCalculators();
