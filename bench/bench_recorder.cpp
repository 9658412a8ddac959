// SPDX-License-Identifier: GPL-3.0-or-later
// Sample lines per second through the acquisition recorder into a real file: time-based
// (the samples a wake finds due) and pulse-based (AddPulse per reading), each with and
// without time stamps. The recorder runs without its thread here, so the figure is one
// core's work: formatting, buffering and writing.
//
// Goal: at least 576,000 lines/s each (items_per_second), 100 times the link's full turbo
// rate of 5,760 readings/s.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "acquisition_recorder.h"
#include "reading_parse.h"

namespace {

// Time-based runs on a manual clock, so that each wake finds a thousand samples due;
// pulse-based runs on the system clock, whose time stamps are what the program pays for.
struct Rig {
    QTemporaryDir dir;
    ManualClock manual;
    CAcquisitionRecorder recorder;

    Rig(bool stamps, bool manualClock)
        : recorder(
              [this] {
                  // Arrived just now: every sample due is written.
                  Reading latest =
                      ParseReadingText(QStringLiteral("1.2345E-03"), ReadingUnit::Joule);
                  latest.arrivalMs = manual.SteadyMs();
                  return std::optional<Reading>(latest);
              },
                   manualClock ? static_cast<const Clock&>(manual) : SystemClock(),
                   MakeFileAcquisitionSink, CAcquisitionRecorder::Threading::Manual) {
        recorder.SetAcquisitionFile(dir.filePath(QStringLiteral("bench.acq")));
        recorder.SetUnitAndWavelength(QStringLiteral("1064"), 1);
        recorder.SetTimeStamps(stamps);
    }
};

void BM_TimeBasedLines(benchmark::State& state) {
    Rig rig(state.range(0) != 0, true);
    rig.recorder.SetTimeSampleRate(QStringLiteral("10"), true, false, false, false);
    rig.recorder.SetTimeDuration(QStringLiteral("366"), QStringLiteral("0"), QStringLiteral("0"),
                                 QStringLiteral("0"));
    if (!rig.recorder.StartAcquisition(QString(), QString()).started) {
        state.SkipWithError("the recorder did not start");
        return;
    }
    constexpr int kLinesPerWake = 1000;
    for (auto _ : state) {
        rig.manual.Advance(100 * kLinesPerWake); // a thousand samples due, one wake
        rig.recorder.Pump();
    }
    const AcquisitionOutcome outcome = rig.recorder.StopCurrent();
    if (!outcome.failure.isEmpty())
        state.SkipWithError(qPrintable(outcome.failure));
    state.SetItemsProcessed(state.iterations() * kLinesPerWake);
}
BENCHMARK(BM_TimeBasedLines)->Arg(0)->Arg(1)->ArgName("stamps");

void BM_PulseBasedLines(benchmark::State& state) {
    Rig rig(state.range(0) != 0, false);
    rig.recorder.SetPulseSampleRate(QStringLiteral("1"));
    rig.recorder.SetPulseDuration(QStringLiteral("2000000000"));
    if (!rig.recorder.StartAcquisition(QString(), QString()).started) {
        state.SkipWithError("the recorder did not start");
        return;
    }
    const Reading reading = ParseReadingText(QStringLiteral("2.3456E-03"), ReadingUnit::Joule);
    std::int64_t pulses = 0;
    for (auto _ : state) {
        rig.recorder.AddPulse(reading);
        if (++pulses % 4096 == 0) // the thread's write, as often as the buffer asks
            rig.recorder.Pump();
    }
    const AcquisitionOutcome outcome = rig.recorder.StopCurrent();
    if (!outcome.failure.isEmpty())
        state.SkipWithError(qPrintable(outcome.failure));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PulseBasedLines)->Arg(0)->Arg(1)->ArgName("stamps");

} // namespace
