// The compressor windows as a user drives them: the calculators' worked examples and
// hand-worked cases as the boxes show them, the picks and options, bad input, Save,
// the loaders and the reports.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QtTest>

#include "calc/compressors/compressor_descriptions.h"
#include "framework/calculator_window.h"
#include "framework/calculator_report.h"
#include "framework/program_state.h"
#include "tests/support/test_main.h"
#include "tests/support/project_round.h"
#include "tests/support/test_program.h"
#include "tests/support/window_geometry.h"
#include "tests/support/report_items.h"

namespace {

const QString OutOfRangeMessage = QStringLiteral("Input value(s) out of range !");

// The family's picks and its Clear, found by the rows of the window's description.
int rowOf(const CalculatorWindow *w, const char *id)
{
    const BoxSpec *row = w->spec().row(QLatin1String(id));
    return row ? row->index : -1;
}
QComboBox *gasList(const CalculatorWindow *w) { return w->list(rowOf(w, "gasBasis")); }
QComboBox *actingList(const CalculatorWindow *w) { return w->list(rowOf(w, "acting")); }
QRadioButton *automaticOption(const CalculatorWindow *w)
{
    return qobject_cast<QRadioButton *>(w->option(rowOf(w, "userSupplied"), 0));
}
QRadioButton *userOption(const CalculatorWindow *w)
{
    return qobject_cast<QRadioButton *>(w->option(rowOf(w, "userSupplied"), 1));
}
QPushButton *clearButton(const CalculatorWindow *w) { return w->findChild<QPushButton *>(QStringLiteral("Command4")); }

CalculatorWindow *open(const QString &formId) { return qobject_cast<CalculatorWindow *>(showCalculator(formId)); }

// "index=text" pairs typed into the window's boxes.
void typeInto(CalculatorWindow *w, const QStringList &pairs)
{
    for (const QString &p : pairs) {
        const qsizetype eq = p.indexOf(QLatin1Char('='));
        QLineEdit *box = w->textBox(p.left(eq).toInt());
        QVERIFY2(box, qPrintable(p));
        box->setText(p.mid(eq + 1));
    }
}

QStringList texts(const CalculatorWindow *w, const QList<int> &indexes)
{
    QStringList t;
    for (int i : indexes)
        t << w->textBox(i)->text();
    return t;
}

QList<int> range(int from, int to)
{
    QList<int> l;
    for (int i = from; i <= to; ++i)
        l << i;
    return l;
}

// The first worked example of the head window, and the inputs the others add to it.
const QStringList headCase{"0=14.73", "1=60", "2=100", "3=80", "4=300", "6=1.30", "7=0.65", "8=0.77"};
const QStringList headMetric{"0=101.325", "1=15", "2=0.7", "3=25", "4=2.1", "6=1.30", "7=0.65", "8=0.77"};
const QStringList horsepowerCase = headCase + QStringList{"5=10", "9=0.95"};
const QStringList polytropicCase = horsepowerCase + QStringList{"22=0.80"};
const QStringList cylinderCase{"0=14.73", "1=60", "2=10",  "3=8",     "4=300",  "5=10",   "6=2",
                               "7=100",   "8=80", "9=300", "22=0.65", "10=1.3", "11=0.95"};
const QStringList fanCase{"0=50", "1=200", "2=100", "3=500", "4=1000"};

QList<int> resultsOf(const QString &formId)
{
    if (formId == QLatin1String("frmCCAdiabaticHead"))
        return range(12, 15);
    if (formId == QLatin1String("frmCCAdiabaticHorsepower"))
        return range(12, 18);
    if (formId == QLatin1String("frmCCFanLaws"))
        return range(5, 7);
    return range(12, 19);
}

QStringList validCase(const QString &formId)
{
    if (formId == QLatin1String("frmCCAdiabaticHead"))
        return headCase;
    if (formId == QLatin1String("frmCCAdiabaticHorsepower"))
        return horsepowerCase;
    if (formId == QLatin1String("frmCCPolytropicHorsepower"))
        return polytropicCase;
    if (formId == QLatin1String("frmRCCylinderCapacity"))
        return cylinderCase;
    return fanCase;
}

const QStringList allWindows{"frmCCAdiabaticHead", "frmCCAdiabaticHorsepower", "frmCCPolytropicHorsepower",
                             "frmRCCylinderCapacity", "frmCCFanLaws"};

} // namespace

