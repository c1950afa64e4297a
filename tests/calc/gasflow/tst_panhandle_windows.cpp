#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QtTest>

#include "calc/gasflow/gasflow_descriptions.h"
#include "calc/gasflow/panhandle_flow.h"
#include "calc/gasflow/panhandle_windows.h"
#include "framework/calculator_report.h"
#include "framework/help_contexts.h"
#include "framework/number_format.h"
#include "framework/program_state.h"
#include "framework/registry.h"
#include "tests/calc/gasflow/transmission_window_driver.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"
#include "tests/support/junk_input.h"
#include "tests/support/window_driver.h"
#include "tests/calc/gasflow/gasflow_cases.h"

namespace {

using namespace panhandleCases;

} // namespace

class TestPanhandleWindows : public QObject {
    Q_OBJECT
private slots:
    // Tab walks the window's boxes and buttons but never reaches the hidden option pair: the
    // widgets Tab stops at are those of the focus chain that are shown, enabled and take Tab.
    void tabNeverReachesTheOptionPair_data()
    {
        QTest::addColumn<QString>("formId");
        for (const QString &formId : forms)
            QTest::newRow(qPrintable(formId)) << formId;
    }
    void tabNeverReachesTheOptionPair()
    {
        QFETCH(QString, formId);
        TestProgram program;
        CalculatorWindow *w = open(formId);
        QSet<QWidget *> stops;
        QWidget *f = w->box(0);
        do {
            if (f->isVisibleTo(w) && f->isEnabled() && (f->focusPolicy() & Qt::TabFocus))
                stops.insert(f);
            f = f->nextInFocusChain();
        } while (f != w->box(0));
        QVERIFY(!stops.contains(englishOption(w)));
        QVERIFY(!stops.contains(metricOption(w)));
        QVERIFY(stops.contains(w->box(11)));
        QVERIFY(stops.contains(w->calculateButton()));
    }

