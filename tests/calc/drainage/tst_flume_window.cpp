// The flume design window's first page as a user drives it: the roughness lists and
// Manning's n, the channel running full, and what both hand to the lining page.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include "calc/drainage/flume_components.h"
#include "calc/drainage/flume_description.h"
#include "calc/drainage/flume_window.h"
#include "framework/registry.h"
#include "framework/window_component.h"
#include "tests/support/test_main.h"
#include "tests/support/junk_input.h"
#include "tests/support/test_program.h"
#include "tests/support/window_driver.h"

namespace {

CalculatorWindow *open()
{
    return showCalculator(FlumeFormId);
}

// The runoff grid's table, of the window's grid component.
QTableWidget *runoffGrid(const CalculatorWindow *w) { return componentOf<FlumeRunoffGrid>(*w)->table(); }

QLineEdit *named(CalculatorWindow *w, const char *name) { return w->findChild<QLineEdit *>(QLatin1String(name)); }
QPushButton *button(CalculatorWindow *w, const char *name) { return w->findChild<QPushButton *>(QLatin1String(name)); }

void typeNamed(CalculatorWindow *w, const QStringList &pairs)
{
    for (const QString &p : pairs) {
        const qsizetype eq = p.indexOf(QLatin1Char('='));
        QLineEdit *e = named(w, qPrintable(p.left(eq)));
        QVERIFY2(e, qPrintable(p));
        e->setText(p.mid(eq + 1));
    }
}

QStringList texts(CalculatorWindow *w, const QStringList &names)
{
    QStringList t;
    for (const QString &n : names)
        t << (named(w, qPrintable(n)) ? named(w, qPrintable(n))->text() : QStringLiteral("<none>"));
    return t;
}

} // namespace

