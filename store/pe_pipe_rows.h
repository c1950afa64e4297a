#pragma once
// The PE line pipe (API 15LE) and hydrostatic design basis tables of "Plexor.mdb", as
// the PE pipe pickers read them. Rows come in stored order; keys are bound values.
// Each lookup throws StoreError when the file or a table cannot be read.
#include <QList>
#include <QString>
#include <optional>

struct PeWallRow {
    double wallThicknessIn = 0;
    double outsideDiameterIn = 0;
};

// The standard walls of a nominal size, with the outside diameter of each row.
QList<PeWallRow> readPeWallRows(const QString &folder, const QString &size);
// The SDRs of a size and wall (inches).
QList<double> readPeSdrs(const QString &folder, const QString &size, double wallThicknessIn);
// The HDB in psi of a material at a temperature in °F: the last row read; none when no
// row matches or the last one holds no value.
std::optional<double> readHydrostaticDesignBasis(const QString &folder, const QString &material, double temperatureF);
