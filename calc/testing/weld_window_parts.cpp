#include "calc/testing/weld_window_parts.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QScrollBar>

#include "calc/testing/weld_charts.h"
#include "framework/number_format.h"
#include "framework/results_grid.h"
#include "platform/desktop.h"

namespace testing {

namespace {

// Each part joins the column of the slot it is built in, below what stands there.
QLabel *caption(QWidget *slot, const char *name)
{
    auto *l = new QLabel(slot);
    l->setObjectName(QLatin1String(name));
    l->setWordWrap(true);
    slot->layout()->addWidget(l);
    return l;
}

// A chart with its prompt under it, below what the column holds. The design draws the prompt
// within the chart: the two share the chart's rectangle, in the size of the chart's texts. A
// chart grows only where an axis title would not stand whole along its plot.
PointReadingChart *graph(QWidget *slot, QVBoxLayout *charts, const char *name, int heightTwips, QLabel **prompt)
{
    *prompt = new QLabel(kChartPrompt, slot);
    QLabel *shows = *prompt;
    shows->setObjectName(QLatin1String(name) + QStringLiteral("Prompt"));
    QFont small = shows->font();
    small.setPointSizeF(kChartTextPoints);
    shows->setFont(small);
    // A point's readout names both axes: it wraps under its chart rather than being cut.
    shows->setWordWrap(true);
    auto *g = new PointReadingChart(slot);
    g->setObjectName(QLatin1String(name));
    g->setMinimumSize(platform::twipsToPixels(7452), platform::twipsToPixels(heightTwips) - shows->fontMetrics().lineSpacing());
    QObject::connect(g, &PointReadingChart::pointRead, shows, &QLabel::setText);
    charts->addWidget(g);
    charts->addWidget(shows);
    return g;
}

} // namespace

WeldParts buildWeldParts(QWidget *charts, QWidget *grid, QPushButton *printGraphs)
{
    WeldParts p;
    // The grid and the captions of its columns stand above the cut-off ratio, the charts left
    // of them.
    p.grid = new ResultsGrid(1, 3, grid);
    p.grid->setObjectName(QStringLiteral("MSFlexGrid1"));
    const int widths[] = {1000, 1000, 1600};
    for (int c = 0; c < 3; ++c) {
        p.grid->setColumnWidth(c, platform::twipsToPixels(widths[c]));
        p.grid->setColumnAlignment(c + 1, Qt::AlignRight);
    }
    p.grid->setMinimumWidth(platform::twipsToPixels(3732));
    grid->layout()->addWidget(p.grid);
    p.heightCaption = caption(grid, "Label2");
    p.lengthCaption = caption(grid, "Label3");
    p.correctedCaption = caption(grid, "Label6");
    // "Print Graphs" leads the row of Save and Report, a button of the window's own.
    p.printGraphs = printGraphs;
    p.printGraphs->setText(QStringLiteral("Print Graphs"));
    // Graph1 over Graph2 as the design stacks them, the design's gap between them.
    auto *column = static_cast<QVBoxLayout *>(charts->layout());
    column->setSpacing(0);
    p.graph1 = graph(charts, column, "Graph1", 4092, &p.prompt1);
    column->addSpacing(platform::twipsToPixels(4560 - 4092 - 360));
    p.graph2 = graph(charts, column, "Graph2", 3972, &p.prompt2);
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
    // The grid shows its three columns whole beside the row numbers of the longest table, and
    // beside the scroll bar a long table brings.
    const QFontMetrics digits(p.grid->verticalHeader()->font());
    const int rowNumbers = p.grid->verticalHeader()->sizeHint().width() +
                           digits.horizontalAdvance(QString::number(kMaxWeldRows)) - digits.horizontalAdvance(QStringLiteral("1"));
    int columns = rowNumbers + 2 * p.grid->frameWidth() + p.grid->verticalScrollBar()->sizeHint().width();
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
