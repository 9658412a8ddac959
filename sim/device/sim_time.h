// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <limits>

namespace sim {

// Simulated time: microseconds since the monitor was powered up. The model never reads a
// clock itself, so tests drive it with explicit times and stay deterministic; the host
// passes steady-clock time since its start.
using SimTime = std::chrono::microseconds;

// A due time that never comes (no unplug, a reply that is never sent). Sums and
// differences that may meet it saturate through the helpers below: plain chrono
// arithmetic would overflow a signed count, which is undefined behaviour.
inline constexpr SimTime kNever = SimTime::max();

// Any duration in microseconds, clamped to what SimTime holds (a delay of
// milliseconds::max() becomes kNever rather than wrapping to a negative time).
template <class Rep, class Period>
constexpr SimTime ToSimTimeSaturated(std::chrono::duration<Rep, Period> span) {
    using Limits = std::numeric_limits<SimTime::rep>;
    using Wide = std::chrono::duration<long double, std::micro>;
    const long double micros = std::chrono::duration_cast<Wide>(span).count();
    if (micros >= static_cast<long double>(Limits::max()))
        return SimTime::max();
    if (micros <= static_cast<long double>(Limits::min()))
        return SimTime::min();
    return SimTime(static_cast<SimTime::rep>(micros));
}

// t + span, clamped to SimTime's limits.
constexpr SimTime SaturatingAdd(SimTime t, SimTime span) {
    using Limits = std::numeric_limits<SimTime::rep>;
    const SimTime::rep a = t.count();
    const SimTime::rep b = span.count();
    if (b > 0 && a > Limits::max() - b)
        return SimTime::max();
    if (b < 0 && a < Limits::min() - b)
        return SimTime::min();
    return SimTime(a + b);
}

// later - earlier, clamped to SimTime's limits.
constexpr SimTime SaturatingSub(SimTime later, SimTime earlier) {
    using Limits = std::numeric_limits<SimTime::rep>;
    const SimTime::rep a = later.count();
    const SimTime::rep b = earlier.count();
    if (b < 0 && a > Limits::max() + b)
        return SimTime::max();
    if (b > 0 && a < Limits::min() + b)
        return SimTime::min();
    return SimTime(a - b);
}

} // namespace sim
