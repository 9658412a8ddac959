// SPDX-License-Identifier: GPL-3.0-or-later
// The readings of a time window of a series (a zoomed or panned scope) and the statistics
// between two cursors, each against a brute-force model that keeps every reading.
#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "cursor_statistics.h"
#include "reference_series.h"
#include "xy_series.h"

namespace {

using Entry = ReferenceSeries::Entry;

// A series and its model fed the same random readings: some sharing a time, some gaps
// longer than a bucket, the oldest folded by a small exact capacity; no reading trimmed
// (the span holds them all), so every bucket of the model is whole.
struct RandomSeries {
    RandomSeries(unsigned seed, std::size_t exactCapacity, std::size_t buckets, int readings)
        : series(1000.0, exactCapacity, buckets), reference(1000.0, exactCapacity, buckets) {
        std::mt19937 random(seed);
        std::exponential_distribution<double> gap(seed % 2 == 0 ? 30.0 : 3.0);
        std::normal_distribution<float> noise(1.0f, 5.0f);
        double t = std::uniform_real_distribution<double>(0.0, 2.0)(random);
        for (int i = 0; i < readings; ++i) {
            if (random() % 5 != 0)
                t += gap(random);
            const float y = noise(random);
            series.Add(t, y);
            reference.Add(t, y);
            times.push_back(t);
        }
    }
    CXYSeries series;
    ReferenceSeries reference;
    std::vector<double> times;
};

// Times worth testing on a series: random ones across and beyond it, the readings' own
// times (a window or a cursor exactly on a reading or a bucket's first reading), the ends.
std::vector<double> ProbeTimes(const RandomSeries& s, std::mt19937& random) {
    const double first = s.reference.FirstTime();
    const double last = s.times.back();
    // Just before the newest: a window ending there has the newest reading after it.
    std::vector<double> out = {first,
                               last,
                               first - 1.0,
                               last + 1.0,
                               std::nextafter(first, -1e9),
                               std::nextafter(last, -1e9),
                               std::nextafter(last, 1e9)};
    std::uniform_real_distribution<double> across(first - 0.5, last + 0.5);
    std::uniform_int_distribution<std::size_t> reading(0, s.times.size() - 1);
    for (int i = 0; i < 12; ++i) {
        out.push_back(across(random));
        out.push_back(s.times[reading(random)]);
    }
    for (const Entry& e : s.reference.Entries())
        if (e.folded && random() % 8 == 0)
            out.push_back(e.At());
    return out;
}

void ExpectSameColumns(const std::vector<SeriesColumn>& got, const std::vector<SeriesColumn>& want,
                       const char* what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t c = 0; c < want.size(); ++c) {
        ASSERT_EQ(got[c].any, want[c].any) << what << " column " << c;
        if (!want[c].any)
            continue;
        ASSERT_EQ(got[c].min, want[c].min) << what << " column " << c;
        ASSERT_EQ(got[c].max, want[c].max) << what << " column " << c;
        ASSERT_EQ(got[c].first, want[c].first) << what << " column " << c;
        ASSERT_EQ(got[c].last, want[c].last) << what << " column " << c;
        ASSERT_FALSE(got[c].breakBefore) << what << " column " << c;
    }
}

// The readings just outside a window, by brute force: the newest counted before t0 (for a
// bucket, its last reading, which is the newest entry of it) and the oldest after t1 (for a
// bucket, its first), the newest reading left out when the trace skips it.
SeriesWindowEdges ReferenceEdges(const ReferenceSeries& reference, double t0, double t1,
                                 bool skipNewest) {
    SeriesWindowEdges out;
    const std::vector<Entry>& entries = reference.Entries();
    for (const Entry& e : entries)
        if (e.At() < t0)
            out = {true, e.At(), e.y};
    const std::size_t end = entries.size() - (skipNewest ? 1 : 0);
    for (std::size_t i = 0; i < end; ++i) {
        if (entries[i].At() > t1) {
            out.hasAfter = true;
            out.afterT = entries[i].At();
            out.after = entries[i].y;
            break;
        }
    }
    return out;
}

