// Calculate: the number check, the domains, the formulas and what is shown of them.
#include "framework/calculator_window.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <utility>

#include "description/agreement.h"
#include "framework/calculator_window_parts.h"
#include "framework/number_format.h"
#include "framework/program_state.h"
#include "math/checked.h"

using namespace calculator_window_parts;

bool CalculatorWindow::numericInputCheck(InputValues *values, QHash<int, double> *typed)
{
    return numericInputCheck(checkOrder(), values, typed);
}

bool CalculatorWindow::checkRows(const QList<int> &rows, InputValues *values)
{
    QHash<int, double> typed;
    return numericInputCheck(rows, values, &typed);
}

bool CalculatorWindow::numericInputCheck(const QList<int> &order, InputValues *values, QHash<int, double> *typed,
                                         const QList<InputCheck> &checks, std::optional<int> *unformed, Voice voice)
{
    const bool quiet = voice == Voice::Quiet;
    const ProgramWrite own(this); // a bad box emptied by the check is no edit
    const UnitSystem units = calculationUnits();
    QHash<int, double> working;
    // A method's own range refused: its message, then the box asked for again.
    const auto refuseRange = [this, units, quiet](const BoxSpec &row, QLineEdit *e) {
        if (quiet)
            return;
        const RangeCheck &r = row.range;
        platform::showMessage(r.message(units), platform::Icon::Exclamation,
                              r.title.isEmpty() ? QStringLiteral("Vuzarizo Plexor") : r.title);
        if (r.beeps)
            platform::beep();
        revealBox(row.index);
        if (r.emptiesBox)
            e->clear();
        e->setFocus();
    };
    // A check runs, then writes what it holds to the method's limit.
    const auto runCheck = [this, values, units](const InputCheck &c) {
        if (c.check)
            c.check(*values, units);
        if (c.writes)
            for (const auto &[row, text] : c.writes(*values, units))
                if (QLineEdit *e = textBox(row))
                    e->setText(text);
    };
    // The picks and the boxes this check does not ask for are known to the checks at every row.
    readPicks(values);
    for (int index : order) {
        for (const InputCheck &c : checks)
            if (c.before == index && !quiet)
                runCheck(c);
        QLineEdit *e = textBox(index);
        if (quiet && !e)
            return false;
        const std::optional<double> v = ParseNumber(e->text());
        if (!v && quiet)
            return false;
        const BoxSpec *row = spec_.box(index);
        if (!v && row && row->range.active() && row->range.refusesNonNumber) {
            refuseRange(*row, e);
            return false;
        }
        // A box a value worked out as typed left empty, though every box it reads holds a
        // number: no beep for a box to fill, but the fault of the box it was worked out from.
        if (!v && unformed) {
            *unformed = unformedWorkedOut(index);
            if (*unformed)
                return false;
        }
        if (!v) {
            platform::beep();
            revealBox(index);
            e->clear();
            e->setFocus();
            return false;
        }
        typed->insert(index, *v);
        // The formulas work in US customary units: a Metric entry is converted here, once.
        const double w = row ? row->quantity.working(*v, units) : *v;
        working.insert(index, w);
        values->set(index, row ? row->id : QString(), w);
        // The method's own range, checked before the next box is read.
        if (row && row->range.active() && !row->range.admits(w, working)) {
            refuseRange(*row, e);
            return false;
        }
    }
    // The picks are known before the checks that run after the last row (a size picked
    // against a bore typed).
    readPicks(values);
    for (const InputCheck &c : checks)
        if (!order.contains(c.before) && !quiet)
            runCheck(c);
    // The rows this check asked for (a further calculation's too) keep their working values.
    for (int index : order)
        if (const BoxSpec *row = spec_.box(index))
            values->set(index, row->id, working.value(index));
    return true;
}

// A project date as the date box shows one: the regional short or long date, or the
// program's month/day/year.
static bool holdsDate(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    const QLocale locale = QLocale::system();
    for (const QDate &d : {locale.toDate(t, QLocale::ShortFormat), locale.toDate(t, QLocale::LongFormat),
                           QDate::fromString(QString(t).replace(QLatin1Char('.'), QLatin1Char('/')).replace(QLatin1Char('-'), QLatin1Char('/')),
                                             QStringLiteral("M/d/yyyy")),
                           QDate::fromString(t, QStringLiteral("M/d/yy")),
                           QDate::fromString(t, Qt::ISODate)})
        if (d.isValid())
            return true;
    return false;
}

