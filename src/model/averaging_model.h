// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "clock.h"
#include "ring_buffer.h"
#include "statistics.h"

// One closed averaging period.
struct AveragingRecord {
    float start = 0.0f; // seconds from the chart's start to the start of the period
    float time = 0.0f;  // seconds from the chart's start to the end of the period
    float minimum = 0.0f;
    float average = 0.0f;
    float maximum = 0.0f;
};

// The Averaging page's chart: the minimum, average and maximum of each period of a chosen
// length, the last 50 periods kept. A period closes with the first value added after its
// time has passed. O(1) per value (the Y range is taken over at most 50 records, once per
// period).
class CAveragingModel {
public:
    static constexpr int kMaxRecords = 50;
    static constexpr int kDefaultPeriodSeconds = 10;

    explicit CAveragingModel(const Clock& clock = SystemClock());
    // The same chart, reading `clock` from now on; `clock` reads what TimeSource() reads now
    // (see CStatistics).
    CAveragingModel(const CAveragingModel& other, const Clock& clock);
    const Clock& TimeSource() const { return *clock_; }

    // The period's length in seconds (the settings page allows 1 to 120); from the next
    // period on.
    void SetPeriod(int seconds);
    int Period() const { return periodSeconds_; }

    // A value in the page's units (dBm already converted).
    void Add(float value);
    // A new chart from now: no records, an empty period; the Y range stays.
    void Restart();

    int RecordCount() const { return static_cast<int>(records_.size()); }
    const AveragingRecord& Record(int i) const { return records_[static_cast<std::size_t>(i)]; }
    // When the chart started, in milliseconds since 1970 UTC.
    std::int64_t ChartStartEpochMs() const { return chartStartEpochMs_; }
    float YMin() const { return yMin_; }
    float YMax() const { return yMax_; }
    // The period in progress.
    const CStatistics& CurrentPeriod() const { return period_; }

private:
    const Clock* clock_; // a pointer, so that a copy can read another clock
    int periodSeconds_ = kDefaultPeriodSeconds;
    CStatistics period_;
    RingBuffer<AveragingRecord> records_;
    std::int64_t chartStartMs_ = 0;
    std::int64_t chartStartEpochMs_ = 0;
    std::int64_t periodStartMs_ = 0;
    float yMin_ = 0.0f;
    float yMax_ = 1.0f;
};
