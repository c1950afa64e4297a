// Results belong to their inputs: after "Calculate", any change the user makes to an input
// (typing, a pick, a method box) empties the results, so "Save" and "Report" never pair
// results with inputs they were not computed from. One window of each family.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "framework/calculator_loader.h"
#include "framework/calculator_report.h"
#include "framework/calculator_window.h"
#include "tests/calc/gasprops/gas_mixture_driver.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"
#include "tests/support/window_driver.h"

namespace {

const QStringList agaDiameterCase{"60", "14.73", "60", "0.6", "0.9", "0.0018", "1000", "100000", "800", "50", "0", "0"};
const QStringList designPressureCase{"", "20", "0.25", "", "35000", "0.72", "1", "1"};

CalculatorWindow *computed(const QString &formId)
{
    CalculatorWindow *w = showCalculator(formId);
    if (formId == QLatin1String("frmAGAD"))
        typeInto(w, agaDiameterCase);
    else if (formId == QLatin1String("frmDesignPressureSteel"))
        typeInto(w, designPressureCase);
    w->calculateButton()->click();
    return w;
}

// The results of each window, as it numbers them.
QList<int> resultBoxes(const QString &formId)
{
    return formId == QLatin1String("frmAGAD") ? QList<int>{12, 13, 14} : QList<int>{8};
}

} // namespace

class TestResultsFollowInputs : public QObject {
    Q_OBJECT
private slots:
    void typingAnInputEmptiesTheResults_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<int>("input");
        QTest::addColumn<QString>("table");
        QTest::newRow("gas flow, gravity") << "frmAGAD" << 3 << "agad";
        QTest::newRow("gas flow, upstream pressure") << "frmAGAD" << 6 << "agad";
        QTest::newRow("steel pipe, SMYS") << "frmDesignPressureSteel" << 4 << "design_pressure_steel";
    }
    void typingAnInputEmptiesTheResults()
    {
        QFETCH(QString, formId);
        QFETCH(int, input);
        QFETCH(QString, table);
        TestProgram program;
        CalculatorWindow *w = computed(formId);
        for (int r : resultBoxes(formId))
            QVERIFY(!w->box(r)->text().isEmpty());
        w->box(input)->setFocus();
        QTest::keyClicks(w->box(input), QStringLiteral("3"));
        for (int r : resultBoxes(formId))
            QCOMPARE(w->box(r)->text(), QString());
        // Nothing stale printed...
        const report::Report report = FillCalculatorReport(*w);
        for (const ReportRow &row : w->spec().report.rows)
            if (resultBoxes(formId).contains(row.box))
                QCOMPARE(report.text(row.valueItem), QString());
        // ...nor stored: Save asks for the calculation first.
        w->headerBox(0)->setText(QStringLiteral("Line 1"));
        w->headerBox(1)->setText(QStringLiteral("Station 12"));
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
        QCOMPARE(program.scalar("Projects.mdb", "SELECT count(*) FROM " + table).toInt(), 0);
    }

    // A result box the engineer may type into keeps what he types, and the others stay.
    void typingIntoAResultBoxKeepsTheOtherResults()
    {
        TestProgram program;
        CalculatorWindow *w = computed(QStringLiteral("frmAGAD"));
        const QString factor = w->box(13)->text();
        w->box(12)->clear();
        QTest::keyClicks(w->box(12), QStringLiteral("15"));
        QCOMPARE(w->box(12)->text(), QStringLiteral("15"));
        QCOMPARE(w->box(13)->text(), factor);
    }

    void pickingAMaterialEmptiesTheResults()
    {
        TestProgram program;
        CalculatorWindow *w = computed(QStringLiteral("frmAGAD"));
        QVERIFY(!w->box(12)->text().isEmpty());
        QComboBox *materials = w->findChild<QComboBox *>(QStringLiteral("Combo1"));
        materials->setCurrentIndex(1);
        emit materials->activated(1); // as the user's pick
        QCOMPARE(boxTexts(w, 12, 14), QStringList({"", "", ""}));
    }

    void gasMixtureEdits_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::newRow("a fraction typed") << "fraction";
        QTest::newRow("the base pressure typed") << "pressure";
        QTest::newRow("a method box clicked") << "method";
    }
    void gasMixtureEdits()
    {
        QFETCH(QString, edit);
        TestProgram program;
        GasMixtureWindow *w = open();
        workedExample(w);
        w->calculateButton()->click();
        QCOMPARE(results(w)[3], QStringLiteral("0.99635"));
        if (edit == QLatin1String("method")) {
            w->method(1)->click();
        } else {
            QLineEdit *box = edit == QLatin1String("fraction") ? w->valueBox(A::Fraction, 2)
                                                                : w->valueBox(A::BaseCondition, 2);
            box->setFocus();
            QTest::keyClicks(box, QStringLiteral("1"));
        }
        QCOMPARE(results(w), noResults);
    }

    // What a loader writes is no edit: a reopened project shows its stored results.
    void reopeningKeepsWhatItRestored()
    {
        TestProgram program;
        CalculatorWindow *w = computed(QStringLiteral("frmAGAD"));
        w->headerBox(0)->setText(QStringLiteral("Line 1"));
        w->headerBox(1)->setText(QStringLiteral("Station 12"));
        w->saveButton()->click();
        QVERIFY(program.messages.messages.isEmpty());
        w->box(3)->setFocus();
        QTest::keyClicks(w->box(3), QStringLiteral("7"));
        testState().SelectedProjectName = QStringLiteral("Line 1");
        LoadCalculatorProject(testState(), QStringLiteral("frmAGAD"));
        QCOMPARE(w->box(12)->text(), QStringLiteral("14.52")); // as stored, with its restore mask
        QVERIFY(!w->box(13)->text().isEmpty());
        QVERIFY(!w->box(14)->text().isEmpty());
        QCOMPARE(w->box(3)->text(), QStringLiteral("0.60"));
    }
};

PLEXOR_TEST(TestResultsFollowInputs)
#include "tst_results_follow_inputs.moc"
