#include "calc/gasflow/gasflow_short_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <algorithm>
#include <list>

#include "calc/gasflow/gasflow_descriptions.h"
#include "framework/registry.h"

namespace {

// What a visible row holds: its formula row (id and quantity), stored column, captions and
// physical domain beyond its quantity's own.
struct QuantityRow {
    ShortFlowRow row;
    QString column;
    QString english;
    QString metric;
    std::optional<Domain> domain;
};

// A gauge pressure above -14.73 psig, unless the equation names its own pressure domain;
// flows not below zero, diameters, gravities and lengths above zero as their quantities say.
QuantityRow lineRow(const ShortWindowFamily &family, LineQuantity q)
{
    namespace U = UnitFactors;
    const Domain pressure = family.pressureDomain.value_or(
        Domain::above(-U::AtmosphericPsia, -U::AtmosphericPsia * U::KpaPerPsi));
    const QString unit = QStringLiteral(" [") + family.englishPressureUnit + QLatin1Char(']');
    const ShortFlowRow row = shortLineRow(q, *family.forms);
    switch (q) {
    case LineQuantity::UpstreamPressure:
        return {row, lineColumn(q), "Upstream pressure" + unit, "Upstream pressure [kPa]", pressure};
    case LineQuantity::DownstreamPressure:
        return {row, lineColumn(q), "Downstream pressure" + unit, "Downstream pressure [kPa]", pressure};
    case LineQuantity::FlowRate:
        // Two blanks after "rate", one before the superscript three.
        return {row, lineColumn(q), "Flow rate [MCFH]", QStringLiteral("Flow rate  [Sm ") + cubed() + QStringLiteral("/h]"),
                std::nullopt};
    case LineQuantity::Diameter:
        return {row, lineColumn(q), "Internal pipe diameter [inches]", "Internal pipe diameter [mm]", std::nullopt};
    }
    return {};
}

QuantityRow gravityRow()
{
    return {shortGravityRow(), "gas_specific_gravity", "Gas specific gravity", "Gas specific gravity", std::nullopt};
}
QuantityRow lengthRow(const ShortWindowFamily &family)
{
    return {shortLengthRow(), "length_of_vuzarizo", "Length of vuzarizo [feet]", "Length of vuzarizo [m]",
            family.lengthDomain};
}

// The one box-to-column map of the layout: which quantity each visible box holds and the
// mask a restore writes it with. The masks go with the box, not the quantity: a known
// diameter in Text1(2) comes back with one decimal, the solved one with two.
struct MappedBox {
    int index;
    QuantityRow row;
    const char *restoreMask;
};

std::array<MappedBox, 6> boxMap(const ShortWindowFamily &family, GasFlowUnknown unknown)
{
    const auto known = knownLineQuantities(unknown);
    return {{{0, lineRow(family, known[0]), "#,##0.0"},
             {1, lineRow(family, known[1]), "#,##0.0"},
             {2, lineRow(family, known[2]), "#,##0.0"},
             {3, gravityRow(), "#,##0.00"},
             {4, lengthRow(family), "#,##0.0"},
             {12, lineRow(family, solvedLineQuantity(unknown)), "0.00"}}};
}

QList<BoxSpec> shortBoxes(const ShortWindowFamily &family, const ShortWindowMember &m)
{
    QList<BoxSpec> boxes;
    for (int i = 0; i < 15; ++i) {
        BoxSpec b;
        b.index = i;
        b.result = i >= 12;
        b.id = QStringLiteral("unused%1").arg(i);
        b.hidden = true; // never shown, read or stored; only emptied
        boxes << b;
    }
    for (const MappedBox &mapped : boxMap(family, m.unknown)) {
        const QuantityRow &q = mapped.row;
        BoxSpec &b = boxes[mapped.index];
        b.hidden = false;
        b.englishCaption = q.english;
        b.metricCaption = q.metric;
        b.column = q.column;
        b.restoreMask = QLatin1String(mapped.restoreMask);
        b.quantity = q.row.quantity;
        if (b.result) {
            b.id = QStringLiteral("solved");
            b.readOnly = m.resultReadOnly;
            b.resultMaskEnglish = QLatin1String(m.resultMaskEnglish);
            b.resultMaskMetric = QLatin1String(m.resultMaskMetric);
        } else {
            b.id = QLatin1String(q.row.id);
            if (q.domain)
                b.domain = *q.domain;
        }
    }
    const DefaultValue gravity = DefaultValue::number(0.6, QStringLiteral("0.00"));
    boxes[3] = withDefaults(boxes[3], gravity, gravity);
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

// Six caption and value pairs (five without the gravity): the inputs, then the result below
// "RESULTS OF CALCULATION:".
ReportSpec shortReport(const ShortWindowFamily &family, const ShortWindowMember &m)
{
    ReportSpec r;
    r.layoutName = QStringLiteral("rpt") + QLatin1String(m.formId).mid(3);
    r.title = QLatin1String(m.title);
    r.reference = m.reference ? QString::fromUtf8(m.reference) : family.reference;
    r.titleWidth = 6750;
    r.titlePointSize = family.reportTitlePointSize;
    r.resultsTop = 6480;
    r.projectNameItem = 4031;
    r.locationItem = 4032;
    r.dateItem = 4033;
    r.notesItem = 4034;
    r.referencesItem = 4035;
    r.userNameItem = 4036;
    r.line7Item = 4037;
    r.revisionItem = 4038;
    r.revisionName = QStringLiteral("Label41");
    r.notesBox = m.notesBox;
    r.referencesBox = m.referencesBox;
    r.projectNameBox.setWidth(m.projectNameWidth);
    r.line7Bottom = m.line7Bottom;
    // Each pair: the box, its caption and value items, and its place on the page (Label35
    // and Field1 onwards). Without the gravity, five pairs: the length on the fourth line and
    // the items after it numbered two places earlier.
    struct Pair {
        int box, captionItem, valueItem, place;
    };
    static const Pair six[] = {{0, 4019, 4020, 0}, {1, 4021, 4025, 1}, {2, 4022, 4026, 2},
                               {3, 4023, 4027, 3}, {4, 4024, 4028, 4}, {12, 4029, 4030, 5}};
    static const Pair five[] = {
        {0, 4019, 4020, 0}, {1, 4021, 4024, 1}, {2, 4022, 4025, 2}, {4, 4023, 4026, 4}, {12, 4027, 4028, 5}};
    const std::span<const Pair> pairs = m.gravityShown ? std::span<const Pair>(six) : std::span<const Pair>(five);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const Pair &p = pairs[i];
        ReportRow row;
        row.box = p.box;
        row.captionItem = p.captionItem;
        row.valueItem = p.valueItem;
        row.top = p.box == 12 ? 7020 : 3960 + 360 * static_cast<int>(i);
        row.captionName = QStringLiteral("Label%1").arg(35 + p.place);
        row.valueName = QStringLiteral("Field%1").arg(1 + p.place);
        row.captionBox = {2160, row.top, 3600, 270};
        row.valueBox = {5760, row.top, 1080, 270};
        r.rows << row;
    }
    if (!m.gravityShown)
        for (int *item : {&r.projectNameItem, &r.locationItem, &r.dateItem, &r.notesItem, &r.referencesItem,
                          &r.userNameItem, &r.line7Item, &r.revisionItem})
            *item -= 2;
    return r;
}

} // namespace

