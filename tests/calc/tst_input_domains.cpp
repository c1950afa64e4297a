// Every input of every window inside its physical domain: sound inputs are typed and
// calculated, then one box at a time gets -5, 0, 1e-320 or 1e308, typed key by key as an
// engineer types. A value its row's domain refuses gives a message and no result; a value
// the domain admits gives a message and no result, or results that a mask can show and
// that the physics can give (no negative length, pressure, load or deflection).
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>
#include <cmath>

#include "calc/calculators.h"
#include "framework/calculator_window.h"
#include "framework/number_format.h"
#include "framework/registry.h"
#include "tests/support/registry_rows.h"
#include "tests/support/sound_inputs.h"
#include "tests/support/test_main.h"
#include "tests/support/test_program.h"

namespace {

using namespace sound_inputs;

// Windows that calculate in steps of their own (pages of tables, runs that need a pick first).
const QStringList notCovered{"frmAGA", "frmBlowdownOstrevo", "frmFlumeDesign", "frmReinforcement"};

QStringList resultTexts(CalculatorWindow *w)
{
    QStringList shown;
    for (int r : w->spec().resultBoxes)
        shown << (w->box(r) ? w->box(r)->text() : QString());
    return shown;
}

// What one row's typed value should give, against what the window did. `sound`: the results
// of the sound inputs, which a row the calculation does not read leaves as they were.
QString fault(CalculatorWindow *w, MessageRecorder &messages, int row, const QString &typed, bool admitted,
              const QStringList &sound)
{
    const QStringList shown = resultTexts(w);
    const bool any = std::any_of(shown.begin(), shown.end(), [](const QString &t) { return !t.isEmpty(); });
    const QString where = QStringLiteral("Text1(%1) = %2: ").arg(row).arg(typed);
    const bool outOfRange = messages.lastText() == QLatin1String("Input value(s) out of range !");
    if (messages.beeps > 0 || !messages.messages.isEmpty()) {
        // A method's own message may keep what it found before it (a MAOP beside a failed
        // test check), but never beside an input outside its domain.
        if (any && (outOfRange || !admitted))
            return where + QStringLiteral("a message beside results ") + shown.join(QLatin1Char('|'));
        return {};
    }
    if (shown == sound)
        return {}; // a row the calculation does not read under the picks made
    if (!admitted)
        return where + QStringLiteral("outside its domain, no message, results ") + shown.join(QLatin1Char('|'));
    for (int i = 0; i < shown.size(); ++i) {
        const std::optional<double> v = ParseNumber(shown[i]);
        if (!v)
            continue; // blank (a zero its mask leaves blank), a verdict or a class in words
        const BoxSpec *b = w->spec().box(w->spec().resultBoxes[i]);
        if (!std::isfinite(*v) || std::abs(*v) >= 1e15)
            return where + QStringLiteral("result %1 shows %2").arg(b->index).arg(shown[i]);
        const Domain d = b->effectiveDomain();
        if ((d.kind == Domain::Kind::Positive || d.kind == Domain::Kind::NonNegative) && *v < 0)
            return where + QStringLiteral("result %1 cannot be %2").arg(b->index).arg(shown[i]);
    }
    return {};
}

} // namespace

