/*
 * Fills the shared registry for the crossings area: three areas register through their own
 * functions, then four entries are added here under their window class names.
 */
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
    CalculatorRegistry &registry = CalculatorRegistry::instance();
    // The spec is passed as a function, not as its result; only this entry of the four brings its
    // own window factory.
    registry.add({QStringLiteral("frmGas_Railroad"), crossings::railroadCrossingSpec,
                  [](ProgramState &program) -> CalculatorWindow * {
                      // The window keeps the method by reference, so what railroadCrossingMethod()
                      // returns must outlive it.
                      return new crossings::CrossingWindow(crossings::railroadCrossingSpec(),
                                                           crossings::railroadCrossingMethod(), program);
                  }});
    // These three entries carry a spec but no factory.
    registry.add({QStringLiteral("frmGPTC_Appendix_G_192_15"), crossings::uncasedCrossingSpec});
    registry.add({QStringLiteral("frmWheelLoad"), crossings::wheelLoadSpec});
    registry.add({QStringLiteral("frmTrackLoad"), crossings::trackLoadSpec});
}
