// The frame every calculator shares, shown on the AGA diameter window.
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest>

#include <QComboBox>
#include <QGroupBox>

#include "calc/common/window_components.h"
#include "framework/calculator_window.h"
#include "framework/window_component.h"
#include "tests/support/test_main.h"
#include "tests/support/window_driver.h"
#include "platform/desktop.h"
#include "framework/program_state.h"
#include "tests/support/test_program.h"

namespace {

// A hoop stress check with the steel pipe selector as a row of its description, no class
// of its own: its picks write the size, diameter, wall and grade rows by id.
const CalculatorSpec &selectorSpec()
{
    // Built once, on the first call; the reference returned stays valid until the program ends.
    static const CalculatorSpec spec = [] {
        CalculatorSpec s;
        s.formId = QStringLiteral("frmSelectorRowsFixture");
        s.title = QStringLiteral("Selector rows");
        BoxSpec size = inputRow(0, QStringLiteral("size"), QStringLiteral("Nominal Pipe Size"), {}, {});
        size.domain = Domain::any(); // a size is a name, not read by the formula
        s.boxes = {size,
                   inputRow(1, QStringLiteral("D"), QStringLiteral("Outside Diameter [in.]"), QStringLiteral("[mm]"),
                            quantity::diameterMm),
                   inputRow(2, QStringLiteral("t"), QStringLiteral("Wall Thickness [in.]"), QStringLiteral("[mm]"),
                            quantity::wallMm),
                   inputRow(3, QStringLiteral("P"), QStringLiteral("Pressure [psig]"), QStringLiteral("[MPa]"),
                            quantity::gaugePressureMpa),
                   resultRow(4, QStringLiteral("hoop"), QStringLiteral("Hoop Stress [psi]"), QStringLiteral("[MPa]"),
                             quantity::stressMpa, QStringLiteral("#,##0"), QStringLiteral("0.00"))};
        // Row 0 is left out, so a calculation needs no size. Only D, t and P feed the formula.
        s.inputOrder = {1, 2, 3};
        s.resultBoxes = {4};
        s.formula = [](const FormulaInputs &in, UnitSystem) {
            // The units argument is ignored: psig times inches over inches gives psi, the unit of
            // the result row's English caption.
            return FormulaResults().set(QStringLiteral("hoop"), in["P"] * in["D"] / (2 * in["t"]));
        };
        SteelPipeComponent selector;
        selector.selector.gradeListsShown = false;
        // Each pair joins a name the selector uses to a row id of this description. switchEmpties
        // appears twice because it names two rows, D and t; size is not among them. No pair names
        // a grade, as there is no grade row. The extra column pipe_standard is what selectorAsARow
        // reads back through columnValue.
        s.components = {ComponentSpec{SteelPipeSelectorKind, selector,
                                      {{QStringLiteral("size"), QStringLiteral("size")},
                                       {QStringLiteral("outsideDiameter"), QStringLiteral("D")},
                                       {QStringLiteral("wallThickness"), QStringLiteral("t")},
                                       {QStringLiteral("switchEmpties"), QStringLiteral("D")},
                                       {QStringLiteral("switchEmpties"), QStringLiteral("t")}},
                                      {}, {}, {ExtraColumn{QStringLiteral("pipe_standard")}}}};
        return s;
    }();
    return spec;
}

} // namespace

