// Regulator and run sizing: worked examples as the result boxes show them, the
// 90-degree limit of the sizing angle, and the inputs that must end in a numeric fault.
#include "calc/stations/regulator_description.h"
#include "calc/stations/regulator_formulas.h"
#include "math/checked.h"

#include <QtTest>

using namespace stations;

Q_DECLARE_METATYPE(UnitSystem)
Q_DECLARE_METATYPE(FlowCondition)

namespace {

// At the decimals of the result box's mask, without grouping.
QString shown(double value, int decimals) { return QString::number(value, 'f', decimals); }

// The seven inputs of a sizing in the order the window asks for them.
struct Seven {
    double v[7];
};

// The values as typed into the named rows, read as the window reads them: through each
// row's quantity into working units, by id.
FormulaInputs typedInto(const Seven &boxes, const QStringList &ids, UnitSystem units)
{
    FormulaInputs in;
    for (int i = 0; i < ids.size(); ++i) {
        const BoxSpec *row = regulatorSizingSpec().row(ids[i]);
        in.set(row->index, row->id, row->quantity.working(boxes.v[i], units));
    }
    return in;
}

RegulatorInput regulatorInputs(const Seven &boxes, UnitSystem units)
{
    const QStringList ids{"inletPressure",   "outletPressure",      "flowRate",      "specificGravity",
                          "temperature",     "recoveryCoefficient", "capacityFactor"};
    return regulatorInput(typedInto(boxes, ids, units));
}

RunInput runInputs(const Seven &boxes, UnitSystem units)
{
    QStringList ids;
    for (const char *name : {"Pressure", "Flow", "Velocity", "DesignFactor", "TemperatureFactor", "Smys", "JointFactor"})
        ids << QStringLiteral("upstream") + QLatin1String(name);
    return runInput(typedInto(boxes, ids, units), UpstreamRun);
}

} // namespace

Q_DECLARE_METATYPE(Seven)

class TstRegulatorFormulas : public QObject {
    Q_OBJECT

private slots:
    void regulator_data();
    void regulator();
    void regulatorFaults_data();
    void regulatorFaults();
    void outletAboveInlet_data();
    void outletAboveInlet();
    void run_data();
    void run();
    void runFaults_data();
    void runFaults();
};

void TstRegulatorFormulas::regulator_data()
{
    QTest::addColumn<Seven>("boxes");
    QTest::addColumn<UnitSystem>("units");
    QTest::addColumn<FlowCondition>("condition");
    QTest::addColumn<QString>("cg");
    QTest::addColumn<QString>("cgr");

    // P1a = 114.73, P2a = 64.73, x = 50 / 114.73 = 0.43581; s = sqrt(520 / (0.6 x 520))
    // = 1.29099; A = 3417 / 35 x sqrt(x) = 97.629 x 0.66016 = 64.45°, sin = 0.90233;
    // Cg = 10,000 / (1.29099 x 114.73 x 0.90233) = 74.82; Cgr = 74.82 / 0.8 = 93.53.
    QTest::newRow("subsonic, English") << Seven{{100, 50, 10, 0.60, 60, 35, 80}} << UnitSystem::English
                                       << FlowCondition::Subsonic << "74.8" << "93.5";
    // P1a = 514.73, x = 450 / 514.73 = 0.8742 > 0.64: Cg = 10,000 / (514.73 x 1.29099)
    // = 15.05; Cgr = 18.81.
    QTest::newRow("sonic, English") << Seven{{500, 50, 10, 0.60, 60, 35, 80}} << UnitSystem::English
                                    << FlowCondition::Sonic << "15.0" << "18.8";
    // 700 / 6.894757 = 101.526 psig, 350 kPa = 50.763 psig; Q = 300 / 0.02832784 =
    // 10,590.3 scfh; T = 59 °F; P1a = 116.256, x = 0.43665, s = sqrt(520 / (0.6 x 519))
    // = 1.29224; A = 64.51°, sin = 0.90274; Cg = 10,590.3 / 135.62 = 78.09; Cgr = 97.61.
    QTest::newRow("subsonic, Metric") << Seven{{700, 350, 300, 0.60, 15, 35, 80}} << UnitSystem::Metric
                                      << FlowCondition::Subsonic << "78.1" << "97.6";
    // A = 3417 / 20 x 0.66016 = 112.8° counts as 90°: Cg = 10,000 / (1.29099 x 114.73)
    // = 67.51; Cgr = 84.39.
    QTest::newRow("angle past 90 degrees") << Seven{{100, 50, 10, 0.60, 60, 20, 80}} << UnitSystem::English
                                           << FlowCondition::Subsonic << "67.5" << "84.4";
    // A = 225.6° counts as 90° as well: the same Cg.
    QTest::newRow("angle past 180 degrees") << Seven{{100, 50, 10, 0.60, 60, 10, 80}} << UnitSystem::English
                                            << FlowCondition::Subsonic << "67.5" << "84.4";
    // A negative C1 gives -64.45°, the same magnitude of sine; Cg is taken positive.
    QTest::newRow("negative C1") << Seven{{100, 50, 10, 0.60, 60, -35, 80}} << UnitSystem::English
                                 << FlowCondition::Subsonic << "74.8" << "93.5";
    // A negative flow: Cg positive; a negative CF: Cgr negative.
    QTest::newRow("negative flow and capacity factor") << Seven{{100, 50, -10, 0.60, 60, 35, -80}}
                                                       << UnitSystem::English << FlowCondition::Subsonic
                                                       << "74.8" << "-93.5";
    // In the sonic branch C1 plays no part.
    QTest::newRow("sonic, C1 zero") << Seven{{500, 50, 10, 0.60, 60, 0, 80}} << UnitSystem::English
                                    << FlowCondition::Sonic << "15.0" << "18.8";
    // x = 0.64 exactly: P1a = 100 (P1 = 85.27), P2a = 36 (P2 = 21.27) stays subsonic:
    // A = 3417 / 35 x 0.8 = 78.10°, sin = 0.97851, Cg = 10,000 / (1.29099 x 100 x
    // 0.97851) = 79.16; Cgr = 98.95.
    QTest::newRow("x at 0.64") << Seven{{85.27, 21.27, 10, 0.60, 60, 35, 80}} << UnitSystem::English
                               << FlowCondition::Subsonic << "79.2" << "99.0";
    // P1 = 1e308: x = 1 - 64.73 / 1e308, sonic; Cg = 10,000 / (1e308 x 1.29) = 7.7e-305, a
    // finite number that shows as nothing.
    QTest::newRow("inlet pressure 1e308") << Seven{{1e308, 50, 10, 0.60, 60, 35, 80}} << UnitSystem::English
                                          << FlowCondition::Sonic << "0.0" << "0.0";
    // Q = 0: Cg and Cgr 0.
    QTest::newRow("no flow") << Seven{{100, 50, 0, 0.60, 60, 35, 80}} << UnitSystem::English
                             << FlowCondition::Subsonic << "0.0" << "0.0";
}

