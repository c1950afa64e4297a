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
#include "tests/support/pdf_reading.h"
#include "tests/support/test_program.h"
#include "tests/support/junk_input.h"
#include "tests/support/window_driver.h"
#include "tests/calc/gasflow/gasflow_cases.h"

// The eight Mueller windows as a user drives them: the reports, and saving and reopening in
// both stores (their worked examples, faults and junk input are in tst_gasflow_windows).
namespace {

using namespace muellerCases;

const QString reference = QStringLiteral("Reference: DOT  Office of Vuzarizo Safety, Handbook");

} // namespace

class TestMuellerWindows : public QObject {
    Q_OBJECT
private slots:
    void opening_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("captions"); // Label1(0) to Label1(4), then Label1(12)
        QTest::addColumn<bool>("resultTypeable");
        QTest::addColumn<int>("helpTopic");
        const QString flowMetric = QString("Flow rate  [Sm ") + QChar(0xB3) + "/h]";
        const QString gravity = QStringLiteral("Gas specific gravity");
        const QString feet = QStringLiteral("Length of vuzarizo [feet]");
        const QString metres = QStringLiteral("Length of vuzarizo [m]");
        QTest::newRow("HPD") << "English" << "frmMuellerHPD" << "Mueller - High Presure [Internal Pipe Diameter]"
            << QStringList{"Upstream pressure [psig]", "Flow rate [MCFH]", "Downstream pressure [psig]", gravity, feet,
                           "Internal pipe diameter [inches]"}
            << false << 260;
        QTest::newRow("HP1 metric") << "Metric" << "frmMuellerHP1" << "Mueller - High Pressure [Upstream Pressure]"
            << QStringList{"Downstream pressure [kPa]", flowMetric, "Internal pipe diameter [mm]", gravity, metres,
                           "Upstream pressure [kPa]"}
            << false << 260;
        QTest::newRow("HP2") << "English" << "frmMuellerHP2" << "Mueller - High Pressure [Downstream Pressure]"
            << QStringList{"Upstream pressure [psig]", "Flow rate [MCFH]", "Internal pipe diameter [inches]", gravity, feet,
                           "Downstream pressure [psig]"}
            << true << 260;
        QTest::newRow("HPQ metric") << "Metric" << "frmMuellerHPQ" << "Mueller - High Pressure [Flow Rate]"
            << QStringList{"Upstream pressure [kPa]", "Downstream pressure [kPa]", "Internal pipe diameter [mm]", gravity,
                           metres, flowMetric}
            << false << 260;
        // The low-pressure constant takes inches of water: so do the English boxes.
        QTest::newRow("LPD") << "English" << "frmMuellerLPD" << "Mueller - Low Pressure [Internal Pipe Diameter]"
            << QStringList{"Upstream pressure [in.H2O]", "Flow rate [MCFH]", "Downstream pressure [in.H2O]", gravity, feet,
                           "Internal pipe diameter [inches]"}
            << false << 270;
        QTest::newRow("LP1") << "English" << "frmMuellerLP1" << "Mueller - Low Pressure [Upstream Pressure]"
            << QStringList{"Downstream pressure [in.H2O]", "Flow rate [MCFH]", "Internal pipe diameter [inches]", gravity,
                           feet, "Upstream pressure [in.H2O]"}
            << false << 270;
        QTest::newRow("LP2 metric") << "Metric" << "frmMuellerLP2" << "Mueller - Low Pressure [Downstream Pressure]"
            << QStringList{"Upstream pressure [kPa]", flowMetric, "Internal pipe diameter [mm]", gravity, metres,
                           "Downstream pressure [kPa]"}
            << false << 270;
        QTest::newRow("LPQ") << "English" << "frmMuellerLPQ" << "Mueller - Low Pressure [Flow Rate]"
            << QStringList{"Upstream pressure [in.H2O]", "Downstream pressure [in.H2O]", "Internal pipe diameter [inches]",
                           gravity, feet, "Flow rate [MCFH]"}
            << false << 270;
        QTest::newRow("LPQ metric") << "Metric" << "frmMuellerLPQ" << "Mueller - Low Pressure [Flow Rate]"
            << QStringList{"Upstream pressure [kPa]", "Downstream pressure [kPa]", "Internal pipe diameter [mm]", gravity,
                           metres, flowMetric}
            << false << 270;
    }
    void opening()
    {
        QFETCH(QString, units);
        QFETCH(QString, formId);
        QFETCH(QString, title);
        QFETCH(QStringList, captions);
        QFETCH(bool, resultTypeable);
        QFETCH(int, helpTopic);
        TestProgram program(units);
        GasFlowShortWindow *w = open(formId);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), title); // no revision suffix
        QStringList shown;
        for (int i : {0, 1, 2, 3, 4, 12})
            shown << w->caption(i)->text();
        QCOMPARE(shown, captions);
        QStringList expected(15, QString());
        expected[3] = QStringLiteral("0.60");
        QCOMPARE(boxTexts(w, 0, 14), expected);
        QCOMPARE(w->headerBox(2)->text(), QStringLiteral("12/5/2026"));
        QVERIFY(w->headerBox(2)->isReadOnly());
        for (int i = 0; i < 15; ++i) {
            const bool visible = i <= 4 || i == 12;
            QCOMPARE(w->box(i)->isVisibleTo(w), visible);
            QCOMPARE(w->caption(i)->isVisibleTo(w), visible);
        }
        QCOMPARE(w->box(12)->isReadOnly(), !resultTypeable);
        QCOMPARE(w->findChild<QGroupBox *>(QStringLiteral("Frame3"))->title(), QStringLiteral("Results: "));
        QVERIFY(!w->englishOption()->isVisibleTo(w));
        QVERIFY(!w->metricOption()->isVisibleTo(w));
        QCOMPARE(ContextIDs::windowHelpContext(formId), helpTopic);
        auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget());
        QVERIFY(sub);
        QCOMPARE(sub->y(), platform::twipsToPixels(100));
        QVERIFY(program.messages.messages.isEmpty());
    }

    // Tab runs through the header, the inputs, "Calculate", the date, "Report", the result
    // box and "Save"; the covered option pair is never reached.
    void tabOrder_data()
    {
        QTest::addColumn<QString>("formId");
        for (const char *formId : {"frmMuellerHPD", "frmMuellerHP2", "frmMuellerLP1", "frmMuellerLPQ"})
            QTest::newRow(formId) << formId;
    }
    void tabOrder()
    {
        QFETCH(QString, formId);
        const QStringList order{"Text5(1)", "RichTextBox1", "Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)",
                                "Command2", "Text5(2)", "Command1", "Text1(12)", "Command3"};
        TestProgram program;
        GasFlowShortWindow *w = open(formId);
        typeInto(w, workedExample(formId, QStringLiteral("English")).inputs);
        w->calculateButton()->click();
        w->headerBox(0)->setText(QStringLiteral("Line 1"));
        QStringList unselected;
        QCOMPARE(tabStops(w->headerBox(0), int(order.size()), &unselected), order);
        QCOMPARE(unselected, QStringList());
    }

    // Letters typed into Text1(2): the typing empties the result, "Calculate" beeps, empties
    // and focuses that box and reads no further.
    void lettersInABox()
    {
        TestProgram program;
        GasFlowShortWindow *w = open(QStringLiteral("frmMuellerLPD"));
        typeInto(w, workedExample(QStringLiteral("frmMuellerLPD"), QStringLiteral("English")).inputs);
        w->calculateButton()->click();
        QCOMPARE(w->box(12)->text(), QStringLiteral("26.03"));
        w->box(2)->selectAll();
        QTest::keyClicks(w->box(2), QStringLiteral("abc"));
        QCOMPARE(w->box(12)->text(), QString());
        w->box(3)->setText(QStringLiteral("zz"));
        w->calculateButton()->click();
        QCOMPARE(program.messages.beeps, 1);
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(w->box(2)->text(), QString());
        QCOMPARE(w->box(3)->text(), QStringLiteral("zz"));
        QCOMPARE(w->box(12)->text(), QString());
        QTRY_COMPARE(QApplication::focusWidget(), w->box(2));
    }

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
        GasFlowShortWindow *w = open(formId);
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

    // Before "Calculate": the default gravity, an empty result field.
    void reportBeforeCalculate()
    {
        TestProgram program;
        GasFlowShortWindow *w = open(QStringLiteral("frmMuellerLP2"));
        const report::Report r = FillCalculatorReport(*w);
        QCOMPARE(r.text(4027), QStringLiteral("0.60"));
        QCOMPARE(r.text(4030), QString());
        QCOMPARE(r.text(4029), QStringLiteral("Downstream pressure [in.H2O]"));
        QCOMPARE(r.text(4034), QStringLiteral("Notes: "));
        QCOMPARE(r.text(4036), QStringLiteral(" "));
    }

    // Stored digits survive a reopening: a known diameter of 8.07 comes back as 8.07, not
    // 8.1; a result typed as 1,234.5 into the downstream window comes back as 1234.50.
    void restoreKeepsEveryDigit()
    {
        TestProgram program;
        GasFlowShortWindow *w = open(QStringLiteral("frmMuellerHP2"));
        typeInto(w, {"100", "136.8", "8.07", "0.6", "5280"});
        w->calculateButton()->click();
        w->box(12)->selectAll();
        QTest::keyClicks(w->box(12), QStringLiteral("1,234.5"));
        fillHeader(w, QStringLiteral("Line 1"), shortLocation, shortNotes);
        w->saveButton()->click();
        QVERIFY(program.messages.messages.isEmpty());
        closeWindow(QStringLiteral("frmMuellerHP2"));
        openProject(QStringLiteral("frmMuellerHP2"), QStringLiteral("Line 1"));
        w = open(QStringLiteral("frmMuellerHP2"));
        QCOMPARE(w->box(2)->text(), QStringLiteral("8.07"));
        QCOMPARE(w->box(3)->text(), QStringLiteral("0.60"));
        QCOMPARE(w->box(12)->text(), QStringLiteral("1234.50"));
    }

    // The save rules: header and result required, No keeps the row, Yes rewrites it, letter
    // case counts in saving and in reopening.
    void saveRules()
    {
        TestProgram program(QStringLiteral("Metric"));
        GasFlowShortWindow *w = open(QStringLiteral("frmMuellerLPQ"));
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

    // Junk typed into the typeable result before "Save": asked for, nothing stored.
    void resultThatIsNoNumber()
    {
        TestProgram program;
        GasFlowShortWindow *w = open(QStringLiteral("frmMuellerHP2"));
        typeInto(w, workedExample(QStringLiteral("frmMuellerHP2"), QStringLiteral("English")).inputs);
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("Line 1"), shortLocation, shortNotes);
        w->box(12)->selectAll();
        QTest::keyClicks(w->box(12), QStringLiteral("about 80"));
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        QCOMPARE(program.messages.beeps, 1);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM projects").toInt(), 0);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM mueller_hp2").toInt(), 0);
    }

    // A store without the window's table: a message naming the file, nothing written (not
    // even the list row), the window unchanged.
    void storeFailure()
    {
        TestProgram program;
        GasFlowShortWindow *w = open(QStringLiteral("frmMuellerLPD"));
        typeInto(w, workedExample(QStringLiteral("frmMuellerLPD"), QStringLiteral("English")).inputs);
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("Line 1"), shortLocation, shortNotes);
        program.execute("Projects.mdb", "DROP TABLE mueller_lpd");
        const QStringList before = boxTexts(w, 0, 14);
        w->saveButton()->click();
        QCOMPARE(program.messages.messages.size(), 1);
        QVERIFY(program.messages.lastText().contains(QStringLiteral("Projects.mdb")));
        QCOMPARE(program.messages.messages.last().title, QStringLiteral("Vuzarizo Plexor"));
        QCOMPARE(boxTexts(w, 0, 14), before);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM projects").toInt(), 0);

        // The loader on the damaged store: a message naming the file, no window, the name emptied.
        closeWindow(QStringLiteral("frmMuellerLPD"));
        program.messages.clear();
        openProject(QStringLiteral("frmMuellerLPD"), QStringLiteral("Line 1"));
        QVERIFY(!openCalculator(QStringLiteral("frmMuellerLPD")));
        QCOMPARE(testState().SelectedProjectName, QString());
        QCOMPARE(program.messages.messages.size(), 1);
        QVERIFY(program.messages.lastText().contains(QStringLiteral("Projects.mdb")));
    }

    void loaderWithoutRow()
    {
        TestProgram program(QStringLiteral("Metric"));
        openProject(QStringLiteral("frmMuellerHP1"), QStringLiteral("nothing saved"));
        QVERIFY(!openCalculator(QStringLiteral("frmMuellerHP1")));
        QCOMPARE(testState().SelectedProjectName, QString());
        QVERIFY(program.messages.messages.isEmpty());
    }
};

QTEST_MAIN(TestMuellerWindows)
#include "tst_mueller_windows.moc"
