#include "calc/gasflow/spitzglass_windows.h"

#include "calc/gasflow/gasflow_short_window.h"
#include "calc/gasflow/spitzglass_flow.h"

namespace {

// The pressures show two decimals in both units systems. Every result box takes typing.
const ShortWindowMember spitzglassWindows[] = {
    {.formId = "frmSpitzglassP1", .table = "spitzglass_p1", .title = "Spitzglass [Upstream Pressure]",
     .unknown = GasFlowUnknown::UpstreamPressure, .resultReadOnly = false, .resultLastInTabOrder = false,
     .resultMaskEnglish = "######0.00", .resultMaskMetric = "######0.00", .notesBox = {2070, 11520, 8010, 1260},
     .referencesBox = {2070, 12960, 8010, 1170}, .resultBeforeReport = true},
    // Two blanks before the bracket, in the caption and on the page.
    {.formId = "frmSpitzglassP2", .table = "spitzglass_p2", .title = "Spitzglass  [Downstream Pressure]",
     .unknown = GasFlowUnknown::DownstreamPressure, .resultReadOnly = false, .resultLastInTabOrder = false,
     .resultMaskEnglish = "######0.00", .resultMaskMetric = "######0.00"},
    {.formId = "frmSpitzglassQ", .table = "spitzglass_q", .title = "Spitzglass [Flow Rate]",
     .unknown = GasFlowUnknown::FlowRate, .resultReadOnly = false, .resultLastInTabOrder = false,
     .resultMaskEnglish = "#,###,##0.0", .resultMaskMetric = "#,###,##0.0", .resultsFrameCaption = "Results:"},
};

ShortWindowFamily spitzglassFamily()
{
    ShortWindowFamily f;
    f.reference = QStringLiteral("Reference: A.G.A. GEOP Vuzarizos Planning and Economics, Book T-1");
    f.optionPairShown = false; // the units system alone decides
    // As for Pittsburgh: a line of no length has no pressure drop.
    f.lengthDomain = Domain::nonNegative();
    f.forms = &spitzglassForms();
    return f;
}

} // namespace

void registerSpitzglassCalculators() { registerShortWindows(spitzglassFamily(), spitzglassWindows); }
