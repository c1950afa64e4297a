#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QtTest>

#include "calc/gasflow/fundamental_flow.h"
#include "calc/gasflow/fundamental_windows.h"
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

// Expected values, derived by hand from the general flow equation with the fully rough factor
// (formulas in colebrook_flow.h and gasflow_helpers.h), base case Tb = Tf = 519.67 °R,
// Pb 14.71 psia, G 0.6, Z 1, k 0.0018 in, L 50 mi, level line:
//   Flow, P1 1014.71, P2 814.71 psia, D 12 in: D / k = 6666.667, log10 = 3.8239087,
//   F = 2 (1.14 + 7.6478175) = 17.575635; Tb / Pb = 35.327668; D^2.5 = 498.83063;
//   (P1^2 - P2^2) / (G Tf Le Z) = 366042 / 15590.1 = 23.479000, root 4.8455134;
//   Q(E) = 38.774 E x 35.327668 x 498.83063 x 17.575635 x 4.8455134 = E x 58,179,097 scfd:
//   E 1.00 gives 58,179.10 MCFD (the published example), E 0.98 gives 57,015.52 MCFD.
//   Pavg = 914.71 (P2 > 0.8 P1); V = 0.03125 Q / (144 x 914.71) = E x 13.8029 ft/s (13.53 at 0.98).
//   E enters as a plain factor, so every flow and velocity of the equation scales by E.
//   Diameter, Q 57,015.52 MCFD, E 0.98: the Panhandle B estimate at 0.87 is
//   D0 = (57.01552e6 / (737 x 0.87 x 37.9404 x 4.8129))^(1 / 2.53) = 11.4147 in (the exponent
//   terms: (Tb / Pb)^1.02 = 37.9404, (366042 / (0.612073 x 519.67 x 50))^0.51 = 4.8129);
//   F(D0) = 2 (1.14 + 2 log10(11.4147 / 0.0018)) = 17.4888;
//   D = (57.01552e6 / (38.774 x 0.98 x 35.327668 x 17.4888 x 4.8455134))^(1 / 2.5) = 12.0238 in;
//   V = 0.03125 x 57.01552e6 / (144.572 x 914.71) = 13.47 ft/s.
//   Pressures at E 0.98, D 19.25 in, Q 100,000 MCFD: F = 18.396633, K = Q / (38.774 F E (Tb / Pb)
//   D^2.5) = 2.4407834 / 0.98 = 2.4905953, G Tf Le Z K^2 = 15590.1 x 6.2030647 = 96706.5;
//   P1 = sqrt(96706.5 + 814.71^2) = 872.043 psia = 857.33 psig; V = 0.03125e8 / (370.5625 x 843.377)
//   = 10.00 ft/s; P2 = sqrt(1014.71^2 - 96706.5) = 965.883 psia = 951.17 psig, V = 8.52 ft/s.

namespace {

QLineEdit *efficiencyBox(CalculatorWindow *w) { return w->findChild<QLineEdit *>(QStringLiteral("Text2")); }

using namespace fundamentalCases;

} // namespace

