// The pipe stress, thermal expansion and anchor force formulas: the worked examples at the
// decimals their boxes show, and the inputs that must end in a numeric fault.
#include <QtTest>
#include <type_traits>
#include <variant>

#include "calc/steel/pipe_stress_formulas.h"
#include "math/checked.h"
#include "tests/support/test_main.h"

using namespace steel;

Q_DECLARE_METATYPE(checked::FaultKind)
Q_DECLARE_METATYPE(steel::RestrainedStressInput)
Q_DECLARE_METATYPE(steel::ThermalExpansionInput)
Q_DECLARE_METATYPE(steel::AnchorForceInput)

namespace {

QStringList shown(const QList<double> &values, const QList<int> &decimals)
{
    QStringList out;
    for (int i = 0; i < values.size(); ++i)
        out << QString::number(values[i], 'f', decimals[i]);
    return out;
}

QList<double> restrained(const RestrainedStressInput &in)
{
    const RestrainedStressResult r = restrainedStress(in);
    return {r.hoopStress, r.pressureLongitudinalStress, r.thermalLongitudinalStress, r.netLongitudinalStress,
            r.permittedLongitudinalStress, r.combinedBiaxialStress, r.permittedCombinedStress};
}

QList<double> anchor(const AnchorForceInput &in)
{
    const AnchorForceResult r = anchorForce(in);
    return {r.hoopStress, r.compressiveStress, r.netStressA, r.netStressB, r.strainB, r.soilResistance,
            r.transitionLength, r.movement, r.anchorForce};
}

// The inputs of any of the four formulas: a fault case names which by its kind.
using Inputs = std::variant<RestrainedStressInput, UnrestrainedStressInput, ThermalExpansionInput, AnchorForceInput>;

} // namespace

Q_DECLARE_METATYPE(Inputs)

class TestPipeStressFormulas : public QObject {
    Q_OBJECT
private slots:
    void restrained_data()
    {
        QTest::addColumn<RestrainedStressInput>("in");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("heated line")
            << RestrainedStressInput{.internalPressure = 1000, .outsideDiameter = 12.75, .wallThickness = 0.375,
                                     .smys = 52000, .temperatureFactor = 1, .installationTemperature = 60,
                                     .operatingTemperature = 120, .bendingStress = 0, .axialStress = 0,
                                     .loadFactor = 0.9, .poissonsRatio = 0.3, .youngsModulus = 29e6,
                                     .thermalExpansion = 6.5e-6}
            << QStringList{"17000.0", "5100.0", "-11310.0", "-6210.0", "46800.0", "20811.9", "46800.0"};
        // SH = 720 × 24 / 1 = 17,280; SP = 5,184; ST = 188.5 × 20 = 3,770; SL = 3,770 + 5,184
        // + 1,500 − 2,000 = 8,454; √(17,280² − 17,280 × 8,454 + 8,454²) = 14,966.1;
        // 0.9 × 42,000 = 37,800; 1.0 × 42,000 × 0.967 = 40,614.
        QTest::newRow("cooled line, derated")
            << RestrainedStressInput{.internalPressure = 720, .outsideDiameter = 24, .wallThickness = 0.5,
                                     .smys = 42000, .temperatureFactor = 0.967, .installationTemperature = 50,
                                     .operatingTemperature = 30, .bendingStress = 1500, .axialStress = -2000,
                                     .loadFactor = 1.0, .poissonsRatio = 0.3, .youngsModulus = 29e6,
                                     .thermalExpansion = 6.5e-6}
            << QStringList{"17280.0", "5184.0", "3770.0", "8454.0", "37800.0", "14966.1", "40614.0"};
        // The permitted longitudinal stress is a magnitude; k S T keeps the sign of S.
        QTest::newRow("negative yield strength")
            << RestrainedStressInput{.internalPressure = 1000, .outsideDiameter = 12.75, .wallThickness = 0.375,
                                     .smys = -52000, .temperatureFactor = 1, .installationTemperature = 60,
                                     .operatingTemperature = 120, .bendingStress = 0, .axialStress = 0,
                                     .loadFactor = 0.9, .poissonsRatio = 0.3, .youngsModulus = 29e6,
                                     .thermalExpansion = 6.5e-6}
            << QStringList{"17000.0", "5100.0", "-11310.0", "-6210.0", "46800.0", "20811.9", "-46800.0"};
        // Equal temperatures: ST 0 and SL = SP + SB + SX = 5,100 + 100 − 50 = 5,150;
        // √(17,000² − 17,000 × 5,150 + 5,150²) = √227,972,500 = 15,098.8.
        QTest::newRow("no temperature change")
            << RestrainedStressInput{.internalPressure = 1000, .outsideDiameter = 12.75, .wallThickness = 0.375,
                                     .smys = 52000, .temperatureFactor = 1, .installationTemperature = 70,
                                     .operatingTemperature = 70, .bendingStress = 100, .axialStress = -50,
                                     .loadFactor = 0.9, .poissonsRatio = 0.3, .youngsModulus = 29e6,
                                     .thermalExpansion = 6.5e-6}
            << QStringList{"17000.0", "5100.0", "0.0", "5150.0", "46800.0", "15098.8", "46800.0"};
    }
    void restrained()
    {
        QFETCH(RestrainedStressInput, in);
        QFETCH(QStringList, expected);
        QCOMPARE(shown(::restrained(in), {1, 1, 1, 1, 1, 1, 1}), expected);
    }

