// The purging window as a user drives it: the method's worked examples in both units
// systems, the valve check, the injection pressure's absolute caption, Cancel, Save and
// reopen.
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QtTest>

#include "calc/releases/purging_window.h"
#include "framework/calculator_report.h"
#include "tests/support/report_items.h"
#include "tests/support/junk_input.h"
#include "tests/support/project_round.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"
#include "tests/support/window_driver.h"

namespace {

const QString ValveMessage = QStringLiteral("The size of the blow-off valve is bigger then pipe size!");

CalculatorWindow *open() { return showCalculator(PurgingFormId); }
QComboBox *sizeList(CalculatorWindow *w) { return listNamed(w, QStringLiteral("Combo1")); }
QComboBox *unitList(CalculatorWindow *w) { return listNamed(w, QStringLiteral("Combo2")); }
// The caption a screen reader names a control by: the label it is the buddy of.
QString labelOf(QWidget *control)
{
    const auto labels = QAccessible::queryAccessibleInterface(control)->relations(QAccessible::Label);
    return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
}
QString captionOf(CalculatorWindow *w, const char *name) { return w->findChild<QLabel *>(QLatin1String(name))->text(); }

} // namespace

class TestPurgingWindow : public QObject {
    Q_OBJECT
private slots:
    void opening_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("pressure");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("injectionCaption");
        QTest::newRow("English") << "English" << "18" << "feet" << "Purge gas injection pressure [psia]";
        QTest::newRow("Metric") << "Metric" << "125.0" << "m" << "Purge gas injection pressure [kPa abs]";
    }
    void opening()
    {
        QFETCH(QString, units);
        QFETCH(QString, pressure);
        QFETCH(QString, unit);
        QFETCH(QString, injectionCaption);
        TestProgram program(units);
        CalculatorWindow *w = open();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral(" Purging Calculations - Times & Volume of Gas Lost (Revision: 10.0.0)"));
        QCOMPARE(boxTexts(w, 0, 3), (QStringList{pressure, "0.75", "", ""}));
        QCOMPARE(sizeList(w)->currentText(), QStringLiteral("1"));
        QCOMPARE(unitList(w)->currentText(), unit);
        // P2 is absolute: 18 psig gives 32.7 psia, so the caption says so.
        QCOMPARE(captionOf(w, "Label1(5)"), injectionCaption);
        // One line, left to right: the size's caption and list, the coefficient's caption, its box.
        w->layout()->activate();
        const QList<QWidget *> line{w->findChild<QLabel *>(QStringLiteral("Label1(1)")), sizeList(w),
                                    w->findChild<QLabel *>(QStringLiteral("Label3")), w->box(1)};
        for (int i = 1; i < line.size(); ++i) {
            const QRect before(line[i - 1]->mapTo(w, QPoint(0, 0)), line[i - 1]->size());
            const QRect here(line[i]->mapTo(w, QPoint(0, 0)), line[i]->size());
            QVERIFY2(line[i]->isVisible(), qPrintable(line[i]->objectName()));
            QVERIFY2(here.left() >= before.right(), qPrintable(line[i]->objectName()));
            QVERIFY2(qAbs(here.center().y() - before.center().y()) <= 4, qPrintable(line[i]->objectName()));
        }
    }

    // The size list and the coefficient's box, though they share one line, are each labelled
    // by their own caption for a screen reader; the box takes its caption as its name.
    void namedByCaptions_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("coefficientName");
        QTest::newRow("English") << "English" << "Blow-off Coefficient  [MSCF/hr psia] is:";
        QTest::newRow("Metric") << "Metric" << "Blow-off Coefficient is: ";
    }
    void namedByCaptions()
    {
        QFETCH(QString, units);
        QFETCH(QString, coefficientName);
        TestProgram program(units);
        CalculatorWindow *w = open();
        QCOMPARE(labelOf(sizeList(w)), QStringLiteral("For standard blow-off size [in.]"));
        QCOMPARE(labelOf(w->box(1)), coefficientName);
        QCOMPARE(QAccessible::queryAccessibleInterface(w->box(1))->text(QAccessible::Name), coefficientName);
    }

    // The size list stands in the coefficient's line, and the focus goes through it there:
    // the pressure, the size, the coefficient, the bore.
    void focusThroughSizeLine()
    {
        TestProgram program;
        QVERIFY(QTest::qWaitForWindowActive(program.mainWindow()));
        CalculatorWindow *w = open();
        QCOMPARE(tabStops(w->box(0), 3), (QStringList{"Combo1", "Text1(1)", "Text1(2)"}));
    }

    // The method's worked examples. English by hand: P1 = 32.73, Q = 0.75 P1 = 24.5475;
    // C = 0.0361 × 12^2.6666666667 = 27.2448; P2 = √(32.73² + (24.5475 / 27.2448)²) = 32.742;
    // V = 144 × 0.028798 = 4.147. 5280 feet are the same mile; 2640 feet halve the volume and
    // the times.
    void workedExamples_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("results");
        const QStringList mile{"24.5", "32.7", "4.1", "22.5", "44.9", "5.0", "14.2", "22.5", "44.9", "5.0", "14.2"};
        QTest::newRow("one mile") << "English" << "miles" << QStringList{"0=18", "2=12", "3=1"} << mile;
        QTest::newRow("5280 feet") << "English" << "feet" << QStringList{"0=18", "2=12", "3=5280"} << mile;
        QTest::newRow("2640 feet") << "English" << "feet" << QStringList{"0=18", "2=12", "3=2640"}
                                   << QStringList{"24.5", "32.7", "2.1", "11.2", "22.5", "2.5", "7.1"};
        QTest::newRow("Metric") << "Metric" << "km" << QStringList{"0=125", "2=300", "3=1"}
                                << QStringList{"698.1", "226.6", "70.7", "13.5", "27.0", "86.6", "244.0",
                                               "13.5", "27.0", "86.7", "244.0"};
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
        QCOMPARE(boxTexts(w, 4, 3 + int(results.size())), results);
        QVERIFY(program.messages.messages.isEmpty());
    }

    // The size picked is checked against the bore in inches; an equal size passes. In Metric
    // 200 mm is 7.87 in, below the 8 in size.
    void valveCheck_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<bool>("refused");
        QTest::newRow("10 in on 8 in") << "English" << "10" << "8" << true;
        QTest::newRow("8 in on 8 in") << "English" << "8" << "8" << false;
        QTest::newRow("1 in on 0.5 in") << "English" << "1" << "0.5" << true;
        QTest::newRow("8 in on 200 mm") << "Metric" << "8" << "200" << true;
    }
    void valveCheck()
    {
        QFETCH(QString, units);
        QFETCH(QString, size);
        QFETCH(QString, diameter);
        QFETCH(bool, refused);
        TestProgram program(units);
        CalculatorWindow *w = open();
        QVERIFY(userPick(sizeList(w), size));
        typePairs(w, {"2=" + diameter, "3=1000"});
        w->calculateButton()->click();
        QCOMPARE(program.messages.lastText(), refused ? ValveMessage : QString());
        QCOMPARE(w->box(4)->text().isEmpty(), refused);
        if (refused)
            QCOMPARE(QApplication::focusWidget(), w->box(2));
    }

    // Inputs the method cannot take, or outside their physical domain: no result, the
    // out-of-range message; never inf or nan in a box.
    void refusedInputs_data()
    {
        QTest::addColumn<QStringList>("inputs");
        QTest::newRow("no length") << QStringList{"3=0"};
        QTest::newRow("no coefficient") << QStringList{"1=0"};
        QTest::newRow("no absolute pressure") << QStringList{"0=-14.73"};
        QTest::newRow("huge pressure") << QStringList{"0=1e308"};
        QTest::newRow("huge coefficient") << QStringList{"1=1e308"};
        QTest::newRow("hugely negative length") << QStringList{"3=-1e308"};
    }
    void refusedInputs()
    {
        QFETCH(QStringList, inputs);
        TestProgram program;
        CalculatorWindow *w = open();
        typePairs(w, {"2=12", "3=5280"});
        typePairs(w, inputs);
        w->calculateButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
        for (int i = 4; i <= 14; ++i)
            QCOMPARE(w->box(i)->text(), QString());
    }

    // The coefficient's line names the size picked and the coefficient's caption; the
    // length's names its unit; the methods print under their headings.
    void report_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("coefficientCaption");
        QTest::addColumn<QString>("lengthCaption");
        QTest::newRow("English") << "English"
                                 << "For standard blow-off size [in.]: 1, Blow-off Coefficient  [MSCF/hr psia] is:"
                                 << "Length of the pipe section [feet]";
        QTest::newRow("Metric") << "Metric" << "For standard blow-off size [in.]: 1, Blow-off Coefficient is: "
                                << "Length of the pipe section [m]";
    }
    void report()
    {
        QFETCH(QString, units);
        QFETCH(QString, coefficientCaption);
        QFETCH(QString, lengthCaption);
        TestProgram program(units);
        CalculatorWindow *w = open();
        const report::Report r = FillCalculatorReport(*w);
        QCOMPARE(itemText(r, "LabelTitle"), QStringLiteral("Purging Calculations - Times & Volume of Gas Lost"));
        QCOMPARE(itemText(r, "References"), QStringLiteral("Reference: Natural Gas Measurement & Control"));
        QCOMPARE(itemText(r, "Label36"), coefficientCaption);
        QCOMPARE(itemText(r, "Field2"), QStringLiteral("0.75"));
        QCOMPARE(itemText(r, "Label38"), lengthCaption);
        QCOMPARE(itemText(r, "Label50"), QStringLiteral("METHOD: A"));
        QCOMPARE(itemText(r, "Label51"), QStringLiteral("METHOD: B"));
    }

    // Junk, blanks, 0, negatives and the extremes in every input: a beep, the out-of-range
    // message or a result; never "inf" or "nan". The bore is left to valveCheck: below the
    // size picked it gives the valve message first.
    void junkInEveryBox()
    {
        TestProgram program;
        CalculatorWindow *w = open();
        QList<int> results;
        for (int i = 4; i <= 14; ++i)
            results << i;
        checkJunkInEveryBox(w, program.messages, [&] { typePairs(w, {"0=18", "1=0.75", "2=12", "3=5280"}); },
                            {0, 1, 3}, results);
    }

    void cancelCloses()
    {
        TestProgram program;
        CalculatorWindow *w = open();
        QPushButton *cancel = w->buttonNamed(QStringLiteral("Command3"));
        QVERIFY(cancel);
        QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
        cancel->click();
        QTRY_VERIFY(!openCalculator(PurgingFormId));
        QVERIFY(program.messages.messages.isEmpty());
    }

    // The stored coefficient comes back over the size's own, with the loader's masks.
    void saveAndReopen()
    {
        TestProgram program;
        CalculatorWindow *w = open();
        QVERIFY(userPick(unitList(w), QStringLiteral("miles")));
        QVERIFY(userPick(sizeList(w), QStringLiteral("2")));
        typePairs(w, {"1=0.75", "2=12", "3=1"});
        w->calculateButton()->click();
        CalculatorWindow *back = ::saveAndReopen(w, QStringLiteral("Purge A"));
        QVERIFY(back);
        QCOMPARE(sizeList(back)->currentText(), QStringLiteral("2"));
        QCOMPARE(unitList(back)->currentText(), QStringLiteral("miles"));
        QCOMPARE(boxTexts(back, 0, 6), (QStringList{"18.0", "0.75", "12.00", "1.0", "24.5", "32.7", "4.1"}));
    }
};

PLEXOR_TEST(TestPurgingWindow)
#include "tst_purging_window.moc"
