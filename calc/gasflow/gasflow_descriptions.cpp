#include "calc/gasflow/gasflow_descriptions.h"

#include "calc/gasflow/gasflow_helpers.h"
#include "description/formula.h"
#include "framework/calculator_window.h"
#include "framework/number_format.h"
#include "framework/registry.h"

#include <limits>
#include <memory>

QString degree() { return QString(QChar(0x00B0)); }
QString cubed() { return QString(QChar(0x00B3)); }

BoxSpec coveredUnitsPair(int index)
{
    BoxSpec pair = makeBox(index, QStringLiteral("Select Units"), QStringLiteral("Select Units"));
    pair.id = QStringLiteral("unitsOption");
    pair.rowKind = RowKind::OptionGroup;
    pair.items = QStringList{QStringLiteral("English"), QStringLiteral("Metric")};
    pair.control = QStringLiteral("Option%1");
    pair.captionControl = QStringLiteral("Label3");
    pair.hidden = true;
    return withDefaults(pair, DefaultValue::number(0, {}), DefaultValue::number(1, {}));
}

namespace {

struct Material {
    const char *name;
    double roughnessIn;
    double roughnessMm;
};

// Absolute roughness of the usual line materials.
const Material materials[] = {{"Steel", 0.0018, 0.045}, {"Plastic", 0.00006, 0.0015}, {"Cast Iron", 0.0102, 0.26}};

// The material list beside the roughness box, or out of sight and reach; shownUnits: a pair
// of the window's own decides the units of the roughness written, else the units system.
void addMaterialList(CalculatorSpec &s, bool inSight, bool pairShown)
{
    BoxSpec list = makeBox(MaterialListRow, QStringLiteral("Pipe material"), QStringLiteral("Pipe material"));
    list.id = QStringLiteral("material");
    list.rowKind = RowKind::List;
    list.control = QStringLiteral("Combo1");
    list.takesTyping = true;
    list = withDefaults(list, DefaultValue::number(0, {}), DefaultValue::number(0, {}));
    QList<QStringList> inches;
    QList<QStringList> mm;
    for (const Material &m : materials) {
        list.items << QLatin1String(m.name);
        inches << QStringList{FormatMask(m.roughnessIn, QStringLiteral("0.00000"))};
        mm << QStringList{FormatMask(m.roughnessMm, QStringLiteral("0.0000"))};
    }
    if (inSight) {
        list.beside.row = 5;
        list.beside.keepsCaption = true;
        // A pair of the window's own shows the list on "English" only: its roughness is in inches.
        s.reactions << Reaction::fillRows(MaterialListRow, {5}, inches, pairShown ? QList<QStringList>{} : mm);
    } else {
        list.hidden = true;
        list.outOfReach = true;
    }
    s.boxes << list;
}

} // namespace

void showUnitsPair(CalculatorSpec &s, const QHash<int, QString> &metricClickCaptions, bool englishClickKeepsFocus)
{
    for (BoxSpec &pair : s.boxes) {
        if (pair.index != CoveredUnitsPairRow)
            continue;
        pair.hidden = false;
        pair.frame = QStringLiteral("Frame2");
        pair.optionGroup.sideBySide = true;
        pair.optionGroup.chosenTabs = s.tabOrder.contains(QStringLiteral("Option1"));
    }
    s.frames << FrameSpec{QStringLiteral("Frame2"), {}, FrameSpec::Place::Side};
    s.units.pickRow = CoveredUnitsPairRow;
    QList<int> boxes;
    QStringList english;
    QStringList metric;
    for (const BoxSpec &b : s.boxes) {
        if (b.rowKind != RowKind::Value)
            continue;
        boxes << b.index;
        english << b.caption.english;
        metric << metricClickCaptions.value(b.index, b.caption.metric);
    }
    for (int pick : {0, 1}) {
        Reaction empty = Reaction::emptyRows(CoveredUnitsPairRow, boxes);
        empty.picks = {pick};
        empty.focus = pick == 0 && englishClickKeepsFocus ? -1 : 0;
        s.reactions << empty;
    }
    Reaction names = Reaction::swapCaptions(CoveredUnitsPairRow, boxes, {english, metric});
    names.namesOnPickOnly = true;
    s.reactions << names;
    const BoxSpec *material = s.box(MaterialListRow);
    if (material && !material->hidden) {
        Reaction list = Reaction::showRows(CoveredUnitsPairRow, {0}, {MaterialListRow});
        list.focuses.shown = false;
        s.reactions << list;
    }
}

