// The rupture crater window as a user drives it: the method's worked examples as the boxes
// show them, the soil picks and limits, the NEN case without a solution, bad input, Clear,
// Save, the loader and the report.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

#include "calc/releases/crater_window.h"
#include "framework/calculator_report.h"
#include "framework/program_state.h"
#include "platform/report/report.h"
#include "tests/calc/steel/steel_test_helpers.h"
#include "tests/support/test_main.h"
#include "tests/support/project_round.h"
#include "tests/support/test_program.h"
#include "tests/support/report_items.h"

namespace {

// One string serves as the window's key throughout: it opens and closes the window, reopens a
// saved project, and is the form_id that Save must write to projects_gas.
const QString Crater = QStringLiteral("frmVuzarizoRuptureAnalysis");
const QString OutOfRangeMessage = QStringLiteral("Input value(s) out of range !");
// Messages are compared whole, so the two spaces at the end count.
const QString NenMessage = QStringLiteral(
    "For this case/set of numerical values or/and combination of input variables NEN 3651 Model can not produce solution!  ");
// Only the common start of the two R messages. The rows of soilLimits_data append the side that
// failed, and the space at the end joins the two parts.
const QString LimitMessage = QStringLiteral("Numerical value of soil parameter function is out of the allowable limits ");

CalculatorWindow *open() { return showCalculator(Crater); }
QComboBox *soilList(const CalculatorWindow *w) { return w->findChild<QComboBox *>(QStringLiteral("cboSoilType")); }
QPushButton *clearButton(const CalculatorWindow *w) { return w->buttonNamed(QStringLiteral("Command4")); }

// Both ends are included: 0 to 7 are the input boxes, 8 to 14 the results. The list keeps box
// order, so entry i is box from + i.
QStringList texts(const CalculatorWindow *w, int from, int to)
{
    QStringList t;
    for (int i = from; i <= to; ++i)
        t << w->box(i)->text();
    return t;
}

// Seven entries because texts(w, 8, 14) returns seven. List comparison checks the length too, so a
// result box added to the range needs one more here.
const QStringList NoResults(7, QString());
// D 36 in, 1000 psig, cover 3 ft, soil 120 lb/ft³ with the opening's k and "Very Dry Sand".
const QStringList englishCase{"0=36", "1=1000", "2=3", "3=120"};
// The English case in metric units except for the cover, which is 1 m and not 3 ft (0.9144 m). The
// expected depths differ by just that: 15.04 ft is 4.58 m, and 0.0856 m more gives the 4.67 m of
// the metric row.
const QStringList metricCase{"0=914.4", "1=6.895", "2=1", "3=18.85"};

} // namespace

// Each test builds its own TestProgram, opens the window inside it, fills boxes by number and
// presses the real buttons. It then reads the boxes back as text, so rounding and number format
// are under test along with the method. The TestProgram records messages and beeps and gives
// access to the stores. Tests that expect empty results mostly calculate a good case first, so
// that an empty box means the results were removed and not that they were never there.
class TestCraterWindow : public QObject {
    Q_OBJECT
private slots:
    void opening_data()
    {
        // QtTest runs opening() once for each row. QFETCH finds a column by the variable's name
        // and type, so a column and its QFETCH line must be changed together.
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("diameterCaption");
        QTest::addColumn<QString>("velocityCaption");
        QTest::newRow("English") << "English" << "Pipe Outside Diameter [in.]" << "Velocity of Explosive Gases [ft/sec]";
        QTest::newRow("Metric") << "Metric" << "Pipe Outside Diameter [mm]" << "Velocity of Explosive Gases [m/sec]";
    }
    void opening()
    {
        QFETCH(QString, units);
        QFETCH(QString, diameterCaption);
        QFETCH(QString, velocityCaption);
        // The unit system is given before the window opens, because the captions checked below
        // already depend on it.
        TestProgram program(units);
        CalculatorWindow *w = open();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Vuzarizo Rupture - Width, Radius, and Depth of Crater (Revision: 10.0.0)"));
        // k, the soil parameter and the two wall angles are filled from the start and belong to
        // the listed soil, "Very Dry Sand"; the first four inputs wait for the user.
        QCOMPARE(texts(w, 0, 7), QStringList({"", "", "", "", "1.301", "0.75", "60", "29"}));
        QCOMPARE(texts(w, 8, 14), NoResults);
        QCOMPARE(soilList(w)->objectName(), QStringLiteral("cboSoilType"));
        QCOMPARE(soilList(w)->currentText(), QStringLiteral("Very Dry Sand"));
        QCOMPARE(soilList(w)->count(), 5);
        QCOMPARE(w->caption(0)->text(), diameterCaption);
        QCOMPARE(w->caption(12)->text(), velocityCaption);
        QCOMPARE(w->caption(6)->text(), QString("Alpha 1 - Crater Wall Angle at Ground Level [") + QChar(0xB0) + "]");
        QCOMPARE(clearButton(w)->objectName(), QStringLiteral("Command4"));
        QCOMPARE(w->box(11)->parentWidget()->objectName(), QStringLiteral("Frame5"));
        QVERIFY(program.messages.messages.isEmpty());
    }