CalculatorMessage outOfRangeMessage(int focusBox)
{
    CalculatorMessage m;
    m.text = QStringLiteral("Input value(s) out of range !");
    m.icon = platform::Icon::Critical;
    m.title = QStringLiteral("Davezora Deduzavo'v Plexor");
    m.focusBox = focusBox;
    m.clearResults = true;
    return m;
}

void showOutOfRangeMessage()
{
    const CalculatorMessage m = outOfRangeMessage(-1);
    platform::showMessage(m.text, m.icon, m.title);
}

UnitSystem CalculatorWindow::calculationUnits() const
{
    // A units pair of the window's own, once built, says the units of its rows.
    if (QButtonGroup *pair = spec_.units.pickRow >= 0 ? optionGroups_.value(spec_.units.pickRow) : nullptr)
        return pair->checkedId() == 1 ? UnitSystem::Metric : UnitSystem::English;
    return spec_.units.working.value_or(program_.units());
}

namespace {
// A result inside the domain its row declares, or, where none is declared, of the sign and
// floor its quantity brings: no negative wall, time or resistance, no pressure below absolute
// zero. A zero of the method's rounding (-1e-12) counts as zero; where the result must be
// above zero (aboveZero), it is judged by the value computed, never by what its mask shows:
// the deflection of a stiff span, 0.004 ft, is an answer though "0.00" shows it.
bool possibleResult(const BoxSpec &row, double shown, UnitSystem units, bool aboveZero)
{
    if (aboveZero && !(shown > 1e-12))
        return false;
    const Domain d = row.effectiveDomain();
    if (row.domain.kind != Domain::Kind::FromQuantity)
        return d.admits(shown, units);
    switch (d.kind) {
    case Domain::Kind::Positive:
    case Domain::Kind::NonNegative: return shown > -1e-9;
    case Domain::Kind::Above: return d.admits(shown, units);
    // A computed percent or factor may pass the ceiling an input keeps (a stress over SMYS),
    // never its floor.
    case Domain::Kind::Fraction:
    case Domain::Kind::Between: return shown > (units == UnitSystem::Metric && d.kind == Domain::Kind::Between ? d.metricFloor : d.englishFloor) - 1e-9;
    default: return true;
    }
}

// A result the physics cannot give (a negative wall or collapse pressure, a ring deflected by
// its whole diameter) is a fault of the inputs, never a number to show.
void requirePossible(const CalculatorSpec &spec, const QList<ResultValue> &results, const QHash<int, double> &typed,
                     UnitSystem units)
{
    for (const ResultValue &r : results) {
        if (r.isText)
            continue;
        checked::showable(r.value);
        const BoxSpec *row = spec.box(r.box);
        if (!row || (possibleResult(*row, r.value, units, mustShowAboveZero(spec, *row, typed, units))
                     && !resultDisagrees(spec, *row, r.value, typed, units)))
            continue;
        // A compressibility below any gas's is the fault of the fit's inputs.
        if (row->quantity.kind == Quantity::Kind::Compressibility)
            throw CompressibilityBelowAnyGas();
        throw checked::NumericFault(checked::FaultKind::InvalidArgument);
    }
}

// The checks a calculation runs: a further one those at its own rows, Calculate every other
// (a check at a row only a further calculation asks for is that one's).
QList<InputCheck> checksOf(const CalculatorSpec &spec, const Calculation *other)
{
    QList<InputCheck> checks;
    for (const InputCheck &c : spec.inputChecks) {
        const bool further = std::any_of(spec.calculations.begin(), spec.calculations.end(),
                                         [&c](const Calculation &k) { return k.inputs.contains(c.before); });
        if (other ? other->inputs.contains(c.before) : !further || spec.inputOrder.contains(c.before))
            checks << c;
    }
    return checks;
}
} // namespace

std::optional<int> CalculatorWindow::rowOutsideDomain(const QHash<int, double> &typed, UnitSystem units) const
{
    // In the order the rows are read, so that the first box at fault takes the focus.
    const QList<int> order = checkOrder();
    QList<int> rows = typed.keys();
    std::sort(rows.begin(), rows.end(), [&order](int a, int b) { return order.indexOf(a) < order.indexOf(b); });
    return firstOutside(rows, typed, units);
}