TEST(SeriesWindow, ColumnsAndEdgesOfAnyWindowMatchABruteForceReference) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        // Caps below and above the 32-reading blocks taken whole; buckets of 10 s and of
        // 0.1 s, so a bucket holds from one reading to hundreds.
        const std::size_t capacity = seed % 3 == 0 ? 20 : 300;
        const std::size_t buckets = seed % 2 == 0 ? 100 : 10000;
        const RandomSeries s(seed, capacity, buckets, 2000);
        ASSERT_GT(s.series.BucketCount(), 0u) << "seed " << seed;
        std::mt19937 random(seed * 7919);
        const std::vector<double> probes = ProbeTimes(s, random);
        std::uniform_int_distribution<std::size_t> pick(0, probes.size() - 1);
        for (int trial = 0; trial < 60; ++trial) {
            double t0 = probes[pick(random)];
            double t1 = probes[pick(random)];
            if (trial % 10 == 0)
                t1 = t0; // every reading at t0 in the first column
            else if (t1 < t0 && trial % 3 != 0)
                std::swap(t0, t1); // a third of the rest left inverted: nothing in it
            for (const int width : {1, 7, 64, 333}) {
                for (const bool skipNewest : {false, true}) {
                    std::vector<SeriesColumn> got;
                    std::vector<SeriesColumn> want;
                    SeriesWindowEdges edges;
                    s.series.WindowColumns(t0, t1, width, skipNewest, got, &edges);
                    if (t1 < t0)
                        want.assign(static_cast<std::size_t>(width), SeriesColumn{});
                    else
                        s.reference.WindowColumns(t0, t1, width, skipNewest, want);
                    SCOPED_TRACE(::testing::Message()
                                 << "seed " << seed << " window " << t0 << ".." << t1 << " width "
                                 << width << " skip " << skipNewest);
                    ExpectSameColumns(got, want, "columns");
                    if (t1 < t0)
                        continue;
                    const SeriesWindowEdges wantEdges =
                        ReferenceEdges(s.reference, t0, t1, skipNewest);
                    ASSERT_EQ(edges.hasBefore, wantEdges.hasBefore);
                    if (wantEdges.hasBefore) {
                        ASSERT_EQ(edges.beforeT, wantEdges.beforeT);
                        ASSERT_EQ(edges.before, wantEdges.before);
                    }
                    ASSERT_EQ(edges.hasAfter, wantEdges.hasAfter);
                    if (wantEdges.hasAfter) {
                        ASSERT_EQ(edges.afterT, wantEdges.afterT);
                        ASSERT_EQ(edges.after, wantEdges.after);
                    }
                }
            }
        }
    }
}

// A gap is cut where it lies in the window; the trace is not joined to a reading after the
// window that follows a gap, nor to one before it across a gap at the window's first
// reading (that column says so).
TEST(SeriesWindow, AGapInsideOrJustOutsideTheWindowIsNotJoined) {
    CXYSeries series(100.0);
    for (int t = 0; t <= 10; ++t)
        series.Add(t, 1.0f);
    series.BreakBeforeNext();
    for (int t = 40; t <= 50; ++t)
        series.Add(t, 2.0f);
    const struct {
        const char* name;
        double t0, t1;
        int breakColumn; // -1: none
        bool hasBefore, hasAfter;
    } cases[] = {
        {"gap inside", 5.0, 45.0, 35, true, true},
        {"window ends before the gap", 2.0, 12.0, -1, true, false},
        {"window inside the gap", 15.0, 35.0, -1, true, false},
        {"window starts at the reading after the gap", 40.0, 45.0, 0, true, true},
        {"window after the gap", 42.0, 47.0, -1, true, true},
    };
    for (const auto& c : cases) {
        const int width = static_cast<int>(c.t1 - c.t0);
        std::vector<SeriesColumn> columns;
        SeriesWindowEdges edges;
        series.WindowColumns(c.t0, c.t1, width, false, columns, &edges);
        for (int col = 0; col < width; ++col)
            EXPECT_EQ(columns[static_cast<std::size_t>(col)].breakBefore, col == c.breakColumn)
                << c.name << " column " << col;
        EXPECT_EQ(edges.hasBefore, c.hasBefore) << c.name;
        EXPECT_EQ(edges.hasAfter, c.hasAfter) << c.name;
    }
}

