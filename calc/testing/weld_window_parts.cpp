#include "calc/testing/weld_window_parts.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "calc/common/steel_pipe_selector.h"
#include "calc/testing/weld_charts.h"
#include "framework/calculator_window.h"
#include "framework/number_format.h"
#include "framework/results_grid.h"
#include "platform/desktop.h"

namespace testing {

namespace {

// Takes the widget out of whichever layout below this one holds it.
bool takeFromLayout(QLayout *layout, QWidget *widget)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == widget) {
            delete layout->takeAt(i);
            return true;
        }
        if (item->layout() && takeFromLayout(item->layout(), widget))
            return true;
    }
    return false;
}

QGridLayout *pageGrid(CalculatorWindow *w, int page) { return static_cast<QGridLayout *>(w->pages()->widget(page)->layout()); }

QLabel *caption(QWidget *parent, const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setWordWrap(true);
    return l;
}

PointReadingChart *graph(QWidget *parent, const char *name, QLabel **prompt)
{
    auto *g = new PointReadingChart(parent);
    g->setObjectName(QLatin1String(name));
    g->setMinimumSize(520, 280);
    *prompt = new QLabel(kChartPrompt, parent);
    (*prompt)->setObjectName(QLatin1String(name) + QStringLiteral("Prompt"));
    // A point's readout names both axes: it wraps under its chart rather than being cut.
    (*prompt)->setWordWrap(true);
    QLabel *shows = *prompt;
    QObject::connect(g, &PointReadingChart::pointRead, shows, &QLabel::setText);
    return g;
}

} // namespace

WeldParts buildWeldParts(CalculatorWindow *w, SteelPipeSelector *selector)
{
    WeldParts p;
    QGridLayout *inputs = pageGrid(w, 0);
    const int inputRows = inputs->rowCount();
    // The framework built the selector into the window's side column: it stands right of the inputs.
    takeFromLayout(w->layout(), selector);
    inputs->addWidget(selector, 0, 3, inputRows + 1, 1);
    takeFromLayout(w->layout(), w->calculateButton());
    inputs->addWidget(w->calculateButton(), inputRows, 2);

    QWidget *page = w->pages()->widget(1);
    QGridLayout *results = pageGrid(w, 1);
    p.grid = new ResultsGrid(1, 3, page);
    p.grid->setObjectName(QStringLiteral("MSFlexGrid1"));
    const int widths[] = {1000, 1000, 1600};
    for (int c = 0; c < 3; ++c) {
        p.grid->setColumnWidth(c, platform::twipsToPixels(widths[c]));
        p.grid->setColumnAlignment(c + 1, Qt::AlignRight);
    }
    p.grid->setMinimumWidth(platform::twipsToPixels(3732));
    p.heightCaption = caption(page, "Label2");
    p.lengthCaption = caption(page, "Label3");
    p.correctedCaption = caption(page, "Label6");
    p.printGraphs = new QPushButton(QStringLiteral("Print Graphs"), page);
    p.printGraphs->setObjectName(QStringLiteral("Command4"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(p.printGraphs);
    for (QPushButton *b : {w->saveButton(), w->reportButton()}) {
        takeFromLayout(w->layout(), b);
        b->setParent(page);
        buttons->addWidget(b);
    }
    const int first = results->rowCount();
    results->addWidget(p.grid, first, 0, 1, 3);
    results->addWidget(p.heightCaption, first + 1, 0, 1, 3);
    results->addWidget(p.lengthCaption, first + 2, 0, 1, 3);
    results->addWidget(p.correctedCaption, first + 3, 0, 1, 3);
    results->addLayout(buttons, first + 4, 0, 1, 3);
    auto *charts = new QVBoxLayout;
    p.graph1 = graph(page, "Graph1", &p.prompt1);
    p.graph2 = graph(page, "Graph2", &p.prompt2);
    charts->addWidget(p.graph1);
    charts->addWidget(p.prompt1);
    charts->addWidget(p.graph2);
    charts->addWidget(p.prompt2);
    results->addLayout(charts, 0, 3, first + 5, 1);
    fillWeldResults(p, {}, false);
    return p;
}

void setWeldCaptions(const WeldParts &p, UnitSystem units)
{
    const QString unit = units == UnitSystem::Metric ? QStringLiteral("[mm]") : QStringLiteral("[in.]");
    p.heightCaption->setText(QStringLiteral(" a - Imperfection Height ") + unit);
    p.lengthCaption->setText(QStringLiteral(" c - Imperfection Half Length ") + unit);
    p.correctedCaption->setText(
        QStringLiteral(" c - Corrected: Imperfection Half Length Corrected with 1.5 Factor of Safety ") + unit);
    p.grid->setHeading(1, QStringLiteral(" a ") + unit);
    p.grid->setHeading(2, QStringLiteral(" c ") + unit);
    p.grid->setHeading(3, QStringLiteral(" c - Corrected ") + unit);
    // The grid shows its three columns whole beside the row numbers.
    int columns = p.grid->verticalHeader()->sizeHint().width() + 2 * p.grid->frameWidth();
    for (int c = 0; c < p.grid->columnCount(); ++c)
        columns += p.grid->columnWidth(c);
    p.grid->setMinimumWidth(qMax(platform::twipsToPixels(3732), columns));
}

void fillWeldResults(const WeldParts &p, const std::vector<WeldRow> &rows, bool metric)
{
    p.grid->clearCells();
    p.grid->setRows(rows.empty() ? 1 : int(rows.size()));
    // The sizes in inches, shown in millimetres under Metric.
    const auto shown = [metric](double inches) {
        return quantity::lengthMm.shown(inches, metric ? UnitSystem::Metric : UnitSystem::English);
    };
    const QString mask = metric ? QStringLiteral("0.00") : QStringLiteral("0.000");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int line = int(i) + 1;
        p.grid->setCell(line, 1, FormatMask(shown(rows[i].a), mask));
        p.grid->setCell(line, 2, FormatMask(shown(rows[i].c), mask));
        p.grid->setCell(line, 3, FormatMask(shown(rows[i].c / 1.5), mask));
    }
    p.graph1->setPlot(heightLengthPlot(rows));
    p.graph2->setPlot(assessmentPlot(rows));
    p.prompt1->setText(kChartPrompt);
    p.prompt2->setText(kChartPrompt);
}

} // namespace testing
