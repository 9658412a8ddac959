// SPDX-License-Identifier: GPL-3.0-or-later
// The Scope page's picture as SVG (PageSvg, what File > Export Picture writes) at 1600 x 400
// with the longest span the settings offer, 3,000,000 s, held full: every summary bucket of
// the span has readings, and the newest readings fill the exact part of the series (a
// reading every millisecond). Every column of the plot then has a trace to draw.
//
// Goals: the SVG is made in under 200 ms (a click on Save should not hang the window) and
// is under 2 MB (a picture for a report, not a copy of the data).
//
// Usage: bench_scope_svg [repeats]   (5 by default; the fastest and the slowest are printed)
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

#include <QApplication>
#include <QFile>

#include "clock.h"
#include "page_picture.h"
#include "reading.h"
#include "tab_scope.h"
#include "xy_series.h"

namespace {

constexpr unsigned kSpanSeconds = 3'000'000;
constexpr QSize kPictureSize{1600, 400};
constexpr double kGoalMs = 200.0;
constexpr double kGoalBytes = 2.0 * 1000 * 1000;

Reading Measured(float value) {
    Reading reading;
    reading.kind = Reading::Kind::Measured;
    reading.unit = ReadingUnit::Watt;
    reading.value = value;
    reading.monitorValue = value;
    return reading;
}

// Fills the page's trace over its whole span and returns the number of readings given.
long long FillSpan(CTabScope& scope, ManualClock& clock) {
    std::mt19937 rng(7);
    std::normal_distribution<float> noise(1e-3f, 2e-5f);
    // Four readings per summary bucket for all but the newest part, which the series keeps
    // exactly: one reading a millisecond there fills its capacity.
    const std::int64_t spanMs = std::int64_t{kSpanSeconds} * 1000;
    const std::int64_t exactMs = static_cast<std::int64_t>(CXYSeries::kDefaultExactCapacity);
    const std::int64_t bucketMs =
        spanMs / static_cast<std::int64_t>(CXYSeries::kDefaultBucketsPerSpan);
    const std::int64_t slowStepMs = bucketMs / 4;
    long long given = 0;
    std::int64_t elapsed = 0;
    std::int64_t sinceTick = 0;
    auto give = [&](std::int64_t stepMs) {
        clock.Advance(stepMs);
        elapsed += stepMs;
        scope.AddReading(Measured(noise(rng)));
        ++given;
        sinceTick += stepMs;
        if (sinceTick >= 500) {
            scope.RefreshTick();
            sinceTick = 0;
        }
    };
    while (elapsed < spanMs - exactMs)
        give(slowStepMs);
    while (elapsed < spanMs)
        give(1);
    scope.RefreshTick();
    return given;
}

} // namespace

int main(int argc, char** argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    ManualClock clock(1'000'000);
    CTabScope scope(nullptr, nullptr, clock);
    scope.resize(kPictureSize);
    scope.SetMeasureMode(0);
    scope.SetAutoScale();
    scope.SetTimeSpan(kSpanSeconds);
    scope.SetShowStatistics(true);
    scope.SetConnected(true);
    scope.StartDisplay();
    const long long given = FillSpan(scope, clock);
    const CXYSeries& series = scope.Graph().Series();
    std::printf("scope span %u s: %lld readings given, %lld held (%zu exactly, the rest in %zu "
                "buckets of the span's %zu), %.0f s to %.0f s\n",
                kSpanSeconds, given, static_cast<long long>(scope.Graph().PointCount()),
                series.ExactCount(), series.BucketCount(), CXYSeries::kDefaultBucketsPerSpan,
                series.FirstTime(), series.LastTime());

    double fastest = 1e300;
    double slowest = 0.0;
    qsizetype bytes = 0;
    long long lines = 0;
    for (int i = 0; i < repeats; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const QByteArray svg = PageSvg(scope, kPictureSize, QStringLiteral("PC-LUMETRA Scope"));
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        fastest = std::min(fastest, ms);
        slowest = std::max(slowest, ms);
        bytes = svg.size();
        // QSvgGenerator writes each line as an element of its own: the trace's joins and
        // min-max bars, two a column at most, are what the size grows with.
        lines = svg.count("<polyline");
        if (i == 0 && argc > 2) {
            // For a look at what was written: bench_scope_svg 1 out.svg
            QFile file(QString::fromLocal8Bit(argv[2]));
            if (file.open(QIODevice::WriteOnly))
                file.write(svg);
        }
    }
    const bool fastEnough = slowest < kGoalMs;
    const bool smallEnough = static_cast<double>(bytes) < kGoalBytes;
    std::printf("SVG of the Scope at %d x %d: %.1f ms fastest, %.1f ms slowest of %d "
                "(goal: under %.0f ms) %s\n",
                kPictureSize.width(), kPictureSize.height(), fastest, slowest, repeats, kGoalMs,
                fastEnough ? "met" : "MISSED");
    std::printf("SVG size: %lld bytes (goal: under %.0f bytes) %s; %lld lines drawn for a "
                "plot %d columns wide\n",
                static_cast<long long>(bytes), kGoalBytes, smallEnough ? "met" : "MISSED", lines,
                scope.Plot(kPictureSize).Width());
    return fastEnough && smallEnough ? 0 : 1;
}
