// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "acquisition_overview.h"
#include "acquisition_range.h"
#include "averaging_model.h"
#include "clock.h"
#include "histogram_model.h"
#include "statistics.h"

// The settings of the pages whose figures depend on them, as the settings pages give them.
struct AcquisitionPageSettings {
    int histogramBars = CHistogramModel::kDefaultBars;
    std::int64_t histogramPeriod = CHistogramModel::kDefaultPeriod;
    int averagingPeriodSeconds = CAveragingModel::kDefaultPeriodSeconds;
};

// What the Statistics, Histogram and Averaging pages show for a stretch of an acquisition
// file: the live pages' own models fed the file's readings in the file's order by the live
// pages' rules, so that a night opened again shows what the window showed that night.
//
//  - Statistics: every reading as the Statistics page takes the recording's samples (a value
//    as a sample, over range counted apart, a zero not at all), a pulse-based file's sample
//    counting for its N pulses.
//  - Histogram: a value as it is, over range at the top of the range as it stands at its
//    turn (none while there is no range), as the page's worker counts it.
//  - Averaging: a value as it is, over range as the largest value of the period in progress
//    (none while the period has none).
//
// The models read a clock that follows the readings' times: a time-based file's seconds, a
// pulse-based file's time stamps. A run starts where the stretch starts (a time-based
// file's 0 for the whole file), or at its first reading in a pulse-based file. A pulse-based
// file without stamps gives no times: the rate stays 0 and no averaging period closes.
class AcquisitionPageFigures {
public:
    AcquisitionPageFigures(const AcquisitionOverview& overview,
                           const AcquisitionPageSettings& settings, double from);
    AcquisitionPageFigures(const AcquisitionPageFigures&) = delete;
    AcquisitionPageFigures& operator=(const AcquisitionPageFigures&) = delete;

    // The samples in the file's order.
    void Add(const AcquisitionSample& sample);
    // After the last sample: the readings gathered for the histogram are counted.
    void Finish();

    const CStatistics& Statistics() const { return statistics_; }
    const CHistogramModel& Histogram() const { return histogram_; }
    const CAveragingModel& Averaging() const { return averaging_; }
    // Whether the file gives the readings' times (time-based, or stamped).
    bool Timed() const { return timed_; }

private:
    std::int64_t MsOf(const AcquisitionSample& sample) const;
    void AddToHistogram(const Reading& reading);
    void AddToAveraging(const Reading& reading);

    bool pulseBased_;
    bool timed_;
    ReadingUnit unit_;
    std::int64_t firstStampEpochMs_;
    bool started_;
    ManualClock clock_; // before the models, which keep a reference to it
    CStatistics statistics_;
    CHistogramModel histogram_;
    CAveragingModel averaging_;
    std::vector<float> histogramBatch_;
};

struct AcquisitionFiguresResult {
    std::unique_ptr<AcquisitionPageFigures> figures; // null unless the whole range was read
    AcquisitionRangeResult read;
};

// The pages' figures of the samples in [from, to] (ReadAcquisitionRange); any thread.
AcquisitionFiguresResult ComputeRangeFigures(const AcquisitionOverview& overview, double from,
                                             double to, const AcquisitionPageSettings& settings,
                                             const std::atomic<bool>* cancel = nullptr);
