#include "calc/gasflow/mueller_windows.h"

#include "calc/gasflow/gasflow_short_window.h"
#include "calc/gasflow/mueller_flow.h"
#include "math/unit_factors.h"

namespace {

// Notes and reference line of the reports: the common place, or moved 90 twips right and
// narrowed, the reference line 1080 or 1170 high.
constexpr QRect notesCommon{2070, 11520, 8010, 1260};
constexpr QRect notesMoved{2160, 11520, 7920, 1260};
constexpr QRect referenceCommon{2070, 12960, 8010, 1080};
constexpr QRect referenceTall{2070, 12960, 8010, 1170};
constexpr QRect referenceMoved{2160, 12960, 7920, 1080};
constexpr QRect referenceMovedTall{2160, 12960, 7920, 1170};

// What every Mueller window shares: no revision in the title, the DOT reference (two blanks
// after "DOT") in a larger title, and the results read-only unless a window says otherwise.
// The diameter prints no digit before the point (a tiny flow shows ".42"); pressures and
// flows do.
CalculatorSpec muellerWindow(bool lowPressure, const char *formId, const char *table, const char *title,
                             GasFlowUnknown unknown, const char *metricPressureMask, QRect notes, QRect references)
{
    const ShortFlowForms &forms = lowPressure ? muellerLowForms() : muellerHighForms();
    CalculatorSpec s = shortFlowWindow(forms, unknown, formId, table, title,
                                       QStringLiteral("Reference: DOT  Office of Vuzarizo Safety, Handbook"));
    s.revisionSuffix = QString();
    s.report.titlePointSize = 14.5;
    s.report.notesBox = notes;
    s.report.referencesBox = references;
    BoxSpec &result = rowOf(s, ShortSolvedRow);
    switch (unknown) {
    case GasFlowUnknown::Diameter: result = asResult(result, QStringLiteral("####,###.00"), QStringLiteral("####,###.0")); break;
    case GasFlowUnknown::UpstreamPressure:
    case GasFlowUnknown::DownstreamPressure:
        result = asResult(result, QStringLiteral("######0.00"), QLatin1String(metricPressureMask));
        break;
    case GasFlowUnknown::FlowRate: result = asResult(result, QStringLiteral("#,###,##0.0")); break;
    }
    result.readOnly = true;
    // The high-pressure diameter and flow windows draw Report and Calculate wider, the row
    // of buttons from 1320.
    if (!lowPressure && (unknown == GasFlowUnknown::Diameter || unknown == GasFlowUnknown::FlowRate))
        placeShortWindow(s, {.buttonsLeft = 1320, .buttonWidths = {1095, 1215, 1215}});
    if (lowPressure) {
        // The low-pressure constant takes the drop in inches of water, and so do the English
        // boxes; a gauge pressure stays above minus the atmosphere
        // (14.73 psi = 101.56 kPa = 408.07 in.H2O).
        namespace U = UnitFactors;
        const double atmosphereKpa = U::AtmosphericPsia * U::KpaPerPsi;
        for (BoxSpec &b : s.boxes) {
            if (!b.caption.english.endsWith(QLatin1String("[psig]")))
                continue;
            b.caption.english.replace(QLatin1String("[psig]"), QLatin1String("[in.H2O]"));
            if (!b.result)
                b.domain = Domain::above(-atmosphereKpa * UnitFactors::InH2OPerKpa, -atmosphereKpa);
        }
    }
    return s;
}

} // namespace

void registerMuellerCalculators()
{
    using U = GasFlowUnknown;
    // High pressure: the Metric pressures show one decimal.
    registerShortWindow("frmMuellerHPD", [](const char *id) {
        return muellerWindow(false, id, "mueller_hpd", "Mueller - High Presure [Internal Pipe Diameter]", U::Diameter, "",
                             notesCommon, referenceCommon);
    });
    registerShortWindow("frmMuellerHP1", [](const char *id) {
        return muellerWindow(false, id, "mueller_hp1", "Mueller - High Pressure [Upstream Pressure]", U::UpstreamPressure,
                             "######0.0", notesCommon, referenceTall);
    });
    // The downstream window's result takes typing; its report's project name is 90 twips wider.
    registerShortWindow("frmMuellerHP2", [](const char *id) {
        CalculatorSpec hp2 = muellerWindow(false, id, "mueller_hp2", "Mueller - High Pressure [Downstream Pressure]",
                                           U::DownstreamPressure, "######0.0", notesMoved, referenceMovedTall);
        rowOf(hp2, ShortSolvedRow).readOnly = false;
        hp2.report.projectNameBox.setWidth(6660);
        return hp2;
    });
    registerShortWindow("frmMuellerHPQ", [](const char *id) {
        return muellerWindow(false, id, "mueller_hpq", "Mueller - High Pressure [Flow Rate]", U::FlowRate, "",
                             notesCommon, referenceCommon);
    });
    // Low pressure: the Metric pressures show two decimals.
    registerShortWindow("frmMuellerLPD", [](const char *id) {
        return muellerWindow(true, id, "mueller_lpd", "Mueller - Low Pressure [Internal Pipe Diameter]", U::Diameter, "",
                             notesCommon, referenceTall);
    });
    registerShortWindow("frmMuellerLP1", [](const char *id) {
        return muellerWindow(true, id, "mueller_lp1", "Mueller - Low Pressure [Upstream Pressure]", U::UpstreamPressure,
                             "######0.00", notesCommon, referenceCommon);
    });
    registerShortWindow("frmMuellerLP2", [](const char *id) {
        return muellerWindow(true, id, "mueller_lp2", "Mueller - Low Pressure [Downstream Pressure]",
                             U::DownstreamPressure, "######0.00", notesMoved, referenceMoved);
    });
    registerShortWindow("frmMuellerLPQ", [](const char *id) {
        return muellerWindow(true, id, "mueller_lpq", "Mueller - Low Pressure [Flow Rate]", U::FlowRate, "", notesMoved,
                             referenceMovedTall);
    });
}