class TestFlumeWindow : public QObject {
    Q_OBJECT
private slots:
    void opening()
    {
        TestProgram program;
        CalculatorWindow *w = open();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Flume Design (Revision: 10.0.0)"));
        QCOMPARE(w->pages()->count(), 3);
        QCOMPARE(w->pages()->tabText(2), QStringLiteral("3. Channel, Stabilization Design and Stream Crossing Design"));
        // Worked step by step, it opens on the first step, though its last page holds Calculate,
        // Report and Save together.
        QCOMPARE(w->pages()->currentIndex(), 0);
        QCOMPARE(texts(w, {"Text2", "Text3", "Text4", "Text5(0)", "Text6", "Text7", "Text10"}),
                 (QStringList{"0.02", "0.000", "0.000", "0.000", "0.000", "", ""}));
        QVERIFY(named(w, "Text5(1)") && named(w, "Text5(3)"));
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("Label5(2)"))->text(), QStringLiteral("Project:"));
        // Each roughness list stands in its modifier's line, between the caption and the box.
        const auto at = [w](const QWidget *c) { return c->mapTo(w, QPoint(0, c->height() / 2)); };
        QComboBox *irregularity = listNamed(w, QStringLiteral("Combo2"));
        QVERIFY(qAbs(at(irregularity).y() - at(named(w, "Text3")).y()) <= 4);
        QVERIFY(at(irregularity).x() < at(named(w, "Text3")).x());
    }

    // A page brought to the front puts the focus in its first input.
    void pageFocus_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("first");
        QTest::newRow("runoff") << 1 << "F1Book1";
        QTest::newRow("lining") << 2 << "Text12(0)";
        QTest::newRow("roughness") << 0 << "Text1(0)";
    }
    void pageFocus()
    {
        QFETCH(int, page);
        QFETCH(QString, first);
        TestProgram program;
        CalculatorWindow *w = open();
        w->activateWindow();
        w->pages()->setCurrentIndex(page == 0 ? 2 : 0);
        w->pages()->setCurrentIndex(page);
        QCOMPARE(w->focusWidget() ? w->focusWidget()->objectName() : QString(), first);
    }

    // The sketch's labels follow the bottom width and the depth as typed.
    void sketchLabels()
    {
        TestProgram program;
        CalculatorWindow *w = open();
        QLabel *bottom = w->findChild<QLabel *>(QStringLiteral("Label17"));
        QLabel *depth = w->findChild<QLabel *>(QStringLiteral("Label18"));
        QVERIFY(bottom && depth);
        QCOMPARE(bottom->text(), QStringLiteral(" ft."));
        QTest::keyClicks(named(w, "Text1(0)"), QStringLiteral("12.5"));
        named(w, "Text1(3)")->setText(QStringLiteral("2.5"));
        QCOMPARE(bottom->text(), QStringLiteral("12.5 ft."));
        QCOMPARE(depth->text(), QStringLiteral("2.5 ft."));
        named(w, "Text1(0)")->clear();
        QCOMPARE(bottom->text(), QStringLiteral(" ft."));
    }

    // The reference table of runoff coefficients, read only.
    void referenceTable()
    {
        TestProgram program;
        CalculatorWindow *w = open();
        auto *grid = w->findChild<QTableWidget *>(QStringLiteral("F1Book2"));
        QVERIFY(grid);
        QCOMPARE(grid->rowCount(), 52);
        QCOMPARE(grid->item(25 - 1, 0)->text() + QLatin1Char('|') + grid->item(25 - 1, 1)->text(),
                 QStringLiteral("Concrete|0.80 -0.95"));
        QCOMPARE(grid->item(52 - 1, 0)->text(), QStringLiteral("Woodlands"));
        QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    }

    // Each list writes its value as its table gives it ("0.02" with two decimals); an
    // obstruction or vegetation pick empties the box for the value the engineer types.
    void listPicks_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("fine gravel") << "Combo1" << "Channels in fine gravel" << "Text2" << "0.024";
        QTest::newRow("earth") << "Combo1" << "Channels in earth" << "Text2" << "0.02";
        QTest::newRow("severe irregularity") << "Combo2" << "Severe - Badly sloughed banks of natural channels" << "Text3"
                                             << "0.020";
        QTest::newRow("negligible obstruction") << "Combo5" << "Negligible" << "Text5(0)" << "";
        QTest::newRow("high vegetation") << "Combo4" << "High Effect - Select and enter value from 0.025 - 0.050"
                                         << "Text6" << "";
    }
    void listPicks()
    {
        QFETCH(QString, list);
        QFETCH(QString, item);
        QFETCH(QString, box);
        QFETCH(QString, text);
        TestProgram program;
        CalculatorWindow *w = open();
        QVERIFY(userPick(listNamed(w, list), item));
        QCOMPARE(named(w, qPrintable(box))->text(), text);
    }

    // ns is the sum of the modifiers; the meander adds 0.15 ns from a ratio of 1.2 up to and
    // with 1.5 and 0.30 ns above: 0.040 × 1.15 = 0.046, 0.040 × 1.30 = 0.052. The lining
    // page receives n as the total's box shows it.
    void roughness_data()
    {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QString>("meander");
        QTest::newRow("defaults") << QStringList{"Text8=100", "Text9=110"} << QStringList{"0.020", "0.020", "0.020"}
                                  << "Meander Ratio 1.100 ; Degree of Meandering: Minor; Modifying Value = 0.000";
        const QStringList rough{"Text3=0.005", "Text4=0.005", "Text5(0)=0.010", "Text8=100"};
        QTest::newRow("ratio 1.2") << (rough + QStringList{"Text9=120"}) << QStringList{"0.040", "0.046", "0.046"}
                                   << "Meander Ratio 1.200 ; Degree of Meandering: Appreciable; Modifying Value = 1.15ns";
        QTest::newRow("ratio 1.5") << (rough + QStringList{"Text9=150"}) << QStringList{"0.040", "0.046", "0.046"}
                                   << "Meander Ratio 1.500 ; Degree of Meandering: Appreciable; Modifying Value = 1.15ns";
        QTest::newRow("ratio 1.6") << (rough + QStringList{"Text9=160"}) << QStringList{"0.040", "0.052", "0.052"}
                                   << "Meander Ratio 1.600 ; Degree of Meandering: Severe; Modifying Value = 0.30ns";
    }
    void roughness()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, results);
        QFETCH(QString, meander);
        TestProgram program;
        CalculatorWindow *w = open();
        typeNamed(w, inputs);
        button(w, "Command1")->click();
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(texts(w, {"Text7", "Text10", "Text12(3)"}), results);
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("Label7"))->text(), meander);
    }

    // The channel as a trapezoid with rise-over-run sides; the lining page receives the area
    // and perimeter as their boxes show them. B 4, sides 0.5, y 2.5: A = 2 × 5 × 1.25 + 10 =
    // 22.5, P = 4 + 2 √31.25 = 15.18. B 3, 1 and 0.5, y 1.5: A = 1.125 + 2.25 + 4.5 = 7.875,
    // P = 3 + √4.5 + √11.25 = 8.475. B 100, sides 0.25, y 10.3: A = 424.36 + 1030 = 1,454.36,
    // P = 100 + 2 √1803.53 = 184.94.
    void geometry_data()
    {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("results");
        QTest::newRow("even sides") << QStringList{"Text1(0)=4", "Text1(1)=0.5", "Text1(2)=0.5", "Text1(3)=2.5"}
                                    << QStringList{"22.5", "15.2", "22.5", "15.2"};
        QTest::newRow("uneven sides") << QStringList{"Text1(0)=3", "Text1(1)=1", "Text1(2)=0.5", "Text1(3)=1.5"}
                                      << QStringList{"7.9", "8.5", "7.9", "8.5"};
        QTest::newRow("wide channel") << QStringList{"Text1(0)=100", "Text1(1)=0.25", "Text1(2)=0.25", "Text1(3)=10.3"}
                                      << QStringList{"1,454.4", "184.9", "1,454.4", "184.9"};
    }
    void geometry()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, results);
        TestProgram program;
        CalculatorWindow *w = open();
        typeNamed(w, inputs);
        button(w, "Command2")->click();
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(texts(w, {"Text1(4)", "Text1(5)", "Text12(0)", "Text12(1)"}), results);
    }

    // No straight distance or a level side has no result: the out-of-range message, and
    // nothing written into the lining page either.
    void noResult_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("results");
        QTest::newRow("no straight distance") << "Command1" << QStringList{"Text8=0", "Text9=110"}
                                              << QStringList{"Text7", "Text10", "Text12(3)"};
        QTest::newRow("level side") << "Command2" << QStringList{"Text1(0)=4", "Text1(1)=0", "Text1(2)=0.5", "Text1(3)=2.5"}
                                    << QStringList{"Text1(4)", "Text1(5)", "Text12(0)", "Text12(1)"};
    }
    void noResult()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, results);
        TestProgram program;
        CalculatorWindow *w = open();
        typeNamed(w, inputs);
        ::button(w, qPrintable(button))->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
        QCOMPARE(texts(w, results), QStringList(results.size(), QString()));
    }

    // The lining from the worked example: a full channel of 10 ft², 10 ft, slope 0.01 and n
    // 0.03 carries (1.489 / 0.03) × 10 × 0.1 = 49.63 ft³/sec, more than the storm's 20, so the
    // storm's flow is the design flow. From 0.1 ft the depth rises 41 times to 0.51 ft: there
    // A = 1.02 × 0.51 + 2 × 0.51 = 1.5402, P = 2 √1.3005 + 2 = 4.2808, R = 0.3598, V =
    // 99.2667 × 0.3598^0.667 × 0.1 = 5.0197, Qd / V = 3.984; Qd / Va = 4 shows as "4.". A
    // storm of 60 exceeds the full channel: the full-bank flow 49.633 is the design flow, the
    // depth search (which the flow does not enter) the same, Qd / Va = 9.93 and Qd / V = 9.89.
    void lining_data()
    {
        QTest::addColumn<QString>("storm");
        QTest::addColumn<QString>("basis");
        QTest::addColumn<QStringList>("results");
        QTest::newRow("by the storm") << "20" << "Channel Lining Design Will Be Based on 10 Year Flow."
                                      << QStringList{"49.63", "20", "4.", "0.51", "1.54", "4.28", "0.36", "0.01", "0.015",
                                                     "5.02", "3.98"};
        QTest::newRow("by the full bank") << "60" << "Channel Lining Design Will Be Based Full Bank Flow."
                                          << QStringList{"49.63", "60", "9.93", "0.51", "1.54", "4.28", "0.36", "0.01",
                                                         "0.015", "5.02", "9.89"};
    }
    void lining()
    {
        QFETCH(QString, storm);
        QFETCH(QString, basis);
        QFETCH(QStringList, results);
        TestProgram program;
        CalculatorWindow *w = open();
        typeNamed(w, {QStringLiteral("Text11(7)=") + storm, "Text12(0)=10", "Text12(1)=10", "Text12(2)=0.01", "Text12(3)=0.03",
                      "Text13(0)=5", "Text13(2)=2", "Text13(3)=0.5", "Text13(4)=0.5", "Text13(5)=0.1"});
        QVERIFY(userPick(listNamed(w, QStringLiteral("Combo6")), QStringLiteral("Concrete")));
        button(w, "Command4")->click();
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("Label14(6)"))->text(), basis);
        QCOMPARE(texts(w, {"Text12(4)", "Text12(5)", "Text13(1)", "Text13(5)", "Text13(6)", "Text13(7)", "Text13(8)",
                           "Text13(9)", "Text13(10)", "Text13(11)", "Text13(12)"}),
                 results);
    }

    // A new n from the first page is an edit of the lining's inputs: its results go. An edit
    // of the first page's inputs leaves the n already handed to the lining page.
    void newRoughnessEmptiesLining()
    {
        TestProgram program;
        CalculatorWindow *w = open();
        typeNamed(w, {"Text11(7)=20", "Text12(0)=10", "Text12(1)=10", "Text12(2)=0.01", "Text12(3)=0.03", "Text13(0)=5",
                      "Text13(2)=2", "Text13(3)=0.5", "Text13(4)=0.5", "Text13(5)=0.1", "Text13(10)=0.015",
                      "Text8=100", "Text9=110"});
        button(w, "Command4")->click();
        QCOMPARE(program.messages.lastText(), QString());
        QCOMPARE(program.messages.beeps, 0);
        QCOMPARE(named(w, "Text13(11)")->text(), QStringLiteral("5.02"));
        QTest::keyClicks(named(w, "Text14"), QStringLiteral("2"));
        QCOMPARE(named(w, "Text15")->text(), QStringLiteral("1.25"));
        QTest::keyClicks(named(w, "Text9"), QStringLiteral("0"));
        QCOMPARE(named(w, "Text12(3)")->text(), QStringLiteral("0.03"));
        QCOMPARE(named(w, "Text13(11)")->text(), QStringLiteral("5.02"));
        named(w, "Text9")->setText(QStringLiteral("110"));
        button(w, "Command1")->click();
        QCOMPARE(named(w, "Text12(3)")->text(), QStringLiteral("0.020"));
        QCOMPARE(texts(w, {"Text12(4)", "Text13(1)", "Text13(6)", "Text13(11)", "Text13(12)"}), QStringList(5, QString()));
    }

    // A new storm flow from the runoff page, or another storm picked, is an edit of the
    // lining's inputs: its results go, the typed depth stays.
    void newStormEmptiesLining()
    {
        TestProgram program;
        auto *w = qobject_cast<FlumeWindow *>(open());
        runoffGrid(w)->item(0, 1)->setText(QStringLiteral("0.5"));
        runoffGrid(w)->item(0, 2)->setText(QStringLiteral("10"));
        const QStringList lining{"Text12(0)=10", "Text12(1)=10", "Text12(2)=0.01", "Text12(3)=0.03", "Text13(0)=5",
                                 "Text13(2)=2", "Text13(3)=0.5", "Text13(4)=0.5", "Text13(5)=0.1", "Text13(10)=0.015",
                                 "Text11(1)=1000", "Text11(2)=20", "Text11(3)=10", "Text11(4)=3.1", "Text11(5)=4.7"};
        const QStringList results{"Text12(4)", "Text13(1)", "Text13(6)", "Text13(11)", "Text13(12)"};
        typeNamed(w, lining);
        button(w, "Command3")->click();
        button(w, "Command4")->click();
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(named(w, "Text13(11)")->text(), QStringLiteral("5.02"));
        button(w, "Command3")->click();
        QCOMPARE(texts(w, results), QStringList(results.size(), QString()));
        QCOMPARE(named(w, "Text13(5)")->text(), QStringLiteral("0.51"));
        button(w, "Command4")->click();
        QCOMPARE(named(w, "Text13(11)")->text(), QStringLiteral("5.02"));
        w->findChild<QAbstractButton *>(QStringLiteral("Option2"))->click();
        QCOMPARE(texts(w, results), QStringList(results.size(), QString()));
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("Label14(6)"))->text(), QString());
    }

    // A runoff typed on the runoff page is the storm the lining designs for: typing it empties
    // the lining's results; a negative one is out of range at Calculate, and one that is no
    // number asks for the storm flows with no earlier lining result beside the message.
    void typedRunoffEmptiesLining()
    {
        TestProgram program;
        CalculatorWindow *w = open();
        typeNamed(w, {"Text11(7)=20", "Text12(0)=10", "Text12(1)=10", "Text12(2)=0.01", "Text12(3)=0.03", "Text13(0)=5",
                      "Text13(2)=2", "Text13(3)=0.5", "Text13(4)=0.5", "Text13(5)=0.1", "Text13(10)=0.015"});
        const QStringList results{"Text13(1)", "Text13(6)", "Text13(7)", "Text13(11)", "Text13(12)"};
        button(w, "Command4")->click();
        QCOMPARE(named(w, "Text13(11)")->text(), QStringLiteral("5.02"));
        w->pages()->setCurrentIndex(1);
        named(w, "Text11(7)")->setText(QStringLiteral("-5"));
        QCOMPARE(texts(w, results), QStringList(results.size(), QString()));
        QVERIFY(program.messages.messages.isEmpty());
        button(w, "Command4")->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
        QCOMPARE(texts(w, results), QStringList(results.size(), QString()));
        named(w, "Text11(7)")->setText(QStringLiteral("20"));
        button(w, "Command4")->click();
        QCOMPARE(named(w, "Text13(11)")->text(), QStringLiteral("5.02"));
        named(w, "Text11(7)")->setText(QStringLiteral("x"));
        QCOMPARE(texts(w, results), QStringList(results.size(), QString()));
        program.messages.clear();
        button(w, "Command4")->click();
        QVERIFY(program.messages.lastText().startsWith(QStringLiteral("To proceed Storm Flows must be determined!")));
        QCOMPARE(texts(w, results), QStringList(results.size(), QString()));
    }

    // A level channel never carries the flow: the search ends at its bound with the
    // out-of-range message and no lining result; the typed depth stays.
    void levelChannel()
    {
        TestProgram program;
        CalculatorWindow *w = open();
        typeNamed(w, {"Text11(7)=20", "Text12(0)=10", "Text12(1)=10", "Text12(2)=0", "Text12(3)=0.03", "Text13(0)=5",
                      "Text13(2)=2", "Text13(3)=0.5", "Text13(4)=0.5", "Text13(5)=0.1", "Text13(10)=0.015"});
        button(w, "Command4")->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
        QCOMPARE(texts(w, {"Text13(5)", "Text13(6)", "Text13(11)", "Text13(12)"}), (QStringList{"0.1", "", "", ""}));
    }

    // No storm flow yet for the storm picked: the message, the full-bank flow written. The
    // storm flow is asked for after the channel's four boxes and before the lining's, so
    // empty lining boxes do not hide the message, while an empty channel box beeps first.
    void stormFlowMissing_data()
    {
        QTest::addColumn<QStringList>("lining");
        QTest::newRow("lining filled") << QStringList{"Text13(0)=5", "Text13(2)=2", "Text13(3)=0.5", "Text13(4)=0.5",
                                                      "Text13(5)=0.1", "Text13(10)=0.015"};
        QTest::newRow("lining empty") << QStringList{};
    }
    void stormFlowMissing()
    {
        QFETCH(QStringList, lining);
        TestProgram program;
        CalculatorWindow *w = open();
        typeNamed(w, QStringList{"Text12(0)=10", "Text12(1)=10", "Text12(2)=0.01", "Text12(3)=0.03"} + lining);
        button(w, "Command4")->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("To proceed Storm Flows must be determined!\rSelect Tab 2. - "
                                                             "Rational Method to determine Storm Flows."));
        QCOMPARE(program.messages.messages.last().icon, platform::Icon::Exclamation);
        QCOMPARE(program.messages.beeps, 1);
        QCOMPARE(texts(w, {"Text12(4)", "Text12(5)"}), (QStringList{"49.63", ""}));
        // With the roughness box empty the number check stops there, before the storm.
        program.messages.clear();
        named(w, "Text12(3)")->clear();
        button(w, "Command4")->click();
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(program.messages.beeps, 1);
        QCOMPARE(w->focusWidget(), named(w, "Text12(3)"));
    }

    // The lining works out the flow conditions before it reads its own boxes: one that is
    // no number is emptied with a beep, while the full-bank flow (49.63, more than the
    // storm's 20) and the storm's design basis stand; no lining result is written.
    void flowConditionsBeforeLining()
    {
        TestProgram program;
        CalculatorWindow *w = open();
        typeNamed(w, {"Text11(7)=20", "Text12(0)=10", "Text12(1)=10", "Text12(2)=0.01", "Text12(3)=0.03", "Text13(0)=5",
                      "Text13(2)=wide", "Text13(3)=0.5", "Text13(4)=0.5", "Text13(5)=0.1", "Text13(10)=0.015"});
        button(w, "Command4")->click();
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(program.messages.beeps, 1);
        QCOMPARE(w->focusWidget(), named(w, "Text13(2)"));
        QCOMPARE(texts(w, {"Text12(4)", "Text12(5)", "Text13(2)", "Text13(1)", "Text13(11)"}),
                 (QStringList{"49.63", "20", "", "", ""}));
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("Label14(6)"))->text(),
                 QStringLiteral("Channel Lining Design Will Be Based on 10 Year Flow."));
        // A fault with every box a number leaves none of it.
        typeNamed(w, {"Text13(2)=2", "Text13(3)=0"});
        program.messages.clear();
        button(w, "Command4")->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
        QCOMPARE(texts(w, {"Text12(4)", "Text13(11)"}), (QStringList{"", ""}));
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("Label14(6)"))->text(), QString());
    }

    // The method writes ns before it reads the distances: a distance that is no number is
    // emptied with a beep and the new ns (0.02 + 0.005 = 0.025) stands; Manning's n does not.
    void subtotalBeforeDistances()
    {
        TestProgram program;
        CalculatorWindow *w = open();
        typeNamed(w, {"Text8=100", "Text9=110"});
        button(w, "Command1")->click();
        QCOMPARE(named(w, "Text10")->text(), QStringLiteral("0.020"));
        typeNamed(w, {"Text3=0.005", "Text9=abc"});
        button(w, "Command1")->click();
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(program.messages.beeps, 1);
        QCOMPARE(w->focusWidget(), named(w, "Text9"));
        QCOMPARE(texts(w, {"Text7", "Text9", "Text10"}), (QStringList{"0.025", "", ""}));
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("Label7"))->text(), QString());
        // A straight distance of zero is a fault: nothing stands, ns neither.
        typeNamed(w, {"Text8=0", "Text9=110"});
        button(w, "Command1")->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
        QCOMPARE(texts(w, {"Text7", "Text10"}), (QStringList{"", ""}));
    }

    // Both sides of ns standing before the distances: it stands only where a distance stops
    // the number check, and only as a subtotal the method can give from its five boxes. ns =
    // 0.02 + 0.005 + 0 + 0 + 0 = 0.025; a negative modifier is none, and 1e15 + 0.005 is no
    // subtotal a mask can show. Where every box is read, the press ends as it ends: Lm / Ls =
    // 110 / 100 = 1.1 leaves n = ns, and no straight distance is a fault that leaves nothing.
    void subtotalStandsOrNot_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("shown"); // ns, n
        const QString range = QStringLiteral("Input value(s) out of range !");
        QTest::newRow("meandering no number") << QStringList{"Text3=0.005", "Text8=100", "Text9=abc"} << 1 << ""
                                              << QStringList{"0.025", ""};
        QTest::newRow("straight no number") << QStringList{"Text3=0.005", "Text8=abc", "Text9=110"} << 1 << ""
                                            << QStringList{"0.025", ""};
        QTest::newRow("a modifier no number") << QStringList{"Text3=abc", "Text8=100", "Text9=abc"} << 1 << ""
                                              << QStringList{"", ""};
        QTest::newRow("a modifier below zero") << QStringList{"Text3=-0.005", "Text8=100", "Text9=abc"} << 1 << ""
                                               << QStringList{"", ""};
        QTest::newRow("ns no mask can show") << QStringList{"Text2=1e15", "Text3=0.005", "Text8=100", "Text9=abc"} << 1
                                             << "" << QStringList{"", ""};
        QTest::newRow("both distances read") << QStringList{"Text3=0.005", "Text8=100", "Text9=110"} << 0 << ""
                                             << QStringList{"0.025", "0.025"};
        QTest::newRow("both read, a fault") << QStringList{"Text3=0.005", "Text8=0", "Text9=110"} << 0 << range
                                            << QStringList{"", ""};
    }
    void subtotalStandsOrNot()
    {
        QFETCH(QStringList, typed);
        QFETCH(int, beeps);
        QFETCH(QString, message);
        QFETCH(QStringList, shown);
        TestProgram program;
        CalculatorWindow *w = open();
        typeNamed(w, typed);
        button(w, "Command1")->click();
        QCOMPARE(program.messages.beeps, beeps);
        QCOMPARE(program.messages.lastText(), message);
        QCOMPARE(texts(w, {"Text7", "Text10"}), shown);
    }

    // Both sides of the flow conditions standing before the lining: the full-bank flow and
    // its design basis stand only where a lining box stops the number check, and only from
    // flow conditions inside their domains. Qf = (1.489 / 0.03) x 10 x (10 / 10)^0.667 x
    // 0.01^0.5 = 49.633, shown "49.63": more than the 10-year storm's 20, which is then the
    // design basis; not more than a storm of 60, where the full bank is. Where every box is
    // read, the press ends as it ends: its results, or a fault (a level side) with none, nor the
    // storm's copy ("20" stood beside the message); a box to fill leaves a copy not refused.
    void flowConditionsStandOrNot_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("full");
        QTest::addColumn<QString>("basis");
        QTest::addColumn<QString>("storm");
        const QString range = QStringLiteral("Input value(s) out of range !");
        const QString byStorm = QStringLiteral("Channel Lining Design Will Be Based on 10 Year Flow.");
        const QString byBank = QStringLiteral("Channel Lining Design Will Be Based Full Bank Flow.");
        QTest::newRow("a lining box no number") << QStringList{"Text13(2)=wide"} << 1 << "" << "49.63" << byStorm << "20";
        QTest::newRow("the last lining box empty") << QStringList{"Text13(10)="} << 1 << "" << "49.63" << byStorm << "20";
        QTest::newRow("a storm above the bank") << QStringList{"Text11(7)=60", "Text13(0)=fast"} << 1 << "" << "49.63"
                                                << byBank << "60";
        QTest::newRow("a channel box no number") << QStringList{"Text12(1)=wide"} << 1 << "" << "" << "" << "20";
        QTest::newRow("no flow area") << QStringList{"Text12(0)=0", "Text13(2)=wide"} << 1 << "" << "" << "" << "20";
        QTest::newRow("a storm below zero") << QStringList{"Text11(7)=-5", "Text13(2)=wide"} << 1 << "" << "" << "" << "";
        QTest::newRow("every box read") << QStringList{} << 0 << "" << "49.63" << byStorm << "20";
        QTest::newRow("every box read, a fault") << QStringList{"Text13(3)=0"} << 0 << range << "" << "" << "";
    }
    void flowConditionsStandOrNot()
    {
        QFETCH(QStringList, typed);
        QFETCH(int, beeps);
        QFETCH(QString, message);
        QFETCH(QString, full);
        QFETCH(QString, basis);
        QFETCH(QString, storm);
        TestProgram program;
        CalculatorWindow *w = open();
        typeNamed(w, QStringList{"Text11(7)=20", "Text12(0)=10", "Text12(1)=10", "Text12(2)=0.01", "Text12(3)=0.03",
                                 "Text13(0)=5", "Text13(2)=2", "Text13(3)=0.5", "Text13(4)=0.5", "Text13(5)=0.1",
                                 "Text13(10)=0.015"}
                         + typed);
        button(w, "Command4")->click();
        QCOMPARE(program.messages.beeps, beeps);
        QCOMPARE(program.messages.lastText(), message);
        QCOMPARE(named(w, "Text12(4)")->text(), full);
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("Label14(6)"))->text(), basis);
        QCOMPARE(named(w, "Text12(5)")->text(), storm);
        // No lining result without every lining box read.
        if (beeps > 0)
            QCOMPARE(named(w, "Text13(11)")->text(), QString());
    }

    // The storm flow is the copy of the picked storm's peak runoff: typing that runoff on the
    // runoff page empties it with the lining's results, typing the other runoff leaves it.
    void stormFlowGoesWithItsRunoff_data()
    {
        QTest::addColumn<QString>("storm");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stormFlow");
        QTest::newRow("10-year, its runoff") << "Option1" << "Text11(7)" << "";
        QTest::newRow("10-year, the other") << "Option1" << "Text11(6)" << "34.1";
        QTest::newRow("2-year, its runoff") << "Option2" << "Text11(6)" << "";
        QTest::newRow("2-year, the other") << "Option2" << "Text11(7)" << "22.5";
    }
    void stormFlowGoesWithItsRunoff()
    {
        QFETCH(QString, storm);
        QFETCH(QString, typed);
        QFETCH(QString, stormFlow);
        TestProgram program;
        CalculatorWindow *w = open();
        typeNamed(w, {"Text11(6)=22.5", "Text11(7)=34.1"});
        w->findChild<QAbstractButton *>(storm)->click();
        QVERIFY(!named(w, "Text12(5)")->text().isEmpty());
        w->pages()->setCurrentIndex(1);
        QTest::keyClicks(named(w, qPrintable(typed)), QStringLiteral("5"));
        QCOMPARE(named(w, "Text12(5)")->text(), stormFlow);
        QVERIFY(program.messages.messages.isEmpty());
    }

    // Calculate designs for the picked storm's runoff only where it is one: a number above zero
    // and below the ceiling of any flow, 1e12 ft3 a day = 11,574,074 ft3/sec (/ 86,400), more
    // than the Amazon carries. Any other is refused
    // with the out-of-range message and no result, and is not copied onto the lining page; a
    // runoff that is no number asks for the storm flows, none copied either. The worked
    // lining of 20 ft3/sec: V = 5.02 ft/sec.
    void runoffCopiedOnlyInsideItsDomain_data()
    {
        QTest::addColumn<QString>("runoff");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("stormFlow");
        QTest::addColumn<QString>("velocity");
        const QString range = QStringLiteral("Input value(s) out of range !");
        QTest::newRow("a storm") << "20" << "" << "20" << "5.02";
        QTest::newRow("below zero") << "-5" << range << "" << "";
        QTest::newRow("no runoff") << "0" << range << "" << "";
        QTest::newRow("a denormal") << "1e-320" << range << "" << "";
        QTest::newRow("past the ceiling of any flow") << "11600000" << range << "" << "";
        QTest::newRow("no mask can show it") << "1e15" << range << "" << "";
        QTest::newRow("1e308") << "1e308" << range << "" << "";
        QTest::newRow("no number") << "x" << "To proceed Storm Flows must be determined!\rSelect Tab 2. - Rational Method "
                                             "to determine Storm Flows."
                                   << "" << "";
    }
    void runoffCopiedOnlyInsideItsDomain()
    {
        QFETCH(QString, runoff);
        QFETCH(QString, message);
        QFETCH(QString, stormFlow);
        QFETCH(QString, velocity);
        TestProgram program;
        CalculatorWindow *w = open();
        typeNamed(w, {"Text12(0)=10", "Text12(1)=10", "Text12(2)=0.01", "Text12(3)=0.03", "Text13(0)=5", "Text13(2)=2",
                      "Text13(3)=0.5", "Text13(4)=0.5", "Text13(5)=0.1", "Text13(10)=0.015"});
        named(w, "Text11(7)")->setText(runoff);
        button(w, "Command4")->click();
        QCOMPARE(program.messages.lastText(), message);
        QCOMPARE(named(w, "Text12(5)")->text(), stormFlow);
        QCOMPARE(named(w, "Text13(11)")->text(), velocity);
        QCOMPARE(named(w, "Text11(7)")->text(), runoff);
    }

    // Junk, blanks, zero, negatives and absurd magnitudes in every box of the roughness, the
    // channel and the runoff steps: the beep with the box emptied, or the out-of-range
    // message with the step's results emptied, or finite numbers; never inf or nan.
    void junkInSteps_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("sound");
        QTest::addColumn<QStringList>("results");
        QTest::newRow("roughness") << "Command1"
                                   << QStringList{"Text2=0.02", "Text3=0.005", "Text4=0.005", "Text5(0)=0.010",
                                                  "Text6=0", "Text8=100", "Text9=120"}
                                   << QStringList{"Text10"};
        QTest::newRow("channel") << "Command2" << QStringList{"Text1(0)=4", "Text1(1)=0.5", "Text1(2)=0.5", "Text1(3)=2.5"}
                                 << QStringList{"Text1(4)", "Text1(5)"};
        QTest::newRow("runoff") << "Command3"
                                << QStringList{"Text11(1)=1000", "Text11(2)=20", "Text11(3)=10", "Text11(4)=3.1",
                                               "Text11(5)=4.7"}
                                << QStringList{"Text11(0)", "Text11(6)", "Text11(7)"};
    }
    void junkInSteps()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, sound);
        QFETCH(QStringList, results);
        TestProgram program;
        auto *w = qobject_cast<FlumeWindow *>(open());
        QVERIFY(w);
        runoffGrid(w)->item(0, 1)->setText(QStringLiteral("0.5"));
        runoffGrid(w)->item(0, 2)->setText(QStringLiteral("10"));
        for (const QString &pair : sound) {
            const QString box = pair.section(QLatin1Char('='), 0, 0);
            for (const QString &junk : junkTexts) {
                const QString where = box + QStringLiteral(" = \"") + junk + QLatin1Char('"');
                typeNamed(w, sound);
                program.messages.clear();
                ::button(w, qPrintable(button))->click();
                QVERIFY2(program.messages.messages.isEmpty() && program.messages.beeps == 0, qPrintable(where));
                named(w, qPrintable(box))->setText(junk);
                ::button(w, qPrintable(button))->click();
                const QStringList after = texts(w, results);
                for (const QString &t : after)
                    QVERIFY2(!showsNoNumber(t), qPrintable(where + QStringLiteral(" shows ") + t));
                QVERIFY2(!showsNoNumber(w->findChild<QLabel *>(QStringLiteral("Label7"))->text()), qPrintable(where));
                if (program.messages.beeps > 0) {
                    QVERIFY2(program.messages.messages.isEmpty(), qPrintable(where));
                    QVERIFY2(named(w, qPrintable(box))->text().isEmpty(), qPrintable(where));
                    QVERIFY2(after == QStringList(after.size(), QString()), qPrintable(where));
                } else if (!program.messages.messages.isEmpty()) {
                    QCOMPARE(program.messages.messages.size(), 1);
                    QCOMPARE(program.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
                    QVERIFY2(after == QStringList(after.size(), QString()), qPrintable(where));
                } else {
                    for (const QString &t : after) {
                        // "###,###.#" shows an area that rounds to zero (no depth) as nothing.
                        const std::optional<double> typed = ParseNumber(junk);
                        if (t.isEmpty() && button == QLatin1String("Command2") && typed && std::abs(*typed) < 0.01)
                            continue;
                        const std::optional<double> v = ParseNumber(t);
                        QVERIFY2(v && std::isfinite(*v) && std::abs(*v) < 1e15, qPrintable(where + QStringLiteral(" shows ") + t));
                    }
                }
            }
        }
    }

    // The same in every box of the lining design, and in the design depth of the tractive
    // force: its stress is empty or a finite number; the full-bank flow never inf or nan.
    void junkInLining()
    {
        TestProgram program;
        CalculatorWindow *w = open();
        const auto sound = [w] {
            typeNamed(w, {"Text11(7)=20", "Text12(0)=10", "Text12(1)=10", "Text12(2)=0.01", "Text12(3)=0.03",
                          "Text13(0)=5", "Text13(2)=2", "Text13(3)=0.5", "Text13(4)=0.5", "Text13(5)=0.1",
                          "Text13(10)=0.015"});
        };
        checkJunkInEveryBox(w, program.messages, sound,
                            {flume::FullBankArea, flume::FullBankPerimeter, flume::Slope, flume::Roughness,
                             flume::AssumedVelocity, flume::LiningBottom, flume::LiningLeft, flume::LiningRight,
                             flume::Depth, flume::LiningRoughness},
                            // The full-bank flow stands when a lining box is no number.
                            {flume::Velocity, flume::ContinuityArea, flume::DepthArea, flume::DepthPerimeter,
                             flume::Radius, flume::RequiredArea});
        QVERIFY(!showsNoNumber(named(w, "Text12(4)")->text()));
        for (const QString &junk : junkTexts) {
            named(w, "Text12(2)")->setText(QStringLiteral("0.01"));
            named(w, "Text14")->setText(junk);
            const QString stress = named(w, "Text15")->text();
            QVERIFY2(!showsNoNumber(stress), qPrintable(junk + QStringLiteral(" shows ") + stress));
            QVERIFY2(stress.isEmpty() || (ParseNumber(stress) && std::abs(*ParseNumber(stress)) < 1e15),
                     qPrintable(junk + QStringLiteral(" shows ") + stress));
        }
    }

    // The runoff grid's cells: a coefficient from 0 to 1 and an area not below zero. Outside,
    // or too large to sum, the out-of-range message with the cell made current and no
    // products or totals; a cell that is no number keeps them and says so.
    void gridCells_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString range = QStringLiteral("Input value(s) out of range !");
        const QString numeric = QStringLiteral("Invalid entry values. - Must be numeric!");
        QTest::newRow("C above 1") << 1 << "1.5" << range;
        QTest::newRow("C negative") << 1 << "-0.1" << range;
        QTest::newRow("C 1e308") << 1 << "1e308" << range;
        QTest::newRow("A negative") << 2 << "-2" << range;
        QTest::newRow("A 1e308") << 2 << "1e308" << range;
        QTest::newRow("A -1e308") << 2 << "-1e308" << range;
        QTest::newRow("C junk") << 1 << "junk" << numeric;
        QTest::newRow("A blank") << 2 << " " << numeric;
    }
    void gridCells()
    {
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QString, message);
        TestProgram program;
        auto *w = qobject_cast<FlumeWindow *>(open());
        QTableWidget *grid = runoffGrid(w);
        grid->item(0, 1)->setText(QStringLiteral("0.5"));
        grid->item(0, 2)->setText(QStringLiteral("10"));
        program.messages.clear();
        grid->item(4, column)->setText(text);
        QCOMPARE(program.messages.lastText(), message);
        QCOMPARE(grid->currentRow(), 4);
        QCOMPARE(grid->currentColumn(), column);
        const bool kept = message.startsWith(QLatin1String("Invalid"));
        QCOMPARE(texts(w, {"Txt2", "Txt3"}), (kept ? QStringList{"10", "5"} : QStringList{"", ""}));
        QCOMPARE(grid->item(0, 3)->text(), kept ? QStringLiteral("5") : QString());
        // The runoff step then finds no area.
        typeNamed(w, {"Text11(1)=1000", "Text11(2)=20", "Text11(3)=10", "Text11(4)=3.1", "Text11(5)=4.7"});
        if (!kept) {
            button(w, "Command3")->click();
            QCOMPARE(program.messages.lastText(),
                     QStringLiteral("Data for Area are missing! Enter the data to proceed with calculation!"));
        }
    }

    // A land area changed after the runoff is an edit of its inputs: the peak runoffs go.
    void gridEditEmptiesRunoff()
    {
        TestProgram program;
        auto *w = qobject_cast<FlumeWindow *>(open());
        QTableWidget *grid = runoffGrid(w);
        grid->item(0, 1)->setText(QStringLiteral("0.5"));
        grid->item(0, 2)->setText(QStringLiteral("10"));
        typeNamed(w, {"Text11(1)=1000", "Text11(2)=20", "Text11(3)=10", "Text11(4)=3.1", "Text11(5)=4.7"});
        button(w, "Command3")->click();
        QCOMPARE(named(w, "Text11(7)")->text(), QStringLiteral("23.5"));
        grid->setItem(2, 0, new QTableWidgetItem(QStringLiteral("Roofs")));
        QCOMPARE(named(w, "Text11(7)")->text(), QStringLiteral("23.5"));
        // A coefficient on an area of none leaves the totals as they were; the edit still counts.
        grid->item(1, 1)->setText(QStringLiteral("0.2"));
        QCOMPARE(texts(w, {"Txt2", "Txt3"}), (QStringList{"10", "5"}));
        QCOMPARE(texts(w, {"Text11(0)", "Text11(6)", "Text11(7)"}), (QStringList{"", "", ""}));
    }

    // The frames that hold the peak runoffs, the lining's results and the tractive force, and
    // the labels over the runoff grid.
    void framesAndLabels()
    {
        TestProgram program;
        CalculatorWindow *w = open();
        const QList<QPair<const char *, QStringList>> frames{
            {"Frame10", {"Peak Runoff Q = CIA:", "Text11(6)", "Text11(7)"}},
            {"Frame16", {"Results:", "Text13(11)", "Text13(12)"}},
            {"Frame15", {"Tractive Force - HEC 15 Method:", "Text14", "Text15"}}};
        for (const auto &[name, expected] : frames) {
            auto *frame = w->findChild<QGroupBox *>(QLatin1String(name));
            QVERIFY2(frame, name);
            QCOMPARE(frame->title(), expected.first());
            for (const QString &box : expected.mid(1))
                QVERIFY2(frame->isAncestorOf(named(w, qPrintable(box))), qPrintable(box));
        }
        const QList<QPair<const char *, const char *>> labels{{"Label3(6)", " Area ID"},
                                                              {"Label1(1)", "Land Conditions"},
                                                              {"Label2(1)", "C - Runoff Coefficient "},
                                                              {"Label4(1)", "A - Area [acres]"},
                                                              {"Label5(1)", "C*A"}};
        for (const auto &[name, text] : labels)
            QCOMPARE(w->findChild<QLabel *>(QLatin1String(name))->text(), QLatin1String(text));
    }

    // The meander rows, the flow conditions with the storm pick, and the iterative lining rows
    // with the lining list beside its n stand each in its frame, in the page's order.
    void rowFrames()
    {
        TestProgram program;
        CalculatorWindow *w = open();
        const QList<QPair<const char *, QStringList>> frames{
            {"Frame1",
             {"Channel Geometry && Calculations:", "Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)",
              "Text1(5)", "Command2"}},
            {"Frame2",
             {"Estimation of Manning's n Value - Roughness Coefficient:", "Combo1", "Text2", "Combo2", "Text3",
              "Combo3", "Text4", "Combo5", "Text5(0)", "Combo4", "Text6", "Text7", "Frame9", "Text8", "Text10",
              "Command1"}},
            {"Frame9",
             {"Modifier for Roughness Coefficient Due to Meander of the Channel:", "Text8", "Text9", "Label7"}},
            {"Frame14", {"Select the Storm Flow from Rational Method:", "Option1", "Option2"}},
            {"Frame4", {"Basic Value of Roughness Coefficient for Channel Materials -   n", "Combo1", "Text2"}},
            {"Frame5", {"Modifier  Due to Surface Irregularity of Channel:", "Combo2", "Text3"}},
            {"Frame6", {"Modifier  Due to Variations of Channel Cross Section:", "Combo3", "Text4"}},
            {"Frame8", {"Modifier  Due to Obstructions in the Channel:", "Combo5", "Text5(0)"}},
            {"Frame7", {"Modifier  Due to Vegetation in the Channel:", "Combo4", "Text6"}},
            {"Frame12",
             {"Flow Conditions:", "Text12(0)", "Text12(1)", "Text12(2)", "Text12(3)", "Text12(4)", "Option1", "Option2",
              "Text12(5)", "Label14(6)"}},
            {"Frame13",
             {"Iterative Procedure for Channel Lining Design Velocity:", "Text13(0)", "Text13(1)", "Text13(2)",
              "Text13(3)", "Text13(4)", "Text13(5)", "Text13(6)", "Text13(7)", "Text13(8)", "Text13(9)", "Text13(10)",
              "Combo6"}}};
        for (const auto &[name, expected] : frames) {
            auto *frame = w->findChild<QGroupBox *>(QLatin1String(name));
            QVERIFY2(frame, name);
            QCOMPARE(frame->title(), expected.first());
            for (const QString &control : expected.mid(1)) {
                auto *c = w->findChild<QWidget *>(control);
                QVERIFY2(c && frame->isAncestorOf(c), qPrintable(control));
            }
        }
        // The results and the tractive force have frames of their own, outside these.
        QVERIFY(w->findChild<QGroupBox *>(QStringLiteral("Frame12"))
                    ->isAncestorOf(w->findChild<QGroupBox *>(QStringLiteral("Frame14"))));
        for (const char *box : {"Text13(11)", "Text13(12)", "Text14", "Text7", "Text10"})
            for (const char *name : {"Frame9", "Frame12", "Frame13"})
                QVERIFY2(!w->findChild<QGroupBox *>(QLatin1String(name))->isAncestorOf(named(w, box)), box);

        // Top to bottom on each page, with the lining list on the line of its n, left of it.
        const auto top = [w](const char *name) {
            auto *c = w->findChild<QWidget *>(QLatin1String(name));
            return c->mapTo(w, QPoint(0, 0)).y();
        };
        const auto middle = [w](const char *name) {
            auto *c = w->findChild<QWidget *>(QLatin1String(name));
            return c->mapTo(w, QPoint(0, c->height() / 2));
        };
        const QList<QStringList> orders{{"Frame4", "Frame5", "Frame6", "Frame8", "Frame7", "Text7", "Frame9", "Text10"},
                                        {"Frame12", "Frame13"},
                                        {"Frame16", "Frame15", "Command4"},
                                        {"Text12(4)", "Option1", "Option2", "Text12(5)"}};
        const int pageOf[] = {0, 2, 2, 2};
        // Each small frame of the roughness shows one list and its box, and nothing else.
        for (const char *name : {"Frame4", "Frame5", "Frame6", "Frame8", "Frame7"}) {
            auto *frame = w->findChild<QGroupBox *>(QLatin1String(name));
            int shown = 0;
            for (const QWidget *c : frame->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
                shown += c->isVisibleTo(frame) ? 1 : 0;
            QCOMPARE(shown, 2);
        }
        for (int o = 0; o < orders.size(); ++o) {
            w->pages()->setCurrentIndex(pageOf[o]);
            QApplication::processEvents();
            for (int i = 1; i < orders[o].size(); ++i)
                QVERIFY2(top(qPrintable(orders[o][i - 1])) < top(qPrintable(orders[o][i])), qPrintable(orders[o][i]));
        }
        // Each "Calculate" of the first page below its frame's rows, not in the other frame.
        QVERIFY(!w->findChild<QGroupBox *>(QStringLiteral("Frame1"))->isAncestorOf(button(w, "Command1")));
        QVERIFY(!w->findChild<QGroupBox *>(QStringLiteral("Frame2"))->isAncestorOf(button(w, "Command2")));
        w->pages()->setCurrentIndex(0);
        QApplication::processEvents();
        QVERIFY(top("Text1(5)") < top("Command2"));
        QVERIFY(top("Text10") < top("Command1"));
        // The first page's left column: the project header, then the channel with its sketch
        // above its boxes; the roughness frame in the right column.
        QVERIFY(w->pages()->widget(0)->isAncestorOf(named(w, "Text5(1)")));
        QVERIFY(named(w, "Text5(1)")->isVisible());
        QVERIFY(top("RichTextBox1") < top("Frame1"));
        auto *sketch = w->findChild<QWidget *>(QStringLiteral("Image1"));
        QVERIFY(w->findChild<QGroupBox *>(QStringLiteral("Frame1"))->isAncestorOf(sketch));
        QVERIFY(top("Image1") + sketch->height() <= top("Text1(0)"));
        const auto left = [w](const char *name) { return w->findChild<QWidget *>(QLatin1String(name))->mapTo(w, QPoint(0, 0)).x(); };
        auto *channel = w->findChild<QGroupBox *>(QStringLiteral("Frame1"));
        QVERIFY(left("Frame2") >= left("Frame1") + channel->width());
        QVERIFY(top("Frame2") <= top("Frame1"));
        // Every frame stands on a page.
        for (QGroupBox *frame : w->findChildren<QGroupBox *>())
            if (frame->isVisibleTo(w))
                QVERIFY2(w->pages()->isAncestorOf(frame), qPrintable(frame->objectName()));
        QVERIFY(qAbs(middle("Combo6").y() - middle("Text13(10)").y()) <= 4);
        QVERIFY(middle("Combo6").x() < middle("Text13(10)").x());
        QVERIFY(middle("Label16(10)").x() < middle("Combo6").x());
    }

    // The runoff grid heads its page; the totals and the storm rows stand below it.
    void runoffRowsBelowGrid()
    {
        TestProgram program;
        auto *w = qobject_cast<FlumeWindow *>(open());
        w->pages()->setCurrentIndex(1);
        QApplication::processEvents();
        const auto top = [w](const QWidget *c) { return c->mapTo(w, QPoint(0, 0)).y(); };
        QTableWidget *grid = runoffGrid(w);
        const int gridBottom = top(grid) + grid->height();
        QVERIFY(top(w->findChild<QLabel *>(QStringLiteral("Label1(1)"))) < top(grid));
        for (const char *name : {"Txt2", "Txt3", "Text11(0)", "Text11(1)", "Text11(5)"})
            QVERIFY2(top(named(w, name)) >= gridBottom, name);
        QVERIFY(top(named(w, "Txt2")) < top(named(w, "Text11(0)")));
        QVERIFY(top(named(w, "Text11(5)")) < top(named(w, "Text11(6)")));
    }

    // The totals stand on one line under the grid: "Totals:" at its left, the total area under
    // the areas and the total C*A under the products, each as wide as its column; the
    // window's labels stand over the columns they name; a column dragged wider takes both
    // lines along. All ten rows are in view.
    void totalsUnderTheirColumns()
    {
        TestProgram program;
        auto *w = qobject_cast<FlumeWindow *>(open());
        w->pages()->setCurrentIndex(1);
        QApplication::processEvents();
        QTableWidget *grid = runoffGrid(w);
        QLabel *totals = w->findChild<QLabel *>(QStringLiteral("Label9"));
        QCOMPARE(totals->text(), QStringLiteral("Totals:"));
        const auto column = [w, grid](int c) {
            return std::pair{grid->viewport()->mapTo(w, QPoint(grid->columnViewportPosition(c), 0)).x(),
                             grid->columnWidth(c)};
        };
        const auto place = [w](QWidget *b) { return std::pair{b->mapTo(w, QPoint(0, 0)).x(), b->width()}; };
        const auto middle = [w](QWidget *b) { return b->mapTo(w, QPoint(0, b->height() / 2)).y(); };
        for (int widened : {0, 1}) {
            QCOMPARE(place(named(w, "Txt2")), column(2));
            QCOMPARE(place(named(w, "Txt3")), column(3));
            QCOMPARE(middle(named(w, "Txt3")), middle(named(w, "Txt2")));
            QVERIFY(qAbs(middle(totals) - middle(named(w, "Txt2"))) <= 4);
            QVERIFY(totals->isVisible());
            QVERIFY(totals->mapTo(w, QPoint(totals->width(), 0)).x() <= place(named(w, "Txt2")).first);
            QVERIFY(named(w, "Txt2")->mapTo(w, QPoint(0, 0)).y() >= grid->mapTo(w, QPoint(0, grid->height())).y());
            const char *const heads[] = {"Label1(1)", "Label2(1)", "Label4(1)", "Label5(1)"};
            for (int c = 0; c < 4; ++c) {
                QLabel *head = w->findChild<QLabel *>(QLatin1String(heads[c]));
                QCOMPARE(place(head), column(c));
                QVERIFY(head->mapTo(w, QPoint(0, head->height())).y() <= grid->mapTo(w, QPoint(0, 0)).y());
            }
            QLabel *ids = w->findChild<QLabel *>(QStringLiteral("Label3(6)"));
            QCOMPARE(ids->text(), QStringLiteral(" Area ID"));
            QVERIFY(ids->mapTo(w, QPoint(ids->width(), 0)).x() <= column(0).first);
            QVERIFY(ids->sizeHint().width() <= ids->width());
            QVERIFY(grid->rowViewportPosition(9) + grid->rowHeight(9) <= grid->viewport()->height());
            if (!widened) {
                grid->horizontalHeader()->resizeSection(0, grid->columnWidth(0) + 40);
                QApplication::processEvents();
            }
        }
    }

    // "Calculate", "Report" and "Save" stand on the lining page alone, stacked in that order
    // at its lower right, right of its frames.
    void liningButtons()
    {
        TestProgram program;
        CalculatorWindow *w = open();
        w->pages()->setCurrentIndex(2);
        QApplication::processEvents();
        const QList<QPushButton *> stack{button(w, "Command4"), button(w, "cmdReport"), button(w, "Command5")};
        QCOMPARE(stack[0]->text() + stack[1]->text() + stack[2]->text(), QStringLiteral("CalculateReportSave"));
        const auto at = [w](const QWidget *c) { return c->mapTo(w, QPoint(0, 0)); };
        auto *lining = w->findChild<QGroupBox *>(QStringLiteral("Frame13"));
        for (int i = 0; i < stack.size(); ++i) {
            QVERIFY(w->pages()->widget(2)->isAncestorOf(stack[i]));
            QVERIFY(stack[i]->isVisible());
            QVERIFY(at(stack[i]).x() >= at(lining).x() + lining->width());
            if (i > 0) {
                QVERIFY(at(stack[i]).y() > at(stack[i - 1]).y());
                QCOMPARE(at(stack[i]).x(), at(stack[i - 1]).x());
            }
        }
        // Lower right: the stack ends no higher than the lining frame, under the lining's
        // results and the tractive force, which stand right of the lining frame too.
        QVERIFY(at(stack[2]).y() + stack[2]->height() >= at(lining).y() + lining->height());
        for (const char *name : {"Frame16", "Frame15"}) {
            auto *frame = w->findChild<QGroupBox *>(QLatin1String(name));
            QVERIFY2(at(frame).x() >= at(lining).x() + lining->width(), name);
            QVERIFY2(at(frame).y() + frame->height() <= at(stack[0]).y(), name);
        }
        w->pages()->setCurrentIndex(0);
        QApplication::processEvents();
        QVERIFY(!stack[0]->isVisible() && !stack[2]->isVisible());
    }

    // The boxes only the window writes stand on grey; the other result boxes do not.
    void greyBoxes()
    {
        TestProgram program;
        CalculatorWindow *w = open();
        const QColor grey = w->palette().color(QPalette::Button);
        for (const char *name : {"Text7", "Txt2", "Txt3", "Text11(0)", "Text12(4)", "Text12(5)", "Text13(1)", "Text13(6)",
                                 "Text13(7)", "Text13(8)", "Text13(9)"})
            QVERIFY2(named(w, name)->palette().color(QPalette::Base) == grey, name);
        for (const char *name : {"Text10", "Text1(4)", "Text11(7)", "Text13(11)", "Text15", "Text2"})
            QVERIFY2(named(w, name)->palette().color(QPalette::Base) != grey, name);
    }

    // The vegetation list takes typed text: that picks no entry and leaves the box alone.
    void vegetationTyped()
    {
        TestProgram program;
        CalculatorWindow *w = open();
        QComboBox *vegetation = listNamed(w, QStringLiteral("Combo4"));
        QVERIFY(vegetation->isEditable());
        named(w, "Text6")->setText(QStringLiteral("0.007"));
        vegetation->lineEdit()->end(false);
        QTest::keyClicks(vegetation->lineEdit(), QStringLiteral(" grass"));
        QCOMPARE(vegetation->currentIndex(), -1);
        QCOMPARE(vegetation->currentText(), QStringLiteral("Low Effect - Select and enter value from 0.005 - 0.010 grass"));
        QCOMPARE(named(w, "Text6")->text(), QStringLiteral("0.007"));
        QVERIFY(program.messages.messages.isEmpty());
    }

    // The storm options name the flow box and copy their peak runoff, an empty one too.
    void stormOptions()
    {
        TestProgram program;
        CalculatorWindow *w = open();
        typeNamed(w, {"Text11(6)=22.5", "Text11(7)=34.1"});
        w->findChild<QAbstractButton *>(QStringLiteral("Option2"))->click();
        QCOMPARE(named(w, "Text12(5)")->text(), QStringLiteral("22.5"));
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("Label14(5)"))->text(),
                 QStringLiteral("2 Year Storm Flow [ft") + QChar(0xB3) + QStringLiteral("/sec]"));
        named(w, "Text11(7)")->clear();
        w->findChild<QAbstractButton *>(QStringLiteral("Option1"))->click();
        QCOMPARE(named(w, "Text12(5)")->text(), QString());
    }

    // The tractive stress follows every change of the design depth and the slope: 2 × 62.4 ×
    // 0.01 = 1.248.
    // Clearing the depth beeps, a depth being typed does not; no slope yet gives its message;
    // a slope that does not fall (yet) empties the stress without a word.
    void tractiveForce()
    {
        TestProgram program;
        CalculatorWindow *w = open();
        named(w, "Text12(2)")->setText(QStringLiteral("0.01"));
        QTest::keyClicks(named(w, "Text14"), QStringLiteral("2"));
        QCOMPARE(named(w, "Text15")->text(), QStringLiteral("1.25"));
        // It follows the slope too: 2 × 62.4 × 0.02 = 2.496; a slope being typed empties it
        // quietly, and a channel that rises (-5) has no stress.
        named(w, "Text12(2)")->setText(QStringLiteral("0.02"));
        QCOMPARE(named(w, "Text15")->text(), QStringLiteral("2.5"));
        named(w, "Text12(2)")->setText(QStringLiteral("-"));
        QCOMPARE(named(w, "Text15")->text(), QString());
        QVERIFY(program.messages.messages.isEmpty());
        named(w, "Text12(2)")->setText(QStringLiteral("-5"));
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(named(w, "Text15")->text(), QString());
        // Typed key by key, every key stands: "0", "0.", "0.0", "0.00" are no slope yet, and
        // 2 × 62.4 × 0.0048 = 0.599 at the last key.
        QLineEdit *slope = named(w, "Text12(2)");
        slope->setFocus();
        slope->selectAll();
        QTest::keyClicks(slope, QStringLiteral("0.0048"));
        QCOMPARE(slope->text(), QStringLiteral("0.0048"));
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(named(w, "Text15")->text(), QStringLiteral(".6"));
        named(w, "Text12(2)")->setText(QStringLiteral("0.01"));
        QCOMPARE(named(w, "Text15")->text(), QStringLiteral("1.25"));
        named(w, "Text14")->clear();
        QCOMPARE(program.messages.beeps, 1);
        QCOMPARE(texts(w, {"Text14", "Text15"}), (QStringList{"", ""}));
        // A "-" starts a number: it stands, no beep, no stress yet.
        QTest::keyClicks(named(w, "Text14"), QStringLiteral("-"));
        QCOMPARE(program.messages.beeps, 1);
        QCOMPARE(texts(w, {"Text14", "Text15"}), (QStringList{"-", ""}));
        named(w, "Text14")->clear();
        named(w, "Text12(2)")->clear();
        QTest::keyClicks(named(w, "Text14"), QStringLiteral("2"));
        QCOMPARE(program.messages.lastText(), QStringLiteral("Data for Channel Slope is missing!"));
        QCOMPARE(named(w, "Text15")->text(), QString());
    }

    // The third variation asks for its value and leaves its range as the box's tool tip,
    // which stays after another pick.
    void variationPrompt()
    {
        TestProgram program;
        CalculatorWindow *w = open();
        QVERIFY(userPick(listNamed(w, QStringLiteral("Combo3")), QStringLiteral("Large or small sections alternating frequently")));
        QCOMPARE(program.messages.lastText(),
                 QStringLiteral("Enter the value between 0.010 - 0.015 in accordance with selected conditions."));
        QCOMPARE(named(w, "Text4")->text(), QString());
        QVERIFY(userPick(listNamed(w, QStringLiteral("Combo3")), QStringLiteral("Changes in size or shape occuring gradually")));
        QCOMPARE(named(w, "Text4")->text(), QStringLiteral("0.000"));
        QCOMPARE(named(w, "Text4")->toolTip(), QStringLiteral("0.010 - 0.015"));
    }

    // Area 1: C 0.5 on 10 acres, area 2: C 0.9 on 2.5 acres: C × A 5 and 2.25, ΣA 12.5,
    // Σ(C A) 7.25, Cw = 0.58, Q2 = 12.5 × 3.1 × 0.58 = 22.475, Q10 = 12.5 × 4.7 × 0.58 =
    // 34.075; the lining page receives the 10-year runoff.
    void runoff()
    {
        TestProgram program;
        auto *w = qobject_cast<FlumeWindow *>(open());
        QVERIFY(w);
        QTableWidget *grid = runoffGrid(w);
        grid->item(0, 1)->setText(QStringLiteral("0.5"));
        grid->item(0, 2)->setText(QStringLiteral("10"));
        grid->item(1, 1)->setText(QStringLiteral("0.9"));
        grid->item(1, 2)->setText(QStringLiteral("2.5"));
        QCOMPARE((QStringList{grid->item(0, 3)->text(), grid->item(1, 3)->text(), grid->item(2, 3)->text()}),
                 (QStringList{"5", "2.25", "0"}));
        QCOMPARE(texts(w, {"Txt2", "Txt3"}), (QStringList{"12.5", "7.25"}));
        typeNamed(w, {"Text11(1)=1000", "Text11(2)=20", "Text11(3)=10", "Text11(4)=3.1", "Text11(5)=4.7"});
        button(w, "Command3")->click();
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(texts(w, {"Text11(0)", "Text11(6)", "Text11(7)", "Text12(5)"}),
                 (QStringList{"0.58", "22.5", "34.1", "34.1"}));
        // A C cell emptied is refused with the cell made current; the totals stay.
        grid->item(3, 1)->setText(QString());
        QCOMPARE(program.messages.lastText(), QStringLiteral("Invalid entry values. - Must be numeric!"));
        QCOMPARE(grid->currentRow(), 3);
        QCOMPARE(grid->currentColumn(), 1);
        QCOMPARE(texts(w, {"Txt2", "Txt3"}), (QStringList{"12.5", "7.25"}));
    }

    // The runoff grid's columns each in one form once recalculated, the spreadsheet's general
    // form of its design: numbers typed and products alike, every decimal a value has and no
    // more (C 0.125, A 10); the headings once, in the window's labels over the columns.
    void runoffGridFormat_data()
    {
        QTest::addColumn<QStringList>("typed");   // C and A of one area
        QTest::addColumn<QStringList>("shown");   // C, A and C × A as the grid shows them
        // C × A by hand: 0.5 × 10 = 5, 0.9 × 2.5 = 2.25, 0.125 × 4 = 0.5, 0.3 × 1500 = 450.
        QTest::newRow("whole area") << QStringList{"0.5", "10"} << QStringList{"0.5", "10", "5"};
        QTest::newRow("two decimals") << QStringList{"0.9", "2.5"} << QStringList{"0.9", "2.5", "2.25"};
        QTest::newRow("three decimals") << QStringList{"0.125", "4"} << QStringList{"0.125", "4", "0.5"};
        QTest::newRow("thousands") << QStringList{"0.3", "1500"} << QStringList{"0.3", "1500", "450"};
    }
    void runoffGridFormat()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, shown);
        TestProgram program;
        auto *w = qobject_cast<FlumeWindow *>(open());
        w->pages()->setCurrentIndex(1);
        QApplication::processEvents();
        QTableWidget *grid = runoffGrid(w);
        QVERIFY(!grid->horizontalHeader()->isVisible());
        for (const char *head : {"Label1(1)", "Label2(1)", "Label4(1)", "Label5(1)"})
            QVERIFY2(w->findChild<QLabel *>(QLatin1String(head))->isVisible(), head);
        grid->item(0, 1)->setText(typed[0]);
        grid->item(0, 2)->setText(typed[1]);
        QCOMPARE((QStringList{grid->item(0, 1)->text(), grid->item(0, 2)->text(), grid->item(0, 3)->text()}), shown);
        // The areas left alone, in the same form.
        QCOMPARE((QStringList{grid->item(1, 1)->text(), grid->item(1, 2)->text(), grid->item(1, 3)->text()}),
                 (QStringList{"0", "0", "0"}));
    }

    // No land area yet: the area message with a beep, the focus in the grid, nothing
    // computed. Coefficients all zero on some area: the coefficient message.
    void runoffWithoutAreas()
    {
        TestProgram program;
        auto *w = qobject_cast<FlumeWindow *>(open());
        w->pages()->setCurrentIndex(1);
        typeNamed(w, {"Text11(1)=1000", "Text11(2)=20", "Text11(3)=10", "Text11(4)=3.1", "Text11(5)=4.7"});
        button(w, "Command3")->click();
        QCOMPARE(program.messages.lastText(),
                 QStringLiteral("Data for Area are missing! Enter the data to proceed with calculation!"));
        QCOMPARE(program.messages.messages.last().icon, platform::Icon::Exclamation);
        QCOMPARE(program.messages.beeps, 1);
        QVERIFY(runoffGrid(w)->hasFocus() || w->focusWidget() == runoffGrid(w));
        QCOMPARE(texts(w, {"Text11(0)", "Text11(7)"}), (QStringList{"", ""}));
        runoffGrid(w)->item(0, 2)->setText(QStringLiteral("10"));
        program.messages.clear();
        button(w, "Command3")->click();
        QCOMPARE(program.messages.lastText(),
                 QStringLiteral("Data for Runoff Coefficient are missing! Enter the data to proceed with calculation!"));
        QCOMPARE(texts(w, {"Txt2", "Txt3", "Text11(0)"}), (QStringList{"10", "0", ""}));
    }

    // "Negligible" leaves the obstruction box empty: Manning's n stops there with a beep.
    void negligibleObstructionAsked()
    {
        TestProgram program;
        CalculatorWindow *w = open();
        typeNamed(w, {"Text8=100", "Text9=110"});
        QVERIFY(userPick(listNamed(w, QStringLiteral("Combo5")), QStringLiteral("Negligible")));
        button(w, "Command1")->click();
        QCOMPARE(program.messages.beeps, 1);
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(texts(w, {"Text7", "Text10"}), (QStringList{"", ""}));
    }
};

PLEXOR_TEST(TestFlumeWindow)
#include "tst_flume_window.moc"
