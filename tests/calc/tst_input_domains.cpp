// Every input of every window inside its physical domain, and every pair of inputs that must
// agree, derived from the rows of the registry. Sound inputs are typed key by key as an
// engineer types them (no message may show before Calculate) and calculated; then one box at a
// time gets -5, 0, 1e-320, 1e308 or -1e308. The edit empties the calculation's results; a
// value its row's domain refuses gives a message and no result; a value the domain admits
// gives a message and no result, or results that a mask can show and that the physics can
// give (no negative length, pressure, load or deflection; no zero or blank length, diameter,
// wall, time, count or absolute pressure). Each pair of rows whose roles must agree (a wall
// and its pipe's diameter, a bore and the outside less twice the wall, a trench and its pipe,
// a pit and its wall, a roughness and the bore, the pressures a flow falls between), each
// bounded input (a factor of at most 1, a percent of at most 100, a magnitude under its kind's
// ceiling, an elevation within the earth's relief) and level pressures on a level line are
// pushed past their bounds, and must give a message and no result; values of practice at or
// just inside those bounds must compute. Every resistivity, geometry factor and driving voltage
// takes the ends of practice and refuses what nothing real reaches. Every other entry of
// every list and option group is picked in turn and the inputs pushed again; a value worked
// out as the engineer types says nothing, whatever is typed.
//
// The windows are split into groups that run as programs of their own, side by side.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>
#include <cmath>

#include "calc/calculators.h"
#include "description/agreement.h"
#include "framework/calculator_window.h"
#include "framework/number_format.h"
#include "framework/registry.h"
#include "framework/results_grid.h"
#include "tests/support/registry_rows.h"
#include "tests/support/sound_inputs.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"

#ifndef WINDOW_GROUP
#define WINDOW_GROUP 0
#define WINDOW_GROUPS 1
#endif

