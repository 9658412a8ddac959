// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "clock.h"
#include "statistics.h"
#include "statistics_run.h"

namespace {

using Check = CStatisticsRun::Check;

struct RunFixture {
    ManualClock clock;
    CStatistics engine{clock};
    CStatisticsRun run{clock};

    // One reading as the window hands it on: the Statistics page takes it, then the bound.
    Check Reading(float value) {
        engine.AddSample(value);
        return run.OnReading(engine);
    }
    // Ticks every 500 ms until the run ends; the milliseconds that took, or -1.
    std::int64_t TicksUntilEnded(std::int64_t limitMs) {
        for (std::int64_t elapsed = 0; elapsed <= limitMs; elapsed += 500) {
            if (run.OnTick(engine) == Check::Ended)
                return elapsed;
            clock.Advance(500);
        }
        return -1;
    }
};

StatisticsRunSettings TimeBounded(std::int64_t seconds, bool continuous = false) {
    StatisticsRunSettings settings;
    settings.durationSeconds = seconds;
    settings.continuous = continuous;
    return settings;
}

StatisticsRunSettings PulseBounded(std::int64_t pulses, bool continuous = false) {
    StatisticsRunSettings settings;
    settings.pulseBounded = true;
    settings.pulseLimit = pulses;
    settings.continuous = continuous;
    return settings;
}

TEST(StatisticsRun, ADurationEndsOnceItHasPassedOnTheSteadyClock) {
    RunFixture f;
    f.run.Start(TimeBounded(10), f.engine);
    EXPECT_TRUE(f.engine.IsRunning());
    EXPECT_EQ(f.TicksUntilEnded(60'000), 10'000);
    EXPECT_FALSE(f.run.IsRunning());
    EXPECT_FALSE(f.engine.IsRunning());
    // A reading arriving after the end changes nothing.
    EXPECT_EQ(f.Reading(1.0f), Check::Running);
    EXPECT_EQ(f.engine.SampleCount(), 0);
}

// A run paused while the monitor is away: the 10 s it lasts and the repetition rate leave the
// gap out, and no tick ends it meanwhile.
TEST(StatisticsRun, APauseIsNoTimeOfTheRun) {
    RunFixture f;
    StatisticsRunSettings settings = TimeBounded(10);
    f.engine.SetKind(StatisticsKind::Energy);
    f.run.Start(settings, f.engine);
    for (int i = 0; i < 40; ++i) { // 4 s at 10 pulses a second
        f.clock.Advance(100);
        ASSERT_EQ(f.Reading(1.0f), Check::Running);
    }
    EXPECT_NEAR(f.engine.RepetitionRate(), 10.0, 1e-9);
    f.run.Pause(f.engine);
    f.clock.Advance(30'000);
    EXPECT_EQ(f.run.OnTick(f.engine), Check::Running);
    EXPECT_EQ(f.engine.ElapsedMs(), 4'000);
    f.run.Resume(f.engine);
    for (int i = 0; i < 10; ++i) {
        f.clock.Advance(100);
        ASSERT_EQ(f.Reading(1.0f), Check::Running);
    }
    EXPECT_NEAR(f.engine.RepetitionRate(), 10.0, 1e-9);
    EXPECT_EQ(f.engine.ElapsedMs(), 5'000);
    // Five seconds of the run are left: the gap did not shorten it.
    EXPECT_EQ(f.TicksUntilEnded(60'000), 5'000);
}

TEST(StatisticsRun, AReadingAlsoEndsATimedRun) {
    RunFixture f;
    f.run.Start(TimeBounded(2), f.engine);
    f.clock.Advance(1999);
    EXPECT_EQ(f.Reading(1.0f), Check::Running);
    f.clock.Advance(1);
    EXPECT_EQ(f.Reading(2.0f), Check::Ended);
    EXPECT_EQ(f.engine.SampleCount(), 2);
}

TEST(StatisticsRun, NPulsesEndTheRunOnTheNthReading) {
    for (const std::int64_t limit : {1, 5, 100}) {
        RunFixture f;
        f.run.Start(PulseBounded(limit), f.engine);
        for (std::int64_t i = 1; i < limit; ++i) {
            ASSERT_EQ(f.Reading(1e-3f), Check::Running) << limit << " at " << i;
            ASSERT_EQ(f.run.OnTick(f.engine), Check::Running);
        }
        EXPECT_EQ(f.Reading(1e-3f), Check::Ended) << limit;
        EXPECT_EQ(f.engine.SampleCount(), limit); // N pulses reported, not N + 1
    }
}

TEST(StatisticsRun, ALimitOrDurationOfZeroEndsAtTheFirstCheck) {
    RunFixture pulses;
    pulses.run.Start(PulseBounded(0), pulses.engine);
    EXPECT_EQ(pulses.run.OnTick(pulses.engine), Check::Ended);
    EXPECT_EQ(pulses.engine.SampleCount(), 0);

    RunFixture negative;
    negative.run.Start(PulseBounded(-3), negative.engine);
    EXPECT_EQ(negative.run.OnTick(negative.engine), Check::Ended);

    RunFixture time;
    time.run.Start(TimeBounded(0), time.engine);
    EXPECT_EQ(time.run.OnTick(time.engine), Check::Ended);
}

TEST(StatisticsRun, ContinuousRunsRestartAtEachBoundAndNeverEnd) {
    RunFixture timed;
    timed.run.Start(TimeBounded(10, true), timed.engine);
    for (int period = 0; period < 3; ++period) {
        for (int i = 0; i < 19; ++i) {
            timed.clock.Advance(500);
            timed.engine.AddSample(1.0f);
            ASSERT_EQ(timed.run.OnTick(timed.engine), Check::Running);
        }
        EXPECT_EQ(timed.engine.SampleCount(), 19);
        timed.clock.Advance(500);
        timed.engine.AddSample(1.0f);
        EXPECT_EQ(timed.run.OnTick(timed.engine), Check::Running); // the bound: a reset
        EXPECT_EQ(timed.engine.SampleCount(), 0);
    }
    EXPECT_TRUE(timed.engine.IsRunning());

    RunFixture pulsed;
    pulsed.run.Start(PulseBounded(4, true), pulsed.engine);
    for (int i = 1; i <= 10; ++i)
        ASSERT_EQ(pulsed.Reading(1.0f), Check::Running);
    EXPECT_EQ(pulsed.engine.SampleCount(), 2); // reset after readings 4 and 8
}

TEST(StatisticsRun, AnAcquisitionSavingTheStatisticsHoldsTheRunOpen) {
    RunFixture f;
    bool acquiring = true;
    f.run.SetAcquisitionRunning([&] { return acquiring; });
    StatisticsRunSettings settings = PulseBounded(2);
    settings.saveToFile = true;
    settings.reportPath = QStringLiteral("run.txt");
    f.run.Start(settings, f.engine);
    EXPECT_EQ(f.Reading(1.0f), Check::Running);
    EXPECT_EQ(f.Reading(1.0f), Check::Running); // bound reached, held open
    EXPECT_EQ(f.run.OnTick(f.engine), Check::Running);
    acquiring = false;
    EXPECT_EQ(f.run.OnTick(f.engine), Check::Ended); // the first check after it ended
    // Without saving, an acquisition does not hold the run.
    RunFixture other;
    other.run.SetAcquisitionRunning([] { return true; });
    other.run.Start(PulseBounded(1), other.engine);
    EXPECT_EQ(other.Reading(1.0f), Check::Ended);
}

TEST(StatisticsRun, StoppingKeepsTheResultsOnView) {
    RunFixture f;
    f.run.Start(TimeBounded(100), f.engine);
    f.Reading(2.0f);
    f.Reading(4.0f);
    f.run.Stop(f.engine);
    EXPECT_FALSE(f.run.IsRunning());
    EXPECT_DOUBLE_EQ(f.engine.Average(), 3.0);
    EXPECT_EQ(f.run.OnTick(f.engine), Check::Running); // a stopped run ends nothing
}

} // namespace

namespace {

// A stopped run keeps the time it ran, stopped while going or while paused: its report or
// an export later does not count the time since.
TEST(StatisticsRun, AStoppedRunKeepsTheTimeItRan) {
    for (const bool pausedFirst : {false, true}) {
        SCOPED_TRACE(pausedFirst ? "stopped while paused" : "stopped while going");
        RunFixture f;
        f.run.Start(TimeBounded(60), f.engine);
        f.clock.Advance(3'000);
        if (pausedFirst) {
            f.run.Pause(f.engine);
            f.clock.Advance(1'000);
        }
        f.run.Stop(f.engine);
        f.clock.Advance(20'000);
        EXPECT_EQ(f.engine.ElapsedMs(), 3'000);
        // A new run counts from its own start.
        f.run.Start(TimeBounded(60), f.engine);
        f.clock.Advance(500);
        EXPECT_EQ(f.engine.ElapsedMs(), 500);
    }
}

} // namespace
