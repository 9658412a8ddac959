// SPDX-License-Identifier: GPL-3.0-or-later
#include <chrono>
#include <limits>

#include <gtest/gtest.h>

#include "device/sim_time.h"

namespace {

using sim::kNever;
using sim::SimTime;
using namespace std::chrono_literals;

// Has no positive counterpart, so subtraction cannot be done by negating b: the row 1 - kMin must
// clamp to kNever.
constexpr SimTime kMin = SimTime::min();

// The limits are tested from both sides: -2 - kNever is one below the minimum and clamps, 500 -
// kNever still fits and must stay exact.
TEST(SimTimeArithmetic, SumsAndDifferencesSaturateAtTheLimits) {
    const struct {
        SimTime a, b, sum, difference;
    } cases[] = {
        {SimTime(5), SimTime(3), SimTime(8), SimTime(2)},
        {SimTime(-5), SimTime(3), SimTime(-2), SimTime(-8)},
        {kNever, SimTime(1), kNever, kNever - SimTime(1)},
        {kNever - SimTime(10), SimTime(999), kNever, kNever - SimTime(1009)},
        {kNever, kNever, kNever, SimTime(0)},
        {SimTime(500), kNever, kNever, SimTime(500) - kNever}, // = min + 501, no overflow
        {SimTime(-2), kNever, kNever - SimTime(2), kMin},
        {kMin, SimTime(-1), kMin, kMin + SimTime(1)},
        {kMin + SimTime(3), SimTime(-10), kMin, kMin + SimTime(13)},
        {SimTime(1), kMin, kMin + SimTime(1), kNever},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a.count() << ", " << c.b.count());
        EXPECT_EQ(sim::SaturatingAdd(c.a, c.b), c.sum);
        EXPECT_EQ(sim::SaturatingSub(c.a, c.b), c.difference);
    }
}

TEST(SimTimeArithmetic, LongDurationsConvertToNeverInsteadOfWrapping) {
    using Millis = std::chrono::milliseconds;
    EXPECT_EQ(sim::ToSimTimeSaturated(Millis(250)), SimTime(250'000));
    EXPECT_EQ(sim::ToSimTimeSaturated(std::chrono::seconds(-3)), SimTime(-3'000'000));
    // milliseconds::max() x 1000 wraps to -1000 µs in plain chrono: a time in the past.
    EXPECT_EQ(sim::ToSimTimeSaturated(Millis::max()), kNever);
    EXPECT_EQ(sim::ToSimTimeSaturated(Millis::min()), kMin);
    // About 1.08e19 µs, above the 64-bit limit of about 9.22e18.
    EXPECT_EQ(sim::ToSimTimeSaturated(std::chrono::hours(3'000'000'000)), kNever);
    // Dividing rounds down, so multiplying by 1000 again stays in range and the plain conversion
    // below is a valid expected value.
    const auto justFits = Millis(std::numeric_limits<SimTime::rep>::max() / 1000);
    EXPECT_EQ(sim::ToSimTimeSaturated(justFits), SimTime(justFits));
    EXPECT_EQ(sim::ToSimTimeSaturated(kNever), kNever);
}

} // namespace
