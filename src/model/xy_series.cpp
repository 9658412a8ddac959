// SPDX-License-Identifier: GPL-3.0-or-later
#include "xy_series.h"

#include <algorithm>
#include <cmath>

template <bool kMax> void CXYSeries::SlidingExtreme<kMax>::Push(std::int64_t id, float v) {
    // An older entry that the new one dominates can never be the extreme again.
    while (!entries_.empty() && Dominates(v, entries_.back().v))
        entries_.pop_back();
    entries_.push_back({id, v});
}

template <bool kMax> void CXYSeries::SlidingExtreme<kMax>::Widen(std::int64_t id, float v) {
    if (!entries_.empty() && entries_.back().id == id)
        entries_.pop_back();
    Push(id, v);
}

template <bool kMax> void CXYSeries::SlidingExtreme<kMax>::Expire(std::int64_t firstValidId) {
    while (!entries_.empty() && entries_.front().id < firstValidId)
        entries_.pop_front();
}

CXYSeries::CXYSeries(double spanSeconds, std::size_t exactCapacity, std::size_t bucketsPerSpan)
    : span_(spanSeconds), exactCapacity_(std::max<std::size_t>(exactCapacity, 1)),
      bucketsPerSpan_(std::max<std::size_t>(bucketsPerSpan, 1)) {}

void CXYSeries::SetTimeSpan(double seconds) {
    span_ = seconds;
}

double CXYSeries::BucketWidth() const {
    return span_ > 0.0 ? span_ / static_cast<double>(bucketsPerSpan_) : 1.0;
}

void CXYSeries::Add(double t, float y) {
    // What the new reading pushes out of the span goes first, so a short span never folds
    // anything; then the oldest exact reading makes room if the ring is at its cap (the
    // ring therefore never grows past it).
    while (!Empty() && t - FirstTime() > span_)
        DropOldest();
    if (exact_.size() >= exactCapacity_)
        FoldOldestExact();
    const std::int64_t id = nextExactId_++;
    exact_.push_back({t, y});
    const std::int64_t block = id / kBlock;
    if (blocks_.empty() || block != lastBlockIndex_) {
        if (blocks_.empty())
            firstBlockIndex_ = block;
        blocks_.push_back({y, y});
        lastBlockIndex_ = block;
    } else {
        Block& last = blocks_.back();
        last.min = std::min(last.min, y);
        last.max = std::max(last.max, y);
    }
    exactMax_.Push(id, y);
    exactMin_.Push(id, y);
    sum_ += y;
    ++count_;
    if (pendingBreak_) {
        breaks_.push_back(t);
        pendingBreak_ = false;
    }
    // A gap before the first reading held is no gap in what is drawn.
    while (!breaks_.empty() && breaks_.front() <= FirstTime())
        breaks_.pop_front();
}

void CXYSeries::DropOldest() {
    if (!buckets_.empty()) {
        const Bucket& oldest = buckets_.front();
        sum_ -= oldest.sum;
        count_ -= oldest.count;
        buckets_.pop_front();
        ++firstBucketId_;
        bucketMax_.Expire(firstBucketId_);
        bucketMin_.Expire(firstBucketId_);
    } else {
        sum_ -= exact_.front().y;
        --count_;
        PopExactFront();
    }
    if (count_ == 0)
        sum_ = 0.0; // what subtraction lost in rounding is not carried on
}

void CXYSeries::PopExactFront() {
    exact_.pop_front();
    ++firstExactId_;
    exactMax_.Expire(firstExactId_);
    exactMin_.Expire(firstExactId_);
    if (exact_.empty()) {
        blocks_.clear();
    } else if (firstExactId_ / kBlock > firstBlockIndex_) {
        blocks_.pop_front();
        ++firstBlockIndex_;
    }
}

