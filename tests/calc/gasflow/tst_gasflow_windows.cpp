#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "framework/calculator_window.h"
#include "tests/calc/gasflow/gasflow_cases.h"
#include "tests/support/junk_input.h"
#include "tests/support/test_program.h"
#include "tests/support/window_driver.h"

// What every gas-flow window does alike, keyed by window: one body per behaviour, a row per
// window and units system.
namespace {

// A sound case of the window in the units system: the boxes from Text1(0) as typed, and the
// efficiency box of the fundamental-equation windows.
struct SoundCase {
    QStringList boxes;
    QString efficiency;
};

// The worked example of a short window (IGT, Mueller, Pittsburgh, Spitzglass): inputs of
// Text1(0) to Text1(4) and the result as the box shows it.
struct ShortExample {
    QStringList inputs;
    QString result;
};

ShortExample shortExample(const QString &formId, const QString &units)
{
    if (igtCases::windows.contains(formId)) {
        const auto e = igtCases::workedExample(formId, units);
        return {e.inputs, e.result};
    }
    if (muellerCases::windows.contains(formId)) {
        const auto e = muellerCases::workedExample(formId, units);
        return {e.inputs, e.result};
    }
    const auto e = pittsburghCases::workedExample(formId, units);
    return {e.inputs, e.result};
}

SoundCase soundCase(const QString &formId, const QString &units)
{
    if (cwCases::forms.contains(formId))
        return {cwCases::baseCase(formId, units), {}};
    if (fundamentalCases::forms.contains(formId))
        return {fundamentalCases::baseCase(formId, units), QStringLiteral("0.98")};
    if (panhandleCases::forms.contains(formId))
        return {panhandleCases::baseCase(formId, units), {}};
    return {shortExample(formId, units).inputs, {}};
}

const QStringList shortWindows = igtCases::windows + muellerCases::windows + pittsburghCases::windows;

} // namespace

