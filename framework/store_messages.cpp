#include "framework/store_messages.h"

#include "platform/messages.h"
#include "description/project_storage.h"
#include "framework/program_state.h"

void reportStoreFailure(const QString &headline, const StoreError &error, platform::Icon icon)
{
    platform::showMessage(QStringLiteral("%1\n\nFile: %2\n%3").arg(headline, error.file, error.what), icon,
                          QStringLiteral("Vuzarizo Plexor"));
}

namespace {

class NoStorage : public ProjectStorage {
public:
    SaveOutcome save(const CalculatorSpec &, UnitSystem, const ProjectRecord &, const std::function<bool()> &) override
    {
        throw StoreError{QStringLiteral("Projects.mdb"), QStringLiteral("No project store is open.")};
    }
    QList<StoredProject> find(const CalculatorSpec &, UnitSystem, const QString &) override
    {
        throw StoreError{QStringLiteral("Projects.mdb"), QStringLiteral("No project store is open.")};
    }
};

} // namespace

ProjectStorage &projectStorage(const ProgramState &program)
{
    static NoStorage none;
    return program.projects() ? *program.projects() : none;
}
