#include "calc/gasflow/panhandle_windows.h"

#include "calc/gasflow/gasflow_descriptions.h"
#include "calc/gasflow/panhandle_flow.h"

namespace {

// What the Panhandle equations share: the efficiency in box 5, daily flow, miles, the A.G.A.
// reference, and the option pair hidden behind the header (the units system alone decides).
TransmissionEquation panhandleEquation(const TransmissionFormulas &formulas)
{
    TransmissionEquation eq;
    TransmissionTexts &t = eq.texts;
    const QString efficiency = QStringLiteral("Vuzarizo efficiency factor");
    const DefaultValue typical = DefaultValue::number(0.98, QStringLiteral("0.00"));
    t.box5 = withDefaults(makeBox(5, efficiency, efficiency, QStringLiteral("efficiency_factor"), QStringLiteral("0.00")),
                          typical, typical);
    t.flowEnglish = QStringLiteral("Flow rate [MCFD]");
    t.flowMetric = QStringLiteral("Flow rate  [Sm ") + cubed() + QStringLiteral("/day]");
    t.lengthEnglish = QStringLiteral("Length of vuzarizo [miles]");
    t.lengthMetric = QStringLiteral("Length of vuzarizo [km]");
    eq.reference = QStringLiteral("Reference: A.G.A. GEOP Vuzarizos Planning and Economics, Book T-1");
    eq.formulas = &formulas;
    eq.flowMaskEnglish = "###,###,##0.0#";
    eq.flowMaskMetric = "###,###,##0.0";
    eq.optionPairShown = false;
    eq.materialList = false;
    return eq;
}

// The layouts number and place their common items alike; the reference line's height and the
// user name's width differ by layout.
TransmissionWindow panhandleWindow(const char *formId, const char *table, const char *title, GasFlowUnknown unknown,
                                   bool elevationDefaults, bool resultsReadOnly, int referencesHeight = 1170,
                                   int userNameWidth = 4410)
{
    return {.formId = formId, .table = table, .title = title, .resultsCaption = "Results: ", .unknown = unknown,
            .elevationDefaults = elevationDefaults, .resultsReadOnly = resultsReadOnly, .dateItem = 4051,
            .notesItem = 4052, .referencesItem = 4053, .userNameItem = 4054, .notesBox = {2160, 11520, 7920, 1260},
            .referencesBox = {2160, 12960, 7920, referencesHeight}, .userNameBox = {2070, 14400, userNameWidth, 270},
            .revisionBox = {9810, 14400, 1530, 270}, .line7X = 9720, .revisionName = "Label50"};
}

// Tab after "Calculate": the date, "Report", the results and the (covered) option pair, in
// each window's own order, "Save" last.
void tabOrder(CalculatorSpec &s)
{
    const QString date = QStringLiteral("Text5(2)"), report = QStringLiteral("Command1"),
                  save = QStringLiteral("Command3");
    const QStringList results{"Text1(12)", "Text1(13)", "Text1(14)"};
    const QStringList reversed{"Text1(14)", "Text1(13)", "Text1(12)"};
    const QStringList options{"Option1", "Option2"};
    const QString &id = s.formId;
    if (id == QLatin1String("frmPanhandleAD"))
        setTransmissionTabOrder(s, QStringList{report} + results + options + QStringList{date, save});
    else if (id == QLatin1String("frmPanhandleAP1") || id == QLatin1String("frmPanhandleAQ"))
        setTransmissionTabOrder(s, QStringList{date, report} + reversed + options + QStringList{save});
    else if (id == QLatin1String("frmPanhandleAP2"))
        setTransmissionTabOrder(s, QStringList{date} + results + QStringList{report} + options + QStringList{save});
    else
        setTransmissionTabOrder(s, QStringList{date, report} + (id == QLatin1String("frmPanhandleBP1") ? reversed : results)
                                       + options + QStringList{save});
}

} // namespace

void registerPanhandleCalculators()
{
    using U = GasFlowUnknown;
    // Panhandle A: results read-only; only the diameter window opens with level ground.
    const TransmissionWindow a[] = {
        panhandleWindow("frmPanhandleAD", "panhandle_a_d", "Panhandle - A [Internal Pipe Diameter]", U::Diameter, true, true),
        panhandleWindow("frmPanhandleAP1", "panhandle_a_p1", "Panhandle - A [Upstream Pressure]", U::UpstreamPressure, false,
                        true),
        panhandleWindow("frmPanhandleAP2", "panhandle_a_p2", "Panhandle - A [Downstream Pressure]", U::DownstreamPressure,
                        false, true),
        panhandleWindow("frmPanhandleAQ", "panhandle_a_q", "Panhandle - A [Flow Rate]", U::FlowRate, false, true),
    };
    registerTransmissionEquation(panhandleEquation(panhandleAFormulas()), a, tabOrder);

    // Panhandle B: no elevation opens filled; the diameter window's results take typing.
    const TransmissionWindow b[] = {
        panhandleWindow("frmPanhandleBD", "panhandle_b_d", "Panhandle - B [Internal Pipe Diameter]", U::Diameter, false,
                        false, 1080, 4320),
        panhandleWindow("frmPanhandleBP1", "panhandle_b_p1", "Panhandle - B [Upstream Pressure]", U::UpstreamPressure,
                        false, true, 990, 4410),
        panhandleWindow("frmPanhandleBP2", "panhandle_b_p2", "Panhandle - B [Downstream Pressure]", U::DownstreamPressure,
                        false, true, 1080, 4410),
        panhandleWindow("frmPanhandleBQ", "panhandle_b_q", "Panhandle - B [Flow Rate]", U::FlowRate, false, true, 1170,
                        4410),
    };
    TransmissionEquation panhandleB = panhandleEquation(panhandleBFormulas());
    panhandleB.titlePointSize = 14.5;
    registerTransmissionEquation(panhandleB, b, tabOrder);
}
