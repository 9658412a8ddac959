// SPDX-License-Identifier: GPL-3.0-or-later
// The Scope's trace of a whole file, built before its length is known: nothing dropped,
// buckets bounded, the span the file's length at the end, on a small series that folds.
#include <cmath>

#include <gtest/gtest.h>

#include "acquisition_series_builder.h"
#include "reading_parse.h"

namespace {

Reading Value(float v) {
    return ReadingFromMonitorValue(v, ReadingUnit::Watt);
}

TEST(AcquisitionSeriesBuilder, KeepsTheWholeFileWhateverItsLengthTurnsOutToBe) {
    struct Case {
        const char* name;
        double gapAt;      // the share of the samples after which the monitor was away
        double gapSeconds; // for so long (the file's bytes say nothing of it)
    };
    const Case cases[] = {
        {"a steady recording", 1.0, 0},
        {"a long gap late", 0.9, 50'000},
        {"a long gap early", 0.001, 2'000}, // as long as the rest: the pace is the rest's
    };
    constexpr std::size_t kExact = 256, kBuckets = 64;
    constexpr int kSamples = 20'000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AcquisitionSeriesBuilder builder(kExact, kBuckets);
        double sum = 0, t = 0;
        std::size_t mostBuckets = 0;
        for (int i = 0; i < kSamples; ++i) {
            t = 0.1 * (i + 1) + (i >= c.gapAt * kSamples ? c.gapSeconds : 0.0);
            const float v = 1.0f + 0.25f * std::sin(static_cast<float>(i) * 0.01f);
            sum += v;
            builder.Add(t, Value(v), (i + 1.0) / kSamples);
        }
        const CXYSeries series = builder.Finish();
        EXPECT_EQ(series.Count(), kSamples);
        EXPECT_EQ(series.Sum(), sum);
        EXPECT_EQ(series.FirstTime(), 0.1);
        EXPECT_EQ(series.LastTime(), t);
        EXPECT_EQ(series.TimeSpan(), t - 0.1);
        EXPECT_EQ(series.ExactCount(), kExact);
        mostBuckets = series.BucketCount();
        // A span foretold well gives about one span's buckets; each widening adds at most one.
        EXPECT_LE(mostBuckets, 4 * kBuckets);
        EXPECT_GE(mostBuckets, kBuckets / 4); // the trace still has detail to draw
    }
}

TEST(AcquisitionSeriesBuilder, TakesReadingsAsTheLiveScopeDoes) {
    AcquisitionSeriesBuilder builder;
    Reading out;
    out.kind = Reading::Kind::OverRange;
    out.unit = ReadingUnit::Watt;
    builder.Add(0.1, out, 0.1); // nothing held yet: nothing to stand at
    builder.Add(0.2, Value(2.0f), 0.2);
    builder.Add(0.3, Value(0.0f), 0.3); // a zero no page takes
    builder.Add(0.4, Value(5.0f), 0.4);
    builder.Add(0.5, out, 0.5); // at the top held
    builder.Add(0.6, Value(1.0f), 0.6);
    const CXYSeries series = builder.Finish();
    std::vector<std::pair<double, float>> held;
    series.ForEachHeld([&](const CXYSeries::HeldSpan& s) { held.emplace_back(s.t, s.max); });
    const std::vector<std::pair<double, float>> expected = {
        {0.2, 2.0f}, {0.4, 5.0f}, {0.5, 5.0f}, {0.6, 1.0f}};
    EXPECT_EQ(held, expected);
    EXPECT_DOUBLE_EQ(series.TimeSpan(), 0.4);
}

} // namespace