// What a cursor reads, by brute force: the newest entry counted at or before t; a folded one
// stands for its whole bucket, read as the bucket's mean.
CursorReading ReferenceReading(const ReferenceSeries& reference, double t) {
    const std::vector<Entry>& entries = reference.Entries();
    std::size_t found = entries.size();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].At() <= t)
            found = i;
    if (found == entries.size())
        return {};
    const Entry& e = entries[found];
    if (!e.folded)
        return {true, true, e.t, e.y};
    double sum = 0.0;
    int count = 0;
    for (const Entry& other : entries) {
        if (other.folded && other.bucketFirstT == e.bucketFirstT) {
            sum += other.y;
            ++count;
        }
    }
    return {true, false, e.bucketFirstT, sum / count};
}

CursorStatistics ReferenceStatistics(const ReferenceSeries& reference, double a, double b) {
    CursorStatistics out;
    out.a = ReferenceReading(reference, a);
    out.b = ReferenceReading(reference, b);
    out.deltaTime = b - a;
    out.hasDeltaValue = out.a.any && out.b.any;
    out.deltaValue = out.hasDeltaValue ? out.b.value - out.a.value : 0.0;
    out.minimum = std::numeric_limits<float>::max();
    out.maximum = std::numeric_limits<float>::lowest();
    for (const Entry& e : reference.Entries()) {
        if (e.At() < std::min(a, b) || e.At() > std::max(a, b))
            continue;
        ++out.count;
        out.sum += e.y;
        out.minimum = std::min(out.minimum, e.y);
        out.maximum = std::max(out.maximum, e.y);
        out.exact = out.exact && !e.folded;
    }
    out.average = out.count > 0 ? out.sum / static_cast<double>(out.count) : 0.0;
    return out;
}

void ExpectSameReading(const CursorReading& got, const CursorReading& want, const char* which) {
    ASSERT_EQ(got.any, want.any) << which;
    if (!want.any)
        return;
    EXPECT_EQ(got.exact, want.exact) << which;
    EXPECT_EQ(got.t, want.t) << which;
    EXPECT_NEAR(got.value, want.value, 1e-12 * (1.0 + std::fabs(want.value))) << which;
}

TEST(CursorStatistics, MatchTheBruteForceReferenceInEitherOrder) {
    for (unsigned seed = 1; seed <= 10; ++seed) {
        const std::size_t capacity = seed % 3 == 0 ? 20 : 250;
        const std::size_t buckets = seed % 2 == 0 ? 100 : 10000;
        const RandomSeries s(seed + 100, capacity, buckets, 1500);
        std::mt19937 random(seed * 104729);
        const std::vector<double> probes = ProbeTimes(s, random);
        std::uniform_int_distribution<std::size_t> pick(0, probes.size() - 1);
        for (int trial = 0; trial < 80; ++trial) {
            const double a = probes[pick(random)];
            const double b = trial % 9 == 0 ? a : probes[pick(random)];
            const CursorStatistics got = MeasureBetweenCursors(s.series, a, b);
            const CursorStatistics want = ReferenceStatistics(s.reference, a, b);
            SCOPED_TRACE(::testing::Message() << "seed " << seed << " cursors " << a << ", " << b);
            ExpectSameReading(got.a, want.a, "a");
            ExpectSameReading(got.b, want.b, "b");
            EXPECT_EQ(got.deltaTime, want.deltaTime);
            ASSERT_EQ(got.hasDeltaValue, want.hasDeltaValue);
            EXPECT_NEAR(got.deltaValue, want.deltaValue, 1e-9);
            ASSERT_EQ(got.count, want.count);
            EXPECT_EQ(got.exact, want.exact);
            // The sums differ only in the order of adding (bucket by bucket, or one by one).
            EXPECT_NEAR(got.sum, want.sum, 1e-9 * (1.0 + static_cast<double>(want.count)));
            if (want.count == 0) {
                EXPECT_EQ(got.average, 0.0);
            } else {
                EXPECT_NEAR(got.average, want.average, 1e-9);
                EXPECT_EQ(got.minimum, want.minimum);
                EXPECT_EQ(got.maximum, want.maximum);
            }

            // Swapped: the same readings between them, Δ the other way round.
            const CursorStatistics swapped = MeasureBetweenCursors(s.series, b, a);
            EXPECT_EQ(swapped.count, got.count);
            EXPECT_EQ(swapped.sum, got.sum);
            EXPECT_EQ(swapped.minimum, got.minimum);
            EXPECT_EQ(swapped.maximum, got.maximum);
            EXPECT_EQ(swapped.deltaTime, -got.deltaTime);
            EXPECT_EQ(swapped.deltaValue, -got.deltaValue);
        }
    }
}

