// Gas releases and line pack in US customary units: the calculators' worked examples as
// their boxes show them, and hand-worked cases with the derivation beside each row.
#include <QtTest>
#include <cmath>
#include <limits>

#include "calc/gasprops/cnga_compressibility.h"
#include "calc/releases/release_formulas.h"
#include "math/checked.h"
#include "framework/number_format.h"

using namespace releases;

namespace {
QString shown(double value, const char *mask)
{
    return FormatMask(value, QString::fromLatin1(mask), QLocale(QLocale::English, QLocale::UnitedStates));
}
} // namespace

class TestReleaseFormulas : public QObject {
    Q_OBJECT
private slots:
    // Defaults Pa 14.73, T 60, Cd 0.62, M 17.4, k 1.27; A 1 in², Z 0.95, t 60 min.
    void smallHole_data()
    {
        QTest::addColumn<double>("linePsig");
        QTest::addColumn<bool>("sonic");
        QTest::addColumn<QString>("flow");
        QTest::addColumn<QString>("volume");
        QTest::newRow("500 psig choked") << 500.0 << true << "7,480.4" << "448.8";
        QTest::newRow("10 psig subsonic") << 10.0 << false << "357.7" << "21.5";
        // No pressure above the atmosphere: r = 1, the bracket is 0, nothing flows.
        QTest::newRow("0 psig") << 0.0 << false << ".0" << ".0";
    }
    void smallHole()
    {
        QFETCH(double, linePsig);
        QFETCH(bool, sonic);
        QFETCH(QString, flow);
        QFETCH(QString, volume);
        const SmallHoleRelease r = smallHoleRelease(14.73, 60, linePsig, 1, 0.62, 17.4, 1.27, 0.95, 60);
        QCOMPARE(shown(r.criticalRatio, "#,##0.00"), QStringLiteral("1.81"));
        QCOMPARE(r.sonic, sonic);
        QCOMPARE(shown(r.flowScfm, "#,###,###.0"), flow);
        QCOMPARE(shown(r.volumeMscf, "#,###,###.0"), volume);
    }

    // rc = 1.135^(1.27/0.27) = 1.8142 with k 1.27; P1/Pa' = rc at P = 14.73 (rc − 1) ≈ 11.9931 psig.
    // Either side of it the regime flips and the rate runs on without a step.
    void smallHoleChokingPoint()
    {
        const double k = 1.27;
        const double rc = std::pow((k + 1) / 2, k / (k - 1));
        const double choke = 14.73 * (rc - 1);
        QVERIFY(std::fabs(choke - 11.9931) < 5e-4);
        const SmallHoleRelease below = smallHoleRelease(14.73, 60, choke - 1e-6, 1, 0.62, 17.4, k, 0.95, 60);
        const SmallHoleRelease above = smallHoleRelease(14.73, 60, choke + 1e-6, 1, 0.62, 17.4, k, 0.95, 60);
        QVERIFY(!below.sonic);
        QVERIFY(above.sonic);
        QVERIFY(std::fabs(below.flowScfm - above.flowScfm) < 1e-3);
        QCOMPARE(shown(above.flowScfm, "#,###,###.0"), QStringLiteral("388.4"));
    }

    // Inputs the equations cannot take stop with a numeric fault, never inf or nan.
    void releaseFaults_data()
    {
        QTest::addColumn<double>("heatRatio");
        QTest::addColumn<double>("linePsig");
        QTest::addColumn<double>("atmosphere");
        QTest::newRow("k = 1") << 1.0 << 500.0 << 14.73;
        QTest::newRow("below atmosphere") << 1.27 << -5.0 << 14.73;
        QTest::newRow("no atmosphere") << 1.27 << 500.0 << 0.0;
        QTest::newRow("huge pressure") << 1.27 << 1e308 << 14.73;
    }
    void releaseFaults()
    {
        QFETCH(double, heatRatio);
        QFETCH(double, linePsig);
        QFETCH(double, atmosphere);
        QVERIFY_THROWS_EXCEPTION(checked::NumericFault,
                                 smallHoleRelease(atmosphere, 60, linePsig, 1, 0.62, 17.4, heatRatio, 0.95, 60));
    }
    void fullBoreFaults()
    {
        QVERIFY_THROWS_EXCEPTION(checked::NumericFault, fullBoreRelease(14.73, 60, 1000, 24, 0.8, 17.4, 1.0, 0.3));
        QVERIFY_THROWS_EXCEPTION(checked::NumericFault, fullBoreRelease(14.73, 60, 1000, 24, 0.8, 0.0, 1.27, 0.3));
        QVERIFY_THROWS_EXCEPTION(checked::NumericFault, fullBoreRelease(14.73, -500, 1000, 24, 0.8, 17.4, 1.27, 0.3));
    }

