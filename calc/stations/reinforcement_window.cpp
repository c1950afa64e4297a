#include "calc/stations/reinforcement_window.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

#include "calc/common/window_components.h"
#include "calc/stations/reinforcement_formulas.h"
#include "calc/stations/reinforcement_sketch.h"
#include "description/formula.h"
#include "framework/calculator_report.h"
#include "framework/number_format.h"
#include "framework/program_state.h"
#include "platform/desktop.h"
#include "platform/messages.h"

namespace stations {

namespace {

const QChar Squared(0xB2);
constexpr int ClientWidthTwips = 10935;
const QChar Acute(0xB4);
using K = Quantity::Kind;

const QStringList &pageCaptions()
{
    static const QStringList pages{QStringLiteral("Step 1 - Select Design Properties"),
                                   QStringLiteral("Step 2 - Select Header Properties"),
                                   QStringLiteral("Step 3 - Select Branch Properties"),
                                   QStringLiteral(" Step 4 - Calculations && Results            ")};
    return pages;
}

// The method converts its Metric entries itself: no row converts.
Quantity same(K kind) { return quantity::sameIn(kind); }

BoxSpec row(int index, const char *id, const QString &control, const QString &caption, int page, const QString &english,
            const QString &metric, const Quantity &q, const char *column, const char *restoreMask)
{
    BoxSpec b = inputRow(index, QLatin1String(id), english, metric, q, QLatin1String(column), QLatin1String(restoreMask));
    b.control = control;
    b.captionControl = caption;
    b.page = pageCaptions().at(page);
    return b;
}

// Text1(index) captioned by Label1(caption).
BoxSpec text1(int index, int caption, const char *id, int page, const QString &english, const QString &metric,
              const Quantity &q, const char *column, const char *restoreMask)
{
    return row(index, id, QStringLiteral("Text1(%1)").arg(index), QStringLiteral("Label1(%1)").arg(caption), page,
               english, metric, q, column, restoreMask);
}

// A box Text1 does not hold: it selects nothing on taking the focus.
BoxSpec other(int index, const char *id, const char *control, const char *caption, int page, const QString &english,
              const QString &metric, const Quantity &q, const char *column, const char *restoreMask)
{
    BoxSpec b = row(index, id, QLatin1String(control), QLatin1String(caption), page, english, metric, q, column,
                    restoreMask);
    b.selectsAll = false;
    return b;
}

BoxSpec asResultRow(BoxSpec b, const char *mask = "#0.000")
{
    return asResult(b, QLatin1String(mask));
}

QString inches(const char *caption) { return QLatin1String(caption) + QStringLiteral(" [in.]"); }
QString millimetres(const char *caption) { return QLatin1String(caption) + QStringLiteral(" [mm]"); }
QString squareInches(const QString &caption) { return caption + QStringLiteral(" [in.") + Squared + QLatin1Char(']'); }
QString squareMillimetres(const QString &caption) { return caption + QStringLiteral(" [mm") + Squared + QLatin1Char(']'); }

// The header picker on its tab, the branch picker (names ending in "B") on its own, each
// with its joint factor list; the design and temperature factor lists on the first tab.
QList<ComponentSpec> components()
{
    QList<ComponentSpec> list;
    for (const bool header : {true, false}) {
        SteelPipeComponent pipe;
        SteelPipeSelectorConfig &c = pipe.selector;
        c.frameCaption = header ? QStringLiteral("Header Pipe Data: ") : QStringLiteral("Branch Pipe Data: ");
        c.nameSuffix = header ? QStringLiteral("(0)") : QStringLiteral("B(1)");
        c.frameNameSuffix = header ? QStringLiteral("(0)") : QStringLiteral("(1)");
        c.lineSizePickOnly = false;
        DesignFactorPickersConfig e;
        e.designFactorListShown = false;
        e.temperatureFactorListShown = false;
        e.jointFactorCaption = QStringLiteral("Longitudinal Joint Factor - E");
        pipe.pickers = e;
        ComponentSpec selector;
        selector.kind = SteelPipeSelectorKind;
        selector.config = pipe;
        selector.page = pageCaptions().at(header ? HeaderPage : BranchPage);
        const QString p = header ? QStringLiteral("header") : QStringLiteral("branch");
        selector.writes = {{QStringLiteral("outsideDiameter"), p + QStringLiteral("Diameter")},
                           {QStringLiteral("wallThickness"), p + QStringLiteral("Wall")},
                           {QStringLiteral("smys"), p + QStringLiteral("Smys")},
                           {QStringLiteral("jointFactor"), p + QStringLiteral("Joint")}};
        list << selector;
    }
    DesignFactorPickersConfig f;
    f.jointFactorListShown = false;
    f.designFactorCaption = QStringLiteral("Design Factor - F");
    f.temperatureFactorCaption = QStringLiteral("Temperature Derating Factor - T");
    ComponentSpec factors;
    factors.kind = DesignFactorListsKind;
    factors.config = f;
    factors.page = pageCaptions().at(DesignPage);
    factors.writes = {{QStringLiteral("designFactor"), QStringLiteral("designFactor")},
                      {QStringLiteral("temperatureFactor"), QStringLiteral("temperatureFactor")}};
    list << factors;
    return list;
}

CalculatorMessage message(const QString &text, const QString &title, int box, int page, bool emptiesBox)
{
    CalculatorMessage m;
    m.text = text;
    m.title = title;
    m.focusBox = box;
    m.beep = true;
    m.emptyFocusBox = emptiesBox;
    m.page = page;
    return m;
}

CalculatorSpec makeReinforcement()
{
    CalculatorSpec s;
    s.formId = ReinforcementFormId;
    s.title = QStringLiteral("Reinforcement of Welded Branch Connection - ASME B31.8");
    s.table = QStringLiteral("reinforcement");
    s.pages = pageCaptions();
    // The header stands on the first step: an empty header box at Save brings it forward,
    // with the focus in that box.
    s.saveRules.headerPage = DesignPage;
    s.saveRules.headerFocus = SaveRules::HeaderFocus::EmptyBox;
    s.headerCaptionNames = indexedNames(QStringLiteral("Label5"), {4, 1, 2, 3});
    s.calculateButton = QStringLiteral("Command1");
    s.reportButton = QStringLiteral("Command2");
    s.saveButton = QStringLiteral("Command3");
    s.resultsFrameName = QStringLiteral("fraUnusedResults"); // the tab's own frames hold the rows
    s.headerSelectsAll = false;
    s.components = components();

    const DefaultValue zero = DefaultValue::literal(QStringLiteral("0"));
    const QString smys = QStringLiteral("Specified Minimum Yield Strength");
    const QString joint = QStringLiteral("E - Longitudinal Joint Factor");
    BoxSpec pressure = text1(ReinPressure, 1, "pressure", DesignPage, QStringLiteral("Operating  Pressure [psig]"),
                             QStringLiteral("Operating  Pressure [MPa]"), same(K::GaugePressure), "operating_pressure",
                             "##0.00");
    pressure.domain = Domain::above(-UnitFactors::AtmosphericPsia, -UnitFactors::AtmosphericPsia * UnitFactors::MpaPerPsi);
    s.boxes = {
        pressure,
        withDefaults(text1(ReinDesignFactor, 3, "designFactor", DesignPage, QStringLiteral("F - Design Factor"),
                           QStringLiteral("F - Design Factor"), quantity::factor, "design_factor", "##0.00"),
                     DefaultValue::literal(QStringLiteral("0.72")), DefaultValue::literal(QStringLiteral("0.72"))),
        withDefaults(text1(ReinTemperatureFactor, 2, "temperatureFactor", DesignPage,
                           QStringLiteral("T - Temperature Derating Factor"), QStringLiteral("T - Temperature Derating Factor"),
                           quantity::factor, "temperature_derating_factor", "0.000"),
                     DefaultValue::literal(QStringLiteral("1.000")), DefaultValue::literal(QStringLiteral("1.000"))),
        text1(ReinHeaderDiameter, 4, "headerDiameter", HeaderPage, inches("D - Outside Diameter of the Header "),
              millimetres("D - Outside Diameter of the Header "), same(K::Diameter), "outside_diameter_header", "#,##0.00"),
        text1(ReinHeaderWall, 5, "headerWall", HeaderPage, inches("H - Nominal Wall Thickness of the Header "),
              millimetres("H - Nominal Wall Thickness of the Header "), same(K::Wall), "nominal_wall_thickness_header",
              "#,##0.000"),
        text1(ReinHeaderSmys, 6, "headerSmys", HeaderPage, smys + QStringLiteral(" [psi]"), smys + QStringLiteral(" [MPa]"),
              same(K::Strength), "smys_header", "#,###,##0"),
        withDefaults(text1(ReinHeaderJoint, 7, "headerJoint", HeaderPage, joint, joint, quantity::factor,
                           "longitudinal_joint_factor_header", "0.000"),
                     DefaultValue::literal(QStringLiteral("1.0")), DefaultValue::literal(QStringLiteral("1.0"))),
        other(ReinPadThickness, "padThickness", "Text2", "Label2", HeaderPage,
              QStringLiteral("M - Thickness of Added Reinforcement [in.]"),
              QStringLiteral("M - Thickness of Added Reinforcement [mm]"), same(K::Wall), "thickness_of_reinforcement",
              "0.000"),
        withDefaults(text1(ReinBranchDiameter, 8, "branchDiameter", BranchPage, inches("Db - Outside Diameter of the Branch "),
                           millimetres("Db - Outside Diameter of the Branch "), same(K::Diameter),
                           "outside_diameter_branch", "#,##0.00"),
                     zero, zero),
        withDefaults(text1(ReinBranchWall, 9, "branchWall", BranchPage, inches("B - Nominal Wall Thickness of the Branch "),
                           millimetres("B - Nominal Wall Thickness of the Branch "), same(K::Wall),
                           "nominal_wall_thickness_branch", "#,##0.000"),
                     zero, zero),
        text1(ReinBranchSmys, 10, "branchSmys", BranchPage, smys + QStringLiteral(" [psi]"), smys + QStringLiteral(" [MPa]"),
              same(K::Strength), "smys_branch", "#,###,##0"),
        withDefaults(text1(ReinBranchJoint, 11, "branchJoint", BranchPage, joint, joint, quantity::factor,
                           "longitudinal_joint_factor_branch", "0.000"),
                     DefaultValue::literal(QStringLiteral("1.0")), DefaultValue::literal(QStringLiteral("1.0"))),
        other(ReinPadDiameter, "padDiameter", "Text4(0)", "Label6(0)", ResultsPage,
              QStringLiteral("Minimum Reinforcement Outside Diameter [in.]"),
              QStringLiteral("Minimum Reinforcement Outside Diameter [mm]"), same(K::Diameter),
              "min_outside_diameter_reinforcement", "0.00"),
        other(ReinPadSmys, "padSmys", "Text4(1)", "Label6(1)", ResultsPage, QStringLiteral("Reinforcement SMYS [psi]"),
              QStringLiteral("Reinforcement SMYS [MPa]"), same(K::Strength), "smys_reinforcement", "#,###,##0"),
        asResultRow(text1(12, 12, "t", ResultsPage, inches("t - Required Wall Thickness of the Header"),
                          millimetres("t - Required Wall Thickness of the Header"), same(K::Wall),
                          "req_wall_thickness_header", "0.000")),
        asResultRow(text1(13, 13, "headerExcess", ResultsPage, inches("( H - t ) - Excess Thickness in the Header Wall"),
                          millimetres("( H - t ) - Excess Thickness in the Header Wall"), same(K::Elevation),
                          "excess_wall_thickness_header", "0.000"),
                    "#0.00#"),
        asResultRow(text1(14, 14, "tb", ResultsPage, inches("tb - Required Wall Thickness of the Branch "),
                          millimetres("tb - Required Wall Thickness of the Branch "), same(K::Wall),
                          "req_wall_thickness_branch", "0.000")),
        asResultRow(text1(15, 15, "branchExcess", ResultsPage, inches("( B - tb ) - Excess Thickness in the Branch Wall"),
                          millimetres("( B - tb ) - Excess Thickness in the Branch Wall"), same(K::Elevation),
                          "excess_wall_thickness_branch", "0.000")),
        asResultRow(text1(16, 16, "removed", ResultsPage, squareInches(QStringLiteral("AR - Reinforcement Required")),
                          squareMillimetres(QStringLiteral("AR - Reinforcement Required")), same(K::Elevation),
                          "reinforcement_required", "0.000")),
        asResultRow(text1(17, 17, "headerArea", ResultsPage, squareInches(QStringLiteral("A1 - Reinforcement Provided")),
                          squareMillimetres(QStringLiteral("A1 - Reinforcement Provided")), same(K::Elevation),
                          "reinforcement_provided", "0.000")),
        asResultRow(other(ReinZoneHeight, "zoneHeight", "Text3", "Label3", ResultsPage, QStringLiteral("L - Height [in.]"),
                          QStringLiteral("L - Height [mm]"), same(K::Wall), "reinfocement_height", "0.000")),
        asResultRow(text1(18, 18, "branchArea", ResultsPage,
                          squareInches(QStringLiteral("A2 - Effective Area in Branch/Outlet")),
                          squareMillimetres(QStringLiteral("A2 - Effective Area in Branch/Outlet")), same(K::Area),
                          "effective_area_in_branch", "0.000")),
        asResultRow(text1(19, 19, "branchCounted", ResultsPage,
                          squareInches(QStringLiteral("A") + Acute + QStringLiteral("2 - Corrected Effective Area")),
                          squareMillimetres(QStringLiteral("A") + Acute + QStringLiteral("2 - Corrected Effective Area")),
                          same(K::Area), "corrected_effective_area", "0.000")),
        asResultRow(text1(20, 20, "required", ResultsPage, squareInches(QStringLiteral("A3 - REQUIRED AREA")),
                          squareMillimetres(QStringLiteral("A3 - REQUIRED AREA")), same(K::Area), "required_area",
                          "0.000")),
        asResultRow(text1(21, 21, "provided", ResultsPage, squareInches(QStringLiteral("AP - PROVIDED AREA")),
                          squareMillimetres(QStringLiteral("AP - PROVIDED AREA")), same(K::Area), "provided_area",
                          "0.000")),
    };
    BoxSpec verdict = resultRow(ReinVerdict, QStringLiteral("verdict"),
                                QStringLiteral("Reinforcement of Welded Branch Connection is: "),
                                QStringLiteral("Reinforcement of Welded Branch Connection is: "), {}, {});
    verdict.rowKind = RowKind::Label;
    verdict.control = QStringLiteral("Label8");
    verdict.captionControl = QStringLiteral("Label7");
    verdict.page = pageCaptions().at(ResultsPage);
    verdict.boldCaption = false;
    // The verdict is kept as the label shows it.
    verdict.column = QStringLiteral("reinforcement_design");
    verdict.kind = ColumnKind::Text;
    s.boxes << verdict;

    // Each tab's values in the frames that name them, the sketch of the zone at the right of
    // every tab; the header pipe's pad thickness with the code's least thickness under it.
    const auto frame = [](const char *name, const QString &caption) {
        FrameSpec f;
        f.name = QLatin1String(name);
        f.caption = caption;
        return f;
    };
    const QString selected = QStringLiteral("Selected Values");
    s.frames = {frame("Frame1(0)", selected), frame("Frame1(1)", selected), frame("Frame10", {}),
                frame("Frame1(2)", selected), frame("Frame11", QStringLiteral("Reinforcement Pad Data:  ")),
                frame("Frame12", QStringLiteral("Results: "))};
    const QList<QPair<const char *, QList<int>>> framed{
        {"Frame1(0)", {ReinPressure, ReinDesignFactor, ReinTemperatureFactor}},
        {"Frame1(1)", {ReinHeaderDiameter, ReinHeaderWall, ReinHeaderSmys, ReinHeaderJoint}},
        {"Frame10", {ReinPadThickness}},
        {"Frame1(2)", {ReinBranchDiameter, ReinBranchWall, ReinBranchSmys, ReinBranchJoint}},
        {"Frame11", {ReinPadDiameter, ReinPadSmys}},
        {"Frame12", {12, 13, 14, 15, 16, 17, ReinZoneHeight, 18, 19, 20, 21, ReinVerdict}}};
    for (BoxSpec &b : s.boxes)
        for (const auto &[name, rows] : framed)
            if (rows.contains(b.index))
                b.frame = QLatin1String(name);
    const auto page = [](int p) { return pageCaptions().at(p); };
    s.layout = {Placement::header(page(DesignPage)),
                Placement::ofComponent(2, page(DesignPage)),
                Placement::frame(QStringLiteral("Frame1(0)"), page(DesignPage)),
                Placement::slot(QStringLiteral("Zone1"), page(DesignPage), 1),
                Placement::ofComponent(0, page(HeaderPage)),
                Placement::frame(QStringLiteral("Frame10"), page(HeaderPage)),
                Placement::slot(QStringLiteral("PadNote"), page(HeaderPage)).in(QStringLiteral("Frame10")),
                Placement::slot(QStringLiteral("Zone2"), page(HeaderPage), 1),
                Placement::frame(QStringLiteral("Frame1(1)"), page(HeaderPage), 1),
                Placement::ofComponent(1, page(BranchPage)),
                Placement::slot(QStringLiteral("Zone3"), page(BranchPage), 1),
                Placement::frame(QStringLiteral("Frame1(2)"), page(BranchPage), 1),
                Placement::frame(QStringLiteral("Frame11"), page(ResultsPage)),
                Placement::frame(QStringLiteral("Frame12"), page(ResultsPage)),
                Placement::slot(QStringLiteral("Zone4"), page(ResultsPage), 1)};

    s.inputOrder = {ReinPressure,     ReinDesignFactor, ReinTemperatureFactor, ReinHeaderDiameter, ReinHeaderWall,
                    ReinHeaderSmys,   ReinHeaderJoint,  ReinPadThickness,      ReinBranchDiameter, ReinBranchWall,
                    ReinBranchSmys,   ReinBranchJoint,  ReinPadDiameter,       ReinPadSmys};
    s.resultBoxes = {12, 13, 14, 15, 16, 17, 18, 19, 20, 21, ReinZoneHeight, ReinVerdict};
    s.requiredBoxes = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                       14, 15, 16, 17, 18, 19, 20, 21, ReinPadThickness, ReinPadDiameter, ReinPadSmys};
    s.inputChecks = {
        // The code's thinnest pad, right after it is read: 0.25 in (6.35 mm) itself passes.
        InputCheck{ReinBranchDiameter,
                   [](const FormulaInputs &in, UnitSystem units) {
                       if (!(padThicknessInches(units, in[QStringLiteral("padThickness")]) < MinimumPadThicknessIn))
                           return;
                       throw message(units == UnitSystem::Metric
                                         ? QStringLiteral("In accordance with ASME B31.8 Thickness of Added "
                                                          "Reinforcement must be M > 6.35 [mm].")
                                         : QStringLiteral("In accordance with ASME B31.8 Thickness of Added "
                                                          "Reinforcement must be M > 0.25 [in.]."),
                                     QStringLiteral("Vuzarizo Plexor"), ReinPadThickness, HeaderPage, true);
                   }},
        // A branch as wide as its header leaves no header to reinforce.
        InputCheck{-1, [](const FormulaInputs &in, UnitSystem) {
                       if (in[QStringLiteral("branchDiameter")] < in[QStringLiteral("headerDiameter")])
                           return;
                       throw message(
                           QStringLiteral("Branch pipe diameter cannot be equal or greater than header-run pipe diameter!"),
                           QStringLiteral("Vuzarizo Plexor - Ravovod for Gas "), ReinBranchDiameter, BranchPage, true);
                   }},
    };
    s.formula = [](const FormulaInputs &in, UnitSystem units) {
        ReinforcementInput r;
        r.units = units;
        r.pressure = in[QStringLiteral("pressure")];
        r.designFactor = in[QStringLiteral("designFactor")];
        r.temperatureFactor = in[QStringLiteral("temperatureFactor")];
        r.headerDiameter = in[QStringLiteral("headerDiameter")];
        r.headerWall = in[QStringLiteral("headerWall")];
        r.headerSmys = in[QStringLiteral("headerSmys")];
        r.headerJoint = in[QStringLiteral("headerJoint")];
        r.padThickness = in[QStringLiteral("padThickness")];
        r.branchDiameter = in[QStringLiteral("branchDiameter")];
        r.branchWall = in[QStringLiteral("branchWall")];
        r.branchSmys = in[QStringLiteral("branchSmys")];
        r.branchJoint = in[QStringLiteral("branchJoint")];
        r.padDiameter = in[QStringLiteral("padDiameter")];
        r.padSmys = in[QStringLiteral("padSmys")];
        const ReinforcementResult out = reinforceBranch(r);
        const QString verdict = out.acceptable ? QStringLiteral("ACCEPTABLE") : QStringLiteral("UNACCEPTABLE");
        if (!out.acceptable) {
            // The results stand, and the engineer is told the pad falls short.
            CalculatorMessage m;
            m.text = QStringLiteral("Provided area is smaller then required area, reinforcement is not acceptable!  ");
            m.title = QStringLiteral("Reinforcement of Welded Branch Connection");
            m.beep = true;
            const QString mask = QStringLiteral("#0.000");
            m.results = {ResultValue::number(12, out.headerRequired, mask),
                         ResultValue::number(13, out.headerExcess, QStringLiteral("#0.00#")),
                         ResultValue::number(14, out.branchRequired, mask),
                         ResultValue::number(15, out.branchExcess, mask),
                         ResultValue::number(16, out.removed, mask),
                         ResultValue::number(17, out.headerArea, mask),
                         ResultValue::number(ReinZoneHeight, out.zoneHeight, mask),
                         ResultValue::number(18, out.branchArea, mask),
                         ResultValue::number(19, out.branchCounted, mask),
                         ResultValue::number(20, out.required, mask),
                         ResultValue::number(21, out.provided, mask),
                         ResultValue::literal(ReinVerdict, verdict)};
            throw m;
        }
        return FormulaResults()
            .set(QStringLiteral("t"), out.headerRequired)
            .set(QStringLiteral("headerExcess"), out.headerExcess)
            .set(QStringLiteral("tb"), out.branchRequired)
            .set(QStringLiteral("branchExcess"), out.branchExcess)
            .set(QStringLiteral("removed"), out.removed)
            .set(QStringLiteral("headerArea"), out.headerArea)
            .set(QStringLiteral("zoneHeight"), out.zoneHeight)
            .set(QStringLiteral("branchArea"), out.branchArea)
            .set(QStringLiteral("branchCounted"), out.branchCounted)
            .set(QStringLiteral("required"), out.required)
            .set(QStringLiteral("provided"), out.provided)
            .setText(QStringLiteral("verdict"), verdict);
    };

