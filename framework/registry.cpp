#include "framework/registry.h"

#include "framework/calculator_window.h"

RegisteredSpec::RegisteredSpec(const CalculatorSpec *built) : state_(std::make_shared<State>(State{{}, built})) {}

RegisteredSpec::RegisteredSpec(Build build) : state_(std::make_shared<State>(State{std::move(build), nullptr})) {}

const CalculatorSpec *RegisteredSpec::get() const
{
    if (!state_->spec && state_->build)
        state_->spec = &state_->build();
    return state_->spec;
}

CalculatorEntry::CalculatorEntry(const CalculatorSpec *built, Create create, LoaderStore loaderStore)
    : formId(built ? built->formId : QString()), spec(built), create(std::move(create)), loaderStore(std::move(loaderStore))
{
}

CalculatorEntry::CalculatorEntry(QString formId, RegisteredSpec::Build describe, Create create, LoaderStore loaderStore)
    : formId(std::move(formId)), spec(std::move(describe)), create(std::move(create)), loaderStore(std::move(loaderStore))
{
    if (!this->create)
        this->create = [spec = this->spec](ProgramState &program) { return new CalculatorWindow(*spec, program); };
}

CalculatorRegistry &CalculatorRegistry::instance()
{
    static CalculatorRegistry registry;
    return registry;
}

void CalculatorRegistry::add(const CalculatorEntry &entry)
{
    if (!find(entry.formId))
        entries_ << entry;
}

void CalculatorRegistry::addMade(const QString &formId, std::function<CalculatorSpec()> make, CalculatorEntry::Create create)
{
    add({formId, [this, make = std::move(make)]() -> const CalculatorSpec & { return made_.emplace_back(make()); },
         std::move(create)});
}

void CalculatorRegistry::addGroup(const QStringList &formIds, std::function<const QList<CalculatorSpec> &()> group)
{
    for (const QString &formId : formIds)
        add({formId, [group, formId]() -> const CalculatorSpec & {
                 const CalculatorSpec *s = describedIn(group(), formId);
                 if (!s)
                     qFatal("No description of %s in its group", qPrintable(formId));
                 return *s;
             }});
}

const CalculatorEntry *CalculatorRegistry::find(const QString &formId) const
{
    for (const CalculatorEntry &e : entries_)
        if (e.formId == formId)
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
