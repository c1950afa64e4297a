#include "calc/hdd/hdd_description.h"

#include <QChar>

namespace {

const QString deg = QStringLiteral("[") + QChar(0xB0) + QStringLiteral("]");
const QString cubed = QString(QChar(0xB3));

const QStringList pageCaptions{QStringLiteral("Pipe and Operational Characteristics"),
                               QStringLiteral("Installation and Site Characteristics "),
                               QStringLiteral(" Results: Pull Force Analysis    "),
                               QStringLiteral("Results: Stress Analysis     ")};

struct InputRow {
    int box;
    const char *frame;
    QString english;
    QString metric;
    DefaultValue englishDefault;
    DefaultValue metricDefault;
    const char *column;
    const char *restoreMask;
};

DefaultValue num(double v, const char *mask) { return DefaultValue::number(v, QLatin1String(mask)); }

// Metric defaults that are conversions show the English value times its factor.
QList<InputRow> inputRows()
{
    const double mm = 25.4, mpa = 0.006894757, kn = 0.157087, kpa = 6.894757, m = 0.3048;
    const QString length = QStringLiteral("Measured Length [ft]"), lengthM = QStringLiteral("Measured Length [m]");
    const QString angle = QStringLiteral("Angle of Inclination ") + deg;
    const QString half = QStringLiteral("Half of the Angle of Inclination ") + deg;
    const QString radius = QStringLiteral("Radius of Curvature [ft]"), radiusM = QStringLiteral("Radius of Curvature [m]");
    return {
        {0, "Frame3", "Pipe Outside Diameter [in.]", "Pipe Outside Diameter [mm]", num(12.75, "0.00"),
         num(12.75 * mm, "0.0"), "pipe_outside_diameter", "##0.00"},
        {1, "Frame3", "Pipe Wall Thickness [in.]", "Pipe Wall Thickness [mm]", num(0.25, "0.000"), num(0.25 * mm, "0.000"),
         "pipe_wall_thickness", "##0.000"},
        {2, "Frame3", "Specified Minimum Yield Strength [psi]", "Specified Minimum Yield Strength [MPa]",
         num(35000, "#,###,##0"), num(35000 * mpa, "#,###,##0.0"), "pipe_smys", "#,###,##0"},
        {3, "Frame3", "Young's Modulus for Steel [ksi]", "Young's Modulus for Steel [Mpa]", num(30000, "#,###,##0"),
         num(207000, "#,###,##0"), "modulus_of_elasticity", "#,###,##0"},
        {4, "Frame3", "Poisson's Ratio for Steel", "Poisson's Ratio for Steel", DefaultValue::literal("0.30"),
         DefaultValue::literal("0.30"), "poissons_ratio", "#,##0.00"},
        {5, "Frame1", "Mud Weight [lbs/ft" + cubed + "]", "Mud Weight [kN/m" + cubed + "]", num(89.76, "0.0"),
         num(89.76 * kn, "0.0"), "mud_weight", "#,##0.00"},
        {6, "Frame1", "Soil Friction Coefficient", "Soil Friction Coefficient", num(0.3, "0.00"), num(0.3, "0.00"),
         "soil_friction_coefficient", "0.00"},
        {7, "Frame1", "Fluid Drag Coefficient [psi]", "Fluid Drag Coefficient [kPa]", num(0.05, "0.00"),
         num(0.05 * kpa, "0.00"), "fluid_drag_coefficient", "0.00"},
        {8, "Frame1", "Water Density [lbs/ft" + cubed + "]", "Water Weight [kN/m" + cubed + "]", num(62.4, "0.00"),
         num(9.81, "0.00"), "water_density", "#,##0.00"},
        {9, "Frame2", length, lengthM, num(116.1, "0.0"), num(116.1 * m, "0.0"), "m_length_a_b", "#,##0.0"},
        {10, "Frame2", angle, angle, num(20, "0.0"), num(20, "0.0"), "inclination_a_b", "#,##0.0"},
        {11, "Frame4", length, lengthM, num(349.1, "0.0"), num(349.1 * m, "0.0"), "m_length_b_c", "#,##0.0"},
        {12, "Frame4", half, half, num(10, "0.0"), num(10, "0.0"), "inclination_b_c", "#,##0.0"},
        {13, "Frame4", radius, radiusM, num(1000, "0.0"), num(1000 * m, "0.0"), "radius_1", "#,##0.0"},
        {14, "Frame5", length, lengthM, num(500.3, "0.0"), num(500.3 * m, "0.0"), "m_length_c_d", "#,##0.0"},
        {15, "Frame6", length, lengthM, num(293.2, "0.0"), num(293.2 * m, "0.0"), "m_length_d_e", "#,##0.0"},
        {16, "Frame6", half, half, num(7, "0.0"), num(7, "0.0"), "inclination_d_e", "#,##0.0"},
        {17, "Frame6", radius, radiusM, num(1200, "0.0"), num(1200 * m, "0.0"), "radius_2", "#,##0.0"},
        {18, "Frame7", length, lengthM, num(266.2, "0.0"), num(266.2 * m, "0.0"), "m_length_e_f", "#,##0.0"},
        {19, "Frame7", angle, angle, num(14, "0.0"), num(14, "0.0"), "inclination_e_f", "#,##0.0"},
    };
}

struct ResultRow {
    int box;
    const char *frame;
    const char *english;
    const char *metric;
    const char *englishMask;
    const char *metricMask;
    double metricFactor;
};

constexpr double kWeight = 0.01459, kVolume = 929, kForce = 0.0044482216;

// Captions, masks and Metric factors of boxes 20 to 48.
const QList<ResultRow> &resultRows()
{
    static const QList<ResultRow> rows = [] {
        QList<ResultRow> r{
            {20, "Frame9", "Pipe Weight in Air [lbs/ft]", "Pipe Weight in Air [kN/m]", "#,##0.00", "#,##0.000", kWeight},
            {21, "Frame9", "Pipe Exterior Volume [ft\xC2\xB3/ft]", "Pipe Exterior Volume [cm\xC2\xB3/cm]", "#,##0.00",
             "#,##0.00", kVolume},
            {22, "Frame9", "Pipe Interior Volume [ft\xC2\xB3/ft]", "Pipe Interior Volume [cm\xC2\xB3/cm]", "#,##0.00",
             "#,##0.00", kVolume},
            {23, "Frame9", "Weight of Water [lbs/ft]", "Weight of Water [kN/m]", "#,##0.00", "#,##0.00", kWeight},
            {24, "Frame9", "Displaced Mud Weight [lbs/ft]", "Displaced Mud Weight [kN/m]", "#,##0.00", "#,##0.000", kWeight},
            {25, "Frame9", "Effective Weight of Pipe [lbs/ft]", "Effective Weight of Pipe [kN/m]", "#,##0.000", "#,##0.000",
             kWeight},
        };
        // Each section's forces under its frame: straight sections friction, drag, tension
        // and pull load; curved ones the normal force first.
        const struct {
            int first;
            const char *frame;
            bool curved;
        } sections[] = {{26, "Frame11", false}, {30, "Frame12", true}, {35, "Frame13", false},
                        {39, "Frame14", true}, {44, "Frame15", false}};
        for (const auto &s : sections) {
            QList<QPair<const char *, const char *>> names;
            if (s.curved)
                names << qMakePair("Normal Force [lbs]", "Normal Force [kN]");
            names << qMakePair("Friction from Soil [lbs]", "Friction from Soil [kN]")
                  << qMakePair("Drag Forces from Mud [lbs]", "Drag Forces from Mud [kN]")
                  << qMakePair("Tension on Section [lbs]", "Tension on Section [kN]")
                  << qMakePair("Cumulative Pull Load [lbs]", "Cumulative Pull Load [kN]");
            int box = s.first;
            for (const auto &[english, metric] : names)
                r << ResultRow{box++, s.frame, english, metric, "#,###", "#,###.0", kForce};
        }
        r << ResultRow{48, "", "Total Pull Force [lbs]", "Total Pull Force [kN]", "#,###", "#,###.0", kForce};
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

CalculatorSpec makeSpec()
{
    CalculatorSpec s;
    s.formId = QStringLiteral("frmHDD");
    s.title = QStringLiteral("Installation of Steel Vuzarizos by HDD - Pull Force and Installation Stress Analysis");
    s.topTwips = 0;
    s.table = QStringLiteral("pipe_hdd");
    s.pages = pageCaptions;
    s.resultsPage = hdd::kResultsPage;
    // Only the inputs are stored: a reopened project is calculated again before its
    // results, report or Save are offered.
    s.storesInputsOnly = true;
    s.calculateButton = QStringLiteral("Command2");
    s.reportButton = QStringLiteral("Command4");
    s.saveButton = QStringLiteral("Command3");
    // The framework's two frames are the window's Frame1 (mud and soil) and Frame9 (weights).
    s.resultsFrameName = QStringLiteral("Frame9");
    s.resultsFrameCaption.clear();
    s.frames = {{QStringLiteral("Frame3"), QString()},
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
        BoxSpec b = withDefaults(makeBox(in.box, in.english, in.metric, QLatin1String(in.column),
                                         QLatin1String(in.restoreMask)),
                                 in.englishDefault, in.metricDefault);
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
            water.englishDefault = water.metricDefault = DefaultValue::number(1, {}); // "No"
            water.page = pageCaptions[0];
            water.frame = QStringLiteral("Frame1");
            s.boxes << water;
        }
    }
    for (const ResultRow &r : resultRows()) {
        BoxSpec b = makeBox(r.box, QString::fromUtf8(r.english), QString::fromUtf8(r.metric));
        b.result = true;
        b.resultMaskEnglish = QLatin1String(r.englishMask);
        b.resultMaskMetric = QLatin1String(r.metricMask);
        b.page = pageCaptions[2];
        b.frame = QLatin1String(r.frame);
        s.boxes << b;
        s.resultBoxes << r.box;
    }
    // 1 when the pipe is filled with water, 0 when not (the option's order is the reverse).
    s.extraColumns << ExtraColumn{QStringLiteral("option_water"), ColumnKind::Integer};
    s.report = pullForceReport();
    return s;
}

} // namespace

double hdd::resultMetricFactor(int box)
{
    for (const ResultRow &r : resultRows())
        if (r.box == box)
            return r.metricFactor;
    return 1;
}

const CalculatorSpec &hddSpec()
{
    static const CalculatorSpec spec = makeSpec();
    return spec;
}