class TestCompressorWindows : public QObject {
    Q_OBJECT
private slots:
    // The list that captions the gas box says what the box holds: a screen reader names the
    // box by the entry the list shows, and follows a pick and a reset.
    void gasBoxNamedByItsList_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::newRow("polytropic horsepower") << "frmCCPolytropicHorsepower" << "English";
        QTest::newRow("cylinder capacity, Metric") << "frmRCCylinderCapacity" << "Metric";
    }
    void gasBoxNamedByItsList()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        TestProgram program(units);
        CalculatorWindow *w = open(formId);
        QLineEdit *gas = w->box(rowOf(w, "gas"));
        QVERIFY(gas);
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(gas);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Gas Specific Gravity (Relative to Air)"));
        gasList(w)->setCurrentIndex(1);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Gas Molecular Weight"));
        w->resetForRestore();
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Gas Specific Gravity (Relative to Air)"));
    }

    void opening_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("defaults"); // boxes 0 and 1
        QTest::newRow("head English") << "frmCCAdiabaticHead"
                                      << "English"
                                      << "Centrifugal Compressor - Adiabatic Head (Revision: 11.0.0)"
                                      << QStringList{"14.73", "60"};
        QTest::newRow("horsepower Metric")
            << "frmCCAdiabaticHorsepower"
            << "Metric"
            << "Centrifugal Compressor - Required Adiabatic Horsepower (Revision: 11.0.0)" << QStringList{"101.325", "15"};
        QTest::newRow("cylinder English")
            << "frmRCCylinderCapacity"
            << "English"
            << "Reciprocating Compressor - Cylinder/Equivalent Capacity & Horsepower (Revision: 11.0.0)"
            << QStringList{"14.73", "60"};
        QTest::newRow("fan laws Metric") << "frmCCFanLaws"
                                         << "Metric"
                                         << "Centrifugal Compressor - Fan Laws (Revision: 11.0.0)" << QStringList{"", ""};
    }
    void opening()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QString, title);
        QFETCH(QStringList, defaults);
        TestProgram program(units);
        CalculatorWindow *w = open(formId);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), title);
        QCOMPARE(texts(w, {0, 1}), defaults);
        QVERIFY(w->findChild<QPushButton *>(QStringLiteral("Command4")));
        if (formId == QLatin1String("frmCCFanLaws"))
            return;
        QVERIFY(automaticOption(w)->isChecked());
        QCOMPARE(automaticOption(w)->objectName(), QStringLiteral("Option1"));
        QCOMPARE(userOption(w)->objectName(), QStringLiteral("Option2"));
        QCOMPARE(gasList(w)->currentText(), QStringLiteral("Gas Specific Gravity (Relative to Air)"));
        QCOMPARE(gasList(w)->objectName(), QStringLiteral("cboGasRelativeGravity"));
        QVERIFY(!w->findChild<QLineEdit *>(formId == "frmRCCylinderCapacity" ? "Text3(0)" : "Text1(10)")->isVisibleTo(w));
        if (formId == QLatin1String("frmCCAdiabaticHorsepower"))
            QCOMPARE(w->box(6)->text(), QStringLiteral("1.30"));
        if (formId == QLatin1String("frmCCAdiabaticHead")) {
            // The unseen boxes of the head window are not built.
            QVERIFY(!w->box(5) && !w->box(9) && !w->box(11));
        }
    }

    // The calculators' worked examples and hand-worked cases. The head figures are derived
    // in tst_compressor_formulas; the horsepower adds, by hand: T2 = 681.60 °R,
    // Z2 = CNGA(314.73, 681.60, 0.65) = 0.977755, Zavg = 0.978972 ("0.9790");
    // U = 1.136313 × 0.0857 × 540 × 0.978972 / 0.77 = 66.858; GHP = 10 U = 668.58;
    // BHP = 668.58 / 0.95 = 703.77; ACFM = 540/520 × 0.980190 × 14.73/114.73 × 10^7/1440 = 907.54.
    void workedExamples_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<int>("gasBasis");
        QTest::addColumn<int>("acting");
        QTest::addColumn<bool>("userSupplied");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("expected");
        const QString head = QStringLiteral("frmCCAdiabaticHead");
        const QString hp = QStringLiteral("frmCCAdiabaticHorsepower");
        const QString poly = QStringLiteral("frmCCPolytropicHorsepower");
        const QString cyl = QStringLiteral("frmRCCylinderCapacity");
        const QString fan = QStringLiteral("frmCCFanLaws");
        const QStringList headResult{"221.6", "0.9802", "64,026.85", "66.94"};
        QTest::newRow("head") << head << "English" << 0 << -1 << false << headCase << headResult;
        QTest::newRow("head, molecular weight")
            << head << "English" << 1 << -1 << false << (headCase + QStringList{"7=18.85"}) << headResult;
        QTest::newRow("head, typed Z1") << head << "English" << 0 << -1 << true << (headCase + QStringList{"10=1"})
                                        << QStringList{"221.6", "1.0000", "65,320.89", "68.29"};
        // P1 exactly 100 psia: the correlation; just below: the straight line.
        QTest::newRow("head, 100 psia") << head << "English" << 0 << -1 << false << (headCase + QStringList{"0=15", "2=85"})
                                        << QStringList{"243.7", "0.9827", "74,208.06", "77.59"};
        QTest::newRow("head, 99.99 psia") << head << "English" << 0 << -1 << false
                                          << (headCase + QStringList{"0=15", "2=84.99"})
                                          << QStringList{"243.7", "0.9804", "74,042.11", "77.41"};
        // Any base temperature gives the results of 60 °F.
        QTest::newRow("head, base temperature unused")
            << head << "English" << 0 << -1 << false << (headCase + QStringList{"1=0"}) << headResult;
        const QStringList headMetricResult{"103.3", "0.9795", "190.44", "1.75353"};
        QTest::newRow("head Metric") << head << "Metric" << 0 << -1 << false << headMetric << headMetricResult;
        // Metric works at 14.73 psia and 60 °F whatever the base boxes hold.
        QTest::newRow("head Metric, base boxes unused")
            << head << "Metric" << 0 << -1 << false << (headMetric + QStringList{"0=90", "1=40"}) << headMetricResult;
        QTest::newRow("horsepower") << hp << "English" << 0 << -1 << false << horsepowerCase
                                    << QStringList{"221.6", "0.9790", "64,026.85", "66.86", "668.58", "703.77", "907.54"};
        // The worked case at 50 psig suction gives P2 = 164.73 psia: Pd 150.
        QTest::newRow("horsepower, 50 psig")
            << hp << "English" << 0 << -1 << false << (horsepowerCase + QStringList{"2=50", "4=150"})
            << QStringList{"209.9", "0.9873", "59,156.34", "61.86", "618.56", "651.11", "1,620.09"};
        QTest::newRow("horsepower Metric")
            << hp << "Metric" << 0 << -1 << false << (headMetric + QStringList{"5=300", "9=0.95"})
            << QStringList{"103.3", "0.9782", "190.44", "1.75128", "525.38", "553.03", "26.69"};
        // Polytropic, the horsepower case with Ep 0.80, by hand:
        // x = 1.3/0.3 × 0.80 = 3.466667, n = x/(x − 1) = 1.405405 ("1.405");
        // r = 314.73/114.73 = 2.743223, r^((n−1)/n) = r^0.288462 = 1.337893;
        // T2 = 540 × 1.337893 = 722.46 °R = 262.46 °F;
        // Z1 = 0.980190 (as the head), Z2 = CNGA(314.73, 722.46, 0.65):
        //   x = 14.46272 × 1.083930e8 / 722.46^3.825 (= 8.686e10) = 0.018206, Z2 = 0.982117;
        // Zavg = 0.981153; head as the adiabatic window, 64,026.85;
        // Hu = 0.337893 × n/(n−1) (= 3.466667) × 0.0857 × 540 × 0.981153 / 0.77 = 69.07;
        // GHP = 690.74, BHP = 690.74 / 0.95 = 727.09; ACFM as the adiabatic window, 907.54.
        QTest::newRow("polytropic") << poly << "English" << 0 << -1 << false << polytropicCase
                                    << QStringList{"1.405", "262.5",  "0.9812", "64,026.85",
                                                   "69.07", "690.74", "727.09", "907.54"};
        // Typed Z1 1 and Z2 0.95: Zavg 0.975; H = 64,026.85 / 0.980190 = 65,320.89;
        // Hu = 69.0736 × 0.975 / 0.981153 = 68.64, GHP 686.40, BHP 722.53;
        // ACFM = 907.536 / 0.980190 = 925.88.
        QTest::newRow("polytropic, typed factors")
            << poly << "English" << 0 << -1 << true << (polytropicCase + QStringList{"10=1", "11=0.95"})
            << QStringList{"1.405", "262.5", "0.9750", "65,320.89", "68.64", "686.40", "722.53", "925.88"};
        // Cylinder of 10 in bore, 8 in stroke, 300 rpm, 10 % clearance, rod 2 in, at
        // 100/300 psig, 80 °F, G 0.65, k 1.3, Em 0.95, by hand:
        // outer end: PD = 3.14159265 × 8 × 300 × 100 / 6912 = 109.08 ft³/min;
        // T2 = 540 × 2.743223^0.230769 = 681.60 °R = 221.60 °F;
        // Z1 = 0.980190, Z2 = CNGA(314.73, 681.60, 0.65) = 0.977755;
        // VE = 96 − 2.743223 − 10 × (0.980190/0.977755 × 2.743223^(1/1.3) − 1) = 81.47 %;
        // Q = 109.083 × 0.814695 = 88.87; E = (114.73/14.73) × 88.869 × 520/540 / 0.980190
        //   × 1440 / 10^6 = 0.979 MMSCFD;
        // BHP = 4.33333 × 144 × 114.73 × 88.869 / (33,000 × 0.95) × 0.262226 = 53.2.
        QTest::newRow("cylinder, outer end")
            << cyl << "English" << 0 << 0 << false << cylinderCase
            << QStringList{"109.08", "221.60", "0.9802", "0.9778", "81.47", "88.9", "0.979", "53.2"};
        // Double acting without tail rod: 2 × 100 − 4 = 196 in² in place of 100: PD = 213.80,
        // Q = 174.18, E = 1.919, BHP = 104.3.
        QTest::newRow("cylinder, double acting")
            << cyl << "English" << 0 << 2 << false << cylinderCase
            << QStringList{"213.80", "221.60", "0.9802", "0.9778", "81.47", "174.2", "1.919", "104.3"};
        // Crank end with typed Z1 0.98, Z2 0.96: 100 − 4 = 96 in², PD = 104.72;
        // VE = 96 − 2.743223 − 10 × (0.98/0.96 × 2.174130 − 1) = 81.07; Q = 84.90;
        // E = 7.788866 × 84.897 × 0.962963 / 0.98 × 0.00144 = 0.936; BHP = 50.8.
        QTest::newRow("cylinder, crank end, typed factors")
            << cyl << "English" << 0 << 1 << true << (cylinderCase + QStringList{"23=0.98", "24=0.96"})
            << QStringList{"104.72", "221.60", "0.9800", "0.9600", "81.07", "84.9", "0.936", "50.8"};
        // With a tail rod: 2 × 96 = 192 in², twice the crank end: 209.44, 169.8, 1.871, 101.7.
        QTest::newRow("cylinder, tail rod, typed factors")
            << cyl << "English" << 0 << 3 << true << (cylinderCase + QStringList{"23=0.98", "24=0.96"})
            << QStringList{"209.44", "221.60", "0.9800", "0.9600", "81.07", "169.8", "1.871", "101.7"};
        // The gas by molecular weight, 29 × 0.65 = 18.85, gives the same cylinder.
        QTest::newRow("cylinder, molecular weight")
            << cyl << "English" << 1 << 0 << false << (cylinderCase + QStringList{"22=18.85"})
            << QStringList{"109.08", "221.60", "0.9802", "0.9778", "81.47", "88.9", "0.979", "53.2"};
        // Metric, the polytropic case of the head's Metric inputs with 300 × 10³ Sm³/day,
        // Em 0.95, Ep 0.80: Ps = 0.7/0.006894757 = 101.526 psig, Pd = 304.579, Ts = 77 °F;
        // P1 = 116.256, P2 = 319.309 psia, r = 2.746595; n = 1.405405 as in English;
        // T2 = 537 × r^0.288462 = 718.70 °R = 258.70 °F = 125.9 °C;
        // Z1 = 0.979508 (the head's 0.9795), Z2 = 0.981502, Zavg = 0.980505;
        // head 63,713.7 ft lbf/lbm × 0.002989 = 190.44 kJ/kg (the head window's);
        // Hu = 0.338367 × 3.466667 × 0.0857 × 537 × 0.980505 / 0.77 = 68.7409 HP/MMSCFD,
        //   × 0.74569987 / 28.32784 = 1.80953 kW per 10³ Sm³/day;
        // Q = 300 / 28.32784 = 10.5903 MMSCFD: GHP = 727.98 HP = 542.86 kW, BHP = 571.43 kW;
        // ACFM = 537/520 × 0.979508 × 14.73/116.256 × 7,354.4 = 942.56 ft³/min = 26.69 m³/min.
        QTest::newRow("polytropic Metric")
            << poly << "Metric" << 0 << -1 << false << (headMetric + QStringList{"5=300", "9=0.95", "22=0.80"})
            << QStringList{"1.405", "125.9", "0.9805", "190.44", "1.80953", "542.86", "571.43", "26.69"};
        // Metric cylinder, the double-acting case in mm: 254 / 203.2 / 50.8 mm are 10 / 8 / 2 in;
        // PD = 213.80 ft³/min × 0.0283168 = 6.054 m³/min; at 0.7 / 2.1 MPa and 25 °C
        // (P1 116.256, P2 319.309 psia, 537 °R): r = 2.746595, T2 = 537 × r^0.230769
        // = 678.01 °R = 103.3 °C; Z1 = 0.979508, Z2 = 0.976989;
        // VE = 96 − 2.746595 − 10 × (1.002578 × 2.746595^0.769231 − 1) = 81.44 %;
        // Q = 174.129 ft³/min = 4.931 m³/min; E = 116.256/14.73 × 174.129 × 520/537 / 0.979508
        //   × 0.00144 = 1.95645 MMSCFD = 55.422 × 10³ Sm³/day;
        // BHP = 4.33333 × 144 × 116.256 × 174.129 / (33,000 × 0.95) × 0.262584 = 105.80 HP = 78.9 kW.
        QTest::newRow("cylinder Metric, double acting")
            << cyl << "Metric" << 0 << 2 << false
            << QStringList{"0=101.325", "1=15", "2=254", "3=203.2", "4=300",  "5=10",   "6=50.8",
                           "7=0.7",     "8=25", "9=2.1", "22=0.65", "10=1.3", "11=0.95"}
            << QStringList{"6.054", "103.3", "0.9795", "0.9770", "81.44", "4.931", "55.422", "78.9"};
        QTest::newRow("fan laws, double speed")
            << fan << "English" << -1 << -1 << false << fanCase << QStringList{"100.0", "800.0", "800.0"};
        QTest::newRow("fan laws, half speed") << fan << "Metric" << -1 << -1 << false << (fanCase + QStringList{"4=250"})
                                              << QStringList{"25.0", "50.0", "12.5"};
    }
    void workedExamples()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(int, gasBasis);
        QFETCH(int, acting);
        QFETCH(bool, userSupplied);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, expected);
        TestProgram program(units);
        CalculatorWindow *w = open(formId);
        QVERIFY(w);
        if (gasBasis >= 0)
            gasList(w)->setCurrentIndex(gasBasis);
        if (acting >= 0)
            actingList(w)->setCurrentIndex(acting);
        if (userSupplied)
            userOption(w)->click();
        typeInto(w, inputs);
        w->calculateButton()->click();
        QCOMPARE(program.messages.lastText(), QString());
        QCOMPARE(program.messages.beeps, 0);
        QCOMPARE(texts(w, resultsOf(formId)), expected);
    }

    // Suction pressure not below the discharge pressure: the warning, the results kept.
    void suctionNotBelowDischarge_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QStringList>("pressures");
        QTest::newRow("head, equal") << "frmCCAdiabaticHead" << QStringList{"2=300", "4=300"};
        QTest::newRow("horsepower, above") << "frmCCAdiabaticHorsepower" << QStringList{"2=301", "4=300"};
        QTest::newRow("polytropic, equal") << "frmCCPolytropicHorsepower" << QStringList{"2=300", "4=300"};
        QTest::newRow("cylinder, equal") << "frmRCCylinderCapacity" << QStringList{"7=300", "9=300"};
    }
    void suctionNotBelowDischarge()
    {
        QFETCH(QString, formId);
        QFETCH(QStringList, pressures);
        TestProgram program;
        CalculatorWindow *w = open(formId);
        typeInto(w, validCase(formId));
        w->calculateButton()->click();
        const QStringList before = texts(w, resultsOf(formId));
        QVERIFY(!before.first().isEmpty());
        typeInto(w, pressures);
        w->calculateButton()->click();
        QCOMPARE(program.messages.messages.size(), 1);
        QCOMPARE(program.messages.messages[0].text,
                 QStringLiteral("Suction pressure must be lower than discharge pressure!"));
        QCOMPARE(program.messages.messages[0].title, QStringLiteral("Vuzarizo Plexor"));
        QCOMPARE(program.messages.messages[0].icon, platform::Icon::Exclamation);
        // The pressures typed were edits: the earlier results went with them.
        QCOMPARE(texts(w, resultsOf(formId)), QStringList(before.size(), QString()));
    }

    // Inputs for which a formula has no value, inputs outside their physical domain and
    // results no mask can show: the out-of-range message and no result at all.
    void numericFaults_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QStringList>("inputs");
        QTest::newRow("head, k = 1") << "frmCCAdiabaticHead" << "English" << (headCase + QStringList{"6=1"});
        QTest::newRow("head, gravity 0") << "frmCCAdiabaticHead" << "English" << (headCase + QStringList{"7=0"});
        QTest::newRow("head, efficiency 0") << "frmCCAdiabaticHead" << "English" << (headCase + QStringList{"8=0"});
        QTest::newRow("head, no absolute suction pressure")
            << "frmCCAdiabaticHead" << "English" << (headCase + QStringList{"2=-14.73"});
        QTest::newRow("head, -460 F") << "frmCCAdiabaticHead" << "English" << (headCase + QStringList{"3=-460"});
        QTest::newRow("horsepower, mechanical efficiency 0")
            << "frmCCAdiabaticHorsepower" << "English" << (horsepowerCase + QStringList{"9=0"});
        // k/(k−1) Ep = 2 × 0.5 = 1: no polytropic exponent. The exponent box stays empty too.
        QTest::newRow("polytropic, x = 1")
            << "frmCCPolytropicHorsepower" << "English" << (polytropicCase + QStringList{"6=2", "22=0.5"});
        QTest::newRow("cylinder, efficiency 0")
            << "frmRCCylinderCapacity" << "English" << (cylinderCase + QStringList{"11=0"});
        QTest::newRow("cylinder, base pressure 0")
            << "frmRCCylinderCapacity" << "English" << (cylinderCase + QStringList{"0=0"});
        QTest::newRow("fan laws, N1 = 0") << "frmCCFanLaws" << "English" << (fanCase + QStringList{"3=0"});
        QTest::newRow("fan laws, overflow")
            << "frmCCFanLaws" << "English" << QStringList{"0=1e300", "1=1e300", "2=1e300", "3=1e-200", "4=1e200"};
        // A flow rate is not negative, and an impeller turns at a speed above zero: a negative
        // N2 would give a negative flow and horsepower.
        QTest::newRow("fan laws, negative flow") << "frmCCFanLaws" << "English" << (fanCase + QStringList{"0=-50"});
        QTest::newRow("fan laws, reversed") << "frmCCFanLaws" << "English" << (fanCase + QStringList{"3=200", "4=-100"});
        QTest::newRow("fan laws, negative horsepower") << "frmCCFanLaws" << "English" << (fanCase + QStringList{"2=-5"});
        QTest::newRow("cylinder, speed 0") << "frmRCCylinderCapacity" << "English" << (cylinderCase + QStringList{"4=0"});
        // Metric runs are worked at 14.73 psia, but a base pressure is still above zero.
        QTest::newRow("head Metric, base pressure 0") << "frmCCAdiabaticHead" << "Metric" << (headMetric + QStringList{"0=0"});
        // Below minus the atmosphere: -0.102 MPa < -14.73 × 0.006894757 = -0.10156 MPa.
        QTest::newRow("head Metric, suction below no pressure at all")
            << "frmCCAdiabaticHead" << "Metric" << (headMetric + QStringList{"2=-0.102"});
        // Below the method's absolute zero: -274 °C < (-460 - 32) / 1.8 = -273.33 °C.
        QTest::newRow("head Metric, suction below absolute zero")
            << "frmCCAdiabaticHead" << "Metric" << (headMetric + QStringList{"3=-274"});
        // Results no mask can show. The worked horsepower case gives 66.858 HP per MMSCFD:
        // 1e14 MMSCFD need a GHP of 6.69e15 HP.
        QTest::newRow("horsepower, GHP of 6.69e15 HP")
            << "frmCCAdiabaticHorsepower" << "English" << (horsepowerCase + QStringList{"5=1e14"});
        // Q2 = Q1 N2/N1 = 1e14 × 1000/50 = 2e15 MMSCFD.
        QTest::newRow("fan laws, Q2 of 2e15")
            << "frmCCFanLaws" << "English" << (fanCase + QStringList{"0=1e14", "3=50", "4=1000"});
    }
    void numericFaults()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(QStringList, inputs);
        TestProgram program(units);
        CalculatorWindow *w = open(formId);
        typeInto(w, units == QLatin1String("Metric") ? headMetric : validCase(formId));
        w->calculateButton()->click();
        QVERIFY(!w->textBox(resultsOf(formId).first())->text().isEmpty());
        typeInto(w, inputs);
        w->calculateButton()->click();
        QCOMPARE(program.messages.lastText(), OutOfRangeMessage);
        QCOMPARE(program.messages.messages.last().title, QStringLiteral("Davezora Deduzavo'v Plexor"));
        for (const QString &t : texts(w, resultsOf(formId)))
            QCOMPARE(t, QString());
    }

    // Every visible input box takes junk, nothing, blanks, 0, negatives and the ends of a
    // double: a beep, the warning or the out-of-range message; never "inf" or "nan" in a box.
    void badInput_data()
    {
        QTest::addColumn<QString>("formId");
        for (const QString &f : allWindows)
            QTest::newRow(qPrintable(f)) << f;
    }
    void badInput()
    {
        QFETCH(QString, formId);
        TestProgram program;
        CalculatorWindow *w = open(formId);
        if (formId == QLatin1String("frmRCCylinderCapacity"))
            actingList(w)->setCurrentIndex(2);
        const QStringList bad{"junk", "", "   ", "0", "-5", "1e308", "-1e308"};
        for (const QString &pair : validCase(formId)) {
            const QString index = pair.left(pair.indexOf(QLatin1Char('=')));
            for (const QString &value : bad) {
                typeInto(w, validCase(formId));
                program.messages.clear();
                typeInto(w, {index + QLatin1Char('=') + value});
                w->calculateButton()->click();
                for (const QLineEdit *e : w->findChildren<QLineEdit *>()) {
                    QVERIFY2(!e->text().contains(QLatin1String("inf"), Qt::CaseInsensitive),
                             qPrintable(index + "=" + value));
                    QVERIFY2(!e->text().contains(QLatin1String("nan"), Qt::CaseInsensitive),
                             qPrintable(index + "=" + value));
                }
                const bool number =
                    value == QLatin1String("0") || value.contains(QLatin1Char('5')) || value.contains(QLatin1Char('e'));
                if (!number)
                    QVERIFY2(program.messages.beeps == 1 && w->textBox(index.toInt())->text().isEmpty(),
                             qPrintable(index + "=" + value));
            }
        }
    }

    // The option pair shows or hides the typed factors and empties the results.
    void options()
    {
        TestProgram program;
        CalculatorWindow *w = open(QStringLiteral("frmCCAdiabaticHorsepower"));
        typeInto(w, horsepowerCase);
        w->calculateButton()->click();
        QVERIFY(!w->box(12)->text().isEmpty());
        userOption(w)->click();
        QVERIFY(w->box(10)->isVisibleTo(w) && w->box(11)->isVisibleTo(w));
        QVERIFY(w->caption(10)->isVisibleTo(w));
        QCOMPARE(texts(w, range(12, 18)), QStringList(7, QString()));
        // An empty typed factor stops the calculation at its box, with a beep.
        w->calculateButton()->click();
        QCOMPARE(program.messages.beeps, 1);
        QVERIFY(w->box(12)->text().isEmpty());
        typeInto(w, {"10=0.95", "11=0.9"});
        w->calculateButton()->click();
        QCOMPARE(w->box(13)->text(), QStringLiteral("0.9250"));
        automaticOption(w)->click();
        QVERIFY(!w->box(10)->isVisibleTo(w));
        QVERIFY(w->box(12)->text().isEmpty());
        // The typed factors stay in their hidden boxes here; junk in them stops nothing.
        QCOMPARE(w->box(10)->text(), QStringLiteral("0.95"));
        typeInto(w, {"10=junk"});
        w->calculateButton()->click();
        QCOMPARE(w->box(13)->text(), QStringLiteral("0.9790"));

        // The head window's option clicks empty its typed factor.
        CalculatorWindow *head = open(QStringLiteral("frmCCAdiabaticHead"));
        userOption(head)->click();
        typeInto(head, {"10=1"});
        automaticOption(head)->click();
        QCOMPARE(head->box(10)->text(), QString());
    }

    // An option set in code reacts as a click does: the typed factors shown, the results
    // emptied, the focus in the first typed factor.
    void optionSetInCode()
    {
        TestProgram program;
        CalculatorWindow *w = open(QStringLiteral("frmCCPolytropicHorsepower"));
        QApplication::setActiveWindow(w->window());
        typeInto(w, polytropicCase);
        w->calculateButton()->click();
        QVERIFY(!w->box(19)->text().isEmpty());
        userOption(w)->setChecked(true);
        QVERIFY(w->box(10)->isVisibleTo(w) && w->box(11)->isVisibleTo(w));
        QVERIFY(w->box(19)->text().isEmpty());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->box(10)));
        automaticOption(w)->setChecked(true);
        QVERIFY(!w->box(10)->isVisibleTo(w));
    }

    // A gas pick empties the gas box; the acting type shows the rod diameter where it applies.
    void picks()
    {
        TestProgram program;
        CalculatorWindow *w = open(QStringLiteral("frmRCCylinderCapacity"));
        typeInto(w, cylinderCase);
        gasList(w)->setCurrentIndex(1);
        QCOMPARE(w->textBox(22)->text(), QString());
        typeInto(w, {"22=18.85"});
        QVERIFY(!w->box(6)->isVisibleTo(w));
        // With the outer end, junk in the hidden rod box stops nothing.
        typeInto(w, {"6=junk"});
        w->calculateButton()->click();
        QCOMPARE(w->box(12)->text(), QStringLiteral("109.08"));
        actingList(w)->setCurrentIndex(2);
        QVERIFY(w->box(6)->isVisibleTo(w));
        QVERIFY(w->box(12)->text().isEmpty());
        QCOMPARE(w->box(6)->text(), QStringLiteral("junk"));
        w->calculateButton()->click();
        QCOMPARE(program.messages.beeps, 1);
        QVERIFY(w->box(6)->text().isEmpty());
        // Clear keeps the base conditions and the picks.
        typeInto(w, cylinderCase);
        clearButton(w)->click();
        QCOMPARE(texts(w, {0, 1, 2, 22, 23}), QStringList({"14.73", "60", "", "", ""}));
        QCOMPARE(actingList(w)->currentIndex(), 2);
    }

    // The cylinder window: the acting type's list across its own frame within the inputs,
    // the compressibility method and the results beside the header and the inputs, Clear,
    // Save, Report and Calculate under the results.
    void cylinderArrangement()
    {
        TestProgram program;
        CalculatorWindow *w = open(QStringLiteral("frmRCCylinderCapacity"));
        const auto at = [w](const QWidget *c) { return placeIn(w, c); };
        QGroupBox *acting = w->frame(QStringLiteral("fraCompressionType"));
        QVERIFY(acting);
        QCOMPARE(acting->title(), QStringLiteral("Select Piston Acting Compression Type: "));
        QVERIFY(acting->isAncestorOf(actingList(w)));
        QVERIFY(w->frame(QStringLiteral("Frame1"))->isAncestorOf(acting));
        const QRect inputs = at(w->frame(QStringLiteral("Frame1"))), method = at(w->frame(QStringLiteral("Frame2")));
        const QRect results = at(w->frame(QStringLiteral("Frame3")));
        QVERIFY(at(w->headerBox(0)->parentWidget()).bottom() < inputs.top());
        QVERIFY(inputs.right() < method.left() && method.bottom() < results.top());
        QCOMPARE(method.top(), at(w->headerBox(0)->parentWidget()).top());
        int left = results.left() - 1;
        for (const QPushButton *b : {clearButton(w), w->saveButton(), w->reportButton(), w->calculateButton()}) {
            QVERIFY(at(b).top() > results.bottom() && at(b).left() > left);
            left = at(b).left();
        }
    }

    // The gas box and the typed factors outside the Text1 array keep the text where the
    // caret is put; the Text1 boxes select all of it.
    void selectOnFocus_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("selects");
        QTest::newRow("polytropic Text2") << "frmCCPolytropicHorsepower"
                                          << "Text2" << false;
        QTest::newRow("cylinder Text2") << "frmRCCylinderCapacity"
                                        << "Text2" << false;
        QTest::newRow("cylinder Text3(0)") << "frmRCCylinderCapacity"
                                           << "Text3(0)" << false;
        QTest::newRow("cylinder Text3(1)") << "frmRCCylinderCapacity"
                                           << "Text3(1)" << false;
        QTest::newRow("cylinder Text1(2)") << "frmRCCylinderCapacity"
                                           << "Text1(2)" << true;
        QTest::newRow("head Text1(10)") << "frmCCAdiabaticHead"
                                        << "Text1(10)" << true;
    }
    void selectOnFocus()
    {
        QFETCH(QString, formId);
        QFETCH(QString, control);
        QFETCH(bool, selects);
        TestProgram program;
        CalculatorWindow *w = open(formId);
        auto *box = w->findChild<QLineEdit *>(control);
        QVERIFY(box);
        box->setText(QStringLiteral("0.85"));
        box->deselect();
        QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason); // a tab selects in any line edit
        QCoreApplication::sendEvent(box, &focus);
        QCoreApplication::processEvents();
        QCOMPARE(box->hasSelectedText(), selects);
    }

    void clearFanLaws()
    {
        TestProgram program;
        CalculatorWindow *w = open(QStringLiteral("frmCCFanLaws"));
        typeInto(w, fanCase);
        w->calculateButton()->click();
        clearButton(w)->click();
        QCOMPARE(texts(w, range(0, 7)), QStringList({"50", "", "", "", "", "", "", ""}));
    }

    // Save and reopen: picks and options restored before the boxes their reactions empty,
    // the loader's masks, typed factors only while they apply, empty results.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        QTest::addColumn<int>("gasBasis");
        QTest::addColumn<int>("acting");
        QTest::addColumn<bool>("userSupplied");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("restored"); // "index=text"
        QTest::newRow("head") << "frmCCAdiabaticHead"
                              << "English" << 0 << -1 << false << headCase
                              << QStringList{"0=14.73", "1=60.0",  "2=100.00", "3=80.00", "4=300.00",
                                             "6=1.30",  "7=0.650", "8=0.770",  "10="};
        QTest::newRow("head, molecular weight, typed Z1")
            << "frmCCAdiabaticHead"
            << "English" << 1 << -1 << true << (headCase + QStringList{"7=18.85", "10=1"})
            << QStringList{"7=18.850", "10=1.0000"};
        // Metric: the base pressure comes back with two decimals, 0.7 MPa without a leading zero.
        QTest::newRow("head Metric") << "frmCCAdiabaticHead"
                                     << "Metric" << 0 << -1 << false << headMetric
                                     << QStringList{"0=101.325", "1=15.0", "2=.70"};
        QTest::newRow("horsepower, typed factors")
            << "frmCCAdiabaticHorsepower"
            << "English" << 0 << -1 << true << (horsepowerCase + QStringList{"10=0.95", "11=0.9"})
            << QStringList{"5=10.00", "9=0.950", "10=0.9500", "11=0.9000"};
        QTest::newRow("polytropic, molecular weight")
            << "frmCCPolytropicHorsepower"
            << "English" << 1 << -1 << false << (polytropicCase + QStringList{"7=18.85"})
            << QStringList{"7=18.850", "22=0.800", "10=", "11="};
        QTest::newRow("cylinder, outer end") << "frmRCCylinderCapacity"
                                             << "English" << 0 << 0 << false << cylinderCase
                                             << QStringList{"2=10.00", "4=300", "6=", "7=100.0", "22=0.650", "10=1.300"};
        // A fractional speed keeps its decimals; the rod diameter applies to type 2.
        QTest::newRow("cylinder, double acting, typed factors")
            << "frmRCCylinderCapacity"
            << "English" << 1 << 2 << true << (cylinderCase + QStringList{"4=300.5", "22=18.85", "23=0.98", "24=0.96"})
            << QStringList{"4=300.5", "6=2.00", "22=18.850", "23=0.9800", "24=0.9600"};
        // A stored speed keeps the digits its mask would drop, in the mask's style.
        QTest::newRow("cylinder, slow speed")
            << "frmRCCylinderCapacity"
            << "English" << 0 << 0 << false << (cylinderCase + QStringList{"4=0.25"}) << QStringList{"4=.25"};
        QTest::newRow("fan laws") << "frmCCFanLaws"
                                  << "English" << -1 << -1 << false
                                  << QStringList{"0=2.25", "1=1200", "2=100", "3=500", "4=1000.25"}
                                  << QStringList{"0=2.25", "1=1,200.0", "4=1,000.25"};
    }
    void roundTrip()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(int, gasBasis);
        QFETCH(int, acting);
        QFETCH(bool, userSupplied);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, restored);
        TestProgram program(units);
        CalculatorWindow *w = open(formId);
        if (gasBasis >= 0)
            gasList(w)->setCurrentIndex(gasBasis);
        if (acting >= 0)
            actingList(w)->setCurrentIndex(acting);
        if (userSupplied)
            userOption(w)->click();
        typeInto(w, inputs);
        w->calculateButton()->click();
        QVERIFY(!w->textBox(resultsOf(formId).first())->text().isEmpty());
        fillHeader(w, QStringLiteral("K-101"), QStringLiteral("Station 4"), QStringLiteral("unit 2"));
        w->saveButton()->click();
        QCOMPARE(program.messages.lastText(), QString());
        closeWindow(formId);

        w = qobject_cast<CalculatorWindow *>(openProject(formId, QStringLiteral("K-101")));
        QVERIFY(w);
        QCOMPARE(testState().SelectedProjectName, QString());
        QCOMPARE(w->headerBox(0)->text(), QStringLiteral("K-101"));
        QCOMPARE(w->notesText(), QStringLiteral("unit 2"));
        for (const QString &p : restored) {
            const qsizetype eq = p.indexOf(QLatin1Char('='));
            QCOMPARE(w->textBox(p.left(eq).toInt())->text(), p.mid(eq + 1));
        }
        for (const QString &t : texts(w, resultsOf(formId)))
            QCOMPARE(t, QString());
        if (gasBasis >= 0)
            QCOMPARE(gasList(w)->currentIndex(), gasBasis);
        if (acting >= 0) {
            QCOMPARE(actingList(w)->currentIndex(), acting);
            QCOMPARE(w->box(6)->isVisibleTo(w), acting > 0);
        }
        if (formId != QLatin1String("frmCCFanLaws")) {
            QCOMPARE(userOption(w)->isChecked(), userSupplied);
            QCOMPARE(automaticOption(w)->isChecked(), !userSupplied);
        }
        if (userSupplied) {
            // The focus waits in the first typed factor.
            QApplication::setActiveWindow(w->window());
            QTRY_COMPARE(QApplication::focusWidget(),
                         static_cast<QWidget *>(w->textBox(formId == QLatin1String("frmRCCylinderCapacity") ? 23 : 10)));
        }
        // The reopened project computes what it computed before.
        QCOMPARE(program.messages.lastText(), QString());
    }

    // A stored z_option_2 False into a window showing "User Supplied": the automatic option,
    // its reaction run, the typed factors hidden and empty.
    void automaticProjectIntoUserSuppliedWindow_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<int>("zBox");
        QTest::newRow("head") << "frmCCAdiabaticHead" << 10;
        QTest::newRow("horsepower") << "frmCCAdiabaticHorsepower" << 10;
        QTest::newRow("polytropic") << "frmCCPolytropicHorsepower" << 11;
        QTest::newRow("cylinder") << "frmRCCylinderCapacity" << 23;
    }
    void automaticProjectIntoUserSuppliedWindow()
    {
        QFETCH(QString, formId);
        QFETCH(int, zBox);
        TestProgram program;
        CalculatorWindow *w = open(formId);
        typeInto(w, validCase(formId));
        fillHeader(w, QStringLiteral("K-102"));
        w->saveButton()->click();
        userOption(w)->click();
        typeInto(w, {QString::number(zBox) + QStringLiteral("=0.91")});
        openProject(formId, QStringLiteral("K-102"));
        QCOMPARE(openCalculator(formId), w);
        QVERIFY(automaticOption(w)->isChecked());
        QVERIFY(!userOption(w)->isChecked());
        QVERIFY(!w->textBox(zBox)->isVisibleTo(w));
        QCOMPARE(w->textBox(zBox)->text(), QString());
        w->calculateButton()->click();
        QVERIFY(!w->textBox(resultsOf(formId).first())->text().isEmpty());
    }

    // An overwrite under the automatic option keeps the old typed factors in the row, and
    // they are not read back.
    void overwriteKeepsFactors()
    {
        TestProgram program;
        CalculatorWindow *w = open(QStringLiteral("frmCCAdiabaticHorsepower"));
        userOption(w)->click();
        typeInto(w, horsepowerCase + QStringList{"10=0.95", "11=0.9"});
        fillHeader(w, QStringLiteral("K-103"));
        w->saveButton()->click();
        automaticOption(w)->click();
        w->saveButton()->click(); // answers Yes
        QCOMPARE(program.scalar("Reports.mdb", "SELECT count(*) FROM cc_adiabatic_horsepower").toInt(), 1);
        QCOMPARE(program.scalar("Reports.mdb", "SELECT z_option_2 FROM cc_adiabatic_horsepower").toInt(), 0);
        QCOMPARE(program.scalar("Reports.mdb", "SELECT z_discharge FROM cc_adiabatic_horsepower").toDouble(), 0.9);
        QCOMPARE(program.scalar("Reports.mdb", "SELECT table_name FROM projects_gas").toString(),
                 QStringLiteral("cc_adiabatic_horsepower"));
        closeWindow(QStringLiteral("frmCCAdiabaticHorsepower"));
        w = qobject_cast<CalculatorWindow *>(
            openProject(QStringLiteral("frmCCAdiabaticHorsepower"), QStringLiteral("K-103")));
        QVERIFY(automaticOption(w)->isChecked());
        QCOMPARE(texts(w, {10, 11}), QStringList({"", ""}));
        // A rod diameter is not written for the outer end.
        CalculatorWindow *cyl = open(QStringLiteral("frmRCCylinderCapacity"));
        typeInto(cyl, cylinderCase);
        fillHeader(cyl, QStringLiteral("K-104"));
        cyl->saveButton()->click();
        QVERIFY(program.scalar("Reports.mdb", "SELECT rod_diameter FROM rc_cylinder_capacity").isNull());
    }

    // Restoring into an open fan-laws window empties its results first.
    void fanLawsRestoreEmptiesResults()
    {
        TestProgram program;
        CalculatorWindow *w = open(QStringLiteral("frmCCFanLaws"));
        typeInto(w, fanCase);
        fillHeader(w, QStringLiteral("K-105"));
        w->saveButton()->click();
        typeInto(w, {"4=250"});
        w->calculateButton()->click();
        QCOMPARE(w->box(5)->text(), QStringLiteral("25.0"));
        openProject(QStringLiteral("frmCCFanLaws"), QStringLiteral("K-105"));
        QCOMPARE(texts(w, range(4, 7)), QStringList({"1,000.0", "", "", ""}));
    }

    // Save asks for the boxes that apply, the typed factors and the rod diameter only
    // while they apply.
    void saveRequires_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<bool>("userSupplied");
        QTest::addColumn<int>("acting");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<bool>("saved");
        QTest::newRow("head, automatic, junk in the hidden factor")
            << "frmCCAdiabaticHead" << false << -1 << (headCase + QStringList{"10=junk"}) << true;
        QTest::newRow("head, typed factor missing") << "frmCCAdiabaticHead" << true << -1 << headCase << false;
        QTest::newRow("horsepower, Z2 missing")
            << "frmCCAdiabaticHorsepower" << true << -1 << (horsepowerCase + QStringList{"10=1"}) << false;
        QTest::newRow("polytropic, efficiency missing")
            << "frmCCPolytropicHorsepower" << false << -1 << (polytropicCase + QStringList{"22="}) << false;
        QTest::newRow("cylinder, outer end without rod")
            << "frmRCCylinderCapacity" << false << 0 << (cylinderCase + QStringList{"6="}) << true;
        QTest::newRow("cylinder, crank end without rod")
            << "frmRCCylinderCapacity" << false << 1 << (cylinderCase + QStringList{"6="}) << false;
        QTest::newRow("fan laws before Calculate") << "frmCCFanLaws" << false << -1 << fanCase << true;
        // A stored box that holds no number is asked for like an empty one; nothing is written.
        QTest::newRow("cylinder, junk in the bore") << "frmRCCylinderCapacity" << false << 0
                                                    << (cylinderCase + QStringList{"2=ten"}) << false;
        QTest::newRow("head, junk in the typed factor")
            << "frmCCAdiabaticHead" << true << -1 << (headCase + QStringList{"10=one"}) << false;

    }
    void saveRequires()
    {
        QFETCH(QString, formId);
        QFETCH(bool, userSupplied);
        QFETCH(int, acting);
        QFETCH(QStringList, inputs);
        QFETCH(bool, saved);
        TestProgram program;
        CalculatorWindow *w = open(formId);
        if (acting >= 0)
            actingList(w)->setCurrentIndex(acting);
        if (userSupplied)
            userOption(w)->click();
        typeInto(w, inputs);
        fillHeader(w, QStringLiteral("K-106"));
        w->saveButton()->click();
        QCOMPARE(program.scalar("Reports.mdb", "SELECT count(*) FROM projects_gas").toInt(), saved ? 1 : 0);
        if (!saved) {
            QCOMPARE(program.messages.lastText(), QStringLiteral("Please first complete calculation procedure. "));
            QCOMPARE(program.messages.beeps, 1);
        }
    }

    // A store that is missing: a message naming it, nothing written.
    void missingStore()
    {
        TestProgram program;
        QFile::remove(program.path("Reports.mdb"));
        CalculatorWindow *w = open(QStringLiteral("frmCCFanLaws"));
        typeInto(w, fanCase);
        fillHeader(w, QStringLiteral("K-107"));
        w->saveButton()->click();
        QCOMPARE(program.messages.messages.size(), 1);
        QVERIFY(program.messages.lastText().contains(QStringLiteral("Reports.mdb")));
        QCOMPARE(program.messages.messages.last().title, QStringLiteral("Vuzarizo Plexor"));
        QVERIFY(!QFile::exists(program.path("Reports.mdb")));
        QCOMPARE(texts(w, range(0, 4)), QStringList({"50", "200", "100", "500", "1000"}));
    }

    // Report captions in the units of the window, the Metric flow unit with its blank.
    void metricReportCaptions()
    {
        TestProgram program(QStringLiteral("Metric"));
        CalculatorWindow *w = open(QStringLiteral("frmCCAdiabaticHead"));
        const report::Report r = FillCalculatorReport(*w);
        QCOMPARE(itemText(r, "Label49"), QStringLiteral("Adiabatic Head [kJ/kg]"));
        QCOMPARE(itemText(r, "Label55"), QString("Adiabatic GHP per Unit of the Flowrate [kW/10") + QChar(0xB3) + " Sm "
                                               + QChar(0xB3) + "/day]");
        QCOMPARE(itemText(r, "Label36"), QString("Base Temperature [") + QChar(0xB0) + "C]");
        QCOMPARE(itemText(r, "Field1"), QStringLiteral("101.325"));
    }

    // The reports: the gas row captioned by the pick, the typed factors only under
    // "User Supplied", the piston type, the rod diameter only where it applies.
    void reports()
    {
        TestProgram program;
        CalculatorWindow *head = open(QStringLiteral("frmCCAdiabaticHead"));
        gasList(head)->setCurrentIndex(1);
        typeInto(head, headCase + QStringList{"7=18.85"});
        head->calculateButton()->click();
        report::Report r = FillCalculatorReport(*head);
        QCOMPARE(r.tag(), QStringLiteral("Vuzarizo Plexor - Centrifugal Compressor - Adiabatic Head (Revision: 11.0.0)"));
        QCOMPARE(itemText(r, "Label42"), QStringLiteral("Gas Molecular Weight"));
        QCOMPARE(itemText(r, "Field8"), QStringLiteral("18.85"));
        QCOMPARE(itemText(r, "Label45"), QString());
        QCOMPARE(itemText(r, "Field14"), QStringLiteral("0.9802"));
        QCOMPARE(itemText(r, "Label48"), QStringLiteral("Z1 - Compressibility Factor at Suction Conditions"));
        userOption(head)->click();
        typeInto(head, {"10=1"});
        r = FillCalculatorReport(*head);
        QCOMPARE(itemText(r, "Label45"), QStringLiteral("Z1 - Compressibility Factor at Suction Conditions"));
        QCOMPARE(itemText(r, "Field11"), QStringLiteral("1"));

        CalculatorWindow *cyl = open(QStringLiteral("frmRCCylinderCapacity"));
        typeInto(cyl, cylinderCase);
        r = FillCalculatorReport(*cyl);
        QCOMPARE(itemText(r, "Label59"),
                 QStringLiteral("Piston Acting Type: Single-Acting Piston Compressing on the Outer End Only"));
        QCOMPARE(itemText(r, "Label41"), QString());
        QCOMPARE(itemText(r, "Label45"), QStringLiteral("Gas Specific Gravity (Relative to Air)"));
        actingList(cyl)->setCurrentIndex(2);
        r = FillCalculatorReport(*cyl);
        QCOMPARE(itemText(r, "Label59"), QStringLiteral("Piston Acting Type: Double-Acting Piston Without Tail Rod"));
        QCOMPARE(itemText(r, "Label41"), QStringLiteral("Piston Rod Diameter [in]"));
        QCOMPARE(itemText(r, "Field7"), QStringLiteral("2"));
    }
};

PLEXOR_TEST(TestCompressorWindows)
#include "tst_compressor_windows.moc"
