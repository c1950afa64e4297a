// The attenuation window: worked cases as the boxes show them in both units systems,
// the half-point check, overflowing hyperbolic cosines, numeric faults, "Clear", Save
// into the reports store (inputs only), reopening and the report.
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "calc/corrosion/cp_attenuation_window.h"
#include "calc/corrosion/cp_windows.h"
#include "framework/calculator_window.h"
#include "framework/calculator_report.h"
#include "framework/program_state.h"
#include "tests/calc/corrosion/corrosion_test_helpers.h"
#include "tests/support/test_main.h"

namespace {

const QString coshMessage =
    "Error: Unrealistic combination and/or numerical values of input variables. Please, check input variables. |exclamation|"
    + programTitle;
const QString pastHalfPoint =
    "The length of X can not be greater then the Half Distance between the Drain Points (Anodes)!   |exclamation|" + programTitle;
const QList<int> results{7, 8, 9, 10, 11};

// 12.75 in. x 0.25 in. line, 5000 ft to the half point, 18.8 micro-ohm-cm steel,
// 10,000 ohm-ft2 coating, -1 V at the drain point, X = 2000 ft. By hand:
// D = 1.0625 ft, ID = 1.020833 ft, D^2 - ID^2 = 0.0868056 ft2;
// rho = 18.8e-8 x 3.280840 = 6.167979e-7 ohm-ft;
// r_L, the resistivity over the steel's cross-section for one foot of pipe:
// A = 3.14159265 / 4 x 0.0868056 = 0.0681769 ft2, 6.167979e-7 / 0.0681769 = 9.047019e-6
// ohm/ft -> 9.047E-06 (four significant digits);
// r_T = 10000 / (3.14159265 x 1.0625) = 2995.858 ohm-ft -> 2,995.86;
// R_0 = sqrt(r_L r_T) = 0.164632 ohm -> 0.16; alpha = sqrt(r_L / r_T) = 5.495309e-5 /ft;
// alpha L = 0.2747655, alpha (L - X) = 0.1648593, cosh 1.0379861 and 1.0136201;
// E_x = -1 x 1.0136201 / 1.0379861 = -0.976526 V -> -0.977.
const QStringList line12{"0=12.75", "1=0.25", "2=5000", "3=18.8", "4=10000", "5=-1", "6=2000"};
// The same line in millimetres, metres and ohm-m2: 323.85 / 25.4 = 12.75 in.,
// 1524 / 0.3048 = 5000 ft, 929.03 / 0.092903 = 10,000 ohm-ft2, 609.6 / 0.3048 = 2000 ft.
const QStringList line12Metric{"0=323.85", "1=6.35", "2=1524", "3=18.8", "4=929.03", "5=-1", "6=609.6"};

CalculatorWindow *attenuationWindow() { return qobject_cast<CalculatorWindow *>(showCalculator("frmCPAttenuation")); }

CalculatorWindow *calculated(const QStringList &inputs = line12)
{
    CalculatorWindow *w = attenuationWindow();
    typePairs(w, inputs);
    w->calculateButton()->click();
    return w;
}

} // namespace

