// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of telling a reading line from noise (ClassifyLine), which runs for every text
// reading and may run for every turbo sample text too.
//
// Goal: under 100 ns per line (items_per_second over 10M; each run prints it as its label). The
// monitor sends at most about 1,000 text readings a second, or 5,760 turbo samples a second at
// 115200 baud; at 100 ns a line that is under 0.06 % of one core, so the check costs the UI thread
// nothing it would notice.
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include <QString>

#include "reading_line.h"
#include "turbo_sample.h"

namespace {

// Runs ClassifyLine over `lines` round and round; one item is one line.
void ClassifyAll(benchmark::State& state, const std::vector<QString>& lines) {
    std::int64_t done = 0;
    for (auto _ : state) {
        for (const QString& line : lines)
            benchmark::DoNotOptimize(ClassifyLine(line));
        done += static_cast<std::int64_t>(lines.size());
    }
    state.SetItemsProcessed(done);
    state.SetLabel("goal: under 100 ns per line, items_per_second over 10M");
}

// Text readings as the monitor sends them.
void BM_ClassifyTextReading(benchmark::State& state) {
    std::mt19937 rng(3);
    std::vector<QString> lines;
    for (int i = 0; i < 1024; ++i)
        lines.push_back(QString::asprintf("%.3fe-%03d", static_cast<double>(rng() % 10000) / 1000.0,
                                          static_cast<int>(rng() % 13)));
    ClassifyAll(state, lines);
}
BENCHMARK(BM_ClassifyTextReading);

// Turbo sample texts ("1.234568e-003", now and then "OUT").
void BM_ClassifyTurboText(benchmark::State& state) {
    std::mt19937 rng(5);
    std::vector<QString> lines;
    for (int i = 0; i < 1024; ++i) {
        const auto sample = static_cast<std::uint16_t>(rng() % 16384);
        lines.push_back(TurboSampleToReading(sample == kTurboNoConnector ? 0 : sample, 21));
    }
    ClassifyAll(state, lines);
}
BENCHMARK(BM_ClassifyTurboText);

// The slow path: lines that are no number, so every other text is looked for too.
void BM_ClassifyNoise(benchmark::State& state) {
    const std::vector<QString> lines = {
        QStringLiteral("9\x01\x02"),
        QStringLiteral("8abc"),
        QStringLiteral("1.0e-003x"),
        QStringLiteral("No Connector"),
        QStringLiteral("OUT"),
        QStringLiteral("1.#INF00e+000"),
        QStringLiteral("\x85\x12garbage 1.0"),
        QStringLiteral("Kein Anschluss"),
    };
    ClassifyAll(state, lines);
}
BENCHMARK(BM_ClassifyNoise);

} // namespace
