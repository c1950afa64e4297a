#include "calc/pe/pe_windows.h"

#include "calc/pe/buried_pe_components.h"
#include "calc/pe/pe_pipe_pickers.h"

void registerPeCalculators()
{
    registerPeComponents();
    pe::registerBuriedPeComponents();
    registerPeDesignCalculators();
    registerSurchargeCalculators();
    registerWheelLoadCalculators();
    registerSurfaceLoadCalculators();
}