    ReportSpec &rep = s.report;
    rep.layoutName = QStringLiteral("rptReinforcement");
    rep.title = s.title;
    rep.reference = QStringLiteral("Reference: ASME B31.8 and A.G.A. GEOP Vuzarizos Planning and Economics, Book T-1");
    rep.sectionCaption = QStringLiteral("OPERATIONAL DATA:");
    rep.resultsCaption = QStringLiteral("RESULTS OF CALCULATION:");
    rep.revisionName = QStringLiteral("Label66");
    rep.resultsTop = 6570;
    rep.sectionBox = QRect(1170, 6570, 3600, 270);
    rep.resultsBox = QRect(6570, 6570, 3600, 270);
    rep.notesBox = QRect(1170, 13140, 8910, 540);
    rep.referencesBox = QRect(1170, 13770, 8910, 450);
    // The data on the left, from Label35/Field1, the results on the right from Label49/Field15.
    const auto line = [&rep](int box, int label, int field, int top, int left, int width, int valueLeft) {
        ReportRow r;
        r.box = box;
        r.top = top;
        r.captionName = QStringLiteral("Label%1").arg(label);
        r.valueName = field ? QStringLiteral("Field%1").arg(field) : QString();
        r.captionBox = QRect(left, top, width, 270);
        r.valueBox = QRect(valueLeft, top, field ? 990 : 2070, 270);
        rep.rows << r;
    };
    const QList<QPair<int, int>> left{{ReinPressure, 6930},     {ReinDesignFactor, 7290},   {ReinTemperatureFactor, 7650},
                                      {ReinHeaderDiameter, 8370}, {ReinHeaderWall, 8730},   {ReinHeaderSmys, 9090},
                                      {ReinHeaderJoint, 9450},    {ReinBranchDiameter, 10170}, {ReinBranchWall, 10530},
                                      {ReinBranchSmys, 10890},    {ReinBranchJoint, 11250}, {ReinPadThickness, 11970},
                                      {ReinPadDiameter, 12330},   {ReinPadSmys, 12690}};
    for (int i = 0; i < left.size(); ++i) {
        const int label = 35 + i;
        const int width = label == 39 || label == 43 ? 3870 : label == 47 ? 3960 : 3600;
        const int valueLeft = i == 4 || i == 8 ? 5040 : i == 12 ? 5130 : 4770;
        line(left[i].first, label, 1 + i, left[i].second, 1170, width, valueLeft);
    }
    const QList<int> right{12, 13, 14, 15, 16, 17, ReinZoneHeight, 18, 19, 20, 21};
    for (int i = 0; i < right.size(); ++i) {
        const int label = 49 + i;
        const int width = label == 49 ? 3780 : label <= 56 ? 4140 : 3600;
        line(right[i], label, 15 + i, 6930 + 360 * i, 6030, width, 10170);
    }
    // The verdict prints in a label of its own beside "Reinforcement Design:".
    line(ReinVerdict, 60, 0, 11070, 6030, 2250, 8280);
    rep.rows.last().valueName = QStringLiteral("Label61");
    rep.rows.last().valueIsLabel = true;
    rep.captions = {ReportCaption{0, QStringLiteral("Label62"), QStringLiteral("HEADER DATA:"), QRect(1170, 8010, 3600, 270)},
                    ReportCaption{0, QStringLiteral("Label63"), QStringLiteral("BRANCH DATA:"), QRect(1170, 9810, 3600, 270)},
                    ReportCaption{0, QStringLiteral("Label64"), QStringLiteral("REINFORCEMENT DATA:"),
                                  QRect(1170, 11610, 4320, 270)}};
    int next = rep.numberRows();
    for (ReportCaption &c : rep.captions)
        c.item = next++;
    return s;
}

} // namespace

