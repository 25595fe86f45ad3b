// The program's start-up, from an empty process to the first drawn frame of
// the sample level (window, GL, OpenAL, every global manager, the resource
// lists, loading the level), and then one frame of that level, each as a
// share of the 16.7 ms a frame may take at 60 frames a second.
//
// Needs a display: without one it says so and measures nothing. Run from the
// data folder (scripts/bench does) so that config.ini and the level are found.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "GameProcess.h"
#include "RatioReporter.h"
#include "game/play/GameLoop.h"
#include "game/shell/TWMainLoop.h"

using namespace Project;

namespace {

const char* const sampleLevel = "map/sampleLevel.fhm";
const double frameBudgetMs = 1000.0 / 60.0;
const Timing::Time frameTime(17);

// Start-up to the first frame; false when a step failed.
bool startToFirstFrame(TWGame::TWMainLoop& loop) {
    if (!loop.initialize()) return false;
    loop.startLevel(sampleLevel);
    if (!loop.isInGame()) return false;
    loop.update(frameTime);
    return true;
}

void BM_StartupToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        Bench::GameProcess process;
        TWGame::TWMainLoop loop;
        if (!startToFirstFrame(loop)) {
            state.SkipWithError("start-up failed");
            loop.shutdown();
            break;
        }
        loop.shutdown();
    }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(1)->Apply(Bench::repeated);

void BM_SampleLevelFrame(benchmark::State& state) {
    Bench::GameProcess process;
    TWGame::TWMainLoop loop;
    if (!startToFirstFrame(loop)) {
        state.SkipWithError("start-up failed");
        loop.shutdown();
        return;
    }
    for (auto _ : state) loop.update(frameTime);
    loop.shutdown();
}
BENCHMARK(BM_SampleLevelFrame)->Unit(benchmark::kMillisecond)->MinTime(1.0)->Apply(Bench::repeated);

}  // namespace

int main(int argc, char** argv) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        std::printf("StartupBench: no display available, nothing is measured (start it under Xvfb or a desktop).\n");
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    Bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double startupMs = reporter.time("BM_StartupToFirstFrame");
    const double frameMs = reporter.time("BM_SampleLevelFrame");
    std::printf("\nmedians of %d runs\n", Bench::repetitions);
    if (startupMs > 0) {
        std::printf("start-up to the first drawn frame: %.1f ms, %.1f frame budgets of %.1f ms\n", startupMs,
                    startupMs / frameBudgetMs, frameBudgetMs);
    }
    if (frameMs > 0) {
        std::printf("one frame of the sample level: %.2f ms, %.0f%% of the %.1f ms frame budget\n", frameMs,
                    100.0 * frameMs / frameBudgetMs, frameBudgetMs);
    }
    benchmark::Shutdown();
    return 0;
}
