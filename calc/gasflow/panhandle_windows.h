#pragma once

// The Panhandle windows: diameter, upstream and downstream pressure, flow rate.

void registerPanhandleCalculators();
