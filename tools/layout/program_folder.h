#pragma once
#include <QString>

// Lays out a program folder: the project stores from the registered calculators'
// descriptions, "Plexor.mdb" from the reference CSV files, the hydrostatic test's water
// factors (table f_wt of "Projects.mdb" from "../f_wt.csv" beside them, filled only while
// empty), the toolbar layout files found in "../layouts", and the logo when missing.
bool layOutProgramFolder(const QString &folder, const QString &referenceCsvFolder, QString *error);
