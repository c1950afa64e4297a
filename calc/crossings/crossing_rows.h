#pragma once
// What the crossing windows (highway, railroad, uncased) describe alike: what their rows
// measure with the Metric conversions the method makes, the method's own ranges with their
// English and Metric messages, and the refusals that compare the wall with the diameter and
// with the wall the design pressure requires. The rows are read by id: "pressure",
// "outsideDiameter", "wallThickness", "smys", "designFactor", "jointFactor",
// "deratingFactor" in working units.
#include <QList>
#include <QRect>
#include <QString>

#include "calc/crossings/crossing_checks.h"
#include "calc/crossings/crossing_pipe_input.h"
#include "description/calculator_description.h"

namespace crossings {

// What the crossings' rows measure where a Metric entry is converted the method's way,
// several rounded on the way in: the pressure to a whole psi by truncation, the SMYS and the
// soil unit weight to a whole unit and the soil moduli to 0.1 ksi, each an exact half to the
// even digit. A Metric entry that no working number can hold (1e308 MPa as psi) is a
// numeric fault, as the method's own conversion overflows there.
namespace crossing_quantity {
extern const Quantity pressureMpa;     // MPa to psi, truncated
extern const Quantity smysMpa;         // MPa to psi, rounded
extern const Quantity steelModulusMpa; // MPa to ksi
extern const Quantity soilModulusMpa;  // MPa to ksi, rounded to 0.1 ksi
extern const Quantity soilWeightKnM3;  // kN/m³ to lb/ft³, rounded
extern const Quantity temperatureC;    // °C to °F
extern const Quantity expansionPerC;   // per °C to per °F
extern const Quantity depthM;          // m to ft: a depth of cover, or a distance that may be zero
extern const Quantity surfaceLoadMpa;  // a load's pressure on the ground, MPa to psi: zero or more
} // namespace crossing_quantity

// The value a row opens with, shown through its mask.
inline DefaultValue num(double value, const QString &mask) { return DefaultValue::number(value, mask); }
// A member of one of the window's control arrays: arrayMember("Text1", 3) is "Text1(3)".
QString arrayMember(const char *array, int index);
// A value box of the window's own control arrays on its page: its captions, what it
// measures, the values it opens with, its stored column and the mask a restore writes it with.
BoxSpec crossingInput(int index, const char *id, const QString &control, const QString &captionControl,
                      const QString &page, const QString &english, const QString &metric, const Quantity &quantity,
                      const DefaultValue &englishDefault, const DefaultValue &metricDefault, const QString &column = {},
                      const QString &restoreMask = {}, ColumnKind kind = ColumnKind::Double);
// A factor of the highway and railroad crossings' results (a stiffness, burial, excavation,
// geometry, double track or impact factor), with why it stays a ratio.
BoxSpec crossingFactorResult(BoxSpec b);
// A list of the window's own on its page, opening on its first entry, its pick stored by index.
BoxSpec crossingList(int index, const char *id, const QString &control, const QString &captionControl,
                     const QString &caption, const QStringList &items, const QString &column, const QString &page);

// Where the two crossings' shared rows differ: the location class caption, the SMYS's
// Metric caption and mask, the masks of the soil moduli and of the bored diameter.
struct SharedRowLook {
    QString locationCaption;
    QString smysMetricCaption;
    QString smysMask;
    QString soilModulusMask;
    QString boredMask;
};
// The rows both crossings share, in the order their records store them: the steel
// constants, the location class, the pipe and operating data, the soil list and soil, the
// depth, bored diameter and installation temperature; with the masks a restore writes them
// with.
QList<BoxSpec> crossingSharedRows(const SharedRowLook &look);

// The method's own range of a row, checked as the row is read.
void setRange(CalculatorSpec &spec, int row, const RangeCheck &range);
// Operating pressure 0 to 5,000 psi (34.47 MPa).
RangeCheck pressureRange();
// Operating or installation temperature -20 to 450 °F (-29 to 232 °C).
RangeCheck temperatureRange();
// Outside diameter 2 to 42 in (the same words in Metric).
RangeCheck diameterRange();
// SMYS 24,000 to 80,000 psi (165.5 to 551.6 MPa).
RangeCheck smysRange();
// A highway's depth of cover 3 to 10 ft (0.92 to 3.04 m).
RangeCheck highwayDepthRange();
// A railroad's depth of cover 6 to 14 ft (1.8 to 4.3 m).
RangeCheck railroadDepthRange();
// One track or two, the count made a whole number with a half to the even neighbour (1.5
// is 2, 0.5 is 0): refused under its own title without a beep, the box emptied.
RangeCheck trackCountRange();
// Bored diameter from D to D + 6 in (D + 152 mm), D the value of diameterRow.
RangeCheck boredDiameterRange(int diameterRow);
// A user-defined impact factor 1 to 2.5 under the given title; a box holding no number
// is refused with the same message, emptied.
RangeCheck impactFactorRange(const QString &title);

// The wall against the diameter, run before row `before`: tw/D from 0.01 to 0.08; no wall
// below 0.083 in on a diameter of 6.25 in or less; none above 1.562 in on 14 in or more.
// Refused with the message (critical, under `title`) and page `page` to the front.
InputCheck wallAgainstDiameter(int before, const QString &title, int page);
// The wall the design pressure requires, p D / (2 S F E T), run before row `before`: a
// thinner wall is refused with both walls in inches, as wallAgainstDiameter refuses.
InputCheck requiredWall(int before, const QString &title, int page);
// The design, joint and temperature derating factors at most 1, run before row `before`: a
// larger one is a fault of the inputs (the out-of-range message, no result), as it would
// let the pipe carry more than its yield strength allows.
InputCheck factorsAtMostOne(int before);
// The checks of a crossing's Calculate in their places: the wall against the diameter
// before the SMYS is read, the wall the pressure requires before row `requiredWallBefore`
// (-1: after the last row), both refused under `title` with the pipe page to the front; the
// factors at most 1 after the last row, once the method's own checks have spoken.
QList<InputCheck> crossingInputChecks(const QString &title, int requiredWallBefore);

// The pipe, its soil and operation as Calculate read them, by id and in working units; the
// safety factors only under the GRI/Cornell check, which asks for them.
CrossingPipeInput crossingPipeInput(const FormulaInputs &inputs, StressCheck check);

// The highway and railroad crossing windows alike: the three pages (pipe, site, results)
// with the header on the first, and their buttons.
void setCrossingPages(CalculatorSpec &spec);
const QString &crossingPipePage();
const QString &crossingSitePage();
const QString &crossingResultsPage();
// Where both crossings' frames stand, as the design draws them: the pipe page with the header
// and the pipe selector (its steel constants in Frame3) at the left, the location class, the
// temperature list and the pipe and operational data at the right; the site page with the soil
// and installation at the left, `installationFrames` within the installation frame, and the
// stress check `checkTitle` with its safety factors at the right; the results page with the
// result frames in two columns, their captions one width so their boxes line up (save the
// impact factor's where `impactNoted`: a note shares its line), and the check grid (component
// CheckGridComponent) under the right one. A row of no frame of its own stands in the frame
// the shared numbering gives it.
// Both crossings list the pipe selector, the temperature list and then the check grid.
constexpr int CheckGridComponent = 2;
// A frame within the installation frame, with its rectangle there in twips.
struct InstallationFrame {
    FrameSpec frame;
    QRect design;
};
void setCrossingLayout(CalculatorSpec &spec, const QString &checkTitle, const QList<InstallationFrame> &installationFrames,
                       bool impactNoted);
// The pipe selector on the pipe page: no size row; a size pick writes the outside
// diameter, a grade pick the grade and SMYS; the line pipe / standard pipe switch empties
// those and the pressure. Its pipe class list writes E; the location
// class list is the window's own (it sets the safety factors too), so the selector shows no
// design factor list. It keeps the pipe class pick (cbo_pipe_class, by position) and the
// standard (pipe_standard, 1 line pipe, 2 standard pipe). sizesFromTables: the line pipe
// sizes of the reference tables and the user's own pipes.
ComponentSpec crossingPipeSelector(bool sizesFromTables);
// The temperature derating list of its own frame: a pick writes T.
ComponentSpec crossingTemperatureList();
// The safety factor rows, from row `first` on, apply only under the GRI/Cornell check: Save
// asks for them, stores them and Calculate reads them only then.
Reaction safetyFactorsUnderGri(int first);
// The pipe page's "Next  ->", bringing the site page forward.
Reaction crossingNextPage();
// The pipe page's "Clear": the pipe and operating data.
Reaction crossingPipeClear();
// The GRI/Cornell safety factors Text6(0) to Text6(2) of location class 1 (captions
// Label2(i)), from row `first` on; stored in columns sf_1 to sf_3, restored through
// `restoreMask`.
QList<BoxSpec> safetyFactorRows(int first, const QString &restoreMask);
// The options OptionN from `firstOption` on, on the site page, opening on the first; kept
// as their one-based codes in `column`, a code none stands for restoring `unknownPick`.
BoxSpec crossingOptions(int index, const char *id, int firstOption, const QString &caption, const QStringList &items,
                        const QString &column, int unknownPick);
// The stress check, GRI/Cornell (code 1) or the API 1102 procedure (code 2): the site
// page's Option6 and Option7, in column safety_factor_applied.
BoxSpec stressCheckRow(int index, const QString &griCaption, int unknownPick);

} // namespace crossings
