#pragma once
// The maximum allowable pipe span window's rows by index, and its printed page added to its
// description.
#include "description/calculator_description.h"

namespace maxspan {

enum Row {
    PressureRow = 0,
    DiameterRow = 1,
    WallRow = 2,
    SmysRow = 3,
    DesignFactorRow = 4,
    JointFactorRow = 5,
    TemperatureFactorRow = 6,
    LoadRow = 7,
    DivisorRow = 8,
    TestPressureRow = 9,
    TestPercentRow = 10,
    ModulusRow = 20,
    PoissonRow = 21,
    UnitWeightRow = 22,
    MaopRow = 30,
    HoopStressRow = 31,
    BendingStressRow = 32,
    InertiaRow = 33,
    SectionModulusRow = 34,
    MomentRow = 35,
    BendingSpanRow = 36,
    BendingDeflectionRow = 37,
    DeflectionSpanRow = 38,
    DeflectionRow = 39,
    AllowableSpanRow = 40,
    LocationClassRow = 50,
    TemperatureListRow = 51,
    LimitListRow = 52,
    HydrotestRow = 53,
    NoteRow = 54,
    InstalledRow = 55,
    NoteReportLine = -1, // the note as the report prints it, its label's text: no row
};

void addReport(CalculatorSpec &s);

} // namespace maxspan
