// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "acquisition_page_figures.h"
#include "reading.h"
#include "xy_series.h"

// A live trace as the Scope holds it: its readings (seconds since the trace began), the times
// of those that were over range (drawn at the top, so their values are no readings), their
// unit and when the trace began.
struct HeldTrace {
    const CXYSeries& series;
    const std::deque<double>& overRangeTimes; // oldest first
    ReadingUnit unit = ReadingUnit::Watt;
    std::int64_t startEpochMs = 0;
};

// The readings of a stretch of a live trace, copied out of it: the trace goes on changing
// while a worker computes their figures.
struct HeldRange {
    struct Held {
        double t = 0;
        float value = 0;
        bool overRange = false;
    };
    ReadingUnit unit = ReadingUnit::Watt;
    std::int64_t startEpochMs = 0;
    double from = 0;
    double to = 0;
    std::vector<Held> readings; // those the trace keeps one by one, oldest first
    // Readings in the stretch that the trace keeps only folded into time buckets (older than
    // its exact capacity): they cannot be taken one by one, so they are not counted.
    std::int64_t leftOut = 0;
};

// The readings `trace` keeps at times from..to (both included); on the trace's thread.
HeldRange CopyHeldRange(const HeldTrace& trace, double from, double to);

// The overview the figures are computed against: what a file of the stretch would say of
// itself (time-based, no stamps, the trace's seconds and unit).
AcquisitionOverview HeldRangeOverview(const HeldRange& range);

// The Statistics, Histogram and Averaging pages' figures of the stretch's readings, by the
// model a file's stretch goes through (AcquisitionPageFigures). A dBm trace's values go in as
// the watts they came from. Any thread; null once `cancel` is set.
std::unique_ptr<AcquisitionPageFigures>
ComputeHeldRangeFigures(const HeldRange& range, const AcquisitionPageSettings& settings,
                        const std::atomic<bool>* cancel = nullptr);
