#pragma once
// The corrosion windows: ASME B31G safe pressure and allowable corrosion length, and
// the corrosion-cell relations (cell current, resistance and resistivity, electrolyte
// resistance, conductor resistance, Ohm's law for the corrosion current).
void registerCorrosionCalculators();
