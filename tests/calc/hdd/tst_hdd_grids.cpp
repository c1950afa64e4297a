// The stress grids' cell texts in both units systems.
#include "calc/hdd/hdd_grids.h"

#include <QtTest>

class TestHddGrids : public QObject {
    Q_OBJECT

private slots:
    void pointC();
    void metricHoopAllowableOfGridD_data();
    void metricHoopAllowableOfGridD();
    void storedTexts_data();
    void storedTexts();
};

// The stress example's point "C" (fa 2,598.45, fb 15,406.25, fh 596.60, U1 0.4506, U2 0.1895)
// with Ft 46,800, Fb 39,000 and Fhc 30,464.36: English texts, every check passing.
void TestHddGrids::pointC()
{
    HddAllowables a;
    a.tensile = 46800;
    a.bending = 39000;
    a.criticalHoop = 30464.36;
    HddStressCheck c;
    c.tensileStress = 2598.45;
    c.bendingStress = 15406.25;
    c.hoopStress = 596.60;
    c.unityCheck1 = 0.4506;
    c.unityCheck2 = 0.1895;
    c.pass = {true, true, true, true, true};
    const HddGridTexts g = HddStressGridTexts(a, c, 1, false);
    QCOMPARE(g[0][0], QString("2,598"));
    QCOMPARE(g[0][1], QString("46,800"));
    QCOMPARE(g[1][0], QString("15,406"));
    QCOMPARE(g[1][1], QString("39,000"));
    QCOMPARE(g[2][0], QString("597"));
    QCOMPARE(g[2][1], QString("20,310"));
    QCOMPARE(g[3][0], QString("0.45"));
    QCOMPARE(g[3][1], QString("1.00"));
    QCOMPARE(g[4][0], QString("0.19"));
    for (const auto &row : g)
        QCOMPARE(row[2], QString("Pass"));
    // Metric: 46,800 psi x 0.006894757 = 322.67 MPa; 39,000 psi = 268.90; 20,309.57 psi = 140.03.
    const HddGridTexts m = HddStressGridTexts(a, c, 1, true);
    QCOMPARE(m[0][1], QString("322.7"));
    QCOMPARE(m[1][1], QString("268.9"));
    QCOMPARE(m[2][1], QString("140.0"));
}

// A hoop allowable of 0.5 MPa (Fhc = 1.5 x 0.5 / 0.006894757 psi): ".5" in grid "D", "0.5"
// in the others.
void TestHddGrids::metricHoopAllowableOfGridD_data()
{
    QTest::addColumn<int>("grid");
    QTest::addColumn<QString>("shows");
    QTest::newRow("B") << 0 << "0.5";
    QTest::newRow("D") << 2 << ".5";
    QTest::newRow("F") << 4 << "0.5";
}

void TestHddGrids::metricHoopAllowableOfGridD()
{
    QFETCH(int, grid);
    QFETCH(QString, shows);
    HddAllowables a;
    a.criticalHoop = 1.5 * 0.5 / 0.006894757;
    QCOMPARE(HddStressGridTexts(a, HddStressCheck{}, grid, true)[2][1], shows);
}

// The texts the grids were laid out with: grid "B" alone has a blank after "Bending
// Stress", grids "D" and "E" one after "External Hoop Stress"; value cells start empty.
void TestHddGrids::storedTexts_data()
{
    QTest::addColumn<int>("grid");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("text");
    QTest::newRow("B caption") << 0 << 1 << 1 << "Point: \"B\"";
    QTest::newRow("F caption") << 4 << 1 << 1 << "Point: \"F\"";
    QTest::newRow("heading value") << 2 << 1 << 2 << "This Project";
    QTest::newRow("heading allowable") << 2 << 1 << 3 << "Allowable";
    QTest::newRow("heading verdict") << 2 << 1 << 4 << "PASS/FAIL";
    QTest::newRow("B bending") << 0 << 3 << 1 << "Bending Stress ";
    QTest::newRow("C bending") << 1 << 3 << 1 << "Bending Stress";
    QTest::newRow("C hoop") << 1 << 4 << 1 << "External Hoop Stress";
    QTest::newRow("D hoop") << 2 << 4 << 1 << "External Hoop Stress ";
    QTest::newRow("E hoop") << 3 << 4 << 1 << "External Hoop Stress ";
    QTest::newRow("F hoop") << 4 << 4 << 1 << "External Hoop Stress";
    QTest::newRow("unity 2") << 4 << 6 << 1 << "Unity Check: Tensile,Bending & Hoop Stress";
    QTest::newRow("value cell") << 1 << 2 << 2 << "";
    QTest::newRow("unity allowable before a calculation") << 1 << 5 << 3 << "";
}

void TestHddGrids::storedTexts()
{
    QFETCH(int, grid);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, text);
    QCOMPARE(HddGridStoredText(grid, row, col), text);
}

QTEST_GUILESS_MAIN(TestHddGrids)
#include "tst_hdd_grids.moc"