    void unrestrained()
    {
        const UnrestrainedStressResult r =
            unrestrainedStress({.internalPressure = 1000, .outsideDiameter = 24, .wallThickness = 0.5, .smys = 52000,
                                .temperatureFactor = 1, .bendingStress = 5000, .axialStress = 1000, .poissonsRatio = 0.3});
        QCOMPARE(shown({r.hoopStress, r.pressureLongitudinalStress, r.netLongitudinalStress, r.permittedLongitudinalStress},
                       {1, 1, 1, 1}),
                 (QStringList{"24000.0", "7200.0", "13200.0", "39000.0"}));
    }

    void thermal_data()
    {
        QTest::addColumn<ThermalExpansionInput>("in");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("English")
            << ThermalExpansionInput{.pipeLength = 1000, .expansionCoefficient = 6.5e-6, .temperatureChange = 100,
                                     .modulusOfElasticity = 29e6, .lengthFactor = InchesPerFoot}
            << QStringList{"7.80", "18850"};
        QTest::newRow("English cooled")
            << ThermalExpansionInput{.pipeLength = 1000, .expansionCoefficient = 6.5e-6, .temperatureChange = -100,
                                     .modulusOfElasticity = 29e6, .lengthFactor = InchesPerFoot}
            << QStringList{"-7.80", "-18850"};
        // 1.17e-5 × 300 × 50 × 1000 = 175.5 mm; 1.17e-5 × 200,000 × 50 = 117 MPa.
        QTest::newRow("Metric")
            << ThermalExpansionInput{.pipeLength = 300, .expansionCoefficient = 1.17e-5, .temperatureChange = 50,
                                     .modulusOfElasticity = 200000, .lengthFactor = MillimetresPerMetre}
            << QStringList{"175.50", "117"};
    }
    void thermal()
    {
        QFETCH(ThermalExpansionInput, in);
        QFETCH(QStringList, expected);
        const ThermalExpansionResult r = linearThermalExpansion(in);
        QCOMPARE(shown({r.elongation, r.stress}, {2, 0}), expected);
    }

    // In working units.
    void anchorForce_data()
    {
        QTest::addColumn<AnchorForceInput>("in");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("heated line")
            << AnchorForceInput{.designPressure = 1000, .outsideDiameter = 12.75, .wallThickness = 0.25,
                                .installationTemperature = 60, .operatingTemperature = 120, .poissonsRatio = 0.3,
                                .youngsModulus = 29e6, .thermalExpansion = 6.5e-6}
            << QStringList{"24500", "11310", "-3960", "12250", "0.000559", "90.3", "1762.1", "5.910", "159141"};
        // Cooling strong enough that SA exceeds SB: 188.5 × (−100) = −18,850, SA = 7,350 +
        // 18,850 = 26,200, SB − SA = −13,950, so the zone, the strain and the force turn
        // negative while the movement, a product of two negatives, stays positive:
        // L = −13,950 × 9.817477 / 90.3125 = −1,516.4; εB = 0.000169 − 0.00065 = −0.000481;
        // ΔL = −0.000481 / 2 × 12 × −1,516.4 = 4.377; F = −136,954.
        QTest::newRow("cooled line")
            << AnchorForceInput{.designPressure = 1000, .outsideDiameter = 12.75, .wallThickness = 0.25,
                                .installationTemperature = 120, .operatingTemperature = 20, .poissonsRatio = 0.3,
                                .youngsModulus = 29e6, .thermalExpansion = 6.5e-6}
            << QStringList{"24500", "-18850", "26200", "12250", "-0.000481", "90.3", "-1516.4", "4.377", "-136954"};
    }
    void anchorForce()
    {
        QFETCH(AnchorForceInput, in);
        QFETCH(QStringList, expected);
        QCOMPARE(shown(anchor(in), {0, 0, 0, 0, 6, 1, 1, 3, 0}), expected);
    }

