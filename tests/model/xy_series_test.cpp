// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "reference_series.h"
#include "xy_series.h"

namespace {

// Checks CXYSeries, which holds timed readings over a limited span and reduces them to pixel
// columns for drawing. Readings go in through Add in time order, and Add drops what has become too
// old, so count, range and average must match what is still held. Small cases are traced by hand,
// and random ones are compared step by step with ReferenceSeries. The remaining tests cover long
// runs, where readings outgrow the exact store and go into buckets, and gaps marked with
// BreakBeforeNext.
struct Reading {
    double t;
    float y;
};

TEST(XYSeries, TrimsToTheSpanAndAlwaysKeepsTheNewest) {
    // For the first row the oldest time allowed is 61 - 60 = 1.0, so 0.5 goes and three readings
    // stay. In the second, 0.99 is 60.01 s old and goes.
    const struct {
        const char* name;
        double span;
        std::vector<double> times;
        double expectedFirst;
        std::int64_t expectedCount;
    } cases[] = {
        // A point exactly `span` older than the newest stays; one just beyond goes.
        {"edge stays", 60.0, {0.5, 1.0, 2.0, 61.0}, 1.0, 3},
        {"beyond goes", 60.0, {0.99, 61.0}, 61.0, 1},
        {"one point", 60.0, {5.0}, 5.0, 1},
        {"a jump past the span keeps only the newest", 5.0, {0, 1, 2, 100}, 100.0, 1},
        {"zero span keeps one time", 0.0, {1, 2, 2, 2}, 2.0, 3},
        {"negative span never loses the newest", -1.0, {1, 2}, 2.0, 1},
    };
    for (const auto& c : cases) {
        CXYSeries series(c.span);
        for (double t : c.times)
            series.Add(t, 1.0f);
        EXPECT_DOUBLE_EQ(series.FirstTime(), c.expectedFirst) << c.name;
        EXPECT_DOUBLE_EQ(series.LastTime(), c.times.back()) << c.name;
        EXPECT_EQ(series.Count(), c.expectedCount) << c.name;
    }
}

TEST(XYSeries, TenHertzForSeventySecondsNeverHoldsMoreThanTheSpan) {
    CXYSeries series(60.0);
    for (int i = 1; i <= 700; ++i) {
        // Dividing gives exact whole seconds, which adding up 0.1 would not. The edge at 10.0
        // needs that.
        series.Add(i / 10.0, static_cast<float>(i));
        // Checked after each reading, because trimming must happen within Add and not wait for a
        // later call.
        ASSERT_LE(series.LastTime() - series.FirstTime(), 60.0) << i;
    }
    EXPECT_NEAR(series.FirstTime(), 10.0, 1e-9);
    // The newest time is 70.0, so 10.0 is exactly at the edge and stays: 600 steps of 0.1 s make
    // 601 readings.
    EXPECT_EQ(series.Count(), 601);
}

TEST(XYSeries, RangeAndAverageFollowWhatIsHeld) {
    // The all-negative row catches a maximum that starts from 0: it would report 0 instead of
    // -12.5.
    const struct {
        const char* name;
        std::vector<float> values;
        float min, max;
        double average;
    } cases[] = {
        {"negative (dBm)", {-30.0f, -12.5f, -40.0f}, -40.0f, -12.5f, -27.5},
        {"one point", {2.5f}, 2.5f, 2.5f, 2.5},
        {"all equal", {3.0f, 3.0f, 3.0f, 3.0f}, 3.0f, 3.0f, 3.0},
        {"one two three", {1.0f, 2.0f, 3.0f}, 1.0f, 3.0f, 2.0},
    };
    for (const auto& c : cases) {
        CXYSeries series(100.0);
        double t = 0.0;
        for (float v : c.values)
            series.Add(t++, v);
        EXPECT_EQ(series.Min(), c.min) << c.name;
        EXPECT_EQ(series.Max(), c.max) << c.name;
        EXPECT_DOUBLE_EQ(series.Average(), c.average) << c.name;
    }
    // An empty series answers 0 for range and average, so a caller needs Empty or Count to tell it
    // from readings of 0.
    CXYSeries empty(10.0);
    EXPECT_EQ(empty.Min(), 0.0f);
    EXPECT_EQ(empty.Max(), 0.0f);
    EXPECT_EQ(empty.Average(), 0.0);
}

TEST(XYSeries, ExtremesLeaveWithTheReadingsThatMadeThem) {
    CXYSeries series(2.0);
    series.Add(0.0, 10.0f); // the maximum, then too old
    series.Add(1.0, -10.0f);
    series.Add(2.0, 1.0f);
    EXPECT_EQ(series.Max(), 10.0f);
    // The edge moves to 1.0: the 10 at time 0 leaves, while the -10 exactly at the edge stays as
    // the minimum.
    series.Add(3.0, 2.0f);
    EXPECT_EQ(series.Max(), 2.0f);
    EXPECT_EQ(series.Min(), -10.0f);
    // Now the -10 leaves too. Held are 1, 2 and 3, with minimum 1 and average 2.
    series.Add(4.0, 3.0f);
    EXPECT_EQ(series.Min(), 1.0f);
    EXPECT_DOUBLE_EQ(series.Average(), 2.0);
}

TEST(XYSeries, TheAverageOfALongRunStaysExact) {
    // A float sum stops growing near 2^24 readings of 1.0 and the average drifts.
    CXYSeries series(1e9);
    // More than 2^24 = 16,777,216, so a float sum would fail here. The last time is about 20,000
    // s, well inside the span, so no reading is trimmed.
    const int n = 20'000'000;
    const float high = 1.0f + 1e-3f;
    for (int i = 0; i < n; ++i)
        series.Add(i * 1e-3, i % 2 == 0 ? 1.0f : high);
    // The two values alternate in equal numbers, so the average is their midpoint. The higher one
    // is widened from the float that was stored, not from 1.001.
    EXPECT_NEAR(series.Average(), (1.0 + static_cast<double>(high)) / 2.0, 1e-12);
}

TEST(XYSeries, ClearEmptiesAndANewTraceStartsClean) {
    // Room for 4 exact readings and 8 buckets: 20 readings overflow the exact part, so Clear has
    // both stores to empty.
    CXYSeries series(10.0, 4, 8);
    for (int i = 0; i < 20; ++i)
        series.Add(i * 0.1, static_cast<float>(i));
    series.Clear();
    EXPECT_TRUE(series.Empty());
    EXPECT_EQ(series.Count(), 0);
    std::vector<SeriesColumn> columns;
    series.Columns(10, false, columns);
    EXPECT_TRUE(std::none_of(columns.begin(), columns.end(), [](auto& c) { return c.any; }));
    series.Add(50.0, 7.0f);
    // The old values ran from 0 to 19, so an extreme left over from before the Clear would show
    // here.
    EXPECT_EQ(series.Min(), 7.0f);
    EXPECT_EQ(series.Max(), 7.0f);
    EXPECT_DOUBLE_EQ(series.Average(), 7.0);
}

// With first and last time equal there is no time range to spread over the width. The scaling must
// not divide by that zero.
TEST(XYSeries, ReadingsSharingOneTimeAllFallInTheFirstColumn) {
    CXYSeries series(60.0);
    for (float v : {1.0f, 5.0f, 3.0f})
        series.Add(12.0, v);
    std::vector<SeriesColumn> columns;
    series.Columns(100, false, columns);
    ASSERT_TRUE(columns[0].any);
    EXPECT_EQ(columns[0].min, 1.0f);
    EXPECT_EQ(columns[0].max, 5.0f);
    // First and last follow the order of arrival, not of value: 1 came first and 3 last, with the
    // 5 between them.
    EXPECT_EQ(columns[0].first, 1.0f);
    EXPECT_EQ(columns[0].last, 3.0f);
    EXPECT_TRUE(std::none_of(columns.begin() + 1, columns.end(), [](auto& c) { return c.any; }));
}

TEST(XYSeries, MatchesABruteForceReferenceOnRandomSeries) {
    // The seed is fixed, so a failing trial can be run again with the same numbers.
    std::mt19937 random(20261215);
    for (int trial = 0; trial < 40; ++trial) {
        const double span = std::uniform_real_distribution<double>(1.0, 50.0)(random);
        // Caps below and above the 64-reading blocks the drawing takes whole.
        const std::size_t exactCapacity = 1 + random() % (trial % 4 == 0 ? 40 : 400);
        // As few as one bucket is allowed, the coarsest summary of what no longer fits the exact
        // store.
        const std::size_t buckets = 1 + random() % 16;
        CXYSeries series(span, exactCapacity, buckets);
        ReferenceSeries reference(span, exactCapacity, buckets);
        // The mean gap is 0.05 s or 0.5 s. Over 1,500 readings that is roughly 64 s or 640 s,
        // longer than the largest span of 50 s, so trimming is exercised as well.
        std::exponential_distribution<double> gap(trial % 2 == 0 ? 20.0 : 2.0);
        std::normal_distribution<float> noise(0.0f, 5.0f);
        double t = 0.0;
        for (int i = 0; i < 1500; ++i) {
            // About one reading in seven repeats the time before it, so equal times also occur at
            // the edges of the span, blocks and columns.
            if (random() % 7 != 0) // some readings share a time
                t += gap(random);
            const float y = noise(random);
            series.Add(t, y);
            reference.Add(t, y);
            ASSERT_EQ(series.Count(), reference.Count()) << "trial " << trial << " i " << i;
            ASSERT_EQ(series.Min(), reference.Min()) << "trial " << trial << " i " << i;
            ASSERT_EQ(series.Max(), reference.Max()) << "trial " << trial << " i " << i;
            ASSERT_NEAR(series.Average(), reference.Average(), 1e-9);
            ASSERT_DOUBLE_EQ(series.FirstTime(), reference.FirstTime());
            // Columns are costly to compare, so they are checked on every 50th reading, 30 times a
            // trial, at widths from a single column up to far more columns than most stretches can
            // fill.
            if (i % 50 == 49) {
                for (int width : {1, 7, 64, 1000}) {
                    for (bool skipNewest : {false, true}) {
                        std::vector<SeriesColumn> got;
                        std::vector<SeriesColumn> want;
                        series.Columns(width, skipNewest, got);
                        reference.Columns(width, skipNewest, want);
                        for (int c = 0; c < width; ++c) {
                            ASSERT_EQ(got[c].any, want[c].any) << "column " << c;
                            // The other fields of a column without readings are not compared, so
                            // nothing may rely on their values.
                            if (!want[c].any)
                                continue;
                            ASSERT_EQ(got[c].min, want[c].min) << "column " << c;
                            ASSERT_EQ(got[c].max, want[c].max) << "column " << c;
                            ASSERT_EQ(got[c].first, want[c].first) << "column " << c;
                            ASSERT_EQ(got[c].last, want[c].last) << "column " << c;
                        }
                    }
                }
            }
        }
    }
}

TEST(XYSeries, MemoryStaysBoundedOverAMonthAtTheTurboRate) {
    // 3,000,000 s at 5,760 readings/s is 17 billion readings; fed here as the series would
    // see them once its exact ring is full, in steps that cover the whole span (each step
    // of 1/5760 s would take hours). What is checked: storage stops growing once the span
    // is full, and stays within 64 MB.
    CXYSeries series(3'000'000.0);
    const double step = 1.0 / 5760.0;
    double t = 0.0;
    // The exact ring fills at the full rate...
    for (std::size_t i = 0; i < CXYSeries::kDefaultExactCapacity + 10; ++i, t += step)
        series.Add(t, static_cast<float>(i % 100));
    // ...then every bucket of the span receives readings.
    const double bucketWidth = 3'000'000.0 / CXYSeries::kDefaultBucketsPerSpan;
    // A lap moves t on by a third of a bucket per step, 1,000,000 s in all, so three laps make up
    // the span of 3,000,000 s.
    for (int lap = 0; lap < 3; ++lap) {
        // The three readings of a step lie a ninth of a bucket apart. The last is at 2/9 and the
        // next step begins at 3/9, so times keep rising.
        for (std::size_t b = 0; b < CXYSeries::kDefaultBucketsPerSpan; ++b, t += bucketWidth / 3)
            for (int k = 0; k < 3; ++k)
                series.Add(t + k * bucketWidth / 9, static_cast<float>(k));
        EXPECT_LE(series.MemoryBytes(), std::size_t{64} << 20) << "lap " << lap;
    }
    EXPECT_LE(series.LastTime() - series.FirstTime(), 3'000'000.0);
    // A span that begins inside a bucket touches one more than its length would fill. The limit
    // leaves room for two extra.
    EXPECT_LE(series.BucketCount(), CXYSeries::kDefaultBucketsPerSpan + 2);
    EXPECT_LE(series.ExactCount(), CXYSeries::kDefaultExactCapacity);
}

} // namespace

