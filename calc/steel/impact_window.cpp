#include "calc/steel/impact_window.h"

#include "calc/steel/buoyancy_formulas.h"
#include "calc/steel/report_lines.h"
#include "framework/calculator_window.h"
#include "framework/registry.h"

namespace {

using K = Quantity::Kind;

const QString Cube = QString(QChar(0x00B3));
constexpr int SoilList = 13;
constexpr int Coefficient = 6;

DefaultValue num(double v, const char *mask) { return DefaultValue::number(v, QLatin1String(mask)); }

BoxSpec input(int i, const char *id, const QString &english, const QString &metric, const Quantity &q,
              const DefaultValue &englishDefault, const DefaultValue &metricDefault, const char *column, const char *restoreMask)
{
    return withDefaults(inputRow(i, QLatin1String(id), english, metric, q, QLatin1String(column), QLatin1String(restoreMask)),
                        englishDefault, metricDefault);
}

// Text1(i), captioned Label1(i - 1), written with its units system's mask; not stored.
BoxSpec result(int i, const char *id, const QString &english, const QString &metric, const Quantity &q, const char *englishMask,
               const char *metricMask)
{
    BoxSpec b = resultRow(i, QLatin1String(id), english, metric, q, QLatin1String(englishMask), QLatin1String(metricMask));
    b.captionControl = QStringLiteral("Label1(%1)").arg(i - 1);
    return b;
}

// A result that a falling weight drives on a soil that carries a shear wave: above zero. Its
// zero (a velocity so small that its square underflows, 1e-160 in./sec) is no answer.
BoxSpec drivenAboveZero(BoxSpec b) { return withDomain(b, Domain::positive()); }

ReportRow reportLine(int box, int label, int field, int top, int captionWidth = 3600, int valueLeft = 5760, int valueTop = -1)
{
    return steel::namedReportLine(box, QStringLiteral("Label%1").arg(label), QStringLiteral("Field%1").arg(field),
                                  {2160, top, captionWidth, 270}, {valueLeft, valueTop < 0 ? top : valueTop, 1170, 270});
}

CalculatorSpec build()
{
    CalculatorSpec s;
    s.formId = QStringLiteral("frmSurfaceImpactLoad");
    s.title = QStringLiteral("Maximum Impact Load & Penetration Depth");
    s.opening.topTwips = 200;
    s.table = QStringLiteral("surface_impact_load");
    s.store = StorePair::Reports;
    s.buttons.calculate = QStringLiteral("Command1");
    s.buttons.report = QStringLiteral("Command2");
    s.buttons.save = QStringLiteral("Command3");
    s.header.captionNames = indexedNames(QStringLiteral("Label5"), {0, 2, 3, 4});
    s.inputsFrame.caption = QStringLiteral("Input Parameters: ");
    s.resultsFrame.name = QStringLiteral("Frame3");
    s.resultsFrame.caption = QStringLiteral("Results: ");
    // The results are not stored: a reopened project shows none, also in a window that was
    // open. The soil pick restores before the coefficient, so a typed coefficient comes back.
    s.restoreRules.inputsOnly = true;
    s.restoreRules.picksFirst = true;

    // Shear wave velocity: in/s typed in English, mm/s in Metric; an inch a second is a
    // twelfth of the ft/s a velocity's bound is written in. Above zero, where a velocity may be
    // zero: G = rho Vs^2 / 10, and a soil that carries no shear wave has no stiffness, so no
    // load and no impact pressure.
    const Quantity waveVelocity = workedIn({K::Velocity, UnitFactors::MmPerIn}, UnitFactors::FtPerIn);
    BoxSpec coefficient = input(Coefficient, "penetrationCoefficient", QStringLiteral("Empirical Coefficient of Penetration: "),
                                {}, quantity::coefficient, num(0.0367, "0.0000"), num(0.0367, "0.0000"),
                                "coefficient_of_penetration", "0.0000");
    coefficient = broadKindBecause(coefficient, QStringLiteral("the soil's empirical constant of the penetration formula, "
                                                               "0.0367 to 0.0732 by the soil listed: zero or more, with "
                                                               "no bound of its own"));
    // The soil list and the coefficient stand in their own frame, whose caption is the
    // coefficient's: neither shows a caption of its own, yet each is named by its own.
    coefficient.captionControl = QStringLiteral("lblCoefficient");
    coefficient.frame = QStringLiteral("Frame2");
    coefficient.report.caption = QStringLiteral("Penetration Coefficient: %2");
    coefficient.report.pickRow = SoilList;
    // A pick of soil, kept by its place in the list: it measures nothing.
    BoxSpec soil = inputRow(SoilList, QStringLiteral("soil"), QStringLiteral("Soil"), {}, Quantity{},
                            QStringLiteral("cbo_penetration_list_index"), {}, ColumnKind::Integer);
    soil.rowKind = RowKind::List;
    soil.frame = QStringLiteral("Frame2");
    soil.beside.row = Coefficient;
    soil.beside.keepsCaption = true;
    soil.control = QStringLiteral("cboPenetration");
    soil.captionControl = QStringLiteral("lblPenetration");
    soil.items = {QStringLiteral("Sandy Soil"), QStringLiteral("Soil with Vegetation"), QStringLiteral("Soft Soil")};
    soil.defaults.english = soil.defaults.metric = DefaultValue::number(0, {});
    s.frames = {FrameSpec{.name = QStringLiteral("Frame2"), .place = FrameSpec::Place::WithinInputs, .captionRow = Coefficient}};
    s.boxes = {
        input(0, "weight", QStringLiteral("Weight of Falling Object [lbs]"), QStringLiteral("Weight of Falling Object [kN]"),
              quantity::forceKn, num(840000, "#,###,###"), num(3736.506144, "#,###,###.00"), "weight_of_falling_object",
              "#,###,###"),
        input(1, "dropHeight", QStringLiteral("Drop Height [ft.]"), QStringLiteral("Drop Height [m]"), quantity::lengthM,
              num(15, "#,###"), num(4.572, "#,###.0"), "drop_height", "#,###,###.0"),
        input(2, "impactDiameter", QStringLiteral("Impact Area Diameter [ft.]"), QStringLiteral("Impact Area Diameter [m]"),
              quantity::diameterM, num(6, "#,###"), num(1.8288, "#,###.0"), "impact_area_diameter", "#,###,###.0"),
        input(3, "soilUnitWeight", QStringLiteral("Unit Weight of Soil [lbs/ft") + Cube + "]",
              QStringLiteral("Unit Weight of Soil [kN/m") + Cube + "]", quantity::unitWeightKnM3, num(110, "#,###"),
              num(17.27957, "#,###.0"), "unit_weight_of_soil", "#,###,###.0"),
        input(4, "poissonsRatio", QStringLiteral("Poisson's Ratio for Soil"), {}, quantity::poissonsRatio, num(0.37, "0.00"),
              num(0.37, "0.00"), "poissons_ratio_for_soil", "0.00"),
        withDomain(input(5, "shearWaveVelocity", QStringLiteral("Shear Wave Velocity of Near Surface Soil [in./sec]"),
                         QStringLiteral("Shear Wave Velocity of Near Surface Soil [mm/sec]"), waveVelocity,
                         num(10000, "#,###,###"), num(254000, "#,###,###"), "shear_wave_velocity", "#,###,###.0"),
                   Domain::positive()),
        coefficient,
        drivenAboveZero(result(7, "shearModulus", QStringLiteral("Soil Shear Modulus [psi]"),
                               QStringLiteral("Soil Shear Modulus [MPa]"), quantity::modulusMpa, "#,###", "#,###.00")),
        drivenAboveZero(result(8, "surfaceLoad", QStringLiteral("Maximum Load at the Soil Surface [lbs]"),
                               QStringLiteral("Maximum Load at the Soil Surface [kN]"), quantity::forceKn, "#,###",
                               "#,###.0")),
        result(9, "impactVelocity", QStringLiteral("Impact Velocity [ft/sec]"), QStringLiteral("Impact Velocity [m/sec]"),
               quantity::velocityMs, "#,###.00", "#,###.00"),
        drivenAboveZero(result(10, "impactPressure", QStringLiteral("Impact Pressure [psi]"),
                               QStringLiteral("Impact Pressure [MPa]"), quantity::stressMpa, "#,###", "#,###.00")),
        result(11, "staticPressure", QStringLiteral("Weight per Unit of Impact Area [psi]"),
               QStringLiteral("Weight per Unit of Impact Area [MPa]"), quantity::stressMpa, "#,###", "#,###.00"),
        result(12, "penetrationDepth", QStringLiteral("Penetration Depth [ft.]"), QStringLiteral("Penetration Depth [m]"),
               quantity::lengthM, "#,##0.00", "#,##0.00"),
        soil,
    };
    s.inputOrder = {0, 1, 2, 3, 4, 5, 6};
    s.requiredBoxes = {0, 1, 2, 3, 4, 5, 6};
    s.resultBoxes = {7, 8, 9, 10, 11, 12};
    s.reactions << Reaction::fillRows(SoilList, {Coefficient},
                                      {{QStringLiteral("0.0367")}, {QStringLiteral("0.0482")}, {QStringLiteral("0.0732")}})
                << Reaction::clear(QStringLiteral("Command4"), QStringLiteral("Clear"), {0, 1, 2, 3, 5}, {}, 0);
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        const steel::SurfaceImpactResult r = steel::surfaceImpact(
            {in["weight"], in["dropHeight"], in["impactDiameter"], in["soilUnitWeight"], in["poissonsRatio"],
             in["shearWaveVelocity"], in["penetrationCoefficient"]});
        return FormulaResults()
            .set(QStringLiteral("shearModulus"), r.shearModulus)
            .set(QStringLiteral("surfaceLoad"), r.surfaceLoad)
            .set(QStringLiteral("impactVelocity"), r.impactVelocity)
            .set(QStringLiteral("impactPressure"), r.impactPressure)
            .set(QStringLiteral("staticPressure"), r.staticPressure)
            .set(QStringLiteral("penetrationDepth"), r.penetrationDepth);
    };

    ReportSpec &r = s.report;
    r.layoutName = QStringLiteral("rptSurfaceImpactLoad");
    r.title = s.title;
    r.titleWidth = 6750;
    r.resultsTop = 6750;
    r.revisionName = QStringLiteral("Label48");
    r.reference = QStringLiteral("Reference: Guidelines for Design of Buried Steel Pipe, American Lifelines Alliance");
    for (int i = 0; i <= 5; ++i)
        r.rows << reportLine(i, 35 + i, 1 + i, 3960 + 360 * i);
    r.rows << reportLine(Coefficient, 41, 7, 6120, 4140, 6300);
    for (int i = 7; i <= 10; ++i)
        r.rows << reportLine(i, 35 + i, 1 + i, 7380 + 360 * (i - 7));
    r.rows << reportLine(11, 46, 12, 8820, 3600, 5760, 8910) << reportLine(12, 47, 13, 9450);
    r.numberRows();
    return s;
}

const CalculatorSpec &spec()
{
    static const CalculatorSpec s = build();
    return s;
}

} // namespace

void registerSurfaceImpactCalculator()
{
    CalculatorRegistry::instance().add({QStringLiteral("frmSurfaceImpactLoad"), spec});
}
