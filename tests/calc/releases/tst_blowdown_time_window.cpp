// The blowdown time window as a user drives it: the method's worked examples in both units
// systems, the valve list and its factor, the stack check, Save and reopen.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "calc/releases/blowdown_time_description.h"
#include "framework/calculator_report.h"
#include "framework/calculator_window.h"
#include "tests/support/report_items.h"
#include "tests/support/junk_input.h"
#include "tests/support/project_round.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"
#include "tests/support/window_driver.h"

namespace {

const QString OutOfRangeMessage = QStringLiteral("Input value(s) out of range !");
const QString StackMessage =
    QStringLiteral("Inside diameter of blowdown stack cannot be greater than inside diameter of pipe section!");

CalculatorWindow *open() { return showCalculator(BlowdownTimeFormId); }
QComboBox *valveList(const CalculatorWindow *w) { return listNamed(const_cast<CalculatorWindow *>(w), QStringLiteral("Combo1")); }
QComboBox *unitList(const CalculatorWindow *w) { return listNamed(const_cast<CalculatorWindow *>(w), QStringLiteral("Combo2")); }

// 1000 psig, G 0.6, pipe 12 in, stack 4 in, 10 miles, 1 stack, factor 1.0.
const QStringList englishCase{"0=1000", "1=0.6", "2=12", "3=4", "4=10", "5=1", "6=1.0"};
// The same line in Metric: 6.894757 MPa is 1000 psig, 304.8 and 101.6 mm are 12 and 4 in,
// 16.09344 km × 0.621371 = 10.0000 miles.
const QStringList metricCase{"0=6.894757", "1=0.6", "2=304.8", "3=101.6", "4=16.09344", "5=1", "6=1.0"};

} // namespace

