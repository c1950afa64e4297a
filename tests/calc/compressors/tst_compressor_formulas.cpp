// The CNGA estimate and the compressor formulas in US customary units: worked examples
// of the calculators and hand-worked cases, each derivation beside its row.
#include <QtTest>
#include <cmath>

#include "calc/compressors/compressor_formulas.h"
#include "calc/gasprops/cnga_compressibility.h"
#include "math/checked.h"

using namespace compressors;

namespace {

// The first worked example of the adiabatic head: Pb 14.73, Ps 100 psig, Ts 80 °F,
// Pd 300 psig, k 1.30, G 0.65.
Compression headExample()
{
    Compression c;
    c.basePressure = 14.73;
    c.suctionPressure = 100;
    c.suctionTemperature = 80;
    c.dischargePressure = 300;
    c.heatRatio = 1.3;
    c.relativeDensity = 0.65;
    return c;
}

} // namespace

class TestCompressorFormulas : public QObject {
    Q_OBJECT
private slots:
    // x = 10^(1.785 G) 344,400 P / T^3.825 from 100 psia on, 0.0002 P below.
    void cnga_data()
    {
        QTest::addColumn<double>("pressure");
        QTest::addColumn<double>("temperature");
        QTest::addColumn<double>("gravity");
        QTest::addColumn<double>("z");
        // 114.73 psia, 540 °R, G 0.65: 10^1.16025 = 14.46272; 540^3.825 = 2.827523e10;
        // x = 14.46272 × 3.951301e7 / 2.827523e10 = 0.020211; Z = 0.980190 (the head example
        // shows 0.9802).
        QTest::newRow("head example") << 114.73 << 540.0 << 0.65 << 0.980190;
        // Exactly 100 psia takes the correlation: x = 14.46272 × 3.444e7 / 2.827523e10
        // = 0.017616; Z = 0.982689.
        QTest::newRow("100 psia") << 100.0 << 540.0 << 0.65 << 0.982689;
        // Just below, the straight line: 1 / (1 + 0.0002 × 99.99) = 0.980394.
        QTest::newRow("99.99 psia") << 99.99 << 540.0 << 0.65 << 0.980394;
        // No pressure, no departure from the ideal gas.
        QTest::newRow("0 psia") << 0.0 << 540.0 << 0.65 << 1.0;
    }
    void cnga()
    {
        QFETCH(double, pressure);
        QFETCH(double, temperature);
        QFETCH(double, gravity);
        QFETCH(double, z);
        QVERIFY2(std::fabs(gasprops::CngaCompressibility(pressure, temperature, gravity) - z) < 2e-6,
                 qPrintable(QString::number(gasprops::CngaCompressibility(pressure, temperature, gravity), 'g', 10)));
    }

    // Each form alone, as the station piping windows call them at gauge pressure.
    void cngaForms()
    {
        QVERIFY(std::fabs(gasprops::cngaLowPressureForm(100) - 1 / 1.02) < 1e-12);
        QCOMPARE(gasprops::cngaHighPressureForm(114.73, 540, 0.65), gasprops::CngaCompressibility(114.73, 540, 0.65));
        // Below the threshold the estimate is the line, not the correlation.
        QVERIFY(gasprops::cngaHighPressureForm(50, 540, 0.65) != gasprops::CngaCompressibility(50, 540, 0.65));
        QCOMPARE(gasprops::relativeDensityFromMolecularWeight(18.85), 0.65);
    }

    void cngaFaults()
    {
        // At 0 °R and above the threshold the correlation has no value.
        QVERIFY_THROWS_EXCEPTION(checked::NumericFault, gasprops::CngaCompressibility(150, 0, 0.65));
        QVERIFY_THROWS_EXCEPTION(checked::NumericFault, gasprops::CngaCompressibility(150, -10, 0.65));
        // A pressure whose x overflows is a fault, not Z = 0.
        QVERIFY_THROWS_EXCEPTION(checked::NumericFault, gasprops::CngaCompressibility(1e308, 540, 0.65));
        QVERIFY_THROWS_EXCEPTION(checked::NumericFault, gasprops::CngaCompressibility(1e20, 1e-80, 0.65));
        QVERIFY_THROWS_EXCEPTION(checked::NumericFault, gasprops::cngaLowPressureForm(-1e308 * 10));
    }

