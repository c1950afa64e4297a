// The window that moves unpressured pipe: the worked example, the modulus box's number
// check, the picker's catalogue figures, bad input, the report, Save and reopen in the
// English store under either units system.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include "framework/calculator_report.h"
#include "framework/program_state.h"
#include "platform/report/report.h"
#include "tests/support/junk_input.h"
#include "tests/support/project_round.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"
#include "tests/support/window_driver.h"

namespace {

const QString formId = QStringLiteral("frmMovePipe");
constexpr int modulusRow = 11;

CalculatorWindow *openWindow() { return showCalculator(formId); }
QLineEdit *modulusBox(CalculatorWindow *w) { return w->findChild<QLineEdit *>(QStringLiteral("Text2")); }

// y 12 in, 12 3/4 x 0.25 in, 35,000 psi at 50 %, E 30,000,000 psi (by hand beside
// tst_movement_formulas).
const QStringList worked{"12", "12.75", "0.25", "35000", "50"};
const QStringList workedResults{"17,500.0", "52.27", "839.5", "30.1", "191.8", "43,881.4"};

} // namespace

class TestMovePipeWindow : public QObject {
    Q_OBJECT
private slots:
    void workedExample_data()
    {
        QTest::addColumn<QString>("units");
        QTest::newRow("English") << "English";
        QTest::newRow("Metric: the same US units") << "Metric";
    }
    void workedExample()
    {
        QFETCH(QString, units);
        TestProgram program(units);
        CalculatorWindow *w = openWindow();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(),
                 QStringLiteral("Requirements to Move Unpressured Pipe ( DOT Alert Notice 1/7/1992) (Revision: 10.0.0)"));
        QCOMPARE(modulusBox(w)->text(), QStringLiteral("30,000,000"));
        // The modulus stands in the pipe's frame, under its caption.
        QCOMPARE(modulusBox(w)->parentWidget()->objectName(), QStringLiteral("frmSelectPipe"));
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("Label4"))->text(), QStringLiteral("Young's Modulus of Elasticity [psi]"));
        QCOMPARE(w->caption(0)->text(), QStringLiteral("Maximum Deflection at the Pipe End [in.]"));
        typeInto(w, worked);
        w->calculateButton()->click();
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(boxTexts(w, 5, 10), workedResults);
    }

    // The modulus is checked after the percentage like every other input.
    void modulusNotANumber()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow();
        w->show();
        QApplication::setActiveWindow(w);
        typeInto(w, worked);
        w->calculateButton()->click();
        modulusBox(w)->setText(QStringLiteral("abc"));
        w->calculateButton()->click();
        QCOMPARE(program.messages.beeps, 1);
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(modulusBox(w)->text(), QString());
        QTRY_COMPARE(QApplication::focusWidget(), modulusBox(w));
        QCOMPARE(boxTexts(w, 5, 10), QStringList(6, QString()));
    }

    // Diameters as the catalogue's single-precision text, walls as stored, SMYS in digits.
    void picker()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow();
        QVERIFY(userPick(listNamed(w, "APICombo1"), " 12 3/4"));
        QCOMPARE(w->box(1)->text(), QStringLiteral("12.75"));
        QVERIFY(!entries(listNamed(w, "APICombo4")).contains(QStringLiteral("A25")));
        QVERIFY(userPick(listNamed(w, "APICombo2"), "0.25"));
        QCOMPARE(w->box(2)->text(), QStringLiteral("0.25"));
        QCOMPARE(w->box(3)->text(), QString()); // a size pick picks no grade
        QVERIFY(userPick(listNamed(w, "APICombo4"), "X80"));
        QCOMPARE(w->box(3)->text(), QStringLiteral("80000"));
        QVERIFY(userPick(listNamed(w, "APICombo1"), " 4"));
        QCOMPARE(entries(listNamed(w, "APICombo4")).first(), QStringLiteral("A25"));
        w->findChild<QRadioButton *>("OptionASTM")->click();
        QCOMPARE(boxTexts(w, 0, 10), QStringList(11, QString()));
        QVERIFY(userPick(listNamed(w, "Combo3ASTM"), "ASTM A333 Grade 8"));
        QCOMPARE(w->box(3)->text(), QStringLiteral("75000"));
    }

    // Back on line pipe the SMYS box stands 120 twips narrower than the others (8 pixels at
    // 1440 / 96 = 15 twips a pixel), its right edge where theirs is, and so it stays; opening
    // leaves it as wide.
    void lineOptionNarrowsSmysBox()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow();
        const auto rect = [w](int i) { return QRect(w->box(i)->mapTo(w, QPoint(0, 0)), w->box(i)->size()); };
        QCoreApplication::processEvents();
        QCOMPARE(rect(3).width(), rect(2).width());
        w->findChild<QRadioButton *>("OptionASTM")->click();
        QCoreApplication::processEvents();
        QCOMPARE(rect(3).width(), rect(2).width());
        w->findChild<QRadioButton *>("OptionAPI")->click();
        QCoreApplication::processEvents();
        const int narrower = qRound(120 * w->box(3)->logicalDpiX() / 1440.0);
        QCOMPARE(rect(3).width(), rect(2).width() - narrower);
        QCOMPARE(rect(3).right(), rect(2).right());
        QCOMPARE(rect(4).right(), rect(2).right());
        // Choosing line pipe again narrows it no further.
        w->findChild<QRadioButton *>("OptionASTM")->click();
        w->findChild<QRadioButton *>("OptionAPI")->click();
        QCoreApplication::processEvents();
        QCOMPARE(rect(3).width(), rect(2).width() - narrower);
        QCOMPARE(rect(3).right(), rect(2).right());
    }

    void badInput()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow();
        checkJunkInEveryBox(
            w, program.messages,
            [w] {
                typeInto(w, worked);
                modulusBox(w)->setText(QStringLiteral("30,000,000"));
            },
            {0, 1, 2, 3, 4, modulusRow}, {5, 6, 7, 8, 9, 10});
    }

    void report()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow();
        typeInto(w, worked);
        w->calculateButton()->click();
        const report::Report r = FillCalculatorReport(*w);
        QCOMPARE(r.text(4017), QStringLiteral("Requirements to Move Unpressured Pipe ( DOT Alert Notice 1/7/1992)"));
        QCOMPARE(r.text(4045), QStringLiteral("Reference:  DOT Alert Notice 1/7/1992"));
        QCOMPARE(r.text(4019), QStringLiteral("Maximum Deflection at the Pipe End [in.]"));
        QCOMPARE(r.text(4020), QStringLiteral("12"));
        QCOMPARE(r.text(4038), QStringLiteral("Moment [lb-ft.]"));
        QCOMPARE(r.text(4040), QStringLiteral("43,881.4"));
    }

    // Saved under Metric, the project lands in the English store and opens under English.
    void saveUnderMetricReopenUnderEnglish()
    {
        {
            TestProgram program(QStringLiteral("Metric"));
            CalculatorWindow *w = openWindow();
            typeInto(w, worked);
            w->box(4)->setText(QStringLiteral("72.5"));
            w->calculateButton()->click();
            fillHeader(w, QStringLiteral("Move 1"));
            w->save();
            QVERIFY(program.messages.messages.isEmpty());
            QCOMPARE(program.scalar("Projects.mdb", "SELECT COUNT(*) FROM move_pipe").toInt(), 1);
            QCOMPARE(program.scalar("Projects.mdb", "SELECT form_id FROM projects").toString(), formId);
            QCOMPARE(program.scalar("Projects.mdb", "SELECT percent_of_smys FROM move_pipe").toDouble(), 72.5);
            closeWindow(formId);
            program.state().UnitsSystem = QStringLiteral("English");
            CalculatorWindow *again = openProject(formId, QStringLiteral("Move 1"));
            QVERIFY(again);
            // Every digit comes back: 72.5 %, not 73.
            QCOMPARE(again->box(4)->text(), QStringLiteral("72.5"));
            QCOMPARE(again->box(0)->text(), QStringLiteral("12.0"));
            QCOMPARE(again->box(10)->text().isEmpty(), false);
            QCOMPARE(modulusBox(again)->text(), QStringLiteral("30,000,000"));
        }
    }

    // Reopened into the open window: nothing of the earlier work stays, and the modulus, which
    // the project does not keep, is back at its opening value.
    void reopenIntoOpenWindow()
    {
        TestProgram program;
        CalculatorWindow *w = openWindow();
        typeInto(w, worked);
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("Kept"));
        w->save();
        w->box(0)->setText(QStringLiteral("6"));
        modulusBox(w)->setText(QStringLiteral("29,000,000"));
        w->calculateButton()->click();
        QCOMPARE(openProject(formId, QStringLiteral("Kept")), w);
        QCOMPARE(w->box(0)->text(), QStringLiteral("12.0"));
        QCOMPARE(boxTexts(w, 5, 10), (QStringList{"17,500.0", "52.27", "839.5", "30.1", "191.8", "43,881.4"}));
        QCOMPARE(modulusBox(w)->text(), QStringLiteral("30,000,000"));
    }

    // Without the reference database the window says so once and still calculates.
    void missingReferenceDatabase()
    {
        TestProgram program;
        QVERIFY(program.damageStore(QStringLiteral("Plexor.mdb"), QStringLiteral("remove")));
        CalculatorWindow *w = openWindow();
        QVERIFY(w);
        QCOMPARE(program.messages.messages.size(), 1);
        typeInto(w, worked);
        w->calculateButton()->click();
        QCOMPARE(boxTexts(w, 5, 10), workedResults);
    }
};

PLEXOR_TEST(TestMovePipeWindow)
#include "tst_move_pipe_window.moc"
