// The PE pipe design pressure and minimum wall thickness windows: descriptions,
// registration and loaders. Each is the common window with the PE pipe, design basis and
// design factor pickers above its "Selected Data" boxes; the minimum wall window also
// lists, after each calculation, the standard walls of the nominal size for reference.
#include "calc/pe/pe_design_formulas.h"
#include "calc/pe/pe_pipe_pickers.h"
#include "calc/pe/pe_windows.h"
#include "framework/calculator_window.h"
#include "framework/registry.h"

namespace {

const QString kPressureForm = QStringLiteral("frmDesignPressurePE");
const QString kWallForm = QStringLiteral("frmWallThicknessPE");

// The design formula is homogeneous in its units (D and t in one length unit, P in the unit
// of the HDB): a Metric entry in mm and kPa is computed as typed, with no conversion.
using Kind = Quantity::Kind;
constexpr Quantity diameter = inRole(quantity::typedInMmAndMpa(Kind::Diameter), Quantity::Role::OutsideDiameter);
constexpr Quantity wall = quantity::typedInMmAndMpa(Kind::Wall);
constexpr Quantity hdb = typedInMetricAs(quantity::sameIn(Kind::Strength), UnitFactors::KpaPerPsi);
constexpr Quantity pressure = typedInMetricAs(quantity::sameIn(Kind::GaugePressure), UnitFactors::KpaPerPsi);

// Report lines that print a picker rather than a box.
constexpr int kMaterialReportRow = -1;
constexpr int kTemperatureReportRow = -2;
const QString kSelectedFrame = QStringLiteral("Frame4");

// A row captioned by Label6 of its index; an input sits in the "Selected Data" frame.
BoxSpec box(BoxSpec b)
{
    b.captionControl = QStringLiteral("Label6(%1)").arg(b.index);
    if (!b.result)
        b.frame = kSelectedFrame;
    return b;
}

// The pickers in the common inputs frame, above the "Selected Data" frame; a role left
// out leaves that box to the engineer.
ComponentSpec pickers(const PePipePickersConfig &config, bool writesWall)
{
    ComponentSpec c;
    c.kind = PePipePickersKind;
    c.config = config;
    c.frame = QStringLiteral("Frame1");
    c.writes = {{QStringLiteral("size"), QStringLiteral("size")},
                {QStringLiteral("outsideDiameter"), QStringLiteral("D")},
                {QStringLiteral("hdb"), QStringLiteral("HDB")},
                {QStringLiteral("designFactor"), QStringLiteral("DF")}};
    if (writesWall)
        c.writes << qMakePair(QStringLiteral("wallThickness"), QStringLiteral("t"));
    return c;
}

// A design pressure above minus the atmosphere in the unit it is typed in (psi or kPa).
BoxSpec gaugePressure(BoxSpec b)
{
    b.domain = Domain::of(quantity::gaugePressureKpa);
    return b;
}

// What both windows share: buttons, frames, the size and diameter boxes, the HDB and
// design factor boxes (a strength above zero and a factor above zero, at most 1), the
// report frame.
void designWindow(CalculatorSpec &s, const QString &formId, const QString &title, const QString &table,
                  const QString &reportTitle, const QStringList &headerCaptions, const QString &materialCaption)
{
    s.formId = formId;
    s.title = title;
    s.opening.topTwips = 200;
    s.table = table;
    s.header.captionNames = headerCaptions;
    s.buttons.calculate = QStringLiteral("cmdCalculate");
    s.buttons.report = QStringLiteral("Command4");
    s.buttons.save = QStringLiteral("Command1");
    s.resultsFrame.caption = QStringLiteral("Result: ");
    s.resultsFrame.name = QStringLiteral("Frame5");
    s.frames = {{kSelectedFrame, QStringLiteral("Selected Data: "), FrameSpec::Place::Inputs}};
    s.inputOrder = {1, 2, 3, 4};
    s.resultBoxes = {5};
    s.requiredBoxes = {0, 1, 2, 3, 4, 5};
    const QString size = QStringLiteral("Nominal Pipe Size");
    const QString factor = QStringLiteral("Design Factor");
    s.boxes = {
        // A designation the formula never reads: it measures nothing.
        box(inputRow(0, QStringLiteral("size"), size, size, Quantity{}, QStringLiteral("nominal_pipe_size"), {},
                     ColumnKind::Text)),
        box(inputRow(1, QStringLiteral("D"), QStringLiteral("Outside Diameter [in.]"), QStringLiteral("Outside Diameter [mm.]"),
                     diameter, QStringLiteral("outside_diameter"), QStringLiteral("##0.00"))),
        {},
        box(inputRow(3, QStringLiteral("HDB"), QStringLiteral("Hydrostatic Design Basis [psi]"),
                     QStringLiteral("Hydrostatic Design Basis [kPa]"), hdb, QStringLiteral("hydrostatic_design_basis"),
                     QStringLiteral("#,##0.0"))),
        box(inputRow(4, QStringLiteral("DF"), factor, factor, quantity::reductionFactor, QStringLiteral("design_factor"),
                     QStringLiteral("0.00")))};

    ReportSpec &r = s.report;
    r.layoutName = QStringLiteral("rpt") + formId.mid(3);
    r.title = reportTitle;
    r.reference = QStringLiteral("Reference: CFR Part 192 and API 15LE");
    r.resultsCaption = QStringLiteral("RESULT OF CALCULATION:");
    r.resultsTop = 7200;
    r.titleWidth = 6750;
    r.projectNameItem = 4035;
    r.locationItem = 4036;
    r.dateItem = 4037;
    r.notesItem = 4038;
    r.referencesItem = 4039;
    r.userNameItem = 4040;
    r.line7Item = 4041;
    r.revisionItem = 4042;
    r.revisionName = QStringLiteral("Label43");
    // Material and temperature, the five selected boxes, then the result.
    const QList<int> rowBoxes{kMaterialReportRow, kTemperatureReportRow, 0, 1, 2, 3, 4, 5};
    for (int i = 0; i < rowBoxes.size(); ++i) {
        ReportRow row;
        row.box = rowBoxes[i];
        row.captionItem = 4019 + i;
        row.valueItem = 4027 + i;
        row.top = i < 7 ? 3960 + 360 * i : 7560;
        row.captionBox = {2160, row.top, 3600, 270};
        row.valueBox = {5760, row.top, 1710, 270};
        if (row.box == kMaterialReportRow) {
            row.captionControl = materialCaption;
            row.valueControl = QStringLiteral("cboPEMaterial");
        } else if (row.box == kTemperatureReportRow) {
            row.captionControl = QStringLiteral("lblDesignTemperture");
            row.valueControl = QStringLiteral("cboPETemperature");
        }
        r.rows << row;
    }
}

CalculatorSpec designPressureWindow()
{
    CalculatorSpec s;
    const QString materialCaption = QStringLiteral("Label5(1)");
    designWindow(s, kPressureForm, QStringLiteral("Design Pressure - Polyethylene Pipe"), QStringLiteral("design_pressure_pe"),
                 QStringLiteral("Design Pressure -  Polyethylene Pipe"),
                 indexedNames(QStringLiteral("Label5"), {0, 2, 3, 4}), materialCaption);
    s.boxes[2] =
        box(inputRow(2, QStringLiteral("t"), QStringLiteral("Wall Thickness [in.]"), QStringLiteral("Wall Thickness [mm]"), wall,
                     QStringLiteral("wall_thickness"), QStringLiteral("0.000")));
    s.boxes << box(resultRow(5, QStringLiteral("P"), QStringLiteral("Design Pressure [psi]"),
                             QStringLiteral("Design Pressure [kPa]"), pressure, QStringLiteral("###,###.0#"), {},
                             QStringLiteral("design_pressure"), QStringLiteral("0.0")));
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        return FormulaResults().set(QStringLiteral("P"), pe::designPressure(in["D"], in["t"], in["HDB"], in["DF"]));
    };
    PePipePickersConfig p;
    p.wallListEditable = false;
    p.sdrMaskEnglish = QStringLiteral("0.000");
    p.sdrMaskMetric = QStringLiteral("0.0");
    p.hdbMask = QStringLiteral("#,###.0");
    p.materialCaptionName = materialCaption;
    p.factorTexts = {QStringLiteral("0.32"), QStringLiteral("0.50"), QStringLiteral("0.25"),
                     QStringLiteral("0.50"), QStringLiteral("0.50"), QStringLiteral("0.50")};
    s.components = {pickers(p, true)};
    return s;
}

