#include "calc/hdd/hdd_stress_view.h"

#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <any>
#include <utility>

#include "framework/window_component.h"
#include "calc/hdd/hdd_stress_report.h"
#include "framework/calculator_report.h"
#include "framework/calculator_window.h"
#include "framework/program_state.h"
#include "framework/results_grid.h"
#include "framework/window_host.h"
#include "platform/desktop.h"

HddStressView::HddStressView(CalculatorWindow &window, std::shared_ptr<const hdd::Found> found)
    : window_(window), found_(std::move(found)), holder_(new QWidget)
{
    holder_->setObjectName(hdd::kStressGridsHolder);
    auto *column = new QVBoxLayout(holder_);
    column->setContentsMargins(0, 0, 0, 0);
}

void HddStressView::open()
{
    build();
    // The stress rows name the units shown.
    QString suffix;
    if (window_.program().UnitsSystem == QLatin1String("English"))
        suffix = QStringLiteral(" [psi]");
    else if (window_.program().UnitsSystem == QLatin1String("Metric"))
        suffix = QStringLiteral(" [MPa]");
    for (int k = 0; k < 5; ++k)
        for (int r = 1; r <= 6; ++r)
            for (int c = 1; c <= 4; ++c)
                grids_[size_t(k)]->setCell(r, c, HddGridStoredText(k, r, c) + (c == 1 && r >= 2 && r <= 4 ? suffix : QString()));
}

// The grids; the schematic and stress report buttons their rows of buttons hold.
void HddStressView::build()
{
    for (int k = 0; k < 5; ++k) {
        auto *g = new ResultsGrid(6, 4, holder_);
        g->setObjectName(QStringLiteral("F1Book1(%1)").arg(k));
        g->horizontalHeader()->hide();
        g->verticalHeader()->hide();
        const int widths[] = {300, 80, 70, 70};
        for (int c = 0; c < 4; ++c)
            g->setColumnWidth(c, widths[c]);
        // Six rows in the design's 1,455 twips (97 pixels): 16 pixels each, or the least a
        // line of text takes; the grid as tall as its six rows stand.
        for (int r = 0; r < 6; ++r)
            g->setRowHeight(r, 16);
        g->setFixedSize(300 + 80 + 70 + 70 + 2 * g->frameWidth(), g->verticalHeader()->length() + 2 * g->frameWidth());
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        holder_->layout()->addWidget(g);
        grids_[size_t(k)] = g;
    }
    QPushButton *schematics = window_.buttonNamed(hdd::kSchematicsButton);
    schematics->setText(QStringLiteral("Schematics"));
    connect(schematics, &QPushButton::clicked, this, [] {
        if (QWidget *w = WindowHost::show(QStringLiteral("frmHDDSchematics")))
            w->setFocus();
    });
    QPushButton *stressReport = window_.buttonNamed(hdd::kStressReportButton);
    stressReport->setText(QStringLiteral("Report"));
    connect(stressReport, &QPushButton::clicked, this, [this] { showStressReport(); });
    // The checks the formula made belong to the calculation under way: written once its
    // results are, dropped with them.
    connect(&window_, &CalculatorWindow::computed, this, [this] { pendingGrids_ = found_->grids; });
    connect(&window_, &CalculatorWindow::calculationEnded, this, &HddStressView::showPendingGrids);
    connect(&window_, &CalculatorWindow::resultsEmptied, this, [this] { emptyGrids(); });
}

void HddStressView::emptyGrids()
{
    pendingGrids_.reset();
    for (ResultsGrid *g : grids_)
        for (int r = 2; r <= 6; ++r)
            for (int c = 2; c <= 4; ++c)
                g->setCell(r, c, QString());
}

void HddStressView::showPendingGrids(bool resultsWritten)
{
    if (!resultsWritten || !pendingGrids_) {
        pendingGrids_.reset();
        return;
    }
    for (int k = 0; k < 5; ++k)
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 3; ++c)
                grids_[size_t(k)]->setCell(r + 2, c + 2, (*pendingGrids_)[size_t(k)][size_t(r)][size_t(c)]);
    pendingGrids_.reset();
    window_.pages()->setTabEnabled(hdd::kPullForcePage, true);
    window_.pages()->setCurrentIndex(hdd::kPullForcePage);
}

void HddStressView::showStressReport()
{
    platform::BusyPointer busy;
    ShowReportWindow(QStringLiteral("frmHDD/rptHDDStressAnalysis"), QStringLiteral("rptHDDStressAnalysis"),
                     FillHddStressReport(window_), window_.headerBox(0)->text(), HddStressReportTitle());
}

void registerHddStressView()
{
    ComponentMakers::instance().add(hdd::kStressKind, [](CalculatorWindow &window, const ComponentSpec &spec) {
        return std::make_unique<HddStressView>(window, std::any_cast<std::shared_ptr<const hdd::Found>>(spec.config));
    });
}
