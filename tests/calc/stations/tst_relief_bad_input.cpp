// Bad input in the relief valve, reaction force and blow-off thrust windows: junk, blanks,
// zero, negatives and the extremes in every box, and a gas the reference table lacks. The
// number check's beep, the out-of-range message or a result; never a crash, "inf" or
// "nan", and never a result beside inputs it was not computed from.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "calc/common/window_components.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"
#include "tests/support/window_driver.h"

namespace {

const QString OutOfRangeMessage = QStringLiteral("Input value(s) out of range !");

struct Window {
    const char *formId;
    const char *name;
    QStringList working; // inputs that compute, typed over the opening defaults
    QList<int> inputs;   // boxes the number check asks for
    QList<int> results;
};

const QList<Window> &windows()
{
    static const QList<Window> all{
        {"frmReliefValveGas", "relief", {"0=100", "3=1000", "6=0.9"}, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {9, 10, 11}},
        {"frmReactionForceGas", "reaction", {"0=100", "3=1"}, {0, 1, 2, 3, 4, 5}, {7}},
        {"frmThrustAtBlowOff", "thrust", {"0=100", "1=50", "2=2", "3=0.6"}, {0, 1, 2, 3}, {4}},
    };
    return all;
}

QStringList resultTexts(const CalculatorWindow *w, const QList<int> &results)
{
    QStringList t;
    for (int i : results)
        t << w->textBox(i)->text();
    // The relief valve's flow regime goes with its results.
    if (w->spec().formId == QLatin1String("frmReliefValveGas"))
        t << w->findChild<QLabel *>(QStringLiteral("Label5(1)"))->text();
    return t;
}

} // namespace

class TestReliefBadInput : public QObject {
    Q_OBJECT
private slots:
    void badInput_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("outcome"); // "beep", "out of range" or "" (either)
        for (int n = 0; n < windows().size(); ++n) {
            const Window &win = windows().at(n);
            for (int box : win.inputs) {
                for (const char *junk : {"abc", "", "   "})
                    QTest::addRow("%s %d '%s'", win.name, box, junk) << n << box << junk << "beep";
                QTest::addRow("%s %d huge", win.name, box) << n << box << "1e308" << "";
                QTest::addRow("%s %d -huge", win.name, box) << n << box << "-1e308" << "out of range";
                QTest::addRow("%s %d zero", win.name, box) << n << box << "0" << "";
                QTest::addRow("%s %d negative", win.name, box) << n << box << "-1" << "";
            }
        }
        // The faults the methods leave open, and the physical domains.
        QTest::newRow("relief k of 1") << 0 << 8 << "1" << "out of range";
        QTest::newRow("relief k of 0") << 0 << 8 << "0" << "out of range";
        QTest::newRow("relief back pressure at P1") << 0 << 2 << "110" << "out of range";
        QTest::newRow("relief P2 + Po reaching P1") << 0 << 2 << "100" << "out of range";
        QTest::newRow("relief M of 0") << 0 << 7 << "0" << "out of range";
        QTest::newRow("relief Z of 0") << 0 << 6 << "0" << "out of range";
        QTest::newRow("relief Kd of 0") << 0 << 4 << "0" << "out of range";
        QTest::newRow("relief below absolute zero") << 0 << 1 << "-461" << "out of range";
        QTest::newRow("relief set pressure below vacuum") << 0 << 0 << "-20" << "out of range";
        QTest::newRow("reaction k of -1") << 1 << 5 << "-1" << "out of range";
        QTest::newRow("reaction M of 0") << 1 << 4 << "0" << "out of range";
        QTest::newRow("reaction below absolute zero") << 1 << 1 << "-461" << "out of range";
        QTest::newRow("thrust pressure 0") << 2 << 1 << "0" << "out of range";
        QTest::newRow("thrust pressure -50") << 2 << 1 << "-50" << "out of range";
        QTest::newRow("thrust diameter 0") << 2 << 2 << "0" << "out of range";
        QTest::newRow("thrust gravity 0") << 2 << 3 << "0" << "out of range";
    }
    void badInput()
    {
        QFETCH(int, window);
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(QString, outcome);
        const Window &win = windows().at(window);
        TestProgram program;
        CalculatorWindow *w = showCalculator(QLatin1String(win.formId));
        typePairs(w, win.working);
        w->calculateButton()->click();
        QVERIFY(!w->textBox(win.results.first())->text().isEmpty());
        w->textBox(box)->setText(text);
        w->calculateButton()->click();
        const QStringList after = resultTexts(w, win.results);
        for (const QString &t : after)
            QVERIFY2(!t.contains(QLatin1String("inf")) && !t.contains(QLatin1String("nan")), qPrintable(t));
        if (outcome == QLatin1String("beep")) {
            QCOMPARE(program.messages.beeps, 1);
            QCOMPARE(w->textBox(box)->text(), QString());
            // The text written was an edit: no earlier result stands beside it.
            QCOMPARE(after, QStringList(after.size(), QString()));
        } else if (outcome == QLatin1String("out of range")) {
            QCOMPARE(program.messages.lastText(), OutOfRangeMessage);
            QCOMPARE(after, QStringList(after.size(), QString()));
        } else if (!program.messages.messages.isEmpty()) {
            QCOMPARE(program.messages.lastText(), OutOfRangeMessage);
            QCOMPARE(after, QStringList(after.size(), QString()));
        }
    }

    // The reaction force's critical flow ratio is shown and saved, never read: junk there
    // does not stop the calculation.
    void reactionIgnoresCriticalRatio()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(QStringLiteral("frmReactionForceGas"));
        typePairs(w, {"0=100", "3=1", "6=abc"});
        w->calculateButton()->click();
        QCOMPARE(w->textBox(7)->text(), QStringLiteral("51.3"));
        QCOMPARE(program.messages.beeps, 0);
    }

    // A gas without a row gives M and k of 0: the sizing and the force end in the
    // out-of-range message, with no result.
    void gasWithoutRow_data()
    {
        QTest::addColumn<int>("window");
        QTest::newRow("relief") << 0;
        QTest::newRow("reaction") << 1;
    }
    void gasWithoutRow()
    {
        QFETCH(int, window);
        const Window &win = windows().at(window);
        TestProgram program;
        CalculatorWindow *w = showCalculator(QLatin1String(win.formId));
        program.execute(QStringLiteral("Plexor.mdb"), QStringLiteral("DELETE FROM Gas_Flow_Constant WHERE Gas_Or_Vapor = 'Air'"));
        QVERIFY(userPick(gasPickerOf(*w)->gasList(), QStringLiteral("Air")));
        typePairs(w, win.working);
        w->calculateButton()->click();
        QCOMPARE(program.messages.lastText(), OutOfRangeMessage);
        const QStringList after = resultTexts(w, win.results);
        QCOMPARE(after, QStringList(after.size(), QString()));
    }
};

PLEXOR_TEST(TestReliefBadInput)
#include "tst_relief_bad_input.moc"
