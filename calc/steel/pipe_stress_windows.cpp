#include "calc/steel/pipe_stress_windows.h"

#include "calc/common/window_components.h"
#include "calc/steel/pipe_stress_formulas.h"
#include "calc/steel/report_lines.h"
#include "calc/steel/steel_window_start.h"
#include "framework/calculator_window.h"
#include "framework/registry.h"
#include "math/unit_factors.h"

namespace {

using K = Quantity::Kind;

const QString Degree = QString(QChar(0x00B0));

// The rows these windows read. The pipe properties stand outside the Text1 boxes.
enum : int { PoissonRow = 20, ModulusRow = 21, ExpansionRow = 22 };

constexpr Quantity asTyped(K kind) { return quantity::typedInMmAndMpa(kind); }
// A coefficient of expansion per °C is 1.8 times the same coefficient per °F.
constexpr Quantity expansionPerCelsius{K::ExpansionCoefficient, UnitFactors::FahrenheitPerCelsius};
// Soil resistance in kN/m from lbf/ft, the stored factor of the method.
constexpr Quantity soilResistanceKnM{K::Force, UnitFactors::KnPerMPerLbfPerFt};

// An applied stress: any sign computes (tension or compression).
BoxSpec anySign(BoxSpec b)
{
    return unlimitedBecause(std::move(b), QStringLiteral("an applied stress: tension or compression, either sign"));
}

BoxSpec withDefault(BoxSpec b, const DefaultValue &english, const DefaultValue &metric)
{
    return withDefaults(std::move(b), english, metric);
}

QList<int> range(int from, int to)
{
    QList<int> l;
    for (int i = from; i <= to; ++i)
        l << i;
    return l;
}

// A pipe property under the picker in the pipe frame: a box of its own, outside Text1, that
// selects nothing on taking the focus.
BoxSpec propertyRow(int index, const QString &id, const QString &control, const QString &captionControl,
                    const QString &english, const QString &metric, const Quantity &quantity,
                    const DefaultValue &englishDefault, const DefaultValue &metricDefault,
                    const QString &column = {}, const QString &restoreMask = {})
{
    BoxSpec b = inputRow(index, id, english, metric, quantity, column, restoreMask);
    b.control = control;
    b.captionControl = captionControl;
    b.frame = QStringLiteral("frmSelectPipe");
    b.selectsAll = false;
    return withDefault(b, englishDefault, metricDefault);
}

DefaultValue literal(const char *text) { return DefaultValue::literal(QLatin1String(text)); }

// "Label35" ... with the numbers the layout skips left out.
QStringList numbered(const QString &stem, int first, int count, const QList<int> &skipped = {})
{
    QStringList names;
    for (int n = first; names.size() < count; ++n)
        if (!skipped.contains(n))
            names << stem + QString::number(n);
    return names;
}

QStringList textBoxes(int from, int to)
{
    QStringList names;
    for (int i = from; i <= to; ++i)
        names << QStringLiteral("Text1(%1)").arg(i);
    return names;
}

QStringList named(std::initializer_list<const char *> names)
{
    QStringList out;
    for (const char *n : names)
        out << QLatin1String(n);
    return out;
}

ComponentSpec pipeSelector(bool stressWindow, const QStringList &switchEmpties)
{
    SteelPipeComponent pipe;
    SteelPipeSelectorConfig &p = pipe.selector;
    ComponentSpec c;
    c.kind = SteelPipeSelectorKind;
    c.writes = {{QStringLiteral("outsideDiameter"), QStringLiteral("outsideDiameter")},
                {QStringLiteral("wallThickness"), QStringLiteral("wallThickness")}};
    if (stressWindow) {
        p.frameCaption = QStringLiteral("Select Pipe Data: ");
        DesignFactorPickersConfig &t = pipe.pickers.emplace();
        t.designFactorListShown = false;
        t.jointFactorListShown = false;
        c.writes << qMakePair(QStringLiteral("grade"), QStringLiteral("grade"))
                 << qMakePair(QStringLiteral("smys"), QStringLiteral("smys"))
                 << qMakePair(QStringLiteral("temperatureFactor"), QStringLiteral("temperatureFactor"));
    } else {
        // A pick-only wall list: a size pick picks its first wall at once.
        p.frameCaption = QStringLiteral("Select Pipe Properties: ");
        p.lineWallPickOnly = true;
    }
    for (const QString &id : switchEmpties)
        c.writes << qMakePair(QStringLiteral("switchEmpties"), id);
    c.config = pipe;
    return c;
}

// What the stress windows share: pipe rows 0 to 5 and the selector's writes.
QList<BoxSpec> stressPipeRows(bool converts)
{
    const auto q = [converts](const Quantity &metric, K kind) { return converts ? metric : asTyped(kind); };
    const QString mpa = QStringLiteral("[MPa]");
    // A designation the formulas never read: it measures nothing.
    BoxSpec grade = inputRow(3, QStringLiteral("grade"), QStringLiteral("Grade"), QStringLiteral("Grade"), Quantity{},
                             QStringLiteral("Grade"), {}, ColumnKind::Text);
    return {inputRow(0, QStringLiteral("internalPressure"), QStringLiteral("Pipe Internal Pressure [psig]"),
                     QStringLiteral("Pipe Internal Pressure ") + mpa, q(quantity::gaugePressureMpa, K::GaugePressure),
                     QStringLiteral("internal_pressure"), QStringLiteral("#,##0.0"), ColumnKind::Text),
            inputRow(1, QStringLiteral("outsideDiameter"), QStringLiteral("Nominal Outside Diameter [in.]"),
                     QStringLiteral("Nominal Outside Diameter [mm]"),
                     inRole(q(quantity::diameterMm, K::Diameter), Quantity::Role::OutsideDiameter),
                     QStringLiteral("nominal_outside_diameter"), QStringLiteral("##0.00")),
            inputRow(2, QStringLiteral("wallThickness"), QStringLiteral("Nominal Wall Thickness [in.]"),
                     QStringLiteral("Nominal Wall Thickness [mm]"), q(quantity::wallMm, K::Wall),
                     QStringLiteral("nominal_wall_thickness"), QStringLiteral("0.000")),
            grade,
            inputRow(4, QStringLiteral("smys"), QStringLiteral("Specified Minimum Yield Strength [psi]"),
                     QStringLiteral("Specified Minimum Yield Strength ") + mpa, q(quantity::strengthMpa, K::Strength),
                     QStringLiteral("SMYS"), QStringLiteral("#,###,##0")),
            withDefault(inputRow(5, QStringLiteral("temperatureFactor"), QStringLiteral("Temperature Derating Factor"),
                                 QStringLiteral("Temperature Derating Factor"), quantity::reductionFactor,
                                 QStringLiteral("temperture_derating_factor"), QStringLiteral("0.00")),
                        DefaultValue::number(1, QStringLiteral("0.000")), DefaultValue::number(1, QStringLiteral("0.000")))};
}

// A stress row typed in psi or MPa, any sign.
BoxSpec stressInput(int index, const QString &id, const QString &caption, bool converts, const QString &column)
{
    return anySign(inputRow(index, id, caption + QStringLiteral(" [psi]"), caption + QStringLiteral(" [MPa]"),
                            converts ? quantity::stressMpa : asTyped(K::Stress), column, QStringLiteral("#,###,##0.0")));
}
BoxSpec stressResult(int index, const QString &id, const QString &caption, bool converts)
{
    return resultRow(index, id, caption + QStringLiteral(" [psi]"), caption + QStringLiteral(" [MPa]"),
                     converts ? quantity::stressMpa : asTyped(K::Stress), QStringLiteral("###,##0.0"));
}

// Poisson's ratio, Young's modulus and the expansion coefficient of the stress windows: the
// same texts in both units systems, read as they stand.
QList<BoxSpec> stressProperties(const QString &expansionMetricCaption)
{
    const QString expansion = QStringLiteral("Thermal Expansion Cofficient ");
    const QString modulus = QStringLiteral("Young's Modulus of Elasticity [psi]");
    return {propertyRow(PoissonRow, QStringLiteral("poissonsRatio"), QStringLiteral("Text2"), QStringLiteral("Label4(0)"),
                        QStringLiteral("Poisson's Ratio"), QStringLiteral("Poisson's Ratio"), quantity::sameIn(K::PoissonsRatio),
                        literal("0.30"), literal("0.30")),
            propertyRow(ModulusRow, QStringLiteral("youngsModulus"), QStringLiteral("Text3"), QStringLiteral("Label5(4)"),
                        modulus, modulus, quantity::sameIn(K::Modulus), literal("29,000,000"), literal("29,000,000")),
            propertyRow(ExpansionRow, QStringLiteral("thermalExpansion"), QStringLiteral("Text4"), QStringLiteral("Label6"),
                        expansion + QStringLiteral(" [1/") + Degree + QStringLiteral("F]"), expansionMetricCaption,
                        quantity::sameIn(K::ExpansionCoefficient), literal("0.0000065"), literal("0.0000065"))};
}

// What the three stress windows name alike, from the steel family's start.
CalculatorSpec stressWindowFrame(const QString &formId, const QString &title, const QString &revision, int top)
{
    CalculatorSpec s = steel::steelWindowStart(formId, title);
    s.revisionSuffix = QStringLiteral(" (Revision: ") + revision + QStringLiteral(")");
    s.opening.topTwips = top;
    s.inputsFrame.caption = QStringLiteral("Pipe and Operational Data: ");
    s.resultsFrame.name = QStringLiteral("Frame2");
    s.frames = {{QStringLiteral("frmSelectPipe"), QString(), FrameSpec::Place::OfComponent}};
    ReportSpec &r = s.report;
    r.layoutName = QStringLiteral("rpt") + formId.mid(3);
    r.title = title;
    r.revisionLabel = QStringLiteral("Revision: ") + revision;
    return s;
}

// The stress windows as their design draws them (twips): the header over the pipe frame at
// the left; the inputs over the results, and Save, Report and Calculate in a row under them,
// at the right. The frames' heights set where the results and the buttons stand.
QList<Placement> stressLayout(const CalculatorSpec &s, int inputsHeight, int resultsHeight)
{
    const int resultsTop = 120 + inputsHeight + 225;
    return {Placement::header().at(120, 120, 5175, 1935), Placement::ofComponent(0).at(120, 2160, 5175, 4215),
            Placement::frame(s.inputsFrame.name).at(5400, 120, 5172, inputsHeight),
            Placement::frame(s.resultsFrame.name).at(5400, resultsTop, 5172, resultsHeight),
            Placement::buttonRow({s.buttons.save, s.buttons.report, s.buttons.calculate})
                .at(6840, resultsTop + resultsHeight + 105, 3735, 375)};
}

// A report of caption and value pairs in window order, inputs from inputsTop and results
// from resultsTop, 360 twips apart.
void pairedRows(ReportSpec *r, int inputs, int results, int inputsTop, int resultsTop, const QList<int> &skippedLabels,
                int captionWidth, int valueLeft, const QList<int> &valueWidths)
{
    const QStringList labels = numbered(QStringLiteral("Label"), 35, inputs + results, skippedLabels);
    const QStringList fields = numbered(QStringLiteral("Field"), 1, inputs + results);
    for (int i = 0; i < inputs + results; ++i) {
        const int top = i < inputs ? inputsTop + 360 * i : resultsTop + 360 * (i - inputs);
        r->rows << steel::namedReportLine(i, labels[i], fields[i], {2160, top, captionWidth, 270},
                                          {valueLeft, top, valueWidths[i], 270});
    }
    r->resultsTop = resultsTop - 720;
}

CalculatorSpec restrainedWindow()
{
    CalculatorSpec s = stressWindowFrame(QStringLiteral("frmRestrainedGasVuzarizo"),
                                         QStringLiteral("Restrained Gas Vuzarizo - Stress Analysis"), QStringLiteral("14.0.0"), 200);
    s.store = StorePair::Reports;
    s.listTable = QStringLiteral("projects_gas");
    s.table = QStringLiteral("restrained_gas_vuzarizo");
    s.resultsFrame.caption = QStringLiteral("Results :");
    // Metric: pressures and stresses in MPa, lengths in mm and temperatures in °C are
    // worked in psi, in and °F; ν, E and α are read as their boxes name them.
    s.boxes = stressPipeRows(true);
    const auto temperature = [](int index, const QString &id, const QString &caption, const QString &column) {
        return inputRow(index, id, caption + QStringLiteral(" [") + Degree + QStringLiteral("F]"),
                        caption + QStringLiteral(" [") + Degree + QStringLiteral("C]"), quantity::temperatureC, column,
                        QStringLiteral("0.0"));
    };
    s.boxes << temperature(6, QStringLiteral("installationTemperature"), QStringLiteral("Pipe Installation Temperature"),
                           QStringLiteral("installation_temperature"))
            << temperature(7, QStringLiteral("operatingTemperature"), QStringLiteral("Pipe Operating Temperature"),
                           QStringLiteral("operating_temperature"))
            << stressInput(8, QStringLiteral("bendingStress"), QStringLiteral("Nominal Bending Stress"), true,
                           QStringLiteral("nominal_bending_stress"))
            << stressInput(9, QStringLiteral("axialStress"), QStringLiteral("Stress due to Axial Loading"), true,
                           QStringLiteral("axial_loading_stress"))
            << inputRow(10, QStringLiteral("loadFactor"), QStringLiteral("k - Load Factor"), QStringLiteral("k - Load Factor"),
                        quantity::loadFactor, QStringLiteral("load_factor"), QStringLiteral("#,###,##0.0"))
            << stressResult(11, QStringLiteral("hoopStress"), QStringLiteral("Hoop Stress"), true)
            << stressResult(12, QStringLiteral("pressureStress"), QStringLiteral("Longitudinal Stress due to Internal Pressure"), true)
            << stressResult(13, QStringLiteral("thermalStress"), QStringLiteral("Longitudinal Stress due to Thermal Expansion"), true)
            << stressResult(14, QStringLiteral("netStress"), QStringLiteral("Net Longitudinal Stress"), true)
            << stressResult(15, QStringLiteral("permittedStress"), QStringLiteral("Maximum Permitted Longitudinal Stress"), true)
            << stressResult(16, QStringLiteral("combinedStress"), QStringLiteral("Combined Biaxial Stress"), true)
            << stressResult(17, QStringLiteral("permittedCombinedStress"),
                            QStringLiteral("Maximum Permitted Combined Biaxial Stress"), true);
    s.boxes += stressProperties(QStringLiteral("Thermal Expansion Cofficient  [1/") + Degree + QStringLiteral("F]"));
    s.inputOrder = {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, PoissonRow, ModulusRow, ExpansionRow};
    s.resultBoxes = range(11, 17);
    s.requiredBoxes = range(0, 10);
    s.restoreRules.inputsOnly = true;
    s.components = {pipeSelector(true, {QStringLiteral("internalPressure"), QStringLiteral("outsideDiameter"),
                                        QStringLiteral("wallThickness"), QStringLiteral("grade"), QStringLiteral("smys")})};
    // The design names the frames only; drawn as its twin, the unrestrained window, says in
    // words, with room for eleven inputs and seven results.
    s.layout = stressLayout(s, 4335, 2895);
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        const steel::RestrainedStressResult r = steel::restrainedStress(
            {in["internalPressure"], in["outsideDiameter"], in["wallThickness"], in["smys"], in["temperatureFactor"],
             in["installationTemperature"], in["operatingTemperature"], in["bendingStress"], in["axialStress"],
             in["loadFactor"], in["poissonsRatio"], in["youngsModulus"], in["thermalExpansion"]});
        return FormulaResults()
            .set(QStringLiteral("hoopStress"), r.hoopStress)
            .set(QStringLiteral("pressureStress"), r.pressureLongitudinalStress)
            .set(QStringLiteral("thermalStress"), r.thermalLongitudinalStress)
            .set(QStringLiteral("netStress"), r.netLongitudinalStress)
            .set(QStringLiteral("permittedStress"), r.permittedLongitudinalStress)
            .set(QStringLiteral("combinedStress"), r.combinedBiaxialStress)
            .set(QStringLiteral("permittedCombinedStress"), r.permittedCombinedStress);
    };
    ReportSpec &r = s.report;
    r.reference = QStringLiteral("Reference: ASME B31.8");
    QList<int> widths(18, 900);
    widths[3] = 2430;
    for (int i = 11; i < 18; ++i)
        widths[i] = 990;
    pairedRows(&r, 11, 7, 3960, 9180, {44}, 4500, 6750, widths);
    r.resultsTop = 8460;
    r.notesBox = {2160, 12060, 7920, 810};
    r.referencesBox = {2160, 13320, 7920, 720};
    r.revisionName = QStringLiteral("Label44");
    r.numberRows();
    return s;
}

