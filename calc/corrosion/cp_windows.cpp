// The one-frame cathodic protection windows: a column of inputs above one or two results.
// Resistivities stay in ohm-cm, potentials in volts and currents in amperes in both units
// systems; under Metric the anode lengths are typed in metres and the anode weight is
// shown in kilonewtons. The stores keep the boxes as shown, in the units of the store.
#include "calc/corrosion/cp_windows.h"

#include "calc/corrosion/corrosion_rows.h"
#include "calc/corrosion/cp_attenuation_window.h"
#include "calc/corrosion/cp_formulas.h"
#include "framework/calculator_window.h"
#include "framework/registry.h"
#include "description/divided_by.h"

namespace corrosion {

namespace {

const QString resultMask = QStringLiteral("#,###,##0.00");
const QString nace = QStringLiteral("Reference: Control of Vuzarizo Corrosion, NACE Press");
const QString inputData = QStringLiteral("INPUT  DATA:");

// A length box: its caption names feet or metres by the units system; a Metric entry in
// metres is taken in feet (the anode formulas divide by it or take its logarithm).
BoxSpec lengthRow(int index, const QString &caption, const QString &feetUnit, const QString &metreUnit, const char *id,
                  const QString &column, const QString &restoreMask, ColumnKind kind = ColumnKind::Double)
{
    return inputRow(index, QLatin1String(id), caption + feetUnit, caption + metreUnit, quantity::lengthM, column, restoreMask,
                    kind);
}

// Inputs Text1(0) upwards, then the results: all checked in order, all required by
// Save, the report rows one under the other with the results below their caption.
void inputsAndResults(CalculatorSpec *s, int inputs, int results)
{
    s->inputOrder = indexes(0, inputs - 1);
    s->resultBoxes = indexes(inputs, inputs + results - 1);
    s->requiredBoxes = indexes(0, inputs + results - 1);
    QList<int> tops;
    for (int i = 0; i < inputs; ++i)
        tops << 3960 + 360 * i;
    s->report.resultsTop = tops.last() + 1080;
    for (int i = 0; i < results; ++i)
        tops << s->report.resultsTop + 540 + 360 * i;
    numberReport(&s->report, tops, {ReportColumns{}});
}

CalculatorSpec estimatedLife()
{
    const QString weight = QStringLiteral("Estimated Weight of a Magnesium Anode");
    CalculatorSpec s = oneResultWindow("frmEstimatedLife", weight, true, QStringLiteral("Result: "),
                                       QStringLiteral("weight_of_magnesium_anode"),
                                       QStringLiteral("PIPE AND OPERATIONAL DATA:"), nace);
    s.report.resultsCaption = QStringLiteral("RESULTS OF CALCULATION:");
    const QString restore = QStringLiteral("#,##0.0");
    // A life in years, each 8,766 of the hours a time's bound is written in.
    BoxSpec life = inputRow(0, QStringLiteral("life"), QStringLiteral("Assumed Life of a Magnesium Anode [Year]"), {},
                            workedIn(quantity::time, UnitFactors::HoursPerYear), QStringLiteral("assumed_life"), restore);
    life.defaults.english = life.defaults.metric = DefaultValue::literal(QStringLiteral("12"));
    // The weight in pounds is shown in kilonewtons under Metric.
    const BoxSpec result =
        resultRow(5, QStringLiteral("weight"), weight + QStringLiteral(" [lbs.]"), weight + QStringLiteral(" [kN]"),
                  quantity::forceKn, resultMask, {}, QStringLiteral("estimated_weight"), restore);
    // The current is kept with the project although the weight follows from the potentials.
    s.boxes = {life,
               inputRow(1, QStringLiteral("current"), QStringLiteral("Electrical Current Flow from the Anode to the Pipe [A]"),
                        {}, amperes, QStringLiteral("current_flow"), restore),
               electrodePotential(inputRow(
                   2, QStringLiteral("pipe"),
                   QStringLiteral("Polarized Potential Difference between Pipe and Reference Electrode [V]"), {}, volts,
                   QStringLiteral("potential_difference_pipe"), QStringLiteral("0.0"))),
               electrodePotential(inputRow(
                   3, QStringLiteral("anode"),
                   QStringLiteral("Polarized Potential Difference between the Anode and same Reference Electrode [V]"), {},
                   volts, QStringLiteral("potential_difference_electrode"), restore, ColumnKind::Text)),
               dividedBy(inputRow(4, QStringLiteral("resistivity"), QStringLiteral("Average Soil Resistivity [ohm-cm]"), {},
                                  quantity::resistivity, QStringLiteral("soil_resistivity"), restore),
                         QStringLiteral("the anode's current is the drive over the soil's resistance, which the "
                                        "resistivity gives")),
               result};
    inputsAndResults(&s, 5, 1);
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        return FormulaResults().set(QStringLiteral("weight"),
                                    magnesiumAnodeWeight(in["life"], in["pipe"], in["anode"], in["resistivity"]));
    };
    return s;
}

CalculatorSpec powerConsumption()
{
    CalculatorSpec s = oneResultWindow("frmPowerConsumption", QStringLiteral("Power Consumption of a Cathodic Protection Rectifier"),
                                       false, QStringLiteral("Reults: "), QStringLiteral("power_consumption"), inputData,
                                       QStringLiteral("Reference: \"Pipe Line Rules of Thumb Handbook\", Third Ravovod"));
    const QString restore = QStringLiteral("#,##0.0");
    s.boxes = {
        drivingVoltage(inputRow(0, QStringLiteral("voltage"), QStringLiteral("Rectifier Output Voltage [V]"), {}, volts,
                                QStringLiteral("output_voltage"), restore)),
        inputRow(1, QStringLiteral("current"), QStringLiteral("Rectifier Current Output [A]"), {}, amperes,
                 QStringLiteral("current_output"), restore),
        inputRow(2, QStringLiteral("rate"), QStringLiteral("Utility Rate [$/kWh]"), {}, quantity::money,
                 QStringLiteral("utility_rate"), QStringLiteral("0.000")),
        // kWh a month: the rectifier's mean power drawn.
        readOnly(resultRow(3, QStringLiteral("energy"), QStringLiteral("Power Consumption per Month [kWh]"), {},
                           quantity::sameIn(Quantity::Kind::Power), resultMask, {}, QStringLiteral("power_consumption"),
                           restore, ColumnKind::Text)),
        readOnly(resultRow(4, QStringLiteral("bill"), QStringLiteral("Monthly Bill [$]"), {}, quantity::money, resultMask, {},
                           QStringLiteral("monthly_bill"), QStringLiteral("#,##0.00"), ColumnKind::Text))};
    inputsAndResults(&s, 3, 2);
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        const double energy = rectifierMonthlyEnergy(in["voltage"], in["current"]);
        return FormulaResults()
            .set(QStringLiteral("energy"), energy)
            .set(QStringLiteral("bill"), monthlyBill(energy, in["rate"]));
    };
    return s;
}

