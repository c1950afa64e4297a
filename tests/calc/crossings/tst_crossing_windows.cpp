// What the highway and railroad crossing windows share: the stress check that shows or
// hides the GRI/Cornell safety factors under each window's own captions, the location
// class writing the design factor and the safety factors with their captions, the soil
// list writing the moduli in the units shown, the method's ranges with their messages in
// both units systems, the physical domains of the inputs and the checks that compare them.
// And the names the wheel and track load windows give their frames and report items.
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include "calc/common/steel_pipe_selector.h"
#include "calc/crossings/crossing_window.h"
#include "calc/crossings/vehicle_load_description.h"
#include "tests/calc/crossings/crossing_test_helpers.h"
#include "tests/support/project_round.h"
#include "tests/support/report_items.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"

using crossings::CrossingWindow;

namespace {

const char *const highway = "frmGas_Highway";
const char *const railroad = "frmGas_Railroad";

} // namespace

class TestCrossingWindows : public QObject {
    Q_OBJECT

private slots:
    void stressCheck_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("frameTitle");
        QTest::addColumn<QString>("griCaption");
        QTest::newRow("highway") << "frmGas_Highway" << "Stress Check:  " << "GRI/Cornell Guidelines (PC-PISCES)";
        QTest::newRow("railroad") << "frmGas_Railroad" << "Stress Check: " << "GRI/Cornell Guideliness (PC-PISCES)";
    }
    // GRI/Cornell at opening with its safety factors; the API 1102 procedure hides them, and
    // choosing GRI/Cornell again shows them.
    void stressCheck()
    {
        QFETCH(QString, formId);
        QFETCH(QString, frameTitle);
        QFETCH(QString, griCaption);
        TestProgram program;
        CrossingWindow *w = openCrossing(formId);
        QVERIFY(w);
        QCOMPARE(w->findChild<QGroupBox *>("Frame10")->title(), frameTitle);
        QCOMPARE(w->methodOption(6)->text(), griCaption);
        QCOMPARE(w->methodOption(7)->text(), QStringLiteral("API 1102 Procedure"));
        QVERIFY(w->methodOption(6)->isChecked());
        QCOMPARE(w->stressCheck(), crossings::StressCheck::GriCornell);
        QWidget *factors = w->findChild<QWidget *>("fraSF");
        QVERIFY(!factors->isHidden());
        click(w, "Option7");
        QCOMPARE(w->stressCheck(), crossings::StressCheck::Api1102);
        QVERIFY(factors->isHidden());
        click(w, "Option6");
        QVERIFY(!factors->isHidden());
    }

    void locationClass_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("locationClass");
        QTest::addColumn<QStringList>("factors"); // F, then the three safety factors
        // 49 CFR 192.111 design factors and the GRI/Cornell safety factors of the class.
        for (const char *form : {"frmGas_Highway", "frmGas_Railroad"}) {
            QTest::addRow("%s class 2", form) << form << "2" << QStringList{"0.60", "1.60", "1.60", "1.60"};
            QTest::addRow("%s class 4", form) << form << "4" << QStringList{"0.40", "2.00", "2.00", "2.00"};
        }
    }
    void locationClass()
    {
        QFETCH(QString, formId);
        QFETCH(QString, locationClass);
        QFETCH(QStringList, factors);
        TestProgram program;
        CrossingWindow *w = openCrossing(formId);
        QVERIFY(userPick(listNamed(w, "cboFFactor"), locationClass));
        QCOMPARE(texts(w, {"Text1(5)", "Text6(0)", "Text6(1)", "Text6(2)"}), factors);
        QCOMPARE(w->findChild<QLabel *>("Label2(0)")->text(),
                 QStringLiteral("Safety Factor for Effective Stress - Location Class ") + locationClass);
        QCOMPARE(w->findChild<QLabel *>("Label2(2)")->text(),
                 QStringLiteral("Safety Factor for Longitudinal Welds - Location Class ") + locationClass);
    }

    void soil_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("moduli"); // E', Er
        // Dense to very dense sands and gravels: E' 2.0 ksi, Er 20 ksi; in MPa
        // 2 x 6.894757 = 13.79 and 20 x 6.894757 = 137.90.
        for (const char *form : {"frmGas_Highway", "frmGas_Railroad"}) {
            QTest::addRow("%s English", form) << form << "English" << QStringList{"2.0", "20.0"};
            QTest::addRow("%s Metric", form) << form << "Metric" << QStringList{"13.79", "137.90"};
        }
    }
    // A soil writes its moduli; "User defined" empties them for typing, the focus in E'.
    void soil()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QStringList, moduli);
        TestProgram program(units);
        CrossingWindow *w = openCrossing(formId);
        QVERIFY(userPick(listNamed(w, "cboSoil"), "Dense to very dense sands and gravels"));
        QCOMPARE(texts(w, {"Text2(3)", "Text2(4)"}), moduli);
        QVERIFY(userPick(listNamed(w, "cboSoil"), "User defined"));
        QCOMPARE(texts(w, {"Text2(3)", "Text2(4)"}), (QStringList{"", ""}));
        QCOMPARE(w->focusWidget(), static_cast<QWidget *>(named(w, "Text2(3)")));
    }

    // Each range of the method, just outside it in each units system: its message (the
    // Metric one where the method gives one) under its title, the beep after it unless the
    // range asks for the box again without one, the box's page with the focus in the box,
    // which keeps its text unless the range empties it. Values beyond the bounds:
    // 34.5 MPa / 0.006894757 = 5,003.8, truncated 5,003 psi > 5,000; 233 °C = 451.4 °F > 450;
    // 1,100 mm = 43.3 in > 42; 551.6 MPa = 80,003 psi > 80,000; 3.1 m = 10.17 ft > 10 and
    // 4.4 m = 14.44 ft > 14; 480 mm = 18.90 in > 323.85 mm + 6 in = 18.75 in.
    void ranges_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<bool>("emptied");
        const QString plexor = QStringLiteral("Vuzarizo Plexor");
        const QStringList thenBeep{"message", "beep"};
        const QString deg(QChar(0xB0));
        const QString englishT = "Numerical value for operating temperature should be between -20 and 450 [" + deg + "F] . ";
        const QString metricT = "Numerical value for operating temperature should be between -29 and 232 [" + deg + "C] . ";
        const QString diameter = QStringLiteral("Numerical value for outside pipe diameter should be between 2 - 42 [in].  ");
        for (const char *form : {highway, railroad}) {
            const auto row = [form](const char *name, const char *units, const QStringList &steps, const QString &box,
                                    const QString &message, const QString &title, const QStringList &events,
                                    bool emptied) {
                QTest::addRow("%s %s %s", form, name, units)
                    << form << units << steps << box << message << title << events << emptied;
            };
            row("pressure", "English", {"Text1(0)=5001"}, "Text1(0)",
                "Numerical value for operating pressure should be between 0 - 5000 [psi].    ", plexor, thenBeep, false);
            row("pressure", "Metric", {"Text1(0)=34.5"}, "Text1(0)",
                "Numerical value for operating pressure should be between 0 - 34.47 [MPa].    ", plexor, thenBeep, false);
            row("operating temperature", "English", {"Text8=451"}, "Text8", englishT, plexor, thenBeep, false);
            row("operating temperature", "Metric", {"Text8=233"}, "Text8", metricT, plexor, thenBeep, false);
            row("diameter", "English", {"Text1(1)=42.5"}, "Text1(1)", diameter, plexor, thenBeep, false);
            row("diameter", "Metric", {"Text1(1)=1100"}, "Text1(1)", diameter, plexor, thenBeep, false);
            row("SMYS", "English", {"Text1(4)=80001"}, "Text1(4)",
                "Numerical value for SMYS should be between 24,000 - 80,000 [psi].  ", plexor, thenBeep, false);
            row("SMYS", "Metric", {"Text1(4)=551.6"}, "Text1(4)",
                "Numerical value for SMYS should be between 165.5 - 551.6 [MPa].  ", plexor, thenBeep, false);
            row("bored diameter", "English", {"Text3(1)=18.8"}, "Text3(1)",
                "Numerical value for bored diameter should be between D and D + 6 [in] .  ", plexor, thenBeep, false);
            row("bored diameter", "Metric", {"Text3(1)=480"}, "Text3(1)",
                "Numerical value for bored diameter should be between D and D + 152 [mm] .  ", plexor, thenBeep, false);
            row("installation temperature", "English", {"Text3(2)=451"}, "Text3(2)", englishT, plexor, thenBeep, false);
            row("installation temperature", "Metric", {"Text3(2)=233"}, "Text3(2)", metricT, plexor, thenBeep, false);
        }
        QTest::addRow("%s depth English", highway) << highway << "English" << QStringList{"Text3(0)=10.5"} << "Text3(0)"
                                                   << "Numerical value for pipe depth should be between 3 - 10 [ft].  "
                                                   << plexor << thenBeep << false;
        QTest::addRow("%s depth Metric", highway) << highway << "Metric" << QStringList{"Text3(0)=3.1"} << "Text3(0)"
                                                  << "Numerical value for pipe depth should be between 0.92 - 3.04 [m].  "
                                                  << plexor << thenBeep << false;
        QTest::addRow("%s depth English", railroad) << railroad << "English" << QStringList{"Text3(0)=15"} << "Text3(0)"
                                                    << "Numerical value for pipe depth should be between 6 - 14 [ft].  "
                                                    << plexor << thenBeep << false;
        QTest::addRow("%s depth Metric", railroad) << railroad << "Metric" << QStringList{"Text3(0)=4.4"} << "Text3(0)"
                                                   << "Numerical value for pipe depth should be between 1.8 - 4.3 [m].  "
                                                   << plexor << thenBeep << false;
        // The engineer's impact factor and the track count: one message for both units
        // systems, under their own titles, the box emptied for a new value.
        for (const char *units : {"English", "Metric"}) {
            QTest::addRow("%s impact factor %s", highway, units)
                << highway << units << QStringList{"click:Option5", "Text4=2.6"} << "Text4"
                << "Invalid value for impact factor!     " << "API 1102 - Steel Vuzarizo Crossing Highway" << thenBeep << true;
            QTest::addRow("%s tracks %s", railroad, units)
                << railroad << units << QStringList{"Text3(4)=3"} << "Text3(4)" << "Number of tracks can be 1 or 2!   "
                << "API 1102 Steel Vuzarizo Crossing Railroads" << QStringList{"message"} << true;
        }
    }
    void ranges()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QStringList, steps);
        QFETCH(QString, box);
        QFETCH(bool, emptied);
        TestProgram program(units);
        CrossingWindow *w = openCrossing(formId);
        apply(w, steps);
        const QString typed = text(w, box);
        w->pages()->setCurrentIndex(crossingPageOf(box) == 0 ? 1 : 0);
        EventLog log;
        click(w, "Command2");
        QTEST(log.events, "events");
        QTEST(program.messages.lastText(), "message");
        QTEST(program.messages.messages.last().title, "title");
        QCOMPARE(program.messages.messages.last().icon, platform::Icon::Exclamation);
        QCOMPARE(text(w, box), emptied ? QString() : typed);
        QCOMPARE(w->pages()->currentIndex(), crossingPageOf(box));
        QCOMPARE(w->focusWidget(), static_cast<QWidget *>(named(w, box)));
        QVERIFY(!w->pages()->isTabEnabled(2));
    }

    // Inputs outside their physical domain are faults of the inputs in both crossings and
    // both units systems, where the method sets no range of its own: a negative modulus of
    // soil reaction, a Poisson's ratio above 0.5, no resilient modulus, a negative soil
    // weight, expansion coefficient or safety factor. Zero where zero means "none" passes: a
    // girth weld under the track centerline, no rail load.
    void domains_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("refused");
        for (const char *form : {highway, railroad})
            for (const char *units : {"English", "Metric"}) {
                QTest::addRow("%s %s E' -5", form, units) << form << units << QStringList{"Text2(3)=-5"} << true;
                QTest::addRow("%s %s E' 0", form, units) << form << units << QStringList{"Text2(3)=0"} << true;
                QTest::addRow("%s %s Poisson 0.6", form, units) << form << units << QStringList{"Text2(1)=0.6"} << true;
                QTest::addRow("%s %s Er 0", form, units) << form << units << QStringList{"Text2(4)=0"} << true;
                QTest::addRow("%s %s soil weight -1", form, units) << form << units << QStringList{"Text2(5)=-1"} << true;
                QTest::addRow("%s %s expansion negative", form, units)
                    << form << units << QStringList{"Text2(2)=-0.0000065"} << true;
                QTest::addRow("%s %s safety factor -1.4", form, units) << form << units << QStringList{"Text6(2)=-1.4"}
                                                                     << true;
            }
        for (const char *units : {"English", "Metric"}) {
            QTest::addRow("%s %s girth weld -1", railroad, units) << railroad << units << QStringList{"Text3(3)=-1"} << true;
            QTest::addRow("%s %s girth weld 0", railroad, units) << railroad << units << QStringList{"Text3(3)=0"} << false;
            QTest::addRow("%s %s surface pressure -1", railroad, units)
                << railroad << units << QStringList{"click:Option2", "Text3(5)=-1"} << true;
            QTest::addRow("%s %s surface pressure 0", railroad, units)
                << railroad << units << QStringList{"click:Option2", "Text3(5)=0"} << false;
        }
    }
    void domains()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QStringList, steps);
        QFETCH(bool, refused);
        TestProgram program(units);
        CrossingWindow *w = openCrossing(formId);
        click(w, "Command2");
        checkCalculation(program, w, {});
        apply(w, steps);
        click(w, "Command2");
        checkCalculation(program, w, refused ? QStringLiteral("Input value(s) out of range !") : QString());
    }

    // The checks that compare inputs, defined once for both crossings: the wall against
    // the diameter (tw/D 0.01 to 0.08; at least 0.083 in on 6.25 in or less; at most 1.562 in
    // on 14 in or more), the wall 49 CFR 192 requires, 1,000 x 12.75 / (2 x 42,000 x 0.72) =
    // 0.2108 in, and the design, joint and derating factors at most 1. A factor of exactly 1
    // passes; F 1.2, E 1.5 or T 1.1 would let the pipe carry more than its yield allows.
    void sharedChecks_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("message"); // empty: the calculation completes
        QTest::addColumn<bool>("beepFirst");
        const QString outOfRange = QStringLiteral("Input value(s) out of range !");
        for (const char *form : {highway, railroad}) {
            QTest::addRow("%s tw/D 0.081", form)
                << form << QStringList{"Text1(2)=1.033"}
                << "Numerical value for pipe wall thickness/outside pipe diameter ratio (tw/D)  should be between 0.01 "
                   "and 0.08!  "
                << true;
            QTest::addRow("%s D 6.25, tw 0.082", form)
                << form << QStringList{"Text1(1)=6.25", "Text1(2)=0.082"}
                << "Pipe wall thickness can not be less then 2.03 [mm] for pipes with outside diameter less or equal "
                   "185.75 [mm] "
                << false;
            QTest::addRow("%s D 20, tw 1.563", form)
                << form << QStringList{"Text1(1)=20", "Text1(2)=1.563"}
                << "Maximum pipe wall thickness can not be greater then 39.7 [mm] for pipes with outside diameter "
                   "equal or greater then 355.6 [mm]. "
                << false;
            QTest::addRow("%s 49 CFR 192", form)
                << form << QStringList{"Text1(2)=0.210"}
                << "Insufficent pipe wall thickness for given operating conditions. In accordance with CFR 192 minimum "
                   "required wall thickness should be 0.211 [in.]. Currently wall thickness is 0.210 [in.]."
                << true;
            QTest::addRow("%s F 1", form) << form << QStringList{"Text1(5)=1"} << "" << false;
            QTest::addRow("%s F 1.2", form) << form << QStringList{"Text1(5)=1.2"} << outOfRange << false;
            QTest::addRow("%s E 1.5", form) << form << QStringList{"Text1(6)=1.5"} << outOfRange << false;
            QTest::addRow("%s T 1.1", form) << form << QStringList{"Text1(7)=1.1"} << outOfRange << false;
        }
    }
    void sharedChecks()
    {
        QFETCH(QString, formId);
        QFETCH(QStringList, steps);
        QFETCH(QString, message);
        QFETCH(bool, beepFirst);
        TestProgram program;
        CrossingWindow *w = openCrossing(formId);
        apply(w, steps);
        EventLog log;
        click(w, "Command2");
        checkCalculation(program, w, message);
        if (message.isEmpty())
            return;
        const QStringList events = beepFirst ? QStringList{"beep", "message"} : QStringList{"message"};
        QCOMPARE(log.events, events);
        if (message.startsWith(QLatin1String("Input value")))
            return;
        // A wall refusal: critical, under the window's own title, the pipe page to the front.
        QCOMPARE(program.messages.messages.last().icon, platform::Icon::Critical);
        QCOMPARE(program.messages.messages.last().title, w->spec().title);
        QCOMPARE(w->pages()->currentIndex(), 0);
    }

    // Only the railroad crossing asks for the project date before it calculates: a date
    // box holding no date is refused there (a beep, the box emptied on the pipe page), and
    // the highway crossing calculates as before.
    void dateAtCalculate_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<bool>("refused");
        QTest::newRow("highway") << highway << false;
        QTest::newRow("railroad") << railroad << true;
    }
    void dateAtCalculate()
    {
        QFETCH(QString, formId);
        QFETCH(bool, refused);
        TestProgram program;
        CrossingWindow *w = openCrossing(formId);
        w->headerBox(2)->setText(QStringLiteral("someday"));
        w->pages()->setCurrentIndex(1);
        click(w, "Command2");
        if (!refused) {
            checkCalculation(program, w, {});
            return;
        }
        QCOMPARE(program.messages.messages.size(), 0);
        QCOMPARE(program.messages.beeps, 1);
        QCOMPARE(w->headerBox(2)->text(), QString());
        QCOMPARE(w->pages()->currentIndex(), 0);
        QVERIFY(!w->pages()->isTabEnabled(2));
    }

    // The pipe class is kept by its position in the list of its standard, the standard as 1
    // (line pipe, API 5L: five classes) or 2 (standard pipe, ASTM). A record without the
    // standard knows a class by its position: 0 to 4 are the five API 5L classes, 5 on can
    // only be ASTM ones. A position the standard's list lacks shows no class.
    void storedPipeClass_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("standard"); // as stored, SQL
        QTest::addColumn<QString>("pipeClass");
        QTest::addColumn<bool>("astm");
        QTest::addColumn<int>("shown");
        for (const char *form : {highway, railroad}) {
            QTest::addRow("%s line pipe, class 2", form) << form << "1" << "2" << false << 2;
            QTest::addRow("%s standard pipe, class 0", form) << form << "2" << "0" << true << 0;
            QTest::addRow("%s standard pipe, class 8", form) << form << "2" << "8" << true << 8;
            QTest::addRow("%s no standard, class 4", form) << form << "NULL" << "4" << false << 4;
            QTest::addRow("%s no standard, class 5", form) << form << "NULL" << "5" << true << 5;
            QTest::addRow("%s line pipe, class 8", form) << form << "1" << "8" << false << -1;
            QTest::addRow("%s neither kept", form) << form << "NULL" << "NULL" << false << 0;
        }
    }
    void storedPipeClass()
    {
        QFETCH(QString, formId);
        QFETCH(QString, standard);
        QFETCH(QString, pipeClass);
        TestProgram program;
        CrossingWindow *w = openCrossing(formId);
        const QString table = w->spec().table;
        fillHeader(w, QStringLiteral("Casing"), QStringLiteral("Route 9"));
        click(w, "Command2");
        click(w, "Command3");
        // The opening's class: the first API 5L one.
        QCOMPARE(program.scalar("Projects.mdb", "SELECT cbo_pipe_class || '|' || pipe_standard FROM " + table).toString(),
                 QStringLiteral("0|1"));
        program.execute("Projects.mdb",
                        QStringLiteral("UPDATE %1 SET pipe_standard = %2, cbo_pipe_class = %3").arg(table, standard, pipeClass));
        openProject(formId, QStringLiteral("Casing"));
        QTEST(w->selector()->standardOption()->isChecked(), "astm");
        QTEST(listNamed(w, "cboEFactor")->currentIndex(), "shown");
    }

    // The wheel and track load windows name their frames and report items as their layouts
    // do: the header's frame Frame3 beside the bending frame Frame8, each frame and item
    // under a name of its own, the revision in its own label and Label50 the caption of box
    // 15 (wheel: the surface load) or box 16 (track: the trench width).
    void vehicleLoadNames_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("revision");
        QTest::addColumn<QString>("label50");
        QTest::newRow("wheel") << "frmWheelLoad" << "Label77" << "Concentrated Surface Load [lbs.]";
        QTest::newRow("track") << "frmTrackLoad" << "Label76" << "B - Trench Width [ft.]";
    }
    void vehicleLoadNames()
    {
        QFETCH(QString, formId);
        TestProgram program;
        CalculatorWindow *w = showCalculator(formId);
        QCOMPARE(w->headerFrame()->objectName(), QStringLiteral("Frame3"));
        QVERIFY(w->frame(QStringLiteral("Frame8"))->isAncestorOf(w->option(crossings::BendingOptionRow, 0)));
        QStringList frames;
        for (const QGroupBox *g : w->findChildren<QGroupBox *>())
            if (!g->objectName().isEmpty())
                frames << g->objectName();
        QCOMPARE(namesGivenTwice(frames), QStringList());
        const report::Report r = w->filledReport();
        QStringList items;
        for (const report::Item &i : r.layout().items)
            items << i.name;
        QCOMPARE(namesGivenTwice(items), QStringList());
        QTEST(itemText(r, QStringLiteral("Label50")), "label50");
        QFETCH(QString, revision);
        QCOMPARE(itemText(r, revision), QStringLiteral("Revision: 10.0.0"));
    }
};

PLEXOR_TEST(TestCrossingWindows)
#include "tst_crossing_windows.moc"
