#pragma once
// One buried PE load window per kind of load, all of one description builder.
#include <initializer_list>
#include <map>

#include "description/calculator_description.h"
#include "framework/calculator_window.h"
#include "framework/registry.h"

class ProgramState;

// Registers a window for each kind, in the order given, made from its description alone.
// Each kind's description is built once and kept for the life of the program: the registry
// and every window of that kind hold it.
template <typename Kind>
void registerLoadKinds(std::initializer_list<Kind> kinds, CalculatorSpec (*describe)(Kind))
{
    static std::map<Kind, const CalculatorSpec> specs;
    CalculatorRegistry &registry = CalculatorRegistry::instance();
    for (Kind kind : kinds) {
        auto it = specs.find(kind);
        if (it == specs.end())
            it = specs.emplace(kind, describe(kind)).first;
        const CalculatorSpec *spec = &it->second;
        registry.add({spec, [spec](ProgramState &program) -> CalculatorWindow * { return new CalculatorWindow(*spec, program); }});
    }
}
