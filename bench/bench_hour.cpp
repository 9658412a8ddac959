// SPDX-License-Identifier: GPL-3.0-or-later
// Memory of the window's reading path over a simulated hour at the full turbo rate: the
// dispatch and all six display pages on a manual clock, fed 5,760 readings for every
// simulated second (20.7 M in an hour), the refresh ticking every 500 ms and the Scope page
// painting each tick. The histogram's period is its largest (100,000) and the Scope's span
// an hour unless asked otherwise, so that what a page keeps is as large as a user makes it.
//
//   QT_QPA_PLATFORM=offscreen ./bench_hour [measured minutes] [scope span in seconds]
//
// What the pages keep grows until the Scope's trace covers its whole span (the exact
// readings up to their ceiling, then the time buckets). From there on, over the measured
// simulated hour, memory must stay flat. Goal: the resident size grows by at most 2 MiB.
// Printed: the resident size each ten simulated minutes, the growth over the measured
// stretch, and the wall time.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include <QApplication>
#include <QImage>

#include "bench_prompt.h"
#include "clock.h"
#include "custom_mem_dc.h"
#include "measurement_dispatch.h"
#include "reading_parse.h"
#include "resident_size.h"
#include "tab_averaging.h"
#include "tab_histogram.h"
#include "tab_needle.h"
#include "tab_real_time.h"
#include "tab_scope.h"
#include "tab_statistics.h"

namespace {

constexpr int kReadingsPerSecond = 5760;
constexpr double kGoalGrowthMiB = 2.0;

// Readings as the monitor writes them, around 1.2 mW with a little noise.
std::vector<QString> ReadingTexts() {
    std::mt19937 rng(11);
    std::normal_distribution<double> noise(1.2e-3, 2e-6);
    std::vector<QString> texts;
    for (int i = 0; i < 4096; ++i)
        texts.push_back(QString::asprintf("%.4E", noise(rng)));
    return texts;
}

} // namespace

int main(int argc, char** argv) {
    UseOffscreenUnlessSet();
    QApplication qtApp(argc, argv);
    const int measuredMinutes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
    const int span = argc > 2 ? std::clamp(std::atoi(argv[2]), 5, 3000000) : 3600;
    // The trace covers its span, plus a minute for the last bucket to fill.
    const int warmUpMinutes = (span + 59) / 60 + 1;
    const int minutes = warmUpMinutes + measuredMinutes;

    ManualClock clock(1'000'000);
    CTabRealTime realTime;
    CTabScope scope(nullptr, nullptr, clock);
    CTabNeedle needle(nullptr, nullptr, clock);
    CTabAveraging averaging(nullptr, nullptr, clock);
    CTabHistogram histogram(nullptr, nullptr, clock);
    CTabStatistics statistics(nullptr, nullptr, clock);
    scope.resize(1200, 700);
    scope.SetTimeSpan(static_cast<unsigned>(span));
    histogram.SetHistogramPeriod(100000);

    CMeasurementDispatch dispatch;
    dispatch.SetPages({&realTime, &scope, &needle, &averaging, &histogram, &statistics});
    dispatch.OnMeasureModeChanged(0);
    dispatch.OnAutoScale();
    dispatch.SetConnected(true);
    dispatch.StartDisplays();

    const std::vector<QString> texts = ReadingTexts();
    const std::vector<CDisplayPageBase*> ticking = {&scope, &needle, &averaging, &histogram,
                                                    &statistics};
    std::size_t next = 0;
    double warmMiB = 0.0;
    const auto wallStart = std::chrono::steady_clock::now();
    std::printf("resident size at the start: %.1f MiB\n", ResidentMiB());
    for (int second = 1; second <= minutes * 60; ++second) {
        // 5,760 readings spread over the second's 1,000 ms, in two refresh halves.
        for (int half = 0; half < 2; ++half) {
            for (int ms = 0; ms < 500; ++ms) {
                clock.Advance(1);
                const int due = (half * 500 + ms + 1) * kReadingsPerSecond / 1000 -
                                (half * 500 + ms) * kReadingsPerSecond / 1000;
                for (int i = 0; i < due; ++i) {
                    dispatch.HandOff(ParseReadingText(texts[next], ReadingUnit::Watt));
                    next = (next + 1) % texts.size();
                }
            }
            for (CDisplayPageBase* page : ticking)
                page->RefreshTick();
            const QImage shown = CCustomMemDC::RenderToImage(scope);
            if (shown.isNull()) {
                std::fprintf(stderr, "bench_hour: the Scope page did not paint\n");
                return 1;
            }
        }
        if (second % 600 == 0)
            std::printf("after %3d simulated minutes: %.1f MiB resident, %lld points in the "
                        "trace\n",
                        second / 60, ResidentMiB(),
                        static_cast<long long>(scope.Graph().PointCount()));
        if (second == warmUpMinutes * 60) {
            histogram.Worker().WaitUntilIdle();
            warmMiB = ResidentMiB();
        }
    }
    histogram.Worker().WaitUntilIdle();
    const double endMiB = ResidentMiB();
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::printf("scope span %d s; resident growth from %d to %d simulated minutes, once the "
                "trace covers its span: %.2f MiB (goal: at most %.0f MiB)\n",
                span, warmUpMinutes, minutes, endMiB - warmMiB, kGoalGrowthMiB);
    std::printf("wall time: %.0f s for %d simulated minutes (%.1f M readings)\n", wall, minutes,
                static_cast<double>(minutes) * 60.0 * kReadingsPerSecond / 1e6);
    dispatch.SetConnected(false);
    return endMiB - warmMiB <= kGoalGrowthMiB ? 0 : 1;
}
