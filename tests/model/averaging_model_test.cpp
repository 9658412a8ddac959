// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "averaging_model.h"
#include "clock.h"

namespace {

// Drives the averaging model with a hand-moved clock, so periods end at exact milliseconds without
// waiting. A period ends only when Add brings a value after its time has run out, so the tests
// advance the clock first and add second. The value that ends a period still counts in its record:
// here 1 to 11 sum to 66, an average of 6 over 11 values.
TEST(AveragingModel, APeriodClosesWithTheFirstValueAfterItsTime) {
    ManualClock clock;
    CAveragingModel model(clock);
    for (int s = 1; s <= 10; ++s) {
        clock.Advance(1000);
        model.Add(static_cast<float>(s));
    }
    EXPECT_EQ(model.RecordCount(), 0); // exactly 10 s is not past the period
    clock.Advance(1);
    model.Add(11.0f);
    ASSERT_EQ(model.RecordCount(), 1);
    const AveragingRecord& first = model.Record(0);
    EXPECT_FLOAT_EQ(first.time, 10.001f);
    EXPECT_EQ(first.minimum, 1.0f);
    EXPECT_EQ(first.maximum, 11.0f);
    EXPECT_FLOAT_EQ(first.average, 6.0f);
    EXPECT_EQ(model.YMin(), 1.0f);
    EXPECT_EQ(model.YMax(), 11.0f);
    EXPECT_EQ(model.CurrentPeriod().SampleCount(), 0); // the next period starts empty
}

TEST(AveragingModel, FiftyRecordsAreKeptAndTheRangeFollowsThem) {
    ManualClock clock;
    CAveragingModel model(clock);
    model.SetPeriod(1);
    for (int period = 0; period < 51; ++period) {
        // Two steps of 600 ms put the first value inside the 1 s period and the second, at 1200
        // ms, past it.
        clock.Advance(600);
        model.Add(static_cast<float>(100 + period));
        clock.Advance(600);
        model.Add(static_cast<float>(period)); // closes the period: min period, max 100 + period
    }
    ASSERT_EQ(model.RecordCount(), CAveragingModel::kMaxRecords);
    EXPECT_EQ(model.Record(0).minimum, 1.0f); // period 0 has gone
    EXPECT_EQ(model.Record(49).maximum, 150.0f);
    // The dropped record reached down to 0, so a range that only ever widened would still read 0
    // here.
    EXPECT_EQ(model.YMin(), 1.0f);
    EXPECT_EQ(model.YMax(), 150.0f);
    for (int i = 1; i < model.RecordCount(); ++i)
        EXPECT_GT(model.Record(i).time, model.Record(i - 1).time);
}

TEST(AveragingModel, RestartStartsAnEmptyChartFromNow) {
    ManualClock clock;
    CAveragingModel model(clock);
    model.SetPeriod(1);
    clock.Advance(1500);
    model.Add(2.0f);
    ASSERT_EQ(model.RecordCount(), 1);
    clock.Advance(300);
    // This 5 waits in a period that is still open; if it survived Restart, the maximum below would
    // be 5, not 3.
    model.Add(5.0f);
    model.Restart();
    EXPECT_EQ(model.RecordCount(), 0);
    EXPECT_EQ(model.CurrentPeriod().SampleCount(), 0);
    clock.Advance(1001);
    model.Add(3.0f);
    ASSERT_EQ(model.RecordCount(), 1);
    EXPECT_FLOAT_EQ(model.Record(0).time, 1.001f); // from the restart
    EXPECT_EQ(model.Record(0).maximum, 3.0f);      // nothing of before the restart
    // A period shorter than a second is not one: at least 1 s.
    model.SetPeriod(0);
    EXPECT_EQ(model.Period(), 1);
}

TEST(AveragingModel, ACopyOnAnotherClockClosesItsPeriodsByThatClock) {
    ManualClock clock(1'000);
    CAveragingModel model(clock);
    model.SetPeriod(2);
    for (int s = 1; s <= 5; ++s) {
        clock.Advance(1000);
        model.Add(static_cast<float>(s));
    }
    // Begins at the original's steady and wall time, so the times carried over in the copy still
    // fit its new clock.
    ManualClock other(clock.SteadyMs(), clock.Now());
    CAveragingModel copy(model, other);
    EXPECT_EQ(&copy.TimeSource(), &other);
    ASSERT_EQ(copy.RecordCount(), model.RecordCount());
    EXPECT_EQ(copy.Record(0).maximum, model.Record(0).maximum);
    EXPECT_EQ(copy.ChartStartEpochMs(), model.ChartStartEpochMs());
    // The original's clock running on closes nothing of the copy: only its own clock does.
    clock.Advance(10'000);
    // The copy's clock has not moved since the copying, so this value joins the open period.
    copy.Add(9.0f);
    EXPECT_EQ(copy.RecordCount(), model.RecordCount());
    other.Advance(2'500);
    copy.Add(9.0f);
    ASSERT_EQ(copy.RecordCount(), model.RecordCount() + 1);
    EXPECT_EQ(copy.Record(copy.RecordCount() - 1).maximum, 9.0f);
    // The open period must follow the new clock too: that one stands at 8500 ms, the original's at
    // 16000 ms.
    EXPECT_EQ(copy.CurrentPeriod().TimeSource().SteadyMs(), other.SteadyMs());
}

} // namespace
