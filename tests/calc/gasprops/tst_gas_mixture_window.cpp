// The gas mixture window as a user drives it: the worked example and hand-worked
// saturated and wet cases as the boxes show them, the messages, the chained method
// boxes, Clear, the compressibility factor handed to the gas-flow windows, Save and
// reopen, the report, and bad input in every box.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QtTest>
#include <cmath>

#include "calc/gasprops/gas_mixture_calculator.h"
#include "calc/gasprops/gas_mixture_window.h"
#include "framework/calculator_report.h"
#include "framework/number_format.h"
#include "framework/window_host.h"
#include "framework/program_state.h"
#include "tests/calc/gasprops/gas_mixture_driver.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"

namespace {

// The seven Result boxes in index order for the dry worked example. Index 3 is the compressibility
// factor, which analyses() compares with the Z handed to the gas-flow windows, and 4 to 6 are the
// heating values. messages_data relies on the same list: a wet-data message must leave exactly
// these dry results on screen.
const QStringList workedResults{"20.200", "0.69747", "0.69976", "0.99635", "21,793.97", "1,180.96", "1,185.29"};

} // namespace

// Each test builds its own TestProgram before it opens a window or touches testState(), and opens
// the window through the driver's open(). Slots ending in _data supply the rows for the slot of
// the same name, which QtTest runs once per row.
class TestGasMixtureWindow : public QObject {
    Q_OBJECT
private slots:
    // Both rows meet the same expectations in opening(): the units reach only the TestProgram, so
    // captions, starting values and method boxes must not change under Metric.
    void opening_data()
    {
        QTest::addColumn<QString>("units");
        QTest::newRow("English") << "English";
        QTest::newRow("Metric: the same window") << "Metric";
    }
    void opening()
    {
        QFETCH(QString, units);
        TestProgram program(units);
        GasMixtureWindow *w = open();
        // open() ends in a qobject_cast, which gives null for a window of any other class;
        // stopping here keeps the lines below from using a null pointer.
        QVERIFY(w);
        QCOMPARE(w->objectName(), QStringLiteral("frmAGA"));
        QCOMPARE(w->windowTitle(),
                 QStringLiteral("Natural Gas Mixture Properties - AGA-8 & API MPMS 14.5 & GPA 2172-96 (Revision: 10.0.0)"));
        // The runs of blanks are part of the caption. The same text returns inside the messages
        // and in the report, so a changed caption also breaks messages_data, clear and report.
        QCOMPARE(w->valueCaption(A::Fraction, 0)->text(), QStringLiteral("Methane    CH4"));
        QCOMPARE(w->valueCaption(A::Fraction, 11)->text(), QStringLiteral("n-Decane   C10H22"));
        QCOMPARE(w->valueCaption(A::Fraction, 18)->text(), QStringLiteral("Hydrogen Sulfide H2S"));
        QCOMPARE(w->valueCaption(A::BaseCondition, 0)->text(), "Base Temperature for Heating Value [" + degree + "F ]");
        QCOMPARE(w->valueCaption(A::BaseCondition, 1)->text(), "Base Temperature for Relative Density [" + degree + "F ]");
        QCOMPARE(w->valueCaption(A::BaseCondition, 2)->text(), QStringLiteral("Base Operating Pressure [psia]"));
        QCOMPARE(w->valueCaption(A::WetData, 2)->text(), QStringLiteral("Fraction of Excess Air"));
        QCOMPARE(w->valueCaption(A::Result, 5)->text(), QStringLiteral("Gross Heating Value-Ideal [Btu/scf]"));
        QCOMPARE(w->method(1)->text(), QStringLiteral("Saturated Analysis - Custody Transfer"));
        QCOMPARE(texts(w, A::Fraction, 21),
                 QStringList({"0.8157", "0.0732", "0.0431", "0.0082", "0.0106", "0.0030", "0.0025", "0.0029", "0", "0", "0",
                              "0", "0", "0.0003", "0.0174", "0", "0.0031", "0", "0", "0", "0.0198"}));
        // The pressure starts empty while both temperatures start at 60, which is why
        // workedExample() has to type only the 14.96.
        QCOMPARE(texts(w, A::BaseCondition, 3), QStringList({"60", "60", ""}));
        QCOMPARE(texts(w, A::WetData, 3), QStringList({"", "", ""}));
        QCOMPARE(results(w), noResults);
        // checks() writes one digit per method box, in the order dry, saturated, wet; "100" is dry
        // alone.
        QCOMPARE(checks(w), QStringLiteral("100"));
        QVERIFY(!w->wetFrame()->isEnabled());
        QVERIFY(!w->valueCaption(A::WetData, 0)->isEnabled());
        QVERIFY(w->findChild<QRadioButton *>("Option1")->isChecked());
        QVERIFY(!w->findChild<QRadioButton *>("Option2")->isEnabled());
        // The date box is filled as the window opens, here with no project selected;
        // dateStaysEmptyForTheLoader covers the other case.
        QCOMPARE(w->headerBox(2)->text(), QStringLiteral("12/5/2026"));
        // Controls carry the names of the design.
        for (const char *name : {"Txt(20)", "Lbl(20)", "Txt4(2)", "Lbl1(2)", "Txt1(2)", "Lbl2(2)", "Txt2(6)", "Lbl3(6)"})
            QVERIFY2(w->findChild<QWidget *>(QLatin1String(name)), name);
        QCOMPARE(w->findChild<QGroupBox *>("Frame1")->title(), QStringLiteral("Mole Fraction: "));
        QCOMPARE(w->findChild<QGroupBox *>("Frame3")->title(), QStringLiteral("Select Method: "));
        QCOMPARE(w->findChild<QGroupBox *>("Frame4")->title(), QStringLiteral("Data for Wet Analysis"));
        QCOMPARE(w->findChild<QGroupBox *>("Frame5")->title(), QStringLiteral("Results: "));
        QCOMPARE(w->findChild<QGroupBox *>("Frame6")->title(), QStringLiteral("Conditions: "));
        QCOMPARE(w->findChild<QPushButton *>("Command1")->text(), QStringLiteral("Calculate"));
        QCOMPARE(w->findChild<QPushButton *>("Command2")->text(), QStringLiteral("&Clear"));
        QCOMPARE(w->findChild<QPushButton *>("Command3")->text(), QStringLiteral("Report"));
        QCOMPARE(w->findChild<QPushButton *>("Command4")->text(), QStringLiteral("Save"));
    }

