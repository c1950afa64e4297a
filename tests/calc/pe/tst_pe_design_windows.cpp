// The PE pipe design pressure and minimum wall windows: the pickers as the engineer
// picks, the worked examples as the boxes show them, numeric faults, the standard wall
// reference, the report's items, Save and reopen in both units systems.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

#include "calc/common/standard_wall_reference.h"
#include "calc/pe/pe_pipe_pickers.h"
#include "calc/pe/pe_windows.h"
#include "framework/calculator_window.h"
#include "framework/program_state.h"
#include "platform/report/report.h"
#include "tests/support/test_main.h"
#include "tests/support/project_round.h"
#include "tests/support/test_program.h"
#include "tests/support/window_driver.h"
#include "tests/support/report_items.h"

namespace {

const QString kPressure = QStringLiteral("frmDesignPressurePE");
const QString kWall = QStringLiteral("frmWallThicknessPE");

CalculatorWindow *open(const QString &formId) { return showCalculator(formId); }

PePipePickers *pickersOf(const CalculatorWindow *w) { return pePipePickersOf(*w); }
StandardWallReference *referenceOf(const CalculatorWindow *w) { return peStandardWallsOf(*w); }

QComboBox *combo(QWidget *w, const char *name) { return w->findChild<QComboBox *>(QLatin1String(name)); }

// A user's pick from a list's dropped-down part.
void pick(QComboBox *list, const QString &text)
{
    QCoreApplication::processEvents(); // the opening's picks are over
    const int i = list->findText(text);
    QVERIFY2(i >= 0, qPrintable(text));
    list->setCurrentIndex(i);
    emit list->activated(i);
}

} // namespace