    // Below any gas's Z (0.2) the fit is outside its range. At 520 °R, G 0.6: 10^1.071 = 11.77606,
    // 520^3.825 = 2.447444e10; 24,000 psia gives x = 11.77606 × 344,400 × 24,000 / 2.447444e10
    // = 3.97705, Z = 0.20092; 24,300 psia gives x = 4.02677, Z = 0.19893.
    void cngaBelowAnyGas()
    {
        QVERIFY(std::fabs(gasprops::CngaCompressibility(24000, 520, 0.6) - 0.20092) < 5e-6);
        QVERIFY_THROWS_EXCEPTION(checked::NumericFault, gasprops::CngaCompressibility(24300, 520, 0.6));
        QVERIFY_THROWS_EXCEPTION(checked::NumericFault, gasprops::cngaHighPressureForm(24300, 520, 0.6));
    }

    // The head example as its window shows it (221.6, 0.9802, 64,026.85, 66.94), by hand:
    // r = (314.73/114.73)^(0.3/1.3) = 2.743223^0.230769 = 1.262226; T2 = 540 r − 460 = 221.60;
    // k/(k−1)(r − 1) = 4.33333 × 0.262226 = 1.136313;
    // H = 1.136313 × 53.28/0.65 × 540 × 0.980190 / 0.77 = 64,026.8;
    // U = 1.136313 × 0.0857 × 540 × 0.980190 / 0.77 = 66.94.
    void adiabaticHead()
    {
        const AdiabaticHead h = compressors::adiabaticHead(headExample(), 0.77);
        QCOMPARE(QString::number(h.dischargeTemperature, 'f', 1), QStringLiteral("221.6"));
        QCOMPARE(QString::number(h.suctionZ, 'f', 4), QStringLiteral("0.9802"));
        QCOMPARE(QString::number(h.head, 'f', 2), QStringLiteral("64026.85"));
        QCOMPARE(QString::number(h.horsepowerPerFlow, 'f', 2), QStringLiteral("66.94"));
    }

    // Fan laws, r = N2/N1: Q × r, H × r², P × r³.
    void fanLaws_data()
    {
        QTest::addColumn<double>("n2");
        QTest::addColumn<double>("q2");
        QTest::addColumn<double>("h2");
        QTest::addColumn<double>("p2");
        QTest::newRow("double speed") << 1000.0 << 100.0 << 800.0 << 800.0;
        QTest::newRow("half speed") << 250.0 << 25.0 << 50.0 << 12.5;
        QTest::newRow("stopped") << 0.0 << 0.0 << 0.0 << 0.0;
    }
    void fanLaws()
    {
        QFETCH(double, n2);
        QFETCH(double, q2);
        QFETCH(double, h2);
        QFETCH(double, p2);
        const FanLaws f = compressors::fanLaws(50, 200, 100, 500, n2);
        QCOMPARE(f.flow, q2);
        QCOMPARE(f.head, h2);
        QCOMPARE(f.power, p2);
    }

    // Inputs for which the arithmetic has no value end in a fault, never in inf or nan.
    void faults()
    {
        Compression c = headExample();
        c.heatRatio = 1;
        QVERIFY_THROWS_EXCEPTION(checked::NumericFault, compressors::adiabaticHead(c, 0.77));
        c = headExample();
        c.relativeDensity = 0;
        c.suctionZ = 1;
        QVERIFY_THROWS_EXCEPTION(checked::NumericFault, compressors::adiabaticHead(c, 0.77));
        QVERIFY_THROWS_EXCEPTION(checked::NumericFault, compressors::adiabaticHead(headExample(), 0));
        c = headExample();
        c.suctionPressure = -14.73;
        QVERIFY_THROWS_EXCEPTION(checked::NumericFault, compressors::adiabaticHead(c, 0.77));
        // x = k/(k-1) Ep = 2 × 0.5 = 1 makes the polytropic exponent infinite.
        c = headExample();
        c.heatRatio = 2;
        QVERIFY_THROWS_EXCEPTION(checked::NumericFault, compressors::polytropicHorsepower(c, 60, 10, 0.77, 0.95, 0.5));
        QVERIFY_THROWS_EXCEPTION(checked::NumericFault, compressors::fanLaws(50, 200, 100, 0, 1000));
        QVERIFY_THROWS_EXCEPTION(checked::NumericFault, compressors::fanLaws(1e300, 1e300, 1e300, 1e-10, 1e10));
        Cylinder cyl;
        cyl.bore = 10;
        cyl.stroke = 8;
        cyl.speed = 300;
        QVERIFY_THROWS_EXCEPTION(checked::NumericFault, compressors::cylinderCapacity(cyl, headExample(), 60, 0));
    }
};

QTEST_APPLESS_MAIN(TestCompressorFormulas)
#include "tst_compressor_formulas.moc"
