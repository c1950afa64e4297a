#include "calc/gasflow/cw_windows.h"

#include "calc/gasflow/colebrook_flow.h"
#include "calc/gasflow/gasflow_descriptions.h"

TransmissionEquation colebrookWhiteEquation()
{
    TransmissionEquation eq;
    TransmissionTexts &t = eq.texts;
    // The opening roughness is a commercial steel's, not the "Steel" pick of the list.
    t.box5 = withDefaults(makeBox(5, QStringLiteral("Pipe roughness [in.]"), QStringLiteral("Pipe roughness [mm]"),
                                  QStringLiteral("pipe_roughness"), QStringLiteral("0.00000")),
                          DefaultValue::number(0.0018, QStringLiteral("0.0000")),
                          DefaultValue::number(0.0457, QStringLiteral("0.0000")));
    t.flowEnglish = QStringLiteral("Flow rate [MCFD]");
    t.flowMetric = QStringLiteral("Flow rate  [Sm ") + cubed() + QStringLiteral("/day]");
    t.lengthEnglish = QStringLiteral("Length of vuzarizo [miles]");
    t.lengthMetric = QStringLiteral("Length of vuzarizo [km]");
    eq.reference = QStringLiteral("Reference: Vuzarizo Design for Hydrocarbon Gases and Liquids, American Society  "
                                  "of Civil Engineers, 1975");
    eq.formulas = &colebrookWhiteFormulas();
    eq.flowMaskEnglish = "###,###,##0.0#";
    eq.flowMaskMetric = "###,###,##0.0";
    // The pair lies hidden behind the header: the units system alone decides.
    eq.optionPairShown = false;
    eq.materialList = true;
    return eq;
}

// The four layouts number and place their common items alike; Tab reaches the results
// after "Report", in the order they stand.
TransmissionWindow colebrookWhiteWindow(const char *formId, const char *table, const char *title, GasFlowUnknown unknown)
{
    return {.formId = formId, .table = table, .title = title, .resultsCaption = "Results: ", .unknown = unknown,
            .elevationDefaults = true, .resultsReadOnly = false, .dateItem = 4051, .notesItem = 4052,
            .referencesItem = 4053, .userNameItem = 4054, .notesBox = {2160, 11520, 7920, 1260},
            .referencesBox = {2160, 12960, 7920, 1170}, .userNameBox = {2070, 14400, 4410, 270},
            .revisionBox = {9810, 14400, 1530, 270}, .line7X = 9720, .revisionName = "Label50",
            .resultsTabOrder = {12, 13, 14}};
}

void registerColebrookWhiteCalculators()
{
    using U = GasFlowUnknown;
    const TransmissionWindow windows[] = {
        colebrookWhiteWindow("frmCWGasD", "cw_gas_d", "Colebrook - White [Internal Pipe Diameter]", U::Diameter),
        colebrookWhiteWindow("frmCWGasP1", "cw_gas_p1", "Colebrook - White [Upstream Pressure]", U::UpstreamPressure),
        colebrookWhiteWindow("frmCWGasP2", "cw_gas_p2", "Colebrook - White [Downstream Pressure]", U::DownstreamPressure),
        colebrookWhiteWindow("frmCWGasQ", "cw_gas_q", "Colebrook - White [Flow Rate]", U::FlowRate),
    };
    registerTransmissionEquation(colebrookWhiteEquation(), windows);
}
