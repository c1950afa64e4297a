#include "calc/gasflow/mueller_windows.h"

#include "calc/gasflow/gasflow_short_window.h"
#include "calc/gasflow/mueller_flow.h"

namespace {

// Notes and reference line of the reports: the common place, or moved 90 twips right and
// narrowed, the reference line 1080 or 1170 high.
constexpr QRect notesCommon{2070, 11520, 8010, 1260};
constexpr QRect notesMoved{2160, 11520, 7920, 1260};
constexpr QRect referenceCommon{2070, 12960, 8010, 1080};
constexpr QRect referenceTall{2070, 12960, 8010, 1170};
constexpr QRect referenceMoved{2160, 12960, 7920, 1080};
constexpr QRect referenceMovedTall{2160, 12960, 7920, 1170};

// The diameter prints no digit before the point (a tiny flow shows ".42"); pressures and
// flows do. The high-pressure Metric pressures show one decimal, the low-pressure ones two.
const ShortWindowMember highPressureWindows[] = {
    {.formId = "frmMuellerHPD", .table = "mueller_hpd", .title = "Mueller - High Presure [Internal Pipe Diameter]",
     .unknown = GasFlowUnknown::Diameter, .resultReadOnly = true, .resultLastInTabOrder = false,
     .resultMaskEnglish = "####,###.00", .resultMaskMetric = "####,###.0", .notesBox = notesCommon,
     .referencesBox = referenceCommon},
    {.formId = "frmMuellerHP1", .table = "mueller_hp1", .title = "Mueller - High Pressure [Upstream Pressure]",
     .unknown = GasFlowUnknown::UpstreamPressure, .resultReadOnly = true, .resultLastInTabOrder = false,
     .resultMaskEnglish = "######0.00", .resultMaskMetric = "######0.0", .notesBox = notesCommon,
     .referencesBox = referenceTall},
    {.formId = "frmMuellerHP2", .table = "mueller_hp2", .title = "Mueller - High Pressure [Downstream Pressure]",
     .unknown = GasFlowUnknown::DownstreamPressure, .resultReadOnly = false, .resultLastInTabOrder = false,
     .resultMaskEnglish = "######0.00", .resultMaskMetric = "######0.0", .notesBox = notesMoved,
     .referencesBox = referenceMovedTall, .projectNameWidth = 6660},
    {.formId = "frmMuellerHPQ", .table = "mueller_hpq", .title = "Mueller - High Pressure [Flow Rate]",
     .unknown = GasFlowUnknown::FlowRate, .resultReadOnly = true, .resultLastInTabOrder = false,
     .resultMaskEnglish = "#,###,##0.0", .resultMaskMetric = "#,###,##0.0", .notesBox = notesCommon,
     .referencesBox = referenceCommon},
};

const ShortWindowMember lowPressureWindows[] = {
    {.formId = "frmMuellerLPD", .table = "mueller_lpd", .title = "Mueller - Low Pressure [Internal Pipe Diameter]",
     .unknown = GasFlowUnknown::Diameter, .resultReadOnly = true, .resultLastInTabOrder = false,
     .resultMaskEnglish = "####,###.00", .resultMaskMetric = "####,###.0", .notesBox = notesCommon,
     .referencesBox = referenceTall},
    {.formId = "frmMuellerLP1", .table = "mueller_lp1", .title = "Mueller - Low Pressure [Upstream Pressure]",
     .unknown = GasFlowUnknown::UpstreamPressure, .resultReadOnly = true, .resultLastInTabOrder = false,
     .resultMaskEnglish = "######0.00", .resultMaskMetric = "######0.00", .notesBox = notesCommon,
     .referencesBox = referenceCommon},
    {.formId = "frmMuellerLP2", .table = "mueller_lp2", .title = "Mueller - Low Pressure [Downstream Pressure]",
     .unknown = GasFlowUnknown::DownstreamPressure, .resultReadOnly = true, .resultLastInTabOrder = false,
     .resultMaskEnglish = "######0.00", .resultMaskMetric = "######0.00", .notesBox = notesMoved,
     .referencesBox = referenceMoved},
    {.formId = "frmMuellerLPQ", .table = "mueller_lpq", .title = "Mueller - Low Pressure [Flow Rate]",
     .unknown = GasFlowUnknown::FlowRate, .resultReadOnly = true, .resultLastInTabOrder = false,
     .resultMaskEnglish = "#,###,##0.0", .resultMaskMetric = "#,###,##0.0", .notesBox = notesMoved,
     .referencesBox = referenceMovedTall},
};

ShortWindowFamily muellerFamily(bool lowPressure)
{
    ShortWindowFamily f;
    f.revisionSuffix = QString();
    // Two blanks after "DOT".
    f.reference = QStringLiteral("Reference: DOT  Office of Vuzarizo Safety, Handbook");
    f.reportTitlePointSize = 14.5;
    // The pair lies covered by the header: the units system alone decides.
    f.optionPairShown = false;
    if (lowPressure) {
        // The low-pressure constant takes the drop in inches of water; a gauge pressure
        // stays above minus the atmosphere (14.73 psi = 101.56 kPa = 408.07 in.H2O).
        namespace U = UnitFactors;
        const double atmosphereKpa = U::AtmosphericPsia * U::KpaPerPsi;
        f.englishPressureUnit = QStringLiteral("in.H2O");
        f.pressureDomain = Domain::above(-atmosphereKpa * 4.018, -atmosphereKpa);
        f.forms = &muellerLowForms();
    } else {
        f.forms = &muellerHighForms();
    }
    return f;
}

} // namespace

void registerMuellerCalculators()
{
    registerShortWindows(muellerFamily(false), highPressureWindows);
    registerShortWindows(muellerFamily(true), lowPressureWindows);
}
