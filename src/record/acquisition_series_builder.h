// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

#include "reading.h"
#include "xy_series.h"

// Builds the Scope's trace of a whole acquisition file in one pass: the live Scope's bounded
// series (CXYSeries), its span the file's whole length, x the time in seconds or the pulse
// number.
//
// The length is known only at the end, but the series cuts older readings into buckets of
// span / bucketsPerSpan as soon as its exact readings reach their cap. Until then the span is
// unbounded (nothing is folded yet, nothing dropped); at the cap it is set to the length
// covered so far and what the rest of the file's bytes will take at the pace of the latest
// readings, with a margin (a gap early in the recording, the monitor away for hours, says
// nothing of the rest). A reading beyond that (a later gap) widens it at least twofold, so
// the buckets made before stay finer and their number stays within a few spans' worth. The
// end sets the span to the length, which drops nothing.
//
// The readings as the live Scope takes them: a value as it is, over range at the top of what
// is held (the live trace's top in auto scale), nothing while nothing is held; a zero or a
// reading without a head not at all.
class AcquisitionSeriesBuilder {
public:
    explicit AcquisitionSeriesBuilder(
        std::size_t exactCapacity = CXYSeries::kDefaultExactCapacity,
        std::size_t bucketsPerSpan = CXYSeries::kDefaultBucketsPerSpan);

    // `fraction`: the share of the file read up to this reading, above 0.
    void Add(double position, const Reading& reading, double fraction);
    // The series, its span the length from its first reading to its last.
    CXYSeries Finish();

private:
    void WidenFor(double position, double fraction);
    double Foretold(double position, double fraction) const;

    struct Mark {
        double position = 0;
        double fraction = 0;
    };
    static constexpr double kMargin = 1.1;
    std::size_t exactCapacity_;
    CXYSeries series_;
    bool spanSet_ = false;
    // The pace is taken from the mark before last on: between half and a whole cap of readings.
    std::size_t sinceMark_ = 0;
    Mark mark_, markBefore_;
};
