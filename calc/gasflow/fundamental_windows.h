#pragma once
// The four fundamental-equation windows: internal diameter, upstream pressure, downstream
// pressure and flow rate by the general flow equation with the fully rough factor and a
// line efficiency.

void registerFundamentalCalculators();
