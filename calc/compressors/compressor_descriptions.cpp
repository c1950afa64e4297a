#include "calc/compressors/compressor_descriptions.h"

#include "calc/common/gas_basis_rows.h"
#include "calc/compressors/compressor_formulas.h"
#include "calc/compressors/compressor_rows.h"
#include "description/formula.h"

namespace {

using namespace compressor_rows;

// A frame of that many rows of boxes, 360 twips apart under its caption.
constexpr int framedRows(int rows) { return 360 * rows + 405; }

// The right column of the windows with compressibility factors: as wide as the Metric caption
// of the horsepower per unit of flow rate, in kW per 10³ Sm³/day, and its box need.
constexpr int FactorsColumnWidth = 6735;

// The centrifugal windows' design, in words: the header over the inputs at the left; the
// compressibility factors (where the method takes them) over the results at the top right,
// Clear, Save, Report and Calculate in a row under them. The factors' frame holds its two
// options over the rows of the factors the engineer may type.
QList<Placement> centrifugalLayout(const CalculatorSpec &c, int inputs, int typedFactors, int results, int rightWidth)
{
    constexpr int Left = 120, LeftWidth = 5535, Gap = 120;
    constexpr int Right = Left + LeftWidth + 105;
    QList<Placement> layout{Placement::header().at(Left, 0, LeftWidth, 1935),
                            Placement::frame(c.inputsFrame.name).at(Left, 2040, LeftWidth, framedRows(inputs))};
    int top = 120;
    if (typedFactors > 0) {
        layout << Placement::frame(QStringLiteral("Frame2")).at(Right, top, rightWidth, framedRows(2 + typedFactors));
        top += framedRows(2 + typedFactors) + Gap;
    }
    layout << Placement::frame(c.resultsFrame.name).at(Right, top, rightWidth, framedRows(results));
    top += framedRows(results) + Gap;
    layout << Placement::buttonRow({QStringLiteral("Command4"), c.buttons.save, c.buttons.report, c.buttons.calculate})
                  .at(Right, top, rightWidth, 375);
    return layout;
}

CalculatorSpec makeAdiabaticHead()
{
    CalculatorSpec c = compressorWindow("frmCCAdiabaticHead", QStringLiteral("Centrifugal Compressor - Adiabatic Head"), true);
    c.table = QStringLiteral("cc_adiabatic_head");
    const QString pressureMask = QStringLiteral("#,###.00");
    c.boxes = {
        basePressureRow(),
        baseTemperatureRow(),
        suctionPressure(2, pressureMask),
        suctionTemperature(3, pressureMask),
        dischargePressure(4, pressureMask),
        heatRatio(6, QStringLiteral("0.00")),
        gasBasisRow(GasListRow, 7),
        gasValueRow(7, QStringLiteral("#,##0.000"), GasListRow),
        efficiency(8, "adiabaticEfficiency", QStringLiteral("Adiabatic Efficiency (0.75 - 0.79)"), "adiabatic_efficiency"),
        compressibilityOptionRow(21, QStringLiteral("Frame2")),
        suctionZ(10),
        dischargeTemperatureResult(12),
        resultRow(13, QStringLiteral("suctionZ"), QStringLiteral("Z1 - Compressibility Factor at Suction Conditions"),
                  SameCaption, quantity::compressibility, QStringLiteral("0.0000")),
        resultRow(14, QStringLiteral("head"), QStringLiteral("Adiabatic Head [ft lbf/lbm]"),
                  QStringLiteral("Adiabatic Head [kJ/kg]"), specificHead, QStringLiteral("#,##0.00")),
        resultRow(15, QStringLiteral("horsepowerPerFlow"), QStringLiteral("Adiabatic GHP per Unit of the Flowrate [HP/MMSCFD]"),
                  QStringLiteral("Adiabatic GHP per Unit of the Flowrate [kW/") + thousandSm3PerDay() + QLatin1Char(']'),
                  powerPerFlow, QStringLiteral("#,##0.00"), QStringLiteral("#,##0.00000"))};
    c.inputOrder = {0, 1, 2, 3, 4, 6, 7, 8, 10};
    c.requiredBoxes = c.inputOrder;
    c.resultBoxes = range(12, 15);
    c.layout = centrifugalLayout(c, 8, 1, 4, FactorsColumnWidth);
    c.formula = [](const FormulaInputs &in, UnitSystem units) {
        const compressors::AdiabaticHead h =
            compressors::adiabaticHead(compressionOf(in, units), in[QStringLiteral("adiabaticEfficiency")]);
        return FormulaResults()
            .set(QStringLiteral("dischargeTemperature"), h.dischargeTemperature)
            .set(QStringLiteral("suctionZ"), h.suctionZ)
            .set(QStringLiteral("head"), h.head)
            .set(QStringLiteral("horsepowerPerFlow"), h.horsepowerPerFlow);
    };
    reportLines(c.report, QStringLiteral("rptCCAdiabaticHead"), 7470,
                {{3690,
                   {{.box = 0, .label = 35, .field = 1, .captionWidth = 4140},
                    {.box = 1, .label = 36, .field = 2},
                    {.box = 2, .label = 37, .field = 3},
                    {.box = 3, .label = 38, .field = 4},
                    {.box = 4, .label = 39, .field = 5},
                    {.box = 6, .label = 41, .field = 7},
                    {.box = 7, .label = 42, .field = 8},
                    {.box = 8, .label = 43, .field = 9},
                    {.box = 10, .label = 45, .field = 11, .captionWidth = 5130, .valueLeft = 7290}}},
                 {8010,
                   {{.box = 12, .label = 47, .field = 13, .captionWidth = 4140, .valueLeft = 6300},
                    {.box = 13, .label = 48, .field = 14, .captionWidth = 5220, .valueLeft = 7380},
                    {.box = 14, .label = 49, .field = 15, .captionWidth = 4140, .valueLeft = 6300},
                    {.box = 15, .label = 55, .field = 16, .captionWidth = 5310, .valueLeft = 7470}}}});
    c.report.notesBox = {2160, 10890, 7920, 1890};
    c.report.referencesBox = {2160, 12960, 7920, 990};
    // Its option clicks also empty its typed factor.
    c.reactions = {gasBasisEmpties(GasListRow, 7), typedFactorsShown(21, {10}), Reaction::emptyRows(21, {10}),
                   clearInputs({2, 3, 4, 6, 7, 8, 10, 12, 13, 14, 15})};
    return c;
}

// The boxes the horsepower windows share, 0 to 9 and the two typed factors.
QList<BoxSpec> horsepowerInputs()
{
    const QString pressureMask = QStringLiteral("#,###.00");
    return {
        basePressureRow(),
        baseTemperatureRow(),
        suctionPressure(2, pressureMask),
        suctionTemperature(3, pressureMask),
        dischargePressure(4, pressureMask),
        capacity(),
        heatRatio(6, QStringLiteral("0.00")),
        gasBasisRow(GasListRow, 7),
        gasValueRow(7, QStringLiteral("#,##0.000"), GasListRow),
        efficiency(8, "adiabaticEfficiency", QStringLiteral("Adiabatic Efficiency (0.75 - 0.79)"), "adiabatic_efficiency"),
        efficiency(9, "mechanicalEfficiency", QStringLiteral("Mechanical Efficiency (0.95 - 0.98)"),
                   "mechanical_efficiency")};
}

QList<BoxSpec> horsepowerResults(int first, const QString &kind)
{
    const QString unitFlow = kind + QStringLiteral(" GHP per Unit of the Flowrate [");
    return {resultRow(first, QStringLiteral("averageZ"), QStringLiteral("Zavg - Average Compressibility Factor"),
                      SameCaption, quantity::compressibility, QStringLiteral("0.0000")),
            resultRow(first + 1, QStringLiteral("head"), QStringLiteral("Adiabatic Head [ft lbf/lbm]"),
                      QStringLiteral("Adiabatic Head [kJ/kg]"), specificHead, QStringLiteral("#,##0.00")),
            resultRow(first + 2, QStringLiteral("horsepowerPerFlow"), unitFlow + QStringLiteral("HP/MMSCFD]"),
                      unitFlow + QStringLiteral("kW/") + thousandSm3PerDay() + QLatin1Char(']'), powerPerFlow,
                      QStringLiteral("#,##0.00"), QStringLiteral("#,##0.00000")),
            resultRow(first + 3, QStringLiteral("gasHorsepower"), QStringLiteral("GHP - %1 Gas Horsepower [HP]").arg(kind),
                      QStringLiteral("GHP - %1 Gas Horsepower [kW]").arg(kind), power, QStringLiteral("#,##0.00")),
            resultRow(first + 4, QStringLiteral("brakeHorsepower"),
                      QStringLiteral("BHP - %1 Brake Horsepower [HP]").arg(kind),
                      QStringLiteral("BHP - %1 Brake Horsepower [kW]").arg(kind), power, QStringLiteral("#,##0.00")),
            resultRow(first + 5, QStringLiteral("actualFlow"),
                      QStringLiteral("ACFM - Actual Flow Rate for Sizing [ft") + Cube + QStringLiteral("/min]"),
                      QStringLiteral("ACFM - Actual Flow Rate for Sizing [m") + Cube + QStringLiteral("/min]"), actualFlow,
                      QStringLiteral("#,##0.00"))};
}

// The horsepower results in working units; the rows show them in the window's.
template <typename Power> FormulaResults horsepowerResultsOf(const Power &h, FormulaResults results = {})
{
    return results.set(QStringLiteral("dischargeTemperature"), h.dischargeTemperature)
        .set(QStringLiteral("averageZ"), h.averageZ)
        .set(QStringLiteral("head"), h.head)
        .set(QStringLiteral("horsepowerPerFlow"), h.horsepowerPerFlow)
        .set(QStringLiteral("gasHorsepower"), h.gasHorsepower)
        .set(QStringLiteral("brakeHorsepower"), h.brakeHorsepower)
        .set(QStringLiteral("actualFlow"), h.actualFlow);
}

CalculatorSpec makeAdiabaticHorsepower()
{
    CalculatorSpec c =
        compressorWindow("frmCCAdiabaticHorsepower", QStringLiteral("Centrifugal Compressor - Required Adiabatic Horsepower"), true);
    c.table = QStringLiteral("cc_adiabatic_horsepower");
    c.boxes = horsepowerInputs();
    // The ratio opens at 1.30, natural gas's usual figure.
    for (BoxSpec &b : c.boxes)
        if (b.index == 6)
            b = withDefaults(b, DefaultValue::number(1.3, QStringLiteral("0.00")),
                             DefaultValue::number(1.3, QStringLiteral("0.00")));
    c.boxes << compressibilityOptionRow(21, QStringLiteral("Frame2")) << suctionZ(10) << dischargeZ(11)
            << dischargeTemperatureResult(12) << horsepowerResults(13, QStringLiteral("Adiabatic"));
    c.inputOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    c.requiredBoxes = c.inputOrder;
    c.resultBoxes = range(12, 18);
    c.layout = centrifugalLayout(c, 10, 2, 7, FactorsColumnWidth);
    c.formula = [](const FormulaInputs &in, UnitSystem units) {
        return horsepowerResultsOf(compressors::adiabaticHorsepower(
            compressionOf(in, units), baseTemperatureOf(in, units), in[QStringLiteral("capacity")],
            in[QStringLiteral("adiabaticEfficiency")], in[QStringLiteral("mechanicalEfficiency")]));
    };
    reportLines(c.report, QStringLiteral("rptCCAdiabaticHorsepower"), 8460,
                {{3690,
                   {{.box = 0, .label = 35, .field = 1, .captionWidth = 4140},
                    {.box = 1, .label = 36, .field = 2},
                    {.box = 2, .label = 37, .field = 3, .captionWidth = 3870},
                    {.box = 3, .label = 38, .field = 4, .captionWidth = 3870},
                    {.box = 4, .label = 39, .field = 5, .captionWidth = 3870},
                    {.box = 5, .label = 40, .field = 6},
                    {.box = 6, .label = 41, .field = 7},
                    {.box = 7, .label = 42, .field = 8},
                    {.box = 8, .label = 43, .field = 9},
                    {.box = 9, .label = 44, .field = 10},
                    {.box = 10, .label = 45, .field = 11},
                    {.box = 11, .label = 46, .field = 12}}},
                 {8820,
                   {{.box = 12, .label = 47, .field = 13, .captionWidth = 4140, .valueLeft = 6300},
                    {.box = 13, .label = 48, .field = 14, .captionWidth = 4140, .valueLeft = 6300},
                    {.box = 14, .label = 49, .field = 15, .captionWidth = 4140, .valueLeft = 6300},
                    {.box = 15, .label = 55, .field = 16, .captionWidth = 5310, .valueLeft = 7470},
                    {.box = 16, .label = 56, .field = 17, .captionWidth = 4140, .valueLeft = 6300},
                    {.box = 17, .label = 57, .field = 18, .captionWidth = 4140, .valueLeft = 6300},
                    {.box = 18, .label = 58, .field = 19, .captionWidth = 4140, .valueLeft = 6300}}}});
    c.report.notesBox = {2160, 11790, 7920, 990};
    c.report.referencesBox = {2160, 12960, 7920, 990};
    c.reactions = {gasBasisEmpties(GasListRow, 7), typedFactorsShown(21, {10, 11}), clearInputs(range(2, 18))};
    return c;
}

CalculatorSpec makePolytropicHorsepower()
{
    CalculatorSpec c = compressorWindow("frmCCPolytropicHorsepower",
                                        QStringLiteral("Centrifugal Compressor - Required Polytropic Horsepower"), true);
    c.table = QStringLiteral("cc_polytropic_horsepower");
    c.boxes = horsepowerInputs();
    // The list stands as box 7's caption; Label1(7) captions the polytropic efficiency.
    for (BoxSpec &b : c.boxes)
        if (b.index == 7)
            b.captionControl = QStringLiteral("lblGasValue");
    c.boxes << named(
                   efficiency(22, "polytropicEfficiency", QStringLiteral("Polytropic Efficiency"), "polytropic_efficiency"),
                   "Text2", "Label1(7)")
            << compressibilityOptionRow(21, QStringLiteral("Frame2")) << suctionZ(10) << dischargeZ(11)
            << resultRow(12, QStringLiteral("exponent"), QStringLiteral("Polytropic Exponent"), SameCaption,
                         quantity::heatRatio, QStringLiteral("0.000"))
            << dischargeTemperatureResult(13) << horsepowerResults(14, QStringLiteral("Polytropic"));
    c.inputOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 22, 10, 11};
    c.requiredBoxes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 22};
    c.resultBoxes = range(12, 19);
    c.layout = centrifugalLayout(c, 11, 2, 8, FactorsColumnWidth);
    c.formula = [](const FormulaInputs &in, UnitSystem units) {
        const compressors::PolytropicHorsepower h = compressors::polytropicHorsepower(
            compressionOf(in, units), baseTemperatureOf(in, units), in[QStringLiteral("capacity")],
            in[QStringLiteral("adiabaticEfficiency")], in[QStringLiteral("mechanicalEfficiency")],
            in[QStringLiteral("polytropicEfficiency")]);
        return horsepowerResultsOf(h, FormulaResults().set(QStringLiteral("exponent"), h.exponent));
    };
    reportLines(c.report, QStringLiteral("rptCCPolytropicHorsepower"), 8820,
                {{3690,
                   {{.box = 0, .label = 35, .field = 1, .captionWidth = 4140},
                    {.box = 1, .label = 36, .field = 2},
                    {.box = 2, .label = 37, .field = 3},
                    {.box = 3, .label = 38, .field = 4},
                    {.box = 4, .label = 39, .field = 5},
                    {.box = 5, .label = 40, .field = 6},
                    {.box = 6, .label = 41, .field = 7},
                    {.box = 7, .label = 42, .field = 8},
                    {.box = 8, .label = 43, .field = 9},
                    {.box = 9, .label = 44, .field = 10},
                    {.box = 22, .label = 60, .field = 21},
                    {.box = 10, .label = 45, .field = 11},
                    {.box = 11, .label = 46, .field = 12}}},
                 {9180,
                   {{.box = 12, .label = 47, .field = 13, .captionWidth = 4140, .valueLeft = 6300},
                    {.box = 13, .label = 48, .field = 14, .captionWidth = 4140, .valueLeft = 6300},
                    {.box = 14, .label = 49, .field = 15, .captionWidth = 4140, .valueLeft = 6300},
                    {.box = 15, .label = 55, .field = 16, .captionWidth = 5310, .valueLeft = 7470},
                    {.box = 16, .label = 56, .field = 17, .captionWidth = 5310, .valueLeft = 7470},
                    {.box = 17, .label = 57, .field = 18, .captionWidth = 4140, .valueLeft = 6300},
                    {.box = 18, .label = 58, .field = 19, .captionWidth = 4140, .valueLeft = 6300},
                    {.box = 19, .label = 59, .field = 20, .captionWidth = 4140, .valueLeft = 6300}}}});
    c.report.notesBox = {2160, 12060, 7920, 810};
    c.report.referencesBox = {2160, 12960, 7920, 990};
    c.reactions = {gasBasisEmpties(GasListRow, 7), typedFactorsShown(21, {10, 11}), clearInputs(range(2, 19) << 22)};
    // Tab runs through the header and the inputs to "Calculate"; the other controls follow.
    c.tabOrder = headerTabOrder() << textBoxes(0, 9) << QStringLiteral("Text2") << c.buttons.calculate;
    return c;
}

