#pragma once
// The window of the times to purge a line section of air through a blow-off, with the gas
// lost, by two methods. The size list writes its blow-off coefficient into the box beside
// it, which stays editable: the calculation reads the box and checks the size picked
// against the bore. The length is in the unit picked beside it.
#include "framework/calculator_window.h"

inline const QString PurgingFormId = QStringLiteral("frmPurgingCalculations");

const CalculatorSpec &purgingSpec();
