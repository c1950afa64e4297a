// The flume design kept as a project: what Save asks for and where it sends the engineer,
// and what a reopened project shows.
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include "calc/drainage/flume_description.h"
#include "calc/drainage/flume_window.h"
#include "framework/calculator_report.h"
#include "framework/calculator_window.h"
#include "framework/number_format.h"
#include "tests/support/project_round.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"
#include "tests/support/window_driver.h"

namespace {

QLineEdit *named(CalculatorWindow *w, const QString &name) { return w->findChild<QLineEdit *>(name); }

void type(CalculatorWindow *w, const QList<QPair<const char *, const char *>> &values)
{
    for (const auto &[name, text] : values) {
        QLineEdit *e = named(w, QLatin1String(name));
        QVERIFY2(e, name);
        e->setText(QLatin1String(text));
    }
}

// Every box Save asks for, holding a finished design (the worked lining case).
const QList<QPair<const char *, const char *>> finished{
    {"Text1(0)", "4"},       {"Text1(1)", "0.5"},      {"Text1(2)", "0.5"},    {"Text1(3)", "2.5"},
    {"Text1(4)", "22.5"},    {"Text1(5)", "15.2"},     {"Text10", "0.046"},    {"Text11(6)", "22.5"},
    {"Text11(7)", "34.1"},   {"Text13(11)", "3.98"},   {"Text13(12)", "5.02"}};

} // namespace

