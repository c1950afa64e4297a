#include "calc/hdd/pe_hdd_descriptions.h"

#include <algorithm>
#include <iterator>

#include "calc/common/broad_kind_reasons.h"
#include "calc/hdd/pe_hdd_rows.h"
#include "calc/hdd/pe_hdd_windows.h"
#include "calc/hdd/pe_installation.h"
#include "description/formula.h"
#include "framework/calculator_window.h"
#include "math/unit_factors.h"
#include "description/divided_by.h"

namespace {

namespace U = UnitFactors;
using namespace quantity;
using namespace pe_hdd_rows;

// ---- PE pull force and installation stresses (ASTM F1962-05) ----

// Pipe weights per foot: lbf/ft to kN/m by the stored 0.01459.
constexpr Quantity weightKnPerM{Quantity::Kind::Force, UnitFactors::KnPerMPerLbfPerFt};
constexpr Quantity safeStressKpa{Quantity::Kind::Strength, U::KpaPerPsi};
constexpr Quantity pressureOnPipeKpa{Quantity::Kind::LoadPressure, U::KpaPerPsi};

// The frame of a pull force row: the pipe, the bore path and the water and mud on the inputs
// page; the results' left column, the stress check with its verdicts and the right column.
// The four points of the pull from the entry, in order (0 to 3: the method's arrays and the
// verdict labels Label2(n) and Label4(n) count them so), each with its stress row and the row
// of its verdict, PASS or FAIL in bold right of the stress box, which keeps its caption (the
// verdict's own stays hidden); its top in the stress check's frame, a line below the stress
// before it.
const struct PullPoint {
    const char *name;
    int order;
    int stressRow;
    int verdictRow;
    int top;
} pullPoints[] = {{"A", 0, 31, hdd::kPullFirstVerdict, 660},
                  {"B", 1, 32, hdd::kPullFirstVerdict + 1, 1020},
                  {"C", 2, 33, hdd::kPullFirstVerdict + 2, 1380},
                  {"D", 3, 34, hdd::kPullFirstVerdict + 3, 1740}};

QString pullForceFrameOf(int row)
{
    using namespace hdd;
    if (row <= 7 || row == kPullPoissonList || row == kPullOvalityRow)
        return QStringLiteral("Frame1");
    if (row <= 12 || row == kPullBoreholeRow)
        return QStringLiteral("Frame2");
    if (row <= 16 || row == kPullHydrokineticRow)
        return QStringLiteral("Frame3");
    if (row <= 29)
        return QStringLiteral("Frame4");
    // The stresses and the verdicts beside them.
    if (row <= 34 || std::any_of(std::begin(pullPoints), std::end(pullPoints),
                                 [row](const PullPoint &point) { return point.verdictRow == row; }))
        return QStringLiteral("Frame5");
    return QStringLiteral("Frame10");
}

FormulaResults pePullForce(const FormulaInputs &in, UnitSystem)
{
    hdd::PePullForceInputs p;
    p.outsideDiameter = in["outsideDiameter"];
    p.wallThickness = in["wallThickness"];
    p.dimensionRatio = in["dimensionRatio"];
    p.pipeGravity = in["pipeGravity"];
    p.poissonsRatio = in["poissonsRatio"];
    p.modulus24h = in["modulus24h"];
    p.safePullStress = in["safePullStress"];
    p.ovality = in["ovality"];
    p.depth = in["depth"];
    p.entryAngle = in["entryAngle"];
    p.exitAngle = in["exitAngle"];
    p.surfaceDrag = in["surfaceDrag"];
    p.crossingLength = in["crossingLength"];
    p.boreholeDiameter = in["boreholeDiameter"];
    p.waterUnitWeight = in["waterUnitWeight"];
    p.mudGravity = in["mudGravity"];
    p.surfaceFriction = in["surfaceFriction"];
    p.boreholeFriction = in["boreholeFriction"];
    p.hydrokineticPressure = in["hydrokineticPressure"];
    const hdd::PePullForce f = hdd::ComputePePullForce(p);
    FormulaResults r;
    r.set(QStringLiteral("radiusEntry"), f.radiusEntry)
        .set(QStringLiteral("radiusExit"), f.radiusExit)
        .set(QStringLiteral("lengthDown"), f.lengthDown)
        .set(QStringLiteral("lengthUp"), f.lengthUp)
        .set(QStringLiteral("lengthBottom"), f.lengthBottom)
        .set(QStringLiteral("bendingStrain"), f.bendingStrain)
        .set(QStringLiteral("bendingStress"), f.bendingStress)
        .set(QStringLiteral("pipeWeight"), f.pipeWeight)
        .set(QStringLiteral("netBuoyancy"), f.netBuoyancy);
    for (const PullPoint &point : pullPoints)
        r.set(QStringLiteral("pull") + QLatin1String(point.name), f.pull[point.order]);
    r.set(QStringLiteral("allowableStress"), p.safePullStress);
    for (const PullPoint &point : pullPoints) {
        r.set(QStringLiteral("stress") + QLatin1String(point.name), f.axialStress[point.order]);
        r.setText(QStringLiteral("verdict") + QLatin1String(point.name),
                  f.passes[point.order] ? QStringLiteral("PASS") : QStringLiteral("FAIL"));
    }
    return r.set(QStringLiteral("breakawayLink"), f.breakawayLink)
        .set(QStringLiteral("staticHead"), f.staticHead)
        .set(QStringLiteral("maximumPressure"), f.maximumPressure)
        .set(QStringLiteral("f0"), f.f0)
        .set(QStringLiteral("tensileReduction"), f.tensileReduction)
        .set(QStringLiteral("collapsePressure"), f.collapsePressure)
        .set(QStringLiteral("safetyFactor"), f.safetyFactor);
}

// rptPE_PullForce: the data block in two columns under its section captions, the verdicts
// beside the axial stresses; the figure panel below it holds the turned bore-path figure.
ReportSpec pullForceReport()
{
    ReportSpec r;
    r.layoutName = QStringLiteral("rptPE_PullForce");
    r.title = QStringLiteral("Installation of PE Pipe By HDD - Pull Force & Installation Stresses");
    r.reference = QStringLiteral("Reference: ASTM 1962 - 05, PPI Handbook");
    r.revisionLabel = QStringLiteral("Revision: 12.0.0");
    r.revisionName = QStringLiteral("Label59");
    r.titleItem = 4104;
    r.titleBox = {1170, 1890, 10080, 360};
    r.sectionItem = 4044;
    r.sectionCaption = QStringLiteral("INPUT VARIABLES:");
    r.sectionBox = {1170, 2520, 4590, 270};
    r.resultsItem = 4067;
    r.resultsCaption = QStringLiteral("RESULTS OF CALCULATIONS:");
    r.resultsBox = {1170, 7470, 4230, 270};
    r.numberFrameItems(4105);
    r.notesBox = {1170, 13410, 8910, 450};
    r.referencesBox = {1170, 13950, 8910, 270};
    r.userNameBox = {1980, 14400, 4500, 270};
    const struct {
        int box, caption, value, top, captionLeft, captionWidth, valueLeft, valueWidth, label, field;
    } rows[] = {
        {0, 4016, 4017, 3600, 1170, 4050, 5220, 990, 3, 1},      {1, 4018, 4019, 3960, 1170, 4050, 5220, 990, 4, 2},
        {2, 4020, 4021, 4320, 1170, 4050, 5220, 990, 5, 3},      {3, 4022, 4023, 4680, 1170, 4050, 5220, 990, 6, 4},
        {4, 4024, 4025, 5040, 1170, 4050, 5220, 990, 7, 5},      {5, 4026, 4027, 5400, 1170, 4050, 5220, 990, 8, 6},
        {6, 4028, 4030, 5760, 1170, 4050, 5220, 990, 9, 7},      {7, 4029, 4031, 6120, 1170, 4050, 5220, 990, 10, 8},
        {hdd::kPullOvalityRow, 4032, 4033, 6660, 1170, 4050, 5220, 990, 11, 9},
        {8, 4034, 4035, 2880, 6300, 4050, 10350, 990, 12, 10},   {9, 4036, 4037, 3240, 6300, 4050, 10350, 990, 13, 11},
        {10, 4041, 4038, 3600, 6300, 4050, 10350, 990, 14, 12},  {11, 4042, 4039, 3960, 6300, 4050, 10350, 990, 15, 13},
        {12, 4043, 4040, 4320, 6300, 4050, 10350, 990, 16, 14},
        {hdd::kPullBoreholeRow, 4046, 4047, 4680, 6300, 4050, 10350, 990, 19, 15},
        {13, 4048, 4051, 5400, 6300, 4050, 10350, 990, 20, 16},  {14, 4049, 4052, 5760, 6300, 4050, 10350, 990, 21, 17},
        {15, 4050, 4053, 6120, 6300, 4050, 10350, 990, 22, 18},  {16, 4054, 4060, 6480, 6300, 4050, 10350, 990, 23, 19},
        {hdd::kPullHydrokineticRow, 4055, 4061, 6840, 6300, 4050, 10350, 990, 24, 20},
        {17, 4056, 4062, 8010, 1170, 5040, 6210, 810, 25, 21},   {18, 4057, 4063, 8370, 1170, 5040, 6210, 810, 26, 22},
        {19, 4058, 4064, 8730, 1170, 5040, 6210, 810, 27, 23},   {20, 4059, 4065, 9090, 1170, 5040, 6210, 810, 28, 24},
        {21, 4068, 4069, 9450, 1170, 5040, 6210, 810, 32, 27},   {22, 4070, 4071, 9810, 1170, 4590, 5760, 1260, 33, 28},
        {23, 4072, 4073, 10170, 1170, 5040, 5760, 1260, 34, 29}, {24, 4074, 4075, 10530, 1170, 5040, 5760, 1260, 35, 31},
        {25, 4077, 4076, 10890, 1170, 5040, 5760, 1260, 36, 32}, {26, 4078, 4079, 11970, 1170, 3150, 4320, 990, 37, 33},
        {27, 4080, 4081, 12330, 1170, 3150, 4320, 990, 38, 34},  {28, 4082, 4085, 12690, 1170, 3150, 4320, 990, 39, 35},
        {29, 4083, 4086, 13050, 1170, 3150, 4320, 990, 40, 36},  {30, 4084, 4087, 11610, 5760, 3330, 9090, 990, 41, 37},
        {31, 4088, 4089, 11970, 5760, 3330, 9090, 810, 42, 38},  {32, 4090, 4091, 12330, 5760, 3330, 9090, 810, 43, 39},
        {33, 4092, 4094, 12690, 5760, 3330, 9090, 810, 44, 40},  {34, 4093, 4095, 13050, 5760, 3330, 9090, 810, 45, 41},
        {35, 4096, 4097, 8010, 7110, 3330, 10440, 900, 46, 42},  {36, 4098, 4099, 8370, 7110, 3330, 10440, 900, 47, 43},
        {37, 4100, 4101, 8730, 7110, 3330, 10440, 900, 48, 44},  {38, 4102, 4103, 9090, 7110, 3330, 10440, 900, 49, 45},
        {39, 4113, 4114, 9450, 7110, 3330, 10440, 900, 60, 46},  {40, 4115, 4117, 9810, 7110, 3330, 10440, 900, 61, 47},
        {41, 4116, 4118, 10170, 7110, 3330, 10440, 900, 62, 48},
    };
    for (const auto &row : rows) {
        ReportRow rr = reportRow(row.box, row.caption, row.value, {row.captionLeft, row.top, row.captionWidth, 270},
                                 {row.valueLeft, row.top, row.valueWidth, 270});
        rr.captionName = QStringLiteral("Label%1").arg(row.label);
        rr.valueName = QStringLiteral("Field%1").arg(row.field);
        r.rows << rr;
    }
    r.captions = {{4045, QStringLiteral("Label18"), QStringLiteral("Borepath Profile:"), {6300, 2520, 3510, 270}},
                  {4066, QStringLiteral("Label30"), QStringLiteral("Other Data:"), {6300, 5040, 4950, 270}},
                  {4119, QStringLiteral("Label63"), QStringLiteral("Pipe Properties: "), {1170, 3150, 4500, 270}},
                  {4120, QStringLiteral("Label64"), QStringLiteral("Check Axial Tensile Stress vs. Allowable Tensile Stress:"),
                   {5760, 11250, 5580, 270}},
                  {4121, QStringLiteral("Label65"), QStringLiteral("Pull Force:"), {1170, 11430, 3960, 270}}};
    // The detail section is two pages tall: the data block, then the figure panel ruled round
    // the bore path and its caption, both turned a quarter to read up the page.
    r.pageBreaks = {15120};
    const int top = 15570, bottom = 30060, left = 900, right = 11430;
    const int figure = hdd::kPullBorePathComponent;
    r.drawings = {{4122, QStringLiteral("Image2"), {3240, 15750, 4770, 14220}, {}, figure, 0},
                  {4123, QStringLiteral("Line8"), {}, {left, top, right, top}},
                  {4124, QStringLiteral("Line9"), {}, {left, top, left, bottom}},
                  {4125, QStringLiteral("Line10"), {}, {right, top, right, bottom}},
                  {4126, QStringLiteral("Line11"), {}, {left, bottom, right, bottom}},
                  {4127, QStringLiteral("Image3"), {8280, 20160, 990, 4500}, {}, figure, 1}};
    // The verdicts beside the axial stresses of points A to D, Label66 to Label69, one line apart.
    for (const PullPoint &point : pullPoints)
        r.captions << ReportCaption{hdd::kPullReportFirstVerdict + point.order, QStringLiteral("Label%1").arg(66 + point.order),
                                    {}, {10080, 11970 + 360 * point.order, 1170, 270}, point.verdictRow};
    return r;
}

// The inputs in the order they stand: the pipe, the bore path, the water and mud.
const TableRow pullInputs[] = {
    {0, "outsideDiameter", "Pipe Outside Diameter", inch, outsideDiameterMm, "#,##0.000", "pipe_od"},
    {1, "wallThickness", "Pipe Minimum Wall Thickness", inch, wallMm, "#,##0.000", "min_wt"},
    {2, "dimensionRatio", "Standard Dimension Ratio", noUnit, dimensionRatio, "#,##0.0", "pipe_sdr"},
    {3, "pipeGravity", "Specific Gravity of the Pipe Material", noUnit, relativeDensity, "#,##0.00", "sg_pipe_material"},
    {4, "poissonsRatio", "Poisson's Ratio", noUnit, poissonsRatio, "#,##0.00", "poisson_ratio"},
    {5, "modulusLongTerm", "Long-Term Apparent Modulus of Elasticity", psiMpa, modulusMpa, "#,##0.0", "long_term_modulus"},
    {6, "modulus24h", "24 hr - Apparent Modulus of Elasticity", psiMpa, modulusMpa, "#,##0.0", "short_term_modulus"},
    {7, "safePullStress", "Allowable/Safe Pull Stress", {"[psi]", "[kPa]"}, safeStressKpa, "#,##0.0", "allowable_pull_stress"},
    {hdd::kPullOvalityRow, "ovality", "Percent of Pipe Ovality [%]", noUnit, percent, "#,##0.0", "percent_of_pipe_ovality"},
    {8, "depth", "H - Depth of the Bore", foot, lengthM, "#,##0.0", "h_bore"},
    {9, "entryAngle", "Pipe Entry Angle (HDD Exit Angle) [\u00b0]", noUnit, angle, "#,##0.0", "pipe_entry_angle"},
    {10, "exitAngle", "Pipe Exit Angle (HDD Entry Angle) [\u00b0]", noUnit, angle, "#,##0.0", "pipe_exit_angle"},
    {11, "surfaceDrag", "L1 - Pipe Drag on Surface", foot, depthM, "#,##0.0", "pipe_drag_on_surface"},
    {12, "crossingLength", "Length of the Crossing", foot, lengthM, "#,##0.0", "length_of_crossing"},
    {hdd::kPullBoreholeRow, "boreholeDiameter", "Backreamed Borehole Diameter", inch, diameterMm, "#,##0.00",
     "backreamed_borehole_diameter"},
    {13, "waterUnitWeight", "Unit Weight of Water", perFt3, unitWeightKnM3, "#,##0.00", "unit_weight_of_water"},
    {14, "mudGravity", "Specific Gravity of the Mud Slurry", noUnit, relativeDensity, "#,##0.00", "sg_of_mud_slurry"},
    {15, "surfaceFriction", "Coefficient of Friction at the Surface", noUnit, coefficient, "#,##0.00",
     "coefficient_of_friction_on_surface", nullptr, {}, broad_kind_reasons::Friction},
    {16, "boreholeFriction", "Coefficient of Friction within Borehole", noUnit, coefficient, "#,##0.00",
     "coefficient_of_friction_in_borehole", nullptr, {}, broad_kind_reasons::Friction},
    // The drilling fluid's pressure on the pipe: zero or more.
    {hdd::kPullHydrokineticRow, "hydrokineticPressure", "Hydrokinetic Pressure", psiKpa, pressureOnPipeKpa, "#,##0.0",
     "hydrokinetic_pressure"},
};

// The values an input opens with, and Clear puts back.
const struct {
    int row;
    double english, metric;
    const char *englishMask, *metricMask;
} pullDefaults[] = {{4, 0.45, 0.45, "0.00", "0.00"},
                    {13, 62.4, 9.81, "#,##0.00", "#,##0.00"},
                    {hdd::kPullHydrokineticRow, 10, 68.95, "#,###", "#,###.00"}};

// The results in the order they stand.
const TableRow pullResults[] = {
    {17, "radiusEntry", "Average Radius of Curvature for Path at Pipe Entry", foot, lengthM, "#,##0.0"},
    {18, "radiusExit", "Average Radius of Curvature for Path at Pipe Exit", foot, lengthM, "#,##0.0"},
    {19, "lengthDown", "L2 - Horizontal Distance to Achive Desired Depth", foot, lengthM, "#,##0.00"},
    {20, "lengthUp", "L4 - Horizontal Distance to Achive Rise to the Surface", foot, lengthM, "#,##0.00"},
    {21, "lengthBottom", "L3 - Additional Distance Traversed at Desired Depth", foot, lengthM, "#,##0.00"},
    {22, "bendingStrain", "Bending Strain", {" [in/in]", " [mm/mm]"}, strain, "#,##0.000000"},
    {23, "bendingStress", "Bending Stress", psiKpa, stressKpa, "#,##0.00"},
    {24, "pipeWeight", "Weight of Empty Pipe", lbfPerFt, weightKnPerM, "#,##0.00"},
    {25, "netBuoyancy", "Net Upward Buoyant Force on Empty Pipe", lbfPerFt, weightKnPerM, "#,##0.00"},
    {26, "pullA", "Pull Force on Pipe at Point A", lbf, forceKn, "#,##0.00"},
    {27, "pullB", "Pull Force on Pipe at Point B", lbf, forceKn, "#,##0.00"},
    {28, "pullC", "Pull Force on Pipe at Point C", lbf, forceKn, "#,##0.00"},
    {29, "pullD", "Pull Force on Pipe at Point D", lbf, forceKn, "#,##0.00"},
    {30, "allowableStress", "Allowable/Safe Tensile Stress", psiKpa, stressKpa, "#,##0.00", nullptr, "#,##0.0"},
    {31, "stressA", "Axial Tensile Stress at Point A", psiKpa, stressKpa, "#,##0.00", nullptr, "#,##0.0"},
    {32, "stressB", "Axial Tensile Stress at Point B", psiKpa, stressKpa, "#,##0.00", nullptr, "#,##0.0"},
    {33, "stressC", "Axial Tensile Stress at Point C", psiKpa, stressKpa, "#,##0.00", nullptr, "#,##0.0"},
    {34, "stressD", "Axial Tensile Stress at Point D", psiKpa, stressKpa, "#,##0.00", nullptr, "#,##0.0"},
    {35, "breakawayLink", "Breakaway Links Settings", lbf, forceKn, "#,##0.0"},
    {36, "staticHead", "Static Head Pressure", psiKpa, stressKpa, "#,##0.00", nullptr, "#,##0.0"},
    {37, "maximumPressure", "Maximum Pressure During Pullback", psiKpa, stressKpa, "#,##0.00", nullptr, "#,##0.0"},
    {38, "f0", "Ovality Compensation Factor", noUnit, reductionFactor, "#,##0.00"},
    {39, "tensileReduction", "Tensile Reduction Factor", noUnit, reductionFactor, "#,##0.00"},
    {40, "collapsePressure", "Critical Collapse Pressure", psiKpa, stressKpa, "#,##0.00", nullptr, "#,##0.0", notNegative},
    {41, "safetyFactor", "Safety Factor Against Collapse", noUnit, safetyFactor, "#,##0.00", nullptr, nullptr, notNegative},
};

BoxSpec pullVerdict(const PullPoint &point, const QString &page)
{
    const QString caption = QStringLiteral("Point %1:").arg(QLatin1String(point.name));
    BoxSpec verdict = makeBox(point.verdictRow, caption, caption);
    verdict.id = QStringLiteral("verdict") + QLatin1String(point.name);
    verdict.rowKind = RowKind::Label;
    verdict.control = QStringLiteral("Label2(%1)").arg(point.order);
    verdict.captionControl = QStringLiteral("Label4(%1)").arg(point.order);
    verdict.result = true;
    verdict.page = page;
    verdict.look.boldText = true;
    return verdict;
}

CalculatorSpec makePullForceSpec()
{
    CalculatorSpec s = peHddSpec("frmPE_PullForce", "Installation of PE Pipe by HDD - Pull Force & Installation Stresses",
                                 "hdd_pe_pipe_pull_force");
    s.opening.topTwips = 5;
    s.buttons.save = QStringLiteral("Command4");
    s.buttons.report = QStringLiteral("Command3");
    s.header.selectsAll = false;
    s.pages = {QStringLiteral("Input Variables"), QStringLiteral("Results of Analysis")};
    s.resultPages.locked = hdd::kPullResultsPage;
    // A calculation that comes to its end brings its results forward; a refused input leaves
    // the inputs in front.
    s.resultPages.shownAfterCalculation = hdd::kPullResultsPage;
    s.restoreRules.inputsOnly = true;
    const QString page0 = s.pages[0], page1 = s.pages[1];
    BoxSpec poissonList = makeBox(hdd::kPullPoissonList, QStringLiteral("Poisson's Ratio"), QStringLiteral("Poisson's Ratio"));
    poissonList.id = QStringLiteral("poissonDuration");
    poissonList.rowKind = RowKind::List;
    poissonList.control = QStringLiteral("cboPoisson");
    poissonList.captionControl = QStringLiteral("lblPoisson");
    poissonList.items = {QStringLiteral("Long-Term"), QStringLiteral("Short-Term")};
    poissonList.defaults.english = poissonList.defaults.metric = DefaultValue::number(0, {});
    poissonList.page = page0;
    // On the Poisson's ratio row, between its caption and its box.
    poissonList.beside.row = 4;
    poissonList.beside.keepsCaption = true;
    poissonList.beside.inFrame = true;
    for (BoxSpec b : tableBoxes(pullInputs)) {
        if (b.index == 4)
            s.boxes << poissonList;
        b.page = page0;
        b.selectsAll = false;
        // A level entry or exit never reaches the bore's depth: the bends' radii and lengths are
        // the depth over the angle, and over its square.
        if (b.id == QLatin1String("entryAngle") || b.id == QLatin1String("exitAngle"))
            b = dividedBy(b, QStringLiteral("the bend's radius is twice the depth over the angle squared, its length "
                                            "twice the depth over the angle"));
        // The ovality, borehole and hydrokinetic boxes are the second array, Text2(0) to Text2(2).
        if (const int second = b.index - hdd::kPullOvalityRow; second >= 0) {
            b.control = QStringLiteral("Text2(%1)").arg(second);
            b.captionControl = QStringLiteral("Label3(%1)").arg(second);
        }
        for (const auto &d : pullDefaults)
            if (d.row == b.index)
                b = withDefaults(b, DefaultValue::number(d.english, QLatin1String(d.englishMask)),
                                 DefaultValue::number(d.metric, QLatin1String(d.metricMask)));
        s.boxes << b;
    }
    for (BoxSpec b : tableBoxes(pullResults)) {
        b.page = page1;
        b.selectsAll = false;
        s.boxes << b;
        for (const PullPoint &point : pullPoints)
            if (point.stressRow == b.index)
                s.boxes << pullVerdict(point, page1);
    }
    QList<int> valueRows;
    for (BoxSpec &b : s.boxes) {
        b.frame = pullForceFrameOf(b.index);
        if (b.rowKind == RowKind::Value)
            valueRows << b.index;
    }
    std::sort(valueRows.begin(), valueRows.end());
    // The method's reading order: the pipe, the ovality, the bore path, the borehole, the
    // water and mud, the hydrokinetic pressure.
    s.inputOrder = {0, 1, 2, 3, 4, 5, 6, 7, hdd::kPullOvalityRow, 8, 9, 10, 11, 12, hdd::kPullBoreholeRow,
                    13, 14, 15, 16, hdd::kPullHydrokineticRow};
    s.deriveOrdersFromRows();
    // Every stored box must hold a number: one that does not is asked for on its page, which
    // comes to the front from the results page where Save stands.
    s.saveRules.focusOnEmpty.beforeMessage = s.requiredBoxes;
    s.inputChecks << pipeInBorehole(QStringLiteral("Please check input numerical values for pipe outside diameter and "
                                                   "borehole diameter! "),
                                    CalculatorMessage().title, hdd::kPullOvalityRow);
    s.formula = pePullForce;
    s.reactions = {Reaction::fillRows(hdd::kPullPoissonList, {4}, {{QStringLiteral("0.45")}, {QStringLiteral("0.35")}}),
                   Reaction::clear(QStringLiteral("Command2"), QStringLiteral("Clear"), valueRows,
                                   {4, 13, hdd::kPullHydrokineticRow}, 0)};
    // Tab on the first page: the header with its typed date before the notes, the rows of the
    // three frames top to bottom, "Calculate".
    s.tabOrder = {QStringLiteral("Text5(0)"), QStringLiteral("Text5(1)"), QStringLiteral("Text5(2)"),
                  QStringLiteral("RichTextBox1")};
    for (int row : s.inputOrder) {
        if (row == 4)
            s.tabOrder << QStringLiteral("cboPoisson");
        s.tabOrder << rowControlName(*s.box(row));
    }
    s.tabOrder << QStringLiteral("Command1") << QStringLiteral("Command2");
    s.inputsFrame.name = QStringLiteral("Frame0");
    s.resultsFrame.name = QStringLiteral("Frame12");
    s.frames = {{QStringLiteral("Frame1"), QStringLiteral("Pipe Properties: ")},
                {QStringLiteral("Frame2"), QStringLiteral("Borepath Profile: ")},
                {QStringLiteral("Frame3"), QStringLiteral("Water and Mud Properties:")},
                {QStringLiteral("Frame4"), QStringLiteral("Results: ")},
                {QStringLiteral("Frame5"),
                 QStringLiteral("Check Axial Tensile Stress vs. Allowable Tensile Stress During Pullback: ")},
                {QStringLiteral("Frame10"), QString()}};
    ComponentSpec figure, typicalValues, typedDate, helpKey;
    figure.kind = hdd::kBorePathKind;
    typicalValues.kind = hdd::kTypicalValuesKind;
    typedDate.kind = hdd::kTypedDateKind;
    // The window's help context is 1670; its F1 opens the topic after it.
    helpKey.kind = hdd::kHelpTopicKind;
    helpKey.config = 1671;
    s.components = {figure, typicalValues, typedDate, helpKey};
    // As the design says it in words, in twips: the bore path figure (923 by 213 pixels) above
    // the pages. The inputs: the header over the Table X1.1 panel, the pipe frame, then the
    // bore path over the water and mud with "Clear" and "Calculate" below them at the right.
    // The results: their frame, its left column of rows beside the stress check, with its
    // verdicts right of the stresses, over the rest of the rows; "Report" over "Save" right
    // of the frame.
    s.layout = {Placement::ofComponent(hdd::kPullBorePathComponent).at(0, 0, 13845, 3195),
                Placement::header(page0).at(120, 120, 4800, 1935),
                Placement::ofComponent(hdd::kPullTypicalValuesComponent, page0).at(120, 2160, 4800, 2760),
                Placement::frame(QStringLiteral("Frame1"), page0).at(5040, 120, 4560, 3735),
                Placement::frame(QStringLiteral("Frame2"), page0).at(9720, 120, 4080, 2520),
                Placement::frame(QStringLiteral("Frame3"), page0).at(9720, 2760, 4080, 2160),
                Placement::buttonRow({QStringLiteral("Command2"), QStringLiteral("Command1")}, page0)
                    .at(9720, 5040, 4080, 375),
                Placement::frame(QStringLiteral("Frame4"), page1).at(120, 120, 12600, 5040),
                Placement::frame(QStringLiteral("Frame5"), page1).in(QStringLiteral("Frame4")).at(6600, 240, 5880, 2160),
                Placement::frame(QStringLiteral("Frame10"), page1).in(QStringLiteral("Frame4")).at(6600, 2520, 5880, 2400),
                Placement::buttonStack({QStringLiteral("Command3"), QStringLiteral("Command4")}, page1)
                    .at(12840, 120, 1000, 795)};
    for (const PullPoint &point : pullPoints)
        s.layout << Placement::besideBox(point.stressRow, QStringLiteral("Label2(%1)").arg(point.order), page1)
                        .in(QStringLiteral("Frame5"))
                        .at(4950, point.top, 810, 255);
    s.report = pullForceReport();
    return s;
}

} // namespace

const CalculatorSpec &pePullForceSpec()
{
    static const CalculatorSpec spec = makePullForceSpec();
    return spec;
}
