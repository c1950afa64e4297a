/*
 * Checks the gas-flow calculations with plain numbers and no window: the helper functions for
 * average pressure, slope, velocity, transmission factor and diameter estimate, and the solves for
 * a whole line. Helper tests call the functions directly, while solve tests hand solveTyped a set
 * of formulas, the unknown, the values in box order and the units system. Input that has no answer
 * is expected to end in an exception, not in a number. The tests share no state, so none depends
 * on another having run first.
 */
#include <QtTest>
#include <cmath>

#include "calc/gasflow/aga_flow.h"
#include "calc/gasflow/colebrook_flow.h"
#include "calc/gasflow/fundamental_flow.h"
#include "typed_boxes.h"
#include "calc/gasflow/gasflow_helpers.h"
#include "math/checked.h"

// Makes the type known to Qt's meta-type system, so that addColumn and QFETCH can carry it in a
// data table. The macro has to stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(GasFlowUnknown)
Q_DECLARE_METATYPE(UnitSystem)

namespace {
// Rounds halves away from zero. QCOMPARE on doubles tolerates only a relative difference of about
// 1e-12, so a computed value must be rounded to the decimals of the expected constant first:
// 17.575635 at one decimal becomes 17.6.
double roundTo(double v, int decimals)
{
    const double p = std::pow(10.0, decimals);
    return std::round(v * p) / p;
}
} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table for its
// namesake, which then runs once per row. A failed comparison returns from the slot, so it ends
// that row and the next one still runs.
class TestGasFlowFormulas : public QObject {
    Q_OBJECT
private slots:
    void averagePressure_data()
    {
        QTest::addColumn<double>("p1");
        QTest::addColumn<double>("p2");
        QTest::addColumn<double>("expected");
        // 800 is not above 0.8 x 1000: the two-thirds form with its truncated constant.
        QTest::newRow("boundary takes two-thirds form") << 1000.0 << 800.0 << 903.703695;
        // The two forms do not meet at the boundary: a ten-thousandth more downstream pressure
        // drops the average from 903.70 to (1000 + 800.0001) / 2 = 900.00005.
        QTest::newRow("just above boundary is the mean") << 1000.0 << 800.0001 << 900.00005;
        // 1500 - 500000 / 1500 = 1166.666667; times 0.66666666 that is 777.777770, whereas an
        // exact two thirds would give 777.777778 and fail at six decimals.
        QTest::newRow("truncated constant") << 1000.0 << 500.0 << 777.77777;
        // Derived by hand in gasflow_helpers.h (Menon 2005, ch. 2): 614.73 is below 0.8 x 1014.73.
        QTest::newRow("Menon (2005) average pressure, derived: 1014.73 and 614.73 psia")
            << 1014.73 << 614.73 << 831.095332;
    }
    void averagePressure()
    {
        QFETCH(double, p1);
        QFETCH(double, p2);
        QFETCH(double, expected);
        QCOMPARE(roundTo(AveragePressure(p1, p2), 6), expected);
    }

    void slopedLine()
    {
        // Le = L (e^s - 1) / s would be 0 / 0 on level ground, so a zero slope has to give the
        // length itself. Climbing lengthens the line, 100 x 0.0512711 / 0.05 = 102.5422, and
        // falling shortens it.
        QCOMPARE(EquivalentLength(0, 100), 100.0);
        QCOMPARE(roundTo(EquivalentLength(0.05, 100), 4), 102.5422);
        QCOMPARE(roundTo(EquivalentLength(-0.05, 100), 4), 97.5412);
        // 0.0375 x 0.6 x 1000 / (520 x 0.9) = 22.5 / 468 = 0.0480769.
        QCOMPARE(roundTo(ElevationFactor(0, 1000, 0.6, 0.0375, 520, 0.9), 7), 0.0480769);
        // The unused fourth argument never changes the slope.
        QCOMPARE(ElevationFactor(0, 1000, 0.6, 99, 520, 0.9), ElevationFactor(0, 1000, 0.6, 0.0375, 520, 0.9));
        QCOMPARE(ElevationFactor(10, 10, 0.6, 0.0375, 520, 0.9), 0.0);
        // Menon (2005), ch. 2, derived by hand in gasflow_helpers.h: 500 ft climb over 50 mi.
        const double s = ElevationFactor(0, 500, 0.6, 0.0375, 519.67, 0.9);
        QCOMPARE(roundTo(s, 7), 0.0240537);
        QCOMPARE(roundTo(EquivalentLength(s, 50), 6), 50.606194);
    }

