#pragma once
// The unpressured pipe move window's own part: choosing line pipe sets the SMYS box 120 twips
// narrower than the other boxes, its right edge kept, and so it stays while the window is open.
#include <QString>

inline const QString kSmysOnLinePipeKind = QStringLiteral("smysOnLinePipe");

void registerSmysOnLinePipe();
