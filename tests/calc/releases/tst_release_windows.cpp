// The small-hole and full-bore release windows as a user drives them: the worked examples
// of their methods as the boxes show them, the gas picker's picks and option pair, bad
// input, Save, the loaders and the reports.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QtTest>

#include "calc/common/window_components.h"
#include "calc/releases/release_windows.h"
#include "framework/calculator_report.h"
#include "framework/program_state.h"
#include "platform/report/report.h"
#include "tests/support/test_main.h"
#include "tests/support/project_round.h"
#include "tests/support/test_program.h"
#include "tests/support/report_items.h"

namespace {

// The form id does more than choose the window to open. Most tests compare with it to find where
// the results begin, and saveAndReopen expects the same string in the form_id column of the
// project list.
const QString SmallHole = QStringLiteral("frmAccidentalSmallHole");
const QString FullBore = QStringLiteral("frmAccidentalFullBore");
// The tests compare the message whole, so the space before the exclamation mark counts.
const QString OutOfRangeMessage = QStringLiteral("Input value(s) out of range !");

CalculatorWindow *open(const QString &formId) { return showCalculator(formId); }

GasPicker *gasPicker(const CalculatorWindow *w) { return gasPickerOf(*w); }

// The small hole's flowing condition ("Label6"); nullptr in the full-bore window.
QLabel *flowingCondition(const CalculatorWindow *w) { return w->resultLabel(12); }

// "index=text" pairs typed into the window's boxes.
void typeInto(CalculatorWindow *w, const QStringList &pairs)
{
    // Pairs are typed in list order, so a later pair for the same box replaces an earlier one. The
    // tests build variants that way: smallHoleCase + {"2=10"} writes 500 into box 2 and then 10,
    // and the window calculates with 10.
    for (const QString &p : pairs) {
        // The split is at the first equals sign: for "7=0.95" eq is 1, the index is 7 and the text
        // is "0.95". Whatever follows goes in as it stands, valid number or not.
        const qsizetype eq = p.indexOf(QLatin1Char('='));
        QLineEdit *box = w->textBox(p.left(eq).toInt());
        // A failed check returns from this helper and marks the test as failed, but the calling
        // test still carries on with its next statement.
        QVERIFY2(box, qPrintable(p));
        box->setText(p.mid(eq + 1));
    }
}

// Both ends are included, and from > to gives an empty list. Boxes run from 0 to 11 in both
// windows, so a range that ends at 11 takes in the last result.
QStringList texts(const CalculatorWindow *w, int from, int to)
{
    QStringList t;
    for (int i = from; i <= to; ++i)
        t << w->textBox(i)->text();
    return t;
}

// The gas is found by its full, case-sensitive name. setCurrentIndex signals a change only when
// the index really differs, so picking the gas already shown does nothing; picks() therefore moves
// to a different gas each time.
void pickGas(CalculatorWindow *w, const QString &gas)
{
    QComboBox *list = gasPicker(w)->gasList();
    list->setCurrentIndex(int(list->findText(gas)));
}

// The worked examples' inputs over the opening defaults.
const QStringList smallHoleCase{"2=500", "3=1", "7=0.95", "8=60"};
// Line pressure, pipe diameter and decay factor, the three inputs that open blank. The other five
// keep their opening defaults: 14.73 psia, 60 °F, a discharge coefficient of 0.8, M 17.4 and k
// 1.27.
const QStringList fullBoreCase{"2=1000", "3=24", "7=0.3"};

} // namespace

