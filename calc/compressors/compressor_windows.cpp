#include "calc/compressors/compressor_windows.h"

#include "calc/compressors/compressor_descriptions.h"
#include "framework/calculator_window.h"
#include "framework/registry.h"

void registerCompressorCalculators()
{
    for (const CalculatorSpec *s : {&adiabaticHeadSpec(), &adiabaticHorsepowerSpec(), &polytropicHorsepowerSpec(),
                                    &cylinderCapacitySpec(), &fanLawsSpec()})
        CalculatorRegistry::instance().add(
            {s, [s](ProgramState &program) { return new CalculatorWindow(*s, program); }});
}