CalculatorSpec unrestrainedWindow()
{
    CalculatorSpec s = stressWindowFrame(QStringLiteral("frmUnrestrainedGasVuzarizo"),
                                         QStringLiteral("Unrestrained Gas Vuzarizo - Stress Analysis"), QStringLiteral("14.0.0"), 200);
    s.store = StorePair::Reports;
    s.listTable = QStringLiteral("projects_gas");
    s.table = QStringLiteral("unrestrained_gas_vuzarizo");
    s.resultsFrame.caption = QStringLiteral("Results :");
    // Homogeneous: Metric values are worked in MPa and mm as typed.
    s.boxes = stressPipeRows(false);
    s.boxes << stressInput(6, QStringLiteral("bendingStress"), QStringLiteral("Nominal Bending Stress"), false,
                           QStringLiteral("nominal_bending_stress"))
            << stressInput(7, QStringLiteral("axialStress"), QStringLiteral("Stress due to Axial Loading"), false,
                           QStringLiteral("axial_loading_stress"))
            << stressResult(8, QStringLiteral("hoopStress"), QStringLiteral("Hoop Stress"), false)
            << stressResult(9, QStringLiteral("pressureStress"), QStringLiteral("Longitudinal Stress due to Internal Pressure"), false)
            << stressResult(10, QStringLiteral("netStress"), QStringLiteral("Net Longitudinal Stress"), false)
            << stressResult(11, QStringLiteral("permittedStress"), QStringLiteral("Maximum Permitted Longitudinal Stress"), false);
    s.boxes += stressProperties(QStringLiteral("Thermal Expansion Cofficient "));
    s.tabOrder = named({"Text5(0)", "Text5(1)", "RichTextBox1"}) << textBoxes(0, 7)
                 << named({"cmdCalculate", "Text5(2)", "OptionAPI", "OptionASTM", "Combo3ASTM", "Combo2ASTM", "Combo1ASTM",
                           "APICombo3", "APICombo2", "APICombo1", "APICombo4", "Command4", "cboTFactor", "Command1", "Text4",
                           "Text3", "Text2"})
                 << textBoxes(8, 11);
    s.inputOrder = {0, 1, 2, 4, 5, 6, 7, PoissonRow, ModulusRow, ExpansionRow};
    s.resultBoxes = range(8, 11);
    s.requiredBoxes = range(0, 7);
    s.restoreRules.inputsOnly = true;
    s.components = {pipeSelector(true, {QStringLiteral("internalPressure"), QStringLiteral("outsideDiameter"),
                                        QStringLiteral("wallThickness"), QStringLiteral("grade"), QStringLiteral("smys")})};
    // The design says in words: header over the pipe frame at the left, the inputs over the
    // results and the buttons under them at the right; room for eight inputs and four results.
    s.layout = stressLayout(s, 3255, 1815);
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        // E and α must hold numbers although no formula of this window takes them.
        const steel::UnrestrainedStressResult r = steel::unrestrainedStress(
            {in["internalPressure"], in["outsideDiameter"], in["wallThickness"], in["smys"], in["temperatureFactor"],
             in["bendingStress"], in["axialStress"], in["poissonsRatio"]});
        return FormulaResults()
            .set(QStringLiteral("hoopStress"), r.hoopStress)
            .set(QStringLiteral("pressureStress"), r.pressureLongitudinalStress)
            .set(QStringLiteral("netStress"), r.netLongitudinalStress)
            .set(QStringLiteral("permittedStress"), r.permittedLongitudinalStress);
    };
    ReportSpec &r = s.report;
    r.reference = QStringLiteral("Reference: ASME B31.8");
    QList<int> widths(12, 900);
    widths[3] = 2430;
    pairedRows(&r, 8, 4, 3960, 7830, {44}, 4500, 6750, widths);
    r.resultsTop = 7200;
    r.notesBox = {2160, 10710, 7920, 2160};
    r.referencesBox = {2160, 13320, 7920, 720};
    r.revisionName = QStringLiteral("Label44");
    r.numberRows();
    return s;
}

