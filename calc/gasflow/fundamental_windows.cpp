#include "calc/gasflow/fundamental_windows.h"

#include "calc/gasflow/cw_windows.h"
#include "calc/gasflow/fundamental_flow.h"
#include "calc/gasflow/gasflow_descriptions.h"

namespace {

// The Colebrook-White windows with the efficiency box, on the same layouts; the report
// prints the efficiency line as Label50, so the revision label is Label51.
TransmissionWindow fundamentalWindow(const char *formId, const char *table, const char *title, GasFlowUnknown unknown,
                                     const char *resultsCaption, int referencesHeight, QList<int> resultsTabOrder,
                                     int buttonsTop = 3840)
{
    TransmissionWindow w = colebrookWhiteWindow(formId, table, title, unknown);
    w.resultsTabOrder = resultsTabOrder;
    w.resultsCaption = resultsCaption;
    w.referencesBox.setHeight(referencesHeight);
    w.revisionName = "Label51";
    w.buttonsTop = buttonsTop;
    return w;
}

} // namespace

void registerFundamentalCalculators()
{
    TransmissionEquation eq = colebrookWhiteEquation();
    eq.efficiencyBox = true;
    eq.formulas = &fundamentalFormulas();
    // The inputs frame is taller by the efficiency's row; it and the results stand higher.
    eq.framesTop = 1920;
    eq.inputsHeight = 4932;
    using U = GasFlowUnknown;
    const TransmissionWindow windows[] = {
        fundamentalWindow("frmFMD", "fm_d", "FM - Fundamental Equation [Internal Pipe Diameter]", U::Diameter,
                          "Results: ", 1170, {12, 14, 13}),
        fundamentalWindow("frmFMP1", "fm_p1", "FM - Fundamental Equation [Upstream Pressure]", U::UpstreamPressure,
                          "Results: ", 1170, {14, 13, 12}),
        fundamentalWindow("frmFMP2", "fm_p2", "FM - Fundamental Equation [Downstream Pressure]", U::DownstreamPressure,
                          "Results: ", 1080, {12, 13, 14}, 3720),
        fundamentalWindow("frmFMQ", "fm_q", "FM - Fundamental Equation [Flow Rate]", U::FlowRate, "", 1080, {14, 13, 12}),
    };
    registerTransmissionEquation(eq, windows);
}
