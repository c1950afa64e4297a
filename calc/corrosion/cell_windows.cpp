// The corrosion-cell windows: three or five inputs, one result, all in volts, ohms,
// ohm-centimetres and centimetres whatever the units system (which only chooses the
// store). The loaders read the displayed results back as the numbers they show.
#include "calc/corrosion/cell_windows.h"

#include "calc/corrosion/cell_formulas.h"
#include "calc/corrosion/corrosion_rows.h"
#include "framework/calculator_window.h"
#include "platform/messages.h"
#include "description/divided_by.h"

namespace corrosion {

namespace {

const QString resultMask = QStringLiteral("#,###,##0.00");
const QString restoredResult = QStringLiteral("#,##0.0");
const QString handbook = QStringLiteral("Reference: DOT Office of Vuzarizo Safety, Handbook");
// Centimetres and square centimetres in both units systems.
constexpr Quantity centimetres = workedIn(quantity::sameIn(Quantity::Kind::Length), 1 / (100 * UnitFactors::MPerFt));
constexpr Quantity squareCentimetres = workedIn(quantity::sameIn(Quantity::Kind::Area), 1 / UnitFactors::Cm2PerIn2);

// An electrode's geometry factor: a constant of its shape the handbook's formulas take. No
// electrode is of no shape: its kind holds it above zero.
BoxSpec geometryFactor(BoxSpec row)
{
    row.quantity = quantity::geometryFactor;
    return row;
}

// A cell's current from the difference of its electrodes' potentials: its sign says which
// way it flows between them.
BoxSpec signedCurrent(BoxSpec row) { return signedResult(row); }

CalculatorSpec rateOfCurrent()
{
    CalculatorSpec s = oneResultWindow("frmRateOfElectricalCurrent", QStringLiteral("Rate of Electrical Current Flow through the Corrosion Cell"),
                                  false, QStringLiteral("Result: "), QStringLiteral("rate_of_electrical_current"),
                                  QStringLiteral("INPUT DATA:"), QStringLiteral("Reference: DOT  Office of Vuzarizo Safety, Handbook"));
    s.boxes = {electrodePotential(inputRow(0, QStringLiteral("cathode"),
                                           QStringLiteral("Potential of the Cathode with Respect to a Reference Electode [V]"),
                                           {}, volts, QStringLiteral("potential_difference_1"), QStringLiteral("#,##0.00"))),
               electrodePotential(inputRow(
                   1, QStringLiteral("anode"), QStringLiteral("Potential of the Anode with Respect to the same Reference Electrode [V]"),
                   {}, volts, QStringLiteral("potential_difference_2"), QStringLiteral("#,##0.00"))),
               dividedBy(inputRow(2, QStringLiteral("resistance"),
                                  QStringLiteral("Total Resistance to Electrical Current Flow through the Cell [ohm]"), {},
                                  quantity::resistance, QStringLiteral("total_resistance"), QStringLiteral("0.00")),
                         QStringLiteral("the cell's current is its potential difference over its resistance")),
               readOnly(signedCurrent(resultRow(
                   3, QStringLiteral("current"), QStringLiteral("Rate of Electrical Current Flow through the Corrosion Cell [A]"),
                   {}, amperes, resultMask, {}, QStringLiteral("rate_of_electrical_current"), restoredResult, ColumnKind::Text)))};
    threeInputsOneResult(&s);
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        return FormulaResults().set(QStringLiteral("current"), cellCurrent(in["cathode"], in["anode"], in["resistance"]));
    };
    return s;
}

CalculatorSpec relationshipRR()
{
    CalculatorSpec s = oneResultWindow("frmRelationshipRR", QStringLiteral("Relationship Between Resistance and Resistivity"), false,
                                  QStringLiteral("Results:"), QStringLiteral("resistance_and_resistivity"),
                                  QStringLiteral("INPUT  DATA:"), handbook);
    s.boxes = {inputRow(0, QStringLiteral("resistivity"), QStringLiteral("Electrolyte Resistivity [ohm-cm]"), {},
                        quantity::resistivity, QStringLiteral("electrolyte_resistivity"), QStringLiteral("#,##0.00")),
               inputRow(1, QStringLiteral("distance"),
                        QStringLiteral("Distance through the Electrolyte Traveled by the Current [cm]"), {}, centimetres,
                        QStringLiteral("distance"), QStringLiteral("#,##0.00")),
               inputRow(2, QStringLiteral("area"), QStringLiteral("Cross Sectional Area through which the Current Flows [sq.cm]"),
                        {}, squareCentimetres, QStringLiteral("cross_sectional_area"), QStringLiteral("0.00")),
               readOnly(resultRow(3, QStringLiteral("resistance"), QStringLiteral("Electrical Resistance [ohm]"), {},
                                  quantity::resistance, resultMask, {}, QStringLiteral("electrical_resistance"), restoredResult,
                                  ColumnKind::Text))};
    threeInputsOneResult(&s);
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        return FormulaResults().set(QStringLiteral("resistance"), pathResistance(in["resistivity"], in["distance"], in["area"]));
    };
    return s;
}