namespace {

using namespace sound_inputs;

// A cell of a results grid, from 1.
struct GridCell {
    ResultsGrid *grid = nullptr;
    int row = 0;
    int col = 0;
};

// One calculation of a window: its button, the boxes it reads and those it writes; one that
// writes no row shows its results in the window's results grids, in the cells that open empty.
struct WindowCalculation {
    QString name;
    QPushButton *button = nullptr;
    QList<int> inputs;
    QList<int> results;
    QList<GridCell> cells;
};

QList<GridCell> emptyGridCells(CalculatorWindow *w)
{
    QList<GridCell> cells;
    for (ResultsGrid *g : w->findChildren<ResultsGrid *>())
        for (int r = 1; r <= g->rows(); ++r)
            for (int c = 1; c <= g->cols(); ++c)
                if (g->cell(r, c).isEmpty())
                    cells << GridCell{g, r, c};
    return cells;
}

QList<WindowCalculation> calculationsOf(CalculatorWindow *w)
{
    QList<WindowCalculation> all{{QStringLiteral("Calculate"), w->calculateButton(), w->spec().inputOrder, w->spec().resultBoxes,
                                  w->spec().resultBoxes.isEmpty() ? emptyGridCells(w) : QList<GridCell>{}}};
    for (const ::Calculation &c : w->spec().calculations)
        if (QPushButton *b = w->buttonNamed(c.button))
            all << WindowCalculation{c.button, b, c.inputs, c.results, {}};
    return all;
}

// The rows a calculation reads under the picks made now: the first one asks the window (a row
// a pick leaves out is shown but not read), a further one reads its own.
QList<int> rowsRead(CalculatorWindow *w, const WindowCalculation &c)
{
    if (c.button != w->calculateButton())
        return c.inputs;
    // A method of one units system opened under the other reads no box; a window that asks
    // for no box (the gas mixture) reads each box where a number stands.
    if (methodOfOtherUnits(w->spec().formId, w->program().units()))
        return {};
    const QList<int> asked = w->rowsCalculateReads();
    return asked.isEmpty() ? w->rowsReadWhereNumbers() : asked;
}

QString resultText(CalculatorWindow *w, int row)
{
    if (QLineEdit *e = w->box(row))
        return e->text();
    if (QLabel *l = w->resultLabel(row))
        return l->text();
    return {};
}

// The texts of the calculation's result rows, then of its grid cells.
QStringList resultTexts(CalculatorWindow *w, const WindowCalculation &c)
{
    QStringList shown;
    for (int r : c.results)
        shown << resultText(w, r);
    for (const GridCell &cell : c.cells)
        shown << cell.grid->cell(cell.row, cell.col);
    return shown;
}

bool anyShown(const QStringList &shown)
{
    return std::any_of(shown.begin(), shown.end(), [](const QString &t) { return !t.isEmpty(); });
}

bool outOfRange(const MessageRecorder &m) { return m.lastText() == QLatin1String("Input value(s) out of range !"); }

// Whether the window said anything: a message or a bare beep.
bool saidAnything(const MessageRecorder &m) { return m.beeps > 0 || !m.messages.isEmpty(); }

// The sound inputs typed key by key as an engineer types them, the messages heard before.
// False where a box said anything while they were typed.
bool typedSilently(CalculatorWindow *w, TestProgram &program, const QHash<int, QString> &sound)
{
    program.messages.clear();
    typeSoundByKeys(w, sound);
    return !saidAnything(program.messages);
}

// A box of one of the window's input rows, or the page tabs a method's message brings the
// box's page forward with.
bool isInputBox(CalculatorWindow *w, const QWidget *focus)
{
    if (focus && w->pages() && focus->parentWidget() == w->pages())
        return true;
    for (const BoxSpec &b : w->spec().boxes)
        if (!b.result && focus && w->textBox(b.index) == focus)
            return true;
    return false;
}

// What the window shows after a value was pressed, against what it should: `sound`, the
// results of the sound inputs.
QString judged(CalculatorWindow *w, const WindowCalculation &c, MessageRecorder &messages, bool admitted,
               const QStringList &sound, UnitSystem units, const QLineEdit *pushed = nullptr)
{
    // The values the calculation read, as the boxes hold them now (a flow's drop).
    QHash<int, double> typed;
    for (int row : c.inputs)
        if (const std::optional<double> v = w->box(row) ? ParseNumber(w->box(row)->text()) : std::nullopt)
            typed.insert(row, *v);
    const QStringList shown = resultTexts(w, c);
    if (saidAnything(messages)) {
        // A method's own message may keep what it found before it (a MAOP beside a failed
        // test check), but never beside an input outside its domain.
        if (anyShown(shown) && (outOfRange(messages) || !admitted))
            return QStringLiteral("a message beside results ") + shown.join(QLatin1Char('|'));
        // A value outside its domain is refused with the out-of-range message, or with the
        // method's own message for it, which asks again for that box or for the one it is
        // checked against (a branch against its header), or brings their page forward.
        if (!admitted && pushed && !outOfRange(messages) && !isInputBox(w, w->focusWidget()))
            return QStringLiteral("refused with \"%1\", the focus in %2")
                .arg(messages.lastText(), w->focusWidget() ? w->focusWidget()->objectName() : QString());
        return {};
    }
    if (!admitted)
        return QStringLiteral("outside its domain, no message, results ") + shown.join(QLatin1Char('|'));
    for (int i = int(c.results.size()); i < shown.size(); ++i) {
        // A grid's number is judged by its size alone: no row says what it measures.
        const std::optional<double> v = ParseNumber(shown[i]);
        if (v && (!std::isfinite(*v) || std::abs(*v) >= 1e15))
            return QStringLiteral("a grid shows %1").arg(shown[i]);
    }
    for (int i = 0; i < c.results.size(); ++i) {
        const BoxSpec *b = w->spec().box(c.results[i]);
        // A result that must be above zero is judged by the value computed, not by what its
        // mask shows of it: "0.00" or a blank box may show a small deflection.
        const std::optional<double> computed = w->writtenResult(b->index);
        const bool aboveZero = computed && *computed > 0;
        if (shown[i].isEmpty()) {
            // A small stress its mask shows as nothing is the method's; a blank wall or
            // diameter is none.
            if (!sound.value(i).isEmpty() && mustShowAboveZero(w->spec(), *b, typed, units) && !aboveZero)
                return QStringLiteral("result %1 left blank with no message").arg(b->index);
            continue;
        }
        const std::optional<double> v = ParseNumber(shown[i]);
        if (!v)
            continue; // a verdict or a class in words
        if (!std::isfinite(*v) || std::abs(*v) >= 1e15)
            return QStringLiteral("result %1 shows %2").arg(b->index).arg(shown[i]);
        const Domain d = b->effectiveDomain();
        if ((d.kind == Domain::Kind::Positive || d.kind == Domain::Kind::NonNegative) && *v < 0)
            return QStringLiteral("result %1 cannot be %2").arg(b->index).arg(shown[i]);
        // A result of a kind with a floor of its own lies above it, as computed: no gas has a
        // compressibility below 0.2.
        const double floor = units == UnitSystem::Metric ? d.metricFloor : d.englishFloor;
        if (d.kind == Domain::Kind::Between && b->domain.kind == Domain::Kind::FromQuantity && computed
            && *computed < floor - 1e-9)
            return QStringLiteral("result %1 cannot be %2, below %3").arg(b->index).arg(shown[i]).arg(floor);
        if (mustShowAboveZero(w->spec(), *b, typed, units) && !aboveZero)
            return QStringLiteral("result %1 cannot be %2").arg(b->index).arg(shown[i]);
    }
    return {};
}

// The sound inputs typed and calculated: false, with the reason, where they give no result.
bool pressSound(CalculatorWindow *w, TestProgram &program, const WindowCalculation &c, const QHash<int, QString> &sound,
                QString *why)
{
    pickWhereNone(w);
    typeSoundByKeys(w, sound);
    // A further calculation's button stands on its page, which the engineer brings forward.
    if (QTabWidget *pages = w->pages())
        for (QWidget *p = c.button; p; p = p->parentWidget())
            if (pages->indexOf(p) >= 0)
                pages->setCurrentWidget(p);
    program.messages.clear();
    c.button->click();
    // A method may say what it found beside its results (a pit's band), never refuse them.
    if (outOfRange(program.messages) || (program.messages.beeps > 0 && program.messages.messages.isEmpty())
        || (!program.messages.messages.isEmpty() && !anyShown(resultTexts(w, c)))) {
        *why = QStringLiteral("%1: the sound inputs gave the message \"%2\", the focus in %3")
                   .arg(c.name, program.messages.lastText(), w->focusWidget() ? w->focusWidget()->objectName() : QString());
        return false;
    }
    if (!anyShown(resultTexts(w, c))) {
        *why = c.name + QStringLiteral(": the sound inputs gave no result");
        return false;
    }
    return true;
}

void typeByKeys(QLineEdit *e, const QString &text)
{
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
}

UnitSystem systemOf(const QString &units)
{
    return units == QLatin1String("Metric") ? UnitSystem::Metric : UnitSystem::English;
}

// A value typed in a row, in working units: a row its method works as typed stands in the
// Metric unit it names.
double workingOfTyped(const Quantity &q, double typed, UnitSystem units)
{
    const bool asTyped = units == UnitSystem::Metric && !q.converts() && q.metricAsTyped != 0;
    return asTyped ? typed / q.metricAsTyped : q.working(typed, units);
}

// The text a row takes to stand at `share` of another row's value, in the units it is typed in.
QString shareOf(const BoxSpec &row, const BoxSpec &of, const QString &ofText, double share, UnitSystem units)
{
    const double working = workingOfTyped(of.quantity, ParseNumber(ofText).value_or(0), units) * share;
    return QString::number(row.quantity.typed(working, units), 'g', 15);
}

// A pipe dimension as a row holds it, in inches (a trench in feet or metres, a bore in mm), as
// the agreement compares it.
double pipeInchesOf(const BoxSpec &row, const QString &text, UnitSystem units)
{
    return inPipeUnit(row.quantity, row.quantity.working(ParseNumber(text).value_or(0), units));
}

// The text a row takes to stand at `inches` of a pipe dimension, in the units it is typed in.
QString pipeTextOf(const BoxSpec &row, double inches, UnitSystem units)
{
    return QString::number(row.quantity.shown(inches / inPipeUnit(row.quantity, 1), units), 'g', 15);
}

// The rows of each pipe that play a role among the values given (a window's one pipe under
// the empty name), by role.
QHash<QString, QHash<Quantity::Role, const BoxSpec *>> pipesOf(CalculatorWindow *w, const QHash<int, QString> &values)
{
    using R = Quantity::Role;
    QHash<QString, QHash<R, const BoxSpec *>> pipes;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        const BoxSpec *b = w->spec().box(it.key());
        const R role = b->quantity.agreesAs();
        if (role != R::None && role != R::PressureFrom && role != R::PressureTo && role != R::Upstream && role != R::Downstream)
            pipes[b->checkedAs.pipe].insert(role, b);
    }
    return pipes;
}