std::optional<int> CalculatorWindow::firstOutside(const QList<int> &rows, const QHash<int, double> &typed,
                                                  UnitSystem units) const
{
    for (int index : rows) {
        if (!spec_.box(index) || !typed.contains(index))
            continue;
        // A floor another row sets (a wall within its diameter's half) reads that row as typed.
        const Domain d = domainOf(index);
        const int floorRow = units == UnitSystem::Metric ? d.metricFloorRow : d.englishFloorRow;
        if (!d.admits(typed.value(index), units, floorRow >= 0 ? typed.value(floorRow) : 0))
            return index;
    }
    return std::nullopt;
}

QList<ResultValue> CalculatorWindow::compute(const InputValues &inputs)
{
    if (!spec_.formula)
        throw UnreadInput(QStringLiteral("%1 has no formula").arg(spec_.formId));
    return shownFormula(spec_.formula, inputs, calculationUnits());
}

QList<ResultValue> CalculatorWindow::shownFormula(const Formula &formula, const InputValues &inputs,
                                                  UnitSystem units) const
{
    try {
        return shownResults(formula(inputs, units), units);
    } catch (CalculatorMessage &m) {
        // What stands beside the message must be showable as a success's results are.
        for (const ResultValue &r : shownResults(m.computed, units)) {
            if (!r.isText)
                checked::showable(r.value);
            m.results << r;
        }
        throw;
    }
}

QList<ResultValue> CalculatorWindow::shownResults(const FormulaResults &computed, UnitSystem units) const
{
    QList<ResultValue> results;
    for (const FormulaResults::Entry &r : computed.entries()) {
        const BoxSpec *row = spec_.row(r.id);
        if (!row)
            throw UnreadInput(QStringLiteral("%1 has no result \"%2\"").arg(spec_.formId, r.id));
        results << (r.isText ? ResultValue::literal(row->index, r.text)
                             : ResultValue::number(row->index, row->quantity.shown(r.value, units), row->resultMask(units)));
    }
    return results;
}

void CalculatorWindow::calculate() { runCalculation(-1); }

void CalculatorWindow::emptyResultsOf(int which)
{
    if (which < 0) {
        clearResultBoxes();
        return;
    }
    for (int i : spec_.calculations.at(which).results) {
        written_.remove(i);
        if (QLineEdit *e = textBox(i))
            e->clear();
        else if (QLabel *l = resultLabel(i))
            l->clear();
    }
}