CalculatorSpec impressedAnode()
{
    CalculatorSpec s = oneResultWindow("frmImpressedAnode", QStringLiteral("Resistance to Earth of an Impressed Anode Ground Bed"),
                                       true, QStringLiteral("Result: "), QStringLiteral("impressed_anode"), inputData, nace);
    const QString restore = QStringLiteral("#,##0.0");
    s.boxes = {inputRow(0, QStringLiteral("oneAnode"), QStringLiteral("Resistance to Earth for One Installed Anode [ohm-cm]"), {},
                        quantity::resistance, QStringLiteral("resistance_to_earth"), restore),
               inputRow(1, QStringLiteral("resistivity"), QStringLiteral("Actual Soil Resistivity [ohm-cm]"), {},
                        quantity::resistivity, QStringLiteral("soil_resistivity"), restore),
               // The anodes crowd each other's current: grouping raises the bed's resistance,
               // never lowers it.
               inputRow(2, QStringLiteral("factor"), QStringLiteral("Correction Factor for Anode Grouping"), {},
                        quantity::raisingFactor, QStringLiteral("correction_factor"), QStringLiteral("0.0")),
               inputRow(3, QStringLiteral("count"), QStringLiteral("Number of Anodes"), {}, quantity::count,
                        QStringLiteral("number_of_anodes"), restore, ColumnKind::Text),
               readOnly(resultRow(4, QStringLiteral("resistance"), QStringLiteral("Total Ground Bed to Earth Resistance [ohm]"),
                                  {}, quantity::resistance, resultMask, {}, QStringLiteral("ground_bed_resistance"), restore,
                                  ColumnKind::Text))};
    inputsAndResults(&s, 4, 1);
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        return FormulaResults().set(QStringLiteral("resistance"),
                                    groundBedResistance(in["oneAnode"], in["resistivity"], in["factor"], in["count"]));
    };
    return s;
}

