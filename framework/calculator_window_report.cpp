// What the calculator window prints: its report and each report line's caption and value.
#include "framework/calculator_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <cmath>
#include <optional>
#include <utility>

#include "framework/calculator_report.h"
#include "framework/calculator_window_parts.h"
#include "framework/number_format.h"
#include "framework/window_component.h"

using namespace calculator_window_parts;

void CalculatorWindow::showReport() { CalculatorReport(*this); }

report::Report CalculatorWindow::filledReport() const { return FillCalculatorReport(*this); }

// A report line that prints a component's control, or nullptr.
static const ReportRow *controlReportRow(const CalculatorSpec &spec, int box)
{
    if (spec.box(box))
        return nullptr;
    for (const ReportRow &r : spec.report.rows)
        if (r.box == box && (!r.captionControl.isEmpty() || !r.valueControl.isEmpty()))
            return &r;
    return nullptr;
}

QString CalculatorWindow::reportCaption(int index) const
{
    if (spec_.report.skipsRowsNotApplying && !rowApplies(index))
        return {};
    if (const ReportRow *r = controlReportRow(spec_, index)) {
        const QLabel *l = r->captionControl.isEmpty() ? nullptr : findChild<QLabel *>(r->captionControl);
        return l ? l->text() : QString();
    }
    const QLabel *l = caption(index);
    const QString text = l ? l->text() : QString();
    const BoxSpec *row = spec_.box(index);
    if (!row)
        return text;
    QString pattern = row->report.caption;
    int pickRow = row->report.pickRow;
    // A row with a unit list beside it names the unit picked, in brackets; a list that a
    // pick takes away, or that the units system leaves empty, names none.
    for (const BoxSpec &b : spec_.boxes)
        if (pattern.isEmpty() && b.unitOf.row == index && rowApplies(b.index) && list(b.index) && list(b.index)->count() > 0) {
            pattern = QStringLiteral("%1 [%2]");
            pickRow = b.index;
        }
    if (pattern.isEmpty() || typedOverPick(index, pickRow))
        return text;
    const QComboBox *pick = list(pickRow);
    if (pick && pick->currentIndex() < 0 && !row->report.captionUnpicked.isEmpty())
        return row->report.captionUnpicked;
    // One pass over the pattern: "%2" alone names the pick, whatever the caption holds; an
    // option group's pick by the option's caption.
    QString picked = pick ? pick->currentText() : QString();
    if (const BoxSpec *group = spec_.box(pickRow); group && group->rowKind == RowKind::OptionGroup)
        if (const int option = pickOf(*group); option >= 0)
            picked = this->option(pickRow, option)->text();
    QString caption;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar next = i + 1 < pattern.size() ? pattern.at(i + 1) : QChar();
        if (pattern.at(i) == QLatin1Char('%') && (next == QLatin1Char('1') || next == QLatin1Char('2'))) {
            caption += next == QLatin1Char('1') ? text : picked;
            ++i;
        } else {
            caption += pattern.at(i);
        }
    }
    return caption;
}

bool CalculatorWindow::typedOverPick(int index, int pickRow) const
{
    // The pick names the row's value only while the row holds what the pick wrote: a factor
    // the engineer typed over it is his own, which the pick's name beside it would belie.
    const QLineEdit *e = textBox(index);
    const BoxSpec *trigger = spec_.box(pickRow);
    if (!e || !trigger)
        return false;
    for (const Reaction &r : spec_.reactions) {
        const qsizetype at = r.rows.indexOf(index);
        if (r.kind != Reaction::Kind::FillRows || r.trigger != pickRow || at < 0)
            continue;
        const QList<QStringList> &texts = r.texts.of(calculationUnits());
        const BoxSpec *by = r.texts.followsRow >= 0 ? spec_.box(r.texts.followsRow) : trigger;
        const int pick = by ? pickOf(*by) : -1;
        if (pick < 0 || pick >= texts.size() || at >= texts.at(pick).size())
            continue;
        const std::optional<double> written = ParseNumber(texts.at(pick).at(at));
        const std::optional<double> held = ParseNumber(e->text());
        return written && held && *written != *held;
    }
    return false;
}

QString CalculatorWindow::reportValue(int index) const
{
    if (spec_.report.skipsRowsNotApplying && !rowApplies(index))
        return {};
    for (const auto &c : components_)
        if (std::optional<QString> own = c->reportValue(index))
            return *own;
    if (const QLabel *l = resultLabel(index))
        return l->text();
    for (const ReportRow &r : spec_.report.rows)
        if (r.box == index && !r.pickTexts.isEmpty() && spec_.box(index)) {
            const int pick = pickOf(*spec_.box(index));
            return r.pickTexts.value(pick, r.pickTexts.constLast());
        }
    if (const ReportRow *r = controlReportRow(spec_, index)) {
        QWidget *w = r->valueControl.isEmpty() ? nullptr : findChild<QWidget *>(r->valueControl);
        if (const auto *list = qobject_cast<QComboBox *>(w))
            return list->currentText();
        if (const auto *e = qobject_cast<QLineEdit *>(w))
            return e->text();
        if (const auto *l = qobject_cast<QLabel *>(w))
            return l->text();
        return {};
    }
    const QLineEdit *e = box(index);
    return e ? e->text() : QString();
}
