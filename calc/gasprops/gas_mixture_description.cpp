#include "calc/gasprops/gas_mixture_description.h"

#include "calc/gasprops/mixture_components.h"

namespace {

struct ArrayNames {
    const char *box;
    const char *caption;
    int firstId;
};

// By MixtureArray. The ids are negative: rows the window fills itself, not from a Text1 box.
const ArrayNames arrayNames[] = {{.box = "Txt", .caption = "Lbl", .firstId = -1000},
                                  {.box = "Txt4", .caption = "Lbl1", .firstId = -900},
                                  {.box = "Txt1", .caption = "Lbl2", .firstId = -800},
                                  {.box = "Txt2", .caption = "Lbl3", .firstId = -700}};
constexpr int firstMethodId = -600;

const ArrayNames &names(MixtureArray array) { return arrayNames[int(array)]; }

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// The base temperatures are typed in °F under Metric too, and their bounds stand in °F.
double sameFahrenheit(double f) { return f; }
constexpr Quantity fahrenheitInEither = convertedBy(quantity::sameIn(Quantity::Kind::Temperature), sameFahrenheit,
                                                    sameFahrenheit, "degrees Fahrenheit in either units system");

QList<MixtureBox> buildBoxes()
{
    // The composition the window opens with (the worked example of the method).
    const char *fractionTexts[] = {"0.8157", "0.0732", "0.0431", "0.0082", "0.0106", "0.0030", "0.0025",
                                   "0.0029", "0",      "0",      "0",      "0",      "0",      "0.0003",
                                   "0.0174", "0",      "0.0031", "0",      "0",      "0",      "0.0198"};
    const char *fractionColumns[] = {"CH4",    "C2H6", "C3H8", "iC4H10", "C4H10", "iC5H12", "C5H12",
                                     "C6H14",  "C7H16", "C8H18", "C9H20", "C10H22", "H2",    "He",
                                     "H2O",    "CO",    "N2",    "O2",    "H2S",    "Argon", "CO2"};
    QList<MixtureBox> boxes;
    for (int i = 0; i < gasprops::ComponentCount; ++i)
        boxes << MixtureBox{.array = MixtureArray::Fraction,
                            .index = i,
                            .caption = fromUtf8(gasprops::FractionCaptions[i]),
                            .openingText = QLatin1String(fractionTexts[i]),
                            .column = QLatin1String(fractionColumns[i]),
                            .restoreMask = QStringLiteral("0.0000")};

    const char *baseTexts[] = {"60", "60", ""};
    const char *baseColumns[] = {"base_temperature_hv", "base_temperature_sg", "base_operating_pressure"};
    for (int i = 0; i < 3; ++i)
        boxes << MixtureBox{.array = MixtureArray::BaseCondition,
                            .index = i,
                            .caption = fromUtf8(gasprops::BaseConditionCaptions[i]),
                            .openingText = QLatin1String(baseTexts[i]),
                            .column = QLatin1String(baseColumns[i]),
                            .restoreMask = QStringLiteral("#,##0.0")};

    const char *wetColumns[] = {"relative_humidity_of_air", "relative_humidity_of_gas", "fraction_of_excess_air"};
    for (int i = 0; i < 3; ++i)
        boxes << MixtureBox{.array = MixtureArray::WetData,
                            .index = i,
                            .caption = fromUtf8(gasprops::WetDataCaptions[i]),
                            .openingText = QString(),
                            .column = QLatin1String(wetColumns[i]),
                            .restoreMask = QStringLiteral("0.00")};

    struct Result {
        const char *caption;
        const char *column;
        const char *restoreMask;
        const char *shownMask;
    };
    const Result results[] = {
        {.caption = "Molar Mass", .column = "molar_mass", .restoreMask = "#,##0.000", .shownMask = "##,###.000"},
        {.caption = "Molar Mass Ratio", .column = "molar_mass_ratio", .restoreMask = "#,##0.00000", .shownMask = "0.00000"},
        {.caption = "Relative Density", .column = "relative_density", .restoreMask = "0.00000", .shownMask = "0.00000"},
        {.caption = "Compressibility Factor", .column = "compressibility_factor", .restoreMask = "0.00000",
         .shownMask = "0.00000"},
        {.caption = "Gross Heating Value [Btu/lb]", .column = "gross_hv", .restoreMask = "#,##0.00", .shownMask = "###,###.00"},
        {.caption = "Gross Heating Value-Ideal [Btu/scf]", .column = "gross_hv_ideal", .restoreMask = "#,##0.00",
         .shownMask = "###,###.00"},
        {.caption = "Gross Heating Value-Real [Btu/scf]", .column = "gross_hv_real", .restoreMask = "#,##0.00",
         .shownMask = "###,###.00"},
    };
    for (int i = 0; i < 7; ++i)
        boxes << MixtureBox{.array = MixtureArray::Result,
                            .index = i,
                            .caption = QLatin1String(results[i].caption),
                            .openingText = QString(),
                            .column = QLatin1String(results[i].column),
                            .restoreMask = QLatin1String(results[i].restoreMask),
                            .resultMask = QLatin1String(results[i].shownMask)};
    return boxes;
}

// The frame each array stands in.
QString frameOf(MixtureArray array)
{
    switch (array) {
    case MixtureArray::Fraction: return QStringLiteral("Frame1");
    case MixtureArray::BaseCondition: return QStringLiteral("Frame6");
    case MixtureArray::WetData: return QStringLiteral("Frame4");
    case MixtureArray::Result: return QStringLiteral("Frame5");
    }
    return {};
}

// What a box measures. The window works in °F, psia and fractions whatever the units
// system, so no row converts. The method checks these domains itself: a box it finds
// empty is its own message, before any domain.
Quantity quantityOf(MixtureArray array, int index)
{
    using K = Quantity::Kind;
    switch (array) {
    case MixtureArray::Fraction: return quantity::moleFraction;
    case MixtureArray::BaseCondition:
        return index < 2 ? fahrenheitInEither : quantity::sameIn(K::AbsolutePressure);
    case MixtureArray::WetData:
        // Relative humidities are fractions from 0 to 1; the excess air a fraction of the
        // air the combustion needs, 0 or more.
        return index < 2 ? quantity::moleFraction : quantity::coefficient;
    case MixtureArray::Result:
        // The molar mass; its ratio to air's and the real relative density, both the gas's
        // gravity against air; Z; then the heating values, per lb and per scf in both units systems.
        switch (index) {
        case 0: return quantity::molarMass;
        case 1:
        case 2: return quantity::gasGravity;
        case 3: return quantity::compressibility;
        default: return quantity::heatingValue;
        }
    }
    return {};
}

// The window's rows in the order of table `aga`: fractions and base conditions, the method
// boxes, the wet data, the results. Ids are the box ids the report rows use.
QList<BoxSpec> rows()
{
    QList<BoxSpec> list;
    for (const MixtureBox &m : mixtureBoxes()) {
        if (m.array == MixtureArray::WetData && m.index == 0) {
            for (int k = 0; k < MethodCount; ++k) {
                BoxSpec check = makeBox(methodId(k), methodCaption(k), methodCaption(k), methodColumn(k), {},
                                        ColumnKind::Integer);
                check.rowKind = RowKind::CheckBox;
                check.control = QStringLiteral("Check%1").arg(k + 1);
                check.captionControl = QStringLiteral("LblCheck%1").arg(k + 1);
                check.frame = QStringLiteral("Frame3");
                check.id = methodColumn(k);
                const DefaultValue opening = DefaultValue::number(k == 0 ? 1 : 0, {}); // dry analysis
                check.defaults.english = check.defaults.metric = opening;
                list << check;
            }
        }
        BoxSpec b = makeBox(m.id(), m.caption, m.caption, m.column, m.restoreMask);
        b.id = m.column;
        b.control = mixtureBoxName(m.array, m.index);
        b.captionControl = mixtureCaptionName(m.array, m.index);
        b.frame = frameOf(m.array);
        b.result = m.array == MixtureArray::Result;
        b.mask.english = b.mask.metric = m.resultMask;
        b.quantity = quantityOf(m.array, m.index);
        // The base temperatures are in °F in both units systems.
        if (m.array == MixtureArray::BaseCondition && m.index < 2)
            b.domain = Domain::above(-UnitFactors::RankineOffset, -UnitFactors::RankineOffset);
        if (m.array == MixtureArray::WetData && m.index == 2)
            b.checkedAs.broadKindBecause = QStringLiteral("the excess air is a share of the air the combustion needs, "
                                                          "0 or more: a burner may take twice what it needs");
        // Only the fractions select their text on taking the focus.
        b.selectsAll = m.array == MixtureArray::Fraction;
        b.width = m.array == MixtureArray::Fraction ? 80 : 110;
        // Twenty-one components in two columns of the fractions frame: the window's height.
        b.rowColumn = m.array == MixtureArray::Fraction && m.index > 10 ? 1 : 0;
        if (!m.openingText.isEmpty())
            b.defaults.english = b.defaults.metric = DefaultValue::literal(m.openingText);
        list << b;
    }
    return list;
}

constexpr int rowTop(int row) { return 3960 + (row - 1) * 360; }

ReportRow row(int id, int captionItem, int valueItem, QRect captionBox, QRect valueBox)
{
    ReportRow r;
    r.box = id;
    r.captionItem = captionItem;
    r.valueItem = valueItem;
    r.top = captionBox.top();
    r.captionBox = captionBox;
    r.valueBox = valueBox;
    return r;
}

// rptAGA: fractions 0 to 14 down the left, 15 to 20, the base conditions, the methods and
// the wet data down the right, the results in one column below.
QList<ReportRow> reportRows()
{
    // Item numbers of the caption and value of fractions 0 to 20, as the layout numbers them.
    const int fractionItems[][2] = {{4019, 4020}, {4021, 4025}, {4022, 4026}, {4023, 4027}, {4024, 4028},
                                    {4029, 4031}, {4030, 4032}, {4033, 4035}, {4034, 4036}, {4037, 4038},
                                    {4039, 4045}, {4040, 4046}, {4041, 4047}, {4042, 4048}, {4043, 4049},
                                    {4044, 4055}, {4050, 4056}, {4051, 4057}, {4052, 4058}, {4053, 4059},
                                    {4054, 4060}};
    QList<ReportRow> rows;
    for (int i = 0; i < gasprops::ComponentCount; ++i) {
        const bool left = i < 15;
        const int top = rowTop(left ? i + 1 : i - 14);
        const int id = mixtureBoxId(MixtureArray::Fraction, i);
        rows << (left ? row(id, fractionItems[i][0], fractionItems[i][1], {2160, top, 2790, 270}, {4950, top, 1080, 270})
                      : row(id, fractionItems[i][0], fractionItems[i][1], {6390, top, 3330, 270}, {9720, top, 990, 270}));
    }
    for (int i = 0; i < 3; ++i) {
        const int top = rowTop(7 + i);
        const int id = mixtureBoxId(MixtureArray::BaseCondition, i);
        rows << (i < 2 ? row(id, 4061 + i, 4064 + i, {6390, top, 4050, 270}, {10440, top, 450, 270})
                       : row(id, 4061 + i, 4064 + i, {6390, top, 3330, 270}, {9720, top, 990, 270}));
    }
    for (int m = 0; m < MethodCount; ++m) {
        const int top = rowTop(10 + m);
        ReportRow r = row(methodId(m), 4067 + 2 * m, 4068 + 2 * m, {6390, top, 3690, 270}, {10080, top, 990, 270});
        r.valueIsLabel = true; // "Yes" or "No"
        rows << r;
    }
    for (int i = 0; i < 3; ++i) {
        const int top = rowTop(13 + i);
        rows << row(mixtureBoxId(MixtureArray::WetData, i), 4073 + i, 4076 + i,
                    {6390, top, 3330, 270}, {9720, top, 990, 270});
    }
    for (int i = 0; i < 7; ++i) {
        const int top = 10080 + i * 360;
        rows << row(mixtureBoxId(MixtureArray::Result, i), 4079 + i, 4086 + i,
                    {2160, top, 3600, 270}, {5760, top, 1080, 270});
    }
    // Names follow the layout: captions Label35 on, values Field1 on, the method
    // answers being labels of their own (Label60, Label62, Label64).
    int labelNo = 35, fieldNo = 1;
    for (ReportRow &r : rows) {
        r.captionName = QStringLiteral("Label%1").arg(labelNo++);
        r.valueName = r.valueIsLabel ? QStringLiteral("Label%1").arg(labelNo++) : QStringLiteral("Field%1").arg(fieldNo++);
    }
    return rows;
}

CalculatorSpec buildSpec()
{
    CalculatorSpec s;
    s.formId = QStringLiteral("frmAGA");
    s.title = QStringLiteral("Natural Gas Mixture Properties - AGA-8 & API MPMS 14.5 & GPA 2172-96");
    s.opening.topTwips = 0;
    s.table = QStringLiteral("aga");
    s.alwaysEnglishStore = true; // the loader still reads the store of the units system
    s.header.selectsAll = false;  // only the fraction boxes select their text on taking the focus
    s.boxes = rows();
    for (const BoxSpec &b : s.boxes)
        if (b.result)
            s.resultBoxes << b.index;
    s.inputsFrame.caption = QStringLiteral("Mole Fraction: ");
    s.frames = {{QStringLiteral("Frame6"), QStringLiteral("Conditions: "), FrameSpec::Place::Inputs},
                {QStringLiteral("Frame2"), QString(), FrameSpec::Place::Side},
                {QStringLiteral("Frame3"), QStringLiteral("Select Method: "), FrameSpec::Place::Side},
                {QStringLiteral("Frame4"), QStringLiteral("Data for Wet Analysis"), FrameSpec::Place::Side}};
    s.resultsFrame.caption = QStringLiteral("Results: ");
    // The header, the fractions and the base conditions at the left; the method, the wet
    // data, the results and the buttons at the right. The units pair, which cannot be
    // changed, shares the header's corner in the design: it stands under the header.
    s.layout = {Placement::header().at(120, 0, 6015, 1455),
                Placement::frame(QStringLiteral("Frame2")).at(120, 0, 4695, 735),
                Placement::frame(QStringLiteral("Frame1")).at(120, 1440, 6015, 4215),
                Placement::frame(QStringLiteral("Frame6")).at(120, 5640, 6015, 1335),
                Placement::frame(QStringLiteral("Frame3")).at(6240, 0, 3855, 1455),
                Placement::frame(QStringLiteral("Frame4")).at(6240, 1560, 3855, 1335),
                Placement::frame(QStringLiteral("Frame5")).at(6240, 3000, 3855, 2895),
                Placement::buttonRow({QStringLiteral("Command4"), QStringLiteral("Command3"), QStringLiteral("Command2"),
                                      QStringLiteral("Command1")})
                    .at(6240, 6120, 3855, 375)};
    // "&Clear" empties the fractions, puts the base conditions back as the method gives
    // them, checks the dry analysis alone and leaves the caret in the first fraction.
    {
        Reaction clear = Reaction::clear(QStringLiteral("Command2"), QStringLiteral("&Clear"), {},
                                         {methodId(0), methodId(1), methodId(2)},
                                         mixtureBoxId(MixtureArray::Fraction, 0));
        for (int i = 0; i < gasprops::ComponentCount; ++i)
            clear.rows << mixtureBoxId(MixtureArray::Fraction, i);
        clear.putsBack = {{mixtureBoxId(MixtureArray::BaseCondition, 0), QStringLiteral("60")},
                          {mixtureBoxId(MixtureArray::BaseCondition, 1), QStringLiteral("60")},
                          {mixtureBoxId(MixtureArray::BaseCondition, 2), QStringLiteral("14.96")}};
        s.reactions << clear;
    }
    s.resultsFrame.name = QStringLiteral("Frame5");
    s.buttons.calculate = QStringLiteral("Command1");
    s.buttons.report = QStringLiteral("Command3");
    s.buttons.save = QStringLiteral("Command4");

    ReportSpec &r = s.report;
    r.layoutName = QStringLiteral("rptAGA");
    r.title = s.title;
    r.reference = QStringLiteral("Reference: AGA-8 & API MPMS 14.5 & GPA 2172-96");
    r.sectionCaption = QStringLiteral("OPERATIONAL DATA:");
    r.resultsTop = 9540;
    r.titleWidth = 9270; // the long title runs to the page frame
    r.titlePointSize = 11;
    r.projectNameItem = 4093;
    r.locationItem = 4094;
    r.dateItem = 4095;
    r.userNameItem = 4096;
    r.notesItem = 4097;
    r.referencesItem = 4098;
    r.line7Item = 4099;
    r.revisionItem = 4100;
    r.revisionName = QStringLiteral("Label75");
    r.notesBox = {2160, 12780, 8820, 630};
    r.referencesBox = {2160, 13590, 8820, 630};
    r.rows = reportRows();
    return s;
}

} // namespace

int mixtureBoxId(MixtureArray array, int index) { return names(array).firstId + index; }

int MixtureBox::id() const { return mixtureBoxId(array, index); }

int mixtureBoxIndex(MixtureArray array, int index)
{
    const QList<MixtureBox> &boxes = mixtureBoxes();
    for (int i = 0; i < boxes.size(); ++i)
        if (boxes[i].array == array && boxes[i].index == index)
            return i;
    return -1;
}

QString mixtureBoxName(MixtureArray array, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(names(array).box)).arg(index);
}

QString mixtureCaptionName(MixtureArray array, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(names(array).caption)).arg(index);
}

const QList<MixtureBox> &mixtureBoxes()
{
    static const QList<MixtureBox> boxes = buildBoxes();
    return boxes;
}

QString methodCaption(int method)
{
    static const char *captions[] = {"Dry Analysis", "Saturated Analysis - Custody Transfer",
                                     "Wet Analysis - Custody Transfer"};
    return QLatin1String(captions[method]);
}

QString methodColumn(int method) { return QStringLiteral("check_%1").arg(method + 1); }

int methodId(int method) { return firstMethodId + method; }

const CalculatorSpec &gasMixtureSpec()
{
    static const CalculatorSpec spec = buildSpec();
    return spec;
}
