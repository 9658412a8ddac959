// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace sim {

// The monitor's 42 ranges: index = 6 x decade + step, decades p, n, µ, m, none, k, M and
// steps 1, 3, 10, 30, 100, 300. Kept here (std only) so the simulator stays free of Qt
// and of the program's own scale table, which it is meant to check.
constexpr int kScaleCount = 42;
constexpr int kLowestScale = 0;
constexpr int kHighestScale = kScaleCount - 1;

// Full scale of a range in W or J (index 24 = 1, index 18 = 1e-3, index 41 = 3e8).
// Indices outside 0..41 are clamped.
double FullScaleOf(int scaleIndex);

} // namespace sim