CalculatorSpec electrolyte()
{
    CalculatorSpec s = oneResultWindow("frmElectrolyteResistance",
                                  QStringLiteral("Electrolyte Resistance from the Surface of an Electrode to any Distance"), true,
                                  QStringLiteral("Result: "), QStringLiteral("electrolyte_resistance"),
                                  QStringLiteral("INPUT  DATA:"), handbook);
    s.boxes = {dividedBy(inputRow(0, QStringLiteral("resistivity"), QStringLiteral("Electrolyte Resistivity [ohm-cm]"), {},
                                  quantity::resistivity, QStringLiteral("electrolyte_resistivity"), QStringLiteral("#,##0.00")),
                         QStringLiteral("the logarithm's argument is the distance over the resistivity times the "
                                        "electrode's geometry factor")),
               inputRow(1, QStringLiteral("distance"), QStringLiteral("Distance from the Central Electrode [cm]"), {},
                        centimetres, QStringLiteral("distance_from_electrode"), QStringLiteral("#,##0.00")),
               geometryFactor(inputRow(2, QStringLiteral("geometry"), QStringLiteral("Geometry Factor for the Central Electrode"),
                                       {}, quantity::ratio, QStringLiteral("geometry_factor"), QStringLiteral("0.00"))),
               readOnly(resultRow(3, QStringLiteral("resistance"), QStringLiteral("Resistance of Electrolyte [ohm]"), {},
                                  quantity::resistance, resultMask, {}, QStringLiteral("resistance_of_electrolyte"),
                                  restoredResult, ColumnKind::Text))};
    threeInputsOneResult(&s);
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        return FormulaResults().set(QStringLiteral("resistance"),
                                    electrolyteResistance(in["resistivity"], in["distance"], in["geometry"]));
    };
    stackInOneColumn(&s);
    return s;
}

CalculatorSpec conductor()
{
    CalculatorSpec s = oneResultWindow("frmElectricalResistanceOfConductor", QStringLiteral("Electrical Resistance of a Conductor"), true,
                                  QStringLiteral("Result:  "), QStringLiteral("electrical_resistance_of_conductor"),
                                  QStringLiteral("INPUT  DATA:"), handbook);
    s.boxes = {inputRow(0, QStringLiteral("length"), QStringLiteral("Length of the Conductor [cm]"), {}, centimetres,
                        QStringLiteral("conductor_length"), QStringLiteral("#,##0.00")),
               inputRow(1, QStringLiteral("area"), QStringLiteral("Cross Sectional Area of the Conductor [sq.cm]"), {},
                        squareCentimetres, QStringLiteral("cross_sectional_area"), QStringLiteral("#,##0.00")),
               inputRow(2, QStringLiteral("resistivity"), QStringLiteral("Conductor Resistivity [ohm-cm]"), {},
                        quantity::resistivity, QStringLiteral("conductor_resistivity"), QStringLiteral("0.00")),
               readOnly(resultRow(3, QStringLiteral("resistance"), QStringLiteral("Electrical Resistance of a Conductor [ohm]"),
                                  {}, quantity::resistance, QStringLiteral("#######.00"), {},
                                  QStringLiteral("conductor_resistance"), restoredResult, ColumnKind::Text))};
    threeInputsOneResult(&s);
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        return FormulaResults().set(QStringLiteral("resistance"), pathResistance(in["resistivity"], in["length"], in["area"]));
    };
    stackInOneColumn(&s);
    return s;
}