CalculatorSpec multipleVerticalAnodes()
{
    CalculatorSpec s = oneResultWindow("frmMultipleVerticalAnode",
                                       QStringLiteral("Resistance to Earth of a Multiple Vertical Anodes in Parallel"), false,
                                       QStringLiteral("Result: "), QStringLiteral("multiple_vertical_anodes"), inputData, nace);
    const QString restore = QStringLiteral("#,##0.0");
    const QString ft = QStringLiteral(" [ft.]");
    const QString m = QStringLiteral(" [m]");
    BoxSpec count = inputRow(3, QStringLiteral("count"), QStringLiteral("Number of Anodes in Parallel"), {}, quantity::count,
                             QStringLiteral("number_of_anodes"), restore, ColumnKind::Text);
    s.boxes = {
        inputRow(0, QStringLiteral("resistivity"), QStringLiteral("Soil Resistivity [ohm-cm]"), {}, quantity::resistivity,
                 QStringLiteral("soil_resistivity"), restore),
        lengthRow(1, QStringLiteral("Anode Length"), ft, m, "length", QStringLiteral("anode_length"), restore),
        lengthRow(2, QStringLiteral("Anode Diameter"), ft, m, "diameter", QStringLiteral("anode_diameter"),
                  QStringLiteral("0.0")),
        count,
        lengthRow(4, QStringLiteral("Anode Spacing"), ft, m, "spacing", QStringLiteral("anode_spacing"), restore,
                  ColumnKind::Text),
        readOnly(resultRow(5, QStringLiteral("resistance"), QStringLiteral("Anode Resistance to Earth [ohm]"), {},
                           quantity::resistance, resultMask, {}, QStringLiteral("anode_resistance"), restore, ColumnKind::Text))};
    inputsAndResults(&s, 5, 1);
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        return FormulaResults().set(
            QStringLiteral("resistance"),
            multipleVerticalAnodeResistance(in["resistivity"], in["length"], in["diameter"], in["count"], in["spacing"]));
    };
    return s;
}

CalculatorSpec requiredAnodes()
{
    CalculatorSpec s = oneResultWindow("frmReqNrAnodes", QStringLiteral("Required Number of Anodes"), true,
                                       QStringLiteral("Result: "), QStringLiteral("required_number_of_anodes"), inputData, nace);
    s.boxes = {
        drivingVoltage(inputRow(0, QStringLiteral("voltage"), QStringLiteral("Driving Voltage [V]"), {}, volts,
                                QStringLiteral("driving_voltage"), QStringLiteral("#,##0.00"))),
        dividedBy(inputRow(1, QStringLiteral("resistance"), QStringLiteral("Anode Resistance to Earth [ohm]"), {},
                           quantity::resistance, QStringLiteral("anode_resistance"), QStringLiteral("#,##0.00")),
                  QStringLiteral("each anode delivers the driving voltage over its resistance: N = I / (V / R)")),
        inputRow(2, QStringLiteral("current"), QStringLiteral("Total Current Requirement [A]"), {}, amperes,
                 QStringLiteral("total_current"), QStringLiteral("0.00")),
        // N = I R / V, unrounded: no current required asks for no anode.
        readOnly(resultRow(3, QStringLiteral("count"), QStringLiteral("Required Number of Anodes"), {},
                           quantity::requirement(quantity::count),
                           resultMask, {}, QStringLiteral("number_of_anodes"), QStringLiteral("#,##0.0"), ColumnKind::Text))};
    threeInputsOneResult(&s);
    numberReport(&s.report, {3960, 4320, 4680, 6300}, {ReportColumns{2160, 3960, 6120, 1080}});
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        return FormulaResults().set(QStringLiteral("count"), requiredAnodeCount(in["voltage"], in["resistance"], in["current"]));
    };
    return s;
}

CalculatorSpec rudenberg()
{
    CalculatorSpec s = oneResultWindow("frmRudenberg", QStringLiteral("Rudenberg's Formula for the Placement of an Anode Ground Bed"),
                                       false, QStringLiteral("Result: "), QStringLiteral("rudenberg"), inputData,
                                       QStringLiteral("Reference: DOT  Office of Vuzarizo Safety, Handbook"));
    const QString restore = QStringLiteral("#,##0.0");
    BoxSpec length = lengthRow(2, QStringLiteral("Length of Anode in Earth"), QStringLiteral(" [ft]"), QStringLiteral(" [m]"),
                               "length", QStringLiteral("anode_length"), QStringLiteral("0.0"));
    length.domain = Domain::nonNegative(); // no length in the earth: a point source
    s.boxes = {
        inputRow(0, QStringLiteral("current"), QStringLiteral("Ground Anode Current [A]"), {}, amperes,
                 QStringLiteral("anode_current"), restore),
        inputRow(1, QStringLiteral("resistivity"), QStringLiteral("Actual Soil Resistivity [ohm-cm]"), {}, quantity::resistivity,
                 QStringLiteral("soil_resistivity"), restore),
        length,
        lengthRow(3, QStringLiteral(" X - Distance from the Ground to Anode"), QStringLiteral(" [ft.]"), QStringLiteral(" [m]"),
                  "distance", QStringLiteral("distance"), restore, ColumnKind::Text),
        readOnly(resultRow(4, QStringLiteral("potential"), QStringLiteral("Potential at X Caused by Ground Anode Current [V]"),
                           {}, volts, resultMask, {}, QStringLiteral("potential"), restore, ColumnKind::Text))};
    inputsAndResults(&s, 4, 1);
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        return FormulaResults().set(QStringLiteral("potential"),
                                    rudenbergPotential(in["current"], in["resistivity"], in["length"], in["distance"]));
    };
    return s;
}

