#include "calc/drainage/flume_description.h"

#include "calc/drainage/flume_calculations.h"

#include <limits>

#include "calc/drainage/flume_formulas.h"
#include "calc/drainage/flume_record.h"
#include "description/formula.h"
#include "framework/calculator_window.h"
#include "math/checked.h"
#include "framework/number_format.h"

namespace {

using namespace flume;

const QString RoughnessPage = QStringLiteral("1. Estimation of Roughness Coefficient - n");
const QString RunoffPage = QStringLiteral("2. Rational Method for Runoff Calculation");
const QString LiningPage = QStringLiteral("3. Channel, Stabilization Design and Stream Crossing Design");
// What the lining design is based on: the full bank flow, or the storm picked where the bank
// holds more than it.
const QStringList DesignBases = {QStringLiteral("Channel Lining Design Will Be Based Full Bank Flow."),
                                 QStringLiteral("Channel Lining Design Will Be Based on 10 Year Flow."),
                                 QStringLiteral("Channel Lining Design Will Be Based on 2 Year Flow.")};
const QChar Squared(0xB2);
const QString Cube(QChar(0xB3));
const QString AreaUnit = QStringLiteral(" [ft") + Squared + QLatin1Char(']');
using K = Quantity::Kind;
const Domain Positive = Domain::positive();
const Domain NonNegative = Domain::nonNegative();
// Side slopes are rise over run, the channel's slope fall over run: ratios of lengths.
const Quantity SlopeRatio = quantity::sameIn(K::Ratio);
// Manning's n and the parts Cowan's method builds it of.
const QString ManningsN = QStringLiteral("Manning's roughness n of a channel or a lining, or a part of it by Cowan's "
                                         "method: 0 to 0.2 in the method's tables, with no bound of its own");
// ft3 of water a second and ft² of a cross section, against the day and the in² their ceilings are in.
const Quantity WaterFlow = workedIn(quantity::sameIn(K::FlowRate), UnitFactors::SecondsPerDay);
const Quantity AreaFt2 = workedIn(quantity::sameIn(K::Area), UnitFactors::In2PerFt2);

// The frames the rows stand in: the channel geometry with its results, and Manning's n with
// its small frames and the meander, on the first page; the runoff inputs under the runoff
// grid and the peak runoffs on the second; the flow conditions, the lining, its results and
// the tractive force on the third. The grid's totals stand in none, on their own line.
const QString ChannelFrame = QStringLiteral("Frame1");
const QString ChannelResultsFrame = QStringLiteral("Frame3(0)"); // caption-less, under the channel's inputs
const QString ManningFrame = QStringLiteral("Frame2");
const QString MeanderFrame = QStringLiteral("Frame9");
const QString RunoffFrame = QStringLiteral("FrameRunoff"); // caption-less
const QString PeakRunoffFrame = QStringLiteral("Frame10");
const QString FlowFrame = QStringLiteral("Frame12");
const QString LiningFrame = QStringLiteral("Frame13");
const QString LiningResultsFrame = QStringLiteral("Frame16");
const QString TractiveFrame = QStringLiteral("Frame15");
// The small frame of each roughness list and the box it fills, with the box whose caption it takes.
const std::pair<int, const char *> RoughnessFrames[] = {
    {Basic, "Frame4"}, {Irregularity, "Frame5"}, {Variation, "Frame6"}, {Obstruction, "Frame8"}, {Vegetation, "Frame7"}};

// A row of this window: its control and caption by name, on its page and in its frame.
BoxSpec row(int index, const QString &id, const QString &control, const QString &captionControl, const QString &caption,
            const QString &page, const QString &frame, const Quantity &q, const Domain &domain = {})
{
    BoxSpec b = inputRow(index, id, caption, caption, q);
    b.control = control;
    b.captionControl = captionControl;
    b.page = page;
    b.frame = frame;
    b.domain = domain;
    if (q.kind == K::Ratio) // a slope: a rise over its run, in feet of each, with no bound of its own
        b.checkedAs.broadKindBecause = QStringLiteral("a slope is a rise over its run in feet: no kind bounds it");
    return b;
}

// A roughness list and the modifier box it fills or empties, side by side in their small frame
// under the box's caption; the list, showing no caption, is named by what it picks (the
// channel's material, a degree of irregularity, ...). The box opens with `opening`.
QList<BoxSpec> roughness(int box, const char *frame, const char *listId, const char *boxId,
                         const QString &listControl, const QString &boxControl, const QString &caption,
                         const QString &picks, const QStringList &items, const char *opening)
{
    BoxSpec list = row(box - 1, QLatin1String(listId), listControl, listControl + QStringLiteral("Caption"), picks,
                       RoughnessPage, QLatin1String(frame), {});
    list.rowKind = RowKind::List;
    list.items = items;
    list.defaults.english = list.defaults.metric = DefaultValue::number(0, {});
    list.beside.row = box;
    list.beside.keepsCaption = true;
    list.beside.inFrame = true;
    BoxSpec modifier = broadKindBecause(row(box, QLatin1String(boxId), boxControl, boxControl + QStringLiteral("Caption"),
                                            caption, RoughnessPage, QLatin1String(frame), quantity::coefficient,
                                            Domain::nonNegative()),
                                        ManningsN);
    modifier.defaults.english = modifier.defaults.metric = DefaultValue::literal(QLatin1String(opening));
    return {list, modifier};
}


CalculatorSpec flumeFrame()
{
    CalculatorSpec s;
    s.formId = FlumeFormId;
    s.title = QStringLiteral("Flume Design");
    s.opening.topTwips = 0;
    s.table = QStringLiteral("flume_design");
    // The design is kept in the English store only (its loader reopens it from there).
    s.alwaysEnglishStore = true;
    s.units.working = UnitSystem::English;
    s.pages = {RoughnessPage, RunoffPage, LiningPage};
    s.buttons.calculate = QStringLiteral("Command4");
    s.buttons.report = QStringLiteral("cmdReport");
    s.buttons.save = QStringLiteral("Command5");
    // Text5(0) is the obstruction modifier and Label5(0) a distance's caption here: the
    // header's captions are Label5(2) to Label5(4), with none for the date.
    s.header.captionNames = {QStringLiteral("Label5(2)"), QStringLiteral("Label5(3)"), QStringLiteral("lblDate"),
                            QStringLiteral("Label5(4)")};
    // Every row but the grid's totals stands in a frame of the list below: the common inputs
    // frame, which a window with pages leaves empty, takes a name no frame on the pages has.
    s.inputsFrame.name = QStringLiteral("Frame0");
    s.frames = {{ChannelFrame, QStringLiteral("Channel Geometry && Calculations:")},
                FrameSpec{.name = ChannelResultsFrame, .place = FrameSpec::Place::WithinFrame, .within = ChannelFrame},
                {ManningFrame, QStringLiteral("Estimation of Manning's n Value - Roughness Coefficient:")},
                {RunoffFrame, QString()},
                FrameSpec{.name = MeanderFrame,
                          .caption = QStringLiteral("Modifier for Roughness Coefficient Due to Meander of the Channel:"),
                          .place = FrameSpec::Place::WithinFrame,
                          .within = ManningFrame},
                {PeakRunoffFrame, QStringLiteral("Peak Runoff Q = CIA:")},
                {FlowFrame, QStringLiteral("Flow Conditions:")},
                {LiningFrame, QStringLiteral("Iterative Procedure for Channel Lining Design Velocity:")},
                {LiningResultsFrame, QStringLiteral("Results:")},
                {TractiveFrame, QStringLiteral("Tractive Force - HEC 15 Method:")}};
    // Each roughness list with its box in a small frame of their own above ns, named by the
    // box's caption.
    for (const auto &[box, frame] : RoughnessFrames)
        s.frames << FrameSpec{.name = QLatin1String(frame), .place = FrameSpec::Place::WithinFrame,
                              .within = ManningFrame, .captionRow = box};
    return s;
}

// The first page: the channel's geometry and Manning's n with its modifiers.
void addRoughnessPage(CalculatorSpec &s)
{
    // The channel's inputs, then its area and wetted perimeter in the frame under them.
    const auto channel = [&](int i, const char *id, const QString &caption, const Quantity &q, const Domain &d,
                             const QString &frame = ChannelFrame) {
        return row(i, QLatin1String(id), QStringLiteral("Text1(%1)").arg(i), QStringLiteral("Label3(%1)").arg(i), caption,
                   RoughnessPage, frame, q, d);
    };
    s.boxes << channel(Bottom, "bottom", QStringLiteral("Bottom Width [ft.]"), quantity::sameIn(K::Length), NonNegative)
            << channel(LeftSide, "leftSide", QStringLiteral("South - Left Side Slope [ft.-rise/ft.-run]"),
                       SlopeRatio, Positive)
            << channel(RightSide, "rightSide", QStringLiteral("North - Right Side Slope [ft.-rise/ft.-run]"),
                       SlopeRatio, Positive)
            << channel(FullDepth, "fullDepth", QStringLiteral("Full Channel Depth of Flow [ft.]"),
                       quantity::sameIn(K::Depth), NonNegative)
            << asResult(channel(Area, "area", QStringLiteral("Area [ft") + Squared + QLatin1Char(']'),
                                AreaFt2, NonNegative, ChannelResultsFrame),
                        QStringLiteral("###,###.#"))
            << asResult(channel(Perimeter, "perimeter", QStringLiteral("Wetted Perimeter [ft.]"),
                                quantity::sameIn(K::Length), NonNegative, ChannelResultsFrame),
                        QStringLiteral("###,###.#"));
    s.boxes << roughness(Basic, "Frame4", "material", "basic", QStringLiteral("Combo1"), QStringLiteral("Text2"),
                         QStringLiteral("Basic Value of Roughness Coefficient for Channel Materials -   n"),
                         QStringLiteral("Channel material"),
                         {QStringLiteral("Channels in earth"), QStringLiteral("Channels in fine gravel"),
                          QStringLiteral("Channels cut into rock"), QStringLiteral("Channels in coarse gravel")},
                         "0.02")
            << roughness(Irregularity, "Frame5", "irregularityList", "irregularity", QStringLiteral("Combo2"),
                         QStringLiteral("Text3"),
                         QStringLiteral("Modifier  Due to Surface Irregularity of Channel:"),
                         QStringLiteral("Degree of surface irregularity"),
                         {QStringLiteral("Smooth - The best obtainable for the materials"),
                          QStringLiteral("Minor - Well dredged channels; slightly eroded"),
                          QStringLiteral("Moderate - Fair to poorly dredged channels"),
                          QStringLiteral("Severe - Badly sloughed banks of natural channels")},
                         "0.000")
            << roughness(Variation, "Frame6", "variationList", "variation", QStringLiteral("Combo3"),
                         QStringLiteral("Text4"),
                         QStringLiteral("Modifier  Due to Variations of Channel Cross Section:"),
                         QStringLiteral("Variations of the cross section"),
                         {QStringLiteral("Changes in size or shape occuring gradually"),
                          QStringLiteral("Large or small sections alternating ocassionally"),
                          QStringLiteral("Large or small sections alternating frequently")},
                         "0.000")
            << roughness(Obstruction, "Frame8", "obstructionList", "obstruction", QStringLiteral("Combo5"),
                         QStringLiteral("Text5(0)"),
                         QStringLiteral("Modifier  Due to Obstructions in the Channel:"),
                         QStringLiteral("Obstructions"),
                         {QStringLiteral("Negligible"), QStringLiteral("Minor - Select and enter value from 0.010 - 0.015"),
                          QStringLiteral("Appreciable - Select and enter value from 0.020 - 0.030"),
                          QStringLiteral("Severe - Select and enter value from 0.010 - 0.015")},
                         "0.000");
    QList<BoxSpec> vegetation =
        roughness(Vegetation, "Frame7", "vegetationList", "vegetation", QStringLiteral("Combo4"), QStringLiteral("Text6"),
                  QStringLiteral("Modifier  Due to Vegetation in the Channel:"),
                         QStringLiteral("Vegetation"),
                  {QStringLiteral("Low Effect - Select and enter value from 0.005 - 0.010"),
                   QStringLiteral("Medium Effect - Select and enter value from 0.010 - 0.025"),
                   QStringLiteral("High Effect - Select and enter value from 0.025 - 0.050"),
                   QStringLiteral("Very high Effect - Select and enter value from 0.050 - 0.100")},
                  "0.000");
    // The vegetation list may be typed into: typed text picks no entry and is kept as -1.
    vegetation[0].takesTyping = true;
    vegetation[0].storedPick.whenNone = -1;
    s.boxes << vegetation
            << broadKindBecause(asResult(row(Subtotal, QStringLiteral("subtotal"), QStringLiteral("Text7"),
                                             QStringLiteral("Label4(0)"), QStringLiteral("Straight Channel Subtotal - ns"),
                                             RoughnessPage, ManningFrame, quantity::coefficient),
                                         QStringLiteral("0.000")),
                                ManningsN)
            << row(Straight, QStringLiteral("straight"), QStringLiteral("Text8"), QStringLiteral("Label5(0)"),
                   QStringLiteral("Straight Line Distance [ft.]"), RoughnessPage, MeanderFrame,
                   quantity::sameIn(K::Length), Positive)
            << row(Meandering, QStringLiteral("meandering"), QStringLiteral("Text9"), QStringLiteral("Label6"),
                   QStringLiteral("Meandering Distance [ft.]"), RoughnessPage, MeanderFrame,
                   quantity::sameIn(K::Length), NonNegative);
    // No caption stands beside the meander line or the design basis on screen; these name
    // them for the report's rows.
    BoxSpec meander = row(MeanderText, QStringLiteral("meander"), QStringLiteral("Label7"), QStringLiteral("Label7Caption"),
                          QStringLiteral("Meander Ratio"), RoughnessPage, MeanderFrame, {});
    meander.rowKind = RowKind::Label;
    meander.result = true;
    meander.column = QStringLiteral("meander_ratio"); // the sentence as shown
    meander.kind = ColumnKind::Text;
    s.boxes << meander
            << broadKindBecause(asResult(row(Total, QStringLiteral("total"), QStringLiteral("Text10"), QStringLiteral("Label8"),
                                             QStringLiteral("Total Roughness Coefficient - n"), RoughnessPage,
                                             ManningFrame, quantity::coefficient),
                                         QStringLiteral("0.000")),
                                ManningsN);
}

// The lining page: the flow conditions the first page fills, the lining design and the
// tractive force.
void addLiningPage(CalculatorSpec &s)
{
    // The lining page's flow conditions, which the first page's steps fill.
    const auto flow = [&](int i, const char *id, const QString &caption, const Quantity &q, const Domain &d) {
        return row(i, QLatin1String(id), QStringLiteral("Text12(%1)").arg(i - FullBankArea),
                   QStringLiteral("Label14(%1)").arg(i - FullBankArea), caption, LiningPage, FlowFrame, q, d);
    };
    s.boxes << flow(FullBankArea, "fullBankArea", QStringLiteral("Flow Area [ft") + Squared + QLatin1Char(']'),
                    AreaFt2, Positive)
            << flow(FullBankPerimeter, "fullBankPerimeter", QStringLiteral("Wetted Perimeter [ft.]"),
                    quantity::sameIn(K::Length), Positive)
            << unlimitedBecause(flow(Slope, "slope", QStringLiteral("Channel Slope [ft/ft]"), SlopeRatio, Domain::any()),
                                QStringLiteral("the method checks no sign of the slope: one with no real root in "
                                               "Manning's equation ends the calculation as a numeric fault"))
            << broadKindBecause(flow(Roughness, "roughness", QStringLiteral("Manning's Roughness Coefficient"),
                                     quantity::coefficient, Positive),
                                ManningsN);

    // The lining page's own rows.
    s.boxes << asResult(flow(FullBankFlow, "fullBankFlow", QStringLiteral("Full Bank Flow [ft") + Cube +
                                                                 QStringLiteral("/sec]"),
                             WaterFlow, NonNegative),
                        QStringLiteral("#,##0.##"));
    // The storm the lining is designed for: a peak runoff above zero (none leaves no flow to
    // line the channel for), below the ceiling of any flow.
    BoxSpec storm = flow(StormFlow, "stormFlow", QStringLiteral("10 Year Storm Flow [ft") + Cube + QStringLiteral("/sec]"),
                         WaterFlow, Positive);
    // Filled from the runoff page by the storm picked; read when it holds a number.
    BoxSpec option = row(StormOption, QStringLiteral("storm"), QStringLiteral("Option%1"), QStringLiteral("Frame14Caption"),
                         QStringLiteral("Select the Storm Flow from Rational Method:"), LiningPage, FlowFrame, {});
    option.rowKind = RowKind::OptionGroup;
    option.acrossFrame = true;
    option.items = {QStringLiteral("10 Year Storm Flow"), QStringLiteral("2 Year Storm Flow")};
    option.defaults.english = option.defaults.metric = DefaultValue::number(0, {});
    // Kept as 1 for the 10-year storm, 0 for the 2-year; none stored is the 10-year storm.
    option.column = QStringLiteral("option_storm");
    option.kind = ColumnKind::Integer;
    option.storedPick.values = {1, 0};
    option.storedPick.unknown = 0;
    option.report.caption = QStringLiteral("Method: %2");
    option.report.pickRow = StormOption;
    BoxSpec basis = row(Basis, QStringLiteral("basis"), QStringLiteral("Label14(6)"), QStringLiteral("Label14(6)Caption"),
                        QStringLiteral("Design Basis"), LiningPage, FlowFrame, {});
    basis.rowKind = RowKind::Label;
    basis.result = true;
    // A message line across the frame: its sentence widens no column of boxes, and it keeps
    // room for each basis from the opening, so a calculation moves nothing under it.
    basis.acrossFrame = true;
    basis.shownTexts = DesignBases;
    s.boxes << option << storm << basis;
    // The lining's rows, but for the design velocity and the area it asks for, in the results
    // frame beside them.
    const auto lining = [&](int i, const char *id, const QString &caption, const Quantity &q, const Domain &d,
                            const QString &frame = LiningFrame) {
        return row(i, QLatin1String(id), QStringLiteral("Text13(%1)").arg(i - AssumedVelocity),
                   QStringLiteral("Label16(%1)").arg(i - AssumedVelocity), caption, LiningPage, frame, q, d);
    };
    const auto liningResult = [&](int i, const char *id, const QString &caption, const Quantity &q,
                                  const QString &frame = LiningFrame) {
        return asResult(lining(i, id, caption, q, Domain::any(), frame), QStringLiteral("#,##0.##"));
    };
    s.boxes << lining(AssumedVelocity, "assumedVelocity", QStringLiteral("Assumed Velocity [ft./sec]"),
                      quantity::sameIn(K::Velocity), Positive)
            << liningResult(ContinuityArea, "continuityArea", QStringLiteral("Flow Area Based on Continuity Equation") + AreaUnit,
                            AreaFt2)
            << lining(LiningBottom, "liningBottom", QStringLiteral("Bottom Width - Proposed [ft.]"),
                      quantity::sameIn(K::Length), NonNegative)
            << lining(LiningLeft, "liningLeft", QStringLiteral("South (Left) Side Slope - Proposed [ft.-rise/ft.-run]"),
                      SlopeRatio, Positive)
            << lining(LiningRight, "liningRight", QStringLiteral("North (Right) Side Slope - Proposed [ft.-rise/ft.-run]"),
                      SlopeRatio, Positive)
            << lining(Depth, "depth", QStringLiteral("Depth of Flow [ft.]"), quantity::sameIn(K::Depth), NonNegative)
            << liningResult(DepthArea, "depthArea", QStringLiteral("Area Based on Calculated Depth of Flow") + AreaUnit,
                            AreaFt2)
            << liningResult(DepthPerimeter, "depthPerimeter", QStringLiteral("Wetted Perimeter [ft.]"),
                            quantity::sameIn(K::Length))
            << liningResult(Radius, "radius", QStringLiteral("Hydraulic Radius [ft.]"), quantity::sameIn(K::Length))
            << liningResult(SlopeShown, "slopeShown", QStringLiteral("Channel Slope [ft./ft.]"), SlopeRatio);
    // The lining list stands beside the lining's n with no caption shown: it picks the lining.
    BoxSpec liningList = row(LiningList, QStringLiteral("liningList"), QStringLiteral("Combo6"),
                             QStringLiteral("Combo6Caption"), QStringLiteral("Proposed lining"), LiningPage, LiningFrame,
                             {});
    liningList.rowKind = RowKind::List;
    liningList.items = {QStringLiteral("Asphaltic concrete, machine placed"), QStringLiteral("Asphalt, exposed prefabricated"),
                        QStringLiteral("Concrete"), QStringLiteral("Metal, corrugated"), QStringLiteral("Plastic"),
                        QStringLiteral("Shotcrete"), QStringLiteral("Gabion"), QStringLiteral("Earth"),
                        QStringLiteral("Erosion Control Blankets")};
    liningList.beside.row = LiningRoughness;
    liningList.beside.keepsCaption = true;
    liningList.beside.inFrame = true;
    liningList.width = 260;
    liningList.defaults.english = liningList.defaults.metric = DefaultValue::number(0, {});
    BoxSpec liningRoughness = lining(LiningRoughness, "liningRoughness",
                                     QStringLiteral("Select Manning's Coefficient n for Proposed Lining"),
                                     quantity::coefficient, Positive);
    // The report names the lining's n without the window's prompt to select it.
    liningRoughness.report.caption = QStringLiteral("Manning's Coefficient for Proposed Lining");
    liningRoughness = broadKindBecause(liningRoughness, ManningsN);
    // The flow area the lining asks for, Qd / V: zero or more, as a requirement is; never negative.
    const BoxSpec requiredArea = withDomain(liningResult(RequiredArea, "requiredArea",
                                                         QStringLiteral("Required Area for Flume Pipe") + AreaUnit,
                                                         quantity::requirement(AreaFt2), LiningResultsFrame),
                                            Domain{});
    s.boxes << liningList << liningRoughness
            << liningResult(Velocity, "velocity", QStringLiteral("Design Velocity from Manning's Equation [ft./sec]"),
                            quantity::sameIn(K::Velocity), LiningResultsFrame)
            << requiredArea;
    // The HEC 15 tractive force of a design depth the engineer types.
    s.boxes << row(DesignDepth, QStringLiteral("designDepth"), QStringLiteral("Text14"), QStringLiteral("Label21"),
                   QStringLiteral("Design Depth of Flow [ft.]"), LiningPage, TractiveFrame, quantity::sameIn(K::Depth),
                   NonNegative)
            << asResult(row(Tractive, QStringLiteral("tractive"), QStringLiteral("Text15"), QStringLiteral("Label22"),
                            QStringLiteral("Tractive Shear Stress [lb/ft") + Squared + QLatin1Char(']'), LiningPage,
                            TractiveFrame, quantity::sameIn(K::Stress), Domain::any()),
                        QStringLiteral("#,###.##"));
}

// The runoff page: the grid's totals, the storm inputs and the peak runoffs.
void addRunoffPage(CalculatorSpec &s)
{
    // The runoff page's peak runoffs (their calculation comes with the runoff grid).
    const auto runoff = [&](int i, const char *id, const QString &caption) {
        return asResult(row(i, QLatin1String(id), QStringLiteral("Text11(%1)").arg(i - TwoYearRunoff + 6),
                            QStringLiteral("Label10(%1)").arg(i - TwoYearRunoff + 6), caption, RunoffPage,
                            PeakRunoffFrame, WaterFlow, Domain::any()),
                        QStringLiteral("#,##0.#"));
    };
    // The grid's totals, written by the grid alone; zero or none is no watershed yet. Acres
    // and C*A acres are both areas of the watershed.
    const auto total = [&](int i, const char *id, const QString &control, const QString &captionControl,
                           const QString &caption, const QString &message) {
        BoxSpec b = unlimitedBecause(row(i, QLatin1String(id), control, captionControl, caption, RunoffPage, {},
                                         quantity::sameIn(K::Area), Domain::any()),
                                     QStringLiteral("the method's own missing-data message refuses a total of zero or "
                                                    "less, before any domain would"));
        b.readOnly = true;
        b.range.low = std::numeric_limits<double>::min();
        b.range.high = std::numeric_limits<double>::max();
        b.range.englishMessage = message;
        b.range.refusesNonNumber = true;
        return b;
    };
    s.boxes << total(TotalAcres, "totalAcres", QStringLiteral("Txt2"), QStringLiteral("Label9"), QStringLiteral("Totals:"),
                     QStringLiteral("Data for Area are missing! Enter the data to proceed with calculation!"))
            << total(TotalProduct, "totalProduct", QStringLiteral("Txt3"), QStringLiteral("Label9(1)"),
                     QStringLiteral("Total C*A"),
                     QStringLiteral("Data for Runoff Coefficient are missing! Enter the data to proceed with calculation!"));
    const auto runoffInput = [&](int i, const char *id, const QString &caption, const Quantity &q, const Domain &d) {
        return row(i, QLatin1String(id), QStringLiteral("Text11(%1)").arg(i - Composite),
                   QStringLiteral("Label10(%1)").arg(i - Composite), caption, RunoffPage, RunoffFrame, q, d);
    };
    // A rainfall intensity is a depth of rain per hour: an in./hr is 1/43,200 of a ft/s.
    const Quantity intensity = workedIn(quantity::sameIn(K::Velocity), UnitFactors::FtPerIn / UnitFactors::SecondsPerHour);
    s.boxes << broadKindBecause(asResult(runoffInput(Composite, "composite",
                                                     QStringLiteral("Composite Runoff Coefficient for the Watershed"),
                                                     quantity::coefficient, Domain::any()),
                                         QStringLiteral("##0.###")),
                                QStringLiteral("the watershed's total C*A over its acres: the area-weighted runoff "
                                               "coefficient of the rational method, as the grid's coefficients give it"))
            << runoffInput(TravelLength, "travelLength", QStringLiteral("Maximum Length of Travel [ft.]"),
                           quantity::sameIn(K::Length), NonNegative)
            << unlimitedBecause(runoffInput(RemoteHeight, "remoteHeight",
                                            QStringLiteral("Height of Most Remote Point in Watershed [ft.]"),
                                            quantity::sameIn(K::Elevation), Domain::any()),
                                QStringLiteral("the remote point's height stands against the survey's datum, above or "
                                               "below it"))
            << runoffInput(Concentration, "concentration", QStringLiteral("Time of Concentration Tc [minutes]"),
                           workedIn(quantity::time, UnitFactors::HoursPerMinute), NonNegative)
            << runoffInput(TwoYearIntensity, "twoYearIntensity", QStringLiteral("Rainfall Intensity - 2 Year [in./hr]"),
                           intensity, NonNegative)
            << runoffInput(TenYearIntensity, "tenYearIntensity", QStringLiteral("Rainfall Intensity - 10 Year [in./hr]"),
                           intensity, NonNegative);
    s.boxes << runoff(TwoYearRunoff, "twoYear", QStringLiteral("Peak Runoff - 2 Year [ft") + Cube + QStringLiteral("/sec]"))
            << runoff(TenYearRunoff, "tenYear", QStringLiteral("Peak Runoff - 10 Year [ft") + Cube + QStringLiteral("/sec]"));

}


void addCalculations(CalculatorSpec &s)
{
    // The lining design: "Calculate" of the lining page, the window's first calculation. A
    // storm with no runoff yet stops it with the full-bank flow written.
    s.inputOrder = {FullBankArea, FullBankPerimeter, Slope, Roughness,
                    AssumedVelocity, LiningBottom, LiningLeft, LiningRight, Depth, LiningRoughness};
    s.resultBoxes = {FullBankFlow, Basis, ContinuityArea, DepthArea, DepthPerimeter, Radius, SlopeShown,
                     Velocity, RequiredArea};
    // The storm flow is asked for once the channel's flow is known, before the lining's boxes.
    s.inputChecks = {InputCheck{AssumedVelocity, [](const FormulaInputs &in, UnitSystem) {
        if (in.has(QStringLiteral("stormFlow")))
            return;
        // The channel's flow stands beside the message: its inputs must lie in their domains.
        for (const char *id : {"fullBankArea", "fullBankPerimeter", "roughness"})
            if (!(in[QLatin1String(id)] > 0))
                throw checked::NumericFault(checked::FaultKind::InvalidArgument);
        const double full = checked::showable(fullBankFlowOf(in));
        CalculatorMessage m;
        m.text = QStringLiteral("To proceed Storm Flows must be determined!") + QChar(13) +
                 QStringLiteral("Select Tab 2. - Rational Method to determine Storm Flows.");
        m.beep = true;
        m.results = {ResultValue::number(FullBankFlow, full, QStringLiteral("#,##0.##")),
                     ResultValue::literal(Basis, QString())};
        throw m;
    }, {}}};
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        const bool tenYear = in.picked(QStringLiteral("storm")) == 0;
        const double full = fullBankFlowOf(in);
        const double storm = in["stormFlow"];
        drainage::LiningInputs l;
        // The smaller of the full channel's flow and the storm's is the design flow.
        const bool byStorm = full > storm;
        l.designFlow = byStorm ? storm : full;
        l.assumedVelocity = in["assumedVelocity"];
        l.bottomFt = in["liningBottom"];
        l.leftSlope = in["liningLeft"];
        l.rightSlope = in["liningRight"];
        l.startDepthFt = in["depth"];
        l.roughness = in["liningRoughness"];
        l.slope = in["slope"];
        const drainage::Lining r = drainage::liningDepth(l);
        const QString basis = designBasis(full, storm, tenYear);
        const QString mask = QStringLiteral("#,##0.##");
        return FormulaResults()
            .set(QStringLiteral("fullBankFlow"), full)
            .setText(QStringLiteral("basis"), basis)
            .set(QStringLiteral("continuityArea"), r.continuityArea)
            .setText(QStringLiteral("depth"), FormatMask(r.depthFt, mask))
            .set(QStringLiteral("depthArea"), r.areaFt2)
            .set(QStringLiteral("depthPerimeter"), r.perimeterFt)
            .set(QStringLiteral("radius"), r.radiusFt)
            .set(QStringLiteral("slopeShown"), l.slope)
            .set(QStringLiteral("velocity"), r.velocity)
            .set(QStringLiteral("requiredArea"), r.requiredArea);
    };