class TestFundamentalWindows : public QObject {
    Q_OBJECT
private slots:
    // Tab runs through the header, the inputs in their reading order (the efficiency after
    // the compressibility), "Calculate", the date, "Report", the results in the window's own
    // order, the material list and "Save"; the covered option pair is never reached.
    void tabOrder_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QStringList>("results");
        QTest::newRow("D") << "frmFMD" << QStringList{"Text1(12)", "Text1(14)", "Text1(13)"};
        QTest::newRow("P1") << "frmFMP1" << QStringList{"Text1(14)", "Text1(13)", "Text1(12)"};
        QTest::newRow("P2") << "frmFMP2" << QStringList{"Text1(12)", "Text1(13)", "Text1(14)"};
        QTest::newRow("Q") << "frmFMQ" << QStringList{"Text1(14)", "Text1(13)", "Text1(12)"};
    }
    void tabOrder()
    {
        QFETCH(QString, formId);
        QFETCH(QStringList, results);
        TestProgram program;
        CalculatorWindow *w = open(formId);
        const QStringList order = QStringList{"Text5(1)", "RichTextBox1", "Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)",
                                              "Text1(4)", "Text2", "Text1(5)", "Text1(6)", "Text1(7)", "Text1(8)",
                                              "Text1(9)", "Text1(10)", "Text1(11)", "Command2", "Text5(2)", "Command1"}
                                  + results + QStringList{"Combo1", "Command3"};
        QCOMPARE(tabStops(w->headerBox(0), int(order.size())), order);
    }

    // Typing in the efficiency is an input changed: the results go; typing in a result box
    // changes nothing else.
    void typingEmptiesTheResults()
    {
        TestProgram program;
        CalculatorWindow *w = open(QStringLiteral("frmFMQ"));
        typeInto(w, baseCase(QStringLiteral("frmFMQ"), "English"));
        w->calculateButton()->click();
        QCOMPARE(boxTexts(w, 12, 14), QStringList({"57,015.52", "17.58", "13.53"}));
        QTest::keyClicks(w->box(13), QStringLiteral("9"));
        QCOMPARE(w->box(12)->text(), QStringLiteral("57,015.52"));
        QTest::keyClicks(efficiencyBox(w), QStringLiteral("5"));
        QCOMPARE(efficiencyBox(w)->text(), QStringLiteral("0.985"));
        QCOMPARE(boxTexts(w, 12, 14), QStringList({"", "", ""}));
    }

    // A pick writes the roughness of the units system with its mask.
    void materialPicks_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("roughness");
        QTest::newRow("Steel, Metric") << "Metric" << 0 << "0.0450";
        QTest::newRow("Plastic, English") << "English" << 1 << "0.00006";
        QTest::newRow("Cast Iron, English") << "English" << 2 << "0.01020";
    }
    void materialPicks()
    {
        QFETCH(QString, units);
        QFETCH(int, item);
        QFETCH(QString, roughness);
        TestProgram program(units);
        CalculatorWindow *w = open(QStringLiteral("frmFMD"));
        materialList(w)->setCurrentIndex(item);
        emit materialList(w)->activated(item);
        QCOMPARE(w->box(5)->text(), roughness);
        QCOMPARE(efficiencyBox(w)->text(), QStringLiteral("0.98"));
    }

    // Level pressures on level ground drive no gas: the flow of nothing is no answer, and
    // neither the pipe's factor nor a velocity stands beside the message.
    void noFlow_data()
    {
        QTest::addColumn<QString>("downstream");
        QTest::addColumn<QString>("efficiency");
        QTest::newRow("equal pressures on level ground") << "1000" << "0.98";
    }
    void noFlow()
    {
        QFETCH(QString, downstream);
        QFETCH(QString, efficiency);
        TestProgram program;
        CalculatorWindow *w = open(QStringLiteral("frmFMQ"));
        typeInto(w, english("1000", downstream, "12"));
        efficiencyBox(w)->setText(efficiency);
        w->calculateButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
        QCOMPARE(boxTexts(w, 12, 14), QStringList({"", "", ""}));
    }

    // The efficiency is read sixth: after the compressibility, before the roughness.
    void efficiencyReadSixth_data()
    {
        QTest::addColumn<int>("otherBox");
        QTest::addColumn<int>("reported");
        QTest::newRow("before the roughness") << 5 << 15;
        QTest::newRow("before the length") << 9 << 15;
        QTest::newRow("after the gravity") << 3 << 3;
    }
    void efficiencyReadSixth()
    {
        QFETCH(int, otherBox);
        QFETCH(int, reported);
        TestProgram program;
        CalculatorWindow *w = open(QStringLiteral("frmFMQ"));
        typeInto(w, baseCase(QStringLiteral("frmFMQ"), "English"));
        w->calculateButton()->click();
        const QStringList before = boxTexts(w, 12, 14);
        efficiencyBox(w)->setText(QStringLiteral("x"));
        w->box(otherBox)->setText(QStringLiteral("y"));
        w->calculateButton()->click();
        QCOMPARE(program.messages.beeps, 1);
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(w->box(reported)->text(), QString());
        QTRY_COMPARE(QApplication::focusWidget(), w->box(reported));
        const int kept = reported == 15 ? otherBox : 15;
        QCOMPARE(w->box(kept)->text(), kept == 15 ? QStringLiteral("x") : QStringLiteral("y"));
        // The texts written were edits: no earlier result stands beside them.
        QCOMPARE(boxTexts(w, 12, 14), QStringList(before.size(), QString()));
    }

    // Save asks for every stored box as a number, the efficiency and the typed-over results included.
    void saveRefusals_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        // A text that is no number gets the focus; an empty box, as before, not. An input
        // written after the calculation took the results with it, which Save asks for first.
        QTest::addColumn<bool>("focused");
        QTest::newRow("empty efficiency") << 15 << "" << false;
        QTest::newRow("efficiency no number") << 15 << "n/a" << false;
        QTest::newRow("efficiency blanks") << 15 << "   " << false;
        QTest::newRow("junk in a result box") << 13 << "junk" << true;
        QTest::newRow("empty result box") << 14 << "" << false;
    }
    void saveRefusals()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(bool, focused);
        TestProgram program;
        CalculatorWindow *w = open(QStringLiteral("frmFMQ"));
        typeInto(w, baseCase(QStringLiteral("frmFMQ"), "English"));
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("Line 1"), transmissionLocation, transmissionNotes);
        w->box(box)->setText(text);
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        QCOMPARE(program.messages.beeps, 1);
        if (focused)
            QTRY_COMPARE(QApplication::focusWidget(), w->box(box));
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM projects").toInt(), 0);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM fm_q").toInt(), 0);
    }

    // The twenty columns of each table in the order the Save fills them, in both stores.
    void tableColumns_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("line"); // columns 12, 13, 14 and 18
        QTest::newRow("fm_d") << "fm_d"
                              << QStringList{"upstream_pressure", "flow_rate", "downstream_pressure", "internal_pipe_diameter"};
        QTest::newRow("fm_p1") << "fm_p1"
                               << QStringList{"downstream_pressure", "flow_rate", "internal_pipe_diameter", "upstream_pressure"};
        QTest::newRow("fm_p2") << "fm_p2"
                               << QStringList{"upstream_pressure", "flow_rate", "internal_pipe_diameter", "downstream_pressure"};
        QTest::newRow("fm_q") << "fm_q"
                              << QStringList{"upstream_pressure", "downstream_pressure", "internal_pipe_diameter", "flow_rate"};
    }
    void tableColumns()
    {
        QFETCH(QString, table);
        QFETCH(QStringList, line);
        TestProgram program;
        const QStringList expected = QStringList{"project_name_form", "project_location", "project_date", "project_notes",
                                                 "temperature_base", "pressure_base", "gas_flowing_temperature",
                                                 "gas_specific_gravity", "compressibility_factor", "efficiency_factor",
                                                 "pipe_roughness"}
                                     + line.mid(0, 3)
                                     + QStringList{"length_of_vuzarizo", "upstream_elevation", "downstream_elevation", line[3],
                                                   "transmission_factor", "velocity"};
        for (const char *store : {"Projects.mdb", "MProjects.mdb"}) {
            const QString columns =
                program.scalar(store, QStringLiteral("SELECT group_concat(name, ',') FROM pragma_table_info('%1') "
                                                     "WHERE name <> 'id'").arg(table)).toString();
            QCOMPARE(columns.split(QLatin1Char(',')), expected);
        }
    }

    // An efficiency the mask shows whole reopens with the loader's two decimals.
    void efficiencyRestoreMask()
    {
        TestProgram program;
        CalculatorWindow *w = open(QStringLiteral("frmFMQ"));
        typeInto(w, baseCase(QStringLiteral("frmFMQ"), "English"));
        efficiencyBox(w)->setText(QStringLiteral("1"));
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("Line 1"), transmissionLocation, transmissionNotes);
        w->saveButton()->click();
        efficiencyBox(w)->setText(QStringLiteral("0.5"));
        openProject(QStringLiteral("frmFMQ"), QStringLiteral("Line 1"));
        QCOMPARE(efficiencyBox(w)->text(), QStringLiteral("1.00"));
        QCOMPARE(w->box(12)->text(), QStringLiteral("58,179.10"));
    }

    // "Line 1" and "line 1" are two projects and reopen their own rows.
    void namesReopenTheirOwnRows()
    {
        TestProgram program;
        CalculatorWindow *w = open(QStringLiteral("frmFMP2"));
        typeInto(w, baseCase(QStringLiteral("frmFMP2"), "English"));
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("Line 1"), transmissionLocation, transmissionNotes);
        w->saveButton()->click();
        efficiencyBox(w)->setText(QStringLiteral("0.9"));
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("line 1"), transmissionLocation, transmissionNotes);
        w->saveButton()->click();
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM fm_p2").toInt(), 2);
        for (const QString &name : {QStringLiteral("Line 1"), QStringLiteral("line 1")}) {
            openProject(QStringLiteral("frmFMP2"), name);
            QCOMPARE(w->headerBox(0)->text(), name);
            QCOMPARE(efficiencyBox(w)->text(), name == "Line 1" ? QStringLiteral("0.98") : QStringLiteral("0.90"));
        }
        testState().SelectedProjectName = QStringLiteral("LINE 1");
        closeWindow(QStringLiteral("frmFMP2"));
        LoadCalculatorProject(testState(), QStringLiteral("frmFMP2"));
        QVERIFY(!openCalculator(QStringLiteral("frmFMP2")));
        QCOMPARE(testState().SelectedProjectName, QString());
    }

    // F1, also from the efficiency box, opens the help of the windows' topic.
    void helpKeyFromTheEfficiencyBox()
    {
        TestProgram program;
        CalculatorWindow *w = open(QStringLiteral("frmFMP1"));
        QFile pdf(program.path(QStringLiteral("QZMR_Gas_Help_2017.pdf")));
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        pdf.close();
        efficiencyBox(w)->setFocus();
        QTest::keyClick(efficiencyBox(w), Qt::Key_F1);
        QCOMPARE(program.shell.documents, QStringList{pdf.fileName()});
    }

};

PLEXOR_TEST(TestFundamentalWindows)
#include "tst_fundamental_windows.moc"
