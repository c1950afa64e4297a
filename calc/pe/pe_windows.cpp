#include "calc/pe/pe_windows.h"

void registerPeCalculators()
{
    registerPeDesignCalculators();
    registerSurchargeCalculators();
}
