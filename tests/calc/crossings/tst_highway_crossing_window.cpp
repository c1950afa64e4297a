// The highway crossing window: its opening in both units systems, the picks, the input
// checks with their messages, the default crossing's results and check grid, the numeric
// faults, Save and reopen, and the report.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest>
#include <cmath>

#include "calc/common/design_factor_pickers.h"
#include "calc/common/steel_pipe_selector.h"
#include "calc/crossings/crossing_design_point.h"
#include "calc/crossings/crossing_results_view.h"
#include "calc/crossings/highway_crossing_report.h"
#include "framework/program_state.h"
#include "framework/window_host.h"
#include "tests/calc/crossings/crossing_test_helpers.h"
#include "tests/support/test_main.h"
#include "tests/support/project_round.h"
#include "tests/support/test_program.h"

using crossings::CrossingWindow;

namespace {

const QStringList inputBoxes{"Text1(0)", "Text8",    "Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)", "Text1(5)", "Text1(6)",
                             "Text1(7)", "Text2(0)", "Text2(1)", "Text2(2)", "Text2(3)", "Text2(4)", "Text2(5)", "Text3(0)",
                             "Text3(1)", "Text3(2)", "Text3(3)", "Text3(4)", "Text6(0)", "Text6(1)", "Text6(2)"};

} // namespace

