#include "framework/calculator_report.h"

#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>

#include "framework/calculator_window.h"
#include "framework/window_component.h"
#include "framework/window_host.h"
#include "platform/desktop.h"
#include "platform/report/report_window.h"
#include "framework/program_state.h"

using report::Item;
using report::ItemKind;

namespace {

Item label(int n, const QString &name, const QString &text, QRect box, bool bold = false)
{
    Item i = report::textItem(n, name, ItemKind::Label, text, box);
    i.bold = bold;
    return i;
}

Item field(int n, const QString &name, QRect box) { return report::textItem(n, name, ItemKind::Field, name, box); }

Item line(int n, const QString &name, QLine l) { return report::lineItem(n, name, l); }

const QRect kPreparedByBox{990, 14400, 1260, 270};

// The user's name starts clear of the "Prepared By" caption's box, which the designed name
// box overlaps: a name printed from the designed edge runs into the caption.
QRect clearOfPreparedBy(QRect userName)
{
    userName.setLeft(qMax(userName.left(), kPreparedByBox.right() + 1 + 90));
    return userName;
}

QImage blankPicture()
{
    QImage blank(1, 1, QImage::Format_RGB32);
    blank.fill(Qt::white);
    return blank;
}

QHash<QString, QPointer<report::ReportWindow>> &reportWindows()
{
    static QHash<QString, QPointer<report::ReportWindow>> windows;
    return windows;
}

} // namespace

report::Layout CalculatorLayout(const ReportSpec &s)
{
    report::Layout l;
    l.name = s.layoutName;
    Item header;
    header.number = 4001;
    header.name = QStringLiteral("PageHeader");
    header.kind = ItemKind::Section;
    Item detail = header;
    detail.number = 4002;
    detail.name = QStringLiteral("Detail");
    l.items << header << detail;
    l.items << label(4003, QStringLiteral("Report"), QString(), {900, 450, 10530, 14310})
            << line(4004, QStringLiteral("Line1"), {900, 1710, 11430, 1710})
            << line(4005, QStringLiteral("Line2"), {900, 1080, 7830, 1080})
            << line(4006, QStringLiteral("Line3"), {7830, 450, 7830, 1710})
            << label(4007, QStringLiteral("lbLocation"), QStringLiteral("Location"), {1170, 1170, 990, 270}, true)
            << label(4008, QStringLiteral("lblProject"), QStringLiteral("Project"), {1170, 540, 810, 270}, true)
            << line(4009, QStringLiteral("Line4"), {6210, 1080, 6210, 1710})
            << label(4010, QStringLiteral("lblDate"), QStringLiteral("Date"), {6300, 1170, 540, 270}, true)
            << line(4011, QStringLiteral("Line5"), {900, 14310, 11430, 14310})
            << label(4012, QStringLiteral("Label2"), s.preparedByCaption, kPreparedByBox, true)
            << line(4013, QStringLiteral("Line6"), {6570, 14310, 6570, 14760});
    l.items << label(s.approvedItem, QStringLiteral("lblApproved"), QStringLiteral("Approved By"), {6660, 14400, 1710, 270}, true);
    Item image;
    image.number = s.imageItem;
    image.name = QStringLiteral("Image1");
    image.kind = ItemKind::Image;
    image.box = {8010, 540, 3240, 1080};
    l.items << image;
    const auto placed = [](const QRect &own, const QRect &common) { return own.isNull() ? common : own; };
    l.items << label(s.sectionItem, QStringLiteral("Label18"), s.sectionCaption,
                     placed(s.sectionBox, {2160, 3420, 3600, 270}), true);
    Item title = label(s.titleItem, QStringLiteral("LabelTitle"), QStringLiteral("Label1"),
                       placed(s.titleBox, {2160, 2340, s.titleWidth, 360}), true);
    title.pointSize = s.titlePointSize;
    l.items << title;
    l.items << label(s.resultsItem, QStringLiteral("Label34"), s.resultsCaption,
                     placed(s.resultsBox, {2160, s.resultsTop, 3600, 270}), true);
    l.items << field(s.projectNameItem, QStringLiteral("ProjectName"), s.projectNameBox)
            << field(s.locationItem, QStringLiteral("Location"), {1170, 1440, 4950, 270})
            << field(s.dateItem, QStringLiteral("Date"), {6300, 1440, 1440, 270})
            << field(s.notesItem, QStringLiteral("Notes"), s.notesBox)
            << field(s.referencesItem, QStringLiteral("References"), s.referencesBox)
            << field(s.userNameItem, QStringLiteral("UserName"), clearOfPreparedBy(s.userNameBox));
    if (s.hasRevision)
        l.items << line(s.line7Item, QStringLiteral("Line7"), {s.line7X, 14310, s.line7X, s.line7Bottom})
                << label(s.revisionItem, s.revisionName, s.revisionLabel, s.revisionBox);
    int labelNo = 35;
    int fieldNo = 1;
    for (const ReportRow &r : s.rows) {
        const QString captionName = r.captionName.isEmpty() ? QStringLiteral("Label%1").arg(labelNo) : r.captionName;
        const QString valueName = r.valueName.isEmpty() ? QStringLiteral("Field%1").arg(fieldNo) : r.valueName;
        ++labelNo;
        ++fieldNo;
        const QRect captionBox = r.captionBox.isNull() ? QRect{2160, r.top, 3600, 270} : r.captionBox;
        const QRect valueBox = r.valueBox.isNull() ? QRect{5760, r.top, 1170, 270} : r.valueBox;
        l.items << label(r.captionItem, captionName, QString(), captionBox, r.emphasised);
        if (r.valueItem == 0)
            continue;
        Item value = r.valueIsLabel ? label(r.valueItem, valueName, QString(), valueBox) : field(r.valueItem, valueName, valueBox);
        value.bold = r.emphasised;
        l.items << value;
    }
    for (const ReportCaption &c : s.captions)
        l.items << label(c.item, c.name, c.text, c.box, true);
    for (const ReportRow &r : s.hiddenRows)
        l.items << label(r.captionItem, r.captionName, QString(), r.captionBox)
                << report::textItem(r.valueItem, r.valueName, ItemKind::Field, QString(), r.valueBox);
    for (const ReportDrawing &d : s.drawings) {
        if (d.component < 0) {
            l.items << line(d.item, d.name, d.rule);
            continue;
        }
        Item picture;
        picture.number = d.item;
        picture.name = d.name;
        picture.kind = ItemKind::Image;
        picture.box = d.box;
        l.items << picture;
    }
    l.pageBreaks = s.pageBreaks;
    int last = 0;
    for (const Item &i : l.items)
        last = qMax(last, i.number);
    Item footer = header;
    footer.number = last + 1;
    footer.name = QStringLiteral("PageFooter");
    l.items << footer;
    std::sort(l.items.begin(), l.items.end(), [](const Item &a, const Item &b) { return a.number < b.number; });
    return l;
}

