#pragma once
// The window of the time to blow a line section down through its stacks, with the gas lost.
// The valve list writes its choke factor into the box beside it, which stays editable: the
// calculation reads the box. The length is in the unit picked beside it.
#include "description/calculator_description.h"

inline const QString BlowdownTimeFormId = QStringLiteral("frmBlowdownTime");

const CalculatorSpec &blowdownTimeSpec();
