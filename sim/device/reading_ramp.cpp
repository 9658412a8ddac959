// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/reading_ramp.h"

#include <charconv>
#include <cmath>

#include "device/reading_encoding.h"

namespace sim {
namespace {

// The reserved turbo codes the ramp steps over; both lie below kFirstAfterCodes.
constexpr int kFirstCode = kTurboOverRange;
constexpr int kCodeCount = 2;
static_assert(kTurboNoConnector == kTurboOverRange + 1);
constexpr int kFirstAfterCodes = kFirstCode + kCodeCount;
static_assert(kRampSampleCycle == kTurboFullScale - kCodeCount);

std::int64_t CycleStep(std::int64_t k, std::int64_t cycle) {
    const std::int64_t zeroBased = (k - 1) % cycle;
    return (zeroBased < 0 ? zeroBased + cycle : zeroBased) + 1;
}

} // namespace

std::int64_t RampTextStep(std::int64_t k) {
    return CycleStep(k, kRampTextCycle);
}

std::int64_t RampSampleStep(std::int64_t k) {
    return CycleStep(k, kRampSampleCycle);
}

std::string RampTextReading(std::int64_t k) {
    // A division, not step x 0.001: it gives the double nearest to s / 1000.
    return FormatMonitorExponent(static_cast<double>(RampTextStep(k)) / 1000.0);
}

int RampSampleValue(std::int64_t k) {
    const auto step = static_cast<int>(RampSampleStep(k));
    return step < kFirstCode ? step : step + kCodeCount;
}

std::optional<std::int64_t> RampTextStepOf(std::string_view line) {
    double value = 0;
    const char* end = line.data() + line.size();
    const auto [stop, error] = std::from_chars(line.data(), end, value);
    if (line.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    const double thousandths = value * 1000.0;
    const double step = std::round(thousandths);
    // The printed value is exact to four digits, so it lands within rounding of a step.
    if (!(step >= 1 && step <= static_cast<double>(kRampTextCycle)) ||
        std::fabs(thousandths - step) > 1e-6)
        return std::nullopt;
    return static_cast<std::int64_t>(step);
}

std::optional<std::int64_t> RampSampleStepOf(int value) {
    if (value >= 1 && value < kFirstCode)
        return value;
    if (value >= kFirstAfterCodes && value <= kTurboFullScale)
        return value - kCodeCount;
    return std::nullopt;
}

std::int64_t RampDistance(std::int64_t previous, std::int64_t current, std::int64_t cycle) {
    const std::int64_t difference = (current - previous) % cycle;
    return difference < 0 ? difference + cycle : difference;
}

} // namespace sim
