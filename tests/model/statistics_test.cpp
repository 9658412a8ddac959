// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "clock.h"
#include "qt_printers.h"
#include "reading_parse.h"
#include "statistics.h"

namespace {

// Checks CStatistics on samples whose figures can be worked out by hand or by a slower second
// pass. A test builds an engine, usually on its own ManualClock, may set the kind, calls Start,
// feeds samples and reads the figures back. That clock moves when the test advances it, so elapsed
// times, rates and status texts have exact expected values. Samples given before Start or after
// Stop do not count, so the order of these calls is part of what is checked. Later tests feed text
// readings through AddReadingToStatistics and bind a copy of an engine to a second clock.
struct Expected {
    const char* name;
    std::vector<float> samples;
    double average;
    float maximum, minimum;
    double deviation, ptp, rms;
};

TEST(Statistics, GoldenSampleSets) {
    // The deviation divides by n: for 1 2 3 it is sqrt(2/3) = 0.8165. Both stabilities are
    // percentages of the average: (3 - 1) / 2 gives 100 and 0.8165 / 2 gives 40.82. The negative
    // set expects the same positive percentages, so the sign of the average must not carry
    // through.
    const Expected cases[] = {
        {"one sample", {5.0f}, 5.0, 5.0f, 5.0f, 0.0, 0.0, 0.0},
        {"1 2 3", {1.0f, 2.0f, 3.0f}, 2.0, 3.0f, 1.0f, 0.816496580927726, 100.0, 40.8248290463863},
        {"negative",
         {-1.0f, -2.0f, -3.0f},
         -2.0,
         -1.0f,
         -3.0f,
         0.816496580927726,
         100.0,
         40.8248290463863},
        {"constant", std::vector<float>(1000, 0.25f), 0.25, 0.25f, 0.25f, 0.0, 0.0, 0.0},
    };
    for (const Expected& c : cases) {
        ManualClock clock;
        CStatistics statistics(clock);
        statistics.Start();
        for (float x : c.samples)
            statistics.AddSample(x);
        EXPECT_DOUBLE_EQ(statistics.Average(), c.average) << c.name;
        // The extremes are samples handed back unchanged, so they are compared exactly as floats.
        EXPECT_EQ(statistics.Maximum(), c.maximum) << c.name;
        EXPECT_EQ(statistics.Minimum(), c.minimum) << c.name;
        // A constant input gives exactly 0, not a rounding remainder.
        if (c.deviation == 0.0)
            EXPECT_EQ(statistics.StandardDeviation(), 0.0) << c.name;
        else
            EXPECT_NEAR(statistics.StandardDeviation(), c.deviation, 1e-12) << c.name;
        EXPECT_NEAR(statistics.PeakToPeakStability(), c.ptp, 1e-9) << c.name;
        EXPECT_NEAR(statistics.RmsStability(), c.rms, 1e-9) << c.name;
        EXPECT_EQ(statistics.SampleCount(), static_cast<std::int64_t>(c.samples.size()));
    }
}

TEST(Statistics, AStableLaserKeepsItsDeviation) {
    // Mean 1, relative deviation 1e-4, a million samples: a single-precision mean square
    // minus squared mean gives 0 or several times the truth here.
    std::mt19937 random(5);
    // The variance is about 1e-8, while floats just above 1 lie about 1.2e-7 apart, so a mean
    // square held in a float cannot carry it.
    std::normal_distribution<float> laser(1.0f, 1e-4f);
    std::vector<float> samples(1'000'000);
    for (float& x : samples)
        x = laser(random);
    ManualClock clock;
    CStatistics statistics(clock);
    statistics.Start();
    for (float x : samples)
        statistics.AddSample(x);
    // Two-pass reference in double.
    double sum = 0.0;
    for (float x : samples)
        sum += x;
    const double mean = sum / static_cast<double>(samples.size());
    double squares = 0.0;
    for (float x : samples)
        squares += (x - mean) * (x - mean);
    // Dividing by n matters at this tolerance: n - 1 would shift the deviation by about 5e-7 of
    // itself, far more than the 1e-9 allowed below.
    const double deviation = std::sqrt(squares / static_cast<double>(samples.size()));
    EXPECT_NEAR(statistics.Average(), mean, 1e-12);
    // The ratio makes the tolerance relative. An absolute 1e-9 would be a loose test of a
    // deviation of only 1e-4.
    EXPECT_NEAR(statistics.StandardDeviation() / deviation, 1.0, 1e-9);
    EXPECT_NEAR(statistics.RmsStability(), deviation / mean * 100.0, 1e-9);
}

TEST(Statistics, OnlyARunningEngineTakesSamplesAndStopKeepsTheResults) {
    ManualClock clock;
    CStatistics statistics(clock);
    statistics.AddSample(1.0f);
    EXPECT_EQ(statistics.SampleCount(), 0);
    // With no sample taken the extremes are the engine's own marker constants, which callers can
    // tell from a reading.
    EXPECT_EQ(statistics.Maximum(), CStatistics::kNoMaximum);
    EXPECT_EQ(statistics.Minimum(), CStatistics::kNoMinimum);
    statistics.SetKind(StatisticsKind::Energy);
    statistics.Start();
    for (float x : {1.0f, 3.0f})
        statistics.AddSample(x);
    EXPECT_EQ(statistics.PulseCount(), 2);
    statistics.Stop();
    statistics.AddSample(100.0f);
    EXPECT_EQ(statistics.SampleCount(), 2);
    // Stop resets the pulse count but leaves the sample count at 2, so the two must not be used in
    // place of each other once a run has ended.
    EXPECT_EQ(statistics.PulseCount(), 0);
    // (1 + 3) / 2 = 2. Had the late 100 been taken, the average would be about 34.7.
    EXPECT_DOUBLE_EQ(statistics.Average(), 2.0);
    // Start clears everything, the pulse count included.
    statistics.Start();
    EXPECT_EQ(statistics.SampleCount(), 0);
    // Nothing to compute from: not a number, shown and written as out.
    EXPECT_TRUE(std::isnan(statistics.Average()));
    EXPECT_TRUE(std::isnan(statistics.StandardDeviation()));
}

// The rate is the pulses so far over the time since Start, and the average power is that rate
// times the average energy.
TEST(Statistics, RepetitionRateAndAveragePowerOnTheSteadyClock) {
    ManualClock clock;
    CStatistics statistics(clock);
    statistics.SetKind(StatisticsKind::Energy);
    statistics.Start();
    statistics.AddSample(0.5f); // no time has passed: no rate yet, not an infinite one
    EXPECT_EQ(statistics.RepetitionRate(), 0.0);
    for (int i = 1; i < 10; ++i) {
        clock.Advance(100);
        statistics.AddSample(0.5f);
    }
    clock.Advance(100);
    // The pulse at time 0 counts too: 1 + 9 + 1 = 11 pulses at 1,000 ms. The power is then 11 x
    // 0.5 J = 5.5 W.
    statistics.AddSample(0.5f); // 11 pulses in 1 s
    EXPECT_DOUBLE_EQ(statistics.RepetitionRate(), 11.0);
    EXPECT_DOUBLE_EQ(statistics.AveragePower(), 5.5);
}

TEST(Statistics, ZeroAverageGivesUndefinedStabilitiesWithoutFault) {
    ManualClock clock;
    CStatistics statistics(clock);
    statistics.Start();
    // The average is exactly 0 while the spread is 2 and the deviation 1, so both stabilities
    // divide a nonzero number by zero.
    for (float x : {-1.0f, 1.0f})
        statistics.AddSample(x);
    EXPECT_FALSE(std::isfinite(statistics.PeakToPeakStability()));
    EXPECT_FALSE(std::isfinite(statistics.RmsStability()));
}

TEST(Statistics, StatusTexts) {
    ManualClock clock;
    CStatistics statistics(clock);
    EXPECT_EQ(StatisticsStatusText(statistics), QStringLiteral("Ready"));
    statistics.Start();
    // 90,061 s is 86,400 + 3,600 + 60 + 1: one day, one hour, one minute and one second. The extra
    // 999 ms must be cut off, not rounded up.
    clock.Advance(std::int64_t{90061} * 1000 + 999);
    EXPECT_EQ(StatisticsStatusText(statistics), QStringLiteral("Running since 1:01:01:01"));
    // Days run on without wrapping into a larger unit. The product, 34,560,000,000 ms, does not
    // fit 32 bits, hence the 64-bit first factor.
    clock.Advance(std::int64_t{400} * 86400 * 1000);
    EXPECT_EQ(StatisticsStatusText(statistics), QStringLiteral("Running since 401:01:01:01"));
    // For energy the text counts pulses instead of time. Start is called again without a Stop, and
    // the 12 pulses are counted from there.
    statistics.SetKind(StatisticsKind::Energy);
    statistics.Start();
    for (int i = 0; i < 12; ++i)
        statistics.AddSample(1e-3f);
    EXPECT_EQ(StatisticsStatusText(statistics), QStringLiteral("Running 12 pulses"));
    statistics.Stop();
    EXPECT_EQ(StatisticsStatusText(statistics), QStringLiteral("Ready"));
}

TEST(Statistics, KindsAndUnitsOfTheMeasureModes) {
    const StatisticsKind kinds[] = {StatisticsKind::Power, StatisticsKind::Energy,
                                    StatisticsKind::Power, StatisticsKind::Energy,
                                    StatisticsKind::Power, StatisticsKind::Dbm,
                                    StatisticsKind::Power};
    const char* units[] = {"W", "J", "W", "J", "W", "dBm", "W"};
    // The mode number is the index into both tables, so a change to the mapping has to be made at
    // the same position in each.
    for (int mode = 0; mode <= 6; ++mode) {
        CStatistics statistics;
        statistics.SetKind(StatisticsKindOfMode(mode));
        EXPECT_EQ(statistics.Kind(), kinds[mode]) << mode;
        EXPECT_EQ(statistics.UnitText(), QString::fromLatin1(units[mode])) << mode;
    }
}

} // namespace

