#pragma once
// The steel pipe tables of "Plexor.mdb" as the pipe picker reads them: line pipe (API 5L)
// in `API`, `API6a` and `API6b`, always all three and in that order; standard pipe
// (ASME B36.10) in `ASTM`. Lengths are inches. Rows come in the order the tables hold
// them, neither sorted nor merged; a row without a usable number offers nothing.
#include <QList>
#include <QString>

struct PipeRow {
    double wallThicknessIn = 0;
    double outsideDiameterIn = 0;
};

// The rows of a line pipe size, its text as listed (leading blank included).
QList<PipeRow> readLinePipeRows(const QString &folder, const QString &size);
// Inside diameters of the line pipe rows of that size and wall thickness.
QList<double> readLineInsideDiameters(const QString &folder, const QString &size, double wallThicknessIn);
// The rows of a standard pipe NPS.
QList<PipeRow> readStandardPipeRows(const QString &folder, const QString &nps);
// Line pipe sizes as a picker built from the tables lists them: the distinct sizes of
// `API6a`, `API6b` and `API`, in that order, each table's in the order of their first rows;
// a size in several tables is listed once for each.
QStringList readLinePipeSizes(const QString &folder);
// The user's own pipe sizes in `Custom_Pipes`, distinct, in the order of their first rows; a
// pipe with an empty size, wall or diameter offers nothing.
QStringList readCustomPipeSizes(const QString &folder);
// The user's own pipes of that size.
QList<PipeRow> readCustomPipeRows(const QString &folder, const QString &size);
// All of these throw StoreError when the file or a table cannot be read.