// An elevation in feet as the row is typed, in its own unit (metres under Metric).
QString elevationText(const BoxSpec &row, double feet, UnitSystem units)
{
    return QString::number(row.quantity.typed(feet / row.quantity.workingUnit, units), 'g', 15);
}

// Changes that push a pair of rows, or a bounded row, past its bound: row -> text, with a name.
QList<QPair<QString, QHash<int, QString>>> pastBounds(CalculatorWindow *w, const QHash<int, QString> &sound,
                                                        UnitSystem units)
{
    using R = Quantity::Role;
    QList<QPair<QString, QHash<int, QString>>> cases;
    const QHash<QString, QHash<R, const BoxSpec *>> pipes = pipesOf(w, sound);
    const BoxSpec *from = nullptr;
    const BoxSpec *to = nullptr;
    const BoxSpec *upstream = nullptr;
    const BoxSpec *downstream = nullptr;
    QList<int> elevations;
    for (auto it = sound.constBegin(); it != sound.constEnd(); ++it) {
        const BoxSpec *b = w->spec().box(it.key());
        const R role = b->quantity.agreesAs();
        if (b->quantity.kind == Quantity::Kind::Elevation)
            elevations << b->index;
        if (role == R::PressureFrom)
            from = b;
        else if (role == R::PressureTo)
            to = b;
        else if (role == R::Upstream)
            upstream = b;
        else if (role == R::Downstream)
            downstream = b;
        // Just past its ceiling, in the units the row is typed in: a factor or coefficient of at
        // most 1 at 1.01, a percent of at most 100 at 101, a magnitude past its kind's ceiling.
        const Domain d = w->domainOf(b->index);
        const double top = d.kind == Domain::Kind::Fraction ? 1 : units == UnitSystem::Metric ? d.metricCeiling : d.ceiling;
        if (std::isfinite(top))
            cases.append({QStringLiteral("Text1(%1) just past its ceiling %2").arg(b->index).arg(top),
                          {{b->index, QString::number(top * 1.01, 'g', 15)}}});
        // An elevation just below the earth's relief with its margin (-40,400 ft), in its own unit.
        if (b->quantity.kind == Quantity::Kind::Elevation && d.kind == Domain::Kind::Between)
            cases.append({QStringLiteral("Text1(%1) at -40,400 ft").arg(b->index), {{b->index, elevationText(*b, -40400, units)}}});
    }
    const auto pair = [&](const BoxSpec *lesser, const BoxSpec *greater, double share, const char *what) {
        if (!lesser || !greater)
            return;
        cases.append({QStringLiteral("%1: Text1(%2) at %3 of Text1(%4)").arg(QLatin1String(what)).arg(lesser->index).arg(share).arg(greater->index),
                      {{lesser->index, shareOf(*lesser, *greater, sound.value(greater->index), share, units)}}});
    };
    for (const auto &p : pipes) {
        pair(p.value(R::Wall), p.value(R::OutsideDiameter), 0.5, "wall of half the diameter");
        pair(p.value(R::Wall), p.value(R::OutsideDiameter), 1, "wall of the whole diameter");
        pair(p.value(R::InsideDiameter), p.value(R::OutsideDiameter), 1, "bore equal to the outside");
        pair(p.value(R::FlawDepth), p.value(R::Wall), 1, "depth through the wall");
        const BoxSpec *bore = p.value(R::InsideDiameter) ? p.value(R::InsideDiameter) : p.value(R::OutsideDiameter);
        // Above the Moody chart's highest curve, eps / D = 0.05; at the whole bore still more so.
        pair(p.value(R::Roughness), bore, 0.05, "roughness of 5 % of the bore");
        pair(p.value(R::Roughness), bore, 1, "roughness of the whole bore");
        pair(p.value(R::OrificeBore), p.value(R::InsideDiameter), 1, "orifice bore as wide as its meter tube");
        // The bore of a pipe whose wall is half the one typed: off the outside less twice the
        // wall by a whole wall, far more than any box's last decimal leaves open.
        const BoxSpec *od = p.value(R::OutsideDiameter);
        const BoxSpec *wall = p.value(R::Wall);
        if (od && wall && p.value(R::InsideDiameter)) {
            const double inches = pipeInchesOf(*od, sound.value(od->index), units) - pipeInchesOf(*wall, sound.value(wall->index), units);
            cases.append({QStringLiteral("bore of the outside less one wall: Text1(%1)").arg(p.value(R::InsideDiameter)->index),
                          {{p.value(R::InsideDiameter)->index, pipeTextOf(*p.value(R::InsideDiameter), inches, units)}}});
        }
        // A trench half as wide as the pipe laid in it.
        if (const BoxSpec *trench = p.value(R::TrenchWidth); trench && od)
            cases.append({QStringLiteral("trench of half the pipe: Text1(%1)").arg(trench->index),
                          {{trench->index, pipeTextOf(*trench, pipeInchesOf(*od, sound.value(od->index), units) / 2, units)}}});
    }
    pair(to, from, 1, "no pressure drop");
    // Level pressures on a level line drive no gas through a window that finds the flow.
    const bool findsFlow = std::any_of(w->spec().boxes.begin(), w->spec().boxes.end(),
                                       [](const BoxSpec &b) { return b.result && b.checkedAs.flowsOnDrop; });
    if (findsFlow && upstream && downstream) {
        QHash<int, QString> level{{downstream->index, sound.value(upstream->index)}};
        for (int e : elevations)
            level.insert(e, QStringLiteral("0"));
        cases.append({QStringLiteral("level pressures on a level line"), level});
    }
    return cases;
}

