// SPDX-License-Identifier: GPL-3.0-or-later
#include "histogram_worker.h"

CHistogramWorker::~CHistogramWorker() {
    Stop();
}

void CHistogramWorker::Start() {
    std::lock_guard lock(queueMutex_);
    if (thread_.joinable())
        return;
    stopping_ = false;
    thread_ = std::thread([this] { Run(); });
}

void CHistogramWorker::Stop() {
    std::thread ending;
    {
        std::lock_guard lock(queueMutex_);
        if (!thread_.joinable())
            return;
        stopping_ = true;
        ending.swap(thread_);
    }
    wake_.notify_one();
    ending.join();
}

bool CHistogramWorker::IsRunning() const {
    std::lock_guard lock(queueMutex_);
    return thread_.joinable();
}

void CHistogramWorker::Push(float value, bool overRange) {
    bool wasEmpty = false;
    {
        std::lock_guard lock(queueMutex_);
        wasEmpty = pending_.empty();
        pending_.push_back({value, overRange});
    }
    // Only the first reading of a batch wakes the worker: it takes the rest with it, and a
    // wake-up per reading would cost the UI thread a system call each.
    if (wasEmpty)
        wake_.notify_one();
}

void CHistogramWorker::Run() {
    std::vector<Pending> batch;
    std::vector<float> values;
    std::unique_lock lock(queueMutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
        if (pending_.empty())
            break; // stopping, and everything handed over is binned
        // The readings of the next moment come along: at the full turbo rate the worker then
        // wakes a few dozen times a second instead of once per reading. A stop ends the wait.
        if (!stopping_)
            wake_.wait_for(lock, kGather, [this] { return stopping_; });
        if (pending_.empty())
            continue; // a reset emptied it meanwhile
        // Everything pending at once; readings that arrive meanwhile wait for the next pass.
        batch.swap(pending_);
        const std::uint64_t takenIn = generation_;
        busy_ = true;
        lock.unlock();
        if (takenHook_)
            takenHook_();
        {
            std::lock_guard model(modelMutex_);
            // A reset since the take has emptied the model: these readings belong before it
            // (perhaps in another unit), so they are dropped, not counted afresh.
            if (generation_ == takenIn)
                Bin(batch, values);
        }
        batch.clear();
        lock.lock();
        busy_ = false;
        idle_.notify_all();
    }
}

void CHistogramWorker::Bin(std::vector<Pending>& batch, std::vector<float>& values) {
    values.clear();
    for (const Pending& reading : batch) {
        if (!reading.overRange) {
            values.push_back(reading.value);
            continue;
        }
        // Counted at the top of the range as it stands when the reading's turn comes.
        if (!values.empty()) {
            model_.AddBatch(values.data(), values.size());
            values.clear();
        }
        if (model_.HasRange())
            model_.Add(model_.RangeHigh());
    }
    if (!values.empty())
        model_.AddBatch(values.data(), values.size());
}

void CHistogramWorker::SetBarCount(int bars) {
    std::lock_guard lock(modelMutex_);
    model_.SetBarCount(bars);
}

void CHistogramWorker::SetPeriod(std::int64_t period) {
    std::lock_guard lock(modelMutex_);
    model_.SetPeriod(period);
}

void CHistogramWorker::Reset() {
    // The model's lock first, then the queue's (the one order used where both are held): a
    // pass binning now ends before the reset, and a batch taken but not yet binned sees the
    // new generation and is dropped.
    std::lock_guard model(modelMutex_);
    {
        std::lock_guard lock(queueMutex_);
        pending_.clear();
        ++generation_;
    }
    model_.Reset();
}

HistogramSnapshot SnapshotOf(const CHistogramModel& model) {
    HistogramSnapshot snapshot;
    snapshot.bins = model.Bins();
    snapshot.highestCount = model.HighestCount();
    snapshot.samples = model.SampleCount();
    snapshot.low = model.RangeLow();
    snapshot.high = model.RangeHigh();
    return snapshot;
}

HistogramSnapshot CHistogramWorker::Snapshot() const {
    std::lock_guard lock(modelMutex_);
    return SnapshotOf(model_);
}

void CHistogramWorker::WaitUntilIdle() const {
    std::unique_lock lock(queueMutex_);
    idle_.wait(lock, [this] { return (pending_.empty() || !thread_.joinable()) && !busy_; });
}