    // Defaults Pa 14.73, T 60, Cd 0.8, k 1.27; M 17.4 or 28.964 × 0.6 = 17.3784.
    void fullBore_data()
    {
        QTest::addColumn<double>("linePsig");
        QTest::addColumn<double>("diameter");
        QTest::addColumn<double>("molecularWeight");
        QTest::addColumn<double>("decay");
        QTest::addColumn<QString>("velocity");
        QTest::addColumn<QString>("peak");
        QTest::addColumn<QString>("effective");
        QTest::newRow("1000 psig 24 in") << 1000.0 << 24.0 << 17.4 << 0.3 << "1,373" << "8,397,947" << "5,038,768";
        QTest::newRow("500 psig 12 in") << 500.0 << 12.0 << 17.4 << 0.25 << "1,373" << "1,064,982" << "532,491";
        QTest::newRow("gravity 0.6") << 1000.0 << 24.0 << molecularWeightFromGravity(0.6) << 0.3 << "1,374"
                                     << "8,403,164" << "5,041,898";
        // No decay factor: no effective rate, and the mask prints nothing for zero.
        QTest::newRow("f = 0") << 1000.0 << 24.0 << 17.4 << 0.0 << "1,373" << "8,397,947" << "";
    }
    void fullBore()
    {
        QFETCH(double, linePsig);
        QFETCH(double, diameter);
        QFETCH(double, molecularWeight);
        QFETCH(double, decay);
        QFETCH(QString, velocity);
        QFETCH(QString, peak);
        QFETCH(QString, effective);
        const FullBoreRelease r = fullBoreRelease(14.73, 60, linePsig, diameter, 0.8, molecularWeight, 1.27, decay);
        QCOMPARE(shown(r.flowFactor, "#,##0.000"), QStringLiteral("0.746"));
        QCOMPARE(shown(r.sonicVelocity, "#,###"), velocity);
        QCOMPARE(shown(r.peakScfm, "#,###,###"), peak);
        QCOMPARE(shown(r.effectiveScfm, "#,###,###"), effective);
    }

    // x = 10^(1.875 G) 344,400 P / T^3.825, Z = 1/(1 + x)². At 914.73 psia, 519.67 °R,
    // G 0.6: 10^1.125 = 13.33521; 519.67^3.825 = 2.4136e10; x = 0.17209; Z = 1/1.17209² = 0.72794.
    void squaredCompressibility()
    {
        QVERIFY(std::fabs(gasprops::CngaSquaredCompressibility(914.73, 519.67, 0.6) - 0.72794) < 5e-5);
        // No threshold of its own: at 50 psia it is still the correlation, not 1/(1 + 0.0002 P).
        QVERIFY(std::fabs(gasprops::CngaSquaredCompressibility(50, 519.67, 0.6) - gasprops::cngaLowPressureForm(50)) > 1e-4);
        QVERIFY_THROWS_EXCEPTION(checked::NumericFault, gasprops::CngaSquaredCompressibility(914.73, 0, 0.6));
        QVERIFY_THROWS_EXCEPTION(checked::NumericFault, gasprops::CngaSquaredCompressibility(1e308, 519.67, 0.6));
        // Below any gas's Z (0.2) the fit is outside its range: with 519.67^3.825 = 2.441509e10,
        // 6,500 psia gives x = 13.33521 × 344,400 × 6,500 / 2.441509e10 = 1.22270 and
        // Z = 1 / 2.22270² = 0.20241; 6,600 psia gives x = 1.24151, Z = 0.19903.
        QVERIFY(std::fabs(gasprops::CngaSquaredCompressibility(6500, 519.67, 0.6) - 0.20241) < 5e-6);
        QVERIFY_THROWS_EXCEPTION(checked::NumericFault, gasprops::CngaSquaredCompressibility(6600, 519.67, 0.6));
    }

