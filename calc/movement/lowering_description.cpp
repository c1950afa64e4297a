#include "calc/movement/lowering_description.h"

#include <QChar>
#include <QPair>
#include <memory>
#include <utility>
#include <vector>

#include "calc/common/window_components.h"
#include "calc/movement/pipe_lowering.h"
#include "description/formula.h"
#include "description/quantity.h"
#include "framework/number_format.h"

namespace {

namespace U = UnitFactors;

const QString deg = QString(QChar(0xB0));

double smysShownMpa(double psi) { return psi * U::MpaPerPsi; }
// A Metric yield strength is read as whole MPa before it becomes psi.
constexpr Quantity smysWholeMpa = convertedBy(Quantity{Quantity::Kind::Strength}, loweringSmysFromMpa, smysShownMpa,
                                              "nearest whole MPa, then the stored 0.006894757 MPa per psi");

DefaultValue num(double v, const char *mask) { return DefaultValue::number(v, QLatin1String(mask)); }

const QStringList pageCaptions{QStringLiteral("Design && Operational Parameters"),
                               QStringLiteral("Results,  Preferred Trench Profile for Lowering  && Table")};

// The inputs page's frames: the pipe's properties, which the picker fills, over the design and
// operating data; the results page's one frame of results.
const QString PipeFrame = QStringLiteral("Frame1");
const QString DataFrame = QStringLiteral("Frame2");
const QString ResultsFrame = QStringLiteral("Frame3");

// A row on its page, in its frame.
BoxSpec onPage(BoxSpec b, int page, const QString &frame)
{
    b.page = pageCaptions.at(page);
    b.frame = frame;
    return b;
}

// The design factors offered, 0.90 down to 0.60 by 0.01.
QStringList designFactorEntries()
{
    QStringList entries;
    for (int hundredths = 90; hundredths >= 60; --hundredths)
        entries << FormatMask(hundredths / 100.0, QStringLiteral("0.00"));
    return entries;
}

// The design factor list stands between its box's caption and the box in the design data
// frame, opening on 0.80; it is not stored.
BoxSpec designFactorList()
{
    BoxSpec b;
    b.index = lowering::kDesignFactorListRow;
    b.id = QStringLiteral("designFactorPick");
    b.control = QStringLiteral("cboDF");
    b.captionControl = QStringLiteral("lblDF");
    b.caption.english = b.caption.metric = QStringLiteral("Pipe Design Factor");
    b.rowKind = RowKind::List;
    b.items = designFactorEntries();
    b.defaults.english = b.defaults.metric = DefaultValue::number(double(b.items.indexOf(QStringLiteral("0.80"))), {});
    b.beside.row = lowering::kDesignFactorRow;
    b.beside.keepsCaption = true;
    // On the design factor's row in its frame, between its caption and its box.
    b.beside.inFrame = true;
    return onPage(b, 0, DataFrame);
}

BoxSpec input(const QString &frame, int index, const char *id, const QString &english, const QString &metric,
              const Quantity &q, const char *column, const char *restoreMask)
{
    return onPage(inputRow(index, QLatin1String(id), english, metric, q, QLatin1String(column),
                           QLatin1String(restoreMask)),
                  0, frame);
}

BoxSpec result(int index, const char *id, const QString &english, const QString &metric, const Quantity &q,
               const char *englishMask = "#,###,##0", const char *metricMask = "#,###,##0.0")
{
    return onPage(resultRow(index, QLatin1String(id), english, metric, q, QLatin1String(englishMask),
                            QLatin1String(metricMask)),
                  1, ResultsFrame);
}

ReportRow reportRow(int box, int captionItem, const char *captionName, int valueItem, const char *valueName,
                    QRect caption, QRect value)
{
    ReportRow r;
    r.box = box;
    r.captionItem = captionItem;
    r.valueItem = valueItem;
    r.top = caption.top();
    r.captionName = QLatin1String(captionName);
    r.valueName = QLatin1String(valueName);
    r.captionBox = caption;
    r.valueBox = value;
    return r;
}

ReportSpec loweringReport(const QString &title)
{
    ReportSpec r;
    r.layoutName = QStringLiteral("rptAPI1117");
    r.title = title;
    r.reference = QStringLiteral("Reference: API RP 1117 Movement of In-Service Vuzarizos");
    r.titleBox = {1440, 2340, 7380, 360};
    r.sectionBox = {1440, 3510, 3600, 270};
    r.resultsBox = {1530, 7110, 3600, 270};
    r.numberFrameItems(4059);
    r.revisionName = QStringLiteral("Label55");
    r.notesBox = {1440, 11520, 8640, 1080};
    r.referencesBox = {1440, 12780, 8550, 1080};
    // Inputs 0 to 6 in the left column, 7 to 12 in the right, results below; 360 twips apart.
    struct Pair {
        int box, captionItem;
        const char *captionName;
        int valueItem;
        const char *valueName;
        int captionLeft, captionWidth, valueLeft, valueWidth, top;
    };
    const Pair pairs[] = {
        {0, 4019, "Label35", 4020, "Field1", 1440, 3510, 4950, 900, 4230},
        {1, 4021, "Label36", 4025, "Field2", 1440, 3600, 5040, 900, 4590},
        {2, 4022, "Label37", 4026, "Field3", 1440, 3600, 5040, 900, 4950},
        {3, 4023, "Label38", 4027, "Field4", 1440, 3600, 5040, 900, 5310},
        {4, 4024, "Label39", 4028, "Field5", 1440, 3600, 5040, 900, 5670},
        {5, 4029, "Label40", 4031, "Field6", 1440, 3600, 5040, 1260, 6030},
        {6, 4030, "Label41", 4032, "Field7", 1440, 3600, 5040, 900, 6390},
        {7, 4033, "Label42", 4035, "Field8", 6480, 3780, 10260, 990, 4230},
        {8, 4034, "Label43", 4036, "Field9", 6480, 3780, 10260, 990, 4590},
        {9, 4037, "Label44", 4041, "Field10", 6480, 3780, 10260, 990, 4950},
        {10, 4038, "Label45", 4042, "Field11", 6480, 3780, 10260, 990, 5310},
        {11, 4039, "Label46", 4043, "Field12", 6480, 3780, 10260, 990, 5670},
        {12, 4040, "Label47", 4044, "Field13", 6480, 3870, 10350, 990, 6030},
        {13, 4045, "Label48", 4052, "Field14", 1440, 4950, 6390, 1260, 7740},
        {14, 4046, "Label49", 4053, "Field15", 1440, 4950, 6390, 1260, 8100},
        {15, 4047, "Label50", 4054, "Field16", 1440, 4950, 6390, 1260, 8460},
        {16, 4048, "Label51", 4055, "Field17", 1440, 4950, 6390, 1260, 8820},
        {17, 4049, "Label52", 4056, "Field18", 1440, 4950, 6390, 1260, 9180},
        {18, 4050, "Label53", 4057, "Field19", 1440, 4950, 6390, 1260, 9540},
        {19, 4051, "Label54", 4058, "Field20", 1440, 4950, 6390, 1260, 9900},
    };
    for (const Pair &p : pairs)
        r.rows << reportRow(p.box, p.captionItem, p.captionName, p.valueItem, p.valueName,
                            {p.captionLeft, p.top, p.captionWidth, 270}, {p.valueLeft, p.top, p.valueWidth, 270});
    return r;
}

// The pipe picker: a size pick writes the size, the diameter and its first grade's SMYS,
// a wall pick the wall and the bore from the diameter shown; the line pipe / standard
// pipe switch empties the pipe and the results.
ComponentSpec pipePicker(const CalculatorSpec &s)
{
    SteelPipeComponent pipe;
    SteelPipeSelectorConfig &c = pipe.selector;
    c.frameCaption = QStringLiteral("Pipe Properties: ");
    c.gradeListsPickOnly = true;
    c.standardSizePickOnly = true;
    c.gradeRuleInInches = true;
    c.insideDiameterListShown = true;
    c.insideDiameterFromBox = true;
    ComponentSpec selector;
    selector.kind = SteelPipeSelectorKind;
    selector.config = pipe;
    for (const char *role : {"size", "outsideDiameter", "wallThickness", "insideDiameter", "smys"})
        selector.writes << QPair<QString, QString>{QLatin1String(role), QLatin1String(role)};
    for (const BoxSpec &b : s.boxes)
        if (b.index <= 4 || b.result)
            selector.writes << QPair<QString, QString>{QStringLiteral("switchEmpties"), b.id};
    return selector;
}

// The method reads the rows in US customary units; the profile it finds goes to the table
// and chart, shown with the results. A calculation that succeeds brings the results forward.
void addCalculation(CalculatorSpec &s)
{
    auto found = std::make_shared<lowering::Found>();
    s.formula = [found](const FormulaInputs &in, UnitSystem) {
        LoweringInputs li;
        li.outsideDiameter = in[QStringLiteral("outsideDiameter")];
        li.wallThickness = in[QStringLiteral("wallThickness")];
        li.insideDiameter = in[QStringLiteral("insideDiameter")];
        li.smys = in[QStringLiteral("smys")];
        li.modulus = in[QStringLiteral("modulus")];
        li.poissonsRatio = in[QStringLiteral("poissonsRatio")];
        li.deflection = in[QStringLiteral("deflection")];
        li.pressure = in[QStringLiteral("pressure")];
        li.installationTemperature = in[QStringLiteral("installationTemperature")];
        li.operatingTemperature = in[QStringLiteral("operatingTemperature")];
        li.designFactor = in[QStringLiteral("designFactor")];
        li.curvatureStress = in[QStringLiteral("curvatureStress")];
        const LoweringResult r = ComputeLowering(li);
        std::vector<ProfileStation> stations = LoweringProfile(r.trenchLength, li.deflection);
        const std::pair<const char *, double> values[] = {
            {"pressureStress", r.pressureStress},     {"temperatureStress", r.temperatureStress},
            {"existingStress", r.existingStress},     {"trenchLength", r.trenchLength},
            {"elongationStress", r.elongationStress}, {"availableStress", r.availableStress},
            {"supportSpacing", r.supportSpacing}};
        FormulaResults results;
        for (const auto &[id, value] : values)
            results.set(QLatin1String(id), value);
        found->stations = std::move(stations);
        found->trenchLengthFt = r.trenchLength;
        return results;
    };
    s.resultPages.shownAfterCalculation = lowering::kResultsPage;
    ComponentSpec profile;
    profile.kind = lowering::kProfileKind;
    profile.config = std::shared_ptr<const lowering::Found>(found);
    s.components = {pipePicker(s), profile};
    showPipeRowsAsPicked(s);
}

CalculatorSpec makeSpec()
{
    using namespace quantity;
    CalculatorSpec s;
    s.formId = QStringLiteral("frmAPI1117");
    s.title = QStringLiteral("API RP 1117 - Movement of In-Service Vuzarizos");
    s.opening.topTwips = 0;
    s.table = QStringLiteral("api_1117");
    s.buttons.calculate = QStringLiteral("Command1");
    s.buttons.report = QStringLiteral("Command2");
    s.buttons.save = QStringLiteral("Command3");
    // Every row stands in a frame of the list below: the common inputs and results frames,
    // which a window with pages leaves empty, take names the design does not use.
    s.resultsFrame.name = QStringLiteral("Frame9");
    s.inputsFrame.name = QStringLiteral("Frame0");
    s.frames = {{PipeFrame, QStringLiteral("Input and Selected Pipe Properties:")},
                {DataFrame, QStringLiteral("Design and Operational Data: ")},
                {ResultsFrame, QStringLiteral("Results: ")}};
    const QString &inputs = pageCaptions[0], &results = pageCaptions[1];
    // The inputs page: the header over the pipe picker beside the pipe's and the design's
    // frames, "Calculate" below them. The results beside the profile table, the profile graph
    // across the page, the print buttons, "Save" and "Report" in a row under it.
    s.layout = {Placement::header(inputs).at(120, 480, 5055, 1935),
                Placement::ofComponent(0, inputs).at(240, 2520, 4935, 3255),
                Placement::frame(PipeFrame, inputs).at(5280, 480, 5292, 2772),
                Placement::frame(DataFrame, inputs).at(5280, 3360, 5292, 2412),
                Placement::stretch(inputs).at(5280, 5772, 5292, 228),
                Placement::buttonRow({QStringLiteral("Command1")}, inputs).at(9240, 6000, 1095, 372),
                Placement::frame(ResultsFrame, results).at(240, 360, 6135, 2892),
                Placement::slot(lowering::kTableSlot, results).at(6480, 480, 3735, 2775),
                Placement::ofComponent(lowering::kProfileComponent, results).at(120, 3360, 10095, 3015),
                Placement::buttonRow({lowering::kPrintGraphButton, lowering::kPrintTableButton, QStringLiteral("Command3"),
                                      QStringLiteral("Command2")},
                                     results)
                    .at(5040, 6480, 5175, 375)};
    // Keyboard order on the inputs page: the header, the boxes, "Calculate", then the picker's
    // lists and options and the design factor list.
    s.tabOrder = {QStringLiteral("Text5(0)"), QStringLiteral("Text5(1)"), QStringLiteral("RichTextBox1")};
    for (int i = 0; i <= 12; ++i)
        s.tabOrder << QStringLiteral("Text1(%1)").arg(i);
    s.tabOrder << QStringLiteral("Command1");
    for (const char *picker : {"OptionAPI", "OptionASTM", "APICombo1", "APICombo2", "APICombo3", "APICombo4",
                               "Combo1ASTM", "Combo2ASTM", "Combo3ASTM", "cboDF"})
        s.tabOrder << QLatin1String(picker);
    s.boxes = {
        onPage(inputRow(0, QStringLiteral("size"), QStringLiteral("Nominal Pipe Size"), QStringLiteral("Nominal Pipe Size"),
                        {}, QStringLiteral("nominal_pipe_size"), {}, ColumnKind::Text),
               0, PipeFrame),
        input(PipeFrame, 1, "outsideDiameter", "Outside Pipe Diameter [in]", "Outside Pipe Diameter [mm]",
              outsideDiameterMm, "pipe_outside_diameter", "##0.00"),
        input(PipeFrame, 2, "wallThickness", "Pipe Wall Thickness [in]", "Pipe Wall Thickness [mm]", wallMm,
              "pipe_wall_thickness", "0.000"),
        input(PipeFrame, 3, "insideDiameter", "Inside Pipe Diameter [in]", "Inside Pipe Diameter [mm]", insideDiameterMm,
              "pipe_inside_diameter", "##0.00"),
        input(PipeFrame, 4, "smys", "Specified Minimum Yield Strength [psi]", "Specified Minimum Yield Strength [MPa]",
              smysWholeMpa, "pipe_smys", "#,###,##0"),
        withDefaults(input(PipeFrame, 5, "modulus", "Modulus of Elasticity of Steel [psi]",
                           "Modulus of Elasticity of Steel [MPa]", modulusMpa, "modulus_of_elasticity", "#,###,##0"),
                     num(29000000, "###,###,###"), num(29000000 * U::MpaPerPsi, "###,###,###.0")),
        withDefaults(input(PipeFrame, 6, "poissonsRatio", "Poisson's Ratio for Steel", "Poisson's Ratio for Steel",
                           poissonsRatio, "poissons_ratio", "0.00"),
                     num(0.3, "##0.0"), num(0.3, "##0.0")),
        input(DataFrame, 7, "deflection", "Desired Vertical Deflection of the Pipe [ft]",
              "Desired Vertical Deflection of the Pipe [m]", lengthM, "vertical_deflection", "#,##0.0"),
        input(DataFrame, 8, "pressure", "Maximum Operating Pressure [psi]", "Maximum Operating Pressure [MPa]",
              gaugePressureMpa, "maximum_operating_pressure", "#,##0.0"),
        input(DataFrame, 9, "installationTemperature", "Installation Temperature of the Pipe [" + deg + "F]",
              "Installation Temperature of the Pipe [" + deg + "C]", temperatureC, "installation_temperature", "#,##0.0"),
        input(DataFrame, 10, "operatingTemperature", "Operating Temperature of the Pipe [" + deg + "F]",
              "Operating Temperature of the Pipe [" + deg + "C]", temperatureC, "operating_temperature", "#,##0.0"),
        designFactorList(),
        input(DataFrame, 11, "designFactor", "Pipe Design Factor", "Pipe Design Factor", reductionFactor,
              "pipe_design_factor", "#,##0.00"),
        withDefaults(unlimitedBecause(input(DataFrame, 12, "curvatureStress",
                                            "Sc - Longitudinal Stress due to Pipe Elast. Curvature [psi]",
                                            "Sc - Longitudinal Stress due to Pipe Elast. Curvature [MPa]", stressMpa, "Sc",
                                            "#,##0.0"),
                                      QStringLiteral("an existing bend stresses the fibre in tension or in compression, "
                                                     "by the side of the bend it lies on")),
                     num(0, "##0.0"), num(0, "##0.0")),
        result(13, "pressureStress", "Sp - Longitudinal Stress due to Internal Pressure [psi]",
               "Sp - Longitudinal Stress due to Internal Pressure [MPa]", stressMpa),
        result(14, "temperatureStress", "St - Longitudinal Stress due to Temperature [psi]",
               "St - Longitudinal Stress due to Temperature [MPa]", stressMpa),
        result(15, "existingStress", "Se - Existing Longitudinal Stress [psi]", "Se - Existing Longitudinal Stress [Mpa]",
               stressMpa),
        result(16, "trenchLength", "L - Minimum Required Trench Length [ft]", "L - Minimum Required Trench Length [m]",
               quantity::requirement(lengthM)),
        result(17, "elongationStress", "Ss - Longitudinal Stress due to its Elongation [psi]",
               "Ss - Longitudinal Stress due to its Elongation [MPa]", stressMpa),
        result(18, "availableStress", "Sa - Longitudinal Stress Available for the Bending [psi]",
               "Sa - Longitudinal Stress Available for the Bending [MPa]", stressMpa),
        result(19, "supportSpacing", "Ls - Maximum Allowable Support Spacing [ft]",
               "Ls - Maximum Allowable Support Spacing [m]", lengthM, "#,###.0", "#,###.0"),
    };
    // A pick writes the factor picked into its box.
    QList<QStringList> factors;
    for (const QString &entry : designFactorEntries())
        factors << QStringList{entry};
    s.reactions << Reaction::fillRows(lowering::kDesignFactorListRow, {lowering::kDesignFactorRow}, factors);
    s.pages = pageCaptions;
    s.resultPages.locked = lowering::kResultsPage;
    // Only the inputs are stored: a project reopened into the window shows no results,
    // table or profile until it is calculated again.
    s.restoreRules.inputsOnly = true;
    // A project reopened into the open window finds the opening values where it keeps none.
    s.restoreRules.writesDefaults = true;
    s.inputOrder = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    s.requiredBoxes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    s.resultBoxes = {13, 14, 15, 16, 17, 18, 19};
    // Save sends the engineer back to the inputs page, the focus on its tabs.
    s.saveRules.emptyHeader.page = 0;
    s.saveRules.emptyHeader.focus = SaveRules::HeaderFocus::PageTabs;
    s.header.selectsAll = false;

    addCalculation(s);
    s.report = loweringReport(s.title);
    return s;
}

} // namespace

const CalculatorSpec &loweringSpec()
{
    static const CalculatorSpec spec = makeSpec();
    return spec;
}
