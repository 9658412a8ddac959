// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <optional>

#include "device/head_profile.h"
#include "device/sim_time.h"

namespace sim {

// How a lost device comes back, as a meter does when its USB cable was only touched or a
// hub was reset: after a while, on a new device node, as the same monitor, or with
// another head attached.
struct ReplugPlan {
    // How long the device stays away after each loss; milliseconds::max() means never.
    std::chrono::milliseconds away{0};
    // How many losses are followed by a return; 0 means every one, for ever.
    int cycles = 1;
    // When set, the device comes back with this head instead of its own (another type
    // and serial), as if the head had been swapped while it was away.
    std::optional<HeadProfile> head;
};

// Whether a loss after `returnsSoFar` returns is followed by another one.
bool ComesBack(const std::optional<ReplugPlan>& plan, int returnsSoFar);

// When the device, present since a start or a return (time 0), disappears by itself:
// `unplugAfter` from the start and, while returns remain, from each return; kNever when
// it stays.
SimTime NextLossAt(const std::optional<std::chrono::milliseconds>& unplugAfter,
                   const std::optional<ReplugPlan>& plan, int returnsSoFar);

} // namespace sim