// A bore or stroke in mm turns into inches through the reciprocal of 25.4, as the cylinder
// tables have always been worked; a result in inches would be shown times 25.4.
double inchesFromMillimetres(double mm) { return mm * (1 / U::MmPerIn); }
double millimetresFromInches(double in) { return in * U::MmPerIn; }

constexpr Quantity cylinderDiameterMm = convertedBy(quantity::diameterMm, inchesFromMillimetres,
                                                    millimetresFromInches,
                                                    "25.4 mm to the inch, multiplied by its reciprocal");
constexpr Quantity strokeMm = convertedBy(quantity::lengthMm, inchesFromMillimetres, millimetresFromInches,
                                          "25.4 mm to the inch, multiplied by its reciprocal");
// rpm in both units systems: a cylinder that turns.
constexpr Quantity rotationalSpeed = quantity::speed;

const QStringList PistonActingTypes{QStringLiteral("Single-Acting Piston Compressing on the Outer End Only"),
                                    QStringLiteral("Single-Acting Piston Compressing on the Crank/Frame End Only"),
                                    QStringLiteral("Double-Acting Piston Without Tail Rod"),
                                    QStringLiteral("Double-Acting Piston With a Tail Rod")};

// A cylinder's length in inches, or in mm in Metric.
BoxSpec length(int index, const char *id, const QString &caption, const Quantity &q, const char *column,
               const QString &mask)
{
    return inputRow(index, QLatin1String(id), caption + QStringLiteral(" [in]"), caption + QStringLiteral(" [mm]"), q,
                    QLatin1String(column), mask);
}

