// The live-load windows of a buried PE pipe under wheels: one wheel over the pipe, two
// wheels over it and one wheel beside it. One description, with the place of the wheels as
// mode.
#include <algorithm>

#include "calc/pe/buried_pe_components.h"
#include "calc/pe/buried_pe_rows.h"
#include "calc/pe/pe_windows.h"
#include "calc/pe/wheel_load.h"
#include "calc/pe/wheel_sketch.h"
#include "description/formula.h"
#include "framework/number_format.h"
#include "calc/pe/load_kinds.h"
#include "platform/messages.h"

namespace {

using pe::WheelPlace;

constexpr int kSketchItem = 4079;

QString formId(WheelPlace place)
{
    switch (place) {
    case WheelPlace::Single: return QStringLiteral("frmLiveLoad_SingleWheel");
    case WheelPlace::OverPipe: return QStringLiteral("frmLiveLoad_MultipleWheelOverPipe");
    case WheelPlace::BesidePipe: return QStringLiteral("frmLiveLoad_MultipleWheelNotOverPipe");
    }
    return {};
}

QString caption(WheelPlace place)
{
    switch (place) {
    case WheelPlace::Single: return QStringLiteral("Live Load: Single Wheel over Buried PE Pipe - Concentrated Point Load");
    case WheelPlace::OverPipe: return QStringLiteral("Live Load: Multiple Wheel Over Pipe - Concentrated Point Load");
    case WheelPlace::BesidePipe:
        return QStringLiteral("Live Load: Multiple Wheel not over Buried PE Pipe - Concentrated Point Load");
    }
    return {};
}

QSize windowSketchSize(WheelPlace place) { return place == WheelPlace::OverPipe ? QSize(304, 296) : QSize(296, 327); }
QSize reportSketchSize(WheelPlace place) { return place == WheelPlace::OverPipe ? QSize(247, 250) : QSize(247, 276); }

// The report's rows: caption and value items as the layouts number them, and their tops.
struct Pair {
    int box;
    int caption;     // LabelN
    int captionItem;
    int field;       // FieldN; 0: a caption alone
    int valueItem;
    int top;
    bool right;
};

void addReportRows(ReportSpec &rep, bool single)
{
    // Inputs: the same in the three layouts; the soil row is one label of its own.
    QList<Pair> pairs{{0, 35, 4019, 1, 4020, 4050, false},        {1, 36, 4021, 2, 4025, 4410, false},
                      {2, 37, 4022, 3, 4026, 4770, false},        {pe::kSoilRow, 38, 4023, 0, 0, 5130, false},
                      {3, 39, 4024, 4, 4027, 5490, false},        {4, 40, 4029, 5, 4028, 5850, false},
                      {5, 42, 4031, 6, 4030, 6210, false},        {6, 43, 4032, 8, 4033, 6570, false},
                      {7, 44, 4035, 9, 4034, 6930, false},        {8, 45, 4036, 10, 4038, 4050, true},
                      {9, 46, 4037, 11, 4039, 4410, true},        {10, 47, 4047, 12, 4040, 4770, true},
                      {11, 48, 4050, 13, 4048, 5130, true},       {12, 49, 4051, 14, 4052, 5490, true},
                      {14, 50, 4053, 15, 4056, 6210, true},       {15, 51, 4054, 16, 4057, 6570, true},
                      {16, 52, 4055, 17, 4058, 6930, true}};
    const int resultsTop = single ? 8280 : 8550;
    const QList<int> captions{53, 54, 55, 56, 57, 62, 63, 64, 65, 66};
    const QList<int> captionItems{4059, 4060, 4061, 4062, 4063, 4072, 4073, 4075, 4077, 4078};
    const QList<int> valueItems{4065, 4066, 4067, 4068, 4069, 4074, 4076, single ? 4079 : 4077, 4080, 4081};
    const int results = single ? 10 : 8;
    for (int i = 0; i < results; ++i) {
        // Rows 360 apart, with a wider gap before the deflection.
        const int deflectionRow = results - 2;
        const int gap = i >= deflectionRow ? (single ? 180 : 90) : 0;
        const int top = resultsTop + 360 * i + gap;
        pairs << Pair{17 + i, captions[i], captionItems[i], 18 + i, valueItems[i], top, false};
    }
    for (const Pair &p : pairs) {
        ReportRow r = pe::twoColumnReportRow(p.box, p.caption, p.field, p.top, p.right);
        r.captionItem = p.captionItem;
        r.valueItem = p.valueItem;
        rep.rows << r;
    }
}

// The method takes no more than 3 ft of pipe under one wheel: said as soon as L is read,
// before the impact factor is checked, and the box rewritten; the run goes on with 3 ft.
InputCheck lengthCap()
{
    InputCheck c;
    c.before = 16;
    c.check = [](const FormulaInputs &inputs, UnitSystem) {
        if (inputs["L"] > pe::kLongestWheelPipeFt)
            platform::showMessage(QStringLiteral("If the pipe is longer then 3 ft, the usual practice is to "
                                                 "asumme a length of 3 ft. The pipe length will be set to 3 ft."),
                                  platform::Icon::Information, QStringLiteral("Single Wheel Load as a Concentrated/Point Load"));
    };
    c.writes = [](const FormulaInputs &inputs, UnitSystem units) {
        if (inputs["L"] <= pe::kLongestWheelPipeFt)
            return QList<QPair<int, QString>>{};
        return QList<QPair<int, QString>>{
            {15, units == UnitSystem::Metric ? FormatMask(0.914, QStringLiteral("0.000")) : QStringLiteral("3")}};
    };
    return c;
}

// The sketch of two wheels, in the window and on the report; one wheel has none.
pe::LoadSketch wheelSketch(WheelPlace place)
{
    if (place == WheelPlace::Single)
        return {};
    return {[place](QSize size) { return drawWheelSketch(place, size); }, windowSketchSize(place), reportSketchSize(place)};
}

// The earth-load method item of a layout: its number.
int methodItem(WheelPlace place) { return place == WheelPlace::Single ? 4083 : 4080; }

// The design's rectangles: the left and middle columns are the same in the three designs;
// the sketch, the results and the buttons stand apart.
pe::DesignedPlaces designedPlaces(WheelPlace place)
{
    pe::DesignedPlaces places{.references = {120, 2160, 5175, 4095},
                              .impactFactors = {120, 6360, 5175, 1455},
                              .method = {120, 7920, 5175, 1455},
                              .inputs = {5400, 120, 4815, 9255}};
    switch (place) {
    case WheelPlace::Single:
        places.results = {10320, 120, 4455, 4455};
        places.buttons = {10680, 4800, 4095, 375};
        break;
    case WheelPlace::OverPipe:
        places.sketch = {10320, 240, 4560, 4440};
        places.results = {10320, 4800, 4575, 3735};
        places.buttons = {10800, 8760, 4095, 375};
        break;
    case WheelPlace::BesidePipe:
        places.sketch = {10320, 240, 4440, 4905};
        places.results = {10320, 5160, 4455, 3615};
        places.buttons = {10680, 8880, 4095, 375};
        break;
    }
    return places;
}

// The results, from the earth's pressure to the ring's stress; a single wheel's load
// coefficient by its pipe's length and width, several wheels' by their distance.
QList<BoxSpec> wheelResults(bool single)
{
    const QString two = QStringLiteral("#,##0.00");
    const QString psf = pe::withPower("[lb/ft", "²");
    QList<BoxSpec> results;
    results << pe::framedResult(0, QStringLiteral("Vertical Pressure due to Earth Load ") + psf,
                                QStringLiteral("Vertical Pressure due to Earth Load [kPa]"), QStringLiteral("Pe"), pe::pressureOnPipe,
                                two, QStringLiteral("#,##0.0"));
    if (single) {
        results << broadKindBecause(pe::framedResult(0, QStringLiteral("L/2H"), QStringLiteral("L/2H"), QStringLiteral("L2H"), quantity::ratio, two, two), pe::CoverRatioBecause)
                << broadKindBecause(pe::framedResult(0, QStringLiteral("Do/2H"), QStringLiteral("Do/2H"), QStringLiteral("Do2H"), quantity::ratio, two,
                                    two), pe::CoverRatioBecause)
                << broadKindBecause(pe::framedResult(0, QStringLiteral("Ch - Load Coefficient"),
                                                     QStringLiteral("Ch - Load Coefficient"), QStringLiteral("Ch"), quantity::ratio,
                                                     QStringLiteral("#,##0.000"), QStringLiteral("#,##0.000")),
                                    QStringLiteral("the load coefficient Ch read from its table by L/2H and Do/2H: the "
                                                   "share of the wheel load that the pipe's length and width take at "
                                                   "its crown, above zero and below 1"));
    } else {
        results << pe::framedResult(0, QStringLiteral("R - Distance: Point of Load - Pipe Crown [ft]"),
                                    QStringLiteral("R - Distance: Point of Load - Pipe Crown [m]"), QStringLiteral("R"),
                                    quantity::lengthM, two, two);
    }
    results << pe::framedResult(0, QStringLiteral("Vertical Pressure due to Live Load ") + psf,
                                QStringLiteral("Vertical Pressure due to Live Load [kPa]"), QStringLiteral("PL"), pe::pressureOnPipe,
                                two, QStringLiteral("#,##0.0"))
            << broadKindBecause(pe::framedResult(0, QStringLiteral("Bd/Do"), QStringLiteral("Bd/Do"), QStringLiteral("BdDo"), quantity::ratio, two, two), pe::TrenchRatioBecause)
            << broadKindBecause(pe::framedResult(0, QStringLiteral("E'n/E'"), QStringLiteral("E'n/E'"), QStringLiteral("EnE"), quantity::ratio, two, two), pe::ModulusRatioBecause)
            << broadKindBecause(pe::framedResult(0, QStringLiteral("Fs - Soil Support Factor"),
                                                 QStringLiteral("Fs - Soil Support Factor"), QStringLiteral("Fs"), quantity::ratio,
                                                 two, two),
                                pe::SoilSupportFactorBecause)
            << pe::framedResult(0, QStringLiteral("Deflection as % of Pipe Diameter [%]"),
                                QStringLiteral("Deflection as % of Pipe Diameter [%]"), QStringLiteral("deflection"), quantity::percent,
                                QStringLiteral("0.00"), QStringLiteral("0.00"))
            << pe::framedResult(0, QStringLiteral("Compressive Stress [psi]"), QStringLiteral("Compressive Stress [kPa]"),
                                QStringLiteral("S"), quantity::stressKpa, QStringLiteral("#,###"), QStringLiteral("#,###.0"));
    return results;
}

// The report's layout, items and captions for a wheel in its place.
void describeReport(ReportSpec &rep, WheelPlace place)
{
    const bool single = place == WheelPlace::Single;
    switch (place) {
    case WheelPlace::Single: rep.layoutName = QStringLiteral("rptLiveLoad_SingleWheel"); break;
    case WheelPlace::OverPipe: rep.layoutName = QStringLiteral("rptLiveLoad_MultipleWheelOverPipe"); break;
    case WheelPlace::BesidePipe: rep.layoutName = QStringLiteral("rptLiveLoad_MultipleWheelNotOverPipe"); break;
    }
    rep.title = caption(place);
    // The description names its reference with a blank after the heading, as every
    // report's does; the page prints the heading alone on its line.
    rep.reference = QStringLiteral("Reference: ") + pe::referenceLines();
    rep.sectionCaption = QStringLiteral("INPUT PARAMETERS:");
    rep.resultsCaption = QStringLiteral("RESULTS OF CALCULATION:");
    rep.revisionLabel = QStringLiteral("Revision: 12.0.0");
    rep.revisionName = QStringLiteral("Label58");
    rep.titleWidth = 10170;
    rep.titleBox = {single ? 1170 : 1080, 2160, 10170, 360};
    rep.sectionBox = {1170, 2880, 3600, 270};
    rep.resultsBox = {1170, single ? 7650 : 7830, 3600, 270};
    rep.projectNameItem = 4041;
    rep.locationItem = 4042;
    rep.dateItem = 4043;
    rep.notesItem = 4044;
    rep.referencesItem = 4045;
    rep.userNameItem = 4046;
    rep.notesBox = single ? QRect{1170, 12060, 9900, 540} : QRect{1170, 11700, 10080, 900};
    rep.referencesBox = {1170, 12690, 9990, single ? 1530 : 1440};
    addReportRows(rep, single);
    // The items no row or frame item takes.
    const QList<int> free = single ? QList<int>{4049, 4064, 4070, 4071, 4082} : QList<int>{4049, 4064, 4070, 4071, 4078};
    rep.line7Item = free[0];
    rep.revisionItem = free[1];
    rep.captions = {{free[2], QStringLiteral("Label59"), QStringLiteral("Soil Pipe Envelope Data:"), {1170, 3600, 3330, 270}},
                    {free[3], QStringLiteral("Label61"), QStringLiteral("Pipe Data:"), {6300, 3600, 3420, 270}},
                    {free[4], single ? QStringLiteral("Label67") : QStringLiteral("Label65"), QStringLiteral("Live Load Data:"),
                     {6300, 5850, 3780, 270}}};
    rep.rows << pe::methodReportRow(methodItem(place), single ? QStringLiteral("Label68") : QStringLiteral("Label66"),
                                    {1170, 3240, single ? 9990 : 10080, 270}, true);
    // The sketch's place in the layouts of two wheels; the fill draws the picture there.
    if (!single)
        rep.drawings << pe::sketchDrawing(kSketchItem, place == WheelPlace::OverPipe ? QRect{6930, 7830, 4320, 3690}
                                                                                       : QRect{7020, 7560, 4230, 4140});
}

CalculatorSpec wheelWindow(WheelPlace place)
{
    const bool single = place == WheelPlace::Single;
    QString table;
    switch (place) {
    case WheelPlace::Single: table = QStringLiteral("pe_single_wheel"); break;
    case WheelPlace::OverPipe: table = QStringLiteral("pe_multiple_wheel_over_pipe"); break;
    case WheelPlace::BesidePipe: table = QStringLiteral("pe_multiple_wheel_not_over_pipe"); break;
    }
    CalculatorSpec s = pe::buriedPeLoadSpec(formId(place), caption(place), table, QStringLiteral("Soil Pipe Envelope Data: "),
                                            {.loadFrameCaption = QStringLiteral("Live Load Data: "), .sketch = wheelSketch(place),
                                             .impactFactors = true, .places = designedPlaces(place)});
    s.opening.topTwips = 0;
    s.opening.centred = false;
    pe::SoilAndPipeCaptions captions;
    if (single) {
        captions.heightEnglish = QStringLiteral("H - Soil Height above Pipe Crown [ft]");
        captions.heightMetric = QStringLiteral("H - Soil Height above Pipe Crown [m]");
    }
    s.boxes = pe::soilAndPipeRows(captions);
    const QString load = QStringLiteral("Frame11");
    s.boxes << pe::framedInput(14, QStringLiteral("Wheel Load [lb]"), QStringLiteral("Wheel Load [kN]"), load, QStringLiteral("W"),
                               quantity::forceKn, QStringLiteral("wheel_load"), QStringLiteral("#,##0.0"));
    if (single) {
        s.boxes << pe::framedInput(15, QStringLiteral("L - Pipe Length [ft]"), QStringLiteral("L - Pipe Length [m]"), load,
                                   QStringLiteral("L"), quantity::lengthM, QStringLiteral("pipe_length"), QStringLiteral("#,##0.0"));
    } else {
        BoxSpec x = pe::framedInput(15, QStringLiteral(" X - Distance to the Point of Load [ft]"),
                                    QStringLiteral(" X - Distance to the Point of Load [m]"), load, QStringLiteral("X"),
                                    quantity::lengthM, QStringLiteral("x_distance"), QStringLiteral("#,##0.0"));
        // A load straight above the point considered stands at no distance.
        x.domain = Domain::nonNegative();
        s.boxes << x;
    }
    s.boxes << pe::framedInput(16, QStringLiteral("Impact Factor"), QStringLiteral("Impact Factor"), load,
                               QStringLiteral("If"), quantity::raisingFactor, QStringLiteral("impact_factor"),
                               QStringLiteral("#,##0.00"));

    QList<BoxSpec> results = wheelResults(single);
    // Results from box 17 on, captioned as the window numbers its labels.
    for (int i = 0; i < results.size(); ++i) {
        results[i].index = 17 + i;
        s.boxes << pe::framed(results[i], QStringLiteral("Frame9"));
    }
    for (int i = 0; i <= 16; ++i)
        if (i != 13)
            s.inputOrder << i;
    s.requiredBoxes = s.inputOrder;
    for (int i = 0; i < results.size(); ++i)
        s.resultBoxes << 17 + i;
    s.boxes << pe::methodRow();
    s.tabOrder = pe::inputsTabOrder(16) << QStringLiteral("cboDepth") << pe::referencesTabOrder()
                 << QStringList{QStringLiteral("Option3"), QStringLiteral("Option4"), QStringLiteral("Option5")}
                 << pe::boxNames(17, 16 + int(results.size())) << pe::buttonsTabOrder();

    s.formula = [place](const FormulaInputs &in, UnitSystem) {
        pe::WheelInputs x;
        x.soilAndPipe = pe::soilAndPipeInputs(in);
        x.wheelLoad = in["W"];
        // The method takes no more than 3 ft of pipe under one wheel.
        x.lengthOrX = place == WheelPlace::Single ? std::min(in["L"], pe::kLongestWheelPipeFt) : in["X"];
        x.impactFactor = in["If"];
        const pe::WheelResults r = pe::wheelLoad(x, place);
        FormulaResults out;
        out.set(QStringLiteral("Pe"), r.chain.earthPressure);
        if (place == WheelPlace::Single)
            out.set(QStringLiteral("L2H"), r.lengthRatio)
                .set(QStringLiteral("Do2H"), r.diameterRatio)
                .set(QStringLiteral("Ch"), r.loadCoefficient);
        else
            out.set(QStringLiteral("R"), r.distance);
        return pe::setLoadOnRing(out, r.chain.liveLoadPressure, r.chain.ring);
    };

    describeReport(s.report, place);
    if (single)
        s.inputChecks << lengthCap();
    return s;
}

} // namespace

void registerWheelLoadCalculators()
{
    registerLoadKinds({WheelPlace::Single, WheelPlace::OverPipe, WheelPlace::BesidePipe}, formId, wheelWindow);
}
