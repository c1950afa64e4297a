// The store functions the windows call, on a program folder built as the build builds it.
#include <QtTest>
#include <functional>

#include "store/custom_pipe_rows.h"
#include "store/link_rows.h"
#include "store/pipe_rows.h"
#include "store/settings_store.h"
#include "store/store.h"
#include "tests/store/store_folder.h"

namespace {

const QString kPlexor = QStringLiteral("Plexor.mdb");
const LinkTable kDocuments{QStringLiteral("Documents"), QStringLiteral("Document_Name"), QStringLiteral("Document_Path")};

using Folder = StoreFolder;

// The call fails with StoreError naming the file and the word given.
void expectStoreError(const std::function<void()> &call, const QString &file, const QString &word)
{
    try {
        call();
    } catch (const StoreError &e) {
        QCOMPARE(e.file, file);
        QVERIFY2(e.what.contains(word), qPrintable(e.what));
        return;
    }
    QFAIL("no StoreError");
}

} // namespace

class TestStoreRows : public QObject {
    Q_OBJECT
private slots:
    // A new link is numbered one more than the highest ID in the table, whatever the gaps
    // and whatever rows the store left without an ID; an empty table starts at 1.
    void nextLinkId_data()
    {
        QTest::addColumn<QVariantList>("existing");
        QTest::addColumn<qlonglong>("expected");
        QTest::newRow("empty table") << QVariantList{} << 1LL;
        QTest::newRow("1, 2") << QVariantList{1, 2} << 3LL;
        QTest::newRow("gap: 1, 5") << QVariantList{1, 5} << 6LL;
        QTest::newRow("highest first: 7, 2") << QVariantList{7, 2} << 8LL;
        QTest::newRow("row without ID, 2") << QVariantList{QVariant(), 2} << 3LL;
        QTest::newRow("only a row without ID") << QVariantList{QVariant()} << 1LL;
    }
    void nextLinkId()
    {
        QFETCH(QVariantList, existing);
        QFETCH(qlonglong, expected);
        Folder folder;
        for (const QVariant &id : existing)
            folder.execute(kPlexor, "INSERT INTO Documents (ID, Document_Name, Document_Path) VALUES (?, 'old', '/old')", {id});
        insertLink(folder.path(), kDocuments, "Guide", "/docs/guide.pdf");
        const QVariantList added =
            folder.column(kPlexor, "SELECT ID FROM Documents WHERE Document_Name = 'Guide' AND Document_Path = '/docs/guide.pdf'");
        QCOMPARE(added.size(), 1);
        QCOMPARE(added[0].toLongLong(), expected);
        QCOMPARE(folder.column(kPlexor, "SELECT count(*) FROM Documents")[0].toLongLong(), existing.size() + 1);
    }

    // Rows are told apart by rowid: of two namesakes without an ID, only the one picked goes.
    void linksWithoutIdsAreRenamedAndDeletedOneByOne()
    {
        Folder folder;
        for (const char *path : {"/a.pdf", "/b.pdf", "/c.pdf"})
            folder.execute(kPlexor, "INSERT INTO Documents (ID, Document_Name, Document_Path) VALUES (NULL, 'Same', ?)", {path});
        const QList<LinkRow> rows = readLinkRows(folder.path(), kDocuments);
        QCOMPARE(rows.size(), 3);
        QVERIFY(rows[0].id.isNull());
        QCOMPARE(rows[1].path.toString(), QStringLiteral("/b.pdf"));
        renameLink(folder.path(), kDocuments, rows[1].rowId, "Renamed");
        deleteLink(folder.path(), kDocuments, rows[2].rowId);
        QCOMPARE(folder.column(kPlexor, "SELECT Document_Name || ' ' || Document_Path FROM Documents ORDER BY rowid"),
                 QVariantList({"Same /a.pdf", "Renamed /b.pdf"}));
    }

    void missingLinkTable()
    {
        Folder folder;
        folder.execute(kPlexor, "DROP TABLE Documents");
        expectStoreError([&] { readLinkRows(folder.path(), kDocuments); }, kPlexor, "Documents");
        expectStoreError([&] { insertLink(folder.path(), kDocuments, "Guide", "/guide.pdf"); }, kPlexor, "Documents");
    }

