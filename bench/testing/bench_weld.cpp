// The weld imperfection assessment: the goal is a "Calculate" with its grid and charts
// filled in under 200 ms. The height stop ends the search after ten rows, so the longest
// search is ten rows of 1001 evaluations (no applied stress on a pipe whose length limit
// lies out of reach); the grid and charts are also timed with 100 rows, the method's row
// bound. Run from the build folder: bench/bench_weld.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "calc/calculators.h"
#include "calc/testing/weld_assessment.h"
#include "calc/testing/weld_charts.h"
#include "calc/testing/weld_window_parts.h"
#include "framework/calculator_window.h"
#include "framework/program_state.h"
#include "framework/registry.h"
#include "framework/results_grid.h"
#include "tools/layout/program_folder.h"

namespace {

// No applied stress on a 1000 in pipe: no row meets the curve or the length limit.
testing::WeldInputs longestSearch()
{
    testing::WeldInputs in;
    in.modulusKsi = 30070;
    in.outsideDiameter = 1000;
    in.wallThickness = 0.5;
    in.yieldKsi = 52;
    in.ctod = 0.005;
    in.appliedKsi = 0;
    return in;
}

struct OpenWindow {
    QTemporaryDir folder;
    ProgramState program{folder.path()};
    CalculatorWindow *window = nullptr;

    OpenWindow()
    {
        registerAllCalculators();
        QString error;
        if (!layOutProgramFolder(folder.path(), QStringLiteral(PLEXOR_SOURCE_DIR "/data/reference"), &error))
            qFatal("%s", qPrintable(error));
        program.UnitsSystem = QStringLiteral("English");
        window = CalculatorRegistry::instance().find(QStringLiteral("frmAPI_1104"))->create(program);
        window->open();
        window->show();
        const QStringList inputs{QStringLiteral(" 1000"), QStringLiteral("1000"), QStringLiteral("0.5"), QStringLiteral("X52"),
                                 QStringLiteral("52000"), QStringLiteral("0.005"), QStringLiteral("0")};
        for (int i = 0; i < inputs.size(); ++i)
            window->box(i)->setText(inputs[i]);
    }
    ~OpenWindow() { delete window; }

    testing::WeldParts parts() const
    {
        testing::WeldParts p;
        p.grid = window->findChild<ResultsGrid *>(QStringLiteral("MSFlexGrid1"));
        p.graph1 = window->findChild<testing::PointReadingChart *>(QStringLiteral("Graph1"));
        p.graph2 = window->findChild<testing::PointReadingChart *>(QStringLiteral("Graph2"));
        p.prompt1 = window->findChild<QLabel *>(QStringLiteral("Graph1Prompt"));
        p.prompt2 = window->findChild<QLabel *>(QStringLiteral("Graph2Prompt"));
        return p;
    }
};

void BM_WeldSearchLongest(benchmark::State &state)
{
    const testing::WeldInputs in = longestSearch();
    for (auto _ : state)
        benchmark::DoNotOptimize(testing::assessWeld(in));
}
BENCHMARK(BM_WeldSearchLongest)->Unit(benchmark::kMillisecond);

// The whole press of "Calculate": inputs read, the search, grid, charts and cut-off shown.
void BM_WeldCalculateLongest(benchmark::State &state)
{
    OpenWindow open;
    for (auto _ : state) {
        open.window->calculateButton()->click();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_WeldCalculateLongest)->Unit(benchmark::kMillisecond);

// Grid and charts with the method's 100 rows.
void BM_WeldFill100Rows(benchmark::State &state)
{
    OpenWindow open;
    std::vector<testing::WeldRow> rows;
    for (int i = 0; i < testing::kMaxWeldRows; ++i)
        rows.push_back({0.001 * i, 0.5 - 0.004 * i, 0.25 - 0.002 * i, 0.1 + 0.05 * i, 0.01 * i, 0.005 * i});
    const testing::WeldParts parts = open.parts();
    for (auto _ : state) {
        testing::fillWeldResults(parts, rows, false);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_WeldFill100Rows)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