    // T 60 °F, Pb 14.73, D 12 in, L 10 mi = 52,800 ft, G 0.6.
    void linePack_data()
    {
        QTest::addColumn<double>("temperature");
        QTest::addColumn<double>("upstream");
        QTest::addColumn<double>("downstream");
        QTest::addColumn<QString>("average");
        QTest::addColumn<QString>("z");
        QTest::addColumn<QString>("pack");
        // P2 814.73 > 0.8 P1 811.78: the mean, (1014.73 + 814.73)/2 = 914.73.
        QTest::newRow("close pressures") << 60.0 << 1000.0 << 800.0 << "914.73" << "0.7279" << "3,120";
        // P2 514.73 ≤ 0.8 P1: (P1 + P2 − P1 P2/(P1 + P2)) 2/3 = (1529.46 − 341.51) 2/3 = 791.97.
        QTest::newRow("two thirds") << 60.0 << 1000.0 << 500.0 << "791.97" << "0.7575" << "2,596";
        // 54.73 and 64.73 psia: mean 59.73 below 100 psia, Z = 1/(1 + 0.011946) = 0.9882.
        QTest::newRow("low pressure") << 60.0 << 50.0 << 40.0 << "59.73" << "0.9882" << "";
        // Level section: 500.5 rounds to the even 500, 501.5 to 502, in double precision.
        QTest::newRow("level 500.5") << 60.0 << 500.5 << 500.5 << "514.73" << "" << "";
        QTest::newRow("level 501.5") << 60.0 << 501.5 << 501.5 << "516.73" << "" << "";
        // Beyond a 16-bit integer: 40,000 psig stays 40,000. At 1,000 °F (1,459.67 °R,
        // 1,459.67^3.825 = 1.268452e12) x = 13.33521 × 344,400 × 40,014.73 / 1.268452e12
        // = 0.14488 and Z = 1 / 1.14488² = 0.7629. (At 60 °F the same line had x = 7.52705 and
        // Z = 0.0138, below any gas's: the row below. It was this row's case.)
        QTest::newRow("level 40000") << 1000.0 << 40000.0 << 40000.0 << "40,014.73" << "0.7629" << "";
        QTest::newRow("level 40000 at 60 F: no gas's Z") << 60.0 << 40000.0 << 40000.0 << "" << "" << "";
    }
    void linePack()
    {
        QFETCH(double, temperature);
        QFETCH(double, upstream);
        QFETCH(double, downstream);
        QFETCH(QString, average);
        QFETCH(QString, z);
        QFETCH(QString, pack);
        if (average.isEmpty()) {
            QVERIFY_THROWS_EXCEPTION(checked::NumericFault,
                                     releases::linePack(temperature, 14.73, upstream, downstream, 12, 10 * 5280.0, 0.6));
            return;
        }
        const LinePack r = releases::linePack(temperature, 14.73, upstream, downstream, 12, 10 * 5280.0, 0.6);
        QCOMPARE(shown(r.averagePsia, "#,###.00"), average);
        if (!z.isEmpty())
            QCOMPARE(shown(r.compressibility, "0.0000"), z);
        if (!pack.isEmpty())
            QCOMPARE(shown(r.packMscf, "#,###,###"), pack);
    }

    // Metric 15 °C, 7.0 and 5.5 MPa, 300 mm, 10 km, G 0.6, converted as the window does:
    // Pavg 6.38 MPa, Z 0.7238, 54,238.0 standard m³.
    void linePackMetric()
    {
        const double mpaPerPsi = 0.006894757;
        const LinePack r = releases::linePack(9.0 / 5 * 15 + 32, 14.73, 7.0 / mpaPerPsi, 5.5 / mpaPerPsi, 300 / 25.4,
                                              10 / 1.609344 * 5280, 0.6);
        QCOMPARE(shown(r.averagePsia * mpaPerPsi, "#,###.00"), QStringLiteral("6.38"));
        QCOMPARE(shown(r.compressibility, "0.0000"), QStringLiteral("0.7238"));
        QCOMPARE(shown(r.packMscf * 28.32784, "#,###,###.0"), QStringLiteral("54,238.0"));
    }


