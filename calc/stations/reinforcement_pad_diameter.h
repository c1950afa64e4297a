#pragma once
// The pad's least outside diameter, twice the branch's bore, written into its box at every
// change of tab from the branch's diameter and wall: a component of the reinforcement window.
#include <QString>

namespace stations {

inline const QString PadLeastDiameterKind = QStringLiteral("padLeastDiameter");

// Registers its maker; once, before the window opens.
void registerPadLeastDiameter();

} // namespace stations
