// Save and restore: the record a Save writes and the record a restore writes back.
#include "framework/calculator_window.h"


#include <QApplication>
#include <QButtonGroup>
#include <QPointer>
#include <QTimer>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QKeyEvent>
#include <QTextEdit>
#include <QVBoxLayout>
#include <cmath>
#include <utility>

#include "framework/calculator_report.h"
#include "math/checked.h"
#include "framework/number_format.h"
#include "framework/pick_list.h"
#include "framework/registry.h"
#include "framework/window_component.h"
#include "framework/window_host.h"
#include "platform/desktop.h"
#include "platform/read_only_look.h"
#include "framework/help.h"
#include "framework/help_contexts.h"
#include "framework/program_state.h"
#include "framework/shared_procedures.h"
#include "framework/store_messages.h"
#include "framework/calculator_window_parts.h"

using namespace calculator_window_parts;

int CalculatorWindow::pickNamed(const QString &name) const
{
    if (const BoxSpec *row = spec_.row(name))
        return pickOf(*row);
    for (size_t i = 0; i < components_.size(); ++i)
        for (const ExtraColumn &c : spec_.components.at(qsizetype(i)).columns)
            if (c.name == name)
                return components_[i]->columnValue(name).toInt();
    return -1;
}

BoxSpec CalculatorWindow::keptAs(const BoxSpec &row) const
{
    if (row.pickedColumns.isEmpty())
        return row;
    BoxSpec kept = row;
    const int pick = pickNamed(row.columnPick);
    kept.column = row.pickedColumns.value(pick);
    kept.restoreMask = row.pickedRestoreMasks.value(pick, row.restoreMask);
    return kept;
}

bool CalculatorWindow::recordForSave(ProjectRecord *record)
{
    record->name = header_[0]->text();
    record->location = header_[1]->text();
    record->date = header_[2]->text();
    record->notes = notesText();
    for (const BoxSpec &row : spec_.boxes) {
        const BoxSpec b = keptAs(row);
        if ((b.column.isEmpty() && b.flagColumns.isEmpty()) || !savesRow(b))
            continue;
        if (b.rowKind == RowKind::Label) {
            // A verdict or regime the calculation wrote: kept as shown.
            const QString text = resultLabel(b.index)->text();
            const std::optional<double> v = ParseNumber(text);
            record->values << qMakePair(b.column, b.kind == ColumnKind::Text ? QVariant(text)
                                                  : v                         ? QVariant(*v)
                                                                              : QVariant());
            continue;
        }
        if (b.rowKind == RowKind::List || b.rowKind == RowKind::OptionGroup || b.rowKind == RowKind::CheckBox) {
            const int pick = pickOf(b);
            for (int i = 0; i < b.flagColumns.size(); ++i)
                record->values << qMakePair(b.flagColumns.at(i), QVariant(qlonglong(pick == i ? 1 : 0)));
            if (b.column.isEmpty())
                continue;
            const int stored = pick < 0                      ? b.noPickStored
                               : b.storedValues.isEmpty()     ? pick
                               : pick < b.storedValues.size() ? b.storedValues.at(pick)
                                                              : BoxSpec::StoredAsNull;
            record->values << qMakePair(b.column, stored == BoxSpec::StoredAsNull ? QVariant() : QVariant(qlonglong(stored)));
            continue;
        }
        const QString text = textBox(b.index)->text();
        // An empty box that Save does not ask for under the picks made (a value only the
        // other choice reads) is stored as no value and comes back empty.
        if (text.isEmpty() && b.kind != ColumnKind::Text && !requiresBox(b.index)) {
            record->values << qMakePair(b.column, QVariant());
            continue;
        }
        // A text column with a restore mask keeps a number as displayed: when filled, it
        // must be one.
        const bool number = b.kind != ColumnKind::Text || (!b.restoreMask.isEmpty() && !text.isEmpty());
        const std::optional<double> v = ParseNumber(text);
        if (number && !v) {
            // A number column must receive a number: the box is asked for like an empty one.
            platform::beep();
            revealBox(b.index);
            textBox(b.index)->setFocus();
            platform::showMessage(requiredMessage, platform::Icon::Exclamation, spec_.saveTitle);
            return false;
        }
        if (b.kind == ColumnKind::Text) {
            record->values << qMakePair(b.column, QVariant(text));
            continue;
        }
        record->values << qMakePair(b.column, b.kind == ColumnKind::Integer ? QVariant(qlonglong(*v)) : QVariant(*v));
    }
    for (const ExtraColumn &c : spec_.extraColumns)
        if (!keptByComponent(spec_, c.name))
            record->values << qMakePair(c.name, extraColumnValue(c.name));
    for (size_t i = 0; i < components_.size(); ++i)
        for (const ExtraColumn &c : spec_.components.at(qsizetype(i)).columns)
            record->values << qMakePair(c.name, components_[i]->columnValue(c.name));
    return true;
}

