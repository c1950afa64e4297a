// The surface impact window driven as the engineer drives it: opening, the worked examples,
// the soil list, Clear, Save and reopen, the report and junk in every box.
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QtTest>

#include "framework/calculator_report.h"
#include "framework/program_state.h"
#include "tests/calc/steel/steel_test_helpers.h"
#include "tests/support/junk_input.h"
#include "tests/support/project_round.h"
#include "tests/support/report_items.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"

namespace {

const QString Impact = QStringLiteral("frmSurfaceImpactLoad");
const QList<int> Results{7, 8, 9, 10, 11, 12};

const QStringList EnglishDefaults{"0=840,000", "1=15", "2=6", "3=110", "4=0.37", "5=10,000", "6=0.0367"};

} // namespace

class TestImpactWindow : public QObject {
    Q_OBJECT
private slots:
    void opening_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("English") << "English" << EnglishDefaults + QStringList{"7=", "12="};
        // 840,000 lb x 0.0044482216 = 3,736.51 kN, 15 ft = 4.6 m, 6 ft = 1.8 m,
        // 110 lb/ft3 = 17.3 kN/m3, 10,000 in/s = 254,000 mm/s.
        QTest::newRow("Metric") << "Metric"
                                << QStringList{"0=3,736.51", "1=4.6", "2=1.8", "3=17.3", "4=0.37", "5=254,000", "6=0.0367"};
    }
    void opening()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, boxes);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(Impact);
        QCOMPARE(w->windowTitle(), QStringLiteral("Maximum Impact Load & Penetration Depth (Revision: 10.0.0)"));
        QCOMPARE(boxPairs(w, boxes), boxes);
        QCOMPARE(list(w, "cboPenetration")->currentText(), QStringLiteral("Sandy Soil"));
        // The frame names the coefficient; the list and its box stand in it without captions.
        auto *frame = w->findChild<QGroupBox *>("Frame2");
        QVERIFY(frame);
        QCOMPARE(frame->title(), QStringLiteral("Empirical Coefficient of Penetration: "));
        QVERIFY(frame->isAncestorOf(list(w, "cboPenetration")));
        QVERIFY(frame->isAncestorOf(w->box(6)));
        // The header's captions, of which there is no Label5(1).
        QStringList header;
        for (const char *name : {"Label5(0)", "Label5(2)", "Label5(3)", "Label5(4)"})
            if (auto *l = w->findChild<QLabel *>(QLatin1String(name)))
                header << l->text();
        QCOMPARE(header, (QStringList{"Project:", "Location:", "Date:", "Notes:"}));
        QVERIFY(!w->findChild<QLabel *>(QStringLiteral("Label5(1)")));
        QVERIFY(program.messages.messages.isEmpty());
    }

    // A screen reader names each control by its own caption, in either units system: the box
    // by the coefficient the frame's caption names, whatever soil is picked, and the list
    // by "Soil", its caption out of sight.
    void accessibleNames_data()
    {
        QTest::addColumn<QString>("units");
        QTest::newRow("English") << "English";
        QTest::newRow("Metric") << "Metric";
    }
    void accessibleNames()
    {
        QFETCH(QString, units);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(Impact);
        QComboBox *soil = list(w, "cboPenetration");
        const auto boxName = [w] {
            return QAccessible::queryAccessibleInterface(w->box(6))->text(QAccessible::Name).trimmed();
        };
        QCOMPARE(boxName(), QStringLiteral("Empirical Coefficient of Penetration:"));
        QVERIFY(userPick(soil, "Soft Soil"));
        QCOMPARE(boxName(), QStringLiteral("Empirical Coefficient of Penetration:"));
        QStringList soilLabels;
        for (const auto &[label, relation] : QAccessible::queryAccessibleInterface(soil)->relations(QAccessible::Label))
            soilLabels << label->text(QAccessible::Name).trimmed();
        QVERIFY2(!soilLabels.isEmpty() && soilLabels.first() == QStringLiteral("Soil"), qPrintable(soilLabels.join('|')));
        QVERIFY(!soilLabels.contains(QStringLiteral("Soft Soil")));
    }

    // Picking the soil already picked leaves the coefficient and so the results as they are;
    // another soil changes the coefficient, an edit of that input, and empties them.
    void soilPickAfterCalculate()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(Impact);
        w->calculateButton()->click();
        QCOMPARE(w->box(12)->text(), QStringLiteral("2.12"));
        QVERIFY(userPick(list(w, "cboPenetration"), "Sandy Soil"));
        QCOMPARE(w->box(12)->text(), QStringLiteral("2.12"));
        QVERIFY(userPick(list(w, "cboPenetration"), "Soft Soil"));
        QCOMPARE(boxTexts(w, Results), emptyTexts(Results.size()));
    }

    // The worked examples of the method; only the depth follows the soil.
    void workedExamples_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("soil");
        QTest::addColumn<QStringList>("results");
        QTest::newRow("Sandy Soil") << "English" << "Sandy Soil"
                                    << QStringList{"7=1,647", "8=6,796,857", "9=31.08", "10=1,670", "11=206", "12=2.12"};
        QTest::newRow("Soil with Vegetation") << "English" << "Soil with Vegetation" << QStringList{"8=6,796,857", "12=2.79"};
        QTest::newRow("Soft Soil") << "English" << "Soft Soil" << QStringList{"7=1,647", "12=4.24"};
        QTest::newRow("Metric") << "Metric" << "Sandy Soil"
                                << QStringList{"7=11.37", "8=30,104.4", "9=9.50", "10=11.84", "11=1.47", "12=0.67"};
    }
    void workedExamples()
    {
        QFETCH(QString, units);
        QFETCH(QString, soil);
        QFETCH(QStringList, results);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(Impact);
        if (soil != "Sandy Soil")
            QVERIFY(userPick(list(w, "cboPenetration"), soil));
        w->calculateButton()->click();
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(boxPairs(w, results), results);
    }

    // A short drop penetrates less than the mask's hundredth, and that is an answer, not a
    // fault: depth = W / (3.14 (r / 12)²) K log10(V² / 215,000 + 1), r / 12 = 3 ft for the 6 ft
    // area, 840,000 / 28.26 x 0.0367 = 1,090.87. A drop of 0.02 ft: V² = 1.288, log10(1 +
    // 5.991e-6) = 2.602e-6, depth 0.0028 ft, shown "0.00"; 0.1 ft: V² = 6.44, log10(1 +
    // 2.995e-5) = 1.301e-5, depth 0.0142 ft, "0.01". Metric, 0.03 m (0.0984 ft) on 1.8 m
    // (r / 12 = 2.9528 ft, area 27.377 ft²): 840,000 / 27.377 x 0.0367 x log10(1 + 6.3386 /
    // 215,000) = 0.0144 ft = 0.0044 m, "0.00". Saved as shown.
    void shortDrops_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("drop");
        QTest::addColumn<QString>("depth");
        QTest::newRow("0.02 ft") << "English" << "0.02" << "0.00";
        QTest::newRow("0.1 ft") << "English" << "0.1" << "0.01";
        QTest::newRow("0.03 m") << "Metric" << "0.03" << "0.00";
    }
    void shortDrops()
    {
        QFETCH(QString, units);
        QFETCH(QString, drop);
        QFETCH(QString, depth);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(Impact);
        typePairs(w, {"1=" + drop});
        w->calculateButton()->click();
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(w->box(12)->text(), depth);
        w->headerBox(0)->setText(QStringLiteral("Drop test"));
        w->headerBox(1)->setText(QStringLiteral("Yard"));
        w->saveButton()->click();
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
    }

    // A coefficient typed after a pick is used as typed; a pick writes its own again.
    void typedCoefficient()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(Impact);
        QVERIFY(userPick(list(w, "cboPenetration"), "Soft Soil"));
        QCOMPARE(w->box(6)->text(), QStringLiteral("0.0732"));
        typePairs(w, {"6=0.0482"});
        w->calculateButton()->click();
        QCOMPARE(w->box(12)->text(), QStringLiteral("2.79"));
        QVERIFY(userPick(list(w, "cboPenetration"), "Sandy Soil"));
        QCOMPARE(w->box(6)->text(), QStringLiteral("0.0367"));
    }

    // Clear empties the five boxes of the object and the soil, keeps Poisson's ratio and the
    // coefficient, and puts the focus in the weight.
    void clear()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(Impact);
        w->findChild<QPushButton *>("Command4")->click();
        QCOMPARE(boxPairs(w, {"0=", "1=", "2=", "3=", "4=0.37", "5=", "6=0.0367"}),
                 (QStringList{"0=", "1=", "2=", "3=", "4=0.37", "5=", "6=0.0367"}));
        QVERIFY(w->box(0)->hasFocus() || !w->isActiveWindow());
    }

    // Faults of the method: no impact area, a Poisson's ratio of 1, a negative drop height.
    void faults_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("no impact area") << "2=0";
        QTest::newRow("Poisson 1") << "4=1";
        QTest::newRow("negative height") << "1=-15";
    }
    void faults()
    {
        QFETCH(QString, typed);
        TestProgram program;
        CalculatorWindow *w = showCalculator(Impact);
        w->calculateButton()->click();
        typePairs(w, {typed});
        w->calculateButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
        QCOMPARE(boxTexts(w, Results), emptyTexts(Results.size()));
    }

    // "#,###" shows a load or pressure under 0.5 as an empty box: the depth and the velocity
    // stand for the results.
    void junkInEveryBox()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(Impact);
        checkJunkInEveryBox(w, program.messages, [w] { typePairs(w, EnglishDefaults); }, {0, 1, 2, 3, 4, 5, 6}, {12, 9});
    }

    // Save needs no calculation; the soil comes back before the coefficient, so a typed
    // coefficient stays as typed, and each stored digit is kept (3,736.51 kN, not 3,737).
    void saveAndReopenProject_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("restored");
        QTest::newRow("English") << "English" << QStringList{"6=0.05"}
                                 << QStringList{"0=840,000", "1=15.0", "2=6.0", "3=110.0", "4=0.37", "5=10,000.0", "6=0.0500",
                                                "7=", "12="};
        QTest::newRow("Metric") << "Metric" << QStringList{"1=4.572"}
                                << QStringList{"0=3,736.51", "1=4.572", "2=1.8", "3=17.3", "5=254,000.0", "6=0.0732"};
    }
    void saveAndReopenProject()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, restored);
        TestProgram program(units);
        const QString store = units == "Metric" ? "MReports.mdb" : "Reports.mdb";
        CalculatorWindow *w = showCalculator(Impact);
        QVERIFY(userPick(list(w, "cboPenetration"), "Soft Soil"));
        typePairs(w, typed);
        CalculatorWindow *again = saveAndReopen(w, QStringLiteral("Drop 1"));
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(program.scalar(store, "SELECT table_name || '|' || form_id FROM projects").toString(),
                 QStringLiteral("surface_impact_load|frmSurfaceImpactLoad"));
        QCOMPARE(program.scalar(store, "SELECT cbo_penetration_list_index FROM surface_impact_load").toInt(), 2);
        QVERIFY(again);
        QCOMPARE(boxPairs(again, restored), restored);
        QCOMPARE(list(again, "cboPenetration")->currentText(), QStringLiteral("Soft Soil"));
    }

    // Reopening into the open window leaves none of its earlier results beside the project.
    void reopenIntoAnOpenWindow()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(Impact);
        fillHeader(w, QStringLiteral("Drop 2"));
        w->save();
        w->calculateButton()->click();
        QVERIFY(!w->box(12)->text().isEmpty());
        CalculatorWindow *again = openProject(Impact, QStringLiteral("Drop 2"));
        QCOMPARE(again, w);
        QCOMPARE(boxTexts(w, Results), emptyTexts(Results.size()));
    }

    void saveRefusesAnEmptyInput()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(Impact);
        fillHeader(w, QStringLiteral("Drop 3"));
        w->box(4)->clear();
        w->save();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        QCOMPARE(program.scalar("Reports.mdb", "SELECT count(*) FROM projects").toInt(), 0);
    }

    // A box that is not a number is asked for like an empty one; nothing reaches the store.
    void saveRefusesNonNumbers_data()
    {
        QTest::addColumn<QString>("bad");
        QTest::newRow("weight") << "0=heavy";
        QTest::newRow("impact area diameter") << "2=six ft";
        QTest::newRow("coefficient typed over the soil pick") << "6=soft";
    }
    void saveRefusesNonNumbers()
    {
        QFETCH(QString, bad);
        TestProgram program;
        CalculatorWindow *w = showCalculator(Impact);
        typePairs(w, EnglishDefaults);
        typePairs(w, {bad});
        fillHeader(w, QStringLiteral("Drop 4"));
        w->save();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        QVERIFY(w->box(bad.section('=', 0, 0).toInt())->hasFocus() || !w->isActiveWindow());
        QCOMPARE(program.scalar("Reports.mdb", "SELECT count(*) FROM projects").toInt(), 0);
    }

    void report()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(Impact);
        const report::Report before = FillCalculatorReport(*w);
        QCOMPARE(itemText(before, "Label41"), QStringLiteral("Penetration Coefficient: Sandy Soil"));
        QCOMPARE(itemText(before, "Field13"), QString());
        w->calculateButton()->click();
        const report::Report r = FillCalculatorReport(*w);
        QCOMPARE(r.layout().name, QStringLiteral("rptSurfaceImpactLoad"));
        for (const QString &i : QStringList{"LabelTitle=Maximum Impact Load & Penetration Depth",
                                            "Label35=Weight of Falling Object [lbs]", "Field1=840,000", "Field7=0.0367",
                                            "Label47=Penetration Depth [ft.]", "Field13=2.12", "Label48=Revision: 10.0.0",
                                            "References=Reference: Guidelines for Design of Buried Steel Pipe, American "
                                            "Lifelines Alliance"})
            QCOMPARE(itemText(r, i.section('=', 0, 0)), i.section('=', 1));
        QVERIFY(CalculatorReport(*w));
    }
};

PLEXOR_TEST(TestImpactWindow)
#include "tst_impact_window.moc"
