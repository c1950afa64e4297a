// The concrete coating window driven as the engineer drives it: opening, the worked examples
// of the coating search, the coating list, the pipe selection, Save and reopen, the report
// and junk in every box.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QtTest>

#include "framework/calculator_report.h"
#include "framework/program_state.h"
#include "framework/registry.h"
#include "store/schema.h"
#include "tests/calc/steel/steel_test_helpers.h"
#include "tests/support/junk_input.h"
#include "tests/support/project_round.h"
#include "tests/support/report_items.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"

namespace {

const QString Coating = QStringLiteral("frmBuoyancyAndConcreteCoating");
const QString Weights = QStringLiteral("frmBuoyancyAndConcreteWeights");
const QList<int> Results{5, 6, 7, 8, 9, 10, 11, 12, 13};
const QList<int> WeightResults{6, 7, 8, 9, 10, 11, 12, 13};
const QString Fault = QStringLiteral("Input value(s) out of range !");

// Text2, Text3 and Text4 are rows 14, 15 and 16.
const QStringList EnglishExample{"0=12.75", "1=0.375", "2=1.15", "3=12", "4=40", "14=62.42", "15=140", "16=71.8"};
const QStringList WeightsExample{"0=24", "1=0.375", "2=16", "3=0", "4=20", "5=1.15", "14=62.42", "15=140", "16=89.9"};
const QStringList MetricExample{"0=323.9", "1=9.5", "2=1.15", "3=0.3", "4=12", "14=9.81", "15=21.99", "16=11.27"};

} // namespace

