#pragma once
// The steel pipe tables of "Plexor.mdb" as the pipe picker reads them (see
// store/pipe_rows.h for the tables and the order of their rows).
//
// A missing or unreadable file or table is told to the engineer once per
// window (one message naming the file); the lookups then find nothing.
#include <QList>
#include <QString>
#include <optional>

#include "store/pipe_rows.h"

class PipeTables {
public:
    // folder: the program folder holding "Plexor.mdb".
    explicit PipeTables(const QString &folder) : folder_(folder) {}

    // The rows of a line pipe size, its text as listed (leading blank included);
    // nullopt when the tables could not be read.
    std::optional<QList<PipeRow>> lineRows(const QString &size);
    // Inside diameters of the line pipe rows of that size and wall thickness.
    std::optional<QList<double>> lineInsideDiameters(const QString &size, double wallThicknessIn);
    // The rows of a standard pipe NPS.
    std::optional<QList<PipeRow>> standardRows(const QString &nps);
    // Line pipe sizes as the tables list them, and the user's own pipe sizes and rows.
    std::optional<QStringList> lineSizes();
    std::optional<QStringList> customSizes();
    std::optional<QList<PipeRow>> customRows(const QString &size);

private:
    QString folder_;
    bool reported_ = false;
};
