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

// The eight Mueller windows as a user drives them: the reports, and saving and reopening in
// both stores (what they share with the other gas-flow windows is in tst_gasflow_windows).
namespace {

using namespace muellerCases;

const QString reference = QStringLiteral("Reference: DOT  Office of Vuzarizo Safety, Handbook");

} // namespace

class TestMuellerWindows : public QObject {
    Q_OBJECT
private slots:

    // Six caption and value pairs, the title at 14.5 pt, the reference line with its two
    // blanks, and each layout's own notes, reference and project name places.
    void report_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QRect>("projectName");
        QTest::addColumn<QRect>("notes");
        QTest::addColumn<QRect>("references");
        const QRect name{1170, 810, 6570, 270};
        const QRect notes{2070, 11520, 8010, 1260};
        const QRect notesMoved{2160, 11520, 7920, 1260};
        QTest::newRow("HPD") << "English" << "frmMuellerHPD" << "Mueller - High Presure [Internal Pipe Diameter]" << name
                             << notes << QRect(2070, 12960, 8010, 1080);
        QTest::newRow("HP1") << "Metric" << "frmMuellerHP1" << "Mueller - High Pressure [Upstream Pressure]" << name << notes
                             << QRect(2070, 12960, 8010, 1170);
        QTest::newRow("HP2") << "English" << "frmMuellerHP2" << "Mueller - High Pressure [Downstream Pressure]"
                             << QRect(1170, 810, 6660, 270) << notesMoved << QRect(2160, 12960, 7920, 1170);
        QTest::newRow("HPQ") << "Metric" << "frmMuellerHPQ" << "Mueller - High Pressure [Flow Rate]" << name << notes
                             << QRect(2070, 12960, 8010, 1080);
        QTest::newRow("LPD") << "English" << "frmMuellerLPD" << "Mueller - Low Pressure [Internal Pipe Diameter]" << name
                             << notes << QRect(2070, 12960, 8010, 1170);
        QTest::newRow("LP1") << "English" << "frmMuellerLP1" << "Mueller - Low Pressure [Upstream Pressure]" << name << notes
                             << QRect(2070, 12960, 8010, 1080);
        QTest::newRow("LP2") << "Metric" << "frmMuellerLP2" << "Mueller - Low Pressure [Downstream Pressure]" << name
                             << notesMoved << QRect(2160, 12960, 7920, 1080);
        QTest::newRow("LPQ") << "English" << "frmMuellerLPQ" << "Mueller - Low Pressure [Flow Rate]" << name << notesMoved
                             << QRect(2160, 12960, 7920, 1170);
    }
    void report()
    {
        QFETCH(QString, units);
        QFETCH(QString, formId);
        QFETCH(QString, title);
        QFETCH(QRect, projectName);
        QFETCH(QRect, notes);
        QFETCH(QRect, references);
        TestProgram program(units);
        testState().UserFirstName = QStringLiteral("Ada");
        testState().UserLastName = QStringLiteral("Field");
        CalculatorWindow *w = open(formId);
        const Example e = workedExample(formId, units);
        typeInto(w, e.inputs);
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("Line 1"), shortLocation, shortNotes);
        const report::Report r = FillCalculatorReport(*w);
        QCOMPARE(r.layout().name, QStringLiteral("rpt") + formId.mid(3));
        QCOMPARE(r.tag(), QStringLiteral("Vuzarizo Plexor - ") + title);
        QCOMPARE(r.text(4017), title);
        QCOMPARE(r.layout().find(4017)->pointSize, 14.5);
        QCOMPARE(r.text(4031), QStringLiteral("Line 1"));
        QCOMPARE(r.text(4032), QStringLiteral("Main St."));
        QCOMPARE(r.text(4033), QStringLiteral("12/5/2026"));
        QCOMPARE(r.text(4034), QStringLiteral("Notes: service line\nsteel main"));
        QCOMPARE(r.text(4035), reference);
        QCOMPARE(r.text(4035).size(), 51);
        QCOMPARE(r.text(4036), QStringLiteral("Ada Field"));
        QCOMPARE(r.text(4038), QStringLiteral("Revision: 10.0.0"));
        const int boxes[6] = {0, 1, 2, 3, 4, 12};
        const int captionItems[6] = {4019, 4021, 4022, 4023, 4024, 4029};
        const int valueItems[6] = {4020, 4025, 4026, 4027, 4028, 4030};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(r.text(captionItems[i]), w->caption(boxes[i])->text());
            QCOMPARE(r.text(valueItems[i]), w->box(boxes[i])->text());
            // caption and value share their line
            QCOMPARE(r.layout().find(captionItems[i])->box.top(), r.layout().find(valueItems[i])->box.top());
        }
        QCOMPARE(r.text(4030), e.result);
        QCOMPARE(r.layout().items.size(), 39);
        QCOMPARE(r.layout().find(4031)->box, projectName);
        QCOMPARE(r.layout().find(4034)->box, notes);
        QCOMPARE(r.layout().find(4035)->box, references);
        QCOMPARE(r.layout().find(4030)->box, QRect(5760, 7020, 1080, 270));

        const QString pdf = program.path("report.pdf");
        QVERIFY(r.savePdf(pdf));
        const QString page = pdfText(pdf, true);
        // At 14.5 pt the longer titles wrap within their 6750 twips.
        QVERIFY2(page.simplified().contains(title), qPrintable(page));
        QVERIFY(page.contains(QStringLiteral("RESULTS OF CALCULATION:")));
    }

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