    void dateStaysEmptyForTheLoader()
    {
        TestProgram program;
        // The name must be set before open(): a selected project is what makes the opening window
        // leave its date box empty, so that the stored date can go there.
        testState().SelectedProjectName = QStringLiteral("Line 1");
        QCOMPARE(open()->headerBox(2)->text(), QString());
    }

    // Each case as the boxes show it; the last analysis performed stays on screen.
    void analyses_data()
    {
        // The flag picks the input: true types handCase(), false workedExample(). The clicks then
        // start from the opening state, where dry alone is checked, so "1" unchecks dry instead of
        // checking it.
        QTest::addColumn<bool>("hand");
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("worked example, dry") << false << "" << workedResults;
        // Worked by hand from the method (the formula tests show the working): at
        // t_rd = 77 °F the heating values stand at their 25 °C values.
        const QStringList density{"17.780", "0.61389", "0.61499", "0.99786"};
        // The four density figures are shared by the rows below because for this gas the saturated
        // analysis changes only the three heating values, for instance 880.33 to 864.97 for the
        // ideal one.
        QTest::newRow("hand, dry") << true << "" << density + QStringList{"19,403.84", "880.33", "882.22"};
        QTest::newRow("hand, dry and saturated: saturated alone")
            << true << "2" << density + QStringList{"19,065.40", "864.97", "866.83"};
        // "1" unchecks dry and "2" checks saturated, giving 010. The row above clicks only "2",
        // which leaves dry and saturated both checked (110), and expects the same seven texts: the
        // saturated results replace the dry ones.
        QTest::newRow("hand, saturated after dry") << true << "12" << density + QStringList{"19,065.40", "864.97", "866.83"};
        // Clicking wet unchecks dry, yet the density figures equal those of the dry row. In the
        // next row, with saturated also checked, they move slightly, for example Z from 0.99786 to
        // 0.99772, so what ran before the wet analysis matters.
        QTest::newRow("hand, wet after dry") << true << "3" << density + QStringList{"19,529.28", "886.02", "887.92"};
        QTest::newRow("hand, wet after saturated")
            << true << "23" << QStringList{"17.782", "0.61396", "0.61513", "0.99772", "19,527.34", "886.02", "888.04"};
        // One click on the dry box leaves 000, and Calculate must then still give the dry results.
        QTest::newRow("no method checked: dry") << true << "1" << density + QStringList{"19,403.84", "880.33", "882.22"};
    }
    void analyses()
    {
        QFETCH(bool, hand);
        QFETCH(QString, clicks);
        QFETCH(QStringList, expected);
        TestProgram program;
        GasMixtureWindow *w = open();
        if (hand)
            handCase(w);
        else
            workedExample(w);
        // The clicks come after the typing. handCase() has already written the wet data into a
        // frame that is still disabled, which works because setText() does not depend on a box
        // being enabled.
        click(w, clicks);
        w->calculateButton()->click();
        QCOMPARE(results(w), expected);
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(program.messages.beeps, 0);
        // The gas-flow windows get Z unrounded.
        const double z = testState().LastCompressibilityFactor;
        // Two checks together prove that Z is handed on unrounded: formatted to five decimals it
        // must equal the box, and the raw number must differ from the box's number. With "0.99635"
        // shown, a stored value of exactly 0.99635 passes the first and fails the second.
        QCOMPARE(FormatMask(z, QStringLiteral("0.00000")), expected[3]);
        QVERIFY(z != ParseNumber(expected[3]).value());
    }

    // The factor travels through testState(): Calculate writes LastCompressibilityFactor, and a
    // gas-flow window opened afterwards shows it in box 4 at five decimals.
    void gasFlowWindowOpenedAfterCalculate()
    {
        TestProgram program;
        GasMixtureWindow *w = open();
        workedExample(w);
        w->calculateButton()->click();
        CalculatorWindow *flow = showCalculator(QStringLiteral("frmAGAD"));
        QCOMPARE(flow->box(4)->text(), QStringLiteral("0.99635"));
        // A second calculation with another gas while the flow window is still open. That window
        // is then closed and shown again, so the new 0.99786 is read from a fresh opening and not
        // from the first one.
        handCase(w);
        w->calculateButton()->click();
        closeWindow(QStringLiteral("frmAGAD"));
        QCOMPARE(showCalculator(QStringLiteral("frmAGAD"))->box(4)->text(), QStringLiteral("0.99786"));
    }

