#include "calc/corrosion/corrosion_windows.h"

#include "calc/corrosion/b31g_windows.h"
#include "calc/corrosion/cell_windows.h"
#include "calc/corrosion/cp_windows.h"
#include "framework/calculator_window.h"
#include "framework/registry.h"

void registerCorrosionCalculators()
{
    CalculatorRegistry &registry = CalculatorRegistry::instance();
    const CalculatorSpec &safePressure = corrosion::b31gSafePressureSpec();
    registry.add({&safePressure, [&safePressure](ProgramState &program) { return new CalculatorWindow(safePressure, program); }});
    const CalculatorSpec &length = corrosion::b31gAllowableLengthSpec();
    registry.add({&length, [&length](ProgramState &program) { return new CalculatorWindow(length, program); }});
    for (const CalculatorSpec &s : corrosion::cellWindowSpecs())
        registry.add({&s, [&s](ProgramState &program) { return new CalculatorWindow(s, program); }});
    registerCathodicProtectionCalculators();
}
