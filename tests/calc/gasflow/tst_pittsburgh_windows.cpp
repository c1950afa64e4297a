#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QtTest>
#include <cmath>
#include <functional>

#include "calc/gasflow/gasflow_short_window.h"
#include "calc/gasflow/pittsburgh_windows.h"
#include "calc/gasflow/spitzglass_windows.h"
#include "framework/calculator_report.h"
#include "framework/help_contexts.h"
#include "framework/number_format.h"
#include "framework/program_state.h"
#include "tests/calc/gasflow/short_window_driver.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"
#include "tests/support/junk_input.h"
#include "tests/support/window_driver.h"
#include "tests/calc/gasflow/gasflow_cases.h"

// The seven Pittsburgh and Spitzglass windows as a user drives them: the flow window's own
// report, and saving and reopening (what they share with the other gas-flow windows, the
// other reports among it, is in tst_gasflow_windows).
namespace {

using namespace pittsburghCases;

} // namespace

class TestPittsburghWindows : public QObject {
    Q_OBJECT
private slots:

    // F1 topics 310 and 320; a fixed border with a close box and no minimise or maximise box
    // in all seven; the covered pair has no say in the reading.
    void helpFrameAndCoveredPair_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<int>("topic");
        for (const QString &formId : windows)
            QTest::newRow(qPrintable(formId)) << formId << (formId.startsWith(QLatin1String("frmPittsburgh")) ? 310 : 320);
    }
    void helpFrameAndCoveredPair()
    {
        QFETCH(QString, formId);
        QFETCH(int, topic);
        QCOMPARE(ContextIDs::windowHelpContext(formId), topic);
        TestProgram program;
        CalculatorWindow *w = open(formId);
        const Qt::WindowFlags flags = w->parentWidget()->windowFlags();
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        metricOption(w)->setChecked(true);
        const Example e = workedExample(formId, QStringLiteral("English"));
        typeInto(w, e.inputs);
        w->calculateButton()->click();
        QCOMPARE(w->box(12)->text(), e.result);
    }

    // The flow window never shows its gravity, yet holds "0.60" and saves and restores it. A
    // gravity of 0.65 set as a restore sets it scales the handbook's constant by 0.65 / 0.6:
    // the worked example's 99.84328 MCFH x sqrt(0.6 / 0.65) = 95.926 shows as 95.9.
    void pittsburghFlowHidesTheGravity()
    {
        TestProgram program;
        CalculatorWindow *w = open(QStringLiteral("frmPittsburghQ"));
        QVERIFY(!w->box(3)->isVisibleTo(w));
        QVERIFY(!w->caption(3)->isVisibleTo(w));
        QCOMPARE(w->box(3)->focusPolicy(), Qt::NoFocus);
        QVERIFY(w->box(4)->isVisibleTo(w));
        QCOMPARE(w->box(3)->text(), QStringLiteral("0.60"));
        // The length row closes up beneath the diameter.
        QVERIFY(w->box(4)->y() - w->box(2)->y() < 2 * (w->box(2)->y() - w->box(1)->y()));
        typeInto(w, workedExample(QStringLiteral("frmPittsburghQ"), QStringLiteral("English")).inputs);
        w->box(3)->setText(QStringLiteral("0.65"));
        w->calculateButton()->click();
        QCOMPARE(w->box(12)->text(), QStringLiteral("95.9"));
        fillHeader(w, QStringLiteral("Line 1"), shortLocation, shortNotes);
        w->saveButton()->click();
        QCOMPARE(program.scalar("Projects.mdb", "SELECT gas_specific_gravity FROM pittsburgh_q").toDouble(), 0.65);
        w->box(3)->setText(QStringLiteral("0.60"));
        openProject(QStringLiteral("frmPittsburghQ"), QStringLiteral("Line 1"));
        QCOMPARE(w->box(3)->text(), QStringLiteral("0.65"));
        QVERIFY(!w->box(3)->isVisibleTo(w));
    }

    // "abc" for the gravity stops the calculation there like any other bad input.
    void lettersForTheGravity()
    {
        TestProgram program;
        CalculatorWindow *w = open(QStringLiteral("frmSpitzglassQ"));
        typeInto(w, {"5", "4", "4", "abc", "zz"});
        w->box(12)->setText(QStringLiteral("earlier"));
        w->calculateButton()->click();
        QCOMPARE(program.messages.beeps, 1);
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(w->box(3)->text(), QString());
        QCOMPARE(w->box(4)->text(), QStringLiteral("zz")); // never examined
        QTRY_COMPARE(QApplication::focusWidget(), w->box(3));
    }

    // Five pairs: no gravity line, the length on the fourth line, the items after it two
    // places earlier.
    void pittsburghFlowReport()
    {
        TestProgram program;
        CalculatorWindow *w = open(QStringLiteral("frmPittsburghQ"));
        typeInto(w, workedExample(QStringLiteral("frmPittsburghQ"), QStringLiteral("English")).inputs);
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("Line 1"), shortLocation, shortNotes);
        const report::Report r = FillCalculatorReport(*w);
        QCOMPARE(r.layout().items.size(), 37);
        for (const report::Item &item : r.layout().items) {
            QVERIFY(item.name != QLatin1String("Label38"));
            QVERIFY(item.name != QLatin1String("Field4"));
            QVERIFY(!r.text(item.number).contains(QLatin1String("gravity")));
        }
        QCOMPARE(r.layout().find(4023)->name, QStringLiteral("Label39"));
        QCOMPARE(r.layout().find(4023)->box, QRect(2160, 5040, 3600, 270));
        QCOMPARE(r.text(4023), QStringLiteral("Length of vuzarizo [feet]"));
        QCOMPARE(r.layout().find(4026)->name, QStringLiteral("Field5"));
        QCOMPARE(r.text(4026), QStringLiteral("1000"));
        QCOMPARE(r.text(4024), QStringLiteral("40"));
        QCOMPARE(r.layout().find(4027)->name, QStringLiteral("Label40"));
        QCOMPARE(r.text(4027), QStringLiteral("Flow rate [MCFH]"));
        QCOMPARE(r.text(4028), QStringLiteral("99.8"));
        QCOMPARE(r.text(4029), QStringLiteral("Line 1"));
        QCOMPARE(r.text(4033), QStringLiteral("Reference: DOT Office of Vuzarizo Safety, Handbook"));
        QCOMPARE(r.layout().find(4033)->box, QRect(2160, 12960, 7920, 1080));
        QCOMPARE(r.layout().find(4036)->name, QStringLiteral("Label41"));
    }

    // Junk in an input box at Save: written after the calculation, it was an edit that took
    // the result with it; the beep and the required-box message, nothing written.
    void inputThatIsNoNumberAtSave()
    {
        TestProgram program;
        CalculatorWindow *w = open(QStringLiteral("frmPittsburghD"));
        typeInto(w, workedExample(QStringLiteral("frmPittsburghD"), QStringLiteral("English")).inputs);
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("Line 1"), shortLocation, shortNotes);
        QCOMPARE(w->box(12)->text(), QStringLiteral("4.25"));
        w->box(1)->setText(QStringLiteral("1OO"));
        QCOMPARE(w->box(12)->text(), QString());
        w->saveButton()->click();
        QCOMPARE(program.messages.beeps, 1);
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM projects").toInt(), 0);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM pittsburgh_d").toInt(), 0);
    }

    // One name in two windows of one column set: two list rows, no question. Saving again
    // asks; No keeps the row, Yes rewrites it and adds no list row.
    void saveUnderOneName()
    {
        TestProgram program;
        for (const QString &formId : {QStringLiteral("frmPittsburghP1"), QStringLiteral("frmSpitzglassP1")}) {
            CalculatorWindow *w = open(formId);
            typeInto(w, workedExample(formId, QStringLiteral("English")).inputs);
            w->calculateButton()->click();
            fillHeader(w, QStringLiteral("Line 1"), shortLocation, shortNotes);
            w->saveButton()->click();
        }
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(program.scalar("Projects.mdb", "SELECT group_concat(table_name || '/' || form_id, ' ') FROM "
                                                "(SELECT * FROM projects ORDER BY table_name)")
                     .toString(),
                 QStringLiteral("pittsburgh_p1/frmPittsburghP1 spitzglass_p1/frmSpitzglassP1"));
        CalculatorWindow *w = open(QStringLiteral("frmSpitzglassP1"));
        w->headerBox(1)->setText(QStringLiteral("Elm St."));
        program.messages.answers = {platform::Answer::No};
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(),
                 QStringLiteral("Project with same name already exists in the database. Would you like to save changes? "));
        QCOMPARE(program.scalar("Projects.mdb", "SELECT project_location FROM spitzglass_p1").toString(),
                 QStringLiteral("Main St."));
        w->saveButton()->click();
        QCOMPARE(program.scalar("Projects.mdb", "SELECT project_location FROM spitzglass_p1").toString(),
                 QStringLiteral("Elm St."));
        QCOMPARE(program.scalar("Projects.mdb", "SELECT project_location FROM pittsburgh_p1").toString(),
                 QStringLiteral("Main St."));
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM projects").toInt(), 2);
    }
};

PLEXOR_TEST(TestPittsburghWindows)
#include "tst_pittsburgh_windows.moc"
