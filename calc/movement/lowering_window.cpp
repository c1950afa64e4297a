#include "calc/movement/lowering_window.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <cmath>

#include "calc/common/window_components.h"
#include "calc/movement/lowering_description.h"
#include "framework/calculator_report.h"
#include "math/general_number.h"
#include "framework/number_format.h"
#include "framework/program_state.h"
#include "framework/results_grid.h"
#include "platform/desktop.h"
#include "platform/report/report.h"

namespace {

const QString tableTitle = QStringLiteral("Lowering Profile Table");

double metresIf(bool metric, double feet) { return metric ? feet * UnitFactors::MPerFt : feet; }

} // namespace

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
    if (!chart() || event->button() != Qt::LeftButton)
        return;
    const QPointF value = chart()->mapToValue(chart()->mapFromScene(mapToScene(event->pos())));
    if (!std::isfinite(value.x()) || !std::isfinite(value.y()))
        return;
    markPoint(value.x(), value.y());
    emit pointClicked(value.x(), value.y());
}

LoweringWindow::LoweringWindow(ProgramState &program, QWidget *parent) : CalculatorWindow(loweringSpec(), program, parent)
{
    connect(this, &CalculatorWindow::resultsEmptied, this, &LoweringWindow::emptyProfile);
    connect(this, &CalculatorWindow::calculationEnded, this, &LoweringWindow::showPendingProfile);
    table_ = new ResultsGrid(0, 2, slot(lowering::kTableSlot));
    table_->setObjectName(QStringLiteral("F1Book1"));
    for (int c = 1; c <= 2; ++c)
        table_->setColumnAlignment(c, Qt::AlignRight);
    slot(lowering::kTableSlot)->layout()->addWidget(table_);
    graph_ = new ProfileChart(slot(lowering::kGraphSlot));
    graph_->setObjectName(QStringLiteral("Graph1"));
    graph_->setMinimumSize(640, 220);
    slot(lowering::kGraphSlot)->layout()->addWidget(graph_);
    QWidget *print = slot(lowering::kPrintButtonsSlot);
    // Side by side, as the common buttons beside them.
    static_cast<QBoxLayout *>(print->layout())->setDirection(QBoxLayout::LeftToRight);
    connect(slotButton(print, QStringLiteral("Command4"), QStringLiteral("Print Graph")), &QPushButton::clicked, this,
            [this] { printGraph(); });
    connect(slotButton(print, QStringLiteral("Command5"), QStringLiteral("Print Table")), &QPushButton::clicked, this,
            [this] { printTable(); });
}

void LoweringWindow::openLists()
{
    const bool metric = program().units() == UnitSystem::Metric;
    const QString unit = metric ? QStringLiteral("[m]") : QStringLiteral("[ft]");
    table_->setHeading(1, QStringLiteral("Station-x ") + unit);
    table_->setHeading(2, QStringLiteral("Deflection ") + unit);
    table_->setRows(0);
    showPlaceholder();
}

