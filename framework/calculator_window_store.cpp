// Save and restore in the window: its boxes and picks read into the record and written back,
// row by row as the record mapping says.
#include "framework/calculator_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextEdit>

#include <algorithm>
#include <optional>

#include "framework/calculator_window_parts.h"
#include "framework/number_format.h"
#include "framework/program_state.h"
#include "framework/record_mapping.h"
#include "framework/shared_procedures.h"
#include "framework/store_messages.h"
#include "framework/window_component.h"
#include "platform/messages.h"

using namespace calculator_window_parts;

QString CalculatorWindow::messagesTitle() const
{
    for (const auto &c : components_)
        if (const QString title = c->messagesTitle(); !title.isEmpty())
            return title;
    return QStringLiteral("Vuzarizo Plexor");
}

BoxSpec CalculatorWindow::keptAs(const BoxSpec &row) const
{
    for (const auto &c : components_)
        if (const std::optional<PickedColumns> picked = c->pickedColumns(row))
            return RecordMapping::keptAs(row, *picked);
    return row;
}

bool CalculatorWindow::keepsRowIn(size_t component, const QString &column) const
{
    for (const BoxSpec &b : spec_.boxes)
        if (const std::optional<PickedColumns> picked = components_[component]->pickedColumns(b))
            if (picked->columns.contains(column))
                return true;
    return false;
}

bool CalculatorWindow::recordForSave(ProjectRecord *record)
{
    record->name = header_[0]->text();
    record->location = header_[1]->text();
    record->date = header_[2]->text();
    record->notes = notesText();
    for (const BoxSpec &row : spec_.boxes) {
        const BoxSpec b = keptAs(row);
        if ((b.column.isEmpty() && b.storedPick.flagColumns.isEmpty()) || !savesRow(b))
            continue;
        if (b.rowKind == RowKind::Label) {
            // A verdict or regime the calculation wrote: kept as shown.
            record->values << qMakePair(b.column, RecordMapping::labelValue(b, resultLabel(b.index)->text()));
            continue;
        }
        if (b.rowKind == RowKind::List || b.rowKind == RowKind::OptionGroup || b.rowKind == RowKind::CheckBox) {
            record->values << RecordMapping::pickColumns(b, pickOf(b));
            continue;
        }
        // A result its mask shows as nothing is stored as the mask rounds it: zero.
        const QString text = textBox(b.index)->text();
        const bool blankResult = text.isEmpty() && b.result && holdsResult(b.index);
        const std::optional<QVariant> v =
            RecordMapping::boxValue(b, blankResult ? QStringLiteral("0") : text, requiresBox(b.index));
        if (!v) {
            // A number column must receive a number: the box is asked for like an empty one.
            platform::beep();
            revealBox(b.index);
            textBox(b.index)->setFocus();
            platform::showMessage(requiredMessage, platform::Icon::Exclamation, messagesTitle());
            return false;
        }
        record->values << qMakePair(b.column, *v);
    }
    for (size_t i = 0; i < components_.size(); ++i)
        for (const ExtraColumn &c : spec_.components.at(qsizetype(i)).columns)
            if (!keepsRowIn(i, c.name))
                record->values << qMakePair(c.name, components_[i]->columnValue(c.name));
    return true;
}

bool CalculatorWindow::readByACalculation(int index) const
{
    const BoxSpec *row = spec_.box(index);
    if (!row || row->result || checkOrder().contains(index))
        return true;
    return std::any_of(spec_.calculations.begin(), spec_.calculations.end(),
                       [index](const Calculation &c) { return c.inputs.contains(index) || c.results.contains(index); });
}

