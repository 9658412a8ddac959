// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "clock.h"
#include "qt_printers.h"

namespace {

// Checks two clocks: one moved by hand, whose steady count and wall time must advance together,
// and the system one, whose steady count may repeat between two calls but must not fall.
TEST(Clock, ManualClockMovesOnlyForwardAndKeepsBothTimesInStep) {
    ManualClock clock(1000, QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)));
    clock.Advance(1500);
    EXPECT_EQ(clock.SteadyMs(), 2500);
    // 1500 ms after 23:59:59 crosses midnight and the year's end, landing half a second into 1
    // January.
    EXPECT_EQ(clock.Now(), QDateTime(QDate(2027, 1, 1), QTime(0, 0, 0, 500)));
    clock.Advance(-10000); // steady time never goes back
    EXPECT_EQ(clock.SteadyMs(), 2500);
    // 64-bit milliseconds: a year-long run does not wrap.
    clock.Advance(std::int64_t{366} * 24 * 3600 * 1000);
    EXPECT_EQ(clock.SteadyMs(), 2500 + std::int64_t{31622400000});
}

TEST(Clock, SystemSteadyClockNeverGoesBack) {
    Clock& clock = SystemClock();
    std::int64_t previous = clock.SteadyMs();
    for (int i = 0; i < 1000; ++i) {
        const std::int64_t now = clock.SteadyMs();
        EXPECT_GE(now, previous);
        previous = now;
    }
    EXPECT_TRUE(clock.Now().isValid());
}

} // namespace