const CalculatorSpec &reinforcementSpec()
{
    static const CalculatorSpec s = makeReinforcement();
    return s;
}

ReinforcementWindow::ReinforcementWindow(ProgramState &program, QWidget *parent)
    : CalculatorWindow(reinforcementSpec(), program, parent)
{
    // The verdict in bold.
    QFont bold = resultLabel(ReinVerdict)->font();
    bold.setBold(true);
    resultLabel(ReinVerdict)->setFont(bold);
    // The code's least pad thickness, under the pad thickness on the header's tab.
    QWidget *padNote = slot(QStringLiteral("PadNote"));
    auto *note = new QLabel(padNote);
    note->setObjectName(QStringLiteral("Label5(0)"));
    note->setStyleSheet(QStringLiteral("color: blue"));
    note->setText(program.units() == UnitSystem::Metric ? QStringLiteral("In accordance with ASME B31.8 value of M >= 6.35 [mm]")
                                                        : QStringLiteral("In accordance with ASME B31.8 value of M >= 0.25 [in.]"));
    padNote->layout()->addWidget(note);
    // The sketch of the zone stands at the right of every tab.
    for (int page = DesignPage; page <= ResultsPage; ++page) {
        QWidget *zone = slot(QStringLiteral("Zone%1").arg(page + 1));
        zone->layout()->addWidget(new ReinforcementZoneSketch(QStringLiteral("Picture%1").arg(page + 1), zone));
    }
    // The client area is 10,935 twips wide, wider where the fonts need it to show the four
    // steps side by side, none cut off.
    setMinimumWidth(platform::twipsToPixels(ClientWidthTwips));
    pages()->setMinimumWidth(pages()->tabBar()->sizeHint().width());
    // The window opens on the first step, which holds the project header, with the caret in
    // the project name as every window opens.
    pages()->setCurrentIndex(DesignPage);
    connect(pages(), &QTabWidget::currentChanged, this, [this] { padDiameterOnTabChange(); });
}

