#include "calc/releases/line_pack_description.h"

#include <limits>

#include "calc/common/window_components.h"
#include "calc/releases/release_descriptions.h"
#include "calc/releases/release_formulas.h"
#include "description/formula.h"
#include "framework/calculator_window.h"
#include "math/unit_factors.h"

namespace {

constexpr int LengthUnitRow = 10;
constexpr double NoFloor = -std::numeric_limits<double>::infinity();
// Metric works at 14.73 psia whatever the base pressure box holds.
constexpr double MetricBasePsia = 14.73;
constexpr double FeetPerMile = 5280;
constexpr double FeetPerKm = UnitFactors::FtPerKm;
constexpr double FeetPerMetre = UnitFactors::FtPerM;
using UnitFactors::StdM3PerMscf;

const QChar Degree(0xB0);
const QChar Cube(0xB3);

// The pack shown in standard cubic metres: one MSCF is 28.32784 Sm³ (1000 standard
// cubic feet at 0.02832784 Sm³ each).
constexpr Quantity packSm3{Quantity::Kind::Volume, StdM3PerMscf};
// The pressures in MPa, turned into psi by the reciprocal factor as the method does.
double psiFromMpa(double mpa) { return mpa * (1 / UnitFactors::MpaPerPsi); }
double mpaFromPsi(double psi) { return psi * UnitFactors::MpaPerPsi; }
constexpr Quantity gaugeMpa = convertedBy(quantity::gaugePressureMpa, psiFromMpa, mpaFromPsi,
                                          "1 psi = 0.006894757 MPa, applied as its reciprocal");
// Metric asks for the base pressure in kPa but works at the standard 14.73 psia whatever
// the box holds.
double standardBasePsia(double) { return MetricBasePsia; }
double kpaFromPsi(double psi) { return psi * UnitFactors::KpaPerPsi; }
constexpr Quantity baseKpa = convertedBy(quantity::absolutePressureKpa, standardBasePsia, kpaFromPsi,
                                         "the method's standard base pressure of 14.73 psia under Metric");

// A gauge pressure whose absolute value is above zero: above minus the base pressure
// (box 1) in psig, above minus 14.73 psia in MPa.
Domain gaugePressure() { return Domain::above(0, -MetricBasePsia * UnitFactors::MpaPerPsi, 1, -1); }

// The selector below the inputs: it keeps the picked size's outside diameter to itself,
// and a wall pick writes the bore into the diameter box, which the line pipe / standard
// pipe switch empties. The standard picked is not stored.
ComponentSpec pipeSelector()
{
    SteelPipeComponent pipe;
    SteelPipeSelectorConfig &c = pipe.selector;
    c.frameCaption = QStringLiteral("Select Pipe: ");
    c.gradeListsShown = false;
    c.wallPickListsInsideDiameters = false;
    c.lineDiameterToThousandths = true;
    c.english = {QStringLiteral("0.000"), QStringLiteral("0.000"), QStringLiteral("0.000"), QStringLiteral("#,###")};
    c.metric = {QStringLiteral("0.0"), QStringLiteral("0.0"), QStringLiteral("0.0"), QStringLiteral("#,###.0")};
    ComponentSpec selector;
    selector.kind = SteelPipeSelectorKind;
    selector.config = pipe;
    selector.writes = {{QStringLiteral("insideDiameter"), QStringLiteral("diameter")},
                       {QStringLiteral("switchEmpties"), QStringLiteral("diameter")}};
    selector.inputsColumn = ComponentSpec::InputsColumn::Below;
    return selector;
}

CalculatorSpec makeLinePack()
{
    CalculatorSpec s = releaseWindowStart(LinePackFormId, QStringLiteral("Pack in Gas Vuzarizo"));
    s.table = QStringLiteral("pack_in_vuzarizo");
    s.header.captionNames = indexedNames(QStringLiteral("Label4"), {0, 1, 2, 3});
    s.resultsFrame.name = QStringLiteral("Frame2");
    s.inputsFrame.name = QStringLiteral("Frame1(0)");
    s.inputsFrame.caption = QStringLiteral("Pipe and Operational Data: ");
    // Here only the value boxes select their text on entry; the header and notes do not.
    s.header.selectsAll = false;
    const QString length = QStringLiteral("Vuzarizo Length");
    const QString gravity = QStringLiteral("Gas Specific Gravity");
    BoxSpec unit = inputRow(LengthUnitRow, QStringLiteral("lengthUnit"), QStringLiteral("Length unit"),
                            QStringLiteral("Length unit"), {}, QStringLiteral("cbo_length"), {}, ColumnKind::Integer);
    unit.control = QStringLiteral("cboLength");
    unit.captionControl = QStringLiteral("lblLength");
    unit.rowKind = RowKind::List;
    // The unit stands beside the length box; the formula reads the feet its pick stands for.
    unit.unitOf.row = 5;
    unit.items = {QStringLiteral("miles"), QStringLiteral("feet")};
    unit.metricItems = {QStringLiteral("km"), QStringLiteral("m")};
    unit.unitOf.values = {FeetPerMile, 1};
    unit.unitOf.metricValues = {FeetPerKm, FeetPerMetre};
    unit.width = 80;
    unit.defaults.english = unit.defaults.metric = DefaultValue::number(0, {});
    s.boxes = {
        withDefaults(inputRow(0, QStringLiteral("temperature"), QStringLiteral("Average Gas Temperature [") + Degree + QStringLiteral("F]"),
                              QStringLiteral("Average Gas Temperature [") + Degree + QStringLiteral("C]"), quantity::temperatureC,
                              QStringLiteral("gas_temperature"), QStringLiteral("##0.0")),
                     DefaultValue::number(60, QStringLiteral("#,###.0")), DefaultValue::number(15, QStringLiteral("#,###.0"))),
        // Metric asks for the base pressure as a number but works at 14.73 psia: any
        // number does there.
        withDefaults(withDomain(inputRow(1, QStringLiteral("basePressure"), QStringLiteral("Base Pressure [psia]"),
                                         QStringLiteral("Base Pressure [kPa]"), baseKpa,
                                         QStringLiteral("base_pressure"), QStringLiteral("##0.00")),
                                Domain::above(0, NoFloor)),
                     DefaultValue::number(14.73, QStringLiteral("#,###.000")),
                     DefaultValue::number(101.325, QStringLiteral("#,###.000"))),
        withDomain(inputRow(2, QStringLiteral("upstream"), QStringLiteral("Upstream Pressure [psig]"),
                            QStringLiteral("Upstream Pressure [MPa]"), gaugeMpa, QStringLiteral("upstream_pressure"),
                            QStringLiteral("#,##0.0")),
                   gaugePressure()),
        withDomain(inputRow(3, QStringLiteral("downstream"), QStringLiteral("Downstream Pressure [psig]"),
                            QStringLiteral("Downstream Pressure [MPa]"), gaugeMpa, QStringLiteral("downstream_pressure"),
                            QStringLiteral("#,##0.0")),
                   gaugePressure()),
        inputRow(4, QStringLiteral("diameter"), QStringLiteral("Internal Pipe Diameter [in]"),
                 QStringLiteral("Internal Pipe Diameter [mm]"), quantity::insideDiameterMm, QStringLiteral("internal_pipe_diameter"),
                 QStringLiteral("#,##0.00")),
        unit,
        // In the unit picked beside it: the formula turns it into feet by the unit's factor.
        inputRow(5, QStringLiteral("length"), length, length, quantity::lengthInUnitPicked,
                 QStringLiteral("vuzarizo_length"), QStringLiteral("#,##0.0")),
        withDefaults(inputRow(6, QStringLiteral("gravity"), gravity, gravity, quantity::gasGravity,
                              QStringLiteral("gas_specific_gravity"), QStringLiteral("0.00")),
                     DefaultValue::number(0.6, QStringLiteral("#,##0.00")),
                     DefaultValue::number(0.6, QStringLiteral("#,##0.00"))),
        resultRow(7, QStringLiteral("averagePressure"), QStringLiteral("Average Pressure [psia]"),
                  QStringLiteral("Average Pressure [MPa]"), quantity::absolutePressureMpa, QStringLiteral("#,###.00"),
                  QStringLiteral("#,###.00"), QStringLiteral("average_pressure"), QStringLiteral("0.0")),
        resultRow(8, QStringLiteral("compressibility"), QStringLiteral("Average Compressibility Factor"),
                  QStringLiteral("Average Compressibility Factor"), quantity::compressibility, QStringLiteral("0.0000"),
                  QStringLiteral("0.0000"), QStringLiteral("compressibility_factor"), QStringLiteral("0.0000")),
        resultRow(9, QStringLiteral("pack"), QStringLiteral("Pack in Gas Vuzarizo [MSCF]"),
                  QStringLiteral("Pack in Gas Vuzarizo [Sm") + Cube + QLatin1Char(']'), packSm3, QStringLiteral("#,###,###"),
                  QStringLiteral("#,###,###.0"), QStringLiteral("pack_in_vuzarizo"), QStringLiteral("#,###,##0.0"))};
    s.inputOrder = {0, 1, 2, 3, 4, 5, 6};
    s.requiredBoxes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    s.resultBoxes = {7, 8, 9};
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        const double p1 = in["upstream"];
        const double p2 = in["downstream"];
        if (p2 > p1) {
            CalculatorMessage m;
            m.text = QStringLiteral("Downstream pressure can not be higher then upstream pressure!  ");
            m.icon = platform::Icon::Critical;
            m.beep = true;
            m.about = {QStringLiteral("upstream"), QStringLiteral("downstream")};
            throw m;
        }
        const releases::LinePack r =
            releases::linePack(in["temperature"], in["basePressure"], p1, p2, in["diameter"],
                               in["length"] * in["lengthUnit"], in["gravity"]);
        return FormulaResults()
            .set(QStringLiteral("averagePressure"), r.averagePsia)
            .set(QStringLiteral("compressibility"), r.compressibility)
            .set(QStringLiteral("pack"), r.packMscf);
    };
    ReportSpec &rep = s.report;
    rep.layoutName = QStringLiteral("rptPackInVuzarizo");
    rep.title = s.title;
    rep.reference = QStringLiteral("Reference: Gas Engineers Handbook, Industrial Press, 1965");
    rep.resultsTop = 7200;
    rep.titleWidth = 6750;
    rep.referencesBox = {2160, 12960, 7920, 1080};
    rep.revisionName = QStringLiteral("Label45");
    QList<ReportLine> lines;
    const QList<int> tops{3960, 4320, 4680, 5040, 5400, 5760, 6120, 7740, 8100, 8460};
    for (int box = 0; box < tops.size(); ++box)
        lines << ReportLine{box, 35 + box, 1 + box, {2160, tops[box], 3600, 270}, {5760, tops[box], 900, 270}};
    numberReportLines(rep, lines);
    s.components = {pipeSelector()};
    return s;
}

} // namespace

const CalculatorSpec &linePackSpec()
{
    static const CalculatorSpec s = makeLinePack();
    return s;
}
