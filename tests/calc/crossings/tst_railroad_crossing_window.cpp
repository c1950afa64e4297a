// The railroad crossing window: the default crossing through the window in both units
// systems, the double-track factors and their "Graph" buttons, the two stress checks, and
// the input refusals with their messages.
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "calc/common/steel_pipe_selector.h"
#include "calc/crossings/crossing_design_point.h"
#include "calc/crossings/crossing_results_view.h"
#include "calc/crossings/railroad_crossing_description.h"
#include "calc/crossings/railroad_crossing_report.h"
#include "calc/crossings/crossing_window.h"
#include "framework/program_state.h"
#include "tests/calc/crossings/crossing_test_helpers.h"
#include "tests/support/junk_input.h"
#include "tests/support/test_main.h"
#include "tests/support/project_round.h"
#include "tests/support/test_program.h"

using crossings::CrossingWindow;

namespace {

// A pipe of the user's own, as the custom pipe window stores it.
void addCustomPipe(const TestProgram &p, int id, const QString &size, const QVariant &diameter, const QVariant &wall)
{
    p.execute(QStringLiteral("Plexor.mdb"),
              QStringLiteral("INSERT INTO Custom_Pipes (ID, Nominal_Pipe_Size, Outside_Diameter, Inside_Diameter, "
                             "Wall_Thickness, SMYS) VALUES (%1, '%2', %3, 1.0, %4, 35000)")
                  .arg(id)
                  .arg(size, diameter.isNull() ? QStringLiteral("NULL") : diameter.toString(),
                       wall.isNull() ? QStringLiteral("NULL") : wall.toString()));
}

// The distinct sizes of a line pipe table in the order of their first rows, as SQL finds them.
QStringList tableSizes(const TestProgram &p, const QString &table)
{
    return p.scalar(QStringLiteral("Plexor.mdb"),
                    QStringLiteral("SELECT group_concat(Nominal_Size, '|') FROM (SELECT Nominal_Size FROM %1 WHERE "
                                   "Nominal_Size IS NOT NULL GROUP BY Nominal_Size ORDER BY min(rowid))")
                        .arg(table))
        .toString()
        .split(QLatin1Char('|'));
}

} // namespace

