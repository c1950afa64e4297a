// The surface live-load windows of a buried PE pipe: AASHTO H-20 traffic under thick
// pavement and on unpaved roads, one wheel spread over its imprint (Timoshenko's
// equation), aircraft and Cooper E-80 railroad loading. One description, with the kind of
// load as mode.
#include "calc/pe/buried_pe_rows.h"
#include "calc/pe/load_kinds.h"
#include "calc/pe/pe_windows.h"
#include "calc/pe/surface_load.h"
#include "platform/messages.h"

namespace {

using pe::SurfaceLoad;

const QString kMethodCaption = QLatin1String(pe::kMethodCaption);
// cm² per in².
constexpr Quantity imprintAreaCm2{Quantity::Kind::Area, 6.4516};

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

CalculatorSpec surfaceWindow(SurfaceLoad kind)
{
    const bool timoshenko = kind == SurfaceLoad::Timoshenko;
    const bool unpaved = kind == SurfaceLoad::H20Unpaved;
    QString table;
    switch (kind) {
    case SurfaceLoad::H20ThickPavement: table = QStringLiteral("pe_aahsto_thick_pavement"); break;
    case SurfaceLoad::H20Unpaved: table = QStringLiteral("pe_aahsto_no_pavement"); break;
    case SurfaceLoad::Timoshenko: table = QStringLiteral("pe_timoshenko_equation"); break;
    case SurfaceLoad::Aircraft: table = QStringLiteral("pe_aircraft_load"); break;
    case SurfaceLoad::E80Railroad: table = QStringLiteral("pe_e80_railroad"); break;
    }
    // The wheel's data in a frame of their own; on unpaved roads the method is chosen first,
    // at the head of the input data; where the curve includes the impact, a note at the foot
    // of the input data says so.
    CalculatorSpec s = pe::buriedPeLoadSpec(
        formId(kind), caption(kind), table, QStringLiteral("Soil Pipe Envelope Data: "),
        {.loadFrameCaption = timoshenko ? QStringLiteral("Live Load Data: ") : QString(),
         .methodHeadsInputs = unpaved,
         .inputsNote = impactIncluded(kind),
         .impactFactors = !impactIncluded(kind)});
    if (timoshenko) {
        s.topTwips = 0;
        s.centred = false;
    }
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
        if ((kind == SurfaceLoad::E80Railroad || kind == SurfaceLoad::H20ThickPavement) && b.index == 13)
            b.englishCaption = b.metricCaption = QStringLiteral("Impact Factor");
        // Where the curve includes the impact, the report notes it in the factor's place.
        if (impactIncluded(kind) && b.index == 13)
            b.reportCaption = QStringLiteral("Note: Impact Factor Included");
    }
    if (unpaved) {
        // The layout's sixth pipe row holds the impact factor here.
        for (BoxSpec &b : s.boxes)
            if (b.index == 13) {
                b = pe::framedInput(13, QStringLiteral("Impact Factor"), QStringLiteral("Impact Factor"), QStringLiteral("Frame5"),
                                    QStringLiteral("If"), quantity::ratio, QStringLiteral("impact_factor"), QStringLiteral("#,##0.00"));
            }
    }
    if (timoshenko) {
        const QString load = QStringLiteral("Frame11");
        BoxSpec impact = pe::framedInput(16, QStringLiteral("Impact Factor (2.0 or Higher)"),
                                         QStringLiteral("Impact Factor (2.0 or Higher)"), load, QStringLiteral("If"),
                                         quantity::ratio, QStringLiteral("impact_factor"), QStringLiteral("#,##0.00"));
        s.boxes << pe::framedInput(14, QStringLiteral("Wheel Load [lb]"), QStringLiteral("Wheel Load [kN]"), load,
                                   QStringLiteral("W"), quantity::forceKn, QStringLiteral("wheel_load"), QStringLiteral("#,##0.0"))
                << pe::framedInput(15, QStringLiteral("Wheel Imprint/Contact Area ") + pe::withPower("[in", "²"),
                                   QStringLiteral("Wheel Imprint/Contact Area ") + pe::withPower("[cm", "²"), load,
                                   QStringLiteral("A"), imprintAreaCm2, QStringLiteral("wheel_imprint"), QStringLiteral("#,##0.0"))
                << impact;
    }

