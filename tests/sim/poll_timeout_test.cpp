// SPDX-License-Identifier: GPL-3.0-or-later
#include <limits>

#include <gtest/gtest.h>

#include "host/poll_timeout.h"

namespace {

using sim::kNever;
using sim::SimTime;
using namespace std::chrono_literals;

// The serving thread sleeps at most 20 ms; every wait it computes goes through here.
TEST(SimPollTimeout, RoundsUpToWholeMillisecondsWithinTheCap) {
    const struct {
        SimTime now, due;
        int millis;
    } cases[] = {
        {SimTime(0), SimTime(0), 0},
        {SimTime(5000), SimTime(4000), 0}, // overdue
        {SimTime(0), SimTime(1), 1},       // waking early would only spin
        {SimTime(0), SimTime(1000), 1},
        {SimTime(0), SimTime(1001), 2},
        {SimTime(3000), SimTime(22'000), 19},
        {SimTime(0), SimTime(20'000), 20},
        {SimTime(0), SimTime(19'999), 20},
        {SimTime(0), SimTime(3'600'000'000), 20},
        // "Never" from the start of the run: the old rounding (distance + 999 µs)
        // overflowed here and gave a negative time-out, which poll() takes as "forever".
        {SimTime(0), kNever, 20},
        {SimTime(1), kNever, 20},
        {SimTime(998), kNever, 20},
        {SimTime(5'000'000), kNever, 20},
        {SimTime::min(), kNever, 20},
        {kNever, kNever, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.now.count() << " -> " << c.due.count());
        EXPECT_EQ(sim::PollTimeoutMillis(c.now, c.due, 20ms), c.millis);
    }
}

TEST(SimPollTimeout, CapsThatDoNotFitPollAreClamped) {
    EXPECT_EQ(sim::PollTimeoutMillis(SimTime(0), kNever, std::chrono::milliseconds::max()),
              std::numeric_limits<int>::max());
    EXPECT_EQ(sim::PollTimeoutMillis(SimTime(0), SimTime(5500), std::chrono::hours(1)), 6);
    EXPECT_EQ(sim::PollTimeoutMillis(SimTime(0), kNever, -5ms), 0);
}

} // namespace
