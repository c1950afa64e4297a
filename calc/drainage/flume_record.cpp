#include "calc/drainage/flume_record.h"

#include <QRect>

#include "calc/drainage/flume_components.h"
#include "calc/drainage/flume_description.h"
#include "calc/drainage/flume_formulas.h"

namespace flume {

void addComponents(CalculatorSpec &s)
{
    ComponentSpec grid;
    grid.kind = FlumeRunoffGridKind;
    // The land areas grid keeps its cells, row by row: conditions, C, A and C*A.
    for (int r = 1; r <= drainage::LandAreas; ++r)
        grid.columns << ExtraColumn{QStringLiteral("land_conditions_%1").arg(r), ColumnKind::Text}
                     << ExtraColumn{QStringLiteral("c_%1").arg(r), ColumnKind::Double}
                     << ExtraColumn{QStringLiteral("a_%1").arg(r), ColumnKind::Double}
                     << ExtraColumn{QStringLiteral("ca_%1").arg(r), ColumnKind::Double};
    ComponentSpec reference;
    reference.kind = RunoffReferenceKind;
    ComponentSpec sketch;
    sketch.kind = ChannelSketchKind;
    s.components = {grid, reference, sketch};
}

void addRecord(CalculatorSpec &s)
{
    // The project record: every box by its column, with the mask it comes back through.
    struct Stored {
        int row;
        const char *column;
        const char *mask;
    };
    static const Stored stored[] = {
        {Bottom, "bottom_width", "#,##0.0"}, {LeftSide, "south_slope", "#,##0.0"}, {RightSide, "north_slope", "0.0"},
        {FullDepth, "channel_depth", "#,##0.0"}, {Area, "Area", "#,##0.0"}, {Perimeter, "wetted_perimeter", "#,##0.0"},
        {MaterialList, "cbo1_index", nullptr}, {Basic, "basic_roughness_coefficient", "#,##0.000"},
        {IrregularityList, "cbo2_index", nullptr}, {Irregularity, "modifier_irregularity", "#,##0.000"},
        {VariationList, "cbo3_index", nullptr}, {Variation, "modifier_variations", "#,##0.000"},
        {ObstructionList, "cbo5_index", nullptr}, {Obstruction, "modifier_obstructions", "#,##0.000"},
        {VegetationList, "cbo4_index", nullptr}, {Vegetation, "modifier_vegetation", "#,##0.000"},
        {Subtotal, "straight_channel_subtotal", "#,##0.000"}, {Straight, "straight_line_distance", "#,##0.0"},
        {Meandering, "meandering_distance", "#,##0.0"}, {Total, "total_roughness_coefficient", "#,##0.000"},
        {TotalAcres, "totals_1", "#,##0.00"}, {TotalProduct, "totals_2", "#,##0.00"},
        {Composite, "composite_runoff_coefficient", "#,##0.00"}, {TravelLength, "max_length_of_travel", "#,##0.00"},
        {RemoteHeight, "height_of_remote_point", "#,##0.00"}, {Concentration, "time_of_concentration", "#,##0.00"},
        {TwoYearIntensity, "rainfall_2", "#,##0.00"}, {TenYearIntensity, "rainfall_10", "#,##0.00"},
        {TwoYearRunoff, "peak_runoff_2", "#,##0.00"}, {TenYearRunoff, "peak_runoff_10", "#,##0.00"},
        {FullBankArea, "flow_area", "#,##0.0"}, {FullBankPerimeter, "wetted_perimeter_2", "#,##0.0"},
        {Slope, "channel_slope", "#,##0.0"}, {Roughness, "mannings_coefficient", "#,##0.000"},
        {FullBankFlow, "full_bank_flow", "#,##0.0"}, {StormFlow, "storm_flow", "#,##0.00"},
        {DesignDepth, "design_depth_of_flow", "#,##0.0"}, {Tractive, "tractive_shear_stress", "#,##0.0"},
        {AssumedVelocity, "assumed_velocity", "#,##0.0"}, {ContinuityArea, "flow_area_equation", "#,##0.0"},
        {LiningBottom, "bottom_width_proposed", "#,##0.0"}, {LiningLeft, "left_side_slope", "#,##0.0"},
        {LiningRight, "right_side_slope", "#,##0.0"}, {Depth, "depth_of_flow", "#,##0.0"},
        {DepthArea, "calculated_depth_of_flow", "#,##0.0"}, {DepthPerimeter, "wetted_perimeter_3", "#,##0.0"},
        {Radius, "hydraulic_radius", "#,##0.0"}, {SlopeShown, "channel_slope_2", "#,##0.0"},
        {LiningRoughness, "n_coefficient", "#,##0.0"}, {LiningList, "cbo6_index", nullptr},
        {Velocity, "design_velocity", "#,##0.0"}, {RequiredArea, "flume_pipe_area", "#,##0.00"}};
    for (const Stored &st : stored)
        for (BoxSpec &b : s.boxes)
            if (b.index == st.row) {
                b.column = QLatin1String(st.column);
                b.kind = st.mask ? ColumnKind::Double : ColumnKind::Integer;
                b.restoreMask = st.mask ? QLatin1String(st.mask) : QString();
            }
    // Save asks for the project name and location, the channel and its n, both peak
    // runoffs and the lining's results; the date and every other box may stay empty.
    s.saveRules.requiredHeader = {0, 1};
    s.saveRules.emptyHeader.page = 0;
    s.saveRules.emptyHeader.focus = SaveRules::HeaderFocus::EmptyBox;
    s.requiredBoxes = {Bottom, LeftSide, RightSide, FullDepth, Area, Perimeter, Total, TwoYearRunoff, TenYearRunoff,
                       Velocity, RequiredArea};
    // The channel's boxes are asked for on the first page, with the focus in them; its n and
    // the 2-year runoff bring their pages to the front (the window does that); the later
    // results where the engineer stands.
    s.saveRules.focusOnEmpty.afterMessage = {Bottom, LeftSide, RightSide, FullDepth, Area, Perimeter};
    // The picks write their boxes: they come back first, so a typed modifier or lining n stays.
    s.restoreRules.picksFirst = true;

}

void addReport(CalculatorSpec &s)
{
    // The report: the channel, runoff, flow conditions and tractive force down the left; the
    // roughness and the lining design down the right, each box's caption and text, under
    // the layout's own item numbers and names.
    ReportSpec &r = s.report;
    r.layoutName = QStringLiteral("rptFlumeDesign");
    r.title = QStringLiteral("Flume Design - Rational Method");
    r.titleBox = {1170, 1890, 7920, 360};
    r.reference = QStringLiteral("Reference: FHWA-HEC 15");
    r.sectionCaption = QStringLiteral("CHANNEL GEOMETRY CALCULATION:");
    r.sectionBox = {1170, 2430, 4500, 270};
    r.resultsCaption = QStringLiteral("ROUGHNESS COEFFICIENT CALCULATION:");
    r.resultsBox = {5760, 2430, 5400, 270};
    r.projectNameItem = 4029;
    r.locationItem = 4030;
    r.dateItem = 4031;
    r.notesItem = 4032;
    r.referencesItem = 4033;
    r.userNameItem = 4034;
    r.line7Item = 4120;
    r.revisionItem = 4121;
    r.revisionName = QStringLiteral("Label86");
    r.revisionBox = {9810, 14400, 1440, 270};
    r.notesBox = {1170, 13230, 7920, 450};
    r.referencesBox = {1170, 13770, 7920, 360};
    r.captions = {ReportCaption{4056, QStringLiteral("Label51"), QStringLiteral("RUNOFF CALCULATION:"), {1170, 5040, 4500, 270}},
                  ReportCaption{4073, QStringLiteral("Label60"), QStringLiteral("FLOW CONDITIONS:"), {1170, 8370, 4590, 270}},
                  ReportCaption{4088, QStringLiteral("Label69"), QStringLiteral("TRACTIVE FORCE - HEC 15 METHOD:"),
                                {1170, 11700, 4590, 270}},
                  ReportCaption{4093, QStringLiteral("Label72"), QStringLiteral("DESIGN CALCULATION:"), {5760, 6840, 5490, 270}}};
    // Caption item and name, value item (0: a line alone) and the places of both.
    struct Line {
        int box;
        int captionItem;
        int captionLabel;
        int valueItem;
        int valueField;
        int top;
        int captionLeft;
        int captionWidth;
        int valueLeft;
        int valueWidth;
    };
    static const Line lines[] = {
        {Bottom, 4019, 35, 4020, 1, 2880, 1170, 3420, 4590, 1080},
        {LeftSide, 4021, 36, 4025, 2, 3240, 1170, 3420, 4590, 1080},
        {RightSide, 4022, 37, 4026, 3, 3600, 1170, 3420, 4590, 1080},
        {FullDepth, 4023, 38, 4027, 4, 3960, 1170, 3420, 4590, 1080},
        {Area, 4024, 39, 4028, 5, 4320, 1170, 3420, 4590, 1080},
        {Perimeter, 4035, 40, 4036, 6, 4680, 1170, 3420, 4590, 1080},
        {Basic, 4037, 41, 4038, 7, 2880, 5760, 4680, 10440, 900},
        {Irregularity, 4039, 42, 4040, 8, 3240, 5760, 4680, 10440, 900},
        {Variation, 4041, 43, 4042, 9, 3600, 5760, 4680, 10440, 900},
        {Obstruction, 4043, 44, 4044, 10, 3960, 5760, 4680, 10440, 900},
        {Vegetation, 4045, 45, 4048, 11, 4320, 5760, 4680, 10440, 900},
        {Subtotal, 4046, 46, 4051, 12, 4680, 5760, 3240, 9000, 1170},
        {Straight, 4047, 47, 4052, 13, 5040, 5760, 3240, 9000, 1170},
        {Meandering, 4049, 48, 4053, 14, 5400, 5760, 3240, 9000, 1170},
        {MeanderText, 4050, 49, 0, 0, 5760, 5760, 5490, 0, 0},
        {Total, 4055, 50, 4054, 15, 6300, 5760, 4320, 10080, 1170},
        {Composite, 4057, 52, 4058, 16, 5400, 1170, 3420, 4590, 1080},
        {TravelLength, 4059, 53, 4060, 17, 5760, 1170, 3420, 4590, 1080},
        {RemoteHeight, 4061, 54, 4067, 18, 6120, 1170, 3420, 4590, 1080},
        {Concentration, 4062, 55, 4068, 19, 6480, 1170, 3420, 4590, 1080},
        {TwoYearIntensity, 4063, 56, 4069, 20, 6840, 1170, 3420, 4590, 1080},
        {TenYearIntensity, 4064, 57, 4070, 21, 7200, 1170, 3420, 4590, 1080},
        {TwoYearRunoff, 4065, 58, 4071, 22, 7560, 1170, 3420, 4590, 1080},
        {TenYearRunoff, 4066, 59, 4072, 23, 7920, 1170, 3420, 4590, 1080},
        {FullBankArea, 4074, 61, 4082, 24, 8730, 1170, 3420, 4590, 1080},
        {FullBankPerimeter, 4075, 62, 4083, 25, 9090, 1170, 3420, 4590, 1080},
        {Slope, 4076, 63, 4084, 26, 9450, 1170, 3420, 4590, 1080},
        {Roughness, 4077, 64, 4085, 27, 9810, 1170, 3420, 4590, 1080},
        {FullBankFlow, 4078, 65, 4086, 28, 10170, 1170, 3420, 4590, 1080},
        {StormOption, 4079, 66, 0, 0, 10530, 1170, 4590, 0, 0},
        {StormFlow, 4080, 67, 4087, 29, 10890, 1170, 3420, 4590, 1080},
        {Basis, 4081, 68, 0, 0, 11250, 1170, 4590, 0, 0},
        {DesignDepth, 4089, 70, 4091, 30, 12060, 1170, 3420, 4590, 1170},
        {Tractive, 4090, 71, 4092, 31, 12420, 1170, 3420, 4590, 1170},
        {AssumedVelocity, 4094, 73, 4107, 32, 7200, 5760, 4320, 10080, 1170},
        {ContinuityArea, 4095, 74, 4108, 33, 7560, 5760, 4320, 10080, 1170},
        {LiningBottom, 4096, 75, 4109, 34, 7920, 5760, 4320, 10080, 1170},
        {LiningLeft, 4097, 76, 4110, 35, 8280, 5760, 4320, 10080, 1170},
        {LiningRight, 4098, 77, 4111, 36, 8640, 5760, 4320, 10080, 1170},
        {Depth, 4099, 78, 4112, 37, 9000, 5760, 4320, 10080, 1170},
        {DepthArea, 4100, 79, 4113, 38, 9360, 5760, 4320, 10080, 1170},
        {DepthPerimeter, 4101, 80, 4114, 39, 9720, 5760, 4320, 10080, 1170},
        {Radius, 4102, 81, 4115, 40, 10080, 5760, 4320, 10080, 1170},
        {SlopeShown, 4103, 82, 4116, 41, 10440, 5760, 4320, 10080, 1170},
        {LiningRoughness, 4104, 83, 4117, 42, 10800, 5760, 4320, 10080, 1170},
        {Velocity, 4105, 84, 4118, 43, 11250, 5760, 4590, 10350, 900},
        {RequiredArea, 4106, 85, 4119, 44, 11610, 5760, 4590, 10350, 900},
    };
    // The right column's values line up on one x, where the roughness values stand: a value
    // column staggered row by row reads as a column of captions.
    constexpr int rightCaptions = 5760, rightValues = 10440, rightValueWidth = 900;
    for (const Line &l : lines) {
        ReportRow row;
        row.box = l.box;
        row.top = l.top;
        row.captionItem = l.captionItem;
        row.captionName = QStringLiteral("Label%1").arg(l.captionLabel);
        // The meander sentence may take two lines.
        row.captionBox = {l.captionLeft, l.top, l.captionWidth, l.box == MeanderText ? 450 : 270};
        row.valueItem = l.valueItem;
        row.captionOnly = l.valueItem == 0;
        if (l.valueItem != 0) {
            row.valueName = QStringLiteral("Field%1").arg(l.valueField);
            row.valueBox = l.captionLeft == rightCaptions ? QRect{rightValues, l.top, rightValueWidth, 270}
                                                          : QRect{l.valueLeft, l.top, l.valueWidth, 270};
        }
        r.rows << row;
    }
}

} // namespace flume
