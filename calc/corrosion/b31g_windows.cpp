// The two ASME B31G windows. Both work in inches and psi and save into the English
// store whatever the units system; their loaders read the store of the units system.
#include "calc/corrosion/b31g_windows.h"

#include <QLocale>

#include "calc/common/window_components.h"
#include "calc/corrosion/b31g_formulas.h"
#include "calc/corrosion/corrosion_rows.h"
#include "framework/calculator_window.h"
#include "math/general_number.h"
#include "platform/messages.h"

namespace corrosion {

namespace {

const QString b31gReference =
    QStringLiteral("Reference: ASME B31G - Manual for Determining the Remaining Strength of Corroded Vuzarizos");

// The method is written in inches and psi, and both units systems type them so.
using Kind = Quantity::Kind;
constexpr Quantity inches = workedIn(quantity::sameIn(Kind::Length), UnitFactors::FtPerIn);
// The pipe's outside diameter, its wall and a pit in that wall, all in inches.
constexpr Quantity diameterInches = quantity::outsideDiameterIn;
constexpr Quantity wallInches = quantity::sameIn(Kind::Wall);
constexpr Quantity strengthPsi = quantity::sameIn(Kind::Strength);
constexpr Quantity pressurePsi = quantity::sameIn(Kind::GaugePressure);

// A pit's depth against the wall it lies in.
constexpr Quantity pitDepthInches = quantity::flawDepthIn;

// The depth of the corroded area in the safe pressure window: the method's own check judges
// a depth below its gauges' reach or past the wall, with its own message, so the row takes
// any number and plays no flaw's role, which would refuse a pit through the wall first.
BoxSpec corrosionDepth(BoxSpec row)
{
    return unlimitedBecause(row, QStringLiteral("the method judges a depth below what a pit gauge resolves, or "
                                                "through the wall, with its own message"));
}

CalculatorMessage message(const QString &text, platform::Icon icon, const QString &title)
{
    CalculatorMessage m;
    m.text = text;
    m.icon = icon;
    m.title = title;
    return m;
}

QString generalText(double value)
{
    const QString separator = QLocale::system().decimalPoint();
    return QString::fromStdString(generalNumberText(value, separator.isEmpty() ? '.' : separator.at(0).toLatin1()));
}

CalculatorSpec safePressureWindow()
{
    CalculatorSpec s;
    s.formId = QStringLiteral("frmB31GP");
    s.title = QStringLiteral("ANSI B31G-1991 Evaluation of MAOP in Corroded Areas");
    s.opening.topTwips = 100;
    s.table = QStringLiteral("b31g_p");
    s.alwaysEnglishStore = true;
    // The method is written in inches and psi; its picks and boxes never convert.
    s.units.working = UnitSystem::English;
    s.buttons.calculate = QStringLiteral("cmdCalculate");
    s.buttons.report = QStringLiteral("Command1");
    s.buttons.save = QStringLiteral("Command2");
    s.resultsFrame.caption = QStringLiteral("Results: ");
    s.resultsFrame.name = QStringLiteral("Frame2");
    const QString results = QStringLiteral("#######.##");
    const QString restored = QStringLiteral("#,##0.00");
    s.boxes = {
        corrosionDepth(inputRow(0, QStringLiteral("depth"), QStringLiteral("Maximum Depth of Corroded Area [in.]"), {},
                                quantity::sameIn(Kind::Depth), QStringLiteral("maximum_depth"), QStringLiteral("#,##0.000"))),
        inputRow(1, QStringLiteral("length"), QStringLiteral("Longitudinal Extent of Corroded Area [in.]"), {}, inches,
                 QStringLiteral("longitudinal_extent"), restored),
        inputRow(2, QStringLiteral("outsideDiameter"), QStringLiteral("Pipe Outside Diameter [in.]"), {}, diameterInches,
                 QStringLiteral("pipe_outside_diameter"), QStringLiteral("0.00")),
        inputRow(3, QStringLiteral("wallThickness"), QStringLiteral("Nominal Pipe Wall Thickness [in.]"), {}, wallInches,
                 QStringLiteral("pipe_wall_thickness"), QStringLiteral("#,##0.000")),
        inputRow(4, QStringLiteral("smys"), QStringLiteral("Specified Minimum Yield Strength - SMYS [psi]"), {}, strengthPsi,
                 QStringLiteral("SMYS"), QStringLiteral("#,##0.0")),
        inputRow(5, QStringLiteral("designFactor"), QStringLiteral("Appropriate Design Factor ANSI B.31.8 Code"), {},
                 quantity::reductionFactor, QStringLiteral("design_factor"), restored),
        inputRow(6, QStringLiteral("temperatureFactor"), QStringLiteral("Temperature Derating Factor ANSI B.31.8 Code"), {},
                 quantity::reductionFactor, QStringLiteral("temperature_derating_factor"), restored),
        inputRow(7, QStringLiteral("jointFactor"), QStringLiteral("Longitudinal Joint Factor ANSI B.31.8 Code"), {},
                 quantity::reductionFactor, QStringLiteral("longitudinal_joint_factor"), restored),
        inputRow(8, QStringLiteral("mop"), QStringLiteral("Maximum Operating Pressure - MOP [psi]"), {}, pressurePsi,
                 QStringLiteral("mop"), restored),
        resultRow(9, QStringLiteral("safePressure"), QStringLiteral("Maximum Safe Pressure - Corroded Area [psi]"), {},
                  pressurePsi, results, {}, QStringLiteral("maximum_safe_pressure"), restored, ColumnKind::Double),
        resultRow(10, QStringLiteral("designPressure"), QStringLiteral("Design Pressure - ANSI B.31.8 [psi]"), {}, pressurePsi,
                  results, {}, QStringLiteral("design_pressure"), restored, ColumnKind::Double),
        broadKindBecause(resultRow(11, QStringLiteral("factorA"), QStringLiteral("Intermediate factor A "), {}, quantity::ratio,
                                   results, {}, QStringLiteral("a_factor"), restored, ColumnKind::Double),
                         QStringLiteral("A = 0.893 L / sqrt(D t) measures the corroded length against the pipe: "
                                        "above zero, up to 4 for a short flaw and past it for a long one"))};
    s.inputOrder = indexes(0, 8);
    s.resultBoxes = {9, 10, 11};
    s.requiredBoxes = indexes(0, 11);
    ReportSpec &r = s.report;
    r.layoutName = QStringLiteral("rptB31GP");
    r.title = s.title;
    r.reference = b31gReference;
    r.resultsTop = 7650;
    QList<int> tops;
    for (int i = 0; i < 9; ++i)
        tops << 3960 + 360 * i;
    for (int i = 0; i < 3; ++i)
        tops << 8190 + 360 * i;
    numberReport(&r, tops, {ReportColumns{2160, 4320, 6480, 900}});
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        const SafePressureResult p = safePressure({.depth = in["depth"],
                                                   .length = in["length"],
                                                   .outsideDiameter = in["outsideDiameter"],
                                                   .wallThickness = in["wallThickness"],
                                                   .smys = in["smys"],
                                                   .designFactor = in["designFactor"],
                                                   .temperatureFactor = in["temperatureFactor"],
                                                   .jointFactor = in["jointFactor"],
                                                   .mop = in["mop"]});
        switch (p.status) {
        case SafePressureResult::Status::ImplausibleDepth:
            throw message(QStringLiteral("Unrealictic value for  Maximum depth of corroded area!"), platform::Icon::Critical,
                          platform::applicationTitle());
        case SafePressureResult::Status::OutOfScope:
            throw message(QStringLiteral("Error: The entered value(s) is (are) out of the scope of ANSI B31.G regulation!")
                              + QChar(13) + QStringLiteral("Press F1 button on the keyboard for additional information."),
                          platform::Icon::Exclamation, QStringLiteral("Vuzarizo Plexor"));
        case SafePressureResult::Status::Computed:
            break;
        }
        return FormulaResults()
            .set(QStringLiteral("designPressure"), p.designPressure)
            .set(QStringLiteral("safePressure"), p.safePressure)
            .set(QStringLiteral("factorA"), p.factorA);
    };

