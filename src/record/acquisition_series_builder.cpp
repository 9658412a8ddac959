// SPDX-License-Identifier: GPL-3.0-or-later
#include "acquisition_series_builder.h"

#include <algorithm>
#include <limits>

// Turns the readings of one pass through a file into a bounded series whose time span is guessed
// while reading and made exact at the end. Each accepted reading first lets the span be set or
// widened, then enters the series, since the series folds by the span in force. The guess
// extrapolates the pace of recent readings over the bytes still unread.
AcquisitionSeriesBuilder::AcquisitionSeriesBuilder(std::size_t exactCapacity,
                                                   std::size_t bucketsPerSpan)
    : exactCapacity_(std::max<std::size_t>(exactCapacity, 1)),
      series_(std::numeric_limits<double>::infinity(), exactCapacity, bucketsPerSpan) {}

double AcquisitionSeriesBuilder::Foretold(double position, double fraction) const {
    const double covered = position - series_.FirstTime();
    // No progress since the mark gives no pace and would divide by zero.
    const double read = fraction - markBefore_.fraction;
    if (!(read > 0))
        return covered;
    // At position 50 and fraction 0.25, with the mark at 10 and 0.05, the pace is 40 / 0.2 = 200;
    // the remaining 0.75 adds 150.
    const double pace = (position - markBefore_.position) / read;
    return covered + std::max(1.0 - fraction, 0.0) * pace;
}

void AcquisitionSeriesBuilder::WidenFor(double position, double fraction) {
    if (++sinceMark_ >= std::max<std::size_t>(exactCapacity_ / 2, 1)) {
        markBefore_ = mark_;
        mark_ = {position, fraction};
        sinceMark_ = 0;
    }
    const double covered = position - series_.FirstTime();
    if (!spanSet_) {
        // The next reading folds the oldest exact one into a bucket of span / buckets.
        if (series_.ExactCount() < exactCapacity_)
            return;
        series_.SetTimeSpan(std::max(Foretold(position, fraction), covered) * kMargin);
        spanSet_ = true;
        return;
    }
    // Doubling keeps widenings rare: span 220, covered 230 and foretold 250 give 440.
    if (covered > series_.TimeSpan())
        series_.SetTimeSpan(
            std::max({Foretold(position, fraction) * kMargin, series_.TimeSpan() * 2.0, covered}));
}

void AcquisitionSeriesBuilder::Add(double position, const Reading& reading, double fraction) {
    float value = reading.value;
    switch (reading.kind) {
    case Reading::Kind::Measured:
        break;
    case Reading::Kind::OverRange:
        if (series_.Empty())
            return;
        value = series_.Max();
        break;
    case Reading::Kind::Zero:
    case Reading::Kind::NoHead:
        return;
    }
    // Both marks start here, so a pace exists before the first half cap is full.
    if (series_.Empty())
        markBefore_ = mark_ = {position, fraction};
    else
        WidenFor(position, fraction);
    series_.Add(position, value);
}

CXYSeries AcquisitionSeriesBuilder::Finish() {
    // The series is moved out, so the builder is spent afterwards.
    series_.SetTimeSpan(series_.Empty() ? 0.0 : series_.LastTime() - series_.FirstTime());
    spanSet_ = false;
    return std::move(series_);
}