void TstRegulatorFormulas::regulator()
{
    QFETCH(Seven, boxes);
    QFETCH(UnitSystem, units);
    const RegulatorResult r = sizeRegulator(regulatorInputs(boxes, units));
    QTEST(r.condition, "condition");
    QTEST(shown(r.cg, 1), "cg");
    QTEST(shown(r.cgr, 1), "cgr");
}

void TstRegulatorFormulas::regulatorFaults_data()
{
    QTest::addColumn<Seven>("boxes");
    QTest::addColumn<UnitSystem>("units");

    QTest::newRow("P1 at vacuum") << Seven{{-14.73, -20, 10, 0.6, 60, 35, 80}} << UnitSystem::English;
    QTest::newRow("P2 below vacuum") << Seven{{100, -20, 10, 0.6, 60, 35, 80}} << UnitSystem::English;
    QTest::newRow("gravity zero") << Seven{{100, 50, 10, 0, 60, 35, 80}} << UnitSystem::English;
    QTest::newRow("gravity and absolute temperature negative")
        << Seven{{100, 50, 10, -0.6, -500, 35, 80}} << UnitSystem::English;
    QTest::newRow("temperature at -460 F") << Seven{{100, 50, 10, 0.6, -460, 35, 80}} << UnitSystem::English;
    QTest::newRow("C1 zero, subsonic") << Seven{{100, 50, 10, 0.6, 60, 0, 80}} << UnitSystem::English;
    QTest::newRow("CF zero") << Seven{{100, 50, 10, 0.6, 60, 35, 0}} << UnitSystem::English;
    QTest::newRow("P1 equals P2") << Seven{{100, 100, 10, 0.6, 60, 35, 80}} << UnitSystem::English;
    QTest::newRow("flow 1e308") << Seven{{100, 50, 1e308, 0.6, 60, 35, 80}} << UnitSystem::English;
    QTest::newRow("flow 1e308, Metric") << Seven{{700, 350, 1e308, 0.6, 15, 35, 80}} << UnitSystem::Metric;
}

void TstRegulatorFormulas::regulatorFaults()
{
    QFETCH(Seven, boxes);
    QFETCH(UnitSystem, units);
    QVERIFY_THROWS_EXCEPTION(checked::NumericFault, sizeRegulator(regulatorInputs(boxes, units)));
}

void TstRegulatorFormulas::outletAboveInlet_data()
{
    QTest::addColumn<double>("p1");
    QTest::addColumn<double>("p2");
    QTest::addColumn<bool>("refused");
    QTest::newRow("above") << 50.0 << 60.0 << true;
    QTest::newRow("equal") << 100.0 << 100.0 << false;
    QTest::newRow("below") << 100.0 << 50.0 << false;
}

