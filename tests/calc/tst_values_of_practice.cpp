// The factors and coefficients that the methods leave without an upper bound keep taking the
// values of practice: an impact factor of 1.5 or 2.0, a deflection limit of L/360, the
// blow-off coefficient of a 10 in. blow-off (72), a deflection lag of 1.5, a bedding constant
// of 0.1, the regulator's C1 of 35. Typed over a window's sound inputs (and a line that such
// a value fits), each gives its results with no message, where a kind bounding it at 1 would
// refuse it. A factor that raises a load or a time (1 and above) and Spangler's bedding constant
// (0.05 to 0.15) say what they measure by their kinds, whose bounds leave these values inside;
// every other row keeps a broad kind only with the reason beside it, so that no one bounds it
// unaware.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "calc/calculators.h"
#include "framework/calculator_window.h"
#include "framework/registry.h"
#include "tests/support/sound_inputs.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"

class TestValuesOfPractice : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerAllCalculators(); }

    void acceptedWithResults_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("value");
        // Other inputs the value asks for, "row=text" over the sound ones.
        QTest::addColumn<QStringList>("line");
        // Results worked by hand, "row=text" as their boxes show them; none: results only.
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("single wheel over PE: impact factor 1.5")
                << "frmLiveLoad_SingleWheel" << 16 << "1.5" << QStringList{} << QStringList{};
        QTest::newRow("H20 over unpaved PE: impact factor 1.5")
                << "frmLiveLoad_H20_NoPavement" << 13 << "1.5" << QStringList{} << QStringList{};
        QTest::newRow("Timoshenko over PE: impact factor 2.0")
                << "frmLiveLoad_TimoshenkoEquation" << 16 << "2.0" << QStringList{} << QStringList{};
        QTest::newRow("uncased crossing: impact factor 2.0")
                << "frmGPTC_Appendix_G_192_15" << 12 << "2.0" << QStringList{} << QStringList{};
        QTest::newRow("wheel load: impact factor 2.0") << "frmWheelLoad" << 7 << "2.0" << QStringList{} << QStringList{};
        QTest::newRow("track load: impact factor 1.5") << "frmTrackLoad" << 7 << "1.5" << QStringList{} << QStringList{};
        QTest::newRow("pipe span: deflection limit 360") << "frmMaxPipeSpan" << 8 << "360" << QStringList{} << QStringList{};
        // A 10 in. blow-off on a 24 in. section of 5 miles (26,400 ft) at 18 psig: Q = 32.73 x 72 =
        // 2,356.6 MSCF/h, C = 0.0361 x 23.25^2.667 = 158.9, P2 = 46.59 psia, Pm = 40.07 psia,
        // TA = 0.117 x 23.25² x 5 x 40.07 x √5 / (√(46.59² - 32.73²) x 158.9) = 5.376 min, which
        // the method A minimum purge time box shows as 5.4. On the sound 100 ft its recommended
        // time, a hundredth of a minute, would show as none.
        QTest::newRow("purging: blow-off coefficient 72") << "frmPurgingCalculations" << 1 << "72"
                                                          << QStringList{"2=23.25", "3=26400"} << QStringList{"7=5.4"};
        QTest::newRow("surcharge over PE: deflection lag 1.5")
                << "frmDistributedStaticLoad_OverPipe" << 6 << "1.5" << QStringList{} << QStringList{};
        QTest::newRow("surcharge over PE: bedding 0.1")
                << "frmDistributedStaticLoad_OverPipe" << 7 << "0.1" << QStringList{} << QStringList{};
        QTest::newRow("regulator: C1 35") << "frmRegulatorSizing" << 5 << "35" << QStringList{} << QStringList{};
    }
    void acceptedWithResults()
    {
        QFETCH(QString, formId);
        QFETCH(int, row);
        QFETCH(QString, value);
        QFETCH(QStringList, line);
        QFETCH(QStringList, shown);
        TestProgram program;
        CalculatorWindow *w = showCalculator(formId);
        QVERIFY(w);
        const BoxSpec *b = w->spec().box(row);
        QVERIFY(b);
        const Quantity::Kind k = b->quantity.kind;
        const bool saidByKind = k == Quantity::Kind::RaisingFactor || k == Quantity::Kind::BeddingConstant;
        QVERIFY2(saidByKind || !b->checkedAs.broadKindBecause.trimmed().isEmpty(),
                 qPrintable(QStringLiteral("%1 row %2 keeps a broad kind without saying why").arg(formId).arg(row)));
        QHash<int, QString> typed = sound_inputs::soundInputs(w, UnitSystem::English);
        QVERIFY2(typed.contains(row), "the row is no input Calculate reads");
        for (const QString &pair : line)
            typed.insert(pair.section(QLatin1Char('='), 0, 0).toInt(), pair.section(QLatin1Char('='), 1));
        typed.insert(row, value);
        sound_inputs::pickWhereNone(w);
        sound_inputs::typeSoundByKeys(w, typed);
        QCOMPARE(w->box(row)->text(), value);
        program.messages.clear();
        w->calculateButton()->click();
        QVERIFY2(program.messages.messages.isEmpty(), qPrintable(program.messages.lastText()));
        QCOMPARE(program.messages.beeps, 0);
        QStringList empty;
        for (int r : w->spec().resultBoxes)
            if (QLineEdit *e = w->box(r); e && e->text().isEmpty())
                empty << e->objectName();
        QVERIFY2(empty.isEmpty(), qPrintable(QStringLiteral("no result in ") + empty.join(QLatin1String(", "))));
        for (const QString &pair : shown)
            QCOMPARE(w->box(pair.section(QLatin1Char('='), 0, 0).toInt())->text(), pair.section(QLatin1Char('='), 1));
    }
};

PLEXOR_TEST(TestValuesOfPractice)
#include "tst_values_of_practice.moc"