    // A new pipe keeps an ID the user gave; without one it takes one past the highest.
    // The rowid returned finds the new row, which is how the editor keeps it current.
    void customPipeIds_data()
    {
        QTest::addColumn<QVariant>("given");
        QTest::addColumn<qlonglong>("expected");
        QTest::newRow("none: next after 1, 9") << QVariant() << 10LL;
        QTest::newRow("given 4") << QVariant(4) << 4LL;
        QTest::newRow("given as typed text") << QVariant(QStringLiteral("40")) << 40LL;
    }
    void customPipeIds()
    {
        QFETCH(QVariant, given);
        QFETCH(qlonglong, expected);
        Folder folder;
        for (int id : {1, 9})
            folder.execute(kPlexor, "INSERT INTO Custom_Pipes (ID, Manufacturer) VALUES (?, 'old')", {id});
        const qlonglong rowId = insertCustomPipe(folder.path(), {given, "6", 6.625, QVariant(), "0.28", 42000, QVariant(), "Own mill", "coated"});
        const QVariantList row = folder.column(kPlexor, "SELECT ID FROM Custom_Pipes WHERE rowid = ?", {rowId});
        QCOMPARE(row.size(), 1);
        QCOMPARE(row[0].toLongLong(), expected);
        // Number columns take typed text as numbers; empty boxes stay empty, not zero.
        QCOMPARE(folder.column(kPlexor, "SELECT typeof(Wall_Thickness) || ' ' || typeof(Inside_Diameter) FROM Custom_Pipes WHERE rowid = ?",
                               {rowId}),
                 QVariantList{"real null"});
    }