// rptRCCylinderCapacity: the acting type, the cylinder, the gas and the results, one line apart.
void cylinderCapacityReport(ReportSpec &r)
{
    // The acting type's line leads the inputs under "INPUT PARAMETERS:", a line below it as in
    // the other compressor reports, not printed over it.
    reportLines(r, QStringLiteral("rptRCCylinderCapacity"), 8820,
                {{3690,
                   {{.box = 25, .label = 59, .field = 22, .captionWidth = 8000},
                    {.box = 0, .label = 35, .field = 1, .captionWidth = 4140},
                    {.box = 1, .label = 36, .field = 2},
                    {.box = 2, .label = 37, .field = 3},
                    {.box = 3, .label = 38, .field = 4},
                    {.box = 4, .label = 39, .field = 5},
                    {.box = 5, .label = 40, .field = 6},
                    {.box = 6, .label = 41, .field = 7},
                    {.box = 7, .label = 42, .field = 8},
                    {.box = 8, .label = 43, .field = 9},
                    {.box = 9, .label = 44, .field = 10},
                    {.box = 22, .label = 45, .field = 11},
                    {.box = 10, .label = 46, .field = 12},
                    {.box = 11, .label = 47, .field = 13}}},
                 {9180,
                   {{.box = 12, .label = 48, .field = 14, .captionWidth = 4140, .valueLeft = 6300},
                    {.box = 13, .label = 49, .field = 15, .captionWidth = 4140, .valueLeft = 6300},
                    {.box = 14, .label = 55, .field = 16, .captionWidth = 4140, .valueLeft = 6300},
                    {.box = 15, .label = 56, .field = 17, .captionWidth = 4140, .valueLeft = 6300},
                    {.box = 16, .label = 57, .field = 18, .captionWidth = 4140, .valueLeft = 6300},
                    {.box = 17, .label = 58, .field = 19, .captionWidth = 4140, .valueLeft = 6300},
                    {.box = 18, .label = 60, .field = 20, .captionWidth = 4140, .valueLeft = 6300},
                    {.box = 19, .label = 61, .field = 21, .captionWidth = 4140, .valueLeft = 6300}}}});
    r.notesBox = {2160, 12060, 7920, 810};
    r.referencesBox = {2160, 12960, 7920, 990};
    // The longest title of the compressors: its line reaches to the frame's right rule.
    r.titleWidth = 9180;
}

