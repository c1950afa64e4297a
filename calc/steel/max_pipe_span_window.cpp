#include "calc/steel/max_pipe_span_window.h"

#include <QChar>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include "calc/common/window_components.h"
#include "calc/steel/max_pipe_span_report.h"
#include "calc/steel/span_formulas.h"
#include "calc/steel/span_test_and_limit.h"
#include "description/calculator_description.h"
#include "description/formula.h"
#include "description/quantity.h"
#include "framework/calculator_window.h"
#include "framework/number_format.h"
#include "framework/registry.h"
#include "math/unit_factors.h"
#include "platform/messages.h"

namespace {

using namespace maxspan;
using K = Quantity::Kind;

const QString InputsPage = QString(23, QLatin1Char(' ')) + QStringLiteral("Pipe and Operational Characteristics")
                           + QString(27, QLatin1Char(' '));
const QString ResultsPage = QString(49, QLatin1Char(' ')) + QStringLiteral("Results") + QString(45, QLatin1Char(' '));

const QString Cube = QString(QChar(0x00B3));
const QString Degree = QString(QChar(0x00B0));
constexpr double KnPerMPerLbPerFt = UnitFactors::KnPerMPerLbfPerFt;
const QString TestedNote = QStringLiteral("Line is hydro-tested, a factor of 6.5 times is applied");
const QString UntestedNote =
    QStringLiteral("Line not hydro-tested, a factor of ten times is applied (i.e. deflections are ten times as large as formula)");

// The first page's frames: the pipe and operating data; the location, temperature and
// hydrotest lists over it; the steel's properties inside the pipe picker's frame.
const QString DataFrame = QStringLiteral("Frame1");
const QString ChoicesFrame = QStringLiteral("Frame2");
const QString SteelFrame = QStringLiteral("Frame3");

DefaultValue num(double v, const char *mask) { return DefaultValue::number(v, QLatin1String(mask)); }

BoxSpec onPage(BoxSpec b, const QString &page, const QString &frame)
{
    b.page = page;
    b.frame = frame;
    return b;
}

// An input of the first page: its value box (Text1(index) unless named) and caption, the
// captions in each units system (no Metric caption: the English one serves both), what it
// measures, the values it opens with, and its column with the mask a restore writes it with.
struct InputLine {
    int index = 0;
    QString frame{};
    const char *id = nullptr;
    const char *control = nullptr;
    const char *captionControl = nullptr;
    QString english{};
    QString metric{};
    Quantity quantity{};
    DefaultValue englishDefault{};
    DefaultValue metricDefault{};
    const char *column = nullptr;
    const char *restoreMask = nullptr;
    // Why the row keeps a broad kind, where no narrower one says what it measures.
    const char *broadKindBecause = nullptr;
};

BoxSpec inputBox(const InputLine &l)
{
    BoxSpec b = withDefaults(inputRow(l.index, QLatin1String(l.id), l.english, l.metric, l.quantity, QLatin1String(l.column),
                                      QLatin1String(l.restoreMask)),
                             l.englishDefault, l.metricDefault);
    if (l.control)
        b.control = QLatin1String(l.control);
    b.captionControl = QLatin1String(l.captionControl);
    b.checkedAs.broadKindBecause = QString::fromUtf8(l.broadKindBecause);
    return onPage(b, InputsPage, l.frame);
}

// A result of the results page, shown through its mask in each units system.
struct ResultLine {
    int index = 0;
    const char *id = nullptr;
    const char *control = nullptr;
    const char *captionControl = nullptr;
    QString english{};
    QString metric{};
    Quantity quantity{};
    const char *englishMask = nullptr;
    const char *metricMask = nullptr;
    const char *column = nullptr;
    const char *restoreMask = nullptr;
};

BoxSpec resultBox(const ResultLine &l)
{
    BoxSpec b = resultRow(l.index, QLatin1String(l.id), l.english, l.metric, l.quantity, QLatin1String(l.englishMask),
                          QLatin1String(l.metricMask), QLatin1String(l.column), QLatin1String(l.restoreMask));
    b.control = QLatin1String(l.control);
    b.captionControl = QLatin1String(l.captionControl);
    // Its frame is named where the results page lists the rows of each of its frames.
    return onPage(b, ResultsPage, {});
}

BoxSpec pickList(const QString &frame, int index, const char *id, const char *control, const QString &captionControl,
                 const QString &english, const QString &metric, const QStringList &items,
                 const QStringList &metricItems = {})
{
    BoxSpec b;
    b.index = index;
    b.id = QLatin1String(id);
    b.control = QLatin1String(control);
    b.captionControl = captionControl;
    b.caption.english = english;
    b.caption.metric = metric;
    b.rowKind = RowKind::List;
    b.items = items;
    b.metricItems = metricItems;
    // Each list opens on its first entry.
    b.defaults.english = b.defaults.metric = DefaultValue::number(0, {});
    return onPage(b, InputsPage, frame);
}

BoxSpec yesNo(const QString &frame, int index, const char *id, int firstOption, const QString &captionControl,
              const QString &caption)
{
    BoxSpec b = pickList(frame, index, id, "Option%1", captionControl, caption, caption,
                         {QStringLiteral("Yes"), QStringLiteral("No")});
    b.rowKind = RowKind::OptionGroup;
    b.optionGroup.firstNumber = firstOption;
    return b;
}

// It stands on the divisor's row, between its caption and its box, in place of a caption of
// its own.
BoxSpec limitList()
{
    BoxSpec b = pickList(DataFrame, LimitListRow, "deflectionLimit", "cboLimit", QStringLiteral("lblLimit"),
                         QStringLiteral("Deflection Limited to  "), QStringLiteral("Deflection Limited to  "),
                         {QStringLiteral("L/360"), QStringLiteral("L/240"), QStringLiteral("Other")});
    b.beside.row = DivisorRow;
    b.beside.keepsCaption = true;
    b.beside.inFrame = true;
    return b;
}

void setWindow(CalculatorSpec &s)
{
    s.formId = QStringLiteral("frmMaxPipeSpan");
    s.title = QStringLiteral("Maximum Allowable Pipe Span Length");
    s.opening.topTwips = 0;
    s.table = QStringLiteral("max_pipe_span");
    s.buttons.calculate = QStringLiteral("Command1");
    s.buttons.report = QStringLiteral("Command2");
    s.buttons.save = QStringLiteral("Command3");
    s.pages = {InputsPage, ResultsPage};
    s.resultPages.shownAfterCalculation = 1;
    s.calculateChecksDate = true;
    s.saveRules.emptyHeader.page = 0;
    s.saveRules.emptyHeader.focus = SaveRules::HeaderFocus::ProjectName;
    // The option pair restores before the boxes, so that its reaction leaves the restored
    // results in place.
    s.restoreRules.picksFirst = true;
}

// The pipe and operating data, then the steel's properties.
void addInputRows(CalculatorSpec &s)
{
    const Quantity pressure = quantity::gaugePressureMpa;
    const Quantity load{K::Force, KnPerMPerLbPerFt};
    // ksi typed in English, MPa in Metric; the method works in psi.
    const Quantity modulus = shownInEnglishAs(quantity::modulusMpa, 1000);
    const double mpa = UnitFactors::MpaPerPsi;
    const InputLine rows[] = {
        {.index = PressureRow, .frame = DataFrame, .id = "operatingPressure", .captionControl = "Label1(8)",
         .english = QStringLiteral("Operating Pressure [psi]"), .metric = QStringLiteral("Operating Pressure [MPa]"),
         .quantity = pressure, .englishDefault = num(800, "#,###"), .metricDefault = num(800 * mpa, "#,###.0"),
         .column = "operating_pressure", .restoreMask = "#,##0"},
        {.index = DiameterRow, .frame = DataFrame, .id = "outsideDiameter", .captionControl = "Label1(9)",
         .english = QStringLiteral("Pipe Outside Diameter [in]"), .metric = QStringLiteral("Pipe Outside Diameter [mm]"),
         .quantity = quantity::outsideDiameterMm, .englishDefault = num(20, "##0.00"), .metricDefault = num(20 * UnitFactors::MmPerIn, "##0.00"),
         .column = "pipe_outside_diameter", .restoreMask = "##0.00"},
        {.index = WallRow, .frame = DataFrame, .id = "wallThickness", .captionControl = "Label1(10)",
         .english = QStringLiteral("Pipe Wall Thickness [in]"), .metric = QStringLiteral("Pipe Wall Thickness [mm]"),
         .quantity = quantity::wallMm, .englishDefault = num(0.5, "0.000"), .metricDefault = num(0.5 * UnitFactors::MmPerIn, "0.00"),
         .column = "pipe_wall_thickness", .restoreMask = "0.000"},
        {.index = SmysRow, .frame = DataFrame, .id = "smys", .captionControl = "Label1(11)",
         .english = QStringLiteral("Specified Minimum Yield Stress [psi]"),
         .metric = QStringLiteral("Specified Minimum Yield Stress [MPa]"), .quantity = quantity::strengthMpa,
         .englishDefault = num(52000, "#,###"), .metricDefault = num(52000 * mpa, "#,###.0"), .column = "pipe_smys",
         .restoreMask = "#,##0"},
        {.index = DesignFactorRow, .frame = DataFrame, .id = "designFactor", .captionControl = "Label1(12)",
         .english = QStringLiteral("Design Factor"),
         .quantity = quantity::reductionFactor, .englishDefault = num(0.72, "0.00"), .metricDefault = num(0.72, "0.00"),
         .column = "design_factor", .restoreMask = "0.00"},
        {.index = JointFactorRow, .frame = DataFrame, .id = "jointFactor", .captionControl = "Label1(13)",
         .english = QStringLiteral("Longitudinal Joint Factor"), .quantity = quantity::reductionFactor,
         .englishDefault = num(1, "0.0"), .metricDefault = num(1, "0.0"), .column = "longitudinal_joint_factor",
         .restoreMask = "0.000"},
        {.index = TemperatureFactorRow, .frame = DataFrame, .id = "temperatureFactor", .captionControl = "Label1(14)",
         .english = QStringLiteral("Temperature Derating Factor"), .quantity = quantity::reductionFactor,
         .englishDefault = num(1, "0.000"), .metricDefault = num(1, "0.000"), .column = "temperature_derating_factor",
         .restoreMask = "0.000"},
        {.index = LoadRow, .frame = DataFrame, .id = "additionalLoad", .captionControl = "Label1(15)",
         .english = QStringLiteral("Additional Uniform Load on Pipe [lb/ft]"),
         .metric = QStringLiteral("Additional Uniform Load on Pipe [kN/m]"), .quantity = load, .englishDefault = num(50, "#,##0.0"),
         .metricDefault = num(50 * KnPerMPerLbPerFt, "#,##0.00"), .column = "additional_load_on_pipe", .restoreMask = "0.0"},
        // The span over its allowed deflection (L/360): a ratio of two lengths.
        {.index = DivisorRow, .frame = DataFrame, .id = "deflectionDivisor", .captionControl = "Label1(16)",
         .english = QStringLiteral("Deflection Limited to  "), .quantity = quantity::ratio, .englishDefault = num(360, "#,##0"),
         .metricDefault = num(360, "#,##0"), .column = "deflection_limited", .restoreMask = "#,##0.0",
         .broadKindBecause = "a deflection limit is the span over the sag it allows: 360 or 240 as the code the "
                             "engineer follows sets it, with no bound of its own"},
        {.index = TestPressureRow, .frame = DataFrame, .id = "testPressure", .captionControl = "Label1(7)",
         .english = QStringLiteral("Maximum Test Pressure [psi]"), .metric = QStringLiteral("Maximum Test Pressure [MPa]"),
         .quantity = pressure, .englishDefault = num(1139, "#,##0"), .metricDefault = num(1139 * mpa, "#,##0.0"),
         .column = "maximum_test_pressure", .restoreMask = "#,##0.0"},
        // The test stress the 192.619 check compares, in percent of SMYS.
        {.index = TestPercentRow, .frame = DataFrame, .id = "testPercentSmys", .captionControl = "Label1(17)",
         .english = QStringLiteral("Maximum Allowable % of SMYS for Testing [%]"), .quantity = quantity::testPercentOfSmys,
         .englishDefault = num(109, "#,##0.0"), .metricDefault = num(109, "#,##0.0"), .column = "percent_of_smys",
         .restoreMask = "#,##0.0"},
        {.index = ModulusRow, .frame = SteelFrame, .id = "youngsModulus", .control = "Text2(0)",
         .captionControl = "Label1(1)",
         .english = QStringLiteral("Young's Modulus for Steel [ksi]"), .metric = QStringLiteral("Young's Modulus for Steel [MPa]"),
         .quantity = modulus, .englishDefault = num(29000, "#,##0"), .metricDefault = num(200000, "#,##0"),
         .column = "youngs_modulus", .restoreMask = "#,##0.0"},
        // Asked for, though read by no formula: a Poisson's ratio all the same.
        {.index = PoissonRow, .frame = SteelFrame, .id = "poissonsRatio", .control = "Text2(1)",
         .captionControl = "Label1(2)",
         .english = QStringLiteral("Poisson's Ratio for Steel"), .quantity = quantity::poissonsRatio,
         .englishDefault = num(0.3, "0.00"), .metricDefault = num(0.3, "0.00"), .column = "poissons_ratio", .restoreMask = "0.00"},
        {.index = UnitWeightRow, .frame = SteelFrame, .id = "steelUnitWeight", .control = "Text2(2)",
         .captionControl = "Label1(3)",
         .english = QStringLiteral("Average Unit Weight of Steel [lb/ft") + Cube + "]",
         .metric = QStringLiteral("Average Unit Weight of Steel [kN/m") + Cube + "]", .quantity = quantity::unitWeightKnM3,
         .englishDefault = num(490, "#,##0"), .metricDefault = num(77, "#,##0"), .column = "unit_weight_of_steel",
         .restoreMask = "0.00"},
    };
    for (const InputLine &row : rows) {
        s.boxes << inputBox(row);
        // A hydrotest holds the line above the atmosphere: at or below zero gauge it tests nothing.
        if (row.index == TestPressureRow)
            s.boxes.last().domain = Domain::positive();
    }
}

void addResultRows(CalculatorSpec &s)
{
    const ResultLine rows[] = {
        {.index = MaopRow, .id = "maop", .control = "Text3(0)", .captionControl = "Label2(0)",
         .english = QStringLiteral("MAOP - Maximum Allowable Operating Pressure [psig]"),
         .metric = QStringLiteral("MAOP - Maximum Allowable Operating Pressure [MPa]"), .quantity = quantity::stressMpa,
         .englishMask = "#,###", .metricMask = "#,###.0", .column = "pipe_maop", .restoreMask = "#,##0"},
        {.index = HoopStressRow, .id = "hoopStress", .control = "Text3(1)", .captionControl = "Label2(1)",
         .english = QStringLiteral("Hoop/Barlow Stress [psi]"), .metric = QStringLiteral("Hoop/Barlow Stress [MPa]"),
         .quantity = quantity::stressMpa, .englishMask = "#,###", .metricMask = "#,###.0", .column = "hoop_stress",
         .restoreMask = "#,##0"},
        {.index = BendingStressRow, .id = "allowableBendingStress", .control = "Text3(2)", .captionControl = "Label2(2)",
         .english = QStringLiteral("Maximum Allowable Bending Stress [psi]"),
         .metric = QStringLiteral("Maximum Allowable Bending Stress [MPa]"), .quantity = quantity::stressMpa,
         .englishMask = "#,##0", .metricMask = "#,##0.0", .column = "max_allowable_bending_stress", .restoreMask = "#,##0"},
        {.index = InertiaRow, .id = "momentOfInertia", .control = "Text3(3)", .captionControl = "Label2(3)",
         .english = QStringLiteral("Moment of Inertia [in^4]"), .metric = QStringLiteral("Moment of Inertia [cm^4]"),
         .quantity = quantity::momentOfInertiaCm4, .englishMask = "#,##0.00", .metricMask = "#,##0.00",
         .column = "moment_of_inertia", .restoreMask = "0.00"},
        {.index = SectionModulusRow, .id = "sectionModulus", .control = "Text3(4)", .captionControl = "Label2(4)",
         .english = QStringLiteral("Section Modulus [in") + Cube + "]", .metric = QStringLiteral("Section Modulus [cm") + Cube + "]",
         .quantity = quantity::sectionModulusCm3, .englishMask = "#,##0.00", .metricMask = "#,##0.00",
         .column = "section_modulus", .restoreMask = "#,##0.00"},
        {.index = MomentRow, .id = "bendingMoment", .control = "Text3(5)", .captionControl = "Label2(5)",
         .english = QStringLiteral("Bending Moment [lb-ft]"), .metric = QStringLiteral("Bending Moment [kNm]"), .quantity = quantity::bendingMomentKnM,
         .englishMask = "#,##0.0", .metricMask = "#,##0.0", .column = "bending_moment", .restoreMask = "#,##0.00"},
        {.index = BendingSpanRow, .id = "bendingSpan", .control = "Text3(6)", .captionControl = "Label2(6)",
         .english = QStringLiteral("Maximum Pipe Span Length due to Bending [ft]"),
         .metric = QStringLiteral("Maximum Pipe Span Length due to Bending [m]"), .quantity = quantity::lengthM,
         .englishMask = "#,##0.00", .metricMask = "#,##0.00", .column = "max_span_bending", .restoreMask = "#,##0.00"},
        // A sag, as a depth: a short span may sag by less than the mask shows.
        {.index = BendingDeflectionRow, .id = "bendingSpanDeflection", .control = "Text3(7)", .captionControl = "Label2(7)",
         .english = QStringLiteral("Deflection [in]"), .metric = QStringLiteral("Deflection [mm]"), .quantity = quantity::depthMm,
         .englishMask = "#,##0.00", .metricMask = "#,##0.00", .column = "deflection_bending", .restoreMask = "#,##0.00"},
        {.index = DeflectionSpanRow, .id = "deflectionSpan", .control = "Text3(8)", .captionControl = "Label2(8)",
         .english = QStringLiteral("Maximum Pipe Span Length due to Deflection [ft]"),
         .metric = QStringLiteral("Maximum Pipe Span Length due to Deflection [m]"), .quantity = quantity::lengthM,
         .englishMask = "#,##0.00", .metricMask = "#,##0.00", .column = "max_span_deflection", .restoreMask = "#,##0.00"},
        {.index = DeflectionRow, .id = "deflectionSpanDeflection", .control = "Text3(9)", .captionControl = "Label2(9)",
         .english = QStringLiteral("Deflection [in]"), .metric = QStringLiteral("Deflection [mm]"), .quantity = quantity::depthMm,
         .englishMask = "#,##0.00", .metricMask = "#,##0.00", .column = "Deflection", .restoreMask = "#,##0.00"},
        {.index = AllowableSpanRow, .id = "allowableSpan", .control = "Text3(10)", .captionControl = "Label2(10)",
         .english = QStringLiteral("MAXIMUM ALLOWABLE PIPE SPAN LENGTH [ft]"),
         .metric = QStringLiteral("MAXIMUM ALLOWABLE PIPE SPAN LENGTH [m]"), .quantity = quantity::lengthM,
         .englishMask = "#,##0.00", .metricMask = "#,##0.00", .column = "max_pipe_span", .restoreMask = "#,##0.00"},
    };
    for (const ResultLine &row : rows)
        s.boxes << resultBox(row);
}

// The location, temperature and limit lists, the hydrotest question and its note, and the
// question of the installation date.
void addChoiceRows(CalculatorSpec &s)
{
    BoxSpec hydrotest =
        yesNo(ChoicesFrame, HydrotestRow, "hydrotest", 1, QStringLiteral("Label1(6)"), QStringLiteral("Pipe Hydrotest:"));
    hydrotest.column = QStringLiteral("hydrotesting_applied");
    hydrotest.kind = ColumnKind::Integer;
    hydrotest.storedPick.values = {1, 0};
    // The report answers the question after its own caption.
    hydrotest.report.caption = QStringLiteral("Pipe Hydrotesting Applied:  %2");
    hydrotest.report.pickRow = HydrotestRow;
    // The lists write the factor of the entry picked; none is stored.
    s.boxes << pickList(ChoicesFrame, LocationClassRow, "locationClass", "cboFFactor", QStringLiteral("Label1(4)"),
                        QStringLiteral("Location Class:"), QStringLiteral("Location Class:"),
                        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")})
            << pickList(ChoicesFrame, TemperatureListRow, "temperature", "cboTFactor", QStringLiteral("Label1(5)"),
                        QStringLiteral("Operating Temperature [") + Degree + "F]",
                        QStringLiteral("Operating Temperature [") + Degree + "C]",
                        {QStringLiteral("250 or less"), QStringLiteral("300"), QStringLiteral("350"), QStringLiteral("400"),
                         QStringLiteral("450")},
                        {QStringLiteral("121 or less"), QStringLiteral("149"), QStringLiteral("176"), QStringLiteral("204"),
                         QStringLiteral("232")})
            << limitList() << hydrotest; // the question last in its frame, as drawn
    // The hydrotest note: a text the option pair sets, across its frame.
    BoxSpec note;
    note.index = NoteRow;
    note.id = QStringLiteral("hydrotestNote");
    note.result = true; // shown, never read by Calculate
    note.caption.english = note.caption.metric = QStringLiteral("Pipe Hydrotest:");
    note.rowKind = RowKind::Label;
    note.control = QStringLiteral("lblHydroText");
    note.captionControl = QStringLiteral("lblHydroTextCaption");
    note.page = InputsPage;
    note.frame = DataFrame; // under the pipe and operating data
    note.acrossFrame = true;
    s.boxes << note
            << yesNo(SteelFrame, InstalledRow, "installedAfter1970", 3, QStringLiteral("Label3"),
                     QStringLiteral("Pipe installed after Nov 11, 1970? "));
}

// The results page as the design draws it: one frame holding the MAOP and hoop stress, the
// section's stresses and properties, each span with its deflection on one line, and the
// allowable span, one under the other; Save and Report under it.
void placeResults(CalculatorSpec &s)
{
    const QString results = QStringLiteral("Frame4");
    s.frames << FrameSpec{results};
    // Each inner frame with the rows it holds.
    const struct {
        const char *frame;
        QList<int> rows;
        QRect design;
    } inner[] = {{"Frame6", {MaopRow, HoopStressRow}, {240, 120, 5652, 975}},
                 {"Frame7", {BendingStressRow, InertiaRow, SectionModulusRow, MomentRow}, {240, 1200, 5652, 1695}},
                 {"Frame5(0)", {BendingSpanRow, BendingDeflectionRow}, {240, 3000, 8775, 615}},
                 {"Frame5(1)", {DeflectionSpanRow, DeflectionRow}, {240, 3720, 8775, 615}},
                 {"Frame5(2)", {AllowableSpanRow}, {240, 4440, 8775, 735}}};
    s.layout << Placement::frame(results, ResultsPage).at(240, 600, 9615, 5535);
    for (const auto &f : inner) {
        const QString name = QLatin1String(f.frame);
        s.frames << FrameSpec{.name = name, .place = FrameSpec::Place::WithinFrame, .within = results};
        s.layout << Placement::frame(name, ResultsPage).in(results).at(f.design.x(), f.design.y(), f.design.width(),
                                                                        f.design.height());
        for (BoxSpec &b : s.boxes)
            if (f.rows.contains(b.index))
                b.frame = name;
    }
    // Each span's deflection on the span's line, right of its box.
    for (BoxSpec &b : s.boxes)
        if (b.index == BendingDeflectionRow || b.index == DeflectionRow)
            b.rowColumn = 1;
    s.layout << Placement::buttonRow({s.buttons.save, s.buttons.report}, ResultsPage).at(7440, 6360, 2415, 375);
}

// The first page as the design draws it: header and pipe on the left, the steel's
// properties under the pipe's lists; location, temperature and hydrotest, then the pipe and
// operating data, Clear and Calculate under them, on the right. The common frames hold no row.
void placeFrames(CalculatorSpec &s)
{
    s.inputsFrame.name = QStringLiteral("FrameCommonInputs");
    s.resultsFrame.name = QStringLiteral("FrameCommonResults");
    const QString pipeFrame = QStringLiteral("frmSelectPipe");
    s.frames = {FrameSpec{pipeFrame, {}, FrameSpec::Place::OfComponent},
                FrameSpec{.name = SteelFrame, .place = FrameSpec::Place::WithinFrame, .within = pipeFrame},
                FrameSpec{ChoicesFrame}, FrameSpec{DataFrame, QStringLiteral("Pipe and Operational Data")}};
    // The right column is listed first: the window's own location and temperature lists are
    // then found by name before the selector's hidden lists of the same names.
    s.layout = {Placement::frame(ChoicesFrame, InputsPage).at(5400, 360, 4575, 1335),
                Placement::frame(DataFrame, InputsPage).at(5400, 1800, 4575, 5175),
                Placement::header(InputsPage).at(120, 360, 5175, 1935),
                Placement::ofComponent(0, InputsPage).at(120, 2400, 5175, 4575),
                Placement::buttonRow({QStringLiteral("Command5"), s.buttons.calculate}, InputsPage).at(7680, 7080, 2415, 375)};
    placeResults(s);
}

void setRowOrders(CalculatorSpec &s)
{
    for (int i = PressureRow; i <= TestPercentRow; ++i)
        s.requiredBoxes << i;
    for (int i = MaopRow; i <= AllowableSpanRow; ++i) {
        s.requiredBoxes << i;
        s.resultBoxes << i;
    }
    s.requiredBoxes << ModulusRow << PoissonRow << UnitWeightRow;
    s.inputOrder = {ModulusRow, PoissonRow, UnitWeightRow};
    for (int i = PressureRow; i <= TestPercentRow; ++i)
        s.inputOrder << i;
}

void addReactions(CalculatorSpec &s)
{
    s.reactions << Reaction::fillRows(LocationClassRow, {DesignFactorRow},
                                      {{QStringLiteral("0.72")}, {QStringLiteral("0.60")}, {QStringLiteral("0.50")},
                                       {QStringLiteral("0.40")}})
                << Reaction::fillRows(TemperatureListRow, {TemperatureFactorRow},
                                      {{QStringLiteral("1.000")}, {QStringLiteral("0.967")}, {QStringLiteral("0.933")},
                                       {QStringLiteral("0.900")}, {QStringLiteral("0.867")}})
                << Reaction::fillRows(LimitListRow, {DivisorRow}, {{QStringLiteral("360")}, {QStringLiteral("240")}, {QStringLiteral("0")}});
    // The test rows count only for a hydrotested line; the window's test-and-limit component
    // keeps them part of the project.
    Reaction tested = Reaction::showRows(HydrotestRow, {0}, {TestPressureRow, TestPercentRow});
    tested.focuses.shown = false;
    // The note follows the option pair however it is set: by the opening, a click, a restore.
    Reaction noted = Reaction::fillRows(HydrotestRow, {NoteRow}, {{TestedNote}, {UntestedNote}});
    noted.whenSetInCode = true;
    s.reactions << tested << noted;
    QList<int> cleared;
    for (int i = PressureRow; i <= TestPercentRow; ++i)
        cleared << i;
    Reaction clear = Reaction::clear(QStringLiteral("Command5"), QStringLiteral("Clear"), cleared + s.resultBoxes);
    clear.putsBack = {{LoadRow, QStringLiteral("0")}};
    s.reactions << clear;
}

// The operating pressure against the MAOP, the hydrotest against 192.619, then the spans.
FormulaResults maximumSpan(const FormulaInputs &in, UnitSystem units)
{
    steel::PipeSpanInput p;
    p.operatingPressure = in["operatingPressure"];
    p.outsideDiameter = in["outsideDiameter"];
    p.wallThickness = in["wallThickness"];
    p.smys = in["smys"];
    p.designFactor = in["designFactor"];
    p.jointFactor = in["jointFactor"];
    p.temperatureFactor = in["temperatureFactor"];
    p.additionalLoad = in["additionalLoad"];
    p.deflectionDivisor = in["deflectionDivisor"];
    p.hydrotest = in.picked("hydrotest") == 0;
    // A line not hydrotested has no test values: its test rows are not read.
    p.testPressure = p.hydrotest ? in["testPressure"] : 0;
    p.testPercentSmys = p.hydrotest ? in["testPercentSmys"] : 0;
    p.youngsModulus = in["youngsModulus"];
    p.steelUnitWeight = in["steelUnitWeight"];
    p.locationClass = in.picked("locationClass") + 1;
    const bool metric = units == UnitSystem::Metric;
    const double shownPressure = metric ? UnitFactors::MpaPerPsi : 1;
    const QString unit = metric ? QStringLiteral(" [MPa]") : QStringLiteral(" [psig]");
    const double maop = steel::maop(p);
    if (p.operatingPressure > maop) {
        CalculatorMessage m;
        m.text = QStringLiteral("Operating pressure ") + FormatShowable(p.operatingPressure * shownPressure, "#,##0.0") + unit
                 + QStringLiteral(" can not be higher than MAOP ") + FormatShowable(maop * shownPressure, "#,##0.0") + unit
                 + QStringLiteral(" !   ");
        m.icon = platform::Icon::Critical;
        m.title = QStringLiteral("Maximum Pipe Span");
        m.beep = true;
        m.about = {QStringLiteral("operatingPressure")};
        throw m;
    }
    // The MAOP passed: it stays shown beside a failed test check.
    const auto testRefused = [&](const QString &text, const char *input) {
        CalculatorMessage m;
        m.text = text;
        m.about = {QLatin1String(input)};
        m.results = {ResultValue::number(MaopRow, maop * shownPressure, metric ? QStringLiteral("#,###.0") : QStringLiteral("#,###"))};
        throw m;
    };
    const double k = steel::testPressureFactor(p.locationClass, in.picked("installedAfter1970") == 0);
    const double required = p.operatingPressure * k;
    if (p.hydrotest && p.testPressure < required * steel::TestPressureTolerance)
        testRefused(QStringLiteral("Hydotesting test pressure must be equal or higher then ")
                    + FormatShowable(required * shownPressure, "#,##0.0") + unit
                    + QStringLiteral("  for this operating conditions, CFR Part 192 Paragraph 192.619. "),
                    "testPressure");
    const double reached = p.hydrotest ? steel::testPercentSmysReached(p) : 0;
    if (p.testPercentSmys < reached)
        testRefused(QStringLiteral("Percent of SMYS for hydrotesting must be equal or higher then ") + FormatShowable(reached, "#,##0.00")
                    + QStringLiteral(" [%].    "),
                    "testPercentSmys");
    const steel::PipeSpanResult r = steel::maximumPipeSpan(p);
    return FormulaResults()
        .set(QStringLiteral("maop"), r.maop)
        .set(QStringLiteral("hoopStress"), r.hoopStress)
        .set(QStringLiteral("allowableBendingStress"), r.allowableBendingStress)
        .set(QStringLiteral("momentOfInertia"), r.momentOfInertia)
        .set(QStringLiteral("sectionModulus"), r.sectionModulus)
        .set(QStringLiteral("bendingMoment"), r.bendingMoment)
        .set(QStringLiteral("bendingSpan"), r.bendingSpan)
        .set(QStringLiteral("bendingSpanDeflection"), r.bendingSpanDeflection)
        .set(QStringLiteral("deflectionSpan"), r.deflectionSpan)
        .set(QStringLiteral("deflectionSpanDeflection"), r.deflectionSpanDeflection)
        .set(QStringLiteral("allowableSpan"), r.allowableSpan);
}

// The pipe selector: an editable wall list, grades that write the SMYS, and a switch
// of the pipe kind that empties the pressure, pipe and design factor boxes after the
// joint factor list's refill has written its first factor.
void addPipeSelector(CalculatorSpec &s)
{
    SteelPipeComponent pipe;
    pipe.selector.frameCaption = QStringLiteral("Pipe Properties:");
    pipe.selector.switchEmptiesAfterRefill = true;
    DesignFactorPickersConfig &factors = pipe.pickers.emplace();
    factors.designFactorListShown = false;
    factors.temperatureFactorListShown = false;
    // Only the joint factor list serves here, as the pipe class.
    factors.jointFactorCaption = QStringLiteral("Pipe Class:");
    ComponentSpec selector;
    selector.kind = SteelPipeSelectorKind;
    selector.config = pipe;
    selector.page = InputsPage;
    selector.writes = {{QStringLiteral("outsideDiameter"), QStringLiteral("outsideDiameter")},
                       {QStringLiteral("wallThickness"), QStringLiteral("wallThickness")},
                       {QStringLiteral("smys"), QStringLiteral("smys")},
                       {QStringLiteral("jointFactor"), QStringLiteral("jointFactor")}};
    for (const char *emptied : {"operatingPressure", "outsideDiameter", "wallThickness", "smys", "designFactor"})
        selector.writes << qMakePair(QStringLiteral("switchEmpties"), QLatin1String(emptied));
    s.components = {selector};
}

// Untested, the test rows stay part of the project and the report prints no test values;
// the divisor prints as the limit it is.
void addTestAndLimit(CalculatorSpec &s)
{
    s.components << testAndLimitComponent({QStringLiteral("testPressure"), QStringLiteral("testPercentSmys")},
                                          QStringLiteral("deflectionDivisor"));
}

CalculatorSpec build()
{
    CalculatorSpec s;
    setWindow(s);
    addInputRows(s);
    addResultRows(s);
    addChoiceRows(s);
    placeFrames(s);
    setRowOrders(s);
    addReactions(s);
    s.formula = maximumSpan;
    addPipeSelector(s);
    addTestAndLimit(s);
    addReport(s);
    return s;
}

} // namespace

const CalculatorSpec &maxPipeSpanSpec()
{
    static const CalculatorSpec s = build();
    return s;
}

void registerMaxPipeSpanCalculator()
{
    registerTestAndLimitComponent();
    CalculatorRegistry::instance().add({QStringLiteral("frmMaxPipeSpan"), maxPipeSpanSpec});
}
