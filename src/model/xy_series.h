// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "ring_buffer.h"

// What one pixel column of a trace shows: the extremes of the readings that fall in it, and
// the first and last of them, to join the column to its neighbours.
struct SeriesColumn {
    bool any = false;
    float min = 0.0f;
    float max = 0.0f;
    float first = 0.0f;
    float last = 0.0f;
    // The trace is not joined from the column before: a gap in the readings (the monitor was
    // away) ends just before this column's first reading.
    bool breakBefore = false;
};

// The readings just outside a window of a trace, so that the trace can be joined to the
// plot's edges when a zoomed window falls between readings: the newest held before the
// window (its time and, for a bucket, its last reading) and the oldest after it (for a
// bucket, its first reading). A reading after the window that follows a gap is not given:
// nothing is drawn across a gap.
struct SeriesWindowEdges {
    bool hasBefore = false;
    double beforeT = 0.0;
    float before = 0.0f;
    bool hasAfter = false;
    double afterT = 0.0;
    float after = 0.0f;
};

// The readings of a scope trace against time, oldest first, for spans from seconds to a
// month at the full turbo rate with bounded memory.
//
// The newest readings are kept exactly, up to `exactCapacity`. Older ones are folded into
// fixed time buckets (the span cut into `bucketsPerSpan`), each keeping the minimum,
// maximum, sum, count, first and last of its readings: enough to draw every pixel column
// and to keep the statistics exact. Adding a reading and dropping the oldest are O(1)
// (amortised); the minimum, maximum and average of everything held are kept as readings
// come and go, in double precision for the sum.
class CXYSeries {
public:
    static constexpr std::size_t kDefaultExactCapacity = std::size_t{1} << 20;
    static constexpr std::size_t kDefaultBucketsPerSpan = std::size_t{1} << 16;

    explicit CXYSeries(double spanSeconds = 200.0,
                       std::size_t exactCapacity = kDefaultExactCapacity,
                       std::size_t bucketsPerSpan = kDefaultBucketsPerSpan);

    // Readings older than this, measured from the newest, are dropped by the next Add.
    void SetTimeSpan(double seconds);
    double TimeSpan() const { return span_; }

    // Appends a reading at time t (seconds; never before the previous one) and drops from
    // the front while the newest time minus the oldest exceeds the span, so the newest
    // reading always stays. A whole bucket goes when its first reading is too old.
    void Add(double t, float y);
    // The next reading starts the trace again after a gap: nothing is drawn across the time
    // between it and the reading before.
    void BreakBeforeNext() { pendingBreak_ = true; }
    void Clear();

    bool Empty() const { return count_ == 0; }
    std::int64_t Count() const { return count_; } // readings held, exact and folded
    double FirstTime() const;
    double LastTime() const;
    float Last() const;
    // Statistics of every reading held; 0 when empty.
    float Min() const;
    float Max() const;
    double Sum() const { return sum_; }
    double Average() const { return count_ > 0 ? sum_ / static_cast<double>(count_) : 0.0; }

    // The readings cut into `columns` columns over [FirstTime, LastTime] (all in column 0
    // when they share one time), a reading at time t in column
    // int((t - first) / (last - first) x columns), at most the last. A bucket counts at the
    // time of its first reading. With `skipNewest` the newest reading is left out (the
    // trace joins it only once a newer one arrives). Cost: one pass over what is held.
    void Columns(int columns, bool skipNewest, std::vector<SeriesColumn>& out) const;
    // The same over a window [t0, t1] of the trace (a zoomed or panned scope): a reading at
    // time t with t0 <= t <= t1 in column int((t - t0) / (t1 - t0) x columns), at most the
    // last; readings outside the window are left out; every reading at t0 in column 0 when
    // t1 == t0; nothing when t1 < t0. The window's start is found by a binary search in the
    // buckets and in the exact readings (both in time order), so a narrow window of a big
    // series costs only the readings inside it. `edges`, when given, receives the readings
    // just outside the window, to join the trace to the plot's edges.
    void WindowColumns(double t0, double t1, int columns, bool skipNewest,
                       std::vector<SeriesColumn>& out, SeriesWindowEdges* edges = nullptr) const;