CalculatorSpec ohmsLaw()
{
    CalculatorSpec s = oneResultWindow("frmOhmsLaw", QStringLiteral("Ohm's Law for Corrosion Current"), true, QStringLiteral("Result: "),
                                  QStringLiteral("ohms_law"), QStringLiteral("INPUT DATA:"),
                                  QStringLiteral("Reference: DOT  Office of Vuzarizo Safety, Handbook"));
    s.boxes = {electrodePotential(inputRow(
                   0, QStringLiteral("cathode"),
                   QStringLiteral("Potential Difference between the Polarized Cathode and Reference Electrode [V]"), {}, volts,
                   QStringLiteral("potential_difference_1"), QStringLiteral("#,##0.0"))),
               electrodePotential(inputRow(
                   1, QStringLiteral("anode"),
                   QStringLiteral("Potential Difference between the Polarized Anode and the Same Reference Electrode [V]"), {},
                   volts, QStringLiteral("potential_difference_2"), QStringLiteral("#,##0.0"))),
               geometryFactor(inputRow(2, QStringLiteral("cathodeGeometry"), QStringLiteral("Geometry Factor for a Cathode"), {},
                                       quantity::ratio, QStringLiteral("geometry_factor_1"), QStringLiteral("0.0"))),
               geometryFactor(inputRow(3, QStringLiteral("anodeGeometry"), QStringLiteral("Geometry Factor for an Anode"), {},
                                       quantity::ratio, QStringLiteral("geometry_factor_2"), QStringLiteral("#,##0.0"),
                                       ColumnKind::Text)),
               inputRow(4, QStringLiteral("resistivity"), QStringLiteral("Average Soil Resistivity [ohm-cm]"), {},
                        quantity::resistivity, QStringLiteral("soil_resistivity"), QStringLiteral("#,##0.0"), ColumnKind::Text),
               signedCurrent(resultRow(5, QStringLiteral("current"), QStringLiteral("Corrosion Current [A]"), {}, amperes,
                                       resultMask, {}, QStringLiteral("corrosion_current"), restoredResult, ColumnKind::Text))};
    s.inputOrder = indexes(0, 4);
    s.resultBoxes = {5};
    s.requiredBoxes = indexes(0, 5);
    s.report.resultsTop = 6480;
    const ReportColumns input{1440, 8640, 10080, 1080};
    numberReport(&s.report, {3960, 4320, 4680, 5040, 5400, 7020}, {input, input, input, input, input, {1440, 4860, 6300, 1080}});
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        // Equal factors leave no path for the current between the two electrodes.
        if (in["anodeGeometry"] == in["cathodeGeometry"]) {
            CalculatorMessage m;
            m.text = QStringLiteral("Incorrect data for geometry factors!     ");
            m.title = platform::applicationTitle();
            m.beep = true;
            m.about = {QStringLiteral("cathodeGeometry"), QStringLiteral("anodeGeometry")};
            throw m;
        }
        return FormulaResults().set(QStringLiteral("current"),
                                    ohmsLawCurrent(in["cathode"], in["anode"], in["cathodeGeometry"], in["anodeGeometry"],
                                                   in["resistivity"]));
    };
    return s;
}

} // namespace

const QList<CalculatorSpec> &cellWindowSpecs()
{
    static const QList<CalculatorSpec> specs{rateOfCurrent(), relationshipRR(), electrolyte(), conductor(), ohmsLaw()};
    return specs;
}

} // namespace corrosion
