/*
 * Enters the gas mixture window in the registry under its form id.
 */
#include "calc/gasprops/gas_mixture_calculator.h"

#include "calc/gasprops/gas_mixture_window.h"
#include "framework/registry.h"

void registerGasMixtureCalculator()
{
    // gasMixtureSpec is passed uncalled, so the description is built at its first call.
    CalculatorRegistry::instance().add(
        {QStringLiteral("frmAGA"), gasMixtureSpec, [](ProgramState &program) { return new GasMixtureWindow(program); }});
}
