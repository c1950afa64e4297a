// The station pipe wall window as the engineer drives it: its opening, the worked examples
// in both units systems, the pipe and factor picks, the option switch, the standard walls
// listed after Calculate, faults, the report, Save and reopen.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "calc/common/standard_wall_reference.h"
#include "calc/common/window_components.h"
#include "framework/calculator_report.h"
#include "framework/calculator_window.h"
#include "tests/support/junk_input.h"
#include "tests/support/project_round.h"
#include "tests/support/report_items.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"
#include "tests/support/window_driver.h"

namespace {

const QString Wall = QStringLiteral("frmCompressorStationPipeWall");
const QString OutOfRangeMessage = QStringLiteral("Input value(s) out of range !");

CalculatorWindow *openWall() { return showCalculator(Wall); }
SteelPipeSelector *selectorOf(const CalculatorWindow *w) { return steelPipeSelectorOf(*w); }
StandardWallReference *referenceOf(const CalculatorWindow *w) { return standardWallReferenceOf(*w); }

// Size to factors as typed: D, P, S, F, E, T into Text1(1), (2), (4), (5), (6), (7).
void typeWall(CalculatorWindow *w, const QStringList &v)
{
    typePairs(w, {"1=" + v[0], "2=" + v[1], "4=" + v[2], "5=" + v[3], "6=" + v[4], "7=" + v[5]});
}

} // namespace