    // The messages of the method: text, program's title, exclamation icon, a beep; the
    // box named is emptied and takes the focus; analyses completed before a wet-data
    // message stay shown and their Z is handed on.
    void messages_data()
    {
        // The array is carried as an int and turned back into the enumerator in messages().
        // dryShown is true where the fault lies in the wet data: the fractions and base conditions
        // were good, so the dry analysis was complete before the message came.
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<int>("array");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("dryShown");
        const QString fraction = QStringLiteral("Please, enter the fraction value for ");
        const QString value = QStringLiteral("Please, enter the value for ");
        // Messages are compared exactly, blanks included. The endings differ from row to row: most
        // have three blanks after the exclamation mark, the excess air message has two, and the
        // air humidity one has four before the mark and none after.
        QTest::newRow("first fraction empty") << "" << int(A::Fraction) << 0 << "" << fraction + "Methane    CH4 !   " << false;
        QTest::newRow("last fraction junk") << "" << int(A::Fraction) << 20 << "abc" << fraction + "Carbon Dioxide CO2 !   "
                                            << false;
        // 1e999 does not fit a double, so it is treated like junk and asks for the value. A huge
        // number that does fit, such as 1e308 in numericFaults_data, takes the out-of-range
        // message instead.
        QTest::newRow("fraction beyond double") << "" << int(A::Fraction) << 5 << "1e999"
                                                << fraction + "Isopentane iC5H12 !   " << false;
        QTest::newRow("pressure empty") << "" << int(A::BaseCondition) << 2 << ""
                                        << value + "Base Operating Pressure [psia] !   " << false;
        QTest::newRow("heating-value temperature junk")
            << "" << int(A::BaseCondition) << 0 << "sixty"
            << value + "Base Temperature for Heating Value [" + degree + "F ] !   " << false;
        // Wet is checked here, but no dry result is expected: the base conditions are asked for
        // before any analysis is made, whichever method is chosen.
        QTest::newRow("relative-density temperature empty")
            << "3" << int(A::BaseCondition) << 1 << "" << value + "Base Temperature for Relative Density [" + degree + "F ] !   "
            << false;
        QTest::newRow("air humidity empty") << "3" << int(A::WetData) << 0 << ""
                                            << value + "Relative Humidity of Air    !" << true;
        QTest::newRow("gas humidity junk") << "3" << int(A::WetData) << 1 << "x"
                                           << value + "Relative Humidity of Gas !   " << true;
        QTest::newRow("excess air empty") << "3" << int(A::WetData) << 2 << "" << value + "Fraction of Excess Air !  "
                                          << true;
        // The only row whose message concerns two values at once. A gas humidity of 0.5 does not
        // agree with the water fraction of 0.0003, while the 1.0 typed beforehand does; no box is
        // emptied in this case.
        QTest::newRow("gas humidity against the water")
            << "3" << int(A::WetData) << 1 << "0.5"
            << "Inconsistent values for Relative Humidity of Gas and Water fraction!   " << true;
    }
    void messages()
    {
        QFETCH(QString, clicks);
        QFETCH(int, array);
        QFETCH(int, index);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(bool, dryShown);
        TestProgram program;
        GasMixtureWindow *w = open();
        workedExample(w);
        // "0.0" has the same value as the opening "0" but a different text, so a box that was
        // rewritten on the way to the fault would be noticed.
        w->valueBox(A::Fraction, 8)->setText(QStringLiteral("0.0")); // tested before, left alone
        click(w, clicks);
        // All wet data are made valid first, so that the box changed below is the only fault in
        // the row.
        type(w, A::WetData, {"0.5", "1.0", "0.1"});
        // Marker texts in the results and a marker factor of 0.5 tell what the click left behind.
        // They must be in place before the box under test is edited, because that edit is itself
        // expected to empty the results.
        type(w, A::Result, {"old", "old", "old", "old", "old", "old", "old"});
        testState().LastCompressibilityFactor = 0.5;
        QLineEdit *box = w->valueBox(A(array), index);
        box->setText(text);
        w->calculateButton()->click();

        // Exactly one message: Calculate has to stop at the first fault and not go on to report
        // others.
        QCOMPARE(program.messages.messages.size(), 1);
        const platform::Message m = program.messages.messages.first();
        QCOMPARE(m.text, message);
        QCOMPARE(m.title, programTitle);
        QCOMPARE(m.icon, platform::Icon::Exclamation);
        QCOMPARE(program.messages.beeps, 1);
        QCOMPARE(w->valueBox(A::Fraction, 8)->text(), QStringLiteral("0.0"));
        // The consistency message blames a pair of values, so the typed text must stay; every
        // other row expects its box emptied and focused.
        const bool consistency = message.startsWith(QLatin1String("Inconsistent"));
        if (consistency) {
            QCOMPARE(box->text(), text); // nothing emptied
        } else {
            QCOMPARE(box->text(), QString());
            // Application-wide focus can arrive only after events have been processed, so the
            // check is retried instead of made once.
            QTRY_COMPARE(QApplication::focusWidget(), box);
        }
        // A wet-data message comes after the dry analysis, so the dry figures have replaced the
        // markers and the dry Z has replaced 0.5. In the other rows nothing was computed and the
        // 0.5 must survive.
        if (dryShown) {
            QCOMPARE(results(w), workedResults);
            QCOMPARE(FormatMask(testState().LastCompressibilityFactor, QStringLiteral("0.00000")), QStringLiteral("0.99635"));
        } else {
            // The text written was an edit: the results beside it went.
            QCOMPARE(results(w), QStringList(7, QString()));
            QCOMPARE(testState().LastCompressibilityFactor, 0.5);
        }
    }

