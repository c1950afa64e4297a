// The hydrostatic test window: the worked example as the boxes show it, the water factor
// table and its look-up temperature, the pipe picks, bad input, the report, Save and reopen.
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QLineEdit>
#include <QTextEdit>
#include <QtTest>

#include "calc/testing/hydrotest_window.h"
#include "framework/calculator_report.h"
#include "framework/number_format.h"
#include "framework/program_state.h"
#include "tests/calc/testing/window_helpers.h"
#include "tests/support/test_main.h"
#include "tests/support/project_round.h"
#include "tests/support/test_program.h"
#include "tools/layout/program_folder.h"
#include "tests/support/report_items.h"

namespace {

const QString formId = QStringLiteral("frmVuzarizoHydrotesting");

CalculatorWindow *openWindow() { return showCalculator(formId); }
QComboBox *lengthUnit(CalculatorWindow *w) { return listNamed(w, QStringLiteral("cboLength")); }

// The worked example's pipe: 12 3/4 in x 0.375 in (12.000 in bore), 1000 psig, one mile.
const QStringList examplePipe{"0=12.75", "1=0.375", "2=12", "3=1000"};

} // namespace

class TestHydrotestWindow : public QObject {
    Q_OBJECT
private slots:
    void opening_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("captions"); // Label1(0) to Label1(5), (11) and (15)
        QTest::addColumn<QStringList>("lengthUnits");
        QTest::addColumn<QString>("lineWall");
        QTest::addColumn<QStringList>("standardWalls");
        QTest::newRow("English") << "English"
            << QStringList{"Pipe Outside Diameter [in.]", "Pipe Wall Thickness [in]", "Pipe Internal Diameter [in.]",
                           "Test Pressure [psig]", "Test Temperature [\u00B0F]", "Vuzarizo Length",
                           "Vuzarizo Fill Volume [gallons]", "Pressure Change [psi/\u00B0F]"}
            << QStringList{"miles", "feet"} << "0.068" << QStringList{"0.068", "0.095"};
        QTest::newRow("Metric") << "Metric"
            << QStringList{"Pipe Outside Diameter [mm]", "Pipe Wall Thickness [mm]", "Pipe Internal Diameter [mm]",
                           "Test Pressure [MPa]", "Test Temperature [\u00B0C]", "Vuzarizo Length",
                           "Vuzarizo Fill Volume [m\u00B3]", "Pressure Change [kPa/\u00B0C]"}
            << QStringList{"km", "m"} << "1.7" << QStringList{"1.7", "2.4"};
    }
    void opening()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, lengthUnits);
        QFETCH(QString, lineWall);
        QFETCH(QStringList, standardWalls);
        TestProgram program(units);
        CalculatorWindow *w = openWindow();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Vuzarizo Hydrostatic Testing (Revision: 10.0.0)"));
        QStringList shown;
        for (int i : {0, 1, 2, 3, 4, 5, 11, 15})
            shown << w->caption(i)->text();
        QCOMPARE(shown, captions);
        QCOMPARE(w->caption(14)->text(), QStringLiteral("Compressibility Factor for Water [in\u00B3/in\u00B3/psig] X 10-6"));
        QCOMPARE(w->findChild<QLabel *>("Label2")->text(), QStringLiteral("Correction Factors for :"));
        QCOMPARE(entries(lengthUnit(w)), lengthUnits);
        // The size and unit lists take picks only; the wall lists also take typing.
        QVERIFY(!listNamed(w, "APICombo1")->isEditable());
        QVERIFY(!lengthUnit(w)->isEditable());
        QVERIFY(listNamed(w, "APICombo2")->isEditable());
        QVERIFY(listNamed(w, "Combo2ASTM")->isEditable());
        QCOMPARE(lengthUnit(w)->currentIndex(), 0);
        QCOMPARE(listNamed(w, "APICombo1")->currentText(), QStringLiteral(" 1/8"));
        QCOMPARE(listNamed(w, "APICombo2")->currentText(), lineWall);
        QCOMPARE(entries(listNamed(w, "Combo2ASTM")), standardWalls);
        const QStringList sizes = entries(listNamed(w, "APICombo1"));
        QCOMPARE(sizes.size(), 44);
        QCOMPARE(sizes.mid(sizes.indexOf(" 42"), 4), (QStringList{" 42", " 46", " 44", " 48"}));
        // No grade here: the grade lists are hidden.
        QVERIFY(listNamed(w, "APICombo4")->isHidden());
        QVERIFY(listNamed(w, "Combo3ASTM")->isHidden());
        for (int i = 0; i <= 15; ++i) {
            QCOMPARE(w->box(i)->text(), QString());
            QVERIFY(!w->box(i)->isReadOnly()); // results too take typing
        }
        QCOMPARE(w->headerBox(2)->text(), QStringLiteral("12/5/2026"));
    }

    // 16.104's example. V = 0.0408 x 12^2 x 5280 = 31,021.056 gal; Fwp = 1 / (1 - 0.000045
    // x 1000 / 14.73) = 1.0030644; Fpp = 1 + 0.91 x 1000 / 3e7 x 34 = 1.0010313; at 60 F
    // Fpt = 1 and Fwt = 1 (the table's 60 F row), so Vr = V x Fwp x Fpp = 31,148.2 gal and
    // the increment 127.15 gal. Tc = 15.556 C: C' by Kell's formula 60.898749 / 1.306032 /
    // 14.5037738 = 3.2149 (3.21); B = 157.093e-6 per C;
    // dP = (B - 2 x 11.16e-6) / (0.91 x 34 / 3e7 + 3.2149e-6) = 31.739 psi/C = 17.633 psi/F.
    // At 40 F (4.444 C) B = 7.452e-6 < 2A, C' = 3.4019: dP = -3.354 psi/C = -1.86 psi/F.
    // (tst_testing_formulas derives each term.)
    // Metric: 323.85 mm, 9.525 mm, 6.894757 MPa, 1.609344 km are the same pipe and test:
    // 31,021.056 gal x 0.00378542 = 117.428 m3; dP 31.739 psi/C x 6.894757 = 218.83 kPa/C.
    void calculate_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QStringList>("expected");
        const QStringList at60{"6=1.0030644", "7=1.0010313", "8=1.0000000", "9=1.0000000", "10=1.0000000", "11=31,021",
                               "12=31,148", "13=127", "14=3.21", "15=17.6"};
        QTest::newRow("60 F, one mile") << "English" << (examplePipe + QStringList{"4=60", "5=1"}) << 0 << at60;
        QTest::newRow("60 F, 5280 feet") << "English" << (examplePipe + QStringList{"4=60", "5=5280"}) << 1 << at60;
        QTest::newRow("40 F") << "English" << (examplePipe + QStringList{"4=40", "5=1"}) << 0
                              << QStringList{"8=0.9996360", "11=31,021", "15=-1.9"};
        QTest::newRow("Metric") << "Metric"
            << QStringList{"0=323.85", "1=9.525", "2=304.8", "3=6.894757", "4=15.5555556", "5=1.609344"} << 0
            << QStringList{"6=1.0030644", "7=1.0010313", "11=117.43", "14=3.21", "15=218.8"};
        // Box 2 is read but plays no part: the bore is D - 2t = 12.000 in., and a bore typed
        // 0.006 in. off it, within what the boxes' last decimals leave open (0.005 + 2 x 0.0005
        // + 0.0005 = 0.0065 in.), gives the same volumes.
        QTest::newRow("inside diameter unused") << "English" << QStringList{"0=12.75", "1=0.375", "2=12.006", "3=1000", "4=60", "5=1"}
                                                << 0 << QStringList{"11=31,021", "12=31,148"};
    }
    void calculate()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, inputs);
        QFETCH(int, unit);
        QFETCH(QStringList, expected);
        TestProgram program(units);
        CalculatorWindow *w = openWindow();
        typePairs(w, inputs);
        QVERIFY(userPick(lengthUnit(w), lengthUnit(w)->itemText(unit)));
        w->calculateButton()->click();
        QCOMPARE(said(program.messages), QStringList());
        QCOMPARE(differences(w, expected), QStringList());
    }

    // The look-up temperature: rounded half to even and held within 35 to 104 F; box 9
    // shows the factor of that row of f_wt.
    void lookupTemperature_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<int>("row");
        QTest::newRow("34.4 F") << "English" << "34.4" << 35;
        QTest::newRow("60.5 F") << "English" << "60.5" << 60;
        QTest::newRow("61.5 F") << "English" << "61.5" << 62;
        QTest::newRow("150 F") << "English" << "150" << 104;
        QTest::newRow("32 F, freezing") << "English" << "32" << 35;
        QTest::newRow("212 F, boiling") << "English" << "212" << 104;
        QTest::newRow("15 C") << "Metric" << "15" << 59;
    }
    void lookupTemperature()
    {
        QFETCH(QString, units);
        QFETCH(QString, temperature);
        QFETCH(int, row);
        TestProgram program(units);
        CalculatorWindow *w = openWindow();
        typePairs(w, {"0=12.75", "1=0.375", "2=12", "3=1000", "4=" + temperature, "5=1"});
        w->calculateButton()->click();
        QCOMPARE(said(program.messages), QStringList());
        const double factor =
            program.scalar("Projects.mdb", QStringLiteral("SELECT f_wt_factor FROM f_wt WHERE temperature = %1").arg(row)).toDouble();
        QCOMPARE(w->box(9)->text(), FormatMask(factor, QStringLiteral("0.0000000")));
    }

    // The table the build makes: every whole degree from 35 to 104 F, exactly 1 at 60 F;
    // a rebuild keeps rows put there since.
    void waterFactorTable()
    {
        TestProgram program;
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM f_wt").toInt(), 70);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT min(temperature) || '-' || max(temperature) FROM f_wt").toString(),
                 QStringLiteral("35-104"));
        QCOMPARE(program.scalar("Projects.mdb", "SELECT f_wt_factor FROM f_wt WHERE temperature = 60").toDouble(), 1.0);
        QCOMPARE(program.scalar("MProjects.mdb", "SELECT count(*) FROM sqlite_master WHERE name = 'f_wt'").toInt(), 0);
        program.execute("Projects.mdb", "UPDATE f_wt SET f_wt_factor = 1.5 WHERE temperature = 60");
        QString error;
        QVERIFY2(layOutProgramFolder(program.folder(), QStringLiteral(PLEXOR_SOURCE_DIR "/data/reference"), &error),
                 qPrintable(error));
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM f_wt").toInt(), 70);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT f_wt_factor FROM f_wt WHERE temperature = 60").toDouble(), 1.5);
    }

    // Without the factor no result is written: the message names the file, the table and
    // the temperature.
    void missingWaterFactor_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("no row") << "DELETE FROM f_wt WHERE temperature = 60";
        QTest::newRow("empty factor") << "UPDATE f_wt SET f_wt_factor = NULL WHERE temperature = 60";
        QTest::newRow("no table") << "DROP TABLE f_wt";
        QTest::newRow("no store") << "";
    }
    void missingWaterFactor()
    {
        QFETCH(QString, fault);
        TestProgram program;
        if (fault.isEmpty())
            QVERIFY(QFile::remove(program.path("Projects.mdb")));
        else
            program.execute("Projects.mdb", fault);
        CalculatorWindow *w = openWindow();
        typePairs(w, examplePipe + QStringList{"4=60", "5=1", "11=earlier"});
        w->calculateButton()->click();
        QCOMPARE(program.messages.messages.size(), 1);
        const QString text = program.messages.lastText();
        QVERIFY2(text.contains("60 \u00B0F") && text.contains("f_wt") && text.contains("\"Projects.mdb\""), qPrintable(text));
        for (int i = 6; i <= 15; ++i)
            QCOMPARE(w->box(i)->text(), QString());
    }

    // Picks write the outside diameter into box 0 and, for a wall, the wall into box 1
    // and the bore D - 2t (from box 0 as shown) into box 2.
    void picks_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<bool>("standard");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("wall");
        QTest::addColumn<QStringList>("afterSize");
        QTest::addColumn<QStringList>("typedBetween");
        QTest::addColumn<QStringList>("afterWall");
        // 2.375 in shows 2.38, and the bore is 2.38 - 2 x 0.083 = 2.214 (not 2.209).
        QTest::newRow("API 2 3/8") << "English" << false << " 2 3/8" << "0.083" << QStringList{"0=2.38", "1=", "2="} << QStringList()
                                   << QStringList{"0=2.38", "1=0.083", "2=2.214"};
        // 18 in = 457.2 mm is shown in whole millimetres; 457 - 2 x 6.4 = 444.2.
        QTest::newRow("API 18, Metric") << "Metric" << false << " 18" << "6.4" << QStringList{"0=457.0"} << QStringList()
                                        << QStringList{"0=457.0", "1=6.4", "2=444.2"};
        QTest::newRow("API 16, Metric") << "Metric" << false << " 16" << "6.4" << QStringList{"0=406.4"} << QStringList()
                                        << QStringList{"0=406.4", "1=6.4", "2=393.6"};
        // 1.315 - 2 x 0.133 = 1.049.
        QTest::newRow("ASTM 1") << "English" << true << "1" << "0.133" << QStringList{"0=1.315", "1=", "2="} << QStringList()
                                << QStringList{"0=1.315", "1=0.133", "2=1.049"};
        // A diameter typed over after the size pick: the bore is the box's 2.5 - 2 x 0.083 = 2.334.
        QTest::newRow("API 2 3/8, diameter typed over") << "English" << false << " 2 3/8" << "0.083"
                                                        << QStringList{"0=2.38"} << QStringList{"0=2.5"}
                                                        << QStringList{"0=2.5", "1=0.083", "2=2.334"};
    }
    void picks()
    {
        QFETCH(QString, units);
        QFETCH(bool, standard);
        QFETCH(QString, size);
        QFETCH(QString, wall);
        QFETCH(QStringList, afterSize);
        QFETCH(QStringList, typedBetween);
        QFETCH(QStringList, afterWall);
        TestProgram program(units);
        CalculatorWindow *w = openWindow();
        if (standard)
            w->findChild<QRadioButton *>("OptionASTM")->click();
        QVERIFY(userPick(listNamed(w, standard ? "Combo1ASTM" : "APICombo1"), size));
        QCOMPARE(differences(w, afterSize), QStringList());
        typePairs(w, typedBetween);
        QVERIFY(userPick(listNamed(w, standard ? "Combo2ASTM" : "APICombo2"), wall));
        QCOMPARE(differences(w, afterWall), QStringList());
        QVERIFY(program.messages.messages.isEmpty());
    }

    // The switch between line pipe and standard pipe empties boxes 0 to 2 only.
    void switchEmptiesThePipeBoxes()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow();
        typePairs(w, {"0=12.75", "1=0.375", "2=12", "3=1000", "4=60", "5=1"});
        w->findChild<QRadioButton *>("OptionASTM")->click();
        QCOMPARE(differences(w, {"0=", "1=", "2=", "3=1000", "4=60", "5=1"}), QStringList());
        QVERIFY(!w->findChild<QGroupBox *>("frmASTM")->isHidden());
        QVERIFY(w->findChild<QGroupBox *>("frmAPI5L")->isHidden());
        w->findChild<QRadioButton *>("OptionAPI")->click();
        QVERIFY(!w->findChild<QGroupBox *>("frmAPI5L")->isHidden());
    }

    // Junk, emptiness and blanks: the beep, the box emptied, the results untouched.
    void notANumber_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        for (int box = 0; box <= 5; ++box)
            for (const char *text : {"abc", "", "  ", "1e999"})
                QTest::addRow("box %d \"%s\"", box, text) << box << QString::fromLatin1(text);
    }
    void notANumber()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        TestProgram program;
        CalculatorWindow *w = openWindow();
        typePairs(w, examplePipe + QStringList{"4=60", "5=1"});
        w->box(box)->setText(text);
        w->box(11)->setText(QStringLiteral("typed"));
        w->calculateButton()->click();
        QCOMPARE(program.messages.beeps, 1);
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(w->box(box)->text(), QString());
        QCOMPARE(w->box(11)->text(), QStringLiteral("typed"));
    }

    // Extreme numbers: results that are finite, or the out-of-range message and no result; never
    // "inf" or "nan".
    void extremes_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fault");
        QTest::newRow("zero wall") << 1 << "0" << true;
        // 1 - 0.000045 P / 14.73 = 0.
        QTest::newRow("pressure that empties Fwp") << 3 << QString::number(14.73 / 0.000045, 'g', 17) << true;
        // The bore, its square, the length or the Celsius conversion overflow; an extreme
        // pressure drives Fpp past what any mask can show (1e15 or more is an overflow); box 2,
        // which the method never uses, is an inside diameter above the outside one.
        for (int box = 0; box <= 5; ++box) {
            QTest::addRow("box %d 1e308", box) << box << "1e308" << true;
            // Every box's -1e308 lies outside its domain (box 2's diameter too).
            QTest::addRow("box %d -1e308", box) << box << "-1e308" << true;
        }
        // Outside the inputs' physical domains.
        QTest::newRow("negative length") << 5 << "-1" << true;
        QTest::newRow("zero diameter") << 0 << "0" << true;
        QTest::newRow("negative inside diameter") << 2 << "-12" << true;
        QTest::newRow("below absolute zero") << 4 << "-50000" << true;
        QTest::newRow("test pressure below the vacuum") << 3 << "-20" << true;
        // A test holds the line above the atmosphere: at -5 psig the method would pump -1
        // gallon in, at 0 psig none.
        QTest::newRow("test pressure below the atmosphere") << 3 << "-5" << true;
        QTest::newRow("no test pressure") << 3 << "0" << true;
        // The bore of another pipe than 12.75 in. less twice 0.375 in. (12.000 in.), and one
        // 0.007 in. off it, past the 0.0065 in. that the boxes' last decimals leave open.
        QTest::newRow("bore of another pipe") << 2 << "3" << true;
        QTest::newRow("bore just past the boxes' rounding") << 2 << "12.007" << true;
    }
    void extremes()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(bool, fault);
        TestProgram program;
        CalculatorWindow *w = openWindow();
        typePairs(w, examplePipe + QStringList{"4=60", "5=1"});
        w->box(box)->setText(text);
        w->calculateButton()->click();
        for (int i = 0; i <= 15; ++i) {
            QVERIFY(!w->box(i)->text().contains("inf", Qt::CaseInsensitive));
            QVERIFY(!w->box(i)->text().contains("nan", Qt::CaseInsensitive));
        }
        if (fault) {
            QCOMPARE(said(program.messages), QStringList{"Input value(s) out of range !"});
            for (int i = 6; i <= 15; ++i)
                QCOMPARE(w->box(i)->text(), QString());
        } else {
            QCOMPARE(said(program.messages), QStringList());
            for (int i = 6; i <= 15; ++i)
                QVERIFY(!w->box(i)->text().isEmpty());
        }
    }

    // The bore is the outside less twice the wall, to what the boxes show: English to 0.01 in.
    // for the diameter and 0.001 in. for the wall and bore (0.005 + 2 x 0.0005 + 0.0005 =
    // 0.0065 in. left open), Metric to 0.1 mm each (0.05 + 2 x 0.05 + 0.05 = 0.2 mm).
    void pipeAgreesWithinItsBoxes_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("pipe");
        QTest::addColumn<bool>("agrees");
        // 2 3/8 in. line pipe shown 2.38 in., 0.154 in. wall, the table's 2.067 in. bore:
        // 2.38 - 0.308 = 2.072, 0.005 in. off.
        QTest::newRow("2 3/8 in. as shown") << "English" << QStringList{"0=2.38", "1=0.154", "2=2.067"} << true;
        QTest::newRow("2 3/8 in., bore of 2.06") << "English" << QStringList{"0=2.38", "1=0.154", "2=2.06"} << false;
        // 12 3/4 in. x 0.375 in. in mm as the boxes show it: 323.9 - 2 x 9.5 = 304.9 mm against
        // the 12 in. bore's 304.8 mm, 0.1 mm off; 305.2 mm is 0.3 mm off.
        QTest::newRow("Metric as shown") << "Metric" << QStringList{"0=323.9", "1=9.5", "2=304.8"} << true;
        QTest::newRow("Metric, bore of 305.2") << "Metric" << QStringList{"0=323.9", "1=9.5", "2=305.2"} << false;
    }
    void pipeAgreesWithinItsBoxes()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, pipe);
        QFETCH(bool, agrees);
        TestProgram program(units);
        CalculatorWindow *w = openWindow();
        typePairs(w, pipe + QStringList{"3=1", units == "Metric" ? "4=15" : "4=60", "5=1"});
        w->calculateButton()->click();
        QCOMPARE(said(program.messages), agrees ? QStringList() : QStringList{"Input value(s) out of range !"});
        QCOMPARE(w->box(11)->text().isEmpty(), !agrees);
        if (!agrees)
            QCOMPARE(w->focusWidget(), w->box(2));
    }

    // The test water is liquid, from freezing to boiling (32 to 212 F, 0 to 100 C, both
    // included); outside, the out-of-range message and no result, in either units system.
    void liquidWater_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<bool>("fault");
        QTest::newRow("31.9 F") << "English" << "31.9" << true;
        QTest::newRow("32 F") << "English" << "32" << false;
        QTest::newRow("212 F") << "English" << "212" << false;
        QTest::newRow("212.1 F") << "English" << "212.1" << true;
        QTest::newRow("-0.1 C") << "Metric" << "-0.1" << true;
        QTest::newRow("0 C") << "Metric" << "0" << false;
        QTest::newRow("100 C") << "Metric" << "100" << false;
        QTest::newRow("100.1 C") << "Metric" << "100.1" << true;
        // 150 C would pass in Fahrenheit: the limits are those of the units system.
        QTest::newRow("150 C") << "Metric" << "150" << true;
    }
    void liquidWater()
    {
        QFETCH(QString, units);
        QFETCH(QString, temperature);
        QFETCH(bool, fault);
        TestProgram program(units);
        CalculatorWindow *w = openWindow();
        const QStringList pipe = units == "Metric" ? QStringList{"0=323.85", "1=9.525", "2=304.8", "3=6.894757"} : examplePipe;
        typePairs(w, pipe + QStringList{"4=" + temperature, "5=1"});
        w->calculateButton()->click();
        if (fault) {
            QCOMPARE(said(program.messages), QStringList{"Input value(s) out of range !"});
            QCOMPARE(program.messages.messages.first().title, QStringLiteral("Davezora Deduzavo'v Plexor"));
            for (int i = 6; i <= 15; ++i)
                QCOMPARE(w->box(i)->text(), QString());
        } else {
            QCOMPARE(said(program.messages), QStringList());
            for (int i = 6; i <= 15; ++i)
                QVERIFY(!w->box(i)->text().isEmpty());
        }
    }

    void report()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow();
        typePairs(w, examplePipe + QStringList{"4=60", "5=5280"});
        QVERIFY(userPick(lengthUnit(w), "feet"));
        w->calculateButton()->click();
        w->headerBox(0)->setText(QStringLiteral("Line 7"));
        const report::Report r = FillCalculatorReport(*w);
        QCOMPARE(r.layout().name, QStringLiteral("rptVuzarizoHydrotesting"));
        const QStringList items{"LabelTitle=Vuzarizo Hydrostatic Testing", "Label18=PIPE AND OPERATIONAL DATA:",
                                "Label34=RESULTS OF CALCULATION:", "Label51=Correction Factors for:", "Label35=Pipe Outside Diameter [in.]", "Field1=12.75",
                                "Label40=Vuzarizo Length [feet]", "Field6=5280", "Label46=Vuzarizo Fill Volume [gallons]",
                                "Field12=31,021", "Label50=Pressure Change [psi/\u00B0F]", "Field16=17.6",
                                "Label52=Revision: 10.0.0", "ProjectName=Line 7",
                                "References=Reference: \"Pipe Line Rules of Thumb Handbook\", Third Ravovod"};
        for (const QString &i : items)
            QCOMPARE(itemText(r, i.section('=', 0, 0)), i.section('=', 1));
    }

    // Save before "Calculate": every value box is required.
    void saveNeedsTheResults()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow();
        typePairs(w, examplePipe + QStringList{"4=60", "5=1"});
        w->headerBox(0)->setText(QStringLiteral("Line 7"));
        w->headerBox(1)->setText(QStringLiteral("MP 12"));
        w->saveButton()->click();
        QCOMPARE(said(program.messages), QStringList{"Please first complete calculation procedure. "});
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM vuzarizo_hydrotesting").toInt(), 0);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM projects").toInt(), 0);
    }

    // Save writes what the boxes show (volumes without their separators); reopening writes
    // every stored digit back (117.43 m3 through the mask "#,###,##0" stays 117.43, and a