void TstRegulatorFormulas::outletAboveInlet()
{
    QFETCH(double, p1);
    QFETCH(double, p2);
    RegulatorInput in;
    in.inletPressure = p1;
    in.outletPressure = p2;
    QTEST(stations::outletAboveInlet(in), "refused");
}

void TstRegulatorFormulas::run_data()
{
    QTest::addColumn<Seven>("boxes");
    QTest::addColumn<UnitSystem>("units");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("wall");
    QTest::addColumn<QString>("od");

    // Pa = 514.73; ID = sqrt(1,000,000 x 0.748 / (100 x 514.73)) = sqrt(14.532) = 3.8121;
    // k = 2 x 52,000 x 0.5 / 514.73 = 101.024, r = 99.024; t = 0.03850; OD = 3.8891.
    QTest::newRow("English") << Seven{{500, 1000, 100, 0.50, 1.000, 52000, 1.0}} << UnitSystem::English << 3
                             << "3.812" << "0.038" << "3.889";
    // P = 3500 / 6.894757 = 507.632 psig, Pa = 522.362; Q = 25,000 / 0.02832784 = 882,523
    // scfh; V = 30 / 0.3048 = 98.425 ft/s; ID = sqrt(660,127 / 51,414) = 3.5832 in = 91.01
    // mm; S = 359 / 0.006894757 = 52,068 psi, k = 99.679, r = 97.679; t = 0.036683 in =
    // 0.93 mm; OD = 3.6566 in = 92.88 mm.
    QTest::newRow("Metric") << Seven{{3500, 25000, 30, 0.50, 1.000, 359, 1.0}} << UnitSystem::Metric << 1
                            << "91.0" << "0.9" << "92.9";
    QTest::newRow("no flow") << Seven{{500, 0, 100, 0.50, 1.000, 52000, 1.0}} << UnitSystem::English << 3
                             << "0.000" << "0.000" << "0.000";
    // Slightly below atmosphere: Pa = 4.73; ID = sqrt(748,000 / 473) = 39.767; k =
    // 52,000 / 4.73 = 10,993.66, r = 10,991.66; t = 0.003618; OD = 39.774.
    QTest::newRow("below atmosphere") << Seven{{-10, 1000, 100, 0.50, 1.000, 52000, 1.0}} << UnitSystem::English
                                      << 3 << "39.767" << "0.004" << "39.774";
}

void TstRegulatorFormulas::run()
{
    QFETCH(Seven, boxes);
    QFETCH(UnitSystem, units);
    QFETCH(int, decimals);
    const double scale = units == UnitSystem::Metric ? UnitFactors::MmPerIn : 1;
    const RunResult r = sizeRun(runInputs(boxes, units));
    QTEST(shown(r.insideDiameter * scale, decimals), "id");
    QTEST(shown(r.wallThickness * scale, decimals), "wall");
    QTEST(shown(r.outsideDiameter * scale, decimals), "od");
}

void TstRegulatorFormulas::runFaults_data()
{
    QTest::addColumn<Seven>("boxes");

    QTest::newRow("design factor zero") << Seven{{500, 1000, 100, 0, 1.000, 52000, 1.0}};
    QTest::newRow("joint factor zero") << Seven{{500, 1000, 100, 0.5, 1.000, 52000, 0}};
    // 2 S F E T = 2 Pa exactly: 2 x 514.73 = 1029.46 = 2 x 1029.46 x 0.5.
    QTest::newRow("strength equals twice the pressure") << Seven{{500, 1000, 100, 0.5, 1.000, 1029.46, 1.0}};
    QTest::newRow("strength below twice the pressure") << Seven{{500, 1000, 100, 0.5, 1.000, 1000, 1.0}};
    QTest::newRow("velocity zero") << Seven{{500, 1000, 0, 0.5, 1.000, 52000, 1.0}};
    QTest::newRow("pressure at vacuum") << Seven{{-14.73, 1000, 100, 0.5, 1.000, 52000, 1.0}};
    QTest::newRow("pressure below vacuum") << Seven{{-20, 1000, 100, 0.5, 1.000, 52000, 1.0}};
    QTest::newRow("negative flow") << Seven{{500, -1000, 100, 0.5, 1.000, 52000, 1.0}};
    QTest::newRow("negative velocity") << Seven{{500, 1000, -100, 0.5, 1.000, 52000, 1.0}};
    QTest::newRow("flow 1e308") << Seven{{500, 1e308, 100, 0.5, 1.000, 52000, 1.0}};
    QTest::newRow("strength 1e308") << Seven{{500, 1000, 100, 0.5, 1.000, 1e308, 1.0}};
}

void TstRegulatorFormulas::runFaults()
{
    QFETCH(Seven, boxes);
    QVERIFY_THROWS_EXCEPTION(checked::NumericFault, sizeRun(runInputs(boxes, UnitSystem::English)));
}

QTEST_APPLESS_MAIN(TstRegulatorFormulas)
#include "tst_regulator_formulas.moc"