namespace {

TEST(Statistics, WhatAReadingGivesARun) {
    ManualClock clock;
    CStatistics statistics(clock);
    statistics.SetKind(StatisticsKind::Energy);
    statistics.Start();
    // Returns what AddReadingToStatistics reports for one text: false for a reading that leaves
    // the run untouched, true for one that counts, even if just as a pulse out of range.
    auto add = [&](const char* text) {
        return AddReadingToStatistics(
            statistics, ParseReadingText(QString::fromLatin1(text), ReadingUnit::Joule));
    };
    EXPECT_FALSE(add("No Connector"));
    EXPECT_FALSE(add("0.000E+00"));
    EXPECT_TRUE(add("OUT"));
    EXPECT_TRUE(add("3.40282e+038")); // the monitor's stand-in for over range
    EXPECT_TRUE(add("2.000E-03"));
    // Of the five texts, two are refused, two count as over range and one is measured: 1 sample +
    // 2 over range = 3 pulses.
    EXPECT_EQ(statistics.SampleCount(), 1);
    EXPECT_EQ(statistics.OverRangeCount(), 2);
    EXPECT_EQ(statistics.PulseCount(), 3); // every pulse counts, measured or not
    EXPECT_FLOAT_EQ(statistics.Minimum(), 2e-3f);
    // The expected value is the float widened to double. The double literal 2e-3 differs from it
    // by more than this comparison tolerates.
    EXPECT_DOUBLE_EQ(statistics.Average(), static_cast<double>(2e-3f));
    // 3e8 itself still passes as measured. Large negative values are refused as well, and so is
    // not-a-number.
    EXPECT_TRUE(IsMeasuredValue(3e8));
    EXPECT_FALSE(IsMeasuredValue(3.1e8));
    EXPECT_FALSE(IsMeasuredValue(-3.4028235e38));
    EXPECT_FALSE(IsMeasuredValue(std::nan("")));
}

TEST(Statistics, PulsesPerSampleCountEveryPulseOfARecording) {
    // A recording that keeps one line in 10 pulses: its statistics see one sample per line,
    // its repetition rate every pulse.
    ManualClock clock;
    CStatistics statistics(clock);
    statistics.SetKind(StatisticsKind::Energy);
    statistics.SetPulsesPerSample(10);
    statistics.Start();
    // Five lines of 10 pulses make 50 pulses in 5 s, so the rate is 10 a second although just 5
    // samples were taken.
    for (int line = 0; line < 5; ++line) {
        clock.Advance(1000); // a line a second: 10 pulses a second
        statistics.AddSample(2e-3f);
    }
    EXPECT_EQ(statistics.SampleCount(), 5);
    EXPECT_EQ(statistics.PulseCount(), 50);
    EXPECT_DOUBLE_EQ(statistics.RepetitionRate(), 10.0);
    // 10 pulses a second x 2 mJ = 0.02 W. The float nearest 2e-3 puts the product about 9.5e-10
    // off, just inside the tolerance.
    EXPECT_NEAR(statistics.AveragePower(), 0.02, 1e-9);
}

TEST(Statistics, ACopyOnAnotherClockKeepsTheFiguresAndReadsOnlyThatClock) {
    // Running, paused and stopped runs alike: the copy's time is the original's at the
    // moment of the copy, and moves with the copy's clock, never with the original's.
    for (const char* state : {"running", "paused", "stopped"}) {
        SCOPED_TRACE(state);
        // The clock starts away from zero, so an elapsed time taken from the clock's zero instead
        // of from Start would show up as 6,800 ms, not 1,800.
        ManualClock clock(5'000);
        CStatistics statistics(clock);
        statistics.SetKind(StatisticsKind::Energy);
        statistics.Start();
        for (const float x : {1e-3f, 2e-3f, 4e-3f}) {
            clock.Advance(500);
            statistics.AddSample(x);
        }
        clock.Advance(300);
        // Wrapped in std::string because comparing two char pointers would compare addresses, not
        // text.
        if (state == std::string("paused"))
            statistics.Pause();
        if (state == std::string("stopped"))
            statistics.Stop();
        // The second clock takes over both the steady and the wall time of the first, so a running
        // copy carries on from the same moment without a jump.
        ManualClock frozen(clock.SteadyMs(), clock.Now());
        const CStatistics copy(statistics, frozen);
        EXPECT_EQ(&copy.TimeSource(), &frozen);
        clock.Advance(60'000); // the original's clock moves on (or is gone)
        // 3 x 500 ms + 300 ms = 1,800 ms in each of the three states.
        EXPECT_EQ(copy.ElapsedMs(), 1'800);
        EXPECT_EQ(copy.SampleCount(), 3);
        EXPECT_EQ(copy.Average(), statistics.Average());
        // The original's clock is now 60 s ahead, yet the rates agree, so the rate must not be
        // worked out afresh from the clock at each call.
        EXPECT_EQ(copy.RepetitionRate(), statistics.RepetitionRate());
        EXPECT_EQ(copy.StartEpochMs(), statistics.StartEpochMs());
        frozen.Advance(1'000);
        // Just the running copy follows its clock: 1,800 + 1,000 = 2,800 ms.
        EXPECT_EQ(copy.ElapsedMs(), state == std::string("running") ? 2'800 : 1'800);
    }
}

} // namespace
