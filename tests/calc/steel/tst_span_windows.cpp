// The bending stress and deflection window and the fluid-flow bending window driven as the
// engineer drives them: worked examples, the stress limit, faults, the pipe selector as each
// configures it, Save and reopen, and the reports.
#include <QLabel>
#include <QRadioButton>
#include <QtTest>

#include "framework/calculator_report.h"
#include "framework/program_state.h"
#include "tests/calc/report_lines_pinned.h"
#include "tests/calc/steel/steel_test_helpers.h"
#include "tests/support/junk_input.h"
#include "tests/support/project_round.h"
#include "tests/support/report_items.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"

namespace {

const QString Bending = QStringLiteral("frmBendingStressAndDeflection");
const QString Fluid = QStringLiteral("frmBendingStress2");

QList<int> resultsOf(const QString &formId) { return formId == Bending ? QList<int>{6, 7, 8, 9, 10, 11} : QList<int>{5}; }

QStringList soundInputs(const QString &formId)
{
    return formId == Bending ? QStringList{"0=8.625", "1=0.322", "2=40", "5=29,000,000"}
                             : QStringList{"0=62.4", "1=12.75", "2=12", "3=10", "4=100"};
}

} // namespace

class TestSpanWindows : public QObject {
    Q_OBJECT
private slots:
    void opening_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("bending") << Bending << "English" << "Bending Stress & Deflection (Revision: 10.0.0)"
                                 << QStringList{"0=", "1=", "2=", "5=29,000,000", "6=", "11="};
        QTest::newRow("bending metric") << Bending << "Metric" << "Bending Stress & Deflection (Revision: 10.0.0)"
                                        << QStringList{"5=200,000"};
        QTest::newRow("fluid") << Fluid << "English" << "Bending Stress in Pipe Caused by Fluid Flow Around Pipe (Revision: 10.0.0)"
                               << QStringList{"0=62.4", "1=", "2=", "5="};
        QTest::newRow("fluid metric") << Fluid << "Metric"
                                      << "Bending Stress in Pipe Caused by Fluid Flow Around Pipe (Revision: 10.0.0)"
                                      << QStringList{"0=9.81"};
    }
    void opening()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QString, title);
        QFETCH(QStringList, shown);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        QCOMPARE(w->windowTitle(), title);
        QCOMPARE(boxPairs(w, shown), shown);
        if (formId == Bending) {
            QCOMPARE(w->findChild<QLabel *>("Label2(1)")->text(), QStringLiteral("SIMPLE SUPPORT:"));
            QVERIFY(!w->box(3)->isVisibleTo(w));
            QVERIFY(!w->box(4)->isVisibleTo(w));
        } else {
            QVERIFY(w->box(5)->isReadOnly());
        }
        QVERIFY(program.messages.messages.isEmpty());
    }

    void workedExamples_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("results");
        QTest::newRow("bending") << Bending << "English" << soundInputs(Bending)
            << QStringList{"6=2,721.7", "7=0.01", "8=4,082.5", "9=0.06", "10=16,330.1", "11=0.62"};
        // The cantilever may pass 80,000 psi: only the fixed-ends stress is limited.
        QTest::newRow("bending 100 ft") << Bending << "English" << QStringList{"0=8.625", "1=0.25", "2=100", "5=29,000,000"}
            << QStringList{"6=16,729.5", "7=0.50", "8=25,094.3", "9=2.49", "10=100,377.3", "11=23.92"};
        QTest::newRow("bending 218 ft") << Bending << "English" << QStringList{"0=8.625", "1=0.25", "2=218", "5=29,000,000"}
            << QStringList{"6=79,505.5"};
        // A stiff span deflects less than its mask shows, and that is an answer: 16 x 0.154 in.
        // on 40 ft, w = 10.68 x 15.846 x 0.154 = 26.062 lb/ft, D⁴ - d⁴ = 65,536 - 15.692⁴ =
        // 4,902.42; σ = 1,600 x 10.2 x 26.062 x 16 / 4,902.42 = 1,388.2 psi; Δ = 2,560,000 x 7.6
        // x 26.062 / (4,902.42 x 29e6) = 0.0036 ft, shown "0.00"; simple 2,082.2 psi and 0.018
        // ft, cantilever 8,329.0 psi and 0.171 ft.
        QTest::newRow("bending 16 in. on 40 ft") << Bending << "English" << QStringList{"0=16", "1=0.154", "2=40", "5=29,000,000"}
            << QStringList{"6=1,388.2", "7=0.00", "8=2,082.2", "9=0.02", "10=8,329.0", "11=0.17"};
        // 2.375 x 0.154 in. on 10 ft: w = 10.68 x 2.221 x 0.154 = 3.6529 lb/ft, D⁴ - d⁴ = 31.8167
        // - 2.067⁴ = 13.5625; σ = 100 x 10.2 x 3.6529 x 2.375 / 13.5625 = 652.5 psi; Δ = 10,000
        // x 7.6 x 3.6529 / (13.5625 x 29e6) = 0.0007 ft, and five times it 0.0035 ft: both "0.00".
        QTest::newRow("bending 2 3/8 in. on 10 ft") << Bending << "English" << QStringList{"0=2.375", "1=0.154", "2=10", "5=29,000,000"}
            << QStringList{"6=652.5", "7=0.00", "8=978.7", "9=0.00", "10=3,914.9", "11=0.03"};
        QTest::newRow("bending metric") << Bending << "Metric" << QStringList{"0=219.1", "1=6.35", "2=30", "5=200,000"}
            << QStringList{"6=111.7", "7=142.48", "8=167.6", "9=712.42", "10=670.4", "11=6,839.22"};
        QTest::newRow("fluid") << Fluid << "English" << soundInputs(Fluid) << QStringList{"5=30,524"};
        // 32,162.91 psi × 0.006894757 = 221.76 MPa.
        QTest::newRow("fluid metric") << Fluid << "Metric" << QStringList{"0=9.81", "1=323.9", "2=307.1", "3=3", "4=30"}
            << QStringList{"5=222"};
        QTest::newRow("fluid still") << Fluid << "English" << QStringList{"0=62.4", "1=12.75", "2=12", "3=0", "4=100"}
            << QStringList{"5="};
    }
    void workedExamples()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, results);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        typePairs(w, inputs);
        w->calculateButton()->click();
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(boxPairs(w, results), results);
    }

    // Above 80,000 psi with fixed ends: the method's message, and the boxes as they were.
    void stressLimit()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(Bending);
        typePairs(w, {"0=8.625", "1=0.25", "2=218", "5=29,000,000"});
        w->calculateButton()->click();
        const QStringList shown = boxTexts(w, resultsOf(Bending));
        QCOMPARE(shown.first(), QStringLiteral("79,505.5"));
        // Typed into a result box, a value is the engineer's: the limit leaves it too.
        w->box(2)->setText(QStringLiteral("219"));
        w->box(6)->setText(QStringLiteral("typed"));
        const QStringList before = boxTexts(w, resultsOf(Bending));
        w->calculateButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Input data values out of range! Please check input data."));
        QCOMPARE(program.messages.messages.last().title, QStringLiteral("Vuzarizo Plexor - Ravovod for Gas "));
        QCOMPARE(boxTexts(w, resultsOf(Bending)), before);
    }

    void faults_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("changed");
        QTest::newRow("bending: no wall") << Bending << "1=0";
        QTest::newRow("bending: no diameter") << Bending << "0=0";
        QTest::newRow("bending: no modulus") << Bending << "5=0";
        // A span is above zero: none, or one of -40 ft, is no span to bend.
        QTest::newRow("bending: no span") << Bending << "2=0";
        QTest::newRow("bending: negative span") << Bending << "2=-40";
        QTest::newRow("bending: wall equal to the diameter") << Bending << "1=8.625";
        QTest::newRow("fluid: equal diameters") << Fluid << "2=12.75";
        QTest::newRow("fluid: bore wider than the pipe") << Fluid << "2=13";
        QTest::newRow("fluid: negative outside diameter") << Fluid << "1=-12.75";
        QTest::newRow("fluid: overflow") << Fluid << "3=1e200";
    }
    void faults()
    {
        QFETCH(QString, formId);
        QFETCH(QString, changed);
        TestProgram program;
        CalculatorWindow *w = showCalculator(formId);
        typePairs(w, soundInputs(formId));
        w->calculateButton()->click();
        typePairs(w, {changed});
        w->calculateButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
        QCOMPARE(program.messages.messages.size(), 1);
        for (const QString &t : boxTexts(w, resultsOf(formId)))
            QVERIFY(t.isEmpty());
    }

    void junkInEveryBox_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QList<int>>("inputs");
        QTest::addColumn<QList<int>>("results");
        // "#,###,###" shows a zero stress as an empty box: the deflections stand for the
        // bending results.
        QTest::newRow("bending") << Bending << QList<int>{0, 1, 2, 5} << QList<int>{7, 9, 11};
    }
    void junkInEveryBox()
    {
        QFETCH(QString, formId);
        QFETCH(QList<int>, inputs);
        QFETCH(QList<int>, results);
        TestProgram program;
        CalculatorWindow *w = showCalculator(formId);
        const QStringList sound = soundInputs(formId);
        checkJunkInEveryBox(w, program.messages, [w, &sound] { typePairs(w, sound); }, inputs, results);
    }

    // The fluid window's one result shows a stress too small to round, and any zero, as an
    // empty box: junk must end in the beep, the out-of-range message or a number or nothing,
    // never in "inf" or "nan".
    void fluidJunk()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(Fluid);
        for (int box = 0; box <= 4; ++box)
            for (const QString &junk : junkTexts) {
                typePairs(w, soundInputs(Fluid));
                w->calculateButton()->click();
                program.messages.clear();
                w->box(box)->setText(junk);
                w->calculateButton()->click();
                const QString shown = w->box(5)->text();
                const QString where = QStringLiteral("Text1(%1) = \"%2\" shows %3").arg(box).arg(junk, shown);
                QVERIFY2(!showsNoNumber(shown), qPrintable(where));
                if (!program.messages.messages.isEmpty()) {
                    QCOMPARE(program.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
                    QVERIFY2(shown.isEmpty(), qPrintable(where));
                } else if (!shown.isEmpty()) {
                    QVERIFY2(ParseNumber(shown).has_value(), qPrintable(where));
                }
            }
    }

    // The selector as each window configures it.
    void picks_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("picks"); // list=entry, "ASTM" or "API" for the switch
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("bending: a size writes its first wall") << Bending << "English" << QStringList{"APICombo1= 6 5/8"}
                                                               << QStringList{"0=6.63", "1=0.188"};
        QTest::newRow("bending: to standard pipe keeps the pipe") << Bending << "English"
            << QStringList{"APICombo1= 6 5/8", "ASTM"} << QStringList{"0=6.63", "1=0.188"};
        QTest::newRow("bending: back to line pipe empties it") << Bending << "English"
            << QStringList{"APICombo1= 6 5/8", "ASTM", "API"} << QStringList{"0=", "1="};
        QTest::newRow("bending: standard size") << Bending << "Metric" << QStringList{"ASTM", "Combo1ASTM=18"}
                                                << QStringList{"0=457.2"};
        QTest::newRow("bending: metric 16 in") << Bending << "Metric" << QStringList{"APICombo1= 16"} << QStringList{"0=406.4"};
        QTest::newRow("bending: metric 18 in") << Bending << "Metric" << QStringList{"APICombo1= 18"} << QStringList{"0=457.0"};
        QTest::newRow("fluid: switch changes no box") << Fluid << "English" << QStringList{"APICombo1= 12 3/4", "ASTM", "API"}
                                                      << QStringList{"1=12.75"};
        QTest::newRow("fluid: standard size") << Fluid << "English" << QStringList{"ASTM", "Combo1ASTM=2"}
                                              << QStringList{"1=2.375"};
    }
    void picks()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QStringList, picks);
        QFETCH(QStringList, shown);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        const QString refused = pickInOrder(w, picks);
        QVERIFY2(refused.isEmpty(), qPrintable(refused));
        QCOMPARE(boxPairs(w, shown), shown);
        QVERIFY(program.messages.messages.isEmpty());
    }

    // The fluid window's bore: a line pipe wall gives the first listed inside diameter; a
    // standard pipe wall, the outside diameter shown less twice the wall.
    void fluidBore()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(Fluid);
        QVERIFY(userPick(list(w, "APICombo1"), " 12 3/4"));
        QVERIFY(list(w, "APICombo3")->count() > 0);
        QCOMPARE(w->box(2)->text(), list(w, "APICombo3")->itemText(0));
        QVERIFY(!w->box(2)->text().isEmpty());
        selectorOf(w)->standardOption()->click();
        QVERIFY(!list(w, "Combo1ASTM")->isEditable());
        QVERIFY(!list(w, "Combo2ASTM")->isEditable());
        // A size pick picks its first wall: the bore follows at once.
        QVERIFY(userPick(list(w, "Combo1ASTM"), "2"));
        QCOMPARE(w->box(1)->text(), QStringLiteral("2.375"));
        QVERIFY(!w->box(2)->text().isEmpty());
        QVERIFY(userPick(list(w, "Combo2ASTM"), "0.154"));
        // 2.375 − 2 × 0.154 = 2.067 in.
        QCOMPARE(w->box(2)->text(), QStringLiteral("2.067"));
        // The diameter typed over: the bore is taken from the box.
        w->box(1)->setText(QStringLiteral("2.5"));
        QVERIFY(userPick(list(w, "Combo2ASTM"), list(w, "Combo2ASTM")->itemText(0)));
        QVERIFY(userPick(list(w, "Combo2ASTM"), "0.154"));
        // 2.5 − 0.308 = 2.192 in.
        QCOMPARE(w->box(2)->text(), QStringLiteral("2.192"));
    }

    void saveAndReopenProject_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("restored");
        QTest::newRow("bending") << Bending << "English" << soundInputs(Bending) << "bending_stress_and_deflection"
            << QStringList{"0=8.625", "1=0.322", "2=40.00", "3=", "4=", "5=29,000,000", "6=2,721.7", "7=0.01", "11=0.62"};
        QTest::newRow("bending metric") << Bending << "Metric" << QStringList{"0=219.1", "1=6.35", "2=30", "5=200,000"}
            << "bending_stress_and_deflection" << QStringList{"0=219.10", "1=6.350", "2=30.00", "5=200,000", "7=142.48"};
        QTest::newRow("fluid") << Fluid << "English" << soundInputs(Fluid) << "bending_stress_2"
            << QStringList{"0=62.40", "1=12.75", "2=12.000", "3=10.00", "4=100.0", "5=30,524"};
        QTest::newRow("fluid metric") << Fluid << "Metric" << QStringList{"0=9.81", "1=323.9", "2=307.1", "3=3", "4=30"}
            << "bending_stress_2" << QStringList{"0=9.81", "1=323.90", "2=307.100", "5=222"};
    }
    void saveAndReopenProject()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QStringList, inputs);
        QFETCH(QString, table);
        QFETCH(QStringList, restored);
        TestProgram program(units);
        const QString store = units == "Metric" ? "MProjects.mdb" : "Projects.mdb";
        const QString other = units == "Metric" ? "Projects.mdb" : "MProjects.mdb";
        CalculatorWindow *w = showCalculator(formId);
        typePairs(w, inputs);
        w->calculateButton()->click();
        CalculatorWindow *again = saveAndReopen(w, QStringLiteral("O'Neil \"Lateral\""));
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(program.scalar(store, "SELECT table_name || '|' || form_id FROM projects").toString(), table + "|" + formId);
        QCOMPARE(program.scalar(other, "SELECT count(*) FROM " + table).toInt(), 0);
        if (formId == Bending)
            QVERIFY(program.scalar(store, "SELECT unit_weight_of_steel FROM " + table).isNull());
        QVERIFY(again);
        QCOMPARE(boxPairs(again, restored), restored);
    }

    // The bending table holds the two unit-weight columns after the results, doubles as the
    // others. Save leaves them without a value, also over a row that holds weights there (one
    // another program wrote), and a reopened window leaves the hidden unit-weight boxes empty.
    // The fluid-flow table ends at its stress.
    void unitWeightColumnsStoredEmpty_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("columns");
        QTest::newRow("bending") << Bending << "bending_stress_and_deflection"
                                 << "pipe_outside_diameter REAL,pipe_wall_thickness REAL,pipe_length REAL,"
                                    "modulus_of_elasticity REAL,max_bending_stress_1 REAL,max_deflection_1 REAL,"
                                    "max_bending_stress_2 REAL,max_deflection_2 REAL,max_bending_stress_3 REAL,"
                                    "max_deflection_3 REAL,unit_weight_of_steel REAL,unit_weight_of_ngl REAL";
        QTest::newRow("fluid") << Fluid << "bending_stress_2"
                               << "unit_weight_of_fluid REAL,pipe_outside_diameter REAL,pipe_inside_diameter REAL,"
                                  "velocity_of_fluid REAL,length_of_pipe REAL,bending_stress REAL";
    }
    void unitWeightColumnsStoredEmpty()
    {
        QFETCH(QString, formId);
        QFETCH(QString, table);
        QFETCH(QString, columns);
        TestProgram program;
        const QString valueColumns = "SELECT group_concat(name || ' ' || type) FROM pragma_table_info('" + table
                                     + "') WHERE name NOT IN ('id', 'project_name_form', 'project_location', "
                                       "'project_date', 'project_notes')";
        QCOMPARE(program.scalar("Projects.mdb", valueColumns).toString(), columns);
        if (formId != Bending)
            return;
        CalculatorWindow *w = showCalculator(formId);
        typePairs(w, soundInputs(formId));
        w->calculateButton()->click();
        CalculatorWindow *again = saveAndReopen(w, QStringLiteral("Span 7"));
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        const QString weights = "SELECT coalesce(unit_weight_of_steel, 'none') || '|' || coalesce(unit_weight_of_ngl, 'none') FROM "
                                + table;
        QCOMPARE(program.scalar("Projects.mdb", weights).toString(), QStringLiteral("none|none"));
        program.execute("Projects.mdb", "UPDATE " + table + " SET unit_weight_of_steel = 490, unit_weight_of_ngl = 31.2");
        closeWindow(formId);
        again = openProject(formId, QStringLiteral("Span 7"));
        QVERIFY(again);
        QCOMPARE(boxPairs(again, {"3=", "4="}), QStringList({"3=", "4="}));
        program.messages.answers << platform::Answer::Yes;
        again->save();
        QCOMPARE(program.scalar("Projects.mdb", weights).toString(), QStringLiteral("none|none"));
    }

    // Save asks for the results: inputs alone are no calculation.
    void saveBeforeCalculating_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::newRow("bending") << Bending;
        QTest::newRow("fluid") << Fluid;
    }
    void saveBeforeCalculating()
    {
        QFETCH(QString, formId);
        TestProgram program;
        CalculatorWindow *w = showCalculator(formId);
        typePairs(w, soundInputs(formId));
        fillHeader(w, QStringLiteral("Line 3"));
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM projects").toInt(), 0);
    }

    void report_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("bending") << Bending << QStringList{
            "LabelTitle=Bending Stress and Deflection", "References=Reference: DOT Office of Vuzarizo Safety, Handbook",
            "Label35=Pipe Outside Diameter [in.]", "Field1=8.625", "Label40=Modulus of Elasticity [psi]", "Field6=29,000,000",
            "Label47=FIXED ENDS SUPPORT:", "Label41=Maximum Bending Stress [psi]", "Field7=2,721.7", "Label46=Maximum Deflection [ft.]",
            "Field12=0.62", "Label49=CANTILEVER SUPPORT:", "Label50=Revision: 10.0.0",
            // The unit weights' lines, hidden in the layout: their items print nothing.
            "Label38=", "Field4=", "Label39=", "Field5="};
        QTest::newRow("fluid") << Fluid << QStringList{
            "LabelTitle=Bending Stress in Pipe Caused by Fluid Flow Around Pipe", "Label34=RESULT OF CALCULATION:",
            "Label40=Bending Stress [psi]", "Field6=30,524", "Field1=62.4", "Label41=Revision: 10.0.0"};
    }
    void report()
    {
        QFETCH(QString, formId);
        QFETCH(QStringList, items);
        TestProgram program;
        CalculatorWindow *w = showCalculator(formId);
        typePairs(w, soundInputs(formId));
        w->calculateButton()->click();
        fillHeader(w, QStringLiteral("Line 7"));
        const report::Report r = FillCalculatorReport(*w);
        QCOMPARE(r.layout().name, QStringLiteral("rpt") + formId.mid(3));
        for (const QString &i : items)
            QCOMPARE(itemText(r, i.section('=', 0, 0)), i.section('=', 1));
        QVERIFY(CalculatorReport(*w));
    }

    // The reports' lines as the layouts set them out, each named after its box (Label35 and
    // Field1 for box 0) and numbered from 4019 caption then value. Bending: the pipe lines
    // from 3960 and the modulus under them at 5040, then the results in pairs under their
    // support captions from 7290, 8640 and 9990, 360 apart; captions at 2160, 3600 wide,
    // values at 5760, 1080 wide. Fluid flow: the five inputs from 3960, captions 3960 wide,
    // values at 6120, 900 wide; the stress at 6840, caption 3870 wide, value at 6030, 1170 wide.
    void reportLines_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QList<PinnedLine>>("lines");
        const auto bending = [](const QList<int> &boxes, int top, int firstItem) {
            return pinnedColumn(boxes, top, 35 + boxes.first(), 1 + boxes.first(), firstItem, 2160, 3600, 5760, 1080);
        };
        QTest::newRow("bending") << Bending
                                 << (bending({0, 1, 2}, 3960, 4019) + bending({5}, 5040, 4025) + bending({6, 7}, 7290, 4027) +
                                     bending({8, 9}, 8640, 4031) + bending({10, 11}, 9990, 4035));
        QTest::newRow("fluid") << Fluid
                               << (pinnedColumn({0, 1, 2, 3, 4}, 3960, 35, 1, 4019, 2160, 3960, 6120, 900) +
                                   pinnedColumn({5}, 6840, 40, 6, 4029, 2160, 3870, 6030, 1170));
    }
    void reportLines()
    {
        QFETCH(QString, formId);
        QFETCH(QList<PinnedLine>, lines);
        TestProgram program;
        CalculatorWindow *w = showCalculator(formId);
        typePairs(w, soundInputs(formId));
        w->calculateButton()->click();
        compareReportLines(*w, lines);
    }
};

PLEXOR_TEST(TestSpanWindows)
#include "tst_span_windows.moc"
