#include "calc/hdd/hdd_grids.h"

#include "description/quantity.h"
#include "math/checked.h"
#include "framework/number_format.h"

HddGridTexts HddStressGridTexts(const HddAllowables &a, const HddStressCheck &c, int gridIndex,
                                bool metric)
{
    const UnitSystem units = metric ? UnitSystem::Metric : UnitSystem::English;
    // A stress as shown, psi or MPa; one that no mask can show is an overflow.
    const auto shown = [units](double psi) { return checked::showable(quantity::stressMpa.shown(psi, units)); };
    const auto stress = [&](double psi) { return FormatMask(shown(psi), metric ? "#,##0.0" : "#,##0"); };
    const auto verdict = [](bool pass) { return QString(pass ? "Pass" : "Fail"); };
    // Grid "D" was laid out with no leading zero on its Metric hoop allowable.
    const QString hoopAllowable = metric && gridIndex == 2
                                      ? FormatMask(shown(a.hoopAllowable()), "#,##.0")
                                      : stress(a.hoopAllowable());
    const QString one = FormatMask(1, "0.00");
    return {{{stress(c.tensileStress), stress(a.tensile), verdict(c.pass[0])},
             {stress(c.bendingStress), stress(a.bending), verdict(c.pass[1])},
             {stress(c.hoopStress), hoopAllowable, verdict(c.pass[2])},
             {FormatShowable(c.unityCheck1, "0.00"), one, verdict(c.pass[3])},
             {FormatShowable(c.unityCheck2, "0.00"), one, verdict(c.pass[4])}}};
}

QString HddGridStoredText(int gridIndex, int row, int col)
{
    if (row == 1) {
        switch (col) {
        case 1: return QStringLiteral("Point: \"%1\"").arg(QChar('B' + gridIndex));
        case 2: return QStringLiteral("This Project");
        case 3: return QStringLiteral("Allowable");
        case 4: return QStringLiteral("PASS/FAIL");
        }
        return {};
    }
    if (col != 1)
        return {};
    switch (row) {
    case 2: return QStringLiteral("Tensile Stress");
    case 3: return gridIndex == 0 ? QStringLiteral("Bending Stress ") : QStringLiteral("Bending Stress");
    case 4:
        return gridIndex == 2 || gridIndex == 3 ? QStringLiteral("External Hoop Stress ")
                                                : QStringLiteral("External Hoop Stress");
    case 5: return QStringLiteral("Unity Check: Tensile & Bending Stress");
    case 6: return QStringLiteral("Unity Check: Tensile,Bending & Hoop Stress");
    }
    return {};
}
