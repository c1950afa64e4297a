#pragma once
// Kind "steelStandardWalls": after the minimum wall thickness inputs pass their checks, the
// table walls of the size picked in the steel pipe selector, for reference (the standard
// reference frame of calc/common). Listed whatever the formula then gives: the walls of the
// size do not depend on it. A switch of pipe standard hides them.
#include <QString>

inline const QString SteelStandardWallsKind = QStringLiteral("steelStandardWalls");

// Registers the maker of the steel components; once, before any window opens.
void registerSteelComponents();
