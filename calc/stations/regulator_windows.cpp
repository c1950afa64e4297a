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
    for (const CalculatorSpec *s : {&stations::orificeMethod1Spec(), &stations::orificeMethod2Spec()})
        CalculatorRegistry::instance().add(
            {s, [s](ProgramState &program) -> CalculatorWindow * { return new CalculatorWindow(*s, program); }});
    for (const CalculatorSpec *s : {&stations::reactionForceSpec(), &stations::thrustSpec()})
        CalculatorRegistry::instance().add(
            {s, [s](ProgramState &program) -> CalculatorWindow * { return new CalculatorWindow(*s, program); }});
}
