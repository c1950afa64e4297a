#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QtTest>

#include "calc/gasflow/aga_windows.h"
#include "calc/gasflow/gasflow_descriptions.h"
#include "framework/calculator_report.h"
#include "platform/report/report_window.h"
#include "framework/program_state.h"
#include "tests/calc/gasflow/transmission_window_driver.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"
#include "tests/support/window_driver.h"
#include "tests/support/pdf_reading.h"
#include "tests/calc/gasflow/gasflow_cases.h"

namespace {

using namespace agaCases;

} // namespace

class TestAgaWindows : public QObject {
    Q_OBJECT
private slots:
    // Physical domains: one value just inside computes, one just outside gets the
    // out-of-range message and no result.
    void physicalDomains_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("inside");
        QTest::addColumn<QString>("outside");
        QTest::newRow("base temperature") << "frmAGAD" << "English" << 0 << "-459" << "-459.67";
        QTest::newRow("base pressure") << "frmAGAD" << "English" << 1 << "0.01" << "0";
        QTest::newRow("flowing temperature") << "frmAGAD" << "English" << 2 << "-400" << "-459.67";
        QTest::newRow("gravity") << "frmAGAD" << "English" << 3 << "0.01" << "0";
        // No gas has a Z below about 0.2 (every gas's Z at its critical point lies between 0.23
        // and 0.31): a factor typed below it is refused like a negative one.
        QTest::newRow("compressibility") << "frmAGAD" << "English" << 4 << "0.2" << "0.19";
        QTest::newRow("compressibility, negative") << "frmAGAD" << "English" << 4 << "0.9" << "-0.9";
        QTest::newRow("roughness") << "frmAGAD" << "English" << 5 << "0.00001" << "0";
        // 14.73 psia base: a gauge pressure above -14.73 psig is above absolute zero.
        QTest::newRow("downstream pressure, gauge") << "frmAGAD" << "English" << 8 << "-14.72" << "-14.73";
        QTest::newRow("flow") << "frmAGAD" << "English" << 7 << "1" << "-1";
        QTest::newRow("length") << "frmAGAD" << "English" << 9 << "0.001" << "0";
        // Metric: 14.73 psia = 0.10156 MPa, whatever the base box holds.
        QTest::newRow("downstream pressure, MPa gauge") << "frmAGAQ" << "Metric" << 7 << "-0.101" << "-0.102";
    }
    void physicalDomains()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(int, box);
        QFETCH(QString, inside);
        QFETCH(QString, outside);
        TestProgram program(units);
        CalculatorWindow *w = open(formId);
        typeInto(w, formId == QLatin1String("frmAGAD")
                        ? diameterCase
                        : QStringList{"15", "101.325", "18", "0.6", "1", "0.045", "7", "5.5", "300", "160", "0", "0"});
        w->box(box)->setText(inside);
        w->calculateButton()->click();
        QVERIFY2(!w->box(12)->text().isEmpty(), qPrintable(program.messages.lastText()));
        QVERIFY(program.messages.messages.isEmpty());
        w->box(box)->setText(outside);
        w->calculateButton()->click();
        QCOMPARE(boxTexts(w, 12, 14), QStringList({"", "", ""}));
        QCOMPARE(program.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
    }

    void openingAgainChangesNothing()
    {
        TestProgram program;
        CalculatorWindow *w = open(QStringLiteral("frmAGAQ"));
        w->box(0)->setText(QStringLiteral("77"));
        QCOMPARE(open(QStringLiteral("frmAGAQ")), w);
        QCOMPARE(w->box(0)->text(), QStringLiteral("77"));
    }

    void numericInputCheck()
    {
        TestProgram program;
        CalculatorWindow *w = open(QStringLiteral("frmAGAD"));
        typeInto(w, diameterCase);
        w->calculateButton()->click();
        const QStringList before = boxTexts(w, 12, 14);
        // The first bad box in order is the one reported; nothing else changes.
        w->box(2)->setText(QStringLiteral("abc"));
        w->box(5)->setText(QStringLiteral(" "));
        w->calculateButton()->click();
        QCOMPARE(program.messages.beeps, 1);
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(w->box(2)->text(), QString());
        QCOMPARE(w->box(5)->text(), QStringLiteral(" "));
        // The texts written were edits: no earlier result stands beside them.
        QCOMPARE(boxTexts(w, 12, 14), QStringList(before.size(), QString()));
        QTRY_COMPARE(QApplication::focusWidget(), w->box(2));
    }

    void materialAndOptions()
    {
        TestProgram program;
        CalculatorWindow *w = open(QStringLiteral("frmAGAQ"));
        materialList(w)->setCurrentIndex(2);
        emit materialList(w)->activated(2);
        QCOMPARE(w->box(5)->text(), QStringLiteral("0.01020"));
        typeInto(w, {"60", "14.71", "60", "0.6", "1.0", "0.0018", "1000", "800", "12", "100", "0", "0"});
        w->calculateButton()->click();
        QTest::mouseClick(metricOption(w), Qt::LeftButton);
        QVERIFY(metricOption(w)->isChecked());
        QCOMPARE(boxTexts(w, 0, 14), QStringList(QList<QString>(15, QString())));
        QCOMPARE(w->caption(12)->text(), QString("Flow rate  [std-m ") + QChar(0xB3) + "/day]");
        QVERIFY(materialList(w)->isHidden());
        // The metric option reads metric boxes: the metric worked example.
        typeInto(w, {"15", "101.325", "18", "0.6", "1.0", "0.045", "7", "5.5", "300", "160", "0", "0"});
        w->calculateButton()->click();
        QCOMPARE(w->box(12)->text(), QStringLiteral("1,168,590.32"));
        // ...but the English store must not receive metric numbers.
        fillHeader(w, QStringLiteral("Line 1"), transmissionLocation, transmissionNotes);
        w->saveButton()->click();
        QCOMPARE(program.messages.messages.size(), 1);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM agaq").toInt(), 0);
        QTest::mouseClick(englishOption(w), Qt::LeftButton);
        QCOMPARE(w->caption(12)->text(), QStringLiteral("Flow rate [MCFD]"));
        QVERIFY(!materialList(w)->isHidden());
    }

    void saveMessages()
    {
        TestProgram program;
        CalculatorWindow *w = open(QStringLiteral("frmAGAD"));
        typeInto(w, diameterCase);
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(),
                 QStringLiteral("Please first complete project details. Project name and location are required.    "));
        fillHeader(w, QStringLiteral("Line 1"), transmissionLocation, transmissionNotes);
        w->saveButton()->click(); // results still empty
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        QCOMPARE(program.messages.beeps, 2);
        QCOMPARE(program.messages.messages.last().title, QStringLiteral("Vuzarizo Plexor"));
        // A result box typed over with text that is no number is asked for, not stored.
        w->calculateButton()->click();
        w->box(13)->setText(QStringLiteral("n/a"));
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM projects").toInt(), 0);
        // The date box is required too.
        w->calculateButton()->click();
        w->headerBox(2)->clear();
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(),
                 QStringLiteral("Please first complete project details. Project name and location are required.    "));
    }

    void saveAndOverwrite()
    {
        TestProgram program;
        CalculatorWindow *w = open(QStringLiteral("frmAGAD"));
        typeInto(w, diameterCase);
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("Line 1"), transmissionLocation, transmissionNotes);
        w->saveButton()->click();
        QVERIFY(program.messages.messages.isEmpty()); // no confirmation of a save
        QCOMPARE(program.scalar("Projects.mdb", "SELECT project_name || '|' || table_name || '|' || form_id FROM projects").toString(),
                 QStringLiteral("Line 1|agad|frmAGAD"));
        QCOMPARE(program.scalar("Projects.mdb", "SELECT internal_pipe_diameter FROM agad").toDouble(), 14.52);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT flow_rate FROM agad").toDouble(), 100000.0);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT project_notes FROM agad").toString(),
                 QStringLiteral("first line\nsecond line"));

        // No keeps the row; Yes rewrites it in place and adds no list row.
        w->headerBox(1)->setText(QStringLiteral("Station 14"));
        program.messages.answers = {platform::Answer::No};
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(),
                 QStringLiteral("Project with same name already exists in the database. Would you like to save changes? "));
        QCOMPARE(program.scalar("Projects.mdb", "SELECT project_location FROM agad").toString(), QStringLiteral("Station 12"));
        w->saveButton()->click();
        QCOMPARE(program.scalar("Projects.mdb", "SELECT project_location FROM agad").toString(), QStringLiteral("Station 14"));
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM projects").toInt(), 1);

        // Names are compared exactly: another case is another project.
        program.messages.clear();
        fillHeader(w, QStringLiteral("line 1"), transmissionLocation, transmissionNotes);
        w->saveButton()->click();
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM agad").toInt(), 2);
    }

    void namesAreStoredAsTyped()
    {
        TestProgram program;
        CalculatorWindow *w = open(QStringLiteral("frmAGAD"));
        typeInto(w, diameterCase);
        w->calculateButton()->click();
        for (const QString &name : {QStringLiteral("O'Brien \"A\" 50%"), QStringLiteral(" Line 1 "), QStringLiteral("x'; DROP TABLE agad; --")}) {
            fillHeader(w, name, transmissionLocation, transmissionNotes);
            w->saveButton()->click();
            QCOMPARE(program.scalar("Projects.mdb",
                                    QStringLiteral("SELECT count(*) FROM agad WHERE project_name_form = '%1'")
                                        .arg(QString(name).replace("'", "''")))
                         .toInt(),
                     1);
        }
        QVERIFY(program.messages.messages.isEmpty());
    }

    // A header box of blanks only counts as empty: the header message, and nothing written.
    void blankHeaderBoxCountsAsEmpty_data()
    {
        QTest::addColumn<int>("header");
        QTest::newRow("name") << 0;
        QTest::newRow("location") << 1;
        QTest::newRow("date") << 2;
    }
    void blankHeaderBoxCountsAsEmpty()
    {
        QFETCH(int, header);
        TestProgram program;
        CalculatorWindow *w = open(QStringLiteral("frmAGAD"));
        typeInto(w, diameterCase);
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("Line 1"), transmissionLocation, transmissionNotes);
        w->headerBox(header)->setText(QStringLiteral("   "));
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(),
                 QStringLiteral("Please first complete project details. Project name and location are required.    "));
        QCOMPARE(program.messages.beeps, 1);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM projects").toInt(), 0);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM agad").toInt(), 0);
    }

    void failedInsertLeavesNoListRow()
    {
        TestProgram program;
        program.execute("Projects.mdb", "CREATE TRIGGER refuse BEFORE INSERT ON agad BEGIN SELECT RAISE(ABORT, 'disk full'); END");
        CalculatorWindow *w = open(QStringLiteral("frmAGAD"));
        typeInto(w, diameterCase);
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("Line 1"), transmissionLocation, transmissionNotes);
        w->saveButton()->click();
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM projects").toInt(), 0);
        QCOMPARE(program.messages.messages.size(), 1);
        QVERIFY(program.messages.lastText().contains(QStringLiteral("Projects.mdb")));
        QCOMPARE(program.messages.messages.last().title, QStringLiteral("Vuzarizo Plexor"));
    }

    void restoreIntoAnOpenWindow()
    {
        TestProgram program;
        CalculatorWindow *w = open(QStringLiteral("frmAGAD"));
        typeInto(w, diameterCase);
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("Line 1"), transmissionLocation, transmissionNotes);
        w->saveButton()->click();
        // Other work in the same window: the restore replaces all of it.
        QTest::mouseClick(metricOption(w), Qt::LeftButton);
        w->box(3)->setText(QStringLiteral("0.7"));
        openProject(QStringLiteral("frmAGAD"), QStringLiteral("Line 1"));
        QCOMPARE(openCalculator(QStringLiteral("frmAGAD")), w);
        QVERIFY(englishOption(w)->isChecked());
        QCOMPARE(w->caption(7)->text(), QStringLiteral("Flow rate [MCFD]"));
        QCOMPARE(w->box(3)->text(), QStringLiteral("0.60"));
        QCOMPARE(w->box(12)->text(), QStringLiteral("14.52"));
    }

};

PLEXOR_TEST(TestAgaWindows)
#include "tst_aga_windows.moc"
