// Shared by the benchmark programs that print ratios between benchmarks
// measured in the same run (one program per source file, so header only).
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace Project {
namespace Bench {

// How many times each benchmark runs. One run on a busy machine can be off
// by a tenth; the median of several is a figure that holds.
const int repetitions = 5;

// Runs a benchmark `repetitions` times and shows only what sums the runs up
// (mean, median, spread); the median is what the ratios use. For Apply:
// BENCHMARK(BM_Name)->Apply(Project::Bench::repeated).
inline void repeated(benchmark::internal::Benchmark* benchmark) {
    benchmark->Repetitions(repetitions)->DisplayAggregatesOnly(true);
}

// Shows the usual console table and keeps each benchmark's real time per
// iteration by the name it was registered under, without its arguments and
// options. With repetitions the median stands for the benchmark (the
// aggregates are reported after the single runs); a run that failed is left
// out, so its time reads as 0.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            times[run.run_name.function_name] = run.GetAdjustedRealTime();
            // Runs of one benchmark with several arguments are told apart
            // as "BM_Name/argument" (the last one is kept under the name).
            if (!run.run_name.args.empty()) {
                times[run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // In the benchmark's time unit; 0 when it did not run or failed.
    double time(const std::string& name) const {
        std::map<std::string, double>::const_iterator it = times.find(name);
        return it == times.end() ? 0.0 : it->second;
    }

private:
    std::map<std::string, double> times;
};

}  // namespace Bench
}  // namespace Project
