// The flume window's calculations besides the lining design: Manning's n, the channel
// running full, the rational method, the tractive force, and the steps the method takes
// before the boxes after them.
#include "calc/drainage/flume_calculations.h"

#include "calc/drainage/flume_description.h"
#include "calc/drainage/flume_formulas.h"
#include "framework/number_format.h"
#include "math/checked.h"

namespace {

QString meanderText(const drainage::Roughness &r)
{
    static const char *const tails[] = {" ; Degree of Meandering: Minor; Modifying Value = 0.000",
                                        " ; Degree of Meandering: Appreciable; Modifying Value = 1.15ns",
                                        " ; Degree of Meandering: Severe; Modifying Value = 0.30ns"};
    return QStringLiteral("Meander Ratio ") + FormatShowable(r.ratio, QStringLiteral("0.000")) +
           QLatin1String(tails[int(r.meander)]);
}

} // namespace

// The flow of the natural channel running full, from the flow conditions read.
double flume::fullBankFlowOf(const FormulaInputs &in)
{
    return drainage::fullBankFlow(in["fullBankArea"], in["fullBankPerimeter"], in["slope"], in["roughness"]);
}

QList<Calculation> flume::furtherCalculations(const QString &roughnessPage, const QString &runoffPage)
{
    // Manning's n: the first page's "Calculate" in its roughness frame.
    Calculation n;
    n.button = QStringLiteral("Command1");
    n.caption = QStringLiteral("Calculate");
    n.page = roughnessPage;
    n.inputs = {Basic, Irregularity, Variation, Obstruction, Vegetation, Straight, Meandering};
    // Its copy into the lining page is that page's input: an edit here leaves it.
    n.results = {Subtotal, MeanderText, Total};
    n.formula = [](const FormulaInputs &in, UnitSystem) {
        const drainage::Roughness r = drainage::manningRoughness(in["basic"], in["irregularity"], in["variation"],
                                                                 in["obstruction"], in["vegetation"], in["straight"],
                                                                 in["meandering"]);
        // The ratio is shown in the meander sentence: one no mask can show is an overflow.
        checked::showable(r.ratio);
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
    full.page = roughnessPage;
    full.inputs = {Bottom, LeftSide, RightSide, FullDepth};
    full.results = {Area, Perimeter};
    full.formula = [](const FormulaInputs &in, UnitSystem) {
        const drainage::Trapezoid t = drainage::trapezoid(in["bottom"], in["leftSide"], in["rightSide"], in["fullDepth"]);
        const QString mask = QStringLiteral("###,###.#");
        return FormulaResults()
            .set(QStringLiteral("area"), t.area)
            .set(QStringLiteral("perimeter"), t.perimeter)
            .setText(QStringLiteral("fullBankArea"), FormatMask(t.area, mask))
            .setText(QStringLiteral("fullBankPerimeter"), FormatMask(t.perimeter, mask));
    };
    // The rational method: the runoff page's "Calculate"; the 10-year runoff goes to the
    // lining page whichever storm is picked there.
    Calculation rational;
    rational.button = QStringLiteral("Command3");
    rational.caption = QStringLiteral("Calculate");
    rational.page = runoffPage;
    rational.inputs = {TotalAcres, TotalProduct, TravelLength, RemoteHeight, Concentration, TwoYearIntensity,
                       TenYearIntensity};
    rational.results = {Composite, TwoYearRunoff, TenYearRunoff};
    rational.formula = [](const FormulaInputs &in, UnitSystem) {
        const drainage::Runoff r = drainage::rationalRunoff(in["totalAcres"], in["totalProduct"], in["twoYearIntensity"],
                                                            in["tenYearIntensity"]);
        return FormulaResults()
            .set(QStringLiteral("composite"), r.coefficient)
            .set(QStringLiteral("twoYear"), r.twoYear)
            .set(QStringLiteral("tenYear"), r.tenYear)
            .setText(QStringLiteral("stormFlow"), FormatMask(r.tenYear, QStringLiteral("#,##0.#")));
    };
    // The HEC 15 tractive force, worked out as the design depth or the slope is typed. A
    // channel that does not fall, or a depth below its bottom, has no stress yet.
    Calculation tractive;
    tractive.inputs = {DesignDepth, Slope};
    tractive.results = {Tractive};
    tractive.asTyped = true;
    tractive.formula = [](const FormulaInputs &in, UnitSystem) {
        if (!(in["slope"] > 0))
            throw checked::NumericFault(checked::FaultKind::InvalidArgument);
        return FormulaResults().set(QStringLiteral("tractive"), drainage::tractiveStress(in["designDepth"], in["slope"]));
    };
    // The steps the method takes before it reads the boxes after them: where one of those holds
    // no number, ns stands before the distances, and the full-bank flow with its design basis
    // before the lining.
    Calculation subtotal;
    subtotal.stepOf = 0; // Manning's n, the first above
    subtotal.inputs = {Basic, Irregularity, Variation, Obstruction, Vegetation};
    subtotal.results = {Subtotal};
    subtotal.formula = [](const FormulaInputs &in, UnitSystem) {
        return FormulaResults().set(QStringLiteral("subtotal"),
                                    drainage::straightSubtotal(in["basic"], in["irregularity"], in["variation"],
                                                               in["obstruction"], in["vegetation"]));
    };
    Calculation flowConditions;
    flowConditions.stepOf = -1; // the lining design
    flowConditions.inputs = {FullBankArea, FullBankPerimeter, Slope, Roughness};
    flowConditions.results = {FullBankFlow, Basis};
    flowConditions.formula = [](const FormulaInputs &in, UnitSystem) {
        const double full = fullBankFlowOf(in);
        FormulaResults r;
        r.set(QStringLiteral("fullBankFlow"), full);
        if (in.has(QStringLiteral("stormFlow")))
            r.setText(QStringLiteral("basis"),
                      designBasis(full, in["stormFlow"], in.picked(QStringLiteral("storm")) == 0));
        return r;
    };
    return {n, full, rational, tractive, subtotal, flowConditions};
}
