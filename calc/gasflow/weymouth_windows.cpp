#include "calc/gasflow/weymouth_windows.h"

#include "calc/gasflow/gasflow_descriptions.h"
#include "calc/gasflow/weymouth_flow.h"

namespace {

TransmissionEquation weymouthEquation()
{
    TransmissionEquation eq;
    TransmissionTexts &t = eq.texts;
    const QString efficiency = QStringLiteral("Vuzarizo efficiency factor");
    const DefaultValue typical = DefaultValue::number(0.98, QStringLiteral("0.00"));
    t.box5 = withDefaults(makeBox(5, efficiency, efficiency, QStringLiteral("efficiency_factor"), QStringLiteral("0.00")),
                          typical, typical);
    t.flowEnglish = QStringLiteral("Flow rate [MCFH]");
    t.flowMetric = QStringLiteral("Flow rate  [Sm ") + cubed() + QStringLiteral("/h]");
    t.lengthEnglish = QStringLiteral("Length of vuzarizo [feet]");
    t.lengthMetric = QStringLiteral("Length of vuzarizo [m]");
    eq.reference = QStringLiteral("Reference: A.G.A. GEOP Vuzarizos Planning and Economics, Book T-1");
    eq.formulas = &weymouthFormulas();
    eq.flowMaskEnglish = "###,###,##0.0#";
    eq.flowMaskMetric = "###,###,##0.0";
    // The pair lies hidden behind the header: the units system alone decides.
    eq.optionPairShown = false;
    eq.materialList = false;
    eq.titlePointSize = 14.5;
    return eq;
}

const TransmissionWindow weymouthWindows[] = {
    {.formId = "frmWeymouthD", .table = "weymouth_d", .title = "Weymouth [Internal Pipe Diameter]",
     .resultsCaption = "Results: ", .unknown = GasFlowUnknown::Diameter, .elevationDefaults = true,
     .resultsReadOnly = false, .dateItem = 4051, .notesItem = 4052, .referencesItem = 4053, .userNameItem = 4054,
     .notesBox = {2160, 11520, 7920, 1260}, .referencesBox = {2160, 12960, 7920, 1170},
     .userNameBox = {2070, 14400, 4410, 270}, .revisionBox = {9810, 14400, 1530, 270}, .line7X = 9720,
     .revisionName = "Label50"},
    {.formId = "frmWeymouthP1", .table = "weymouth_p1", .title = "Weymouth [Upstream Pressure]",
     .resultsCaption = "Results: ", .unknown = GasFlowUnknown::UpstreamPressure, .elevationDefaults = false,
     .resultsReadOnly = true, .dateItem = 4051, .notesItem = 4052, .referencesItem = 4053, .userNameItem = 4054,
     .notesBox = {2160, 11520, 7920, 1170}, .referencesBox = {2160, 12960, 7920, 1170},
     .userNameBox = {2070, 14400, 4410, 270}, .revisionBox = {9810, 14400, 1530, 270}, .line7X = 9720,
     .revisionName = "Label50"},
    {.formId = "frmWeymouthP2", .table = "weymouth_p2", .title = "Weymouth [Downstream Pressure]",
     .resultsCaption = "Results: ", .unknown = GasFlowUnknown::DownstreamPressure, .elevationDefaults = false,
     .resultsReadOnly = true, .dateItem = 4051, .notesItem = 4052, .referencesItem = 4053, .userNameItem = 4054,
     .notesBox = {2160, 11520, 7920, 1260}, .referencesBox = {2160, 12960, 7920, 1080},
     .userNameBox = {2070, 14400, 4410, 270}, .revisionBox = {9810, 14400, 1530, 270}, .line7X = 9720,
     .revisionName = "Label50"},
    {.formId = "frmWeymouthQ", .table = "weymouth_q", .title = "Weymouth [Flow Rate]", .resultsCaption = "Results: ",
     .unknown = GasFlowUnknown::FlowRate, .elevationDefaults = false, .resultsReadOnly = true, .dateItem = 4051,
     .notesItem = 4052, .referencesItem = 4053, .userNameItem = 4054, .notesBox = {2160, 11520, 7920, 1260},
     .referencesBox = {2160, 12960, 7920, 1170}, .userNameBox = {2070, 14400, 4410, 270},
     .revisionBox = {9810, 14400, 1530, 270}, .line7X = 9720, .revisionName = "Label51"},
};

} // namespace

// Tab runs from the header through the twelve inputs to "Calculate" and the date; the other
// controls, the covered option pair among them, follow.
void registerWeymouthCalculators()
{
    registerTransmissionEquation(weymouthEquation(), weymouthWindows,
                                 [](CalculatorSpec &s) { setTransmissionTabOrder(s, {QStringLiteral("Text5(2)")}); });
}