void CalculatorWindow::save()
{
    const SaveRules &rules = spec_.saveRules;
    for (int i : rules.requiredHeader) {
        QLineEdit *e = header_.value(i);
        if (e && e->text().trimmed().isEmpty()) {
            platform::beep();
            platform::showMessage(headerMessage, platform::Icon::Exclamation, messagesTitle());
            if (pages_ && rules.emptyHeader.page >= 0)
                pages_->setCurrentIndex(rules.emptyHeader.page);
            if (rules.emptyHeader.focus == SaveRules::HeaderFocus::EmptyBox)
                e->setFocus();
            else if (rules.emptyHeader.focus == SaveRules::HeaderFocus::ProjectName)
                header_[0]->setFocus();
            else if (rules.emptyHeader.focus == SaveRules::HeaderFocus::PageTabs && pages_)
                pages_->setFocus();
            return;
        }
    }
    for (int index : spec_.requiredBoxes) {
        if (requiresBox(index) && !holdsResult(index)) {
            platform::beep();
            const auto focusEmptyBox = [this, index] {
                revealBox(index);
                textBox(index)->setFocus();
            };
            if (rules.focusOnEmpty.beforeMessage.contains(index))
                focusEmptyBox();
            platform::showMessage(requiredMessage, platform::Icon::Exclamation, messagesTitle());
            // A box Calculate does not read may be empty beside every result: the message alone
            // would not say which box the procedure still lacks.
            if (rules.focusOnEmpty.afterMessage.contains(index)
                || (!rules.focusOnEmpty.beforeMessage.contains(index) && !readByACalculation(index)))
                focusEmptyBox();
            emit requiredBoxMissing(index);
            return;
        }
    }
    if (spec_.projectName.validated && !ValidProjectName(header_[0]->text())) {
        platform::beep();
        // The name is asked for again with the first page in front, where the work starts.
        if (pages_)
            pages_->setCurrentIndex(0);
        header_[0]->setFocus();
        return;
    }
    QString refusal = saveRefusal();
    const UnitSystem shown = calculationUnits();
    if (refusal.isEmpty() && spec_.units.pickRow >= 0 && shown != program_.units()) {
        // The store of the units system would receive numbers in the other units.
        const auto name = [](UnitSystem u) { return u == UnitSystem::Metric ? QStringLiteral("Metric") : QStringLiteral("English"); };
        refusal = QStringLiteral("The values are shown in %1 units while the program is set to %2 units. "
                                 "Select \"%2\" before saving, so that the project is stored in the units of the program.")
                      .arg(name(shown), name(program_.units()));
    }
    if (!refusal.isEmpty()) {
        platform::showMessage(refusal, platform::Icon::Exclamation, messagesTitle());
        return;
    }
    ProjectRecord record;
    if (!recordForSave(&record))
        return;
    try {
        projectStorage(program_).save(spec_, program_.units(), record, [this] {
            return platform::showMessage(overwriteQuestion, platform::Icon::Question,
                                         spec_.projectName.overwriteTitle.isEmpty() ? messagesTitle() : spec_.projectName.overwriteTitle,
                                         platform::Buttons::YesNo)
                   == platform::Answer::Yes;
        });
    } catch (const StoreError &e) {
        reportStoreFailure(QStringLiteral("The project was not saved."), e);
    }
}

void CalculatorWindow::resetForRestore()
{
    const ProgramWrite own(this);
    emit resetting();
    // The results a project brings were worked out from what its store does not say.
    taken_.reset();
    clearValueBoxes();
    for (const BoxSpec &b : spec_.boxes) {
        if (b.rowKind == RowKind::Value)
            continue;
        if (b.rowKind == RowKind::PickOrTypeList)
            textBox(b.index)->clear();
        else
            setPick(b, openingPick(b, program_.units()));
    }
    for (const auto &c : components_)
        c->resetForRestore();
    // Captions a pick alone gave are the units system's own again.
    for (const Reaction &r : spec_.reactions)
        if (r.kind == Reaction::Kind::SwapCaptions && r.namesOnPickOnly)
            for (int index : r.rows)
                if (const BoxSpec *row = spec_.box(index); row && caption(index))
                    caption(index)->setText(program_.units() == UnitSystem::Metric ? row->caption.metric : row->caption.english);
    lockResultsPage(true);
    if (spec_.restoreRules.writesDefaults)
        writeDefaults(program_.units());
}

void CalculatorWindow::restoreRow(const BoxSpec &b, const QVariant &v)
{
    if (b.rowKind == RowKind::Label) {
        resultLabel(b.index)->setText(v.isNull() ? QString() : v.toString());
        return;
    }
    if (b.rowKind == RowKind::List || b.rowKind == RowKind::OptionGroup || b.rowKind == RowKind::CheckBox) {
        setPick(b, RecordMapping::restoredPick(b, v));
        return;
    }
    QLineEdit *e = textBox(b.index);
    const RecordMapping::RestoredText restored = RecordMapping::restoredText(b, v);
    e->setText(restored.text);
    if (restored.unreadable)
        unreadable_ << (captions_.value(b.index) ? captions_.value(b.index)->text() : e->objectName());
}

namespace {
// Two texts of one box: the same number, or where either is none, the same text.
bool sameText(const QString &a, const QString &b)
{
    const std::optional<double> x = ParseNumber(a);
    const std::optional<double> y = ParseNumber(b);
    return x && y ? *x == *y : a == b;
}

bool sameTexts(const QStringList &a, const QStringList &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!sameText(a.at(i), b.at(i)))
            return false;
    return true;
}
} // namespace

