// One wet-analysis calculation of the gas mixture calculator (dry, then wet), as a
// click on "Calculate" runs it; it should stay well under a millisecond, the window's
// reading and writing of its boxes included.
#include "calc/gasprops/gas_mixture_window.h"
#include "calc/gasprops/mixture_calculate.h"
#include "framework/program_state.h"

#include <QApplication>
#include <QDir>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

gasprops::GasMixtureEntry wetEntry()
{
    using namespace gasprops;
    GasMixtureEntry e;
    for (int k = 0; k < ComponentCount; ++k)
        e.fractions[k] = OpeningComposition[k];
    e.heatingValueTemperatureF = 60;
    e.relativeDensityTemperatureF = 60;
    e.basePressurePsia = 14.96;
    e.dry = false;
    e.wet = true;
    e.airRelativeHumidity = 0.5;
    e.gasRelativeHumidity = 1.0;
    e.excessAir = 0.1;
    return e;
}

void BM_WetAnalysis(benchmark::State &state)
{
    const gasprops::GasMixtureEntry entry = wetEntry();
    if (gasprops::calculateGasMixture(entry).message) {
        state.SkipWithError("the wet analysis stopped at a message");
        return;
    }
    for (auto _ : state) {
        gasprops::GasMixtureOutcome out = gasprops::calculateGasMixture(entry);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_WetAnalysis)->Unit(benchmark::kMicrosecond);

// Counts messages instead of showing them: a message here means the case went wrong.
class CountingSink : public platform::MessageSink {
public:
    platform::Answer show(const platform::Message &) override
    {
        ++messages;
        return platform::Answer::Ok;
    }
    void beep() override {}
    int messages = 0;
};

// The window needs an application; the benchmark runner's main makes none.
void ensureApplication()
{
    if (QApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench_gasprops";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv); // lives for the whole run
}

void BM_WetAnalysisWindow(benchmark::State &state)
{
    ensureApplication();
    CountingSink sink;
    platform::MessageSink *previous = platform::setMessageSink(&sink);
    ProgramState program(QDir::tempPath());
    // No units store in the folder: the window opens its defaults, the composition among
    // them, only under a units system it knows.
    program.UnitsSystem = QStringLiteral("English");
    GasMixtureWindow window(program);
    window.open();
    window.valueBox(MixtureArray::BaseCondition, 2)->setText(QStringLiteral("14.96"));
    window.method(2)->click();
    const char *wet[] = {"0.5", "1.0", "0.1"};
    for (int i = 0; i < 3; ++i)
        window.valueBox(MixtureArray::WetData, i)->setText(QLatin1String(wet[i]));
    for (auto _ : state)
        window.calculateButton()->click();
    if (sink.messages != 0 || window.valueBox(MixtureArray::Result, 6)->text().isEmpty())
        state.SkipWithError("the wet analysis did not complete");
    platform::setMessageSink(previous);
}
BENCHMARK(BM_WetAnalysisWindow)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
