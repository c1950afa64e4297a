#include "calc/stations/relief_valve_window.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QObject>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

#include "calc/common/gas_picker.h"
#include "calc/common/window_components.h"
#include "calc/stations/relief_descriptions.h"
#include "calc/stations/relief_formulas.h"
#include "description/formula.h"
#include "framework/number_format.h"
#include "framework/calculator_window.h"
#include "framework/program_state.h"
#include "framework/registry.h"
#include "framework/window_component.h"

namespace stations {

namespace {

const QChar Degree(0xB0);
const QChar Squared(0xB2);
const QChar Cubed(0xB3);
using K = Quantity::Kind;

const QString OptionWeight = QStringLiteral("option_molecular_weight");
const QString OptionGravity = QStringLiteral("option_specific_gravity");
const QString RequiredFlow = QStringLiteral("required_flow");
const QString RequiredArea = QStringLiteral("required_area");
const QString GasWeight = QStringLiteral("gas_molecular_weight");
const QString GasGravity = QStringLiteral("gas_specific_gravity");
const QString FlowCaption = QStringLiteral("Required Flow through the Valve");
const QString ReliefWeightKind = QStringLiteral("reliefNaturalGasWeight");
const QString ReliefColumnsKind = QStringLiteral("reliefQuantityColumns");

QString areaCaption(UnitSystem units)
{
    return units == UnitSystem::Metric ? QStringLiteral("Required Effective Discharge Area [mm") + Squared + QLatin1Char(']')
                                       : QStringLiteral("Required Effective Discharge Area [in.") + Squared + QLatin1Char(']');
}

// The method converts its Metric entries itself: no row converts. A row's Metric unit, where
// its domain needs it: `metricPerWorking` of it make one working unit.
Quantity same(K kind, double metricPerWorking = 0) { return typedInMetricAs(quantity::sameIn(kind), metricPerWorking); }

BoxSpec text4(BoxSpec b, const char *opening = nullptr, bool englishOnly = false)
{
    b.control = QStringLiteral("Text4(%1)").arg(b.index);
    b.captionControl = QStringLiteral("Label4(%1)").arg(b.index);
    if (opening) {
        b.defaults.english = DefaultValue::literal(QLatin1String(opening));
        if (!englishOnly)
            b.defaults.metric = b.defaults.english;
    }
    return b;
}

BoxSpec input(int index, const char *id, const QString &english, const QString &metric, Quantity q,
              const char *column = "", const char *mask = "")
{
    return inputRow(index, QLatin1String(id), english, metric, q, QLatin1String(column), QLatin1String(mask));
}

BoxSpec unitList(int index, const char *id, const char *control, int ofRow, const char *column)
{
    BoxSpec b = inputRow(index, QLatin1String(id), QStringLiteral("Flow unit"), QStringLiteral("Flow unit"), {},
                         QLatin1String(column), {}, ColumnKind::Integer);
    b.control = QLatin1String(control);
    b.captionControl = QStringLiteral("lbl") + QLatin1String(control);
    b.rowKind = RowKind::List;
    b.unitOf.row = ofRow;
    b.items = {QStringLiteral("MSCFH"), QStringLiteral("SCF/min"), QStringLiteral("lbs/hr.")};
    b.metricItems = {QStringLiteral("Sm") + Cubed + QStringLiteral("/h"), QStringLiteral("Sm") + Cubed + QStringLiteral("/Min"),
                     QStringLiteral("kg/h")};
    // The formula reads the position of the unit picked.
    b.unitOf.values = {0, 1, 2};
    b.width = 80;
    b.defaults.english = b.defaults.metric = DefaultValue::number(0, {});
    return b;
}

// The unit of the flow found stands beside it in the results frame.
BoxSpec resultUnitList()
{
    BoxSpec b = unitList(ReliefResultUnitList, "resultUnit", "cboUnits2", ReliefFound, "cbo_units_2");
    b.beside.inFrame = true;
    return b;
}

// The window's names, the gas picker and where each frame stands.
void addFrame(CalculatorSpec &s)
{
    s.formId = ReliefValveFormId;
    s.title = QStringLiteral("Relief Valve: Sizing for Gas or Vapor Service");
    s.table = QStringLiteral("relief_valves");
    s.header.captionNames = indexedNames(QStringLiteral("Label5"), {0, 2, 3, 4});
    s.buttons.calculate = QStringLiteral("Command1");
    s.buttons.calculateCaption = QStringLiteral("Size");
    s.buttons.report = QStringLiteral("Command2");
    s.buttons.save = QStringLiteral("Command3");
    s.inputsFrame.name = QStringLiteral("Frame2");
    s.inputsFrame.caption = QStringLiteral("Input and Selected Data: ");
    s.resultsFrame.caption = QStringLiteral("Sizing Results: ");
    ComponentSpec weight;
    weight.kind = ReliefWeightKind;
    // The flow and the area, the molecular weight and the gravity, each in a column of its own
    // whichever box holds it.
    ComponentSpec quantities;
    quantities.kind = ReliefColumnsKind;
    quantities.columns = {ExtraColumn{RequiredFlow, ColumnKind::Double}, ExtraColumn{RequiredArea, ColumnKind::Double},
                          ExtraColumn{GasWeight, ColumnKind::Double}, ExtraColumn{GasGravity, ColumnKind::Double}};
    s.components = {reliefGasPicker(QStringLiteral("Label4(7)"), OptionWeight, OptionGravity), weight, quantities};
    // The sizing options in a frame of their own, its caption theirs.
    s.frames = {FrameSpec{.name = QStringLiteral("Frame4"), .caption = QStringLiteral("Sizing Options: "),
                          .captionRow = ReliefModeRow}};
    // The header, the sizing options and the gas (its known variable over its list) at the
    // left; the inputs, the results and the buttons at the right.
    s.layout = {Placement::header().at(120, 0, 5175, 1935),
                Placement::frame(QStringLiteral("Frame4")).at(120, 1920, 5175, 1215),
                Placement::ofComponent(0).at(120, 3240, 5175, 3495),
                Placement::frame(QStringLiteral("Frame2")).at(5400, 120, 4815, 3735),
                Placement::frame(QStringLiteral("Frame3")).at(5400, 3960, 4815, 1815),
                Placement::buttonRow({QStringLiteral("Command3"), QStringLiteral("Command2"), QStringLiteral("Command1")})
                    .at(6480, 6000, 3735, 375)};
    s.restoreRules.picksFirst = true;
}

BoxSpec modeRow()
{
    BoxSpec mode = makeBox(ReliefModeRow, QStringLiteral("Sizing Options: "), QStringLiteral("Sizing Options: "));
    // Kept as one flag per option: 1 in the column of the option picked.
    mode.storedPick.flagColumns = {QStringLiteral("option_required_area"), QStringLiteral("option_required_flow")};
    mode.id = QStringLiteral("mode");
    mode.rowKind = RowKind::OptionGroup;
    mode.control = QStringLiteral("Option%1");
    // Its caption is the title of its frame, Frame4.
    mode.captionControl = QStringLiteral("lblSizingOptions");
    mode.frame = QStringLiteral("Frame4");
    mode.acrossFrame = true;
    mode.items = {QStringLiteral("Required Effective Discharge Area"), FlowCaption};
    mode = withDefaults(mode, DefaultValue::number(0, {}), DefaultValue::number(0, {}));
    return mode;
}

BoxSpec regimeRow()
{
    BoxSpec regime = text4(resultRow(ReliefRegime, QStringLiteral("regime"), QStringLiteral("Flowing Conditions:"),
                                     QStringLiteral("Flowing Conditions:"), {}, {}));
    regime.rowKind = RowKind::Label;
    regime.control = QStringLiteral("Label5(1)");
    regime.captionControl = QStringLiteral("Label4(10)");
    regime.column = QStringLiteral("flowing_conditions");
    regime.kind = ColumnKind::Text;
    return regime;
}

BoxSpec kbListRow()
{
    BoxSpec kbList = inputRow(ReliefKbList, QStringLiteral("kbList"), QStringLiteral("Kb"), QStringLiteral("Kb"), {});
    kbList.rowKind = RowKind::List;
    kbList.control = QStringLiteral("Combo1");
    kbList.captionControl = QStringLiteral("lblCombo1");
    kbList.items = {QStringLiteral("1.0"),  QStringLiteral("0.95"), QStringLiteral("0.90"),
                    QStringLiteral("0.85"), QStringLiteral("0.80"), QStringLiteral("0.75"),
                    QStringLiteral("0.70"), QStringLiteral("0.65"), QStringLiteral("0.60")};
    kbList.width = 60;
    kbList.defaults.english = kbList.defaults.metric = DefaultValue::number(0, {});
    // On the line of the Kb box it fills, which keeps its caption; the list shows none.
    kbList.beside.row = ReliefKb;
    kbList.beside.keepsCaption = true;
    return kbList;
}

// The sizing option, the inputs, the results and the lists, in the order they stand.
void addRows(CalculatorSpec &s)
{
    const BoxSpec mode = modeRow();
    const QString kd = QStringLiteral("Kd - Effective Coefficient of Discharge");
    const QString kb = QStringLiteral("Kb - Capacity Correction Factor");
    const QString z = QStringLiteral("Compressibility Factor of Gas or Vapor");
    const QString k = QStringLiteral("Specific Heat Ratio");
    const QString r = QStringLiteral("Critical Flow Ratio");
    const QString c = QStringLiteral("C - Coefficient ");
    BoxSpec setPressure = text4(input(ReliefSetPressure, "setPressure", QStringLiteral("Relief Valve Set Pressure [psig]"),
                                      QStringLiteral("Relief Valve Set Pressure [kPa]"),
                                      inRole(same(K::GaugePressure, UnitFactors::KpaPerPsi), Quantity::Role::PressureFrom),
                                      "set_pressure", "#,##0.0"));
    // The valve discharges from its set pressure into the back pressure: a subsonic flow
    // divides by their difference.
    BoxSpec backPressure = text4(input(ReliefBackPressure, "backPressure", QStringLiteral("Back Pressure [psig]"),
                                       QStringLiteral("Back Pressure [kPa]"),
                                       inRole(same(K::GaugePressure, UnitFactors::KpaPerPsi), Quantity::Role::PressureTo), "back_pressure",
                                       "#,##0.0"),
                                 "0.0");
    // Rows 3 and 10 hold the flow or the area as the sizing option says: the window's
    // quantity columns keep each in the column of the quantity it holds.
    const BoxSpec given = text4(input(ReliefGiven, "given", FlowCaption, FlowCaption, flowInUnitPicked, "", "#,##0.0"));
    BoxSpec found = text4(resultRow(ReliefFound, QStringLiteral("found"), areaCaption(UnitSystem::English),
                                    areaCaption(UnitSystem::Metric), same(K::FlowRate), QStringLiteral("##,###,##0.00"), {},
                                    {}, QStringLiteral("#,##0.00")));
    found.captionControl = QStringLiteral("Label4(11)");
    // The molecular weight or the gravity, as the gas picker's option says: above zero
    // either way (a gravity stands far below any molecular weight).
    const BoxSpec weight = text4(input(ReliefWeight, "weight", QStringLiteral("Molecular Weight of Gas or Vapor"),
                                       QStringLiteral("Molecular Weight of Gas or Vapor"), quantity::molarMass),
                                 "17.4");
    BoxSpec cRow = text4(resultRow(ReliefC, QStringLiteral("c"), c, c, quantity::coefficient, QStringLiteral("##0.000"), {},
                                   QStringLiteral("c_coefficient"), QStringLiteral("#,##0.00")));
    cRow.captionControl = QStringLiteral("Label4(12)");
    cRow = broadKindBecause(cRow, QStringLiteral("the relief formula's gas constant C = 520 sqrt(k (2 / (k + 1))^((k + 1) "
                                                 "/ (k - 1))) of the heat ratio: 315 and more (356 at k = 1.4), no "
                                                 "coefficient of discharge"));

    s.boxes = {
        mode,
        setPressure,
        text4(input(ReliefTemperature, "temperature", QStringLiteral("Gas Or Vapor Flowing Temperature [") + Degree + "F]",
                    QStringLiteral("Gas Or Vapor Flowing Temperature [") + Degree + "C]", same(K::Temperature),
                    "flowing_temperature", "##0.0"),
              "60", true),
        backPressure,
        given,
        unitList(ReliefFlowUnitList, "flowUnit", "cboUnits", ReliefGiven, "cbo_units_1"),
        text4(input(ReliefKd, "kd", kd, kd, quantity::dischargeCoefficient, "k_d", "#,##0.00"), "0.975"),
        text4(input(ReliefKb, "kb", kb, kb, quantity::reductionFactor, "k_b", "0.00"), "1.00"),
        kbListRow(),
        text4(input(ReliefZ, "z", z, z, quantity::compressibility, "compressibility_factor", "0.00")),
        weight,
        text4(input(ReliefHeatRatio, "heatRatio", k, k, quantity::heatRatio, "specific_heat_ratio", "#,##0.00"), "1.27"),
        // The opening's gas pick writes the ratio here; the opening empties it again.
        text4(resultRow(ReliefCriticalRatio, QStringLiteral("criticalRatio"), r, r, quantity::pressureRatio,
                        QStringLiteral("##0.000"), {}, QStringLiteral("critical_flow_ratio"), QStringLiteral("#,##0.00")),
              ""),
        regimeRow(),
        found,
        resultUnitList(),
        cRow,
    };
    s.inputOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    s.resultBoxes = {ReliefCriticalRatio, ReliefRegime, ReliefFound, ReliefC};
    s.requiredBoxes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
}

void addReactions(CalculatorSpec &s)
{
    // Each unit list stands beside the quantity it names while the option gives that
    // quantity in a flow; a pick in it empties that quantity. Either option names the given
    // and found boxes and starts the sizing over: the given quantity, the set pressure, Z and
    // M emptied, Kd, Kb and k put back, and under the area option the back pressure too.
    const QString area = areaCaption(UnitSystem::English);
    const QString metricArea = areaCaption(UnitSystem::Metric);
    s.reactions = {Reaction::showRows(ReliefModeRow, {0}, {ReliefFlowUnitList}),
                   Reaction::showRows(ReliefModeRow, {1}, {ReliefResultUnitList}),
                   Reaction::swapCaptions(ReliefModeRow, {ReliefGiven, ReliefFound}, {{FlowCaption, area}, {area, FlowCaption}},
                                          {{FlowCaption, metricArea}, {metricArea, FlowCaption}}),
                   Reaction::emptyRows(ReliefModeRow, {ReliefSetPressure, ReliefGiven, ReliefZ, ReliefWeight}),
                   Reaction::fillRows(ReliefModeRow, {ReliefKd, ReliefKb, ReliefHeatRatio, ReliefBackPressure},
                                      {{"0.975", "1.0", "1.27", "0.0"}, {"0.975", "1.0", "1.27"}}),
                   Reaction::emptyRows(ReliefFlowUnitList, {ReliefGiven}),
                   Reaction::emptyRows(ReliefResultUnitList, {ReliefFound}),
                   Reaction::fillRows(ReliefKbList, {ReliefKb},
                                      {{"1.00"}, {"0.95"}, {"0.90"}, {"0.85"}, {"0.80"}, {"0.75"}, {"0.70"}, {"0.65"}, {"0.60"}})};
}

void addFormula(CalculatorSpec &s)
{
    s.formula = [](const FormulaInputs &in, UnitSystem units) {
        ReliefInput r;
        r.units = units;
        r.mode = in[QStringLiteral("mode")] == 0 ? ReliefMode::Area : ReliefMode::Flow;
        r.known = in[OptionWeight] == 1 ? KnownVariable::MolecularWeight : KnownVariable::SpecificGravity;
        r.setPressure = in[QStringLiteral("setPressure")];
        r.temperature = in[QStringLiteral("temperature")];
        r.backPressure = in[QStringLiteral("backPressure")];
        r.flowOrArea = in[QStringLiteral("given")];
        r.flowUnit = ReliefFlowUnit(int(in[QStringLiteral("flowUnit")]));
        r.kd = in[QStringLiteral("kd")];
        r.kb = in[QStringLiteral("kb")];
        r.z = in[QStringLiteral("z")];
        r.weightOrGravity = in[QStringLiteral("weight")];
        r.k = in[QStringLiteral("heatRatio")];
        r.resultUnit = ReliefFlowUnit(int(in[QStringLiteral("resultUnit")]));
        const ReliefResult out = sizeReliefValve(r);
        const bool area = r.mode == ReliefMode::Area;
        const QString mask = !area ? QStringLiteral("##,###,##0.0#")
                                   : units == UnitSystem::Metric ? QStringLiteral("##,###,##0.0")
                                                                 : QStringLiteral("##,###,##0.00");
        return FormulaResults()
            .setText(QStringLiteral("regime"), QLatin1String(reliefRegimeText(out.sonic)))
            .set(QStringLiteral("criticalRatio"), out.criticalRatio)
            .setText(QStringLiteral("found"), FormatMask(out.areaOrFlow, mask))
            .set(QStringLiteral("c"), out.coefficientC);
    };
}

void addReport(CalculatorSpec &s)
{
    ReportSpec &rep = s.report;
    rep.layoutName = QStringLiteral("rptReliefValveGas");
    rep.title = s.title;
    rep.reference = QStringLiteral("Reference: API Recommended Practice 520");
    rep.sectionCaption = QStringLiteral("SIZING AND OPERATIONAL DATA:");
    rep.resultsCaption = QStringLiteral("RESULTS OF CALCULATION:");
    rep.resultsTop = 7560;
    // Label35/Field1 to Label47/Field13: the nine inputs from 3960, the four results from
    // 8100, one every 360 twips. The given and found quantities have the wide caption and
    // value, the regime the wide caption and a label for its words, C a narrow value.
    const auto place = [](int box) {
        switch (box) {
        case ReliefGiven:
        case ReliefFound:
            return ReportLinePlace{2160, 3960, 6120, 1350};
        case ReliefRegime:
            return ReportLinePlace{2160, 3960, 6120, 3420, true};
        case ReliefC:
            return ReportLinePlace{2160, 3600, 6120, 900};
        default:
            return ReportLinePlace{2160, 3600, 6120, 1080};
        }
    };
    rep.stepRows({0, 1, 2, 3, 4, 5, 6, 7, 8}, 3960, 360, {.firstLabel = 35, .firstField = 1, .place = place});
    rep.stepRows({ReliefCriticalRatio, ReliefRegime, ReliefFound, ReliefC}, 8100, 360,
                 {.firstLabel = 44, .firstField = 10, .place = place});
    rep.numberRows();
}

// A new sizing under natural gas by its molecular weight starts from that weight again;
// any other gas, or the gravity, leaves the box for the engineer. It draws nothing: its
// widget stays hidden.
class NaturalGasWeight : public QObject, public WindowComponent {
public:
    explicit NaturalGasWeight(CalculatorWindow &window) : window_(window), widget_(new QWidget)
    {
        widget_->setObjectName(QStringLiteral("NaturalGasWeight"));
        widget_->hide();
        connect(&window_, &CalculatorWindow::rowPicked, this, [this](int index) { followPick(index); });
    }

