#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QtTest>
#include <functional>

#include "calc/gasflow/gasflow_short_window.h"
#include "calc/gasflow/igt_windows.h"
#include "framework/calculator_report.h"
#include "framework/number_format.h"
#include "framework/program_state.h"
#include "tests/calc/gasflow/short_window_driver.h"
#include "tests/support/test_main.h"
#include "tests/support/pdf_reading.h"
#include "tests/support/test_program.h"
#include "tests/support/junk_input.h"
#include "tests/support/window_driver.h"
#include "tests/calc/gasflow/gasflow_cases.h"

// The four IGT windows as a user drives them: saving and reopening in both stores (what they
// share with the other gas-flow windows, the report among it, is in tst_gasflow_windows).
namespace {

using namespace igtCases;

} // namespace

class TestIgtWindows : public QObject {
    Q_OBJECT
private slots:

    // The covered pair has no say: whatever option it holds, the units system alone sets
    // the reading of the boxes and the result (no bar or millimetre factors on top).
    void coveredPairHasNoSay()
    {
        TestProgram program;
        CalculatorWindow *w = open(QStringLiteral("frmIGTD"));
        metricOption(w)->setChecked(true);
        typeInto(w, workedExample(QStringLiteral("frmIGTD"), QStringLiteral("English")).inputs);
        w->calculateButton()->click();
        QCOMPARE(w->box(12)->text(), QStringLiteral("3.59"));
        QCOMPARE(w->caption(0)->text(), QStringLiteral("Upstream pressure [psig]"));
    }

    // A length written through the accessibility interface (a screen reader, voice control)
    // is the engineer's edit: the diameter computed for the earlier length goes at once, so a
    // calculation that then stops at the words leaves no diameter beside them.
    void lengthWrittenThroughAccessibility_data()
    {
        QTest::addColumn<bool>("asValue");
        QTest::newRow("value set") << true;
        QTest::newRow("text replaced") << false;
    }
    void lengthWrittenThroughAccessibility()
    {
        QFETCH(bool, asValue);
        TestProgram program;
        CalculatorWindow *w = open(QStringLiteral("frmIGTD"));
        typeInto(w, workedExample(QStringLiteral("frmIGTD"), QStringLiteral("English")).inputs);
        w->calculateButton()->click();
        QCOMPARE(w->box(12)->text(), QStringLiteral("3.59"));
        QAccessibleInterface *length = QAccessible::queryAccessibleInterface(w->box(4));
        if (asValue)
            length->setText(QAccessible::Value, QStringLiteral("twelve hundred"));
        else
            length->editableTextInterface()->replaceText(0, int(w->box(4)->text().size()),
                                                         QStringLiteral("twelve hundred"));
        QCOMPARE(w->box(4)->text(), QStringLiteral("twelve hundred"));
        QCOMPARE(w->box(12)->text(), QString());
        w->calculateButton()->click();
        QCOMPARE(program.messages.beeps, 1);
        QCOMPARE(w->box(4)->text(), QString());
        QCOMPARE(w->box(12)->text(), QString());
    }

    void saveRules()
    {
        TestProgram program(QStringLiteral("Metric"));
        CalculatorWindow *w = open(QStringLiteral("frmIGTQ"));
        const Example e = workedExample(QStringLiteral("frmIGTQ"), QStringLiteral("Metric"));
        typeInto(w, e.inputs);
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(),
                 QStringLiteral("Please first complete project details. Project name and location are required.    "));
        QCOMPARE(program.messages.messages.last().icon, platform::Icon::Exclamation);
        fillHeader(w, QStringLiteral("Line 1"), shortLocation, shortNotes);
        w->saveButton()->click(); // no result yet
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        QCOMPARE(program.messages.messages.last().title, QStringLiteral("Vuzarizo Plexor"));
        QCOMPARE(program.messages.beeps, 2);
        QCOMPARE(program.scalar("MProjects.mdb", "SELECT count(*) FROM projects").toInt(), 0);

        w->calculateButton()->click();
        program.messages.clear();
        w->saveButton()->click();
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(program.scalar("MProjects.mdb", "SELECT flow_rate FROM igt_q").toDouble(), 1297.6);

        // No keeps the row; Yes rewrites it and adds no list row.
        w->headerBox(1)->setText(QStringLiteral("Elm St."));
        w->notesBox()->setPlainText(QStringLiteral("changed"));
        program.messages.answers = {platform::Answer::No};
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(),
                 QStringLiteral("Project with same name already exists in the database. Would you like to save changes? "));
        QCOMPARE(program.messages.messages.last().icon, platform::Icon::Question);
        QCOMPARE(program.scalar("MProjects.mdb", "SELECT project_location || project_notes FROM igt_q").toString(),
                 QStringLiteral("Main St.service line\nsteel main"));
        w->saveButton()->click();
        QCOMPARE(program.scalar("MProjects.mdb", "SELECT project_location || project_notes FROM igt_q").toString(),
                 QStringLiteral("Elm St.changed"));
        QCOMPARE(program.scalar("MProjects.mdb", "SELECT count(*) FROM projects").toInt(), 1);

        // Letter case counts: "line 1" is another project.
        program.messages.clear();
        w->headerBox(0)->setText(QStringLiteral("line 1"));
        w->saveButton()->click();
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(program.scalar("MProjects.mdb", "SELECT count(*) FROM igt_q").toInt(), 2);
        QCOMPARE(program.scalar("MProjects.mdb", "SELECT count(*) FROM projects").toInt(), 2);

        // A name with a quote and a percent sign is stored and found as typed.
        const QString odd = QStringLiteral("O'Neil 50% loop");
        w->headerBox(0)->setText(odd);
        w->saveButton()->click();
        QVERIFY(program.messages.messages.isEmpty());
        w->box(0)->setText(QStringLiteral("999"));
        openProject(QStringLiteral("frmIGTQ"), odd);
        QCOMPARE(w->headerBox(0)->text(), odd);
        QCOMPARE(w->box(0)->text(), QStringLiteral("400.0"));
        QCOMPARE(w->box(12)->text(), QStringLiteral("1297.60"));
    }

    // Reopening into the open window replaces the earlier work there, the result included.
    void restoreIntoAnOpenWindow()
    {
        TestProgram program;
        CalculatorWindow *w = open(QStringLiteral("frmIGTD"));
        typeInto(w, workedExample(QStringLiteral("frmIGTD"), QStringLiteral("English")).inputs);
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("Line 1"), shortLocation, shortNotes);
        w->saveButton()->click();
        typeInto(w, {"70", "80", "60", "0.7", "100"});
        w->calculateButton()->click();
        openProject(QStringLiteral("frmIGTD"), QStringLiteral("Line 1"));
        QCOMPARE(openCalculator(QStringLiteral("frmIGTD")), w);
        QCOMPARE(boxTexts(w, 0, 4), QStringList({"60.0", "50.0", "50.0", "0.60", "5,000.0"}));
        QCOMPARE(w->box(12)->text(), QStringLiteral("3.59"));
    }
};

PLEXOR_TEST(TestIgtWindows)
#include "tst_igt_windows.moc"
