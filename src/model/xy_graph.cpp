// SPDX-License-Identifier: GPL-3.0-or-later
#include "xy_graph.h"

CXYGraph::CXYGraph(double spanSeconds, std::size_t exactCapacity, std::size_t bucketsPerSpan)
    : series_(spanSeconds, exactCapacity, bucketsPerSpan) {}

void CXYGraph::Clear() {
    series_.Clear();
    drawnCount_ = 0;
}

void CXYGraph::SetYRange(float minimum, float maximum) {
    yMin_ = minimum;
    yMax_ = maximum;
}

void CXYGraph::UpdateRange() {
    drawnCount_ = series_.Count();
    if (series_.Empty())
        return;
    if (autoY_) {
        yMax_ = series_.Max();
        yMin_ = series_.Min();
    }
    if (showStatistics_) {
        maximum_ = series_.Max();
        minimum_ = series_.Min();
        // Summed in double: a float sum of a long run stops growing and the average drifts.
        average_ = static_cast<float>(series_.Average());
    }
}