    s.inputsFrame.caption = QStringLiteral("Pipe and Opertional Data: ");
    SteelPipeComponent selector;
    SteelPipeSelectorConfig &pipe = selector.selector;
    // Diameter, wall and SMYS as catalogued; neither the size nor the grade has a box.
    pipe.catalogueTexts = true;
    pipe.openingKeepsWrites = true;
    // The bores of the wall picked, shown beside the other lists; no box reads them.
    pipe.insideDiameterListShown = true;
    // The joint factor the switch's refill picks is not the engineer's choice for this
    // pipe: its box ends empty with the others.
    pipe.switchEmptiesAfterRefill = true;
    pipe.english.smys = QStringLiteral("0");
    DesignFactorPickersConfig &factors = selector.pickers.emplace();
    factors.designFactorCaption = QStringLiteral("Design Factor - F");
    factors.jointFactorCaption = QStringLiteral("Longitudinal Joint Factor - E");
    factors.temperatureFactorCaption = QStringLiteral("Temperature Derating Factor - T");
    factors.openingKeepsWrites = true;
    ComponentSpec c;
    c.kind = SteelPipeSelectorKind;
    c.config = selector;
    // Each value into the row of its name; the switch empties every box but factor A.
    for (const char *role : {"outsideDiameter", "wallThickness", "smys", "designFactor", "temperatureFactor", "jointFactor"})
        c.writes << qMakePair(QLatin1String(role), QLatin1String(role));
    for (int i = 0; i <= 10; ++i)
        c.writes << qMakePair(QStringLiteral("switchEmpties"), s.boxes.at(i).id);
    s.components = {c};
    // The header, the inputs and the results at the left; the pipe and its factors, and the
    // buttons, at the right. The design names the frames but places none: these rectangles
    // keep the window as it has stood, at its sizes in twips.
    s.layout = {Placement::header().at(120, 120, 5895, 2025),
                Placement::frame(QStringLiteral("Frame1")).at(120, 2220, 5895, 3570),
                Placement::frame(QStringLiteral("Frame2")).at(120, 5880, 5895, 1440),
                Placement::ofComponent(0).at(6120, 120, 4095, 5460),
                Placement::buttonRow({QStringLiteral("Command2"), QStringLiteral("Command1"), QStringLiteral("cmdCalculate")})
                    .at(6120, 5640, 4095, 375)};
    return s;
}

CalculatorSpec allowableLengthWindow()
{
    CalculatorSpec s = oneResultWindow("frmB31GC", QStringLiteral("ASME/ANSI B31G-1991 Maximum Allowable Longitudinal Extent of Corrosion"),
                                       false, QStringLiteral("Result: "), QStringLiteral("b31g_c"), QStringLiteral("INPUT  DATA:"),
                                       b31gReference);
    s.opening.topTwips = 100;
    s.alwaysEnglishStore = true;
    s.report.title = QStringLiteral("ANSI B31G-1991 Maximum Allowable Longitudinal Extent of Corrosion");
    // A pit through the wall is a hole, not corrosion to measure: its role holds it within the wall.
    s.boxes = {inputRow(0, QStringLiteral("depth"), QStringLiteral("Maximum depth of corroded area [in.]"), {},
                        pitDepthInches, QStringLiteral("maximum_depth_of_corrosion"), QStringLiteral("#,##0.0")),
               inputRow(1, QStringLiteral("outsideDiameter"), QStringLiteral("Pipe outside diameter [in.]"), {}, diameterInches,
                        QStringLiteral("pipe_outside_diameter"), QStringLiteral("#,##0.0")),
               inputRow(2, QStringLiteral("wallThickness"), QStringLiteral("Nominal pipe wall thickness [in.]"), {}, wallInches,
                        QStringLiteral("nominal_pipe_wall_thickness"), QStringLiteral("#,##0.0")),
               readOnly(resultRow(3, QStringLiteral("length"),
                                  QStringLiteral("Maximum allowable longitudinal extent of corrosion [in.]"), {}, inches,
                                  QStringLiteral("#######.00"), {}, QStringLiteral("maximum_length_of_corrosion"),
                                  QStringLiteral("#,##0.00"), ColumnKind::Double))};
    threeInputsOneResult(&s);
    stackInOneColumn(&s);
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        const AllowableLengthResult a = allowableLength(in["depth"], in["outsideDiameter"], in["wallThickness"]);
        const QString title = platform::applicationTitle();
        // The length stands beside the band's note as a result does: through its row, and
        // never as a number no mask can show.
        const FormulaResults length = FormulaResults().set(QStringLiteral("length"), a.length);
        CalculatorMessage m;
        using Band = AllowableLengthResult::Band;
        switch (a.band) {
        case Band::Shallow:
            m = message(QStringLiteral(" Pit depth ") + generalText(a.depthRatio) + QStringLiteral(" < 10%!"),
                        platform::Icon::Information, title);
            m.clearResults = true;
            throw m;
        case Band::FixedB:
            m = message(QStringLiteral("Value of B = 4.0"), platform::Icon::Information, title);
            m.computed = length;
            throw m;
        case Band::ComputedB:
            m = message(QStringLiteral(" Pit Depth more than 10% but less than 80%"), platform::Icon::Information, title);
            m.computed = length;
            throw m;
        case Band::Repair:
            m = message(QStringLiteral("Pipe should be repaired or replaced!"), platform::Icon::Critical, title);
            m.computed = length;
            throw m;
        case Band::Outside: break;
        }
        return FormulaResults().set(QStringLiteral("length"), a.length);
    };
    return s;
}

} // namespace

const CalculatorSpec &b31gSafePressureSpec()
{
    static const CalculatorSpec s = safePressureWindow();
    return s;
}

const CalculatorSpec &b31gAllowableLengthSpec()
{
    static const CalculatorSpec s = allowableLengthWindow();
    return s;
}

} // namespace corrosion
