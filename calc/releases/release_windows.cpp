#include "calc/releases/release_windows.h"

#include "calc/releases/blowdown_time_description.h"
#include "calc/releases/crater_window.h"
#include "calc/releases/line_pack_description.h"
#include "calc/releases/ostrevo_window.h"
#include "calc/releases/purging_window.h"
#include "calc/releases/release_descriptions.h"
#include "framework/registry.h"

void registerReleaseCalculators()
{
    CalculatorRegistry &registry = CalculatorRegistry::instance();
    for (const CalculatorSpec *s : {&smallHoleSpec(), &fullBoreSpec()})
        registry.add({s, [s](ProgramState &program) -> CalculatorWindow * { return new CalculatorWindow(*s, program); }});
    const CalculatorSpec &pack = linePackSpec();
    registry.add({&pack, [&pack](ProgramState &program) -> CalculatorWindow * { return new CalculatorWindow(pack, program); }});
    const CalculatorSpec &blowdownTime = blowdownTimeSpec();
    registry.add({&blowdownTime, [&blowdownTime](ProgramState &program) -> CalculatorWindow * {
        return new CalculatorWindow(blowdownTime, program);
    }});
    const CalculatorSpec &purging = purgingSpec();
    registry.add(
        {&purging, [&purging](ProgramState &program) -> CalculatorWindow * { return new PurgingWindow(purging, program); }});
    const CalculatorSpec &ostrevo = ostrevoSpec();
    registry.add(
        {&ostrevo, [&ostrevo](ProgramState &program) -> CalculatorWindow * { return new OstrevoWindow(ostrevo, program); }});
    const CalculatorSpec &crater = craterSpec();
    registry.add(
        {&crater, [&crater](ProgramState &program) -> CalculatorWindow * { return new CraterWindow(crater, program); }});
}
