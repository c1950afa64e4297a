#pragma once
// The regulator station sizing window's rows, table and report: the regulator's
// boxes Text1(0..8) with the flow condition, the design factors Text2 and Text3, the
// gas list, and the two pipe runs Text4(0..9) upstream and Text5(0..9) downstream.
#include "calc/stations/regulator_formulas.h"
#include "description/calculator_description.h"
#include "description/formula.h"

namespace stations {

// Row indices: the regulator's boxes keep their own (Text1(0..8)), the flow condition
// is 9; the upstream run's box i is 20 + i, the downstream run's 30 + i.
enum RegulatorRow {
    InletPressure = 0,
    OutletPressure = 1,
    FlowRate = 2,
    SpecificGravity = 3,
    FlowingTemperature = 4,
    RecoveryCoefficient = 5,
    CapacityFactor = 6,
    Cg = 7,
    Cgr = 8,
    FlowConditionRow = 9,
    DesignFactorRow = 10,
    TemperatureFactorRow = 11,
    GasList = 12,
    UpstreamRun = 20,
    DownstreamRun = 30,
    UpstreamVelocityList = 40,
    DownstreamVelocityList = 41,
    RunHeadings = -1, // the report's "Upstream Pipe:" and "Downstream Pipe:" headings
};

// The boxes of one run, by the run's first row and the box number 0 to 9.
inline constexpr int RunPressure = 0, RunFlow = 1, RunVelocity = 2, RunDesignFactor = 3, RunTemperatureFactor = 4,
                     RunSmys = 5, RunJointFactor = 6, RunInsideDiameter = 7, RunWall = 8, RunOutsideDiameter = 9;

const CalculatorSpec &regulatorSizingSpec();

// The ids of a run's rows start with its prefix ("upstream", "downstream"), the run named
// by its first row: "upstreamPressure", "downstreamSmys".
QString runIdPrefix(int firstRow);
// A block of a run's page by its name and the run's first row: "Frame8(0)" upstream,
// "Frame8(1)" downstream.
QString runFrame(const char *name, int firstRow);

// The sizing inputs by id, as the rows read them in working units (psig, scfh, °F).
RegulatorInput regulatorInput(const FormulaInputs &in);
// A run's inputs by id (psig, scfh, ft/s, psi), the run named by its first row.
RunInput runInput(const FormulaInputs &in, int firstRow);

// The twelve gases of the gas list with the specific gravity each gives.
struct GasEntry {
    const char *name;
    float specificGravity; // single precision, as the list keeps it
};
const QList<GasEntry> &gasEntries();

} // namespace stations
