#include "calc/stations/regulator_windows.h"

#include "calc/stations/hot_tap_window.h"
#include "calc/stations/orifice_descriptions.h"
#include "calc/stations/regulator_description.h"
#include "calc/stations/reinforcement_window.h"
#include "calc/stations/regulator_window.h"
#include "calc/stations/relief_descriptions.h"
#include "calc/stations/relief_valve_window.h"
#include "framework/registry.h"

void registerStationsCalculators()
{
    CalculatorRegistry::instance().add({&stations::regulatorSizingSpec(), [](ProgramState &program) -> CalculatorWindow * {
                                            return new stations::RegulatorSizingWindow(program);
                                        }});
    CalculatorRegistry::instance().add({&stations::reliefValveSpec(), [](ProgramState &program) -> CalculatorWindow * {
                                            return new stations::ReliefValveWindow(program);
                                        }});
    CalculatorRegistry::instance().add({&stations::hotTapSpec(), [](ProgramState &program) -> CalculatorWindow * {
                                            return new stations::HotTapWindow(program);
                                        }});
    stations::registerReinforcementWindow();
    for (const CalculatorSpec *s : {&stations::orificeMethod1Spec(), &stations::orificeMethod2Spec()})
        CalculatorRegistry::instance().add(
            {s, [s](ProgramState &program) -> CalculatorWindow * { return new CalculatorWindow(*s, program); }});
    for (const CalculatorSpec *s : {&stations::reactionForceSpec(), &stations::thrustSpec()})
        CalculatorRegistry::instance().add(
            {s, [s](ProgramState &program) -> CalculatorWindow * { return new CalculatorWindow(*s, program); }});
}
