// SPDX-License-Identifier: GPL-3.0-or-later
#include "acquisition_page_figures.h"

#include <algorithm>
#include <cmath>

#include "acquisition_sample_reading.h"

namespace {

// The histogram counts its readings in batches, as the page's worker does; a batch costs
// O(batch + period), so large ones.
constexpr std::size_t kHistogramBatch = 4096;

StatisticsKind KindOfUnit(ReadingUnit unit) {
    switch (unit) {
    case ReadingUnit::Joule:
        return StatisticsKind::Energy;
    case ReadingUnit::Dbm:
        return StatisticsKind::Dbm;
    case ReadingUnit::Watt:
    case ReadingUnit::None:
        break;
    }
    return StatisticsKind::Power;
}

// Where a time-based stretch starts on the file's clock: the recording's start for a stretch
// from before the first sample.
std::int64_t StartMs(const AcquisitionOverview& o, double from) {
    if (o.PulseBased() || !(from > 0))
        return 0;
    return std::llround(std::min(from, o.lastPosition) * 1000.0);
}

QDateTime StartTime(const AcquisitionOverview& o, std::int64_t startMs) {
    // Without stamps the file's last write less its length stands in (the end of the
    // recording, or of a report appended after it).
    const std::int64_t recordingStart =
        o.startEpochMs.value_or(o.fileModified.toMSecsSinceEpoch() -
                                (o.PulseBased() ? 0 : std::llround(o.lastPosition * 1000.0)));
    // In UTC: the clock moves at every sample, and moving a local time asks the time zone.
    return QDateTime::fromMSecsSinceEpoch(recordingStart + startMs, Qt::UTC);
}

} // namespace

AcquisitionPageFigures::AcquisitionPageFigures(const AcquisitionOverview& overview,
                                               const AcquisitionPageSettings& settings, double from)
    : pulseBased_(overview.PulseBased()), timed_(!pulseBased_ || overview.stamped),
      unit_(overview.unit), firstStampEpochMs_(overview.firstStampEpochMs), started_(!pulseBased_),
      clock_(StartMs(overview, from), StartTime(overview, StartMs(overview, from))),
      statistics_(clock_), averaging_(clock_) {
    statistics_.SetKind(KindOfUnit(unit_));
    statistics_.SetPulsesPerSample(overview.pulsesPerSample);
    statistics_.Start();
    histogram_.SetBarCount(settings.histogramBars);
    histogram_.SetPeriod(settings.histogramPeriod);
    averaging_.SetPeriod(settings.averagingPeriodSeconds);
    averaging_.Restart();
    histogramBatch_.reserve(kHistogramBatch);
}

std::int64_t AcquisitionPageFigures::MsOf(const AcquisitionSample& sample) const {
    if (!pulseBased_)
        return std::llround(sample.elapsedSeconds * 1000.0);
    return sample.stamped ? sample.stampEpochMs - firstStampEpochMs_ : 0;
}

void AcquisitionPageFigures::Add(const AcquisitionSample& sample) {
    const std::int64_t ms = MsOf(sample);
    if (!started_) {
        // A pulse-based stretch starts with its first pulse, as a run started at the first
        // pulse of an energy measurement does.
        started_ = true;
        clock_ =
            ManualClock(ms, QDateTime::fromMSecsSinceEpoch(
                                sample.stamped ? sample.stampEpochMs : clock_.EpochMs(), Qt::UTC));
        statistics_.Start();
        averaging_.Restart();
    }
    clock_.Advance(ms - clock_.SteadyMs());
    const Reading reading = ReadingOfSample(sample, unit_);
    if (!reading.CountsOnPages())
        return;
    AddReadingToStatistics(statistics_, reading);
    AddToHistogram(reading);
    AddToAveraging(reading);
}

void AcquisitionPageFigures::AddToHistogram(const Reading& reading) {
    if (!reading.IsOverRange()) {
        histogramBatch_.push_back(reading.value);
        if (histogramBatch_.size() >= kHistogramBatch)
            Finish();
        return;
    }
    // At the top of the range the readings before it give.
    Finish();
    if (histogram_.HasRange())
        histogram_.Add(histogram_.RangeHigh());
}

void AcquisitionPageFigures::AddToAveraging(const Reading& reading) {
    if (!reading.IsOverRange()) {
        averaging_.Add(reading.value);
        return;
    }
    const float maximum = averaging_.CurrentPeriod().Maximum();
    if (maximum != CStatistics::kNoMaximum)
        averaging_.Add(maximum);
}

void AcquisitionPageFigures::Finish() {
    if (histogramBatch_.empty())
        return;
    histogram_.AddBatch(histogramBatch_.data(), histogramBatch_.size());
    histogramBatch_.clear();
}

AcquisitionFiguresResult ComputeRangeFigures(const AcquisitionOverview& overview, double from,
                                             double to, const AcquisitionPageSettings& settings,
                                             const std::atomic<bool>* cancel) {
    AcquisitionFiguresResult result;
    auto figures = std::make_unique<AcquisitionPageFigures>(overview, settings, from);
    result.read = ReadAcquisitionRange(
        overview, from, to,
        [&figures](const AcquisitionSample& sample) {
            figures->Add(sample);
            return true;
        },
        cancel);
    if (!result.read.ok)
        return result;
    // A cancel that came as the last samples were read still leaves nothing.
    if (cancel && cancel->load()) {
        result.read.ok = false;
        result.read.cancelled = true;
        return result;
    }
    figures->Finish();
    result.figures = std::move(figures);
    return result;
}