    // The line's elevation terms from one case: the same 500 ft climb over 50 mi, and level ground.
    void lineSlopeOfACase()
    {
        // The upstream elevation is left at its default; the zero slope expected further down,
        // once h2Ft is 0, holds only if that default is 0 as well.
        GasFlowCase c;
        c.h2Ft = 500;
        c.gravity = 0.6;
        c.tfRankine = 519.67;
        c.z = 0.9;
        c.lengthMi = 50;
        const LineSlope climb = LineSlopeOf(c);
        QCOMPARE(roundTo(climb.s, 7), 0.0240537);
        QCOMPARE(roundTo(climb.es, 7), 1.0243454);
        QCOMPARE(roundTo(climb.le, 6), 50.606194);
        c.h2Ft = 0;
        const LineSlope level = LineSlopeOf(c);
        // Compared without rounding: against 0.0 QCOMPARE accepts nothing but zero, so level
        // ground must leave no trace of a slope.
        QCOMPARE(level.s, 0.0);
        QCOMPARE(level.es, 1.0);
        QCOMPARE(level.le, 50.0);
    }

    // V = 0.03125 Q / (D^2 Pavg): the Weymouth example of weymouth_flow.h,
    // 0.03125 x 63,162,400 / (144 x 464.73) = 29.49 ft/s; a line at rest has none.
    void gasVelocity()
    {
        QCOMPARE(roundTo(GasVelocity(63162400, 12, 464.73), 2), 29.49);
        QCOMPARE(GasVelocity(0, 12, 464.73), 0.0);
        QVERIFY_THROWS_EXCEPTION(checked::NumericFault, GasVelocity(1e6, 0, 464.73));
    }

    void roughPipeFactor()
    {
        QCOMPARE(roundTo(RoughPipeTransmissionFactor(12, 0.0018), 6), 17.575635);
        // Roughness ten times the diameter: 2 (1.14 + 2 log10(0.1)) = -1.72, yet the function
        // returns 1.72. The sign is lost, so a positive factor does not prove that the roughness
        // was reasonable.
        QCOMPARE(roundTo(RoughPipeTransmissionFactor(0.1, 1), 6), 1.72);
        // Rough-pipe law (Moody 1944), derived by hand in gasflow_helpers.h: D / k = 10000.
        QCOMPARE(roundTo(RoughPipeTransmissionFactor(12, 0.0012), 6), 18.28);
    }

    // Menon (2005) Panhandle B equation solved for D, derived by hand in gasflow_helpers.h.
    void panhandleBEstimate()
    {
        // The estimate varies with E^(-1 / 2.53): going from 1.0 to 0.87 widens the pipe by (1 /
        // 0.87)^(1 / 2.53) = 1.0566, from 15.51028 to 16.38797 in.
        QCOMPARE(roundTo(PanhandleBDiameterEstimate(150e6, 519.67, 14.73, 1014.73, 814.73, 0, 0.6, 519.67, 50, 0.9, 0.87), 5),
                 16.38797);
        // The efficiency is the caller's: with E 1.0 the same line needs a smaller pipe.
        QCOMPARE(roundTo(PanhandleBDiameterEstimate(150e6, 519.67, 14.73, 1014.73, 814.73, 0, 0.6, 519.67, 50, 0.9, 1.0), 5),
                 15.51028);
    }

    // Each call breaks the arithmetic in its own way: a zero temperature or roughness as divisor,
    // 0 / 0 for two zero pressures, the logarithm of a negative ratio, and e^800, which exceeds
    // the largest double (about e^709).
    void helperFaults()
    {
        QVERIFY_THROWS_EXCEPTION(checked::NumericFault, ElevationFactor(0, 10, 0.6, 0.0375, 0, 1));
        QVERIFY_THROWS_EXCEPTION(checked::NumericFault, AveragePressure(0, 0));
        QVERIFY_THROWS_EXCEPTION(checked::NumericFault, EquivalentLength(800, 10));
        QVERIFY_THROWS_EXCEPTION(checked::NumericFault, RoughPipeTransmissionFactor(-1, 0.0018));
        QVERIFY_THROWS_EXCEPTION(checked::NumericFault, RoughPipeTransmissionFactor(12, 0));
    }

