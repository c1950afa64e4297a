#pragma once
// A table of a store that the program reads but never writes, filled by the build from a
// plain CSV file: comment lines starting with "#", a header of column names, then rows of
// numbers (a whole number is an integer column, any other a real one).
#include <QString>

// Creates the table in the store file of the folder when missing and fills it from the file
// only while it holds no row, so rows put there since are kept. Returns false and fills
// *error naming the file on a failure.
bool fillTableWhenEmpty(const QString &folder, const QString &storeFile, const QString &table, const QString &csvPath,
                        QString *error);
