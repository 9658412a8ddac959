// SPDX-License-Identifier: GPL-3.0-or-later
// "Use Range" on the live Scope over every reading the trace keeps exactly (its whole exact
// ring, 1,048,576 readings at the full turbo rate of 5,760 a second, one in 97 over range):
// the copy of the stretch out of the trace, on the window's thread, and the Statistics,
// Histogram and Averaging figures of it, on the replay's worker.
//
// Goals: the copy well under 100 ms (the window waits for it); the figures are on the worker
// because they take about half of that at the default Histogram period of 100 readings and
// seconds at the largest one the Set Display page allows (100,000), which no window thread
// may wait for.
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "held_range_figures.h"

namespace {

constexpr double kTurboRate = 5760.0;

struct FullRing {
    FullRing();
    CXYSeries series;
    std::deque<double> overRange;
};

FullRing::FullRing()
    : series(static_cast<double>(CXYSeries::kDefaultExactCapacity) / kTurboRate + 10.0) {
    const auto readings = CXYSeries::kDefaultExactCapacity;
    std::mt19937 rng(7);
    std::normal_distribution<float> noise(1e-3f, 1e-5f);
    for (std::size_t i = 0; i < readings; ++i) {
        const double t = static_cast<double>(i) / kTurboRate;
        if (i % 97 == 96) {
            series.Add(t, 2e-3f); // the top of the graph
            overRange.push_back(t);
        } else {
            series.Add(t, noise(rng));
        }
    }
}

const FullRing& Ring() {
    static const FullRing ring;
    return ring;
}

void BM_CopyWholeExactRing(benchmark::State& state) {
    const FullRing& ring = Ring();
    const HeldTrace trace{ring.series, ring.overRange, ReadingUnit::Watt, 0};
    for (auto _ : state) {
        const HeldRange range =
            CopyHeldRange(trace, ring.series.FirstTime(), ring.series.LastTime());
        benchmark::DoNotOptimize(range.readings.data());
        state.counters["readings"] = static_cast<double>(range.readings.size());
    }
}
BENCHMARK(BM_CopyWholeExactRing)->Unit(benchmark::kMillisecond);

void BM_FiguresOfWholeExactRing(benchmark::State& state) {
    const FullRing& ring = Ring();
    const HeldTrace trace{ring.series, ring.overRange, ReadingUnit::Watt, 0};
    const HeldRange range = CopyHeldRange(trace, ring.series.FirstTime(), ring.series.LastTime());
    AcquisitionPageSettings settings;
    settings.histogramPeriod = state.range(0);
    for (auto _ : state) {
        const auto figures = ComputeHeldRangeFigures(range, settings);
        benchmark::DoNotOptimize(figures->Statistics().Average());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(range.readings.size()));
}
BENCHMARK(BM_FiguresOfWholeExactRing)
    ->Arg(CHistogramModel::kDefaultPeriod)
    ->Arg(100000) // the largest period the Set Display page allows
    ->Unit(benchmark::kMillisecond);

} // namespace