    // The worked examples, rounded as the result boxes round them.
    void agaExamples_data()
    {
        QTest::addColumn<GasFlowUnknown>("unknown");
        QTest::addColumn<UnitSystem>("units");
        // Boxes 0 to 5 hold base temperature, base pressure, flowing temperature, gravity,
        // compressibility and roughness; 9 to 11 hold length, upstream and downstream elevation.
        // Boxes 6 to 8 depend on the unknown: P1, Q, P2 for the diameter; P2, Q, D for the
        // upstream pressure; P1, Q, D for the downstream pressure; P1, P2, D for the flow.
        QTest::addColumn<QList<double>>("boxes");
        QTest::addColumn<QList<double>>("expected"); // solved, factor, velocity
        QTest::addColumn<QList<int>>("decimals");
        using U = GasFlowUnknown;
        const auto E = UnitSystem::English, M = UnitSystem::Metric;
        QTest::newRow("diameter") << U::Diameter << E
            << QList<double>{60, 14.73, 60, 0.6, 0.9, 0.0018, 1000, 100000, 800, 50, 0, 0}
            << QList<double>{14.52, 17.8, 16.2} << QList<int>{2, 1, 1};
        QTest::newRow("diameter uphill") << U::Diameter << E
            << QList<double>{60, 14.73, 60, 0.6, 0.9, 0.0018, 1000, 100000, 800, 50, 0, 100}
            << QList<double>{14.55, 17.8, 16.1} << QList<int>{2, 1, 1};
        // 514.73 psia lies below 0.8 x 1014.73 = 811.78, so the velocity uses the two-thirds
        // average of about 792 psia and comes to 24.9; the plain mean of 764.73 would give 25.7.
        QTest::newRow("diameter two-thirds average") << U::Diameter << E
            << QList<double>{60, 14.73, 60, 0.6, 0.9, 0.0018, 1000, 100000, 500, 50, 0, 0}
            << QList<double>{12.60, 17.6, 24.9} << QList<int>{2, 1, 1};
        // A -1 among the expected values marks a figure the example does not give, and the
        // comparison skips it.
        QTest::newRow("diameter below an inch") << U::Diameter << E
            << QList<double>{60, 14.73, 60, 0.6, 0.9, 0.0018, 100, 10, 90, 1, 0, 0}
            << QList<double>{0.54, -1, -1} << QList<int>{2, 1, 1};
        // Metric rows keep the box order but not the magnitudes: the solved diameter is in
        // millimetres, 369.8 mm being about 14.56 in.
        QTest::newRow("diameter metric") << U::Diameter << M
            << QList<double>{15, 101.325, 15, 0.6, 0.9, 0.0457, 7, 3000000, 5.5, 80, 0, 0}
            << QList<double>{369.8, 17.8, 5.1} << QList<int>{1, 1, 1};
        QTest::newRow("upstream") << U::UpstreamPressure << E
            << QList<double>{60, 14.71, 60, 0.6, 1, 0.0018, 500, 50000, 12, 50, 0, 0}
            << QList<double>{717.03, 17.6, 17.2} << QList<int>{2, 1, 1};
        QTest::newRow("upstream uphill") << U::UpstreamPressure << E
            << QList<double>{60, 14.71, 60, 0.6, 1, 0.0018, 500, 50000, 12, 50, 0, 1000}
            << QList<double>{729.0, -1, -1} << QList<int>{1, 1, 1};
        QTest::newRow("upstream metric") << U::UpstreamPressure << M
            << QList<double>{15, 101.325, 18, 0.6, 1, 0.045, 3.5, 1400000, 300, 80, 0, 0}
            << QList<double>{5.06, 17.6, 5.3} << QList<int>{2, 1, 1};
        QTest::newRow("downstream") << U::DownstreamPressure << E
            << QList<double>{60, 14.71, 60, 0.6, 1, 0.0018, 700, 50000, 12, 50, 0, 0}
            << QList<double>{475.49, 17.6, 17.8} << QList<int>{2, 1, 1};
        QTest::newRow("downstream uphill") << U::DownstreamPressure << E
            << QList<double>{60, 14.71, 60, 0.6, 1, 0.0018, 700, 50000, 12, 50, 0, 1000}
            << QList<double>{459.02, -1, 18.0} << QList<int>{2, 1, 1};
        QTest::newRow("flow") << U::FlowRate << E
            << QList<double>{60, 14.71, 60, 0.6, 1, 0.0018, 1000, 800, 12, 100, 0, 0}
            << QList<double>{41117.76, 17.57, 9.76} << QList<int>{2, 2, 2};
        // Derived by hand in aga_flow.h from the AGA equation (Menon 2005, ch. 2).
        QTest::newRow("Menon (2005) AGA equation, derived: 12 in, 50 mi, 500 ft climb") << U::FlowRate << E
            << QList<double>{60, 14.73, 60, 0.6, 0.9, 0.0012, 1000, 800, 12, 50, 0, 500}
            << QList<double>{61870.58, 18.27, 14.68} << QList<int>{2, 2, 2};
        QTest::newRow("flow metric") << U::FlowRate << M
            << QList<double>{15, 101.325, 18, 0.6, 1, 0.045, 7, 5.5, 300, 160, 0, 0}
            << QList<double>{1168590.32, 17.6, 3.0} << QList<int>{2, 1, 1};
    }
    void agaExamples()
    {
        QFETCH(GasFlowUnknown, unknown);
        QFETCH(UnitSystem, units);
        QFETCH(QList<double>, boxes);
        QFETCH(QList<double>, expected);
        QFETCH(QList<int>, decimals);
        const GasFlowResult d = solveTyped(agaFormulas(), unknown, boxes, units);
        const double got[3] = {d.solved, d.transmissionFactor, d.velocity};
        for (int i = 0; i < 3; ++i) {
            if (expected[i] < 0)
                continue; // not given by the example
            QCOMPARE(roundTo(got[i], decimals[i]), expected[i]);
        }
    }