    // What is held, oldest first, as it is kept: a reading kept exactly, or a bucket of
    // older readings folded together (its first reading's time, extremes, count and mean,
    // and its first and last readings' values).
    struct HeldSpan {
        bool exact = true;
        double t = 0.0;   // the reading's time, or a bucket's first reading's
        float min = 0.0f; // an exact reading: min == max == its value
        float max = 0.0f;
        double average = 0.0;
        std::int64_t count = 1;
        double sum = 0.0; // of its readings' values, as the series adds them
        float first = 0.0f;
        float last = 0.0f;
    };
    template <typename Visit> void ForEachHeld(Visit&& visit) const {
        for (std::size_t i = 0; i < buckets_.size(); ++i)
            visit(HeldBucket(i));
        for (std::size_t i = 0; i < exact_.size(); ++i)
            visit(HeldExact(i));
    }
    // What is held at times from..to (both included; a bucket by its first reading's time),
    // oldest first; nothing when to < from. Found by binary search: the cost is what lies
    // in the range.
    template <typename Visit> void ForEachHeldIn(double from, double to, Visit&& visit) const {
        if (!(from <= to))
            return;
        for (std::size_t i = BucketsBefore(from), end = BucketsUpTo(to); i < end; ++i)
            visit(HeldBucket(i));
        for (std::size_t i = ExactBefore(from), end = ExactUpTo(to); i < end; ++i)
            visit(HeldExact(i));
    }
    // The newest held at or before time t, if any.
    std::optional<HeldSpan> HeldAtOrBefore(double t) const;
    // Bytes held by the series' storage, for the memory bound.
    std::size_t MemoryBytes() const;
    std::size_t ExactCount() const { return exact_.size(); }
    std::size_t BucketCount() const { return buckets_.size(); }

private:
    struct Point {
        double t = 0.0;
        float y = 0.0f;
    };
    struct Bucket {
        double firstT = 0.0;
        double end = 0.0; // readings before this time join the bucket
        double sum = 0.0;
        std::int64_t count = 0;
        float min = 0.0f;
        float max = 0.0f;
        float first = 0.0f;
        float last = 0.0f;
    };
    // Sliding-window extreme (the classic monotonic queue): the front is the extreme of
    // the entries whose id is at least the oldest id still held.
    template <bool kMax> class SlidingExtreme {
    public:
        void Push(std::int64_t id, float v);
        // The newest entry (id) widened to v.
        void Widen(std::int64_t id, float v);
        void Expire(std::int64_t firstValidId);
        bool Empty() const { return entries_.empty(); }
        float Front() const { return entries_.front().v; }
        void Clear() { entries_.clear(); }
        std::size_t MemoryBytes() const { return entries_.capacity() * sizeof(Entry); }

    private:
        struct Entry {
            std::int64_t id = 0;
            float v = 0.0f;
        };
        static bool Dominates(float a, float b) { return kMax ? a >= b : a <= b; }
        RingBuffer<Entry> entries_;
    };

    // Extremes of each run of kBlock exact readings with consecutive ids (aligned on
    // multiples of kBlock), so that drawing can take a whole run that falls in one column
    // at once instead of reading each of its readings.
    static constexpr std::int64_t kBlock = 32;
    struct Block {
        float min = 0.0f;
        float max = 0.0f;
    };

    // Binary searches (both rings are in time order): how many buckets (exact readings) lie
    // before time t, and how many at or before it.
    std::size_t BucketsBefore(double t) const;
    std::size_t BucketsUpTo(double t) const;
    std::size_t ExactBefore(double t) const;
    std::size_t ExactUpTo(double t) const;
    HeldSpan HeldBucket(std::size_t i) const {
        const Bucket& b = buckets_[i];
        return {.exact = false,
                .t = b.firstT,
                .min = b.min,
                .max = b.max,
                .average = b.sum / static_cast<double>(b.count),
                .count = b.count,
                .sum = b.sum,
                .first = b.first,
                .last = b.last};
    }
    HeldSpan HeldExact(std::size_t i) const {
        const Point& p = exact_[i];
        return {true, p.t, p.y, p.y, p.y, 1, p.y, p.y, p.y};
    }

    void DropOldest();
    void FoldOldestExact();
    void PopExactFront();
    double BucketWidth() const;

    double span_;
    std::size_t exactCapacity_;
    std::size_t bucketsPerSpan_;

    RingBuffer<Point> exact_;
    RingBuffer<Bucket> buckets_;
    RingBuffer<Block> blocks_;         // blocks of the exact readings, oldest first
    std::int64_t firstBlockIndex_ = 0; // id / kBlock of blocks_.front()
    std::int64_t lastBlockIndex_ = 0;  // id / kBlock of blocks_.back()
    std::int64_t nextExactId_ = 0;     // id of the next reading added
    std::int64_t firstExactId_ = 0;    // id of exact_.front()
    std::int64_t nextBucketId_ = 0;
    std::int64_t firstBucketId_ = 0;
    SlidingExtreme<true> exactMax_;
    SlidingExtreme<false> exactMin_;
    SlidingExtreme<true> bucketMax_;
    SlidingExtreme<false> bucketMin_;

    std::int64_t count_ = 0;
    double sum_ = 0.0;
    // The times of the first readings after gaps, oldest first; none before the first held.
    std::deque<double> breaks_;
    bool pendingBreak_ = false;
};
