// The line pack window as a user drives it: the method's worked examples as the boxes show
// them, the bore picked from the steel pipe tables, bad input, Save with the results, the
// loader and the report.
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QtTest>

#include "calc/common/steel_pipe_selector.h"
#include "calc/common/window_components.h"
#include "calc/releases/line_pack_description.h"
#include "framework/calculator_report.h"
#include "framework/program_state.h"
#include "platform/report/report.h"
#include "tests/calc/steel/steel_test_helpers.h"
#include "tests/support/test_main.h"
#include "tests/support/project_round.h"
#include "tests/support/test_program.h"
#include "tests/support/report_items.h"

namespace {

const QString LinePack = QStringLiteral("frmPackInVuzarizo");
const QString OutOfRangeMessage = QStringLiteral("Input value(s) out of range !");
const QString DownstreamMessage = QStringLiteral("Downstream pressure can not be higher then upstream pressure!  ");

CalculatorWindow *open() { return showCalculator(LinePack); }

// The length's unit list beside its box, and the pipe selector with the outside diameter
// it keeps to itself.
QComboBox *lengthUnit(const CalculatorWindow *w) { return w->list(10); }
SteelPipeSelector *pipeSelector(const CalculatorWindow *w) { return steelPipeSelectorOf(*w); }
double pipeOutsideDiameter(const CalculatorWindow *w) { return pipeSelector(w)->keptOutsideDiameter(); }

QStringList texts(const CalculatorWindow *w, int from, int to)
{
    QStringList t;
    for (int i = from; i <= to; ++i)
        t << w->textBox(i)->text();
    return t;
}

QComboBox *combo(QWidget *w, const char *name) { return w->findChild<QComboBox *>(QLatin1String(name)); }

// 60 °F, 14.73 psia, 1000 / 800 psig, 12 in, 10 miles, G 0.6.
const QStringList englishCase{"0=60", "1=14.73", "2=1000", "3=800", "4=12", "5=10", "6=0.6"};
const QStringList metricCase{"0=15", "1=101.325", "2=7.0", "3=5.5", "4=300", "5=10", "6=0.6"};

} // namespace

