// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ring_buffer.h"

// One bar of the histogram.
struct HistogramBin {
    float low = 0.0f;
    float high = 0.0f;
    std::int64_t count = 0;
};

// The Histogram page's model: the last `period` readings in a ring, and bars of equal width
// over the range they span: from the smallest reading held less 1e-4 of it to the largest
// plus 1e-4 of it. The extremes of the window are kept as readings come and go (monotonic
// queues), so finding the range never reads the whole window.
//
// Readings come in batches (everything that arrived since the last wake). Where the range
// holds, the new readings are counted and the leaving ones uncounted one by one; where it
// moves, the bars are rebuilt and every reading counted once for the whole batch. A batch
// therefore costs O(batch + period) at most, never O(period) per reading.
//
// Not thread-safe: the page's worker owns it, and the page copies what it draws under its
// lock.
class CHistogramModel {
public:
    static constexpr int kMaxBars = 100;
    static constexpr int kDefaultBars = 10;
    static constexpr std::int64_t kDefaultPeriod = 100;

    CHistogramModel();

    // Adds readings in the page's units, oldest first, and keeps the last `period`.
    void AddBatch(const float* values, std::size_t count);
    void Add(float value) { AddBatch(&value, 1); }

    // 1 to 100 bars; anything else changes nothing. The readings are counted again.
    bool SetBarCount(int bars);
    int BarCount() const { return barCount_; }
    // How many readings are kept (at least 1); takes effect with the next batch.
    void SetPeriod(std::int64_t period);
    std::int64_t Period() const { return period_; }
    // Empty: no readings, no range.
    void Reset();

    std::size_t SampleCount() const { return samples_.size(); }
    bool HasRange() const { return hasRange_; }
    float RangeLow() const { return low_; }
    float RangeHigh() const { return high_; }
    // The bars built: the bar count, or fewer while fewer readings are held.
    const std::vector<HistogramBin>& Bins() const { return bins_; }
    std::int64_t HighestCount() const { return highest_; }
    // The newest reading; 0 when empty.
    float Newest() const { return samples_.empty() ? 0.0f : samples_.back().value; }

private:
    struct Sample {
        float value = 0.0f;
        int bin = -1; // -1: not counted yet
    };

    struct Extreme {
        std::int64_t id = 0;
        float value = 0.0f;
    };

    // The range of the readings held; true when it moved.
    bool TakeRange();
    void RebuildAndCountAll();
    int BinOf(float v) const;
    void Count(Sample& sample);
    void UpdateHighest();

    int barCount_ = kDefaultBars;
    std::int64_t period_ = kDefaultPeriod;
    RingBuffer<Sample> samples_;
    std::int64_t nextId_ = 0;    // id of the next reading
    std::int64_t firstId_ = 0;   // id of samples_.front()
    RingBuffer<Extreme> maxima_; // decreasing values: the front is the largest held
    RingBuffer<Extreme> minima_; // increasing values: the front is the smallest held
    std::vector<HistogramBin> bins_;
    float width_ = 0.0f;    // of each bar
    bool hasRange_ = false; // an explicit flag: -1.0 is a reading like any other
    float low_ = 0.0f;
    float high_ = 0.0f;
    std::int64_t highest_ = 0;
};