    // An edit writes the one row by rowid, and only the columns changed: two pipes without an
    // ID stay apart, and a column another window wrote meanwhile is kept.
    void customPipeUpdateTouchesOnlyWhatChanged()
    {
        Folder folder;
        for (int i = 0; i < 2; ++i)
            folder.execute(kPlexor, "INSERT INTO Custom_Pipes (ID, Manufacturer, SMYS) VALUES (NULL, 'No id', 35000)");
        const QList<CustomPipeRow> rows = readCustomPipes(folder.path());
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[1].values.size(), customPipeColumns().size());
        folder.execute(kPlexor, "UPDATE Custom_Pipes SET SMYS = 52000 WHERE rowid = ?", {rows[1].rowId});
        const int manufacturer = int(customPipeColumns().indexOf("Manufacturer"));
        updateCustomPipe(folder.path(), rows[1].rowId, {{manufacturer, "Edited"}});
        QCOMPARE(folder.column(kPlexor, "SELECT Manufacturer || ' ' || SMYS FROM Custom_Pipes ORDER BY rowid"),
                 QVariantList({"No id 35000.0", "Edited 52000.0"}));
        deleteCustomPipe(folder.path(), rows[0].rowId);
        QCOMPARE(readCustomPipes(folder.path()).size(), 1);
    }

    // The settings go to three stores in one go: a store that refuses its write, even the
    // last one after the others were written, leaves all three as they were.
    void userSettingsAllOrNothing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("table");
        QTest::newRow("first: Projects.mdb") << "Projects.mdb" << "user_info";
        QTest::newRow("second: Reports.mdb") << "Reports.mdb" << "user_info";
        QTest::newRow("last: Units.mdb") << "Units.mdb" << "Units";
    }
    void userSettingsAllOrNothing()
    {
        QFETCH(QString, file);
        QFETCH(QString, table);
        Folder folder;
        folder.execute(file, QString("CREATE TRIGGER refuse BEFORE UPDATE ON %1 BEGIN SELECT RAISE(ABORT, 'locked'); END").arg(table));
        expectStoreError([&] { writeUserSettings(folder.path(), "Jane", "O'Hara", "Metric"); }, file, "locked");
        const QString names = "SELECT first_name || '|' || last_name FROM user_info";
        QCOMPARE(folder.column("Projects.mdb", names), QVariantList{"|"});
        QCOMPARE(folder.column("Reports.mdb", names), QVariantList{"|"});
        QCOMPARE(folder.column("Units.mdb", "SELECT Units FROM Units"), QVariantList{"English"});

        folder.execute(file, "DROP TRIGGER refuse");
        writeUserSettings(folder.path(), "Jane", "O'Hara", "Metric");
        QCOMPARE(folder.column("Projects.mdb", names), QVariantList{"Jane|O'Hara"});
        QCOMPARE(folder.column("Reports.mdb", names), QVariantList{"Jane|O'Hara"});
        QCOMPARE(folder.column("Units.mdb", "SELECT Units FROM Units"), QVariantList{"Metric"});
    }

    // A pipe row with an empty or non-numeric cell offers nothing (an empty wall must not
    // become a wall of 0 in.); the others come API, API6a, API6b in table order.
    void pipeRowsWithoutUsableNumbers()
    {
        Folder folder;
        const QString insert = "INSERT INTO %1 (Nominal_Size, Outside_Diameter, Wall_Thickness, Inside_Diameter) VALUES (' 99', ?, ?, ?)";
        folder.execute(kPlexor, insert.arg("API"), {99.0, 0.5, 98.0});
        folder.execute(kPlexor, insert.arg("API"), {QVariant(), 0.6, 97.8});
        folder.execute(kPlexor, insert.arg("API6a"), {99.0, QVariant(), 98.5});
        folder.execute(kPlexor, insert.arg("API6a"), {99.0, "n/a", 98.5});
        folder.execute(kPlexor, insert.arg("API6b"), {99.0, 0.5, QVariant()});
        folder.execute(kPlexor, insert.arg("API6b"), {99.25, 0.375, 98.5});
        const QList<PipeRow> line = readLinePipeRows(folder.path(), " 99");
        QCOMPARE(line.size(), 3);
        QCOMPARE(line[0].wallThicknessIn, 0.5);
        QCOMPARE(line[0].outsideDiameterIn, 99.0);
        QCOMPARE(line[1].wallThicknessIn, 0.5);
        QCOMPARE(line[2].outsideDiameterIn, 99.25);
        QCOMPARE(readLineInsideDiameters(folder.path(), " 99", 0.5), QList<double>{98.0});

        folder.execute(kPlexor, "INSERT INTO ASTM (NPS, Outside_Diameter, Wall_Thickness) VALUES ('99', 99.0, 0.5), ('99', 'n/a', 0.4)");
        const QList<PipeRow> standard = readStandardPipeRows(folder.path(), "99");
        QCOMPARE(standard.size(), 1);
        QCOMPARE(standard[0].wallThicknessIn, 0.5);
    }

    // The sizes a picker built from the tables lists: API6a's, API6b's, then API's, each
    // table's distinct sizes in the order of their first rows, a size of two tables twice;
    // then the user's own sizes, once each, a pipe without size, wall or diameter left out.
    void lineAndCustomPipeSizes()
    {
        Folder folder;
        const QStringList before = readLinePipeSizes(folder.path());
        const QStringList customBefore = readCustomPipeSizes(folder.path());
        const QString insert = "INSERT INTO %1 (Nominal_Size, Outside_Diameter, Wall_Thickness, Inside_Diameter) VALUES (?, 97.0, 0.5, 96.0)";
        folder.execute(kPlexor, insert.arg("API6b"), {" 97"});
        folder.execute(kPlexor, insert.arg("API6b"), {" 98"});
        folder.execute(kPlexor, insert.arg("API6b"), {" 97"});
        folder.execute(kPlexor, insert.arg("API"), {" 97"});
        const QStringList sizes = readLinePipeSizes(folder.path());
        QCOMPARE(sizes.size(), before.size() + 3);
        QCOMPARE(sizes.count(" 97"), before.count(" 97") + 2);
        const int inApi6b = sizes.indexOf(" 97");
        QCOMPARE(sizes.at(inApi6b + 1), QStringLiteral(" 98"));
        QCOMPARE(sizes.last(), QStringLiteral(" 97"));

        const QString custom = "INSERT INTO Custom_Pipes (ID, Nominal_Pipe_Size, Outside_Diameter, Wall_Thickness) VALUES (?, ?, ?, ?)";
        folder.execute(kPlexor, custom, {9001, "C 1", 10.0, 0.25});
        folder.execute(kPlexor, custom, {9002, "", 10.0, 0.25});
        folder.execute(kPlexor, custom, {9003, "C 2", QVariant(), 0.25});
        folder.execute(kPlexor, custom, {9004, "C 3", 10.0, QVariant()});
        folder.execute(kPlexor, custom, {9005, "C 1", 10.5, 0.375});
        QCOMPARE(readCustomPipeSizes(folder.path()), customBefore + QStringList{"C 1"});
        const QList<PipeRow> rows = readCustomPipeRows(folder.path(), "C 1");
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[1].outsideDiameterIn, 10.5);
        QCOMPARE(rows[1].wallThicknessIn, 0.375);

        folder.execute(kPlexor, "DROP TABLE Custom_Pipes");
        expectStoreError([&] { readCustomPipeSizes(folder.path()); }, kPlexor, "Custom_Pipes");
        QCOMPARE(readLinePipeSizes(folder.path()), sizes);
    }
};

QTEST_MAIN(TestStoreRows)
#include "tst_store_rows.moc"
