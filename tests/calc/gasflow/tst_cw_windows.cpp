#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QtTest>

#include "calc/gasflow/colebrook_flow.h"
#include "calc/gasflow/cw_windows.h"
#include "calc/gasflow/gasflow_descriptions.h"
#include "framework/calculator_report.h"
#include "framework/number_format.h"
#include "framework/program_state.h"
#include "framework/registry.h"
#include "tests/calc/gasflow/transmission_window_driver.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"
#include "tests/support/junk_input.h"
#include "tests/support/window_driver.h"
#include "tests/calc/gasflow/gasflow_cases.h"

namespace {

using namespace cwCases;

} // namespace

class TestCwWindows : public QObject {
    Q_OBJECT
private slots:
    // The option pair lies out of reach; even selected behind the user's back it changes
    // neither the reading of the boxes nor the store: the units system alone counts.
    void hiddenOptionPairNeverCounts_data()
    {
        QTest::addColumn<QString>("units");
        QTest::newRow("English") << "English";
        QTest::newRow("Metric") << "Metric";
    }
    void hiddenOptionPairNeverCounts()
    {
        QFETCH(QString, units);
        TestProgram program(units);
        CalculatorWindow *w = open(QStringLiteral("frmCWGasQ"));
        QVERIFY(!metricOption(w)->isVisibleTo(w));
        (units == "Metric" ? englishOption(w) : metricOption(w))->setChecked(true);
        typeInto(w, baseCase(QStringLiteral("frmCWGasQ"), units));
        w->calculateButton()->click();
        QCOMPARE(boxTexts(w, 12, 14), units == "Metric" ? QStringList({"1,588,689.4", "17.5", "4.2"})
                                                        : QStringList({"58,179.1", "17.58", "13.8"}));
        fillHeader(w, QStringLiteral("Line 1"), transmissionLocation, transmissionNotes);
        w->saveButton()->click();
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(program.scalar(units == "Metric" ? "MProjects.mdb" : "Projects.mdb", "SELECT count(*) FROM cw_gas_q").toInt(), 1);
    }

    // A pick writes the roughness of the units system. The pick is an input changed, so it
    // empties the results of the earlier calculation (results belong to their inputs).
    void materialPicks_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("roughness");
        QTest::newRow("English") << "English" << QStringList{"0.00180", "0.00006", "0.01020"};
        QTest::newRow("Metric") << "Metric" << QStringList{"0.0450", "0.0015", "0.2600"};
    }
    void materialPicks()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, roughness);
        TestProgram program(units);
        CalculatorWindow *w = open(QStringLiteral("frmCWGasQ"));
        for (int i = 0; i < 3; ++i) {
            typeInto(w, baseCase(QStringLiteral("frmCWGasQ"), units));
            w->calculateButton()->click();
            QVERIFY(!w->box(12)->text().isEmpty());
            materialList(w)->setCurrentIndex(i);
            emit materialList(w)->activated(i);
            QCOMPARE(w->box(5)->text(), roughness[i]);
            QCOMPARE(boxTexts(w, 12, 14), QStringList({"", "", ""}));
            QCOMPARE(w->box(6)->text(), baseCase(QStringLiteral("frmCWGasQ"), units)[6]);
        }
        QVERIFY(program.messages.messages.isEmpty());
    }

    // A falling line carries gas against 805 psig downstream but not against 820.
    void fallingLineOutOfRange()
    {
        TestProgram program;
        CalculatorWindow *w = open(QStringLiteral("frmCWGasQ"));
        typeInto(w, english("800", "805", "12", "500", "0"));
        w->calculateButton()->click();
        QCOMPARE(w->box(12)->text(), QStringLiteral("7,625.25"));
        w->box(7)->setText(QStringLiteral("820"));
        w->calculateButton()->click();
        QCOMPARE(boxTexts(w, 12, 14), QStringList({"", "", ""}));
        QCOMPARE(program.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
    }

    // In Metric the base conditions are fixed: any number in the base boxes gives the same
    // results, but a box that is no number still stops the calculation there.
    void metricBaseBoxes_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("value");
        QTest::newRow("temperature -1e308") << 0 << "-1e308";
        QTest::newRow("temperature below absolute zero") << 0 << "-500";
        QTest::newRow("pressure negative") << 1 << "-5";
        QTest::newRow("pressure 1e308") << 1 << "1e308";
    }
    void metricBaseBoxes()
    {
        QFETCH(int, box);
        QFETCH(QString, value);
        TestProgram program(QStringLiteral("Metric"));
        CalculatorWindow *w = open(QStringLiteral("frmCWGasQ"));
        typeInto(w, baseCase(QStringLiteral("frmCWGasQ"), "Metric"));
        w->box(box)->setText(value);
        w->calculateButton()->click();
        QCOMPARE(boxTexts(w, 12, 14), QStringList({"1,588,689.4", "17.5", "4.2"}));
        w->box(box)->setText(QStringLiteral("x"));
        w->calculateButton()->click();
        QCOMPARE(program.messages.beeps, 1);
        QCOMPARE(w->box(box)->text(), QString());
        // The "x" written was an edit: the earlier flow went with it.
        QCOMPARE(w->box(12)->text(), QString());
    }

    void saveRefusedWithoutResults()
    {
        TestProgram program;
        CalculatorWindow *w = open(QStringLiteral("frmCWGasP1"));
        typeInto(w, baseCase(QStringLiteral("frmCWGasP1"), "English"));
        fillHeader(w, QStringLiteral("Line 1"), transmissionLocation, transmissionNotes);
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        w->calculateButton()->click();
        w->box(14)->clear();
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        // A box typed over with text that is no number is asked for, never stored as a number.
        w->calculateButton()->click();
        w->box(13)->setText(QStringLiteral("n/a"));
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        QCOMPARE(program.messages.beeps, 3);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM projects").toInt(), 0);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM cw_gas_p1").toInt(), 0);
    }
};

PLEXOR_TEST(TestCwWindows)
#include "tst_cw_windows.moc"
