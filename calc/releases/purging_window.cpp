/*
 * Describes the purging window entirely as data plus two small functions, one that checks the
 * inputs and one that computes. A size picked from the list writes its coefficient into an
 * editable box, and the calculation reads that box, so a typed coefficient takes effect. The
 * length is turned into miles, the purge formulas return both methods' answers at once, and each
 * answer goes to its row by id. Row numbers, ids and positions in the box list are separate things
 * that have to stay in step.
 */
#include "calc/releases/purging_window.h"

#include "calc/releases/blowdown_formulas.h"
#include "calc/releases/release_descriptions.h"
#include "description/formula.h"
#include "framework/number_format.h"

namespace {

constexpr int CoefficientRow = 1;
constexpr int DiameterRow = 2;
constexpr int LengthRow = 3;
// Rows 4 to 14 are results, so the two lists take the numbers after them.
constexpr int SizeRow = 15;
constexpr int LengthUnitRow = 16;

const QChar Cube(0xB3);

// Standard metres of gas per thousand standard feet, and geometric cubic metres per
// thousand cubic feet.
constexpr Quantity standardSm3{Quantity::Kind::Volume, UnitFactors::StdM3PerMscf};
// The hour is the same in both units systems, so the volume factor also serves the hourly flow.
constexpr Quantity flowSm3h{Quantity::Kind::FlowRate, UnitFactors::StdM3PerMscf};
constexpr Quantity actualM3{Quantity::Kind::Volume, UnitFactors::M3PerThousandFt3};

// One standard blow-off: the text shown in the list, the size in inches for comparison with the
// bore, and the coefficient written into the box.
struct BlowOff {
    const char *size;
    double inches;
    double coefficient;  // thousand standard ft³ per hour per psia
};
// The position in this table is what a pick means. The list's entries, the check against the bore
// and the coefficients to fill all go by it, and the pick is stored in an index column, so
// reordering or inserting sizes changes what a stored index stands for.
constexpr BlowOff BlowOffs[] = {{"1", 1, 0.75}, {"2", 2, 3},   {"3", 3, 6},   {"4", 4, 13.5},
                                {"6", 6, 24},   {"8", 8, 47}, {"10", 10, 72}};

const QString ResultMask = QStringLiteral("#,###,##0.0");

// A result row with the same display mask in both units systems. The restore mask is separate, and
// a row given no frame keeps an empty frame name, as the three common results do.
BoxSpec result(int index, const QString &id, const QString &english, const QString &metric, const Quantity &q,
               const QString &column, const QString &restoreMask, const QString &frame = {})
{
    BoxSpec b = resultRow(index, id, english, metric, q, ResultMask, ResultMask, column, restoreMask);
    b.frame = frame;
    return b;
}

// Makes the four rows of one method, numbered from first. The letter ends each id as given and
// each column in lower case: 7 and 'A' give rows 7 to 10, from minutesA stored in min_purge_time_a
// to lostRecommendedA. The formula sets its results by these ids, so a change here needs the same
// change there.
QList<BoxSpec> methodRows(int first, char method, const QString &frame)
{
    const QString m = QString(QLatin1Char(method));
    const QString minimum = QStringLiteral("Minimum purge time [minutes]");
    const QString recommended = QStringLiteral("Recommended Purge time [minutes]");
    const QString sm3 = QStringLiteral("[Sm") + Cube + QLatin1Char(']');
    const QString lower = m.toLower();
    // Of the four rows, only the minimum time is marked as a requirement.
    return {result(first, QStringLiteral("minutes") + m, minimum, minimum, quantity::requirement(quantity::time),
                   QStringLiteral("min_purge_time_") + lower, QStringLiteral("0.0"), frame),
            result(first + 1, QStringLiteral("recommended") + m, recommended, recommended, quantity::time,
                   QStringLiteral("recommended_purge_time_") + lower, QStringLiteral("0.0"), frame),
            result(first + 2, QStringLiteral("lost") + m, QStringLiteral("Volume of gas lost - minimum time [MSCF]"),
                   QStringLiteral("Volume of gas lost - minimum time ") + sm3, standardSm3,
                   QStringLiteral("volume_lost_1_") + lower, QStringLiteral("0.0"), frame),
            result(first + 3, QStringLiteral("lostRecommended") + m,
                   QStringLiteral("Volume of gas lost - recommended time [MSCF]"),
                   QStringLiteral("Volume of gas lost - recommended time ") + sm3, standardSm3,
                   QStringLiteral("volume_lost_2_") + lower, QStringLiteral("0.0"), frame)};
}

CalculatorSpec makePurging()
{
    CalculatorSpec s = releaseWindowStart(PurgingFormId, QStringLiteral(" Purging Calculations - Times & Volume of Gas Lost"));
    s.table = QStringLiteral("purging");
    s.opening.topTwips = 0;
    s.header.captionNames = indexedNames(QStringLiteral("Label5"), {0, 1, 2, 3});
    // The shared start gives Save to Command3, which is Cancel in this window, so Save moves to
    // Command4.
    s.buttons.save = QStringLiteral("Command4");
    s.resultsFrame.name = QStringLiteral("Frame2");
    s.frames = {{QStringLiteral("Frame3"), QStringLiteral("Calculation Method: A"), FrameSpec::Place::Side},
                {QStringLiteral("Frame4"), QStringLiteral("Calculation Method: B"), FrameSpec::Place::Side}};
    // The header, the inputs and the results one under the other, the two methods side by
    // side within the results, the buttons in a column at the right.
    const QString results = s.resultsFrame.name;
    s.layout = {Placement::header().at(120, 0, 9015, 1935),
                Placement::frame(s.inputsFrame.name).at(120, 1920, 9015, 1812),
                Placement::frame(results).at(120, 3720, 9012, 3372),
                Placement::frame(QStringLiteral("Frame3")).in(results).at(120, 1440, 4332, 1812),
                Placement::frame(QStringLiteral("Frame4")).in(results).at(4560, 1440, 4332, 1812),
                Placement::buttonStack({QStringLiteral("Command1"), QStringLiteral("Command2"), QStringLiteral("Command4"),
                                        QStringLiteral("Command3")})
                    .at(9240, 120, 1095, 1815)};

    BoxSpec size = inputRow(SizeRow, QStringLiteral("size"), QStringLiteral("For standard blow-off size [in.]"),
                            QStringLiteral("For standard blow-off size [in.]"), {}, QStringLiteral("cbo_1_index"), {},
                            ColumnKind::Integer);
    size.control = QStringLiteral("Combo1");
    size.captionControl = QStringLiteral("Label1(1)");
    size.rowKind = RowKind::List;
    for (const BlowOff &b : BlowOffs)
        size.items << QString::fromLatin1(b.size);
    // Position 0 is the 1 in. size, whose coefficient of 0.75 is the opening value of the box
    // beside the list. Change the two defaults together.
    size.defaults.english = size.defaults.metric = DefaultValue::number(0, {});
    // One line, as the coefficient belongs to the size: the size's caption, which says what
    // the list's entries are, and the list, then the coefficient's caption and box.
    size.beside.row = CoefficientRow;
    // The opening coefficient is 0.75 under Metric too, since it is not converted to a metric
    // form. The domain is narrowed to values above zero.
    BoxSpec coefficient = withDefaults(
        withDomain(inputRow(CoefficientRow, QStringLiteral("coefficient"),
                            QStringLiteral("Blow-off Coefficient  [MSCF/hr psia] is:"),
                            QStringLiteral("Blow-off Coefficient is: "), quantity::coefficient,
                            QStringLiteral("blow_off_size"), QStringLiteral("0.00")),
                   Domain::positive()),
        DefaultValue::number(0.75, QStringLiteral("0.00")), DefaultValue::number(0.75, QStringLiteral("0.00")));
    coefficient.captionControl = QStringLiteral("Label3");
    coefficient = broadKindBecause(coefficient, QStringLiteral("a blow-off's coefficient is its flow in MSCF an hour per "
                                                               "psia of line pressure, by its size: 0.75 for 1 in. to "
                                                               "72 for 10 in., no coefficient of discharge"));

    // Opens on the first entry, feet in English units and metres in Metric.
    const BoxSpec unit = milesUnitList(LengthUnitRow, LengthRow, QStringLiteral("cbo_2_index"), 0);

    const QString length = QStringLiteral("Length of the pipe section");
    s.boxes = {
        withDefaults(inputRow(0, QStringLiteral("pressure"),
                              QStringLiteral("Blow-off pressure, just upstream of the blow-off valve ( Recommended: 18-20 )[psig]"),
                              QStringLiteral("Blow-off pressure, just upstream of the blow-off valve (Recommended: 125-140) [kPa]"),
                              quantity::gaugePressureKpa, QStringLiteral("blow_off_pressure"), QStringLiteral("#,##0.0")),
                     DefaultValue::number(18, QStringLiteral("#,###")), DefaultValue::number(125, QStringLiteral("#,###.0"))),
        size,
        coefficient,
        inputRow(DiameterRow, QStringLiteral("diameter"), QStringLiteral("Internal diameter of the pipe section [in.]"),
                 QStringLiteral("Internal diameter of the pipe section [mm]"), quantity::insideDiameterMm,
                 QStringLiteral("internal_pipe_diameter"), QStringLiteral("#,##0.00")),
        unit,
        inputRow(LengthRow, QStringLiteral("length"), length, length, quantity::lengthInUnitPicked,
                 QStringLiteral("length_of_section"), QStringLiteral("#,##0.0")),
        result(4, QStringLiteral("flow"), QStringLiteral("Flow rate at critical velocity [MSCFH]"),
               QStringLiteral("Flow rate at critical velocity [Sm") + Cube + QStringLiteral("/h]"), flowSm3h, QStringLiteral("flow_rate"),
               QStringLiteral("#,##0.0")),
        // P2 is absolute: its caption says so, the value being what the method gives.
        result(5, QStringLiteral("injection"), QStringLiteral("Purge gas injection pressure [psia]"),
               QStringLiteral("Purge gas injection pressure [kPa abs]"), quantity::absolutePressureKpa,
               QStringLiteral("injection_pressure"), QStringLiteral("0.0")),
        result(6, QStringLiteral("volume"), QStringLiteral("Actual volume of pipe section - Assumed filled with air before purging [MCF]"),
               QStringLiteral("Actual volume of pipe section - Assumed filled with air before purging [m") + Cube +
                   QLatin1Char(']'),
               actualM3, QStringLiteral("volume_of_pipe_section"), QStringLiteral("0.0"))};
    // Method A fills rows 7 to 10 and method B rows 11 to 14. A fifth row per method would run A
    // into B and B into the size list's row 15, so the constants, the loops below and the report
    // lines would have to move as well.
    s.boxes << methodRows(7, 'A', QStringLiteral("Frame3")) << methodRows(11, 'B', QStringLiteral("Frame4"));
    s.inputOrder = {0, 1, 2, 3};
    // The results 4 to 14 are listed as required along with the inputs; the two lists, rows 15 and
    // 16, are not.
    for (int i = 0; i <= 14; ++i)
        s.requiredBoxes << i;
    for (int i = 4; i <= 14; ++i)
        s.resultBoxes << i;
    // A pick fills the coefficient and empties the length, so a pick restored after those boxes
    // could overwrite their stored values.
    s.restoreRules.picksFirst = true;
    // The smallest blow-off is one inch: a bore below the size picked cannot take it.
    s.inputChecks = {InputCheck{-1, [](const FormulaInputs &in, UnitSystem) {
        // The pick is a zero-based position and must lie within the table. Sizes are in inches, so
        // the bore has to be in inches for this comparison. A blow-off equal to the bore passes: 2
        // in. on a 2 in. bore is accepted, 3 in. is not.
        if (BlowOffs[in.picked(QStringLiteral("size"))].inches <= in["diameter"])
            return;
        CalculatorMessage m;
        m.text = QStringLiteral("The size of the blow-off valve is bigger then pipe size!");
        m.beep = true;
        m.about = {QStringLiteral("size"), QStringLiteral("diameter")};
        throw m;
    }}};
    // The function captures nothing from makePurging, so it stays valid after the locals there are
    // gone.
    s.formula = [](const FormulaInputs &in, UnitSystem units) {
        const double unitValue = in["lengthUnit"];
        // The unit's factor works in opposite directions. In English units it is units per mile,
        // so 10560 ft / 5280 = 2 miles; in Metric it is miles per unit, so 2 km * 0.621 is about
        // 1.24 miles.
        const double miles = units == UnitSystem::Metric ? in["length"] * unitValue : in["length"] / unitValue;
        const releases::PurgeTimes r = releases::purgeTimes(in["pressure"], in["coefficient"], in["diameter"], miles);
        // The results are set in customary units under either system; the metric factors sit with
        // the rows' quantities.
        return FormulaResults()
            .set(QStringLiteral("flow"), r.flowMscfh)
            .set(QStringLiteral("injection"), r.injectionPsia)
            .set(QStringLiteral("volume"), r.volumeMcf)
            .set(QStringLiteral("minutesA"), r.minutesA)
            .set(QStringLiteral("recommendedA"), r.recommendedA)
            .set(QStringLiteral("lostA"), r.lostA)
            .set(QStringLiteral("lostRecommendedA"), r.lostRecommendedA)
            .set(QStringLiteral("minutesB"), r.minutesB)
            .set(QStringLiteral("recommendedB"), r.recommendedB)
            .set(QStringLiteral("lostB"), r.lostB)
            .set(QStringLiteral("lostRecommendedB"), r.lostRecommendedB);
    };
    // One inner list per size, in table order, with one text for each row filled. The 4 in. size
    // gives "13.50".
    QList<QStringList> coefficients;
    for (const BlowOff &b : BlowOffs)
        coefficients << QStringList{FormatMask(b.coefficient, QStringLiteral("0.00"))};
    // Picking a size replaces whatever coefficient was typed before.
    s.reactions = {Reaction::fillRows(SizeRow, {CoefficientRow}, coefficients),
                   Reaction::emptyRows(LengthUnitRow, {LengthRow}),
                   // It discards the window's values without asking.
                   Reaction::close(QStringLiteral("Command3"), QStringLiteral("Cancel"))};

    // The coefficient's line names the size picked: "For standard blow-off size [in.]: 1, "
    // and the coefficient's caption.
    s.boxes[2].report.caption = QStringLiteral("For standard blow-off size [in.]: %2, %1");
    // The index into boxes is a position, not a row number: the size list stands second, so the
    // coefficient, row 1, is at position 2. Inserting a box before it shifts this.
    s.boxes[2].report.pickRow = SizeRow;

    ReportSpec &rep = s.report;
    rep.layoutName = QStringLiteral("rptPurgingCalculations");
    rep.title = QStringLiteral("Purging Calculations - Times & Volume of Gas Lost");
    rep.reference = QStringLiteral("Reference: Natural Gas Measurement & Control");
    rep.resultsTop = 5850;
    rep.titleWidth = 6750;
    rep.referencesBox = {2160, 12960, 7920, 1080};
    rep.revisionName = QStringLiteral("Label52");
    // Lines with long captions: the value starts at 2160 + 7560 = 9720, where the caption ends.
    // Box 3 prints as Label38 and Field4.
    const auto wide = [](int box, int top) {
        return ReportLine{box, 35 + box, 1 + box, {2160, top, 7560, 270}, {9720, top, 1260, 270}};
    };
    // The same numbering with a shorter caption. Box 14 takes Label49, so the method headings
    // follow with Label50 and Label51, and the revision with Label52.
    const auto method = [](int box, int top) {
        return ReportLine{box, 35 + box, 1 + box, {2160, top, 4500, 270}, {6660, top, 1170, 270}};
    };
    // The lines are numbered before the headings below read revisionItem, so keep this order.
    numberReportLines(rep, {wide(0, 3960), wide(1, 4320), wide(2, 4680), wide(3, 5040),
                            {4, 39, 5, {2160, 6390, 5760, 270}, {7920, 6390, 1080, 270}},
                            {5, 40, 6, {2160, 6750, 5760, 270}, {7920, 6750, 1080, 270}},
                            {6, 41, 7, {2160, 7110, 7560, 270}, {9720, 7110, 1170, 270}},
                            method(7, 7920), method(8, 8280), method(9, 8640), method(10, 9000),
                            method(11, 9810), method(12, 10170), method(13, 10530), method(14, 10890)});
    // The two method headings, numbered after the common items.
    rep.captions = {{rep.revisionItem + 1, QStringLiteral("Label50"), QStringLiteral("METHOD: A"), {2160, 7560, 3600, 270}},
                    {rep.revisionItem + 2, QStringLiteral("Label51"), QStringLiteral("METHOD: B"), {2160, 9450, 3600, 270}}};
    return s;
}

} // namespace

const CalculatorSpec &purgingSpec()
{
    static const CalculatorSpec s = makePurging();
    return s;
}
