// Save and reopen of the buried PE pipe load windows: the earth-load method, the soil and
// every input come back from the store of the units system, shown by the loader's masks,
// with no results, and a second save of the restored project overwrites the first.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include "framework/calculator_window.h"
#include "framework/program_state.h"
#include "tests/calc/pe/buried_pe_examples.h"
#include "tests/calc/pe/buried_pe_window_test_support.h"
#include "tests/support/project_round.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"
#include "tests/support/window_driver.h"

namespace {

using namespace buried_pe_test;

// "3=1000" pairs of the boxes and the texts, in the order given.
QStringList pairs(const QList<int> &boxes, const QStringList &texts)
{
    QStringList out;
    for (int i = 0; i < boxes.size(); ++i)
        out << QStringLiteral("%1=%2").arg(boxes[i]).arg(texts.value(i));
    return out;
}

const QString kName = QStringLiteral("O'Neil Crossing");

} // namespace

class TestBuriedPeSaveAndReopen : public QObject {
    Q_OBJECT
private slots:
    void saveAndReopen_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("soil");
        QTest::addColumn<QStringList>("typed");    // "box=text", typed in that order
        QTest::addColumn<QStringList>("restored"); // "box=text" as the reopened window shows them
        QTest::addColumn<QStringList>("stored");   // "column=value" in the window's table
        QTest::addColumn<QString>("store");

