#include "calc/gasflow/spitzglass_windows.h"

#include "calc/gasflow/gasflow_short_window.h"
#include "calc/gasflow/spitzglass_flow.h"

namespace {

// The pressures show two decimals in both units systems. Every result box takes typing. As
// for Pittsburgh, a line has a length.
CalculatorSpec spitzglassWindow(const char *formId, const char *table, const char *title, GasFlowUnknown unknown,
                                const char *mask)
{
    CalculatorSpec s = shortFlowWindow(
        spitzglassForms(), unknown, formId, table, title,
        QStringLiteral("Reference: A.G.A. GEOP Vuzarizos Planning and Economics, Book T-1"));
    BoxSpec &result = rowOf(s, ShortSolvedRow);
    result = asResult(result, QLatin1String(mask));
    return s;
}

} // namespace

void registerSpitzglassCalculators()
{
    using U = GasFlowUnknown;
    // The upstream window reaches its result before "Report".
    registerShortWindow("frmSpitzglassP1", [](const char *id) {
        CalculatorSpec p1 = spitzglassWindow(id, "spitzglass_p1", "Spitzglass [Upstream Pressure]", U::UpstreamPressure,
                                             "######0.00");
        p1.report.notesBox = {2070, 11520, 8010, 1260};
        p1.report.referencesBox = {2070, 12960, 8010, 1170};
        layOutShortWindow(p1, ResultTab::BeforeReport);
        return p1;
    });
    // Two blanks before the bracket, in the caption and on the page; the header 120 lower.
    registerShortWindow("frmSpitzglassP2", [](const char *id) {
        CalculatorSpec p2 = spitzglassWindow(id, "spitzglass_p2", "Spitzglass  [Downstream Pressure]",
                                             U::DownstreamPressure, "######0.00");
        placeShortWindow(p2, {.headerTop = 120});
        return p2;
    });
    registerShortWindow("frmSpitzglassQ", [](const char *id) {
        CalculatorSpec q = spitzglassWindow(id, "spitzglass_q", "Spitzglass [Flow Rate]", U::FlowRate, "#,###,##0.0");
        q.resultsFrame.caption = QStringLiteral("Results:");
        // A narrower Save: the row of buttons from 1680.
        placeShortWindow(q, {.buttonsLeft = 1680, .buttonWidths = {975, 1095, 1095}});
        return q;
    });
}
