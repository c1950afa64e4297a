#include "calc/hdd/operating_stress_description.h"

#include <QChar>

#include "calc/common/window_components.h"
#include "calc/hdd/hdd_description.h"
#include "calc/hdd/operating_stresses.h"
#include "calc/hdd/operating_verdict.h"
#include "framework/calculator_window.h"
#include "description/formula.h"
#include "math/unit_factors.h"

namespace {

namespace U = UnitFactors;
using namespace quantity;

const QString degree = QString(QChar(0xB0));

// Young's modulus is typed in ksi or MPa and computed in psi.
constexpr Quantity youngsModulus = shownInEnglishAs(modulusMpa, 1000);
// The expansion coefficient is typed per °F or per °C; one per °C is a 1.8th per °F.
constexpr Quantity expansionPerDegree{Quantity::Kind::ExpansionCoefficient, UnitFactors::FahrenheitPerCelsius};

BoxSpec input(int index, const char *id, const QString &english, const QString &metric, const Quantity &q,
              const char *column, const char *restoreMask)
{
    return inputRow(index, QLatin1String(id), english, metric, q, QLatin1String(column), QLatin1String(restoreMask));
}

BoxSpec stress(int index, const char *id, const QString &caption, const char *column)
{
    return resultRow(index, QLatin1String(id), caption + QStringLiteral(" [psi]"), caption + QStringLiteral(" [MPa]"),
                     stressMpa, QStringLiteral("#,###,##0"), QStringLiteral("#,###,##0.00"), QLatin1String(column),
                     QStringLiteral("#,##0.0"));
}

// A steel property box of the pipe frame, under the picker's lists: its own control and
// caption names.
BoxSpec material(BoxSpec b, const char *control, const char *captionControl, double english, double metric,
                 const char *defaultMask)
{
    b.control = QLatin1String(control);
    b.captionControl = QLatin1String(captionControl);
    b.frame = QStringLiteral("frmSelectPipe");
    b.selectsAll = false;
    return withDefaults(b, DefaultValue::number(english, QLatin1String(defaultMask)),
                        DefaultValue::number(metric, QLatin1String(defaultMask)));
}

FormulaResults operatingStresses(const FormulaInputs &in, UnitSystem)
{
    hdd::OperatingStressInputs p;
    p.pressure = in["pressure"];
    p.outsideDiameter = in["outsideDiameter"];
    p.wallThickness = in["wallThickness"];
    p.smys = in["smys"];
    p.installationTemp = in["installationTemp"];
    p.operatingTemp = in["operatingTemp"];
    p.pipeDepth = in["pipeDepth"];
    p.waterTable = in["waterTable"];
    p.radius = in["radius"];
    p.youngsModulus = in["youngsModulus"];
    p.poissonsRatio = in["poissonsRatio"];
    p.thermalExpansion = in["thermalExpansion"];
    const hdd::OperatingStresses s = hdd::ComputeOperatingStresses(p);
    return FormulaResults()
        .set(QStringLiteral("bending"), s.bending)
        .set(QStringLiteral("hoop"), s.hoop)
        .set(QStringLiteral("thermal"), s.thermal)
        .set(QStringLiteral("longitudinal"), s.longitudinal)
        .set(QStringLiteral("shear"), s.shear)
        .set(QStringLiteral("allowableShear"), s.allowableShear)
        .setText(QStringLiteral("status"), s.acceptable ? QStringLiteral("ACCEPTABLE") : QStringLiteral("NOT ACCEPTABLE"));
}

ReportRow reportRow(int box, int captionItem, int valueItem, int top, const QString &captionName,
                    const QString &valueName)
{
    ReportRow r;
    r.box = box;
    r.captionItem = captionItem;
    r.valueItem = valueItem;
    r.top = top;
    r.captionName = captionName;
    r.valueName = valueName;
    r.captionBox = {2160, top, 4500, 270};
    r.valueBox = {6660, top, 1260, 270};
    return r;
}

// rptHDDOperatingStresses: the steel properties first, then the nine inputs, the six
// results and the verdict beside "Operating Conditions:".
ReportSpec operatingStressReport()
{
    ReportSpec r;
    r.layoutName = QStringLiteral("rptHDDOperatingStresses");
    r.title = QStringLiteral("Installation of Vuzarizos by HDD - Operating Stress Analysis");
    r.reference = QStringLiteral(
        "Reference: \"Installation of Vuzarizos by Horizontal Directional Drilling\", PRCI Report PR-227-9424");
    r.titleBox = {2160, 2520, 7920, 360};
    r.sectionBox = {2160, 3600, 3600, 270};
    r.resultsBox = {2160, 8730, 3600, 270};
    r.projectNameItem = 4053;
    r.locationItem = 4054;
    r.dateItem = 4055;
    r.notesItem = 4056;
    r.referencesItem = 4057;
    r.userNameItem = 4058;
    r.line7Item = 4063;
    r.revisionItem = 4064;
    r.revisionName = QStringLiteral("Label55");
    r.notesBox = {2160, 12150, 7920, 990};
    r.referencesBox = {2160, 13230, 9180, 720};
    // box, caption item, value item, caption name, value name
    const struct {
        int box, caption, value;
        const char *captionName, *valueName;
    } rows[] = {{hdd::kModulusRow, 4047, 4050, "Label49", "Field15"},
                {hdd::kPoissonRow, 4048, 4051, "Label50", "Field16"},
                {hdd::kExpansionRow, 4049, 4052, "Label51", "Field17"},
                {0, 4019, 4020, "Label35", "Field1"},
                {1, 4021, 4025, "Label36", "Field2"},
                {2, 4022, 4026, "Label37", "Field3"},
                {3, 4023, 4027, "Label38", "Field4"},
                {4, 4024, 4028, "Label39", "Field5"},
                {5, 4029, 4031, "Label40", "Field6"},
                {6, 4030, 4032, "Label41", "Field7"},
                {7, 4033, 4036, "Label42", "Field8"},
                {8, 4034, 4037, "Label43", "Field9"},
                {9, 4035, 4038, "Label44", "Field10"},
                {10, 4039, 4043, "Label45", "Field11"},
                {11, 4040, 4044, "Label46", "Field12"},
                {12, 4041, 4045, "Label47", "Field13"},
                {13, 4042, 4046, "Label48", "Field14"},
                {14, 4059, 4060, "Label52", "Field18"}};
    int top = 4140;
    for (const auto &row : rows) {
        if (row.box == 9)
            top = 9270; // the results under their own caption
        r.rows << reportRow(row.box, row.caption, row.value, top, QLatin1String(row.captionName),
                            QLatin1String(row.valueName));
        top += 360;
    }
    ReportRow status = reportRow(hdd::kStatusRow, 4061, 4062, 11430, QStringLiteral("Label53"), QStringLiteral("Label54"));
    status.captionBox = {2160, 11430, 2520, 270};
    status.valueBox = {4320, 11430, 2340, 270};
    status.valueIsLabel = true;
    r.rows << status;
    return r;
}

CalculatorSpec makeSpec()
{
    CalculatorSpec s;
    s.formId = QStringLiteral("frmHDDOperatingStresses");
    s.title = QStringLiteral("Installation of Vuzarizo by HDD - Operating Stress Analysis");
    s.opening.topTwips = 0;
    s.table = QStringLiteral("hdd_operating_stresses");
    s.buttons.calculate = QStringLiteral("cmdCalculate");
    s.buttons.report = QStringLiteral("Command1");
    s.buttons.save = QStringLiteral("Command2");
    s.header.captionNames = indexedNames(QStringLiteral("Label3"), {0, 1, 2, 3});
    s.inputsFrame.name = QStringLiteral("Frame1");
    s.inputsFrame.caption = QStringLiteral("Pipe and Operational Data: ");
    s.resultsFrame.caption = QStringLiteral("Results: ");
    FrameSpec pipeFrame;
    pipeFrame.name = QStringLiteral("frmSelectPipe");
    pipeFrame.place = FrameSpec::Place::OfComponent;
    s.frames = {pipeFrame};
    // The header over the pipe picker at the left, the pipe and operational data over the
    // results at the right, the buttons in a row under both.
    s.layout = {Placement::header().at(120, 120, 5175, 1935),
                Placement::ofComponent(0).at(120, 2160, 5175, 4575),
                Placement::frame(s.inputsFrame.name).at(5400, 120, 5052, 3615),
                Placement::frame(s.resultsFrame.name).at(5400, 3840, 5052, 2895),
                Placement::buttonRow({hdd::kDesignGuideButton, s.buttons.save, s.buttons.report, s.buttons.calculate})
                    .at(4560, 6840, 5892, 375),
                // The verdict right after its caption, under the results' rows.
                Placement::ofRow(hdd::kStatusRow).in(s.resultsFrame.name).at(120, 2520, 4335, 285)};

    const auto temperature = [](const char *what, const char *unit) {
        return QLatin1String(what) + QStringLiteral(" [") + degree + QLatin1String(unit);
    };
    const QString expansion = QStringLiteral("Coefficient of Thermal Expansion [per") + degree;
    // The first two columns keep the stored format of the projects: poissons_ratio holds the
    // Young's modulus and youngs_modulus_of_elasticity the Poisson's ratio.
    s.boxes = {
        material(input(hdd::kModulusRow, "youngsModulus", QStringLiteral("Young's Modulus for Steel [ksi]"),
                       QStringLiteral("Young's Modulus for Steel [MPa]"), youngsModulus, "poissons_ratio", "#,###,##0"),
                 "Text2", "Label4(0)", 30000, 207000, "#,###,###"),
        material(input(hdd::kPoissonRow, "poissonsRatio", QStringLiteral("Poisson's Ratio for Steel"),
                       QStringLiteral("Poisson's Ratio for Steel"), poissonsRatio, "youngs_modulus_of_elasticity", "0.00"),
                 "Text3", "Label5", 0.3, 0.3, "0.0"),
        material(input(hdd::kExpansionRow, "thermalExpansion", expansion + QStringLiteral("F]"),
                       expansion + QStringLiteral("C]"), expansionPerDegree, "thermal_expansion_coefficient",
                       "0.00000000"),
                 "Text4", "Label6", 0.0000065, 0.0000117, "0.0000000"),
        input(0, "pressure", QStringLiteral("Operating Pressure [psig]"), QStringLiteral("Operating Pressure [MPa]"),
              gaugePressureMpa, "operating_pressure", "#,###,##0.0"),
        input(1, "outsideDiameter", QStringLiteral("Pipe Outside Diameter [in.]"),
              QStringLiteral("Pipe Outside Diameter [mm]"), outsideDiameterMm, "pipe_outside_diameter", "#,##0.00"),
        input(2, "wallThickness", QStringLiteral("Pipe Wall Thickness [in.]"), QStringLiteral("Pipe Wall Thickness [mm]"),
              wallMm, "pipe_wall_thickness", "0.000"),
        input(3, "smys", QStringLiteral("Specified Minimum Yield Strength [psi]"),
              QStringLiteral("Specified Minimum Yield Strength [MPa]"), strengthMpa, "pipe_smys", "#,###,##0"),
        input(4, "installationTemp", temperature("Installation Temperature", "F]"),
              temperature("Installation Temperature", "C]"), temperatureC, "installation_temperature", "#,##0.0"),
        input(5, "operatingTemp", temperature("Operating Temperature", "F]"), temperature("Operating Temperature", "C]"),
              temperatureC, "operating_temperature", "#,##0.0"),
        input(6, "pipeDepth", QStringLiteral("Depth of the Pipe at Horizontal Section [ft]"),
              QStringLiteral("Depth of the Pipe at Horizontal Section [m]"), depthM, "pipe_depth", "#,##0.0"),
        input(7, "waterTable", QStringLiteral("Groundwater Table below Datum [ft]"),
              QStringLiteral("Groundwater Table below Datum [m]"), depthM, "water_table", "#,##0.0"),
        input(8, "radius", QStringLiteral("Shortest Radius of Curvature [ft]"),
              QStringLiteral("Shortest Radius of Curvature [m]"), lengthM, "radius", "#,##0.0"),
        stress(9, "bending", QStringLiteral("Bending Stress"), "bending_stress"),
        stress(10, "hoop", QStringLiteral("Hoop Stress"), "hoop_stress"),
        stress(11, "thermal", QStringLiteral("Thermal Stress"), "thermal_stress"),
        stress(12, "longitudinal", QStringLiteral("Total Longitudinal Compressive Stress"), "longitudinal_stress"),
        stress(13, "shear", QStringLiteral("Maximum Shear Stress"), "shear_stress"),
        stress(14, "allowableShear", QStringLiteral("Maximum Allowable Shear Stress (45% of SMYS)"),
               "allowable_shear_stress"),
    };
    // The verdict: a bold label beside its caption, kept as shown in the Status column; the
    // window's verdict component keeps it out of sight until one is found.
    BoxSpec status = makeBox(hdd::kStatusRow, QStringLiteral("Operating Conditions:"),
                             QStringLiteral("Operating Conditions:"), hdd::kStatusColumn, {}, ColumnKind::Text);
    status.id = QStringLiteral("status");
    status.rowKind = RowKind::Label;
    status.control = QStringLiteral("Label2");
    status.result = true;
    status.look.boldText = true;
    s.boxes << status;
    // The pipe and operational data in their order, then the steel properties.
    s.inputOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8, hdd::kModulusRow, hdd::kPoissonRow, hdd::kExpansionRow};
    s.deriveOrdersFromRows();
    s.formula = operatingStresses;
    // The design guide left of Save, among the buttons as they stand.
    s.reactions = {hdd::designGuide()};

    // The pipe picker writes the diameter, wall and SMYS; its switch empties the inputs and
    // the first four results.
    SteelPipeComponent pipe;
    SteelPipeSelectorConfig &c = pipe.selector;
    c.frameCaption = QStringLiteral("Select Pipe Properties: ");
    c.wallPickListsInsideDiameters = false;
    c.gradeRuleInInches = true;
    ComponentSpec selector;
    selector.kind = SteelPipeSelectorKind;
    selector.config = pipe;
    selector.writes = {{QStringLiteral("outsideDiameter"), QStringLiteral("outsideDiameter")},
                       {QStringLiteral("wallThickness"), QStringLiteral("wallThickness")},
                       {QStringLiteral("smys"), QStringLiteral("smys")}};
    for (int i = 0; i <= 12; ++i)
        selector.writes << qMakePair(QStringLiteral("switchEmpties"), s.box(i)->id);
    ComponentSpec verdict;
    verdict.kind = hdd::kVerdictWhenFoundKind;
    s.components = {selector, verdict};
    s.report = operatingStressReport();
    return s;
}

} // namespace

const CalculatorSpec &operatingStressSpec()
{
    static const CalculatorSpec spec = makeSpec();
    return spec;
}