CalculatorSpec wallThicknessWindow()
{
    CalculatorSpec s;
    const QString materialCaption = QStringLiteral("Label5(0)");
    designWindow(s, kWallForm, QStringLiteral("Mimimum Pipe Wall Thickness - Polyethylene Pipe"),
                 QStringLiteral("wall_thickness_pe"), QStringLiteral("Minimum Pipe Wall Thickness -  Polyethylene Pipe"),
                 indexedNames(QStringLiteral("Label5"), {1, 2, 3, 4}), materialCaption);
    s.boxes[1].caption.metric = QStringLiteral("Outside Diameter [mm]");
    s.boxes[2] = gaugePressure(
        box(inputRow(2, QStringLiteral("P"), QStringLiteral("Design Pressure [psi]"), QStringLiteral("Design Pressure [kPa]"),
                     pressure, QStringLiteral("design_pressure"), QStringLiteral("0.0"))));
    s.boxes << box(resultRow(5, QStringLiteral("t"), QStringLiteral("Minimum Pipe Wall Thickness [in.]"),
                             QStringLiteral("Minimum Pipe Wall Thickness [mm]"), quantity::requirement(wall), QStringLiteral("###,##0.####"), {},
                             QStringLiteral("wall_thickness"), QStringLiteral("0.000")));
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        return FormulaResults().set(QStringLiteral("t"), pe::minimumWallThickness(in["D"], in["P"], in["HDB"], in["DF"]));
    };
    PePipePickersConfig p;
    p.wallListEditable = true;
    p.hdbMask = QStringLiteral("#####");
    p.materialCaptionName = materialCaption;
    p.factorTexts = {QStringLiteral("0.32"), QStringLiteral("0.5"), QStringLiteral("0.25"),
                     QStringLiteral("0.5"),  QStringLiteral("0.5"), QStringLiteral("0.5")};
    // Text1(2) is the design pressure the engineer types: a wall pick writes no box.
    s.components = {pickers(p, false)};
    ComponentSpec walls;
    walls.kind = PeStandardWallsKind;
    walls.writes = {{QStringLiteral("size"), QStringLiteral("size")}};
    s.components << walls;
    return s;
}

const QList<CalculatorSpec> &specs()
{
    static const QList<CalculatorSpec> list{designPressureWindow(), wallThicknessWindow()};
    return list;
}

} // namespace

void registerPeDesignCalculators()
{
    CalculatorRegistry::instance().addGroup({QStringLiteral("frmDesignPressurePE"), QStringLiteral("frmWallThicknessPE")}, specs);
}
