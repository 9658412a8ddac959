// SPDX-License-Identifier: GPL-3.0-or-later
#include "acquisition_series_builder.h"

#include <algorithm>
#include <limits>

AcquisitionSeriesBuilder::AcquisitionSeriesBuilder(std::size_t exactCapacity,
                                                   std::size_t bucketsPerSpan)
    : exactCapacity_(std::max<std::size_t>(exactCapacity, 1)),
      series_(std::numeric_limits<double>::infinity(), exactCapacity, bucketsPerSpan) {}

void AcquisitionSeriesBuilder::WidenFor(double position, double fraction) {
    const double covered = position - series_.FirstTime();
    const double foretold = covered / std::clamp(fraction, 1e-9, 1.0);
    if (!spanSet_) {
        // The next reading folds the oldest exact one into a bucket of span / buckets.
        if (series_.ExactCount() >= exactCapacity_) {
            series_.SetTimeSpan(std::max(foretold, covered) * kMargin);
            spanSet_ = true;
        }
        return;
    }
    if (covered > series_.TimeSpan())
        series_.SetTimeSpan(std::max({foretold * kMargin, series_.TimeSpan() * 2.0, covered}));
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
    if (!series_.Empty())
        WidenFor(position, fraction);
    series_.Add(position, value);
}

CXYSeries AcquisitionSeriesBuilder::Finish() {
    series_.SetTimeSpan(series_.Empty() ? 0.0 : series_.LastTime() - series_.FirstTime());
    spanSet_ = false;
    return std::move(series_);
}
