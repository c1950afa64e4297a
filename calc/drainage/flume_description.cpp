#include "calc/drainage/flume_description.h"

#include "calc/drainage/flume_formulas.h"
#include "description/formula.h"
#include "framework/number_format.h"

namespace {

using namespace flume;

const QString RoughnessPage = QStringLiteral("1. Estimation of Roughness Coefficient - n");
const QString RunoffPage = QStringLiteral("2. Rational Method for Runoff Calculation");
const QString LiningPage = QStringLiteral("3. Channel, Stabilization Design and Stream Crossing Design");
const QChar Squared(0xB2);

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
    return b;
}

// A roughness list: it stands between its modifier box and that box's caption (its frame's
// title), with none of its own, and fills or empties the box.
BoxSpec list(int index, const QString &id, const QString &control, const QString &caption, const QStringList &items,
             const QString &frame)
{
    BoxSpec b = row(index, id, control, control + QStringLiteral("Caption"), caption, RoughnessPage, frame, {});
    b.rowKind = RowKind::List;
    b.items = items;
    b.besideRow = index + 1;
    b.besideKeepsCaption = true;
    b.width = 330;
    b.englishDefault = b.metricDefault = DefaultValue::number(0, {});
    return b;
}

// A modifier box of the roughness frame and the text it opens with.
BoxSpec modifier(int index, const QString &id, const QString &control, const QString &caption, const char *opening)
{
    BoxSpec b = row(index, id, control, control + QStringLiteral("Caption"), caption, RoughnessPage, QStringLiteral("Frame2"),
                    quantity::coefficient, Domain::nonNegative());
    b.englishDefault = b.metricDefault = DefaultValue::literal(QLatin1String(opening));
    return b;
}

QString meanderText(const drainage::Roughness &r)
{
    static const char *const tails[] = {" ; Degree of Meandering: Minor; Modifying Value = 0.000",
                                        " ; Degree of Meandering: Appreciable; Modifying Value = 1.15ns",
                                        " ; Degree of Meandering: Severe; Modifying Value = 0.30ns"};
    return QStringLiteral("Meander Ratio ") + FormatMask(r.ratio, QStringLiteral("0.000")) +
           QLatin1String(tails[int(r.meander)]);
}

