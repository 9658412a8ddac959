// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/reading_encoding.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace sim {

// Encodes a reading for the serial line, either as text or as a 14-bit number packed into two
// bytes. The functions keep no state, and every result of TurboValueOf fits what TurboSampleBytes
// can carry.
std::string FormatMonitorExponent(double value) {
    if (!std::isfinite(value))
        return std::string(kOverRangeText);
    // Let printf do the rounding (9.9996e-5 becomes 1.000e-04), then widen the exponent.
    char text[40];
    std::snprintf(text, sizeof text, "%.3e", value);
    const std::string_view printed(text);
    const std::size_t e = printed.find('e');
    const std::string_view mantissa = printed.substr(0, e);
    const char sign = printed[e + 1];
    const int exponent = std::atoi(text + e + 2);
    char widened[48];
    std::snprintf(widened, sizeof widened, "%.*se%c%03d", static_cast<int>(mantissa.size()),
                  mantissa.data(), sign, exponent);
    return widened;
}

int TurboValueOf(double reading, double fullScale) {
    // Written as negated tests so that NaN, which fails every comparison, also gives 0 instead of
    // reaching the integer conversion.
    if (!(fullScale > 0) || !(reading > 0))
        return 0;
    const double scaled = std::round(reading / fullScale * kTurboFullScale);
    // The limit is applied while the value is still a double, because converting one too large for
    // int is undefined.
    int value = static_cast<int>(std::min(scaled, static_cast<double>(kTurboMaxValue)));
    if (value == kTurboOverRange)
        value = kTurboOverRange - 1;
    else if (value == kTurboNoConnector)
        value = kTurboNoConnector + 1;
    return value;
}

std::string TurboSampleBytes(int value) {
    const auto bits = static_cast<unsigned>(std::clamp(value, 0, 0x3FFF));
    std::string bytes(2, '\0');
    // For example 300 is 2 x 128 + 44, so the bytes are 0x02 and 0xAC.
    bytes[0] = static_cast<char>((bits >> 7) & 0x7Fu);
    bytes[1] = static_cast<char>(0x80u | (bits & 0x7Fu));
    return bytes;
}

} // namespace sim
