#include "calc/hdd/hdd_stress_report.h"

#include <QLineEdit>

#include "calc/hdd/hdd_description.h"
#include "calc/hdd/hdd_stress_view.h"
#include "framework/calculator_window.h"
#include "framework/program_state.h"
#include "framework/results_grid.h"
#include "framework/window_component.h"

using report::Item;
using report::ItemKind;

namespace {

Item item(int n, const QString &name, ItemKind kind, const QString &text, QRect box, double points = 10)
{
    Item i = report::textItem(n, name, kind, text, box);
    i.pointSize = points;
    return i;
}

constexpr int kFirstCell = 4023;
int cellItem(int grid, int row, int col) { return kFirstCell + 24 * grid + 4 * (row - 1) + (col - 1); }

} // namespace

QString HddStressReportTitle() { return QStringLiteral("HDD - Installation Stress Analysis"); }

report::Layout HddStressLayout()
{
    report::Layout l;
    l.name = QStringLiteral("rptHDDStressAnalysis");
    l.detailHeight = 15120;
    l.footerHeight = 360;
    l.items << item(4001, QStringLiteral("PageHeader"), ItemKind::Section, {}, {})
            << item(4002, QStringLiteral("Detail"), ItemKind::Section, {}, {})
            << item(4003, QStringLiteral("Report"), ItemKind::Label, {}, {900, 450, 10530, 14310})
            << report::lineItem(4004, QStringLiteral("Line1"), {900, 1710, 11430, 1710})
            << report::lineItem(4005, QStringLiteral("Line2"), {900, 1080, 7830, 1080})
            << report::lineItem(4006, QStringLiteral("Line3"), {7830, 450, 7830, 1710})
            << item(4007, QStringLiteral("lbLocation"), ItemKind::Label, QStringLiteral("Location"), {1170, 1170, 990, 270}, 8)
            << item(4008, QStringLiteral("lblProject"), ItemKind::Label, QStringLiteral("Project"), {1170, 540, 810, 270}, 8)
            << report::lineItem(4009, QStringLiteral("Line4"), {6210, 1080, 6210, 1710})
            << item(4010, QStringLiteral("lblDate"), ItemKind::Label, QStringLiteral("Date"), {6300, 1170, 540, 270}, 8)
            << report::lineItem(4011, QStringLiteral("Line5"), {900, 14310, 11430, 14310})
            << item(4012, QStringLiteral("Label2"), ItemKind::Label, QStringLiteral("Prepared By"), {990, 14400, 1260, 270}, 8)
            << report::lineItem(4013, QStringLiteral("Line6"), {6570, 14310, 6570, 14760})
            << item(4014, QStringLiteral("lblApproved"), ItemKind::Label, QStringLiteral("Approved By"),
                    {6660, 14400, 1710, 270}, 8)
            << item(4015, QStringLiteral("Image1"), ItemKind::Image, {}, {8010, 540, 3240, 1080});
    Item title = item(4016, QStringLiteral("LabelTitle"), ItemKind::Label, QStringLiteral("LabelTitle"),
                      {1440, 2520, 9090, 360}, 14.5);
    title.bold = true;
    l.items << title
            << item(4017, QStringLiteral("ProjectName"), ItemKind::Field, QStringLiteral("ProjectName"), {1170, 810, 6570, 270})
            << item(4018, QStringLiteral("Location"), ItemKind::Field, QStringLiteral("Location"), {1170, 1440, 4950, 270})
            << item(4019, QStringLiteral("Date"), ItemKind::Field, QStringLiteral("Date"), {6300, 1440, 1440, 270})
            << item(4020, QStringLiteral("Notes"), ItemKind::Field, QStringLiteral("Notes"), {1440, 10980, 7920, 1260})
            << item(4021, QStringLiteral("References"), ItemKind::Field, QStringLiteral("References"), {1440, 13320, 9090, 630})
            // The user's name starts clear of the "Prepared By" box (990 to 2250), which the
            // designed name box at 2070 overlaps: the caption keeps its line at its size.
            << item(4022, QStringLiteral("UserName"), ItemKind::Field, QStringLiteral("UserName"), {2340, 14400, 4140, 270});
    // Five tables down the page, one per point: a heading row of 270 twips, then five rows
    // of 180, the columns at fixed places.
    const int tops[] = {3690, 5040, 6390, 7740, 9090};
    const int lefts[] = {1440, 5760, 7740, 9450};
    const int widths[] = {4320, 1980, 1710, 1710};
    for (int k = 0; k < 5; ++k) {
        for (int r = 1; r <= 6; ++r) {
            const int top = tops[k] + (r == 1 ? 0 : 270 + 180 * (r - 2));
            for (int c = 1; c <= 4; ++c) {
                const int n = cellItem(k, r, c);
                const QString name = QStringLiteral("Label%1").arg(n - 4020);
                Item cell = item(n, name, ItemKind::Label, name, {lefts[c - 1], top, widths[c - 1], r == 1 ? 270 : 180},
                                 r == 1 ? 9 : 8.5);
                cell.bold = r == 1 && c == 1;
                l.items << cell;
            }
        }
    }
    l.items << report::lineItem(4143, QStringLiteral("Line7"), {9720, 14310, 9720, 14760})
            << item(4144, QStringLiteral("Label123"), ItemKind::Label, QStringLiteral("Revision: 10.0.0"),
                    {9810, 14400, 1530, 270})
            << item(4145, QStringLiteral("PageFooter"), ItemKind::Section, {}, {});
    return l;
}

report::Report FillHddStressReport(const CalculatorWindow &w)
{
    report::Report r(HddStressLayout());
    r.setTag(QStringLiteral("Vuzarizo Plexor - HDD Installation Stress Analysis"));
    r.setText(4016, HddStressReportTitle());
    r.setPicture(4015, w.program().LogoPath);
    r.setText(4017, w.headerBox(0)->text());
    r.setText(4018, w.headerBox(1)->text());
    r.setText(4019, w.headerBox(2)->text());
    r.setText(4020, QStringLiteral("Notes: ") + w.notesText());
    r.setText(4021, hddSpec().report.reference); // the pull force report's reference line
    r.setText(4022, w.program().UserFirstName + QLatin1Char(' ') + w.program().UserLastName);
    const HddStressView *stress = componentOf<HddStressView>(w);
    for (int k = 0; stress && k < 5; ++k)
        for (int row = 1; row <= 6; ++row)
            for (int col = 1; col <= 4; ++col)
                r.setText(cellItem(k, row, col), stress->grid(k)->cell(row, col));
    return r;
}