QString lineCaption(const TransmissionTexts &t, LineQuantity q, bool metric)
{
    switch (q) {
    case LineQuantity::UpstreamPressure:
        return metric ? QStringLiteral("Upstream pressure [MPa]") : QStringLiteral("Upstream pressure [psig]");
    case LineQuantity::DownstreamPressure:
        return metric ? QStringLiteral("Downstream pressure [MPa]") : QStringLiteral("Downstream pressure [psig]");
    case LineQuantity::FlowRate:
        return metric ? t.flowMetric : t.flowEnglish;
    case LineQuantity::Diameter:
        return metric ? QStringLiteral("Internal pipe diameter [mm]") : QStringLiteral("Internal pipe diameter [inches]");
    }
    return {};
}

QString lineColumn(LineQuantity q)
{
    switch (q) {
    case LineQuantity::UpstreamPressure: return QStringLiteral("upstream_pressure");
    case LineQuantity::DownstreamPressure: return QStringLiteral("downstream_pressure");
    case LineQuantity::FlowRate: return QStringLiteral("flow_rate");
    case LineQuantity::Diameter: return QStringLiteral("internal_pipe_diameter");
    }
    return {};
}

QList<BoxSpec> transmissionBoxes(const TransmissionEquation &eq, const TransmissionWindow &w)
{
    const TransmissionTexts &t = eq.texts;
    const GasFlowUnknown unknown = w.unknown;
    const GasFlowReading &reading = eq.formulas->reading;
    const QString oneDecimal = QStringLiteral("#,##0.0");
    const QString twoDecimals = QStringLiteral("#,##0.00");
    // An input row of the window: its id and quantity are the equation's (gasflow_case.h).
    const auto input = [&](int index, const QString &english, const QString &metric, const QString &column,
                           const QString &restoreMask) {
        const TransmissionRow row = transmissionInputRow(index, unknown, reading);
        return inputRow(index, QLatin1String(row.id), english, metric, row.quantity, column, restoreMask);
    };
    QList<BoxSpec> boxes;
    const auto number = [](double v, const char *mask) { return DefaultValue::number(v, QLatin1String(mask)); };
    const DefaultValue lastZ = DefaultValue::lastCompressibility(QStringLiteral("0.0####"));
    boxes << withDefaults(input(0, QStringLiteral("Temperature base [") + degree() + QStringLiteral(" F]"),
                                QStringLiteral("Temperature base [") + degree() + QStringLiteral(" C]"),
                                QStringLiteral("temperature_base"), oneDecimal),
                          number(60, "#,###"), number(15, "#,###"))
          << withDefaults(input(1, QStringLiteral("Pressure base [psia]"), QStringLiteral("Pressure base [kPa]"),
                                QStringLiteral("pressure_base"), twoDecimals),
                          number(14.71, "#,###.00"), number(101.325, "#,###.000"))
          << withDefaults(input(2, QStringLiteral("Gas flowing temperature [") + degree() + QStringLiteral(" F]"),
                                QStringLiteral("Gas flowing temperature [") + degree() + QStringLiteral(" C]"),
                                QStringLiteral("gas_flowing_temperature"), oneDecimal),
                          number(60, "#,###"), number(18, "#,###"))
          << withDefaults(input(3, QStringLiteral("Gas specific gravity"), QStringLiteral("Gas specific gravity"),
                                QStringLiteral("gas_specific_gravity"), twoDecimals),
                          number(0.6, "0.00"), number(0.6, "0.00"))
          << withDefaults(input(4, QStringLiteral("Compressibility factor"), QStringLiteral("Compressibility factor"),
                                QStringLiteral("compressibility_factor"), twoDecimals),
                          lastZ, lastZ);
    BoxSpec box5 = t.box5;
    const TransmissionRow row5 = transmissionInputRow(5, unknown, reading);
    box5.id = QLatin1String(row5.id);
    box5.quantity = row5.quantity;
    boxes << box5;
    const auto known = knownLineQuantities(unknown);
    for (int i = 0; i < 3; ++i) {
        const LineQuantity q = known[i];
        boxes << input(6 + i, lineCaption(t, q, false), lineCaption(t, q, true), lineColumn(q),
                       q == LineQuantity::Diameter ? twoDecimals : oneDecimal);
    }
    const DefaultValue zero = w.elevationDefaults ? DefaultValue::literal(QStringLiteral("0")) : DefaultValue::none();
    boxes << input(9, t.lengthEnglish, t.lengthMetric, QStringLiteral("length_of_vuzarizo"), oneDecimal)
          << withDefaults(input(10, QStringLiteral("Upstream elevation [feet]"), QStringLiteral("Upstream elevation [m]"),
                                QStringLiteral("upstream_elevation"), oneDecimal),
                          zero, zero)
          << withDefaults(input(11, QStringLiteral("Downstream elevation [feet] "), QStringLiteral("Downstream elevation [m]"),
                                QStringLiteral("downstream_elevation"), oneDecimal),
                          zero, zero);
    // How the results are shown, per unknown and units system.
    const bool flow = unknown == GasFlowUnknown::FlowRate;
    const bool pressure = unknown == GasFlowUnknown::UpstreamPressure || unknown == GasFlowUnknown::DownstreamPressure;
    const auto result = [&](int index, const QString &english, const QString &metric, const QString &column,
                            const char *englishMask, const char *metricMask) {
        const TransmissionRow row = transmissionResultRow(index, unknown);
        BoxSpec b = resultRow(index, QLatin1String(row.id), english, metric, row.quantity, QLatin1String(englishMask),
                              QLatin1String(metricMask), column, twoDecimals);
        b.readOnly = w.resultsReadOnly;
        return b;
    };
    const LineQuantity solved = solvedLineQuantity(unknown);
    const char *solvedEnglish = flow ? eq.flowMaskEnglish : pressure ? "#,###,###.0#" : "#######.00";
    const char *solvedMetric = flow ? eq.flowMaskMetric : pressure ? "#,###,###.00" : "#######.0";
    BoxSpec solvedRow = result(12, lineCaption(t, solved, false), lineCaption(t, solved, true), lineColumn(solved),
                               solvedEnglish, solvedMetric);
    solvedRow.checkedAs.flowsOnDrop = flow;
    boxes << solvedRow
          << broadKindBecause(result(13, QStringLiteral("Transmission factor"), QStringLiteral("Transmission factor"),
                                     QStringLiteral("transmission_factor"), flow ? "###,##0.0#" : "###,###.0",
                                     flow ? "###,##0.0" : "###,###.0"),
                              QStringLiteral("a transmission factor is the root of 4 over the line's friction factor "
                                             "(or the equation's form of it): above zero, 10 to 25 in a gas line, "
                                             "with no bound of its own"))
          << result(14, QStringLiteral("Velocity [ft/sec]"), QStringLiteral("Velocity [m/sec]"), QStringLiteral("velocity"),
                    flow ? "###,##0.0#" : "###,###.0", flow ? "###,##0.0" : "###,###.0");
    // Physical domains beyond the quantities' own: gauge pressures above minus the base
    // pressure (the base box in English, 14.73 psia in Metric). Metric reads the base
    // conditions as 60 °F and 14.73 psia: any number in the base boxes will do.
    const Domain gauge = Domain::above(0, -UnitFactors::AtmosphericPsia * UnitFactors::MpaPerPsi, 1);
    const double unread = -std::numeric_limits<double>::infinity();
    const auto readInEnglishOnly = [unread](const BoxSpec &b, double englishFloor) {
        Domain d = Domain::above(englishFloor, unread).cappedAs(b.quantity);
        d.metricCeiling = -unread;
        return d;
    };
    boxes[0].domain = readInEnglishOnly(boxes[0], Domain::absoluteTemperature().englishFloor);
    boxes[1].domain = readInEnglishOnly(boxes[1], 0);
    // Boxes 10 and 11, the ends' elevations, lie within the earth's relief as their kind holds them.
    for (int i = 0; i < 3; ++i)
        if (known[i] == LineQuantity::UpstreamPressure || known[i] == LineQuantity::DownstreamPressure)
            boxes[6 + i].domain = gauge;
    if (eq.efficiencyBox) {
        // Stands between the compressibility and the roughness.
        BoxSpec e = withDefaults(inputRow(EfficiencyRow, QStringLiteral("efficiency"),
                                          QStringLiteral("Vuzarizo efficiency factor"),
                                          QStringLiteral("Vuzarizo efficiency factor"), quantity::reductionFactor,
                                          QStringLiteral("efficiency_factor"), twoDecimals),
                                 number(0.98, "0.00"), number(0.98, "0.00"));
        e.control = QStringLiteral("Text2");
        e.captionControl = QStringLiteral("Label4");
        e.selectsAll = false;
        boxes.insert(5, e);
    }
    return boxes;
}

