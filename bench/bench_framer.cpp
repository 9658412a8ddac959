// SPDX-License-Identifier: GPL-3.0-or-later
// Throughput of the reader's per-byte work: cutting the stream into units and turning turbo
// samples into reading text.
//
// Goal: at least 200 times the line's maximum. At 115200 baud (11,520 bytes/s) the monitor
// sends at most 5,760 two-byte samples per second, so each path below must handle at least
// 1.152 M units/s on one core (items_per_second >= 1.152M), leaving the UI thread's real
// work nearly the whole of its time.
#include <cstdint>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include <QByteArray>

#include "stream_framer.h"
#include "turbo_sample.h"

namespace {

constexpr qsizetype kReadSize = 2048; // the reader's largest read

// A turbo stream as the monitor sends it: noisy readings around mid-scale, now and then a
// lost byte that the framer must step over.
QByteArray TurboStream(qsizetype bytes) {
    std::mt19937 rng(42);
    std::normal_distribution<double> noise(8000.0, 400.0);
    QByteArray out;
    out.reserve(bytes);
    while (out.size() < bytes) {
        const int value = std::clamp(static_cast<int>(noise(rng)), 0, 16383);
        out.append(static_cast<char>(value >> 7));
        out.append(static_cast<char>(0x80 | (value & 0x7F)));
        if (rng() % 1000 == 0)
            out.append('\x85');
    }
    out.truncate(bytes);
    return out;
}

// Feeds `stream` in reads of `readSize` bytes, one fresh batch per read as the reader does.
template <typename Feed>
void FeedInReads(benchmark::State& state, const QByteArray& stream, qsizetype readSize, Feed feed) {
    std::int64_t units = 0;
    for (auto _ : state) {
        for (qsizetype at = 0; at < stream.size(); at += readSize) {
            ReaderBatch batch;
            feed(QByteArrayView(stream).sliced(at, std::min(readSize, stream.size() - at)), batch);
            units += static_cast<std::int64_t>(batch.size());
            benchmark::DoNotOptimize(batch.data());
        }
    }
    state.SetItemsProcessed(units);
    state.SetBytesProcessed(state.iterations() * stream.size());
}

void BM_FramerBinary(benchmark::State& state) {
    const QByteArray stream = TurboStream(256 * 1024);
    StreamFramer framer;
    FeedInReads(state, stream, state.range(0),
                [&](QByteArrayView bytes, ReaderBatch& out) { framer.FeedBinary(bytes, out); });
}
// 2048: a reader that fell behind; 63: reads as they come when it keeps up (odd, so samples
// split across reads).
BENCHMARK(BM_FramerBinary)->Arg(kReadSize)->Arg(63);

void BM_FramerText(benchmark::State& state) {
    QByteArray stream;
    while (stream.size() < 256 * 1024)
        stream += "1.234e-003\r\n";
    StreamFramer framer;
    FeedInReads(state, stream, state.range(0),
                [&](QByteArrayView bytes, ReaderBatch& out) { framer.FeedText(bytes, out); });
}
BENCHMARK(BM_FramerText)->Arg(kReadSize)->Arg(63);

// Noise without line ends, as a disturbed line may send it, read one byte at a time: the
// framer must neither rescan what it holds nor keep more than its bound. Goal as above in
// bytes: bytes_per_second at least 200 x 11,520 = 2.3 M/s.
void BM_FramerEndlessLine(benchmark::State& state) {
    QByteArray stream(4 * static_cast<qsizetype>(StreamFramer::kMaxPendingText), 'x');
    stream += "\r\n1.234e-003\r\n";
    StreamFramer framer;
    FeedInReads(state, stream, state.range(0),
                [&](QByteArrayView bytes, ReaderBatch& out) { framer.FeedText(bytes, out); });
}
BENCHMARK(BM_FramerEndlessLine)->Arg(1)->Arg(kReadSize);

void BM_TurboSampleToReading(benchmark::State& state) {
    std::vector<std::uint16_t> samples;
    std::mt19937 rng(7);
    for (int i = 0; i < 4096; ++i)
        samples.push_back(static_cast<std::uint16_t>(rng() % 16384));
    std::int64_t done = 0;
    for (auto _ : state) {
        for (std::uint16_t s : samples)
            benchmark::DoNotOptimize(TurboSampleToReading(s, 21));
        done += static_cast<std::int64_t>(samples.size());
    }
    state.SetItemsProcessed(done);
}
BENCHMARK(BM_TurboSampleToReading);

// The whole turbo path of one read: framing, then each sample to its reading text.
void BM_TurboPath(benchmark::State& state) {
    const QByteArray stream = TurboStream(256 * 1024);
    StreamFramer framer;
    FeedInReads(state, stream, kReadSize, [&](QByteArrayView bytes, ReaderBatch& out) {
        framer.FeedBinary(bytes, out);
        for (const ReaderUnit& u : out)
            benchmark::DoNotOptimize(TurboSampleToReading(u.sample, 21));
    });
}
BENCHMARK(BM_TurboPath);

} // namespace