// The rules on a small trace by hand: a cursor reads the reading at or before it (not the
// nearest), nothing before the first; the range includes readings on either cursor.
TEST(CursorStatistics, ACursorReadsTheReadingAtOrBeforeIt) {
    CXYSeries series(100.0);
    for (const auto& [t, y] : {std::pair{1.0, 10.0f}, {2.0, 20.0f}, {3.0, 30.0f}, {4.0, 40.0f}})
        series.Add(t, y);
    const struct {
        const char* name;
        double a, b;
        bool aAny, bAny;
        double aValue, bValue;
        std::int64_t count;
        double average;
        float minimum, maximum;
    } cases[] = {
        {"between readings, nearer the next", 1.9, 3.95, true, true, 10.0, 30.0, 2, 25.0, 20, 30},
        {"on readings: both counted", 2.0, 3.0, true, true, 20.0, 30.0, 2, 25.0, 20, 30},
        {"before the first: no value", 0.0, 2.5, false, true, 0.0, 20.0, 2, 15.0, 10, 20},
        {"after the newest", 3.5, 99.0, true, true, 30.0, 40.0, 1, 40.0, 40, 40},
        {"equal cursors on a reading", 2.0, 2.0, true, true, 20.0, 20.0, 1, 20.0, 20, 20},
        {"equal cursors between readings", 2.5, 2.5, true, true, 20.0, 20.0, 0, 0.0, 0, 0},
        {"everything, reversed", 5.0, 0.5, true, false, 40.0, 0.0, 4, 25.0, 10, 40},
    };
    for (const auto& c : cases) {
        const CursorStatistics s = MeasureBetweenCursors(series, c.a, c.b);
        EXPECT_EQ(s.a.any, c.aAny) << c.name;
        if (c.aAny) {
            EXPECT_EQ(s.a.value, c.aValue) << c.name;
        }
        EXPECT_EQ(s.b.any, c.bAny) << c.name;
        if (c.bAny) {
            EXPECT_EQ(s.b.value, c.bValue) << c.name;
        }
        EXPECT_EQ(s.hasDeltaValue, s.a.any && s.b.any) << c.name;
        if (s.hasDeltaValue) {
            EXPECT_EQ(s.deltaValue, c.bValue - c.aValue) << c.name;
        }
        EXPECT_DOUBLE_EQ(s.deltaTime, c.b - c.a) << c.name;
        EXPECT_EQ(s.count, c.count) << c.name;
        EXPECT_DOUBLE_EQ(s.average, c.average) << c.name;
        if (c.count > 0) {
            EXPECT_EQ(s.minimum, c.minimum) << c.name;
            EXPECT_EQ(s.maximum, c.maximum) << c.name;
        }
        EXPECT_TRUE(s.exact) << c.name;
    }
}

TEST(CursorStatistics, NothingToReadGivesNothingAndNoFault) {
    CXYSeries empty(10.0);
    const CursorStatistics none = MeasureBetweenCursors(empty, 0.0, 5.0);
    EXPECT_FALSE(none.a.any);
    EXPECT_FALSE(none.b.any);
    EXPECT_FALSE(none.hasDeltaValue);
    EXPECT_EQ(none.count, 0);
    EXPECT_EQ(none.average, 0.0);
    EXPECT_EQ(none.deltaTime, 5.0);

    CXYSeries series(10.0);
    series.Add(1.0, 3.0f);
    for (const double bad : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        const CursorStatistics s = MeasureBetweenCursors(series, bad, 1.0);
        EXPECT_FALSE(s.a.any);
        EXPECT_EQ(s.count, 0);
        EXPECT_TRUE(std::isfinite(s.average));
    }
}

} // namespace
