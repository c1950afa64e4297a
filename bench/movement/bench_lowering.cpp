// Lowering a line in service: the goal is one "Calculate" that fills 5,001 stations into the
// profile table and chart in under 200 ms. Sc is chosen so that the allowance F SMYS − Se is
// 2.074 psi: L = √(1.29645e9 / 2.074) = 25,001.9 ft, stations 0 to 25,000 ft. Run from the
// build folder: bench/bench_lowering.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "calc/calculators.h"
#include "calc/movement/lowering_profile_view.h"
#include "framework/calculator_window.h"
#include "framework/program_state.h"
#include "framework/registry.h"
#include "framework/results_grid.h"
#include "framework/window_component.h"
#include "tools/layout/program_folder.h"

namespace {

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
        window = CalculatorRegistry::instance().find(QStringLiteral("frmAPI1117"))->create(program);
        window->open();
        window->show();
        const QStringList inputs{QString(), "12.75", "0.375", "12", "52000", "29000000", "0.3",
                                 "2",       "800",   "60",    "50", "0.80",  "35632.926"};
        for (int i = 1; i < inputs.size(); ++i)
            window->box(i)->setText(inputs[i]);
    }
    ~OpenWindow() { delete window; }
};

void BM_LoweringCalculateMostStations(benchmark::State &state)
{
    OpenWindow open;
    const LoweringProfileView *profile = componentOf<LoweringProfileView>(*open.window);
    for (auto _ : state) {
        open.window->calculateButton()->click();
        QCoreApplication::processEvents();
        if (profile->table()->rows() != kMaxProfileStations + 1)
            state.SkipWithError("the profile does not hold its most stations");
    }
}
BENCHMARK(BM_LoweringCalculateMostStations)->Unit(benchmark::kMillisecond);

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
