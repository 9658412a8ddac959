// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "device/reading_ramp.h"

namespace {

using sim::kRampSampleCycle;
using sim::kRampTextCycle;

TEST(SimReadingRamp, ReadingsOfTheCount) {
    const struct {
        std::int64_t k;
        const char* text;
        int sample;
    } cases[] = {
        {1, "1.000e-003", 1},
        {2, "2.000e-003", 2},
        {10, "1.000e-002", 10},
        {253, "2.530e-001", 253},
        {254, "2.540e-001", 256}, // 254 (over range) and 255 (no connector) are skipped
        {255, "2.550e-001", 257},
        {1234, "1.234e+000", 1236},
        {9999, "9.999e+000", 10001},
        {10000, "1.000e-003", 10002}, // the text cycle starts again
        {16380, "6.381e+000", 16382}, // the full scale is the highest sample
        {16381, "6.382e+000", 1},     // the sample cycle starts again
        {9999LL * 16380 + 1, "1.000e-003", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.k);
        EXPECT_EQ(sim::RampTextReading(c.k), c.text);
        EXPECT_EQ(sim::RampSampleValue(c.k), c.sample);
        EXPECT_EQ(sim::RampTextStepOf(c.text), sim::RampTextStep(c.k));
        EXPECT_EQ(sim::RampSampleStepOf(c.sample), sim::RampSampleStep(c.k));
    }
}

// Over two whole cycles every reading maps back to its own step, the values of a cycle
// all differ and rise, and a sample is never a code or beyond the full scale.
TEST(SimReadingRamp, EveryStepComesBackAndRises) {
    double previousText = 0;
    for (std::int64_t k = 1; k <= 2 * kRampTextCycle; ++k) {
        const std::string text = sim::RampTextReading(k);
        ASSERT_EQ(sim::RampTextStepOf(text), sim::RampTextStep(k)) << k << " " << text;
        const double value = std::strtod(text.c_str(), nullptr);
        if (sim::RampTextStep(k) > 1) {
            ASSERT_GT(value, previousText) << k;
        }
        previousText = value;
    }
    std::set<int> seen;
    int previousSample = 0;
    for (std::int64_t k = 1; k <= 2 * kRampSampleCycle; ++k) {
        const int value = sim::RampSampleValue(k);
        ASSERT_TRUE(value >= 1 && value <= 16382 && value != 254 && value != 255) << k;
        ASSERT_EQ(sim::RampSampleStepOf(value), sim::RampSampleStep(k)) << k;
        if (sim::RampSampleStep(k) > 1) {
            ASSERT_GT(value, previousSample) << k;
        }
        previousSample = value;
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kRampSampleCycle));
}

TEST(SimReadingRamp, WhatCannotComeFromTheRamp) {
    for (const char* line : {"", "No Connector", "3.40282e+038", "0.000e+000", "-1.000e-003",
                             "1.000e+001", "1.2345e-003", "1.000e-003x", " 1.000e-003"})
        EXPECT_FALSE(sim::RampTextStepOf(line)) << '"' << line << '"';
    for (int value : {0, 254, 255, 16383, -1})
        EXPECT_FALSE(sim::RampSampleStepOf(value)) << value;
}

TEST(SimReadingRamp, DistanceCountsAcrossTheWrap) {
    const struct {
        std::int64_t previous, current, cycle, distance;
    } cases[] = {
        {5, 6, kRampTextCycle, 1},
        {5, 9, kRampTextCycle, 4}, // three lost
        {5, 5, kRampTextCycle, 0}, // a repeat
        {kRampTextCycle, 1, kRampTextCycle, 1},
        {kRampTextCycle - 1, 2, kRampTextCycle, 3},
        {6, 5, kRampTextCycle, kRampTextCycle - 1}, // back by one: nearly a cycle on
        {kRampSampleCycle, 1, kRampSampleCycle, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sim::RampDistance(c.previous, c.current, c.cycle), c.distance)
            << c.previous << " -> " << c.current;
}

} // namespace