class TestFlumeProject : public QObject {
    Q_OBJECT
private slots:
    // Each box Save requires, emptied in turn: the message, and the page and focus the
    // method gives (the channel's boxes on the first page with the focus; the n on the first
    // page; the 2-year runoff on the runoff page; the rest where the engineer stands).
    void requiredBoxes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("focused");
        for (int i = 0; i < 6; ++i)
            QTest::newRow(qPrintable(QStringLiteral("Text1(%1)").arg(i))) << QStringLiteral("Text1(%1)").arg(i) << 0 << true;
        QTest::newRow("Text10") << QStringLiteral("Text10") << 0 << false;
        QTest::newRow("Text11(6)") << QStringLiteral("Text11(6)") << 1 << false;
        QTest::newRow("Text11(7)") << QStringLiteral("Text11(7)") << 2 << false;
        QTest::newRow("Text13(11)") << QStringLiteral("Text13(11)") << 2 << false;
        QTest::newRow("Text13(12)") << QStringLiteral("Text13(12)") << 2 << false;
    }
    void requiredBoxes()
    {
        QFETCH(QString, box);
        QFETCH(int, page);
        QFETCH(bool, focused);
        TestProgram program;
        CalculatorWindow *w = showCalculator(FlumeFormId);
        QVERIFY(w);
        fillHeader(w, QStringLiteral("Flume A"));
        type(w, finished);
        named(w, box)->clear();
        w->pages()->setCurrentIndex(2);
        w->save();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        QCOMPARE(program.messages.beeps, 1);
        QCOMPARE(w->pages()->currentIndex(), page);
        if (focused)
            QCOMPARE(w->focusWidget(), named(w, box));
        QCOMPARE(program.scalar(QStringLiteral("Projects.mdb"), QStringLiteral("SELECT COUNT(*) FROM flume_design")).toInt(), 0);
    }

    // The header asks for the name and location only, on the first page; the date may be empty.
    void headerAndDate()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(FlumeFormId);
        type(w, finished);
        w->pages()->setCurrentIndex(2);
        w->headerBox(1)->setText(QStringLiteral("Ditch 3"));
        w->save();
        QCOMPARE(program.messages.lastText(),
                 QStringLiteral("Please first complete project details. Project name and location are required.    "));
        QCOMPARE(w->pages()->currentIndex(), 0);
        QCOMPARE(w->focusWidget(), static_cast<QWidget *>(w->headerBox(0)));
        program.messages.clear();
        w->headerBox(0)->setText(QStringLiteral("Flume A"));
        w->headerBox(2)->clear();
        w->save();
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(program.scalar(QStringLiteral("Projects.mdb"),
                                QStringLiteral("SELECT project_date FROM flume_design WHERE project_name_form = 'Flume A'"))
                     .toString(),
                 QString());
    }

    // A box or cell that is no number stops Save on its page, with nothing written.
    void notANumber()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(FlumeFormId);
        fillHeader(w, QStringLiteral("Flume A"));
        // The slope is an input of the lining: typed before its results.
        type(w, {{"Text12(2)", "steep"}});
        type(w, finished);
        w->pages()->setCurrentIndex(0);
        w->save();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        QCOMPARE(w->focusWidget() ? w->focusWidget()->objectName() : QString(), QStringLiteral("Text12(2)"));
        QCOMPARE(w->pages()->currentIndex(), 2);
        type(w, {{"Text12(2)", "0.01"}});
        type(w, finished);
        auto *grid = w->findChild<QTableWidget *>(QStringLiteral("F1Book1"));
        const QSignalBlocker quiet(grid);
        grid->item(6, 2)->setText(QStringLiteral("x"));
        program.messages.clear();
        w->save();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        QCOMPARE(w->pages()->currentIndex(), 1);
        QCOMPARE(grid->currentRow(), 6);
        QCOMPARE(grid->currentColumn(), 2);
        QCOMPARE(program.scalar(QStringLiteral("Projects.mdb"), QStringLiteral("SELECT COUNT(*) FROM flume_design")).toInt(), 0);
    }

    // Every stored box comes back as typed: each holds a number of its own written the way
    // its column's mask writes it (inputs first, then the runoffs the lining copies in, since
    // an edit of either empties results that follow from it), and the reopened window shows
    // the same texts.
    void everyColumnRoundTrips()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(FlumeFormId);
        QVERIFY(userPick(listNamed(w, QStringLiteral("Combo4")),
                         QStringLiteral("High Effect - Select and enter value from 0.025 - 0.050")));
        QHash<QString, QString> typed;
        // The storm flow, the copy of a runoff that typing the runoff empties, after the runoffs;
        // the results that follow from it after it.
        const auto pass = [w](const BoxSpec &b) {
            if (b.index == flume::TwoYearRunoff || b.index == flume::TenYearRunoff)
                return 1;
            if (b.index == flume::StormFlow)
                return 2;
            return b.result ? 3 : 0;
        };
        for (const int step : {0, 1, 2, 3}) {
            int k = 0;
            for (const BoxSpec &b : w->spec().boxes) {
                ++k;
                if (b.column.isEmpty() || b.restoreMask.isEmpty() || pass(b) != step)
                    continue;
                QLineEdit *e = w->textBox(b.index);
                QVERIFY2(e, qPrintable(b.column));
                // 1.1, 1.2, ... in tenths, written through the column's own mask.
                const QString text = FormatMask(1 + k / 10.0, b.restoreMask);
                e->setText(text);
                typed.insert(e->objectName(), text);
            }
        }
        CalculatorWindow *r = saveAndReopen(w, QStringLiteral("Ditch 7"));
        QVERIFY(r);
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(listNamed(r, QStringLiteral("Combo4"))->currentIndex(), 2);
        for (auto it = typed.constBegin(); it != typed.constEnd(); ++it)
            QVERIFY2(named(r, it.key())->text() == it.value(),
                     qPrintable(it.key() + QStringLiteral(": ") + named(r, it.key())->text() + QStringLiteral(" for ") +
                                it.value()));
    }

    // Reopening into the open window: what the record does not hold goes back to the
    // opening state (no storm stored: the 10-year storm with its caption; the design basis
    // of the earlier work emptied).
    void reopenIntoOpenWindow()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(FlumeFormId);
        type(w, finished);
        fillHeader(w, QStringLiteral("Ditch 8"));
        w->save();
        program.execute(QStringLiteral("Projects.mdb"), QStringLiteral("UPDATE flume_design SET option_storm = NULL"));
        w->findChild<QRadioButton *>(QStringLiteral("Option2"))->click();
        w->findChild<QLabel *>(QStringLiteral("Label14(6)"))->setText(QStringLiteral("Channel Lining Design Will Be Based Full Bank Flow."));
        type(w, {{"Text13(0)", "7"}});
        program.messages.clear();
        CalculatorWindow *r = openProject(FlumeFormId, QStringLiteral("Ditch 8"));
        QCOMPARE(r, w);
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QVERIFY(r->findChild<QRadioButton *>(QStringLiteral("Option1"))->isChecked());
        QCOMPARE(r->findChild<QLabel *>(QStringLiteral("Label14(5)"))->text(),
                 QStringLiteral("10 Year Storm Flow [ft") + QChar(0xB3) + QStringLiteral("/sec]"));
        QCOMPARE(r->findChild<QLabel *>(QStringLiteral("Label14(6)"))->text(), QString());
        QCOMPARE(named(r, QStringLiteral("Text13(0)"))->text(), QString());
        QCOMPARE(named(r, QStringLiteral("Text13(11)"))->text(), QStringLiteral("3.98"));
    }

    // A store without the table: Save says which file failed, writes no list row and leaves
    // the window as it was.
    void storeFaultOnSave()
    {
        TestProgram program;
        program.execute(QStringLiteral("Projects.mdb"), QStringLiteral("DROP TABLE flume_design"));
        CalculatorWindow *w = showCalculator(FlumeFormId);
        type(w, finished);
        fillHeader(w, QStringLiteral("Ditch 9"));
        w->save();
        QCOMPARE(program.messages.messages.size(), 1);
        QVERIFY(program.messages.lastText().contains(QStringLiteral("Projects.mdb")));
        QCOMPARE(program.messages.messages.last().title, QStringLiteral("Vuzarizo Plexor"));
        QCOMPARE(program.scalar(QStringLiteral("Projects.mdb"),
                                QStringLiteral("SELECT COUNT(*) FROM projects WHERE project_name = 'Ditch 9'"))
                     .toInt(),
                 0);
        QCOMPARE(named(w, QStringLiteral("Text13(12)"))->text(), QStringLiteral("5.02"));
    }

    // A name of blanks only is no name; an existing name asks before it overwrites: No
    // writes nothing, Yes rewrites the one row; a name that differs in letter case is
    // another project.
    void names()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(FlumeFormId);
        type(w, finished);
        fillHeader(w, QStringLiteral("   "));
        w->save();
        QCOMPARE(program.messages.lastText(),
                 QStringLiteral("Please first complete project details. Project name and location are required.    "));
        QCOMPARE(w->focusWidget(), static_cast<QWidget *>(w->headerBox(0)));
        const auto count = [&program](const char *sql) {
            return program.scalar(QStringLiteral("Projects.mdb"), QLatin1String(sql)).toInt();
        };
        QCOMPARE(count("SELECT COUNT(*) FROM flume_design"), 0);
        fillHeader(w, QStringLiteral("Ditch 3"));
        w->save();
        QCOMPARE(count("SELECT COUNT(*) FROM flume_design"), 1);
        type(w, {{"Text1(0)", "6"}, {"Text1(4)", "22.5"}, {"Text1(5)", "15.2"}, {"Text10", "0.046"}});
        program.messages.clear();
        program.messages.answers = {platform::Answer::No};
        w->save();
        QCOMPARE(program.messages.lastText(),
                 QStringLiteral("Project with same name already exists in the database. Would you like to save changes? "));
        QCOMPARE(program.messages.messages.last().buttons, platform::Buttons::YesNo);
        QCOMPARE(count("SELECT bottom_width FROM flume_design"), 4);
        program.messages.answers = {platform::Answer::Yes};
        w->save();
        QCOMPARE(count("SELECT COUNT(*) FROM flume_design"), 1);
        QCOMPARE(count("SELECT bottom_width FROM flume_design"), 6);
        QCOMPARE(count("SELECT COUNT(*) FROM projects WHERE project_name = 'Ditch 3'"), 1);
        program.messages.clear();
        fillHeader(w, QStringLiteral("ditch 3"));
        w->save();
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(count("SELECT COUNT(*) FROM flume_design"), 2);
    }

    // Typed text in the vegetation list picks no entry: stored as -1, reopened with none.
    void vegetationTypedIsNoPick()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(FlumeFormId);
        type(w, finished);
        QComboBox *vegetation = w->findChild<QComboBox *>(QStringLiteral("Combo4"));
        vegetation->lineEdit()->end(false);
        QTest::keyClicks(vegetation->lineEdit(), QStringLiteral(" reeds"));
        fillHeader(w, QStringLiteral("Ditch 4"));
        w->save();
        QCOMPARE(program.scalar(QStringLiteral("Projects.mdb"), QStringLiteral("SELECT cbo4_index FROM flume_design")).toInt(), -1);
        closeWindow(FlumeFormId);
        CalculatorWindow *r = openProject(FlumeFormId, QStringLiteral("Ditch 4"));
        QVERIFY(r);
        QCOMPARE(r->findChild<QComboBox *>(QStringLiteral("Combo4"))->currentIndex(), -1);
        QCOMPARE(named(r, QStringLiteral("Text6"))->text(), QStringLiteral("0.000"));
    }

    // Reopening, in either units system: a stored vegetation item's reaction puts the focus
    // in its modifier box and nothing after it moves the focus; the variation prompt's
    // focus, earlier in the filling, gives way to it. Without a vegetation item the focus
    // stays where the prompt or the newly opened window left it. The design is reopened
    // from the English store, where Save put it, whatever the units system.
    void reopenedFocus_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<bool>("vegetation");
        QTest::addColumn<bool>("variationPrompt");
        QTest::addColumn<QString>("focus");
        for (const QString &units : {QStringLiteral("English"), QStringLiteral("Metric")}) {
            const QByteArray u = units.toLatin1();
            QTest::newRow(u + " vegetation") << units << true << false << QStringLiteral("Text6");
            QTest::newRow(u + " vegetation after prompt") << units << true << true << QStringLiteral("Text6");
            QTest::newRow(u + " prompt alone") << units << false << true << QStringLiteral("Text4");
            QTest::newRow(u + " neither") << units << false << false << QString();
        }
    }
    void reopenedFocus()
    {
        QFETCH(QString, units);
        QFETCH(bool, vegetation);
        QFETCH(bool, variationPrompt);
        QFETCH(QString, focus);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(FlumeFormId);
        // Where a newly opened window keeps its focus, for the case that moves it nowhere.
        QWidget *opening = w->focusWidget();
        const QString openingName = opening ? opening->objectName() : QString();
        if (variationPrompt)
            QVERIFY(userPick(listNamed(w, QStringLiteral("Combo3")),
                             QStringLiteral("Large or small sections alternating frequently")));
        QComboBox *vegetationList = listNamed(w, QStringLiteral("Combo4"));
        if (vegetation) {
            QVERIFY(userPick(vegetationList, QStringLiteral("Medium Effect - Select and enter value from 0.010 - 0.025")));
        } else {
            // The list opens on its first item; typed text in it leaves no item picked.
            vegetationList->lineEdit()->end(false);
            QTest::keyClicks(vegetationList->lineEdit(), QStringLiteral(" reeds"));
        }
        type(w, {{"Text4", "0.012"}, {"Text6", "0.020"}});
        type(w, finished);
        // The focus left elsewhere before Save, so only the filling can put it back.
        named(w, QStringLiteral("Text1(0)"))->setFocus();
        CalculatorWindow *r = saveAndReopen(w, QStringLiteral("Ditch 10"));
        QVERIFY(r);
        QCOMPARE(program.scalar(QStringLiteral("Projects.mdb"), QStringLiteral("SELECT cbo4_index FROM flume_design")).toInt(),
                 vegetation ? 1 : -1);
        QCOMPARE(named(r, QStringLiteral("Text6"))->text(), QStringLiteral("0.020"));
        QCOMPARE(named(r, QStringLiteral("Text4"))->text(), QStringLiteral("0.012"));
        QWidget *f = r->focusWidget();
        QCOMPARE(f ? f->objectName() : QString(), focus.isEmpty() ? openingName : focus);
    }

    // Reopening: the third variation's pick asks for its value as the user's pick does and
    // the stored value stands; a pick outside its list picks none and asks nothing; an
    // empty column gives an empty box; a store without the table says which file failed
    // and opens no window.
    void reopenEdges()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(FlumeFormId);
        QVERIFY(userPick(listNamed(w, QStringLiteral("Combo3")), QStringLiteral("Large or small sections alternating frequently")));
        type(w, {{"Text4", "0.012"}});
        type(w, finished);
        program.messages.clear();
        CalculatorWindow *r = saveAndReopen(w, QStringLiteral("Ditch 5"));
        QVERIFY(r);
        QCOMPARE(program.messages.lastText(),
                 QStringLiteral("Enter the value between 0.010 - 0.015 in accordance with selected conditions."));
        QCOMPARE(program.messages.messages.last().icon, platform::Icon::Information);
        QCOMPARE(named(r, QStringLiteral("Text4"))->text(), QStringLiteral("0.012"));
        QCOMPARE(named(r, QStringLiteral("Text4"))->toolTip(), QStringLiteral("0.010 - 0.015"));
        closeWindow(FlumeFormId);

        program.execute(QStringLiteral("Projects.mdb"),
                        QStringLiteral("UPDATE flume_design SET cbo3_index = 7, cbo1_index = 9, cbo4_index = 4, "
                                       "bottom_width = NULL"));
        program.messages.clear();
        r = openProject(FlumeFormId, QStringLiteral("Ditch 5"));
        QVERIFY(r);
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(listNamed(r, QStringLiteral("Combo3"))->currentIndex(), -1);
        QCOMPARE(listNamed(r, QStringLiteral("Combo1"))->currentIndex(), -1);
        QCOMPARE(listNamed(r, QStringLiteral("Combo4"))->currentIndex(), -1);
        QCOMPARE(named(r, QStringLiteral("Text4"))->text(), QStringLiteral("0.012"));
        QCOMPARE(named(r, QStringLiteral("Text2"))->text(), QStringLiteral("0.020"));
        QCOMPARE(named(r, QStringLiteral("Text1(0)"))->text(), QString());
        QCOMPARE(named(r, QStringLiteral("Text1(1)"))->text(), QStringLiteral("0.5"));
        closeWindow(FlumeFormId);

        program.execute(QStringLiteral("Projects.mdb"), QStringLiteral("DROP TABLE flume_design"));
        program.messages.clear();
        QVERIFY(!openProject(FlumeFormId, QStringLiteral("Ditch 5")));
        QCOMPARE(program.messages.messages.size(), 1);
        QVERIFY(program.messages.lastText().contains(QStringLiteral("Projects.mdb")));
        QCOMPARE(program.messages.messages.last().title, QStringLiteral("Vuzarizo Plexor"));
    }

    // The flume's loader reads the English store, where Save keeps the design, in either units
    // system: a design of the same name in the Metric store (another location) never comes
    // back, where a loader of the units system's store would take it under Metric.
    void reopensFromTheEnglishStore_data()
    {
        QTest::addColumn<QString>("units");
        QTest::newRow("English") << QStringLiteral("English");
        QTest::newRow("Metric") << QStringLiteral("Metric");
    }
    void reopensFromTheEnglishStore()
    {
        QFETCH(QString, units);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(FlumeFormId);
        type(w, finished);
        fillHeader(w, QStringLiteral("Ditch 11"), QStringLiteral("Creek bank"));
        w->save();
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        program.execute(QStringLiteral("MProjects.mdb"),
                        QStringLiteral("INSERT INTO flume_design (project_name_form, project_location, project_date, "
                                       "project_notes) VALUES ('Ditch 11', 'Metric copy', '', '')"));
        closeWindow(FlumeFormId);
        CalculatorWindow *r = openProject(FlumeFormId, QStringLiteral("Ditch 11"));
        QVERIFY(r);
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(r->headerBox(1)->text(), QStringLiteral("Creek bank"));
        QCOMPARE(named(r, QStringLiteral("Text13(12)"))->text(), QStringLiteral("5.02"));
    }

    // The storm picked is kept as its code, 1 for the 10-year storm and 0 for the 2-year, and
    // comes back with the storm flow's caption; a code that stands for neither storm reopens
    // the 10-year storm a new window opens with.
    void stormKeptAsItsCode_data()
    {
        QTest::addColumn<QString>("picked");
        QTest::addColumn<int>("overwritten"); // the code written over the saved one; -1: none
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("reopened");
        QTest::addColumn<QString>("caption");
        const QString flow = QStringLiteral(" Year Storm Flow [ft") + QChar(0xB3) + QStringLiteral("/sec]");
        const QString one = QStringLiteral("Option1"), two = QStringLiteral("Option2");
        QTest::newRow("10-year") << one << -1 << 1 << one << QStringLiteral("10") + flow;
        QTest::newRow("2-year") << two << -1 << 0 << two << QStringLiteral("2") + flow;
        QTest::newRow("neither storm's code") << two << 5 << 5 << one << QStringLiteral("10") + flow;
    }
    void stormKeptAsItsCode()
    {
        QFETCH(QString, picked);
        QFETCH(int, overwritten);
        QFETCH(int, code);
        QFETCH(QString, reopened);
        QFETCH(QString, caption);
        TestProgram program;
        CalculatorWindow *w = showCalculator(FlumeFormId);
        // The pick first: another storm empties the lining's results.
        w->findChild<QRadioButton *>(picked)->click();
        type(w, finished);
        fillHeader(w, QStringLiteral("Ditch 9"));
        w->save();
        if (overwritten >= 0)
            program.execute(QStringLiteral("Projects.mdb"),
                            QStringLiteral("UPDATE flume_design SET option_storm = %1").arg(overwritten));
        QCOMPARE(program.scalar(QStringLiteral("Projects.mdb"), QStringLiteral("SELECT option_storm FROM flume_design")),
                 QVariant(code));
        closeWindow(FlumeFormId);
        CalculatorWindow *r = openProject(FlumeFormId, QStringLiteral("Ditch 9"));
        QVERIFY(r);
        QVERIFY(r->findChild<QRadioButton *>(reopened)->isChecked());
        QCOMPARE(r->findChild<QLabel *>(QStringLiteral("Label14(5)"))->text(), caption);
    }

    // The report under the layout's own numbers: the header from the project boxes, the four
    // section captions, the storm flow's caption as the option names it with its value, the
    // meander and design-basis sentences, the fixed caption of the lining's n.
    void reportItems()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(FlumeFormId);
        fillHeader(w, QStringLiteral("Ditch 6"));
        type(w, {{"Text8", "100"}, {"Text9", "160"}, {"Text11(6)", "22.5"}, {"Text12(2)", "0.004"}});
        w->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        w->findChild<QRadioButton *>(QStringLiteral("Option2"))->click();
        const report::Report rep = FillCalculatorReport(*w);
        const QList<QPair<int, QString>> items{
            {4029, QStringLiteral("Ditch 6")},
            {4030, QStringLiteral("Station 4")},
            {4016, QStringLiteral("CHANNEL GEOMETRY CALCULATION:")},
            {4018, QStringLiteral("ROUGHNESS COEFFICIENT CALCULATION:")},
            {4056, QStringLiteral("RUNOFF CALCULATION:")},
            {4073, QStringLiteral("FLOW CONDITIONS:")},
            {4088, QStringLiteral("TRACTIVE FORCE - HEC 15 METHOD:")},
            {4093, QStringLiteral("DESIGN CALCULATION:")},
            {4019, QStringLiteral("Bottom Width [ft.]")},
            {4035, QStringLiteral("Wetted Perimeter [ft.]")},
            {4044, QStringLiteral("0.000")},
            {4050, QStringLiteral("Meander Ratio 1.600 ; Degree of Meandering: Severe; Modifying Value = 0.30ns")},
            {4054, QStringLiteral("0.026")},
            {4051, QStringLiteral("0.020")},
            {4079, QStringLiteral("Method: 2 Year Storm Flow")},
            {4080, QStringLiteral("2 Year Storm Flow [ft") + QChar(0xB3) + QStringLiteral("/sec]")},
            {4087, QStringLiteral("22.5")},
            {4084, QStringLiteral("0.004")},
            {4085, QStringLiteral("0.026")},
            {4081, QString()},
            {4104, QStringLiteral("Manning's Coefficient for Proposed Lining")},
            {4105, QStringLiteral("Design Velocity from Manning's Equation [ft./sec]")},
            {4033, QStringLiteral("Reference: FHWA-HEC 15")},
            {4121, QStringLiteral("Revision: 10.0.0")}};
        for (const auto &[number, text] : items)
            QVERIFY2(rep.text(number) == text, qPrintable(QStringLiteral("%1: %2").arg(number).arg(rep.text(number))));
        const report::Layout layout = CalculatorLayout(w->spec().report);
        QCOMPARE(layout.items.last().number, 4122);
        QCOMPARE(layout.find(4104)->name, QStringLiteral("Label83"));
        QCOMPARE(layout.find(4119)->name, QStringLiteral("Field44"));
        QCOMPARE(layout.find(4120)->kind, report::ItemKind::Line);
    }

    // The report's own lines: the lining's n without the window's prompt, and the storm
    // picked after "Method: ".
    void reportLines()
    {
        TestProgram program;
        auto *w = qobject_cast<FlumeWindow *>(showCalculator(FlumeFormId));
        QVERIFY(w);
        QCOMPARE(w->reportCaption(flume::LiningRoughness), QStringLiteral("Manning's Coefficient for Proposed Lining"));
        QCOMPARE(w->reportCaption(flume::StormOption), QStringLiteral("Method: 10 Year Storm Flow"));
        w->findChild<QRadioButton *>(QStringLiteral("Option2"))->click();
        QCOMPARE(w->reportCaption(flume::StormOption), QStringLiteral("Method: 2 Year Storm Flow"));
    }

    // What a reopened project shows. Its numbers come back with every digit typed (a slope
    // of 0.004 is no "0.0"); a lining n typed over its list's value stays; the tenth land
    // area keeps its conditions; the 2-year storm stays picked with the stored flow
    // ("34.10" through its two-decimal mask); an empty optional box stays empty.
    void saveAndReopenRound()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(FlumeFormId);
        // The inputs first: an edit of an input empties the results that follow from it.
        w->findChild<QComboBox *>(QStringLiteral("Combo6"))->setCurrentIndex(2);
        type(w, {{"Text12(2)", "0.004"}, {"Text13(10)", "0.016"}, {"Text13(3)", "0.25"}, {"Text14", ""},
                 {"Text15", ""}});
        w->findChild<QRadioButton *>(QStringLiteral("Option2"))->click();
        auto *grid = w->findChild<QTableWidget *>(QStringLiteral("F1Book1"));
        grid->setItem(9, 0, new QTableWidgetItem(QStringLiteral("Park, cemeteries")));
        grid->item(9, 1)->setText(QStringLiteral("0.2"));
        grid->item(9, 2)->setText(QStringLiteral("3"));
        // 0.2 x 3 = 0.6, in the grid's general form.
        QCOMPARE(grid->item(9, 3)->text(), QStringLiteral("0.6"));
        type(w, finished);
        // The storm flow after the runoff it copies, which empties it as it is typed; the
        // lining's results, which follow from the storm flow, after it.
        type(w, {{"Text12(5)", "34.1"}});
        QList<QPair<const char *, const char *>> lining;
        for (const auto &entry : finished)
            for (int row : w->spec().resultBoxes)
                if (w->textBox(row) == named(w, QLatin1String(entry.first)))
                    lining << entry;
        type(w, lining);
        CalculatorWindow *r = saveAndReopen(w, QStringLiteral("Flume A"));
        QVERIFY(r);
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        const QList<QPair<const char *, const char *>> shown{
            {"Text1(0)", "4.0"},      {"Text1(1)", "0.5"},       {"Text1(2)", "0.5"},     {"Text1(3)", "2.5"},
            {"Text1(4)", "22.5"},     {"Text1(5)", "15.2"},      {"Text10", "0.046"},     {"Text11(6)", "22.50"},
            {"Text11(7)", "34.10"},   {"Text13(11)", "3.98"},    {"Text13(12)", "5.02"},  {"Text12(2)", "0.004"},
            {"Text13(10)", "0.016"},  {"Text13(3)", "0.25"},     {"Text14", ""},          {"Text15", ""},
            {"Text12(5)", "34.10"},   {"Txt2", "3.00"},          {"Txt3", "0.60"},        {"Text5(2)", "Station 4"}};
        for (const auto &[name, text] : shown)
            QCOMPARE(named(r, QLatin1String(name))->text(), QLatin1String(text));
        auto *again = r->findChild<QTableWidget *>(QStringLiteral("F1Book1"));
        QCOMPARE(again->item(9, 0)->text(), QStringLiteral("Park, cemeteries"));
        QCOMPARE(again->item(9, 1)->text(), QStringLiteral("0.20"));
        QCOMPARE(again->item(9, 3)->text(), QStringLiteral("0.60"));
        QVERIFY(r->findChild<QRadioButton *>(QStringLiteral("Option2"))->isChecked());
        QCOMPARE(r->findChild<QComboBox *>(QStringLiteral("Combo6"))->currentIndex(), 2);
        QCOMPARE(program.scalar(QStringLiteral("Projects.mdb"),
                                QStringLiteral("SELECT option_storm FROM flume_design")).toInt(), 0);
        QVERIFY(program.scalar(QStringLiteral("Projects.mdb"),
                               QStringLiteral("SELECT design_depth_of_flow FROM flume_design")).isNull());
    }

    // The land areas come back cell by cell, in a fresh window and into the open one, as
    // stored: a product or coefficient the store holds none of stays empty, with no message
    // (nothing is worked out while restoring); an area typed since the save goes back to the
    // stored zero.
    // Roofs: C 0.75 on A 2 acres, C*A = 1.5; steep heavy-soil lawns: C 0.25 on A 4, C*A =
    // 1.0; totals 6 acres and 2.5 C*A acres, each cell and total through the two-decimal
    // format.
    void runoffGridAfterReopen()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(FlumeFormId);
        auto *grid = w->findChild<QTableWidget *>(QStringLiteral("F1Book1"));
        grid->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Roofs")));
        grid->item(0, 1)->setText(QStringLiteral("0.75"));
        grid->item(0, 2)->setText(QStringLiteral("2"));
        grid->setItem(3, 0, new QTableWidgetItem(QStringLiteral("Lawns")));
        grid->item(3, 1)->setText(QStringLiteral("0.25"));
        grid->item(3, 2)->setText(QStringLiteral("4"));
        // The peak runoffs after the grid: a land area changed empties them.
        type(w, finished);
        fillHeader(w, QStringLiteral("Ditch 12"));
        w->save();
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        program.execute(QStringLiteral("Projects.mdb"), QStringLiteral("UPDATE flume_design SET ca_4 = NULL, c_2 = NULL"));
        struct Cell {
            int row;
            int column;
            const char *text;
        };
        const Cell stored[] = {{0, 0, "Roofs"}, {0, 1, "0.75"}, {0, 2, "2.00"}, {0, 3, "1.50"}, {1, 1, ""},
                               {1, 2, "0.00"},  {1, 3, "0.00"}, {3, 0, "Lawns"}, {3, 1, "0.25"}, {3, 2, "4.00"},
                               {3, 3, ""}};
        const auto showsStored = [&](CalculatorWindow *r) {
            auto *again = r->findChild<QTableWidget *>(QStringLiteral("F1Book1"));
            for (const Cell &c : stored)
                QVERIFY2(again->item(c.row, c.column)->text() == QLatin1String(c.text),
                         qPrintable(QStringLiteral("%1,%2: ").arg(c.row).arg(c.column) +
                                    again->item(c.row, c.column)->text()));
            QCOMPARE(named(r, QStringLiteral("Txt2"))->text(), QStringLiteral("6.00"));
            QCOMPARE(named(r, QStringLiteral("Txt3"))->text(), QStringLiteral("2.50"));
            QCOMPARE(named(r, QStringLiteral("Text11(6)"))->text(), QStringLiteral("22.50"));
        };
        closeWindow(FlumeFormId);
        CalculatorWindow *fresh = openProject(FlumeFormId, QStringLiteral("Ditch 12"));
        QVERIFY(fresh);
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        showsStored(fresh);
        // Other land areas typed into the open window: 0.5 on 10 acres in the second row.
        auto *typed = fresh->findChild<QTableWidget *>(QStringLiteral("F1Book1"));
        typed->item(0, 0)->setText(QStringLiteral("Drives"));
        typed->item(1, 1)->setText(QStringLiteral("0.5"));
        typed->item(1, 2)->setText(QStringLiteral("10"));
        QCOMPARE(typed->item(1, 3)->text(), QStringLiteral("5"));
        program.messages.clear();
        QCOMPARE(openProject(FlumeFormId, QStringLiteral("Ditch 12")), fresh);
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        showsStored(fresh);
    }

    // The channel sketch names the restored bottom width and depth, in a fresh window and
    // into the open one: 4 and 2.5 ft. come back through their one-decimal masks.
    void sketchAfterReopen()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(FlumeFormId);
        type(w, finished);
        CalculatorWindow *r = saveAndReopen(w, QStringLiteral("Ditch 13"));
        QVERIFY(r);
        const auto labels = [](CalculatorWindow *shown) {
            return QStringList{shown->findChild<QLabel *>(QStringLiteral("Label17"))->text(),
                               shown->findChild<QLabel *>(QStringLiteral("Label18"))->text()};
        };
        QCOMPARE(labels(r), (QStringList{"4.0 ft.", "2.5 ft."}));
        type(r, {{"Text1(0)", "9"}, {"Text1(3)", "1"}});
        QCOMPARE(labels(r), (QStringList{"9 ft.", "1 ft."}));
        QCOMPARE(openProject(FlumeFormId, QStringLiteral("Ditch 13")), r);
        QCOMPARE(labels(r), (QStringList{"4.0 ft.", "2.5 ft."}));
    }
};

PLEXOR_TEST(TestFlumeProject)
#include "tst_flume_project.moc"
