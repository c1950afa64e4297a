#include "framework/record_mapping.h"

#include <cmath>

#include "framework/number_format.h"
#include "math/checked.h"

BoxSpec RecordMapping::keptAs(const BoxSpec &row, const PickedColumns &picked)
{
    BoxSpec kept = row;
    kept.column = picked.columns.value(picked.pick);
    kept.restoreMask = picked.restoreMasks.value(picked.pick, row.restoreMask);
    return kept;
}

QList<RecordMapping::Column> RecordMapping::pickColumns(const BoxSpec &row, int pick)
{
    QList<Column> columns;
    for (int i = 0; i < row.storedPick.flagColumns.size(); ++i)
        columns << qMakePair(row.storedPick.flagColumns.at(i), QVariant(qlonglong(pick == i ? 1 : 0)));
    if (row.column.isEmpty())
        return columns;
    const int stored = pick < 0                        ? row.storedPick.whenNone
                       : row.storedPick.values.isEmpty()     ? pick
                       : pick < row.storedPick.values.size() ? row.storedPick.values.at(pick)
                                                        : BoxSpec::StoredAsNull;
    columns << qMakePair(row.column, stored == BoxSpec::StoredAsNull ? QVariant() : QVariant(qlonglong(stored)));
    return columns;
}

QVariant RecordMapping::labelValue(const BoxSpec &row, const QString &shown)
{
    if (row.kind == ColumnKind::Text)
        return shown;
    const std::optional<double> v = ParseNumber(shown);
    return v ? QVariant(*v) : QVariant();
}

std::optional<QVariant> RecordMapping::boxValue(const BoxSpec &row, const QString &text, bool asked)
{
    // An empty box that Save does not ask for under the picks made (a value only the other
    // choice reads) is stored as no value and comes back empty.
    if (text.isEmpty() && row.kind != ColumnKind::Text && !asked)
        return QVariant();
    // A text column with a restore mask keeps a number as displayed: when filled, it must be one.
    const bool number = row.kind != ColumnKind::Text || (!row.restoreMask.isEmpty() && !text.isEmpty());
    const std::optional<double> v = ParseNumber(text);
    if (number && !v)
        return std::nullopt;
    if (row.kind == ColumnKind::Text)
        return QVariant(text);
    return row.kind == ColumnKind::Integer ? QVariant(qlonglong(*v)) : QVariant(*v);
}

int RecordMapping::restoredPick(const BoxSpec &row, const QVariant &stored)
{
    bool ok = false;
    const int pick = stored.toInt(&ok);
    const bool held = ok && !stored.isNull();
    if (held && row.storedPick.whenNone != BoxSpec::StoredAsNull && pick == row.storedPick.whenNone)
        return -1;
    if (!row.storedPick.values.isEmpty()) {
        const qsizetype stands = held ? row.storedPick.values.indexOf(pick) : row.storedPick.values.indexOf(BoxSpec::StoredAsNull);
        const int otherwise = row.storedPick.unknown >= 0 ? row.storedPick.unknown : int(row.storedPick.values.size()) - 1;
        return stands >= 0 ? int(stands) : otherwise;
    }
    return held && pick != row.storedPick.whenNone ? pick : -1;
}

std::optional<int> RecordMapping::flaggedPick(const BoxSpec &row, const StoredProject &record)
{
    if (row.storedPick.flagColumns.isEmpty() || !record.contains(row.storedPick.flagColumns.constFirst()))
        return std::nullopt;
    for (qsizetype i = 0; i < row.storedPick.flagColumns.size(); ++i)
        if (record.value(row.storedPick.flagColumns.at(i)).toInt() == 1)
            return int(i);
    return -1;
}

RecordMapping::RestoredText RecordMapping::restoredText(const BoxSpec &row, const QVariant &stored)
{
    if (stored.isNull())
        return {};
    if (row.kind == ColumnKind::Text) {
        // A number kept as typed comes back through the box's restore mask, if it has one.
        if (row.restoreMask.isEmpty())
            return {stored.toString()};
        const std::optional<double> typed = ParseNumber(stored.toString());
        if (typed && std::isfinite(*typed))
            return {FormatKeepingDigits(*typed, row.restoreMask)};
        // A number column kept as text that an edit of the store left unreadable: as for a
        // double column, the box stays empty and the engineer is told which.
        return {QString(), !stored.toString().isEmpty()};
    }
    bool ok = false;
    const double d = stored.toDouble(&ok);
    // A store edited by hand: the row is left empty and the engineer told which one.
    if (!ok || !std::isfinite(d))
        return {QString(), true};
    // A result no mask can show (an overflow kept by an older record) reopens empty, as a
    // calculation would leave it, rather than as hundreds of digits.
    if (row.result && std::abs(d) >= checked::ShowableLimit)
        return {};
    return {FormatKeepingDigits(d, row.restoreMask)};
}
