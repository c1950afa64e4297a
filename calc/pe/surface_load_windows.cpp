// The surface live-load windows of a buried PE pipe: AASHTO H-20 traffic under thick
// pavement and on unpaved roads, one wheel spread over its imprint (Timoshenko's
// equation), aircraft and Cooper E-80 railroad loading. One description, with the kind of
// load as mode.
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include "calc/pe/buried_pe_rows.h"
#include "calc/pe/load_kinds.h"
#include "calc/pe/pe_windows.h"
#include "calc/pe/surface_load.h"
#include "description/calculator_description.h"
#include "description/domain.h"
#include "description/formula.h"
#include "description/quantity.h"
#include "description/report_description.h"
#include "math/unit_factors.h"
#include "platform/messages.h"

namespace {

using pe::SurfaceLoad;

// cm² per in².
constexpr Quantity imprintAreaCm2{Quantity::Kind::Area, UnitFactors::Cm2PerIn2};

QString formId(SurfaceLoad kind)
{
    switch (kind) {
    case SurfaceLoad::H20ThickPavement: return QStringLiteral("frmLiveLoad_H20_ThickPavement");
    case SurfaceLoad::H20Unpaved: return QStringLiteral("frmLiveLoad_H20_NoPavement");
    case SurfaceLoad::Aircraft: return QStringLiteral("frmLiveLoad_AircraftLoading");
    case SurfaceLoad::E80Railroad: return QStringLiteral("frmLiveLoad_E80_Railroad");
    case SurfaceLoad::Timoshenko: break;
    }
    return QStringLiteral("frmLiveLoad_TimoshenkoEquation");
}

QString caption(SurfaceLoad kind)
{
    switch (kind) {
    case SurfaceLoad::H20ThickPavement: return QStringLiteral("Live Load: AASHTO H20 Load on Buried PE Pipe - 12\" Thick Pavement");
    case SurfaceLoad::H20Unpaved:
        return QStringLiteral("Live Load: AASHTO H20 Load on Buried PE Pipe - Unpaved or Flexible Pavement");
    case SurfaceLoad::Aircraft: return QStringLiteral("Live Load: Aircraft Load on Buried PE Pipe");
    case SurfaceLoad::E80Railroad: return QStringLiteral("Live Load: Cooper E-80 Railroad Load on Buried PE Pipe");
    case SurfaceLoad::Timoshenko: break;
    }
    return QStringLiteral("Live Load: Distributed Surface Load on Buried PE Pipe - Unpaved Road Only (Timoshenko's Equation)");
}

// The report's title is the window's caption, but the unpaved report drops the
// "Live Load: " head and the Timoshenko report the name of the equation.
QString reportTitle(SurfaceLoad kind)
{
    switch (kind) {
    case SurfaceLoad::H20Unpaved: return QStringLiteral("AASHTO H20 Load on Buried PE Pipe - Unpaved or Flexible Pavement");
    case SurfaceLoad::Timoshenko:
        return QStringLiteral("Live Load: Distributed Surface Load on Buried PE Pipe - Unpaved Road Only");
    case SurfaceLoad::H20ThickPavement:
    case SurfaceLoad::Aircraft:
    case SurfaceLoad::E80Railroad: break;
    }
    return caption(kind);
}

// The item that prints the earth-load method, and the note row of the thick pavement.
const QString kMethodItemName = QStringLiteral("Label62");
const QString kTimoshenkoMethodItemName = QStringLiteral("Label65");

// The loads whose curve includes the impact: the window notes it, the report prints the
// note in the impact factor's place.
bool impactIncluded(SurfaceLoad kind)
{
    return kind == SurfaceLoad::H20ThickPavement || kind == SurfaceLoad::Aircraft || kind == SurfaceLoad::E80Railroad;
}

// The report's reference list: the aircraft report names its own second book.
QString referenceLines(SurfaceLoad kind)
{
    QString lines = pe::referenceLines();
    if (kind == SurfaceLoad::Aircraft) {
        const QString second = QStringLiteral("\n2. ");
        const qsizetype from = lines.indexOf(second);
        const qsizetype to = lines.indexOf(QStringLiteral("\n3. "));
        lines.replace(from, to - from, QStringLiteral("\n2. Buried Pipe Design"));
    }
    return lines;
}

// The project table each kind of load is stored in.
QString table(SurfaceLoad kind)
{
    switch (kind) {
    case SurfaceLoad::H20ThickPavement: return QStringLiteral("pe_aahsto_thick_pavement");
    case SurfaceLoad::H20Unpaved: return QStringLiteral("pe_aahsto_no_pavement");
    case SurfaceLoad::Timoshenko: return QStringLiteral("pe_timoshenko_equation");
    case SurfaceLoad::Aircraft: return QStringLiteral("pe_aircraft_load");
    case SurfaceLoad::E80Railroad: return QStringLiteral("pe_e80_railroad");
    }
    return {};
}

// The first result box: after the wheel's three rows under Timoshenko's equation, else
// after the hidden sixth pipe row.
int firstResult(SurfaceLoad kind) { return kind == SurfaceLoad::Timoshenko ? 17 : 14; }

// The design's rectangles. The aircraft and railroad designs say in words only that the
// note stands at the foot of the input data: there as in the thick pavement window.
pe::DesignedPlaces designedPlaces(SurfaceLoad kind)
{
    pe::DesignedPlaces p{.references = {120, 2160, 5175, 4095},
                         .method = {120, 6360, 5175, 1455},
                         .inputs = {5400, 120, 4815, 7695},
                         .note = {120, 7200, 4335, 255},
                         .results = {10320, 120, 4575, 3615},
                         .buttons = {10800, 3960, 4095, 375}};
    switch (kind) {
    case SurfaceLoad::H20ThickPavement: break;
    case SurfaceLoad::H20Unpaved:
        p.references = {120, 2160, 5175, 4335};
        p.impactFactors = {120, 6840, 5175, 1455};
        p.method = {}; // at the head of the input data
        p.inputs = {5400, 120, 4815, 8295};
        break;
    case SurfaceLoad::Timoshenko:
        p.impactFactors = {120, 6360, 5175, 1455};
        p.method = {120, 7920, 5175, 1455};
        p.inputs = {5400, 120, 4815, 9255};
        p.results = {10320, 120, 4455, 4215};
        p.buttons = {10680, 4560, 4095, 375};
        break;
    case SurfaceLoad::Aircraft:
    case SurfaceLoad::E80Railroad:
        p.results = {10320, 120, 4695, 3615};
        p.buttons = {10920, 3960, 4095, 375};
        break;
    }
    return p;
}

CalculatorSpec windowFrame(SurfaceLoad kind)
{
    // The wheel's data in a frame of their own; on unpaved roads the method is chosen first,
    // at the head of the input data; where the curve includes the impact, a note at the foot
    // of the input data says so.
    CalculatorSpec s = pe::buriedPeLoadSpec(
        formId(kind), caption(kind), table(kind), QStringLiteral("Soil Pipe Envelope Data: "),
        {.loadFrameCaption = kind == SurfaceLoad::Timoshenko ? QStringLiteral("Live Load Data: ") : QString(),
         .methodHeadsInputs = kind == SurfaceLoad::H20Unpaved,
         .inputsNote = impactIncluded(kind),
         .impactFactors = !impactIncluded(kind),
         .places = designedPlaces(kind)});
    if (kind == SurfaceLoad::Timoshenko) {
        s.opening.topTwips = 0;
        s.opening.centred = false;
    }
    return s;
}

// The soil and pipe rows, with the sixth pipe row as each load uses it.
void addSoilAndPipeRows(CalculatorSpec &s, SurfaceLoad kind)
{
    const bool unpaved = kind == SurfaceLoad::H20Unpaved;
    pe::SoilAndPipeCaptions captions;
    if (unpaved)
        captions.nativeMetric = QStringLiteral("E'n- Native Soil Modulus of Soil Reaction[kPa]");
    s.boxes = pe::soilAndPipeRows(captions);
    for (BoxSpec &b : s.boxes)
        if (b.id == QLatin1String("H"))
            b.domain = Domain::nonNegative(); // no cover: the curves warn, the circle's pressure is the imprint's
    for (BoxSpec &b : s.boxes) {
        if (kind == SurfaceLoad::E80Railroad && b.id == QLatin1String("Ep"))
            b.restoreMask = QStringLiteral("#,##0.0");
        // The unused row of the railroad and thick-pavement windows keeps the caption of
        // the impact factor, never shown: their curves include the impact.
        if ((kind == SurfaceLoad::E80Railroad || kind == SurfaceLoad::H20ThickPavement) && b.index == 13) {
            b.caption.english = b.caption.metric = QStringLiteral("Impact Factor");
            b = broadKindBecause(b, QStringLiteral("an unseen box that no calculation reads: the curves include the "
                                                   "impact"));
        }
        // Where the curve includes the impact, the report notes it in the factor's place.
        if (impactIncluded(kind) && b.index == 13)
            b.report.caption = QStringLiteral("Note: Impact Factor Included");
    }
    if (unpaved) {
        // The layout's sixth pipe row holds the impact factor here.
        for (BoxSpec &b : s.boxes)
            if (b.index == 13) {
                b = pe::framedInput(13, QStringLiteral("Impact Factor"), QStringLiteral("Impact Factor"),
                                    QStringLiteral("Frame5"), QStringLiteral("If"), quantity::raisingFactor,
                                    QStringLiteral("impact_factor"), QStringLiteral("#,##0.00"));
            }
    }
}

// A row of the wheel's data under Timoshenko's equation.
struct WheelRow {
    int index;
    QString english;
    QString metric;
    QString id;
    Quantity quantity;
    QString column;
    QString restoreMask;
    // Why the row keeps a broad kind, where no narrower one says what it measures.
    const char *broadKindBecause = nullptr;
};

void addWheelRows(CalculatorSpec &s)
{
    const QList<WheelRow> rows{
        {.index = 14, .english = QStringLiteral("Wheel Load [lb]"), .metric = QStringLiteral("Wheel Load [kN]"),
         .id = QStringLiteral("W"), .quantity = quantity::forceKn, .column = QStringLiteral("wheel_load"),
         .restoreMask = QStringLiteral("#,##0.0")},
        {.index = 15, .english = QStringLiteral("Wheel Imprint/Contact Area ") + pe::withPower("[in", "²"),
         .metric = QStringLiteral("Wheel Imprint/Contact Area ") + pe::withPower("[cm", "²"), .id = QStringLiteral("A"),
         .quantity = imprintAreaCm2, .column = QStringLiteral("wheel_imprint"), .restoreMask = QStringLiteral("#,##0.0")},
        // "2.0 or Higher" is the practice for a wheel on an unpaved surface, and the method takes
        // less; below 1 the factor would lighten the wheel, so 1 is its floor.
        {.index = 16, .english = QStringLiteral("Impact Factor (2.0 or Higher)"),
         .metric = QStringLiteral("Impact Factor (2.0 or Higher)"), .id = QStringLiteral("If"),
         .quantity = quantity::raisingFactor, .column = QStringLiteral("impact_factor"),
         .restoreMask = QStringLiteral("#,##0.00")},
    };
    for (const WheelRow &r : rows) {
        s.boxes << pe::framedInput(r.index, r.english, r.metric, QStringLiteral("Frame11"), r.id, r.quantity, r.column,
                                   r.restoreMask);
        s.boxes.last().checkedAs.broadKindBecause = QString::fromUtf8(r.broadKindBecause);
    }
}

// A result row, in Frame9; the rows take the boxes from firstResult on, in order.
struct ResultRow {
    QString english;
    QString metric;
    QString id;
    Quantity quantity;
    QString englishMask;
    QString metricMask;
    const char *broadKindBecause = nullptr;
};

// The pressure of the live load and what leads to it: the equivalent radius of the imprint
// under Timoshenko's equation, the curve's pressure for the others.
QList<ResultRow> liveLoadResults(SurfaceLoad kind)
{
    const QString two = QStringLiteral("#,##0.00");
    const QString psf = pe::withPower("[lb/ft", "²");
    switch (kind) {
    case SurfaceLoad::Timoshenko:
        return {{.english = QStringLiteral("Equivalent Radius [ft]"), .metric = QStringLiteral("Equivalent Radius [m]"),
                 .id = QStringLiteral("r"), .quantity = quantity::lengthM, .englishMask = two, .metricMask = two},
                {.english = QStringLiteral("Vertical Pressure due to Live Load ") + psf,
                 .metric = QStringLiteral("Vertical Pressure due to Live Load [kPa]"), .id = QStringLiteral("PL"),
                 .quantity = pe::pressureOnPipe, .englishMask = two, .metricMask = QStringLiteral("#,##0.0")}};
    case SurfaceLoad::Aircraft:
    case SurfaceLoad::E80Railroad: {
        const QString load = kind == SurfaceLoad::Aircraft ? QStringLiteral("Aircraft") : QStringLiteral("Cooper E-80");
        return {{.english = QStringLiteral("Vertical Pressure due to %1 Load ").arg(load) + psf,
                 .metric = QStringLiteral("Vertical Pressure due to %1 Load [kPa]").arg(load), .id = QStringLiteral("PL"),
                 .quantity = pe::pressureOnPipe, .englishMask = two, .metricMask = QStringLiteral("#,##0.0")}};
    }
    case SurfaceLoad::H20ThickPavement:
    case SurfaceLoad::H20Unpaved: break;
    }
    return {{.english = QStringLiteral("Vertical Pressure due to H20 Live Load ") + psf,
             .metric = kind == SurfaceLoad::H20Unpaved ? QStringLiteral("Vertical Pressure due to H20 Live Load [kPa]")
                                                       : QStringLiteral("Vertical Pressure due to H20 Live Load kPa]"),
             .id = QStringLiteral("PL"), .quantity = pe::pressureOnPipe, .englishMask = two,
             .metricMask = QStringLiteral("#,##0.0")}};
}

QList<ResultRow> resultRows(SurfaceLoad kind)
{
    const QString two = QStringLiteral("#,##0.00");
    QList<ResultRow> rows{{.english = QStringLiteral("Vertical Pressure due to Earth Load ") + pe::withPower("[lb/ft", "²"),
                           .metric = QStringLiteral("Vertical Pressure due to Earth Load [kPa]"), .id = QStringLiteral("Pe"),
                           .quantity = pe::pressureOnPipe, .englishMask = two, .metricMask = QStringLiteral("#,##0.0")}};
    rows << liveLoadResults(kind);
    rows << QList<ResultRow>{
        {.english = QStringLiteral("Bd/Do"), .metric = QStringLiteral("Bd/Do"), .id = QStringLiteral("BdDo"),
         .quantity = quantity::ratio, .englishMask = two, .metricMask = two, .broadKindBecause = pe::TrenchRatioBecause},
        {.english = QStringLiteral("E'n/E'"), .metric = QStringLiteral("E'n/E'"), .id = QStringLiteral("EnE"),
         .quantity = quantity::ratio, .englishMask = two, .metricMask = two, .broadKindBecause = pe::ModulusRatioBecause},
        {.english = QStringLiteral("Fs - Soil Support Factor"), .metric = QStringLiteral("Fs - Soil Support Factor"),
         .id = QStringLiteral("Fs"), .quantity = quantity::ratio, .englishMask = two, .metricMask = two,
         .broadKindBecause = pe::SoilSupportFactorBecause},
        {.english = QStringLiteral("Deflection as % of Pipe Diameter [%]"),
         .metric = QStringLiteral("Deflection as % of Pipe Diameter [%]"), .id = QStringLiteral("deflection"),
         .quantity = quantity::percent, .englishMask = QStringLiteral("0.00"), .metricMask = QStringLiteral("0.00")},
        {.english = QStringLiteral("Compressive Stress [psi]"), .metric = QStringLiteral("Compressive Stress [kPa]"),
         .id = QStringLiteral("S"), .quantity = quantity::stressKpa, .englishMask = QStringLiteral("#,###"),
         .metricMask = QStringLiteral("#,###.0")},
    };
    return rows;
}

// The results, the boxes checked, required and emptied, and the method row last.
void addResultRows(CalculatorSpec &s, SurfaceLoad kind)
{
    int index = firstResult(kind);
    for (const ResultRow &r : resultRows(kind)) {
        s.boxes << pe::framedResult(index, r.english, r.metric, r.id, r.quantity, r.englishMask, r.metricMask);
        s.boxes.last().checkedAs.broadKindBecause = QString::fromUtf8(r.broadKindBecause);
        s.resultBoxes << index++;
    }
    for (int i = 0; i < firstResult(kind); ++i)
        if (i != 13 || kind == SurfaceLoad::H20Unpaved)
            s.inputOrder << i;
    s.requiredBoxes = s.inputOrder;
    s.boxes << pe::methodRow();
}

void setTabOrder(CalculatorSpec &s, SurfaceLoad kind)
{
    // The aircraft and E-80 designs leave the order open: the common order holds.
    if (kind == SurfaceLoad::Aircraft || kind == SurfaceLoad::E80Railroad)
        return;
    const bool unpaved = kind == SurfaceLoad::H20Unpaved;
    const QStringList methods{QStringLiteral("Option3"), QStringLiteral("Option4"), QStringLiteral("Option5")};
    if (kind == SurfaceLoad::Timoshenko) {
        s.tabOrder = pe::inputsTabOrder(16) << QStringLiteral("cboDepth") << pe::referencesTabOrder() << methods
                     << pe::boxNames(17, 24) << pe::buttonsTabOrder();
    } else {
        // The ratios, deflection and stress come before the two pressures and Bd/Do.
        s.tabOrder = pe::inputsTabOrder(13) << pe::referencesTabOrder();
        if (!unpaved)
            s.tabOrder << methods;
        s.tabOrder << pe::boxNames(17, 20) << pe::boxNames(14, 16) << pe::buttonsTabOrder();
        // On unpaved roads the method options, moved to the head of the inputs, and the
        // cover depth come last.
        if (unpaved)
            s.tabOrder << QStringList{QStringLiteral("Option5"), QStringLiteral("Option4"), QStringLiteral("Option3"),
                                      QStringLiteral("cboDepth")};
    }
}

void setFormula(CalculatorSpec &s, SurfaceLoad kind)
{
    s.formula = [kind](const FormulaInputs &in, UnitSystem) {
        pe::SurfaceLoadInputs x;
        x.soilAndPipe = pe::soilAndPipeInputs(in);
        if (kind == SurfaceLoad::H20Unpaved || kind == SurfaceLoad::Timoshenko)
            x.impactFactor = in["If"];
        if (kind == SurfaceLoad::Timoshenko) {
            x.wheelLoad = in["W"];
            x.imprintAreaIn2 = in["A"];
        }
        const pe::SurfaceLoadResults r = pe::surfaceLoad(x, kind);
        // The curve's cover warning: the run goes on with no live load, its results written
        // together once the warning is read.
        if (r.warning.raised())
            platform::showMessage(QString::fromUtf8(r.warning.prompt), platform::Icon::Exclamation,
                                  QString::fromUtf8(r.warning.title));
        FormulaResults out;
        out.set(QStringLiteral("Pe"), r.chain.earthPressure);
        if (kind == SurfaceLoad::Timoshenko)
            out.set(QStringLiteral("r"), r.radius);
        return pe::setLoadOnRing(out, r.chain.liveLoadPressure, r.chain.ring);
    };
}

// The report's title, reference, captions and the places of its blocks.
void setReportFrame(ReportSpec &rep, SurfaceLoad kind)
{
    const bool timoshenko = kind == SurfaceLoad::Timoshenko;
    const bool unpaved = kind == SurfaceLoad::H20Unpaved;
    // The report form carries the window's form name under the report prefix.
    rep.layoutName = QStringLiteral("rpt") + formId(kind).mid(3);
    rep.title = reportTitle(kind);
    rep.reference = QStringLiteral("Reference: ") + referenceLines(kind);
    rep.sectionCaption = QStringLiteral("INPUT PARAMETERS:");
    rep.resultsCaption = QStringLiteral("RESULTS OF CALCULATION:");
    rep.revisionLabel = QStringLiteral("Revision: 12.0.0");
    rep.revisionName = QStringLiteral("Label58");
    rep.titleWidth = unpaved ? 9900 : 10170;
    rep.titleBox = {1170, 2160, rep.titleWidth, 360};
    rep.sectionBox = {1170, 2880, 3600, 270};
    rep.resultsBox = {1170, 7830, 3600, 270};
    // The eighth Timoshenko result takes a row below the seventh; the notes follow it.
    rep.notesBox = timoshenko ? QRect{1170, 11610, 9900, 630} : QRect{1170, 11520, 9900, unpaved ? 1080 : 990};
    rep.referencesBox = timoshenko ? QRect{1170, 12240, 9990, 1890} : QRect{1170, 12690, 9990, 1440};
}

// A report line: Label<caption> with Field<field> beside it (0: a caption alone).
struct Pair {
    int box;
    int caption;
    int field; // 0: a caption alone
    int top;
    bool right;
};

// The report's lines, each by the layout's label and field numbers.
void addReportRows(ReportSpec &rep, SurfaceLoad kind)
{
    const bool unpaved = kind == SurfaceLoad::H20Unpaved;
    QList<Pair> pairs{{0, 35, 1, 4050, false},  {1, 36, 2, 4410, false},  {2, 37, 3, 4770, false},
                      {pe::kSoilRow, 38, 0, 5130, false}, {3, 39, 4, 5490, false}, {4, 40, 5, 5850, false},
                      {5, 42, 6, 6210, false},  {6, 43, 8, 6570, false},  {7, 44, 9, 6930, false},
                      {8, 45, 10, 4050, true},  {9, 46, 11, 4410, true},  {10, 47, 12, 4770, true},
                      {11, 48, 13, 5130, true}, {12, 49, 14, 5490, true}};
    if (kind == SurfaceLoad::Timoshenko) {
        pairs << QList<Pair>{{14, 50, 15, 6210, true},   {15, 51, 16, 6570, true},   {16, 52, 17, 6930, true},
                             {17, 53, 18, 8550, false},  {18, 54, 19, 8910, false},  {19, 55, 20, 9270, false},
                             {20, 56, 21, 9630, false},  {21, 57, 22, 9990, false},  {22, 62, 23, 10530, false},
                             {23, 63, 24, 10890, false}, {24, 66, 25, 11250, false}};
    } else {
        // Thick pavement: the note stands in the impact factor's place, with no value.
        pairs << QList<Pair>{{13, 50, unpaved ? 15 : 0, 6120, true}, {14, 51, 16, 8550, false},  {15, 52, 17, 8910, false},
                             {16, 53, 18, 9270, false},              {17, 54, 19, 9630, false},  {18, 55, 20, 9990, false},
                             {19, 56, 21, 10530, false},             {20, 57, 22, 10890, false}};
    }
    for (const Pair &p : pairs)
        rep.rows << pe::twoColumnReportRow(p.box, p.caption, p.field, p.top, p.right);
}

// The layout's own captions after the rows' and the frame's items: the method and the
// column captions.
void addReportCaptions(ReportSpec &rep, SurfaceLoad kind)
{
    const bool timoshenko = kind == SurfaceLoad::Timoshenko;
    int next = rep.numberRows(4019);
    rep.rows << pe::methodReportRow(next++, timoshenko ? kTimoshenkoMethodItemName : kMethodItemName,
                                    {1170, 3240, timoshenko ? 9990 : 10080, 270}, true);
    rep.captions = {{next++, QStringLiteral("Label59"), QStringLiteral("Soil Pipe Envelope Data:"), {1170, 3600, 3330, 270}},
                    {next++, QStringLiteral("Label61"), QStringLiteral("Pipe Data:"), {6300, 3600, 3420, 270}}};
    if (timoshenko)
        rep.captions << ReportCaption{next++, QStringLiteral("Label64"), QStringLiteral("Live Load Data:"), {6300, 5850, 3510, 270}};
}

CalculatorSpec surfaceWindow(SurfaceLoad kind)
{
    CalculatorSpec s = windowFrame(kind);
    addSoilAndPipeRows(s, kind);
    if (kind == SurfaceLoad::Timoshenko)
        addWheelRows(s);
    addResultRows(s, kind);
    setTabOrder(s, kind);
    setFormula(s, kind);
    // The report: the soil column and the pipe column of inputs, the results below.
    setReportFrame(s.report, kind);
    addReportRows(s.report, kind);
    addReportCaptions(s.report, kind);
    return s;
}

} // namespace

void registerSurfaceLoadCalculators()
{
    registerLoadKinds({SurfaceLoad::H20ThickPavement, SurfaceLoad::H20Unpaved, SurfaceLoad::Timoshenko, SurfaceLoad::Aircraft,
                       SurfaceLoad::E80Railroad},
                      formId, surfaceWindow);
}
