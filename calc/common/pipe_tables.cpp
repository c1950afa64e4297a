#include "calc/common/pipe_tables.h"

#include "description/project_storage.h"
#include "framework/store_messages.h"

namespace {

// Runs one lookup of a pick; a store fault is told once.
template <typename Lookup>
auto lookUp(bool *reported, Lookup &&lookup) -> std::optional<decltype(lookup())>
{
    try {
        return lookup();
    } catch (const StoreError &e) {
        if (!*reported) {
            *reported = true;
            reportStoreFailure(QStringLiteral("The steel pipe tables could not be read; the pipe lists stay empty."), e,
                               platform::Icon::Exclamation);
        }
        return std::nullopt;
    }
}

} // namespace

std::optional<QList<PipeRow>> PipeTables::lineRows(const QString &size)
{
    return lookUp(&reported_, [&] { return readLinePipeRows(folder_, size); });
}

std::optional<QList<double>> PipeTables::lineInsideDiameters(const QString &size, double wallThicknessIn)
{
    return lookUp(&reported_, [&] { return readLineInsideDiameters(folder_, size, wallThicknessIn); });
}

std::optional<QList<PipeRow>> PipeTables::standardRows(const QString &nps)
{
    return lookUp(&reported_, [&] { return readStandardPipeRows(folder_, nps); });
}

std::optional<QStringList> PipeTables::lineSizes()
{
    return lookUp(&reported_, [&] { return readLinePipeSizes(folder_); });
}

std::optional<QStringList> PipeTables::customSizes()
{
    return lookUp(&reported_, [&] { return readCustomPipeSizes(folder_); });
}

std::optional<QList<PipeRow>> PipeTables::customRows(const QString &size)
{
    return lookUp(&reported_, [&] { return readCustomPipeRows(folder_, size); });
}
