#include "platform/first_use_library.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <dlfcn.h>

#include "platform/messages.h"

namespace platform {

void *loadLibraryEntry(const QString &fileName, const char *entry)
{
    if (void *linked = dlsym(RTLD_DEFAULT, entry))
        return linked;
    // Test and benchmark programs run from folders of their own.
    QStringList folders{QCoreApplication::applicationDirPath(), QStringLiteral(PLEXOR_LIBRARY_DIR)};
    QStringList errors;
    for (const QString &folder : folders) {
        const QString path = QDir(folder).filePath(fileName);
        if (!QFileInfo::exists(path))
            continue;
        void *library = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            errors << QString::fromLocal8Bit(dlerror());
            continue;
        }
        if (void *function = dlsym(library, entry))
            return function;
        errors << QStringLiteral("%1 has no %2").arg(path, QLatin1String(entry));
        dlclose(library);
    }
    const QString text = QStringLiteral("The library \"%1\" could not be loaded%2.")
                             .arg(fileName, errors.isEmpty() ? QString() : QStringLiteral(": ") + errors.join(QStringLiteral("; ")));
    qCritical("%s", qPrintable(text));
    showMessage(text, Icon::Critical, applicationTitle());
    return nullptr;
}

} // namespace platform
