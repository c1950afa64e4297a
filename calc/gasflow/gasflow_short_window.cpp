#include "calc/gasflow/gasflow_short_window.h"

#include <array>

#include "calc/gasflow/gasflow_descriptions.h"
#include "framework/calculator_window.h"
#include "framework/registry.h"

namespace {

// What a visible row holds: its formula row (id and quantity), stored column and captions.
struct QuantityRow {
    ShortFlowRow row;
    QString column;
    QString english;
    QString metric;
};

QuantityRow lineRow(const ShortFlowForms &forms, LineQuantity q)
{
    const ShortFlowRow row = shortLineRow(q, forms);
    switch (q) {
    case LineQuantity::UpstreamPressure:
        return {row, lineColumn(q), "Upstream pressure [psig]", "Upstream pressure [kPa]"};
    case LineQuantity::DownstreamPressure:
        return {row, lineColumn(q), "Downstream pressure [psig]", "Downstream pressure [kPa]"};
    case LineQuantity::FlowRate:
        // Two blanks after "rate", one before the superscript three.
        return {row, lineColumn(q), "Flow rate [MCFH]", QStringLiteral("Flow rate  [Sm ") + cubed() + QStringLiteral("/h]")};
    case LineQuantity::Diameter:
        return {row, lineColumn(q), "Internal pipe diameter [inches]", "Internal pipe diameter [mm]"};
    }
    return {};
}

// The one box-to-column map of the layout: which quantity each visible box holds and the
// mask a restore writes it with. The masks go with the box, not the quantity: a known
// diameter in Text1(2) comes back with one decimal, the solved one with two.
struct MappedBox {
    int index;
    QuantityRow row;
    const char *restoreMask;
};

std::array<MappedBox, 6> boxMap(const ShortFlowForms &forms, GasFlowUnknown unknown)
{
    const auto known = knownLineQuantities(unknown);
    return {{{0, lineRow(forms, known[0]), "#,##0.0"},
             {1, lineRow(forms, known[1]), "#,##0.0"},
             {2, lineRow(forms, known[2]), "#,##0.0"},
             {3, {shortGravityRow(), "gas_specific_gravity", "Gas specific gravity", "Gas specific gravity"}, "#,##0.00"},
             {4, {shortLengthRow(), "length_of_vuzarizo", "Length of vuzarizo [feet]", "Length of vuzarizo [m]"}, "#,##0.0"},
             {ShortSolvedRow, lineRow(forms, solvedLineQuantity(unknown)), "0.00"}}};
}

QList<BoxSpec> shortBoxes(const ShortFlowForms &forms, GasFlowUnknown unknown)
{
    namespace U = UnitFactors;
    // A gauge pressure stays above minus the atmosphere (14.73 psi, 101.56 kPa).
    const Domain gauge = Domain::above(-U::AtmosphericPsia, -U::AtmosphericPsia * U::KpaPerPsi);
    QList<BoxSpec> boxes;
    for (int i = 0; i < 15; ++i) {
        BoxSpec b;
        b.index = i;
        b.result = i >= ShortSolvedRow;
        b.id = QStringLiteral("unused%1").arg(i);
        b.hidden = true; // never shown, read or stored; only emptied
        boxes << b;
    }
    for (const MappedBox &mapped : boxMap(forms, unknown)) {
        const QuantityRow &q = mapped.row;
        BoxSpec &b = boxes[mapped.index];
        b.hidden = false;
        b.caption.english = q.english;
        b.caption.metric = q.metric;
        b.column = q.column;
        b.restoreMask = QLatin1String(mapped.restoreMask);
        b.quantity = q.row.quantity;
        if (b.result) {
            b.id = QStringLiteral("solved");
            b.checkedAs.flowsOnDrop = unknown == GasFlowUnknown::FlowRate;
        } else {
            b.id = QLatin1String(q.row.id);
            if (b.id.endsWith(QLatin1String("Pressure")))
                b.domain = gauge;
            // Sizing a line needs a drop from the upstream pressure to the downstream one;
            // the flow form reads equal pressures as no flow, and any drop as some flow.
            const bool sizing = unknown == GasFlowUnknown::Diameter;
            if (b.id == QLatin1String("upstreamPressure"))
                b.quantity = inRole(b.quantity, sizing ? Quantity::Role::PressureFrom : Quantity::Role::Upstream);
            else if (b.id == QLatin1String("downstreamPressure"))
                b.quantity = inRole(b.quantity, sizing ? Quantity::Role::PressureTo : Quantity::Role::Downstream);
        }
    }
    for (BoxSpec &b : boxes)
        if (b.hidden && b.result)
            b.checkedAs.broadKindBecause = QStringLiteral("a box of the design that no form of the equation fills: "
                                                          "never shown, only emptied");
    const DefaultValue gravity = DefaultValue::number(0.6, QStringLiteral("0.00"));
    boxes[ShortGravityRow] = withDefaults(boxes[ShortGravityRow], gravity, gravity);
    boxes << coveredUnitsPair(CoveredUnitsPairRow);
    return boxes;
}

Formula shortFormula(const ShortFlowForms &forms, GasFlowUnknown unknown)
{
    return [&forms, unknown](const FormulaInputs &in, UnitSystem units) {
        const ShortFlowCase c =
            readShortFlowCase(unknown, forms, [&in](const char *id) { return in[QLatin1String(id)]; }, units);
        return FormulaResults().set(QStringLiteral("solved"), solveShortFlow(unknown, c, forms, units));
    };
}

ReportSpec shortReport(const QString &formId, const QString &title, const QString &reference)
{
    ReportSpec r;
    r.layoutName = QStringLiteral("rpt") + formId.mid(3);
    r.title = title;
    r.reference = reference;
    r.titleWidth = 6750;
    r.resultsTop = 6480;
    r.revisionName = QStringLiteral("Label41");
    r.notesBox = {2160, 11520, 7920, 1260};
    r.referencesBox = {2160, 12960, 7920, 1170};
    return r;
}

} // namespace

