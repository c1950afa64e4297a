// The static surcharge load windows for a PE pipe beneath and beside a loaded surface
// rectangle: one description, with the place of the pipe as mode.
#include "calc/pe/buried_pe_rows.h"
#include "calc/pe/buried_pipe_references.h"
#include "calc/pe/load_sketch.h"
#include "calc/pe/pe_windows.h"
#include "calc/pe/surcharge_load.h"
#include "math/unit_factors.h"
#include "calc/pe/load_kinds.h"

namespace {

const QString kOverForm = QStringLiteral("frmDistributedStaticLoad_OverPipe");
const QString kBesideForm = QStringLiteral("frmDistributedStaticLoad_NotOverPipe");

BoxSpec row(int index, const QString &english, const QString &metric, const char *frame, const char *id, const Quantity &quantity,
            const char *column, const char *restoreMask)
{
    return pe::framedInput(index, english, metric, QLatin1String(frame), QLatin1String(id), quantity, QLatin1String(column),
                           QLatin1String(restoreMask));
}

BoxSpec result(int index, const QString &english, const QString &metric, const char *id, const Quantity &quantity,
               const QString &englishMask, const QString &metricMask)
{
    return pe::framedResult(index, english, metric, QLatin1String(id), quantity, englishMask, metricMask);
}

// Lengths of the loaded rectangle: zero where the pipe lies under the load's edge (no
// loaded width on that side).
BoxSpec edgeLength(BoxSpec b)
{
    b.domain = Domain::nonNegative();
    return b;
}

CalculatorSpec surchargeWindow(pe::SurchargePlace place)
{
    const bool beneath = place == pe::SurchargePlace::Beneath;
    CalculatorSpec s = pe::buriedPeLoadSpec(
        beneath ? kOverForm : kBesideForm,
        beneath ? QStringLiteral("Distributed Static Surcharge Load: PE Pipe Directly Beneath a Surcharge Load")
                : QStringLiteral("Distributed Static Surcharge Load: Pipe Not Directly Beneath a Surcharge Load"),
        beneath ? QStringLiteral("pe_static_load_over_pipe") : QStringLiteral("pe_static_load_not_over_pipe"),
        beneath ? QStringLiteral(" Pipe Soil Envelope Data: ") : QStringLiteral("Pipe Soil Envelope Data: "),
        {.loadFrameCaption = QStringLiteral("Distributed Static Surcharge Load Data: "), .sketch = true});
    s.topTwips = 0;
    s.centred = false;
    pe::SoilAndPipeCaptions captions;
    if (!beneath) {
        captions.reactionWord = QStringLiteral("Reactions");
        captions.nativeMetric = QStringLiteral("E'n- Native Soil Modulus of Soil Reactions[kPa]");
    }
    const QString psf = pe::withPower("[lb/ft", "²");
    s.boxes = pe::soilAndPipeRows(captions);
    s.boxes << QList<BoxSpec>{
        row(14, QStringLiteral("Distributed Surcharge Pressure ") + psf, QStringLiteral("Distributed Surcharge Pressure [kPa]"),
            "Frame11", "q", pe::pressureOnPipe, "static_load", "#,##0.0"),
        row(15, QStringLiteral("N - Length [ft]"), QStringLiteral("N - Length [m]"), "Frame11", "N", quantity::lengthM,
            "n_length", "#,##0.0"),
        edgeLength(row(16, QStringLiteral("M - Length [ft]"), QStringLiteral("M - Length [m]"), "Frame11", "M", quantity::lengthM,
                       "m_length", "#,##0.0")),
        edgeLength(row(17, QStringLiteral("M1 - Length [ft]"), QStringLiteral("M1 - Length [m]"), "Frame11", "M1",
                       quantity::lengthM, "m1_length", "#,##0.0")),
    };
    const QString two = QStringLiteral("#,##0.00");
    const QString three = QStringLiteral("#,##0.000");
    const QString m = beneath ? QStringLiteral("M/H") : QStringLiteral("(M+M1)/H");
    s.boxes << result(18, QStringLiteral("Vertical Pressure due to Earth Load ") + psf,
                      QStringLiteral("Vertical Pressure due to Earth Load [kPa]"), "Pe", pe::pressureOnPipe, two,
                      QStringLiteral("#,##0.0"))
            << result(19, QStringLiteral("N/H"), QStringLiteral("N/H"), "NH", quantity::ratio, two, two)
            << result(20, m, m, "MH", quantity::ratio, two, two)
            << result(21, QStringLiteral("M1/H"), QStringLiteral("M1/H"), "M1H", quantity::ratio, two, two)
            << result(22, QStringLiteral("Influence Factor for Ic = F(N/H, %1)").arg(m),
                      QStringLiteral("Influence Factor for Ic = F(N/H, %1)").arg(m), "Ic1", quantity::ratio, three, three)
            << result(23, QStringLiteral("Influence Factor for Ic = F(N/H, M1/H)"),
                      QStringLiteral("Influence Factor for Ic = F(N/H, M1/H)"), "Ic2", quantity::ratio, three, three)
            << result(24, QStringLiteral("Vertical Pressure by Surcharge Load ") + psf,
                      QStringLiteral("Vertical Pressure by Surcharge Load [kPa]"), "PL", pe::pressureOnPipe, two,
                      QStringLiteral("#,##0.0"))
            << result(25, QStringLiteral("Bd/Do"), QStringLiteral("Bd/Do"), "BdDo", quantity::ratio, two, two)
            << result(26, QStringLiteral("E'n/E'"), QStringLiteral("E'n/E'"), "EnE", quantity::ratio, two, two)
            << result(27, QStringLiteral("Fs - Soil Support Factor"), QStringLiteral("Fs - Soil Support Factor"), "Fs",
                      quantity::ratio, two, two)
            << result(28, QStringLiteral("Deflection as % of Pipe Diameter [%]"),
                      QStringLiteral("Deflection as % of Pipe Diameter [%]"), "deflection", quantity::percent,
                      QStringLiteral("0.00"), QStringLiteral("0.00"))
            << result(29, QStringLiteral("Compressive Stress [psi]"), QStringLiteral("Compressive Stress [kPa]"), "S",
                      quantity::stressKpa, QStringLiteral("#,###"),
                      beneath ? QStringLiteral("#,###") : QStringLiteral("#,###.0"));
    for (int i = 0; i <= 17; ++i)
        if (i != 13)
            s.inputOrder << i;
    s.requiredBoxes = s.inputOrder;
    for (int i = 18; i <= 29; ++i)
        s.resultBoxes << i;
    s.boxes << pe::methodRow();

    s.formula = [place](const FormulaInputs &in, UnitSystem) {
        pe::SurchargeInputs x;
        x.w = in["w"];
        x.H = in["H"];
        x.Bd = in["Bd"];
        x.Ku = in["Ku"];
        x.soilModulus = in["Ep"];
        x.nativeSoilModulus = in["Epn"];
        x.deflectionLag = in["DL"];
        x.bedding = in["K"];
        x.outsideDiameterIn = in["Do"];
        x.dimensionRatio = in["DR"];
        x.pipeModulus = in["E"];
        x.surcharge = in["q"];
        x.N = in["N"];
        x.M = in["M"];
        x.M1 = in["M1"];
        x.method = pe::EarthLoadMethod(in.picked(QStringLiteral("method")));
        const pe::SurchargeResults r = pe::surchargeLoad(x, place);
        FormulaResults out;
        out.set(QStringLiteral("Pe"), r.earthPressure)
            .set(QStringLiteral("NH"), r.nOverH)
            .set(QStringLiteral("MH"), r.mOverH)
            .set(QStringLiteral("M1H"), r.m1OverH)
            .set(QStringLiteral("Ic1"), r.influence1)
            .set(QStringLiteral("Ic2"), r.influence2);
        return pe::setLoadOnRing(out, r.surchargePressure, r.ring);
    };

    // The report: inputs in a left and a right column, the results below on the left.
    ReportSpec &rep = s.report;
    rep.layoutName = beneath ? QStringLiteral("rptDistributedStaticLoad_OverPipe") : QStringLiteral("rptDistributedStaticLoad_NotOverPipe");
    rep.title = beneath ? QStringLiteral("Distributed Static Surcharge Load over Buried PE Pipe")
                        : QStringLiteral("Distributed Static Surcharge Load Not over Buried PE Pipe");
    // The description names its reference with a blank after the heading, as every
    // report's does; the page prints the heading alone on its line (filledReport).
    rep.reference = QStringLiteral("Reference: ") + pe::referenceLines();
    rep.sectionCaption = QStringLiteral("INPUT PARAMETERS:");
    rep.resultsCaption = QStringLiteral("RESULTS OF CALCULATION:");
    rep.revisionLabel = QStringLiteral("Revision: 12.0.0");
    rep.revisionName = QStringLiteral("Label58");
    rep.resultsTop = 7470;
    rep.titleWidth = 10170;
    rep.notesBox = {6750, 11610, 4410, 990};
    rep.referencesBox = {1170, 12690, 9990, 1440};
    struct Pair {
        int box;
        int caption;
        int field;
        int top;
        bool right;
    };
    const QList<Pair> pairs{{0, 35, 1, 4050, false},   {1, 36, 2, 4410, false},   {2, 37, 3, 4770, false},
                            {3, 39, 4, 5490, false},   {4, 40, 5, 5850, false},   {5, 42, 6, 6210, false},
                            {6, 43, 8, 6570, false},   {7, 44, 9, 6930, false},   {8, 45, 10, 4050, true},
                            {9, 46, 11, 4410, true},   {10, 47, 12, 4770, true},  {11, 48, 13, 5130, true},
                            {12, 49, 14, 5490, true},  {14, 50, 15, 6210, true},  {15, 51, 16, 6570, true},
                            {16, 52, 17, 6930, true},  {17, 53, 18, 7290, true},  {18, 54, 19, 7920, false},
                            {19, 55, 20, 8280, false}, {20, 56, 21, 8640, false}, {21, 57, 22, 9000, false},
                            {22, 62, 23, 9360, false}, {23, 63, 24, 9720, false}, {24, 64, 25, 10080, false},
                            {25, 65, 26, 10440, false}, {26, 66, 27, 10800, false}, {27, 67, 28, 11160, false},
                            {28, 68, 29, 11700, false}, {29, 69, 30, 12060, false}};
    int item = 4019;
    for (const Pair &p : pairs) {
        ReportRow r = pe::twoColumnReportRow(p.box, p.caption, p.field, p.top, p.right);
        r.captionItem = item;
        r.valueItem = item + int(pairs.size());
        ++item;
        // The surcharge pressure's value sits a little higher than its caption.
        if (p.box == 14)
            r.valueBox.moveTop(6120);
        rep.rows << r;
    }
    item += int(pairs.size());
    item = rep.numberFrameItems(item);
    // The layout's own items after the frame's: the column captions, the method, the soil
    // line and the sketch.
    rep.titleBox = {1080, 2160, 10170, 360};
    rep.sectionBox = {1170, 2880, 3600, 270};
    rep.resultsBox = {1170, 7470, 3600, 270};
    rep.captions = {{item++, QStringLiteral("Label59"), QStringLiteral("Soil Pipe Envelope Data:"), {1170, 3600, 3330, 270}},
                    {item++, QStringLiteral("Label61"), QStringLiteral("Pipe Data:"), {6300, 3600, 3420, 270}},
                    {item++, QStringLiteral("Label70"), QStringLiteral("Distributed Surcharge Load Data:"), {6300, 5850, 3780, 270}},
                    {item++, QStringLiteral("Label71"), QLatin1String(pe::kMethodCaption), {1170, 3240, 9990, 270}}};
    ReportRow soil;
    soil.box = pe::kSoilRow;
    soil.captionOnly = true;
    soil.captionItem = item++;
    soil.top = 5130;
    soil.captionName = QStringLiteral("Label38");
    soil.captionBox = {1170, 5130, 4950, 270};
    rep.rows << soil;
    rep.captions << ReportCaption{item++, QStringLiteral("Image2"), QString(), {6750, 7650, 4410, 4140}};
    return s;
}

// The sketch in the window and on the report, its size by the place of the pipe; the method
// prints in ordinary type under the bold column captions.
LoadSketch surchargeSketch(pe::SurchargePlace place)
{
    const bool beneath = place == pe::SurchargePlace::Beneath;
    return {[place](QSize size) { return drawSurchargeSketch(place, size); }, beneath ? QSize(303, 227) : QSize(314, 251),
            beneath ? QSize(253, 201) : QSize(260, 220), {QStringLiteral("Label71")}};
}

} // namespace

void registerSurchargeCalculators()
{
    registerLoadKinds({pe::SurchargePlace::Beneath, pe::SurchargePlace::Beside}, surchargeWindow, surchargeSketch);
}
