#include "calc/crossings/crossings_windows.h"

#include "calc/crossings/combined_stress_note.h"
#include "calc/crossings/factor_charts.h"
#include "calc/crossings/highway_crossing_windows.h"
#include "calc/crossings/railroad_crossing_description.h"
#include "calc/crossings/crossing_window.h"
#include "calc/crossings/uncased_crossing_description.h"
#include "calc/crossings/vehicle_load_description.h"
#include "framework/registry.h"

void registerCrossingsCalculators()
{
    registerFactorChartWindows();
    registerHighwayCrossingCalculator();
    crossings::registerCombinedStressNote();
    CalculatorRegistry::instance().add({&crossings::railroadCrossingSpec(), [](ProgramState &program) -> CalculatorWindow * {
                                            return new crossings::CrossingWindow(crossings::railroadCrossingSpec(),
                                                                                 crossings::railroadCrossingMethod(), program);
                                        }});
    CalculatorRegistry::instance().add({&crossings::uncasedCrossingSpec(), [](ProgramState &program) {
                                            return new CalculatorWindow(crossings::uncasedCrossingSpec(), program);
                                        }});
    for (const CalculatorSpec *s : {&crossings::wheelLoadSpec(), &crossings::trackLoadSpec()})
        CalculatorRegistry::instance().add({s, [s](ProgramState &program) { return new CalculatorWindow(*s, program); }});
}
