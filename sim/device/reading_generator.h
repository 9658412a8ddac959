// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <random>

#include "device/sim_time.h"

namespace sim {

// The physics behind the readings: a level that drifts slowly (a sine, as a warming laser
// would) plus gaussian noise. Seeded, so a given seed and time sequence repeat exactly.
class ReadingGenerator {
public:
    ReadingGenerator(double noiseRelative, double noiseAbsolute, double driftAmplitude,
                     double driftPeriodSeconds, std::uint64_t seed);

    // The noise-free value of `base` at time t: what *SOU takes as the zero.
    double Clean(double base, SimTime t) const;

    // One measurement of `base` at time t.
    double Noisy(double base, SimTime t);

private:
    double noiseRelative_;
    double noiseAbsolute_;
    double driftAmplitude_;
    double driftPeriodSeconds_;
    std::mt19937_64 random_;
    std::normal_distribution<double> gauss_{0.0, 1.0};
};

} // namespace sim