    s.calculations = furtherCalculations(RoughnessPage, RunoffPage);
}

// The picks that write their boxes, and the storm that names the storm flow's box.
void addReactions(CalculatorSpec &s)
{
    QList<QStringList> basics{{QStringLiteral("0.02")}, {QStringLiteral("0.024")}, {QStringLiteral("0.025")},
                              {QStringLiteral("0.028")}};
    // The third variation has no single value: the window asks for one (its own reaction).
    QList<QStringList> variations{{QStringLiteral("0.000")}, {QStringLiteral("0.005")}, {QString()}};
    QList<QStringList> irregularities{{QStringLiteral("0.000")}, {QStringLiteral("0.005")}, {QStringLiteral("0.010")},
                                      {QStringLiteral("0.020")}};
    s.reactions = {Reaction::fillRows(MaterialList, {Basic}, basics),
                   Reaction::fillRows(IrregularityList, {Irregularity}, irregularities),
                   Reaction::fillRows(VariationList, {Variation}, variations),
                   Reaction::emptyRows(ObstructionList, {Obstruction}), Reaction::emptyRows(VegetationList, {Vegetation}),
                   Reaction::fillRows(LiningList, {LiningRoughness},
                                      {{QStringLiteral("0.014")}, {QStringLiteral("0.015")}, {QStringLiteral("0.015")},
                                       {QStringLiteral("0.024")}, {QStringLiteral("0.013")}, {QStringLiteral("0.017")},
                                       {QStringLiteral("0.030")}, {QStringLiteral("0.020")}, {QStringLiteral("0.30")}}),
                   // The storm picked names the storm flow's box.
                   Reaction::swapCaptions(StormOption, {StormFlow},
                                          {{QStringLiteral("10 Year Storm Flow [ft") + Cube + QStringLiteral("/sec]")},
                                           {QStringLiteral("2 Year Storm Flow [ft") + Cube + QStringLiteral("/sec]")}})};
}

CalculatorSpec makeFlume()
{
    CalculatorSpec s = flumeFrame();
    addRoughnessPage(s);
    addLiningPage(s);
    addRunoffPage(s);
    addCalculations(s);
    addReactions(s);
    flume::addComponents(s);
    flume::addLayout(s);
    flume::addRecord(s);
    flume::addReport(s);
    return s;
}

} // namespace

QString flume::designBasis(double fullBankFlow, double stormFlow, bool tenYear)
{
    if (!(fullBankFlow > stormFlow))
        return DesignBases[0];
    return tenYear ? DesignBases[1] : DesignBases[2];
}

const CalculatorSpec &flumeSpec()
{
    static const CalculatorSpec s = makeFlume();
    return s;
}
