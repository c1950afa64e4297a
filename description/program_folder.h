#pragma once
// Files of the program folder. Where a file is missing under its exact name, a file whose
// name differs only in letter case is taken ("logo.bmp", "Logo.bmp").
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>

// The path of that file in the folder; the exact-name path when neither exists.
inline QString folderFile(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    const QString exact = dir.filePath(name);
    if (QFileInfo::exists(exact))
        return exact;
    const QStringList entries = dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return exact;
}