    // Faults of the numbers: no result stays and the out-of-range message is shown. The
    // factor handed to the gas-flow windows is left as it was, unless an analysis completed
    // in this click before the fault: its Z stands (zAfter, as the window would show it).
    void numericFaults_data()
    {
        // Edits are texts of the form name=text, applied in list order after the method clicks.
        // The name is the control's object name: Txt for fractions, Txt4 for base conditions, Txt1
        // for wet data.
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<QStringList>("edits"); // box name = text
        QTest::addColumn<QString>("zAfter");    // empty: unchanged
        // Sets all 21 fractions to 0. A row can append its own edits, and since later ones win,
        // "Txt(0)=..." after this list replaces the 0 written there.
        QStringList noFraction;
        for (int i = 0; i < 21; ++i)
            noFraction << QStringLiteral("Txt(%1)=0").arg(i);
        QTest::newRow("all fractions 0") << "" << noFraction << QString("");
        // The figures in the name follow from Z = 1 - S² x P: 0.25² x 16 = 1, which leaves Z = 0.
        // The fraction typed to reach that S is itself far above 1.
        QTest::newRow("compressibility factor 0: S = 0.25 at 16 psia")
            << "" << noFraction + QStringList{"Txt(0)=21.551724137931036", "Txt4(2)=16"} << QString("");
        QTest::newRow("fraction overflows the molar mass") << "" << QStringList{"Txt(0)=1e308"} << QString("");
        // -459.67 °F is 0 on the Rankine scale (-459.67 + 459.67 = 0), the lower end that a base
        // temperature may not reach.
        QTest::newRow("relative-density temperature at absolute zero") << "" << QStringList{"Txt4(1)=-459.67"} << QString("");
        // 1e39 is an ordinary double but lies beyond the largest single-precision number, about
        // 3.4e38.
        QTest::newRow("pressure beyond single precision") << "" << QStringList{"Txt4(2)=1e39"} << QString("");
        // A base pressure of 0 lies outside its domain: no analysis is made, so none hands a Z over.
        QTest::newRow("saturated at pressure 0") << "12" << QStringList{"Txt4(2)=0"} << QString("");
        // Physical domains: a mole fraction from 0 to 1, base temperatures above absolute zero.
        QTest::newRow("negative fraction") << "" << QStringList{"Txt(5)=-5"} << QString("");
        // Just above the upper limit, to pin the bound closely; the 1e308 row would still pass
        // with a much looser one.
        QTest::newRow("fraction above 1") << "" << QStringList{"Txt(0)=1.0001"} << QString("");
        QTest::newRow("negative base pressure") << "" << QStringList{"Txt4(2)=-14.96"} << QString("");
        // A denormal is no measurable pressure: it counts as zero, as in every other window.
        QTest::newRow("base pressure of 1e-320 psia") << "" << QStringList{"Txt4(2)=1e-320"} << QString("");
        QTest::newRow("heating-value temperature at absolute zero") << "" << QStringList{"Txt4(0)=-459.67"} << QString("");
        QTest::newRow("saturated at absolute zero") << "12" << QStringList{"Txt4(0)=-459.67"} << QString("");
        // Only the wet data are bad here, so a dry analysis finished earlier in the click gives
        // the same Z as the calculation made before the edits. The factor therefore reads as
        // unchanged either way.
        QTest::newRow("wet, air humidity overflows") << "3" << QStringList{"Txt1(0)=1e308"} << QString("");
        // Nitrogen 0.5 and carbon dioxide 0.5 make up the whole gas, and a gas humidity of 0
        // agrees with its zero water. The dry analysis of this new gas succeeds and hands on
        // 0.99783 in place of the earlier 0.99635; the fault comes only afterwards, in the wet
        // part.
        QTest::newRow("wet, nitrogen and carbon dioxide 1")
            << "3" << noFraction + QStringList{"Txt(16)=0.5", "Txt(20)=0.5", "Txt1(1)=0"} << QString("0.99783");
    }
    // A good calculation comes first, to have a known factor to compare with. Then the results get
    // marker texts, the methods are clicked, the edits made and Calculate pressed again. The fault
    // must clear all seven results, whatever had been completed before it.
    void numericFaults()
    {
        QFETCH(QString, clicks);
        QFETCH(QStringList, edits);
        QFETCH(QString, zAfter);
        TestProgram program;
        GasMixtureWindow *w = open();
        workedExample(w);
        w->calculateButton()->click();
        // Taken after the good calculation, so "unchanged" means the worked example's Z and not
        // some starting value.
        const double before = testState().LastCompressibilityFactor;
        type(w, A::WetData, {"0.5", "1.0", "0.1"});
        type(w, A::Result, {"old", "old", "old", "old", "old", "old", "old"});
        click(w, clicks);
        for (const QString &edit : edits) {
            // Splitting at the equals sign needs exactly one in each edit. The name must match an
            // existing box, because the pointer findChild returns is used without a test.
            const QStringList nameAndText = edit.split(QLatin1Char('='));
            w->findChild<QLineEdit *>(nameAndText[0])->setText(nameAndText[1]);
        }
        w->calculateButton()->click();
        QCOMPARE(program.messages.messages.size(), 1);
        const platform::Message m = program.messages.messages.first();
        QCOMPARE(m.text, outOfRange);
        QCOMPARE(m.title, QStringLiteral("Davezora Deduzavo'v Plexor"));
        // Number faults are told apart from the method's own messages by a critical icon and a
        // different title; those in messages() carry an exclamation icon and the window's own
        // title.
        QCOMPARE(m.icon, platform::Icon::Critical);
        QCOMPARE(results(w), noResults);
        if (zAfter.isEmpty())
            QCOMPARE(testState().LastCompressibilityFactor, before);
        else
            QCOMPARE(FormatMask(testState().LastCompressibilityFactor, QStringLiteral("0.00000")), zAfter);
    }