class TestHighwayCrossingWindow : public QObject {
    Q_OBJECT

private slots:
    void opening_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("wallEntry");
        QTest::addColumn<QString>("pressureCaption");
        QTest::addColumn<QString>("corner");
        QTest::newRow("English") << "English"
                                 << QStringList{"1,000.0", "60.0", "12.75", "0.250", "X42",    "42,000.0", "0.72", "1.0",
                                                "1.000",   "30,000", "0.30", "0.0000065", "0.20", "5.00",   "120.00",
                                                "6.00",    "14.80", "60.0", "12.00", "10.00", "1.40", "1.40", "1.40"}
                                 << "0.068" << "Operating Pressure [psi]" << "Stress [psi]";
        QTest::newRow("Metric") << "Metric"
                                << QStringList{"6.9",  "15.6", "323.85", "6.350", "X42",   "289.6", "0.72", "1.0",
                                               "1.000", "207,000", "0.30", "0.0000117", "1.38", "34.47", "18.85",
                                               "1.83", "375.92", "15.6", "53.38", "44.48", "1.40", "1.40", "1.40"}
                                << "1.7" << "Operating Pressure [MPa]" << "Stress [MPa]";
    }
    void opening()
    {
        QFETCH(QString, units);
        TestProgram program(units);
        CrossingWindow *w = openHighway();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("API 1102 - Gas Vuzarizo Crossing Highway (Revision: 13.0.1)"));
        QTabWidget *tabs = w->pages();
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Pipe and Operational Characteristics"));
        QCOMPARE(tabs->tabText(2), QStringLiteral("Results"));
        QCOMPARE(tabs->currentIndex(), 0);
        QVERIFY(!tabs->isTabEnabled(2));
        QTEST(texts(w, inputBoxes), "values");
        QTEST(w->caption(0)->text(), "pressureCaption");
        QTEST(w->grid()->cell(1, 1), "corner");
        QCOMPARE(w->grid()->cell(3, 1), QStringLiteral("Effective Stress"));
        QCOMPARE(w->grid()->cell(2, 2), QString());
        QCOMPARE(w->headerBox(2)->text(), QStringLiteral("12/5/2026"));
        // The pipe selector shows its first size, wall and grade; the lists their first entries.
        QCOMPARE(listNamed(w, "APICombo1")->currentText(), QStringLiteral(" 1/8"));
        QTEST(listNamed(w, "APICombo2")->currentText(), "wallEntry");
        QCOMPARE(listNamed(w, "APICombo4")->currentText(), QStringLiteral("A25"));
        QCOMPARE(listNamed(w, "cboEFactor")->currentText(), QStringLiteral("API 5L  Seamless"));
        QCOMPARE(listNamed(w, "cboFFactor")->currentText(), QStringLiteral("1"));
        QCOMPARE(listNamed(w, "cboSoil")->count(), 7);
        QCOMPARE(listNamed(w, "cboSoil")->currentIndex(), 0);
        QCOMPARE(w->findChild<QLabel *>("Label2(2)")->text(),
                 QStringLiteral("Safety Factor for Longitudinal Welds - Location Class 1"));
        QVERIFY(w->methodOption(1)->isChecked());
        QVERIFY(w->methodOption(4)->isChecked());
        QVERIFY(w->methodOption(6)->isChecked());
        QVERIFY(named(w, "Text4")->isHidden());
        QVERIFY(!w->findChild<QWidget *>("fraSF")->isHidden());
        // The initial design point, in US customary units in both systems.
        const CrossingDesignPoint &p = crossingDesignPoint(program.state());
        QCOMPARE(p.CrossingTwOverD, 1e-08);
        QCOMPARE(p.CrossingEPrime, 0.2);
        QCOMPARE(p.CrossingEr, 5.0);
        QCOMPARE(p.CrossingSoilType, QStringLiteral("A"));
        QCOMPARE(p.CrossingDepth, 0.0);
    }

    void buttons()
    {
        TestProgram program;
        CrossingWindow *w = openHighway();
        click(w, "Command1");
        QCOMPARE(w->pages()->currentIndex(), 1);
        click(w, "Command5");
        QCOMPARE(texts(w, {"Text1(0)", "Text1(7)", "Text8", "Text2(0)"}), (QStringList{"", "", "", "30,000"}));
        click(w, "Command6");
        QCOMPARE(texts(w, {"Text2(3)", "Text3(4)", "Text2(5)", "Text6(0)"}), (QStringList{"", "", "120.00", "1.40"}));
        // "User Defined" shows an empty box; "ASCE - Highway" hides it again, keeping its text.
        click(w, "Option5");
        QVERIFY(!named(w, "Text4")->isHidden());
        named(w, "Text4")->setText("1.2");
        click(w, "Option4");
        QVERIFY(named(w, "Text4")->isHidden());
        QCOMPARE(text(w, "Text4"), QStringLiteral("1.2"));
        click(w, "Option5");
        QCOMPARE(text(w, "Text4"), QString());
        click(w, "Option7");
        QVERIFY(w->findChild<QWidget *>("fraSF")->isHidden());
        click(w, "Option6");
        QVERIFY(!w->findChild<QWidget *>("fraSF")->isHidden());
    }

    void picks()
    {
        TestProgram program;
        CrossingWindow *w = openHighway();
        click(w, "OptionASTM");
        QCOMPARE(texts(w, {"Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)", "Text1(6)"}),
                 (QStringList{"", "", "", "", "", "1.0"}));
        QCOMPARE(listNamed(w, "cboEFactor")->count(), 17);
        QCOMPARE(listNamed(w, "cboEFactor")->currentText(), QStringLiteral("ASTM A53  Seamless"));
        QVERIFY(userPick(listNamed(w, "cboEFactor"), "ASTM A671  Electric Fusion Welded"));
        QCOMPARE(text(w, "Text1(6)"), QString());
        click(w, "OptionAPI");
        QVERIFY(userPick(listNamed(w, "APICombo1"), " 5 9/16"));
        QCOMPARE(listNamed(w, "APICombo4")->itemText(0), QStringLiteral("A25"));
        QVERIFY(userPick(listNamed(w, "cboFFactor"), "3"));
        QCOMPARE(texts(w, {"Text1(5)", "Text6(0)", "Text6(1)", "Text6(2)"}), (QStringList{"0.50", "1.80", "1.80", "1.80"}));
        QCOMPARE(w->findChild<QLabel *>("Label2(0)")->text(),
                 QStringLiteral("Safety Factor for Effective Stress - Location Class 3"));
        QVERIFY(userPick(listNamed(w, "cboSoil"), "Stiff to very stiff clays and silts"));
        QCOMPARE(texts(w, {"Text2(3)", "Text2(4)"}), (QStringList{"1.0", "10.0"}));
        QCOMPARE(crossingDesignPoint(program.state()).CrossingSoilType, QStringLiteral("B"));
        QVERIFY(userPick(listNamed(w, "cboSoil"), "User defined"));
        QCOMPARE(texts(w, {"Text2(3)", "Text2(4)"}), (QStringList{"", ""}));
        QCOMPARE(crossingDesignPoint(program.state()).CrossingSoilType, QStringLiteral("B"));
    }

    // A size pick writes the outside diameter only (the wall and grade lists show their first
    // entries, which is no pick).
    void metricDiameters_data()
    {
        QTest::addColumn<bool>("astm");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("diameter");
        QTest::newRow("API 16") << false << " 16" << "406.4";
        QTest::newRow("API 18") << false << " 18" << "457.0";
        QTest::newRow("ASTM 18") << true << "18" << "457.2";
    }
    void metricDiameters()
    {
        QFETCH(bool, astm);
        QFETCH(QString, size);
        TestProgram program(QStringLiteral("Metric"));
        CrossingWindow *w = openHighway();
        if (astm)
            click(w, "OptionASTM");
        named(w, "Text1(2)")->setText(QStringLiteral("9.5"));
        QVERIFY(userPick(listNamed(w, astm ? "Combo1ASTM" : "APICombo1"), size));
        QTEST(text(w, "Text1(1)"), "diameter");
        if (!astm)
            QCOMPARE(text(w, "Text1(2)"), QStringLiteral("9.5"));
    }

    // The default crossing (API RP 1102 worked by hand in tst_highway_crossing_formulas).
    void defaultCrossing()
    {
        TestProgram program;
        CrossingWindow *w = openHighway();
        click(w, "Command2");
        QCOMPARE(program.messages.messages.size(), 0);
        QVERIFY(w->pages()->isTabEnabled(2));
        QCOMPARE(w->pages()->currentIndex(), 2);
        QCOMPARE((QStringList{result(w, 0), result(w, 1), result(w, 2), result(w, 3), result(w, 4), result(w, 5), result(w, 6)}),
                 (QStringList{"25,500", "30,240", "3,313", "1.09", "1.11", "3,526", "1.47"}));
        QCOMPARE(w->note()->text(), QStringLiteral("Critical Case: Tandem Axles w = 69.4"));
        QCOMPARE(result(w, 15), QStringLiteral("-1,000"));
        // GRI/Cornell with 1.40: 42000/1.4, 12000/1.4, 21000/1.4 (seamless API 5L is ERW).
        QCOMPARE((QStringList{result(w, 17), result(w, 18), result(w, 19)}), (QStringList{"30,000", "8,571", "15,000"}));
        QCOMPARE((QStringList{w->grid()->cell(2, 2), w->grid()->cell(2, 3), w->grid()->cell(2, 4)}),
                 (QStringList{"25,500", "30,240", "PASS"}));
        QCOMPARE(w->grid()->cell(3, 2), result(w, 16));
        QCOMPARE(w->grid()->cell(4, 2), result(w, 12));
        QCOMPARE(w->grid()->cell(5, 2), result(w, 9));
        const CrossingDesignPoint &p = crossingDesignPoint(program.state());
        QCOMPARE(p.CrossingDepth, 6.0);
        QCOMPARE(p.CrossingDiameter, 12.75);
        QCOMPARE(p.CrossingTwOverD, 0.25 / 12.75);
        QCOMPARE(p.CrossingHOverBd, 6 * 12 / 14.8);
        // API 1102 procedure: F × SMYS, F × 12000, F × 21000.
        click(w, "Option7");
        QVERIFY(!w->pages()->isTabEnabled(2)); // an option is an input: its results go
        click(w, "Command2");
        QCOMPARE((QStringList{result(w, 17), result(w, 18), result(w, 19)}), (QStringList{"30,240", "8,640", "15,120"}));
        QCOMPARE(w->grid()->cell(3, 3), QStringLiteral("30,240"));
    }

    // The default crossing in Metric, from the boxes as they open (their masks round the
    // defaults): 6.9 MPa truncates to 1,000 psi, 323.85 mm is 12.75 in, 289.6 MPa rounds to
    // 42,003 psi, 1.83 m is 6.004 ft, 12.00 and 10.00 kips; Es 207,000 MPa is 30,022.8 ksi,
    // which moves KHe only from 3,312.6 to 3,312.8. So the factors are the English ones and each
    // stress is the English stress times 0.006894757: 25,500 psi = 175.8 MPa, 0.72 x 42,003 =
    // 30,242 psi = 208.5 MPa, the earth load 3,526 psi = 24.3 MPa, the radial stress -1,000 psi
    // = -6.9 MPa; the allowables 42,003/1.4 = 30,002.1 psi = 206.9 MPa, 12000/1.4 = 8,571.4 psi
    // = 59.1 MPa and 21000/1.4 = 15,000 psi = 103.4 MPa.
    void metricDefaultCrossing()
    {
        TestProgram program(QStringLiteral("Metric"));
        CrossingWindow *w = openHighway();
        click(w, "Command2");
        QCOMPARE(program.messages.messages.size(), 0);
        QCOMPARE((QStringList{result(w, 0), result(w, 1), result(w, 2), result(w, 3), result(w, 4), result(w, 5), result(w, 6)}),
                 (QStringList{"175.8", "208.5", "3,313", "1.09", "1.11", "24.3", "1.47"}));
        QCOMPARE(w->note()->text(), QStringLiteral("Critical Case: Tandem Axles w = 69.4"));
        QCOMPARE(result(w, 15), QStringLiteral("-6.9"));
        QCOMPARE((QStringList{result(w, 17), result(w, 18), result(w, 19)}), (QStringList{"206.9", "59.1", "103.4"}));
        QCOMPARE((QStringList{w->grid()->cell(2, 2), w->grid()->cell(2, 3), w->grid()->cell(2, 4)}),
                 (QStringList{"175.8", "208.5", "PASS"}));
        const CrossingDesignPoint &p = crossingDesignPoint(program.state());
        QCOMPARE(p.CrossingEPrime, 0.2);
        QCOMPARE(p.CrossingEr, 5.0);
    }

    // Each "Graph" button shows its factor chart, which reads the design point of the last
    // calculation; a second press only brings the open chart forward.
    void graphButtons_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("chart");
        const QStringList charts{"frmKHe_Factor", "frmBe_Factor",  "frmEe_Factor",  "frmFih_Factor",
                                 "frmKHh_Factor", "frmGHh_Factor", "frmKLh_Factor", "frmGLh_Factor"};
        for (int b = 0; b < charts.size(); ++b)
            QTest::newRow(qPrintable(charts[b])) << b << charts[b];
    }
    void graphButtons()
    {
        QFETCH(int, button);
        QFETCH(QString, chart);
        TestProgram program;
        CrossingWindow *w = openHighway();
        click(w, "Command2");
        click(w, QStringLiteral("Command7(%1)").arg(button));
        QWidget *shown = WindowHost::find(chart);
        QVERIFY(shown);
        click(w, QStringLiteral("Command7(%1)").arg(button));
        QCOMPARE(WindowHost::find(chart), shown);
        QCOMPARE(program.messages.messages.size(), 0);
    }

    // The results page reads as a table: the eight "Graph" buttons stand in one column at
    // one size, each on its box's line right of the box, right of the critical-axle line,
    // which stands on the impact factor's line right of its box; the result boxes of each
    // column of frames share a left edge, but for the impact factor's, which the design draws
    // beside its one short caption to leave the line its room; in either units system, with
    // the line written by a calculation.
    void resultsPageLinesUp_data()
    {
        QTest::addColumn<QString>("units");
        QTest::newRow("English") << "English";
        QTest::newRow("Metric") << "Metric";
    }
    void resultsPageLinesUp()
    {
        QFETCH(QString, units);
        TestProgram program(units);
        CrossingWindow *w = openHighway();
        click(w, "Command2");
        QCOMPARE(w->pages()->currentIndex(), 2);
        QVERIFY(!w->note()->text().isEmpty());
        QCoreApplication::processEvents();
        QWidget *page = w->pages()->widget(2);
        const auto left = [page](const QWidget *c) { return c->mapTo(page, QPoint(0, 0)).x(); };
        const QWidget *first = w->findChild<QPushButton *>(QStringLiteral("Command7(0)"));
        QVERIFY(first);
        for (int b = 1; b < 8; ++b) {
            const QWidget *graph = w->findChild<QPushButton *>(QStringLiteral("Command7(%1)").arg(b));
            QVERIFY(graph);
            QCOMPARE(left(graph), left(first));
            QCOMPARE(graph->size(), first->size());
        }
        QVERIFY(left(first) >= left(w->note()) + w->note()->width());
        const auto top = [page](const QWidget *c) { return c->mapTo(page, QPoint(0, 0)).y(); };
        const auto sameLine = [top](const QWidget *a, const QWidget *b) {
            return top(a) <= top(b) + b->height() && top(b) <= top(a) + a->height();
        };
        const QWidget *impact = named(w, "Text9(6)");
        QVERIFY(sameLine(w->note(), impact));
        QVERIFY(left(w->note()) >= left(impact) + impact->width());
        const int graphed[] = {2, 3, 4, 6, 7, 8, 10, 11};
        for (int b = 0; b < 8; ++b) {
            const QWidget *graph = w->findChild<QPushButton *>(QStringLiteral("Command7(%1)").arg(b));
            const QWidget *result = named(w, QStringLiteral("Text9(%1)").arg(graphed[b]));
            QVERIFY(sameLine(graph, result));
            QVERIFY(left(graph) >= left(result) + result->width());
        }
        // The left frames hold results 0 to 12, the right ones 13 to 19.
        for (int i = 1; i <= 12; ++i)
            if (i != 6)
                QCOMPARE(left(named(w, QStringLiteral("Text9(%1)").arg(i))), left(named(w, "Text9(0)")));
        for (int i = 14; i <= 19; ++i)
            QCOMPARE(left(named(w, QStringLiteral("Text9(%1)").arg(i))), left(named(w, "Text9(13)")));
        QVERIFY(left(named(w, "Text9(13)")) > left(first));
    }

    void metricBarlow()
    {
        TestProgram program(QStringLiteral("Metric"));
        CrossingWindow *w = openHighway();
        // 1000 psi, 12.75 in, 0.25 in as millimetres: Barlow 25,500 psi = 175.8 MPa.
        apply(w, {"Text1(0)=6.894757", "Text1(1)=323.85", "Text1(2)=6.35"});
        click(w, "Command2");
        QCOMPARE(program.messages.messages.size(), 0);
        QCOMPARE(result(w, 0), QStringLiteral("175.8"));
        QCOMPARE(w->grid()->cell(2, 2), QStringLiteral("175.8"));
        QCOMPARE(w->grid()->cell(1, 1), QStringLiteral("Stress [MPa]"));
        QCOMPARE(crossingDesignPoint(program.state()).CrossingEr, 5.0);
    }

    // A typed Metric expansion per °C is carried per °F (÷ 1.8), not a fixed value: doubling
    // it from 1.17e-5 to 2.34e-5 with 40 °F between operating and installation adds
    // Es·α·ΔT = (207000/6.894757)·1000 × 6.5e-6 × 40 = 7805.9 psi = 53.82 MPa of compression to S2.
    void metricThermalExpansion()
    {
        TestProgram program(QStringLiteral("Metric"));
        CrossingWindow *w = openHighway();
        const auto s2 = [w](const QString &alpha) {
            apply(w, {"Text2(2)=" + alpha, "Text8=37.7777778", "Text3(2)=15.5555556"});
            click(w, "Command2");
            return QLocale(QLocale::English).toDouble(result(w, 14).remove(','));
        };
        const double single = s2(QStringLiteral("0.0000117"));
        const double doubled = s2(QStringLiteral("0.0000234"));
        QCOMPARE(program.messages.messages.size(), 0);
        QVERIFY2(qAbs(single - doubled - 53.82) < 0.15, qPrintable(QString::number(single - doubled)));
    }

    // The input checks: bounds pass inclusive; each refusal with its message.
    void checks_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("message"); // empty: the calculation completes

        const QString wide = QStringLiteral("Text1(4)=80000");
        QTest::newRow("p 0") << "English" << QStringList{"Text1(0)=0"} << "";
        QTest::newRow("p 5000") << "English" << QStringList{"Text1(0)=5000", "Text1(2)=1.0", wide} << "";
        QTest::newRow("D 2") << "English" << QStringList{"Text1(1)=2", "Text1(2)=0.15", "Text3(1)=3"} << "";
        QTest::newRow("D 42") << "English" << QStringList{"Text1(0)=500", "Text1(1)=42", "Text1(2)=0.5", "Text3(1)=44"} << "";
        QTest::newRow("H 3") << "English" << QStringList{"Text3(0)=3"} << "";
        QTest::newRow("H 10") << "English" << QStringList{"Text3(0)=10"} << "";
        QTest::newRow("Bd = D") << "English" << QStringList{"Text3(1)=12.75"} << "";
        QTest::newRow("Bd = D + 6") << "English" << QStringList{"Text3(1)=18.75"} << "";
        QTest::newRow("tw/D 0.01") << "English" << QStringList{"Text1(0)=500", "Text1(1)=20", "Text1(2)=0.2", "Text3(1)=22"}
                                   << "";
        QTest::newRow("tw/D 0.08") << "English" << QStringList{"Text1(1)=12.5", "Text1(2)=1.0"} << "";
        QTest::newRow("p 5001") << "English" << QStringList{"Text1(0)=5001"}
                                << "Numerical value for operating pressure should be between 0 - 5000 [psi].    ";
        QTest::newRow("Metric p -0.0068") << "Metric" << QStringList{"Text1(0)=-0.0068"} << "";
        QTest::newRow("Metric p 34.48") << "Metric" << QStringList{"Text1(0)=34.48", "Text1(2)=20", "Text1(4)=551.58"} << "";
        QTest::newRow("Metric p 34.481") << "Metric" << QStringList{"Text1(0)=34.481"}
                                         << "Numerical value for operating pressure should be between 0 - 34.47 [MPa].    ";
        QTest::newRow("Metric SMYS 165.5") << "Metric" << QStringList{"Text1(0)=3", "Text1(4)=165.5"} << "";
        QTest::newRow("Metric SMYS 551.6") << "Metric" << QStringList{"Text1(4)=551.6"}
                                           << "Numerical value for SMYS should be between 165.5 - 551.6 [MPa].  ";
        QTest::newRow("Metric SMYS 551.58") << "Metric" << QStringList{"Text1(4)=551.58"} << "";
        QTest::newRow("Metric -29 C") << "Metric" << QStringList{"Text8=-29"}
                                      << QStringLiteral("Numerical value for operating temperature should be between -29 and 232 [")
                                             + QChar(0xB0) + QStringLiteral("C] . ");
        QTest::newRow("Metric 1066.9 mm") << "Metric" << QStringList{"Text1(1)=1066.9"}
                                          << "Numerical value for outside pipe diameter should be between 2 - 42 [in].  ";
        QTest::newRow("D 6.25 tw 0.08") << "English" << QStringList{"Text1(1)=6.25", "Text1(2)=0.08"}
                                        << "Pipe wall thickness can not be less then 2.03 [mm] for pipes with outside "
                                           "diameter less or equal 185.75 [mm] ";
        QTest::newRow("D 6.3 tw 0.08") << "English" << QStringList{"Text1(0)=500", "Text1(1)=6.3", "Text1(2)=0.08", "Text3(1)=8"}
                                       << "";
        QTest::newRow("D 20 tw 1.6") << "English" << QStringList{"Text1(1)=20", "Text1(2)=1.6"}
                                     << "Maximum pipe wall thickness can not be greater then 39.7 [mm] for pipes with "
                                        "outside diameter equal or greater then 355.6 [mm]. ";
        QTest::newRow("tw/D 0.081") << "English" << QStringList{"Text1(2)=1.033"}
                                    << "Numerical value for pipe wall thickness/outside pipe diameter ratio (tw/D)  should "
                                       "be between 0.01 and 0.08!  ";
        QTest::newRow("49 CFR 192") << "English" << QStringList{"Text1(2)=0.200"}
                                    << "Insufficent pipe wall thickness for given operating conditions. In accordance with "
                                       "CFR 192 minimum required wall thickness should be 0.211 [in.]. Currently wall "
                                       "thickness is 0.200 [in.].";
        QTest::newRow("H 2.99") << "English" << QStringList{"Text3(0)=2.99"}
                                << "Numerical value for pipe depth should be between 3 - 10 [ft].  ";
        QTest::newRow("Bd above D + 6") << "English" << QStringList{"Text3(1)=18.76"}
                                        << "Numerical value for bored diameter should be between D and D + 6 [in] .  ";
        const QString impact = QStringLiteral("Invalid value for impact factor!     ");
        QTest::newRow("impact 1") << "English" << QStringList{"click:Option5", "Text4=1"} << "";
        QTest::newRow("impact 2.5") << "English" << QStringList{"click:Option5", "Text4=2.5"} << "";
        QTest::newRow("impact 0.99") << "English" << QStringList{"click:Option5", "Text4=0.99"} << impact;
        QTest::newRow("impact 2.51") << "English" << QStringList{"click:Option5", "Text4=2.51"} << impact;
        QTest::newRow("impact empty") << "English" << QStringList{"click:Option5"} << impact;
        // API 1102 reads no safety factor: empty boxes do not stop it.
        QTest::newRow("API 1102, no safety factors") << "English" << QStringList{"click:Option7", "Text6(0)="} << "";
    }
    void checks()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, steps);
        QFETCH(QString, message);
        TestProgram program(units);
        CrossingWindow *w = openHighway();
        apply(w, steps);
        click(w, "Command2");
        checkCalculation(program, w, message);
    }

    void messageDetails()
    {
        TestProgram program;
        CrossingWindow *w = openHighway();
        // A range message: exclamation, "Vuzarizo Plexor"; the box keeps its text.
        apply(w, {"Text3(0)=11"});
        click(w, "Command2");
        QCOMPARE(program.messages.messages.last().icon, platform::Icon::Exclamation);
        QCOMPARE(program.messages.messages.last().title, QStringLiteral("Vuzarizo Plexor"));
        QCOMPARE(w->pages()->currentIndex(), 1);
        QCOMPARE(text(w, "Text3(0)"), QStringLiteral("11"));
        // The wall and design refusals: critical, the calculator's title, tab 0.
        apply(w, {"Text3(0)=6", "Text1(2)=0.2"});
        click(w, "Command2");
        QCOMPARE(program.messages.messages.last().icon, platform::Icon::Critical);
        QCOMPARE(program.messages.messages.last().title, QStringLiteral("API 1102 - Gas Vuzarizo Crossing Highway"));
        QCOMPARE(w->pages()->currentIndex(), 0);
        // The impact factor's own title.
        apply(w, {"Text1(2)=0.25", "click:Option5", "Text4=3"});
        click(w, "Command2");
        QCOMPARE(program.messages.messages.last().title, QStringLiteral("API 1102 - Steel Vuzarizo Crossing Highway"));
        QCOMPARE(text(w, "Text4"), QString());
        QCOMPARE(w->pages()->currentIndex(), 1);
    }

    // A box that holds no number: a beep, its page, the box emptied; no message. The boxes
    // are asked in the checks' order: the pressure's range comes before the temperature.
    void notNumbers()
    {
        TestProgram program;
        CrossingWindow *w = openHighway();
        w->pages()->setCurrentIndex(1);
        apply(w, {"Text2(1)=abc"});
        click(w, "Command2");
        QCOMPARE(program.messages.messages.size(), 0);
        QCOMPARE(program.messages.beeps, 1);
        QCOMPARE(w->pages()->currentIndex(), 0);
        QCOMPARE(text(w, "Text2(1)"), QString());
        apply(w, {"Text2(1)=0.3", "Text1(0)=6000", "Text8=warm"});
        click(w, "Command2");
        QCOMPARE(program.messages.lastText(),
                 QStringLiteral("Numerical value for operating pressure should be between 0 - 5000 [psi].    "));
        QCOMPARE(text(w, "Text8"), QStringLiteral("warm"));
        apply(w, {"Text1(0)=1000", "Text8=60", "Text3(4)=1e999"});
        click(w, "Command2");
        QCOMPARE(w->pages()->currentIndex(), 1);
        QCOMPARE(text(w, "Text3(4)"), QString());
    }

    // A failed check writes nothing: the design point of the last calculation stays, and
    // the results went with the inputs changed (written by any path, an edit).
    void failedCheckKeepsResults()
    {
        TestProgram program;
        CrossingWindow *w = openHighway();
        click(w, "Command2");
        QCOMPARE(result(w, 0), QStringLiteral("25,500"));
        named(w, "Text1(0)")->setText(QStringLiteral("6000"));
        named(w, "Text3(0)")->setText(QStringLiteral("8"));
        click(w, "Command2");
        QCOMPARE(program.messages.messages.size(), 1);
        QCOMPARE(result(w, 0), QString());
        QCOMPARE(crossingDesignPoint(program.state()).CrossingDepth, 6.0);
    }

    // Results belong to their inputs: a typed input, a pick or an option empties them, the
    // grid and the critical-axle line too, and locks the results page again.
    void editsEmptyResults_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::newRow("typed depth") << "Text3(0)";
        QTest::newRow("soil pick") << "cboSoil";
        QTest::newRow("pavement option") << "Option2";
    }
    void editsEmptyResults()
    {
        QFETCH(QString, edit);
        TestProgram program;
        CrossingWindow *w = openHighway();
        click(w, "Command2");
        QCOMPARE(w->grid()->cell(2, 4), QStringLiteral("PASS"));
        if (edit.startsWith(QLatin1String("Text")))
            QTest::keyClicks(named(w, edit), QStringLiteral("5"));
        else if (edit.startsWith(QLatin1String("cbo")))
            QVERIFY(userPick(listNamed(w, edit), "Loose sands and gravels"));
        else
            click(w, edit);
        QCOMPARE(result(w, 0), QString());
        QCOMPARE(w->grid()->cell(2, 4), QString());
        QCOMPARE(w->note()->text(), QString());
        QVERIFY(!w->pages()->isTabEnabled(2));
    }

    // Faults the checks let through end in the out-of-range message, with nothing shown: a
    // numeric fault, an input outside its physical domain, a result no mask can show.
    void numericFaults_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("F 0") << QStringList{"Text1(5)=0"};
        QTest::newRow("E 0") << QStringList{"Text1(6)=0"};
        QTest::newRow("Es and E' 0") << QStringList{"Text2(0)=0", "Text2(3)=0"};
        QTest::newRow("safety factor 0") << QStringList{"Text6(1)=0"};
        QTest::newRow("Es 1e308") << QStringList{"Text2(0)=1e308"};
        QTest::newRow("unit weight 1e308") << QStringList{"Text2(5)=1e308"};
        QTest::newRow("axle 1e308") << QStringList{"Text3(4)=1e308"};
        // Each of these computed a crossing before, most of them a PASS.
        QTest::newRow("Es 0") << QStringList{"Text2(0)=0"};
        QTest::newRow("Es -30,000") << QStringList{"Text2(0)=-30000"};
        QTest::newRow("E' 0") << QStringList{"Text2(3)=0"};
        QTest::newRow("Er -5") << QStringList{"Text2(4)=-5"};
        QTest::newRow("unit weight -120") << QStringList{"Text2(5)=-120"};
        QTest::newRow("Poisson's ratio -0.3") << QStringList{"Text2(1)=-0.3"};
        QTest::newRow("Poisson's ratio 0.6") << QStringList{"Text2(1)=0.6"};
        QTest::newRow("expansion negative") << QStringList{"Text2(2)=-0.0000065"};
        QTest::newRow("F -0.72") << QStringList{"Text1(5)=-0.72"};
        QTest::newRow("T -1") << QStringList{"Text1(7)=-1"};
        QTest::newRow("axle -12") << QStringList{"Text3(3)=-12"};
        QTest::newRow("safety factor -1.4") << QStringList{"Text6(0)=-1.4"};
        // The earth-load stress KHe Be Ee (gamma / 1728) D is 3,526 psi at 120 lb/ft3; at
        // 1e14 lb/ft3 it is 3,526 x 1e14 / 120 = 2.9e15 psi, more than a mask can show.
        QTest::newRow("unit weight 1e14") << QStringList{"Text2(5)=1e14"};
    }
    void numericFaults()
    {
        QFETCH(QStringList, steps);
        TestProgram program;
        CrossingWindow *w = openHighway();
        click(w, "Command2");
        QVERIFY(!result(w, 0).isEmpty());
        const double diameter = crossingDesignPoint(program.state()).CrossingDiameter;
        apply(w, steps);
        named(w, "Text1(1)")->setText(QStringLiteral("12.5"));
        click(w, "Command2");
        QCOMPARE(program.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
        for (int i = 0; i < 20; ++i)
            QCOMPARE(result(w, i), QString());
        QCOMPARE(w->grid()->cell(2, 2), QString());
        QCOMPARE(w->grid()->cell(5, 4), QString());
        QCOMPARE(w->note()->text(), QString());
        QVERIFY(!w->pages()->isTabEnabled(2));
        // The design point stays the last completed calculation's (12.75 in, not 12.5).
        QCOMPARE(crossingDesignPoint(program.state()).CrossingDiameter, diameter);
    }

    // Every input box takes junk, blanks, 0, negatives and 1e308: the checks' reaction or the
    // out-of-range message, never a crash, and never "inf" or "nan" in a box or the grid.
    void badInput_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("value");
        const QStringList boxes = QStringList(inputBoxes) << "Text4";
        for (const QString &box : boxes)
            for (const char *value : {"junk", "  ", "0", "-5", "1e308", "-1e308"})
                QTest::newRow(qPrintable(box + " " + value)) << box << QString::fromLatin1(value);
    }
    void badInput()
    {
        QFETCH(QString, box);
        QFETCH(QString, value);
        TestProgram program;
        CrossingWindow *w = openHighway();
        if (box == QLatin1String("Text4"))
            click(w, "Option5");
        named(w, box)->setText(value);
        click(w, "Command2");
        const bool computed = w->pages()->isTabEnabled(2);
        QVERIFY(computed || !program.messages.messages.isEmpty() || program.messages.beeps > 0);
        for (int i = 0; i < 20; ++i) {
            const QString shown = result(w, i).toLower();
            QVERIFY2(!shown.contains("inf") && !shown.contains("nan"), qPrintable(shown));
            QVERIFY(computed || shown.isEmpty());
        }
        for (int r = 2; r <= 5; ++r)
            for (int c = 2; c <= 3; ++c)
                QVERIFY(!w->grid()->cell(r, c).toLower().contains("inf") && !w->grid()->cell(r, c).toLower().contains("nan"));
        const CrossingDesignPoint &p = crossingDesignPoint(program.state());
        for (double v : {p.CrossingTwOverD, p.CrossingHOverBd, p.CrossingBdOverD, p.CrossingDepth, p.CrossingEr,
                         p.CrossingEPrime, p.CrossingDiameter})
            QVERIFY(std::isfinite(v));
    }

    // Save under the default method (the hidden, empty impact factor box is not asked for),
    // then reopen: values, picks and options come back.
    void saveAndReopen()
    {
        TestProgram program;
        CrossingWindow *w = openHighway();
        fillHeader(w, QStringLiteral("Line 1"), QStringLiteral("Route 9"));
        QVERIFY(userPick(listNamed(w, "cboFFactor"), "2"));
        QVERIFY(userPick(listNamed(w, "cboSoil"), "Loose sands and gravels"));
        apply(w, {"Text2(1)=0.25", "Text1(5)=0.55", "Text1(2)=0.3", "click:Option3", "click:Option7"});
        click(w, "Command2"); // Save stands on the results page
        click(w, "Command3");
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(program.scalar("Projects.mdb", "SELECT form_id || '|' || table_name FROM projects").toString(),
                 QStringLiteral("frmGas_Highway|api_1102_gas_highway"));
        QCOMPARE(program.scalar("Projects.mdb", "SELECT Pavement_type FROM api_1102_gas_highway").toInt(), 3);
        QVERIFY(program.scalar("Projects.mdb", "SELECT impact_factor FROM api_1102_gas_highway").isNull());
        QCOMPARE(program.scalar("Projects.mdb", "SELECT safety_factor_applied FROM api_1102_gas_highway").toInt(), 2);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT cbo_soil FROM api_1102_gas_highway").toInt(), 2);
        closeWindow(QStringLiteral("frmGas_Highway"));

        w = qobject_cast<CrossingWindow *>(openProject(QStringLiteral("frmGas_Highway"), QStringLiteral("Line 1")));
        QVERIFY(w);
        QCOMPARE(program.state().SelectedProjectName, QString());
        QCOMPARE(w->headerBox(2)->text(), QStringLiteral("12/5/2026"));
        // Poisson 0.25 keeps its digit (the stored mask "0.0" would drop it).
        QCOMPARE(texts(w, {"Text2(1)", "Text1(5)", "Text2(3)", "Text2(4)", "Text1(4)"}),
                 (QStringList{"0.25", "0.55", "0.5", "10.0", "42,000"}));
        QCOMPARE(listNamed(w, "cboFFactor")->currentText(), QStringLiteral("2"));
        QCOMPARE(listNamed(w, "cboSoil")->currentText(), QStringLiteral("Loose sands and gravels"));
        QVERIFY(w->methodOption(3)->isChecked());
        QVERIFY(w->methodOption(7)->isChecked());
        QVERIFY(w->findChild<QWidget *>("fraSF")->isHidden());
        // Under API 1102 the safety factors show the class's values.
        QCOMPARE(text(w, "Text6(0)"), QStringLiteral("1.60"));
        QCOMPARE(w->findChild<QLabel *>("Label2(0)")->text(),
                 QStringLiteral("Safety Factor for Effective Stress - Location Class 2"));
        QVERIFY(!w->pages()->isTabEnabled(2));
    }

    // Under GRI/Cornell the stored safety factors come back over the class's values, with the
    // class's captions; a "User Defined" impact factor comes back into its shown box.
    void restoredFactors()
    {
        TestProgram program;
        CrossingWindow *w = openHighway();
        fillHeader(w, QStringLiteral("Class 3"), QStringLiteral("Route 9"));
        QVERIFY(userPick(listNamed(w, "cboFFactor"), "3"));
        apply(w, {"Text1(2)=0.35", "Text6(0)=1.75", "Text6(2)=2.125", "click:Option5", "Text4=1.3"});
        click(w, "Command2");
        click(w, "Command3");
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        closeWindow(QStringLiteral("frmGas_Highway"));
        w = qobject_cast<CrossingWindow *>(openProject(QStringLiteral("frmGas_Highway"), QStringLiteral("Class 3")));
        QVERIFY(w);
        QCOMPARE(texts(w, {"Text1(5)", "Text6(0)", "Text6(1)", "Text6(2)", "Text4"}),
                 (QStringList{"0.50", "1.75", "1.80", "2.125", "1.30"}));
        QCOMPARE(w->findChild<QLabel *>("Label2(1)")->text(), QStringLiteral("Safety Factor for Girth Welds - Location Class 3"));
        QVERIFY(w->methodOption(5)->isChecked());
        QVERIFY(!named(w, "Text4")->isHidden());
        QVERIFY(!w->findChild<QWidget *>("fraSF")->isHidden());
    }

    // An ASTM project reopens with its ASTM class, also into an open window with results,
    // which it empties.
    void astmProject()
    {
        TestProgram program;
        CrossingWindow *w = openHighway();
        click(w, "OptionASTM");
        QVERIFY(userPick(listNamed(w, "cboEFactor"), "ASTM A106  Seamless"));
        apply(w, {"Text1(0)=1000", "Text1(1)=12.75", "Text1(2)=0.3", "Text1(3)=ASTM A106 Grade B", "Text1(4)=35000"});
        fillHeader(w, QStringLiteral("Casing"), QStringLiteral("Route 9"));
        click(w, "Command2");
        click(w, "Command3");
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(program.scalar("Projects.mdb", "SELECT pipe_standard FROM api_1102_gas_highway").toInt(), 2);
        click(w, "OptionAPI");
        apply(w, {"Text1(0)=1000", "Text1(1)=12.75", "Text1(2)=0.25", "Text1(3)=X42", "Text1(4)=42000"});
        click(w, "Command2");
        QVERIFY(w->pages()->isTabEnabled(2));

        openProject(QStringLiteral("frmGas_Highway"), QStringLiteral("Casing"));
        QVERIFY(w->selector()->standardOption()->isChecked());
        QCOMPARE(listNamed(w, "cboEFactor")->currentText(), QStringLiteral("ASTM A106  Seamless"));
        QCOMPARE(text(w, "Text1(3)"), QStringLiteral("ASTM A106 Grade B"));
        QCOMPARE(result(w, 0), QString());
        QCOMPARE(w->grid()->cell(2, 2), QString());
        QVERIFY(!w->pages()->isTabEnabled(2));

        // A record without the standard: a class position of 5 or more is an ASTM class.
        program.execute("Projects.mdb", "UPDATE api_1102_gas_highway SET pipe_standard = NULL, cbo_pipe_class = 8");
        openProject(QStringLiteral("frmGas_Highway"), QStringLiteral("Casing"));
        QCOMPARE(listNamed(w, "cboEFactor")->currentText(), QStringLiteral("ASTM A333  Seamless"));
    }

    // "User Defined" saved, then rewritten under "ASCE - Highway": the old factor stays.
    void impactFactorKept()
    {
        TestProgram program;
        program.messages.answers = {platform::Answer::Yes};
        CrossingWindow *w = openHighway();
        fillHeader(w, QStringLiteral("Line 1"), QStringLiteral("Route 9"));
        apply(w, {"click:Option5", "Text4=1.6"});
        click(w, "Command2");
        click(w, "Command3");
        QCOMPARE(program.scalar("Projects.mdb", "SELECT impact_factor FROM api_1102_gas_highway").toDouble(), 1.6);
        click(w, "Option4");
        click(w, "Command2");
        click(w, "Command3");
        QCOMPARE(program.messages.lastText(),
                 QStringLiteral("Project with same name already exists in the database. Would you like to save changes? "));
        QCOMPARE(program.scalar("Projects.mdb", "SELECT impact_factor_method FROM api_1102_gas_highway").toInt(), 1);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT impact_factor FROM api_1102_gas_highway").toDouble(), 1.6);
        // "User Defined" with an empty box is refused, a text that is no number too.
        click(w, "Option5");
        w->save();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        named(w, "Text4")->setText(QStringLiteral("steep"));
        program.messages.clear();
        w->save();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        QCOMPARE(program.messages.beeps, 1);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT impact_factor_method FROM api_1102_gas_highway").toInt(), 1);
        // Names are compared exactly: "line 1" is another project.
        click(w, "Option4");
        fillHeader(w, QStringLiteral("line 1"), QStringLiteral("Route 9"));
        click(w, "Command2");
        click(w, "Command3");
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM api_1102_gas_highway").toInt(), 2);
    }

    // Without "Plexor.mdb" the pipe picks say so once and write nothing; without the project
    // store Save says which file failed; the window keeps working either way.
    void missingStores()
    {
        TestProgram program;
        QVERIFY(QFile::remove(program.path(QStringLiteral("Plexor.mdb"))));
        CrossingWindow *w = openHighway();
        QVERIFY(w);
        QVERIFY(program.messages.messages.size() <= 1);
        const int told = int(program.messages.messages.size());
        QVERIFY(userPick(listNamed(w, "APICombo1"), " 16"));
        QVERIFY(program.messages.messages.size() <= told + 1);
        QCOMPARE(text(w, "Text1(1)"), QStringLiteral("12.75"));
        program.messages.clear();
        click(w, "Command2");
        QCOMPARE(program.messages.messages.size(), 0);
        QVERIFY(QFile::remove(program.path(QStringLiteral("Projects.mdb"))));
        fillHeader(w, QStringLiteral("Line 1"), QStringLiteral("Route 9"));
        click(w, "Command3");
        QCOMPARE(program.messages.messages.size(), 1);
        QCOMPARE(program.messages.messages.last().title, QStringLiteral("Vuzarizo Plexor"));
        QVERIFY(program.messages.lastText().contains(QLatin1String("Projects.mdb")));
        QCOMPARE(result(w, 0), QStringLiteral("25,500"));
    }

    // Save asks for the project header first, then shows the page that holds it.
    void saveAsksForTheHeader()
    {
        TestProgram program;
        CrossingWindow *w = openHighway();
        click(w, "Command2");
        w->headerBox(0)->setText(QStringLiteral("Line 1"));
        click(w, "Command3");
        QCOMPARE(program.messages.lastText(),
                 QStringLiteral("Please first complete project details. Project name and location are required.    "));
        QCOMPARE(w->pages()->currentIndex(), 0);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM api_1102_gas_highway").toInt(), 0);
    }

    // F1 opens the crossings' help topic; "Report" shows the report window.
    void helpAndReport()
    {
        TestProgram program;
        CrossingWindow *w = openHighway();
        QFile pdf(program.path(QStringLiteral("QZMR_Gas_Help_2017.pdf")));
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        pdf.close();
        QTest::keyClick(named(w, "Text3(0)"), Qt::Key_F1);
        QCOMPARE(program.shell.documents, QStringList{pdf.fileName()});
        click(w, "Command2");
        click(w, "Command4");
        QWidget *shown = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("rptGasHighway") && top->isVisible())
                shown = top;
        QVERIFY(shown);
        shown->close();
    }

    void metricSmysKeepsDigits()
    {
        TestProgram program(QStringLiteral("Metric"));
        CrossingWindow *w = openHighway();
        fillHeader(w, QStringLiteral("M"), QStringLiteral("Route 9"));
        click(w, "Command2");
        click(w, "Command3");
        QCOMPARE(program.messages.messages.size(), 0);
        closeWindow(QStringLiteral("frmGas_Highway"));
        w = qobject_cast<CrossingWindow *>(openProject(QStringLiteral("frmGas_Highway"), QStringLiteral("M")));
        QVERIFY(w);
        QCOMPARE(text(w, "Text1(4)"), QStringLiteral("289.6"));
        QCOMPARE(text(w, "Text6(0)"), QStringLiteral("1.40"));
    }

    void report_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("corner");
        QTest::newRow("English") << "English" << "Stress [psi]";
        QTest::newRow("Metric") << "Metric" << "Stress [MPa]";
    }
    void report()
    {
        QFETCH(QString, units);
        TestProgram program(units);
        CrossingWindow *w = openHighway();
        click(w, "Option2");
        click(w, "Command2");
        QCOMPARE(program.messages.messages.size(), 0);
        const report::Report r = crossings::fillHighwayCrossingReport(*w);
        QCOMPARE(r.layout().items.size(), 136);
        QCOMPARE(r.tag(), QStringLiteral("Gas Vuzarizo Crossing Highway"));
        QTEST(r.text(107), "corner");
        QCOMPARE(r.text(127), QStringLiteral("API 1102 - Gas Vuzarizo Crossing Highway"));
        QCOMPARE(r.text(66), QStringLiteral("Rigid"));
        QCOMPARE(r.text(67), QStringLiteral("ASCE - Highway"));
        QCOMPARE(r.text(69), QStringLiteral("GRI/Cornell Guidelines (PC-PISCES)"));
        QCOMPARE(r.text(16), w->caption(0)->text());
        QCOMPARE(r.text(17), text(w, "Text1(0)"));
        QCOMPARE(r.text(37), QStringLiteral("API 5L  Seamless"));
        QCOMPARE(r.text(47), QStringLiteral("Soft to medium clays and silts with high plasticities"));
        QCOMPARE(r.text(71), w->caption(50)->text());
        QCOMPARE(r.text(72), result(w, 0));
        QCOMPARE(r.text(106), result(w, 17));
        QCOMPARE(r.text(115), w->grid()->cell(2, 2));
        QCOMPARE(r.text(117), QStringLiteral("PASS"));
        QCOMPARE(r.text(126), w->grid()->cell(5, 4));
        QCOMPARE(r.text(131), QStringLiteral("Notes: "));
        QCOMPARE(r.text(132),
                 QStringLiteral("Reference: API RP 1102 \"Steel Vuzarizos Crossing Railroads and Highways\""));
        QCOMPARE(r.text(135), QStringLiteral("Revision: 13.0.1"));
    }
};

PLEXOR_TEST(TestHighwayCrossingWindow)
#include "tst_highway_crossing_window.moc"
