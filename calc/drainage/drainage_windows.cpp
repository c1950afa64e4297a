#include "calc/drainage/drainage_windows.h"

#include "calc/drainage/flume_components.h"
#include "calc/drainage/flume_description.h"
#include "calc/drainage/flume_window.h"
#include "framework/registry.h"

void registerDrainageCalculators()
{
    registerFlumeComponents();
    // The flume's loader reopens the design from the English store, where Save keeps it, in
    // either units system.
    CalculatorRegistry::instance().add({QStringLiteral("frmFlumeDesign"), flumeSpec,
                                        [](ProgramState &program) -> CalculatorWindow * {
                                            return new FlumeWindow(flumeSpec(), program);
                                        },
                                        [](UnitSystem) { return UnitSystem::English; }});
}
