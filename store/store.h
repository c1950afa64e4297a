#pragma once
// Stores are SQLite files of the program folder, opened for one operation at a time.
// Every value reaches SQL as a bound parameter; table and column names come only from
// the calculators' own descriptions.
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

#include "description/calculator_description.h"
#include "description/project_storage.h"
#include "math/unit_factors.h"

// "Projects.mdb" / "MProjects.mdb", "Reports.mdb" / "MReports.mdb".
QString storeFileName(StorePair pair, UnitSystem units);

// Grave accents around an identifier from our own descriptions. SQLite reads a double-quoted
// name that matches no column as a text, so a missing column would read as its own name;
// in grave accents it is always a name, and a missing one fails as missing.
QString quotedName(const QString &identifier);

// A failure in the user's words, told apart from what SQLite reported (locked, read-only,
// damaged, a missing table or column); the database's own text follows on a second line.
// What cannot be told apart is said by `otherwise`, or by the database's text alone.
StoreError storeFailure(const QString &file, const QSqlError &error, const QString &otherwise = {});
// A failure the program found itself: a missing file, table or column.
StoreError storeFailure(const QString &file, StoreFailure kind, const QString &table = {}, const QString &column = {});

class StoreConnection {
public:
    // Opens a store of the program folder. A missing file is an error: the program
    // never creates a store by opening it.
    StoreConnection(const QString &folder, const QString &fileName);
    ~StoreConnection();
    StoreConnection(const StoreConnection &) = delete;
    StoreConnection &operator=(const StoreConnection &) = delete;

    QSqlDatabase &db() { return db_; }
    QString fileName() const { return fileName_; }
    // Whether the file holds the table; a file that cannot be read throws StoreError.
    bool hasTable(const QString &table) const;
    // Runs one statement with bound values; failure throws StoreError.
    QSqlQuery exec(const QString &sql, const QVariantList &values = {});
    void requireTable(const QString &table) const;
    // Steps through the rows of a query of an integer key followed by texts (a list row's
    // rowid, name, table name and form id) with SQLite's own reader: a store lists up to a
    // hundred thousand projects, and the value a query makes of every cell costs more than
    // the reading. The texts are UTF-8, valid during the call. Values bound are texts or
    // integers. Failure throws StoreError.
    void readKeyedTexts(const QString &sql, const QVariantList &values,
                        const std::function<void(qlonglong key, const QList<QByteArrayView> &texts)> &row);
    // Throws StoreError naming the first of the columns the table lacks.
    void requireColumns(const QString &table, const QStringList &columns) const;
    // Steps to the next row: false after the last, StoreError when the read stopped on a
    // fault (a damaged page), so a part of the rows never passes for all of them.
    bool next(QSqlQuery &query) const;

    // Runs the work as one write transaction: committed when it returns true, rolled back
    // when it returns false or throws (the throw goes on). Returns what the work returned.
    // The write lock is taken before the work reads anything, so what it reads stays true
    // until it commits; another program's write lock is waited for (up to busyTimeoutMs).
    bool inTransaction(const std::function<bool()> &work);

    // How long a statement waits for another program's lock before failing as locked.
    static constexpr int busyTimeoutMs = 2000;

private:
    void release();

    QString fileName_;
    QString connectionName_;
    QSqlDatabase db_;
};
