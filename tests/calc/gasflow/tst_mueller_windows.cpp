#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QtTest>
#include <functional>

#include "calc/gasflow/gasflow_short_window.h"
#include "calc/gasflow/mueller_windows.h"
#include "framework/calculator_report.h"
#include "framework/help_contexts.h"
#include "framework/number_format.h"
#include "framework/program_state.h"
#include "platform/desktop.h"
#include "tests/calc/gasflow/short_window_driver.h"
#include "tests/support/test_main.h"
#include "tests/support/pdf_reading.h"
#include "tests/support/test_program.h"
#include "tests/support/junk_input.h"
#include "tests/support/window_driver.h"
#include "tests/calc/gasflow/gasflow_cases.h"

// The eight Mueller windows as a user drives them: saving and reopening in both stores (what
// they share with the other gas-flow windows, the reports among it, is in tst_gasflow_windows).
namespace {

using namespace muellerCases;

} // namespace

class TestMuellerWindows : public QObject {
    Q_OBJECT
private slots:

    // The save rules: header and result required, No keeps the row, Yes rewrites it, letter
    // case counts in saving and in reopening.
    void saveRules()
    {
        TestProgram program(QStringLiteral("Metric"));
        CalculatorWindow *w = open(QStringLiteral("frmMuellerLPQ"));
        const Example e = workedExample(QStringLiteral("frmMuellerLPQ"), QStringLiteral("Metric"));
        typeInto(w, e.inputs);
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(),
                 QStringLiteral("Please first complete project details. Project name and location are required.    "));
        fillHeader(w, QStringLiteral("Line 1"), shortLocation, shortNotes);
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        QCOMPARE(program.messages.beeps, 2);
        QCOMPARE(program.scalar("MProjects.mdb", "SELECT count(*) FROM projects").toInt(), 0);

        w->calculateButton()->click();
        program.messages.clear();
        w->saveButton()->click();
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(program.scalar("MProjects.mdb", "SELECT flow_rate FROM mueller_lpq").toDouble(), 40.0);

        w->headerBox(1)->setText(QStringLiteral("Elm St."));
        program.messages.answers = {platform::Answer::No};
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(),
                 QStringLiteral("Project with same name already exists in the database. Would you like to save changes? "));
        QCOMPARE(program.scalar("MProjects.mdb", "SELECT project_location FROM mueller_lpq").toString(),
                 QStringLiteral("Main St."));
        w->saveButton()->click();
        QCOMPARE(program.scalar("MProjects.mdb", "SELECT project_location FROM mueller_lpq").toString(),
                 QStringLiteral("Elm St."));
        QCOMPARE(program.scalar("MProjects.mdb", "SELECT count(*) FROM projects").toInt(), 1);

        // "line 1" is another project, saved beside "Line 1" and reopened on its own.
        program.messages.clear();
        w->headerBox(0)->setText(QStringLiteral("line 1"));
        w->box(4)->setText(QStringLiteral("300"));
        w->calculateButton()->click();
        w->saveButton()->click();
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(program.scalar("MProjects.mdb", "SELECT count(*) FROM mueller_lpq").toInt(), 2);
        QCOMPARE(program.scalar("MProjects.mdb", "SELECT count(*) FROM projects").toInt(), 2);
        openProject(QStringLiteral("frmMuellerLPQ"), QStringLiteral("Line 1"));
        QCOMPARE(w->headerBox(0)->text(), QStringLiteral("Line 1"));
        QCOMPARE(w->box(4)->text(), QStringLiteral("150.0"));
        openProject(QStringLiteral("frmMuellerLPQ"), QStringLiteral("line 1"));
        QCOMPARE(w->headerBox(0)->text(), QStringLiteral("line 1"));
        QCOMPARE(w->box(4)->text(), QStringLiteral("300.0"));
    }
};

PLEXOR_TEST(TestMuellerWindows)
#include "tst_mueller_windows.moc"
