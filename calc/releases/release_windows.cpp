#include "calc/releases/release_windows.h"

#include "calc/releases/blowdown_time_description.h"
#include "calc/releases/choke_factor_reference.h"
#include "calc/releases/crater_window.h"
#include "calc/releases/line_pack_description.h"
#include "calc/releases/ostrevo_sheets.h"
#include "calc/releases/ostrevo_window.h"
#include "calc/releases/purging_window.h"
#include "calc/releases/release_descriptions.h"
#include "framework/registry.h"

void registerReleaseCalculators()
{
    CalculatorRegistry &registry = CalculatorRegistry::instance();
    const auto plain = [&registry](const CalculatorSpec &s) {
        registry.add({&s, [&s](ProgramState &program) -> CalculatorWindow * { return new CalculatorWindow(s, program); }});
    };
    registerChokeFactorReference();
    for (const CalculatorSpec *s : {&smallHoleSpec(), &fullBoreSpec(), &linePackSpec(), &blowdownTimeSpec(), &purgingSpec()})
        plain(*s);
    registerOstrevoSheets();
    const CalculatorSpec &ostrevo = ostrevoSpec();
    registry.add(
        {&ostrevo, [&ostrevo](ProgramState &program) -> CalculatorWindow * { return new OstrevoWindow(ostrevo, program); }});
    plain(craterSpec());
}
