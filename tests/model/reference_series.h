// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <vector>

#include "xy_series.h"

// A brute-force model of the series: every reading kept, trimmed by the same rule, folded
// readings grouped by the same fixed time buckets.
class ReferenceSeries {
public:
    ReferenceSeries(double span, std::size_t exactCapacity, std::size_t bucketsPerSpan)
        : span_(span), exactCapacity_(exactCapacity),
          width_(span / static_cast<double>(bucketsPerSpan)) {}

    void Add(double t, float y) {
        while (!readings_.empty() && t - FirstTime() > span_)
            DropOldest();
        readings_.push_back({t, y, false, 0.0});
        const std::size_t exact = std::count_if(readings_.begin(), readings_.end(),
                                                [](const Entry& e) { return !e.folded; });
        if (exact > exactCapacity_)
            Fold();
    }

    void Columns(int count, bool skipNewest, std::vector<SeriesColumn>& out) const {
        WindowColumns(FirstTime(), readings_.back().t, count, skipNewest, out);
    }

    // Every reading at t0..t1 (a folded one at its bucket's first time), by the columns' rule.
    void WindowColumns(double t0, double t1, int count, bool skipNewest,
                       std::vector<SeriesColumn>& out) const {
        out.assign(count, SeriesColumn{});
        const double range = t1 - t0;
        const std::size_t end = readings_.size() - (skipNewest ? 1 : 0);
        for (std::size_t i = 0; i < end; ++i) {
            const Entry& e = readings_[i];
            const double at = e.At();
            if (at < t0 || at > t1)
                continue;
            int c = range > 0 ? static_cast<int>((at - t0) * (count / range)) : 0;
            c = std::clamp(c, 0, count - 1);
            SeriesColumn& column = out[c];
            if (!column.any)
                column = {true, e.y, e.y, e.y, e.y};
            column.min = std::min(column.min, e.y);
            column.max = std::max(column.max, e.y);
            column.last = e.y;
        }
    }

    float Min() const {
        float m = std::numeric_limits<float>::max();
        for (const Entry& e : readings_)
            m = std::min(m, e.y);
        return m;
    }
    float Max() const {
        float m = std::numeric_limits<float>::lowest();
        for (const Entry& e : readings_)
            m = std::max(m, e.y);
        return m;
    }
    double Average() const {
        double sum = 0;
        for (const Entry& e : readings_)
            sum += e.y;
        return sum / static_cast<double>(readings_.size());
    }
    std::int64_t Count() const { return static_cast<std::int64_t>(readings_.size()); }
    double FirstTime() const {
        return readings_.front().folded ? readings_.front().bucketFirstT : readings_.front().t;
    }

    struct Entry {
        double t;
        float y;
        bool folded;
        double bucketFirstT;
        // Where the series counts it: a folded reading at its bucket's first reading's time.
        double At() const { return folded ? bucketFirstT : t; }
    };
    const std::vector<Entry>& Entries() const { return readings_; }

private:
    // The oldest reading, or the whole bucket it was folded into.
    void DropOldest() {
        if (!readings_.front().folded) {
            readings_.erase(readings_.begin());
            return;
        }
        const double bucket = readings_.front().bucketFirstT;
        while (!readings_.empty() && readings_.front().folded &&
               readings_.front().bucketFirstT == bucket)
            readings_.erase(readings_.begin());
    }

    void Fold() {
        auto it = std::find_if(readings_.begin(), readings_.end(),
                               [](const Entry& e) { return !e.folded; });
        it->folded = true;
        // Joins the previous folded reading's bucket when it falls before that bucket's end.
        if (it != readings_.begin() && std::prev(it)->folded) {
            const double firstT = std::prev(it)->bucketFirstT;
            if (it->t < (std::floor(firstT / width_) + 1.0) * width_) {
                it->bucketFirstT = firstT;
                return;
            }
        }
        it->bucketFirstT = it->t;
    }

    double span_;
    std::size_t exactCapacity_;
    double width_;
    std::vector<Entry> readings_;
};
