// SPDX-License-Identifier: GPL-3.0-or-later
#include "acquisition_replay.h"

// Runs file scans and figure computations as queued jobs on one worker thread. The request methods
// pack their work and its cancelled answer into a Job; Queue numbers it, cancels whatever came
// before and wakes Run, which takes jobs in order. The mutex guards the queue, the running number
// and the stop flag, while the cancel flag and the progress are atomics a job can use without it.
CAcquisitionReplay::CAcquisitionReplay() : thread_([this] { Run(); }) {}

// Jobs still waiting are dropped but not lost: the thread calls their handlers as cancelled before
// it ends, so whatever the handlers use must outlive this join.
CAcquisitionReplay::~CAcquisitionReplay() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        CancelLocked();
    }
    wake_.notify_one();
    thread_.join();
}

std::uint64_t CAcquisitionReplay::Open(const QString& path, OpenedHandler done) {
    Job job;
    job.run = [this, path, done](const std::atomic<bool>& cancel) {
        const AcquisitionScanResult result = ScanAcquisitionFile(path, [&](double fraction) {
            progress_.store(fraction);
            if (progressHook_)
                progressHook_(fraction);
            return !cancel.load();
        });
        // Queue assigns the number only after this closure is built, so it is asked for here;
        // running_ holds it until the closure returns.
        done(RunningJob(), result);
    };
    job.cancelled = [this, done] {
        AcquisitionScanResult result;
        result.cancelled = true;
        done(RunningJob(), result);
    };
    return Queue(std::move(job));
}

std::uint64_t CAcquisitionReplay::ComputeFigures(std::shared_ptr<const AcquisitionOverview> file,
                                                 double from, double to,
                                                 const AcquisitionPageSettings& settings,
                                                 FiguresHandler done) {
    Job job;
    job.run = [this, file, from, to, settings, done](const std::atomic<bool>& cancel) {
        done(RunningJob(), ComputeRangeFigures(*file, from, to, settings, &cancel));
    };
    job.cancelled = [this, done] {
        AcquisitionFiguresResult result;
        result.read.cancelled = true;
        done(RunningJob(), std::move(result));
    };
    return Queue(std::move(job));
}

std::uint64_t CAcquisitionReplay::ComputeHeldFigures(std::shared_ptr<const HeldRange> range,
                                                     const AcquisitionPageSettings& settings,
                                                     HeldFiguresHandler done) {
    Job job;
    job.run = [this, range, settings, done](const std::atomic<bool>& cancel) {
        done(RunningJob(), ComputeHeldRangeFigures(*range, settings, &cancel));
    };
    job.cancelled = [this, done] { done(RunningJob(), nullptr); };
    return Queue(std::move(job));
}

std::uint64_t CAcquisitionReplay::Queue(Job job) {
    std::uint64_t id = 0;
    {
        std::lock_guard lock(mutex_);
        // Must come before the push, or the new job would be marked dropped with the older ones.
        CancelLocked();
        id = job.id = nextId_++;
        waiting_.push_back(std::move(job));
    }
    wake_.notify_one();
    return id;
}

void CAcquisitionReplay::Cancel() {
    std::lock_guard lock(mutex_);
    CancelLocked();
}

void CAcquisitionReplay::CancelLocked() {
    if (running_ != 0)
        cancel_.store(true);
    for (Job& job : waiting_)
        job.dropped = true;
}

std::uint64_t CAcquisitionReplay::RunningJob() const {
    std::lock_guard lock(mutex_);
    return running_;
}

void CAcquisitionReplay::WaitUntilIdle() const {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return running_ == 0 && waiting_.empty(); });
}

void CAcquisitionReplay::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (waiting_.empty())
            break; // stopping, and every job has had its answer
        Job job = std::move(waiting_.front());
        waiting_.pop_front();
        running_ = job.id;
        // Clears the flag the previous job may have left, or carries over a drop made while
        // waiting. Being set under the same lock as running_, it cannot wipe out a cancel meant
        // for this job.
        cancel_.store(job.dropped);
        progress_.store(0.0);
        // The job runs unlocked because its handler path calls RunningJob, which takes this mutex.
        lock.unlock();
        // A job cancelled while it waited is answered without reading anything.
        if (cancel_.load())
            job.cancelled();
        else
            job.run(cancel_);
        lock.lock();
        running_ = 0;
        progress_.store(0.0);
        idle_.notify_all();
    }
}