    // The method's worked examples, as the boxes show them.
    void workedExamples_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<bool>("nenMessage");
        // The first result is R for w = 0.75: 4.25 × 0.62 + 0.28 − 24.4375 × 0.07 = 1.2044, shown
        // as 1.204. The depth appears twice, in boxes 9 and 13.
        QTest::newRow("English 36 in") << "English" << englishCase
                                       << QStringList{"1.204", "15.04", "87.45", "80.53", "155.48", "15.04", "30.44"} << false;
        // The later pairs replace the diameter and cover of englishCase. Depth less cover follows
        // the diameter: 12.04 ft at 36 in becomes 1.34 ft at 4 in, and with 5 ft of cover that is
        // 6.34. Only box 11 lacks a solution; the other six results are still shown.
        QTest::newRow("English 4 in") << "English" << (englishCase + QStringList{"0=4", "2=5"})
                                      << QStringList{"1.204", "6.34", "36.87", "No Solution", "155.48", "6.34", "4.66"} << true;
        QTest::newRow("Metric 914.4 mm") << "Metric" << metricCase
                                         << QStringList{"1.204", "4.67", "27.19", "24.57", "47.39", "4.67", "9.54"} << false;
    }
    void workedExamples()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, results);
        QFETCH(bool, nenMessage);
        TestProgram program(units);
        CalculatorWindow *w = open();
        typePairs(w, inputs);
        w->calculateButton()->click();
        QCOMPARE(texts(w, 8, 14), results);
        // The count is checked as well as the text, so a good case must stay silent and the NEN
        // case must speak exactly once.
        QCOMPARE(program.messages.messages.size(), nenMessage ? 1 : 0);
        if (nenMessage) {
            QCOMPARE(program.messages.lastText(), NenMessage);
            QCOMPARE(program.messages.messages.last().icon, platform::Icon::Information);
            QCOMPARE(program.messages.messages.last().title, platform::applicationTitle());
        }
    }

    // R = (5 − w) 0.62 + 0.28 − (25 − w²) 0.07, accepted from 0.28 to 1.3 inclusive.
    // Heavy Clay: R = 0.28 exactly, d = 2.2 × 0.9144 + 0.9144 = 2.926 m = 9.60 ft.
    // w 4.5: R = 0.2575; w 0.5: R = 1.3375.
    void soilLimits_data()
    {
        QTest::addColumn<QString>("soil");
        QTest::addColumn<QString>("w");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("r");
        QTest::addColumn<QString>("depth");
        // With w = 5 both brackets of the formula are zero, which leaves R at exactly 0.28. The
        // row therefore fails if the lower limit ever stops being inclusive.
        QTest::newRow("Heavy Clay") << "Heavy Clay" << "" << "" << "0.280" << "9.60";
        QTest::newRow("w 4.5") << "" << "4.5" << LimitMessage + "R < 0.28. Furter calculations aborted!" << "" << "";
        QTest::newRow("w 0.5") << "" << "0.5" << LimitMessage + "R > 1.3. Furter calculations aborted!" << "" << "";
    }
    void soilLimits()
    {
        QFETCH(QString, soil);
        QFETCH(QString, w);
        QFETCH(QString, message);
        QFETCH(QString, r);
        QFETCH(QString, depth);
        TestProgram program;
        CalculatorWindow *win = open();
        typePairs(win, englishCase);
        // Fills all the results first, so the failing rows below prove that a refused R leaves no
        // old numbers behind.
        win->calculateButton()->click();
        // An empty soil or w in a row means the opening value is kept, so each row changes one
        // thing only.
        if (!soil.isEmpty())
            QVERIFY(userPick(soilList(win), soil));
        if (!w.isEmpty())
            win->box(5)->setText(w);
        win->calculateButton()->click();
        // On a refused R even R itself stays hidden: for w = 4.5 the 0.2575 appears nowhere, and
        // the row expects an empty box 8.
        QCOMPARE(win->box(8)->text(), r);
        QCOMPARE(win->box(9)->text(), depth);
        if (message.isEmpty()) {
            QVERIFY(program.messages.messages.isEmpty());
            // Box 10 comes after R and the depth, so text in it shows that the calculation went on
            // past the limit check.
            QVERIFY(!win->box(10)->text().isEmpty());
        } else {
            QCOMPARE(program.messages.lastText(), message);
            QCOMPARE(program.messages.messages.last().icon, platform::Icon::Exclamation);
            QCOMPARE(program.messages.messages.last().title, platform::applicationTitle());
            QCOMPARE(texts(win, 8, 14), NoResults);
        }
    }

    // A soil pick empties the results and writes its parameter and angles; boxes 0 to 4 stay.
    void soilPick_data()
    {
        QTest::addColumn<QString>("soil");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("Sand or Dry Mixed Soil") << "Sand or Dry Mixed Soil" << QStringList{"1.10", "65", "35"};
        QTest::newRow("Mixed Soil or Gravel") << "Mixed Soil or Gravel" << QStringList{"1.75", "70", "45"};
        QTest::newRow("Humid Mixed Soil, Clay or Rock") << "Humid Mixed Soil, Clay or Rock" << QStringList{"2.70", "75", "57"};
        QTest::newRow("Heavy Clay") << "Heavy Clay" << QStringList{"5.00", "80", "73"};
        // This soil is already the current one. Picking it again must still put 0.75 back over the
        // typed 1.3 and empty the results.
        QTest::newRow("Very Dry Sand") << "Very Dry Sand" << QStringList{"0.75", "60", "29"};
    }
    void soilPick()
    {
        QFETCH(QString, soil);
        QFETCH(QStringList, boxes);
        TestProgram program;
        CalculatorWindow *w = open();
        // Types a soil parameter that belongs to no soil in the list, so the value checked after
        // the pick can only have come from the pick.
        typePairs(w, englishCase + QStringList{"5=1.3"});
        w->calculateButton()->click();
        QVERIFY(!w->box(9)->text().isEmpty());
        QVERIFY(userPick(soilList(w), soil));
        QCOMPARE(texts(w, 0, 4), QStringList({"36", "1000", "3", "120", "1.301"}));
        QCOMPARE(texts(w, 5, 7), boxes);
        QCOMPARE(texts(w, 8, 14), NoResults);
    }

    // Walls the arc cannot meet within 15 km, and a flat wall: the out-of-range message, every
    // result empty.
    void faults_data()
    {
        QTest::addColumn<QStringList>("inputs");
        // Two pairs in one row are typed before a single Calculate, so the fault lies in the
        // combination of the angles.
        QTest::newRow("45 and 44 degrees") << QStringList{"6=45", "7=44"};
        QTest::newRow("flat wall") << QStringList{"6=0"};
        QTest::newRow("k = 1") << QStringList{"4=1"};
        QTest::newRow("deep cover over a small pipe") << QStringList{"0=1", "2=500"};
        // Outside the inputs' physical domains.
        QTest::newRow("zero diameter") << QStringList{"0=0"};
        // A gauge pressure of −20 psig is below −14.7, the point where the absolute pressure
        // reaches zero.
        QTest::newRow("pressure below the vacuum") << QStringList{"1=-20"};
        QTest::newRow("negative cover") << QStringList{"2=-3"};
        QTest::newRow("negative soil weight") << QStringList{"3=-120"};
        QTest::newRow("ground angle of 400") << QStringList{"6=400"};
        QTest::newRow("negative soil parameter") << QStringList{"5=-0.75"};
    }
    void faults()
    {
        QFETCH(QStringList, inputs);
        TestProgram program;
        CalculatorWindow *w = open();
        typePairs(w, englishCase);
        // This first run succeeds and fills boxes 8 to 14; without it the check for empty results
        // would pass on a window that had never calculated.
        w->calculateButton()->click();
        typePairs(w, inputs);
        w->calculateButton()->click();
        QCOMPARE(program.messages.lastText(), OutOfRangeMessage);
        QCOMPARE(texts(w, 8, 14), NoResults);
    }

    // Every input takes junk, blanks, 0, negatives and the extremes: the number check's beep,
    // a message or a result; never a crash, "inf" or "nan".
    void badInput_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("beep");
        // Eight boxes with three junk texts and four numbers make 56 rows. Box number and text
        // together keep the row names distinct.
        for (int box = 0; box <= 7; ++box) {
            for (const char *junk : {"abc", "", "   "})
                QTest::addRow("%d '%s'", box, junk) << box << junk << true;
            // These parse as numbers, so no beep is expected, but their outcome differs by box. A
            // soil parameter of 0, for instance, gives R = 3.1 + 0.28 − 1.75 = 1.63, above the 1.3
            // limit.
            for (const char *v : {"0", "-1", "1e308", "-1e308"})
                QTest::addRow("%d %s", box, v) << box << v << false;
        }
    }
    void badInput()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(bool, beep);
        TestProgram program;
        CalculatorWindow *w = open();
        typePairs(w, englishCase);
        w->calculateButton()->click();
        w->box(box)->setText(text);
        w->calculateButton()->click();
        const QStringList after = texts(w, 8, 14);
        for (const QString &t : after)
            QVERIFY2(!t.contains(QLatin1String("inf")) && !t.contains(QLatin1String("nan")), qPrintable(t));
        if (beep) {
            // The good first run must not beep, so the single beep belongs to the second
            // Calculate. The number check also empties the box it rejects.
            QCOMPARE(program.messages.beeps, 1);
            QCOMPARE(w->box(box)->text(), QString());
            // The text written was an edit: no earlier result stands beside it.
            QCOMPARE(after, QStringList(after.size(), QString()));
            // Junk is answered by the beep alone, with no message box as well.
            QVERIFY(program.messages.messages.isEmpty());
        } else if (program.messages.lastText() == OutOfRangeMessage) {
            QCOMPARE(after, NoResults);
        }
    }

    // Clear empties the pipe, pressure, cover, soil weight and results; k, the soil and its
    // parameters stay; the focus waits in the diameter.
    void clear()
    {
        TestProgram program;
        CalculatorWindow *w = open();
        // Qt reports a focus widget only within the active window, so without this the last check
        // could find none.
        QApplication::setActiveWindow(w->window());
        typePairs(w, englishCase + QStringList{"4=1.3", "5=1.2"});
        QVERIFY(userPick(soilList(w), QStringLiteral("Mixed Soil or Gravel")));
        // Typed after the pick because the pick overwrites box 5 with 1.75. The 1.7 found after
        // Clear shows that Clear neither empties the parameter nor reloads it from the soil.
        typePairs(w, {"5=1.7"});
        w->calculateButton()->click();
        clearButton(w)->click();
        QCOMPARE(texts(w, 0, 7), QStringList({"", "", "", "", "1.3", "1.7", "70", "45"}));
        QCOMPARE(texts(w, 8, 14), NoResults);
        QCOMPARE(soilList(w)->currentText(), QStringLiteral("Mixed Soil or Gravel"));
        // Focus can arrive through the event loop, so this retries instead of looking once. The
        // cast gives both sides the same type, which QCOMPARE requires.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->box(0)));
    }

    // The record holds the inputs as typed; the loader writes every stored digit back and
    // the soil pick, results empty.
    void saveAndReopen_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("soil");
        QTest::addColumn<QStringList>("restored");
        QTest::addColumn<QString>("store");
        QTest::newRow("English") << "English" << englishCase << ""
                                 << QStringList{"36.0", "1,000.0", "3.0", "120.0", "1.301", "0.75", "60.0", "29.0"}
                                 << "Reports.mdb";
        // Digits chosen to expose rounding: 323.86 and 6.895 must return in full. The cover comes
        // back as ".75" and the soil parameter as "0.75", since the boxes do not share one format.
        QTest::newRow("Metric") << "Metric" << QStringList{"0=323.86", "1=6.895", "2=0.75", "3=18.85"} << ""
                                << QStringList{"323.86", "6.895", ".75", "18.85", "1.301", "0.75", "60.0", "29.0"}
                                << "MReports.mdb";
        // The pick alone would write 1.10. Getting 1.30 back shows that restoring the soil does
        // not replace the stored parameter with the soil's own.
        QTest::newRow("typed soil") << "English" << (englishCase + QStringList{"5=1.3"}) << "Sand or Dry Mixed Soil"
                                    << QStringList{"36.0", "1,000.0", "3.0", "120.0", "1.301", "1.30", "65.0", "35.0"}
                                    << "Reports.mdb";
    }
    void saveAndReopen()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, inputs);
        QFETCH(QString, soil);
        QFETCH(QStringList, restored);
        QFETCH(QString, store);
        TestProgram program(units);
        CalculatorWindow *w = open();
        // The soil is picked before the boxes are typed; the other way round the pick would
        // overwrite the typed soil parameter.
        if (!soil.isEmpty())
            QVERIFY(userPick(soilList(w), soil));
        typePairs(w, inputs);
        w->calculateButton()->click();
        // Kept for the last line of the test, where the reopened project has to reproduce them.
        const QStringList results = texts(w, 8, 14);
        w->headerBox(0)->setText(QStringLiteral("Crossing 4"));
        w->headerBox(1)->setText(QStringLiteral("River"));
        w->saveButton()->click();
        // An empty last text means that neither Calculate nor Save had anything to report.
        QCOMPARE(program.messages.lastText(), QString());
        QCOMPARE(program.scalar(store, "SELECT form_id FROM projects_gas").toString(), Crater);
        QCOMPARE(program.scalar(store, "SELECT table_name FROM projects_gas").toString(), QStringLiteral("gas_vuzarizo_rupture"));
        // Closed before reopening, so that the boxes checked next are filled from the store and
        // not left over from typing.
        closeWindow(Crater);

        w = qobject_cast<CalculatorWindow *>(openProject(Crater, QStringLiteral("Crossing 4")));
        QVERIFY(w);
        QCOMPARE(texts(w, 0, 7), restored);
        QCOMPARE(texts(w, 8, 14), NoResults);
        QCOMPARE(soilList(w)->currentText(), soil.isEmpty() ? QStringLiteral("Very Dry Sand") : soil);
        // The selected project's name is empty again once the project has been loaded.
        QCOMPARE(testState().SelectedProjectName, QString());
        // Calculates from the restored texts, "1,000.0" with its comma included. Equal results
        // show that nothing that matters was lost on the way through the store.
        w->calculateButton()->click();
        QCOMPARE(texts(w, 8, 14), results);
    }

    // The results are required: none after an R-limit message, "No Solution" counts.
    void saveRequiresResults()
    {
        TestProgram program;
        CalculatorWindow *w = open();
        w->headerBox(0)->setText(QStringLiteral("Crossing 5"));
        w->headerBox(1)->setText(QStringLiteral("Road"));
        // w = 4.5 gives R = 0.2575, below the limit, so Calculate ends with a message and empty
        // results.
        typePairs(w, englishCase + QStringList{"5=4.5"});
        w->calculateButton()->click();
        // Drops the R-limit message, so the text read next can only come from Save.
        program.messages.clear();
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        typePairs(w, {"5=0.75", "0=4", "2=5"});
        w->calculateButton()->click();
        QCOMPARE(w->box(11)->text(), QStringLiteral("No Solution"));
        program.messages.clear();
        w->saveButton()->click();
        QVERIFY(program.messages.messages.isEmpty());
        // One row in all: the refused Save wrote nothing and the accepted one wrote a single
        // record.
        QCOMPARE(program.scalar("Reports.mdb", "SELECT count(*) FROM gas_vuzarizo_rupture").toInt(), 1);
    }

    void report()
    {
        TestProgram program;
        CalculatorWindow *w = open();
        // The 4 in case puts both a number and the "No Solution" text into the report's result
        // fields.
        typePairs(w, englishCase + QStringList{"0=4", "2=5"});
        w->calculateButton()->click();
        const report::Report r = FillCalculatorReport(*w);
        QCOMPARE(r.tag(), QStringLiteral("Vuzarizo Plexor - Vuzarizo Rupture - Width, Radius, and Depth of Crater "
                                         "(Revision: 10.0.0)"));
        QCOMPARE(itemText(r, "LabelTitle"), QStringLiteral("Natural Gas Vuzarizo Rupture Analysis"));
        QCOMPARE(itemText(r, "References"),
                 QStringLiteral("Reference: N.V. Nederalandse Gasunie Report TR/T 97.R.2515; NEN 3651; PRCI Report L51861"));
        QCOMPARE(itemText(r, "Label35"), QStringLiteral("Pipe Outside Diameter [in.]"));
        // Report fields count from 1 and boxes from 0: Field1 is box 0, Field12 is box 11 and
        // Field15 is box 14.
        QCOMPARE(itemText(r, "Field1"), QStringLiteral("4"));
        QCOMPARE(itemText(r, "Label50"), QStringLiteral("Soil Type: Very Dry Sand"));
        QCOMPARE(itemText(r, "Label51"), QStringLiteral("Gasunie Model:"));
        QCOMPARE(itemText(r, "Label52"), QStringLiteral("NEN 3651 Model:"));
        QCOMPARE(itemText(r, "Label53"), QStringLiteral("PRCI/Gasunie/Battelle Model:"));
        QCOMPARE(itemText(r, "Label46"), QStringLiteral("Radius of Crater [ft.]"));
        QCOMPARE(itemText(r, "Field12"), QStringLiteral("No Solution"));
        QCOMPARE(itemText(r, "Field15"), QStringLiteral("4.66"));
        QCOMPARE(itemText(r, "Label54"), QStringLiteral("Revision: 10.0.0"));
        // The soil line and the model captions stand alone: the numbered fields are 1 to 15.
        QStringList fields;
        for (const report::Item &i : r.layout().items)
            if (i.kind == report::ItemKind::Field && i.name.startsWith(QLatin1String("Field")))
                fields << i.name;
        // Sorted as text, so "Field10" to "Field15" come before "Field2"; the expected list
        // follows that order.
        fields.sort();
        QCOMPARE(fields, (QStringList{"Field1", "Field10", "Field11", "Field12", "Field13", "Field14", "Field15", "Field2",
                                      "Field3", "Field4", "Field5", "Field6", "Field7", "Field8", "Field9"}));
    }
};

// The class is declared in a source file, so its moc output has to be included below; without it
// the Q_OBJECT members would have no definition.
PLEXOR_TEST(TestCraterWindow)
#include "tst_crater_window.moc"