class TestPeDesignWindows : public QObject {
    Q_OBJECT
private slots:
    void opening_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("temperatureCaption");
        QTest::addColumn<QString>("sdrShown");
        // Size 1/2: OD 0.840 in, first wall 0.115 in (SDR 7.3) in the reference table.
        QTest::newRow("pressure, English") << kPressure << "English" << "Design Pressure - Polyethylene Pipe (Revision: 10.0.0)"
                                           << QStringList{"1/2", "0.840", "0.115", "1,250.0", "", ""}
                                           << "Design Temperature [°F]" << "7.300";
        // 0.840 x 25.4 = 21.336; 0.115 x 25.4 = 2.921 -> listed 2.92 -> 2.9; 1250 x 6.894757 = 8618.45.
        QTest::newRow("pressure, Metric") << kPressure << "Metric" << "Design Pressure - Polyethylene Pipe (Revision: 10.0.0)"
                                          << QStringList{"1/2", "21.3", "2.9", "8,618.4", "", ""}
                                          << "Design Temperature [°C]" << "7.3";
        QTest::newRow("wall, English") << kWall << "English"
                                       << "Mimimum Pipe Wall Thickness - Polyethylene Pipe (Revision: 10.0.0)"
                                       << QStringList{"1/2", "0.840", "", "1250", "", ""} << "Design Temperature [°F]" << "21";
        QTest::newRow("wall, Metric") << kWall << "Metric" << "Mimimum Pipe Wall Thickness - Polyethylene Pipe (Revision: 10.0.0)"
                                      << QStringList{"1/2", "21.3", "", "8618", "", ""} << "Design Temperature [°C]" << "21";
    }
    void opening()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QString, caption);
        QFETCH(QStringList, boxes);
        QFETCH(QString, temperatureCaption);
        QFETCH(QString, sdrShown);
        TestProgram program(units);
        CalculatorWindow *w = open(formId);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(boxTexts(w, 0, 5), boxes);
        QCOMPARE(pickersOf(w)->temperatureCaption()->text(), temperatureCaption);
        QCOMPARE(pickersOf(w)->sdrList()->currentText(), sdrShown);
        // Right after the opening the service shows but its factor waits for a pick.
        QCOMPARE(combo(w, "cboDFactor")->currentText(), QStringLiteral("DOT, Title 49 CFR 192"));
        QCOMPARE(combo(w, "cboPEMaterial")->currentText(), QStringLiteral("PE 2306"));
        QCOMPARE(w->headerBox(2)->text(), QStringLiteral("12/5/2026"));
        QVERIFY(program.messages.messages.isEmpty());
    }

    // The design pressure window lists the SDRs of the first wall before the six starting
    // ones; the wall window keeps the six until a wall is picked.
    void openingSdrList()
    {
        TestProgram program;
        CalculatorWindow *pressure = open(kPressure);
        QCOMPARE(entries(pickersOf(pressure)->sdrList()),
                 (QStringList{"7.300", "21", "17", "13.5", "11", "9", "7.3"}));
        CalculatorWindow *wall = open(kWall);
        QCOMPARE(entries(pickersOf(wall)->sdrList()), (QStringList{"21", "17", "13.5", "11", "9", "7.3"}));
    }

    void picks_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("wall");
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<QString>("service");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("sdrs");
        // 4 in: OD 4.500, wall 0.409 (SDR 11); PE 2406 at 73 °F: 1250 psi; PE 3408: 1600 psi.
        QTest::newRow("pressure 4 in, PE 2406") << kPressure << "English" << "4" << "0.409" << "PE 2406" << "73"
                                               << "DOT, Title 49 CFR 192"
                                               << QStringList{"4", "4.500", "0.409", "1,250.0", "0.32"} << QStringList{"11.000"};
        QTest::newRow("pressure gathering") << kPressure << "English" << "4" << "0.409" << "PE 3408" << "73"
                                           << "Dry Natural Gas - Gathering"
                                           << QStringList{"4", "4.500", "0.409", "1,600.0", "0.50"} << QStringList{"11.000"};
        // 4.5 x 25.4 = 114.3; 0.409 x 25.4 = 10.3886 -> 10.39 listed -> 10.4.
        QTest::newRow("pressure, Metric") << kPressure << "Metric" << "4" << "10.39" << "PE 2406" << "23"
                                          << "Potable Water"
                                          << QStringList{"4", "114.3", "10.4", "8,618.4", "0.50"} << QStringList{"11.0"};
        // The wall window writes no wall: Text1(2) is the design pressure the engineer types.
        QTest::newRow("wall window") << kWall << "English" << "4" << "0.409" << "PE 2406" << "73"
                                     << "Dry Natural Gas - Gathering"
                                     << QStringList{"4", "4.500", "", "1250", "0.5"} << QStringList{"11"};
        QTest::newRow("wall window, Metric") << kWall << "Metric" << "4" << "10.39" << "PE 3408" << "23"
                                             << "Liquid Hydrocarbons - Crude Oil, etc."
                                             << QStringList{"4", "114.3", "", "11032", "0.25"} << QStringList{"11"};
    }
    void picks()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QString, size);
        QFETCH(QString, wall);
        QFETCH(QString, material);
        QFETCH(QString, temperature);
        QFETCH(QString, service);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, sdrs);
        TestProgram program(units);
        CalculatorWindow *w = open(formId);
        PePipePickers *p = pickersOf(w);
        pick(p->sizeList(), size);
        pick(p->wallList(), wall);
        pick(p->materialList(), material);
        // A material pick alone leaves the HDB as it was.
        QCOMPARE(w->box(3)->text(), units == "Metric" ? (formId == kPressure ? "8,618.4" : "8618")
                                                      : (formId == kPressure ? "1,250.0" : "1250"));
        pick(p->temperatureList(), temperature);
        pick(p->factorList(), service);
        QCOMPARE(boxTexts(w, 0, 4), boxes);
        QCOMPARE(entries(p->sdrList()), sdrs);
        QVERIFY(program.messages.messages.isEmpty());
    }

    // The wall list of the wall window takes typing; a size pick shows its first wall but
    // the SDR list waits for a wall pick.
    void wallWindowSizePick()
    {
        TestProgram program;
        CalculatorWindow *w = open(kWall);
        w->box(2)->setText(QStringLiteral("100"));
        pick(pickersOf(w)->sizeList(), QStringLiteral("4"));
        QVERIFY(pickersOf(w)->wallList()->isEditable());
        QCOMPARE(pickersOf(w)->wallList()->currentText(), QStringLiteral("0.616"));
        QCOMPARE(entries(pickersOf(w)->sdrList()), (QStringList{"21", "17", "13.5", "11", "9", "7.3"}));
        QCOMPARE(w->box(2)->text(), QStringLiteral("100"));
    }

    // A temperature without an HDB in the reference table empties the box.
    void temperatureWithoutHdb()
    {
        TestProgram program;
        CalculatorWindow *w = open(kPressure);
        pick(pickersOf(w)->temperatureList(), QStringLiteral("100"));
        QCOMPARE(w->box(3)->text(), QString());
    }

    void workedExamples_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("result");
        // 2 x 1250 x 0.409 x 0.32 / (4.5 - 0.409) = 327.2 / 4.091 = 79.980.
        QTest::newRow("design pressure") << kPressure << "English" << QStringList{"4", "4.5", "0.409", "1250", "0.32"} << "79.98";
        // 2 x 8618.4 x 10.4 x 0.32 / 103.9 = 552.108 kPa.
        QTest::newRow("design pressure, Metric") << kPressure << "Metric"
                                                 << QStringList{"4", "114.3", "10.4", "8,618.4", "0.32"} << "552.11";
        // 1234.5 with thousands separator; 2 x 1234.5 x 1 x 1 / (2 - 1) = 2469.
        // 2 x 2,469 x 1 x 1 / (3 - 1) = 2,469.
        QTest::newRow("grouped") << kPressure << "English" << QStringList{"x", "3", "1", "2,469", "1"} << "2,469.0";
        // Below 1 no leading zero: 2 x 1 x 0.5 x 0.5 / (1.5 - 0.5) = 0.5.
        QTest::newRow("below one") << kPressure << "English" << QStringList{"x", "1.5", "0.5", "1", "0.5"} << ".5";
        // 4.5 x 100 / (100 + 2 x 1250 x 0.32) = 450 / 900.
        QTest::newRow("minimum wall") << kWall << "English" << QStringList{"4", "4.5", "100", "1250", "0.32"} << "0.5";
        // 114.3 x 689.4757 / (689.4757 + 2 x 8618.4 x 0.32) = 12.7 mm (0.5 in).
        QTest::newRow("minimum wall, Metric") << kWall << "Metric" << QStringList{"4", "114.3", "689.4757", "8618.4465", "0.32"}
                                              << "12.7";
    }
    void workedExamples()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QStringList, inputs);
        QFETCH(QString, result);
        TestProgram program(units);
        CalculatorWindow *w = open(formId);
        typeInto(w, inputs);
        w->calculateButton()->click();
        QCOMPARE(w->box(5)->text(), result);
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(program.messages.beeps, 0);
    }

    // A calculation right after the opening stops at the first empty box, with a beep.
    void stopsAtEmptyBox_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<int>("emptyBox");
        QTest::newRow("pressure waits for the factor") << kPressure << 4;
        QTest::newRow("wall waits for the pressure") << kWall << 2;
    }
    void stopsAtEmptyBox()
    {
        QFETCH(QString, formId);
        QFETCH(int, emptyBox);
        TestProgram program;
        CalculatorWindow *w = open(formId);
        w->calculateButton()->click();
        QCOMPARE(program.messages.beeps, 1);
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(QApplication::focusWidget() == w->box(emptyBox) || !QApplication::focusWidget(), true);
        QCOMPARE(w->box(5)->text(), QString());
    }

    // D = t, P + 2 HDB DF = 0, values out of range: the out-of-range message, no result.
    void numericFaults_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QStringList>("inputs");
        QTest::newRow("D equal to t") << kPressure << QStringList{"x", "1", "1", "1250", "0.32"};
        // A wall above the diameter leaves no pipe (2 x 1 x 2 x 1 / -1 would be -4 psi).
        QTest::newRow("wall above diameter") << kPressure << QStringList{"x", "1", "2", "1", "1"};
        // A wall of exactly half the diameter leaves no bore (DR 2).
        QTest::newRow("wall of half the diameter") << kPressure << QStringList{"x", "2", "1", "1250", "0.32"};
        QTest::newRow("no denominator") << kWall << QStringList{"x", "4.5", "-800", "1250", "0.32"};
        QTest::newRow("overflow") << kPressure << QStringList{"x", "-1e308", "1e308", "1e308", "1"};
        QTest::newRow("zero HDB") << kPressure << QStringList{"x", "4.5", "0.4", "0", "0.32"};
        QTest::newRow("negative factor") << kWall << QStringList{"x", "4.5", "100", "1250", "-0.32"};
        // A diameter and a wall are above zero, a design pressure above minus the atmosphere:
        // the inputs' domains refuse the rest before the formula runs.
        QTest::newRow("negative wall") << kPressure << QStringList{"x", "4.5", "-0.409", "1250", "0.32"};
        QTest::newRow("zero diameter") << kPressure << QStringList{"x", "0", "0.409", "1250", "0.32"};
        QTest::newRow("pressure below the atmosphere") << kWall << QStringList{"x", "4.5", "-20", "1250", "0.32"};
        // P = 2 x 1e17 x 0.409 x 0.32 / 4.091 = 6.4e15 psi: no result of 1e15 or more is shown.
        QTest::newRow("design pressure of 6.4e15 psi") << kPressure << QStringList{"x", "4.5", "0.409", "1e17", "0.32"};
    }
    void numericFaults()
    {
        QFETCH(QString, formId);
        QFETCH(QStringList, inputs);
        TestProgram program;
        CalculatorWindow *w = open(formId);
        typeInto(w, inputs);
        w->box(5)->setText(QStringLiteral("stale"));
        w->calculateButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
        QCOMPARE(w->box(5)->text(), QString());
        if (referenceOf(w))
            QVERIFY(referenceOf(w)->isHidden());
    }

    void extremeValuesInEveryBox_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        for (const QString &form : {kPressure, kWall})
            for (int b = 1; b <= 4; ++b)
                for (const QString t : {"junk", "", "0", "-3", "1e308", "-1e308"})
                    QTest::addRow("%s box %d '%s'", qPrintable(form), b, qPrintable(t)) << form << b << t;
    }
    void extremeValuesInEveryBox()
    {
        QFETCH(QString, formId);
        QFETCH(int, box);
        QFETCH(QString, text);
        TestProgram program;
        CalculatorWindow *w = open(formId);
        typeInto(w, {"4", "4.5", formId == kPressure ? "0.409" : "100", "1250", "0.32"});
        w->box(box)->setText(text);
        w->calculateButton()->click();
        const QString shown = w->box(5)->text();
        QVERIFY(!shown.contains(QLatin1String("inf")) && !shown.contains(QLatin1String("nan")));
        if (program.messages.beeps == 0 && program.messages.messages.isEmpty())
            QVERIFY(!shown.isEmpty());
        else
            QVERIFY(shown.isEmpty());
    }

    // After a calculation the wall window lists the standard walls of the size that the
    // size box names, the first one shown beside the list.
    void standardWallReference_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QStringList>("walls");
        QTest::newRow("1/2 in") << "English" << "1/2" << QStringList{"0.115", "0.093", "0.076", "0.062"};
        QTest::newRow("1/2 in, Metric") << "Metric" << "1/2" << QStringList{"2.92", "2.36", "1.93", "1.57"};
    }
    void standardWallReference()
    {
        QFETCH(QString, units);
        QFETCH(QString, size);
        QFETCH(QStringList, walls);
        TestProgram program(units);
        CalculatorWindow *w = open(kWall);
        QVERIFY(referenceOf(w)->isHidden());
        typeInto(w, {size, "4.5", "100", "1250", "0.32"});
        w->calculateButton()->click();
        QVERIFY(!referenceOf(w)->isHidden());
        QCOMPARE(referenceOf(w)->caption()->text(), QStringLiteral("For Nominal Size ") + size);
        QCOMPARE(entries(referenceOf(w)->list()), walls);
        QCOMPARE(referenceOf(w)->pick()->text(), walls.first());
    }

    // The label is named before the inputs are checked; a size without rows shows the
    // frame with an empty list.
    void referenceLabelBeforeCheck()
    {
        TestProgram program;
        CalculatorWindow *w = open(kWall);
        typeInto(w, {"7/8", "4.5", "100", "1250", "0.32"});
        w->calculateButton()->click();
        QVERIFY(!referenceOf(w)->isHidden());
        QCOMPARE(referenceOf(w)->list()->count(), 0);
        w->box(2)->setText(QStringLiteral("junk"));
        w->box(0)->setText(QStringLiteral("6"));
        w->calculateButton()->click();
        QCOMPARE(referenceOf(w)->caption()->text(), QStringLiteral("For Nominal Size 6"));
        QCOMPARE(program.messages.beeps, 1);
    }

    void report_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("title");
        QTest::newRow("pressure") << kPressure << "Design Pressure -  Polyethylene Pipe";
        QTest::newRow("wall") << kWall << "Minimum Pipe Wall Thickness -  Polyethylene Pipe";
    }
    void report()
    {
        QFETCH(QString, formId);
        QFETCH(QString, title);
        TestProgram program;
        CalculatorWindow *w = open(formId);
        typeInto(w, {"4", "4.5", formId == kPressure ? "0.409" : "100", "1250", "0.32"});
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("Lateral 4"));
        const report::Report r = w->filledReport();
        QCOMPARE(itemText(r, "LabelTitle"), title);
        QCOMPARE(itemText(r, "References"), QStringLiteral("Reference: CFR Part 192 and API 15LE"));
        QCOMPARE(itemText(r, "Label35"), QStringLiteral("Piping Material Designation:"));
        QCOMPARE(itemText(r, "Field1"), QStringLiteral("PE 2306"));
        QCOMPARE(itemText(r, "Label36"), QStringLiteral("Design Temperature [°F]"));
        QCOMPARE(itemText(r, "Field2"), QStringLiteral("73"));
        QCOMPARE(itemText(r, "Label37"), QStringLiteral("Nominal Pipe Size"));
        QCOMPARE(itemText(r, "Field3"), QStringLiteral("4"));
        QCOMPARE(itemText(r, "Field8"), w->box(5)->text());
        QCOMPARE(itemText(r, "Label43"), QStringLiteral("Revision: 10.0.0"));
        QCOMPARE(r.tag(), QStringLiteral("Vuzarizo Plexor - ") + w->windowTitle());
    }

    void saveAndReopen_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("restored");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("store");
        // The loader's masks: "##0.00", "0.000", "#,##0.0", "0.00", "0.0" - unless a mask
        // would drop digits of the stored value (79.98 keeps its two decimals).
        QTest::newRow("pressure") << kPressure << "English" << QStringList{"4", "4.500", "0.409", "1,250.0", "0.32"}
                                  << QStringList{"4", "4.50", "0.409", "1,250.0", "0.32", "79.98"} << "design_pressure_pe"
                                  << "Projects.mdb";
        QTest::newRow("pressure, Metric") << kPressure << "Metric" << QStringList{"4", "114.3", "10.4", "8,618.4", "0.32"}
                                          << QStringList{"4", "114.30", "10.400", "8,618.4", "0.32", "552.11"}
                                          << "design_pressure_pe" << "MProjects.mdb";
        QTest::newRow("wall") << kWall << "English" << QStringList{"4", "4.5", "100", "1250", "0.32"}
                              << QStringList{"4", "4.50", "100.0", "1,250.0", "0.32", "0.500"} << "wall_thickness_pe"
                              << "Projects.mdb";
        QTest::newRow("wall, Metric") << kWall << "Metric" << QStringList{"4", "114.3", "689.4757", "8618.4465", "0.32"}
                                      << QStringList{"4", "114.30", "689.4757", "8,618.4465", "0.32", "12.700"}
                                      << "wall_thickness_pe" << "MProjects.mdb";
    }
    void saveAndReopen()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, restored);
        QFETCH(QString, table);
        QFETCH(QString, store);
        TestProgram program(units);
        CalculatorWindow *w = open(formId);
        typeInto(w, inputs);
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("O'Neil Lateral"));
        w->saveButton()->click();
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(program.scalar(store, "SELECT project_name || '|' || table_name || '|' || form_id FROM projects").toString(),
                 QStringLiteral("O'Neil Lateral|%1|%2").arg(table, formId));
        w->close();
        delete w;
        CalculatorWindow *back = (openProject(formId, QStringLiteral("O'Neil Lateral")));
        QCOMPARE(testState().SelectedProjectName, QString());
        QVERIFY(back);
        QCOMPARE(boxTexts(back, 0, 5), restored);
        QCOMPARE(back->headerBox(1)->text(), QStringLiteral("Station 4"));
        // The picks are not stored, but the pipe's size list follows the size restored (it
        // stood at the opening's "1/2").
        QCOMPARE(pickersOf(back)->sizeList()->currentText(), QStringLiteral("4"));
        if (referenceOf(back))
            QVERIFY(referenceOf(back)->isHidden());
    }

    // A reopened 3/4 in. pipe shows in the pipe's lists as in the boxes, into a new window and
    // into the open one: the size, and in the design pressure window, which keeps the wall,
    // that wall with its SDR; the wall window, which keeps none, lists the walls of the size
    // and shows the first, as a pick of the size does, and its SDRs as it opens. They stood at
    // "1/2" and its first wall. API 15LE, 3/4 in.: OD 1.050 in., walls 0.144 (SDR 7.3), 0.117
    // (SDR 9), 0.095 (SDR 11) and 0.078 in. (SDR 13.5); 0.117 x 25.4 = 2.97 mm, its box 3.0.
    void pipeListsFollowTheRestoredPipe_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<bool>("openWindow");
        QTest::addColumn<QString>("wall");
        QTest::addColumn<QStringList>("walls");
        QTest::addColumn<QStringList>("sdrs");
        const QStringList english{"0.144", "0.117", "0.095", "0.078"};
        const QStringList metric{"3.66", "2.97", "2.41", "1.98"};
        const QStringList opening{"21", "17", "13.5", "11", "9", "7.3"};
        for (const bool openWindow : {false, true}) {
            const char *into = openWindow ? "open window" : "new window";
            QTest::addRow("pressure, %s", into) << kPressure << "English" << openWindow << "0.117" << english
                                                << QStringList{"9.000"};
            QTest::addRow("pressure, Metric, %s", into) << kPressure << "Metric" << openWindow << "2.97" << metric
                                                        << QStringList{"9.0"};
            QTest::addRow("wall, %s", into) << kWall << "English" << openWindow << "0.144" << english << opening;
            QTest::addRow("wall, Metric, %s", into) << kWall << "Metric" << openWindow << "3.66" << metric << opening;
        }
    }
    void pipeListsFollowTheRestoredPipe()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(bool, openWindow);
        QFETCH(QString, wall);
        QFETCH(QStringList, walls);
        QFETCH(QStringList, sdrs);
        TestProgram program(units);
        CalculatorWindow *w = open(formId);
        PePipePickers *p = pickersOf(w);
        pick(p->sizeList(), QStringLiteral("3/4"));
        pick(p->wallList(), units == "Metric" ? QStringLiteral("2.97") : QStringLiteral("0.117"));
        pick(p->factorList(), QStringLiteral("DOT, Title 49 CFR 192"));
        if (formId == kWall)
            w->box(2)->setText(QStringLiteral("100"));
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("Service 3"));
        w->saveButton()->click();
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        if (openWindow) {
            pick(p->sizeList(), QStringLiteral("4"));
        } else {
            w->close();
            delete w;
        }
        CalculatorWindow *back = openProject(formId, QStringLiteral("Service 3"));
        QVERIFY(back);
        QCOMPARE(back->box(0)->text(), QStringLiteral("3/4"));
        p = pickersOf(back);
        QCOMPARE(p->sizeList()->currentText(), QStringLiteral("3/4"));
        QCOMPARE(entries(p->wallList()), walls);
        QCOMPARE(p->wallList()->currentText(), wall);
        QCOMPARE(entries(p->sdrList()), sdrs);
        QCOMPARE(p->sdrList()->currentIndex(), 0);
        // Nothing the lists follow is written: the restored boxes stand, the results too.
        QCOMPARE(back->box(0)->text(), QStringLiteral("3/4"));
        QVERIFY(!back->box(5)->text().isEmpty());
        QVERIFY(program.messages.messages.isEmpty());
        // The standard walls the calculation before Save listed (0.144 first) are that
        // calculation's: either way of reopening leaves the reference as the window opens.
        if (const StandardWallReference *reference = referenceOf(back)) {
            QVERIFY(reference->isHidden());
            QCOMPARE(reference->list()->count(), 0);
            QCOMPARE(reference->list()->currentText(), QString());
            QCOMPARE(reference->caption()->text(), QString());
            QCOMPARE(reference->pick()->text(), QString());
        }
    }

    void saveNeedsEveryBox()
    {
        TestProgram program;
        CalculatorWindow *w = open(kPressure);
        typeInto(w, {"4", "4.5", "0.409", "1250", "0.32"});
        fillHeader(w, QStringLiteral("Lateral"));
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM projects").toInt(), 0);
    }

    // The loader compares names exactly: "lateral 4" does not open "Lateral 4".
    void loaderComparesNamesExactly()
    {
        TestProgram program;
        CalculatorWindow *w = open(kPressure);
        typeInto(w, {"4", "4.5", "0.409", "1250", "0.32", "79.98"});
        fillHeader(w, QStringLiteral("Lateral 4"));
        w->saveButton()->click();
        w->close();
        delete w;
        openProject(QStringLiteral("frmDesignPressurePE"), QStringLiteral("lateral 4"));
        QVERIFY(!openCalculator(kPressure));
        QCOMPARE(testState().SelectedProjectName, QString());
        QVERIFY(program.messages.messages.isEmpty());
    }

    // A box Save stores as a number must hold one (the boxes take typing).
    void saveRefusesText()
    {
        TestProgram program;
        CalculatorWindow *w = open(kWall);
        typeInto(w, {"4", "4.5", "100", "1250", "0.32", "a lot"});
        fillHeader(w, QStringLiteral("Lateral"));
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        QCOMPARE(program.messages.beeps, 1);
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM projects").toInt(), 0);
    }

    // A missing reference database: one message naming it, the window opens.
    void missingReferenceDatabase()
    {
        TestProgram program;
        QVERIFY(QFile::remove(program.path(QStringLiteral("Plexor.mdb"))));
        CalculatorWindow *w = open(kPressure);
        QVERIFY(w);
        QCOMPARE(program.messages.messages.size(), 1);
        QVERIFY(program.messages.lastText().contains(QLatin1String("Plexor.mdb")));
        pick(pickersOf(w)->sizeList(), QStringLiteral("4"));
        QCOMPARE(program.messages.messages.size(), 1);
    }
};

PLEXOR_TEST(TestPeDesignWindows)
#include "tst_pe_design_windows.moc"