// The sound side of the bounds: changes that bring a pair of rows, or a bounded row, to a value
// of practice at or just inside its bound, each of which must compute: the pipe of 2 3/8 in.
// (0.154 in. wall, 2.067 in. bore) as its boxes show it, a trench exactly as wide as its pipe,
// a roughness of 4.9 % of its bore (just under the Moody chart's highest curve), the line's
// ends at 10,000 ft or -1,000 ft, each elevation in its row's own unit (one end alone 10,000 ft
// above the other would ask more lift of the gas than the typical drop gives).
QList<QPair<QString, QHash<int, QString>>> insideBounds(CalculatorWindow *w, const QHash<int, QString> &sound, UnitSystem units)
{
    using R = Quantity::Role;
    QList<QPair<QString, QHash<int, QString>>> cases;
    // A pipe dimension rounded to the mask its box shows it with in this units system.
    const auto shown = [units](const BoxSpec *b, double inches) {
        const QString &mask = b->mask.of(units).isEmpty() ? b->restoreMask : b->mask.of(units);
        const QString exact = pipeTextOf(*b, inches, units);
        return mask.isEmpty() ? exact : FormatMask(exact.toDouble(), mask);
    };
    for (const auto &p : pipesOf(w, sound)) {
        const BoxSpec *od = p.value(R::OutsideDiameter);
        const BoxSpec *wall = p.value(R::Wall);
        const BoxSpec *bore = p.value(R::InsideDiameter);
        if (od && wall && bore)
            cases.append({QStringLiteral("2 3/8 in. pipe as its boxes show it"),
                          {{od->index, shown(od, 2.375)}, {wall->index, shown(wall, 0.154)}, {bore->index, shown(bore, 2.067)}}});
        if (const BoxSpec *trench = p.value(R::TrenchWidth); trench && od)
            cases.append({QStringLiteral("trench as wide as the pipe: Text1(%1)").arg(trench->index),
                          {{trench->index, pipeTextOf(*trench, pipeInchesOf(*od, sound.value(od->index), units), units)}}});
        // A roughness just under the Moody chart's highest curve: 4.9 % of the bore.
        const BoxSpec *roughness = p.value(R::Roughness);
        if (const BoxSpec *pipeBore = bore ? bore : od; roughness && pipeBore) {
            const double inches = 0.049 * pipeInchesOf(*pipeBore, sound.value(pipeBore->index), units);
            cases.append({QStringLiteral("roughness of 4.9 % of the bore: Text1(%1)").arg(roughness->index),
                          {{roughness->index, pipeTextOf(*roughness, inches, units)}}});
        }
    }
    for (double feet : {10000.0, -1000.0}) {
        QHash<int, QString> heights;
        for (auto it = sound.constBegin(); it != sound.constEnd(); ++it) {
            const BoxSpec *b = w->spec().box(it.key());
            if (b->quantity.kind == Quantity::Kind::Elevation && b->effectiveDomain().kind == Domain::Kind::Between)
                heights.insert(b->index, elevationText(*b, feet, units));
        }
        if (!heights.isEmpty())
            cases.append({QStringLiteral("elevations at %1 ft").arg(feet), heights});
    }
    return cases;
}

// Just past the ceiling the row holds under the picks made now, in the units it is typed in;
// none where it has no ceiling.
QString pastCeiling(CalculatorWindow *w, int row, UnitSystem units)
{
    const Domain d = w->domainOf(row);
    const double top = d.kind == Domain::Kind::Fraction ? 1 : units == UnitSystem::Metric ? d.metricCeiling : d.ceiling;
    return std::isfinite(top) ? QString::number(top * 1.01, 'g', 15) : QString();
}

// Each input the calculation reads at each of `values` (and, with `ceilings`, just past the
// ceiling it holds under the picks made), over the sound inputs: the edit empties its
// results, and Calculate gives a message and no result where the domain refuses the value,
// or results that are possible (see judged).
void pushEveryInput(CalculatorWindow *w, TestProgram &program, const WindowCalculation &c, const QHash<int, QString> &sound,
                    UnitSystem system, const QStringList &values, const QString &picked, QStringList *faults,
                    bool ceilings = false)
{
    QString why;
    // Under a pick other than the opening ones the method may refuse the typical values
    // themselves (a blow-off wider than the typical line): nothing then to push.
    if (!picked.isEmpty() && !pressSound(w, program, c, sound, &why))
        return;
    const QStringList soundResults = resultTexts(w, c);
    for (int row : rowsRead(w, c)) {
        if (!sound.contains(row))
            continue;
        const Domain d = w->domainOf(row);
        QStringList pushed = values;
        if (const QString top = pastCeiling(w, row, system); ceilings && !top.isEmpty())
            pushed << top;
        for (const QString &typed : std::as_const(pushed)) {
            if (!pressSound(w, program, c, sound, &why)) {
                *faults << picked + why;
                return;
            }
            program.messages.clear();
            typeByKeys(w->box(row), typed);
            const QString where = QStringLiteral("%1%2, Text1(%3) = %4: ").arg(picked, c.name).arg(row).arg(typed);
            // The results belong to the inputs they were found from.
            if (anyShown(resultTexts(w, c)))
                *faults << where + QStringLiteral("results stayed after the edit ") + resultTexts(w, c).join(QLatin1Char('|'));
            if (!program.messages.messages.isEmpty())
                *faults << where + QStringLiteral("a message while typing: ") + program.messages.lastText();
            program.messages.clear();
            c.button->click();
            const int floorRow = system == UnitSystem::Metric ? d.metricFloorRow : d.englishFloorRow;
            const double floorValue = floorRow >= 0 ? ParseNumber(sound.value(floorRow)).value_or(0) : 0;
            const QString f =
                judged(w, c, program.messages, d.admits(typed.toDouble(), system, floorValue), soundResults, system, w->box(row));
            if (!f.isEmpty())
                *faults << where + f;
        }
    }
}

// Every entry of every list and option group in the engineer's reach that is not picked now,
// as (row, entry).
QList<QPair<int, int>> otherPicks(CalculatorWindow *w)
{
    QList<QPair<int, int>> picks;
    for (const BoxSpec &b : w->spec().boxes) {
        if (b.result)
            continue;
        if (QComboBox *l = b.rowKind == RowKind::List ? w->list(b.index) : nullptr; l && l->isEnabled() && !l->isHidden()) {
            for (int i = 0; i < l->count(); ++i)
                if (i != l->currentIndex())
                    picks.append({b.index, i});
        } else if (b.rowKind == RowKind::OptionGroup) {
            for (int i = 0; i < b.items.size(); ++i)
                if (QAbstractButton *o = w->option(b.index, i); o && o->isEnabled() && !o->isHidden() && !o->isChecked())
                    picks.append({b.index, i});
        }
    }
    return picks;
}