class TestInputDomains : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerAllCalculators(); }

    // Every input a calculation reads has a domain; only what the physics leaves unlimited
    // (elevations, differences of temperature or pressure, applied stresses, plain numbers
    // such as coordinates and exponents) takes any value.
    void everyInputHasADomain()
    {
        using K = Quantity::Kind;
        const QList<K> unlimited{K::Elevation, K::TemperatureDifference, K::PressureDifference, K::Stress, K::Number};
        // A place along the line, behind the drain point as well as before it; a pit depth the
        // method's own message judges below its gauges' reach.
        const QStringList ownReason{QStringLiteral("frmCPAttenuation 6"), QStringLiteral("frmB31GP 0")};
        QStringList undeclared;
        for (const CalculatorSpec *s : CalculatorRegistry::instance().specs())
            for (int row : s->inputOrder) {
                const BoxSpec *b = s->box(row);
                if (!b || b->result || b->rowKind != RowKind::Value)
                    continue;
                if (b->effectiveDomain().kind == Domain::Kind::Any && !unlimited.contains(b->quantity.kind)
                    && !ownReason.contains(QStringLiteral("%1 %2").arg(s->formId).arg(row)))
                    undeclared << QStringLiteral("%1 Text1(%2) %3").arg(s->formId).arg(row).arg(b->englishCaption);
            }
        QVERIFY2(undeclared.isEmpty(), qPrintable(QLatin1Char('\n') + undeclared.join(QLatin1Char('\n'))));
    }

    void everyInputInsideItsDomain_data() { addEveryCalculatorInBothUnits(); }
    void everyInputInsideItsDomain()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        if (notCovered.contains(formId))
            QSKIP("calculates in steps of its own");
        if (formId == QLatin1String("frmBuoyancyAndConcreteWeights") && units == QLatin1String("Metric"))
            QSKIP("its Metric pipe and weights are typed in units the typical values do not fit");
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        const UnitSystem system = units == QLatin1String("Metric") ? UnitSystem::Metric : UnitSystem::English;
        const QHash<int, QString> sound = soundInputs(w, system);
        typeSound(w, sound);
        program.messages.clear();
        w->calculateButton()->click();
        // A method may say what it found beside its result (a pit's band), never refuse it.
        QVERIFY2(program.messages.lastText() != QLatin1String("Input value(s) out of range !"),
                 qPrintable(QStringList(sound.values()).join(QLatin1Char(' '))));
        QVERIFY2(!w->box(w->spec().resultBoxes.value(0))->text().isEmpty(), "the sound inputs gave no result");
        const QStringList soundResults = resultTexts(w);

        QStringList faults;
        for (int row : w->spec().inputOrder) {
            if (!sound.contains(row))
                continue;
            const BoxSpec *b = w->spec().box(row);
            for (const QString &typed : {QStringLiteral("-5"), QStringLiteral("0"), QStringLiteral("1e-320"),
                                         QStringLiteral("1e308")}) {
                typeSound(w, sound);
                w->calculateButton()->click();
                QLineEdit *e = w->box(row);
                e->setFocus();
                e->selectAll();
                QTest::keyClicks(e, typed);
                program.messages.clear();
                w->calculateButton()->click();
                const Domain d = b->effectiveDomain();
                const int floorRow = system == UnitSystem::Metric ? d.metricFloorRow : d.englishFloorRow;
                const double floorValue = floorRow >= 0 ? ParseNumber(sound.value(floorRow)).value_or(0) : 0;
                const QString f =
                    fault(w, program.messages, row, typed, d.admits(typed.toDouble(), system, floorValue), soundResults);
                if (!f.isEmpty())
                    faults << f;
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(QLatin1Char('\n') + faults.join(QLatin1Char('\n'))));
    }

    // Inputs that contradict each other or pass a bound, and inputs each inside its domain
    // whose results the physics cannot give: the out-of-range message and no result, never
    // the number nor a verdict beside it. Over the typical 12.75 in. pipe of 0.25 in. wall.
    void disagreeingInputsAndImpossibleResults_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QStringList>("changed");
        QTest::newRow("HDD operating stresses: a 30 in. wall") << "frmHDDOperatingStresses" << QStringList{"2=30"};
        QTest::newRow("concrete coating: a 7 in. wall") << "frmBuoyancyAndConcreteCoating" << QStringList{"1=7"};
        QTest::newRow("move pipe: a 7 in. wall") << "frmMovePipe" << QStringList{"2=7"};
        QTest::newRow("flow bending: a 13 in. bore") << "frmBendingStress2" << QStringList{"2=13"};
        QTest::newRow("PE tensile load: DR 0.5") << "frmATL_PE_GasPipe" << QStringList{"1=0.5"};
        QTest::newRow("steel wall: design factor 5") << "frmWallThicknessSteel" << QStringList{"5=5"};
        // The worked example's pressure deflection is 0.0125 x 16.67 / (28,000 / (12 x 10³)) x 100
        // = 8.93 %; an apparent modulus of 100 psi gives 0.0125 x 16.67 / (100 / 12,000) x 100
        // = 2,500 %: the ring has collapsed long before.
        QTest::newRow("PE collapse: ring deflection of 2,500 %") << "frmPE_Collapse" << QStringList{"8=100"};
        // The axial stress at the pull end, 445.09 psi, is over four times a safe pull stress of
        // 100 psi: the tensile reduction, and with it the collapse pressure, would be negative.
        QTest::newRow("PE pull force: safe pull stress 100 psi") << "frmPE_PullForce" << QStringList{"7=100"};
        // A rise of 1e308 ft leaves no pressure at the far end.
        QTest::newRow("Panhandle A: downstream elevation 1e308 ft") << "frmPanhandleAP2" << QStringList{"11=1e308"};
        // An operating pressure of 1e308 psi is out of range, not a MAOP message of 300 digits.
        QTest::newRow("maximum span: operating pressure 1e308") << "frmMaxPipeSpan" << QStringList{"0=1e308"};
    }
    void disagreeingInputsAndImpossibleResults()
    {
        QFETCH(QString, formId);
        QFETCH(QStringList, changed);
        TestProgram program;
        CalculatorWindow *w = showCalculator(formId);
        QHash<int, QString> texts = soundInputs(w, UnitSystem::English);
        typeSound(w, texts);
        w->calculateButton()->click();
        QVERIFY(!resultTexts(w).join(QString()).isEmpty());
        for (const QString &pair : changed)
            w->box(pair.section(QLatin1Char('='), 0, 0).toInt())->setText(pair.section(QLatin1Char('='), 1));
        program.messages.clear();
        w->calculateButton()->click();
        QCOMPARE(program.messages.lastText(), QStringLiteral("Input value(s) out of range !"));
        QCOMPARE(resultTexts(w).join(QString()), QString());
    }
};

PLEXOR_TEST(TestInputDomains)
#include "tst_input_domains.moc"
