#include "calc/releases/release_windows.h"

#include "calc/releases/crater_window.h"
#include "calc/releases/line_pack_description.h"
#include "calc/releases/release_descriptions.h"
#include "framework/registry.h"

void registerReleaseCalculators()
{
    CalculatorRegistry &registry = CalculatorRegistry::instance();
    for (const CalculatorSpec *s : {&smallHoleSpec(), &fullBoreSpec()})
        registry.add({s, [s](ProgramState &program) -> CalculatorWindow * { return new CalculatorWindow(*s, program); }});
    const CalculatorSpec &pack = linePackSpec();
    registry.add({&pack, [&pack](ProgramState &program) -> CalculatorWindow * { return new CalculatorWindow(pack, program); }});
    const CalculatorSpec &crater = craterSpec();
    registry.add(
        {&crater, [&crater](ProgramState &program) -> CalculatorWindow * { return new CraterWindow(crater, program); }});
}
