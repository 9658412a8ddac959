// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of noting one line in the transcript once its ring is full (the steady state of a
// monitor spewing noise), and of rendering the whole ring as text (Copy, Save as text).
//
// Goal: under 1 µs per line added (items_per_second over 1M). At 115200 baud a monitor sends
// at most about 5,760 lines a second (two-byte lines); at 1 µs a line that is 0.6 % of the UI
// thread. The window then takes the new lines at most four times a second, whatever the rate.
// Rendering: under 50 ms for the 10,000 lines, short enough for a button press.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QString>

#include "transcript.h"

namespace {

QCoreApplication& App() {
    static int argc = 1;
    static char name[] = "bench_transcript";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

void BM_AddNoiseLineToFullRing(benchmark::State& state) {
    App();
    Transcript transcript;
    const QString noise = QStringLiteral("#!E2 gar\x01"
                                         "bled line of noise 0.00");
    for (std::size_t i = 0; i < Transcript::kCapacity; ++i)
        transcript.Add(TranscriptSource::FromMonitor, noise);
    for (auto _ : state)
        transcript.Add(TranscriptSource::FromMonitor, noise);
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("goal: under 1 us per line, items_per_second over 1M");
}
BENCHMARK(BM_AddNoiseLineToFullRing);

void BM_RenderFullRingAsText(benchmark::State& state) {
    App();
    Transcript transcript;
    for (std::size_t i = 0; i < Transcript::kCapacity; ++i)
        transcript.Add(i % 2 ? TranscriptSource::FromMonitor : TranscriptSource::ToMonitor,
                       QStringLiteral(":%1").arg(i, 14, 16, QLatin1Char('0')));
    for (auto _ : state)
        benchmark::DoNotOptimize(TranscriptText(transcript.Lines()));
    state.SetLabel("goal: under 50 ms for 10,000 lines");
}
BENCHMARK(BM_RenderFullRingAsText)->Unit(benchmark::kMillisecond);

} // namespace