    void faults_data()
    {
        QTest::addColumn<Inputs>("in");
        QTest::addColumn<checked::FaultKind>("kind");
        QTest::newRow("restrained: no wall")
            << Inputs{RestrainedStressInput{.internalPressure = 1000, .outsideDiameter = 12.75, .wallThickness = 0,
                                            .smys = 52000, .temperatureFactor = 1, .installationTemperature = 60,
                                            .operatingTemperature = 120, .bendingStress = 0, .axialStress = 0,
                                            .loadFactor = 0.9, .poissonsRatio = 0.3, .youngsModulus = 29e6,
                                            .thermalExpansion = 6.5e-6}}
            << checked::FaultKind::DivisionByZero;
        QTest::newRow("restrained: overflow")
            << Inputs{RestrainedStressInput{.internalPressure = 1e308, .outsideDiameter = 1e308,
                                            .wallThickness = 0.375, .smys = 52000, .temperatureFactor = 1,
                                            .installationTemperature = 60, .operatingTemperature = 120,
                                            .bendingStress = 0, .axialStress = 0, .loadFactor = 0.9,
                                            .poissonsRatio = 0.3, .youngsModulus = 29e6, .thermalExpansion = 6.5e-6}}
            << checked::FaultKind::Overflow;
        QTest::newRow("unrestrained: no wall")
            << Inputs{UnrestrainedStressInput{.internalPressure = 1000, .outsideDiameter = 24, .wallThickness = 0,
                                              .smys = 52000, .temperatureFactor = 1, .bendingStress = 0,
                                              .axialStress = 0, .poissonsRatio = 0.3}}
            << checked::FaultKind::DivisionByZero;
        QTest::newRow("thermal: overflow")
            << Inputs{ThermalExpansionInput{.pipeLength = 1e308, .expansionCoefficient = 6.5e-6,
                                            .temperatureChange = 1e308, .modulusOfElasticity = 29e6,
                                            .lengthFactor = 12}}
            << checked::FaultKind::Overflow;
        QTest::newRow("anchor: no wall")
            << Inputs{AnchorForceInput{.designPressure = 1000, .outsideDiameter = 12.75, .wallThickness = 0,
                                       .installationTemperature = 60, .operatingTemperature = 120,
                                       .poissonsRatio = 0.3, .youngsModulus = 29e6, .thermalExpansion = 6.5e-6}}
            << checked::FaultKind::DivisionByZero;
        QTest::newRow("anchor: no modulus")
            << Inputs{AnchorForceInput{.designPressure = 1000, .outsideDiameter = 12.75, .wallThickness = 0.25,
                                       .installationTemperature = 60, .operatingTemperature = 120,
                                       .poissonsRatio = 0.3, .youngsModulus = 0, .thermalExpansion = 6.5e-6}}
            << checked::FaultKind::DivisionByZero;
        // No diameter: no soil resistance to divide the zone by.
        QTest::newRow("anchor: no diameter")
            << Inputs{AnchorForceInput{.designPressure = 1000, .outsideDiameter = 0, .wallThickness = 0.25,
                                       .installationTemperature = 60, .operatingTemperature = 120,
                                       .poissonsRatio = 0.3, .youngsModulus = 29e6, .thermalExpansion = 6.5e-6}}
            << checked::FaultKind::DivisionByZero;
        QTest::newRow("anchor: overflow")
            << Inputs{AnchorForceInput{.designPressure = 1e308, .outsideDiameter = 12.75, .wallThickness = 0.25,
                                       .installationTemperature = 60, .operatingTemperature = 120,
                                       .poissonsRatio = 0.3, .youngsModulus = 29e6, .thermalExpansion = 6.5e-6}}
            << checked::FaultKind::Overflow;
    }
    void faults()
    {
        QFETCH(Inputs, in);
        QFETCH(checked::FaultKind, kind);
        try {
            std::visit(
                [](const auto &i) {
                    using T = std::decay_t<decltype(i)>;
                    if constexpr (std::is_same_v<T, RestrainedStressInput>)
                        restrainedStress(i);
                    else if constexpr (std::is_same_v<T, UnrestrainedStressInput>)
                        unrestrainedStress(i);
                    else if constexpr (std::is_same_v<T, ThermalExpansionInput>)
                        linearThermalExpansion(i);
                    else
                        steel::anchorForce(i);
                },
                in);
            QFAIL("no fault");
        } catch (const checked::NumericFault &f) {
            QCOMPARE(f.kind(), kind);
        }
    }
};

PLEXOR_TEST(TestPipeStressFormulas)
#include "tst_pipe_stress_formulas.moc"
