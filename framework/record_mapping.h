#pragma once
// Rows to the columns of the project store and back, as the description says, with nothing of
// the window's widgets: the value a Save stores for a row as the window shows it, and what a
// restore writes back into the row. The window reads its boxes and picks, and writes them.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

#include "description/calculator_description.h"
#include "description/project_storage.h"

// A row kept in the column of the quantity a pick puts in its box (a flow or an area, a
// molecular weight or a gravity): its columns pick by pick, the mask each is restored with
// (none given: the row's own), and the pick made now.
struct PickedColumns {
    QStringList columns;
    QStringList restoreMasks;
    int pick = -1;
};

class RecordMapping {
public:
    using Column = QPair<QString, QVariant>;

    // The row as kept under the pick made: that pick's column and mask; a pick beyond the
    // columns (none made) keeps it in none.
    static BoxSpec keptAs(const BoxSpec &row, const PickedColumns &picked);

    // A pick (-1: none) as stored: one flag column per entry (1 for the entry picked), then the
    // row's own column, where it has one, with the entry's stored value.
    static QList<Column> pickColumns(const BoxSpec &row, int pick);
    // A label a calculation wrote (a verdict, a regime), kept as shown: its text in a text
    // column, else the number it shows, or no value.
    static QVariant labelValue(const BoxSpec &row, const QString &shown);
    // A box's text as stored: a number in a number column (a text column with a restore mask
    // keeps a number too), the text in a text column, no value for an empty box Save does not
    // ask for (`asked` false). None where a number column holds text that is no number.
    static std::optional<QVariant> boxValue(const BoxSpec &row, const QString &text, bool asked);

    // The pick a stored value restores (-1: none): the entry of its stored value, the row's
    // fallback for a value no entry stores.
    static int restoredPick(const BoxSpec &row, const QVariant &stored);
    // The entry the flag columns mark (-1: none marked), where the record holds them.
    static std::optional<int> flaggedPick(const BoxSpec &row, const StoredProject &record);

    // The text a stored value writes back into a box: through its restore mask, every digit
    // kept. A value that cannot be read (text in a number column, a number past a double) is
    // unreadable: the box stays empty and the engineer is told. A result no mask can show
    // reopens empty, as a calculation would leave it.
    struct RestoredText {
        QString text;
        bool unreadable = false;
    };
    static RestoredText restoredText(const BoxSpec &row, const QVariant &stored);
};
