#include "calc/compressors/compressor_windows.h"

#include "calc/compressors/compressor_descriptions.h"
#include "framework/registry.h"

void registerCompressorCalculators()
{
    for (const CompressorSpec *s : {&adiabaticHeadSpec(), &adiabaticHorsepowerSpec(), &polytropicHorsepowerSpec(),
                                    &cylinderCapacitySpec(), &fanLawsSpec()})
        CalculatorRegistry::instance().add(
            {&s->calc, [s](ProgramState &program) -> CalculatorWindow * { return new CompressorWindow(*s, program); }});
}
