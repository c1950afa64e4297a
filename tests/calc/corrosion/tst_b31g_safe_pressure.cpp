// The B31G safe pressure window: the pipe selector and factor lists as this window
// configures them, the worked examples, its messages and faults, Save and reopen into
// the English store, and the report.
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QtTest>

#include "calc/common/window_components.h"
#include "calc/corrosion/corrosion_windows.h"
#include "framework/calculator_report.h"
#include "framework/program_state.h"
#include "tests/calc/corrosion/corrosion_test_helpers.h"
#include "tests/support/test_main.h"

namespace {

CalculatorWindow *openWindow() { return qobject_cast<CalculatorWindow *>(showCalculator("frmB31GP")); }

// 16 in. x 0.312 in., 35,000 psi, class 1, at 700 psi with a 0.1 in. pit 6 in. long.
const QStringList example{"0=0.1", "1=6", "2=16", "3=0.312", "4=35000", "5=0.72", "6=1.0", "7=1.0", "8=700"};

CalculatorWindow *calculated()
{
    CalculatorWindow *w = openWindow();
    typePairs(w, example);
    w->calculateButton()->click();
    return w;
}

QStringList results(CalculatorWindow *w) { return boxTexts(w, {9, 10, 11}); }

} // namespace

class TestB31gSafePressure : public QObject {
    Q_OBJECT
private slots:
    // The window is English only: under Metric it opens the same way.
    void opening_data()
    {
        QTest::addColumn<QString>("units");
        QTest::newRow("English") << "English";
        QTest::newRow("Metric") << "Metric";
    }
    void opening()
    {
        QFETCH(QString, units);
        TestProgram program(units);
        CalculatorWindow *w = openWindow();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("ANSI B31G-1991 Evaluation of MAOP in Corroded Areas (Revision: 10.0.0)"));
        QCOMPARE(boxTexts(w, indexes()), QStringList({"", "", "0.405", "", "", "0.72", "1.000", "1.0", "", "", "", ""}));
        QCOMPARE(w->caption(4)->text(), QStringLiteral("Specified Minimum Yield Strength - SMYS [psi]"));
        QCOMPARE(w->caption(11)->text(), QStringLiteral("Intermediate factor A "));
        QCOMPARE(w->findChild<QGroupBox *>("Frame1")->title(), QStringLiteral("Pipe and Opertional Data: "));
        QCOMPARE(w->findChild<QGroupBox *>("Frame2")->title(), QStringLiteral("Results: "));
        QCOMPARE(w->findChild<QGroupBox *>("Frame6")->title(), QStringLiteral("Longitudinal Joint Factor - E"));
        QCOMPARE(list(w, "APICombo1")->currentText(), QStringLiteral(" 1/8"));
        QCOMPARE(list(w, "APICombo1")->count(), 44);
        QCOMPARE(list(w, "APICombo2")->currentText(), QStringLiteral("0.068"));
        QCOMPARE(list(w, "APICombo4")->currentText(), QStringLiteral("A25"));
        QCOMPARE(list(w, "APICombo4")->count(), 11);
        QCOMPARE(list(w, "Combo1ASTM")->currentText(), QStringLiteral("1/8"));
        QCOMPARE(entries(list(w, "Combo2ASTM")), QStringList({"0.068", "0.095"}));
        QCOMPARE(list(w, "Combo3ASTM")->currentText(), QStringLiteral("ASTM A53 Type F"));
        QCOMPARE(list(w, "cboFFactor")->currentText(), QStringLiteral("Location Class 1"));
        QCOMPARE(list(w, "cboEFactor")->currentText(), QStringLiteral("API 5L  Seamless"));
        QCOMPARE(list(w, "cboTFactor")->currentText(), QStringLiteral("250 or less"));
        QCOMPARE(w->findChild<QLabel *>("Label4")->text(), QStringLiteral("Temperature [\u00B0F]"));
        QVERIFY(w->findChild<QGroupBox *>("frmAPI5L")->isVisibleTo(w));
        QVERIFY(!w->findChild<QGroupBox *>("frmASTM")->isVisibleTo(w));
        QVERIFY(steelPipeSelectorOf(*w)->lineOption()->isChecked());
        // The results take the engineer's typing like the inputs.
        for (int box : {9, 10, 11})
            QVERIFY(!w->box(box)->isReadOnly());
        QVERIFY(program.messages.messages.isEmpty());
    }

    // The diameter is the table's, as single-precision text; "A25" leads the grades up
    // to 5.563 in. inclusive.
    void lineSizes_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("firstWall");
        QTest::addColumn<QString>("firstGrade");
        QTest::addColumn<int>("grades");
        QTest::newRow("5 9/16") << " 5 9/16" << "5.563" << "0.083" << "A25" << 11;
        QTest::newRow("6 5/8") << " 6 5/8" << "6.625" << "0.188" << "A" << 10;
        QTest::newRow("16") << " 16" << "16" << "" << "A" << 10;
    }
    void lineSizes()
    {
        QFETCH(QString, size);
        QFETCH(QString, diameter);
        QFETCH(QString, firstWall);
        QFETCH(QString, firstGrade);
        QFETCH(int, grades);
        TestProgram program;
        CalculatorWindow *w = openWindow();
        QVERIFY(userPick(list(w, "APICombo2"), "0.095"));
        QVERIFY(userPick(list(w, "APICombo4"), "X42"));
        QVERIFY(userPick(list(w, "APICombo1"), size));
        QCOMPARE(w->box(2)->text(), diameter);
        if (!firstWall.isEmpty())
            QCOMPARE(list(w, "APICombo2")->currentText(), firstWall);
        QCOMPARE(list(w, "APICombo4")->itemText(0), firstGrade);
        QCOMPARE(list(w, "APICombo4")->count(), grades);
        QCOMPARE(list(w, "APICombo3")->count(), 0);
        // The size changes the diameter only: wall and SMYS stay as picked.
        QCOMPARE(boxTexts(w, {3, 4}), QStringList({"0.095", "42000"}));
    }

    void sizeWithoutRows()
    {
        TestProgram program;
        for (const char *table : {"API", "API6a", "API6b"})
            program.execute("Plexor.mdb", QStringLiteral("DELETE FROM %1 WHERE Nominal_Size = ' 80'").arg(table));
        CalculatorWindow *w = openWindow();
        QVERIFY(userPick(list(w, "APICombo1"), " 80"));
        QCOMPARE(list(w, "APICombo2")->count(), 0);
        QCOMPARE(w->box(2)->text(), QStringLiteral("0"));
        QCOMPARE(list(w, "APICombo4")->itemText(0), QStringLiteral("A25"));
        QVERIFY(program.messages.messages.isEmpty());
    }

    // Each pick writes its plain text into its own box and nothing else.
    void picks_data()
    {
        QTest::addColumn<bool>("standardPipe");
        QTest::addColumn<QString>("listName");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("API wall 0.250 as stored") << false << "APICombo2" << "0.25" << 3 << "0.25";
        QTest::newRow("X80") << false << "APICombo4" << "X80" << 4 << "80000";
        QTest::newRow("A333 Grade 8") << true << "Combo3ASTM" << "ASTM A333 Grade 8" << 4 << "75000";
        QTest::newRow("A333 Grade 9") << true << "Combo3ASTM" << "ASTM A333 Grade 9" << 4 << "46000";
        QTest::newRow("ASTM wall") << true << "Combo2ASTM" << "0.095" << 3 << "0.095";
        QTest::newRow("class 3") << false << "cboFFactor" << "Location Class 3" << 5 << "0.50";
        QTest::newRow("400 F") << false << "cboTFactor" << "400" << 6 << "0.900";
        QTest::newRow("furnace butt welded") << false << "cboEFactor" << "API 5L  Furnace Butt Welded" << 7 << "0.6";
        QTest::newRow("A672 without a factor") << true << "cboEFactor" << "ASTM A672  Electric Fusion Welded" << 7 << "";
        QTest::newRow("A672 classes 13 to 53") << true << "cboEFactor" << "ASTM A672  EFW - Classes 13,23,33,43,53" << 7 << "0.8";
    }
    void picks()
    {
        QFETCH(bool, standardPipe);
        QFETCH(QString, listName);
        QFETCH(QString, entry);
        QFETCH(int, box);
        QFETCH(QString, text);
        TestProgram program;
        CalculatorWindow *w = openWindow();
        if (standardPipe)
            QTest::mouseClick(steelPipeSelectorOf(*w)->standardOption(), Qt::LeftButton);
        QVERIFY(userPick(list(w, "APICombo1"), " 16"));
        typePairs(w, {"0=0.1", "1=6", "3=0.312", "4=35000", "5=0.72", "6=1.000", "7=1.0", "8=700"});
        QStringList before = boxTexts(w, indexes());
        QVERIFY(userPick(list(w, listName), entry));
        before[box] = text;
        QCOMPARE(boxTexts(w, indexes()), before);
    }

    // A wall pick lists the inside diameters of that size and wall, as the selector does,
    // in the inches of this English-only window under either units system; no box reads
    // them. A size pick empties the list again.
    void insideDiameterList_data()
    {
        QTest::addColumn<QString>("units");
        QTest::newRow("English") << "English";
        QTest::newRow("Metric") << "Metric";
    }
    void insideDiameterList()
    {
        QFETCH(QString, units);
        TestProgram program(units);
        CalculatorWindow *w = openWindow();
        // Shown in the line pipe frame under its caption.
        QVERIFY(list(w, "APICombo3")->isVisibleTo(w));
        QVERIFY(w->findChild<QLabel *>("lblAPIID")->isVisibleTo(w));
        QCOMPARE(w->findChild<QLabel *>("lblAPIID")->text(), QStringLiteral("Internal Pipe Diameter"));
        QCOMPARE(list(w, "APICombo3")->parentWidget(), w->findChild<QGroupBox *>("frmAPI5L"));
        QVERIFY(userPick(list(w, "APICombo1"), " 6 5/8"));
        QVERIFY(userPick(list(w, "APICombo2"), "0.28"));
        // 6.625 - 2 x 0.280 = 6.065 in.
        QCOMPARE(entries(list(w, "APICombo3")), QStringList{"6.065"});
        QCOMPARE(boxTexts(w, {2, 3}), QStringList({"6.625", "0.28"}));
        QVERIFY(userPick(list(w, "APICombo1"), " 16"));
        QCOMPARE(list(w, "APICombo3")->count(), 0);
    }

    void standardSize()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow();
        QTest::mouseClick(steelPipeSelectorOf(*w)->standardOption(), Qt::LeftButton);
        QVERIFY(userPick(list(w, "Combo1ASTM"), "2 1/2"));
        QCOMPARE(entries(list(w, "Combo2ASTM")), QStringList({"0.203", "0.276", "0.375", "0.552"}));
        QCOMPARE(w->box(2)->text(), QStringLiteral("2.875"));
        QCOMPARE(w->box(3)->text(), QString());
    }

    // Typing into an editable list is no pick: no box changes.
    void typingIntoAListWritesNothing()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow();
        const QStringList before = boxTexts(w, indexes());
        for (const char *name : {"APICombo2", "APICombo4"}) {
            QComboBox *l = list(w, name);
            l->setFocus();
            l->lineEdit()->selectAll();
            QTest::keyClicks(l->lineEdit(), "0.5");
        }
        QCOMPARE(boxTexts(w, indexes()), before);
    }

    // An option click empties the pipe and the factors, and every result with them: the
    // factor A, 0.893 L / sqrt(D t), belongs to the pipe that was cleared.
    void optionClickAfterCalculation()
    {
        TestProgram program;
        CalculatorWindow *w = calculated();
        QCOMPARE(results(w), QStringList({"926.25", "982.8", "2.4"}));
        QTest::mouseClick(steelPipeSelectorOf(*w)->standardOption(), Qt::LeftButton);
        QCOMPARE(boxTexts(w, indexes()), QStringList(12, QString()));
        QVERIFY(w->findChild<QGroupBox *>("frmASTM")->isVisibleTo(w));
        QVERIFY(!w->findChild<QGroupBox *>("frmAPI5L")->isVisibleTo(w));
        QCOMPARE(list(w, "cboEFactor")->currentText(), QStringLiteral("ASTM A53  Seamless"));
        QCOMPARE(list(w, "cboEFactor")->count(), 17);
        QCOMPARE(list(w, "cboFFactor")->currentText(), QStringLiteral("Location Class 1"));
        QCOMPARE(list(w, "cboTFactor")->currentText(), QStringLiteral("250 or less"));
        QTest::mouseClick(steelPipeSelectorOf(*w)->lineOption(), Qt::LeftButton);
        QCOMPARE(boxTexts(w, indexes()), QStringList(12, QString()));
        QCOMPARE(list(w, "cboEFactor")->count(), 5);
        QVERIFY(program.messages.messages.isEmpty());
    }

    // Typing a new input is an edit: every result of the earlier inputs goes.
    void editEmptiesEveryResult()
    {
        TestProgram program;
        CalculatorWindow *w = calculated();
        w->box(8)->setFocus();
        w->box(8)->selectAll();
        QTest::keyClicks(w->box(8), "800");
        QCOMPARE(results(w), QStringList({"", "", ""}));
    }

    // Worked examples (derivations beside the formula tests).
    void workedExamples_data()
    {
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("parabolic area") << QStringList{} << QStringList{"926.25", "982.8", "2.4"};
        QTest::newRow("long area") << QStringList{"1=12"} << QStringList{"734.58", "982.8", "4.8"};
        QTest::newRow("MOP above design pressure") << QStringList{"8=1000"} << QStringList{"942.46", "982.8", "2.4"};
        QTest::newRow("derated seam") << QStringList{"6=0.967", "7=0.8"} << QStringList{"716.55", "760.29", "2.4"};
        QTest::newRow("grouped input") << QStringList{"4=35,000"} << QStringList{"926.25", "982.8", "2.4"};
        // 0.04 in a 0.3 wall is 13.3 %: assessed.
        QTest::newRow("0.04 in a 0.3 wall") << QStringList{"0=0.04", "3=0.3"} << QStringList{};
    }
    void workedExamples()
    {
        QFETCH(QStringList, changes);
        QFETCH(QStringList, expected);
        TestProgram program;
        CalculatorWindow *w = openWindow();
        typePairs(w, example);
        typePairs(w, changes);
        w->calculateButton()->click();
        if (expected.isEmpty())
            QVERIFY(!w->box(9)->text().isEmpty());
        else
            QCOMPARE(results(w), expected);
        QVERIFY(program.messages.messages.isEmpty());
    }

    // Messages of the method and numeric faults: the inputs changed were edits, so no
    // earlier result stands beside them, and none is written.
    void stops_data()
    {
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("resultsKept");
        const QString scope = QStringLiteral("Error: The entered value(s) is (are) out of the scope of ANSI B31.G regulation!")
                              + QChar(13) + QStringLiteral("Press F1 button on the keyboard for additional information.")
                              + QStringLiteral("|exclamation|Vuzarizo Plexor");
        const QString depth = "Unrealictic value for  Maximum depth of corroded area!|critical|" + programTitle;
        const QString r1 = outOfRange + "|critical|Davezora Deduzavo'v Plexor";
        QTest::newRow("10 % of the wall") << QStringList{"0=0.05", "3=0.5"} << QStringList{scope} << false;
        QTest::newRow("80 % of the wall") << QStringList{"0=0.4", "3=0.5"} << QStringList{scope} << false;
        QTest::newRow("depth equal to the wall") << QStringList{"0=0.312"} << QStringList{depth} << false;
        QTest::newRow("depth below 0.04") << QStringList{"0=0.039"} << QStringList{depth} << false;
        QTest::newRow("diameter 0") << QStringList{"2=0"} << QStringList{r1} << false;
        // A negative diameter is outside its domain like a zero one: said once, no second box.
        QTest::newRow("negative diameter") << QStringList{"2=-16"} << QStringList{r1} << false;
        QTest::newRow("diameter -5") << QStringList{"2=-5"} << QStringList{r1} << false;
        QTest::newRow("SMYS 1e308") << QStringList{"4=1e308"} << QStringList{r1} << false;
        QTest::newRow("MOP 1.7e308") << QStringList{"8=1.7e308"} << QStringList{r1} << false;
        // Inputs outside their domains are refused before the method runs: a wall below zero
        // (which the depth check took before), a negative yield strength, a design factor of
        // zero, a negative joint factor, an operating pressure below the atmosphere.
        QTest::newRow("negative wall") << QStringList{"3=-0.312"} << QStringList{r1} << false;
        QTest::newRow("negative SMYS") << QStringList{"4=-35000"} << QStringList{r1} << false;
        QTest::newRow("design factor 0") << QStringList{"5=0"} << QStringList{r1} << false;
        QTest::newRow("negative joint factor") << QStringList{"7=-1"} << QStringList{r1} << false;
        QTest::newRow("MOP below the atmosphere") << QStringList{"8=-20"} << QStringList{r1} << false;
    }
    void stops()
    {
        QFETCH(QStringList, changes);
        QFETCH(QStringList, messages);
        QFETCH(bool, resultsKept);
        TestProgram program;
        CalculatorWindow *w = calculated();
        program.messages.clear();
        typePairs(w, changes);
        w->calculateButton()->click();
        QCOMPARE(said(program.messages), messages);
        QCOMPARE(results(w), resultsKept ? QStringList({"926.25", "982.8", "2.4"}) : QStringList({"", "", ""}));
    }

    // Every input box takes anything: never a crash, "inf" or "nan".
    void anyInput_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        for (int box = 0; box <= 8; ++box)
            for (const char *text : {"junk", "", "  ", "0", "-5", "1e308", "-1e308"})
                QTest::addRow("Text1(%d) '%s'", box, text) << box << QString(text);
    }
    void anyInput()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        TestProgram program;
        CalculatorWindow *w = openWindow();
        typePairs(w, example);
        w->box(box)->setText(text);
        w->calculateButton()->click();
        QVERIFY(program.messages.beeps > 0 || !program.messages.messages.isEmpty() || !w->box(9)->text().isEmpty());
        for (const QString &shown : boxTexts(w, indexes()))
            QVERIFY2(!shown.toLower().contains("inf") && !shown.toLower().contains("nan"), qPrintable(shown));
    }

    // Saved into "Projects.mdb" under either units system; every stored digit comes back.
    void saveAndReopen_data()
    {
        QTest::addColumn<QString>("units");
        QTest::newRow("English") << "English";
        QTest::newRow("Metric") << "Metric";
    }
    void saveAndReopen()
    {
        QFETCH(QString, units);
        TestProgram program(units);
        CalculatorWindow *w = openWindow();
        typePairs(w, example);
        typePairs(w, {"6=0.967", "7=0.8"});
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("Line 40 anomaly 7"));
        w->saveButton()->click();
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(program.scalar("Projects.mdb", "SELECT project_name || '|' || table_name || '|' || form_id FROM projects").toString(),
                 QStringLiteral("Line 40 anomaly 7|b31g_p|frmB31GP"));
        QCOMPARE(program.scalar("MProjects.mdb", "SELECT count(*) FROM projects").toInt(), 0);
        QCOMPARE(program.scalar("Projects.mdb",
                                "SELECT group_concat(v, '|') FROM (SELECT maximum_depth AS v FROM b31g_p UNION ALL "
                                "SELECT temperature_derating_factor FROM b31g_p UNION ALL SELECT SMYS FROM b31g_p UNION ALL "
                                "SELECT maximum_safe_pressure FROM b31g_p UNION ALL SELECT design_pressure FROM b31g_p UNION ALL "
                                "SELECT a_factor FROM b31g_p)")
                     .toString(),
                 QStringLiteral("0.1|0.967|35000.0|716.55|760.29|2.4"));
        closeWindow("frmB31GP");
        openProject(QStringLiteral("frmB31GP"), QStringLiteral("Line 40 anomaly 7"));
        QCOMPARE(bool(openCalculator("frmB31GP")), units == "English");
        QCOMPARE(testState().SelectedProjectName, QString());
        testState().UnitsSystem = QStringLiteral("English");
        openProject(QStringLiteral("frmB31GP"), QStringLiteral("Line 40 anomaly 7"));
        w = qobject_cast<CalculatorWindow *>(openCalculator("frmB31GP"));
        QVERIFY(w);
        QCOMPARE(boxTexts(w, indexes()), QStringList({"0.100", "6.00", "16.00", "0.312", "35,000.0", "0.72", "0.967", "0.80",
                                                      "700.00", "716.55", "760.29", "2.40"}));
        // The lists show the opening's picks beside the stored factors.
        QCOMPARE(list(w, "cboFFactor")->currentText(), QStringLiteral("Location Class 1"));
        QCOMPARE(list(w, "APICombo1")->currentText(), QStringLiteral(" 1/8"));
        QVERIFY(program.messages.messages.isEmpty());
        // Reopened into the open window after the engineer switched the pipe: the same.
        QTest::mouseClick(steelPipeSelectorOf(*w)->standardOption(), Qt::LeftButton);
        openProject(QStringLiteral("frmB31GP"), QStringLiteral("Line 40 anomaly 7"));
        QCOMPARE(boxTexts(w, {0, 7, 11}), QStringList({"0.100", "0.80", "2.40"}));
        QVERIFY(steelPipeSelectorOf(*w)->lineOption()->isChecked());
        // Saving the name again asks first: No keeps the stored row, Yes replaces it.
        program.messages.clear();
        w->box(8)->setText(QStringLiteral("650"));
        w->calculateButton()->click(); // the new pressure's results, as Save asks for them
        program.messages.answers = {platform::Answer::No};
        w->saveButton()->click();
        QCOMPARE(said(program.messages),
                 QStringList{"Project with same name already exists in the database. Would you like to save changes? "
                             "|question|Vuzarizo Plexor"});
        QCOMPARE(program.scalar("Projects.mdb", "SELECT mop FROM b31g_p").toDouble(), 700.0);
        program.messages.answers = {platform::Answer::Yes};
        w->saveButton()->click();
        QCOMPARE(program.scalar("Projects.mdb", "SELECT mop FROM b31g_p").toDouble(), 650.0);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM projects").toInt(), 1);
    }

    void saveRefusesJunkAndMissingResults()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow();
        typePairs(w, example);
        fillHeader(w, QStringLiteral("Line 40"));
        w->saveButton()->click();
        QCOMPARE(said(program.messages), QStringList{requiredMessage + "|exclamation|Vuzarizo Plexor"});
        w->calculateButton()->click();
        program.messages.clear();
        w->box(4)->setText(QStringLiteral("35 ksi"));
        w->saveButton()->click();
        QCOMPARE(said(program.messages), QStringList{requiredMessage + "|exclamation|Vuzarizo Plexor"});
        QCOMPARE(program.messages.beeps, 1);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM projects").toInt(), 0);
    }

    void report()
    {
        TestProgram program;
        testState().UserFirstName = QStringLiteral("Ada");
        testState().UserLastName = QStringLiteral("Field");
        CalculatorWindow *w = calculated();
        fillHeader(w, QStringLiteral("Line 40"));
        const report::Report r = FillCalculatorReport(*w);
        QCOMPARE(r.layout().name, QStringLiteral("rptB31GP"));
        QCOMPARE(r.tag(), QStringLiteral("Vuzarizo Plexor - ANSI B31G-1991 Evaluation of MAOP in Corroded Areas (Revision: 10.0.0)"));
        const QStringList items{"LabelTitle=ANSI B31G-1991 Evaluation of MAOP in Corroded Areas",
                                "Label18=PIPE AND OPERATIONAL DATA:", "Label35=Maximum Depth of Corroded Area [in.]",
                                "Field1=0.1", "Label43=Maximum Operating Pressure - MOP [psi]", "Field9=700",
                                "Label34=RESULTS OF CALCULATION:", "Label44=Maximum Safe Pressure - Corroded Area [psi]",
                                "Field10=926.25", "Field11=982.8", "Label46=Intermediate factor A ", "Field12=2.4",
                                "References=Reference: ASME B31G - Manual for Determining the Remaining Strength of Corroded Vuzarizos",
                                "Label47=Revision: 10.0.0", "UserName=Ada Field", "ProjectName=Line 40"};
        for (const QString &i : items)
            QCOMPARE(itemText(r, i.section('=', 0, 0)), i.section('=', 1));
        QVERIFY(CalculatorReport(*w));
    }

    // Without the reference database: one message naming it, and typed inputs still compute.
    void missingReferenceDatabase()
    {
        TestProgram program;
        QVERIFY(QFile::remove(program.path("Plexor.mdb")));
        CalculatorWindow *w = openWindow();
        QVERIFY(w);
        QVERIFY(userPick(list(w, "APICombo1"), " 16"));
        QCOMPARE(program.messages.messages.size(), 1);
        QVERIFY(program.messages.lastText().contains(QStringLiteral("Plexor.mdb")));
        typePairs(w, example);
        w->calculateButton()->click();
        QCOMPARE(results(w), QStringList({"926.25", "982.8", "2.4"}));
        QCOMPARE(program.messages.messages.size(), 1);
    }

private:
    static QList<int> indexes()
    {
        QList<int> l;
        for (int i = 0; i <= 11; ++i)
            l << i;
        return l;
    }
};

PLEXOR_TEST(TestB31gSafePressure)
#include "tst_b31g_safe_pressure.moc"
