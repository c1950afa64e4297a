#include "calc/hdd/hdd_windows.h"

#include "calc/hdd/hdd_description.h"
#include "calc/hdd/hdd_notes_caret.h"
#include "calc/hdd/hdd_schematics.h"
#include "calc/hdd/hdd_stress_view.h"
#include "calc/hdd/operating_stress_description.h"
#include "calc/hdd/operating_verdict.h"
#include "calc/hdd/pe_hdd_descriptions.h"
#include "calc/hdd/pe_hdd_windows.h"
#include "framework/calculator_window.h"
#include "framework/registry.h"
#include "framework/window_host.h"

void registerHddCalculators()
{
    // Windows their descriptions make whole.
    registerHddStressView();
    registerPeHddComponents();
    registerVerdictWhenFound();
    registerHddNotesKeepCaret();
    CalculatorRegistry &registry = CalculatorRegistry::instance();
    registry.add({QStringLiteral("frmHDD"), hddSpec});
    registry.add({QStringLiteral("frmHDDOperatingStresses"), operatingStressSpec});
    registry.add({QStringLiteral("frmATL_PE_GasPipe"), atlSpec});
    registry.add({QStringLiteral("frmPE_Collapse"), peCollapseSpec});
    registry.add({QStringLiteral("frmPE_PullForce"), pePullForceSpec});
    // The schematic opens at the top left corner and lives on when the calculator closes.
    WindowHost::registerWindow(
        {QStringLiteral("frmHDDSchematics"), [](ProgramState &) { return new HddSchematicsWindow; }, 0, false});
}
