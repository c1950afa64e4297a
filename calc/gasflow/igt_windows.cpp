#include "calc/gasflow/igt_windows.h"

#include "calc/gasflow/gasflow_short_window.h"
#include "calc/gasflow/igt_flow.h"

namespace {

// The diameter prints no digit before the point (a zero flow shows ".00"); pressures and
// flows do.
const ShortWindowMember igtWindows[] = {
    {.formId = "frmIGTD", .table = "igt_d", .title = "IGT [Internal Pipe Diameter]", .unknown = GasFlowUnknown::Diameter,
     .resultReadOnly = false, .resultLastInTabOrder = true, .resultMaskEnglish = "####,###.00",
     .resultMaskMetric = "####,###.0"},
    {.formId = "frmIGTP1", .table = "igt_p1", .title = "IGT [Upstream Pressure]",
     .unknown = GasFlowUnknown::UpstreamPressure, .resultReadOnly = true, .resultLastInTabOrder = false,
     .resultMaskEnglish = "######0.00", .resultMaskMetric = "######0.00"},
    {.formId = "frmIGTP2", .table = "igt_p2", .title = "IGT [Downstream Pressure]",
     .unknown = GasFlowUnknown::DownstreamPressure, .resultReadOnly = false, .resultLastInTabOrder = false,
     .resultMaskEnglish = "######0.00", .resultMaskMetric = "######0.00"},
    {.formId = "frmIGTQ", .table = "igt_q", .title = "IGT [Flow Rate]", .unknown = GasFlowUnknown::FlowRate,
     .resultReadOnly = true, .resultLastInTabOrder = false, .resultMaskEnglish = "#,###,##0.0",
     .resultMaskMetric = "#,###,##0.0"},
};

ShortWindowFamily igtFamily()
{
    ShortWindowFamily f;
    f.reference = QStringLiteral("Reference: A.G.A Plastic Pipe Manual for Gas Service, 1989");
    // The pair lies covered by the header: the units system alone decides.
    f.optionPairShown = false;
    f.forms = &igtForms();
    return f;
}

} // namespace

void registerIgtCalculators() { registerShortWindows(igtFamily(), igtWindows); }
