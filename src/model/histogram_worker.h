// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "histogram_model.h"

// What the Histogram page draws, copied under the lock: at most 100 bars and the axes.
struct HistogramSnapshot {
    std::vector<HistogramBin> bins;
    std::int64_t highestCount = 0;
    std::size_t samples = 0;
    float low = 0.0f;
    float high = 0.0f;
};

// What a model holds, as the page draws it.
HistogramSnapshot SnapshotOf(const CHistogramModel& model);

// Bins the Histogram page's readings on a thread of its own. The page hands every reading
// over (Push) and the worker takes everything pending at once when it wakes, so no reading
// is ever lost however long a rebuild takes. The hand-over has a lock of its own, so a
// reading never waits for binning; the model has another, which the page takes only to
// change the bars or the period, to reset and to copy what it draws (Snapshot). Started
// with a connection, stopped and joined with its end and on destruction.
class CHistogramWorker {
public:
    CHistogramWorker() = default;
    ~CHistogramWorker();
    CHistogramWorker(const CHistogramWorker&) = delete;
    CHistogramWorker& operator=(const CHistogramWorker&) = delete;

    // At most one thread: a start while running does nothing.
    void Start();
    // Bins what is pending, then ends and joins the thread.
    void Stop();
    bool IsRunning() const;

    // A reading in the page's units; an over-range reading is counted at the range's top
    // (in the page's units already), or not at all while there is no range yet.
    void Push(float value, bool overRange = false);

    void SetBarCount(int bars);
    void SetPeriod(std::int64_t period);
    // Empty, and every reading pushed before it is dropped: those pending and those the worker
    // has taken but not binned yet.
    void Reset();
    HistogramSnapshot Snapshot() const;
    // Waits until everything pushed so far is binned (tests, benchmarks).
    void WaitUntilIdle() const;
    // Tests only: run on the worker's thread after it takes a batch and before it bins it,
    // so a test can land a reset exactly there. Set before Start.
    void SetTakenHookForTest(std::function<void()> hook) { takenHook_ = std::move(hook); }

    // How long the worker lets readings gather after the first one wakes it; the page draws
    // every 500 ms.
    static constexpr std::chrono::milliseconds kGather{40};

private:
    struct Pending {
        float value;
        bool overRange;
    };
    void Run();
    void Bin(std::vector<Pending>& batch, std::vector<float>& values);

    mutable std::mutex queueMutex_; // pending_, stopping_, busy_, generation_ and the thread
    std::condition_variable wake_;
    mutable std::condition_variable idle_;
    std::vector<Pending> pending_;
    bool stopping_ = false;
    bool busy_ = false;
    // Counts resets; written with both locks held, so either lock is enough to read it. The
    // worker bins a batch only if it is unchanged since the batch was taken.
    std::uint64_t generation_ = 0;
    std::thread thread_;
    std::function<void()> takenHook_;

    mutable std::mutex modelMutex_; // model_
    CHistogramModel model_;
};
