/*
 * Describes each factor chart as a row of data: its texts, a family of curves, how to sample them,
 * and two functions that read the design point and place the marking lines. The chart window turns
 * a row into a plot by calling each curve with its fixed parameter first and the running value
 * second, then evaluating the marking functions on the current point. Rows are found by window
 * class name in a list that is built once and then only read. Where a curve and its mark call the
 * same factor function, the mark lies on the curve whenever the design point has that curve's
 * parameter.
 */
#include "calc/crossings/factor_chart_catalogue.h"

#include "calc/crossings/api_1102.h"
#include "calc/crossings/crossing_design_point.h"

namespace {

using Point = CrossingDesignPoint;

// Families take their colours in order of rising parameter: black, green, blue, then a fourth
// where there is one. Charts with two curves use black and blue.
const QColor kBlack(0, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kBlue(0, 0, 255);
// As a curve colour this serves only the E' = 2.0 line of KHe; the window also draws the marking
// lines in red, unless a row asks for a black horizontal one.
const QColor kRed(255, 0, 0);
// Used only for the fourth highway depth curve, H = 10 ft.
const QColor kYellow(255, 255, 0);

// Client area, chart and "Print" button of the landscape charts, in twips.
const QSize kLandscape(9195, 7365);
// The chart ends at 120 + 8895 = 9015 across and 120 + 6615 = 6735 down, which leaves 105 twips
// above the button at 6840. The window converts these rectangles to pixels, so every layout value
// in the rows has to stay in twips.
const QRect kLandscapeGraph(120, 120, 8895, 6615);
// The right edge, 7920 + 1095 = 9015, lines up with that of the chart. Moving one means moving the
// other.
const QRect kLandscapePrint(7920, 6840, 1095, 375);

// The curve families as the charts print them.
QList<FactorChartCurve> erCurves(ChartFactor f)
{
    // The number after f is the Er handed to the factor as its first argument, and the label is
    // plain text. Nothing ties the two together, so a changed Er needs both edited. The factor
    // must take Er first and tw/D second, as the marking functions of the same charts do.
    return {{QStringLiteral("Er = 5 [ksi]"), f, 5, kBlack},
            {QStringLiteral("Er = 10 [ksi]"), f, 10, kGreen},
            {QStringLiteral("Er = 20 [ksi]"), f, 20, kBlue}};
}

// The highway geometry charts' shallowest curve serves every depth down to 4 ft.
QList<FactorChartCurve> highwayDepthCurves(ChartFactor f)
{
    // The first curve is calculated at 3 ft although its label covers 3 to 4 ft. The mark uses the
    // actual depth of the design point, so for a depth between two curves it is evaluated at that
    // depth and not moved to the nearest curve.
    return {{QStringLiteral("H = 3 to 4 [ft]"), f, 3, kBlack},
            {QStringLiteral("H = 6 [ft]"), f, 6, kGreen},
            {QStringLiteral("H = 8 [ft]"), f, 8, kBlue},
            {QStringLiteral("H = 10 [ft]"), f, 10, kYellow}};
}

// For the double-track lines of NH the parameter is the line's value at D = 0.
QList<FactorChartCurve> railroadDepthCurves(ChartFactor f, double p6 = 6, double p10 = 10, double p14 = 14)
{
    // By default the parameter is the depth itself, as the GHr, NL and GLr factors expect it. NH
    // passes 1.05, 1.2 and 1.35 instead, because its line function takes an ordinate; the labels
    // still name the depths, so the three values must stay in the order 6, 10, 14 ft.
    return {{QStringLiteral("H = 6 [ft]"), f, p6, kBlack},
            {QStringLiteral("H = 10 [ft]"), f, p10, kGreen},
            {QStringLiteral("H = 14 [ft]"), f, p14, kBlue}};
}

// Both impact charts draw this same pair of curves and differ in which of the two factors places
// the vertical mark.
QList<FactorChartCurve> impactCurves()
{
    // A curve function takes a parameter and a running value, but impact depends on depth alone.
    // The lambdas therefore drop the first argument, and the 0 stored as the parameter has no
    // effect. In these upright charts the factor becomes the abscissa and the negated depth the
    // ordinate.
    return {{QStringLiteral("Highways"), [](double, double h) { return HighwayImpactFactor(h); }, 0, kBlack},
            {QStringLiteral("Railroads"), [](double, double h) { return RailroadImpactFactor(h); }, 0, kBlue}};
}

// Abscissas of the marks.
double twOverD(const Point &p) { return p.CrossingTwOverD; }
// While the diameter is 0 the mark stands at x = 0, left of the curves, whose first sample on the
// diameter charts is at 2 in.
double diameter(const Point &p) { return p.CrossingDiameter; }

// The wall ratio a crossing window's opening leaves: nothing calculated yet.
bool notCalculated(const Point &p) { return p.CrossingTwOverD == kInitialCrossingTwOverD; }

// Ku' of the burial factor by soil type: "A" 0.165, anything else 0.192.
double kuPrime(const Point &p) { return p.CrossingSoilType == QLatin1String("A") ? 0.165 : 0.192; }

// The charts of the earth load and impact factors.
QList<FactorChartSpec> earthLoadCharts()
{
    // Designated initializers must follow the order in which the members are declared, and a
    // member left out keeps its default; without blackHorizontalLine the horizontal mark is red.
    // The last sample lies at x0 + (points - 1) * step, so Be runs from 0.5 to 0.5 + 31 * 1 =
    // 31.5. Upright charts ignore x0 and step: their first point is the surface and the rest
    // follow foot by foot, so 32 points reach 30 ft. Their horizontal mark is negated to match the
    // downward depth axis.
    return {
        {
            .className = QStringLiteral("frmKHe_Factor"),
            .caption = QStringLiteral("Stiffness Factor for Earth Load Cyclic Circumferential Stress"),
            .title = QStringLiteral("KHe - Stiffness Factor for Earth Load Cyclic Circumferential Stress"),
            .xLabel = QStringLiteral("Thickness to Diameter Ratio, tw/D"),
            .yLabel = QStringLiteral("KHe - Stiffness Factor for Earth Load "),
            .curves = {{QStringLiteral("E' = 0.2 [ksi]"), StiffnessFactorKHe, 0.2, kBlack},
                       {QStringLiteral("E' = 0.5 [ksi]"), StiffnessFactorKHe, 0.5, kGreen},
                       {QStringLiteral("E' = 1.0 [ksi]"), StiffnessFactorKHe, 1.0, kBlue},
                       {QStringLiteral("E' = 2.0 [ksi]"), StiffnessFactorKHe, 2.0, kRed}},
            .points = 40, .x0 = 0.0075, .step = 0.002,
            .horizontalLine = [](const Point &p) { return StiffnessFactorKHe(p.CrossingEPrime, p.CrossingTwOverD); },
            .verticalLine = twOverD,
            .client = kLandscape, .graph = kLandscapeGraph, .printButton = kLandscapePrint,
        },
        {
            .className = QStringLiteral("frmBe_Factor"),
            .caption = QStringLiteral("Burial Factor for Earth Load Circumferential Stress"),
            .title = QStringLiteral("Be - Burial Factor for Earth Load Circumferential Stress"),
            .xLabel = QStringLiteral("Depth to Bored Diameter Ratio, H/Bd"),
            .yLabel = QStringLiteral("Be - Burial Factor for Earth Load "),
            .curves = {{QStringLiteral("Soil Type - A"), BurialFactorBe, 0.165, kBlack},
                       {QStringLiteral("Soil Type - B"), BurialFactorBe, 0.192, kBlue}},
            .points = 32, .x0 = 0.5, .step = 1,
            .horizontalLine = [](const Point &p) { return BurialFactorBe(kuPrime(p), p.CrossingHOverBd); },
            .verticalLine = [](const Point &p) { return p.CrossingHOverBd; },
            .client = kLandscape, .graph = kLandscapeGraph, .printButton = kLandscapePrint,
        },
        {
            .className = QStringLiteral("frmEe_Factor"),
            .caption = QStringLiteral("Excavation Factor for Earth Load Circumferential Stress"),
            .title = QStringLiteral("Ee - Excavation Factor for Earth Load Circumferential Stress"),
            .xLabel = QStringLiteral("Depth to Bored Diameter Ratio, Bd/D"),
            .yLabel = QStringLiteral("Ee - Excavation Factor for Earth Load "),
            .curves = {{QString(), [](double, double bdOverD) { return ExcavationFactorEe(bdOverD); }, 0, kBlack}},
            .points = 68, .x0 = 1.0, .step = 0.0045,
            .horizontalLine = [](const Point &p) { return ExcavationFactorEe(p.CrossingBdOverD); },
            .verticalLine = [](const Point &p) { return p.CrossingBdOverD; },
            .client = QSize(9195, 7335), .graph = kLandscapeGraph, .printButton = kLandscapePrint,
        },
        {
            .className = QStringLiteral("frmFih_Factor"),
            .caption = QStringLiteral("Recommended Impact Factor Versus Depth"),
            .title = QStringLiteral("Fi - Recommended Impact Factor Versus Depth"),
            .xLabel = QStringLiteral("Fi - Impact Factor"),
            .yLabel = QStringLiteral("H - Depth [ft]"),
            .curves = impactCurves(),
            .points = 32, .upright = true,
            // The depth drawn downwards; at depth 0 a black line at the surface.
            .horizontalLine = [](const Point &p) { return -p.CrossingDepth; },
            .verticalLine = [](const Point &p) { return p.CrossingDepth != 0 ? HighwayImpactFactor(p.CrossingDepth) : 0.0; },
            .blackHorizontalLine = [](const Point &p) { return p.CrossingDepth == 0; },
            .client = QSize(7200, 7920), .graph = QRect(120, 120, 5775, 7695), .printButton = QRect(6000, 120, 1095, 375),
        },
        {
            .className = QStringLiteral("frmFir_Factor"),
            .caption = QStringLiteral("Recommended Impact Factor Versus Depth"),
            .title = QStringLiteral("Fi - Recommended Impact Factor Versus Depth"),
            .xLabel = QStringLiteral("Fi - Impact Factor"),
            .yLabel = QStringLiteral("H - Depth [ft]"),
            .curves = impactCurves(),
            .points = 32, .upright = true,
            .horizontalLine = [](const Point &p) { return -p.CrossingDepth; },
            .verticalLine = [](const Point &p) { return p.CrossingDepth != 0 ? RailroadImpactFactor(p.CrossingDepth) : 0.0; },
            .blackHorizontalLine = [](const Point &p) { return p.CrossingDepth == 0; },
            .client = QSize(7170, 7740), .graph = QRect(120, 120, 5775, 7455), .printButton = QRect(6000, 120, 1095, 375),
        },
    };
}

// The charts of the highway and railroad cyclic stress factors.
QList<FactorChartSpec> cyclicCharts()
{
    // The stiffness charts sample tw/D from 0.01 to 0.01 + 14 * 0.005 = 0.08. On the diameter
    // charts points and step work as a pair: 15 points at 2.8571 end at 41.9994 in., 81 at 0.5 and
    // 41 at 1 end at 42, and the 43 of NH end at 44. Changing one number alone moves the end of
    // the curves. KLh and KHr mark 0 as long as the wall ratio still has its opening value.
    return {
        {
            .className = QStringLiteral("frmKHh_Factor"),
            .caption = QStringLiteral("Highway Stiffness Factor for Cyclic Circumferential Stress"),
            .title = QStringLiteral("KHh - Highway Stiffness Factor for Cyclic Circumferential Stress"),
            .xLabel = QStringLiteral("Thickness to Diameter Ratio, tw/D"),
            .yLabel = QStringLiteral("KHh - Highway Stiffness Factor"),
            .curves = erCurves(StiffnessFactorKHh),
            .points = 15, .x0 = 0.01, .step = 0.005,
            .horizontalLine = [](const Point &p) { return StiffnessFactorKHh(p.CrossingEr, p.CrossingTwOverD); },
            .verticalLine = twOverD,
            .client = kLandscape, .graph = kLandscapeGraph, .printButton = kLandscapePrint,
        },
        {
            .className = QStringLiteral("frmGHh_Factor"),
            .caption = QStringLiteral("Highway Geometry Factor for Cyclic Circumferential Stress"),
            .title = QStringLiteral("GHh - Highway Geometry Factor for Cyclic Circumferential Stress"),
            .xLabel = QStringLiteral("D - Pipe Diameter [in.]"),
            .yLabel = QStringLiteral("GHh - Highway Geometry Factor"),
            .curves = highwayDepthCurves(GeometryFactorGHh),
            .points = 15, .x0 = 2, .step = 2.8571,
            .horizontalLine = [](const Point &p) {
                // The factor is evaluated only when depth and diameter are both nonzero; otherwise
                // the mark lies at 0. A numeric fault inside the factor would instead leave the
                // line without a value, since the window turns such faults into NaN.
                return p.CrossingDepth != 0 && p.CrossingDiameter != 0 ? GeometryFactorGHh(p.CrossingDepth, p.CrossingDiameter) : 0.0;
            },
            .verticalLine = diameter,
            .client = QSize(9195, 7380), .graph = kLandscapeGraph, .printButton = kLandscapePrint,
        },
        {
            .className = QStringLiteral("frmKLh_Factor"),
            .caption = QStringLiteral("Highway Stiffness Factor for Cyclic Longitudinal Stress"),
            .title = QStringLiteral("KLh - Highway Stiffness Factor for Cyclic Longitudinal Stress"),
            .xLabel = QStringLiteral("Wall Thickness to Diameter Ratio, tw/D"),
            .yLabel = QStringLiteral("KLh - Highway Stiffness Factor"),
            .curves = erCurves(StiffnessFactorKLh),
            .points = 15, .x0 = 0.01, .step = 0.005,
            .horizontalLine = [](const Point &p) { return notCalculated(p) ? 0.0 : StiffnessFactorKLh(p.CrossingEr, p.CrossingTwOverD); },
            .verticalLine = twOverD,
            .client = kLandscape, .graph = kLandscapeGraph, .printButton = kLandscapePrint,
        },
        {
            .className = QStringLiteral("frmGLh_Factor"),
            .caption = QStringLiteral("Highway Geometry Factor for Cyclic Longitudinal Stress"),
            .title = QStringLiteral("GLh - Highway Geometry Factor for Cyclic Longitudinal Stress"),
            .xLabel = QStringLiteral("D - Pipe Diameter [in.]"),
            .yLabel = QStringLiteral("GLh - Highway Geometry Factor"),
            .curves = highwayDepthCurves(GeometryFactorGLh),
            .points = 81, .x0 = 2, .step = 0.5,
            .horizontalLine = [](const Point &p) { return GeometryFactorGLh(p.CrossingDepth, p.CrossingDiameter); },
            .verticalLine = diameter,
            .client = kLandscape, .graph = kLandscapeGraph, .printButton = kLandscapePrint,
        },
        {
            .className = QStringLiteral("frmNH_Factor"),
            .caption = QStringLiteral("Raiload Double Track  Factor for Cyclic Cicumferential Stress"),
            .title = QStringLiteral("NH - Railorad Double Track Factor for Cyclic Circumferential Stress"),
            .xLabel = QStringLiteral("D - Pipe Diameter [in.]"),
            .yLabel = QStringLiteral("NH - Railroad Double Track Factor"),
            .curves = railroadDepthCurves([](double b, double d) { return b + 0.2 * d / 42; }, 1.05, 1.2, 1.35),
            .points = 43, .x0 = 2, .step = 1,
            // Two tracks: the railroad calculation's own NH, 0.2 D / 42 + 0.0375 H + 0.825,
            // whose 6, 10 and 14 ft values are the three lines; one track has no increase.
            .horizontalLine = [](const Point &p) {
                // Any track count other than 1 takes the double-track formula. For D = 21 in. and
                // H = 10 ft it gives 0.1 + 0.375 + 0.825 = 1.3, the same as the 10 ft line at that
                // diameter, 1.2 + 0.1. The curve lambda and this expression repeat the 0.2 / 42
                // slope, so a change to one must be made in the other or the mark leaves its line.
                return p.CrossingTrackCount == 1 ? 1.0 : 0.2 * p.CrossingDiameter / 42 + 0.0375 * p.CrossingDepth + 0.825;
            },
            .verticalLine = diameter,
            .blackHorizontalLine = [](const Point &p) { return p.CrossingDiameter == 0; },
            .client = kLandscape, .graph = kLandscapeGraph, .printButton = kLandscapePrint,
        },
        {
            .className = QStringLiteral("frmKHr_Factor"),
            .caption = QStringLiteral("Railroad Stiffness Factor for Cyclic Circumferential Stress"),
            .title = QStringLiteral("KHr - Railroad Stiffness Factor for Cyclic Circumferential Stress"),
            .xLabel = QStringLiteral("Wall Thickness to Diameter Ratio, tw/D"),
            .yLabel = QStringLiteral("KHr - Railroad Stiffness Factor"),
            .curves = erCurves(StiffnessFactorKHr),
            .points = 15, .x0 = 0.01, .step = 0.005,
            .horizontalLine = [](const Point &p) { return notCalculated(p) ? 0.0 : StiffnessFactorKHr(p.CrossingEr, p.CrossingTwOverD); },
            .verticalLine = twOverD,
            .client = kLandscape, .graph = kLandscapeGraph, .printButton = kLandscapePrint,
        },
        {
            .className = QStringLiteral("frmGHr_Factor"),
            .caption = QStringLiteral("Railroad Geometry Factor for Cyclic Circumferential Stress"),
            .title = QStringLiteral("GHr - Railroad Geometry Factor for Cyclic Circumferential Stress"),
            .xLabel = QStringLiteral("D - Pipe Diameter [in.]"),
            .yLabel = QStringLiteral("GHr - Railroad Geometry Factor"),
            .curves = railroadDepthCurves(GeometryFactorGHr),
            .points = 15, .x0 = 2, .step = 2.8571,
            .horizontalLine = [](const Point &p) {
                // Only the diameter decides whether the factor is evaluated; the depth is passed
                // on as it is. Without a diameter the mark lies at 0.
                return p.CrossingDiameter != 0 ? GeometryFactorGHr(p.CrossingDepth, p.CrossingDiameter) : 0.0;
            },
            .verticalLine = diameter,
            .client = kLandscape, .graph = kLandscapeGraph, .printButton = kLandscapePrint,
        },
        {
            .className = QStringLiteral("frmNL_Factor"),
            .caption = QStringLiteral("Raiload Double Track  Factor for Cyclic Longitudinal Stress"),
            .title = QStringLiteral("NL - Railorad Double Track Factor for Cyclic Longitudinal Stress"),
            .xLabel = QStringLiteral("D - Pipe Diameter [in.]"),
            .yLabel = QStringLiteral("NL - Railroad Double Track Factor"),
            .curves = railroadDepthCurves(DoubleTrackFactorNL),
            .points = 41, .x0 = 2, .step = 1,
            // One track shows just above 1, where the mark stays visible on the 6 ft line.
            .horizontalLine = [](const Point &p) {
                // This test comes before the one for the track count, so an empty design point
                // with one track is marked at 0 and not at 1.0001. NH has no such step: with one
                // track it gives 1 even without a diameter, and there the line turns black.
                if (p.CrossingDiameter == 0)
                    return 0.0;
                // With a track count other than 1 the mark uses the function that draws the
                // curves, so at a depth of 6, 10 or 14 ft it meets the matching curve at the
                // pipe's diameter.
                return p.CrossingTrackCount == 1 ? 1.0001 : DoubleTrackFactorNL(p.CrossingDepth, p.CrossingDiameter);
            },
            .verticalLine = diameter,
            .client = QSize(9195, 7350), .graph = kLandscapeGraph, .printButton = kLandscapePrint,
        },
        {
            .className = QStringLiteral("frmKLr_Factor"),
            .caption = QStringLiteral("Railroad Stiffness Factor for Cyclic Longitudinal Stress"),
            .title = QStringLiteral("KLr - Railroad Stiffness Factor for Cyclic Longitudinal Stress"),
            .xLabel = QStringLiteral("Wall Thickness to Diameter Ratio, tw/D"),
            .yLabel = QStringLiteral("KLr - Railroad Stiffness Factor"),
            .curves = erCurves(StiffnessFactorKLr),
            .points = 15, .x0 = 0.01, .step = 0.005,
            .horizontalLine = [](const Point &p) { return StiffnessFactorKLr(p.CrossingEr, p.CrossingTwOverD); },
            .verticalLine = twOverD,
            .client = QSize(9195, 7335), .graph = kLandscapeGraph, .printButton = QRect(7800, 6840, 1215, 375),
        },
        {
            .className = QStringLiteral("frmGLr_Factor"),
            .caption = QStringLiteral("Railroad Geometry Factor for Cyclic Longitudinal Stress"),
            .title = QStringLiteral("GLr - Railroad Geometry Factor for Cyclic Longitudinal Stress"),
            .xLabel = QStringLiteral("D - Pipe Diameter [in.]"),
            .yLabel = QStringLiteral("GLr - Railroad Geometry Factor"),
            .curves = railroadDepthCurves(GeometryFactorGLr),
            .points = 81, .x0 = 2, .step = 0.5,
            .horizontalLine = [](const Point &p) { return GeometryFactorGLr(p.CrossingDepth, p.CrossingDiameter); },
            .verticalLine = diameter,
            .client = QSize(9240, 7380), .graph = QRect(120, 120, 9015, 6615), .printButton = QRect(8040, 6840, 1095, 375),
        },
    };
}

// The earth load and impact rows come first, then the cyclic ones, and this is the order in which
// a walk through the catalogue meets them. A new chart joins the catalogue by a row in either
// list.
QList<FactorChartSpec> buildCatalogue() { return earthLoadCharts() + cyclicCharts(); }

} // namespace

// The first call builds the rows and later calls return the same list.
const QList<FactorChartSpec> &factorChartCatalogue()
{
    // A local static is initialized once, on first use, even if several threads arrive together.
    // The rows hold texts and function objects, so building them again for each lookup would be
    // wasted work.
    static const QList<FactorChartSpec> catalogue = buildCatalogue();
    // Returned by reference, so the addresses of its rows stay valid for the rest of the run.
    // factorChartSpec relies on this when it hands out a pointer to a row.
    return catalogue;
}

// Searches the rows in order for an exact, case-sensitive match of the class name. Names have to
// be unique, because a second row with the same name would never be reached. The caller does not
// own the result and must not delete it.
const FactorChartSpec *factorChartSpec(const QString &className)
{
    // The loop variable has to be a reference: its address is returned, and the address of a copy
    // would dangle as soon as the loop moved on.
    for (const FactorChartSpec &spec : factorChartCatalogue())
        if (spec.className == className)
            return &spec;
    // Reached for an empty name or one that no row carries, so a caller has to test the pointer
    // before using it.
    return nullptr;
}
