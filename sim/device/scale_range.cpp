// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/scale_range.h"

#include <algorithm>
#include <array>

namespace sim {

// Multiplies a nominal step by a decade factor: index 20 gives step 20 % 6 = 2 and decade 20 / 6 =
// 3, so 10 x 1e-3 = 0.01.
double FullScaleOf(int scaleIndex) {
    static constexpr std::array<double, 6> kNominal = {1, 3, 10, 30, 100, 300};
    static constexpr std::array<double, 7> kFactor = {1e-12, 1e-9, 1e-6, 1e-3, 1, 1e3, 1e6};
    const int index = std::clamp(scaleIndex, kLowestScale, kHighestScale);
    return kNominal[static_cast<std::size_t>(index % 6)] *
           kFactor[static_cast<std::size_t>(index / 6)];
}

} // namespace sim
