#include "calc/stations/hot_tap_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QObject>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

#include "calc/common/gas_picker.h"
#include "calc/common/window_components.h"
#include "calc/stations/hot_tap_formulas.h"
#include "description/formula.h"
#include "math/checked.h"
#include "framework/calculator_window.h"
#include "framework/number_format.h"
#include "framework/program_state.h"
#include "framework/registry.h"
#include "framework/window_component.h"
#include "platform/messages.h"

namespace stations {

namespace {

const QChar Degree(0xB0);
const QChar Squared(0xB2);
const QChar Cubed(0xB3);
using K = Quantity::Kind;
const QString HotTapLineKind = QStringLiteral("hotTapLine");

// Nominal branch sizes and the hole-cutter diameters that tap them, in inches.
const QList<QPair<const char *, double>> &holeCutters()
{
    static const QList<QPair<const char *, double>> table{
        {"2", 1.4375},  {"3", 2.4375},   {"4", 3.4375},    {"6", 5.46875}, {"8", 7.3125},
        {"10", 9.3215}, {"12", 11.3125}, {"16", 13.0625},  {"20", 17},     {"24", 21},
    };
    return table;
}

// The method converts its Metric entries itself: no row converts. A row's Metric unit, where
// its domain needs it: `metricPerWorking` of it make one working unit.
Quantity same(K kind, double metricPerWorking = 0) { return typedInMetricAs(quantity::sameIn(kind), metricPerWorking); }

BoxSpec text4(BoxSpec b, const char *opening = nullptr, const char *metricOpening = nullptr)
{
    b.control = QStringLiteral("Text4(%1)").arg(b.index);
    b.captionControl = QStringLiteral("Label4(%1)").arg(b.index);
    if (opening)
        b.defaults.english = DefaultValue::literal(QLatin1String(opening));
    if (metricOpening || opening)
        b.defaults.metric = DefaultValue::literal(QLatin1String(metricOpening ? metricOpening : opening));
    return b;
}

BoxSpec input(int index, const char *id, const QString &english, const QString &metric, Quantity q, const char *column,
              const char *mask)
{
    return inputRow(index, QLatin1String(id), english, metric, q, QLatin1String(column), QLatin1String(mask));
}

// Results sit one row below their captions' index from the flowing conditions on.
BoxSpec result(int index, int captionIndex, const char *id, const QString &english, const QString &metric, Quantity q,
               const char *englishMask, const char *metricMask, const char *column)
{
    BoxSpec b = text4(resultRow(index, QLatin1String(id), english, metric, q, QLatin1String(englishMask),
                                QLatin1String(metricMask), QLatin1String(column), QStringLiteral("#,##0.00")));
    b.captionControl = QStringLiteral("Label4(%1)").arg(captionIndex);
    return b;
}

ComponentSpec hotTapGasPicker()
{
    GasPickerConfig c;
    c.frameCaption = QStringLiteral("Select Gas or Vapor: ");
    c.naturalGasFirst = true;
    c.hasOptionPair = false;
    ComponentSpec picker;
    picker.kind = GasPickerKind;
    picker.config = c;
    // The gravity M / 29 first (the compressibility follows it), then M and k.
    picker.writes = {{QStringLiteral("gravity"), QStringLiteral("gravity")},
                     {QStringLiteral("molecularWeight"), QStringLiteral("weight")},
                     {QStringLiteral("heatRatio"), QStringLiteral("heatRatio")}};
    picker.inputsColumn = ComponentSpec::InputsColumn::Above;
    return picker;
}

// The window's names, the gas picker and where each frame stands.
void addFrame(CalculatorSpec &s)
{
    s.formId = HotTapFormId;
    s.title = QStringLiteral("Hot Tap Sizing");
    s.table = QStringLiteral("hot_tap");
    s.header.captionNames = indexedNames(QStringLiteral("Label5"), {0, 2, 3, 4});
    s.buttons.calculate = QStringLiteral("Command1");
    s.buttons.calculateCaption = QStringLiteral("Size");
    // A project reopened into the open window starts from the opening values, so that the
    // compressibility the restored boxes bring finds a temperature and a gravity to follow.
    s.restoreRules.writesDefaults = true;
    s.buttons.report = QStringLiteral("Command2");
    s.buttons.save = QStringLiteral("Command3");
    s.inputsFrame.name = QStringLiteral("Frame2");
    s.inputsFrame.caption = QStringLiteral("Input and Selected Data: ");
    s.resultsFrame.caption = QStringLiteral("Results:");
    ComponentSpec line;
    line.kind = HotTapLineKind;
    s.components = {hotTapGasPicker(), line};
    // The reference of hole cutters: it stands apart from the sizing.
    FrameSpec cutters;
    cutters.name = QStringLiteral("Frame4");
    cutters.caption = QStringLiteral("Reference for Hole Cutter Sizes: ");
    s.frames = {cutters};
    // The design says in words: the header, the gas, the hole cutters and the note at the
    // left, top to bottom; the inputs, the results and the buttons at the right.
    s.layout = {Placement::header().at(120, 0, 5175, 1935),
                Placement::ofComponent(0).at(120, 2040, 5175, 1815),
                Placement::frame(QStringLiteral("Frame4")).at(120, 3960, 5175, 855),
                Placement::ofComponent(1).at(120, 4920, 5175, 255),
                Placement::frame(QStringLiteral("Frame2")).at(5400, 120, 4815, 3855),
                Placement::frame(QStringLiteral("Frame3")).at(5400, 4080, 4815, 1455),
                Placement::buttonRow({QStringLiteral("Command3"), QStringLiteral("Command2"), QStringLiteral("Command1")})
                    .at(6480, 5640, 3735, 375)};
}

BoxSpec regimeRow()
{
    BoxSpec regime = text4(resultRow(HotTapRegime, QStringLiteral("regime"), QStringLiteral("Flowing Conditions:"),
                                     QStringLiteral("Flowing Conditions:"), {}, {}));
    regime.rowKind = RowKind::Label;
    regime.control = QStringLiteral("Label5(1)");
    regime.captionControl = QStringLiteral("Label4(10)");
    regime.column = QStringLiteral("flowing_conditions");
    regime.kind = ColumnKind::Text;
    return regime;
}

BoxSpec flowUnitList()
{
    // The Metric window empties the list: no unit picked is kept as -1.
    BoxSpec unit = inputRow(HotTapUnitList, QStringLiteral("flowUnit"), QStringLiteral("Flow unit"),
                            QStringLiteral("Flow unit"), {}, QStringLiteral("cbo_flow_rate_index"), {}, ColumnKind::Integer);
    unit.storedPick.whenNone = -1;
    unit.control = QStringLiteral("cboUnits");
    unit.captionControl = QStringLiteral("lblUnits");
    unit.rowKind = RowKind::List;
    unit.unitOf.row = HotTapFlow;
    unit.items = {QStringLiteral("MCFH"), QStringLiteral("MMCFD"), QStringLiteral("MCFD"), QStringLiteral("SCF/min")};
    // The formula reads the position of the unit picked.
    unit.unitOf.values = {0, 1, 2, 3};
    unit.width = 80;
    unit.defaults.english = unit.defaults.metric = DefaultValue::number(0, {});
    return unit;
}

BoxSpec cdListRow()
{
    BoxSpec cdList = inputRow(HotTapCdList, QStringLiteral("cdList"), QStringLiteral("Orifice Coefficient"),
                              QStringLiteral("Orifice Coefficient"), {});
    cdList.rowKind = RowKind::List;
    cdList.control = QStringLiteral("Combo1");
    cdList.captionControl = QStringLiteral("lblCombo1");
    cdList.items = {QStringLiteral("1.0"),  QStringLiteral("0.95"), QStringLiteral("0.90"),
                    QStringLiteral("0.85"), QStringLiteral("0.80"), QStringLiteral("0.75"),
                    QStringLiteral("0.70"), QStringLiteral("0.65"), QStringLiteral("0.60")};
    cdList.width = 60;
    // Between the coefficient's caption and its box, which it fills.
    cdList.beside.row = HotTapCd;
    cdList.beside.keepsCaption = true;
    cdList.beside.inFrame = true;
    cdList.defaults.english = cdList.defaults.metric = DefaultValue::number(5, {});
    return cdList;
}

// The factor the estimate writes as the line is typed, shown "0.0000"; one the engineer
// types stands as typed.
BoxSpec compressibilityRow(BoxSpec z)
{
    z.mask.english = z.mask.metric = QStringLiteral("0.0000");
    return z;
}

// The sizing's inputs, its results and the unit and coefficient lists, in the order they stand.
void addSizingRows(CalculatorSpec &s)
{
    BoxSpec pressure = text4(input(HotTapPressure, "pressure", QStringLiteral("Pressure [psig]"),
                                   QStringLiteral("Pressure [MPa]"), same(K::GaugePressure, UnitFactors::MpaPerPsi), "pressure", "#,##0.0"));
    // A loss the gas takes through the orifice: the flow needs one, so it is no rise.
    BoxSpec pressureLoss = text4(input(HotTapPressureLoss, "pressureLoss", QStringLiteral("Pressure Loss through Orifice [psi]"),
                                       QStringLiteral("Pressure Loss through Orifice [kPa]"), same(K::PressureDifference, UnitFactors::KpaPerPsi),
                                       "pressure_loss_through_orifice", "#,##0.0"));
    pressureLoss.domain = Domain::positive();
    // Typed in the unit picked beside it (MCFH, MMCFD, MCFD or SCF/min), in Sm³/h under Metric:
    // its bound holds in the list's smallest unit, the MCFD of a thousand scf a day, which is
    // 1,000 / 24 x 0.02832784 Sm³/h.
    namespace U = UnitFactors;
    const Quantity flowAsTyped = workedIn(same(K::FlowRate, U::StdM3PerMscf / U::HoursPerDay), 1000);
    BoxSpec flow = text4(input(HotTapFlow, "flow", QStringLiteral("Flow Rate"),
                               QStringLiteral("Flow Rate [Sm") + Cubed + QStringLiteral("/h]"), flowAsTyped,
                               "flow_rate", "#,##0.0"));

    const QString gravity = QStringLiteral("Gas Specific Gravity");
    const QString z = QStringLiteral("Gas Compressibility Factor");
    const QString m = QStringLiteral("Molecular Weight of Gas");
    const QString k = QStringLiteral("Specific Heat Ratio");
    const QString cd = QStringLiteral("Orifice Coefficient");
    s.boxes = {
        pressure,
        text4(input(HotTapTemperature, "temperature", QStringLiteral("Flowing Temperature [") + Degree + "F]",
                    QStringLiteral("Flowing Temperature [") + Degree + "C]", same(K::Temperature),
                    "flowing_temperature", "##0.0"),
              "60", "18"),
        pressureLoss,
        flow,
        text4(input(HotTapCd, "cd", cd, cd, quantity::dischargeCoefficient, "orifice_coefficient", "#,##0.00"), "0.75"),
        text4(input(HotTapGravity, "gravity", gravity, gravity, quantity::gasGravity, "gas_specific_gravity", "0.00"),
              "0.60"),
        // Written last by a restore, so a factor the engineer typed comes back over the
        // estimate the restored pressure, temperature and gravity give.
        compressibilityRow(text4(input(HotTapZ, "z", z, z, quantity::compressibility, "gas_compressibility_factor", "0.0000"))),
        text4(input(HotTapWeight, "weight", m, m, quantity::molarMass, "molecular_weight_of_gas", "0.000"), "17.40"),
        text4(input(HotTapHeatRatio, "heatRatio", k, k, quantity::heatRatio, "specific_heat_ratio", "#,##0.00"), "1.27"),
        result(HotTapVelocity, 9, "velocity", QStringLiteral("Branch Gas Velocity [ft/sec]"),
               QStringLiteral("Branch Gas Velocity [m/sec]"), same(K::Velocity), "##0.0", "##0.0", "branch_gas_velocity"),
        regimeRow(),
        result(HotTapArea, 11, "area", QStringLiteral("Calculated Orifice Area [in.") + Squared + QLatin1Char(']'),
               QStringLiteral("Calculated Orifice Area [mm") + Squared + QLatin1Char(']'), same(K::Area),
               "##,###,###.00", "##,###,###.0", "calculated_orifice_area"),
        result(HotTapDiameter, 12, "diameter", QStringLiteral("Calculated Tap Diameter [in.]"),
               QStringLiteral("Calculated Tap Diameter [mm]"), same(K::Diameter), "##.000", "##.0",
               "calculated_tap_diameter"),
        flowUnitList(),
        cdListRow(),
    };
    s.inputOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    s.resultBoxes = {HotTapVelocity, HotTapRegime, HotTapArea, HotTapDiameter};
    s.requiredBoxes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
}

void addCompressibility(CalculatorSpec &s)
{
    // The compressibility follows the pressure, temperature and gravity as they are typed; an
    // estimate that cannot be formed from them (a factor below any gas's) leaves the factor
    // empty, silently, and "Size" then refuses the line it was worked out from. The factor is
    // an input of "Size": a new estimate empties its results.
    Calculation compressibility;
    compressibility.inputs = {HotTapPressure, HotTapTemperature, HotTapGravity};
    compressibility.results = {HotTapZ};
    compressibility.asTyped = true;
    compressibility.formula = [](const FormulaInputs &in, UnitSystem units) {
        const double z = hotTapCompressibility(units, in[QStringLiteral("pressure")], in[QStringLiteral("temperature")],
                                               in[QStringLiteral("gravity")]);
        return FormulaResults().set(QStringLiteral("z"), z);
    };
    s.calculations = {compressibility};
}

// The hole-cutter reference with the reactions of the lists that fill a box.
void addHoleCutters(CalculatorSpec &s)
{
    // The hole-cutter reference: the diameter a nominal branch size is tapped with, in
    // inches in both units systems. It stands apart from the sizing, as a result of its own:
    // not read, not stored, and no pick or edit of it empties the sizing's results.
    BoxSpec branchSize = inputRow(HotTapBranchSize, QStringLiteral("branchSize"), QStringLiteral("Nominal Branch Size"),
                                  QStringLiteral("Nominal Branch Size"), {});
    branchSize.rowKind = RowKind::List;
    branchSize.control = QStringLiteral("cboNBS");
    branchSize.captionControl = QStringLiteral("lblNBS");
    branchSize.frame = QStringLiteral("Frame4");
    branchSize.result = true;
    branchSize.defaults.english = branchSize.defaults.metric = DefaultValue::number(0, {});
    const QString cutterCaption = QStringLiteral("Hole Cutter Diameter [in.]");
    BoxSpec cutter = inputRow(HotTapCutter, QStringLiteral("cutter"), cutterCaption, cutterCaption, {});
    cutter.control = QStringLiteral("Text5(3)");
    cutter.captionControl = QStringLiteral("lblCutter");
    cutter.frame = branchSize.frame;
    cutter.result = true;
    // The cutter's diameter, in inches in both units systems as its table gives it.
    cutter.quantity = Quantity{Quantity::Kind::Diameter};
    QList<QStringList> diameters;
    for (const auto &[size, diameter] : holeCutters()) {
        branchSize.items << QLatin1String(size);
        diameters << QStringList{FormatMask(diameter, QStringLiteral("0.000"))};
    }
    cutter.defaults.english = cutter.defaults.metric = DefaultValue::literal(diameters.first().first());
    s.boxes << branchSize << cutter;
    // The orifice coefficient list writes the coefficient it spells; a branch size its cutter.
    s.reactions = {Reaction::fillRows(HotTapCdList, {HotTapCd},
                                      {{"1.00"}, {"0.95"}, {"0.90"}, {"0.85"}, {"0.80"}, {"0.75"}, {"0.70"}, {"0.65"}, {"0.60"}}),
                   Reaction::fillRows(HotTapBranchSize, {HotTapCutter}, diameters)};
}

void addSizing(CalculatorSpec &s)
{
    // The pressure loss is asked for before the flow: none at all leaves nothing to size.
    s.inputChecks = {InputCheck{HotTapFlow, [](const FormulaInputs &in, UnitSystem) {
                                    if (in[QStringLiteral("pressureLoss")] > 0)
                                        return;
                                    CalculatorMessage m;
                                    m.text = QStringLiteral("Pressure Loss can not be zero !");
                                    m.icon = platform::Icon::Critical;
                                    m.title = QStringLiteral("Pressure Loss");
                                    m.about = {QStringLiteral("pressureLoss")};
                                    m.beep = true;
                                    m.emptyFocusBox = true;
                                    throw m;
                                }}};
    s.formula = [](const FormulaInputs &in, UnitSystem units) {
        HotTapInput h;
        h.units = units;
        h.pressure = in[QStringLiteral("pressure")];
        h.temperature = in[QStringLiteral("temperature")];
        h.pressureLoss = in[QStringLiteral("pressureLoss")];
        h.flow = in[QStringLiteral("flow")];
        h.flowUnit = HotTapFlowUnit(int(in[QStringLiteral("flowUnit")]));
        h.cd = in[QStringLiteral("cd")];
        h.z = in[QStringLiteral("z")];
        h.m = in[QStringLiteral("weight")];
        h.k = in[QStringLiteral("heatRatio")];
        const HotTapResult out = sizeHotTap(h);
        return FormulaResults()
            .setText(QStringLiteral("regime"), out.sonic ? QStringLiteral("SONIC FLOW") : QStringLiteral("SUBSONIC FLOW"))
            .set(QStringLiteral("velocity"), out.velocity)
            .set(QStringLiteral("area"), out.area)
            .set(QStringLiteral("diameter"), out.diameter);
    };
}

void addReport(CalculatorSpec &s)
{
    ReportSpec &rep = s.report;
    rep.layoutName = QStringLiteral("rptHotTap");
    rep.title = s.title;
    rep.reference = QStringLiteral("Reference: API RP 520, ASME B31.8 and Gas Engineers Handbook, Industrial Press, 1965");
    rep.sectionCaption = QStringLiteral("SIZING AND OPERATIONAL DATA:");
    rep.resultsCaption = QStringLiteral("RESULTS OF CALCULATION:");
    rep.revisionName = QStringLiteral("Label48");
    rep.resultsTop = 7560;
    // Label35/Field1 to Label47/Field13: the nine inputs from 3960, the four results from
    // 8100, one every 360 twips; the regime printed in a label wide enough for its words.
    const auto place = [](int box) {
        return box == HotTapRegime ? ReportLinePlace{2160, 3960, 6120, 3420, true} : ReportLinePlace{2160, 3960, 6120, 1350};
    };
    rep.stepRows({0, 1, 2, 3, 4, 5, 6, 7, 8}, 3960, 360, {.firstLabel = 35, .firstField = 1, .place = place});
    rep.stepRows({HotTapVelocity, HotTapRegime, HotTapArea, HotTapDiameter}, 8100, 360,
                 {.firstLabel = 44, .firstField = 10, .place = place});
    rep.numberRows();
}

// The note under the hole-cutter reference, the flow's unit list of the Metric window, and
// the line's pressure, temperature and gravity refusing a box that holds no number as it is
// typed, so that the compressibility they give always reads numbers.
class HotTapLine : public QObject, public WindowComponent {
public:
    explicit HotTapLine(CalculatorWindow &window) : window_(window), note_(new QWidget)
    {
        note_->setObjectName(QStringLiteral("HoleCutterNote"));
        auto *holder = new QVBoxLayout(note_);
        holder->setContentsMargins(0, 0, 0, 0);
        auto *note = new QLabel(QStringLiteral("Note: Pre 1970 ERW pipe cannot be tapped."), note_);
        note->setObjectName(QStringLiteral("Label8"));
        note->setStyleSheet(QStringLiteral("color: red"));
        holder->addWidget(note);
        for (int row : {HotTapPressure, HotTapTemperature, HotTapGravity})
            connect(window_.box(row), &QLineEdit::textChanged, this, [this] { followCompressibility(); });
        // Emptying the boxes for a reopened project asks nothing: the compressibility waits
        // for the restored line.
        connect(&window_, &CalculatorWindow::resetting, this, [this] { following_ = true; });
    }

