#include <QtTest>
#include <array>
#include <cmath>

#include "calc/gasflow/weymouth_flow.h"
#include "calc/gasflow/weymouth_windows.h"
#include "typed_boxes.h"
#include "framework/registry.h"
#include "math/checked.h"
#include "framework/number_format.h"

Q_DECLARE_METATYPE(GasFlowUnknown)
Q_DECLARE_METATYPE(UnitSystem)

namespace {

// What a Weymouth window's boxes hold: 0 to 5 the gas and its base, 9 the length, 10 and 11
// the elevations; the three line quantities a window reads stand in 6 to 8 (laidOut), and
// the solved one is not read.
struct Boxes {
    double baseTemperature = 0;
    double basePressure = 0;
    double flowingTemperature = 0;
    double gravity = 0;
    double compressibility = 0;
    double efficiency = 0;
    double upstreamPressure = 0;
    double downstreamPressure = 0;
    double flowRate = 0;
    double diameter = 0;
    double length = 0;
    double upstreamElevation = 0;
    double downstreamElevation = 0;
};

// The twelve boxes as each window places them: the flow window P1, P2, D in 6 to 8, the
// diameter window P1, Q, P2, the upstream pressure window P2, Q, D, the downstream one P1, Q, D.
QList<double> laidOut(GasFlowUnknown unknown, const Boxes &b)
{
    std::array<double, 3> line{};
    switch (unknown) {
    case GasFlowUnknown::FlowRate: line = {b.upstreamPressure, b.downstreamPressure, b.diameter}; break;
    case GasFlowUnknown::Diameter: line = {b.upstreamPressure, b.flowRate, b.downstreamPressure}; break;
    case GasFlowUnknown::UpstreamPressure: line = {b.downstreamPressure, b.flowRate, b.diameter}; break;
    case GasFlowUnknown::DownstreamPressure: line = {b.upstreamPressure, b.flowRate, b.diameter}; break;
    }
    return {b.baseTemperature, b.basePressure, b.flowingTemperature, b.gravity, b.compressibility, b.efficiency,
            line[0], line[1], line[2], b.length, b.upstreamElevation, b.downstreamElevation};
}

// One line for the four windows, each reading the three it does not solve: P1 3 and P2 1
// psig, 32.9 MCFH (the flow shown), D 4.2 in.
const Boxes kLine{.baseTemperature = 60, .basePressure = 14.73, .flowingTemperature = 60, .gravity = 0.6,
                  .compressibility = 0.9, .efficiency = 0.95, .upstreamPressure = 3, .downstreamPressure = 1,
                  .flowRate = 32.9, .diameter = 4.2, .length = 900, .upstreamElevation = 0, .downstreamElevation = 0};
// The same under Metric: P1 0.2 and P2 0.1 MPa, 500 Sm3/h, D 56.3 mm.
const Boxes kMetricLine{.baseTemperature = 15, .basePressure = 101.325, .flowingTemperature = 15, .gravity = 0.6,
                        .compressibility = 0.9, .efficiency = 0.95, .upstreamPressure = 0.2, .downstreamPressure = 0.1,
                        .flowRate = 500, .diameter = 56.3, .length = 500, .upstreamElevation = 0,
                        .downstreamElevation = 0};

// The same boxes with one of them typed anew.
Boxes with(Boxes b, double Boxes::*box, double value)
{
    b.*box = value;
    return b;
}

// A result as its box writes it: the mask its window's description gives that result,
// with the program's one mask formatter.
QString shown(GasFlowUnknown unknown, UnitSystem units, const char *id, double value)
{
    registerWeymouthCalculators();
    static const char *const forms[] = {"frmWeymouthD", "frmWeymouthP1", "frmWeymouthP2", "frmWeymouthQ"};
    const CalculatorSpec *spec = CalculatorRegistry::instance().find(QLatin1String(forms[int(unknown)]))->spec;
    const BoxSpec *row = spec->row(QLatin1String(id));
    return FormatMask(value, row->resultMask(units),
                      QLocale(QLocale::English, QLocale::UnitedStates));
}

GasFlowResult calculate(GasFlowUnknown unknown, const Boxes &boxes, UnitSystem units)
{
    return solveTyped(weymouthFormulas(), unknown, laidOut(unknown, boxes), units);
}

double solved(GasFlowUnknown unknown, const Boxes &b, UnitSystem units)
{
    return calculate(unknown, b, units).solved;
}

bool sameWithin(double a, double b, double relative)
{
    return std::abs(a - b) <= relative * std::max(std::abs(a), std::abs(b));
}

} // namespace

