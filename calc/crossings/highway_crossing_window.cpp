#include "calc/crossings/highway_crossing_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "calc/common/design_factor_pickers.h"
#include "calc/common/steel_pipe_selector.h"
#include "calc/common/window_components.h"
#include "calc/crossings/api_1102.h"
#include "calc/crossings/crossing_design_point.h"
#include "calc/crossings/factor_charts.h"
#include "calc/crossings/crossing_results_view.h"
#include "calc/crossings/highway_crossing_description.h"
#include "framework/number_format.h"
#include "framework/pick_list.h"
#include "framework/program_state.h"
#include "framework/shared_procedures.h"
#include "platform/desktop.h"
#include "platform/messages.h"

namespace crossings {

namespace {

// A "Graph" button shows its chart and passes nothing: the chart reads the design point.
void showHighwayFactorChart(int button) { showFactorChart(highwayFactorChart(button)); }

} // namespace

HighwayCrossingWindow::HighwayCrossingWindow(ProgramState &program, QWidget *parent)
    : CrossingWindow(highwayCrossingSpec(), program, parent)
{
    criticalCase_ = new QLabel(pages()->widget(ResultsPage));
    criticalCase_->setObjectName(QStringLiteral("Label8"));
    arrangePages();
}

HighwayCrossingWindow::~HighwayCrossingWindow() = default;

void HighwayCrossingWindow::arrangePages()
{
    arrangePipePage();

    // Site page: soil and installation on the left, the stress check on the right.
    QGroupBox *installation =
        arrangeSitePage({DepthRow, BoredDiameterRow, InstallationTemperatureRow, SingleAxleRow, TandemAxleRow},
                        QStringLiteral("Stress Check:  "));
    QGroupBox *pavementFrame = optionsBox(PavementRow, QStringLiteral("Pavament Type:"));
    pavementFrame->setParent(installation);
    QGroupBox *impactFrame = frameOfRows(SitePage, QStringLiteral("Frame7"), QStringLiteral("Impact Factor Method:"), {ImpactFactorRow});
    impactFrame->setParent(installation);
    QGroupBox *impactOptions = optionsBox(ImpactMethodRow);
    impactOptions->setParent(impactFrame);
    static_cast<QGridLayout *>(impactFrame->layout())->addWidget(impactOptions, 0, 0, 1, 2);
    auto *methods = new QHBoxLayout;
    methods->addWidget(pavementFrame);
    methods->addWidget(impactFrame);
    static_cast<QGridLayout *>(installation->layout())->addLayout(methods, 10, 0, 1, 2);

    // Results page: the result frames, their "Graph" buttons, the check grid, Save and Report.
    const auto results = [this](const QString &name, int first, int last) {
        QList<int> rows;
        for (int i = first; i <= last; ++i)
            rows << resultRow(i);
        return resultFrame(name, rows);
    };
    QGroupBox *hoop = results(QStringLiteral("Frame11"), 0, 1);
    QGroupBox *earth = results(QStringLiteral("Frame12"), 2, 5);
    QGroupBox *impact = results(QStringLiteral("Frame13"), 6, 6);
    QGroupBox *cyclic = results(QStringLiteral("Frame14"), 7, 12);
    QGroupBox *principal = results(QStringLiteral("Frame15"), 13, 17);
    QGroupBox *fatigue = results(QStringLiteral("Frame16"), 18, 19);
    // The critical-axle line stands right of the impact factor, before its "Graph" button.
    {
        auto *grid = static_cast<QGridLayout *>(impact->layout());
        int r = 0, c = 0, rs = 0, cs = 0;
        grid->getItemPosition(grid->indexOf(box(resultRow(6))), &r, &c, &rs, &cs);
        criticalCase_->setParent(impact);
        grid->addWidget(criticalCase_, r, 2);
    }
    // The line as wide as its longest text, so that a calculation moves no "Graph" button.
    criticalCase_->setFixedWidth(qMax(platform::twipsToPixels(2775),
                                      criticalCase_->fontMetrics().horizontalAdvance(
                                          QStringLiteral("Critical Case: Tandem Axles w = 99,999.9"))));
    const int graphed[] = {2, 3, 4, 6, 7, 8, 10, 11};
    for (int b = 0; b < 8; ++b) {
        QPushButton *graph = addGraphButton(b, resultRow(graphed[b]));
        connect(graph, &QPushButton::clicked, this, [b] { showHighwayFactorChart(b); });
    }
    lineUpColumns({hoop, earth, impact, cyclic});
    lineUpColumns({principal, fatigue});
    arrangeResultsPage({hoop, earth, impact, cyclic}, {principal, fatigue});
}

void HighwayCrossingWindow::lineUpColumns(const QList<QGroupBox *> &frames)
{
    // Frames one above the other read as one table: each column as wide in every frame as
    // its widest cell (a caption in either units system), the boxes and buttons at the left
    // of their columns, and every frame as wide as the others. Spacing is made part of the
    // columns, as a column empty in one frame takes none.
    QList<int> widths;
    for (QGroupBox *frame : frames) {
        auto *grid = static_cast<QGridLayout *>(frame->layout());
        const int gap = grid->horizontalSpacing();
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c) {
                QLayoutItem *item = grid->itemAtPosition(r, c);
                if (!item || !item->widget())
                    continue;
                int width = item->sizeHint().width();
                if (auto *label = qobject_cast<QLabel *>(item->widget()); label && c == 0)
                    for (const BoxSpec &b : spec().boxes)
                        if (caption(b.index) == label) {
                            const QString shown = label->text();
                            for (const QString &text : {b.englishCaption, b.metricCaption}) {
                                label->setText(text);
                                width = qMax(width, label->sizeHint().width());
                            }
                            label->setText(shown);
                        }
                if (widths.size() <= c)
                    widths.resize(c + 1);
                widths[c] = qMax(widths[c], width + gap);
                if (c > 0)
                    grid->setAlignment(item->widget(), Qt::AlignLeft | Qt::AlignVCenter);
            }
    }
    for (QGroupBox *frame : frames) {
        auto *grid = static_cast<QGridLayout *>(frame->layout());
        grid->setHorizontalSpacing(0);
        for (int c = 0; c < widths.size(); ++c)
            grid->setColumnMinimumWidth(c, widths[c]);
        frame->setSizePolicy(QSizePolicy::Fixed, frame->sizePolicy().verticalPolicy());
    }
}

