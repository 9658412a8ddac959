#include "histogram_model.h"

#include <algorithm>
#include <cmath>

namespace {

// The margin around an edge value, relative to it.
float Margin(float v) {
    return std::fabs(v * 0.0001f);
}

} // namespace

CHistogramModel::CHistogramModel() {
    RebuildAndCountAll();
}

bool CHistogramModel::Widen(float v) {
    if (!hasRange_) {
        hasRange_ = true;
        low_ = v - Margin(v);
        high_ = v + Margin(v);
        return true;
    }
    bool moved = false;
    if (high_ < v) {
        high_ = v + Margin(v);
        moved = true;
    }
    if (low_ > v) {
        low_ = v - Margin(v);
        moved = true;
    }
    return moved;
}

void CHistogramModel::TakeRangeFromAll() {
    hasRange_ = false;
    for (std::size_t i = 0; i < samples_.size(); ++i)
        Widen(samples_[i].value);
}

void CHistogramModel::AddBatch(const float* values, std::size_t count) {
    bool moved = false;
    bool edgeLeft = false;
    for (std::size_t k = 0; k < count; ++k) {
        const float v = values[k];
        if (!std::isfinite(v))
            continue; // a bar for infinity cannot exist; the page never sends one
        samples_.push_back({v, -1});
        moved = Widen(v) || moved;
        while (static_cast<std::int64_t>(samples_.size()) > period_) {
            const Sample& leaving = samples_.front();
            const float g = std::fabs(leaving.value * 0.00015f);
            if (high_ <= leaving.value + g || low_ >= leaving.value - g)
                edgeLeft = true;
            if (leaving.bin >= 0)
                --bins_[static_cast<std::size_t>(leaving.bin)].count;
            samples_.pop_front();
        }
    }
    if (edgeLeft) {
        const float oldLow = low_;
        const float oldHigh = high_;
        TakeRangeFromAll();
        moved = moved || low_ != oldLow || high_ != oldHigh;
    }
    // Bars grow with the readings until there are as many as asked for.
    const bool growing = static_cast<std::size_t>(bins_.size()) < static_cast<std::size_t>(barCount_) &&
                         samples_.size() > bins_.size();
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
    const std::size_t n =
        samples_.empty() ? static_cast<std::size_t>(barCount_)
                         : std::min(samples_.size(), static_cast<std::size_t>(barCount_));
    bins_.assign(n, HistogramBin{});
    const float width = (high_ - low_) / static_cast<float>(n);
    float edge = low_;
    for (HistogramBin& bin : bins_) {
        bin.low = edge;
        edge += width;
        bin.high = edge;
    }
    for (std::size_t i = 0; i < samples_.size(); ++i)
        Count(samples_[i]);
    UpdateHighest();
}

int CHistogramModel::BinOf(float v) const {
    const int last = static_cast<int>(bins_.size()) - 1;
    const float width = (high_ - low_) / static_cast<float>(bins_.size());
    if (!(width > 0.0f) || !std::isfinite(width))
        return 0; // every reading at one value: one bar holds them
    const float position = std::floor((v - low_) / width);
    // A reading on the upper edge falls into the last bar; rounding never takes one outside.
    if (!(position >= 0.0f))
        return 0;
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
    period_ = std::max<std::int64_t>(period, 1);
}

void CHistogramModel::Reset() {
    samples_.clear();
    hasRange_ = false;
    low_ = high_ = 0.0f;
    RebuildAndCountAll();
}
