#pragma once
// The program-wide settings kept in the stores: the user's name in the user_info tables
// of "Projects.mdb" and "Reports.mdb", the units system in table Units of "Units.mdb".
#include <QString>
#include <future>
#include <optional>

#include "platform/worker.h"

struct UserName {
    QString first;
    QString last;
};

// The last row of the store's user_info table (the one the settings dialog wrote last);
// nullopt when the table has no row. Throws StoreError.
std::optional<UserName> readUserName(const QString &folder, const QString &file);
// The last row of Units in "Units.mdb", as stored (letter case kept); nullopt when none.
// Throws StoreError.
std::optional<QString> readUnitsSystem(const QString &folder);

// The settings the program reads as it starts, read on a worker thread from the moment
// they are asked for: the name's store holds a table for every calculator and takes as
// long to open as the main window to build. Each gives what its read gave, or
// throws what it threw. No other store may be opened until both are taken.
struct StartSettings {
    Worker<std::optional<UserName>> userName; // from "Projects.mdb"
    std::future<std::optional<QString>> unitsSystem;
};
StartSettings startReadingSettings(const QString &folder);

// Writes the name to both user_info tables and the units to "Units.mdb", all or nothing as
// far as the stores allow: every row is rewritten and a table without a row gets one.
// Throws StoreError; a missing store or table is found before anything is written.
void writeUserSettings(const QString &folder, const QString &firstName, const QString &lastName, const QString &units);