Q_DECLARE_METATYPE(Boxes)

class TestWeymouthFormulas : public QObject {
    Q_OBJECT
private slots:
    // Worked examples and edge cases, compared as the three result boxes show them.
    void examples_data()
    {
        QTest::addColumn<GasFlowUnknown>("unknown");
        QTest::addColumn<UnitSystem>("units");
        QTest::addColumn<Boxes>("boxes");
        QTest::addColumn<QStringList>("expected"); // solved, transmission factor, velocity
        using U = GasFlowUnknown;
        using B = Boxes;
        const auto E = UnitSystem::English, M = UnitSystem::Metric;

        const Boxes line = kLine, metric = kMetricLine;
        QTest::newRow("flow") << U::FlowRate << E << line << QStringList{"32.9", "14.2", "83.6"};
        // A higher downstream end lowers the flow for the same pressures.
        QTest::newRow("flow uphill") << U::FlowRate << E << with(line, &B::downstreamElevation, 100)
                                     << QStringList{"32.56", "14.2", "82.75"};
        QTest::newRow("flow equal pressures is zero") << U::FlowRate << E << with(line, &B::downstreamPressure, 3)
                                                      << QStringList{"0.0", "14.2", "0.0"};
        QTest::newRow("flow equal pressures metric") << U::FlowRate << M
            << Boxes{.baseTemperature = 15, .basePressure = 101.325, .flowingTemperature = 15, .gravity = 0.6,
                     .compressibility = 0.9, .efficiency = 0.95, .upstreamPressure = 0.2, .downstreamPressure = 0.2,
                     .diameter = 56.3, .length = 500, .upstreamElevation = 0, .downstreamElevation = 0}
            << QStringList{"0.0", "12.8", "0.0"};
        // No range test on the efficiency: a negative one gives a negative flow, shown as such.
        QTest::newRow("flow negative efficiency") << U::FlowRate << E << with(line, &B::efficiency, -0.95)
                                                  << QStringList{"-32.9", "14.2", "-83.6"};
        // Derived by hand in weymouth_flow.h from the Weymouth equation (Menon 2005, ch. 2).
        QTest::newRow("Menon (2005) Weymouth equation, derived: 12 in, 10 mi, E 0.95") << U::FlowRate << E
            << Boxes{.baseTemperature = 60, .basePressure = 14.73, .flowingTemperature = 60, .gravity = 0.6,
                     .compressibility = 0.9, .efficiency = 0.95, .upstreamPressure = 500, .downstreamPressure = 400,
                     .diameter = 12, .length = 52800, .upstreamElevation = 0, .downstreamElevation = 0}
            << QStringList{"2,631.77", "16.92", "29.49"};

        QTest::newRow("diameter") << U::Diameter << E << line << QStringList{"4.20", "14.2", "83.6"};
        QTest::newRow("diameter uphill") << U::Diameter << E << with(line, &B::downstreamElevation, 100)
                                         << QStringList{"4.22", "14.2", "83.0"};
        // Metric: P2 (about 29.2 psia) is below 0.8 P1, so the two-thirds average applies.
        QTest::newRow("diameter metric") << U::Diameter << M << metric << QStringList{"56.3", "12.8", "22.2"};
        QTest::newRow("diameter metric ignores base boxes") << U::Diameter << M
            << with(with(metric, &B::baseTemperature, 0), &B::basePressure, 0) << QStringList{"56.3", "12.8", "22.2"};

        // The pressure windows give the result as a gauge pressure.
        QTest::newRow("upstream") << U::UpstreamPressure << E << line << QStringList{"3.0", "14.2", "83.6"};
        QTest::newRow("upstream uphill") << U::UpstreamPressure << E << with(line, &B::downstreamElevation, 100)
                                         << QStringList{"3.04", "14.2", "83.5"};
        QTest::newRow("upstream no flow") << U::UpstreamPressure << E << with(line, &B::flowRate, 0)
                                          << QStringList{"1.0", "14.2", ".0"};
        // With no flow the static head alone raises the upstream pressure.
        QTest::newRow("upstream no flow uphill") << U::UpstreamPressure << E
            << with(with(line, &B::flowRate, 0), &B::downstreamElevation, 100) << QStringList{"1.04", "14.2", ".0"};
        QTest::newRow("downstream") << U::DownstreamPressure << E << line << QStringList{"1.0", "14.2", "83.6"};
        QTest::newRow("downstream uphill") << U::DownstreamPressure << E << with(line, &B::downstreamElevation, 100)
                                           << QStringList{".95", "14.2", "83.7"};
        // Absolute pressure below the base pressure reads as a negative gauge pressure.
        QTest::newRow("downstream below base") << U::DownstreamPressure << E << with(line, &B::flowRate, 60)
                                               << QStringList{"-5.16", "14.2", "181.5"};
        QTest::newRow("downstream metric") << U::DownstreamPressure << M << metric
                                           << QStringList{".10", "12.8", "22.2"};
        QTest::newRow("upstream metric") << U::UpstreamPressure << M << metric
                                         << QStringList{".20", "12.8", "22.2"};
    }
    void examples()
    {
        QFETCH(GasFlowUnknown, unknown);
        QFETCH(UnitSystem, units);
        QFETCH(Boxes, boxes);
        QFETCH(QStringList, expected);
        const GasFlowResult d = calculate(unknown, boxes, units);
        QCOMPARE(shown(unknown, units, "solved", d.solved), expected[0]);
        QCOMPARE(shown(unknown, units, "transmissionFactor", d.transmissionFactor), expected[1]);
        QCOMPARE(shown(unknown, units, "velocity", d.velocity), expected[2]);
    }

