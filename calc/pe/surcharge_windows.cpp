// The static surcharge load windows for a PE pipe beneath and beside a loaded surface
// rectangle: one description, with the place of the pipe as mode.
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include "calc/pe/buried_pe_components.h"
#include "calc/pe/buried_pe_rows.h"
#include "calc/pe/buried_pipe_references.h"
#include "calc/pe/load_kinds.h"
#include "calc/pe/load_sketch.h"
#include "calc/pe/pe_windows.h"
#include "calc/pe/surcharge_load.h"
#include "description/calculator_description.h"
#include "description/domain.h"
#include "description/formula.h"
#include "description/quantity.h"
#include "description/report_description.h"
#include "math/unit_factors.h"

namespace {

const QString kOverForm = QStringLiteral("frmDistributedStaticLoad_OverPipe");
const QString kBesideForm = QStringLiteral("frmDistributedStaticLoad_NotOverPipe");

QString formId(pe::SurchargePlace place) { return place == pe::SurchargePlace::Beneath ? kOverForm : kBesideForm; }

// Lengths of the loaded rectangle: zero where the pipe lies under the load's edge (no
// loaded width on that side).
BoxSpec edgeLength(BoxSpec b)
{
    b.domain = Domain::nonNegative();
    return b;
}

// The sketch in the window and on the report, its size by the place of the pipe.
pe::LoadSketch surchargeSketch(pe::SurchargePlace place)
{
    const bool beneath = place == pe::SurchargePlace::Beneath;
    return {[place](QSize size) { return drawSurchargeSketch(place, size); }, beneath ? QSize(303, 227) : QSize(314, 251),
            beneath ? QSize(253, 201) : QSize(260, 220)};
}

CalculatorSpec windowFrame(bool beneath)
{
    CalculatorSpec s = pe::buriedPeLoadSpec(
        beneath ? kOverForm : kBesideForm,
        beneath ? QStringLiteral("Distributed Static Surcharge Load: PE Pipe Directly Beneath a Surcharge Load")
                : QStringLiteral("Distributed Static Surcharge Load: Pipe Not Directly Beneath a Surcharge Load"),
        beneath ? QStringLiteral("pe_static_load_over_pipe") : QStringLiteral("pe_static_load_not_over_pipe"),
        beneath ? QStringLiteral(" Pipe Soil Envelope Data: ") : QStringLiteral("Pipe Soil Envelope Data: "),
        {.loadFrameCaption = QStringLiteral("Distributed Static Surcharge Load Data: "),
         .sketch = surchargeSketch(beneath ? pe::SurchargePlace::Beneath : pe::SurchargePlace::Beside),
         // The two windows are one design.
         .places = {.references = {120, 2160, 5175, 4815},
                    .method = {120, 7440, 5175, 1455},
                    .inputs = {5400, 120, 4815, 8775},
                    .sketch = {10320, 240, 4710, 3765},
                    .results = {10320, 4080, 4695, 4815},
                    .buttons = {10920, 9000, 4095, 375}}});
    s.opening.topTwips = 0;
    s.opening.centred = false;
    return s;
}

// A row of the surcharge data in Frame11.
struct LoadRow {
    int index;
    QString english;
    QString metric;
    QString id;
    Quantity quantity;
    QString column;
    QString restoreMask;
    bool edge; // a length of the loaded rectangle that may be zero
};

// The soil and pipe rows, then the surcharge pressure and the sides of the loaded rectangle.
void addInputRows(CalculatorSpec &s, bool beneath)
{
    pe::SoilAndPipeCaptions captions;
    if (!beneath) {
        captions.reactionWord = QStringLiteral("Reactions");
        captions.nativeMetric = QStringLiteral("E'n- Native Soil Modulus of Soil Reactions[kPa]");
    }
    s.boxes = pe::soilAndPipeRows(captions);
    const QList<LoadRow> rows{
        {.index = 14, .english = QStringLiteral("Distributed Surcharge Pressure ") + pe::withPower("[lb/ft", "²"),
         .metric = QStringLiteral("Distributed Surcharge Pressure [kPa]"), .id = QStringLiteral("q"),
         .quantity = pe::pressureOnPipe, .column = QStringLiteral("static_load"), .restoreMask = QStringLiteral("#,##0.0"),
         .edge = false},
        {.index = 15, .english = QStringLiteral("N - Length [ft]"), .metric = QStringLiteral("N - Length [m]"),
         .id = QStringLiteral("N"), .quantity = quantity::lengthM, .column = QStringLiteral("n_length"),
         .restoreMask = QStringLiteral("#,##0.0"), .edge = false},
        {.index = 16, .english = QStringLiteral("M - Length [ft]"), .metric = QStringLiteral("M - Length [m]"),
         .id = QStringLiteral("M"), .quantity = quantity::lengthM, .column = QStringLiteral("m_length"),
         .restoreMask = QStringLiteral("#,##0.0"), .edge = true},
        {.index = 17, .english = QStringLiteral("M1 - Length [ft]"), .metric = QStringLiteral("M1 - Length [m]"),
         .id = QStringLiteral("M1"), .quantity = quantity::lengthM, .column = QStringLiteral("m1_length"),
         .restoreMask = QStringLiteral("#,##0.0"), .edge = true},
    };
    for (const LoadRow &r : rows) {
        const BoxSpec b = pe::framedInput(r.index, r.english, r.metric, QStringLiteral("Frame11"), r.id, r.quantity, r.column,
                                          r.restoreMask);
        s.boxes << (r.edge ? edgeLength(b) : b);
    }
}

// A result row in Frame9.
struct ResultRow {
    int index;
    QString english;
    QString metric;
    QString id;
    Quantity quantity;
    QString englishMask;
    QString metricMask;
    // Why the row keeps a broad kind, where no narrower one says what it measures.
    const char *broadKindBecause = nullptr;
};

// The share of the surcharge's pressure a loaded rectangle brings to the pipe.
constexpr char InfluenceBecause[] = "Boussinesq's influence value Ic of a loaded rectangle's sides over the cover: the "
                                    "share of the surcharge's pressure reaching the depth below one corner, from "
                                    "zero to 0.25, read from its table";

// The results: the earth load, the ratios of the rectangle to the cover and their
// influence factors, the surcharge's pressure and what it does to the ring.
void addResultRows(CalculatorSpec &s, bool beneath)
{
    const QString psf = pe::withPower("[lb/ft", "²");
    const QString two = QStringLiteral("#,##0.00");
    const QString three = QStringLiteral("#,##0.000");
    const QString m = beneath ? QStringLiteral("M/H") : QStringLiteral("(M+M1)/H");
    const QList<ResultRow> rows{
        {.index = 18, .english = QStringLiteral("Vertical Pressure due to Earth Load ") + psf,
         .metric = QStringLiteral("Vertical Pressure due to Earth Load [kPa]"), .id = QStringLiteral("Pe"),
         .quantity = pe::pressureOnPipe, .englishMask = two, .metricMask = QStringLiteral("#,##0.0")},
        {.index = 19, .english = QStringLiteral("N/H"), .metric = QStringLiteral("N/H"), .id = QStringLiteral("NH"),
         .quantity = quantity::ratio, .englishMask = two, .metricMask = two, .broadKindBecause = pe::CoverRatioBecause},
        {.index = 20, .english = m, .metric = m, .id = QStringLiteral("MH"), .quantity = quantity::ratio, .englishMask = two,
         .metricMask = two, .broadKindBecause = pe::CoverRatioBecause},
        {.index = 21, .english = QStringLiteral("M1/H"), .metric = QStringLiteral("M1/H"), .id = QStringLiteral("M1H"),
         .quantity = quantity::ratio, .englishMask = two, .metricMask = two, .broadKindBecause = pe::CoverRatioBecause},
        {.index = 22, .english = QStringLiteral("Influence Factor for Ic = F(N/H, %1)").arg(m),
         .metric = QStringLiteral("Influence Factor for Ic = F(N/H, %1)").arg(m), .id = QStringLiteral("Ic1"),
         .quantity = quantity::ratio, .englishMask = three, .metricMask = three, .broadKindBecause = InfluenceBecause},
        {.index = 23, .english = QStringLiteral("Influence Factor for Ic = F(N/H, M1/H)"),
         .metric = QStringLiteral("Influence Factor for Ic = F(N/H, M1/H)"), .id = QStringLiteral("Ic2"),
         .quantity = quantity::ratio, .englishMask = three, .metricMask = three, .broadKindBecause = InfluenceBecause},
        {.index = 24, .english = QStringLiteral("Vertical Pressure by Surcharge Load ") + psf,
         .metric = QStringLiteral("Vertical Pressure by Surcharge Load [kPa]"), .id = QStringLiteral("PL"),
         .quantity = pe::pressureOnPipe, .englishMask = two, .metricMask = QStringLiteral("#,##0.0")},
        {.index = 25, .english = QStringLiteral("Bd/Do"), .metric = QStringLiteral("Bd/Do"), .id = QStringLiteral("BdDo"),
         .quantity = quantity::ratio, .englishMask = two, .metricMask = two, .broadKindBecause = pe::TrenchRatioBecause},
        {.index = 26, .english = QStringLiteral("E'n/E'"), .metric = QStringLiteral("E'n/E'"), .id = QStringLiteral("EnE"),
         .quantity = quantity::ratio, .englishMask = two, .metricMask = two, .broadKindBecause = pe::ModulusRatioBecause},
        {.index = 27, .english = QStringLiteral("Fs - Soil Support Factor"), .metric = QStringLiteral("Fs - Soil Support Factor"),
         .id = QStringLiteral("Fs"), .quantity = quantity::ratio, .englishMask = two, .metricMask = two,
         .broadKindBecause = pe::SoilSupportFactorBecause},
        {.index = 28, .english = QStringLiteral("Deflection as % of Pipe Diameter [%]"),
         .metric = QStringLiteral("Deflection as % of Pipe Diameter [%]"), .id = QStringLiteral("deflection"),
         .quantity = quantity::percent, .englishMask = QStringLiteral("0.00"), .metricMask = QStringLiteral("0.00")},
        {.index = 29, .english = QStringLiteral("Compressive Stress [psi]"), .metric = QStringLiteral("Compressive Stress [kPa]"),
         .id = QStringLiteral("S"), .quantity = quantity::stressKpa, .englishMask = QStringLiteral("#,###"),
         .metricMask = beneath ? QStringLiteral("#,###") : QStringLiteral("#,###.0")},
    };
    for (const ResultRow &r : rows) {
        s.boxes << pe::framedResult(r.index, r.english, r.metric, r.id, r.quantity, r.englishMask, r.metricMask);
        s.boxes.last().checkedAs.broadKindBecause = QString::fromUtf8(r.broadKindBecause);
    }
}

// The boxes checked, required and emptied, and the method row last.
void setBoxOrders(CalculatorSpec &s)
{
    for (int i = 0; i <= 17; ++i)
        if (i != 13)
            s.inputOrder << i;
    s.requiredBoxes = s.inputOrder;
    for (int i = 18; i <= 29; ++i)
        s.resultBoxes << i;
    s.boxes << pe::methodRow();
}

void setFormula(CalculatorSpec &s, pe::SurchargePlace place)
{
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
}

void setReportFrame(ReportSpec &rep, bool beneath)
{
    rep.layoutName = beneath ? QStringLiteral("rptDistributedStaticLoad_OverPipe") : QStringLiteral("rptDistributedStaticLoad_NotOverPipe");
    rep.title = beneath ? QStringLiteral("Distributed Static Surcharge Load over Buried PE Pipe")
                        : QStringLiteral("Distributed Static Surcharge Load Not over Buried PE Pipe");
    // The description names its reference with a blank after the heading, as every
    // report's does; the page prints the heading alone on its line.
    rep.reference = QStringLiteral("Reference: ") + pe::referenceLines();
    rep.sectionCaption = QStringLiteral("INPUT PARAMETERS:");
    rep.resultsCaption = QStringLiteral("RESULTS OF CALCULATION:");
    rep.revisionLabel = QStringLiteral("Revision: 12.0.0");
    rep.revisionName = QStringLiteral("Label58");
    rep.resultsTop = 7470;
    rep.titleWidth = 10170;
    rep.notesBox = {6750, 11610, 4410, 990};
    rep.referencesBox = {1170, 12690, 9990, 1440};
}

// A report line: Label<caption> with Field<field> beside it.
struct Pair {
    int box;
    int caption;
    int field;
    int top;
    bool right;
};

// The report's lines: the layout numbers all their caption items first, then their value
// items in the same order. Returns the next free item.
int addReportRows(ReportSpec &rep)
{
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
    return item + int(pairs.size());
}

// The layout's own items after the frame's: the column captions, the method in ordinary
// type under them, the soil line and the sketch.
void addReportCaptions(ReportSpec &rep, int item)
{
    rep.titleBox = {1080, 2160, 10170, 360};
    rep.sectionBox = {1170, 2880, 3600, 270};
    rep.resultsBox = {1170, 7470, 3600, 270};
    rep.captions = {{item++, QStringLiteral("Label59"), QStringLiteral("Soil Pipe Envelope Data:"), {1170, 3600, 3330, 270}},
                    {item++, QStringLiteral("Label61"), QStringLiteral("Pipe Data:"), {6300, 3600, 3420, 270}},
                    {item++, QStringLiteral("Label70"), QStringLiteral("Distributed Surcharge Load Data:"), {6300, 5850, 3780, 270}}};
    rep.rows << pe::methodReportRow(item++, QStringLiteral("Label71"), {1170, 3240, 9990, 270}, false);
    ReportRow soil;
    soil.box = pe::kSoilRow;
    soil.captionOnly = true;
    soil.captionItem = item++;
    soil.top = 5130;
    soil.captionName = QStringLiteral("Label38");
    soil.captionBox = {1170, 5130, 4950, 270};
    rep.rows << soil;
    rep.drawings << pe::sketchDrawing(item++, {6750, 7650, 4410, 4140});
}

CalculatorSpec surchargeWindow(pe::SurchargePlace place)
{
    const bool beneath = place == pe::SurchargePlace::Beneath;
    CalculatorSpec s = windowFrame(beneath);
    addInputRows(s, beneath);
    addResultRows(s, beneath);
    setBoxOrders(s);
    setFormula(s, place);
    // The report: inputs in a left and a right column, the results below on the left.
    setReportFrame(s.report, beneath);
    const int frameItems = addReportRows(s.report);
    addReportCaptions(s.report, s.report.numberFrameItems(frameItems));
    return s;
}

} // namespace

void registerSurchargeCalculators()
{
    registerLoadKinds({pe::SurchargePlace::Beneath, pe::SurchargePlace::Beside}, formId, surchargeWindow);
}
