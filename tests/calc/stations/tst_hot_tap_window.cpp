// The hot tap sizing window as a user drives it: the opening, the compressibility that
// follows the line as it is typed, the worked examples of "Size" as the boxes show them,
// the pressure loss message, bad input, Save and reopen, and the report.
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QtTest>

#include "calc/common/gas_picker.h"
#include "calc/common/window_components.h"
#include "calc/stations/hot_tap_window.h"
#include "framework/calculator_report.h"
#include "tests/calc/report_lines_pinned.h"
#include "tests/support/project_round.h"
#include "tests/support/report_items.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"
#include "tests/support/window_driver.h"

namespace {

const QString HotTapForm = QStringLiteral("frmHotTap");
const QString OutOfRange = QStringLiteral("Input value(s) out of range !");

QStringList boxes(const CalculatorWindow *w, int from, int to)
{
    QStringList t;
    for (int i = from; i <= to; ++i)
        t << w->textBox(i)->text();
    return t;
}

QString regime(const CalculatorWindow *w) { return w->findChild<QLabel *>(QStringLiteral("Label5(1)"))->text(); }

QLineEdit *cutter(const CalculatorWindow *w) { return w->findChild<QLineEdit *>(QStringLiteral("Text5(3)")); }

} // namespace

class TestHotTapWindow : public QObject {
    Q_OBJECT
private slots:
    void opening_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("flowCaption");
        QTest::addColumn<bool>("unitList");
        QTest::newRow("English") << "English" << QStringList{"", "60", "", "", "0.75", "0.60", "", "17.40", "1.27"}
                                 << "Flow Rate" << true;
        QTest::newRow("Metric") << "Metric" << QStringList{"", "18", "", "", "0.75", "0.60", "", "17.40", "1.27"}
                                << QString("Flow Rate [Sm" + QString(QChar(0xB3)) + "/h]") << false;
    }
    void opening()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, inputs);
        QFETCH(QString, flowCaption);
        QFETCH(bool, unitList);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(HotTapForm);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Hot Tap Sizing (Revision: 10.0.0)"));
        QCOMPARE(boxes(w, 0, 8), inputs);
        QCOMPARE(boxes(w, 9, 11), QStringList({"", "", ""}));
        QCOMPARE(regime(w), QString());
        QCOMPARE(w->caption(3)->text(), flowCaption);
        QCOMPARE(w->calculateButton()->text(), QStringLiteral("Size"));
        QComboBox *unit = listNamed(w, QStringLiteral("cboUnits"));
        QCOMPARE(unit->isVisible(), unitList);
        QCOMPARE(entries(unit), unitList ? QStringList({"MCFH", "MMCFD", "MCFD", "SCF/min"}) : QStringList());
        QCOMPARE(listNamed(w, QStringLiteral("Combo1"))->currentText(), QStringLiteral("0.75"));
        QCOMPARE(listNamed(w, QStringLiteral("cboNBS"))->currentText(), QStringLiteral("2"));
        QCOMPARE(cutter(w)->text(), QStringLiteral("1.438"));
        GasPicker *picker = gasPickerOf(*w);
        QCOMPARE(picker->gasList()->itemText(0), QStringLiteral("Natural Gas"));
        QCOMPARE(picker->gasList()->itemText(1), QStringLiteral("Air"));
        QCOMPARE(picker->gasList()->currentText(), QStringLiteral("Natural Gas"));
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(program.messages.beeps, 0);
    }

    // Z = 1 / (1 + P 344400 10^(1.875 G) / T^3.825)² with P = p + 14.73, T = t + 520
    // (derived beside the formulas' test): 500 psig at 60 °F, G 0.6 give 0.8840; Metric
    // 3.5 MPa at 18 °C give 0.8855. It follows each of the three boxes as typed, and a typed
    // factor stays until one of them changes.
    void compressibilityFollows()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(HotTapForm);
        w->textBox(0)->setText(QStringLiteral("500"));
        QCOMPARE(w->textBox(6)->text(), QStringLiteral("0.8840"));
        w->textBox(6)->setText(QStringLiteral("0.9"));
        w->textBox(3)->setText(QStringLiteral("1000"));
        w->textBox(7)->setText(QStringLiteral("18"));
        QCOMPARE(w->textBox(6)->text(), QStringLiteral("0.9"));
        w->textBox(5)->setText(QStringLiteral("0.6"));
        QCOMPARE(w->textBox(6)->text(), QStringLiteral("0.8840"));
        // A letter in the pressure empties it silently; the factor stays as it was.
        w->textBox(0)->setText(QStringLiteral("50a"));
        QCOMPARE(w->textBox(0)->text(), QString());
        QCOMPARE(program.messages.beeps, 0);
        // No number of temperature or gravity while a pressure stands: one beep, the box emptied.
        w->textBox(0)->setText(QStringLiteral("500"));
        w->textBox(1)->setText(QStringLiteral("x"));
        QCOMPARE(w->textBox(1)->text(), QString());
        QCOMPARE(program.messages.beeps, 1);
        // At or below −520 °F no estimate can be formed: the factor is emptied, silently.
        w->textBox(1)->setText(QStringLiteral("-600"));
        QCOMPARE(w->textBox(6)->text(), QString());
        QCOMPARE(program.messages.beeps, 1);
        QVERIFY(program.messages.messages.isEmpty());
    }

    // A temperature below zero typed key by key: the "-" stands while the factor waits, and
    // -20 °F gives Z = 1 / (1 + 10^(1.875 x 0.6) x 514.73 x 344400 / 500^3.825)² = 0.8084
    // (T = -20 + 520), not +20 °F's 0.8516.
    void negativeTemperatureTyped()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(HotTapForm);
        w->textBox(0)->setText(QStringLiteral("500"));
        w->textBox(5)->setText(QStringLiteral("0.6"));
        QLineEdit *temperature = w->textBox(1);
        temperature->setFocus();
        temperature->selectAll();
        QTest::keyClick(temperature, Qt::Key_Minus);
        QCOMPARE(temperature->text(), QStringLiteral("-"));
        QCOMPARE(w->textBox(6)->text(), QString());
        QTest::keyClicks(temperature, QStringLiteral("20"));
        QCOMPARE(temperature->text(), QStringLiteral("-20"));
        QCOMPARE(w->textBox(6)->text(), QStringLiteral("0.8084"));
        QCOMPARE(program.messages.beeps, 0);
    }

    // A gravity that is no number, typed while pressure and temperature stand: a beep, the
    // box emptied and the caret kept in it.
    void gravityAskedFor()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(HotTapForm);
        w->textBox(0)->setText(QStringLiteral("500"));
        QLineEdit *gravity = w->textBox(5);
        gravity->setFocus();
        QTest::keyClick(gravity, Qt::Key_End);
        QTest::keyClick(gravity, Qt::Key_Z);
        QCOMPARE(gravity->text(), QString());
        QCOMPARE(program.messages.beeps, 1);
        QTRY_COMPARE(QApplication::focusWidget(), gravity);
        QVERIFY(program.messages.messages.isEmpty());
    }

    // A gas pick writes the gravity M / 29 of the gas picked, and the factor follows it.
    void gasPickMovesCompressibility()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(HotTapForm);
        w->textBox(0)->setText(QStringLiteral("500"));
        QCOMPARE(w->textBox(6)->text(), QStringLiteral("0.8840"));
        GasPicker *picker = gasPickerOf(*w);
        QVERIFY(userPick(picker->gasList(), QStringLiteral("Air")));
        const double m = picker->molecularWeightText()->text().toDouble();
        QVERIFY(m > 0);
        QCOMPARE(w->textBox(5)->text(), QString::number(m / 29, 'f', 3));
        QCOMPARE(w->textBox(7)->text(), picker->molecularWeightText()->text());
        QCOMPARE(w->textBox(8)->text(), picker->heatRatioText()->text());
        QVERIFY(!w->textBox(6)->text().isEmpty());
        QVERIFY(w->textBox(6)->text() != QLatin1String("0.8840"));
    }

    // Without the reference database the window still opens, with one message naming it.
    void withoutReferenceDatabase()
    {
        TestProgram program;
        QFile::remove(program.path(QStringLiteral("Plexor.mdb")));
        CalculatorWindow *w = showCalculator(HotTapForm);
        QVERIFY(w);
        QCOMPARE(program.messages.messages.size(), 1);
        QVERIFY(program.messages.lastText().contains(QStringLiteral("Plexor.mdb")));
        QCOMPARE(w->textBox(7)->text(), QStringLiteral("17.40"));
    }

    // A factor the engineer erased is asked for by "Size" with a beep, as an empty box is. One
    // the estimate could not form from the line typed is no box to fill: the line is at fault.
    // At or below -520 °F (below absolute zero, -459.67 °F) the estimate has no value: the
    // out-of-range message, the caret in the temperature. (It was a bare beep at the factor.)
    // An edit of the line empties the results it gave.
    void sizeAsksForMissingFactor()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(HotTapForm);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        typePairs(w, {"0=500", "2=100", "3=1000", "6=0.884"});
        w->calculateButton()->click();
        QCOMPARE(regime(w), QStringLiteral("SUBSONIC FLOW"));
        w->textBox(6)->clear();
        w->calculateButton()->click();
        QCOMPARE(program.messages.beeps, 1);
        QTRY_VERIFY(w->textBox(6)->hasFocus());
        QVERIFY(program.messages.messages.isEmpty());
        w->textBox(1)->setText(QStringLiteral("-600"));
        QCOMPARE(w->textBox(6)->text(), QString());
        QCOMPARE(boxes(w, 9, 11), QStringList({"", "", ""}));
        QCOMPARE(regime(w), QString());
        w->calculateButton()->click();
        QCOMPARE(program.messages.lastText(), OutOfRange);
        QCOMPARE(program.messages.beeps, 1);
        QTRY_VERIFY(w->textBox(1)->hasFocus());
        QCOMPARE(boxes(w, 9, 11), QStringList({"", "", ""}));
    }

    // Z = 1 / (1 + P 344,400 10^(1.875 G) / T^3.825)² with P = p + 14.73 and T = t + 520, G 0.6
    // (10^1.125 = 13.33521): at 60 °F, 580^3.825 = 3.7163e10.
    //   1,000 psig: x = 13.33521 x 344,400 x 1,014.73 / 3.7163e10 = 0.12540, Z = 1 / 1.12540² = 0.7896;
    //   15,000 psig: x = 1.85553, Z = 1 / 2.85553² = 0.1226, below any gas's (0.2).
    // Metric, 18 °C = 64.4 °F, T = 584.4 °R: 6.895 MPa (1,000.04 psig) gives x = 0.12183,
    // Z = 0.7946; 103.4 MPa (14,996.9 psig) gives x = 1.80229, Z = 0.1273.
    // The factor follows the line as it is typed, saying nothing; one below any gas's leaves the
    // box empty, and "Size" then refuses the line with the caret in the pressure.
    void compressibilityBelowAnyGas_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("pressure");
        QTest::addColumn<QString>("z"); // empty: none a gas has
        QTest::newRow("English, 1,000 psig") << "English" << "1000" << "0.7896";
        QTest::newRow("English, 15,000 psig") << "English" << "15000" << "";
        QTest::newRow("Metric, 6.895 MPa") << "Metric" << "6.895" << "0.7946";
        QTest::newRow("Metric, 103.4 MPa") << "Metric" << "103.4" << "";
    }
    void compressibilityBelowAnyGas()
    {
        QFETCH(QString, units);
        QFETCH(QString, pressure);
        QFETCH(QString, z);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(HotTapForm);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const bool metric = units == QLatin1String("Metric");
        typePairs(w, {metric ? "2=700" : "2=100", metric ? "3=28000" : "3=1000"});
        QLineEdit *line = w->textBox(0);
        line->setFocus();
        QTest::keyClicks(line, pressure);
        QCOMPARE(w->textBox(6)->text(), z);
        QCOMPARE(program.messages.beeps, 0);
        QVERIFY(program.messages.messages.isEmpty());
        w->calculateButton()->click();
        if (!z.isEmpty()) {
            QVERIFY(program.messages.messages.isEmpty());
            QVERIFY(!regime(w).isEmpty());
            QVERIFY(!w->textBox(11)->text().isEmpty());
            return;
        }
        QCOMPARE(program.messages.lastText(), OutOfRange);
        QCOMPARE(program.messages.beeps, 0);
        QTRY_VERIFY(line->hasFocus());
        QCOMPARE(boxes(w, 9, 11), QStringList({"", "", ""}));
        QCOMPARE(regime(w), QString());
    }

    // A factor typed by hand holds the same floor: 0.19 is refused with the caret in the
    // factor's box, 0.2 sizes (the subsonic example of "Size" with it).
    void typedCompressibilityFloor_data()
    {
        QTest::addColumn<QString>("z");
        QTest::addColumn<bool>("sizes");
        QTest::newRow("0.19") << "0.19" << false;
        QTest::newRow("0.2") << "0.2" << true;
    }
    void typedCompressibilityFloor()
    {
        QFETCH(QString, z);
        QFETCH(bool, sizes);
        TestProgram program;
        CalculatorWindow *w = showCalculator(HotTapForm);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        typePairs(w, {"0=500", "2=100", "3=1000", "6=" + z});
        w->calculateButton()->click();
        if (sizes) {
            QVERIFY(program.messages.messages.isEmpty());
            QCOMPARE(regime(w), QStringLiteral("SUBSONIC FLOW"));
            return;
        }
        QCOMPARE(program.messages.lastText(), OutOfRange);
        QTRY_VERIFY(w->textBox(6)->hasFocus());
        QCOMPARE(boxes(w, 9, 11), QStringList({"", "", ""}));
    }

    void compressibilityMetric()
    {
        TestProgram program(QStringLiteral("Metric"));
        CalculatorWindow *w = showCalculator(HotTapForm);
        w->textBox(0)->setText(QStringLiteral("3.5"));
        QCOMPARE(w->textBox(6)->text(), QStringLiteral("0.8855"));
    }

    // The worked examples, derived by hand beside the formulas' test.
    void size_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("regime");
        QTest::addColumn<QStringList>("results");
        QTest::newRow("subsonic") << "English" << "MCFH" << QStringList{"0=500", "2=100", "3=1000", "6=0.884"}
                                  << "SUBSONIC FLOW" << QStringList{"662.0", "2.14", "1.653"};
        QTest::newRow("sonic") << "English" << "MCFH" << QStringList{"0=500", "2=400", "3=1000", "6=0.884"}
                               << "SONIC FLOW" << QStringList{"2890.5", "1.78", "1.504"};
        QTest::newRow("Metric") << "Metric" << "" << QStringList{"0=3.5", "2=700", "3=28000", "6=0.886"}
                                << "SUBSONIC FLOW" << QStringList{"200.8", "1,354.5", "41.5"};
        QTest::newRow("small, no leading zero") << "English" << "SCF/min"
                                                << QStringList{"0=50", "2=10", "3=10", "6=0.97"} << "SUBSONIC FLOW"
                                                << QStringList{"552.8", ".01", ".122"};
        // 1 MMCFD = 694.4 SCF/min = 1000 MCFD: 0.81084 in², d 1.01633 in, V 552.75 ft/s.
        const QStringList equal{"552.8", ".81", "1.016"};
        QTest::newRow("1 MMCFD") << "English" << "MMCFD" << QStringList{"0=50", "2=10", "3=1", "6=0.97"}
                                 << "SUBSONIC FLOW" << equal;
        QTest::newRow("694.4 SCF/min") << "English" << "SCF/min" << QStringList{"0=50", "2=10", "3=694.4", "6=0.97"}
                                       << "SUBSONIC FLOW" << equal;
        QTest::newRow("1000 MCFD") << "English" << "MCFD" << QStringList{"0=50", "2=10", "3=1000", "6=0.97"}
                                   << "SUBSONIC FLOW" << equal;
    }
    void size()
    {
        QFETCH(QString, units);
        QFETCH(QString, unit);
        QFETCH(QStringList, inputs);
        QFETCH(QString, regime);
        QFETCH(QStringList, results);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(HotTapForm);
        if (!unit.isEmpty())
            QVERIFY(userPick(listNamed(w, QStringLiteral("cboUnits")), unit));
        typePairs(w, inputs);
        w->calculateButton()->click();
        QCOMPARE(::regime(w), regime);
        QCOMPARE(boxes(w, 9, 11), results);
        QVERIFY(program.messages.messages.isEmpty());
    }

    // No pressure loss, or a negative one: the method's own message, the box emptied and
    // focused, the earlier results kept.
    void pressureLossMessage_data()
    {
        QTest::addColumn<QString>("loss");
        QTest::newRow("0") << "0";
        QTest::newRow("-5") << "-5";
    }
    void pressureLossMessage()
    {
        QFETCH(QString, loss);
        TestProgram program;
        CalculatorWindow *w = showCalculator(HotTapForm);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        typePairs(w, {"0=500", "2=100", "3=1000", "6=0.884"});
        w->calculateButton()->click();
        w->textBox(2)->setText(loss);
        w->calculateButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Pressure Loss can not be zero !"));
        QCOMPARE(program.messages.messages.last().title, QStringLiteral("Pressure Loss"));
        QCOMPARE(program.messages.messages.last().icon, platform::Icon::Critical);
        QCOMPARE(w->textBox(2)->text(), QString());
        QTRY_VERIFY(w->textBox(2)->hasFocus());
    }

    // Inputs with which the equations give no result: the fault message, the results and
    // the flowing conditions emptied.
    void faults_data()
    {
        QTest::addColumn<QStringList>("inputs");
        QTest::newRow("loss reaching P1") << QStringList{"2=514.73"};
        QTest::newRow("k of 1") << QStringList{"8=1"};
        QTest::newRow("Cd of 0") << QStringList{"4=0"};
        QTest::newRow("Z negative") << QStringList{"6=-0.9"};
        QTest::newRow("M of 0") << QStringList{"7=0"};
        QTest::newRow("gravity of 0") << QStringList{"5=0", "6=0.884"};
        QTest::newRow("flow 1e308") << QStringList{"3=1e308"};
    }
    void faults()
    {
        QFETCH(QStringList, inputs);
        TestProgram program;
        CalculatorWindow *w = showCalculator(HotTapForm);
        typePairs(w, {"0=500", "2=100", "3=1000", "6=0.884"});
        w->calculateButton()->click();
        QCOMPARE(regime(w), QStringLiteral("SUBSONIC FLOW"));
        typePairs(w, inputs);
        w->calculateButton()->click();
        QCOMPARE(program.messages.lastText(), OutOfRange);
        QCOMPARE(boxes(w, 9, 11), QStringList({"", "", ""}));
        QCOMPARE(regime(w), QString());
    }

    // Junk, blanks, zeros, negatives and extremes in every box: a beep, a message or a
    // result, never "inf" or "nan".
    void badInput()
    {
        for (const QString &units : {QStringLiteral("English"), QStringLiteral("Metric")}) {
            TestProgram program(units);
            CalculatorWindow *w = showCalculator(HotTapForm);
            for (int box = 0; box <= 11; ++box) {
                for (const QString &junk : {QStringLiteral("abc"), QStringLiteral(""), QStringLiteral("0"),
                                            QStringLiteral("-1"), QStringLiteral("1e308"), QStringLiteral("-1e308")}) {
                    program.messages.clear();
                    typePairs(w, {"0=500", "1=60", "2=100", "3=1000", "4=0.75", "5=0.6", "6=0.884", "7=17.4", "8=1.27"});
                    w->textBox(box)->setText(junk);
                    w->calculateButton()->click();
                    for (int i = 0; i <= 11; ++i) {
                        const QString text = w->textBox(i)->text().toLower();
                        QVERIFY2(!text.contains(QLatin1String("inf")) && !text.contains(QLatin1String("nan")),
                                 qPrintable(QStringLiteral("%1 %2 in box %3: %4").arg(units, junk).arg(box).arg(text)));
                    }
                }
            }
        }
    }

    // Saved and reopened: the flow unit, every digit of the inputs, and the factor the
    // engineer typed (0.9, not the estimate 0.8840 the restored pressure gives).
    void saveAndReopen_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("store");
        QTest::addColumn<int>("unitIndex");
        QTest::newRow("English") << "English" << "Projects.mdb" << 1;
        QTest::newRow("Metric") << "Metric" << "MProjects.mdb" << -1;
    }
    void saveAndReopen()
    {
        QFETCH(QString, units);
        QFETCH(QString, store);
        QFETCH(int, unitIndex);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(HotTapForm);
        if (unitIndex >= 0)
            QVERIFY(userPick(listNamed(w, QStringLiteral("cboUnits")), QStringLiteral("MMCFD")));
        typePairs(w, {"0=3.5", "2=0.25", "3=2", "6=0.9", "7=17.4"});
        w->calculateButton()->click();
        const QStringList results = boxes(w, 9, 11);
        const QString flowing = regime(w);
        QVERIFY(!results.first().isEmpty());
        fillHeader(w, QStringLiteral("Tap 1"));
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), QString());
        QCOMPARE(program.scalar(store, "SELECT form_id FROM projects").toString(), HotTapForm);
        QCOMPARE(program.scalar(store, "SELECT table_name FROM projects").toString(), QStringLiteral("hot_tap"));
        QCOMPARE(program.scalar(store, "SELECT cbo_flow_rate_index FROM hot_tap").toInt(), unitIndex);
        QCOMPARE(program.scalar(store, "SELECT gas_compressibility_factor FROM hot_tap").toDouble(), 0.9);
        QCOMPARE(program.scalar(store, "SELECT flowing_conditions FROM hot_tap").toString(), flowing);
        closeWindow(HotTapForm);

        w = openProject(HotTapForm, QStringLiteral("Tap 1"));
        QVERIFY(w);
        QCOMPARE(boxes(w, 0, 8), QStringList({"3.5", units == "Metric" ? "18.0" : "60.0", "0.25", "2.0", "0.75", "0.60",
                                              "0.9000", "17.400", "1.27"}));
        QCOMPARE(listNamed(w, QStringLiteral("cboUnits"))->currentIndex(), unitIndex);
        QCOMPARE(regime(w), flowing);
        QCOMPARE(cutter(w)->text(), QStringLiteral("1.438"));
        // The reopened project sizes to the results it stored.
        w->calculateButton()->click();
        QCOMPARE(boxes(w, 9, 11), results);
        QCOMPARE(program.messages.beeps, 0);
    }

    // Reopened into the window while it shows other work: nothing of that work stays, and
    // the typed factor comes back over the estimate of the restored line.
    void reopenIntoOpenWindow()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(HotTapForm);
        typePairs(w, {"0=500", "2=100", "3=1000", "6=0.9"});
        w->calculateButton()->click();
        const QStringList results = boxes(w, 9, 11);
        fillHeader(w, QStringLiteral("Tap 2"));
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), QString());
        QVERIFY(userPick(listNamed(w, QStringLiteral("cboUnits")), QStringLiteral("SCF/min")));
        typePairs(w, {"0=50", "1=70", "2=10", "3=10", "7=18"});
        w->calculateButton()->click();
        QCOMPARE(openProject(HotTapForm, QStringLiteral("Tap 2")), w);
        QCOMPARE(boxes(w, 0, 8),
                 QStringList({"500.0", "60.0", "100.0", "1,000.0", "0.75", "0.60", "0.9000", "17.400", "1.27"}));
        QCOMPARE(listNamed(w, QStringLiteral("cboUnits"))->currentText(), QStringLiteral("MCFH"));
        // The stored results, each through the loader's mask ("656.1" comes back "656.10").
        const auto value = [](const QString &t) { return QLocale(QLocale::English).toDouble(QString(t).remove(u',')); };
        for (int i = 0; i < 3; ++i)
            QCOMPARE(value(w->textBox(9 + i)->text()), value(results.at(i)));
        QCOMPARE(program.messages.beeps, 0);
    }

    // The line's component after a reopen, into a new window and into the open window that
    // holds a pressure, a temperature and a gravity: the red note under the hole-cutter
    // reference, the unit list as saved (English MMCFD; the Metric window keeps none, hidden
    // and empty), nothing said or beeped while the boxes go back, and a gravity that is no
    // number still refused with a beep once the line is restored.
    void lineAfterReopen_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<bool>("intoOpenWindow");
        QTest::addColumn<QStringList>("unitEntries");
        const QStringList english{"MCFH", "MMCFD", "MCFD", "SCF/min"};
        QTest::newRow("English, new window") << "English" << false << english;
        QTest::newRow("English, open window") << "English" << true << english;
        QTest::newRow("Metric, new window") << "Metric" << false << QStringList();
        QTest::newRow("Metric, open window") << "Metric" << true << QStringList();
    }
    void lineAfterReopen()
    {
        QFETCH(QString, units);
        QFETCH(bool, intoOpenWindow);
        QFETCH(QStringList, unitEntries);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(HotTapForm);
        if (!unitEntries.isEmpty())
            QVERIFY(userPick(listNamed(w, QStringLiteral("cboUnits")), QStringLiteral("MMCFD")));
        typePairs(w, {"0=3.5", "2=0.25", "3=2", "6=0.9"});
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("Tap 5"));
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), QString());
        if (intoOpenWindow) {
            typePairs(w, {"0=50", "1=70", "5=0.7"});
            QCOMPARE(openProject(HotTapForm, QStringLiteral("Tap 5")), w);
        } else {
            closeWindow(HotTapForm);
            w = openProject(HotTapForm, QStringLiteral("Tap 5"));
            QVERIFY(w);
        }
        QCOMPARE(program.messages.beeps, 0);
        QVERIFY(program.messages.messages.isEmpty());
        auto *note = w->findChild<QLabel *>(QStringLiteral("Label8"));
        QVERIFY(note);
        QCOMPARE(note->text(), QStringLiteral("Note: Pre 1970 ERW pipe cannot be tapped."));
        QVERIFY(note->isVisibleTo(w));
        QComboBox *unit = listNamed(w, QStringLiteral("cboUnits"));
        QCOMPARE(entries(unit), unitEntries);
        QCOMPARE(unit->isVisibleTo(w), !unitEntries.isEmpty());
        QCOMPARE(unit->currentIndex(), unitEntries.isEmpty() ? -1 : 1);
        QCOMPARE(w->textBox(5)->text(), QStringLiteral("0.60"));
        w->textBox(5)->setText(QStringLiteral("z"));
        QCOMPARE(w->textBox(5)->text(), QString());
        QCOMPARE(program.messages.beeps, 1);
    }

    // A sized window whose pressure was emptied afterwards is not saved.
    void saveAsksForEmptiedBox()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(HotTapForm);
        typePairs(w, {"0=500", "2=100", "3=1000", "6=0.884"});
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("Tap 3"));
        w->textBox(0)->clear();
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        QCOMPARE(program.scalar("Projects.mdb", "SELECT COUNT(*) FROM hot_tap").toInt(), 0);
    }

    // The flow's caption names the English unit picked in brackets; the Metric caption
    // names its unit itself.
    void report_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("flowCaption");
        QTest::newRow("English") << "English" << "Flow Rate [MMCFD]";
        QTest::newRow("Metric") << "Metric" << QString("Flow Rate [Sm" + QString(QChar(0xB3)) + "/h]");
    }
    void report()
    {
        QFETCH(QString, units);
        QFETCH(QString, flowCaption);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(HotTapForm);
        if (units == QLatin1String("English"))
            QVERIFY(userPick(listNamed(w, QStringLiteral("cboUnits")), QStringLiteral("MMCFD")));
        typePairs(w, {"0=500", "2=100", "3=1", "6=0.884"});
        w->calculateButton()->click();
        const report::Report r = FillCalculatorReport(*w);
        QCOMPARE(itemText(r, "LabelTitle"), QStringLiteral("Hot Tap Sizing"));
        QCOMPARE(itemText(r, "References"),
                 QStringLiteral("Reference: API RP 520, ASME B31.8 and Gas Engineers Handbook, Industrial Press, 1965"));
        QCOMPARE(itemText(r, "Label38"), flowCaption);
        QCOMPARE(itemText(r, "Field4"), QStringLiteral("1"));
        QCOMPARE(itemText(r, "Label41"), QStringLiteral("Gas Compressibility Factor"));
        QCOMPARE(itemText(r, "Field7"), QStringLiteral("0.884"));
        QCOMPARE(itemText(r, "Label45"), QStringLiteral("Flowing Conditions:"));
        QCOMPARE(itemText(r, "Field11"), regime(w));
        QCOMPARE(itemText(r, "Field13"), w->textBox(11)->text());
    }

    // The report's lines as the layout sets them out: Label35/Field1 to Label47/Field13,
    // numbered from 4019 caption then value; the nine inputs from 3960 and the four results
    // from 8100, 360 apart; captions at 2160, 3960 wide; values at 6120, 1350 wide, the
    // regime 3420 wide and printed in a label.
    void reportLines()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(HotTapForm);
        typePairs(w, {"0=500", "2=100", "3=1", "6=0.884"});
        w->calculateButton()->click();
        QList<PinnedLine> lines = pinnedColumn({0, 1, 2, 3, 4, 5, 6, 7, 8}, 3960, 35, 1, 4019, 2160, 3960, 6120, 1350);
        using namespace stations;
        lines << pinnedColumn({HotTapVelocity, HotTapRegime, HotTapArea, HotTapDiameter}, 8100, 44, 10, 4037, 2160, 3960,
                              6120, 1350);
        QCOMPARE(lines[10].valueName, QStringLiteral("Field11"));
        lines[10].valueBox.setWidth(3420);
        lines[10].valueIsLabel = true;
        QCOMPARE(lines.last().valueBox, QRect(6120, 9180, 1350, 270)); // 8100 + 3 x 360
        QCOMPARE(lines.last().valueItem, 4044);                          // 4019 + 2 x 13 - 1
        compareReportLines(*w, lines);
    }

    // Picks: the orifice coefficient list writes its coefficient with two decimals; the
    // hole-cutter reference shows the diameter of the size picked, in inches.
    void picks_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("pick");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Cd 1.0") << "Combo1" << "1.0" << "1.00";
        QTest::newRow("Cd 0.60") << "Combo1" << "0.60" << "0.60";
        QTest::newRow("size 12") << "cboNBS" << "12" << "11.313";
        QTest::newRow("size 20") << "cboNBS" << "20" << "17.000";
        QTest::newRow("size 10") << "cboNBS" << "10" << "9.322";
    }
    void picks()
    {
        QFETCH(QString, list);
        QFETCH(QString, pick);
        QFETCH(QString, shown);
        TestProgram program;
        CalculatorWindow *w = showCalculator(HotTapForm);
        QVERIFY(userPick(listNamed(w, list), pick));
        QCOMPARE(list == QLatin1String("Combo1") ? w->textBox(4)->text() : cutter(w)->text(), shown);
    }
};

PLEXOR_TEST(TestHotTapWindow)
#include "tst_hot_tap_window.moc"
