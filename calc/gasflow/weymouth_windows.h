#pragma once

// The four Weymouth windows: diameter, upstream and downstream pressure, flow rate.

void registerWeymouthCalculators();
