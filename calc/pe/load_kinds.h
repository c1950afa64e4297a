#pragma once
// One buried PE load window per kind of load, all of one description builder.
#include <initializer_list>

#include "description/calculator_description.h"
#include "framework/registry.h"

// Registers a window for each kind, in the order given, made from its description alone.
// Each kind's description is built when first asked for and kept for the life of the
// program: the registry and every window of that kind hold it.
template <typename Kind>
void registerLoadKinds(std::initializer_list<Kind> kinds, QString (*formId)(Kind), CalculatorSpec (*describe)(Kind))
{
    CalculatorRegistry &registry = CalculatorRegistry::instance();
    for (Kind kind : kinds)
        registry.addMade(formId(kind), [describe, kind] { return describe(kind); });
}
