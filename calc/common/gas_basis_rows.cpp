#include "calc/common/gas_basis_rows.h"

#include <QStringList>

#include "calc/gasprops/cnga_compressibility.h"
#include "math/unit_factors.h"

namespace {

const QChar Degree(0xB0);
const QString SameCaption;
namespace U = UnitFactors;

} // namespace

QString withDegrees(const QString &text, bool metric)
{
    return text + QStringLiteral(" [") + Degree + (metric ? QStringLiteral("C]") : QStringLiteral("F]"));
}

Domain gaugePressureDomain() { return Domain::above(0, -MetricBasePressure * U::MpaPerPsi, 0, -1); }
Domain absoluteTemperatureDomain()
{
    return Domain::above(-U::RankineOffsetWhole, (-U::RankineOffsetWhole - 32) / U::FahrenheitPerCelsius);
}

BoxSpec basePressureRow()
{
    return withDefaults(inputRow(0, QStringLiteral("basePressure"), QStringLiteral("Base Pressure [psia]"),
                                 QStringLiteral("Base Pressure [kPa]"), quantity::absolutePressureKpa,
                                 QStringLiteral("base_pressure"), QStringLiteral("#,##0.00")),
                        DefaultValue::number(14.73, QStringLiteral("#,###.00")),
                        DefaultValue::number(101.325, QStringLiteral("#,###.000")));
}

BoxSpec baseTemperatureRow()
{
    return withDefaults(
        withDomain(inputRow(1, QStringLiteral("baseTemperature"),
                            withDegrees(QStringLiteral("Base Temperature"), false),
                            withDegrees(QStringLiteral("Base Temperature"), true), quantity::temperatureC,
                            QStringLiteral("base_temperature"), QStringLiteral("###.0")),
                   absoluteTemperatureDomain()),
        DefaultValue::number(60, QStringLiteral("#,###")), DefaultValue::number(15, QStringLiteral("#,###")));
}

double basePressureOf(const FormulaInputs &in, UnitSystem units)
{
    return units == UnitSystem::Metric ? MetricBasePressure : in[QStringLiteral("basePressure")];
}

double baseTemperatureOf(const FormulaInputs &in, UnitSystem units)
{
    return units == UnitSystem::Metric ? MetricBaseTemperature : in[QStringLiteral("baseTemperature")];
}

BoxSpec gasBasisRow(int index, int gasBox)
{
    BoxSpec b =
        makeBox(index, GasGravityItem, GasGravityItem, QStringLiteral("cbo_gas_specific_gravity"), {}, ColumnKind::Integer);
    b.id = QStringLiteral("gasBasis");
    b.rowKind = RowKind::List;
    b.control = QStringLiteral("cboGasRelativeGravity");
    b.captionControl = QStringLiteral("lblGasRelativeGravity");
    b.items = QStringList{GasGravityItem, GasMolecularWeightItem};
    b.width = 260;
    b.beside.row = gasBox;
    return withDefaults(b, DefaultValue::number(0, {}), DefaultValue::number(0, {}));
}

BoxSpec gasValueRow(int index, const QString &mask, int listRow)
{
    BoxSpec b = inputRow(index, QStringLiteral("gas"), GasGravityItem, SameCaption, quantity::gasGravity,
                         QStringLiteral("gas_specific_gravity"), mask);
    // A gravity up to the heaviest gas's, or a molecular weight up to the heaviest vapour's,
    // as the list says: a molecular weight stands far above any gravity's ceiling.
    b.measuredAsPicked = {listRow, {quantity::gasGravity, quantity::molarMass}};
    b.report.caption = QStringLiteral("%2");
    b.report.pickRow = listRow;
    b.report.captionUnpicked = GasGravityItem;
    return b;
}

Reaction gasBasisEmpties(int list, int gasBox) { return Reaction::emptyRows(list, {gasBox}); }

double gravityOf(const FormulaInputs &in, const char *gasId)
{
    const double v = in[QLatin1String(gasId)];
    return in.picked(QStringLiteral("gasBasis")) == 1 ? gasprops::relativeDensityFromMolecularWeight(v) : v;
}

BoxSpec compressibilityOptionRow(int index, const QString &frame)
{
    const QString caption = QStringLiteral("Compressibilty Factors: ");
    BoxSpec b = makeBox(index, caption, caption, QStringLiteral("z_option_2"), {}, ColumnKind::Integer);
    b.id = QStringLiteral("userSupplied");
    b.rowKind = RowKind::OptionGroup;
    b.control = QStringLiteral("Option%1"); // Option1, Option2
    b.captionControl = QStringLiteral("lblCompressibility");
    b.frame = frame;
    b.acrossFrame = true;
    b.items = QStringList{QStringLiteral("Calculate Automatically Using CNGA - GPSA Approximation"),
                          QStringLiteral("User Supplied")};
    return withDefaults(b, DefaultValue::number(0, {}), DefaultValue::number(0, {}));
}

Reaction typedFactorsShown(int option, QList<int> factors)
{
    Reaction r = Reaction::showRows(option, {1}, std::move(factors));
    r.whenSetInCode = true;
    return r;
}

FrameSpec compressibilityFactorsFrame()
{
    return FrameSpec{QStringLiteral("Frame2"), QStringLiteral("Compressibilty Factors: "), FrameSpec::Place::Side};
}