    QWidget *widget() const override { return note_; }

    // The Metric flow is in standard m³/h: its caption names the unit, no list stands beside it.
    void open() override
    {
        if (window_.program().units() == UnitSystem::Metric) {
            window_.list(HotTapUnitList)->clear();
            window_.list(HotTapUnitList)->hide();
        }
    }

    // The boxes are emptied by now; the opening values the window writes next are followed
    // again, so that the restored line finds a temperature and a gravity to follow.
    void resetForRestore() override { following_ = false; }

private:
    // A box the compressibility reads that holds no number: a number still being typed ("-"
    // of -20 °F) stands as it is; else a pressure is emptied silently, a temperature or
    // gravity is refused with a beep.
    void followCompressibility()
    {
        if (following_)
            return;
        following_ = true;
        const auto done = qScopeGuard([this] { following_ = false; });
        QLineEdit *p = window_.box(HotTapPressure);
        QLineEdit *t = window_.box(HotTapTemperature);
        QLineEdit *g = window_.box(HotTapGravity);
        if (StartsNumber(p->text()) || StartsNumber(t->text()) || StartsNumber(g->text()))
            return;
        if (!ParseNumber(p->text())) {
            p->clear();
        } else if (!ParseNumber(t->text())) {
            platform::beep();
            t->clear();
        } else if (!ParseNumber(g->text())) {
            platform::beep();
            g->clear();
            g->setFocus();
        }
    }

    CalculatorWindow &window_;
    QWidget *note_;
    bool following_ = false;
};

CalculatorSpec makeHotTap()
{
    CalculatorSpec s;
    addFrame(s);
    addSizingRows(s);
    addCompressibility(s);
    addHoleCutters(s);
    addSizing(s);
    addReport(s);
    return s;
}

} // namespace

const CalculatorSpec &hotTapSpec()
{
    static const CalculatorSpec s = makeHotTap();
    return s;
}

void registerHotTapWindow()
{
    ComponentMakers::instance().add(HotTapLineKind, [](CalculatorWindow &window, const ComponentSpec &) {
        return std::make_unique<HotTapLine>(window);
    });
    CalculatorRegistry::instance().add({QStringLiteral("frmHotTap"), hotTapSpec});
}

} // namespace stations