void CalculatorWindow::runCalculation(int which)
{
    const ProgramWrite own(this);
    const Calculation *other = which < 0 ? nullptr : &spec_.calculations.at(which);
    if (!other)
        emit calculating();
    if (!other && spec_.calculateChecksDate && !holdsDate(header_[2]->text())) {
        platform::beep();
        if (pages_) {
            pages_->setCurrentIndex(0);
            pages_->setFocus();
        }
        header_[2]->clear();
        header_[2]->setFocus();
        emit calculationEnded(false);
        return;
    }
    // Every other way out of a press of Calculate says so too, with whether it wrote results.
    const auto ended = [this, other](bool written) {
        if (!other)
            emit calculationEnded(written);
    };
    InputValues inputs;
    QHash<int, double> typed;
    QList<ResultValue> results;
    std::optional<int> atFault; // the box a value worked out as typed was left empty for
    try {
        // The input checks throw as the formula does.
        std::optional<int> unformed;
        if (!numericInputCheck(other ? other->inputs : checkOrder(), &inputs, &typed, checksOf(spec_, other), &unformed)) {
            if (unformed) {
                atFault = unformed;
                throw checked::NumericFault(checked::FaultKind::InvalidArgument);
            }
            // What the method works out before the box that stopped it stands.
            for (int c = 0; c < spec_.calculations.size(); ++c)
                if (spec_.calculations.at(c).stepOf == which)
                    workOutAsTyped(c);
            ended(false);
            return;
        }
        if (!other && !otherInputsCheck()) {
            ended(false);
            return;
        }
        results = judgedResults(which, inputs, typed);
    } catch (const checked::NumericFault &fault) {
        // A method's check that faults on the way names no box: the rule of blame does.
        if (!atFault)
            atFault = blamedRow(other ? other->inputs : checkOrder(), typed, inputs, &fault);
        // Every fault writes no result: earlier results beside new inputs would read as success.
        emptyResultsOf(which);
        showOutOfRangeMessage();
        // The box at fault takes the focus, its page or step brought forward first; a box a
        // pick hides stays hidden and the page in front stays.
        if (QLineEdit *e = atFault ? textBox(*atFault) : nullptr; e && e->isEnabled() && !e->isHidden() && rowApplies(*atFault)) {
            revealBox(*atFault);
            if (e->isVisibleTo(this))
                e->setFocus();
        }
        emit faultShown(fault.kind());
        // The press ends after all it said: what follows it knows of the fault by then.
        ended(false);
        return;
    } catch (CalculatorMessage &m) {
        // Results beside the message follow what the method took as well.
        if (!m.results.isEmpty() && !other)
            taken_ = inputs.taken();
        // A method's refusal that names no box still leaves the caret in an input, in the one
        // it is about where it says; a verdict beside its results leaves the focus where it is.
        if (m.focusBox == -1 && (m.results.isEmpty() || !m.about.isEmpty()))
            m.focusBox = blamedRow(other ? other->inputs : checkOrder(), typed, inputs, nullptr, m.about).value_or(-1);
        showCalculatorMessage(m, !other);
        return;
    } catch (const UnreadInput &e) {
        // A description that names a row its window lacks: said plainly, nothing written.
        emptyResultsOf(which);
        ended(false);
        platform::showMessage(QStringLiteral("%1: %2").arg(windowTitle(), QString::fromStdString(e.what())),
                              platform::Icon::Critical, messagesTitle());
        return;
    }
    writeResults(results);
    if (other)
        emit calculationWritten(which);
    else
        taken_ = inputs.taken();
    emptyCalculationsReading(results, which);
    if (!other) {
        lockResultsPage(false);
        if (pages_ && spec_.resultPages.shownAfterCalculation >= 0) {
            pages_->setCurrentIndex(spec_.resultPages.shownAfterCalculation);
            pages_->setFocus();
        }
        emit calculationEnded(true);
    }
}

// The inputs Calculate reads only where they hold a number (a storm flow copied in): not
// asked for, applying under the picks made, in the engineer's reach (not the wet data of a
// dry analysis); a box another calculation reads is that one's.
QList<int> CalculatorWindow::rowsReadWhereNumbers() const
{
    QList<int> rows;
    for (const BoxSpec &b : spec_.boxes) {
        if (!readWhereNumber(b) || b.rowKind != RowKind::Value || spec_.inputOrder.contains(b.index)
            || !rowApplies(b.index))
            continue;
        if (std::any_of(spec_.calculations.begin(), spec_.calculations.end(),
                        [&b](const Calculation &c) { return c.inputs.contains(b.index); }))
            continue;
        if (QLineEdit *e = textBox(b.index); e && e->isEnabled())
            rows << b.index;
    }
    return rows;
}

QHash<int, double> CalculatorWindow::optionalInputs(const InputValues &taken) const
{
    QHash<int, double> typed;
    for (int row : rowsReadWhereNumbers())
        if (const std::optional<double> v = ParseNumber(textBox(row)->text()); v && taken.used(spec_.box(row)->id))
            typed.insert(row, *v);
    return typed;
}

void CalculatorWindow::emptyCalculationsReading(const QList<ResultValue> &written, int writer)
{
    for (int c = -1; c < spec_.calculations.size(); ++c) {
        if (c == writer)
            continue;
        const QList<int> &read = c < 0 ? spec_.inputOrder : spec_.calculations.at(c).inputs;
        for (const ResultValue &r : written)
            if (read.contains(r.box)) {
                emptyResultsOf(c);
                break;
            }
    }
}

std::optional<int> CalculatorWindow::rowAtFault(const QHash<int, double> &typed, UnitSystem units) const
{
    if (const std::optional<int> row = rowOutsideDomain(typed, units)) {
        // A value a component works out from other rows (a pad's least diameter from its
        // branch) lies outside its domain through the fault of those rows.
        if (const BoxSpec *b = spec_.box(*row); b && !b->workedOutFrom.isEmpty())
            if (const std::optional<int> from = firstAtFault(b->workedOutFrom))
                return from;
        return row;
    }
    return disagreeingRow(spec_, typed, units);
}