report::Report FillCalculatorReport(const CalculatorWindow &w)
{
    const ReportSpec &s = w.spec().report;
    report::Report r(CalculatorLayout(s));
    r.setTag(s.tag.isEmpty() ? QStringLiteral("Vuzarizo Plexor - ") + w.windowTitle() : s.tag);
    r.setText(s.titleItem, s.title);
    r.setPicture(s.imageItem, w.program().LogoPath);
    r.setText(s.projectNameItem, w.headerBox(0)->text());
    r.setText(s.locationItem, w.headerBox(1)->text());
    r.setText(s.dateItem, w.headerBox(2)->text());
    r.setText(s.notesItem, QStringLiteral("Notes: ") + w.notesText());
    // A reference list that starts below its heading prints the heading alone on its line.
    const QString headingAbove = QStringLiteral("Reference: \n");
    r.setText(s.referencesItem, s.reference.startsWith(headingAbove) ? QString(s.reference).remove(headingAbove.size() - 2, 1)
                                                                     : s.reference);
    r.setText(s.userNameItem, w.program().UserFirstName + QLatin1Char(' ') + w.program().UserLastName);
    for (const ReportRow &row : s.rows) {
        r.setText(row.captionItem, row.captionText.isEmpty() ? w.reportCaption(row.box) : row.captionText);
        if (row.valueItem != 0)
            r.setText(row.valueItem, w.reportValue(row.box));
    }
    for (const ReportCaption &c : s.captions)
        if (c.row >= 0)
            r.setText(c.item, w.reportValue(c.row));
    // A picture its component cannot draw stays blank rather than showing the logo.
    for (const ReportDrawing &d : s.drawings)
        if (d.component >= 0) {
            const WindowComponent *c = w.component(d.component);
            const QImage picture = c ? c->reportImage(d.part) : QImage();
            r.setImage(d.item, picture.isNull() ? blankPicture() : picture);
        }
    return r;
}

report::ReportWindow *CalculatorReport(const CalculatorWindow &w)
{
    platform::BusyPointer busy;
    return ShowReportWindow(w.spec().formId, w.spec().report.layoutName, w.filledReport(), w.headerBox(0)->text(),
                            w.spec().report.title);
}

report::ReportWindow *ShowReportWindow(const QString &key, const QString &layoutName, const report::Report &filled,
                                       const QString &projectName, const QString &title)
{
    QPointer<report::ReportWindow> &window = reportWindows()[key];
    if (!window) {
        // A top-level window of the main window's, not a primary window of its own: it
        // never keeps the program running after the main window has closed.
        QMdiArea *area = WindowHost::area();
        window = new report::ReportWindow(area ? area->window() : nullptr);
        window->setWindowFlag(Qt::Window);
        window->setObjectName(layoutName);
    }
    // Saved under the project's name, or the calculation's title before there is one.
    const QString project = projectName.trimmed();
    window->setReport(filled, project.isEmpty() ? title : project);
    const QSize screen = platform::screenSizeTwips();
    window->resize(platform::twipsToPixels(screen.width() * 0.75f), platform::twipsToPixels(screen.height() * 0.75f));
    window->show();
    window->raise();
    return window;
}

void closeReportWindows()
{
    for (const QPointer<report::ReportWindow> &window : std::as_const(reportWindows()))
        if (window)
            window->close();
    reportWindows().clear();
}
