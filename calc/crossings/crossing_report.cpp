#include "calc/crossings/crossing_report.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "calc/common/design_factor_pickers.h"
#include "calc/crossings/crossing_results_view.h"
#include "calc/crossings/crossing_window.h"
#include "calc/crossings/highway_crossing_description.h"
#include "framework/program_state.h"

namespace crossings::crossing_report {

namespace {

using report::Item;
using report::ItemKind;

Item item(int n, const char *name, ItemKind kind, const QString &text, QRect box)
{
    const QString itemName = QLatin1String(name);
    return report::textItem(n, itemName, kind, text.isNull() ? itemName : text, box);
}

Item line(int n, const char *name, QLine l) { return report::lineItem(n, QLatin1String(name), l); }

// A caption-and-value line of an input column: the caption item is set from a window
// caption, the value item from a window text.
struct InputLine {
    int captionNo;
    const char *captionName;
    int valueNo;
    const char *valueName;
    QRect captionBox;
    QRect valueBox;
};

const QList<InputLine> &leftBlock()
{
    static const QList<InputLine> lines{
        {16, "Label3", 17, "Field1", at(1170, 2880, 2880), at(4320, 2880, 990)},
        {18, "Label4", 19, "Field2", at(1170, 3240, 2880), at(4320, 3240, 990)},
        {20, "Label5", 21, "Field3", at(1170, 3600, 2880), at(4320, 3600, 990)},
        {22, "Label6", 23, "Field4", at(1170, 3960, 2880), at(4320, 3960, 990)},
        {24, "Label7", 25, "Field5", at(1170, 4320, 2880), at(4320, 4320, 990)},
        {26, "Label8", 27, "Field6", at(1170, 4680, 1260), at(2520, 4680, 3330)},
        {28, "Label9", 30, "Field7", at(1170, 5040, 2880), at(4320, 5040, 990)},
        {29, "Label10", 31, "Field8", at(1170, 5400, 2880), at(4320, 5400, 990)},
        {32, "Label11", 33, "Field9", at(1170, 5760, 2880), at(4320, 5760, 990)},
        {34, "Label12", 35, "Field10", at(1170, 6120, 2880), at(4320, 6120, 990)},
        {36, "Label13", 37, "Field11", at(1170, 6480, 1260), at(2520, 6480, 3330)},
        {41, "Label14", 38, "Field12", at(1170, 6840, 2880), at(4320, 6840, 990)},
        {42, "Label15", 39, "Field13", at(1170, 7200, 2880), at(4320, 7200, 990)},
        {43, "Label16", 40, "Field14", at(1170, 7560, 3690), at(4860, 7560, 990)},
    };
    return lines;
}

const QList<InputLine> &rightBlock()
{
    static const QList<InputLine> lines{
        {46, "Label19", 47, "Field15", at(6390, 2880, 1080), at(7560, 2880, 3690)},
        {48, "Label20", 51, "Field16", at(6390, 3330, 3330), at(10350, 3330, 990)},
        {49, "Label21", 52, "Field17", at(6390, 3690, 3330), at(10350, 3690, 990)},
        {50, "Label22", 53, "Field18", at(6390, 4050, 3330), at(10350, 4050, 990)},
        {54, "Label23", 61, "Field19", at(6390, 4410, 3330), at(10350, 4410, 990)},
        {55, "Label24", 62, "Field20", at(6390, 4770, 3330), at(10350, 4770, 990)},
        {56, "Label25", 63, "Field21", at(6390, 5130, 3330), at(10350, 5130, 990)},
        {57, "Label26", 64, "Field22", at(6390, 5490, 4140), at(10530, 5490, 810)},
        {58, "Label27", 65, "Field23", at(6390, 5850, 4140), at(10530, 5850, 810)},
        {59, "Label28", 66, "Field24", at(6390, 6210, 1530), at(7920, 6210, 2610)},
        {60, "Label29", 67, "Field25", at(6390, 6570, 2070), at(8460, 6570, 2610)},
        {68, "Label30", 69, "Field26", at(6390, 7470, 2160), at(8550, 7470, 2790, 540)},
    };
    return lines;
}

// The stress table's field at a check row (0 to 3) and column (0 to 2).
int tableFieldNo(const Numbers &n, int row, int col) { return n.table + 8 + row * 3 + col; }

} // namespace

Item label(int n, const char *name, QRect box, const QString &text) { return item(n, name, ItemKind::Label, text, box); }
Item field(int n, const char *name, QRect box) { return item(n, name, ItemKind::Field, {}, box); }

report::Layout layout(const QString &name, const Numbers &numbers, const QList<Item> &results, int tableTop,
                      QRect notesBox, const char *revisionName, const QString &revisionText)
{
    report::Layout l;
    l.name = name;
    Item header;
    header.number = 1;
    header.name = QStringLiteral("PageHeader");
    header.kind = ItemKind::Section;
    Item detail = header;
    detail.number = 2;
    detail.name = QStringLiteral("Detail");
    Item footer = header;
    footer.number = numbers.title + 9;
    footer.name = QStringLiteral("PageFooter");
    l.items << header << detail;
    Item outline = label(3, "Report", at(900, 450, 10530, 14310));
    outline.text.clear(); // the page outline: a border, no text
    outline.border = true;
    l.items << outline << line(4, "Line1", {900, 1710, 11430, 1710}) << line(5, "Line2", {900, 1080, 7830, 1080})
            << line(6, "Line3", {7830, 450, 7830, 1710}) << label(7, "lbLocation", at(1170, 1170, 990), QStringLiteral("Location"))
            << label(8, "lblProject", at(1170, 540, 810), QStringLiteral("Project")) << line(9, "Line4", {6210, 1080, 6210, 1710})
            << label(10, "lblDate", at(6300, 1170, 540), QStringLiteral("Date")) << line(11, "Line5", {900, 14310, 11430, 14310})
            << label(12, "Label2", at(990, 14400, 1260), QStringLiteral("Prepared By"))
            << line(13, "Line6", {6570, 14310, 6570, 14760})
            << label(14, "lblApproved", at(6660, 14400, 1710), QStringLiteral("Approved By"));
    for (Item &i : l.items)
        if (i.number >= 7 && i.kind == ItemKind::Label)
            i.bold = true;
    Item image;
    image.number = 15;
    image.name = QStringLiteral("Image1");
    image.kind = ItemKind::Image;
    image.box = at(8010, 540, 3240, 1080);
    l.items << image;
    for (const QList<InputLine> *block : {&leftBlock(), &rightBlock()})
        for (const InputLine &in : *block)
            l.items << label(in.captionNo, in.captionName, in.captionBox) << field(in.valueNo, in.valueName, in.valueBox);
    l.items << label(44, "Label17", at(1170, 2520, 4590), QStringLiteral("PIPE AND OPERATIONAL DATA:"))
            << label(45, "Label18", at(6390, 2520, 3510), QStringLiteral("SITE AND INSTALLATION DATA:"))
            << label(70, "Label31", at(1170, 8100, 4230), QStringLiteral("RESULTS"));
    l.items << results;
    // The stress table, printed as a ruled grid.
    const int columns[] = {8370, 9360, 10260};
    const int widths[] = {990, 900, 1080};
    const int t = numbers.table;
    QList<Item> table{label(t, "Label50", at(7110, tableTop, 1260), QStringLiteral("Stress [psi]")),
                      label(t + 1, "Label51", at(8370, tableTop, 990), QStringLiteral("Calculated")),
                      label(t + 2, "Label52", at(9360, tableTop, 900), QStringLiteral("Allowable")),
                      label(t + 3, "Label53", at(10260, tableTop, 1080), QStringLiteral("PASS/FAIL")),
                      label(t + 4, "Label54", at(7110, tableTop + 270, 1260), QStringLiteral("Hoop")),
                      label(t + 5, "Label55", at(7110, tableTop + 540, 1260), QStringLiteral("Effective")),
                      label(t + 6, "Label56", at(7110, tableTop + 810, 1260), QStringLiteral("Girth Welds")),
                      label(t + 7, "Label57", at(7110, tableTop + 1080, 1260), QStringLiteral("Long. Welds"))};
    table[4].pointSize = 9;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) {
            const QByteArray fieldName = QByteArray("Field") + QByteArray::number(46 + r * 3 + c);
            table << field(tableFieldNo(numbers, r, c), fieldName.constData(),
                           at(columns[c], tableTop + 270 * (r + 1), widths[c]));
        }
    for (Item &i : table)
        i.border = true;
    l.items << table;
    const int n = numbers.title;
    Item title = label(n, "Label58", at(1170, 1890, 7740, 360));
    title.bold = true;
    title.pointSize = 12;
    // The user's name starts clear of the "Prepared By" box (990 to 2250).
    l.items << title << field(n + 1, "ProjectName", at(1170, 810, 6570)) << field(n + 2, "Location", at(1170, 1440, 4950))
            << field(n + 3, "Date", at(6300, 1440, 1440)) << field(n + 4, "Notes", notesBox)
            << field(n + 5, "References", at(1170, 13950, 8910)) << field(n + 6, "UserName", at(2340, 14400, 4140))
            << line(n + 7, "Line7", {9720, 14310, 9720, 14760})
            << label(n + 8, revisionName, at(9810, 14400, 1530), revisionText);
    l.items << footer;
    std::sort(l.items.begin(), l.items.end(), [](const Item &a, const Item &b) { return a.number < b.number; });
    return l;
}