chart::Plot LoweringWindow::profilePlot(const QList<QPointF> &points) const
{
    const QString unit = program().units() == UnitSystem::Metric ? QStringLiteral("[m]") : QStringLiteral("[ft]");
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
void LoweringWindow::showPlaceholder()
{
    if (placeholderShown_ && !graph_->plot().horizontalLine && !graph_->plot().verticalLine)
        return;
    graph_->setPlot(profilePlot({{float(-0.01), 0}, {50, 0}, {150, 0}, {350, 0}}));
    placeholderShown_ = true;
}

QList<ResultValue> LoweringWindow::compute(const InputValues &in)
{
    LoweringInputs li;
    li.outsideDiameter = in[QStringLiteral("outsideDiameter")];
    li.wallThickness = in[QStringLiteral("wallThickness")];
    li.insideDiameter = in[QStringLiteral("insideDiameter")];
    li.smys = in[QStringLiteral("smys")];
    li.modulus = in[QStringLiteral("modulus")];
    li.poissonsRatio = in[QStringLiteral("poissonsRatio")];
    li.deflection = in[QStringLiteral("deflection")];
    li.pressure = in[QStringLiteral("pressure")];
    li.installationTemperature = in[QStringLiteral("installationTemperature")];
    li.operatingTemperature = in[QStringLiteral("operatingTemperature")];
    li.designFactor = in[QStringLiteral("designFactor")];
    li.curvatureStress = in[QStringLiteral("curvatureStress")];
    const LoweringResult r = ComputeLowering(li);
    std::vector<ProfileStation> stations = LoweringProfile(r.trenchLength, li.deflection);

    const UnitSystem units = calculationUnits();
    QList<ResultValue> results;
    const std::pair<const char *, double> values[] = {
        {"pressureStress", r.pressureStress},     {"temperatureStress", r.temperatureStress},
        {"existingStress", r.existingStress},     {"trenchLength", r.trenchLength},
        {"elongationStress", r.elongationStress}, {"availableStress", r.availableStress},
        {"supportSpacing", r.supportSpacing}};
    for (const auto &[id, value] : values) {
        const BoxSpec *row = spec().row(QLatin1String(id));
        results << ResultValue::number(row->index, checked::finite(row->quantity.shown(value, units)),
                                       row->resultMask(units));
    }
    pending_.emplace(std::move(stations), r.trenchLength);
    return results;
}

void LoweringWindow::showPendingProfile()
{
    const bool succeeded = pending_ && !resultsPageLocked();
    if (!succeeded) {
        pending_.reset();
        return;
    }
    showProfile(pending_->first, pending_->second);
    pending_.reset();
    pages()->setCurrentIndex(lowering::kResultsPage);
    pages()->setFocus();
}

void LoweringWindow::showProfile(const std::vector<ProfileStation> &stations, double trenchLengthFt)
{
    const bool metric = calculationUnits() == UnitSystem::Metric;
    const QString stationMask = metric ? QStringLiteral("###,##0.00") : QStringLiteral("###,##0.0");
    const int n = int(stations.size());
    table_->setUpdatesEnabled(false);
    table_->clearCells();
    table_->setRows(n + 1);
    for (int i = 0; i < n; ++i) {
        table_->setCell(i + 1, 1, FormatMask(metresIf(metric, stations[size_t(i)].x), stationMask));
        table_->setCell(i + 1, 2, FormatMask(metresIf(metric, stations[size_t(i)].y), QStringLiteral("#,##0.00")));
    }
    // The trench's end: its length as computed, in the general number text, at no depth.
    const QString separator = QLocale::system().decimalPoint();
    table_->setCell(n + 1, 1,
                    QString::fromStdString(generalNumberText(metresIf(metric, trenchLengthFt),
                                                             separator.isEmpty() ? '.' : separator.at(0).toLatin1())));
    table_->setCell(n + 1, 2, QStringLiteral("0"));
    table_->setUpdatesEnabled(true);

    // Point 0 stands in for station 0; the curve hangs below the axis and ends at L.
    QList<QPointF> points;
    points.reserve(n + 1);
    points << QPointF(float(-0.01), float(0.01));
    for (int i = 1; i < n; ++i)
        points << QPointF(float(metresIf(metric, stations[size_t(i)].x)), float(-metresIf(metric, stations[size_t(i)].y)));
    points << QPointF(float(metresIf(metric, trenchLengthFt)), 0);
    graph_->setPlot(profilePlot(points));
    placeholderShown_ = false;
}

void LoweringWindow::emptyProfile()
{
    pending_.reset();
    table_->setRows(0);
    showPlaceholder();
}

void LoweringWindow::resetForRestore()
{
    CalculatorWindow::resetForRestore();
    clearResultBoxes();
}

report::Report LoweringWindow::tablePage() const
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
    rows.number = 2;
    rows.name = QStringLiteral("F1Book1");
    rows.kind = report::ItemKind::Table;
    rows.box = tableBox;
    layout.items << title << rows;
    report::Report page(layout);
    page.setTag(QStringLiteral("Vuzarizo Plexor - ") + windowTitle());
    // A long trench goes on over as many pages as its stations need, at a readable size.
    report::Table stations = GridReportTable(*table_, tableBox.width());
    stations.continues = true;
    page.setTable(2, stations);
    return page;
}

report::Report LoweringWindow::graphPage() const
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
    page.setTag(QStringLiteral("Vuzarizo Plexor - ") + windowTitle());
    page.setImage(1, chart::renderPlotForBox(graph_->plot(), box));
    return page;
}

report::ReportWindow *LoweringWindow::printTable()
{
    platform::BusyPointer busy;
    return ShowReportWindow(spec().formId + QStringLiteral("/table"), tableTitle, tablePage(), headerBox(0)->text(),
                            tableTitle);
}

report::ReportWindow *LoweringWindow::printGraph()
{
    platform::BusyPointer busy;
    return ShowReportWindow(spec().formId + QStringLiteral("/graph"), QStringLiteral("Graph1"), graphPage(),
                            headerBox(0)->text(), graph_->plot().title);
}
