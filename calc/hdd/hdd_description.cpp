#include "calc/hdd/hdd_description.h"

#include <QChar>
#include <cmath>
#include <memory>

#include "calc/common/broad_kind_reasons.h"
#include "calc/common/window_components.h"
#include "calc/hdd/hdd_formulas.h"
#include "calc/hdd/hdd_grids.h"
#include "calc/hdd/hdd_notes_caret.h"
#include "description/formula.h"
#include "description/quantity.h"
#include "math/unit_factors.h"

namespace {

const QString deg = QStringLiteral("[") + QChar(0xB0) + QStringLiteral("]");
const QString cubed = QString(QChar(0xB3));

const QStringList pageCaptions{QStringLiteral("Pipe and Operational Characteristics"),
                               QStringLiteral("Installation and Site Characteristics"),
                               QStringLiteral("Results: Pull Force Analysis"),
                               QStringLiteral("Results: Stress Analysis")};

struct InputRow {
    int box;
    const char *id;
    const char *frame;
    QString english;
    QString metric;
    Quantity quantity;
    DefaultValue englishDefault;
    DefaultValue metricDefault;
    const char *column;
    const char *restoreMask;
    Domain domain = {};
    // Why the row keeps a broad kind, where no narrower one says what it measures.
    const char *broadKindBecause = nullptr;
};

DefaultValue num(double v, const char *mask) { return DefaultValue::number(v, QLatin1String(mask)); }

namespace U = UnitFactors;

// Young's modulus is typed in ksi or MPa; the row holds ksi in both units systems, a
// Metric entry going through psi by the stored MPa factor as the method always did.
double ksiFromMpa(double mpa) { return mpa / U::MpaPerPsi / 1000; }
double mpaFromKsi(double ksi) { return ksi * 1000 * U::MpaPerPsi; }
constexpr Quantity youngsModulusKsi = workedIn(convertedBy(Quantity{Quantity::Kind::Modulus}, ksiFromMpa, mpaFromKsi,
                                                           "MPa to psi by the stored 0.006894757, then thousands of psi"),
                                               U::PsiPerKsi);
// The fluid drag coefficient is a shear stress on the pipe wall: psi or kPa.
constexpr Quantity dragCoefficientKpa{Quantity::Kind::Coefficient, U::KpaPerPsi};
// A straight section of no length is a profile without that section.
const Domain noSectionAllowed = Domain::nonNegative();

// Metric defaults that are conversions show the English value times its factor.
QList<InputRow> inputRows()
{
    const double mm = U::MmPerIn, mpa = U::MpaPerPsi, kn = U::KnM3PerLbFt3, kpa = U::KpaPerPsi, m = U::MPerFt;
    const QString length = QStringLiteral("Measured Length [ft]"), lengthMetric = QStringLiteral("Measured Length [m]");
    const QString angle = QStringLiteral("Angle of Inclination ") + deg;
    const QString half = QStringLiteral("Half of the Angle of Inclination ") + deg;
    const QString radius = QStringLiteral("Radius of Curvature [ft]"), radiusM = QStringLiteral("Radius of Curvature [m]");
    using namespace quantity;
    return {
        {.box = 0, .id = "outsideDiameter", .frame = "Frame3", .english = "Pipe Outside Diameter [in.]",
         .metric = "Pipe Outside Diameter [mm]", .quantity = outsideDiameterMm, .englishDefault = num(12.75, "0.00"),
         .metricDefault = num(12.75 * mm, "0.0"), .column = "pipe_outside_diameter", .restoreMask = "##0.00"},
        {.box = 1, .id = "wallThickness", .frame = "Frame3", .english = "Pipe Wall Thickness [in.]",
         .metric = "Pipe Wall Thickness [mm]", .quantity = wallMm, .englishDefault = num(0.25, "0.000"),
         .metricDefault = num(0.25 * mm, "0.000"), .column = "pipe_wall_thickness", .restoreMask = "##0.000"},
        {.box = 2, .id = "smys", .frame = "Frame3", .english = "Specified Minimum Yield Strength [psi]",
         .metric = "Specified Minimum Yield Strength [MPa]", .quantity = strengthMpa,
         .englishDefault = num(35000, "#,###,##0"), .metricDefault = num(35000 * mpa, "#,###,##0.0"),
         .column = "pipe_smys", .restoreMask = "#,###,##0"},
        {.box = 3, .id = "youngsModulus", .frame = "Frame3", .english = "Young's Modulus for Steel [ksi]",
         .metric = "Young's Modulus for Steel [Mpa]", .quantity = youngsModulusKsi,
         .englishDefault = num(30000, "#,###,##0"), .metricDefault = num(207000, "#,###,##0"),
         .column = "modulus_of_elasticity", .restoreMask = "#,###,##0"},
        {.box = 4, .id = "poissonsRatio", .frame = "Frame3", .english = "Poisson's Ratio for Steel",
         .metric = "Poisson's Ratio for Steel", .quantity = poissonsRatio, .englishDefault = DefaultValue::literal("0.30"),
         .metricDefault = DefaultValue::literal("0.30"), .column = "poissons_ratio", .restoreMask = "#,##0.00"},
        {.box = 5, .id = "mudWeight", .frame = "Frame1", .english = "Mud Weight [lbs/ft" + cubed + "]",
         .metric = "Mud Weight [kN/m" + cubed + "]", .quantity = unitWeightKnM3, .englishDefault = num(89.76, "0.0"),
         .metricDefault = num(89.76 * kn, "0.0"), .column = "mud_weight", .restoreMask = "#,##0.00"},
        {.box = 6, .id = "soilFriction", .frame = "Frame1", .english = "Soil Friction Coefficient",
         .metric = "Soil Friction Coefficient", .quantity = coefficient, .englishDefault = num(0.3, "0.00"),
         .metricDefault = num(0.3, "0.00"), .column = "soil_friction_coefficient", .restoreMask = "0.00",
         .broadKindBecause = broad_kind_reasons::Friction},
        {.box = 7, .id = "fluidDrag", .frame = "Frame1", .english = "Fluid Drag Coefficient [psi]",
         .metric = "Fluid Drag Coefficient [kPa]", .quantity = dragCoefficientKpa, .englishDefault = num(0.05, "0.00"),
         .metricDefault = num(0.05 * kpa, "0.00"), .column = "fluid_drag_coefficient", .restoreMask = "0.00",
         .broadKindBecause = "the drilling fluid's drag is a shear on each square inch of the pipe's surface, "
                             "0.025 to 0.05 psi: zero or more, as a drag coefficient is"},
        {.box = 8, .id = "waterDensity", .frame = "Frame1", .english = "Water Density [lbs/ft" + cubed + "]",
         .metric = "Water Weight [kN/m" + cubed + "]", .quantity = unitWeightKnM3, .englishDefault = num(62.4, "0.00"),
         .metricDefault = num(9.81, "0.00"), .column = "water_density", .restoreMask = "#,##0.00"},
        {.box = 9, .id = "lengthAB", .frame = "Frame2", .english = length, .metric = lengthMetric, .quantity = lengthM,
         .englishDefault = num(116.1, "0.0"), .metricDefault = num(116.1 * m, "0.0"), .column = "m_length_a_b",
         .restoreMask = "#,##0.0", .domain = noSectionAllowed},
        {.box = 10, .id = "angleAB", .frame = "Frame2", .english = angle, .metric = angle, .quantity = quantity::angle,
         .englishDefault = num(20, "0.0"), .metricDefault = num(20, "0.0"), .column = "inclination_a_b",
         .restoreMask = "#,##0.0"},
        {.box = 11, .id = "lengthBC", .frame = "Frame4", .english = length, .metric = lengthMetric, .quantity = lengthM,
         .englishDefault = num(349.1, "0.0"), .metricDefault = num(349.1 * m, "0.0"), .column = "m_length_b_c",
         .restoreMask = "#,##0.0"},
        {.box = 12, .id = "halfAngleBC", .frame = "Frame4", .english = half, .metric = half, .quantity = quantity::angle,
         .englishDefault = num(10, "0.0"), .metricDefault = num(10, "0.0"), .column = "inclination_b_c",
         .restoreMask = "#,##0.0"},
        {.box = 13, .id = "radiusBC", .frame = "Frame4", .english = radius, .metric = radiusM, .quantity = lengthM,
         .englishDefault = num(1000, "0.0"), .metricDefault = num(1000 * m, "0.0"), .column = "radius_1",
         .restoreMask = "#,##0.0"},
        {.box = 14, .id = "lengthCD", .frame = "Frame5", .english = length, .metric = lengthMetric, .quantity = lengthM,
         .englishDefault = num(500.3, "0.0"), .metricDefault = num(500.3 * m, "0.0"), .column = "m_length_c_d",
         .restoreMask = "#,##0.0", .domain = noSectionAllowed},
        {.box = 15, .id = "lengthDE", .frame = "Frame6", .english = length, .metric = lengthMetric, .quantity = lengthM,
         .englishDefault = num(293.2, "0.0"), .metricDefault = num(293.2 * m, "0.0"), .column = "m_length_d_e",
         .restoreMask = "#,##0.0"},
        {.box = 16, .id = "halfAngleDE", .frame = "Frame6", .english = half, .metric = half, .quantity = quantity::angle,
         .englishDefault = num(7, "0.0"), .metricDefault = num(7, "0.0"), .column = "inclination_d_e",
         .restoreMask = "#,##0.0"},
        {.box = 17, .id = "radiusDE", .frame = "Frame6", .english = radius, .metric = radiusM, .quantity = lengthM,
         .englishDefault = num(1200, "0.0"), .metricDefault = num(1200 * m, "0.0"), .column = "radius_2",
         .restoreMask = "#,##0.0"},
        {.box = 18, .id = "lengthEF", .frame = "Frame7", .english = length, .metric = lengthMetric, .quantity = lengthM,
         .englishDefault = num(266.2, "0.0"), .metricDefault = num(266.2 * m, "0.0"), .column = "m_length_e_f",
         .restoreMask = "#,##0.0", .domain = noSectionAllowed},
        {.box = 19, .id = "angleEF", .frame = "Frame7", .english = angle, .metric = angle, .quantity = quantity::angle,
         .englishDefault = num(14, "0.0"), .metricDefault = num(14, "0.0"), .column = "inclination_e_f",
         .restoreMask = "#,##0.0"},
    };
}

struct ResultRow {
    int box;
    QString id;
    const char *frame;
    const char *english;
    const char *metric;
    const char *englishMask;
    const char *metricMask;
    Quantity quantity;
    // A force whose sign tells its direction: an empty pipe in heavy mud floats, so its
    // effective weight acts upward, it bears on the bore's crown in a curve and a descending
    // section may push.
    bool signedForce = false;
};

// The results' Metric units: kN/m per lb/ft and cm³/cm per ft³/ft as the window stored them;
// forces in kN.
constexpr Quantity weightKnPerM{Quantity::Kind::Force, UnitFactors::KnPerMPerLbfPerFt};
constexpr Quantity volumeCm3PerCm{Quantity::Kind::Volume, 929};

// Captions, masks and quantities of boxes 20 to 48.
const QList<ResultRow> &resultRows()
{
    static const QList<ResultRow> rows = [] {
        QList<ResultRow> r{
            {.box = 20, .id = "airWeight", .frame = "Frame9", .english = "Pipe Weight in Air [lbs/ft]",
             .metric = "Pipe Weight in Air [kN/m]", .englishMask = "#,##0.00", .metricMask = "#,##0.000",
             .quantity = weightKnPerM},
            {.box = 21, .id = "exteriorVolume", .frame = "Frame9", .english = "Pipe Exterior Volume [ft\xC2\xB3/ft]",
             .metric = "Pipe Exterior Volume [cm\xC2\xB3/cm]", .englishMask = "#,##0.00", .metricMask = "#,##0.00",
             .quantity = volumeCm3PerCm},
            {.box = 22, .id = "interiorVolume", .frame = "Frame9", .english = "Pipe Interior Volume [ft\xC2\xB3/ft]",
             .metric = "Pipe Interior Volume [cm\xC2\xB3/cm]", .englishMask = "#,##0.00", .metricMask = "#,##0.00",
             .quantity = volumeCm3PerCm},
            {.box = 23, .id = "waterWeight", .frame = "Frame9", .english = "Weight of Water [lbs/ft]",
             .metric = "Weight of Water [kN/m]", .englishMask = "#,##0.00", .metricMask = "#,##0.00",
             .quantity = weightKnPerM},
            {.box = 24, .id = "displacedMudWeight", .frame = "Frame9", .english = "Displaced Mud Weight [lbs/ft]",
             .metric = "Displaced Mud Weight [kN/m]", .englishMask = "#,##0.00", .metricMask = "#,##0.000",
             .quantity = weightKnPerM},
            {.box = 25, .id = "effectiveWeight", .frame = "Frame9", .english = "Effective Weight of Pipe [lbs/ft]",
             .metric = "Effective Weight of Pipe [kN/m]", .englishMask = "#,##0.000", .metricMask = "#,##0.000",
             .quantity = weightKnPerM, .signedForce = true},
        };
        // Each section's forces under its frame: straight sections friction, drag, tension
        // and pull load; curved ones the normal force first.
        const struct {
            int first;
            const char *frame;
            bool curved;
        } sections[] = {{26, "Frame11", false}, {30, "Frame12", true}, {35, "Frame13", false},
                        {39, "Frame14", true}, {44, "Frame15", false}};
        for (int k = 0; k < 5; ++k) {
            const auto &s = sections[k];
            QList<std::array<const char *, 3>> names;
            if (s.curved)
                names.append({"normalForce", "Normal Force [lbs]", "Normal Force [kN]"});
            names.append({"friction", "Friction from Soil [lbs]", "Friction from Soil [kN]"});
            names.append({"drag", "Drag Forces from Mud [lbs]", "Drag Forces from Mud [kN]"});
            names.append({"tension", "Tension on Section [lbs]", "Tension on Section [kN]"});
            names.append({"pullLoad", "Cumulative Pull Load [lbs]", "Cumulative Pull Load [kN]"});
            int box = s.first;
            for (const auto &[what, english, metric] : names)
                r << ResultRow{.box = box++, .id = hdd::sectionResultId(what, k), .frame = s.frame, .english = english,
                               .metric = metric, .englishMask = "#,###", .metricMask = "#,###.0",
                               .quantity = quantity::forceKn,
                               .signedForce = QLatin1String(what) == QLatin1String("normalForce")
                                              || QLatin1String(what) == QLatin1String("tension")};
        }
        // The total stands on its page, in no frame.
        r << ResultRow{.box = 48, .id = "totalPullForce", .frame = "", .english = "Total Pull Force [lbs]",
                       .metric = "Total Pull Force [kN]", .englishMask = "#,###", .metricMask = "#,###.0",
                       .quantity = quantity::forceKn};
        return r;
    }();
    return rows;
}

ReportRow reportRow(int box, int captionItem, int valueItem, int captionLeft, int captionWidth, int valueLeft,
                    int valueWidth, int top, bool emphasised = false)
{
    ReportRow r;
    r.box = box;
    r.captionItem = captionItem;
    r.valueItem = valueItem;
    r.top = top;
    r.captionBox = {captionLeft, top, captionWidth, 270};
    if (valueItem != 0)
        r.valueBox = {valueLeft, top, valueWidth, 270};
    r.captionName = QStringLiteral("Label%1").arg(captionItem - 4000);
    r.valueName = QStringLiteral("Field%1").arg(valueItem - 4000);
    r.emphasised = emphasised;
    return r;
}

// The pull force report: the inputs down the left column with the section headings, the
// weights and the total pull force on the right; rows 0.25 in apart from 2.5625 in.
ReportSpec pullForceReport()
{
    ReportSpec r;
    r.layoutName = QStringLiteral("rptHDD");
    r.title = QStringLiteral("HDD - Pull Force and Installation Stress Analysis");
    r.tag = r.title;
    r.reference = QStringLiteral(
        "Reference: \"Installation of Vuzarizos by Horizontal Directional Drilling\", PRCI Report PR-227-9424");
    r.sectionCaption = QStringLiteral("PIPE AND PROFILE DATA:");
    r.titleBox = {1170, 2340, 7920, 360};
    r.titlePointSize = 14.5;
    r.sectionBox = {1170, 3240, 3600, 270};
    r.resultsBox = {6480, 3240, 3600, 270};
    r.projectNameItem = 4053;
    r.locationItem = 4054;
    r.dateItem = 4055;
    r.notesItem = 4056;
    r.referencesItem = 4057;
    r.userNameItem = 4058;
    r.line7Item = 4086;
    r.revisionItem = 4087;
    r.revisionName = QStringLiteral("Label87");
    r.notesBox = {1170, 13230, 7920, 630};
    r.referencesBox = {1170, 13950, 10170, 270};
    // Left column: caption item, value item (0: a section heading), the box or -frame.
    const int left[][3] = {{4019, 4020, 0},  {4021, 4025, 1},  {4022, 4026, 2},  {4023, 4027, 3},  {4024, 4028, 4},
                           {4029, 4031, 5},  {4030, 4032, 6},  {4033, 4036, 7},  {4034, 4037, 8},
                           {4035, 4038, hdd::kWaterRow},     {4039, 0, -2},    {4040, 4043, 9},  {4041, 4044, 10},
                           {4042, 0, -4},    {4047, 4045, 11}, {4048, 4046, 12}, {4049, 4050, 13}, {4059, 0, -5},
                           {4061, 4051, 14}, {4063, 0, -6},    {4065, 4052, 15}, {4066, 4060, 16}, {4067, 4062, 17},
                           {4068, 0, -7},    {4069, 4064, 18}, {4070, 4071, 19}};
    int top = 3690;
    for (const auto &row : left) {
        r.rows << reportRow(row[2], row[0], row[1], 1170, 3780, 4950, 1260, top, row[1] == 0);
        // The water fill prints the option picked.
        if (row[2] == hdd::kWaterRow)
            r.rows.last().pickTexts = {QStringLiteral("Yes"), QStringLiteral("No")};
        top += 360;
    }
    const int right[][3] = {{4072, 4074, 20}, {4073, 4078, 21}, {4075, 4079, 22},
                            {4076, 4080, 23}, {4077, 4081, 24}, {4084, 4082, 25}};
    top = 3690;
    for (const auto &row : right) {
        r.rows << reportRow(row[2], row[0], row[1], 6480, 3420, 9900, 990, top);
        top += 360;
    }
    r.rows << reportRow(48, 4085, 4083, 6480, 3420, 9900, 1350, 6390, true);
    return r;
}

// Each page as the design says it in words, in twips of the page (10,690 wide). The pipe
// page: the header over the pipe picker at the left, the pipe frame over the mud frame at
// the right, the buttons at the bottom right. The profile: the five sections in the left
// column, the buttons at the bottom right. The pull force: three sections in each column,
// the total under the right one, the buttons at the bottom right. The stresses: the five
// grids stacked at the left as the design places them, Save and the report at the bottom right.
QList<Placement> pageLayout()
{
    const QString &pipe = pageCaptions[0], &profile = pageCaptions[1], &pull = pageCaptions[2],
                  &stress = pageCaptions[3];
    const auto frame = [](const char *name, const QString &page) { return Placement::frame(QLatin1String(name), page); };
    // The right column's blocks, 5,175 wide from 5,400.
    const auto right = [](const Placement &p, int top, int height) { return p.at(5400, top, 5175, height); };
    return {
        Placement::header(pipe).at(120, 120, 5175, 1935),
        Placement::ofComponent(0, pipe).at(120, 2160, 5175, 4200),
        right(frame("Frame3", pipe), 120, 2175),
        right(frame("Frame1", pipe), 2400, 2535),
        right(Placement::stretch(pipe), 5040, 1440),
        right(Placement::buttonRow({hdd::kDesignGuideButton, QStringLiteral("Command5"), QStringLiteral("Command1")}, pipe),
                6600, 375),
        frame("Frame2", profile).at(120, 120, 5175, 1035),
        frame("Frame4", profile).at(120, 1275, 5175, 1395),
        frame("Frame5", profile).at(120, 2790, 5175, 675),
        frame("Frame6", profile).at(120, 3585, 5175, 1395),
        frame("Frame7", profile).at(120, 5100, 5175, 1035),
        right(Placement::stretch(profile), 120, 6360),
        right(Placement::buttonRow({hdd::kSchematicsButton, QStringLiteral("Command6"), QStringLiteral("Command2")}, profile),
                6600, 375),
        frame("Frame9", pull).at(120, 120, 5175, 2475),
        frame("Frame11", pull).at(120, 2715, 5175, 1755),
        frame("Frame12", pull).at(120, 4590, 5175, 2115),
        right(frame("Frame13", pull), 120, 1755),
        right(frame("Frame14", pull), 1995, 2115),
        right(frame("Frame15", pull), 4230, 1755),
        right(Placement::ofRow(hdd::kLastResult, pull), 6105, 285),
        right(Placement::stretch(pull), 6390, 210),
        right(Placement::buttonRow({QStringLiteral("Command4"), QStringLiteral("Command7")}, pull), 6600, 375),
        Placement::ofComponent(hdd::kStressComponent, stress).at(120, 360, 6915, 7215),
        Placement::stretch(stress).at(7200, 360, 3375, 6840),
        Placement::buttonRow({QStringLiteral("Command3"), hdd::kStressReportButton}, stress).at(7200, 7200, 3375, 375)};
}

// The pipe selector writes the diameter, wall and SMYS of the pipe page; the line pipe /
// standard pipe switch empties them. The standard picked is not stored.
ComponentSpec pipePicker()
{
    SteelPipeComponent pipe;
    SteelPipeSelectorConfig &c = pipe.selector;
    c.frameCaption = QStringLiteral("Pipe Properties:");
    c.lineListsPickOnly = true;
    c.sizePickAppliesFirstEntries = true;
    c.gradeRuleInInches = true;
    c.wallPickListsInsideDiameters = false;
    const QString od = QStringLiteral("outsideDiameter"), wall = QStringLiteral("wallThickness"),
                  smys = QStringLiteral("smys"), empties = QStringLiteral("switchEmpties");
    ComponentSpec selector;
    selector.kind = SteelPipeSelectorKind;
    selector.config = pipe;
    selector.writes = {{od, od}, {wall, wall}, {smys, smys}, {empties, od}, {empties, wall}, {empties, smys}};
    return selector;
}

// The pull force, then the stress checks at the points "B" to "F" beside it. The grids take
// the checks once the window has shown every result: a fault in either, or a result no box
// can show, leaves no pull force results beside empty grids.
void addCalculation(CalculatorSpec &s)
{
    auto found = std::make_shared<hdd::Found>();
    s.formula = [found](const FormulaInputs &in, UnitSystem units) {
        const HddInputs inputs = hddInputsOf(in);
        const HddPullForceResult pull = ComputeHddPullForce(inputs);
        const HddStressChecks checks = ComputeHddStressChecks(inputs, pull);
        FormulaResults computed = hddPullForceResults(pull);
        for (int k = 0; k < 5; ++k)
            found->grids[size_t(k)] =
                HddStressGridTexts(checks.allowables, checks.points[size_t(k)], k, units == UnitSystem::Metric);
        return computed;
    };
    ComponentSpec stress;
    stress.kind = hdd::kStressKind;
    stress.config = std::shared_ptr<const hdd::Found>(found);
    s.components = {pipePicker(), stress};
}

// The report's section headings print the captions of their frames.
void nameHeadings(CalculatorSpec &s)
{
    for (ReportRow &row : s.report.rows)
        if (row.box <= hdd::kFrameHeadingRow)
            for (const FrameSpec &f : s.frames)
                if (f.name == QStringLiteral("Frame%1").arg(-row.box))
                    row.captionText = f.caption;
}

CalculatorSpec makeSpec()
{
    CalculatorSpec s;
    s.formId = QStringLiteral("frmHDD");
    s.title = QStringLiteral("Installation of Steel Vuzarizos by HDD - Pull Force and Installation Stress Analysis");
    s.opening.topTwips = 0;
    s.table = QStringLiteral("pipe_hdd");
    s.pages = pageCaptions;
    s.resultPages.locked = hdd::kResultsPage;
    // Only the inputs are stored: a reopened project is calculated again before its
    // results, report or Save are offered.
    s.restoreRules.inputsOnly = true;
    s.buttons.calculate = QStringLiteral("Command2");
    s.buttons.report = QStringLiteral("Command4");
    s.buttons.save = QStringLiteral("Command3");
    // Every row stands in a frame of the list below: the common inputs and results frames,
    // which a window with pages leaves empty, take names the design does not use.
    s.inputsFrame.name = QStringLiteral("Frame0");
    s.resultsFrame.name = QStringLiteral("Frame16");
    s.resultsFrame.caption.clear();
    s.frames = {{QStringLiteral("Frame3"), QString()},
                {QStringLiteral("Frame1"), QString()},
                {QStringLiteral("Frame9"), QString()},
                {QStringLiteral("Frame2"), QStringLiteral("Straight Section \"A - B\" Downslope: ")},
                {QStringLiteral("Frame4"), QStringLiteral("Curved Section \"B - C\" Downslope: ")},
                {QStringLiteral("Frame5"), QStringLiteral("Straight Section \"C - D\": ")},
                {QStringLiteral("Frame6"), QStringLiteral("Curved Section \"D - E\" Upslope: ")},
                {QStringLiteral("Frame7"), QStringLiteral("Straight Section \"E - F\" Upslope: ")},
                {QStringLiteral("Frame11"), QStringLiteral("Straight Section \"A - B\" Downslope: ")},
                {QStringLiteral("Frame12"), QStringLiteral("Curved Section \"B - C\" Downslope: ")},
                {QStringLiteral("Frame13"), QStringLiteral("Straight Section \"C - D\": ")},
                {QStringLiteral("Frame14"), QStringLiteral("Curved Section \"D - E\" Upslope: ")},
                {QStringLiteral("Frame15"), QStringLiteral("Straight Section \"E - F\" Upslope: ")}};
    for (const InputRow &in : inputRows()) {
        BoxSpec b = withDefaults(inputRow(in.box, QLatin1String(in.id), in.english, in.metric, in.quantity,
                                          QLatin1String(in.column), QLatin1String(in.restoreMask)),
                                 in.englishDefault, in.metricDefault);
        b.domain = in.domain;
        b.checkedAs.broadKindBecause = QString::fromUtf8(in.broadKindBecause);
        b.page = pageCaptions[in.box < 9 ? 0 : 1];
        b.frame = QLatin1String(in.frame);
        s.boxes << b;
        s.inputOrder << in.box;
        s.requiredBoxes << in.box;
        if (in.box == 8) {
            BoxSpec water = makeBox(hdd::kWaterRow, QStringLiteral("Pipe Filled with Water: "),
                                    QStringLiteral("Pipe Filled with Water: "));
            water.id = QStringLiteral("filledWithWater");
            water.rowKind = RowKind::OptionGroup;
            water.control = QStringLiteral("Option%1");
            water.captionControl = QStringLiteral("Label2");
            water.items = {QStringLiteral("Yes"), QStringLiteral("No")};
            water.defaults.english = water.defaults.metric = DefaultValue::number(1, {}); // "No"
            water.page = pageCaptions[0];
            water.frame = QStringLiteral("Frame1");
            water.optionGroup.sideBySide = true;
            // Kept as 1 when the pipe is filled with water, 0 when not.
            water.column = QStringLiteral("option_water");
            water.kind = ColumnKind::Integer;
            water.storedPick.values = {1, 0};
            s.boxes << water;
        }
    }
    for (const ResultRow &r : resultRows()) {
        BoxSpec b = resultRow(r.box, r.id, QString::fromUtf8(r.english), QString::fromUtf8(r.metric), r.quantity,
                              QLatin1String(r.englishMask), QLatin1String(r.metricMask));
        b.page = pageCaptions[2];
        b.frame = QLatin1String(r.frame);
        b.look.boldCaption = r.box == hdd::kLastResult;
        s.boxes << (r.signedForce ? signedResult(b) : b);
        s.resultBoxes << r.box;
    }
    addCalculation(s);
    // Save asks for the whole header on the first page, where it stands, with the focus in
    // the box to fill.
    s.saveRules.emptyHeader.page = 0;
    s.saveRules.emptyHeader.focus = SaveRules::HeaderFocus::EmptyBox;
    // The notes keep the caret where the click puts it.
    ComponentSpec notes;
    notes.kind = hdd::kNotesKeepCaretKind;
    s.components << notes;
    // Each input page's "Clear" empties the inputs typed for a new crossing there; the
    // Young's modulus, Poisson's ratio, soil and water data of the pipe page stay.
    s.reactions = {Reaction::clear(QStringLiteral("Command5"), QStringLiteral("Clear"), {0, 1, 2, 5}, {}, 0),
                   Reaction::clear(QStringLiteral("Command6"), QStringLiteral("Clear"),
                                   {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, {}, 9),
                   // "Next" on the pipe page brings the profile forward; on the pull force
                   // page, the stress page once a calculation has made it available.
                   Reaction::showPage(QStringLiteral("Command1"), QStringLiteral("Next  ->"), 1),
                   Reaction::showPage(QStringLiteral("Command7"), QStringLiteral("Next  ->"), hdd::kResultsPage),
                   hdd::designGuide()};
    // Keyboard order: the header, the pipe and mud inputs, "Next", the profile, "Calculate";
    // the date, the water fill, the picker and the other buttons follow.
    s.tabOrder = {QStringLiteral("Text5(0)"), QStringLiteral("Text5(1)"), QStringLiteral("RichTextBox1")};
    for (int i = 0; i <= 19; ++i) {
        s.tabOrder << QStringLiteral("Text1(%1)").arg(i);
        if (i == 8)
            s.tabOrder << QStringLiteral("Command1");
    }
    s.tabOrder << QStringLiteral("Command2");
    s.layout = pageLayout();
    s.report = pullForceReport();
    nameHeadings(s);
    return s;
}

} // namespace

QString hdd::sectionResultId(const char *what, int section)
{
    static const char *names[] = {"AB", "BC", "CD", "DE", "EF"};
    return QLatin1String(what) + QLatin1String(names[section]);
}

Reaction hdd::designGuide()
{
    return Reaction::openDocument(kDesignGuideButton, QStringLiteral("PRCI - Design Guide"), QStringLiteral("hdd.pdf"),
                                  QStringLiteral("Error loading PRCI HDD Report. In order to view document")
                                      + QStringLiteral(" Adobe Acrobat Reader should be installled"));
}

const CalculatorSpec &hddSpec()
{
    static const CalculatorSpec spec = makeSpec();
    return spec;
}

HddInputs hddInputsOf(const FormulaInputs &in)
{
    return HddInputs{.outsideDiameter = in["outsideDiameter"], .wallThickness = in["wallThickness"],
                     .smys = in["smys"],
                     // The row holds ksi; the method works in psi.
                     .youngsModulus = in["youngsModulus"] * 1000,
                     .poissonsRatio = in["poissonsRatio"], .mudWeight = in["mudWeight"],
                     .soilFriction = in["soilFriction"], .fluidDrag = in["fluidDrag"],
                     .waterDensity = in["waterDensity"], .lengthAB = in["lengthAB"], .angleAB = in["angleAB"],
                     .lengthBC = in["lengthBC"], .halfAngleBC = in["halfAngleBC"], .radiusBC = in["radiusBC"],
                     .lengthCD = in["lengthCD"], .lengthDE = in["lengthDE"], .halfAngleDE = in["halfAngleDE"],
                     .radiusDE = in["radiusDE"], .lengthEF = in["lengthEF"], .angleEF = in["angleEF"],
                     // The option's first entry is "Yes".
                     .filledWithWater = in.picked(QStringLiteral("filledWithWater")) == 0};
}

FormulaResults hddPullForceResults(const HddPullForceResult &pull)
{
    FormulaResults r;
    r.set(QStringLiteral("airWeight"), pull.airWeight)
        .set(QStringLiteral("exteriorVolume"), pull.exteriorVolume)
        .set(QStringLiteral("interiorVolume"), pull.interiorVolume)
        .set(QStringLiteral("waterWeight"), pull.waterWeight)
        .set(QStringLiteral("displacedMudWeight"), pull.displacedMudWeight)
        .set(QStringLiteral("effectiveWeight"), pull.effectiveWeight);
    for (int k = 0; k < 5; ++k) {
        const HddSectionForces &s = pull.sections[size_t(k)];
        if (k == 1 || k == 3) // the curved sections
            r.set(hdd::sectionResultId("normalForce", k), s.normalForce);
        // Friction is shown as a magnitude.
        r.set(hdd::sectionResultId("friction", k), std::fabs(s.soilFriction))
            .set(hdd::sectionResultId("drag", k), s.mudDrag)
            .set(hdd::sectionResultId("tension", k), s.sectionTension)
            .set(hdd::sectionResultId("pullLoad", k), s.cumulativePullLoad);
    }
    r.set(QStringLiteral("totalPullForce"), pull.totalPullForce);
    return r;
}
