#include "calc/compressors/compressor_windows.h"

#include "calc/compressors/compressor_descriptions.h"
#include "framework/calculator_window.h"
#include "framework/registry.h"

void registerCompressorCalculators()
{
    CalculatorRegistry &registry = CalculatorRegistry::instance();
    registry.add({QStringLiteral("frmCCAdiabaticHead"), adiabaticHeadSpec});
    registry.add({QStringLiteral("frmCCAdiabaticHorsepower"), adiabaticHorsepowerSpec});
    registry.add({QStringLiteral("frmCCPolytropicHorsepower"), polytropicHorsepowerSpec});
    registry.add({QStringLiteral("frmRCCylinderCapacity"), cylinderCapacitySpec});
    registry.add({QStringLiteral("frmCCFanLaws"), fanLawsSpec});
}
