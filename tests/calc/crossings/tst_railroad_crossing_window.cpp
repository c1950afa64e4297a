// The railroad crossing window: the default crossing through the window in both units
// systems, the double-track factors and their "Graph" buttons, the two stress checks, and
// the input refusals with their messages.
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "calc/crossings/crossing_design_point.h"
#include "calc/crossings/crossing_results_view.h"
#include "calc/crossings/railroad_crossing_description.h"
#include "calc/crossings/railroad_crossing_window.h"
#include "framework/program_state.h"
#include "tests/calc/crossings/highway_test_helpers.h"
#include "tests/support/test_main.h"
#include "tests/support/project_round.h"
#include "tests/support/test_program.h"

using crossings::RailroadCrossingWindow;

namespace {

RailroadCrossingWindow *openRailroad()
{
    return qobject_cast<RailroadCrossingWindow *>(showCalculator(QStringLiteral("frmGas_Railroad")));
}

QString result(QWidget *w, int i) { return text(w, QStringLiteral("Text9(%1)").arg(i)); }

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
        RailroadCrossingWindow *w = openRailroad();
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
        RailroadCrossingWindow *w = openRailroad();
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
        RailroadCrossingWindow *w = openRailroad();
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
        RailroadCrossingWindow *w = openRailroad();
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
        // A whole number of tracks by half to even: 1.5 is 2, 0.5 is 0.
        QTest::newRow("tracks 1.5") << "English" << QStringList{"Text3(4)=1.5"} << "";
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
        RailroadCrossingWindow *w = openRailroad();
        apply(w, steps);
        click(w, "Command2");
        if (message.isEmpty()) {
            QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
            QVERIFY(w->pages()->isTabEnabled(2));
            QVERIFY(!result(w, 16).isEmpty());
            return;
        }
        QCOMPARE(program.messages.messages.size(), 1);
        QCOMPARE(program.messages.lastText(), message);
        QVERIFY(!w->pages()->isTabEnabled(2));
    }

    // "1.5" tracks is taken as two; a count refused empties its box.
    void trackCountBox()
    {
        TestProgram program;
        RailroadCrossingWindow *w = openRailroad();
        apply(w, {"Text3(4)=1.5"});
        click(w, "Command2");
        QCOMPARE(text(w, "Text4(0)"), QStringLiteral("1.11"));
        apply(w, {"Text3(4)=3"});
        click(w, "Command2");
        QCOMPARE(text(w, "Text3(4)"), QString());
        QCOMPARE(program.messages.messages.last().title, QStringLiteral("API 1102 Steel Vuzarizo Crossing Railroads"));
    }

    // A box holding no number: a beep, no message, the box emptied on its page.
    void notANumber()
    {
        TestProgram program;
        RailroadCrossingWindow *w = openRailroad();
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
        RailroadCrossingWindow *w = openRailroad();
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
        RailroadCrossingWindow *w = openRailroad();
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

        w = qobject_cast<RailroadCrossingWindow *>(openProject(QStringLiteral("frmGas_Railroad"), QStringLiteral("Spur 4")));
        QVERIFY(w);
        QVERIFY(w->methodOption(2)->isChecked());
        QVERIFY(w->methodOption(7)->isChecked());
        QCOMPARE(text(w, "Text3(5)"), QStringLiteral("20.500"));
        QCOMPARE(text(w, "Text3(4)"), QStringLiteral("2.0"));
        QCOMPARE(text(w, "Text6(0)"), QStringLiteral("1.40"));
        QVERIFY(!w->pages()->isTabEnabled(2));
        QCOMPARE(result(w, 0), QString());
    }
};

PLEXOR_TEST(TestRailroadCrossingWindow)
#include "tst_railroad_crossing_window.moc"