    // A mole fraction or a base pressure outside its domain: the out-of-range message, and the
    // caret in that box, in either units system (the method is worked in US customary units).
    void faultTakesItsBox_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        // The same texts are used under both units systems, as the boxes hold the same quantities
        // in each; only the row name tells the runs apart.
        for (const char *units : {"English", "Metric"}) {
            QTest::addRow("%s fraction 1.5", units) << units << "Txt(3)" << "1.5";
            QTest::addRow("%s fraction -0.1", units) << units << "Txt(5)" << "-0.1";
            QTest::addRow("%s base pressure 0", units) << units << "Txt4(2)" << "0";
        }
    }
    void faultTakesItsBox()
    {
        QFETCH(QString, units);
        QFETCH(QString, box);
        QFETCH(QString, text);
        TestProgram program(units);
        GasMixtureWindow *w = open();
        workedExample(w);
        QLineEdit *e = w->findChild<QLineEdit *>(box);
        QVERIFY(e);
        e->setText(text);
        // Focus is put on the button first, so the box can hold it at the end only if the fault
        // moved it there.
        w->calculateButton()->setFocus();
        w->calculateButton()->click();
        QCOMPARE(program.messages.lastText(), outOfRange);
        // This asks the window for its own focus child, which is known even when the window is not
        // the active one, so no retry is needed here. The cast gives QCOMPARE the same pointer
        // type on both sides.
        QCOMPARE(w->focusWidget(), static_cast<QWidget *>(e));
    }

    // Junk, nothing, negative, zero and huge in every box of a wet analysis: the
    // method's messages or the out-of-range message, never a result that is not a
    // number and never such a factor for the gas-flow windows.
    void badInput_data()
    {
        // One row per box and text: 21 + 3 + 3 = 27 boxes with 5 texts each make 135 rows. The row
        // name joins the box name, its index and the text, so a failure points at one box.
        QTest::addColumn<int>("array");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        const QList<QPair<A, int>> arrays{{A::Fraction, 21}, {A::BaseCondition, 3}, {A::WetData, 3}};
        for (const auto &[array, count] : arrays)
            for (int i = 0; i < count; ++i)
                for (const char *text : {"junk", "", "-1", "0", "1e308"})
                    QTest::addRow("%s(%d) %s", qPrintable(mixtureBoxName(array, i)), i, text) << int(array) << i << text;
    }
    void badInput()
    {
        QFETCH(int, array);
        QFETCH(int, index);
        QFETCH(QString, text);
        TestProgram program;
        GasMixtureWindow *w = open();
        // Starts from a wet analysis that succeeds, so whatever goes wrong comes from the one box
        // changed next.
        wetWorkedExample(w);
        w->valueBox(A(array), index)->setText(text);
        w->calculateButton()->click();
        QVERIFY(std::isfinite(testState().LastCompressibilityFactor));
        // Some rows are legitimate input, such as "0" in a fraction that already held 0, so no
        // message at all is accepted, but never two.
        QVERIFY(program.messages.messages.size() <= 1);
        for (const QString &r : results(w))
            QVERIFY2(r.isEmpty() || ParseNumber(r), qPrintable(r));
        if (program.messages.messages.isEmpty())
            return;
        const QString m = program.messages.lastText();
        QVERIFY2(m == outOfRange || m.startsWith(QLatin1String("Please, enter the ")) || m.startsWith(QLatin1String("Inconsistent")),
                 qPrintable(m));
        // Empty results are demanded only for the out-of-range message. After a wet-data message
        // the dry results may rightly stay, and the loop above has already checked that they are
        // numbers.
        if (m == outOfRange)
            QCOMPARE(results(w), noResults);
    }

    // The method boxes: dry and wet exclude each other through their reactions, and
    // the wet-analysis frame follows the wet box.
    void methodChain_data()
    {
        // The clicks start from the opening state 100. Each expected state is the end of the whole
        // chain, in which one box's reaction can change another, so it is not simply the sum of
        // the toggles.
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<bool>("frame");
        QTest::addColumn<bool>("captions");
        QTest::newRow("opening") << "" << "100" << false << false;
        QTest::newRow("wet while dry") << "3" << "001" << true << true;
        // Unchecking wet by hand does not bring dry back and does not disable the frame, so 000
        // with an enabled frame is a valid state.
        QTest::newRow("wet unchecked again: frame stays") << "33" << "000" << true << true;
        // From 001, clicking dry turns wet off, but dry does not stay checked either, and the
        // result is 000 with the frame disabled. It takes a second click, as in the next row, to
        // reach dry alone; other tests therefore use "11" to get from wet to dry.
        QTest::newRow("dry while wet: both end unchecked") << "31" << "000" << false << false;
        QTest::newRow("dry clicked a second time") << "311" << "100" << false << false;
        QTest::newRow("saturated beside dry") << "2" << "110" << false << false;
        // Wet removes dry but leaves saturated alone: 100, then 110, then 011.
        QTest::newRow("saturated and wet") << "23" << "011" << true << true;
        QTest::newRow("dry unchecked alone") << "1" << "000" << false << false;
        // Clear normally ends with dry alone, as the two rows below show. With wet still checked
        // it ends like a click on dry in that state, with nothing checked.
        QTest::newRow("clear while wet: none checked") << "3C" << "000" << false << false;
        QTest::newRow("clear from saturated alone") << "12C" << "100" << false << false;
        QTest::newRow("clear after wet unchecked") << "33C" << "100" << false << false;
    }
    void methodChain()
    {
        QFETCH(QString, clicks);
        QFETCH(QString, checked);
        QFETCH(bool, frame);
        QFETCH(bool, captions);
        TestProgram program;
        GasMixtureWindow *w = open();
        click(w, clicks);
        QCOMPARE(checks(w), checked);
        QCOMPARE(w->wetFrame()->isEnabled(), frame);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(w->valueCaption(A::WetData, i)->isEnabled(), captions);
    }

    // Clear empties the fractions and the results but keeps the base conditions, the wet data, the
    // header and the factor already handed to the gas-flow windows.
    void clear()
    {
        TestProgram program;
        GasMixtureWindow *w = open();
        wetWorkedExample(w);
        w->calculateButton()->click();
        const double z = testState().LastCompressibilityFactor;
        w->headerBox(0)->setText(QStringLiteral("Line 1"));
        w->clearButton()->click();
        QCOMPARE(texts(w, A::Fraction, 21), QStringList(21, QString()));
        QCOMPARE(texts(w, A::BaseCondition, 3), QStringList({"60", "60", "14.96"}));
        QCOMPARE(results(w), noResults);
        QCOMPARE(texts(w, A::WetData, 3), QStringList({"0.5", "1.0", "0.1"}));
        QCOMPARE(w->headerBox(0)->text(), QStringLiteral("Line 1"));
        QCOMPARE(testState().LastCompressibilityFactor, z);
        QTRY_COMPARE(QApplication::focusWidget(), w->valueBox(A::Fraction, 0));
        // Clear was pressed while wet was checked, so no method is checked now. Calculate still
        // goes ahead and stops at the first emptied fraction.
        w->calculateButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please, enter the fraction value for Methane    CH4 !   "));
    }

    // Follows one wet record through the whole circle: calculate, save, inspect the database,
    // close the window, load it into a new one and compare every group of boxes.
    void saveAndReopen()
    {
        TestProgram program;
        GasMixtureWindow *w = open();
        wetWorkedExample(w);
        // Five decimals, one more than the loader normally shows for a fraction. Reopened, this
        // box must read 0.81574 in full while its neighbour keeps four decimals as 0.0732.
        w->valueBox(A::Fraction, 0)->setText(QStringLiteral("0.81574"));
        w->calculateButton()->click();
        QVERIFY(program.messages.messages.isEmpty());
        // Kept as texts before saving, to be compared both with the stored number and with the
        // boxes of the reopened window.
        const QStringList shown = results(w);
        saveAs(w, QStringLiteral("Line 1"));
        QVERIFY(program.messages.messages.isEmpty());
        // Saving writes two rows: an index entry in projects, naming the table and the form to
        // open, and the data themselves in aga.
        QCOMPARE(program.scalar("Projects.mdb", "SELECT project_name || '|' || table_name || '|' || form_id FROM projects")
                     .toString(),
                 QStringLiteral("Line 1|aga|frmAGA"));
        QCOMPARE(program.scalar("Projects.mdb", "SELECT CH4 || '|' || CO2 || '|' || base_operating_pressure FROM aga").toString(),
                 QStringLiteral("0.81574|0.0198|14.96"));
        QCOMPARE(program.scalar("Projects.mdb", "SELECT check_1 || check_2 || check_3 FROM aga").toString(), QStringLiteral("001"));
        QCOMPARE(program.scalar("Projects.mdb", "SELECT relative_humidity_of_gas FROM aga").toDouble(), 1.0);
        // The column holds the figure as the box shows it, already rounded. ParseNumber also has
        // to accept the thousands separator, as in "21,793.97".
        QCOMPARE(program.scalar("Projects.mdb", "SELECT gross_hv FROM aga").toDouble(), ParseNumber(shown[4]).value());
        closeWindow(QStringLiteral("frmAGA"));

        // A marker no calculation here produces. If loading ran the analysis again, the factor
        // would change from 0.75.
        testState().LastCompressibilityFactor = 0.75;
        w = qobject_cast<GasMixtureWindow *>(openProject(QStringLiteral("frmAGA"), QStringLiteral("Line 1")));
        QVERIFY(w);
        // The selected name is used up by the load, so a window opened later is not taken for a
        // reopened project.
        QCOMPARE(testState().SelectedProjectName, QString());
        QCOMPARE(w->headerBox(0)->text(), QStringLiteral("Line 1"));
        QCOMPARE(w->headerBox(1)->text(), QStringLiteral("Gate station 4"));
        QCOMPARE(w->headerBox(2)->text(), QStringLiteral("12/5/2026"));
        QCOMPARE(w->notesText(), QStringLiteral("sample of 3 May"));
        // Loader masks, widened where they would drop a stored digit.
        QCOMPARE(w->valueBox(A::Fraction, 0)->text(), QStringLiteral("0.81574"));
        QCOMPARE(w->valueBox(A::Fraction, 1)->text(), QStringLiteral("0.0732"));
        // Typed as "0" but reloaded through the mask as "0.0000": a reopened window keeps the
        // values and not necessarily the typed texts.
        QCOMPARE(w->valueBox(A::Fraction, 8)->text(), QStringLiteral("0.0000"));
        QCOMPARE(texts(w, A::BaseCondition, 3), QStringList({"60.0", "60.0", "14.96"}));
        QCOMPARE(checks(w), QStringLiteral("001"));
        QVERIFY(w->wetFrame()->isEnabled());
        QCOMPARE(texts(w, A::WetData, 3), QStringList({"0.50", "1.00", "0.10"}));
        QCOMPARE(results(w), shown);
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(testState().LastCompressibilityFactor, 0.75); // restoring computes nothing
    }

    // Save asks for the boxes it stores, the wet data only for a wet analysis.
    void saveRequirements_data()
    {
        // saved says whether both tables get a row. focused marks the rows where unreadable text
        // must also draw the focus; a merely emptied box brings only the message, and for those
        // rows the focus is not checked.
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<int>("array");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("focused");
        // The humidity is emptied after Calculate and the project still saves. For dry and
        // saturated analyses that edit must therefore leave the seven results in place, since Save
        // also requires those.
        QTest::newRow("dry, wet data empty") << "" << int(A::WetData) << 1 << "" << true << false;
        QTest::newRow("saturated alone, wet data empty") << "12" << int(A::WetData) << 1 << "" << true << false;
        QTest::newRow("wet, gas humidity emptied") << "3" << int(A::WetData) << 1 << "" << false << false;
        QTest::newRow("result emptied") << "" << int(A::Result) << 6 << "" << false << false;
        QTest::newRow("result typed over with text") << "" << int(A::Result) << 3 << "n/a" << false << true;
        QTest::newRow("fraction typed over with text") << "" << int(A::Fraction) << 4 << "0,0,1x" << false << true;
        QTest::newRow("temperature emptied") << "" << int(A::BaseCondition) << 0 << "" << false << false;
    }
    void saveRequirements()
    {
        QFETCH(QString, clicks);
        QFETCH(int, array);
        QFETCH(int, index);
        QFETCH(QString, text);
        QFETCH(bool, saved);
        QFETCH(bool, focused);
        TestProgram program;
        GasMixtureWindow *w = open();
        workedExample(w);
        click(w, clicks);
        type(w, A::WetData, {"0.5", "1.0", "0.1"});
        w->calculateButton()->click();
        QVERIFY(program.messages.messages.isEmpty());
        fillHeader(w, QStringLiteral("Line 1"), QStringLiteral("Gate station 4"), QStringLiteral("sample of 3 May"));
        // The change is made last, after a successful Calculate and a filled header, so this one
        // box decides whether Save goes through.
        w->valueBox(A(array), index)->setText(text);
        w->saveButton()->click();
        // Both tables are counted because a refused Save must leave neither a data row nor an
        // index entry without data.
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM aga").toInt(), saved ? 1 : 0);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM projects").toInt(), saved ? 1 : 0);
        if (saved) {
            QVERIFY(program.messages.messages.isEmpty());
            // A wet column is written for a wet analysis only.
            QVERIFY(program.scalar("Projects.mdb", "SELECT relative_humidity_of_air FROM aga").isNull());
            return;
        }
        QCOMPARE(program.messages.lastText(), required);
        QCOMPARE(program.messages.messages.last().title, QStringLiteral("Vuzarizo Plexor"));
        QCOMPARE(program.messages.beeps, 1);
        if (focused)
            QTRY_COMPARE(QApplication::focusWidget(), w->valueBox(A(array), index));
    }

    // The data go to Projects.mdb even under Metric, whereas opening a project looks in
    // MProjects.mdb. A mixture saved under Metric is therefore not found again while that system
    // is in use.
    void saveAlwaysIntoTheEnglishStore()
    {
        TestProgram program(QStringLiteral("Metric"));
        GasMixtureWindow *w = open();
        workedExample(w);
        w->calculateButton()->click();
        saveAs(w, QStringLiteral("Line 1"));
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM aga").toInt(), 1);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM projects").toInt(), 1);
        QCOMPARE(program.scalar("MProjects.mdb", "SELECT count(*) FROM projects").toInt(), 0);
        // The loader reads the store of the units system: nothing to reopen there.
        closeWindow(QStringLiteral("frmAGA"));
        QVERIFY(!qobject_cast<GasMixtureWindow *>(openProject(QStringLiteral("frmAGA"), QStringLiteral("Line 1"))));
        // The selected name is cleared even though nothing was opened, so a failed load does not
        // affect the next window.
        QCOMPARE(testState().SelectedProjectName, QString());
    }

    // Saves a wet analysis, turns the same window to dry and saves again under the same name,
    // first refusing and then accepting the overwrite.
    void overwriteWetWithDry()
    {
        TestProgram program;
        GasMixtureWindow *w = open();
        wetWorkedExample(w);
        w->calculateButton()->click();
        saveAs(w, QStringLiteral("Line 1"));
        // Two clicks are needed: the first takes 001 to 000, the second gives 100.
        click(w, QStringLiteral("11")); // dry again
        QCOMPARE(checks(w), QStringLiteral("100"));
        w->calculateButton()->click();
        // Supplies one answer, for the first question only. The Save after it finds none left and
        // goes on as a Yes.
        program.messages.answers = {platform::Answer::No};
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(),
                 QStringLiteral("Project with same name already exists in the database. Would you like to save changes? "));
        // The stored wet flag is still 1, which shows that refusing left the old row untouched.
        QCOMPARE(program.scalar("Projects.mdb", "SELECT check_3 FROM aga").toInt(), 1);
        w->saveButton()->click(); // Yes
        // The accepted Save replaces the row of that name and does not add a second one.
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM aga").toInt(), 1);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT check_1 || check_2 || check_3 FROM aga").toString(), QStringLiteral("100"));
        // Not written by a dry Save: the row keeps the earlier wet data.
        QCOMPARE(program.scalar("Projects.mdb", "SELECT relative_humidity_of_air FROM aga").toDouble(), 0.5);
        closeWindow(QStringLiteral("frmAGA"));
        w = qobject_cast<GasMixtureWindow *>(openProject(QStringLiteral("frmAGA"), QStringLiteral("Line 1")));
        // The stored method flags decide what the reopened window looks like; humidity values left
        // in the row must not switch it back to wet.
        QCOMPARE(checks(w), QStringLiteral("100"));
        QVERIFY(!w->wetFrame()->isEnabled());
    }

    // Reopening into the open window: the method boxes come back as stored even where
    // the chain of their reactions would have undone them.
    void reopenIntoTheOpenWindow_data()
    {
        // savedClicks shapes the record, laterClicks the state of the window when that record is
        // loaded back, and the last two columns what must then be seen.
        QTest::addColumn<QString>("savedClicks");
        QTest::addColumn<QString>("laterClicks");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<bool>("frame");
        // A window standing at 001 loads a record of 100. Setting dry there by way of a click
        // would end at 000, as methodChain shows, so the stored state has to win over the
        // reactions.
        QTest::newRow("dry record into a wet window") << "" << "3" << "100" << false;
        QTest::newRow("wet record into a dry window") << "3" << "11" << "001" << true;
        // "12" saves 010 and "3" then moves the window to 011. Loading must take wet off again,
        // and the frame with it.
        QTest::newRow("saturated record into a saturated-and-wet window") << "12" << "3" << "010" << false;
    }
    // One window serves throughout: it saves a record, is changed in its methods, a fraction and a
    // result, and must return to the saved state when the project is opened over it.
    void reopenIntoTheOpenWindow()
    {
        QFETCH(QString, savedClicks);
        QFETCH(QString, laterClicks);
        QFETCH(QString, checked);
        QFETCH(bool, frame);
        TestProgram program;
        GasMixtureWindow *w = open();
        wetWorkedExample(w);
        click(w, QStringLiteral("11")); // back to dry, wet data typed
        click(w, savedClicks);
        w->calculateButton()->click();
        saveAs(w, QStringLiteral("Line 1"));
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM aga").toInt(), 1);
        const QStringList shown = results(w);
        click(w, laterClicks);
        // Both edits must be undone by the load: the fraction comes back as the stored 0.0082, and
        // the first result replaces the 99.
        w->valueBox(A::Fraction, 3)->setText(QStringLiteral("0.5"));
        w->valueBox(A::Result, 0)->setText(QStringLiteral("99"));
        // Equal pointers show that the project went into the window already open and not into a
        // second one.
        QCOMPARE(qobject_cast<GasMixtureWindow *>(openProject(QStringLiteral("frmAGA"), QStringLiteral("Line 1"))), w);
        QCOMPARE(checks(w), checked);
        QCOMPARE(w->wetFrame()->isEnabled(), frame);
        QCOMPARE(w->valueBox(A::Fraction, 3)->text(), QStringLiteral("0.0082"));
        QCOMPARE(results(w), shown);
    }

    // Items are addressed by number: captions, typed values, yes or no answers for the methods,
    // and results. The test checks the contents for a wet analysis, then the arrangement, then
    // what disappears when no wet analysis is chosen.
    void report()
    {
        TestProgram program;
        testState().UserFirstName = QStringLiteral("Ada");
        testState().UserLastName = QStringLiteral("Field");
        GasMixtureWindow *w = open();
        wetWorkedExample(w);
        w->valueBox(A::Fraction, 0)->setText(QStringLiteral("0.8157"));
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("Line 1"), QStringLiteral("Gate station 4"), QStringLiteral("sample of 3 May"));
        report::Report r = FillCalculatorReport(*w);
        QCOMPARE(r.tag(), "Vuzarizo Plexor - " + w->windowTitle());
        // The window title is split for print: the name without its revision stands here, and the
        // revision has its own item, 4100.
        QCOMPARE(r.text(4017), QStringLiteral("Natural Gas Mixture Properties - AGA-8 & API MPMS 14.5 & GPA 2172-96"));
        QCOMPARE(r.text(4016), QStringLiteral("OPERATIONAL DATA:"));
        QCOMPARE(r.text(4018), QStringLiteral("RESULTS OF CALCULATION:"));
        QCOMPARE(r.text(4093), QStringLiteral("Line 1"));
        QCOMPARE(r.text(4094), QStringLiteral("Gate station 4"));
        QCOMPARE(r.text(4095), QStringLiteral("12/5/2026"));
        QCOMPARE(r.text(4096), QStringLiteral("Ada Field"));
        QCOMPARE(r.text(4097), QStringLiteral("Notes: sample of 3 May"));
        QCOMPARE(r.text(4098), QStringLiteral("Reference: AGA-8 & API MPMS 14.5 & GPA 2172-96"));
        QCOMPARE(r.text(4100), QStringLiteral("Revision: 10.0.0"));
        QCOMPARE(r.text(4019), QStringLiteral("Methane    CH4"));
        QCOMPARE(r.text(4020), QStringLiteral("0.8157"));
        QCOMPARE(r.text(4054), QStringLiteral("Carbon Dioxide CO2"));
        QCOMPARE(r.text(4060), QStringLiteral("0.0198"));
        QCOMPARE(r.text(4063), QStringLiteral("Base Operating Pressure [psia]"));
        QCOMPARE(r.text(4066), QStringLiteral("14.96"));
        // The three methods are printed as pairs of caption and answer, 4067 to 4072. This
        // analysis is wet alone, so only the last answer is Yes.
        QCOMPARE(r.text(4067), QStringLiteral("Dry Analysis"));
        QCOMPARE(r.text(4068), QStringLiteral("No"));
        QCOMPARE(r.text(4070), QStringLiteral("No"));
        QCOMPARE(r.text(4071), QStringLiteral("Wet Analysis - Custody Transfer"));
        QCOMPARE(r.text(4072), QStringLiteral("Yes"));
        QCOMPARE(r.text(4074), QStringLiteral("Relative Humidity of Gas"));
        // Printed as typed, "1.0", with no mask applied.
        QCOMPARE(r.text(4077), QStringLiteral("1.0"));
        QCOMPARE(r.text(4079), QStringLiteral("Molar Mass"));
        QCOMPARE(r.text(4085), QStringLiteral("Gross Heating Value-Real [Btu/scf]"));
        QCOMPARE(r.text(4092), results(w)[6]);
        // The layout's own arrangement: 101 items, two columns, the answers in labels.
        const report::Layout &l = r.layout();
        // The numbers run without a gap from 4001 to 4101, which makes 101 items.
        QCOMPARE(l.items.size(), 101);
        QCOMPARE(l.items.first().number, 4001);
        QCOMPARE(l.items.last().number, 4101);
        QCOMPARE(l.find(4068)->name, QStringLiteral("Label60"));
        QCOMPARE(l.find(4068)->kind, report::ItemKind::Label);
        QCOMPARE(l.find(4076)->name, QStringLiteral("Field25"));
        QCOMPARE(l.find(4092)->name, QStringLiteral("Field34"));
        QCOMPARE(l.find(4085)->name, QStringLiteral("Label74"));
        QCOMPARE(l.find(4100)->name, QStringLiteral("Label75"));
        QCOMPARE(l.find(4055)->box, QRect(9720, 3960, 990, 270));   // fraction 15, right column
        QCOMPARE(l.find(4049)->box, QRect(4950, 9000, 1080, 270));   // fraction 14, left row 15
        QCOMPARE(l.find(4064)->box, QRect(10440, 6120, 450, 270));   // heating-value temperature
        QCOMPARE(l.find(4086)->box, QRect(5760, 10080, 1080, 270));  // first result
        QCOMPARE(l.find(4097)->box, QRect(2160, 12780, 8820, 630));

        // Only a wet analysis prints the wet data; before Calculate the results are empty.
        click(w, QStringLiteral("C"));
        w->valueBox(A::Fraction, 0)->setText(QStringLiteral("0.8"));
        r = FillCalculatorReport(*w);
        QCOMPARE(r.text(4020), QStringLiteral("0.8"));
        // 4073 to 4078 are the three wet captions and their values; 4086 and 4092 are the first
        // and the last result.
        for (int item : {4073, 4074, 4075, 4076, 4077, 4078, 4086, 4092})
            QCOMPARE(r.text(item), QString());
        // From 000 this gives saturated alone, so the answers swap to No for dry and Yes for
        // saturated, and the wet captions still stay away.
        click(w, QStringLiteral("2"));
        r = FillCalculatorReport(*w);
        QCOMPARE(r.text(4068), QStringLiteral("No"));
        QCOMPARE(r.text(4070), QStringLiteral("Yes"));
        QCOMPARE(r.text(4073), QString());
    }
};

// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
PLEXOR_TEST(TestGasMixtureWindow)
#include "tst_gas_mixture_window.moc"
