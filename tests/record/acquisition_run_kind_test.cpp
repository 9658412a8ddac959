// SPDX-License-Identifier: GPL-3.0-or-later
// Which kind of acquisition each measure mode records, on each head category: the one rule
// the window and lumetra-cli share.
#include <gtest/gtest.h>

#include "acquisition_run_kind.h"

// Names in failure messages.
void PrintTo(AcquisitionRunKind kind, std::ostream* os) {
    *os << (kind == AcquisitionRunKind::TimeBased    ? "time-based"
            : kind == AcquisitionRunKind::PulseBased ? "pulse-based"
                                                     : "none");
}

namespace {

constexpr AcquisitionRunKind None = AcquisitionRunKind::None;
constexpr AcquisitionRunKind Time = AcquisitionRunKind::TimeBased;
constexpr AcquisitionRunKind Pulse = AcquisitionRunKind::PulseBased;

TEST(AcquisitionRunKind, EachModeOnEachHeadCategory) {
    const struct {
        int mode;
        const char* what;
        AcquisitionRunKind byCategory[5]; // head categories 0 to 4
    } cases[] = {
        {0, "power", {Time, Time, Time, Time, Time}},
        {1, "energy", {Pulse, Pulse, Pulse, Pulse, Pulse}},
        {2, "moving average: what the head gives", {Time, None, Pulse, None, None}},
        {3, "single-shot energy", {Pulse, Pulse, Pulse, Pulse, Pulse}},
        {4, "average power: no sampling of its own", {None, None, None, None, None}},
        {5, "dBm: no sampling of its own", {None, None, None, None, None}},
        {6, "not connected", {None, None, None, None, None}},
        {-1, "no such mode", {None, None, None, None, None}},
        {7, "no such mode", {None, None, None, None, None}},
    };
    for (const auto& c : cases) {
        for (int category = 0; category < 5; ++category) {
            SCOPED_TRACE(testing::Message()
                         << "mode " << c.mode << " (" << c.what << "), category " << category);
            EXPECT_EQ(AcquisitionRunKindOf(c.mode, category), c.byCategory[category]);
        }
    }
    // A head category the program does not know takes a moving average nowhere.
    EXPECT_EQ(AcquisitionRunKindOf(2, 5), None);
    EXPECT_EQ(AcquisitionRunKindOf(2, -1), None);
}

} // namespace