CalculatorSpec makeCylinderCapacity()
{
    CalculatorSpec c = compressorWindow("frmRCCylinderCapacity",
                                        QStringLiteral("Reciprocating Compressor - Cylinder/Equivalent Capacity & Horsepower"), false);
    c.table = QStringLiteral("rc_cylinder_capacity");
    c.frames << FrameSpec{QStringLiteral("Frame2"), QStringLiteral("Compressibilty Factors Calculation Method: "),
                          FrameSpec::Place::Side};
    // The acting type's list stands across a frame of its own within the inputs, the frame's
    // caption its own, so the long entries widen no column of boxes.
    const QString actingCaption = QStringLiteral("Select Piston Acting Compression Type: ");
    FrameSpec actingFrame{QStringLiteral("fraCompressionType"), actingCaption, FrameSpec::Place::WithinFrame};
    actingFrame.within = c.inputsFrame.name;
    c.frames << actingFrame;
    // The design says in words: the header over the inputs at the left; the compressibility
    // method over the results at the top right, the buttons along the bottom right.
    c.layout = {Placement::header().at(120, 0, 5175, 1935),
                Placement::frame(c.inputsFrame.name).at(120, 2040, 5175, 5775),
                Placement::frame(QStringLiteral("Frame2")).at(5400, 120, 4575, 1935),
                Placement::frame(c.resultsFrame.name).at(5400, 2160, 4575, 3135),
                Placement::stretch().at(5400, 5400, 4575, 1920),
                Placement::buttonRow({QStringLiteral("Command4"), c.buttons.save, c.buttons.report, c.buttons.calculate})
                    .at(5400, 7440, 4575, 375)};
    BoxSpec acting =
        makeBox(25, actingCaption, actingCaption, QStringLiteral("cbo_compression_type"), {}, ColumnKind::Integer);
    acting.id = QStringLiteral("acting");
    acting.rowKind = RowKind::List;
    acting.control = QStringLiteral("cboCompressionType");
    acting.captionControl = QStringLiteral("lblCompressionType");
    acting.items = PistonActingTypes;
    acting.frame = actingFrame.name;
    acting.acrossFrame = true;
    acting.report.caption = QStringLiteral("Piston Acting Type: %2");
    acting.report.pickRow = acting.index;
    acting = withDefaults(acting, DefaultValue::number(0, {}), DefaultValue::number(0, {}));
    // A rod of 0 is a piston without one.
    BoxSpec rod = withDomain(length(6, "rodDiameter", QStringLiteral("Piston Rod Diameter"), cylinderDiameterMm,
                                    "rod_diameter", QStringLiteral("0.00")),
                             Domain::nonNegative());
    rod.hidden = true;
    BoxSpec gas = named(gasValueRow(22, QStringLiteral("0.000"), GasListRow), "Text2", "lblGasValue");
    const QString pressureMask = QStringLiteral("#,##0.0");
    BoxSpec z1 = named(suctionZ(23), "Text3(0)", "Label2(0)");
    BoxSpec z2 = named(dischargeZ(24), "Text3(1)", "Label2(1)");
    const QString ft3 = QStringLiteral("[ft") + Cube + QStringLiteral("/min]");
    const QString m3 = QStringLiteral("[m") + Cube + QStringLiteral("/min]");
    c.boxes = {
        basePressureRow(),
        baseTemperatureRow(),
        acting,
        length(2, "bore", QStringLiteral("Bore/Cylinder Inside Diameter"), cylinderDiameterMm, "bore_diameter",
               QStringLiteral("#,###.00")),
        length(3, "stroke", QStringLiteral("Stroke/Travel Length of Piston"), strokeMm, "stroke",
               QStringLiteral("#,###.00")),
        inputRow(4, QStringLiteral("speed"), QStringLiteral("Rotational Speed [rpm]"), SameCaption, rotationalSpeed,
                 QStringLiteral("rotational_speed"), QStringLiteral("#,###")),
        // A cylinder without clearance is the ideal one: zero stands within the percent.
        inputRow(5, QStringLiteral("clearance"), QStringLiteral("Cylinder Clearance [%]"), SameCaption, quantity::percent,
                 QStringLiteral("cylinder_clearance"), QStringLiteral("#,##0.00")),
        rod,
        suctionPressure(7, pressureMask),
        suctionTemperature(8, pressureMask),
        dischargePressure(9, pressureMask),
        gasBasisRow(GasListRow, 22),
        gas,
        heatRatio(10, QStringLiteral("0.000")),
        efficiency(11, "mechanicalEfficiency", QStringLiteral("Compressor Mechanical Efficiency"), "mechanical_efficiency"),
        compressibilityOptionRow(21, QStringLiteral("Frame2")),
        z1,
        z2,
        resultRow(12, QStringLiteral("displacement"), QStringLiteral("Piston Displacement ") + ft3,
                  QStringLiteral("Piston Displacement ") + m3, actualFlow, QStringLiteral("#,##0.00"),
                  QStringLiteral("#,##0.000")),
        dischargeTemperatureResult(13, QStringLiteral("#,##0.00"), QStringLiteral("#,##0.0")),
        resultRow(14, QStringLiteral("suctionZ"), QStringLiteral("Z1 - Compressibility Factor at Suction"), SameCaption,
                  quantity::compressibility, QStringLiteral("0.0000")),
        resultRow(15, QStringLiteral("dischargeZ"), QStringLiteral("Z2 - Compressibility Factor at Discharge"), SameCaption,
                  quantity::compressibility, QStringLiteral("0.0000")),
        resultRow(16, QStringLiteral("volumetricEfficiency"), QStringLiteral("Volumetric Efficiency [%]"), SameCaption,
                  quantity::percent, QStringLiteral("#,##0.00")),
        resultRow(17, QStringLiteral("capacity"), QStringLiteral("Cylinder Capacity ") + ft3,
                  QStringLiteral("Cylinder Capacity ") + m3, actualFlow, QStringLiteral("#,##0.0"),
                  QStringLiteral("#,##0.000")),
        resultRow(18, QStringLiteral("equivalentCapacity"), QStringLiteral("Equivalent Capacity [MMSCFD]"),
                  QStringLiteral("Equivalent Capacity [") + thousandSm3PerDay() + QLatin1Char(']'), standardFlow,
                  QStringLiteral("#,##0.000")),
        resultRow(19, QStringLiteral("brakeHorsepower"), QStringLiteral("Cylinder Brake Horsepower Required [HP]"),
                  QStringLiteral("Cylinder Brake Horsepower Required [kW]"), power, QStringLiteral("#,##0.0"))};
    c.inputOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 22, 10, 11, 23, 24};
    c.requiredBoxes = c.inputOrder;
    c.resultBoxes = range(12, 19);
    c.formula = [](const FormulaInputs &in, UnitSystem units) {
        compressors::Cylinder cyl;
        cyl.acting = compressors::PistonActing(in.picked(QStringLiteral("acting")));
        cyl.bore = in[QStringLiteral("bore")];
        cyl.stroke = in[QStringLiteral("stroke")];
        cyl.speed = in[QStringLiteral("speed")];
        cyl.clearance = in[QStringLiteral("clearance")];
        cyl.rodDiameter = cyl.acting == compressors::PistonActing::OuterEnd ? 0 : in[QStringLiteral("rodDiameter")];
        const compressors::CylinderCapacity r = compressors::cylinderCapacity(
            cyl, compressionOf(in, units), baseTemperatureOf(in, units), in[QStringLiteral("mechanicalEfficiency")]);
        return FormulaResults()
            .set(QStringLiteral("displacement"), r.displacement)
            .set(QStringLiteral("dischargeTemperature"), r.dischargeTemperature)
            .set(QStringLiteral("suctionZ"), r.suctionZ)
            .set(QStringLiteral("dischargeZ"), r.dischargeZ)
            .set(QStringLiteral("volumetricEfficiency"), r.volumetricEfficiency)
            .set(QStringLiteral("capacity"), r.capacity)
            .set(QStringLiteral("equivalentCapacity"), r.equivalentCapacity)
            .set(QStringLiteral("brakeHorsepower"), r.brakeHorsepower);
    };
    cylinderCapacityReport(c.report);
    // The rod diameter applies to a piston with a rod in its compression end: every acting
    // type but the first. The focus stays on the list.
    Reaction rodShown = Reaction::showRows(25, {1, 2, 3}, {6});
    rodShown.focuses.shown = false;
    c.reactions = {gasBasisEmpties(GasListRow, 22), typedFactorsShown(21, {23, 24}), rodShown,
                   clearInputs(range(2, 19) << 22 << 23 << 24)};
    // Tab runs through the header, the cylinder and the gas to "Calculate"; the other
    // controls follow.
    c.tabOrder = headerTabOrder() << textBoxes(0, 1) << acting.control << textBoxes(2, 9) << gas.control
                                  << textBoxes(10, 11) << c.buttons.calculate;
    return c;
}