Pavement HighwayCrossingWindow::pavement() const
{
    return picks(PavementRow, 1) ? Pavement::Rigid : picks(PavementRow, 2) ? Pavement::None : Pavement::Flexible;
}

bool HighwayCrossingWindow::userImpactFactor() const { return picks(ImpactMethodRow, 1); }

void HighwayCrossingWindow::rowPicked(int index)
{
    CrossingWindow::rowPicked(index);
    if (index == ImpactMethodRow)
        chooseImpactMethod(userImpactFactor(), true);
}

void HighwayCrossingWindow::chooseImpactMethod(bool user, bool asChoice)
{
    caption(ImpactFactorRow)->setVisible(user);
    box(ImpactFactorRow)->setVisible(user);
    if (user && asChoice) {
        box(ImpactFactorRow)->clear();
        box(ImpactFactorRow)->setFocus();
    }
}

void HighwayCrossingWindow::clearResultBoxes()
{
    CrossingWindow::clearResultBoxes();
    if (criticalCase_)
        criticalCase_->clear();
}

QList<int> HighwayCrossingWindow::checkOrder() const
{
    QList<int> rows = CrossingWindow::checkOrder();
    if (!userImpactFactor())
        rows.removeAll(ImpactFactorRow);
    return rows;
}

} // namespace crossings
