// SPDX-License-Identifier: GPL-3.0-or-later
// Readings per second through the histogram's binning, at the Set Display page's default
// period (100) and its largest (100,000), for noisy, constant and ramp input. The worker
// takes what arrived since its last wake as one batch; at the full turbo rate (5,760
// readings/s) with the reader's wakes every 20 ms that is 115 readings per batch.
//
// Goals: noisy and constant input at least 1.152 M readings/s (items_per_second), 200
// times the link's rate. A ramp moves the range with every reading, so every batch
// rebuilds the bars over the whole window: at a period of 100,000 it must still keep the
// link's 5,760 readings/s with the worker busy at most 5 % of a core (label "core_at_link",
// the fraction of a core the worker needs at 50 batches of 115 readings per second).
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "histogram_model.h"

namespace {

constexpr std::size_t kBatch = 115;

enum Input { kNoisy, kConstant, kRamp };

std::vector<float> Readings(Input input, std::size_t count) {
    std::mt19937 rng(4);
    std::normal_distribution<float> noise(1e-3f, 1e-5f);
    std::vector<float> out(count);
    for (std::size_t i = 0; i < count; ++i) {
        switch (input) {
        case kNoisy:
            out[i] = noise(rng);
            break;
        case kConstant:
            out[i] = 2.5e-3f;
            break;
        case kRamp:
            out[i] = 1e-3f + static_cast<float>(i) * 1e-9f;
            break;
        }
    }
    return out;
}

void BM_HistogramBatches(benchmark::State& state) {
    const auto period = static_cast<std::int64_t>(state.range(0));
    const auto input = static_cast<Input>(state.range(1));
    const std::size_t total = static_cast<std::size_t>(period) * 4 + (1u << 20);
    const std::vector<float> readings = Readings(input, total);
    CHistogramModel model;
    model.SetPeriod(period);
    model.SetBarCount(50);
    std::size_t next = 0;
    // A full window first, as a running measurement has it.
    while (next < static_cast<std::size_t>(period)) {
        model.AddBatch(readings.data() + next, kBatch);
        next += kBatch;
    }
    for (auto _ : state) {
        if (next + kBatch > readings.size())
            next = static_cast<std::size_t>(period); // the ramp keeps rising from there
        model.AddBatch(readings.data() + next, kBatch);
        next += kBatch;
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kBatch));
    // Seconds per batch x 50 batches per second: the share of a core the link's rate needs.
    state.counters["core_at_link"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / 50.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HistogramBatches)
    ->ArgNames({"period", "input"})
    ->Args({100, kNoisy})
    ->Args({100, kConstant})
    ->Args({100, kRamp})
    ->Args({100'000, kNoisy})
    ->Args({100'000, kConstant})
    ->Args({100'000, kRamp});

} // namespace
