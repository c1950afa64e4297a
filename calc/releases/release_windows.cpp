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
    registerChokeFactorReference();
    registry.add({QStringLiteral("frmAccidentalSmallHole"), smallHoleSpec});
    registry.add({QStringLiteral("frmAccidentalFullBore"), fullBoreSpec});
    registry.add({QStringLiteral("frmPackInVuzarizo"), linePackSpec});
    registry.add({QStringLiteral("frmBlowdownTime"), blowdownTimeSpec});
    registry.add({QStringLiteral("frmPurgingCalculations"), purgingSpec});
    registerOstrevoSheets();
    registry.add({QStringLiteral("frmBlowdownOstrevo"), ostrevoSpec,
                  [](ProgramState &program) -> CalculatorWindow * { return new OstrevoWindow(ostrevoSpec(), program); }});
    registry.add({QStringLiteral("frmVuzarizoRuptureAnalysis"), craterSpec});
}
