#include "store/settings_store.h"

#include <functional>
#include <memory>

#include "store/store.h"

namespace {

// Every row is rewritten, since the start reads the last row and the dialog must win.
void writeRow(StoreConnection &store, const QString &table, const QStringList &columns, const QVariantList &values)
{
    QStringList sets;
    for (const QString &c : columns)
        sets << quotedName(c) + QStringLiteral(" = ?");
    const QSqlQuery q =
        store.exec(QStringLiteral("UPDATE %1 SET %2").arg(quotedName(table), sets.join(QStringLiteral(", "))), values);
    if (q.numRowsAffected() > 0)
        return;
    QStringList quoted;
    for (const QString &c : columns)
        quoted << quotedName(c);
    store.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(quotedName(table), quoted.join(QStringLiteral(", ")),
                        QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
               values);
}

} // namespace

std::optional<UserName> readUserName(const QString &folder, const QString &file)
{
    StoreConnection store(folder, file);
    QSqlQuery q = store.exec(QStringLiteral("SELECT first_name, last_name FROM user_info"));
    std::optional<UserName> last;
    while (store.next(q))
        last = UserName{q.value(0).toString(), q.value(1).toString()};
    return last;
}

std::optional<QString> readUnitsSystem(const QString &folder)
{
    StoreConnection store(folder, QStringLiteral("Units.mdb"));
    QSqlQuery q = store.exec(QStringLiteral("SELECT units FROM Units"));
    std::optional<QString> last;
    while (store.next(q))
        last = q.value(0).toString();
    return last;
}

StartSettings startReadingSettings(const QString &folder)
{
    // One reader for both: the database connections of two threads at once are not safe
    // with the driver's registry. The units, needed first, are read first.
    auto units = std::make_shared<std::promise<std::optional<QString>>>();
    StartSettings settings;
    settings.unitsSystem = units->get_future();
    settings.userName = Worker<std::optional<UserName>>([folder, units] {
        try {
            units->set_value(readUnitsSystem(folder));
        } catch (...) {
            units->set_exception(std::current_exception());
        }
        return readUserName(folder, QStringLiteral("Projects.mdb"));
    });
    return settings;
}

void writeUserSettings(const QString &folder, const QString &firstName, const QString &lastName, const QString &units)
{
    // All three stores open and in a transaction before the first write, so a missing
    // store or table leaves every store as it was.
    struct Write {
        std::unique_ptr<StoreConnection> store;
        QString table;
        QStringList columns;
        QVariantList values;
    };
    const QStringList name{QStringLiteral("first_name"), QStringLiteral("last_name")};
    Write writes[] = {
        {std::make_unique<StoreConnection>(folder, QStringLiteral("Projects.mdb")), QStringLiteral("user_info"), name,
         {firstName, lastName}},
        {std::make_unique<StoreConnection>(folder, QStringLiteral("Reports.mdb")), QStringLiteral("user_info"), name,
         {firstName, lastName}},
        {std::make_unique<StoreConnection>(folder, QStringLiteral("Units.mdb")), QStringLiteral("Units"),
         {QStringLiteral("Units")}, {units}},
    };
    for (Write &w : writes)
        w.store->requireTable(w.table);
    // Each store's transaction holds the next one's, so a failure anywhere rolls all back.
    std::function<bool(size_t)> writeFrom = [&](size_t i) {
        if (i == std::size(writes))
            return true;
        Write &w = writes[i];
        return w.store->inTransaction([&] {
            writeRow(*w.store, w.table, w.columns, w.values);
            return writeFrom(i + 1);
        });
    };
    writeFrom(0);
}
