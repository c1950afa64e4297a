// Start-up time as a user meets it: a whole process from its start until its main window
// is on screen, beside the floor of a bare Qt window with a menu bar and a toolbar. The
// goal: the program within 1.25 times the floor as calculators are added, as the median of
// paired runs (BM_StartupPaired) says.
// Run from the build folder: bench/bench_startup (offscreen unless a display is set).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

QString benchFolder() { return QCoreApplication::applicationDirPath(); }

double startOnce(const QString &program, const QStringList &arguments)
{
    QProcess p;
    QElapsedTimer clock;
    clock.start();
    p.start(program, arguments);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return -1;
    return double(clock.nsecsElapsed()) / 1e9;
}

void run(benchmark::State &state, const QString &program, const QStringList &arguments)
{
    for (auto _ : state) {
        const double seconds = startOnce(program, arguments);
        if (seconds < 0) {
            state.SkipWithError("the process did not start and quit cleanly");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

QString bareWindow() { return benchFolder() + QStringLiteral("/bare_window_and_quit"); }
QString program() { return benchFolder() + QStringLiteral("/start_and_quit"); }
QStringList programFolder() { return {benchFolder() + QStringLiteral("/../bin")}; }

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void BM_BareQtWindow(benchmark::State &state)
{
    run(state, bareWindow(), {});
}
BENCHMARK(BM_BareQtWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ProgramToMainWindow(benchmark::State &state)
{
    run(state, program(), programFolder());
}
BENCHMARK(BM_ProgramToMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The goal's own measure: the bare window and the program started in turn, run by run, so
// that a machine that slows or speeds up moves both sides of a pair alike; the median of the
// pairs' ratios, program over bare, is held against 1.25.
void BM_StartupPaired(benchmark::State &state)
{
    std::vector<double> bares, ratios;
    for (auto _ : state) {
        const double bare = startOnce(bareWindow(), {});
        const double started = startOnce(program(), programFolder());
        if (bare <= 0 || started < 0) {
            state.SkipWithError("the process did not start and quit cleanly");
            return;
        }
        bares.push_back(bare);
        ratios.push_back(started / bare);
        state.SetIterationTime(started);
    }
    state.counters["bare_ms"] = median(bares) * 1000;
    state.counters["median_ratio"] = median(ratios);
    state.counters["goal_ratio"] = 1.25;
}
BENCHMARK(BM_StartupPaired)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
