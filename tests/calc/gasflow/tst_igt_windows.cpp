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

// The four IGT windows as a user drives them: the report, and saving and reopening in both
// stores (what they share with the other gas-flow windows is in tst_gasflow_windows).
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

    void report_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("title");
        QTest::newRow("diameter") << "English" << "frmIGTD" << "IGT [Internal Pipe Diameter]";
        QTest::newRow("upstream") << "English" << "frmIGTP1" << "IGT [Upstream Pressure]";
        QTest::newRow("downstream metric") << "Metric" << "frmIGTP2" << "IGT [Downstream Pressure]";
        QTest::newRow("flow metric") << "Metric" << "frmIGTQ" << "IGT [Flow Rate]";
    }
    void report()
    {
        QFETCH(QString, units);
        QFETCH(QString, formId);
        QFETCH(QString, title);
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
        QCOMPARE(r.tag(), QStringLiteral("Vuzarizo Plexor - ") + title + QStringLiteral(" (Revision: 10.0.0)"));
        QCOMPARE(r.text(4017), title);
        QCOMPARE(r.text(4031), QStringLiteral("Line 1"));
        QCOMPARE(r.text(4032), QStringLiteral("Main St."));
        QCOMPARE(r.text(4033), QStringLiteral("12/5/2026"));
        QCOMPARE(r.text(4034), QStringLiteral("Notes: service line\nsteel main"));
        QCOMPARE(r.text(4035), QStringLiteral("Reference: A.G.A Plastic Pipe Manual for Gas Service, 1989"));
        QCOMPARE(r.text(4036), QStringLiteral("Ada Field"));
        QCOMPARE(r.text(4038), QStringLiteral("Revision: 10.0.0"));
        QCOMPARE(r.layout().find(4038)->name, QStringLiteral("Label41"));
        QCOMPARE(r.text(4016), QStringLiteral("PIPE AND OPERATIONAL DATA:"));
        QCOMPARE(r.text(4018), QStringLiteral("RESULTS OF CALCULATION:"));
        // Six caption and value pairs, as the window shows them.
        const int boxes[6] = {0, 1, 2, 3, 4, 12};
        const int captionItems[6] = {4019, 4021, 4022, 4023, 4024, 4029};
        const int valueItems[6] = {4020, 4025, 4026, 4027, 4028, 4030};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(r.text(captionItems[i]), w->caption(boxes[i])->text());
            QCOMPARE(r.text(valueItems[i]), w->box(boxes[i])->text());
        }
        QCOMPARE(r.text(4030), e.result);
        QCOMPARE(r.text(4020), e.inputs[0]);
        // Items 4001 to 4038 and the page footer; the places of the layout.
        QCOMPARE(r.layout().items.size(), 39);
        QCOMPARE(r.layout().find(4017)->box, QRect(2160, 2340, 6750, 360));
        QCOMPARE(r.layout().find(4018)->box, QRect(2160, 6480, 3600, 270));
        QCOMPARE(r.layout().find(4024)->name, QStringLiteral("Label39"));
        QCOMPARE(r.layout().find(4028)->box, QRect(5760, 5400, 1080, 270));
        QCOMPARE(r.layout().find(4029)->name, QStringLiteral("Label40"));
        QCOMPARE(r.layout().find(4030)->name, QStringLiteral("Field6"));
        QCOMPARE(r.layout().find(4030)->box, QRect(5760, 7020, 1080, 270));
        QCOMPARE(r.layout().find(4034)->box, QRect(2160, 11520, 7920, 1260));
        // the project name and title as the layout left them (another equation widens or enlarges them)
        QCOMPARE(r.layout().find(4031)->box, QRect(1170, 810, 6570, 270));
        QCOMPARE(r.layout().find(4017)->pointSize, 12.0);
        QVERIFY(r.hasPicture());

        // The printed page, as a viewer reads it: each pair on one line.
        const QString pdf = program.path("report.pdf");
        QVERIFY(r.savePdf(pdf));
        const QString page = pdfText(pdf, true);
        const QStringList lines = page.split(QLatin1Char('\n'));
        const auto printedOnOneLine = [&lines](const QString &a, const QString &b) {
            for (const QString &line : lines)
                if (line.contains(a) && line.contains(b))
                    return true;
            return false;
        };
        QVERIFY2(page.contains(title), qPrintable(page));
        QVERIFY(page.contains(QStringLiteral("Reference: A.G.A Plastic Pipe Manual for Gas Service, 1989")));
        QVERIFY(page.contains(QStringLiteral("RESULTS OF CALCULATION:")));
        // (the viewer reads "fi" as one ligature and may close up blanks: the captions' starts)
        QVERIFY2(printedOnOneLine(w->caption(12)->text().left(9), e.result), qPrintable(page));
        QVERIFY2(printedOnOneLine(w->caption(4)->text(), e.inputs[4]), qPrintable(page));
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
