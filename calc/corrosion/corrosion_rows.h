#pragma once
// Rows and report lines of the corrosion windows: every caption is the same in both
// units systems (volts, ohms, centimetres, or the inches and psi of ASME B31G).
#include <QList>
#include <QRect>

#include "description/calculator_description.h"

namespace corrosion {

// The same result row with a box the engineer cannot type into (most results here are
// the method's alone; a few the engineer may overwrite, and they keep the common row).
BoxSpec readOnly(BoxSpec row);

// An electric current in amperes in both units systems: zero or more as typed; a computed
// cell current whose sign gives its direction is a signed result.
inline constexpr Quantity amperes = quantity::current;
// A potential against a reference electrode, in volts in both units systems: either sign.
inline constexpr Quantity volts = quantity::potential;

// A typed potential against a reference electrode, which reads either side of zero.
BoxSpec electrodePotential(BoxSpec row);
// A driving or output voltage in volts: what pushes the protective current, above zero and
// under its kind's ceiling, unlike a potential against a reference electrode.
BoxSpec drivingVoltage(BoxSpec row);

// Where the report's caption and value columns stand (twips).
struct ReportColumns {
    int captionLeft = 2160;
    int captionWidth = 5220;
    int valueLeft = 7380;
    int valueWidth = 1080;
};

// The report of a window with one column of inputs and its results below: rows box 0
// upwards at the tops given, the caption items numbered from 4019 (caption, value,
// caption, ...), then the header, notes, reference, user, line and revision items.
void numberReport(ReportSpec *report, const QList<int> &tops, const QList<ReportColumns> &columns);

// A window of the common form with its result frame "Frame2", placed at 200 twips,
// and the report frame with its title, section caption and reference line.
CalculatorSpec oneResultWindow(const char *formId, const QString &title, bool revision, const QString &resultsCaption,
                               const QString &table, const QString &sectionCaption, const QString &reference);

// Three inputs Text1(0) to Text1(2) above the result Text1(3): checked in order, all
// four required by Save, and the report rows of that form.
void threeInputsOneResult(CalculatorSpec *spec);

// The header, the inputs frame, the result frame and, under it, Save, Report and Calculate
// in a row, one under the other in a single column.
void stackInOneColumn(CalculatorSpec *spec);

QList<int> indexes(int from, int to);

} // namespace corrosion