const Reaction *CalculatorWindow::fillOfHeldRows(const BoxSpec &b) const
{
    if (b.rowKind != RowKind::List || !b.column.isEmpty() || !b.storedPick.flagColumns.isEmpty())
        return nullptr;
    for (const Reaction &r : spec_.reactions) {
        if (r.kind != Reaction::Kind::FillRows || r.trigger != b.index || r.texts.followsRow >= 0 || r.rows.isEmpty())
            continue;
        const bool held = std::all_of(r.rows.begin(), r.rows.end(), [this](int row) {
            const BoxSpec *filled = spec_.box(row);
            return filled && filled->rowKind == RowKind::Value && !filled->column.isEmpty() && textBox(row);
        });
        const QList<QStringList> &entries = r.texts.of(program_.units());
        bool distinct = true;
        for (qsizetype i = 0; distinct && i < entries.size(); ++i)
            for (qsizetype j = i + 1; distinct && j < entries.size(); ++j)
                distinct = !sameTexts(entries.at(i), entries.at(j));
        if (held && distinct)
            return &r;
    }
    return nullptr;
}

void CalculatorWindow::followFillsOfHeldRows()
{
    for (const BoxSpec &b : spec_.boxes) {
        const Reaction *r = rowKept(b.index) ? fillOfHeldRows(b) : nullptr;
        if (!r)
            continue;
        QStringList held;
        for (int row : r->rows)
            held << textBox(row)->text();
        const QList<QStringList> &entries = r->texts.of(program_.units());
        for (qsizetype i = 0; i < entries.size(); ++i)
            if (sameTexts(entries.at(i).mid(0, held.size()), held)) {
                setPick(b, int(i));
                break;
            }
    }
}

void CalculatorWindow::restoreRecord(const StoredProject &record)
{
    const ProgramWrite own(this);
    // What the engineer typed before the reopen is no edit of the restored project.
    edited_.clear();
    header_[0]->setText(record.value(QStringLiteral("project_name_form")).toString());
    header_[1]->setText(record.value(QStringLiteral("project_location")).toString());
    header_[2]->setText(record.value(QStringLiteral("project_date")).toString());
    notes_->setPlainText(record.value(QStringLiteral("project_notes")).toString());
    unreadable_.clear();
    QStringList missing;
    for (const BoxSpec &b : spec_.boxes)
        if (!b.column.isEmpty() && !record.contains(b.column))
            missing << (captions_.value(b.index) ? captions_.value(b.index)->text() : b.column);
    // A component's picks write boxes: they go first, so the stored boxes win.
    for (size_t i = 0; i < components_.size(); ++i)
        for (const ExtraColumn &c : spec_.components.at(qsizetype(i)).columns)
            if (record.contains(c.name) && !keepsRowIn(i, c.name))
                components_[i]->restoreColumn(c.name, record.value(c.name));
    const auto isPick = [](const BoxSpec &b) { return b.rowKind != RowKind::Value && b.rowKind != RowKind::PickOrTypeList; };
    // Picks that write boxes go first where the window says so, so the stored boxes win.
    for (const bool picks : {true, false}) {
        for (const BoxSpec &b : spec_.boxes) {
            if ((isPick(b) && spec_.restoreRules.picksFirst) != picks)
                continue;
            if (const std::optional<int> flagged = RecordMapping::flaggedPick(b, record))
                setPick(b, *flagged);
            const BoxSpec kept = keptAs(b);
            if (!kept.column.isEmpty() && record.contains(kept.column))
                restoreRow(kept, record.value(kept.column));
        }
    }
    // A stored value that does not apply to the restored picks stays as a newly opened
    // window has it: a box empty, a list or option at its opening pick (Save wrote none for
    // it, or one of an earlier save). All are found first, as an opening pick may be a pick
    // that decides what applies.
    QList<const BoxSpec *> notKept;
    for (const BoxSpec &b : spec_.boxes)
        if (!rowKept(b.index))
            notKept << &b;
    for (const BoxSpec *b : std::as_const(notKept)) {
        if (b->rowKind == RowKind::Value || b->rowKind == RowKind::PickOrTypeList) {
            if (QLineEdit *e = textBox(b->index))
                e->clear();
        } else {
            setPick(*b, openingPick(*b, program_.units()));
        }
    }
    followFillsOfHeldRows();
    showApplyingRows();
    for (const Reaction &r : spec_.reactions)
        focusEmptiedRow(r);
    emit restored();
    // Results stand only where every component vouches for them beside the restored inputs.
    const bool resultsStand = std::all_of(components_.cbegin(), components_.cend(),
                                          [&record](const auto &c) { return c->keepsRestoredResults(record); });
    if (spec_.restoreRules.inputsOnly || !resultsStand) {
        clearResultBoxes();
        lockResultsPage(true);
    }
    QStringList problems;
    if (!unreadable_.isEmpty())
        problems << QStringLiteral("the project holds no number for %1; the box is left empty.")
                        .arg(unreadable_.join(QStringLiteral(", ")));
    if (!missing.isEmpty())
        problems << QStringLiteral("the store keeps no column for %1; the box is not restored.")
                        .arg(missing.join(QStringLiteral(", ")));
    if (!problems.isEmpty())
        platform::showMessage(windowTitle() + QStringLiteral(": ") + problems.join(QLatin1Char('\n')),
                              platform::Icon::Exclamation, messagesTitle());
}
