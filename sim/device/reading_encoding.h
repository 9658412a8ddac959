// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace sim {

// Text lines the monitor sends instead of a reading.
constexpr std::string_view kOverRangeText = "3.40282e+038"; // largest float, as printed
constexpr std::string_view kNoConnectorText = "No Connector";

// A reading as the monitor writes it: printf "%.3e" with a three-digit exponent,
// e.g. "1.234e-003", "5.000e+000", "-2.100e-004". Not finite -> kOverRangeText.
std::string FormatMonitorExponent(double value);

// Binary (turbo) samples carry 14 bits: 16382 is the full scale of the current range.
constexpr int kTurboFullScale = 16382;
constexpr int kTurboMaxValue = kTurboFullScale - 1;
// Two small values are reserved as codes; real readings are moved off them.
constexpr int kTurboOverRange = 254;
constexpr int kTurboNoConnector = 255;

// The 14-bit value of an in-range reading: round(reading / fullScale x 16382), clamped
// to 0..16381 (negative readings give 0), then nudged off the codes: 254 -> 253,
// 255 -> 256. Over range is the caller's decision (it sends kTurboOverRange).
int TurboValueOf(double reading, double fullScale);

// The two bytes of a sample: the first has bit 7 clear and carries the high 7 bits, the
// second has bit 7 set and carries the low 7 bits, so a reader can find the pairs.
std::string TurboSampleBytes(int value);

} // namespace sim