    // What the diameter window finds for a flow gives that flow back in the flow window.
    void roundTripAcrossUnknowns()
    {
        // Solves the flow between 1000 and 800 psig first, then feeds it back to recover each
        // pressure in turn. The solved value goes into box 7 as it is, so results must come out in
        // the units the boxes are typed in.
        const QList<double> flowCase{60, 14.73, 60, 0.6, 0.9, 0.0018, 1000, 800, 12, 50, 0, 250};
        const double q = solveTyped(agaFormulas(), GasFlowUnknown::FlowRate, flowCase, UnitSystem::English).solved;
        const QList<double> p1Case{60, 14.73, 60, 0.6, 0.9, 0.0018, 800, q, 12, 50, 0, 250};
        const double p1 = solveTyped(agaFormulas(), GasFlowUnknown::UpstreamPressure, p1Case, UnitSystem::English).solved;
        // q stays unrounded on purpose of this tolerance: cutting it to two decimals could shift
        // the pressure by about 3e-5. QCOMPARE would be too strict here, allowing only about 1e-9.
        QVERIFY(std::abs(p1 - 1000) < 1e-6);
        const QList<double> p2Case{60, 14.73, 60, 0.6, 0.9, 0.0018, 1000, q, 12, 50, 0, 250};
        const double p2 = solveTyped(agaFormulas(), GasFlowUnknown::DownstreamPressure, p2Case, UnitSystem::English).solved;
        QVERIFY(std::abs(p2 - 800) < 1e-6);
    }

    void agaFaults_data()
    {
        QTest::addColumn<GasFlowUnknown>("unknown");
        QTest::addColumn<QList<double>>("boxes");
        using U = GasFlowUnknown;
        const QList<double> d{60, 14.73, 60, 0.6, 0.9, 0.0018, 1000, 100000, 800, 50, 0, 0};
        // Takes the list by value, so every row changes one box of an untouched base case.
        auto with = [](QList<double> b, int i, double v) { b[i] = v; return b; };
        QTest::newRow("zero roughness") << U::Diameter << with(d, 5, 0);
        QTest::newRow("zero length") << U::Diameter << with(d, 9, 0);
        // Without a slope, P1^2 - P2^2 is 0 here and negative in the next row, so no diameter can
        // carry the flow.
        QTest::newRow("equal pressures") << U::Diameter << with(d, 8, 1000);
        QTest::newRow("downstream above upstream") << U::Diameter << with(d, 8, 1200);
        QTest::newRow("zero flow") << U::Diameter << with(d, 7, 0);
        QTest::newRow("huge elevation") << U::Diameter << with(d, 11, 1e308);
        // At 700 psig upstream this line loses 714.71^2 - 490.20^2 = 270,514 psia^2, as the
        // "downstream" example shows. From 300 psig only 314.71^2 = 99,042 is available, which
        // leaves a negative square.
        const QList<double> p2{60, 14.71, 60, 0.6, 1, 0.0018, 300, 50000, 12, 50, 0, 0};
        QTest::newRow("flow too large for upstream pressure") << U::DownstreamPressure << p2;
        QTest::newRow("zero diameter") << U::DownstreamPressure << with(p2, 8, 0);
        QTest::newRow("zero compressibility") << U::FlowRate << with(p2, 4, 0);
    }
    void agaFaults()
    {
        QFETCH(GasFlowUnknown, unknown);
        QFETCH(QList<double>, boxes);
        QVERIFY_THROWS_EXCEPTION(checked::NumericFault, solveTyped(agaFormulas(), unknown, boxes, UnitSystem::English));
    }

