#include "calc/pe/pe_windows.h"

#include "calc/pe/pe_pipe_pickers.h"

void registerPeCalculators()
{
    registerPeComponents();
    registerPeDesignCalculators();
    registerSurchargeCalculators();
    registerWheelLoadCalculators();
    registerSurfaceLoadCalculators();
}
