#pragma once

// The four AGA fully turbulent windows: diameter, upstream and downstream pressure, flow rate.

void registerAgaCalculators();
