// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/monitor_config.h"

#include <cmath>

namespace sim {
namespace {

// Checks a monitor configuration and describes the first problem found, so of several bad values
// only the earliest tested is reported. The range helper excludes the low bound and includes the
// high one: a reading rate of 0 fails, 820 passes.
bool InRange(double value, double low, double high) {
    return std::isfinite(value) && value > low && value <= high;
}

} // namespace

std::optional<std::string> ConfigProblem(const MonitorConfig& config) {
    // An unset level passes, since the model then uses the head's typical one; negative levels
    // pass too.
    if (config.level && !std::isfinite(*config.level))
        return "the level must be a finite number";
    if (config.singleShotEnergy && !std::isfinite(*config.singleShotEnergy))
        return "the single-shot energy must be a finite number";
    if (!std::isfinite(config.noiseRelative) || config.noiseRelative < 0 ||
        !std::isfinite(config.noiseAbsolute) || config.noiseAbsolute < 0)
        return "the noise must be zero or positive";
    if (!std::isfinite(config.driftAmplitude) || config.driftAmplitude < 0 ||
        config.driftAmplitude >= 1)
        return "the drift must be at least 0 and below 1";
    if (!InRange(config.driftPeriodSeconds, 0, 1e6))
        return "the drift period must be positive";
    if (!InRange(config.readingRate, 0, kMaxReadingRate))
        return "the reading rate must be above 0 and at most 820 per second (the most "
               "text lines the line carries)";
    // Rates above the text limit are accepted because TickPeriodMicros caps them outside turbo
    // mode: 2000 ticks every 500 µs in turbo, about every 1220 µs in text.
    if (!InRange(config.repetitionRate, 0, kMaxTurboRate))
        return "the repetition rate must be above 0 and at most 5760 per second (the most "
               "turbo samples the line carries; text readings stay at most 820 per second)";
    if (!InRange(config.turboRate, 0, kMaxTurboRate))
        return "the turbo rate must be above 0 and at most 5760 samples per second";
    // Negating the whole condition also rejects NaN, for which both comparisons are false.
    if (!(config.faults.garbageRate >= 0 && config.faults.garbageRate <= 1))
        return "the garbage rate must be between 0 and 1";
    if (config.faults.slowIdentification.count() < 0)
        return "the identification delay must not be negative";
    // The model passes these limits to std::clamp, which requires low <= high; equal limits are
    // fine.
    if (config.head.lowestScale > config.head.highestScale ||
        config.head.wavelengthMin > config.head.wavelengthMax)
        return "the head profile's limits are the wrong way round";
    return std::nullopt;
}

} // namespace sim