ShortWindowDescription makeShortWindowDescription(const ShortWindowFamily &family, const ShortWindowMember &m)
{
    ShortWindowDescription d;
    d.resultLastInTabOrder = m.resultLastInTabOrder;
    d.resultBeforeReport = m.resultBeforeReport;
    d.gravityShown = m.gravityShown;
    GasFlowVariant &v = d.variant;
    v.unknown = m.unknown;
    v.optionPairShown = family.optionPairShown;
    v.materialList = false;
    CalculatorSpec &s = v.spec;
    s.formId = QLatin1String(m.formId);
    s.title = QLatin1String(m.title);
    s.revisionSuffix = family.revisionSuffix;
    s.table = QLatin1String(m.table);
    s.resultsFrameCaption = m.resultsFrameCaption ? QString::fromUtf8(m.resultsFrameCaption) : QStringLiteral("Results: ");
    s.boxes = shortBoxes(family, m);
    s.inputOrder = {0, 1, 2, 3, 4};
    s.resultBoxes = {12};
    s.requiredBoxes = {0, 1, 2, 3, 4, 12};
    s.formula = shortFormula(*family.forms, m.unknown);
    s.report = shortReport(family, m);
    return d;
}

GasFlowShortWindow::GasFlowShortWindow(const ShortWindowDescription &d, ProgramState &program, QWidget *parent)
    : GasFlowWindow(d.variant, program, parent)
{
    // Tab: the header, the inputs, "Calculate", the date, "Report", then the result box
    // before or after the option pair and "Save". A covered pair is never reached.
    QList<QWidget *> order{headerBox(0), headerBox(1), notesBox()};
    for (int i = 0; i < 5; ++i)
        if (i != 3 || d.gravityShown)
            order << box(i);
    order << calculateButton() << headerBox(2);
    if (d.resultBeforeReport)
        order << box(12);
    order << reportButton();
    if (!d.resultLastInTabOrder && !d.resultBeforeReport)
        order << box(12);
    order << englishOption() << metricOption() << saveButton();
    if (d.resultLastInTabOrder)
        order << box(12);
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    // Of a shown pair only the selected option takes its place in the tab order; the
    // arrow keys move the selection from there.
    const auto selectedTakesTab = [this] {
        for (QRadioButton *option : {englishOption(), metricOption()})
            option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    };
    if (!d.gravityShown) {
        // The gravity keeps its value for Save and the report of the description, out of
        // sight and out of reach; the length closes up in its place.
        box(3)->hide();
        caption(3)->hide();
        box(3)->setFocusPolicy(Qt::NoFocus);
    }
    connect(englishOption(), &QRadioButton::toggled, this, selectedTakesTab);
    connect(metricOption(), &QRadioButton::toggled, this, selectedTakesTab);
    selectedTakesTab();
}

void registerShortWindows(const ShortWindowFamily &family, std::span<const ShortWindowMember> members)
{
    // The registry and the windows refer to the descriptions for the whole run.
    static std::list<ShortWindowDescription> descriptions;
    for (const ShortWindowMember &m : members) {
        const ShortWindowDescription &d = descriptions.emplace_back(makeShortWindowDescription(family, m));
        CalculatorRegistry::instance().add(
            {&d.variant.spec, [&d](ProgramState &program) { return new GasFlowShortWindow(d, program); }});
    }
}