void CXYSeries::FoldOldestExact() {
    const Point p = exact_.front();
    PopExactFront();

    if (!buckets_.empty() && p.t < buckets_.back().end) {
        Bucket& b = buckets_.back();
        const std::int64_t id = nextBucketId_ - 1;
        b.sum += p.y;
        ++b.count;
        b.last = p.y;
        if (p.y > b.max) {
            b.max = p.y;
            bucketMax_.Widen(id, p.y);
        }
        if (p.y < b.min) {
            b.min = p.y;
            bucketMin_.Widen(id, p.y);
        }
        return;
    }
    const double width = BucketWidth();
    Bucket b;
    b.firstT = p.t;
    b.end = (std::floor(p.t / width) + 1.0) * width;
    if (!(b.end > p.t))
        b.end = p.t + width; // rounding at a boundary must not give an empty bucket
    b.sum = p.y;
    b.count = 1;
    b.min = b.max = b.first = b.last = p.y;
    buckets_.push_back(b);
    const std::int64_t id = nextBucketId_++;
    bucketMax_.Push(id, p.y);
    bucketMin_.Push(id, p.y);
}

void CXYSeries::Clear() {
    exact_.clear();
    buckets_.clear();
    blocks_.clear();
    exactMax_.Clear();
    exactMin_.Clear();
    bucketMax_.Clear();
    bucketMin_.Clear();
    firstExactId_ = nextExactId_;
    firstBucketId_ = nextBucketId_;
    count_ = 0;
    sum_ = 0.0;
    breaks_.clear();
    pendingBreak_ = false;
}

double CXYSeries::FirstTime() const {
    if (!buckets_.empty())
        return buckets_.front().firstT;
    return exact_.empty() ? 0.0 : exact_.front().t;
}

double CXYSeries::LastTime() const {
    return exact_.empty() ? 0.0 : exact_.back().t;
}

float CXYSeries::Last() const {
    return exact_.empty() ? 0.0f : exact_.back().y;
}

float CXYSeries::Max() const {
    if (Empty())
        return 0.0f;
    if (bucketMax_.Empty())
        return exactMax_.Front();
    return std::max(exactMax_.Front(), bucketMax_.Front());
}

float CXYSeries::Min() const {
    if (Empty())
        return 0.0f;
    if (bucketMin_.Empty())
        return exactMin_.Front();
    return std::min(exactMin_.Front(), bucketMin_.Front());
}

