// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/replug_plan.h"

namespace sim {

bool ComesBack(const std::optional<ReplugPlan>& plan, int returnsSoFar) {
    return plan && (plan->cycles == 0 || returnsSoFar < plan->cycles);
}

SimTime NextLossAt(const std::optional<std::chrono::milliseconds>& unplugAfter,
                   const std::optional<ReplugPlan>& plan, int returnsSoFar) {
    if (!unplugAfter)
        return kNever;
    // After the last planned return the device stays: one more loss would be for good.
    if (plan && returnsSoFar > 0 && !ComesBack(plan, returnsSoFar))
        return kNever;
    return ToSimTimeSaturated(*unplugAfter);
}

} // namespace sim
