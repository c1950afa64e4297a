#pragma once
// The rows every buried PE pipe load window shares: the soil and pipe data with their
// captions Label2 (boxes 0 to 2 by the label of their index, the later ones by the next,
// as Label2(3) captions the soil list), the soil list, the hidden sixth pipe row, the
// result rows of the earth load and the ring, the pressures' Metric unit, the reference
// list of the reports, and the reading of the shared inputs by the formulas.
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include "calc/pe/buried_pe_components.h"
#include "calc/pe/live_load_chain.h"
#include "description/calculator_description.h"
#include "math/unit_factors.h"

class FormulaInputs;

namespace pe {

// kPa per lb/ft².
inline constexpr double kKpaPerPsf = UnitFactors::KpaPerPsf;
// The pressures on the pipe, in lb/ft² (kPa under Metric).
inline constexpr Quantity pressureOnPipe = workedIn({Quantity::Kind::LoadPressure, kKpaPerPsf}, UnitFactors::PsiPerPsfExact);
// The allowable compressive stress of the pipe material, in psi (kPa under Metric).
inline constexpr Quantity allowableStressKpa{Quantity::Kind::Strength, UnitFactors::KpaPerPsi};

// The row of the soil list (it stands below the trench width and writes Ku') and the row of
// the earth-load method's options.
inline constexpr int kSoilRow = 40;
inline constexpr int kMethodRow = 41;

// "[lb/ft" with a superscript power and "]".
QString withPower(const char *text, const char *power);

// A report line of the page's two columns of inputs, Label<caption> with Field<field>
// beside it (0: a caption alone, as wide as both), at `top` in the left or right column.
ReportRow twoColumnReportRow(int box, int caption, int field, int top, bool right);

// The load on the pipe, PL, and what it does to the ring: the last results of every buried
// PE load window, whatever load it computes.
FormulaResults &setLoadOnRing(FormulaResults &out, double loadPressure, const RingResults &ring);

// Why the soil support factor Fs of every window keeps the broad kind of a ratio.
inline constexpr char SoilSupportFactorBecause[] =
    "the soil support factor Fs read from its table by E'n/E' and Bd/Do: 1 where the native soil is as stiff as "
    "the embedment, below 1 in a softer one and above it in a stiffer one, with no bound of its own";

// Why the ratios that Fs is read by keep the broad kind of a ratio.
inline constexpr char TrenchRatioBecause[] =
    "the trench width over the pipe's outside diameter, a ratio of two widths that Fs is read by: above zero, 1 or "
    "more where the trench holds its pipe";
inline constexpr char ModulusRatioBecause[] =
    "the native soil's modulus over the embedment's, a ratio of two moduli that Fs is read by: above zero, either "
    "side of 1";
// Why the ratios an influence value or a load coefficient is read by keep it too.
inline constexpr char CoverRatioBecause[] =
    "a side of the loaded area, or the pipe's length or width, over the cover: a ratio of two lengths that a table "
    "is read by, above zero";

// A row of the window in its frame, captioned by Label2.
BoxSpec framed(BoxSpec b, const QString &frame);
BoxSpec framedInput(int index, const QString &english, const QString &metric, const QString &frame, const QString &id,
                    const Quantity &quantity, const QString &column, const QString &restoreMask);
BoxSpec framedResult(int index, const QString &english, const QString &metric, const QString &id, const Quantity &quantity,
                     const QString &englishMask, const QString &metricMask, const QString &frame = QStringLiteral("Frame9"));

// The captions that differ between the windows.
struct SoilAndPipeCaptions {
    QString heightEnglish = QStringLiteral("Soil Height above Pipe Crown [ft]");
    QString heightMetric = QStringLiteral("Soil Height above Pipe Crown [m]");
    QString reactionWord = QStringLiteral("Reaction"); // "Reactions" in some windows
    QString nativeMetric = QStringLiteral("E'n- Native Soil Modulus of Soil Reaction [kPa]");
};

// What the windows' designs place differently. All stand in three columns: the header,
// the reference frames and the method frame at the left, the input data in the middle,
// the results and the buttons "Report", "Save", "Calculate" at the right.
// The design's rectangles of the window's blocks, in twips (the project header stands at
// 120, 120, 5175 x 1935 in every one); a block the window lacks has none.
struct DesignedPlaces {
    QRect references{};    // Frame6 at the top down to Frame4 at the foot
    QRect impactFactors{}; // Frame1
    QRect method{};        // Frame10 in the left column
    QRect inputs{};        // fraDeadLoad
    QRect note{};          // the note within the input data
    QRect sketch{};        // Image1
    QRect results{};       // Frame9
    QRect buttons{};       // "Report", "Save", "Calculate"
};

struct Arrangement {
    QString loadFrameCaption;       // the load data frame Frame11 below the pipe data; empty: none
    LoadSketch sketch{};            // the load sketch above the results; none drawn: no sketch
    bool methodHeadsInputs = false; // the method frame at the head of the input data
    bool inputsNote = false;        // a note at the foot of the input data
    bool impactFactors = false;     // the typical impact factors below the reference frames
    DesignedPlaces places{};
};

// The frame of every buried PE load window: its store, header captions, buttons, the
// results frame Frame9, the input data frame fraDeadLoad holding the soil envelope frame
// Frame2 (its caption given), the pipe frame Frame5 and the load frame, the method frame
// Frame10, and where they stand; inputs only are stored. The soil list writes Ku', and
// "Other" empties it for the engineer to type. Its components: the reference frames in the
// left column, the load sketch (kSketchComponent) above the results, the typical impact
// factors below the reference frames and the note at the foot of the input data where the
// arrangement has them.
CalculatorSpec buriedPeLoadSpec(const QString &formId, const QString &title, const QString &table,
                                const QString &soilFrameCaption, const Arrangement &arrangement);

// Boxes 0 to 12 with the soil list in Frame2 and Frame5, then the hidden row 13.
QList<BoxSpec> soilAndPipeRows(const SoilAndPipeCaptions &captions);

// The earth-load method's options Option3 to Option5 across Frame10, kept as 1, 2 or 3 in
// option_dead_load; the formula reads the pick as "method". The last row of each window.
BoxSpec methodRow();

// The shared inputs as the formulas read them: w, H, Bd, Ku, Ep, Epn, DL, K, Do, DR, E and
// the earth-load method.
BuriedPipeInputs soilAndPipeInputs(const FormulaInputs &in);

// The report's reference list after its heading: the four entries, each on its own line.
QString referenceLines();

// The Tab order of a buried PE load window, by object name, in three runs: the header, the
// soil inputs with the soil list after the trench width, the pipe and load inputs up to
// box `lastInput`, and the modulus pickers; then the date and the material and DR lists;
// then the buttons. A window puts its own controls (the cover depth, the method options,
// the results) between or after these runs.
QStringList inputsTabOrder(int lastInput);
QStringList referencesTabOrder();
QStringList buttonsTabOrder();
// The boxes `first` to `last` by object name.
QStringList boxNames(int first, int last);

// The stored caption of the report item that names the earth-load method.
inline const char *const kMethodCaption = "Dead/Earth Load Calculation Method:";

// The report line that names the earth-load method picked after its caption: the layout's
// label `name`, item `item`, in bold or in ordinary type.
ReportRow methodReportRow(int item, const QString &name, const QRect &box, bool bold);

// The description's component that draws the load sketch, and the report's picture of it:
// the layout's item "Image2" at `box`.
inline constexpr int kSketchComponent = 1;
ReportDrawing sketchDrawing(int item, const QRect &box);

} // namespace pe