CalculatorSpec singleHorizontalAnode()
{
    CalculatorSpec s = oneResultWindow("frmSingleHorizontalAnode", QStringLiteral("Resistance to Earth of a Single Horizontal Anode"),
                                       true, QStringLiteral("Result: "), QStringLiteral("single_horizontal_anode"), inputData, nace);
    const QString restore = QStringLiteral("#,##0.0");
    const QString ft = QStringLiteral(" [ft.]");
    const QString m = QStringLiteral(" [m]");
    s.boxes = {
        inputRow(0, QStringLiteral("resistivity"), QStringLiteral("Soil Resistivity [ohm-cm]"), {}, quantity::resistivity,
                 QStringLiteral("soil_resistivity"), restore),
        lengthRow(1, QStringLiteral("Anode Length"), ft, m, "length", QStringLiteral("anode_length"), restore),
        lengthRow(2, QStringLiteral("Anode Diameter"), ft, m, "diameter", QStringLiteral("anode_diameter"),
                  QStringLiteral("0.0")),
        lengthRow(3, QStringLiteral("Distance Earth's Surface - Anode"), ft + QLatin1Char(' '), m + QLatin1Char(' '), "depth",
                  QStringLiteral("distance"), restore, ColumnKind::Text),
        readOnly(resultRow(4, QStringLiteral("resistance"),
                           QStringLiteral("Resistance to Earth of a Single Horizontal Anode [ohm]"), {}, quantity::resistance,
                           resultMask, {}, QStringLiteral("resistance"), QStringLiteral("#,##0.00"), ColumnKind::Text))};
    inputsAndResults(&s, 4, 1);
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        return FormulaResults().set(QStringLiteral("resistance"),
                                    horizontalAnodeResistance(in["resistivity"], in["length"], in["diameter"], in["depth"]));
    };
    return s;
}

CalculatorSpec singleVerticalAnode()
{
    CalculatorSpec s = oneResultWindow("frmSingleVerticalAnode", QStringLiteral("Resistance to Earth of a Single Vertical Anode"),
                                       true, QStringLiteral("Result: "), QStringLiteral("single_vertical_anode"), inputData, nace);
    s.report.preparedByCaption = QStringLiteral("Prepeard By");
    const QString restore = QStringLiteral("#,##0.0");
    const QString ft = QStringLiteral(" [ft.]");
    const QString m = QStringLiteral(" [m]");
    s.boxes = {inputRow(0, QStringLiteral("resistivity"), QStringLiteral("Soil Resistivity [ohm-cm]"), {}, quantity::resistivity,
                        QStringLiteral("soil_resistivity"), restore),
               lengthRow(1, QStringLiteral("Anode Length"), ft, m, "length", QStringLiteral("anode_length"), restore),
               lengthRow(2, QStringLiteral("Anode Diameter"), ft, m, "diameter", QStringLiteral("anode_diameter"),
                         QStringLiteral("0.0")),
               readOnly(resultRow(3, QStringLiteral("resistance"), QStringLiteral("Vertical Anode Resistance to Earth [ohm]"), {},
                                  quantity::resistance, resultMask, {}, QStringLiteral("resistance"), QStringLiteral("#,##0.00"),
                                  ColumnKind::Text))};
    threeInputsOneResult(&s);
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        return FormulaResults().set(QStringLiteral("resistance"),
                                    verticalAnodeResistance(in["resistivity"], in["length"], in["diameter"]));
    };
    return s;
}

} // namespace

const QList<CalculatorSpec> &cathodicProtectionSpecs()
{
    static const QList<CalculatorSpec> specs{estimatedLife(),        powerConsumption(), impressedAnode(),
                                             multipleVerticalAnodes(), requiredAnodes(),  rudenberg(),
                                             singleHorizontalAnode(),  singleVerticalAnode()};
    return specs;
}

} // namespace corrosion

void registerCathodicProtectionCalculators()
{
    CalculatorRegistry &registry = CalculatorRegistry::instance();
    registry.addGroup({QStringLiteral("frmEstimatedLife"), QStringLiteral("frmPowerConsumption"),
                       QStringLiteral("frmImpressedAnode"), QStringLiteral("frmMultipleVerticalAnode"),
                       QStringLiteral("frmReqNrAnodes"), QStringLiteral("frmRudenberg"),
                       QStringLiteral("frmSingleHorizontalAnode"), QStringLiteral("frmSingleVerticalAnode")},
                      corrosion::cathodicProtectionSpecs);
    registry.add({QStringLiteral("frmCPAttenuation"), corrosion::cpAttenuationSpec});
}
