// SPDX-License-Identifier: GPL-3.0-or-later
// A stretch of the live trace taken out of the Scope's series: the readings kept one by one,
// those over range known by their times, those folded into buckets left out and counted, and
// their figures by the models a file's stretch goes through.
#include <cmath>

#include <gtest/gtest.h>

#include "held_range_figures.h"

namespace {

// 30 readings a second apart in a series that keeps the newest 10 exactly: 0..19 s are folded.
struct SmallTrace {
    SmallTrace() : series(1000.0, 10, 1000) {
        for (int i = 0; i < 30; ++i) {
            const double t = i;
            if (i == 24 || i == 27) {
                series.Add(t, 9.0f); // the top of the graph
                overRange.push_back(t);
            } else {
                series.Add(t, 1.0f + 0.1f * static_cast<float>(i));
            }
        }
    }
    HeldTrace Trace(ReadingUnit unit = ReadingUnit::Watt) const {
        return {series, overRange, unit, 1'700'000'000'000};
    }
    CXYSeries series;
    std::deque<double> overRange;
};

TEST(HeldRange, TakesTheExactReadingsAndCountsTheFoldedOnesItLeavesOut) {
    const SmallTrace small;
    ASSERT_EQ(small.series.ExactCount(), 10u);
    const struct {
        double from, to;
        std::size_t readings;
        std::int64_t leftOut;
    } cases[] = {
        {20.0, 29.0, 10, 0}, // only exact readings
        {22.5, 25.0, 3, 0},  // both ends inside, between readings
        {26.0, 26.0, 1, 0},  // one reading at both ends
        {0.0, 29.0, 10, 20}, // reaching back into the folded ones
        {15.0, 21.0, 2, 5},
        {30.5, 40.0, 0, 0}, // after the newest
        {25.0, 24.0, 0, 0}, // the wrong way round: nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << ".." << c.to);
        const HeldRange range = CopyHeldRange(small.Trace(), c.from, c.to);
        EXPECT_EQ(range.readings.size(), c.readings);
        EXPECT_EQ(range.leftOut, c.leftOut);
        for (const HeldRange::Held& held : range.readings) {
            EXPECT_GE(held.t, c.from);
            EXPECT_LE(held.t, c.to);
            EXPECT_EQ(held.overRange, held.t == 24.0 || held.t == 27.0) << held.t;
        }
    }
}

TEST(HeldRange, FiguresCountTheReadingsAndTheOverRangeApart) {
    const SmallTrace small;
    const HeldRange range = CopyHeldRange(small.Trace(), 20.0, 29.0);
    const auto figures = ComputeHeldRangeFigures(range, AcquisitionPageSettings{});
    ASSERT_TRUE(figures);
    const CStatistics& s = figures->Statistics();
    EXPECT_EQ(s.SampleCount(), 8);
    EXPECT_EQ(s.OverRangeCount(), 2);
    // 20..29 less 24 and 27, by a plain loop.
    double sum = 0;
    for (int i = 20; i <= 29; ++i)
        if (i != 24 && i != 27)
            sum += 1.0f + 0.1f * static_cast<float>(i);
    EXPECT_NEAR(s.Average(), sum / 8, 1e-6);
    EXPECT_EQ(s.Minimum(), 1.0f + 0.1f * 20.0f);
    EXPECT_EQ(s.Maximum(), 1.0f + 0.1f * 29.0f);
    EXPECT_EQ(figures->Histogram().SampleCount(), 10u); // over range at the top of the range
    EXPECT_TRUE(figures->Timed());
    // The run starts where the stretch starts: its time from the trace's start.
    EXPECT_EQ(s.StartEpochMs(), 1'700'000'000'000 + 20'000);
}

TEST(HeldRange, ADbmTraceKeepsItsValues) {
    const SmallTrace small;
    const HeldRange range = CopyHeldRange(small.Trace(ReadingUnit::Dbm), 28.0, 29.0);
    const auto figures = ComputeHeldRangeFigures(range, AcquisitionPageSettings{});
    ASSERT_TRUE(figures);
    EXPECT_EQ(figures->Statistics().Kind(), StatisticsKind::Dbm);
    EXPECT_NEAR(figures->Statistics().Minimum(), 1.0f + 0.1f * 28.0f, 1e-4);
    EXPECT_NEAR(figures->Statistics().Maximum(), 1.0f + 0.1f * 29.0f, 1e-4);
}

TEST(HeldRange, ACancelledComputationGivesNothing) {
    const SmallTrace small;
    const HeldRange range = CopyHeldRange(small.Trace(), 20.0, 29.0);
    const std::atomic<bool> cancel{true};
    EXPECT_EQ(ComputeHeldRangeFigures(range, AcquisitionPageSettings{}, &cancel), nullptr);
}

} // namespace
