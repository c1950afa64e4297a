// Laying out the program folder again keeps every saved project and the user's own rows.
#include <QtTest>

#include "tests/support/test_main.h"
#include "tests/support/test_program.h"
#include "tools/layout/program_folder.h"

namespace {
const QString csv = QStringLiteral(PLEXOR_SOURCE_DIR "/data/reference");
}

class TestProgramFolder : public QObject {
    Q_OBJECT
private slots:
    void storesHoldTheirTables()
    {
        TestProgram program(QStringLiteral("English"), false);
        for (const char *store : {"Projects.mdb", "MProjects.mdb"})
            QCOMPARE(program.scalar(store, "SELECT count(*) FROM sqlite_master WHERE name IN ('projects', 'agad', 'weymouth_q')")
                         .toInt(),
                     3);
        for (const char *store : {"Reports.mdb", "MReports.mdb"})
            QCOMPARE(program.scalar(store, "SELECT count(*) FROM sqlite_master WHERE name IN ('projects', 'projects_gas')").toInt(), 2);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) || first_name || last_name FROM user_info").toString(), QStringLiteral("1"));
        QCOMPARE(program.scalar("Reports.mdb", "SELECT count(*) FROM user_info").toInt(), 1);
        QCOMPARE(program.scalar("Units.mdb", "SELECT count(*) || Units FROM Units").toString(), QStringLiteral("1English"));
        QVERIFY(QFile::exists(program.path("logo.bmp")));
        QVERIFY(program.scalar("Plexor.mdb", "SELECT count(*) FROM API").toInt() > 0);
    }

    void rebuildKeepsUserRows()
    {
        TestProgram program(QStringLiteral("Metric"), false);
        program.execute("Projects.mdb", "INSERT INTO projects (project_name, table_name, form_id) VALUES ('Line 1', 'agad', 'frmAGAD')");
        program.execute("Projects.mdb", "INSERT INTO agad (project_name_form, internal_pipe_diameter) VALUES ('Line 1', 14.52)");
        program.execute("Projects.mdb", "UPDATE user_info SET first_name = 'Ada'");
        // A store from an older build: one table missing, one column missing.
        program.execute("Projects.mdb", "DROP TABLE agaq");
        program.execute("Projects.mdb", "ALTER TABLE agap1 DROP COLUMN velocity");
        program.execute("Plexor.mdb", "INSERT INTO Custom_Pipes (rowid) VALUES (1)");
        program.execute("Plexor.mdb", "DELETE FROM ASTM");
        const QDateTime logoTime = QFileInfo(program.path("logo.bmp")).lastModified();

        QString error;
        QVERIFY2(layOutProgramFolder(program.folder(), csv, &error), qPrintable(error));

        QCOMPARE(program.scalar("Projects.mdb", "SELECT internal_pipe_diameter FROM agad WHERE project_name_form = 'Line 1'").toDouble(), 14.52);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM projects").toInt(), 1);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT first_name FROM user_info").toString(), QStringLiteral("Ada"));
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM user_info").toInt(), 1);
        QCOMPARE(program.scalar("Units.mdb", "SELECT group_concat(Units) FROM Units").toString(), QStringLiteral("Metric"));
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM sqlite_master WHERE name = 'agaq'").toInt(), 1);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM pragma_table_info('agap1') WHERE name = 'velocity'").toInt(), 1);
        // Reference data comes back from its files; the user's own pipes stay.
        QVERIFY(program.scalar("Plexor.mdb", "SELECT count(*) FROM ASTM").toInt() > 0);
        QCOMPARE(program.scalar("Plexor.mdb", "SELECT count(*) FROM Custom_Pipes").toInt(), 1);
        QCOMPARE(QFileInfo(program.path("logo.bmp")).lastModified(), logoTime);
    }

    void brokenStoreIsReported()
    {
        TestProgram program(QStringLiteral("English"), false);
        QFile f(program.path("Reports.mdb"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(2048, 'x'));
        f.close();
        QString error;
        QVERIFY(!layOutProgramFolder(program.folder(), csv, &error));
        QVERIFY2(error.contains(QStringLiteral("Reports.mdb")), qPrintable(error));
    }
};

PLEXOR_TEST(TestProgramFolder)
#include "tst_program_folder.moc"