class TestBlowdownTimeWindow : public QObject {
    Q_OBJECT
private slots:
    void opening_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("units_entries");
        QTest::addColumn<QString>("lostCaption");
        QTest::newRow("English") << "English" << QStringList{"feet", "miles"} << "Volume lost [MSCF]";
        QTest::newRow("Metric") << "Metric" << QStringList{"m", "km"} << QStringLiteral("Volume lost [Sm \u00B3]");
    }
    void opening()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, units_entries);
        QFETCH(QString, lostCaption);
        TestProgram program(units);
        CalculatorWindow *w = open();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Gas Vuzarizo Blowdown - Time & Volume of Gas Lost (Revision: 10.0.0)"));
        QCOMPARE(boxTexts(w, 0, 8), (QStringList{"", "0.60", "", "", "", "", "1.00", "", ""}));
        QCOMPARE(entries(unitList(w)), units_entries);
        QCOMPARE(unitList(w)->currentIndex(), 1);
        QCOMPARE(valveList(w)->currentText(), QStringLiteral("Ideal Nozzle"));
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("Label1(8)"))->text(), lostCaption);
        // The valve list has no caption: it stands in the choke factor's line, between the
        // caption "Choke factor" and its box.
        QLabel *factorCaption = w->findChild<QLabel *>(QStringLiteral("Label1(6)"));
        QLineEdit *factor = w->box(6);
        QVERIFY(factorCaption->isVisible());
        QCOMPARE(factorCaption->text(), QStringLiteral("Choke factor"));
        const auto at = [w](const QWidget *c) { return c->mapTo(w, QPoint(0, c->height() / 2)); };
        QVERIFY(qAbs(at(valveList(w)).y() - at(factor).y()) <= 4);
        QVERIFY(at(factorCaption).x() < at(valveList(w)).x());
        QVERIFY(at(valveList(w)).x() < at(factor).x());
        for (const QLabel *l : w->findChildren<QLabel *>())
            QVERIFY2(!l->isVisible() || l->buddy() != valveList(w), qPrintable(l->text()));
        // The reference frame lists the valves' factors, top to bottom.
        QGroupBox *reference = w->findChild<QGroupBox *>(QStringLiteral("Frame3"));
        QVERIFY(reference && reference->isVisible());
        QCOMPARE(reference->title(), QStringLiteral("Choke Factor - Reference"));
        QCOMPARE(reference->toolTip(), QStringLiteral("Click to select Choke Factor!"));
        QStringList lines;
        int top = -1;
        for (const char *name : {"Label3", "Label4", "Label5(1)", "Label6", "Label7"}) {
            QLabel *l = reference->findChild<QLabel *>(QLatin1String(name));
            QVERIFY2(l && l->y() > top, name);
            top = l->y();
            lines << l->text();
        }
        QCOMPARE(lines, (QStringList{"Ideal nozzle - 1.0", "Through port gate valve - 1.6", "Regular gate valve - 1.8",
                                     "Regular lubricated plug valve - 2.0", "Venturi lubricated plug valve - 3.2"}));
    }

    // The method's worked examples: the volume follows neither the stacks nor the valve;
    // 5280 feet are one mile, and 64.71 psia is below 100, where Z = 1 / (1 + 0.0002 Pabs).
    void workedExamples_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("results");
        QTest::newRow("one ideal nozzle") << "English" << "miles" << englishCase << QStringList{"40.897", "3,577.862"};
        QTest::newRow("two stacks, factor 1.6") << "English" << "miles" << (englishCase + QStringList{"5=2", "6=1.6"})
                                                << QStringList{"32.718", "3,577.862"};
        QTest::newRow("low pressure in feet")
            << "English" << "feet" << QStringList{"0=50", "1=0.6", "2=6", "3=2", "4=5280", "5=1", "6=1.0"}
            << QStringList{"1.508", "4.074"};
        // 3,577.862 MSCF × 28.32784 = 101,353.07 Sm³.
        QTest::newRow("Metric") << "Metric" << "km" << metricCase << QStringList{"40.897", "101,353.068"};
    }
    void workedExamples()
    {
        QFETCH(QString, units);
        QFETCH(QString, unit);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, results);
        TestProgram program(units);
        CalculatorWindow *w = open();
        QVERIFY(userPick(unitList(w), unit));
        typePairs(w, inputs);
        w->calculateButton()->click();
        QCOMPARE(boxTexts(w, 7, 8), results);
        QVERIFY(program.messages.messages.isEmpty());
    }

    // A valve pick writes its factor with two decimals; a factor typed afterwards is the one
    // used. t = 0.0588 × 1000^0.333 (9.977001) × √0.6 (0.774597) × 3² × 10 = 40.897378 min
    // with the ideal nozzle; × 1.6 = 65.435804.
    void valvePick()
    {
        TestProgram program;
        CalculatorWindow *w = open();
        QVERIFY(userPick(valveList(w), QStringLiteral("Venturi lubricated plug valve")));
        QCOMPARE(w->box(6)->text(), QStringLiteral("3.20"));
        typePairs(w, englishCase);
        QVERIFY(userPick(valveList(w), QStringLiteral("Through port gate valve")));
        QCOMPARE(w->box(6)->text(), QStringLiteral("1.60"));
        w->calculateButton()->click();
        QCOMPARE(boxTexts(w, 7, 8), (QStringList{"65.436", "3,577.862"}));
        // Picking another unit empties the length: Calculate stops there with a beep.
        QVERIFY(userPick(unitList(w), QStringLiteral("feet")));
        QCOMPARE(w->box(4)->text(), QString());
        program.messages.clear();
        w->calculateButton()->click();
        QCOMPARE(program.messages.beeps, 1);
        QVERIFY(program.messages.messages.isEmpty());
    }

    // A stack not narrower than the pipe has its own message; inputs outside their physical
    // domain or that the method cannot take give the out-of-range message and no result.
    void refusedInputs_data()
    {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("message");
        QTest::newRow("stack as wide as the pipe") << QStringList{"3=12"} << StackMessage;
        QTest::newRow("stack wider than the pipe") << QStringList{"3=14"} << StackMessage;
        QTest::newRow("no pipe bore") << QStringList{"2=0"} << StackMessage;
        QTest::newRow("pipe bore hugely negative") << QStringList{"2=-1e308"} << StackMessage;
        QTest::newRow("pipe bore huge") << QStringList{"2=1e308"} << OutOfRangeMessage;
        QTest::newRow("stack bore huge") << QStringList{"3=1e308"} << StackMessage;
        QTest::newRow("stack bore negative") << QStringList{"3=-1"} << OutOfRangeMessage;
        QTest::newRow("negative pressure") << QStringList{"0=-5"} << OutOfRangeMessage;
        QTest::newRow("no stacks") << QStringList{"5=0"} << OutOfRangeMessage;
        QTest::newRow("no stack bore") << QStringList{"3=0"} << OutOfRangeMessage;
        QTest::newRow("no length") << QStringList{"4=0"} << OutOfRangeMessage;
        QTest::newRow("no gravity") << QStringList{"1=0"} << OutOfRangeMessage;
        QTest::newRow("huge pressure") << QStringList{"0=1e308"} << OutOfRangeMessage;
        // 15,014.71 psia at 519.67 °R, G 0.6: x = 13.33521 × 344,400 × 15,014.71 / 2.441509e10
        // = 2.82437 and Z = 1 / 3.82437² = 0.068, below any gas's (0.2): the line's volume
        // would be counted from a gas that cannot be.
        QTest::newRow("15,000 psig: no gas's Z") << QStringList{"0=15000"} << OutOfRangeMessage;
        QTest::newRow("huge gravity") << QStringList{"1=1e308"} << OutOfRangeMessage;
        QTest::newRow("hugely negative length") << QStringList{"4=-1e308"} << OutOfRangeMessage;
    }
    void refusedInputs()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QString, message);
        TestProgram program;
        CalculatorWindow *w = open();
        typePairs(w, englishCase);
        w->calculateButton()->click();
        QCOMPARE(w->box(7)->text(), QStringLiteral("40.897"));
        program.messages.clear();
        typePairs(w, inputs);
        w->calculateButton()->click();
        QCOMPARE(program.messages.lastText(), message);
        QCOMPARE(boxTexts(w, 7, 8), (QStringList{"", ""}));
    }

    // The stored valve comes back picked, and the stored factor, not the pick's, in its box;
    // the results with the loader's whole-number masks.
    void saveAndReopenKeepsTypedFactor()
    {
        TestProgram program;
        CalculatorWindow *w = open();
        typePairs(w, englishCase);
        QVERIFY(userPick(valveList(w), QStringLiteral("Regular gate valve")));
        w->box(6)->setText(QStringLiteral("2.5"));
        w->calculateButton()->click();
        // 40.897378 min × 2.5 = 102.243444 min.
        QCOMPARE(w->box(7)->text(), QStringLiteral("102.243"));
        CalculatorWindow *back = saveAndReopen(w, QStringLiteral("Blowdown A"));
        QVERIFY(back);
        QCOMPARE(valveList(back)->currentText(), QStringLiteral("Regular gate valve"));
        QCOMPARE(unitList(back)->currentText(), QStringLiteral("miles"));
        QCOMPARE(boxTexts(back, 0, 8), (QStringList{"1,000", "0.60", "12.00", "4.00", "10.0", "1", "2.50", "102.243",
                                                    "3,577.862"}));
    }

    // The length's caption names the unit picked ("Length of vuzarizo " ends in a blank, so two
    // blanks stand before the bracket) and the factor's caption the valve picked.
    void report()
    {
        TestProgram program;
        CalculatorWindow *w = open();
        typePairs(w, englishCase);
        QVERIFY(userPick(valveList(w), QStringLiteral("Regular gate valve")));
        w->calculateButton()->click();
        const report::Report r = FillCalculatorReport(*w);
        QCOMPARE(itemText(r, "LabelTitle"), QStringLiteral("Gas Vuzarizo Blowdown - Time & Volume of Gas Lost"));
        QCOMPARE(itemText(r, "References"), QStringLiteral("Reference: Natural Gas Measurement & Control"));
        QCOMPARE(itemText(r, "Label39"), QStringLiteral("Length of vuzarizo  [miles]"));
        QCOMPARE(itemText(r, "Field5"), QStringLiteral("10"));
        QCOMPARE(itemText(r, "Label41"), QStringLiteral("Choke factor: Regular gate valve"));
        QCOMPARE(itemText(r, "Field7"), QStringLiteral("1.80"));
        // A factor typed over the pick is the engineer's own: the valve's name goes; the pick's
        // own factor typed again keeps it.
        for (const auto &[typed, caption] : {std::pair{"1.6", "Choke factor"}, std::pair{"1.8", "Choke factor: Regular gate valve"}}) {
            typePairs(w, {QStringLiteral("6=") + QLatin1String(typed)});
            w->calculateButton()->click();
            QCOMPARE(itemText(FillCalculatorReport(*w), "Label41"), QLatin1String(caption));
        }
        QCOMPARE(itemText(r, "Label43"), QStringLiteral("Volume lost [MSCF]"));
        QCOMPARE(itemText(r, "Field9"), QStringLiteral("3,577.862"));
        // This layout's revision label and the line beside it stand 90 twips left of the
        // common place.
        QCOMPARE(itemText(r, "Label44"), QStringLiteral("Revision: 10.0.0"));
        for (const report::Item &i : r.layout().items) {
            if (i.name == QLatin1String("Label44"))
                QCOMPARE(i.box, QRect(9720, 14400, 1620, 270));
            if (i.name == QLatin1String("Line7"))
                QCOMPARE(i.line, QLine(9630, 14310, 9630, 14760));
        }
    }

    // A Metric project goes to the Metric store and comes back in MPa, mm and km.
    void metricSaveAndReopen()
    {
        TestProgram program(QStringLiteral("Metric"));
        CalculatorWindow *w = open();
        typePairs(w, metricCase);
        w->calculateButton()->click();
        CalculatorWindow *back = saveAndReopen(w, QStringLiteral("Blowdown M"));
        QVERIFY(back);
        QCOMPARE(program.scalar(QStringLiteral("MProjects.mdb"),
                                QStringLiteral("SELECT COUNT(*) FROM blowdown_time")).toInt(), 1);
        QCOMPARE(program.scalar(QStringLiteral("Projects.mdb"),
                                QStringLiteral("SELECT COUNT(*) FROM blowdown_time")).toInt(), 0);
        QCOMPARE(boxTexts(back, 0, 8), (QStringList{"6.894757", "0.60", "304.80", "101.60", "16.09344", "1", "1.00",
                                                    "40.897", "101,353.068"}));
    }

    // Junk, blanks, 0, negatives and the extremes in every input: a beep, the out-of-range
    // message or a result; never "inf" or "nan". The two bores are left to refusedInputs: a
    // stack not narrower than the pipe gives the stack message first.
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
        CalculatorWindow *w = open();
        const QStringList sound = units == QLatin1String("Metric") ? metricCase : englishCase;
        checkJunkInEveryBox(w, program.messages, [&] { typePairs(w, sound); }, {0, 1, 4, 5, 6}, {7, 8});
    }

    void saveBeforeCalculating()
    {
        TestProgram program;
        CalculatorWindow *w = open();
        typePairs(w, englishCase);
        fillHeader(w, QStringLiteral("Blowdown B"));
        w->save();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
    }
};

PLEXOR_TEST(TestBlowdownTimeWindow)
#include "tst_blowdown_time_window.moc"
