// Floors that follow from what an input means, derived from the rows of the registry, each with
// both of its sides: what it refuses, and the values of practice just inside it that compute.
// A factor that raises a load, a resistance or a time (an impact, deflection lag, choke or anode
// grouping factor) refuses 0.5 and 0.99 and computes at 1.0 and 1.5; Spangler's bedding constant
// refuses 0.04 and 0.2 and computes over its bedding angles' 0.083 to 0.110; a ratio of two
// pressures refuses 0 and 1.01 and computes at 0.55 and 1.0; a typed count of things refuses 2.5
// and 0.5 and computes at 1 and 2; a row a formula divides by refuses 0 with the focus in its
// box, not on Calculate. Each over a window's sound inputs, typed key by key as an engineer
// types; a refusal gives the out-of-range message (or the method's own range message, which
// comes first), no result, and the focus in the box. Then cases seen in the windows.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>

#include "calc/calculators.h"
#include "description/agreement.h"
#include "framework/calculator_window.h"
#include "framework/number_format.h"
#include "framework/registry.h"
#include "tests/support/sound_inputs.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"

namespace {

using namespace sound_inputs;
using K = Quantity::Kind;

const QString outOfRange = QStringLiteral("Input value(s) out of range !");

// One calculation of a window: its button, the rows it reads and those it writes.
struct Press {
    QPushButton *button = nullptr;
    QList<int> inputs;
    QList<int> results;
};

// The calculation that reads the row under the opening picks: Calculate, or a further one.
std::optional<Press> pressReading(CalculatorWindow *w, int row)
{
    if (w->rowsCalculateReads().contains(row) || w->rowsReadWhereNumbers().contains(row))
        return Press{w->calculateButton(), w->spec().inputOrder, w->spec().resultBoxes};
    for (const Calculation &c : w->spec().calculations)
        if (c.inputs.contains(row))
            if (QPushButton *b = w->buttonNamed(c.button))
                return Press{b, c.inputs, c.results};
    return std::nullopt;
}

QStringList resultTexts(CalculatorWindow *w, const Press &p)
{
    QStringList shown;
    for (int r : p.results) {
        if (QLineEdit *e = w->box(r))
            shown << e->text();
        else if (QLabel *l = w->resultLabel(r))
            shown << l->text();
    }
    return shown;
}

bool anyShown(const QStringList &texts)
{
    return std::any_of(texts.begin(), texts.end(), [](const QString &t) { return !t.isEmpty(); });
}

// The sound inputs with the row at `text`, typed key by key, and the calculation pressed from
// its page: what the window said, or empty where it computed.
QString pressWith(CalculatorWindow *w, TestProgram &program, const Press &p, int row, const QString &text)
{
    QHash<int, QString> typed = soundInputs(w, w->calculationUnits());
    typed.insert(row, text);
    pickWhereNone(w);
    typeSoundByKeys(w, typed);
    if (QTabWidget *pages = w->pages())
        for (QWidget *on = p.button; on; on = on->parentWidget())
            if (pages->indexOf(on) >= 0)
                pages->setCurrentWidget(on);
    program.messages.clear();
    p.button->setFocus();
    p.button->click();
    if (!program.messages.messages.isEmpty())
        return program.messages.lastText();
    return program.messages.beeps > 0 ? QStringLiteral("a beep") : QString();
}

// The row at each value it refuses, then at each it takes, over the window's sound inputs.
void judgeRow(const QString &formId, const QString &units, int row, const QStringList &refused, const QStringList &taken)
{
    if (formId.isEmpty())
        QFAIL("no row of the registry has the meaning tested");
    TestProgram program(units);
    CalculatorWindow *w = showCalculator(formId);
    QVERIFY(w);
    const BoxSpec *b = w->spec().box(row);
    QVERIFY(b);
    if (!soundInputs(w, w->calculationUnits()).contains(row))
        QSKIP("not in the engineer's reach under the opening picks");
    const std::optional<Press> p = pressReading(w, row);
    QVERIFY2(p, "no calculation reads the row");
    QStringList faults;
    for (const QString &v : refused) {
        const QString said = pressWith(w, program, *p, row, v);
        const bool ownRange = b->range.active() && said == b->range.message(w->calculationUnits());
        if (said != outOfRange && !ownRange)
            faults << QStringLiteral("%1: \"%2\" where it is refused").arg(v, said);
        if (anyShown(resultTexts(w, *p)))
            faults << QStringLiteral("%1: results beside the refusal: %2").arg(v, resultTexts(w, *p).join(QLatin1Char('|')));
        if (w->focusWidget() != w->box(row))
            faults << QStringLiteral("%1: the focus in %2, not in the box")
                          .arg(v, w->focusWidget() ? w->focusWidget()->objectName() : QString());
    }
    for (const QString &v : taken) {
        const QString said = pressWith(w, program, *p, row, v);
        if (!said.isEmpty() || !anyShown(resultTexts(w, *p)))
            faults << QStringLiteral("%1: \"%2\" and results %3 where it computes")
                          .arg(v, said, resultTexts(w, *p).join(QLatin1Char('|')));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(QLatin1Char('\n') + faults.join(QLatin1Char('\n'))));
}

// Every value row of the registry that a predicate picks, in both units systems.
template <typename Pick> void addRows(Pick picks)
{
    QTest::addColumn<QString>("formId");
    QTest::addColumn<QString>("units");
    QTest::addColumn<int>("row");
    int found = 0;
    for (const CalculatorSpec *s : CalculatorRegistry::instance().specs())
        for (const BoxSpec &b : s->boxes) {
            if (b.result || b.hidden || b.rowKind != RowKind::Value || !picks(b))
                continue;
            ++found;
            for (const QString &units : {QStringLiteral("English"), QStringLiteral("Metric")})
                QTest::addRow("%s Text1(%d) %s", qPrintable(s->formId), b.index, qPrintable(units))
                    << s->formId << units << b.index;
        }
    if (found == 0)
        QTest::newRow("no row of the registry") << QString() << QString() << -1;
}

bool ofKind(const BoxSpec &b, K kind) { return b.quantity.kind == kind && b.domain.kind == Domain::Kind::FromQuantity; }

// The text a pipe-dimension row takes to stand at `inches`, in the unit it is typed in (a
// roughness in mm under Metric), as the agreement compares it.
QString inchesTyped(const BoxSpec &row, double inches, UnitSystem units)
{
    return QString::number(inches / inPipeUnit(row.quantity, row.quantity.working(1, units)), 'g', 9);
}

// A diameter window of the transmission family, typed by its boxes (0 to 11) with its
// roughness left to the test, and the first estimate its transmission factor is taken at:
// the Panhandle B diameter with E = 0.87 (calc/gasflow/gasflow_helpers.h), whatever the
// equation or the efficiency typed, to seven figures.
struct DiameterCase {
    QStringList boxes;
    double estimateIn = 0;
};

// English: 100,000 MCFD from 1000 to 800 psig over 50 level miles, base 60 °F and 14.73 psia,
// 60 °F, G 0.6, Z 0.9:
//   Q = 1e8 scfd, P1 = 1014.73, P2 = 814.73 psia, Tb = Tf = 519.67 °R, Le = L = 50 mi;
//   P1^2 - P2^2 = 1029676.97 - 663784.97 = 365892; (Tb / Pb)^1.02 = 35.279701^1.02 = 37.885707;
//   G^0.961 = 0.612073; G^0.961 Tf Le Z = 0.612073 x 519.67 x 50 x 0.9 = 14313.423;
//   (365892 / 14313.423)^0.51 = 25.562782^0.51 = 5.222528;
//   737 x 0.87 x 37.885707 x 5.222528 = 126865.32; D0 = (1e8 / 126865.32)^(1 / 2.53)
//   = 788.23745^0.395257 = 13.96123 in.; 5 % of it 0.698062 in., 4.9 % 0.684100 in.
// Metric: 7 MPa to 5.5 MPa, 3,000,000 Sm³/d over 80 level km, 15 °C, G 0.6, Z 0.9; the base
// boxes are read as 60 °F and 14.73 psia whatever they hold:
//   P1 = 7 / 0.006894757 + 14.73 = 1015.2642 + 14.73 = 1029.9942 psia;
//   P2 = 5.5 / 0.006894757 + 14.73 = 797.7076 + 14.73 = 812.4376 psia;
//   Q = 3,000,000 / 0.02832784 = 105,902,886 scfd; L = 80 / 1.609344 = 49.709695 mi;
//   Tf = 9/5 x 15 + 32 = 59 °F = 518.67 °R, Tb = 519.67 °R;
//   P1^2 - P2^2 = 1060888.07 - 660054.84 = 400833.23;
//   G^0.961 Tf Le Z = 0.612073 x 518.67 x 49.709695 x 0.9 = 14202.935;
//   (400833.23 / 14202.935)^0.51 = 28.221859^0.51 = 5.492862;
//   737 x 0.87 x 37.885707 x 5.492862 = 133432.25; D0 = (105,902,886 / 133432.25)^(1 / 2.53)
//   = 793.68284^0.395257 = 13.99927 in. = 355.5816 mm; 5 % of it 17.7791 mm, 4.9 % 17.4235 mm.
DiameterCase diameterCase(UnitSystem units)
{
    if (units == UnitSystem::Metric)
        return {{"15", "101.325", "15", "0.6", "0.9", "", "7", "3000000", "5.5", "80", "0", "0"}, 13.99927};
    return {{"60", "14.73", "60", "0.6", "0.9", "", "1000", "100000", "800", "50", "0", "0"}, 13.96123};
}

// The transmission factor at a roughness of 4.9 % of the bore it is taken at, by the equation:
// A.G.A.'s 4 log10(3.7 D / k) = 4 log10(3.7 / 0.049) = 4 log10 75.510204 = 4 x 1.878006
// = 7.512023; the fully rough Colebrook-White factor of the Colebrook-White and fundamental
// equations 2 (1.14 + 2 log10(D / k)) = 2 (1.14 + 2 log10 20.408163) = 2 (1.14 + 2 x 1.309804)
// = 7.519216.
std::optional<double> factorAtFourPointNinePercent(const QString &formId)
{
    if (formId.startsWith(QLatin1String("frmAGA")))
        return 7.512023;
    if (formId.startsWith(QLatin1String("frmCW")) || formId.startsWith(QLatin1String("frmFM")))
        return 7.519216;
    return std::nullopt;
}

} // namespace