namespace {

// A gap in the readings (the monitor away) is marked at the first reading after it, and only
// while something before it is still held.
TEST(XYSeries, AGapIsMarkedAtTheFirstReadingAfterIt) {
    CXYSeries series(100.0);
    for (int t = 0; t <= 10; ++t)
        series.Add(t, 1.0f);
    // The call itself adds no reading. The mark goes to the next one added, here the one at 40.
    series.BreakBeforeNext();
    for (int t = 40; t <= 50; ++t)
        series.Add(t, 2.0f);
    std::vector<SeriesColumn> columns;
    // Times 0 to 50 over 51 columns put the reading at second n in column n, so the mark is
    // expected in column 40, and 11 to 39 have none.
    series.Columns(51, false, columns);
    for (int c = 0; c < 51; ++c)
        EXPECT_EQ(columns[static_cast<std::size_t>(c)].breakBefore, c == 40) << c;
    EXPECT_TRUE(columns[40].any);
    // Once the readings before the gap have left the span, nothing is cut any more.
    series.SetTimeSpan(20.0);
    // The edge is now 51 - 20 = 31, so 0 to 10 are gone. The reading at 40 is still held but is
    // the oldest, with nothing before it to cut from.
    series.Add(51, 2.0f);
    series.Columns(11, false, columns);
    for (const SeriesColumn& column : columns)
        EXPECT_FALSE(column.breakBefore);
}

} // namespace