class TestCpAttenuation : public QObject {
    Q_OBJECT
private slots:
    void opening_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("captions");
        const QString section = " of the Vuzarizo Section ";
        QTest::newRow("English") << "English" << QStringList{
            "Pipe Outside Diameter [in.]", "Pipe Wall Thickness [in.]", "Half Distance between Drain Points (Anodes) [ft.]",
            "Specific Resistance of Vuzarizo Material [micro ohm-cm]", "Pipe-to-Electrolyte Insulation Resistance [ohm-ft\u00b2]",
            "Pipe-to-Electrolyte Potential at the Drain Point (Anode) [V]", "X - Distance from the Drain Point (Anode) [ft.]",
            "Linear Electrical Resistance" + section + "[ohm/ft.]", "Leakage/Transverse Resistance" + section + "[ohm-ft.]",
            "Characteristic Resistance" + section + "[ohms]", "Attenuation Constant" + section + "[1/ft.]",
            "Pipe-to-Electrolyte Potential at the Distance of X from the Drain Point [V]"};
        QTest::newRow("Metric") << "Metric" << QStringList{
            "Pipe Outside Diameter [mm]", "Pipe Wall Thickness [mm]", "Half Distance between Drain Points (Anodes) [m]",
            "Specific Resistance of Vuzarizo Material [micro ohm-cm]", "Pipe-to-Electrolyte Insulation Resistance [ohm-m\u00b2]",
            "Pipe-to-Electrolyte Potential at the Drain Point (Anode) [V]", "X - Distance from the Drain Point (Anode) [m]",
            "Linear Electrical Resistance" + section + "[ohm/m.]", "Leakage/Transverse Resistance" + section + "[ohm-m]",
            "Characteristic Resistance" + section + "[ohms]", "Attenuation Constant" + section + "[1/m]",
            "Pipe-to-Electrolyte Potential at the Distance of X from the Drain Point [V]"};
    }
    void opening()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, captions);
        TestProgram program(units);
        CalculatorWindow *w = attenuationWindow();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Cathodic Protection - Attenuation Calculation (Revision: 10.0.0)"));
        QCOMPARE(w->findChild<QGroupBox *>("Frame1")->title(), QStringLiteral("Input Parameters: "));
        QCOMPARE(w->findChild<QGroupBox *>("Frame3")->title(), QStringLiteral("Results: "));
        QStringList shown;
        for (int i = 0; i < 12; ++i) {
            shown << w->caption(i)->text();
            QCOMPARE(w->box(i)->text(), i == 3 ? QStringLiteral("18.80") : QString());
            QVERIFY(!w->box(i)->isReadOnly());
        }
        QCOMPARE(shown, captions);
        QVERIFY(w->caption(11)->font().bold());
        QVERIFY(!w->caption(10)->font().bold());
        QCOMPARE(w->findChild<QPushButton *>("Command1")->text(), QStringLiteral("Calculate"));
        QCOMPARE(w->findChild<QPushButton *>("Command2")->text(), QStringLiteral("Report"));
        QCOMPARE(w->findChild<QPushButton *>("Command3")->text(), QStringLiteral("Save"));
        QCOMPARE(w->findChild<QPushButton *>("Command4")->text(), QStringLiteral("Clear"));
        QCOMPARE(w->headerBox(2)->text(), QStringLiteral("12/5/2026"));
    }

    void calculate_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("worked by hand") << "English" << line12
            << QStringList{"7=9.047E-06", "8=2,995.86", "9=0.16", "10=0.00005495", "11=-0.977"};
        // The same pipe typed in Metric: the same potential; r_L x 3.281 = 2.968327e-5 ohm/m,
        // r_T x 0.3048 = 913.14 ohm-m, alpha / 0.3048 = 1.802923e-4 /m.
        QTest::newRow("worked by hand, metric") << "Metric" << line12Metric
            << QStringList{"7=2.968E-05", "8=913.14", "9=0.16", "10=0.00018029", "11=-0.977"};
        // At the drain point the potential is E_A.
        QTest::newRow("X = 0") << "English" << QStringList(line12.mid(0, 6) + QStringList{"6=0"})
            << QStringList{"11=-1.000", "10=0.00005495"};
        // At the half point E_A / cosh(alpha L) = -1 / 1.0379861 = -0.963404.
        QTest::newRow("X = L") << "English" << QStringList(line12.mid(0, 6) + QStringList{"6=5000"}) << QStringList{"11=-0.963"};
        QTest::newRow("X = L, metric") << "Metric" << QStringList(line12Metric.mid(0, 6) + QStringList{"6=1524"})
            << QStringList{"11=-0.963"};
        QTest::newRow("positive drain potential") << "English"
            << QStringList{"0=12.75", "1=0.25", "2=5000", "3=18.8", "4=10000", "5=0.85", "6=0"} << QStringList{"11=0.850"};
        // 24 in. x 0.5 in., L 20,000 ft, 1000 ohm-ft2, -0.85 V, X 10,000 ft: D = 2 ft,
        // ID = 1.916667 ft, D^2 - ID^2 = 0.3263889, A = 3.14159265 / 4 x 0.3263889 = 0.2563452 ft2;
        // r_L = 6.167979e-7 / 0.2563452 = 2.406122e-6 ohm/ft;
        // r_T = 1000 / 6.283185 = 159.1549; R_0 = 0.019569; alpha = 1.229557e-4;
        // cosh 1.2295572 = 1.8560686, cosh 2.4591145 = 5.8899810; E_x = -0.85 x 0.315123 = -0.267855.
        QTest::newRow("24 in. line") << "English"
            << QStringList{"0=24", "1=0.5", "2=20,000", "3=18.8", "4=1000", "5=-0.85", "6=10000"}
            << QStringList{"7=2.406E-06", "8=159.15", "9=0.02", "10=0.00012296", "11=-0.268"};
        // The same in Metric: 609.6 mm, 12.7 mm, 6096 m, 92.903 ohm-m2, 3048 m;
        // r_L = 2.406122e-6 x 3.281 = 7.894486e-6 ohm/m,
        // r_T = 159.1549 x 0.3048 = 48.51 ohm-m, alpha = 1.229557e-4 / 0.3048 = 4.033980e-4 /m.
        QTest::newRow("24 in. line, metric") << "Metric"
            << QStringList{"0=609.6", "1=12.7", "2=6096", "3=18.8", "4=92.903", "5=-0.85", "6=3048"}
            << QStringList{"7=7.894E-06", "8=48.51", "9=0.02", "10=0.00040340", "11=-0.268"};
    }
    void calculate()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, shown);
        TestProgram program(units);
        CalculatorWindow *w = attenuationWindow();
        typePairs(w, inputs);
        w->calculateButton()->click();
        compareBoxes(w, shown);
        QCOMPARE(said(program.messages), QStringList());
        QCOMPARE(program.messages.beeps, 0);
    }

    // A coating of 0.001 ohm-ft2 on the 12.75 in. line: alpha = sqrt(9.047019e-6 x
    // 3.14159265 x 1.0625 / 0.001) = 0.1737769 /ft, r_T = 2.99586e-4 ohm-ft, R_0 = 5.206e-5.
    // A cosh beyond e^710, one or both, is said once and leaves no result: the resistances
    // beside an empty potential would read as a finished calculation.
    void overflow_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("halfDistance");
        QTest::addColumn<QString>("x");
        QTest::newRow("alpha L 869 only") << "English" << "5000" << "4000";
        QTest::newRow("both 869") << "English" << "5000" << "0";
        // The same line in metres: 0.001 ohm-ft2 is 9.2903e-5 ohm-m2, 1524 m is 5000 ft.
        QTest::newRow("both 869, metric") << "Metric" << "1524" << "0";
    }
    void overflow()
    {
        QFETCH(QString, units);
        QFETCH(QString, halfDistance);
        QFETCH(QString, x);
        TestProgram program(units);
        const bool metric = units == "Metric";
        CalculatorWindow *w = calculated(metric ? line12Metric : line12);
        program.messages.clear();
        typePairs(w, {"2=" + halfDistance, metric ? "4=0.000092903" : "4=0.001", "6=" + x});
        w->calculateButton()->click();
        QCOMPARE(said(program.messages), QStringList{coshMessage});
        QCOMPARE(boxTexts(w, results), QStringList(5, QString()));
        // The report prints the results as the boxes show them: empty.
        fillHeader(w, QStringLiteral("Line 9"));
        QCOMPARE(itemText(FillCalculatorReport(*w), "Field13"), QString());
        QCOMPARE(itemText(FillCalculatorReport(*w), "Field12"), QString());
    }

    // A steel of 1e22 micro-ohm-cm on the 12.75 in. line: rho = 1e14 x 3.280840 = 3.280840e14
    // ohm-ft, r_L = 4 rho / (3.14159265 x 0.0868056) = 4.812e15 ohm/ft, beyond what a box can
    // show (1e15); alpha = sqrt(4.812e15 / 2995.858) = 1.267e6 /ft, so alpha L and alpha (L - X)
    // both overflow as well. The result beyond display is the earlier fault: the out-of-range
    // message alone, once, and every result empty.
    void overflowWithAResultBeyondDisplay()
    {
        TestProgram program;
        CalculatorWindow *w = calculated();
        program.messages.clear();
        typePairs(w, {"3=1e22"});
        w->calculateButton()->click();
        QCOMPARE(said(program.messages), (QStringList{outOfRange + "|critical|Davezora Deduzavo'v Plexor"}));
        QCOMPARE(boxTexts(w, results), QStringList(5, QString()));
    }

    // X beyond the half point: the window's message, the focus in X, nothing computed.
    void pastTheHalfPoint_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("inputs");
        QTest::newRow("5001 ft") << "English" << QStringList{"6=5001"};
        QTest::newRow("half distance 0") << "English" << QStringList{"2=0", "6=1"};
        QTest::newRow("1524.1 m") << "Metric" << QStringList{"6=1524.1"};
    }
    void pastTheHalfPoint()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, inputs);
        TestProgram program(units);
        CalculatorWindow *w = calculated(units == "Metric" ? line12Metric : line12);
        const QStringList before = boxTexts(w, results);
        QVERIFY(!before.contains(QString()));
        program.messages.clear();
        typePairs(w, inputs);
        w->calculateButton()->click();
        QCOMPARE(said(program.messages), QStringList{pastHalfPoint});
        // The inputs typed were edits: the earlier results went with them.
        QCOMPARE(boxTexts(w, results), QStringList(before.size(), QString()));
        QCOMPARE(program.messages.beeps, 0);
    }

    // Faults before the potential: the out-of-range message, and no result stays.
    void numericFaults_data()
    {
        QTest::addColumn<QStringList>("inputs");
        QTest::newRow("wall 0") << QStringList{"1=0"};
        QTest::newRow("wall equal to the diameter") << QStringList{"1=12.75"};
        QTest::newRow("wall over half the diameter") << QStringList{"1=7"};
        QTest::newRow("diameter 0") << QStringList{"0=0"};
        QTest::newRow("coating 0") << QStringList{"4=0"};
        QTest::newRow("negative coating") << QStringList{"4=-10000"};
        QTest::newRow("negative steel resistivity") << QStringList{"3=-18.8"};
        QTest::newRow("wall beyond the diameter") << QStringList{"1=20"};
        QTest::newRow("diameter 1e308") << QStringList{"0=1e308"};
        // A diameter and a wall are above zero, a half distance too: the inputs' domains
        // (or, for a half distance of zero, the calculation) refuse them.
        QTest::newRow("negative diameter") << QStringList{"0=-12.75"};
        QTest::newRow("negative wall") << QStringList{"1=-0.25"};
        QTest::newRow("half distance and X 0") << QStringList{"2=0", "6=0"};
        // X runs from the drain point to the half point: behind the drain point the method's
        // cosh (L - X) holds no more.
        QTest::newRow("X behind the drain point") << QStringList{"6=-2000"};
        // A coating of 1e-300 ohm-ft2: r_T = 1e-300 / (3.14159265 x 1.0625) = 2.995858e-301
        // ohm-ft, alpha = sqrt(9.047019e-6 / 2.995858e-301) = 1.738e148 /ft, a constant of 158
        // characters with its mask, and both cosh overflow: one message, nothing shown.
        QTest::newRow("coating 1e-300") << QStringList{"4=1e-300"};
        // A coating of 1e300 ohm-ft2: r_T = 2.996e299 ohm-ft, 300 digits and their commas.
        QTest::newRow("coating 1e300") << QStringList{"4=1e300"};
    }
    void numericFaults()
    {
        QFETCH(QStringList, inputs);
        TestProgram program;
        CalculatorWindow *w = calculated();
        program.messages.clear();
        typePairs(w, inputs);
        w->calculateButton()->click();
        QCOMPARE(boxTexts(w, results), QStringList(5, QString()));
        QCOMPARE(said(program.messages), QStringList{outOfRange + "|critical|Davezora Deduzavo'v Plexor"});
    }

    void anyInput_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        for (int box = 0; box < 7; ++box)
            for (const char *text : {"junk", "", "   ", "0", "-3", "1e308", "-1e308", "1,000", " 2 "})
                QTest::addRow("Text1(%d) '%s'", box, text) << box << QString(text);
    }
    void anyInput()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        TestProgram program;
        CalculatorWindow *w = attenuationWindow();
        typePairs(w, line12);
        w->box(box)->setText(text);
        w->calculateButton()->click();
        QVERIFY(program.messages.beeps > 0 || !program.messages.messages.isEmpty() || !w->box(7)->text().isEmpty());
        for (int i = 0; i < 12; ++i) {
            const QString shown = w->box(i)->text().toLower();
            QVERIFY2(!shown.contains("inf") && !shown.contains("nan"), qPrintable(shown));
        }
    }

    // "Clear" empties the value boxes, writes "18.8" with one decimal and leaves the
    // project header; the six other inputs then compute with that steel.
    void clear()
    {
        TestProgram program;
        CalculatorWindow *w = calculated();
        fillHeader(w, QStringLiteral("Line 9"));
        w->box(3)->setText(QStringLiteral("20"));
        w->findChild<QPushButton *>(QStringLiteral("Command4"))->click();
        for (int i = 0; i < 12; ++i)
            QCOMPARE(w->box(i)->text(), i == 3 ? QStringLiteral("18.8") : QString());
        QCOMPARE(w->headerBox(0)->text(), QStringLiteral("Line 9"));
        QCOMPARE(w->notesText(), QStringLiteral("MAOP review"));
        QStringList six = line12;
        six.removeAt(3);
        typePairs(w, six);
        w->calculateButton()->click();
        compareBoxes(w, {"8=2,995.86", "11=-0.977"});
        QVERIFY(program.messages.messages.isEmpty());
    }

    // A number typed into a result box stays until Calculate overwrites it.
    void typedResult()
    {
        TestProgram program;
        CalculatorWindow *w = attenuationWindow();
        typePairs(w, line12);
        QTest::keyClicks(w->box(11), "-0.9");
        QCOMPARE(w->box(11)->text(), QStringLiteral("-0.9"));
        QCOMPARE(w->box(0)->text(), QStringLiteral("12.75"));
        w->calculateButton()->click();
        QCOMPARE(w->box(11)->text(), QStringLiteral("-0.977"));
    }

    // Save asks for every box, the results included, but the reports store keeps the
    // seven inputs; the loader restores them with its masks and leaves the results empty.
    void saveAndReopen_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("restored");
        QTest::newRow("English") << "English" << QStringList{"0=0.5", "1=0.05", "2=5000", "3=18.8", "4=10000", "5=-0.85", "6=0"}
            << QStringList{"pipe_outside_diameter=0.5", "pipe_wall_thickness=0.05", "half_distance=5000", "specific_resistance=18.8",
                           "insulation_resistance=10000", "potential_at_drain=-0.85", "x_distance=0"}
            << QStringList{"0=.50", "1=0.050", "2=5,000.0", "3=18.80", "4=10,000.0", "5=-.850", "6=.0"};
        QTest::newRow("wall of 0.5 in.") << "English" << line12.mid(0, 1) + QStringList{"1=0.5"} + line12.mid(2)
            << QStringList{"pipe_wall_thickness=0.5"} << QStringList{"0=12.75", "1=0.500", "6=2,000.0"};
        // Every stored digit comes back: 0.0625 in., 929.03 ohm-m2.
        QTest::newRow("Metric") << "Metric" << QStringList{"0=323.85", "1=6.35", "2=1524", "3=18.8", "4=929.03", "5=-1", "6=609.6"}
            << QStringList{"pipe_outside_diameter=323.85", "pipe_wall_thickness=6.35", "half_distance=1524",
                           "insulation_resistance=929.03", "x_distance=609.6"}
            << QStringList{"0=323.85", "1=6.350", "2=1,524.0", "3=18.80", "4=929.03", "5=-1.000", "6=609.6"};
    }
    void saveAndReopen()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, restored);
        TestProgram program(units);
        const QString store = units == "Metric" ? "MReports.mdb" : "Reports.mdb";
        const QString other = units == "Metric" ? "Reports.mdb" : "MReports.mdb";
        CalculatorWindow *w = attenuationWindow();
        typePairs(w, inputs);
        fillHeader(w, QStringLiteral("Line 9 CP"));
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), requiredMessage);
        program.messages.clear();
        w->calculateButton()->click();
        const QStringList computed = boxTexts(w, results);
        w->saveButton()->click();
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(program.scalar(store, "SELECT project_name || '|' || table_name || '|' || form_id FROM projects").toString(),
                 QStringLiteral("Line 9 CP|cp_attenuation|frmCPAttenuation"));
        QCOMPARE(program.scalar(other, "SELECT count(*) FROM cp_attenuation").toInt(), 0);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM projects").toInt(), 0);
        for (const QString &s : stored) {
            const QString column = s.section('=', 0, 0);
            const QVariant v = program.scalar(store, QStringLiteral("SELECT \"%1\" FROM cp_attenuation").arg(column));
            QVERIFY2(v.toString() == s.section('=', 1), qPrintable(column + ": " + v.toString()));
        }
        closeWindow("frmCPAttenuation");
        openProject(QStringLiteral("frmCPAttenuation"), QStringLiteral("Line 9 CP"));
        w = qobject_cast<CalculatorWindow *>(openCalculator("frmCPAttenuation"));
        QVERIFY(w);
        QCOMPARE(testState().SelectedProjectName, QString());
        QCOMPARE(w->headerBox(0)->text(), QStringLiteral("Line 9 CP"));
        QCOMPARE(w->headerBox(2)->text(), QStringLiteral("12/5/2026"));
        QCOMPARE(w->notesText(), QStringLiteral("MAOP review"));
        compareBoxes(w, restored);
        QCOMPARE(boxTexts(w, results), QStringList(5, QString()));
        QVERIFY(program.messages.messages.isEmpty());
        w->calculateButton()->click();
        QCOMPARE(boxTexts(w, results), computed);
    }

    // Reopening into the window while it shows results of other inputs: those results go.
    void reopenIntoWindowWithResults()
    {
        TestProgram program;
        CalculatorWindow *w = calculated();
        fillHeader(w, QStringLiteral("Line 9"));
        w->saveButton()->click();
        QVERIFY(program.messages.messages.isEmpty());
        typePairs(w, {"6=100"});
        w->calculateButton()->click();
        QVERIFY(!w->box(11)->text().isEmpty());
        openProject(QStringLiteral("frmCPAttenuation"), QStringLiteral("Line 9"));
        QCOMPARE(openCalculator("frmCPAttenuation"), w);
        compareBoxes(w, {"6=2,000.0", "3=18.80"});
        QCOMPARE(boxTexts(w, results), QStringList(5, QString()));
        const report::Report r = FillCalculatorReport(*w);
        QCOMPARE(itemText(r, "Field13"), QString());
        QCOMPARE(itemText(r, "Field8"), QStringLiteral("2,000.0"));
    }

    // Text typed into an empty result box passes Save's check and is not stored; an
    // input edited into text that is no number is asked for, nothing written.
    void saveChecks()
    {
        TestProgram program;
        CalculatorWindow *w = attenuationWindow();
        typePairs(w, line12);
        fillHeader(w, QStringLiteral("Line 9"));
        typePairs(w, {"7=a", "8=b", "9=c", "10=d", "11=e"});
        w->saveButton()->click();
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(program.scalar("Reports.mdb", "SELECT count(*) FROM cp_attenuation").toInt(), 1);
        w->headerBox(0)->setText(QStringLiteral("Line 10"));
        w->box(4)->setText(QStringLiteral("10,000 ohm"));
        w->saveButton()->click();
        QCOMPARE(said(program.messages), QStringList{requiredMessage + "|exclamation|Vuzarizo Plexor"});
        QCOMPARE(program.scalar("Reports.mdb", "SELECT count(*) FROM cp_attenuation").toInt(), 1);
        QCOMPARE(program.scalar("Reports.mdb", "SELECT count(*) FROM projects").toInt(), 1);
    }

    void brokenStore_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("damage");
        for (const char *damage : {"remove", "drop", "garbage"}) {
            QTest::addRow("English %s", damage) << "English" << damage;
            QTest::addRow("Metric %s", damage) << "Metric" << damage;
        }
    }
    void brokenStore()
    {
        QFETCH(QString, units);
        QFETCH(QString, damage);
        TestProgram program(units);
        const QString store = units == "Metric" ? "MReports.mdb" : "Reports.mdb";
        CalculatorWindow *w = calculated(units == "Metric" ? line12Metric : line12);
        fillHeader(w, QStringLiteral("Line 9"));
        program.messages.clear();
        QVERIFY(program.damageStore(store, damage, QStringLiteral("cp_attenuation")));
        const QStringList before = boxTexts(w, QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
        w->saveButton()->click();
        QCOMPARE(program.messages.messages.size(), 1);
        QCOMPARE(program.messages.messages.first().title, QStringLiteral("Vuzarizo Plexor"));
        QVERIFY2(program.messages.lastText().contains(store), qPrintable(program.messages.lastText()));
        QCOMPARE(boxTexts(w, QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), before);
        if (damage == "drop")
            QCOMPARE(program.scalar(store, "SELECT count(*) FROM projects").toInt(), 0);
    }

    void loaderWithoutRow()
    {
        TestProgram program;
        openProject(QStringLiteral("frmCPAttenuation"), QStringLiteral("never saved"));
        QCOMPARE(testState().SelectedProjectName, QString());
        QVERIFY(!openCalculator("frmCPAttenuation"));
        QVERIFY(program.messages.messages.isEmpty());
    }

    void report_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("items"); // name=text
        const QStringList common{"LabelTitle=Cathodic Protection Attenuation Calculation", "Label18=PIPE AND OPERATIONAL DATA:",
                                 "Label34=RESULTS OF CALCULATION:", "Label2=Prepared By", "Label48=Revision: 10.0.0",
                                 "References=Reference: ISO 15589 - Cathodic Protection Vuzarizo Transportation Systems",
                                 "ProjectName=Line 9", "Notes=Notes: MAOP review", "UserName=Ada Field",
                                 "Label41=<no item Label41>", "Field7=<no item Field7>"};
        QTest::newRow("English") << "English" << common + QStringList{
            "Label35=Pipe Outside Diameter [in.]", "Field1=12.75", "Label38=Specific Resistance of Vuzarizo Material [micro ohm-cm]",
            "Field4=18.8", "Label39=Pipe-to-Electrolyte Insulation Resistance [ohm-ft\u00b2]", "Field5=10000",
            "Label40=Pipe-to-Electrolyte Potential at the Drain Point (Anode) [V]", "Field6=-1",
            "Label42=X - Distance from the Drain Point (Anode) [ft.]", "Field8=2000",
            "Label43=Linear Electrical Resistance of the Vuzarizo Section [ohm/ft.]", "Field9=9.047E-06", "Field10=2,995.86",
            "Field11=0.16", "Field12=0.00005495",
            "Label47=Pipe-to-Electrolyte Potential at the Distance of X from the Drain Point [V]", "Field13=-0.977"};
        QTest::newRow("Metric") << "Metric" << common + QStringList{
            "Label35=Pipe Outside Diameter [mm]", "Field1=323.85", "Label39=Pipe-to-Electrolyte Insulation Resistance [ohm-m\u00b2]",
            "Label43=Linear Electrical Resistance of the Vuzarizo Section [ohm/m.]", "Field9=2.968E-05",
            "Label44=Leakage/Transverse Resistance of the Vuzarizo Section [ohm-m]", "Field10=913.14", "Field13=-0.977"};
    }
    void report()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, items);
        TestProgram program(units);
        testState().UserFirstName = QStringLiteral("Ada");
        testState().UserLastName = QStringLiteral("Field");
        CalculatorWindow *w = calculated(units == "Metric" ? line12Metric : line12);
        fillHeader(w, QStringLiteral("Line 9"));
        const report::Report r = FillCalculatorReport(*w);
        QCOMPARE(r.tag(), QStringLiteral("Vuzarizo Plexor - Cathodic Protection - Attenuation Calculation (Revision: 10.0.0)"));
        QCOMPARE(r.layout().name, QStringLiteral("rptCPAttenuation"));
        for (const QString &i : items)
            QCOMPARE(itemText(r, i.section('=', 0, 0)), i.section('=', 1));
        QSet<int> numbers;
        QSet<QString> names;
        for (const report::Item &item : r.layout().items) {
            QVERIFY2(!numbers.contains(item.number), qPrintable(QString::number(item.number)));
            QVERIFY2(!names.contains(item.name), qPrintable(item.name));
            numbers.insert(item.number);
            names.insert(item.name);
        }
        QVERIFY(CalculatorReport(*w));
    }
};

PLEXOR_TEST(TestCpAttenuation)
#include "tst_cp_attenuation.moc"
