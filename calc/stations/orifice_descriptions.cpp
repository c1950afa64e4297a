#include "calc/stations/orifice_descriptions.h"

#include "calc/stations/orifice_formulas.h"
#include "description/formula.h"
#include "description/divided_by.h"

#include <QChar>

namespace stations {

namespace {

using K = Quantity::Kind;

const QString deg = QString(QChar(0xB0));
// Two blanks after "Measurements", as the frame and the report spell it.
const QString TapCaption = QStringLiteral("Static Pressure Measurements  are Taken from the");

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

struct ResultLine {
    const char *id;
    const char *caption;
    const char *mask;
    Quantity quantity;
    // Why a factor of the flow equation keeps the broad kind of a ratio.
    const char *broadKindBecause = nullptr;
};

// The factors the flow equation multiplies: the velocity of approach, the expansion, the
// numeric conversion, base and flowing conditions and supercompressibility.
constexpr char FlowEquationFactor[] =
    "a factor of the orifice flow equation, a ratio of conditions near 1 or a constant of units: above zero, and "
    "not held to 1 (the velocity of approach factor and a downstream tap's expansion factor pass it)";

// The plate's bore over its tube's: below 1 by the bore's agreement with the tube.
constexpr char DiameterRatio[] = "the orifice bore over the tube's inside diameter, a ratio of two diameters: above "
                                 "zero, and below 1 by the bore's agreement with its tube";
// A flow's inertia over its viscosity: no unit, any size above zero.
constexpr char ReynoldsNumber[] = "the Reynolds number is the flow's inertia over its viscosity, a ratio with no "
                                  "unit: above zero, from laminar hundreds to turbulent millions";

// The rows both windows share: the inputs, the reference temperature, the plate material
// and the tap.
QList<BoxSpec> inputRows(const Pages &p, const QString &materialFrameCaption)
{
    // The method works in US customary units only: no row converts.
    const Quantity expansion = quantity::expansionCoefficient;
    const Quantity z = quantity::compressibility;
    const Quantity diameter{K::Diameter};
    const Quantity absolute{K::AbsolutePressure};
    const Quantity temperature{K::Temperature};
    BoxSpec plate = input(p, PlateExpansion, "plateExpansion", QStringLiteral("Orifice"), expansion,
                          "orifice_temp_expansion", "0.00000000", "0.00000925", "Frame5");
    plate.captionControl = QStringLiteral("Label9");
    // The report's line of the plate names the material picked: "Orifice Monel".
    plate.report.caption = QStringLiteral("%1 %2");
    plate.report.pickRow = Material;
    BoxSpec tube = input(p, TubeExpansion, "tubeExpansion", QStringLiteral("Meter Tube"), expansion,
                         "tube_temp_expansion", "0.00000000", "0.00000620", "Frame5");
    tube.captionControl = QStringLiteral("Label11");

    // The reference temperature stands on its own below the coefficients, in no frame.
    BoxSpec reference = input(p, ReferenceTemperature, "referenceTemperature",
                              "Reference Temperature Orifice Plates/Tube [" + deg + "F]", temperature,
                              "reference_temp_orifice", "#,##0.0", "68", "");
    reference.control = QStringLiteral("Text3");
    reference.captionControl = QStringLiteral("Label3");
    reference.selectsAll = false;

    // The value rows in the order of the stored columns.
    QList<BoxSpec> rows{
        plate, tube, reference,
        input(p, ZFlowing, "zFlowing", QStringLiteral("Compressibility Factor at Flowing Conditions"), z,
              "z_flowing_conditions", "0.000000", "0.951308", "Frame3"),
        input(p, ZBase, "zBase", QStringLiteral("Compressibility Factor at Base Conditions"), z,
              "z_base_conditions", "0.000000", "0.997839", "Frame3"),
        input(p, ZStandard, "zStandard", QStringLiteral("Compressibility Factor at Standard Conditions"), z,
              "z_standard_conditions", "0.000000", "0.997971", "Frame3"),
        input(p, Bore, "bore", QStringLiteral("Mean Orifice Bore Diameter [in.]"), inRole(diameter, Quantity::Role::OrificeBore),
              "orifice_bore_diameter",
              "#,##0.000", "4.000"),
        input(p, Tube, "tube", QStringLiteral("Mean Meter Tube Internal Diameter [in]"), quantity::insideDiameterIn,
              "tube_internal_diameter", "#,##0.000", "8.071"),
        // The gas's relative density against air.
        input(p, Gr, "relativeDensity", QStringLiteral("Real Gas Relative Density"), quantity::gasGravity,
              "gas_relative_density",
              "0.000", "0.570"),
        // The drop across the plate: no flow is measured without one.
        withDomain(input(p, Differential, "differential", "Differential Pressure [in.H2O] at 60 [" + deg + "F]",
                         Quantity{K::PressureDifference},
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
        input(p, CarbonDioxide, "carbonDioxide", QStringLiteral("Carbon Dioxide [Mole %]"), quantity::percent,
              "aga_3_co2", "#,##0.00", "0.00"),
        input(p, Nitrogen, "nitrogen", QStringLiteral("Nitrogen [Mole %]"), quantity::percent, "aga_3_n2", "#,##0.00",
              "1.10"),
        // A gas without viscosity would give no Reynolds number; 1 lbm/ft-sec (1,488 cP) is a
        // heavy oil's, thousands of times any gas's.
        broadKindBecause(dividedBy(withDomain(input(p, Viscosity, "viscosity", QStringLiteral("Gas Dynamic Viscosity [lbm/ft-sec]"),
                                                    quantity::plainNumber, "viscosity", "#,##0.0000000", "0.0000069"),
                                              Domain::positiveAtMost(1)),
                                   QStringLiteral("the Reynolds number is the flow's mass rate over the bore and the "
                                                  "viscosity")),
                         QStringLiteral("a gas's dynamic viscosity, about 0.0000069 lbm/ft-sec for natural gas, typed "
                                        "in one unit in both units systems: no kind of the program measures it")),
        input(p, Exponent, "isentropicExponent", QStringLiteral("Isentropic Exponent"), quantity::heatRatio,
              "isentropic_exponent", "#,##0.00", "1.3"),
    };

    // The tap pair fills the frame of its own caption, kept as one flag per option.
    BoxSpec tap = makeBox(Tap, TapCaption, TapCaption);
    tap.id = QStringLiteral("tap");
    tap.rowKind = RowKind::OptionGroup;
    tap.control = QStringLiteral("Option%1"); // Option1, Option2
    tap.items = {QStringLiteral("Upstream Tap"), QStringLiteral("Downstream Tap")};
    tap.page = p.inputs;
    tap.frame = QStringLiteral("Frame4");
    tap.optionGroup.sideBySide = true;
    tap.acrossFrame = true;
    tap.storedPick.flagColumns = {QStringLiteral("option_1"), QStringLiteral("option_2")};
    tap = withDefaults(tap, DefaultValue::number(0, {}), DefaultValue::number(0, {}));

    // The list stands between the plate's caption and box in the coefficients frame, whose
    // caption is its caption; its pick is kept, -1 when none.
    BoxSpec material = makeBox(Material, materialFrameCaption, materialFrameCaption, QStringLiteral("cbo_index"),
                               {}, ColumnKind::Integer);
    material.id = QStringLiteral("material");
    material.rowKind = RowKind::List;
    material.control = QStringLiteral("Combo1");
    material.items = {QStringLiteral("Type 304 and 316 Stainless Steel"), QStringLiteral("Monel"),
                      QStringLiteral("Carbon Steel")};
    material.width = 260;
    material.page = p.inputs;
    material.frame = QStringLiteral("Frame5");
    material.beside.row = PlateExpansion;
    material.beside.keepsCaption = true;
    material.beside.inFrame = true;
    material.storedPick.whenNone = -1;
    material = withDefaults(material, DefaultValue::number(0, {}), DefaultValue::number(0, {}));

    // The tap's flags stand before the material pick in the table.
    rows << tap << material;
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

// A line of a report: the box it prints, its caption item and its value item, each by
// name, left edge and width, on one top; a line without a value item prints its caption.
struct ReportLine {
    int box;
    const char *caption;
    int captionLeft;
    int captionWidth;
    const char *value;
    int valueLeft;
    int valueWidth;
    int top;
};

// A report layout: its items' names in layout order, where they are numbered, and its
// lines.
struct Layout {
    const char *name;
    QStringList order;
    QList<ReportLine> lines;
    QRect notes;
    QRect references;
    const char *revision;
};

// The common frame, the title and the operational data, the same in both layouts.
const QStringList CommonOrder{
    "Report", "Line1", "Line2", "Line3", "lbLocation", "lblProject", "Line4", "lblDate", "Line5", "Label2",
    "Line6", "lblApproved", "Image1", "Label18", "LabelTitle", "Label34", "Label35", "Field1", "Label36",
    "Label37", "Label38", "Label39", "Field2", "Field3", "Field4", "Field5", "Label40", "Label41", "Field6",
    "Field7", "Label42", "Label43", "Field8", "Field9", "Label44", "Label45", "Label46", "Field10", "Field11",
    "Label47", "Label48", "Label49", "Label50", "Field12", "Label51", "Field13", "Field14", "Field15", "Field16",
    "Field17", "Field18", "Field19", "Label52", "Label53", "Label54", "Label55", "Label56", "Label57", "Label58",
    "Label59", "Label60", "Label61", "Field20", "Field21", "Field22", "Field23", "Field24", "Field25", "Field26",
    "Field27"};

// Under "OPERATIONAL DATA:": the tap, the coefficients frame with the plate and tube lines,
// the reference temperature; then Text1(0) to Text1(7) on the left, Text1(8) to Text1(14)
// on the right, 360 twips apart.
QList<ReportLine> operationalLines()
{
    QList<ReportLine> lines{{Tap, "Label67", 1440, 4140, "Label68", 5580, 1710, 3150},
                            {Material, "Label69", 1440, 5400, nullptr, 0, 0, 3600},
                            {PlateExpansion, "Label35", 1440, 3690, "Field1", 5130, 1170, 3960},
                            {TubeExpansion, "Label36", 1440, 3690, "Field2", 5130, 1170, 4320},
                            {ReferenceTemperature, "Label37", 1440, 3870, "Field3", 5310, 450, 4860}};
    static const char *captions[] = {"Label38", "Label39", "Label40", "Label41", "Label42", "Label43", "Label44",
                                     "Label45", "Label46", "Label47", "Label48", "Label49", "Label50", "Label51",
                                     "Label52"};
    static const char *values[] = {"Field4",  "Field5",  "Field6",  "Field7",  "Field8",  "Field9",  "Field10", "Field11",
                                   "Field12", "Field13", "Field14", "Field15", "Field16", "Field17", "Field18"};
    for (int i = Bore; i <= FlowingTemperature; ++i)
        lines << ReportLine{i, captions[i], 1440, 3600, values[i], 5040, 1170, 5220 + 360 * i};
    for (int i = CarbonDioxide; i <= ZStandard; ++i)
        lines << ReportLine{i, captions[i], 6210, 3780, values[i], 9990, i == CarbonDioxide ? 1080 : 1170,
                            4860 + 360 * (i - CarbonDioxide)};
    return lines;
}

// The result lines from Label53 and Field19 down the left column, 360 twips apart.
QList<ReportLine> leftResultLines(int count)
{
    static const char *captions[] = {"Label53", "Label54", "Label55", "Label56", "Label57",
                                     "Label58", "Label59", "Label60", "Label61"};
    static const char *values[] = {"Field19", "Field20", "Field21", "Field22", "Field23",
                                   "Field24", "Field25", "Field26", "Field27"};
    QList<ReportLine> lines;
    for (int i = 0; i < count; ++i)
        lines << ReportLine{FirstResult + i, captions[i], 1440, 3600, values[i], 5040, 1170, 9270 + 360 * i};
    return lines;
}

// Method I: nine results in one column, the two daily flow rates set apart below.
Layout method1Layout()
{
    QStringList order = CommonOrder;
    order << QStringList{"Label67", "Label68", "Label69", "ProjectName", "Location", "Date", "Notes",
                         "References", "UserName", "Line7", "Label70"};
    QList<ReportLine> lines = operationalLines() + leftResultLines(7);
    lines << ReportLine{FirstResult + 7, "Label60", 1440, 3600, "Field26", 5040, 1440, 11970}
          << ReportLine{FirstResult + 8, "Label61", 1440, 3600, "Field27", 5040, 1440, 12330};
    return {"rptOrificeMethod1", order, lines, {1440, 12960, 8640, 720}, {1440, 13770, 8640, 360}, "Label70"};
}

// Method II: nine results on the left; on the right four factors, an empty row, then the
// two hourly flow rates.
Layout method2Layout()
{
    QStringList order = CommonOrder;
    order << QStringList{"Field28", "Field29", "Label62", "Label63", "Label64", "Label65", "Label66",
                         "Field30", "Field31", "Field32", "Field33", "Label67", "Label68", "Label69", "Label70",
                         "ProjectName", "Location", "Date", "Notes", "References", "UserName", "Line7", "Label71"};
    QList<ReportLine> lines = operationalLines() + leftResultLines(9);
    static const char *captions[] = {"Label62", "Label63", "Label64", "Label65"};
    static const char *values[] = {"Field28", "Field29", "Field30", "Field31"};
    for (int i = 0; i < 4; ++i)
        lines << ReportLine{FirstResult + 9 + i, captions[i], 6210, 3600, values[i], 9810, 1260, 9270 + 360 * i};
    lines << ReportLine{FirstResult + 13, "Label66", 6210, 3600, "Field32", 9810, 1440, 11070}
          << ReportLine{FirstResult + 14, "Label70", 6210, 3600, "Field33", 9810, 1440, 11430};
    return {"rptOrificeMethod2", order, lines, {1440, 12600, 8640, 720}, {1440, 13500, 8640, 540}, "Label71"};
}

// The report of a layout: every item numbered by its place in the layout's order.
ReportSpec report(const Layout &layout, const QString &title)
{
    const auto number = [&layout](const char *name) {
        const qsizetype at = layout.order.indexOf(QLatin1String(name));
        Q_ASSERT(at >= 0);
        return 4003 + int(at);
    };
    ReportSpec r;
    r.layoutName = QLatin1String(layout.name);
    r.title = title;
    r.reference = QStringLiteral("Reference: A.G.A Report 3 Orifice Metering of Natural Gas");
    r.sectionCaption = QStringLiteral("OPERATIONAL DATA:");
    r.approvedItem = number("lblApproved");
    r.imageItem = number("Image1");
    r.sectionItem = number("Label18");
    r.titleItem = number("LabelTitle");
    r.resultsItem = number("Label34");
    r.titleBox = {1440, 2160, 7470, 360};
    r.sectionBox = {1440, 2700, 3600, 270};
    r.resultsBox = {1440, 8640, 3600, 270};
    r.notesBox = layout.notes;
    r.referencesBox = layout.references;
    r.projectNameItem = number("ProjectName");
    r.locationItem = number("Location");
    r.dateItem = number("Date");
    r.notesItem = number("Notes");
    r.referencesItem = number("References");
    r.userNameItem = number("UserName");
    r.line7Item = number("Line7");
    r.revisionItem = number(layout.revision);
    r.revisionName = QLatin1String(layout.revision);
    for (const ReportLine &l : layout.lines) {
        ReportRow row;
        row.box = l.box;
        row.top = l.top;
        row.captionName = QLatin1String(l.caption);
        row.captionItem = number(l.caption);
        row.captionBox = {l.captionLeft, l.top, l.captionWidth, 270};
        if (l.value) {
            row.valueName = QLatin1String(l.value);
            row.valueItem = number(l.value);
            row.valueBox = {l.valueLeft, l.top, l.valueWidth, 270};
            // The tap prints the option picked, in a label.
            row.valueIsLabel = l.box == Tap;
            if (l.box == Tap)
                row.pickTexts = {QStringLiteral("Upstream Tap"), QStringLiteral("Downstream Tap")};
        } else {
            row.captionOnly = true;
        }
        r.rows << row;
    }
    return r;
}

CalculatorSpec makeSpec(const char *formId, const char *title, const char *table, const Pages &pages,
                        const QString &materialFrameCaption, const QList<ResultLine> &results, Formula formula,
                        const Layout &layout)
{
    CalculatorSpec s;
    s.formId = QLatin1String(formId);
    s.title = QLatin1String(title);
    s.opening.topTwips = 0;
    s.table = QLatin1String(table);
    s.alwaysEnglishStore = true;
    s.units.working = UnitSystem::English;
    s.buttons.calculate = QStringLiteral("Command1");
    s.buttons.report = QStringLiteral("Command2");
    s.buttons.save = QStringLiteral("Command4");
    // The pages' frames hold every row: the common inputs and results frames stay unused.
    s.inputsFrame.name = QStringLiteral("fraUnusedInputs");
    s.resultsFrame.name = QStringLiteral("fraUnusedResults");
    s.header.selectsAll = false;
    s.pages = {pages.inputs, pages.results};
    s.resultPages.locked = 1;
    s.resultPages.shownAfterCalculation = 1;
    // Only the inputs are stored: a reopened project shows no results until calculated.
    s.restoreRules.inputsOnly = true;
    // The tap's frame takes the tap row's caption.
    const QList<QPair<QString, QString>> frames{{QStringLiteral("Frame1"), {}},
                                                {QStringLiteral("Frame3"), {}},
                                                {QStringLiteral("Frame4"), TapCaption},
                                                {QStringLiteral("Frame5"), materialFrameCaption},
                                                {QStringLiteral("Frame2"), {}}};
    for (const auto &[name, caption] : frames)
        s.frames << FrameSpec{.name = name, .caption = caption, .captionRow = caption == TapCaption ? Tap : -1};
    // The design names what each page holds, not where: the input page as it reads, the
    // header, the tap, the coefficients and the reference temperature at the left, the
    // inputs with Calculate and Clear under them at the right; the results page the
    // results with Report and Save under them.
    s.layout = {Placement::header(pages.inputs).at(120, 360, 5175, 1935),
                Placement::frame(QStringLiteral("Frame4"), pages.inputs).at(120, 2400, 5175, 855),
                Placement::frame(QStringLiteral("Frame5"), pages.inputs).at(120, 3360, 5175, 1095),
                Placement::ofRow(ReferenceTemperature, pages.inputs).at(120, 4560, 5175, 285),
                Placement::frame(QStringLiteral("Frame1"), pages.inputs).at(5400, 360, 5175, 4455),
                Placement::frame(QStringLiteral("Frame3"), pages.inputs).at(5400, 4920, 5175, 1335),
                Placement::buttonRow({QStringLiteral("Command1"), QStringLiteral("Command3")}, pages.inputs)
                    .at(7920, 6360, 2655, 375),
                Placement::frame(QStringLiteral("Frame2"), pages.results).at(120, 360, 5175, 3495),
                Placement::buttonRow({QStringLiteral("Command2"), QStringLiteral("Command4")}, pages.results)
                    .at(2640, 3960, 2655, 375)};

    s.boxes = inputRows(pages, materialFrameCaption);
    QList<int> resultRows;
    for (int i = 0; i < results.size(); ++i) {
        const ResultLine &r = results.at(i);
        BoxSpec b = resultRow(FirstResult + i, QLatin1String(r.id), QLatin1String(r.caption),
                              QLatin1String(r.caption), r.quantity, QLatin1String(r.mask));
        b.control = QStringLiteral("Text2(%1)").arg(i);
        b.captionControl = QStringLiteral("Label2(%1)").arg(i);
        b.page = pages.results;
        b.frame = QStringLiteral("Frame2");
        b.selectsAll = false;
        b.checkedAs.broadKindBecause = QString::fromUtf8(r.broadKindBecause);
        s.boxes << b;
        resultRows << FirstResult + i;
    }
    s.inputOrder = {Bore, Tube, Gr, Differential, BasePressure, StaticPressure, BaseTemperature,
                    FlowingTemperature, CarbonDioxide, Nitrogen, Viscosity, Exponent, ZFlowing, ZBase,
                    ZStandard, PlateExpansion, TubeExpansion, ReferenceTemperature};
    s.resultBoxes = resultRows;
    s.requiredBoxes = s.inputOrder;
    // A header box left empty: the input page to the front, the focus in the project name.
    s.saveRules.emptyHeader.page = 0;
    s.saveRules.emptyHeader.focus = SaveRules::HeaderFocus::ProjectName;
    QList<QStringList> coefficients{{QStringLiteral("0.00000925")}, {QStringLiteral("0.00000795")},
                                    {QStringLiteral("0.00000620")}};
    QList<int> cleared;
    for (int i = Bore; i <= ZStandard; ++i)
        cleared << i;
    cleared << resultRows;
    s.reactions = {Reaction::fillRows(Material, {PlateExpansion}, coefficients, coefficients),
                   Reaction::clear(QStringLiteral("Command3"), QStringLiteral("Clear"), cleared, {}, Bore)};

    s.formula = std::move(formula);
    s.report = report(layout, s.title);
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
        "Linear Coefficient of Thermal Expansion [in./in.-" + deg + "F]",
        {{"d", "Orifice Diameter [in.]", "###.000000", Quantity{K::Diameter}},
         {"D", "Tube Diameter [in.]", "###.000000", quantity::insideDiameterIn},
         {"beta", "Diameter Ratio", "##0.000000", quantity::ratio, DiameterRatio},
         {"ev", "Velocity Approach Factor", "##0.00000", quantity::ratio, FlowEquationFactor},
         {"y", "Expansion Factor", "##0.00000", quantity::ratio, FlowEquationFactor},
         {"reynolds", "Reynolds Number", "###,###,###", quantity::ratio, ReynoldsNumber},
         {"cd", "Coefficient of Discharge", "#0.######", quantity::dischargeCoefficient},
         {"standardFlow", "Flow Rate at Standard Conditions [SCFD]", "###,###,##0.0", Quantity{K::FlowRate}},
         {"baseFlow", "Flow Rate at Base Conditions [SCFD]", "###,###,##0.0", Quantity{K::FlowRate}}},
        method1, method1Layout());
    return spec;
}

const CalculatorSpec &orificeMethod2Spec()
{
    // The base pressure and temperature factors shown are those of the entered base
    // conditions, the ones that turn the standard flow into the base flow.
    static const CalculatorSpec spec = makeSpec(
        "frmOrificeMethod2", "AGA 3 : Volume Flow Rate Calculation - Method II", "aga_3_2", method2Pages(),
        "Linear Coefficient of Thermal Expansion [in./in.-" + deg + "F]:",
        {{"d", "Orifice Diameter [in.]", "##0.000000", Quantity{K::Diameter}},
         {"D", "Tube Diameter [in.]", "##0.000000", quantity::insideDiameterIn},
         {"beta", "Diameter Ratio", "##0.000000", quantity::ratio, DiameterRatio},
         {"ev", "Velocity Approach Factor", "##0.000000", quantity::ratio, FlowEquationFactor},
         {"fn", "Numeric Conversion Factor", "##0.00", quantity::ratio, FlowEquationFactor},
         {"cd", "Coefficient of Discharge", "##0.000000", quantity::dischargeCoefficient},
         {"y", "Expansion Factor", "#0.######", quantity::ratio, FlowEquationFactor},
         {"fpb", "Base Pressure Factor", "##0.00000", quantity::ratio, FlowEquationFactor},
         {"ftb", "Base Temperature Factor", "##0.00000", quantity::ratio, FlowEquationFactor},
         {"ftf", "Flowing Temperature Factor", "##0.00000", quantity::ratio, FlowEquationFactor},
         {"fgr", "Real Gas Relative Density Factor", "##0.00000", quantity::ratio, FlowEquationFactor},
         {"fpv", "Supercompressibility Factor", "##0.00000", quantity::ratio, FlowEquationFactor},
         {"reynolds", "Reynolds Number", "###,###.0", quantity::ratio, ReynoldsNumber},
         {"standardFlow", "Flow Rate at Standard Conditions [SCFH]", "###,###,###.0", Quantity{K::FlowRate}},
         {"baseFlow", "Flow Rate at Base Conditions [SCFH]", "###,###,###.0", Quantity{K::FlowRate}}},
        method2, method2Layout());
    return spec;
}

} // namespace stations
