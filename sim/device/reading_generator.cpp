// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/reading_generator.h"

#include <cmath>
#include <numbers>

namespace sim {

// Noisy takes the drifted level from Clean and adds a seeded gaussian draw, so its result depends
// on the draws made before it, while Clean changes no state.
ReadingGenerator::ReadingGenerator(double noiseRelative, double noiseAbsolute,
                                   double driftAmplitude, double driftPeriodSeconds,
                                   std::uint64_t seed)
    : noiseRelative_(noiseRelative), noiseAbsolute_(noiseAbsolute), driftAmplitude_(driftAmplitude),
      driftPeriodSeconds_(driftPeriodSeconds), random_(seed) {}

double ReadingGenerator::Clean(double base, SimTime t) const {
    if (driftAmplitude_ == 0 || driftPeriodSeconds_ <= 0)
        return base;
    const double seconds = std::chrono::duration<double>(t).count();
    const double phase = 2 * std::numbers::pi * seconds / driftPeriodSeconds_;
    // With amplitude 0.02 and a period of 60 s, a base of 1 peaks at 1.02 after 15 s.
    return base * (1 + driftAmplitude_ * std::sin(phase));
}

double ReadingGenerator::Noisy(double base, SimTime t) {
    const double clean = Clean(base, t);
    const double sigma = noiseRelative_ * std::fabs(clean) + noiseAbsolute_;
    // Without noise no random number is drawn, so the random sequence does not advance.
    if (sigma == 0)
        return clean;
    return clean + sigma * gauss_(random_);
}

} // namespace sim