    // The diameter and flow windows are exact inverses, and so are the two pressure windows,
    // on level and sloped lines and under both units systems.
    void roundTrips_data()
    {
        QTest::addColumn<UnitSystem>("units");
        QTest::addColumn<Boxes>("line"); // every box but the flow
        QTest::newRow("level") << UnitSystem::English
            << Boxes{.baseTemperature = 60, .basePressure = 14.73, .flowingTemperature = 60, .gravity = 0.6,
                     .compressibility = 0.9, .efficiency = 0.95, .upstreamPressure = 3, .downstreamPressure = 1,
                     .diameter = 4.2, .length = 900, .upstreamElevation = 0, .downstreamElevation = 0};
        QTest::newRow("uphill, two-thirds average") << UnitSystem::English
            << Boxes{.baseTemperature = 60, .basePressure = 14.73, .flowingTemperature = 60, .gravity = 0.6,
                     .compressibility = 0.9, .efficiency = 0.95, .upstreamPressure = 500, .downstreamPressure = 200,
                     .diameter = 8.1, .length = 50000, .upstreamElevation = 0, .downstreamElevation = 300};
        QTest::newRow("downhill") << UnitSystem::English
            << Boxes{.baseTemperature = 70, .basePressure = 14.65, .flowingTemperature = 80, .gravity = 0.65,
                     .compressibility = 0.95, .efficiency = 0.92, .upstreamPressure = 60, .downstreamPressure = 55,
                     .diameter = 2.067, .length = 3000, .upstreamElevation = 250, .downstreamElevation = 0};
        QTest::newRow("metric") << UnitSystem::Metric
            << Boxes{.baseTemperature = 15, .basePressure = 101.325, .flowingTemperature = 15, .gravity = 0.6,
                     .compressibility = 0.9, .efficiency = 0.95, .upstreamPressure = 0.2, .downstreamPressure = 0.1,
                     .diameter = 56.3, .length = 500, .upstreamElevation = 10, .downstreamElevation = 40};
    }
    void roundTrips()
    {
        QFETCH(UnitSystem, units);
        QFETCH(Boxes, line);
        // Shown flow units (MCFH or Sm3/h) are the units the flow box reads.
        const double q = solved(GasFlowUnknown::FlowRate, line, units);
        QVERIFY(q > 0);
        const Boxes flowing = with(line, &Boxes::flowRate, q);
        QVERIFY(sameWithin(solved(GasFlowUnknown::Diameter, flowing, units), line.diameter, 1e-12));

        const double up = solved(GasFlowUnknown::UpstreamPressure, flowing, units);
        QVERIFY(sameWithin(solved(GasFlowUnknown::DownstreamPressure, with(flowing, &Boxes::upstreamPressure, up), units),
                           line.downstreamPressure, 1e-9));
        const double down = solved(GasFlowUnknown::DownstreamPressure, flowing, units);
        QVERIFY(sameWithin(solved(GasFlowUnknown::UpstreamPressure, with(flowing, &Boxes::downstreamPressure, down), units),
                           line.upstreamPressure, 1e-9));
    }

