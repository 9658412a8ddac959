// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "host/line_pacer.h"

namespace {

using sim::LinePacer;
using sim::SimTime;
using namespace std::chrono_literals;

TEST(SimLinePacer, BurstThenTheLineRate) {
    LinePacer pacer(1000, 10); // 1 byte per ms, bursts of 10
    EXPECT_EQ(pacer.Allowance(SimTime{0}), 10u);
    pacer.Consume(10);
    EXPECT_EQ(pacer.Allowance(SimTime{0}), 0u);
    EXPECT_EQ(pacer.WaitForNextByte(SimTime{0}), SimTime(1ms));
    EXPECT_EQ(pacer.Allowance(1ms), 1u);
    EXPECT_EQ(pacer.WaitForNextByte(1ms), SimTime{0});
    EXPECT_EQ(pacer.Allowance(5ms), 5u);
    pacer.Consume(3);
    EXPECT_EQ(pacer.Allowance(5ms), 2u);
    EXPECT_EQ(pacer.Allowance(1s), 10u) << "an idle line does not save up more than a burst";
}

TEST(SimLinePacer, OneSecondOfTheRealLineCarries11520Bytes) {
    LinePacer pacer;
    std::size_t sent = 0;
    for (SimTime t{0}; t <= SimTime(1s); t += 250us) { // a sender that always has data
        const std::size_t n = pacer.Allowance(t);
        pacer.Consume(n);
        sent += n;
    }
    EXPECT_NEAR(static_cast<double>(sent), 11520.0 + LinePacer::kDefaultBurst, 2.0);
}

// The line never idles while bytes wait: a sender that wakes late gets the time back
// (bounded by the bytes that waited and by kMaxCatchUp), an idle line only a burst.
TEST(SimLinePacer, LateWakeUpsWithBytesWaitingAreMadeUp) {
    const struct {
        std::size_t waiting;
        SimTime late;
        std::size_t allowance;
    } cases[] = {
        {0, 20ms, 10},         // idle: a burst
        {500, 20ms, 30},       // 20 bytes earned while 500 waited, plus the 10 of the start
        {15, 20ms, 25},        // no more than the bytes that waited, plus a burst
        {5000, 2s, 10 + 1152}, // a long stall is not made up beyond kMaxCatchUp
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.waiting);
        LinePacer pacer(1000, 10); // 1 byte per ms, starts with a burst of 10
        pacer.SetWaiting(c.waiting);
        EXPECT_EQ(pacer.Allowance(c.late), c.allowance);
    }
    LinePacer pacer(1000, 10);
    pacer.SetWaiting(500);
    pacer.Consume(pacer.Allowance(20ms));
    pacer.SetWaiting(0); // all sent: from here the line is idle
    EXPECT_EQ(pacer.Allowance(60ms), 10u);
}

} // namespace
