// The program's start-up, from an empty process to the first drawn frame of
// the sample level (window, GL, OpenAL, every global manager, the resource
// lists, loading the level), and then one frame of that level, each as a
// share of the 16.7 ms a frame may take at 60 frames a second. Within the
// start-up, the part before the level loads and the level's first frame
// (the first draw of each shader and texture) are printed against their
// targets.
//
// Needs a display: without one it says so and measures nothing. Run from the
// data folder (scripts/bench does) so that config.ini and the level are found.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "RatioReporter.h"
#include "game/play/GameLoop.h"
#include "game/shell/TWMainLoop.h"

using namespace Project;

namespace {

const char* const sampleLevel = "map/sampleLevel.fhm";
const double frameBudgetMs = 1000.0 / 60.0;
const Timing::Time frameTime(17);
// At most, in milliseconds: the start-up (window, GL, OpenAL, the global
// managers and resources) and the first frame after a level starts.
const double targetStartupMs = 800;
const double targetFirstLevelFrameMs = 200;

// The parts of each start-up measured, in milliseconds.
std::vector<double> startupTimes;
std::vector<double> firstLevelFrameTimes;

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Start-up to the first frame; false when a step failed. With record, the
// start-up and the level's first frame are kept apart.
bool startToFirstFrame(TWGame::TWMainLoop& loop, bool record) {
    auto start = std::chrono::steady_clock::now();
    if (!loop.initialize()) return false;
    if (record) startupTimes.push_back(millisecondsSince(start));
    loop.startLevel(sampleLevel);
    if (!loop.isInGame()) return false;
    start = std::chrono::steady_clock::now();
    loop.update(frameTime);
    if (record) firstLevelFrameTimes.push_back(millisecondsSince(start));
    return true;
}

// 0 for no values.
double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void BM_StartupToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        Bench::GameProcess process;
        TWGame::TWMainLoop loop;
        if (!startToFirstFrame(loop, true)) {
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
    if (!startToFirstFrame(loop, false)) {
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
    const double initializeMs = median(startupTimes);
    if (initializeMs > 0) {
        std::printf("start-up (window, GL, OpenAL, managers, resources): %.1f ms (target: at most %.0f ms; %.2fx the "
                    "target)\n",
                    initializeMs, targetStartupMs, initializeMs / targetStartupMs);
    }
    const double firstFrameMs = median(firstLevelFrameTimes);
    if (firstFrameMs > 0) {
        std::printf("first frame after the level starts: %.1f ms (target: at most %.0f ms; %.2fx the target)\n",
                    firstFrameMs, targetFirstLevelFrameMs, firstFrameMs / targetFirstLevelFrameMs);
    }
    if (frameMs > 0) {
        std::printf("one frame of the sample level: %.2f ms, %.0f%% of the %.1f ms frame budget\n", frameMs,
                    100.0 * frameMs / frameBudgetMs, frameBudgetMs);
    }
    benchmark::Shutdown();
    return 0;
}
