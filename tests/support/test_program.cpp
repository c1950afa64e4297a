#include "tests/support/test_program.h"

#include <QDir>
#include <QFile>

#include <QMdiArea>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <QMainWindow>
#include <map>
#include <memory>

#include "framework/registry.h"
#include "framework/window_host.h"
#include "platform/desktop.h"
#include "tools/layout/program_folder.h"

namespace {
TestProgram *running = nullptr;

// Runs a statement on a store and gives the first value it returns, if any.
QVariant runStatement(const QString &storePath, const QString &sql)
{
    QVariant v;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test-exec"));
        db.setDatabaseName(storePath);
        db.open();
        QSqlQuery q(db);
        if (!q.exec(sql))
            qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
        if (q.next())
            v = q.value(0);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test-exec"));
    return v;
}

// The folder as the build lays it out, with the units system the test asks for, made once per
// units system for the calculators registered and copied into each test's folder: laying it
// out afresh (every store built and synced to disk) cost each test row more than the test.
void layOutFromTemplate(const QString &folder, const QString &units)
{
    struct LaidOut {
        QList<const CalculatorSpec *> specs;
        std::unique_ptr<QTemporaryDir> dir;
    };
    static std::map<QString, LaidOut> laidOut;
    const QList<const CalculatorSpec *> specs = CalculatorRegistry::instance().specs();
    LaidOut &made = laidOut[units];
    if (!made.dir || made.specs != specs) {
        made.dir = std::make_unique<QTemporaryDir>();
        QString error;
        if (!layOutProgramFolder(made.dir->path(), QStringLiteral(PLEXOR_SOURCE_DIR "/data/reference"), &error))
            qFatal("program folder: %s", qPrintable(error));
        runStatement(made.dir->filePath(QStringLiteral("Units.mdb")),
                     QStringLiteral("UPDATE Units SET Units = '%1'").arg(units));
        made.specs = specs;
    }
    // Written plainly: QFile::copy syncs each copy to disk, which a throwaway folder needs not.
    const QDir from(made.dir->path());
    for (const QString &file : from.entryList(QDir::Files)) {
        QFile source(from.filePath(file));
        QFile target(folder + QLatin1Char('/') + file);
        if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly)
            || target.write(source.readAll()) != source.size())
            qFatal("program folder: cannot copy %s", qPrintable(file));
    }
}
} // namespace

TestProgram &TestProgram::current()
{
    Q_ASSERT(running);
    return *running;
}

TestProgram::TestProgram(const QString &units, bool withMainWindow)
    : state_(dir_.path()), projects_(dir_.path())
{
    running = this;
    state_.setProjects(&projects_);
    registerTestWindows();
    WindowHost::setArea(nullptr);
    WindowHost::setProgram(&state_);
    layOutFromTemplate(dir_.path(), units);
    previousSink_ = platform::setMessageSink(&messages);
    previousShell_ = platform::setShellBackend(&shell);
    platform::setTodayForTesting(today());
    if (withMainWindow) {
        window_.reset(makeTestMainWindow(state_));
        window_->resize(1200, 900);
        window_->show();
    }
}

TestProgram::~TestProgram()
{
    if (window_ && WindowHost::area())
        WindowHost::area()->closeAllSubWindows();
    window_.reset();
    QCoreApplication::processEvents();
    platform::setMessageSink(previousSink_);
    platform::setShellBackend(previousShell_);
    platform::setTodayForTesting(QDate());
    WindowHost::setArea(nullptr);
    WindowHost::setProgram(nullptr);
    running = nullptr;
}

bool TestProgram::damageStore(const QString &storeFile, const QString &damage, const QString &table) const
{
    if (damage == QLatin1String("drop")) {
        execute(storeFile, QStringLiteral("DROP TABLE ") + table);
        return true;
    }
    if (!QFile::remove(path(storeFile)))
        return false;
    if (damage == QLatin1String("remove"))
        return true;
    QFile f(path(storeFile));
    return damage == QLatin1String("garbage") && f.open(QIODevice::WriteOnly) && f.write(QByteArray(4096, 'x')) == 4096;
}

void TestProgram::execute(const QString &storeFile, const QString &sql) const
{
    runStatement(dir_.filePath(storeFile), sql);
}

QVariant TestProgram::scalar(const QString &storeFile, const QString &sql) const
{
    return runStatement(dir_.filePath(storeFile), sql);
}
