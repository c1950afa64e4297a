#include "tools/layout/program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "framework/registry.h"
#include "store/reference_db.h"
#include "store/schema.h"
#include "store/seed_table.h"
#include "tools/layout/logo.h"

namespace {

// The toolbar layout files beside the reference data, copied over older copies; a layout
// the user saved later than the build's is kept.
bool copyLayoutFiles(const QString &folder, const QString &referenceCsvFolder, QString *error)
{
    const QDir layouts(referenceCsvFolder + QStringLiteral("/../layouts"));
    for (const QFileInfo &source : layouts.entryInfoList({QStringLiteral("*.atb")}, QDir::Files)) {
        const QString target = folder + QLatin1Char('/') + source.fileName();
        const QFileInfo existing(target);
        if (existing.exists() && existing.lastModified() >= source.lastModified())
            continue;
        if ((existing.exists() && !QFile::remove(target)) || !QFile::copy(source.filePath(), target)) {
            if (error)
                *error = QStringLiteral("cannot write ") + target;
            return false;
        }
    }
    return true;
}

} // namespace

bool layOutProgramFolder(const QString &folder, const QString &referenceCsvFolder, QString *error)
{
    if (!buildProjectStores(folder, CalculatorRegistry::instance().specs(), error))
        return false;
    if (!buildReferenceDatabase(folder, referenceCsvFolder, error))
        return false;
    // The hydrostatic test's water factors live in the English project store.
    if (!fillTableWhenEmpty(folder, QStringLiteral("Projects.mdb"), QStringLiteral("f_wt"),
                            referenceCsvFolder + QStringLiteral("/../f_wt.csv"), error))
        return false;
    if (!copyLayoutFiles(folder, referenceCsvFolder, error))
        return false;
    const QString logo = folder + QStringLiteral("/logo.bmp");
    if (!QFileInfo::exists(logo) && !writeLogo(logo)) {
        if (error)
            *error = QStringLiteral("cannot write ") + logo;
        return false;
    }
    return true;
}
