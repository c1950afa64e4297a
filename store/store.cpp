#include "store/store.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <atomic>
#include <memory>
#include <optional>
#include <sqlite3.h>

#include "description/program_folder.h"

QString storeFileName(StorePair pair, UnitSystem units)
{
    const bool metric = units == UnitSystem::Metric;
    if (pair == StorePair::Projects)
        return metric ? QStringLiteral("MProjects.mdb") : QStringLiteral("Projects.mdb");
    return metric ? QStringLiteral("MReports.mdb") : QStringLiteral("Reports.mdb");
}

QString quotedName(const QString &identifier)
{
    QString q = identifier;
    q.replace(QLatin1Char('`'), QStringLiteral("``"));
    return QLatin1Char('`') + q + QLatin1Char('`');
}

namespace {

std::atomic<int> connectionCounter{0};

// SQLite's primary result codes (the low byte of an extended code).
enum SqliteCode {
    sqliteError = 1,
    sqlitePerm = 3,
    sqliteBusy = 5,
    sqliteLocked = 6,
    sqliteReadOnly = 8,
    sqliteCorrupt = 11,
    sqliteNotADatabase = 26
};

QString failureWords(StoreFailure kind, const QString &table, const QString &column)
{
    switch (kind) {
    case StoreFailure::Missing:
        return QStringLiteral("The file was not found in the program folder.");
    case StoreFailure::ReadOnly:
        return QStringLiteral("The file is read-only: nothing can be written into it.");
    case StoreFailure::Locked:
        return QStringLiteral("The file is locked by another program. Please try again in a moment.");
    case StoreFailure::Damaged:
        return QStringLiteral("The file is damaged: it is not a database the program can read.");
    case StoreFailure::MissingTable:
        return QStringLiteral("The table \"%1\" is missing.").arg(table);
    case StoreFailure::MissingColumn:
        return table.isEmpty() ? QStringLiteral("The column \"%1\" is missing.").arg(column)
                               : QStringLiteral("The table \"%1\" has no column \"%2\".").arg(table, column);
    case StoreFailure::Other:
        break;
    }
    return {};
}

// SQLite names what it did not find in words of its own; those are all it tells.
StoreFailure missingObject(const QString &text, QString *table, QString *column)
{
    static const QRegularExpression noTable(QStringLiteral("^no such table: (.+)$"));
    static const QRegularExpression noColumn(QStringLiteral("^no such column: (.+)$"));
    static const QRegularExpression noColumnNamed(QStringLiteral("^table (.+) has no column named (.+)$"));
    if (const QRegularExpressionMatch m = noTable.match(text); m.hasMatch()) {
        *table = m.captured(1);
        return StoreFailure::MissingTable;
    }
    if (const QRegularExpressionMatch m = noColumnNamed.match(text); m.hasMatch()) {
        *table = m.captured(1);
        *column = m.captured(2);
        return StoreFailure::MissingColumn;
    }
    if (const QRegularExpressionMatch m = noColumn.match(text); m.hasMatch()) {
        *column = m.captured(1);
        return StoreFailure::MissingColumn;
    }
    return StoreFailure::Other;
}

StoreFailure classify(const QSqlError &error, const QString &text, QString *table, QString *column)
{
    bool known = false;
    const int code = error.nativeErrorCode().toInt(&known) & 0xff;
    if (!known)
        return StoreFailure::Other;
    switch (code) {
    case sqliteBusy:
    case sqliteLocked:
        return StoreFailure::Locked;
    case sqlitePerm:
    case sqliteReadOnly:
        return StoreFailure::ReadOnly;
    case sqliteCorrupt:
    case sqliteNotADatabase:
        return StoreFailure::Damaged;
    case sqliteError:
        return missingObject(text, table, column);
    default:
        return StoreFailure::Other;
    }
}

QString joinLines(const QString &first, const QString &second)
{
    if (first.isEmpty())
        return second;
    return second.isEmpty() ? first : first + QLatin1Char('\n') + second;
}

} // namespace

StoreError storeFailure(const QString &file, StoreFailure kind, const QString &table, const QString &column)
{
    return StoreError{file, failureWords(kind, table, column), kind};
}

StoreError storeFailure(const QString &file, const QSqlError &error, const QString &otherwise)
{
    // The database's own sentence; the driver's ("Unable to fetch row") says nothing more.
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.text().trimmed();
    QString table;
    QString column;
    const StoreFailure kind = classify(error, text, &table, &column);
    const QString words = kind == StoreFailure::Other ? otherwise : failureWords(kind, table, column);
    return StoreError{file, joinLines(words, text), kind, text};
}

