#pragma once
// The stores' tables, derived from the calculators' own descriptions (one source of truth).
// Building adds what is missing and never drops or rewrites a user's rows.
#include <QList>
#include <QPair>
#include <QStringList>

#include "description/calculator_description.h"

#include <functional>

class QSqlDatabase;

// One store file of the folder, created when missing and completed in one transaction;
// failures throw StoreError naming the file.
void buildStoreFile(const QString &folder, const QString &file, const std::function<void(QSqlDatabase &)> &fill);

// Creates the table with its columns, or adds those an older build did not have; never
// drops a column or a row. rowKey: a leading id column the store numbers itself.
void ensureTable(QSqlDatabase &db, const QString &table, const QList<QPair<QString, ColumnKind>> &columns,
                 const QString &indexedColumn = {}, bool rowKey = true);

// One statement with bound values; failure throws StoreError.
void runStatement(QSqlDatabase &db, const QString &sql, const QVariantList &values = {});

// The value columns of a calculator's table, in the order Save writes them.
QList<QPair<QString, ColumnKind>> calculatorColumns(const CalculatorSpec &spec);

// Creates or completes every store of the program folder for these calculators.
// Returns false and fills *error when a store cannot be built.
bool buildProjectStores(const QString &folder, const QList<const CalculatorSpec *> &specs, QString *error);

// Creates the calculator's table, or adds the columns it lacks; indexes the name lookup.
void ensureCalculatorTable(QSqlDatabase &db, const CalculatorSpec &spec);
