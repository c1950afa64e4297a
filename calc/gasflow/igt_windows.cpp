#include "calc/gasflow/igt_windows.h"

#include "calc/gasflow/gasflow_short_window.h"
#include "calc/gasflow/igt_flow.h"

namespace {

CalculatorSpec igtWindow(const char *formId, const char *table, const char *title, GasFlowUnknown unknown,
                         const char *englishMask, const char *metricMask, bool resultReadOnly)
{
    CalculatorSpec s = shortFlowWindow(igtForms(), unknown, formId, table, title,
                                       QStringLiteral("Reference: A.G.A Plastic Pipe Manual for Gas Service, 1989"));
    BoxSpec &result = rowOf(s, ShortSolvedRow);
    result = asResult(result, QLatin1String(englishMask), QLatin1String(metricMask));
    result.readOnly = resultReadOnly;
    return s;
}

} // namespace

void registerIgtCalculators()
{
    using U = GasFlowUnknown;
    // The diameter prints no digit before the point (a zero flow shows ".00"); pressures and
    // flows do. The diameter window's result box comes last in the Tab order, after "Save".
    registerShortWindow("frmIGTD", [](const char *id) {
        CalculatorSpec d = igtWindow(id, "igt_d", "IGT [Internal Pipe Diameter]", U::Diameter, "####,###.00",
                                     "####,###.0", false);
        layOutShortWindow(d, ResultTab::Last);
        // Its results frame is 120 shorter, and the buttons stand 120 higher under it.
        placeShortWindow(d, {.resultsHeight = 855, .buttonsTop = 5400});
        return d;
    });
    registerShortWindow("frmIGTP1", [](const char *id) {
        return igtWindow(id, "igt_p1", "IGT [Upstream Pressure]", U::UpstreamPressure, "######0.00", "######0.00", true);
    });
    registerShortWindow("frmIGTP2", [](const char *id) {
        return igtWindow(id, "igt_p2", "IGT [Downstream Pressure]", U::DownstreamPressure, "######0.00", "######0.00",
                         false);
    });
    registerShortWindow("frmIGTQ", [](const char *id) {
        return igtWindow(id, "igt_q", "IGT [Flow Rate]", U::FlowRate, "#,###,##0.0", "#,###,##0.0", true);
    });
}