    // The focus order of each window: header, inputs and "Calculate", then its own tail.
    void focusOrder_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QStringList>("tail");
        const QStringList results{"Text1(12)", "Text1(13)", "Text1(14)"}, reversed{"Text1(14)", "Text1(13)", "Text1(12)"};
        const QStringList options{"Option1", "Option2"};
        QTest::newRow("AD") << "frmPanhandleAD" << QStringList{"Command1"} + results + options + QStringList{"Text5(2)", "Command3"};
        QTest::newRow("AP1") << "frmPanhandleAP1" << QStringList{"Text5(2)", "Command1"} + reversed + options + QStringList{"Command3"};
        QTest::newRow("AP2") << "frmPanhandleAP2" << QStringList{"Text5(2)"} + results + QStringList{"Command1"} + options + QStringList{"Command3"};
        QTest::newRow("AQ") << "frmPanhandleAQ" << QStringList{"Text5(2)", "Command1"} + reversed + options + QStringList{"Command3"};
        QTest::newRow("BD") << "frmPanhandleBD" << QStringList{"Text5(2)", "Command1"} + results + options + QStringList{"Command3"};
        QTest::newRow("BP1") << "frmPanhandleBP1" << QStringList{"Text5(2)", "Command1"} + reversed + options + QStringList{"Command3"};
        QTest::newRow("BQ") << "frmPanhandleBQ" << QStringList{"Text5(2)", "Command1"} + results + options + QStringList{"Command3"};
    }
    void focusOrder()
    {
        QFETCH(QString, formId);
        QFETCH(QStringList, tail);
        TestProgram program;
        CalculatorWindow *w = open(formId);
        QStringList expected{"Text5(0)", "Text5(1)", "RichTextBox1"};
        for (int i = 0; i < 12; ++i)
            expected << QStringLiteral("Text1(%1)").arg(i);
        expected << "Command2" << tail;
        // The named controls in the order the focus chain visits them from the project name.
        QStringList chain;
        QWidget *f = w->headerBox(0);
        do {
            if (expected.contains(f->objectName()) && !chain.contains(f->objectName()))
                chain << f->objectName();
            f = f->nextInFocusChain();
        } while (f != w->headerBox(0));
        QCOMPARE(chain, expected);
    }

    // F1 opens the help of the equation: topic 280 for Panhandle A, 290 for Panhandle B; with
    // no help document in the program folder that is the missing-file message.
    void helpKey_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<int>("topic");
        QTest::newRow("AP2") << "frmPanhandleAP2" << 280;
        QTest::newRow("BD") << "frmPanhandleBD" << 290;
        QTest::newRow("BQ") << "frmPanhandleBQ" << 290;
    }
    void helpKey()
    {
        QFETCH(QString, formId);
        QFETCH(int, topic);
        TestProgram program;
        CalculatorWindow *w = open(formId);
        QCOMPARE(ContextIDs::windowHelpContext(formId), topic);
        QTest::keyClick(w->box(7), Qt::Key_F1);
        QCOMPARE(program.messages.lastText(), QStringLiteral("Help file not found."));
    }

    // In Metric the base conditions are fixed: any number in the base boxes gives the same
    // results, but a box that is no number, or empty, still stops the calculation there.
    void metricBaseBoxes_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("value");
        QTest::newRow("temperature 0") << 0 << "0";
        QTest::newRow("pressure 100") << 1 << "100";
        QTest::newRow("pressure negative") << 1 << "-5";
    }
    void metricBaseBoxes()
    {
        QFETCH(int, box);
        QFETCH(QString, value);
        TestProgram program(QStringLiteral("Metric"));
        CalculatorWindow *w = open(QStringLiteral("frmPanhandleAD"));
        typeInto(w, baseCase(QStringLiteral("frmPanhandleAD"), "Metric"));
        w->box(box)->setText(value);
        w->calculateButton()->click();
        QCOMPARE(boxTexts(w, 12, 14), QStringList({"227.5", "21.3", "7.3"}));
        w->box(box)->clear();
        w->calculateButton()->click();
        QCOMPARE(program.messages.beeps, 1);
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(w->box(box)->text(), QString());
        QTRY_COMPARE(QApplication::focusWidget(), w->box(box));
    }

    void saveRefusedWithoutResults()
    {
        TestProgram program;
        CalculatorWindow *w = open(QStringLiteral("frmPanhandleAP1"));
        typeInto(w, baseCase(QStringLiteral("frmPanhandleAP1"), "English"));
        fillHeader(w, QStringLiteral("Line 1"), transmissionLocation, transmissionNotes);
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        // A failed calculation leaves no results to store.
        w->box(7)->setText(QStringLiteral("-5"));
        w->calculateButton()->click();
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM projects").toInt(), 0);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM panhandle_a_p1").toInt(), 0);
    }

    // The loader's masks, widened where they would drop a stored digit: a compressibility and
    // efficiency of 1 reopen "1.00", an elevation of -5 "-5.0", a compressibility of 0.917 "0.917".
    void restoreMasks_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("z");
        QTest::addColumn<QString>("e");
        QTest::addColumn<QString>("h1");
        QTest::addColumn<QStringList>("restored"); // boxes 4, 5 and 10
        QTest::newRow("BP2 ones") << "frmPanhandleBP2" << "1" << "1" << "-5" << QStringList{"1.00", "1.00", "-5.0"};
        QTest::newRow("BQ 0.917") << "frmPanhandleBQ" << "0.917" << "0.98" << "0" << QStringList{"0.917", "0.98", "0.0"};
        QTest::newRow("AP1 ones") << "frmPanhandleAP1" << "1" << "1" << "-5" << QStringList{"1.00", "1.00", "-5.0"};
    }
    void restoreMasks()
    {
        QFETCH(QString, formId);
        QFETCH(QString, z);
        QFETCH(QString, e);
        QFETCH(QString, h1);
        QFETCH(QStringList, restored);
        TestProgram program;
        CalculatorWindow *w = open(formId);
        QStringList inputs = baseCase(formId, "English");
        inputs[4] = z;
        inputs[5] = e;
        inputs[10] = h1;
        typeInto(w, inputs);
        w->calculateButton()->click();
        QVERIFY(!w->box(12)->text().isEmpty());
        fillHeader(w, QStringLiteral("Line 1"), transmissionLocation, transmissionNotes);
        w->saveButton()->click();
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        openProject(formId, QStringLiteral("Line 1"));
        QCOMPARE(QStringList({w->box(4)->text(), w->box(5)->text(), w->box(10)->text()}), restored);
    }

    // Only the Panhandle B diameter window takes typing in its results; text there that is no
    // number is asked for again at Save, and nothing is written.
    void typedResults_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<bool>("typeable");
        QTest::newRow("BD") << "frmPanhandleBD" << true;
        QTest::newRow("BP1") << "frmPanhandleBP1" << false;
        QTest::newRow("BQ") << "frmPanhandleBQ" << false;
        QTest::newRow("AD") << "frmPanhandleAD" << false;
    }
    void typedResults()
    {
        QFETCH(QString, formId);
        QFETCH(bool, typeable);
        TestProgram program;
        CalculatorWindow *w = open(formId);
        typeInto(w, baseCase(formId, "English"));
        w->calculateButton()->click();
        const QString before = w->box(12)->text();
        QTest::keyClicks(w->box(12), QStringLiteral("x"));
        QCOMPARE(w->box(12)->text() != before, typeable);
        if (!typeable)
            return;
        fillHeader(w, QStringLiteral("Line 1"), transmissionLocation, transmissionNotes);
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        QCOMPARE(program.messages.beeps, 1);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM projects").toInt(), 0);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM panhandle_b_d").toInt(), 0);
        // A typed number is the user's and is stored as typed.
        w->box(12)->setText(QStringLiteral("9.5"));
        w->saveButton()->click();
        QCOMPARE(program.scalar("Projects.mdb", "SELECT internal_pipe_diameter FROM panhandle_b_d").toDouble(), 9.5);
    }

    // The Panhandle B layouts: one Letter page, alike but for the reference line's height and
    // the user name's width; the title at 14.5 point.
    void panhandleBLayouts_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<int>("referencesHeight");
        QTest::addColumn<int>("userNameWidth");
        QTest::newRow("BD") << "frmPanhandleBD" << 1080 << 4320;
        QTest::newRow("BP1") << "frmPanhandleBP1" << 990 << 4410;
        QTest::newRow("BP2") << "frmPanhandleBP2" << 1080 << 4410;
        QTest::newRow("BQ") << "frmPanhandleBQ" << 1170 << 4410;
    }
    void panhandleBLayouts()
    {
        QFETCH(QString, formId);
        QFETCH(int, referencesHeight);
        QFETCH(int, userNameWidth);
        TestProgram program;
        const ReportSpec &r = CalculatorRegistry::instance().find(formId)->spec->report;
        QCOMPARE(r.layoutName, "rpt" + formId.mid(3));
        QCOMPARE(r.referencesBox, QRect(2160, 12960, 7920, referencesHeight));
        QCOMPARE(r.userNameBox, QRect(2070, 14400, userNameWidth, 270));
        QCOMPARE(r.notesBox, QRect(2160, 11520, 7920, 1260));
        QCOMPARE(r.revisionBox, QRect(9810, 14400, 1530, 270));
        QCOMPARE(r.titlePointSize, 14.5);
        QCOMPARE(r.rows[14].captionItem, 4048);
        QCOMPARE(r.rows[14].valueItem, 4047);
        QCOMPARE(r.rows[14].top, 9900);
    }
};

PLEXOR_TEST(TestPanhandleWindows)
#include "tst_panhandle_windows.moc"
