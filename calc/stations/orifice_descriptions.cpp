#include "calc/stations/orifice_descriptions.h"

#include "calc/stations/orifice_formulas.h"
#include "description/formula.h"

#include <QChar>

namespace stations {

namespace {

using K = Quantity::Kind;

const QString deg = QString(QChar(0xB0));

enum Row {
    Bore = 0, Tube, Gr, Differential, BasePressure, StaticPressure, BaseTemperature, FlowingTemperature,
    CarbonDioxide, Nitrogen, Viscosity, Exponent, ZFlowing, ZBase, ZStandard, PlateExpansion, TubeExpansion,
    ReferenceTemperature, Material, Tap, FirstResult
};

QString padded(int before, const char *text, int after)
{
    return QString(before, QLatin1Char(' ')) + QLatin1String(text) + QString(after, QLatin1Char(' '));
}

struct Pages {
    QString inputs;
    QString results;
};

BoxSpec input(const Pages &pages, int index, const char *id, const QString &caption, Quantity q, const char *column,
              const char *restoreMask, const char *defaultText, const char *frame = "Frame1")
{
    BoxSpec b = inputRow(index, QLatin1String(id), caption, caption, q, QLatin1String(column),
                         QLatin1String(restoreMask));
    b.page = pages.inputs;
    b.frame = QLatin1String(frame);
    return withDefaults(b, DefaultValue::literal(QLatin1String(defaultText)),
                        DefaultValue::literal(QLatin1String(defaultText)));
}

BoxSpec withDomain(BoxSpec b, Domain d)
{
    b.domain = d;
    return b;
}

struct ResultLine {
    const char *id;
    const char *caption;
    const char *mask;
};

// The rows both windows share: the inputs, the reference temperature, the plate material
// and the tap.
QList<BoxSpec> inputRows(const Pages &p)
{
    const Quantity number{K::Number};
    const Quantity factor{K::Factor};
    const Quantity diameter{K::Diameter};
    const Quantity absolute{K::AbsolutePressure};
    const Quantity temperature{K::Temperature};
    QList<BoxSpec> rows{
        input(p, Bore, "bore", QStringLiteral("Mean Orifice Bore Diameter [in.]"), diameter, "orifice_bore_diameter",
              "#,##0.000", "4.000"),
        input(p, Tube, "tube", QStringLiteral("Mean Meter Tube Internal Diameter [in]"), diameter,
              "tube_internal_diameter", "#,##0.000", "8.071"),
        input(p, Gr, "relativeDensity", QStringLiteral("Real Gas Relative Density"), factor, "gas_relative_density",
              "0.000", "0.570"),
        withDomain(input(p, Differential, "differential", "Differential Pressure [in.H2O] at 60 [" + deg + "F]", number,
                         "differential_pressure", "#,##0.0", "50.0"),
                   Domain::positive()),
        input(p, BasePressure, "basePressure", QStringLiteral("Base Pressure [psia]"), absolute, "base_pressure",
              "#,##0.00", "14.65"),
        // The method takes the absolute static pressure: the box asks for psia.
        input(p, StaticPressure, "staticPressure", QStringLiteral("Static Pressure [psia]"), absolute,
              "static_pressure", "#,##0.0", "370"),
        input(p, BaseTemperature, "baseTemperature", "Contract Base Temperature [" + deg + "F]", temperature,
              "contract_base_temp", "#,##0.0", "50"),
        input(p, FlowingTemperature, "flowingTemperature", "Flowing Gas Temperature [" + deg + "F]", temperature,
              "gas_flowing_temp", "#,##0.0", "65"),
        withDomain(input(p, CarbonDioxide, "carbonDioxide", QStringLiteral("Carbon Dioxide [Mole %]"), number,
                         "aga_3_co2", "#,##0.00", "0.00"),
                   Domain::between(0, 100)),
        withDomain(input(p, Nitrogen, "nitrogen", QStringLiteral("Nitrogen [Mole %]"), number, "aga_3_n2", "#,##0.00",
                         "1.10"),
                   Domain::between(0, 100)),
        input(p, Viscosity, "viscosity", QStringLiteral("Gas Dynamic Viscosity [lbm/ft-sec]"), number, "viscosity",
              "#,##0.0000000", "0.0000069"),
        input(p, Exponent, "isentropicExponent", QStringLiteral("Isentropic Exponent"), number, "isentropic_exponent",
              "#,##0.00", "1.3"),
        input(p, ZFlowing, "zFlowing", QStringLiteral("Compressibility Factor at Flowing Conditions"), factor,
              "z_flowing_conditions", "0.000000", "0.951308", "Frame3"),
        input(p, ZBase, "zBase", QStringLiteral("Compressibility Factor at Base Conditions"), factor,
              "z_base_conditions", "0.000000", "0.997839", "Frame3"),
        input(p, ZStandard, "zStandard", QStringLiteral("Compressibility Factor at Standard Conditions"), factor,
              "z_standard_conditions", "0.000000", "0.997971", "Frame3"),
    };

    BoxSpec plate = input(p, PlateExpansion, "plateExpansion", QStringLiteral("Orifice"), number,
                          "orifice_temp_expansion", "0.00000000", "0.00000925", "Frame5");
    plate.captionControl = QStringLiteral("Label9");
    BoxSpec tube = input(p, TubeExpansion, "tubeExpansion", QStringLiteral("Meter Tube"), number,
                         "tube_temp_expansion", "0.00000000", "0.00000620", "Frame5");
    tube.captionControl = QStringLiteral("Label11");

    BoxSpec reference = input(p, ReferenceTemperature, "referenceTemperature",
                              "Reference Temperature Orifice Plates/Tube [" + deg + "F]", temperature,
                              "reference_temp_orifice", "#,##0.0", "68", "Frame5");
    reference.control = QStringLiteral("Text3");
    reference.captionControl = QStringLiteral("Label3");
    reference.selectsAll = false;

    const QString materialCaption = QStringLiteral("Orifice Plate Material");
    BoxSpec material = makeBox(Material, materialCaption, materialCaption, QStringLiteral("cbo_index"), {},
                               ColumnKind::Integer);
    material.id = QStringLiteral("material");
    material.rowKind = RowKind::List;
    material.control = QStringLiteral("Combo1");
    material.captionControl = QStringLiteral("lblMaterial");
    material.items = {QStringLiteral("Type 304 and 316 Stainless Steel"), QStringLiteral("Monel"),
                      QStringLiteral("Carbon Steel")};
    material.width = 260;
    material.page = p.inputs;
    material.frame = QStringLiteral("Frame5");
    material.besideRow = PlateExpansion;
    material = withDefaults(material, DefaultValue::number(0, {}), DefaultValue::number(0, {}));

    const QString tapCaption = QStringLiteral("Static Pressure Measurements  are Taken from the");
    BoxSpec tap = makeBox(Tap, tapCaption, tapCaption, {}, {}, ColumnKind::Integer);
    tap.id = QStringLiteral("tap");
    tap.rowKind = RowKind::OptionGroup;
    tap.control = QStringLiteral("Option%1"); // Option1, Option2
    tap.captionControl = QStringLiteral("lblTap");
    tap.items = {QStringLiteral("Upstream Tap"), QStringLiteral("Downstream Tap")};
    tap.page = p.inputs;
    tap.frame = QStringLiteral("Frame4");
    tap.acrossFrame = true;
    tap.optionsSideBySide = true;
    tap = withDefaults(tap, DefaultValue::number(0, {}), DefaultValue::number(0, {}));

    rows << plate << tube << reference << material << tap;
    return rows;
}

OrificeInput readInputs(const FormulaInputs &in)
{
    OrificeInput o;
    o.bore = in[QStringLiteral("bore")];
    o.tube = in[QStringLiteral("tube")];
    o.relativeDensity = in[QStringLiteral("relativeDensity")];
    o.differential = in[QStringLiteral("differential")];
    o.basePressure = in[QStringLiteral("basePressure")];
    o.staticPressure = in[QStringLiteral("staticPressure")];
    o.baseTemperature = in[QStringLiteral("baseTemperature")];
    o.flowingTemperature = in[QStringLiteral("flowingTemperature")];
    o.carbonDioxide = in[QStringLiteral("carbonDioxide")];
    o.nitrogen = in[QStringLiteral("nitrogen")];
    o.isentropicExponent = in[QStringLiteral("isentropicExponent")];
    o.zFlowing = in[QStringLiteral("zFlowing")];
    o.zBase = in[QStringLiteral("zBase")];
    o.zStandard = in[QStringLiteral("zStandard")];
    o.plateExpansion = in[QStringLiteral("plateExpansion")];
    o.tubeExpansion = in[QStringLiteral("tubeExpansion")];
    o.referenceTemperature = in[QStringLiteral("referenceTemperature")];
    o.upstreamTap = in.picked(QStringLiteral("tap")) == 0;
    return o;
}

CalculatorSpec makeSpec(const char *formId, const char *title, const char *table, const Pages &pages,
                        const char *materialFrameCaption, const QList<ResultLine> &results, Formula formula)
{
    CalculatorSpec s;
    s.formId = QLatin1String(formId);
    s.title = QLatin1String(title);
    s.topTwips = 0;
    s.table = QLatin1String(table);
    s.alwaysEnglishStore = true;
    s.workingUnits = UnitSystem::English;
    s.calculateButton = QStringLiteral("Command1");
    s.reportButton = QStringLiteral("Command2");
    s.saveButton = QStringLiteral("Command4");
    s.resultsFrameName = QStringLiteral("Frame2");
    s.resultsFrameCaption.clear();
    s.inputsFrameName = QStringLiteral("Frame1");
    s.headerSelectsAll = false;
    s.pages = {pages.inputs, pages.results};
    s.resultsPage = 1;
    // Only the inputs are stored: a reopened project shows no results until calculated.
    s.storesInputsOnly = true;
    s.frames = {{QStringLiteral("Frame4"), QStringLiteral("Static Pressure Measurements  are Taken from the")},
                {QStringLiteral("Frame5"), QLatin1String(materialFrameCaption)},
                {QStringLiteral("Frame3"), {}}};

    s.boxes = inputRows(pages);
    QList<int> resultRows;
    for (int i = 0; i < results.size(); ++i) {
        const ResultLine &r = results.at(i);
        BoxSpec b = resultRow(FirstResult + i, QLatin1String(r.id), QLatin1String(r.caption),
                              QLatin1String(r.caption), Quantity{K::Number}, QLatin1String(r.mask));
        b.control = QStringLiteral("Text2(%1)").arg(i);
        b.captionControl = QStringLiteral("Label2(%1)").arg(i);
        b.page = pages.results;
        b.frame = QStringLiteral("Frame2");
        b.selectsAll = false;
        s.boxes << b;
        resultRows << FirstResult + i;
    }
    s.inputOrder = {Bore, Tube, Gr, Differential, BasePressure, StaticPressure, BaseTemperature,
                    FlowingTemperature, CarbonDioxide, Nitrogen, Viscosity, Exponent, ZFlowing, ZBase,
                    ZStandard, PlateExpansion, TubeExpansion, ReferenceTemperature};
    s.resultBoxes = resultRows;
    s.requiredBoxes = s.inputOrder;
    // The tap pair as one flag per option, kept by the window.
    s.extraColumns = {{QStringLiteral("option_1"), ColumnKind::Integer}, {QStringLiteral("option_2"), ColumnKind::Integer}};

    QList<QStringList> coefficients{{QStringLiteral("0.00000925")}, {QStringLiteral("0.00000795")},
                                    {QStringLiteral("0.00000620")}};
    QList<int> cleared;
    for (int i = Bore; i <= ZStandard; ++i)
        cleared << i;
    cleared << resultRows;
    s.reactions = {Reaction::fillRows(Material, {PlateExpansion}, coefficients, coefficients),
                   Reaction::clear(QStringLiteral("Command3"), QStringLiteral("Clear"), cleared, {}, Bore)};

    s.formula = std::move(formula);

    ReportSpec &r = s.report;
    r.layoutName = s.formId == QLatin1String("frmOrificeMethod1") ? QStringLiteral("rptOrificeMethod1")
                                                                   : QStringLiteral("rptOrificeMethod2");
    r.title = s.title;
    r.reference = QStringLiteral("Reference: AGA Report No. 3");
    QList<int> lines;
    for (int i = Bore; i <= ReferenceTemperature; ++i)
        lines << i;
    // Eighteen inputs and up to fifteen results above the notes at 11520 twips.
    r.stepRows(lines, 3870, 220);
    r.resultsTop = 7830;
    r.stepRows(resultRows, 8100, 220);
    r.numberRows();
    return s;
}

Pages method1Pages()
{
    return {padded(44, "Input Data", 38), padded(49, "Results of Calculation", 48)};
}

Pages method2Pages()
{
    return {padded(48, "Input Data", 46), padded(43, "Results of Calculation", 38)};
}

FormulaResults method1(const FormulaInputs &inputs, UnitSystem)
{
    const OrificeMethod1Result r = calculateOrificeMethod1(readInputs(inputs));
    FormulaResults out;
    out.set(QStringLiteral("d"), r.bore)
        .set(QStringLiteral("D"), r.tube)
        .set(QStringLiteral("beta"), r.beta)
        .set(QStringLiteral("ev"), r.ev)
        .set(QStringLiteral("y"), r.y)
        .set(QStringLiteral("reynolds"), r.reynolds)
        .set(QStringLiteral("cd"), r.cd)
        .set(QStringLiteral("standardFlow"), r.standardPerDay)
        .set(QStringLiteral("baseFlow"), r.basePerDay);
    return out;
}

FormulaResults method2(const FormulaInputs &inputs, UnitSystem)
{
    const OrificeMethod2Result r = calculateOrificeMethod2(readInputs(inputs));
    FormulaResults out;
    out.set(QStringLiteral("d"), r.bore)
        .set(QStringLiteral("D"), r.tube)
        .set(QStringLiteral("beta"), r.beta)
        .set(QStringLiteral("ev"), r.ev)
        .set(QStringLiteral("fn"), r.fn)
        .set(QStringLiteral("cd"), r.cd)
        .set(QStringLiteral("y"), r.y)
        .set(QStringLiteral("fpb"), r.basePressureFactor)
        .set(QStringLiteral("ftb"), r.baseTemperatureFactor)
        .set(QStringLiteral("ftf"), r.flowingTemperatureFactor)
        .set(QStringLiteral("fgr"), r.relativeDensityFactor)
        .set(QStringLiteral("fpv"), r.supercompressibility)
        .set(QStringLiteral("reynolds"), r.reynolds)
        .set(QStringLiteral("standardFlow"), r.standardPerHour)
        .set(QStringLiteral("baseFlow"), r.basePerHour);
    return out;
}

} // namespace

const CalculatorSpec &orificeMethod1Spec()
{
    static const CalculatorSpec spec = makeSpec(
        "frmOrificeMethod1", "AGA 3 : Volume Flow Rate Calculation - Method I", "aga_3_1", method1Pages(),
        "Linear Coefficient of Thermal Expansion [in./in.-\u00b0F]",
        {{"d", "Orifice Diameter [in.]", "###.000000"},
         {"D", "Tube Diameter [in.]", "###.000000"},
         {"beta", "Diameter Ratio", "##0.000000"},
         {"ev", "Velocity Approach Factor", "##0.00000"},
         {"y", "Expansion Factor", "##0.00000"},
         {"reynolds", "Reynolds Number", "###,###,###"},
         {"cd", "Coefficient of Discharge", "#0.######"},
         {"standardFlow", "Flow Rate at Standard Conditions [SCFD]", "###,###,##0.0"},
         {"baseFlow", "Flow Rate at Base Conditions [SCFD]", "###,###,##0.0"}},
        method1);
    return spec;
}

const CalculatorSpec &orificeMethod2Spec()
{
    // The base pressure and temperature factors shown are those of the entered base
    // conditions, the ones that turn the standard flow into the base flow.
    static const CalculatorSpec spec = makeSpec(
        "frmOrificeMethod2", "AGA 3 : Volume Flow Rate Calculation - Method II", "aga_3_2", method2Pages(),
        "Linear Coefficient of Thermal Expansion [in./in.-\u00b0F]:",
        {{"d", "Orifice Diameter [in.]", "##0.000000"},
         {"D", "Tube Diameter [in.]", "##0.000000"},
         {"beta", "Diameter Ratio", "##0.000000"},
         {"ev", "Velocity Approach Factor", "##0.000000"},
         {"fn", "Numeric Conversion Factor", "##0.00"},
         {"cd", "Coefficient of Discharge", "##0.000000"},
         {"y", "Expansion Factor", "#0.######"},
         {"fpb", "Base Pressure Factor", "##0.00000"},
         {"ftb", "Base Temperature Factor", "##0.00000"},
         {"ftf", "Flowing Temperature Factor", "##0.00000"},
         {"fgr", "Real Gas Relative Density Factor", "##0.00000"},
         {"fpv", "Supercompressibility Factor", "##0.00000"},
         {"reynolds", "Reynolds Number", "###,###.0"},
         {"standardFlow", "Flow Rate at Standard Conditions [SCFH]", "###,###,###.0"},
         {"baseFlow", "Flow Rate at Base Conditions [SCFH]", "###,###,###.0"}},
        method2);
    return spec;
}

} // namespace stations