CalculatorSpec makeFlume()
{
    CalculatorSpec s;
    s.formId = FlumeFormId;
    s.title = QStringLiteral("Flume Design");
    s.topTwips = 0;
    s.table = QStringLiteral("flume_design");
    s.alwaysEnglishStore = true;
    s.workingUnits = UnitSystem::English;
    s.pages = {RoughnessPage, RunoffPage, LiningPage};
    s.calculateButton = QStringLiteral("Command4");
    s.reportButton = QStringLiteral("cmdReport");
    s.saveButton = QStringLiteral("Command5");
    // Text5(0) is the obstruction modifier and Label5(0) a distance's caption here: the
    // header's captions are Label5(2) to Label5(4), with none for the date.
    s.headerCaptionNames = {QStringLiteral("Label5(2)"), QStringLiteral("Label5(3)"), QStringLiteral("lblDate"),
                            QStringLiteral("Label5(4)")};
    s.frames = {{QStringLiteral("Frame1"), QStringLiteral("Channel Geometry && Calculations:")},
                {QStringLiteral("Frame2"), QStringLiteral("Estimation of Manning's n Value - Roughness Coefficient:")}};
    using K = Quantity::Kind;
    const QString geometry = QStringLiteral("Frame1");
    const QString roughness = QStringLiteral("Frame2");
    const auto channel = [&](int i, const char *id, const QString &caption, const Quantity &q, const Domain &d) {
        return row(i, QLatin1String(id), QStringLiteral("Text1(%1)").arg(i), QStringLiteral("Label3(%1)").arg(i), caption,
                   RoughnessPage, geometry, q, d);
    };
    const Domain positive = Domain::positive();
    const Domain nonNegative = Domain::nonNegative();
    s.boxes << channel(Bottom, "bottom", QStringLiteral("Bottom Width [ft.]"), quantity::sameIn(K::Length), nonNegative)
            << channel(LeftSide, "leftSide", QStringLiteral("South - Left Side Slope [ft.-rise/ft.-run]"),
                       quantity::factor, positive)
            << channel(RightSide, "rightSide", QStringLiteral("North - Right Side Slope [ft.-rise/ft.-run]"),
                       quantity::factor, positive)
            << channel(FullDepth, "fullDepth", QStringLiteral("Full Channel Depth of Flow [ft.]"),
                       quantity::sameIn(K::Depth), nonNegative)
            << asResult(channel(Area, "area", QStringLiteral("Area [ft") + Squared + QLatin1Char(']'),
                                quantity::sameIn(K::Area), nonNegative),
                        QStringLiteral("###,###.#"))
            << asResult(channel(Perimeter, "perimeter", QStringLiteral("Wetted Perimeter [ft.]"),
                                quantity::sameIn(K::Length), nonNegative),
                        QStringLiteral("###,###.#"));
    s.boxes << list(MaterialList, "material", QStringLiteral("Combo1"),
                    QStringLiteral("Basic Value of Roughness Coefficient for Channel Materials -   n"),
                    {QStringLiteral("Channels in earth"), QStringLiteral("Channels in fine gravel"),
                     QStringLiteral("Channels cut into rock"), QStringLiteral("Channels in coarse gravel")},
                    roughness)
            << modifier(Basic, "basic", QStringLiteral("Text2"), QStringLiteral("Basic Value of Roughness Coefficient for Channel Materials -   n"), "0.02")
            << list(IrregularityList, "irregularityList", QStringLiteral("Combo2"),
                    QStringLiteral("Modifier  Due to Surface Irregularity of Channel:"),
                    {QStringLiteral("Smooth - The best obtainable for the materials"),
                     QStringLiteral("Minor - Well dredged channels; slightly eroded"),
                     QStringLiteral("Moderate - Fair to poorly dredged channels"),
                     QStringLiteral("Severe - Badly sloughed banks of natural channels")},
                    roughness)
            << modifier(Irregularity, "irregularity", QStringLiteral("Text3"), QStringLiteral("Modifier  Due to Surface Irregularity of Channel:"), "0.000")
            << list(VariationList, "variationList", QStringLiteral("Combo3"),
                    QStringLiteral("Modifier  Due to Variations of Channel Cross Section:"),
                    {QStringLiteral("Changes in size or shape occuring gradually"),
                     QStringLiteral("Large or small sections alternating ocassionally"),
                     QStringLiteral("Large or small sections alternating frequently")},
                    roughness)
            << modifier(Variation, "variation", QStringLiteral("Text4"), QStringLiteral("Modifier  Due to Variations of Channel Cross Section:"), "0.000")
            << list(ObstructionList, "obstructionList", QStringLiteral("Combo5"),
                    QStringLiteral("Modifier  Due to Obstructions in the Channel:"),
                    {QStringLiteral("Negligible"), QStringLiteral("Minor - Select and enter value from 0.010 - 0.015"),
                     QStringLiteral("Appreciable - Select and enter value from 0.020 - 0.030"),
                     QStringLiteral("Severe - Select and enter value from 0.010 - 0.015")},
                    roughness)
            << modifier(Obstruction, "obstruction", QStringLiteral("Text5(0)"), QStringLiteral("Modifier  Due to Obstructions in the Channel:"), "0.000")
            << list(VegetationList, "vegetationList", QStringLiteral("Combo4"),
                    QStringLiteral("Modifier  Due to Vegetation in the Channel:"),
                    {QStringLiteral("Low Effect - Select and enter value from 0.005 - 0.010"),
                     QStringLiteral("Medium Effect - Select and enter value from 0.010 - 0.025"),
                     QStringLiteral("High Effect - Select and enter value from 0.025 - 0.050"),
                     QStringLiteral("Very high Effect - Select and enter value from 0.050 - 0.100")},
                    roughness)
            << modifier(Vegetation, "vegetation", QStringLiteral("Text6"), QStringLiteral("Modifier  Due to Vegetation in the Channel:"), "0.000")
            << asResult(row(Subtotal, QStringLiteral("subtotal"), QStringLiteral("Text7"), QStringLiteral("Label4(0)"),
                            QStringLiteral("Straight Channel Subtotal - ns"), RoughnessPage, roughness, quantity::coefficient),
                        QStringLiteral("0.000"))
            << row(Straight, QStringLiteral("straight"), QStringLiteral("Text8"), QStringLiteral("Label5(0)"),
                   QStringLiteral("Straight Line Distance [ft.]"), RoughnessPage, roughness, quantity::sameIn(K::Length),
                   positive)
            << row(Meandering, QStringLiteral("meandering"), QStringLiteral("Text9"), QStringLiteral("Label6"),
                   QStringLiteral("Meandering Distance [ft.]"), RoughnessPage, roughness, quantity::sameIn(K::Length),
                   nonNegative);
    BoxSpec meander = row(MeanderText, QStringLiteral("meander"), QStringLiteral("Label7"), QStringLiteral("Label7Caption"),
                          QString(), RoughnessPage, roughness, {});
    meander.rowKind = RowKind::Label;
    meander.result = true;
    s.boxes << meander
            << asResult(row(Total, QStringLiteral("total"), QStringLiteral("Text10"), QStringLiteral("Label8"),
                            QStringLiteral("Total Roughness Coefficient - n"), RoughnessPage, roughness, quantity::coefficient),
                        QStringLiteral("0.000"));
    // The lining page's flow conditions, which the first page's steps fill.
    const auto flow = [&](int i, const char *id, const QString &caption, const Quantity &q, const Domain &d) {
        return row(i, QLatin1String(id), QStringLiteral("Text12(%1)").arg(i - FullBankArea),
                   QStringLiteral("Label14(%1)").arg(i - FullBankArea), caption, LiningPage, {}, q, d);
    };
    s.boxes << flow(FullBankArea, "fullBankArea", QStringLiteral("Flow Area [ft") + Squared + QLatin1Char(']'),
                    quantity::sameIn(K::Area), positive)
            << flow(FullBankPerimeter, "fullBankPerimeter", QStringLiteral("Wetted Perimeter [ft.]"),
                    quantity::sameIn(K::Length), positive)
            << flow(Slope, "slope", QStringLiteral("Channel Slope [ft/ft]"), quantity::number, Domain::any())
            << flow(Roughness, "roughness", QStringLiteral("Manning's Roughness Coefficient"), quantity::coefficient,
                    positive);

    // Manning's n: the first page's "Calculate" in its roughness frame.
    Calculation n;
    n.button = QStringLiteral("Command1");
    n.caption = QStringLiteral("Calculate");
    n.page = RoughnessPage;
    n.inputs = {Basic, Irregularity, Variation, Obstruction, Vegetation, Straight, Meandering};
    n.results = {Subtotal, MeanderText, Total, Roughness};
    n.formula = [](const FormulaInputs &in, UnitSystem) {
        const drainage::Roughness r = drainage::manningRoughness(in["basic"], in["irregularity"], in["variation"],
                                                                 in["obstruction"], in["vegetation"], in["straight"],
                                                                 in["meandering"]);
        // The lining receives n as the total's box shows it.
        const QString total = FormatMask(r.total, QStringLiteral("0.000"));
        return FormulaResults()
            .set(QStringLiteral("subtotal"), r.subtotal)
            .setText(QStringLiteral("meander"), meanderText(r))
            .set(QStringLiteral("total"), r.total)
            .setText(QStringLiteral("roughness"), total);
    };
    // The channel running full: the geometry frame's "Calculate".
    Calculation full;
    full.button = QStringLiteral("Command2");
    full.caption = QStringLiteral("Calculate");
    full.page = RoughnessPage;
    full.inputs = {Bottom, LeftSide, RightSide, FullDepth};
    full.results = {Area, Perimeter, FullBankArea, FullBankPerimeter};
    full.formula = [](const FormulaInputs &in, UnitSystem) {
        const drainage::Trapezoid t = drainage::trapezoid(in["bottom"], in["leftSide"], in["rightSide"], in["fullDepth"]);
        const QString mask = QStringLiteral("###,###.#");
        return FormulaResults()
            .set(QStringLiteral("area"), t.area)
            .set(QStringLiteral("perimeter"), t.perimeter)
            .setText(QStringLiteral("fullBankArea"), FormatMask(t.area, mask))
            .setText(QStringLiteral("fullBankPerimeter"), FormatMask(t.perimeter, mask));
    };
    s.calculations = {n, full};
    QList<QStringList> basics{{QStringLiteral("0.02")}, {QStringLiteral("0.024")}, {QStringLiteral("0.025")},
                              {QStringLiteral("0.028")}};
    QList<QStringList> irregularities{{QStringLiteral("0.000")}, {QStringLiteral("0.005")}, {QStringLiteral("0.010")},
                                      {QStringLiteral("0.020")}};
    s.reactions = {Reaction::fillRows(MaterialList, {Basic}, basics),
                   Reaction::fillRows(IrregularityList, {Irregularity}, irregularities),
                   Reaction::emptyRows(ObstructionList, {Obstruction}), Reaction::emptyRows(VegetationList, {Vegetation})};
    return s;
}

} // namespace

const CalculatorSpec &flumeSpec()
{
    static const CalculatorSpec s = makeFlume();
    return s;
}