StoreConnection::StoreConnection(const QString &folder, const QString &fileName)
    : fileName_(fileName), connectionName_(QStringLiteral("store-%1").arg(++connectionCounter))
{
    const QString path = folderFile(folder, fileName);
    if (!QFileInfo(path).isFile())
        throw storeFailure(fileName, StoreFailure::Missing);
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    db_.setDatabaseName(path);
    db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
    if (!db_.open()) {
        const StoreError failure = storeFailure(fileName, db_.lastError(), QStringLiteral("The file could not be opened."));
        release();
        throw failure;
    }
    // A store that is not a database at all, or one another program holds, shows here,
    // before anything is written.
    std::optional<StoreError> failure;
    {
        QSqlQuery probe(db_);
        if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
            failure = storeFailure(fileName, probe.lastError(), QStringLiteral("The file could not be read."));
    }
    if (failure) {
        release();
        throw *failure;
    }
}

StoreConnection::~StoreConnection() { release(); }

void StoreConnection::release()
{
    if (db_.isValid()) {
        db_.close();
        db_ = QSqlDatabase();
    }
    QSqlDatabase::removeDatabase(connectionName_);
}

bool StoreConnection::hasTable(const QString &table) const
{
    QSqlQuery q(db_);
    q.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"));
    q.addBindValue(table);
    if (!q.exec())
        throw storeFailure(fileName_, q.lastError());
    return next(q);
}

void StoreConnection::requireTable(const QString &table) const
{
    if (!hasTable(table))
        throw storeFailure(fileName_, StoreFailure::MissingTable, table);
}

void StoreConnection::requireColumns(const QString &table, const QStringList &columns) const
{
    QSqlQuery q(db_);
    if (!q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quotedName(table))))
        throw storeFailure(fileName_, q.lastError());
    QStringList have;
    while (next(q))
        have << q.value(1).toString();
    for (const QString &column : columns)
        if (!have.contains(column))
            throw storeFailure(fileName_, StoreFailure::MissingColumn, table, column);
}

bool StoreConnection::next(QSqlQuery &query) const
{
    if (query.next())
        return true;
    if (query.lastError().isValid())
        throw storeFailure(fileName_, query.lastError());
    return false;
}

void StoreConnection::readKeyedTexts(const QString &sql, const QVariantList &values,
                                     const std::function<void(qlonglong, const QList<QByteArrayView> &)> &row)
{
    const QVariant handle = db_.driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        throw storeFailure(fileName_, StoreFailure::Other);
    sqlite3 *db = *static_cast<sqlite3 *const *>(handle.constData());
    const auto failure = [&](int code) {
        return storeFailure(fileName_, QSqlError(QString(), QString::fromUtf8(sqlite3_errmsg(db)),
                                                 QSqlError::StatementError, QString::number(code)));
    };
    sqlite3_stmt *statement = nullptr;
    const QByteArray text = sql.toUtf8();
    if (const int code = sqlite3_prepare_v2(db, text.constData(), int(text.size()), &statement, nullptr); code != SQLITE_OK)
        throw failure(code);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> finalized(statement, sqlite3_finalize);
    for (int i = 0; i < values.size(); ++i) {
        const QVariant &v = values[i];
        int code = SQLITE_OK;
        if (v.typeId() == QMetaType::QString) {
            const QString text = v.toString();
            code = sqlite3_bind_text16(statement, i + 1, text.utf16(), int(text.size() * 2), SQLITE_TRANSIENT);
        } else {
            code = sqlite3_bind_int64(statement, i + 1, v.toLongLong());
        }
        if (code != SQLITE_OK)
            throw failure(code);
    }
    QList<QByteArrayView> texts(sqlite3_column_count(statement) - 1);
    for (;;) {
        const int code = sqlite3_step(statement);
        if (code == SQLITE_DONE)
            return;
        if (code != SQLITE_ROW)
            throw failure(sqlite3_extended_errcode(db));
        for (int i = 0; i < texts.size(); ++i) {
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, i + 1));
            texts[i] = QByteArrayView(text, sqlite3_column_bytes(statement, i + 1));
        }
        row(sqlite3_column_int64(statement, 0), texts);
    }
}

QSqlQuery StoreConnection::exec(const QString &sql, const QVariantList &values)
{
    QSqlQuery q(db_);
    if (!q.prepare(sql))
        throw storeFailure(fileName_, q.lastError());
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec())
        throw storeFailure(fileName_, q.lastError());
    return q;
}

bool StoreConnection::inTransaction(const std::function<bool()> &work)
{
    // Every transaction of the stores writes. A plain BEGIN (what QSqlDatabase::transaction
    // issues) would let two programs both read "not saved yet" and both add; BEGIN IMMEDIATE
    // makes the second wait here until the first has committed.
    exec(QStringLiteral("BEGIN IMMEDIATE"));
    const auto rollback = [this] { QSqlQuery(db_).exec(QStringLiteral("ROLLBACK")); };
    bool commit = false;
    try {
        commit = work();
        if (commit)
            exec(QStringLiteral("COMMIT"));
    } catch (...) {
        rollback();
        throw;
    }
    if (!commit)
        rollback();
    return commit;
}