class TestBuoyancyWindows : public QObject {
    Q_OBJECT
private slots:
    // The unit weights and the ratio come with the window; the pipe boxes stay empty although
    // the lists show their first picks.
    void opening_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("English") << "English"
                                 << QStringList{"0=", "1=", "2=1.15", "3=", "4=", "5=", "13=", "14=62.42", "15=140", "16=71.8"};
        // 9.807 kN/m3 shown with "0.00".
        QTest::newRow("Metric") << "Metric" << QStringList{"0=", "1=", "2=1.15", "3=", "14=9.81", "15=21.99", "16=11.27"};
    }
    void opening()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, boxes);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(Coating);
        QCOMPARE(w->windowTitle(), QStringLiteral("Buoyancy Analysis & Concrete Coating Requirements (Revision: 10.0.0)"));
        QCOMPARE(boxPairs(w, boxes), boxes);
        QCOMPARE(list(w, "Combo1")->currentText(), QStringLiteral("Thin Film"));
        QCOMPARE(list(w, "APICombo1")->currentText(), QStringLiteral(" 1/8"));
        QVERIFY(program.messages.messages.isEmpty());
    }

    // The pipe frame holds the pipe lists, the water and concrete weights, and the coating
    // frame, which the coating's unit weight names and which holds the coating list and that
    // weight; the inputs and results keep their own frames.
    void pipeFrame_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("coatingCaption");
        QTest::newRow("coating, English") << Coating << "English" << QStringLiteral("Corrosion Coating Density [lbs/ft\u00B3]");
        QTest::newRow("coating, Metric") << Coating << "Metric"
                                         << QStringLiteral("Corrosion Coating Specific Weight [kN/m\u00B3]");
        QTest::newRow("weights, English") << Weights << "English"
                                          << QStringLiteral("Unit Weight of Corrosion Coating [lbs/ft\u00B3]");
        QTest::newRow("weights, Metric") << Weights << "Metric"
                                         << QStringLiteral("Corrosion Coating Specific Weight [kN/m\u00B3]");
    }
    void pipeFrame()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QString, coatingCaption);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        const auto frameOf = [w](const char *name) {
            auto *control = w->findChild<QWidget *>(QLatin1String(name));
            for (QWidget *p = control ? control->parentWidget() : nullptr; p; p = p->parentWidget())
                if (auto *frame = qobject_cast<QGroupBox *>(p))
                    return frame->objectName();
            return QStringLiteral("<none>");
        };
        for (const char *name : {"OptionAPI", "Text2", "Label4", "Text3", "Label5(1)", "Frame3"})
            QCOMPARE(frameOf(name), QStringLiteral("frmSelectPipe"));
        for (const char *name : {"Combo1", "Text4"})
            QCOMPARE(frameOf(name), QStringLiteral("Frame3"));
        QCOMPARE(frameOf("Text1(0)"), QStringLiteral("Frame1"));
        QCOMPARE(frameOf("Text1(13)"), QStringLiteral("Frame2"));
        auto *coatingFrame = w->findChild<QGroupBox *>(QStringLiteral("Frame3"));
        QVERIFY(coatingFrame);
        QCOMPARE(coatingFrame->title(), coatingCaption);
        for (const char *name : {"Text2", "Label4", "Text3", "Label5(1)", "Combo1", "Text4"})
            QVERIFY2(w->findChild<QWidget *>(QLatin1String(name))->isVisible(), name);
        // The frame's caption names the coating's unit weight: no caption beside its box.
        for (QLabel *l : coatingFrame->findChildren<QLabel *>())
            QVERIFY2(!l->isVisible() || l->text().isEmpty(), qPrintable(l->text()));
        // The list stands above the box it fills.
        QVERIFY(w->findChild<QWidget *>(QStringLiteral("Combo1"))->y() < w->box(16)->y());
    }

    // The buoyancy windows' design gives no order: Tab runs as the window reads, the header,
    // then the left column under it, the pipe frame (the API / ASTM pair, the lists of the
    // API frame as they stand, the size, the wall, the grade, the bore, those of the ASTM
    // frame hidden behind it, then the water and concrete weights, the coating and its
    // weight), then the weights' frame at the right, the date, the results, the buttons left
    // to right.
    void tabOrder_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<int>("lastInput");
        QTest::newRow("coating") << Coating << 4;
        QTest::newRow("weights") << Weights << 5;
    }
    void tabOrder()
    {
        QFETCH(QString, formId);
        QFETCH(int, lastInput);
        TestProgram program;
        CalculatorWindow *w = showCalculator(formId);
        QStringList expected{"Text5(0)", "Text5(1)", "RichTextBox1"};
        expected << "OptionAPI" << "OptionASTM" << "APICombo1" << "APICombo2" << "APICombo4" << "APICombo3" << "Combo1ASTM"
                 << "Combo2ASTM" << "Combo3ASTM" << "Text2" << "Text3" << "Combo1" << "Text4";
        for (int i = 0; i <= lastInput; ++i)
            expected << QStringLiteral("Text1(%1)").arg(i);
        expected << "Text5(2)";
        for (int i = lastInput + 1; i <= 13; ++i)
            expected << QStringLiteral("Text1(%1)").arg(i);
        expected << "Command2" << "Command1" << "cmdCalculate";
        QStringList chain;
        QWidget *start = w->findChild<QWidget *>(QStringLiteral("Text5(0)"));
        QWidget *next = start;
        do {
            if (expected.contains(next->objectName()) && !chain.contains(next->objectName()))
                chain << next->objectName();
            next = next->nextInFocusChain();
        } while (next && next != start);
        QCOMPARE(chain, expected);
    }

    // A coating pick that leaves the unit weight as it was keeps the results; one that
    // changes it is an edit of that input and empties them.
    void coatingPickAfterCalculate()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(Coating);
        typePairs(w, EnglishExample);
        w->calculateButton()->click();
        QCOMPARE(w->box(13)->text(), QStringLiteral("3,318.77"));
        QVERIFY(userPick(list(w, "Combo1"), "X-Tru Coat"));
        QCOMPARE(w->box(13)->text(), QStringLiteral("3,318.77"));
        QVERIFY(userPick(list(w, "Combo1"), "Somastic"));
        QCOMPARE(boxTexts(w, Results), emptyTexts(Results.size()));
    }

    // The method's worked examples: the English search ends at the eighth step (0.8 in, the
    // seventh gives 1.1493), with ratio 1 at the third (0.3 in); the Metric one at the eighth
    // (8 x 2.54 = 20.32 mm). Masks without a leading zero show .89 and .721.
    void workedExamples_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("results");
        QTest::newRow("English") << "English" << EnglishExample
                                 << QStringList{"5=49.56", "6=1.13", "7=0.00", "8=0.80", "9=0.24", "10=82.97", "11=70.34",
                                                "12=12.63", "13=3,318.77"};
        QTest::newRow("English, ratio 1") << "English" << EnglishExample + QStringList{"2=1"} << QStringList{"8=0.30", "12=.89"};
        QTest::newRow("Metric") << "Metric" << MetricExample
                                << QStringList{"5=.721", "6=0.032", "7=93.132", "8=20.32", "9=0.007", "10=1.209", "11=1.027",
                                               "12=0.182", "13=14.509"};
    }
    void workedExamples()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, results);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(Coating);
        typePairs(w, typed);
        w->calculateButton()->click();
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(boxPairs(w, results), results);
    }

    // A ratio no concrete reaches (140 / 62.42 = 2.24 is the most it tends to) and no water at
    // all end without results and without hanging the window.
    void searchWithoutEnd_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("ratio 3") << "2=3";
        QTest::newRow("water 0") << "14=0";
        QTest::newRow("negative concrete") << "15=-140";
    }
    void searchWithoutEnd()
    {
        QFETCH(QString, typed);
        TestProgram program;
        CalculatorWindow *w = showCalculator(Coating);
        typePairs(w, EnglishExample);
        w->calculateButton()->click();
        QVERIFY(!w->box(13)->text().isEmpty());
        typePairs(w, {typed});
        w->calculateButton()->click();
        QCOMPARE(program.messages.lastText(), Fault);
        QCOMPARE(boxTexts(w, Results), emptyTexts(Results.size()));
    }

    // A pick writes its unit weight in the mask of the units system: 135 lb/ft3 as 135.0,
    // 21.2 kN/m3 as 21.20.
    void coatingPicks_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("coating");
        QTest::addColumn<QString>("weight");
        QTest::newRow("Somastic") << "English" << "Somastic" << "135.0";
        QTest::newRow("Asphalt") << "English" << "Asphalt" << "115.7";
        QTest::newRow("X-Tru Coat") << "English" << "X-Tru Coat" << "71.8";
        QTest::newRow("Somastic, Metric") << "Metric" << "Somastic" << "21.20";
        QTest::newRow("Asphalt, Metric") << "Metric" << "Asphalt" << "18.17";
    }
    void coatingPicks()
    {
        QFETCH(QString, units);
        QFETCH(QString, coating);
        QFETCH(QString, weight);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(Coating);
        QVERIFY(userPick(list(w, "Combo1"), coating));
        QCOMPARE(w->box(16)->text(), weight);
    }

    // The size pick writes the diameter to two decimals (8.625 in as 8.63) and, through the
    // pick-only wall list, the size's first wall; the standard pipe pick keeps 8.625. Metric:
    // 24 in = 609.6 mm is whole millimetres for line pipe (610.0), as listed for standard pipe.
    void pipeSelection_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("lineSize");
        QTest::addColumn<QString>("lineDiameter");
        QTest::addColumn<QString>("standardSize");
        QTest::addColumn<QString>("standardDiameter");
        QTest::newRow("English") << "English" << " 8 5/8" << "8.63" << "8" << "8.625";
        QTest::newRow("Metric") << "Metric" << " 24" << "610.0" << "24" << "609.6";
        QTest::newRow("Metric 16 in") << "Metric" << " 16" << "406.4" << "16" << "406.4";
    }
    void pipeSelection()
    {
        QFETCH(QString, units);
        QFETCH(QString, lineSize);
        QFETCH(QString, lineDiameter);
        QFETCH(QString, standardSize);
        QFETCH(QString, standardDiameter);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(Coating);
        QVERIFY(userPick(list(w, "APICombo1"), lineSize));
        QCOMPARE(w->box(0)->text(), lineDiameter);
        QCOMPARE(w->box(1)->text(), list(w, "APICombo2")->itemText(0));
        QVERIFY(!w->box(1)->text().isEmpty());
        const QString wall = w->box(1)->text();
        QVERIFY(userPick(list(w, "APICombo4"), "X52"));
        QCOMPARE(w->box(1)->text(), wall);
        QCOMPARE(w->box(2)->text(), QStringLiteral("1.15"));

        w->findChild<QRadioButton *>("OptionASTM")->click();
        QCOMPARE(w->box(0)->text(), QString());
        QVERIFY(userPick(list(w, "Combo1ASTM"), standardSize));
        QCOMPARE(w->box(0)->text(), standardDiameter);
        // The list holds the stored wall as it stands (0.25), the box writes it with "0.000".
        QVERIFY(!w->box(1)->text().isEmpty());
        QCOMPARE(w->box(1)->text().toDouble(), list(w, "Combo2ASTM")->itemText(0).toDouble());
        QVERIFY(program.messages.messages.isEmpty());
    }

    // The switch empties every value box, typed inputs and results, and puts 1.15 back; the
    // unit weights and the coating stay.
    void optionSwitch()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(Coating);
        typePairs(w, EnglishExample + QStringList{"2=1.3"});
        w->calculateButton()->click();
        QVERIFY(!w->box(13)->text().isEmpty());
        w->findChild<QRadioButton *>("OptionASTM")->click();
        const QStringList after{"0=", "1=", "2=1.15", "3=", "4=", "5=", "8=", "13=", "14=62.42", "15=140", "16=71.8"};
        QCOMPARE(boxPairs(w, after), after);
        w->findChild<QRadioButton *>("OptionAPI")->click();
        QCOMPARE(boxPairs(w, after), after);
        QVERIFY(w->findChild<QWidget *>("frmAPI5L")->isVisible());
    }

    void saveNeedsTheResults()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(Coating);
        fillHeader(w, QStringLiteral("Crossing 1"));
        typePairs(w, EnglishExample);
        w->save();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM projects").toInt(), 0);
    }

    // A stored box that is not a number is asked for like an empty one before anything is
    // written. In the coating window the edit has already emptied the coating found, so Save
    // asks for the calculation. The unit weights are not stored, so junk there stops nothing.
    void saveRefusesNonNumbers_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("bad");
        QTest::addColumn<bool>("written");
        QTest::newRow("coating, corrosion coating") << Coating << "English" << "3=thick" << false;
        QTest::newRow("coating, Metric joint length") << Coating << "Metric" << "4=12 m" << false;
        QTest::newRow("weights, corrosion coating thickness") << Weights << "English" << "2=sixteen" << false;
        QTest::newRow("weights, safety factor") << Weights << "English" << "5=high" << false;
        QTest::newRow("weights, coating unit weight not stored") << Weights << "English" << "16=n/a" << true;
    }
    void saveRefusesNonNumbers()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QString, bad);
        QFETCH(bool, written);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        typePairs(w, formId == Weights ? WeightsExample : units == "Metric" ? MetricExample : EnglishExample);
        w->calculateButton()->click();
        QVERIFY(!w->box(13)->text().isEmpty());
        typePairs(w, {bad});
        fillHeader(w, QStringLiteral("Crossing 9"));
        w->save();
        const QString store = formId == Weights ? "Reports.mdb" : units == "Metric" ? "MProjects.mdb" : "Projects.mdb";
        if (written) {
            QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
            QCOMPARE(program.scalar(store, "SELECT count(*) FROM projects").toInt(), 1);
            return;
        }
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        QVERIFY(w->box(bad.section('=', 0, 0).toInt())->hasFocus() || !w->isActiveWindow());
        QCOMPARE(program.scalar(store, "SELECT count(*) FROM projects").toInt(), 0);
    }

    // Each stored digit comes back: 0.3 mm of coating is not shown as 0 by its "#,##0" mask.
    void saveAndReopenProject_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("restored");
        QTest::newRow("English") << "English" << EnglishExample
                                 << QStringList{"0=12.75", "1=0.375", "2=1.15", "3=12", "4=40.0", "5=49.56", "6=1.13", "7=0.00",
                                                "8=0.80", "9=0.24", "12=12.63", "13=3,318.77"};
        QTest::newRow("Metric") << "Metric" << MetricExample
                                << QStringList{"0=323.90", "1=9.500", "2=1.15", "3=0.3", "4=12.0", "8=20.32", "13=14.509"};
    }
    void saveAndReopenProject()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, restored);
        TestProgram program(units);
        const QString store = units == "Metric" ? "MProjects.mdb" : "Projects.mdb";
        CalculatorWindow *w = showCalculator(Coating);
        typePairs(w, typed);
        w->calculateButton()->click();
        CalculatorWindow *again = saveAndReopen(w, QStringLiteral("Crossing 2"));
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(program.scalar(store, "SELECT table_name || '|' || form_id FROM projects").toString(),
                 QStringLiteral("buoyancy_and_concrete_coating|frmBuoyancyAndConcreteCoating"));
        QVERIFY(again);
        QCOMPARE(boxPairs(again, restored), restored);
    }

    // The unit weights the coating was found with are kept with the project (sea water, a
    // heavy concrete and the asphalt coating's weight here, none of them the opening's):
    // reopened into a new window, or into the open one after other weights were typed there,
    // they come back beside the coating found, and Calculate finds the same coating again.
    // Their masks are the opening's English ones ("0.00", "0", "0.0"), keeping every digit
    // stored: 25.9 kN/m3 of concrete comes back as "25.9", 18.17 of coating as "18.17".
    void densitiesReopenWithTheProject_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("densities");
        QTest::addColumn<bool>("intoOpenWindow");
        const QStringList english = EnglishExample + QStringList{"14=64", "15=165", "16=115.7"};
        const QStringList metric = MetricExample + QStringList{"14=10.05", "15=25.9", "16=18.17"};
        const QStringList englishBack{"14=64.00", "15=165", "16=115.7"};
        const QStringList metricBack{"14=10.05", "15=25.9", "16=18.17"};
        QTest::newRow("English, new window") << "English" << english << englishBack << false;
        QTest::newRow("English, open window") << "English" << english << englishBack << true;
        QTest::newRow("Metric, new window") << "Metric" << metric << metricBack << false;
        QTest::newRow("Metric, open window") << "Metric" << metric << metricBack << true;
    }
    void densitiesReopenWithTheProject()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, densities);
        QFETCH(bool, intoOpenWindow);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(Coating);
        typePairs(w, typed);
        w->calculateButton()->click();
        const QStringList found = boxTexts(w, Results);
        QVERIFY(!found.contains(QString()));
        fillHeader(w, QStringLiteral("Crossing 5"));
        w->save();
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        if (intoOpenWindow)
            typePairs(w, {"14=62", "15=140", "16=71.8"});
        else
            closeWindow(Coating);
        CalculatorWindow *again = openProject(Coating, QStringLiteral("Crossing 5"));
        QVERIFY(again);
        QCOMPARE(boxPairs(again, densities), densities);
        QVERIFY(!boxTexts(again, Results).contains(QString()));
        again->calculateButton()->click();
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(boxTexts(again, Results), found);
    }

    // A project kept before its unit weights were: building the stores adds their columns to
    // the old table and its row holds no value in them. It reopens with its inputs and no unit
    // weights, and with no coating found, since none can be vouched for: the row's results
    // are those of the English example, which it does not say were found with the opening's
    // weights.
    void projectKeptWithoutDensities_data()
    {
        QTest::addColumn<bool>("intoOpenWindow");
        QTest::newRow("new window") << false;
        QTest::newRow("open window") << true;
    }
    void projectKeptWithoutDensities()
    {
        QFETCH(bool, intoOpenWindow);
        TestProgram program;
        for (const char *column : {"water_density", "concrete_coating_density", "corrosion_coating_density"})
            program.execute("Projects.mdb",
                            QStringLiteral("ALTER TABLE buoyancy_and_concrete_coating DROP COLUMN %1").arg(QLatin1String(column)));
        program.execute("Projects.mdb", "INSERT INTO projects (project_name, table_name, form_id) VALUES "
                                        "('Old 1', 'buoyancy_and_concrete_coating', 'frmBuoyancyAndConcreteCoating')");
        program.execute("Projects.mdb",
                        "INSERT INTO buoyancy_and_concrete_coating (project_name_form, project_location, project_date, "
                        "project_notes, nominal_outside_diameter, nominal_wall_thickness, design_specific_gravity_ratio, "
                        "corrosion_coating_thickness, pipe_length, pipe_weight, total_volume, corrosion_coating_volume, "
                        "concrete_coating_thickness, concrete_coating_volume, weight_of_pipe_in_air, "
                        "weight_of_water_displaced, weight_of_submerged_pipe, weight_per_joint) VALUES ('Old 1', 'Station 4', "
                        "'1/2/2026', '', 12.75, 0.375, 1.15, 12, 40, 49.56, 1.13, 0, 0.8, 0.24, 81.1, 70.5, 10.6, 3318.77)");
        QString error;
        QVERIFY2(buildProjectStores(program.folder(), CalculatorRegistry::instance().specs(), &error), qPrintable(error));
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM pragma_table_info('buoyancy_and_concrete_coating') "
                                                "WHERE name LIKE '%density'")
                     .toInt(),
                 3);
        if (intoOpenWindow) {
            CalculatorWindow *w = showCalculator(Coating);
            typePairs(w, EnglishExample);
            w->calculateButton()->click();
            QVERIFY(!w->box(13)->text().isEmpty());
        }
        CalculatorWindow *again = openProject(Coating, QStringLiteral("Old 1"));
        QVERIFY(again);
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        const QStringList restored{"0=12.75", "1=0.375", "2=1.15", "3=12", "4=40.0", "14=", "15=", "16="};
        QCOMPARE(boxPairs(again, restored), restored);
        QCOMPARE(boxTexts(again, Results), emptyTexts(Results.size()));
    }

    // The coating found stands beside a reopened project only where the project holds every
    // input Calculate reads: not beside a unit weight it holds no value for, nor one its table
    // keeps no column for. The fluid-flow bending window keeps its stored stress beside a unit
    // weight the record lacks.
    void resultsStandBesideTheirStoredInputs_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QVariantHash>("record");
        QTest::addColumn<QString>("pipe"); // the second box, restored whatever the results
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("shown");
        const QVariantHash coating{
            {"project_name_form", "Old 2"}, {"nominal_outside_diameter", 12.75}, {"nominal_wall_thickness", 0.375},
            {"design_specific_gravity_ratio", 1.15}, {"corrosion_coating_thickness", 12}, {"pipe_length", 40},
            {"pipe_weight", 49.56}, {"total_volume", 1.13}, {"corrosion_coating_volume", 0},
            {"concrete_coating_thickness", 0.8}, {"concrete_coating_volume", 0.24}, {"weight_of_pipe_in_air", 81.1},
            {"weight_of_water_displaced", 70.5}, {"weight_of_submerged_pipe", 10.6}, {"weight_per_joint", 3318.77},
            {"water_density", 62.42}, {"concrete_coating_density", 140}, {"corrosion_coating_density", 71.8}};
        QVariantHash waterEmpty = coating;
        waterEmpty.insert(QStringLiteral("water_density"), QVariant());
        QVariantHash noConcreteColumn = coating;
        noConcreteColumn.remove(QStringLiteral("concrete_coating_density"));
        const QVariantHash fluid{{"project_name_form", "Old 3"}, {"unit_weight_of_fluid", QVariant()},
                                 {"pipe_outside_diameter", 12.75}, {"pipe_inside_diameter", 12}, {"velocity_of_fluid", 10},
                                 {"length_of_pipe", 100}, {"bending_stress", 30524}};
        QTest::newRow("coating, every input held") << Coating << coating << "0.375" << 13 << "3,318.77";
        QTest::newRow("coating, no water density") << Coating << waterEmpty << "0.375" << 13 << "";
        QTest::newRow("coating, no concrete density column") << Coating << noConcreteColumn << "0.375" << 13 << "";
        QTest::newRow("fluid, no unit weight") << QStringLiteral("frmBendingStress2") << fluid << "12.75" << 5 << "30,524";
    }
    void resultsStandBesideTheirStoredInputs()
    {
        QFETCH(QString, formId);
        QFETCH(QVariantHash, record);
        QFETCH(QString, pipe);
        QFETCH(int, result);
        QFETCH(QString, shown);
        TestProgram program;
        CalculatorWindow *w = showCalculator(formId);
        w->restoreRecord(record);
        QCOMPARE(w->box(1)->text(), pipe);
        QCOMPARE(w->box(result)->text(), shown);
    }

    // The weights method is English only: under Metric Calculate asks for no box, so junk in
    // one is no reason to beep and the fault follows. Under English it asks for the box as
    // ever, and the coating window, a method of both systems, asks for it under Metric too.
    void numberCheckByUnitsSystem_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<bool>("asked");
        QTest::newRow("weights, English") << Weights << "English" << true;
        QTest::newRow("weights, Metric") << Weights << "Metric" << false;
        QTest::newRow("coating, Metric") << Coating << "Metric" << true;
    }
    void numberCheckByUnitsSystem()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(bool, asked);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        typePairs(w, formId == Weights ? WeightsExample : MetricExample);
        w->box(1)->setText(QStringLiteral("thick"));
        program.messages.clear();
        w->calculateButton()->click();
        QCOMPARE(program.messages.beeps, asked ? 1 : 0);
        if (asked) {
            QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
            QCOMPARE(w->focusWidget(), w->box(1));
        } else {
            QCOMPARE(program.messages.lastText(), Fault);
        }
        QCOMPARE(boxTexts(w, formId == Weights ? WeightResults : Results),
                 emptyTexts((formId == Weights ? WeightResults : Results).size()));
    }

    void report()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(Coating);
        const report::Report before = FillCalculatorReport(*w);
        QCOMPARE(itemText(before, "Field3"), QStringLiteral("1.15"));
        QCOMPARE(itemText(before, "Field6"), QString());
        typePairs(w, EnglishExample);
        w->calculateButton()->click();
        const report::Report r = FillCalculatorReport(*w);
        QCOMPARE(r.layout().name, QStringLiteral("rptBuoyancyAndConcreteCoating"));
        for (const QString &i :
             QStringList{"LabelTitle=Buoyancy Analysis and Concrete Coating Requirements",
                         "Label35=Nominal Outside Diameter [in.]", "Field1=12.75", "Label39=Pipe Length [ft./Joint]",
                         "Label40=Pipe Weight [lbs/ft.]", "Field6=49.56", "Label48=Weight per Joint [lbs/Joint]",
                         "Field14=3,318.77", "Label49=Revision: 10.0.0",
                         "References=Reference: Reference: A.G.A GEOP Vuzarizos Planning and Economics, Book T-1"})
            QCOMPARE(itemText(r, i.section('=', 0, 0)), i.section('=', 1));
        QVERIFY(CalculatorReport(*w));
    }

    void junkInEveryBox()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(Coating);
        checkJunkInEveryBox(w, program.messages, [w] { typePairs(w, EnglishExample); }, {0, 1, 2, 3, 4, 14, 15, 16},
                            {8, 13});
    }

    void weightsOpening()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(Weights);
        QCOMPARE(w->windowTitle(), QStringLiteral("Buoyancy Analysis & Spacing of Concrete Weights (Revision: 14.0.0)"));
        const QStringList boxes{"0=", "1=", "4=", "5=1.15", "6=", "13=", "14=62.42", "15=140", "16=89.9"};
        QCOMPARE(boxPairs(w, boxes), boxes);
        QCOMPARE(list(w, "Combo1")->currentText(), QStringLiteral("FBE Coating"));
    }

    // The method's worked examples: a 24 in line held down by 20 ft3 weights every 13.33 ft,
    // and a 4.5 in line heavier than the water it displaces (a negative net force and spacing).
    void weightsWorkedExamples_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("results");
        QTest::newRow("24 in") << WeightsExample
                               << QStringList{"6=196.62", "7=94.62", "8=0.75", "9=0.00", "10=95.37", "11=116.44", "12=1,551.60",
                                              "13=13.33"};
        QTest::newRow("4.5 in") << WeightsExample + QStringList{"0=4.5", "1=0.337", "4=10"}
                                << QStringList{"6=6.99", "7=14.98", "8=0.14", "9=0.00", "10=15.13", "11=-9.35", "12=775.80",
                                               "13=-82.95"};
    }
    void weightsWorkedExamples()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, results);
        TestProgram program;
        CalculatorWindow *w = showCalculator(Weights);
        typePairs(w, typed);
        w->calculateButton()->click();
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(boxPairs(w, results), results);
    }

    // A buoyant force equal to the downward force leaves no net force to space the weights by;
    // under Metric the window computes nothing, so its spacing has no divisor either.
    void weightsWithoutSpacing_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("typed");
        QTest::newRow("safety factor 0") << "English" << QStringList{"5=0"};
        QTest::newRow("Metric") << "Metric" << QStringList{};
        // Under Metric no box is asked for: an empty one is no reason to beep.
        QTest::newRow("Metric, a box empty") << "Metric" << QStringList{"0="};
        QTest::newRow("Metric, junk in a box") << "Metric" << QStringList{"14=water"};
    }
    void weightsWithoutSpacing()
    {
        QFETCH(QString, units);
        QFETCH(QStringList, typed);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(Weights);
        typePairs(w, WeightsExample + typed);
        const QStringList before = boxPairs(w, WeightsExample);
        w->calculateButton()->click();
        QCOMPARE(program.messages.lastText(), Fault);
        QCOMPARE(boxPairs(w, WeightsExample), before);
        QCOMPARE(boxTexts(w, WeightResults), emptyTexts(WeightResults.size()));
    }

    // Epoxy and polyethylene have no Metric unit weight: their picks leave the box alone.
    void weightsCoatingPicks_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("coating");
        QTest::addColumn<QString>("weight");
        QTest::newRow("PE Coating") << "English" << "PE Coating" << "59.3";
        QTest::newRow("Somastic") << "English" << "Somastic" << "135.0";
        QTest::newRow("Somastic, Metric") << "Metric" << "Somastic" << "21.20";
        QTest::newRow("PE Coating, Metric") << "Metric" << "PE Coating" << "71.8";
    }
    void weightsCoatingPicks()
    {
        QFETCH(QString, units);
        QFETCH(QString, coating);
        QFETCH(QString, weight);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(Weights);
        QVERIFY(userPick(list(w, "Combo1"), coating));
        QCOMPARE(w->box(16)->text(), weight);
    }

    // The switch puts the safety factor back to 1.15.
    void weightsOptionSwitch()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(Weights);
        typePairs(w, WeightsExample + QStringList{"5=1.5"});
        w->calculateButton()->click();
        w->findChild<QRadioButton *>("OptionASTM")->click();
        const QStringList after{"0=", "1=", "2=", "5=1.15", "6=", "13=", "14=62.42"};
        QCOMPARE(boxPairs(w, after), after);
    }

    // Save needs no calculation and keeps the inputs only; reopening into the open window
    // leaves none of its earlier results.
    void weightsSaveAndReopen()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(Weights);
        typePairs(w, WeightsExample);
        fillHeader(w, QStringLiteral("Weights 1"));
        w->save();
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(program.scalar("Reports.mdb", "SELECT table_name || '|' || form_id FROM projects").toString(),
                 QStringLiteral("buoyancy_and_concrete_weights|frmBuoyancyAndConcreteWeights"));
        w->calculateButton()->click();
        QVERIFY(!w->box(13)->text().isEmpty());
        CalculatorWindow *again = openProject(Weights, QStringLiteral("Weights 1"));
        QCOMPARE(again, w);
        const QStringList restored{"0=24.00", "1=0.375", "2=16", "3=0.0", "4=20.00", "5=1.15"};
        QCOMPARE(boxPairs(w, restored), restored);
        QCOMPARE(boxTexts(w, WeightResults), emptyTexts(WeightResults.size()));
    }

    void weightsReport()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(Weights);
        typePairs(w, WeightsExample);
        w->calculateButton()->click();
        const report::Report r = FillCalculatorReport(*w);
        QCOMPARE(r.layout().name, QStringLiteral("rptBuoyancyAndConcreteWeights"));
        for (const QString &i :
             QStringList{"LabelTitle=Buoyancy Analysis & Spacing of Concrete Weights", "Label40=Safety Factor", "Field6=1.15",
                         "Label48=Concrete Weight Spacing [ft]", "Field14=13.33", "Label49=Revision: 14.0.0",
                         "References=Reference: Vuzarizo Geo-Enviromental Design and Geohazard Management, ASME Presss 2008"})
            QCOMPARE(itemText(r, i.section('=', 0, 0)), i.section('=', 1));
        QVERIFY(CalculatorReport(*w));
    }

    void weightsJunkInEveryBox()
    {
        TestProgram program;
        CalculatorWindow *w = showCalculator(Weights);
        checkJunkInEveryBox(w, program.messages, [w] { typePairs(w, WeightsExample); }, {0, 1, 2, 3, 4, 5, 14, 15, 16},
                            {13});
    }
};

PLEXOR_TEST(TestBuoyancyWindows)
#include "tst_buoyancy_windows.moc"