    QWidget *widget() const override { return widget_; }

private:
    void followPick(int index)
    {
        const GasPicker *picker = gasPickerOf(window_);
        if (index == ReliefModeRow && picker && picker->gasList()->currentText() == QLatin1String("Natural Gas")
            && picker->molecularWeightChosen())
            window_.writeRow(QStringLiteral("weight"), QStringLiteral("17.4"), false);
    }

    CalculatorWindow &window_;
    QWidget *widget_;
};

// The given and found boxes trade the flow and the area with the sizing option, and the
// weight box holds the molecular weight or the gravity with the gas picker's option: each
// quantity is kept in its own column, the weight's with three decimals and the gravity's
// with two. The column of the known variable not chosen keeps what the store holds. It
// draws nothing: its widget stays hidden.
class QuantityColumns : public WindowComponent {
public:
    explicit QuantityColumns(CalculatorWindow &window) : window_(window), widget_(new QWidget)
    {
        widget_->setObjectName(QStringLiteral("QuantityColumns"));
        widget_->hide();
    }

    QWidget *widget() const override { return widget_; }

    std::optional<PickedColumns> pickedColumns(const BoxSpec &row) const override
    {
        switch (row.index) {
        case ReliefGiven: return PickedColumns{{RequiredFlow, RequiredArea}, {}, sizingOption()};
        case ReliefFound: return PickedColumns{{RequiredArea, RequiredFlow}, {}, sizingOption()};
        case ReliefWeight: {
            const GasPicker *picker = gasPickerOf(window_);
            return PickedColumns{{GasWeight, GasGravity},
                                 {QStringLiteral("0.000"), QStringLiteral("0.00")},
                                 picker ? (picker->molecularWeightChosen() ? 0 : 1) : -1};
        }
        default: return std::nullopt;
        }
    }

private:
    // 0 under the area option, 1 under the flow option, -1 with neither chosen.
    int sizingOption() const
    {
        for (int o : {0, 1})
            if (const QAbstractButton *b = window_.option(ReliefModeRow, o); b && b->isChecked())
                return o;
        return -1;
    }

    CalculatorWindow &window_;
    QWidget *widget_;
};

CalculatorSpec makeReliefValve()
{
    CalculatorSpec s;
    addFrame(s);
    addRows(s);
    addReactions(s);
    addFormula(s);
    addReport(s);
    return s;
}

} // namespace

const CalculatorSpec &reliefValveSpec()
{
    static const CalculatorSpec s = makeReliefValve();
    return s;
}

void registerReliefValveWindow()
{
    ComponentMakers::instance().add(ReliefWeightKind, [](CalculatorWindow &window, const ComponentSpec &) {
        return std::make_unique<NaturalGasWeight>(window);
    });
    ComponentMakers::instance().add(ReliefColumnsKind, [](CalculatorWindow &window, const ComponentSpec &) {
        return std::make_unique<QuantityColumns>(window);
    });
    CalculatorRegistry::instance().add({QStringLiteral("frmReliefValveGas"), reliefValveSpec});
}

} // namespace stations
