/*
 * Shows the trench profile of a lowering calculation as a table and a chart on the results page,
 * and prints each as a report. The formula fills a shared Found in feet; when the window signals
 * computed, the view takes a copy as pending, and calculationEnded then either draws that copy or
 * drops it. open() has to run before the drawing, emptying and printing methods, since it creates
 * the table and chart they use. Until a profile is drawn, and again after the results are emptied,
 * the chart holds a flat placeholder line.
 */
#include "calc/movement/lowering_profile_view.h"

#include <QLineEdit>
#include <QList>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <any>
#include <cmath>
#include <utility>

#include "framework/window_component.h"
#include "framework/calculator_report.h"
#include "framework/calculator_window.h"
#include "framework/number_format.h"
#include "framework/program_state.h"
#include "framework/results_grid.h"
#include "math/general_number.h"
#include "math/unit_factors.h"
#include "platform/desktop.h"
#include "platform/report/report.h"

namespace {

const QString tableTitle = QStringLiteral("Lowering Profile Table");

// Profile lengths stay in feet until they are displayed, so each value passes through here once:
// 100 ft becomes about 30.5 m in Metric.
double metresIf(bool metric, double feet) { return metric ? feet * UnitFactors::MPerFt : feet; }

} // namespace

// Takes axis values, not pixels, so a point below the axis has a negative y. The plot is copied,
// changed and set again, which keeps its curves and titles and replaces the lines of an earlier
// click.
void ProfileChart::markPoint(double x, double y)
{
    chart::Plot p = plot();
    p.horizontalLine = chart::ReferenceLine{y, Qt::red};
    p.verticalLine = chart::ReferenceLine{x, Qt::red};
    setPlot(p);
}

void ProfileChart::mousePressEvent(QMouseEvent *event)
{
    chart::ChartView::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF value = valueAt(event->pos());
    // A position without finite axis values leaves the earlier lines standing and emits no signal.
    if (!std::isfinite(value.x()) || !std::isfinite(value.y()))
        return;
    markPoint(value.x(), value.y());
    emit pointClicked(value.x(), value.y());
}

// The pointer is shared with the formula that writes the profile, so what a later calculation
// finds is visible here without handing anything over again.
LoweringProfileView::LoweringProfileView(CalculatorWindow &window, std::shared_ptr<const lowering::Found> found)
    : window_(window), found_(std::move(found)), holder_(new QWidget)
{
    holder_->setObjectName(lowering::kGraphHolder);
    auto *column = new QVBoxLayout(holder_);
    column->setContentsMargins(0, 0, 0, 0);
}

void LoweringProfileView::open()
{
    build();
    const bool metric = window_.program().units() == UnitSystem::Metric;
    const QString unit = metric ? QStringLiteral("[m]") : QStringLiteral("[ft]");
    table_->setHeading(1, QStringLiteral("Station-x ") + unit);
    table_->setHeading(2, QStringLiteral("Deflection ") + unit);
    table_->setRows(0);
    // The trench's length, in the general number text of up to 15 digits, ends the stations.
    table_->holdRoomFor(1, QStringLiteral("-12,345.6789012345"));
    // Two decimals are enough for this column because depths are written with the mask #,##0.00.
    table_->holdRoomFor(2, QStringLiteral("-12,345.00"));
    showPlaceholder();
}