// pressure change of 17.6 through "#,##0" stays 17.6).
    void saveAndReopen_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("restored");
        QTest::newRow("English, feet") << "English" << (examplePipe + QStringList{"4=60", "5=5280"}) << "feet"
            << QStringList{"pipe_outside_diameter=12.75", "cbo_length=1", "vuzarizo_length=5280", "Fwp=1.0030644",
                           "fill_volume=31021", "pressure_change=17.6"}
            << QStringList{"0=12.75", "1=0.375", "2=12.000", "3=1,000.0", "4=60.00", "5=5,280.0", "6=1.0030644",
                           "11=31,021", "14=3.21", "15=17.6"};
        QTest::newRow("Metric, km") << "Metric"
            << QStringList{"0=323.85", "1=9.525", "2=304.8", "3=6.894757", "4=15.5555556", "5=1.609344"} << "km"
            << QStringList{"cbo_length=0", "fill_volume=117.43", "test_pressure=6.894757"}
            << QStringList{"0=323.85", "1=9.525", "3=6.894757", "11=117.43", "15=218.8"};
    }
    void saveAndReopen()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, inputs);
        QFETCH(QString, unit);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, restored);
        TestProgram program(units);
        const QString store = units == "Metric" ? "MProjects.mdb" : "Projects.mdb";
        CalculatorWindow *w = openWindow();
        typePairs(w, inputs);
        QVERIFY(userPick(lengthUnit(w), unit));
        w->calculateButton()->click();
        w->headerBox(0)->setText(QStringLiteral("Line 7"));
        w->headerBox(1)->setText(QStringLiteral("MP 12"));
        w->saveButton()->click();
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(program.scalar(store, "SELECT project_name || '|' || table_name || '|' || form_id FROM projects").toString(),
                 QStringLiteral("Line 7|vuzarizo_hydrotesting|frmVuzarizoHydrotesting"));
        for (const QString &s : stored) {
            const QString column = s.section('=', 0, 0);
            const QVariant v = program.scalar(store, QStringLiteral("SELECT \"%1\" FROM vuzarizo_hydrotesting").arg(column));
            QVERIFY2(v.toString() == s.section('=', 1), qPrintable(column + ": " + v.toString()));
        }
        closeWindow(formId);
        w = openProject(formId, QStringLiteral("Line 7"));
        QVERIFY(w);
        QCOMPARE(testState().SelectedProjectName, QString());
        QCOMPARE(w->headerBox(1)->text(), QStringLiteral("MP 12"));
        QCOMPARE(lengthUnit(w)->currentText(), unit);
        QCOMPARE(differences(w, restored), QStringList());
        QVERIFY(program.messages.messages.isEmpty());
    }

    // Without "Plexor.mdb" the picks find nothing: one message for the window, the boxes
    // as they were, and the typed pipe still computes.
    void missingReferenceDatabase()
    {
        TestProgram program;
        QVERIFY(QFile::remove(program.path("Plexor.mdb")));
        CalculatorWindow *w = openWindow();
        QCOMPARE(program.messages.messages.size(), 1);
        QVERIFY(program.messages.lastText().contains("Plexor.mdb"));
        QVERIFY(userPick(listNamed(w, "APICombo1"), " 2 3/8"));
        QVERIFY(userPick(listNamed(w, "APICombo1"), " 4"));
        QCOMPARE(program.messages.messages.size(), 1);
        QCOMPARE(w->box(0)->text(), QString());
        typePairs(w, examplePipe + QStringList{"4=60", "5=1"});
        w->calculateButton()->click();
        QCOMPARE(w->box(11)->text(), QStringLiteral("31,021"));
    }

    // A store that is not there: the message names the file, nothing is written and the
    // window keeps its values.
    void saveWithoutTheStore()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow();
        typePairs(w, examplePipe + QStringList{"4=60", "5=1"});
        w->calculateButton()->click();
        w->headerBox(0)->setText(QStringLiteral("Line 7"));
        w->headerBox(1)->setText(QStringLiteral("MP 12"));
        QVERIFY(QFile::remove(program.path("Projects.mdb")));
        w->saveButton()->click();
        QCOMPARE(program.messages.messages.size(), 1);
        QCOMPARE(program.messages.messages.first().title, QStringLiteral("Vuzarizo Plexor"));
        QVERIFY(program.messages.lastText().contains("Projects.mdb"));
        QVERIFY(!QFile::exists(program.path("Projects.mdb")));
        QCOMPARE(w->box(11)->text(), QStringLiteral("31,021"));
    }

    // Reopening into the open window: the record replaces what the window held.
    void reopenIntoTheOpenWindow()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow();
        typePairs(w, examplePipe + QStringList{"4=60", "5=1"});
        w->calculateButton()->click();
        w->headerBox(0)->setText(QStringLiteral("Line 7"));
        w->headerBox(1)->setText(QStringLiteral("MP 12"));
        w->saveButton()->click();
        typePairs(w, {"3=2000", "4=40"});
        w->calculateButton()->click();
        QCOMPARE(openProject(formId, QStringLiteral("Line 7")), w);
        QCOMPARE(differences(w, {"3=1,000.0", "4=60.00", "6=1.0030644", "15=17.6"}), QStringList());
    }
};

PLEXOR_TEST(TestHydrotestWindow)
#include "tst_hydrotest_window.moc"
