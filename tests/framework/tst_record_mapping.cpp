// Rows to stored columns and back, without a window: what a Save stores for each kind of row
// and what a restore writes back, including the records an older program or a hand edit left.
#include <QtTest>

#include "framework/record_mapping.h"

namespace {

BoxSpec listRow(const QString &column)
{
    BoxSpec b;
    b.index = 3;
    b.column = column;
    b.rowKind = RowKind::List;
    b.kind = ColumnKind::Integer;
    b.items = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    return b;
}

BoxSpec valueRow(ColumnKind kind, const QString &mask)
{
    BoxSpec b;
    b.index = 1;
    b.column = QStringLiteral("value");
    b.kind = kind;
    b.restoreMask = mask;
    return b;
}

} // namespace

class TestRecordMapping : public QObject {
    Q_OBJECT
private slots:
    // A row whose column follows a pick is kept in the column of that pick, with that pick's
    // mask or, where none is given, its own; a pick beyond the columns (none made) keeps it in none.
    void keptByPick_data()
    {
        QTest::addColumn<QStringList>("masks");
        QTest::addColumn<int>("pick");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("mask");
        const QStringList masks{QStringLiteral("#,##0"), QStringLiteral("#,##0.000")};
        QTest::newRow("first pick") << masks << 0 << "length_ft" << "#,##0";
        QTest::newRow("second pick") << masks << 1 << "length_mi" << "#,##0.000";
        QTest::newRow("no masks: the row's") << QStringList{} << 1 << "length_mi" << "#,##0.0";
        QTest::newRow("no pick") << masks << -1 << "" << "#,##0.0";
        QTest::newRow("beyond the columns") << masks << 5 << "" << "#,##0.0";
    }
    void keptByPick()
    {
        QFETCH(QStringList, masks);
        QFETCH(int, pick);
        QFETCH(QString, column);
        QFETCH(QString, mask);
        const BoxSpec b = valueRow(ColumnKind::Double, QStringLiteral("#,##0.0"));
        const BoxSpec kept = RecordMapping::keptAs(b, {{QStringLiteral("length_ft"), QStringLiteral("length_mi")}, masks, pick});
        QCOMPARE(kept.column, column);
        QCOMPARE(kept.restoreMask, mask);
        QCOMPARE(kept.index, b.index);
    }

    // Picks stored by position, by the values a row names (1 for the first entry, 0 for the
    // second), no pick as the row's value for none, and a pick past the values as no value;
    // each restores the pick it was stored from, and a value no entry stores takes the row's
    // fallback.
    void picksBothWays_data()
    {
        QTest::addColumn<QList<int>>("storedValues");
        QTest::addColumn<int>("noPickStored");
        QTest::addColumn<int>("pick");
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("by position") << QList<int>{} << -1 << 2 << QVariant(2LL);
        QTest::newRow("none by position") << QList<int>{} << -1 << -1 << QVariant(-1LL);
        QTest::newRow("by named value") << QList<int>{1, 0, 7} << -1 << 1 << QVariant(0LL);
        QTest::newRow("none as its value") << QList<int>{1, 0, 7} << 9 << -1 << QVariant(9LL);
        QTest::newRow("an entry stored as no value") << QList<int>{1, int(BoxSpec::StoredAsNull)} << -1 << 1 << QVariant();
    }
    void picksBothWays()
    {
        QFETCH(QList<int>, storedValues);
        QFETCH(int, noPickStored);
        QFETCH(int, pick);
        QFETCH(QVariant, stored);
        BoxSpec b = listRow(QStringLiteral("pick"));
        b.storedPick.values = storedValues;
        b.storedPick.whenNone = noPickStored;
        const QList<RecordMapping::Column> columns = RecordMapping::pickColumns(b, pick);
        QCOMPARE(columns.size(), 1);
        QCOMPARE(columns.first().first, QStringLiteral("pick"));
        QCOMPARE(columns.first().second, stored);
        QCOMPARE(RecordMapping::restoredPick(b, stored), pick);
    }

    // A value no entry stores (an older record, a hand edit) takes the row's fallback pick, or
    // the last entry where it names none.
    void unknownStoredValue()
    {
        BoxSpec b = listRow(QStringLiteral("pick"));
        b.storedPick.values = {1, 0, 7};
        QCOMPARE(RecordMapping::restoredPick(b, QVariant(5)), 2);
        b.storedPick.unknown = 0;
        QCOMPARE(RecordMapping::restoredPick(b, QVariant(5)), 0);
        QCOMPARE(RecordMapping::restoredPick(b, QVariant(QStringLiteral("x"))), 0);
        // No value where no entry is stored as none is a value no entry stores.
        QCOMPARE(RecordMapping::restoredPick(b, QVariant()), 0);
    }