// The table, the chart and the print buttons' clicks.
void LoweringProfileView::build()
{
    QWidget *tableSlot = window_.slot(lowering::kTableSlot);
    table_ = new ResultsGrid(0, 2, tableSlot);
    table_->setObjectName(QStringLiteral("F1Book1"));
    for (int c = 1; c <= 2; ++c)
        table_->setColumnAlignment(c, Qt::AlignRight);
    tableSlot->layout()->addWidget(table_);
    graph_ = new ProfileChart(holder_);
    graph_->setObjectName(QStringLiteral("Graph1"));
    graph_->setMinimumWidth(640);
    holder_->layout()->addWidget(graph_);
    QPushButton *printGraphButton = window_.buttonNamed(lowering::kPrintGraphButton);
    printGraphButton->setText(QStringLiteral("Print Graph"));
    connect(printGraphButton, &QPushButton::clicked, this, [this] { printGraph(); });
    QPushButton *printTableButton = window_.buttonNamed(lowering::kPrintTableButton);
    printTableButton->setText(QStringLiteral("Print Table"));
    connect(printTableButton, &QPushButton::clicked, this, [this] { printTable(); });
    // The profile the formula found belongs to the calculation under way: shown once its
    // results are, dropped with them.
    connect(&window_, &CalculatorWindow::computed, this, [this] { pending_ = *found_; });
    // The flag passed on tells whether the results were written.
    connect(&window_, &CalculatorWindow::calculationEnded, this, &LoweringProfileView::showPendingProfile);
    connect(&window_, &CalculatorWindow::resultsEmptied, this, [this] { emptyProfile(); });
}

// A restored project brings back its inputs without results, so a profile left from the previous
// calculation must go.
void LoweringProfileView::resetForRestore() { emptyProfile(); }

// Expects points already converted to the displayed unit, with depths negative. The plot is built
// afresh, so setting it also removes the red lines a click left.
chart::Plot LoweringProfileView::profilePlot(const QList<QPointF> &points) const
{
    const QString unit = window_.program().units() == UnitSystem::Metric ? QStringLiteral("[m]") : QStringLiteral("[ft]");
    chart::Plot p;
    p.title = QStringLiteral("Preferred Trench Profile of the Lowering");
    p.x.title = QStringLiteral("Trench Length ") + unit;
    // The point that stands in for station 0 lies a hundredth left of it: whole-number labels
    // show it as 0, so the axis starts where the profile does, not a round step before it.
    p.x.labelFormat = QStringLiteral("%.0f");
    p.y.title = QStringLiteral("Deflection ") + unit;
    chart::Curve c;
    c.points = points;
    c.color = Qt::black;
    p.curves << c;
    return p;
}

// A flat line along the axis until the first calculation.
void LoweringProfileView::showPlaceholder()
{
    // The redraw is skipped when the placeholder already stands unmarked. A click can put lines on
    // the placeholder too, and then it has to be set again to clear them.
    if (placeholderShown_ && !graph_->plot().horizontalLine && !graph_->plot().verticalLine)
        return;
    graph_->setPlot(profilePlot({{float(-0.01), 0}, {50, 0}, {150, 0}, {350, 0}}));
    placeholderShown_ = true;
}

void LoweringProfileView::showPendingProfile(bool resultsWritten)
{
    if (resultsWritten && pending_)
        showProfile(*pending_);
    // Cleared in both cases, so a profile whose results were not written cannot appear at the end
    // of a later calculation.
    pending_.reset();
}

void LoweringProfileView::showProfile(const lowering::Found &profile)
{
    const std::vector<ProfileStation> &stations = profile.stations;
    const bool metric = window_.calculationUnits() == UnitSystem::Metric;
    const QString stationMask = metric ? QStringLiteral("###,##0.00") : QStringLiteral("###,##0.0");
    const int n = int(stations.size());
    // Painting is held back while the cells are cleared and refilled, and must be switched on
    // again after the last cell.
    table_->setUpdatesEnabled(false);
    table_->clearCells();
    table_->setRows(n + 1);
    for (int i = 0; i < n; ++i) {
        table_->setCell(i + 1, 1, FormatMask(metresIf(metric, stations[size_t(i)].x), stationMask));
        table_->setCell(i + 1, 2, FormatMask(metresIf(metric, stations[size_t(i)].y), QStringLiteral("#,##0.00")));
    }
    // The trench's end: its length as computed, in the general number text, at no depth.
    const QString separator = QLocale::system().decimalPoint();
    // The number text takes a single character as its decimal sign: the first of the system's
    // separator, or a point if that is empty.
    table_->setCell(n + 1, 1,
                    QString::fromStdString(generalNumberText(metresIf(metric, profile.trenchLengthFt),
                                                             separator.isEmpty() ? '.' : separator.at(0).toLatin1())));
    table_->setCell(n + 1, 2, QStringLiteral("0"));
    table_->setUpdatesEnabled(true);

    // Point 0 stands in for station 0; the curve hangs below the axis and ends at L.
    QList<QPointF> points;
    points.reserve(n + 1);
    points << QPointF(float(-0.01), float(0.01));
    for (int i = 1; i < n; ++i)
        points << QPointF(float(metresIf(metric, stations[size_t(i)].x)), float(-metresIf(metric, stations[size_t(i)].y)));
    points << QPointF(float(metresIf(metric, profile.trenchLengthFt)), 0);
    graph_->setPlot(profilePlot(points));
    // Without this, the next emptying would take the placeholder as still shown and leave the old
    // curve on the chart.
    placeholderShown_ = false;
}