CalculatorSpec thermalExpansionWindow()
{
    CalculatorSpec s;
    s.formId = QStringLiteral("frmLinearTExpansion");
    s.title = QStringLiteral("Linear Thermal Vuzarizo Expansion");
    s.opening.topTwips = 100;
    s.table = QStringLiteral("thermal_expansion");
    s.resultsFrame.caption = QStringLiteral("Results: ");
    s.resultsFrame.name = QStringLiteral("Frame2");
    const QString perF = Degree + QStringLiteral("F]");
    const QString perC = Degree + QStringLiteral("C]");
    // Homogeneous: a Metric window works in m, mm, °C and MPa as typed.
    BoxSpec coefficient = inputRow(1, QStringLiteral("expansionCoefficient"),
                                   QStringLiteral("Coefficient of Linear Expansion [in./in.") + perF,
                                   QStringLiteral("Coefficient of Linear Expansion [mm/mm") + perC,
                                   asTyped(K::ExpansionCoefficient), QStringLiteral("coefficient_of_expansion"),
                                   QStringLiteral("0.0000000"));
    coefficient = withDefault(coefficient, DefaultValue::number(6.5e-6, QStringLiteral("0.0000000")),
                              DefaultValue::number(1.17e-5, QStringLiteral("0.0000000")));
    // The material list fills the coefficient; per °C a coefficient is 1.8 times its value per °F.
    BoxSpec material;
    material.index = 6;
    material.id = QStringLiteral("material");
    material.caption.english = material.caption.metric = QStringLiteral("Material");
    material.control = QStringLiteral("cboMaterial");
    material.captionControl = QStringLiteral("lblMaterial");
    material.rowKind = RowKind::List;
    material.items = {QStringLiteral("Steel"), QStringLiteral("Cast Iron"), QStringLiteral("Plastic"), QStringLiteral("Copper")};
    material = withDefault(material, DefaultValue::number(0, {}), DefaultValue::number(0, {}));
    s.boxes = {inputRow(0, QStringLiteral("pipeLength"), QStringLiteral("Pipe Length [ft.]"),
                        QStringLiteral("Pipe Length [m]"), asTyped(K::Length), QStringLiteral("pipe_length"),
                        QStringLiteral("#,##0.0")),
               coefficient,
               unlimitedBecause(inputRow(2, QStringLiteral("temperatureChange"), QStringLiteral("Temperature Change [") + perF,
                                         QStringLiteral("Temperature Change [") + perC, asTyped(K::TemperatureDifference),
                                         QStringLiteral("temperature_change"), QStringLiteral("#,##0.0")),
                                QStringLiteral("a line heated or cooled from its installation temperature: either sign")),
               inputRow(3, QStringLiteral("modulus"), QStringLiteral("Modulus of Elasticity [psi]"),
                        QStringLiteral("Modulus of Elasticity [MPa]"), asTyped(K::Modulus),
                        QStringLiteral("modulus_of_elasticity"), QStringLiteral("#,##0.00")),
               // A cooled line shortens: a negative elongation.
               signedResult(resultRow(4, QStringLiteral("elongation"), QStringLiteral("Pipe Linear Elongation [in.]"),
                                      QStringLiteral("Pipe Linear Elongation [mm]"), asTyped(K::Length),
                                      QStringLiteral("#,###,##0.00"), {}, QStringLiteral("linear_elongation"),
                                      QStringLiteral("#,##0.00"))),
               resultRow(5, QStringLiteral("stress"), QStringLiteral("Longitudinal Stress due to Temperature Change [psi]"),
                         QStringLiteral("Longitudinal Stress due to Temperature Change [MPa]"), asTyped(K::Stress),
                         QStringLiteral("#,###,##0"), {}, QStringLiteral("longitudinal_stress"), QStringLiteral("0.0")),
               material};
    s.inputOrder = {0, 1, 2, 3};
    s.resultBoxes = {4, 5};
    s.requiredBoxes = range(0, 5);
    s.reactions = {Reaction::fillRows(6, {1},
                                      {{QStringLiteral("0.0000065")}, {QStringLiteral("0.0000066")},
                                       {QStringLiteral("0.0000900")}, {QStringLiteral("0.0000090")}},
                                      {{QStringLiteral("0.0000117")}, {QStringLiteral("0.0000119")},
                                       {QStringLiteral("0.0001620")}, {QStringLiteral("0.0000162")}})};
    s.formula = [](const FormulaInputs &in, UnitSystem units) {
        const steel::ThermalExpansionResult r = steel::linearThermalExpansion(
            {in["pipeLength"], in["expansionCoefficient"], in["temperatureChange"], in["modulus"],
             units == UnitSystem::Metric ? steel::MillimetresPerMetre : steel::InchesPerFoot});
        return FormulaResults().set(QStringLiteral("elongation"), r.elongation).set(QStringLiteral("stress"), r.stress);
    };
    ReportSpec &r = s.report;
    r.layoutName = QStringLiteral("rptLinearTExpansion");
    r.title = s.title;
    r.reference = QStringLiteral("Reference: DOT  Office of Vuzarizo Safety, Handbook");
    r.revisionName = QStringLiteral("Label41");
    pairedRows(&r, 4, 2, 3960, 6300, {}, 4500, 6750, QList<int>(6, 1170));
    r.numberRows();
    return s;
}

