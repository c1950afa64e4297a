// "Calculate" of the highway crossing window in its stages: the input checks, which read
// every box in a fixed order (each row converting a Metric entry to US customary units) and
// apply the method's own ranges; the rows' physical domains; the stress analysis; the
// results, allowables and check grid.
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <cmath>

#include "calc/crossings/api_1102.h"
#include "calc/crossings/crossing_design_point.h"
#include "calc/crossings/crossing_input_reader.h"
#include "calc/crossings/highway_crossing_description.h"
#include "calc/crossings/highway_crossing_window.h"
#include "framework/math/checked.h"
#include "framework/number_format.h"
#include "framework/program_state.h"
#include "platform/messages.h"

namespace crossings {

namespace {

const QChar degree(0x00B0);

QString temperatureMessage(bool metric)
{
    return metric ? QStringLiteral("Numerical value for operating temperature should be between -29 and 232 [") + degree
                        + QStringLiteral("C] . ")
                  : QStringLiteral("Numerical value for operating temperature should be between -20 and 450 [") + degree
                        + QStringLiteral("F] . ");
}

// The input checks: each box is read, converted by its row and tested before the next one
// is looked at; the first refusal ends the click. The values as typed go into *typed. A
// numeric fault of a conversion or of the design formula (a zero factor, an overflow)
// raises checked::NumericFault.
std::optional<HighwayCrossingInput> checkInputs(HighwayCrossingWindow &w, const CrossingInputReader &r,
                                                QHash<int, double> *typed)
{
    const bool metric = r.metric();
    HighwayCrossingInput in;
    std::optional<double> v;
    const auto read = [&](int row, int page) {
        const std::optional<double> entered = r.number(w.box(row), page);
        if (!entered)
            return false;
        typed->insert(row, *entered);
        v = w.spec().box(row)->quantity.working(*entered, r.units());
        return true;
    };
    const auto refuse = [&](int row, int page, const QString &message) {
        r.outOfRange(w.box(row), page, message);
        return std::nullopt;
    };

    if (!read(YoungsModulusRow, 0))
        return {};
    in.youngsModulus = *v;
    if (!read(PoissonRow, 0))
        return {};
    in.poissonsRatio = *v;
    if (!read(ExpansionRow, 0))
        return {};
    in.thermalExpansion = *v;

    if (!read(PressureRow, 0))
        return {};
    in.pressure = *v;
    if (!within(in.pressure, 0, 5000))
        return refuse(PressureRow, 0,
                      metric ? QStringLiteral("Numerical value for operating pressure should be between 0 - 34.47 [MPa].    ")
                             : QStringLiteral("Numerical value for operating pressure should be between 0 - 5000 [psi].    "));
    if (!read(OperatingTemperatureRow, 0))
        return {};
    in.operatingTemperature = *v;
    if (!within(in.operatingTemperature, -20, 450))
        return refuse(OperatingTemperatureRow, 0, temperatureMessage(metric));
    if (!read(DiameterRow, 0))
        return {};
    in.diameter = *v;
    if (!within(in.diameter, 2, 42))
        return refuse(DiameterRow, 0,
                      QStringLiteral("Numerical value for outside pipe diameter should be between 2 - 42 [in].  "));
    if (!read(WallRow, 0))
        return {};
    in.wall = *v;

    const double ratio = in.wall / in.diameter;
    if (!within(ratio, 0.01, 0.08)) {
        r.refuse(QStringLiteral("Numerical value for pipe wall thickness/outside pipe diameter ratio (tw/D)  ")
                     + QStringLiteral("should be between 0.01 and 0.08!  "),
                 true, 0);
        return {};
    }
    if (in.diameter <= 6.25 && in.wall < 0.083) {
        r.refuse(QStringLiteral("Pipe wall thickness can not be less then 2.03 [mm] for pipes with outside diameter ")
                     + QStringLiteral("less or equal 185.75 [mm] "),
                 false, 0);
        return {};
    }
    if (in.diameter >= 14 && in.wall > 1.562) {
        r.refuse(QStringLiteral("Maximum pipe wall thickness can not be greater then 39.7 [mm] for pipes with outside diameter ")
                     + QStringLiteral("equal or greater then 355.6 [mm]. "),
                 false, 0);
        return {};
    }

    if (!read(SmysRow, 0))
        return {};
    in.smys = *v;
    if (!within(in.smys, 24000, 80000))
        return refuse(SmysRow, 0,
                      metric ? QStringLiteral("Numerical value for SMYS should be between 165.5 - 551.6 [MPa].  ")
                             : QStringLiteral("Numerical value for SMYS should be between 24,000 - 80,000 [psi].  "));
    if (!read(DesignFactorRow, 0))
        return {};
    in.designFactor = *v;
    if (!read(JointFactorRow, 0))
        return {};
    in.jointFactor = *v;
    if (!read(DeratingFactorRow, 0))
        return {};
    in.deratingFactor = *v;

    if (!read(SoilReactionRow, 1))
        return {};
    in.soilReaction = *v;
    if (!read(ResilientModulusRow, 1))
        return {};
    in.resilientModulus = *v;
    if (!read(SoilWeightRow, 1))
        return {};
    in.soilWeight = *v;

    if (!read(DepthRow, 1))
        return {};
    in.depth = *v;
    if (!within(in.depth, 3, 10))
        return refuse(DepthRow, 1,
                      metric ? QStringLiteral("Numerical value for pipe depth should be between 0.92 - 3.04 [m].  ")
                             : QStringLiteral("Numerical value for pipe depth should be between 3 - 10 [ft].  "));
    if (!read(BoredDiameterRow, 1))
        return {};
    in.boredDiameter = *v;
    if (!within(in.boredDiameter, in.diameter, in.diameter + 6))
        return refuse(BoredDiameterRow, 1,
                      metric ? QStringLiteral("Numerical value for bored diameter should be between D and D + 152 [mm] .  ")
                             : QStringLiteral("Numerical value for bored diameter should be between D and D + 6 [in] .  "));
    if (!read(InstallationTemperatureRow, 1))
        return {};
    in.installationTemperature = *v;
    if (!within(in.installationTemperature, -20, 450))
        return refuse(InstallationTemperatureRow, 1, temperatureMessage(metric));
    if (!read(SingleAxleRow, 1))
        return {};
    in.singleAxleLoad = *v;
    if (!read(TandemAxleRow, 1))
        return {};
    in.tandemAxleLoad = *v;

    if (w.stressCheck() == StressCheck::GriCornell) {
        double *factors[] = {&in.sfEffective, &in.sfGirth, &in.sfLongitudinal};
        for (int i = 0; i < 3; ++i) {
            if (!read(SafetyFactorRow + i, 1))
                return {};
            *factors[i] = *v;
        }
    }

    in.requiredWall = requiredWallThickness(in.pressure, in.diameter, in.smys, in.designFactor, in.jointFactor,
                                            in.deratingFactor);
    if (in.requiredWall > in.wall) {
        r.refuse(QStringLiteral("Insufficent pipe wall thickness for given operating conditions. In accordance with CFR 192 ")
                     + QStringLiteral("minimum required wall thickness should be ")
                     + FormatMask(in.requiredWall, QStringLiteral("0.000")) + QStringLiteral(" [in.]. ")
                     + QStringLiteral("Currently wall thickness is ") + FormatMask(in.wall, QStringLiteral("0.000"))
                     + QStringLiteral(" [in.]."),
                 true, 0);
        return {};
    }
    return in;
}

} // namespace

void HighwayCrossingWindow::calculateCrossing()
{
    const CrossingInputReader reader(pages(), calculationUnits(), spec().title);
    try {
        QHash<int, double> typed;
        const std::optional<HighwayCrossingInput> in = checkInputs(*this, reader, &typed);
        if (!in)
            return;
        std::optional<double> impact;
        if (userImpactFactor()) {
            impact = ParseNumber(box(ImpactFactorRow)->text());
            if (!impact || !within(*impact, 1, 2.5)) {
                platform::showMessage(QStringLiteral("Invalid value for impact factor!     "), platform::Icon::Exclamation,
                                      QStringLiteral("API 1102 - Steel Vuzarizo Crossing Highway"));
                platform::beep();
                pages()->setCurrentIndex(1);
                pages()->setFocus();
                box(ImpactFactorRow)->clear();
                box(ImpactFactorRow)->setFocus();
                return;
            }
            typed.insert(ImpactFactorRow, *impact);
        }
        // After the method's own ranges: a value outside its physical domain (a negative
        // modulus or unit weight, a Poisson's ratio below 0) computes no crossing.
        if (!insideDomains(typed, calculationUnits()))
            throw checked::NumericFault(checked::FaultKind::InvalidArgument);
        const HighwayCrossingStresses stresses =
            analyseHighwayCrossing(*in, pavement(), impact, crossingDesignPoint(program()).CrossingSoilType.toStdString(),
                                   calculationUnits());
        showResults(*in, stresses);
    } catch (const checked::NumericFault &) {
        // Nothing of this calculation is shown, and nothing earlier stays beside its inputs.
        clearResultBoxes();
        showOutOfRangeMessage();
    }
}

} // namespace crossings
