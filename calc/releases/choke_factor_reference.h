#pragma once
// The blowdown time window's reference of choke factors: pointing at it tells the engineer
// that the valve list beside the factor picks them.
#include <QString>

// Its configuration is the object name of the reference's frame.
inline const QString ChokeFactorReferenceKind = QStringLiteral("chokeFactorReference");

// Registers its maker; once, before the window opens.
void registerChokeFactorReference();