    // Flag columns mark the entry picked with 1, the others with 0, and restore it; a record
    // without them restores nothing, one with none marked restores no pick.
    void flagColumns()
    {
        BoxSpec b = listRow(QString());
        b.storedPick.flagColumns = {QStringLiteral("opt_a"), QStringLiteral("opt_b"), QStringLiteral("opt_c")};
        const QList<RecordMapping::Column> columns = RecordMapping::pickColumns(b, 1);
        QCOMPARE(columns.size(), 3);
        StoredProject record;
        for (const auto &[name, value] : columns)
            record.insert(name, value);
        QCOMPARE(record.value(QStringLiteral("opt_a")).toInt(), 0);
        QCOMPARE(record.value(QStringLiteral("opt_b")).toInt(), 1);
        QCOMPARE(RecordMapping::flaggedPick(b, record), std::optional<int>(1));
        QCOMPARE(RecordMapping::flaggedPick(b, StoredProject{}), std::nullopt);
        record.insert(QStringLiteral("opt_b"), 0);
        QCOMPARE(RecordMapping::flaggedPick(b, record), std::optional<int>(-1));
    }

    // A box's text as stored: a number in a number column, an integer column truncating, a
    // text column as typed; an empty box Save does not ask for as no value; a text that is no
    // number in a number column refused.
    void boxValues_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QVariant>("value");
        const int dbl = int(ColumnKind::Double), txt = int(ColumnKind::Text), integer = int(ColumnKind::Integer);
        QTest::newRow("number") << dbl << "#,##0.0" << "1,250.5" << true << true << QVariant(1250.5);
        QTest::newRow("integer") << integer << "" << "7" << true << true << QVariant(7LL);
        QTest::newRow("text") << txt << "" << "API 5L" << true << true << QVariant(QStringLiteral("API 5L"));
        QTest::newRow("empty, not asked") << dbl << "#,##0.0" << "" << false << true << QVariant();
        QTest::newRow("empty, asked") << dbl << "#,##0.0" << "" << true << false << QVariant();
        QTest::newRow("no number") << dbl << "#,##0.0" << "abc" << false << false << QVariant();
        QTest::newRow("text column kept as a number") << txt << "0.00" << "abc" << true << false << QVariant();
        QTest::newRow("empty text column") << txt << "0.00" << "" << false << true << QVariant(QString());
    }
    void boxValues()
    {
        QFETCH(int, kind);
        QFETCH(QString, mask);
        QFETCH(QString, text);
        QFETCH(bool, asked);
        QFETCH(bool, stored);
        QFETCH(QVariant, value);
        const std::optional<QVariant> v = RecordMapping::boxValue(valueRow(ColumnKind(kind), mask), text, asked);
        QCOMPARE(v.has_value(), stored);
        if (stored)
            QCOMPARE(*v, value);
    }

    // A label's text as stored: a verdict as its words, a number it shows as the number.
    void labelValues()
    {
        QCOMPARE(RecordMapping::labelValue(valueRow(ColumnKind::Text, {}), QStringLiteral("PASS")),
                 QVariant(QStringLiteral("PASS")));
        QCOMPARE(RecordMapping::labelValue(valueRow(ColumnKind::Double, {}), QStringLiteral("12.5")), QVariant(12.5));
        QCOMPARE(RecordMapping::labelValue(valueRow(ColumnKind::Double, {}), QStringLiteral("SONIC")), QVariant());
    }

    // What a stored value writes back: through the restore mask with every digit kept (the
    // mask's two decimals and the two more 1.2345 holds); text as stored; a hand-edited or
    // overflowing value empty, told as unreadable; a result no mask can show empty, untold.
    void restoredTexts_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("unreadable");
        const int dbl = int(ColumnKind::Double), txt = int(ColumnKind::Text);
        QTest::newRow("no value") << dbl << "#,##0.00" << false << QVariant() << "" << false;
        QTest::newRow("mask") << dbl << "#,##0.00" << false << QVariant(1250.5) << "1,250.50" << false;
        QTest::newRow("every digit") << dbl << "#,##0.00" << false << QVariant(1.2345) << "1.2345" << false;
        QTest::newRow("text") << txt << "" << false << QVariant(QStringLiteral("X-52")) << "X-52" << false;
        QTest::newRow("text kept as a number") << txt << "0.00" << false << QVariant(QStringLiteral("3.5")) << "3.50"
                                               << false;
        QTest::newRow("text no number") << txt << "0.00" << false << QVariant(QStringLiteral("x")) << "" << true;
        QTest::newRow("hand edit") << dbl << "0.00" << false << QVariant(QStringLiteral("abc")) << "" << true;
        QTest::newRow("overflowing result") << dbl << "0.00" << true << QVariant(1e20) << "" << false;
    }
    void restoredTexts()
    {
        QFETCH(int, kind);
        QFETCH(QString, mask);
        QFETCH(bool, result);
        QFETCH(QVariant, stored);
        QFETCH(QString, text);
        QFETCH(bool, unreadable);
        BoxSpec b = valueRow(ColumnKind(kind), mask);
        b.result = result;
        const RecordMapping::RestoredText r = RecordMapping::restoredText(b, stored);
        QCOMPARE(r.text, text);
        QCOMPARE(r.unreadable, unreadable);
    }
};

QTEST_APPLESS_MAIN(TestRecordMapping)
#include "tst_record_mapping.moc"