    // Inputs converted as the crater window does: English in → m × 0.0254, ft × 0.3048,
    // psig × 6894.75728 Pa, lb/ft³ × 16.01846337396; Metric mm × 0.001, MPa × 1e6,
    // kN/m³ × 101.971; degrees × 0.0174532925. Very Dry Sand: w 0.75, 60° and 29°, k 1.301.
    void crater_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<double>("diameter");
        QTest::addColumn<double>("pressure");
        QTest::addColumn<double>("cover");
        QTest::addColumn<double>("soilWeight");
        QTest::addColumn<QString>("r");
        QTest::addColumn<QString>("depth");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("nen");
        QTest::addColumn<QString>("velocity");
        QTest::addColumn<QString>("prciWidth");
        QTest::newRow("English 36 in") << true << 36.0 << 1000.0 << 3.0 << 120.0 << "1.204" << "15.04" << "87.45"
                                       << "80.53" << "155.48" << "30.44";
        // q = (0.1016 m)³ × 68.95 bar = 0.0723; S = 0.0011 + 0.0239 − 1.9275 < 0: no NEN radius.
        QTest::newRow("English 4 in") << true << 4.0 << 1000.0 << 5.0 << 120.0 << "1.204" << "6.34" << "36.87"
                                      << "No Solution" << "155.48" << "4.66";
        QTest::newRow("Metric 914.4 mm") << false << 914.4 << 6.895 << 1.0 << 18.85 << "1.204" << "4.67" << "27.19"
                                         << "24.57" << "47.39" << "9.54";
    }
    void crater()
    {
        QFETCH(bool, english);
        QFETCH(double, diameter);
        QFETCH(double, pressure);
        QFETCH(double, cover);
        QFETCH(double, soilWeight);
        QFETCH(QString, r);
        QFETCH(QString, depth);
        QFETCH(QString, width);
        QFETCH(QString, nen);
        QFETCH(QString, velocity);
        QFETCH(QString, prciWidth);
        const double degree = 0.0174532925;
        const Crater c = english ? ruptureCrater(diameter * 0.0254, pressure * 6894.75728, cover * 0.3048,
                                                 soilWeight * 16.01846337396, 1.301, 0.75, 60 * degree, 29 * degree)
                                 : ruptureCrater(diameter * 0.001, pressure * 1000000, cover, soilWeight * 101.971, 1.301,
                                                 0.75, 60 * degree, 29 * degree);
        const double length = english ? 1 / 0.3048 : 1;
        const double speed = english ? 3.280839 : 1;
        QCOMPARE(c.soil, SoilLimit::Within);
        QCOMPARE(shown(c.soilFunction, "0.000"), r);
        QCOMPARE(shown(c.depth * length, "#,##0.00"), depth);
        QCOMPARE(shown(c.width * length, "#,##0.00"), width);
        QCOMPARE(c.nenSolved ? shown(c.nenRadius * length, "###.00") : QStringLiteral("No Solution"), nen);
        QCOMPARE(shown(c.gasVelocity * speed, "###.00"), velocity);
        QCOMPARE(shown(c.prciWidth * length, "###.00"), prciWidth);
    }

    // R = (5 − w) 0.62 + 0.28 − (25 − w²) 0.07: w 5 gives 0.28, accepted; w 4.5 gives
    // 0.31 + 0.28 − 0.3325 = 0.2575, below; w 0 gives 3.1 + 0.28 − 1.75 = 1.63, above.
    void craterSoilLimits_data()
    {
        QTest::addColumn<double>("w");
        QTest::addColumn<SoilLimit>("limit");
        QTest::newRow("Heavy Clay") << 5.0 << SoilLimit::Within;
        QTest::newRow("w 4.5") << 4.5 << SoilLimit::Below;
        QTest::newRow("w 0") << 0.0 << SoilLimit::Above;
    }
    void craterSoilLimits()
    {
        QFETCH(double, w);
        QFETCH(SoilLimit, limit);
        const double degree = 0.0174532925;
        const Crater c = ruptureCrater(0.9144, 6894757.28, 0.9144, 1922, 1.301, w, 80 * degree, 73 * degree);
        QCOMPARE(c.soil, limit);
        if (w == 5.0)
            QCOMPARE(shown(c.soilFunction, "0.000"), QStringLiteral("0.280"));
    }

    // Wall angles of 45° and 44° never match on an arc below 15 km: a non-convergence,
    // not a width from the first radius beyond; tan 0° cannot divide.
    void craterFaults_data()
    {
        QTest::addColumn<double>("ground");
        QTest::addColumn<double>("halfDepth");
        QTest::newRow("45 and 44") << 45.0 << 44.0;
        QTest::newRow("flat wall") << 0.0 << 29.0;
    }
    void craterFaults()
    {
        QFETCH(double, ground);
        QFETCH(double, halfDepth);
        const double degree = 0.0174532925;
        QVERIFY_THROWS_EXCEPTION(checked::NumericFault, ruptureCrater(0.9144, 6894757.28, 0.9144, 1922, 1.301, 0.75,
                                                                      ground * degree, halfDepth * degree));
    }

    void linePackFaults()
    {
        QVERIFY_THROWS_EXCEPTION(checked::NumericFault, releases::linePack(60, 0, 1000, 800, 12, 52800, 0.6));
        QVERIFY_THROWS_EXCEPTION(checked::NumericFault, releases::linePack(-459.67, 14.73, 1000, 800, 12, 52800, 0.6));
        QVERIFY_THROWS_EXCEPTION(checked::NumericFault, releases::linePack(60, 14.73, -9.73, -19.73, 12, 52800, 0.6));
    }
};

QTEST_APPLESS_MAIN(TestReleaseFormulas)
#include "tst_release_formulas.moc"
