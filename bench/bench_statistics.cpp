// SPDX-License-Identifier: GPL-3.0-or-later
// Samples per second through the statistics engine, and through the step every reading
// takes while a run is in progress (the Statistics page's sample, then the run's bound).
//
// Goal: at least 1.152 M samples/s each (items_per_second), 200 times the link's full turbo
// rate of 5,760 readings/s.
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "clock.h"
#include "statistics.h"
#include "statistics_run.h"

namespace {

std::vector<float> Samples() {
    std::mt19937 rng(9);
    std::normal_distribution<float> laser(1e-3f, 1e-7f);
    std::vector<float> out(1 << 16);
    for (float& x : out)
        x = laser(rng);
    return out;
}

void BM_AddSample(benchmark::State& state) {
    const std::vector<float> samples = Samples();
    CStatistics statistics(SystemClock());
    statistics.Start();
    std::size_t i = 0;
    for (auto _ : state)
        statistics.AddSample(samples[i++ & 0xFFFF]);
    benchmark::DoNotOptimize(statistics.StandardDeviation());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AddSample);

void BM_RunStepPerReading(benchmark::State& state) {
    const std::vector<float> samples = Samples();
    CStatistics statistics(SystemClock());
    CStatisticsRun run(SystemClock());
    StatisticsRunSettings settings;
    settings.pulseBounded = true;
    settings.pulseLimit = std::int64_t{1} << 60; // never reached
    run.Start(settings, statistics);
    std::size_t i = 0;
    for (auto _ : state) {
        statistics.AddSample(samples[i++ & 0xFFFF]);
        benchmark::DoNotOptimize(run.OnReading(statistics));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RunStepPerReading);

} // namespace
