// The PE pipe design pressure and minimum wall thickness windows: descriptions,
// registration and loaders.
#include "calc/pe/pe_design_formulas.h"
#include "calc/pe/pe_design_window.h"
#include "calc/pe/pe_windows.h"
#include "framework/calculator_loader.h"
#include "framework/registry.h"

namespace {

const QString kPressureForm = QStringLiteral("frmDesignPressurePE");
const QString kWallForm = QStringLiteral("frmWallThicknessPE");

BoxSpec box(int index, const char *id, const QString &english, const QString &metric, const char *column,
            const QString &restoreMask, ColumnKind kind = ColumnKind::Double)
{
    BoxSpec b = makeBox(index, english, metric, QLatin1String(column), restoreMask, kind);
    b.id = QLatin1String(id);
    b.captionControl = QStringLiteral("Label6(%1)").arg(index);
    return b;
}

BoxSpec positive(BoxSpec b)
{
    b.domain = Domain::positive();
    return b;
}

// What both windows share: buttons, frames, the size and diameter boxes, the HDB and
// design factor boxes (a strength and a factor: above zero), the report frame.
void designWindow(PeDesignVariant *v, const QString &formId, const QString &title, const QString &table,
                  const QString &reportTitle, const QStringList &headerCaptions)
{
    CalculatorSpec &s = v->spec;
    s.formId = formId;
    s.title = title;
    s.topTwips = 200;
    s.table = table;
    s.headerCaptionNames = headerCaptions;
    s.calculateButton = QStringLiteral("cmdCalculate");
    s.reportButton = QStringLiteral("Command4");
    s.saveButton = QStringLiteral("Command1");
    s.resultsFrameCaption = QStringLiteral("Result: ");
    s.resultsFrameName = QStringLiteral("Frame5");
    s.inputOrder = {1, 2, 3, 4};
    s.resultBoxes = {5};
    s.requiredBoxes = {0, 1, 2, 3, 4, 5};
    const QString size = QStringLiteral("Nominal Pipe Size");
    const QString factor = QStringLiteral("Design Factor");
    s.boxes = {box(0, "size", size, size, "nominal_pipe_size", {}, ColumnKind::Text),
               box(1, "D", QStringLiteral("Outside Diameter [in.]"), QStringLiteral("Outside Diameter [mm.]"),
                   "outside_diameter", QStringLiteral("##0.00")),
               {},
               positive(box(3, "HDB", QStringLiteral("Hydrostatic Design Basis [psi]"),
                            QStringLiteral("Hydrostatic Design Basis [kPa]"), "hydrostatic_design_basis",
                            QStringLiteral("#,##0.0"))),
               positive(box(4, "DF", factor, factor, "design_factor", QStringLiteral("0.00")))};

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
        r.rows << row;
    }

    PePipePickersConfig &p = v->pickers;
    p.factorTexts = {QStringLiteral("0.32"), QStringLiteral("0.50"), QStringLiteral("0.25"),
                     QStringLiteral("0.50"), QStringLiteral("0.50"), QStringLiteral("0.50")};
}

PeDesignVariant designPressureWindow()
{
    PeDesignVariant v;
    designWindow(&v, kPressureForm, QStringLiteral("Design Pressure - Polyethylene Pipe"), QStringLiteral("design_pressure_pe"),
                 QStringLiteral("Design Pressure -  Polyethylene Pipe"),
                 indexedNames(QStringLiteral("Label5"), {0, 2, 3, 4}));
    CalculatorSpec &s = v.spec;
    s.boxes[2] = box(2, "t", QStringLiteral("Wall Thickness [in.]"), QStringLiteral("Wall Thickness [mm]"), "wall_thickness",
                     QStringLiteral("0.000"));
    s.boxes << asResult(box(5, "P", QStringLiteral("Design Pressure [psi]"), QStringLiteral("Design Pressure [kPa]"),
                            "design_pressure", QStringLiteral("0.0")),
                        QStringLiteral("###,###.0#"));
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        return FormulaResults().set(QStringLiteral("P"), pe::designPressure(in["D"], in["t"], in["HDB"], in["DF"]));
    };
    PePipePickersConfig &p = v.pickers;
    p.wallListEditable = false;
    p.wallPickWritesWall = true;
    p.sdrMaskEnglish = QStringLiteral("0.000");
    p.sdrMaskMetric = QStringLiteral("0.0");
    p.hdbMask = QStringLiteral("#,###.0");
    p.materialCaptionName = QStringLiteral("Label5(1)");
    return v;
}

PeDesignVariant wallThicknessWindow()
{
    PeDesignVariant v;
    designWindow(&v, kWallForm, QStringLiteral("Mimimum Pipe Wall Thickness - Polyethylene Pipe"),
                 QStringLiteral("wall_thickness_pe"), QStringLiteral("Minimum Pipe Wall Thickness -  Polyethylene Pipe"),
                 indexedNames(QStringLiteral("Label5"), {1, 2, 3, 4}));
    CalculatorSpec &s = v.spec;
    s.boxes[1].metricCaption = QStringLiteral("Outside Diameter [mm]");
    s.boxes[2] = box(2, "P", QStringLiteral("Design Pressure [psi]"), QStringLiteral("Design Pressure [kPa]"), "design_pressure",
                     QStringLiteral("0.0"));
    s.boxes << asResult(box(5, "t", QStringLiteral("Minimum Pipe Wall Thickness [in.]"),
                            QStringLiteral("Minimum Pipe Wall Thickness [mm]"), "wall_thickness", QStringLiteral("0.000")),
                        QStringLiteral("###,##0.####"));
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        return FormulaResults().set(QStringLiteral("t"), pe::minimumWallThickness(in["D"], in["P"], in["HDB"], in["DF"]));
    };
    PePipePickersConfig &p = v.pickers;
    p.wallListEditable = true;
    p.wallPickWritesWall = false;
    p.hdbMask = QStringLiteral("#####");
    p.materialCaptionName = QStringLiteral("Label5(0)");
    p.factorTexts = {QStringLiteral("0.32"), QStringLiteral("0.5"), QStringLiteral("0.25"),
                     QStringLiteral("0.5"),  QStringLiteral("0.5"), QStringLiteral("0.5")};
    v.standardWallReference = true;
    return v;
}

const QList<PeDesignVariant> &variants()
{
    static const QList<PeDesignVariant> list{designPressureWindow(), wallThicknessWindow()};
    return list;
}

} // namespace

void registerPeDesignCalculators()
{
    for (const PeDesignVariant &v : variants())
        CalculatorRegistry::instance().add(
            {&v.spec, [&v](ProgramState &program) -> CalculatorWindow * { return new PeDesignWindow(v, program); }});
}

void LoadDesignPressurePE(ProgramState &program) { LoadCalculatorProject(program, kPressureForm); }
void LoadWallThicknessPE(ProgramState &program) { LoadCalculatorProject(program, kWallForm); }
