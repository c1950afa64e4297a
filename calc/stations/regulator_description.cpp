#include "calc/stations/regulator_description.h"

#include <limits>

#include "calc/common/window_components.h"
#include "calc/stations/regulator_report.h"
#include "calc/stations/regulator_window.h"
#include "math/checked.h"
#include "framework/calculator_window.h"
#include "framework/number_format.h"
#include "platform/messages.h"
#include "description/divided_by.h"

namespace stations {

namespace {

const QString site = QStringLiteral("     Site Design Conditions && Regulator Sizing     ");
const QString upstream = QStringLiteral("     Regulator Run Sizing - Upstream      ");
const QString downstream = QStringLiteral("      Regulator Run Sizing - Downstream           ");

// The run's missing-value messages carry the application's own title.
const QString applicationTitle = QStringLiteral("Vuzarizo Plexor - Ravovod for Gas ");

const QString degree = QString(QChar(0x00B0));
const QString cubed = QString(QChar(0x00B3));
// The flows work in scfh: typed in MCFH (a thousand of them) or in standard m³/h, each scfh
// 24 of the scf a day a flow's bound is written in.
constexpr Quantity flowScfh = workedIn(quantity::standardFlowThousandsM3, UnitFactors::HoursPerDay);

// The first page's frames: the design factors and the gas at the left, the regulator's data
// over its results at the right.
const QString FactorsFrame = QStringLiteral("frmFET");
const QString GasFrame = QStringLiteral("Frame4");
const QString DataFrame = QStringLiteral("Frame2");
const QString ResultsFrame = QStringLiteral("Frame3");

// A row of this window: the shared row builder with the control and caption names of the
// window's arrays, its page and its frame; no box here selects its text on taking the focus.
BoxSpec row(int index, const QString &id, const QString &control, const QString &caption, const QString &page,
            const QString &frame, const QString &english, const QString &metric, const Quantity &q,
            const QString &column = {}, const QString &restoreMask = {})
{
    BoxSpec b = inputRow(index, id, english, metric, q, column, restoreMask);
    b.control = control;
    b.captionControl = caption;
    b.page = page;
    b.frame = frame;
    b.selectsAll = false; // no box of this window selects its text on taking the focus
    return b;
}

// A box of the regulator in its frame on the first page.
BoxSpec regulatorBox(const QString &frame, int i, const char *id, int label, const QString &english, const QString &metric,
                     const Quantity &q, const QString &column, const QString &restoreMask)
{
    return row(i, QLatin1String(id), QStringLiteral("Text1(%1)").arg(i), QStringLiteral("Label2(%1)").arg(label), site,
               frame, english, metric, q, column, restoreMask);
}

DefaultValue number(double v, const char *mask) { return DefaultValue::number(v, QLatin1String(mask)); }

// One run's ten boxes: array Text4 or Text5, caption labels in the order of its boxes.
QList<BoxSpec> runBoxes(int first, const char *array, const QList<int> &labels, const QString &page, int side,
                        const QString &suffix)
{
    const QString prefix = runIdPrefix(first);
    const QString side1 = side == 1 ? QStringLiteral("1") : QStringLiteral("2");
    const QString pressure = side == 1 ? QStringLiteral("P1 - Operating Pressure - Upstream [")
                                       : QStringLiteral("P2 - Operating Pressure - Downstream [");
    const QString od = side == 1 ? QStringLiteral("OD1 - Calculated Outside Diameter  [")
                                 : QStringLiteral("OD2 - Calculated Ouside Diameter  [");
    const QString id = QStringLiteral("ID%1 - Calculated Inside Diameter [").arg(side1);
    const QString wall = QStringLiteral("Minimum Required Pipe Wall Thickness [");
    // The run's data stand in Frame8(run), its results in Frame9(run).
    const QString data = runFrame("Frame8", first);
    const QString results = runFrame("Frame9", first);
    const auto box = [&](const QString &frame, int i, const char *name, const QString &english, const QString &metric,
                         const Quantity &q, const QString &column = {}, const QString &mask = {}) {
        return row(first + i, prefix + QLatin1String(name), QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i),
                   QStringLiteral("Label6(%1)").arg(labels[i]), page, frame, english, metric, q, column, mask);
    };
    QList<BoxSpec> rows;
    // The run's pressure and flow are copies of the regulator's, asked for there when missing.
    rows << box(data, RunPressure, "Pressure", pressure + QStringLiteral("psig]"), pressure + QStringLiteral("kPa]"),
                quantity::gaugePressureKpa);
    rows << box(data, RunFlow, "Flow", QStringLiteral("Q - Flow Rate [MCFH]"),
                QStringLiteral("Q - Flow rate  [Sm ") + cubed + QStringLiteral("/h]"), flowScfh);
    rows << box(data, RunVelocity, "Velocity", QStringLiteral("V - Assumed Gas Velocity [ft./sec.]"),
                QStringLiteral("V - Assumed Gas Velocity [m/sec]"), quantity::velocityMs, QStringLiteral("v_") + suffix,
                QStringLiteral("#,##0.0"));
    rows << withDefaults(box(data, RunDesignFactor, "DesignFactor", QStringLiteral("F - Design Factor"),
                             QStringLiteral("F - Design Factor"), quantity::reductionFactor),
                         number(0.5, "0.00"), number(0.5, "0.00"));
    rows << withDefaults(box(data, RunTemperatureFactor, "TemperatureFactor", QStringLiteral("T - Temperature Derating Factor"),
                             QStringLiteral("T - Temperature Derating Factor"), quantity::reductionFactor),
                         number(1, "0.000"), number(1, "0.000"));
    rows << box(data, RunSmys, "Smys", QStringLiteral("SMYS - Specified Minimum Yield Strength [psi]"),
                QStringLiteral("SMYS - Specified Minimum Yield Strength [MPa]"), quantity::strengthMpa,
                QStringLiteral("smys_") + suffix, QStringLiteral("#,##0"));
    rows << withDefaults(box(data, RunJointFactor, "JointFactor", QStringLiteral("E - Longitudinal Joint Factor"),
                             QStringLiteral("E - Longitudinal Joint Factor"), quantity::reductionFactor, QStringLiteral("e_") + suffix,
                             QStringLiteral("0.000")),
                         number(1, "0.0"), number(1, "0.0"));
    const QString in = QStringLiteral("in.]");
    const QString mm = QStringLiteral("mm]");
    rows << asResult(box(results, RunInsideDiameter, "InsideDiameter", id + in, id + mm, quantity::insideDiameterMm,
                         QStringLiteral("id_") + suffix, QStringLiteral("0.00")),
                     QStringLiteral("#,##0.000"), QStringLiteral("#,##0.0"));
    rows << asResult(box(results, RunWall, "Wall", wall + in, wall + mm, quantity::requirement(quantity::wallMm), QStringLiteral("wall_thickness_") + suffix,
                         QStringLiteral("0.000")),
                     QStringLiteral("#,##0.000"), QStringLiteral("#,##0.0"));
    rows << asResult(box(results, RunOutsideDiameter, "OutsideDiameter", od + in, od + mm, quantity::outsideDiameterMm,
                         QStringLiteral("od_") + suffix, QStringLiteral("0.00")),
                     QStringLiteral("#,##0.000"), QStringLiteral("#,##0.0"));
    return rows;
}

// The velocity list of a run: 100 to 350 ft/s, showing 200 (English only).
BoxSpec velocityList(int index, int run, const char *id, const QString &control, const QString &page)
{
    // The caption is not shown (the list stands between the V caption and its box); it
    // names the list for screen readers.
    BoxSpec b = row(index, QLatin1String(id), control, QStringLiteral("lbl") + control, page, runFrame("Frame8", run),
                    QStringLiteral("Velocity [ft./sec.]"), QStringLiteral("Velocity [m/sec]"),
                    quantity::velocityMs); // ft/s; under Metric no list stands, as the caption's m/s say
    b.beside.row = run + RunVelocity;
    b.beside.keepsCaption = true;
    b.beside.inFrame = true;
    b.rowKind = RowKind::PickOrTypeList;
    for (int v = 100; v <= 350; v += 10)
        b.items << QString::number(v);
    b.defaults.english = DefaultValue::literal(QStringLiteral("200"));
    b.width = 70;
    return b;
}

// Each run's page has its own pipe picker and joint factor list: picks fill only the run's
// SMYS and E boxes (the sizing takes no pipe size or wall from them). One pair of F and T
// lists on the first page serves both runs, with this window's design factors, and writes
// the first page's F and T and each run's copy of them. The window's layout takes the
// pickers by this order: upstream, downstream, then the lists, then each run's picture.
QList<ComponentSpec> components()
{
    QList<ComponentSpec> list;
    for (int run : {UpstreamRun, DownstreamRun}) {
        const bool up = run == UpstreamRun;
        const QString rows = runIdPrefix(run);
        SteelPipeComponent pipe;
        SteelPipeSelectorConfig &c = pipe.selector;
        c.frameCaption = up ? QStringLiteral("Upstream Pipe Properties: ") : QStringLiteral("Downstream Pipe Properties: ");
        c.nameSuffix = up ? QStringLiteral("(0)") : QStringLiteral("B(1)");
        c.frameNameSuffix = up ? QStringLiteral("(0)") : QStringLiteral("(1)");
        c.lineSizePickOnly = false;
        c.inchesAsStored = true;
        c.wallPickListsInsideDiameters = false;
        DesignFactorPickersConfig e;
        e.designFactorListShown = false;
        e.temperatureFactorListShown = false;
        e.jointFactorCaption = QStringLiteral("Longitudinal Joint Factor - E");
        pipe.pickers = e;
        ComponentSpec selector;
        selector.kind = SteelPipeSelectorKind;
        selector.config = pipe;
        selector.page = up ? upstream : downstream;
        selector.writes = {{QStringLiteral("smys"), rows + QStringLiteral("Smys")},
                           {QStringLiteral("jointFactor"), rows + QStringLiteral("JointFactor")}};
        list << selector;
    }
    DesignFactorPickersConfig f;
    f.designFactorCaption.clear();
    f.temperatureFactorCaption.clear();
    f.jointFactorListShown = false;
    f.designFactors = {0.50, 0.50, 0.50, 0.40};
    ComponentSpec factors;
    factors.kind = DesignFactorListsKind;
    factors.config = f;
    factors.page = site;
    const QString up = runIdPrefix(UpstreamRun), down = runIdPrefix(DownstreamRun);
    factors.writes = {{QStringLiteral("designFactor"), QStringLiteral("designFactor")},
                      {QStringLiteral("designFactor"), up + QStringLiteral("DesignFactor")},
                      {QStringLiteral("designFactor"), down + QStringLiteral("DesignFactor")},
                      {QStringLiteral("temperatureFactor"), QStringLiteral("temperatureFactor")},
                      {QStringLiteral("temperatureFactor"), up + QStringLiteral("TemperatureFactor")},
                      {QStringLiteral("temperatureFactor"), down + QStringLiteral("TemperatureFactor")}};
    list << factors;
    // Each run's page shows the station with that run's pipe marked, below its pipe picker.
    for (int run : {UpstreamRun, DownstreamRun}) {
        ComponentSpec picture;
        picture.kind = QLatin1String(RegulatorRunKind);
        picture.config = run;
        picture.page = run == UpstreamRun ? upstream : downstream;
        list << picture;
    }
    return list;
}

// The window's names and buttons; its three pages.
void addFrame(CalculatorSpec &s)
{
    s.formId = QStringLiteral("frmRegulatorSizing");
    s.header.captionNames = indexedNames(QStringLiteral("Label5"), {0, 2, 3, 4}); // Label5(1) captions the gas list
    s.title = QStringLiteral("Regulator Station Sizing");
    s.opening.topTwips = 200;
    s.table = QStringLiteral("regulator_sizing");
    s.pages = {site, upstream, downstream};
    s.buttons.calculate = QStringLiteral("Command1");
    s.buttons.calculateCaption = QStringLiteral("Size");
    s.resultsFrame.name = QStringLiteral("fraUnusedResults"); // the page's own frames hold the rows
    s.buttons.report = QStringLiteral("Command4");
    s.buttons.save = QStringLiteral("Command5");
    s.header.selectsAll = false; // no box of this window selects its text on taking the focus
    // Frame8(0) and Frame8(1) hold the runs' data, Text5(0) to Text5(9) the downstream run's
    // boxes: the header is Frame8(2), its boxes numbered on past the run's (Text5(10) to (12)).
    s.header.frameName = QStringLiteral("Frame8(2)");
}

// The design factors, the gas and the regulator's data and results on the first page.
void addRegulatorRows(CalculatorSpec &s)
{
    // Stored columns stand in the order the table keeps them.
    s.boxes << withDefaults(row(DesignFactorRow, QStringLiteral("designFactor"), QStringLiteral("Text2"),
                                QStringLiteral("Label1(0)"), site, FactorsFrame, QStringLiteral("F - Design Factor"),
                                QStringLiteral("F - Design Factor"), quantity::reductionFactor, QStringLiteral("design_factor"),
                                QStringLiteral("0.00")),
                            number(0.5, "0.00"), number(0.5, "0.00"));
    s.boxes << withDefaults(row(TemperatureFactorRow, QStringLiteral("temperatureFactor"), QStringLiteral("Text3"),
                                QStringLiteral("Label1(1)"), site, FactorsFrame, QStringLiteral("T - Temperature Derating Factor"),
                                QStringLiteral("T - Temperature Derating Factor"), quantity::reductionFactor,
                                QStringLiteral("temperature_derating_factor"), QStringLiteral("0.000")),
                            number(1, "0.000"), number(1, "0.000"));
    BoxSpec gas = row(GasList, QStringLiteral("gas"), QStringLiteral("cboGas"), QStringLiteral("Label5(1)"), site,
                      GasFrame, QStringLiteral("Gas:"), QStringLiteral("Gas:"), {});
    gas.rowKind = RowKind::List;
    for (const GasEntry &g : gasEntries())
        gas.items << QLatin1String(g.name);
    gas.defaults.english = gas.defaults.metric = number(0, "");
    gas.width = 220;
    s.boxes << gas;

    const QString psig = QStringLiteral("psig]");
    const QString kpa = QStringLiteral("kPa]");
    s.boxes << regulatorBox(DataFrame, InletPressure, "inletPressure", 0, QStringLiteral("P1 - Inlet Pressure [") + psig,
                            QStringLiteral("P1 - Inlet Pressure [") + kpa,
                            inRole(quantity::gaugePressureKpa, Quantity::Role::PressureFrom),
                            QStringLiteral("inlet_pressure"),
                            QStringLiteral("#,##0"));
    BoxSpec outlet = regulatorBox(DataFrame, OutletPressure, "outletPressure", 1, QStringLiteral("P2 - Outlet  Pressure [") + psig,
                                  QStringLiteral("P2 - Outlet  Pressure [") + kpa,
                                  inRole(quantity::gaugePressureKpa, Quantity::Role::PressureTo),
                                  QStringLiteral("outlet_pressure"), QStringLiteral("#,##0"));
    // A regulator reduces the pressure: the outlet is asked for again, before the flow is
    // read, when it stands above the inlet; one equal to it leaves no drop to size for and
    // is refused by the pressures' roles.
    outlet.range.low = std::numeric_limits<double>::lowest();
    outlet.range.high = 0;
    outlet.range.highRow = InletPressure;
    outlet.range.englishMessage = QStringLiteral("Outlet pressure can not be higher then inlet pressure");
    outlet.range.beeps = false;
    outlet.range.emptiesBox = true;
    s.boxes << outlet;
    s.boxes << regulatorBox(DataFrame, FlowRate, "flowRate", 2, QStringLiteral("Q - Flow Rate [MCFH]"),
                            QStringLiteral("Q - Flow Rate [Sm ") + cubed + QStringLiteral("/h]"), flowScfh,
                            QStringLiteral("flow_rate"), QStringLiteral("#,##0.0"));
    s.boxes << withDefaults(regulatorBox(DataFrame, SpecificGravity, "specificGravity", 3, QStringLiteral("Gas Specific Gravity"),
                                         QStringLiteral("Gas Specific Gravity"), quantity::gasGravity,
                                         QStringLiteral("gas_specific_gravity"),
                                         QStringLiteral("0.00")),
                            number(0.6, "0.00"), number(0.6, "0.00"));
    s.boxes << withDefaults(regulatorBox(DataFrame, FlowingTemperature, "temperature", 9,
                                         QStringLiteral("Flowing Gas Temperature [") + degree + QStringLiteral("F]"),
                                         QStringLiteral("Flowing Gas Temperature [") + degree + QStringLiteral("C]"),
                                         quantity::temperatureC, QStringLiteral("flowing_gas_temperature"), QStringLiteral("#,##0")),
                            number(60, "#,###"), number(18, "#,###"));
    s.boxes << broadKindBecause(dividedBy(withDefaults(regulatorBox(DataFrame, RecoveryCoefficient, "recoveryCoefficient", 4,
                                                                    QStringLiteral("C1 - Valve Recovery Coefficient"),
                                                                    QStringLiteral("C1 - Valve Recovery Coefficient"),
                                                                    quantity::coefficient, QStringLiteral("c_1"),
                                                                    QStringLiteral("#,##0.0")),
                                                       number(35, "#,###"), number(35, "#,###")),
                                          QStringLiteral("the subsonic sizing takes the sine of 3417 / C1 times the "
                                                         "root of the drop's share")),
                                QStringLiteral("C1 is the valve's gas sizing coefficient over its liquid one, "
                                               "Cg / Cv: about 35 for a regulator, with no bound of its own"));
    s.boxes << dividedBy(withDefaults(regulatorBox(DataFrame, CapacityFactor, "capacityFactor", 5,
                                                   QStringLiteral("Capacity Factor ( 80% Recommended )"),
                                                   QStringLiteral("Capacity Factor ( 80% Recommended )"), quantity::percent,
                                                   QStringLiteral("capacity_factor"), QStringLiteral("#,##0.0")),
                                      number(80, "#,###"), number(80, "#,###")),
                         QStringLiteral("the regulator's rated Cg is the one required over the share of its capacity "
                                        "it may run at"));
    const QString cgMask = QStringLiteral("#,###,###.0");
    // Both are sizes to pick a regulator by, not shares of an ideal flow.
    const QString cgBecause = QStringLiteral("a gas sizing coefficient Cg is the valve's critical flow in scfh at "
                                             "1 psia of inlet pressure: it grows with the valve, into the "
                                             "thousands, with no bound of its own");
    s.boxes << broadKindBecause(asResult(regulatorBox(ResultsFrame, Cg, "cg", 6, QStringLiteral("Cg - Gas Sizing Coefficient - Calculated"),
                                                      QStringLiteral("Cg - Gas Sizing Coefficient - Calculated"),
                                                      quantity::coefficient, QStringLiteral("c_g"), QStringLiteral("#,##0.00")),
                                         cgMask, cgMask),
                                cgBecause);
    s.boxes << broadKindBecause(asResult(regulatorBox(ResultsFrame, Cgr, "cgr", 7, QStringLiteral("Cgr - Gas Sizing Coefficient - Recommended"),
                                                      QStringLiteral("Cgr - Gas Sizing Coefficient - Recommended"),
                                                      quantity::coefficient, QStringLiteral("c_gr"), QStringLiteral("#,##0.00")),
                                         cgMask, cgMask),
                                cgBecause);
}

BoxSpec flowCondition()
{
    // The flow condition is a caption in the window that only the sizing writes: a label,
    // read but never typed into or stopped at by Tab.
    BoxSpec condition = row(FlowConditionRow, QStringLiteral("flowCondition"), QStringLiteral("Label3"),
                            QStringLiteral("Label2(8)"), site, ResultsFrame, QStringLiteral("Flow Conditions:"),
                            QStringLiteral("Flow Conditions:"), {}); // a text: no quantity
    condition.rowKind = RowKind::Label;
    condition.shownTexts = {QString::fromLatin1(flowConditionText(FlowCondition::Sonic)),
                            QString::fromLatin1(flowConditionText(FlowCondition::Subsonic))};
    condition.result = true;
    // Kept as shown, in the table's last column.
    condition.column = QStringLiteral("flow_conditions");
    condition.kind = ColumnKind::Text;
    return condition;
}

// Each run's rows on its page, with its velocity list; the flow condition after them.
void addRunRows(CalculatorSpec &s)
{
    s.boxes << runBoxes(UpstreamRun, "Text4", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, upstream, 1, QStringLiteral("1"));
    s.boxes << velocityList(UpstreamVelocityList, UpstreamRun, "upstreamVelocityList", QStringLiteral("Combo1"), upstream);
    s.boxes << runBoxes(DownstreamRun, "Text5", {16, 15, 14, 13, 12, 11, 10, 19, 18, 17}, downstream, 2,
                        QStringLiteral("2"));
    s.boxes << velocityList(DownstreamVelocityList, DownstreamRun, "downstreamVelocityList", QStringLiteral("Combo2"),
                            downstream);
    s.boxes << flowCondition();
}

void addCalculations(CalculatorSpec &s)
{
    // The regulator's sizing is the first calculation ("Size" on the first page); each
    // run's sizing is one of its own, with its "Size" on the run's page.
    for (int i = InletPressure; i <= CapacityFactor; ++i)
        s.inputOrder << i;
    s.resultBoxes = {Cg, Cgr, FlowConditionRow};
    s.formula = [](const FormulaInputs &in, UnitSystem) {
        const RegulatorResult r = sizeRegulator(regulatorInput(in));
        return FormulaResults()
            .set(QStringLiteral("cg"), r.cg)
            .set(QStringLiteral("cgr"), r.cgr)
            .setText(QStringLiteral("flowCondition"), QLatin1String(flowConditionText(r.condition)));
    };
    for (int run : {UpstreamRun, DownstreamRun}) {
        Calculation c;
        c.button = run == UpstreamRun ? QStringLiteral("Command2") : QStringLiteral("Command3");
        c.caption = QStringLiteral("Size");
        c.page = run == UpstreamRun ? upstream : downstream;
        for (int i = RunPressure; i <= RunJointFactor; ++i)
            c.inputs << run + i;
        c.results = {run + RunInsideDiameter, run + RunWall, run + RunOutsideDiameter};
        c.formula = [run](const FormulaInputs &in, UnitSystem) {
            const RunResult r = sizeRun(runInput(in, run));
            const QString p = runIdPrefix(run);
            return FormulaResults()
                .set(p + QStringLiteral("InsideDiameter"), r.insideDiameter)
                .set(p + QStringLiteral("Wall"), r.wallThickness)
                .set(p + QStringLiteral("OutsideDiameter"), r.outsideDiameter);
        };
        s.calculations << c;
    }
}

// A run's pressure and flow are copies of the regulator's: one that holds no number when the
// run is sized is asked for where it is typed, on the first page, that box emptied.
void askedForAtTheRegulator(CalculatorSpec &s)
{
    const auto copy = [&s](int row, int source, const QString &message) {
        InputCheck c;
        c.before = row;
        c.check = [id = s.box(row)->id, source = s.box(source)->id, message](const FormulaInputs &in, UnitSystem) {
            if (in.has(id))
                return;
            CalculatorMessage m;
            m.text = message;
            m.icon = platform::Icon::Critical;
            m.title = applicationTitle;
            m.beep = true;
            m.about = {source};
            m.emptyFocusBox = true;
            throw m;
        };
        s.inputChecks << c;
    };
    copy(UpstreamRun + RunPressure, InletPressure, QStringLiteral("Numerical Value for Regulator Inlet Pressure is missing!"));
    copy(UpstreamRun + RunFlow, FlowRate, QStringLiteral("Numerical Value for Flow Rate is missing!"));
    copy(DownstreamRun + RunPressure, OutletPressure,
         QStringLiteral("Numerical Value for Regulator Outlet Pressure is missing!"));
    copy(DownstreamRun + RunFlow, FlowRate, QStringLiteral("Numerical Value for Flow Rate is missing!"));
}

void addReactions(CalculatorSpec &s)
{
    // The gas list writes its gravity; a run's velocity list (ft/s) its velocity in the
    // box's units.
    QStringList gravities;
    for (const GasEntry &g : gasEntries())
        gravities << FormatMask(g.specificGravity, QStringLiteral("0.00"));
    QList<QStringList> gasTexts;
    for (const QString &g : std::as_const(gravities))
        gasTexts << QStringList{g};
    s.reactions << Reaction::fillRows(GasList, {SpecificGravity}, gasTexts);
    for (int run : {UpstreamRun, DownstreamRun}) {
        QList<QStringList> english;
        QList<QStringList> metric;
        for (int v = 100; v <= 350; v += 10) {
            english << QStringList{FormatMask(v, QStringLiteral("#,###"))};
            metric << QStringList{
                FormatMask(quantity::velocityMs.shown(v, UnitSystem::Metric), QStringLiteral("#,###.0"))};
        }
        s.reactions << Reaction::fillRows(run == UpstreamRun ? UpstreamVelocityList : DownstreamVelocityList,
                                          {run + RunVelocity}, english, metric);
    }
}

// The order Tab runs in and what Save asks for.
void addTabAndSave(CalculatorSpec &s)
{
    // Save asks for the name and the location, not the date, with the first page in front
    // and the focus in the name.
    s.saveRules.requiredHeader = {0, 1};
    s.saveRules.emptyHeader.page = 0;
    s.saveRules.emptyHeader.focus = SaveRules::HeaderFocus::ProjectName;
    for (int i = InletPressure; i <= Cgr; ++i)
        s.requiredBoxes << i;
    for (int run : {UpstreamRun, DownstreamRun})
        for (int i = RunPressure; i <= RunOutsideDiameter; ++i)
            s.requiredBoxes << run + i;
}

void addLayout(CalculatorSpec &s)
{
    QList<QPair<QString, QString>> frames{{FactorsFrame, QStringLiteral("Design Factors: ")},
                                          {GasFrame, QStringLiteral("Select Gas Specific Gravity")},
                                          {DataFrame, QStringLiteral("Regulator Sizing Data: ")},
                                          {ResultsFrame, QStringLiteral("Results of Regulator Sizing: ")}};
    // The design says in words: on the first page the header, the design factors and the
    // gas at the left, top to bottom; the regulator's data over its results at the right and
    // "Size" at the bottom right. The F and T lists stand over the F and T boxes.
    const QString &fet = FactorsFrame;
    s.layout = {Placement::header(site).at(120, 360, 5175, 1935),
                Placement::frame(fet, site).at(120, 2400, 5175, 1695),
                Placement::ofComponent(2, site).in(fet).at(120, 240, 4935, 615),
                Placement::ofRow(DesignFactorRow, site).in(fet).at(120, 960, 4935, 285),
                Placement::ofRow(TemperatureFactorRow, site).in(fet).at(120, 1320, 4935, 285),
                Placement::frame(GasFrame, site).at(120, 4200, 5175, 855),
                Placement::frame(DataFrame, site).at(5400, 360, 4815, 2895),
                Placement::frame(ResultsFrame, site).at(5400, 3360, 4815, 1095),
                Placement::stretch(site).at(5400, 4560, 4815, 600),
                Placement::buttonRow({s.buttons.calculate}, site).at(8880, 5280, 1335, 375)};
    // Run pages: the pipe picker over the picture at the left; the run's data over its
    // results at the right and its buttons at the bottom right.
    for (int run : {UpstreamRun, DownstreamRun}) {
        const bool up = run == UpstreamRun;
        const QString &page = up ? upstream : downstream;
        frames << qMakePair(runFrame("Frame8", run), up ? QStringLiteral("Upstream Pipe and Operational Data: ")
                                                        : QStringLiteral("Downstream Pipe and Operational Data: "))
               << qMakePair(runFrame("Frame9", run),
                            up ? QStringLiteral("Upstream Results: ") : QStringLiteral("Downstream Results: "));
        const QStringList buttons = up ? QStringList{QStringLiteral("Command2")}
                                       : QStringList{s.buttons.save, s.buttons.report, QStringLiteral("Command3")};
        s.layout << Placement::ofComponent(up ? 0 : 1, page).at(120, 360, 5175, 3975)
                 << Placement::ofComponent(up ? 3 : 4, page).at(120, 4440, 3720, 1485)
                 << Placement::frame(runFrame("Frame8", run), page).at(5400, 360, 4815, 2775)
                 << Placement::frame(runFrame("Frame9", run), page).at(5400, 3240, 4815, 1215)
                 << Placement::stretch(page).at(5400, 4560, 4815, 600)
                 << Placement::buttonRow(buttons, page).at(up ? 8880 : 6240, 5280, up ? 1335 : 3975, 375);
    }
    for (const auto &[name, caption] : std::as_const(frames))
        s.frames << FrameSpec{name, caption};
}

CalculatorSpec makeSpec()
{
    CalculatorSpec s;
    addFrame(s);
    addRegulatorRows(s);
    addRunRows(s);
    addCalculations(s);
    askedForAtTheRegulator(s);
    addReactions(s);
    addTabAndSave(s);
    s.report = regulatorReport();
    s.components = components();
    addLayout(s);
    return s;
}

} // namespace

