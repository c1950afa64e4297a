#include "calc/gasflow/pittsburgh_windows.h"

#include "calc/gasflow/gasflow_short_window.h"
#include "calc/gasflow/pittsburgh_flow.h"

namespace {

// Every result box takes typing. A line has a length, as in every flow window. Only the
// square of the flow enters, yet a gravity of zero or less or a negative flow is no gas:
// refused, as everywhere.
CalculatorSpec pittsburghWindow(const char *formId, const char *table, const char *title, GasFlowUnknown unknown,
                                const char *englishMask, const char *metricMask,
                                const QString &reference = QStringLiteral("Reference: DOT Office of Vuzarizo Safety, Handbook"))
{
    CalculatorSpec s = shortFlowWindow(pittsburghForms(), unknown, formId, table, title, reference);
    BoxSpec &result = rowOf(s, ShortSolvedRow);
    result = asResult(result, QLatin1String(englishMask), QLatin1String(metricMask));
    return s;
}

} // namespace

void registerPittsburghCalculators()
{
    using U = GasFlowUnknown;
    // The diameter prints no digit before the point (no flow shows ".00"); the Metric
    // pressures show one decimal.
    registerShortWindow("frmPittsburghD", [](const char *id) {
        return pittsburghWindow(id, "pittsburgh_d", "Pittsburgh [Internal Pipe Diameter]", U::Diameter, "####,###.00",
                                "####,###.0");
    });
    registerShortWindow("frmPittsburghP1", [](const char *id) {
        return pittsburghWindow(id, "pittsburgh_p1", "Pittsburgh [Upstream Pressure]", U::UpstreamPressure, "######0.00",
                                "######0.0");
    });
    // The reference of this page ends in a blank; its foot row's last rule runs further down.
    registerShortWindow("frmPittsburghP2", [](const char *id) {
        CalculatorSpec p2 = pittsburghWindow(id, "pittsburgh_p2", "Pittsburgh [Downstream Pressure]",
                                             U::DownstreamPressure, "######0.00", "######0.0",
                                             QStringLiteral("Reference: DOT Office of Vuzarizo Safety, Handbook "));
        p2.report.line7Bottom = 14850;
        return p2;
    });
    // The flow window neither shows nor prints the gravity: held at 0.60, the handbook's gas,
    // stored and restored, out of reach; the length closes up in its place.
    registerShortWindow("frmPittsburghQ", [](const char *id) {
        CalculatorSpec q = pittsburghWindow(id, "pittsburgh_q", "Pittsburgh [Flow Rate]", U::FlowRate, "#,###,##0.0",
                                            "#,###,##0.0");
        q.report.referencesBox = {2160, 12960, 7920, 1080};
        rowOf(q, ShortGravityRow).hidden = true;
        rowOf(q, ShortGravityRow).outOfReach = true;
        layOutShortWindow(q);
        // A row fewer: the inputs frame shorter, the results and the buttons higher.
        placeShortWindow(q, {.inputsHeight = 1785, .resultsTop = 3840, .buttonsTop = 4995});
        return q;
    });
}