CalculatorSpec anchorForceWindow()
{
    CalculatorSpec s = stressWindowFrame(QStringLiteral("frmAnchorForceAnalysis"), QStringLiteral("Pipe Anchor Force Analysis"),
                                         QStringLiteral("10.0.0"), 0);
    s.table = QStringLiteral("anchor_force_analysis");
    s.resultsFrame.caption = QStringLiteral("Results: ");
    s.buttons.report = QStringLiteral("Command1");
    s.buttons.save = QStringLiteral("Command2");
    s.header.captionNames = indexedNames(QStringLiteral("Label7"), {0, 1, 2, 3});
    const QString f = Degree + QStringLiteral("F]");
    const QString c = Degree + QStringLiteral("C]");
    const auto input = [](int index, const QString &id, const QString &english, const QString &metric, const Quantity &q,
                          const QString &column, const char *mask) {
        return inputRow(index, id, english, metric, q, column, QLatin1String(mask));
    };
    const auto result = [](int index, const QString &id, const QString &english, const QString &metric, const Quantity &q,
                           const char *englishMask, const char *metricMask, const QString &column, const char *restoreMask) {
        return resultRow(index, id, english, metric, q, QLatin1String(englishMask), QLatin1String(metricMask), column,
                         QLatin1String(restoreMask));
    };
    BoxSpec diameter = inputRow(1, QStringLiteral("outsideDiameter"), QStringLiteral("Nominal Outside Diameter [in.]"),
                                QStringLiteral("Nominal Outside Diameter [mm]"), quantity::outsideDiameterMm,
                                QStringLiteral("nominal_outside_diameter"), QStringLiteral("#,##0.00"));
    BoxSpec wall = inputRow(2, QStringLiteral("wallThickness"), QStringLiteral("Nominal Wall Thickness [in.]"),
                            QStringLiteral("Nominal Wall Thickness [mm]"), quantity::wallMm,
                            QStringLiteral("nominal_wall_thickness"), QStringLiteral("0.000"));
    s.boxes = {input(0, QStringLiteral("designPressure"), QStringLiteral("Design Pressure [psig]"),
                     QStringLiteral("Design Pressure [MPa]"), quantity::gaugePressureMpa, QStringLiteral("design_pressure"),
                     "#,###,##0.0"),
               diameter, wall,
               input(3, QStringLiteral("installationTemperature"), QStringLiteral("Installation Temperature [") + f,
                     QStringLiteral("Installation Temperature [") + c, quantity::temperatureC,
                     QStringLiteral("installation_temperature"), "#,##0.0"),
               input(4, QStringLiteral("operatingTemperature"), QStringLiteral("Operating Temperature [") + f,
                     QStringLiteral("Operating Temperature [") + c, quantity::temperatureC,
                     QStringLiteral("operating_temperature"), "#,##0.0"),
               result(5, QStringLiteral("hoopStress"), QStringLiteral("Hoop Stress [psi]"), QStringLiteral("Hoop Stress [MPa]"),
                      quantity::stressMpa, "###,###", "#,###.00", QStringLiteral("hoop_stress"), "#,##0"),
               result(6, QStringLiteral("compressiveStress"), QStringLiteral("Compressive Stress Due to Temperature Change [psi]"),
                      QStringLiteral("Compressive Stress Due to Temperature Change [MPa]"), quantity::stressMpa, "###,###",
                      "###,##.00", QStringLiteral("compressive_stress"), "#,##0"),
               result(7, QStringLiteral("netStressA"), QStringLiteral("Net Longitudinal Stress at Point A [psi]"),
                      QStringLiteral("Net Longitudinal Stress at Point A [MPa]"), quantity::stressMpa, "###,###", "###,##.00",
                      QStringLiteral("net_longitudinal_stress_a"), "#,##0"),
               result(8, QStringLiteral("netStressB"), QStringLiteral("Net Longitudinal Stress at Point B [psi]"),
                      QStringLiteral("Net Longitudinal Stress at Point B [MPa]"), quantity::stressMpa, "###,###", "###,###.00",
                      QStringLiteral("net_longitudinal_stress_b"), "#,##0"),
               // A strain of either sign, tension or compression.
               result(9, QStringLiteral("strainB"), QStringLiteral("Net Longitudinal Strain at Point B [in./in.]"),
                      QStringLiteral("Net Longitudinal Strain at Point B [mm/mm]"), quantity::strain, "#0.0#####", "#0.0#####",
                      QStringLiteral("net_longitudinal_strain_b"), "#,##0.000000"),
               result(10, QStringLiteral("soilResistance"), QStringLiteral("Soil Resistance [lbf./ft.]"),
                      QStringLiteral("Soil Resistance [kN/m]"), soilResistanceKnM, "###,##0.0", "###,##0.00",
                      QStringLiteral("soil_resistance"), "#,##0.0"),
               // A cooled line pulls on its anchor: the force, the zone and the movement take
               // the sign of the temperature change.
               signedResult(result(11, QStringLiteral("transitionLength"), QStringLiteral("Length of the Transition Zone A-B [ft.]"),
                      QStringLiteral("Length of the Transition Zone A-B [m]"), quantity::lengthM, "###,##0.0", "###,##0.0",
                      QStringLiteral("length_of_transition_zone"), "#,##0.0")),
               signedResult(result(12, QStringLiteral("movement"), QStringLiteral("Total Pipe Movement at Point B [in.]"),
                      QStringLiteral("Total Pipe Movement at Point B [mm]"), quantity::lengthMm, "###,##0.000", "#,##0.0000",
                      QStringLiteral("total_pipe_movement"), "#,##0.0000")),
               signedResult(result(13, QStringLiteral("anchorForce"), QStringLiteral("Anchor Force [lbs.]"),
                                   QStringLiteral("Anchor Force [kN]"), quantity::forceKn, "###,###", "###,###.00",
                                   QStringLiteral("anchor_force"), "#,##0.0"))};
    const QString perF = QStringLiteral("Thermal Expansion Coefficient [in./in.") + f;
    const QString perC = QStringLiteral("Thermal Expansion Coefficient [mm/mm") + c;
    s.boxes << propertyRow(PoissonRow, QStringLiteral("poissonsRatio"), QStringLiteral("Text2"), QStringLiteral("Label4(0)"),
                           QStringLiteral("Poisson's Ratio"), QStringLiteral("Poisson's Ratio"), asTyped(K::PoissonsRatio),
                           literal("0.30"), literal("0.30"), QStringLiteral("poissons_ratio"), QStringLiteral("0.00"))
            << propertyRow(ModulusRow, QStringLiteral("youngsModulus"), QStringLiteral("Text3"), QStringLiteral("Label5"),
                           QStringLiteral("Young's Modulus of Elasticity [psi]"),
                           QStringLiteral("Young's Modulus of Elasticity [MPa]"), quantity::modulusMpa,
                           DefaultValue::number(29000000, QStringLiteral("#,###,###")),
                           DefaultValue::number(200000, QStringLiteral("#,###,###")),
                           QStringLiteral("youngs_modulus_of_elasticity"), QStringLiteral("#,###,##0"))
            // A Metric coefficient per °C is worked per °F: divided by 1.8.
            << propertyRow(ExpansionRow, QStringLiteral("thermalExpansion"), QStringLiteral("Text4"), QStringLiteral("Label6"),
                           perF, perC, expansionPerCelsius, DefaultValue::number(0.0000065, QStringLiteral("0.0000000")),
                           DefaultValue::number(0.0000117, QStringLiteral("0.0000000")),
                           QStringLiteral("thermal_expansion_coefficient"), QStringLiteral("0.00000000"));
    s.tabOrder = named({"Text5(0)", "Text5(1)", "RichTextBox1"}) << textBoxes(0, 4)
                 << named({"cmdCalculate", "Text5(2)", "Text2", "Text3", "Text4"}) << textBoxes(5, 13)
                 << named({"Command1", "OptionAPI", "OptionASTM", "APICombo1", "APICombo2", "APICombo3", "APICombo4",
                           "Combo1ASTM", "Combo2ASTM", "Combo3ASTM", "Command2"});
    s.inputOrder = {0, 1, 2, 3, 4, PoissonRow, ModulusRow, ExpansionRow};
    s.resultBoxes = range(5, 13);
    s.requiredBoxes = range(0, 13);
    QStringList emptied;
    for (const BoxSpec &b : s.boxes)
        if (b.index <= 13)
            emptied << b.id;
    s.components = {pipeSelector(false, emptied)};
    s.layout = stressLayout(s, 2295, 3735);
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        const steel::AnchorForceResult r = steel::anchorForce(
            {in["designPressure"], in["outsideDiameter"], in["wallThickness"], in["installationTemperature"],
             in["operatingTemperature"], in["poissonsRatio"], in["youngsModulus"], in["thermalExpansion"]});
        return FormulaResults()
            .set(QStringLiteral("hoopStress"), r.hoopStress)
            .set(QStringLiteral("compressiveStress"), r.compressiveStress)
            .set(QStringLiteral("netStressA"), r.netStressA)
            .set(QStringLiteral("netStressB"), r.netStressB)
            .set(QStringLiteral("strainB"), r.strainB)
            .set(QStringLiteral("soilResistance"), r.soilResistance)
            .set(QStringLiteral("transitionLength"), r.transitionLength)
            .set(QStringLiteral("movement"), r.movement)
            .set(QStringLiteral("anchorForce"), r.anchorForce);
    };
    // The three pipe properties print first, then the inputs and the results.
    ReportSpec &r = s.report;
    r.reference = QStringLiteral("Reference: Pipe Line Industry, February 1963 ");
    r.revisionName = QStringLiteral("Label52");
    const QList<int> order{PoissonRow, ModulusRow, ExpansionRow, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    const QStringList labels{"Label49", "Label50", "Label51", "Label35", "Label36", "Label37", "Label38", "Label39", "Label40",
                             "Label41", "Label42", "Label43", "Label44", "Label45", "Label46", "Label47", "Label48"};
    const QStringList fields{"Field15", "Field16", "Field17", "Field1", "Field2", "Field3", "Field4", "Field5", "Field6",
                             "Field7", "Field8", "Field9", "Field10", "Field11", "Field12", "Field13", "Field14"};
    for (int k = 0; k < order.size(); ++k) {
        const int top = k < 8 ? 4140 + 360 * k : 8100 + 360 * (k - 8);
        const bool wide = order[k] == 6;
        r.rows << steel::namedReportLine(order[k], labels[k], fields[k], {2160, top, wide ? 4860 : 3780, 270},
                                         {wide ? 7020 : 6030, top, 1170, 270});
    }
    r.resultsTop = 7560;
    r.numberRows();
    return s;
}

const QList<CalculatorSpec> &specs()
{
    static const QList<CalculatorSpec> list{restrainedWindow(), unrestrainedWindow(), thermalExpansionWindow(),
                                            anchorForceWindow()};
    return list;
}

} // namespace

const CalculatorSpec *pipeStressWindowSpec(const char *formId) { return describedIn(specs(), QLatin1String(formId)); }

void registerPipeStressCalculators()
{
    CalculatorRegistry::instance().addGroup({QStringLiteral("frmRestrainedGasVuzarizo"), QStringLiteral("frmUnrestrainedGasVuzarizo"),
                                             QStringLiteral("frmLinearTExpansion"), QStringLiteral("frmAnchorForceAnalysis")},
                                            specs);
}