// Each test that opens a window makes its own TestProgram first, so the recorded messages, the
// shell and the units system start afresh and no test depends on another's order.
class TestCalculatorWindow : public QObject {
    Q_OBJECT
private slots:
    // Checks the selection by its effect as well: the keys typed must replace the old text, where
    // a mere caret would leave 14.71 in the box beside them.
    void focusSelectsTheWholeText()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(QStringLiteral("frmAGAD"));
        w->activateWindow();
        for (QWidget *box : {static_cast<QWidget *>(w->box(1)), static_cast<QWidget *>(w->headerBox(1))}) {
            auto *e = qobject_cast<QLineEdit *>(box);
            e->setText(QStringLiteral("14.71"));
            // Clears any selection first, so that one seen afterwards can only come from taking
            // the focus.
            e->deselect();
            e->setFocus();
            // Retries while events run, because the selection may be made after setFocus has
            // returned.
            QTRY_COMPARE(e->selectedText(), QStringLiteral("14.71"));
            QTest::keyClicks(e, QStringLiteral("15"));
            QCOMPARE(e->text(), QStringLiteral("15"));
        }
        w->notesBox()->setPlainText(QStringLiteral("old notes"));
        w->notesBox()->setFocus();
        QTRY_COMPARE(w->notesBox()->textCursor().selectedText(), QStringLiteral("old notes"));
    }

    // Which boxes select their whole text on taking the focus, window by window: the
    // percent-of-SMYS window's boxes and the gas mixture's header and notes do not; the HDD
    // pull force window's header does, its notes keep the caret.
    void selectAllByWindow_data()
    {
        // The column names and types must match the QFETCH lines of selectAllByWindow, which runs
        // once for each row below. The box column holds the widget's object name.
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("selects");
        QTest::newRow("AGA input box") << "frmAGAD" << "Text1(1)" << true;
        QTest::newRow("AGA project name") << "frmAGAD" << "Text5(0)" << true;
        QTest::newRow("AGA notes") << "frmAGAD" << "RichTextBox1" << true;
        QTest::newRow("design pressure input box") << "frmDesignPressureSteel" << "Text1(1)" << true;
        QTest::newRow("percent of SMYS input box") << "frmPercentSMYS" << "Text1(1)" << false;
        QTest::newRow("percent of SMYS percent box") << "frmPercentSMYS" << "Text1(5)" << false;
        QTest::newRow("gas mixture fraction") << "frmAGA" << "Txt(0)" << true;
        QTest::newRow("gas mixture project name") << "frmAGA" << "Text5(0)" << false;
        QTest::newRow("gas mixture location") << "frmAGA" << "Text5(1)" << false;
        QTest::newRow("gas mixture notes") << "frmAGA" << "RichTextBox1" << false;
        QTest::newRow("HDD pull force project name") << "frmHDD" << "Text5(0)" << true;
        QTest::newRow("HDD pull force notes") << "frmHDD" << "RichTextBox1" << false;
    }
    void selectAllByWindow()
    {
        QFETCH(QString, formId);
        QFETCH(QString, box);
        QFETCH(bool, selects);
        TestProgram program;
        CalculatorWindow *w = showCalculator(formId);
        w->activateWindow();
        // Looked up by object name, so one table can name input boxes, header boxes and notes
        // alike.
        QWidget *target = w->findChild<QWidget *>(box);
        QVERIFY(target);
        // On a window with pages, the page holding the box in front.
        if (QTabWidget *pages = w->pages())
            for (int page = 0; page < pages->count(); ++page)
                if (pages->widget(page)->isAncestorOf(target))
                    pages->setCurrentIndex(page);
        const QString text = QStringLiteral("14.71");
        // Reads the selection from either kind of box. Whatever is not a QLineEdit is taken to be
        // a QTextEdit, so the table may name only these two kinds.
        auto selected = [target] {
            if (auto *e = qobject_cast<QLineEdit *>(target))
                return e->selectedText();
            return qobject_cast<QTextEdit *>(target)->textCursor().selectedText();
        };
        if (auto *e = qobject_cast<QLineEdit *>(target)) {
            e->setText(text);
            e->deselect();
        } else {
            qobject_cast<QTextEdit *>(target)->setPlainText(text);
        }
        target->setFocus();
        // Without this wait, a row expecting no selection would pass even if the box had never
        // taken the focus.
        QTRY_VERIFY(target->hasFocus());
        QCoreApplication::processEvents(); // the deferred selection has run, where there is one
        QCOMPARE(selected(), selects ? text : QString());
    }

    // An equal minimum and maximum size is what keeps the window from being resized. The frame
    // checked for the maximize button and the position is the QMdiSubWindow around the calculator,
    // not the calculator itself.
    void fixedSizeAndPlace()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(QStringLiteral("frmAGAD"));
        auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget());
        QVERIFY(sub);
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QVERIFY(!(sub->windowFlags() & Qt::WindowMaximizeButtonHint));
        // A twip is 1/1440 inch, so the top edge stands 100/1440 inch down, converted by the same
        // function the platform code offers.
        QCOMPARE(sub->y(), platform::twipsToPixels(100));
    }

    // Takes F1 through three states in order: no help file, a file the shell opens, and a file the
    // shell fails to open.
    void helpKey()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(QStringLiteral("frmAGAD"));
        w->box(0)->setFocus();
        QTest::keyClick(w->box(0), Qt::Key_F1);
        QCOMPARE(program.messages.lastText(), QStringLiteral("Help file not found."));
        QFile pdf(program.path(QStringLiteral("QZMR_Gas_Help_2017.pdf")));
        // An empty file is enough, since the test's shell only records the document it is asked to
        // open.
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        pdf.close();
        QTest::keyClick(w->box(0), Qt::Key_F1);
        // Comparing the whole list also proves that the first F1, with no file there, never
        // reached the shell.
        QCOMPARE(program.shell.documents, QStringList{pdf.fileName()});
        program.shell.succeed = false;
        QTest::keyClick(w->box(0), Qt::Key_F1);
        QCOMPARE(program.messages.lastText(), QStringLiteral("Cannot open Pdf file. Please install Acrobat Reader."));
    }

    void unknownUnitsSystemKeepsTheDesignCaptions()
    {
        TestProgram program(QStringLiteral("metric"));
        // The lower-case name must reach the state unchanged; otherwise the window would not be
        // meeting an unknown system at all.
        QCOMPARE(testState().UnitsSystem, QStringLiteral("metric"));
        CalculatorWindow *w = showCalculator(QStringLiteral("frmAGAD"));
        QCOMPARE(w->caption(9)->text(), QStringLiteral("Length of vuzarizo [miles]"));
        QCOMPARE(w->box(0)->text(), QString()); // no defaults for an unknown units system
    }

    // A component listed in the description is built, opened, reset and stored with the
    // rows; its picks write rows by id as the user's edit.
    void selectorAsARow()
    {
        // Declared before the window, so it is destroyed after it.
        TestProgram program;
        registerCommonComponents();
        // The window is built straight from the fixture's description instead of being looked up
        // by form id as in the other tests.
        CalculatorWindow w(selectorSpec(), testState());
        w.open();
        SteelPipeSelector *selector = steelPipeSelectorOf(w);
        QVERIFY(selector);
        // The opening picks the first size and leaves nothing written.
        QCOMPARE(w.box(0)->text(), QString());
        QCOMPARE(w.box(1)->text(), QString());
        // The leading blank belongs to the list entry, and the pick must match it.
        QVERIFY(userPick(w.findChild<QComboBox *>(QStringLiteral("APICombo1")), QStringLiteral(" 6 5/8")));
        QCOMPARE(w.box(0)->text(), QStringLiteral(" 6 5/8"));
        QCOMPARE(w.box(1)->text(), QStringLiteral("6.63"));
        QVERIFY(userPick(w.findChild<QComboBox *>(QStringLiteral("APICombo2")), QStringLiteral("0.280")));
        QCOMPARE(w.box(2)->text(), QStringLiteral("0.280"));
        // 1000 x 6.63 / (2 x 0.28) = 11,839.3 psi.
        w.box(3)->setText(QStringLiteral("1000"));
        // The formula works from the text shown. With the unrounded 6.625 in. the result would be
        // 1000 x 6.625 / 0.56 = 11,830, so 11,839 shows that the box's 6.63 was used.
        w.calculateButton()->click();
        QCOMPARE(w.box(4)->text(), QStringLiteral("11,839"));
        // A pick is the user's edit: the result goes.
        QVERIFY(userPick(w.findChild<QComboBox *>(QStringLiteral("APICombo2")), QStringLiteral("0.250")));
        QCOMPARE(w.box(4)->text(), QString());
        QCOMPARE(w.component(0)->columnValue(QStringLiteral("pipe_standard")), QVariant(1));
        // The switch to standard pipe empties the rows it names.
        QTest::mouseClick(w.findChild<QRadioButton *>(QStringLiteral("OptionASTM")), Qt::LeftButton);
        QCOMPARE(w.box(1)->text(), QString());
        QCOMPARE(w.component(0)->columnValue(QStringLiteral("pipe_standard")), QVariant(2));
        // The reset must bring the selector back as well as the rows: pipe_standard goes from 2 to
        // the 1 it held before the switch.
        w.resetForRestore();
        QCOMPARE(w.component(0)->columnValue(QStringLiteral("pipe_standard")), QVariant(1));
        // Covers the whole sequence: opening, picks, calculation, switch and reset must all pass
        // without a message.
        QVERIFY(program.messages.messages.isEmpty());
    }
};

PLEXOR_TEST(TestCalculatorWindow)
#include "tst_calculator_window.moc"
