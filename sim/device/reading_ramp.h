// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sim {

// The counting pattern (--pattern ramp): reading number k (k = 1, 2, 3 ... counted by the
// monitor) carries k itself, wrapped into what the encoding can hold exactly, so a
// consumer can tell by sequence whether a reading was lost.
//
// Text: reading k is s / 1000 with s = (k - 1) mod 9999 + 1, i.e. "1.000e-003",
// "2.000e-003" ... "9.999e+000", then "1.000e-003" again. Four significant digits print
// every s exactly, and all 9999 values of a cycle differ and increase.
// Turbo: sample k is v = 1, 2, ... 253, 256, ... 16382, then 1 again: the codes 254 (over
// range) and 255 (no connector) are skipped, and nothing goes above the full scale 16382.
constexpr std::int64_t kRampTextCycle = 9999;
constexpr std::int64_t kRampSampleCycle = 16380;

// The position of reading k (k >= 1) within its cycle: 1 .. cycle.
std::int64_t RampTextStep(std::int64_t k);
std::int64_t RampSampleStep(std::int64_t k);

// Reading k as the monitor prints it, and as a 14-bit turbo value.
std::string RampTextReading(std::int64_t k);
int RampSampleValue(std::int64_t k);

// Back from what a consumer received to the position in the cycle (1 .. cycle), or
// nothing when the line or value cannot come from the ramp (a code, text that is not a
// reading, a value that does not fall on a step).
std::optional<std::int64_t> RampTextStepOf(std::string_view line);
std::optional<std::int64_t> RampSampleStepOf(int value);

// How many readings after `previous` the reading at `current` was sent (both positions
// in the same cycle): 1 when none was lost in between, 0 for a repeat. Counts modulo the
// cycle, so losses of a whole cycle or more cannot be seen.
std::int64_t RampDistance(std::int64_t previous, std::int64_t current, std::int64_t cycle);

} // namespace sim
