// The railroad crossing's input checks as "Calculate" runs them: each input read in the
// method's order, its range and the wall rules, the Metric conversions of its rows and the
// refusal each case ends with, as the window shows it.
#include <QTabWidget>
#include <QtTest>
#include <cmath>

#include "calc/crossings/crossing_design_point.h"
#include "tests/calc/crossings/crossing_test_helpers.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"

using crossings::CrossingWindow;

namespace {

// The boxes in the order the checks read them, the project date first.
const QStringList checkedBoxes{"Text5(2)", "Text2(0)", "Text2(1)", "Text2(2)", "Text1(0)", "Text8",    "Text1(1)",
                               "Text1(2)", "Text1(4)", "Text1(5)", "Text1(6)", "Text1(7)", "Text2(3)", "Text2(4)",
                               "Text2(5)", "Text3(0)", "Text3(1)", "Text3(2)", "Text3(3)", "Text3(4)", "Text3(5)",
                               "Text6(0)", "Text6(1)", "Text6(2)"};

// The window's defaults as typed in full, English or Metric, from Text2(0) on.
QStringList typedDefaults(bool metric)
{
    const QList<double> english{30000, 0.3, 6.5e-6, 1000, 60, 12.75, 0.25, 42000, 0.72, 1, 1, 0.2, 5, 120,
                                6, 14.8, 60, 0, 1, 13.9, 1.4, 1.4, 1.4};
    const QList<double> metricValues{207000, 0.3, 0.0000117, 6.894757, 28 / 1.8, 323.85, 6.35, 289.579794, 0.72, 1, 1,
                                     1.3789514, 34.473785, 18.85044, 1.8288, 375.92, 28 / 1.8, 0, 1, 0.0958371223,
                                     1.4, 1.4, 1.4};
    const QList<double> &v = metric ? metricValues : english;
    QStringList steps;
    for (int i = 0; i < v.size(); ++i)
        steps << checkedBoxes[i + 1] + QLatin1Char('=') + QString::number(v[i], 'g', 17);
    return steps;
}

CrossingWindow *openWithDefaultsTyped(bool metric)
{
    CrossingWindow *w = openRailroad();
    apply(w, typedDefaults(metric));
    return w;
}

// How a refusal shows in the window.
enum Refusal {
    Passes,     // no message, no beep: the results page shows the results
    OutOfRange, // the message (exclamation, "Vuzarizo Plexor"), then a beep; the box's page, the focus in the box
    WallRule,   // the message (critical, the window's title); the pipe page, the focus on the tabs
    TrackCount, // the message (exclamation, its own title), no beep; the box emptied and focused
    NotANumber, // a beep and no message; the box's page, the box emptied and focused
    Fault,      // the out-of-range message of a numeric fault or an input outside its domain
};

} // namespace

class TestRailroadCrossingInputs : public QObject {
    Q_OBJECT

private slots:
    // The defaults pass, converted: Metric 6.894757 MPa is 1,000 psi (truncated), 289.579794 MPa
    // is 42,000 psi, 1.3789514 MPa is 0.2 ksi and 34.473785 MPa 5.0 ksi, 18.85044 kN/m³ is
    // 120 lb/ft³, 1.8288 m is 6 ft, 375.92 mm is 14.8 in, 15.56 °C is 60 °F, and 0.0000117 per °C
    // is 0.0000065 per °F. The seamless line pipe takes the weld kind "ERW": its longitudinal
    // welds' endurance limit at X42 is 21,000 psi, over the safety factor 1.4 15,000 psi
    // (103.4 MPa at 0.006894757 MPa per psi).
    void defaultsPass_data()
    {
        QTest::addColumn<bool>("metric");
        QTest::addColumn<QString>("longitudinalWelds");
        QTest::newRow("English") << false << "15,000";
        QTest::newRow("Metric") << true << "103.4";
    }
    void defaultsPass()
    {
        QFETCH(bool, metric);
        TestProgram program(metric ? QStringLiteral("Metric") : QStringLiteral("English"));
        CrossingWindow *w = openWithDefaultsTyped(metric);
        click(w, "Command2");
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(program.messages.beeps, 0);
        const UnitSystem units = metric ? UnitSystem::Metric : UnitSystem::English;
        const auto working = [w, units](const char *id) {
            const BoxSpec *row = w->spec().row(QLatin1String(id));
            const QString typed = w->box(row->index)->text();
            return row->quantity.working(QLocale::system().toDouble(typed), units);
        };
        QCOMPARE(working("pressure"), 1000.0);
        QCOMPARE(working("smys"), 42000.0);
        QCOMPARE(working("soilReaction"), 0.2);
        QCOMPARE(working("resilientModulus"), 5.0);
        QCOMPARE(working("soilUnitWeight"), 120.0);
        QCOMPARE(working("depth"), 6.0);
        QCOMPARE(working("boredDiameter"), 14.8);
        QCOMPARE(working("outsideDiameter"), 12.75);
        QCOMPARE(working("wallThickness"), 0.25);
        QVERIFY(std::abs(working("operatingTemperature") - 60) < 1e-9);
        QVERIFY(std::abs(working("thermalExpansion") - 6.5e-6) < 1e-18);
        // 207,000 MPa / 6.894757 = 30,022.8 ksi, not rounded.
        QVERIFY(std::abs(working("youngsModulus") - (metric ? 30022.8 : 30000)) < 0.05);
        QCOMPARE(crossingDesignPoint(program.state()).CrossingTrackCount, 1);
        QTEST(result(w, 19), "longitudinalWelds");
    }