// Every change of tab writes the pad's least outside diameter, twice the branch's bore,
// from the branch's diameter and wall; a branch box holding no number is asked for on
// its tab (bringing that tab forward is a change of tab too, and asks again).
void ReinforcementWindow::padDiameterOnTabChange()
{
    QLineEdit *db = box(ReinBranchDiameter);
    QLineEdit *b = box(ReinBranchWall);
    for (QLineEdit *e : {db, b}) {
        if (ParseNumber(e->text()))
            continue;
        platform::beep();
        pages()->setCurrentIndex(BranchPage);
        pages()->setFocus();
        e->clear();
        e->setFocus();
        return;
    }
    const double bore = *ParseNumber(db->text()) - 2 * *ParseNumber(b->text());
    const bool metric = program().units() == UnitSystem::Metric;
    box(ReinPadDiameter)->setText(FormatMask(2 * bore, metric ? QStringLiteral("#,##0.0") : QStringLiteral("#,##0.000")));
}

report::Report ReinforcementWindow::filledReport() const
{
    const ReportSpec &s = spec().report;
    report::Layout layout = CalculatorLayout(s);
    int next = 0;
    for (const report::Item &i : layout.items)
        next = qMax(next, i.number + 1);
    report::Item sketch;
    sketch.number = next;
    sketch.name = QStringLiteral("Image2");
    sketch.kind = report::ItemKind::Image;
    sketch.box = {3240, 2340, 5220, 3960};
    layout.items << sketch;
    const report::Report r = CalculatorWindow::filledReport();
    report::Report out(layout);
    out.setTag(r.tag());
    for (const report::Item &i : r.layout().items) {
        if (i.kind == report::ItemKind::Label || i.kind == report::ItemKind::Field)
            out.setText(i.number, r.text(i.number));
        else if (i.kind == report::ItemKind::Image && i.number == s.imageItem)
            out.setPicture(s.imageItem, program().LogoPath);
    }
    out.setImage(sketch.number, reinforcementZoneImage({328, 240}));
    return out;
}

} // namespace stations
