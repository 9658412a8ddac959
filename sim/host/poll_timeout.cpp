// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/poll_timeout.h"

#include <algorithm>
#include <limits>

namespace sim {

int PollTimeoutMillis(SimTime now, SimTime due, std::chrono::milliseconds cap) {
    using Millis = std::chrono::milliseconds;
    const Millis limit(std::clamp<Millis::rep>(cap.count(), 0, std::numeric_limits<int>::max()));
    if (due <= now)
        return 0;
    // Compare before rounding up: the distance to kNever leaves no room for adding.
    const SimTime distance = SaturatingSub(due, now);
    if (distance >= ToSimTimeSaturated(limit))
        return static_cast<int>(limit.count());
    return static_cast<int>(std::chrono::ceil<Millis>(distance).count());
}

} // namespace sim