class TestStationPipeWallWindow : public QObject {
    Q_OBJECT

private slots:
    // The window opens under its own caption with the steel captions, the design factor at
    // 0.50 while the list shows location class 1, and no reference walls.
    void opening_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QString>("temperature");
        QTest::newRow("English") << "English"
                                 << QStringList{"Nominal Pipe Size", "Nominal Outside Diameter [in.]", "Design Pressure [psig]",
                                                "Grade", "Specified Minimum Yield Strength [psi]", "Design Factor",
                                                "Longitudinal Joint Factor", "Temperature Derating Factor",
                                                "Minimum Pipe Wall Thickness [in.]"}
                                 << "250 or less";
        QTest::newRow("Metric") << "Metric"
                                << QStringList{"Nominal Pipe Size", "Nominal Outside Diameter [mm]", "Design Pressure [MPa]",
                                               "Grade", "Specified Minimum Yield Strength [MPa]", "Design Factor",
                                               "Longitudinal Joint Factor", "Temperature Derating Factor",
                                               "Minimum Pipe Wall Thickness [mm]"}
                                << "121 or less";
    }
    void opening()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, captions);
        QFETCH(QString, temperature);
        TestProgram program(units);
        CalculatorWindow *w = openWall();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Compressor Station Piping - Pipe Wall Thickness (Revision: 10.0.0)"));
        QStringList shown;
        for (int i = 0; i <= 8; ++i)
            shown << w->caption(i)->text();
        QCOMPARE(shown, captions);
        QCOMPARE(boxTexts(w, 0, 8), QStringList({"", "", "", "", "", "0.50", "1.0", "1.000", ""}));
        QCOMPARE(w->headerBox(2)->text(), QStringLiteral("12/5/2026"));
        QVERIFY(selectorOf(w)->lineOption()->isChecked());
        QCOMPARE(listNamed(w, "APICombo1")->currentText(), QStringLiteral(" 1/8"));
        QCOMPARE(listNamed(w, "APICombo4")->currentText(), QStringLiteral("A25"));
        QCOMPARE(listNamed(w, "cboFFactor")->currentText(), QStringLiteral("Location Class 1"));
        QCOMPARE(listNamed(w, "cboEFactor")->currentText(), QStringLiteral("API 5L  Seamless"));
        QCOMPARE(listNamed(w, "cboTFactor")->currentText(), temperature);
        QVERIFY(!referenceOf(w)->isVisibleTo(w));
        QVERIFY(!referenceOf(w)->pick()->isVisibleTo(w));
        QCOMPARE(referenceOf(w)->objectName(), QStringLiteral("fmeStdSelect"));
        QCOMPARE(w->calculateButton()->objectName(), QStringLiteral("cmdCalculate"));
        QCOMPARE(w->saveButton()->objectName(), QStringLiteral("Command1"));
        QCOMPARE(w->reportButton()->objectName(), QStringLiteral("Command4"));
        // The first pick of a location class replaces the opening 0.50.
        QVERIFY(userPick(listNamed(w, "cboFFactor"), "Location Class 3"));
        QCOMPARE(w->box(5)->text(), QStringLiteral("0.50"));
        QVERIFY(userPick(listNamed(w, "cboFFactor"), "Location Class 1"));
        QCOMPARE(w->box(5)->text(), QStringLiteral("0.72"));
    }

    // t = D P / (2 S F E T):
    //   24 × 1000 / (2 × 52000 × 0.5)       = 24000 / 52000 = 0.461538 -> "0.4615"
    //   with T 0.9: 24000 / 46800            = 0.512821 -> "0.5128"
    //   with E 0.8: 24000 / 41600            = 0.576923 -> "0.5769"
    //   609.6 × 6.895 / (2 × 358.5 × 0.5)    = 4203.192 / 358.5 = 11.7244 -> "11.7" (Metric, mm)
    void workedExamples_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("wall");
        QTest::newRow("English") << "English" << QStringList{"24", "1000", "52000", "0.5", "1.0", "1.0"} << "0.4615";
        QTest::newRow("derated") << "English" << QStringList{"24", "1000", "52,000", "0.50", "1.0", "0.900"} << "0.5128";
        QTest::newRow("joint factor") << "English" << QStringList{"24", "1000", "52000", "0.5", "0.800", "1.000"} << "0.5769";
        QTest::newRow("Metric") << "Metric" << QStringList{"609.6", "6.895", "358.5", "0.5", "1", "1"} << "11.7";
    }
    void workedExamples()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, inputs);
        QFETCH(QString, wall);
        TestProgram program(units);
        CalculatorWindow *w = openWall();
        typeWall(w, inputs);
        w->calculateButton()->click();
        QCOMPARE(program.messages.lastText(), QString());
        QCOMPARE(program.messages.beeps, 0);
        QCOMPARE(w->box(8)->text(), wall);
    }

    // The picker as this window has it: sizes without " 46", no wall or inside-diameter list,
    // the Metric diameters above 406.4 mm rounded to whole millimetres by the line pipe pick
    // only, "A25" offered on the inch diameter, a grade's SMYS in psi or MPa.
    void picks_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<bool>("standardPipe");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("firstGrade"); // of the line pipe grade list after the size pick
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QString>("smys");
        // 16 in × 25.4 = 406.4 mm; 18 in = 457.2 mm, above 406.4: 457 first, then "457.0".
        QTest::newRow("16 Metric") << "Metric" << false << " 16" << "406.4" << "A" << "X42" << "289.6";
        QTest::newRow("18 Metric") << "Metric" << false << " 18" << "457.0" << "A" << "X42" << "289.6";
        QTest::newRow("18 standard Metric") << "Metric" << true << "18" << "457.2" << "" << "ASTM A333 Grade 8" << "517.1";
        // 5.563 in is the largest diameter that offers A25, in both units systems.
        QTest::newRow("5 9/16") << "English" << false << " 5 9/16" << "5.56" << "A25" << "X42" << "42,000";
        QTest::newRow("5 9/16 Metric") << "Metric" << false << " 5 9/16" << "141.3" << "A25" << "A25" << "172.4";
        QTest::newRow("6 5/8") << "English" << false << " 6 5/8" << "6.63" << "A" << "B" << "35,000";
        QTest::newRow("ASTM grade") << "English" << true << "1/8" << "0.405" << "" << "ASTM A333 Grade 8" << "75,000";
    }
    void picks()
    {
        QFETCH(QString, units);
        QFETCH(bool, standardPipe);
        QFETCH(QString, size);
        QFETCH(QString, diameter);
        QFETCH(QString, firstGrade);
        QFETCH(QString, grade);
        QFETCH(QString, smys);
        TestProgram program(units);
        CalculatorWindow *w = openWall();
        QCOMPARE(listNamed(w, "APICombo1")->count(), 43);
        QVERIFY(!entries(listNamed(w, "APICombo1")).contains(" 46"));
        for (const char *absent : {"APICombo2", "APICombo3", "Combo2ASTM"})
            QVERIFY2(!listNamed(w, absent) || !listNamed(w, absent)->isVisibleTo(w), absent);
        if (standardPipe)
            QTest::mouseClick(selectorOf(w)->standardOption(), Qt::LeftButton);
        QVERIFY(userPick(listNamed(w, standardPipe ? "Combo1ASTM" : "APICombo1"), size));
        QCOMPARE(w->box(0)->text(), size);
        QCOMPARE(w->box(1)->text(), diameter);
        if (!firstGrade.isEmpty())
            QCOMPARE(listNamed(w, "APICombo4")->itemText(0), firstGrade);
        // Showing the refilled grade list is no grade pick.
        QCOMPARE(w->box(3)->text(), QString());
        QVERIFY(userPick(listNamed(w, standardPipe ? "Combo3ASTM" : "APICombo4"), grade));
        QCOMPARE(w->box(3)->text(), grade);
        QCOMPARE(w->box(4)->text(), smys);
        // No pick writes the design pressure.
        QCOMPARE(w->box(2)->text(), QString());
    }

    // A switch of pipe standard empties the pipe boxes and the design pressure, keeps F and
    // T, refills the joint factors, and hides the reference walls; the result goes with the
    // inputs it was computed from.
    void optionSwitch()
    {
        TestProgram program;
        CalculatorWindow *w = openWall();
        typePairs(w, {"0= 24", "3=X52"});
        typeWall(w, {"24", "1000", "52,000", "0.50", "1.0", "0.900"});
        w->calculateButton()->click();
        QCOMPARE(w->box(8)->text(), QStringLiteral("0.5128"));
        QVERIFY(referenceOf(w)->isVisibleTo(w));
        QTest::mouseClick(selectorOf(w)->standardOption(), Qt::LeftButton);
        QCOMPARE(boxTexts(w, 0, 8), QStringList({"", "", "", "", "", "0.50", "1.0", "0.900", ""}));
        QCOMPARE(listNamed(w, "cboEFactor")->currentText(), QStringLiteral("ASTM A53  Seamless"));
        QVERIFY(!referenceOf(w)->isVisibleTo(w));
        // "API 5L  Furnace Butt Welded" writes 0.6 on the way back.
        QTest::mouseClick(selectorOf(w)->lineOption(), Qt::LeftButton);
        QVERIFY(userPick(listNamed(w, "cboEFactor"), "API 5L  Furnace Butt Welded"));
        QCOMPARE(w->box(6)->text(), QStringLiteral("0.6"));
    }

    // After Calculate the walls of the size list's entry: those of API, then API6a, then
    // API6b, a wall in two tables listed twice; English as stored ("0.000"), Metric × 25.4
    // ("0.0"): 0.375 in -> 9.525 -> "9.5", 0.068 -> 1.7272 -> "1.7", 0.095 -> 2.413 -> "2.4".
    void standardWalls_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("walls");
        QTest::newRow("English") << "English" << QStringList{"0.375", "0.068", "0.095", "0.068"};
        QTest::newRow("Metric") << "Metric" << QStringList{"9.5", "1.7", "2.4", "1.7"};
    }
    void standardWalls()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, walls);
        TestProgram program(units);
        // " 1/8" rows in all three line pipe tables (the shipped tables keep sizes apart).
        program.execute("Plexor.mdb", "INSERT INTO API (Nominal_Size, Outside_Diameter, Wall_Thickness) VALUES (' 1/8', 0.405, 0.375)");
        program.execute("Plexor.mdb", "INSERT INTO API6b (Nominal_Size, Outside_Diameter, Wall_Thickness) VALUES (' 1/8', 0.405, 0.068)");
        CalculatorWindow *w = openWall();
        QVERIFY(userPick(listNamed(w, "APICombo1"), " 2 3/8"));
        QVERIFY(userPick(listNamed(w, "APICombo1"), " 1/8"));
        // 10 × 1 / (2 × 8 × 0.5) = 1.25; "#0.0" rounds half away: 1.3.
        typeWall(w, {"10", "1", "8", "0.5", "1", "1"});
        w->calculateButton()->click();
        QCOMPARE(w->box(8)->text(), units == "Metric" ? QStringLiteral("1.3") : QStringLiteral("1.25"));
        QVERIFY(referenceOf(w)->isVisibleTo(w));
        QCOMPARE(entries(listNamed(w, "ComboStd")), walls);
        QCOMPARE(listNamed(w, "ComboStd")->currentText(), walls.first());
        // Two blanks: the caption's own and the entry's.
        QCOMPARE(w->findChild<QLabel *>("Label6")->text(), QStringLiteral("For Pipe Nominal Size  1/8"));
        auto *pick = w->findChild<QLineEdit *>("Text2");
        QVERIFY(!pick->isVisibleTo(w));
        QVERIFY(userPick(listNamed(w, "ComboStd"), walls.at(2)));
        QVERIFY(pick->isVisibleTo(w));
        QCOMPARE(pick->text(), walls.at(2));
        // An overtyped size box changes the caption, not the list.
        w->box(0)->setText(QStringLiteral("typed"));
        w->calculateButton()->click();
        QCOMPARE(w->findChild<QLabel *>("Label6")->text(), QStringLiteral("For Pipe Nominal Size typed"));
        QCOMPARE(entries(listNamed(w, "ComboStd")), walls);
        QVERIFY(!pick->isVisibleTo(w));
    }

    // A zero or negative yield strength or factor, a zero diameter, overflow: the message, no
    // result and no walls listed from this press. Text in a box: the beep, that box emptied.
    void faults_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("beeps");
        QTest::newRow("zero SMYS") << 4 << "0" << false;
        QTest::newRow("zero F") << 5 << "0" << false;
        QTest::newRow("zero E") << 6 << "0" << false;
        QTest::newRow("zero T") << 7 << "0" << false;
        QTest::newRow("negative F") << 5 << "-0.5" << false;
        QTest::newRow("zero diameter") << 1 << "0" << false;
        QTest::newRow("huge diameter") << 1 << "1e308" << false;
        QTest::newRow("huge negative pressure") << 2 << "-1e308" << false;
        QTest::newRow("letters") << 6 << "abc" << true;
        QTest::newRow("blank") << 2 << "" << true;
    }
    void faults()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(bool, beeps);
        TestProgram program;
        CalculatorWindow *w = openWall();
        typeWall(w, {"24", "1000", "52000", "0.5", "1.0", "1.0"});
        w->box(box)->setText(text);
        w->calculateButton()->click();
        QCOMPARE(program.messages.beeps, beeps ? 1 : 0);
        QCOMPARE(program.messages.lastText(), beeps ? QString() : OutOfRangeMessage);
        QCOMPARE(w->box(8)->text(), QString());
        if (beeps)
            QCOMPARE(w->box(box)->text(), QString());
    }

    // Junk, blanks, zeros, negatives and extremes in every number box: a beep, the
    // out-of-range message or a finite wall.
    void junkInEveryBox_data()
    {
        QTest::addColumn<QString>("units");
        QTest::newRow("English") << "English";
        QTest::newRow("Metric") << "Metric";
    }
    void junkInEveryBox()
    {
        QFETCH(QString, units);
        TestProgram program(units);
        CalculatorWindow *w = openWall();
        // The same pipe in mm and MPa: 24 in. x 25.4, 1,000 psig and 52,000 psi x 0.006894757.
        const QStringList sound = units == QLatin1String("Metric") ? QStringList{"609.6", "6.895", "358.5", "0.5", "1.0", "1.0"}
                                                                   : QStringList{"24", "1000", "52000", "0.5", "1.0", "1.0"};
        checkJunkInEveryBox(w, program.messages, [w, sound] { typeWall(w, sound); }, {1, 2, 4, 5, 6, 7}, {8});
    }

    // No reference database: one message naming it; Calculate still gives the wall, with an
    // empty list of standard walls.
    void missingReferenceDatabase()
    {
        TestProgram program;
        QVERIFY(program.damageStore("Plexor.mdb", QStringLiteral("remove")));
        CalculatorWindow *w = openWall();
        QVERIFY(w);
        QVERIFY(userPick(listNamed(w, "APICombo1"), " 24"));
        typeWall(w, {"24", "1000", "52000", "0.5", "1.0", "1.0"});
        w->calculateButton()->click();
        QCOMPARE(w->box(8)->text(), QStringLiteral("0.4615"));
        QCOMPARE(listNamed(w, "ComboStd")->count(), 0);
        QCOMPARE(program.messages.messages.size(), 1);
        QVERIFY2(program.messages.messages.first().text.contains(QStringLiteral("Plexor.mdb")),
                 qPrintable(program.messages.lastText()));
    }

    // The report: the steel title over this window's captions and boxes, under its own tag.
    void report()
    {
        TestProgram program;
        testState().UserFirstName = QStringLiteral("Ada");
        testState().UserLastName = QStringLiteral("Field");
        CalculatorWindow *w = openWall();
        typePairs(w, {"0= 24", "3=X52"});
        typeWall(w, {"24", "1000", "52,000", "0.50", "1.0", "1.000"});
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("Station 9"), QStringLiteral("Compressor Station 4"));
        const report::Report r = FillCalculatorReport(*w);
        QCOMPARE(r.layout().name, QStringLiteral("rptCompressorStationPipeWall"));
        QCOMPARE(r.tag(), QStringLiteral("Vuzarizo Plexor - Compressor Station Piping - Pipe Wall Thickness (Revision: 10.0.0)"));
        const QList<QPair<QString, QString>> items{
            {"LabelTitle", "Minimum Pipe Wall Thickness - Steel Pipe"},
            {"ProjectName", "Station 9"},
            {"Location", "Compressor Station 4"},
            {"Date", "12/5/2026"},
            {"Notes", "Notes: MAOP review"},
            {"References", "Reference: CFR Part 192 and ASME B31.8"},
            {"UserName", "Ada Field"},
            {"Label35", "Nominal Pipe Size"},
            {"Field1", " 24"},
            {"Label37", "Design Pressure [psig]"},
            {"Field3", "1000"},
            {"Field4", "X52"},
            {"Field5", "52,000"},
            {"Label43", "Minimum Pipe Wall Thickness [in.]"},
            {"Field9", "0.4615"}};
        for (const auto &[name, text] : items)
            QCOMPARE(itemText(r, name), text);
        QVERIFY(CalculatorReport(*w));
    }

    // Save with a stored box that holds no number asks for it and writes nothing (the wall
    // window's result box takes typing; an input typed over empties the result first).
    void saveRefusesText_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QStringList>("inputs"); // Text1(0) on
        QTest::addColumn<int>("box");
        QTest::newRow("wall") << Wall << QStringList{" 24", "24", "1000", "X52", "52000", "0.5", "1.0", "1.0"} << 8;
        QTest::newRow("diameter") << QStringLiteral("frmCompressorStationPipeDiameter")
                                  << QStringList{"14.73", "60", "1000", "60", "2000", "100", "0.6"} << 2;
        QTest::newRow("velocity") << QStringLiteral("frmCompressorStationGasVelocity")
                                  << QStringList{"14.73", "60", "1000", "80", "12", "100", "0.6"} << 5;
    }
    void saveRefusesText()
    {
        QFETCH(QString, formId);
        QFETCH(QStringList, inputs);
        QFETCH(int, box);
        TestProgram program;
        CalculatorWindow *w = showCalculator(formId);
        typeInto(w, inputs);
        w->calculateButton()->click();
        QVERIFY(!w->box(8)->text().isEmpty());
        fillHeader(w, QStringLiteral("Station 3"));
        program.messages.clear();
        w->box(box)->setText(QStringLiteral("abc"));
        w->saveButton()->click();
        QCOMPARE(program.messages.beeps, 1);
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        QTRY_COMPARE(QApplication::focusWidget(), w->box(box));
        QCOMPARE(program.scalar("Reports.mdb", "SELECT count(*) FROM projects_gas").toInt(), 0);
    }

    // Save writes the report store's list and table, columns as the table spells them; the
    // loader restores every digit (0.4615 not "0.462", 6.895 MPa not "7") and no pick.
    void saveAndReopen_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("restored");
        QTest::newRow("English") << "English" << QStringList{"24", "1000", "52,000", "0.50", "1.0", "1.000"}
                                 << QStringList{"nominal_pipe_size= 24", "nominal_outside_diameter=24", "design_pressure=1000",
                                                "Grade=X52", "SMYS=52000", "design_factor=0.5", "longitudinal_joint_factor=1",
                                                "temperture_derating_factor=1", "wall_thickness_steel=0.4615"}
                                 << QStringList{"0= 24", "1=24.00", "2=1,000", "3=X52", "4=52,000", "5=0.50", "6=1.000",
                                                "7=1.000", "8=0.4615"};
        QTest::newRow("Metric") << "Metric" << QStringList{"609.6", "6.895", "358.5", "0.5", "1", "1"}
                                << QStringList{"nominal_outside_diameter=609.6", "design_pressure=6.895", "SMYS=358.5",
                                               "wall_thickness_steel=11.7"}
                                << QStringList{"1=609.60", "2=6.895", "4=358.5", "8=11.700"};
    }
    void saveAndReopen()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, restored);
        TestProgram program(units);
        const QString store = units == "Metric" ? "MReports.mdb" : "Reports.mdb";
        CalculatorWindow *w = openWall();
        typePairs(w, {"0= 24", "3=X52"});
        typeWall(w, inputs);
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("O'Neil Station"));
        w->saveButton()->click();
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(program.scalar(store, "SELECT project_name || '|' || table_name || '|' || form_id FROM projects_gas")
                     .toString(),
                 QStringLiteral("O'Neil Station|compressor_station_pipe_wall|frmCompressorStationPipeWall"));
        QCOMPARE(program.scalar(units == "Metric" ? "Reports.mdb" : "MReports.mdb",
                                "SELECT count(*) FROM compressor_station_pipe_wall")
                     .toInt(),
                 0);
        for (const QString projects : {"Projects.mdb", "MProjects.mdb"})
            QCOMPARE(program.scalar(projects, "SELECT count(*) FROM projects").toInt(), 0);
        for (const QString &s : stored) {
            const QString column = s.section('=', 0, 0);
            const QVariant v = program.scalar(store, QStringLiteral("SELECT \"%1\" FROM compressor_station_pipe_wall").arg(column));
            QVERIFY2(v.toString() == s.section('=', 1), qPrintable(column + ": " + v.toString()));
        }
        closeWindow(Wall);

        w = openProject(Wall, QStringLiteral("O'Neil Station"));
        QVERIFY(w);
        QCOMPARE(testState().SelectedProjectName, QString());
        QCOMPARE(w->headerBox(0)->text(), QStringLiteral("O'Neil Station"));
        QCOMPARE(w->headerBox(2)->text(), QStringLiteral("12/5/2026"));
        for (const QString &p : restored)
            QCOMPARE(w->box(p.section('=', 0, 0).toInt())->text(), p.section('=', 1));
        QVERIFY(selectorOf(w)->lineOption()->isChecked());
        QVERIFY(!referenceOf(w)->isVisibleTo(w));
        QVERIFY(program.messages.messages.isEmpty());
    }
};

PLEXOR_TEST(TestStationPipeWallWindow)
#include "tst_station_pipe_wall_window.moc"