class TestMeaningFloors : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerAllCalculators(); }

    // An impact factor below 1 lowers the design load: the unsafe side. A caption's "typically
    // 1.0 - 1.5" or "2.0 or Higher" is practice, not a bound: 1.0 computes.
    void raisingFactors_data()
    {
        addRows([](const BoxSpec &b) { return ofKind(b, K::RaisingFactor); });
    }
    void raisingFactors()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(int, row);
        judgeRow(formId, units, row, {QStringLiteral("0.5"), QStringLiteral("0.99")}, {QStringLiteral("1.0"), QStringLiteral("1.5")});
    }

    // Spangler's constant runs 0.110 to 0.083 over bedding angles of 0 to 180 degrees.
    void beddingConstants_data()
    {
        addRows([](const BoxSpec &b) { return ofKind(b, K::BeddingConstant); });
    }
    void beddingConstants()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(int, row);
        judgeRow(formId, units, row, {QStringLiteral("0.04"), QStringLiteral("0.2"), QStringLiteral("5")},
                 {QStringLiteral("0.083"), QStringLiteral("0.1"), QStringLiteral("0.110")});
    }

    // The lower pressure over the higher: a choked flow's 0.55 and the 1.0 of no drop compute.
    void pressureRatios_data()
    {
        addRows([](const BoxSpec &b) { return ofKind(b, K::PressureRatio); });
    }
    void pressureRatios()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(int, row);
        judgeRow(formId, units, row, {QStringLiteral("0"), QStringLiteral("1.01")}, {QStringLiteral("0.55"), QStringLiteral("1.0")});
    }

    // No bed holds half an anode, no blowdown two and a half stacks.
    void typedCounts_data()
    {
        addRows([](const BoxSpec &b) { return ofKind(b, K::Count); });
    }
    void typedCounts()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(int, row);
        judgeRow(formId, units, row, {QStringLiteral("2.5"), QStringLiteral("0.5")}, {QStringLiteral("1"), QStringLiteral("2")});
    }

    // A row a formula divides by: zero is refused by the check, which names the box, and the
    // sound value computes.
    void divisors_data()
    {
        addRows([](const BoxSpec &b) { return !b.checkedAs.divisorBecause.trimmed().isEmpty(); });
    }
    void divisors()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(int, row);
        if (formId.isEmpty())
            QFAIL("no row of the registry has the meaning tested");
        const Domain d = [&] {
            for (const CalculatorSpec *s : CalculatorRegistry::instance().specs())
                if (s->formId == formId)
                    return s->box(row)->effectiveDomain();
            return Domain{};
        }();
        QVERIFY(!d.admits(0, units == QLatin1String("Metric") ? UnitSystem::Metric : UnitSystem::English));
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        const QString sound = soundInputs(w, w->calculationUnits()).value(row);
        judgeRow(formId, units, row, {QStringLiteral("0")}, {sound});
    }

    // The windows where the rules were seen broken, and the values beside them that must go on
    // computing; an expected result worked by hand.
    void seenInTheWindows_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QStringList>("typed");
        // Empty: computes, and the results shown hold these "row=text"; else the box that takes
        // the focus with the out-of-range message.
        QTest::addColumn<int>("refusedAt");
        QTest::addColumn<QStringList>("expected");
        // 10 ohm at 1000 ohm-cm in soil of 10,000 ohm-cm: 100 ohm, x 1.5 grouping / 3 anodes = 50.
        QTest::newRow("ground bed: 3 anodes") << "frmImpressedAnode" << QStringList{"0=10", "1=10000", "2=1.5", "3=3"} << -1
                                              << QStringList{"4=50.00"};
        QTest::newRow("ground bed: 2.5 anodes") << "frmImpressedAnode" << QStringList{"0=10", "1=10000", "2=1.5", "3=2.5"}
                                                << 3 << QStringList{};
        QTest::newRow("ground bed: grouping 0.2") << "frmImpressedAnode" << QStringList{"0=10", "1=10000", "2=0.2", "3=3"}
                                                  << 2 << QStringList{};
        // 0.00521 x 1000 / (3 x 7) = 0.248095; ln 112 - 1 = 3.718499; 2 x 7 / 15 x ln(0.655 x 3)
        // = 0.933333 x 0.675492 = 0.630459; R = 0.248095 x 4.348958 = 1.078956.
        QTest::newRow("anodes in parallel: 3") << "frmMultipleVerticalAnode" << QStringList{"0=1000", "1=7", "2=0.5", "3=3", "4=15"}
                                               << -1 << QStringList{"5=1.08"};
        QTest::newRow("anodes in parallel: 2.5") << "frmMultipleVerticalAnode"
                                                 << QStringList{"0=1000", "1=7", "2=0.5", "3=2.5", "4=15"} << 3 << QStringList{};
        // N = I / (V / R): no voltage drives no anode, no resistance takes all the current.
        QTest::newRow("required anodes: voltage 0") << "frmReqNrAnodes" << QStringList{"0=0", "1=2", "2=12"} << 0 << QStringList{};
        QTest::newRow("required anodes: resistance 0") << "frmReqNrAnodes" << QStringList{"0=10", "1=0", "2=12"} << 1
                                                       << QStringList{};
        // A computed count stays fractional: N = 12 / (10 / 2) = 2.4.
        QTest::newRow("required anodes: 2.4") << "frmReqNrAnodes" << QStringList{"0=10", "1=2", "2=12"} << -1
                                              << QStringList{"3=2.40"};
        QTest::newRow("cell current: resistance 0") << "frmRateOfElectricalCurrent" << QStringList{"0=-0.2", "1=-0.5", "2=0"} << 2
                                                    << QStringList{};
        QTest::newRow("anode weight: resistivity 0") << "frmEstimatedLife"
                                                     << QStringList{"0=12", "1=3", "2=-0.85", "3=-1.55", "4=0"} << 4
                                                     << QStringList{};
        // A point source divides by its distance, not its length: 0.0052 x 10 A x 1000 ohm-cm / 50 ft.
        QTest::newRow("Rudenberg: length 0") << "frmRudenberg" << QStringList{"0=10", "1=1000", "2=0", "3=50"} << -1
                                             << QStringList{"4=1.04"};
        QTest::newRow("Rudenberg: distance 0") << "frmRudenberg" << QStringList{"0=10", "1=1000", "2=10", "3=0"} << 3
                                               << QStringList{};
        // X runs from the drain point: behind it the method's cosh (L - X) holds no more.
        QTest::newRow("attenuation: X -5") << "frmCPAttenuation"
                                           << QStringList{"0=12.75", "1=0.25", "2=5000", "4=10000", "5=-1", "6=-5"} << 6
                                           << QStringList{};
        // At the drain point the potential is the drain's: cosh(aL) / cosh(aL) x -1 V.
        QTest::newRow("attenuation: X 0") << "frmCPAttenuation"
                                          << QStringList{"0=12.75", "1=0.25", "2=5000", "4=10000", "5=-1", "6=0"} << -1
                                          << QStringList{"11=-1.000"};
        QTest::newRow("attenuation: coating 0") << "frmCPAttenuation"
                                                << QStringList{"0=12.75", "1=0.25", "2=5000", "4=0", "5=-1", "6=0"} << 4
                                                << QStringList{};
    }
    void seenInTheWindows()
    {
        QFETCH(QString, formId);
        QFETCH(QStringList, typed);
        QFETCH(int, refusedAt);
        QFETCH(QStringList, expected);
        TestProgram program;
        CalculatorWindow *w = showCalculator(formId);
        QVERIFY(w);
        for (const QString &pair : typed) {
            QLineEdit *e = w->box(pair.section(QLatin1Char('='), 0, 0).toInt());
            e->setFocus();
            e->selectAll();
            QTest::keyClicks(e, pair.section(QLatin1Char('='), 1));
        }
        program.messages.clear();
        w->calculateButton()->setFocus();
        w->calculateButton()->click();
        if (refusedAt >= 0) {
            QCOMPARE(program.messages.lastText(), outOfRange);
            QCOMPARE(w->focusWidget(), static_cast<QWidget *>(w->box(refusedAt)));
            for (int r : w->spec().resultBoxes)
                QCOMPARE(w->box(r)->text(), QString());
            return;
        }
        QCOMPARE(program.messages.lastText(), QString());
        QCOMPARE(program.messages.beeps, 0);
        for (const QString &pair : expected)
            QCOMPARE(w->box(pair.section(QLatin1Char('='), 0, 0).toInt())->text(), pair.section(QLatin1Char('='), 1));
    }

    // A pipe's roughness lies below the Moody chart's highest curve, 5 % of the bore its
    // transmission factor is taken at: the bore typed, or in a window that finds the bore the
    // first estimate. In every window of the registry whose row plays the roughness: 5 %
    // and more is refused with the out-of-range message, no result and the focus in the
    // roughness box; 4.9 % computes, with the factor the equation gives there; and so do
    // steel's 0.0018 in. (0.045 mm) and cast iron's 0.0102 in. (0.26 mm).
    void roughnessOnTheMoodyChart_data()
    {
        addRows([](const BoxSpec &b) { return b.quantity.agreesAs() == Quantity::Role::Roughness; });
    }
    void roughnessOnTheMoodyChart()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        QFETCH(int, row);
        if (formId.isEmpty())
            QFAIL("no row of the registry plays the roughness");
        using R = Quantity::Role;
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        QVERIFY(w);
        const UnitSystem system = w->calculationUnits();
        const BoxSpec *roughness = w->spec().box(row);
        // The bore of the roughness's pipe: typed (the bore, else the outside diameter), or found.
        const BoxSpec *typedBore = nullptr;
        const BoxSpec *foundBore = nullptr;
        for (const BoxSpec &b : w->spec().boxes) {
            if (b.checkedAs.pipe != roughness->checkedAs.pipe)
                continue;
            const R role = b.quantity.agreesAs();
            if (b.result && role == R::InsideDiameter)
                foundBore = &b;
            else if (!b.result && (role == R::InsideDiameter || (role == R::OutsideDiameter && !typedBore)))
                typedBore = &b;
        }
        QHash<int, QString> typed = soundInputs(w, system);
        double low = 0, high = 0; // the bore the factor is taken at, in inches, within what is known of it
        if (typedBore) {
            const double boreTyped = ParseNumber(typed.value(typedBore->index)).value_or(0);
            low = high = inPipeUnit(typedBore->quantity, typedBore->quantity.working(boreTyped, system));
        } else if (foundBore) {
            // The transmission family's layout: the pressures and the flow in boxes 6 to 8.
            const QStringList ids{"upstreamPressure", "flowRate", "downstreamPressure"};
            for (int i = 0; i < 3; ++i)
                if (!w->spec().box(6 + i) || w->spec().box(6 + i)->id != ids[i])
                    QFAIL("a window that finds its bore with no case derived for it here");
            const DiameterCase d = diameterCase(system);
            for (int i = 0; i < d.boxes.size(); ++i)
                typed.insert(i, d.boxes[i]);
            low = d.estimateIn - 0.000005;
            high = d.estimateIn + 0.000005;
        } else {
            QFAIL("a roughness with no bore to be judged against");
        }
        QVERIFY(low > 0);
        pickWhereNone(w);
        const auto press = [&](const QString &text) {
            typed.insert(row, text);
            typeSoundByKeys(w, typed);
            program.messages.clear();
            w->calculateButton()->setFocus();
            w->calculateButton()->click();
        };
        const auto computed = [&] {
            return program.messages.lastText().isEmpty()
                   && anyShown(resultTexts(w, Press{nullptr, {}, w->spec().resultBoxes}));
        };
        QStringList faults;
        // 5 % of the bore (of the estimate's upper end, where it is found), 5.01 %, a tenth, the
        // whole bore; and the values the windows took: 20 and 30 in., 500 mm.
        QStringList refused;
        for (double share : {0.05, 0.0501, 0.1, 1.0})
            refused << inchesTyped(*roughness, share * high, system);
        refused << (system == UnitSystem::Metric ? QStringList{"500"} : QStringList{"20", "30"});
        for (const QString &v : std::as_const(refused)) {
            press(v);
            if (program.messages.lastText() != outOfRange)
                faults << QStringLiteral("%1: \"%2\" where it is refused").arg(v, program.messages.lastText());
            if (anyShown(resultTexts(w, Press{nullptr, {}, w->spec().resultBoxes})))
                faults << QStringLiteral("%1: results beside the refusal").arg(v);
            if (w->focusWidget() != w->box(row))
                faults << QStringLiteral("%1: the focus in %2, not in the roughness box")
                              .arg(v, w->focusWidget() ? w->focusWidget()->objectName() : QString());
        }
        // 4.9 % of the bore (of the estimate's lower end) computes, with the factor its
        // equation gives at that share of the bore, whichever the unknown.
        const QString justUnder = inchesTyped(*roughness, 0.049 * low, system);
        press(justUnder);
        if (!computed())
            faults << QStringLiteral("%1 (4.9 %): \"%2\" where it computes").arg(justUnder, program.messages.lastText());
        const std::optional<double> factor = factorAtFourPointNinePercent(formId);
        const BoxSpec *factorRow = w->spec().row(QStringLiteral("transmissionFactor"));
        if (!factor || !factorRow)
            faults << QStringLiteral("no factor derived for the window at 4.9 %");
        else if (const QString shown = w->box(factorRow->index)->text(),
                 expected = FormatMask(*factor, factorRow->resultMask(system));
                 shown != expected)
            faults << QStringLiteral("%1 (4.9 %): factor %2, not %3").arg(justUnder, shown, expected);
        // Steel and cast iron, as the material list writes them.
        const QStringList practice =
            system == UnitSystem::Metric ? QStringList{"0.045", "0.26"} : QStringList{"0.0018", "0.0102"};
        for (const QString &v : practice) {
            press(v);
            if (!computed())
                faults << QStringLiteral("%1: \"%2\" where it computes").arg(v, program.messages.lastText());
        }
        QVERIFY2(faults.isEmpty(), qPrintable(QLatin1Char('\n') + faults.join(QLatin1Char('\n'))));
    }

    // The soil's shear modulus G = rho Vs^2 / 10 (rho = 110 / 1728 / 386.4 = 1.647448e-4) drives
    // the surface load and the impact pressure: a soil that carries no shear wave gives none of
    // them. A velocity of zero (or a denormal 1e-320, which is no measurable one) lies outside
    // its domain: the message, no result, the focus in the velocity box. 1e-160 in./sec lies
    // inside it, but its square underflows: 1.647448e-4 x 1e-160 x 1e-160 = 1.6e-324 rounds to
    // a zero modulus, a result that cannot be: the message and no result. The worked example's
    // 10,000 in./sec gives G 1,647, P 6,796,857 lb and 1,670 psi (calc/steel/buoyancy_formulas.h);
    // G goes as Vs^2 and P and the impact pressure as Vs (the root of G): at 12,000 in./sec
    // G = 1,647.448 x 1.44 = 2,372.33, P = 6,796,857 x 1.2 = 8,156,228, 1,670.22 x 1.2 = 2,004.26
    // psi; at 2,000 in./sec G = 1,647.448 x 0.04 = 65.90, P = 6,796,857 x 0.2 = 1,359,371,
    // 1,670.22 x 0.2 = 334.04 psi.
    void shearWaveVelocity_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("velocity");
        // Empty: refused; else the modulus, the load and the impact pressure as shown.
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("zero") << "English" << "0" << QStringList{};
        QTest::newRow("1e-320") << "English" << "1e-320" << QStringList{};
        QTest::newRow("1e-160, a modulus that underflows") << "English" << "1e-160" << QStringList{};
        QTest::newRow("12,000") << "English" << "12000" << QStringList{"2,372", "8,156,228", "2,004"};
        QTest::newRow("2,000") << "English" << "2000" << QStringList{"66", "1,359,371", "334"};
        QTest::newRow("zero mm/sec") << "Metric" << "0" << QStringList{};
        QTest::newRow("1e-320 mm/sec") << "Metric" << "1e-320" << QStringList{};
        QTest::newRow("1e-160 mm/sec") << "Metric" << "1e-160" << QStringList{};
    }
    void shearWaveVelocity()
    {
        QFETCH(QString, units);
        QFETCH(QString, velocity);
        QFETCH(QStringList, shown);
        constexpr int Velocity = 5;
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(QStringLiteral("frmSurfaceImpactLoad"));
        QVERIFY(w);
        QLineEdit *e = w->box(Velocity);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, velocity);
        program.messages.clear();
        w->calculateButton()->setFocus();
        w->calculateButton()->click();
        if (shown.isEmpty()) {
            QCOMPARE(program.messages.lastText(), outOfRange);
            for (int r : w->spec().resultBoxes)
                QCOMPARE(w->box(r)->text(), QString());
            // A value outside its domain names its box; a modulus that underflows is a result
            // that cannot be, blamed on the box last edited: the velocity either way.
            QCOMPARE(w->focusWidget(), static_cast<QWidget *>(e));
            return;
        }
        QCOMPARE(program.messages.lastText(), QString());
        QCOMPARE(QStringList({w->box(7)->text(), w->box(8)->text(), w->box(10)->text()}), shown);
    }

    // The small hole's critical pressure ratio is the line's pressure over the critical one: a
    // result at or below 1 is one the physics cannot give, so its row says so.
    void criticalPressureRatioAboveOne()
    {
        const CalculatorSpec *s = nullptr;
        for (const CalculatorSpec *c : CalculatorRegistry::instance().specs())
            if (c->formId == QLatin1String("frmAccidentalSmallHole"))
                s = c;
        QVERIFY(s);
        const BoxSpec *b = s->row(QStringLiteral("criticalRatio"));
        QVERIFY(b && b->result);
        const Domain d = b->effectiveDomain();
        // ((k + 1) / 2)^(k / (k - 1)) at k = 1.27: 1.135^4.7037 = 1.81; no drop at all is 1.
        QVERIFY(d.admits(1.81, UnitSystem::English));
        QVERIFY(!d.admits(1.0, UnitSystem::English));
        QVERIFY(!d.admits(0.55, UnitSystem::English));
        // The window's sound inputs show one above 1.
        TestProgram program;
        CalculatorWindow *w = showCalculator(s->formId);
        pickWhereNone(w);
        typeSoundByKeys(w, soundInputs(w, UnitSystem::English));
        program.messages.clear();
        w->calculateButton()->click();
        QCOMPARE(program.messages.lastText(), QString());
        const std::optional<double> shown = ParseNumber(w->box(b->index)->text());
        QVERIFY2(shown && *shown > 1, qPrintable(w->box(b->index)->text()));
    }
};

PLEXOR_TEST(TestMeaningFloors)
#include "tst_meaning_floors.moc"
