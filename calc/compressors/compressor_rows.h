#pragma once
// The rows, the window frame, the report lines and the reading of the boxes that the five
// compressor windows share: the suction/discharge conditions, the efficiencies and the typed
// compressibility factors (the gas and base conditions are those of calc/common).
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include "calc/compressors/compressor_formulas.h"
#include "description/calculator_description.h"
#include "math/unit_factors.h"

namespace compressor_rows {

namespace U = UnitFactors;
using K = Quantity::Kind;

inline const QChar Cube(0xB3);
inline const QString SameCaption;
// The gas list's row in every window that has one.
inline constexpr int GasListRow = 20;

inline constexpr double ThousandSm3PerDayPerMmscfd = UnitFactors::StdM3PerMscf;

// MMSCFD and 10³ Sm³/day.
inline constexpr Quantity standardFlow = workedIn({K::FlowRate, ThousandSm3PerDayPerMmscfd}, 1e6);
// ft³/min and m³/min at suction.
inline constexpr Quantity actualFlow = workedIn({K::FlowRate, U::M3PerFt3}, 1440);
// ft lbf/lbm and kJ/kg.
inline constexpr Quantity specificHead{K::Head, U::KjPerKgPerFtLbfPerLbm};
// HP and kW.
inline constexpr Quantity power{K::Power, U::KwPerHp};
// HP per MMSCFD and kW per 10³ Sm³/day.
inline constexpr Quantity powerPerFlow{K::PowerPerFlow, U::KwPerHp / ThousandSm3PerDayPerMmscfd};

QString thousandSm3PerDay();

// The same row under the control names its window gives it, without selecting its text on focus.
BoxSpec named(BoxSpec b, const char *control, const char *captionControl, bool selectsAll = false);

BoxSpec suctionPressure(int index, const QString &mask);
BoxSpec suctionTemperature(int index, const QString &mask);
BoxSpec dischargePressure(int index, const QString &mask);
BoxSpec capacity();
BoxSpec heatRatio(int index, const QString &mask);
BoxSpec efficiency(int index, const char *id, const QString &caption, const char *column);
BoxSpec suctionZ(int index);
BoxSpec dischargeZ(int index);
BoxSpec dischargeTemperatureResult(int index, const QString &englishMask = QStringLiteral("#,##0.0"),
                                   const QString &metricMask = {});

QList<int> range(int from, int to);
// "Clear": empties the boxes named and the results, keeps the others (the base conditions)
// and the picks, and puts the focus into box 0.
Reaction clearInputs(QList<int> boxes);
// The header's stops in Tab order: project name, location, notes.
QStringList headerTabOrder();
// Text1(first) to Text1(last) by object name.
QStringList textBoxes(int first, int last);

// The compressor family's start with the compressors' reference, and the typed factors'
// frame where the window has one.
CalculatorSpec compressorWindow(const char *formId, const QString &title, bool withFactors);

struct Line {
    int box;
    int label;
    int field;
    int captionWidth = 4230;
    int valueLeft = 6390;
};

// Lines that follow one another down the page, the first at `top`, each next a line lower.
struct LineRun {
    int top;
    QList<Line> lines;
};

// The report's caption and value pairs, run by run; the common items are numbered after them.
void reportLines(ReportSpec &r, const QString &layout, int resultsTop, const QList<LineRun> &runs);

// The compression as the boxes give it, in psig and °F (the rows convert Metric entries).
compressors::Compression compressionOf(const FormulaInputs &in, UnitSystem units, const char *gasId = "gas");

} // namespace compressor_rows