// The entry picked as the engineer picks it.
void pick(CalculatorWindow *w, int row, int entry)
{
    if (QComboBox *l = w->list(row)) {
        l->setCurrentIndex(entry);
        emit l->activated(entry);
    } else if (QAbstractButton *o = w->option(row, entry)) {
        o->click();
    }
}


// A value at an end of practice, or one that nothing real reaches, in its kind's reference unit
// (ohm-cm of a resistivity, volts of a driving voltage), and what it stands for.
struct KindValue {
    const char *what;
    double value;
    // An electrolyte's (a soil, a water, a rock): no metal's row takes it.
    bool electrolyte = false;
};

// The kinds whose floor or ceiling stands where no real input goes, each with the ends of
// practice it must take and the values it must refuse. A resistivity runs from line pipe steel
// (18.8 micro-ohm-cm) and the conductors of the handbook's examples (0.004 and 0.01 ohm-cm)
// through sea water (20 to 30 ohm-cm) and soil (500 to 100,000 ohm-cm) to rock (a million); a
// geometry factor from 0.002 to 1.5; an anode drives 0.2 V (zinc) to about 1 V (magnesium)
// against protected steel, a rectifier 100 V, and no protective voltage reaches 1,000 V.
// Nothing conducts perfectly, no electrode is of no shape, and no drive of 0 V pushes a current.
// (A value past a ceiling stays a number in a row typed in a millionth of its kind's unit.)
struct KindEnds {
    Quantity::Kind kind;
    QList<KindValue> taken;
    QList<KindValue> refused;
};

const QList<KindEnds> &kindEnds()
{
    using K = Quantity::Kind;
    static const QList<KindEnds> ends{
        {K::Resistivity,
         {{"line pipe steel", 18.8e-6}, {"conductor", 0.004}, {"conductor", 0.01}, {"sea water", 20, true},
          {"sea water", 30, true}, {"soil", 500, true}, {"soil", 1500, true}, {"soil", 100000, true}, {"rock", 1e6, true}},
         {{"a perfect conductor", 0}, {"far past its ceiling", 1e300}}},
        {K::GeometryFactor, {{"small", 0.002}, {"large", 1.5}}, {{"no shape", 0}}},
        {K::DrivingVoltage,
         {{"zinc", 0.2}, {"aluminium", 0.7}, {"magnesium", 1}, {"rectifier", 100}, {"at its ceiling", 1000}},
         {{"no drive", 0}, {"past its ceiling", 1001}, {"far past", 1e308}}},
    };
    return ends;
}

// Inputs a window's method asks for beside an end of practice, "row=text" over the sound ones:
// the electrolyte's resistance grows with log10(x / (rho G)), which must stay above zero, so x
// must pass rho G: rock's 1e6 ohm-cm x 0.01 = 10,000 cm, a factor of 1.5 x 1,000 ohm-cm =
// 1,500 cm; a kilometre (100,000 cm) passes both.
const QHash<QString, QStringList> &linesForEnds()
{
    static const QHash<QString, QStringList> lines{{"frmElectrolyteResistance", {"1=100000"}}};
    return lines;
}

// A resistivity row typed in micro-ohm-cm, a millionth of the earth's ohm-cm, measures a metal:
// a pipe steel as resistive as soil leaves the attenuation method a hyperbolic cosine past the
// largest number, which it refuses with its own message.
bool ofMetal(const BoxSpec &row)
{
    return row.quantity.kind == Quantity::Kind::Resistivity && row.quantity.workingUnit < 1e-3;
}

// A kind's value as a row of it is typed, in the units system given.
QString typedOfKind(const BoxSpec &row, double reference, UnitSystem units)
{
    return QString::number(row.quantity.typed(reference / row.quantity.workingUnit, units), 'g', 15);
}
} // namespace

