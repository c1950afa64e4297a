#include "calc/steel/max_pipe_span_window.h"

#include "calc/common/window_components.h"
#include "calc/steel/report_lines.h"
#include "calc/steel/span_formulas.h"
#include "framework/calculator_window.h"
#include "framework/number_format.h"
#include "framework/registry.h"

namespace {

using K = Quantity::Kind;

const QString InputsPage = QString(23, QLatin1Char(' ')) + QStringLiteral("Pipe and Operational Characteristics")
                           + QString(27, QLatin1Char(' '));
const QString ResultsPage = QString(49, QLatin1Char(' ')) + QStringLiteral("Results") + QString(45, QLatin1Char(' '));

enum Row {
    PressureRow = 0,
    DiameterRow = 1,
    WallRow = 2,
    SmysRow = 3,
    DesignFactorRow = 4,
    JointFactorRow = 5,
    TemperatureFactorRow = 6,
    LoadRow = 7,
    DivisorRow = 8,
    TestPressureRow = 9,
    TestPercentRow = 10,
    ModulusRow = 20,
    PoissonRow = 21,
    UnitWeightRow = 22,
    FirstResultRow = 30,
    LocationClassRow = 50,
    TemperatureListRow = 51,
    LimitListRow = 52,
    HydrotestRow = 53,
    NoteRow = 54,
    InstalledRow = 55,
    NoteReportLine = -1, // the note as the report prints it, its label's text: no row
};

const QString Cube = QString(QChar(0x00B3));
const QString Degree = QString(QChar(0x00B0));
constexpr double KnPerMPerLbPerFt = 0.01459;
const QString TestedNote = QStringLiteral("Line is hydro-tested, a factor of 6.5 times is applied");
const QString UntestedNote =
    QStringLiteral("Line not hydro-tested, a factor of ten times is applied (i.e. deflections are ten times as large as formula)");

DefaultValue num(double v, const char *mask) { return DefaultValue::number(v, QLatin1String(mask)); }

BoxSpec onPage(BoxSpec b, const QString &page)
{
    b.page = page;
    return b;
}

// Text1(i) with its caption Label1(caption).
BoxSpec input(int i, const char *id, int caption, const QString &english, const QString &metric, const Quantity &q,
              const DefaultValue &englishDefault, const DefaultValue &metricDefault, const char *column, const char *restoreMask)
{
    BoxSpec b = withDefaults(inputRow(i, QLatin1String(id), english, metric, q, QLatin1String(column), QLatin1String(restoreMask)),
                             englishDefault, metricDefault);
    b.captionControl = QStringLiteral("Label1(%1)").arg(caption);
    return onPage(b, InputsPage);
}

// Text2(i), a steel property, captioned Label1(i + 1).
BoxSpec steelProperty(int i, const char *id, const QString &english, const QString &metric, const Quantity &q,
                      const DefaultValue &englishDefault, const DefaultValue &metricDefault, const char *column,
                      const char *restoreMask)
{
    BoxSpec b = input(ModulusRow + i, id, i + 1, english, metric, q, englishDefault, metricDefault, column, restoreMask);
    b.control = QStringLiteral("Text2(%1)").arg(i);
    return b;
}

// Text3(i) with its caption Label2(i), on the results page.
BoxSpec result(int i, const char *id, const QString &english, const QString &metric, const Quantity &q, const char *englishMask,
               const char *metricMask, const char *column, const char *restoreMask)
{
    BoxSpec b = resultRow(FirstResultRow + i, QLatin1String(id), english, metric, q, QLatin1String(englishMask),
                          QLatin1String(metricMask), QLatin1String(column), QLatin1String(restoreMask));
    b.control = QStringLiteral("Text3(%1)").arg(i);
    b.captionControl = QStringLiteral("Label2(%1)").arg(i);
    return onPage(b, ResultsPage);
}

BoxSpec pickList(int index, const char *id, const char *control, const QString &captionControl, const QString &english,
                 const QString &metric, const QStringList &items, const QStringList &metricItems = {})
{
    BoxSpec b;
    b.index = index;
    b.id = QLatin1String(id);
    b.control = QLatin1String(control);
    b.captionControl = captionControl;
    b.englishCaption = english;
    b.metricCaption = metric;
    b.rowKind = RowKind::List;
    b.items = items;
    b.metricItems = metricItems;
    // Each list opens on its first entry.
    b.englishDefault = b.metricDefault = DefaultValue::number(0, {});
    return onPage(b, InputsPage);
}

BoxSpec yesNo(int index, const char *id, int firstOption, const QString &captionControl, const QString &caption)
{
    BoxSpec b = pickList(index, id, "Option%1", captionControl, caption, caption, {QStringLiteral("Yes"), QStringLiteral("No")});
    b.rowKind = RowKind::OptionGroup;
    b.firstOptionNumber = firstOption;
    return b;
}

// It stands on the divisor's row, between its caption and its box, in place of a caption of
// its own.
BoxSpec limitList()
{
    BoxSpec b = pickList(LimitListRow, "deflectionLimit", "cboLimit", QStringLiteral("lblLimit"),
                         QStringLiteral("Deflection Limited to  "), QStringLiteral("Deflection Limited to  "),
                         {QStringLiteral("L/360"), QStringLiteral("L/240"), QStringLiteral("Other")});
    b.besideRow = DivisorRow;
    b.besideKeepsCaption = true;
    b.besideInFrame = true;
    return b;
}

ReportRow line(int box, int captionNumber, int fieldNumber, int top, int captionLeft, int captionWidth, int valueLeft,
               int valueWidth = 1260, int valueTop = -1, int valueHeight = 270)
{
    return steel::namedReportLine(box, QStringLiteral("Label%1").arg(captionNumber), QStringLiteral("Field%1").arg(fieldNumber),
                                  {captionLeft, top, captionWidth, 270},
                                  {valueLeft, valueTop < 0 ? top : valueTop, valueWidth, valueHeight});
}

CalculatorSpec build()
{
    CalculatorSpec s;
    s.formId = QStringLiteral("frmMaxPipeSpan");
    s.title = QStringLiteral("Maximum Allowable Pipe Span Length");
    s.topTwips = 0;
    s.table = QStringLiteral("max_pipe_span");
    s.calculateButton = QStringLiteral("Command1");
    s.reportButton = QStringLiteral("Command2");
    s.saveButton = QStringLiteral("Command3");
    s.pages = {InputsPage, ResultsPage};
    s.pageAfterCalculation = 1;
    s.calculateChecksDate = true;
    s.saveRules.headerPage = 0;
    s.saveRules.headerFocus = SaveRules::HeaderFocus::ProjectName;
    // The option pair restores before the boxes, so that its reaction leaves the restored
    // results in place.
    s.picksRestoreFirst = true;
    s.resultsFollowReadRowsOnly = true;

    const Quantity pressure = quantity::gaugePressureMpa;
    const Quantity load{K::Force, KnPerMPerLbPerFt};
    // ksi typed in English, MPa in Metric; the method works in psi.
    const Quantity modulus = shownInEnglishAs(quantity::modulusMpa, 1000);
    const double mpa = UnitFactors::MpaPerPsi;
    s.boxes = {
        input(PressureRow, "operatingPressure", 8, QStringLiteral("Operating Pressure [psi]"),
              QStringLiteral("Operating Pressure [MPa]"), pressure, num(800, "#,###"), num(800 * mpa, "#,###.0"),
              "operating_pressure", "#,##0"),
        input(DiameterRow, "outsideDiameter", 9, QStringLiteral("Pipe Outside Diameter [in]"),
              QStringLiteral("Pipe Outside Diameter [mm]"), quantity::outsideDiameterMm, num(20, "##0.00"), num(20 * 25.4, "##0.00"),
              "pipe_outside_diameter", "##0.00"),
        input(WallRow, "wallThickness", 10, QStringLiteral("Pipe Wall Thickness [in]"), QStringLiteral("Pipe Wall Thickness [mm]"),
              quantity::wallMm, num(0.5, "0.000"), num(0.5 * 25.4, "0.00"), "pipe_wall_thickness", "0.000"),
        input(SmysRow, "smys", 11, QStringLiteral("Specified Minimum Yield Stress [psi]"),
              QStringLiteral("Specified Minimum Yield Stress [MPa]"), quantity::strengthMpa, num(52000, "#,###"),
              num(52000 * mpa, "#,###.0"), "pipe_smys", "#,##0"),
        input(DesignFactorRow, "designFactor", 12, QStringLiteral("Design Factor"), {}, quantity::reductionFactor, num(0.72, "0.00"),
              num(0.72, "0.00"), "design_factor", "0.00"),
        input(JointFactorRow, "jointFactor", 13, QStringLiteral("Longitudinal Joint Factor"), {}, quantity::reductionFactor, num(1, "0.0"),
              num(1, "0.0"), "longitudinal_joint_factor", "0.000"),
        input(TemperatureFactorRow, "temperatureFactor", 14, QStringLiteral("Temperature Derating Factor"), {}, quantity::reductionFactor,
              num(1, "0.000"), num(1, "0.000"), "temperature_derating_factor", "0.000"),
        input(LoadRow, "additionalLoad", 15, QStringLiteral("Additional Uniform Load on Pipe [lb/ft]"),
              QStringLiteral("Additional Uniform Load on Pipe [kN/m]"), load, num(50, "#,##0.0"),
              num(50 * KnPerMPerLbPerFt, "#,##0.00"), "additional_load_on_pipe", "0.0"),
        // The span over its allowed deflection (L/360): a ratio of two lengths.
        input(DivisorRow, "deflectionDivisor", 16, QStringLiteral("Deflection Limited to  "), {}, quantity::ratio,
              num(360, "#,##0"), num(360, "#,##0"), "deflection_limited", "#,##0.0"),
        input(TestPressureRow, "testPressure", 7, QStringLiteral("Maximum Test Pressure [psi]"),
              QStringLiteral("Maximum Test Pressure [MPa]"), pressure, num(1139, "#,##0"), num(1139 * mpa, "#,##0.0"),
              "maximum_test_pressure", "#,##0.0"),
        // The test stress the 192.619 check compares, in percent of SMYS.
        input(TestPercentRow, "testPercentSmys", 17, QStringLiteral("Maximum Allowable % of SMYS for Testing [%]"), {},
              quantity::testPercentOfSmys, num(109, "#,##0.0"), num(109, "#,##0.0"), "percent_of_smys", "#,##0.0"),
        steelProperty(0, "youngsModulus", QStringLiteral("Young's Modulus for Steel [ksi]"),
                      QStringLiteral("Young's Modulus for Steel [MPa]"), modulus, num(29000, "#,##0"), num(200000, "#,##0"),
                      "youngs_modulus", "#,##0.0"),
        // Asked for, though read by no formula: a Poisson's ratio all the same.
        steelProperty(1, "poissonsRatio", QStringLiteral("Poisson's Ratio for Steel"), {}, quantity::poissonsRatio, num(0.3, "0.00"),
                      num(0.3, "0.00"), "poissons_ratio", "0.00"),
        steelProperty(2, "steelUnitWeight", QStringLiteral("Average Unit Weight of Steel [lb/ft") + Cube + "]",
                      QStringLiteral("Average Unit Weight of Steel [kN/m") + Cube + "]", quantity::unitWeightKnM3,
                      num(490, "#,##0"), num(77, "#,##0"), "unit_weight_of_steel", "0.00"),
    };
    BoxSpec hydrotest = yesNo(HydrotestRow, "hydrotest", 1, QStringLiteral("Label1(6)"), QStringLiteral("Pipe Hydrotest:"));
    hydrotest.column = QStringLiteral("hydrotesting_applied");
    hydrotest.kind = ColumnKind::Integer;
    hydrotest.storedValues = {1, 0};
    // The report answers the question after its own caption.
    hydrotest.reportCaption = QStringLiteral("Pipe Hydrotesting Applied:  %2");
    hydrotest.reportPickRow = HydrotestRow;
    // Untested, the report prints no test values; the divisor prints as the limit it is.
    for (BoxSpec &b : s.boxes)
        if (b.index == TestPressureRow || b.index == TestPercentRow)
            b.reportValueHidden = QStringLiteral("N/A");
        else if (b.index == DivisorRow)
            b.reportValuePattern = QStringLiteral("L/%1");
    // The section's properties and the moment have no kind of their own: positive
    // magnitudes, as ratios are, each with its Metric unit.
    const Quantity moment{K::Ratio, 0.00135582};
    s.boxes
        << result(0, "maop", QStringLiteral("MAOP - Maximum Allowable Operating Pressure [psig]"),
                  QStringLiteral("MAOP - Maximum Allowable Operating Pressure [MPa]"), quantity::stressMpa, "#,###", "#,###.0",
                  "pipe_maop", "#,##0")
        << result(1, "hoopStress", QStringLiteral("Hoop/Barlow Stress [psi]"), QStringLiteral("Hoop/Barlow Stress [MPa]"),
                  quantity::stressMpa, "#,###", "#,###.0", "hoop_stress", "#,##0")
        << result(2, "allowableBendingStress", QStringLiteral("Maximum Allowable Bending Stress [psi]"),
                  QStringLiteral("Maximum Allowable Bending Stress [MPa]"), quantity::stressMpa, "#,##0", "#,##0.0",
                  "max_allowable_bending_stress", "#,##0")
        << result(3, "momentOfInertia", QStringLiteral("Moment of Inertia [in^4]"), QStringLiteral("Moment of Inertia [cm^4]"),
                  Quantity{K::Ratio, 41.623143}, "#,##0.00", "#,##0.00", "moment_of_inertia", "0.00")
        << result(4, "sectionModulus", QStringLiteral("Section Modulus [in") + Cube + "]",
                  QStringLiteral("Section Modulus [cm") + Cube + "]", Quantity{K::Ratio, 16.387064}, "#,##0.00", "#,##0.00",
                  "section_modulus", "#,##0.00")
        << result(5, "bendingMoment", QStringLiteral("Bending Moment [lb-ft]"), QStringLiteral("Bending Moment [kNm]"), moment,
                  "#,##0.0", "#,##0.0", "bending_moment", "#,##0.00")
        << result(6, "bendingSpan", QStringLiteral("Maximum Pipe Span Length due to Bending [ft]"),
                  QStringLiteral("Maximum Pipe Span Length due to Bending [m]"), quantity::lengthM, "#,##0.00", "#,##0.00",
                  "max_span_bending", "#,##0.00")
        // A sag, as a depth: a short span may sag by less than the mask shows.
        << result(7, "bendingSpanDeflection", QStringLiteral("Deflection [in]"), QStringLiteral("Deflection [mm]"),
                  quantity::depthMm, "#,##0.00", "#,##0.00", "deflection_bending", "#,##0.00")
        << result(8, "deflectionSpan", QStringLiteral("Maximum Pipe Span Length due to Deflection [ft]"),
                  QStringLiteral("Maximum Pipe Span Length due to Deflection [m]"), quantity::lengthM, "#,##0.00", "#,##0.00",
                  "max_span_deflection", "#,##0.00")
        << result(9, "deflectionSpanDeflection", QStringLiteral("Deflection [in]"), QStringLiteral("Deflection [mm]"),
                  quantity::depthMm, "#,##0.00", "#,##0.00", "Deflection", "#,##0.00")
        << result(10, "allowableSpan", QStringLiteral("MAXIMUM ALLOWABLE PIPE SPAN LENGTH [ft]"),
                  QStringLiteral("MAXIMUM ALLOWABLE PIPE SPAN LENGTH [m]"), quantity::lengthM, "#,##0.00", "#,##0.00",
                  "max_pipe_span", "#,##0.00");
    // The lists write the factor of the entry picked; none is stored.
    s.boxes << pickList(LocationClassRow, "locationClass", "cboFFactor", QStringLiteral("Label1(4)"),
                        QStringLiteral("Location Class:"), QStringLiteral("Location Class:"),
                        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")})
            << pickList(TemperatureListRow, "temperature", "cboTFactor", QStringLiteral("Label1(5)"),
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
    note.englishCaption = note.metricCaption = QStringLiteral("Pipe Hydrotest:");
    note.rowKind = RowKind::Label;
    note.control = QStringLiteral("lblHydroText");
    note.captionControl = QStringLiteral("lblHydroTextCaption");
    note.page = InputsPage;
    note.acrossFrame = true;
    s.boxes << note
            << yesNo(InstalledRow, "installedAfter1970", 3, QStringLiteral("Label3"),
                     QStringLiteral("Pipe installed after Nov 11, 1970? "));

    // The first page in two columns, as the engineer reads it: header and pipe on the left,
    // the steel's properties under the pipe's lists; location, temperature and hydrotest,
    // then the pipe and operating data on the right. The common frames hold no row.
    s.inputsFrameName = QStringLiteral("FrameCommonInputs");
    s.resultsFrameName = QStringLiteral("FrameCommonResults");
    const QString pipeFrame = QStringLiteral("frmSelectPipe");
    const QString steelFrame = QStringLiteral("Frame3");
    const QString choicesFrame = QStringLiteral("Frame2");
    const QString dataFrame = QStringLiteral("Frame1");
    s.frames = {FrameSpec{pipeFrame, {}, FrameSpec::Place::OfComponent},
                FrameSpec{.name = steelFrame, .place = FrameSpec::Place::WithinFrame, .within = pipeFrame},
                FrameSpec{choicesFrame}, FrameSpec{dataFrame, QStringLiteral("Pipe and Operational Data")}};
    for (BoxSpec &b : s.boxes)
        if (b.page == InputsPage)
            b.frame = (b.index >= ModulusRow && b.index <= UnitWeightRow) || b.index == InstalledRow ? steelFrame
                      : b.index == LocationClassRow || b.index == TemperatureListRow || b.index == HydrotestRow
                          ? choicesFrame
                          : dataFrame;
    // The right column is listed first: the window's own location and temperature lists are
    // then found by name before the selector's hidden lists of the same names.
    s.layout = {Placement::frame(choicesFrame, InputsPage, 1), Placement::frame(dataFrame, InputsPage, 1),
                Placement::header(InputsPage), Placement::ofComponent(0, InputsPage)};

    for (int i = PressureRow; i <= TestPercentRow; ++i)
        s.requiredBoxes << i;
    for (int i = 0; i <= 10; ++i) {
        s.requiredBoxes << FirstResultRow + i;
        s.resultBoxes << FirstResultRow + i;
    }
    s.requiredBoxes << ModulusRow << PoissonRow << UnitWeightRow;
    s.inputOrder = {ModulusRow, PoissonRow, UnitWeightRow};
    for (int i = PressureRow; i <= TestPercentRow; ++i)
        s.inputOrder << i;

    s.reactions << Reaction::fillRows(LocationClassRow, {DesignFactorRow},
                                      {{QStringLiteral("0.72")}, {QStringLiteral("0.60")}, {QStringLiteral("0.50")},
                                       {QStringLiteral("0.40")}})
                << Reaction::fillRows(TemperatureListRow, {TemperatureFactorRow},
                                      {{QStringLiteral("1.000")}, {QStringLiteral("0.967")}, {QStringLiteral("0.933")},
                                       {QStringLiteral("0.900")}, {QStringLiteral("0.867")}})
                << Reaction::fillRows(LimitListRow, {DivisorRow}, {{QStringLiteral("360")}, {QStringLiteral("240")}, {QStringLiteral("0")}});
    // The test rows count only for a hydrotested line, yet stay part of the project.
    Reaction tested = Reaction::showRows(HydrotestRow, {0}, {TestPressureRow, TestPercentRow});
    tested.keepsHiddenRows = true;
    tested.focusesShown = false;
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

    s.formula = [](const FormulaInputs &in, UnitSystem units) {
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
            throw m;
        }
        // The MAOP passed: it stays shown beside a failed test check.
        const auto testRefused = [&](const QString &text) {
            CalculatorMessage m;
            m.text = text;
            m.results = {ResultValue::number(FirstResultRow, maop * shownPressure, metric ? QStringLiteral("#,###.0")
                                                                                        : QStringLiteral("#,###"))};
            throw m;
        };
        const double k = steel::testPressureFactor(p.locationClass, in.picked("installedAfter1970") == 0);
        const double required = p.operatingPressure * k;
        if (p.hydrotest && p.testPressure < required * steel::TestPressureTolerance)
            testRefused(QStringLiteral("Hydotesting test pressure must be equal or higher then ")
                        + FormatShowable(required * shownPressure, "#,##0.0") + unit
                        + QStringLiteral("  for this operating conditions, CFR Part 192 Paragraph 192.619. "));
        const double reached = p.hydrotest ? steel::testPercentSmysReached(p) : 0;
        if (p.testPercentSmys < reached)
            testRefused(QStringLiteral("Percent of SMYS for hydrotesting must be equal or higher then ") + FormatShowable(reached, "#,##0.00")
                        + QStringLiteral(" [%].    "));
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
    };

    // The pipe selector: an editable wall list, grades that write the SMYS, and a switch
    // of the pipe kind that empties the pressure, pipe and design factor boxes after the
    // joint factor list's refill has written its first factor.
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

    ReportSpec &r = s.report;
    r.layoutName = QStringLiteral("rptMaxPipeSpan");
    r.title = s.title;
    r.reference = QStringLiteral("Reference: CFR Part 192, ASME B31.8 and a handbook of formulas for stress and strain");
    r.titleBox = {2160, 1800, 6750, 360};
    r.sectionBox = {2160, 2520, 3600, 270};
    r.resultsBox = {2160, 7470, 3600, 270};
    r.resultsTop = 7470;
    r.titleWidth = 6750;
    r.notesBox = {2160, 11970, 7920, 720};
    r.referencesBox = {2160, 13500, 7920, 810};
    r.userNameBox = {2070, 14490, 4410, 270};
    r.revisionName = QStringLiteral("Label46");
    r.revisionBox = {9810, 14490, 1530, 270};
    for (int i = 0; i <= 8; ++i)
        r.rows << line(i, 19 + i, 1 + i, 3150 + 360 * i, 2160, 3600, 5940);
    r.rows << line(TestPressureRow, 28, 10, 6390, 2160, 3600, 5940)
           << line(TestPercentRow, 29, 11, 6750, 2160, 4320, 6480)
           << line(ModulusRow, 31, 12, 3150, 7200, 2970, 10350, 810, -1, 360)
           << line(PoissonRow, 32, 13, 3510, 7200, 2970, 10350, 810, 3600)
           << line(UnitWeightRow, 33, 14, 3870, 7200, 2970, 10350, 810)
           << line(FirstResultRow, 35, 15, 8100, 2160, 5040, 7200);
    for (int i = 1; i <= 5; ++i)
        r.rows << line(FirstResultRow + i, 35 + i, 15 + i, 8460 + 360 * (i - 1), 2160, 3600, 5940);
    r.rows << line(FirstResultRow + 6, 41, 21, 10530, 2160, 4680, 6840)
           << line(FirstResultRow + 7, 42, 22, 10530, 8100, 1350, 9450)
           << line(FirstResultRow + 8, 43, 23, 10980, 2160, 4680, 6840)
           << line(FirstResultRow + 9, 44, 24, 10980, 8100, 1350, 9450)
           << line(FirstResultRow + 10, 45, 25, 11520, 2160, 4680, 6840);
    // The hydrotest answer after its layout caption, and the window's hydrotest note.
    ReportRow answer = line(HydrotestRow, 30, 0, 4590, 7200, 3600, 0);
    answer.captionOnly = true;
    ReportRow remark = line(NoteReportLine, 0, 0, 12690, 2160, 7920, 0);
    remark.captionControl = QStringLiteral("lblHydroText");
    remark.captionName = QStringLiteral("HydroText");
    remark.captionBox.setHeight(720);
    remark.captionOnly = true;
    r.rows << answer << remark;
    r.numberRows();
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
    CalculatorRegistry::instance().add({&maxPipeSpanSpec(), [](ProgramState &program) -> CalculatorWindow * {
                                            return new CalculatorWindow(maxPipeSpanSpec(), program);
                                        }});
}
