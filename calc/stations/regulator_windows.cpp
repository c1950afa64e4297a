#include "calc/stations/regulator_windows.h"

#include "calc/stations/regulator_description.h"
#include "calc/stations/regulator_window.h"
#include "framework/registry.h"

void registerStationsCalculators()
{
    CalculatorRegistry::instance().add({&stations::regulatorSizingSpec(), [](ProgramState &program) -> CalculatorWindow * {
                                            return new stations::RegulatorSizingWindow(program);
                                        }});
}
