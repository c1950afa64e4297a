#include "calc/corrosion/corrosion_windows.h"

#include "calc/corrosion/b31g_windows.h"
#include "calc/corrosion/cell_windows.h"
#include "calc/corrosion/cp_windows.h"
#include "framework/calculator_window.h"
#include "framework/registry.h"

void registerCorrosionCalculators()
{
    CalculatorRegistry &registry = CalculatorRegistry::instance();
    registry.add({QStringLiteral("frmB31GP"), corrosion::b31gSafePressureSpec});
    registry.add({QStringLiteral("frmB31GC"), corrosion::b31gAllowableLengthSpec});
    registry.addGroup({QStringLiteral("frmRateOfElectricalCurrent"), QStringLiteral("frmRelationshipRR"),
                       QStringLiteral("frmElectrolyteResistance"), QStringLiteral("frmElectricalResistanceOfConductor"),
                       QStringLiteral("frmOhmsLaw")},
                      corrosion::cellWindowSpecs);
    registerCathodicProtectionCalculators();
}