// The kinds a compressibility fit is worked from: its pressure, temperature and gravity.
static bool fitInput(const Quantity &q)
{
    using K = Quantity::Kind;
    switch (q.kind) {
    case K::GaugePressure:
    case K::AbsolutePressure:
    case K::Temperature:
    case K::GasGravity:
    case K::RelativeDensity:
    case K::MolarMass: return true;
    default: return false;
    }
}

std::optional<int> CalculatorWindow::blamedRow(const QList<int> &read, const QHash<int, double> &typed,
                                               const InputValues &inputs, const checked::NumericFault *fault,
                                               const QStringList &about) const
{
    // A method's message about two inputs: the later read, a box where the other is a list; an
    // input read only where it holds a number counts after those read in order.
    QList<int> named;
    for (const QString &id : about)
        if (const BoxSpec *row = spec_.row(id); row && box(row->index))
            named << row->index;
    const auto place = [&read](int row) {
        const qsizetype at = read.indexOf(row);
        return at < 0 ? read.size() : at;
    };
    std::stable_sort(named.begin(), named.end(), [&place](int a, int b) { return place(a) < place(b); });
    if (!named.isEmpty())
        return named.last();
    const UnitSystem units = calculationUnits();
    // A value outside its domain, or the second of a pair that disagrees.
    if (const std::optional<int> row = rowAtFault(typed, units))
        return row;
    if (const std::optional<int> row = rowOutsideDomain(optionalInputs(inputs), units))
        return row;
    // Gas moves from the higher pressure to the lower: level pressures, or a downstream
    // pressure above the upstream one, are the downstream pressure's fault.
    if (const std::optional<double> drop = pressureDrop(spec_, typed, units); drop && *drop <= 0)
        for (int row : read)
            if (const BoxSpec *b = spec_.box(row); b && b->quantity.agreesAs() == Quantity::Role::Downstream)
                return row;
    QList<int> rows = read;
    rows << optionalInputs(inputs).keys();
    // A compressibility below any gas's: the fit's input last edited, else the pressure it is
    // worked at.
    if (dynamic_cast<const CompressibilityBelowAnyGas *>(fault)) {
        QList<int> fit;
        for (int row : rows)
            if (fitInput(measures(row)))
                fit << row;
        if (const std::optional<int> row = lastEdited(fit))
            return row;
        // The pressure the gas stands at: a line's gauge pressure before a base pressure.
        for (const Quantity::Kind pressure : {Quantity::Kind::GaugePressure, Quantity::Kind::AbsolutePressure})
            for (int row : fit)
                if (measures(row).kind == pressure)
                    return row;
    }
    // Any other fault: the box last edited among those read, else the first read.
    if (const std::optional<int> row = lastEdited(rows))
        return row;
    return rows.isEmpty() ? std::nullopt : std::optional<int>(rows.first());
}

std::optional<int> CalculatorWindow::lastEdited(const QList<int> &rows) const
{
    for (auto it = edited_.crbegin(); it != edited_.crend(); ++it)
        if (rows.contains(*it))
            return *it;
    return std::nullopt;
}

QList<ResultValue> CalculatorWindow::judgedResults(int which, const InputValues &inputs, const QHash<int, double> &typed)
{
    const Calculation *other = which < 0 ? nullptr : &spec_.calculations.at(which);
    const UnitSystem units = calculationUnits();
    // Each value inside its domain, then the values that must agree (a wall within its
    // diameter), after the method's own checks and messages.
    if (rowAtFault(typed, units))
        throw checked::NumericFault(checked::FaultKind::InvalidArgument);
    if (other && !other->formula)
        throw UnreadInput(QStringLiteral("%1 has no formula for %2").arg(spec_.formId, other->button));
    if (!other)
        emit inputsAccepted();
    const QList<ResultValue> results = other ? shownFormula(other->formula, inputs, units) : compute(inputs);
    if (!other)
        emit computed();
    // An input read only where it holds a number lies in its domain too, where the method took
    // it; the method's own messages for it come first.
    if (rowOutsideDomain(optionalInputs(inputs), units))
        throw checked::NumericFault(checked::FaultKind::InvalidArgument);
    requirePossible(spec_, results, typed, units);
    return results;
}

