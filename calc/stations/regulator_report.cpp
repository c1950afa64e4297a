#include "calc/stations/regulator_report.h"

#include <QLatin1String>
#include <QRect>
#include <tuple>

#include "calc/stations/regulator_description.h"

namespace stations {

namespace {

// One printed line: its box, the layout's caption and value items, their names Label<n> and
// Field<n>, and where both stand.
struct Line {
    int box;
    int captionItem;
    int valueItem;
    int label;
    int field;
    QRect caption;
    QRect value;
};

// The design factors and the regulator's data, left column; the runs' velocity, SMYS and joint
// factor, right column.
const Line DataLines[] = {
    {DesignFactorRow, 4019, 4020, 35, 1, {1440, 3960, 3600, 270}, {5040, 3960, 900, 270}},
    {TemperatureFactorRow, 4021, 4025, 36, 2, {1440, 4320, 3600, 270}, {5040, 4320, 900, 270}},
    {InletPressure, 4022, 4026, 37, 3, {1440, 4680, 3600, 270}, {5040, 4680, 900, 270}},
    {OutletPressure, 4023, 4027, 38, 4, {1440, 5040, 3600, 270}, {5040, 5040, 900, 270}},
    {FlowRate, 4024, 4028, 39, 5, {1440, 5400, 3600, 270}, {5040, 5400, 900, 270}},
    {SpecificGravity, 4029, 4031, 40, 6, {1440, 5760, 3600, 270}, {5040, 5760, 900, 270}},
    {FlowingTemperature, 4030, 4032, 41, 7, {1440, 6120, 3600, 270}, {5040, 6120, 900, 270}},
    {RecoveryCoefficient, 4033, 4035, 42, 8, {1440, 6480, 3600, 270}, {5040, 6480, 900, 270}},
    {CapacityFactor, 4034, 4036, 43, 9, {1440, 6840, 3600, 270}, {5040, 6840, 900, 270}},
    {UpstreamRun + RunVelocity, 4037, 4043, 44, 10, {6210, 4320, 3510, 270}, {9720, 4320, 900, 270}},
    {UpstreamRun + RunSmys, 4038, 4044, 45, 11, {6210, 4680, 4230, 270}, {10440, 4680, 900, 270}},
    {UpstreamRun + RunJointFactor, 4039, 4045, 46, 12, {6210, 5040, 3510, 270}, {9720, 5040, 900, 270}},
    {DownstreamRun + RunVelocity, 4040, 4046, 47, 13, {6210, 5760, 3510, 270}, {9720, 5760, 900, 270}},
    {DownstreamRun + RunSmys, 4041, 4047, 48, 14, {6210, 6120, 4230, 270}, {10440, 6120, 900, 270}},
    {DownstreamRun + RunJointFactor, 4042, 4048, 49, 15, {6210, 6480, 3510, 270}, {9720, 6480, 900, 270}},
};

// The results: the regulator's, then each run's.
const Line ResultLines[] = {
    {Cg, 4049, 4058, 50, 16, {1440, 8280, 4320, 270}, {5760, 8280, 1080, 270}},
    {Cgr, 4050, 4059, 51, 17, {1440, 8640, 4320, 270}, {5760, 8640, 1080, 270}},
    {FlowConditionRow, 4051, 4060, 52, 18, {1440, 9000, 4320, 270}, {5760, 9000, 2790, 270}},
    {UpstreamRun + RunInsideDiameter, 4052, 4061, 53, 19, {1440, 9720, 4320, 270}, {5760, 9720, 900, 270}},
    {UpstreamRun + RunWall, 4053, 4062, 54, 20, {1440, 10080, 4320, 270}, {5760, 10080, 900, 270}},
    {UpstreamRun + RunOutsideDiameter, 4054, 4063, 55, 21, {1440, 10440, 4320, 270}, {5760, 10440, 900, 270}},
    {DownstreamRun + RunInsideDiameter, 4055, 4064, 56, 22, {1440, 11250, 4320, 270}, {5760, 11250, 900, 270}},
    {DownstreamRun + RunWall, 4056, 4065, 57, 23, {1440, 11610, 4320, 270}, {5760, 11610, 900, 270}},
    {DownstreamRun + RunOutsideDiameter, 4057, 4066, 58, 24, {1440, 11970, 4320, 270}, {5760, 11970, 900, 270}},
};

ReportRow rowOf(const Line &l)
{
    ReportRow r;
    r.box = l.box;
    r.captionItem = l.captionItem;
    r.valueItem = l.valueItem;
    r.top = l.caption.top();
    r.captionName = QStringLiteral("Label%1").arg(l.label);
    r.valueName = QStringLiteral("Field%1").arg(l.field);
    r.captionBox = l.caption;
    r.valueBox = l.value;
    return r;
}

} // namespace

ReportSpec regulatorReport()
{
    ReportSpec r;
    r.layoutName = QStringLiteral("rptRegulatorSizing");
    r.title = QStringLiteral("Regulator and Piping Sizing");
    r.reference = QStringLiteral("Reference: ASME B31.8, Natural Gas Measurement & Control");
    r.titleItem = 4017;
    r.sectionItem = 4016;
    r.resultsItem = 4018;
    r.resultsTop = 7650;
    r.titleWidth = 6750;
    r.projectNameItem = 4069;
    r.locationItem = 4070;
    r.dateItem = 4071;
    r.notesItem = 4072;
    r.referencesItem = 4073;
    r.userNameItem = 4074;
    r.line7Item = 4075;
    r.revisionItem = 4076;
    r.revisionName = QStringLiteral("Label61");
    r.notesBox = {1440, 12420, 8640, 900};
    r.referencesBox = {1440, 13500, 8640, 630};
    r.revisionBox = {9720, 14400, 1620, 270};
    for (const Line &l : DataLines)
        r.rows << rowOf(l);
    // The two run headings are layout text: two labels that print no box.
    for (const auto &[item, name, top, text] :
         {std::tuple{4067, "Label59", 3960, "Upstream Pipe:"}, std::tuple{4068, "Label60", 5400, "Downstream Pipe:"}}) {
        ReportRow heading;
        heading.box = RunHeadings;
        heading.captionItem = item;
        heading.valueItem = 0;
        heading.top = top;
        heading.captionName = QLatin1String(name);
        heading.captionBox = {6210, top, 2430, 270};
        heading.captionText = QLatin1String(text);
        r.rows << heading;
    }
    for (const Line &l : ResultLines)
        r.rows << rowOf(l);
    return r;
}

} // namespace stations