class TestLinePackWindow : public QObject {
    Q_OBJECT
private slots:
    void opening_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("wall");
        QTest::addColumn<QStringList>("standardWalls");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("outsideDiameter");
        // " 1/8" line pipe is 0.405 in across: 10.287 mm, kept as 10.3.
        QTest::newRow("English") << "English" << QStringList{"60.0", "14.730", "", "", "", "", "0.60", "", "", ""} << "0.068"
                                 << QStringList{"0.068", "0.095"} << "miles" << 0.405;
        QTest::newRow("Metric") << "Metric" << QStringList{"15.0", "101.325", "", "", "", "", "0.60", "", "", ""} << "1.7"
                                << QStringList{"1.7", "2.4"} << "km" << 10.3;
    }
    void opening()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, boxes);
        QFETCH(QString, wall);
        QFETCH(QStringList, standardWalls);
        QFETCH(QString, unit);
        QFETCH(double, outsideDiameter);
        TestProgram program(units);
        CalculatorWindow *w = open();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Pack in Gas Vuzarizo (Revision: 10.0.0)"));
        QCOMPARE(texts(w, 0, 9), boxes);
        QCOMPARE(combo(w, "APICombo1")->currentText(), QStringLiteral(" 1/8"));
        QCOMPARE(combo(w, "APICombo1")->count(), 44);
        QCOMPARE(combo(w, "APICombo2")->currentText(), wall);
        QCOMPARE(combo(w, "Combo1ASTM")->currentText(), QStringLiteral("1/8"));
        QCOMPARE(entries(combo(w, "Combo2ASTM")), standardWalls);
        QCOMPARE(lengthUnit(w)->objectName(), QStringLiteral("cboLength"));
        QCOMPARE(lengthUnit(w)->currentText(), unit);
        QVERIFY(pipeSelector(w)->lineOption()->isChecked());
        QVERIFY(!w->findChild<QGroupBox *>(QStringLiteral("frmASTM"))->isVisibleTo(w));
        QVERIFY(!combo(w, "APICombo4")->isVisibleTo(w));
        QVERIFY(!combo(w, "Combo3ASTM")->isVisibleTo(w));
        QVERIFY(!combo(w, "APICombo3")->isVisibleTo(w));
        QCOMPARE(pipeSelector(w)->title(), QStringLiteral("Select Pipe: "));
        QCOMPARE(pipeOutsideDiameter(w), outsideDiameter);
        QVERIFY(program.messages.messages.isEmpty());
    }

    // The method's worked examples, and the cases either side of its branches.
    void workedExamples_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QStringList>("results");
        QTest::newRow("close pressures") << "English" << englishCase << 0 << QStringList{"914.73", "0.7279", "3,120"};
        QTest::newRow("two thirds") << "English" << (englishCase + QStringList{"3=500"}) << 0
                                    << QStringList{"791.97", "0.7575", "2,596"};
        // 10 miles are 52,800 ft.
        QTest::newRow("feet") << "English" << (englishCase + QStringList{"5=52800"}) << 1
                              << QStringList{"914.73", "0.7279", "3,120"};
        // 59.73 psia is below 100: Z = 1 / (1 + 0.0002 × 59.73) = 0.98819. Pack by hand:
        // n = 0.999996² × 3.14159 × 59.73 × 52,800 / (0.988195 × 4 × 10.7316 × 519.67) = 449.45;
        // × 10.7316 × 459.67 × Zb (1 / 1.002946 = 0.997063) × 0.001 / 14.73 = 150.07 MSCF.
        QTest::newRow("low pressure") << "English" << (englishCase + QStringList{"2=50", "3=40"}) << 0
                                      << QStringList{"59.73", "0.9882", "150"};
        // Level sections: the gauge pressure to the psi, a half to the even neighbour, also in
        // the thousands (a 16-bit integer's 32,767 psig lies beyond any pressure whose gas the
        // correlation knows: see compressibilityNoGasHas).
        QTest::newRow("level 500.5") << "English" << (englishCase + QStringList{"2=500.5", "3=500.5"}) << 0
                                     << QStringList{"514.73"};
        QTest::newRow("level 501.5") << "English" << (englishCase + QStringList{"2=501.5", "3=501.5"}) << 0
                                     << QStringList{"516.73"};
        QTest::newRow("level 5000.5") << "English" << (englishCase + QStringList{"2=5000.5", "3=5000.5"}) << 0
                                      << QStringList{"5,014.73"};
        QTest::newRow("Metric") << "Metric" << metricCase << 0 << QStringList{"6.38", "0.7238", "54,238.0"};
        // Metric works at 14.73 psia whatever the base box holds.
        QTest::newRow("Metric base unused") << "Metric" << (metricCase + QStringList{"1=50"}) << 0
                                            << QStringList{"6.38", "0.7238", "54,238.0"};
        QTest::newRow("Metric metres") << "Metric" << (metricCase + QStringList{"5=10000"}) << 1
                                       << QStringList{"6.38", "0.7238", "54,238.0"};
    }
    void workedExamples()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, inputs);
        QFETCH(int, unit);
        QFETCH(QStringList, results);
        TestProgram program(units);
        CalculatorWindow *w = open();
        typePairs(w, inputs);
        lengthUnit(w)->setCurrentIndex(unit);
        w->calculateButton()->click();
        QCOMPARE(texts(w, 7, 6 + int(results.size())), results);
        QVERIFY(program.messages.messages.isEmpty());
    }

    // Z = 1 / (1 + x)² with x = 10^(1.875 G) x 344,400 P / T^3.825: at G 0.6 and 519.67 °R,
    // x = 13.335 x 344,400 x P / 2.4415e10 = 1.8811e-4 P. A level 40,000 psig (40,014.73 psia)
    // gives x = 7.527 and Z = 0.0138, below every gas's (about 0.2, reached at 6,568 psia): the
    // correlation is used past its range, and the window says so with no result.
    void compressibilityNoGasHas()
    {
        TestProgram program;
        CalculatorWindow *w = open();
        typePairs(w, englishCase + QStringList{"2=40000", "3=40000"});
        w->calculateButton()->click();
        QCOMPARE(program.messages.lastText(), OutOfRangeMessage);
        QCOMPARE(texts(w, 7, 9), QStringList({"", "", ""}));
    }

    // The unit a user picks with the mouse in the drop-down list is the unit the length is read in.
    // Metric, 20 °C, 0.35 / 0.2 MPa, 154.1 mm, G 0.6, by hand: 68 °F = 527.67 °R; 50.7632 +
    // 14.73 = 65.4932 and 29.0075 + 14.73 = 43.7375 psia, below 0.8 p1, so the average is
    // (109.2307 - 2864.5126 / 109.2307) x 2 / 3 = 55.3376 psia, under 100 psia:
    // Z = 1 / (1 + 0.0002 x 55.3376) = 0.989054; d = 154.1 / 25.4 x 0.083333 = 0.505575 ft.
    // 3500 m = 11,482.94 ft: n = 0.505575² x 3.14159 (the method's π) x 55.3376 x 11,482.94 /
    // (0.989054 x 4 x 10.7316 x 527.67) = 22.77654 lb-mol; pack = n x 10.7316 x 459.67 x
    // 0.997063 x 0.001 / 14.73 = 7.605331 MSCF x 28.32784 = 215.4426 Sm³. The pack goes with
    // the length: 9500 m hold 215.4426 x 9500 / 3500 = 584.77 Sm³, 3500 km 215,442.6 Sm³.
    // English: 52,800 feet are the 10 miles of "close pressures" above.
    void unitPickedWithTheMouse_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("pack");
        const QStringList metric{"0=20", "1=101.325", "2=0.35", "3=0.2", "4=154.1", "6=0.6"};
        QTest::newRow("3500 m") << "Metric" << (metric + QStringList{"5=3500"}) << "m" << "215.4";
        QTest::newRow("9500 m") << "Metric" << (metric + QStringList{"5=9500"}) << "m" << "584.8";
        QTest::newRow("3500 km") << "Metric" << (metric + QStringList{"5=3500"}) << "km" << "215,442.6";
        QTest::newRow("52800 feet") << "English" << (englishCase + QStringList{"5=52800"}) << "feet" << "3,120";
        QTest::newRow("10 miles") << "English" << englishCase << "miles" << "3,120";
    }
    void unitPickedWithTheMouse()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, inputs);
        QFETCH(QString, unit);
        QFETCH(QString, pack);
        TestProgram program(units);
        CalculatorWindow *w = open();
        typePairs(w, inputs);
        // Away from the opening pick first, so that every row's pick is a change.
        QVERIFY(mousePick(lengthUnit(w), lengthUnit(w)->itemText(unit == lengthUnit(w)->itemText(0) ? 1 : 0)));
        QVERIFY(mousePick(lengthUnit(w), unit));
        QCOMPARE(lengthUnit(w)->currentText(), unit);
        w->calculateButton()->click();
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(w->box(9)->text(), pack);
    }

    // A downstream pressure above the upstream one: the message, nothing computed; equal
    // pressures pass.
    void downstreamAboveUpstream()
    {
        TestProgram program;
        CalculatorWindow *w = open();
        typePairs(w, englishCase);
        w->calculateButton()->click();
        typePairs(w, {"3=1000.01"});
        w->calculateButton()->click();
        QCOMPARE(program.messages.lastText(), DownstreamMessage);
        QCOMPARE(program.messages.messages.last().icon, platform::Icon::Critical);
        QCOMPARE(program.messages.messages.last().title, QStringLiteral("Vuzarizo Plexor"));
        QCOMPARE(program.messages.beeps, 1);
        // The pressure typed was an edit: the earlier results went with it.
        QCOMPARE(texts(w, 7, 9), QStringList({"", "", ""}));
        program.messages.clear();
        typePairs(w, {"3=1000"});
        w->calculateButton()->click();
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(w->box(7)->text(), QStringLiteral("1,014.73"));
    }

    // A wall pick writes the bore, outside diameter less twice the wall, into box 4 alone.
    void borePicks_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<bool>("standard");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("wall");
        QTest::addColumn<QString>("bore");
        QTest::newRow("16 in, 0.500") << "English" << false << " 16" << "0.500" << "15.000";
        // The line pipe diameter is kept to the thousandth: 6.625 − 0.560, not 6.63 − 0.560.
        QTest::newRow("6 5/8, 0.280") << "English" << false << " 6 5/8" << "0.280" << "6.065";
        QTest::newRow("standard 18, 0.5") << "English" << true << "18" << "0.5" << "17.000";
        // 16 in = 406.4 mm stays; 18 in = 457.2 mm is 457 on the line pipe side only.
        QTest::newRow("Metric 16 in") << "Metric" << false << " 16" << "9.5" << "387.4";
        QTest::newRow("Metric 18 in") << "Metric" << false << " 18" << "9.5" << "438.0";
        QTest::newRow("Metric standard 18") << "Metric" << true << "18" << "9.5" << "438.2";
    }
    void borePicks()
    {
        QFETCH(QString, units);
        QFETCH(bool, standard);
        QFETCH(QString, size);
        QFETCH(QString, wall);
        QFETCH(QString, bore);
        TestProgram program(units);
        CalculatorWindow *w = open();
        typePairs(w, units == QLatin1String("English") ? englishCase : metricCase);
        if (standard)
            pipeSelector(w)->standardOption()->click();
        const QStringList before = texts(w, 0, 9);
        QVERIFY(userPick(combo(w, standard ? "Combo1ASTM" : "APICombo1"), size));
        // A size pick changes no box.
        QCOMPARE(texts(w, 0, 9), before);
        QVERIFY(userPick(combo(w, standard ? "Combo2ASTM" : "APICombo2"), wall));
        QStringList expected = before;
        expected[4] = bore;
        QCOMPARE(texts(w, 0, 9), expected);
        QVERIFY(program.messages.messages.isEmpty());
    }

    // The switch empties box 4 and the results that went with it, nothing else; a standard
    // pipe wall picked before any standard size takes the line pipe size last picked.
    void switchAndEarlyWall()
    {
        TestProgram program;
        CalculatorWindow *w = open();
        typePairs(w, englishCase);
        w->calculateButton()->click();
        QVERIFY(userPick(combo(w, "APICombo1"), " 16"));
        QCOMPARE(w->box(7)->text(), QStringLiteral("914.73"));
        pipeSelector(w)->standardOption()->click();
        QStringList expected{"60", "14.73", "1000", "800", "", "10", "0.6", "", "", ""};
        QCOMPARE(texts(w, 0, 9), expected);
        QVERIFY(w->findChild<QGroupBox *>(QStringLiteral("frmASTM"))->isVisibleTo(w));
        QVERIFY(userPick(combo(w, "Combo2ASTM"), "0.095"));
        QCOMPARE(w->box(4)->text(), QStringLiteral("15.810"));
        pipeSelector(w)->lineOption()->click();
        QCOMPARE(w->box(4)->text(), QString());
        QCOMPARE(pipeOutsideDiameter(w), 16.0);
    }

    // Every input takes junk, blanks, 0, negatives and the extremes: the beep, a message or a
    // result, never a crash, "inf" or "nan".
    void badInput_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("outcome");
        for (int box = 0; box <= 6; ++box) {
            for (const char *junk : {"abc", "", "   "})
                QTest::addRow("%d '%s'", box, junk) << box << junk << "beep";
            for (const char *v : {"0", "-1", "1e308", "-1e308"})
                QTest::addRow("%d %s", box, v) << box << v << "";
        }
        QTest::newRow("no base pressure") << 1 << "0" << "out of range";
        QTest::newRow("absolute zero") << 0 << "-459.67" << "out of range";
        QTest::newRow("no gas") << 6 << "0" << "out of range";
        QTest::newRow("vacuum") << 3 << "-14.73" << "out of range";
        // Outside the inputs' physical domains.
        QTest::newRow("zero diameter") << 4 << "0" << "out of range";
        QTest::newRow("zero length") << 5 << "0" << "out of range";
        QTest::newRow("negative gravity") << 6 << "-0.6" << "out of range";
        // The pack grows with the length: 3,120 MSCF in 10 miles, 3.12e15 MSCF in 1e13 miles,
        // past what a box can show.
        QTest::newRow("1e13 miles") << 5 << "1e13" << "out of range";
    }
    void badInput()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(QString, outcome);
        TestProgram program;
        CalculatorWindow *w = open();
        typePairs(w, englishCase);
        w->calculateButton()->click();
        w->box(box)->setText(text);
        w->calculateButton()->click();
        const QStringList after = texts(w, 7, 9);
        for (const QString &t : after)
            QVERIFY2(!t.contains(QLatin1String("inf")) && !t.contains(QLatin1String("nan")), qPrintable(t));
        if (outcome == QLatin1String("beep")) {
            QCOMPARE(program.messages.beeps, 1);
            QCOMPARE(w->box(box)->text(), QString());
            // The text written was an edit: no earlier result stands beside it.
            QCOMPARE(after, QStringList(after.size(), QString()));
        } else if (outcome == QLatin1String("out of range")) {
            QCOMPARE(program.messages.lastText(), OutOfRangeMessage);
            QCOMPARE(after, QStringList({"", "", ""}));
        } else {
            QVERIFY(program.messages.messages.isEmpty() || program.messages.lastText() == OutOfRangeMessage
                    || program.messages.lastText() == DownstreamMessage);
        }
    }

    // The record holds the results as shown; the loader writes every stored digit back.
    void saveAndReopen_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QStringList>("restored");
        QTest::addColumn<QString>("store");
        QTest::addColumn<double>("pack");
        QTest::newRow("English") << "English" << englishCase << 0
                                 << QStringList{"60.0", "14.73", "1,000.0", "800.0", "12.00", "10.0", "0.60", "914.73",
                                                "0.7279", "3,120.0"}
                                 << "Projects.mdb" << 3120.0;
        QTest::newRow("English feet") << "English" << (englishCase + QStringList{"5=52800"}) << 1
                                      << QStringList{"60.0", "14.73", "1,000.0", "800.0", "12.00", "52,800.0", "0.60",
                                                     "914.73", "0.7279", "3,120.0"}
                                      << "Projects.mdb" << 3120.0;
        QTest::newRow("Metric") << "Metric" << metricCase << 0
                                << QStringList{"15.0", "101.325", "7.0", "5.5", "300.00", "10.0", "0.60", "6.38", "0.7238",
                                               "54,238.0"}
                                << "MProjects.mdb" << 54238.0;
    }
    void saveAndReopen()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, inputs);
        QFETCH(int, unit);
        QFETCH(QStringList, restored);
        QFETCH(QString, store);
        QFETCH(double, pack);
        TestProgram program(units);
        CalculatorWindow *w = open();
        typePairs(w, inputs);
        lengthUnit(w)->setCurrentIndex(unit);
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("Section 3"), QStringLiteral("Valve 12 to 14"), QStringLiteral("before the tie-in"));
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), QString());
        QCOMPARE(program.scalar(store, "SELECT pack_in_vuzarizo FROM pack_in_vuzarizo").toDouble(), pack);
        QCOMPARE(program.scalar(store, "SELECT cbo_length FROM pack_in_vuzarizo").toInt(), unit);
        QCOMPARE(program.scalar(store, "SELECT form_id FROM projects").toString(), LinePack);
        closeWindow(LinePack);

        w = openProject(LinePack, QStringLiteral("Section 3"));
        QVERIFY(w);
        QCOMPARE(texts(w, 0, 9), restored);
        QCOMPARE(lengthUnit(w)->currentIndex(), unit);
        QCOMPARE(w->headerBox(1)->text(), QStringLiteral("Valve 12 to 14"));
        QCOMPARE(testState().SelectedProjectName, QString());
        const report::Report r = FillCalculatorReport(*w);
        QCOMPARE(itemText(r, "Label40"), "Vuzarizo Length [" + lengthUnit(w)->currentText() + "]");
        QCOMPARE(itemText(r, "Field10"), restored.last());
        QVERIFY(program.messages.messages.isEmpty());
    }

    // A pack below half an MSCF shows nothing, and is a pack all the same: the project is
    // saved, the pack stored as its mask rounds it, zero. Before any Calculate the empty pack
    // box is asked for.
    void saveNeedsThePack()
    {
        TestProgram program;
        CalculatorWindow *w = open();
        w->headerBox(0)->setText(QStringLiteral("Section 4"));
        w->headerBox(1)->setText(QStringLiteral("Valve 1"));
        typePairs(w, englishCase + QStringList{"4=0.01", "5=1"});
        lengthUnit(w)->setCurrentIndex(1);
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM pack_in_vuzarizo").toInt(), 0);
        program.messages.clear();
        w->calculateButton()->click();
        QCOMPARE(w->box(9)->text(), QString());
        QVERIFY(w->writtenResult(9).value_or(0) > 0);
        w->saveButton()->click();
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM pack_in_vuzarizo").toInt(), 1);
    }

    void report()
    {
        TestProgram program;
        CalculatorWindow *w = open();
        typePairs(w, englishCase);
        w->calculateButton()->click();
        const report::Report r = FillCalculatorReport(*w);
        QCOMPARE(r.tag(), QStringLiteral("Vuzarizo Plexor - Pack in Gas Vuzarizo (Revision: 10.0.0)"));
        QCOMPARE(itemText(r, "LabelTitle"), QStringLiteral("Pack in Gas Vuzarizo"));
        QCOMPARE(itemText(r, "References"), QStringLiteral("Reference: Gas Engineers Handbook, Industrial Press, 1965"));
        QCOMPARE(itemText(r, "Label35"), QString("Average Gas Temperature [") + QChar(0xB0) + "F]");
        QCOMPARE(itemText(r, "Label40"), QStringLiteral("Vuzarizo Length [miles]"));
        QCOMPARE(itemText(r, "Field6"), QStringLiteral("10"));
        QCOMPARE(itemText(r, "Label44"), QStringLiteral("Pack in Gas Vuzarizo [MSCF]"));
        QCOMPARE(itemText(r, "Field10"), QStringLiteral("3,120"));
        QCOMPARE(itemText(r, "Label45"), QStringLiteral("Revision: 10.0.0"));
    }

    // Entering a value box selects its text; entering the header or the notes does not.
    void selectOnFocus_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("selects");
        QTest::newRow("Text1(2)") << "Text1(2)" << true;
        QTest::newRow("Text1(9)") << "Text1(9)" << true;
        QTest::newRow("Text5(0)") << "Text5(0)" << false;
        QTest::newRow("Text5(1)") << "Text5(1)" << false;
        QTest::newRow("RichTextBox1") << "RichTextBox1" << false;
    }
    void selectOnFocus()
    {
        QFETCH(QString, control);
        QFETCH(bool, selects);
        TestProgram program;
        CalculatorWindow *w = open();
        QWidget *target = w->findChild<QWidget *>(control);
        QVERIFY(target);
        QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason); // a tab selects in any line edit
        if (auto *e = qobject_cast<QLineEdit *>(target)) {
            e->setText(QStringLiteral("0.85"));
            e->deselect();
            QCoreApplication::sendEvent(e, &focus);
            QCoreApplication::processEvents();
            QCOMPARE(e->hasSelectedText(), selects);
        } else {
            auto *notes = qobject_cast<QTextEdit *>(target);
            notes->setPlainText(QStringLiteral("old notes"));
            QCoreApplication::sendEvent(notes, &focus);
            QCoreApplication::processEvents();
            QCOMPARE(notes->textCursor().hasSelection(), selects);
        }
    }

    // A missing store: the message names it and nothing is written.
    void missingStore()
    {
        TestProgram program;
        QFile::remove(program.path("Projects.mdb"));
        CalculatorWindow *w = open();
        typePairs(w, englishCase);
        w->calculateButton()->click();
        w->headerBox(0)->setText(QStringLiteral("Section 5"));
        w->headerBox(1)->setText(QStringLiteral("Valve 2"));
        w->saveButton()->click();
        QCOMPARE(program.messages.messages.size(), 1);
        QVERIFY(program.messages.lastText().contains(QStringLiteral("Projects.mdb")));
        QVERIFY(!QFile::exists(program.path("Projects.mdb")));
    }
};

PLEXOR_TEST(TestLinePackWindow)
#include "tst_line_pack_window.moc"