class TestGasFlowWindows : public QObject {
    Q_OBJECT
private slots:
    // Every input box against junk, blanks, huge, zero and negative values: the beep of the
    // numeric check, the out-of-range message or results that are numbers; never a crash,
    // "inf" or "nan", nor old results beside a failed calculation.
    void badInput_data()
    {
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QString>("units");
        const QStringList windows = cwCases::forms + fundamentalCases::forms + panhandleCases::forms
                                    + igtCases::windows + muellerCases::windows + pittsburghCases::windows;
        for (const QString &formId : windows)
            for (const char *units : {"English", "Metric"})
                QTest::newRow(qPrintable(formId + QLatin1Char(' ') + QLatin1String(units))) << formId << QString(units);
    }
    void badInput()
    {
        QFETCH(QString, formId);
        QFETCH(QString, units);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        const SoundCase sound = soundCase(formId, units);
        const auto typeSound = [&] {
            typeInto(w, sound.boxes);
            if (!sound.efficiency.isEmpty())
                w->findChild<QLineEdit *>(QStringLiteral("Text2"))->setText(sound.efficiency);
        };
        checkJunkInEveryBox(w, program.messages, typeSound, w->spec().inputOrder, w->spec().resultBoxes);
    }
    // The short windows' worked examples as the result box shows them, and the edge cases
    // of each equation; the inputs stay as typed, no message, no beep.
    void shortWorkedExamples_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("result");
        for (const char *units : {"English", "Metric"})
            for (const QString &formId : shortWindows) {
                const ShortExample e = shortExample(formId, QLatin1String(units));
                QTest::newRow(qPrintable(formId + QLatin1Char(' ') + QLatin1String(units)))
                    << units << formId << e.inputs << e.result;
            }
        // IGT
        // The pressure forms are not exact inverses of the diameter form.
        QTest::newRow("IGT upstream from the solved diameter") << "English" << "frmIGTP1"
                                                           << QStringList{"50", "50", "3.589437", "0.6", "5000"} << "60.00";
        QTest::newRow("IGT downstream from the solved diameter") << "English" << "frmIGTP2"
                                                             << QStringList{"60", "50", "3.589437", "0.6", "5000"} << "50.00";
        // The diameter masks print no digit before the point.
        QTest::newRow("IGT no flow") << "English" << "frmIGTD" << QStringList{"60", "0", "50", "0.6", "5000"} << ".00";
        QTest::newRow("IGT no flow metric") << "Metric" << "frmIGTD" << QStringList{"400", "0", "350", "0.6", "2000"} << ".0";
        // Below atmospheric pressure the result is shown with its sign.
        QTest::newRow("IGT downstream below atmospheric") << "English" << "frmIGTP2"
                                                      << QStringList{"0", "1", "2", "0.6", "5000"} << "-0.70";
        // Grouped input as the flow window prints it.
        QTest::newRow("IGT grouped flow input") << "Metric" << "frmIGTD" << QStringList{"400", "1,500", "350", "0.6", "2,000"}
                                            << "105.6";
        // Mueller
        // Below atmospheric, or below the downstream gauge's zero: shown with the sign.
        QTest::newRow("Mueller HP2 at 264 MCFH") << "English" << "frmMuellerHP2"
                                         << QStringList{"100", "264", "4.026", "0.60", "5280"} << "-10.99";
        QTest::newRow("Mueller LP2 from 60 in.H2O") << "English" << "frmMuellerLP2" << QStringList{"60", "10", "3", "0.60", "2000"}
                                            << "-2.05";
        // The diameter mask prints no digit before the point.
        QTest::newRow("Mueller LPD for a tiny flow") << "English" << "frmMuellerLPD"
                                             << QStringList{"7", "0.01", "6", "0.60", "500"} << ".42";
        // No flow needs no pipe: D = 0^0.367 = 0.
        QTest::newRow("Mueller LPD for no flow") << "English" << "frmMuellerLPD" << QStringList{"7", "0", "6", "0.60", "500"}
                                         << ".00";
        // Equal pressures move no gas.
        QTest::newRow("Mueller HPQ at equal pressures") << "English" << "frmMuellerHPQ"
                                                << QStringList{"100", "100", "4.026", "0.60", "5280"} << "0.0";
        // Grouped input as the flow window prints it.
        QTest::newRow("Mueller grouped flow input") << "Metric" << "frmMuellerHPD"
                                            << QStringList{"700", "4,098.5", "550", "0.60", "1,600"} << "102.3";
        // Pittsburgh and Spitzglass
        // No flow or no length: no drop, the upstream pressure is the downstream one.
        QTest::newRow("Spitzglass upstream, no flow") << "English" << "frmSpitzglassP1"
                                                      << QStringList{"2", "0", "4", "0.6", "1000"} << "2.00";
        QTest::newRow("Spitzglass upstream, no length") << "English" << "frmSpitzglassP1"
                                                        << QStringList{"2", "30", "4", "0.6", "0"} << "2.00";
        QTest::newRow("Spitzglass flow, equal pressures") << "English" << "frmSpitzglassQ"
                                                          << QStringList{"5", "5", "4", "0.6", "1000"} << "0.0";
        // The diameter masks print no digit before the point.
        QTest::newRow("Pittsburgh diameter, no flow") << "English" << "frmPittsburghD"
                                                      << QStringList{"50", "0", "40", "0.6", "1000"} << ".00";
        // The gravity takes no part: a gravity of 5 gives the result of 0.6.
        QTest::newRow("Pittsburgh upstream, gravity 5")
            << "English" << "frmPittsburghP1" << QStringList{"40", "100", "4.25", "5", "1000"} << "50.03";
    }
    void shortWorkedExamples()
    {
        QFETCH(QString, units);
        QFETCH(QString, formId);
        QFETCH(QStringList, inputs);
        QFETCH(QString, result);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        typeInto(w, inputs);
        w->calculateButton()->click();
        QCOMPARE(w->box(12)->text(), result);
        QVERIFY(program.messages.messages.isEmpty());
        QCOMPARE(program.messages.beeps, 0);
        QCOMPARE(boxTexts(w, 0, 4), inputs); // inputs stay as typed
    }

    // Every fault of a short window, the silent ones of the equations included, empties the
    // result and says so under one title (the earlier result would pass for the answer to
    // the new inputs).
    void shortFaults_data()
    {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("formId");
        QTest::addColumn<QStringList>("inputs");
        // IGT
        QTest::newRow("IGT downstream above upstream") << "English" << "frmIGTD" << QStringList{"50", "50", "60", "0.6", "5000"};
        QTest::newRow("IGT equal pressures") << "English" << "frmIGTD" << QStringList{"60", "50", "60", "0.6", "5000"};
        QTest::newRow("IGT zero length, diameter") << "Metric" << "frmIGTD" << QStringList{"400", "1500", "350", "0.6", "0"};
        QTest::newRow("IGT zero length, flow") << "English" << "frmIGTQ" << QStringList{"60", "50", "4.026", "0.6", "0"};
        QTest::newRow("IGT zero gravity, flow") << "English" << "frmIGTQ" << QStringList{"60", "50", "4.026", "0", "5000"};
        QTest::newRow("IGT zero diameter, upstream") << "English" << "frmIGTP1" << QStringList{"50", "50", "0", "0.6", "5000"};
        QTest::newRow("IGT zero diameter, downstream") << "Metric" << "frmIGTP2" << QStringList{"400", "1500", "0", "0.6", "2000"};
        QTest::newRow("IGT flow too large for the upstream pressure") << "English" << "frmIGTP2"
                                                                  << QStringList{"5", "500", "2", "0.6", "5000"};
        QTest::newRow("IGT negative flow") << "English" << "frmIGTP1" << QStringList{"50", "-50", "4.026", "0.6", "5000"};
        QTest::newRow("IGT negative length") << "English" << "frmIGTQ" << QStringList{"60", "50", "4.026", "0.6", "-5000"};
        // An absolute pressure below zero: -101.6 kPa gauge is under -14.73 psig.
        QTest::newRow("IGT pressure below vacuum") << "Metric" << "frmIGTQ" << QStringList{"400", "-101.6", "100", "0.6", "2000"};
        QTest::newRow("IGT huge flow") << "English" << "frmIGTD" << QStringList{"60", "1e308", "50", "0.6", "5000"};
        // Mueller
        QTest::newRow("Mueller HPD equal pressures") << "English" << "frmMuellerHPD"
                                             << QStringList{"100", "136.8", "100", "0.60", "5280"};
        QTest::newRow("Mueller LPD equal pressures") << "English" << "frmMuellerLPD" << QStringList{"10", "500", "10", "0.60", "1000"};
        QTest::newRow("Mueller LPD downstream above upstream") << "English" << "frmMuellerLPD"
                                                       << QStringList{"9", "500", "10", "0.60", "1000"};
        QTest::newRow("Mueller HPQ zero length") << "English" << "frmMuellerHPQ" << QStringList{"100", "80", "4.026", "0.60", "0"};
        QTest::newRow("Mueller HPD zero length metric") << "Metric" << "frmMuellerHPD"
                                                << QStringList{"700", "4098.5", "550", "0.60", "0"};
        QTest::newRow("Mueller HP1 zero diameter") << "English" << "frmMuellerHP1" << QStringList{"80", "136.8", "0", "0.60", "5280"};
        QTest::newRow("Mueller LP2 zero diameter metric") << "Metric" << "frmMuellerLP2" << QStringList{"2.5", "40", "0", "0.60", "150"};
        QTest::newRow("Mueller LPQ zero gravity") << "English" << "frmMuellerLPQ" << QStringList{"10", "9", "26.03", "0", "1000"};
        QTest::newRow("Mueller HP2 at 264.2 MCFH") << "English" << "frmMuellerHP2"
                                           << QStringList{"100", "264.2", "4.026", "0.60", "5280"};
        QTest::newRow("Mueller HPQ downstream above upstream") << "English" << "frmMuellerHPQ"
                                                       << QStringList{"80", "100", "4.026", "0.60", "5280"};
        QTest::newRow("Mueller LP1 negative flow") << "English" << "frmMuellerLP1" << QStringList{"5", "-10", "3", "0.60", "2000"};
        // -102 kPa gauge is below the vacuum (-101.56 kPa); -409 in.H2O likewise.
        QTest::newRow("Mueller HPQ pressure below vacuum") << "Metric" << "frmMuellerHPQ"
                                                   << QStringList{"700", "-102", "102.3", "0.60", "1600"};
        QTest::newRow("Mueller LP1 pressure below vacuum") << "English" << "frmMuellerLP1"
                                                   << QStringList{"-409", "10", "3", "0.60", "2000"};
        QTest::newRow("Mueller HPD huge flow") << "English" << "frmMuellerHPD" << QStringList{"100", "1e308", "80", "0.60", "5280"};
        QTest::newRow("Mueller LPQ huge diameter") << "Metric" << "frmMuellerLPQ" << QStringList{"2.5", "1.57", "1e308", "0.60", "150"};
        // The low-pressure upstream form adds the drop to the downstream pressure: 1e308 in.H2O
        // plus a drop of a few inches is still 1e308, a pressure no box can show.
        QTest::newRow("Mueller LP1 absurd downstream pressure") << "English" << "frmMuellerLP1"
                                                        << QStringList{"1e308", "10", "3", "0.60", "2000"};
        QTest::newRow("Mueller HPQ negative diameter") << "English" << "frmMuellerHPQ" << QStringList{"100", "80", "-4.026", "0.60", "5280"};
        QTest::newRow("Mueller LPD negative gravity") << "English" << "frmMuellerLPD" << QStringList{"10", "500", "9", "-0.6", "1000"};
        // Pittsburgh and Spitzglass
        QTest::newRow("Pittsburgh diameter, downstream above upstream") << "English" << "frmPittsburghD" << QStringList{"40", "100", "50", "0.6", "1000"};
        QTest::newRow("Pittsburgh diameter, equal pressures") << "English" << "frmPittsburghD" << QStringList{"50", "100", "50", "0.6", "1000"};
        QTest::newRow("Pittsburgh upstream, zero diameter") << "English" << "frmPittsburghP1" << QStringList{"40", "100", "0", "0.6", "1000"};
        QTest::newRow("Pittsburgh downstream, zero diameter") << "Metric" << "frmPittsburghP2" << QStringList{"350", "2800", "0", "0.6", "300"};
        QTest::newRow("Pittsburgh downstream, flow too large") << "English" << "frmPittsburghP2" << QStringList{"50", "1000", "4.25", "0.6", "1000"};
        QTest::newRow("Pittsburgh flow, no length") << "English" << "frmPittsburghQ" << QStringList{"50", "40", "4.25", "0.6", "0"};
        QTest::newRow("Pittsburgh flow, reversed pressures") << "English" << "frmPittsburghQ" << QStringList{"40", "50", "4.25", "0.6", "1000"};
        QTest::newRow("Pittsburgh downstream, negative length") << "English" << "frmPittsburghP2" << QStringList{"50", "100", "4.25", "0.6", "-1000"};
        // No gas has a gravity of zero or less, and no flow is negative, though the equations
        // take no gravity and only the square of the flow.
        for (const char *g : {"0", "-1"})
            QTest::newRow(qPrintable(QStringLiteral("Pittsburgh upstream, gravity %1").arg(g)))
                << "English" << "frmPittsburghP1" << QStringList{"40", "100", "4.25", g, "1000"};
        QTest::newRow("Spitzglass downstream, negative flow") << "English" << "frmSpitzglassP2"
                                                              << QStringList{"5", "-20", "4", "0.6", "1000"};
        QTest::newRow("Pittsburgh diameter, negative flow") << "Metric" << "frmPittsburghD"
                                                            << QStringList{"350", "-2800", "275", "0.6", "300"};
        QTest::newRow("Spitzglass upstream, zero diameter") << "English" << "frmSpitzglassP1" << QStringList{"2", "30", "0", "0.6", "1000"};
        QTest::newRow("Spitzglass upstream, large negative length") << "English" << "frmSpitzglassP1" << QStringList{"2", "30", "4", "0.6", "-1000000"};
        QTest::newRow("Spitzglass downstream, zero diameter") << "English" << "frmSpitzglassP2" << QStringList{"5", "20", "0", "0.6", "1000"};
        QTest::newRow("Spitzglass downstream, flow too large") << "English" << "frmSpitzglassP2" << QStringList{"5", "200", "4", "0.6", "1000"};
        QTest::newRow("Spitzglass flow, zero diameter") << "Metric" << "frmSpitzglassQ" << QStringList{"23.13", "14", "0", "0.6", "300"};
        QTest::newRow("Spitzglass flow, no length") << "English" << "frmSpitzglassQ" << QStringList{"5", "4", "4", "0.6", "0"};
        QTest::newRow("Spitzglass flow, huge pressure") << "English" << "frmSpitzglassQ" << QStringList{"1e308", "4", "4", "0.6", "1000"};
    }
    void shortFaults()
    {
        QFETCH(QString, units);
        QFETCH(QString, formId);
        QFETCH(QStringList, inputs);
        TestProgram program(units);
        CalculatorWindow *w = showCalculator(formId);
        const ShortExample e = shortExample(formId, units);
        typeInto(w, e.inputs);
        w->calculateButton()->click();
        QCOMPARE(w->box(12)->text(), e.result);
        typeInto(w, inputs);
        w->calculateButton()->click();
        QCOMPARE(w->box(12)->text(), QString());
        QCOMPARE(program.messages.messages.size(), 1);
        const platform::Message m = program.messages.messages.first();
        QCOMPARE(m.text, QStringLiteral("Input value(s) out of range !"));
        QCOMPARE(m.title, QStringLiteral("Davezora Deduzavo'v Plexor"));
        QCOMPARE(m.icon, platform::Icon::Critical);
        QCOMPARE(boxTexts(w, 0, 4), inputs);
    }
};

QTEST_MAIN(TestGasFlowWindows)
#include "tst_gasflow_windows.moc"
