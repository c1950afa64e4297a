// The regulator station's pipe pickers and factor lists: two configured copies of the
// steel pipe selector (upstream names "(0)", downstream "B(1)") that fill only their
// run's SMYS and E, and the first page's F and T lists with this window's own design
// factors, serving both runs.
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTextEdit>
#include <QLineEdit>
#include <QtTest>

#include "calc/common/steel_pipe_selector.h"
#include "framework/program_state.h"
#include "tests/calc/stations/regulator_test_helpers.h"
#include "tests/support/test_main.h"
#include "tests/support/project_round.h"
#include "tests/support/test_program.h"
#include "tests/support/window_driver.h"

namespace {

// Looks the list up by object name through the whole widget tree and gives null unless exactly one
// matches, so a missing name and a doubled one fail alike. Callers that use the result straight
// away rely on names() holding the lists they ask for to a single match.
QComboBox *combo(QWidget *w, const QString &name)
{
    const QList<QComboBox *> found = w->findChildren<QComboBox *>(name);
    return found.size() == 1 ? found.first() : nullptr;
}

// Every box of both runs and the first page's factors, to see what a pick left alone.
QStringList allRunBoxes(QWidget *w)
{
    // The snapshot has 22 entries in a fixed order: Text2, Text3, Text4(0) to Text4(9), then
    // Text5(0) to Text5(9). Two snapshots are compared position by position, and
    // gradeAndJointFactorPicks() rebuilds the same order to find one box, so a change here must be
    // made there too.
    QStringList names{"Text2", "Text3"};
    for (const char *a : {"Text4", "Text5"})
        for (int i = 0; i < 10; ++i)
            names << QStringLiteral("%1(%2)").arg(QLatin1String(a)).arg(i);
    return texts(w, names);
}

} // namespace

// Drives the regulator window through its widgets: pick an entry or click an option, then read the
// text boxes and the other lists. Each test builds its own TestProgram before openRegulator(),
// because units, reference tables and captured messages belong to that program and must be in
// place when the window opens. Boxes "Text4(n)" are the upstream run and "Text5(n)" the downstream
// one, with index 3 for F, 4 for T, 5 for SMYS and 6 for E. Several tests take a snapshot of the
// boxes around an action to show that it wrote nothing else.
class TestRegulatorPickers : public QObject {
    Q_OBJECT

private slots:
    void names_data()
    {
        QTest::addColumn<QString>("units");
        QTest::newRow("English") << "English";
        QTest::newRow("Metric") << "Metric";
    }
    // Both copies named as the window's arrays name them; walls in inches in both units.
    void names()
    {
        QFETCH(QString, units);
        TestProgram program(units);
        CalculatorWindow *w = openRegulator();
        // The pointer from combo() serves as the condition, and the name is the failure text, so a
        // failing run tells which control is absent or doubled.
        for (const char *name : {"APICombo1(0)", "APICombo1B(1)", "APICombo2(0)", "APICombo2B(1)", "APICombo3(0)",
                                 "APICombo3B(1)", "APICombo4(0)", "APICombo4B(1)", "Combo1ASTM(0)", "Combo1ASTMB(1)",
                                 "Combo2ASTM(0)", "Combo2ASTMB(1)", "Combo3ASTM(0)", "Combo3ASTMB(1)", "cboEFactor(0)",
                                 "cboEFactorB(1)", "cboFFactor", "cboTFactor", "cboGas", "Combo1", "Combo2"})
            QVERIFY2(combo(w, QLatin1String(name)), name);
        for (const char *name : {"OptionAPI(0)", "OptionAPIB(1)", "OptionASTM(0)", "OptionASTMB(1)"})
            QVERIFY2(w->findChildren<QRadioButton *>(QLatin1String(name)).size() == 1, name);
        for (const char *name : {"frmSelectPipe(0)", "frmSelectPipe(1)", "frmAPI5L(0)", "frmAPI5L(1)", "frmASTM(0)",
                                 "frmASTM(1)", "Frame6(0)", "Frame6(1)", "frmFET"})
            QVERIFY2(w->findChildren<QGroupBox *>(QLatin1String(name)).size() == 1, name);
        // The API side is the opening choice. isHidden() reports the group's own flag, whereas
        // isVisible() would also be false whenever a parent or its page is not on show, which
        // would make the check pass for the wrong reason.
        QVERIFY(w->findChild<QRadioButton *>("OptionAPIB(1)")->isChecked());
        QVERIFY(w->findChild<QGroupBox *>("frmASTM(1)")->isHidden());
        QCOMPARE(w->findChild<QGroupBox *>("frmSelectPipe(1)")->title(), QStringLiteral("Downstream Pipe Properties: "));
        QCOMPARE(combo(w, "APICombo1B(1)")->count(), 44);
        QVERIFY(combo(w, "APICombo1B(1)")->isEditable());
        QCOMPARE(combo(w, "APICombo4(0)")->count(), 11);
        QCOMPARE(combo(w, "Combo3ASTMB(1)")->count(), 29);
        // The wall lists are already filled at opening, before any size is picked, although the
        // SMYS boxes checked further down are still empty.
        QCOMPARE(combo(w, "APICombo2(0)")->currentText(), QStringLiteral("0.068"));
        QCOMPARE(entries(combo(w, "Combo2ASTMB(1)")), (QStringList{"0.068", "0.095"}));
        QCOMPARE(w->findChild<QLabel *>("lblAPIWTB(1)")->text(), QStringLiteral("Wall Thickness [in.]"));
        QCOMPARE(w->findChild<QLabel *>("lblASTMWT(0)")->text(), QStringLiteral("Wall Thickness [in.]"));
        QCOMPARE(entries(combo(w, "cboEFactor(0)")).first(), QStringLiteral("API 5L  Seamless"));
        QCOMPARE(entries(combo(w, "cboFFactor")),
                 (QStringList{"Location Class 1", "Location Class 2", "Location Class 3", "Location Class 4"}));
        // No reaction ran at opening: the SMYS boxes stay empty.
        QCOMPARE(texts(w, {"Text4(5)", "Text5(5)"}), (QStringList{"", ""}));
        // The temperature label follows the unit system, in contrast to the wall labels above,
        // which read inches in both rows.
        QCOMPARE(w->findChild<QLabel *>("Label4")->text(),
                 units == "Metric" ? QStringLiteral("Temperature [\u00B0C]") : QStringLiteral("Temperature [\u00B0F]"));
    }

