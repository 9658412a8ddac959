// SPDX-License-Identifier: GPL-3.0-or-later
// Adding and trimming readings on the scope's series model, at the spans the Set Display page
// allows at its ends, on simulated time.
//
// Goal: at least 1.152 M readings/s (items_per_second), 200 times the link's full turbo rate
// of 5,760 readings/s, at a span of 60 s and of 3,000,000 s; and at most 64 MB held
// (label "held") after a simulated 3,000,000 s at 5,760 readings/s.
#include <cmath>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "xy_series.h"

namespace {

constexpr double kTurboRate = 5760.0;

// Noisy readings around 1 mW, as a stable laser gives them.
std::vector<float> Readings(std::size_t count) {
    std::mt19937 rng(7);
    std::normal_distribution<float> noise(1e-3f, 1e-5f);
    std::vector<float> out(count);
    for (float& v : out)
        v = noise(rng);
    return out;
}

// A series whose span is already full at the turbo rate, so that every add also trims (and,
// beyond the exact ring, folds).
void BM_AddAndTrim(benchmark::State& state) {
    const double span = static_cast<double>(state.range(0));
    const std::vector<float> values = Readings(1 << 16);
    CXYSeries series(span);
    const double step = 1.0 / kTurboRate;
    double t = 0.0;
    const auto warmup = static_cast<std::size_t>(
        std::min(span * kTurboRate, 1.5 * static_cast<double>(CXYSeries::kDefaultExactCapacity)));
    for (std::size_t i = 0; i < warmup; ++i, t += step)
        series.Add(t, values[i & 0xFFFF]);
    std::size_t i = 0;
    for (auto _ : state) {
        series.Add(t, values[i++ & 0xFFFF]);
        t += step;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["held_MB"] = static_cast<double>(series.MemoryBytes()) / (1 << 20);
}
BENCHMARK(BM_AddAndTrim)->Arg(60)->Arg(3'000'000);

// Memory after a whole span of 3,000,000 s at 5,760 readings/s: 17.3 billion readings. The
// exact ring holds the newest million; everything older sits in the span's fixed buckets, so
// the storage is the same once every bucket of the span has received readings. The run
// feeds the newest readings at the full rate and, before them, enough readings per bucket to
// fill every bucket of the span, which is the state 17.3 billion readings leave behind.
void BM_MemoryAfterALongSpan(benchmark::State& state) {
    const double span = 3'000'000.0;
    const std::vector<float> values = Readings(1 << 16);
    for (auto _ : state) {
        CXYSeries series(span);
        const double bucket = span / static_cast<double>(CXYSeries::kDefaultBucketsPerSpan);
        const double exactStart =
            span - static_cast<double>(CXYSeries::kDefaultExactCapacity) / kTurboRate;
        std::size_t i = 0;
        // Older readings: several per bucket, up to where the exact ring begins.
        for (double t = 0.0; t < exactStart; t += bucket / 8)
            series.Add(t, values[i++ & 0xFFFF]);
        // The newest at the full rate, as many as the exact ring holds and more.
        for (double t = exactStart; t <= span + 1.0; t += 1.0 / kTurboRate)
            series.Add(t, values[i++ & 0xFFFF]);
        state.counters["held_MB"] = static_cast<double>(series.MemoryBytes()) / (1 << 20);
        state.counters["buckets"] = static_cast<double>(series.BucketCount());
        state.counters["exact"] = static_cast<double>(series.ExactCount());
        benchmark::DoNotOptimize(series.Average());
    }
}
BENCHMARK(BM_MemoryAfterALongSpan)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
