#pragma once
// The four Pittsburgh low-pressure windows: diameter, upstream and downstream pressure,
// flow rate, on the short gas-flow layout.

void registerPittsburghCalculators();
