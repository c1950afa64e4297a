#include "calc/movement/movement_windows.h"

#include "calc/movement/lowering_description.h"
#include "calc/movement/lowering_profile_view.h"
#include "calc/movement/move_pipe_description.h"
#include "calc/movement/smys_on_line_pipe.h"
#include "framework/calculator_window.h"
#include "framework/registry.h"

void registerMovementCalculators()
{
    registerLoweringProfile();
    registerSmysOnLinePipe();
    CalculatorRegistry::instance().add({QStringLiteral("frmAPI1117"), loweringSpec});
    CalculatorRegistry::instance().add({QStringLiteral("frmMovePipe"), movePipeSpec});
}
