#pragma once
// The drainage flume design window: Manning's n and the geometry of the natural channel,
// the rational-method runoff of the watershed and the lining design, on three pages, in US
// customary units whatever the units system.
#include "description/calculator_description.h"

inline const QString FlumeFormId = QStringLiteral("frmFlumeDesign");
// The holders of the runoff grid with its column labels, and of the reference table of
// runoff coefficients.
inline const QString RunoffGridSlot = QStringLiteral("RunoffGrid");
inline const QString RunoffReferenceSlot = QStringLiteral("RunoffReference");
// The holder of the channel's sketch, above the geometry frame's boxes.
inline const QString ChannelSketchSlot = QStringLiteral("ChannelSketch");
// The window's components in the order they are built: the grid first, the reference table
// taking its height from it.
enum FlumeComponent { RunoffGridComponent = 0, RunoffReferenceComponent, ChannelSketchComponent };

const CalculatorSpec &flumeSpec();

namespace flume {
// The sentence naming the design flow: the storm's where the full channel carries more,
// else the full channel's.
QString designBasis(double fullBankFlow, double stormFlow, bool tenYear);

// Rows of the first page by the window's control arrays: the channel geometry Text1(0) to
// Text1(5); the roughness lists and boxes.
enum Row {
    Bottom = 0, LeftSide, RightSide, FullDepth, Area, Perimeter,
    MaterialList = 20, Basic, IrregularityList, Irregularity, VariationList, Variation, ObstructionList,
    Obstruction, VegetationList, Vegetation, Subtotal, Straight, Meandering, MeanderText, Total,
    // The lining page's flow conditions that the first page hands its results to.
    FullBankArea = 40, FullBankPerimeter, Slope, Roughness, FullBankFlow, StormFlow, StormOption, Basis,
    // The lining: Text13(0) to Text13(12), its lining list, and the tractive force.
    AssumedVelocity = 50, ContinuityArea, LiningBottom, LiningLeft, LiningRight, Depth, DepthArea, DepthPerimeter,
    Radius, SlopeShown, LiningRoughness, Velocity, RequiredArea, LiningList, DesignDepth, Tractive,
    // The runoff page's peak runoffs, which the storm options copy.
    TwoYearRunoff = 76, TenYearRunoff,
    // The runoff page: the grid's totals, the composite coefficient and the storm inputs.
    TotalAcres = 80, TotalProduct, Composite = 70, TravelLength, RemoteHeight, Concentration, TwoYearIntensity,
    TenYearIntensity,
};
} // namespace flume
