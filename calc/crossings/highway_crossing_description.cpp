#include "calc/crossings/highway_crossing_description.h"

namespace crossings {

namespace {

const QString pipePage = QStringLiteral("Pipe and Operational Characteristics   ");
const QString sitePage = QStringLiteral("Installation and Site Characteristics       ");
const QString resultsPage = QString(34, QLatin1Char(' ')) + QStringLiteral("Results") + QString(39, QLatin1Char(' '));

const QChar degree(0x00B0);
const QChar cubed(0x00B3);

DefaultValue num(double v, const QString &mask) { return DefaultValue::number(v, mask); }

BoxSpec input(int index, const QString &control, const QString &captionControl, const QString &page,
              const QString &english, const QString &metric, const DefaultValue &englishDefault,
              const DefaultValue &metricDefault, const QString &column = {}, const QString &restoreMask = {},
              ColumnKind kind = ColumnKind::Double)
{
    BoxSpec b = withDefaults(makeBox(index, english, metric, column, restoreMask, kind), englishDefault, metricDefault);
    b.control = control;
    b.captionControl = captionControl;
    b.page = page;
    return b;
}

BoxSpec pickList(int index, const QString &control, const QString &captionControl, const QString &caption,
                 const QStringList &items, const QString &column)
{
    BoxSpec b = withDefaults(makeBox(index, caption, caption, column, {}, ColumnKind::Integer), num(0, {}), num(0, {}));
    b.control = control;
    b.captionControl = captionControl;
    b.rowKind = RowKind::List;
    b.items = items;
    b.page = index == LocationClassRow ? pipePage : sitePage;
    return b;
}

BoxSpec result(int i, const QString &english, const QString &metric)
{
    BoxSpec b = makeBox(resultRow(i), english, metric);
    b.control = QStringLiteral("Text9(%1)").arg(i);
    b.captionControl = QStringLiteral("Label7(%1)").arg(i);
    b.page = resultsPage;
    b.result = true;
    b.readOnly = true;
    b.width = 90;
    return b;
}

QString t(const char *array, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i); }

CalculatorSpec build()
{
    CalculatorSpec s;
    s.formId = QStringLiteral("frmGas_Highway");
    s.title = QStringLiteral("API 1102 - Gas Vuzarizo Crossing Highway");
    s.revisionSuffix = QStringLiteral(" (Revision: 13.0.1)");
    s.topTwips = 0;
    s.table = QStringLiteral("api_1102_gas_highway");
    s.calculateButton = QStringLiteral("Command2");
    s.saveButton = QStringLiteral("Command3");
    s.reportButton = QStringLiteral("Command4");
    s.pages = {pipePage, sitePage, resultsPage};
    s.resultsPage = 2;
    s.resultsFrameName = QStringLiteral("FrameCommonResults");
    s.storesInputsOnly = true;
    const DefaultValue none = DefaultValue::none();
    const QString deg = QString(degree);

    // In the order the record stores them.
    s.boxes << input(YoungsModulusRow, t("Text2", 0), t("Label1", 1), pipePage, QStringLiteral("Young's Modulus for Steel [ksi]"),
                     QStringLiteral("Young's Modulus for Steel [MPa]"), num(30000, "#,###"), num(207000, "#,###"),
                     QStringLiteral("modulus_of_elasticity"), QStringLiteral("#,###,##0"))
            << input(PoissonRow, t("Text2", 1), t("Label1", 2), pipePage, QStringLiteral("Poisson's Ratio for Steel"),
                     QStringLiteral("Poisson's Ratio for Steel"), num(0.3, "0.00"), num(0.3, "0.00"),
                     QStringLiteral("poissons_ratio"), QStringLiteral("0.0"))
            << input(ExpansionRow, t("Text2", 2), t("Label1", 3), pipePage,
                     QStringLiteral("Coefficient of Thermal Expansion [per") + deg + QStringLiteral("F]"),
                     QStringLiteral("Coefficient of Thermal Expansion [per") + deg + QStringLiteral("C]"),
                     num(6.5e-6, "0.0000000"), num(1.17e-5, "0.0000000"), QStringLiteral("coefficient_of_thermal_expansion"),
                     QStringLiteral("0.0000000"))
            << pickList(LocationClassRow, QStringLiteral("cboFFactor"), t("Label1", 4), QStringLiteral("Location Class:"),
                        {"1", "2", "3", "4"}, QStringLiteral("cbo_class_location"))
            << input(PressureRow, t("Text1", 0), t("Label1", 8), pipePage, QStringLiteral("Operating Pressure [psi]"),
                     QStringLiteral("Operating Pressure [MPa]"), num(1000, "#,###.0"), num(6.894757, "#,###.0"),
                     QStringLiteral("operating_pressure"), QStringLiteral("#,##0.00"))
            << input(OperatingTemperatureRow, QStringLiteral("Text8"), t("Label1", 9), pipePage,
                     QStringLiteral("Operating Temperature [") + deg + QStringLiteral("F]"),
                     QStringLiteral("Operating Temperature [") + deg + QStringLiteral("C]"), num(60, "#,###.0"),
                     num(28 / 1.8, "#,###.0"), QStringLiteral("operating_temperature"), QStringLiteral("#,###.0"))
            << input(DiameterRow, t("Text1", 1), t("Label1", 10), pipePage, QStringLiteral("Pipe Outside Diameter [in]"),
                     QStringLiteral("Pipe Outside Diameter [mm]"), num(12.75, "##0.00"), num(323.85, "##0.00"),
                     QStringLiteral("pipe_outside_diameter"), QStringLiteral("##0.00"))
            << input(WallRow, t("Text1", 2), t("Label1", 11), pipePage, QStringLiteral("Pipe Wall Thickness [in]"),
                     QStringLiteral("Pipe Wall Thickness [mm]"), num(0.25, "0.000"), num(6.35, "0.000"),
                     QStringLiteral("pipe_wall_thickness"), QStringLiteral("0.000"))
            << input(GradeRow, t("Text1", 3), t("Label1", 12), pipePage, QStringLiteral("Pipe Grade:"),
                     QStringLiteral("Pipe Grade:"), DefaultValue::literal("X42"), DefaultValue::literal("X42"),
                     QStringLiteral("pipe_grade"), {}, ColumnKind::Text)
            << input(SmysRow, t("Text1", 4), t("Label1", 13), pipePage, QStringLiteral("Specified Minimum Yield Stress [psi]"),
                     QStringLiteral("Specified Minimum Yield Stress [MPa]"), num(42000, "#,###.0"), num(289.579794, "#,###.0"),
                     QStringLiteral("pipe_smys"), QStringLiteral("#,###,##0"))
            << input(DesignFactorRow, t("Text1", 5), t("Label1", 14), pipePage, QStringLiteral("Design Factor"),
                     QStringLiteral("Design Factor"), num(0.72, "0.00"), num(0.72, "0.00"), QStringLiteral("design_factor"),
                     QStringLiteral("0.00"))
            << input(JointFactorRow, t("Text1", 6), t("Label1", 15), pipePage, QStringLiteral("Longitudinal Joint Factor"),
                     QStringLiteral("Longitudinal Joint Factor"), num(1.0, "0.0"), num(1.0, "0.0"),
                     QStringLiteral("longitudinal_joint_factor"), QStringLiteral("0.000"))
            << input(DeratingFactorRow, t("Text1", 7), t("Label1", 16), pipePage, QStringLiteral("Temperature Derating Factor"),
                     QStringLiteral("Temperature Derating Factor"), num(1.0, "0.000"), num(1.0, "0.000"),
                     QStringLiteral("temperature_derating_factor"), QStringLiteral("0.000"));
    QStringList soils;
    for (const SoilEntry &e : highwaySoilEntries())
        soils << QString::fromLatin1(e.name);
    // The soil list has no caption on screen; the report prints this one beside its pick.
    BoxSpec soil = pickList(SoilRow, QStringLiteral("cboSoil"), QStringLiteral("LabelSoil"), QStringLiteral("Soil Type:"), soils,
                            QStringLiteral("cbo_soil"));
    s.boxes << soil
            << input(SoilReactionRow, t("Text2", 3), t("Label1", 5), sitePage,
                     QStringLiteral("E' - Modulus of Soil Reaction [ksi]"), QStringLiteral("E' - Modulus of Soil Reaction [MPa]"),
                     num(0.2, "0.00"), num(1.3789514, "0.00"), QStringLiteral("modulus_of_soil_reaction"), QStringLiteral("0.0"))
            << input(ResilientModulusRow, t("Text2", 4), t("Label1", 6), sitePage, QStringLiteral("Er - Resilient Modulus [ksi]"),
                     QStringLiteral("Er - Resilient Modulus [MPa]"), num(5, "0.00"), num(34.473785, "0.00"),
                     QStringLiteral("resilient_modulus"), QStringLiteral("#,##0.0"))
            << input(SoilWeightRow, t("Text2", 5), t("Label1", 7), sitePage,
                     QStringLiteral("Average Unit Weight of Soil [lb/ft") + QString(cubed) + QStringLiteral("]"),
                     QStringLiteral("Average Unit Weight of Soil [kN/m") + QString(cubed) + QStringLiteral("]"),
                     num(120, "#,###.00"), num(18.85044, "#,###.00"), QStringLiteral("unit_weight_of_soil"),
                     QStringLiteral("#,##0.0"))
            << input(DepthRow, t("Text3", 0), t("Label3", 0), sitePage, QStringLiteral("Pipe Depth [ft]"),
                     QStringLiteral("Pipe Depth [m]"), num(6, "#,##0.00"), num(1.8288, "#,##0.00"), QStringLiteral("pipe_depth"),
                     QStringLiteral("#,##0.00"))
            << input(BoredDiameterRow, t("Text3", 1), t("Label3", 1), sitePage, QStringLiteral("Bored Diameter [in]"),
                     QStringLiteral("Bored Diameter [mm]"), num(14.8, "#,###0.00"), num(375.92, "#,###0.00"),
                     QStringLiteral("bored_diameter"), QStringLiteral("#,##0.00"))
            << input(InstallationTemperatureRow, t("Text3", 2), t("Label3", 2), sitePage,
                     QStringLiteral("InstallationTemperature [") + deg + QStringLiteral("F]"),
                     QStringLiteral("InstallationTemperature [") + deg + QStringLiteral("C]"), num(60, "#,###.0"),
                     num(28 / 1.8, "#,###.0"), QStringLiteral("installation_temperature"), QStringLiteral("#,##0.0"))
            << input(SingleAxleRow, t("Text3", 3), t("Label3", 3), sitePage,
                     QStringLiteral("Design Wheel Load from Single Axle [kips]"),
                     QStringLiteral("Design Wheel Load from Single Axle [kN]"), num(12, "#,###.00"), num(53.3786592, "#,###.00"),
                     QStringLiteral("design_single_axle"), QStringLiteral("#,##0.00"))
            << input(TandemAxleRow, t("Text3", 4), t("Label3", 4), sitePage,
                     QStringLiteral("Design Wheel Load from Tandem Axles [kips]"),
                     QStringLiteral("Design Wheel Load from Tandem Axles [kN]"), num(10, "#,###.00"), num(44.482216, "#,###.00"),
                     QStringLiteral("design_tandem_axle"), QStringLiteral("#,##0.00"));

    // Kept by the window itself: they are stored only under the method that uses them.
    BoxSpec impact = input(ImpactFactorRow, QStringLiteral("Text4"), QStringLiteral("Label4"), sitePage,
                           QStringLiteral("Impact Factor Value"), QStringLiteral("Impact Factor Value"), none, none);
    impact.hidden = true;
    s.boxes << impact;
    static const char *factorCaptions[] = {"Safety Factor for Effective Stress - Location Class 1",
                                           "Safety Factor for Girth Welds - Location Class 1",
                                           "Safety Factor for Longitudinal Welds - Location Class 1"};
    for (int i = 0; i < 3; ++i)
        s.boxes << input(SafetyFactorRow + i, t("Text6", i), t("Label2", i), sitePage, QLatin1String(factorCaptions[i]),
                         QLatin1String(factorCaptions[i]), num(1.4, "0.00"), num(1.4, "0.00"));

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
    for (int i = 0; i < psi.size(); ++i) {
        QString metric = psi[i];
        metric.replace(QLatin1String("[psi]"), QLatin1String("[MPa]"));
        s.boxes << result(i, psi[i], metric);
        s.resultBoxes << resultRow(i);
    }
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

    s.extraColumns = {{QStringLiteral("cbo_pipe_class"), ColumnKind::Integer},
                      {QStringLiteral("Pavement_type"), ColumnKind::Integer},
                      {QStringLiteral("impact_factor_method"), ColumnKind::Integer},
                      {QStringLiteral("impact_factor"), ColumnKind::Double},
                      {QStringLiteral("safety_factor_applied"), ColumnKind::Integer},
                      {QStringLiteral("sf_1"), ColumnKind::Double},
                      {QStringLiteral("sf_2"), ColumnKind::Double},
                      {QStringLiteral("sf_3"), ColumnKind::Double},
                      {QStringLiteral("pipe_standard"), ColumnKind::Integer}};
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