    // The published constants are kept: 0.16666 (not 1/6) in F, 2.667 in the flow form and
    // 8/3 in the pressure forms, so the pressure windows miss the flow window's pressures slightly.
    void publishedConstants()
    {
        const GasFlowResult flow = calculate(GasFlowUnknown::FlowRate, kLine, UnitSystem::English);
        QCOMPARE(std::round(flow.transmissionFactor * 1e6) / 1e6, 14.200791);

        const double p1 = solved(GasFlowUnknown::UpstreamPressure, with(kLine, &Boxes::flowRate, flow.solved), UnitSystem::English);
        QVERIFY2(std::abs(p1 - 3) > 1e-4 && std::abs(p1 - 3) < 1e-2, qPrintable(QString::number(p1, 'g', 17)));
    }

    // The working-units solvers read the efficiency factor; roughness plays no part.
    void solversOnWorkingUnits()
    {
        GasFlowCase c;
        c.tbRankine = 519.67;
        c.pbPsia = 14.73;
        c.tfRankine = 519.67;
        c.gravity = 0.6;
        c.z = 0.9;
        c.efficiency = 0.95;
        c.roughnessIn = 123;
        c.p1Psia = 17.73;
        c.p2Psia = 15.73;
        c.diameterIn = 4.2;
        c.lengthMi = 900.0 / 5280;
        const GasFlowSolution q = WeymouthFlowRate(c);
        QCOMPARE(std::round(q.value), 789490.0);
        c.roughnessIn = 0;
        QCOMPARE(WeymouthFlowRate(c).value, q.value);
        c.efficiency = 0.475;
        QVERIFY(sameWithin(WeymouthFlowRate(c).value, q.value / 2, 1e-15));
    }