// The pending copy goes too, so results emptied between computed and calculationEnded leave
// nothing to draw.
void LoweringProfileView::emptyProfile()
{
    pending_.reset();
    table_->setRows(0);
    // The trench's length, in the general number text of up to 15 digits, ends the stations.
    table_->holdRoomFor(1, QStringLiteral("-12,345.6789012345"));
    table_->holdRoomFor(2, QStringLiteral("-12,345.00"));
    showPlaceholder();
}

report::Report LoweringProfileView::tablePage() const
{
    report::Layout layout;
    layout.name = tableTitle;
    const QRect titleBox{900, 450, 10530, 360};
    const QRect tableBox{900, 1080, 10530, 13680};
    report::Item title = report::textItem(1, QStringLiteral("LabelTitle"), report::ItemKind::Label, tableTitle, titleBox);
    title.bold = true;
    title.pointSize = 12;
    title.everyPage = true;
    report::Item rows;
    // The number ties this item to the setTable call below; the two must stay equal.
    rows.number = 2;
    rows.name = QStringLiteral("F1Book1");
    rows.kind = report::ItemKind::Table;
    rows.box = tableBox;
    layout.items << title << rows;
    report::Report page(layout);
    page.setTag(QStringLiteral("Vuzarizo Plexor - ") + window_.windowTitle());
    // A long trench goes on over as many pages as its stations need, at a readable size.
    report::Table stations = GridReportTable(*table_, tableBox.width());
    stations.continues = true;
    page.setTable(2, stations);
    return page;
}

report::Report LoweringProfileView::graphPage() const
{
    report::Layout layout;
    layout.name = QStringLiteral("Graph1");
    const QRect box{900, 900, 10530, 6300};
    report::Item image;
    image.number = 1;
    image.name = QStringLiteral("Graph1");
    image.kind = report::ItemKind::Image;
    image.box = box;
    layout.items << image;
    report::Report page(layout);
    page.setTag(QStringLiteral("Vuzarizo Plexor - ") + window_.windowTitle());
    // Rendered from the plot as it now stands, so lines marked by a click, or the placeholder, are
    // printed too.
    page.setImage(1, chart::renderPlotForBox(graph_->plot(), box));
    return page;
}

report::ReportWindow *LoweringProfileView::printTable()
{
    // Lives until the function returns, so it covers building the page as well as opening the
    // report window.
    platform::BusyPointer busy;
    return ShowReportWindow(window_.spec().formId + QStringLiteral("/table"), tableTitle, tablePage(),
                            window_.headerBox(0)->text(), tableTitle);
}

report::ReportWindow *LoweringProfileView::printGraph()
{
    platform::BusyPointer busy;
    return ShowReportWindow(window_.spec().formId + QStringLiteral("/graph"), QStringLiteral("Graph1"), graphPage(),
                            window_.headerBox(0)->text(), graph_->plot().title);
}

void registerLoweringProfile()
{
    ComponentMakers::instance().add(lowering::kProfileKind, [](CalculatorWindow &window, const ComponentSpec &spec) {
        // The cast needs the exact type stored in the config and throws std::bad_any_cast
        // otherwise. That is why the description converts its pointer to one to const Found before
        // storing it.
        return std::make_unique<LoweringProfileView>(window, std::any_cast<std::shared_ptr<const lowering::Found>>(spec.config));
    });
}
