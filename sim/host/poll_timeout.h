// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

#include "device/sim_time.h"

namespace sim {

// The poll() time-out, in whole milliseconds, for a wake-up due at `due`: 0 when it is
// due already, rounded up otherwise (waking early would only spin), and never more than
// `cap`. A `due` of kNever, or any distance beyond the cap, gives the cap.
int PollTimeoutMillis(SimTime now, SimTime due, std::chrono::milliseconds cap);

} // namespace sim
