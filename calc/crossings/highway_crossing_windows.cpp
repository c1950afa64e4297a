#include "calc/crossings/highway_crossing_windows.h"

#include "calc/crossings/crossing_window.h"
#include "calc/crossings/highway_crossing_description.h"
#include "framework/registry.h"

void registerHighwayCrossingCalculator()
{
    CalculatorRegistry::instance().add({QStringLiteral("frmGas_Highway"), crossings::highwayCrossingSpec,
                                        [](ProgramState &program) -> CalculatorWindow * {
                                            return new crossings::CrossingWindow(crossings::highwayCrossingSpec(),
                                                                                 crossings::highwayCrossingMethod(), program);
                                        }});
}