    // One pick on the first page must reach three boxes: its own and the matching one in each run.
    // The factors have no unit, so the Metric row expects the same number as the English one: 149
    // °C is 149 x 1.8 + 32 = 300.2 °F, and both give 0.967.
    void factorPicks_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("shows");
        const QStringList f{"Text2", "Text4(3)", "Text5(3)"};
        const QStringList t{"Text3", "Text4(4)", "Text5(4)"};
        QTest::newRow("class 4") << "English" << "cboFFactor" << "Location Class 4" << f << "0.40";
        QTest::newRow("class 2 is 0.50 here") << "English" << "cboFFactor" << "Location Class 2" << f << "0.50";
        QTest::newRow("class 3") << "English" << "cboFFactor" << "Location Class 3" << f << "0.50";
        QTest::newRow("300 F") << "English" << "cboTFactor" << "300" << t << "0.967";
        QTest::newRow("149 C") << "Metric" << "cboTFactor" << "149" << t << "0.967";
        QTest::newRow("450 F") << "English" << "cboTFactor" << "450" << t << "0.867";
    }
    void factorPicks()
    {
        QFETCH(QString, units);
        QFETCH(QString, list);
        QFETCH(QString, entry);
        QFETCH(QStringList, boxes);
        QFETCH(QString, shows);
        TestProgram program(units);
        CalculatorWindow *w = openRegulator();
        // 0.99 is none of the expected factors, so a box that the pick fails to write still shows
        // 0.99 and the test fails. Without it, a box that already held 0.50 would pass the class 2
        // and class 3 rows untouched.
        type(w, {"Text2=0.99", "Text4(3)=0.99", "Text5(3)=0.99", "Text3=0.99", "Text4(4)=0.99", "Text5(4)=0.99"});
        QVERIFY(userPick(combo(w, list), entry));
        QCOMPARE(texts(w, boxes), (QStringList{shows, shows, shows}));
    }

    // A grade writes its SMYS into its own run only; other picks write nothing.
    void gradeAndJointFactorPicks_data()
    {
        // An empty option leaves the run on its API side as opened. Rows that pick from an ASTM
        // list name the radio button to click first, since the E list holds different entries for
        // each side.
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("shows");
        QTest::newRow("A25 upstream") << "English" << "" << "APICombo4(0)" << "A25" << "Text4(5)" << "25,000";
        QTest::newRow("X52 downstream") << "English" << "" << "APICombo4B(1)" << "X52" << "Text5(5)" << "52,000";
        // 52,000 x 0.006894757 = 358.53 MPa.
        QTest::newRow("X52 Metric") << "Metric" << "" << "APICombo4B(1)" << "X52" << "Text5(5)" << "358.5";
        QTest::newRow("ASTM A106 Grade B") << "English" << "OptionASTMB(1)" << "Combo3ASTMB(1)" << "ASTM A106 Grade B"
                                           << "Text5(5)" << "35,000";
        QTest::newRow("furnace butt welded") << "English" << "" << "cboEFactor(0)" << "API 5L  Furnace Butt Welded"
                                             << "Text4(6)" << "0.6";
        QTest::newRow("ASTM furnace butt welded") << "English" << "OptionASTMB(1)" << "cboEFactorB(1)"
                                                  << "ASTM A53  Furnace Butt Welded" << "Text5(6)" << "0.6";
        // The class decides the factor: the header entry empties E, so Size asks for it.
        QTest::newRow("A671 header") << "English" << "OptionASTM(0)" << "cboEFactor(0)"
                                     << "ASTM A671  Electric Fusion Welded" << "Text4(6)" << "";
        QTest::newRow("A672 class 13") << "English" << "OptionASTMB(1)" << "cboEFactorB(1)"
                                       << "ASTM A672  EFW - Classes 13,23,33,43,53" << "Text5(6)" << "0.8";
    }
    void gradeAndJointFactorPicks()
    {
        QFETCH(QString, units);
        QFETCH(QString, option);
        QFETCH(QString, list);
        QFETCH(QString, entry);
        QFETCH(QString, box);
        TestProgram program(units);
        CalculatorWindow *w = openRegulator();
        if (!option.isEmpty())
            w->findChild<QRadioButton *>(option)->click();
        // The snapshot comes after the option click because the switch itself writes a factor into
        // E (see optionSwitch()). Taken earlier, it would charge that write to the pick.
        QStringList before = allRunBoxes(w);
        QVERIFY(userPick(combo(w, list), entry));
        QTEST(text(w, box), "shows");
        // Nothing else moved.
        QStringList after = allRunBoxes(w);
        // Same names in the same order as allRunBoxes(), so the index of a name here is the index
        // of its text in both snapshots. The box of a data row must be one of these names, or
        // indexOf() gives -1 and nothing valid is removed.
        const QStringList names = [] {
            QStringList n{"Text2", "Text3"};
            for (const char *a : {"Text4", "Text5"})
                for (int i = 0; i < 10; ++i)
                    n << QStringLiteral("%1(%2)").arg(QLatin1String(a)).arg(i);
            return n;
        }();
        // The one box the pick may write is dropped from both snapshots; the 21 texts left must be
        // equal. Its own value was checked above.
        before.removeAt(names.indexOf(box));
        after.removeAt(names.indexOf(box));
        QCOMPARE(after, before);
    }

    // A Size reads an emptied E as missing: the box asked for, no message.
    void sizeAfterA671()
    {
        TestProgram program;
        CalculatorWindow *w = openRegulator();
        // Six values fill the run up to SMYS and leave out the joint factor, which the option
        // click and the pick below then determine. The pick has to follow the click, since the
        // click would write a factor back into E.
        type(w, runInputs("Text4", {"500", "1000", "100", "0.50", "1.000", "52000"}));
        w->findChild<QRadioButton *>("OptionASTM(0)")->click();
        QVERIFY(userPick(combo(w, "cboEFactor(0)"), "ASTM A671  Electric Fusion Welded"));
        click(w, "Command2");
        QCOMPARE(program.messages.beeps, 1);
        QCOMPARE(program.messages.messages.size(), 0);
        QCOMPARE(w->pages()->currentIndex(), 1);
        // Empty results show that the sizing stopped at the missing factor and did not go on with
        // zero or an earlier value.
        QCOMPARE(runResults(w, "Text4"), (QStringList{"", "", ""}));
    }

    // The size texts begin with a blank, which is part of the entry and has to match.
    void sizePicks_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("firstGrade");
        QTest::newRow(" 5 9/16, 5.563 in: A25 first") << "APICombo1(0)" << " 5 9/16" << "A25";
        QTest::newRow(" 6 5/8: A first") << "APICombo1B(1)" << " 6 5/8" << "A";
        // A25 leads here although 7 in is above 5.563 in: the rows read for a size decide, not the
        // number in its name, and this size has none.
        QTest::newRow("no rows: A25 first") << "APICombo1(0)" << " 7" << "A25";
    }
    // A size pick fills its run's lists and writes no box; the other run stays as it was.
    void sizePicks()
    {
        QFETCH(QString, list);
        QFETCH(QString, size);
        TestProgram program;
        CalculatorWindow *w = openRegulator();
        // The list's name tells the run: "APICombo1B(1)" does not end in "(0)", so suffix becomes
        // "B(1)" and other "(0)".
        const bool up = list.endsWith("(0)");
        const QString suffix = up ? QStringLiteral("(0)") : QStringLiteral("B(1)");
        const QString other = up ? QStringLiteral("B(1)") : QStringLiteral("(0)");
        // The grade is picked before the snapshot so that the SMYS box holds a value. With an
        // empty box, a size pick that cleared it would go unnoticed.
        QVERIFY(userPick(combo(w, QStringLiteral("APICombo4") + suffix), "X52"));
        const QStringList before = allRunBoxes(w);
        const QStringList otherGrades = entries(combo(w, QStringLiteral("APICombo4") + other));
        QComboBox *sizes = combo(w, list);
        // findText() matches the whole text by default, leading blank included, and gives -1 when
        // the entry is absent.
        if (sizes->findText(size) < 0)
            sizes->addItem(size); // a size the tables hold no row of
        QVERIFY(userPick(sizes, size));
        QTEST(combo(w, QStringLiteral("APICombo4") + suffix)->itemText(0), "firstGrade");
        QCOMPARE(allRunBoxes(w), before); // the SMYS stays the earlier grade's
        QCOMPARE(entries(combo(w, QStringLiteral("APICombo4") + other)), otherGrades);
        QComboBox *walls = combo(w, QStringLiteral("APICombo2") + suffix);
        // Without rows the wall list must be emptied, not left with the previous size's walls. The
        // test ends here because the checks below need at least one wall to pick.
        if (size == " 7") {
            QCOMPARE(walls->count(), 0);
            QCOMPARE(walls->currentText(), QString());
            return;
        }
        QVERIFY(walls->count() > 0);
        // Walls as stored, in inches, no mask: 0.500 in (in both sizes' wall series) as 0.5.
        QVERIFY2(entries(walls).contains("0.5") && !entries(walls).contains("0.500"), qPrintable(entries(walls).join("|")));
        QCOMPARE(walls->currentText(), walls->itemText(0));
        // A wall pick changes no box and no list.
        const QStringList inside = entries(combo(w, QStringLiteral("APICombo3") + suffix));
        // The last wall is taken because the first is already current; with more than one wall in
        // the list this is a real change of selection.
        QVERIFY(userPick(walls, walls->itemText(walls->count() - 1)));
        QCOMPARE(allRunBoxes(w), before);
        QCOMPARE(entries(combo(w, QStringLiteral("APICombo3") + suffix)), inside);
    }

    // The stored outside diameter of the last row read, unrounded, decides "A25":
    // 5.563 in passes; 5.5634 in (5.563 once rounded to three decimals) does not.
    void lastRowDecidesA25_data()
    {
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("firstGrade");
        QTest::newRow("5.563") << "5.563" << "A25";
        QTest::newRow("5.5634") << "5.5634" << "A";
    }
    void lastRowDecidesA25()
    {
        QFETCH(QString, diameter);
        TestProgram program;
        // The row is added before the window opens, under the same nominal size with its leading
        // blank. The size's own rows put A first (see sizePicks()), so A25 at the top can come
        // only from this added diameter.
        program.execute("Plexor.mdb", "INSERT INTO API6b (Nominal_Size, Outside_Diameter, Wall_Thickness, Inside_Diameter) "
                                      "VALUES (' 6 5/8', " + diameter + ", 0.9, 4.8)");
        CalculatorWindow *w = openRegulator();
        QVERIFY(userPick(combo(w, "APICombo1B(1)"), " 6 5/8"));
        QTEST(combo(w, "APICombo4B(1)")->itemText(0), "firstGrade");
        // 0.9 at the end of the wall list confirms that the added row was read last, which the
        // grade check above depends on.
        QCOMPARE(entries(combo(w, "APICombo2B(1)")).last(), QStringLiteral("0.9"));
    }

    // Without "Plexor.mdb" the wall lists stay empty and the window says so once,
    // whichever run picks a size.
    void missingReferenceDatabase()
    {
        TestProgram program;
        // Removed after the program is set up and before the window opens, so the tables are
        // absent both at opening and at each pick.
        QVERIFY(QFile::remove(program.path("Plexor.mdb")));
        CalculatorWindow *w = openRegulator();
        // Three picks follow, across both runs and both the API and ASTM lists, each in need of
        // the absent tables. One message in total shows that the notice is shared by the two
        // selectors and not given once per copy.
        QVERIFY(userPick(combo(w, "APICombo1(0)"), " 6 5/8"));
        QVERIFY(userPick(combo(w, "APICombo1B(1)"), " 8 5/8"));
        w->findChild<QRadioButton *>("OptionASTMB(1)")->click();
        QVERIFY(userPick(combo(w, "Combo1ASTMB(1)"), "6"));
        QCOMPARE(combo(w, "APICombo2(0)")->count(), 0);
        QCOMPARE(combo(w, "APICombo2B(1)")->count(), 0);
        QCOMPARE(combo(w, "Combo2ASTMB(1)")->count(), 0);
        QCOMPARE(program.messages.messages.size(), 1);
        QVERIFY2(program.messages.lastText().contains(QStringLiteral("Plexor.mdb")), qPrintable(program.messages.lastText()));
        // The runs still size from typed values.
        type(w, runInputs("Text4", {"500", "1000", "100", "0.50", "1.000", "52000", "1.0"}));
        click(w, "Command2");
        // The sizing needs no table: Pa = 500 + 14.73 = 514.73 and ID = sqrt(1,000,000 x 0.748 /
        // (100 x 514.73)) = 3.812.
        QCOMPARE(text(w, "Text4(7)"), QStringLiteral("3.812"));
    }

    // The option switch refills that run's E list and writes its first factor; it
    // empties nothing and leaves the other run alone.
    void optionSwitch()
    {
        TestProgram program;
        CalculatorWindow *w = openRegulator();
        QVERIFY(userPick(combo(w, "APICombo4B(1)"), "X52"));
        // Both runs start from 0.6, which differs from the 1.0 that the switch writes. The
        // downstream box must therefore change and the upstream one must not, and either mistake
        // shows.
        QVERIFY(userPick(combo(w, "cboEFactorB(1)"), "API 5L  Furnace Butt Welded"));
        QVERIFY(userPick(combo(w, "cboEFactor(0)"), "API 5L  Furnace Butt Welded"));
        w->findChild<QRadioButton *>("OptionASTMB(1)")->click();
        QCOMPARE(texts(w, {"Text5(5)", "Text5(6)", "Text4(6)"}), (QStringList{"52,000", "1.0", "0.6"}));
        // The counts tell the two fillings apart: 17 entries on the switched ASTM side, 5 on the
        // upstream side still set to API.
        QCOMPARE(combo(w, "cboEFactorB(1)")->count(), 17);
        QCOMPARE(combo(w, "cboEFactor(0)")->count(), 5);
        QVERIFY(!w->findChild<QGroupBox *>("frmASTM(1)")->isHidden());
        QVERIFY(!w->findChild<QGroupBox *>("frmAPI5L(0)")->isHidden());
    }

    // A project reopened into the open window: the pickers back at their opening state.
    void reopenResetsPickers()
    {
        TestProgram program;
        CalculatorWindow *w = openRegulator();
        completeProject(w, "Line 1");
        click(w, "Command5");
        // These two changes come after the Command5 click and move the window away from the
        // project: the pick alone puts 0.40 into the three F boxes, so 0.50 below cannot be left
        // over from it.
        w->findChild<QRadioButton *>("OptionASTMB(1)")->click();
        QVERIFY(userPick(combo(w, "cboFFactor"), "Location Class 4"));
        openProject(QStringLiteral("frmRegulatorSizing"), QStringLiteral("Line 1"));
        QVERIFY(w->findChild<QRadioButton *>("OptionAPIB(1)")->isChecked());
        QCOMPARE(combo(w, "cboFFactor")->currentText(), QStringLiteral("Location Class 1"));
        // The E box reads "1.000", while the option switch writes "1.0" (see optionSwitch()).
        // Setting the pickers back must therefore not leave a picker's factor over the project's
        // value.
        QCOMPARE(texts(w, {"Text2", "Text4(3)", "Text5(3)", "Text5(6)"}), (QStringList{"0.50", "0.50", "0.50", "1.000"}));
    }
};

PLEXOR_TEST(TestRegulatorPickers)
#include "tst_regulator_pickers.moc"