BoxSpec &rowOf(CalculatorSpec &spec, int index)
{
    for (BoxSpec &b : spec.boxes)
        if (b.index == index)
            return b;
    Q_ASSERT_X(false, "rowOf", "no such row");
    return spec.boxes.first();
}

CalculatorSpec shortFlowWindow(const ShortFlowForms &forms, GasFlowUnknown unknown, const char *formId,
                               const char *table, const char *title, const QString &reference)
{
    CalculatorSpec s;
    s.formId = QLatin1String(formId);
    s.title = QLatin1String(title);
    s.table = QLatin1String(table);
    s.resultsFrame.caption = QStringLiteral("Results: ");
    s.boxes = shortBoxes(forms, unknown);
    s.inputOrder = {0, 1, 2, 3, 4};
    s.resultBoxes = {ShortSolvedRow};
    s.requiredBoxes = {0, 1, 2, 3, 4, ShortSolvedRow};
    s.formula = shortFormula(forms, unknown);
    s.report = shortReport(s.formId, s.title, reference);
    layOutShortWindow(s);
    placeShortWindow(s);
    return s;
}

void placeShortWindow(CalculatorSpec &s, const ShortDesign &d)
{
    constexpr int left = 120;
    constexpr int width = 5175;
    s.layout = {Placement::header().at(left, d.headerTop, width, 1935),
                Placement::frame(s.inputsFrame.name).at(left, 2040, width, d.inputsHeight),
                Placement::frame(s.resultsFrame.name).at(left, d.resultsTop, width, d.resultsHeight),
                Placement::buttonRow({s.buttons.save, s.buttons.report, s.buttons.calculate})
                    .at(d.buttonsLeft, d.buttonsTop, left + width - d.buttonsLeft, 375)
                    .drawnWidths(d.buttonWidths)};
}

void layOutShortWindow(CalculatorSpec &s, ResultTab result)
{
    // Tab: the header, the inputs in sight, "Calculate", the date, "Report", then the result
    // box before or after the (covered) option pair and "Save".
    const QString solved = QStringLiteral("Text1(%1)").arg(ShortSolvedRow);
    QList<int> shownInputs;
    for (int i = 0; i < 5; ++i)
        if (!rowOf(s, i).hidden)
            shownInputs << i;
    s.tabOrder = QStringList{QStringLiteral("Text5(0)"), QStringLiteral("Text5(1)"), QStringLiteral("RichTextBox1")};
    for (int i : shownInputs)
        s.tabOrder << QStringLiteral("Text1(%1)").arg(i);
    s.tabOrder << s.buttons.calculate << QStringLiteral("Text5(2)");
    if (result == ResultTab::BeforeReport)
        s.tabOrder << solved;
    s.tabOrder << s.buttons.report;
    if (result == ResultTab::AfterReport)
        s.tabOrder << solved;
    s.tabOrder << QStringLiteral("Option1") << QStringLiteral("Option2") << s.buttons.save;
    if (result == ResultTab::Last)
        s.tabOrder << solved;

    // Report: a caption and value pair per input in sight, then the result below "RESULTS OF
    // CALCULATION:". The first pair is numbered 4019 and 4020, the other inputs' captions
    // follow on, then their values, then the result's pair and the frame's items. Each pair
    // prints under its box's own names (Label35 and Field1 onwards, the result sixth).
    ReportSpec &r = s.report;
    r.rows.clear();
    const int inputs = int(shownInputs.size());
    for (int i = 0; i < inputs; ++i) {
        ReportRow row;
        row.box = shownInputs[i];
        row.captionItem = i == 0 ? 4019 : 4020 + i;
        row.valueItem = i == 0 ? 4020 : 4019 + inputs + i;
        row.top = 3960 + 360 * i;
        r.rows << row;
    }
    ReportRow answer;
    answer.box = ShortSolvedRow;
    answer.captionItem = 4019 + 2 * inputs;
    answer.valueItem = 4020 + 2 * inputs;
    answer.top = 7020;
    r.rows << answer;
    for (ReportRow &row : r.rows) {
        const int place = row.box == ShortSolvedRow ? 5 : row.box;
        row.captionName = QStringLiteral("Label%1").arg(35 + place);
        row.valueName = QStringLiteral("Field%1").arg(1 + place);
        row.captionBox = {2160, row.top, 3600, 270};
        row.valueBox = {5760, row.top, 1080, 270};
    }
    r.numberFrameItems(4021 + 2 * inputs);
}

void registerShortWindow(const char *formId, CalculatorSpec (*make)(const char *formId))
{
    CalculatorRegistry::instance().addMade(QLatin1String(formId),
                                           [id = QByteArray(formId), make] { return make(id.constData()); });
}