class TestInputDomains : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerAllCalculators(); }

    // Every input a calculation reads has a domain; a row the method leaves unlimited (an
    // elevation, a difference, a potential, an applied stress, a plain number) says why.
    void everyUnlimitedInputSaysWhy()
    {
        if (WINDOW_GROUP != 0)
            QSKIP("checked by the first group");
        QStringList unsaid;
        for (const CalculatorSpec *s : CalculatorRegistry::instance().specs()) {
            QList<int> read = s->inputOrder;
            for (const ::Calculation &c : s->calculations)
                read << c.inputs;
            for (int row : read) {
                const BoxSpec *b = s->box(row);
                if (!b || b->result || b->rowKind != RowKind::Value)
                    continue;
                if (b->effectiveDomain().kind == Domain::Kind::Any && b->checkedAs.anyValueBecause.trimmed().isEmpty())
                    unsaid << QStringLiteral("%1 Text1(%2) %3").arg(s->formId).arg(row).arg(b->caption.english);
            }
        }
        unsaid.removeDuplicates();
        QVERIFY2(unsaid.isEmpty(), qPrintable(QLatin1Char('\n') + unsaid.join(QLatin1Char('\n'))));
    }

    void everyInputInsideItsDomain_data() { addCalculatorsOfGroupInBothUnits(WINDOW_GROUP, WINDOW_GROUPS); }
    void everyInputInsideItsDomain()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        const UnitSystem system = systemOf(units);
        QStringList faults;
        for (const WindowCalculation &c : calculationsOf(w)) {
            const QHash<int, QString> sound = soundInputs(w, system);
            // A method of one units system opened under the other reads no box: Calculate
            // refuses whatever is typed.
            if (c.button == w->calculateButton() && methodOfOtherUnits(formId, system)) {
                typeSoundByKeys(w, sound);
                program.messages.clear();
                c.button->click();
                if (!outOfRange(program.messages) || anyShown(resultTexts(w, c)))
                    faults << QStringLiteral("Calculate under the other units system: ") + program.messages.lastText();
                continue;
            }
            // Typed key by key, no box says anything before Calculate.
            if (!typedSilently(w, program, sound))
                faults << c.name + QStringLiteral(": a message while typing: ") + program.messages.lastText();
            QString why;
            if (!pressSound(w, program, c, sound, &why)) {
                faults << why;
                continue;
            }
            pushEveryInput(w, program, c, sound, system, {QStringLiteral("-5"), QStringLiteral("0"), QStringLiteral("1e-320"),
                                                          QStringLiteral("1e308"), QStringLiteral("-1e308")},
                           QString(), &faults);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(QLatin1Char('\n') + faults.join(QLatin1Char('\n'))));
    }

    // Each other entry of each list and option group, picked one after another as an engineer
    // tries them: the sound inputs typed again give results or the method's message, and each
    // input the calculation then reads, at -5, at 1e308 and just past the ceiling the pick gives
    // it (a molecular weight's, where the gas list names one), is judged as under the opening picks.
    void everyPick_data() { addCalculatorsOfGroupInBothUnits(WINDOW_GROUP, WINDOW_GROUPS); }
    void everyPick()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        const UnitSystem system = systemOf(units);
        if (methodOfOtherUnits(formId, system))
            QSKIP("reads no box under this units system (checked with the opening picks)");
        QStringList faults;
        for (const auto &[row, entry] : otherPicks(w)) {
            pick(w, row, entry);
            const QString picked = QStringLiteral("entry %1 of Text1(%2), ").arg(entry).arg(row);
            // A units pair of the window's own says the units its boxes are read in.
            const UnitSystem now = w->calculationUnits();
            for (const WindowCalculation &c : calculationsOf(w)) {
                const QHash<int, QString> sound = soundInputs(w, now);
                if (!typedSilently(w, program, sound))
                    faults << picked + c.name + QStringLiteral(": a message while typing: ") + program.messages.lastText();
                pushEveryInput(w, program, c, sound, now, {QStringLiteral("-5"), QStringLiteral("1e308")}, picked, &faults,
                               true);
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(QLatin1Char('\n') + faults.join(QLatin1Char('\n'))));
    }

    // A value worked out as the engineer types says nothing, whatever is typed: each box it
    // reads at a half-typed "-", -5, 0, 1e-320 or ±1e308 leaves what it gives empty or
    // possible; a value outside the box's domain leaves it empty.
    void valuesWorkedOutAsTyped_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        if (WINDOW_GROUP != 0)
            QTest::newRow("checked by the first group") << QString() << QString();
        if (WINDOW_GROUP != 0)
            return;
        for (const CalculatorSpec *s : CalculatorRegistry::instance().specs())
            if (std::any_of(s->calculations.begin(), s->calculations.end(), [](const ::Calculation &c) { return c.asTyped; }))
                for (const QString &units : {QStringLiteral("English"), QStringLiteral("Metric")})
                    QTest::newRow(qPrintable(s->formId + QLatin1Char(' ') + units)) << s->formId << units;
    }
    void valuesWorkedOutAsTyped()
    {
        if (WINDOW_GROUP != 0)
            QSKIP("checked by the first group");
        QFETCH(QString, formId);
        QFETCH(QString, units);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        const UnitSystem system = systemOf(units);
        QStringList faults;
        for (const ::Calculation &c : w->spec().calculations) {
            if (!c.asTyped)
                continue;
            const WindowCalculation shown{QStringLiteral("as typed"), nullptr, c.inputs, c.results, {}};
            const QHash<int, QString> sound = soundInputs(w, system);
            if (!typedSilently(w, program, sound) || !anyShown(resultTexts(w, shown))) {
                faults << QStringLiteral("the sound inputs gave %1, the message \"%2\"")
                              .arg(resultTexts(w, shown).join(QLatin1Char('|')), program.messages.lastText());
                continue;
            }
            for (int row : c.inputs) {
                const BoxSpec *b = w->spec().box(row);
                for (const QString &typed : {QStringLiteral("-"), QStringLiteral("-5"), QStringLiteral("0"),
                                             QStringLiteral("1e-320"), QStringLiteral("1e308"), QStringLiteral("-1e308")}) {
                    typeSoundByKeys(w, sound);
                    program.messages.clear();
                    typeByKeys(w->box(row), typed);
                    const QString where = QStringLiteral("Text1(%1) = %2: ").arg(row).arg(typed);
                    if (saidAnything(program.messages))
                        faults << where + QStringLiteral("a message while typing: ") + program.messages.lastText();
                    const bool admitted = ParseNumber(typed) && w->domainOf(b->index).admits(typed.toDouble(), system);
                    for (int result : c.results) {
                        const QString text = w->box(result) ? w->box(result)->text() : resultText(w, result);
                        if (text.isEmpty())
                            continue;
                        const std::optional<double> v = ParseNumber(text);
                        const Domain d = w->spec().box(result)->effectiveDomain();
                        if (!admitted || !v || !std::isfinite(*v) || std::abs(*v) >= 1e15
                            || ((d.kind == Domain::Kind::Positive || d.kind == Domain::Kind::NonNegative) && *v < 0))
                            faults << where + QStringLiteral("Text1(%1) shows %2").arg(result).arg(text);
                    }
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(QLatin1Char('\n') + faults.join(QLatin1Char('\n'))));
    }

    // Every pair whose roles must agree, every bounded input just past its ceiling, and level
    // pressures on a level line where the window finds a flow: a message and no result.
    void inputsPastTheirBounds_data() { addCalculatorsOfGroupInBothUnits(WINDOW_GROUP, WINDOW_GROUPS); }
    void inputsPastTheirBounds()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        const UnitSystem system = systemOf(units);
        QStringList faults;
        for (const WindowCalculation &c : calculationsOf(w)) {
            const QHash<int, QString> sound = soundInputs(w, system);
            QString why;
            QHash<int, QString> read;
            for (int row : rowsRead(w, c))
                if (sound.contains(row))
                    read.insert(row, sound.value(row));
            // A window worked in one units system reads its boxes in those units.
            for (const auto &[name, changes] : pastBounds(w, read, w->calculationUnits())) {
                if (!pressSound(w, program, c, sound, &why)) {
                    faults << why;
                    break;
                }
                for (auto it = changes.constBegin(); it != changes.constEnd(); ++it)
                    typeByKeys(w->box(it.key()), it.value());
                program.messages.clear();
                c.button->setFocus();
                c.button->click();
                // The method's own checks and messages come first; else the out-of-range message.
                const bool said = saidAnything(program.messages);
                if (!said || anyShown(resultTexts(w, c)))
                    faults << QStringLiteral("%1, %2: %3, results %4")
                                  .arg(c.name, name, said ? program.messages.lastText() : QStringLiteral("no message"),
                                       resultTexts(w, c).join(QLatin1Char('|')));
                // After the out-of-range message the box pushed past its bound takes the focus,
                // where it stands in view. A flow no pressure drives has no one box at fault, and
                // a box read only where it holds a number is judged after the method, whose own
                // faults come first.
                const int row = changes.size() == 1 ? *changes.keyBegin() : 0;
                QLineEdit *pushed = changes.size() == 1 && c.inputs.contains(row) ? w->box(row) : nullptr;
                if (outOfRange(program.messages) && pushed && pushed->isVisibleTo(w) && w->focusWidget() != pushed
                    && !name.startsWith(QLatin1String("level pressures")))
                    faults << QStringLiteral("%1, %2: the focus in %3")
                                  .arg(c.name, name, w->focusWidget() ? w->focusWidget()->objectName() : QString());
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(QLatin1Char('\n') + faults.join(QLatin1Char('\n'))));
    }

    // The other side of every agreement and bound that refuses: values of practice at or just
    // inside it compute (results shown, never the out-of-range message). A method's own check
    // that asks for a trench wider than its pipe keeps its place, its message putting the focus
    // in the trench's box.
    void inputsInsideTheirBounds_data() { addCalculatorsOfGroupInBothUnits(WINDOW_GROUP, WINDOW_GROUPS); }
    void inputsInsideTheirBounds()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        const UnitSystem system = systemOf(units);
        QStringList faults;
        for (const WindowCalculation &c : calculationsOf(w)) {
            const QHash<int, QString> sound = soundInputs(w, system);
            QHash<int, QString> read;
            for (int row : rowsRead(w, c))
                if (sound.contains(row))
                    read.insert(row, sound.value(row));
            for (const auto &[name, changes] : insideBounds(w, read, w->calculationUnits())) {
                QString why;
                if (!pressSound(w, program, c, sound, &why)) {
                    faults << why;
                    break;
                }
                for (auto it = changes.constBegin(); it != changes.constEnd(); ++it)
                    typeByKeys(w->box(it.key()), it.value());
                program.messages.clear();
                c.button->setFocus();
                c.button->click();
                const bool computed = anyShown(resultTexts(w, c)) && !outOfRange(program.messages);
                const bool widerTrenchAsked = name.startsWith(QLatin1String("trench")) && saidAnything(program.messages)
                                              && !outOfRange(program.messages) && w->focusWidget() == w->box(*changes.keyBegin());
                if (!computed && !widerTrenchAsked)
                    faults << QStringLiteral("%1, %2 (%3): %4, results %5")
                                  .arg(c.name, name, QStringList(changes.values()).join(QLatin1Char(' ')),
                                       saidAnything(program.messages) ? program.messages.lastText() : QStringLiteral("no message"),
                                       resultTexts(w, c).join(QLatin1Char('|')));
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(QLatin1Char('\n') + faults.join(QLatin1Char('\n'))));
    }

    // Every input row of a kind whose bounds stand where no real input goes, in both units
    // systems: each end of practice computes (a rectifier of 100 V with the window's currents at
    // 500 A), and each value nothing real reaches gives the out-of-range message, no result and
    // the focus in its box, over the window's sound inputs.
    void endsOfPractice_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<int>("row");
        int found = 0;
        QList<Quantity::Kind> kinds;
        for (const CalculatorSpec *s : CalculatorRegistry::instance().specs())
            for (const BoxSpec &b : s->boxes) {
                const bool ofKind = std::any_of(kindEnds().begin(), kindEnds().end(),
                                                [&b](const KindEnds &e) { return e.kind == b.quantity.kind; });
                if (b.result || b.hidden || b.rowKind != RowKind::Value || !ofKind)
                    continue;
                kinds << b.quantity.kind;
                for (const QString &units : {QStringLiteral("English"), QStringLiteral("Metric")})
                    if (found++ % WINDOW_GROUPS == WINDOW_GROUP)
                        QTest::addRow("%s Text1(%d) %s", qPrintable(s->formId), b.index, qPrintable(units))
                            << s->formId << units << b.index;
            }
        // Each kind's ends are tried on a row of it, or the kind has no row left to hold them.
        for (const KindEnds &e : kindEnds())
            if (!kinds.contains(e.kind) && WINDOW_GROUP == 0)
                QTest::addRow("kind %d", int(e.kind)) << QString() << QString() << -1;
    }
    void endsOfPractice()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(int, row);
        QVERIFY2(row >= 0, "no input row of the registry is of this kind");
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        const BoxSpec *b = w->spec().box(row);
        const UnitSystem system = systemOf(units);
        const auto reads = [w, row](const WindowCalculation &c) { return rowsRead(w, c).contains(row); };
        const QList<WindowCalculation> all = calculationsOf(w);
        const auto c = std::find_if(all.begin(), all.end(), reads);
        QVERIFY2(c != all.end(), "no calculation reads the row");
        QHash<int, QString> sound = soundInputs(w, system);
        QVERIFY2(sound.contains(row), "the row is not in the engineer's reach");
        for (const QString &pair : linesForEnds().value(formId))
            sound.insert(pair.section(QLatin1Char('='), 0, 0).toInt(), pair.section(QLatin1Char('='), 1));
        const KindEnds &ends = *std::find_if(kindEnds().begin(), kindEnds().end(),
                                             [b](const KindEnds &e) { return e.kind == b->quantity.kind; });
        QStringList faults;
        const auto press = [&](const KindValue &v, bool taken) {
            QString why;
            if (!pressSound(w, program, *c, sound, &why)) {
                faults << why;
                return;
            }
            QHash<int, QString> changes{{row, typedOfKind(*b, v.value, system)}};
            // A rectifier's 100 V drives 500 A.
            if (ends.kind == Quantity::Kind::DrivingVoltage && v.value == 100)
                for (int r : rowsRead(w, *c))
                    if (w->spec().box(r)->quantity.kind == Quantity::Kind::Current && sound.contains(r))
                        changes.insert(r, QStringLiteral("500"));
            for (auto it = changes.constBegin(); it != changes.constEnd(); ++it)
                typeByKeys(w->box(it.key()), it.value());
            program.messages.clear();
            c->button->setFocus();
            c->button->click();
            const QStringList shown = resultTexts(w, *c);
            const QString where = QStringLiteral("%1 %2 (%3): ").arg(QLatin1String(v.what), changes.value(row),
                                                                     QStringList(changes.values()).join(QLatin1Char(' ')));
            const QString said = saidAnything(program.messages) ? program.messages.lastText() : QString();
            if (taken && (!said.isEmpty() || !anyShown(shown)))
                faults << where + QStringLiteral("\"%1\", results %2 where it computes").arg(said, shown.join(QLatin1Char('|')));
            if (!taken && (!outOfRange(program.messages) || anyShown(shown) || w->focusWidget() != w->box(row)))
                faults << where + QStringLiteral("\"%1\", results %2, the focus in %3 where it is refused")
                                      .arg(said, shown.join(QLatin1Char('|')),
                                           w->focusWidget() ? w->focusWidget()->objectName() : QString());
        };
        for (const KindValue &v : ends.taken)
            if (!v.electrolyte || !ofMetal(*b))
                press(v, true);
        for (const KindValue &v : ends.refused)
            press(v, false);
        QVERIFY2(faults.isEmpty(), qPrintable(QLatin1Char('\n') + faults.join(QLatin1Char('\n'))));
    }

    // Inputs that contradict each other or pass a bound, and inputs each inside its domain
    // whose results the physics cannot give: the out-of-range message and no result, never
    // the number nor a verdict beside it. Over the typical 12.75 in. pipe of 0.25 in. wall.
    void disagreeingInputsAndImpossibleResults_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QStringList>("changed");
        if (WINDOW_GROUP != 0)
            return;
        QTest::newRow("HDD operating stresses: a 30 in. wall") << "frmHDDOperatingStresses" << QStringList{"2=30"};
        QTest::newRow("concrete coating: a 7 in. wall") << "frmBuoyancyAndConcreteCoating" << QStringList{"1=7"};
        QTest::newRow("move pipe: a 7 in. wall") << "frmMovePipe" << QStringList{"2=7"};
        QTest::newRow("flow bending: a 13 in. bore") << "frmBendingStress2" << QStringList{"2=13"};
        QTest::newRow("PE tensile load: DR 0.5") << "frmATL_PE_GasPipe" << QStringList{"1=0.5"};
        QTest::newRow("steel wall: design factor 5") << "frmWallThicknessSteel" << QStringList{"5=5"};
        // The worked example's pressure deflection is 0.0125 x 16.67 / (28,000 / (12 x 10³)) x 100
        // = 8.93 %; an apparent modulus of 100 psi gives 0.0125 x 16.67 / (100 / 12,000) x 100
        // = 2,500 %: the ring has collapsed long before.
        QTest::newRow("PE collapse: ring deflection of 2,500 %") << "frmPE_Collapse" << QStringList{"8=100"};
        // The axial stress at the pull end, 445.09 psi, is over four times a safe pull stress of
        // 100 psi: the tensile reduction, and with it the collapse pressure, would be negative.
        QTest::newRow("PE pull force: safe pull stress 100 psi") << "frmPE_PullForce" << QStringList{"7=100"};
        // A rise of 1e308 ft leaves no pressure at the far end.
        QTest::newRow("Panhandle A: downstream elevation 1e308 ft") << "frmPanhandleAP2" << QStringList{"11=1e308"};
        // An operating pressure of 1e308 psi is out of range, not a MAOP message of 300 digits.
        QTest::newRow("maximum span: operating pressure 1e308") << "frmMaxPipeSpan" << QStringList{"0=1e308"};
        // t = P D / (2 S F E T) = 30,000 x 24 / (2 x 52,000 x 0.5) = 13.8462 in.: more than half
        // the 24 in. pipe, which leaves it no bore.
        QTest::newRow("station pipe wall: 13.85 in. on a 24 in. pipe")
            << "frmCompressorStationPipeWall" << QStringList{"1=24", "2=30000", "4=52000", "5=0.5", "6=1", "7=1"};
        // A roughness of 1,000,000 in. stands far above any bore the line could be found to need.
        QTest::newRow("Colebrook-White diameter: roughness 1e6 in.") << "frmCWGasD" << QStringList{"5=1000000"};
        // 6.625 / 17 = 0.390 in., not the 0.602 in. typed (6.625 / 0.602 = DR 11.0): two pipes.
        QTest::newRow("PE pull force: wall of DR 11, DR 17") << "frmPE_PullForce" << QStringList{"2=17"};
        // 12.75 - 2 x 5.74 = 1.27 in. of bore, not the 12.0 in. typed: the three boxes are no one pipe.
        QTest::newRow("lowering: 5.74 in. wall, 12 in. bore") << "frmAPI1117" << QStringList{"1=12.75", "2=5.74", "3=12.0"};
        // A 0.01 ft (0.12 in.) trench under a 36 in. pipe.
        QTest::newRow("single wheel over PE: Bd 0.01 ft, 36 in. pipe") << "frmLiveLoad_SingleWheel" << QStringList{"8=36", "2=0.01"};
        // A test at -5 psig, below the atmosphere, would pump -1 gallon in.
        QTest::newRow("hydrostatic test at -5 psig") << "frmVuzarizoHydrotesting" << QStringList{"3=-5"};
        // An upstream end 1e20 ft up leaves the far end of the line at 0 psia (-14.73 psig).
        QTest::newRow("AGA upstream pressure: upstream elevation 1e20 ft") << "frmAGAP1" << QStringList{"10=1e20"};
    }
    void disagreeingInputsAndImpossibleResults()
    {
        if (WINDOW_GROUP != 0)
            QSKIP("checked by the first group");
        QFETCH(QString, formId);
        QFETCH(QStringList, changed);
        TestProgram program;
        CalculatorWindow *w = showCalculator(formId);
        const WindowCalculation c = calculationsOf(w).first();
        QHash<int, QString> texts = soundInputs(w, UnitSystem::English);
        typeSound(w, texts);
        c.button->click();
        QVERIFY(anyShown(resultTexts(w, c)));
        for (const QString &pair : changed)
            w->box(pair.section(QLatin1Char('='), 0, 0).toInt())->setText(pair.section(QLatin1Char('='), 1));
        program.messages.clear();
        c.button->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
        QCOMPARE(resultTexts(w, c).join(QString()), QString());
    }
};

PLEXOR_TEST(TestInputDomains)
#include "tst_input_domains.moc"
