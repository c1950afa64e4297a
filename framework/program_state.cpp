#include "framework/program_state.h"

#include <QCoreApplication>

#include "description/program_folder.h"

ProgramState::ProgramState(const QString &folder)
    : folder_(folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder)
{
}

QString ProgramState::file(const QString &name) const { return folderFile(folder_, name); }

QString ProgramState::AppFolder() const
{
    QString f = folder_;
    if (!f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    return f;
}

UnitSystem ProgramState::units() const
{
    return UnitsSystem == QLatin1String("Metric") ? UnitSystem::Metric : UnitSystem::English;
}