// Each test sets up its own TestProgram, opens a window, works it through its widgets and compares
// the text it shows. The small hole has inputs in boxes 0 to 8 and results in 9 to 11; the full
// bore has inputs in 0 to 7 and results in 8 to 11. The recurring 9 : 8 choices and the ranges
// ending at 11 rest on that layout, so a box added to either window moves them.
class TestReleaseWindows : public QObject {
    Q_OBJECT
private slots:
    // Either units system opens with the English captions and defaults: the calculation is
    // in customary units only, and natural gas shows 17.4 and 1.27.
    void opening_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("inputs");
        const QString smallTitle = QStringLiteral("Accidental Gas Release through a Small Hole in Vuzarizo (Revision: 15.0.0)");
        const QString fullTitle = QStringLiteral("Accidental Gas Release Full Bore Vuzarizo Rupture (Revision: 15.0.0)");
        // The blanks are the inputs with no default: line pressure (2), hole area (3),
        // compressibility (7) and release time (8). smallHoleCase fills exactly these four. The
        // length of the list also tells opening() where the results begin.
        const QStringList smallDefaults{"14.73", "60", "", "", "0.62", "17.4", "1.27", "", ""};
        const QStringList fullDefaults{"14.73", "60", "", "", "0.8", "17.4", "1.27", ""};
        QTest::newRow("small hole English") << SmallHole << "English" << smallTitle << smallDefaults;
        QTest::newRow("small hole Metric") << SmallHole << "Metric" << smallTitle << smallDefaults;
        QTest::newRow("full bore English") << FullBore << "English" << fullTitle << fullDefaults;
        QTest::newRow("full bore Metric") << FullBore << "Metric" << fullTitle << fullDefaults;
    }
    void opening()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QString, title);
        QFETCH(QStringList, inputs);
        // The units system is set here, before the window is opened, because the window has to
        // meet it while it is being built.
        TestProgram program(units);
        CalculatorWindow *w = open(formId);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), title);
        QCOMPARE(texts(w, 0, int(inputs.size()) - 1), inputs);
        // The rest of the twelve boxes must be blank: 12 - 9 = 3 for the small hole, 12 - 8 = 4
        // for the full bore. Qt counts a null and an empty string as equal, so QString() matches a
        // blank box.
        QCOMPARE(texts(w, int(inputs.size()), 11), QStringList(12 - inputs.size(), QString()));
        GasPicker *p = gasPicker(w);
        QCOMPARE(p->gasList()->objectName(), QStringLiteral("cboGas"));
        QCOMPARE(p->gasList()->count(), 28);
        QCOMPARE(p->gasList()->itemText(0), QStringLiteral("Air"));
        QCOMPARE(p->gasList()->currentText(), QStringLiteral("Natural Gas"));
        // k 1.27: e = 1.27 / 0.27 = 4.7037, r = (2 / 2.27)^4.7037 = 0.5512.
        QCOMPARE(p->molecularWeightText()->text(), QStringLiteral("17.4"));
        QCOMPARE(p->heatRatioText()->text(), QStringLiteral("1.27"));
        QCOMPARE(p->criticalRatioText()->text(), QStringLiteral("0.551"));
        QVERIFY(p->molecularWeightOption()->isChecked());
        QCOMPARE(p->molecularWeightOption()->objectName(), QStringLiteral("Option3"));
        QCOMPARE(p->gravityOption()->objectName(), QStringLiteral("Option4"));
        // It is not enough that the picture's label exists. A picture that failed to load leaves a
        // null pixmap, and that is what this catches.
        QVERIFY(!w->findChild<QLabel *>(QStringLiteral("Image2"))->pixmap().isNull());
        QCOMPARE(w->caption(0)->text(), QStringLiteral("Atmospheric Pressure [psia]"));
        QCOMPARE(w->caption(0)->objectName(), QStringLiteral("Label4(0)"));
        QCOMPARE(w->box(0)->objectName(), QStringLiteral("Text4(0)"));
        // The degree sign is given by its code point, so the comparison does not depend on how the
        // source file is encoded.
        QCOMPARE(w->caption(1)->text(), QString("Gas Temperature [") + QChar(0xB0) + "F]");
        QCOMPARE(w->caption(5)->text(), QStringLiteral("Molecular Weight of Gas"));
        // The expected date is a literal, so this holds only while the test program supplies a
        // fixed date and the window does not read the clock.
        QCOMPARE(w->headerBox(2)->text(), QStringLiteral("12/5/2026"));
        if (formId == SmallHole) {
            QCOMPARE(flowingCondition(w)->objectName(), QStringLiteral("Label6"));
            QCOMPARE(flowingCondition(w)->text(), QString());
            // Index and name part company here: caption 10 carries the number 11 in its object
            // name, while caption 0 above carries 0. Code that looks up a caption by name cannot
            // take the index for the number.
            QCOMPARE(w->caption(10)->objectName(), QStringLiteral("Label4(11)"));
        }
        QVERIFY(program.messages.messages.isEmpty());
    }

    // The published worked examples of the two methods, as the boxes show them.
    void workedExamples_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<bool>("gravity");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QString>("condition");
        // The pressure ratio is (500 + 14.73) / 14.73 = 34.9, far above the critical 1.81, so the
        // flow is choked. The volume follows from the rate: 7,480.4 SCFM × 60 min / 1000 = 448.8
        // MSCF.
        QTest::newRow("small hole 500 psig") << SmallHole << "English" << false << smallHoleCase
                                             << QStringList{"1.81", "7,480.4", "448.8"} << "Sonic - Choked Flow";
        // The added pair overrides the 500 psig of the base case. The ratio is 24.73 / 14.73 =
        // 1.68, below 1.81, so the flow is subsonic, and 357.7 × 60 / 1000 = 21.5 MSCF.
        QTest::newRow("small hole 10 psig") << SmallHole << "English" << false << (smallHoleCase + QStringList{"2=10"})
                                            << QStringList{"1.81", "357.7", "21.5"} << "Subsonic Flow";
        // No pressure above the atmosphere: pressure ratio 1, nothing flows.
        QTest::newRow("small hole 0 psig") << SmallHole << "English" << false << (smallHoleCase + QStringList{"2=0"})
                                           << QStringList{"1.81", ".0", ".0"} << "Subsonic Flow";
        // Under Metric the window computes as under English.
        QTest::newRow("small hole Metric") << SmallHole << "Metric" << false << smallHoleCase
                                           << QStringList{"1.81", "7,480.4", "448.8"} << "Sonic - Choked Flow";
        // The effective rate is the peak times the decay factor, doubled for the two ends of the
        // break: 8,397,947 × 0.3 × 2 = 5,038,768. The next row works the same way: 1,064,982 ×
        // 0.25 × 2 = 532,491.
        QTest::newRow("full bore 1000 psig 24 in") << FullBore << "English" << false << fullBoreCase
                                                   << QStringList{"0.746", "1,373", "8,397,947", "5,038,768"} << "";
        QTest::newRow("full bore 500 psig 12 in")
            << FullBore << "English" << false << QStringList{"2=500", "3=12", "7=0.25"}
            << QStringList{"0.746", "1,373", "1,064,982", "532,491"} << "";
        // The gravity 0.6 is M = 28.964 × 0.6 = 17.3784.
        QTest::newRow("full bore gravity 0.6") << FullBore << "English" << true << (fullBoreCase + QStringList{"5=0.6"})
                                               << QStringList{"0.746", "1,374", "8,403,164", "5,041,898"} << "";
        // As for the small hole, the Metric setting changes neither the inputs nor the results:
        // the row repeats the English figures.
        QTest::newRow("full bore Metric") << FullBore << "Metric" << false << fullBoreCase
                                          << QStringList{"0.746", "1,373", "8,397,947", "5,038,768"} << "";
    }
    // What no release has: a hole of no area, an opening that passes nothing (a discharge
    // coefficient of 0, or above the ideal flow's 1), a rate that never decays. The message,
    // and no result beside it.
    void releasesThatCannotBe_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QStringList>("inputs");
        QTest::newRow("small hole of no area") << SmallHole << (smallHoleCase + QStringList{"3=0"});
        QTest::newRow("small hole Cd 0") << SmallHole << (smallHoleCase + QStringList{"4=0"});
        QTest::newRow("small hole Cd 1.01") << SmallHole << (smallHoleCase + QStringList{"4=1.01"});
        QTest::newRow("full bore Cd 0") << FullBore << (fullBoreCase + QStringList{"4=0"});
        // This refusal belongs to the window. fullBoreRelease itself accepts a decay factor of 0
        // and returns an effective rate of 0, as its own test shows, so moving the check into the
        // formula would break that test.
        QTest::newRow("full bore decay factor 0") << FullBore << (fullBoreCase + QStringList{"7=0"});
    }
    void releasesThatCannotBe()
    {
        QFETCH(QString, formId);
        QFETCH(QStringList, inputs);
        TestProgram program;
        CalculatorWindow *w = open(formId);
        typeInto(w, inputs);
        w->calculateButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
        // Joining the result boxes gives an empty string only if each of them is blank, so a
        // single value left beside the message fails the test.
        QCOMPARE(texts(w, formId == SmallHole ? 9 : 8, 11).join(QString()), QString());
    }

    void workedExamples()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(bool, gravity);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, results);
        QFETCH(QString, condition);
        TestProgram program(units);
        CalculatorWindow *w = open(formId);
        // The option has to be chosen before the typing: switching to gravity empties box 5, so a
        // 0.6 typed first would be lost.
        if (gravity)
            gasPicker(w)->gravityOption()->click();
        typeInto(w, inputs);
        w->calculateButton()->click();
        // The number of expected results gives the first box to read: three start at 12 - 3 = 9,
        // four at 12 - 4 = 8.
        QCOMPARE(texts(w, 12 - int(results.size()), 11), results);
        if (flowingCondition(w))
            QCOMPARE(flowingCondition(w)->text(), condition);
        QVERIFY(program.messages.messages.isEmpty());
    }

    // rc = 1.135^(1.27/0.27) = 1.8142: the hole chokes from 14.73 × 0.8142 = 11.9931 psig up,
    // and the rate runs on across that point (about 388.4 SCFM through 1 in²).
    void smallHoleChokingPoint_data()
    {
        QTest::addColumn<QString>("pressure");
        QTest::addColumn<QString>("condition");
        // The two pressures lie 0.0001 psi either side of the choking point at 11.9931 psig. Fewer
        // decimals would put both on the same side, and the change of regime would go untested.
        QTest::newRow("11.9930") << "11.9930" << "Subsonic Flow";
        QTest::newRow("11.9932") << "11.9932" << "Sonic - Choked Flow";
    }
    void smallHoleChokingPoint()
    {
        QFETCH(QString, pressure);
        QFETCH(QString, condition);
        TestProgram program;
        CalculatorWindow *w = open(SmallHole);
        typeInto(w, smallHoleCase + QStringList{"2=" + pressure});
        w->calculateButton()->click();
        QCOMPARE(flowingCondition(w)->text(), condition);
        // Both rows expect the same figure. The caption flips between them but the rate must not
        // jump, which it would if the sonic and subsonic equations did not meet at the critical
        // ratio.
        QCOMPARE(w->box(10)->text(), QStringLiteral("388.4"));
    }

    // A pick copies the table's M and k into boxes 5 and 6 under the molecular-weight
    // option; under the gravity option box 5 is emptied for a typed gravity.
    // Air: k 1.403, e = 1.403/0.403 = 3.4814, r = (2/2.403)^3.4814 = 0.5278.
    void picks()
    {
        TestProgram program;
        CalculatorWindow *w = open(SmallHole);
        GasPicker *p = gasPicker(w);
        typeInto(w, smallHoleCase);
        // Results must be on show before the pick. Without this calculation the boxes would be
        // blank anyway, and the checks that the pick clears them would prove nothing.
        w->calculateButton()->click();
        QVERIFY(!w->box(10)->text().isEmpty());

        pickGas(w, QStringLiteral("Air"));
        QCOMPARE(QStringList({p->molecularWeightText()->text(), p->heatRatioText()->text(), p->criticalRatioText()->text()}),
                 QStringList({"28.964", "1.403", "0.528"}));
        QCOMPARE(texts(w, 5, 6), QStringList({"28.964", "1.403"}));
        QCOMPARE(w->caption(5)->text(), QStringLiteral("Molecular Weight of Gas"));
        // The gas the results were computed for is gone: so are the results.
        QCOMPARE(texts(w, 9, 11), QStringList({"", "", ""}));
        QCOMPARE(flowingCondition(w)->text(), QString());

        // The pick has just emptied the results, so they are computed again here. The blank box 9
        // below can then be put down to the change of option.
        w->calculateButton()->click();
        p->gravityOption()->click();
        QCOMPARE(w->caption(5)->text(), QStringLiteral("Specific Gravity of Gas"));
        QCOMPARE(w->box(5)->text(), QString());
        QCOMPARE(w->box(9)->text(), QString());
        // Under the gravity option a pick still brings its k, here 1.13, but leaves box 5 blank,
        // so a molecular weight never lands in a box captioned as a gravity.
        pickGas(w, QStringLiteral("Propane"));
        QCOMPARE(texts(w, 5, 6), QStringList({"", "1.13"}));
        QCOMPARE(w->caption(5)->text(), QStringLiteral("Specific Gravity of Gas"));
        // Back to the molecular weight with propane shown: the box waits for the next pick.
        p->molecularWeightOption()->click();
        QCOMPARE(w->caption(5)->text(), QStringLiteral("Molecular Weight of Gas"));
        QCOMPARE(w->box(5)->text(), QString());
        // With the molecular weight option on again, this pick fills box 5. Going to gravity and
        // back with natural gas shown then restores 17.4, whereas the same return with propane
        // shown left the box empty.
        pickGas(w, QStringLiteral("Natural Gas"));
        p->gravityOption()->click();
        p->molecularWeightOption()->click();
        QCOMPARE(w->box(5)->text(), QStringLiteral("17.4"));
        QVERIFY(program.messages.messages.isEmpty());
    }

    // The reference table as found: a name with no row gives 0 and 0 (ratio 1, which
    // "##0.###" writes with its bare separator, "1."); two rows of
    // a name, the last one read; an empty cell or a missing file, one message naming the
    // file and no box changed.
    void gasTableFaults_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("boxes");    // 5 and 6 after picking Air
        QTest::addColumn<QStringList>("picker");   // Text1 to Text3
        QTest::addColumn<bool>("message");
        // With k 0 the exponent is 0 / (0 - 1) = 0, and (2 / 1)^0 = 1 is the ratio expected here.
        // A missing row is therefore not an error: it gives zeros and no message.
        QTest::newRow("no row") << "DELETE FROM Gas_Flow_Constant WHERE Gas_Or_Vapor = 'Air'" << QStringList{"0", "0"}
                                << QStringList{"0", "0", "1."} << false;
        // Both k 1.4 and the table's own 1.403 show a ratio of 0.528, so the ratio cannot tell
        // which row was read. The 29 and 1.4 in the other two boxes can.
        QTest::newRow("two rows") << "INSERT INTO Gas_Flow_Constant (Gas_Or_Vapor, Mol_Wt, Cp_Cv) VALUES ('Air', 29, 1.4)"
                                  << QStringList{"29", "1.4"} << QStringList{"29", "1.4", "0.528"} << false;
        // A cell that cannot be read leaves the previous gas's values in place, both in boxes 5
        // and 6 and in the picker, so M and k never come from two different gases.
        QTest::newRow("empty cell") << "UPDATE Gas_Flow_Constant SET Mol_Wt = NULL WHERE Gas_Or_Vapor = 'Air'"
                                    << QStringList{"17.4", "1.27"} << QStringList{"17.4", "1.27", "0.551"} << true;
        QTest::newRow("text cell") << "UPDATE Gas_Flow_Constant SET Cp_Cv = 'n/a' WHERE Gas_Or_Vapor = 'Air'"
                                   << QStringList{"17.4", "1.27"} << QStringList{"17.4", "1.27", "0.551"} << true;
        QTest::newRow("no table") << "DROP TABLE Gas_Flow_Constant" << QStringList{"17.4", "1.27"}
                                  << QStringList{"", "", ""} << true;
    }
    void gasTableFaults()
    {
        QFETCH(QString, sql);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, picker);
        QFETCH(bool, message);
        TestProgram program;
        // The table is dropped before the window opens, to test opening without it. The other
        // changes are made afterwards, so their expected values can appear only if a pick reads
        // the table again instead of keeping what was there at opening.
        const bool beforeOpening = sql.startsWith(QLatin1String("DROP"));
        if (beforeOpening)
            program.execute(QStringLiteral("Plexor.mdb"), sql);
        CalculatorWindow *w = open(FullBore);
        QCOMPARE(program.messages.messages.size(), beforeOpening ? 1 : 0);
        // With the table gone, opening has already raised one message. Clearing it lets the count
        // below measure the pick alone.
        program.messages.clear();
        if (!beforeOpening)
            program.execute(QStringLiteral("Plexor.mdb"), sql);
        pickGas(w, QStringLiteral("Air"));
        QCOMPARE(texts(w, 5, 6), boxes);
        GasPicker *p = gasPicker(w);
        QCOMPARE(QStringList({p->molecularWeightText()->text(), p->heatRatioText()->text(), p->criticalRatioText()->text()}),
                 picker);
        QCOMPARE(program.messages.messages.size(), message ? 1 : 0);
        if (message) {
            QVERIFY(program.messages.lastText().contains(QStringLiteral("Plexor.mdb")));
            QCOMPARE(program.messages.messages.last().title, QStringLiteral("Vuzarizo Plexor"));
        }
    }

    void missingReferenceDatabase()
    {
        TestProgram program;
        QFile::remove(program.path("Plexor.mdb"));
        CalculatorWindow *w = open(SmallHole);
        QCOMPARE(program.messages.messages.size(), 1);
        QVERIFY(program.messages.lastText().contains(QStringLiteral("Plexor.mdb")));
        // The opening M and k are there without the reference file, and the calculation below
        // gives its usual 7,480.4. The file is needed for picking gases, not for the formulas.
        QCOMPARE(texts(w, 5, 6), QStringList({"17.4", "1.27"}));
        typeInto(w, smallHoleCase);
        w->calculateButton()->click();
        QCOMPARE(w->box(10)->text(), QStringLiteral("7,480.4"));
    }

    // Every box takes junk, blanks, 0, negatives and the extremes: the number check's beep,
    // the out-of-range message or a result, never a crash, "inf" or "nan".
    void badInput_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("outcome"); // "beep", "out of range" or "" (either)
        for (const QString &form : {SmallHole, FullBore}) {
            const int inputs = form == SmallHole ? 9 : 8;
            const char *name = form == SmallHole ? "small" : "full";
            for (int box = 0; box < inputs; ++box) {
                // Text that is not a number, an empty box and a box of spaces must all end the
                // same way: one beep, the box emptied and no results.
                for (const char *junk : {"abc", "", "   "})
                    QTest::addRow("%s %d '%s'", name, box, junk) << form << box << junk << "beep";
                // 1e308 is a valid double close to the upper limit of about 1.8e308, so one
                // multiplication can overflow to infinity. Some boxes can absorb it and others
                // cannot, hence no fixed outcome. The negative of it, next, must be refused in
                // each box.
                QTest::addRow("%s %d huge", name, box) << form << box << "1e308" << "";
                QTest::addRow("%s %d -huge", name, box) << form << box << "-1e308" << "out of range";
                QTest::addRow("%s %d zero", name, box) << form << box << "0" << "";
                QTest::addRow("%s %d negative", name, box) << form << box << "-1" << "";
            }
        }
        // What each window makes of them, where it is the same for every box:
        // k = 1 divides by zero, a line pressure below the atmosphere has no outflow.
        QTest::newRow("small k = 1") << SmallHole << 6 << "1" << "out of range";
        QTest::newRow("small below atmosphere") << SmallHole << 2 << "-20" << "out of range";
        QTest::newRow("full k = 1") << FullBore << 6 << "1" << "out of range";
        QTest::newRow("full below atmosphere") << FullBore << 2 << "-20" << "out of range";
        // Outside the inputs' physical domains.
        QTest::newRow("full zero diameter") << FullBore << 3 << "0" << "out of range";
        // -500 °F lies below absolute zero, which is -459.67 °F.
        QTest::newRow("small below absolute zero") << SmallHole << 1 << "-500" << "out of range";
        QTest::newRow("small negative area") << SmallHole << 3 << "-1" << "out of range";
        QTest::newRow("small discharge coefficient 1.5") << SmallHole << 4 << "1.5" << "out of range";
        QTest::newRow("small negative compressibility") << SmallHole << 7 << "-0.95" << "out of range";
        QTest::newRow("full decay factor 1.5") << FullBore << 7 << "1.5" << "out of range";
        // 7,480.4 SCFM for 1e15 minutes lose 7.48e15 MSCF: past what a box can show.
        QTest::newRow("small 1e15 minutes") << SmallHole << 8 << "1e15" << "out of range";
    }
    void badInput()
    {
        QFETCH(QString, formId);
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(QString, outcome);
        TestProgram program;
        CalculatorWindow *w = open(formId);
        typeInto(w, formId == SmallHole ? smallHoleCase : fullBoreCase);
        // A good calculation comes first, so that results are on show when the bad value arrives.
        // The blank results expected later then prove that they were cleared, not merely that none
        // were written.
        w->calculateButton()->click();
        const int firstResult = formId == SmallHole ? 9 : 8;
        w->box(box)->setText(text);
        w->calculateButton()->click();
        const QStringList after = texts(w, firstResult, 11);
        for (const QString &t : after)
            QVERIFY2(!t.contains(QLatin1String("inf")) && !t.contains(QLatin1String("nan")), qPrintable(t));
        if (outcome == QLatin1String("beep")) {
            // Exactly one beep for the whole test: the good calculation before it must have made
            // none, and the check stops at the faulty box.
            QCOMPARE(program.messages.beeps, 1);
            QCOMPARE(w->box(box)->text(), QString());
            // The text written was an edit: no earlier result stands beside it.
            QCOMPARE(after, QStringList(after.size(), QString()));
        } else if (outcome == QLatin1String("out of range")) {
            QCOMPARE(program.messages.lastText(), OutOfRangeMessage);
            QCOMPARE(after, QStringList(after.size(), QString()));
        } else {
            // Either the out-of-range message or a finite result; which one is the physics of the box.
            QVERIFY(program.messages.messages.isEmpty() || program.messages.lastText() == OutOfRangeMessage);
        }
    }

    // Saved inputs come back with the loader's masks, every digit kept; the option with its
    // caption; results and the flowing condition empty, never recalculated.
    void saveAndReopen_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<bool>("gravity");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("restored");
        QTest::addColumn<QString>("store");
        // The restored text differs from what was typed, since each box has its own loading mask:
        // an area typed as 1 returns as 1.000 and a time of 60 as 60.0.
        QTest::newRow("small hole") << SmallHole << "English" << false << smallHoleCase
                                    << QStringList{"14.73", "60.0", "500.0", "1.000", "0.62", "17.400", "1.27", "0.95", "60.0"}
                                    << "Reports.mdb";
        QTest::newRow("small hole gravity") << SmallHole << "English" << true << (smallHoleCase + QStringList{"5=0.6"})
                                            << QStringList{"14.73", "60.0", "500.0", "1.000", "0.62", "0.600", "1.27",
                                                           "0.95", "60.0"}
                                            << "Reports.mdb";
        // The units system decides which store receives the project, here MReports.mdb. The
        // numbers saved are the same as under English.
        QTest::newRow("small hole Metric") << SmallHole << "Metric" << false << smallHoleCase
                                           << QStringList{"14.73", "60.0", "500.0", "1.000", "0.62", "17.400", "1.27",
                                                          "0.95", "60.0"}
                                           << "MReports.mdb";
        QTest::newRow("full bore") << FullBore << "English" << false << fullBoreCase
                                   << QStringList{"14.73", "60.0", "1,000.0", "24.0", "0.80", "17.400", "1.27", "0.30"}
                                   << "Reports.mdb";
        QTest::newRow("full bore gravity Metric") << FullBore << "Metric" << true << (fullBoreCase + QStringList{"5=0.6"})
                                                  << QStringList{"14.73", "60.0", "1,000.0", "24.0", "0.80", "0.600", "1.27",
                                                                 "0.30"}
                                                  << "MReports.mdb";
    }
    void saveAndReopen()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(bool, gravity);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, restored);
        QFETCH(QString, store);
        TestProgram program(units);
        CalculatorWindow *w = open(formId);
        if (gravity)
            gasPicker(w)->gravityOption()->click();
        typeInto(w, inputs);
        w->calculateButton()->click();
        // Read before saving, these are what the reopened project must reproduce at the end of the
        // test. The length of the restored list, 9 or 8, is also the index of the first result
        // box.
        const QStringList results = texts(w, int(restored.size()), 11);
        fillHeader(w, QStringLiteral("Line 7"), QStringLiteral("MP 12.4"), QStringLiteral("third-party damage"));
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), QString());
        const QString table =
            formId == SmallHole ? QStringLiteral("accidental_release_small_hole") : QStringLiteral("accidental_release_full_bore");
        // The column holds 0 when the gravity option is chosen and 1 for the molecular weight.
        // Existing projects depend on this coding, so reading it the other way round would swap
        // the option on reopening.
        QCOMPARE(program.scalar(store, "SELECT option_specific_gravity FROM " + table).toInt(), gravity ? 0 : 1);
        QCOMPARE(program.scalar(store, "SELECT atmospheric_pressure FROM " + table).toDouble(), 14.73);
        // The column takes whatever box 5 holds, 17.4 as a molecular weight or 0.6 as a gravity.
        // The number has no meaning without the option stored beside it.
        QCOMPARE(program.scalar(store, "SELECT specific_gravity FROM " + table).toDouble(), gravity ? 0.6 : 17.4);
        QCOMPARE(program.scalar(store, "SELECT form_id FROM projects_gas").toString(), formId);
        QCOMPARE(program.scalar(store, "SELECT table_name FROM projects_gas").toString(), table);
        // The window is closed so that the project has to come back from the store, not from boxes
        // still on screen. The old pointer must not be used after this; w is assigned again below.
        closeWindow(formId);

        w = openProject(formId, QStringLiteral("Line 7"));
        QVERIFY(w);
        QCOMPARE(testState().SelectedProjectName, QString());
        QCOMPARE(w->headerBox(0)->text(), QStringLiteral("Line 7"));
        QCOMPARE(w->headerBox(2)->text(), QStringLiteral("12/5/2026"));
        QCOMPARE(w->notesText(), QStringLiteral("third-party damage"));
        QCOMPARE(texts(w, 0, int(restored.size()) - 1), restored);
        QCOMPARE(texts(w, int(restored.size()), 11), QStringList(12 - restored.size(), QString()));
        QCOMPARE(gasPicker(w)->gravityOption()->isChecked(), gravity);
        QCOMPARE(w->caption(5)->text(), gravity ? QStringLiteral("Specific Gravity of Gas") : QStringLiteral("Molecular Weight of Gas"));
        QCOMPARE(gasPicker(w)->gasList()->currentText(), QStringLiteral("Natural Gas"));
        // The reopened project computes what it computed before.
        w->calculateButton()->click();
        // The recalculation works from the loader's text, so the window must read its own masks
        // back: the full bore's line pressure is now "1,000.0", and its comma must not stop the
        // number check or change the value.
        QCOMPARE(texts(w, int(restored.size()), 11), results);
        QVERIFY(program.messages.messages.isEmpty());
    }

    // A project reopened into the open window: the earlier results and flowing condition go.
    void reopenIntoOpenWindow()
    {
        TestProgram program;
        CalculatorWindow *w = open(SmallHole);
        typeInto(w, smallHoleCase);
        fillHeader(w, QStringLiteral("Line 8"));
        w->saveButton()->click();
        gasPicker(w)->gravityOption()->click();
        // Box 5, box 2 and the option now differ from the saved project, and a result is computed
        // next. Each of them must be overwritten or cleared by the reopening, so one that the
        // loader skipped would show.
        typeInto(w, {"5=0.7", "2=10"});
        w->calculateButton()->click();
        QCOMPARE(flowingCondition(w)->text(), QStringLiteral("Subsonic Flow"));
        // The same pointer comes back: the project is loaded into the window already open, not
        // into a second one.
        QCOMPARE(openProject(SmallHole, QStringLiteral("Line 8")), w);
        QCOMPARE(w->box(2)->text(), QStringLiteral("500.0"));
        QCOMPARE(w->box(5)->text(), QStringLiteral("17.400"));
        QVERIFY(gasPicker(w)->molecularWeightOption()->isChecked());
        QCOMPARE(w->caption(5)->text(), QStringLiteral("Molecular Weight of Gas"));
        QCOMPARE(texts(w, 9, 11), QStringList({"", "", ""}));
        QCOMPARE(flowingCondition(w)->text(), QString());
    }

    void saveRequires_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<int>("emptied");
        QTest::addColumn<QString>("message");
        // An index of -1 stands for the project name, which is in the header and not among the
        // numbered boxes. The trailing spaces belong to the message and are compared too.
        QTest::newRow("small hole name") << SmallHole << -1
                                         << "Please first complete project details. Project name and location are required.    ";
        QTest::newRow("small hole time") << SmallHole << 8 << "Please first complete calculation procedure. ";
        QTest::newRow("full bore decay") << FullBore << 7 << "Please first complete calculation procedure. ";
        QTest::newRow("full bore junk") << FullBore << 3 << "Please first complete calculation procedure. ";
    }
    void saveRequires()
    {
        QFETCH(QString, formId);
        QFETCH(int, emptied);
        QFETCH(QString, message);
        TestProgram program;
        CalculatorWindow *w = open(formId);
        typeInto(w, formId == SmallHole ? smallHoleCase : fullBoreCase);
        fillHeader(w, QStringLiteral("Line 9"));
        // The header and inputs were complete up to here, so what this step spoils is the sole
        // reason for the refusal. Box 3 gets "24 in" instead of being cleared: text that is not a
        // plain number must stop a save just as a blank does.
        if (emptied < 0)
            w->headerBox(0)->clear();
        else if (emptied == 3)
            w->box(3)->setText(QStringLiteral("24 in"));
        else
            w->box(emptied)->clear();
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), message);
        QCOMPARE(program.messages.beeps, 1);
        QCOMPARE(program.scalar("Reports.mdb", "SELECT count(*) FROM projects_gas").toInt(), 0);
    }

    // A store that is missing, or lacks the calculator's table: one message naming the
    // file, no list row without its calculator row, the window unchanged.
    void storeFaults_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("sql");
        QTest::newRow("small hole, no store") << SmallHole << "";
        QTest::newRow("small hole, no table") << SmallHole << "DROP TABLE accidental_release_small_hole";
        QTest::newRow("full bore, no table") << FullBore << "DROP TABLE accidental_release_full_bore";
    }
    void storeFaults()
    {
        QFETCH(QString, formId);
        QFETCH(QString, sql);
        TestProgram program;
        // An empty statement stands for a store that is not there at all: the file is deleted
        // instead of changed.
        if (sql.isEmpty())
            QFile::remove(program.path("Reports.mdb"));
        else
            program.execute(QStringLiteral("Reports.mdb"), sql);
        CalculatorWindow *w = open(formId);
        const QStringList inputs = formId == SmallHole ? smallHoleCase : fullBoreCase;
        typeInto(w, inputs);
        w->calculateButton()->click();
        // The copy covers inputs and results alike, because a failed save must leave both as they
        // were.
        const QStringList shown = texts(w, 0, 11);
        fillHeader(w, QStringLiteral("Line 11"));
        w->saveButton()->click();
        QCOMPARE(program.messages.messages.size(), 1);
        QVERIFY(program.messages.lastText().contains(QStringLiteral("Reports.mdb")));
        QCOMPARE(program.messages.messages.last().title, QStringLiteral("Vuzarizo Plexor"));
        QCOMPARE(texts(w, 0, 11), shown);
        if (sql.isEmpty())
            QVERIFY(!QFile::exists(program.path("Reports.mdb")));
        else
            QCOMPARE(program.scalar("Reports.mdb", "SELECT count(*) FROM projects_gas").toInt(), 0);
    }

    // Results are not required: a project saves before any calculation.
    void saveBeforeCalculating()
    {
        TestProgram program;
        CalculatorWindow *w = open(FullBore);
        typeInto(w, fullBoreCase);
        fillHeader(w, QStringLiteral("Line 10"));
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), QString());
        QCOMPARE(program.scalar("Reports.mdb", "SELECT decay_factor FROM accidental_release_full_bore").toDouble(), 0.3);
    }

    // The report prints the captions and values as the window shows them, the flowing
    // condition under its caption, and box 5 under the caption of the option chosen.
    void reports()
    {
        TestProgram program;
        CalculatorWindow *small = open(SmallHole);
        typeInto(small, smallHoleCase);
        small->calculateButton()->click();
        report::Report r = FillCalculatorReport(*small);
        QCOMPARE(r.tag(), QStringLiteral("Vuzarizo Plexor - Accidental Gas Release through a Small Hole in Vuzarizo "
                                         "(Revision: 15.0.0)"));
        // The heading drops the revision that the window title and the report's tag carry; the
        // revision has a line of its own, checked last for this window.
        QCOMPARE(itemText(r, "LabelTitle"), QStringLiteral("Accidental Gas Release through a Small Hole in Vuzarizo"));
        QCOMPARE(itemText(r, "References"),
                 QStringLiteral("Reference: Handbook of Chemical Hazard Analysis Procedures, US FEMA, DOT, EPA"));
        QCOMPARE(itemText(r, "Label35"), QStringLiteral("Atmospheric Pressure [psia]"));
        QCOMPARE(itemText(r, "Field1"), QStringLiteral("14.73"));
        QCOMPARE(itemText(r, "Label43"), QStringLiteral("Release Time [minutes]"));
        QCOMPARE(itemText(r, "Field9"), QStringLiteral("60"));
        QCOMPARE(itemText(r, "Label45"), QStringLiteral("Flowing Conditions:"));
        // The flowing condition takes Field11, which pushes the values after it along by one: box
        // 8 prints in Field9, but box 10 in Field12 and box 11 in Field13.
        QCOMPARE(itemText(r, "Field11"), QStringLiteral("Sonic - Choked Flow"));
        QCOMPARE(itemText(r, "Label46"), QStringLiteral("Gas Discharge Flowrate [SCFM]"));
        QCOMPARE(itemText(r, "Field12"), QStringLiteral("7,480.4"));
        QCOMPARE(itemText(r, "Field13"), QStringLiteral("448.8"));
        QCOMPARE(itemText(r, "Label48"), QStringLiteral("Revision: 15.0.0"));

        CalculatorWindow *full = open(FullBore);
        gasPicker(full)->gravityOption()->click();
        typeInto(full, fullBoreCase + QStringList{"5=0.6"});
        // Nothing has been calculated in this window. The report copies what is on show and does
        // not compute, so the inputs print and Field9, the flow factor, stays blank.
        r = FillCalculatorReport(*full);
        QCOMPARE(itemText(r, "References"),
                 QStringLiteral("Reference: US DOT, PHMSA, OPS: Final Reports TTO Nr.13 and TTO Nr.14"));
        QCOMPARE(itemText(r, "Label40"), QStringLiteral("Specific Gravity of Gas"));
        QCOMPARE(itemText(r, "Field6"), QStringLiteral("0.6"));
        QCOMPARE(itemText(r, "Label43"), QStringLiteral("Flow Factor"));
        QCOMPARE(itemText(r, "Field9"), QString());
        QCOMPARE(itemText(r, "Label46"), QStringLiteral("Effective Release Rate - From Both Sides [SCFM]"));
    }
};

PLEXOR_TEST(TestReleaseWindows)
#include "tst_release_windows.moc"