void CalculatorWindow::save()
{
    const SaveRules &rules = spec_.saveRules;
    for (int i : rules.requiredHeader) {
        QLineEdit *e = header_.value(i);
        if (e && e->text().trimmed().isEmpty()) {
            platform::beep();
            platform::showMessage(headerMessage, platform::Icon::Exclamation, spec_.saveTitle);
            if (pages_ && rules.headerPage >= 0)
                pages_->setCurrentIndex(rules.headerPage);
            if (rules.headerFocus == SaveRules::HeaderFocus::EmptyBox)
                e->setFocus();
            else if (rules.headerFocus == SaveRules::HeaderFocus::ProjectName)
                header_[0]->setFocus();
            else if (rules.headerFocus == SaveRules::HeaderFocus::PageTabs && pages_)
                pages_->setFocus();
            return;
        }
    }
    for (int index : spec_.requiredBoxes) {
        if (requiresBox(index) && textBox(index)->text().isEmpty()) {
            platform::beep();
            const auto focusEmptyBox = [this, index] {
                revealBox(index);
                textBox(index)->setFocus();
            };
            if (rules.focusBeforeMessage.contains(index))
                focusEmptyBox();
            platform::showMessage(requiredMessage, platform::Icon::Exclamation, spec_.saveTitle);
            if (rules.focusAfterMessage.contains(index))
                focusEmptyBox();
            requiredBoxMissing(index);
            return;
        }
    }
    if (spec_.validateProjectName && !ValidProjectName(header_[0]->text())) {
        platform::beep();
        // The name is asked for again with the first page in front, where the work starts.
        if (pages_)
            pages_->setCurrentIndex(0);
        header_[0]->setFocus();
        return;
    }
    QString refusal = saveRefusal();
    const UnitSystem shown = calculationUnits();
    if (refusal.isEmpty() && spec_.unitsPickRow >= 0 && shown != program_.units()) {
        // The store of the units system would receive numbers in the other units.
        const auto name = [](UnitSystem u) { return u == UnitSystem::Metric ? QStringLiteral("Metric") : QStringLiteral("English"); };
        refusal = QStringLiteral("The values are shown in %1 units while the program is set to %2 units. "
                                 "Select \"%2\" before saving, so that the project is stored in the units of the program.")
                      .arg(name(shown), name(program_.units()));
    }
    if (!refusal.isEmpty()) {
        platform::showMessage(refusal, platform::Icon::Exclamation, spec_.saveTitle);
        return;
    }
    ProjectRecord record;
    if (!recordForSave(&record))
        return;
    try {
        projectStorage(program_).save(spec_, program_.units(), record, [this] {
            return platform::showMessage(overwriteQuestion, platform::Icon::Question,
                                         spec_.overwriteTitle.isEmpty() ? spec_.saveTitle : spec_.overwriteTitle,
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
    clearValueBoxes();
    for (const BoxSpec &b : spec_.boxes) {
        if (b.rowKind == RowKind::Value)
            continue;
        const DefaultValue &d = program_.units() == UnitSystem::Metric ? b.metricDefault : b.englishDefault;
        if (b.rowKind == RowKind::PickOrTypeList)
            textBox(b.index)->clear();
        else
            setPick(b, d.kind == DefaultValue::Kind::Number ? int(d.value) : -1);
    }
    for (const auto &c : components_)
        c->resetForRestore();
    // Captions a pick alone gave are the units system's own again.
    for (const Reaction &r : spec_.reactions)
        if (r.kind == Reaction::Kind::SwapCaptions && r.namesOnPickOnly)
            for (int index : r.rows)
                if (const BoxSpec *row = spec_.box(index); row && caption(index))
                    caption(index)->setText(program_.units() == UnitSystem::Metric ? row->metricCaption : row->englishCaption);
    lockResultsPage(true);
    if (spec_.restoreWritesDefaults)
        writeDefaults(program_.units());
}

void CalculatorWindow::restoreRow(const BoxSpec &b, const QVariant &v)
{
    if (b.rowKind == RowKind::Label) {
        writeLabel(resultLabel(b.index), &b, v.isNull() ? QString() : v.toString());
        return;
    }
    if (b.rowKind == RowKind::List || b.rowKind == RowKind::OptionGroup || b.rowKind == RowKind::CheckBox) {
        bool ok = false;
        const int pick = v.toInt(&ok);
        if (ok && !v.isNull() && b.noPickStored != BoxSpec::StoredAsNull && pick == b.noPickStored) {
            setPick(b, -1);
            return;
        }
        if (!b.storedValues.isEmpty()) {
            const qsizetype stands = ok && !v.isNull() ? b.storedValues.indexOf(pick)
                                                       : b.storedValues.indexOf(BoxSpec::StoredAsNull);
            const int otherwise = b.unknownStoredPick >= 0 ? b.unknownStoredPick : int(b.storedValues.size()) - 1;
            setPick(b, stands >= 0 ? int(stands) : otherwise);
            return;
        }
        setPick(b, ok && !v.isNull() && pick != b.noPickStored ? pick : -1);
        return;
    }
    QLineEdit *e = textBox(b.index);
    if (v.isNull()) {
        e->clear();
        return;
    }
    if (b.kind == ColumnKind::Text) {
        // A number kept as typed comes back through the box's restore mask, if it has one.
        if (b.restoreMask.isEmpty()) {
            e->setText(v.toString());
            return;
        }
        const std::optional<double> typed = ParseNumber(v.toString());
        if (typed && std::isfinite(*typed)) {
            e->setText(FormatKeepingDigits(*typed, b.restoreMask));
            return;
        }
        // A number column kept as text that an edit of the store left unreadable: as for
        // a double column, the box stays empty and the engineer is told which.
        e->clear();
        if (!v.toString().isEmpty())
            unreadable_ << (captions_.value(b.index) ? captions_.value(b.index)->text() : e->objectName());
        return;
    }
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok || !std::isfinite(d)) {
        // A store edited by hand: the row is left empty and the engineer told which one.
        e->clear();
        unreadable_ << (captions_.value(b.index) ? captions_.value(b.index)->text() : e->objectName());
        return;
    }
    // A result no mask can show (an overflow kept by an older record) reopens empty, as a
    // calculation would leave it, rather than as hundreds of digits.
    if (b.result && std::abs(d) >= checked::ShowableLimit) {
        e->clear();
        return;
    }
    e->setText(FormatKeepingDigits(d, b.restoreMask));
}

void CalculatorWindow::restoreRecord(const StoredProject &record)
{
    const ProgramWrite own(this);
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
            if (record.contains(c.name))
                components_[i]->restoreColumn(c.name, record.value(c.name));
    const auto isPick = [](const BoxSpec &b) { return b.rowKind != RowKind::Value && b.rowKind != RowKind::PickOrTypeList; };
    // Picks that write boxes go first where the window says so, so the stored boxes win.
    for (const bool picks : {true, false}) {
        for (const BoxSpec &b : spec_.boxes) {
            if ((isPick(b) && spec_.picksRestoreFirst) != picks)
                continue;
            if (!b.flagColumns.isEmpty() && record.contains(b.flagColumns.constFirst())) {
                qsizetype set = -1;
                for (qsizetype i = 0; i < b.flagColumns.size() && set < 0; ++i)
                    if (record.value(b.flagColumns.at(i)).toInt() == 1)
                        set = i;
                setPick(b, int(set));
            }
            const BoxSpec kept = keptAs(b);
            if (!kept.column.isEmpty() && record.contains(kept.column))
                restoreRow(kept, record.value(kept.column));
        }
    }
    for (const ExtraColumn &c : spec_.extraColumns)
        if (record.contains(c.name) && !keptByComponent(spec_, c.name))
            restoreExtraColumn(c.name, record.value(c.name));
    // A stored value that does not apply to the restored picks stays as a newly opened
    // window has it.
    for (const BoxSpec &b : spec_.boxes)
        if (!rowKept(b.index))
            if (QLineEdit *e = textBox(b.index))
                e->clear();
    showApplyingRows();
    for (const Reaction &r : spec_.reactions)
        focusEmptiedRow(r);
    restored();
    // Results stand only beside every input they were computed from.
    const auto inputNotHeld = [&] {
        for (int index : spec_.inputOrder) {
            const BoxSpec *b = spec_.box(index);
            const QString column = b && rowKept(index) ? keptAs(*b).column : QString();
            if (!column.isEmpty() && record.value(column).isNull())
                return true;
        }
        return false;
    };
    if (spec_.storesInputsOnly || (spec_.resultsNeedStoredInputs && inputNotHeld())) {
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
                              platform::Icon::Exclamation, spec_.saveTitle);
}