void fill(report::Report &r, const CrossingWindow &w, const Numbers &numbers, const QString &title, const QString &tag,
          const QList<QPair<QString, QString>> &rightTail)
{
    const ProgramState &program = w.program();
    const int n = numbers.title;
    r.setText(n, title);
    r.setPicture(15, program.LogoPath);
    r.setText(n + 1, w.headerBox(0)->text());
    r.setText(n + 2, w.headerBox(1)->text());
    r.setText(n + 3, w.headerBox(2)->text());
    r.setText(n + 4, QStringLiteral("Notes: ") + w.notesText());
    r.setText(n + 5, w.spec().report.reference);
    r.setText(n + 6, program.UserFirstName + QLatin1Char(' ') + program.UserLastName);
    if (program.UnitsSystem == QLatin1String("English"))
        r.setText(numbers.table, QStringLiteral("Stress [psi]"));
    if (program.UnitsSystem == QLatin1String("Metric"))
        r.setText(numbers.table, QStringLiteral("Stress [MPa]"));
    r.setTag(tag);

    // Input columns: window caption and window text, line by line.
    const auto caption = [&w](int row) { return w.caption(row)->text(); };
    const auto text = [&w](int row) { return w.box(row)->text(); };
    const QList<QPair<QString, QString>> left{
        {caption(PressureRow), text(PressureRow)},
        {caption(LocationClassRow), w.list(LocationClassRow)->currentText()},
        {caption(OperatingTemperatureRow), text(OperatingTemperatureRow)},
        {caption(DiameterRow), text(DiameterRow)},
        {caption(WallRow), text(WallRow)},
        {caption(GradeRow), text(GradeRow)},
        {caption(SmysRow), text(SmysRow)},
        {caption(DesignFactorRow), text(DesignFactorRow)},
        {caption(JointFactorRow), text(JointFactorRow)},
        {caption(DeratingFactorRow), text(DeratingFactorRow)},
        {QStringLiteral("Pipe Class:"), w.pickers()->jointFactorList()->currentText()},
        {caption(YoungsModulusRow), text(YoungsModulusRow)},
        {caption(PoissonRow), text(PoissonRow)},
        {caption(ExpansionRow), text(ExpansionRow)},
    };
    for (int i = 0; i < left.size(); ++i) {
        r.setText(leftBlock()[i].captionNo, left[i].first);
        r.setText(leftBlock()[i].valueNo, left[i].second);
    }
    const QList<QPair<QString, QString>> right = QList<QPair<QString, QString>>{
        {QStringLiteral("Soil Type:"), w.list(SoilRow)->currentText()},
        {caption(SoilReactionRow), text(SoilReactionRow)},
        {caption(ResilientModulusRow), text(ResilientModulusRow)},
        {caption(SoilWeightRow), text(SoilWeightRow)},
        {caption(DepthRow), text(DepthRow)},
        {caption(BoredDiameterRow), text(BoredDiameterRow)},
        {caption(InstallationTemperatureRow), text(InstallationTemperatureRow)},
    } + rightTail;
    for (int i = 0; i < right.size() && i < rightBlock().size(); ++i) {
        r.setText(rightBlock()[i].captionNo, right[i].first);
        r.setText(rightBlock()[i].valueNo, right[i].second);
    }

    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col)
            r.setText(tableFieldNo(numbers, row, col), w.grid()->cell(row + 2, col + 2));
}

} // namespace crossings::crossing_report