CalculatorSpec makeFanLaws()
{
    CalculatorSpec c = compressorWindow("frmCCFanLaws", QStringLiteral("Centrifugal Compressor - Fan Laws"), false);
    c.table = QStringLiteral("cc_fan_laws");
    c.report.reference =
        QStringLiteral("Reference:  Engineering Data Book, Volume 1, Gas Processors Suppliers Association, Tenth Ravovod");
    const QString mask = QStringLiteral("#,##0.0");
    const auto flow = [](const char *which) {
        return QStringLiteral("%1 Flow Rate [").arg(QLatin1String(which)) + thousandSm3PerDay() + QLatin1Char(']');
    };
    // The laws take no units: each value is worked and shown as typed. A flow is not
    // negative; an impeller that turns lifts a head and draws a power, all above zero.
    const Quantity flowAsTyped =
        workedIn(typedInMetricAs(quantity::sameIn(Quantity::Kind::FlowRate), ThousandSm3PerDayPerMmscfd), 1e6);
    const Quantity headAsTyped = typedInMetricAs(quantity::sameIn(Quantity::Kind::Head), U::KjPerKgPerFtLbfPerLbm);
    const Quantity powerAsTyped = typedInMetricAs(quantity::sameIn(Quantity::Kind::Power), U::KwPerHp);
    c.boxes = {inputRow(0, QStringLiteral("q1"), QStringLiteral("Q1 - Initial Flow Rate [MMSCFD]"), flow("Q1 - Initial"),
                        flowAsTyped, QStringLiteral("Q1"), mask),
               inputRow(1, QStringLiteral("h1"), QStringLiteral("H1 - Initial Compressor Head [ft lbf/lbm]"),
                        QStringLiteral("H1 - Initial Compressor Head [kJ/kg]"), headAsTyped, QStringLiteral("H1"), mask),
               inputRow(2, QStringLiteral("bhp1"), QStringLiteral("BHP1 - Initial Shaft Horsepower [HP]"),
                        QStringLiteral("BHP1 - Initial Shaft Horsepower [kW]"), powerAsTyped, QStringLiteral("HP1"),
                        mask),
               inputRow(3, QStringLiteral("n1"), QStringLiteral("N1 - Initial Impeller Rotational Speed [rpm]"),
                        SameCaption, quantity::speed, QStringLiteral("N1"), mask),
               inputRow(4, QStringLiteral("n2"), QStringLiteral("N2 - Final Impeller Rotational Speed [rpm]"),
                        SameCaption, quantity::speed, QStringLiteral("N2"), mask),
               resultRow(5, QStringLiteral("q2"), QStringLiteral("Q2 - Final Flow Rate [MMSCFD]"), flow("Q2 - Final"),
                         flowAsTyped, mask),
               resultRow(6, QStringLiteral("h2"), QStringLiteral("H2 - Final Compressor Head [ft lbf/lbm]"),
                         QStringLiteral("H2 - Final Compressor Head [kJ/kg]"), headAsTyped, mask),
               resultRow(7, QStringLiteral("bhp2"), QStringLiteral("BHP2 - Final Shaft Horsepower [HP]"),
                         QStringLiteral("BHP2 - Final Shaft Horsepower [kW]"), powerAsTyped, mask)};
    c.inputOrder = range(0, 4);
    c.requiredBoxes = c.inputOrder;
    c.resultBoxes = range(5, 7);
    // No factors: the results head the right column, as wide as their captions need.
    c.layout = centrifugalLayout(c, 5, 0, 3, 5055);
    // The laws take no units: each result is in the units of its input.
    c.formula = [](const FormulaInputs &in, UnitSystem) {
        const compressors::FanLaws f =
            compressors::fanLaws(in[QStringLiteral("q1")], in[QStringLiteral("h1")], in[QStringLiteral("bhp1")],
                                 in[QStringLiteral("n1")], in[QStringLiteral("n2")]);
        return FormulaResults()
            .set(QStringLiteral("q2"), f.flow)
            .set(QStringLiteral("h2"), f.head)
            .set(QStringLiteral("bhp2"), f.power);
    };
    reportLines(c.report, QStringLiteral("rptCCFanLaws"), 5670,
                {{3690,
                   {{.box = 0, .label = 35, .field = 1},
                    {.box = 1, .label = 36, .field = 2},
                    {.box = 2, .label = 37, .field = 3},
                    {.box = 3, .label = 38, .field = 4},
                    {.box = 4, .label = 39, .field = 5}}},
                 {6120,
                   {{.box = 5, .label = 40, .field = 6},
                    {.box = 6, .label = 41, .field = 7},
                    {.box = 7, .label = 42, .field = 8}}}});
    c.reactions = {clearInputs(range(1, 7))};
    return c;
}

} // namespace

const CalculatorSpec &adiabaticHeadSpec()
{
    static const CalculatorSpec s = makeAdiabaticHead();
    return s;
}
const CalculatorSpec &adiabaticHorsepowerSpec()
{
    static const CalculatorSpec s = makeAdiabaticHorsepower();
    return s;
}
const CalculatorSpec &polytropicHorsepowerSpec()
{
    static const CalculatorSpec s = makePolytropicHorsepower();
    return s;
}
const CalculatorSpec &cylinderCapacitySpec()
{
    static const CalculatorSpec s = makeCylinderCapacity();
    return s;
}
const CalculatorSpec &fanLawsSpec()
{
    static const CalculatorSpec s = makeFanLaws();
    return s;
}