Formula transmissionFormula(const TransmissionFormulas &formulas, GasFlowUnknown unknown)
{
    return [&formulas, unknown](const FormulaInputs &in, UnitSystem units) {
        const GasFlowCase c = readGasFlowCase(
            unknown, formulas.reading, [&in](const char *id) { return in[QLatin1String(id)]; }, units);
        GasFlowResult r;
        try {
            r = solveTransmission(formulas, unknown, c, units);
        } catch (const RoughnessOffMoodyChart &) {
            // A roughness off the chart at the bore the factor is taken at (a diameter
            // window's first estimate): the roughness box takes the focus after the message,
            // as beside a typed bore it disagrees with.
            throw outOfRangeMessage(RoughnessRow);
        }
        return FormulaResults()
            .set(QStringLiteral("solved"), r.solved)
            .set(QStringLiteral("transmissionFactor"), r.transmissionFactor)
            .set(QStringLiteral("velocity"), r.velocity);
    };
}

QList<ReportRow> transmissionReportRows()
{
    // The twelve inputs from 3960 and the three results from 9180, each named after its box
    // (Label35 and Field1 for box 0), in the common column.
    ReportSpec r;
    r.stepRows({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 3960, 360, {.firstLabel = 35, .firstField = 1});
    r.stepRows({12, 13, 14}, 9180, 360, {.firstLabel = 47, .firstField = 13});
    // Caption and value item numbers as the layouts number them, box by box.
    static const int captions[15] = {4019, 4021, 4022, 4023, 4024, 4029, 4030, 4033, 4034, 4037, 4039, 4040, 4041, 4042, 4048};
    static const int values[15] = {4020, 4025, 4026, 4027, 4028, 4031, 4032, 4035, 4036, 4038, 4043, 4044, 4045, 4046, 4047};
    for (ReportRow &row : r.rows) {
        row.captionItem = captions[row.box];
        row.valueItem = values[row.box];
    }
    return r.rows;
}

CalculatorSpec makeTransmissionSpec(const TransmissionEquation &eq, const TransmissionWindow &w)
{
    CalculatorSpec s;
    s.formId = QLatin1String(w.formId);
    s.title = QLatin1String(w.title);
    s.table = QLatin1String(w.table);
    s.resultsFrame.caption = QLatin1String(w.resultsCaption);
    s.boxes = transmissionBoxes(eq, w);
    s.formula = transmissionFormula(*eq.formulas, w.unknown);
    for (int i = 0; i < 12; ++i)
        s.inputOrder << i;
    s.resultBoxes = {12, 13, 14};
    for (int i = 0; i < 15; ++i)
        s.requiredBoxes << i;
    if (eq.efficiencyBox) {
        s.inputOrder.insert(5, EfficiencyRow);
        s.requiredBoxes << EfficiencyRow;
    }
    // The pair covered by the header, or in a frame of its own (below); the material list,
    // beside the roughness where the equation reads one, else out of sight.
    s.boxes << coveredUnitsPair(CoveredUnitsPairRow);
    addMaterialList(s, eq.materialList, eq.optionPairShown);
    ReportSpec &r = s.report;
    r.layoutName = QStringLiteral("rpt") + s.formId.mid(3);
    r.title = s.title;
    r.titlePointSize = eq.titlePointSize;
    r.reference = eq.reference;
    r.projectNameItem = 4049;
    r.locationItem = 4050;
    r.dateItem = w.dateItem;
    r.notesItem = w.notesItem;
    r.referencesItem = w.referencesItem;
    r.userNameItem = w.userNameItem;
    r.line7Item = 4055;
    r.revisionItem = 4056;
    r.revisionName = QLatin1String(w.revisionName);
    r.notesBox = w.notesBox;
    r.referencesBox = w.referencesBox;
    r.userNameBox = w.userNameBox;
    r.revisionBox = w.revisionBox;
    r.line7X = w.line7X;
    r.rows = transmissionReportRows();
    if (eq.efficiencyBox) {
        // The efficiency line comes sixth, as in the window; the lines below it and the
        // results heading move down one line, and the items keep the names they print under.
        for (qsizetype i = 5; i < r.rows.size(); ++i)
            r.rows[i].top += 360;
        ReportRow e;
        e.box = EfficiencyRow;
        e.captionItem = 4057;
        e.valueItem = 4058;
        e.top = 3960 + 360 * 5;
        e.captionName = QStringLiteral("Label50");
        e.valueName = QStringLiteral("Field16");
        r.rows.insert(5, e);
        r.resultsTop += 360;
    }
    // Where a window gives its results' order: the header, the inputs in their reading
    // order, "Calculate", the date, "Report" (after the results where the window says so),
    // the results, the option pair where shown, the material list where there is one, and "Save".
    if (!w.resultsTabOrder.isEmpty()) {
        QStringList results;
        for (int index : w.resultsTabOrder)
            results << QStringLiteral("Text1(%1)").arg(index);
        QStringList tail{QStringLiteral("Text5(2)")};
        if (w.resultsBeforeReport)
            tail << results << s.buttons.report;
        else
            tail << s.buttons.report << results;
        if (eq.optionPairShown)
            tail << QStringLiteral("Option1") << QStringLiteral("Option2");
        if (eq.materialList)
            tail << QStringLiteral("Combo1");
        tail << s.buttons.save;
        setTransmissionTabOrder(s, tail);
    }
    if (eq.optionPairShown) {
        QHash<int, QString> metricClick;
        if (!eq.metricClickFlowCaption.isEmpty())
            for (const BoxSpec &b : s.boxes)
                if (b.column == QLatin1String("flow_rate"))
                    metricClick.insert(b.index, eq.metricClickFlowCaption);
        // The downstream window's "English" leaves the focus where it was.
        showUnitsPair(s, metricClick, w.unknown == GasFlowUnknown::DownstreamPressure);
    }
    placeTransmissionWindow(s, eq, w);
    return s;
}

void placeTransmissionWindow(CalculatorSpec &s, const TransmissionEquation &eq, const TransmissionWindow &w)
{
    // The AGA and three of the Colebrook-White designs say it in words (inputs at the left,
    // results at the right, the buttons under them); these rectangles honour them. Of a pair
    // in sight the words say only that it has a frame of its own: it stands at the top of
    // the results' column, the results and the buttons a frame lower.
    const int pair = eq.optionPairShown ? 840 : 0;
    s.layout = {Placement::header().at(120, 0, 7695, 1935),
                Placement::frame(s.inputsFrame.name).at(120, eq.framesTop, 3855, eq.inputsHeight),
                Placement::frame(s.resultsFrame.name).at(4080, eq.framesTop + pair, 3735, 1695),
                Placement::buttonRow({s.buttons.save, s.buttons.report, s.buttons.calculate})
                    .at(4080, w.buttonsTop + pair, 3735, 375)};
    if (eq.optionPairShown)
        s.layout << Placement::frame(QStringLiteral("Frame2")).at(4080, eq.framesTop, 3735, 735);
}

void setTransmissionTabOrder(CalculatorSpec &s, const QStringList &afterCalculate)
{
    s.tabOrder = QStringList{QStringLiteral("Text5(0)"), QStringLiteral("Text5(1)"), QStringLiteral("RichTextBox1")};
    for (int index : s.inputOrder) {
        const BoxSpec *b = s.box(index);
        s.tabOrder << (b && !b->control.isEmpty() ? b->control : QStringLiteral("Text1(%1)").arg(index));
    }
    s.tabOrder << s.buttons.calculate << afterCalculate;
}

void registerTransmissionEquation(const TransmissionEquation &eq, std::span<const TransmissionWindow> windows,
                                  const std::function<void(CalculatorSpec &)> &adjust)
{
    const auto equation = std::make_shared<const TransmissionEquation>(eq);
    for (const TransmissionWindow &w : windows)
        CalculatorRegistry::instance().addMade(QLatin1String(w.formId), [equation, w, adjust] {
            CalculatorSpec s = makeTransmissionSpec(*equation, w);
            if (adjust)
                adjust(s);
            return s;
        });
}