namespace {

// The first index of a ring in time order whose element is not `before` a time: a binary
// search, as std::partition_point over indices.
template <typename Ring, typename Before>
std::size_t PartitionPoint(const Ring& ring, Before before) {
    std::size_t lo = 0;
    std::size_t hi = ring.size();
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (before(ring[mid]))
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

} // namespace

std::size_t CXYSeries::BucketsBefore(double t) const {
    return PartitionPoint(buckets_, [t](const Bucket& b) { return b.firstT < t; });
}

std::size_t CXYSeries::BucketsUpTo(double t) const {
    return PartitionPoint(buckets_, [t](const Bucket& b) { return b.firstT <= t; });
}

std::size_t CXYSeries::ExactBefore(double t) const {
    return PartitionPoint(exact_, [t](const Point& p) { return p.t < t; });
}

std::size_t CXYSeries::ExactUpTo(double t) const {
    return PartitionPoint(exact_, [t](const Point& p) { return p.t <= t; });
}

std::optional<CXYSeries::HeldSpan> CXYSeries::HeldAtOrBefore(double t) const {
    if (const std::size_t exact = ExactUpTo(t); exact > 0)
        return HeldExact(exact - 1);
    if (const std::size_t buckets = BucketsUpTo(t); buckets > 0)
        return HeldBucket(buckets - 1);
    return std::nullopt;
}

void CXYSeries::Columns(int columns, bool skipNewest, std::vector<SeriesColumn>& out) const {
    WindowColumns(FirstTime(), LastTime(), columns, skipNewest, out);
}

void CXYSeries::WindowColumns(double t0, double t1, int columns, bool skipNewest,
                              std::vector<SeriesColumn>& out, SeriesWindowEdges* edges) const {
    out.assign(static_cast<std::size_t>(std::max(columns, 0)), SeriesColumn{});
    if (edges)
        *edges = SeriesWindowEdges{};
    if (columns <= 0 || Empty() || !(t0 <= t1))
        return;
    const double range = t1 - t0;
    // Points sharing one time (a turbo batch within a millisecond) all sit at the left edge.
    const double scale = range > 0.0 ? columns / range : 0.0;
    auto columnOf = [&](double t) {
        const double c = (t - t0) * scale;
        return c >= columns ? columns - 1 : std::max(0, static_cast<int>(c));
    };
    auto addTo = [](SeriesColumn& c, float lo, float hi, float head, float tail) {
        if (!c.any) {
            c = {true, lo, hi, head, tail};
            return;
        }
        c.min = std::min(c.min, lo);
        c.max = std::max(c.max, hi);
        c.last = tail;
    };
    const std::size_t bucketBegin = BucketsBefore(t0);
    const std::size_t bucketEnd = BucketsUpTo(t1);
    for (std::size_t i = bucketBegin; i < bucketEnd; ++i) {
        const Bucket& b = buckets_[i];
        addTo(out[static_cast<std::size_t>(columnOf(b.firstT))], b.min, b.max, b.first, b.last);
    }
    // The exact readings are most of the work (a million at a long span): a whole block
    // whose first and last readings fall in one column is taken from its extremes; only
    // the blocks that straddle a column edge, and the partial ones at both ends, are read
    // reading by reading.
    const std::size_t newest = exact_.size() - (skipNewest ? 1 : 0);
    const std::size_t begin = ExactBefore(t0);
    const std::size_t end = std::min(ExactUpTo(t1), newest);
    std::size_t i = begin;
    while (i < end) {
        const std::int64_t id = firstExactId_ + static_cast<std::int64_t>(i);
        if (id % kBlock == 0 && i + static_cast<std::size_t>(kBlock) <= end) {
            const Point& head = exact_[i];
            const Point& tail = exact_[i + static_cast<std::size_t>(kBlock) - 1];
            const int c = columnOf(head.t);
            if (c == columnOf(tail.t)) {
                const Block& block =
                    blocks_[static_cast<std::size_t>(id / kBlock - firstBlockIndex_)];
                addTo(out[static_cast<std::size_t>(c)], block.min, block.max, head.y, tail.y);
                i += static_cast<std::size_t>(kBlock);
                continue;
            }
        }
        const Point& p = exact_[i];
        addTo(out[static_cast<std::size_t>(columnOf(p.t))], p.y, p.y, p.y, p.y);
        ++i;
    }
    for (auto it = std::lower_bound(breaks_.begin(), breaks_.end(), t0);
         it != breaks_.end() && *it <= t1; ++it) {
        SeriesColumn& column = out[static_cast<std::size_t>(columnOf(*it))];
        if (column.any)
            column.breakBefore = true;
    }
    if (!edges)
        return;
    // The newest held before the window: an exact reading if any lies before it, else a
    // bucket (buckets are all older than the exact readings).
    if (begin > 0) {
        *edges = {true, exact_[begin - 1].t, exact_[begin - 1].y};
    } else if (bucketBegin > 0) {
        const Bucket& b = buckets_[bucketBegin - 1];
        *edges = {true, b.firstT, b.last};
    }
    // The oldest held after it, unless it is the newest left out or the first after a gap.
    const std::size_t exactAfter = ExactUpTo(t1);
    if (bucketEnd < buckets_.size()) {
        edges->hasAfter = true;
        edges->afterT = buckets_[bucketEnd].firstT;
        edges->after = buckets_[bucketEnd].first;
    } else if (exactAfter < newest) {
        edges->hasAfter = true;
        edges->afterT = exact_[exactAfter].t;
        edges->after = exact_[exactAfter].y;
    }
    if (edges->hasAfter) {
        const auto gap = std::upper_bound(breaks_.begin(), breaks_.end(), t1);
        if (gap != breaks_.end() && *gap <= edges->afterT)
            edges->hasAfter = false;
    }
}

std::size_t CXYSeries::MemoryBytes() const {
    return exact_.capacity() * sizeof(Point) + buckets_.capacity() * sizeof(Bucket) +
           blocks_.capacity() * sizeof(Block) + exactMax_.MemoryBytes() + exactMin_.MemoryBytes() +
           bucketMax_.MemoryBytes() + bucketMin_.MemoryBytes();
}
