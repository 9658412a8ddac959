// SPDX-License-Identifier: GPL-3.0-or-later
#include "held_range_figures.h"

#include <algorithm>
#include <cmath>

namespace {

// Copies a stretch of a live trace and then computes page figures from the copy alone. The copy
// must be made on the trace's thread; the computation touches only the copy, so it can run on a
// worker and be cancelled. Readings go through the same page model as a file's, which needs an
// overview built from the stretch first.
constexpr std::size_t kCancelCheckEvery = 4096;

} // namespace

HeldRange CopyHeldRange(const HeldTrace& trace, double from, double to) {
    HeldRange range;
    range.unit = trace.unit;
    range.startEpochMs = trace.startEpochMs;
    range.from = from;
    range.to = to;
    // Both the readings and the over-range times are in time order: one walk through each.
    auto out = std::lower_bound(trace.overRangeTimes.begin(), trace.overRangeTimes.end(), from);
    trace.series.ForEachHeldIn(from, to, [&](const CXYSeries::HeldSpan& held) {
        // A folded span has no single readings left, so only its count is kept.
        if (!held.exact) {
            range.leftOut += held.count;
            return;
        }
        while (out != trace.overRangeTimes.end() && *out < held.t)
            ++out;
        // The match is exact equality of times. The iterator stays on a match, so a second reading
        // at the same time is marked too.
        const bool overRange = out != trace.overRangeTimes.end() && *out == held.t;
        range.readings.push_back({held.t, held.max, overRange});
    });
    return range;
}

AcquisitionOverview HeldRangeOverview(const HeldRange& range) {
    AcquisitionOverview overview;
    overview.unit = range.unit;
    overview.header.pulseBased = false;
    overview.stamped = false;
    overview.samples = static_cast<std::int64_t>(range.readings.size());
    // The bounds are those asked for, not the times of the first and last reading.
    overview.firstPosition = range.from;
    overview.lastPosition = range.to;
    overview.startEpochMs = range.startEpochMs;
    return overview;
}

std::unique_ptr<AcquisitionPageFigures>
ComputeHeldRangeFigures(const HeldRange& range, const AcquisitionPageSettings& settings,
                        const std::atomic<bool>* cancel) {
    auto figures =
        std::make_unique<AcquisitionPageFigures>(HeldRangeOverview(range), settings, range.from);
    // A held 20 dBm goes in as 0.001 * 10^(20 / 10) = 0.1 W.
    const bool dbm = range.unit == ReadingUnit::Dbm;
    for (std::size_t i = 0; i < range.readings.size(); ++i) {
        // Checked at the first reading and then every 4096, which keeps the atomic load out of
        // most rounds.
        if (cancel != nullptr && i % kCancelCheckEvery == 0 && cancel->load())
            return nullptr;
        const HeldRange::Held& held = range.readings[i];
        AcquisitionSample sample;
        sample.elapsedSeconds = held.t;
        sample.overRange = held.overRange;
        // The model takes the monitor's watts and turns them into dBm itself.
        sample.value = dbm ? 1.0e-3 * std::pow(10.0, held.value / 10.0) : held.value;
        figures->Add(sample);
    }
    figures->Finish();
    return figures;
}