std::optional<QList<ResultValue>> CalculatorWindow::asTypedResults(int which, std::optional<int> *atFault)
{
    const Calculation &c = spec_.calculations.at(which);
    InputValues inputs;
    QHash<int, double> typed;
    // Read as Calculate reads, saying nothing: a box to fill, or one outside the method's range.
    if (!numericInputCheck(c.inputs, &inputs, &typed, {}, nullptr, Voice::Quiet))
        return std::nullopt;
    // From here every input holds a number: what cannot be worked out from them is their fault,
    // judged as Calculate judges it.
    try {
        return judgedResults(which, inputs, typed);
    } catch (const checked::NumericFault &fault) {
        *atFault = blamedRow(c.inputs, typed, inputs, &fault);
    } catch (const CalculatorMessage &) {
    }
    return std::nullopt;
}

void CalculatorWindow::workOutAsTyped(int which)
{
    const ProgramWrite own(this);
    emptyResultsOf(which);
    std::optional<int> atFault;
    const std::optional<QList<ResultValue>> results = asTypedResults(which, &atFault);
    if (!results)
        return;
    writeResults(*results);
    emit calculationWritten(which);
    emptyCalculationsReading(*results, which);
}

std::optional<int> CalculatorWindow::firstAtFault(const QList<int> &rows) const
{
    const UnitSystem units = calculationUnits();
    QHash<int, double> typed;
    const auto read = [&](int row) {
        if (const QLineEdit *e = row >= 0 ? textBox(row) : nullptr)
            if (const std::optional<double> v = ParseNumber(e->text()))
                typed.insert(row, *v);
    };
    for (int row : rows) {
        read(row);
        const Domain d = domainOf(row);
        read(units == UnitSystem::Metric ? d.metricFloorRow : d.englishFloorRow);
    }
    if (const std::optional<int> at = firstOutside(rows, typed, units))
        return at;
    QHash<int, double> ofRows;
    for (int row : rows)
        if (typed.contains(row))
            ofRows.insert(row, typed.value(row));
    return disagreeingRow(spec_, ofRows, units);
}

std::optional<int> CalculatorWindow::unformedWorkedOut(int index)
{
    if (const BoxSpec *row = spec_.box(index); row && !row->workedOutFrom.isEmpty())
        if (const std::optional<int> at = firstAtFault(row->workedOutFrom))
            return at;
    for (int c = 0; c < spec_.calculations.size(); ++c) {
        if (!spec_.calculations.at(c).asTyped || !spec_.calculations.at(c).results.contains(index))
            continue;
        std::optional<int> atFault;
        if (!asTypedResults(c, &atFault) && atFault)
            return atFault;
    }
    return std::nullopt;
}

void CalculatorWindow::writeResults(const QList<ResultValue> &results)
{
    for (const ResultValue &r : results) {
        if (r.isText)
            written_.remove(r.box);
        else
            written_.insert(r.box, {r.value, FormatMask(r.value, r.mask)});
        if (QLineEdit *e = textBox(r.box))
            e->setText(r.isText ? r.text : FormatMask(r.value, r.mask));
        else if (QLabel *l = resultLabel(r.box))
            l->setText(r.isText ? r.text : FormatMask(r.value, r.mask));
    }
}

void CalculatorWindow::showCalculatorMessage(const CalculatorMessage &m, bool endsCalculate)
{
    if (m.clearResults)
        clearResultBoxes();
    writeResults(m.results);
    if (endsCalculate)
        emit calculationEnded(!m.results.isEmpty());
    QLineEdit *focus = m.focusBox == -1 ? nullptr : box(m.focusBox);
    if (m.beep)
        platform::beep();
    if (focus && m.emptyFocusBox)
        focus->clear();
    // An empty message: the window has said all itself.
    if (!m.text.isEmpty())
        platform::showMessage(m.text, m.icon, m.title);
    if (pages_ && m.page >= 0) {
        pages_->setCurrentIndex(m.page);
        pages_->setFocus();
    }
    if (focus) {
        revealBox(m.focusBox);
        focus->setFocus();
    }
}