    const QString two = QStringLiteral("#,##0.00");
    const QString psf = pe::withPower("[lb/ft", "²");
    QList<BoxSpec> results;
    results << pe::framedResult(0, QStringLiteral("Vertical Pressure due to Earth Load ") + psf,
                                QStringLiteral("Vertical Pressure due to Earth Load [kPa]"), QStringLiteral("Pe"), pe::pressureOnPipe,
                                two, QStringLiteral("#,##0.0"));
    if (timoshenko)
        results << pe::framedResult(0, QStringLiteral("Equivalent Radius [ft]"), QStringLiteral("Equivalent Radius [m]"),
                                    QStringLiteral("r"), quantity::lengthM, two, two)
                << pe::framedResult(0, QStringLiteral("Vertical Pressure due to Live Load ") + psf,
                                    QStringLiteral("Vertical Pressure due to Live Load [kPa]"), QStringLiteral("PL"),
                                    pe::pressureOnPipe, two, QStringLiteral("#,##0.0"));
    else if (kind == SurfaceLoad::Aircraft || kind == SurfaceLoad::E80Railroad) {
        const QString load = kind == SurfaceLoad::Aircraft ? QStringLiteral("Aircraft") : QStringLiteral("Cooper E-80");
        results << pe::framedResult(0, QStringLiteral("Vertical Pressure due to %1 Load ").arg(load) + psf,
                                    QStringLiteral("Vertical Pressure due to %1 Load [kPa]").arg(load), QStringLiteral("PL"),
                                    pe::pressureOnPipe, two, QStringLiteral("#,##0.0"));
    } else
        results << pe::framedResult(0, QStringLiteral("Vertical Pressure due to H20 Live Load ") + psf,
                                    unpaved ? QStringLiteral("Vertical Pressure due to H20 Live Load [kPa]")
                                            : QStringLiteral("Vertical Pressure due to H20 Live Load kPa]"),
                                    QStringLiteral("PL"), pe::pressureOnPipe, two, QStringLiteral("#,##0.0"));
    results << pe::framedResult(0, QStringLiteral("Bd/Do"), QStringLiteral("Bd/Do"), QStringLiteral("BdDo"), quantity::ratio, two, two)
            << pe::framedResult(0, QStringLiteral("E'n/E'"), QStringLiteral("E'n/E'"), QStringLiteral("EnE"), quantity::ratio, two, two)
            << pe::framedResult(0, QStringLiteral("Fs - Soil Support Factor"), QStringLiteral("Fs - Soil Support Factor"),
                                QStringLiteral("Fs"), quantity::ratio, two, two)
            << pe::framedResult(0, QStringLiteral("Deflection as % of Pipe Diameter [%]"),
                                QStringLiteral("Deflection as % of Pipe Diameter [%]"), QStringLiteral("deflection"), quantity::percent,
                                QStringLiteral("0.00"), QStringLiteral("0.00"))
            << pe::framedResult(0, QStringLiteral("Compressive Stress [psi]"), QStringLiteral("Compressive Stress [kPa]"),
                                QStringLiteral("S"), quantity::stressKpa, QStringLiteral("#,###"), QStringLiteral("#,###.0"));
    const int firstResult = timoshenko ? 17 : 14;
    for (int i = 0; i < results.size(); ++i) {
        results[i].index = firstResult + i;
        s.boxes << pe::framed(results[i], QStringLiteral("Frame9"));
    }
    for (int i = 0; i < firstResult; ++i)
        if (i != 13 || unpaved)
            s.inputOrder << i;
    s.requiredBoxes = s.inputOrder;
    for (int i = 0; i < results.size(); ++i)
        s.resultBoxes << firstResult + i;
    s.boxes << pe::methodRow();
    const QStringList methods{QStringLiteral("Option3"), QStringLiteral("Option4"), QStringLiteral("Option5")};
    if (timoshenko) {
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

    // The report: the soil column and the pipe column of inputs, the results below.
    ReportSpec &rep = s.report;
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
    struct Pair {
        int box;
        int caption;
        int field; // 0: a caption alone
        int top;
        bool right;
    };
    QList<Pair> pairs{{0, 35, 1, 4050, false},  {1, 36, 2, 4410, false},  {2, 37, 3, 4770, false},
                      {pe::kSoilRow, 38, 0, 5130, false}, {3, 39, 4, 5490, false}, {4, 40, 5, 5850, false},
                      {5, 42, 6, 6210, false},  {6, 43, 8, 6570, false},  {7, 44, 9, 6930, false},
                      {8, 45, 10, 4050, true},  {9, 46, 11, 4410, true},  {10, 47, 12, 4770, true},
                      {11, 48, 13, 5130, true}, {12, 49, 14, 5490, true}};
    const QList<int> resultTops{8550, 8910, 9270, 9630, 9990, 10530, 10890, 11250};
    if (timoshenko) {
        pairs << Pair{14, 50, 15, 6210, true} << Pair{15, 51, 16, 6570, true} << Pair{16, 52, 17, 6930, true};
        const QList<int> captionsNo{53, 54, 55, 56, 57, 62, 63, 66};
        for (int i = 0; i < 8; ++i)
            pairs << Pair{17 + i, captionsNo[i], 18 + i, resultTops[i], false};
    } else {
        // Thick pavement: the note stands in the impact factor's place, with no value.
        pairs << Pair{13, 50, unpaved ? 15 : 0, 6120, true};
        for (int i = 0; i < 7; ++i)
            pairs << Pair{14 + i, 51 + i, 16 + i, resultTops[i], false};
    }
    for (const Pair &p : pairs)
        rep.rows << pe::twoColumnReportRow(p.box, p.caption, p.field, p.top, p.right);
    int next = rep.numberRows(4019);
    rep.captions = {{next++, timoshenko ? kTimoshenkoMethodItemName : kMethodItemName, kMethodCaption,
                     {1170, 3240, timoshenko ? 9990 : 10080, 270}},
                    {next++, QStringLiteral("Label59"), QStringLiteral("Soil Pipe Envelope Data:"), {1170, 3600, 3330, 270}},
                    {next++, QStringLiteral("Label61"), QStringLiteral("Pipe Data:"), {6300, 3600, 3420, 270}}};
    if (timoshenko)
        rep.captions << ReportCaption{next++, QStringLiteral("Label64"), QStringLiteral("Live Load Data:"), {6300, 5850, 3510, 270}};
    return s;
}

// No sketch: the curves and the imprint stand for the load.
LoadSketch noSketch(SurfaceLoad) { return {}; }

} // namespace

void registerSurfaceLoadCalculators()
{
    registerLoadKinds({SurfaceLoad::H20ThickPavement, SurfaceLoad::H20Unpaved, SurfaceLoad::Timoshenko, SurfaceLoad::Aircraft,
                       SurfaceLoad::E80Railroad},
                      surfaceWindow, noSketch);
}
