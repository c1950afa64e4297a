// A table the build fills from a plain CSV file: typed columns, filled only while empty,
// and a file it cannot read told by name and line.
#include <QFile>
#include <QtTest>

#include "store/seed_table.h"
#include "tests/store/store_folder.h"

namespace {

QString writeCsv(const QTemporaryDir &dir, const QString &text)
{
    const QString path = dir.filePath(QStringLiteral("table.csv"));
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(text.toUtf8());
    return path;
}

} // namespace

class TestSeedTable : public QObject {
    Q_OBJECT
private slots:
    void fillsAnEmptyTableOnly()
    {
        StoreFolder folder({}, false);
        QTemporaryDir csv;
        const QString path = writeCsv(csv, "# Source: a test\ntemperature,f_wt_factor\n35,0.9990860\n60,1.0000000\n");
        QString error;
        QVERIFY2(fillTableWhenEmpty(folder.path(), "Projects.mdb", "f_wt", path, &error), qPrintable(error));
        QCOMPARE(folder.column("Projects.mdb", "SELECT typeof(temperature) || ' ' || typeof(f_wt_factor) FROM f_wt"),
                 (QVariantList{"integer real", "integer real"}));
        QCOMPARE(folder.column("Projects.mdb", "SELECT f_wt_factor FROM f_wt WHERE temperature = ?", {35}),
                 QVariantList{0.999086});
        // Rows put there since are kept: a second build adds nothing and rewrites nothing.
        folder.execute("Projects.mdb", "UPDATE f_wt SET f_wt_factor = 2 WHERE temperature = 60");
        QVERIFY2(fillTableWhenEmpty(folder.path(), "Projects.mdb", "f_wt", path, &error), qPrintable(error));
        QCOMPARE(folder.column("Projects.mdb", "SELECT count(*) FROM f_wt"), QVariantList{2});
        QCOMPARE(folder.column("Projects.mdb", "SELECT f_wt_factor FROM f_wt WHERE temperature = 60"), QVariantList{2.0});
    }

    void unreadableFiles_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("said");
        QTest::newRow("not a number") << "a,b\n1,x\n" << ":2: \"x\" is not a number";
        QTest::newRow("too few fields") << "a,b\n1\n" << ":2: 1 fields, the header names 2";
        QTest::newRow("no header") << "# only a comment\n" << ": no header";
        QTest::newRow("no file") << QString() << ": cannot be read";
    }
    void unreadableFiles()
    {
        QFETCH(QString, text);
        QFETCH(QString, said);
        StoreFolder folder({}, false);
        QTemporaryDir csv;
        const QString path = text.isNull() ? csv.filePath("missing.csv") : writeCsv(csv, text);
        QString error;
        QVERIFY(!fillTableWhenEmpty(folder.path(), "Projects.mdb", "f_wt", path, &error));
        QVERIFY2(error.startsWith(path) && error.endsWith(said), qPrintable(error));
        QCOMPARE(folder.column("Projects.mdb", "SELECT count(*) FROM sqlite_master WHERE name = 'f_wt'"), QVariantList{0});
    }
};

QTEST_APPLESS_MAIN(TestSeedTable)
#include "tst_seed_table.moc"
