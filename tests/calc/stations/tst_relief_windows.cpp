// The reaction force and blow-off thrust windows as a user drives them: the worked examples
// as the result boxes show them, bad input, Save and the loaders.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "calc/common/window_components.h"
#include "framework/calculator_report.h"
#include "tests/support/report_items.h"
#include "tests/support/project_round.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"
#include "tests/support/window_driver.h"

namespace {

// Drives the two relief valve windows through their boxes, lists and buttons, and checks the text
// they show, the messages they raise and the rows they store. Each test first creates its own
// TestProgram, then shows a window, types "index=text" pairs, presses Calculate and compares the
// result box as a string, so rounding and digit masks are tested along with the formula. The save
// tests go on to read the store by SQL, close the window and reopen the project through its
// loader, then calculate again. The report test instead fills a report from the live window and
// looks its items up by name.
const QString ReactionForm = QStringLiteral("frmReactionForceGas");
// Both form names also serve as stored data: the save tests expect them in the form_id column and
// pass them to openProject.
const QString ThrustForm = QStringLiteral("frmThrustAtBlowOff");
const QString OutOfRangeMessage = QStringLiteral("Input value(s) out of range !");

// Both ends are included, so texts(w, 0, 7) returns eight strings, with box i of the window at
// place i when from is 0.
QStringList texts(const CalculatorWindow *w, int from, int to)
{
    QStringList t;
    for (int i = from; i <= to; ++i)
        t << w->textBox(i)->text();
    return t;
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data is called first to
// supply the rows for the slot of the same name. The column names and types there must match the
// QFETCH lines, or the fetch fails at run time.
class TestReliefWindows : public QObject {
    Q_OBJECT
private slots:
    // Box order in the lists: 0 flow, 1 temperature, 2 static pressure, 3 outlet area, 4 molecular
    // weight or gravity, 5 k, 6 critical flow ratio, 7 force. The later tests address the boxes by
    // these same numbers.
    void reactionOpening_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("unitItems");
        QTest::addColumn<QString>("temperatureCaption");
        QTest::addColumn<QString>("forceCaption");
        // Code points keep the degree and cube signs independent of the source file's encoding.
        const QString deg(QChar(0xB0));
        const QString cube(QChar(0xB3));
        QTest::newRow("English") << "English" << QStringList{"", "60", "0.0", "", "17.4", "1.27", "0.563", ""}
                                 << QStringList{"MSCFH", "SCF/min", "lbs/hr."}
                                 << "Temperature at the Outlet [" + deg + "F]"
                                 << "Reaction Force at the Point of Discharge [lbf]";
        // The temperature box opens empty under Metric.
        QTest::newRow("Metric") << "Metric" << QStringList{"", "", "0.0", "", "17.4", "1.27", "0.563", ""}
                                << QStringList{"Sm" + cube + "/h", "Sm" + cube + "/Min", "kg/h"}
                                << "Temperature at the Outlet [" + deg + "C]"
                                << "Reaction Force at the Point of Discharge [kN]";
    }
    void reactionOpening()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, unitItems);
        QFETCH(QString, temperatureCaption);
        QFETCH(QString, forceCaption);
        // Comes before the window because the units system given here decides the captions, the
        // unit list and the opening temperature.
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(ReactionForm);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(),
                 QStringLiteral("Relief Valve: Reaction Force in an Open Discharge System (Revision: 14.0.0)"));
        // Compared as text, so "0.0" in the pressure box would not match "0", and the empty force
        // box shows that nothing is calculated on opening.
        QCOMPARE(texts(w, 0, 7), boxes);
        QComboBox *unit = listNamed(w, QStringLiteral("cboUnits"));
        QVERIFY(unit);
        QCOMPARE(entries(unit), unitItems);
        QCOMPARE(unit->currentIndex(), 0);
        QCOMPARE(w->caption(1)->text(), temperatureCaption);
        QCOMPARE(w->caption(7)->text(), forceCaption);
        GasPicker *picker = gasPickerOf(*w);
        QCOMPARE(picker->gasList()->currentText(), QStringLiteral("Natural Gas"));
        QCOMPARE(picker->molecularWeightOption()->text(), QStringLiteral("Molecular Weight of Gas or Vapor"));
        QVERIFY(picker->molecularWeightOption()->isChecked());
        QVERIFY(program.messages.messages.isEmpty());
    }

    // Hand derivations beside the formulas' table test (natural gas, M 17.4, k 1.27):
    // at 60 °F sqrt(1.27 × 520 / (2.27 × 17.4)) = 4.08899; 100 MSCFH is 4,588.6 lb/h, so
    // F = 4588.6 / 366 × 4.08899 = 51.26 lbf, and 10 psig on 2 in² add 20; 5000 lb/h give
    // 55.86 lbf. Metric: 100 Sm³/h = 161.98 lb/h, 15 °C gives 4.08506, 68.94757 kPa on
    // 1290.32 mm² add 10 psig × 2 in² = 20 lbf: 21.808 lbf = 0.097 kN. A gravity of 0.6 is
    // M 17.3784: sqrt(1.27 × 520 / (2.27 × 17.3784)) = 4.09153, W = 4582.9, F = 51.23 lbf.
    void reactionWorkedExamples_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("gravity");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("force");
        // Only flow and area are typed; the rest keeps its opening value. With the pressure at 0.0
        // the area adds nothing, so 51.26 shows as "51.3", while the next row's 10 × 2 = 20 lbf
        // makes it 71.26, "71.3".
        QTest::newRow("100 MSCFH") << "English" << "MSCFH" << false << QStringList{"0=100", "3=1"} << "51.3";
        QTest::newRow("10 psig, 2 in²") << "English" << "MSCFH" << false << QStringList{"0=100", "2=10", "3=2"} << "71.3";
        QTest::newRow("5000 lbs/hr.") << "English" << "lbs/hr." << false << QStringList{"0=5000", "3=1"} << "55.9";
        QTest::newRow("gravity 0.6") << "English" << "MSCFH" << true << QStringList{"0=100", "3=1", "4=0.6"} << "51.2";
        // The temperature has to be typed here, since its box opens empty under Metric; the
        // English rows rely on the opening 60.
        QTest::newRow("Metric Sm³/h") << "Metric" << QString("Sm" + QString(QChar(0xB3)) + "/h") << false
                                      << QStringList{"0=100", "1=15", "2=68.94757", "3=1290.32"} << "0.097";
    }
    void reactionWorkedExamples()
    {
        QFETCH(QString, units);
        QFETCH(QString, unit);
        QFETCH(bool, gravity);
        QFETCH(QStringList, inputs);
        QFETCH(QString, force);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(ReactionForm);
        // Box 4 holds either the weight or the gravity, depending on this option. Without the
        // click, the 0.6 typed below would be taken as a molecular weight.
        if (gravity)
            gasPickerOf(*w)->gravityOption()->click();
        QVERIFY(userPick(listNamed(w, QStringLiteral("cboUnits")), unit));
        typePairs(w, inputs);
        w->calculateButton()->click();
        QCOMPARE(w->textBox(7)->text(), force);
        QVERIFY(program.messages.messages.isEmpty());
    }

    // Saved in the reports store with its list row in projects_gas, reopened through the
    // loader: each number through its mask, every digit kept (0.563 stays 0.563).
    void reactionSaveAndReopen_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<bool>("gravity");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("restored");
        QTest::addColumn<QString>("store");
        // Flow is in SCF/min here, because the test picks the second unit: 1000 × 60 / 1000 = 60
        // MSCFH, which is 0.6 of the 51.26 lbf example, about 30.8 lbf.
        QTest::newRow("English") << "English" << false << QStringList{"0=1000", "3=1"}
                                 << QStringList{"1,000.0", "60.0", "0.0", "1.00", "17.400", "1.27", "0.563"}
                                 << "Reports.mdb";
        QTest::newRow("Metric gravity") << "Metric" << true << QStringList{"0=100", "1=15", "3=645.16", "4=0.6"}
                                        << QStringList{"100.0", "15.0", "0.0", "645.16", "0.600", "1.27", "0.563"}
                                        << "MReports.mdb";
    }
    void reactionSaveAndReopen()
    {
        QFETCH(QString, units);
        QFETCH(bool, gravity);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, restored);
        QFETCH(QString, store);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(ReactionForm);
        if (gravity)
            gasPickerOf(*w)->gravityOption()->click();
        // Picked by position because the entry's text differs between the units systems. Entry 1
        // is not the opening one, so finding index 1 after the reopening proves that the pick was
        // restored and not just left at its default.
        QVERIFY(userPick(listNamed(w, QStringLiteral("cboUnits")), listNamed(w, QStringLiteral("cboUnits"))->itemText(1)));
        typePairs(w, inputs);
        w->calculateButton()->click();
        // Kept as shown, so the reopened window can be held to the same text without a hand-worked
        // value for each row.
        const QString force = w->textBox(7)->text();
        QVERIFY(!force.isEmpty());
        fillHeader(w, QStringLiteral("Relief 1"));
        w->saveButton()->click();
        // A new name is saved without a question; lastText() is empty as long as no message has
        // appeared.
        QCOMPARE(program.messages.lastText(), QString());
        QCOMPARE(program.scalar(store, "SELECT form_id FROM projects_gas").toString(), ReactionForm);
        QCOMPARE(program.scalar(store, "SELECT table_name FROM projects_gas").toString(),
                 QStringLiteral("reaction_force_gas"));
        // The two option columns are complements: a weight project stores 1 and 0, a gravity
        // project 0 and 1.
        QCOMPARE(program.scalar(store, "SELECT option_weight FROM reaction_force_gas").toInt(), gravity ? 0 : 1);
        QCOMPARE(program.scalar(store, "SELECT option_gravity FROM reaction_force_gas").toInt(), gravity ? 1 : 0);
        QCOMPARE(program.scalar(store, "SELECT flow_index FROM reaction_force_gas").toInt(), 1);
        // Neither row types box 6, so this is the opening 0.563 stored in full.
        QCOMPARE(program.scalar(store, "SELECT critical_flow_ratio FROM reaction_force_gas").toDouble(), 0.563);
        closeWindow(ReactionForm);

        w = openProject(ReactionForm, QStringLiteral("Relief 1"));
        QVERIFY(w);
        // Stops at box 6; the force in box 7 is checked below by calculating it again from these
        // restored texts.
        QCOMPARE(texts(w, 0, 6), restored);
        QCOMPARE(listNamed(w, QStringLiteral("cboUnits"))->currentIndex(), 1);
        QCOMPARE(gasPickerOf(*w)->gravityOption()->isChecked(), gravity);
        QCOMPARE(w->caption(4)->text(), gravity ? QStringLiteral("Specific Gravity of Gas or Vapor")
                                                : QStringLiteral("Molecular Weight of Gas or Vapor"));
        // The reopened project computes what it computed before.
        w->calculateButton()->click();
        QCOMPARE(w->textBox(7)->text(), force);
        QVERIFY(program.messages.messages.isEmpty());
    }

    // A name already in the store asks before anything is written: No leaves the row and
    // the list as they were; Yes rewrites the row (51.3 lbf at 0 psig on 1 in², then 71.3
    // at 10 psig on 2 in², worked above) and adds no list row.
    void reactionOverwriteAsks()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(ReactionForm);
        typePairs(w, {"0=100", "3=1"});
        w->calculateButton()->click();
        QCOMPARE(w->textBox(7)->text(), QStringLiteral("51.3"));
        fillHeader(w, QStringLiteral("Relief 4"));
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), QString());

        // The flow of 100 stays in box 0, so only the pressure and the area differ from the saved
        // row.
        typePairs(w, {"2=10", "3=2"});
        w->calculateButton()->click();
        QCOMPARE(w->textBox(7)->text(), QStringLiteral("71.3"));
        const QString question = QStringLiteral(
            "Project with same name already exists in the database. Would you like to save changes? ");
        // The column name goes in through arg() because SQL cannot bind an identifier. There is no
        // WHERE clause, so the value is meaningful only while the table holds a single row, which
        // the row counts below confirm.
        const auto stored = [&program](const char *column) {
            return program.scalar("Reports.mdb", QStringLiteral("SELECT %1 FROM reaction_force_gas").arg(QLatin1String(column)))
                .toDouble();
        };
        const auto rows = [&program](const char *table) {
            return program.scalar("Reports.mdb", QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
        };
        // The answer must be in place before the click, since the question comes up while Save is
        // running.
        program.messages.answers = {platform::Answer::No};
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), question);
        // The store holds the force as displayed, 51.3, and not the unrounded 51.26.
        QCOMPARE(stored("reaction_force"), 51.3);
        // The window already shows 10 psig and 2 in², so the old 0 and 1 here prove that No wrote
        // none of the new inputs.
        QCOMPARE(stored("static_pressure"), 0.0);
        QCOMPARE(stored("outlet_area"), 1.0);
        QCOMPARE(rows("reaction_force_gas"), 1);
        QCOMPARE(rows("projects_gas"), 1);

        program.messages.answers = {platform::Answer::Yes};
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), question);
        QCOMPARE(stored("reaction_force"), 71.3);
        QCOMPARE(stored("static_pressure"), 10.0);
        QCOMPARE(stored("outlet_area"), 2.0);
        // Still one row in each table: Yes updates in place, where an insert would have made the
        // count 2.
        QCOMPARE(rows("reaction_force_gas"), 1);
        QCOMPARE(rows("projects_gas"), 1);
    }

    // F = 0.5042 Q² G / (D² P): 0.5042 × 100² × 0.6 / (2² × 50) = 15.126; 0.5042 / 100 =
    // 0.005042, shown without its leading zero. A pressure or diameter outside its domain
    // is a numeric fault: the message and an empty result, never the earlier thrust.
    void thrust_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("thrust");
        QTest::addColumn<bool>("fault");
        // The English and Metric rows share these numbers and the result, and thrust() expects the
        // psig caption under both, so the units system does not change this calculation.
        const QStringList first{"0=100", "1=50", "2=2", "3=0.6"};
        QTest::newRow("first example") << "English" << first << "15.13" << false;
        QTest::newRow("first example, Metric") << "Metric" << first << "15.13" << false;
        // The two decimals turn 0.005042 into 0.01, and the mask drops the zero before the point.
        QTest::newRow("small") << "English" << QStringList{"0=1", "1=100", "2=1", "3=1"} << ".01" << false;
        // The formula alone would give a finite -15.126 here, so the sign of the pressure has to
        // be tested; looking for an infinite result would not catch it.
        QTest::newRow("pressure -50") << "English" << QStringList{"0=100", "1=-50", "2=2", "3=0.6"} << "" << true;
        QTest::newRow("pressure 0") << "English" << QStringList{"0=100", "1=0", "2=2", "3=0.6"} << "" << true;
        QTest::newRow("diameter 0") << "English" << QStringList{"0=100", "1=50", "2=0", "3=0.6"} << "" << true;
        // 1e308 fits in a double, but its square does not, so the overflow arises inside the
        // formula and not in reading the box.
        QTest::newRow("flow 1e308") << "English" << QStringList{"0=1e308", "1=50", "2=2", "3=0.6"} << "" << true;
    }
    void thrust()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, inputs);
        QFETCH(QString, thrust);
        QFETCH(bool, fault);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(ThrustForm);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Thrust at Blow-Off (Revision: 10.0.0)"));
        QCOMPARE(w->caption(1)->text(), QStringLiteral("Discharge Pressure [psig]"));
        // An earlier thrust that a fault must not leave beside the new inputs.
        typePairs(w, {"0=100", "1=50", "2=2", "3=0.6"});
        w->calculateButton()->click();
        QCOMPARE(w->textBox(4)->text(), QStringLiteral("15.13"));
        typePairs(w, inputs);
        w->calculateButton()->click();
        QCOMPARE(w->textBox(4)->text(), thrust);
        // Covers both presses: in a row without a fault, neither the earlier calculation nor this
        // one may have raised a message.
        QCOMPARE(program.messages.lastText(), fault ? OutOfRangeMessage : QString());
    }

    // Reopened through its loader, the diameter keeps its digits (0.75, not 0.8), so
    // Calculate gives back the saved thrust: 0.5042 × 100² × 0.6 / (0.75² × 50) = 107.56.
    void thrustSaveAndReopen()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(ThrustForm);
        // A diameter rounded to 0.8 would give 3025.2 / (0.64 × 50) = 94.54 after reopening, so
        // the loss of one digit would show clearly in the thrust.
        typePairs(w, {"0=100", "1=50", "2=0.75", "3=0.6"});
        w->calculateButton()->click();
        QCOMPARE(w->textBox(4)->text(), QStringLiteral("107.56"));
        fillHeader(w, QStringLiteral("Blow-off 3"));
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), QString());
        // Thrust projects are listed in the projects table of Projects.mdb, whereas the reaction
        // force uses projects_gas in the reports store.
        QCOMPARE(program.scalar("Projects.mdb", "SELECT form_id FROM projects WHERE project_name = 'Blow-off 3'").toString(),
                 ThrustForm);
        closeWindow(ThrustForm);
        w = openProject(ThrustForm, QStringLiteral("Blow-off 3"));
        QVERIFY(w);
        QCOMPARE(texts(w, 0, 4), QStringList({"100.0", "50.0", "0.75", "0.60", "107.56"}));
        // The saved thrust was itself restored into box 4; pressing Calculate shows that the
        // restored inputs lead to it too.
        w->calculateButton()->click();
        QCOMPARE(w->textBox(4)->text(), QStringLiteral("107.56"));
    }

    // The thrust window selects nothing on entry: typing into a box, the project name or
    // the location adds to the text already there.
    void thrustSelectsNothingOnEntry()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(ThrustForm);
        QVERIFY(w);
        // Header box 0 is the project name and box 1 the location.
        QList<QLineEdit *> boxes{w->headerBox(0), w->headerBox(1)};
        for (int i = 0; i <= 3; ++i)
            boxes << w->textBox(i);
        for (QLineEdit *e : boxes) {
            e->setText(QStringLiteral("0.85"));
            e->deselect();
            QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason); // a Tab selects in any line edit
            // Sent straight to the box, so the test does not depend on the desktop giving the
            // window real focus.
            QCoreApplication::sendEvent(e, &focus);
            // Lets anything posted by the focus handler run, so that a selection made late is
            // caught as well.
            QCoreApplication::processEvents();
            QVERIFY2(!e->hasSelectedText(), qPrintable(e->objectName()));
        }
    }

    // The reaction force's report: the flow's caption names the unit picked, the outlet
    // area has no line; the thrust's report prints its four inputs and the thrust.
    void reports()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(ReactionForm);
        QVERIFY(userPick(listNamed(w, QStringLiteral("cboUnits")), QStringLiteral("SCF/min")));
        // 1666.67 SCF/min × 60 is 100,000 SCF/h, or 100 MSCFH, hence the same 51.3 lbf as the
        // first worked example.
        typePairs(w, {"0=1666.67", "3=1"});
        w->calculateButton()->click();
        report::Report r = FillCalculatorReport(*w);
        QCOMPARE(itemText(r, "LabelTitle"), QStringLiteral("Relief Valve: Reaction Force in an Open Discharge System"));
        QCOMPARE(itemText(r, "References"), QStringLiteral("Reference: API Recommended Practice 520 - Part 2"));
        QCOMPARE(itemText(r, "Label35"), QStringLiteral("Flow of Gas or Vapor [SCF/min]"));
        // The report prints the box as typed, without the thousands comma that a reopened project
        // shows.
        QCOMPARE(itemText(r, "Field1"), QStringLiteral("1666.67"));
        QCOMPARE(itemText(r, "Label39"), QStringLiteral("Molecular Weight of Gas or Vapor"));
        QCOMPARE(itemText(r, "Field8"), QStringLiteral("51.3"));
        // For a name that is not in the report, itemText() gives a text starting with "<no item",
        // so these two checks pass only if the outlet area's caption and value are both absent.
        QVERIFY(itemText(r, "Label38").startsWith(QLatin1String("<no item")));
        QVERIFY(itemText(r, "Field4").startsWith(QLatin1String("<no item")));

        // Under the gravity option the weight line names the gravity and prints it as typed;
        // 0.6 is M 17.3784, 51.2 lbf (worked above).
        gasPickerOf(*w)->gravityOption()->click();
        QVERIFY(userPick(listNamed(w, QStringLiteral("cboUnits")), QStringLiteral("MSCFH")));
        typePairs(w, {"0=100", "4=0.6"});
        w->calculateButton()->click();
        // Filled again because r still holds the texts taken before the option, unit and inputs
        // changed.
        r = FillCalculatorReport(*w);
        QCOMPARE(itemText(r, "Label35"), QStringLiteral("Flow of Gas or Vapor [MSCFH]"));
        QCOMPARE(itemText(r, "Label39"), QStringLiteral("Specific Gravity of Gas or Vapor"));
        QCOMPARE(itemText(r, "Field5"), QStringLiteral("0.6"));
        QCOMPARE(itemText(r, "Field8"), QStringLiteral("51.2"));

        CalculatorWindow *t = showCalculator(ThrustForm);
        typePairs(t, {"0=100", "1=50", "2=2", "3=0.6"});
        t->calculateButton()->click();
        r = FillCalculatorReport(*t);
        QCOMPARE(itemText(r, "LabelTitle"), QStringLiteral("Thrust at Blow-Off"));
        QCOMPARE(itemText(r, "References"), QStringLiteral("Reference: DOT Office of Vuzarizo Safety, Handbook"));
        // Item names belong to each report's own layout: Label38 is absent from the reaction
        // report but names the gravity here, and Field5 holds the thrust instead of the weight or
        // gravity.
        QCOMPARE(itemText(r, "Label38"), QStringLiteral("Gas Specific Gravity"));
        QCOMPARE(itemText(r, "Label39"), QStringLiteral("Thrust Force [lbs]"));
        QCOMPARE(itemText(r, "Field5"), QStringLiteral("15.13"));
    }
};

// The .moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file;
// without it the class's meta-object code would be missing at link time.
PLEXOR_TEST(TestReliefWindows)
#include "tst_relief_windows.moc"
