#pragma once
// What the wheel and track load windows describe alike: their value and result rows as
// lines of a table, the span and its deflection, the percent of SMYS with its verdict, the
// class, soil and crossing picks with the pipe selector, and the stresses both end with.
#include <QList>
#include <cmath>
#include <cstddef>

#include "description/calculator_description.h"

namespace crossings::vehicle_load_rows {

using K = Quantity::Kind;

constexpr double none = NAN;

// A value box: its captions (no Metric one: the English serves both), what it measures, its
// column, the mask a restore writes it with, the values it opens with through their masks
// (none: it opens empty), and the symbol of the method left of its caption.
struct Row {
    int index;
    const char *id;
    const char *english;
    const char *metric;
    Quantity quantity;
    const char *column;
    const char *restoreMask;
    double opens = none;
    const char *openMask = "";
    double metricOpens = none;
    const char *metricOpenMask = nullptr;
    const char *symbolName = nullptr;
    const char *symbol = nullptr;
    Domain domain = {};
    // Why the row takes any value, where its domain is unlimited.
    const char *anyValueBecause = nullptr;
    // Why the row keeps a broad kind, where no narrower one says what it measures.
    const char *broadKindBecause = nullptr;
    // Where a formula divides by the row, which is then held above zero.
    const char *divisorBecause = nullptr;
};

// A result box: its captions, what it measures, its column, restore mask and the masks it is
// shown with, and its symbol.
struct Result {
    int index;
    const char *id;
    const char *english;
    const char *metric;
    Quantity quantity;
    const char *column;
    const char *restoreMask;
    const char *mask;
    const char *metricMask;
    const char *symbolName = nullptr;
    const char *symbol = nullptr;
    // Why the row keeps a broad kind, where no narrower one says what it measures.
    const char *broadKindBecause = nullptr;
};

BoxSpec box(const Row &r);
// The result boxes are ordinary text boxes the engineer may type into.
BoxSpec box(const Result &r);

template <typename T, std::size_t N> QList<BoxSpec> boxes(const T (&rows)[N])
{
    QList<BoxSpec> all;
    for (const T &r : rows)
        all << box(r);
    return all;
}

// The percent of SMYS, captioned by its formula, and the verdict standing alone across the
// results frame below it, bold on light yellow, kept as the words shown.
QList<BoxSpec> percentAndVerdict(int index);

// What both windows share: the class location limits, the soil and crossing lists, the pipe
// selector writing diameter, wall and SMYS, and the Yes/No bending pair over the span rows;
// the wheel window's top layer list. The track window names its classes without a colon.
void commonRows(CalculatorSpec &s, bool wheel);

// The stresses both windows end with, from the earth and live loads per inch of pipe.
void addStresses(FormulaResults &r, const FormulaInputs &in, double earthLoad, double liveLoad);

} // namespace crossings::vehicle_load_rows
