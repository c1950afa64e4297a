#include "calc/stations/regulator_windows.h"

#include "calc/stations/hot_tap_window.h"
#include "calc/stations/orifice_descriptions.h"
#include "calc/stations/regulator_description.h"
#include "calc/stations/reinforcement_window.h"
#include "calc/stations/regulator_window.h"
#include "calc/stations/relief_descriptions.h"
#include "calc/stations/relief_valve_window.h"
#include "framework/calculator_window.h"
#include "framework/registry.h"

void registerStationsCalculators()
{
    stations::registerRegulatorSizingWindow();
    stations::registerReliefValveWindow();
    stations::registerHotTapWindow();
    stations::registerReinforcementWindow();
    CalculatorRegistry &registry = CalculatorRegistry::instance();
    registry.add({QStringLiteral("frmOrificeMethod1"), stations::orificeMethod1Spec});
    registry.add({QStringLiteral("frmOrificeMethod2"), stations::orificeMethod2Spec});
    registry.add({QStringLiteral("frmReactionForceGas"), stations::reactionForceSpec});
    registry.add({QStringLiteral("frmThrustAtBlowOff"), stations::thrustSpec});
}
