// SPDX-License-Identifier: GPL-3.0-or-later
#include "acquisition_index.h"

#include <algorithm>

AcquisitionIndex::AcquisitionIndex(std::int64_t stride)
    : stride_(std::max<std::int64_t>(stride, 1)) {}

std::size_t AcquisitionIndex::EntryBefore(double position) const {
    // Positions increase through the file (the reader refuses anything else).
    const auto after = std::upper_bound(
        entries_.begin(), entries_.end(), position,
        [](double p, const AcquisitionIndexEntry& entry) { return p < entry.position; });
    return after == entries_.begin() ? 0 : static_cast<std::size_t>(after - entries_.begin()) - 1;
}
