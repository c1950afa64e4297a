#pragma once
// Rows and report lines of the corrosion windows: every caption is the same in both
// units systems (volts, ohms, centimetres, or the inches and psi of ASME B31G).
#include <QList>
#include <QRect>

#include "description/calculator_description.h"

namespace corrosion {

// An input typed as it stands: stored as a number, restored with its mask.
BoxSpec inputRow(int index, const QString &caption, const char *id, const QString &column, const QString &restoreMask,
                 ColumnKind kind = ColumnKind::Double);

// A result: written with its mask, stored as displayed (text) or as the number shown.
BoxSpec resultRow(int index, const QString &caption, const char *id, const QString &mask, const QString &column,
                  const QString &restoreMask, ColumnKind kind, bool takesTyping = false);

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

QList<int> indexes(int from, int to);

} // namespace corrosion
