#include "calc/crossings/highway_crossing_description.h"

#include "calc/common/window_components.h"
#include "calc/crossings/crossing_rows.h"

namespace crossings {

namespace {

const QString &pipePage = crossingPipePage();
const QString &sitePage = crossingSitePage();
const QString &resultsPage = crossingResultsPage();

const QChar degree(0x00B0);
const QChar cubed(0x00B3);

namespace Q = crossing_quantity;

// Wheel loads in kips or kN: 4.4482216 kN per kip.
constexpr Quantity wheelLoadKn{Quantity::Kind::Force, UnitFactors::KnPerLbf * 1000};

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
    const QString deg = QString(degree);

    // In the order the record stores them.
    s.boxes << crossingInput(YoungsModulusRow, "youngsModulus", arrayMember("Text2", 0), arrayMember("Label1", 1),
                             pipePage, QStringLiteral("Young's Modulus for Steel [ksi]"),
                             QStringLiteral("Young's Modulus for Steel [MPa]"), Q::steelModulusMpa, num(30000, "#,###"),
                             num(207000, "#,###"), QStringLiteral("modulus_of_elasticity"), QStringLiteral("#,###,##0"))
            << crossingInput(PoissonRow, "poissonsRatio", arrayMember("Text2", 1), arrayMember("Label1", 2), pipePage,
                             QStringLiteral("Poisson's Ratio for Steel"), QStringLiteral("Poisson's Ratio for Steel"),
                             quantity::poissonsRatio, num(0.3, "0.00"), num(0.3, "0.00"),
                             QStringLiteral("poissons_ratio"), QStringLiteral("0.0"))
            << crossingInput(ExpansionRow, "thermalExpansion", arrayMember("Text2", 2), arrayMember("Label1", 3),
                             pipePage,
                             QStringLiteral("Coefficient of Thermal Expansion [per") + deg + QStringLiteral("F]"),
                             QStringLiteral("Coefficient of Thermal Expansion [per") + deg + QStringLiteral("C]"),
                             Q::expansionPerC, num(6.5e-6, "0.0000000"), num(1.17e-5, "0.0000000"),
                             QStringLiteral("coefficient_of_thermal_expansion"), QStringLiteral("0.0000000"))
            << crossingList(LocationClassRow, "locationClass", QStringLiteral("cboFFactor"), arrayMember("Label1", 4),
                            QStringLiteral("Location Class:"), {"1", "2", "3", "4"},
                            QStringLiteral("cbo_class_location"), pipePage)
            << crossingInput(PressureRow, "pressure", arrayMember("Text1", 0), arrayMember("Label1", 8), pipePage,
                             QStringLiteral("Operating Pressure [psi]"), QStringLiteral("Operating Pressure [MPa]"),
                             Q::pressureMpa, num(1000, "#,###.0"), num(6.894757, "#,###.0"),
                             QStringLiteral("operating_pressure"), QStringLiteral("#,##0.00"))
            << crossingInput(OperatingTemperatureRow, "operatingTemperature", QStringLiteral("Text8"),
                             arrayMember("Label1", 9), pipePage,
                             QStringLiteral("Operating Temperature [") + deg + QStringLiteral("F]"),
                             QStringLiteral("Operating Temperature [") + deg + QStringLiteral("C]"), Q::temperatureC,
                             num(60, "#,###.0"), num(28 / 1.8, "#,###.0"), QStringLiteral("operating_temperature"),
                             QStringLiteral("#,###.0"))
            << crossingInput(DiameterRow, "outsideDiameter", arrayMember("Text1", 1), arrayMember("Label1", 10),
                             pipePage, QStringLiteral("Pipe Outside Diameter [in]"),
                             QStringLiteral("Pipe Outside Diameter [mm]"), quantity::diameterMm, num(12.75, "##0.00"),
                             num(323.85, "##0.00"), QStringLiteral("pipe_outside_diameter"), QStringLiteral("##0.00"))
            << crossingInput(WallRow, "wallThickness", arrayMember("Text1", 2), arrayMember("Label1", 11), pipePage,
                             QStringLiteral("Pipe Wall Thickness [in]"), QStringLiteral("Pipe Wall Thickness [mm]"),
                             quantity::wallMm, num(0.25, "0.000"), num(6.35, "0.000"),
                             QStringLiteral("pipe_wall_thickness"), QStringLiteral("0.000"))
            // The grade's name: a text the method does not read, so it measures nothing.
            << crossingInput(GradeRow, "grade", arrayMember("Text1", 3), arrayMember("Label1", 12), pipePage,
                             QStringLiteral("Pipe Grade:"), QStringLiteral("Pipe Grade:"), Quantity{},
                             DefaultValue::literal("X42"), DefaultValue::literal("X42"), QStringLiteral("pipe_grade"),
                             {}, ColumnKind::Text)
            << crossingInput(SmysRow, "smys", arrayMember("Text1", 4), arrayMember("Label1", 13), pipePage,
                             QStringLiteral("Specified Minimum Yield Stress [psi]"),
                             QStringLiteral("Specified Minimum Yield Stress [MPa]"), Q::smysMpa, num(42000, "#,###.0"),
                             num(289.579794, "#,###.0"), QStringLiteral("pipe_smys"), QStringLiteral("#,###,##0"))
            << crossingInput(DesignFactorRow, "designFactor", arrayMember("Text1", 5), arrayMember("Label1", 14),
                             pipePage, QStringLiteral("Design Factor"), QStringLiteral("Design Factor"),
                             quantity::factor, num(0.72, "0.00"), num(0.72, "0.00"), QStringLiteral("design_factor"),
                             QStringLiteral("0.00"))
            << crossingInput(JointFactorRow, "jointFactor", arrayMember("Text1", 6), arrayMember("Label1", 15),
                             pipePage, QStringLiteral("Longitudinal Joint Factor"),
                             QStringLiteral("Longitudinal Joint Factor"), quantity::factor, num(1.0, "0.0"),
                             num(1.0, "0.0"), QStringLiteral("longitudinal_joint_factor"), QStringLiteral("0.000"))
            << crossingInput(DeratingFactorRow, "deratingFactor", arrayMember("Text1", 7), arrayMember("Label1", 16),
                             pipePage, QStringLiteral("Temperature Derating Factor"),
                             QStringLiteral("Temperature Derating Factor"), quantity::factor, num(1.0, "0.000"),
                             num(1.0, "0.000"), QStringLiteral("temperature_derating_factor"), QStringLiteral("0.000"));
    QStringList soils;
    for (const SoilEntry &e : highwaySoilEntries())
        soils << QString::fromLatin1(e.name);
    // The soil list has no caption on screen, its frame naming it; the report prints this
    // one beside its pick.
    BoxSpec soil = crossingList(SoilRow, "soil", QStringLiteral("cboSoil"), QStringLiteral("LabelSoil"),
                                QStringLiteral("Soil Type:"), soils, QStringLiteral("cbo_soil"), sitePage);
    soil.acrossFrame = true;
    s.boxes
        << soil
        << crossingInput(SoilReactionRow, "soilReaction", arrayMember("Text2", 3), arrayMember("Label1", 5), sitePage,
                         QStringLiteral("E' - Modulus of Soil Reaction [ksi]"),
                         QStringLiteral("E' - Modulus of Soil Reaction [MPa]"), Q::soilModulusMpa, num(0.2, "0.00"),
                         num(1.3789514, "0.00"), QStringLiteral("modulus_of_soil_reaction"), QStringLiteral("0.0"))
        << crossingInput(ResilientModulusRow, "resilientModulus", arrayMember("Text2", 4), arrayMember("Label1", 6),
                         sitePage, QStringLiteral("Er - Resilient Modulus [ksi]"),
                         QStringLiteral("Er - Resilient Modulus [MPa]"), Q::soilModulusMpa, num(5, "0.00"),
                         num(34.473785, "0.00"), QStringLiteral("resilient_modulus"), QStringLiteral("#,##0.0"))
        << crossingInput(SoilWeightRow, "soilUnitWeight", arrayMember("Text2", 5), arrayMember("Label1", 7), sitePage,
                         QStringLiteral("Average Unit Weight of Soil [lb/ft") + QString(cubed) + QStringLiteral("]"),
                         QStringLiteral("Average Unit Weight of Soil [kN/m") + QString(cubed) + QStringLiteral("]"),
                         Q::soilWeightKnM3, num(120, "#,###.00"), num(18.85044, "#,###.00"),
                         QStringLiteral("unit_weight_of_soil"), QStringLiteral("#,##0.0"))
        << crossingInput(DepthRow, "depth", arrayMember("Text3", 0), arrayMember("Label3", 0), sitePage,
                         QStringLiteral("Pipe Depth [ft]"), QStringLiteral("Pipe Depth [m]"), Q::depthM,
                         num(6, "#,##0.00"), num(1.8288, "#,##0.00"), QStringLiteral("pipe_depth"),
                         QStringLiteral("#,##0.00"))
        << crossingInput(BoredDiameterRow, "boredDiameter", arrayMember("Text3", 1), arrayMember("Label3", 1), sitePage,
                         QStringLiteral("Bored Diameter [in]"), QStringLiteral("Bored Diameter [mm]"),
                         quantity::diameterMm, num(14.8, "#,###0.00"), num(375.92, "#,###0.00"),
                         QStringLiteral("bored_diameter"), QStringLiteral("#,##0.00"))
        << crossingInput(InstallationTemperatureRow, "installationTemperature", arrayMember("Text3", 2),
                         arrayMember("Label3", 2), sitePage,
                         QStringLiteral("InstallationTemperature [") + deg + QStringLiteral("F]"),
                         QStringLiteral("InstallationTemperature [") + deg + QStringLiteral("C]"), Q::temperatureC,
                         num(60, "#,###.0"), num(28 / 1.8, "#,###.0"), QStringLiteral("installation_temperature"),
                         QStringLiteral("#,##0.0"))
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
                                   QStringLiteral("Impact Factor Value"), quantity::factor, none, none,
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
    // Stresses in psi or MPa; the factors are plain numbers.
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
                           : result(i, resultIds[i], psi[i], metric, quantity::factor, factorMask, factorMask));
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
    s.components = {crossingPipeSelector(false), crossingTemperatureList()};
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
                      {FrameSpec{QStringLiteral("Frame6"), QStringLiteral("Pavament Type:")},
                       FrameSpec{QStringLiteral("Frame7"), QStringLiteral("Impact Factor Method:")}});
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