    // Each case changes the typed defaults ("box=value", P 100 psi where the wall rule would
    // otherwise speak first) and ends with a pass or with the refusal of its box.
    void cases_data()
    {
        QTest::addColumn<bool>("metric");
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<int>("refusal");
        QTest::addColumn<QString>("box"); // the box refused, where the refusal names one
        QTest::addColumn<QString>("message");
        const QString cfr = QStringLiteral("Insufficent pipe wall thickness for given operating conditions. In accordance "
                                           "with CFR 192 minimum required wall thickness should be 0.211 [in.]. Currently "
                                           "wall thickness is 0.210 [in.].");
        const QString ratio = QStringLiteral("Numerical value for pipe wall thickness/outside pipe diameter ratio (tw/D)  "
                                             "should be between 0.01 and 0.08!  ");
        const QString minimum = QStringLiteral("Pipe wall thickness can not be less then 2.03 [mm] for pipes with outside "
                                               "diameter less or equal 185.75 [mm] ");
        const QString maximum = QStringLiteral("Maximum pipe wall thickness can not be greater then 39.7 [mm] for pipes "
                                               "with outside diameter equal or greater then 355.6 [mm]. ");
        const QString depthFt = QStringLiteral("Numerical value for pipe depth should be between 6 - 14 [ft].  ");
        const QString bored = QStringLiteral("Numerical value for bored diameter should be between D and D + 6 [in] .  ");
        const QString trackCount = QStringLiteral("Number of tracks can be 1 or 2!   ");
        const QString fault = QStringLiteral("Input value(s) out of range !");
        // 1,000 × 12.75 / (2 × 42,000 × 0.72) = 0.2108 > 0.210.
        QTest::newRow("wall 0.210") << false << QStringList{"Text1(2)=0.210"} << int(WallRule) << "Text1(2)" << cfr;
        QTest::newRow("wall 0.250") << false << QStringList{"Text1(2)=0.250"} << int(Passes) << "" << "";
        // 34.48 / 0.006894757 = 5,000.9 → 5,000 psi; 34.49 → 5,002.3 → 5,002 psi. At 5,000 psi the
        // wall takes SMYS 551.58 MPa (80,000 psi) and 16.2 mm (0.638 in) to pass 49 CFR 192:
        // 5,000 × 12.75 / (2 × 80,000 × 0.72) = 0.553 in.
        QTest::newRow("Metric 34.48 MPa") << true << QStringList{"Text1(0)=34.48", "Text1(2)=16.2", "Text1(4)=551.58"}
                                          << int(Passes) << "" << "";
        QTest::newRow("Metric 34.49 MPa")
            << true << QStringList{"Text1(0)=34.49"} << int(OutOfRange) << "Text1(0)"
            << "Numerical value for operating pressure should be between 0 - 34.47 [MPa].    ";
        QTest::newRow("tw/D 0.01") << false << QStringList{"Text1(0)=100", "Text1(1)=10", "Text1(2)=0.1", "Text3(1)=14"}
                                   << int(Passes) << "" << "";
        QTest::newRow("tw/D 0.08") << false << QStringList{"Text1(0)=100", "Text1(1)=10", "Text1(2)=0.8", "Text3(1)=14"}
                                   << int(Passes) << "" << "";
        QTest::newRow("tw/D 0.1") << false << QStringList{"Text1(0)=100", "Text1(1)=16", "Text1(2)=1.6", "Text3(1)=18"}
                                  << int(WallRule) << "Text1(2)" << ratio;
        QTest::newRow("D 6.25, tw 0.082") << false
                                          << QStringList{"Text1(0)=100", "Text1(1)=6.25", "Text1(2)=0.082", "Text3(1)=8"}
                                          << int(WallRule) << "Text1(2)" << minimum;
        QTest::newRow("D 6.26, tw 0.082") << false
                                          << QStringList{"Text1(0)=100", "Text1(1)=6.26", "Text1(2)=0.082", "Text3(1)=8"}
                                          << int(Passes) << "" << "";
        QTest::newRow("D 20, tw 1.563") << false
                                        << QStringList{"Text1(0)=100", "Text1(1)=20", "Text1(2)=1.563", "Text3(1)=22"}
                                        << int(WallRule) << "Text1(2)" << maximum;
        QTest::newRow("D 1,100 mm")
            << true << QStringList{"Text1(1)=1100"} << int(OutOfRange) << "Text1(1)"
            << "Numerical value for outside pipe diameter should be between 2 - 42 [in].  ";
        QTest::newRow("H 6 ft") << false << QStringList{"Text3(0)=6"} << int(Passes) << "" << "";
        QTest::newRow("H 14 ft") << false << QStringList{"Text3(0)=14"} << int(Passes) << "" << "";
        QTest::newRow("H 5.99 ft") << false << QStringList{"Text3(0)=5.99"} << int(OutOfRange) << "Text3(0)" << depthFt;
        QTest::newRow("H 1.8 m") << true << QStringList{"Text3(0)=1.8"} << int(OutOfRange) << "Text3(0)"
                                 << "Numerical value for pipe depth should be between 1.8 - 4.3 [m].  ";
        QTest::newRow("Bd = D") << false << QStringList{"Text3(1)=12.75"} << int(Passes) << "" << "";
        QTest::newRow("Bd = D + 6") << false << QStringList{"Text3(1)=18.75"} << int(Passes) << "" << "";
        QTest::newRow("Bd = D - 0.001") << false << QStringList{"Text3(1)=12.749"} << int(OutOfRange) << "Text3(1)"
                                        << bored;
        QTest::newRow("T1 500 °F")
            << false << QStringList{"Text3(2)=500"} << int(OutOfRange) << "Text3(2)"
            << QStringLiteral("Numerical value for operating temperature should be between -20 and 450 [") + QChar(0xB0)
                   + QStringLiteral("F] . ");
        // A line crosses whole tracks: 1.5 passes the method's rounded check of 1 or 2, and the
        // count's domain refuses it.
        QTest::newRow("tracks 1.5") << false << QStringList{"Text3(4)=1.5"} << int(Fault) << "Text3(4)" << fault;
        QTest::newRow("tracks 2") << false << QStringList{"Text3(4)=2"} << int(Passes) << "" << "";
        QTest::newRow("tracks 0.5") << false << QStringList{"Text3(4)=0.5"} << int(TrackCount) << "Text3(4)"
                                    << trackCount;
        QTest::newRow("tracks 3") << false << QStringList{"Text3(4)=3"} << int(TrackCount) << "Text3(4)" << trackCount;
        QTest::newRow("tracks 1e300") << false << QStringList{"Text3(4)=1e300"} << int(TrackCount) << "Text3(4)"
                                      << trackCount;
        QTest::newRow("joint factor not a number") << false << QStringList{"Text1(6)=none"} << int(NotANumber)
                                                   << "Text1(6)" << "";
        QTest::newRow("date not a date") << false << QStringList{"Text5(2)=none"} << int(NotANumber) << "Text5(2)"
                                         << "";
        QTest::newRow("girth safety factor empty") << false << QStringList{"Text6(1)=none"} << int(NotANumber)
                                                   << "Text6(1)" << "";
        QTest::newRow("girth safety factor empty, API 1102") << false << QStringList{"Text6(1)=none", "click:Option7"}
                                                             << int(Passes) << "" << "";
        QTest::newRow("design factor 0") << false << QStringList{"Text1(5)=0"} << int(Fault) << "" << fault;
        QTest::newRow("temperature factor -1") << false << QStringList{"Text1(7)=-1"} << int(Fault) << "" << fault;
        QTest::newRow("safety factor 0") << false << QStringList{"Text6(0)=0"} << int(Fault) << "" << fault;
        QTest::newRow("Metric pressure 1e308") << true << QStringList{"Text1(0)=1e308"} << int(Fault) << "" << fault;
    }
    void cases()
    {
        QFETCH(bool, metric);
        QFETCH(QStringList, changes);
        QFETCH(int, refusal);
        QFETCH(QString, box);
        QFETCH(QString, message);
        TestProgram program(metric ? QStringLiteral("Metric") : QStringLiteral("English"));
        CrossingWindow *w = openWithDefaultsTyped(metric);
        apply(w, changes);
        const QString typed = box.isEmpty() ? QString() : text(w, box);
        EventLog log;
        click(w, "Command2");
        const bool computed = w->pages()->isTabEnabled(2);
        switch (Refusal(refusal)) {
        case Passes:
            checkCalculation(program, w, {});
            return;
        case OutOfRange:
            QCOMPARE(log.events, (QStringList{"message", "beep"}));
            QCOMPARE(program.messages.messages.last().icon, platform::Icon::Exclamation);
            QCOMPARE(program.messages.messages.last().title, QStringLiteral("Vuzarizo Plexor"));
            QCOMPARE(text(w, box), typed);
            break;
        case WallRule:
            QCOMPARE(log.events.last(), QStringLiteral("message"));
            QCOMPARE(program.messages.messages.last().icon, platform::Icon::Critical);
            QCOMPARE(program.messages.messages.last().title, QStringLiteral("API 1102 - Gas Vuzarizo Crossing Railroad"));
            QCOMPARE(w->pages()->currentIndex(), 0);
            QCOMPARE(text(w, box), typed);
            break;
        case TrackCount:
            QCOMPARE(log.events, QStringList{"message"});
            QCOMPARE(program.messages.messages.last().title, QStringLiteral("API 1102 Steel Vuzarizo Crossing Railroads"));
            QCOMPARE(text(w, box), QString());
            break;
        case NotANumber:
            QCOMPARE(log.events, QStringList{"beep"});
            QCOMPARE(text(w, box), QString());
            break;
        case Fault:
            QCOMPARE(log.events, QStringList{"message"});
            // An input outside its domain keeps its text.
            if (!box.isEmpty())
                QCOMPARE(text(w, box), typed);
            break;
        }
        QCOMPARE(program.messages.lastText(), message);
        QVERIFY(!computed);
        if (refusal == OutOfRange || refusal == TrackCount || refusal == NotANumber) {
            QCOMPARE(w->pages()->currentIndex(), crossingPageOf(box));
            QCOMPARE(w->focusWidget(), static_cast<QWidget *>(named(w, box)));
        }
    }