    // The diameter solves take their factor at the Panhandle B estimate (E 0.87) and judge the
    // roughness against it, before the factor: 5 % of it or more lies above the Moody chart's
    // highest curve. The A.G.A. diameter case starts from an estimate of 13.96123 in. (derived
    // in gasflow_helpers.h with Q 150e6; with Q 1e8 the denominator 126865.324 gives
    // (1e8 / 126865.324)^(1 / 2.53) = 788.2375^0.395257 = 13.96123 in.), whatever the
    // equation or the typed efficiency: 5 % is 0.698062 in., 4.9 % 0.684100 in.
    void roughnessJudgedAtTheEstimate_data()
    {
        QTest::addColumn<int>("equation"); // 0 A.G.A., 1 Colebrook-White, 2 fundamental (E 0.98)
        QTest::addColumn<double>("roughness");
        QTest::addColumn<bool>("refused");
        // At 4.9 % the factor is 4 log10(3.7 / 0.049) = 7.512023 (A.G.A.) or
        // 2 (1.14 + 2 log10(1 / 0.049)) = 7.519216 (Colebrook-White, fundamental).
        for (int e : {0, 1, 2}) {
            const char *name = e == 0 ? "A.G.A." : e == 1 ? "Colebrook-White" : "fundamental";
            QTest::addRow("%s, 4.9 %% of the estimate", name) << e << 0.6841 << false;
            // 5 % of 13.96123 is 0.6980615, so 0.698062 lies just past the limit.
            QTest::addRow("%s, 5 %% of the estimate", name) << e << 0.698062 << true;
            QTest::addRow("%s, 20 in.", name) << e << 20.0 << true;
            // Even here the factor would be positive, 4 log10(3.7 x 13.96123 / 30) = 0.94 for
            // A.G.A., so the logarithm alone would raise no fault; the refusal has to come from
            // the roughness check.
            QTest::addRow("%s, 30 in.", name) << e << 30.0 << true;
            QTest::addRow("%s, steel's 0.0018 in.", name) << e << 0.0018 << false;
        }
    }
    void roughnessJudgedAtTheEstimate()
    {
        QFETCH(int, equation);
        QFETCH(double, roughness);
        QFETCH(bool, refused);
        const TransmissionFormulas &f = equation == 0 ? agaFormulas() : equation == 1 ? colebrookWhiteFormulas()
                                                                                       : fundamentalFormulas();
        const QList<double> d{60, 14.73, 60, 0.6, 0.9, roughness, 1000, 100000, 800, 50, 0, 0};
        // Only the fundamental equation is given an efficiency. The 0.98 must not move the limit,
        // because the estimate keeps its own 0.87.
        const std::optional<double> efficiency = equation == 2 ? std::optional<double>(0.98) : std::nullopt;
        if (refused) {
            QVERIFY_THROWS_EXCEPTION(RoughnessOffMoodyChart,
                                     solveTyped(f, GasFlowUnknown::Diameter, d, UnitSystem::English, efficiency));
            // Leaves before the solve below, which would throw again with nothing there to catch
            // it.
            return;
        }
        const GasFlowResult r = solveTyped(f, GasFlowUnknown::Diameter, d, UnitSystem::English, efficiency);
        QVERIFY(r.solved > 0);
        // Picks out the 4.9 % rows; for steel a positive diameter is enough. Two decimals still
        // tell the equations apart, 7.512023 against 7.519216.
        if (roughness > 0.5)
            QCOMPARE(roundTo(r.transmissionFactor, 2), equation == 0 ? 7.51 : 7.52);
    }
};

QTEST_APPLESS_MAIN(TestGasFlowFormulas)
#include "tst_gasflow_formulas.moc"