const QList<GasEntry> &gasEntries()
{
    static const QList<GasEntry> gases{
        {"Natural Gas ( Representative )", 0.6f}, {"Acetylene", 0.9f}, {"Air", 1.0f},      {"Butane", 2.0f},
        {"Ethane", 1.03f},                        {"Helium", 0.14f},    {"Hydrogen", 0.07f}, {"Methane", 0.55f},
        {"Nitrogen", 0.97f},                      {"Oxygen", 1.1f},     {"Propane", 1.52f},  {"Propylene", 1.45f},
    };
    return gases;
}

QString runFrame(const char *name, int firstRow)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(firstRow == UpstreamRun ? 0 : 1);
}

QString runIdPrefix(int firstRow)
{
    return firstRow == DownstreamRun ? QStringLiteral("downstream") : QStringLiteral("upstream");
}

// The flow reaches here in scfh through its row (flowScfh), from MCFH or standard m³/h.
static double scfh(double flow) { return checked::finite(flow); }

RegulatorInput regulatorInput(const FormulaInputs &in)
{
    RegulatorInput r;
    r.inletPressure = in[QStringLiteral("inletPressure")];
    r.outletPressure = in[QStringLiteral("outletPressure")];
    r.flowRate = scfh(in[QStringLiteral("flowRate")]);
    r.specificGravity = in[QStringLiteral("specificGravity")];
    r.temperature = checked::finite(in[QStringLiteral("temperature")]);
    r.recoveryCoefficient = in[QStringLiteral("recoveryCoefficient")];
    r.capacityFactor = in[QStringLiteral("capacityFactor")];
    return r;
}

RunInput runInput(const FormulaInputs &in, int firstRow)
{
    const QString p = runIdPrefix(firstRow);
    RunInput r;
    r.pressure = in[p + QStringLiteral("Pressure")];
    r.flowRate = scfh(in[p + QStringLiteral("Flow")]);
    r.velocity = in[p + QStringLiteral("Velocity")];
    r.designFactor = in[p + QStringLiteral("DesignFactor")];
    r.temperatureFactor = in[p + QStringLiteral("TemperatureFactor")];
    r.smys = checked::finite(in[p + QStringLiteral("Smys")]);
    r.jointFactor = in[p + QStringLiteral("JointFactor")];
    return r;
}

const CalculatorSpec &regulatorSizingSpec()
{
    static const CalculatorSpec spec = makeSpec();
    return spec;
}

} // namespace stations
