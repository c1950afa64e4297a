// The two orifice meter windows as a user drives them: the results page locked until a
// calculation succeeds, the published worked examples of both methods through the boxes,
// the plate material list, the faults and "Clear".
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include "framework/calculator_window.h"
#include "tests/support/junk_input.h"
#include "tests/support/project_round.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"
#include "tests/support/window_driver.h"

namespace {

const QString Method1 = QStringLiteral("frmOrificeMethod1");
const QString Method2 = QStringLiteral("frmOrificeMethod2");
const QString OutOfRange = QStringLiteral("Input value(s) out of range !");
constexpr int FirstResult = 20;

QStringList results(const CalculatorWindow *w)
{
    QStringList t;
    for (int i = 0;; ++i) {
        const QLineEdit *e = w->findChild<QLineEdit *>(QStringLiteral("Text2(%1)").arg(i));
        if (!e)
            return t;
        t << e->text();
    }
}

QStringList emptied(const CalculatorWindow *w) { return QStringList(results(w).size(), QString()); }

void chooseTap(CalculatorWindow *w, bool upstream)
{
    w->findChild<QRadioButton *>(upstream ? QStringLiteral("Option1") : QStringLiteral("Option2"))->click();
}

} // namespace

class TestOrificeWindow : public QObject {
    Q_OBJECT
private slots:
    // The published examples with the opening values. Method II shows the factors of the
    // entered base conditions: 14.73 / 14.65 = 1.00546, 509.67 / 519.67 = 0.98076.
    void workedExamples_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("upstream");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("I, upstream") << Method1 << true
                                     << QStringList{"3.999889", "8.070850", "0.495597", "1.03160", "0.99838",
                                                    "2,051,364", "0.602944", "14,809,107.3", "14,601,517.1"};
        QTest::newRow("I, downstream") << Method1 << false
                                       << QStringList{"3.999889", "8.070850", "0.495597", "1.03160", "0.99839",
                                                      "2,056,372", "0.602943", "14,845,265.5", "14,637,168.3"};
        QTest::newRow("II, upstream")
            << Method2 << true
            << QStringList{"3.999889", "8.070850", "0.495597", "1.031601", "5581.82", "0.602944", "0.998383",
                           "1.00546", "0.98076", "0.99522", "1.32453", "1.02423", "2,051,363.2", "617,046.0",
                           "608,396.4"};
        QTest::newRow("II, downstream")
            << Method2 << false
            << QStringList{"3.999889", "8.070850", "0.495597", "1.031601", "5581.82", "0.602943", "0.99839",
                           "1.00546", "0.98076", "0.99522", "1.32453", "1.02423", "2,056,371.8", "618,552.6",
                           "609,881.8"};
    }
    void workedExamples()
    {
        QFETCH(QString, form);
        QFETCH(bool, upstream);
        QFETCH(QStringList, expected);
        for (const QString units : {QStringLiteral("English"), QStringLiteral("Metric")}) {
            TestProgram program(units);
            CalculatorWindow *w = showCalculator(form);
            QVERIFY(w);
            QVERIFY(w->resultsPageLocked());
            QCOMPARE(results(w), emptied(w));
            chooseTap(w, upstream);
            w->calculateButton()->click();
            QVERIFY(program.messages.messages.isEmpty());
            QCOMPARE(results(w), expected);
            QVERIFY(!w->resultsPageLocked());
        }
    }

    // The opening: caption, padded page captions, the static pressure asked for in psia,
    // the upstream tap; Calculate brings the results page to the front.
    void opening_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("tabs");
        QTest::newRow("I") << Method1 << "AGA 3 : Volume Flow Rate Calculation - Method I (Revision: 10.0.0)"
                           << QStringList{QString(44, ' ') + "Input Data" + QString(38, ' '),
                                          QString(49, ' ') + "Results of Calculation" + QString(48, ' ')};
        QTest::newRow("II") << Method2 << "AGA 3 : Volume Flow Rate Calculation - Method II (Revision: 10.0.0)"
                            << QStringList{QString(48, ' ') + "Input Data" + QString(46, ' '),
                                           QString(43, ' ') + "Results of Calculation" + QString(38, ' ')};
    }
    void opening()
    {
        QFETCH(QString, form);
        QFETCH(QString, title);
        QFETCH(QStringList, tabs);
        TestProgram program;
        CalculatorWindow *w = showCalculator(form);
        QCOMPARE(w->windowTitle(), title);
        QTabWidget *pages = w->findChild<QTabWidget *>();
        QVERIFY(pages);
        QCOMPARE(QStringList({pages->tabText(0), pages->tabText(1)}), tabs);
        QCOMPARE(w->caption(5)->text(), QStringLiteral("Static Pressure [psia]"));
        QVERIFY(w->findChild<QRadioButton *>(QStringLiteral("Option1"))->isChecked());
        QCOMPARE(pages->currentIndex(), 0);
        w->calculateButton()->click();
        QCOMPARE(pages->currentIndex(), 1);
    }

    // The pick writes its plate's coefficient and leaves the tube's as it is.
    void materialList()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(Method1);
        QComboBox *list = listNamed(w, QStringLiteral("Combo1"));
        QCOMPARE(entries(list), QStringList({"Type 304 and 316 Stainless Steel", "Monel", "Carbon Steel"}));
        QCOMPARE(list->currentIndex(), 0);
        QCOMPARE(w->textBox(15)->text(), QStringLiteral("0.00000925"));
        QVERIFY(userPick(list, QStringLiteral("Monel")));
        QCOMPARE(w->textBox(15)->text(), QStringLiteral("0.00000795"));
        QCOMPARE(w->textBox(16)->text(), QStringLiteral("0.00000620"));
    }

    // A fault after a success: the message, every result emptied.
    void faults_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        for (const QString &form : {Method1, Method2}) {
            QTest::addRow("%s, no differential", qPrintable(form)) << form << 3 << "0";
            QTest::addRow("%s, bore as the tube", qPrintable(form)) << form << 0 << "8.071";
            QTest::addRow("%s, static pressure negative", qPrintable(form)) << form << 5 << "-370";
            QTest::addRow("%s, nitrogen over 100", qPrintable(form)) << form << 9 << "100.5";
            QTest::addRow("%s, k 0", qPrintable(form)) << form << 11 << "0";
            QTest::addRow("%s, bore 1e308", qPrintable(form)) << form << 0 << "1e308";
            QTest::addRow("%s, reference -1e308", qPrintable(form)) << form << 17 << "-1e308";
        }
    }
    void faults()
    {
        QFETCH(QString, form);
        QFETCH(int, box);
        QFETCH(QString, text);
        TestProgram program;
        CalculatorWindow *w = showCalculator(form);
        w->calculateButton()->click();
        QVERIFY(!results(w).first().isEmpty());
        w->textBox(box)->setText(text);
        w->calculateButton()->click();
        QCOMPARE(program.messages.lastText(), OutOfRange);
        QCOMPARE(results(w), emptied(w));
    }

    // "Clear" empties the inputs and results, not the coefficients or the reference.
    void clearKeepsCoefficients()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(Method2);
        w->calculateButton()->click();
        w->findChild<QPushButton *>(QStringLiteral("Command3"))->click();
        QCOMPARE(boxTexts(w, 0, 14), QStringList(15, QString()));
        QCOMPARE(results(w), emptied(w));
        QCOMPARE(boxTexts(w, {15, 16, 17}), QStringList({"0.00000925", "0.00000620", "68"}));
    }

    // Every input comes back with every digit (a bore of 4.0026 is not cut to the mask's
    // three decimals; 370 and 68 come back as the masks pad them), the tap and the material
    // with a coefficient of its own; no result, the results page locked.
    void saveAndReopenKeepsInputs_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("I") << Method1;
        QTest::newRow("II") << Method2;
    }
    void saveAndReopenKeepsInputs()
    {
        QFETCH(QString, form);
        TestProgram program;
        CalculatorWindow *w = showCalculator(form);
        QVERIFY(userPick(listNamed(w, QStringLiteral("Combo1")), QStringLiteral("Monel")));
        typePairs(w, {"0=4.0026", "15=0.0000081"});
        chooseTap(w, false);
        w->calculateButton()->click();
        CalculatorWindow *back = saveAndReopen(w, QStringLiteral("Meter run 2"));
        QVERIFY(back);
        QCOMPARE(boxTexts(back, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}),
                 QStringList({"4.0026", "8.071", "0.570", "50.0", "14.65", "370.0", "50.0", "65.0", "0.00", "1.10",
                              "0.0000069", "1.30", "0.951308", "0.997839", "0.997971", "0.00000810", "0.00000620",
                              "68.0"}));
        QCOMPARE(listNamed(back, QStringLiteral("Combo1"))->currentIndex(), 1);
        QVERIFY(back->findChild<QRadioButton *>(QStringLiteral("Option2"))->isChecked());
        QVERIFY(back->resultsPageLocked());
        QCOMPARE(results(back), emptied(back));
    }

    // A project opened into a window that shows results: the results go, the page locks.
    void reopenIntoOpenWindowEmptiesResults()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(Method1);
        fillHeader(w, QStringLiteral("Meter run 3"));
        w->save();
        w->calculateButton()->click();
        QVERIFY(!w->resultsPageLocked());
        CalculatorWindow *back = openProject(Method1, QStringLiteral("Meter run 3"));
        QVERIFY(back);
        QVERIFY(back->resultsPageLocked());
        QCOMPARE(results(back), emptied(back));
        QVERIFY(back->findChild<QRadioButton *>(QStringLiteral("Option1"))->isChecked());
    }

    // Junk, blanks, zero, negatives and absurd magnitudes in every input box: the beep,
    // the out-of-range message or finite results; never inf or nan.
    void badInput_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("I") << Method1;
        QTest::newRow("II") << Method2;
    }
    void badInput()
    {
        QFETCH(QString, form);
        TestProgram program;
        CalculatorWindow *w = showCalculator(form);
        const QStringList sound{"4.000",     "8.071", "0.570",    "50.0",     "14.65",      "370",
                                "50",        "65",    "0.00",     "1.10",     "0.0000069",  "1.3",
                                "0.951308",  "0.997839", "0.997971", "0.00000925", "0.00000620", "68"};
        QList<int> inputs;
        for (int i = 0; i < sound.size(); ++i)
            inputs << i;
        QList<int> resultRows;
        for (int i = 0; i < results(w).size(); ++i)
            resultRows << FirstResult + i;
        checkJunkInEveryBox(
            w, program.messages,
            [w, sound] {
                for (int i = 0; i < sound.size(); ++i)
                    w->textBox(i)->setText(sound.at(i));
            },
            inputs, resultRows);
    }
};

PLEXOR_TEST(TestOrificeWindow)
#include "tst_orifice_window.moc"
