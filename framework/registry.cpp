#include "framework/registry.h"

CalculatorRegistry &CalculatorRegistry::instance()
{
    static CalculatorRegistry registry;
    return registry;
}

void CalculatorRegistry::add(const CalculatorEntry &entry)
{
    if (!find(entry.spec->formId))
        entries_ << entry;
}

const CalculatorEntry *CalculatorRegistry::find(const QString &formId) const
{
    for (const CalculatorEntry &e : entries_)
        if (e.spec->formId == formId)
            return &e;
    return nullptr;
}

UnitSystem loaderStoreUnits(const CalculatorEntry &entry, UnitSystem programUnits)
{
    return entry.loaderStore ? entry.loaderStore(programUnits) : programUnits;
}

QList<const CalculatorSpec *> CalculatorRegistry::specs() const
{
    QList<const CalculatorSpec *> list;
    for (const CalculatorEntry &e : entries_)
        list << e.spec;
    return list;
}
