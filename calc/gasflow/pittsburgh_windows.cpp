#include "calc/gasflow/pittsburgh_windows.h"

#include "calc/gasflow/gasflow_short_window.h"
#include "calc/gasflow/pittsburgh_flow.h"

namespace {

// The diameter prints no digit before the point (no flow shows ".00"); the Metric pressures
// show one decimal. Every result box takes typing.
const ShortWindowMember pittsburghWindows[] = {
    {.formId = "frmPittsburghD", .table = "pittsburgh_d", .title = "Pittsburgh [Internal Pipe Diameter]",
     .unknown = GasFlowUnknown::Diameter, .resultReadOnly = false, .resultLastInTabOrder = false,
     .resultMaskEnglish = "####,###.00", .resultMaskMetric = "####,###.0"},
    {.formId = "frmPittsburghP1", .table = "pittsburgh_p1", .title = "Pittsburgh [Upstream Pressure]",
     .unknown = GasFlowUnknown::UpstreamPressure, .resultReadOnly = false, .resultLastInTabOrder = false,
     .resultMaskEnglish = "######0.00", .resultMaskMetric = "######0.0"},
    {.formId = "frmPittsburghP2", .table = "pittsburgh_p2", .title = "Pittsburgh [Downstream Pressure]",
     .unknown = GasFlowUnknown::DownstreamPressure, .resultReadOnly = false, .resultLastInTabOrder = false,
     .resultMaskEnglish = "######0.00", .resultMaskMetric = "######0.0",
     // The reference of this page ends in a blank.
     .reference = "Reference: DOT Office of Vuzarizo Safety, Handbook ", .line7Bottom = 14850},
    // The flow window neither shows nor prints the gravity, which the equation does not use.
    {.formId = "frmPittsburghQ", .table = "pittsburgh_q", .title = "Pittsburgh [Flow Rate]",
     .unknown = GasFlowUnknown::FlowRate, .resultReadOnly = false, .resultLastInTabOrder = false,
     .resultMaskEnglish = "#,###,##0.0", .resultMaskMetric = "#,###,##0.0", .referencesBox = {2160, 12960, 7920, 1080},
     .gravityShown = false},
};

ShortWindowFamily pittsburghFamily()
{
    ShortWindowFamily f;
    f.reference = QStringLiteral("Reference: DOT Office of Vuzarizo Safety, Handbook");
    f.optionPairShown = false; // the units system alone decides
    // A line of no length is no fault (no pressure drop); a negative one is. The gravity takes
    // no part and only the square of the flow enters, yet a gravity of zero or less or a
    // negative flow is no gas: refused, as everywhere.
    f.lengthDomain = Domain::nonNegative();
    f.forms = &pittsburghForms();
    return f;
}

} // namespace

void registerPittsburghCalculators() { registerShortWindows(pittsburghFamily(), pittsburghWindows); }
