#include "calc/crossings/highway_crossing_description.h"

#include <QRect>

#include "calc/common/window_components.h"
#include "calc/crossings/crossing_results_view.h"
#include "calc/crossings/crossing_rows.h"

namespace crossings {

namespace {

const QString &pipePage = crossingPipePage();
const QString &sitePage = crossingSitePage();
const QString &resultsPage = crossingResultsPage();

namespace Q = crossing_quantity;

// Wheel loads in kips or kN: 4.4482216 kN per kip.
constexpr Quantity wheelLoadKn = workedIn({Quantity::Kind::Force, UnitFactors::KnPerLbf * 1000}, UnitFactors::LbfPerKip);

// A result box Text9(i) with its caption Label7(i) on the results page.
BoxSpec result(int i, const char *id, const QString &english, const QString &metric, const Quantity &quantity,
               const QString &englishMask, const QString &metricMask)
{
    BoxSpec b = ::resultRow(resultRow(i), QLatin1String(id), english, metric, quantity, englishMask, metricMask);
    b.control = QStringLiteral("Text9(%1)").arg(i);
    b.captionControl = QStringLiteral("Label7(%1)").arg(i);
    b.page = resultsPage;
    b.readOnly = true;
    b.width = 90;
    return b;
}

CalculatorSpec build()
{
    CalculatorSpec s;
    s.formId = QStringLiteral("frmGas_Highway");
    s.title = QStringLiteral("API 1102 - Gas Vuzarizo Crossing Highway");
    s.revisionSuffix = QStringLiteral(" (Revision: 13.0.1)");
    s.table = QStringLiteral("api_1102_gas_highway");
    setCrossingPages(s);
    const DefaultValue none = DefaultValue::none();

    // In the order the record stores them.
    s.boxes << crossingSharedRows({QStringLiteral("Location Class:"), QStringLiteral("Specified Minimum Yield Stress [MPa]"),
                                   QStringLiteral("#,###.0"), QStringLiteral("0.00"), QStringLiteral("#,###0.00")});
    s.boxes
        << crossingInput(SingleAxleRow, "singleAxleLoad", arrayMember("Text3", 3), arrayMember("Label3", 3), sitePage,
                         QStringLiteral("Design Wheel Load from Single Axle [kips]"),
                         QStringLiteral("Design Wheel Load from Single Axle [kN]"), wheelLoadKn, num(12, "#,###.00"),
                         num(53.3786592, "#,###.00"), QStringLiteral("design_single_axle"), QStringLiteral("#,##0.00"))
        << crossingInput(TandemAxleRow, "tandemAxleLoad", arrayMember("Text3", 4), arrayMember("Label3", 4), sitePage,
                         QStringLiteral("Design Wheel Load from Tandem Axles [kips]"),
                         QStringLiteral("Design Wheel Load from Tandem Axles [kN]"), wheelLoadKn, num(10, "#,###.00"),
                         num(44.482216, "#,###.00"), QStringLiteral("design_tandem_axle"), QStringLiteral("#,##0.00"));

    // The method options; a code none stands for restores the opening pavement and impact
    // method, and the API 1102 procedure.
    BoxSpec pavement = crossingOptions(PavementRow, "pavement", 1, QStringLiteral("Pavament Type:"),
                                       {QStringLiteral("Flexible"), QStringLiteral("Rigid"), QStringLiteral("None")},
                                       QStringLiteral("Pavement_type"), 0);
    pavement.frame = QStringLiteral("Frame6");
    BoxSpec method = crossingOptions(ImpactMethodRow, "impactMethod", 4, QStringLiteral("Impact Factor Method:"),
                                     {QStringLiteral("ASCE - Highway"), QStringLiteral("User Defined")},
                                     QStringLiteral("impact_factor_method"), 0);
    method.frame = QStringLiteral("Frame7");
    s.boxes << pavement << method << stressCheckRow(StressCheckRow, QStringLiteral("GRI/Cornell Guidelines (PC-PISCES)"), -1);
    // Stored only under the method that uses them.
    BoxSpec impact = crossingInput(ImpactFactorRow, "impactFactor", QStringLiteral("Text4"), QStringLiteral("Label4"),
                                   sitePage, QStringLiteral("Impact Factor Value"),
                                   QStringLiteral("Impact Factor Value"), quantity::raisingFactor, none, none,
                                   QStringLiteral("impact_factor"), QStringLiteral("0.00"));
    impact.hidden = true;
    impact.frame = QStringLiteral("Frame7");
    s.boxes << impact;
    s.boxes << safetyFactorRows(SafetyFactorRow, QStringLiteral("0.00"));

    const QStringList psi{"Hoop Stress [psi]", "Allowable Hoop Stress [psi]",
                          "Stiffness Factor for Earth Load Circumferential Stress",
                          "Burial Factor for Earth Load Circumferential Stress",
                          "Excavation Factor for Earth Load Circumferential Stress",
                          "Circumferential Stress from Earth Load [psi]", "Impact Factor",
                          "Highway Stiffness Factor for Cyclic Circumferential Stress ",
                          "Highway Geometry Factor for Cyclic Circumferential Stress", "Cyclic Circumferential Stress [psi]",
                          "Highway Stiffness Factor for Cyclic Longitudinal Stress ",
                          "Highway Geometry Factor for Cyclic Longitudinal Stress", "Cyclic Longitudinal Stress [psi]",
                          "Maximum Circumferential Stress [psi]", "Maximum Longitudinal Stress [psi]",
                          "Maximum Radial Stress [psi]", "Total Effective Stress [psi]", "Allowable Effective Stress [psi]",
                          "Fatigue Resistance of Girth Welds  [psi]", "Fatigue Resistance of Longitudinal Welds[psi]"};
    // Stresses in psi or MPa; the factors are ratios of the method, above zero.
    static const char *resultIds[] = {"hoopStress", "allowableHoopStress", "kHe", "be", "ee", "earthLoadStress",
                                      "impactFactorUsed", "kHh", "gHh", "cyclicCircumferentialStress", "kLh", "gLh",
                                      "cyclicLongitudinalStress", "maximumCircumferentialStress",
                                      "maximumLongitudinalStress", "maximumRadialStress", "effectiveStress",
                                      "allowableEffectiveStress", "girthWeldFatigueResistance",
                                      "longitudinalWeldFatigueResistance"};
    for (int i = 0; i < psi.size(); ++i) {
        QString metric = psi[i];
        metric.replace(QLatin1String("[psi]"), QLatin1String("[MPa]"));
        const bool stress = psi[i].contains(QLatin1String("[psi]"));
        const QString factorMask = i == 2 ? QStringLiteral("#,###") : i == 6 ? QStringLiteral("#,###.00") : QStringLiteral("#,##0.00");
        s.boxes << (stress ? result(i, resultIds[i], psi[i], metric, quantity::stressMpa, QStringLiteral("#,###"),
                                    QStringLiteral("#,###.0"))
                           : crossingFactorResult(result(i, resultIds[i], psi[i], metric, quantity::ratio, factorMask,
                                                         factorMask)));
        s.resultBoxes << resultRow(i);
    }
    // The method's own ranges, each checked as its row is read.
    setRange(s, PressureRow, pressureRange());
    setRange(s, OperatingTemperatureRow, temperatureRange());
    setRange(s, DiameterRow, diameterRange());
    setRange(s, SmysRow, smysRange());
    setRange(s, DepthRow, highwayDepthRange());
    setRange(s, BoredDiameterRow, boredDiameterRange(DiameterRow));
    setRange(s, InstallationTemperatureRow, temperatureRange());
    setRange(s, ImpactFactorRow, impactFactorRange(QStringLiteral("API 1102 - Steel Vuzarizo Crossing Highway")));
    // Calculate reads the pipe page, then the site page; the safety factors and the impact
    // factor only while their method is chosen. The wall is judged against the diameter
    // before the SMYS is read, and against the wall the pressure requires last, before
    // the impact factor; both refusals send the engineer to the pipe page.
    s.inputOrder = {YoungsModulusRow, PoissonRow, ExpansionRow, PressureRow, OperatingTemperatureRow, DiameterRow,
                    WallRow, SmysRow, DesignFactorRow, JointFactorRow, DeratingFactorRow, SoilReactionRow,
                    ResilientModulusRow, SoilWeightRow, DepthRow, BoredDiameterRow, InstallationTemperatureRow,
                    SingleAxleRow, TandemAxleRow, SafetyFactorRow, SafetyFactorRow + 1, SafetyFactorRow + 2,
                    ImpactFactorRow};
    s.inputChecks = crossingInputChecks(s.title, ImpactFactorRow);
    s.components = {crossingPipeSelector(false), crossingTemperatureList(), crossingCheckGrid()};
    // Each input page's "Clear" empties what is typed for a new crossing there; the steel
    // constants, the safety factors and the soil weight stay.
    // "User Defined" shows the impact factor box emptied for the engineer's value; the ASCE
    // method hides it, which then does not belong to the project.
    Reaction userImpact = Reaction::emptyRows(ImpactMethodRow, {ImpactFactorRow});
    userImpact.picks = {1};
    userImpact.focus = ImpactFactorRow;
    s.reactions = {crossingNextPage(), safetyFactorsUnderGri(SafetyFactorRow),
                   Reaction::showRows(ImpactMethodRow, {1}, {ImpactFactorRow}), userImpact, crossingPipeClear(),
                   Reaction::clear(QStringLiteral("Command6"), QStringLiteral("Clear"),
                                   {SoilReactionRow, ResilientModulusRow, DepthRow, BoredDiameterRow,
                                    InstallationTemperatureRow, SingleAxleRow, TandemAxleRow},
                                   {}, SoilReactionRow)};

    // Save asks for these in this order; the impact factor and the safety factors only
    // while their method is chosen.
    for (int i = 0; i < 6; ++i)
        s.requiredBoxes << YoungsModulusRow + i;
    for (int i = 0; i < 8; ++i)
        s.requiredBoxes << i;
    for (int i = 0; i < 5; ++i)
        s.requiredBoxes << DepthRow + i;
    s.requiredBoxes << ImpactFactorRow << OperatingTemperatureRow << SafetyFactorRow << SafetyFactorRow + 1
                    << SafetyFactorRow + 2;

    // The pavement and the impact factor method side by side in the installation frame.
    setCrossingLayout(s, QStringLiteral("Stress Check:  "),
                      {{FrameSpec{.name = QStringLiteral("Frame6"), .caption = QStringLiteral("Pavament Type:")},
                        QRect(120, 2280, 1575, 1215)},
                       {FrameSpec{.name = QStringLiteral("Frame7"), .caption = QStringLiteral("Impact Factor Method:")},
                        QRect(1800, 2280, 2655, 1215)}},
                      true);
    s.report.layoutName = QStringLiteral("rptGasHighway");
    s.report.title = s.title;
    s.report.revisionLabel = QStringLiteral("Revision: 13.0.1");
    // The common frame's items, numbered after its own; the Report button prints the
    // window's own layout of 136 items (highway_crossing_report).
    s.report.projectNameItem = 4019;
    s.report.locationItem = 4020;
    s.report.dateItem = 4021;
    s.report.notesItem = 4022;
    s.report.referencesItem = 4023;
    s.report.userNameItem = 4024;
    s.report.line7Item = 4025;
    s.report.revisionItem = 4026;
    s.report.reference = QStringLiteral("Reference: API RP 1102 \"Steel Vuzarizos Crossing Railroads and Highways\"");
    return s;
}

} // namespace

const QList<SoilEntry> &highwaySoilEntries()
{
    static const QList<SoilEntry> entries{
        {"Soft to medium clays and silts with high plasticities", 0.2, 5, "A"},
        {"Soft to medium clays and silts with low/medium plasticities", 0.5, 5, "A"},
        {"Loose sands and gravels", 0.5, 10, "A"},
        {"Stiff to very stiff clays and silts", 1.0, 10, "B"},
        {"Medium dense sands and gravels", 1.0, 10, "A"},
        {"Dense to very dense sands and gravels", 2.0, 20, "B"},
        {"User defined", 0, 0, ""},
    };
    return entries;
}

const CalculatorSpec &highwayCrossingSpec()
{
    static const CalculatorSpec spec = build();
    return spec;
}

} // namespace crossings