    // How each refusal is shown: the title, the beep before the message, the page.
    void refusalsAsShown()
    {
        TestProgram program;
        CrossingWindow *w = openWithDefaultsTyped(false);
        {
            apply(w, {"Text1(2)=0.210"});
            EventLog log;
            click(w, "Command2");
            QCOMPARE(program.messages.messages.last().title, QStringLiteral("API 1102 - Gas Vuzarizo Crossing Railroad"));
            QCOMPARE(log.events, (QStringList{"beep", "message"}));
            QCOMPARE(w->pages()->currentIndex(), 0);
        }
        {
            apply(w, {"Text1(2)=0.25", "Text3(4)=3"});
            EventLog log;
            click(w, "Command2");
            QCOMPARE(program.messages.messages.last().title, QStringLiteral("API 1102 Steel Vuzarizo Crossing Railroads"));
            QCOMPARE(log.events, QStringList{"message"});
            QCOMPARE(w->pages()->currentIndex(), 1);
        }
        {
            apply(w, {"Text3(4)=1", "Text3(0)=15"});
            EventLog log;
            click(w, "Command2");
            QCOMPARE(program.messages.messages.last().title, QStringLiteral("Vuzarizo Plexor"));
            QCOMPARE(log.events, (QStringList{"message", "beep"}));
            QCOMPARE(w->pages()->currentIndex(), 1);
        }
    }

    // Pipe classes and their weld kinds, through the longitudinal welds' fatigue resistance
    // of X42 over the safety factor 1.4: an "ERW" class 21,000 / 1.4 = 15,000 psi, any other
    // 12,000 / 1.4 = 8,571 psi. The seamless and ERW classes named by the method are "ERW", a
    // standard pipe's seamless class is not.
    void weldKinds_data()
    {
        QTest::addColumn<QString>("pipeClass");
        QTest::addColumn<QString>("longitudinalWelds");
        QTest::newRow("ASTM A53 seamless") << "ASTM A53  Seamless" << "8,571";
        QTest::newRow("ASTM A135 ERW") << "ASTM A135  Electric Resistance Welded" << "15,000";
    }
    void weldKinds()
    {
        QFETCH(QString, pipeClass);
        TestProgram program;
        CrossingWindow *w = openRailroad();
        click(w, "OptionASTM");
        QVERIFY(userPick(listNamed(w, "cboEFactor"), pipeClass));
        apply(w, typedDefaults(false));
        click(w, "Command2");
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QTEST(result(w, 19), "longitudinalWelds");
    }
};

PLEXOR_TEST(TestRailroadCrossingInputs)
#include "tst_railroad_crossing_inputs.moc"
