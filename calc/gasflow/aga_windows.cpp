#include "calc/gasflow/aga_windows.h"

#include "calc/gasflow/aga_flow.h"
#include "calc/gasflow/gasflow_descriptions.h"

namespace {

TransmissionEquation agaEquation()
{
    TransmissionEquation eq;
    TransmissionTexts &t = eq.texts;
    t.box5 = withDefaults(makeBox(5, QStringLiteral("Pipe roughness [in.]"), QStringLiteral("Pipe roughness [mm]"),
                                  QStringLiteral("pipe_roughness"), QStringLiteral("0.00000")),
                          DefaultValue::number(0.0018, QStringLiteral("0.0000")),
                          DefaultValue::number(0.045, QStringLiteral("0.0000")));
    t.flowEnglish = QStringLiteral("Flow rate [MCFD]");
    t.flowMetric = QStringLiteral("Flow rate  [Sm ") + cubed() + QStringLiteral("/day]");
    t.lengthEnglish = QStringLiteral("Length of vuzarizo [miles]");
    t.lengthMetric = QStringLiteral("Length of vuzarizo [km]");
    eq.reference = QStringLiteral("Reference: A.G.A. GEOP Vuzarizos Planning and Economics, Book T-1");
    eq.formulas = &agaFormulas();
    eq.flowMaskEnglish = "###,###,###.00";
    eq.flowMaskMetric = "###,###,###.00";
    eq.metricClickFlowCaption = QStringLiteral("Flow rate  [std-m ") + cubed() + QStringLiteral("/day]");
    return eq;
}

// Each layout numbers and sizes its notes, reference, date and name items its own way. Tab
// runs on from "Calculate" through the date, "Report" and the results (the downstream window:
// the results, then "Report"), the option pair, the material list and "Save".
const TransmissionWindow agaWindows[] = {
    {.formId = "frmAGAD", .table = "agad", .title = "A.G.A. - Fully Turbulent Flow [Internal Pipe Diameter]",
     .resultsCaption = "Results:", .unknown = GasFlowUnknown::Diameter, .elevationDefaults = true,
     .resultsReadOnly = false, .dateItem = 4051, .notesItem = 4052, .referencesItem = 4054, .userNameItem = 4053,
     .notesBox = {2160, 11520, 8820, 1260}, .referencesBox = {2160, 12960, 8820, 1170},
     .userNameBox = {1980, 14400, 4500, 270}, .revisionBox = {9720, 14400, 1620, 270}, .line7X = 9630,
     .revisionName = "Label50", .resultsTabOrder = {12, 13, 14}},
    {.formId = "frmAGAP1", .table = "agap1", .title = "A.G.A. Fully Turbulent Flow [Upstream Pressure]",
     .resultsCaption = "Results: ", .unknown = GasFlowUnknown::UpstreamPressure, .elevationDefaults = true,
     .resultsReadOnly = false, .dateItem = 4051, .notesItem = 4052, .referencesItem = 4053, .userNameItem = 4054,
     .notesBox = {2160, 11520, 8640, 1350}, .referencesBox = {2160, 12960, 8640, 1170},
     .userNameBox = {2070, 14400, 4410, 270}, .revisionBox = {9810, 14400, 1530, 270}, .line7X = 9720,
     .revisionName = "Label50", .resultsTabOrder = {12, 13, 14}},
    {.formId = "frmAGAP2", .table = "agap2", .title = "A.G.A - Fully Turbulent Flow [Downstream Pressure]",
     .resultsCaption = "Results: ", .unknown = GasFlowUnknown::DownstreamPressure, .elevationDefaults = true,
     .resultsReadOnly = false, .dateItem = 4054, .notesItem = 4051, .referencesItem = 4052, .userNameItem = 4053,
     .notesBox = {2160, 11520, 7920, 1260}, .referencesBox = {2160, 12960, 7920, 990},
     .userNameBox = {2070, 14400, 4410, 270}, .revisionBox = {9720, 14400, 1620, 270}, .line7X = 9630,
     .revisionName = "Label50", .resultsTabOrder = {12, 13, 14}, .resultsBeforeReport = true},
    {.formId = "frmAGAQ", .table = "agaq", .title = "A.G.A. Fully Turbulent Flow [Flow Rate]",
     .resultsCaption = "Results: ", .unknown = GasFlowUnknown::FlowRate, .elevationDefaults = true,
     .resultsReadOnly = false, .dateItem = 4051, .notesItem = 4052, .referencesItem = 4053, .userNameItem = 4054,
     .notesBox = {2160, 11520, 7920, 1260}, .referencesBox = {2160, 12960, 7920, 1080},
     .userNameBox = {2070, 14400, 4410, 270}, .revisionBox = {9810, 14400, 1530, 270}, .line7X = 9720,
     .revisionName = "Label50", .resultsTabOrder = {12, 13, 14}},
};

} // namespace

void registerAgaCalculators() { registerTransmissionEquation(agaEquation(), agaWindows); }