class TestRailroadCrossingWindow : public QObject {
    Q_OBJECT

private slots:
    // The default crossing, worked by hand in tst_railroad_crossing_formulas: Barlow
    // 1000 x 12.75 / (2 x 0.25) = 25,500 psi against 0.72 x 42,000 = 30,240 psi; KHe 3,313,
    // Be 1.09, Ee 1.11, SHe 3,526 psi; Fi = 1.75 - 0.03 (6 - 5) = 1.72; one track, NH = NL = 1;
    // the radial stress -p = -1,000 psi.
    void defaultCrossing()
    {
        TestProgram program;
        CrossingWindow *w = openRailroad();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("API 1102 - Gas Vuzarizo Crossing Railroad (Revision: 10.0.0)"));
        QVERIFY(!w->pages()->isTabEnabled(2));
        click(w, "Command2");
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QVERIFY(w->pages()->isTabEnabled(2));
        QCOMPARE(w->pages()->currentIndex(), 2);
        QCOMPARE((QStringList{result(w, 0), result(w, 1), result(w, 2), result(w, 3), result(w, 4), result(w, 5), result(w, 6)}),
                 (QStringList{"25,500", "30,240", "3,313", "1.09", "1.11", "3,526", "1.72"}));
        QCOMPARE((QStringList{text(w, "Text4(0)"), text(w, "Text4(1)")}), (QStringList{"1.00", "1.00"}));
        QCOMPARE(result(w, 15), QStringLiteral("-1,000"));
        QCOMPARE((QStringList{w->grid()->cell(2, 2), w->grid()->cell(2, 3), w->grid()->cell(2, 4)}),
                 (QStringList{"25,500", "30,240", "PASS"}));
        QCOMPARE(w->grid()->cell(3, 2), result(w, 16));
        QVERIFY(w->graphButton(4)->isHidden());
        QVERIFY(w->graphButton(7)->isHidden());
        QVERIFY(!w->graphButton(3)->isHidden());
        const CrossingDesignPoint &p = crossingDesignPoint(program.state());
        QCOMPARE(p.CrossingTrackCount, 1);
        QCOMPARE(p.CrossingDiameter, 12.75);
    }

    // Two tracks: NH = 0.2 x 12.75 / 42 + 0.0375 x 6 + 0.825 = 1.1107, 1.11; at H 6 ft the
    // longitudinal factor is its 6-ft curve value 1.00.
    void twoTracks()
    {
        TestProgram program;
        CrossingWindow *w = openRailroad();
        apply(w, {"Text3(4)=2"});
        click(w, "Command2");
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE((QStringList{text(w, "Text4(0)"), text(w, "Text4(1)")}), (QStringList{"1.11", "1.00"}));
        QVERIFY(!w->graphButton(4)->isHidden());
        QVERIFY(!w->graphButton(7)->isHidden());
        QCOMPARE(crossingDesignPoint(program.state()).CrossingTrackCount, 2);
    }

    // GRI/Cornell with 1.40: 42,000 / 1.4 = 30,000 psi; API RP 1102 with F 0.72: 30,240 psi.
    void stressCheck()
    {
        TestProgram program;
        CrossingWindow *w = openRailroad();
        click(w, "Command2");
        QCOMPARE(result(w, 17), QStringLiteral("30,000"));
        click(w, "Option7");
        click(w, "Command2");
        QCOMPARE(result(w, 17), QStringLiteral("30,240"));
    }

    // Metric defaults as the boxes show them: 6.9 MPa truncates to 1,000 psi and 323.85 mm
    // is 12.75 in, 6.350 mm 0.25 in, so Barlow is 25,500 psi x 0.006894757 = 175.8 MPa.
    void metricDefaults()
    {
        TestProgram program(QStringLiteral("Metric"));
        CrossingWindow *w = openRailroad();
        click(w, "Command2");
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(result(w, 0), QStringLiteral("175.8"));
        QCOMPARE(w->grid()->cell(1, 1), QStringLiteral("Stress [MPa]"));
    }

    void checks_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("message"); // empty: the calculation completes

        // 1,000 x 12.75 / (2 x 42,000 x 0.72) = 0.2108 in required.
        QTest::newRow("49 CFR 192, 0.210") << "English" << QStringList{"Text1(2)=0.210"}
                                           << "Insufficent pipe wall thickness for given operating conditions. In "
                                              "accordance with CFR 192 minimum required wall thickness should be 0.211 "
                                              "[in.]. Currently wall thickness is 0.210 [in.].";
        QTest::newRow("49 CFR 192, 0.250") << "English" << QStringList{"Text1(2)=0.250"} << "";
        // 34.48 MPa truncates to 5,000 psi, 34.49 MPa to 5,002 psi; a thick strong wall
        // keeps 49 CFR 192 out of the way.
        const QStringList strong{"Text1(2)=20", "Text1(4)=551.58"};
        QTest::newRow("Metric p 34.48") << "Metric" << (QStringList{"Text1(0)=34.48"} + strong) << "";
        QTest::newRow("Metric p 34.49") << "Metric" << (QStringList{"Text1(0)=34.49"} + strong)
                                        << "Numerical value for operating pressure should be between 0 - 34.47 [MPa].    ";
        QTest::newRow("tw/D 0.01") << "English" << QStringList{"Text1(0)=500", "Text1(1)=20", "Text1(2)=0.2", "Text3(1)=22"}
                                   << "";
        QTest::newRow("tw/D 0.08") << "English" << QStringList{"Text1(1)=12.5", "Text1(2)=1.0"} << "";
        QTest::newRow("D 6.25, tw 0.082") << "English" << QStringList{"Text1(1)=6.25", "Text1(2)=0.082"}
                                          << "Pipe wall thickness can not be less then 2.03 [mm] for pipes with outside "
                                             "diameter less or equal 185.75 [mm] ";
        QTest::newRow("D 6.26, tw 0.082") << "English"
                                          << QStringList{"Text1(0)=500", "Text1(1)=6.26", "Text1(2)=0.082", "Text3(1)=8"}
                                          << "";
        QTest::newRow("H 6") << "English" << QStringList{"Text3(0)=6"} << "";
        QTest::newRow("H 14") << "English" << QStringList{"Text3(0)=14"} << "";
        // 1.8 m is 5.906 ft, under the 6 ft the railroad method starts at.
        QTest::newRow("Metric H 1.8") << "Metric" << QStringList{"Text3(0)=1.8"}
                                      << "Numerical value for pipe depth should be between 1.8 - 4.3 [m].  ";
        QTest::newRow("Bd = D") << "English" << QStringList{"Text3(1)=12.75"} << "";
        QTest::newRow("Bd = D + 6") << "English" << QStringList{"Text3(1)=18.75"} << "";
        QTest::newRow("Bd = D - 0.001") << "English" << QStringList{"Text3(1)=12.749"}
                                        << "Numerical value for bored diameter should be between D and D + 6 [in] .  ";
        // The method's check takes a whole number by half to even (0.5 is 0, refused); a count
        // of tracks is whole, so 1.5, which it would take as 2, is out of range.
        QTest::newRow("tracks 1.5") << "English" << QStringList{"Text3(4)=1.5"} << "Input value(s) out of range !";
        QTest::newRow("tracks 2") << "English" << QStringList{"Text3(4)=2"} << "";
        QTest::newRow("tracks 0.5") << "English" << QStringList{"Text3(4)=0.5"} << "Number of tracks can be 1 or 2!   ";
        QTest::newRow("tracks 3") << "English" << QStringList{"Text3(4)=3"} << "Number of tracks can be 1 or 2!   ";
        QTest::newRow("tracks 1e308") << "English" << QStringList{"Text3(4)=1e308"} << "Number of tracks can be 1 or 2!   ";
        // A zero design factor is a numeric fault.
        QTest::newRow("F 0") << "English" << QStringList{"Text1(5)=0"} << "Input value(s) out of range !";
    }
    void checks()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, steps);
        QFETCH(QString, message);
        TestProgram program(units);
        CrossingWindow *w = openRailroad();
        apply(w, steps);
        click(w, "Command2");
        checkCalculation(program, w, message);
    }

    // Two tracks compute; "1.5" tracks is no count and keeps its text; a count the method
    // refuses empties its box.
    void trackCountBox()
    {
        TestProgram program;
        CrossingWindow *w = openRailroad();
        apply(w, {"Text3(4)=2"});
        click(w, "Command2");
        QCOMPARE(text(w, "Text4(0)"), QStringLiteral("1.11"));
        apply(w, {"Text3(4)=1.5"});
        click(w, "Command2");
        QCOMPARE(program.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
        QCOMPARE(text(w, "Text3(4)"), QStringLiteral("1.5"));
        QCOMPARE(text(w, "Text4(0)"), QString());
        apply(w, {"Text3(4)=3"});
        click(w, "Command2");
        QCOMPARE(text(w, "Text3(4)"), QString());
        QCOMPARE(program.messages.messages.last().title, QStringLiteral("API 1102 Steel Vuzarizo Crossing Railroads"));
    }

    // A box holding no number: a beep, no message, the box emptied on its page.
    void notANumber()
    {
        TestProgram program;
        CrossingWindow *w = openRailroad();
        apply(w, {"Text3(0)=abc"});
        click(w, "Command2");
        QCOMPARE(program.messages.messages.size(), 0);
        QCOMPARE(w->pages()->currentIndex(), 1);
        QCOMPARE(text(w, "Text3(0)"), QString());
        QVERIFY(!w->pages()->isTabEnabled(2));
    }

    // Location class 3: design factor 0.50 and the GRI/Cornell safety factor 1.8, each
    // caption naming the class.
    void locationClass()
    {
        TestProgram program;
        CrossingWindow *w = openRailroad();
        QVERIFY(userPick(listNamed(w, "cboFFactor"), "3"));
        QCOMPARE(texts(w, {"Text1(5)", "Text6(0)", "Text6(1)", "Text6(2)"}), (QStringList{"0.50", "1.80", "1.80", "1.80"}));
        QCOMPARE(w->caption(crossings::RrSafetyFactorRow + 1)->text(),
                 QStringLiteral("Safety Factor for Girth Welds - Location Class 3"));
    }

    // Save and reopen: the options, the track count and the stored surface pressure of
    // "Other" come back; the API 1102 check stores no safety factor, and the hidden boxes
    // show the class's defaults; the results page is locked again, its boxes empty.
    void saveAndReopen()
    {
        TestProgram program;
        CrossingWindow *w = openRailroad();
        fillHeader(w, QStringLiteral("Spur 4"), QStringLiteral("Yard"));
        apply(w, {"Text3(4)=2", "click:Option2", "Text3(5)=20.5", "click:Option7"});
        click(w, "Command2");
        click(w, "Command3");
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(program.scalar("Projects.mdb", "SELECT form_id || '|' || table_name FROM projects").toString(),
                 QStringLiteral("frmGas_Railroad|api_1102_gas_railroad"));
        QCOMPARE(program.scalar("Projects.mdb", "SELECT Rail_Loading FROM api_1102_gas_railroad").toInt(), 2);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT safety_factor_applied FROM api_1102_gas_railroad").toInt(), 2);
        QVERIFY(program.scalar("Projects.mdb", "SELECT sf_1 FROM api_1102_gas_railroad").isNull());
        QCOMPARE(program.scalar("Projects.mdb", "SELECT pipe_standard FROM api_1102_gas_railroad").toInt(), 1);
        closeWindow(QStringLiteral("frmGas_Railroad"));

        w = qobject_cast<CrossingWindow *>(openProject(QStringLiteral("frmGas_Railroad"), QStringLiteral("Spur 4")));
        QVERIFY(w);
        QVERIFY(w->methodOption(2)->isChecked());
        QVERIFY(w->methodOption(7)->isChecked());
        QCOMPARE(text(w, "Text3(5)"), QStringLiteral("20.500"));
        QCOMPARE(text(w, "Text3(4)"), QStringLiteral("2.0"));
        QCOMPARE(text(w, "Text6(0)"), QStringLiteral("1.40"));
        QVERIFY(!w->pages()->isTabEnabled(2));
        QCOMPARE(result(w, 0), QString());
    }

    // The check grid keeps no result with the project: reopened into the window that judged
    // the crossing, or into a fresh one, its headings stand in the window's units and its
    // four checks are empty until Calculate judges them again.
    void checkGridAfterReopen()
    {
        TestProgram program;
        CrossingWindow *w = openRailroad();
        fillHeader(w, QStringLiteral("Spur 5"), QStringLiteral("Yard"));
        click(w, "Command2");
        click(w, "Command3");
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(w->grid()->cell(2, 4), QStringLiteral("PASS"));
        const auto judgedNothing = [](CrossingWindow *reopened) {
            QCOMPARE(reopened->grid()->cell(1, 1), QStringLiteral("Stress [psi]"));
            QCOMPARE(reopened->grid()->cell(2, 1), QStringLiteral("Barlow Stress"));
            for (int r = 2; r <= 5; ++r)
                for (int c = 2; c <= 4; ++c)
                    QCOMPARE(reopened->grid()->cell(r, c), QString());
        };
        w = qobject_cast<CrossingWindow *>(openProject(QStringLiteral("frmGas_Railroad"), QStringLiteral("Spur 5")));
        QVERIFY(w);
        judgedNothing(w);
        closeWindow(QStringLiteral("frmGas_Railroad"));
        w = qobject_cast<CrossingWindow *>(openProject(QStringLiteral("frmGas_Railroad"), QStringLiteral("Spur 5")));
        QVERIFY(w);
        judgedNothing(w);
    }

    // The size list is built at opening from the tables API6a, API6b and API, each table's
    // sizes once in the order of their first rows, then the user's own sizes: a new size
    // once, a standard size text a second time; a pipe without a wall offers nothing.
    void pipeSizesFromTables()
    {
        TestProgram program;
        addCustomPipe(program, 1, QStringLiteral("C 1"), 7.0, 0.3);
        addCustomPipe(program, 2, QStringLiteral("C 1"), 7.0, 0.35);
        addCustomPipe(program, 3, QStringLiteral(" 16"), 16.1, 0.777);
        addCustomPipe(program, 4, QStringLiteral("C 2"), 8.0, QVariant());
        CrossingWindow *w = openRailroad();
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        const QStringList standard = tableSizes(program, "API6a") + tableSizes(program, "API6b") + tableSizes(program, "API");
        QCOMPARE(entries(listNamed(w, "APICombo1")), standard + (QStringList{"C 1", " 16"}));

        // A custom size lists its own walls; its last row gives the diameter.
        QVERIFY(userPick(listNamed(w, "APICombo1"), "C 1"));
        QCOMPARE(entries(listNamed(w, "APICombo2")), (QStringList{"0.300", "0.350"}));
        QCOMPARE(text(w, "Text1(1)"), QStringLiteral("7.00"));
        // A standard size with a custom pipe of the same text: the custom wall comes last and
        // its diameter wins.
        QVERIFY(userPick(listNamed(w, "APICombo1"), " 16"));
        QCOMPARE(entries(listNamed(w, "APICombo2")).last(), QStringLiteral("0.777"));
        QCOMPARE(text(w, "Text1(1)"), QStringLiteral("16.10"));
    }

    // A pipe of the user's own that cannot be is checked as a typed one: picked, it computes
    // nothing and says why (the method's own tw/D range first, else the values out of range).
    // A sound one computes, bored 2 in. wider than it.
    void customPipesThatCannotBe_data()
    {
        QTest::addColumn<QVariant>("diameter");
        QTest::addColumn<QVariant>("wall");
        QTest::addColumn<bool>("sound");
        QTest::newRow("sound pipe") << QVariant(7.0) << QVariant(0.3) << true;
        // D/t = 7 / 3.5 = 2: no bore left.
        QTest::newRow("wall of half the diameter") << QVariant(7.0) << QVariant(3.5) << false;
        QTest::newRow("wall above the diameter") << QVariant(7.0) << QVariant(8.0) << false;
        QTest::newRow("negative wall") << QVariant(7.0) << QVariant(-1.0) << false;
        QTest::newRow("no diameter") << QVariant(0.0) << QVariant(0.3) << false;
    }
    void customPipesThatCannotBe()
    {
        QFETCH(QVariant, diameter);
        QFETCH(QVariant, wall);
        QFETCH(bool, sound);
        TestProgram program;
        addCustomPipe(program, 1, QStringLiteral("C 1"), diameter, wall);
        CrossingWindow *w = openRailroad();
        QVERIFY(userPick(listNamed(w, "APICombo1"), "C 1"));
        QVERIFY(userPick(listNamed(w, "APICombo2"), entries(listNamed(w, "APICombo2")).value(0)));
        named(w, QStringLiteral("Text3(1)"))->setText(QStringLiteral("9"));
        program.messages.clear();
        click(w, "Command2");
        QCOMPARE(program.messages.messages.isEmpty(), sound);
        QCOMPARE(result(w, 0).isEmpty(), !sound);
    }

    // Without "Plexor.mdb" the picker says so once and lists nothing; the window computes.
    void missingReferenceDatabase()
    {
        TestProgram program;
        QVERIFY(QFile::remove(program.path(QStringLiteral("Plexor.mdb"))));
        CrossingWindow *w = openRailroad();
        QVERIFY(w);
        QCOMPARE(program.messages.messages.size(), 1);
        QCOMPARE(listNamed(w, "APICombo1")->count(), 0);
        program.messages.clear();
        click(w, "Command2");
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(result(w, 0), QStringLiteral("25,500"));
    }

    // An unreadable Custom_Pipes: one message, the standard sizes listed.
    void unreadableCustomPipes()
    {
        TestProgram program;
        QVERIFY(program.damageStore(QStringLiteral("Plexor.mdb"), QStringLiteral("drop"), QStringLiteral("Custom_Pipes")));
        CrossingWindow *w = openRailroad();
        QCOMPARE(program.messages.messages.size(), 1);
        QCOMPARE(entries(listNamed(w, "APICombo1")),
                 tableSizes(program, "API6a") + tableSizes(program, "API6b") + tableSizes(program, "API"));
    }

    void report_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("corner");
        QTest::newRow("English") << "English" << "Stress [psi]";
        QTest::newRow("Metric") << "Metric" << "Stress [MPa]";
    }
    // The report prints the window's captions and texts, the options as texts, the results
    // with the double-track factors among the cyclic stresses, and the grid cell by cell.
    void report()
    {
        QFETCH(QString, units);
        TestProgram program(units);
        CrossingWindow *w = openRailroad();
        fillHeader(w, QStringLiteral("Spur 4"), QStringLiteral("Yard"));
        click(w, "Option7");
        click(w, "Command2");
        QCOMPARE(program.messages.messages.size(), 0);
        const report::Report r = crossings::fillRailroadCrossingReport(*w);
        QCOMPARE(r.layout().name, QStringLiteral("rptGasRailroad"));
        QCOMPARE(r.layout().items.size(), 140);
        QCOMPARE(r.tag(), QStringLiteral("Gas Vuzarizo Crossing Railroad"));
        QCOMPARE(r.text(131), QStringLiteral("API 1102 - Gas Vuzarizo Crossing Railroad"));
        QCOMPARE(r.text(132), QStringLiteral("Spur 4"));
        QCOMPARE(r.text(135), QStringLiteral("Notes: MAOP review"));
        QCOMPARE(r.text(136), QStringLiteral("Reference: API RP 1102 \"Steel Vuzarizos Crossing Railroads and Highways\""));
        QCOMPARE(r.text(139), QStringLiteral("Revision:10.0.0"));
        QCOMPARE(r.text(44), QStringLiteral("PIPE AND OPERATIONAL DATA:"));
        QCOMPARE(r.text(70), QStringLiteral("RESULTS"));
        QTEST(r.text(111), "corner");
        // Inputs: location class, pipe class, soil; the track count, the rail loading and
        // the stress check as texts.
        QCOMPARE((QStringList{r.text(18), r.text(19)}), (QStringList{"Location Class", "1"}));
        QCOMPARE((QStringList{r.text(36), r.text(37)}), (QStringList{"Pipe Class:", "API 5L  Seamless"}));
        QCOMPARE((QStringList{r.text(46), r.text(47)}),
                 (QStringList{"Soil Type:", "Soft to medium clays and silts with high plasticities"}));
        QCOMPARE((QStringList{r.text(58), r.text(65)}), (QStringList{w->caption(crossings::RrTracksRow)->text(), text(w, "Text3(4)")}));
        QCOMPARE((QStringList{r.text(59), r.text(66)}), (QStringList{"Rail Loading:", "Cooper E - 80"}));
        QCOMPARE((QStringList{r.text(60), r.text(67)}), (QStringList{w->caption(crossings::RrSurfacePressureRow)->text(), text(w, "Text3(5)")}));
        QCOMPARE((QStringList{r.text(68), r.text(69)}), (QStringList{"Safety Factor Applied:", "API 1102 Procedure"}));
        // Results: the eighth line is the circumferential double-track factor, the last the
        // allowable effective stress; Text9(18) and Text9(19) are not printed.
        QCOMPARE((QStringList{r.text(71), r.text(72)}), (QStringList{w->caption(crossings::railroadResultRow(0))->text(), result(w, 0)}));
        QCOMPARE((QStringList{r.text(85), r.text(86)}),
                 (QStringList{"Railroad Double Track Factor for Circumferential Stress", "1.00"}));
        QCOMPARE((QStringList{r.text(109), r.text(110)}), (QStringList{w->caption(crossings::railroadResultRow(17))->text(), result(w, 17)}));
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 3; ++col)
                QCOMPARE(r.text(119 + row * 3 + col), w->grid()->cell(row + 2, col + 2));
        QCOMPARE(r.text(121), QStringLiteral("PASS"));
    }

    // "User defined" soil comes back with the moduli typed; an ASTM class comes back with
    // its standard, into a window that had results, which are emptied. A record without the
    // standard knows an ASTM class by a position of 5 or more.
    void reopenSoilAndStandardPipe()
    {
        TestProgram program;
        CrossingWindow *w = openRailroad();
        QVERIFY(userPick(listNamed(w, "cboSoil"), "User defined"));
        click(w, "OptionASTM");
        QVERIFY(userPick(listNamed(w, "cboEFactor"), "ASTM A106  Seamless"));
        apply(w, {"Text2(3)=0.7", "Text2(4)=7", "Text1(0)=1000", "Text1(1)=12.75", "Text1(2)=0.3",
                  "Text1(3)=ASTM A106 Grade B", "Text1(4)=35000"});
        fillHeader(w, QStringLiteral("Spur 5"), QStringLiteral("Yard"));
        click(w, "Command2");
        click(w, "Command3");
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(program.scalar("Projects.mdb", "SELECT pipe_standard FROM api_1102_gas_railroad").toInt(), 2);
        click(w, "OptionAPI");
        QVERIFY(userPick(listNamed(w, "cboSoil"), "Loose sands and gravels"));
        apply(w, {"Text1(0)=1000", "Text1(1)=12.75", "Text1(2)=0.25", "Text1(3)=X42", "Text1(4)=42000"});
        click(w, "Command2");
        QVERIFY(w->pages()->isTabEnabled(2));

        openProject(QStringLiteral("frmGas_Railroad"), QStringLiteral("Spur 5"));
        QCOMPARE(listNamed(w, "cboSoil")->currentText(), QStringLiteral("User defined"));
        QCOMPARE(texts(w, {"Text2(3)", "Text2(4)"}), (QStringList{"0.7", "7.0"}));
        QVERIFY(w->selector()->standardOption()->isChecked());
        QCOMPARE(listNamed(w, "cboEFactor")->currentText(), QStringLiteral("ASTM A106  Seamless"));
        QCOMPARE(text(w, "Text1(3)"), QStringLiteral("ASTM A106 Grade B"));
        QCOMPARE(result(w, 0), QString());
        QCOMPARE(w->grid()->cell(2, 2), QString());
        QVERIFY(!w->pages()->isTabEnabled(2));

        program.execute("Projects.mdb", "UPDATE api_1102_gas_railroad SET pipe_standard = NULL, cbo_pipe_class = 8");
        openProject(QStringLiteral("frmGas_Railroad"), QStringLiteral("Spur 5"));
        QCOMPARE(listNamed(w, "cboEFactor")->currentText(), QStringLiteral("ASTM A333  Seamless"));
        program.execute("Projects.mdb", "UPDATE api_1102_gas_railroad SET cbo_pipe_class = 4");
        openProject(QStringLiteral("frmGas_Railroad"), QStringLiteral("Spur 5"));
        QVERIFY(w->selector()->lineOption()->isChecked());
        QCOMPARE(listNamed(w, "cboEFactor")->currentText(), QStringLiteral("API 5L  Furnace Butt Welded"));
    }
    void junkInEveryBox_data()
    {
        QTest::addColumn<QString>("units");
        QTest::newRow("English") << "English";
        QTest::newRow("Metric") << "Metric";
    }
    // Junk, blanks, zero, negatives and absurd magnitudes in every input box, after a
    // sound calculation: at most one message or a beep, never "inf" or "nan" in a box, and
    // a design point of finite numbers.
    void junkInEveryBox()
    {
        QFETCH(QString, units);
        TestProgram program(units);
        CrossingWindow *w = openRailroad();
        QList<int> inputs;
        for (const BoxSpec &b : w->spec().boxes)
            if (!b.result && b.rowKind == RowKind::Value && b.index != crossings::RrGradeRow)
                inputs << b.index;
        QList<int> outputs = w->spec().resultBoxes;
        QMap<int, QString> defaults;
        for (int row : inputs)
            defaults[row] = w->box(row)->text();
        for (int row : inputs)
            for (const QString &junk : junkTexts) {
                const QString where = QStringLiteral("%1 = \"%2\"").arg(w->box(row)->objectName(), junk);
                for (auto it = defaults.cbegin(); it != defaults.cend(); ++it)
                    w->box(it.key())->setText(it.value());
                program.messages.clear();
                w->box(row)->setText(junk);
                click(w, "Command2");
                QVERIFY2(program.messages.messages.size() <= 1, qPrintable(where));
                for (int out : outputs)
                    QVERIFY2(!showsNoNumber(w->box(out)->text()), qPrintable(where + ": " + w->box(out)->text()));
                for (int in : inputs)
                    QVERIFY2(!showsNoNumber(w->box(in)->text()), qPrintable(where + ": " + w->box(in)->text()));
                const CrossingDesignPoint &p = crossingDesignPoint(program.state());
                for (double v : {p.CrossingTwOverD, p.CrossingEPrime, p.CrossingHOverBd, p.CrossingBdOverD, p.CrossingDepth,
                                 p.CrossingEr, p.CrossingDiameter})
                    QVERIFY2(std::isfinite(v), qPrintable(where));
            }
    }

    // The date box takes a date or nothing: a non-date is refused on the first page.
    void dateBox()
    {
        TestProgram program;
        CrossingWindow *w = openRailroad();
        w->headerBox(2)->setText(QStringLiteral("not a date"));
        click(w, "Command2");
        QVERIFY(!w->pages()->isTabEnabled(2));
        QCOMPARE(result(w, 0), QString());
        QCOMPARE(w->pages()->currentIndex(), 0);
    }
};

PLEXOR_TEST(TestRailroadCrossingWindow)
#include "tst_railroad_crossing_window.moc"