    // Every fault reaches the caller as NumericFault; no inf or nan comes back.
    void faults_data()
    {
        QTest::addColumn<GasFlowUnknown>("unknown");
        QTest::addColumn<UnitSystem>("units");
        QTest::addColumn<Boxes>("boxes");
        using U = GasFlowUnknown;
        using B = Boxes;
        const auto E = UnitSystem::English, M = UnitSystem::Metric;
        const Boxes line = kLine;

        QTest::newRow("flow: downstream above upstream") << U::FlowRate << E << with(line, &B::downstreamPressure, 4);
        QTest::newRow("flow: zero diameter") << U::FlowRate << E << with(line, &B::diameter, 0);
        QTest::newRow("flow: negative diameter") << U::FlowRate << E << with(line, &B::diameter, -4.2);
        QTest::newRow("flow: zero base pressure") << U::FlowRate << E << with(line, &B::basePressure, 0);
        QTest::newRow("flow: zero compressibility") << U::FlowRate << E << with(line, &B::compressibility, 0);
        QTest::newRow("flow: overflowing elevation") << U::FlowRate << E << with(line, &B::downstreamElevation, 1e308);

        QTest::newRow("diameter: equal pressures") << U::Diameter << E << with(line, &B::downstreamPressure, 3);
        QTest::newRow("diameter: downstream above upstream") << U::Diameter << E << with(line, &B::downstreamPressure, 4);
        QTest::newRow("diameter: zero flow") << U::Diameter << E << with(line, &B::flowRate, 0);
        QTest::newRow("diameter: negative flow") << U::Diameter << E << with(line, &B::flowRate, -32.9);
        QTest::newRow("diameter: zero efficiency") << U::Diameter << E << with(line, &B::efficiency, 0);
        QTest::newRow("diameter: zero gravity") << U::Diameter << E << with(line, &B::gravity, 0);
        QTest::newRow("diameter: zero length") << U::Diameter << E << with(line, &B::length, 0);
        QTest::newRow("diameter metric: downstream above upstream") << U::Diameter << M
            << Boxes{.baseTemperature = 15, .basePressure = 101.325, .flowingTemperature = 15, .gravity = 0.6,
                     .compressibility = 0.9, .efficiency = 0.95, .upstreamPressure = 0.1, .downstreamPressure = 0.2,
                     .flowRate = 500, .length = 500, .upstreamElevation = 0, .downstreamElevation = 0};

        // The flow needs more pressure than the upstream end holds.
        QTest::newRow("downstream: flow too large") << U::DownstreamPressure << E << with(line, &B::flowRate, 80);
        QTest::newRow("downstream: zero diameter") << U::DownstreamPressure << E << with(line, &B::diameter, 0);
        QTest::newRow("downstream: negative diameter") << U::DownstreamPressure << E << with(line, &B::diameter, -4.2);
        QTest::newRow("downstream metric: flow too large") << U::DownstreamPressure << M
            << Boxes{.baseTemperature = 15, .basePressure = 101.325, .flowingTemperature = 15, .gravity = 0.6,
                     .compressibility = 0.9, .efficiency = 0.95, .upstreamPressure = 0.2, .flowRate = 1200,
                     .diameter = 56.3, .length = 500, .upstreamElevation = 0, .downstreamElevation = 0};
        QTest::newRow("upstream: zero diameter") << U::UpstreamPressure << E << with(line, &B::diameter, 0);
        QTest::newRow("upstream: negative diameter") << U::UpstreamPressure << E << with(line, &B::diameter, -4.2);
        // A negative length turns the friction term negative enough to leave nothing under the root.
        QTest::newRow("upstream: negative length") << U::UpstreamPressure << E << with(line, &B::length, -5000);
        QTest::newRow("upstream: zero flowing temperature product") << U::UpstreamPressure << E
            << with(with(line, &B::flowingTemperature, -459.67), &B::downstreamElevation, 100);
    }
    void faults()
    {
        QFETCH(GasFlowUnknown, unknown);
        QFETCH(UnitSystem, units);
        QFETCH(Boxes, boxes);
        QVERIFY_THROWS_EXCEPTION(checked::NumericFault, calculate(unknown, boxes, units));
    }
};

QTEST_APPLESS_MAIN(TestWeymouthFormulas)
#include "tst_weymouth_formulas.moc"