        {
            using namespace surface;
            // 758.4 and 1.25 come back whole, not as "758" and "1.3".
            QTest::newRow("H-20 thick pavement, Metric")
                << kThick << "Metric" << 1 << "Other"
                << pairs(inputBoxes(kThick), metric(kThick)) + QStringList{"1=1.25", "10=758.4"}
                << QStringList{"1=1.25", "10=758.4"} << QStringList{} << "MReports.mdb";
            QTest::newRow("H-20 unpaved")
                << kUnpaved << "English" << 1 << "Other"
                << pairs(inputBoxes(kUnpaved), english(kUnpaved)) + QStringList{"13=1.35", "3=0.1234"}
                << QStringList{"13=1.35", "3=0.1234"} << QStringList{} << "Reports.mdb";
            QTest::newRow("Timoshenko")
                << kTimoshenko << "English" << 1 << "Other"
                << pairs(inputBoxes(kTimoshenko), english(kTimoshenko)) + QStringList{"14=16000", "15=200", "16=2"}
                << QStringList{"14=16,000.0", "15=200.0", "16=2.00"} << QStringList{} << "Reports.mdb";
        }
        {
            using namespace rail;
            // "Other" and its coefficient, and 0.1234 and 758.4 whole; the modulus of soil
            // reaction by "#,###.0" on the aircraft window, "#,##0.0" on the railroad's.
            for (const QString &form : {kAircraft, kRailroad})
                QTest::addRow("%s, Metric", qPrintable(form))
                    << form << "Metric" << 2 << "Other"
                    << pairs(kInputs, kRailExampleMetric) + QStringList{"3=0.1234", "10=758.4"}
                    << QStringList{"3=0.1234", "10=758.4", "4=6,894.757"} << QStringList{} << "MReports.mdb";
        }
        {
            using namespace surcharge;
            // The loader's masks: 0.5 as ".5" ("###.0"; Bd 0.9144 as ".9144" by "#,###.0"), E'n
            // 1234.5 with no grouping ("0.0"), E' as 1,234.5, E 110000 as 110,000; a mask that
            // would drop a digit gives way to the stored digits (3.048, 304.80).
            QTest::newRow("surcharge beneath, English")
                << kOver << "English" << 1 << "Sand and Gravel"
                << pairs(kInputs, {"120", "0.5", "2", "0.165", "1234.5", "1234.5", "1.0", "0.1", "12", "11", "110000",
                                   "7.5", "800", "0", "1", "1", "1"})
                << pairs(kInputs, {"120.0", ".5", "2.0", "0.165", "1,234.5", "1234.5", "1.0", "0.100", "12.00", "11.0",
                                   "110,000", "7.50", "800", "0.0", "1.0", "1.0", "1.0"})
                << QStringList{"modulus_of_elasticity=110000"} << "Reports.mdb";
            QTest::newRow("surcharge beside, Metric")
                << kBeside << "Metric" << 2 << "Ordinary Clay" << pairs(kInputs, kBesideMetric)
                << pairs(kInputs, {"18.85044", "3.048", ".9144", "0.110", "6,894.757", "6894.757", "1.0", "0.100",
                                   "304.80", "11.0", "194.77688525", "5.00", "5,515.8056", "23.94013", "1.524", "0.0",
                                   "1.524"})
                << QStringList{} << "MReports.mdb";
            QTest::newRow("surcharge beneath, Metric")
                << kOver << "Metric" << 0 << "Saturated Clay" << pairs(kInputs, kBeneathMetric)
                << pairs(kInputs, {"18.85044", "1.524", ".6096", "0.110", "6,894.757", "6894.757", "1.0", "0.100",
                                   "304.80", "11.0", "194.4321474", "7.50", "5,515.8056", "0.0", "0.3048", "0.3048",
                                   "0.3048"})
                << QStringList{} << "MReports.mdb";
            QTest::newRow("surcharge beside, English")
                << kBeside << "English" << 0 << "Clean Granular Soil" << pairs(kInputs, kBesideEnglish)
                << pairs(kInputs, {"120.0", "10.0", "3.0", "0.110", "1,000.0", "1000.0", "1.0", "0.100", "12.00", "11.0",
                                   "28,250", "5.00", "800", "500.0", "5.0", "0.0", "5.0"})
                << QStringList{} << "Reports.mdb";
        }
        {
            using namespace wheel;
            // The loader's masks ("#,##0.0", "###.0", "#,###.0", ...) where they keep every digit;
            // 0.914 m and a modulus of 758.4 come back whole, not as "0.9" and "758". The pipe
            // length (one wheel) or the distance to the load (two wheels) is stored as typed.
            QTest::newRow("single wheel, Metric, Marston")
                << kSingle << "Metric" << 1 << "Sand and Gravel"
                << pairs(kInputs, {"18.8", "0.5", "1.8288", "0.165", "6894.757", "6894.757", "1.0", "0.1", "914.4", "11",
                                   "758.4", "5", "5515.8056", "71.2", "0.914", "1.35"})
                << pairs(kInputs, {"18.8", ".5", "1.8288", "0.165", "6,894.757", "6894.757", "1.0", "0.100", "914.40",
                                   "11.0", "758.4", "5.00", "5,515.8056", "71.2", "0.914", "1.35"})
                << QStringList{"pipe_length=0.914"} << "MReports.mdb";
            const QStringList twoWheels{"120.0", "3.0", "6.0", "0.110", "1,000.0", "1000.0", "1.0", "0.100", "36.00",
                                        "11.0", "28,250", "5.00", "800", "16,000.0", "4.0", "1.00"};
            QTest::newRow("wheels over, English, combined")
                << kOver << "English" << 2 << "Ordinary Clay" << pairs(kInputs, english(kOver))
                << pairs(kInputs, twoWheels) << QStringList{"x_distance=4"} << "Reports.mdb";
            QTest::newRow("wheels beside, English, prism")
                << kBeside << "English" << 0 << "Saturated Clay" << pairs(kInputs, english(kBeside))
                << pairs(kInputs, twoWheels) << QStringList{"x_distance=4"} << "Reports.mdb";
        }
    }
    void saveAndReopen()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(int, method);
        QFETCH(QString, soil);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, restored);
        QFETCH(QStringList, stored);
        QFETCH(QString, store);
        TestProgram program(units);
        CalculatorWindow *w = open(formId);
        w->activateWindow();
        methodOption(w, method)->click();
        pick(combo(w, "cboSoil"), soil);
        typePairs(w, typed);
        fillHeader(w, kName);
        // Saved before any calculation: the results are not required.
        w->saveButton()->click();
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        const QString table = w->spec().table;
        const auto checkStored = [&] {
            QCOMPARE(program.scalar(store, "SELECT project_name || '|' || table_name || '|' || form_id FROM projects").toString(),
                     QStringLiteral("%1|%2|%3").arg(kName, table, formId));
            QCOMPARE(program.scalar(store, "SELECT option_dead_load FROM " + table).toInt(), method + 1);
            QCOMPARE(program.scalar(store, "SELECT cbo_soil_index FROM " + table).toInt(),
                     combo(w, "cboSoil")->findText(soil));
            for (const QString &p : stored)
                QCOMPARE(program.scalar(store, "SELECT " + p.section(QLatin1Char('='), 0, 0) + " FROM " + table).toDouble(),
                         p.section(QLatin1Char('='), 1).toDouble());
        };
        checkStored();
        if (QTest::currentTestFailed())
            return;
        const QString other = store == "Reports.mdb" ? "MReports.mdb" : "Reports.mdb";
        QCOMPARE(program.scalar(other, "SELECT count(*) FROM " + table).toInt(), 0);
        w->close();
        delete w;

        w = openProject(formId, kName);
        QCOMPARE(testState().SelectedProjectName, QString());
        QVERIFY(w);
        QCOMPARE(boxPairs(w, restored), restored);
        QVERIFY(!w->spec().resultBoxes.isEmpty());
        QCOMPARE(boxTexts(w, w->spec().resultBoxes), emptyTexts(w->spec().resultBoxes.size()));
        QVERIFY(methodOption(w, method)->isChecked());
        QCOMPARE(combo(w, "cboSoil")->currentText(), soil);
        QCOMPARE(w->headerBox(0)->text(), kName);
        QVERIFY(program.messages.messages.isEmpty());

        // Saved again as restored: the numbers the boxes show, over the same project.
        fillHeader(w, kName);
        program.messages.answers << platform::Answer::Yes;
        w->saveButton()->click();
        QCOMPARE(program.scalar(store, "SELECT count(*) FROM projects").toInt(), 1);
        checkStored();
    }
};

PLEXOR_TEST(TestBuriedPeSaveAndReopen)
#include "tst_buried_pe_save_reopen.moc"
