// SPDX-License-Identifier: GPL-3.0-or-later
#include "histogram_model.h"

#include <algorithm>
#include <cmath>

namespace {

// The margin around an edge value, relative to it.
float Margin(float v) {
    // The absolute value makes the margin widen the range for negative readings too: -2 gives
    // 0.0002, so a low end of -2.0002. A reading of 0 gets no margin.
    return std::fabs(v * 0.0001f);
}

} // namespace

// Builds the empty bars at once, so Bins() has entries before the first reading.
CHistogramModel::CHistogramModel() {
    RebuildAndCountAll();
}

// Reads only the fronts of the two queues, so AddBatch must have brought them up to date first. An
// emptied window counts as moved just once, while the old range is still flagged.
bool CHistogramModel::TakeRange() {
    if (samples_.empty()) {
        const bool had = hasRange_;
        hasRange_ = false;
        return had;
    }
    const float low = minima_.front().value - Margin(minima_.front().value);
    const float high = maxima_.front().value + Margin(maxima_.front().value);
    const bool moved = !hasRange_ || low != low_ || high != high_;
    hasRange_ = true;
    low_ = low;
    high_ = high;
    return moved;
}

void CHistogramModel::AddBatch(const float* values, std::size_t count) {
    for (std::size_t k = 0; k < count; ++k) {
        const float v = values[k];
        if (!std::isfinite(v))
            continue; // a bar for infinity cannot exist; the page never sends one
        const std::int64_t id = nextId_++;
        samples_.push_back({v, -1});
        // A reading no larger than the newcomer also leaves the window before it, so it can never
        // be the largest again. After 5, 3, 4 the queue holds 5 and 4.
        while (!maxima_.empty() && maxima_.back().value <= v)
            maxima_.pop_back();
        maxima_.push_back({id, v});
        while (!minima_.empty() && minima_.back().value >= v)
            minima_.pop_back();
        minima_.push_back({id, v});
        while (static_cast<std::int64_t>(samples_.size()) > period_) {
            // A reading that arrived and left within the same batch still has bin -1 and was never
            // counted, so there is nothing to take back.
            const Sample& leaving = samples_.front();
            if (leaving.bin >= 0)
                --bins_[static_cast<std::size_t>(leaving.bin)].count;
            samples_.pop_front();
            ++firstId_;
            // One reading leaves at a time and ids rise along the queue, so only the front can
            // have expired.
            if (maxima_.front().id < firstId_)
                maxima_.pop_front();
            if (minima_.front().id < firstId_)
                minima_.pop_front();
        }
    }
    const bool moved = TakeRange();
    // Bars grow with the readings until there are as many as asked for.
    const bool growing =
        bins_.size() < static_cast<std::size_t>(barCount_) && samples_.size() > bins_.size();
    // With 10 bars asked for and 3 built, a fourth reading forces a rebuild even inside the old
    // range.
    if (moved || growing) {
        RebuildAndCountAll();
        return;
    }
    // The range held: only the new readings still kept are counted.
    for (std::size_t i = samples_.size(); i-- > 0 && samples_[i].bin < 0;)
        Count(samples_[i]);
    UpdateHighest();
}

void CHistogramModel::RebuildAndCountAll() {
    // At least 1 either way, so the width below never divides by zero.
    const std::size_t n = samples_.empty()
                              ? static_cast<std::size_t>(barCount_)
                              : std::min(samples_.size(), static_cast<std::size_t>(barCount_));
    bins_.assign(n, HistogramBin{});
    width_ = (high_ - low_) / static_cast<float>(n);
    float edge = low_;
    for (HistogramBin& bin : bins_) {
        bin.low = edge;
        edge += width_;
        bin.high = edge;
    }
    for (std::size_t i = 0; i < samples_.size(); ++i)
        Count(samples_[i]);
    UpdateHighest();
}

// Readings 5 with low_ 0 and width_ 2 give position 2.5, so bar 2. The bounds are checked before
// the cast, since converting a float beyond int's range is undefined.
int CHistogramModel::BinOf(float v) const {
    if (!(width_ > 0.0f) || !std::isfinite(width_))
        return 0; // every reading at one value: one bar holds them
    const float position = (v - low_) / width_;
    // A reading on the upper edge falls into the last bar; rounding never takes one outside.
    if (!(position >= 0.0f))
        return 0;
    const int last = static_cast<int>(bins_.size()) - 1;
    return position >= static_cast<float>(last) ? last : static_cast<int>(position);
}

void CHistogramModel::Count(Sample& sample) {
    sample.bin = BinOf(sample.value);
    ++bins_[static_cast<std::size_t>(sample.bin)].count;
}

void CHistogramModel::UpdateHighest() {
    highest_ = 0;
    for (const HistogramBin& bin : bins_)
        highest_ = std::max(highest_, bin.count);
}

bool CHistogramModel::SetBarCount(int bars) {
    if (bars < 1 || bars > kMaxBars)
        return false;
    barCount_ = bars;
    RebuildAndCountAll();
    return true;
}

void CHistogramModel::SetPeriod(std::int64_t period) {
    // With at least one reading kept, trimming never removes the newest, so both queues still have
    // a front to test.
    period_ = std::max<std::int64_t>(period, 1);
}

void CHistogramModel::Reset() {
    samples_.clear();
    maxima_.clear();
    minima_.clear();
    // Ids run on across a reset, so the first id held must catch up with the next one to be given.
    firstId_ = nextId_;
    hasRange_ = false;
    low_ = high_ = 0.0f;
    RebuildAndCountAll();
}
